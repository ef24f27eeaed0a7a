// The equal-area designs of the bending design: symmetric layers (mode 1)
// and one bar ring of a circle (mode 2), with the strain-plane evaluations
// each design spends, beside mode 0 of the same loads.
#include <benchmark/benchmark.h>

#include "section/bending_design.h"
#include "section/design_state.h"
#include "section/section_forces.h"
#include "section_bench.h"

namespace {

void Run_Designs(benchmark::State &state, const CrossSection &s, int mode) {
    const double N = static_cast<double>(state.range(0));
    const double M = static_cast<double>(state.range(1));
    const long before = Get_Section_Evaluation_Count();
    long designs = 0;
    for (auto _ : state) {
        BendingDesignResult r;
        benchmark::DoNotOptimize(Design_Section_Bending_Axial(&s, N, M, 1.0, mode, &r));
        ++designs;
    }
    state.counters["evaluations/design"] =
        static_cast<double>(Get_Section_Evaluation_Count() - before) / static_cast<double>(designs);
}

// Args: N and M in kN and kNm
void BM_Design_Mode0_Rectangle(benchmark::State &state) { Run_Designs(state, Bench_Corbel_Section(), 0); }

void BM_Design_Symmetric_Rectangle(benchmark::State &state) { Run_Designs(state, Bench_Corbel_Section(), 1); }

// A circle of r = 30 cm with one ring of 32 bars at r = 25 cm.
void BM_Design_Ring(benchmark::State &state) {
    CrossSection s = Bench_Corbel_Section();
    Build_Circular_Strips(&s, 0.3, 0.0);
    s.outerRingRadius = 0.25;
    s.innerRingRadius = 0.0;
    Run_Designs(state, s, 2);
}

} // namespace

BENCHMARK(BM_Design_Mode0_Rectangle)
    ->Args({0, 200})
    ->Args({-1000, 200})
    ->Args({-2600, 250})
    ->Args({-1450, 150});
BENCHMARK(BM_Design_Symmetric_Rectangle)
    ->Args({0, 200})
    ->Args({-1000, 200})
    ->Args({-2600, 250})
    ->Args({-1450, 150})
    ->Args({500, 50});
BENCHMARK(BM_Design_Ring)->Args({0, 200})->Args({-1500, 300})->Args({-5000, 0})->Args({-3000, 100});
