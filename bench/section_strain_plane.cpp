// The strain plane for given forces: the fatigue check solves it for the
// upper and lower load of every fatigue combination.
#include <benchmark/benchmark.h>

#include "section/section_forces.h"
#include "section/strain_plane.h"
#include "section_bench.h"

namespace {

const double kAreas[2] = {5e-4, 10e-4};
const double kDepths[2] = {0.05, 0.45};

// Arg: the planes' bottom strain in per mille (service, yielded)
void BM_Strain_Plane_For_Forces(benchmark::State &state) {
    CrossSection s = Bench_Corbel_Section();
    const double bottom = state.range(0) * 0.001;
    double N, M;
    Get_Section_Forces(&s, kAreas, kDepths, 2, -0.0012, bottom, 0, &N, &M);
    long iterations = 0, evaluations = 0, solves = 0;
    for (auto _ : state) {
        double top, bot;
        benchmark::DoNotOptimize(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, N, M, 0, &top, &bot));
        const StrainPlaneSolveStats stats = Get_Last_Strain_Plane_Stats();
        iterations += stats.iterations;
        evaluations += stats.evaluations;
        ++solves;
    }
    state.counters["iterations/solve"] = static_cast<double>(iterations) / solves;
    state.counters["evaluations/solve"] = static_cast<double>(evaluations) / solves;
}

} // namespace

BENCHMARK(BM_Strain_Plane_For_Forces)->Arg(1)->Arg(2)->Arg(10);
