// Malformed annex files loaded as a user annex: cut, of a newer layout, of
// another kind, with an over-long name or without an EC2 section. Each says
// why it did not load, and the record holds what its Part keeps: the EC
// values where the file broke off or said nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_tree.h"
#include "host/cp850.h"
#include "nad/nad_files.h"

namespace {

class MalformedAnnex : public kvo::nadtest::AnnexTree {};

TEST_F(MalformedAnnex, EveryDamagedAnnexFileSaysWhyAndKeepsTheEcValuesItLacks) {
    const std::string german = kvo::test::Read_File(data() + "/NAD/Deutschland.NAD");
    // Row 16 of the EC2 section holds the partial factors (German: 1.3 for accidental situations).
    const std::size_t row16 = german.find(" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000");
    ASSERT_NE(row16, std::string::npos);
    std::string newer = german;
    newer.replace(0, 13, "NAD/Version 7");
    std::string longName = german;
    longName.replace(longName.find("Deutschland"), 11, std::string(60, 'N'));
    std::string noEc2 = german;
    noEc2.replace(noEc2.find("#EC2"), 4, "#EC7");
    struct Case {
        const char *what;
        std::string text;
        int loaded;
        const char *problem; // the start of Get_Annex_Load_Problem
        const char *name;
        double cRdC;    // row 3: the file's 0.15, or the EC value 0.18
        double gammaC3; // row 16: the file's 1.3, or the EC value 1.2 (EN 1992-1-1, Table 2.1N)
    };
    const Case cases[] = {
        {"complete", german, 1, "", "Deutschland", 0.15, 1.3},
        {"cut before the partial factors", german.substr(0, row16), 0, "Abschnitt #EC2 unvollständig: "_cp,
         "Deutschland", 0.15, 1.2},
        {"newer layout number", newer, 1, "", "Deutschland", 0.15, 1.3},
        {"a position file", kvo::test::Read_File(kvo::test::Source_Dir() + "/examples/KONS0001_01.INP"), 0,
         "keine NAD-Datei: ", "EC-Standard", 0.18, 1.2},
        {"a name of 60 characters", longName, 1, "", "NNNNNNNNNNNNNNNNNNNNNNNNNNN", 0.15, 1.3},
        {"no EC2 section", noEc2, 0, "kein Abschnitt #EC2: ", "Deutschland", 0.18, 1.2},
    };
    std::filesystem::create_directories(dram() + "/NADS");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::Write_File(user_annex(4), c.text);
        static AnnexRecord annex;
        Reset_Annex_Record(&annex);
        EXPECT_EQ(Load_Annex(4, nullptr, &annex), c.loaded);
        EXPECT_EQ(std::string(Get_Annex_Load_Problem()).rfind(c.problem, 0), 0u) << Get_Annex_Load_Problem();
        EXPECT_STREQ(annex.name, c.name);
        EXPECT_DOUBLE_EQ(annex.ec2.cRdC, c.cRdC);
        EXPECT_DOUBLE_EQ(annex.ec2.gammaC[3], c.gammaC3);
        Free_Wind_Snow_Tables(&annex.ec1);
    }
}

TEST_F(MalformedAnnex, AnnexWithAFactorThatIsNotPositiveAndFiniteIsRefusedWhole) {
    const std::string german = kvo::test::Read_File(data() + "/NAD/Deutschland.NAD");
    const std::string factors = " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000";
    ASSERT_NE(german.find(factors), std::string::npos);
    struct Case {
        const char *what;
        const char *gammaC; // the persistent gamma_c written into the file
        int loaded;
    };
    const Case cases[] = {
        {.what = "as shipped", .gammaC = " 1.500000", .loaded = 1},
        {.what = "nought", .gammaC = " 0.000000", .loaded = 0},
        {.what = "negative", .gammaC = " -1.500000", .loaded = 0},
        {.what = "not a number", .gammaC = " nan", .loaded = 0},
        {.what = "infinite", .gammaC = " inf", .loaded = 0},
    };
    refreshMode = 1; // the load problem goes to the console
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = german;
        text.replace(text.find(factors), 9, c.gammaC);
        kvo::test::Write_File(data() + "/NAD/Deutschland.NAD", text);
        Reset_National_Annex_State();
        Activate_Annex_By_Name("Deutschland");
        EXPECT_EQ(Get_Active_Annex_Loaded(), c.loaded);
        const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
        if (c.loaded) {
            EXPECT_DOUBLE_EQ(r->gammaC[0], 1.5);
            EXPECT_DOUBLE_EQ(r->cRdC, 0.15); // DIN EN 1992-1-1/NA, NDP 6.2.2(1)
            continue;
        }
        EXPECT_NE(std::string(Get_Annex_Load_Problem()).find("gamma_c"), std::string::npos)
            << Get_Annex_Load_Problem();
        // Nothing of the refused file is used: every value is the standard's.
        EXPECT_DOUBLE_EQ(r->gammaC[0], 1.5);
        EXPECT_DOUBLE_EQ(r->gammaC[3], 1.2); // EN 1992-1-1, Table 2.1N
        EXPECT_DOUBLE_EQ(r->cRdC, 0.18);     // EN 1992-1-1, 6.2.2(1): 0.18 / gamma_c
        EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 0);
    }
    // Any other value of the section that is not a number refuses the annex as well.
    std::string text = german;
    const std::string covers = " 0.000000 1.000000 1.000000 2.000000 2.000000 2.500000";
    ASSERT_NE(text.find(covers), std::string::npos);
    text.replace(text.find(covers), 9, " nan");
    kvo::test::Write_File(data() + "/NAD/Deutschland.NAD", text);
    Reset_National_Annex_State();
    Activate_Annex_By_Name("Deutschland");
    EXPECT_EQ(Get_Active_Annex_Loaded(), 0);
    EXPECT_NE(std::string(Get_Annex_Load_Problem()).find("ohne endliche Zahl"), std::string::npos)
        << Get_Annex_Load_Problem();
}

TEST_F(MalformedAnnex, AFactorOutsideItsPlausibleRangeRefusesTheAnnexWithItsReason) {
    struct Case {
        const char *what;
        void (*change)(AnnexRecordEC2 &r);
        const char *problem; // part of Get_Annex_Load_Problem
    };
    const Case cases[] = {
        // 0.004 passed before and designed a strut resistance 375 times too large.
        {"gamma_c of 0.004", [](AnnexRecordEC2 &r) { r.gammaC[0] = 0.004; }, "gamma_c = 0.004"},
        {"gamma_s below 1", [](AnnexRecordEC2 &r) { r.gammaS[3] = 0.95; }, "gamma_s = 0.95"},
        {"gamma_c typed ten times too large", [](AnnexRecordEC2 &r) { r.gammaCBridge[0] = 15.0; },
         "gamma_c (EN 1992-2) = 15"},
        // The report prints two decimals: 1.505 would be printed as another factor than the one used.
        {"gamma_c with three decimals", [](AnnexRecordEC2 &r) { r.gammaC[0] = 1.505; }, "gamma_c = 1.505"},
        {"alpha_cc above 1", [](AnnexRecordEC2 &r) { r.alphaCc = 1.2; }, "alpha_cc = 1.2"},
        {"alpha_ct of nought", [](AnnexRecordEC2 &r) { r.alphaCtBridge = 0.0; }, "alpha_ct = 0"},
        {"nu_1 above 1", [](AnnexRecordEC2 &r) { r.nu1 = 1.5; }, "nu_1 = 1.5"},
        {"cot theta below 1", [](AnnexRecordEC2 &r) { r.cotThetaMin = 0.5; }, "cot theta = 0.5"},
        {"cot theta limits crossed", [](AnnexRecordEC2 &r) { r.cotThetaMin = 2.5, r.cotThetaMax = 1.5; },
         "cot theta im Abschnitt"},
    };
    std::filesystem::create_directories(dram() + "/NADS");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static AnnexRecord annex;
        Reset_Annex_Record(&annex);
        ASSERT_EQ(Load_Annex(0, "Deutschland", &annex), 1) << Get_Annex_Load_Problem();
        Free_Wind_Snow_Tables(&annex.ec1);
        c.change(annex.ec2);
        ASSERT_EQ(Save_User_Annex(4, &annex), 0);
        Reset_Annex_Record(&annex);
        EXPECT_EQ(Load_Annex(4, nullptr, &annex), 0);
        const std::string problem = Get_Annex_Load_Problem();
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Every refusal names its range with the reason.
        EXPECT_NE(problem.find('('), std::string::npos) << problem;
        Free_Wind_Snow_Tables(&annex.ec1);
    }
}

} // namespace
