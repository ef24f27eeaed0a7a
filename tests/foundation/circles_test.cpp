#include "foundation/geometry/circles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/polyprops.h"
#include "foundation/ovan.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The lens of two circles on the x axis (centres 0 and d) counted on a fine
// grid: its area and its extent along the axis, independent of the formulas.
struct BruteLens {
    double area, depth;
};
BruteLens Count_Lens(double r1, double r2, double d) {
    const int n = 2000;
    const double x0 = -r1, x1 = r1, y0 = -r1, y1 = r1;
    const double hx = (x1 - x0) / n, hy = (y1 - y0) / n;
    double area = 0, lo = 1e9, hi = -1e9;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (i + 0.5) * hx;
        for (int j = 0; j < n; ++j) {
            const double y = y0 + (j + 0.5) * hy;
            if (x * x + y * y <= r1 * r1 && (x - d) * (x - d) + y * y <= r2 * r2) {
                area += hx * hy;
                lo = std::fmin(lo, x);
                hi = std::fmax(hi, x);
            }
        }
    }
    return {area, hi - lo};
}

TEST(CircleOverlap, LensAgainstAGridCount) {
    struct Case {
        const char *what;
        double r1, r2, d;
    };
    const Case cases[] = {
        {"equal circles", 1, 1, 1},
        {"chord between the centres", 1, 0.8, 1.2},
        // The chord at x = (d^2 + r1^2 - r2^2) / 2d = 0.886 > d: the small centre is on the large one's side.
        {"small centre beyond the chord, circle 2 smaller", 1, 0.5, 0.7},
        {"small centre beyond the chord, circle 1 smaller", 0.5, 1, 0.7},
    };
    for (const Case &c : cases) {
        double area = 0, depth = 0, chord = 0;
        EXPECT_EQ(Get_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), 1) << c.what;
        const BruteLens b = Count_Lens(c.r1, c.r2, c.d);
        EXPECT_NEAR(area, b.area, 2e-3) << c.what;
        EXPECT_NEAR(depth, b.depth, 2e-3) << c.what;
        EXPECT_NEAR(depth, c.r1 + c.r2 - c.d, 1e-12) << c.what;
        EXPECT_NEAR(Get_Circle_Overlap_Area(c.r1, c.r2, c.d), area, 1e-15) << c.what;
        // Chord: the common points at x = (d^2 + r1^2 - r2^2) / 2d lie at y = +-sqrt(r1^2 - x^2).
        const double xc = (c.d * c.d + c.r1 * c.r1 - c.r2 * c.r2) / (2 * c.d);
        EXPECT_NEAR(chord, 2 * std::sqrt(c.r1 * c.r1 - xc * xc), 1e-12) << c.what;
    }
    // Two unit circles one radius apart: chord sqrt(3), area 2pi/3 - sqrt(3)/2.
    double area = 0, depth = 0, chord = 0;
    Get_Circle_Overlap(1, 1, 1, &area, &depth, &chord);
    EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(area, 2 * kPi / 3 - std::sqrt(3.0) / 2, 1e-12);
}

TEST(CircleOverlap, TouchingApartAndContained) {
    struct Case {
        const char *what;
        double r1, r2, d;
        int result;
        double area, depth, chord;
    };
    const Case cases[] = {
        {"touching", 1, 1, 2, 1, 0, 0, 0},
        {"apart", 1, 1, 2.0001, 0, 0, 0, 0},
        {"same circle", 1, 1, 0, 1, kPi, 2, 2},
        {"circle 1 inside, centres apart", 1, 3, 0.5, 1, kPi, 2, 2},
        // The small centre 5 from the large one, farther than its own radius: still inside.
        {"circle 1 inside, centre far off", 1, 10, 5, 1, kPi, 2, 2},
        {"circle 2 inside, centre far off", 10, 1, 5, 1, kPi, 2, 2},
        {"circle 2 inside, touching from within", 3, 1, 2, 1, kPi, 2, 2},
    };
    for (const Case &c : cases) {
        double area = -1, depth = -1, chord = -1;
        EXPECT_EQ(Get_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result) << c.what;
        EXPECT_NEAR(area, c.area, 1e-12) << c.what;
        EXPECT_NEAR(depth, c.depth, 1e-12) << c.what;
        EXPECT_NEAR(chord, c.chord, 1e-12) << c.what;
    }
}

TEST(CircleLines, LineCrossingsInWalkingOrder) {
    double ox[2] = {9, 9}, oy[2] = {9, 9};
    const double xt[2] = {-2, 2}, yt[2] = {1, 1};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, xt, yt, ox, oy), 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    const double xa[2] = {-2, 2}, xb[2] = {2, -2}, y0[2] = {0, 0};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, xa, y0, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, xb, y0, ox, oy), 2);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], -1, 1e-12);
    // A vertical line through a shifted circle: (3, 2 +- 2).
    const double xv[2] = {3, 3}, yv[2] = {-10, 10};
    EXPECT_EQ(Intersect_Line_Circle(3, 2, 2, xv, yv, ox, oy), 2);
    EXPECT_NEAR(ox[0], 3, 1e-12);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    EXPECT_NEAR(oy[1], 4, 1e-12);
    const double xm[2] = {-2, 2}, ym[2] = {1.1, 1.1};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, xm, ym, ox, oy), 0);
}

TEST(CircleLines, SegmentsAndRays) {
    struct Case {
        const char *what;
        double xs[2], ys[2];
        int includeEnds, count;
        double x0;
    };
    const Case cases[] = {
        {"from the centre out", {0, 2}, {0, 0}, 0, 1, 1},
        {"starting on the circle, ends included", {-1, 2}, {0, 0}, 1, 2, -1},
        {"starting on the circle, ends excluded", {-1, 2}, {0, 0}, 0, 0, 0},
        {"inside", {-0.5, 0.5}, {0, 0}, 1, 0, 0},
    };
    for (const Case &c : cases) {
        double ox[2] = {9, 9}, oy[2] = {9, 9};
        EXPECT_EQ(Intersect_Segment_Circle(0, 0, 1, c.xs, c.ys, c.includeEnds, ox, oy), c.count) << c.what;
        EXPECT_NEAR(ox[0], c.x0, 1e-12) << c.what;
        if (c.includeEnds) {
            double ex[2] = {9, 9}, ey[2] = {9, 9};
            EXPECT_EQ(Intersect_Segment_Circle_With_Ends(0, 0, 1, c.xs, c.ys, ex, ey), c.count) << c.what;
            EXPECT_NEAR(ex[0], c.x0, 1e-12) << c.what;
        }
    }
    double ox[2], oy[2];
    const double xr[2] = {-5, -4}, yr[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, xr, yr, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-9);
    EXPECT_NEAR(ox[1], 1, 1e-9);
    // A ray from far out on the negative side towards a circle 3e6 away.
    const double xf[2] = {-2e6, -1.9e6}, yf[2] = {-1e6, -1e6};
    EXPECT_EQ(Intersect_Ray_Circle(1e6, -1e6, 1, xf, yf, ox, oy), 2);
    EXPECT_NEAR(ox[0], 1e6 - 1, 1e-6);
}

TEST(CircleLines, PolylineCrossingsAllocatedAndBounded) {
    // A zigzag across the circle of radius 1.5: every edge from (i, -3) to (i+1, 3) ...
    double x[8], y[8];
    for (int i = 0; i < 8; ++i) {
        x[i] = i % 2 ? 1 : -1;
        y[i] = i % 2 ? 3 : -3;
    }
    // ... crosses it twice, seven edges, fourteen points.
    double *px = nullptr, *py = nullptr;
    EXPECT_EQ(Intersect_Polyline_Circle(8, x, y, 0, 0, 1.5, &px, &py), 14);
    // The edge (-1, -3) -> (1, 3) is y = 3x; x^2 (1 + 9) = 2.25 gives x = -0.474..., met first.
    EXPECT_NEAR(px[0], -std::sqrt(0.225), 1e-12);
    EXPECT_NEAR(py[0], -3 * std::sqrt(0.225), 1e-12);
    Free_Counted(&px);
    Free_Counted(&py);
    double bx[11], by[11];
    // Stops after the edge that passes 9 points: five edges, ten points.
    EXPECT_EQ(Intersect_Polyline_Circle_Bounded(8, x, y, 0, 0, 1.5, bx, by), 10);
    EXPECT_EQ(Intersect_Polyline_Circle(8, x, y, 10, 10, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
}

TEST(Circles, PointPositionAndPolygonOfTheSameArea) {
    EXPECT_EQ(Classify_Point_Circle(1.000004, 0, 1, 0, 0), 2);
    EXPECT_EQ(Classify_Point_Circle(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Classify_Point_Circle(1.1, 0, 1, 0, 0), 0);
    EXPECT_EQ(Classify_Point_Circle(3, 4, 5, 0, 0), 2);

    // A square of area pi has half-diagonal sqrt(pi/2).
    double x[4], y[4];
    EXPECT_EQ(Make_Circle_Polygon_Same_Area(1, 0, 0, 4, x, y), 0);
    const double R = std::sqrt(kPi / 2);
    EXPECT_NEAR(x[0], R, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 0, 1e-12);
    EXPECT_NEAR(y[1], R, 1e-12);
    EXPECT_NEAR(Get_Polygon_Area(4, x, y), kPi, 1e-12);
    double x12[12], y12[12];
    Make_Circle_Polygon_Same_Area(2, 1, -1, 12, x12, y12);
    EXPECT_NEAR(Get_Polygon_Area(12, x12, y12), 4 * kPi, 1e-12);
}

} // namespace
