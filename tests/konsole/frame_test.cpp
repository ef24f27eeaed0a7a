// The program frame: file names from the command line, the position header
// in both forms, the entry's command-line and environment cases, the
// refresh run, the import-log copy, the safe save and the export.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/testing.h"
#include "konsole_fixture.h"
#include "printlist/print_list.h"
#include "support/konsole/program_run.h"

namespace {

using kvo::konsoletest::PositionTest;
using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::TempDir;
using kvo::test::Write_File;

// Runs the program's entry and its file functions against a temporary folder and checks return
// values, globals and the files left behind. Id() is the path prefix from which the position's
// files are named, and Refresh() starts the entry on it with file number 3, so those files end in
// _03. Tests that call the read or save functions without such a run first set the prefix and then
// build the names, because both are kept in globals. Environment variables and the interactive
// runner are process-wide too, so TearDown resets them before the next test.
class FrameTest : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        setenv("KVO_PRIVATE_DATAPATH", folder_.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KVO_PRIVATE_DATAPATH");
        unsetenv("TEMP");
        interactiveRunner = nullptr;
        PositionTest::TearDown();
    }
    std::string Id() const { return folder_.file("ABCD0001"); }
    int Run(std::vector<std::string> args) { return kvo::test::Run_Corbel(std::move(args)); }
    // The arguments follow the usage line: component id, icon id 7, file id 3, position id 12. The
    // fifth one selects the refresh run.
    int Refresh() { return Run({Id(), "7", "3", "12", "-refresh"}); }
    TempDir folder_;
};

// The file number is padded to two digits and the position id to four: 3 gives _03, and 12 gives
// 0012 in the plot file's name.
TEST_F(FrameTest, FileNamesComeFromIdFileNumberAndPositionId) {
    ASSERT_NE(Set_Data_File_Prefix("ABCD0001"), nullptr);
    ASSERT_EQ(Build_Position_File_Names("ABCD0001", 3, 12), 0);
    EXPECT_STREQ(Get_Data_File_Name(inputFileSuffix), "ABCD0001_03.INP");
    EXPECT_STREQ(Get_Data_File_Name(printListName), "ABCD0001_03.OLI");
    EXPECT_STREQ(headerFileSuffix, "_03.TXT");
    EXPECT_STREQ(plotFileName, "ABCD00010012.SPF");
    EXPECT_STREQ(Get_File_Number_Suffix(), "_03");
    // The header file takes the first four characters of the name.
    Write_File(folder_.file("ABCD_03.TXT"), "12a:Konsole Achse B\n");
    // The folder part of the path is kept while ABCD0001 is cut to ABCD. The suffix _03.TXT comes
    // from the names built above, so this call must follow them.
    EXPECT_EQ(Load_Position_Header(Id().c_str()), 0);
    EXPECT_STREQ(positionHeader.number, "12a");
    // A name that would have to be cut is refused.
    const std::string longId(255, 'x');
    EXPECT_EQ(Build_Position_File_Names(longId.c_str(), 3, 12), 1);
}

// Without a colon form, the second line is the number and the third the title. The number is cut
// to 6 characters and the title to 50. A missing title gives 1, yet a number already read stays,
// as with "7".
TEST_F(FrameTest, HeaderFileInBothForms) {
    struct Case {
        const char *bytes;
        int result;
        const char *number, *title;
    };
    const std::string longTitle(80, 't');
    const Case cases[] = {
        {"Kopf\n12a\nKonsole Achse B\n", 0, "12a", "Konsole Achse B"},
        {"Kopf\r\n123456789\r\nTitel\r\n", 0, "123456", "Titel"},
        {"12a:Konsole Achse B\n", 0, "12a", "Konsole Achse B"},
        {"123456789:Konsole\n", 0, "123456", "Konsole"},
        {"Kopf\n7\n", 1, "7", ""},
        {"ohne Doppelpunkt\n", 1, "", ""},
        {"", 1, "", ""},
    };
    for (const Case &c : cases) {
        // The cases share one file and the same globals, so the empty strings expected after a
        // good header also show that each read clears the previous values.
        Write_File(folder_.file("h.TXT"), c.bytes);
        EXPECT_EQ(Read_Position_Header_File(folder_.file("h.TXT").c_str()), c.result) << c.bytes;
        EXPECT_STREQ(positionHeader.number, c.number) << c.bytes;
        EXPECT_STREQ(positionHeader.title, c.title) << c.bytes;
    }
    Write_File(folder_.file("h.TXT"), "1:" + longTitle + "\n");
    EXPECT_EQ(Read_Position_Header_File(folder_.file("h.TXT").c_str()), 0);
    EXPECT_EQ(std::string(positionHeader.title), longTitle.substr(0, 50));
    EXPECT_EQ(Read_Position_Header_File(folder_.file("missing.TXT").c_str()), 1);
}

TEST_F(FrameTest, CommandLineAndEnvironmentCases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({Id(), "7", "3"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "usage: kald_127 Bauteilkennung Icon-Id File-Id Pos-Id\n");
    unsetenv("KVO_PRIVATE_DATAPATH");
    EXPECT_EQ(Refresh(), 0);
    // The data path is restored so that the next run can fail only for the absent EXEC.
    setenv("KVO_PRIVATE_DATAPATH", folder_.path().c_str(), 1);
    unsetenv("EXEC");
    EXPECT_EQ(Refresh(), 0);
    EXPECT_FALSE(File_Exists(Id() + "_03.OLI"));
    setenv("EXEC", exec().c_str(), 1);
    // Another fifth argument starts the interactive run.
    EXPECT_EQ(Run({Id(), "7", "3", "12", "-refresh2"}), 0);
    // The option is compared as a whole: -refresh2 begins like -refresh but leaves refresh mode
    // off.
    EXPECT_EQ(refreshMode, 0);
    // The runner's result becomes the result of the program, hence the 1 below.
    interactiveRunner = [] { return 1; };
    EXPECT_EQ(Run({Id(), "7", "3", "12"}), 1);
}

TEST_F(FrameTest, RefreshRunWritesThePrintListOfThePosition) {
    // No input file: the empty position.
    Write_File(folder_.file("ABCD_03.TXT"), "Kopf\nK1\nKonsole an Stütze\n");
    EXPECT_EQ(Refresh(), 1);
    EXPECT_EQ(refreshMode, 1);
    const std::string list = Read_File(Id() + "_03.OLI");
    EXPECT_NE(list.find("#CONTENTS\n POS. K1: Konsole an Stütze\n"), std::string::npos) << list;
    // The defaults saved and read back.
    Use_German_Annex();
    Set_Position_Defaults(&positionModel);
    // The save needs no names of its own here: it writes to those built by the refresh run above.
    ASSERT_EQ(Save_Position_Input_File(), 0);
    // With the model emptied, the height of 40 checked below has to come from the saved file.
    Free_Position_Model(&positionModel);
    EXPECT_EQ(Refresh(), 1);
    EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 40);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
}

TEST_F(FrameTest, UnreadableInputEndsARefreshRunWithoutAPrintList) {
    Write_File(Id() + "_03.INP", " 5\n");
    EXPECT_EQ(Refresh(), 0);
    EXPECT_FALSE(File_Exists(Id() + "_03.OLI"));
    // A refresh run fails silently, whereas the same read error outside it shows a message.
    EXPECT_TRUE(kvo::host::Host_Log().messages.empty());
    Write_File(Id() + "_03.INP", " 4\n 4 1\n");
    EXPECT_EQ(Refresh(), 0);
    EXPECT_FALSE(File_Exists(Id() + "_03.OLI"));
    // A print list that cannot be created.
    std::filesystem::remove(Id() + "_03.INP");
    // A directory of the same name blocks the creation. The damaged input was removed first, since
    // a missing one reads as the empty position and the 0 then comes from the print list alone.
    std::filesystem::create_directory(Id() + "_03.OLI");
    EXPECT_EQ(Refresh(), 0);
}

TEST_F(FrameTest, ReadErrorOutsideARefreshRunGivesTheDefaultsAndCopiesTheImportLog) {
    Set_Data_File_Prefix(Id().c_str());
    Build_Position_File_Names(Id().c_str(), 3, 12);
    Write_File(Id() + "_03.INP", " 4\n 4 1\n");
    Write_File(Id() + "_03.EXP", "KVO-Export-Bauteil: Rahmen\n");
    EXPECT_EQ(Read_Position_at_Start(), 0);
    EXPECT_EQ(Read_File(Id() + "_03_TMP.EXP"), "KVO-Export-Bauteil: Rahmen\n");
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].title, "Lesefehler");
    EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 40);
    // A negative version: the defaults, no copy of the log.
    std::filesystem::remove(Id() + "_03_TMP.EXP");
    // The earlier copy is deleted beforehand, so its absence afterwards proves that this read made
    // none.
    Write_File(Id() + "_03.INP", " -1\n");
    EXPECT_EQ(Read_Position_at_Start(), 0);
    EXPECT_FALSE(File_Exists(Id() + "_03_TMP.EXP"));
}

TEST_F(FrameTest, TheAnnexOfTheFileIsActiveBeforeItsDataCheck) {
    Use_Ec_Standard();
    Set_Position_Defaults(&positionModel);
    positionModel.strutAngle = 20; // cot 2.75: kept only under the German annex
    Set_Data_File_Prefix(Id().c_str());
    Build_Position_File_Names(Id().c_str(), 3, 12);
    Use_German_Annex();
    ASSERT_EQ(Save_Position_Input_File(), 0);
    // The literal is split after \xAE because the D and e that follow are hex digits and would be
    // taken into the escape.
    EXPECT_NE(Read_File(Id() + "_03.INP")
                  .find("ACTIV_NADNAME\n\xAE"
                        "Deutschland\xAF"),
              std::string::npos);
    // Switching back leaves the file as the only source of the German annex. If the data check ran
    // before the annex was activated, the angle of 20 would not survive.
    Use_Ec_Standard();
    EXPECT_EQ(Read_Position_at_Start(), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(positionModel.strutAngle, 20);
}

TEST_F(FrameTest, ExportReplacesTheTransferFileAndNeverFollowsALink) {
    Use_German_Annex();
    Set_Position_Defaults(&positionModel);
    EXPECT_EQ(Export_Position_Data(), 1);
    EXPECT_NE(kvo::host::Host_Log().messages.back().lines[0].find("nicht exportiert"), std::string::npos);
    TempDir temp;
    setenv("TEMP", temp.path().c_str(), 1);
    const std::string transfer = temp.file("6W-EC2ZM#export.dat");
    const std::string victim = folder_.file("victim.txt");
    Write_File(victim, "keep");
    // The link stands where the export will write. Opening it for writing would overwrite the
    // target, so "keep" must survive and a regular file must take the link's place.
    std::filesystem::create_symlink(victim, transfer);
    EXPECT_EQ(Export_Position_Data(), 0);
    EXPECT_EQ(Read_File(victim), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(transfer));
    const std::string text = Read_File(transfer);
    EXPECT_EQ(text.rfind(" 4\n", 0), 0u);
    EXPECT_NE(text.find("ACTIV_NADNAME"), std::string::npos);
    EXPECT_NE(kvo::host::Host_Log().messages.back().lines[0].find("erfolgreich"), std::string::npos);
}

} // namespace
