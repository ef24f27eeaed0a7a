// A full repaint of a 1280 x 1024 host screen with a few thousand primitives,
// through the recorder (log and framebuffer) and through the window (the same
// framebuffer, then shown by Qt on the offscreen platform). The goal is well
// under one 60 Hz frame (16.7 ms).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "host/pixels.h"
#include "host/testing.h"
#include "host/window/window.h"

namespace {

void Repaint_Screen() {
    pxFgc(-1);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    char label[32];
    for (int i = 0; i < 2000; ++i) {
        pxFgc(16 + i % 216);
        pxLine(i % NPIXEL_X, (i * 7) % NPIXEL_Y, (i * 13) % NPIXEL_X, (i * 3) % NPIXEL_Y);
    }
    for (int i = 0; i < 500; ++i) {
        pxFgc(16 + (i * 5) % 216);
        const int x = (i * 37) % (NPIXEL_X - 60), y = (i * 53) % (NPIXEL_Y - 40);
        pxRect(x, y, x + 50, y + 30);
    }
    for (int i = 0; i < 300; ++i) {
        const int x = (i * 41) % (NPIXEL_X - 80), y = (i * 29) % (NPIXEL_Y - 80);
        const int xs[4] = {x, x + 70, x + 60, x + 10}, ys[4] = {y, y + 10, y + 70, y + 60};
        pxFill(4, xs, ys);
    }
    pxFgc(BLACK_CI);
    for (int i = 0; i < 800; ++i) {
        const int n = std::snprintf(label, sizeof label, "M = %d.5 kNm", i);
        pxText((i * 97) % (NPIXEL_X - 120), 16 + (i * 31) % (NPIXEL_Y - 32), label, n);
    }
    pxFlsh();
}

void BM_Repaint_Recorder(benchmark::State &state) {
    kvo::host::Reset_Host();
    for (auto _ : state) {
        Repaint_Screen();
        kvo::host::Host_Log().pixelCalls.clear(); // the log of one repaint, not of all
    }
    state.SetItemsProcessed(state.iterations() * 3600);
}
BENCHMARK(BM_Repaint_Recorder)->Unit(benchmark::kMillisecond);

void BM_Repaint_Window(benchmark::State &state) {
    static int argc = 1;
    static char name[] = "bench_host_repaint";
    static char *argv[] = {name, nullptr};
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
    kvo::host::Reset_Host();
    kvo::host::window::Open_Window();
    for (auto _ : state) {
        Repaint_Screen();
        kvo::host::Host_Log().pixelCalls.clear();
    }
    kvo::host::window::Close_Window();
    state.SetItemsProcessed(state.iterations() * 3600);
}
BENCHMARK(BM_Repaint_Window)->Unit(benchmark::kMillisecond);

} // namespace
