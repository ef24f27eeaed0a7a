// Note slots and boxes, the symbol blocks and the rule and frame groups.
#include <string>

#include "host/base/cp850.h"
#include "oli_support.h"
#include "printlist/note_boxes.h"
#include "printlist/tab_lists.h"

namespace kvo::test {
namespace {

// The slots and tab lists are addressed by number and not owned by an object, so they are emptied
// before and after each test. A slot left open would otherwise go on taking lines in the next one.
class NoteBoxTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        Reset_Oli_Note_Slots();
        Reset_Oli_Tab_Lists();
    }
    // Undoes SetUp in reverse order, with the base class last.
    void TearDown() override {
        Reset_Oli_Note_Slots();
        Reset_Oli_Tab_Lists();
        OliTest::TearDown();
    }
};

TEST_F(NoteBoxTest, SlotsTakeLinesOnlyWhileOpen) {
    EXPECT_EQ(Is_Oli_Note_Slot_Open(0), 0);
    EXPECT_STREQ(Get_Oli_Note_Line(0, 0), "?????"); // no slot opened yet
    // Lines for a closed slot are dropped without an error: slot 2 starts empty once it is opened.
    Add_Oli_Note_Line(2, "%s", "ignored");
    Open_Oli_Note_Slot(2);
    Open_Oli_Note_Slot(11); // beyond the slots
    EXPECT_EQ(Is_Oli_Note_Slot_Open(11), 0);
    Add_Oli_Note_Line(11, "%s", "ignored");
    EXPECT_EQ(Get_Oli_Note_Line_Count(11), 0);
    // A slot holds 100 lines with the indexes 0 to 99, so the last one kept is "Zeile 99" and
    // "Zeile 100" is lost.
    for (int i = 0; i < 101; ++i)
        Add_Oli_Note_Line(2, "Zeile %d", i);
    EXPECT_EQ(Get_Oli_Note_Line_Count(2), 100); // the 101st is ignored
    EXPECT_STREQ(Get_Oli_Note_Line(2, 99), "Zeile 99");
    Drop_Oli_Note_Lines(2, 98);
    EXPECT_EQ(Get_Oli_Note_Line_Count(2), 2);
    // Dropping more lines than there are stops at 0 and does not go negative.
    Drop_Oli_Note_Lines(2, 5);
    EXPECT_EQ(Get_Oli_Note_Line_Count(2), 0);
    Write_Oli_Note_Lines(2, 0, nullptr); // closes without writing
    EXPECT_EQ(Is_Oli_Note_Slot_Open(2), 0);
    Add_Oli_Note_Line(2, "%s", "closed");
    EXPECT_EQ(Get_Oli_Note_Line_Count(2), 0);
}

TEST_F(NoteBoxTest, NoteLinesInEachStyle) {
    struct Case {
        int style;
        std::string body;
    };
    // A line of blanks becomes an empty line in each style, without a sign. A leading "+" marks a
    // continuation: it is removed and the text is indented to stand under the text above. Style 3
    // puts five characters before "eins", blanks included, and so five blanks before "zwei".
    const Case cases[] = {
        {0, " eins\n \n zwei\n"},
        {1, " \xCE/o\xCEr eins\n \n   zwei\n"},
        {2, "  0 eins\n \n    zwei\n"},
        {3, " >>> eins !\n \n     zwei !\n"},
    };
    for (const Case &c : cases) {
        Open_Oli_Note_Slot(1);
        Add_Oli_Note_Line(1, "%s", "eins");
        Add_Oli_Note_Line(1, "%s", "   ");
        Add_Oli_Note_Line(1, "%s", "+zwei");
        Write_Oli_Note_Lines(1, c.style, list_);
        EXPECT_EQ(Take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + c.body + "#END_OF_TEXT\n") << c.style;
        // Writing closes the slot, so it has to be opened again for each style.
        EXPECT_EQ(Is_Oli_Note_Slot_Open(1), 0);
    }
    // Two columns become a tab list with the slot's positions; a spacer is space before.
    Open_Oli_Note_Slot_2(4, 0, 8);
    // In a slot with columns each added line is one cell, and cells fill a row from left to right.
    // These two lines make one row; the first column needs no tab stop, the second has one at 8.
    Add_Oli_Note_Line(4, "%s", "a");
    Add_Oli_Note_Line(4, "%s", "b");
    Write_Oli_Note_Lines(4, 0, list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 8\n-1\n a\xCEtb\n#END_OF_TEXT\n0x0\n-1\n");
    // Three columns the same way: a row of three cells, tab stops at 4 and 9.
    Open_Oli_Note_Slot_3(5, 0, 4, 9);
    for (const char *cell : {"a", "b", "c"})
        Add_Oli_Note_Line(5, "%s", cell);
    Write_Oli_Note_Lines(5, 0, list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 9\n-1\n a\xCEtb\xCEtc\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(NoteBoxTest, FramedBoxReservesItsHeightAndLaysTheLinesOverTheFrame) {
    Open_Oli_Note_Slot(0);
    for (const char *line : {"eins", "zwei", "drei"})
        Add_Oli_Note_Line(0, "%s", line);
    // (3 + 0.8) * 0.38 = 1.444 cm, and 0.5 cm below it.
    EXPECT_NEAR(Get_Oli_Note_Box_Height(0, 0), 1.444, 1e-12);
    // The y position is stored before the frame is drawn and restored after it, which brings the
    // lines back up into the box. The reserved 1.944 is the height 1.444 plus the 0.5 below, so
    // that frame and text stay together.
    Write_Oli_Note_Box(list_, 0, 10.0);
    EXPECT_EQ(Take(), "#OLI reserveSpaceCM 1.944\n#OLI storeYPosition 0\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 1.444000\n"
                      " 1  0.000000 0.000000 0.000000 1.444000\n"
                      " 1  0.000000 1.444000 10.000000 1.444000\n"
                      " 1  10.000000 1.444000 10.000000 0.000000\n"
                      " 1  10.000000 0.000000 0.000000 0.000000\n -1\n"
                      "#OLI restoreYPosition 0\n#OLI setYPositionCM 1 0.19\n"
                      "#OLI setMarginsCM 1 0.3 0\n"
                      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n eins\n zwei\n drei\n#END_OF_TEXT\n"
                      "#OLI setYPositionCM 4 0\n#OLI setMarginsCM 1 0 0\n");
    // Small: rows of 0.286 cm, the width from the widest line (4 characters of 0.18 cm).
    Open_Oli_Note_Slot(0);
    Add_Oli_Note_Line(0, "%s", "kurz");
    Add_Oli_Note_Line(0, "%s", " ");
    // The text line counts as 1 + 0.8 rows of 0.286, which is 0.5148. The blank line adds a fixed
    // 0.38, giving the 0.8948 found in the window below.
    EXPECT_NEAR(Get_Oli_Note_Box_Height(0, 1), 1.8 * 0.286 + 0.38, 1e-12);
    Set_Oli_Left_Margin(list_, 1.0); // the lines stand 0.3 cm right of the caller's margin
    Take();
    // The width -1 asks for the measured one, 4 * 0.18 = 0.72.
    Write_Oli_Note_Box_Small(list_, 0, -1);
    const std::string out = Take();
    EXPECT_NE(out.find("#OLI setMarginsCM 1 1.3 0\n"), std::string::npos);
    // The margin returns to the caller's 1 and not to 0.
    EXPECT_NE(out.find("#OLI setYPositionCM 4 0\n#OLI setMarginsCM 1 1 0\n"), std::string::npos);
    EXPECT_NE(out.find("0.000000 0.720000 0.000000 0.894800\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n#SHOWPARA\n0x0\n3\n-1\n kurz\n"), std::string::npos);
    // A null stream only has to be survived; nothing is checked after it.
    Write_Oli_Note_Box(nullptr, 0, 1);
}

TEST_F(NoteBoxTest, SymbolBlocks) {
    // The directory brings its own trailing backslash, as it is put straight between "%FONT%\" and
    // the file name.
    Set_Oli_Symbol_Directory("SYM\\");
    Write_Oli_Directory_Symbol(list_, 3, 1.5, "PFEIL.OCM");
    EXPECT_EQ(Take(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 1.5\n 27 0 1.5 %FONT%\\SYM\\PFEIL.OCM\n-1\n"
                      "#OLI setYPositionCM 1 -0.3\n");
    // This form leaves the symbol directory out of the path although it is still set. The four
    // frame lines stand before the closing -1, in the same block as the symbol.
    Write_Oli_Framed_Symbol(list_, 2, 1, "LOGO.OCM");
    EXPECT_EQ(Take(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n 27 0 1.0 %FONT%\\LOGO.OCM\n"
                      " 1  0.000000 0.000000 0.000000 1.000000\n 1  0.000000 1.000000 2.000000 1.000000\n"
                      " 1  2.000000 1.000000 2.000000 0.000000\n 1  2.000000 0.000000 0.000000 0.000000\n-1\n"
                      "#OLI setYPositionCM 1 -0.3\n");
}

TEST_F(NoteBoxTest, RuleAndFrameGroups) {
    struct Case {
        const char *name;
        // A plain function pointer is enough, because the lambdas capture nothing and carry their
        // arguments inside.
        void (*write)(std::FILE *);
        const char *expected;
    };
    const Case cases[] = {
        {"line, the second point clamped",
         [](std::FILE *s) { Write_Oli_Line_Markup(s, 0.1, 0.2, 1.5, -0.5); },
         " \xCE{\xCEL 0 0.100000 0.200000 1.000000 0.000000 } "},
        {"rule", [](std::FILE *s) { Write_Oli_Rule(s, 2); }, " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"},
        {"double rule", [](std::FILE *s) { Write_Oli_Double_Rule(s, 0.5); },
         " \xCE{\xCEL 0 -1 -1 0.400000 0.400000 }  \xCE{\xCEL 0 -1 -1 0.600000 0.600000 } "},
        {"shaded frame, pattern above 64 is 0, a and b ordered",
         [](std::FILE *s) { Write_Oli_Frame_Markup(s, 1, 70, 0, 0, 0.8, 0.2); },
         " \xCE{\xCER 3840 0.000000 0.000000 0.200000 0.800000 } "},
        {"full frame", [](std::FILE *s) { Write_Oli_Frame_Markup_Full(s, 0, 12); },
         " \xCE{\xCER 12 -1 -1 -1 -1} "},
    };
    for (const Case &c : cases) {
        c.write(list_);
        // The groups contain no line break, as they stand within a line of text; their blanks are
        // part of the comparison.
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
}

} // namespace
} // namespace kvo::test
