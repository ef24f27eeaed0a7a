#include "dialog/icon_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "host/env.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

// A bar from (100, 10) to (300, 50) with an active button (105..140, 12..47),
// an inactive one (145..180) and one with a fly-out (185..220) whose
// sub-menu spans (180, 55)-(260, 95) with one button (190..225, 57..92).
class IconMenus : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        subItems[0] = {36, 36, 0, 51, 0, 89, 0, 127, 0, 165, 10, 2, 1, 31, "Unterpunkt", nullptr};
        sub = {1, 180, 55, 260, 95, "Buttons.bmp", subItems};
        items[0] = {36, 36, 0, 51, 0, 89, 0, 127, 0, 165, 5, 2, 1, 11, "Vorschau\nDruckliste", nullptr};
        items[1] = {36, 36, 36, 51, 36, 89, 36, 127, 36, 165, 45, 2, 0, 12, "gesperrt", nullptr};
        items[2] = {36, 36, 72, 51, 72, 89, 72, 127, 72, 165, 85, 2, 1, 13, nullptr, &sub};
        bar = {3, 100, 10, 300, 50, "Buttons.bmp", items};
        M_XPOS = 110;
        M_YPOS = 15;
    }
    IconMenuItem items[3], subItems[1];
    IconMenu bar, sub;
};

TEST_F(IconMenus, DrawShowsTheNormalOrInactivePicture) {
    Draw_Icon_Menu(&bar);
    ASSERT_EQ(Count_Prefix("pxDrawPartialTransparentDIB"), 3);
    bool inactive = false;
    for (const std::string &c : Calls())
        inactive |= c.find(" 36 127 71 162 145 12 180 47 201 -1 192 192 192") != std::string::npos;
    EXPECT_TRUE(inactive);
    // With the background fill each button's rectangle is first filled in the sheet colour.
    const int plain = Count_Prefix("pxRect");
    Set_Icon_Menu_Background_Fill(1);
    Clear_Calls();
    Draw_Icon_Menu(&bar);
    Set_Icon_Menu_Background_Fill(0);
    const int fill = Find_Call("pxRect 105 12 140 47");
    ASSERT_GE(fill, 1);
    EXPECT_EQ(Calls()[static_cast<std::size_t>(fill - 1)], "pxFgc " + std::to_string(GetKVOColor(-1)));
    EXPECT_EQ(Count_Prefix("pxRect"), plain + 3);
    Clear_Calls();
    Draw_Icon_Menu(&bar);
    EXPECT_EQ(Count_Prefix("pxRect"), plain) << "off again";
}

TEST_F(IconMenus, WithoutItsBitmapAButtonIsAFrameWithTheFirstWordOfItsTooltip) {
    // "Buttons.bmp" is not in the test folder: the active button (105..140, 12..47)
    // is framed in black, the inactive one (145..180) in grey.
    Draw_Icon_Menu(&bar);
    EXPECT_EQ(Screen_Pixel(105, 30), 0x000000u);
    EXPECT_EQ(Screen_Pixel(140, 12), 0x000000u);
    EXPECT_NE(Screen_Pixel(145, 30), 0x000000u);
    EXPECT_NE(Screen_Pixel(145, 30), Screen_Pixel(160, 14));
    // Some ink of "Vors" (4 of 8-pixel cells, the room of a 36-pixel button) inside the first.
    int ink = 0;
    for (std::uint32_t p : Screen_Rectangle_Pixels(107, 22, 138, 38))
        ink += ((p >> 8) & 0xFF) < 128;
    EXPECT_GT(ink, 20);
}

TEST_F(IconMenus, ClickOnAnActiveButtonGivesItsCommand) {
    Script_Mouse_Move(120, 30);
    Script_Click(120, 30);
    EXPECT_EQ(Run_Icon_Menu(&bar), 11);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(IconMenus, HoverAndPressedPicturesStandOnTheirOwnButton) {
    // The first button stands 5 px right of the bar's origin: its hover (y 89) and
    // pressed (y 165) cells go to 105..140, never to the bar's corner.
    Script_Mouse_Move(120, 30);
    Script_Click(120, 30);
    EXPECT_EQ(Run_Icon_Menu(&bar), 11);
    int onButton = 0, atCorner = 0;
    for (const std::string &c : Calls()) {
        if (c.rfind("pxDrawPartialTransparentDIB", 0) != 0) continue;
        onButton += c.find(" 105 12 140 47 ") != std::string::npos;
        atCorner += c.find(" 100 10 135 45 ") != std::string::npos;
    }
    EXPECT_EQ(onButton, 2) << "hover and pressed; the screen under the button then goes back";
    EXPECT_EQ(atCorner, 0);
}

TEST_F(IconMenus, APressThatBroughtTheCallerHereIsTheClick) {
    // The sheet loop answered the bar on the press; the release is queued right behind it.
    M_XPOS = 120;
    M_YPOS = 30;
    M_LEFT = 1;
    Script_Mouse_Up(120, 30);
    EXPECT_EQ(Run_Icon_Menu(&bar), 11);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(IconMenus, LeavingTheBarGivesZero) {
    Script_Mouse_Move(120, 30);
    Script_Mouse_Move(500, 500);
    EXPECT_EQ(Run_Icon_Menu(&bar), 0);
}

TEST_F(IconMenus, RestingShowsTheTooltipUntilTheMouseMoves) {
    Script_Mouse_Move(120, 30);
    Script_Timer_Tick(100); // the same position on two messages
    Script_Timer_Tick(100);
    Script_Mouse_Move(500, 500);
    EXPECT_EQ(Run_Icon_Menu(&bar), 0);
    // The button's screen and the tooltip's, each saved and restored once.
    EXPECT_EQ(Count_Prefix("Save_Screen_Rectangle"), 2) << "shown once";
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 2);
    // Lines one line height of the dialog font (12 pixels) apart from the box's top at 30 + 20.
    EXPECT_TRUE(Has_Call("pxText 125 62 Vorschau"));
    EXPECT_TRUE(Has_Call("pxText 125 74 Druckliste"));
}

TEST_F(IconMenus, InactiveButtonHasNoHoverTooltipOrCommand) {
    Script_Mouse_Move(160, 30);
    Script_Timer_Tick(100);
    Script_Click(160, 30);
    Script_Mouse_Move(500, 500);
    EXPECT_EQ(Run_Icon_Menu(&bar), 0);
    EXPECT_EQ(Count_Prefix("Save_Screen_Rectangle"), 0);
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB"), 0);
}

TEST_F(IconMenus, RestingUnrollsTheFlyOutWhichClosesAfterASecond) {
    const auto start = KVOClockMs();
    Script_Mouse_Move(200, 30);
    Script_Timer_Tick(100);     // resting: the fly-out unrolls in 4 steps of 50 ms
    Script_Mouse_Move(220, 52); // down, within its span, not into it
    Script_Timer_Tick(500);
    Script_Timer_Tick(600); // the 1-second clock has run out
    EXPECT_EQ(Run_Icon_Menu(&bar), 0);
    EXPECT_EQ(Count_Prefix("pxFlsh"), 4);
    EXPECT_EQ(KVOClockMs(), start + 100 + 200 + 500 + 600);
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 2) << "the fly-out's screen and the button's";
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(IconMenus, SubMenuCommandComesBackThroughBothLevels) {
    Script_Mouse_Move(200, 30);
    Script_Timer_Tick(100);
    Script_Mouse_Move(200, 75);
    Script_Click(200, 75);
    EXPECT_EQ(Run_Icon_Menu(&bar), 31);
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 3)
        << "the fly-out is closed, both buttons as they were";
}

} // namespace
