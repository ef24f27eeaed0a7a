// The steps of the truss-model design after the stirrups: torsion with its
// interaction (EN 1992-1-1 6.3), interface shear (6.2.5) and the flange-web
// connection (6.2.4), checked by hand.
#include "section/section_properties.h"
#include "section/shear_design.h"

#include "support/material/shear_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace kvo::test;

constexpr double kFywd = 500.0 / 1.15;
// EC-Standard annex: nu = 0.6 (1 - 30/250) = 0.528 for the strut, the
// joint and torsion; f_cd = 20, eta_1 = 1; f_ctd = alpha_ct f_ctk,0.05/
// gamma_c = 1.0*0.7*2.9/1.5 = 1.3533 N/mm2 (Eq. (3.16), EC-Standard alpha_ct).
constexpr double kNu = 0.6 * (1.0 - 30.0 / 250.0);
constexpr double kFctd = 1.0 * 0.7 * 2.9 / 1.5;

// b 30, h 60, d 55, axis distances 5 cm; no angle given, so cot theta =
// 2.5 (EC-Standard); z = 0.9 d = 495 mm.
ShearDesignRecord Beam(MaterialSet *set, double V, double T = 0.0) {
    ShearDesignRecord r;
    Clear_Shear_Design_Record(&r);
    r.shape = kSectionShapeRectangle;
    r.webWidth = 30;
    r.height = 60;
    r.effectiveDepth = 55;
    r.topAxisDistance = r.bottomAxisDistance = 5;
    double iz, iyz;
    Get_Section_Properties(0, 60, 30, 0, 0, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz, &iyz);
    r.tensionSteelArea = 12.57;
    r.shearForce = r.reducedShearForce = V;
    r.torsionMoment = T;
    r.materialSet = set;
    r.stirrupSteelClass = kSteelB500B;
    r.compressionZoneOnD = 1;
    return r;
}

} // namespace

// Torsion alone, 30 x 60 cm: t_ef = A/u = 5*30*60/90 = 100 mm, b_k = 200, h_k
// = 500 mm, A_k = 100000 mm2, u_k = 1400 mm. cot 2.5: sin cos = 1/2.9;
// T_Rd,max = 2*0.528*20*100*100000/2.9 = 72.83 kNm (Eq. 6.30). T = 20 kNm:
// A_sw/s = T/(2 A_k f_ywd cot) = 20e6/(2e5*434.78*2.5) = 0.0920 mm2/mm =
// 0.920 cm2/m; A_sl = T u_k cot/(2 A_k f_yd) = 805 mm2 = 8.05 cm2 (Eq. 6.28).
TEST(ShearTorsion, TorsionAloneEnStandard) {
    ShearTestSet t;
    ShearDesignRecord r = Beam(&t.set, 0.0, 20.0);
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_DOUBLE_EQ(r.effectiveWallThickness, 10.0);
    EXPECT_DOUBLE_EQ(r.torsionCoreWidth, 50.0); // 0.1 h_k in cm
    EXPECT_NEAR(r.torsionMaxResistance, 2.0 * kNu * 20.0 * 100.0 * 100000.0 / 2.9 * 1e-6, 1e-9);
    EXPECT_NEAR(r.torsionStirrups[0], 10.0 * 20e6 / (2.0 * 100000.0 * kFywd * 2.5), 1e-9);
    EXPECT_NEAR(r.torsionLongitudinal[0], 20e6 * 1400.0 * 2.5 / (2.0 * 100000.0 * kFywd) / 100.0, 1e-9);
    EXPECT_EQ(r.interactionRatio[0], -1.0); // no shear: no V_Rd,max to compare
}

// Shear V = 300 kN and T = 5 kNm: the wall force V_T + V_s = 5e6*0.5*500/
// 1e5 + 100*300000/300 = 12500 + 100000 N = 112.5 kN. V_Rd,max = 0.528*300*
// 495*20/2.9 = 540.9 kN, T_Rd,max = 72.83 kNm: Eq. (6.29) 300/540.9 +
// 5/72.83 = 0.6233. T_Rd,c = f_ctd 2 A_k t = 23.0 kNm, and V/V_Rd,c + T/T_Rd,c
// is above 1, so torsion needs reinforcement: 10*0.5*5e6/(434.78*1e5*2.5) =
// 0.230 cm2/m.
TEST(ShearTorsion, ShearAndTorsionInteraction) {
    ShearTestSet t;
    ShearDesignRecord r = Beam(&t.set, 300.0, 5.0);
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_NEAR(r.wallShearForce, 112.5, 1e-9);
    const double vRdMax = kNu * 300.0 * 495.0 * 20.0 / 2.9 / 1000.0;
    EXPECT_NEAR(r.maxResistance, vRdMax, 1e-6);
    const double tRdMax = 2.0 * kNu * 20.0 * 100.0 * 100000.0 / 2.9 * 1e-6;
    for (double ratio : r.interactionRatio)
        EXPECT_NEAR(ratio, 300.0 / vRdMax + 5.0 / tRdMax, 1e-9);
    EXPECT_NEAR(r.torsionCrackingMoment, kFctd * 2.0 * 100.0 * 100000.0 * 1e-6, 1e-9);
    EXPECT_NEAR(r.torsionStirrups[0], 10.0 * 0.5 * 5e6 / (kFywd * 1e5 * 2.5), 1e-9);

    // a tiny torque beside a small shear force needs no torsion reinforcement
    r = Beam(&t.set, 20.0, 0.5);
    EXPECT_EQ(Design_Shear_Section(1, &r), kShearTorsionNotNeeded);
    EXPECT_EQ(r.torsionStirrups[0], 0.0);

    // a wall as thick as half the web leaves no core: torsion cannot be designed
    r = Beam(&t.set, 100.0, 5.0);
    r.effectiveWallThickness = 30.0;
    EXPECT_EQ(Design_Shear_Section(1, &r) & (kShearTorsionImpossible | kShearFailed),
              kShearTorsionImpossible | kShearFailed);
}

// German annex, V = 100 kN, b_w = 300 mm, T = 5 kNm: T_lim = V b_w/4.5 =
// 6.67 kNm and V + 4.5 T/b_w = 100 + 4.5*5e6/300/1000 = 175 kN (NCI
// 6.3.2(5)); V_Rd,c stays below 175 kN, so torsion is designed.
TEST(ShearTorsion, GermanTorsionCheck) {
    ShearTestSet t(ShearFamily::GermanAnnex);
    ShearDesignRecord r = Beam(&t.set, 100.0, 5.0);
    const int status = Design_Shear_Section(1, &r);
    EXPECT_EQ(status & kShearFailed, 0);
    EXPECT_NEAR(r.torsionCrackingMoment, 100000.0 * 300.0 / 4.5 * 1e-6, 1e-9);
    EXPECT_NEAR(r.torsionShearCheck, 175.0, 1e-9);
    EXPECT_LT(r.concreteResistance, 175.0);
    EXPECT_GT(r.torsionStirrups[0], 0.0);
}

// Interface shear, EN 1992-1-1 6.2.5 by hand: b_i = 300 mm, beta = 1, z =
// 495 mm, v = 300000/495 = 606.06 N/mm (v_Edi = 2.020 N/mm2). Without a
// normal force v_Rdi,c = c f_ctd b_i, the limit 0.5 nu f_cd b_i = 1584 N/mm,
// and the joint steel 10 (v - c f_ctd b_i)/(mu f_yd) cm2/m (Eq. 6.25 with
// alpha = 90 degrees): per class (c, mu) = (0.5, 0.9), (0.4, 0.7), (0.2,
// 0.6), (0.05, 0.5).
TEST(ShearInterface, FourRoughnessClasses) {
    struct Case {
        int roughness;
        double c, mu;
    };
    const Case cases[] = {{0, 0.5, 0.9}, {1, 0.4, 0.7}, {2, 0.2, 0.6}, {3, 0.05, 0.5}};
    const double v = 300000.0 / 495.0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.roughness);
        ShearTestSet t;
        ShearDesignRecord r = Beam(&t.set, 300.0);
        r.interfaceCheck = 1;
        r.interfaceRoughness = k.roughness;
        EXPECT_EQ(Design_Shear_Section(1, &r), 0);
        EXPECT_NEAR(r.interfaceShearStress, v, 1e-9);
        EXPECT_NEAR(r.interfaceResistance, k.c * kFctd * 300.0, 1e-9);
        EXPECT_NEAR(r.interfaceMaxResistance, 0.5 * kNu * 20.0 * 300.0, 1e-9);
        EXPECT_NEAR(r.interfaceReinforcement, 10.0 * (v - k.c * kFctd * 300.0) / (k.mu * kFywd), 1e-9);
        EXPECT_NEAR(r.interfaceAngle, 45.0, 1e-9); // cot theta limited to 1
        EXPECT_EQ(r.interfaceZone, 1);
        EXPECT_NEAR(r.interfaceLeverArm, 49.5, 1e-12);
    }
}

// The force share is held to 0..1. A tensile normal force across the joint
// of an EN set stays negative in mu sigma_n (EN 1992-1-1 6.2.5(1)), whatever
// the application: 10 kN/m over 300 mm: sigma_n = -0.0333 N/mm2, mu sigma_n
// b_i = 0.6*(-10) = -6 N/mm (class 2); with a normal force the cohesion is
// that of class 3 and EN 1992-1-1 6.2.5(1) takes no c f_ctd term, so v_c =
// -6 N/mm. A DIN 1045-1 set (here of the edition whose adhesion is
// f_ck^(1/3) 0.042 eta_1 b_i c) keeps the tension as well, whatever the
// application (no status 0x80000), and like EN takes no adhesion under it
// (v_c = mu sigma_n b_i); only the applications 50 and 125 keep their
// adhesion, as they always did: class 2 (cohesion of class 3, c = 0.05)
// 30^(1/3)*0.042*300*0.05 = 1.95756 N/mm, class 0 (c = 0.5, mu = 0.9)
// 19.5756 N/mm beside 0.9*(-10) = -9 N/mm.
TEST(ShearInterface, ForceShareAndJointTension) {
    ShearTestSet t;
    ShearDesignRecord r = Beam(&t.set, 300.0);
    r.interfaceCheck = 1;
    r.interfaceForceShare = 1.5;
    Design_Shear_Section(1, &r);
    EXPECT_EQ(r.interfaceForceShare, 1.0);
    r = Beam(&t.set, 300.0);
    r.interfaceCheck = 1;
    r.interfaceForceShare = -0.2;
    EXPECT_EQ(Design_Shear_Section(1, &r), 0);
    EXPECT_EQ(r.interfaceForceShare, 0.0);
    EXPECT_EQ(r.interfaceShearStress, 0.0);
    EXPECT_EQ(r.interfaceZone, 1);

    for (const char *application : {"127", "125"}) {
        SCOPED_TRACE(application);
        setenv("KVO_APPLICATION_NUMBER", application, 1);
        r = Beam(&t.set, 300.0);
        r.interfaceCheck = 1;
        r.interfaceNormalForce = 10.0;
        EXPECT_EQ(Design_Shear_Section(1, &r), 0);
        EXPECT_NEAR(r.interfaceResistance, 0.6 * 300.0 * (-10.0 / 300.0), 1e-12);
    }

    ShearTestSet din(ShearFamily::Din1045_1);
    auto dinJoint = [&](double normalForce) {
        ShearDesignRecord j = Beam(&din.set, 300.0);
        j.interfaceCheck = 1;
        j.interfaceNormalForce = normalForce;
        return j;
    };
    struct DinCase {
        const char *application;
        int roughness;
        double friction, adhesion; // N/mm
    } dinCases[] = {
        {"127", 2, -6.0, 0.0},
        {"125", 2, -6.0, std::cbrt(30.0) * 0.042 * 300.0 * 0.05},
        {"127", 0, -9.0, 0.0},
        {"125", 0, -9.0, std::cbrt(30.0) * 0.042 * 300.0 * 0.5},
    };
    for (const DinCase &c : dinCases) {
        SCOPED_TRACE(testing::Message() << c.application << " class " << c.roughness);
        setenv("KVO_APPLICATION_NUMBER", c.application, 1);
        ShearDesignRecord j = dinJoint(10.0);
        j.interfaceRoughness = c.roughness;
        EXPECT_EQ(Design_Shear_Section(1, &j) & kShearJointTensionIgnored, 0);
        EXPECT_NEAR(j.interfaceResistance, c.friction + c.adhesion, 1e-9);
    }
    unsetenv("KVO_APPLICATION_NUMBER");
}

// A rough joint (class 1, mu 0.7) under V = 250 kN with 20 kN/m of tension
// across it, b_i = 300 mm, z = 495 mm: v = 250000/495 = 505.05 N/mm; sigma_n
// b_i = -20 N/mm enters as mu sigma_n b_i = -14 N/mm and c f_ctd is 0
// (EN 1992-1-1 6.2.5(1)), so v_c = -14 N/mm.
//   EC-Standard, Eq. (6.25): a_si = 10 (v - v_c)/(mu f_yd) = 10*519.05/
//   (0.7*434.78) = 17.0545 cm2/m (with the tension set to 0: 16.594).
//   German annex, Eq. (6.25DE): 10 (v - v_c)/(1.2 mu f_yd) = 10*519.05/
//   (0.84*434.78) = 14.2121 cm2/m (with the tension set to 0: 13.829).
TEST(ShearInterface, TensionAcrossARoughJoint) {
    struct Case {
        ShearFamily family;
        double factor; // mu, 1.2 mu under the German annex
        double area;   // cm2/m
    } cases[] = {{ShearFamily::EcStandard, 0.7, 17.0545}, {ShearFamily::GermanAnnex, 1.2 * 0.7, 14.2121}};
    const double v = 250000.0 / 495.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        ShearTestSet t(c.family);
        ShearDesignRecord r = Beam(&t.set, 250.0);
        r.interfaceCheck = 1;
        r.interfaceRoughness = 1;
        r.interfaceNormalForce = 20.0;
        EXPECT_EQ(Design_Shear_Section(1, &r) & (kShearJointTensionIgnored | kShearFailed), 0);
        EXPECT_NEAR(r.interfaceShearStress, v, 1e-9);
        EXPECT_NEAR(r.interfaceResistance, -14.0, 1e-9);
        EXPECT_NEAR(r.interfaceReinforcement, 10.0 * (v + 14.0) / (c.factor * kFywd), 1e-9);
        EXPECT_NEAR(r.interfaceReinforcement, c.area, 0.0001);
    }
}

// The flange-web connection, EN 1992-1-1 6.2.4 by hand: a T section (b_f
// 80, h_f 15, b_w 30, h 60, d 55 cm) under positive bending with x = 11 cm,
// delta x = 1 m and delta M = 200 kNm: the compression flange's overhang of
// 25 cm takes dF = (2e8/495)*250/(2*250 + 300) = 126263 N; v_Ed =
// dF/(h_f dx) = 0.8418 N/mm2 > k f_ctd = 0.4*1.1503 = 0.460; cot theta_f =
// 1.2: v_Ed <= nu f_cd sin cos = 0.528*20/2.0333 = 5.19; A_sf/s_f = v_Ed
// h_f/(f_yd cot theta_f) = 0.8418*150/(434.78*1.2) = 0.2420 mm2/mm = 2.420
// cm2/m. Under negative bending the top flange is the tension flange with
// the share 0.3 and cot theta_f = 1.0.
TEST(ShearFlangeConnection, TSectionByHand) {
    ShearTestSet t;
    auto tee = [&](double moment) {
        ShearDesignRecord r = Beam(&t.set, 300.0);
        r.shape = kSectionShapeT;
        r.topWidth = 80;
        r.topFlangeThickness = 15;
        double iz, iyz;
        Get_Section_Properties(1, 60, 30, 15, 80, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz,
                               &iyz);
        r.compressionZoneRatio = 0.2;
        r.bendingMoment = moment;
        r.flangeSegmentLength = 1.0;
        r.momentDifference = 200.0;
        r.topFlangeShare = -1.0;
        return r;
    };
    ShearDesignRecord r = tee(400.0);
    EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
    const double dF = 2e8 / 495.0 * 250.0 / 800.0;
    EXPECT_NEAR(r.topFlangeDesignValue, dF / 150000.0, 1e-12);
    EXPECT_NEAR(r.requiredStirrups[1], 10.0 * dF / (kFywd * 1000.0 * 1.2), 1e-9);
    EXPECT_EQ(r.topFlangeCot, 1.2);
    EXPECT_NEAR(r.topFlangeResistance, kNu * 20.0 / (1.0 / 1.2 + 1.2), 1e-9);

    r = tee(-400.0);
    EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
    EXPECT_EQ(r.topFlangeShare, 0.3);
    const double dT = 2e8 / 495.0 * 0.3;
    EXPECT_NEAR(r.requiredStirrups[1], 10.0 * dT / (kFywd * 1000.0 * 1.0), 1e-9);
    EXPECT_EQ(r.topFlangeCot, 1.0);
}

// German annex, V = 300 kN, T = 5 kNm on 30 x 60 cm: the wall t = 2*50 =
// 100 mm (b_k 200, h_k 500, A_k 1e5 mm2) carries V_T = 5e6*0.5*500/1e5 =
// 12500 N and V_s = 100*300000/300 = 100000 N. Eq. (6.7aDE) over the wall:
// V_Rd,cc = 0.24*30^(1/3)*495*100 = 36914 N, so cot theta = 1.2/(1 -
// 36914/112500) = 1.786 (the web alone would give 1.902).
TEST(ShearTorsion, GermanStrutAngleFromTheWall) {
    ShearTestSet t(ShearFamily::GermanAnnex);
    ShearDesignRecord r = Beam(&t.set, 300.0, 5.0);
    Design_Shear_Section(1, &r);
    const double vRdcc = 0.24 * std::cbrt(30.0) * 495.0 * 100.0;
    const double cot = 1.2 / (1.0 - vRdcc / 112500.0);
    EXPECT_NEAR(r.strutAngleResult, std::atan(1.0 / cot) * 57.29577951308232, 1e-9);
    EXPECT_EQ(r.strutAngle, 0.0); // the caller's input stays
    EXPECT_NEAR(r.wallShearForce, 112.5, 1e-9);
    // DIN EN 1992-1-1/NA, Eq. (6.29): (T/T_Rd,max)^2 + (V/V_Rd,max)^2 for a solid section
    const double rT = 5.0 / r.torsionMaxResistance, rV = 300.0 / r.maxResistance;
    EXPECT_NEAR(r.interactionRatio[0], rT * rT + rV * rV, 1e-12);
}

// A solid circle of r = 30 cm under torsion alone (EC-Standard): t_ef =
// A/u = r/2 = 150 mm, the core radius 300 - 75 = 225 mm, A_k = pi 225^2 =
// 159043 mm2; A_sw/s = T/(2 A_k f_ywd cot theta) with cot 2.5.
TEST(ShearTorsion, SolidCircle) {
    ShearTestSet t;
    ShearDesignRecord r = Beam(&t.set, 0.0, 10.0);
    r.shape = kSectionShapeRing;
    r.webWidth = r.height = 60;
    r.effectiveDepth = 55;
    r.topFlangeThickness = 30;
    r.bottomFlangeThickness = 0;
    double iz, iyz;
    Get_Section_Properties(3, 30, 0, 0, 0, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz, &iyz);
    EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
    const double Ak = 3.14159265358979323846 * 225.0 * 225.0;
    EXPECT_DOUBLE_EQ(r.effectiveWallThickness, 15.0);
    EXPECT_DOUBLE_EQ(r.torsionCoreWidth, 45.0);
    EXPECT_NEAR(r.torsionStirrups[0], 10.0 * 10e6 / (2.0 * Ak * kFywd * 2.5), 1e-9);
    EXPECT_NEAR(r.torsionMaxResistance, 2.0 * kNu * 20.0 * 150.0 * Ak / 2.9 * 1e-6, 1e-9);
}

namespace {

// b x h rectangle with the axis distance c at both faces, d = h - c, forces
// in kN and kNm.
ShearDesignRecord Rectangle(MaterialSet *set, double b, double h, double c, double V, double T) {
    ShearDesignRecord r = Beam(set, V, T);
    r.webWidth = b;
    r.height = h;
    r.effectiveDepth = h - c;
    r.topAxisDistance = r.bottomAxisDistance = c;
    double iz, iyz;
    Get_Section_Properties(0, h, b, 0, 0, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz, &iyz);
    return r;
}

} // namespace

// The wall of EN 1992-1-1 6.3.2(1): t_ef = A/u, not less than twice the
// distance of the longitudinal bars from the face. 25 x 50 cm, axis distance
// 5 cm, V_Ed = 80 kN, T_Ed = 12 kNm, C30/37:
//   EC-Standard: A/u = 1250/150 = 8.33 cm < 2*5 = 10 cm, so t_ef = 100 mm;
//   b_k = 150, h_k = 400 mm, A_k = 60000 mm2, u_k = 1100 mm; cot theta 2.5:
//   T_Rd,max = 2*0.528*20*100*60000/2.9 = 43.70 kNm (Eq. 6.30); A_sw/s =
//   10*12e6/(2*60000*434.78*2.5) = 0.920 cm2/m, A_sl = 0.920*2.5^2*1.1 =
//   6.325 cm2 (Eq. 6.28). With A/u alone (t 83.3 mm, A_k 69444 mm2): 0.795
//   cm2/m, 5.796 cm2 and 42.15 kNm.
//   German annex: t_ef = twice the axis distance = 100 mm as before, the
//   same core; the links follow from the angle the design chose.
TEST(ShearTorsion, WallNotThinnerThanTwiceTheAxisDistance) {
    ShearTestSet t;
    ShearDesignRecord r = Rectangle(&t.set, 25, 50, 5, 80.0, 12.0);
    EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
    EXPECT_DOUBLE_EQ(r.effectiveWallThickness, 10.0);
    EXPECT_NEAR(r.torsionMaxResistance, 2.0 * kNu * 20.0 * 100.0 * 60000.0 / 2.9 * 1e-6, 1e-9);
    EXPECT_NEAR(r.torsionMaxResistance, 43.70, 0.005);
    EXPECT_NEAR(r.torsionStirrups[0], 10.0 * 12e6 / (2.0 * 60000.0 * kFywd * 2.5), 1e-9);
    EXPECT_NEAR(r.torsionStirrups[0], 0.920, 0.0005);
    EXPECT_NEAR(r.torsionLongitudinal[0], 6.325, 0.0005);

    // the bound does not hold for a wall given by the caller
    r = Rectangle(&t.set, 25, 50, 5, 80.0, 12.0);
    r.effectiveWallThickness = 6.0;
    Design_Shear_Section(1, &r);
    EXPECT_DOUBLE_EQ(r.effectiveWallThickness, 6.0);

    ShearTestSet german(ShearFamily::GermanAnnex);
    r = Rectangle(&german.set, 25, 50, 5, 80.0, 12.0);
    EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
    EXPECT_DOUBLE_EQ(r.effectiveWallThickness, 10.0);
    const double cot = 1.0 / std::tan(r.strutAngleResult / 57.29577951308232);
    EXPECT_NEAR(r.torsionStirrups[0], 10.0 * 12e6 / (2.0 * 60000.0 * kFywd * cot), 1e-9);
}

// f_ctd = alpha_ct f_ctk,0.05/gamma_c (EN 1992-1-1, Eq. (3.16)) with the
// annex's alpha_ct, f_ctk,0.05 = 0.7*2.9 = 2.03 N/mm2: EC-Standard 1.0 ->
// 1.3533, German annex 0.85 -> 1.1503; a bridge set takes the annex's EN
// 1992-2 value (here set to 0.9 -> 1.218); a lightweight concrete takes the
// annex's alpha_lct (11.3.5(2), 0.85 in both shipped files) under either annex.
// The joint's resistance without reinforcement follows: c f_ctd eta_1 b_i with
// c = 0.2 (smooth), b_i = 300 mm.
TEST(ShearTrussModel, DesignTensileStrengthOfTheAnnex) {
    struct Case {
        ShearFamily family;
        bool bridge, lightweight;
        double alphaCt;
    } cases[] = {{ShearFamily::EcStandard, false, false, 1.0},
                 {ShearFamily::GermanAnnex, false, false, 0.85},
                 {ShearFamily::EcStandard, true, false, 0.9},
                 {ShearFamily::EcStandard, false, true, 0.85},
                 {ShearFamily::GermanAnnex, false, true, 0.85}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alphaCt);
        ShearTestSet t(c.family);
        if (c.bridge) t.set.en1992Part2 = 1, t.set.annex->alphaCtBridge = 0.9;
        if (c.lightweight) {
            t.set.concretes[0].lightweight = 1;
            t.set.annex->alphaCt = 1.0; // so that only alpha_lct can give 0.85
            t.set.annex->alphaLct = 0.85;
        }
        ShearDesignRecord r = Beam(&t.set, 300.0);
        r.interfaceCheck = 1;
        r.interfaceRoughness = 2;
        Design_Shear_Section(1, &r);
        EXPECT_NEAR(r.designTensileStrength, c.alphaCt * 0.7 * 2.9 / 1.5, 1e-12);
        EXPECT_NEAR(r.interfaceResistance,
                    0.2 * c.alphaCt * 0.7 * 2.9 / 1.5 * t.set.concretes[0].eta1 * 300.0, 1e-9);
    }
}

// The flange's strut angle when the web's is taken for it, EN 1992-1-1
// 6.2.4(4). A T beam b_f 120, h_f 18, b_w 30, h 70, d 64 cm (z = 0.9 d =
// 576 mm), C25/30 (f_cd 16.67, f_ctd = 0.7*2.6/1.5 = 1.213), dM = 300 kNm
// over dx = 1.5 m, A_f = 180*1500 = 270000 mm2:
//   +M, web theta 21.80 deg (cot 2.5): the compression flange's overhang of
//   45 cm takes dF = 300e6/576*450/(2*450 + 300) = 195313 N > k f_ctd A_f =
//   0.4*1.213*270000 = 131 kN; cot theta_f within 1.0 .. 2.0 gives 2.0:
//   A_sf/s_f = 10 dF/(f_yd dx cot) = 10*195313/(434.78*1500*2.0) = 1.497
//   cm2/m (with the web's 2.5: 1.198).
//   -M, web theta 30 deg (cot 1.732): the tension flange with the share 0.3,
//   dF = 300e6/576*0.3 = 156250 N; cot theta_f within 1.0 .. 1.25 gives 1.25:
//   10*156250/(434.78*1500*1.25) = 1.917 cm2/m (with the web's 1.732: 1.383).
// German annex (k f_ctd A_f = 0.4*0.85*1.213*270000 = 111 kN): the
// compression flange keeps the web's cot 2.5 (1.198 cm2/m), the tension
// flange takes cot 1.0: 10*156250/(434.78*1500) = 2.396 cm2/m.
TEST(ShearFlangeConnection, StrutAngleOfTheFlange) {
    struct Case {
        ShearFamily family;
        double moment, webAngle;
        double cot, area;
    } cases[] = {
        {ShearFamily::EcStandard, 500.0, 21.801409486351812, 2.0, 1.497},
        {ShearFamily::EcStandard, -500.0, 30.0, 1.25, 1.917},
        {ShearFamily::GermanAnnex, 500.0, 21.801409486351812, 2.5, 1.198},
        {ShearFamily::GermanAnnex, -500.0, 30.0, 1.0, 2.396},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.family)) + " M " + std::to_string(c.moment));
        ShearTestSet t(c.family, 25.0, 2.6);
        ShearDesignRecord r = Rectangle(&t.set, 30, 70, 6, 300.0, 0.0);
        r.shape = kSectionShapeT;
        r.topWidth = 120;
        r.topFlangeThickness = 18;
        double iz, iyz;
        Get_Section_Properties(1, 70, 30, 18, 120, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz,
                               &iyz);
        r.compressionZoneRatio = 0.2;
        r.bendingMoment = c.moment;
        r.strutAngle = c.webAngle;
        r.flangeSegmentLength = 1.5;
        r.momentDifference = 300.0;
        r.topFlangeShare = -1.0;
        EXPECT_EQ(Design_Shear_Section(1, &r) & kShearFailed, 0);
        EXPECT_NEAR(r.leverArm, 57.6, 1e-9);
        EXPECT_NEAR(r.topFlangeCot, c.cot, 1e-9);
        const double dF = c.moment > 0 ? 300e6 / 576.0 * 450.0 / 1200.0 : 300e6 / 576.0 * 0.3;
        EXPECT_NEAR(r.requiredStirrups[1], 10.0 * dF / (kFywd * 1500.0 * c.cot), 1e-9);
        EXPECT_NEAR(r.requiredStirrups[1], c.area, 0.0005);
    }
}
