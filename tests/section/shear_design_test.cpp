// The shear design dispatcher and the truss model of variable strut inclination.
#include "section/shear_design.h"

#include "section/section_properties.h"
#include "support/material/shear_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvo::test::ShearFamily;
using kvo::test::ShearTestSet;

// Rectangle 30 x 60 cm, d = 55 cm, A_sl = 12.57 cm2, B500B vertical stirrups, V_Ed in kN.
ShearDesignRecord Beam_Record(MaterialSet *set, double V) {
    ShearDesignRecord r;
    Clear_Shear_Design_Record(&r);
    r.shape = 0;
    r.webWidth = 30;
    r.height = 60;
    r.effectiveDepth = 55;
    r.topAxisDistance = 5;
    r.bottomAxisDistance = 5;
    double iz, iyz;
    Get_Section_Properties(0, 60, 30, 0, 0, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz, &iyz);
    r.tensionSteelArea = 12.57;
    r.shearForce = r.reducedShearForce = V;
    r.materialSet = set;
    r.stirrupSteelClass = kSteelB500B;
    r.compressionZoneOnD = 1;
    r.designMode = 1;
    return r;
}

constexpr double kFywd = 500.0 / 1.15;

TEST(ShearRecord, ClearedDefaults) {
    ShearDesignRecord r;
    r.height = 5;
    r.materialSet = reinterpret_cast<MaterialSet *>(&r);
    Clear_Shear_Design_Record(&r);
    EXPECT_EQ(r.stirrupAngle, 90.0);
    EXPECT_EQ(r.chordSteelStress, 300.0);
    EXPECT_EQ(r.applyVmin, 1);
    EXPECT_EQ(r.interfaceRoughness, 2);
    EXPECT_EQ(r.strutAngle, 0.0);
    EXPECT_EQ(r.interfaceStrutAngle, 0.0);
    EXPECT_EQ(r.interfaceForceShare, 1.0);
    EXPECT_EQ(r.ringStirrupFactor, 1.0);
    EXPECT_EQ(r.checkStressFactor, 1.0);
    EXPECT_EQ(r.height, 0.0);
    EXPECT_EQ(r.materialSet, nullptr);
    EXPECT_EQ(r.concreteResistance, 0.0);
    EXPECT_EQ(r.interfaceZone, 0);
}

TEST(ShearDispatcher, InvalidGeometryKeepsThePresets) {
    ShearTestSet t;
    struct Case {
        double V, T;
        int expected;
    };
    const Case cases[] = {{0, 0, 1}, {100, 0, 9}, {0, 5, 33}, {100, 5, 105}};
    for (const Case &k : cases) {
        ShearDesignRecord r = Beam_Record(&t.set, k.V);
        r.effectiveDepth = 0;
        r.torsionMoment = k.T;
        r.leverArm = 12.5; // kept by the preset
        EXPECT_EQ(Design_Shear_Section(1, &r), k.expected);
        EXPECT_EQ(r.concreteResistance, -1.0);
        EXPECT_EQ(r.maxResistance, -1.0);
        EXPECT_EQ(r.strutAngleResult, -1.0);
        EXPECT_EQ(r.requiredStirrups[0], 0.0);
        EXPECT_EQ(r.interfaceReinforcement, 0.0);
        EXPECT_EQ(r.leverArm, 12.5);
    }
    // Mode 0 (DIN 1045 of 1988) refuses a concrete of the new classes like bad geometry.
    ShearDesignRecord r = Beam_Record(&t.set, 100);
    EXPECT_EQ(Design_Shear_Section(0, &r), 9);
    // With an old grade (B 25) and an old steel (BSt 420) the DIN 1045 design runs; the record's
    // tensionSteelArea is its force factor: tau0 = 10*(100/1.75)/(0.875*55*30) = 0.396 N/mm2 lies
    // in zone 1, full coverage: a_s = 30*175*0.396/420 = 4.948 cm2/m.
    t.set.concretes[0].classIndex = 1;
    r = Beam_Record(&t.set, 100);
    r.stirrupSteelClass = 1;
    r.tensionSteelArea = 1.0;
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_NEAR(r.requiredStirrups[0], 30.0 * 175.0 * (1000.0 / 1.75 / (0.875 * 55.0 * 30.0)) / 420.0, 1e-9);
    // No material set at all.
    r = Beam_Record(nullptr, 100);
    EXPECT_EQ(Design_Shear_Section(1, &r), 9);
}

TEST(ShearDispatcher, TSectionWithWideWebIsTurnedOver) {
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 0);
    r.shape = 1;
    r.webWidth = 80;
    r.topWidth = 30;
    r.topFlangeThickness = 15;
    r.centroidDepth = 20;
    r.topAxisDistance = 4;
    r.bottomAxisDistance = 6;
    r.noShearDesign = 1;
    Design_Shear_Section(1, &r);
    EXPECT_EQ(r.webWidth, 30.0);
    EXPECT_EQ(r.topWidth, 80.0);
    EXPECT_EQ(r.topFlangeThickness, 45.0);
    EXPECT_EQ(r.centroidDepth, 40.0);
    EXPECT_EQ(r.topAxisDistance, 6.0);
    EXPECT_EQ(r.bottomAxisDistance, 4.0);
}

TEST(ShearDispatcher, PrincipalStressCheckOnly) {
    // 30 x 60 under V = 1800 kN alone: tau = 1.5*1800/1800*10 = 15 N/mm2 at the centroid, so the principal
    // compression is 15 N/mm2; the limit is f_cd*eta1*factor = 20*1*1.0.
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 1800);
    r.designMode = -1;
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.chordForceIncrease, 15.0, 1e-12);
    EXPECT_EQ(r.maxResistance, 20.0);
    EXPECT_EQ(r.requiredStirrups[0], 0.0);
    EXPECT_EQ(r.concreteResistance, -1.0);
    // Factor 0.7: limit 14 < 15 -> 9.
    r = Beam_Record(&t.set, 1800);
    r.designMode = -1;
    r.checkStressFactor = 0.7;
    EXPECT_EQ(Design_Shear_Section(1, &r), 9);
    // Exceeded by less than 0.01: the limit is stored instead, 0.
    r = Beam_Record(&t.set, 1800 * 14.005 / 15);
    r.designMode = -1;
    r.checkStressFactor = 0.7;
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.chordForceIncrease, 14.0, 1e-12);
}

struct TrussCase {
    const char *name;
    double V;          // kN
    double strutAngle; // 0: chosen by the design
    double stirrupAngle;
    int status;
    double theta, vRdMax, asw, dF;
};

// EN 1992-1-1 6.2.3 by hand, C30/37 EC values (f_cd = 20, nu_1 = 0.6*(1 - 30/250) = 0.528),
// f_ywd = 500/1.15 = 434.78, z = 0.9*550 = 495 mm, b_w = 300 mm:
//  a V = 300: cot theta = cot max = 2.5 (theta 21.801); V_Rd,max = 300*495*0.528*20/(2.5 + 0.4) = 540.745 kN;
//    a_sw = 300000/(495*434.78*2.5) = 0.55758 mm2/mm = 5.5758 cm2/m; dF_td = 0.5*300*2.5 = 375 kN.
//  b V = 600 > 540.7: steeper strut, sin 2theta = 2*600000/1568160 = 0.76523, theta = 24.964,
//    cot 2.14806; V_Rd,max = V = 600; a_sw = 600000/(495*434.78*2.14806)*10 = 12.9786; dF = 0.5*600*2.14806.
//  c V = 800: 2*800000/1568160 > 1 and 1568160/2 < 800000: fails (0x8 + 0x1), V_Rd,max of cot 2.5 kept.
//  d theta given 45: V_Rd,max = 1568160*0.5 = 784.08; a_sw = 300000/(495*434.78) *10 = 13.9394.
//  e alpha 60: cot alpha = 0.57735, (6.14): V_Rd,max = 1568160*(0.57735 + 2.5)/(1 + 6.25) = 665.624;
//    (6.13): a_sw = 300000/(495*434.78*(2.5 + 0.57735)*0.86603)*10 = 5.2304; dF = 0.5*300*(2.5 - 0.57735).
//  f V = 900 > 0.5*300*550*0.528*20 = 871.2 kN (6.2.2(6)): fails with V_Rd,max = 871.2.
const TrussCase kTrussCases[] = {
    {"a", 300, 0, 90, 0, 21.80140948635181, 540.74483, 5.57576, 375.0},
    {"b steeper", 600, 0, 90, kShearStrutSteepened, 24.96364, 600.0, 12.97856, 300 * 2.148064667},
    {"c too large", 800, 0, 90, kShearCapacityExceeded | kShearFailed, 21.80140948635181, 540.74483, 0, -1},
    {"d theta 45", 300, 45, 90, 0, 45.0, 784.08, 13.93939, 150.0},
    {"e alpha 60", 300, 0, 60, 0, 21.80140948635181, 665.62450, 5.23042, 288.39746},
    {"f 6.2.2(6)", 900, 0, 90, kShearCapacityExceeded | kShearFailed, -1, 871.2, 0, -1},
};

TEST(ShearTrussModel, StrutAngleResistanceAndStirrupsByHand) {
    ShearTestSet t;
    for (const TrussCase &k : kTrussCases) {
        SCOPED_TRACE(k.name);
        ShearDesignRecord r = Beam_Record(&t.set, k.V);
        r.strutAngle = k.strutAngle;
        r.stirrupAngle = k.stirrupAngle;
        EXPECT_EQ(Design_Shear_Section(1, &r), k.status);
        if (k.theta > 0) {
            EXPECT_NEAR(r.strutAngleResult, k.theta, 1e-4);
        }
        EXPECT_NEAR(r.maxResistance, k.vRdMax, 1e-4);
        EXPECT_NEAR(r.requiredStirrups[0], k.asw, 1e-4);
        if (k.dF >= 0) {
            EXPECT_NEAR(r.chordForceIncrease, k.dF, 1e-4);
        }
        EXPECT_NEAR(r.leverArm, 49.5, 1e-12);
    }
}

TEST(ShearTrussModel, ConcreteResistanceAndMinimumReinforcement) {
    // V_Rd,c (EN 1992-1-1 6.2.2(1)), d = 550: k = 1 + sqrt(200/550) = 1.6030, rho = 1257/165000 = 0.007618,
    // v = 0.12*1.6030*(22.855)^(1/3) = 0.54590 > v_min = 0.38908; V_Rd,c = 0.54590*165000 = 90.073 kN.
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 50);
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.concreteResistance, 90.07323, 1e-4);
    EXPECT_NEAR(r.longitudinalRatio, 100 * 100 * 12.57 / (300 * 550.0), 1e-9);
    EXPECT_EQ(r.requiredStirrups[0], 0.0) << "V_Ed = 50 < V_Rd,c";
    // With the minimum rule: rho_w,min = 0.08*sqrt(30)/500 (9.5N), a_sw,min = 0.000876*300 mm = 2.6291 cm2/m.
    r = Beam_Record(&t.set, 50);
    r.minimumReinforcementRule = 1;
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearMinimumGoverns);
    EXPECT_NEAR(r.requiredStirrups[0], 2.62907, 1e-4);
    EXPECT_NEAR(r.minimumStirrups, 2.62907, 1e-4);
    EXPECT_EQ(r.stirrupsBeforeMinimum, 0.0);
}

TEST(ShearTrussModel, TensionMemberHoldsTheStrutAtItsLowerLimit) {
    // No compression zone (x = 0) and N = +100 kN: tension member, z = 10*(60 - 5 - 5) = 500 mm,
    // cot theta = cot min = 1; a_sw = 300000/(500*434.78) *10 = 13.8 cm2/m.
    // sigma_cp = 10*100/1800 = 0.5556: V_Rd,c = 90.073 - 0.15*0.5556*165 = 76.323 kN.
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 300);
    r.leverArmRatio = 0.9;
    r.axialForce = 100;
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearTensionMember);
    EXPECT_NEAR(r.strutAngleResult, 45.0, 1e-12);
    EXPECT_NEAR(r.leverArm, 50.0, 1e-12);
    EXPECT_NEAR(r.requiredStirrups[0], 13.8, 1e-9);
    EXPECT_NEAR(r.concreteResistance, 76.32323, 1e-4);
}

TEST(ShearTrussModel, GermanAnnexStrutAngleFromTheConcreteShare) {
    // DIN EN 1992-1-1/NA: c_v,l = 3 cm shortens z to max(550 - 60, 550 - 30 - 30) = 490 mm (NCI 6.2.3(1)).
    // V_Rd,cc = 0.24*30^(1/3)*300*490 = 109.623 kN (6.7bDE); cot theta <= 1.2/(1 - 109.623/300) = 1.89099
    // (6.7aDE), theta = 27.871; f_cd = 0.85*30/1.5 = 17, nu_1 = 0.75:
    // V_Rd,max = 300*490*0.75*17/(1.89099 + 1/1.89099) = 774.544 kN; a_sw = 300000/(490*434.78*1.89099)*10
    // = 7.4467 cm2/m. V_Rd,c with C_Rd,c = 0.15/1.5: 0.10*1.6030*2.8386*165000 = 75.061 kN.
    ShearTestSet t(ShearFamily::GermanAnnex);
    ShearDesignRecord r = Beam_Record(&t.set, 300);
    r.longitudinalCover = 3;
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.leverArm, 49.0, 1e-12);
    EXPECT_NEAR(r.strutAngleResult, 27.87099, 1e-4);
    EXPECT_NEAR(r.maxResistance, 774.54400, 1e-3);
    EXPECT_NEAR(r.requiredStirrups[0], 7.44671, 1e-4);
    EXPECT_NEAR(r.concreteResistance, 75.06102, 1e-4);
    // With V_Rd,cc above V_Ed the upper limit is cot max (3.0).
    r = Beam_Record(&t.set, 100);
    r.longitudinalCover = 3;
    Design_Shear_Section(1, &r);
    EXPECT_NEAR(r.strutAngleResult, std::atan(1.0 / 3.0) * 57.29577951308232, 1e-9);
}

TEST(ShearTrussModel, StirrupAngleIsNormalised) {
    ShearTestSet t;
    const double in[] = {100, 180, -30, 30, 0};
    const double out[] = {45, 90, 60, 45, 90};
    for (int i = 0; i < 5; ++i) {
        ShearDesignRecord r = Beam_Record(&t.set, 300);
        r.stirrupAngle = in[i];
        Design_Shear_Section(1, &r);
        EXPECT_EQ(r.stirrupAngle, out[i]) << in[i];
    }
}

TEST(ShearTrussModel, InadmissibleStirrupSteel) {
    ShearTestSet t;
    for (int cls : {5, 14, -1}) {
        ShearDesignRecord r = Beam_Record(&t.set, 300);
        r.stirrupSteelClass = cls;
        EXPECT_EQ(Design_Shear_Section(1, &r), kShearInadmissible) << cls;
    }
    // The user steel (13) when the set's steel is glass fibre.
    ShearDesignRecord r = Beam_Record(&t.set, 300);
    r.stirrupSteelClass = 13;
    t.set.steels[0].classIndex = 5;
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearInadmissible);
}

TEST(ShearTrussModel, SquareUnderTwoShearForces) {
    // 40 x 40, d = 35, V = V_t = 100 kN: resultant 141.42 kN, b_eff = 400, d_b = 1 + 2/3, s_b = sqrt(2);
    // z = 315 mm; a_sw = 10*141421*1.41421/(2.5*315*434.78) = 5.8413 cm2/m;
    // V_Rd,max = 0.528*400*315*20/(2.9*1.6667) = 275.288 kN.
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 100);
    r.webWidth = 40, r.height = 40, r.effectiveDepth = 35;
    r.transverseShear = 100;
    r.reducedShearForce = std::sqrt(2.0) * 100;
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.requiredStirrups[0], 5.84127, 1e-4);
    EXPECT_NEAR(r.maxResistance, 275.28828, 1e-4);
}

TEST(ShearTrussModel, TorsionAndInterfaceKeepTheShearDesign) {
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 300);
    r.torsionMoment = 5;
    const int s = Design_Shear_Section(1, &r);
    EXPECT_EQ(s & (kShearNotAvailable | kShearFailed), 0);
    EXPECT_NEAR(r.requiredStirrups[0], 5.57576, 1e-4) << "the shear part is designed as without torsion";
    r = Beam_Record(&t.set, 300);
    r.interfaceCheck = 1;
    EXPECT_EQ(Design_Shear_Section(1, &r) & (kShearNotAvailable | kShearFailed), 0);
    EXPECT_NEAR(r.requiredStirrups[0], 5.57576, 1e-4);
}

TEST(ShearTrussModel, NoShearDesignRequested) {
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 300);
    r.noShearDesign = 1;
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearNoDesign);
    EXPECT_EQ(r.concreteResistance, 0.0);
    EXPECT_EQ(r.maxResistance, 0.0);
    EXPECT_EQ(r.requiredStirrups[0], 0.0);
}

TEST(ShearResistanceOfSection, PlainConcreteAndGivenReinforcement) {
    // EN 1992-1-1 12.6.3, 30 x 60 without reinforcement, V = 50 kN: tau = 1.5*50/1800*10 = 0.417
    // below f_ctk/gamma_c. Plain concrete takes the annex's alpha_ct,pl and alpha_cc,pl (12.3.1(1)):
    // EC-Standard 0.8 and 0.8, the German annex 0.70 and 0.70.
    //   EC, N = 0: f_ctd,pl = 0.8*0.7*2.9/1.5 = 1.08267, f_cvd = f_ctd,pl (sigma_cp = 0);
    //     V_Rd = 1.08267*0.1*1800/1.5 = 129.92 kN (with 0.85 it was 138.04).
    //   EC, N = -1800 kN: sigma_cp = 10 N/mm2; f_cd,pl = 0.8*30/1.5 = 16, sigma_c,lim = 16 -
    //     2 sqrt(1.08267 (1.08267 + 16)) = 7.39888 < sigma_cp (Eq. 12.6): f_cvd^2 = 1.08267 *
    //     11.08267 - ((7.39888 - 10)/2)^2 = 10.30737, V_Rd = 3.21051*0.1*1800/1.5 = 385.261 kN.
    //   German, k = A/(b s) = 1800/(30*40) = 1.5: f_ctd,pl = 0.7*0.7*2.9/1.5 = 0.94733, V_Rd = 113.68 kN;
    //     N = -1800: f_cd,pl = 14, sigma_c,lim = 6.47402, f_cvd^2 = 7.26263, V_Rd = 323.391 kN.
    struct Case {
        ShearFamily family;
        double normalForce, fctd, resistance;
    } cases[] = {
        {ShearFamily::EcStandard, 0.0, 0.8 * 0.7 * 2.9 / 1.5, 129.92},
        {ShearFamily::EcStandard, -1800.0, 0.8 * 0.7 * 2.9 / 1.5, 385.26116},
        {ShearFamily::GermanAnnex, 0.0, 0.7 * 0.7 * 2.9 / 1.5, 113.68},
        {ShearFamily::GermanAnnex, -1800.0, 0.7 * 0.7 * 2.9 / 1.5, 323.39129},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.normalForce);
        ShearTestSet plain(c.family);
        if (c.family == ShearFamily::GermanAnnex) // the values of the shipped German file
            plain.set.annex->alphaCtPl = plain.set.annex->alphaCcPl = 0.70;
        ShearDesignRecord p = Beam_Record(&plain.set, 50);
        p.tensionSteelArea = 0;
        p.axialForce = c.normalForce;
        EXPECT_EQ(Get_Plain_Concrete_Shear_Resistance(&p), 0);
        EXPECT_NEAR(p.designTensileStrength, c.fctd, 1e-12);
        EXPECT_NEAR(p.concreteResistance, c.resistance, 1e-4);
    }
    // The section counts as uncracked only while the principal tension stays below f_ctd,pl
    // (12.6.3(4)): V = 144 kN gives tau = 1.5*144/1800*10 = 1.2 N/mm2, above f_ctd,pl = 1.0827
    // but below f_ctk/gamma_c = 1.3533; V = 120 kN gives 1.0 and is still taken.
    for (const double shear : {120.0, 144.0}) {
        ShearTestSet plain(ShearFamily::EcStandard);
        ShearDesignRecord p = Beam_Record(&plain.set, shear);
        p.tensionSteelArea = 0;
        EXPECT_NEAR(Get_Uncracked_Principal_Tension(&p), 1.5 * shear / 1800 * 10, 1e-9);
        EXPECT_EQ(Get_Plain_Concrete_Shear_Resistance(&p),
                  shear > 130 ? (kShearFailed | kShearCapacityExceeded) : 0)
            << shear;
    }
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 50);
    r.tensionSteelArea = 1;
    EXPECT_EQ(Get_Plain_Concrete_Shear_Resistance(&r), 9) << "reinforced";

    // V_Rd,s = A_sw/s z f_ywd (cot theta + cot alpha) sin alpha (6.13), 10 cm2/m, z 49.5 cm, theta 45:
    // vertical 10*0.001*434.78*49.5 = 215.217 kN; the angle 0 counts as 90, 30 as 45 (0.7071*2 = 1.41421).
    r = Beam_Record(&t.set, 50);
    r.leverArm = 49.5;
    r.strutAngleResult = 45;
    r.stirrupAngle = 0;
    EXPECT_NEAR(Get_Reinforcement_Shear_Resistance(&r, 10, 0), 10 * 0.001 * kFywd * 49.5, 1e-9);
    EXPECT_EQ(r.stirrupAngle, 90.0);
    r.stirrupAngle = 30;
    EXPECT_NEAR(Get_Reinforcement_Shear_Resistance(&r, 10, 0), 304.36335, 1e-4);
    EXPECT_EQ(r.stirrupAngle, 45.0);
    EXPECT_EQ(Get_Reinforcement_Shear_Resistance(&r, 0.0001, 0), 0.0);
    r.stirrupSteelClass = 14;
    EXPECT_EQ(Get_Reinforcement_Shear_Resistance(&r, 10, 0), -1.0);
}

} // namespace

namespace {

TEST(ShearTrussModel, UncrackedSectionReducedToItsCompressionZone) {
    // State I test: V = 50 kN gives tau = 1.5*50/1800*10 = 0.417 < f_ctd = alpha_ct 0.7*2.9/1.5 = 1.3533
    // (EC-Standard alpha_ct = 1.0, Eq. (3.16)): uncracked (0x8000). x = 0.45*55 = 24.75 cm < h: the
    // section is its compression zone 30 x 24.75 (0x2000). EN 1992-1-1 (12.5)-(12.7) with sigma_cp = 0:
    // f_cvd = f_ctd, V_Rd,c = 742.5 cm2*100*1.3533/1.5 = 66.99 kN > 50: no stirrups.
    ShearTestSet t;
    ShearDesignRecord r = Beam_Record(&t.set, 50);
    r.stateICheck = 1;
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearUncracked | kShearCompressionZoneNarrow);
    EXPECT_NEAR(r.concreteResistance, 742.5 * 100 * (1.0 * 0.7 * 2.9 / 1.5) / 1.5 / 1000, 1e-9);
    EXPECT_EQ(r.requiredStirrups[0], 0.0);
    // V = 80 kN exceeds it: an uncracked section cannot take stirrups.
    r = Beam_Record(&t.set, 80);
    r.stateICheck = 1;
    EXPECT_EQ(Design_Shear_Section(1, &r),
              kShearUncracked | kShearCompressionZoneNarrow | kShearCapacityExceeded | kShearFailed);
}

} // namespace

namespace {

TEST(ShearTrussModel, StrutRulesOfTheSteelAndTheMember) {
    ShearTestSet ec;
    {
        // Without a given angle, fixedStrutRule takes cot theta = 1.2 (theta = 39.806), a tension member 45.
        ShearDesignRecord r = Beam_Record(&ec.set, 300);
        r.fixedStrutRule = 1;
        EXPECT_EQ(Design_Shear_Section(1, &r), 0);
        EXPECT_NEAR(r.strutAngleResult, 39.8055710922652, 1e-12);
        r = Beam_Record(&ec.set, 300);
        r.fixedStrutRule = 1;
        r.leverArmRatio = 0.9;
        r.axialForce = 100;
        EXPECT_EQ(Design_Shear_Section(1, &r), kShearTensionMember);
        EXPECT_NEAR(r.strutAngleResult, 45.0, 1e-12);
    }
    {
        // Lattice girders: f_ywd = 420/1.15; cot theta = 2.5: a_sw = 300000/(495*365.22*2.5)*10 = 6.6378
        // cm2/m.
        ShearDesignRecord r = Beam_Record(&ec.set, 300);
        r.stirrupSteelClass = kSteelLatticeGirder;
        r.interfaceNormalForce = 7;
        EXPECT_EQ(Design_Shear_Section(1, &r), 0);
        EXPECT_NEAR(r.requiredStirrups[0], 6.63781, 1e-4);
        EXPECT_EQ(r.interfaceNormalForce, 0.0);
    }
    {
        // A DIN 1045-1 set (no EN flag) takes the same strut rule as the German annex: z = 490 mm with
        // c_v,l = 3 cm and cot theta <= 1.2/(1 - 109.623/300) = 1.89099.
        ShearTestSet din(ShearFamily::Din1045_1);
        Set_EC2_Annex_Defaults_By_Norm(1, din.set.annex);
        ShearDesignRecord r = Beam_Record(&din.set, 300);
        r.longitudinalCover = 3;
        EXPECT_EQ(Design_Shear_Section(1, &r), 0);
        EXPECT_NEAR(r.strutAngleResult, 27.87099, 1e-4);
    }
}

TEST(ShearTrussModel, ProvidedStirrupsSlabsAndWideMembers) {
    ShearTestSet t;
    {
        // Provided a_sw = 8 cm2/m above the required 5.5758: cot theta' = 5.5758*2.5/8 = 1.74242,
        // V_Rd,max = 1568160/(1.74242 + 0.57391) = 677.000 kN (0x20000).
        ShearDesignRecord r = Beam_Record(&t.set, 300);
        r.providedStirrups = 8;
        EXPECT_EQ(Design_Shear_Section(1, &r), kShearProvidedStrutAngle);
        EXPECT_NEAR(r.maxResistance, 676.99985, 1e-4);
        EXPECT_NEAR(r.requiredStirrups[0], 5.57576, 1e-4);
    }
    {
        // A slab (member kind 1) with V = 100 > V_Rd,c = 90.07: rho_l raised to
        // (100000/165000/(1.6030*0.12))^3*0.01/30 = 0.0104247 instead of stirrups (0x100).
        ShearDesignRecord r = Beam_Record(&t.set, 100);
        r.memberKind = 1;
        EXPECT_EQ(Design_Shear_Section(1, &r), kShearLongitudinalRaised);
        EXPECT_NEAR(r.longitudinalRatio, 1.0424714, 1e-6);
        EXPECT_NEAR(r.concreteResistance, 100.0, 1e-6);
        EXPECT_EQ(r.requiredStirrups[0], 0.0);
    }
    {
        // Member kind 2 without need of stirrups: no minimum; narrower than 5 h it is marked (0x400).
        ShearDesignRecord r = Beam_Record(&t.set, 50);
        r.memberKind = 2;
        r.minimumReinforcementRule = 1;
        EXPECT_EQ(Design_Shear_Section(1, &r), kShearNarrowSlabNoStirrups);
        EXPECT_EQ(r.requiredStirrups[0], 0.0);
        EXPECT_EQ(r.minimumStirrups, 0.0);
    }
}

} // namespace
