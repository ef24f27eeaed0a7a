// Polygon and segment geometry of the tool unit, against hand calculations.
#include "material/ctools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Poly {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

const Poly kUnitSquare{{0, 1, 1, 0}, {0, 0, 1, 1}};

double Area_Of(const Poly &p) {
    double area = 0;
    Get_Polygon_Properties(p.n(), p.x.data(), p.y.data(), nullptr, nullptr, &area, nullptr);
    return area;
}

TEST(PointInPolygon, ToleranceOnHeightsAndVertices) {
    struct Case {
        double px, py;
        int inside;
    };
    const Case cases[] = {
        {0.5, 0.5, 1},      {1.0, 0.5, 1}, // on the vertical edge
        {1.005, 0.5, 0},                   // the 0.01 does not reach across a vertical edge
        {0.5, 1.005, 1},                   // but it does at the height of a horizontal edge
        {0.005, -0.005, 1},                // within 0.01 of vertex (0, 0)
        {0.5, 1.02, 0},     {-0.5, 0.5, 0}, {1.5, 0.5, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        EXPECT_EQ(Point_In_Polygon(4, kUnitSquare.x.data(), kUnitSquare.y.data(), c.px, c.py), c.inside);
    }
    // The order of the vertices does not matter.
    const Poly clockwise{{0, 0, 1, 1}, {0, 1, 1, 0}};
    EXPECT_EQ(Point_In_Polygon(4, clockwise.x.data(), clockwise.y.data(), 0.5, 0.5), 1);
    EXPECT_EQ(Point_In_Polygon(0, clockwise.x.data(), clockwise.y.data(), 0.5, 0.5), 0);
    // A slanted edge: 3x + 4y = 12 through (2, 1.5).
    const Poly triangle{{0, 4, 0}, {0, 0, 3}};
    EXPECT_EQ(Point_In_Polygon(3, triangle.x.data(), triangle.y.data(), 1, 1), 1);
    EXPECT_EQ(Point_In_Polygon(3, triangle.x.data(), triangle.y.data(), 2, 1.5), 1);
    EXPECT_EQ(Point_In_Polygon(3, triangle.x.data(), triangle.y.data(), 2, 1.6), 0);
    // A concave L.
    const Poly ell{{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}};
    EXPECT_EQ(Point_In_Polygon(6, ell.x.data(), ell.y.data(), 1.5, 1.5), 0);
    EXPECT_EQ(Point_In_Polygon(6, ell.x.data(), ell.y.data(), 0.5, 1.5), 1);
    // Own tolerance: a boundary point counts only for a tolerance that is not negative.
    EXPECT_EQ(Point_In_Polygon_Tol(4, kUnitSquare.x.data(), kUnitSquare.y.data(), 0.5, 1.04, 0.05), 1);
    EXPECT_EQ(Point_In_Polygon_Tol(4, kUnitSquare.x.data(), kUnitSquare.y.data(), 0.5, 1.04, 0.01), 0);
    EXPECT_EQ(Point_In_Polygon_Tol(3, triangle.x.data(), triangle.y.data(), 2, 1.5, -0.1), 0);
}

TEST(SegmentTests, OnLineAndInside) {
    EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 2, 5, 5, 0.01), 1);
    EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 2, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Is_Point_On_Line(1, 0, 1, 5, 1, 9, 0.01), 1);     // vertical
    EXPECT_EQ(Is_Point_On_Line(0, 1, 5, 1, 9, 1.001, 0.01), 1); // horizontal
    EXPECT_EQ(Is_Point_On_Line(0, 1, 5, 1, 9, 1.02, 0.01), 0);
    EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 2, 5, 5, 0.0), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 10, 0, 0.01), 0); // an end
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 11, 0, 0.01), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 5, 0.5, 0.01), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 4, 4, 2, 2, 0.01), 1);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 0, 4, 0, 1, 0.01), 1);
}

TEST(SegmentTests, Intersections) {
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 2, -1, 2, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);

    x = y = -1;
    EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, 2, -1, 2, 1, &x, &y), -1);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Segments(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_EQ(Intersect_Segments(1, -1, 1, 3, 0, 2, 4, 2, &x, &y), 0); // one vertical
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 1);
    EXPECT_EQ(Intersect_Segments(0, 0, 0, 1, 1, 0, 1, 1, &x, &y), 1); // both vertical
    EXPECT_EQ(Intersect_Segments(1, 1, 1, 1, 0, 0, 2, 2, &x, &y), 0); // a point on the line
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_EQ(Intersect_Segments(1, 0, 1, 0, 0, 0, 2, 2, &x, &y), 1);

    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 1, 2, 1, 1, 0, 1, 2), 1); // axis-parallel cross
    EXPECT_EQ(Segments_Cross(0, 0, 1, 0, 1, 0, 1, 1), 0); // touching ends
    EXPECT_EQ(Segments_Cross(0, 0, 1, 0, 1, 1, 1, 0), 0);
    EXPECT_EQ(Segments_Cross(0, 0, 1, 0, 0.5, 0, 0.5, 1), 0); // a T on the first segment
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 2, 2, 3, 0), 0);
}

TEST(SegmentTests, PointDistance) {
    EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3);
    EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(0, 0, 10, 0, -3, 4), 5);
    EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(0, 0, 10, 0, 13, 4), 5);
    // 3-4-5 triangle: the distance of (0, 0) from the line 3x + 4y = 12 is 12/5.
    EXPECT_NEAR(Get_Point_Segment_Distance(4, 0, 0, 3, 0, 0), 2.4, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5);
}

TEST(SegmentTests, CircleIntersections) {
    double x = 0, y = 0;
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_NEAR(y, -std::sqrt(0.75), 1e-15);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 1, &x, &y), 0);
    EXPECT_NEAR(y, std::sqrt(0.75), 1e-15);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 0, &x, &y), 0); // touching
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 3, 0, 1, 0, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_EQ(Intersect_Circles(1, 1, 1, 1, 1, 2, 0, nullptr, nullptr), 1); // concentric
}

TEST(PolygonProperties, AreaCentroidPerimeter) {
    struct Case {
        const char *what;
        Poly p;
        double area, xs, ys, perimeter;
    };
    const Case cases[] = {
        {"square counter-clockwise", {{0, 2, 2, 0}, {0, 0, 2, 2}}, 4, 1, 1, 8},
        {"square clockwise", {{0, 0, 2, 2}, {0, 2, 2, 0}}, 4, 1, 1, 8},
        // Triangle: A = 3*3/2, centroid at a third of each leg.
        {"triangle", {{0, 3, 0}, {0, 0, 3}}, 4.5, 1, 1, 6 + 3 * std::sqrt(2.0)},
        // L of three unit squares: centroid (5/6, 5/6).
        {"L", {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}}, 3, 5.0 / 6, 5.0 / 6, 8},
        {"degenerate", {{0, 1, 2}, {0, 1, 2}}, 0, 0, 0, 2 * 2 * std::sqrt(2.0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        double xs = -1, ys = -1, area = -1, perimeter = -1;
        Get_Polygon_Properties(c.p.n(), c.p.x.data(), c.p.y.data(), &xs, &ys, &area, &perimeter);
        EXPECT_NEAR(area, c.area, 1e-12);
        EXPECT_NEAR(xs, c.xs, 1e-12);
        EXPECT_NEAR(ys, c.ys, 1e-12);
        EXPECT_NEAR(perimeter, c.perimeter, 1e-12);
    }
}

TEST(PolygonOffset, EdgesMoveByTheDistance) {
    struct Case {
        const char *what;
        Poly p;
        double d;
        Poly expected;
    };
    const Case cases[] = {
        {"square outward", {{0, 2, 2, 0}, {0, 0, 2, 2}}, 1, {{-1, 3, 3, -1}, {-1, -1, 3, 3}}},
        {"clockwise square outward", {{0, 0, 2, 2}, {0, 2, 2, 0}}, 1, {{-1, -1, 3, 3}, {-1, 3, 3, -1}}},
        {"square inward", {{0, 2, 2, 0}, {0, 0, 2, 2}}, -0.5, {{0.5, 1.5, 1.5, 0.5}, {0.5, 0.5, 1.5, 1.5}}},
        // The legs move to x = -1 and y = -1, the hypotenuse 3x + 4y = 12 to
        // 3x + 4y = 17: corners (-1, -1), (7, -1), (-1, 5).
        {"triangle", {{0, 4, 0}, {0, 0, 3}}, 1, {{-1, 7, -1}, {-1, -1, 5}}},
        // A doubled vertex moves as one.
        {"doubled vertex", {{0, 2, 2, 2, 0}, {0, 0, 0, 2, 2}}, 1, {{-1, 3, 3, 3, -1}, {-1, -1, -1, 3, 3}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Poly p = c.p;
        ASSERT_EQ(Offset_Polygon(p.n(), p.x.data(), p.y.data(), c.d), 0);
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_NEAR(p.x[i], c.expected.x[i], 1e-12) << i;
            EXPECT_NEAR(p.y[i], c.expected.y[i], 1e-12) << i;
        }
    }
    Poly line{{0, 1, 2}, {0, 1, 2}};
    EXPECT_EQ(Offset_Polygon(3, line.x.data(), line.y.data(), 1), 1);
    EXPECT_DOUBLE_EQ(line.x[1], 1);
}

TEST(SegmentBlend, BetweenTwoSegments) {
    // A: x = 0 from y 0 to 10 (t0 = 0); B: (10, 0) to (20, 10) (t1 = 1). At y = 5: xA 0, xB 15.
    double x = 0, y = 5;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 0, 1, 0, 10, 10, 20, 0.5, &x, &y, 1), 1);
    EXPECT_DOUBLE_EQ(x, 7.5);
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 0, 1, 0, 10, 10, 20, 2.0, &x, &y, 1), 0);
    EXPECT_DOUBLE_EQ(x, 30);
    y = 11; // above segment A
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 0, 1, 0, 10, 10, 20, 0.5, &x, &y, 1), 0);
    // The other way: A from (0, 0) to (10, 10), B from (0, 10) to (10, 20); at x = 5: 5 and 15.
    x = 5;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 10, 20, 0, 10, 0.25, &x, &y, 0), 1);
    EXPECT_DOUBLE_EQ(y, 7.5);
}

TEST(PolygonIntersection, Pieces) {
    struct Case {
        const char *what;
        Poly a, b;
        int vertices;
        double area, xs, ys;
    };
    const Case cases[] = {
        {"overlapping squares", {{0, 2, 2, 0}, {0, 0, 2, 2}}, {{1, 3, 3, 1}, {1, 1, 3, 3}}, 4, 1, 1.5, 1.5},
        {"B inside A", {{0, 4, 4, 0}, {0, 0, 4, 4}}, {{1, 2, 2, 1}, {1, 1, 2, 2}}, 4, 1, 1.5, 1.5},
        {"A inside B", {{1, 2, 2, 1}, {1, 1, 2, 2}}, {{0, 4, 4, 0}, {0, 0, 4, 4}}, 4, 1, 1.5, 1.5},
        {"apart", {{0, 1, 1, 0}, {0, 0, 1, 1}}, {{5, 6, 6, 5}, {5, 5, 6, 6}}, 0, 0, 0, 0},
        // Square [1, 4]^2 with the corner beyond x + y = 7 cut off: 9 - 0.5.
        {"triangle over square", {{0, 4, 4, 0}, {0, 0, 4, 4}}, {{1, 6, 1}, {1, 1, 6}}, 5, 8.5, -1, -1},
        // A cross of two bars: only the middle square is common, no vertex inside the other.
        {"cross", {{-3, 3, 3, -3}, {-1, -1, 1, 1}}, {{-1, 1, 1, -1}, {-3, -3, 3, 3}}, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        double xo[20], yo[20];
        int no = -1;
        Intersect_Polygons(c.a.x.data(), c.a.y.data(), c.a.n(), c.b.x.data(), c.b.y.data(), c.b.n(), xo, yo,
                           &no, 20);
        EXPECT_EQ(no, c.vertices);
        Poly out{{xo, xo + std::max(no, 0)}, {yo, yo + std::max(no, 0)}};
        double xs = 0, ys = 0, area = 0;
        Get_Polygon_Properties(out.n(), out.x.data(), out.y.data(), &xs, &ys, &area, nullptr);
        EXPECT_NEAR(area, c.area, 1e-9);
        if (c.xs >= 0) {
            EXPECT_NEAR(xs, c.xs, 1e-9);
            EXPECT_NEAR(ys, c.ys, 1e-9);
        }
    }
    // At most maxOut vertices; one is the start point only.
    const Poly a{{0, 2, 2, 0}, {0, 0, 2, 2}}, b{{1, 3, 3, 1}, {1, 1, 3, 3}};
    double xo[2], yo[2];
    int no = 0;
    Intersect_Polygons(a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 4, xo, yo, &no, 1);
    EXPECT_EQ(no, 1);
    EXPECT_NEAR(Area_Of(kUnitSquare), 1.0, 1e-15);
}

} // namespace
