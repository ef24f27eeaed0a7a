// Drawings on the page: a graphic block's records become SVG in page cm,
// with the window line deciding which way y runs; the plot file becomes SVG
// in its own coordinates. Coordinates below are worked out by hand from the
// writers' rules, not taken from a previous run.
#include <cmath>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "viewer_support.h"

namespace kvo::test {
namespace {

using ViewerDrawing = ViewerTest;

std::string Svg_Of(const OliViewDocument &doc) {
    for (const OliViewItem &item : doc.items)
        if (item.kind == OliViewItem::Graphic) return Render_Oli_Graphic_Svg(item.graphic, nullptr);
    return std::string();
}

TEST_F(ViewerDrawing, DimensionLineInPageCentimetres) {
    // Window 0..20 x 0..10 at 1 cm per unit, y upward: page y = 10 - y.
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 1, 1, 0.0, nullptr);
    Draw_Dimension_Line(2, 1, 12, 1, 0.1, "10", "", 0, 0);
    std::fprintf(list_, " -1\n");
    const std::string svg = Svg_Of(Read_Back());
    EXPECT_NE(svg.find("viewBox=\"0 0 20 10\""), std::string::npos);
    // The line reaches s = 0.1 beyond both points.
    EXPECT_NE(svg.find("<line x1=\"1.9\" y1=\"9\" x2=\"12.1\" y2=\"9\""), std::string::npos) << svg;
    // Extension line at the first point: 4s above to 2s below the line.
    EXPECT_NE(svg.find("<line x1=\"2\" y1=\"8.6\" x2=\"2\" y2=\"9.2\""), std::string::npos);
    // Oblique tick: u = v = cos 45 deg * 0.1 * 0.5657 * 1.5 = 0.06.
    EXPECT_NE(svg.find("<line x1=\"1.94\" y1=\"9.06\" x2=\"2.06\" y2=\"8.94\""), std::string::npos);
    // The text centred 2s * 0.8 = 0.16 above the midpoint (7, 1), height 2.1 s.
    EXPECT_NE(svg.find("<text x=\"7\" y=\"8.84\" font-size=\"0.21\" fill=\"#000000\" text-anchor=\"middle\" "
                       "dy=\"0.35em\">10</text>"),
              std::string::npos);
}

TEST_F(ViewerDrawing, FilledPolygonFollowsTheWindowDirection) {
    struct Case {
        const char *name;
        double y1, y2;      // world window in y
        const char *points; // expected page points
    };
    // World (10,10) (40,10) (40,30) at 0.1 cm per unit: page (1,1) (4,1) (4,3) in the
    // records; the window 0..5 cm puts y = 0 at the bottom (y up) or at the top (y down).
    const Case cases[] = {{"y upward", 0, 50, "1,4 4,4 4,2"}, {"y downward", 50, 0, "1,1 4,1 4,3"}};
    for (const Case &c : cases) {
        Begin_Oli_Graphic(list_, 0, c.y1, 100, c.y2, 0.1, 0.1, 0.0, nullptr);
        Set_Graphic_Fill_Pattern(64); // solid, so the polygon carries its colour
        double x[3] = {10, 40, 40}, y[3] = {10, 10, 30};
        Fill_Graphic_Polygon(3, x, y);
        std::fprintf(list_, " -1\n");
        const std::string svg = Svg_Of(Read_Back());
        EXPECT_NE(svg.find(std::string("<polygon points=\"") + c.points + "\" fill=\"#000000\""),
                  std::string::npos)
            << c.name << ": " << svg;
    }
}

TEST_F(ViewerDrawing, TextAnglesColoursAndGroupsAsTheCorbelDrawingWritesThem) {
    // y downward as in the corbel drawing; a vertical dimension drawn downward
    // reads from bottom to top, a horizontal one drawn leftward reads normally.
    Init_Plot_Colour_Table();
    Begin_Oli_Graphic(list_, 0, 50, 100, 0, 0.1, 0.1, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic_Group();
    Set_Dimension_Style(24);
    Set_Line_Colour_Slot(20);
    Draw_Dimension_Value(90, 0, 90, 40, 0.2, 0);
    Draw_Dimension_Value(60, 45, 10, 45, 0.2, 0);
    Draw_Arrow(50, 20, M_PI / 2, 6, 3, 2, 2);
    End_Graphic_Group();
    std::fprintf(list_, " -1\n");
    const OliViewDocument doc = Read_Back();
    std::vector<std::string> notes;
    const std::string svg = Render_Oli_Graphic_Svg(Items(doc, OliViewItem::Graphic).at(0)->graphic, &notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Well_Formed(svg), "ok");
    // 40 units = "40"; the text angle (pi/2 + pi) * -1 = -270 degrees on the page.
    EXPECT_NE(svg.find("rotate(270 "), std::string::npos);
    EXPECT_NE(svg.find(">40</text>"), std::string::npos);
    EXPECT_NE(svg.find(">50</text>"), std::string::npos);
    // Lines and texts in colour slot 20 (171, 12, 36).
    EXPECT_NE(svg.find("stroke=\"#ab0c24\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ab0c24\" text-anchor=\"middle\""), std::string::npos);
    // Every group closed.
    std::size_t open = 0, close = 0;
    for (std::size_t at = svg.find("<g>"); at != std::string::npos; at = svg.find("<g>", at + 1))
        ++open;
    for (std::size_t at = svg.find("</g>"); at != std::string::npos; at = svg.find("</g>", at + 1))
        ++close;
    EXPECT_EQ(open, close);
    EXPECT_GE(open, 4u);
}

TEST_F(ViewerDrawing, EveryColourAndPatternRecordTheWriterPutsOutIsKnownToTheViewer) {
    // The writer and the viewer share these record numbers; one the viewer
    // does not know would be named in its notes.
    Begin_Oli_Graphic(list_, 0, 0, 100, 50, 0.1, 0.1, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic_Group();
    Write_Graphic_Pattern_Block(3, 17);
    Write_Graphic_Record_61();
    Write_Graphic_Record_59();
    Write_Graphic_Record_60();
    Set_Graphic_Line_Colour(0, 0, 255);
    Set_Graphic_Fill_Colour(255, 0, 0);
    Set_Graphic_Fill_Pattern(64);
    double x[3] = {10, 40, 40}, y[3] = {10, 10, 30};
    Fill_Graphic_Polygon(3, x, y);
    End_Graphic_Group();
    std::fprintf(list_, " -1\n");
    const OliViewDocument doc = Read_Back();
    std::vector<int> codes;
    for (const OliViewRecord &r : Items(doc, OliViewItem::Graphic).at(0)->graphic.records)
        codes.push_back(r.code);
    EXPECT_EQ(codes, (std::vector<int>{30, 52, 61, 62, 59, 20, 60, 61, 59, 60, 50, 51, 20, 18, 31, 53}));
    std::vector<std::string> notes;
    const std::string svg = Render_Oli_Graphic_Svg(Items(doc, OliViewItem::Graphic).at(0)->graphic, &notes);
    EXPECT_TRUE(notes.empty()) << notes.front();
    // The solid polygon takes the fill record's colour, not the line colour.
    EXPECT_NE(svg.find("<polygon points=\"1,4 4,4 4,2\" fill=\"#ff0000\""), std::string::npos) << svg;
}

TEST_F(ViewerDrawing, PlotFileReadBackAndDrawn) {
    // Window 0..100 x 50..0 (y down) at plot scale 0.1: plot y = 50 - y.
    Begin_Oli_Graphic(list_, 0, 50, 100, 0, 0.1, 0.1, 0.0, nullptr);
    Open_Test_Plot(0, 50, 100, 0, 0.1);
    Set_Plot_Pen(8);     // colour 1
    Set_Plot_Filling(5); // 3 * 1 + 2: the dense fill of colour 1
    Draw_Graphic_Line(0, 0, 100, 0);
    double x[3] = {10, 40, 40}, y[3] = {10, 10, 30};
    Write_Graphic_Polygon(3, x, y);
    Fill_Graphic_Circle(50, 25, 10);
    Draw_Graphic_Text_Aligned(50, 45, 2, 3, "Ma\xE1stab");
    const std::string bytes = Close_Test_Plot();

    PlotViewDocument plot;
    Read_Plot_View_Document(bytes, plot);
    EXPECT_TRUE(plot.ended);
    EXPECT_TRUE(plot.notes.empty());
    EXPECT_EQ(plot.title, "Test");
    EXPECT_DOUBLE_EQ(plot.width, 10.0); // 100 units * 0.1
    EXPECT_DOUBLE_EQ(plot.scaleDenominator, 1000.0);
    ASSERT_GE(plot.pens.size(), 9u);
    EXPECT_EQ(plot.pens[8].colour, 1);
    EXPECT_DOUBLE_EQ(plot.pens[8].width, 0.2);
    ASSERT_GE(plot.fillings.size(), 6u);
    EXPECT_DOUBLE_EQ(plot.fillings[5].spacing, 0.01);
    ASSERT_EQ(plot.entities.size(), 6u); // line, polygon, group with the circle, text
    const PlotViewEntity &line = plot.entities[0];
    EXPECT_EQ(line.kind, PlotViewEntity::Line);
    EXPECT_DOUBLE_EQ(line.y1, 50.0);
    EXPECT_DOUBLE_EQ(line.x2, 100.0);
    const PlotViewEntity &area = plot.entities[1];
    ASSERT_EQ(area.rings.size(), 1u);
    ASSERT_EQ(area.rings[0].size(), 3u);
    EXPECT_DOUBLE_EQ(area.rings[0][2].y, 20.0); // 50 - 30
    EXPECT_EQ(plot.entities[2].kind, PlotViewEntity::OpenGroup);
    ASSERT_EQ(plot.entities[3].rings.size(), 1u);
    EXPECT_DOUBLE_EQ(plot.entities[3].rings[0][0].radius, 5.0);
    EXPECT_EQ(plot.entities[5].text, "Ma\xE1stab");
    EXPECT_EQ(plot.entities[5].alignment, 7);

    const std::string svg = Render_Plot_Svg(plot, "t", nullptr);
    EXPECT_EQ(Well_Formed(svg), "ok");
    // The plot's y runs upward; the page's downward.
    EXPECT_NE(svg.find("viewBox=\"0 -50 100 50\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path d=\"M10 -40 L40 -40 L40 -20 L10 -40 Z\" fill=\"#0000c2\""), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M50 -30 A5 5 0 0 1 50 -20 A5 5 0 0 1 50 -30 Z\""), std::string::npos);
    EXPECT_NE(svg.find(">Maßstab</text>"), std::string::npos);
}

TEST_F(ViewerDrawing, PlotTextsStandOnHangFromOrCentreOnTheirPointAsInThePrintList) {
    // The corbel drawing's load letters: "A" on the end of a downward arrow's
    // shaft (code 226), "H" at the right middle (212), a text hung below (202).
    Begin_Oli_Graphic(list_, 0, 50, 100, 0, 0.1, 0.1, 0.0, nullptr);
    Open_Test_Plot(0, 50, 100, 0, 0.1);
    Draw_Graphic_Text_Aligned(10, 10, 2, 4, "A");
    Draw_Graphic_Text_Aligned(20, 10, 4, 1, "H");
    Draw_Graphic_Text_Aligned(30, 10, 0, 4, "T");
    PlotViewDocument plot;
    Read_Plot_View_Document(Close_Test_Plot(), plot);
    const std::string svg = Render_Plot_Svg(plot, "t", nullptr);
    auto text_of = [&](const char *letter) {
        const std::size_t end = svg.find(std::string(">") + letter + "</text>");
        const std::size_t begin = end == std::string::npos ? end : svg.rfind("<text", end);
        return begin == std::string::npos ? std::string() : svg.substr(begin, end - begin);
    };
    // Plot y = 50 - y: the point of all three lies at page y -40; font 0 is 1.8 high.
    EXPECT_EQ(text_of("A"), "<text x=\"10\" y=\"-40\" font-size=\"1.8\" text-anchor=\"middle\"") << svg;
    EXPECT_EQ(text_of("H"), "<text x=\"20\" y=\"-40\" font-size=\"1.8\" text-anchor=\"end\" dy=\"0.35em\"");
    EXPECT_EQ(text_of("T"), "<text x=\"30\" y=\"-40\" font-size=\"1.8\" text-anchor=\"middle\" dy=\"0.8em\"");
}

} // namespace
} // namespace kvo::test
