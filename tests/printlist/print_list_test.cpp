// Opening and closing a print list: contents line, version line, program
// codes, and a whole print list written with every kind of block.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "host/base/cp850.h"
#include "oli_support.h"
#include "printlist/ioliwrt.h"

namespace kvo::test {
namespace {

// Every list is a real file in a temporary directory, named by joining the data prefix and the
// list name. The tests open it, write through the returned stream, close it and only then read the
// bytes back, since buffered output may not be in the file earlier. EXEC is unset at the start, so
// a version line appears only after Write_Version has created a VERSION file and pointed EXEC at
// it. The last test mixes all the writers in one list and passes the bytes to Check_Well_Formed,
// which follows the block structure line by line instead of comparing text.
class PrintListTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        // Prefix and name are simply joined: "/POS" and "_01.OLI" give the POS_01.OLI that
        // List_Bytes reads.
        Set_Data_File_Prefix((dir_.path() + "/POS").c_str());
        Set_Print_List_Name("_01.OLI");
        unsetenv("EXEC");
    }
    void TearDown() override {
        unsetenv("EXEC");
        Set_Print_List_Name("");
        OliTest::TearDown();
    }
    // The program directory of this program (application number 127) with a
    // VERSION file.
    void Write_Version(const std::string &firstLine) {
        std::filesystem::create_directories(dir_.path() + "/6W-EC203");
        Write_File(dir_.path() + "/6W-EC203/VERSION", firstLine + "\n");
        // EXEC names the parent; the program directory below it is found from the application
        // number.
        KVOSetEnv("EXEC", dir_.path().c_str(), 1);
    }
    std::string List_Bytes() { return Read_File(dir_.path() + "/POS_01.OLI"); }
    TempDir dir_;
};

TEST_F(PrintListTest, HeadWithContentsAndVersionLine) {
    Write_Version("6W-EC2?? Konsolen V 2.07");
    // The 1 keeps "#NEWPAGE" out of the file, which a 0 would put first, and 16.0 becomes the
    // reserveSpaceCM value.
    std::FILE *list = Open_Print_List("12", "Konsole A", 1, 16.0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_Print_List(list), 0);
    // Characters 7 and 8 of the version text become the product code ZM.
    EXPECT_EQ(List_Bytes(), "#OLI reserveSpaceCM 16\n"
                            "#CONTENTS\n POS. 12: Konsole A\n"
                            "#OLI storeYPosition 1\n"
                            "#OLI setMarginsCM 1 12 0\n"
                            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCES"
                            "6W-EC2ZM Konsolen V 2.07\n#END_OF_TEXT\n"
                            "#OLI restoreYPosition 1\n"
                            "#OLI setMarginsCM 1 0 0\n");
}

TEST_F(PrintListTest, ContentsEntries) {
    struct Case {
        const char *number, *title, *entry;
    };
    // The colon stands only between a number and a title that are both present. Null counts as
    // empty, and with neither the line after "#CONTENTS" is still written, but empty.
    const Case cases[] = {
        {"12", "Konsole A", " POS. 12: Konsole A"},
        {"12", "", " POS. 12"},
        {"", "Test", " Test"},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case &c : cases) {
        // Every round opens the same file name, and the comparison of the whole content shows that
        // nothing of the previous round remains.
        std::FILE *list = Open_Print_List(c.number, c.title, 1, 6.0, 0);
        ASSERT_NE(list, nullptr);
        Close_Print_List(list);
        // Without EXEC there is no version line.
        EXPECT_EQ(List_Bytes(), std::string("#OLI reserveSpaceCM 6\n#CONTENTS\n") + c.entry + "\n")
            << c.entry;
    }
}

TEST_F(PrintListTest, FirstPageFlagAndShortVersionText) {
    Write_Version("V 2.0"); // shorter than 8 characters: left as it is
    std::FILE *list = Open_Print_List("3", "", 0, 6.0, 0);
    ASSERT_NE(list, nullptr);
    Close_Print_List(list);
    const std::string bytes = List_Bytes();
    EXPECT_EQ(bytes.rfind("#NEWPAGE\n#OLI reserveSpaceCM 6\n", 0), 0u);
    EXPECT_NE(bytes.find(" \xCESV 2.0\n"), std::string::npos);
}

TEST_F(PrintListTest, OpeningResetsTheHeadings) {
    std::FILE *list = Open_Print_List("1", "", 1, 6.0, 0);
    Write_Oli_Heading(list, 1, "A");
    // Leaves the counters of levels 1 and 2 in use, so that the second opening has something to
    // reset.
    Write_Oli_Heading(list, 2, "a");
    Close_Print_List(list);
    list = Open_Print_List("1", "", 1, 6.0, 1); // numbers off
    Write_Oli_Heading(list, 1, "B");
    // Without the reset this would be 2. The counter still runs with the numbers off; only the
    // number text is absent, hence the null pointer below.
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 1);
    EXPECT_EQ(Get_Last_Oli_Heading_Number(), nullptr);
    Close_Print_List(list);
    EXPECT_NE(List_Bytes().find("\n B\n"), std::string::npos);
}

TEST_F(PrintListTest, SimpleFormAndFailures) {
    std::FILE *list = Open_Print_List_Simple("7", "Kragen", 0);
    ASSERT_NE(list, nullptr);
    Close_Print_List(list);
    EXPECT_EQ(List_Bytes(),
              "#NEWPAGE\n#OLI setFlags 0x380\n#OLI setLayout 0x1013\n#CONTENTS\n POS. 7: Kragen\n");

    // The directory "missing" is never created, so the file cannot be opened and both forms return
    // null.
    Set_Data_File_Prefix((dir_.path() + "/missing/POS").c_str());
    EXPECT_EQ(Open_Print_List("1", "x", 1, 6.0, 0), nullptr);
    EXPECT_EQ(Open_Print_List_Simple("1", "x", 1), nullptr);
    EXPECT_EQ(Close_Print_List(nullptr), 0);
}

TEST_F(PrintListTest, ProgramCodesByApplicationNumber) {
    struct Case {
        int number;
        const char *ec2Code, *ec2Number, *ec3Code, *ec3Number, *directory;
    };
    const Case cases[] = {
        {127, "ZM", "03", "??", "??", "6W-EC203"}, {125, "XM", "01", "??", "??", "6W-EC201"},
        {150, "??", "??", "SA", "01", "6W-EC301"}, {181, "??", "??", "S5", "32", "6W-EC332"},
        {200, "??", "??", "??", "??", "6W-EC3??"},
    };
    for (const Case &c : cases) {
        kvo::host::Set_Application_Number(c.number);
        // Two characters and the terminator. One buffer serves all four calls because each result
        // is compared before the next call overwrites it.
        char two[3] = {0, 0, 0};
        EXPECT_STREQ(Get_Ec2_Program_Code(two), c.ec2Code) << c.number;
        EXPECT_STREQ(Get_Ec2_Program_Number(two), c.ec2Number) << c.number;
        EXPECT_STREQ(Get_EC3_Program_Code(two), c.ec3Code) << c.number;
        EXPECT_STREQ(Get_EC3_Program_Number(two), c.ec3Number) << c.number;
        char directory[16];
        EXPECT_STREQ(Get_Program_Directory_Name(directory), c.directory) << c.number;
    }
}

// Checks the block structure of a print list: a "#SHOWPARA" block runs from
// its keyword to the "-1" after a closing end record; nothing else starts
// inside it, and no block is left open.
std::string Check_Well_Formed(const std::string &bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each line is stored without its line end. After the loop, start stands behind the last line
    // end, so anything still left there is an unfinished line.
    for (std::size_t at; (at = bytes.find('\n', start)) != std::string::npos; start = at + 1)
        lines.push_back(bytes.substr(start, at - start));
    if (start != bytes.size()) return "the last line has no line end";
    enum { Outside, Para, Table, Grafic } state = Outside;
    // endRecordNext is set by "#END_OF_TEXT" inside a paragraph block: the line after it holds the
    // end record's flags.
    bool endRecordNext = false, closing = false;
    int graficEnds = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        // Whole lines are compared, so written text, which starts with a space, cannot pass for a
        // keyword.
        const bool keyword = l == "#SHOWPARA" || l == "#SHOWTABLE" || l == "#SHOWGRAFIC";
        if (keyword && state != Outside)
            return "block opened inside a block at line " + std::to_string(i + 1);
        if (state == Outside) {
            if (l == "#SHOWPARA")
                state = Para;
            else if (l == "#SHOWTABLE")
                state = Table;
            else if (l == "#SHOWGRAFIC")
                state = Grafic, graficEnds = 0;
            else if (l == "#END_OF_TEXT")
                return "stray end of text at line " + std::to_string(i + 1);
            // Lines between blocks, such as the "#OLI" commands and the contents entry, are
            // accepted unchecked.
            continue;
        }
        if (state == Table && l == "#END_OF_TEXT") state = Outside;
        if (state == Table && l == " 0 0 0 0") state = Outside; // title-only form
        // A graphic block's second "-1" line ends it (the first ends its header).
        if (state == Grafic && (l == " -1" || l == "-1") && ++graficEnds == 2) state = Outside;
        // A "-1" alone does not end this state, because every paragraph format ends with one too;
        // only the end record decides.
        if (state == Para) {
            if (l == "#END_OF_TEXT") {
                endRecordNext = true;
                continue;
            }
            if (endRecordNext) {
                endRecordNext = false;
                const unsigned long flags = std::stoul(l, nullptr, 16);
                // 0x4 announces another paragraph. "0x1004" thus skips its value line, for
                // instance "2 0.5", and stays in the block, while "0x0" closes it and must be
                // followed by "-1".
                closing = !(flags & 0x4);
                if (flags & 0x1000) ++i; // its value line
                if (closing) {
                    if (i + 1 >= lines.size() || lines[i + 1] != "-1") return "closing record without -1";
                    // Steps over the "-1" that was just checked, so that the next round starts
                    // outside the block.
                    ++i;
                    state = Outside;
                }
            }
        }
    }
    if (state != Outside) return "a block is left open";
    return "";
}

TEST_F(PrintListTest, APrintListWithEveryKindOfBlockIsWellFormed) {
    Write_Version("6W-EC2?? Konsolen V 2.07");
    std::FILE *list = Open_Print_List("12", "Konsole A", 1, 16.0, 0);
    ASSERT_NE(list, nullptr);
    Write_Oli_Heading(list, 1, "Baustoffe");
    // No line break here: the next call continues the same line.
    Write_Oli_Text(list, "Beton C30/37, ");
    Write_Oli_Text(list, "Betonstahl B500B\n");
    // Makes the preceding end record carry 0x1000 and a value line, the case that the checker has
    // to skip.
    Add_Oli_Space_Before(0.3);
    Write_Ok_Line(list, "Druckstrebe");
    Write_Error_Line(list, "Zugband versagt");
    End_Oli_Text(list);
    Write_Oli_Heading(list, 2, "Lasten");
    // The table goes straight to the stream, past the text layer, so no paragraph block may be
    // open here; otherwise the checker would report a block inside a block.
    std::fprintf(list, "#SHOWTABLE\n1 0 0\n Bemessungslasten\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(list, " LK 1\xCEt");
    Write_Oli_Value_Cell(list, 2.5, 2.5);
    std::fprintf(list, "\n#END_OF_TEXT\n");
    Write_Oli_Text_Line(list, "b = %.3f cm", 12.5);
    Write_Oli_Check_Line(list, "V", 3.2, "<=", 3.0, 2, "MN", "ok", "zu gross");
    Write_Oli_Emphasised_Line(list, "Hinweis");
    Write_Oli_Symbol_Graphic(list, "Konsole", 2.0, 1.0);
    for (int i = 0; i < 4; ++i)
        Write_Oli_List_Separator(list, i, 3, "Gruppe");
    End_Oli_Text(list);
    Print_Remarks_With_Logo(list, "Vorbemerkung zur Konsole");
    std::FILE *errors = Open_Error_List(".ERR");
    ASSERT_NE(errors, nullptr);
    Write_Error_List_Row(errors, 1, "Konsole zu kurz");
    Append_List_File(list, errors);
    // The error list has to stay open while it is appended, and closing it is left to the caller.
    std::fclose(errors);
    Set_Oli_Format_Version(334);
    // Left without a line break or an end call on purpose: the writers that follow must cope with
    // the open block under format version 334 as well.
    Write_Oli_Text(list, "offene Zeile");
    Write_Oli_Text_Line(list, "alte Form");
    Write_Oli_Heading(list, 1, "Alte Form");
    Set_Oli_Format_Version(338);
    Write_Oli_Text(list, "Schluss");
    EXPECT_EQ(Close_Print_List(list), 0);
    // Read only after closing, when the last block and all buffered bytes are in the file.
    const std::string bytes = List_Bytes();
    EXPECT_EQ(Check_Well_Formed(bytes), "") << bytes;
    // The check itself sees a table inside open text and an unclosed block.
    EXPECT_NE(Check_Well_Formed("\n#SHOWPARA\n0x0\n4\n-1\n a\n#SHOWTABLE\n"), "");
    // Here the end record 0x4 promises a second paragraph whose text and closing record never
    // come, so the state is still Para at the end.
    EXPECT_NE(Check_Well_Formed("\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"), "");
    // The last text was closed by Close_Print_List.
    EXPECT_TRUE(bytes.ends_with("\n Schluss\n#END_OF_TEXT\n0x0\n-1\n"));
}

} // namespace
} // namespace kvo::test
