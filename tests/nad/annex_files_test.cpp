// Annex files on a temporary runtime tree: section order, missing sections,
// the header's NA-DE switch, user annexes, saving, and the shipped files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;
using kvo::test::Read_File;
using kvo::test::Write_File;

// There is one static record, and each call clears it and returns the same address. A test that
// needs two records copies the first by value before it calls again.
AnnexRecord *New_Record() {
    static AnnexRecord record;
    record = AnnexRecord{};
    Reset_Annex_Record(&record);
    return &record;
}

std::string Annex_Text(const AnnexRecord &a) {
    return Text_Written_By([&](std::FILE *f) { Write_Annex_File(f, &a); });
}

// The file split at its section keywords: [0] the head, then one part per section.
std::vector<std::string> Split_Sections(const std::string &text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The line feed stays with the part before it and the keyword opens the next. "H\n#EC2 a\n#EC3
    // b" gives "H\n", "#EC2 a\n" and "#EC3 b".
    for (std::size_t at = text.find("\n#EC"); at != std::string::npos; at = text.find("\n#EC", at + 1)) {
        parts.push_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

TEST_F(AnnexTree, SectionsAreFoundInAnyOrder) {
    AnnexRecord written = *New_Record();
    // The changed values lie in the head and in four different sections, so a section that was
    // skipped would show up as a default in the comparisons.
    written.flagIndex = 5;
    written.naDeSwitch = 0;
    written.ec2.cotThetaMax = 1.75;
    written.ec3.part1.gammaM[0][1] = 1.1;
    written.ec9.constantC = 1.3;
    written.ec0.buildingPsi[2][0] = 0.9;
    std::vector<std::string> parts = Split_Sections(Annex_Text(written));
    // The head and six sections. The loop below indexes up to 6, so the test must stop here if the
    // count differs.
    ASSERT_EQ(parts.size(), 7u);
    std::string reversed = parts[0];
    // The head stays in front because it holds the version line. The sections follow from last to
    // first, with line feeds around each so that every keyword begins a line.
    for (int i = 6; i >= 1; --i)
        reversed += "\n" + parts[i] + "\n";
    std::FILE *f = Stream_Of(reversed);
    AnnexRecord *read = New_Record();
    EXPECT_EQ(Read_Annex_File(f, read), 1);
    std::fclose(f);
    EXPECT_EQ(read->flagIndex, 5);
    EXPECT_EQ(Compare_EC2_Annex(&written.ec2, &read->ec2), 0);
    EXPECT_EQ(Compare_EC3_Annex(&written.ec3, &read->ec3), 0);
    // The return values are opposite: the Compare functions give 0 for equal records, the Equal
    // functions give 1.
    EXPECT_EQ(Equal_EC9_Annex(&written.ec9, &read->ec9), 1);
    EXPECT_EQ(Compare_EC0_Annex(&written.ec0, &read->ec0), 0);
    EXPECT_EQ(read->ec2.cotThetaMax, 1.75);
}

TEST_F(AnnexTree, MissingSectionKeepsTheRecordAndTheHeaderSwitchWins) {
    AnnexRecord written = *New_Record();
    written.naDeSwitch = 1;     // header
    written.ec2.naDeSwitch = 0; // body
    std::string text = Annex_Text(written);
    const std::size_t ec3 = text.find("#EC3"), ec5 = text.find("#EC5");
    // Cuts from the EC3 keyword up to the EC5 keyword, which relies on the writer putting EC5
    // after EC3.
    text.erase(ec3, ec5 - ec3);
    std::filesystem::create_directories(dram() + "/NADS");
    Write_File(user_annex(1), text);
    AnnexRecord *read = New_Record();
    read->ec3.part1.gammaM[0][1] = 1.23; // what the record held before the load
    EXPECT_EQ(Load_Annex(1, nullptr, read), 1);
    EXPECT_EQ(read->ec3.part1.gammaM[0][1], 1.23);
    EXPECT_EQ(read->userDefined, 1);
    // The body of EC2 says 0 and the header says 1, and the header is spread over the sections
    // after reading. EC3 gets it too, although its section is not in the file.
    EXPECT_EQ(read->ec2.naDeSwitch, 1);
    EXPECT_EQ(read->ec3.naDeSwitch, 1);
    EXPECT_EQ(read->ec5.naDeSwitch, 1);
    EXPECT_EQ(read->ec6.naDeSwitch, 1);
    EXPECT_EQ(read->ec9.naDeSwitch, 1);
}

// The broken-off case cuts 300 characters ahead of "#EC3", so the EC2 keyword is there but its
// values end early. The version 7 case exchanges just the first line.
TEST_F(AnnexTree, FilesThatCannotBeLoadedSayWhy) {
    std::filesystem::create_directories(dram() + "/NADS");
    AnnexRecord written = *New_Record();
    std::string text = Annex_Text(written);
    struct Case {
        const char *what;
        std::string content; // empty: no file
        int expected;
    } cases[] = {
        {"no file", "", 0},
        {"no version line", "Version 1\n\n 17 \xAEX\xAF 0\n", 0},
        {"version 7 reads like 1", "NAD/Version 7" + text.substr(text.find('\n')), 1},
        {"no EC2 section", text.substr(0, text.find("#EC2")), 0},
        {"EC2 section broken off", text.substr(0, text.find("#EC3") - 300), 0},
    };
    for (const auto &c : cases) {
        // Keeps "no file" true wherever that case stands in the table.
        std::filesystem::remove(user_annex(2));
        if (!c.content.empty()) Write_File(user_annex(2), c.content);
        AnnexRecord *read = New_Record();
        EXPECT_EQ(Load_Annex(2, nullptr, read), c.expected) << c.what;
        // A reason must be given exactly when the load fails. After a successful load the text has
        // to be empty again, even if the case before it failed.
        EXPECT_EQ(std::string(Get_Annex_Load_Problem()).empty(), c.expected == 1) << c.what;
    }
}

// 60 characters are cut to 27, yet the switch behind the name is still read, so the reader passes
// over the whole name. A head alone is enough for Read_Annex_File, whereas Load_Annex refuses a
// file without its EC2 section.
TEST_F(AnnexTree, HeaderNameIsCutToItsField) {
    std::FILE *f = Stream_Of("NAD/Version 1\n\n 3 \xAE" + std::string(60, 'N') + "\xAF 1\n");
    AnnexRecord *read = New_Record();
    EXPECT_EQ(Read_Annex_File(f, read), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(read->name), std::string(27, 'N'));
    EXPECT_EQ(read->naDeSwitch, 1);
}

TEST_F(AnnexTree, ASaveNeverRenamesAnAnnexWhoseNameIsLongerThanTheRecord) {
    std::filesystem::create_directories(dram() + "/NADS");
    const std::string longName = "Ingenieurbuero Mustermann und Partner, Bruecken";
    AnnexRecord *a = New_Record();
    std::snprintf(a->name, sizeof a->name, "Kurz");
    ASSERT_EQ(Save_User_Annex(1, a), 0);
    std::string text = Read_File(user_annex(1));
    // The record cannot hold the long name, so it is put into the saved file as text.
    text.replace(text.find("Kurz"), 4, longName);
    Write_File(user_annex(1), text);
    Build_Annex_List();
    ASSERT_STREQ(annexList.names[2], longName.c_str());

    AnnexRecord *read = New_Record();
    ASSERT_EQ(Load_Annex(1, nullptr, read), 1) << Get_Annex_Load_Problem();
    EXPECT_EQ(std::string(read->name), longName.substr(0, 27)); // the field holds 27 characters
    read->ec2.alphaCc = 0.8;                                    // an edit, then the editor's save
    // The record now carries the cut name of 27 characters. The save must recognise it as the
    // beginning of the name in the file and keep the full one.
    ASSERT_EQ(Save_User_Annex(1, read), 0);
    Build_Annex_List();
    EXPECT_STREQ(annexList.names[2], longName.c_str());
    // A record that was given another name is saved under it.
    std::snprintf(read->name, sizeof read->name, "Neu");
    ASSERT_EQ(Save_User_Annex(1, read), 0);
    Build_Annex_List();
    EXPECT_STREQ(annexList.names[2], "Neu");
}

TEST_F(AnnexTree, UserAnnexListStopsAtTheFirstGap) {
    std::filesystem::create_directories(dram() + "/NADS");
    for (int n : {1, 2, 4}) {
        AnnexRecord a = *New_Record();
        a.flagIndex = n;
        std::snprintf(a.name, sizeof a.name, "Buero %d", n);
        ASSERT_EQ(Save_User_Annex(n, &a), 0);
    }
    Build_Annex_List();
    // Two built-in annexes plus files 1 and 2. File 4 exists but stands behind the gap at 3, so
    // the list does not reach it.
    ASSERT_EQ(annexList.count, 4);
    EXPECT_STREQ(annexList.names[0], "EC-Standardparameter");
    EXPECT_STREQ(annexList.names[1], "Deutschland");
    EXPECT_STREQ(annexList.names[2], "Buero 1");
    EXPECT_STREQ(annexList.names[3], "Buero 2");
    EXPECT_EQ(annexList.fileNumbers[3], 2);
    EXPECT_EQ(annexList.flagIndexes[3], 2);
    // A null record deletes the file. The second call finds nothing to delete and returns -1.
    EXPECT_EQ(Save_User_Annex(4, nullptr), 0);
    EXPECT_FALSE(kvo::test::File_Exists(user_annex(4)));
    EXPECT_EQ(Save_User_Annex(4, nullptr), -1);
}

TEST_F(AnnexTree, SaveThatCannotWriteKeepsTheOldFile) {
    std::filesystem::create_directories(dram() + "/NADS");
    AnnexRecord a = *New_Record();
    ASSERT_EQ(Save_User_Annex(1, &a), 0);
    const std::string before = Read_File(user_annex(1));
    // Without write permission on the folder no file can be created or renamed in it, though an
    // existing file could still be overwritten in place.
    std::filesystem::permissions(dram() + "/NADS",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    a.ec2.alphaCc = 0.85;
    const int result = Save_User_Annex(1, &a);
    // Given back before the checks, so that the temporary tree can be removed whatever they find.
    std::filesystem::permissions(dram() + "/NADS", std::filesystem::perms::owner_all);
    if (geteuid() != 0) {
        EXPECT_EQ(result, 1); // root may write anyway
    }
    if (result == 1) {
        EXPECT_EQ(Read_File(user_annex(1)), before);
    }
}

// The shipped file must match the writer byte for byte. A change to a default value or to the file
// format therefore needs a new Standard.NAD, with flag 19 and this name.
TEST_F(AnnexTree, StandardFileIsTheWriterOutputOfTheDefaults) {
    AnnexRecord a = *New_Record();
    a.flagIndex = 19;
    std::snprintf(a.name, sizeof a.name, "EC-Standardparameter");
    EXPECT_EQ(Read_File(data() + "/NAD/Standard.NAD"), Annex_Text(a));
}

TEST_F(AnnexTree, GermanEC2RecordIsLoadedOnceAndFallsBackToTheEcValues) {
    AnnexRecordEC2 r;
    Set_EC2_Annex_Defaults(&r);
    Get_German_EC2_Annex(&r);
    EXPECT_EQ(r.naDeSwitch, 1);
    EXPECT_EQ(r.alphaCc, 0.85); // DIN EN 1992-1-1/NA, NDP 3.1.6(1)P
    // The record is read once and then kept, so without this reset the removal of the file would
    // go unnoticed.
    Reset_German_EC2_Scratch();
    std::filesystem::remove(data() + "/NAD/Deutschland.NAD");
    Get_German_EC2_Annex(&r);
    EXPECT_EQ(r.naDeSwitch, 0);
    EXPECT_EQ(r.alphaCc, 1.0);
    // Not tried again: the file that appears now is not seen in this run.
    std::filesystem::copy_file(kvo::test::Source_Dir() + "/data/NAD/Deutschland.NAD",
                               data() + "/NAD/Deutschland.NAD");
    Get_German_EC2_Annex(&r);
    EXPECT_EQ(r.alphaCc, 1.0);
    // A file refused for an implausible factor gives the EC values, none of its own.
    std::string text = Read_File(data() + "/NAD/Deutschland.NAD");
    const std::string factors = " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000";
    // With npos the replace below would throw instead of giving a clear failure.
    ASSERT_NE(text.find(factors), std::string::npos);
    // The 9 characters are the first factor with its leading blank. The replacement has the same
    // length, so the other six factors stay as they are.
    text.replace(text.find(factors), 9, " 0.004000");
    Write_File(data() + "/NAD/Deutschland.NAD", text);
    Reset_German_EC2_Scratch();
    Get_German_EC2_Annex(&r);
    EXPECT_EQ(r.gammaC[0], 1.5); // EN 1992-1-1, Table 2.1N
    EXPECT_EQ(r.alphaCc, 1.0);   // EN 1992-1-1, 3.1.6(1)P
}

} // namespace
