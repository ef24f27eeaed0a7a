// EC2 annex record: defaults against EN 1992-1-1 / EN 1992-2 recommended
// values, copy, compare tolerance and the repair of method choices.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/version.h"
#include "nad/nad_ec2.h"

namespace {

AnnexRecordEC2 Ec_Defaults() {
    AnnexRecordEC2 r;
    Set_EC2_Annex_Defaults(&r);
    return r;
}

TEST(EC2AnnexDefaults, RecommendedValuesOfTheStandard) {
    const AnnexRecordEC2 r = Ec_Defaults();
    struct Case {
        const char *what;
        double value;
        double expected;
    } cases[] = {
        // EN 1992-1-1, 2.4.2.4(1), Table 2.1N
        {"gamma_c persistent", r.gammaC[0], 1.5},
        {"gamma_s persistent", r.gammaS[0], 1.15},
        {"gamma_c accidental", r.gammaC[3], 1.2},
        {"gamma_s accidental", r.gammaS[3], 1.0},
        {"alpha_cc 3.1.6(1)P", r.alphaCc, 1.0},
        {"alpha_ct 3.1.6(2)P", r.alphaCt, 1.0},
        // 6.2.2(1): C_Rd,c = 0.18/gamma_c, v_min = 0.035 k^3/2 fck^1/2 kept per gamma_c: 0.035 * 1.5
        {"C_Rd,c", r.cRdC, 0.18},
        {"v_min", r.vMin, 0.035 * 1.5},
        {"k1", r.k1Shear, 0.15},
        // 6.2.2(6) nu = 0.6 (1 - fck/250); 6.2.3(2) 1 <= cot theta <= 2.5
        {"nu", r.nuShear, 0.6},
        {"cot theta min", r.cotThetaMin, 1.0},
        {"cot theta max", r.cotThetaMax, 2.5},
        // 4.4.1.2(5) Table 4.4N, structural class S4: XC1 15 mm, XD3 45 mm; 4.4.1.3(1)P 10 mm
        {"c_min,dur XC1", r.cMinDur[2], 1.5},
        {"c_min,dur XD3", r.cMinDur[8], 4.5},
        {"delta c_dev", r.deltaCDev, 1.0},
        // 6.8.7(1) k1 = 0.85; 5.8.3.1(1) lambda_lim = 20 A B C with A 0.7, B 1.1, C 0.7
        {"k1 fatigue", r.k1Fatigue, 0.85},
        {"lambda_lim", r.lambdaLim, 20 * 0.7 * 1.1 * 0.7},
        // EN 1992-2, 3.1.6(101)P alpha_cc = 0.85
        {"alpha_cc bridge", r.alphaCcBridge, 0.85},
        // 7.2(5): the steel stress limit k5 f_yk under imposed deformation, k5 = 0.75
        {"k5", r.stressLimitK[4], 0.75},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-12) << c.what;
    EXPECT_EQ(r.naDeSwitch, 0);
    EXPECT_EQ(r.subVersion, 20);
    EXPECT_STREQ(r.exposureClassNames[11], "XS3");
    EXPECT_STREQ(r.roughnessNames[3], "sehr glatt");
    AnnexRecordEC2 checked = r;
    EXPECT_EQ(Check_EC2_Annex_Methods(&checked, 0), 0);
}

TEST(EC2AnnexDefaults, NormCodesOfTheDinFamily) {
    AnnexRecordEC2 ec = Ec_Defaults(), bridge;
    std::memset(&bridge, 0x55, sizeof bridge);
    Set_EC2_Annex_Defaults_By_Norm(21, &bridge);
    EXPECT_EQ(Compare_EC2_Annex(&ec, &bridge), 0);
    EXPECT_EQ(std::memcmp(&ec, &bridge, sizeof ec), 0);
}

TEST(EC2AnnexDefaults, DinJointValuesFollowTheEditionOfDin1045_1) {
    // DIN 1045-1:2001-07, 10.3.6 (c = 2.4 / 2.0 / 1.4, mu = 1.0 / 0.7 / 0.6 / 0.5, nu = 0.75)
    // against DIN 1045-1:2008-08 (c = 0.5 / 0.4 / 0.2, nu = 0.70 / 0.50 / 0.20).
    struct Case {
        int edition;
        double c[4], mu[4], nu[4];
    } cases[] = {{1, {2.4, 2.0, 1.4, 0}, {1.0, 0.7, 0.6, 0.5}, {0.75, 0.75, 0.75, 0.75}},
                 {0, {0.5, 0.4, 0.2, 0}, {0.9, 0.7, 0.6, 0.5}, {0.7, 0.5, 0.2, 0}}};
    for (const auto &c : cases) {
        Set_Norm_Edition_Switch(c.edition);
        AnnexRecordEC2 r = Ec_Defaults();
        r.stressLimitK[4] = 0.77; // kept by the DIN values
        Set_EC2_Annex_Defaults_By_Norm(1, &r);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.jointC[i], c.c[i]) << c.edition << " " << i;
            EXPECT_EQ(r.jointMu[i], c.mu[i]) << c.edition << " " << i;
            EXPECT_EQ(r.jointNu[i], c.nu[i]) << c.edition << " " << i;
        }
        EXPECT_EQ(r.stressLimitK[4], 0.77);
        EXPECT_EQ(r.alphaCc, 0.85);
        EXPECT_EQ(r.k4Crack, 5.0 / 18.0);
        EXPECT_EQ(r.k2Method, 1);
    }
    Reset_Version_Globals();
}

TEST(EC2AnnexCopy, KeepsTheSubVersionOfTheTarget) {
    AnnexRecordEC2 s = Ec_Defaults(), d = Ec_Defaults();
    s.subVersion = 7;
    s.alphaCc = 0.85;
    s.naDeSwitch = 1;
    d.subVersion = 13;
    Copy_EC2_Annex(&d, &s);
    EXPECT_EQ(d.subVersion, 13);
    EXPECT_EQ(d.alphaCc, 0.85);
    EXPECT_EQ(d.naDeSwitch, 1);
    Copy_EC2_Annex(&d, nullptr); // no effect, no crash
    Copy_EC2_Annex(nullptr, &s);
}

TEST(EC2AnnexCompare, ToleranceAndFieldsLeftOut) {
    const AnnexRecordEC2 a = Ec_Defaults();
    struct Case {
        const char *what;
        void (*change)(AnnexRecordEC2 &);
        int expected;
    } cases[] = {
        {"0.0001 in a double", [](AnnexRecordEC2 &r) { r.deltaCDurSt = 0.0001; }, 0},
        {"0.00011 in a double", [](AnnexRecordEC2 &r) { r.deltaCDurSt = 0.00011; }, 1},
        {"first double", [](AnnexRecordEC2 &r) { r.cMinDur[0] = 1; }, 1},
        {"last double", [](AnnexRecordEC2 &r) { r.rInfBonded = 1; }, 1},
        {"reservedFactor2", [](AnnexRecordEC2 &r) { r.reservedFactor2 = 5; }, 0},
        {"reservedFactor3", [](AnnexRecordEC2 &r) { r.reservedFactor3 = 5; }, 0},
        {"a name", [](AnnexRecordEC2 &r) { std::strcpy(r.roughnessNames[0], "x"); }, 0},
        {"reservedSwitch", [](AnnexRecordEC2 &r) { r.reservedSwitch = 1; }, 1},
        {"a method", [](AnnexRecordEC2 &r) { r.nu1BridgeMethod = 1; }, 1},
        {"lambdaCMethod", [](AnnexRecordEC2 &r) { r.lambdaCMethod = 2; }, 1},
        {"NA-DE switch", [](AnnexRecordEC2 &r) { r.naDeSwitch = 1; }, 1},
        {"subVersion 0 equals anything", [](AnnexRecordEC2 &r) { r.subVersion = 0, r.alphaCc = 9; }, 0},
    };
    for (const auto &c : cases) {
        AnnexRecordEC2 b = a;
        c.change(b);
        EXPECT_EQ(Compare_EC2_Annex(&a, &b), c.expected) << c.what;
    }
    EXPECT_EQ(Compare_EC2_Annex(&a, nullptr), 1);
}

TEST(EC2AnnexCheck, CountsAndRepairsChoicesOutOfRange) {
    for (int repair : {0, 1}) {
        AnnexRecordEC2 r = Ec_Defaults();
        r.asMinBeamMethod = 0;
        r.asMinColumnMethod = 3;
        r.gammaMFi = 1.3;
        EXPECT_EQ(Check_EC2_Annex_Methods(&r, repair), 2);
        EXPECT_EQ(r.asMinBeamMethod, repair ? 2 : 0);
        EXPECT_EQ(r.asMinColumnMethod, repair ? 2 : 3);
        EXPECT_EQ(r.gammaMFi, 1.0); // EN 1992-1-2, 2.3(2): gamma_M,fi = 1.0 always
    }
    AnnexRecordEC2 r = Ec_Defaults();
    r.fireSteelClass = 2, r.hscClass = 4, r.reservedSwitch = 3, r.lambdaCMethod = 7, r.naDeSwitch = 1;
    EXPECT_EQ(Check_EC2_Annex_Methods(&r, 1), 3);
    EXPECT_EQ(r.fireSteelClass, 0);
    EXPECT_EQ(r.hscClass, 1);
    EXPECT_EQ(r.reservedSwitch, 1);
    EXPECT_EQ(r.lambdaCMethod, 7); // no range
    EXPECT_EQ(r.kHscSection, 1.0); // forced under NA-DE
    EXPECT_EQ(r.kmHsc, 1.0);
    EXPECT_EQ(Check_EC2_Annex_Methods(nullptr, 1), 0);
}

} // namespace
