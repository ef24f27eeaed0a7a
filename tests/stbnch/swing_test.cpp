// Fatigue check of a section.
#include "stbnch/swing.h"

#include "section/section_forces.h"
#include "support/material/shear_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kvo::test::ShearTestSet;

// Rectangle 30 x 60 cm, bars 5 cm from both faces; the concrete carries no tension.
struct FatigueCase {
    ShearTestSet t;
    std::vector<double> N, M, V;
    FatigueInput in{};
    FatigueCase(std::vector<double> n, std::vector<double> m, std::vector<double> v = {})
        : N(std::move(n)), M(std::move(m)), V(std::move(v)) {
        t.set.concretes[0].fctm = 0;
        Clear_Fatigue_Input(&in);
        in.loadCount = static_cast<int>(N.size());
        in.axialForces = N.data();
        in.moments = M.data();
        if (!V.empty()) in.shearForces = V.data();
        in.shape = 0;
        in.width = 30;
        in.height = 60;
        in.topAxisDistance = 5;
        in.bottomAxisDistance = 5;
        in.materialSet = &t.set;
        in.steelStressRangeLimit = 1000;
        in.concreteFatigueStrength = 10;
        in.stirrupStressRangeLimit = 1000;
        in.checkSteel = 1;
        in.stirrupSteelClass = kSteelB500B;
    }
};

TEST(FatigueInputRecord, Cleared) {
    FatigueInput in;
    in.width = 3;
    in.axialForces = &in.width;
    EXPECT_EQ(Clear_Fatigue_Input(&in), &in);
    EXPECT_EQ(in.width, 0.0);
    EXPECT_EQ(in.axialForces, nullptr);
    EXPECT_EQ(in.raiseReinforcement, 1);
    EXPECT_EQ(in.stirrupAngle, 90.0);
    EXPECT_EQ(Clear_Fatigue_Input(nullptr), nullptr);
}

TEST(FatigueSection, NothingToCheckAndCannotCheck) {
    {
        // Two equal states: no stress range, nothing to check; areas and stresses untouched.
        FatigueCase c({200, 200}, {30, 30});
        c.in.bottomArea = c.in.topArea = 5;
        c.in.bottomStressMax = 99;
        EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
        EXPECT_EQ(c.in.bottomArea, 5.0);
        EXPECT_EQ(c.in.topArea, 5.0);
        EXPECT_EQ(c.in.bottomStressMax, 0.0);
        EXPECT_EQ(c.in.bottomStressMaxFirst, 0.0);
    }
    {
        // Mode 1 with neither steel nor concrete to check.
        FatigueCase c({200, 100}, {0, 0});
        c.in.checkSteel = 0;
        EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    }
    {
        // One load state: cannot check.
        FatigueCase c({200}, {0});
        c.in.bottomArea = c.in.topArea = 5;
        EXPECT_NE(Check_Fatigue_Section(1, &c.in), 0);
        EXPECT_EQ(c.in.bottomArea, -1.0);
        EXPECT_EQ(c.in.topArea, -1.0);
    }
    {
        // No moment array, an unknown shape, glass-fibre bars.
        FatigueCase a({200, 100}, {0, 0});
        a.in.moments = nullptr;
        EXPECT_NE(Check_Fatigue_Section(1, &a.in), 0);
        EXPECT_EQ(a.in.bottomArea, -1.0);
        FatigueCase b({200, 100}, {0, 0});
        b.in.shape = 4;
        EXPECT_NE(Check_Fatigue_Section(1, &b.in), 0);
        FatigueCase g({200, 100}, {0, 0});
        g.t.set.steels[1].classIndex = kSteelGlassFibre;
        EXPECT_NE(Check_Fatigue_Section(1, &g.in), 0);
        EXPECT_EQ(g.in.topArea, -1.0);
    }
}

TEST(FatigueSection, StressRangeOfATie) {
    // Pure tension on two equal layers of 5 cm2 (the plane is uniform, the concrete carries nothing):
    // sigma_s = N/(2 A_s) = 200 kN/10 cm2 = 200 N/mm2 and 100 kN/10 cm2 = 100 N/mm2 in both layers.
    FatigueCase c({200, 100}, {0, 0});
    c.in.bottomArea = c.in.topArea = 5;
    c.in.steelStressRangeLimit = 175;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_NEAR(c.in.bottomStressMax, 200, 1e-6);
    EXPECT_NEAR(c.in.bottomStressMin, 100, 1e-6);
    EXPECT_NEAR(c.in.topStressMax, 200, 1e-6);
    EXPECT_NEAR(c.in.topStressMin, 100, 1e-6);
    EXPECT_NEAR(c.in.bottomStressMaxFirst, 200, 1e-6);
    EXPECT_NEAR(c.in.topStressMinFirst, 100, 1e-6);
    EXPECT_EQ(c.in.bottomArea, 5.0) << "range 100 <= 175: nothing raised";
}

TEST(FatigueSection, RaisesTheTieUntilTheRangeHolds) {
    // As above with delta sigma_Rsk = 50: the range is 500/A_s (A_s per layer in cm2), so each layer
    // needs A_s >= 500/50 = 10 cm2. The raising steps end on the first area at or above 10 (at most one
    // step of 1 % beyond); the final range is then at most 50, the first pass keeps the given bars.
    FatigueCase c({200, 100}, {0, 0});
    c.in.bottomArea = c.in.topArea = 5;
    c.in.steelStressRangeLimit = 50;
    c.in.symmetricReinforcement = 1;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_GE(c.in.bottomArea, 10.0);
    EXPECT_LE(c.in.bottomArea, 10.11);
    EXPECT_EQ(c.in.topArea, c.in.bottomArea);
    EXPECT_LE(c.in.bottomStressMax - c.in.bottomStressMin, 50.0 * 1.0000001192092896);
    EXPECT_NEAR(c.in.bottomStressMax, 1000.0 / c.in.bottomArea, 1e-6);
    EXPECT_NEAR(c.in.bottomStressMaxFirst, 200, 1e-6);
    EXPECT_NEAR(c.in.bottomStressMinFirst, 100, 1e-6);

    // raiseReinforcement 2: one step only, the first-pass factor 1.1 (q = 2 > 1.21): 5.5 cm2.
    FatigueCase one({200, 100}, {0, 0});
    one.in.bottomArea = one.in.topArea = 5;
    one.in.steelStressRangeLimit = 50;
    one.in.raiseReinforcement = 2;
    Check_Fatigue_Section(1, &one.in);
    EXPECT_NEAR(one.in.bottomArea, 5.5, 1e-12);
    EXPECT_NEAR(one.in.topArea, 5.5, 1e-12);
}

TEST(FatigueSection, OverReinforcedSection) {
    {
        // Given bars reaching the gross area (1800 cm2).
        FatigueCase c({200, 100}, {0, 0});
        c.in.bottomArea = c.in.topArea = 900;
        EXPECT_NE(Check_Fatigue_Section(1, &c.in), 0);
        EXPECT_EQ(c.in.bottomArea, -2.0);
        EXPECT_EQ(c.in.topArea, -1.0);
        EXPECT_EQ(c.in.bottomStressMax, 0.0);
    }
    {
        // A range limit that the gross area cannot meet: 500/A_s <= 0.2 needs 2500 cm2 per layer.
        FatigueCase c({200, 100}, {0, 0});
        c.in.bottomArea = c.in.topArea = 5;
        c.in.steelStressRangeLimit = 0.2;
        EXPECT_NE(Check_Fatigue_Section(1, &c.in), 0);
        EXPECT_EQ(c.in.bottomArea, -2.0);
        EXPECT_EQ(c.in.topStressMin, 0.0);
    }
}

TEST(FatigueSection, ConcreteUnderUniformCompression) {
    // N = -300 and -100 kN on the plain 30 x 60 (no bars): uniform stresses 300/1800*10 = 1.6667 and
    // 0.5556 N/mm2 whatever the law. f_cd,fat = 10:
    //  Eq. (6.72): E_max = 0.16667, R = 1/3, 0.16667 + 0.43*sqrt(2/3) with 0.43 = 3/7 -> 0.51659.
    //  Eq. (6.77): 0.16667 <= 0.5 + 0.45*0.05556 = 0.525 -> 0.31746.
    for (int simplified : {0, 1}) {
        SCOPED_TRACE(simplified);
        FatigueCase c({-300, -100}, {0, 0});
        c.in.checkConcrete = 1;
        c.in.simplifiedCheck = simplified;
        EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
        EXPECT_NEAR(c.in.concreteStressMax, 300.0 / 180.0, 1e-6);
        EXPECT_NEAR(c.in.concreteStressMin, 100.0 / 180.0, 1e-6);
        EXPECT_NEAR(c.in.concreteUtilization, simplified ? 0.31746 : 0.51659, 1e-5);
        EXPECT_NEAR(c.in.concreteMaxCompressionFirst, 300.0 / 180.0, 1e-6);
        EXPECT_NEAR(c.in.concreteLeastCompressionFirst, 100.0 / 180.0, 1e-6);
        EXPECT_EQ(c.in.bottomArea, 0.0);
    }
    // Eq. (6.77) with sigma_c,min so large that 0.5 + 0.45 E_min exceeds 0.9: f_cd,fat 1.5 -> 0.5 +
    // 0.45*0.3704 = 0.667 still fine; f_cd,fat 0.6 -> 0.5 + 0.45*0.926 = 0.917 > 0.901: -1.
    FatigueCase c({-300, -100}, {0, 0});
    c.in.checkConcrete = 1;
    c.in.simplifiedCheck = 1;
    c.in.concreteFatigueStrength = 0.6;
    Check_Fatigue_Section(1, &c.in);
    EXPECT_EQ(c.in.concreteUtilization, -1.0);
}

TEST(FatigueSection, StirrupAndStrutStresses) {
    // Bending with V = 200 and 100 kN, 10 cm2 bottom bars, a_sw = 10 cm2/m, EC values: the shear design gives
    // cot theta = 2.5 and z = 0.9*55 = 49.5 cm. EN 1992-1-1 6.8.2(3): tan theta_fat = sqrt(0.4), so
    // k_z = 49.5/sqrt(0.4) = 78.266 cm; sigma_sw = 1000 V/(k_z a_sw) = 255.54 and 127.77 N/mm2.
    // Limit 100: s = 127.77/100 -> a_sw = 12.777 cm2/m, stresses 200 and 100.
    // Struts: V_Rd,max = 540.745 kN, nu = 0.528: sigma_cw = V/V_Rd,max*20*0.528 = 3.9057 and 1.9529;
    // E_max = 3.9057/5.28 = 0.73972, rhs = 0.5 + 0.45*1.9529/5.28 = 0.66644, ratio 1.10996.
    FatigueCase c({0, 0}, {100, 50}, {200, 100});
    c.in.bottomArea = 10;
    c.in.stirrupArea = 10;
    c.in.useShearForces = 1;
    c.in.checkConcrete = 1;
    c.in.simplifiedCheck = 1;
    c.in.concreteFatigueStrength = 10;
    c.in.stirrupStressRangeLimit = 100;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_NEAR(c.in.stirrupArea, 12.77688, 1e-4);
    EXPECT_NEAR(c.in.stirrupStressMax, 200, 1e-6);
    EXPECT_NEAR(c.in.stirrupStressMin, 100, 1e-6);
    EXPECT_NEAR(c.in.strutStressMax, 3.90572, 1e-5);
    EXPECT_NEAR(c.in.strutStressMin, 1.95286, 1e-5);
    EXPECT_NEAR(c.in.shearUtilization, 1.10996, 1e-5);
}

TEST(FatigueSection, MemberWithoutShearReinforcement) {
    // No stirrups: EN 1992-1-1 6.8.7(4) with V_Rd,c = 0.12*1.6030*(100*0.0060606*30)^(1/3)*300*550 = 83.461
    // kN. V = 100 and 50 (same sign): |V_max|/V_Rd,c = 1.19816 <= 0.5 + 0.45*50/83.461 = 0.76959 -> 1.55689.
    FatigueCase c({0, 0}, {100, 50}, {100, 50});
    c.in.bottomArea = 10;
    c.in.useShearForces = 1;
    c.in.checkConcrete = 1;
    c.in.simplifiedCheck = 1;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_NEAR(c.in.shearRefMax, 83.46107, 1e-4);
    EXPECT_NEAR(c.in.shearLhs, 1.19816, 1e-5);
    EXPECT_NEAR(c.in.shearRhs, 0.76959, 1e-5);
    EXPECT_NEAR(c.in.shearUtilization, 1.55689, 1e-5);
    EXPECT_EQ(c.in.strutStressMax, 100.0);
    EXPECT_EQ(c.in.strutStressMin, 50.0);
    // Alternating shear: V = 100 and -30: rhs = 0.5 - 30/83.461 = 0.14055 (Eq. 6.79).
    FatigueCase a({0, 0}, {100, 50}, {100, -30});
    a.in.bottomArea = 10;
    a.in.useShearForces = 1;
    a.in.checkConcrete = 1;
    a.in.simplifiedCheck = 1;
    Check_Fatigue_Section(1, &a.in);
    EXPECT_NEAR(a.in.shearRhs, 0.5 - 30 / 83.46107, 1e-5);
}

} // namespace

namespace {

TEST(FatigueSection, CircleUnderTension) {
    // Circle r = 30 cm with one ring of 32 bars (10 cm2 in all) 5 cm inside the face, pure tension:
    // the plane is uniform, every bar carries N/A_s = 200 and 100 N/mm2.
    FatigueCase c({200, 100}, {0, 0});
    c.in.shape = 3;
    c.in.height = 30;
    c.in.bottomArea = 10;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_NEAR(c.in.bottomStressMax, 200, 1e-6);
    EXPECT_NEAR(c.in.bottomStressMin, 100, 1e-6);
    EXPECT_EQ(c.in.topStressMax, 0.0) << "no inner ring";
    // Range 100 against 80: raised in steps of 1 cm2 at least (circles), to A_s >= 1000/80 = 12.5 cm2.
    FatigueCase r({200, 100}, {0, 0});
    r.in.shape = 3;
    r.in.height = 30;
    r.in.bottomArea = 10;
    r.in.steelStressRangeLimit = 80;
    EXPECT_EQ(Check_Fatigue_Section(1, &r.in), 0);
    EXPECT_GE(r.in.bottomArea, 12.5);
    EXPECT_LE(r.in.bottomStressMax - r.in.bottomStressMin, 80 * 1.0000001192092896);
}

TEST(FatigueSection, CorbelSectionWithTheTieOnTop) {
    // A corbel section 30 x 50, tie of 10 cm2 at 5 cm below the top, hogging moments -100 and -40 kNm.
    // Cracked elastic section by hand (E_s/E_c0 = 200000/(2*20/0.002) = 10, rho = 1000/(300*450)):
    // x/d = -alpha rho + sqrt((alpha rho)^2 + 2 alpha rho) = 0.3178, z = d - x/3 = 402.3 mm,
    // sigma_s = 100e6/(1000*402.3) = 248.6 N/mm2; the parabola softens the concrete and shortens z a little,
    // so 3 % are allowed. The range about 0.6*248.6 = 149 exceeds 100: the tie is raised until it holds.
    FatigueCase c({0, 0}, {-100, -40});
    c.in.height = 50;
    c.in.topArea = 10;
    c.in.steelStressRangeLimit = 100;
    EXPECT_EQ(Check_Fatigue_Section(1, &c.in), 0);
    EXPECT_NEAR(c.in.topStressMaxFirst, 248.6, 0.03 * 248.6);
    EXPECT_GT(c.in.topStressMaxFirst - c.in.topStressMinFirst, 100.0);
    EXPECT_GT(c.in.topArea, 10.0);
    EXPECT_LE(c.in.topStressMax - c.in.topStressMin, 100 * 1.0000001192092896);
    EXPECT_EQ(c.in.bottomArea, 0.0) << "the compression face needs no bars";
}

} // namespace

namespace {

TEST(FatigueSection, RaisingTheBarsStopsWhenNoAreaCanCarryTheMoment) {
    // A 40 x 10 cm corbel section whose tie axis lies 5.5 cm below the top, i.e. 0.5 cm below the centroid
    // and below the bottom layer (4.5 cm). Taken about the tie, M - N e = -86.4 - 80*0.005 = -86.8 kNm owes
    // nothing to the tie itself; the concrete (no tension here) can give at most 20 N/mm2 * 0.4*0.045^2/2
    // = 8.1 kNm of it, the bottom layer with all the 100 cm2 that 1000 passes of 0.1 cm2 could give it 0.01
    // m2 * 434.8 N/mm2 * 0.01 m = 43.5 kNm: at most 51.6 kNm, so no raising of the tie finds a plane. The
    // loop ends as at its pass limit (-1), but after one pass instead of 999 failed solves of some 13,000
    // section evaluations each.
    //
    // With the tie 2 cm below the top the moment about it, -10 kNm against 20 * 0.4*0.08^2/2 = 25.6 kNm,
    // leaves room: the failed solves raise the tie step by step until a plane is found.
    struct Row {
        const char *name;
        double axisDistance, tie;
        std::vector<double> N, M;
        bool carried;
        long maxEvaluations;
    };
    const Row rows[] = {
        {"tie below the centroid", 5.5, 5.36, {80, 40}, {-86.4, -43.2}, false, 5000},
        {"tie near the top", 2.0, 0.5, {0, 0}, {-10, -5}, true, 1000000}, // 28 passes, all needed
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        FatigueCase c(r.N, r.M);
        c.in.width = 40;
        c.in.height = 10;
        c.in.topAxisDistance = c.in.bottomAxisDistance = r.axisDistance;
        c.in.topArea = r.tie;
        c.in.steelStressRangeLimit = 0; // no range to hold: only the search for a plane raises the bars
        const long before = Get_Section_Evaluation_Count();
        const int result = Check_Fatigue_Section(1, &c.in);
        const long evaluations = Get_Section_Evaluation_Count() - before;
        EXPECT_LT(evaluations, r.maxEvaluations);
        if (r.carried) {
            EXPECT_EQ(result, 0);
            // The first area that carries the moment, by hand 10 kNm / (434.8 N/mm2 * 0.07 m) = 3.3 cm2.
            EXPECT_NEAR(c.in.topArea, 3.3, 0.3);
            EXPECT_GT(c.in.topStressMax, 0.0);
        } else {
            EXPECT_NE(result, 0);
            EXPECT_EQ(c.in.bottomArea, -1.0) << "the pass limit's mark, not the gross area's -2";
            EXPECT_EQ(c.in.topArea, -1.0);
            EXPECT_EQ(c.in.topStressMax, 0.0);
            EXPECT_EQ(c.in.topStressMin, 0.0);
        }
    }
}

} // namespace
