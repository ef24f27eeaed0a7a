// The material record of a position file: every layout version the reader
// knows, from small fixtures, the write-read round trip, and the governing
// value of a series.
#include "foundation/version.h"
#include "host/env.h"
#include "host/testing.h"
#include "material/material_record.h"
#include "material/material_sheet_rules.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The literal is split after \xAE because a hex escape takes in as many hex digits as follow:
// joined to the name, the D and the e of Deutschland would belong to the escape.
const std::string kAnnexBlock = "\n\nACTIV_NADNAME\n\xAE"
                                "Deutschland\xAF\n";

// The tests share one set and also work on process-wide state: the DATA variable, the host, the
// active annex, the sheet options and the norm-edition switch. SetUp brings these to known values,
// so a test may change them and need not count on what ran before.
class MaterialRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *data = KVOGetEnv("DATA");
        hadData = data != nullptr;
        if (data) keptData = data;
        KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
        kvo::host::Reset_Host();
        Reset_Active_Annex();
        Reset_Material_Sheet_Options();
        Reset_Material_Design_Overrides();
        Set_Norm_Edition_Switch(1);
        Init_Material_Set(&set);
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Active_Annex();
        Reset_Material_Sheet_Options();
        Set_Norm_Edition_Switch(1);
        KVOSetEnv("DATA", hadData ? keptData.c_str() : "", 1);
    }
    // Runs the reader on text as if it were a position file: the bytes go into a temporary file,
    // and the record is read from its start into the fixture's set. Returns the reader's own
    // result, 0 for a record taken and 1 for one refused.
    int Read(const std::string &text) {
        std::FILE *f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        // An update stream needs a repositioning between writing and reading; without it the
        // reader would also start at the end of the text.
        std::rewind(f);
        const int result = Read_Material_Set_Record(f, &set);
        std::fclose(f);
        return result;
    }
    static std::string Write(MaterialSet *s, int *result) {
        std::FILE *f = std::tmpfile();
        *result = Write_Material_Set_Record(f, s);
        std::rewind(f);
        std::string text;
        char buffer[512];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
        return text;
    }

    MaterialSet set{};
    std::string keptData;
    bool hadData = false;
};

// A record of layout version n (0 = the oldest, without a version) as that
// version wrote it: C30/37 with B500B in both entries (B25 and BSt 500 for
// the DIN 1045 (7.88) layouts), every field a value that differs from its
// default, so that a field read from the wrong place shows.
std::string Record_Of_Version(int n) {
    // The line starts with a plain class number, which tells it from the later layouts with their
    // negative first number: concrete class 1, and steel class 2 for both entries.
    if (n == 0) return "1 2\n";
    // From version 1 on the first number is the negated version. Concrete and first steel class
    // are stored as -class - 1, so -2 is class 1 and -3 is class 2, while the second steel class
    // stands as it is.
    if (n == 1) return "-1 0 1.000000 1.000000\n-2 -3 2 0 2200.000000\n";
    std::string r = "-" + std::to_string(n) + " 2 1.4 1.2";
    if (n >= 4) r += " 2 7.5";
    if (n >= 5) r += " 0";
    if (n >= 9) r += " 0";
    if (n >= 10) r += " 1";
    if (n >= 16) r += " 1";
    if (n >= 17) r += " 3";
    if (n >= 18) r += " 0";
    r += "\n-10 -5 4 0 2200.000000\n";
    if (n >= 6) r += " 1.8";
    // The creep values also grow at their end, so a reader that takes one number too few or too
    // many shifts humidity 70, loading age 14 and ratio 0.9 into the wrong fields.
    if (n >= 7) r += " 1 0 2 120.0 70.0 14.0 0.9 -0.0004";
    if (n >= 8) r += " 1200.0";
    if (n >= 11) r += " 20.0";
    r += "\n";
    if (n >= 9) {
        // Before version 10 the record holds f_cd = 0.85 * 30 / 1.4.
        r += n < 10 ? "30 18.214285714285715" : "30 0.85";
        r += " -2 -3.5 2 28300 2.9\n";
        r += "434.78 434.78 25 200000\n"; // steel entry 0
        r += "434.78 434.78 25 200000\n"; // steel entry 1 (skipped before version 15)
    }
    if (n >= 15)
        r += "500 500\n";
    else if (n >= 13)
        r += "500 123\n"; // the rest of the line is skipped
    // The norm-edition switch came after the annex block but stands before it, so version 14 adds
    // a field in the middle. If the reader left the 123 of the line above unread, it would take it
    // for the switch and refuse the record.
    if (n >= 14) r += " 0";
    if (n >= 12) r += kAnnexBlock;
    return r;
}

// For fields that came later, the expected value changes at the version that brought them in;
// below it stands the default the reader must fill in. The loop runs to kMaterialRecordVersion, so
// a new layout also needs its branch in Record_Of_Version.
TEST_F(MaterialRecordTest, EveryLayoutVersion) {
    for (int n = 0; n <= kMaterialRecordVersion; ++n) {
        SCOPED_TRACE(n);
        // Layouts below 14 leave the switch alone and later ones set it to 0, so it must be back
        // at 1 before each read for the last check to tell the two apart.
        Set_Norm_Edition_Switch(1);
        ASSERT_EQ(Read(Record_Of_Version(n)), 0);
        const ConcreteEntry &c = set.concretes[0];
        EXPECT_EQ(set.newStandards, n >= 2 ? 1 : 0);
        EXPECT_EQ(c.classIndex, n >= 2 ? 9 : 1);
        EXPECT_EQ(set.steels[0].classIndex, n >= 2 ? 4 : 2);
        EXPECT_EQ(set.steels[1].classIndex, n >= 2 ? 4 : 2);
        if (n >= 2) {
            EXPECT_EQ(set.factorKind, 2);
            EXPECT_DOUBLE_EQ(set.gammaC, 1.4);
            EXPECT_DOUBLE_EQ(set.gammaS, 1.2);
        }
        // Version 0 leaves law and ratio at 0, versions 1 to 3 get law 1 with ratio 10, and from 4
        // on the stored pair counts.
        EXPECT_EQ(set.analysisLaw, n >= 4 ? 2 : (n >= 1 ? 1 : 0));
        EXPECT_DOUBLE_EQ(set.modularRatio, n >= 4 ? 7.5 : (n >= 1 ? 10.0 : 0.0));
        EXPECT_EQ(set.en1992Part1, n >= 10 ? 1 : 0);
        // The fixtures store a 1 here from version 16 on, and it must not reach the set.
        EXPECT_EQ(set.netSection, 0);
        EXPECT_EQ(set.exposureClass, n >= 17 ? 3 : 0);
        EXPECT_DOUBLE_EQ(c.creepCoefficient, n >= 6 ? 1.8 : 0.0);
        EXPECT_EQ(c.calcCreep, n >= 7 ? 1 : 0);
        EXPECT_EQ(c.cementClass, n >= 7 ? 2 : 1);
        EXPECT_DOUBLE_EQ(c.relativeHumidity, n >= 7 ? 70.0 : 50.0);
        EXPECT_DOUBLE_EQ(c.loadingAge, n >= 7 ? 14.0 : 28.0);
        EXPECT_DOUBLE_EQ(c.creepRatio, n >= 7 ? 0.9 : 1.0);
        EXPECT_DOUBLE_EQ(c.shrinkageStrain, n >= 7 ? -0.0004 : 0.0);
        EXPECT_DOUBLE_EQ(c.sectionArea, n >= 8 ? 1200.0 : 0.0);
        EXPECT_DOUBLE_EQ(c.notionalSize, n >= 11 ? 20.0 : 0.0);
        // alpha_cc: from f_cd at version 9; from the annex for EN 1992-1-1 before version 20.
        if (n == 9 || n == 20) {
            // At version 9 the reader turns f_cd back into the factor: 18.2142857 * 1.4 / 30 =
            // 0.85. The calculation can leave a rounding error, hence the tolerance.
            EXPECT_NEAR(c.secondStrength, 0.85, 1e-12);
        } else if (n >= 10) {
            EXPECT_DOUBLE_EQ(c.secondStrength, 0.0);
        }
        EXPECT_EQ(Get_Norm_Edition_Switch(), n >= 14 ? 0 : 1);
    }
}

TEST_F(MaterialRecordTest, OldDinSetIsTwoLines) {
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    set.newStandards = 0;
    set.factorKind = 0;
    set.gammaC = set.gammaS = 1.0;
    set.concretes[0].classIndex = 1; // B25
    set.concretes[0].density = 2200;
    set.steels[0].classIndex = set.steels[1].classIndex = 2; // BSt 500
    int result = -1;
    EXPECT_EQ(Write(&set, &result), "-1 0 1.000000 1.000000\n-2 -3 2 0 2200.000000\n");
    EXPECT_EQ(result, 0);
    ASSERT_EQ(Read("-1 0 1.000000 1.000000\n-2 -3 2 0 2200.000000\n"), 0);
    EXPECT_EQ(set.newStandards, 0);
    EXPECT_EQ(set.concretes[0].classIndex, 1);
    EXPECT_EQ(set.steels[0].classIndex, 2);
    EXPECT_EQ(set.steels[1].classIndex, 2);
}

TEST_F(MaterialRecordTest, WriteReadRoundTrip) {
    Activate_Annex_By_Name("Deutschland");
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    set.newStandards = 1;
    set.en1992Part1 = 1;
    // Kind 2 keeps the given factors: gamma_s 1.15 is still in the header below, although the
    // glass-fibre class replaces the factor by 2.0 when the kind is 0.
    set.factorKind = 2;
    set.gammaC = 1.5;
    set.gammaS = 1.15;
    set.analysisLaw = 3;
    set.modularRatio = 6.5;
    set.exposureClass = 4;
    ConcreteEntry &c = set.concretes[0];
    c.classIndex = 9;
    c.density = 2200;
    c.creepCoefficient = 2.1;
    c.calcCreep = 1;
    c.cementClass = 2;
    c.relativeHumidity = 65;
    c.perimeter = 140;
    c.sectionArea = 1200;
    c.notionalSize = 17.1;
    c.loadingAge = 21;
    c.creepRatio = 0.8;
    c.shrinkageStrain = -0.35;
    set.steels[0].classIndex = kSteelGlassFibre;
    set.steels[1].classIndex = kSteelB500B;
    ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    // 0 goes into the record and 1 is set again before reading, so a 0 afterwards must come from
    // the text.
    Set_Norm_Edition_Switch(0);
    int result = -1;
    const std::string text = Write(&set, &result);
    ASSERT_EQ(result, 0);
    // Glass-fibre bars are code 105 in the record, entry 0 as its complement; the set keeps 5.
    EXPECT_EQ(text.substr(text.find('\n') + 1, 8), "-10 -106");
    EXPECT_EQ(set.steels[0].classIndex, kSteelGlassFibre);
    // rfind limited to position 0 tests the start of the text. The last four numbers are the EN
    // 1992-1-1 flag 1, net section 0, exposure class 4 and the bridge flag 0.
    EXPECT_EQ(text.rfind("-20 2 1.500000 1.150000 3 6.500000 0 0 1 0 4 0\n", 0), 0u) << text;
    EXPECT_NE(text.find(" 0" + kAnnexBlock), std::string::npos);

    MaterialSet original{};
    Init_Material_Set(&original);
    Copy_Material_Set(&set, &original);
    Set_Norm_Edition_Switch(1);
    ASSERT_EQ(Read(text), 0);
    EXPECT_EQ(Get_Norm_Edition_Switch(), 0);
    EXPECT_EQ(set.steels[0].classIndex, kSteelGlassFibre);
    EXPECT_EQ(set.steels[1].classIndex, kSteelB500B);
    EXPECT_EQ(set.en1992Part1, 1);
    EXPECT_EQ(set.analysisLaw, 3);
    EXPECT_DOUBLE_EQ(set.modularRatio, 6.5);
    EXPECT_EQ(set.exposureClass, 4);
    EXPECT_EQ(set.factorKind, original.factorKind);
    EXPECT_DOUBLE_EQ(set.gammaS, original.gammaS);
    const ConcreteEntry &r = set.concretes[0];
    EXPECT_EQ(r.classIndex, 9);
    EXPECT_DOUBLE_EQ(r.creepCoefficient, 2.1);
    EXPECT_EQ(r.cementClass, 2);
    EXPECT_DOUBLE_EQ(r.notionalSize, 17.1);
    EXPECT_DOUBLE_EQ(r.shrinkageStrain, -0.35);
    EXPECT_NEAR(r.fcd, original.concretes[0].fcd, 1e-9);
    EXPECT_NEAR(set.steels[1].fyd, original.steels[1].fyd, 1e-6);
    Free_Material_Set(&original);
}

TEST_F(MaterialRecordTest, VersionSpecificRules) {
    // Up to version 18 class 9 was the free steel; from 19 on it is B600A.
    const auto record = [](int n) {
        // Version 15 has no net-section, exposure and bridge flags yet.
        return "-" + std::to_string(n) + (n >= 18 ? " 2 1.0 1.0 0 0 0 0 0 0 0 0" : " 2 1.0 1.0 0 0 0 0 0") +
               "\n-10 -10 9 0 2200\n 0 0 0 1 0 50 28 1 0 0 0\n"
               "30 0.85 -2 -3.5 2 28300 2.9\n434.78 434.78 25 200000\n434.78 434.78 25 200000\n500 500\n 1" +
               kAnnexBlock;
    };
    ASSERT_EQ(Read(record(15)), 0);
    EXPECT_EQ(set.steels[0].classIndex, kSteelFreeClass);
    EXPECT_EQ(set.steels[1].classIndex, kSteelFreeClass);
    // gamma_s 1.0: f_yk,design = 1.0 * 434.78.
    EXPECT_DOUBLE_EQ(set.steels[0].fykDesign, 434.78);
    ASSERT_EQ(Read(record(19)), 0);
    EXPECT_EQ(set.steels[0].classIndex, 9);

    // Version 16 holds netSection 1; it is read and dropped.
    ASSERT_EQ(Read("-16 2 1.0 1.0 0 0 0 0 0 1\n-10 -5 4 0 2200\n 0 0 0 1 0 50 28 1 0 0 0\n"
                   "30 0.85 -2 -3.5 2 28300 2.9\n1 1 25 200000\n1 1 25 200000\n500 500\n 0" +
                   kAnnexBlock),
              0);
    EXPECT_EQ(set.netSection, 0);

    // With the creep section switched off stored creep values are dropped.
    Set_Material_Sheet_Options(0, 1);
    // The stored creep flag 1, coefficient 1.8 and strain -0.0004 are cleared, while an input such
    // as humidity 70 stays.
    ASSERT_EQ(Read(Record_Of_Version(20)), 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].creepCoefficient, 0.0);
    EXPECT_DOUBLE_EQ(set.concretes[0].shrinkageStrain, 0.0);
    EXPECT_EQ(set.concretes[0].calcCreep, 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].relativeHumidity, 70.0);
}

TEST_F(MaterialRecordTest, DamagedOrNewerRecordsAreRefused) {
    kvo::host::Reset_Host();
    EXPECT_EQ(Read("-21 2 1.0 1.0\n"), 1);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    const auto &lines = kvo::host::Host_Log().messages[0].lines;
    std::string message;
    for (const auto &line : lines)
        message += (message.empty() ? "" : "\n") + line;
    EXPECT_EQ(message, "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");

    EXPECT_EQ(Read(""), 1);
    EXPECT_EQ(Read("-20 2 1.0 1.0 0 0 0 0 1 0 0 0\n-10 -5 4 0 2200\n 0 0 0 1 0 50"), 1); // cut short
    EXPECT_EQ(Read("-20 2 1.0 1.0 0 x"), 1);
    // The norm-edition switch takes 0 or 1 only.
    std::string record = Record_Of_Version(20);
    // The search takes in the start of the annex block because a blank and a 0 also occur earlier
    // in the record; this way it is the switch that is replaced.
    record.replace(record.find(" 0\n\nACTIV"), 2, " 7");
    EXPECT_EQ(Read(record), 1);
}

TEST_F(MaterialRecordTest, WriterNeedsItsEntries) {
    int result = 0;
    EXPECT_EQ(Write(&set, &result), "");
    EXPECT_EQ(result, 1); // no concrete, no steel
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 0), 0);
    Write(&set, &result);
    EXPECT_EQ(result, 1);
    // One steel entry is widened to two copies of it.
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 1), 0);
    set.newStandards = 1;
    set.concretes[0].classIndex = 9;
    set.steels[0].classIndex = 3;
    // The writer widens the set it is given, not a copy, so the caller sees steelCount 2
    // afterwards. Class 3 stands in the text as -4.
    const std::string text = Write(&set, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(set.steelCount, 2);
    EXPECT_EQ(set.steels[1].classIndex, 3);
    EXPECT_EQ(text.substr(text.find('\n') + 1, 7), "-10 -4 ");
}

// The cases pin down this rule: a larger value takes over together with its companion, an equal
// value keeps the companion of larger magnitude, and a negative value fixes the result at -1,
// which a later positive value does not lift.
TEST(GoverningValue, Series) {
    struct Step {
        double value, companion;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
        double governing, companion;
    };
    const Case cases[] = {
        {"largest with the larger companion", {{0.4, 2}, {0.7, 3}, {0.7, -5}}, 0.7, -5},
        {"a negative value", {{0.4, 2}, {-0.2, 7}, {0.9, 4}}, -1, 7},
        {"only zeros", {{0.0, 2}, {0.0, -3}, {0.0, 1}}, 0, -3},
        {"zeros then a value", {{0.0, 2}, {0.5, 1}}, 0.5, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The start is below zero, so a first step of 0 already counts as a rise and brings its
        // companion along.
        double governing = -0.01, companion = 0;
        for (const auto &s : c.steps)
            Track_Governing_Value(s.value, &governing, s.companion, &companion);
        EXPECT_DOUBLE_EQ(governing, c.governing);
        EXPECT_DOUBLE_EQ(companion, c.companion);
    }
}

TEST(MaterialSheetRules, ClassMappers) {
    // First argument 1 maps new classes to old ones. Neighbours fall together, so the way back is
    // not exact: 6 gives 0, and 0 gives 5.
    const int toOld[][2] = {{5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 3}, {11, 3}, {12, 4}, {19, 4}};
    for (const auto &m : toOld)
        EXPECT_EQ(Map_Concrete_Class_Old_New(1, m[0]), m[1]) << m[0];
    const int toNew[][2] = {{0, 5}, {1, 7}, {2, 9}, {3, 10}, {4, 12}, {-1, 12}};
    for (const auto &m : toNew)
        EXPECT_EQ(Map_Concrete_Class_Old_New(0, m[0]), m[1]) << m[0];
    EXPECT_EQ(Map_Steel_Class_Old_New(1, 4), 2);
    EXPECT_EQ(Map_Steel_Class_Old_New(0, 2), 4);
    EXPECT_EQ(Map_Steel_Class_Old_New(0, 1), 3);
    EXPECT_EQ(Set_Material_Sheet_Options(0, 1), 1);
    EXPECT_EQ(Get_Creep_Shrink_Option(), 0);
    // The option outlives the test, which has no fixture to put it back.
    Reset_Material_Sheet_Options();
    EXPECT_EQ(Get_Creep_Shrink_Option(), 1);
}

} // namespace
