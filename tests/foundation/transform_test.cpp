#include "foundation/geometry/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/ovan.h"

namespace {

TEST(Frames, ToAFrameAndBackGivesThePoints) {
    struct Frame {
        double x0, y0, a, s;
    };
    const Frame frames[] = {{0, 0, 0, 1}, {3, -2, 0.7, 2.5}, {-10, 4, -2.0, 0.01}, {1e3, 1e3, kPi, 40}};
    const std::vector<double> xs = {0, 1, -3.5, 120.25, 7}, ys = {0, -1, 2, 0.5, 7};
    for (const Frame &f : frames) {
        std::vector<double> x = xs, y = ys;
        Transform_Points_to_Frame(x.data(), y.data(), 5, f.x0, f.y0, f.a, f.s);
        Transform_Points_from_Frame(x.data(), y.data(), 5, f.x0, f.y0, f.a, f.s);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(x[i], xs[i], 1e-9 * (1 + std::fabs(xs[i]) + std::fabs(f.x0))) << "frame a=" << f.a;
            EXPECT_NEAR(y[i], ys[i], 1e-9 * (1 + std::fabs(ys[i]) + std::fabs(f.y0))) << "frame a=" << f.a;
        }
    }
}

TEST(Frames, AxesTurnWithTheFrame) {
    struct Case {
        double px, py, x0, y0, a, s, fx, fy;
    };
    // Frame turned by a: its x axis points along (cos a, sin a).
    const Case cases[] = {
        {6, 3, 5, 3, kHalfPi, 2, 0, -2}, // (1, 0) from the origin, axes turned 90 degrees, scale 2
        {5, 4, 5, 3, kHalfPi, 1, 1, 0},  // the point up the new x axis
        {2, 2, 0, 0, kPi / 4, 1, std::sqrt(8.0), 0},
        {1, 1, 0, 0, 0, 3, 3, 3},
    };
    for (const Case &c : cases) {
        double x = c.px, y = c.py;
        Transform_Points_to_Frame(&x, &y, 1, c.x0, c.y0, c.a, c.s);
        EXPECT_NEAR(x, c.fx, 1e-12);
        EXPECT_NEAR(y, c.fy, 1e-12);
    }
}

TEST(Frames, PixelsRoundHalfAwayFromZero) {
    double x[4] = {2.5, -2.5, 0.49, -0.51}, y[4] = {1.5, -1.5, -0.5, 0.0};
    int px[4], py[4];
    Transform_Points_to_Pixels(x, y, 4, 0, 0, 0, 1, px, py);
    EXPECT_EQ(std::vector<int>(px, px + 4), (std::vector<int>{3, -3, 0, -1}));
    EXPECT_EQ(std::vector<int>(py, py + 4), (std::vector<int>{2, -2, -1, 0}));
    // The doubles are left in the frame: scale 10 turns 0.25 into 2.5 -> 3.
    double u = 0.25, v = -0.25;
    int pu, pv;
    Transform_Points_to_Pixels(&u, &v, 1, 0, 0, 0, 10, &pu, &pv);
    EXPECT_EQ(u, 2.5);
    EXPECT_EQ(pu, 3);
    EXPECT_EQ(pv, -3);
}

double Signed_Area(const std::vector<double> &x, const std::vector<double> &y) {
    double a = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::size_t j = (i + 1) % x.size();
        a += x[i] * y[j] - x[j] * y[i];
    }
    return 0.5 * a;
}

TEST(Frames, MirroredPolygonRunsCounterClockwise) {
    // Counter-clockwise unit square; mirrored about y = 1 (c = 2) it would run
    // clockwise, so the copy is reversed.
    const std::vector<double> x = {0, 1, 1, 0}, y = {0, 0, 1, 1};
    std::vector<double> mx(4), my(4);
    Mirror_Polygon_Y(4, x.data(), y.data(), 2.0, mx.data(), my.data());
    EXPECT_EQ(mx, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(my, (std::vector<double>{1, 1, 2, 2}));
    EXPECT_DOUBLE_EQ(Signed_Area(mx, my), 1.0);

    // A degenerate polygon (no area) keeps its order.
    const std::vector<double> lx = {0, 1, 2}, ly = {0, 0, 0};
    std::vector<double> ox(3), oy(3);
    Mirror_Polygon_Y(3, lx.data(), ly.data(), 5.0, ox.data(), oy.data());
    EXPECT_EQ(ox, lx);
    EXPECT_EQ(oy, (std::vector<double>{5, 5, 5}));
}

TEST(Angles, DirectionOfALine) {
    struct Case {
        double x2, y2, angle, angle2Pi;
    };
    const Case cases[] = {
        {-1, 0, kPi, kPi},
        {0.000001, 1, kHalfPi, kHalfPi}, // vertical within the tolerance
        {0, 0, kThreeHalfPi, kThreeHalfPi},
        {1, -1, -kPi / 4, 7 * kPi / 4},
        {1, 0.000001, 0.000001, 0.0}, // only the 2pi form snaps to horizontal
        {-1, -1, 5 * kPi / 4, 5 * kPi / 4},
        {0, -3, kThreeHalfPi, kThreeHalfPi},
        {2, 1, std::atan(0.5), std::atan(0.5)},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Get_Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Get_Line_Angle_2Pi(0, 0, c.x2, c.y2), c.angle2Pi, 1e-12) << c.x2 << "," << c.y2;
    }
}

TEST(Angles, BetweenTwoLines) {
    EXPECT_NEAR(Get_Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 5), kHalfPi, 1e-12);
    EXPECT_NEAR(Get_Angle_Between_Lines(0, 0, 1, 0, 3, 3, 2, 3), kPi, 1e-12);
    EXPECT_NEAR(Get_Angle_Between_Lines(0, 0, 1, 1, 0, 0, 1, 0), kPi / 4, 1e-12);
    EXPECT_EQ(Get_Angle_Between_Lines(0, 0, 3, 3, 0, 0, 1, 1), 0.0); // parallel: cosine may round past 1
    EXPECT_EQ(Get_Angle_Between_Lines(1, 1, 1, 1, 0, 0, 1, 0), 0.0); // no direction
}

TEST(Angles, BisectorOfTwoDirections) {
    struct Case {
        double a, b, expected;
    };
    const Case degrees[] = {
        {10, 350, 0}, {100, 300, 20}, {30, 90, 60}, {-90, 0, 315}, {90, 30, 60}, {0, 180, 90}, {-720, 90, 45},
    };
    for (const Case &c : degrees)
        EXPECT_NEAR(Bisect_Angle_Degrees(c.a, c.b), c.expected, 1e-12) << c.a << " " << c.b;

    // 0.1 and 6.2 rad lie 0.183 rad apart across 0: their bisector is
    // (0.1 + 6.2)/2 - pi = 0.0084073464 rad.
    EXPECT_NEAR(Bisect_Angle_Radians(0.1, 6.2), 3.15 - kPi, 1e-12);
    EXPECT_NEAR(Bisect_Angle_Radians(kPi / 6, kHalfPi), kPi / 3, 1e-12);
}

TEST(Angles, NormalizeNegativeAngles) {
    EXPECT_EQ(Normalize_Angle_Positive(-0.00004), -0.00004); // 0 at 4 decimals
    EXPECT_DOUBLE_EQ(Normalize_Angle_Positive(-0.1), kTwoPi - 0.1);
    EXPECT_DOUBLE_EQ(Normalize_Angle_Positive(-7.0), 2 * kTwoPi - 7.0);
    EXPECT_EQ(Normalize_Angle_Positive(7.0), 7.0); // not reduced
    // Far below zero a step of 2pi no longer moves the value; it still ends in [0, 2pi).
    const double far = Normalize_Angle_Positive(-1e300);
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, kTwoPi);
}

} // namespace
