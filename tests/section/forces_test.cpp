// Section resultants, required layer areas and the step along the strain
// domains.
#include "section/section_forces.h"

#include "bending_fixture.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/strain_plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvo::test::Rectangle_Section;

TEST(SectionForces, LawOfEachGivenBar) {
    // Uniform tension 10 per mille with no concrete: each bar carries its
    // law's stress. Law 0 yields at 400000, laws 1 and 2 are B500.
    CrossSection s = Rectangle_Section(0.3, 0.4, 0.05);
    s.steel[0].fy = s.steel[0].fyC = 400000.0;
    s.steel[0].k = 1.0;
    const double fy1 = kvo::test::B500_Stress(0.01);
    const double area[3] = {1e-4, 2e-4, 4e-4};
    struct Case {
        double depth[3];
        int n, flag;
        double N;
    };
    const Case cases[] = {
        {{0.35, 0.05, 0}, 2, 0, 1e-4 * fy1 + 2e-4 * 400000.0}, // the upper bar takes the compression steel
        {{0.05, 0.35, 0}, 2, 0, 1e-4 * 400000.0 + 2e-4 * fy1},
        {{0.20, 0.20, 0}, 2, 0, 1e-4 * fy1 + 2e-4 * 400000.0}, // equal depths: bar 0 is the lower one
        {{0.05, 0.35, 0}, 2, 1, 3e-4 * fy1},                   // law flag set: steel 2 for all
        {{0.05, 0.20, 0.35}, 3, 0, 7e-4 * fy1},
    };
    for (const Case &c : cases) {
        double N, M;
        EXPECT_EQ(Get_Section_Forces(&s, area, c.depth, c.n, 0.01, 0.01, c.flag, &N, &M), 1);
        EXPECT_NEAR(N, c.N, 1e-6) << c.depth[0] << " " << c.n << " " << c.flag;
    }
    // the two-layer twin puts its bars at the layer depths
    double N, M;
    Get_Section_Forces_Two_Layers(&s, 1e-4, 2e-4, 0.01, 0.01, 0, &N, &M);
    EXPECT_NEAR(N, 1e-4 * 400000.0 + 2e-4 * fy1, 1e-6);
    EXPECT_NEAR(M, 1e-4 * 400000.0 * (0.05 - 0.2) + 2e-4 * fy1 * (0.35 - 0.2), 1e-6);
}

TEST(SectionForces, OwnLayersAndMomentAboutReference) {
    // own layer of 5 cm2 at 0.35 with the B500 law; uniform -3 per mille on
    // 0.3 x 0.4: concrete -17000*0.12 at 0.2, steel -5e-4*f(3 per mille).
    CrossSection s = Rectangle_Section(0.3, 0.4, 0.05);
    s.layerCount = 1;
    s.layerArea[0] = 5e-4;
    s.layerDepth[0] = 0.35;
    double N, M;
    Get_Section_Forces(&s, nullptr, nullptr, 0, -0.003, -0.003, 0, &N, &M);
    const double steel = 5e-4 * kvo::test::B500_Stress(-0.003);
    EXPECT_NEAR(N, -17000.0 * 0.12 + steel, 1e-6);
    EXPECT_NEAR(M, steel * (0.35 - 0.2), 1e-6);
    // a section of height 0 under a uniform plane still gives finite forces
    s.height = 0.0;
    Get_Section_Forces(&s, nullptr, nullptr, 0, 0.001, 0.001, 0, &N, &M);
    EXPECT_NEAR(N, 5e-4 * 200000.0, 1e-6);
}

TEST(SectionForces, RequiredLayerAreasRestoreTheLoad) {
    // The two areas for a plane, put back as bars, must reproduce N and M.
    designSection = Rectangle_Section(0.3, 0.5, 0.05);
    struct Case {
        double N, M, eps1, eps2;
    };
    const Case cases[] = {
        {0.0, 200.0, -0.0025, 0.01}, {-500.0, 150.0, -0.003, 0.002}, {300.0, 50.0, 0.001, 0.02}};
    for (const Case &c : cases) {
        double Nc, Mc, A1, A2;
        Get_Required_Layer_Areas(&Nc, &Mc, &A1, c.M, c.N, c.eps1, c.eps2, &A2);
        const double h = 0.5, zt = 0.05, zb = 0.45;
        const double kappa = (c.eps2 - c.eps1) / (zb - zt);
        const double top = c.eps1 - kappa * zt, bottom = c.eps1 + kappa * (h - zt);
        const double area[2] = {A1, A2}, depth[2] = {zt, zb};
        double N, M;
        Get_Section_Forces(&designSection, area, depth, 2, top, bottom, 0, &N, &M);
        EXPECT_NEAR(N, c.N, 1e-6) << c.M;
        EXPECT_NEAR(M, c.M, 1e-6) << c.M;
        double nc0, mc0;
        Get_Section_Forces(&designSection, nullptr, nullptr, 0, top, bottom, 0, &nc0, &mc0);
        EXPECT_NEAR(Nc, nc0, 1e-6);
        EXPECT_NEAR(Mc, mc0, 1e-6);
        EXPECT_NEAR(Get_Layer_Area_Ratio(&designSection, c.M, c.N, c.eps1, c.eps2, &Nc, &Mc, &A1, &A2),
                    A1 / A2, 1e-12);
        // Upside down the symmetric section is the same: the same areas.
        Turn_Section_Upside_Down(&designSection, &flippedDesignSection);
        double fNc, fMc, fA1, fA2;
        Get_Required_Layer_Areas_Flipped(&fNc, &fMc, &fA1, c.M, c.N, c.eps1, c.eps2, &fA2);
        EXPECT_NEAR(fA1, A1, 1e-12) << c.M;
        EXPECT_NEAR(fA2, A2, 1e-12) << c.M;
    }
    Reset_Design_State();
}

TEST(SectionForces, EqualBarArea) {
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    const SteelLaw laws[2] = {s.steel[2], s.steel[2]};
    const double depth[2] = {0.05, 0.45};
    double S, Sz, Sabs, Nc, Mc, Mtot, A;
    // zero plane: every bar stress 0 -> A = 0
    Solve_Equal_Bar_Area(&s, laws, depth, 2, 100.0, 0.0, 0.0, &S, &Sz, &Sabs, &Nc, &Mc, &Mtot, &A);
    EXPECT_EQ(S, 0.0);
    EXPECT_EQ(A, 0.0);
    // uniform tension 5 per mille: both bars at f(5), A = N/(2 f)
    Solve_Equal_Bar_Area(&s, laws, depth, 2, 100.0, 0.005, 0.005, &S, &Sz, &Sabs, &Nc, &Mc, &Mtot, &A);
    EXPECT_NEAR(A, 100.0 / (2.0 * kvo::test::B500_Stress(0.005)), 1e-12);
    EXPECT_NEAR(Mtot, 0.0, 1e-9);
    // the concrete already exceeds N: A is raised to 0 and the design twin
    // reports the force left over
    designSection = s;
    designBarDepth[0] = 0.05;
    designBarDepth[1] = 0.45;
    const double residual =
        Solve_Equal_Bar_Area_Design(laws, 2, &S, -100.0, -0.003, -0.003, &Sz, &Sabs, &Nc, &Mc, &Mtot, &A);
    EXPECT_EQ(A, 0.0);
    EXPECT_NEAR(residual, -100.0 + 17000.0 * 0.15, 1e-6);
    Reset_Design_State();
}

TEST(SectionForces, AdvanceFailurePlane) {
    // top compressed, h 0.5, steel at 0.45, pivot at 3/7 h, es 25, ec2 -2, ecu -3.5 per mille
    const double z1 = 0.0, z3 = 0.5, zs = 0.45, zC = 0.5 * (1.0 - 2.0 / 3.5);
    const double es = 0.025, ec2 = -0.002, ecu = -0.0035;
    const double D = 0.5;
    // 1. rotation about the steel point past ecu: the edge stops at ecu and
    // the rest goes on to the opposite edge
    double a = -0.003;
    double b = a + (es - a) * (z3 - z1) / (zs - z1);
    const double b0 = b;
    const double step = -0.001 * D / (zs - z1); // would carry the edge to -4 per mille
    EXPECT_EQ(Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, es, ec2, ecu, step), 0);
    EXPECT_DOUBLE_EQ(a, ecu);
    EXPECT_NEAR(b, b0 - (z3 - zs) * step / D - 0.0005, 1e-15);
    // 2. rotation about the compressed edge: the opposite edge moves by the step
    a = ecu, b = 0.004;
    EXPECT_EQ(Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, es, ec2, ecu, -0.001), 0);
    EXPECT_DOUBLE_EQ(a, ecu);
    EXPECT_DOUBLE_EQ(b, 0.003);
    // 3. about the pivot beyond uniform compression: both at ec2, -2
    b = -0.0015;
    a = b + (ec2 - b) * (z1 - z3) / (zC - z3);
    EXPECT_EQ(Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, es, ec2, ecu, -0.01), -2);
    EXPECT_EQ(a, ec2);
    EXPECT_EQ(b, ec2);
    // 4. back beyond uniform tension: both at es, -1
    a = 0.02;
    b = a + (es - a) * (z3 - z1) / (zs - z1);
    EXPECT_EQ(Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, es, ec2, ecu, 0.05), -1);
    EXPECT_EQ(a, es);
    EXPECT_EQ(b, es);
    // 5. a plane on no pivot does not move
    a = -0.001, b = -0.0012;
    EXPECT_EQ(Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, es, ec2, ecu, -0.001), 1);
    EXPECT_EQ(a, -0.001);
    EXPECT_EQ(b, -0.0012);
}

TEST(SectionForces, DomainResidualUsesTheStrainDependentFactor) {
    // edge at ecu and 1.5 per mille at the steel: gamma 0 selects
    // 1.75 + (0.003 - 0.0015)*116.67 = 1.925
    EXPECT_NEAR(Get_Strain_Dependent_Factor(0.0015), 1.925, 1e-12);
    EXPECT_EQ(Get_Strain_Dependent_Factor(0.003), 1.75);
    EXPECT_EQ(Get_Strain_Dependent_Factor(-1e-9), 2.1);
    EXPECT_NEAR(Get_Strain_Dependent_Factor(0.0), 2.1, 1e-12);
    CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    SteelLaw laws[1] = {s.steel[2]};
    double depth[1] = {0.45};
    const double ecu = -0.0035;
    const double bottom = ecu + (0.0015 - ecu) * 0.5 / 0.45;
    DomainResidualContext c{ecu, bottom, &s, laws, 1, depth, 0.0, 0.0, 100.0, 1};
    double S, Sz, Sabs, Nc, Mc, Mtot, A;
    Solve_Equal_Bar_Area(&s, laws, depth, 1, 0.0, ecu, bottom, &S, &Sz, &Sabs, &Nc, &Mc, &Mtot, &A);
    EXPECT_NEAR(Get_Domain_Moment_Residual(0.0, &c), Mtot - 1.925 * 100.0, 1e-9);
}

} // namespace

namespace {

TEST(SectionForces, BarCountsBeyondTheTablesFail) {
    // 65 bars exceed the scratch table of 64 laws: every entry refuses them
    const CrossSection s = Rectangle_Section(0.3, 0.5, 0.05);
    double area[65], depth[65];
    for (int i = 0; i < 65; ++i)
        area[i] = 1e-5, depth[i] = 0.45;
    double N = 1, M = 1;
    EXPECT_EQ(Get_Section_Forces(&s, area, depth, 65, 0.001, 0.001, 1, &N, &M), 0);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
    double f, top, bottom;
    EXPECT_EQ(Get_Failure_Strain_Plane(&s, area, depth, 65, 0.0, 10.0, 1, &f, &top, &bottom), 1);
    EXPECT_EQ(Get_Strain_Plane_For_Forces(&s, area, depth, 65, 0.0, 10.0, 1, &top, &bottom), 1);
    EXPECT_EQ(Get_Section_Forces(&s, area, depth, 64, 0.001, 0.001, 1, &N, &M), 1);
    EXPECT_NEAR(N, 64e-5 * 200000.0, 1e-9);
}

} // namespace
