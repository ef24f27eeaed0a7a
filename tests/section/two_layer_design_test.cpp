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
    // two layers at one depth cannot take a moment: a failure, no areas
    CrossSection one = Rectangle_Section(0.3, 0.5, 0.05);
    one.topLayerDepth = one.bottomLayerDepth = 0.25;
    EXPECT_EQ(Design_Two_Layers_Global_Factor(&one, 100.0, 50.0, 1.0, &r), 1);
    EXPECT_EQ(r.areaTotal, -1.0);
}

// A tension of 5000 kN at 10 kNm: the plane with the top edge at 0 and the
// bottom layer at 25 per mille; the top layer at 25*0.05/0.45 = 2.778 per
// mille carries sigma_1 = 434783 + 21739*(2.778 - 2.174)/22.826 = 435358
// kN/m2, the bottom one f_td = 456522 kN/m2. About h/2: A1 sigma_1 + A2
// sigma_2 = 5000 and (A2 sigma_2 - A1 sigma_1) 0.2 = 10, so A1 = 2475/435358
// = 56.85 cm2 and A2 = 2525/456522 = 55.31 cm2.
TEST(TwoLayerDesign, TensionWithTheTopEdgeAtZero) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r{};
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, 5000.0, 10.0, 1.0, &r), 0);
    EXPECT_EQ(r.epsTop, 0.0);
    EXPECT_NEAR(r.epsBottomLayer, kEpsUd, 1e-12);
    const double s1 = B500_Stress(kEpsUd * 0.05 / 0.45);
    EXPECT_NEAR(r.areaTop, 2475.0 / s1, 1e-9);
    EXPECT_NEAR(r.areaBottom, 2525.0 / kFtd, 1e-9);
}

namespace {

// A b x h rectangle of the old DIN 1045 (1988) rules in kernel units: B 25
// with beta_R = 17.5 N/mm2 on the parabola-rectangle law (-2 / -3.5 per
// mille), BSt 500 with beta_S = 500 N/mm2, E_s = 200000 N/mm2 and the steel
// strain limited to 5 per mille; layers at d1 from both edges.
CrossSection Old_Rectangle(double b, double h, double d1) {
    CrossSection s = Rectangle_Section(b, h, d1);
    s.concrete.fc = 17500.0;
    for (SteelLaw &law : s.steel) {
        law.fy = law.fyC = 500000.0;
        law.k = law.kC = 1.0;
        law.epsU = law.epsUC = 0.005;
        law.epsXiLimit = 0.0025;
    }
    return s;
}

// The edge strain ec (per mille, 0 .. 3.5) of a domain-2 plane (steel at
// 5 per mille at depth d) whose concrete force Fc(ec) = alpha_R b x fc, x =
// ec/(ec + 5) d, satisfies Fc (lever - k_a x) = target; by bisection.
double Domain2_Edge_Strain(double b, double d, double fc, double lever, double target) {
    double lo = 0.0, hi = 3.5;
    for (int i = 0; i < 200; ++i) {
        const double ec = (lo + hi) / 2.0;
        double alphaR, ka;
        Stress_Block(ec, &alphaR, &ka);
        const double x = ec / (ec + 5.0) * d;
        (alphaR * b * x * fc * (lever - ka * x) < target ? lo : hi) = ec;
    }
    return (lo + hi) / 2.0;
}

} // namespace

// Light bending, where no plane with the concrete at -3.5 per mille needs
// less steel than none on top: the planes with the steel at its 5 per mille
// and the concrete edge between 0 and -3.5 per mille (domain 2).
//   B 25, 30 x 60 cm, d = 55 cm, service moment 120 kNm, gamma 1.75: M_u =
//   210 kNm = Fc (d - k_a x) with A_s = Fc/beta_S: ec = 1.624 per mille (xi
//   = 1.624/6.624 = 0.2452, x = 13.48 cm, alpha_R = 0.5922, k_a = 0.3643),
//   Fc = 419.2 kN, A_s = 8.385 cm2.
//   Column 40 x 40 cm, d1 = 5 cm, N = +300 kN (tension), M = 50 kNm, gamma
//   1.75: 525 kN and 87.5 kNm about the centre; with the top layer empty,
//   A_s beta_S = 525 + Fc and 87.5 = Fc (0.2 - k_a x) + (525 + Fc) 0.15, so
//   Fc (0.35 - k_a x) = 8.75 kNm: ec = 0.344 per mille (x = 2.25 cm, alpha_R
//   = 0.1621, k_a = 0.3384), Fc = 25.56 kN, A_s = (525 + 25.56)/500000 =
//   11.011 cm2.
TEST(TwoLayerDesign, LightBendingInDomainTwo) {
    struct Case {
        double b, h, N, M;
    } cases[] = {{.b = 0.3, .h = 0.6, .N = 0.0, .M = 120.0}, {.b = 0.4, .h = 0.4, .N = 300.0, .M = 50.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.M);
        const CrossSection s = Old_Rectangle(c.b, c.h, 0.05);
        const double d = c.h - 0.05;
        // moments about the tension layer: gamma (M + N (h/2 - d1)) = Fc (d - k_a x)
        const double target = 1.75 * (c.M - c.N * (c.h / 2.0 - 0.05));
        const double ec = Domain2_Edge_Strain(c.b, d, 17500.0, d, target);
        double alphaR, ka;
        Stress_Block(ec, &alphaR, &ka);
        const double Fc = alphaR * c.b * ec / (ec + 5.0) * d * 17500.0;
        const double As = (1.75 * c.N + Fc) / 500000.0;
        BendingDesignResult r{};
        ASSERT_EQ(Design_Two_Layers_Global_Factor(&s, c.N, c.M, 1.75, &r), 0);
        EXPECT_NEAR(r.epsBottomLayer, 0.005, 1e-9);
        EXPECT_NEAR(r.epsTop, -ec / 1000.0, 2e-5);
        EXPECT_NEAR(r.areaTotal, As, 1e-4 * As);
        EXPECT_LT(r.areaTop, 1e-4 * r.areaTotal);
        EXPECT_EQ(r.loadFactor, 1.75);
    }
    // the figures of the hand calculation
    EXPECT_NEAR(Domain2_Edge_Strain(0.3, 0.55, 17500.0, 0.55, 210.0), 1.624, 0.0005);
    BendingDesignResult r{};
    const CrossSection beam = Old_Rectangle(0.3, 0.6, 0.05);
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&beam, 0.0, 120.0, 1.75, &r), 0);
    EXPECT_NEAR(r.areaTotal * 1e4, 8.385, 0.0005);
    // the column under tension needs the bottom layer alone
    const CrossSection column = Old_Rectangle(0.4, 0.4, 0.05);
    ASSERT_EQ(Design_Two_Layers_Global_Factor(&column, 300.0, 50.0, 1.75, &r), 0);
    EXPECT_NEAR(r.areaTotal * 1e4, 11.011, 0.0005);
}
