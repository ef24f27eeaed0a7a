// One print list of every writer of the table, list, note and symbol
// modules, read back and shown by the viewer: the page is well-formed, holds
// each block's texts and draws each symbol as SVG shapes. With
// KVO_SYMBOL_PAGE_DIR set the list and its page stay there to be looked at.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"
#include "printlist/combination_table.h"
#include "printlist/graphics/ioliplot.h"
#include "printlist/ioliwrt.h"
#include "printlist/point_group.h"
#include "viewer_support.h"

namespace kvo::test {
namespace {

// Returns null for an index outside the four names, so the name array is never read out of bounds.
// The four entries match the four actions that Write_Tables asks Init_Combination_Table for.
const char *Action_Name(int a) {
    static const char *const kNames[] = {"G1", "G2", "Q1", "Q2"};
    return a >= 0 && a < 4 ? kNames[a] : nullptr;
}
// Every situation other than 0 gets the second text. The third combination in Write_Tables relies
// on this to bring "außergew." onto the page.
const char *Situation_Name(int s) { return s == 0 ? "ständig/vorüb."_cp : "außergew."_cp; }

// The three writers append to the one stream list_, and Write_All fixes their order and takes the
// result. Footnotes, legend entries and note slots are filled by calls that receive no stream or
// owner object, so the fixture resets that state around each test.
class ViewerSymbols : public ViewerTest {
  protected:
    // The base fixture is set up first. The resets then give the test empty tab lists, note slots
    // and table state, whatever an earlier test in the same process left there.
    void SetUp() override {
        ViewerTest::SetUp();
        Reset_Oli_Tab_Lists();
        Reset_Oli_Note_Slots();
        Reset_Oli_Table_Writer();
    }
    // Undoes SetUp in reverse, with the base fixture last, so that entries made here do not reach
    // the next test.
    void TearDown() override {
        Reset_Oli_Tab_Lists();
        Reset_Oli_Note_Slots();
        Reset_Oli_Table_Writer();
        ViewerTest::TearDown();
    }

    void Write_Tables(std::FILE *s) {
        // The literal is split after \xCE because a hex escape takes in every hex digit that
        // follows: the b and the E of the heading would become part of it. The other split
        // literals here have the same reason.
        Write_Oli_Text(s, "%s",
                       "\xCE"
                       "bErgebnistabelle\n");
        End_Oli_Text(s);
        // 2e100 stands for a cell without a usable number; the page is expected to show "n.e.". Of
        // the remaining moments, the largest (48.00) is expected in class u and the smallest
        // (-30.25) in class b.
        static const double moments[] = {12.5, -30.25, 48.0, 2e100, 7.75};
        // These add up to 455.5, the total the test looks for. It comes from the sum flag of the
        // third column and is shown with that column's one decimal.
        static const double forces[] = {100.0, 120.0, 95.5, 80.0, 60.0};
        static const char names[5][12] = {"Lk 1", "Lk 2", "Lk 3", "Lk 4", "Lk 5"};
        // The second row holds key 1, the number under which the footnote is registered on the
        // next line; the other rows hold 0.
        static const int keys[] = {0, 1, 0, 0, 0};
        Add_Oli_Table_Footnote(1, "1)", "Wert aus Nachlaufrechnung");
        OliTableColumn *c = nullptr;
        // Four columns are allocated and 1 to 3 are filled. The columns only point to the arrays
        // above, so those must live until OliTabelle has written the table.
        ASSERT_EQ(Alloc_Oli_Table_Columns(4, &c), 0);
        std::snprintf(c[1].caption, sizeof c[1].caption, "-Name");
        std::snprintf(c[1].unit, sizeof c[1].unit, "TXT");
        c[1].values = names;
        // In this text column the value is no digit count: it equals the 12 bytes each entry of
        // names occupies.
        c[1].decimals = 12;
        c[1].width = 6;
        std::snprintf(c[2].group, sizeof c[2].group,
                      "Schnittgr\x94\xE1"
                      "en");
        std::snprintf(c[2].caption, sizeof c[2].caption, "M\xCE\\Ed\xCEr");
        std::snprintf(c[2].unit, sizeof c[2].unit, "kNm");
        c[2].values = moments;
        c[2].decimals = 2;
        c[2].width = 8;
        c[2].markA = 1;
        c[2].markB = -1;
        c[2].footnoteKeys = keys;
        std::snprintf(c[3].group, sizeof c[3].group, "=");
        std::snprintf(c[3].caption, sizeof c[3].caption, "V\xCE\\Ed\xCEr");
        std::snprintf(c[3].unit, sizeof c[3].unit, "kN");
        c[3].values = forces;
        c[3].decimals = 1;
        c[3].width = 8;
        c[3].sum = 1;
        const int rules[] = {0, 1, 0, 0, 0};
        EXPECT_EQ(OliTabelle(s, 4, 5, c, nullptr, rules, 0, 0, nullptr, nullptr, 0, nullptr), 0);
        Free_Oli_Table_Columns(&c);

        CombinationTable t;
        // Four actions and three combinations: factor indices run from 0 to 3 and combination
        // indices from 0 to 2.
        ASSERT_EQ(Init_Combination_Table(4, 3, &t), 0);
        t.noNameColumn = 0;
        t.actionName = Action_Name;
        t.situationName = Situation_Name;
        t.numbered = 1;
        Set_Combination_Name(&t, 0, "Grundkombination");
        // Equal factors are expected to be gathered in brackets and a zero factor to drop out:
        // 1.35, 1.35, 1.5 and 0 give 1.35·(G1+G2)+1.5·Q1, without Q2.
        t.combinations[0].factor1[0] = t.combinations[0].factor1[1] = 1.35;
        t.combinations[0].factor1[2] = 1.5;
        t.combinations[0].factor1[3] = 0;
        t.combinations[1].factor1[2] = 1.5;
        t.combinations[1].factor1[3] = 1.05;
        t.combinations[2].situation = 1;
        t.combinations[2].factor2[2] = 0.7;
        EXPECT_EQ(Write_Combination_Table(s, &t), 0);
        Free_Combination_Table(&t);
    }

    void Write_Lists(std::FILE *s) {
        Add_Oli_Legend_Entry("A\xCE\\Ed", "Auflagerkraft (%d Lager)", 2);
        // The text goes through "%s" because it contains a percent sign itself, which would
        // otherwise be read as a conversion.
        Add_Oli_Legend_Entry("H\xCE\\Ed", "%s", "Horizontalkraft 10 % von A");
        // The number for [%d] is not passed in; it follows the order of adding. The page must show
        // "siehe [1]" for this entry and "[2]" before the second title in the literature list
        // written further down.
        Add_Oli_Legend_Literature("EC2", "siehe [%d]", "DIN EN 1992-1-1:2011-01");
        Add_Oli_Legend_Literature("Heft 600", "siehe [%d]", "DAfStb Heft 600");
        Write_Oli_Legend(s);
        Write_Oli_Legend_Table(s);
        Begin_Oli_Tab_List_3(0, 12, 40);
        Write_Oli_Check_Cells(s, "Druckstrebe", "V\xCE\\Rd,max\xCEr", "%.2f", 2.95, '<', "%.2f", 3.10);
        // 6.20 exceeds 5.00, unlike the check before it, which holds. The page is expected to
        // carry a bold "!!".
        Write_Oli_Check_Cells_Marked(s, "Zugband", "A\xCE\\s\xCEr", "%.2f", 6.20, '>', "%.2f", 5.00, 0,
                                     "Bewehrung erh\x94hen");
        End_Oli_Tab_List(s);
        double y[] = {-50, 50, -50, 50}, z[] = {-50, -50, 50, 50};
        Write_Point_Group_Forces(4, y, z, nullptr, 0, 20000, 1e6, 0, 0, -1, 0, nullptr, nullptr, nullptr, s,
                                 1);
        // The expected 0.814 is the square root of 235/355 = 0.662.
        Write_Steel_Epsilon(355, 210000, s);
        Write_Oli_Text(s, "\n");
        End_Oli_Text(s);
        Write_Oli_Literature_List(s);

        // A slot is opened, then filled, then written. Slots 3 and 4 are written as boxes and slot
        // 5 as plain lines, so only the first two add a frame to the SVG count.
        Open_Oli_Note_Slot(3);
        Add_Oli_Note_Line(3, "Hinweis: Die Konsole ist als %s nachgewiesen.", "kurzer Kragarm");
        Add_Oli_Note_Line(3, "%s", "Die Bewehrung ist konstruktiv zu verankern.");
        // The expected text begins at the bracket, so the test does not depend on how the leading
        // plus is shown.
        Add_Oli_Note_Line(3, "%s", "+(siehe Heft 600, Abschnitt 6.5)");
        Write_Oli_Note_Box(s, 3, 16.0);
        Open_Oli_Note_Slot(4);
        Add_Oli_Note_Line(4, "%s", "Kleine Notiz in schmalem Rahmen");
        Write_Oli_Note_Box_Small(s, 4, -1);
        Open_Oli_Note_Slot(5);
        Add_Oli_Note_Line(5, "%s", "Stichpunkt eins");
        Add_Oli_Note_Line(5, "%s", "Stichpunkt zwei");
        Write_Oli_Note_Lines(5, 1, s);

        // Rule and frame groups inside a table's text lines.
        End_Oli_Text(s);
        // This block is written straight to the stream, which is why the open text is ended first.
        // Each rule or frame call must follow its row's text and come before the line break that
        // starts the next row.
        std::fprintf(s, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile mit Linie darunter");
        Write_Oli_Rule(s, 1.0);
        std::fprintf(s, "\n Zeile mit Doppellinie");
        Write_Oli_Double_Rule(s, 0.5);
        std::fprintf(s, "\n Zeile mit Rahmen");
        Write_Oli_Frame_Markup(s, 1, 70, 0, 0, 0.8, 0.2);
        std::fprintf(s, "\n Zeile ganz gerahmt");
        Write_Oli_Frame_Markup_Full(s, 0, 0);
        std::fprintf(s, "\n#END_OF_TEXT\n");
        Write_Oli_Framed_Symbol(s, 3.0, 1.5, "LOGO.OCM");
    }

    void Write_Symbols(std::FILE *s) {
        Write_Oli_Text(s, "%s",
                       "\xCE"
                       "bZeichensymbole\n");
        End_Oli_Text(s);
        // A window 17 x 22 cm, y upward, 1 world unit = 1 cm.
        Begin_Oli_Graphic(s, 0, 6, 17, 22, 1, 1, 0, nullptr);
        // The drawing calls from here on take no stream: they go to the graphic begun last, so
        // they must stay between its Begin_Oli_Graphic and the closing " -1" line.
        Set_Graphic_Colour_Mode(0);
        Draw_Axis_Cross(1, 19, "y", "z\xCE\\Ed", 1.5, 0);
        // The angle is pi/4, an arrow at 45 degrees.
        Draw_Axis_Arrow(4, 19, 1.5, 0.7853981633974483, "x");
        Draw_Level_Marker(7, 19, 2.0, "+3.50", "OK Konsole", 64, 1.0);
        Draw_Level_Triangle(10.5, 19,
                            "\xF1"
                            "0.00",
                            0, 1.0);
        Draw_Water_Level_Marker(13, 19, "GW", 1.0);
        Draw_Section_Line(15, 17, 15, 21.5, 0.3, "A", "A");

        MemberDiagram m;
        Init_Member_Diagram(&m, 5);
        m.x1 = 1, m.y1 = 14, m.x2 = 8, m.y2 = 14;
        // The stations end at 7, the length of the member from x = 1 to x = 8. Both arrays have
        // the five entries Init_Member_Diagram was asked for.
        const double st[] = {0, 1.75, 3.5, 5.25, 7}, va[] = {0, 2, 5, 3, 1};
        for (int i = 0; i < 5; ++i)
            m.stations[i] = st[i], m.values[i] = va[i];
        m.valueScale = 0.4;
        Draw_Member_Diagram(&m);
        Free_Member_Diagram_Arrays(&m);

        Draw_Vertical_Point_Load(10, 13, 1.5, "F = 250 kN");
        Draw_Horizontal_Point_Load(12, 13, 1.2, "H");
        Draw_Uniform_Line_Load(13.5, 13, 16.5, 13, 1.0, 0.25, "q = 5 kN/m");
        Draw_Trapezoidal_Line_Load(1, -9.6, 7, -9.6, 0.3, 0.9, 0.25, "q1 / q2");
        Draw_Water_Level_Marker(10.5, 10.5, "HW", 1.0);
        Draw_Support_Triangle(12.5, 10, 0, 64, 1, 1, 2.0);
        Draw_Support_Triangle(14, 10, 0, 0, 0, 1, 2.0);
        Draw_Ground_Hatch(15.5, 10, 0, 2.0);
        Draw_Hatched_Band(12, 8.5, 16.5, 8.5, 0.3, 0);
        Set_Graphic_Dash_Pattern(0);
        Draw_Leader_Label(2, 7, 3, 8.5, 0.25, "Pos. %d: %s", 3, "Konsole");
        Draw_Leader_Label_Flag(8, 7, 8.5, 8.5, 0, 0.25, "%s", "Lager");
        // The test closes the graphic itself; the next Begin_Oli_Graphic starts a new one, and a
        // new SVG on the page.
        std::fprintf(s, " -1\n");

        // A structure in cm at 1:25: typed symbols, member loads, a bar mark.
        Begin_Oli_Graphic(s, 0, 0, 425, 175, 0.04, 0.04, 0, nullptr);
        for (int type = 0; type < 8; ++type)
            Draw_Typed_Symbol(0, type, 30, 25 + type * 52, 140, 20);
        Set_Graphic_Dash_Pattern(0);
        Draw_Member_Axial_Load(10, 60, 160, 100, 1, 0);
        Draw_Member_Vertical_Load(180, 70, 300, 70, 30, 15);
        Draw_Member_Normal_Load(320, 60, 410, 100, 20, 20);
        // The label is checked through its parts: 16.08 appears as cm², and the cover of 0.03
        // appears in centimetres as C=3cm.
        Draw_Bar_Mark_Label(60, 20, 360, 20, 0.1, 2, 4, 12.5, 16.08, 0.03, 2, 3);
        std::fprintf(s, " -1\n");

        // Value distributions in a window of cm, y downward.
        Begin_Oli_Graphic(s, 0, 6, 17, 0, 1, 1, 0, nullptr);
        // The stresses change sign between stations 1 and 2, so the diagram has parts on both
        // sides of its zero line.
        const double stations[] = {0, 1, 2, 3, 4}, stress[] = {-4, -1, 2, 4, 6};
        Draw_Value_Diagram(0.5, 0.5, 5.5, 5.5, stations, stress, 5,
                           "\xCC"
                           "c [N/mm\xFD]",
                           "Spannungen", 0.3);
        // No stations are passed here: six values spread evenly from 0 to 5 lie 1 apart.
        const double even[] = {1, 3, 2, 5, 4, 2};
        Draw_Value_Diagram_Even(7, 0.5, 11, 5.5, 0, 5, even, 6, "p [kN/m\xFD]", "Pressung", 0.3);
        std::fprintf(s, " -1\n");

        XyDiagram d;
        Init_Xy_Diagram(&d);
        // The axes include negative ranges, so the origin lies inside the diagram. With the steps
        // below, both axes divide into six intervals: 12/2 and 6/1.
        d.width = 10, d.height = 6, d.xMin = -2, d.xMax = 10, d.yMin = -1, d.yMax = 5;
        d.xStep = 2, d.yStep = 1, d.grid = 1;
        std::snprintf(d.xTitle, sizeof d.xTitle, "\xBE [\x89]");
        std::snprintf(d.yTitle, sizeof d.yTitle, "\xCC [N/mm\xFD]");
        ASSERT_EQ(Begin_Xy_Diagram(s, &d), 0);
        Set_Graphic_Dash_Pattern(0);
        // Nine joined segments approximate 4(1 - exp(-x/2)). They end at x = 9 with y about 3.96,
        // inside the limits of 10 and 5.
        for (int i = 0; i < 9; ++i)
            Draw_Graphic_Line(i, 4 * (1 - std::exp(-0.5 * i)), i + 1, 4 * (1 - std::exp(-0.5 * (i + 1))));
        Draw_Bold_Graphic_Text(6, 4.6, "Arbeitslinie");
        // Ends the graphic that Begin_Xy_Diagram opened, so no " -1" line is written here.
        End_Xy_Diagram();
        const double qx[] = {0, 1, 2, 3, 4}, qy[] = {0, 1.5, 2.2, 2.5, 2.6};
        Write_Quick_Curve_Graphic(s, 5, qx, qy, 1, 0, 6, 3);
        Write_Fill_Pattern_Sample(s);
    }

    // Open text is ended before the stream is taken, so that the last block is complete. The raw
    // list is returned, not a read document, because the test may also store it as a file.
    std::string Write_All() {
        Write_Tables(list_);
        Write_Lists(list_);
        Write_Symbols(list_);
        End_Oli_Text(list_);
        return Take();
    }
};

TEST_F(ViewerSymbols, EveryNewBlockAndSymbolIsOnThePage) {
    const std::string list = Write_All();
    // The list is stored before anything is checked, so it is available even when an expectation
    // below fails.
    if (const char *keep = std::getenv("KVO_SYMBOL_PAGE_DIR"))
        Write_File(std::string(keep) + "/SYMBOLS_01.OLI", list);
    OliViewDocument doc;
    Read_Oli_View_Document(list, doc);
    EXPECT_TRUE(doc.notes.empty()) << (doc.notes.empty() ? "" : doc.notes[0]);
    const std::string page = Render_Oli_Page(doc, {}, 0);
    // Well_Formed returns the parser's reason instead of "ok", so a failure message names the
    // fault.
    EXPECT_EQ(Well_Formed(page), "ok");
    // The texts are as rendered: UTF-8, with < escaped and numbers padded to the column width.
    // 48.00 has five characters and gets three blanks to fill the width of 8; -30.25 gets two.
    const char *const texts[] = {
        // table writer: group, caption, unit, cells, marks, the footnote, the total
        "Schnittgrößen", "M<span class=\"sub\">Ed</span>", "kNm", "<span class=\"u\">   48.00</span>",
        "<span class=\"b\">  -30.25</span>", "n.e.", "Wert aus Nachlaufrechnung", "Σ", "455.5",
        // combination table
        "Faktorisierung", "Grundkombination",
        "1.35<span class=\"sup\">.</span>(G1+G2)+1.5<span class=\"sup\">.</span>Q1", "außergew.",
        // legend, tab list and check cells, literature
        "Horizontalkraft 10 % von A", "siehe [1]", "Literatur und Normen:", "[2] DAfStb Heft 600",
        "2.95 &lt; 3.10", "<span class=\"b\">!!</span>",
        // point group and epsilon
        "Maximale Beanspruchung", "ε = (235/355)", "0.814",
        // note boxes and note lines
        "Hinweis: Die Konsole ist als kurzer Kragarm nachgewiesen.", "(siehe Heft 600, Abschnitt 6.5)",
        "Kleine Notiz in schmalem Rahmen", "Stichpunkt zwei",
        // rules and frames
        "class=\"rule\" style=\"left:0%;width:100%;top:100%\"", "class=\"frame shaded\"",
        // symbols and diagrams
        ">A</text>", ">+3.50</text>", ">OK Konsole</text>", ">F = 250 kN</text>", ">q = 5 kN/m</text>",
        ">16.08 cm²</text>", ">BSt 500S Nr. 3</text>", ">   16/12.5</text>", ">C=3cm V=2</text>", ">⌀</text>",
        ">Pos. 3: Konsole</text>", ">Lager</text>", ">5.00</text>", ">Spannungen</text>", ">Pressung</text>",
        ">Arbeitslinie</text>", "Auswahl an Füllmustern", ">64</text>"};
    // A plain substring search: it proves that each text is present, not where it stands or how
    // often.
    for (const char *t : texts)
        EXPECT_NE(page.find(t), std::string::npos) << t;
    // Fill patterns are told apart; the arrow heads and markers stay solid.
    EXPECT_NE(page.find("<pattern id=\"fp11-000000\""), std::string::npos);
    EXPECT_NE(page.find("fill=\"url(#fp45-000000)\""), std::string::npos);
    int svgs = 0;
    // The blank after the tag name belongs to the search text, so only opening tags with
    // attributes count. The search resumes one character further on, so no tag is counted twice.
    for (std::size_t at = page.find("<svg "); at != std::string::npos; at = page.find("<svg ", at + 1))
        ++svgs;
    // The two value distributions share one graphic and therefore count once. A new graphic in one
    // of the writers changes this number.
    EXPECT_EQ(svgs,
              9); // two note frames, framed symbol, symbols, structure, values, xy, quick curve, patterns
}

} // namespace
} // namespace kvo::test
