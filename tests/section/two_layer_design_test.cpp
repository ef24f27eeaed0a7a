// Two-layer design with the global safety factor: the plane of least total
// area, checked by hand.
#include "section/two_layer_design.h"

#include "section/section_forces.h"

#include "bending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvo::test;

} // namespace

// 30 x 50 cm, d = 45 cm, M = 200 kNm with the given factor 1.75: gamma M =
// 350 kNm lies below the limit of single reinforcement (mu = 350/(0.3*
// 0.45^2*17000) = 0.339), so the least steel is the tension layer alone.
// Domain 3 (edge -3.5 per mille, alpha_R = 17/21, k_a = 99/238):
// alpha_R xi (1 - k_a xi) = 0.3388 gives xi = 0.5397, eps_s = 3.5 (1 -
// xi)/xi = 2.985 per mille, sigma_s = 435.55 N/mm2 on the rising branch and
// As = alpha_R b xi d f_cd/sigma_s = 23.02 cm2. The reported plane balances
// 1.75 (N, M).
TEST(TwoLayerDesign, BendingWithAGivenFactor) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r{};
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, 0.0, 200.0, 1.75, &r), 0);
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double mu = 350.0 / (0.3 * 0.45 * 0.45 * kFcd);
    const double xi = (alphaR - std::sqrt(alphaR * alphaR - 4.0 * alphaR * ka * mu)) / (2.0 * alphaR * ka);
    const double As = alphaR * 0.3 * xi * 0.45 * kFcd / B500_Stress(0.0035 * (1.0 - xi) / xi);
    EXPECT_NEAR(r.areaTotal, As, 0.002 * As);
    EXPECT_LT(r.areaTop, 0.01 * r.areaTotal);
    EXPECT_EQ(r.loadFactor, 1.75);
    double N, M;
    Hand_Resultants(0.3, 0.5, 0.05, r.areaTop, r.areaBottom, r.epsTop, r.epsBottom, &N, &M);
    EXPECT_NEAR(N, 0.0, 2.0);
    EXPECT_NEAR(M, 350.0, 1.0);

    // the negative moment gives the mirrored design
    BendingDesignResult m{};
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, 0.0, -200.0, 1.75, &m), 0);
    EXPECT_NEAR(m.areaTop, r.areaBottom, 1e-12);
    EXPECT_NEAR(m.areaBottom, r.areaTop, 1e-12);
    EXPECT_NEAR(m.epsBottom, r.epsTop, 1e-15);
}

// gamma 0: the factor follows the old DIN 1045 rule from the bottom layer's
// strain of the design plane (1.75 at 3 per mille or more), and the plane
// balances that factor times the load.
TEST(TwoLayerDesign, StrainDependentFactor) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r{};
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, -300.0, 150.0, 0.0, &r), 0);
    EXPECT_DOUBLE_EQ(r.loadFactor, Get_Strain_Dependent_Factor(r.epsBottomLayer));
    double N, M;
    Hand_Resultants(0.3, 0.5, 0.05, r.areaTop, r.areaBottom, r.epsTop, r.epsBottom, &N, &M);
    EXPECT_NEAR(N, -300.0 * r.loadFactor, 2.0);
    EXPECT_NEAR(M, 150.0 * r.loadFactor, 1.0);
}

// Centric compression that the concrete carries with gamma 2.1: the uniform
// -2 per mille plane gives 0.15*17000 = 2550 kN for 2.1*1000 = 2100 kN, so
// no steel and the factor 2550/1000 = 2.55. Loads inside the section that
// the plain section carries need no steel either: -1200 kN, 100 kNm, and
// -1450 kN, 150 kNm with gamma 1.0 (load factor 1.003, within a grid step
// of the walks).
TEST(TwoLayerDesign, ConcreteCarriesTheLoad) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r{};
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, -1000.0, 0.0, 0.0, &r), 0);
    EXPECT_EQ(r.areaTotal, 0.0);
    EXPECT_NEAR(r.loadFactor, 2.55, 1e-9);
    struct Case {
        double N, M;
    };
    for (const Case c : {Case{-1200.0, 100.0}, Case{-1450.0, 150.0}}) {
        SCOPED_TRACE(c.N);
        ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, c.N, c.M, 1.0, &r), 0);
        EXPECT_EQ(r.areaTotal, 0.0);
        EXPECT_GE(r.loadFactor, 1.0);
    }
    // a tension beyond what any plane of the two walks can hold: a failure, no areas
    EXPECT_EQ(Design_Two_Layers_Global_Factor(&s, 5000.0, 10.0, 1.0, &r), 1);
    EXPECT_EQ(r.areaTotal, -1.0);
}
