// The strain plane for given forces: round trips and the limit flags.
#include "section/strain_plane.h"

#include "bending_fixture.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

using kvo::test::Rectangle_Section;

const double kAreas[2] = {5e-4, 10e-4};
const double kDepths[2] = {0.05, 0.45};

double Residual(const CrossSection &s, const double *areas, int n, double N, double M, double top,
                double bottom) {
    double nR, mR;
    Get_Section_Forces(&s, areas, kDepths, n, top, bottom, 0, &nR, &mR);
    return std::hypot(nR - N, mR - M);
}

TEST(StrainPlane, RoundTrip) {
    // choose a plane, compute its N and M, solve, and compare: the solver
    // stops at a squared residual of 6.25e-6, i.e. |r| <= 0.0025 kN
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    struct Case {
        double top, bottom;
    };
    const Case cases[] = {
        {-0.001, 0.0015},   // service state, cracked
        {-0.0025, 0.012},   // yielded tie
        {-0.0015, -0.0004}, // all in compression
        {0.0005, 0.003},    // all in tension
        {0.002, -0.0012},   // negative moment
    };
    for (const Case &c : cases) {
        double N, M;
        Get_Section_Forces(&s, kAreas, kDepths, 2, c.top, c.bottom, 0, &N, &M);
        double top, bottom;
        EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, N, M, 0, &top, &bottom), 0) << c.top;
        EXPECT_LE(Residual(s, kAreas, 2, N, M, top, bottom), 0.0025) << c.top;
        EXPECT_NEAR(top, c.top, 2e-7) << c.top;
        EXPECT_NEAR(bottom, c.bottom, 2e-7) << c.top;
        EXPECT_GT(Get_Last_Strain_Plane_Stats().evaluations, 0);
    }
}

TEST(StrainPlane, ZeroAndPureTension) {
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    double top, bottom;
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, 0.0, 0.0, 0, &top, &bottom), 0);
    EXPECT_LE(Residual(s, kAreas, 2, 0.0, 0.0, top, bottom), 0.0025);
    // pure tension of 15 cm2 in the elastic range: eps = N/(E As) with the
    // resultant of the steel at the reference axis only when the moment of the
    // two layers vanishes; here M = 0 rotates the plane, so check equilibrium
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, 150.0, 0.0, 0, &top, &bottom), 0);
    EXPECT_LE(Residual(s, kAreas, 2, 150.0, 0.0, top, bottom), 0.0025);
    // symmetric layers: uniform strain 300/(2e8 * 20e-4) = 0.75 per mille
    const double sym[2] = {10e-4, 10e-4};
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, sym, kDepths, 2, 300.0, 0.0, 0, &top, &bottom), 0);
    EXPECT_NEAR(top, 0.00075, 1e-8);
    EXPECT_NEAR(bottom, 0.00075, 1e-8);
}

TEST(StrainPlane, LoadsBeyondTheCapacity) {
    // Beyond the ultimate moment (about 180 kNm with 10 cm2, 30 x 50) no plane
    // within the limits exists: a flagged plane comes back.
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double areas[2] = {0.0, 10e-4};
    double top, bottom;
    EXPECT_NE(Get_Strain_Plane_For_Forces(&s, areas, kDepths, 2, 0.0, 250.0, 0, &top, &bottom), 0);
    // just below it the plane is found and stays within the limits
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, areas, kDepths, 2, 0.0, 170.0, 0, &top, &bottom), 0);
    EXPECT_LE(Residual(s, areas, 2, 0.0, 170.0, top, bottom), 0.0025);
    EXPECT_GE(top, -0.0035 * 1.001);
}

TEST(StrainPlane, ALoadFarBeyondTheCapacityEndsTheSearchEarly) {
    // A fatigue pass on a corbel 80 x 50 (C30/37 by the nonlinear law with its
    // tensile strength, B500 with k = 1.08 up to 50 per mille, 532 cm2 at the
    // top, d = 44.5 cm) under -3765 kNm. The compression zone balances at most
    // fc b d^2 / 2 = 38000 * 0.8 * 0.445^2 / 2 = 3010 kNm about the tie, so no
    // plane exists. The scans' correction used to rotate the plane through
    // ever larger strains up to the evaluation limit of 100000; it stops where
    // the edge strains leave what the scans search (10 eps_cu = -35 per mille),
    // and the search reports no plane with the ultimate one (eps_cu at the
    // compressed bottom edge).
    CrossSection s = Rectangle_Section(0.8, 0.5, 0.055);
    s.concrete = ConcreteLaw{38000.0, -0.0035, -0.00216188, 1.96153, 2896.47, 0.0, 0.0, 0.0, 1};
    for (SteelLaw &law : s.steel) {
        law.fy = law.fyC = 500000.0;
        law.k = law.kC = 1.08;
        law.epsU = law.epsUC = 0.05;
        law.epsXiLimit = 0.0025;
    }
    const double areas[2] = {0.0, 0.0532374};
    const double depths[2] = {0.445, 0.055};
    double top, bottom;
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, areas, depths, 2, 0.54, -3765.297, 0, &top, &bottom), 1);
    EXPECT_NEAR(bottom, -0.0035, 1e-9);
    const StrainPlaneSolveStats stats = Get_Last_Strain_Plane_Stats();
    EXPECT_GT(stats.scanEvaluations, 0);
    EXPECT_LT(stats.scanEvaluations, 5000);
}

TEST(StrainPlane, OtherSearchesFindThePlane) {
    // The bracketing scan on a yielded plane; the compass and the secant
    // searches (debug aids) on loads they are made for: a service plane, and
    // axial forces with a small moment.
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    double N, M, top, bottom;
    Get_Section_Forces(&s, kAreas, kDepths, 2, -0.002, 0.01, 0, &N, &M);
    EXPECT_EQ(Search_Strain_Plane_By_Scans(&s, kAreas, kDepths, 2, N, M, 0, &top, &bottom), 0);
    EXPECT_LE(Residual(s, kAreas, 2, N, M, top, bottom), 0.0025 * std::sqrt(2.0));
    Get_Section_Forces(&s, kAreas, kDepths, 2, -0.001, 0.0015, 0, &N, &M);
    EXPECT_EQ(Search_Strain_Plane_Compass(&s, kAreas, kDepths, 2, N, M, 0, &top, &bottom), 0);
    EXPECT_LE(Residual(s, kAreas, 2, N, M, top, bottom), 0.0025);
    const double sym[2] = {10e-4, 10e-4};
    const double loads[2][2] = {{-1000.0, 0.0}, {-500.0, 20.0}};
    for (const auto &load : loads) {
        EXPECT_EQ(Search_Strain_Plane_Secant(&s, sym, kDepths, 2, load[0], load[1], 0, &top, &bottom), 0);
        EXPECT_LE(Residual(s, sym, 2, load[0], load[1], top, bottom), 0.0025 * std::sqrt(2.0));
    }
}

TEST(StrainPlane, LimitCheckAllowsATenthOfAPerCent) {
    // a plane whose compressed edge lies 0.05 % beyond eps_cu passes, 0.2 %
    // beyond is flagged 2 (limit 1.001 eps_cu); the same for the steel
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    struct Case {
        double top, bottom;
        int result;
    };
    const Case cases[] = {
        {-0.0035 * 1.0005, 0.008, 0},
        {-0.0035 * 1.002, 0.008, 2},
    };
    for (const Case &c : cases) {
        double N, M, top, bottom;
        Get_Section_Forces(&s, kAreas, kDepths, 2, c.top, c.bottom, 0, &N, &M);
        EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, N, M, 0, &top, &bottom), c.result)
            << c.top;
    }
    // steel: 25 per mille at the bar, 0.05 % and 0.2 % beyond
    for (const auto &[factor, result] : {std::pair{1.0005, 0}, std::pair{1.002, 2}}) {
        const double top = -0.002;
        const double atBar = 0.025 * factor;
        const double bottom = top + (atBar - top) * 0.5 / 0.45;
        double N, M, t, b;
        Get_Section_Forces(&s, kAreas, kDepths, 2, top, bottom, 0, &N, &M);
        EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, kAreas, kDepths, 2, N, M, 0, &t, &b), result) << factor;
    }
}

TEST(StrainPlane, DebugSelectorCyclesThroughTheSearches) {
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    double top, bottom;
    Reset_Strain_Plane_State();
    testing::internal::CaptureStdout();
    for (int i = 0; i < 5; ++i)
        GetEps1A(&s, kAreas, kDepths, 2, -500.0, 20.0, 0, &top, &bottom);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GetEps1A, v = 2\nGetEps1A, v = 3\nGetEps1A, v = 4\nGetEps1A, v = 5\nGetEps1A, v = 2\n");
}

TEST(StrainPlane, DumpWritesOnlyIntoTheNamedFolder) {
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    kvo::test::TempDir dir;
    Dump_Strain_Plane_Residuals(nullptr, &s, kAreas, kDepths, 2, 0.0, 100.0, 0);
    Dump_Strain_Plane_Residuals(dir.path().c_str(), &s, kAreas, kDepths, 2, 0.0, 100.0, 0);
    EXPECT_TRUE(kvo::test::File_Exists(dir.path() + "/f2.dat"));
    EXPECT_TRUE(kvo::test::File_Exists(dir.path() + "/f2b.dat"));
}

} // namespace
