/*
 * Checks the popup of choice lists, first its geometry alone and then its behaviour in a running
 * view area. The geometry tests compare positions, row counts and scroll bar values with
 * hand-worked numbers. The behaviour tests queue a click that opens the popup, then the keys,
 * wheel steps or clicks meant for it, and run the event loop until the script is used up. The
 * chosen index, the events left over and the logged screen saves show what happened.
 */
#include "dialog/choice_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

TEST(ChoicePopupGeometry, OpensBelowAboveOrOnTheLargerSide) {
    // The expected positions are worked out for this screen height and mean nothing for another.
    ASSERT_EQ(NPIXEL_Y, 1024);
    struct Case {
        const char *name;
        int y, count, current;
        int top, bottom, rows, first;
        int scrollBar;
    };
    // A popup is 13 px per row plus 6: 3 rows give 45, 36 give 474 and 65 give 851. Below, it
    // starts 5 px under y; above, it ends 13 px over it. The first row puts the current entry in
    // the middle, 100 - 36 / 2 = 82, but stops at the last full page: 199 - 32 = 167 becomes 200 -
    // 65 = 135.
    const Case cases[] = {
        {.name = "3 entries near the top: below",
         .y = 100,
         .count = 3,
         .current = 1,
         .top = 105,
         .bottom = 150,
         .rows = 3,
         .first = 0,
         .scrollBar = 0},
        {.name = "3 entries near the bottom: above",
         .y = 1000,
         .count = 3,
         .current = 0,
         .top = 942,
         .bottom = 987,
         .rows = 3,
         .first = 0,
         .scrollBar = 0},
        // (1024 - 500 - 48) / 13 = 36 rows below; the current entry in their middle.
        {.name = "200 entries from the middle: below",
         .y = 500,
         .count = 200,
         .current = 100,
         .top = 505,
         .bottom = 979,
         .rows = 36,
         .first = 82,
         .scrollBar = 1},
        // (900 - 48) / 13 = 65 rows above: 851 px high.
        {.name = "200 entries low on the screen: above",
         .y = 900,
         .count = 200,
         .current = 199,
         .top = 36,
         .bottom = 887,
         .rows = 65,
         .first = 135,
         .scrollBar = 1},
    };
    for (const Case &c : cases) {
        const PopupGeometry g = Choice_Popup_Geometry(110, c.y, 96, c.count, c.current);
        EXPECT_EQ(g.x0, 103) << c.name;
        // The extra 32 px are added with and without a scroll bar, so the width does not depend on
        // the number of entries.
        EXPECT_EQ(g.x1, 103 + 96 + 32) << c.name;
        EXPECT_EQ(g.y0, c.top) << c.name;
        EXPECT_EQ(g.y1, c.bottom) << c.name;
        EXPECT_EQ(g.rows, c.rows) << c.name;
        EXPECT_EQ(g.first, c.first) << c.name;
        EXPECT_EQ(g.scrollBar, c.scrollBar) << c.name;
    }
    // 200 entries, 36 rows: track 442, thumb 36 x 442 / 200 = 79, (442 - 79) / 164 px per row.
    const PopupGeometry g = Choice_Popup_Geometry(110, 500, 96, 200, 100);
    EXPECT_EQ(g.thumbLength, 79);
    EXPECT_DOUBLE_EQ(g.pixelsPerRow, 363.0 / 164.0);
    // There are 200 - 36 = 164 scroll steps, and row 82 is half of them: half of 363 is 181.5,
    // rounded to 182.
    EXPECT_EQ(g.thumbPosition, static_cast<int>(82 * 363.0 / 164.0 + 0.5));
}

TEST(ChoicePopupGeometry, PictureListOpensBelowItsFieldBoxWhenItFits) {
    // Cells 20 x 16: rows of 20 px, the field box 22 px high.
    const PopupGeometry below = Picture_Popup_Geometry(20, 420, 110, 70, 20, 16, 3, 0);
    EXPECT_EQ(below.y0, 92);
    // Three rows of 20 px plus 6 are 66, so the list ends at 158, well before 420.
    EXPECT_EQ(below.y1, 92 + 66);
    EXPECT_EQ(below.x1 - below.x0, 40);
    const PopupGeometry above = Picture_Popup_Geometry(20, 420, 110, 380, 20, 16, 3, 0);
    // Below the field it would run from 402 to 468, past 420, so it ends at the field's top
    // instead: 380 - 66 = 314.
    EXPECT_EQ(above.y0, 380 - 66);
}

// Holds a list of 200 entries and the index it edits. The list is handed pointers to these
// members, so they have to live as long as the view area is in use.
class ChoicePopups : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        area = Create_View_Area(10, 20, 1200, 1000, 0, 0);
        for (int k = 0; k < 200; ++k)
            names.push_back("Eintrag " + std::to_string(k));
        // A separate loop, because the entries keep pointers into the strings. While names is
        // still growing its strings may move, and pointers taken then would dangle.
        for (int k = 0; k < 200; ++k)
            entries.push_back({k, names[static_cast<size_t>(k)].c_str()});
        Activate_Prop_Sheet();
    }
    // A choice list at content (100, y): on the screen at (110, y + 20).
    int Run(int y, int count, const std::function<void()> &popupScript) {
        Clear_View_Area(area);
        Add_View_Choice_List(area, 100, y, entries.data(), 0x1000, 8, count, &index, &on);
        Show_View_Area(area);
        M_XPOS = 120;
        M_YPOS = y + 18;
        // The click lies 2 px above the list's screen position y + 20, inside the strip that the
        // popup leaves free for the field.
        Script_Click(120, y + 18);
        // Keys typed before the popup opens are discarded; a tick lets them come after.
        Script_Timer_Tick(1);
        popupScript();
        // Opening click, tick and popup events are all queued by now; this call works through them
        // in that order.
        return Run_View_Area_Events(area);
    }
    int Saved_Top() {
        // The logged call reads as name, x, y and so on. The name has 21 characters, so a search
        // from 22 finds the blank after x, and the number behind it is the top edge.
        for (const std::string &c : Calls())
            if (c.rfind("Save_Screen_Rectangle", 0) == 0) return std::stoi(c.substr(c.find(' ', 22) + 1));
        return -1;
    }
    std::vector<std::string> names;
    std::vector<ChoiceListEntry> entries;
    int area = -1, index = 0, on = 1;
};

TEST_F(ChoicePopups, KeysWheelAndClicksChooseOrLeaveTheIndex) {
    struct Case {
        const char *name;
        int count, start;
        std::function<void()> script;
        int index;
    };
    const Case cases[] = {
        {.name = "Down and Return",
         .count = 3,
         .start = 0,
         .script =
             [] {
                 Script_Key(KVO_KEY_DOWN);
                 Script_Key(KVO_KEY_RETURN);
             },
         .index = 1},
        {.name = "Up at the first entry stays",
         .count = 3,
         .start = 0,
         .script =
             [] {
                 // The list does not wrap round: Up at entry 0 stays there instead of going to the
                 // last one.
                 Script_Key(KVO_KEY_UP);
                 Script_Key(KVO_KEY_RETURN);
             },
         .index = 0},
        {.name = "Escape leaves the index",
         .count = 3,
         .start = 2,
         .script = [] { Script_Key(KVO_KEY_ESCAPE); },
         .index = 2},
        {.name = "any other key leaves it too",
         .count = 3,
         .start = 2,
         .script =
             [] {
                 Script_Key(KVO_KEY_DOWN);
                 // Only Return and a click on an entry take over a choice; other keys close the
                 // popup and drop it.
                 Script_Key('a');
             },
         .index = 2},
        // Rows start 2 px below the popup's top at 75: the third row holds y 103..115.
        {.name = "a click on an entry",
         .count = 3,
         .start = 0,
         .script = [] { Script_Click(150, 108); },
         .index = 2},
        {.name = "a click outside",
         .count = 3,
         .start = 1,
         .script = [] { Script_Click(600, 600); },
         .index = 1},
        {.name = "the wheel scrolls one row down",
         .count = 200,
         .start = 100,
         .script =
             [] {
                 // The wheel moves the entry that Return will take, from 100 to 101, and not just
                 // the visible part of the list.
                 Script_Wheel(-1);
                 Script_Key(KVO_KEY_RETURN);
             },
         .index = 101},
    };
    for (const Case &c : cases) {
        index = c.start;
        EXPECT_EQ(Run(50, c.count, c.script), 1) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
        // Nothing may be left over: an unread event would mean that the popup closed too early.
        EXPECT_EQ(Script_Sheet_Events_Left(), 0u) << c.name;
    }
}

TEST_F(ChoicePopups, ReturnMovesOnToTheNextFieldAndAClickDoesNot) {
    double next = 1;
    Clear_View_Area(area);
    Add_View_Choice_List(area, 100, 50, entries.data(), 0x1000, 8, 3, &index, &on);
    Add_View_Number_Field(area, 100, 100, &next, "%5.1f", 0x1000, 0, &on);
    Show_View_Area(area);
    M_XPOS = 120;
    M_YPOS = 68;
    Script_Click(120, 68);
    Script_Timer_Tick(1);
    Script_Key(KVO_KEY_RETURN);
    // This edit waits for the number field. It is used only if Return in the popup has moved on to
    // that field, and then next becomes 4.5.
    Script_Short_Edit_Float(4.5, 0);
    EXPECT_EQ(Run_View_Area_Events(area), 1);
    EXPECT_DOUBLE_EQ(next, 4.5);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(ChoicePopups, PopupRestoresTheScreenAndTheMouse) {
    index = 0;
    Clear_Calls();
    Run(50, 3, [] { Script_Key(KVO_KEY_ESCAPE); });
    // Content y 50 is 70 on the screen, and the popup starts 5 px lower.
    EXPECT_EQ(Saved_Top(), 75) << "below the field at 70";
    EXPECT_EQ(Count_Prefix("Save_Screen_Rectangle"), 1);
    EXPECT_EQ(Count_Prefix("Restore_Screen_Rectangle"), 1);
    Clear_Calls();
    index = 100;
    // Content y 480 is 500 on the screen, the same position as in the geometry case with 36 rows,
    // so the same top of 505 is expected.
    Run(480, 200, [] { Script_Key(KVO_KEY_ESCAPE); });
    EXPECT_EQ(Saved_Top(), 505);
}

} // namespace
