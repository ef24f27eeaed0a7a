// The paragraph layer: block, paragraph and line structure of "#SHOWPARA"
// blocks, the format and end records, tab stops, limits and failures.
#include <cstdarg>
#include <string>

#include "oli_support.h"
#include "printlist/tab_lists.h"

namespace kvo::test {
namespace {

using ParagraphTest = OliTest;

TEST_F(ParagraphTest, BlockWithTwoParagraphsCarriesTheSpaceBetweenThem) {
    EXPECT_EQ(Write_Oli_Text(list_, "Erste Zeile\n"), 0);
    Add_Oli_Space_Before(0.5);
    EXPECT_EQ(Write_Oli_Text(list_, "Zweite"), 0);
    EXPECT_EQ(Write_Oli_Text(list_, " %s\n", "Zeile"), 0);
    EXPECT_EQ(End_Oli_Text(list_), 0);
    // Second paragraph: the end record of the first carries the space (0x1000)
    // and "another follows" (0x4); the repeated format has no space line.
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n Erste Zeile\n"
                      "#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n4\n-1\n Zweite Zeile\n"
                      "#END_OF_TEXT\n0x0\n-1\n");
    // Space counted in lines: two of 0.38 cm.
    Reset_Oli_Paragraph_Layer();
    Write_Oli_Text(list_, "a\n");
    Add_Oli_Space_Lines(list_, 2);
    Write_Oli_Text(list_, "b\n");
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.76\n0x0\n4\n-1\n b\n"
                      "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphTest, LinesContinueUntilTheirLineBreak) {
    struct Case {
        std::vector<std::string> texts;
        std::string lines; // what stands between the format's "-1" and "#END_OF_TEXT"
    };
    const Case cases[] = {
        {{"A", "B\n"}, " AB\n"},          {{"\n"}, " \n"},
        {{"x\n\ny\n"}, " x\n \n y\n"},    {{"offen"}, " offen\n"}, // End_Oli_Text ends the open line
        {{"a", "\n", "b\n"}, " a\n b\n"}, {{"50 % Last\n"}, " 50 % Last\n"},
    };
    for (const Case &c : cases) {
        Reset_Oli_Paragraph_Layer();
        for (const std::string &t : c.texts)
            Write_Oli_Text(list_, "%s", t.c_str());
        End_Oli_Text(list_);
        EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n" + c.lines + "#END_OF_TEXT\n0x0\n-1\n") << c.lines;
    }
}

int Write_D1(std::FILE *f, void *) { return std::fputs("D1\n", f) >= 0; }
int Write_Tabs(std::FILE *f, void *) { return std::fputs("T\n", f) >= 0; }
int Fail_Writer(std::FILE *, void *) { return 0; }

TEST_F(ParagraphTest, FormatRecordWritesEveryFieldInItsOrder) {
    ParagraphFormat f = defaultParagraphFormat;
    f.flags = 0x80 | 0x10; // 0x10 is a content bit: recomputed, stays since space is set
    f.dataWriter1 = &Write_D1;
    f.type = 3;
    f.spaceBefore = 0.25; // kind 2 -> code 2
    f.leftIndent = 0.5;
    f.leftIndentKind = 1; // -> code 1
    f.rightIndent = 0;    // kind 2 -> code 2
    f.tabWriter = &Write_Tabs;
    f.scale = 1.5;
    f.firstLineIndent = -0.3;
    f.firstLineIndentKind = 4; // neither bit 1 nor bit 0 -> code 4
    f.pairA = 7;
    f.pairB = 9;
    EXPECT_EQ(Write_Oli_Paragraph_Format(list_, &f, 1), 0);
    // flags 0x80 | 0x1 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800 = 0xef1
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0xef1\nD1\n3\n2 0.25\n1 0.5 2 0\nT\n1.5\n4 -0.3\n7 9\n");

    EXPECT_EQ(Write_Oli_Paragraph_Format(list_, nullptr, 0), 0);
    EXPECT_EQ(Take(), "0x0\n4\n");
    EXPECT_EQ(Write_Oli_Paragraph_Start(list_, nullptr), 0); // the format with the block's head
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n");
    f.dataWriter2 = &Fail_Writer; // a writer that fails counts as a failed write
    EXPECT_EQ(Write_Oli_Paragraph_Format(list_, &f, 0), -1);
    EXPECT_EQ(Write_Oli_Paragraph_Format(nullptr, &f, 0), -1);
}

TEST_F(ParagraphTest, EndRecordWriters) {
    const ParagraphEnd spaced{0x2000, 0.3, 2};
    EXPECT_EQ(Write_Oli_Paragraph_End(list_, &spaced, 0), 0);
    EXPECT_EQ(Take(), "0x3004\n2 0.3\n");
    const ParagraphEnd stale{0x1004, 0.0, 2}; // 0x1000 follows the value, 0x4 the closing flag
    EXPECT_EQ(Write_Oli_Paragraph_Close(list_, &stale), 0);
    EXPECT_EQ(Take(), "0x0\n-1\n");
    EXPECT_EQ(Write_Oli_Paragraph_Change(list_, nullptr, nullptr), 0);
    EXPECT_EQ(Take(), "0x4\n0x0\n4\n");
    EXPECT_EQ(Write_Oli_Record_End(nullptr), -1);
    EXPECT_EQ(Write_Oli_End_Of_Text(nullptr), -1);
}

TEST_F(ParagraphTest, BeginParagraphStartsANewOneEvenWithoutChange) {
    Write_Oli_Text(list_, "a\n");
    Begin_Oli_Paragraph();
    Write_Oli_Text(list_, "b\n");
    End_Oli_Text(list_);
    EXPECT_EQ(Take(),
              "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphTest, FormatSetBeforeEndDoesNotCarryOver) {
    Write_Oli_Text(list_, "a\n");
    Set_Oli_Left_Indent(2.0);
    Set_Oli_Paragraph_Type(5);
    EXPECT_EQ(End_Oli_Text(list_), 0);
    EXPECT_EQ(End_Oli_Text(list_), -1); // no block open: nothing written
    Take();
    Write_Oli_Text(list_, "b\n");
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphTest, CallerFlagsAndParagraphEndMark) {
    Set_Oli_Paragraph_Flags(0xFFFF); // only 0x8, 0x80 and 0x100 are taken
    Write_Oli_Text(list_, "a\n");
    Mark_Oli_Paragraph_End();
    Write_Oli_Text(list_, "b\n");
    End_Oli_Text(list_);
    // 0x188 written; the first end record carries 0x2000 (mark) | 0x100 (0x80 on
    // both formats) | 0x4; the mark makes the second text a new paragraph. The
    // closing record still sees 0x80 on both formats: 0x100.
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x188\n4\n-1\n a\n#END_OF_TEXT\n0x2104\n0x188\n4\n-1\n b\n"
                      "#END_OF_TEXT\n0x100\n-1\n");
}

TEST_F(ParagraphTest, IndentsAndScaleAreWrittenWithTheirCodes) {
    Set_Oli_Left_Indent(1.25);
    Set_Oli_Right_Indent(0.5);
    Set_Oli_First_Line_Indent(-0.4);
    Set_Oli_Scale(0.8);
    EXPECT_DOUBLE_EQ(Get_Oli_Left_Indent(), 1.25);
    EXPECT_DOUBLE_EQ(Get_Oli_Right_Indent(), 0.5);
    EXPECT_DOUBLE_EQ(Get_Oli_First_Line_Indent(), -0.4);
    EXPECT_DOUBLE_EQ(Get_Oli_Scale(), 0.8);
    Write_Oli_Text(list_, "x\n");
    End_Oli_Text(list_);
    // 0x20 | 0x400 | 0x800 = 0xc20
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0xc20\n4\n2 1.25 2 0.5\n0.8\n2 -0.4\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphTest, TabStopRecords) {
    Begin_Oli_Paragraph();
    const int kinds[2] = {17, 2};
    const double stops[2] = {1.14, 7.0};
    Set_Oli_Tab_Stops(2, kinds, stops, 2);
    Write_Oli_Text(list_, "a\xCEtb\n");
    Set_Oli_Tab_Spacing(2, 1.5);
    Write_Oli_Text(list_, "c\n");
    Clear_Oli_Tab_Stops();
    Write_Oli_Text(list_, "d\n");
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 1.14\n2 7\n-1\n a\xCEtb\n"
                      "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 1.5\n-1\n c\n"
                      "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n d\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphTest, TabStopsAreCutToOneHundredAndLostBeforeTheLayerStarts) {
    std::vector<double> stops(150);
    for (int i = 0; i < 150; ++i)
        stops[static_cast<std::size_t>(i)] = i + 1;
    Set_Oli_Tab_Stops(2, nullptr, stops.data(), 150); // before the layer started
    Write_Oli_Text(list_, "a\n");
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n"); // the first text reset the format

    Set_Oli_Tab_Stops(2, nullptr, stops.data(), 150);
    Write_Oli_Text(list_, "b\n");
    const std::string bytes = Take();
    EXPECT_NE(bytes.find("0x0 100\n2 1\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n2 100\n-1\n b\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\n2 101\n"), std::string::npos);
}

TEST_F(ParagraphTest, TextLimitNullStreamAndEmptyText) {
    const std::string fits(999, 'x');
    EXPECT_EQ(Write_Oli_Text(list_, "%s", fits.c_str()), 0);
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n " + fits + "\n#END_OF_TEXT\n0x0\n-1\n");

    const std::string tooLong(1000, 'x');
    EXPECT_EQ(Write_Oli_Text(list_, "%s", tooLong.c_str()), -1);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Write_Oli_Text(nullptr, "a"), -1);
    EXPECT_EQ(End_Oli_Text(nullptr), -1);
    // An empty text opens the block and writes no line.
    EXPECT_EQ(Write_Oli_Text(list_, "%s", ""), 0);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n");
}

int failingCalls = 0;
int Failing_Fprintf(std::FILE *, const char *, ...) {
    ++failingCalls;
    return -1;
}
int Marking_Fprintf(std::FILE *f, const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::fputc('|', f);
    const int n = std::vfprintf(f, format, args);
    va_end(args);
    return n;
}

TEST_F(ParagraphTest, OutputGoesThroughTheHostsStdioTable) {
    void *table[20];
    for (int i = 0; i < 20; ++i)
        table[i] = StdioTable[i];
    table[kStdioFprintf] = reinterpret_cast<void *>(&Marking_Fprintf);
    KVOSetStdioFctPtr(table);
    Write_Oli_Text(list_, "a\n");
    KVOSetStdioFctPtr(nullptr);
    // Every piece the layer wrote came through the table's fprintf.
    EXPECT_EQ(Take(), "|\n#SHOWPARA\n|0x0\n|4\n|-1\n| |a|\n");

    table[kStdioFprintf] = reinterpret_cast<void *>(&Failing_Fprintf);
    KVOSetStdioFctPtr(table);
    failingCalls = 0;
    EXPECT_EQ(Write_Oli_Text(list_, "b\n"), -1);
    EXPECT_EQ(failingCalls, 1); // the first failed write ends the call
    EXPECT_EQ(End_Oli_Text(list_), -1);
    KVOSetStdioFctPtr(nullptr);
}

} // namespace
} // namespace kvo::test
