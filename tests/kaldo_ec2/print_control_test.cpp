// Print-control options: defaults, deep copy, the file block with its '~'
// remarks, and the bounded reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/memhooks.h"
#include "kaldo_ec2/ec2_oliprops.h"
#include "support/nad/ec2_fixture.h"

namespace {

using kvo::ec2test::Ec2Test;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// Puts remarks on the KVO heap, where the options hold them as a pointer of their own. The tests
// hand such text to the copy, the writer and the printer, and get it back from the reader as a
// separate string, so they compare contents, and addresses only to prove that two options do not
// share one.
char *Dup(const char *text) { return KVO_STRDUP(text); }

// Sets the defaults at both ends, so they are restored even when a fatal assertion leaves the test
// early. Pass the member by address: copying the struct would leave two objects with the same
// remarks pointer.
struct Options {
    PrintControlOptions o{};
    Options() { Set_Print_Control_Defaults(&o); }
    ~Options() { Set_Print_Control_Defaults(&o); }
};

TEST(PrintControl, DefaultsAndDeepCopy) {
    Options a;
    EXPECT_EQ(a.o.printGraphic, 1);
    EXPECT_EQ(a.o.resultMode, 3);
    EXPECT_EQ(a.o.detailSelector, 1);
    EXPECT_EQ(a.o.suppressSectionNumbers, 0);
    EXPECT_EQ(a.o.drawingScale, 0);
    EXPECT_EQ(a.o.printIntermediateResults, 1);
    EXPECT_EQ(a.o.preliminaryRemarks, nullptr);
    a.o.preliminaryRemarks = Dup("Achse B\nBestand");
    a.o.resultMode = 5;
    Options b;
    Copy_Print_Control(&a.o, &b.o);
    ASSERT_NE(b.o.preliminaryRemarks, nullptr);
    // A different address with equal text proves a deep copy; a shared pointer would leave both
    // objects answering for one string.
    EXPECT_NE(b.o.preliminaryRemarks, a.o.preliminaryRemarks);
    EXPECT_STREQ(b.o.preliminaryRemarks, "Achse B\nBestand");
    EXPECT_EQ(b.o.resultMode, 5);
    // A copy that dropped the target's remarks before reading the source would lose them here,
    // where both are the same.
    Copy_Print_Control(&b.o, &b.o); // onto itself: nothing lost
    EXPECT_STREQ(b.o.preliminaryRemarks, "Achse B\nBestand");
}

TEST(PrintControl, FileBlockKeepsRemarksWithBlanksAndLineFeeds) {
    Options a;
    a.o.preliminaryRemarks = Dup("Konsole an Stütze B2\nnach Heft 600");
    a.o.drawingScale = 20;
    a.o.detailSelector = -7;
    const std::string text =
        Text_Written_By([&](std::FILE *f) { EXPECT_EQ(Write_Print_Control(f, &a.o), 0); });
    // The sixth value is the drawing scale with six decimals, the twelfth the detail selector with
    // its sign.
    EXPECT_NE(text.find(" 1 0 1 1 3 20.000000 0 1 1 1 1 -7 0 1\n"), std::string::npos) << text;
    // The length written ahead of the remarks counts bytes, not letters. The search text below
    // ends before the umlaut and so does not depend on its encoding.
    const int n = static_cast<int>(std::strlen(a.o.preliminaryRemarks));
    EXPECT_NE(text.find(" " + std::to_string(n) + " Konsole~an~St"), std::string::npos);
    Options b;
    std::FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_Print_Control(f, &b.o), 0);
    std::fclose(f);
    EXPECT_STREQ(b.o.preliminaryRemarks, a.o.preliminaryRemarks);
    EXPECT_EQ(b.o.detailSelector, -7);
    EXPECT_DOUBLE_EQ(b.o.drawingScale, 20);
}

// The file uses '~' for a blank, so a tilde the user typed cannot be told apart and comes back as
// a blank.
TEST(PrintControl, TypedTildeReadsBackAsBlankAndEmptyRemarksStay) {
    Options b;
    std::FILE *f = Stream_Of(" 0\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1\n 5 a~b~c\n");
    EXPECT_EQ(Read_Print_Control(f, &b.o), 0);
    std::fclose(f);
    EXPECT_STREQ(b.o.preliminaryRemarks, "a b c");
    // The same options are read again on purpose: a length of 0 leaves the remarks already there
    // instead of clearing them.
    f = Stream_Of(" 0\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1\n 0\n");
    EXPECT_EQ(Read_Print_Control(f, &b.o), 0);
    std::fclose(f);
    EXPECT_STREQ(b.o.preliminaryRemarks, "a b c");
}

TEST(PrintControl, ReaderRefusesNewerBlocksMissingValuesAndOverlongRemarks) {
    // The second block has 11 of the 14 values. The last two announce more text than follows, so
    // the reader must go by what the file holds, not by the announced length.
    const char *const broken[] = {
        " 1\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1\n 0\n",         // newer block
        " 0\n 1 0 1 1 3 0.0 0 1 1 1\n",                     // values missing
        " 0\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1\n 50 kurz\n",   // remarks longer than the file
        " 0\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1\n 999999999 x", // a huge length
    };
    for (const char *text : broken) {
        Options b;
        std::FILE *f = Stream_Of(text);
        EXPECT_EQ(Read_Print_Control(f, &b.o), 1) << text;
        std::fclose(f);
        // Even when the numbers were read in full, a refused block must not leave a partly filled
        // text behind.
        EXPECT_EQ(b.o.preliminaryRemarks, nullptr);
    }
}

TEST_F(Ec2Test, EmptyRemarksPrintNothingAndOthersTheirHeading) {
    // Empty and null remarks are treated alike: not even the heading is printed.
    EXPECT_EQ(Printed([](std::FILE *f) { Print_Preliminary_Remarks(f, ""); }), "");
    EXPECT_EQ(Printed([](std::FILE *f) { Print_Preliminary_Remarks(f, nullptr); }), "");
    const std::string text = Printed([](std::FILE *f) { Print_Preliminary_Remarks(f, "Bestand\nneu"); });
    EXPECT_NE(text.find("\xCEHVorbemerkungen"), std::string::npos);
    EXPECT_NE(text.find("Bestand"), std::string::npos);
    EXPECT_NE(text.find("neu"), std::string::npos);
}

} // namespace
