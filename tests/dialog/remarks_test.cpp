#include "dialog/remarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "dialog/view_area.h"
#include "foundation/memhooks.h"
#include "host/env.h"
#include "host/events.h"
#include "host/sheets/sheet_paint.h"
#include "support/dialog/layout_walk.h"
#include "support/dialog/toolkit_fixture.h"
#include "support/support.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

class Remarks : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Close_View_Area(0);
    }
};

TEST_F(Remarks, CapacityIsFourTimesTheTextAtLeast5000) {
    EXPECT_EQ(Remarks_Capacity(nullptr), 5000);
    EXPECT_EQ(Remarks_Capacity("kurz"), 5000);
    EXPECT_EQ(Remarks_Capacity(std::string(2000, 'a').c_str()), 8000);
}

TEST_F(Remarks, CancelReturnsTheCallersTextUntouched) {
    char *text = KVO_STRDUP("Vorbemerkung\n");
    Script_Sheet_Press(2); // the window's close button
    char *kept = Edit_Remarks_Text(text, "Vorbemerkungen");
    EXPECT_EQ(kept, text);
    EXPECT_STREQ(kept, "Vorbemerkung\n");
    KVO_FREE(kept);
}

TEST_F(Remarks, ConfirmReturnsANewCopyOfTheEditedText) {
    char *text = KVO_STRDUP("alt\n");
    // The sheet is 600 x 400 around the screen centre (640, 512): its view
    // area starts at (345, 346) and is 589 px wide; "bestätigen" sits at
    // (589 - 40, 15) in it, the text box from y 60 on.
    const int ox = 345, oy = 346;
    Script_Click(ox + 100, oy + 100); // into the text box
    Script_Key(KVO_KEY_CTRL_HOME);    // Ctrl-Home
    Script_Key('X');
    Script_Click(ox + 300, oy + 30); // outside the box: editing ends
    Script_Click(ox + 560, oy + 30); // "bestätigen"
    char *kept = Edit_Remarks_Text(text, "Vorbemerkungen");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept, "Xalt\n");
    KVO_FREE(kept);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(Remarks, AClickPastALinesEndPutsTheCaretAfterItsLastCharacter) {
    // A remark kept without its final line feed: Return after a click right
    // of the line opens a new line and leaves the full stop where it was.
    struct Case {
        const char *text, *expected;
    };
    const Case cases[] = {{"Erste Zeile.", "Erste Zeile.\n"}, {"Erste Zeile.\n", "Erste Zeile.\n\n"}};
    for (const Case &c : cases) {
        char *text = KVO_STRDUP(c.text);
        const int ox = 345, oy = 346;    // the view area of the sheet (see above)
        Script_Click(ox + 400, oy + 72); // right of line 0 of the text box
        Script_Key(KVO_KEY_RETURN);
        Script_Click(ox + 300, oy + 30);
        Script_Click(ox + 560, oy + 30); // "bestätigen"
        char *kept = Edit_Remarks_Text(text, "Vorbemerkungen");
        ASSERT_NE(kept, nullptr);
        EXPECT_STREQ(kept, c.expected) << c.text;
        KVO_FREE(kept);
    }
}

TEST_F(Remarks, TheSheetShowsItsTitleAndTheExplanation) {
    Script_Sheet_Press(2);
    KVO_FREE(Edit_Remarks_Text(KVO_STRDUP("x\n"), "Vorbemerkungen"));
    const SheetRecord *sheet = Last_Sheet("Vorbemerkungen");
    ASSERT_NE(sheet, nullptr);
    const kvo::host::detail::ScreenRect bar = kvo::host::detail::Title_Bar(*sheet);
    EXPECT_GT(bar.x1, bar.x0) << "the title bar names the sheet";
    EXPECT_LE(bar.y1, sheet->y0 + 34) << "above the content";
    bool explanation = false;
    for (const std::string &call : Host_Log().pixelCalls)
        explanation = explanation || call.find("Geben Sie hier Ihre Anmerkungen ein.") != std::string::npos;
    EXPECT_TRUE(explanation);
}

TEST_F(Remarks, TheEditorsTextsClearItsPicturesAndEachOther) {
    setenv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    const std::size_t from = Host_Log().sheets.size();
    kvo::host::Record_Drawing(true);
    Script_Sheet_Press(2);
    KVO_FREE(Edit_Remarks_Text(KVO_STRDUP("Erste Zeile.\nZweite Zeile.\n"), "Vorbemerkungen"));
    kvo::host::Record_Drawing(false);
    unsetenv("DATA");
    for (const std::string &f : kvo::layouttest::Check_Recorded_Sheets("remarks editor", from))
        ADD_FAILURE() << f;
}

TEST_F(Remarks, NarrowScreenNarrowsTheSheet) {
    const int saved = NPIXEL_X;
    NPIXEL_X = 600;
    Script_Sheet_Press(2);
    char *kept = Edit_Remarks_Text(nullptr, "Vorbemerkungen");
    EXPECT_EQ(kept, nullptr);
    const SheetRecord *sheet = Last_Sheet("Vorbemerkungen");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->x1 - sheet->x0 + 1, 550);
    NPIXEL_X = saved;
}

TEST_F(Remarks, WrappedTextBreaksAtBlanksAndAt311Characters) {
    const int area = Create_View_Area(0, 0, 800, 600, 0, 0);
    int y = 20;
    // 80 px: ten characters of the system font's 8 px.
    Add_View_Wrapped_Text(area, 10, 80, &y, "aaaa bbbbbb cc\n\nende", 0, 0, 15);
    EXPECT_EQ(y, 20 + 4 * 15) << "the empty line advances too";
    std::string lines;
    for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
        lines += std::string(item->text) + "|";
    EXPECT_EQ(lines, "aaaa |bbbbbb cc|ende|");
    Free_View_Items(area);
    y = 0;
    Add_View_Wrapped_Text(area, 10, 100000, &y, std::string(700, 'z').c_str(), 0x1000, 0, 10);
    ASSERT_NE(Get_View_Area(area)->first, nullptr);
    EXPECT_EQ(std::strlen(Get_View_Area(area)->first->text), 311u);
    EXPECT_EQ(y, 30) << "311 + 311 + 78";
}

} // namespace

namespace {

// The editor's view area on the screen where it opens now (it reopens where
// it was left): learnt by opening it once and closing it.
std::pair<int, int> Remarks_Area_Origin() {
    Script_Sheet_Press(2);
    KVO_FREE(Edit_Remarks_Text(nullptr, "Vorbemerkungen"));
    const SheetRecord *sheet = Last_Sheet("Vorbemerkungen");
    return sheet ? std::pair<int, int>{sheet->x0 + 5, sheet->y0 + 34} : std::pair<int, int>{0, 0};
}

// The click that ends the typing is the click on the button: it confirms.
TEST_F(Remarks, TheFirstClickOnConfirmAfterTypingConfirms) {
    const auto [ox, oy] = Remarks_Area_Origin();
    Script_Click(ox + 100, oy + 100);
    Script_Key(KVO_KEY_CTRL_END); // Ctrl-End
    Script_Key('!');
    Script_Click(ox + 560, oy + 30); // "bestätigen", at once
    char *kept = Edit_Remarks_Text(KVO_STRDUP("Erste Zeile\n"), "Vorbemerkungen");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept, "Erste Zeile!\n");
    KVO_FREE(kept);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

// Escape ends the typing, and a second Escape closes the editor without
// keeping what was typed.
TEST_F(Remarks, EscapeEndsTheTypingThenClosesTheEditor) {
    const auto [ox, oy] = Remarks_Area_Origin();
    Script_Click(ox + 100, oy + 100);
    Script_Key('X');
    Script_Key(KVO_KEY_ESCAPE);
    Script_Key(KVO_KEY_ESCAPE);
    char *text = KVO_STRDUP("alt\n");
    char *kept = Edit_Remarks_Text(text, "Vorbemerkungen");
    EXPECT_EQ(kept, text);
    EXPECT_STREQ(kept, "alt\n");
    KVO_FREE(kept);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

// The length gauge at the box's foot: none while the text is far from its
// capacity (a stub of a bar after a line was added looks like a fault of
// the drawing), a bar once the box is nearly full.
int pinkSeen = 0;
void Count_Pink() {
    // The gauge's RGB(255, 140, 140) as the screen's palette gives it.
    static const std::uint32_t pink = [] {
        int r = 0, g = 0, b = 0;
        pxQCR(Nearest_RGB_Color(255, 140, 140), &r, &g, &b);
        return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    }();
    int n = 0;
    for (std::uint32_t p : Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1))
        n += (p & 0x00ffffffu) == pink;
    pinkSeen = std::max(pinkSeen, n);
}

TEST_F(Remarks, TheLengthGaugeShowsOnlyWhenTheBoxIsNearlyFull) {
    for (const bool nearlyFull : {false, true}) {
        const auto [ox, oy] = Remarks_Area_Origin();
        KVOSetClipboardText(std::string(4990, 'x').c_str());
        Script_Click(ox + 100, oy + 100);
        Script_Key(KVO_KEY_CTRL_END);     // Ctrl-End
        Script_Key(nearlyFull ? 22 : 13); // the clipboard pasted, or an empty line added
        Script_Timer_Tick(100);           // a look at the screen
        Script_Key(KVO_KEY_ESCAPE);
        Script_Key(KVO_KEY_ESCAPE);
        pinkSeen = 0;
        const KVOIdleFct previous = KVOSetIdleFct(Count_Pink);
        KVO_FREE(Edit_Remarks_Text(KVO_STRDUP("Erste Zeile.\n"), "Vorbemerkungen"));
        KVOSetIdleFct(previous);
        EXPECT_EQ(pinkSeen > 0, nearlyFull);
        EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
    }
}

} // namespace
