// A whole print list as the program writes it, shown and printed through the
// host's viewer calls: the page lands beside the list, is well-formed, and
// holds every word of every text line, the drawing and the plot file.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "host/base/cp850.h"
#include "host/viewer/oliview_internal.h"
#include "printlist/ioliwrt.h"
#include "viewer_support.h"

namespace kvo::test {
namespace {

// Drives the print-list writers and then the host's view and print calls against real files in a
// temporary directory. SetUp fixes the prefix and list name that Open_Print_List and the expected
// paths depend on, so it must run before Write_Report. Write_Report returns the path of the closed
// list, or an empty string if the list could not be opened. The view test then reads that list a
// second time with the viewer's reader and looks up its words in the text Visible_Text takes from
// the page. The host log and the last page path are shared state outside the fixture.
class ViewerPage : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        Set_Data_File_Prefix((dir_.path() + "/POS").c_str());
        Set_Print_List_Name("_01.OLI");
        std::filesystem::create_directories(dir_.path() + "/6W-EC203");
        Write_File(dir_.path() + "/6W-EC203/VERSION", "6W-EC2?? Konsolen V 2.07\n");
        KVOSetEnv("EXEC", dir_.path().c_str(), 1);
        // Clears what an earlier test may have left, since MissingListWritesNoPage expects an
        // empty path after a failed view.
        Set_Last_Oli_Page_Path("");
    }
    void TearDown() override {
        unsetenv("EXEC");
        Set_Print_List_Name("");
        ViewerTest::TearDown();
    }

    // A small report: head, headings, text and check lines, verdicts, a
    // table, a drawing with its plot file, remarks and a forced page break.
    std::string Write_Report() {
        // ASSERT macros cannot be used in a function that returns a value, so a failed open is
        // reported here and the empty path stops the calling test.
        std::FILE *list = Open_Print_List("12", "Konsole A", 0, 16.0, 0);
        EXPECT_NE(list, nullptr);
        if (!list) return std::string();
        Write_Oli_Heading(list, 1, "Eingabe");
        Write_Oli_Text_Line(list, "Konsolbreite b = %.1f cm", 30.0);
        Write_Oli_Text_Line(list, "Beton C30/37, f\xCE\\ck\xCEr = %.1f N/mm\xFD", 30.0);
        Write_Oli_Check_Line(list, "Druckstrebe", 3.004, "<=", 3.0, 2, "MN/m\xCE/2\xCEr", "ok", "nicht ok");
        // The sign is passed as "<=", but 4.5 exceeds 3.0, and the page is expected to show "4.50
        // > 3.00".
        Write_Oli_Check_Line(list, "Lagerpressung", 4.5, "<=", 3.0, 2, "MN/m\xCE/2\xCEr", "ok", "nicht ok");

        // The corbel drawing's frame: y downward, with its plot file.
        Init_Plot_Colour_Table();
        // The window is 120 by 64 units at 0.1 cm per unit, which gives the 12cm by 6.4cm the view
        // test looks for.
        Begin_Oli_Graphic(list, -10, 60, 110, -4, 0.1, 0.1, 0.0, nullptr);
        Set_Graphic_Colour_Mode(1);
        Begin_Graphic_Group();
        // Takes the same window and scale as the graphic block. While both are open, the drawing
        // calls below serve the list and the plot file alike.
        Open_Plot_File(std::fopen((dir_.path() + "/POS0001.SPF").c_str(), "w"), -10, 60, 110, -4, 0.1, 0.0,
                       "%s", "12: Konsole A, L\x84ngsschnitt");
        // Printed straight into the list, so these records do not reach the plot file.
        std::fprintf(list, " 8 %d\n 7 %d\n 4 %d\n 38 0   0\n", 6, 9, 1);
        Set_Dimension_Style(24);
        Set_Line_Colour_Slot(15);
        Set_Graphic_Fill_Pattern(34);
        double x[5] = {0, 100, 100, 40, 0}, y[5] = {0, 0, 30, 50, 50};
        // Filled before the outline is drawn, so the outline lies on top of the fill.
        Fill_Graphic_Polygon(5, x, y);
        Set_Line_Colour_Slot(0);
        Draw_Graphic_Polyline(5, x, y);
        Draw_Dimension_Value(100, 0, 0, 0, 0.2, 0);
        Set_Line_Colour_Slot(20);
        Draw_Arrow(70, 0, M_PI / 2, 6, 3, 2, 2);
        Draw_Graphic_Text_Code_226(70, -6, "A");
        End_Graphic_Group();
        Close_Plot_File();
        // Ends the graphic block; it has to come before any further text is written to the list.
        std::fprintf(list, " -1\n");
        OLI_setMarginsCM(list, 1, 0, 0);

        Write_Oli_Heading(list, 2, "Nachweise");
        Write_Ok_Line(list, "Zugband");
        Write_Error_Line(list, "Aufh\x84ngebewehrung");
        End_Oli_Text(list);
        End_Oli_Text(list);
        // One header line, one unit line and two column positions, 6 and 15; the rows follow until
        // #END_OF_TEXT.
        std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n 6 15\n Lk\xCEt    A\xCE\\Ed\xCEr\xCEt    "
                           "H\xCE\\Ed\xCEr\n  \xCEt   kN\xCEt   kN\n");
        std::fprintf(list, " 1");
        // The four cells pair a value with an equal, a larger, a negative and a zero second
        // argument.
        Write_Oli_Value_Cell(list, 250.0, 250.0);
        Write_Oli_Value_Cell(list, -2.0, 50.0);
        std::fprintf(list, "\n 2");
        Write_Oli_Value_Cell(list, 250.0, -1.0);
        Write_Oli_Value_Cell(list, -2.0, 0.0);
        std::fprintf(list, "\n#END_OF_TEXT\n");
        OLI_setYPositionCM(list, 1, -0.5);
        Print_Remarks_With_Logo(list, "Die Konsole wird\nbetoniert.");
        // The list must be closed before its path is handed on, because the viewer reads it from
        // disk.
        EXPECT_EQ(Close_Print_List(list), 0);
        return dir_.path() + "/POS_01.OLI";
    }

    // The page's text from the sheet on, without its tags (entities kept);
    // lines and drawing texts are parted by a blank, spans are not.
    static std::string Visible_Text(const std::string &page) {
        std::string out;
        const std::size_t sheet = page.find("<div class=\"sheet\">");
        for (std::size_t i = sheet == std::string::npos ? 0 : sheet; i < page.size();) {
            if (page[i] != '<') {
                out += page[i++];
                continue;
            }
            const std::size_t end = page.find('>', i);
            const std::string tag = page.substr(i, end - i);
            // A span adds no blank, so a word whose index is set in a span stays in one piece for
            // the word search.
            if (tag.rfind("<span", 0) != 0 && tag.rfind("</span", 0) != 0) out += ' ';
            // Without the npos case, end + 1 would wrap to 0 and the loop would start over at an
            // unclosed tag.
            i = end == std::string::npos ? page.size() : end + 1;
        }
        return out;
    }

    // ViewerTest also offers a dir_, which this one hides; the paths in this fixture all refer to
    // this directory.
    TempDir dir_;
};

TEST_F(ViewerPage, ViewWritesTheWholeReportBesideTheList) {
    const std::string list = Write_Report();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(Quick_OLI_View("POS", list.c_str()), 1);
    const std::string pagePath = dir_.path() + "/POS_01.html";
    EXPECT_EQ(Last_Oli_Page_Path(), pagePath);
    EXPECT_EQ(kvo::host::Host_Log().viewedPrintLists, (std::vector<std::string>{list}));
    ASSERT_TRUE(File_Exists(pagePath));
    const std::string page = Read_File(pagePath);
    EXPECT_EQ(Well_Formed(page), "ok");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // Nothing is loaded: no sources, imports or outside references.
    for (const char *outside : {"src=", "@import", "href=\"http", "url(http", "<link"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;

    // Every word of every text line of the list, in order.
    OliViewDocument doc;
    Read_Oli_View_Document(Read_File(list), doc);
    EXPECT_TRUE(doc.notes.empty());
    const std::string text = Visible_Text(page);
    // Each search starts behind the last word found, which is what checks the order. A missing
    // word leaves the position alone, so the words after it can still be found.
    std::size_t at = 0;
    int words = 0;
    auto expect_words = [&](std::string line) {
        // Tab marks become blanks first, so "Lk", tab, "A" is looked up as two words. The line is
        // taken by value because it is changed here.
        for (std::size_t p = line.find("\xCEt"); p != std::string::npos; p = line.find("\xCEt", p))
            line.replace(p, 2, " ");
        const std::string plain = kvo::host::oliview::Plain_Text(line);
        std::size_t from = 0;
        while (from < plain.size()) {
            const std::size_t start = plain.find_first_not_of(' ', from);
            if (start == std::string::npos) break;
            // The last word has no blank after it; find then returns npos, and min cuts that to
            // the line's length.
            const std::size_t end = std::min(plain.find(' ', start), plain.size());
            // The visible text keeps its entities, so the word needs the page's form as well: ">"
            // is searched as "&gt;".
            const std::string word = Oli_View_Text(plain.substr(start, end - start));
            const std::size_t found = text.find(word, at);
            EXPECT_NE(found, std::string::npos) << "word " << word << " of line " << line;
            if (found != std::string::npos) at = found + word.size();
            ++words;
            from = end;
        }
    };
    for (const OliViewItem &item : doc.items) {
        if (item.kind == OliViewItem::Paragraphs)
            for (const OliViewParagraph &p : item.paragraphs)
                for (const std::string &line : p.lines)
                    expect_words(line);
        if (item.kind == OliViewItem::Table) {
            for (const std::string &line : item.table.titles)
                expect_words(line);
            for (const std::string &line : item.table.body)
                expect_words(line);
        }
    }
    // Guards against a pass with nothing compared, as when the reader returns no items.
    EXPECT_GT(words, 40);
    // Signs of the print font and the verdict colours.
    EXPECT_NE(text.find("4.50 &gt; 3.00  → "), std::string::npos);
    EXPECT_NE(page.find("color:rgb(230,0,0)\">  Fehler"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"u\"> 250.00</span>"), std::string::npos);
    // The drawing and the plot file.
    EXPECT_NE(page.find("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"drawing\" width=\"12cm\" "
                        "height=\"6.4cm\""),
              std::string::npos);
    EXPECT_NE(page.find("Plot-Datei POS0001.SPF"), std::string::npos);
    EXPECT_NE(page.find("class=\"plot\""), std::string::npos);
    EXPECT_NE(page.find("12: Konsole A, Längsschnitt"), std::string::npos);
    // The forced page break of the head (first page 0).
    EXPECT_NE(page.find("<div class=\"np\"></div>"), std::string::npos);
}

TEST_F(ViewerPage, PrintWritesThePrintPage) {
    const std::string list = Write_Report();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(Quick_OLI_Print("POS", list.c_str()), 1);
    const std::string pagePath = dir_.path() + "/POS_01_print.html";
    EXPECT_EQ(Last_Oli_Page_Path(), pagePath);
    EXPECT_EQ(kvo::host::Host_Log().printedPrintLists, (std::vector<std::string>{list}));
    const std::string page = Read_File(pagePath);
    EXPECT_EQ(Well_Formed(page), "ok");
    // A4 and the page break apply on screen as well, not only when printed.
    const std::size_t a4 = page.find("@page{size:A4");
    ASSERT_NE(a4, std::string::npos);
    // Searches backwards from the A4 rule; a print-only media block opened ahead of it would be
    // found here.
    EXPECT_EQ(page.rfind("@media print", a4), std::string::npos);
    EXPECT_NE(page.find(".np{break-before:page"), std::string::npos);
    // Printing must not write the view page as a side effect.
    EXPECT_FALSE(File_Exists(dir_.path() + "/POS_01.html"));
}

TEST_F(ViewerPage, MissingListWritesNoPage) {
    const std::string list = dir_.path() + "/POS_02.OLI";
    EXPECT_EQ(Quick_OLI_View("POS", list.c_str()), 0);
    // The request is logged even though the call returns 0.
    EXPECT_EQ(kvo::host::Host_Log().viewedPrintLists, (std::vector<std::string>{list}));
    EXPECT_EQ(Last_Oli_Page_Path(), "");
    EXPECT_FALSE(File_Exists(dir_.path() + "/POS_02.html"));
}

} // namespace
} // namespace kvo::test
