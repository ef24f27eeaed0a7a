// One pass of the main dialog after a field edit with online calculation on,
// on the recorder: the edit copied back with the data check, the design of
// every combination without a print list, the mirror filled again, and the
// page built by the dialog's page hook when one is set. 3, 100 and 1 000
// combinations; the goal is 100 within one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog_127.h"
#include "kaldo_ec2/konsole/dialog_127_main.h"
#include "kaldo_ec2/konsole/frame_127.h"
#include "kaldo_ec2/konsole/lasten_127.h"
#include "kaldo_ec2/konsole/mirror_127.h"
#include "kaldo_ec2/konsole/report_127.h"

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

void BM_Dialog_Pass_After_Edit(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    kvo::host::Set_Message_Echo(false);
    corbelReportWriter = Run_Corbel_Report;
    Prepare_Dialog_Position(count);
    double edit = 0.0;
    for (auto _ : state) {
        // The typed value of a field, then what the loop does with it.
        edit = edit == 0.0 ? 0.5 : 0.0;
        positionModel.loadDistance = 15.0 + edit;
        Apply_Dialog_Change();
        Run_Online_Calculation_Pass();
        if (mainDialogPages.buildPage) mainDialogPages.buildPage(currentSheet, 0, 0);
        benchmark::DoNotOptimize(positionModel.envTotal);
    }
    state.counters["failed"] = positionModel.designFailed;
    state.counters["As_main_tie"] = positionModel.results ? positionModel.results[0].reqMainTie : -9.0;
    Free_Position_Model(&positionModel);
    Reset_Model_Mirror();
    Reset_Dialog_State();
    kvo::host::Reset_Host();
}

} // namespace

BENCHMARK(BM_Dialog_Pass_After_Edit)
    ->ArgNames({"combinations"})
    ->Arg(3)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
