// The labelled dimension line and the arrow symbols.
#include <cmath>
#include <string>

#include "graphics_support.h"
#include "host/base/cp850.h"

namespace kvo::test {
namespace {

using ArrowTest = GraphicsTest;
const double kPi = std::acos(-1.0);

TEST_F(ArrowTest, LabelledDimensionLineWithABlankUpperText) {
    Begin_Plain_Block();
    // Barbs 0.35 cm long at 18 degrees: 0.35 cos 18 = 0.332870, 0.35 sin 18 = 0.108156.
    // Texts 0.2 cm to the left and right of the direction from point 1 to point 2.
    Draw_Labelled_Dimension_Line(0, 0, 10, 0, " ", "A");
    EXPECT_EQ(Take_List(), " 30\n 52\n 6 0.017000\n"
                           " 1  0.000000 0.000000 5.000000 0.000000\n"
                           " 1  5.000000 0.000000 10.000000 0.000000\n"
                           " 1  0.332870 0.108156 0.000000 0.000000\n"
                           " 1  0.332870 -0.108156 0.000000 0.000000\n"
                           " 1  9.667130 -0.108156 10.000000 0.000000\n"
                           " 1  9.667130 0.108156 10.000000 0.000000\n"
                           " 13 0.250000\n"
                           " 14 0.000000 0\n 10 5.000000 0.200000 5.000000 0.200000 210 « »\n"
                           " 14 0.000000 0\n 10 5.000000 -0.200000 5.000000 -0.200000 210 «A»\n"
                           " 31\n 53\n"_cp);
}

TEST_F(ArrowTest, EmptyUpperTextLeavesAGapForTheLowerText) {
    Begin_Plain_Block();
    // Two characters: a gap of 2 * 0.0625 on each side of the midpoint.
    Draw_Labelled_Dimension_Line(0, 0, 10, 0, "", "AB");
    const std::vector<std::string> lines = Lines(Take_List());
    EXPECT_EQ(lines[3], " 1  0.000000 0.000000 4.875000 0.000000");
    EXPECT_EQ(lines[4], " 1  5.125000 0.000000 10.000000 0.000000");
    EXPECT_EQ(lines[11], " 10 5.000000 0.200000 5.000000 0.200000 210 «»"_cp);
    EXPECT_EQ(lines[13], " 10 5.000000 0.000000 5.000000 0.000000 210 «AB»"_cp);
}

TEST_F(ArrowTest, RightToLeftPutsTheUpperTextBelowTurnedWithTheLine) {
    Begin_Plain_Block();
    Draw_Labelled_Dimension_Line(10, 0, 0, 0, "U", "L");
    const std::vector<std::string> lines = Lines(Take_List());
    EXPECT_EQ(lines[10], " 14 180.000000 0");
    Expect_Values(lines[11], {5, -0.2, 5, -0.2, 210});
}

TEST_F(ArrowTest, HeadTypes) {
    Begin_Plain_Block();
    // Tip at the origin pointing along x: barbs at (-1, -0.25), (-1, 0.25), tail at (-5, 0).
    Draw_Arrow(0, 0, 0, 5, 1, 0.5, kArrowOpen);
    EXPECT_EQ(Take_List(), " 30\n 52\n 1  0.000000 0.000000 -5.000000 0.000000\n"
                           " 1  0.000000 0.000000 -1.000000 -0.250000\n"
                           " 1  0.000000 0.000000 -1.000000 0.250000\n 31\n 53\n");
    Draw_Arrow(0, 0, 0, 5, 1, 0.5, kArrowClosed);
    EXPECT_EQ(Take_List(), " 30\n 52\n 1  -1.000000 0.000000 -5.000000 0.000000\n"
                           " 1  0.000000 0.000000 -1.000000 -0.250000\n"
                           " 1  -1.000000 -0.250000 -1.000000 0.250000\n"
                           " 1  0.000000 0.000000 -1.000000 0.250000\n 31\n 53\n");
    Draw_Arrow(0, 0, 0, 5, 1, 0.5, kArrowFilled);
    EXPECT_EQ(Take_List(), " 30\n 52\n 20  55\n 1  -1.000000 0.000000 -5.000000 0.000000\n"
                           " 18 3 0.000000 0.000000 -1.000000 -0.250000 -1.000000 0.250000 \n 31\n 53\n");
    Set_Graphic_Fill_Patterns(0);
    Draw_Arrow(0, 0, 0, 5, 1, 0.5, kArrowFilled);
    EXPECT_EQ(Take_List(), " 30\n 52\n 20  0\n 1  -1.000000 0.000000 -5.000000 0.000000\n 31\n 53\n");
    Draw_Arrow(0, 0, 0, 5, 1, 0.5, 7);
    EXPECT_EQ(Take_List(), " 30\n 52\n 31\n 53\n");
}

TEST_F(ArrowTest, ArrowBetweenPointsHasItsTipOnTheFirst) {
    Begin_Plain_Block();
    Draw_Arrow_Between_Points(0, 0, 0, 4, 1, 0.5, kArrowOpen);
    Expect_Values(Lines(Take_List())[2], {0, 0, 0, 4});
    // Equal points: angle pi and no shaft, so the barbs open towards +x.
    Draw_Arrow_Between_Points(1, 1, 1, 1, 1, 0.5, kArrowOpen);
    const std::vector<std::string> lines = Lines(Take_List());
    Expect_Values(lines[2], {1, 1, 1, 1});
    Expect_Values(lines[3], {1, 1, 2, 1.25});
}

TEST_F(ArrowTest, ArrowTextStandsClearOfTheTail) {
    const struct {
        double angle;
        int code;
    } cases[] = {
        {0.0, 212},      // middle, right
        {kPi / 4, 226},  // bottom, centre
        {kPi, 209},      // middle, left
        {-kPi / 2, 202}, // raised to 3 pi / 2: top, centre
        {7 * kPi / 4, 212},
    };
    Begin_Plain_Block();
    for (const auto &c : cases) {
        Draw_Arrow_with_Text(0, 0, c.angle, 2, 0.5, 0.2, kArrowOpen, 0.3, "H");
        const std::vector<std::string> lines = Lines(Take_List());
        ASSERT_EQ(lines.size(), 2u + 3u + 4u + 2u) << c.angle;
        EXPECT_EQ(lines[5], " 13 0.300000");
        EXPECT_EQ(lines[6], " 8 6");
        EXPECT_EQ(lines[7], " 14 0.000000 0");
        // The anchor lies the head width beyond the tail: 2.2 behind the tip.
        Expect_Values(lines[8].substr(0, lines[8].find("«"_cp)),
                      {-2.2 * std::cos(c.angle), -2.2 * std::sin(c.angle), -2.2 * std::cos(c.angle),
                       -2.2 * std::sin(c.angle), static_cast<double>(c.code)});
    }
    Draw_Arrow_with_Text(0, 0, 0, 2, 0.5, 0.2, kArrowOpen, 0.3, nullptr);
    Draw_Arrow_with_Text(0, 0, 0, 2, 0.5, 0.2, kArrowOpen, 0.3, "");
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 13"), 0);
}

TEST_F(ArrowTest, ArcArrowDrawsAHeadOnlyWithAText) {
    Begin_Plain_Block();
    Draw_Arc_Arrow_with_Text(0, 0, 1, 0, kPi / 2, 0.2, 0.1, kArrowOpen, 0.3, "");
    std::string list = Take_List();
    EXPECT_EQ(Count_Lines_Starting(list, " 1 "), 16); // the quarter arc on its pi/32 grid
    EXPECT_EQ(Count_Lines_Starting(list, " 30"), 1);
    Draw_Arc_Arrow_with_Text(0, 0, 1, 0, kPi / 2, 0.2, 0.1, kArrowOpen, 0.3, "M");
    const std::vector<std::string> lines = Lines(Take_List());
    // The head's tip 0.2 along the counter-clockwise tangent from the arc's end (0, 1).
    Expect_Values(lines[2 + 16 + 2], {-0.2, 1, 0, 1});
}

} // namespace
} // namespace kvo::test
