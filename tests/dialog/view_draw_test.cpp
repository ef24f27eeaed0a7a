// Drawing of view items, checked on the logged pixel calls of the stand-in
// (the raster checks follow with the raster backend).
#include "dialog/view_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "foundation/text.h"
#include "host/printlayout.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;

// The area's window starts at screen (10, 20): item (x, y) is drawn at (x + 10, y + 20).
class ViewDrawing : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        area = Create_View_Area(10, 20, 610, 420, 0, 0);
        Set_View_Area_Frame(area, 0);
    }
    void Draw() {
        Show_View_Area(area);
        Clear_Calls();
        Redraw_View_Area_Now(area);
    }
    static std::string Ints(const char *name, std::initializer_list<int> values) {
        std::string s = name;
        for (int v : values)
            s += " " + std::to_string(v);
        return s;
    }
    int area = -1;
};

TEST_F(ViewDrawing, NumberFieldShowsNoMoreThanItsFormatGivesForZero) {
    double value = 123456.789; // "123456.79" is 9 characters, "    0.00" 8
    int on = 1;
    Add_View_Number_Field(area, 100, 50, &value, "%8.2f", 0x1000, 0, &on);
    Draw();
    EXPECT_TRUE(Has_Call("pxText 110 70 123456.7"));
    // The white box from (x - 6, y - 13) to (x + w + 6, y + 5), w = 64.
    EXPECT_TRUE(Has_Call(Ints("pxRect", {104, 57, 180, 75})));
    // Four dotted lines of the frame, each after its own pattern.
    EXPECT_EQ(Count_Prefix("pxSULn"), 4);
    EXPECT_TRUE(Has_Call(Ints("pxLine", {103, 57, 181, 57})));
    EXPECT_TRUE(Has_Call(Ints("pxLine", {181, 57, 181, 75})));
    EXPECT_TRUE(Has_Call("pxSLn 0"));
}

TEST_F(ViewDrawing, TextFieldShowsItsVisibleWidth) {
    char text[] = "Stahlbetonkonsole";
    Add_View_Text_Field(area, 100, 50, text, 0x1000, 0, nullptr);
    Set_Text_Field_Visible_Width(area, 10);
    Draw();
    EXPECT_TRUE(Has_Call("pxText 110 70 Stahlbeton"));
    // The width of the first characters is that of the shorter text alone.
    Pop_RFont(0x1000);
    EXPECT_EQ(Get_Text_Prefix_Width(text, 10), Get_Text_Width_In_Font("Stahlbeton", 0x1000));
    EXPECT_EQ(Get_Text_Prefix_Width(text, 0), 0);
    Push_RFont();
}

TEST_F(ViewDrawing, DisabledFieldShowsItsDisabledTextInGreyWithoutBox) {
    double value = 2.5;
    int off = 0;
    Add_View_Number_Field(area, 100, 50, &value, "%8.2f", 0x1003, 7, &off);
    Set_Field_Disabled_Text(area, "entfaellt");
    Draw();
    EXPECT_TRUE(Has_Call("pxText 110 70 entfaellt"));
    EXPECT_FALSE(Has_Call("pxText 110 70     2.50"));
    // No white box; text and frame in grey.
    EXPECT_EQ(Count_Prefix("pxRect 104 57"), 0);
    const int text = Find_Call("pxText 110 70 entfaellt");
    ASSERT_GT(text, 0);
    EXPECT_EQ(Calls()[static_cast<size_t>(text - 1)], Ints("pxFgc", {View_Grey()}));
}

TEST_F(ViewDrawing, ToggleImagesReplaceTheGlyphs) {
    static const TreeViewImage on{1}, off{2};
    int checked = 1, unchecked = 0, enabled = 1;
    Add_View_Check_Box(area, 100, 50, "ein", 0x1000, 9, &checked, &enabled);
    Set_Toggle_Images(area, &on, &off);
    Add_View_Check_Box(area, 100, 80, "aus", 0x1000, 9, &unchecked, &enabled);
    Set_Toggle_Images(area, &on, &off);
    Add_View_Text(area, 100, 110, "Text", 0x1000, 9, 0);
    Set_Toggle_Images(area, &on, &off); // not a toggle: nothing to set
    Draw();
    // 13 left of and 3 above the text's start (110, 70) and (110, 100)
    EXPECT_TRUE(Has_Call("Draw_TreeViewImage 97 67 9 1"));
    EXPECT_TRUE(Has_Call("Draw_TreeViewImage 97 97 9 2"));
    EXPECT_EQ(Count_Prefix("pxMask"), 0) << "no glyph";
}

TEST_F(ViewDrawing, CheckBoxAndRadioGlyphsSitLeftOfTheirText) {
    int checked = 1, choice = 2, on = 1, off = 0;
    Add_View_Check_Box(area, 100, 50, "Ermuedung", 0x1000, 9, &checked, &on);
    Add_View_Radio_Button(area, 100, 80, "zwei", 0x1000, 9, 2, &choice, &off);
    Draw();
    EXPECT_TRUE(Has_Call(Ints("pxMask", {90, 60, 102, 72, 2})));
    EXPECT_TRUE(Has_Call(Ints("pxMask", {90, 90, 101, 101, 2})));
    // The disabled radio text and glyph are grey, the check box in its colour.
    const int radioText = Find_Call("pxText 110 100 zwei");
    ASSERT_GT(radioText, 0);
    EXPECT_EQ(Calls()[static_cast<size_t>(radioText - 1)], Ints("pxFgc", {View_Grey()}));
    const int boxText = Find_Call("pxText 110 70 Ermuedung");
    ASSERT_GT(boxText, 0);
    EXPECT_EQ(Calls()[static_cast<size_t>(boxText - 1)], "pxFgc 9");
}

TEST_F(ViewDrawing, GlyphMasksHoldTheirRows) {
    // Checked: the tick's lowest pixels in row 9 (0xc418), unchecked: an empty box.
    EXPECT_EQ(kGlyphCheckOn.bits[18], 0xc4);
    EXPECT_EQ(kGlyphCheckOff.bits[18], 0xc0);
    EXPECT_EQ(kGlyphRadioOn.bits[10], 0xcf);
    EXPECT_EQ(kGlyphRadioOff.bits[10], 0xc0);
    EXPECT_EQ(kGlyphOpenMarker.width, 11);
}

TEST_F(ViewDrawing, StyledTextsAreDrawnTwice) {
    Add_View_Text(area, 100, 50, "fett", 0x11000, 0, 0);
    Add_View_Text(area, 100, 80, "Schatten", 0x41000, 0, 0);
    Draw();
    EXPECT_TRUE(Has_Call("pxText 110 70 fett"));
    EXPECT_TRUE(Has_Call("pxText 111 70 fett"));
    // The shadow one pixel to the right in a blend, then the text itself.
    const int shadow = Find_Call("pxText 111 100 Schatten");
    const int text = Find_Call("pxText 110 100 Schatten");
    ASSERT_GE(shadow, 0);
    EXPECT_GT(text, shadow);
}

TEST_F(ViewDrawing, TextsOutsideTheWindowAreSkipped) {
    Add_View_Text(area, 10, -5, "oben", 0, 0, 0);    // baseline above the window
    Add_View_Text(area, 10, 413, "unten", 0, 0, 0);  // 13 px below the bottom
    Add_View_Text(area, 10, 412, "knapp", 0, 0, 0);  // 12 px below: drawn
    Add_View_Text(area, 700, 50, "rechts", 0, 0, 0); // starts right of the window
    Draw();
    EXPECT_EQ(Count_Prefix("pxText"), 1);
    EXPECT_TRUE(Has_Call("pxText 20 432 knapp"));
}

TEST_F(ViewDrawing, ChoiceListShowsTheChosenEntryInItsColour) {
    static const ChoiceListEntry entries[3] = {{5, "C20/25"}, {6, "C30/37"}, {7, "C35/45"}};
    int index = 1, on = 1;
    Add_View_Choice_List(area, 100, 50, entries, 0x1000, 8, 3, &index, &on);
    Draw();
    // The text is clipped before the arrow, in the entry's colour.
    const int text = Find_Call("pxText 110 70 C30/37");
    ASSERT_GT(text, 1);
    EXPECT_EQ(Calls()[static_cast<size_t>(text - 1)], Ints("pxView", {10, 20, 212, 420}));
    EXPECT_EQ(Calls()[static_cast<size_t>(text - 2)], "pxFgc 6");
    // w = 8 x 12 = 96: box to x + w + 24, arrow at x + w + 10.
    EXPECT_TRUE(Has_Call(Ints("pxRect", {104, 57, 230, 75})));
    EXPECT_TRUE(Has_Call(Ints("pxMask", {216, 60, 228, 72, 2})));
}

TEST_F(ViewDrawing, InactiveAreaIsNotRepainted) {
    Add_View_Text(area, 10, 50, "sichtbar", 0, 0, 0);
    Activate_Prop_Sheet();
    Show_View_Area(area);
    Set_View_Area_Activity(area, 0);
    Clear_Calls();
    kvo::host::Repaint_Sheet();
    EXPECT_EQ(Count_Prefix("pxText"), 0);
    Set_View_Area_Activity(area, 1);
    Clear_Calls();
    kvo::host::Repaint_Sheet();
    EXPECT_EQ(Count_Prefix("pxText"), 1);
}

TEST_F(ViewDrawing, PictureButtonDrawsItsNormalOrInactiveCell) {
    int target = 0, on = 1, off = 0;
    Add_View_Picture_Button(area, 100, 50, 36, 36, "Glory3.bmp", 72, 0, 0, "Hilfe", 2, &target, &on);
    Add_View_Picture_Button(area, 200, 50, 36, 36, "Glory3.bmp", 72, 0, 0, nullptr, 3, &target, &off);
    Draw();
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB"), 2);
    bool normal = false, inactive = false;
    for (const std::string &c : Calls()) {
        if (c.find("Glory3.bmp") == std::string::npos) continue;
        normal |= c.find(" 36 72 71 107 110 70 145 105 201 -1") != std::string::npos;
        inactive |= c.find(" 0 72 35 107 210 70 245 105 201 -1") != std::string::npos;
    }
    EXPECT_TRUE(normal);
    EXPECT_TRUE(inactive);
    // Glory3.bmp is not installed: each button is still there to be found, as
    // a frame around its box with the first word of its tooltip.
    EXPECT_EQ(Count_Prefix("pxText"), 1);
    EXPECT_EQ(Count_Prefix("pxLine 110 70 145 70"), 1);
    EXPECT_EQ(Count_Prefix("pxLine 210 70 245 70"), 1);
    bool word = false;
    for (const std::string &c : Calls())
        word |= c.rfind("pxText", 0) == 0 && c.ends_with(" Hilfe");
    EXPECT_TRUE(word);
}

TEST_F(ViewDrawing, TextBoxLinesSitFourteenPixelsApart) {
    char buffer[200] = "eins\nzwei\ndrei\nvier\nfuenf\nsechs\nsieben\nacht\n";
    Add_View_Text_Box(area, 0, 0, 300, 100, buffer, 199, 0, 1, 1, nullptr);
    Draw();
    // A box 100 px high shows (100 - 22) / 14 + 1 = 6 lines.
    const char *lines[] = {"eins", "zwei", "drei", "vier", "fuenf", "sechs"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Has_Call("pxText 17 " + std::to_string(20 + 16 + 14 * i) + " " + lines[i])) << lines[i];
    EXPECT_EQ(Count_Prefix("pxText"), 6);
}

int callbackCalls = 0;
int Count_Callback(int x0, int y0, int x1, int y1, void *data) {
    callbackCalls += (x0 == 20 && y0 == 30 && x1 == 60 && y1 == 70 && data == &callbackCalls) ? 1 : 100;
    return 0;
}

TEST_F(ViewDrawing, EveryOtherItemKindLeavesItsCall) {
    static const unsigned char bits[2] = {0xff, 0xff};
    static const ViewMask mask = {8, 2, 1, bits};
    static const TreeViewImage image = {};
    int index = 1, on = 1;
    callbackCalls = 0;
    Add_View_Rotated_Text(area, 100, 50, "Hoehe", 0x11000, 0, 90);
    Add_View_Mask(area, 200, 50, &mask, 3);
    Add_View_Tree_Image(area, &image, 300, 50, 320, 70, 4);
    Add_View_Draw_Callback(area, 10, 10, 50, 50, &callbackCalls, Count_Callback);
    Add_View_Picture(area, "UComment.bmp", 14, 5, 75, 70, 5);
    Add_View_Picture(area, "fest.bmp", 0, 0, 10, 10, 5);
    Fix_View_Picture(area);
    Add_View_Picture_Choice(area, 400, 50, "Strip.bmp", 20, 16, 3, &index, &on);
    Add_View_Rectangle(area, 10, 200, 50, 220, 6);
    viewAreas[area].scrollY = 0;
    Draw();
    // Bold rotated text: a second copy one pixel up.
    EXPECT_TRUE(Has_Call("pxBTxt 110 70 110 70 256 Hoehe"));
    EXPECT_TRUE(Has_Call("pxBTxt 110 69 110 69 256 Hoehe"));
    EXPECT_TRUE(Has_Call("pxMask 210 70 217 71 1"));
    EXPECT_TRUE(Has_Call("Draw_TreeViewImage 320 80 4 0"));
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_TRUE(Has_Call("pxRect 20 220 60 240"));
    int pictures = 0, cell = 0;
    for (const std::string &c : Calls()) {
        pictures += c.rfind("pxDrawTransparentDIB", 0) == 0;
        // The chosen cell 1 of the strip at (x + 3, y + 3), white transparent.
        cell += c.find("Strip.bmp") != std::string::npos &&
                c.find(" 0 16 19 31 413 73 432 88 201 -1 255 255 255") != std::string::npos;
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(cell, 1);
}

} // namespace
