// The annex block of position files and the embedded annex of old ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "nad/nad_block.h"
#include "nad/nad_ec2_file.h"
#include "nad/nad_files.h"
#include "nad/nad_legacy.h"
#include "nad/nad_legacy_find.h"
#include "nad/nad_list.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// A position record whose remark begins with the block's keyword, then its end.
const std::string kRecord = "POSITION 1\nACTIV_NADNAME im Bemerkungstext\n\xAE"
                            "EC-Standardparameter\xAF\nENDE\n";

// The record and the block go into one stream, and reading starts behind the record. The block's
// return value is passed on, but the outcome the tests look at is the active annex name, which
// they query afterwards.
int Read_Block_After_Record(const std::string &block) {
    std::FILE *f = Stream_Of(kRecord + block);
    std::fseek(f, static_cast<long>(kRecord.size()), SEEK_SET); // where the record reader stopped
    const int result = Read_Active_Annex_Block(f);
    std::fclose(f);
    return result;
}

// kRecord holds the keyword and a complete name inside its own remark. If the reader looked back
// into the record, the case without a block would give "EC-Standardparameter". It has to give
// "Deutschland", the same as a block with an empty name.
TEST_F(AnnexTree, BlockAfterTheRecordNamesTheAnnex) {
    struct Case {
        const char *what;
        std::string block;
        const char *active;
    } cases[] = {
        {"EC-Standard",
         "\n\nACTIV_NADNAME\n\xAE"
         "EC-Standardparameter\xAF\n",
         "EC-Standardparameter"},
        {"empty name", "\n\nACTIV_NADNAME\n\xAE\xAF\n", "Deutschland"},
        {"no block: the remark inside the record is not taken", "", "Deutschland"},
    };
    for (const auto &c : cases) {
        // The first case leaves "EC-Standardparameter" active. Without the reset the two cases
        // after it could show that name instead of their own result.
        Reset_National_Annex_State();
        Read_Block_After_Record(c.block);
        EXPECT_STREQ(Get_Active_Annex_Name(), c.active) << c.what;
    }
}

// No annex is chosen in the test, yet the block names Germany. The number 7 handed to the first
// entry leaves no trace in the text, and the second entry has to write the same bytes without it.
TEST_F(AnnexTree, WritingTheBlockActivatesGermanyFirst) {
    const std::string text = Text_Written_By([](std::FILE *f) { Write_Annex_Block_Entry(f, 7); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n\xAE"
                    "Deutschland\xAF\n");
    EXPECT_EQ(Text_Written_By([](std::FILE *f) { Write_Annex_Block_Entry_2(f); }), text)
        << "the second entry";
}

// An entry of the old list file, or the embedded annex of an old position
// file (without the "#NAD" line, flag and name).
std::string Legacy_Body(const AnnexRecordEC2 &ec2, const AnnexRecordEC3 &ec3, const AnnexRecordEC5 &ec5) {
    // The order is EC2, EC3, EC5, load factors. The EC3 part carries its NA-DE switch on a line of
    // its own behind the keyword, while EC5 has the keyword alone.
    std::string text = Text_Written_By([&](std::FILE *f) { Write_EC2_Annex_Section(f, &ec2); });
    text += " EC3 Parameter\n " + std::to_string(ec3.naDeSwitch) + "\n";
    text += Text_Written_By([&](std::FILE *f) { Write_EC3_Annex_Section(f, &ec3); });
    text += " EC5 Parameter\n";
    text += Text_Written_By([&](std::FILE *f) { Write_EC5_Annex_Section(f, &ec5); });
    // Load factors of buildings: the EN 1990 Table A1.2(B) values of the defaults.
    text += " Lastfaktoren 1\n";
    // Four lines of 14 numbers, followed below by two lines of 18. They are the same for every
    // entry, so entries differ only through the records passed in.
    const char *pairs[4] = {"1.35 1 1.5 0 1.35 0 1 0 1 1 0 0 0 0", "1 1 1 0 1 0 1 0 1 1 1 1 0 0",
                            "1 1 1 0 1 0 1 0 1 1 0 0 1 1", "1 1 1 0 1 0 1 0 1 1 0 0 0 0"};
    for (const char *p : pairs)
        text += std::string(" ") + p + "\n";
    text += " 0.7 0.5 0.3 0.7 0.7 0.6 1 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0\n";
    text += " 0.5 0.2 0 0.7 0.5 0.2 0.6 0.2 0 0.6 0.5 0 1 1 1 0.8 0.7 0.5\n";
    return text;
}

struct LegacyRecords {
    AnnexRecordEC2 ec2;
    AnnexRecordEC3 ec3;
    AnnexRecordEC5 ec5;
};

// All three records start from their defaults, and the EC2 switch is set after that so that the
// defaults cannot overwrite it. The EC3 and EC5 switches keep their default values.
LegacyRecords Ec_Records(int naDe) {
    LegacyRecords r;
    Set_EC2_Annex_Defaults(&r.ec2);
    Set_EC3_Annex_Defaults(&r.ec3);
    Set_EC5_Annex_Defaults(&r.ec5);
    r.ec2.naDeSwitch = naDe;
    return r;
}

// Flags count up from 1 in list order, so the third entry is written as "#NAD", then 3 and its
// name.
std::string Old_List(const std::vector<std::pair<std::string, LegacyRecords>> &entries) {
    std::string text;
    int flag = 1;
    for (const auto &[name, r] : entries)
        text +=
            "#NAD\n " + std::to_string(flag++) + " \xAE" + name + "\xAF\n" + Legacy_Body(r.ec2, r.ec3, r.ec5);
    return text;
}

TEST_F(AnnexTree, OldListIsMigratedOnceWithItsGermanRules) {
    LegacyRecords german = Ec_Records(1);
    german.ec2.alphaCc = 0.85;
    LegacyRecords other = Ec_Records(0);
    other.ec2.cotThetaMax = 2.0;
    kvo::test::Write_File(
        dram() + "/NADs-EC2.DEF",
        Old_List({{"Alt A", Ec_Records(0)}, {"Alt Deutschland", german}, {"Alt C", other}}));
    Build_Annex_List();
    // Two built-in annexes stand at 0 and 1, and the three old entries follow at 2 to 4. The
    // second old entry is therefore names[3], and flagIndexes[4] belongs to the third, with flag
    // 3.
    ASSERT_EQ(annexList.count, 5);
    EXPECT_STREQ(annexList.names[3], "Alt Deutschland");
    EXPECT_EQ(annexList.flagIndexes[4], 3);
    AnnexRecord *a = new AnnexRecord{};
    Reset_Annex_Record(a);
    // The number is that of the user file, not the list index: file 2 is "Alt Deutschland", which
    // stands at index 3.
    ASSERT_EQ(Load_Annex(2, nullptr, a), 1);
    EXPECT_EQ(a->naDeSwitch, 1); // the entry's EC2 switch survives as the header's
    EXPECT_EQ(a->ec2.naDeSwitch, 1);
    EXPECT_EQ(a->ec2.alphaCc, 0.85);
    // Cleared so that no German value of file 2 can pass for one read from file 3.
    Reset_Annex_Record(a);
    ASSERT_EQ(Load_Annex(3, nullptr, a), 1);
    EXPECT_EQ(a->naDeSwitch, 0);
    EXPECT_EQ(a->ec2.cotThetaMax, 2.0);
    delete a;
    // A second build changes nothing: the folder exists now.
    const std::string before = kvo::test::Read_File(user_annex(1));
    // The extra line feed is a marker. A repeated migration would write the file anew and lose it.
    kvo::test::Write_File(user_annex(1), before + "\n");
    Build_Annex_List();
    EXPECT_EQ(kvo::test::Read_File(user_annex(1)), before + "\n");
    EXPECT_EQ(annexList.count, 5);
}

// A record equal to the defaults takes the built-in name, one equal to an old list entry takes
// that entry's name, and cotThetaMax 2.1 fits neither and becomes a local definition.
TEST_F(AnnexTree, EmbeddedOldAnnexIsMatchedAgainstTheOldList) {
    LegacyRecords german = Ec_Records(1);
    kvo::test::Write_File(dram() + "/NADs-EC2.DEF", Old_List({{"Alt Deutschland", german}}));
    LegacyRecords local = Ec_Records(0);
    local.ec2.cotThetaMax = 2.1;
    struct Case {
        const char *what;
        LegacyRecords records;
        const char *name;
    } cases[] = {
        {"equal to the defaults", Ec_Records(0), "EC-Standardparameter"},
        {"German rules", Ec_Records(1), "Alt Deutschland"},
        {"matches nothing", local, "lokale Definitionen"},
    };
    for (const auto &c : cases) {
        // Each case has to be matched afresh, not by what the previous one left behind.
        Reset_Legacy_Annex_List();
        const std::string record = "POSITION\nENDE\n";
        std::FILE *f =
            Stream_Of(record + "ACTIV_NAD_EC2\n" + Legacy_Body(c.records.ec2, c.records.ec3, c.records.ec5));
        std::fseek(f, static_cast<long>(record.size()), SEEK_SET);
        EXPECT_NE(Read_Legacy_Annex_Block(f), 0) << c.what;
        std::fclose(f);
        EXPECT_STREQ(Get_Legacy_Annex_Name(), c.name) << c.what;
    }
    // Without the block the position stays where the record ended.
    std::FILE *f = Stream_Of("POSITION\nENDE\n\n\nACTIV_NADNAME\n\xAE"
                             "EC-Standardparameter\xAF\n");
    // 14 is the length of the record: 9 characters for "POSITION" and 5 for "ENDE", each with its
    // line feed.
    std::fseek(f, 14, SEEK_SET);
    EXPECT_EQ(Read_Legacy_Annex_Block(f), 0);
    EXPECT_EQ(std::ftell(f), 14);
    EXPECT_EQ(Read_Legacy_Annex_Block_2(f), 0) << "the second entry";
    EXPECT_EQ(std::ftell(f), 14);
    // This works only because both failed legacy reads put the stream back to 14: the block in the
    // new format is then still ahead.
    Read_Active_Annex_Block(f);
    std::fclose(f);
    EXPECT_STREQ(Get_Active_Annex_Name(), "EC-Standardparameter");
}

TEST(LegacySectionFinder, StaysInsideTheCurrentEntry) {
    std::FILE *f = Stream_Of(" EC3 Parameter\n 1\n#NAD\n Lastfaktoren 3\n");
    int version = 42;
    // The stop keyword comes before the section, so the result is 2. The stream returns to its
    // start, and the 3 of the next entry does not reach version.
    EXPECT_EQ(Find_Legacy_Section(f, " Lastfaktoren", "#NAD", &version), 2);
    EXPECT_EQ(std::ftell(f), 0);
    EXPECT_EQ(version, 42);
    EXPECT_EQ(Find_Legacy_Section(f, " EC3 Parameter", "#NAD", &version), 1);
    EXPECT_EQ(version, 42); // no number on the header line
    std::fclose(f);
}

// Values of one or two digits count. Three digits, a letter, an unset variable and the Eurocode
// number 10 all give 0.
TEST(NadVersionEnv, KeysOfTheEditorPages) {
    struct Case {
        int eurocode;
        const char *value; // null: unset
        int expected;
    } cases[] = {{3, "123", 0}, {3, "1", 1}, {3, "12", 12}, {3, "x", 0}, {3, nullptr, 0}, {10, "1", 0}};
    for (const auto &c : cases) {
        // Removed first, or the case with a null value would still see the "x" of the case before
        // it.
        unsetenv("KVO_EC3_NAD_Version");
        if (c.value != nullptr) setenv("KVO_EC3_NAD_Version", c.value, 1);
        EXPECT_EQ(Get_Nad_Version_Env(c.eurocode), c.expected)
            << c.eurocode << " " << (c.value ? c.value : "-");
    }
    Set_Nad_Version_Env_All(7);
    EXPECT_EQ(Get_Nad_Version_Env(0), 7);
    EXPECT_EQ(Get_Nad_Version_Env(9), 7);
    // 100 has three digits and is ignored as a whole, so the 7 set before stays in force.
    Set_Nad_Version_Env_All(100);
    EXPECT_EQ(Get_Nad_Version_Env(9), 7);
    for (int e = 0; e < 10; ++e)
        unsetenv(("KVO_EC" + std::to_string(e) + "_NAD_Version").c_str());
}

} // namespace
