// Nominal cover and minimum strength class after EN 1992-1-1 section 4 with
// the EC-Standard values and the German annex. Every expected cover is worked
// out by hand in the case's comment (all in mm; the function returns cm).
#include <gtest/gtest.h>

#include "host/base/cp850.h"
#include "support/nad/ec2_fixture.h"
#include "kaldo_ec2/durability.h"
#include "support/nad/ec2_fixture.h"

namespace {

using kvo::ec2test::Ec2Test;

// Exposure class indices.
constexpr int X0 = 1, XC1 = 2, XC2 = 3, XC3 = 4, XC4 = 5, XD1 = 6, XS3 = 11;
constexpr int XF2 = 2, XA1 = 5, XM1 = 8, XM2 = 9, XM3 = 10;

struct CoverCase {
    const char *what;
    bool germanAnnex;
    int corrosion;
    double barCm, stirrupCm;
    double expectedCm;
};

TEST_F(Ec2Test, NominalCoverFollowsClassDeviationAndBondRules) {
    const CoverCase cases[] = {
        // EC: c_min,dur(XC3) 25 + dc_dev 10 = 35.
        {"XC3 EC, no bars", false, XC3, 0, 0, 3.5},
        // EC: XC4 30 + 10 = 40; bar 25 + 10 = 35 -> 40.
        {"XC4 EC, bar 25", false, XC4, 2.5, 0, 4.0},
        // EC: bar 32 + 10 = 42 > 40.
        {"XC4 EC, bar 32", false, XC4, 3.2, 0, 4.2},
        // EC: X0 c_min,dur 10 + 10 = 20.
        {"X0 EC", false, X0, 0, 0, 2.0},
        // EC: XS3 45 + 10 = 55.
        {"XS3 EC", false, XS3, 0, 0, 5.5},
        // DE (Table 4.4DE): XC1 10, dc = 10 for X0/XC1 whatever dc_dev -> 20.
        {"XC1 DE", true, XC1, 0, 0, 2.0},
        // DE: XC2 20 + dc_dev 15 = 35.
        {"XC2 DE", true, XC2, 0, 0, 3.5},
        // DE: XD1 40 + 15 = 55.
        {"XD1 DE", true, XD1, 0, 0, 5.5},
        // DE, XC1: plain 20; stirrups 10 + 10 = 20; bars 28 + 10 = 38 to the bars
        // inside the stirrups, on the stirrup cover 38 - 10 = 28 -> 28.
        {"XC1 DE stirrups 10, bars 28", true, XC1, 2.8, 1.0, 2.8},
        // EC, XC1: plain 15 + 10 = 25; stirrups 8 + 10 = 18; bars 28 + 10 = 38,
        // on the stirrup cover 38 - 8 = 30 -> 30 (38 - 14 - 8 = 16 left the bars 33 mm).
        {"XC1 EC stirrups 8, bars 28", false, XC1, 2.8, 0.8, 3.0},
        // DE, XC4: 25 + 15 = 40; stirrups 12 + 10 = 22 -> 40.
        {"XC4 DE stirrups 12", true, XC4, 0, 1.2, 4.0},
    };
    for (const CoverCase &c : cases) {
        c.germanAnnex ? Use_German_Annex() : Use_Ec_Standard();
        EXPECT_NEAR(
            Check_Durability_Cover(c.corrosion, 0, 0, c.barCm, c.stirrupCm, 0, 0, 0, nullptr, nullptr, 0, 0),
            c.expectedCm, 1e-9)
            << c.what;
    }
}

// Lightweight concrete: the bond minimum c_min,b is the bar diameter plus
// 5 mm (EN 1992-1-1, 11.4.2(1)), for the stirrups and for the bars.
//   EC, XC1 (15 + 10 = 25), bar 25 only: max(25, 25 + 5 + 10 = 40) = 40 (normal: 35).
//   EC, X0 (10 + 10 = 20), stirrups 12: 12 + 5 + 10 = 27 (normal: 22).
//   DE, XC1 (20), stirrups 10, bars 28: c_nom,b = 10 + 5 + 10 = 25, c_nom,l = 28 + 5 + 10 = 43,
//     on the stirrup cover 43 - 10 = 33 -> 33 (normal: 38 - 10 = 28).
//   DE, XC4 (25 + 15 = 40), bar 32 only: 32 + 5 + 10 = 47 (normal: 42).
TEST_F(Ec2Test, LightweightConcreteBondCoverIsFiveMillimetresLarger) {
    struct Case {
        const char *what;
        bool germanAnnex;
        int corrosion;
        double barCm, stirrupCm, normalCm, lightweightCm;
    } cases[] = {
        {"EC XC1 bar 25", false, XC1, 2.5, 0, 3.5, 4.0},
        {"EC X0 stirrups 12", false, X0, 0, 1.2, 2.2, 2.7},
        {"DE XC1 stirrups 10, bars 28", true, XC1, 2.8, 1.0, 2.8, 3.3},
        {"DE XC4 bar 32", true, XC4, 3.2, 0, 4.2, 4.7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.germanAnnex ? Use_German_Annex() : Use_Ec_Standard();
        for (int lightweight : {0, 1})
            EXPECT_NEAR(Check_Durability_Cover(c.corrosion, 0, 0, c.barCm, c.stirrupCm, 0, 0, 0, nullptr,
                                               nullptr, 0, lightweight),
                        lightweight ? c.lightweightCm : c.normalCm, 1e-9);
    }
    Use_German_Annex();
    const std::string text = Printed(
        [&](std::FILE *f) { Check_Durability_Cover(XC1, 0, 0, 2.8, 1.0, 0, 30.0, 2.5, nullptr, f, 2, 1); });
    EXPECT_NE(
        text.find(
            " c╬\\min,b╬r = î╬\\sb╬r+5 mm = 15 mm, úc = 10 mm, c╬\\nom,b╬r = c╬\\min,b╬r+úc = 25 mm"_cp),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find(" c╬\\min,l╬r = î╬\\s╬r+5 mm = 33 mm, úc = 10 mm, c╬\\nom,l╬r = c╬\\min,l╬r+úc = 43 mm"_cp),
        std::string::npos);
    EXPECT_NE(text.find("c╬\\nom,b╬r = c╬\\nom,l╬r-î╬\\sb╬r = 33 mm"_cp), std::string::npos);
    EXPECT_NE(text.find("Betondeckung zur Bügelbewehrung: c╬\\nom╬r = 33 mm > c╬\\v╬r = 25 mm"_cp),
              std::string::npos);
}

TEST_F(Ec2Test, SmallDurabilityCoverIsRaisedToTenMillimetres) {
    Use_Ec_Standard();
    Get_Active_EC2_Annex()->cMinDur[XC1] = 0.5;
    // c_min = max(5, 10) = 10, + dc_dev 10 = 20 mm.
    EXPECT_NEAR(Check_Durability_Cover(XC1, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 0), 2.0, 1e-9);
}

TEST_F(Ec2Test, MinimumStrengthClassOfBothClassesDecides) {
    Use_Ec_Standard();
    // XC1 asks C16/20, XF2 C35/45: the higher one.
    EXPECT_EQ(Get_Minimum_Strength_Class(XC1, XF2), 5);
    EXPECT_EQ(Check_Durability_Cover(XC1, XF2, 0, 0, 0, 0, 30.0, 0, nullptr, nullptr, 0, 0), -1.0);
    EXPECT_GT(Check_Durability_Cover(XC1, XF2, 0, 0, 0, 0, 35.0, 0, nullptr, nullptr, 0, 0), 0);
    // Only an attack class: no cover, but the strength still counts.
    EXPECT_EQ(Check_Durability_Cover(0, XA1, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Durability_Cover(0, XA1, 0, 0, 0, 0, 20.0, 0, nullptr, nullptr, 0, 0), -1.0);
    // Abrasion (DIN EN 1992-1-1/NA, Table E.1DE): XM1 C30/37, XM2 and XM3 C35/45.
    struct AbrasionCase {
        int attack;
        int minClass;
        double tooWeak, enough; // f_ck
    } abrasion[] = {{XM1, 4, 25.0, 30.0}, {XM2, 5, 30.0, 35.0}, {XM3, 5, 20.0, 35.0}};
    for (const AbrasionCase &c : abrasion) {
        EXPECT_EQ(Get_Minimum_Strength_Class(0, c.attack), c.minClass) << c.attack;
        EXPECT_EQ(Check_Durability_Cover(0, c.attack, 0, 0, 0, 0, c.tooWeak, 0, nullptr, nullptr, 0, 0), -1.0)
            << c.attack;
        EXPECT_EQ(Check_Durability_Cover(0, c.attack, 0, 0, 0, 0, c.enough, 0, nullptr, nullptr, 0, 0), 0)
            << c.attack;
    }
    EXPECT_EQ(Check_Durability_Cover(0, 0, 0, 2.5, 1.0, 0, 12.0, 3.0, nullptr, nullptr, 2, 0), 0);
    // A class index from a damaged file asks for nothing.
    EXPECT_EQ(Check_Durability_Cover(40, -3, 0, 2.5, 0, 0, 12.0, 0, nullptr, nullptr, 0, 0), 0);
}

TEST_F(Ec2Test, ChosenCoverBelowNominalPrintsTheRedVerdictButKeepsTheCover) {
    Use_Ec_Standard();
    double result = 0;
    const std::string text = Printed([&](std::FILE *f) {
        // The bar (10 + 10 = 20 mm) does not govern; the cover line needs bar data.
        result = Check_Durability_Cover(XC3, 0, 0, 1.0, 0, 0, 0, 3.0, nullptr, f, 0, 0);
    });
    EXPECT_NEAR(result, 3.5, 1e-9);
    EXPECT_NE(text.find("Mindestfestigkeitsklasse, Betondeckung"), std::string::npos);
    EXPECT_NE(text.find("infolge Bewehrungskorrosion XC3"), std::string::npos);
    // c_nom 35 > c_v 30: not ok.
    EXPECT_NE(text.find("c╬\\nom╬r = 35 mm > c╬\\v╬r = 30 mm  "_cp), std::string::npos) << text;
    EXPECT_NE(text.find("nicht ok"), std::string::npos);
    EXPECT_NE(text.find("Mindestbetongüte  C20/25"_cp), std::string::npos);
}

TEST_F(Ec2Test, AttackClassAlonePrintsItsThreeLines) {
    Use_Ec_Standard();
    const std::string text =
        Printed([&](std::FILE *f) { Check_Durability_Cover(0, XA1, 0, 0, 0, 0, 0, 0, "vertikal", f, 1, 0); });
    EXPECT_NE(text.find("╬_vertikal╬r: Mindestfestigkeitsklasse\n"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("Betondeckung"), std::string::npos);
    EXPECT_NE(text.find("  infolge Betonangriff XA1  ê  C25/30\n"_cp), std::string::npos);
    EXPECT_NE(text.find("Mindestbetongüte  C25/30\n"_cp), std::string::npos);
}

TEST_F(Ec2Test, DetailedPrintShowsTheBondDerivation) {
    Use_German_Annex();
    const std::string text = Printed(
        [&](std::FILE *f) { Check_Durability_Cover(XC1, 0, 0, 2.8, 1.0, 0, 30.0, 3.0, nullptr, f, 2, 0); });
    EXPECT_NE(text.find("c╬\\nom╬r = c╬\\min╬r+úc = 20 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("c╬\\nom,b╬r = c╬\\min,b╬r+úc = 20 mm"_cp), std::string::npos);
    EXPECT_NE(text.find("c╬\\nom,l╬r = c╬\\min,l╬r+úc = 38 mm"_cp), std::string::npos);
    // The bars inside the stirrups ask 38 - 10 = 28 mm of the stirrups' cover.
    EXPECT_NE(text.find("  ê c╬\\nom,b╬r = c╬\\nom,l╬r-î╬\\sb╬r = 28 mm\n"_cp), std::string::npos);
    EXPECT_NE(text.find("Betondeckung zur Bügelbewehrung: c╬\\nom╬r = 28 mm"_cp), std::string::npos);
    // 30 >= 28: ok; f_ck 30 >= 16 of C16/20: ok.
    EXPECT_NE(text.find("mit f╬\\ck╬r = 16.0 N/mm²"_cp), std::string::npos);
    EXPECT_EQ(text.find("nicht ok"), std::string::npos);
}

} // namespace
