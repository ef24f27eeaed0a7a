// The error list of the design engines, list files, quoted texts and the
// standard file-error messages.
#include <string>

#include "foundation/files.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "host/pixels.h"
#include "oli_support.h"

namespace kvo::test {
namespace {

// Drives the error list from opening the file to its two outlets, the print list and the table
// sheet on screen, then the quoted texts and the numbered file-error messages. Rows go into a file
// under the temporary directory, and that same open stream is handed to the append or show call.
// Expected strings are compared byte for byte, so blanks, header rows and end marks are part of
// the format. Streams opened by a test are closed by that test, after the calls that use them.
class ErrorListTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        kvo::host::Set_Message_Echo(false);
        // The prefix ends in a partial file name, so the suffix "_01.ERR" opens POS_01.ERR inside
        // the temporary directory.
        Set_Data_File_Prefix((dir_.path() + "/POS").c_str());
    }
    TempDir dir_;
};

TEST_F(ErrorListTest, ErrorListIsCollectedAndCopiedIntoThePrintList) {
    std::FILE *errors = Open_Error_List("_01.ERR");
    ASSERT_NE(errors, nullptr);
    // The engines return the row's code as their own error flag.
    int failures = 0;
    failures += Write_Error_List_Row(errors, 1, "Konsole zu kurz"_cp);
    // The percent sign followed by " d" would read as a printf conversion, so this row shows that
    // message text is copied literally.
    failures += Write_Error_List_Row(errors, 1, "Lager zu breit: 50 % der Breite"_cp);
    EXPECT_EQ(failures, 2);
    // Without a stream the row is dropped, but the code still comes back, so the caller's error
    // flag survives.
    EXPECT_EQ(Write_Error_List_Row(nullptr, 3, "x"), 3);

    // The stream still stands at its end after the writes, yet the whole list from its first line
    // is expected in the copy.
    EXPECT_EQ(Append_List_File(list_, errors), 0);
    EXPECT_EQ(Take(), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Konsole zu kurz\n Lager zu breit: 50 % der Breite\n"
                      "#END_OF_TEXT\n");
    std::fclose(errors);
    EXPECT_EQ(Append_List_File(list_, nullptr), 1);
    EXPECT_EQ(Append_List_File(nullptr, list_), 1);
}

TEST_F(ErrorListTest, CheckFailedBlock) {
    // The literal is split after \xCE because a hex escape takes in every following hex digit, and
    // "bDe" would be swallowed.
    const std::string failed = " \xCE"
                               "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n";
    // A null error stream is valid here and gives the notice alone, whereas a null target returns
    // 1.
    EXPECT_EQ(Append_Check_Failed_Block(list_, nullptr), 0);
    EXPECT_EQ(Take(), failed);
    std::FILE *errors = Open_Error_List("_01.ERR");
    ASSERT_NE(errors, nullptr);
    Write_Error_List_Row(errors, 1, "Zugband");
    EXPECT_EQ(Append_Check_Failed_Block(list_, errors), 0);
    EXPECT_EQ(Take(), failed + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zugband\n#END_OF_TEXT\n");
    std::fclose(errors);
    EXPECT_EQ(Append_Check_Failed_Block(nullptr, nullptr), 1);
}

TEST_F(ErrorListTest, ShownOnTheTableSheet) {
    std::FILE *errors = Open_Error_List("_01.ERR");
    ASSERT_NE(errors, nullptr);
    Write_Error_List_Row(errors, 1, "erste Meldung");
    Write_Error_List_Row(errors, 1, "zweite Meldung");
    Show_Error_List(errors);
    std::fclose(errors);
    const auto &sheets = kvo::host::Oli_Table_Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].title, "Fehlermeldungen");
    // The blank that leads each row in the file is gone from the sheet's lines.
    EXPECT_EQ(sheets[0].table.bodyLines, (std::vector<std::string>{"erste Meldung", "zweite Meldung"}));
    // Screen 1280 x 1024: (1280 - 7) / 2 = 636, (1024 - 7) / 2 = 508.
    EXPECT_EQ(sheets[0].placement, (std::vector<int>{512, 5, 5, 1268, 1012, 636, 508, 0, 0, 0, 0, 0, 0}));
    const int *colours = kvo::host::Oli_Table_Colours();
    EXPECT_EQ(colours[0], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours[1], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours[4], BUTTON_CI);
    EXPECT_EQ(Read_File(dir_.path() + "/POS_01.ERR"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste Meldung\n zweite Meldung\n#END_OF_TEXT\n");

    // The colours are set once per process.
    kvo::host::Oli_Table_Colours()[0] = 99;
    // The value 99 serves as a marker that a second initialisation would overwrite.
    Init_Oli_Table_Colours();
    EXPECT_EQ(kvo::host::Oli_Table_Colours()[0], 99);
}

TEST_F(ErrorListTest, QuotedTexts) {
    EXPECT_EQ(Write_Quoted_Text(list_, "C30/37"), 0);
    EXPECT_EQ(Write_Quoted_Text(list_, ""), 0);
    EXPECT_EQ(Write_Quoted_Text(nullptr, "x"), 1);
    EXPECT_EQ(Write_Quoted_Text(list_, nullptr), 1);
    const std::string longText(100, 'n');
    std::fprintf(list_, " \xAE%s\xAF\n", longText.c_str());
    std::fflush(list_);
    std::rewind(list_);
    // 100 characters plus the terminating zero, the longest text the reader is asked for below.
    char buffer[101];
    EXPECT_EQ(Read_Quoted_Text_100(list_, buffer), 0);
    EXPECT_STREQ(buffer, "C30/37");
    EXPECT_EQ(Read_Quoted_Text_100(list_, buffer), 1); // an empty text reads nothing
    std::rewind(list_);
    Take();
    // Here the quote starts at the first byte with no blank or newline around it, and all 100
    // characters must arrive.
    std::fprintf(list_, "\xAE%s\xAF", longText.c_str());
    std::rewind(list_);
    EXPECT_EQ(Read_Quoted_Text_100(list_, buffer), 0);
    EXPECT_EQ(std::string(buffer), longText);
    EXPECT_EQ(Read_Quoted_Text_100(nullptr, buffer), 1);
}

TEST_F(ErrorListTest, FileErrorMessages) {
    EXPECT_EQ(Show_Read_Error(), 101);
    EXPECT_EQ(Show_Write_Error(), 102);
    EXPECT_EQ(Show_Data_Error(), 103);
    Show_Message("frei");
    const auto &messages = kvo::host::Host_Log().messages;
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].lines, std::vector<std::string>{"Lesefehler !!!"});
    EXPECT_EQ(messages[1].lines, std::vector<std::string>{"Schreibfehler !!!"});
    EXPECT_EQ(messages[2].lines, std::vector<std::string>{"Datenfehler !!!"});
    EXPECT_EQ(messages[3].lines, std::vector<std::string>{"frei"});
    // The library's other entry registers the same table for the host.
    KVO_STDIO_FCT = nullptr;
    // The pointer was cleared first, so a match proves that this call stored the table.
    Register_Stdio_Table_2();
    EXPECT_EQ(KVO_STDIO_FCT, StdioTable);
    No_Operation();
    EXPECT_EQ(messages.size(), 4u);
}

} // namespace
} // namespace kvo::test
