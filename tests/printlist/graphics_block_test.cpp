// The "#SHOWGRAFIC" header, the window orientation, groups, text angle,
// colour records with their lightness, and the pattern and dash records.
#include <cmath>
#include <cstring>

#include "graphics_support.h"
#include "host/pixels.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/plot_file.h"

namespace kvo::test {
namespace {

using GraphicBlockTest = GraphicsTest;

TEST_F(GraphicBlockTest, HeaderWithoutTitlesScalesTheWindowToCentimetres) {
    // Window 0..20 x 0..10 at 0.5 and 0.25 cm per unit: 0..10 cm by 0..2.5 cm.
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 0.5, 0.25, 0.0, nullptr);
    EXPECT_EQ(Take_List(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 2.500000\n");
    EXPECT_DOUBLE_EQ(graphicState.minScale, 0.25);
    EXPECT_DOUBLE_EQ(graphicState.maxScale, 0.5);
    EXPECT_DOUBLE_EQ(graphicState.labelScale, 0.6); // 0.3 / 0.5
}

TEST_F(GraphicBlockTest, HeaderWritesOnlyTheTitleLinesThatAreSet) {
    GraphicTitleLines titles{};
    std::strcpy(titles.line[0], "Konsole");
    std::strcpy(titles.line[2], "Schnitt A");
    Begin_Oli_Graphic_Uniform(list_, 0, 0, 10, 10, 1.0, 0.0, &titles);
    EXPECT_EQ(
        Take_List(),
        "#SHOWGRAFIC\n 1 0 1\n Konsole\n Schnitt A\n 0 0 0\n-1\n0.000000 10.000000 0.000000 10.000000\n");
    std::strcpy(titles.line[4], "Unten");
    Begin_Oli_Graphic_Uniform(list_, 0, 0, 10, 10, 1.0, 0.0, &titles);
    EXPECT_EQ(Take_List().substr(0, 48), "#SHOWGRAFIC\n 1 0 1\n Konsole\n Schnitt A\n 0 1 0\n U");
}

TEST_F(GraphicBlockTest, WindowDirectionsGiveMirrorAndOrientation) {
    struct Case {
        double x1, y1, x2, y2;
        int yMirror, yDown, xDirection;
        double sign;
    };
    const Case cases[] = {
        {0, 0, 20, 10, 0, 0, 1, 1.0},  // both axes upward
        {0, 10, 20, 0, 2, 1, 1, -1.0}, // y runs downward: one axis reversed
        {20, 0, 0, 10, 0, 0, 3, -1.0}, // x reversed
        {20, 10, 0, 0, 2, 1, 3, 1.0},  // both reversed: orientation kept
        {0, 5, 20, 5, 2, 1, 1, -1.0},  // y1 == y2 counts as downward
    };
    for (const Case &c : cases) {
        Begin_Oli_Graphic(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1, 0.0, nullptr);
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2);
        EXPECT_EQ(graphicState.yMirror, c.yMirror);
        EXPECT_EQ(graphicState.yDown, c.yDown);
        EXPECT_EQ(graphicState.xDirection, c.xDirection);
        EXPECT_EQ(graphicState.orientationSign, c.sign);
        EXPECT_DOUBLE_EQ(graphicState.ySum, c.y1 + c.y2);
    }
}

TEST_F(GraphicBlockTest, TurnedWindowBecomesTheBoundingBoxOfItsCorners) {
    // A quarter turn maps (x, y) to (y, -x): the corners of 0..20 x 0..10 go to
    // x 0..10 and y -20..0, y still upward.
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 1, 1, std::acos(-1.0) / 2, nullptr);
    EXPECT_EQ(Take_List(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 -20.000000 0.000000\n");
    // 0.0004 rad rounds to 0.000: the window stays, the rotation is kept for the points.
    Begin_Oli_Graphic(list_, 0, 0, 20, 10, 1, 1, 0.0004, nullptr);
    EXPECT_EQ(Take_List(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 0.000000 10.000000\n");
    EXPECT_DOUBLE_EQ(graphicState.rotation, 0.0004);
}

TEST_F(GraphicBlockTest, TextAngleFollowsTheOrientationAndStaysBelowAFullTurn) {
    const double twoPi = 2 * std::acos(-1.0);
    Begin_Oli_Graphic(nullptr, 0, 0, 20, 10, 1, 1, 0.0, nullptr);
    Set_Graphic_Text_Angle(7.0);
    EXPECT_NEAR(Get_Graphic_Text_Angle(), 7.0 - twoPi, 1e-12);
    Set_Graphic_Text_Angle(twoPi);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), twoPi);
    Set_Graphic_Text_Angle(-1.0);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), -1.0);
    Begin_Oli_Graphic(nullptr, 0, 10, 20, 0, 1, 1, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 0.0); // reset by the begin
    Set_Graphic_Text_Angle(7.0);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), -7.0);
}

TEST_F(GraphicBlockTest, GroupsWriteTheirRecordsAndRestoreOneSavedSlot) {
    Begin_Plain_Block();
    Begin_Graphic_Group();
    End_Graphic_Group();
    Set_Graphic_Colour_Mode(0);
    Begin_Graphic_Group();
    End_Graphic_Group();
    EXPECT_EQ(Take_List(), " 30\n 52\n 31\n 53\n 30\n 31\n");

    TempDir dir;
    Open_Plot_File(std::fopen(dir.file("a.spf").c_str(), "w"), 0, 0, 20, 10, 1, 0, "t");
    graphicState.textAngle = 0.1;
    Set_Plot_Pen(3);
    Begin_Graphic_Group();
    graphicState.textAngle = 0.2;
    graphicState.rotation = 0.5;
    Set_Plot_Pen(5);
    Begin_Graphic_Group(); // overwrites the one slot
    graphicState.textAngle = 0.3;
    Set_Plot_Pen(7);
    End_Graphic_Group();
    EXPECT_EQ(graphicState.textAngle, 0.2);
    EXPECT_EQ(plotState.pen, 5);
    graphicState.textAngle = 0.4;
    End_Graphic_Group();
    EXPECT_EQ(graphicState.textAngle, 0.2);
    EXPECT_EQ(graphicState.rotation, 0.5);
    EXPECT_EQ(plotState.pen, 5);
}

TEST_F(GraphicBlockTest, ColourRecordsCarryTheLightnessChange) {
    Begin_Plain_Block();
    Set_Graphic_Line_Colour(171, 12, 36);
    // Red at +50 %: L 0.5 -> 0.75, S 1: w = 0.75 + 1 - 0.75 = 1, m = 2*0.75 - 1 = 0.5,
    // so (1, 0.5, 0.5) and 127.5 rounds away from zero to 128.
    Set_Graphic_Line_Colour_Packed(Pack_Rgb(255, 0, 0));
    Set_Graphic_Line_Lightness(50);
    // Red at -20 %: L' = 0.4, w = 0.4 * 2 = 0.8, m = 0: 0.8 * 255 = 204.
    Set_Graphic_Line_Lightness(-20);
    // Light green (100, 255, 100) at -20 %: S = 1, L = 355/510, L' = 0.8 L, the
    // smaller components 2 L' - 1 = (0.8*355 - 255)/255, that is 29.
    Set_Graphic_Line_Colour(100, 255, 100);
    // White at +50 % would give 383: clamped to 255. Black stays black.
    Set_Graphic_Line_Lightness(50);
    Set_Graphic_Line_Colour(255, 255, 255);
    Set_Graphic_Line_Colour(0, 0, 0);
    Set_Graphic_Fill_Colour(10, 20, 30);
    Set_Graphic_Fill_Lightness(0);
    // (10, 20, 30) with the line's +50 %: S = 0.5, L' = 1.5 L = 30/255 <= 0.5, so
    // w = 1.5 * 30/255 = 45/255, m = 2 L' - w = 15/255, hue 3.5/6 gives sextant 3
    // with t = w * (w - m)/w * 0.5 = 15/255: (m, w - t, w) = (15, 30, 45).
    EXPECT_EQ(Take_List(), "50 171 12 36\n50 255 0 0\n50 255 128 128\n50 204 0 0\n50 29 255 29\n"
                           "50 255 255 255\n50 255 255 255\n50 0 0 0\n51 10 20 30\n50 15 30 45\n");
}

TEST_F(GraphicBlockTest, ColourModeOffStoresButWritesNothing) {
    Begin_Plain_Block();
    Set_Graphic_Colour_Mode(0);
    Set_Graphic_Line_Colour(1, 2, 3);
    Set_Graphic_Fill_Colour_Packed(Pack_Rgb(4, 5, 6));
    Write_Graphic_Record_59();
    Write_Graphic_Pattern_Block(3, 17);
    EXPECT_EQ(Take_List(), "");
    EXPECT_EQ(graphicState.lineColour.g, 2);
    EXPECT_EQ(graphicState.fillColour.b, 6);
}

TEST_F(GraphicBlockTest, PatternAndDashRecords) {
    Begin_Plain_Block();
    Set_Graphic_Fill_Pattern(17);
    Write_Graphic_Pattern_Block(3, 17);
    Write_Graphic_Record_59();
    Write_Graphic_Record_60();
    Write_Graphic_Record_61();
    Set_Graphic_Fill_Patterns(0);
    Set_Graphic_Fill_Pattern(17);
    Write_Graphic_Pattern_Block(4, 17);
    EXPECT_EQ(Take_List(), " 20  17\n61\n62 3\n59\n 20  17\n60\n59\n60\n61\n 20  0\n20 0\n");
    EXPECT_EQ(graphicState.patternBlockValue, 4);

    for (unsigned kind : {0u, 1u, 2u, 3u, 4u, 5u})
        Set_Graphic_Dash_Pattern(kind);
    EXPECT_EQ(Take_List(), " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
                           " 38 2 0.01 0.28 0\n 38 0   0\n");
}

TEST_F(GraphicBlockTest, PackedColoursAndPageCoordinates) {
    EXPECT_EQ(Pack_Rgb(300, -5, 16), 255 + 16 * 65536);
    int r = -1, b = -1;
    Unpack_Rgb(0x123456, &r, nullptr, &b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(b, 0x12);
    // Lightness scaled by 1 +- percent: grey 128 (l = 0.502) to 192 and 64;
    // red (l = 0.5) darkened by half to l = 0.25, (127.5, 0, 0) rounded.
    EXPECT_EQ(Lighten_Screen_Colour(Pack_Rgb(128, 128, 128), 50), Nearest_RGB_Color(192, 192, 192));
    EXPECT_EQ(Darken_Screen_Colour(Pack_Rgb(128, 128, 128), 50), Nearest_RGB_Color(64, 64, 64));
    EXPECT_EQ(Darken_Screen_Colour(Pack_Rgb(255, 0, 0), 50), Nearest_RGB_Color(128, 0, 0));

    Begin_Oli_Graphic(nullptr, 0, 0, 20, 10, 2, 3, std::acos(-1.0) / 2, nullptr);
    double x = 0, y = 0;
    World_to_Graphic_Cm(1, 0, &x, &y); // turned to (0, -1), then scaled
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -3.0, 1e-12);
    Cm_to_World_Length(6, &x, &y);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
}

TEST_F(GraphicBlockTest, RedirectedRecordsGoToTheOtherStreamUntilRestored) {
    Begin_Plain_Block();
    std::FILE *other = std::tmpfile();
    Redirect_Graphic_File(other);
    Begin_Graphic_Group();
    Restore_Graphic_File();
    End_Graphic_Group();
    EXPECT_EQ(Take(other), " 30\n 52\n");
    EXPECT_EQ(Take_List(), " 31\n 53\n");
    std::fclose(other);
    Redirect_Graphic_File(nullptr); // a null stream drops records silently
    Begin_Graphic_Group();
    Restore_Graphic_File();
    EXPECT_EQ(Take_List(), "");
}

} // namespace
} // namespace kvo::test
