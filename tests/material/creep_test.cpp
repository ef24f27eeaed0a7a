// Strength development (EN 1992-1-1, 3.1.2), shrinkage (3.1.4, Annex B.2,
// Table 3.2) and creep (Annex B.1), with both coefficient sets.
#include "host/base/cp850.h"
#include "material/creep.h"
#include "printlist/paragraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class CreepTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Creep_Standard_Code(); }
    void TearDown() override { Reset_Creep_Standard_Code(); }

    static std::string Print_Of(double (*run)(FILE *)) {
        Reset_Oli_Paragraph_Layer();
        FILE *file = std::tmpfile();
        run(file);
        End_Oli_Text(file);
        std::rewind(file);
        std::string s;
        int ch;
        while ((ch = std::fgetc(file)) != EOF)
            s.push_back(static_cast<char>(ch));
        std::fclose(file);
        Reset_Oli_Paragraph_Layer();
        return s;
    }
};

TEST_F(CreepTest, StrengthDevelopmentBetaCc) {
    // EN 1992-1-1, Eq. (3.2): beta_cc(t) = exp(s (1 - sqrt(28/t))), s 0.38 / 0.25 / 0.20 for S / N / R.
    for (int code : {1, 4, 21})
        for (int cement = 0; cement < kCementClassCount; ++cement) {
            Set_Creep_Standard_Code(code);
            EXPECT_DOUBLE_EQ(Get_Strength_Development_Beta_Cc(cement, 28), 1.0);
        }
    Set_Creep_Standard_Code(4);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(0, 7), std::exp(-0.38), 1e-15); // 0.6839
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(2, 7), std::exp(-0.25), 1e-15);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(5, 7), std::exp(-0.20), 1e-15);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(1, 112), std::exp(0.25 * 0.5), 1e-15);
    Set_Creep_Standard_Code(21);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(0, 7), 0.6838614092123558, 1e-15);
    Set_Creep_Standard_Code(1);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(0, 7), std::exp(-0.2), 1e-15);
    EXPECT_NEAR(Get_Strength_Development_Beta_Cc(4, 3), std::exp(0.2 * (1 - std::sqrt(28.0 / 3))), 1e-15);
}

TEST_F(CreepTest, CementGroups) {
    const int groups[] = {0, 1, 1, 2, 2, 2};
    for (int i = 0; i < kCementClassCount; ++i)
        EXPECT_EQ(Get_Cement_Group(i), groups[i]);
    EXPECT_STREQ(Get_Cement_Group_Name(2), "R");
    EXPECT_STREQ(Get_Cement_Class_Text(3), "42.5 R         ");
}

// Drying shrinkage at full drying with h0 = 100 mm (k_h = 1) and without the
// autogenous part (f_ck = 10): -eps_cd,0 of EN 1992-1-1 Table 3.2 for cement N,
// times beta_ds(25550 d) = 25550 / (25550 + 0.04 * 100^1.5) = 0.99844.
TEST_F(CreepTest, DryingShrinkageMatchesTable32) {
    Set_Creep_Standard_Code(4);
    struct Case {
        double fcm, RH, epsCd0;
    };
    const Case cases[] = {{28, 20, 0.62}, {28, 60, 0.49}, {28, 80, 0.30}, {48, 40, 0.46},
                          {48, 80, 0.24}, {68, 60, 0.30}, {98, 80, 0.13}};
    const double betaDs = 25550.0 / (25550.0 + 0.04 * 1000.0);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fcm << " " << c.RH);
        const double eps = Get_Shrinkage_Strain(c.RH, 2, 100, 0, 25550, c.fcm, 10, nullptr);
        EXPECT_NEAR(-eps / betaDs, c.epsCd0, 0.005);
    }
}

TEST_F(CreepTest, ShrinkageNotionalSizeAndAutogenousPart) {
    Set_Creep_Standard_Code(4);
    // k_h of Table 3.3 at h0 = 100, 150, 600 mm: 1.0, 0.925, 0.70 (interpolated between 100 and 200).
    const double epsCd0BetaRH = 0.85 * (220 + 110 * 4) * std::exp(-0.12 * 3.8) * 1e-6 * 1.55 * (1 - 0.125);
    struct Case {
        double h0, kh;
    };
    for (const Case c : {Case{100, 1.0}, Case{150, 0.925}, Case{600, 0.70}, Case{300, 0.75}}) {
        const double dt = 25550 - 7;
        const double betaDs = dt / (dt + 0.04 * std::pow(c.h0, 1.5));
        EXPECT_NEAR(Get_Shrinkage_Strain(50, 2, c.h0, 7, 25550, 38, 10, nullptr),
                    -1000.0 * epsCd0BetaRH * betaDs * c.kh, 1e-12)
            << c.h0;
    }
    // C30/37, RH 50, h0 150 mm, drying from day 7 to the end:
    // eps_ca = 2.5 (30 - 10) 1e-6 (1 - exp(-0.2 sqrt(25550))) = 0.05 per mille,
    // eps_cd = 482.24e-6 * 0.99713 * 0.925 = 0.44479 per mille, eps_cs = -0.49479.
    EXPECT_NEAR(Get_Shrinkage_Strain(50, 2, 150, 7, 25550, 38, 30, nullptr), -0.4947935008038474, 1e-12);
    // Before drying starts only the autogenous part: (1 - exp(-0.2 sqrt(3))) * 0.05 per mille.
    EXPECT_NEAR(Get_Shrinkage_Strain(50, 2, 150, 7, 3, 38, 30, nullptr),
                -1000.0 * 2.5 * 20 * 1e-6 * (1 - std::exp(-0.2 * std::sqrt(3.0))), 1e-15);
    // Below C10 no autogenous part; h0 of 0 no shrinkage at all; ages capped at 25550 days.
    EXPECT_DOUBLE_EQ(Get_Shrinkage_Strain(50, 2, 150, 7, 3, 38, 8, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Get_Shrinkage_Strain(50, 2, 0, 7, 3000, 38, 30, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Get_Shrinkage_Strain(50, 2, 150, 7, 30000, 38, 30, nullptr),
                     Get_Shrinkage_Strain(50, 2, 150, 7, 25550, 38, 30, nullptr));
}

TEST_F(CreepTest, ShrinkageOfTheOlderSet) {
    Set_Creep_Standard_Code(1);
    // Cement N: eps_cas = 700 (38/98)^2.5 1e-6 beta_as; drying without k_h and 0.85:
    // (220 + 440) 1e-6 exp(-0.12 * 3.8) * 1.55 (1 - 0.5^3) * sqrt(dt / (350 (h0/100)^2 + dt)).
    const double betaAs = 1 - std::exp(-0.2 * std::sqrt(365.0));
    const double cas = 700 * std::pow(38.0 / 98.0, 2.5) * 1e-6 * betaAs;
    const double cds =
        660e-6 * std::exp(-0.12 * 3.8) * 1.55 * 0.875 * std::sqrt(358.0 / (350 * 2.25 + 358.0));
    EXPECT_NEAR(Get_Shrinkage_Strain(50, 1, 150, 7, 365, 38, 30, nullptr), -1000.0 * (cas + cds), 1e-12);
    // Nearly saturated air: the humidity factor 0.25.
    const double wet = 660e-6 * std::exp(-0.12 * 3.8) * 0.25 * std::sqrt(358.0 / (350 * 2.25 + 358.0));
    EXPECT_NEAR(Get_Shrinkage_Strain(99.5, 1, 150, 7, 365, 38, 30, nullptr), -1000.0 * (cas + wet), 1e-12);
}

TEST_F(CreepTest, CreepCoefficientOfAnnexB) {
    Set_Creep_Standard_Code(4);
    // RH 50, h0 200 mm, t0 28 d, t = 70 years, fcm 28 (alpha_1,2,3 = 1), cement N:
    // phi_RH = 1 + 0.5 / (0.1 * 200^(1/3)) = 1.85499, beta(fcm) = 16.76 / sqrt(28) = 3.16734,
    // beta(t0) = 1 / (0.1 + 28^0.2) = 0.48845, beta_H = 1.5 (1 + 0.6^18) 200 + 250 = 550.03,
    // beta_c = (25522 / 26072.03)^0.3 = 0.99362: phi = 2.85153.
    EXPECT_NEAR(Compute_Creep_Coefficient(50, 2, 200, 28, 25550, 28, nullptr), 2.851528794419316, 1e-12);
    // fcm 48 takes alpha_1 = (35/48)^0.7, alpha_2 = (35/48)^0.2, alpha_3 = (35/48)^0.5.
    const double a1 = std::pow(35.0 / 48, 0.7), a2 = std::pow(35.0 / 48, 0.2), a3 = std::pow(35.0 / 48, 0.5);
    const double phiRH = (1 + 0.5 / (0.1 * std::cbrt(200.0)) * a1) * a2;
    const double betaH = std::min(1.5 * (1 + std::pow(0.6, 18)) * 200 + 250 * a3, 1500 * a3);
    const double phi48 = phiRH * 16.76 / std::sqrt(48.0) / (0.1 + std::pow(28.0, 0.2)) *
                         std::pow(25522.0 / (betaH + 25522.0), 0.3);
    EXPECT_NEAR(Compute_Creep_Coefficient(50, 2, 200, 28, 25550, 48, nullptr), phi48, 1e-12);
    // Cement R loaded at 7 days: t0,eff = 7 (9 / (2 + 7^1.2) + 1)^1.
    const double t0Eff = 7 * (9 / (2 + std::pow(7.0, 1.2)) + 1);
    const double phiR = (1 + 0.5 / (0.1 * std::cbrt(200.0))) * 16.76 / std::sqrt(28.0) /
                        (0.1 + std::pow(t0Eff, 0.2)) *
                        std::pow(25543.0 / (1.5 * (1 + std::pow(0.6, 18)) * 200 + 250 + 25543.0), 0.3);
    EXPECT_NEAR(Compute_Creep_Coefficient(50, 3, 200, 7, 25550, 28, nullptr), phiR, 1e-12);
    // The older set applies the strength factors at every strength: at fcm 28 alpha_i = (35/28)^(0.7, 0.2,
    // 0.5).
    Set_Creep_Standard_Code(1);
    const double o1 = std::pow(1.25, 0.7), o2 = std::pow(1.25, 0.2), o3 = std::pow(1.25, 0.5);
    const double oldBetaH = std::min(1.5 * (1 + std::pow(0.6, 18)) * 200 + 250 * o3, 1500 * o3);
    const double phiOld = (1 + 0.5 / (0.1 * std::cbrt(200.0)) * o1) * o2 * 16.76 / std::sqrt(28.0) /
                          (0.1 + std::pow(28.0, 0.2)) * std::pow(25522.0 / (oldBetaH + 25522.0), 0.3);
    EXPECT_NEAR(Compute_Creep_Coefficient(50, 2, 200, 28, 25550, 28, nullptr), phiOld, 1e-12);
    // Loading after t, no notional size, no strength: 0.
    Set_Creep_Standard_Code(4);
    EXPECT_DOUBLE_EQ(Compute_Creep_Coefficient(50, 2, 200, 400, 100, 28, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Compute_Creep_Coefficient(50, 2, 0, 28, 25550, 28, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Compute_Creep_Coefficient(50, 2, 200, 28, 25550, 0, nullptr), 0.0);
}

TEST_F(CreepTest, PrintsTheDerivations) {
    Set_Creep_Standard_Code(4);
    const std::string shrinkage =
        Print_Of([](FILE *f) { return Get_Shrinkage_Strain(50, 2, 600, 7, 30000, 38, 30, f); });
    EXPECT_NE(shrinkage.find("╬_Schwindmaß╬r: ¥╬\\cs╬r = -(¥╬\\cas╬r+¥╬\\cds╬r) = "_cp), std::string::npos)
        << shrinkage;
    EXPECT_NE(
        shrinkage.find(
            "    k╬\\h╬r = 0.70 für h╬\\0╬r = 60.0 cm, ║╬\\ds1╬r = 4.0 und ║╬\\ds2╬r = 0.12 für Zementgruppe N,\n"_cp),
        std::string::npos);
    EXPECT_NE(shrinkage.find("út = t-t╬\\s╬r = 25543 d\n"_cp), std::string::npos);

    const std::string young =
        Print_Of([](FILE *f) { return Get_Shrinkage_Strain(50, 2, 600, 7, 10, 38, 30, f); });
    EXPECT_NE(young.find(" zum Zeitpunkt t = 240 h: ¥╬\\cst╬r"_cp), std::string::npos);
    EXPECT_NE(young.find("út = t-t╬\\s╬r = 3.00 d\n"_cp), std::string::npos);

    const std::string creep =
        Print_Of([](FILE *f) { return Compute_Creep_Coefficient(50, 2, 200, 28, 25550, 28, f); });
    EXPECT_NE(creep.find("╬_Kriechzahl╬r: ┌╬\\ý╬r = ┌╬\\0╬r╬/.╬r╗╬\\c╬r = 2.852  mit"_cp), std::string::npos)
        << creep;
    EXPECT_NE(creep.find("  ║ = 0 für Zementgruppe N, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = 1.00"_cp),
              std::string::npos);
    EXPECT_NE(creep.find(" = 550 ¾ 1500╬/.╬r║╬\\3╬r, ║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = 1.00\n"_cp),
              std::string::npos);

    // The older set never prints shrinkage.
    Set_Creep_Standard_Code(1);
    const std::string none =
        Print_Of([](FILE *f) { return Get_Shrinkage_Strain(50, 2, 600, 7, 10, 38, 30, f); });
    EXPECT_EQ(none.find("Schwind"), std::string::npos);
}

} // namespace
