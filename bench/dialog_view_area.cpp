// A dialog page must be rebuilt, drawn and edited far inside one 60 Hz
// frame (16.7 ms): a view area of 500 items, and one pass of the event loop
// that edits a number field in place.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/view_events.h"
#include "host/events.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"

namespace {

struct Page {
    std::vector<double> numbers = std::vector<double>(100, 1.25);
    std::vector<int> flags = std::vector<int>(100, 1);
    char texts[100][41] = {};
    int enabled = 1;
};

// 500 items: per row a label, a number field, a text field, a check box and a line.
void Build_Page(int area, Page &page) {
    Clear_View_Area(area);
    for (int k = 0; k < 100; ++k) {
        const int y = 20 + 22 * k;
        Add_View_Text(area, 20, y, "Bemessungslast", 0x1000, 0, 0);
        Add_View_Number_Field(area, 160, y, &page.numbers[static_cast<size_t>(k)], "%10.2f", 0x1000, 0,
                              &page.enabled);
        Add_View_Text_Field(area, 280, y, page.texts[k], 0x1000, 0, &page.enabled);
        Add_View_Check_Box(area, 640, y, "aktiv", 0x1000, 0, &page.flags[static_cast<size_t>(k)],
                           &page.enabled);
        Add_View_Line(area, 20, y + 6, 700, y + 6, 0);
    }
    Show_View_Area(area);
}

struct Host {
    int area;
    Host() {
        kvo::host::Reset_Host();
        kvo::host::Set_Message_Echo(false);
        Reset_View_Areas();
        Define_Prop_Sheet(0, 0, 1279, 1023, 1, 1, "Bench", 1, 1);
        area = Create_View_Area(10, 40, 1270, 1010, 1, 1);
        Activate_Prop_Sheet();
    }
    ~Host() {
        Reset_View_Areas();
        kvo::host::Reset_Host();
    }
};

void BM_Build_And_Draw_500_Items(benchmark::State &state) {
    Host host;
    Page page;
    for (int k = 0; k < 100; ++k)
        std::snprintf(page.texts[k], sizeof page.texts[k], "Lastfall %d", k + 1);
    for (auto _ : state) {
        Build_Page(host.area, page);
        Redraw_View_Area_Now(host.area);
        state.PauseTiming();
        kvo::host::Host_Log().pixelCalls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build_And_Draw_500_Items)->Unit(benchmark::kMicrosecond);

void BM_Event_Loop_Field_Edit(benchmark::State &state) {
    Host host;
    Page page;
    Build_Page(host.area, page);
    // The number field of row 10: content (160, 218), on the screen (170, 258).
    for (auto _ : state) {
        state.PauseTiming();
        kvo::host::Host_Log().pixelCalls.clear();
        kvo::host::Script_Begin();
        M_XPOS = 175;
        M_YPOS = 252;
        kvo::host::Script_Click(175, 252);
        kvo::host::Script_Short_Edit_Float(2.5, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Run_View_Area_Events(host.area));
        state.PauseTiming();
        kvo::host::Script_End();
        state.ResumeTiming();
    }
    state.counters["edited"] = page.numbers[9];
}
BENCHMARK(BM_Event_Loop_Field_Edit)->Unit(benchmark::kMicrosecond);

} // namespace
