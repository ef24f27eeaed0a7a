// The host screen's rasteriser as the recorder uses it: what each primitive
// covers, clipping, xor, text cells, saved blocks, sheets on the screen and
// the PNG a test saves.
#include "host/raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/bitmaps.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::host::Screen_Pixel;
using kvo::host::Screen_Rectangle_Pixels;

class Raster : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        pxFgc(WHITE_CI);
        pxRect(0, 0, 199, 199);
        pxFgc(BLACK_CI);
    }
    static constexpr std::uint32_t kWhite = 0xffffff, kBlack = 0x000000;
    // Pixels of the colour in the rectangle (inclusive corners).
    static int Count(std::uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (std::uint32_t p : Screen_Rectangle_Pixels(x0, y0, x1, y1))
            n += p == rgb;
        return n;
    }
};

TEST_F(Raster, PrimitivesCoverTheirPixels) {
    struct Case {
        const char *name;
        void (*draw)();
        int x0, y0, x1, y1; // the box that holds every black pixel
        int black = 0;      // how many there are (0: some)
    };
    const Case cases[] = {
        // Inclusive corners: 11 x 6 pixels.
        {.name = "rectangle",
         .draw = [] { pxRect(10, 10, 20, 15); },
         .x0 = 10,
         .y0 = 10,
         .x1 = 20,
         .y1 = 15,
         .black = 66},
        {.name = "rectangle given backwards",
         .draw = [] { pxFill(20, 15, 10, 10); },
         .x0 = 10,
         .y0 = 10,
         .x1 = 20,
         .y1 = 15,
         .black = 66},
        // One pixel per column of the long axis, both ends included.
        {.name = "line",
         .draw = [] { pxLine(10, 10, 30, 20); },
         .x0 = 10,
         .y0 = 10,
         .x1 = 30,
         .y1 = 20,
         .black = 21},
        // Dashed: 8 on, 8 off along 40 pixels: 24 on (0-7, 16-23, 32-39).
        {.name = "dashed line",
         .draw =
             [] {
                 pxSLn(2);
                 pxLine(10, 10, 49, 10);
             },
         .x0 = 10,
         .y0 = 10,
         .x1 = 49,
         .y1 = 10,
         .black = 24},
        // A user pattern 0xaaaaaaaa: every other pixel.
        {.name = "dotted line",
         .draw =
             [] {
                 pxSULn(0xaaaaaaaau);
                 pxLine(10, 10, 29, 10);
             },
         .x0 = 10,
         .y0 = 10,
         .x1 = 29,
         .y1 = 10,
         .black = 10},
        // 5 pixels wide around the axis y = 50, squared ends 2.5 beyond: 25 + 1 columns.
        {.name = "wide line",
         .draw = [] { pxTkLn(10, 50, 30, 50, 5); },
         .x0 = 7,
         .y0 = 47,
         .x1 = 33,
         .y1 = 53},
        // The triangle and its outline: 11 rows of an isosceles triangle 21 wide at the base.
        {.name = "triangle",
         .draw = [] { pxTri(10, 40, 30, 40, 20, 30); },
         .x0 = 10,
         .y0 = 30,
         .x1 = 30,
         .y1 = 40},
        // A circle's outline: its four extreme points on the radius.
        {.name = "circle", .draw = [] { pxCrcl(100, 100, 20); }, .x0 = 80, .y0 = 80, .x1 = 120, .y1 = 120},
        // Mask 0xa0 0x50: pixels 0 and 2 of row 0, 1 and 3 of row 1.
        {.name = "mask",
         .draw =
             [] {
                 static const unsigned char bits[] = {0xa0, 0x50};
                 pxMask(10, 10, 13, 11, bits, 1);
             },
         .x0 = 10,
         .y0 = 10,
         .x1 = 13,
         .y1 = 11,
         .black = 4},
        {.name = "dot", .draw = [] { pxDot(5, 6); }, .x0 = 5, .y0 = 6, .x1 = 5, .y1 = 6, .black = 1},
        // A quarter arc of radius 30 from 3 o'clock to 12 o'clock, anticlockwise.
        {.name = "arc",
         .draw = [] { pxArc(30, 30, 100, 100, 130, 100, 100, 70, 0); },
         .x0 = 100,
         .y0 = 70,
         .x1 = 130,
         .y1 = 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.draw();
        const int inside = Count(kBlack, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Count(kBlack, 0, 0, 199, 199), inside) << "black outside the box";
        if (c.black > 0)
            EXPECT_EQ(inside, c.black);
        else
            EXPECT_GT(inside, 0);
    }
}

TEST_F(Raster, ShapesHoldTheirDefiningPoints) {
    pxCrcl(100, 100, 20);
    EXPECT_EQ(Screen_Pixel(120, 100), kBlack);
    EXPECT_EQ(Screen_Pixel(100, 80), kBlack);
    EXPECT_EQ(Screen_Pixel(100, 100), kWhite);
    pxTri(10, 40, 30, 40, 20, 30);
    EXPECT_EQ(Screen_Pixel(20, 35), kBlack); // inside
    EXPECT_EQ(Screen_Pixel(11, 31), kWhite); // above the left edge
    pxArc(30, 30, 100, 150, 130, 150, 100, 120, 0);
    EXPECT_EQ(Screen_Pixel(130, 150), kBlack);
    EXPECT_EQ(Screen_Pixel(100, 120), kBlack);
    EXPECT_EQ(Screen_Pixel(79, 171), kWhite); // the opposite quarter stays empty
}

TEST_F(Raster, TheViewportClipsAndXorTwiceRestores) {
    pxView(0, 0, 50, 50);
    pxRect(40, 40, 60, 60);
    EXPECT_EQ(Screen_Pixel(50, 50), kBlack);
    EXPECT_EQ(Screen_Pixel(51, 50), kWhite);
    EXPECT_EQ(Screen_Pixel(50, 51), kWhite);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const auto before = Screen_Rectangle_Pixels(0, 0, 199, 199);
    pxSBop(3);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(30, 30, 90, 90);
    pxLine(0, 0, 199, 150);
    EXPECT_EQ(Screen_Pixel(60, 60), 0x00ffffu); // white xor red
    pxRect(30, 30, 90, 90);
    pxLine(0, 0, 199, 150);
    EXPECT_EQ(Screen_Rectangle_Pixels(0, 0, 199, 199), before);
    // Far outside the screen nothing is drawn, and nothing breaks.
    pxSBop(0);
    pxLine(-100000, -5, 100000, 5);
    pxRect(-50, -50, -10, -10);
    pxCrcl(0, 0, 2000000000);
    EXPECT_EQ(Screen_Pixel(0, 0), 0xff0000u);
    EXPECT_EQ(Screen_Pixel(1, 1), kWhite);
}

TEST_F(Raster, ColoursAreTheHostsRgb) {
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxDot(1, 1);
    EXPECT_EQ(Screen_Pixel(1, 1), 0xff0000u);
    pxFgc(-1); // the sheet face as a host colour number
    pxDot(2, 2);
    EXPECT_EQ(Screen_Pixel(2, 2), 0xf0f0f0u);
    pxFgc(BUTTON_CI);
    pxDot(3, 3);
    EXPECT_EQ(Screen_Pixel(3, 3), 0xc0c0c0u);
}

TEST_F(Raster, TextFillsItsCellsAtEveryRotation) {
    struct Case {
        int code;           // pxBTxt alignment and rotation
        int x0, y0, x1, y1; // where the two letters' cells lie around (100, 100)
    };
    // Centred on (100, 100): two cells of 8 x 16 make a box of 16 x 16, turned by the rotation.
    const Case cases[] = {{18, 92, 92, 107, 107},
                          {18 + 256, 92, 92, 107, 107},
                          {18 + 512, 92, 92, 107, 107},
                          {18 + 1024, 92, 92, 107, 107},
                          {17, 100, 92, 115, 107}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();
        pxBTxt(100, 100, 0, 0, "HH", 2, c.code);
        const int inside = Count(kBlack, c.x0, c.y0, c.x1, c.y1);
        EXPECT_GT(inside, 10);
        int inked = 0;
        for (std::uint32_t p : Screen_Rectangle_Pixels(0, 0, 199, 199))
            inked += p != kWhite;
        int inkedInside = 0;
        for (std::uint32_t p : Screen_Rectangle_Pixels(c.x0, c.y0, c.x1, c.y1))
            inkedInside += p != kWhite;
        EXPECT_EQ(inked, inkedInside) << "ink outside the cells";
    }
    // Every CP850 letter of the program's texts has a glyph.
    // The dialog font's signs: phi (0xDA) and infinity (0xEC) among them.
    for (unsigned char ch : std::string("\x84\x94\x81\x8e\x99\x9a\xe1\x9d\xf8\xda\xec\xbe\xc0")) {
        SetUp();
        const char text[1] = {static_cast<char>(ch)};
        pxText(50, 50, text, 1);
        EXPECT_GT(200 * 200 - Count(kWhite, 0, 0, 199, 199), 5) << int(ch);
    }
}

TEST_F(Raster, DialogFontsMeasureEachLetterAndInkStaysInTheirExtent) {
    Init_RFont();
    EXPECT_EQ(RFONT_WIDTH, 8);
    EXPECT_EQ(RFONT_HEIGHT, 16);
    auto width = [](int font, const char *text) {
        Pop_RFont(font);
        const PxExtent e = pxQTxX(text, static_cast<int>(std::strlen(text)));
        Push_RFont();
        return e.right - e.left;
    };
    EXPECT_EQ(width(0, "il"), width(0, "mw")) << "the system font is fixed";
    EXPECT_LT(width(0x1000, "il"), width(0x1000, "mw")) << "the dialog font is not";
    EXPECT_EQ(width(0x1000, "im"), width(0x1000, "i") + width(0x1000, "m"));
    EXPECT_LT(width(0x1002, "Bewehrung"), width(0x1000, "Bewehrung")) << "the index font is smaller";
    EXPECT_LT(width(0x1000, "Bewehrung"), width(0x1001, "Bewehrung"));
    EXPECT_EQ(width(0x11000, "Bewehrung"), width(0x1000, "Bewehrung")) << "style bits keep the face";
    Pop_RFont(0x1000);
    EXPECT_LT(RFONT_HEIGHT, 16) << "the metrics follow the selected font";
    EXPECT_EQ(RFONT_WIDTH, width(0x1000, "0"));
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 16);

    // Drawn, the text's ink lies within its measured width, on its baseline.
    Pop_RFont(0x1000);
    pxFgc(BLACK_CI);
    pxText(20, 50, "HEH", 3);
    Push_RFont();
    const int w = width(0x1000, "HEH");
    auto ink = [](int x0, int y0, int x1, int y1) {
        return (x1 - x0 + 1) * (y1 - y0 + 1) - Count(kWhite, x0, y0, x1, y1);
    };
    EXPECT_EQ(ink(0, 0, 199, 199) - ink(20, 30, 20 + w - 1, 49), 0);
    EXPECT_GT(ink(20, 49, 23, 49), 0) << "the letters stand on the row above the baseline";
    EXPECT_EQ(ink(20, 50, 199, 60), 0) << "nothing below the baseline";
    EXPECT_GT(ink(20 + w - 4, 30, 20 + w - 1, 49), 0) << "the last letter ends at the width";
}

TEST_F(Raster, APartialBitmapTakesAWidthAndHeightWhereTheFarCornerComesFirst) {
    // Row 18 of the installed flag picture (Germany) asked for as 0, 19 * 18, 26, 19.
    const std::string flags = kvo::test::Source_Dir() + "/data/NAD/EuroFlags.bmp";
    ASSERT_EQ(
        pxDrawPartialTransparentDIB(flags.c_str(), 0, 342, 26, 19, 10, 10, 35, 28, 201, -1, 255, 251, 240),
        0);
    auto rgb = [](int x, int y) {
        const std::uint32_t p = Screen_Pixel(x, y);
        return std::array<int, 3>{static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
                                  static_cast<int>(p & 255)};
    };
    EXPECT_EQ(rgb(20, 14), (std::array<int, 3>{0, 0, 0})) << "black stripe";
    EXPECT_GT(rgb(20, 19)[0], 150) << "red stripe";
    EXPECT_LT(rgb(20, 19)[1], 60);
    EXPECT_GT(rgb(20, 24)[1], 150) << "gold stripe";
    EXPECT_EQ(Screen_Pixel(10, 10), kWhite) << "the key colour around the flag stays transparent";
}

TEST_F(Raster, ASavedRectangleComesBackByteForByte) {
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxLine(0, 0, 199, 199);
    const auto before = Screen_Rectangle_Pixels(20, 20, 120, 80);
    const int saved = Save_Screen_Rectangle(20, 20, 120, 80);
    pxRect(0, 0, 199, 199);
    Restore_Screen_Rectangle(saved);
    EXPECT_EQ(Screen_Rectangle_Pixels(20, 20, 120, 80), before);
    EXPECT_EQ(Screen_Pixel(121, 81), 0x0000ffu); // outside stays as drawn
    Restore_Screen_Rectangle(saved);             // released: a second restore does nothing
    EXPECT_EQ(Screen_Pixel(121, 81), 0x0000ffu);
}

TEST_F(Raster, ASheetIsDrawnAndItsScreenComesBackWhenItCloses) {
    const auto before = Screen_Rectangle_Pixels(0, 0, 399, 299);
    Define_Prop_Sheet(10, 10, 300, 200, 1, 1, "Test", 1, 1);
    Add_Single_Button_to_PS(250, 170, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int hidden = Add_Single_Button_to_PS(20, 170, 1, 1, "Weg", nullptr, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Screen_Pixel(100, 100), 0xf0f0f0u); // the face
    EXPECT_EQ(Screen_Pixel(250, 170), 0x696969u); // the button's frame
    EXPECT_EQ(Screen_Pixel(21, 171), 0xc0c0c0u);  // the captioned button's face
    Change_Activity_PS(hidden, 0);
    EXPECT_EQ(Screen_Pixel(21, 171), 0xf0f0f0u);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Screen_Rectangle_Pixels(0, 0, 399, 299), before);
}

TEST_F(Raster, AnEmptyScriptInsideTheSheetLoopFailsAtOnce) {
    std::vector<std::string> failures;
    kvo::host::Set_Script_Failure_Handler([&](const std::string &what) { failures.push_back(what); });
    kvo::host::Script_Begin();
    Define_Prop_Sheet(10, 10, 300, 200, 1, 1, "Leer", 1, 1);
    Add_Single_Button_to_PS(20, 170, 1, 15, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 15); // the cancel answer, at once
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Edit_Prop_Sheet"), std::string::npos);
    EXPECT_NE(failures[0].find("Leer"), std::string::npos);
    kvo::host::Script_End();
}

TEST_F(Raster, TheTitleBarDragsTheSheetAndASliderScrolls) {
    struct Seen {
        int scrollY = -1;
    };
    static Seen seen;
    kvo::host::Script_Begin();
    Define_Prop_Sheet(10, 10, 300, 200, 1, 1, "Zieh", 1, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Add_Single_Button_to_PS(250, 170, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int area = Add_Scrollable_Area_to_PS(
        20, 40, 200, 140, 1, 0, 1, 1,
        [](int, int sy, int, int, int, int, std::intptr_t) { seen.scrollY = sy; }, 0, 0);
    Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 180, 1100);
    Activate_Prop_Sheet();
    kvo::host::Script_Click(209, 140); // the slider's foot, beside the area: the last page
    kvo::host::Script_Mouse_Down(50, 20);
    kvo::host::Script_Mouse_Move(80, 60);
    kvo::host::Script_Mouse_Up(90, 70);
    kvo::host::Script_Click(250 + 40 + 5, 170 + 60 + 5); // OK where it was moved to
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(seen.scrollY, 1000); // content 1100 in a window of 100
    EXPECT_EQ(dx, 40);
    EXPECT_EQ(dy, 50);
    kvo::host::Script_End();
}

TEST_F(Raster, TheScreenIsSavedAsPng) {
    kvo::test::TempDir dir;
    ASSERT_TRUE(kvo::host::Save_Screen_Png(dir.file("screen.png")));
    const std::string png = kvo::test::Read_File(dir.file("screen.png"));
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(
            static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
            static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    };
    EXPECT_EQ(be32(16), NPIXEL_X);
    EXPECT_EQ(be32(20), NPIXEL_Y);
    EXPECT_FALSE(kvo::host::Save_Screen_Png(dir.file("no/such/folder/screen.png")));
}

} // namespace

namespace {

// A reset that follows no drawing leaves the screen unallocated (the readers'
// fuzz targets and the refresh run reset or start thousands of times); one
// that follows drawing gives the desktop back everywhere, also where a saved
// block was put back.
TEST(RasterReset, AllocatesOnlyForDrawingAndClearsWhatWasDrawn) {
    // Another size drops the pixels of the one before.
    const int width = NPIXEL_X;
    NPIXEL_X = 640;
    kvo::host::Reset_Host();
    auto &screen = kvo::host::detail::Screen();
    EXPECT_FALSE(screen.Allocated());
    EXPECT_EQ(Screen_Pixel(5, 5), kvo::host::detail::kDesktopRgb);
    kvo::host::Reset_Host();
    EXPECT_FALSE(screen.Allocated()) << "a reset after nothing drawn allocates nothing";

    pxFgc(BLACK_CI);
    pxRect(0, 0, 9, 9);
    const int block = Save_Screen_Rectangle(0, 0, 3, 3);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 3, 3);
    Restore_Screen_Rectangle(block);
    EXPECT_TRUE(screen.Allocated());
    EXPECT_EQ(Screen_Pixel(2, 2), 0x000000u);
    kvo::host::Reset_Host();
    for (const auto &[x, y] :
         {std::pair{0, 0}, std::pair{2, 2}, std::pair{9, 9}, std::pair{NPIXEL_X - 1, NPIXEL_Y - 1}})
        EXPECT_EQ(Screen_Pixel(x, y), kvo::host::detail::kDesktopRgb) << x << "," << y;
    NPIXEL_X = width;
    kvo::host::Reset_Host();
}

} // namespace
