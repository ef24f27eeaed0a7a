// Design for bending with axial force (mode 0) against hand calculations
// and the German design table for rectangles without compression steel.
#include "section/bending_design.h"

#include "bending_fixture.h"
#include "section/design_state.h"
#include "section/failure_plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvo::test;

// One row of the design table for rectangles in pure bending (C12/15 to
// C50/60, B500 with the rising branch, eps_ud = 25 per mille), from the
// parabola-rectangle law: mu = alpha_R xi (1 - k_a xi), xi = ec/(ec + es).
// Domain 2 (es = 25, ec <= 3.5) by bisection on ec; domain 3 (ec = 3.5) by
// the quadratic k_a alpha_R xi^2 - alpha_R xi + mu = 0.
struct TableRow {
    double omega, xi, zeta, epsC, epsS, sigma; // strains in per mille, sigma in N/mm2
};

TableRow Table_Row(double mu) {
    double alphaR, ka, ec = 3.5, es = 25.0;
    Stress_Block(3.5, &alphaR, &ka);
    const double xiLimit = 3.5 / 28.5;
    if (mu <= alphaR * xiLimit * (1.0 - ka * xiLimit)) {
        double lo = 0.0, hi = 3.5;
        for (int i = 0; i < 200; ++i) {
            ec = (lo + hi) / 2.0;
            Stress_Block(ec, &alphaR, &ka);
            const double xi = ec / (ec + 25.0);
            (alphaR * xi * (1.0 - ka * xi) < mu ? lo : hi) = ec;
        }
    }
    Stress_Block(ec, &alphaR, &ka);
    double xi;
    if (ec < 3.5) {
        xi = ec / (ec + 25.0);
    } else {
        xi = (1.0 - std::sqrt(1.0 - 4.0 * ka * mu / alphaR)) / (2.0 * ka);
        es = 3.5 * (1.0 - xi) / xi;
    }
    const double zeta = 1.0 - ka * xi;
    return TableRow{mu / zeta, xi, zeta, -ec, es, B500_Stress(es * 0.001) / 1000.0};
}

TEST(BendingDesign, GermanDesignTableForRectangles) {
    // The printed table (mu_Eds, omega, xi, zeta, eps_c2, eps_s1, sigma_sd):
    const TableRow printed[] = {
        {0.0515, 0.076, 0.971, -2.06, 25.00, 456.5}, // 0.05
        {0.1057, 0.131, 0.946, -3.50, 23.29, 454.9}, // 0.10
        {0.2263, 0.280, 0.884, -3.50, 9.02, 441.3},  // 0.20
        {0.3706, 0.458, 0.810, -3.50, 4.15, 436.7},  // 0.30
        {0.4968, 0.614, 0.745, -3.50, 2.20, 434.8},  // 0.37
    };
    const double mus[] = {0.05, 0.10, 0.20, 0.30, 0.37};
    const double b = 0.3, h = 0.5, d = 0.45;
    const CrossSection s = Rectangle_Section(b, h, 0.05);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(mus[i]);
        const TableRow row = Table_Row(mus[i]);
        // the closed form reproduces the printed row to its digits
        EXPECT_NEAR(row.omega, printed[i].omega, 0.00006);
        EXPECT_NEAR(row.xi, printed[i].xi, 0.0006);
        EXPECT_NEAR(row.zeta, printed[i].zeta, 0.0006);
        EXPECT_NEAR(row.epsC, printed[i].epsC, 0.006);
        EXPECT_NEAR(row.epsS, printed[i].epsS, 0.006);
        EXPECT_NEAR(row.sigma, printed[i].sigma, 0.06);

        const double M = mus[i] * b * d * d * kFcd;
        BendingDesignResult r;
        ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, M, 1.0, 0, &r), 0);
        const double As = row.omega * b * d * kFcd / (row.sigma * 1000.0);
        EXPECT_NEAR(r.areaBottom, As, 2e-4 * As);
        EXPECT_NEAR(r.areaTop, 0.0, 1e-9);
        EXPECT_NEAR(r.areaTotal, r.areaBottom + r.areaTop, 1e-15);
        EXPECT_NEAR(r.epsTop * 1000.0, row.epsC, 1e-3);
        EXPECT_NEAR(r.epsBottomLayer * 1000.0, row.epsS, 2e-3 * row.epsS);
        EXPECT_NEAR((d - r.compressionDepth) / d, row.zeta, 1e-4);
        EXPECT_NEAR(r.tensionDepth, d, 1e-12);
        EXPECT_DOUBLE_EQ(r.loadFactor, 1.0);
    }
}

TEST(BendingDesign, RectangleUnderTwoHundredKilonewtonMetres) {
    // 30 x 50 cm, C30/37, d = 45 cm, M = 200 kNm:
    //   mu = 200/(0.3*0.45^2*17000) = 0.19368 > 0.0943 (domain 3, ec = -3.5)
    //   alpha_R = 17/21, k_a = 99/238: 0.3368 xi^2 - 0.8095 xi + 0.19368 = 0
    //   xi = 0.2700, x = 0.1215 m, z = d (1 - k_a xi) = 0.3995 m
    //   eps_s = 3.5 (1 - xi)/xi = 9.46 per mille, sigma_s = 434.8 + 21.74*(9.46 - 2.17)/22.83 = 441.7
    //   As = M/(z sigma_s) = 200/(0.3995*441700) = 11.33 cm2
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double mu = 200.0 / (0.3 * 0.45 * 0.45 * kFcd);
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double xi = (1.0 - std::sqrt(1.0 - 4.0 * ka * mu / alphaR)) / (2.0 * ka);
    const double z = 0.45 * (1.0 - ka * xi);
    const double epsS = 0.0035 * (1.0 - xi) / xi;
    const double As = 200.0 / (z * B500_Stress(epsS));
    EXPECT_NEAR(As * 1e4, 11.33, 0.01);
    BendingDesignResult r;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 200.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.areaBottom, As, 1e-4 * As);
    EXPECT_NEAR(r.areaTop, 0.0, 1e-9);
    EXPECT_NEAR(r.compressionDepth, ka * xi * 0.45, 1e-5);
    EXPECT_NEAR(r.epsTop, -0.0035, 1e-9);

    // the mirror image: a negative moment needs the same steel at the top
    BendingDesignResult m;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, -200.0, 1.0, 0, &m), 0);
    EXPECT_NEAR(m.areaTop, As, 1e-4 * As);
    EXPECT_NEAR(m.areaBottom, 0.0, 1e-9);
    EXPECT_NEAR(m.compressionDepth, 0.5 - ka * xi * 0.45, 1e-5);
    EXPECT_NEAR(m.epsBottom, -0.0035, 1e-9);
    EXPECT_NEAR(m.tensionDepth, 0.05, 1e-12);
}

TEST(BendingDesign, CompressionReinforcementBeyondTheLimit) {
    // M = 400 kNm on 30 x 50 exceeds the limit plane (ec -3.5, es = eps_yd
    // 2.174): xi_lim = 3.5/5.674, Fc = alpha_R b xi_lim d fcd, M_lim = Fc d (1 - k_a xi_lim)
    // = 383.4 kNm. The rest is a couple of the two layers with lever 0.40 m
    // at f_yd (the top layer at -2.87 per mille yields too).
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double xiLim = 3.5 / (3.5 + kEpsYd * 1000.0);
    const double Fc = alphaR * 0.3 * xiLim * 0.45 * kFcd;
    const double mLim = Fc * 0.45 * (1.0 - ka * xiLim);
    EXPECT_NEAR(mLim, 383.4, 0.1);
    const double P = (400.0 - mLim) / 0.40;
    BendingDesignResult r;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 400.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.areaTop, P / kFyd, 1e-8);
    EXPECT_NEAR(r.areaBottom, (Fc + P) / kFyd, 1e-7);
    EXPECT_NEAR(r.epsTop, -0.0035, 1e-12);
    EXPECT_NEAR(r.epsBottomLayer, kEpsYd, 1e-12);
}

TEST(BendingDesign, AxialForces) {
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r;
    // Tension through the axis with gamma 0: factor 1.75, both layers at
    // eps_ud (f_td), half of 1.75*100 kN each.
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 100.0, 0.0, 0.0, 0, &r), 0);
    EXPECT_DOUBLE_EQ(r.loadFactor, 1.75);
    EXPECT_NEAR(r.areaTop, 87.5 / kFtd, 1e-12);
    EXPECT_NEAR(r.areaBottom, 87.5 / kFtd, 1e-12);
    EXPECT_DOUBLE_EQ(r.epsTop, kEpsUd);
    EXPECT_NEAR(r.tensionDepth, 0.25, 1e-12);
    // Tension off the axis (e = 0.25 + 15/100 = 0.40): lever rule
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 100.0, 15.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.areaTop, 100.0 * 0.05 / 0.40 / kFtd, 1e-12);
    EXPECT_NEAR(r.areaBottom, 100.0 * 0.35 / 0.40 / kFtd, 1e-12);
    // Centric compression the concrete carries: uniform eps_c2, no steel, the
    // factor of the plain section 17000*0.15/1000 = 2.55; nothing in tension.
    ASSERT_EQ(Design_Section_Bending_Axial(&s, -1000.0, 0.0, 1.0, 0, &r), 0);
    EXPECT_EQ(r.areaTop, 0.0);
    EXPECT_EQ(r.areaBottom, 0.0);
    EXPECT_NEAR(r.loadFactor, 2.55, 1e-9);
    EXPECT_DOUBLE_EQ(r.epsTop, -0.002);
    EXPECT_NEAR(r.compressionDepth, 0.25, 1e-12);
    EXPECT_EQ(r.tensionDepth, -1.0);
    // Centric compression beyond it: (3000 - 2550)/2 kN per layer at f_s(2 per mille)
    ASSERT_EQ(Design_Section_Bending_Axial(&s, -3000.0, 0.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.areaTop, 225.0 / 400000.0, 1e-9);
    EXPECT_NEAR(r.areaBottom, 225.0 / 400000.0, 1e-9);
}

TEST(BendingDesign, SectionFromComponentKeepsTheFirstDesign) {
    // two own layers of area 0: the design runs with and without them, the
    // first one is kept and reported with both own areas 0
    ComponentSet m;
    CrossSection s{};
    Init_Section_Defaults(&s);
    ASSERT_EQ(Build_Section_From_Component(&s, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &m.set), 1);
    BendingDesignResult r;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 200.0, 1.0, 0, &r), 0);
    EXPECT_EQ(r.ownLayerCount, 2);
    EXPECT_EQ(r.ownLayerArea[0], 0.0);
    EXPECT_EQ(r.ownLayerArea[1], 0.0);
    EXPECT_DOUBLE_EQ(r.ownLayerDepth[0], 0.45);
    CrossSection plain = s; // the same section without own layers
    plain.layerCount = 0;
    BendingDesignResult p;
    ASSERT_EQ(Design_Section_Bending_Axial(&plain, 0.0, 200.0, 1.0, 0, &p), 0);
    EXPECT_EQ(p.ownLayerCount, 0);
    EXPECT_DOUBLE_EQ(r.areaBottom, p.areaBottom);
    EXPECT_DOUBLE_EQ(r.compressionDepth, p.compressionDepth);
    EXPECT_EQ(r.resultFlags, 0);
}

TEST(BendingDesign, NothingToDesign) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    s.designParam1 = 0.2; // no minimum reinforcement without a load
    BendingDesignResult r;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 0.0, 1.0, 0, &r), 0);
    EXPECT_EQ(r.areaTop, 0.0);
    EXPECT_EQ(r.areaBottom, 0.0);
    EXPECT_EQ(r.resultFlags, 0);
    EXPECT_EQ(r.tensionDepth, -1.0);
}

TEST(BendingDesign, MinimumReinforcement) {
    // 0.5 % of 0.15 m2 = 7.5 cm2 scaled by gamma/F, F the failure factor of
    // M = 50 kNm with 7.5 cm2 (hand M_Rd): A_req = 7.5e-4 * 50 / M_Rd(7.5).
    // The lever arm shrinks with more steel, so A_req exceeds the design area.
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult plain;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 50.0, 1.0, 0, &plain), 0);
    s.designParam1 = 0.5;
    BendingDesignResult r;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, 0.0, 50.0, 1.0, 0, &r), 0);
    const double aReq = 7.5e-4 * 50.0 / Moment_Resistance(0.3, 0.45, 7.5e-4);
    EXPECT_GT(aReq, plain.areaBottom);
    EXPECT_NEAR(r.areaBottom, aReq, 2e-4 * aReq);
    EXPECT_EQ(r.areaTop, 0.0);
    EXPECT_EQ(r.resultFlags & 1, 1);
    EXPECT_NEAR(r.loadFactor, Moment_Resistance(0.3, 0.45, r.areaBottom) / 50.0, 2e-4);
}

TEST(BendingDesign, MinimumReinforcementDirect) {
    const CrossSection s = Rectangle_Section(0.4, 0.3, 0.05);
    const double depths[2] = {0.05, 0.25};
    BendingDesignResult r{};
    // gross area 0: nothing to do
    CrossSection empty = s;
    empty.stripBottom[0] = 0.0;
    empty.designParam1 = 0.15;
    double areas[2] = {0.0, 0.0};
    EXPECT_EQ(Apply_Minimum_Reinforcement(&empty, areas, depths, 0, 1, 2, 0.0, 30.0, 0, 1.0, &r), 0);
    EXPECT_EQ(areas[1], 0.0);
    // own layers that already meet 0.15 % of 0.12 m2 (1.8 cm2): unchanged
    CrossSection own = s;
    own.designParam1 = 0.15;
    own.layerCount = 1;
    own.layerArea[0] = 2e-4;
    own.layerDepth[0] = 0.25;
    EXPECT_EQ(Apply_Minimum_Reinforcement(&own, areas, depths, 0, 1, 2, 0.0, 30.0, 0, 1.0, &r), 0);
    EXPECT_EQ(areas[0] + areas[1], 0.0);
    // zero design areas in mode 0 go to the tension side of the moment
    struct Case {
        double M;
        int raised; // 1 bottom, 0 top
    };
    CrossSection bare = s;
    bare.designParam1 = 0.15;
    for (const Case &c : {Case{30.0, 1}, Case{-30.0, 0}}) {
        double a[2] = {0.0, 0.0};
        BendingDesignResult q{};
        Apply_Minimum_Reinforcement(&bare, a, depths, 0, 1, 2, 0.0, c.M, 0, 1.0, &q);
        EXPECT_GT(a[c.raised], 0.0) << c.M;
        EXPECT_EQ(a[1 - c.raised], 0.0) << c.M;
    }
}

// Concrete resultant of the b x h rectangle by hand for the plane with the
// top edge at epsTop (compressed, negative) and the bottom edge at
// epsBottom: the parabola-rectangle block over the compression zone x, less
// the block of the virtual zone below the section when x > h (whole section
// in compression). *C the compressive force (kN, positive), *a its depth.
void Hand_Concrete_Resultant(double b, double h, double epsTop, double epsBottom, double *C, double *a) {
    const double ec = -epsTop * 1000.0;
    const double x = h * epsTop / (epsTop - epsBottom);
    double alphaR, ka;
    Stress_Block(ec, &alphaR, &ka);
    double force = alphaR * b * x * kFcd, moment = force * ka * x;
    if (x > h) {
        const double eh = -epsBottom * 1000.0;
        Stress_Block(eh, &alphaR, &ka);
        const double below = alphaR * b * (x - h) * kFcd;
        force -= below;
        moment -= below * (h + ka * (x - h));
    }
    *C = force;
    *a = moment / force;
}

// Area of top bars alone at which the 30 x 50 rectangle fails exactly under
// (N, M): top edge at -3.5 per mille, the compression zone x from the moment
// equilibrium about the axis (bisection), the area from the axial one:
//   C = alpha_R b x fcd at k_a x (17/21, 99/238), top bars at d1 = 0.05 with
//   eps = -3.5 (x - d1)/x, As = (-N - C)/|sigma_s|,
//   C (0.25 - k_a x) + As |sigma_s| (0.25 - d1) = M.
double Hand_Top_Bars_Only(double N, double M) {
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    auto residual = [&](double x, double *As) {
        const double C = alphaR * 0.3 * x * kFcd;
        const double s = -B500_Stress(-0.0035 * (x - 0.05) / x);
        *As = (-N - C) / s;
        return C * (0.25 - ka * x) + *As * s * 0.20 - M;
    };
    double lo = 0.2, hi = 0.5, As = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double x = (lo + hi) / 2.0;
        (residual(x, &As) > 0.0 ? lo : hi) = x;
    }
    residual(lo, &As);
    return As;
}

TEST(BendingDesign, HeavyCompressionGetsItsOneSidedDesign) {
    // Heavy compression with a moment on 30 x 50 (axis at 0.25, layers 0.05 /
    // 0.45), gamma 1: the design at factor 1 asks for a negative bottom area;
    // the repair steps the factor to where the top bars alone carry the load.
    // Top bars only, by hand (Hand_Top_Bars_Only), N = -2600, M = 250:
    //   x = 0.4611 m, bottom edge +0.295 per mille (domain 4), C = 0.8095 *
    //   0.3 * 0.4611 * 17000 = 1903.8 kN at 0.1918 m, top bars at -3.121 per
    //   mille: sigma = 434.8 + 21.74 * (3.121 - 2.174)/22.83 = 435.7 N/mm2,
    //   As = (2600 - 1903.8)/435700 = 15.98 cm2.
    // Likewise -2200 / 175: 7.14 cm2, -2300 / 200: 9.79 cm2 and -3300 / 400:
    // 32.74 cm2. (At -2300 / 200 the factor search passes designs with two
    // positive areas below factor 1; they miss the required factor and are
    // not kept.)
    // The design carries the load with its factor g >= 0.995 (g a little above
    // 1: the search stops one step above the change of form); its top area is
    // the hand area for g (N, M) and its plane is in equilibrium with g (N, M)
    // by the hand resultants.
    struct Case {
        double N, M, topBarsOnly; // the hand area in cm2 at factor 1
    };
    const Case cases[] = {
        {-2600.0, 250.0, 15.98}, {-2200.0, 175.0, 7.14}, {-2300.0, 200.0, 9.79}, {-3300.0, 400.0, 32.74}};
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        EXPECT_NEAR(Hand_Top_Bars_Only(c.N, c.M) * 1e4, c.topBarsOnly, 0.005);
        BendingDesignResult r;
        ASSERT_EQ(Design_Section_Bending_Axial(&s, c.N, c.M, 1.0, 0, &r), 0);
        const double g = r.loadFactor;
        EXPECT_GE(g, 0.995);
        EXPECT_LE(g, 1.1);
        EXPECT_GE(r.areaBottom, 0.0);
        EXPECT_NEAR(r.areaTop, Hand_Top_Bars_Only(g * c.N, g * c.M), 0.005 * r.areaTop);
        EXPECT_NEAR(r.areaTotal, r.areaTop + r.areaBottom, 1e-15);
        // an ultimate plane of domain 4: top edge at eps_cu2, bottom edge in
        // slight tension
        EXPECT_NEAR(r.epsTop, -0.0035, 1e-12);
        EXPECT_GT(r.epsBottom, 0.0);
        EXPECT_LT(r.epsBottom, 0.001);
        double C, a;
        Hand_Concrete_Resultant(0.3, 0.5, r.epsTop, r.epsBottom, &C, &a);
        const double sTop = B500_Stress(r.epsTopLayer), sBottom = B500_Stress(r.epsBottomLayer);
        const double NR = -C + r.areaTop * sTop + r.areaBottom * sBottom;
        const double MR = C * (0.25 - a) + r.areaTop * sTop * (0.05 - 0.25) + r.areaBottom * sBottom * 0.20;
        EXPECT_NEAR(NR, g * c.N, 1e-3 * std::fabs(c.N));
        EXPECT_NEAR(MR, g * c.M, 1e-3 * std::fabs(c.M));
        EXPECT_NEAR(r.compressionDepth, a, 1e-4);
        EXPECT_EQ(r.tensionDepth, -1.0); // the bottom bars are in compression too
    }
    // the mirror image: a negative moment needs the same bars at the bottom
    BendingDesignResult p, m;
    ASSERT_EQ(Design_Section_Bending_Axial(&s, -2600.0, 250.0, 1.0, 0, &p), 0);
    ASSERT_EQ(Design_Section_Bending_Axial(&s, -2600.0, -250.0, 1.0, 0, &m), 0);
    EXPECT_NEAR(m.areaBottom, p.areaTop, 1e-9);
    EXPECT_NEAR(m.areaTop, p.areaBottom, 1e-9);
    EXPECT_NEAR(m.loadFactor, p.loadFactor, 1e-9);
    EXPECT_NEAR(m.epsBottom, -0.0035, 1e-12);
    EXPECT_NEAR(m.compressionDepth, 0.5 - p.compressionDepth, 1e-9);
}

TEST(BendingDesign, RepairedDesignWithTheSectionsOwnLayers) {
    // The section from the builder (two own layers of area 0, compression
    // steel with f_yd 400 on the net section) under N = -2100, M = 200 and
    // N = -2000, M = -180: the
    // first design needs the repair; the design without the own layers
    // repeats the negative area and must not replace the repaired one (a
    // success with a negative area is no design). The repaired bars, checked
    // on the load ray, fail at the factor the design used.
    ComponentSet m;
    CrossSection s{};
    Init_Section_Defaults(&s);
    ASSERT_EQ(Build_Section_From_Component(&s, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &m.set), 1);
    const double loads[][2] = {{-2100.0, 200.0}, {-2000.0, -180.0}};
    for (const auto &load : loads) {
        const double N = load[0], M = load[1];
        SCOPED_TRACE(M);
        BendingDesignResult r;
        ASSERT_EQ(Design_Section_Bending_Axial(&s, N, M, 1.0, 0, &r), 0);
        EXPECT_EQ(r.ownLayerCount, 2);
        EXPECT_EQ(r.ownLayerArea[0], 0.0);
        EXPECT_EQ(r.ownLayerArea[1], 0.0);
        EXPECT_GE(r.areaTop, 0.0);
        EXPECT_GE(r.areaBottom, 0.0);
        EXPECT_GE(r.loadFactor, 0.995);
        // the compressed side takes the bars; the other at most a trace
        const double main = M > 0.0 ? r.areaTop : r.areaBottom;
        EXPECT_LT(r.areaTop + r.areaBottom - main, 0.01 * main);
        const double areas[2] = {r.areaTop, r.areaBottom}, depths[2] = {0.05, 0.45};
        double F, top, bottom;
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 2, N, M, 0, &F, &top, &bottom), 0);
        EXPECT_NEAR(F, r.loadFactor, 1e-3);
    }
}

TEST(BendingDesign, BrokenSections) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r;
    s.stripCount = 65;
    EXPECT_EQ(Design_Section_Bending_Axial(&s, 0.0, 100.0, 1.0, 0, &r), kBendingStatusBadSection);
    s.stripCount = 1;
    s.layerCount = 51;
    EXPECT_EQ(Design_Section_Bending_Axial(&s, 0.0, 100.0, 1.0, 0, &r), kBendingStatusBadSection);
    EXPECT_EQ(r.compressionDepth, -1.0);
    Reset_Design_State();
}

} // namespace
