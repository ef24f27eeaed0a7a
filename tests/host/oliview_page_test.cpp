// The stand-in's print-list viewer on print lists written by hand: mark-up,
// technical signs, layout calls, faulty input, the strict well-formedness
// check, the host calls, and (where Chromium is installed) a real rendering.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/env.h"
#include "host/testing.h"
#include "host/viewer/oli_keywords.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"
#include "support/support.h"

namespace {

using kvo::host::oliview::Render_Markup_Line;
using kvo::host::oliview::TabColumns;
using kvo::test::Read_File;
using kvo::test::TempDir;
using kvo::test::Write_File;

// The fixture runs print lists written in the test through the real reader and renderer and
// compares fragments of the resulting page. Both helpers are static and keep nothing between
// calls, so a test that also wants the notes or items of the document makes its own
// OliViewDocument and calls the two steps itself.
class OliView : public kvo::test::HostTest {
  protected:
    // Reading and rendering both happen in memory: no print list is opened and no page is written.
    // The second argument of the renderer stays empty; the tests of the host viewer below cover
    // plot files.
    static std::string Page_Of(const std::string &list, int printStyles = 0) {
        OliViewDocument doc;
        Read_Oli_View_Document(list, doc);
        return Render_Oli_Page(doc, {}, printStyles);
    }
    // Gives "ok" or the reason of the refusal instead of a bool, so that a failed EXPECT_EQ prints
    // what is wrong with the page.
    static std::string Well_Formed(const std::string &text) {
        std::string reason;
        return Check_Xml_Well_Formed(text, &reason) ? std::string("ok") : reason;
    }
};

// A paragraph block of one text line in the default format.
std::string Para(const std::string &line) {
    // The 4 comes out as the class t4. The blank before the text is not shown, while the page puts
    // one after it, which is why the tests look for "Text ". With its leading empty line the block
    // is nine lines long; the line number expected in the test of unknown blocks counts on that.
    return "\n#SHOWPARA\n0x0\n4\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The byte 0xCE opens each mark-up code and the next byte chooses it. The whole output is
// compared, not a fragment, so a stray blank or an empty span fails too.
TEST_F(OliView, MarkupOfOneLine) {
    struct Case {
        const char *name;
        std::string line, xhtml;
    };
    // In a rule (L) the first pair of numbers is horizontal and the second vertical: 0.25 0.75 0.4
    // 0.6 gives left 25%, width 50% and the middle height, 50%. In a frame (R) the pairs are the
    // other way round: 0 0 0.2 0.8 gives left 20% and width 60% over the full height. A pair of -1
    // means the full extent. Literals are split after \xCE where a or b follows, as these would be
    // read as further hex digits.
    const Case cases[] = {
        {"subscript to r", "A\xCE\\s,h\xCEr = 5", "A<span class=\"sub\">s,h</span> = 5"},
        {"superscript", "N/mm\xCE/2\xCEr", "N/mm<span class=\"sup\">2</span>"},
        {"bold left open ends at the line end", "\xCEHok", "<span class=\"b\">ok</span>"},
        {"underline", " \xCEu   2.50\xCEr", " <span class=\"u\">   2.50</span>"},
        {"caption", "\xCE_Gesamt\xCEr", "<span class=\"cap\">Gesamt</span>"},
        {"colour group and its end", "x\xCE{C 1 230 0 0}y\xCE{C 768}z",
         "x<span style=\"color:rgb(230,0,0)\">y</span>z"},
        {"colour components clamped", "\xCE{C 1 300 -5 128}a",
         "<span style=\"color:rgb(255,0,128)\">a</span>"},
        {"colour outlives r",
         "\xCE{C 1 1 2 3}\xCE"
         "ba\xCErb",
         "<span class=\"b\" style=\"color:rgb(1,2,3)\">a</span><span style=\"color:rgb(1,2,3)\">b</span>"},
        {"unknown code dropped with its byte", "a\xCEqb", "ab"},
        {"lone mark-up byte at the end", "x\xCE", "x"},
        {"group without its end", "a\xCE{C 1 2 3", "a"},
        {"heading number mark", "\xCE@1. Baustoffe", "1. Baustoffe"},
        {"text escaped", "a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
        {"rule in the middle of the line", " \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }",
         " <span class=\"rule\" style=\"left:0%;width:100%;top:50%\"></span>"},
        {"shaded frame", "\xCE{\xCER 3840 0.000000 0.000000 0.200000 0.800000 }",
         "<span class=\"frame shaded\" style=\"left:20%;width:60%;top:0%;height:100%\"></span>"},
        {"rule under a table row", "1 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }",
         "1 <span class=\"rule\" style=\"left:0%;width:100%;top:100%\"></span>"},
        {"rule over the total row", "\xB2 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }",
         "Σ <span class=\"rule\" style=\"left:0%;width:100%;top:0%\"></span>"},
        {"rule over part of the line", "\xCE{\xCEL 0 0.250000 0.750000 0.400000 0.600000 }",
         "<span class=\"rule\" style=\"left:25%;width:50%;top:50%\"></span>"},
        {"full frame", "\xCE{\xCER 12 -1 -1 -1 -1}",
         "<span class=\"frame\" style=\"left:0%;width:100%;top:0%;height:100%\"></span>"},
    };
    // A default TabColumns is enough here, since no case holds a tab code; the tabs have their own
    // test.
    for (const Case &c : cases)
        EXPECT_EQ(Render_Markup_Line(c.line, TabColumns()), c.xhtml) << c.name;
}

TEST_F(OliView, FillPatternsAreToldApart) {
    // White for 0, solid for 55 and 64, a pattern of the fill colour for the others.
    const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
                             " 20  0\n 24  0 0 1 1\n 20  64\n 24  1 0 2 1\n 20  55\n 24  2 0 3 1\n"
                             "50 200 0 0\n 20  11\n 24  3 0 4 1\n 18 3 4 0 5 0 5 1 \n"
                             " 20  47\n 24  5 0 6 1\n"
                             " 27 6.0 2.0 %FONT%\\DURCHM.OCM\n -1\n";
    const std::string page = Page_Of(list);
    EXPECT_EQ(Well_Formed(page), "ok");
    // SVG counts y downwards, the window 0 10 0 5 upwards. A rectangle from y 0 to 1 therefore has
    // its top at 5 - 1 = 4.
    EXPECT_NE(page.find("<rect x=\"0\" y=\"4\" width=\"1\" height=\"1\" fill=\"#ffffff\""),
              std::string::npos);
    EXPECT_NE(page.find("<rect x=\"1\" y=\"4\" width=\"1\" height=\"1\" fill=\"#000000\""),
              std::string::npos);
    EXPECT_NE(page.find("<rect x=\"2\" y=\"4\" width=\"1\" height=\"1\" fill=\"#000000\""),
              std::string::npos);
    // One definition serves the rectangle and the polygon of pattern 11 in red.
    EXPECT_NE(page.find("<defs><pattern id=\"fp11-c80000\" patternUnits=\"userSpaceOnUse\""),
              std::string::npos);
    // Only references are counted: the definition carries the bare id without url(). Starting
    // again at the hit plus one finds the next reference, and the rectangle and the three-point
    // polygon make two.
    std::size_t uses = 0;
    for (std::size_t at = page.find("fill=\"url(#fp11-c80000)\""); at != std::string::npos;
         at = page.find("fill=\"url(#fp11-c80000)\"", at + 1))
        ++uses;
    EXPECT_EQ(uses, 2u);
    EXPECT_NE(page.find("<pattern id=\"fp47-c80000\""), std::string::npos);
    // The diameter sign of the font directory stands on its point.
    EXPECT_NE(page.find(">\u2300</text>"), std::string::npos);
}

// The three numbers after #SHOWTABLE say how many title lines of each level follow. Here only the
// second level has one, which comes out as tt2. A table with titles and no rows gets the class
// "to".
TEST_F(OliView, TitleOnlyTableKeepsTheRoomItsWritersMoveBackOver) {
    const std::string page = Page_Of("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                                     "#SHOWTABLE\n 0 0 1\n  [1] Titel\n0 0 -1 -1\n#END_OF_TEXT\n");
    EXPECT_NE(page.find("<div class=\"blk tab t7 to\"><div class=\"l tt2 t4\">Literatur und Normen: </div>"),
              std::string::npos);
    // The class alone would do nothing. The page brings its own style sheet, so the rule that
    // gives the room has to be in the same page.
    EXPECT_NE(page.find(".tab.to{padding-bottom:0.9cm;}"), std::string::npos);
}

// A tab pads with blanks up to the next stop beyond the current column. With stops at 4 and 10,
// "ab" ends at column 2 and gets two blanks; "c" then ends at column 5 and gets five.
TEST_F(OliView, TabsPadToTheNextStop) {
    TabColumns stops;
    stops.stops = {4, 10};
    // Mark-up takes no column: "ab" in bold is two columns wide.
    EXPECT_EQ(Render_Markup_Line("\xCE"
                                 "bab\xCEr\xCEtc\xCEtd",
                                 stops),
              "<span class=\"b\">ab</span>  c     d");
    // Six columns are already past the stop at 4, so the next one, 10, counts: four blanks.
    EXPECT_EQ(Render_Markup_Line("abcdef\xCEtx", stops), "abcdef    x"); // past the first stop
    EXPECT_EQ(Render_Markup_Line("a\xCEtb", TabColumns()), "a       b"); // every 8 without stops
    TabColumns regular;
    regular.spacing = 5;
    // Regular spacing goes to the next multiple: from column 6 with a spacing of 5 that is 10,
    // again four blanks.
    EXPECT_EQ(Render_Markup_Line("abcdef\xCEtx", regular), "abcdef    x");
}

// The print font takes over single bytes of the code page, not whole ranges: 0xE0 is α while its
// neighbour 0xE1 stays ß. Two bytes may also give the same letter, as 0xBA and 0xE0 both do for α.
TEST_F(OliView, PrintFontSignsBecomeTheirCharacters) {
    // The bytes of the print font's technical signs, then ordinary code page 850.
    EXPECT_EQ(Oli_View_Text("\x8C\xF2\xF3\xA3\xBE\x89\xCB\xFA\xFD\xBA\xCC\xB0\xF8\xB2\x88|\x84\xE1\x94"),
              "⌀≥≤Δε‰ρ³²ασθ°Σ→|äßö");
    // The Greek letters of the host font in the annex prints.
    EXPECT_EQ(Oli_View_Text("\xC0\xE0\xC5\xC6\xC7\xBB\xC1\xBC\xB8"), "γαλμνβηχψ");
    // The bytes 0x01 and 0x1F are dropped because XML 1.0 does not allow them; the tab is allowed
    // and stays. The literal is split so that the b is not read as part of the hex escape.
    EXPECT_EQ(Oli_View_Text(std::string("a\x01\x1f"
                                        "b\tc",
                                        6)),
              "ab\tc"); // no control characters in XML
}

TEST_F(OliView, ParagraphTabStopsByTheirMeasureCode) {
    // Type 4: 17 cm / 96 characters = 0.177 cm a column. Code 1 in cm: 1.77 cm is
    // column 10; code 2 in tenths of an inch: 14 * 0.254 = 3.556 cm is column 20.
    const std::string list =
        "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 1.77\n2 14\n-1\n a\xCEtb\xCEtc\n#END_OF_TEXT\n0x0\n-1\n";
    // "a" fills column 0 and nine blanks lead to column 10; "b" and nine more lead to column 20.
    EXPECT_NE(Page_Of(list).find("<div class=\"l\">a         b         c </div>"), std::string::npos);
    // Regular stops every 5 tenths of an inch (1.27 cm, 7 columns).
    const std::string regular = "\n#SHOWPARA\n0x40\n4\n0x2\n2 5\n-1\n Lk 1:\xCEtx\n#END_OF_TEXT\n0x0\n-1\n";
    // "Lk 1:" takes five columns, so two blanks reach the stop at column 7.
    EXPECT_NE(Page_Of(regular).find("<div class=\"l\">Lk 1:  x </div>"), std::string::npos);
}

// Margins hold for every following block until they are set again or popped, and the order of the
// calls decides what lies over what. The blocks between storing and restoring the position go into
// the first layer of an overlay, those after the restore into the second.
TEST_F(OliView, LayoutCallsPlaceTheBlocks) {
    // The number after setYPositionCM 1 is a distance, not a place on the sheet: -0.5 becomes an
    // empty element with a negative margin that pulls the next block up by half a centimetre.
    const std::string list =
        "#CONTENTS\n POS. 12: Konsole A\n"
        "#OLI storeYPosition 1\n#OLI setMarginsCM 1 12 0\n"
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESVersion\n#END_OF_TEXT\n"
        "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 0 0\n#OLI setYPositionCM 1 -0.5\n" +
        Para("Text") + "#OLI reserveSpaceCM 3\n#NEWPAGE\n" + Para("Seite 2") +
        "#OLI pushMargins\n#OLI setMarginsCM 1 1.4 0\n" +
        Para("einger\x81"
             "ckt") +
        "#OLI popMargins 0x100000\n" + Para("wieder links");
    const std::string page = Page_Of(list);
    EXPECT_EQ(Well_Formed(page), "ok");
    EXPECT_NE(page.find("<title>POS. 12: Konsole A</title>"), std::string::npos);
    // The version line lies under the first block written from the restored position.
    EXPECT_NE(page.find("<div class=\"ovl\"><div><div class=\"blk tab t7\" style=\"margin-left:12cm;\">"
                        "<div class=\"l\"><span class=\"ver\">Version</span> </div></div></div>"
                        "<div><div class=\"mv\" style=\"margin-top:-0.5cm\"></div>"
                        "<div class=\"blk t4\"><div class=\"l\">Text </div></div></div></div>"),
              std::string::npos)
        << page;
    // The class keep belongs to the block that follows reserveSpaceCM, even though a page break
    // stands between them. The blocks checked before and after it are expected without the class.
    EXPECT_NE(page.find("<div class=\"np\"></div><div class=\"blk t4 keep\"><div class=\"l\">Seite 2"),
              std::string::npos);
    EXPECT_NE(page.find("<div class=\"blk t4\" style=\"margin-left:1.4cm;\"><div class=\"l\">eingerückt"),
              std::string::npos);
    // After popMargins the 1.4 cm are gone again and the left margin is 0, which is written as no
    // style attribute at all.
    EXPECT_NE(page.find("<div class=\"blk t4\"><div class=\"l\">wieder links"), std::string::npos);
}

TEST_F(OliView, MarginsSetForATableBesideTheLast) {
    // Mode 0x10001 (65537) sets the margins as mode 1 does: the annex prints put a
    // second factor table 9.5 cm to the right of the first with it.
    const std::string list = "#OLI setMarginsCM 65537 9.5 0\n" + Para("rechts");
    EXPECT_NE(
        Page_Of(list).find("<div class=\"blk t4\" style=\"margin-left:9.5cm;\"><div class=\"l\">rechts"),
        std::string::npos);
}

// The input puts something unknown at each level: a block, a record inside a drawing, a layout
// call and a loose line. Each must leave a note in the page and must not swallow what comes after
// it.
TEST_F(OliView, UnknownBlocksRecordsAndCallsAreNotedNotFatal) {
    const std::string list = "#FOO 1\n bar\n#END_OF_TEXT\n" + Para("danach") +
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 0 1\n 99 1 2\n 1  0 0 2 1\n -1\n"
                             "#OLI frobnicate 3\nlose Zeile\n";
    OliViewDocument doc;
    Read_Oli_View_Document(list, doc);
    const std::string page = Render_Oli_Page(doc, {}, 0);
    EXPECT_EQ(Well_Formed(page), "ok");
    // The three skipped lines are the keyword, its content and the #END_OF_TEXT.
    EXPECT_NE(page.find("Zeile 1: unbekannter Block «#FOO 1» übersprungen (3 Zeilen)"), std::string::npos);
    EXPECT_NE(page.find("Grafik: Satzart 99 nicht dargestellt"), std::string::npos);
    EXPECT_NE(page.find("Layout-Aufruf «frobnicate» nicht ausgewertet"), std::string::npos);
    // Counted from 1: three lines of the unknown block, nine of the paragraph, eight of the
    // drawing and the layout call make 21, so the loose line is number 22.
    EXPECT_NE(page.find("Zeile 22: Zeile außerhalb eines Blocks als Text gezeigt"), std::string::npos);
    // What follows an unknown block or record is still shown.
    EXPECT_NE(page.find(">danach <"), std::string::npos);
    // This line comes after the unknown record 99 in the same drawing. In a window 1 cm high its y
    // values 0 and 1 turn into 1 and 0.
    EXPECT_NE(page.find("<line x1=\"0\" y1=\"1\" x2=\"2\" y2=\"0\""), std::string::npos);
    EXPECT_NE(page.find(">lose Zeile <"), std::string::npos);
}

// An XY-plot block as its writer lays it out: a 10 x 5 cm frame over x 0..2
// and y 0..4, two segments (0,0)-(1,4)-(2,2), legend "y" "x" and two extremes.
const std::string kXYPlot = "#SHOWXYPLOT\n0 1 0\n Linie\n0 2.00 10.00 5.00\n2 0 2\n-1 0 -1 1\n-1 1 -1 2\n"
                            "64 1\n0 2 2\n y\n x in \xCE/2\xCEr\n min = 0\n max = 4\n61 1 0 4\n0 0 0\n0\n"
                            "0 4\n4 2\n";

// A plot is drawn whole or not at all. A block that breaks off, contradicts its own counts or
// holds no number where one is due leaves a note, and reading goes on with the next block.
TEST_F(OliView, XYPlotIsDrawnAndABrokenOneIsNotedAndSkipped) {
    struct Case {
        const char *name;
        std::string block;
        std::vector<std::string> lines; // expected <line> starts; empty: not drawn
    };
    // The frame leaves 1.4 cm left, 0.4 right, 0.7 below and 0.3 above: x 0..2 spans
    // 1.4..9.6 cm, y 0..4 spans 4.3..0.3 cm from the top (page y = 5 - (0.7 + y)).
    // (0,0) (1,4) (2,2) are (1.4,4.3) (5.5,0.3) (9.6,2.3).
    const std::vector<std::string> curve = {"<line x1=\"1.4\" y1=\"4.3\" x2=\"5.5\" y2=\"0.3\"",
                                            "<line x1=\"5.5\" y1=\"0.3\" x2=\"9.6\" y2=\"2.3\""};
    // Changes the first occurrence only, in a copy. A text that is not found makes
    // std::string::replace throw, so a case cannot silently test the unchanged block.
    auto replaced = [](std::string text, const std::string &from, const std::string &to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Each broken case spoils one thing. Cutting four characters takes the last line of values, "4
    // 2" with its line end; "3 0 2" announces three segments where two follow; the missing legend
    // line makes the reader meet the next record too early.
    const Case cases[] = {
        {"as written", kXYPlot, curve},
        {"before a table's end", kXYPlot + "#END_OF_TEXT\n", curve},
        // A frame without a curve: the frame's bottom edge only, y -1..1 around 0.
        {"frame only",
         "#SHOWXYPLOT\n0 1 0\n Linie\n0 2.00 10.00 5.00\n-1 0 2\n64 1\n0 2 2\n y\n x\n min = 0\n"
         " max = 0\n61 1 0 0\n0 0 0\n0\n",
         {"<line x1=\"1.4\" y1=\"4.3\" x2=\"9.6\" y2=\"4.3\""}},
        {"cut in the values", kXYPlot.substr(0, kXYPlot.size() - 4), {}},
        {"more segments than lines", replaced(kXYPlot, "2 0 2\n", "3 0 2\n"), {}},
        {"no frame size", replaced(kXYPlot, "0 2.00 10.00 5.00\n", "0 2.00 0 5.00\n"), {}},
        {"a word in the segments", replaced(kXYPlot, "-1 1 -1 2\n", "-1 eins -1 2\n"), {}},
        {"legend line missing", replaced(kXYPlot, " max = 4\n", ""), {}},
    };
    for (const Case &c : cases) {
        // The paragraph behind the plot shows where reading resumed: if a broken plot took too
        // many lines, "danach" would be missing from the page.
        const std::string list = c.block + Para("danach");
        OliViewDocument doc;
        Read_Oli_View_Document(list, doc);
        const std::string page = Render_Oli_Page(doc, {}, 0);
        EXPECT_EQ(Well_Formed(page), "ok") << c.name;
        EXPECT_NE(page.find(">danach <"), std::string::npos) << c.name;
        const bool drawn = !c.lines.empty();
        EXPECT_EQ(page.find("nicht lesbar") == std::string::npos, drawn) << c.name << ": " << page;
        EXPECT_EQ(page.find("unbekannter Block") == std::string::npos, true) << c.name;
        // A refused plot must not leave half a drawing behind, so no svg element may appear. The
        // checks after this branch need a plot as the first item and would not fit here.
        if (!drawn) {
            EXPECT_EQ(page.find("<svg"), std::string::npos) << c.name;
            EXPECT_NE(page.find("XY-Diagramm nicht lesbar, übersprungen ("), std::string::npos) << c.name;
            continue;
        }
        ASSERT_EQ(doc.items.at(0).kind, OliViewItem::XYPlot) << c.name;
        EXPECT_NE(page.find("<div class=\"gt\">Linie</div><svg"), std::string::npos) << c.name;
        for (const std::string &line : c.lines)
            EXPECT_NE(page.find(line), std::string::npos) << c.name << ": " << line << "\n" << page;
    }
    // The legend keeps its mark-up below the drawing.
    EXPECT_NE(Page_Of(kXYPlot).find(
                  "</svg><div class=\"gt\">y</div><div class=\"gt\">x in <span class=\"sup\">2</span></div>"),
              std::string::npos)
        << Page_Of(kXYPlot);
}

// Holds the list of keywords that are written and the list of those that are read against each
// other, so that a keyword added on one side only is noticed.
TEST_F(OliView, EveryKeywordTheWritersWriteHasAReader) {
    const std::vector<std::string> read = Oli_View_Block_Keywords();
    for (const char *keyword : kOliKeywords) {
        EXPECT_NE(std::find(read.begin(), read.end(), keyword), read.end()) << keyword;
        // Between two paragraphs no keyword is taken for an unknown block.
        OliViewDocument doc;
        // The keyword stands alone, without the content its block needs. A note about unreadable
        // content is accepted here; only the note for an unknown block is not.
        Read_Oli_View_Document(Para("a") + keyword + "\n" + Para("b"), doc);
        for (const std::string &note : doc.notes)
            EXPECT_EQ(note.find("unbekannter Block"), std::string::npos) << keyword << ": " << note;
    }
    // Every written keyword was found above, so with equal sizes the reader has no additional one,
    // provided neither list repeats an entry.
    EXPECT_EQ(read.size(), std::size(kOliKeywords));
}

// The list mixes titles with <, & and quotes, paragraphs with several formats, a table, two forms
// of drawing, an embedded picture and a plot. The cuts thus fall inside numbers, between a mark-up
// byte and its code, and between the two marks of a quoted text.
TEST_F(OliView, EveryCutOfAPrintListGivesAWellFormedPage) {
    // A writer that stops anywhere (a full disk, a crash) leaves a cut list:
    // the page of each cut is still well formed.
    const std::string list =
        "#CONTENTS\n POS. 1: <A&B>\n#OLI setBookmark 16 \xAE\xCE@1. Erster & \"zweiter\"\xAF\n" +
        Para("\xCEH\xCE@1. Titel\xCEr") +
        "\n#SHOWPARA\n0xe70\n3\n2 0.5\n2 1 2 0.5\n0x0 1\n2 4\n0.9\n2 0.2\n1 2\n-1\n"
        " a\xCEtb \xCE{C 1 1 2 3}c\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n7\n-1\n d\n#END_OF_TEXT\n0x0\n-1\n"
        "#SHOWTABLE\n 1 1 1\n T1\n T2\n T3\n2 1 -1 -1 2\n 5 10\n a\xCEtb\n c\n d\n#END_OF_TEXT\n"
        "#SHOWGRAFIC\n 1 0 0\n Titel\n 0 0 0\n-1\n0 10 5 0\n 30\n 50 1 2 3\n 4 2\n 38 2 0.1 0.1 0\n"
        " 1  0 0 10 5\n 13 0.3\n 14 90 0\n 10 1 1 1 1 466 \xAEH\xAF\n 18 3 0 0 1 0 1 1 \n 20  0\n"
        " 24  1 1 2 2\n 27 0 1 %FONT%\\X.ocm\n 31\n -1\n"
        "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n1 2 3 4\n0 10 0 5\n50\n75 4096 1 2 "
        "\xAE.png\xAF\n{\n89504e47\n}\n0\n" +
        kXYPlot;
    // Runs from the empty list up to and including the complete one. ASSERT stops at the first bad
    // cut, since the cuts next to it would mostly fail for the same reason.
    for (std::size_t cut = 0; cut <= list.size(); ++cut) {
        const std::string page = Page_Of(list.substr(0, cut));
        ASSERT_EQ(Well_Formed(page), "ok") << "cut at " << cut;
    }
}

// A browser reading HTML repairs most of these silently, so the page tests depend on a check that
// refuses them. A check that passed everything would make each "ok" above worthless.
TEST_F(OliView, StrictCheckRefusesWhatIsNotWellFormed) {
    struct Case {
        const char *name;
        std::string text;
        int ok;
    };
    // The only accepted text gathers the permitted forms: a document type, both kinds of quotes, a
    // comment, an empty element, and decimal and hex references. &nbsp; is refused because XML
    // itself knows only amp, lt, gt, quot and apos.
    const Case cases[] = {
        {"page form", "<!DOCTYPE html>\n<a x=\"1\" y='2'><!-- c --><b/>t&amp;&#160;&#xA0; &gt;</a>\n", 1},
        {"crossed elements", "<a><b></a></b>", 0},
        {"unquoted attribute", "<a x=1/>", 0},
        {"duplicate attribute", "<a x=\"1\" x=\"2\"/>", 0},
        {"HTML-only entity", "<a>&nbsp;</a>", 0},
        {"bare ampersand", "<a>&</a>", 0},
        {"two roots", "<a/><b/>", 0},
        {"unclosed element", "<a>", 0},
        {"no element", "text", 0},
        {"control character", "<a>\x01</a>", 0},
        {"broken UTF-8", "<a>\xC3</a>", 0},
        {"'<' in an attribute", "<a x=\"<\"/>", 0},
        {"attributes not parted", "<a x=\"1\"y=\"2\"/>", 0},
    };
    for (const Case &c : cases) {
        std::string reason;
        EXPECT_EQ(Check_Xml_Well_Formed(c.text, &reason), c.ok) << c.name << ": " << reason;
    }
}

// Follows the host call from the print list on disk to the page beside it, including the plot
// files that belong to the component.
TEST_F(OliView, HostViewerWritesThePageWithTheComponentsPlotFiles) {
    TempDir dir;
    const std::string list = dir.file("KALD_01.OLI");
    Write_File(list, "#CONTENTS\n POS. 3\n" + Para("Bemessung erfolgreich"));
    const std::string plot =
        "ravo-Skitsora (1.0)A\nPlot\n10.000000 5.000000\n0\n\n*TABLES\n*EOT\n\n*ENTITIES\n"
        "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 10.000000 5.000000\n*EOI\n\n";
    // Only the first name matches: the component in either case, then digits, then the extension.
    // KALDX003 has a letter where the number should start, and OTHER0003 belongs to another
    // component.
    Write_File(dir.file("kald0003.spf"), plot);
    Write_File(dir.file("KALDX003.SPF"), plot);
    Write_File(dir.file("OTHER0003.SPF"), plot);
    EXPECT_EQ(Find_Oli_Plot_Files(list.c_str(), "KALD"),
              (std::vector<std::string>{dir.file("kald0003.spf")}));

    // Clears what an earlier view may have left, so that the path checked below can only come from
    // this call.
    Set_Last_Oli_Page_Path("");
    EXPECT_EQ(Quick_OLI_View("KALD", list.c_str()), 1);
    EXPECT_EQ(kvo::host::Host_Log().viewedPrintLists, (std::vector<std::string>{list}));
    EXPECT_EQ(Last_Oli_Page_Path(), dir.file("KALD_01.html"));
    const std::string page = Read_File(dir.file("KALD_01.html"));
    EXPECT_EQ(Well_Formed(page), "ok");
    EXPECT_NE(page.find("Bemessung erfolgreich"), std::string::npos);
    EXPECT_NE(page.find("Plot-Datei kald0003.spf"), std::string::npos);
    EXPECT_EQ(page.find("KALDX003"), std::string::npos);
    // The plot counts y upwards and SVG downwards, so the end point (10, 5) appears as (10, -5).
    EXPECT_NE(page.find("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"-5\""), std::string::npos);
    // No temporary file is left beside the page.
    EXPECT_EQ(Find_Oli_Plot_Files(list.c_str(), "KALD").size(), 1u);
    struct stat st {};
    for (const char *name : {"KALD_01.html.tmp"})
        EXPECT_NE(stat(dir.file(name).c_str(), &st), 0);
}

// The page has to take the place of the directory entry. Opening the existing name for writing
// would follow the link and overwrite the text file in the other directory.
TEST_F(OliView, PageReplacesALinkAtItsNameAndNeverWritesThroughIt) {
    TempDir dir, outside;
    const std::string list = dir.file("KALD_01.OLI");
    Write_File(list, "#CONTENTS\n POS. 3\n" + Para("Bemessung erfolgreich"));
    Write_File(outside.file("victim.txt"), "not to be touched\n");
    ASSERT_EQ(symlink(outside.file("victim.txt").c_str(), dir.file("KALD_01.html").c_str()), 0);
    EXPECT_EQ(Quick_OLI_View("KALD", list.c_str()), 1);
    EXPECT_EQ(Read_File(outside.file("victim.txt")), "not to be touched\n");
    struct stat st {};
    // lstat looks at the entry itself. stat would follow a link and report the regular file behind
    // it, so the check would pass even if the link were still there.
    ASSERT_EQ(lstat(dir.file("KALD_01.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_NE(Read_File(dir.file("KALD_01.html")).find("Bemessung erfolgreich"), std::string::npos);
}

// Whether a text hangs from its anchor or stands on it depends on the code and on the direction of
// y together: turning the window round swaps the two for 225 and 201, while 210 stays centred.
// Adding 256 turns the text by 90 degrees, as 210 + 256 = 466 shows.
TEST_F(OliView, TextAnchorsFollowTheWindowsYDirection) {
    struct Case {
        const char *name;
        const char *window;
        int code;
        const char *attributes; // after the fill
    };
    // Code 225 (left, vertical 2), 201 (left, vertical 0), 210 (centred), 228
    // (right, vertical 2) and 466 (210 turned by 90 degrees) at (1, 1) of a 4 x 2 cm window.
    const Case cases[] = {
        {"225, y up: hangs from its anchor", "0 4 0 2", 225, " dy=\"0.8em\">"},
        {"225, y down: stands on its anchor", "0 4 2 0", 225, ">"},
        {"201, y up: stands on its anchor", "0 4 0 2", 201, ">"},
        {"201, y down: hangs from its anchor", "0 4 2 0", 201, " dy=\"0.8em\">"},
        {"210 centred either way", "0 4 2 0", 210, " text-anchor=\"middle\" dy=\"0.35em\">"},
        {"228 right", "0 4 0 2", 228, " text-anchor=\"end\" dy=\"0.8em\">"},
        {"466 turned", "0 4 0 2", 466,
         " text-anchor=\"middle\" dy=\"0.35em\" transform=\"rotate(-90 1 1)\">"},
    };
    for (const Case &c : cases) {
        // The window line alone sets the direction: 0 2 runs upwards, 2 0 downwards. The anchor
        // (1, 1) is in the middle of the height and lands on the same place either way, so only
        // the attributes differ.
        const std::string list = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.window +
                                 "\n 9 1 1 1 1 " + std::to_string(c.code) + " \xAEx\xAF\n -1\n";
        OliViewDocument doc;
        Read_Oli_View_Document(list, doc);
        ASSERT_EQ(doc.items.size(), 1u);
        const std::string svg = Render_Oli_Graphic_Svg(doc.items[0].graphic, nullptr);
        // The expected attributes run straight into the text, so a dy or text-anchor that should
        // not be there fails as well as a missing one.
        EXPECT_NE(svg.find(std::string("font-size=\"0.3\" fill=\"#000000\"") + c.attributes + "x</text>"),
                  std::string::npos)
            << c.name << ": " << svg;
    }
}

// Exchanging the extension of liste.html would give the name of the list itself, so here .html is
// appended instead. Write_Oli_Page returns 0 for success and 1 for a list it cannot read, the
// reverse of Quick_OLI_View, which returns 1 on success.
TEST_F(OliView, PageNeverReplacesThePrintList) {
    TempDir dir;
    const std::string list = dir.file("liste.html");
    Write_File(list, Para("Text"));
    std::string page;
    ASSERT_EQ(Write_Oli_Page(list.c_str(), {}, 0, &page), 0);
    EXPECT_EQ(page, list + ".html");
    EXPECT_EQ(Read_File(list), Para("Text"));
    EXPECT_EQ(Write_Oli_Page(dir.file("fehlt.OLI").c_str(), {}, 0, &page), 1);
}

// The path of a Chromium on PATH, or "".
std::string Find_Chromium() {
    const char *path = std::getenv("PATH");
    if (!path) return std::string();
    const std::string all = path;
    // The names form the outer loop, so an earlier name wins over an earlier directory: chromium
    // in the last directory is taken before google-chrome in the first.
    for (const char *name : {"chromium", "chromium-browser", "google-chrome", "chrome", "headless_shell"}) {
        std::size_t at = 0;
        while (at <= all.size()) {
            // find gives npos at the last entry, which min turns into the length. For
            // "/usr/bin:/bin" the entries end at 8 and 13; the next start, 14, is past the length
            // and ends the loop.
            const std::size_t end = std::min(all.find(':', at), all.size());
            const std::string candidate = all.substr(at, end - at) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            at = end + 1;
        }
    }
    return std::string();
}

// Renders the page headless into a PNG; its size in bytes, or 0. A browser
// that does not finish within a minute is stopped (and the size is 0).
long Screenshot(const std::string &chromium, const std::string &page, const std::string &png,
                const std::string &profile) {
    // These strings must outlive the call of execv, because argv holds only pointers into them.
    const std::string shot = "--screenshot=" + png, url = "file://" + page,
                      data = "--user-data-dir=" + profile;
    const char *argv[] = {chromium.c_str(),
                          "--headless",
                          "--disable-gpu",
                          "--no-sandbox",
                          data.c_str(),
                          "--hide-scrollbars",
                          "--window-size=900,1300",
                          shot.c_str(),
                          url.c_str(),
                          nullptr};
    // The child does nothing but execv. If that fails, _exit ends it at once, without running the
    // exit handlers or writing out buffers copied from the test program.
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], const_cast<char *const *>(argv));
        _exit(127);
    }
    if (child < 0) return 0;
    int status = 0;
    pid_t done = 0;
    // Asks 600 times at intervals of 0.1 s, which makes the minute. waitpid gives 0 while the
    // browser runs, the child's number once it has ended and -1 on an error; both of the latter
    // end the loop.
    for (int i = 0; i < 600 && (done = waitpid(child, &status, WNOHANG)) == 0; ++i)
        usleep(100000);
    if (done != child) {
        kill(child, SIGKILL);
        // Waits once more after the kill, now without a limit, so that the ended child is
        // collected and does not remain as a zombie.
        waitpid(child, &status, 0);
        return 0;
    }
    struct stat st {};
    // The size of the file decides, not the exit status: a browser that could not start has
    // written no picture and gives 0. The file name should therefore be new for each call, as an
    // older picture would count.
    return stat(png.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// Compares two pictures taken with the same window and profile, one of an empty list and one with
// a heading, two crossing lines and a filled rectangle. What the second file has in additional
// size comes from the content.
TEST_F(OliView, ChromiumRendersThePageNotBlank) {
    const std::string chromium = Find_Chromium();
    if (chromium.empty()) GTEST_SKIP() << "no Chromium installed";
    TempDir dir;
    const std::string list = "#CONTENTS\n POS. 1\n" + Para("\xCEH\xCE@1. Bemessung\xCEr") +
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 5 0\n 6 0.2\n 1  0 0 10 5\n 1  0 5 10 0\n"
                             " 20  64\n 24  1 1 9 4\n -1\n";
    Write_File(dir.file("page.html"), Page_Of(list));
    Write_File(dir.file("blank.html"), Page_Of(""));
    const long blank =
        Screenshot(chromium, dir.file("blank.html"), dir.file("blank.png"), dir.file("profile"));
    const long page = Screenshot(chromium, dir.file("page.html"), dir.file("page.png"), dir.file("profile"));
    // Without a picture of the empty page the comparison would mean nothing, so a browser that
    // fails or is stopped ends the test here.
    ASSERT_GT(blank, 0);
    // A PNG compresses an empty sheet to little; the drawing and text add to it.
    EXPECT_GT(page, blank + 1000);
}

} // namespace
