// Round_to_Decimals sits behind nearly every comparison and printed number.
#include <benchmark/benchmark.h>

#include "foundation/geometry/rounding.h"

static void BM_Round_to_Decimals(benchmark::State& state) {
    const int decimals = static_cast<int>(state.range(0));
    double x = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Round_to_Decimals(x, decimals));
        x += 0.001;
    }
}
BENCHMARK(BM_Round_to_Decimals)->Arg(2)->Arg(13)->Arg(14);
