// The design for bending with axial force in mode 0, as the corbel engines
// call it for the tie of every load combination.
#include <benchmark/benchmark.h>

#include "section/bending_design.h"
#include "section/layer_design.h"
#include "section/section_model.h"

namespace {

CrossSection Corbel_Section() {
    // 30 x 50 cm, C30/37 (f_cd 17), B500; two own layers of area 0 as the
    // builder leaves them
    CrossSection s{};
    Init_Section_Defaults(&s);
    s.height = 0.5;
    s.stripBottom[0] = 0.5;
    s.widthTop[0] = s.widthBottom[0] = s.widthBase[0] = 0.3;
    s.referenceDepth = 0.25;
    s.topLayerDepth = 0.05;
    s.bottomLayerDepth = 0.45;
    s.concrete.fc = 17000.0;
    for (SteelLaw &law : s.steel) {
        law.fy = law.fyC = 500000.0 / 1.15;
        law.k = law.kC = 1.05;
        law.epsU = law.epsUC = 0.025;
        law.epsXiLimit = 500000.0 / 1.15 / 2e8;
        law.Es = law.EsC = 2e8;
    }
    s.layerCount = 2;
    s.layerDepth[0] = 0.45;
    s.layerDepth[1] = 0.05;
    return s;
}

// Args: N and M in kN and kNm
void BM_Design_Bending_Rectangle(benchmark::State &state) {
    const CrossSection s = Corbel_Section();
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

BENCHMARK(BM_Design_Bending_Rectangle)->Args({0, 200})->Args({100, 150})->Args({-500, 150})->Args({0, 400});
