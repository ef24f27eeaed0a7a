// Bar table, the 5/9 rounding of report values and the numeric tools.
#include "material/bars.h"
#include "material/ctools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(BarTable, DiametersByIndex) {
    const int mm[] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Get_Bar_Diameter_Mm(i, 0), mm[i]);
        EXPECT_NEAR(Get_Bar_Diameter_Cm(i, -1), mm[i] / 10.0, 1e-15);
    }
    // Index 12: the caller's diameter in mm, rounded with 5/9 (11.45 + 0.5556 = 12.0056).
    EXPECT_EQ(Get_Bar_Diameter_Mm(12, 11.4), 11);
    EXPECT_EQ(Get_Bar_Diameter_Mm(12, 11.45), 12);
    EXPECT_DOUBLE_EQ(Get_Bar_Diameter_Cm(12, 11.45), 1.145);
    EXPECT_EQ(Get_Bar_Diameter_Mm(12, 0.005), 0);
    EXPECT_DOUBLE_EQ(Get_Bar_Diameter_Cm(12, -1), 0.0);
    EXPECT_EQ(Get_Bar_Diameter_Mm(13, 20), 0);
    EXPECT_EQ(Get_Bar_Diameter_Mm(-1, 20), 0);
    EXPECT_STREQ(Format_Bar_Diameter(8, 0), "20");
    EXPECT_STREQ(Format_Bar_Diameter(12, 11.45), "12");
    // A 20 mm bar: pi/4 * 2.0^2 = 3.1416 cm2.
    EXPECT_NEAR(Get_Circle_Area(2.0), 3.141592653589793, 1e-15);
}

TEST(BarRounding, FiveNinthsOffset) {
    struct Case {
        double x, integer, tenth, half;
    };
    const Case cases[] = {
        {2.45, 3, 2.5, 2.5}, // 2.45 + 0.5556 = 3.0056
        {2.44, 2, 2.4, 2.5}, // 24.4 + 0.5556 = 24.956 -> tenth 2.4
        {-2.45, -3, -2.5, -2.5},
        {1.245, 1, 1.3, 1.5}, // 12.45 + 0.5556 = 13.0056: tenth 1.3, last digit 3 ->
                              // half
        {1.244, 1, 1.2, 1.0},
        {2.2, 2, 2.2, 2.0},
        {2.25, 2, 2.3, 2.5},
        {2.72, 3, 2.7, 2.5},
        {2.75, 3, 2.8, 3.0},
        {0.0, 0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(Round_to_Integer(c.x), c.integer);
        EXPECT_NEAR(Round_to_Tenth(c.x), c.tenth, 1e-12);
        EXPECT_DOUBLE_EQ(Round_to_Half(c.x), c.half);
    }
}

TEST(NumericTools, CheckedInterpolation) {
    double y = -1;
    EXPECT_EQ(Interpolate_Linear_Checked(0, 0, 10, 10, 5, &y), 1);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_EQ(Interpolate_Linear_Checked(0, 0, 10, 10, 11, &y), 0);
    EXPECT_DOUBLE_EQ(y, 11);
    EXPECT_EQ(Interpolate_Linear_Checked(3, 1, 3, 5, 3, &y), 1);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Interpolate_Linear_Checked(3, 1, 3, 1, 4, &y), 0); // coinciding points
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(Interpolate_Linear_Checked(3, 1, 3, 5, 4, &y), 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Interpolate_Segment_Value(10, 0, 0, 10, 2, &y), 1);
    EXPECT_DOUBLE_EQ(y, 8);
}

TEST(NumericTools, RoundToStep) {
    EXPECT_NEAR(Round_to_Step(2.444, 0.1), 2.4, 1e-12);
    EXPECT_NEAR(Round_to_Step(2.445, 0.1), 2.5, 1e-12);
    EXPECT_NEAR(Round_to_Step(-2.445, 0.1), -2.5, 1e-12);
    EXPECT_DOUBLE_EQ(Round_to_Step(7.4, 0), 7.0);
    EXPECT_NEAR(Round_to_Step(12.3456, 0.01), 12.35, 1e-12);
    EXPECT_DOUBLE_EQ(Round_to_Step(23, 5), 25.0);
}

TEST(NumericTools, BarSpacingFromCount) {
    // n = trunc(max(100 a/c, 100 b/d) + 0.999), raised to 1..5, 10, 15, .. 30, then steps of 5.
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(5, 0, 113, 0, 0), 20.0);   // 4.42 -> 5 bars
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(6.2, 0, 113, 0, 0), 10.0); // 6 raised to 10
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(6.2, 0, 113, 0, 1), 100.0 / 6);
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(0, 3, 0, 10, 0), 100.0 / 30); // the second term
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(0, 3.2, 0, 10, 0), 100.0 / 35);
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(50, 0, 100, 0, 0), 100.0 / 50);
    // Nothing to place, or no usable divisor: one bar, never a division by zero.
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(5, 5, 0.5, 0.5, 0), 100.0);
    EXPECT_DOUBLE_EQ(Get_Bar_Spacing_From_Count(0, 0, 10, 10, 1), 100.0);
}

TEST(NumericTools, SmallFunctions) {
    EXPECT_DOUBLE_EQ(Sign_With_Dead_Band(-1e-5), -1);
    EXPECT_DOUBLE_EQ(Sign_With_Dead_Band(1e-7), 0);
    EXPECT_DOUBLE_EQ(Sign_With_Dead_Band(2), 1);
    EXPECT_DOUBLE_EQ(Compute_Square(-3), 9);
    EXPECT_DOUBLE_EQ(Compute_Cube(-3), -27);
    EXPECT_DOUBLE_EQ(Get_Point_Distance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(Get_Point_Distance(1, 1, 1, 1), 0);
    double a = 1, b = 2;
    Swap_Double_Values(&a, &b);
    EXPECT_DOUBLE_EQ(a, 2);
    EXPECT_DOUBLE_EQ(b, 1);
    double x1 = -1, x2 = -1;
    EXPECT_EQ(Solve_Quadratic_Monic(-3, 2, &x1, &x2), 0);
    EXPECT_DOUBLE_EQ(x1, 2);
    EXPECT_DOUBLE_EQ(x2, 1);
    EXPECT_EQ(Solve_Quadratic_Monic(0, 1, &x1, &x2), 1);
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 0);
}

TEST(NumericTools, SimpsonOverSamples) {
    // x^2 sampled at 0, 1, 2 over [0, 2]: Simpson is exact, 8/3.
    const double f3[] = {0, 1, 4};
    EXPECT_NEAR(Integrate_Simpson_Samples(0, 2, 3, f3), 8.0 / 3.0, 1e-15);
    // Five samples of x^3 over [0, 4]: exact 64.
    const double f5[] = {0, 1, 8, 27, 64};
    EXPECT_NEAR(Integrate_Simpson_Samples(0, 4, 5, f5), 64.0, 1e-12);
    struct Case {
        double a, b;
        int n;
        std::vector<double> f;
        double integral;
    } cases[] = {
        // Four samples: m = 2 panels of (2 - 0)/2 = 1 over f[0..2] of x^2,
        // (0 + 4*1 + 4)*1/3 = 8/3; the fourth sample 9 is not used.
        {.a = 0, .b = 2, .n = 4, .f = {0, 1, 4, 9}, .integral = 8.0 / 3.0},
        // Six samples of a line: m = 4 panels of 5/4 = 1.25 over f[0..4],
        // (1 + 4*3 + 2*5 + 4*7 + 9)*1.25/3 = 60*1.25/3 = 25, the integral of
        // the line 1 + 1.6 x over [0, 5]; f[5] = 11 is not used.
        {.a = 0, .b = 5, .n = 6, .f = {1, 3, 5, 7, 9, 11}, .integral = 25.0},
        // Seven samples: all used, 6 panels of 1 of x^2 over [0, 6] = 72.
        {.a = 0, .b = 6, .n = 7, .f = {0, 1, 4, 9, 16, 25, 36}, .integral = 72.0},
        // Two samples are one trapezoid over b - a, one sample a constant.
        {.a = 0, .b = 1, .n = 2, .f = {1, 3}, .integral = 2.0},
        {.a = 0, .b = 2, .n = 1, .f = {1}, .integral = 2.0},
        // An empty interval or no samples: 0.
        {.a = 1, .b = 1, .n = 3, .f = {0, 1, 4}, .integral = 0.0},
        {.a = 0, .b = 1, .n = -1, .f = {0, 1, 4}, .integral = 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Integrate_Simpson_Samples(c.a, c.b, c.n, c.f.data()), c.integral, 1e-12)
            << c.n << " samples over [" << c.a << ", " << c.b << "]";
}

} // namespace
