// V_Rd,c of members without shear reinforcement and the small companions.
#include "section/shear_resistance.h"

#include "foundation/version.h"
#include "support/material/shear_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvo::test::ShearFamily;
using kvo::test::ShearTestSet;

TEST(ShearResistance, SizeFactorAndRatio) {
    // EN 1992-1-1 6.2.2(1): k = 1 + sqrt(200/d) <= 2.
    EXPECT_EQ(Get_Shear_Size_Factor(150), 2.0);
    EXPECT_EQ(Get_Shear_Size_Factor(200), 2.0);
    EXPECT_NEAR(Get_Shear_Size_Factor(450), 1.0 + std::sqrt(200.0 / 450.0), 1e-15); // 1.667
    EXPECT_NEAR(Get_Longitudinal_Ratio(4050, 300, 450), 0.02, 1e-15) << "3 % is taken as 2 %";
    EXPECT_EQ(Get_Longitudinal_Ratio(-10, 300, 450), 0.0);
}

struct VRdcCase {
    const char *name;
    ShearFamily family;
    int edition;
    double d, bw, asl, sigmaCp;
    double expectedKN;
    int expectedFlags;
};

// C30/37, gamma_c 1.5, eta1 1, factor 1, v_min on. Hand calculations (EN 1992-1-1 6.2.2(1)):
//  EC a: d 450, b_w 300, A_sl 1257: k = 1.6667, rho = 1257/135000 = 0.009311,
//        v = 0.18/1.5*1.6667*(100*0.009311*30)^(1/3) = 0.12*1.6667*3.0342 = 0.60684;
//        v_min = 0.035*1.6667^1.5*30^0.5 = 0.41248 < v; V = 0.60684*135000 = 81.923 kN.
//  EC b: d 150 (k = 2), b_w 1000, A_sl 300: rho 0.002, v = 0.12*2*(100*0.002*30)^(1/3) = 0.43611,
//        v_min = 0.035*2^1.5*30^0.5 = 0.54222 governs; V = 0.54222*150000 = 81.333 kN.
//  EC c: d 200 (k = 2 from the formula), rho = 1800/60000 = 3 % -> 2 %: v = 0.24*12^(1/3) = 0.93957,
//        V = 0.93957*60000 = 56.374 kN.
//  EC d: as a with sigma_cp = -2 (compression): + 0.15*2*135000 = +40.5 kN -> 122.423 kN.
//  EC e: as a with sigma_cp = +5 (tension): 0.60684 - 0.75 < 0 -> 0.
//  DE a: German annex, C_Rd,c = 0.15/1.5 = 0.10, k1 = 0.12; d 700, b_w 1000, A_sl 700: k = 1.5345,
//        rho 0.001, v = 0.10*1.5345*3^(1/3) = 0.22132; kappa_1 = 0.0525 - 0.000075*100 = 0.045
//        (Eq. 6.3aDE), v_min = 0.045/1.5*sqrt(1.5345^3*30) = 0.31235 governs; V = 218.645 kN.
//  DE b: as EC a with the German values: v = 0.10*1.6667*3.0342 = 0.50570, V = 68.269 kN.
//  DIN 1045-1, edition 7.01: 0.10 (no gamma_c), kappa 0.0525 -> same as DE b.
//  DIN 1045-1, edition 8.08, d 700 as DE a: kappa 0.045 -> 218.645 kN (k1 of the DIN record, 0.12).
const VRdcCase kVRdcCases[] = {
    {"EC a", ShearFamily::EcStandard, 1, 450, 300, 1257, 0, 81.92278, 0},
    {"EC b v_min", ShearFamily::EcStandard, 1, 150, 1000, 300, 0, 81.33265, kVRdcMinimumGoverns},
    {"EC c rho cap", ShearFamily::EcStandard, 1, 200, 300, 1800, 0, 56.37409, 0},
    {"EC d compression", ShearFamily::EcStandard, 1, 450, 300, 1257, -2.0, 122.42278, 0},
    {"EC e tension", ShearFamily::EcStandard, 1, 450, 300, 1257, 5.0, 0.0, 0},
    {"DE a v_min", ShearFamily::GermanAnnex, 1, 700, 1000, 700, 0, 218.64513, kVRdcMinimumGoverns},
    {"DE b", ShearFamily::GermanAnnex, 1, 450, 300, 1257, 0, 68.26898, 0},
    {"DIN 7.01", ShearFamily::Din1045_1, 1, 450, 300, 1257, 0, 68.26898, 0},
    {"DIN 8.08 d 700", ShearFamily::Din1045_1, 0, 700, 1000, 700, 0, 218.64513, kVRdcMinimumGoverns},
};

TEST(ShearResistance, VRdcAgainstHandCalculations) {
    for (const VRdcCase &k : kVRdcCases) {
        SCOPED_TRACE(k.name);
        Set_Norm_Edition_Switch(k.edition);
        ShearTestSet t(k.family);
        if (k.family == ShearFamily::Din1045_1) Set_EC2_Annex_Defaults_By_Norm(1, t.set.annex);
        int flags = -1;
        const double V = Get_Shear_Resistance_VRdc(&t.set, 1, k.d, k.bw, k.asl, k.sigmaCp, 1.0, &flags);
        EXPECT_NEAR(V, k.expectedKN, 1e-4);
        EXPECT_EQ(flags, k.expectedFlags);
    }
    Set_Norm_Edition_Switch(1);
}

TEST(ShearResistance, WithoutMinimumAndWithoutReinforcement) {
    ShearTestSet t;
    int flags = -1;
    // A_sl = 0: v = 0; without v_min only -k1 sigma_cp is left: 0 in tension, 0.15*3*135000 = 60.75 kN
    // under sigma_cp = -3.
    EXPECT_EQ(Get_Shear_Resistance_VRdc(&t.set, 0, 450, 300, 0, 1.0, 1.0, &flags), 0.0);
    EXPECT_EQ(flags, 0);
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&t.set, 0, 450, 300, 0, -3.0, 1.0, nullptr), 60.75, 1e-9);
    // With v_min: 0.41248*135000 = 55.685 kN, flagged.
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&t.set, 1, 450, 300, 0, 0, 1.0, &flags), 55.68466, 1e-4);
    EXPECT_EQ(flags, kVRdcMinimumGoverns);
    // Method 1: the coefficient is v_min itself, whatever d and f_ck: 0.0525*135000 = 7.0875 kN.
    t.set.annex->vMinMethod = kEC2MethodValue;
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&t.set, 1, 450, 300, 0, 0, 1.0, nullptr), 7.0875, 1e-9);
    // The factor scales the whole resistance.
    t.set.annex->vMinMethod = kEC2MethodFactor;
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&t.set, 1, 450, 300, 1257, 0, 0.5, nullptr), 81.92278 / 2, 1e-4);
}

TEST(ShearResistance, LightweightAndAustrian) {
    // Lightweight concrete (EN 1992-1-1 11.6.1): C_lRd,c = 0.15/1.5, eta1 = 0.9 scales v:
    // v = 0.10*1.6667*3.0342 = 0.50570; 0.9*0.50570*135000 = 61.442 kN (v_l,min = 0.028*... = 0.330 < v).
    ShearTestSet t;
    t.set.concretes[0].lightweight = 1;
    t.set.concretes[0].eta1 = 0.9;
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&t.set, 1, 450, 300, 1257, 0, 1.0, nullptr), 0.9 * 68.26898, 1e-4);
    // An Austrian set: tau_Rd*(1.2 + 40 rho) b d, no v_min, no factor, no flag.
    ShearTestSet a;
    a.set.onormB4700 = 1;
    a.set.en1992Part1 = 0;
    const double tau = Get_Tau_Rd(8, 30);
    int flags = 7;
    const double expected = tau * (1.2 + 40 * 1257.0 / 135000) * 135000 * 0.001;
    EXPECT_NEAR(Get_Shear_Resistance_VRdc(&a.set, 1, 450, 300, 1257, 0, 0.1, &flags), expected, 1e-9);
    EXPECT_EQ(flags, 0);
}

TEST(ShearResistance, MinimumShearReinforcementRatio) {
    AnnexRecordEC2 ec;
    Set_EC2_Annex_Defaults(&ec);
    // EN 1992-1-1 (9.5N): 0.08*sqrt(30)/500 = 8.7636e-4.
    EXPECT_NEAR(Get_Min_Shear_Reinforcement_Ratio(4, 30, 2.9, 500, &ec), 0.08 * std::sqrt(30.0) / 500, 1e-15);
    // Under the German annex 0.16*f_ctm/f_yk = 0.16*2.9/500 = 9.28e-4.
    ec.naDeSwitch = 1;
    EXPECT_NEAR(Get_Min_Shear_Reinforcement_Ratio(21, 30, 2.9, 500, &ec), 9.28e-4, 1e-15);
    EXPECT_NEAR(Get_Min_Shear_Reinforcement_Ratio(3, 30, 2.9, 500, &ec), 0.15 * 2.9 / 500, 1e-15);
    EXPECT_NEAR(Get_Min_Shear_Reinforcement_Ratio(1, 30, 2.9, 500, &ec), 0.08 * 2.9 / 500, 1e-15);
    EXPECT_EQ(Get_Min_Shear_Reinforcement_Ratio(0, 30, 2.9, 500, &ec), 0.0);
    EXPECT_EQ(Get_Min_Shear_Reinforcement_Ratio(4, 30, 2.9, 0, &ec), 0.0);
}

TEST(ShearResistance, ColumnLinkArea) {
    // phi 16 (< 24): two links of 6 mm, 18 pi mm2; s = min(1.2*16 = 19.2, 30, 30) cm -> 2.9452 mm2/cm.
    EXPECT_NEAR(Get_Column_Link_Area(16, 0, 30, 40, 0, 1.0), 18 * M_PI / 19.2, 1e-12);
    // Near the column end (100*0.2 = 20 < 40): s * 0.6.
    EXPECT_NEAR(Get_Column_Link_Area(16, 0, 30, 40, 0, 0.2), 18 * M_PI / (19.2 * 0.6), 1e-12);
    // Large bars phi 32: 72 pi over s = min(38.4, 30, 30).
    EXPECT_NEAR(Get_Column_Link_Area(32, 1, 30, 40, 0, 1.0), 72 * M_PI / 30, 1e-12);
    // phi 28 without the large-bar rule: pi 28^2/32 (legs of phi/4), s = min(33.6, 25, 30) for a circle of
    // h 25.
    EXPECT_NEAR(Get_Column_Link_Area(28, 0, 60, 25, 3, 1.0), M_PI * 784 / 32 / 25, 1e-12);
}

TEST(ShearResistance, RectangleTorsionConstants) {
    double wt, it;
    Get_Rectangle_Torsion_Constants(30, 30, &wt, &it);
    EXPECT_NEAR(wt, 0.208 * 27000, 1e-9);
    EXPECT_NEAR(it, 0.14 * 810000, 1e-9);
    Get_Rectangle_Torsion_Constants(10, 120, &wt, &it); // n = 12
    EXPECT_NEAR(wt, 0.333 * 100 * 120, 1e-9);
    Get_Rectangle_Torsion_Constants(20, 50, &wt, &it); // n = 2.5: between 2 and 3
    EXPECT_NEAR(wt, (0.246 + 0.5 * (0.267 - 0.246)) * 400 * 50, 1e-9);
    EXPECT_NEAR(it, (0.229 + 0.5 * (0.263 - 0.229)) * 8000 * 50, 1e-9);
}

} // namespace
