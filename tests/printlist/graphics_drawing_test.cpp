// A small drawing written as the corbel drawing writes it, into the print
// list and into a plot file: both complete and well formed.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "graphics_support.h"
#include "host/base/cp850.h"
#include "kvolib/ptrarr.h"

namespace kvo::test {
namespace {

using DrawingTest = GraphicsTest;

// The record codes after the window line, runs of one code written as code*n.
std::string Code_Sequence(const std::string &list) {
    std::vector<std::string> codes;
    const std::vector<std::string> lines = GraphicsTest::Lines(list);
    for (std::size_t i = 5; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        std::string code;
        in >> code;
        codes.push_back(code);
    }
    std::string out;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j < codes.size() && codes[j] == codes[i])
            ++j;
        out += (out.empty() ? "" : " ") + codes[i];
        if (j - i > 1) out += "*" + std::to_string(j - i);
        i = j;
    }
    return out;
}

// Entity and point numbers run on without gaps, every edge reference names a
// written point, groups are balanced; the counts of lines, areas and texts.
struct PlotCheck {
    int lines = 0, areas = 0, texts = 0, groups = 0;
    bool numberingOk = true, groupsBalanced = true;
};

PlotCheck Check_Entities(const std::string &entities) {
    PlotCheck c;
    int nextEntity = 1, nextPoint = 1, depth = 0;
    for (const std::string &line : GraphicsTest::Lines(entities)) {
        int l = 0, p = 0, q = 0;
        if (std::sscanf(line.c_str(), "-line @%d ( @%d %*f %*f ) #%d", &l, &p, &q) == 3) {
            c.numberingOk &= l == nextEntity && p == nextPoint && q == p + 1;
            ++nextEntity;
            ++c.lines;
        } else if (std::sscanf(line.c_str(), "-point @%d", &p) == 1) {
            c.numberingOk &= p == nextPoint + 1;
            nextPoint += 2;
        } else if (line.rfind("-area", 0) == 0) {
            ++c.areas;
        } else if (line.rfind("-text", 0) == 0) {
            ++c.texts;
        } else if (line == "-opengroup") {
            ++depth;
            ++c.groups;
        } else if (line == "-closegroup") {
            c.groupsBalanced &= --depth >= 0;
        } else if (const char *edge = std::strstr(line.c_str(), "0 ( @");
                   edge != nullptr && std::sscanf(edge, "0 ( @%d ( @%d %*f %*f ) #%d", &l, &p, &q) == 3) {
            c.numberingOk &= l == nextEntity && p == nextPoint && q >= 1 && q <= p + 1;
            ++nextEntity;
            ++nextPoint;
        }
    }
    c.groupsBalanced &= depth == 0;
    return c;
}

TEST_F(DrawingTest, SmallDrawingInThePrintListAndThePlotFile) {
    Init_Plot_Colour_Table();
    // Window 0..100 x 0..50 at 0.1 cm per unit.
    Begin_Oli_Graphic(list_, 0, 0, 100, 50, 0.1, 0.1, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic_Group();
    Open_Plot_File(std::fopen(dir_.file("test.spf").c_str(), "w"), 0, 0, 100, 50, 1.0, 0.0, "Pos %d", 7);
    std::fprintf(list_, " 8 %d\n 7 %d\n 4 %d\n 38 0   0\n", 6, 9, 1);
    Set_Dimension_Style(24);

    Draw_Colour_Line(0, 0, 100, 0, 0, 2);
    Set_Line_Colour_Slot(15);
    Set_Graphic_Fill_Pattern(34);
    double x[4] = {10, 40, 40, 10}, y[4] = {10, 10, 30, 30};
    Fill_Graphic_Polygon(4, x, y);
    Draw_Graphic_Text_Aligned(50, 45, 2, 3, "Maßstab 1:%.0lf"_cp, 10.0);
    PtrArray *chain = Create_Ptr_Array(0);
    ASSERT_NE(chain, nullptr);
    for (double px : {10.0, 40.0, 25.0})
        ASSERT_EQ(Add_Chain_Point(chain, px, 0), 1);
    Draw_Dimension_Chain(chain, "mm", 0, -5, 0.0, 0.1, 1.0, 0);
    Free_Ptr_Array(chain);

    End_Graphic_Group();
    const std::string plot = Close_Test_Plot();
    std::fprintf(list_, " -1\n");

    const std::string list = Take_List();
    EXPECT_EQ(list.substr(0, list.find(" 30\n")), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                                                  "0.000000 10.000000 0.000000 5.000000\n");
    // Each dimension: group, pen, dash, the line and two extension lines, two dots
    // (pattern, filled circle, outline of 32 lines), height, number style, the main
    // text with its angle, the index with its height and angle, group end.
    const std::string dimension = "30 52 4 38 1*3 20 18 1*32 20 18 1*32 13 8 14 10 13 14 3 31 53";
    EXPECT_EQ(Code_Sequence(list),
              "30 52 8 7 4 38 30 52 50 4 1 31 53 50 20 18 9 " + dimension + " " + dimension + " 31 53 -1");
    EXPECT_NE(list.find(" 9 5.000000 4.500000 5.000000 4.500000 225 «Maßstab 1:10»\n"_cp), std::string::npos);
    EXPECT_NE(list.find(" 18 4 1.000000 1.000000 4.000000 1.000000 4.000000 3.000000 1.000000 3.000000 \n"),
              std::string::npos);
    // The chain sorted by x and moved onto y = -5: 10..25 and 25..40, each text
    // 2 * 0.1 * 0.8 / 0.1 = 1.6 units above its midpoint.
    EXPECT_NE(list.find(" 10 1.750000 -0.340000 1.750000 -0.340000 210 «15»\n"_cp), std::string::npos);
    EXPECT_NE(list.find(" 10 3.250000 -0.340000 3.250000 -0.340000 210 «15»\n"_cp), std::string::npos);

    EXPECT_EQ(plot.rfind("ravo-Skitsora (1.0)A\nPos 7\n100.000000 50.000000\n0\n\n*TABLES\n", 0), 0u);
    for (const char *table : {"-colors 5\n", "-pens 42\n", "-linetypes 4\n", "-fonts 12\n", "-fillings 18\n",
                              "-coordinates 1\n", "-layers 5\n", "*EOT\n\n*ENTITIES\n"})
        EXPECT_NE(plot.find(table), std::string::npos) << table;
    EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");
    const PlotCheck check = Check_Entities(Entities(plot));
    EXPECT_TRUE(check.numberingOk);
    EXPECT_TRUE(check.groupsBalanced);
    // The coloured line, then per dimension 3 lines and two dots of 32 lines each.
    EXPECT_EQ(check.lines, 1 + 2 * (3 + 2 * 32));
    EXPECT_EQ(check.areas, 1 + 2 * 2);  // the polygon and the dots
    EXPECT_EQ(check.texts, 1 + 2 * 2);  // the scale text, main and index texts
    EXPECT_EQ(check.groups, 2 * 2 * 2); // each dot: its area and its outline
    EXPECT_NE(plot.find("    «Maßstab 1:10»\n"_cp), std::string::npos);
    // The dimension set pen 1 and font 2 inside its group only.
    EXPECT_EQ(plotState.pen, 0);
    EXPECT_EQ(plotState.font, 0);
}

} // namespace
} // namespace kvo::test
