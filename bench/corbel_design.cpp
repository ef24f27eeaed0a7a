// The design of a corbel position with 1, 100 and 10 000 load combinations,
// for each of the two strut-and-tie engines: every loaded combination as the
// calculation pass designs it, then the envelope. Reported per combination,
// so the figure stays flat when the cost grows linearly with the count.
#include <benchmark/benchmark.h>

#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/calc_127_envelope.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

namespace {

// Engine 0: the default load corbel at a column (column engine, Heft 600);
// engine 1: a support corbel at a beam end (support engine, Heft 600).
void Prepare_Position(PositionModel *m, int engine, int count) {
    Set_Position_Defaults(m);
    if (engine == 1) {
        m->corbelSystem = 1;
        m->memberHeight = 80;
        Check_Position_Data(m, nullptr, 0, 0);
    }
    m->gammaCUsed = 1.5;
    m->gammaSUsed = 1.15;
    Alloc_Load_List(m, count, kDesignLoadList);
    m->designLoadCount = count;
    // Forces that vary from row to row, all within what the corbel carries.
    for (int i = 0; i < count; ++i) {
        m->designLoads[i].verticalForce = 150000.0 + 150000.0 * (i % 97) / 96.0;
        m->designLoads[i].horizontalForce = 30000.0 * (i % 13) / 12.0;
    }
    Alloc_Load_Case_Results(m);
}

// Args: engine (0 column, 1 support), number of combinations.
void BM_Design_Position(benchmark::State &state) {
    const int engine = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    PositionModel m{};
    Prepare_Position(&m, engine, count);
    int failed = 0;
    for (auto _ : state) {
        failed = 0;
        for (int i = 0; i < m.designLoadCount; ++i)
            failed += Design_Load_Combination(&m, i, nullptr, 1);
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(Build_Result_Envelope(&m));
    }
    state.counters["combination"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // A failed combination stops early; the figure holds only when this is 0.
    state.counters["failed"] = failed;
    Free_Position_Model(&m);
    Reset_Corbel_Combination_State();
}

} // namespace

BENCHMARK(BM_Design_Position)
    ->ArgNames({"engine", "combinations"})
    ->Args({0, 1})
    ->Args({0, 100})
    ->Args({0, 10000})
    ->Args({1, 1})
    ->Args({1, 100})
    ->Args({1, 10000})
    ->Unit(benchmark::kMicrosecond);
