// The viewer reads back every kind of block as the writers produce it:
// written here with the real writers, read with the viewer's reader, and
// compared field by field with what the writers were given.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "host/base/cp850.h"
#include "printlist/ioliwrt.h"
#include "viewer_support.h"

namespace kvo::test {
namespace {

using ViewerRoundTrip = ViewerTest;

TEST_F(ViewerRoundTrip, ParagraphFormatsTabStopsAndEndRecords) {
    Begin_Oli_Paragraph();
    Add_Oli_Space_Before(0.5);
    Set_Oli_Left_Indent(1.0);
    Set_Oli_Right_Indent(0.5);
    Set_Oli_First_Line_Indent(0.25);
    Set_Oli_Scale(0.9);
    const double stops[] = {2.0, 5.5};
    Set_Oli_Tab_Stops(2, nullptr, stops, 2);
    Write_Oli_Text(list_, "a\xCEtb\xCEtc\n");
    Write_Oli_Text(list_, "zweite %s", "Zeile");
    Write_Oli_Text(list_, "\n");
    Begin_Oli_Paragraph();
    Set_Oli_Paragraph_Type(3);
    Set_Oli_Tab_Spacing(2, 5.0);
    Write_Oli_Text(list_, "x\n");
    Add_Oli_Space_Before(0.3);
    End_Oli_Text(list_);

    const OliViewDocument doc = Read_Back();
    EXPECT_TRUE(doc.notes.empty());
    ASSERT_EQ(doc.items.size(), 1u);
    ASSERT_EQ(doc.items[0].kind, OliViewItem::Paragraphs);
    const std::vector<OliViewParagraph> &p = doc.items[0].paragraphs;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].type, 4);
    EXPECT_DOUBLE_EQ(p[0].spaceBefore, 0.5);
    EXPECT_DOUBLE_EQ(p[0].leftIndent, 1.0);
    EXPECT_DOUBLE_EQ(p[0].rightIndent, 0.5);
    EXPECT_DOUBLE_EQ(p[0].firstLineIndent, 0.25);
    EXPECT_DOUBLE_EQ(p[0].scale, 0.9);
    EXPECT_TRUE(p[0].hasTabs);
    EXPECT_FALSE(p[0].regularTabs);
    EXPECT_EQ(p[0].tabPositions, (std::vector<double>{2.0, 5.5}));
    EXPECT_EQ(p[0].tabCodes, (std::vector<int>{2, 2})); // kind 2
    EXPECT_EQ(p[0].lines, (std::vector<std::string>{"a\xCEtb\xCEtc", "zweite Zeile"}));
    EXPECT_TRUE(p[0].endFlags & 0x4); // another paragraph follows in the block

    EXPECT_EQ(p[1].type, 3);
    EXPECT_TRUE(p[1].regularTabs);
    EXPECT_EQ(p[1].tabPositions, (std::vector<double>{5.0}));
    EXPECT_EQ(p[1].lines, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(p[1].endFlags & 0x4);
    EXPECT_DOUBLE_EQ(p[1].spaceAfter, 0.3); // space set after the last text
}

TEST_F(ViewerRoundTrip, HeadingsVerdictsAndBookmarks) {
    Init_Oli_Headings(0, 0, 1);
    Set_Oli_Bookmark_Depth(6);
    Set_Oli_Contents_Depth(1);
    Write_Oli_Heading(list_, 1, "Baustoffe");
    Write_Oli_Heading(list_, 2, "Beton %s", "C30/37");
    Write_Ok_Line(list_, "Druckstrebe");
    Write_Error_Line(list_, "Zugband");
    End_Oli_Text(list_);
    Write_Oli_Heading(list_, 1, "Nachweise");

    const OliViewDocument doc = Read_Back();
    EXPECT_TRUE(doc.notes.empty());
    std::vector<std::string> bookmarks;
    for (const OliViewItem *item : Items(doc, OliViewItem::Layout))
        if (item->layout.name == "setBookmark")
            bookmarks.push_back(std::to_string(static_cast<int>(item->layout.numbers.at(0))) + " " +
                                (item->layout.hasText ? item->layout.text : "-"));
    // Level 1 opens a node, level 2 is a plain entry, the next level 1 closes the node first.
    EXPECT_EQ(bookmarks, (std::vector<std::string>{"16 \xCE@1. Baustoffe", "0 \xCE@1.1. Beton C30/37", "17 -",
                                                   "16 \xCE@2. Nachweise"}));
    const auto paragraphs = Items(doc, OliViewItem::Paragraphs);
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0]->paragraphs.at(0).type, 5);
    EXPECT_EQ(paragraphs[0]->paragraphs.at(0).lines, (std::vector<std::string>{"\xCE@1. Baustoffe"}));
    EXPECT_EQ(paragraphs[1]->paragraphs.at(0).lines,
              (std::vector<std::string>{"\xCEH\xCE@1.1. Beton C30/37\xCEr"}));
    const std::vector<std::string> &verdicts = paragraphs[2]->paragraphs.at(0).lines;
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0], "Druckstrebe  " + kBlue + "\xCEHok" + kEnd);
    EXPECT_EQ(verdicts[1], kRed + "Zugband" + kEnd + " " + kRed + "\xCEH!!" + kEnd);

    // The page: a contents list with links to the headings, and the verdicts in their colours.
    const std::string page = Render_Oli_Page(doc, {}, 0);
    EXPECT_EQ(Well_Formed(page), "ok");
    EXPECT_NE(
        page.find("<li><a href=\"#k1\">1. Baustoffe</a><ul><li><a href=\"#k2\">1.1. Beton C30/37</a></li>"
                  "</ul></li><li><a href=\"#k3\">2. Nachweise</a><ul></ul></li>"),
        std::string::npos);
    EXPECT_NE(page.find("id=\"k3\""), std::string::npos);
    EXPECT_NE(page.find("Druckstrebe  <span class=\"b\" style=\"color:rgb(40,140,255)\">ok</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<span style=\"color:rgb(230,0,0)\">Zugband</span>"), std::string::npos);
}

TEST_F(ViewerRoundTrip, TableBlocksOfEveryForm) {
    // The old forms of a title line and a text line, then a check line and a
    // copied error list in the current form.
    Set_Oli_Format_Version(334);
    Write_Oli_Title_Line(list_, "Titel %d", 1);
    Write_Oli_Text_Line(list_, "b = %.2f cm", 12.5);
    Set_Oli_Format_Version(338);
    Set_Data_File_Prefix((dir_.path() + "/POS").c_str());
    std::FILE *errors = Open_Error_List("_01.ERR");
    ASSERT_NE(errors, nullptr);
    Write_Error_List_Row(errors, 1, "Konsole zu kurz");
    Write_Error_List_Row(errors, 1, "Lager\xCEtzu breit");
    Append_List_File(list_, errors);
    std::fclose(errors);
    std::fprintf(list_,
                 "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 13.5\n Lk  A\xCE\\Ed\xCEr\n     kN\n 1    12.5\n"
                 "#END_OF_TEXT\n");

    const OliViewDocument doc = Read_Back();
    EXPECT_TRUE(doc.notes.empty());
    const auto tables = Items(doc, OliViewItem::Table);
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_TRUE(tables[0]->table.titlesOnly);
    EXPECT_EQ(tables[0]->table.titleCounts[0], 1);
    EXPECT_EQ(tables[0]->table.titles, (std::vector<std::string>{"Titel 1"}));
    EXPECT_FALSE(tables[1]->table.titlesOnly);
    EXPECT_EQ(tables[1]->table.body, (std::vector<std::string>{"b = 12.50 cm"}));
    EXPECT_EQ(tables[2]->table.body, (std::vector<std::string>{"Konsole zu kurz", "Lager\xCEtzu breit"}));
    EXPECT_EQ(tables[3]->table.headerLines, 1);
    EXPECT_EQ(tables[3]->table.unitLines, 1);
    EXPECT_EQ(tables[3]->table.columns, (std::vector<double>{4.4, 4.6, 13.5}));
    EXPECT_EQ(tables[3]->table.body.size(), 3u);
    // The old forms move the position after their blocks.
    int moves = 0;
    for (const OliViewItem *item : Items(doc, OliViewItem::Layout))
        moves += item->layout.name == "setYPositionCM";
    EXPECT_EQ(moves, 2);
}

TEST_F(ViewerRoundTrip, GraphicBlocksOfEveryForm) {
    // A drawing: window 0..100 x 0..50 at 0.1 cm per unit.
    Init_Plot_Colour_Table();
    Begin_Oli_Graphic(list_, 0, 0, 100, 50, 0.1, 0.1, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic_Group();
    Draw_Colour_Line(0, 0, 100, 0, 0, 2);
    Set_Line_Colour_Slot(15);
    Set_Graphic_Fill_Pattern(34);
    double x[4] = {10, 40, 40, 10}, y[4] = {10, 10, 30, 30};
    Fill_Graphic_Polygon(4, x, y);
    Draw_Graphic_Text_Aligned(50, 45, 2, 3, "Ma\xE1stab 1:%.0lf", 10.0);
    End_Graphic_Group();
    std::fprintf(list_, " -1\n");
    // The symbol block, a picture block with an embedded picture, and the old heading block.
    Write_Oli_Symbol_Graphic(list_, "Konsole", 2.0, 1.5);
    const std::string picture = dir_.file("bild.png");
    Write_File(picture, std::string("\x89PNG\r\n\x1a\n", 8) + std::string(70, 'x'));
    PictureOptions options{};
    options.flags = 0x1000;
    Write_Oli_Picture_Block_Head(list_, nullptr);
    Write_Oli_Picture_Record(list_, 1.0, 2.0, picture.c_str(), &options);
    Write_Oli_Picture_Block_End(list_);
    Write_Oli_Heading_Graphic(list_, 1, "Alt", 0, 0);

    const OliViewDocument doc = Read_Back();
    EXPECT_TRUE(doc.notes.empty());
    const auto graphics = Items(doc, OliViewItem::Graphic);
    ASSERT_EQ(graphics.size(), 4u);
    const OliViewGraphic &g = graphics[0]->graphic;
    EXPECT_TRUE(g.ended);
    EXPECT_EQ(g.kind, -1);
    EXPECT_DOUBLE_EQ(g.x2, 10.0); // 100 units at 0.1 cm
    EXPECT_DOUBLE_EQ(g.y2, 5.0);
    std::vector<int> codes;
    for (const OliViewRecord &r : g.records)
        codes.push_back(r.code);
    // Group, colour group; the coloured line as a group of its own; colour, pattern, polygon, text.
    EXPECT_EQ(codes, (std::vector<int>{30, 52, 30, 52, 50, 4, 1, 31, 53, 50, 20, 18, 9, 31, 53}));
    const OliViewRecord &polygon = g.records[11];
    EXPECT_EQ(polygon.values, (std::vector<double>{4, 1, 1, 4, 1, 4, 3, 1, 3})); // world times 0.1
    EXPECT_EQ(g.records[9].values, (std::vector<double>{224, 224, 224}));        // colour slot 15
    const OliViewRecord &text = g.records[12];
    EXPECT_EQ(text.values, (std::vector<double>{5, 4.5, 5, 4.5, 225}));
    EXPECT_EQ(text.text, "Ma\xE1stab 1:10");

    const OliViewGraphic &symbol = graphics[1]->graphic;
    EXPECT_TRUE(symbol.ended);
    ASSERT_EQ(symbol.records.size(), 1u);
    EXPECT_EQ(symbol.records[0].code, 27);
    EXPECT_EQ(symbol.records[0].text, "%FONT%\\Konsole.ocm");
    EXPECT_DOUBLE_EQ(symbol.y2, 1.5);

    const OliViewGraphic &pictureBlock = graphics[2]->graphic;
    EXPECT_TRUE(pictureBlock.ended);
    EXPECT_EQ(pictureBlock.kind, 1);
    EXPECT_DOUBLE_EQ(pictureBlock.x2, 10.0); // the default window 0..10 x 0..5
    ASSERT_EQ(pictureBlock.records.size(), 1u);
    EXPECT_EQ(pictureBlock.records[0].code, 75);
    EXPECT_EQ(pictureBlock.records[0].text, ".png");
    EXPECT_EQ(pictureBlock.records[0].embedded.size(), 78u);
    EXPECT_EQ(pictureBlock.records[0].embedded[1], 'P');

    const OliViewGraphic &heading = graphics[3]->graphic;
    EXPECT_TRUE(heading.ended);
    EXPECT_DOUBLE_EQ(heading.y2, 0.8);
    // Font record, then the number and the title at the hanging indent.
    ASSERT_EQ(heading.records.size(), 3u);
    EXPECT_EQ(heading.records[1].text, "1.");
    EXPECT_EQ(heading.records[2].text, "Alt");
    EXPECT_GT(heading.records[2].values.at(0), 0.0);

    const std::string page = Render_Oli_Page(doc, {}, 0);
    EXPECT_EQ(Well_Formed(page), "ok");
    EXPECT_NE(page.find("href=\"data:image/png;base64,iVBORw0K"), std::string::npos);
    EXPECT_NE(page.find(">Maßstab 1:10</text>"), std::string::npos);
}

TEST_F(ViewerRoundTrip, RemarksBesideTheirLogoShareOneRow) {
    Print_Remarks_With_Logo(list_, "Bemerkung");
    const OliViewDocument doc = Read_Back();
    EXPECT_TRUE(doc.notes.empty());
    const std::string page = Render_Oli_Page(doc, {}, 0);
    EXPECT_EQ(Well_Formed(page), "ok");
    // The logo block and the text written from the restored position lie in one
    // overlay: logo under it, text over it with the margin of 1.4 cm.
    const std::size_t overlay = page.find("<div class=\"ovl\"><div><div class=\"g\"");
    ASSERT_NE(overlay, std::string::npos);
    const std::size_t text = page.find("margin-left:1.4cm", overlay);
    ASSERT_NE(text, std::string::npos);
    EXPECT_NE(page.find("Bemerkung", text), std::string::npos);
}

} // namespace
} // namespace kvo::test
