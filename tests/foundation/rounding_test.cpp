/*
 * Checks the numeric helpers: rounding, snapping, guarded powers and division, table
 * interpolation, digit counts, array extremes and root finding by bisection. Most cases sit at a
 * boundary, where a small change in a threshold or comparison would alter the result. Several
 * helpers return 1e100 or -1e100 where there is no ordinary answer, and the tests compare these
 * exactly because callers can only recognise them by value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/rounding.h"

namespace {

TEST(RoundToDecimals, HalvesRoundUpwardForBothSigns) {
    // A half moves up the number line, not away from zero: at 2 decimals -0.125 gives -0.12, while
    // -0.126 is past the half and gives -0.13.
    struct Case {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.5, 0, 3.0},   {-2.5, 0, -2.0},       {0.125, 2, 0.13},        {-0.125, 2, -0.12}, {-0.126, 2, -0.13},
        {0.000004, 5, 0}, {0.000005, 5, 0.00001}, {1234.5678, 13, 1234.5678},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_to_Decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
}

TEST(RoundToDecimals, ManyDecimalsGoThroughText) {
    // 14 decimals: x + 1e-20 printed with %.14lf and read back.
    EXPECT_DOUBLE_EQ(Round_to_Decimals(0.123456789012345678, 14), 0.12345678901235);
    EXPECT_DOUBLE_EQ(Round_to_Decimals(1.0, 16), 1.0);
    // The system's equality test: equal at n decimals when the rounded difference is 0.
    EXPECT_EQ(Round_to_Decimals(std::fabs(1.0000004 - 1.0), 6), 0.0);
    // The computed difference is slightly below 0.000001 in binary, but still rounds to it and so
    // counts as unequal.
    EXPECT_GT(Round_to_Decimals(std::fabs(1.000001 - 1.0), 6), 0.0);
}

// The fraction 4/9 is 0.44444..., so 0.4444 stays and 0.4445 goes up. Negative values mirror this,
// -2.45 giving -3, unlike the decimal rounding above.
TEST(RoundCoordinate, ThresholdIsFourNinths) {
    struct Case {
        double x;
        int expected;
    } cases[] = {{0.4444, 0}, {0.4445, 1}, {-0.5, -1}, {0, 0}, {2.45, 3}, {2.44, 2}, {-2.45, -3}, {-2.44, -2}};
    for (const auto& c : cases) EXPECT_EQ(Round_Coordinate(c.x), c.expected) << c.x;
}

TEST(SnapToUnit, StrictBounds) {
    EXPECT_EQ(Snap_to_Unit(0.9995), 1.0);
    // A distance of exactly 0.001 from 1 is not close enough, so the value comes back unchanged.
    EXPECT_EQ(Snap_to_Unit(0.999), 0.999);
    EXPECT_EQ(Snap_to_Unit(-0.0009), 0.0);
    EXPECT_EQ(Snap_to_Unit(-0.9999), -1.0);
    EXPECT_EQ(Snap_to_Unit(0.5), 0.5);
}

TEST(RaisePowerSafe, NonPositiveBaseGivesZero) {
    // The plain pow would give infinity here and NaN for the cube root of -8.
    EXPECT_EQ(Raise_Power_Safe(0, -1), 0.0);
    EXPECT_EQ(Raise_Power_Safe(-8, 1.0 / 3), 0.0);
    EXPECT_EQ(Raise_Power_Safe(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Raise_Power_Safe(8, 1.0 / 3), 2.0);
}

TEST(DivideGuarded, DivisorRoundedAtTenDecimals) {
    EXPECT_EQ(Divide_Guarded(1, 0.00000000004), 1e100);
    EXPECT_EQ(Divide_Guarded(-1, 0), -1e100);
    // The large value takes the sign of the numerator, and a numerator of 0 counts as positive.
    EXPECT_EQ(Divide_Guarded(0, 0), 1e100);
    EXPECT_DOUBLE_EQ(Divide_Guarded(1, 4), 0.25);
    EXPECT_EQ(Divide_Guarded_Rounded(1, 0.004, 2), 1e100);
    // Rounding only decides whether the divisor counts as zero. 0.005 rounds to 0.01, but the
    // quotient uses the unrounded value: 1 / 0.005 = 200, not 100.
    EXPECT_DOUBLE_EQ(Divide_Guarded_Rounded(1, 0.005, 2), 200.0);
}

TEST(InterpolateTableColumn, EndsExtrapolationAndEqualKeys) {
    // key, value rows
    const double t[] = {0, 10, 1, 20, 2, 40};
    // After the table come its rows and columns, the key sought, the key column, the value column
    // and the flag for extending beyond the ends. Halfway between keys 0 and 1 lies 10 + 0.5 * 10
    // = 15.
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, 0.5, 0, 1, 0), 15.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, 1.5, 0, 1, 0), 30.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, 3.0, 0, 1, 0), 40.0);   // end value
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, 3.0, 0, 1, 1), 60.0);   // extended line
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, -1.0, 0, 1, 0), 10.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(t, 3, 2, -1.0, 0, 1, 1), 0.0);
    // descending keys
    const double d[] = {2, 40, 1, 20, 0, 10};
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(d, 3, 2, 0.5, 0, 1, 0), 15.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(d, 3, 2, -5, 0, 1, 0), 10.0);
    // equal neighbouring keys with different values
    const double e[] = {1, 10, 1, 20};
    // The two rows span no distance in the key, so there is no slope; the result is a signed large
    // value instead of a division by zero.
    EXPECT_EQ(Interpolate_Table_Column(e, 2, 2, 1, 0, 1, 1), 1e100);
    EXPECT_EQ(Interpolate_Table_Column(e, 2, 2, -1, 0, 1, 1), -1e100);
    // values closer than 1e-5 give the lower row's value
    const double c[] = {0, 5, 1, 5.000001};
    EXPECT_EQ(Interpolate_Table_Column(c, 2, 2, 0.5, 0, 1, 0), 5.0);
}

TEST(InterpolateTable2D, BilinearOverHeaderRowAndColumn) {
    // header: -, 10, 20, 30 ; rows keyed 0 and 1
    const double t[] = {0, 10, 20, 30,  //
                        0, 1,  2,  3,   //
                        1, 11, 12, 13};
    // The row and column counts leave out the header, so 2 by 3 describes an array of 3 * 4
    // numbers.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 3, 0.5, 15, 0), 6.5);   // (1.5 + 11.5) / 2
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 3, 0.0, 25, 0), 2.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 3, 1.0, 40, 0), 13.0);  // clamped to the last column
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 3, 1.0, 40, 1), 14.0);  // extended
}

TEST(CountDecimalDigits, Boundaries) {
    EXPECT_EQ(Count_Decimal_Digits(0), 1);
    EXPECT_EQ(Count_Decimal_Digits(9), 1);
    EXPECT_EQ(Count_Decimal_Digits(10), 2);
    EXPECT_EQ(Count_Decimal_Digits(99), 2);
    EXPECT_EQ(Count_Decimal_Digits(100), 3);
    EXPECT_EQ(Count_Decimal_Digits(999), 3);
    EXPECT_EQ(Count_Decimal_Digits(1000), 4);
    // A negative number gives 1 whatever its length would be without the sign.
    EXPECT_EQ(Count_Decimal_Digits(-5), 1);
}

TEST(ArrayExtremes, FirstOfEqualWinsAndSentinels) {
    const double v[] = {3, 1, 1};
    EXPECT_EQ(Get_Min_Index_Of_Array(3, v), 1);
    EXPECT_EQ(Get_Max_Index_Of_Array(3, v), 0);
    EXPECT_EQ(Get_Max_Of_Array(3, v), 3.0);
    EXPECT_EQ(Get_Min_Of_Array(3, v), 1.0);
    const double big[] = {1e100, 1e100};
    // The search starts from 1e100 and needs a strictly smaller value, so an array of nothing else
    // gives -1, as an empty one would.
    EXPECT_EQ(Get_Min_Index_Of_Array(2, big), -1);
    EXPECT_EQ(Get_Max_Of_Array(0, v), -1e100);
    EXPECT_EQ(Get_Min_Of_Array(0, v), 1e100);
    EXPECT_EQ(Get_Max_Index_Of_Array(0, v), -1);
}

double Square_Minus_Two(double x) { return x * x - 2; }
double Linear(double x) { return x; }
double Quarter(double x) { return x - 0.25; }

TEST(FindRootBisection, RootsAndRefusals) {
    EXPECT_NEAR(Find_Root_Bisection(Square_Minus_Two, 0, 2, 1e-12), std::sqrt(2.0), 1e-11);
    EXPECT_EQ(Find_Root_Bisection(Linear, 0, 1, 1e-6), -1e100);     // root at an end
    EXPECT_EQ(Find_Root_Bisection(Linear, 1, 2, 1e-6), -1e100);     // no change of sign
    // The width b - a is -2, already below the tolerance, so no halving takes place.
    EXPECT_EQ(Find_Root_Bisection(Linear, 1, -1, 1e-6), 0.0);       // b < a: midpoint at once
    // The midpoints are 0.5 and then 0.25, where the function is exactly 0.
    EXPECT_EQ(Find_Root_Bisection(Quarter, 0, 1, 0), 0.25);         // exact midpoint root
    // No double squares to exactly 2, so with tolerance 0 the search has to end without ever
    // meeting a zero.
    EXPECT_NEAR(Find_Root_Bisection(Square_Minus_Two, 0, 2, 0), std::sqrt(2.0), 1e-15);
}

}  // namespace
