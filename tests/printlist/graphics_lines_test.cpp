// Straight-edged primitives: records in page centimetres, the block's
// rotation, corner order, holes, polylines and their plot entities.
#include <cmath>
#include <functional>

#include "graphics_support.h"

namespace kvo::test {
namespace {

using GraphicLinesTest = GraphicsTest;
// The cosine of this angle is not exactly 0 in double arithmetic, so a turned coordinate may print
// as -0.000000. Turned records are therefore compared as numbers and not as text.
const double kQuarterTurn = std::acos(-1.0) / 2;

TEST_F(GraphicLinesTest, LineIsScaledAndTurnedByTheBlock) {
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 2, 0.5, 0.0, nullptr);
    // Opening a graphic writes its own header records. They are taken out here so that the next
    // comparison sees the line alone.
    Take_List();
    Draw_Graphic_Line(1, 2, 3, 4); // x * 2, y * 0.5
    EXPECT_EQ(Take_List(), " 1  2.000000 1.000000 6.000000 2.000000\n");
    Begin_Plain_Block(kQuarterTurn);
    Draw_Graphic_Line(1, 2, 3, 4); // (x, y) -> (y, -x)
    Expect_Values(Take_List(), {2, -1, 4, -3});
    // The points turn to (0, -1) and (0, -2) and the offset (0, 5) turns to (5, 0); their sums are
    // the values below.
    Draw_Graphic_Line_Offset(1, 0, 2, 0, 0, 5); // points and offset turned separately
    Expect_Values(Take_List(), {5, -1, 5, -2});
}

TEST_F(GraphicLinesTest, PolylineCountsAndClosing) {
    Begin_Plain_Block();
    const double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
    // A positive count closes the polyline and a negative one leaves it open, so 3 gives three
    // lines and -3 gives two. Two points closed are drawn there and back, and fewer than two
    // points give nothing.
    const struct { int n, lines; } cases[] = {{-3, 2}, {3, 3}, {1, 0}, {-1, 0}, {0, 0}, {2, 2}};
    for (const auto &c : cases) {
        Draw_Graphic_Polyline(c.n, x, y);
        EXPECT_EQ(Count_Lines_Starting(Take_List(), " 1 "), c.lines) << c.n;
    }
    Draw_Graphic_Polyline(3, x, y);
    // The closing line runs from the first point to the last, not the other way round.
    EXPECT_EQ(Lines(Take_List()).back(), " 1  0.000000 0.000000 2.000000 0.000000");
}

TEST_F(GraphicLinesTest, FilledRectangleCornersFollowTheWindow) {
    const struct {
        double x1, y1, x2, y2; // window
        const char *record;
    } cases[] = {
        {0, 0, 20, 10, " 24  1.000000 1.000000 5.000000 5.000000\n"}, // x and y upward
        {0, 10, 20, 0, " 24  1.000000 5.000000 5.000000 1.000000\n"}, // y downward
        {20, 0, 0, 10, " 24  5.000000 1.000000 1.000000 5.000000\n"}, // x reversed
    };
    // The corner nearest the window's first corner is written first. In the window from y = 10
    // down to 0 the record therefore starts at y = 5.
    for (const auto &c : cases) {
        Begin_Oli_Graphic(list_, c.x1, c.y1, c.x2, c.y2, 1, 1, 0.0, nullptr);
        Take_List();
        Draw_Filled_Rectangle(5, 5, 1, 1);
        EXPECT_EQ(Take_List(), c.record);
        // The same rectangle given by its opposite corners must yield the same record, so callers
        // need not order their corners.
        Draw_Filled_Rectangle(1, 1, 5, 5);
        EXPECT_EQ(Take_List(), c.record);
    }
}

TEST_F(GraphicLinesTest, FilledRectangleAsPlotAreaWithItsLastCornerInFourDecimals) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    // Filling and pen are plot state and must be set before the drawing call. They return below as
    // the 2 of the area line and the 3 in each edge.
    Set_Plot_Filling(2);
    Set_Plot_Pen(3);
    Draw_Filled_Rectangle(1, 2, 3, 4);
    // The area line holds the number of holes and the filling. The edges go round (1, 2), (1, 4),
    // (3, 4), (3, 2); each names its own point and, after #, the next one, and the last closes the
    // outline with #1.
    EXPECT_EQ(Entities(Close_Test_Plot()), "-area / 0 2\n"
                                           " 4 0 ( @1 ( @1 1.000000 2.000000 ) #2 3 0 0 0.0 )\n"
                                           " 0 ( @2 ( @2 1.000000 4.000000 ) #3 3 0 0 0.0 )\n"
                                           " 0 ( @3 ( @3 3.000000 4.000000 ) #4 3 0 0 0.0 )\n"
                                           " 0 ( @4 ( @4 3.0000 2.0000 ) #1 3 0 0 0.0 )\n");
}

TEST_F(GraphicLinesTest, RectangleHoleOnlyWhenStrictlyInside) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Draw_Filled_Rectangle_With_Hole(0, 0, 10, 10, 8, 8, 2, 2); // inner corners given in any order
    EXPECT_EQ(Take_List(), " 24  0.000000 0.000000 10.000000 10.000000\n 20  0\n"
                           " 24  2.000000 2.000000 8.000000 8.000000\n");
    // The inner left side at 0 equals the outer one, which is not strictly inside, so the hole is
    // left out. The pattern record 20 is written all the same.
    Draw_Filled_Rectangle_With_Hole(0, 0, 10, 10, 0, 2, 8, 8); // touches the left side
    EXPECT_EQ(Take_List(), " 24  0.000000 0.000000 10.000000 10.000000\n 20  0\n");
    const std::string entities = Entities(Close_Test_Plot());
    EXPECT_EQ(entities.substr(0, entities.find(" 0 ( @2")),
              "-area / 1 0\n 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n");
    // Hole points continue the numbering of the outline: the outer ring closes on #1, the hole
    // begins at 5 and closes on #5.
    EXPECT_NE(
        entities.find(" 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n 4 0 ( @5 ( @5 2.000000 2.000000 ) #6"),
        std::string::npos);
    EXPECT_NE(entities.find(" 0 ( @8 ( @8 8.000000 2.000000 ) #5 0 0 0 0.0 )\n-area / 0 0\n"),
              std::string::npos);
    EXPECT_EQ(Count_Lines_Starting(entities, " 4 0 ("), 3); // two outlines, one hole
}

TEST_F(GraphicLinesTest, SectionWithPolygonAndRoundHolesIsOneArea) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    double hx[3] = {1, 3, 1}, hy[3] = {1, 1, 3};
    const int holePoints[1] = {3};
    // Round holes are given by centre and area, so the radius is the root of area / pi, which is 1
    // here.
    const double cx[1] = {5}, cy[1] = {5}, area[1] = {std::acos(-1.0)}; // radius 1
    Fill_Graphic_Section_With_Holes(4, x, y, 1, holePoints, hx, hy, 1, cx, cy, area);
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 10.000000 ");
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2], " 18 3 1.000000 1.000000 3.000000 1.000000 1.000000 3.000000 ");
    // The print list draws the round hole as a polygon of 32 points, while the plot entity below
    // needs only two points, (5, 6) and (5, 4), whose edges end in 1.000000 where straight ones
    // end in 0.0.
    EXPECT_EQ(lines[3].substr(0, 31), " 18 32 6.000000 5.000000 5.9807"); // 5 + cos(pi/16)
    EXPECT_EQ(Entities(Close_Test_Plot()), "-area / 2 0\n"
                                           " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                                           " 0 ( @2 ( @2 10.000000 0.000000 ) #3 0 0 0 0.0 )\n"
                                           " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
                                           " 0 ( @4 ( @4 0.000000 10.000000 ) #1 0 0 0 0.0 )\n"
                                           " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"
                                           " 0 ( @6 ( @6 3.000000 1.000000 ) #7 0 0 0 0.0 )\n"
                                           " 0 ( @7 ( @7 1.000000 3.000000 ) #5 0 0 0 0.0 )\n"
                                           " 2 0 ( @8 ( @8 5.000000 6.000000 ) #9 0 0 0 1.000000 )\n"
                                           " 0 ( @9 ( @9 5.000000 4.000000 ) #8 0 0 0 1.000000 )\n");
}

TEST_F(GraphicLinesTest, PlotYIsMirroredInADownwardWindowOnly) {
    Begin_Oli_Graphic(list_, 0, 30, 20, 0, 1, 1, 0.0, nullptr); // ySum 30
    Take_List();
    Open_Test_Plot(0, 30, 20, 0);
    // The print list keeps y as given. The plot takes 30 - y, so 0 becomes 30 and 10 becomes 20.
    Draw_Graphic_Line(0, 0, 0, 10);
    EXPECT_EQ(Take_List(), " 1  0.000000 0.000000 0.000000 10.000000\n");
    EXPECT_EQ(Entities(Close_Test_Plot()),
              "-line @1 ( @1 0.000000 30.000000 ) #2 0 0 1 0.0\n-point @2 0.000000 20.000000\n");
}

TEST_F(GraphicLinesTest, PolygonsKeepTheCallersArraysAndObeyTheFillSwitch) {
    Begin_Plain_Block(kQuarterTurn);
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Fill_Graphic_Polygon(3, x, y);
    Expect_Values(Take_List(), {3, 0, 0, 0, -4, 3, 0}); // (x, y) -> (y, -x), the count first
    // Left turned, the arrays would hold 0 in both places checked here. The tolerance accepts the
    // rounding of a turn there and back.
    EXPECT_NEAR(x[1], 4.0, 1e-12);
    EXPECT_NEAR(y[2], 3.0, 1e-12);
    Set_Graphic_Fill_Patterns(0);
    Fill_Graphic_Polygon(3, x, y);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(GraphicLinesTest, ArrowLineAndThickLine) {
    Begin_Plain_Block();
    // The head is 1 long and 0.5 wide, so its two strokes end 1 along the line and 0.25 to either
    // side. With the line itself and two records each for group start and end, that makes seven.
    Draw_Graphic_Arrow_Line(0, 0, 10, 0, 1, 0.5); // open head at the first point
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 30");
    Expect_Values(lines[2], {0, 0, 10, 0});
    Expect_Values(lines[3], {0, 0, 1, 0.25});
    Expect_Values(lines[4], {0, 0, 1, -0.25});
    EXPECT_EQ(lines[6], " 53");
    // Width 2 along x: the corners 1 below, then 1 above the segment.
    Draw_Graphic_Thick_Line(0, 0, 10, 0, 2, 1);
    const std::vector<std::string> thick = Lines(Take_List());
    ASSERT_EQ(thick.size(), 5u); // the quadrangle and its closed outline
    Expect_Values(thick[0], {4, 0, -1, 10, -1, 10, 1, 0, 1});
    // Without filling and without an outline nothing is left to draw.
    Set_Graphic_Fill_Patterns(0);
    Draw_Graphic_Thick_Line(0, 0, 10, 0, 2, 0);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(GraphicLinesTest, ExtentsOfEveryPrimitiveKind) {
    struct Case {
        const char *name;
        std::function<void()> draw;
        // The order matches the four outputs of Get_Graphic_Extents, so the checks below can pair
        // them by index.
        double xMin, yMin, xMax, yMax;
    };
    // Circle, ring and sector take diameters. The sector covers 90 degrees but reports the box of
    // its whole circle, 0 to 2 about the centre (1, 1). Text adds nothing, so the reset values
    // stay, with each minimum above its maximum.
    const Case cases[] = {
        {"line", [] { Draw_Graphic_Line(1, 2, 3, 4); }, 1, 2, 3, 4},
        {"offset line", [] { Draw_Graphic_Line_Offset(1, 2, 3, 4, 10, 10); }, 11, 12, 13, 14},
        {"rectangle", [] { Draw_Graphic_Rectangle(5, 5, 1, 2); }, 1, 2, 5, 5},
        {"centred rectangle", [] { Draw_Centred_Rectangle(1, 1, 4, 2); }, -1, 0, 3, 2},
        {"filled rectangle", [] { Draw_Filled_Centred_Rectangle(0, 0, 4, 2); }, -2, -1, 2, 1},
        {"rectangle with hole", [] { Draw_Filled_Rectangle_With_Hole(0, 0, 6, 7, 1, 1, 2, 2); }, 0, 0, 6, 7},
        {"polygon",
         [] {
             // Each point supplies an extreme: the first xMin -1, the second yMin -2 and xMax 4,
             // the third yMax 5. A skipped point would show.
             double x[3] = {-1, 4, 2}, y[3] = {3, -2, 5};
             Write_Graphic_Polygon(3, x, y);
         },
         -1, -2, 4, 5},
        {"circle", [] { Fill_Graphic_Circle(5, 5, 2); }, 4, 4, 6, 6},
        {"ring", [] { Fill_Graphic_Ring(0, 0, 4, 2); }, -2, -2, 2, 2},
        {"sector", [] { Fill_Graphic_Sector(1, 1, 2, 0, 90); }, 0, 0, 2, 2},
        {"full arc", [] { Draw_Arc(0, 0, 2, 0, 360); }, -1, -1, 1, 1},
        // Slots reach to their round ends: 6 wide, 2 high; upright 2 wide, 4 + 2 high.
        {"flat slot", [] { Fill_Graphic_Slot(0, 0, 6, 2); }, -3, -1, 3, 1},
        {"upright slot", [] { Fill_Graphic_Slot(0, 0, 2, 4); }, -1, -3, 1, 3},
        {"drawn slot", [] { Draw_Graphic_Slot(0, 0, 6, 2); }, -3, -1, 3, 1},
        {"text only", [] { Draw_Graphic_Text_Plain(5, 5, "x"); }, 1e100, 1e100, -1e100, -1e100},
    };
    for (const Case &c : cases) {
        // Taken after the quarter turn, the first line would span x 2 to 4 and y -3 to -1 instead
        // of the listed 1 to 3 and 2 to 4.
        Begin_Plain_Block(kQuarterTurn); // extents are taken before the rotation
        // Extents accumulate over drawing calls, so without the reset an earlier, larger case
        // would hide a wrong result in a later one.
        Reset_Graphic_Extents();
        c.draw();
        double e[4];
        Get_Graphic_Extents(&e[0], &e[1], &e[2], &e[3]);
        EXPECT_NEAR(e[0], c.xMin, 1e-9) << c.name;
        EXPECT_NEAR(e[1], c.yMin, 1e-9) << c.name;
        EXPECT_NEAR(e[2], c.xMax, 1e-9) << c.name;
        EXPECT_NEAR(e[3], c.yMax, 1e-9) << c.name;
    }
}

} // namespace
} // namespace kvo::test
