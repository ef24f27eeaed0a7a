/*
 * Runs property sheets with no user at the screen. A test queues events between Script_Begin and
 * Script_End, builds a sheet with Define_Prop_Sheet and the Add calls, and lets Edit_Prop_Sheet
 * take events until one yields an answer, the id of the element used. Typed and chosen values go
 * into the variables whose addresses the sheet was given, so the tests read them back from Dialog
 * and ListSheet after an answer. With no event to take, the sheet gives its cancel answer. Sheets
 * stack: Define_Prop_Sheet puts one on top and Undefine_Prop_Sheet takes it off.
 */
#include "host/sheets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/events.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::host::SheetItemKind;

class Sheets : public kvo::test::HostTest {
  protected:
    // Failures are collected instead of failing the test, for the tests
    // that provoke them.
    void Collect_Failures() {
        // The handler holds this, so it must not be called once the fixture is gone.
        kvo::host::Set_Script_Failure_Handler([this](const std::string &what) { failures.push_back(what); });
    }
    std::vector<std::string> failures;
};

// A small dialog: break 1, OK 2, a text field 14, a number field 5, an
// escape area 20 and a help key.
struct Dialog {
    // The sheet writes to these fields through the addresses taken in Define, so the object must
    // stay in place until the sheet is closed. 21 bytes hold the field's 20 characters and the
    // terminator.
    char name[21] = "old";
    double value = 1.5;
    // -1 so that the 0 written for an unmoved sheet can be told from no write.
    int dx = -1, dy = -1;
    int okButton = 0;
    void Define() {
        Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Test", 5, 1);
        Add_Single_Button_to_PS(110, 270, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        okButton = Add_Single_Button_to_PS(360, 270, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Add_Help_to_PS(240, 270, 1, 0, 0, "TEST_TOPIC");
        Add_Text_to_PS(110, 150, 10, name, 20, 1, 14);
        Add_Float_to_PS(110, 180, 6, "%6.2f", &value, 1, 5);
        Add_Escape_Area_to_PS(110, 200, 390, 260, 1, 20);
        Activate_Prop_Sheet();
        // Keeps the addresses rather than giving a one-time value: the test sees 0, 0 here and 30,
        // -10 after the scripted move.
        Prop_Sheet_Displacement(&dx, &dy);
    }
};

TEST_F(Sheets, ScriptedEventsDriveTheSheetLoop) {
    Dialog d;
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Type_Text(14, "a name longer than twenty");
    kvo::host::Script_Sheet_Type_Float(5, 2.25);
    kvo::host::Script_Sheet_Move(30, -10);
    kvo::host::Script_Sheet_Help();
    kvo::host::Script_Sheet_Press(20);
    kvo::host::Script_Sheet_Press(2);
    d.Define();
    EXPECT_EQ(d.dx, 0);
    EXPECT_EQ(d.dy, 0);

    EXPECT_EQ(Edit_Prop_Sheet(), 14);
    EXPECT_STREQ(d.name, "a name longer than t"); // cut to the field's 20 characters
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(d.value, 2.25);
    // The move and the help key are taken on the way to the next answer.
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(d.dx, 30);
    EXPECT_EQ(d.dy, -10);
    ASSERT_EQ(kvo::host::Host_Log().helpTopics.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().helpTopics[0], "TEST_TOPIC");
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(kvo::host::Script_Sheet_Events_Left(), 0u);
    Undefine_Prop_Sheet();
    kvo::host::Script_End();

    // The record outlives the sheet.
    EXPECT_EQ(kvo::host::Top_Sheet(), nullptr);
    const auto *sheet = kvo::host::Last_Sheet("Test");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->open);
    EXPECT_TRUE(sheet->activated);
    // Six events were used up in four calls, since the move and the help key give no answer of
    // their own.
    EXPECT_EQ(sheet->edits, 4);
    EXPECT_EQ(sheet->sheetNumber, 5);
    const auto *ok = kvo::host::Find_Sheet_Item(*sheet, 2, SheetItemKind::Button);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->raster, "ok");
    EXPECT_EQ(ok->handle, d.okButton);
    EXPECT_EQ(ok->x0, 360);
}

TEST_F(Sheets, WithoutAScriptASheetAnswersItsCancelResult) {
    struct Case {
        bool breakButton, windowsBreak, okButton;
        int expected;
    };
    // The ids 1, 9 and 2 differ, so the answer shows which rule chose it. In the second row OK is
    // present too, yet the window's id wins.
    const Case cases[] = {
        {true, true, true, 1},   // the break button first
        {false, true, true, 9},  // then the window's break id
        {false, false, true, 2}, // a sheet with only OK answers OK
        {false, false, false, 0},
    };
    for (const auto &c : cases) {
        Define_Prop_Sheet(0, 0, 100, 100, 1, 1, "C", 1, 1);
        if (c.breakButton) Add_Single_Button_to_PS(5, 80, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        if (c.okButton) Add_Single_Button_to_PS(60, 80, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        if (c.windowsBreak) Set_Windows_Break_Button(9);
        Activate_Prop_Sheet();
        EXPECT_EQ(Edit_Prop_Sheet(), c.expected);
        Undefine_Prop_Sheet();
    }
    // Editors end with the escape key and leave the value alone.
    double v = 3.0;
    char text[8] = "abc";
    // Cleared first so that the escape key found below must have been put there by the editors.
    LAST_SHEET_EDIT_KEY = 0;
    EXPECT_EQ(Short_Edit_Float(0, 0, "%f", &v), KVO_KEY_ESCAPE);
    EXPECT_EQ(Short_Edit_Text(0, 0, text, 7, 0), KVO_KEY_ESCAPE);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, KVO_KEY_ESCAPE);
    EXPECT_EQ(v, 3.0);
    EXPECT_STREQ(text, "abc");
    char file[16] = "";
    EXPECT_EQ(KVOGetFileNameEx(file, sizeof file), 0);
}

TEST_F(Sheets, ScriptFaultsAreReportedAndTheSheetCancels) {
    Collect_Failures();
    Dialog d;
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(77);          // no such element
    kvo::host::Script_Short_Edit_Float(1.0, 0); // an editor's event in the sheet loop
    d.Define();
    // State -1 turns an element off and 1 turns it on, as for the scrollable area further down.
    Change_Activity_PS(d.okButton, -1);
    kvo::host::Script_Sheet_Press(2); // an inactive button cannot be pressed
    // A faulty event is used up, reported once and answered with the break button's 1. Three
    // events and one call on an empty script make the four failures.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1); // exhausted
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[0].find("77"), std::string::npos);
    EXPECT_NE(failures[3].find("unscripted"), std::string::npos);
    Undefine_Prop_Sheet();
    kvo::host::Script_End();
}

// At namespace scope because Record_Paint is a plain function with no object to record into; it
// outlives a test, so the test clears it first.
std::vector<std::vector<int>> paints;
void Record_Paint(int sx, int sy, int x0, int y0, int x1, int y1, std::intptr_t user) {
    paints.push_back({sx, sy, x0, y0, x1, y1, static_cast<int>(user)});
}

TEST_F(Sheets, ScrollableAreasPaintAndClampTheirScrollPosition) {
    paints.clear();
    Define_Prop_Sheet(100, 100, 600, 500, 1, 1, "Area", 5, 1);
    // 110 to 510 and 140 to 440 make the window 400 x 300; the 7 comes back as the callback's last
    // argument.
    const int area = Add_Scrollable_Area_to_PS(110, 140, 510, 440, 1, 0, 10, 10, Record_Paint, 7, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    EXPECT_GT(slider, 0);
    EXPECT_TRUE(paints.empty()); // nothing is painted before the sheet is shown
    Activate_Prop_Sheet();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0], (std::vector<int>{0, 0, 110, 140, 510, 440, 7}));

    // A 400 x 300 window over 1000 x 1000 content scrolls at most 600 x 700.
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 1000);
    // x is held at 1000 - 400 = 600, and y, being negative, at 0.
    Set_Scrollable_Area_PS(area, 5000, -20);
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 0);
    // Content smaller than the window does not scroll at all.
    Resize_Origin_of_Scrollable_Area_PS(area, 100, 100);
    // 100 - 400 is negative, so the limit becomes 0, and the old 600 is pulled back without
    // another Set call.
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 0);

    // The screen window follows the sheet when the user moves it.
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Move(20, 5);
    kvo::host::Script_Sheet_Press(0); // not on the sheet: ends the loop with cancel
    // Pressing 0 is a script fault, so the collecting handler must be in place before the loop
    // runs, or the test would fail.
    Collect_Failures();
    Edit_Prop_Sheet();
    kvo::host::Script_End();
    // Drops whatever the scrolling and the move painted, so that the count of one belongs to
    // Change_Activity_PS alone.
    paints.clear();
    Change_Activity_PS(area, 1);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0], (std::vector<int>{0, 0, 130, 145, 530, 445, 7}));
    Change_Activity_PS(area, -1);
    kvo::host::Repaint_Sheet();
    EXPECT_EQ(paints.size(), 1u); // an inactive area is not painted
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, InPlaceEditorsAndFileDialogTakeTheirEvents) {
    kvo::host::Script_Begin();
    kvo::host::Script_Short_Edit_Float(12.5, 0);
    // The second argument is the key that ends the edit; the editor returns it and leaves it in
    // LAST_SHEET_EDIT_KEY.
    kvo::host::Script_Short_Edit_Text("abcdefghij", 328);
    kvo::host::Script_Short_Edit_Text("abcdefghij", 0);
    kvo::host::Script_File_Dialog(std::string("C:\\DATA\\LASTEN.TXT"));
    kvo::host::Script_File_Dialog(std::nullopt);
    double v = 0;
    EXPECT_EQ(Short_Edit_Float(10, 10, "%5.1f", &v), 0);
    EXPECT_EQ(v, 12.5);
    char text[11] = "";
    EXPECT_EQ(Short_Edit_Text(10, 10, text, 4, 0), 328);
    EXPECT_STREQ(text, "abcd"); // the visible width bounds the edit
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 328);
    Set_Short_Edit_Text_Scrollmode(8);
    EXPECT_EQ(Short_Edit_Text(10, 10, text, 4, 0), 0);
    EXPECT_STREQ(text, "abcdefgh"); // the scroll length bounds it for one edit
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    InitKVOGetFileNameEx(0, "Dateiname", "C:\\", "alle Dateien (*.*)", 261);
    // Nine characters and the terminator fit, so the path is cut after the L; the answer is still
    // 1.
    char file[10] = "";
    EXPECT_EQ(KVOGetFileNameEx(file, sizeof file), 1);
    EXPECT_STREQ(file, "C:\\DATA\\L");
    EXPECT_EQ(KVOGetFileNameEx(file, sizeof file), 0);
    kvo::host::Script_End();
}

TEST_F(Sheets, FramesAreMovedOntoTheScreenAndSheetsNest) {
    struct Case {
        int x0, y0, x1, y1, ex0, ey0;
    };
    const int W = NPIXEL_X, H = NPIXEL_Y;
    // In the last row the frame sticks out by 50 and 90: x1 moves from W + 49 to W - 1, the last
    // column, and x0 with it from W - 50 to W - 100.
    const Case cases[] = {
        {10, 20, 110, 120, 10, 20},                         // inside: unchanged
        {-30, -5, 70, 95, 0, 0},                            // off the top left
        {W - 50, H - 10, W + 49, H + 89, W - 100, H - 100}, // off the bottom right
    };
    for (const auto &c : cases) {
        int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
        Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        EXPECT_EQ(x0, c.ex0);
        EXPECT_EQ(y0, c.ey0);
        EXPECT_EQ(x1 - x0, c.x1 - c.x0); // the size stays
        EXPECT_EQ(y1 - y0, c.y1 - c.y0);
    }

    Define_Prop_Sheet(0, 0, 100, 100, 1, 1, "outer", 1, 1);
    Add_Single_Button_to_PS(5, 80, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int reg = Add_Register_to_PS(4, 6, 96, 96, 50);
    const int first = Add_Member_to_Register(reg, 4, 40, 1, 10001);
    const int second = Add_Member_to_Register(reg, 41, 80, 1, 10002);
    // Selection goes by the member's handle, while the press below names its id 10002; the sheet's
    // record then holds the handle again.
    Set_Selected_Register_Member(reg, first);
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(10002);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002); // a tab answers its id and becomes selected
    kvo::host::Script_End();
    const auto &items = kvo::host::Top_Sheet()->items;
    for (const auto &item : items) {
        if (item.kind == SheetItemKind::Register) {
            EXPECT_EQ(item.selectedMember, second);
        }
    }
    Define_Prop_Sheet(0, 0, 50, 50, 1, 1, "inner", 2, 1);
    Add_Single_Button_to_PS(5, 30, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    // The script has ended, so both sheets answer by the cancel rule: the inner has just OK,
    // giving 2, the outer its break button, 3.
    EXPECT_EQ(Edit_Prop_Sheet(), 2); // the inner sheet runs
    Undefine_Prop_Sheet();
    EXPECT_EQ(kvo::host::Top_Sheet()->title, "outer");
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    Undefine_Prop_Sheet();
    EXPECT_EQ(kvo::host::Host_Log().sheets.size(), 2u);
}

} // namespace

namespace {

using namespace kvo::host;

// A list of five concrete grades showing three rows at a time, and a check box.
struct ListSheet {
    // Positions count from 0, so grade 1 is the second row, C16/20, and 5 is the first position
    // that does not exist. The fields list and box are handles for the calls on single elements.
    int grade = 1, creep = 0;
    int list = 0, box = 0;
    void Define() {
        Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Listen", 5, 1);
        list = Add_Stringlist_to_PS(120, 140, 8, 3, &grade, 1, 4);
        const char *grades[] = {" C12/15", " C16/20", " C20/25", " C25/30", " C30/37"};
        for (int i = 0; i < 5; ++i)
            Fill_Stringlist_of_PS(list, i, grades[i], i == 4 ? Nearest_RGB_Color(255, 0, 0) : BLACK_CI);
        box = Add_Logical_Button_to_PS(120, 200, &creep, "Kriechen und Schwinden", 1, 51);
        // The sole button answers 1, which is therefore also this sheet's cancel answer.
        Add_Single_Button_to_PS(360, 270, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
    }
};

TEST_F(Sheets, StringListsTakeTheChosenPositionAndCheckBoxesTurn) {
    ListSheet s;
    Collect_Failures();
    Script_Begin();
    Script_Sheet_Choose(4, 3);
    Script_Sheet_Press(51);
    Script_Sheet_Press(51);
    Script_Sheet_Choose(4, 5); // no such entry
    s.Define();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(s.grade, 3);
    EXPECT_EQ(Edit_Prop_Sheet(), 51);
    EXPECT_EQ(s.creep, 1);
    EXPECT_EQ(ActivState_of_Button_PS(s.box), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 51);
    EXPECT_EQ(s.creep, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 1) << "a bad entry fails the script and the sheet cancels";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("entry 5"), std::string::npos);
    EXPECT_EQ(s.grade, 3);

    Truncate_Stringlist_of_PS(s.list, 2);
    EXPECT_EQ(Top_Sheet()->items[0].entries.size(), 2u);
    Fill_Stringlist_of_PS(s.list, 1 << 20, "far", BLACK_CI);
    EXPECT_EQ(Top_Sheet()->items[0].entries.size(), 2u) << "a position far off is ignored";
    Script_End();
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, AClickedListOpensUnderItsFieldAndLeavesTheScreenAsItWas) {
    ListSheet s;
    Script_Begin();
    s.Define();
    // The field at (120, 140) is 18 px high: the open list starts at y 158, rows 14 px.
    const int x = 130, onField = 148, firstRow = 140 + 18 + 1 + 7;
    const auto before = Screen_Rectangle_Pixels(100, 100, 400, 300);
    // The rows build on each other, as the grade carries over. With 1 chosen, positions 0 to 2
    // show and the third is 2. Escape and the click outside give no answer, so a button press must
    // end the loop. The wheel brings up positions 2 to 4, whose third row is 4.
    struct Case {
        const char *what;
        std::function<void()> script;
        int answer, grade;
    } cases[] = {
        {"the third row shown (around the chosen second)",
         [&] { Script_Click(x, onField), Script_Click(x, firstRow + 28); }, 4, 2},
        {"Escape keeps the choice",
         [&] { Script_Click(x, onField), Script_Key(KVO_KEY_ESCAPE), Script_Sheet_Press(1); }, 1, 2},
        {"a click outside keeps it",
         [&] { Script_Click(x, onField), Script_Click(390, 120), Script_Sheet_Press(1); }, 1, 2},
        {"the wheel scrolls the rows",
         [&] { Script_Click(x, onField), Script_Wheel(-1), Script_Click(x, firstRow + 28); }, 4, 4},
        {"arrow keys and Return",
         [&] {
             // From 4, two steps up lead to 2, and Return takes it with the list's id as the
             // answer.
             Script_Click(x, onField), Script_Key(KVO_KEY_UP), Script_Key(KVO_KEY_UP),
                 Script_Key(KVO_KEY_RETURN);
         },
         4, 2},
    };
    for (const Case &c : cases) {
        c.script();
        EXPECT_EQ(Edit_Prop_Sheet(), c.answer) << c.what;
        EXPECT_EQ(s.grade, c.grade) << c.what;
        EXPECT_EQ(Script_Sheet_Events_Left(), 0u) << c.what;
        EXPECT_EQ(M_SCROLL, 0) << c.what << ": the list's wheel is not left for the sheet";
    }
    // The closed field shows the choice, so it must be back at 1, as when the first picture was
    // taken, before the pixels can match.
    s.grade = 1;
    Repaint_Sheet();
    Change_Activity_PS(s.list, 1);
    EXPECT_EQ(Screen_Rectangle_Pixels(100, 100, 400, 300), before) << "the open list is gone without a trace";
    Script_End();
    Undefine_Prop_Sheet();
}

} // namespace
