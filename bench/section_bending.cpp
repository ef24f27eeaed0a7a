// The design for bending with axial force in mode 0, as the corbel engines
// call it for the tie of every load combination.
#include <benchmark/benchmark.h>

#include "section/bending_design.h"
#include "section/layer_design.h"
#include "section_bench.h"

namespace {

// Args: N and M in kN and kNm
void BM_Design_Bending_Rectangle(benchmark::State &state) {
    CrossSection s = Bench_Corbel_Section();
    // two own layers of area 0, as the builder leaves them
    s.layerCount = 2;
    s.layerDepth[0] = 0.45;
    s.layerDepth[1] = 0.05;
    const double N = static_cast<double>(state.range(0));
    const double M = static_cast<double>(state.range(1));
    const long before = Get_Layer_Design_Evaluation_Count();
    long designs = 0;
    for (auto _ : state) {
        BendingDesignResult r;
        benchmark::DoNotOptimize(Design_Section_Bending_Axial(&s, N, M, 1.0, 0, &r));
        ++designs;
    }
    state.counters["iterations/solve"] =
        static_cast<double>(Get_Layer_Design_Evaluation_Count() - before) / static_cast<double>(designs);
}

} // namespace

// -2600 / 250: heavy compression, whose design runs the factor search of the
// negative-area repair
BENCHMARK(BM_Design_Bending_Rectangle)
    ->Args({0, 200})
    ->Args({100, 150})
    ->Args({-500, 150})
    ->Args({0, 400})
    ->Args({-2600, 250});
