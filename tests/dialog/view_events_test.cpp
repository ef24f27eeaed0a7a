/*
 * Drives the event loop of a view area with scripted mouse, key and editor input and checks what
 * reaches the variables behind the items. A test adds items, shows the area, places the mouse,
 * queues the input and then calls Run_View_Area_Events, which works through the queue in one call.
 * Its result is 1 when a target changed and 0 otherwise, except that text box edits report 0. The
 * input has to be queued completely before the run, and several tests end by checking that none of
 * it is left over.
 */
#include "dialog/view_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "foundation/text.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

// The start value -100 is stored by no item here, so it shows whether the check function ran at
// all.
int lastChecked = -100;
// Installed as a field's check function, it records the value it is given, which lets a test see
// that the click had already changed it.
int Remember_Value(int value) {
    lastChecked = value;
    return 0;
}
// Changes the number in place and returns the same pointer, so its effect can be read in the
// field's own variable.
double *Double_It(double *v) {
    *v *= 2;
    return v;
}

// The window starts at screen (10, 20) and is 400 x 300: item (x, y) is at
// screen (x + 10, y + 20) while unscrolled.
class ViewEvents : public ToolkitTest {
  protected:
    // lastChecked is a global and outlives the fixture, so each test has to reset it. The vertical
    // slider takes 17 px of the width: 427 - 10 - 17 leaves the 400 px window.
    void SetUp() override {
        ToolkitTest::SetUp();
        lastChecked = -100;
        area = Create_View_Area(10, 20, 427, 320, 0, 1);
        Activate_Prop_Sheet();
    }
    // The mouse rests in the window when the host reports the escape area.
    void Rest_At(int x, int y) {
        // Sets the mouse position directly and queues no event. The position should lie inside the
        // window, because a wait ends as soon as the mouse is outside the watched region.
        M_XPOS = x;
        M_YPOS = y;
    }
    // A click, then the answers of the editors it opens.
    int Click(int x, int y, const std::function<void()> &then = nullptr) {
        // The order matters: the click is queued first, then the answers for the editors it opens,
        // and the run comes last because it consumes both. Without further answers the function
        // object is empty and is skipped.
        Rest_At(x, y);
        Script_Click(x, y);
        if (then) then();
        return Run_View_Area_Events(area);
    }
    int area = -1;
};

TEST_F(ViewEvents, ClicksOnCheckBoxesFollowTheirGlyphTextAndEnableFlag) {
    int value = 0, on = 1, off = 0, plain = 0;
    // The box's hit area runs from its glyph at x 90 to 10 pixels past its text.
    const int textRight = 100 + Get_Text_Width_In_Font("Text", 0x1000) + 10;
    // The check function set next belongs to this box alone, as setters act on the item added
    // last.
    Add_View_Check_Box(area, 100, 50, "Text", 0x1000, 0, &value, &on);
    Set_Field_Check_Callback(area, Remember_Value);
    int locked = 0;
    Add_View_Check_Box(area, 100, 100, "gesperrt", 0x1000, 0, &locked, &off);
    Add_View_Check_Box(area, 100, 150, nullptr, 0x1000, 0, &plain, &on); // glyph only: x 90..101
    Show_View_Area(area);
    struct Case {
        const char *name;
        int x, y;
        int result;
        int value, locked, plain;
    };
    // The cases form a sequence and depend on their order, since the variables carry over. The
    // first click sets value to 1, the clicks that miss or hit the disabled box leave it, and the
    // last one sets it back to 0.
    const Case cases[] = {
        {.name = "on the text",
         .x = textRight - 2,
         .y = 68,
         .result = 1,
         .value = 1,
         .locked = 0,
         .plain = 0},
        {.name = "disabled box", .x = 95, .y = 118, .result = 0, .value = 1, .locked = 0, .plain = 0},
        {.name = "between two items", .x = 300, .y = 90, .result = 0, .value = 1, .locked = 0, .plain = 0},
        {.name = "glyph of the box without text",
         .x = 101,
         .y = 168,
         .result = 1,
         .value = 1,
         .locked = 0,
         .plain = 1},
        {.name = "right of that glyph", .x = 102, .y = 168, .result = 0, .value = 1, .locked = 0, .plain = 1},
        {.name = "glyph's left edge", .x = 90, .y = 60, .result = 1, .value = 0, .locked = 0, .plain = 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Click(c.x, c.y), c.result) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(locked, c.locked) << c.name;
        EXPECT_EQ(plain, c.plain) << c.name;
    }
    // The last click turned the first box from 1 to 0, and that 0 is what the check function
    // received.
    EXPECT_EQ(lastChecked, 0) << "the check function got the new value";
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(ViewEvents, RadioClickStoresItsOwnValue) {
    int choice = 1, on = 1;
    Add_View_Radio_Button(area, 100, 50, "eins", 0x1000, 0, 1, &choice, &on);
    Add_View_Radio_Button(area, 100, 70, "zwei", 0x1000, 0, 2, &choice, &on);
    Set_Field_Check_Callback(area, Remember_Value);
    Show_View_Area(area);
    // The second button's baseline is at 70 + 20 = 90 on the screen, so y 88 hits it and not the
    // first one at 70. Both buttons write to the same variable, each its own value.
    EXPECT_EQ(Click(115, 88), 1);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(lastChecked, 2);
}

TEST_F(ViewEvents, ChoiceTextsShareATargetAndEmptySpaceResetsIt) {
    int target = 0;
    Add_View_Choice_Text(area, 100, 50, "erste", 0x1000, 0, 0, 5, 11, &target);
    Add_View_Choice_Text(area, 200, 50, "zweite", 0x1000, 0, 0, 5, 12, &target);
    Show_View_Area(area);
    EXPECT_EQ(Click(215, 65), 1);
    EXPECT_EQ(target, 12);
    // A click that hits no item clears the shared target of the choice texts to 0. Check boxes
    // behave differently: there a click between items changes nothing and returns 0.
    EXPECT_EQ(Click(300, 200), 1) << "the reset is a change";
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Click(300, 200), 0) << "nothing left to reset";
}

TEST_F(ViewEvents, PictureButtonStoresItsValueHoweverTheMouseLeft) {
    int target = 0, on = 1;
    Add_View_Picture_Button(area, 100, 50, 36, 36, "Glory3.bmp", 0, 0, 0, nullptr, 3, &target, &on);
    Show_View_Area(area);
    Rest_At(120, 80);
    // Press and release are queued separately because they happen in different places. The press
    // lies in the button, which covers 36 px from (110, 70), and it alone decides; the release far
    // outside does not cancel it.
    Script_Mouse_Down(120, 80);
    Script_Mouse_Up(400, 250);
    EXPECT_EQ(Run_View_Area_Events(area), 1);
    EXPECT_EQ(target, 3);
    // The pressed cell (3), then the normal cell (1).
    bool pressed = false;
    // The cells are 36 px wide, so cell 3 begins at 3 x 36 = 108 and ends at 143. The second part
    // of the pattern is the button's corner on the screen.
    for (const std::string &c : Calls())
        pressed |=
            c.find("Glory3.bmp") != std::string::npos && c.find(" 108 0 143 35 110 70") != std::string::npos;
    EXPECT_TRUE(pressed);
}

TEST_F(ViewEvents, ClickAreaStoresAnIntptrValue) {
    std::intptr_t target = 0;
    int token = 0;
    // An address serves as the value because it can need more bits than an int has, so a store cut
    // to int would show up.
    const auto value = reinterpret_cast<std::intptr_t>(&token);
    Add_View_Click_Area(area, 100, 50, 150, 70, value, &target);
    Show_View_Area(area);
    EXPECT_EQ(Click(125, 80), 1);
    EXPECT_EQ(target, value);
}

TEST_F(ViewEvents, ShortKeysStoreTheirValueOnlyWithATarget) {
    sheetShortKeys = {1, 1, 0, 0};
    int target = 0;
    Add_View_Text(area, 10, 20, "Seite", 0, 0, 0);
    Show_View_Area(area);
    Rest_At(100, 100);
    Script_Key(KVO_KEY_ESCAPE);
    EXPECT_EQ(Run_View_Area_Events(area), 0) << "no Escape target";
    // Looking at the key does not take it, so the next line has to remove it. Otherwise the first
    // Escape would still be pending during the second run.
    EXPECT_EQ(hitkey(), 27) << "the key stays pending for the sheet loop";
    getkey();
    Set_View_Area_Escape_Target(area, 9, &target);
    Rest_At(100, 100);
    Script_Key(KVO_KEY_ESCAPE);
    EXPECT_EQ(Run_View_Area_Events(area), 1);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(hitkey(), -1) << "the key was taken";
    // Return and F1 the same way, each with the value of its own target.
    sheetShortKeys = {1, 1, 1, 0};
    // Each target starts at 0 and gets a value of its own, so a key that wrote to the wrong target
    // would be noticed.
    int enter = 0, help = 0;
    Set_View_Area_Enter_Target(area, 3, &enter);
    Set_View_Area_Help_Target(area, 4, &help);
    struct Case {
        int key;
        const int *target;
        int value;
    } cases[] = {{13, &enter, 3}, {KVO_KEY_F1, &help, 4}};
    for (const Case &c : cases) {
        Rest_At(100, 100);
        Script_Key(c.key);
        EXPECT_EQ(Run_View_Area_Events(area), 1) << c.key;
        EXPECT_EQ(*c.target, c.value) << c.key;
    }
}

// The mouse wait ends on a right press only where the area asks for it, when
// a stop flag is set, or when the mouse leaves the region the area watches.
TEST_F(ViewEvents, TheMouseWaitEndsWhereTheAreaSaysSo) {
    Add_View_Text(area, 10, 20, "Seite", 0, 0, 0);
    Show_View_Area(area);
    Set_View_Area_Exit_On_Right_Button(area, 1);
    Rest_At(100, 100);
    Script_Mouse_Down(100, 100, 2);
    Script_Mouse_Up(100, 100, 2);
    // The wait ends on the press itself, so the release queued after it has not been read.
    Wait_View_Area_Mouse(area);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(Script_Sheet_Events_Left(), 1u) << "the release is left";
    // Ending and restarting the script drops that release, as the final check expects an empty
    // queue.
    Script_End();
    Script_Begin();
    Set_View_Area_Exit_On_Right_Button(area, 0);
    // The flag is already set and no event is queued, so the flag alone has to end the wait. It is
    // taken away afterwards so that it cannot also end the next one.
    int stop = 1;
    Set_View_Area_Stop_Flag(area, &stop);
    Wait_View_Area_Mouse(area);
    Set_View_Area_Stop_Flag(area, nullptr);
    // Within the window but outside the watched region (0, 0)-(50, 50): at once.
    Set_View_Area_Hover_Region(area, 0, 0, 50, 50);
    // The earlier right press left this at 1. With it cleared, the position outside the watched
    // region is the one reason left for the wait to end.
    M_RIGHT = 0;
    Rest_At(300, 200);
    Wait_View_Area_Mouse(area);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(ViewEvents, LeavingAFieldWithAKeyEditsTheNextFieldAfterScrollingItIntoView) {
    double first = 1, second = 2;
    char name[8] = "Ab";
    int on = 1, off = 0;
    double skipped = 7;
    Add_View_Number_Field(area, 100, 50, &first, "%6.2f", 0x1000, 0, &on);
    Set_Field_Check_Callback(area, Double_It);
    // This field is disabled and lies between two enabled ones. Moving on has to pass over it, so
    // no editor answer is queued for it.
    Add_View_Number_Field(area, 100, 300, &skipped, "%6.2f", 0x1000, 0, &off);
    Add_View_Text(area, 100, 600, "dazwischen", 0, 0, 0);
    Add_View_Number_Field(area, 100, 900, &second, "%6.2f", 0x1000, 0, &on);
    Add_View_Text_Field(area, 100, 950, name, 0x1000, 0, &on);
    Show_View_Area(area);
    // One click starts the whole chain. The first editor returns 3 and ends with key 13, which
    // leads on to the field at 900; that one returns 4 and ends with key 9, which leads to the
    // text field. The 0 there ends the editing.
    EXPECT_EQ(Click(110, 68,
                    [] {
                        Script_Short_Edit_Float(3, 13);
                        Script_Short_Edit_Float(4, 9);
                        Script_Short_Edit_Text("Xy", 0);
                    }),
              1);
    EXPECT_DOUBLE_EQ(first, 6) << "3, doubled by the check function";
    EXPECT_DOUBLE_EQ(skipped, 7);
    EXPECT_DOUBLE_EQ(second, 4);
    EXPECT_STREQ(name, "Xy");
    int x = -1, y = -1;
    // The content ends at 950 + 10 = 960, so the range is 960 - 300 = 660 and the expected
    // position fits without being clamped.
    Get_View_Area_Scroll_Position(area, &x, &y);
    // The last field's baseline 950 + 5 ends the window: 955 - 300.
    EXPECT_EQ(y, 655);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(ViewEvents, EscapeEndsEditingWithoutMovingOn) {
    double first = 1, second = 2;
    int on = 1;
    Add_View_Number_Field(area, 100, 50, &first, "%6.2f", 0x1000, 0, &on);
    Add_View_Number_Field(area, 100, 80, &second, "%6.2f", 0x1000, 0, &on);
    Show_View_Area(area);
    // Key 27 still stores the 5 and counts as a change, but no second editor opens. No answer is
    // queued for one.
    EXPECT_EQ(Click(110, 68, [] { Script_Short_Edit_Float(5, 27); }), 1);
    EXPECT_DOUBLE_EQ(first, 5);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(ViewEvents, AFieldPartlyScrolledOutDoesNotReact) {
    double value = 1;
    int on = 1;
    Add_View_Number_Field(area, 100, 210, &value, "%6.2f", 0x1000, 0, &on);
    // The line makes the content 1010 high, so scrolling to 200 stays within the range of 1010 -
    // 300 = 710.
    Add_View_Line(area, 0, 0, 10, 1000, 0);
    viewAreas[area].scrollY = 200; // the baseline 10 px below the window's top
    Show_View_Area(area);
    // The baseline is at y 30 on the screen and the field's box starts 13 px above it, at 17,
    // which is outside the window that begins at 20. The click hits the visible part and still
    // does nothing.
    EXPECT_EQ(Click(115, 30), 0);
    EXPECT_DOUBLE_EQ(value, 1);
}

TEST_F(ViewEvents, TextFieldEditKeepsTextsLongerThanFiveHundredBytes) {
    std::string start(600, 'a');
    std::vector<char> buffer(start.begin(), start.end());
    buffer.push_back(0);
    int on = 1;
    // The field takes its capacity from the text it is given, here 600 characters, and the buffer
    // has room for just one more byte, the terminator.
    Add_View_Text_Field(area, 100, 50, buffer.data(), 0x1000, 0, &on);
    Set_Text_Field_Visible_Width(area, 20);
    Show_View_Area(area);
    const std::string edited = std::string(590, 'b') + "0123456789";
    // The editor returns 600 + 8 characters. The digits at the end of the expected text show that
    // the cut falls exactly after the 600th, and that the visible width of 20 plays no part in it.
    EXPECT_EQ(Click(110, 68, [&] { Script_Short_Edit_Text(edited + "overflow", 0); }), 1);
    EXPECT_EQ(std::string(buffer.data()), edited) << "cut at the field's own 600 characters";
}

TEST_F(ViewEvents, ClickIntoATextBoxEditsItAndReportsNoChange) {
    char text[64] = "Auflager\n";
    int on = 1;
    // The limit of 63 leaves one byte of the 64 for the terminator.
    Add_View_Text_Box(area, 20, 20, 300, 200, text, 63, 0, 1, 1, &on);
    Show_View_Area(area);
    Rest_At(40, 50);
    Script_Click(40, 50);          // into the first line
    Script_Key(KVO_KEY_CTRL_HOME); // Ctrl-Home: the text start
    Script_Key('X');
    Script_Click(400, 300); // outside the box: editing ends
    // The text box writes straight into the caller's buffer, so the result is 0 although the text
    // has changed.
    EXPECT_EQ(Run_View_Area_Events(area), 0);
    EXPECT_STREQ(text, "XAuflager\n");
}

} // namespace

namespace {

TEST_F(ViewEvents, DraggingInATextBoxSelectsAndTypingReplacesTheSelection) {
    char text[64] = "Auflager\n";
    int on = 1;
    Add_View_Text_Box(area, 20, 20, 300, 200, text, 63, 0, 1, 1, &on);
    Show_View_Area(area);
    // The box is on the screen at (30, 40); its first line's characters start at x 37.
    Rest_At(200, 150);
    Script_Click(200, 150); // starts editing
    // A drag from before "A" to four characters on, in the box's font.
    const int end = 37 + Get_Text_Width_In_Font("Aufl", kDialogFontMiddle);
    Script_Mouse_Down(37, 50);
    Script_Mouse_Move(end, 50);
    Script_Mouse_Up(end, 50);
    // The typed character takes the place of the four selected ones: "Aufl" goes, "Z" comes and
    // "ager" stays.
    Script_Key('Z');
    Script_Click(400, 300);
    EXPECT_EQ(Run_View_Area_Events(area), 0);
    EXPECT_STREQ(text, "Zager\n");
}

} // namespace

namespace {

TEST_F(ViewEvents, RightClickInATextBoxInsertsASpecialCharacter) {
    char text[64] = "Auflager\n";
    int on = 1;
    Add_View_Text_Box(area, 20, 20, 300, 200, text, 63, 0, 1, 1, &on);
    Show_View_Area(area);
    Rest_At(200, 50);
    Script_Click(200, 50); // right of the first line: the caret before its line feed
    // Button 2 opens the menu at the caret set by the click before. The menu choice and then the
    // character have to be queued in the order in which the box asks for them.
    Script_Mouse_Down(200, 50, 2);
    Script_Menu({0}); // "Sonderzeichen"
    Script_Special_Character(0xE1);
    Script_Click(400, 300);
    EXPECT_EQ(Run_View_Area_Events(area), 0);
    EXPECT_STREQ(text, "Auflager\xE1\n");
    // The log must not be empty before back() is called on it, so this check ends the test instead
    // of continuing.
    ASSERT_FALSE(Host_Log().menus.empty());
    EXPECT_EQ(Host_Log().menus.back(), "Sonderzeichen");
}

TEST_F(ViewEvents, RestingOnAClickAreaShowsItsTooltipUntilTheMouseLeaves) {
    std::intptr_t target = 0;
    Add_View_Click_Area(area, 100, 50, 200, 70, 1, &target);
    Set_Click_Area_Cursor(area, 18);
    Set_Click_Area_Tooltip(area, "Zeile\nloeschen", 0, 0, 0);
    Show_View_Area(area);
    // The mouse starts inside the window but beside the click area, so it is the scripted move
    // that brings up the tooltip.
    Rest_At(20, 30);
    Script_Mouse_Move(150, 80);
    Script_Mouse_Move(500, 500); // out of the window: the wait ends
    // Clearing the log here makes the counts below refer to this run alone.
    Clear_Calls();
    EXPECT_EQ(Run_View_Area_Events(area), 0);
    EXPECT_EQ(Count_Prefix("Save_Screen_Rectangle 150 100 "), 1) << "20 px below the mouse";
    // One save and one restore belong together: the screen under the tooltip is put back when the
    // mouse leaves.
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 1);
    // The first line one line height of the dialog font (12 px) below the box's top.
    EXPECT_TRUE(Has_Call("pxText 155 112 Zeile"));
    EXPECT_EQ(Host_Log().cursor, 0) << "the cursor is reset";
    EXPECT_EQ(target, 0);
}

TEST_F(ViewEvents, PictureChoiceOpensItsPopup) {
    int index = 0, on = 1;
    Add_View_Picture_Choice(area, 100, 50, "Strip.bmp", 20, 16, 3, &index, &on);
    Show_View_Area(area);
    Rest_At(120, 75);
    // The click opens the popup with entry 0 chosen. The down key moves to entry 1 and Return
    // accepts it, so the index is written and the run reports a change.
    Script_Click(120, 75);
    Script_Timer_Tick(1);
    Script_Key(KVO_KEY_DOWN);
    Script_Key(KVO_KEY_RETURN);
    EXPECT_EQ(Run_View_Area_Events(area), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

} // namespace
