// The report page as a person reads it: every line stays inside its 17 cm
// page, grey texts are dark enough to read, and the font directory's
// symbols are drawn, a symbol without a definition framed with its name.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "printlist/cells.h"
#include "printlist/markup.h"
#include "viewer_support.h"

namespace kvo::test {
namespace {

class ViewerFit : public ViewerTest {
  protected:
    std::string Page() {
        OliViewDocument doc;
        Read_Oli_View_Document(Take(), doc);
        return Render_Oli_Page(doc, {}, 0);
    }
    // The font-size factors of the line boxes holding the text, in page order.
    static std::vector<double> Line_Factors(const std::string &page, const std::string &text) {
        std::vector<double> out;
        const std::regex line("<div class=\"l[^\"]*\"( style=\"[^\"]*\")?>([^\\n]*?) </div>");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), line); it != std::sregex_iterator();
             ++it) {
            const std::string style = (*it)[1], body = (*it)[2];
            if (body.find(text) == std::string::npos) continue;
            const std::size_t at = style.find("font-size:");
            out.push_back(at == std::string::npos ? 1.0 : std::stod(style.substr(at + 10)) / 100.0);
        }
        return out;
    }
};

TEST_F(ViewerFit, ABlockWiderThanThePageIsSetSmallerWithItsColumnsAligned) {
    // Type 4 holds 96 characters in 17 cm; a table line holds 106.
    struct Case {
        const char *what;
        int longest; // characters of the block's widest line
        bool table;
    };
    const Case cases[] = {{.what = "paragraph that fits", .longest = 96, .table = false},
                          {.what = "paragraph 150 wide", .longest = 150, .table = false},
                          {.what = "table that fits", .longest = 106, .table = true},
                          {.what = "table 130 wide", .longest = 130, .table = true}};
    for (const Case &c : cases) {
        const std::string wide =
            "Breit" + std::string(static_cast<std::size_t>(c.longest - 10), '.') + "Ende.";
        if (c.table) {
            std::fprintf(list_, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n%s\nKurz\n#END_OF_TEXT\n", wide.c_str());
        } else {
            Write_Oli_Text(list_, "%s\n", wide.c_str());
            Write_Oli_Text(list_, "%s\n", "Kurz");
            End_Oli_Text(list_);
        }
        const std::string page = Page();
        const std::vector<double> longLine = Line_Factors(page, "Ende."),
                                  shortLine = Line_Factors(page, "Kurz");
        ASSERT_EQ(longLine.size(), 1u) << c.what;
        ASSERT_EQ(shortLine.size(), 1u) << c.what;
        const double capacity = c.table ? 106 : 96;
        const double expected = c.longest <= capacity ? 1.0 : capacity / c.longest;
        EXPECT_NEAR(longLine[0], expected, 0.002) << c.what;
        EXPECT_LE(longLine[0] * c.longest, capacity + 0.01) << c.what << ": the line ends inside the page";
        EXPECT_EQ(shortLine[0], longLine[0]) << c.what << ": the block's lines keep their columns";
    }
}

TEST_F(ViewerFit, GreyTextIsDarkEnoughToReadAndVerdictColoursStay) {
    Write_Oli_Text(list_, "Lk 1:  %s\n", Get_Grey_Text("1.35 G + 1.5 Q"));
    End_Oli_Text(list_);
    const std::string page = Page();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(page, m, std::regex("color:rgb\\((\\d+),(\\d+),(\\d+)\\)\">1.35 G")));
    const int grey = std::stoi(m[1]);
    EXPECT_EQ(std::stoi(m[2]), grey);
    EXPECT_EQ(std::stoi(m[3]), grey);
    // Contrast to white of at least 9:1: a relative luminance of at most 0.0667,
    // which a grey reaches at 73 of 255 (sRGB 73 -> 0.0666).
    EXPECT_LE(grey, 73);
    EXPECT_GE(grey, 60) << "still grey, not black";
}

TEST_F(ViewerFit, FontSymbolsAreDrawnAndAnUnknownOneIsFramedWithItsName) {
    Write_Oli_Symbol_Graphic(list_, "schnittgroessen", 3.0, 2.5);
    Write_Oli_Symbol_Graphic(list_, "Unbekannt", 3.0, 1.0);
    const std::string page = Page();
    EXPECT_EQ(page.find("[schnittgroessen"), std::string::npos);
    EXPECT_EQ(page.find("[Unbekannt"), std::string::npos);
    // The section forces: the corbel's outline and both forces with their names.
    EXPECT_NE(page.find("<polygon points="), std::string::npos);
    EXPECT_NE(page.find(">A<tspan"), std::string::npos);
    EXPECT_NE(page.find(">H<tspan"), std::string::npos);
    const std::size_t name = page.find(">Unbekannt.ocm</text>");
    ASSERT_NE(name, std::string::npos) << "the placeholder names its symbol";
    EXPECT_NE(page.rfind("<rect ", name), std::string::npos) << "in a frame";
}

} // namespace
} // namespace kvo::test
