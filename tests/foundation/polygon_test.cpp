#include "foundation/geometry/polygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double kUnitX[] = {0, 1, 1, 0}, kUnitY[] = {0, 0, 1, 1};

TEST(Polygon, OrientationFollowsTheSignedArea) {
    std::vector<double> x = {0, 0, 1, 1}, y = {0, 1, 1, 0}; // clockwise
    Make_Polygon_CCW(4, x.data(), y.data());
    EXPECT_EQ(x, (std::vector<double>{1, 1, 0, 0}));
    EXPECT_EQ(y, (std::vector<double>{0, 1, 1, 0}));
    Make_Polygon_CCW(4, x.data(), y.data()); // already counter-clockwise
    EXPECT_EQ(x, (std::vector<double>{1, 1, 0, 0}));
    Make_Polygon_CW(4, x.data(), y.data());
    EXPECT_EQ(x, (std::vector<double>{0, 0, 1, 1}));
    std::vector<double> lx = {0, 1, 2}, ly = {0, 1, 2}; // no area
    Make_Polygon_CW(3, lx.data(), ly.data());
    EXPECT_EQ(lx, (std::vector<double>{0, 1, 2}));
}

TEST(Polygon, BoundingBox) {
    const double x[] = {3, -1, 2}, y[] = {0, 5, -2};
    double x0, y0, x1, y1;
    Get_Bounding_Box(3, x, y, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y0, -2);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 5);
    Get_Bounding_Box(0, x, y, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
}

TEST(Polygon, PointInsideOutsideOnEdgeAndOnVertex) {
    // An L: (0,0) (2,0) (2,1) (1,1) (1,2) (0,2); the notch (1..2, 1..2) is outside.
    const double lx[] = {0, 2, 2, 1, 1, 0}, ly[] = {0, 0, 1, 1, 2, 2};
    struct Case {
        const char *what;
        const double *x, *y;
        int n;
        double px, py;
        int result;
    };
    const Case cases[] = {
        // The first ray through (2, 2) runs through the corner (0, 0) and is cast again.
        {"square centre", kUnitX, kUnitY, 4, 0.5, 0.5, 1},
        {"beyond the square", kUnitX, kUnitY, 4, 2, 2, 0},
        {"on an edge", kUnitX, kUnitY, 4, 1, 0.5, 2},
        {"on a vertex", kUnitX, kUnitY, 4, 0, 0, 2},
        {"on the closing edge", kUnitX, kUnitY, 4, 0, 0.3, 2},
        {"below the square", kUnitX, kUnitY, 4, 0.5, -0.5, 0},
        {"two points only", kUnitX, kUnitY, 2, 0.5, 0, 0},
        {"L, lower arm", lx, ly, 6, 1.5, 0.5, 1},
        {"L, upper arm", lx, ly, 6, 0.5, 1.5, 1},
        {"L, in the notch", lx, ly, 6, 1.5, 1.5, 0},
        {"L, on the inner corner", lx, ly, 6, 1, 1, 2},
        {"L, on an inner edge", lx, ly, 6, 1, 1.5, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Point_In_Polygon(c.n, c.x, c.y, c.px, c.py), c.result) << c.what;
    EXPECT_EQ(Point_In_Polygon(4, nullptr, kUnitY, 0.5, 0.5), -1);
    EXPECT_EQ(Point_In_Polygon(0, kUnitX, kUnitY, 0.5, 0.5), -1);
}

TEST(Polygon, OutlineLengthInsideAnotherPolygon) {
    // The square of side 2 against one shifted right by 1 and taller: half of
    // each horizontal edge (1 + 1) and the whole right edge (2) lie inside.
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1}, by[] = {-1, -1, 3, 3};
    EXPECT_NEAR(Get_Length_Inside_Polygon(4, ax, ay, 4, bx, by), 4, 1e-12);
    // Wholly inside: the whole perimeter; wholly apart: nothing.
    const double big[] = {-5, 5, 5, -5}, bigY[] = {-5, -5, 5, 5};
    EXPECT_NEAR(Get_Length_Inside_Polygon(4, ax, ay, 4, big, bigY), 8, 1e-12);
    const double farX[] = {10, 11, 11, 10};
    EXPECT_NEAR(Get_Length_Inside_Polygon(4, ax, ay, 4, farX, kUnitY), 0, 1e-12);
}

TEST(Polygon, OverlapAreaOnTheGrid) {
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 1, 1};
    double area = 0, width = 0, height = 0;
    // 2 x 1: 100 rows of 0.01 and 200 columns of 0.01, every centre inside.
    EXPECT_EQ(Get_Overlap_Area_Grid(4, ax, ay, 4, ax, ay, &area, &width, &height), 1);
    EXPECT_NEAR(area, 2, 1e-9);
    EXPECT_NEAR(width, 2 - 0.01, 1e-9);
    EXPECT_NEAR(height, 1 - 0.01, 1e-9);
    // Two unit squares overlapping in a 0.5 x 1 band.
    const double sx[] = {0.5, 1.5, 1.5, 0.5};
    EXPECT_NEAR(Get_Overlap_Area(4, kUnitX, kUnitY, 4, sx, kUnitY), 0.5, 1e-9);
    // One unit apart.
    const double fx[] = {2, 3, 3, 2};
    EXPECT_EQ(Get_Overlap_Area_Grid(4, kUnitX, kUnitY, 4, fx, kUnitY, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(Get_Overlap_Area(4, kUnitX, kUnitY, 4, fx, kUnitY), 0);
}

} // namespace
