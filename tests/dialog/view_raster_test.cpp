// What the toolkit puts on the host screen, read back from the recorder's
// raster: field boxes and their dotted frames, disabled items in grey, the
// check-box and radio glyphs, a choice popup over other content and the
// screen after it closes, and the tool bar's tooltip box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialog/icon_menu.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/view_events.h"
#include "host/sheets/sheet_paint.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

// The screen colour the host gives for an RGB request.
std::uint32_t Rgb(int r, int g, int b) {
    int R = 0, G = 0, B = 0;
    pxQCR(Nearest_RGB_Color(r, g, b), &R, &G, &B);
    return static_cast<std::uint32_t>(R << 16 | G << 8 | B);
}
const std::uint32_t kBlack = Rgb(0, 0, 0);
const std::uint32_t kWhite = Rgb(255, 255, 255);
const std::uint32_t kGrey = Rgb(190, 190, 190);      // disabled items
const std::uint32_t kBack = Rgb(160, 200, 255);      // the test area's background
const std::uint32_t kUnder = Rgb(0, 0, 255);         // content under the popup
const std::uint32_t kPopupBack = Rgb(235, 255, 255); // popup background
const std::uint32_t kHighlight = Rgb(0, 80, 150);
const std::uint32_t kRed = Rgb(255, 0, 0);

// The glyph rows of the dialogs (2 bytes a row, high bit leftmost).
const std::vector<unsigned> kCheckOn = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                        0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
const std::vector<unsigned> kCheckOff = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018, 0xc018,
                                         0xc018, 0xc018, 0xc018, 0xc018, 0xfff8, 0xfff8};
const std::vector<unsigned> kRadioOn = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                        0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const std::vector<unsigned> kRadioOff = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                         0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};

// Pixels in the rectangle that are not one of the allowed colours.
int Count_Other(int x0, int y0, int x1, int y1, std::vector<std::uint32_t> allowed) {
    int n = 0;
    for (std::uint32_t p : Screen_Rectangle_Pixels(x0, y0, x1, y1))
        n += std::find(allowed.begin(), allowed.end(), p) == allowed.end() ? 1 : 0;
    return n;
}
int Count_Colour(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    int n = 0;
    for (std::uint32_t p : Screen_Rectangle_Pixels(x0, y0, x1, y1))
        n += p == colour ? 1 : 0;
    return n;
}

// The area's window starts at screen (10, 20): item (x, y) is drawn at (x + 10, y + 20).
class ViewRaster : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        area = Create_View_Area(10, 20, 610, 420, 0, 0);
        Set_View_Area_Frame(area, 0);
        Set_View_Area_Background(area, Nearest_RGB_Color(160, 200, 255));
    }
    void Draw() {
        Show_View_Area(area);
        Redraw_View_Area_Now(area);
    }
    // Compares the glyph's rectangle at (x0, y0) with its rows: set bits in the colour, the rest background.
    static void Expect_Glyph(const std::vector<unsigned> &rows, int width, int x0, int y0, std::uint32_t ink,
                             const char *name) {
        int wrong = 0;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < width; ++c) {
                const bool set = (rows[static_cast<size_t>(r)] >> (15 - c)) & 1;
                wrong += Screen_Pixel(x0 + c, y0 + r) != (set ? ink : kBack) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << name;
    }
    int area = -1;
};

TEST_F(ViewRaster, EnabledFieldIsAWhiteBoxInADottedBlackFrame) {
    double value = 2.5; // "    2.50": 8 characters, w = 64
    int on = 1;
    Add_View_Number_Field(area, 100, 50, &value, "%8.2f", 0x1000, Nearest_RGB_Color(0, 0, 0), &on);
    Draw();
    // Screen x = 110, baseline 70: box (104, 57)-(174 + 6, 75), frame at x 103 and 181, y 57 and 75.
    EXPECT_EQ(Screen_Pixel(105, 58), kWhite);
    EXPECT_EQ(Screen_Pixel(179, 74), kWhite);
    EXPECT_EQ(Screen_Pixel(102, 66), kBack) << "nothing left of the frame";
    EXPECT_EQ(Screen_Pixel(182, 66), kBack) << "nothing right of the frame";
    EXPECT_EQ(Screen_Pixel(140, 56), kBack) << "nothing above the frame";
    EXPECT_EQ(Screen_Pixel(140, 76), kBack) << "nothing below the frame";
    // Dotted: every other pixel of each side is black.
    struct Side {
        const char *name;
        int x0, y0, x1, y1;
    };
    const Side sides[] = {{"left", 103, 57, 103, 75},
                          {"right", 181, 57, 181, 75},
                          {"top", 103, 57, 181, 57},
                          {"bottom", 103, 75, 181, 75}};
    for (const Side &s : sides) {
        const int length = (s.x1 - s.x0) + (s.y1 - s.y0) + 1;
        const int black = Count_Colour(s.x0, s.y0, s.x1, s.y1, kBlack);
        EXPECT_GE(black, length / 2 - 1) << s.name;
        EXPECT_LE(black, length / 2 + 1) << s.name;
        EXPECT_EQ(Count_Other(s.x0, s.y0, s.x1, s.y1, {kBlack, kWhite, kBack}), 0) << s.name;
    }
    // The value is dark ink on the white box (smoothed edges are greys), right of x.
    EXPECT_GT(Count_Colour(110, 57, 174, 75, kBlack), 10);
    int tinted = 0;
    for (std::uint32_t p : Screen_Rectangle_Pixels(104, 58, 180, 74))
        tinted += ((p >> 16) & 0xff) != (p & 0xff) || ((p >> 8) & 0xff) != (p & 0xff) ? 1 : 0;
    EXPECT_EQ(tinted, 0) << "only black, white and greys between them";
}

TEST_F(ViewRaster, TheShortEditorsBoxIsExactlyTheFieldsFrame) {
    // The field of the test above: screen x 110, baseline 70, frame (103, 57)-(181, 75);
    // the toolkit starts the editor at (x - 8, baseline - 14).
    const kvo::host::detail::ScreenRect box =
        kvo::host::detail::Short_Editor_Box(110 - 8, 70 - 14, "    2.50");
    EXPECT_EQ(box.x0, 103);
    EXPECT_EQ(box.y0, 57);
    EXPECT_EQ(box.x1, 181);
    EXPECT_EQ(box.y1, 75);
}

TEST_F(ViewRaster, ADisplayedValueKeepsItsColourWithoutABox) {
    double value = 2.5;
    const int brown = Nearest_RGB_Color(153, 51, 0);
    Add_View_Number_Field(area, 100, 50, &value, "%8.2f", 0x1000, brown, &viewShownCell);
    Draw();
    EXPECT_EQ(Screen_Pixel(105, 58), kBack) << "not editable: no white box";
    EXPECT_GT(Count_Colour(110, 57, 174, 75, Rgb(153, 51, 0)), 10) << "the value in its own colour";
    EXPECT_EQ(Count_Colour(110, 58, 174, 74, kGrey), 0) << "not the grey of a switched-off field";
    View_Item_Enabled(Get_View_Area(area)->last) ? ADD_FAILURE() << "never editable" : SUCCEED();
}

TEST_F(ViewRaster, DisabledItemsAreGreyWithoutBox) {
    double value = 2.5;
    int off = 0, checked = 1, choice = 1;
    Add_View_Number_Field(area, 100, 50, &value, "%8.2f", 0x1000, Nearest_RGB_Color(0, 0, 0), &off);
    Add_View_Check_Box(area, 100, 120, "Ermuedung", 0x1000, Nearest_RGB_Color(0, 0, 0), &checked, &off);
    Add_View_Radio_Button(area, 100, 160, "eins", 0x1000, Nearest_RGB_Color(0, 0, 0), 1, &choice, &off);
    Draw();
    EXPECT_EQ(Screen_Pixel(105, 58), kBack) << "no white box";
    EXPECT_EQ(Count_Colour(103, 57, 103, 75, kBlack), 0);
    EXPECT_GE(Count_Colour(103, 57, 103, 75, kGrey), 8) << "the frame is grey";
    // Field, check box and radio item: grey ink only, no black and no white box anywhere.
    EXPECT_GT(Count_Colour(110, 57, 174, 75, kGrey), 10);
    EXPECT_EQ(Count_Colour(90, 57, 300, 200, kBlack), 0);
    EXPECT_EQ(Count_Colour(90, 57, 300, 200, kWhite), 0);
    Expect_Glyph(kCheckOn, 13, 90, 130, kGrey, "disabled check box");
    Expect_Glyph(kRadioOn, 12, 90, 170, kGrey, "disabled radio item");
}

TEST_F(ViewRaster, CheckBoxAndRadioGlyphsOnAndOff) {
    int yes = 1, no = 0, choice = 2, on = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_View_Check_Box(area, 100, 50, "an", 0x1000, black, &yes, &on);
    Add_View_Check_Box(area, 100, 80, "aus", 0x1000, black, &no, &on);
    Add_View_Radio_Button(area, 100, 110, "zwei", 0x1000, black, 2, &choice, &on);
    Add_View_Radio_Button(area, 100, 140, "drei", 0x1000, black, 3, &choice, &on);
    Draw();
    // Check boxes at (x - 20, y - 10), radio items at (x - 20, y - 10), x = 110, y = baseline.
    Expect_Glyph(kCheckOn, 13, 90, 60, kBlack, "checked");
    Expect_Glyph(kCheckOff, 13, 90, 90, kBlack, "unchecked");
    Expect_Glyph(kRadioOn, 12, 90, 120, kBlack, "radio on");
    Expect_Glyph(kRadioOff, 12, 90, 150, kBlack, "radio off");
    // The glyph keeps clear of its text: the column between them is background.
    EXPECT_EQ(Count_Other(103, 55, 109, 165, {kBack}), 0);
}

// A choice list at content (100, 50), screen (110, 70), over a blue rectangle.
class PopupRaster : public ViewRaster {
  protected:
    static inline std::vector<std::uint32_t> popupScreen;
    static void Grab_While_Open() {
        int saved = 0, restored = 0;
        for (const std::string &c : Host_Log().pixelCalls) {
            saved += c.rfind("Save_Screen_Rectangle", 0) == 0 ? 1 : 0;
            restored += c.rfind("Restore_Screen_Rectangle", 0) == 0 ? 1 : 0;
        }
        if (saved > restored) popupScreen = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    static std::uint32_t Popup_Pixel(int x, int y) {
        return popupScreen.empty() ? 0xffffffffu : popupScreen[static_cast<size_t>(y * NPIXEL_X + x)];
    }
};

TEST_F(PopupRaster, ChoicePopupCoversTheContentAndTheScreenComesBack) {
    static const ChoiceListEntry entries[3] = {
        {Nearest_RGB_Color(0, 0, 0), "C20/25"}, {Nearest_RGB_Color(0, 0, 0), "C30/37"}, {16, "C35/45"}};
    int index = 1, on = 1;
    Activate_Prop_Sheet();
    Add_View_Rectangle(area, 80, 60, 400, 200, Nearest_RGB_Color(0, 0, 255));
    Add_View_Choice_List(area, 100, 50, entries, 0x1000, 8, 3, &index, &on);
    Draw();
    const std::vector<std::uint32_t> before = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_EQ(Screen_Pixel(150, 100), kUnder);
    popupScreen.clear();
    KVOSetIdleFct(Grab_While_Open);
    M_XPOS = 120;
    M_YPOS = 68;
    Script_Click(120, 68);
    Script_Timer_Tick(1);
    Script_Key(KVO_KEY_ESCAPE);
    Run_View_Area_Events(area);
    KVOSetIdleFct(nullptr);
    ASSERT_FALSE(popupScreen.empty()) << "the popup never waited for input";
    // Field width 8 x 12 = 96: the popup from x 103, 128 px wide, 3 x 13 + 6 px high from y 75.
    const int x0 = 103, x1 = 103 + 128, top = 75, bottom = 75 + 45;
    EXPECT_EQ(Popup_Pixel(x0 + 4, top + 5), kPopupBack) << "over the blue rectangle";
    EXPECT_EQ(Popup_Pixel(x1 - 4, bottom - 3), kPopupBack);
    EXPECT_EQ(Popup_Pixel(x1 + 3, top + 20), kUnder) << "the popup ends at its right edge";
    // The current entry (row 2, baseline top + 26) on the highlight bar from x0 + 2 to x1 - 2.
    EXPECT_EQ(Popup_Pixel(x0 + 3, top + 26 - 10), kHighlight);
    EXPECT_EQ(Popup_Pixel(x1 - 3, top + 26 + 2), kHighlight);
    EXPECT_EQ(Popup_Pixel(x0 + 3, top + 13 - 5), kPopupBack) << "row 1 is not highlighted";
    // The frame is dotted black along the left edge.
    int frame = 0;
    for (int y = top; y <= bottom; ++y)
        frame += Popup_Pixel(x0, y) == kBlack ? 1 : 0;
    EXPECT_GE(frame, 45 / 2 - 1);
    // The open marker in red on the field's arrow (x0 + 128 - 14, 61)..(x0 + 128 - 4, 71).
    EXPECT_EQ(Popup_Pixel(x0 + 128 - 9, 66), kRed);
    // Closed with Escape: the index stays and the screen is as before, byte for byte.
    EXPECT_EQ(index, 1);
    const std::vector<std::uint32_t> after = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(changed, 0);
}

// The tool bar's tooltip: a white box with a black frame below the resting mouse.
class TooltipRaster : public PopupRaster {};

TEST_F(TooltipRaster, TooltipIsAFramedWhiteBoxBelowTheMouse) {
    IconMenuItem items[1] = {
        {36, 36, 0, 51, 0, 89, 0, 127, 0, 165, 5, 2, 1, 11, "Vorschau\nDruckliste", nullptr}};
    IconMenu bar = {1, 100, 10, 300, 50, "Buttons.bmp", items};
    const std::vector<std::uint32_t> before = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    M_XPOS = 110;
    M_YPOS = 15;
    popupScreen.clear();
    KVOSetIdleFct(Grab_While_Open);
    Script_Mouse_Move(120, 30);
    Script_Timer_Tick(100);
    Script_Timer_Tick(100);
    Script_Timer_Tick(100);
    Script_Mouse_Move(500, 500);
    EXPECT_EQ(Run_Icon_Menu(&bar), 0);
    KVOSetIdleFct(nullptr);
    ASSERT_FALSE(popupScreen.empty());
    // Font 0x1000: the widest line "Druckliste" is 10 cells; the box from
    // (120, 50) to (120 + width + 10, 30 + 2 lines + 25).
    Pop_RFont(0x1000);
    const PxExtent e = pxQTxX("Druckliste", 10);
    const int width = e.right - e.left;
    const int x1 = 120 + width + 10, y1 = 30 + 2 * RFONT_HEIGHT + 25;
    Push_RFont();
    EXPECT_EQ(Popup_Pixel(120, 60), kBlack) << "left edge";
    EXPECT_EQ(Popup_Pixel(x1, 60), kBlack) << "right edge";
    EXPECT_EQ(Popup_Pixel(150, 50), kBlack) << "top edge";
    EXPECT_EQ(Popup_Pixel(150, y1), kBlack) << "bottom edge";
    EXPECT_EQ(Popup_Pixel(122, 52), kWhite);
    EXPECT_EQ(Popup_Pixel(x1 - 2, y1 - 2), kWhite);
    EXPECT_NE(Popup_Pixel(x1 + 2, 60), kWhite) << "the box ends at its frame";
    // Both lines are inside the box: ink in each line's band.
    int ink1 = 0, ink2 = 0;
    for (int x = 125; x < x1 - 1; ++x) {
        for (int y = 51; y <= 50 + RFONT_HEIGHT; ++y)
            ink1 += Popup_Pixel(x, y) != kWhite ? 1 : 0;
        for (int y = 51 + RFONT_HEIGHT; y <= 50 + 2 * RFONT_HEIGHT + 2; ++y)
            ink2 += Popup_Pixel(x, y) != kWhite ? 1 : 0;
    }
    EXPECT_GT(ink1, 20);
    EXPECT_GT(ink2, 20);
    // After the mouse moved on, the screen under the tooltip is back.
    const std::vector<std::uint32_t> after = Screen_Rectangle_Pixels(110, 49, x1 + 5, y1 + 5);
    const std::vector<std::uint32_t> under = [&] {
        std::vector<std::uint32_t> v;
        for (int y = 49; y <= y1 + 5; ++y)
            for (int x = 110; x <= x1 + 5; ++x)
                v.push_back(before[static_cast<size_t>(y * NPIXEL_X + x)]);
        return v;
    }();
    EXPECT_EQ(after, under);
}

} // namespace
