// Modes 1 to 3 of the design for bending with axial force (equal layer
// areas, bar rings), the heavy-compression loads of both two-layer modes and
// the evaluation budget of a design call.
#include "section/bending_design.h"
#include "section/bending_modes.h"
#include "section/design_state.h"
#include "section/equal_area_design.h"
#include "section/failure_plane.h"

#include "bending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kvo::test;

const double kPi = 3.14159265358979323846;

bool All_Finite(const BendingDesignResult &r) {
    for (double v : {r.epsTop, r.epsBottom, r.epsTopLayer, r.epsBottomLayer, r.compressionDepth,
                     r.tensionDepth, r.areaTop, r.areaBottom, r.areaTotal, r.loadFactor, r.innerRingShare})
        if (!std::isfinite(v)) return false;
    return true;
}

// Circle of radius r (m) with its bar rings, C30/37 and B500 as the fixture.
CrossSection Ring_Section(double r, double ringRadius) {
    CrossSection s = Rectangle_Section(1.0, 1.0, 0.05);
    Build_Circular_Strips(&s, r, 0.0);
    s.outerRingRadius = ringRadius;
    s.innerRingRadius = 0.0;
    s.designParam3 = -1.0;
    return s;
}

} // namespace

// Symmetric reinforcement of the 30 x 50 cm rectangle (d1 = 5 cm, d1/h =
// 0.1), checked on the interaction diagram worked by hand. Both cases have
// the top edge at -3.5 per mille and both layers yielding, so the steel
// forces nearly cancel in N and x follows from the concrete alone:
//   N = -1000, M = 200: nu = -1000/(0.3*0.5*17000) = -0.392, mu =
//     200/(0.3*0.25*17000) = 0.157; x = 1000/(17/21*0.3*17000) = 0.2422 m,
//     M_c = 1000*(0.25 - 99/238*0.2422) = 149.24 kNm, A = (200 - 149.24)/
//     (2*434783*0.20) = 2.919 cm2 per layer: omega_tot = 2*2.919e-4*434783/
//     2550 = 0.0995.
//   N = -2600, M = 250 (the heavy compression that failed before): the plane
//     -3.5 / +0.33 per mille, x = 0.4565 m, F_c = 1884.6 kN at 0.1899 m;
//     top layer -3.12 per mille (435.7 N/mm2), bottom -0.05 (-9.8 N/mm2):
//     A = (2600 - 1884.6)/445500 = 16.06 cm2 per layer, omega_tot = 0.548.
//   N = -1450, M = 150: the concrete alone carries it: x = 1450/(0.8095*0.3*
//     17000) = 0.351 m, M_c = 1450*(0.25 - 0.416*0.351) = 151 kNm >= 150,
//     so no steel and a load factor just above 1.
TEST(SymmetricDesign, RectangleAgainstTheInteractionDiagram) {
    struct Case {
        double N, M;
        double area; // per layer (m2), by hand
        double tolerance;
    };
    const Case cases[] = {
        {.N = -1000.0, .M = 200.0, .area = 2.919e-4, .tolerance = 0.01e-4},
        {.N = -2600.0, .M = 250.0, .area = 16.06e-4, .tolerance = 0.05e-4},
        {.N = -1450.0, .M = 150.0, .area = 0.0, .tolerance = 1e-9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
        BendingDesignResult r;
        EXPECT_LE(Design_Section_Bending_Axial(&s, c.N, c.M, 1.0, 1, &r), 0);
        EXPECT_NEAR(r.areaTop, c.area, c.tolerance);
        EXPECT_EQ(r.areaTop, r.areaBottom);
        EXPECT_DOUBLE_EQ(r.areaTotal, r.areaTop + r.areaBottom);
        // equilibrium of the reported plane, by hand
        double N, M;
        Hand_Resultants(0.3, 0.5, 0.05, r.areaTop, r.areaBottom, r.epsTop, r.epsBottom, &N, &M);
        EXPECT_NEAR(N, c.N * r.loadFactor, 0.01 * std::fabs(c.N));
        EXPECT_NEAR(M, c.M * r.loadFactor, 0.01 * std::fabs(c.M));
        EXPECT_GE(r.loadFactor, 0.995);
    }
}

// The same heavy-compression loads in mode 0: a valid two-layer design whose
// reinforcement carries the load (failure load factor at least 1), and for
// -1450/150 the plain section (no steel), as in mode 1.
TEST(SymmetricDesign, HeavyCompressionInModeZero) {
    struct Case {
        double N, M;
        bool plain;
    };
    for (const Case c : {Case{-2600.0, 250.0, false}, Case{-1450.0, 150.0, true}}) {
        SCOPED_TRACE(c.N);
        CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
        BendingDesignResult r;
        EXPECT_LE(Design_Section_Bending_Axial(&s, c.N, c.M, 1.0, 0, &r), 0);
        EXPECT_GE(r.areaTop, 0.0);
        EXPECT_GE(r.areaBottom, 0.0);
        if (c.plain) {
            EXPECT_EQ(r.areaTotal, 0.0);
        }
        const double areas[2] = {r.areaTop, r.areaBottom}, depths[2] = {0.05, 0.45};
        double F, top, bottom;
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 2, c.N, c.M, 0, &F, &top, &bottom), 0);
        EXPECT_GE(F, 0.995);
    }
}

// Pure bending and centric tension of the symmetric rectangle by hand:
//   N = 500, M = 0: both layers at the same strain carry N/2 each;
//     uniform tension at 25 per mille (f_td = 456.5 N/mm2): A = 500/2/456522
//     = 5.476 cm2 per layer.
//   N = -3000, M = 0: uniform -2 per mille, concrete 0.15*17000 = 2550 kN,
//     steel at 400 N/mm2: A = 450/400000/2 = 5.625 cm2 per layer.
TEST(SymmetricDesign, CentricForces) {
    struct Case {
        double N, area;
    };
    for (const Case c : {Case{500.0, 500.0 / 2.0 / kFtd}, Case{-3000.0, 450.0 / 400000.0 / 2.0}}) {
        SCOPED_TRACE(c.N);
        CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
        BendingDesignResult r;
        EXPECT_LE(Design_Section_Bending_Axial(&s, c.N, 0.0, 1.0, 1, &r), 0);
        EXPECT_NEAR(r.areaTop, c.area, 0.005e-4);
        EXPECT_NEAR(r.areaBottom, c.area, 0.005e-4);
    }
}

// A ring of 32 bars in a full circle of r = 0.3 m under centric compression,
// by hand: uniform -2 per mille, the concrete carries pi*0.09*17000 =
// 4806.6 kN, the steel 400 N/mm2: total A = (5000 - 4806.6)/400000 =
// 4.835 cm2. Under N and M the reported total carries the load on its
// failure plane (load factor 1).
TEST(RingDesign, OneRing) {
    CrossSection s = Ring_Section(0.3, 0.25);
    BendingDesignResult r;
    EXPECT_LE(Design_Section_Bending_Axial(&s, -5000.0, 0.0, 1.0, 2, &r), 0);
    EXPECT_NEAR(r.areaTotal, (5000.0 - kPi * 0.09 * kFcd) / 400000.0, 0.01e-4);
    EXPECT_EQ(r.areaTop, 0.0);
    EXPECT_EQ(r.areaBottom, 0.0);
    EXPECT_EQ(r.innerRingShare, 0.0);
    EXPECT_EQ(s.designFlags, 0); // the caller's section is only read
    EXPECT_EQ(s.topLayerDepth, 0.05);

    EXPECT_LE(Design_Section_Bending_Axial(&s, -1500.0, 300.0, 1.0, 2, &r), 0);
    EXPECT_GT(r.areaTotal, 0.0);
    EXPECT_EQ(designBarCount, 32);
    EXPECT_DOUBLE_EQ(designBarDepth[0], s.referenceDepth); // the first position at the centre line
    double areas[32], depths[32];
    for (int i = 0; i < 32; ++i)
        areas[i] = r.areaTotal / 32.0, depths[i] = designBarDepth[i];
    double F, top, bottom;
    ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 32, -1500.0, 300.0, 1, &F, &top, &bottom), 0);
    EXPECT_NEAR(F, 1.0, 0.01);
    EXPECT_GT(r.tensionDepth, s.referenceDepth);

    // the same design again gives the same areas: nothing is cached
    BendingDesignResult again;
    EXPECT_LE(Design_Section_Bending_Axial(&s, -1500.0, 300.0, 1.0, 2, &again), 0);
    EXPECT_EQ(again.areaTotal, r.areaTotal);
}

// Mode 3 with designParam4 = 0.5: 16 inner and 32 outer positions of one
// area, so the inner ring holds a third of the total; with a limit of the
// outer ring's total the share rises until the outer part keeps to it, and a
// limit that would need more than 32 inner positions fails with status 2.
TEST(RingDesign, TwoRings) {
    CrossSection s = Ring_Section(0.3, 0.25);
    s.innerRingRadius = 0.15;
    s.designParam4 = 0.5;
    s.designParam3 = 0.0;
    BendingDesignResult r;
    EXPECT_LE(Design_Section_Bending_Axial(&s, -1500.0, 300.0, 1.0, 3, &r), 0);
    EXPECT_EQ(r.innerRingShare, 0.5);
    EXPECT_EQ(designBarCount, 48);
    const double total = r.areaTotal;

    s.designParam3 = 0.95 * total * 2.0 / 3.0; // the outer ring may hold less than it did
    EXPECT_LE(Design_Section_Bending_Axial(&s, -1500.0, 300.0, 1.0, 3, &r), 0);
    EXPECT_GT(r.innerRingShare, 0.5);
    const double outer = r.areaTotal - r.areaTotal / (1.0 / r.innerRingShare + 1.0);
    EXPECT_LE(outer, s.designParam3 * 1.05);

    s.designParam3 = 1e-6;
    EXPECT_EQ(Design_Section_Bending_Axial(&s, -1500.0, 300.0, 1.0, 3, &r), kBendingStatusRingShareAboveOne);
    EXPECT_EQ(r.areaTotal, -1.0);
}

// A design that runs out of its evaluation budget reports it and no areas;
// every value stays finite.
TEST(SymmetricDesign, BudgetExhaustedIsAFailure) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    BendingDesignResult r;
    Set_Design_Evaluation_Budget(5);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Design_Section_Bending_Axial(&s, -2600.0, 250.0, 1.0, mode, &r),
                  kBendingStatusBudgetExhausted);
        EXPECT_EQ(r.areaTotal, -1.0);
        EXPECT_TRUE(All_Finite(r));
    }
    Set_Design_Evaluation_Budget(0);
    EXPECT_LE(Design_Section_Bending_Axial(&s, -2600.0, 250.0, 1.0, 1, &r), 0);
    EXPECT_LT(Get_Design_Evaluations(), kDesignEvaluationBudget);
}

// Steel without strength balances no force: the design fails with a status,
// never with areas of an unusable plane.
TEST(SymmetricDesign, NoDesignIsAFailure) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    s.steel[2].fy = s.steel[2].fyC = 0.0;
    s.steel[2].Es = s.steel[2].EsC = 0.0;
    BendingDesignResult r;
    const int status = Design_Section_Bending_Axial(&s, 0.0, 300.0, 1.0, 1, &r);
    if (status > 0) {
        EXPECT_EQ(r.areaTop, -1.0);
    } else {
        // the mode 0 fallback designs the two independent layers
        EXPECT_EQ(status, kBendingStatusSymmetricFallback);
        EXPECT_NE(r.resultFlags & 2, 0);
    }
    EXPECT_TRUE(All_Finite(r));
}

// Degenerate sections (no height, no width, both layers at one depth) end
// in a status, never in inf or NaN; a failure reports no areas.
TEST(SymmetricDesign, DegenerateSectionsStayFinite) {
    struct Case {
        const char *name;
        double width, height, d1;
    };
    const Case cases[] = {
        {.name = "no height", .width = 0.3, .height = 0.0, .d1 = 0.0},
        {.name = "no width", .width = 0.0, .height = 0.5, .d1 = 0.05},
        {.name = "one layer depth", .width = 0.3, .height = 0.5, .d1 = 0.25},
    };
    for (const Case &c : cases) {
        for (int mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
            CrossSection s = Rectangle_Section(c.width, c.height, c.d1);
            s.outerRingRadius = 0.2;
            s.designParam4 = 0.5;
            BendingDesignResult r;
            const int status = Design_Section_Bending_Axial(&s, -500.0, 100.0, 1.0, mode, &r);
            EXPECT_TRUE(All_Finite(r));
            if (status > 0 && status != kBendingStatusFactorMissed) {
                EXPECT_EQ(r.areaTotal, -1.0);
            }
        }
    }
}

// Over a grid of loads, from heavy compression to tension and both signs of
// M: every symmetric design of the rectangle and the T section and every
// ring design carries its load on the failure plane of the designed bars
// (load factor 1 within 1.5 %; more only where the concrete alone carries
// it), and none fails.
TEST(SymmetricDesign, EveryDesignCarriesItsLoad) {
    for (int shape = 0; shape < 3; ++shape) {
        for (double N : {-4000.0, -2600.0, -1450.0, -800.0, -200.0, 0.0, 300.0, 1000.0}) {
            for (double M : {-300.0, -50.0, 0.0, 20.0, 150.0, 400.0}) {
                SCOPED_TRACE(std::to_string(shape) + ": " + std::to_string(N) + " / " + std::to_string(M));
                CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
                int mode = 1;
                if (shape == 1) {
                    Build_T_Section(&s, 0.5, 0.1, 0.8, 0.3);
                } else if (shape == 2) {
                    s = Ring_Section(0.3, 0.25);
                    mode = 2;
                }
                BendingDesignResult r;
                ASSERT_LE(Design_Section_Bending_Axial(&s, N, M, 1.0, mode, &r), 0);
                const int n = mode == 1 ? 2 : designBarCount;
                double areas[64], depths[64];
                for (int i = 0; i < n; ++i)
                    areas[i] = mode == 1 ? r.areaTop : r.areaTotal / n, depths[i] = designBarDepth[i];
                double F, top, bottom;
                ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, n, N, M, 1, &F, &top, &bottom), 0);
                EXPECT_GE(F, 0.985);
                if (r.areaTotal > 1e-6) {
                    EXPECT_LE(F, 1.05);
                }
                EXPECT_LT(Get_Design_Evaluations(), 20000);
            }
        }
    }
}
