// Round primitives: arcs on their angular grid, circles and rings as
// polygons with exact plot arcs, sectors and slots.
#include <cmath>

#include "graphics_support.h"

namespace kvo::test {
namespace {

using GraphicArcsTest = GraphicsTest;

double Deg(double d) { return d * std::acos(-1.0) / 180.0; }

// The end point of line record i of a list of line records.
void Expect_Line_End(const std::vector<std::string> &lines, std::size_t i, double degrees) {
    ASSERT_LT(i, lines.size());
    const std::vector<double> v = GraphicsTest::Values(lines[i]);
    ASSERT_EQ(v.size(), 4u) << lines[i];
    EXPECT_NEAR(v[2], std::cos(Deg(degrees)), 1e-6) << lines[i];
    EXPECT_NEAR(v[3], std::sin(Deg(degrees)), 1e-6) << lines[i];
}

TEST_F(GraphicArcsTest, ArcVerticesLieOnTheGridOfItsStep) {
    struct Case {
        double start, sweep;
        std::size_t lines;
        double firstVertex, lastVertex, end; // degrees
    };
    const Case cases[] = {
        {0, 100, 18, 5.625, 95.625, 100},     // step pi/32 up to a half turn: 17 vertices, then the end
        {0, 200, 18, 11.25, 191.25, 200},     // step pi/16 above a half turn
        {350, 20, 4, 354.375, 365.625, 370},  // across 0: vertices 354.375, 360, 365.625
        {0, -90, 48, 5.625, 264.375, 270},    // a negative sweep draws the other 270 degrees
        {-30, 60, 12, 331.875, 388.125, 390}, // a negative start is brought up by a full turn: 330 .. 390
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep);
        Begin_Plain_Block();
        Draw_Arc(0, 0, 2, c.start, c.sweep);
        const std::vector<std::string> lines = Lines(Take_List());
        ASSERT_EQ(lines.size(), c.lines);
        Expect_Line_End(lines, 0, c.firstVertex);
        Expect_Line_End(lines, c.lines - 2, c.lastVertex);
        Expect_Line_End(lines, c.lines - 1, c.end);
    }
}

TEST_F(GraphicArcsTest, FullCircleClosesExactlyOnItsStart) {
    Begin_Plain_Block();
    Draw_Arc(0, 0, 2, 0, 360);
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 32u); // 31 grid vertices of pi/16, then the end
    EXPECT_EQ(lines.front().substr(0, 21), " 1  1.000000 0.000000");
    EXPECT_EQ(lines.back().substr(lines.back().size() - 17), "1.000000 0.000000");
}

TEST_F(GraphicArcsTest, ArcsAreGroupedInThePlotFile) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Draw_Arc(5, 5, 2, 0, 90);
    Draw_Arc_Offset(5, 5, 2, 0, 90); // its segments reach the print list only
    const std::string entities = Entities(Close_Test_Plot());
    EXPECT_EQ(entities.substr(0, 12), "-opengroup\n-");
    EXPECT_EQ(Count_Lines_Starting(entities, "-line"), 16); // 15 vertices of pi/32, then the end
    EXPECT_EQ(entities.substr(entities.size() - 35), "-closegroup\n-opengroup\n-closegroup\n");
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], lines[16]); // the offset arc lands on the same points
}

TEST_F(GraphicArcsTest, FilledCircleAsPolygonAndAsTwoPlotArcs) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Fill_Graphic_Circle(0, 0, 2);
    const std::string record = Take_List();
    EXPECT_EQ(record.substr(0, 43),
              " 18 32 1.000000 0.000000 0.980785 0.195090 "); // cos, sin of 11.25 degrees
    EXPECT_EQ(Values(record).size(), 65u);
    EXPECT_EQ(record.back(), '\n');
    EXPECT_EQ(Entities(Close_Test_Plot()), "-opengroup\n-area / 0 0\n"
                                           " 2 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 1.000000 )\n"
                                           " 0 ( @2 ( @2 0.000000 -1.000000 ) #1 0 0 0 1.000000 )\n"
                                           "-closegroup\n");
}

TEST_F(GraphicArcsTest, RoundCircleTakesTheXScaleForBothDirections) {
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 2, 1, 0.0, nullptr);
    Take_List();
    Fill_Graphic_Circle(0, 0, 2);
    Fill_Graphic_Round_Circle(0, 0, 2);
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 2u);
    // The point at 90 degrees (the ninth): y 1 * 1 on the plain circle, 1 * 2 on the round one.
    EXPECT_NEAR(Values(lines[0])[1 + 2 * 8 + 1], 1.0, 1e-9);
    EXPECT_NEAR(Values(lines[1])[1 + 2 * 8 + 1], 2.0, 1e-9);
}

TEST_F(GraphicArcsTest, RingHasBothCirclesClosedAndOneHoleInThePlot) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Fill_Graphic_Ring(0, 0, 4, 2);
    const std::vector<double> v = Values(Take_List());
    ASSERT_EQ(v.size(), 1u + 132u);
    EXPECT_EQ(v[0], 66);
    EXPECT_NEAR(v[1 + 2 * 32], 2.0, 1e-9); // outer circle closed on its first point
    EXPECT_NEAR(v[1 + 2 * 33], 1.0, 1e-9); // inner circle starts at radius 1
    EXPECT_EQ(Entities(Close_Test_Plot()), "-opengroup\n-area / 1 0\n"
                                           " 2 0 ( @1 ( @1 0.000000 2.000000 ) #2 0 0 0 2.000000 )\n"
                                           " 0 ( @2 ( @2 0.000000 -2.000000 ) #1 0 0 0 2.000000 )\n"
                                           " 2 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )\n"
                                           " 0 ( @4 ( @4 0.000000 -1.000000 ) #3 0 0 0 1.000000 )\n"
                                           "-closegroup\n");
}

TEST_F(GraphicArcsTest, SectorPointsStopAtItsEnd) {
    Begin_Plain_Block();
    // 0..90: centre, start, the grid points 11.25 .. 90, end: 3 + 8.
    Fill_Graphic_Sector(0, 0, 2, 0, 90);
    std::vector<double> v = Values(Take_List());
    EXPECT_EQ(v[0], 11);
    // 0..100: grid points up to 90 only, none at 101.25 beyond the end.
    Fill_Graphic_Sector(0, 0, 2, 0, 100);
    v = Values(Take_List());
    ASSERT_EQ(v[0], 11);
    EXPECT_NEAR(v[1 + 2 * 9 + 1], 1.0, 1e-9);             // the last grid point, at 90 degrees
    EXPECT_NEAR(v[1 + 2 * 10], std::cos(Deg(100)), 1e-6); // then the end point
    EXPECT_NEAR(v[1 + 2 * 10 + 1], std::sin(Deg(100)), 1e-6);
}

TEST_F(GraphicArcsTest, SlotsAreTwoHalfCirclesJoinedBySides) {
    Begin_Plain_Block();
    Fill_Graphic_Slot(0, 0, 6, 2);
    std::vector<double> v = Values(Take_List());
    ASSERT_EQ(v.size(), 1u + 68u);
    EXPECT_EQ(v[0], 34);
    // Right end centred at x 2 from its bottom (2, -1); left end from its top (-2, 1).
    EXPECT_NEAR(v[1], 2.0, 1e-9);
    EXPECT_NEAR(v[2], -1.0, 1e-9);
    EXPECT_NEAR(v[1 + 2 * 17], -2.0, 1e-9);
    EXPECT_NEAR(v[2 + 2 * 17], 1.0, 1e-9);
    Draw_Graphic_Slot(0, 0, 6, 2);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 1 "), 34);
    Draw_Graphic_Slot(0, 0, 2, 4);
    const std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 34u);
    Expect_Values(lines[16], {-1, 2, -1, -2}); // the left side, from the upper end down
}

} // namespace
} // namespace kvo::test
