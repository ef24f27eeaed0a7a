// The ultimate strain plane on the load ray and its load factor.
#include "section/failure_plane.h"

#include "bending_fixture.h"
#include "section/section_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using kvo::test::Rectangle_Section;

TEST(FailurePlane, LoadFactorOfReinforcedRectangleInBending) {
    // 30 x 50 cm, C30/37, 10 cm2 at d = 45 cm, M = 100 kNm: hand M_Rd = 179.7 kNm.
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double mRd = kvo::test::Moment_Resistance(0.3, 0.45, 10e-4);
    EXPECT_NEAR(mRd, 179.7, 0.05);
    const double areas[2] = {0.0, 10e-4};
    const double depths[2] = {0.05, 0.45};
    struct Case {
        double M;
        const double *areas;
        const double *depths;
        int count;
        double factor;
    };
    const double mirroredAreas[2] = {10e-4, 0.0};
    const Case cases[] = {
        {100.0, areas, depths, 2, mRd / 100.0},
        {1000.0, areas, depths, 2, mRd / 1000.0},        // a load beyond the capacity: factor below 1
        {-100.0, mirroredAreas, depths, 2, mRd / 100.0}, // the mirror image
        {100.0, areas + 1, depths + 1, 1, mRd / 100.0},  // one bar with steel law 2
    };
    for (const Case &c : cases) {
        double f, top, bottom;
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, c.areas, c.depths, c.count, 0.0, c.M, c.count == 1, &f, &top,
                                           &bottom),
                  0)
            << c.M;
        EXPECT_NEAR(f, c.factor, 2e-4 * c.factor) << c.M;
        const double edge = c.M > 0.0 ? top : bottom;
        EXPECT_NEAR(edge, -0.0035, 1e-8) << c.M; // domain 3: concrete at its limit
        // rounded to 10 and 5 decimals
        EXPECT_EQ(top, std::round(top * 1e10) / 1e10);
        EXPECT_EQ(f, std::round(f * 1e5) / 1e5);
    }
}

TEST(FailurePlane, GeneralLoadLiesOnTheRay) {
    // Eccentric loads: the plane returned is ultimate and its resultant is the
    // load times the factor (the angle to the ray below its tolerance).
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double areas[2] = {5e-4, 10e-4};
    const double depths[2] = {0.05, 0.45};
    struct Case {
        double N, M;
        const double *areas;
        int count;
    };
    const Case cases[] = {
        {-500.0, 150.0, areas, 2},  {-1500.0, 50.0, areas, 2},   {200.0, 60.0, areas, 2},
        {-800.0, -120.0, areas, 2}, {-1000.0, 50.0, nullptr, 0}, // plain concrete
    };
    for (const Case &c : cases) {
        double f, top, bottom;
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, c.areas, depths, c.count, c.N, c.M, 0, &f, &top, &bottom), 0)
            << c.N << " " << c.M;
        double nR, mR;
        Get_Section_Forces(&s, c.areas, depths, c.count, top, bottom, 0, &nR, &mR);
        const double tolerance = c.count > 0 ? 1e-4 : 4e-4;
        EXPECT_LT(std::fabs(std::atan2(c.N * mR - c.M * nR, c.N * nR + c.M * mR)), tolerance);
        EXPECT_NEAR(f, (c.N * nR + c.M * mR) / (c.N * c.N + c.M * c.M), 1e-12);
        EXPECT_GT(f, 0.0);
        // ultimate: an edge at eps_cu, a bar at eps_ud or the pivot at eps_c2
        const double compressed = std::fmin(top, bottom);
        const double steel = std::fmax(top + (bottom - top) * 0.45 / 0.5, top + (bottom - top) * 0.05 / 0.5);
        const double pivotDepth = 0.5 * (1.0 - 2.0 / 3.5);
        const double pivot = top <= bottom ? top + (bottom - top) * pivotDepth / 0.5
                                           : top + (bottom - top) * (0.5 - pivotDepth) / 0.5;
        const bool ultimate = std::fabs(compressed + 0.0035) < 1e-7 || std::fabs(steel - 0.025) < 1e-7 ||
                              std::fabs(pivot + 0.002) < 1e-7;
        EXPECT_TRUE(ultimate) << c.N << " " << c.M << ": " << top << " " << bottom;
    }
}

TEST(FailurePlane, PureAxialForces) {
    // Uniform compression at eps_c2 on 30 x 50 with 2 x 10 cm2:
    // N_R = -(17000*0.15 + 20e-4*f_s(2)) = -(2550 + 800) kN.
    // Uniform tension at eps_ud: N_R = 20e-4 * f_td.
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const double areas[2] = {10e-4, 10e-4};
    const double depths[2] = {0.05, 0.45};
    double f, top, bottom;
    ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 2, -1000.0, 0.0, 0, &f, &top, &bottom), 0);
    EXPECT_NEAR(f, (2550.0 + 20e-4 * 400000.0) / 1000.0, 1e-4);
    EXPECT_NEAR(top, -0.002, 1e-9);
    EXPECT_NEAR(bottom, -0.002, 1e-9);
    ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 2, 500.0, 0.0, 0, &f, &top, &bottom), 0);
    EXPECT_NEAR(f, 20e-4 * kvo::test::kFtd / 500.0, 1e-4);
    // nothing to carry
    ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, depths, 2, 0.0, 0.0, 0, &f, &top, &bottom), 0);
    EXPECT_EQ(f, 1e100);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
}

TEST(FailurePlane, UnreinforcedSectionCannotCarryTension) {
    // no steel at all: a tensile force has no plane on its ray
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    double f = 7, top = 7, bottom = 7;
    EXPECT_NE(Get_Failure_Strain_Plane(&s, nullptr, nullptr, 0, 100.0, 20.0, 0, &f, &top, &bottom), 0);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
}

TEST(FailurePlane, KeptWalksGiveTheResultsOfAFreshSearch) {
    // A search keeps its walks for the next search on the same section. Whatever was searched before, a
    // search gives bit for bit what it gives with nothing kept: after other areas on the same section, and
    // after a section that differs in one field the forces read (changed in place, at the same address).
    const CrossSection base = Rectangle_Section(0.3, 0.5, 0.05);
    const double depths[2] = {0.05, 0.45};
    const double N = 300.0, M = 150.0;
    struct Row {
        const char *name;
        void (*change)(CrossSection &, double *depths);
    };
    const Row rows[] = {
        {"same section", [](CrossSection &, double *) {}},
        {"concrete strength", [](CrossSection &s, double *) { s.concrete.fc *= 0.3; }},
        {"strip width", [](CrossSection &s, double *) { s.widthBase[0] *= 3.0; }},
        {"bar law", [](CrossSection &s, double *) { s.steel[1].fy *= 0.4; }},
        {"bar depth", [](CrossSection &, double *d) { d[0] = 0.25; }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        CrossSection changed = base;
        double changedDepths[2] = {depths[0], depths[1]};
        r.change(changed, changedDepths);
        const double areas[2] = {8e-4, 9e-4};
        double fresh[3];
        Forget_Failure_Plane_Walks();
        ASSERT_EQ(Get_Failure_Strain_Plane(&changed, areas, changedDepths, 2, N, M, 0, &fresh[0], &fresh[1],
                                           &fresh[2]),
                  0);
        Forget_Failure_Plane_Walks();
        CrossSection s = base;
        double d[2] = {depths[0], depths[1]};
        const double before[2] = {6e-4, 12e-4};
        double kept[3];
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, before, d, 2, N, M, 0, &kept[0], &kept[1], &kept[2]), 0);
        r.change(s, d);
        ASSERT_EQ(Get_Failure_Strain_Plane(&s, areas, d, 2, N, M, 0, &kept[0], &kept[1], &kept[2]), 0);
        EXPECT_EQ(std::memcmp(kept, fresh, sizeof kept), 0)
            << kept[0] << " " << fresh[0] << ", " << kept[1] << " " << fresh[1];
    }
}

} // namespace
