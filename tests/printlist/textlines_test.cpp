// Text lines in both block forms, trimmed zeros and superscripts, mark-up
// queries, check lines, vertical position slots and line capacities.
#include <string>

#include "host/base/cp850.h"
#include "oli_support.h"

namespace kvo::test {
namespace {

using TextLineTest = OliTest;

// Checks the functions that write text and check lines, move the print position and measure lines,
// mostly by comparing the exact output from Take(). Para() builds the expected paragraph block, so
// a test states just the type and the lines. Text type, format version, zero trimming, margins and
// position slots are kept between calls: a setter changes what later calls in the same test write.
// Format version 334 selects the old form, in which a line is a table block followed by a move.
// Formatting and comparing functions return their result and are checked without a stream.
const std::string kParaEnd = "#END_OF_TEXT\n0x0\n-1\n";
// The lines are inserted as they are, so each must bring its own leading blank and line end.
std::string Para(int type, const std::string &lines) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(type) + "\n-1\n" + lines + kParaEnd;
}

TEST_F(TextLineTest, TextLineParagraphForm) {
    Write_Oli_Text_Line(list_, "A%s = %d", "s", 5);
    EXPECT_EQ(Take(), Para(7, " As = 5\n"));
    Write_Oli_Text_Line(list_, "%s", "");
    EXPECT_EQ(Take(), Para(7, " \n"));
    // The type stays set for the calls that follow. The text's own line end is not doubled, so the
    // result is one line, as for a text without it.
    Set_Oli_Text_Type(4);
    Write_Oli_Text_Line(list_, "%s", "100 %\n"); // a formatted text is not a format again
    EXPECT_EQ(Take(), Para(4, " 100 %\n"));
    Write_Oli_Text_Line(nullptr, "x");
}

TEST_F(TextLineTest, TextLineOldForm) {
    Set_Oli_Format_Version(334);
    Write_Oli_Text_Line(list_, "Zeile");
    EXPECT_EQ(Take(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.6011333\n");
    Write_Oli_Text_Line(list_, "\xCE_Gesamt\xCEr\n"); // a caption gets an empty body line and moves up
    EXPECT_EQ(Take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_Gesamt\xCEr\n \n#END_OF_TEXT\n"
                      "#OLI setYPositionCM 1 -0.38\n#OLI setYPositionCM 1 -0.6011333\n");
}

TEST_F(TextLineTest, TrailingZerosAndSuperscripts) {
    struct Case {
        const char *in, *out;
    };
    const Case trimmed[] = {
        {"b = 12.500 cm", "b = 12.5 cm"}, {"x = 3.00", "x = 3"},
        {"Nr. 1. Satz", "Nr. 1 Satz"}, // a point after a digit without decimals goes
        {"Pos. 2.10 m", "Pos. 2.1 m"}, // the point after "s" is no decimal point
        {"Ende 1.", "Ende 1."},        // the last character stays
        {".50 und 0.05", ".50 und 0.05"},
    };
    // Trimming works on the finished line and not on the arguments, so numbers that arrive inside
    // a "%s" text are shortened too.
    Set_Oli_Trim_Zeros(1);
    for (const Case &c : trimmed) {
        Write_Oli_Text_Line(list_, "%s", c.in);
        EXPECT_EQ(Take(), Para(7, std::string(" ") + c.out + "\n")) << c.in;
    }
    Set_Oli_Trim_Zeros(0);
    Write_Oli_Text_Line(list_, "b = 12.500 cm");
    EXPECT_EQ(Take(), Para(7, " b = 12.500 cm\n"));

    // ² and ³ become superscripts; a subscript open there is opened again.
    Write_Oli_Text_Line(list_, "%s", "A = 5 cm\xFD, V = 2 m\xFA");
    EXPECT_EQ(Take(), Para(7, " A = 5 cm\xCE/2\xCEr, V = 2 m\xCE/3\xCEr\n"));
    Write_Oli_Text_Line(list_, "%s", "A\xCE\\s\xFD\xCEr");
    EXPECT_EQ(Take(), Para(7, " A\xCE\\s\xCE/2\xCEr\xCE\\\xCEr\n"));
}

TEST_F(TextLineTest, MarkupQueries) {
    const std::string t = "A\xCE\\s,h\xCEr und \xCE"
                          "bfett";
    // The queries look at the bytes from the start up to the second pointer. Code bytes count in
    // these offsets: the subscript code takes bytes 1 and 2, its text 3 to 5, the closing code 6
    // and 7.
    const char *s = t.c_str();
    EXPECT_EQ(Is_Oli_Subscript_Open(s, s + 4), 1); // inside "s,h"
    EXPECT_EQ(Is_Oli_Subscript_Open(s, s + 9), 0); // after "╬r"
    EXPECT_EQ(Is_Oli_Subscript_Open(s, s + 1), 0); // before it
    EXPECT_EQ(Is_Oli_Bold_Open(s, s + t.size()), 1);
    EXPECT_EQ(Is_Oli_Superscript_Open(s, s + t.size()), 0);
    EXPECT_EQ(Is_Oli_Caption_Open(s, s + t.size()), 0);
    EXPECT_EQ(Is_Oli_Code_s_Open(s, s + t.size()), 0);

    char text[32] = "a\xCE"
                    "bx\xCEr x";
    // Inside bold text the bold code is written again after the replacement, so what follows keeps
    // its look whatever codes the new text contains. The second x stands after the closing code
    // and is replaced plainly.
    Replace_Keeping_Oli_Markup(text, "x", "yy", sizeof text);
    EXPECT_STREQ(text, "a\xCE"
                       "byy\xCE"
                       "b\xCEr yy");
    // Four replacements would make 8 characters, but 8 bytes hold 7 and the terminator, so the
    // last b is lost.
    char small[8] = "xxxx";
    Replace_Keeping_Oli_Markup(small, "x", "ab", sizeof small); // cut to size - 1
    EXPECT_STREQ(small, "abababa");
}

TEST_F(TextLineTest, EmphasisedAndTitleLinesInBothForms) {
    Write_Oli_Emphasised_Line(list_, "Hinweis %d", 1);
    EXPECT_EQ(Take(), Para(3, " Hinweis 1\n"));
    Write_Oli_Title_Line(list_, "Titel\n");
    EXPECT_EQ(Take(), Para(5, " Titel\n"));
    // From here the same functions write the old form. There the place of the 1 among the three
    // counts tells the lines apart: third for an emphasised line, first for a title.
    Set_Oli_Format_Version(334);
    Write_Oli_Emphasised_Line_Always(list_, "Hinweis");
    EXPECT_EQ(Take(), "#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n#OLI setYPositionCM 1 -0.85\n");
    Write_Oli_Title_Line(list_, "Titel");
    EXPECT_EQ(Take(), "#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#OLI setYPositionCM 1 -0.9\n");
}

TEST_F(TextLineTest, TabbedText) {
    // The 7.0 is the tab stop and comes out in the line "2 7"; the 7 standing alone above it is
    // the paragraph type.
    Write_Oli_Tabbed_Text_F(list_, 7.0, "A\xCEt%.2f", 1.5);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 7\n-1\n A\xCEt"
                      "1.50\n" +
                          kParaEnd);
}

TEST_F(TextLineTest, CompareValues) {
    struct Case {
        double a, b, tolerance;
        int withTolerance, without;
    };
    const Case cases[] = {
        {3.004, 3.0, 0.0, '=', '='}, // the difference at 2 decimals is 0
        {3.01, 3.0, 0.0, '>', '>'},  {2.99, 3.0, 0.0, '<', '<'},
        {2.98, 3.0, 0.05, -9, '<'},  // |a - b| - tolerance = -0.03 rounds below 0
        {2.90, 3.0, 0.05, '<', '<'}, // 0.1 - 0.05 = 0.05 > 0
        {2.995, 3.0, 0.0, '=', '='}, // -0.005 rounds upward to 0.00
    };
    for (const Case &c : cases) {
        // The result is the relation sign as a character code, or -9 when the values differ by no
        // more than the tolerance. Without a tolerance 2.98 against 3.0 is simply '<'.
        EXPECT_EQ(Compare_Oli_Values_Tolerance(c.a, c.b, 2, c.tolerance), c.withTolerance) << c.a;
        EXPECT_EQ(Compare_Oli_Values(c.a, c.b, 2), c.without) << c.a;
    }
}

TEST_F(TextLineTest, CheckTexts) {
    // name and unit are texts: a percent sign in them stays as it is.
    EXPECT_STREQ(Format_Oli_Check_Text(2.5, 3.0, 2, 0.0, 1, "e%d", "cm"),
                 "2.50 cm < 3.00 cm  \x88 e%d = 2.50 cm");
    // The fifth argument says when a result is appended and which value it shows: 1 the first
    // value if it is smaller, 2 the first if it is larger, 3 the second if the first is smaller, 4
    // the second if the first is larger. Here 3.5 is larger, so mode 1 appends nothing.
    EXPECT_STREQ(Format_Oli_Check_Text(3.5, 3.0, 1, 0.0, 1, "x", "cm"), "3.5 cm > 3.0 cm");
    EXPECT_STREQ(Format_Oli_Check_Text(3.5, 3.0, 1, 0.0, 2, "x", nullptr), "3.5 > 3.0  \x88 x = 3.5 ");
    EXPECT_STREQ(Format_Oli_Check_Text(2.5, 3.0, 1, 0.0, 3, "x", "m"), "2.5 m < 3.0 m  \x88 x = 3.0 m");
    EXPECT_STREQ(Format_Oli_Check_Text(3.5, 3.0, 1, 0.0, 4, "x", "m"), "3.5 m > 3.0 m  \x88 x = 3.0 m");
    EXPECT_STREQ(Format_Oli_Check_Text(2.98, 3.0, 2, 0.05, 1, nullptr, nullptr), "2.98 \xF7 3.00");

    // The text goes into the caller's buffer. It shows the relation that really holds, not the one
    // asked for: 2.0 >= 2.5 fails, so "<" is written and the name is given the limit 2.50.
    char relation[80];
    EXPECT_STREQ(Format_Oli_Check_Relation("a", 2.0, ">=", 2.5, 2, relation, sizeof relation),
                 "2.00 < 2.50  \x88  a = 2.50");
    EXPECT_STREQ(Format_Oli_Check_Relation("a", 2.5, "=>", 2.5, 2, relation, sizeof relation), "2.50 = 2.50");
    EXPECT_STREQ(Format_Oli_Check_Relation("a", 2.4, "<", 2.5, 1, relation, sizeof relation), "2.4 < 2.5");
    EXPECT_STREQ(Format_Oli_Check_Relation("a", 2.5, ">", 2.5, 1, relation, sizeof relation),
                 "2.5 = 2.5  \x88  a = 2.5");
    // Six bytes hold five characters and the terminator; the text is cut there without overrunning
    // the buffer.
    char tiny[6];
    EXPECT_STREQ(Format_Oli_Check_Relation("a", 2.0, "<=", 2.5, 2, tiny, sizeof tiny), "2.00 ");
}

TEST_F(TextLineTest, CheckLines) {
    // 3.004 <= 3.0 holds at 2 decimals and is written 3.00 = 3.00.
    EXPECT_EQ(Write_Oli_Check_Line(list_, "V", 3.004, "<=", 3.0, 2, "MN", "ok", "zu gross"), 1);
    EXPECT_EQ(Take(), "#OLI reserveSpaceCM 0.76\n" + Para(7, " V 3.00 = 3.00\xCEr MN ok\n"));

    EXPECT_EQ(Write_Oli_Check_Line(list_, "V", 3.2, "<=", 3.0, 2, "MN", "ok", "zu gross"), 0);
    // A failed check is set in bold and names the limit. The mark then goes up one line of 0.38
    // cm, is written at the 17 cm margin beside the check line, and the margin is set back to 0
    // for the text that follows.
    EXPECT_EQ(Take(), "#OLI reserveSpaceCM 0.76\n" +
                          Para(7, " V \xCE"
                                  "b3.20 > 3.00  \x88  V = 3.00\xCEr MN \xCE"
                                  "bzu gross\n") +
                          "#OLI setYPositionCM 1 -0.38\n#OLI setMarginsCM 1 17 0\n" +
                          Para(7, " \xCE"
                                  "b!!\n") +
                          "#OLI setMarginsCM 1 0 0\n");

    // No failText: no mark. An unknown operator fails. Without a stream only the result.
    EXPECT_EQ(Write_Oli_Check_Line(list_, "V", 3.2, "<=", 3.0, 2, "MN", "ok", nullptr), 0);
    EXPECT_EQ(Take().find("!!"), std::string::npos);
    EXPECT_EQ(Write_Oli_Check_Line(nullptr, "V", 1.0, "==", 1.0, 2, "MN", "ok", "x"), 0);
    EXPECT_EQ(Write_Oli_Check_Line(nullptr, "V", 1.0, ">", 0.5, 2, "MN", "ok", "x"), 1);
}

TEST_F(TextLineTest, PositionSlots) {
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(Store_Oli_Position(list_), slot);
    EXPECT_EQ(Store_Oli_Position(list_), -1); // all ten in use
    // Restoring writes the record and frees the slot, so the next store gets 3 again.
    // Return_To_Oli_Position writes the same record but keeps the slot taken.
    Restore_Oli_Position(list_, 3);
    EXPECT_EQ(Store_Oli_Position(list_), 3); // the lowest free one
    Return_To_Oli_Position(list_, 3);
    EXPECT_EQ(Store_Oli_Position(list_), -1); // slot 3 stays used
    Free_Oli_Position(7);
    Free_Oli_Position(12); // ignored
    EXPECT_EQ(Store_Oli_Position(list_), 7);
    Restore_Oli_Position(list_, 11); // ignored
    Clear_Oli_Positions();
    Restore_Oli_Position(list_, 0); // free: nothing
    std::string bytes = Take();
    EXPECT_EQ(bytes.rfind("#OLI storeYPosition 0\n", 0), 0u);
    // The output ends with the store in slot 7, which shows that the ignored slot numbers, the
    // cleared slots and the refused stores left no record.
    EXPECT_TRUE(bytes.ends_with("#OLI storeYPosition 3\n#OLI restoreYPosition 3\n#OLI storeYPosition 7\n"));
    EXPECT_EQ(Store_Oli_Position(nullptr), -1);
}

TEST_F(TextLineTest, VerticalMoves) {
    Move_Oli_Lines(list_, 2);
    Move_Oli_Position_CM(list_, -0.5);
    Return_Oli_Position(list_);
    Reserve_Oli_Lines(list_, 3);
    Reserve_Oli_Small_Lines(list_, 10);
    Move_Oli_Lines(nullptr, 2);
    // 2 * 0.38 = 0.76, 3 * 0.38 = 1.14, 10 * 0.286 = 2.86
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 0.76\n#OLI setYPositionCM 1 -0.5\n#OLI setYPositionCM 4 0\n"
                      "#OLI reserveSpaceCM 1.14\n#OLI reserveSpaceCM 2.86\n");
}

TEST_F(TextLineTest, LineCapacities) {
    EXPECT_EQ(Get_Oli_Line_Characters(4), 96);
    // An unknown type falls back to 96 characters, the same as type 4.
    EXPECT_EQ(Get_Oli_Line_Characters(99), 96);
    Set_Oli_Left_Margin(list_, 8.5);
    EXPECT_EQ(Get_Oli_Line_Characters(4), 48);        // 96 * 8.5 / 17
    EXPECT_EQ(Get_Oli_Line_Characters(2), 83);        // 165 * 8.5 / 17 = 82.5, half away from zero
    EXPECT_EQ(Get_Oli_Current_Line_Characters(), 53); // type 7: 106 / 2
    Set_Oli_Right_Margin(list_, 1.0);
    // One record carries both margins, so setting the right one repeats the left margin of 8.5
    // that was set before.
    EXPECT_EQ(Take(), "#OLI setMarginsCM 1 8.5 0\n#OLI setMarginsCM 1 8.5 1\n");
    EXPECT_EQ(Get_Oli_Trimmed_Length("abc   "), 3);
}

TEST_F(TextLineTest, ProgramVersionNearTheRightEdge) {
    unsetenv("EXEC");
    // No version file: "6W-EC203 Version: ???", 21 characters: margin
    // 0 - 21 * 0.13333 + 17 + 1 = 15.20007 cm.
    Write_Oli_Program_Version(list_, "6w-ec203");
    EXPECT_EQ(Take(), "#OLI setMarginsCM 1 15.20007 0\n" + Para(3, " 6W-EC203 Version: ???\n") +
                          "#OLI setMarginsCM 1 0 0\n");
}

} // namespace
} // namespace kvo::test
