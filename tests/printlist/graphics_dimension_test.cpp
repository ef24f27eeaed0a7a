// Dimension lines: the records of one dimension, its value texts and their
// rounding, the alternating text offsets, end marks, and the chains.
#include <cmath>
#include <string>

#include "graphics_support.h"
#include "host/base/cp850.h"
#include "kvolib/ptrarr.h"

namespace kvo::test {
namespace {

using DimensionTest = GraphicsTest;

// The main and index texts of the dimensions in a list: records 10 and 3.
std::vector<std::string> Texts(const std::string &list) {
    std::vector<std::string> texts;
    for (const std::string &line : GraphicsTest::Lines(list)) {
        if (line.rfind(" 10 ", 0) != 0 && line.rfind(" 3 ", 0) != 0) continue;
        const std::size_t open = line.find("«"_cp), close = line.rfind("»"_cp);
        texts.push_back((line.rfind(" 3 ", 0) == 0 ? "^" : "") + line.substr(open + 1, close - open - 1));
    }
    return texts;
}

TEST_F(DimensionTest, OneDimensionWithItsRecords) {
    Begin_Plain_Block();
    // s = 0.1 cm at scale 1: the line runs 0.1 beyond both points; extension lines
    // from 0.4 above to 0.2 below; ticks of cos 45 * 0.1 * 0.4 sqrt 2 * 1.5 = 0.06.
    // The text fits (2 * 0.1 * 2 characters = 0.4 <= 12.34) and stands 2 * 0.1 * 0.8
    // = 0.16 above the midpoint; text height 2.1 * 0.1 = 0.21, index 0.75 * 0.21 high,
    // moved by 0.4 * 2 * 0.21 = 0.168 along and 0.25 * 0.21 = 0.0525 across.
    EXPECT_EQ(Draw_Dimension_Value(0, 0, 12.34, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Take_List(), " 30\n 52\n 4 1\n 38 0   0\n"
                           " 1  -0.100000 0.000000 12.440000 0.000000\n"
                           " 1  0.000000 0.400000 0.000000 -0.200000\n"
                           " 1  12.340000 0.400000 12.340000 -0.200000\n"
                           " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                           " 1  12.280000 -0.060000 12.400000 0.060000\n"
                           " 13 0.210000\n 8 6\n"
                           " 14 0.000000 0\n 10 6.170000 0.160000 6.170000 0.160000 210 «12»\n"
                           " 13 0.157500\n 14 0.000000 0\n 3 6.338000 0.212500 «3»\n"
                           " 31\n 53\n"_cp);
}

TEST_F(DimensionTest, ValueTextsAndTheirRounding) {
    const struct {
        double length;
        std::vector<std::string> texts;
    } cases[] = {
        {12.34, {"12", "^3"}}, // 12.3: whole 12, tenths 3
        {12.0, {"12", "^ "}},  // no tenths: a blank index is still written
        {12.96, {"13", "^ "}}, // rounds to 13.0
        {0.56, {"0", "^6"}},
    };
    Begin_Plain_Block();
    for (const auto &c : cases) {
        Draw_Dimension_Value(0, 0, c.length, 0, 0.1, 0);
        EXPECT_EQ(Texts(Take_List()), c.texts) << c.length;
    }
}

TEST_F(DimensionTest, UnitValuesShowHalvesAndHundredsInMetres) {
    const struct {
        double length, unit;
        int style;
        std::vector<std::string> texts;
    } cases[] = {
        {12.5, 1, 0, {"12", "^5"}},  {12.8, 1, 0, {"13"}},    {12.24, 1, 0, {"12"}},
        {25.0, 2, 0, {"12", "^5"}},  {150.0, 1, 0, {"1.50"}}, {150.0, 1, 16, {"150"}},
        {12.3, -1, 0, {"12", "^3"}}, // a unit below 0 gives tenths
    };
    Begin_Plain_Block();
    for (const auto &c : cases) {
        Set_Dimension_Style(c.style);
        Draw_Dimension_Value_Unit(0, 0, 0, c.length, 0, 0.1, c.unit);
        EXPECT_EQ(Texts(Take_List()), c.texts) << c.length << " / " << c.unit;
    }
    EXPECT_EQ(Draw_Dimension_Value_Guarded(0, 0, 10, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(DimensionTest, MetreValuesBelowAndAboveOneMetre) {
    const struct {
        double length;
        std::vector<std::string> texts;
    } cases[] = {
        {0.505, {"50", "^5"}}, // 50.5 cm: whole centimetres with a half
        {0.42, {"42"}},          {0.428, {"43"}},
        {1.235, {"1.23", "^5"}}, // 123.5 cm: metres with a half centimetre
        {1.238, {"1.24"}},       // 123.8 cm rounds up to 1.24 m
        {2.0, {"2.00"}},
    };
    Begin_Plain_Block();
    for (const auto &c : cases) {
        Draw_Dimension_Value_Metres(0, 0, c.length, 0, 0.1);
        EXPECT_EQ(Texts(Take_List()), c.texts) << c.length;
    }
    EXPECT_EQ(Draw_Dimension_Value_Metres(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(DimensionTest, TextsThatDoNotFitAlternateBetweenTwoOffsets) {
    Begin_Plain_Block();
    // Offsets 2 * 0.1 * 2.8 = 0.56 and 2 * 0.1 * 4.0 = 0.8 above the midpoint x 1.
    const double results[] = {Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0),
                              Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0),
                              Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0)};
    EXPECT_EQ(results[0], 2.0);
    EXPECT_EQ(results[1], 3.2);
    EXPECT_EQ(results[2], 2.0);
    const std::string list = Take_List();
    EXPECT_NE(list.find(" 10 1.000000 0.560000 "), std::string::npos);
    EXPECT_NE(list.find(" 10 1.000000 0.800000 "), std::string::npos);
    // A text that fits resets the alternation.
    EXPECT_EQ(Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 0, 0), 0.0);
    EXPECT_EQ(Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0), 2.0);
    Disable_Dimension_Text_Alternation();
    EXPECT_EQ(Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0), 2.0);
    EXPECT_EQ(Draw_Dimension_Line(0, 0, 2, 0, 0.1, "2", "", 100, 0), 2.0);
    Take_List();
}

TEST_F(DimensionTest, TextBeyondAnEndPoint) {
    Begin_Plain_Block();
    // Placement 1: 2 characters * 0.1 beyond the second point, 0.16 above.
    Draw_Dimension_Line(0, 0, 10, 0, 0.1, "10", "", 0, 1);
    EXPECT_NE(Take_List().find(" 10 10.200000 0.160000 "), std::string::npos);
    // Placement -2 goes beyond the first point only when the text does not fit: the
    // text of 0.3 ("0", 0.2 long) is longer than its whole value 0.
    Draw_Dimension_Value(0, 0, 0.3, 0, 0.1, -2);
    EXPECT_NE(Take_List().find(" 10 -0.100000 0.160000 "), std::string::npos);
    Draw_Dimension_Value(0, 0, 10, 0, 0.1, -2); // fits: centred
    EXPECT_NE(Take_List().find(" 10 5.000000 0.160000 "), std::string::npos);
}

TEST_F(DimensionTest, StyleBitsChooseTheEndMarks) {
    Begin_Plain_Block();
    Set_Dimension_Style(24); // dots of 0.075 cm and whole numbers, as the corbel drawing sets it
    Draw_Dimension_Value(0, 0, 10, 0, 0.1, 0);
    std::string list = Take_List();
    EXPECT_EQ(Count_Lines_Starting(list, " 18 32 0.037500 0.000000"), 1);
    EXPECT_EQ(Count_Lines_Starting(list, " 18 32 10.037500 0.000000"), 1);
    EXPECT_NE(list.find(" 1  0.000000 0.400000 0.000000 -0.200000\n"), std::string::npos);
    EXPECT_NE(list.find(" 1  10.000000 0.400000 10.000000 -0.200000\n"), std::string::npos);
    Set_Dimension_Style(1 | 2); // no marks at either end: the dimension line alone
    Draw_Dimension_Value(0, 0, 10, 0, 0.1, 0);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 1 "), 1);
    // Degenerate dimensions leave an empty group.
    EXPECT_EQ(Draw_Dimension_Value(0, 0, 0.004, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Take_List(), " 30\n 52\n 31\n 53\n");
}

TEST_F(DimensionTest, TurnedBlockDimensionsTheTurnedPointsAndRestoresTheRotation) {
    const double quarter = std::acos(-1.0) / 2;
    Begin_Plain_Block(quarter);
    Draw_Offset_Dimension_Value(0, 0, 10, 0, 2, 0.1, 0); // moved 2 to the left: y = 2
    const std::vector<std::string> lines = Lines(Take_List());
    Expect_Values(lines[4], {2, 0.1, 2, -10.1}); // (x, y) -> (y, -x), 0.1 beyond both ends
    EXPECT_EQ(graphicState.rotation, quarter);
}

TEST_F(DimensionTest, ChainsSortTheirPointsAndFreeThem) {
    Begin_Plain_Block();
    PtrArray *points = Create_Ptr_Array(0);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(Add_Chain_Point(points, 0, 0), 1);
    ASSERT_EQ(Add_Chain_Point(points, 10, 3), 1); // moved onto the line y = 0
    ASSERT_EQ(Add_Chain_Point(points, 4, 0), 1);
    Draw_Dimension_Chain(points, "mm", 0, 0, 0.0, 0.1, 1.0, 0);
    EXPECT_EQ(Texts(Take_List()), (std::vector<std::string>{"4", "^ ", "6", "^ "}));
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);

    Add_Chain_Point(points, 0, 0);
    Add_Chain_Point(points, 4, 0);
    Add_Chain_Point(points, 10, 0);
    Draw_Sorted_Dimension_Chain(points, "cm", 0, 0, 0.0, 0.1, 2.0, 0, 1); // x descending, in units of 2
    EXPECT_EQ(Texts(Take_List()), (std::vector<std::string>{"3", "2"}));

    // Axis chain: two of three points share their x, so one dimension along y = 1.
    Add_Chain_Point(points, 0, 0);
    Add_Chain_Point(points, 5, 1);
    Add_Chain_Point(points, 5, 2);
    Draw_Axis_Dimension_Chain(points, "mm", 2, 1.0, 0.1, 1.0, 0);
    const std::string list = Take_List();
    EXPECT_EQ(Count_Lines_Starting(list, " 30"), 1);
    EXPECT_NE(list.find(" 1  -0.100000 1.000000 5.100000 1.000000\n"), std::string::npos);
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);

    Add_Chain_Point(points, 0, 0);
    EXPECT_EQ(Draw_Axis_Dimension_Chain(points, "mm", 5, 0.0, 0.1, 1.0, 0), 0.0); // unknown kind
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);
    EXPECT_EQ(Draw_Dimension_Chain(nullptr, "mm", 0, 0, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Take_List(), "");
    Free_Ptr_Array(points);
}

TEST_F(DimensionTest, ProjectedChainLeavesTheCallersPoints) {
    Begin_Plain_Block();
    const double x[3] = {0, 3, 1}, y[3] = {1, 5, -2};
    // Projected onto the x axis: 0, 3, 1, sorted 0, 1, 3: lengths 1 and 2 metres.
    Draw_Projected_Dimension_Chain(3, x, y, 0, 0, 10, 0, 0.1);
    EXPECT_EQ(Texts(Take_List()), (std::vector<std::string>{"1.00", "2.00"}));
    EXPECT_EQ(y[1], 5.0);
}

TEST_F(DimensionTest, PointComparators) {
    const ChainPoint a{1, 5}, b{2, 5};
    EXPECT_EQ(Compare_X_Ascending(&a, &b), -1);
    EXPECT_EQ(Compare_X_Descending(&a, &b), 1);
    EXPECT_EQ(Compare_Y_Ascending(&a, &b), 0);
    EXPECT_EQ(Compare_Y_Descending(&b, &a), 0);
}

} // namespace
} // namespace kvo::test
