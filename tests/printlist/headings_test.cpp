// Numbered headings: counters, heading and contents texts, contents nodes,
// the hanging indent and the old graphic form.
#include <string>
#include <vector>

#include "oli_support.h"

namespace kvo::test {
namespace {

// Puts the heading functions into a known state before each test. They take no handle and carry
// counters, depths and layout from one call to the next, so a test that changes one of these
// affects all headings after it, until it is set again or Init_Oli_Headings is called.
class HeadingTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        // As a print list is opened: no hanging indent, entries to level 6,
        // nodes for level 1.
        Init_Oli_Headings(0, 0, 1);
        Set_Oli_Bookmark_Depth(6);
        Set_Oli_Contents_Depth(1);
    }
    // Counts the places where what begins in bytes. The search goes on one byte after each hit, so
    // overlapping hits count too. An empty what would match at each position and give the size
    // plus one.
    static int Count(const std::string &bytes, const std::string &what) {
        int n = 0;
        for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(HeadingTest, LevelOneHeadingWithBookmarkAndContentsEntry) {
    EXPECT_EQ(Write_Oli_Heading(list_, 1, "%s", "Baustoffe"), 0);
    // Bookmark 16 marks a heading that opens a contents node, here level 1 by the depth set in
    // SetUp. The last shift of -0.19 goes with it: the level 2 heading in the next test has
    // bookmark 0 and no such line.
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 0.254\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#OLI setBookmark 16 \xAE\xCE@1. Baustoffe\xAF\n"
                      "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Baustoffe\n"
                      "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n" // the space after the heading
                      "#OLI setYPositionCM 1 0.1\n"
                      "#OLI setYPositionCM 1 -0.19\n");
    EXPECT_STREQ(Get_Last_Oli_Heading_Number(), "1.");
}

TEST_F(HeadingTest, LevelTwoHeadingIsBoldBodyText) {
    Write_Oli_Heading(list_, 1, "A");
    Take();
    Write_Oli_Heading(list_, 2, "Lasten %d", 3);
    // Level 2 differs from level 1 in three ways: 4 instead of 5 in the paragraph head, bold marks
    // around number and title, and no extra space after it.
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 0.254\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#OLI setBookmark 0 \xAE\xCE@1.1. Lasten 3\xAF\n"
                      "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Lasten 3\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(HeadingTest, CountersOverLevelsOneToThree) {
    // A heading raises the counter of its own level and sets the deeper ones to 0. After 1.2.2.
    // the level 1 heading gives 2., and the next level 2 heading starts again at 2.1. Levels that
    // were skipped are printed as 0.
    const int levels[] = {1, 2, 2, 3, 3, 1, 2, 3, 2, 8};
    const char *numbers[] = {
        "1.", "1.1.", "1.2.",   "1.2.1.", "1.2.2.",
        "2.", "2.1.", "2.1.1.", "2.2.",   "2.2.0.0.0.1."}; // level 8 counts as 6; levels 3 to 5 stand at 0
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        Write_Oli_Heading(list_, levels[i], "T");
        EXPECT_STREQ(Get_Last_Oli_Heading_Number(), numbers[i]) << i;
    }
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 2);
    EXPECT_EQ(Get_Oli_Heading_Counter(2), 2);
    EXPECT_EQ(Get_Oli_Heading_Counter(3), 0);  // reset by the second level-2 heading
    EXPECT_EQ(Get_Oli_Heading_Counter(99), 1); // clamped to level 6
    Set_Oli_Heading_Counter(0, 7);             // clamped to level 1
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 7);
    Increment_Oli_Heading_Counter(1);
    // The counter was set to 7 and raised to 8 by hand; the heading raises it once more before it
    // prints, hence 9.
    Write_Oli_Heading(list_, 1, "T");
    EXPECT_STREQ(Get_Last_Oli_Heading_Number(), "9.");
}

TEST_F(HeadingTest, ContentsNodesAreClosedByTheLevelThatEndsThem) {
    const std::string close = "#OLI setBookmark 17 -\n";
    Write_Oli_Heading(list_, 1, "A");
    EXPECT_EQ(Count(Take(), close), 0); // no node was open
    Write_Oli_Heading(list_, 2, "a");
    EXPECT_EQ(Count(Take(), close), 0);
    Write_Oli_Heading(list_, 1, "B");
    const std::string second = Take();
    EXPECT_EQ(Count(second, close), 1);
    EXPECT_LT(second.find(close), second.find("setBookmark 16")); // closed before the new node

    // The node of B is still open at this point. Init_Oli_Headings forgets it without writing
    // anything, so the next level 1 heading closes nothing.
    Init_Oli_Headings(0, 0, 1);
    Set_Oli_Contents_Depth(2);
    Write_Oli_Heading(list_, 1, "A");
    Write_Oli_Heading(list_, 2, "a");
    EXPECT_EQ(Count(Take(), close), 0);
    Write_Oli_Heading(list_, 1, "B"); // ends the nodes of levels 2 and 1
    EXPECT_EQ(Count(Take(), close), 2);
    // After B only its own level 1 node is open, so a single closing line is due. This call is
    // needed at the end of a list, as no later heading will close the node.
    Close_Oli_Contents_Nodes(list_);
    EXPECT_EQ(Take(), close);

    // The bookmark form never closes nodes.
    Write_Oli_Heading_Bookmark(list_, 1, 16, "C");
    EXPECT_EQ(Count(Take(), close), 0);
}

TEST_F(HeadingTest, UnnumberedHeading) {
    Write_Oli_Heading(list_, 1, "A");
    Take();
    Set_Oli_Paragraph_Type(3);
    EXPECT_EQ(Write_Oli_Heading(list_, 0, "Ergebnis"), 0);
    // No bookmark, no reserved space and no number. The paragraph head carries 4 although the type
    // was set to 3 just before, so the heading does not take over the caller's type.
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 0.114\n"
                      "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHErgebnis\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 1);
    EXPECT_EQ(Get_Oli_Heading_Counter(2), 0);
    // A negative level and a null stream both return 0, write nothing and leave the counters
    // alone, as the check of counter 1 below shows.
    EXPECT_EQ(Write_Oli_Heading(list_, -1, "x"), 0);
    EXPECT_EQ(Write_Oli_Heading(nullptr, 1, "x"), 0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 1);
}

TEST_F(HeadingTest, CountedHeadingPrintsNothingAndKeepsAPercentTitle) {
    // The title reaches the function as an argument and ends in a percent sign. Once put together
    // it must be written as plain text: formatted a second time, the sign would be read as the
    // start of a conversion.
    Count_Oli_Heading(list_, 1, "%s", "Auslastung 95 %");
    EXPECT_EQ(Take(), "#OLI setBookmark 16 \xAE\xCE@1. Auslastung 95 %\xAF\n"
                      "#OLI setYPositionCM 1 -0.19\n");
    EXPECT_STREQ(Get_Last_Oli_Heading_Number(), "1.");
    // The counterpart of the counted heading: printed and numbered, but without a bookmark. Its
    // 1.1. shows that the counted heading did raise level 1.
    Write_Oli_Heading_Plain(list_, 2, "ohne Eintrag");
    const std::string plain = Take();
    EXPECT_EQ(Count(plain, "setBookmark"), 0);
    EXPECT_NE(plain.find("\xCE@1.1. ohne Eintrag"), std::string::npos);
}

TEST_F(HeadingTest, NumberingOff) {
    Init_Oli_Headings(0, 0, 3);
    Write_Oli_Heading(list_, 1, "Titel");
    const std::string bytes = Take();
    EXPECT_NE(bytes.find("#OLI setBookmark 16 \xAETitel\xAF\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n Titel\n"), std::string::npos);
    // With numbering off there is no number text at all, a null pointer and not an empty string,
    // so a caller must test it before printing.
    EXPECT_EQ(Get_Last_Oli_Heading_Number(), nullptr);
    EXPECT_EQ(Get_Oli_Heading_Counter(1), 1); // still counted
    Set_Oli_Numbering_On();
    Write_Oli_Heading(list_, 1, "Titel");
    EXPECT_STREQ(Get_Last_Oli_Heading_Number(), "2.");
}

TEST_F(HeadingTest, HangingIndentLinesTheTextUpWithTheTitle) {
    // Three levels in use, layout 1: number columns 0.28 cm each, plus 0.3:
    // indent 3 * 0.28 + 0.3 = 1.14 cm.
    Init_Oli_Headings(3, 1, 0);
    Write_Oli_Heading(list_, 1, "A");
    Take();
    Write_Oli_Heading(list_, 2, "Zugband");
    // The margin goes to 0 first, so that the number stands at the left edge. A tab stop at 1.14
    // carries the title past the number columns, and the margin is then set to the same 1.14 so
    // that the following text lines up with it.
    EXPECT_EQ(Take(), "#OLI setMarginsCM 1 0 0\n"
                      "#OLI setYPositionCM 1 0.254\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#OLI setBookmark 0 \xAE\xCE@1.1. Zugband\xAF\n"
                      "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n \xCEH\xCE@1.1.\xCEtZugband\xCEr\n"
                      "#END_OF_TEXT\n0x0\n-1\n"
                      "#OLI setMarginsCM 1 1.14 0\n");
    EXPECT_NEAR(Get_Oli_Left_Margin(), 1.14, 1e-6);

    // Layout 2 (0.48 cm columns) on levels 1 and 2: 2 * 0.48 + 0.35 = 1.31 cm;
    // four levels: 4 * 0.48 + 0.2 = 2.12 cm.
    Init_Oli_Headings(2, 2, 0);
    // The part added to the number columns depends on how many levels are in use: 0.35 for one or
    // two, 0.3 for three and 0.2 for four. The level count therefore changes the indent in two
    // ways.
    Write_Oli_Heading(list_, 1, "B");
    EXPECT_NE(Take().find("#OLI setMarginsCM 1 1.31 0\n"), std::string::npos);
    Init_Oli_Headings(4, 2, 0);
    Write_Oli_Heading(list_, 1, "C");
    EXPECT_NE(Take().find("#OLI setMarginsCM 1 2.12 0\n"), std::string::npos);
    // One layout code for each of the four levels from the Init call above, which stays in force;
    // only the column widths change.
    const int codes[4] = {1, 1, 2, 2}; // 0.28 + 0.28 + 0.48 + 0.48 + 0.2 = 1.72
    Set_Oli_Heading_Layouts(codes);
    Write_Oli_Heading(list_, 1, "D");
    EXPECT_NE(Take().find("#OLI setMarginsCM 1 1.72 0\n"), std::string::npos);
}

TEST_F(HeadingTest, OldFormatWritesASmallGraphicBlock) {
    Set_Oli_Format_Version(334);
    Write_Oli_Heading_Bookmark(list_, 1, 0, "Eins");
    Take();
    Write_Oli_Heading_Bookmark(list_, 2, 0, "Titel");
    // Level 2 is drawn bold: the text record four times, shifted by 0.01 cm.
    EXPECT_EQ(Take(), "#OLI setMarginsCM 1 0 0\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      " 0.000000 17.000000 0.000000 0.700000\n"
                      " 7 4\n"
                      " 2 0.000000 0.100000 \xAE"
                      "1.1. Titel\xAF\n"
                      " 2 0.010000 0.100000 \xAE"
                      "1.1. Titel\xAF\n"
                      " 2 0.000000 0.110000 \xAE"
                      "1.1. Titel\xAF\n"
                      " 2 0.010000 0.110000 \xAE"
                      "1.1. Titel\xAF\n"
                      " -1\n"
                      "#OLI setBookmark 0 \xAE"
                      "1.1. Titel\xAF\n"
                      "#OLI setBookmark 15 \xAE\xAF\n"
                      "#OLI setYPositionCM 1 -0.6\n"
                      "#OLI setMarginsCM 1 0 0\n");
}

TEST_F(HeadingTest, OldFormatWithHangingIndentPlacesEachNumberInItsColumn) {
    Set_Oli_Format_Version(334);
    Init_Oli_Headings(1, 1, 0); // one level: indent 0.28 + 0.35 = 0.63 cm
    Write_Oli_Heading_Bookmark(list_, 1, 16, "Eins");
    // Number and title are separate records here, the number at x = 0 and the title at 0.63, where
    // the margin is set afterwards. Level 1 is not bold, so each is written once. The bookmark
    // holds the title alone, unlike the form without indent, which includes the number.
    EXPECT_EQ(Take(), "#OLI setMarginsCM 1 0 0\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      " 0.000000 17.000000 0.000000 0.800000\n"
                      " 7 5\n"
                      " 2 0.000000 0.200000 \xAE"
                      "1.\xAF\n"
                      " 2 0.630000 0.200000 \xAE"
                      "Eins\xAF\n"
                      " -1\n"
                      "#OLI setBookmark 16 \xAE"
                      "Eins\xAF\n"
                      "#OLI setBookmark 15 \xAE\xAF\n"
                      "#OLI setYPositionCM 1 -0.6\n"
                      "#OLI setMarginsCM 1 0.63 0\n"
                      "#OLI setYPositionCM 1 -0.19\n");
}

} // namespace
} // namespace kvo::test
