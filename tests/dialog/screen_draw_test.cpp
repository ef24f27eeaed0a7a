/*
 * The tests call the drawing functions with fixed numbers and compare the toolkit calls that
 * result, logged as text with integer coordinates, against values worked out by hand. The fixture
 * keeps one log for the calls, so Clear_Calls has to run between two drawings wherever a count,
 * the last call or an empty log is checked. Points builds the expected text of a filled polygon,
 * while Circle_Segment_Points is checked through the arrays it fills. Some checks also read the
 * foreground colour, which is shared state and must be back at its former value after a drawing.
 */
#include "dialog/screen_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;

class ScreenDrawing : public ToolkitTest {};

// Two points (1,2) and (3,4) give "pxFill 2 points 1,2 3,4". The order counts, so the same polygon
// begun at another corner does not match.
std::string Points(const std::vector<std::pair<int, int>> &ps) {
    std::string s = "pxFill " + std::to_string(ps.size()) + " points";
    for (const auto &p : ps)
        s += " " + std::to_string(p.first) + "," + std::to_string(p.second);
    return s;
}

TEST_F(ScreenDrawing, RegularPolygonStartsAtTheRightOfItsCentre) {
    // Steps of 7 take n through 3, 10, 17 and so on up to 59; the 65 corners further down must log
    // nothing at all.
    for (int n = 3; n <= 64; n += 7) {
        Clear_Calls();
        Draw_Regular_Polygon(100, 200, 30, n, 5, 1, 6);
        ASSERT_FALSE(Calls().empty());
        const std::string fill = Calls()[1];
        // Searching backwards from position 0 makes this a pure prefix test. The blank after
        // 130,200 ends the number, so that 130,2001 would not pass.
        EXPECT_EQ(fill.rfind("pxFill " + std::to_string(n) + " points 130,200 ", 0), 0u) << fill;
        // A closed outline of n corners takes n lines, the last one back to the first corner.
        EXPECT_EQ(Count_Prefix("pxTkLn"), n);
    }
    // A square: corner i at (cx + r cos(2 pi i / 4), cy + r sin(...)), cut toward zero.
    Clear_Calls();
    Draw_Regular_Polygon(100, 200, 30, 4, 5, -1, 6);
    EXPECT_TRUE(Has_Call(Points({{130, 200}, {100, 230}, {70, 200}, {100, 170}})));
    EXPECT_EQ(Count_Prefix("pxTkLn"), 0) << "a negative width draws no outline";
    EXPECT_EQ(Calls().back(), "pxFgc 0") << "the colour is set back";
    Clear_Calls();
    Draw_Regular_Polygon(100, 200, 30, 65, 5, 1, 6);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ScreenDrawing, RingRunsOuterThenInnerBackwards) {
    // Both outlines go into one polygon of 2 * 4 + 2 = 10 points. The seam from (20,0) to (10,0)
    // is walked out and back, and the inner corners run the other way round, which leaves the
    // middle open.
    Draw_Regular_Ring(0, 0, 20, 10, 4, 3, -1, -1);
    // Outer 0..3, outer 0 again, inner 0, inner 3, 2, 1, inner 0 again.
    EXPECT_TRUE(Has_Call(Points(
        {{20, 0}, {0, 20}, {-20, 0}, {0, -20}, {20, 0}, {10, 0}, {0, -10}, {-10, 0}, {0, 10}, {10, 0}})));
    Clear_Calls();
    Draw_Regular_Ring(0, 0, 20, 30, 4, 3, -1, -1);
    EXPECT_TRUE(Has_Call(Points({{20, 0}, {0, 20}, {-20, 0}, {0, -20}}))) << "no ring outside the polygon";
}

TEST_F(ScreenDrawing, CircleSegmentTakesTheMultiplesOfElevenAndAQuarterDegrees) {
    struct Case {
        const char *name;
        double start, sweep;
        int points;
        int firstX, firstY, lastX, lastY;
    };
    const Case cases[] = {
        // Angle 0 points left of the centre, 90 below it.
        {.name = "90 + 90: 90 .. 180 in nine points",
         .start = 90,
         .sweep = 90,
         .points = 9,
         .firstX = 100,
         .firstY = 150,
         .lastX = 150,
         .lastY = 100},
        {.name = "10 + 20: 0, 11.25, 22.5",
         .start = 10,
         .sweep = 20,
         .points = 3,
         .firstX = 50,
         .firstY = 100,
         .lastX = 54,
         .lastY = 119},
        {.name = "a full turn",
         .start = 0,
         .sweep = 360,
         .points = 33,
         .firstX = 50,
         .firstY = 100,
         .lastX = 50,
         .lastY = 100},
        {.name = "a sweep above 360 draws the circle once",
         .start = 0,
         .sweep = 725,
         .points = 33,
         .firstX = 50,
         .firstY = 100,
         .lastX = 50,
         .lastY = 100},
        {.name = "a sweep below 0.001 draws nothing",
         .start = 0,
         .sweep = 0.0005,
         .points = 0,
         .firstX = 0,
         .firstY = 0,
         .lastX = 0,
         .lastY = 0},
    };
    for (const Case &c : cases) {
        // 360 / 11.25 = 32 steps need 33 points, as a full turn repeats its first point at the
        // end. Callers must provide that much room.
        int xs[33], ys[33];
        // The start goes down to a multiple of 11.25 and the end stops at the last multiple within
        // the sweep: 10 + 20 = 30 ends at 22.5, where 100 - 50 cos 22.5 = 53.8 is expected as 54.
        const int n = Circle_Segment_Points(100, 100, 50, c.start, c.sweep, xs, ys);
        EXPECT_EQ(n, c.points) << c.name;
        // With no points, xs and ys are unset and n - 1 would index before the arrays.
        if (n == 0) continue;
        EXPECT_EQ(xs[0], c.firstX) << c.name;
        EXPECT_EQ(ys[0], c.firstY) << c.name;
        EXPECT_EQ(xs[n - 1], c.lastX) << c.name;
        EXPECT_EQ(ys[n - 1], c.lastY) << c.name;
    }
    // The nine points from 90 to 180 degrees are joined by eight lines; a closed shape would need
    // more.
    Draw_Circle_Segment(100, 100, 50, 90, 90, -1, 4, 2);
    EXPECT_EQ(Count_Prefix("pxTkLn"), 8) << "an open polyline";
    EXPECT_EQ(Count_Prefix("pxFill"), 0);
}

TEST_F(ScreenDrawing, ArrowAboveAQuarterTurnIsFlippedToTheOtherEnd) {
    // 3 pi / 4 less a half turn is -pi / 4, so the angle is turned back and the head changes ends
    // to keep its direction. The whole logs must agree, including the order of the calls.
    Draw_Arrow_Symbol(100, 100, 40, 0, nullptr, 3 * M_PI / 4);
    const std::vector<std::string> turned = Calls();
    Clear_Calls();
    Draw_Arrow_Symbol(100, 100, 40, 1, nullptr, -M_PI / 4);
    EXPECT_EQ(Calls(), turned);
    // Angle 0 points right: the line from (80, 100) to (120, 100), the tip 5 px beyond.
    Clear_Calls();
    // The length 40 is split into 20 on each side of x = 100. The tip at 125 has its base 15 px
    // behind at 110, 5 px to either side, and the text starts 2 px past the tip.
    Draw_Arrow_Symbol(100, 100, 40, 0, "H", 0);
    EXPECT_TRUE(Has_Call("pxTkLn 80 100 120 100 2"));
    EXPECT_TRUE(Has_Call("pxTri 125 100 110 105 110 95"));
    EXPECT_TRUE(Has_Call("pxText 127 108 H"));
    // Pi / 2 with flip 1 points down the screen.
    Clear_Calls();
    // Exactly a quarter turn is not turned back: the line still starts at the lower end, y = 120,
    // and the flip puts the head there with its tip at 125.
    Draw_Arrow_Symbol(100, 100, 40, 1, nullptr, M_PI / 2);
    EXPECT_TRUE(Has_Call("pxTkLn 100 120 100 80 2"));
    EXPECT_TRUE(Has_Call("pxTri 100 125 105 110 95 110"));
}

TEST_F(ScreenDrawing, PointerHeadAndCurvedArrows) {
    // A lambda without captures converts to the plain function pointer, so each row can carry its
    // own drawing call.
    struct Case {
        const char *what;
        void (*draw)();
        std::vector<std::string> calls;
    } cases[] = {
        // L = 36: head 12, half-width 4; the tip 4 beyond the line's far end
        {"pointer to the right",
         [] { Draw_Pointer_Arrow(100, 100, 36, "P", 0); },
         {"pxTkLn 64 100 100 100 2", "pxTri 60 100 72 104 72 96", "pxText 52 100 P"}},
        {"pointer up the angle",
         [] { Draw_Pointer_Arrow(100, 100, 36, nullptr, M_PI / 2); },
         {"pxTkLn 100 136 100 100 2", "pxTri 100 140 104 128 96 128"}},
        // the base 15 px from the tip, behind it; a half turn flips the side
        {"head", [] { Draw_Arrow_Head(50, 60, 0); }, {"pxTri 50 60 65 65 65 55"}},
        {"head turned half", [] { Draw_Arrow_Head(50, 60, M_PI); }, {"pxTri 50 60 35 65 35 55"}},
        // r = 20, k = 20: the arcs' axes 0.8 r = 16 and r = 20 from (100, 80) to
        // (100, 120); the head at (100, 80) turned by -10 degrees:
        // tip (100 - 5 cos 10, 80 - 5 sin 10) = (95.08, 79.13), base 15 further
        {"curved",
         [] { Draw_Curved_Arrow(100, 100, 40, 0, "M", 0); },
         {"pxArc 16 20 100 100 100 80 100 120 1", "pxArc 17 20 100 100 100 80 100 120 1",
          "pxArc 16 19 100 100 100 80 100 120 1", "pxTri 95 79 108 86 110 76", "pxBTxt 95 79 95 79 18 M"}},
    };
    for (const Case &c : cases) {
        Clear_Calls();
        c.draw();
        // The complete log is compared, so an extra call or a changed order fails as well as a
        // wrong coordinate.
        EXPECT_EQ(Calls(), c.calls) << c.what;
    }
}

TEST_F(ScreenDrawing, FillRectangleAndFramedBoxLeaveOutNegativeParts) {
    // A known colour other than the one drawn with shows whether it is restored. The log is
    // cleared afterwards because this call is itself recorded.
    pxFgc(9);
    Clear_Calls();
    Fill_Rectangle(1, 2, 3, 4, -1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(pxQFgc(), 9);
    Fill_Rectangle(1, 2, 3, 4, 5);
    EXPECT_TRUE(Has_Call(Points({{1, 2}, {1, 4}, {3, 4}, {3, 2}})));
    EXPECT_EQ(pxQFgc(), 9);
    Clear_Calls();
    // Here -10000 stands in the text colour's place and 7 in the background's; the next box swaps
    // the two roles, so each part is left out once.
    Draw_Framed_Text_Box(10, 10, 110, 40, "Text", 17, 0, -1, -10000, 7);
    EXPECT_TRUE(Has_Call("pxRect 10 10 110 40")) << "the background still";
    EXPECT_EQ(Count_Prefix("pxBTxt"), 0);
    EXPECT_EQ(pxQFgc(), 9);
    Clear_Calls();
    Draw_Framed_Text_Box(10, 10, 110, 40, "Text", 17, 3, -1, 1, -10000);
    EXPECT_TRUE(Has_Call("pxView 12 12 108 38")) << "inset 2 for a frame style above 2";
    // The text keeps 3 px from the view's left edge, 12 + 3 = 15, and 1 px from its right, 108 - 1
    // = 107.
    EXPECT_TRUE(Has_Call("pxBTxt 15 12 107 38 17 Text"));
    EXPECT_EQ(Count_Prefix("pxRect"), 0);
}

TEST_F(ScreenDrawing, MarkedLineAndLabels) {
    Draw_Marked_Line(0, 0, 100, 50, "a", 2);
    EXPECT_TRUE(Has_Call("pxTkLn 0 0 100 50 1"));
    EXPECT_TRUE(Has_Call("pxMask -2 -2 2 2 1"));
    EXPECT_TRUE(Has_Call("pxCrcl 100 50 2"));
    // The middle of the line is (50, 25); the one-character label lands 3 px left of it and 10 px
    // below.
    EXPECT_TRUE(Has_Call("pxText 47 35 a"));
    Clear_Calls();
    Draw_Text_Label(100, 50, "abcd", 1, 3, 1);
    EXPECT_TRUE(Has_Call("pxBTxt 82 50 82 50 17 abcd")) << "size 1 moves a right-aligned text by 4.5 n";
    Clear_Calls();
    Draw_Rounded_Corner(50, 50, 10, 4, 1, 1);
    EXPECT_TRUE(Calls().empty()) << "a quadrant outside 0..3";
    // Screen y grows downwards, so quadrant 0 runs from the right, (60, 50), up to (50, 40).
    Draw_Rounded_Corner(50, 50, 10, 0, 1, 1);
    EXPECT_TRUE(Has_Call("pxTkLn 50 50 60 50 1")) << "to p1 = (x + r, y)";
    EXPECT_TRUE(Has_Call("pxTkLn 50 50 50 40 1")) << "to p9 = (x, y - r)";
}

} // namespace
