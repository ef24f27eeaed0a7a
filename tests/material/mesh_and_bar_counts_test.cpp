// Welded meshes, provided areas, the effective flange width, span zones, and
// the bar counts and spacings with the bar-area calculator's computation.
#include "material/barcount.h"
#include "material/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(WeldedMesh, TableLookups) {
    EXPECT_STREQ(Get_Mesh_Name(0), "Q188");
    EXPECT_STREQ(Get_Mesh_Name(5), "Q636");
    EXPECT_STREQ(Get_Mesh_Name(10), "R524");
    EXPECT_STREQ(Get_Mesh_Name(11), "  ??  ");
    EXPECT_STREQ(Get_Mesh_Name(-1), "  ??  ");
    EXPECT_DOUBLE_EQ(Get_Mesh_Area(4), 5.24);
    EXPECT_DOUBLE_EQ(Get_Mesh_Bar_Spacing(5), 10.0);
    EXPECT_DOUBLE_EQ(Get_Mesh_Weight(7), 41.2);
    EXPECT_DOUBLE_EQ(Get_Mesh_Length_Parameter(9), 30.0);
    EXPECT_EQ(Get_Mesh_Bar_Diameter_Index(5), 3);
    EXPECT_EQ(Get_Mesh_Bar_Count(5), 24);
    EXPECT_DOUBLE_EQ(Get_Mesh_Usable_Width(0), 225.0);
    EXPECT_DOUBLE_EQ(Get_Mesh_Usable_Width(5), 230.0);
    EXPECT_DOUBLE_EQ(Get_Mesh_Length(), 600.0);
    // Both ends of the table are invalid, a negative index as well.
    for (int bad : {-1, -100, 11}) {
        SCOPED_TRACE(bad);
        EXPECT_DOUBLE_EQ(Get_Mesh_Area(bad), 0.0);
        EXPECT_DOUBLE_EQ(Get_Mesh_Weight(bad), 0.0);
        EXPECT_EQ(Get_Mesh_Bar_Diameter_Index(bad), -1);
        EXPECT_EQ(Get_Mesh_Bar_Count(bad), -1);
    }
    EXPECT_DOUBLE_EQ(Get_Mesh_Usable_Width(-1), 0.0);
    EXPECT_DOUBLE_EQ(Get_Mesh_Usable_Width(11), -5.0);
}

TEST(WeldedMesh, SelectForArea) {
    struct Case {
        int index;
        double a, b;
        int indexAfter;
        double area;
    };
    const Case cases[] = {
        {.index = -1, .a = 2.0, .b = 2.6, .indexAfter = 2, .area = 3.35},  // 2.6 is not below 2.57
        {.index = -1, .a = 1.88, .b = 0.0, .indexAfter = 1, .area = 2.57}, // strictly above
        {.index = -1, .a = 1.0, .b = 0.5, .indexAfter = 0, .area = 1.88},
        {.index = -1, .a = 6.35, .b = 0.0, .indexAfter = 5, .area = 6.36},
        {.index = -1, .a = 6.36, .b = 0.0, .indexAfter = -1, .area = -1.0},
        {.index = -1, .a = 0.0, .b = 0.0, .indexAfter = 0, .area = 0.0},
        {.index = -3, .a = -1.0, .b = -2.0, .indexAfter = -3, .area = -1.0},
        {.index = 8, .a = 9.0, .b = 9.0, .indexAfter = 8, .area = 3.35},
        {.index = 11, .a = 1.0, .b = 1.0, .indexAfter = 11, .area = -1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a);
        int index = c.index;
        EXPECT_DOUBLE_EQ(Select_Mesh_For_Area(&index, c.a, c.b), c.area);
        EXPECT_EQ(index, c.indexAfter);
    }
}

TEST(ProvidedArea, ForBarCount) {
    const double bar12 = kPi / 400.0 * 144.0; // 1.1310 cm2
    int count = -1;
    // g = trunc(5.0 / 1.131 + 0.99) = 5, and 5 bars reach 5.0 cm2.
    EXPECT_NEAR(Get_Area_For_Bar_Count(&count, 12, 5.0), 5 * bar12, 1e-12);
    EXPECT_EQ(count, 5);
    count = -1; // 4.53 / 1.131 = 4.005: g = 4 falls short, one more bar
    EXPECT_NEAR(Get_Area_For_Bar_Count(&count, 12, 4.53), 5 * bar12, 1e-12);
    EXPECT_EQ(count, 5);
    count = 3; // 3.393 lies within 0.05 of 3.4: the required area is shown
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Count(&count, 12, 3.4), 3.4);
    EXPECT_NEAR(Get_Area_For_Bar_Count(&count, 12, 5.0), 3 * bar12, 1e-12);
    count = 0;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Count(&count, 12, 5.0), 0.0);
    count = -1;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Count(&count, 12, 0.0), 0.0);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Count(&count, 12, -1.0), -1.0);
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Count(&count, 0.0, 5.0), -1.0);
    count = -1; // at most 99 + 1 bars
    Get_Area_For_Bar_Count(&count, 6, 1000.0);
    EXPECT_EQ(count, 100);
}

TEST(ProvidedArea, ForBarSpacing) {
    const double bar12 = kPi / 4.0 * 1.44;
    double spacing = 15.0;
    EXPECT_NEAR(Get_Area_For_Bar_Spacing(&spacing, 1.2, 1, 0), bar12 / 15.0, 1e-12);
    spacing = 0.0;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Spacing(&spacing, 1.2, 1, 0), 0.0);
    spacing = -1.0; // trunc(1.131 / 0.5) = 2
    EXPECT_NEAR(Get_Area_For_Bar_Spacing(&spacing, 1.2, 1, 0.5), bar12 / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(spacing, 2.0);
    spacing = -1.0;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Spacing(&spacing, 1.2, 1, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(spacing, 0.0);
    spacing = -1.0;
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Spacing(&spacing, 1.2, 1, -2.0), -1.0);
    EXPECT_DOUBLE_EQ(Get_Area_For_Bar_Spacing(&spacing, 0.0, 1, 2.0), -1.0);
}

TEST(FlangeWidth, ByHand) {
    struct Case {
        const char *what;
        int norm;
        double bw, l1, l2, l0;
        int kind;
        double b1, b2, hf, d, expected;
    };
    const Case cases[] = {
        // EN 1992-1-1, 5.3.2.1: l0 = 0.7 (500 + 500) = 700; each overhang
        // min(0.2*100 + 0.1*700, 100, 0.2*700) = min(90, 100, 140) = 90.
        {"EN interior span", 4, 30, 500, 500, 0, 1, 100, 100, 0, 0, 210},
        // l0 = 0.85 * 600 = 510; b1: min(40 + 51, 200, 102) = 91; b2: min(4 + 51, 20, 102) = 20.
        {"EN end span", 4, 25, 600, 0, 0, 0, 200, 20, 0, 0, 136},
        // l0 given 300; b1: min(60 + 30, 300, 60) = 60 (Eq. (5.7a) limit 0.2 l0).
        {"EN given l0", 21, 20, 1, 0, 300, 7, 300, 0, 0, 0, 80},
        {"EN no spans", 4, 30, 0, 0, 700, 0, 100, 100, 0, 0, 30},
        {"EN unknown kind", 4, 30, 500, 500, 0, 5, 100, 100, 0, 0, 30},
        // ONORM: 30 + min(100, 70) + min(50, 70).
        {"ONORM", 3, 30, 500, 500, 0, 1, 100, 50, 0, 0, 150},
        // DIN 1045 (7.88): l0 = 0.8 * 1000 = 800; b/l0 = 0.5 lies on row 0.5,
        // hf/d = 0.2 on column 0.2: 0.42; 30 + 400 * 0.42.
        {"DIN on the grid", 0, 30, 500, 500, 0, 0, 400, 0, 20, 100, 198},
        // b/l0 = 0.45 between rows 0.5 and 0.4, hf/d = 0.25 between columns
        // 0.2 and 0.3: column 0.2 0.42 + 0.5 (0.52 - 0.42) = 0.47, column 0.3
        // 0.56 + 0.5 (0.63 - 0.56) = 0.595, at 0.25: 0.5325; 360 * 0.5325 = 191.7.
        {"DIN between rows and columns", 0, 30, 500, 500, 0, 0, 360, 0, 25, 100, 221.7},
        // b/l0 above 1 counts as 1; hf/d = 0.1 extends the line of columns
        // 0.15 (0.2) and 0.2 (0.22): 0.18; 1000 * 0.18.
        {"DIN clamped and extended", 0, 0, 500, 500, 0, 0, 1000, 0, 10, 100, 180},
        // Kinds 2 and 3 take the second table; l0 = 0.2 * 1000 = 200, b/l0 =
        // 0.1, hf/d = 0.15: 0.74; 20 * 0.74 = 14.8 on each side.
        {"DIN support table", 0, 30, 500, 500, 0, 3, 20, 20, 15, 100, 59.6},
        // A negative code forms l0 like the newer norms (0.85 * 1000) and
        // takes the table: b/l0 = 850/850 = 1, hf/d = 0.3: 0.33.
        {"DIN table with EN span", -1, 0, 500, 500, 0, 0, 850, 0, 30, 100, 280.5},
        {"DIN without depth", 0, 30, 500, 500, 0, 0, 400, 0, 20, 0, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Get_Effective_Flange_Width(c.norm, c.bw, c.l1, c.l2, c.l0, c.kind, c.b1, c.b2, c.hf, c.d),
                    c.expected, 1e-9);
    }
}

TEST(SpanPosition, ZoneCodes) {
    struct Case {
        int flag;
        double x;
        int startType, endType, zone;
    };
    const Case cases[] = {
        {0, 5, 1, 1, 4},   {0, 5, 0, 2, 2},   {0, 5, 2, 0, 2},    {0, 5, 1, 2, 0}, {0, 9, 1, 2, -3},
        {0, 1, 2, 1, 3},   {0, 5, 2, 1, 0},   {0, 2, 2, 2, 3},    {0, 5, 2, 2, 1}, {0, 8, 2, 2, -3},
        {1, 1.8, 2, 2, 1}, {0, 1.8, 2, 2, 3}, {1, 8.6, 2, 2, -3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Classify_Span_Position(c.flag, c.x + 10.0, 10.0, c.startType, 20.0, c.endType), c.zone);
    }
}

TEST(BarCounts, DiametersAndAreas) {
    EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(0.02), 0.016);
    EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(0.04), 0.032);
    EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(0.032), 0.028);
    EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(0.0065), 0.006);
    EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(0.006), -1.0);
    EXPECT_DOUBLE_EQ(Get_Layer_Axis_Distance(3, 1, 1, 2), 5.0);
    EXPECT_DOUBLE_EQ(Get_Layer_Axis_Distance(3, 1, -1, 2), 5.0);
    EXPECT_DOUBLE_EQ(Get_Layer_Axis_Distance(3, 1, -2, 2), 6.0);
    // 3.14 * 4 / pi = 3.998 -> 4 bars.
    EXPECT_EQ(Count_Bars_For_Area(3.14, 1.0), 4);
    // (10 - 3.72) * 4 / (pi * 2) = 3.998 -> 4 bars per group.
    EXPECT_EQ(Count_Bars_For_Remaining_Area(10, 1.0, -2, 3.72), 4);
    EXPECT_EQ(Count_Bars_For_Area(3.14, 0.0), 0);
    // pi/4 / 5 * 100 = 15.708 -> 15.5 cm; pi/4 / 6 * 100 = 13.09 -> 13.0 cm.
    EXPECT_NEAR(Get_Spacing_For_Area_Rounded(5.0, 1.0), 0.155, 1e-15);
    EXPECT_NEAR(Get_Spacing_For_Area_Rounded(6.0, 1.0), 0.13, 1e-15);
    EXPECT_DOUBLE_EQ(Get_Spacing_For_Area_Rounded(0.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(Get_Spacing_For_Area(5.0, 1.0), 0.15708);
    EXPECT_DOUBLE_EQ(Get_Spacing_For_Area(1e-9, 1.0), 0.0);
    // 3 bars of 12 mm: 3.3929e-4 m2 to 6 decimals.
    EXPECT_DOUBLE_EQ(Get_Bars_Area(3, 0.012), 0.000339);
    // Two bundles of three 20 mm bars: 2 * pi/4 * 3 * 0.02^2.
    EXPECT_NEAR(Get_Bundle_Area(2, 3, 0.02), 2 * kPi / 4 * 3 * 0.0004, 1e-15);
    EXPECT_DOUBLE_EQ(Get_Bundle_Area(2, -3, 0.02), 0.0);
    // Two bars of 16 mm hold 4.02e-4 m2 >= 4e-4; 14 mm (3.08e-4) do not.
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.0004, 2, 1), 5);
    EXPECT_EQ(Find_Bar_Diameter_For_Area(1.0, 2, 1), -1);
    // 1e-3 m2 from 2 bars of 14, 16 or 20 mm: 4 bars of 20 mm (1.257e-3).
    int count = 0, index = 0;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 4, 6, 1, &count, &index), 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 6, 4, 1, &count, &index), kNoBarFound);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(NAN, 2, 4, 6, 1, &count, &index), kNoBarFound);
}

TEST(BarCounts, OverLengthAndCircle) {
    struct Case {
        double length, spacing;
        int bars;
    };
    const Case overLength[] = {
        {0.5, 1.0, 2}, {5.0, 0.15, 34}, {5.0, 0.0, 0}, {5.0, -1.0, 0}, {1e300, 1e-300, 0},
    };
    for (const auto &c : overLength) {
        SCOPED_TRACE(c.spacing);
        EXPECT_EQ(Count_Bars_Over_Length(c.length, c.spacing), c.bars);
    }
    // f = 30 - 2 - 2*3 = 22 cm for pitches of 2.5 + 2 cm: 4 gaps.
    EXPECT_EQ(Count_Bar_Gaps(30, 3, 2.5, 2.0), 4);
    EXPECT_EQ(Count_Bar_Gaps(10, 3, 5, 2.0), 0);
    EXPECT_EQ(Count_Bar_Gaps(10, 0, 0, 0), 0);
    EXPECT_NEAR(Get_Chord_Spacing(4, 1.0), std::sqrt(2.0), 1e-15);
    EXPECT_DOUBLE_EQ(Get_Chord_Spacing(0, 1.0), 1e100);
    EXPECT_DOUBLE_EQ(Get_Spacing_Of_Count(5, 100.0), 25.0);
    EXPECT_DOUBLE_EQ(Get_Spacing_Of_Count(1, 100.0), 1e100);
    // asin(0.495) = 0.5178: pi / 0.5178 = 6.07 -> 6 bars.
    EXPECT_EQ(Count_Bars_On_Circle(0.99, 1.0), 6);
    EXPECT_EQ(Count_Bars_On_Circle(0.0, 1.0), 0);
    EXPECT_EQ(Count_Bars_On_Circle(2.5, 1.0), 0);
    EXPECT_EQ(Count_Bars_On_Circle(1.0, 0.0), 0);
}

TEST(BarAreaCalculator, RowsAndTotal) {
    // Three bars of 12 mm: 3.39 cm2; 2.7 bars of 20 mm count as 2: 6.28 cm2.
    const double counts[kCalculatorRows] = {0, 0, 0, 3, 0, 0, 2.7, 0, 0};
    double rows[kCalculatorRows];
    const double total = Compute_Bar_Area_Rows(counts, rows);
    EXPECT_DOUBLE_EQ(rows[3], 0.000339);
    EXPECT_DOUBLE_EQ(rows[6], 0.000628);
    EXPECT_DOUBLE_EQ(rows[0], 0.0);
    EXPECT_DOUBLE_EQ(total, 0.000339 + 0.000628);
    char text[32];
    Format_Bar_Area_Cm2(rows[3], text, sizeof text);
    EXPECT_EQ(std::string(text), std::string("  3.39 cm\xFD"));
    EXPECT_EQ(std::string(Get_Bar_Area_Row_Label(0)), std::string("\x8C  6 ="));
    EXPECT_EQ(std::string(Get_Bar_Area_Row_Label(8)), std::string("\x8C 28 ="));
    EXPECT_STREQ(Get_Bar_Area_Row_Label(9), "");
}

} // namespace
