// Malformed annex files loaded as a user annex: cut, of a newer layout, of
// another kind, with an over-long name or without an EC2 section. Each says
// why it did not load, and the record holds what its Part keeps: the EC
// values where the file broke off or said nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "host/base/cp850.h"
#include "support/nad/annex_tree.h"
#include "nad/nad_files.h"
#include "support/nad/annex_tree.h"

namespace {

// Copies of the shipped annex texts are damaged in one place each, put into the fixture's tree and
// read back through the loader, and the tests compare its result, its problem text and the values
// left in the record. User slot 4 takes the edited files, while the activation test overwrites
// Deutschland.NAD itself and looks at the active annex instead of a record. The plausibility test
// touches no file and runs the range check on a record filled with defaults. The problem text is
// shared state that belongs to the latest load, so it is read before the next one. Records are
// static and used again, so each load follows a reset and the wind and snow tables are freed after
// it.
class MalformedAnnex : public kvo::nadtest::AnnexTree {};

// The damaged texts are all made from the German annex, because its 0.15 and 1.3 differ from the
// EC values 0.18 and 1.2. Each expected number therefore shows whether it came from the file or
// stayed at its default.
TEST_F(MalformedAnnex, EveryDamagedAnnexFileSaysWhyAndKeepsTheEcValuesItLacks) {
    const std::string german = kvo::test::Read_File(data() + "/NAD/Deutschland.NAD");
    // Row 16 of the EC2 section holds the partial factors (German: 1.3 for accidental situations).
    const std::size_t row16 = german.find(" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000");
    // If the row were not found, substr(0, npos) would return the complete file and the cut case
    // would cut nothing.
    ASSERT_NE(row16, std::string::npos);
    std::string newer = german;
    // The new header has exactly 13 characters, so everything behind it keeps its position. A
    // changed layout number alone must not stop the annex from loading.
    newer.replace(0, 13, "NAD/Version 7");
    std::string longName = german;
    // 11 is the length of "Deutschland". The 60 letters are more than the record keeps: the
    // expected name is a shorter run of N, and the values behind the name must still be read
    // correctly.
    longName.replace(longName.find("Deutschland"), 11, std::string(60, 'N'));
    std::string noEc2 = german;
    // The EC2 values are still in the text, but no longer under a header that announces them, so
    // the record must stay at 0.18 and 1.2.
    noEc2.replace(noEc2.find("#EC2"), 4, "#EC7");
    // The two probe values lie on either side of the cut: cRdC stands in row 3, gammaC[3] in row
    // 16. A file cut before row 16 is refused with 0, yet its record holds 0.15 from the part
    // already read and 1.2 from the defaults.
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
    // The folder for the user annexes is made once, before the first file is written into it.
    // create_directories accepts a folder that already exists.
    std::filesystem::create_directories(dram() + "/NADS");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::Write_File(user_annex(4), c.text);
        // Being static, the record still holds the previous case's values on each new pass.
        // Without the reset a value such as 0.15 could be left over from the case before instead
        // of read from this file.
        static AnnexRecord annex;
        Reset_Annex_Record(&annex);
        // Slot 4 with a null name selects the user annex just written; the shipped annexes are
        // loaded with slot 0 and their name.
        EXPECT_EQ(Load_Annex(4, nullptr, &annex), c.loaded);
        // rfind from position 0 can match only at the very start, so this compares a prefix and
        // leaves the rest of the message open. The empty prefix of the loaded cases matches
        // whatever the text is.
        EXPECT_EQ(std::string(Get_Annex_Load_Problem()).rfind(c.problem, 0), 0u) << Get_Annex_Load_Problem();
        EXPECT_STREQ(annex.name, c.name);
        EXPECT_DOUBLE_EQ(annex.ec2.cRdC, c.cRdC);
        EXPECT_DOUBLE_EQ(annex.ec2.gammaC[3], c.gammaC3);
        // A refused load can leave tables behind as well as a complete one, so they are freed in
        // every case, before the next reset reuses the record.
        Free_Wind_Snow_Tables(&annex.ec1);
    }
}

// This test goes through activation by name, so it sees what the program would calculate with
// after a refusal. An active EC2 record exists in either case: the German one, or one with the
// standard's values.
TEST_F(MalformedAnnex, AnnexWithAFactorThatIsNotPositiveAndFiniteIsRefusedWhole) {
    const std::string german = kvo::test::Read_File(data() + "/NAD/Deutschland.NAD");
    // The whole row serves as search text because " 1.500000" alone occurs several times in it.
    // Its first number is read back as gammaC[0].
    const std::string factors = " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000";
    ASSERT_NE(german.find(factors), std::string::npos);
    struct Case {
        const char *what;
        const char *gammaC; // the persistent gamma_c written into the file
        int loaded;
    };
    // The first case writes 1.5 over 1.5. It shows that the replacement itself does not harm the
    // file, so the other refusals come from the value.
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
        // Nine characters are the blank and "1.500000". The replacement may be shorter or longer,
        // as the numbers are separated by blanks. Each pass starts from the untouched German text,
        // otherwise the search row would be gone after the first damaged value.
        text.replace(text.find(factors), 9, c.gammaC);
        kvo::test::Write_File(data() + "/NAD/Deutschland.NAD", text);
        // The file has to be in place before the state is reset and the annex activated. The reset
        // drops what the previous case activated, so the result belongs to this text.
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
        // gammaC[0] is 1.5 in the German file and in the standard alike and cannot tell them
        // apart. This value and the next can: the refused file holds 1.3 and 0.15.
        EXPECT_DOUBLE_EQ(r->gammaC[3], 1.2); // EN 1992-1-1, Table 2.1N
        EXPECT_DOUBLE_EQ(r->cRdC, 0.18);     // EN 1992-1-1, 6.2.2(1): 0.18 / gamma_c
        EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 0);
    }
    // Any other value of the section that is not a number refuses the annex as well.
    std::string text = german;
    // This row lies outside the partial factors. Its first number becomes "nan" in a fresh copy of
    // the German text, so that gamma_c is in order and the refusal must come with the general
    // message instead of one naming gamma_c.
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

// Each case is a round trip: load the German annex, change the record in memory, save it to slot 4
// and load it again. Saving is expected to succeed even with the implausible value; the refusal
// comes when the file is read.
TEST_F(MalformedAnnex, AFactorOutsideItsPlausibleRangeRefusesTheAnnexWithItsReason) {
    // The changes are lambdas without captures, which convert to the plain function pointer. They
    // can therefore work only on the record passed in.
    struct Case {
        const char *what;
        void (*change)(AnnexRecordEC2 &r);
        const char *problem; // part of Get_Annex_Load_Problem
    };
    // The factor 375 is 1.5 / 0.004. Most cases expect the offending value in the message; the
    // crossed limits are a relation between two values, 2.5 as minimum over 1.5 as maximum, and
    // their expected text names no single number.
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
        // Loading the shipped annex anew in each pass undoes the previous change, so exactly one
        // case's change is in the saved file.
        ASSERT_EQ(Load_Annex(0, "Deutschland", &annex), 1) << Get_Annex_Load_Problem();
        // The tables of this first load are released before the same record is reset and filled a
        // second time. The cases change EC2 values only and do not need them.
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

// Every section of an annex file besides EC2: each factor has its range. The
// record starts at the EC values, which pass; each case changes one value.
TEST(AnnexPlausibility, EveryFactorOfTheOtherSectionsHasItsRangeAndReason) {
    // A case gets the whole record, so it can reach any section. The expected texts are fragments,
    // which lets some cases check the value only and others the wording and the section too.
    struct Case {
        const char *what;
        void (*change)(AnnexRecord &a);
        const char *problem; // part of the refusal; null: the annex passes
    };
    // In the EN 1990 factors the first index is the situation (0 persistent or transient, 1
    // accidental) and the last one 0 for sup and 1 for inf, as the expected messages show. The
    // cases with a null problem mark where a check must stay silent: a nought for an absent
    // action, an f that is not flagged as given, a k_c with three decimals, and k_mod exactly at
    // its limit of 1.1, where 1.2 is refused.
    const Case cases[] = {
        {"the EC values", [](AnnexRecord &) {}, nullptr},
        {"the German records",
         [](AnnexRecord &a) {
             // Only these three sections change to German values; the others keep the EC values
             // set in the loop.
             Set_EC3_Annex_Defaults_DE(&a.ec3), Set_EC6_Annex_Defaults_DE(&a.ec6),
                 Set_EC9_Annex_Defaults_DE(&a.ec9);
         },
         nullptr},
        // EN 1990: 0 marks an action absent from the situation; favourable factors lie in [0, 1].
        {"gamma_G,sup below 1", [](AnnexRecord &a) { a.ec0.buildingFactors[0][0][0] = 0.9; },
         "gamma_F,sup (Hochbau, ständig/vorübergehend) = 0.9 im Abschnitt #EC0"_cp},
        {"gamma_Q,sup of nought with inf nought",
         [](AnnexRecord &a) { a.ec0.buildingFactors[0][1][0] = 0.0; }, nullptr},
        {"gamma_G,sup with three decimals", [](AnnexRecord &a) { a.ec0.buildingFactors[0][0][0] = 1.345; },
         "= 1.345"},
        {"gamma_P,inf above 1", [](AnnexRecord &a) { a.ec0.bridgeFactors[1][3][1] = 1.2; },
         "gamma_F,inf (Brücken, außergewöhnlich) = 1.2"_cp},
        {"inf above sup", [](AnnexRecord &a) { a.ec0.bridgeFactors[0][13][1] = 1.0; },
         "günstige Wert liegt über dem ungünstigen"_cp},
        {"psi_0 above 1", [](AnnexRecord &a) { a.ec0.buildingPsi[2][0] = 1.1; }, "psi_0 (Hochbau) = 1.1"},
        {"psi_2,E negative", [](AnnexRecord &a) { a.ec0.buildingPsi[6][3] = -0.5; },
         "psi_2,E (Hochbau) = -0.5"},
        {"psi_1 by tracks above 1", [](AnnexRecord &a) { a.ec0.railPsi1ByTracks[2] = 1.5; }, "Gleise"},
        {"LM 71 cell without its mark", [](AnnexRecord &a) { a.ec0.railBridgePsi[0][1] = 0.8; },
         "Marke -0,1"},
        // EN 1993.
        {"gamma_M0 below 1", [](AnnexRecord &a) { a.ec3.part1.gammaM[0][0] = 0.95; },
         "gamma_M0 = 0.95 im Abschnitt #EC3"},
        {"accidental gamma_M2 typed ten times too large",
         [](AnnexRecord &a) { a.ec3.part1.gammaM[1][2] = 12.5; }, "gamma_M2 = 12.5"},
        {"lambda_LT,0 above 0.4", [](AnnexRecord &a) { a.ec3.part1.lambdaLT0 = 0.5; }, "lambda_LT,0 = 0.5"},
        {"beta below 0.75", [](AnnexRecord &a) { a.ec3.part1.beta = 0.5; }, "beta = 0.5"},
        {"f not given is not checked", [](AnnexRecord &a) { a.ec3.part1.factorF = 0.3; }, nullptr},
        {"f given below 0.5", [](AnnexRecord &a) { a.ec3.part1.factorFGiven = 1, a.ec3.part1.factorF = 0.3; },
         "f = 0.3"},
        {"k_c given with three decimals",
         [](AnnexRecord &a) { a.ec3.part1.kcFromTable = 0, a.ec3.part1.kc = 0.955; }, nullptr},
        {"k_c given above 1", [](AnnexRecord &a) { a.ec3.part1.kcFromTable = 0, a.ec3.part1.kc = 1.2; },
         "k_c = 1.2"},
        {"bow imperfection 1/0", [](AnnexRecord &a) { a.ec3.part1.imperfectionElastic[0] = 0.0; },
         "e0/L elastisch = 0"},
        {"bow imperfection not whole", [](AnnexRecord &a) { a.ec3.part1.imperfectionPlastic[4] = 100.5; },
         "e0/L plastisch = 100.5"},
        {"gamma_M6,ser below 1", [](AnnexRecord &a) { a.ec3.part8.jointGammaM[3] = 0.9; },
         "gamma_M6,ser = 0.9"},
        {"eta above 1.2", [](AnnexRecord &a) { a.ec3.part8.eta = 1.5; }, "eta = 1.5"},
        {"gamma_Mf not a number", [](AnnexRecord &a) { a.ec3.part8.gammaMf[1][1] = std::nan(""); },
         "gamma_Mf = nan"},
        // EN 1995.
        {"gamma_M of gypsum boards nought", [](AnnexRecord &a) { a.ec5.gammaMPanels[9] = 0.0; },
         "gamma_M (Holzwerkstoffe und Verbindungen) = 0 im Abschnitt #EC5"},
        {"gamma_M of CLT 0.004", [](AnnexRecord &a) { a.ec5.gammaMClt = 0.004; },
         "gamma_M (Brettsperrholz) = 0.004"},
        {"k_mod of 1.1 for instantaneous loads", [](AnnexRecord &a) { a.ec5.kmod[4][1] = 1.1; }, nullptr},
        {"k_mod above 1.1", [](AnnexRecord &a) { a.ec5.kmod[4][0] = 1.2; }, "k_mod = 1.2"},
        {"k_def nought", [](AnnexRecord &a) { a.ec5.kdef[2] = 0.0; }, "k_def = 0"},
        {"deflection limit l/0", [](AnnexRecord &a) { a.ec5.deflectionLimits[1][1] = 0.0; },
         "l/n (Verformungsgrenzwert) = 0"},
        {"k_cr above 1", [](AnnexRecord &a) { a.ec5.kcrSolidGlulam = 1.5; },
         "k_cr (Voll- und Brettschichtholz) = 1.5"},
        {"k_shape coefficient above 0.15", [](AnnexRecord &a) { a.ec5.kShapeCoefficient = 0.5; },
         "c von k_shape = 0.5"},
        {"k_shape maximum below 1", [](AnnexRecord &a) { a.ec5.kShapeMaximum = 0.5; }, "von k_shape = 0.5"},
        // EN 1996 and EN 1999.
        {"masonry gamma_M nought", [](AnnexRecord &a) { a.ec6.gammaMUls[1] = 0.0; },
         "gamma_M = 0 im Abschnitt #EC6"},
        {"masonry SLS gamma_M below 1", [](AnnexRecord &a) { a.ec6.gammaMSls = 0.5; }, "gamma_M (GZG) = 0.5"},
        {"gamma_Mw infinite", [](AnnexRecord &a) { a.ec9.gammaMw = INFINITY; },
         "gamma_Mw = inf im Abschnitt #EC9"},
        {"gamma_Ma typed ten times too large", [](AnnexRecord &a) { a.ec9.gammaMa = 30.0; }, "gamma_Ma = 30"},
        {"C above 1.2", [](AnnexRecord &a) { a.ec9.constantC = 2.0; }, "C der Gleichung (6.15) = 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static AnnexRecord a;
        // The assignment wipes the previous case's change from the static record before the
        // sections get their defaults. Nothing is loaded here and EC1 is not filled, so there are
        // no tables to free.
        a = AnnexRecord{};
        Set_EC0_Annex_Defaults(&a.ec0);
        Set_EC2_Annex_Defaults(&a.ec2);
        Set_EC3_Annex_Defaults(&a.ec3);
        Set_EC5_Annex_Defaults(&a.ec5);
        Set_EC6_Annex_Defaults(&a.ec6);
        Set_EC9_Annex_Defaults(&a.ec9);
        // The change must come after the setters, which would otherwise overwrite it with the
        // default.
        c.change(a);
        const std::string problem = Check_Annex_Plausibility(&a);
        // An empty result means the record passes. The loop has to move on here, since find below
        // must not be given a null pointer.
        if (c.problem == nullptr) {
            EXPECT_EQ(problem, "");
            continue;
        }
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Every refusal names its range with the reason.
        EXPECT_NE(problem.find(" ("), std::string::npos) << problem;
    }
}

// At load: both shipped annexes pass, and a file with an implausible factor in
// any section is refused with its reason.
TEST_F(MalformedAnnex, AnImplausibleFactorOfAnySectionRefusesTheAnnexAtLoad) {
    const std::string standard = kvo::test::Read_File(data() + "/NAD/Standard.NAD");
    // The search text starts at the section header, so the replacement hits the EC6 row and not an
    // equal run of numbers elsewhere. Only the second factor changes, from 1.5 to 0.5, and the
    // length stays the same.
    const std::string masonry = "#EC6\n 1\n 0\n 1.500000 1.500000 1.500000 1.000000";
    ASSERT_NE(standard.find(masonry), std::string::npos);
    std::string masonryBelow1 = standard;
    masonryBelow1.replace(masonryBelow1.find(masonry), masonry.size(),
                          "#EC6\n 1\n 0\n 1.500000 0.500000 1.500000 1.000000");
    std::string steel = standard;
    // The 11 characters are " 5 1.000000": the leading 5 stays and the first factor becomes 0.9.
    // If the row were missing, replace would throw std::out_of_range and the test would fail.
    steel.replace(steel.find(" 5 1.000000 1.000000 1.250000"), 11, " 5 0.900000");
    struct Case {
        const char *what;
        std::string text;
        const char *problem; // part of Get_Annex_Load_Problem; null: loaded
    };
    const Case cases[] = {
        {"Standard as shipped", standard, nullptr},
        {"Deutschland as shipped", kvo::test::Read_File(data() + "/NAD/Deutschland.NAD"), nullptr},
        {"accidental masonry gamma_M of 0.5", masonryBelow1, "gamma_M = 0.5 im Abschnitt #EC6"},
        {"gamma_M0 of 0.9", steel, "gamma_M0 = 0.9 im Abschnitt #EC3"},
    };
    std::filesystem::create_directories(dram() + "/NADS");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::Write_File(user_annex(4), c.text);
        static AnnexRecord annex;
        Reset_Annex_Record(&annex);
        EXPECT_EQ(Load_Annex(4, nullptr, &annex), c.problem == nullptr ? 1 : 0);
        const std::string problem = Get_Annex_Load_Problem();
        // Here the text of a loaded annex has to be empty, not merely start as expected.
        if (c.problem == nullptr)
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        Free_Wind_Snow_Tables(&annex.ec1);
    }
    // The loop above read copies from a user slot; this one takes the shipped files by name. Its
    // static record is a separate object from the one in that loop.
    for (const char *shipped : {"Standard", "Deutschland"}) {
        static AnnexRecord annex;
        Reset_Annex_Record(&annex);
        EXPECT_EQ(Load_Annex(0, shipped, &annex), 1) << shipped << ": " << Get_Annex_Load_Problem();
        Free_Wind_Snow_Tables(&annex.ec1);
    }
}
