#include "foundation/geometry/lineframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/ovan.h"

namespace {

TEST(LineFrame, PointsAlongALine) {
    struct Case {
        double x1, y1, x2, y2, d;
        int fromEnd;
        double px, py;
    };
    // The 3-4-5 line: a step of d along it is d * (0.6, 0.8).
    const Case cases[] = {
        {0, 0, 3, 4, 10, 0, 6, 8},   {0, 0, 3, 4, 10, 1, 9, 12},
        {0, 0, 3, 4, -5, 0, -3, -4}, {3, 4, 0, 0, 5, 0, 0, 0}, // towards P2 when P2 lies to the left
        {1, 0, 1, 2, 1, 0, 1, 1},                              // vertical, upwards
        {1, 2, 1, 0, 1, 0, 1, 1},                              // vertical, downwards
    };
    for (const Case &c : cases) {
        double px = 0, py = 0;
        Get_Point_Along_Line(c.x1, c.y1, c.x2, c.y2, c.d, c.fromEnd, &px, &py);
        EXPECT_NEAR(px, c.px, 1e-12) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " d " << c.d;
        EXPECT_NEAR(py, c.py, 1e-12) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " d " << c.d;
    }
}

TEST(LineFrame, PointOnASegmentReportsAStepBeyondItsLength) {
    double px = 0, py = 0;
    EXPECT_EQ(Get_Point_On_Segment(0, 0, 3, 4, -1, &px, &py), 0); // from P2 back by 1
    EXPECT_NEAR(px, 2.4, 1e-12);
    EXPECT_NEAR(py, 3.2, 1e-12);
    EXPECT_EQ(Get_Point_On_Segment(0, 0, 3, 4, 6, &px, &py), 1); // from P1, past P2
    EXPECT_NEAR(px, 3.6, 1e-12);
    EXPECT_NEAR(py, 4.8, 1e-12);
    EXPECT_EQ(Get_Point_On_Segment(0, 0, 3, 4, 5, &px, &py), 0); // exactly the length: not beyond
    EXPECT_NEAR(px, 3.0, 1e-12);
    EXPECT_EQ(Get_Point_On_Segment(0, 0, 3, 4, 0, &px, &py), 0); // d = 0 starts at P2
    EXPECT_NEAR(px, 3.0, 1e-12);
    EXPECT_NEAR(py, 4.0, 1e-12);
}

TEST(LineFrame, PointOnLineAtDecimals) {
    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 1, 1.00004, 4), 1);
    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 1, 1.00004, 5), 0);
    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 5, 5, 6), 1); // beyond the two points: still the line
    EXPECT_EQ(Check_Point_On_Line(1, 0, 1, 2, 1, 1, 4), 0); // a finite point is never on a vertical line
    EXPECT_EQ(Check_Point_On_Line(1, 1, 1, 1, 7, 1, 4), 1); // two equal points: y = y2
}

TEST(LineFrame, OffsetMovesToTheLeft) {
    struct Case {
        double x1, y1, x2, y2, d, ox1, oy1, ox2, oy2;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 2, 0, 2, 1, 2},   {0, 0, 1, 0, -2, 0, -2, 1, -2},
        {1, 0, 0, 0, 2, 1, -2, 0, -2}, // reversed direction: left is down
        {0, 0, 0, 3, 1, -1, 0, -1, 3}, // vertical up: left is -x
        {0, 0, 3, 4, 5, -4, 3, -1, 7}, // left normal of (0.6, 0.8) is (-0.8, 0.6)
    };
    for (const Case &c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Offset_Segment(&x1, &y1, &x2, &y2, c.d);
        EXPECT_NEAR(x1, c.ox1, 1e-12);
        EXPECT_NEAR(y1, c.oy1, 1e-12);
        EXPECT_NEAR(x2, c.ox2, 1e-12);
        EXPECT_NEAR(y2, c.oy2, 1e-12);
    }
}

TEST(LineFrame, ExtentAndProjection) {
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    EXPECT_NEAR(Get_Extent_In_Direction(4, x, y, 0), 1.0, 1e-15);
    EXPECT_NEAR(Get_Extent_In_Direction(4, x, y, kPi / 4), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(Get_Extent_In_Direction(0, x, y, 0), 2e100);

    // Onto the line y = x + 1: (1, 0) projects to (0, 1), (2, 5) to (3, 4).
    std::vector<double> px = {1, 2}, py = {0, 5};
    Project_Points_onto_Line(2, px.data(), py.data(), 0, 1, 1, 2);
    EXPECT_NEAR(px[0], 0, 1e-12);
    EXPECT_NEAR(py[0], 1, 1e-12);
    EXPECT_NEAR(px[1], 3, 1e-12);
    EXPECT_NEAR(py[1], 4, 1e-12);
    // Onto a vertical line x = 2.
    double vx = 5, vy = 7;
    Project_Points_onto_Line(1, &vx, &vy, 2, 0, 2, 1);
    EXPECT_NEAR(vx, 2, 1e-12);
    EXPECT_NEAR(vy, 7, 1e-12);
}

TEST(LineFrame, Distances) {
    // Point to the infinite line y = x + 1: |x - y + 1| / sqrt 2.
    EXPECT_NEAR(Get_Distance_Point_Line(1, 0, 0, 1, 1, 2), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Get_Distance_Point_Line(5, 100, 2, 0, 2, 1), 3.0, 1e-12); // vertical
    EXPECT_NEAR(Get_Distance_Point_Line(5, 100, 2, 1, 2, 0), 3.0, 1e-12);
    EXPECT_EQ(Get_Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Reflect_Value(1, 3), 5.0);

    struct Case {
        double px, py, x1, y1, x2, y2, expected;
    };
    const Case segment[] = {
        {5, 1, 0, 0, 2, 0, std::sqrt(10.0)}, // beyond P2
        {1, 1, 0, 0, 2, 0, 1.0},             // over the segment
        {-3, 4, 0, 0, 2, 0, 5.0},            // before P1
        {4, 5, 1, 1, 1, 1, 5.0},             // a segment without length: its point
    };
    for (const Case &c : segment)
        EXPECT_NEAR(Get_Distance_Point_Segment(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12);
}

TEST(LineFrame, MinimumDistanceBetweenPolylines) {
    // Two open polylines crossing in an X at (0, 0): crossing is not detected,
    // the result is the vertex-to-edge distance, (-1, -1) to the line x + y = 0: sqrt 2.
    const double ax[2] = {-1, 1}, ay[2] = {-1, 1};
    const double bx[2] = {-1, 1}, by[2] = {1, -1};
    const int live = Get_Live_Block_Count();
    EXPECT_NEAR(Get_Min_Distance_Polylines(2, ax, ay, 0, 2, bx, by, 0), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Get_Live_Block_Count(), live);

    // An open square side and a point 3 away from its closing edge only.
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    const double qx[1] = {3}, qy[1] = {5};
    EXPECT_NEAR(Get_Min_Distance_Polylines(4, sx, sy, 1, 1, qx, qy, 0), 3.0, 1e-12);
    EXPECT_NEAR(Get_Min_Distance_Polylines(4, sx, sy, 0, 1, qx, qy, 0), 5.0, 1e-12);
    // A single closed point is an edge of its own: the distance between the two points.
    const double rx[1] = {0}, ry[1] = {0};
    EXPECT_NEAR(Get_Min_Distance_Polylines(1, qx, qy, 0, 1, rx, ry, 1), std::sqrt(34.0), 1e-12);
    // No edges at all.
    EXPECT_EQ(Get_Min_Distance_Polylines(1, qx, qy, 0, 1, rx, ry, 0), 1.7976931348623157e308);
    EXPECT_EQ(Get_Min_Distance_Polylines(0, qx, qy, 0, 0, rx, ry, 0), 1.7976931348623157e308);

    const PointXY a[3] = {{0, 0}, {4, 0}, {4, 4}}, b[2] = {{6, 1}, {6, 3}};
    EXPECT_NEAR(Get_Min_Distance_Point_Lists(a, 3, false, b, 2, false), 2.0, 1e-12);
}

} // namespace
