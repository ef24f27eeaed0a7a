// One pass of the main dialog after a field edit with online calculation on,
// on the recorder: the edit copied back with the data check, the design of
// every combination without a print list, the mirror filled again, and the
// page built by the dialog's page hook when one is set. 3, 100 and 1 000
// combinations; the goal is sheet 2 with 1 000 within one 60 Hz frame
// (16.7 ms): only the rows the window shows are drawn.
#include <benchmark/benchmark.h>

#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_legacy.h"

namespace {

void Prepare_Dialog_Position(int count) {
    Set_Position_Defaults(&positionModel);
    positionModel.onlineCalculation = 1;
    Alloc_Load_List(&positionModel, count, kDesignLoadList);
    for (int i = 0; i < count; ++i) {
        positionModel.designLoads[i].verticalForce = 150000.0 + 150000.0 * (i % 97) / 96.0;
        positionModel.designLoads[i].horizontalForce = 30000.0 * (i % 13) / 12.0;
    }
    Alloc_Load_Case_Results(&positionModel);
    Copy_Model_to_Dialog(&positionModel);
}

// Args: combinations; page 0 (the model's part alone) or 2 (sheet 2 with its
// force table built and drawn into the recorder's raster).
void BM_Dialog_Pass_After_Edit(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const int page = static_cast<int>(state.range(1));
    kvo::host::Set_Message_Echo(false);
    corbelReportWriter = Run_Corbel_Report;
    if (page) {
        Init_RFont();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Annex_Library();
        Install_Main_Dialog_Pages();
        Open_Main_Dialog_Sheet();
        dialogState.currentSheet = page;
        Copy_Dialog_to_Model(&positionModel);
    }
    Prepare_Dialog_Position(count);
    double edit = 0.0;
    for (auto _ : state) {
        // The typed value of a field, then what the loop does with it.
        edit = edit == 0.0 ? 0.5 : 0.0;
        positionModel.loadDistance = 15.0 + edit;
        Apply_Dialog_Change();
        Run_Online_Calculation_Pass();
        if (page && mainDialogPages.buildPage) mainDialogPages.buildPage(dialogState.currentSheet, 0, 0);
        benchmark::DoNotOptimize(positionModel.envTotal);
    }
    state.counters["failed"] = positionModel.designFailed;
    state.counters["As_main_tie"] = positionModel.results ? positionModel.results[0].reqMainTie : -9.0;
    if (page) {
        if (mainDialogPages.tearDown) mainDialogPages.tearDown();
        Exit_Prop_Sheets();
        mainDialogPages = {};
    }
    Free_Position_Model(&positionModel);
    Reset_Model_Mirror();
    Reset_Dialog_State();
    kvo::host::Reset_Host();
}

} // namespace

BENCHMARK(BM_Dialog_Pass_After_Edit)
    ->ArgNames({"combinations", "page"})
    ->Args({3, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({3, 2})
    ->Args({100, 2})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond);
