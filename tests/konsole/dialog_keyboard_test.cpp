// The main dialog with a person's mouse and keyboard, scripted on the
// recorder through the program's entry and main loop: one click opens a
// field's editor however the pointer moves or rests after it, Escape means
// the same every time, and the keys of every text editor (clipboard,
// selection, the length limit) work in the fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "support/support.h"

namespace {

namespace host = kvo::host;
using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;
using kvo::dialogtest::Field_Of;

constexpr int kReturn = 13, kEscape = 27;

void Type(const std::string &text) {
    for (char c : text)
        host::Script_Key(static_cast<unsigned char>(c));
}

// How the click reaches the field: a quick one, one held, or one after
// which the hand shakes; what follows is typed without another click.
enum class Press { Quick, Held, Shaken };
void Click_Once(const void *value, Press press) {
    const auto [x, y] = Field_Of(value);
    ASSERT_GE(x, 0) << "no field on the page";
    host::Script_Mouse_Move(x, y);
    if (press == Press::Held) {
        host::Script_Mouse_Down(x, y);
        host::Script_Timer_Tick(700);
        host::Script_Mouse_Up(x, y);
    } else {
        host::Script_Click(x, y);
    }
    // The pointer rests, or moves a pixel, before the first key.
    host::Script_Timer_Tick(200);
    if (press == Press::Shaken) host::Script_Mouse_Move(x + 1, y + 1);
}

class DialogKeyboard : public kvo::dialogtest::PagesRun {};

class OneClick : public kvo::dialogtest::PagesRun, public ::testing::WithParamInterface<Press> {};

TEST_P(OneClick, OpensTheFieldsEditorHoweverThePointerMovesAfterIt) {
    static Press press;
    press = GetParam();
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Click_Once(&positionModel.corbelHeight, press);
        Type("45");
        host::Script_Key(kReturn);
        host::Script_Key(kEscape); // the next field, opened by the Return, is left as it is
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 45.0);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

std::string Press_Name(const ::testing::TestParamInfo<Press> &info) {
    return info.param == Press::Quick ? "Quick" : info.param == Press::Held ? "Held" : "Shaken";
}
INSTANTIATE_TEST_SUITE_P(Presses, OneClick, ::testing::Values(Press::Quick, Press::Held, Press::Shaken),
                         Press_Name);

TEST_F(DialogKeyboard, OneClickOpensATableCell) {
    After_Build() = [](int sheet) {
        if (sheet != 2 || Builds() != 2) return;
        auto *first = static_cast<ForceTableRow *>(Get_First_Table_Row(forcePage.forceTables[0]));
        ASSERT_NE(first, nullptr);
        Click_Once(&first->forceA, Press::Shaken);
        Type("420");
        host::Script_Key(KVO_KEY_TAB); // Tab ends the cell and moves on
        host::Script_Key(kEscape);
        End(false);
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, 420000.0);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

// The bar's pixels as the dialog drew them, and as they are when the end
// question opens after the pointer passed every button and "?" was used.
std::vector<std::uint32_t> barBefore, barAtEnd;
int (*realFinish)() = nullptr;

std::vector<std::uint32_t> Bar_Pixels() {
    return host::Screen_Rectangle_Pixels(NPIXEL_X - 321 - 10, 3 + 6, NPIXEL_X - 6, 3 + 6 + 36);
}

TEST_F(DialogKeyboard, OnlyTheButtonUnderThePointerShowsItsHoverAndNoneStaysPressed) {
    KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    barBefore.clear();
    barAtEnd.clear();
    realFinish = dialogQuestions.finishEditing;
    dialogQuestions.finishEditing = [] {
        barAtEnd = Bar_Pixels();
        return realFinish();
    };
    After_Build() = [](int) {
        if (Builds() != 1) return;
        barBefore = Bar_Pixels();
        host::Script_Sheet_Press(kToolbarAreaId);
        const int y = 3 + 6 + 18;
        for (int dx : {-10, 45, 90, 135, 180, 225, 270}) {
            host::Script_Mouse_Move(NPIXEL_X - 321 + dx + 20, y);
            host::Script_Timer_Tick(100);
        }
        host::Script_Mouse_Move(NPIXEL_X - 321 + 135 + 20, 300); // off the bar
        Toolbar_Click(5);                                        // "?"
        host::Script_Mouse_Move(NPIXEL_X - 321 + 135 + 20, 300);
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    KVOSetEnv("DATA", "", 1);
    ASSERT_FALSE(barBefore.empty());
    EXPECT_TRUE(barAtEnd == barBefore) << "a hover or pressed picture stayed on the bar";
}

int Sheets_Titled(const std::string &title) {
    int n = 0;
    for (const auto &sheet : host::Host_Log().sheets)
        n += sheet.title == title;
    return n;
}

// Escape on the bare dialog is the sheet's break, wherever the pointer is
// and whatever came before: the end question opens with nothing chosen, so
// that a stray Return neither saves nor ends; Escape closes it again.
const char *const kEscapeCases[] = {"FreshStartPointerOverThePage", "RightAfterAHelpBox",
                                    "AfterAnEditLeftWithEscape", "PointerRestingOnTheToolBar"};

class EscapeOnTheDialog : public kvo::dialogtest::PagesRun, public ::testing::WithParamInterface<int> {};

TEST_P(EscapeOnTheDialog, AsksTheEndQuestionEveryTimeWithNothingChosen) {
    static int index;
    index = GetParam();
    After_Build() = [](int) {
        if (Builds() != 1) return;
        if (index == 0) host::Script_Mouse_Move(400, 600);
        if (index == 1) Toolbar_Click(5);
        if (index == 2) {
            Click_Once(&positionModel.corbelHeight, Press::Quick);
            host::Script_Key(kEscape); // closes the editor, not the dialog
        }
        if (index == 3) {
            host::Script_Sheet_Press(kToolbarAreaId);
            host::Script_Mouse_Move(NPIXEL_X - 321 + 135 + 20, 3 + 6 + 18);
            host::Script_Timer_Tick(100);
        }
        host::Script_Key(kEscape);
        host::Script_Key(kReturn); // nothing chosen: the question stays
        host::Script_Key(kEscape); // closes it
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Sheets_Titled("BEARBEITUNG BEENDEN"), 2) << "once by Escape, once by the end button";
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

std::string Escape_Case_Name(const ::testing::TestParamInfo<int> &info) { return kEscapeCases[info.param]; }
INSTANTIATE_TEST_SUITE_P(Cases, EscapeOnTheDialog, ::testing::Range(0, 4), Escape_Case_Name);

// A load's name cell (40 characters) with the keys of any desktop editor:
// Home, Shift+End and Ctrl+C copy the name; Ctrl+A and Ctrl+V replace it
// by a longer text, which stops at the limit and the window says so.
TEST_F(DialogKeyboard, TheNameCellCopiesPastesAndStopsAtItsLimitSayingSo) {
    static std::string before;
    before.clear();
    KVOSetClipboardText("");
    After_Build() = [](int sheet) {
        if (sheet != 2 || Builds() != 2) return;
        auto *first = static_cast<ForceTableRow *>(Get_First_Table_Row(forcePage.forceTables[0]));
        ASSERT_NE(first, nullptr);
        // 24 characters: pasted twice behind itself they pass the 40 of the cell.
        std::snprintf(first->name, sizeof first->name, "%s", "Eigengewicht und Verkehr");
        Build_Table_Items(forcePage.forceTables[0]);
        before = first->name;
        Click_Once(first->name, Press::Quick);
        host::Script_Key(KVO_KEY_HOME);
        host::Script_Key(KVO_KEY_END, 3); // with Shift
        host::Script_Key(KVO_KEY_CTRL_C); // Ctrl+C
        host::Script_Key(KVO_KEY_CTRL_A); // Ctrl+A
        host::Script_Key(KVO_KEY_CTRL_V); // Ctrl+V: what was copied, at once
        host::Script_Key(KVO_KEY_END);
        host::Script_Key(KVO_KEY_CTRL_V); // and once more behind it: too long for the cell
        host::Script_Key(kReturn);
        host::Script_Key(kEscape);
        End(false);
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    char clip[128] = {};
    KVOGetClipboardText(clip, sizeof clip);
    const std::string name = before.substr(0, before.find_last_not_of(' ') + 1);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(std::string(clip).substr(0, name.size()), name)
        << "Shift+End selected the name, Ctrl+C copied it";
    const std::string twice = (std::string(clip) + clip).substr(0, 40);
    const std::string stored = positionModel.designLoads[0].name;
    EXPECT_EQ(stored.substr(0, stored.find_last_not_of(' ') + 1),
              twice.substr(0, twice.find_last_not_of(' ') + 1));
    bool told = false;
    for (const std::string &call : host::Host_Log().serviceCalls)
        told = told || call.find("chstens 40 Zeichen") != std::string::npos;
    EXPECT_TRUE(told) << "the cut at the limit is shown";
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

// The field that Tab moves on to shows that it has the focus (its editor's
// frame with the value selected) before anything is typed into it.
int selectionAtLength = 0;
void Look_At_The_Length_Field() {
    const auto [x, y] = Field_Of(&positionModel.corbelLength);
    if (x < 0) return;
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(153, 204, 255), &r, &g, &b);
    const std::uint32_t blue = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    int n = 0;
    for (std::uint32_t p : host::Screen_Rectangle_Pixels(x - 8, y - 12, x + 60, y + 8))
        n += (p & 0x00ffffffu) == blue;
    selectionAtLength = std::max(selectionAtLength, n);
}

TEST_F(DialogKeyboard, TheFieldTabMovesOnToShowsTheFocusBeforeAKey) {
    selectionAtLength = 0;
    static KVOIdleFct previous = nullptr;
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Click_Once(&positionModel.corbelHeight, Press::Quick);
        host::Script_Key(KVO_KEY_TAB); // Tab: on to l_k
        host::Script_Timer_Tick(100);  // nothing typed yet: a look at the screen
        host::Script_Key(kEscape);
        End(false);
        previous = KVOSetIdleFct(Look_At_The_Length_Field);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    KVOSetIdleFct(previous);
    EXPECT_GT(selectionAtLength, 20) << "l_k's value shown selected in its open editor";
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

// Sheet 1 fits its area: no slider of the page stands beside the window's
// own scroll bar.
TEST_F(DialogKeyboard, APageThatFitsItsAreaHasNoSliderDrawn) {
    static long shades = 0;
    After_Build() = [](int) {
        if (Builds() != 1) return;
        const host::SheetRecord *sheet = host::Top_Sheet();
        for (const host::SheetItem &item : sheet->items) {
            if (item.kind != host::SheetItemKind::VSlider) continue;
            const host::SheetItemBox box = host::Sheet_Item_Box(*sheet, item);
            std::vector<std::uint32_t> p = host::Screen_Rectangle_Pixels(box.x0, box.y0, box.x1, box.y1);
            std::sort(p.begin(), p.end());
            shades = std::unique(p.begin(), p.end()) - p.begin();
        }
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(shades, 1) << "the bare face where the slider would stand";
}

} // namespace

namespace {

namespace host = kvo::host;
using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;

class DialogWheel : public kvo::dialogtest::PagesRun {};

// Sheet 2 with the fatigue check on and eight fatigue rows is longer than its
// area: the wheel over the page scrolls it 10 px a notch, both the turn that
// ends the page's own wait and the turns the sheet's loop takes after it.
TEST_F(DialogWheel, TheWheelOverALongPageScrollsIt) {
    static int phase = 0, contentHeight = 0, windowHeight = 0, scrolledTo = -1, wheelLeft = 99;
    phase = 0;
    After_Build() = [](int sheet) {
        const int area = Get_Main_View_Area();
        if (Builds() == 1) {
            positionModel.fatigueCheck = 1;
            Alloc_Load_List(&positionModel, 8, kFatigueLoadList);
            for (int i = 0; i < 8; ++i) {
                positionModel.fatigueLoads[i].horizontalForce = 10000.0 * i;
                positionModel.fatigueLoads[i].verticalForce = 100000.0 + 10000.0 * i;
            }
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2 && phase == 0) {
            phase = 1;
            int w = 0, sx = 0, sy = 0, ox = 0, oy = 0;
            Get_View_Area_Extent(area, &w, &contentHeight);
            Get_View_Area_Size(area, &w, &windowHeight);
            Get_View_Area_Scroll_Position(area, &sx, &sy);
            Get_View_Area_Screen_Origin(area, &ox, &oy);
            ASSERT_EQ(sy, 0);
            host::Script_Mouse_Move(ox + w / 2, oy + windowHeight / 2);
            host::Script_Wheel(-3); // ends the page's wait
            host::Script_Wheel(-2); // the sheet's loop
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (phase == 1 && host::Script_Sheet_Events_Left() == 0) {
            phase = 2;
            int sx = 0;
            Get_View_Area_Scroll_Position(area, &sx, &scrolledTo);
            wheelLeft = M_SCROLL;
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_GT(contentHeight, windowHeight + 50) << "the page is longer than its area";
    EXPECT_EQ(scrolledTo, 50);
    EXPECT_EQ(wheelLeft, 0);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

} // namespace
