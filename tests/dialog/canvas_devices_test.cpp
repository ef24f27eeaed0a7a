/*
 * Checks the drawing and widget routines against a host that logs its calls as text, keeps a
 * readable pixel screen and plays back scripted input. A test sets up a transform, widget or
 * script, empties the call log, runs a routine, and then compares the logged calls, the pixels or
 * the returned values with numbers worked out by hand. The order matters: setup calls made after
 * Clear_Calls would be counted, and mouse or sheet events must be queued before the routine that
 * waits for them. The painter tests share a registered widget area whose origin lies at (10, 20)
 * on the screen, so their mouse positions are shifted by that amount. Later tests follow widgets
 * that keep state between calls, such as progress slots, the wait animation and button palettes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/base/cp850.h"
#include "host/env.h"
#include "support/dialog/widget_fixture.h"

namespace {

using kvo::test::WidgetTest;

// Lengths under 1 are written in whole hundredths, longer ones with two decimals. A remaining half
// hundredth goes into the raised text instead of being rounded: 0.125 is 12.5 hundredths, so "12"
// with a raised "5", while 0.128 rounds to "13" with nothing raised.
TEST_F(WidgetTest, DimensionTextsInCentimetresAndMetres) {
    struct Case {
        double length;
        const char *text;
        const char *raised;
    } cases[] = {
        {0.125, "12", "5"},  {0.12, "12", ""},      {0.128, "13", ""}, {1.25, "1.25", ""},
        {1.258, "1.26", ""}, {1.2550, "1.25", "5"}, {0.01, "1", ""},
    };
    for (const Case &c : cases) {
        char text[32], raised[8];
        EXPECT_EQ(Format_Canvas_Dimension(c.length, text, raised), 1) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
    char text[32], raised[8];
    // The smallest accepted length in the table is 0.01. Half of that returns 0, and callers have
    // to test for it before they use the buffers.
    EXPECT_EQ(Format_Canvas_Dimension(0.005, text, raised), 0);
    Clear_Calls();
    EXPECT_EQ(Draw_Canvas_Dimension(2, 0, 0, 0.005, 0, 10), 0);
    EXPECT_TRUE(Calls().empty()) << "below a centimetre nothing is drawn";
}

// The pixels that are not white in a screen rectangle, and their extent.
struct Ink {
    // The extent starts inside out, so the first pixel found sets both ends. With no pixel found
    // it stays that way, so test the count before using the extent.
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// Both corners belong to the rectangle, so (64, 64)-(95, 95) covers 32 x 32 = 1024 pixels.
Ink Ink_In(int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (kvo::host::Screen_Pixel(x, y) != 0x00ffffffu) {
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}
// Leaves black as the foreground colour, because whatever is drawn next must differ from white for
// Ink_In to count it.
void White_Screen() {
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(BLACK_CI);
}

TEST_F(WidgetTest, TheDimensionTextTurnsWithItsLine) {
    // Without shift or turn and with scale 1, canvas coordinates are pixels, so the windows below
    // can be computed directly from the line's ends.
    Set_Canvas_Transform(0, 0, 0, 1, 1);
    struct Case {
        const char *what;
        double x0, y0, x1, y1;
        bool alongX; // the text runs across the screen
    } cases[] = {
        {"horizontal", 100, 200, 300, 200, true},
        {"vertical", 500, 100, 500, 300, false},
    };
    for (const Case &c : cases) {
        White_Screen();
        Clear_Calls();
        Draw_Canvas_Dimension_Line(2, c.x0, c.y0, c.x1, c.y1, "1.25", "", 0);
        EXPECT_EQ(Count_Prefix("pxGBTt"), 1) << c.what;
        // The text stands 10 px off the line: its ink lies beside the line's middle.
        const double mx = (c.x0 + c.x1) / 2, my = (c.y0 + c.y1) / 2;
        // The window starts 2 px away from the line so that the line's own pixels are not taken
        // for text. For the horizontal case the middle is (200, 200) and the window is x 160 to
        // 240, y 202 to 230; for the vertical one the text is sought to the left, x 470 to 498.
        const Ink text = c.alongX ? Ink_In(static_cast<int>(mx) - 40, static_cast<int>(my) + 2,
                                           static_cast<int>(mx) + 40, static_cast<int>(my) + 30)
                                  : Ink_In(static_cast<int>(mx) - 30, static_cast<int>(my) - 40,
                                           static_cast<int>(mx) - 2, static_cast<int>(my) + 40);
        // Must stop the test here: without ink the extents below would be differences of the start
        // values.
        ASSERT_GT(text.count, 0) << c.what;
        const int along = c.alongX ? text.x1 - text.x0 : text.y1 - text.y0;
        const int across = c.alongX ? text.y1 - text.y0 : text.x1 - text.x0;
        EXPECT_GT(along, across) << c.what << ": the text runs along its line";
        // The extent is a difference of inclusive pixel positions, so one is added to get the
        // height.
        EXPECT_LE(across + 1, 12) << c.what << ": 12 px high";
    }
    // Runs only when the environment variable is set. It makes a picture to look at, with a
    // slanting line as a third direction, and checks nothing.
    if (const char *dir = std::getenv("KVO_SCREENSHOT_DIR")) {
        White_Screen();
        Draw_Canvas_Dimension_Line(2, 100, 200, 300, 200, "1.25", "", 0);
        Draw_Canvas_Dimension_Line(2, 500, 100, 500, 300, "1.25", "", 0);
        Draw_Canvas_Dimension_Line(2, 600, 300, 760, 140, "12", "5", 0);
        kvo::host::Save_Screen_Png(std::string(dir) + "/canvas_dimensions.png");
    }
}

TEST_F(WidgetTest, TheCanvasFillPatternsReachTheScreen) {
    // With pixels as units the square starts at 64, a multiple of the pattern's 16 columns and
    // rows, so the offsets in the table are also columns and rows of the pattern.
    Set_Canvas_Transform(0, 0, 0, 1, 1);
    struct Case {
        const char *what;
        void (*set)();
        int x, y;   // a pixel the pattern sets
        int ox, oy; // and one it leaves
    } cases[] = {
        {"dots", Set_Dot_Fill_Pattern, 1, 0, 0, 0},      // 0x5555 in the even rows
        {"tiles", Set_Tile_Fill_Pattern, 4, 0, 0, 0},    // 0x0810: columns 4 and 11 of row 0
        {"stripes", Set_Stripe_Fill_Pattern, 3, 5, 2, 5} // 0x1111: every fourth column
    };
    for (const Case &c : cases) {
        // The cases fill the same square, so it is whitened first; ink left from the previous
        // pattern would spoil the count.
        White_Screen();
        c.set();
        Fill_Canvas_Rectangle(64, 64, 95, 95);
        pxSFA(0);
        // The square holds 1024 pixels. The dots, for example, set 8 of 16 columns in every second
        // row, which gives 1024 / 4 = 256.
        EXPECT_EQ(Ink_In(64, 64, 95, 95).count, 256) << c.what << ": a quarter of the square";
        EXPECT_NE(kvo::host::Screen_Pixel(64 + c.x, 64 + c.y), 0x00ffffffu) << c.what;
        EXPECT_EQ(kvo::host::Screen_Pixel(64 + c.ox, 64 + c.oy), 0x00ffffffu) << c.what;
    }
    // A band with its own pattern fills solid again afterwards.
    const unsigned short rows[16] = {0x8000};
    // The band's pattern names only its first row and the other 15 are zero, so it sets one pixel
    // in 16 x 16.
    White_Screen();
    Draw_Canvas_Band(100, 300, 200, 300, 20, rows);
    Fill_Canvas_Rectangle(300, 300, 309, 309);
    // Had the band's pattern stayed in force, this 10 x 10 square could hold one inked pixel at
    // most, so a count of 100 proves the solid fill.
    EXPECT_EQ(Ink_In(300, 300, 309, 309).count, 100);
}

TEST_F(WidgetTest, CanvasLinesByWidthAndStyle) {
    Set_Canvas_Transform(0, 0, 0, 1, 1);
    Clear_Calls();
    Set_Canvas_Line_Width(0);
    Draw_Canvas_Line(0, 0, 10, 0);
    // Width 0 means no line at all, not the thinnest one.
    EXPECT_TRUE(Calls().empty());
    Set_Canvas_Line_Width(5);
    Set_Canvas_Line_Style(2);
    Clear_Calls();
    Draw_Canvas_Line(0, 0, 10, 0);
    // At width 5 a single thick-line call carries the width as its last number, even though style
    // 2 is set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"pxTkLn 0 0 10 0 5"}));
    Set_Canvas_Line_Width(3);
    Clear_Calls();
    // Width 3 with the style still set is built from thin lines instead. The line is flatter than
    // 45 degrees, so its copies are moved by one pixel in y: from 0 to 2 becomes 1 to 3 and -1 to
    // 1.
    Draw_Canvas_Line(0, 0, 10, 2);
    EXPECT_EQ(Count_Prefix("pxLine"), 3) << "three parallel styled lines";
    EXPECT_TRUE(Has_Call("pxLine 0 1 10 3"));
    EXPECT_TRUE(Has_Call("pxLine 0 -1 10 1"));
}

TEST_F(WidgetTest, CanvasTransformRoundTrips) {
    // Shift, turn, unequal scales and a mirrored y axis act together, so an inverse that undoes
    // them in the wrong order does not return to the start point.
    Set_Canvas_Transform(2.5, -1, 0.7, 40, -25);
    double x = 3.75, y = 8.5;
    Canvas_to_Screen(&x, &y);
    Screen_to_Canvas(&x, &y);
    // The turn goes through sine and cosine, so the way back is exact only up to rounding.
    EXPECT_NEAR(x, 3.75, 1e-12);
    EXPECT_NEAR(y, 8.5, 1e-12);
    EXPECT_EQ(Round_Canvas(2.5), 3);
    // Halves go away from zero on both sides. Adding 0.5 and rounding down would give -2 here.
    EXPECT_EQ(Round_Canvas(-2.5), -3);
}

// Each primitive's host calls under the transform (0, 0, no turn, 2, 2):
// a canvas unit is two pixels, the points rounded half away from zero.
TEST_F(WidgetTest, CanvasPrimitivesCallTheHostWithTheirScreenPoints) {
    // The clearing cases must paint in this colour and then put back the one set before them, 5.
    // It is asked from the host so that the expected text does not depend on its number.
    const int face = GetKVOColor(-1);
    const double triangle[2][3] = {{0, 2, 0}, {0, 0, 1}};
    struct Case {
        const char *what;
        std::function<void()> draw;
        std::vector<std::string> calls; // in this order, others may come between
        int lines = -1;                 // pxLine calls, -1 not counted
    } cases[] = {
        {"frame",
         [] { Draw_Canvas_Frame(1, 1, 3, 2); },
         {"pxLine 2 2 6 2", "pxLine 6 2 6 4", "pxLine 6 4 2 4", "pxLine 2 4 2 2"},
         4},
        {"frame about its centre",
         [] { Draw_Canvas_Frame_Centred(2, 1.5, 2, 1); },
         {"pxLine 2 2 6 2", "pxLine 6 2 6 4", "pxLine 6 4 2 4", "pxLine 2 4 2 2"},
         4},
        {"rectangle about its centre",
         [] { Fill_Canvas_Rectangle_Centred(2, 1.5, 2, 1); },
         {"pxRect 2 2 6 4"},
         0},
        {"cleared rectangle",
         [] { pxFgc(5), Clear_Canvas_Rectangle(1, 1, 3, 2); },
         {"pxFgc " + std::to_string(face), "pxRect 2 2 6 4", "pxFgc 5"},
         0},
        // 72 chords of 5 degrees; the first ends at (20 cos 5, 20 sin 5) = (19.92, 1.74)
        {"circle", [] { Draw_Canvas_Circle(0, 0, 10); }, {"pxLine 20 0 20 2"}, 72},
        {"disc", [] { Fill_Canvas_Disc(0, 0, 10); }, {}, 0},
        {"polygon",
         [&] { Draw_Canvas_Polygon(3, triangle[0], triangle[1]); },
         {"pxLine 0 0 4 0", "pxLine 4 0 0 2", "pxLine 0 2 0 0"},
         3},
        {"filled polygon",
         [&] { Fill_Canvas_Polygon(3, triangle[0], triangle[1]); },
         {"pxFill 3 points 0,0 4,0 0,2"},
         0},
        {"polygon of no point", [&] { Fill_Canvas_Polygon(0, triangle[0], triangle[1]); }, {}, 0},
        {"thin dot", [] { Draw_Canvas_Dot(1, 1); }, {"pxDot 2 2"}, 0},
        // the head: tip (10, 0), back 2 along the shaft, 0.5 to each side
        {"filled arrow",
         [] { Draw_Canvas_Arrow(0, 0, 10, 0, 2, 1, 1); },
         {"pxLine 0 0 20 0", "pxFill 3 points 20,0 16,-1 16,1"},
         1},
        {"open arrow",
         [] { Draw_Canvas_Arrow(0, 0, 10, 0, 2, 1, 0); },
         {"pxLine 0 0 20 0", "pxLine 16 -1 20 0", "pxLine 16 1 20 0"},
         3},
        // arrows of 20 and 10 units, heads of 10; the labels 0.6 heads off the tips
        {"axis cross",
         [] { Draw_Canvas_Axis_Cross(0, 0, "x", "y", 20, 10, 0, 1); },
         {"pxLine 0 0 40 0", "pxLine 0 0 0 20", "pxText 12 20 y", "pxText 40 -12 x"},
         2},
        {"axis cross with fonts",
         [] { Draw_Canvas_Axis_Cross_Ex(0, 0, "x", nullptr, 3, 4, 20, 10, 0, 1); },
         {"pxLine 0 0 40 0", "pxLine 0 0 0 20", "pxText 40 -12 x"},
         2},
        {"plain text", [] { Draw_Canvas_Text_Plain(1, 2, "ab", kDialogFont); }, {"pxText 2 4 ab"}, 0},
        {"bold text",
         [] { Draw_Canvas_Text_Bold(1, 2, "ab", kDialogFont); },
         {"pxText 2 4 ab", "pxText 3 4 ab"},
         0},
        {"right-aligned empty text",
         [] { Draw_Canvas_Text_Right(1, 2, "", kDialogFont); },
         {"pxText 4 4 "},
         0},
        // below the point (8) and left-aligned (4)
        {"aligned text",
         [] { Draw_Canvas_Text_Aligned(1, 2, "ab", kDialogFont, 4, 1); },
         {"pxBTxt -3 -1 7 9 212 ab"},
         0},
        // (x - 1, y + 3)-(trunc(x + 8 n), y - 10)
        {"value box",
         [] { pxFgc(5), Draw_Value_Box(10, 20, 11); },
         {"pxFgc " + std::to_string(face), "pxRect 9 23 98 10", "pxFgc 5"},
         0},
        {"value box in colour",
         [] { Draw_Value_Box_in_Colour(10, 20, 2.5, 7); },
         {"pxFgc 7", "pxRect 9 23 30 10"},
         0},
        // a width that is not a number ends at x; one far beyond the screen at 10^6 px
        {"value box of no width",
         [] { Draw_Value_Box_in_Colour(10, 20, std::nan(""), 7); },
         {"pxFgc 7", "pxRect 9 23 10 10"},
         0},
        {"value box beyond the screen",
         [] { Draw_Value_Box(10, 20, 1e41); },
         {"pxRect 9 23 1000000 10"},
         0},
    };
    for (const Case &c : cases) {
        // Transform and line width are set anew for each case, and the log is emptied after that,
        // so the counts hold nothing but the calls of the drawing itself.
        Set_Canvas_Transform(0, 0, 0, 2, 2);
        Set_Canvas_Line_Width(1);
        Clear_Calls();
        c.draw();
        int from = 0;
        for (const std::string &call : c.calls) {
            // The search continues behind the previous match, which checks the order but allows
            // other calls in between. A call that is not found leaves the start where it was, so
            // the remaining ones are still looked for.
            const int at = Find_Call(call, from);
            EXPECT_GE(at, 0) << c.what << ": " << call;
            from = at < 0 ? from : at + 1;
        }
        if (c.lines >= 0) {
            EXPECT_EQ(Count_Prefix("pxLine"), c.lines) << c.what;
        }
        // Two cases list no calls: the disc, which must fill exactly once, and the polygon without
        // points, which must not reach the host's fill at all.
        if (c.calls.empty()) {
            EXPECT_EQ(Count_Prefix("pxFill"), c.what == std::string("disc") ? 1 : 0) << c.what;
        }
    }
    // The disc: 72 points from (20, 0) on, the fourth at 15 degrees (19.32, 5.18).
    Clear_Calls();
    Fill_Canvas_Disc(0, 0, 10);
    // Only the start of the long call is compared. The radius is 20 px, so the second point at 5
    // degrees is (19.92, 1.74), rounded to 20,2, and the third at 10 degrees is (19.70, 3.47),
    // rounded to 20,3.
    EXPECT_EQ(Count_Prefix("pxFill 72 points 20,0 20,2 20,3 19,5 "), 1);
    // A dot of a wide line is a disc of half the width about its point.
    Set_Canvas_Line_Width(6);
    Clear_Calls();
    Draw_Canvas_Dot(1, 1);
    // The line width counts in pixels and is not scaled: the point (1, 1) lies at pixel (2, 2),
    // and half of 6 puts the first disc point at 2 + 3 = 5.
    EXPECT_EQ(Count_Prefix("pxFill 72 points 5,2 "), 1);
}

// The two points given to Get_Screen_Distance are in different units: the first is a canvas point
// and is transformed, (4 - 1) x 2 = 6 and 4 x 3 = 12, while the second is already in pixels.
TEST_F(WidgetTest, CanvasScalesAndDistances) {
    Set_Canvas_Transform(1, 0, 0, 2, 3);
    EXPECT_EQ(Get_Canvas_Scale_X(), 2);
    EXPECT_EQ(Get_Canvas_Scale_Y(), 3);
    double x = 5, y = 7;
    // A null partner marks the value as a length, so the origin is left out: 5 x 2 = 10.
    Scale_Canvas_Values(&x, nullptr); // a length along x: scaled, not moved
    Scale_Canvas_Values(nullptr, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 21);
    x = 5, y = 7;
    // With both pointers given, the origin (1, 0) is taken off before scaling: (5 - 1) x 2 = 8 and
    // (7 - 0) x 3 = 21.
    Scale_Canvas_Values(&x, &y); // a point: moved by the origin and scaled
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 21);
    // (4, 4) is on the screen at (6, 12); from (0, 4) that is hypot(6, 8) = 10.
    EXPECT_DOUBLE_EQ(Get_Screen_Distance(4, 4, 0, 4), 10);
    Set_Canvas_Line_Style(2);
    EXPECT_EQ(Get_Canvas_Line_Style(), 2);
    // The text width of the canvas keeps 3 px beside the text, 2 more in bold.
    EXPECT_EQ(Get_Text_Width_in_Font("", kDialogFont), 3);
    // The bold flag is combined with the font number by or; the difference of the two widths
    // leaves just the bold extra.
    EXPECT_EQ(Get_Text_Width_in_Font("W", kDialogFont | kFontBold) - Get_Text_Width_in_Font("W", kDialogFont),
              2);
}

TEST_F(WidgetTest, StateTextColours) {
    // States 1 and 2 share one colour. The negative numbers reach pxFgc unchanged, which is why
    // they can be searched for in the log.
    struct Case {
        int state, colour;
    } cases[] = {{2, -9}, {-1, -6}, {0, -1}, {1, -9}};
    for (const Case &c : cases) {
        Clear_Calls();
        Draw_State_Text(10, 20, "x", kDialogFont, c.state);
        EXPECT_TRUE(Has_Call("pxFgc " + std::to_string(c.colour))) << c.state;
    }
}

TEST_F(WidgetTest, LightenKeepsHueAndBlack) {
    // At 0 percent the colour only goes to hue, lightness and saturation and back. Pure red, a
    // grey without any hue and a near white are the corners of that conversion.
    const int colours[][3] = {{0, 88, 176}, {255, 0, 0}, {12, 200, 34}, {128, 128, 128}, {255, 251, 240}};
    for (const auto &c : colours) {
        int r = c[0], g = c[1], b = c[2];
        Lighten_RGB(&r, &g, &b, 0);
        // One step of difference is allowed per channel, since the way there and back ends in
        // rounded integers.
        EXPECT_NEAR(r, c[0], 1);
        EXPECT_NEAR(g, c[1], 1);
        EXPECT_NEAR(b, c[2], 1);
    }
    // The percentage multiplies the lightness, and black has lightness 0, so even 200 percent
    // leaves it black.
    for (double percent : {0.0, 50.0, 200.0}) {
        int r = 0, g = 0, b = 0;
        Lighten_RGB(&r, &g, &b, percent);
        EXPECT_EQ(r + g + b, 0) << percent;
    }
    // By hand: l = 88/255 = 0.3451, s = 1, h = 3.5/6; l' = 1.1 l = 0.37961,
    // v = 2 l' = 0.75922, m = 0, sextant 3: (m, v/2, v) = (0, 96.8, 193.6).
    int r = 0, g = 88, b = 176;
    Lighten_RGB(&r, &g, &b, 10);
    EXPECT_EQ(r, 0);
    // The result is rounded to the nearest integer: 96.8 gives 97 and 193.6 gives 194, where
    // cutting off would give 96 and 193.
    EXPECT_EQ(g, 97);
    EXPECT_EQ(b, 194);
}

// The xor drawings take themselves away again; a screen box gives back what
// was under it even when a second box opened over it.
TEST_F(WidgetTest, ScreenBoxZoomAndRubberBandLeaveTheScreenAsFound) {
    White_Screen();
    pxFgc(BLACK_CI);
    pxRect(50, 50, 51, 51);
    // Taken with the black square in place, so the later comparisons expect its 4 pixels and
    // nothing else.
    const Ink before = Ink_In(0, 0, 300, 300);
    Open_Screen_Box(40, 40, 60, 60);
    EXPECT_NE(kvo::host::Screen_Pixel(50, 50), 0u) << "the box covers the black square";
    Open_Screen_Box(45, 45, 70, 70);
    // Two boxes were opened, yet this single call must leave neither of them on the screen.
    Close_Screen_Box();
    EXPECT_EQ(Ink_In(0, 0, 300, 300).count, before.count);
    EXPECT_EQ(kvo::host::Screen_Pixel(50, 50), 0u) << "the black square is back";

    Set_Zoom_Animation(3, 0); // 4 frames, each drawn and taken away
    Clear_Calls();
    Animate_Zoom_Rectangle_Steps(100, 100, 120, 120, 10, 10, 200, 200);
    // Four frames, each drawn and drawn again to erase it, with four sides: 32 lines. Frame k
    // stands at t = k / 4, so the target rectangle itself is never drawn.
    EXPECT_EQ(Count_Prefix("pxLine"), 4 * 2 * 4);
    EXPECT_TRUE(Has_Call("pxLine 100 100 120 100")) << "the first frame is the start rectangle";
    // the last frame at t = 3/4: (100 - 90 0.75, ..., 120 + 80 0.75) = (32, 32)-(180, 180)
    EXPECT_TRUE(Has_Call("pxLine 32 32 180 32"));
    Set_Zoom_Animation(-1, 0); // back to the 11 frames of the start
    Clear_Calls();
    Animate_Zoom_Rectangle_Steps(100, 100, 120, 120, 10, 10, 200, 200);
    EXPECT_EQ(Count_Prefix("pxLine"), 11 * 2 * 4);
    // Equal ink shows that the drawings cancelled in pairs; an odd number of xor passes over a
    // frame would leave its outline behind.
    EXPECT_EQ(Ink_In(0, 0, 300, 300).count, before.count);

    // Queued beforehand, because the drag below does not return until it has read the release of
    // the button.
    kvo::host::Script_Mouse_Down(100, 100);
    kvo::host::Script_Mouse_Move(150, 130);
    kvo::host::Script_Mouse_Move(180, 170);
    kvo::host::Script_Mouse_Up(180, 170);
    int x1 = 0, y1 = 0;
    Drag_Rubber_Rectangle(90, 80, &x1, &y1);
    // The fixed corner is (90, 80), passed in by the caller; the returned corner is where the
    // button was released, not where it was pressed.
    EXPECT_EQ(x1, 180);
    EXPECT_EQ(y1, 170);
    EXPECT_EQ(Ink_In(0, 0, 300, 300).count, before.count);
}

TEST_F(WidgetTest, PassiveAndVisualCheckButtons) {
    const int check = Add_Visual_Check_Button(20, 30, 77);
    const kvo::host::SheetItem *item =
        kvo::host::Find_Sheet_Item(*kvo::host::Top_Sheet(), 77, kvo::host::SheetItemKind::Button);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->handle, check);
    EXPECT_EQ(item->comment, "optische Kontrolle");
    EXPECT_TRUE(item->frameReset);
    // Switched on first, so that the 0 expected after Set_Button_Passive is a change and not the
    // start value.
    Change_Action_State_PS(check, 1);
    Set_Button_Passive(check, 1, "aus");
    EXPECT_EQ(item->actionState, 0);
    EXPECT_TRUE(item->layoutSnapped);
    EXPECT_EQ(item->comment, "aus");
    Set_Button_Passive(check, 0, nullptr);
    EXPECT_EQ(item->comment, "aus") << "no comment keeps the one it had";
}

TEST_F(WidgetTest, SeventhProgressBarIsRefused) {
    // Slots are handed out in rising order from 0, and there are six of them; the next request
    // gets -1 instead of a slot.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 100, 0), i);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), -1);
    Set_Progress_Bar_Fraction(0, 1.5);
    // The fraction is limited to 0..1 before it becomes pixels, so 1.5 of a 100 px bar draws 100.
    EXPECT_EQ(Get_Progress_Bar(0)->drawn, 100);
    Set_Progress_Bar_Fraction(1, -0.2);
    EXPECT_EQ(Get_Progress_Bar(1)->drawn, 0);
    // A fraction beyond any int of pixels, or none at all, fills or empties the bar.
    Set_Progress_Bar_Fraction(2, 1e41);
    EXPECT_EQ(Get_Progress_Bar(2)->drawn, 100);
    Set_Progress_Bar_Fraction(2, std::nan(""));
    EXPECT_EQ(Get_Progress_Bar(2)->drawn, 0);
    // Slot 6 is one past the last, and the call has to return without touching a bar.
    Set_Progress_Bar_Fraction(6, 0.5); // no such slot
    Close_Progress_Bar(0);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 1), 0) << "a closed slot is free again";
}

TEST_F(WidgetTest, SandClockTurnsEvery50ms) {
    Start_Sand_Clock(100, 100, 7);
    // The first step after the start is due at once; from then on a step needs 50 ms since the
    // last one, and exactly 50 are enough.
    EXPECT_EQ(Step_Sand_Clock(), 1);
    EXPECT_EQ(Step_Sand_Clock(), 0) << "within 50 ms";
    KVOSleep(50);
    EXPECT_EQ(Step_Sand_Clock(), 1);
}

TEST_F(WidgetTest, WaitAnimationRunsOnTheMainThreadAndStops) {
    EXPECT_EQ(Stop_Wait_Animation(), 0) << "none runs";
    Clear_Calls();
    // With -1 the picture is centred: 41 is taken off half the screen in both directions to get
    // its upper left corner. The second argument is the time between frames in ms.
    Start_Wait_Animation(-1, 100);
    int x = 0, y = 0;
    Get_Wait_Animation_Position(&x, &y);
    EXPECT_EQ(x, NPIXEL_X / 2 - 41);
    EXPECT_EQ(y, NPIXEL_Y / 2 - 41);
    EXPECT_EQ(Is_Wait_Animation_Running(), 1);
    // The start itself draws the first picture, so one call is logged before any step.
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB Anima2.bmp"), 1);
    EXPECT_EQ(Step_Wait_Animation(), 0) << "the next frame is not due yet";
    KVOSleep(100);
    EXPECT_EQ(Step_Wait_Animation(), 1);
    EXPECT_EQ(Get_Wait_Animation_Frame(), 2);
    // The host's idle function draws the frames while the program waits.
    KVOSleep(100);
    int record[KVO_MESSAGE_WORDS];
    InitKVOMessage(record);
    // The wait ends after 10 ms, and the scripted tick lets it do so. No step is called here, so
    // the advance from frame 2 to 3 must come from the idle function.
    record[KVO_MESSAGE_TIMEOUT_WORD] = 10;
    kvo::host::Script_Timer_Tick(10);
    GetKVOMessage(KVO_MSG_TIMEOUT, record);
    EXPECT_EQ(Get_Wait_Animation_Frame(), 3);
    EXPECT_EQ(Stop_Wait_Animation(), 1);
    EXPECT_EQ(Stop_Wait_Animation(), 0);
    // The hook has to go with the animation, or the host would go on calling it in later waits.
    EXPECT_EQ(Get_Idle_Hook(kIdleHookWaitAnimation), nullptr);
}

} // namespace

namespace {

using kvo::test::WidgetTest;

// Gives the painter tests an active screen area with a widget area registered on it. The positions
// handed to Mouse_At are relative to that area.
class PainterTest : public WidgetTest {
  protected:
    void SetUp() override {
        // The base must be set up first, since the calls below already add to its sheet and use
        // its widget area.
        WidgetTest::SetUp();
        escape = Add_Escape_Area_to_PS(10, 20, 410, 320, 1, 2000);
        Change_Action_State_PS(escape, 1);
        Register_Widget_Area(escape, area, 10, 20, 410, 320, &dx, &dy);
        Begin_Widget_Area(area);
    }
    void Mouse_At(int x, int y) {
        M_XPOS = x + 10;
        M_YPOS = y + 20;
        // Painting is called directly after the position is set, taking the place of an event
        // loop, so one call is one mouse movement.
        Paint_Hover_and_Tooltips();
    }
    // Returns the position of the first match in the log, or -1, so that two results can be
    // compared to see which call came earlier.
    static int Find_Call_Prefix(const std::string &prefix) {
        for (int i = 0; i < static_cast<int>(Calls().size()); ++i)
            if (Calls()[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
        return -1;
    }
    int escape = 0, dx = 0, dy = 0;
};

TEST_F(PainterTest, HoverMovesStraightFromOneButtonToTheNext) {
    int target = 0;
    Add_Hover_Picture_Button(area, 0, 0, 20, 40, 0, 0, "a.bmp", nullptr, "a_ro.bmp", nullptr, WHITE_CI, 1,
                             &target, &alwaysEnabledCell);
    Add_Hover_Picture_Button(area, 40, 0, 20, 40, 0, 0, "b.bmp", nullptr, "b_ro.bmp", nullptr, WHITE_CI, 2,
                             &target, &alwaysEnabledCell);
    ASSERT_EQ(Get_Hover_Count(), 2);
    Clear_Calls();
    Mouse_At(10, 10);
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB a_ro.bmp"), 1);
    Mouse_At(12, 10);
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB a_ro.bmp"), 1) << "shown once while the mouse stays";
    Mouse_At(50, 10); // inside the second one at once
    // Searched before the next movement, so the normal picture must be back by the time the mouse
    // has reached the second button.
    const int back = Find_Call_Prefix("pxDrawPartialTransparentDIB a.bmp");
    ASSERT_GE(back, 0) << "the first button gets its normal picture back";
    Mouse_At(51, 10);
    const int hover = Find_Call_Prefix("pxDrawPartialTransparentDIB b_ro.bmp");
    ASSERT_GE(hover, 0);
    // The order matters on the screen: the old button is restored before the new one lights up.
    EXPECT_LT(back, hover);
}

TEST_F(PainterTest, TooltipBoxIsDrawnAndTakenAway) {
    Set_Last_Widget_Box(100, 100, 140, 120, 1);
    Add_Widget_Tooltip("Werte\nimportieren", 1, 0);
    Clear_Calls();
    Mouse_At(120, 110);
    // The screen under the box is saved once, and that copy is put back when the mouse leaves.
    EXPECT_EQ(Count_Prefix("Save_Screen_Rectangle"), 1);
    // Below the widget: left at its middle (120 + 10), top 5 under it (120 + 5 + 20).
    EXPECT_EQ(Count_Prefix("pxText 133 157"), 1);
    // The line break splits the text into two calls 12 px apart. The box starts at (130, 145), so
    // the first line stands 3 px in and 12 px down.
    EXPECT_EQ(Count_Prefix("pxText 133 169"), 1);
    Mouse_At(300, 300);
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 1);
}

TEST_F(PainterTest, ImportButtonIsInactiveWithoutTheTool) {
    Set_Force_Tool_Probe([] { return 0; });
    int target = 0;
    Add_Component_Import_Button(10, 40, nullptr, 3, &target, &alwaysEnabledCell);
    const ViewItem *button = Last_Item();
    ASSERT_EQ(button->type, kItemPictureButton);
    // The caller passed a cell that is always enabled, yet the button points to a 0: a missing
    // tool overrules the caller.
    EXPECT_EQ(*button->enabled, 0);
    for (const ViewItem *i : Items(kItemText))
        EXPECT_EQ(i->colour, Widget_Grey()) << i->text;
    Set_Force_Tool_Probe([] { return 1; });
    Clear_View_Area(area);
    Add_Component_Import_Button(10, 40, nullptr, 3, &target, &alwaysEnabledCell);
    EXPECT_EQ(*Last_Item()->enabled, 1);
}

// Picture widgets show the picture of their state; the buttons carry their
// strip, tooltip and answer. Items listed as type and picture (or text).
TEST_F(PainterTest, PictureWidgetsAndButtonsByTheirItems) {
    using Items_ = std::vector<std::pair<int, std::string>>;
    // The radio whose own number equals value counts as chosen, so 2 matches and 3 does not. For a
    // check box anything but 0 is set, which is why the same 2 serves there too.
    int value = 2, target = 0, on = 1, off = 0;
    struct Case {
        const char *what;
        std::function<void()> add;
        Items_ items;
    } cases[] = {
        {"chosen radio",
         [&] { Add_Picture_Radio(area, 10, 40, 2, &value, "c", "u", "ci", "ui", &on); },
         {{kItemRadio, ""}, {kItemPicture, "c"}}},
        {"radio not chosen",
         [&] { Add_Picture_Radio(area, 10, 40, 3, &value, "c", "u", "ci", "ui", &on); },
         {{kItemRadio, ""}, {kItemPicture, "u"}}},
        {"inactive chosen radio",
         [&] { Add_Picture_Radio(area, 10, 40, 2, &value, "c", "u", "ci", "ui", &off); },
         {{kItemRadio, ""}, {kItemPicture, "ci"}}},
        {"set check box",
         [&] { Add_Picture_Check_Box(area, 10, 40, &value, "s", "n", "si", "ni", &on); },
         {{kItemCheckBox, ""}, {kItemPicture, "s"}}},
        {"inactive check box",
         [&] { Add_Picture_Check_Box(area, 10, 40, &target, "s", "n", "si", "ni", &off); },
         {{kItemCheckBox, ""}, {kItemPicture, "ni"}}},
        {"delete all",
         [&] { Add_Delete_All_Button(10, 40, "weg", 5, &target, &on); },
         {{kItemPictureButton, "VelGrImportButton.bmp"}, {kItemText, ".... alle Lastkollektive löschen"_cp}}},
        {"file import",
         [&] { Add_File_Import_Button(10, 40, nullptr, 5, &target, &on); },
         {{kItemText, "Lastkollektive importieren aus Datei ..."},
          {kItemPictureButton, "VelGrImportButton.bmp"}}},
        {"explorer",
         [&] { Add_Explorer_Button(10, 40, 5, &target, &on); },
         {{kItemPictureButton, "deskbuts.bmp"}}},
        // a click area, the picture of the look, four frame lines and the caption
        {"text button",
         [&] { Add_Text_Button(area, 10, 40, 80, 0, 0, "OK", 5, &target, &on); },
         {{kItemClickArea, ""},
          {kItemPicture, "textbuttonbg.bmp"},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemText, "OK"}}},
        {"inactive text button",
         [&] { Add_Text_Button(area, 10, 40, 80, 0, 0, "OK", 5, &target, &off); },
         {{kItemPicture, "TextButtonBgInaktive.bmp"},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemText, "OK"}}},
        {"framed text button",
         [&] { Add_Framed_Text_Button(area, 10, 40, 80, 0, 0, BLACK_CI, BLACK_CI, "OK", 5, &target, &on); },
         {{kItemClickArea, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemLine, ""},
          {kItemText, "OK"}}},
    };
    for (const Case &c : cases) {
        Clear_View_Area(area);
        c.add();
        Items_ got;
        // The list is followed in its own order, so the comparison also fixes the sequence of the
        // items. Text is kept only for types that show a picture or a caption; the rest compare by
        // type alone.
        for (const ViewItem *i = Get_View_Area(area)->first; i; i = i->next)
            got.emplace_back(i->type,
                             i->type == kItemPicture || i->type == kItemPictureButton || i->type == kItemText
                                 ? std::string(i->text)
                                 : std::string());
        EXPECT_EQ(got, c.items) << c.what;
    }
    // The text button's caption stands in its middle: (80 - 1 - (w + 3)) / 2 in.
    Clear_View_Area(area);
    Add_Text_Button(area, 10, 40, 80, 0, 0, "OK", 5, &target, &on);
    EXPECT_EQ(Items(kItemText).back()->x0, 10 + (79 - (Measure_Text_In_Font("OK", 0) + 3)) / 2);
    EXPECT_EQ(Items(kItemText).back()->y0, 40 + 14);
}

} // namespace

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

TEST_F(WidgetTest, RowPaletteLayoutAndAnswers) {
    const char *tips[3] = {"eins", "zwei", "drei"};
    Script_Sheet_Press(99); // beside the palette
    EXPECT_EQ(Run_Image_Button_Row(100, 100, 200, 200, "Wahl", 24, 24, 3, tips, "strip.bmp"), 99);
    const SheetRecord &sheet = Host_Log().sheets.back();
    // Three buttons, two gaps of 5 and 16 px of margin: 72 + 10 + 16 = 98.
    EXPECT_EQ(sheet.x1 - sheet.x0, 3 * 24 + 2 * 5 + 16);
    EXPECT_EQ(sheet.y1 - sheet.y0, RFONT_HEIGHT + 20 + 24);
    const SheetItem *first = Find_Sheet_Item(sheet, 1, SheetItemKind::Button);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x0, 200 + 7);
    // Copied, because first points into the log's record and the palettes opened below may add to
    // that log.
    const int firstX = first->x0, firstY = first->y0;
    EXPECT_EQ(first->comment, "eins");
    // The middle of the first button: 12 is half its width of 24.
    EXPECT_EQ(M_XPOS, 200 + 8 + 12) << "the first opening puts the mouse on the first button";
    Script_Sheet_Press(2);
    EXPECT_EQ(Run_Image_Button_Column(100, 100, 200, 200, "Wahl", 24, 24, 3, tips, "strip.bmp"), 2);
    // A click beside the palette closes it with 99; one on a button answers the button.
    Script_Click(40, 40);
    EXPECT_EQ(Run_Image_Button_Row(100, 100, 200, 200, "Wahl", 24, 24, 3, tips, "strip.bmp"), 99);
    // The palette reopens at the same place when given the same arguments, so the position noted
    // from the first opening still hits button 1.
    Script_Click(firstX + 5, firstY + 5);
    EXPECT_EQ(Run_Image_Button_Row(100, 100, 200, 200, "Wahl", 24, 24, 3, tips, "strip.bmp"), 1);
}

} // namespace
