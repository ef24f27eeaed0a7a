// Shear and torsion design after DIN 1045 (1988), checked by hand against
// its shear zones (Table 13) and the torsion rules of 17.5.6 and 17.5.7.
#include "section/section_properties.h"
#include "section/shear_design.h"

#include "support/material/shear_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kvo::test;

// A B 25 beam (class index 1) with BSt 420 stirrups (beta_S 420), b 30, h
// 60, d 55 cm, axis distances 4 cm; z = 0.875 d = 48.125 cm. The design
// force V that gives the service shear stress tau0 (N/mm2):
// tau0 = 10 (V/1.75)/(z b).
double Force_For_Tau(double tau0, double z = 0.875 * 55.0, double b = 30.0) {
    return tau0 * z * b / 10.0 * 1.75;
}

ShearDesignRecord Din_Beam(MaterialSet *set, double V, double h = 60.0) {
    ShearDesignRecord r;
    Clear_Shear_Design_Record(&r);
    r.shape = kSectionShapeRectangle;
    r.webWidth = 30;
    r.height = h;
    r.effectiveDepth = h - 5.0;
    r.topAxisDistance = r.bottomAxisDistance = 4;
    double iz, iyz;
    Get_Section_Properties(0, h, 30, 0, 0, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz, &iyz);
    r.tensionSteelArea = 1.0; // the factor on V and T
    r.shearForce = r.reducedShearForce = V;
    r.materialSet = set;
    r.stirrupSteelClass = 1; // BSt 420
    return r;
}

struct DinSet : ShearTestSet {
    DinSet() : ShearTestSet(ShearFamily::Din1045_1) {
        set.newStandards = 0;
        set.concretes[0].classIndex = 1; // B 25
        set.concretes[0].fck = 25.0;
    }
};

} // namespace

// B 25 beam (tau012 0.75, tau02 1.8, tau03 3.0 N/mm2):
//   tau0 0.5: zone 1, a_s = b 175 tau0/beta_S = 30*175*0.5/420 = 6.25
//     cm2/m; reduced coverage 0.4 tau0: 2.5 cm2/m.
//   tau0 1.0: zone 2, full 12.5 cm2/m; the rule tau0^2/tau02 = 1/1.8 =
//     0.556 (above 0.4): 30*175*0.5556/420 = 6.944 cm2/m.
//   tau0 2.5: zone 3 with full coverage (h >= 30 cm): 31.25 cm2/m.
//   tau0 2.5 with h 25 cm: zone 3 needs 30 cm: status 8 + 1.
//   tau0 3.2: beyond tau03: status 9.
// The reduction ratio V_red/V = 0.8 scales the design stress, not tau0.
TEST(ShearDin1045, ZonesOfABeam) {
    struct Case {
        double tau0;
        int rule = 0;
        double h = 60.0;
        double reduction = 1.0;
        int zone;
        int status = 0;
        double stirrups;
    };
    const Case cases[] = {
        {.tau0 = 0.5, .zone = 1, .stirrups = 6.25},
        {.tau0 = 0.5, .rule = 2, .zone = 1, .stirrups = 2.5},
        {.tau0 = 1.0, .zone = 2, .stirrups = 12.5},
        {.tau0 = 1.0, .rule = 1, .zone = 2, .stirrups = 30.0 * 175.0 * (1.0 / 1.8) / 420.0},
        {.tau0 = 1.0, .reduction = 0.8, .zone = 2, .stirrups = 0.8 * 12.5},
        {.tau0 = 2.5, .zone = 3, .stirrups = 31.25},
        {.tau0 = 2.5, .h = 25.0, .zone = 3, .status = 9, .stirrups = 30.0 * 175.0 * 2.5 / 420.0},
        {.tau0 = 3.2, .zone = 3, .status = 9, .stirrups = 30.0 * 175.0 * 3.2 / 420.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tau0);
        DinSet t;
        const double z = 0.875 * (c.h - 5.0);
        ShearDesignRecord r = Din_Beam(&t.set, Force_For_Tau(c.tau0, z), c.h);
        r.minimumReinforcementRule = c.rule;
        r.reducedShearForce = c.reduction * r.shearForce;
        EXPECT_EQ(Design_Shear_Section(0, &r), c.status);
        EXPECT_NEAR(r.concreteResistance, c.tau0, 1e-12);
        EXPECT_EQ(r.shearZone[0], c.zone);
        EXPECT_NEAR(r.requiredStirrups[0], c.stirrups, 1e-9);
        EXPECT_NEAR(r.leverArm, z, 1e-12);
        EXPECT_EQ(r.tensionSteelArea, z); // the lever arm is written there too
    }
}

// Slabs: zone 1 below k_s tau012 (slab) needs no stirrups. k_s = 20/h + 0.33
// within 0.5..1.0: h 20 cm gives 1.33 -> 1.0, h 40 cm 0.83. A B 25 slab of
// h 40 cm (d 35, z 30.625, b 100): tau0 0.4 lies below 0.83*0.5 = 0.415.
// With a joint (interface check), a beam's zone 1 vanishes: tau0 0.5 is
// in zone 2 of the joint limits (tau02 = 0.7*0.75 = 0.525) and reported one
// lower, as zone 1.
TEST(ShearDin1045, SlabsAndJoints) {
    DinSet t;
    ShearDesignRecord r = Din_Beam(&t.set, 0, 40.0);
    r.webWidth = 100;
    r.memberKind = 1;
    r.shearForce = r.reducedShearForce = Force_For_Tau(0.4, 0.875 * 35.0, 100.0);
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_EQ(r.shearZone[0], 1);
    EXPECT_NEAR(r.requiredStirrups[0], 100 * 175.0 * 0.4 / 420.0, 1e-9); // full coverage without the rule
    EXPECT_NEAR(r.maxResistance, 0.83 * 0.5, 1e-12);
    r = Din_Beam(&t.set, 0, 40.0);
    r.webWidth = 100;
    r.memberKind = 1;
    r.shearForce = r.reducedShearForce = Force_For_Tau(0.43, 0.875 * 35.0, 100.0);
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_EQ(r.shearZone[0], 2);

    r = Din_Beam(&t.set, Force_For_Tau(0.5));
    r.interfaceCheck = 1;
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_EQ(r.shearZone[0], 1);
    EXPECT_NEAR(r.maxResistance, 0.7 * 0.75, 1e-12);
}

// Torsion alone, the B 25 rectangle 30 x 60 with axis distances 4 cm and T =
// 20 kNm (design): T_w = 20000/1.75 = 11428.6 (kNm*1000). W_T = 0.246*30^2*60
// = 13284 cm3 (h/b = 2), tau_T = 0.860 N/mm2 > 0.25 tau02 = 0.45; t = 2*4
// = 8 cm, A_k = (60 - 8)(30 - 8) = 1144 cm2, u_k = 2(52 + 22) = 148 cm:
// a_sT = 87.5 T_w/(A_k beta_S) = 2.0815 cm2/m, A_sl = 1.48*2.0815 = 3.081 cm2.
// With shear tau0 = 1.0 besides (h >= 30): tau0/tau03 + tau_T/tau02 =
// 0.333 + 0.478 = 0.811.
TEST(ShearDin1045, TorsionAloneAndWithShear) {
    DinSet t;
    ShearDesignRecord r = Din_Beam(&t.set, 0);
    r.torsionMoment = 20.0;
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    const double Tw = 20000.0 / 1.75, WT = 0.246 * 30 * 30 * 60;
    EXPECT_NEAR(r.wallShearForce, Tw / WT, 1e-9);
    const double asT = 87.5 * Tw / (1144.0 * 420.0);
    EXPECT_NEAR(r.torsionStirrups[0], asT, 1e-9);
    EXPECT_NEAR(r.torsionLongitudinal[0], 1.48 * asT, 1e-9);
    EXPECT_EQ(r.requiredStirrups[0], 0.0);
    EXPECT_EQ(r.shearZone[0], 1);

    r = Din_Beam(&t.set, Force_For_Tau(1.0));
    r.torsionMoment = 20.0;
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_NEAR(r.interactionRatio[0], 1.0 / 3.0 + Tw / WT / 1.8, 1e-9);
    EXPECT_NEAR(r.requiredStirrups[0], 12.5, 1e-9);

    // small torsion (tau_T = 0.3 below 0.45): no torsion reinforcement, status 0x10
    r = Din_Beam(&t.set, 0);
    r.torsionMoment = 0.3 * WT * 1.75 / 1000.0;
    EXPECT_EQ(Design_Shear_Section(0, &r), kShearTorsionNotNeeded);
    EXPECT_EQ(r.torsionStirrups[0], 0.0);

    // tau_T beyond tau02 = 1.8: not admissible, with shear also the interaction bit
    r = Din_Beam(&t.set, Force_For_Tau(1.0));
    r.torsionMoment = 2.0 * WT * 1.75 / 1000.0;
    EXPECT_EQ(Design_Shear_Section(0, &r),
              kShearTorsionImpossible | kShearInteractionExceeded | kShearFailed);
}

// Without a force factor nothing is designed; a compressed member (N < 0
// without a neutral axis in the section) compares its strut stress
// min(2.9 tau0, |sigma_2|) with 2 tau03 and sets the compressed-member bit.
TEST(ShearDin1045, NoFactorAndCompressedMember) {
    DinSet t;
    ShearDesignRecord r = Din_Beam(&t.set, Force_For_Tau(1.0));
    r.tensionSteelArea = 0.0;
    EXPECT_EQ(Design_Shear_Section(0, &r), 0);
    EXPECT_EQ(r.requiredStirrups[0], 0.0);
    EXPECT_EQ(r.shearZone[0], 1);
    EXPECT_EQ(r.maxResistance, 0.0);

    r = Din_Beam(&t.set, Force_For_Tau(1.0, 40.0));
    r.axialForce = -1000.0;
    const int status = Design_Shear_Section(0, &r);
    EXPECT_EQ(status & kShearMinimumGoverns, kShearMinimumGoverns);
    EXPECT_NEAR(r.leverArm, 40.0, 1e-12); // 2/3 h
    EXPECT_EQ(r.maxResistance, 2.0 * 3.0);
    EXPECT_EQ(r.shearZone[0], 0);
    EXPECT_LE(r.chordForceIncrease, 2.9 * 1.0 + 1e-12);
}

// The flange connection of a B 25 T beam (b 30, b_f 80, h_f 15, h 60 cm)
// with x = 0.2*55 = 11 cm inside the flange: the compression flange's shear
// stress tau0 b/h_f * overhang/b_f = 1.0*30/15*25/80 = 0.625 N/mm2 lies in
// zone 1: a_s = 0.625*15*175/420 = 3.906 cm2/m. A tension flange (negative
// moment) takes 0.3 of tau0 b/h_f = 0.6 N/mm2 by default.
TEST(ShearDin1045, FlangeConnectionOfATBeam) {
    DinSet t;
    for (const double moment : {100.0, -100.0}) {
        SCOPED_TRACE(moment);
        ShearDesignRecord r = Din_Beam(&t.set, Force_For_Tau(1.0));
        r.shape = kSectionShapeT;
        r.topWidth = 80;
        r.topFlangeThickness = 15;
        r.topFlangeShare = -1.0;
        double iz, iyz;
        Get_Section_Properties(1, 60, 30, 15, 80, 0, 0, &r.grossArea, &r.secondMoment, &r.centroidDepth, &iz,
                               &iyz);
        r.compressionZoneRatio = 0.2;
        r.bendingMoment = moment;
        EXPECT_EQ(Design_Shear_Section(0, &r), 0);
        const double tauFlange = moment > 0 ? 1.0 * 30.0 / 15.0 * 25.0 / 80.0 : 0.3 * 1.0 * 30.0 / 15.0;
        EXPECT_NEAR(r.topFlangeResistance, tauFlange, 1e-12);
        EXPECT_EQ(r.shearZone[1], 1);
        EXPECT_NEAR(r.requiredStirrups[1], tauFlange * 15.0 * 175.0 / 420.0, 1e-9);
        if (moment < 0) {
            EXPECT_EQ(r.topFlangeShare, 0.3);
        }
    }
}
