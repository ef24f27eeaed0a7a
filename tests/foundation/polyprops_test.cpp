#include "foundation/geometry/polyprops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(PolygonProperties, SquareInBothOrientations) {
    const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    const double cwx[] = {0, 0, 2, 2}, cwy[] = {0, 2, 2, 0};
    // Square 2 x 2 at the origin: S = 4 * 1, I = b h^3 / 3 = 16/3, Ixy = (b^2/2)(h^2/2) = 4.
    for (const auto &[px, py, sign] : {std::tuple{x, y, 1.0}, std::tuple{cwx, cwy, -1.0}}) {
        double xc = 0, yc = 0;
        Compute_Polygon_Centroid(4, px, py, &xc, &yc);
        EXPECT_NEAR(xc, 1, 1e-15);
        EXPECT_NEAR(yc, 1, 1e-15);
        EXPECT_NEAR(Get_Polygon_Area(4, px, py), 4, 1e-15);
        EXPECT_NEAR(Get_Polygon_Perimeter(4, px, py), 8, 1e-15);
        EXPECT_NEAR(Get_Polygon_Static_Moment_X(4, px, py), sign * 4, 1e-14);
        EXPECT_NEAR(Get_Polygon_Static_Moment_Y(4, px, py), sign * 4, 1e-14);
        EXPECT_NEAR(Get_Polygon_Inertia_X(4, px, py), sign * 16.0 / 3, 1e-14);
        EXPECT_NEAR(Get_Polygon_Inertia_Y(4, px, py), sign * 16.0 / 3, 1e-14);
        EXPECT_NEAR(Get_Polygon_Product_Of_Inertia(4, px, py), sign * 4, 1e-14);
    }
    const double tx[] = {0, 3, 0}, ty[] = {0, 0, 3};
    const PointXY c = Get_Polygon_Centroid_Point(3, tx, ty);
    EXPECT_NEAR(c.x, 1, 1e-15);
    EXPECT_NEAR(c.y, 1, 1e-15);
    EXPECT_NEAR(Get_Polygon_Area(3, tx, ty), 4.5, 1e-15);
    double xc = 0, yc = 0;
    Compute_Polygon_Centroid(0, tx, ty, &xc, &yc);
    EXPECT_TRUE(std::isnan(xc));
    EXPECT_TRUE(std::isnan(yc));
}

TEST(PolygonProperties, LShapeAgainstTheTextbook) {
    // L of a 4 x 1 flange (A1 = 4, centroid (2, 0.5)) and a 1 x 2 web on top of
    // it at the left (A2 = 2, centroid (0.5, 2)).
    const double x[] = {0, 4, 4, 1, 1, 0}, y[] = {0, 0, 1, 1, 3, 3};
    const double A = 6;
    // xc = (4*2 + 2*0.5)/6 = 1.5, yc = (4*0.5 + 2*2)/6 = 1.
    double xc = 0, yc = 0;
    Compute_Polygon_Centroid(6, x, y, &xc, &yc);
    EXPECT_NEAR(xc, 1.5, 1e-14);
    EXPECT_NEAR(yc, 1.0, 1e-14);
    EXPECT_NEAR(Get_Polygon_Area(6, x, y), A, 1e-14);
    EXPECT_NEAR(Get_Polygon_Perimeter(6, x, y), 14, 1e-14);
    EXPECT_NEAR(Get_Polygon_Static_Moment_X(6, x, y), A * 1.0, 1e-13);
    EXPECT_NEAR(Get_Polygon_Static_Moment_Y(6, x, y), A * 1.5, 1e-13);
    // About the axes: Ix = 4*1^3/3 + 1*(3^3 - 1^3)/3 = 4/3 + 26/3 = 10,
    // Iy = 1*4^3/3 + 2*1^3/3 = 64/3 + 2/3 = 22, Ixy = (8)(0.5) + (0.5)(4) = 6.
    const double Ix = Get_Polygon_Inertia_X(6, x, y), Iy = Get_Polygon_Inertia_Y(6, x, y);
    const double Ixy = Get_Polygon_Product_Of_Inertia(6, x, y);
    EXPECT_NEAR(Ix, 10, 1e-13);
    EXPECT_NEAR(Iy, 22, 1e-13);
    EXPECT_NEAR(Ixy, 6, 1e-13);
    // Steiner: about the centroid Ix = 10 - 6*1^2 = 4, Iy = 22 - 6*1.5^2 = 8.5,
    // Ixy = 6 - 6*1.5*1 = -3; principal moments 6.25 -+ sqrt(2.25^2 + 3^2) = 2.5 and 10,
    // phi = atan(2(-3)/(4 - 8.5))/2 = atan(4/3)/2. Rectangle: h = sqrt(A sqrt(2.5/10)) = sqrt(3), b = A/h.
    double width = 0, height = 0, angle = 0;
    Get_Equivalent_Rectangle(6, x, y, &width, &height, &angle);
    EXPECT_NEAR(angle, std::atan(4.0 / 3.0) / 2, 1e-14);
    EXPECT_NEAR(height, std::sqrt(3.0), 1e-13);
    EXPECT_NEAR(width, 2 * std::sqrt(3.0), 1e-13);
}

TEST(PolygonProperties, EquivalentRectangleOfATurnedRectangle) {
    double width = 0, height = 0, angle = 0;
    const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};
    Get_Equivalent_Rectangle(4, x, y, &width, &height, &angle);
    EXPECT_NEAR(width, 4, 1e-13);
    EXPECT_NEAR(height, 2, 1e-13);
    EXPECT_NEAR(angle, 0, 1e-15);
    // The same turned counter-clockwise by 30 degrees about its centre (2, 1).
    const double t = kPi / 6;
    double rx[4], ry[4];
    for (int i = 0; i < 4; ++i) {
        rx[i] = 2 + (x[i] - 2) * std::cos(t) - (y[i] - 1) * std::sin(t);
        ry[i] = 1 + (x[i] - 2) * std::sin(t) + (y[i] - 1) * std::cos(t);
    }
    Get_Equivalent_Rectangle(4, rx, ry, &width, &height, &angle);
    EXPECT_NEAR(width, 4, 1e-12);
    EXPECT_NEAR(height, 2, 1e-12);
    EXPECT_NEAR(angle, -t, 1e-12);
    // A square has no principal direction: the coordinate axes are taken.
    const double sx[] = {0, 2, 2, 0}, sy[] = {0, 0, 2, 2};
    Get_Equivalent_Rectangle(4, sx, sy, &width, &height, &angle);
    EXPECT_EQ(angle, 0);
    EXPECT_NEAR(width, 2, 1e-13);
    EXPECT_NEAR(height, 2, 1e-13);
}

} // namespace
