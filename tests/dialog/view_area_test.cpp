/*
 * Checks the toolkit's scrollable view areas through their slots, their lists of items and the
 * host items behind them. A test creates an area, appends items with the Add_View calls, and reads
 * back the extent, the last item or the scroll position. Setters refine the item added last, so
 * they have to follow its Add call. The area holds its own scroll values and the host holds
 * another set; showing the area brings the content, the sliders and the scroll position to the
 * host. That is why many checks come after Show_View_Area.
 */
#include "dialog/view_area.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "dialog/text_box.h"
#include "host/env.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;

class ViewAreas : public ToolkitTest {
  protected:
    // Searches the items of the top sheet for the handle and returns a pointer into the host's own
    // record, or null when no item has it. The tests dereference the result directly, so they pass
    // handles of an area or slider that exists on that sheet.
    const kvo::host::SheetItem *Host_Item(int handle) {
        for (const auto &item : kvo::host::Top_Sheet()->items)
            if (item.handle == handle) return &item;
        return nullptr;
    }
};

// Walks the chain from first through next, so marks count as items too. The area must be a valid
// slot, because the result of Get_View_Area is dereferenced unchecked.
int Item_Count(int area) {
    int n = 0;
    for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
        ++n;
    return n;
}

// The fixed font of the stand-in: 8 px per character, RFONT_SPACE 4.
TEST_F(ViewAreas, EachConstructorGrowsTheExtentByItsRule) {
    // The fields, lists and buffers are static because the lambdas below capture nothing and can
    // name just objects with static storage.
    static double number = 3.5;
    static char text[] = "abcdefghij"; // 10 characters, 80 px
    static const ChoiceListEntry entries[2] = {{0, "eins"}, {0, "zwei"}};
    static const ViewMask mask = {13, 13, 2, nullptr};
    static int index = 0;
    static char box[64] = "";
    // Width and height are the whole extent expected after this single item has been added to an
    // emptied area.
    struct Case {
        const char *name;
        std::function<void(int)> add;
        int width, height;
    };
    // Most kinds add a margin of 10 to their far edge. The text "abc" at (20, 30) is 24 px wide:
    // 20 + 24 + 10 = 54 and 30 + 10 = 40. Turned by 270, "abcd" runs 32 px down, so the height is
    // 60 + 32 + 10 = 102, while by 90 it runs up and 60 + 10 = 70 is enough. The picture choice
    // has its own rule: 100 + 20 + 31 = 151 and 20 + 16 + 16 = 52.
    const Case cases[] = {
        {.name = "text right-aligned: x0 = 300 - 48, grows to x0 + tw + 10",
         .add = [](int a) { Add_View_Text(a, 300, 40, "abcdef", 0, 0, 1); },
         .width = 310,
         .height = 50},
        {.name = "text",
         .add = [](int a) { Add_View_Text(a, 20, 30, "abc", 0, 0, 0); },
         .width = 54,
         .height = 40},
        {.name = "rectangle, no margin",
         .add = [](int a) { Add_View_Rectangle(a, 10, 10, 200, 100, 0); },
         .width = 200,
         .height = 100},
        {.name = "line with the same corners",
         .add = [](int a) { Add_View_Line(a, 10, 10, 200, 100, 0); },
         .width = 210,
         .height = 110},
        {.name = "rotated by 270: the text runs down",
         .add = [](int a) { Add_View_Rotated_Text(a, 50, 60, "abcd", 0, 0, 270); },
         .width = 60,
         .height = 102},
        {.name = "rotated by 90",
         .add = [](int a) { Add_View_Rotated_Text(a, 50, 60, "abcd", 0, 0, 90); },
         .width = 60,
         .height = 70},
        {.name = "mask 13 x 13: (x + 13 + 9)",
         .add = [](int a) { Add_View_Mask(a, 5, 5, &mask, 0); },
         .width = 27,
         .height = 27},
        {.name = "click area grows to (x1 + 10, y0 + 10)",
         .add = [](int a) { Add_View_Click_Area(a, 10, 20, 100, 200, 1, nullptr); },
         .width = 110,
         .height = 30},
        {.name = "picture button, no margin",
         .add =
             [](int a) {
                 // The button is 36 by 36 at (10, 10), so the extent ends at exactly 10 + 36 = 46
                 // in both directions.
                 Add_View_Picture_Button(a, 10, 10, 36, 36, "b.bmp", 0, 0, 0, nullptr, 1, nullptr, nullptr);
             },
         .width = 46,
         .height = 46},
        {.name = "number field: \"    3.50\" is 64 px",
         .add = [](int a) { Add_View_Number_Field(a, 100, 20, &number, "%8.2f", 0x1000, 0, nullptr); },
         .width = 174,
         .height = 30},
        {.name = "text field: the buffer's width",
         .add = [](int a) { Add_View_Text_Field(a, 100, 20, text, 0x1000, 0, nullptr); },
         .width = 190,
         .height = 30},
        {.name = "choice list: 10 visible characters of 12 px",
         .add = [](int a) { Add_View_Choice_List(a, 100, 20, entries, 0, 10, 2, &index, nullptr); },
         .width = 230,
         .height = 30},
        {.name = "picture choice: cell + 31, cell + 16",
         .add = [](int a) { Add_View_Picture_Choice(a, 100, 20, "s.bmp", 20, 16, 3, &index, nullptr); },
         .width = 151,
         .height = 52},
        {.name = "text box: its corner + 4",
         .add = [](int a) { Add_View_Text_Box(a, 5, 60, 300, 200, box, 63, 0, 0, 1, nullptr); },
         .width = 304,
         .height = 204},
        {.name = "mark: none", .add = [](int a) { Add_View_Mark(a, 3); }, .width = 0, .height = 0},
    };
    const int area = Create_View_Area(10, 10, 800, 600, 1, 1);
    ASSERT_GE(area, 0);
    for (const Case &c : cases) {
        // Freeing the items has to reset the extent as well. Adding can just enlarge it, so the
        // 310 of the first case would otherwise hide the 54 of the second.
        Free_View_Items(area);
        c.add(area);
        // No case expects -1, so a getter that left its outputs untouched would fail even for the
        // mark, whose extent is 0.
        int w = -1, h = -1;
        Get_View_Area_Extent(area, &w, &h);
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
}

// A new area gets the lowest free slot, counted from 0. With each slot taken the creation returns
// -1, and it succeeds again as soon as one slot is closed.
TEST_F(ViewAreas, TheTwentyFirstAreaIsRefusedUntilASlotIsClosed) {
    for (int k = 0; k < kViewAreaSlots; ++k)
        EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), k);
    // The refusal is also reported on standard output, so capturing has to start before the
    // refused call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // Closing a slot in the middle shows that creation looks for a free slot and does not just
    // count upwards.
    Close_View_Area(7);
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), 7);
    // -1 and closed slots are ignored by every operation.
    Add_View_Text(-1, 1, 1, "x", 0, 0, 0);
    // -1 is the answer for an invalid area here, not a colour. kViewAreaSlots is the first index
    // past the end, so both sides of the valid range are tried.
    EXPECT_EQ(Get_View_Area_Background(-1), -1);
    EXPECT_EQ(Get_View_Area_Background(kViewAreaSlots), -1);
}

// Reserving takes the slot but leaves it inactive, with kViewAreaReserved in place of a host
// handle. Attaching supplies the rectangle and creates the host's items. The last two arguments
// ask for the horizontal and the vertical slider; the vertical one is cut from the given width,
// which is why x1 ends kSliderWidth before 310.
TEST_F(ViewAreas, ReservedSlotGetsItsHostAreaOnAttach) {
    const int area = Reserve_View_Area();
    ASSERT_EQ(area, 0);
    EXPECT_EQ(viewAreas[area].hostHandle, kViewAreaReserved);
    EXPECT_EQ(viewAreas[area].active, 0);
    Attach_View_Area(area, 10, 20, 310, 220, 0, 1);
    EXPECT_NE(viewAreas[area].hostHandle, kViewAreaReserved);
    EXPECT_EQ(viewAreas[area].active, 1);
    EXPECT_EQ(viewAreas[area].x1, 310 - kSliderWidth);
    EXPECT_NE(viewAreas[area].vSlider, 0);
    EXPECT_EQ(viewAreas[area].hSlider, 0);
}

// The bits above 0xffff choose the style and are removed from the font handed to the host. 0x10000
// is bold, 0x20000 the light shadow and 0x40000 the faint one; where several are set, light shadow
// comes before faint shadow and faint shadow before bold. 0x51003 has the faint and the bold bit,
// so it gives FaintShadow with font 0x1003.
TEST_F(ViewAreas, FontWordGivesStyleAndFont) {
    struct Case {
        int font;
        ViewTextStyle style;
        int hostFont;
    };
    const Case cases[] = {{0x1003, ViewTextStyle::Plain, 0x1003},
                          {0x11000, ViewTextStyle::Bold, 0x1000},
                          {0x31000, ViewTextStyle::LightShadow, 0x1000}, // light shadow wins over bold
                          {0x51003, ViewTextStyle::FaintShadow, 0x1003},
                          {0x71000, ViewTextStyle::LightShadow, 0x1000}};
    const int area = Create_View_Area(0, 0, 400, 400, 0, 0);
    for (const Case &c : cases) {
        // Each pass appends another item, so the checks read the last one and not the first.
        Add_View_Text(area, 0, 0, "t", c.font, 0, 0);
        EXPECT_EQ(Get_View_Area(area)->last->look.style, c.style) << std::hex << c.font;
        EXPECT_EQ(Get_View_Area(area)->last->font, c.hostFont) << std::hex << c.font;
        // A text has no box: its style is no coordinate.
        EXPECT_EQ(Get_View_Area(area)->last->x1, 0) << std::hex << c.font;
    }
    // A field drops the 0x1000 bit as well.
    static double v = 0;
    // 0x11003 is 0x10000 + 0x1000 + 3. The first part becomes Bold, the second is dropped and 3
    // remains, whereas the text with 0x1003 above kept its 0x1000.
    Add_View_Number_Field(area, 0, 0, &v, "%5.1f", 0x11003, 0, nullptr);
    EXPECT_EQ(Get_View_Area(area)->last->font, 3);
    EXPECT_EQ(Get_View_Area(area)->last->look.style, ViewTextStyle::Bold);
}

// Rotated text looks at 0x10000 alone: 0x31003 gives Bold although its light shadow bit is set,
// and 0x21003 gives Plain. An angle that is no quarter turn, such as 45, counts as unrotated. The
// second corner stays 0, so neither angle nor style ends up in the coordinates.
TEST_F(ViewAreas, RotatedTextKeepsItsTurnAndOnlyTheBoldBit) {
    struct Case {
        int angle, font;
        ViewRotation rotation;
        ViewTextStyle style;
    };
    const Case cases[] = {{0, 0x1003, ViewRotation::None, ViewTextStyle::Plain},
                          {90, 0x11003, ViewRotation::Quarter, ViewTextStyle::Bold},
                          {180, 0x31003, ViewRotation::Half, ViewTextStyle::Bold},
                          {270, 0x21003, ViewRotation::ThreeQuarters, ViewTextStyle::Plain},
                          {45, 0x1003, ViewRotation::None, ViewTextStyle::Plain}};
    const int area = Create_View_Area(0, 0, 400, 400, 0, 0);
    for (const Case &c : cases) {
        Add_View_Rotated_Text(area, 20, 30, "t", c.font, 0, c.angle);
        const ViewItem *item = Get_View_Area(area)->last;
        EXPECT_EQ(item->look.rotation, c.rotation) << c.angle;
        EXPECT_EQ(item->look.style, c.style) << c.angle;
        EXPECT_EQ(item->x1, 0) << c.angle;
        EXPECT_EQ(item->y1, 0) << c.angle;
    }
}

// The index is corrected while the item is being added, and through the pointer, so the caller's
// own variable changes. With 5 entries 0 to 4 are valid: 7 and -1 become 0, and 4 as the last
// entry is kept.
TEST_F(ViewAreas, ChoiceIndexOutsideTheEntriesBecomesZero) {
    static const ChoiceListEntry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    const int area = Create_View_Area(0, 0, 400, 400, 0, 0);
    int index = 7;
    Add_View_Choice_List(area, 10, 10, entries, 0, 5, 5, &index, nullptr);
    EXPECT_EQ(index, 0);
    index = 4;
    Add_View_Choice_List(area, 10, 10, entries, 0, 5, 5, &index, nullptr);
    EXPECT_EQ(index, 4);
    index = -1;
    Add_View_Picture_Choice(area, 10, 10, "s.bmp", 10, 10, 5, &index, nullptr);
    EXPECT_EQ(index, 0);
}

// The setters take no item, they act on the area's last one. If that item is of another kind the
// call changes nothing, which the text shows by keeping its null and zero members.
TEST_F(ViewAreas, SettersOnlyRefineTheirOwnKindOfItem) {
    const int area = Create_View_Area(0, 0, 400, 400, 0, 0);
    Add_View_Text(area, 0, 0, "t", 0, 0, 0);
    Set_Field_Check_Callback(area, Clamp_Not_Negative);
    Set_Click_Area_Cursor(area, 18);
    Set_Field_Disabled_Text(area, "aus");
    const ViewItem *text = Get_View_Area(area)->last;
    EXPECT_EQ(text->checkNumber, nullptr);
    EXPECT_EQ(text->click.cursor, 0);
    EXPECT_EQ(text->extraText, nullptr);

    // The array holds 20 characters and the terminator. A visible width of 30 is therefore held at
    // 20, while 8 is taken as given.
    char buffer[21] = "12345678901234567890";
    Add_View_Text_Field(area, 10, 10, buffer, 0, 0, nullptr);
    Set_Text_Field_Visible_Width(area, 30);
    EXPECT_EQ(Get_View_Area(area)->last->textField.visibleCharacters, 20);
    Set_Text_Field_Visible_Width(area, 8);
    EXPECT_EQ(Get_View_Area(area)->last->textField.visibleCharacters, 8);
    Set_Field_Disabled_Text(area, "aus");
    EXPECT_STREQ(Get_View_Area(area)->last->extraText, "aus");

    // With the click area now last in the list, the same cursor call that the text ignored takes
    // effect.
    Add_View_Click_Area(area, 0, 0, 5, 5, 1, nullptr);
    Set_Click_Area_Cursor(area, 18);
    Set_Click_Area_Tooltip(area, "Hilfe\nzweite Zeile", 0, 0, 0);
    EXPECT_EQ(Get_View_Area(area)->last->click.cursor, 18);
    EXPECT_STREQ(Get_View_Area(area)->last->text, "Hilfe\nzweite Zeile");
}

TEST_F(ViewAreas, CutAtMarkDropsTheMarkAndEverythingAfterIt) {
    const int area = Create_View_Area(0, 0, 400, 400, 0, 0);
    Add_View_Text(area, 0, 0, "a", 0, 0, 0);
    Add_View_Mark(area, 5);
    Add_View_Line(area, 0, 0, 500, 500, 0);
    Add_View_Text(area, 0, 0, "b", 0, 0, 0);
    Cut_View_Area_at_Mark(area, 4);
    // No mark has the number 4, so nothing is cut: two texts, the line and the mark itself remain.
    EXPECT_EQ(Item_Count(area), 4);
    Cut_View_Area_at_Mark(area, 5);
    EXPECT_EQ(Item_Count(area), 1);
    // The end of the list must move back to the remaining item, because later Add calls and
    // setters work from last.
    EXPECT_EQ(Get_View_Area(area)->last, Get_View_Area(area)->first);
    int w = 0, h = 0;
    // The 510 comes from the line that was cut, 500 + 10. The extent shrinks when the items are
    // freed or the area is cleared, not by a cut.
    Get_View_Area_Extent(area, &w, &h);
    EXPECT_EQ(w, 510) << "the extent is not reduced";
    // A mark as the first item empties the list.
    Free_View_Items(area);
    Add_View_Mark(area, 1);
    Add_View_Text(area, 0, 0, "c", 0, 0, 0);
    Cut_View_Area_at_Mark(area, 1);
    EXPECT_EQ(Get_View_Area(area)->first, nullptr);
    EXPECT_EQ(Get_View_Area(area)->last, nullptr);
}

TEST_F(ViewAreas, RebuildKeepsTheScrollPosition) {
    const int area = Create_View_Area(0, 0, 417, 400, 0, 1);         // window 400 x 400
    auto build = [area] { Add_View_Line(area, 0, 0, 100, 990, 0); }; // content 110 x 1000
    build();
    // The range is content less window, 1000 - 400 = 600, so the fraction 0.5 gives 300. The -1
    // leaves the horizontal direction as it is.
    Set_View_Area_Scroll_Fraction(area, -1, 0.5);
    EXPECT_EQ(viewAreas[area].scrollY, 300);
    EXPECT_EQ(viewAreas[area].scrollX, 0);
    Show_View_Area(area);
    int x = -1, y = -1;
    Get_View_Area_Scroll_Position(area, &x, &y);
    EXPECT_EQ(y, 300);
    // Clearing drops the items and their extent but keeps the scroll value, so a page can be built
    // anew without jumping to its top.
    Clear_View_Area(area);
    int w = -1, h = -1;
    Get_View_Area_Extent(area, &w, &h);
    EXPECT_EQ(h, 0);
    // The content has to be back before the area is shown, since a height of 0 leaves no range in
    // which 300 could lie.
    build();
    Show_View_Area(area);
    Get_View_Area_Scroll_Position(area, &x, &y);
    EXPECT_EQ(y, 300);
    double fx = -1, fy = -1;
    Get_View_Area_Scroll_Fraction(area, &fx, &fy);
    EXPECT_DOUBLE_EQ(fy, 0.5);
    EXPECT_DOUBLE_EQ(fx, 0.0) << "no horizontal slider";
    Set_View_Area_Scroll_Fraction(area, -1, 7.0);
    EXPECT_EQ(viewAreas[area].scrollY, 600) << "a fraction above 1 acts as 1";
    // Where the user scrolled the host's area to is kept for the next build.
    Set_Scrollable_Area_PS(viewAreas[area].hostHandle, 0, 450);
    // The user's scrolling changes the host's position. Until it is saved, scrollY still holds the
    // 600 set above.
    Save_View_Area_Scroll_Position(area);
    EXPECT_EQ(viewAreas[area].scrollY, 450);
}

TEST_F(ViewAreas, ReshapeMovesTheAreaAndHoldsTheScrollInItsNewRange) {
    const int area = Create_View_Area(0, 0, 417, 400, 0, 1); // window 400 high
    // A rectangle adds no margin, so the content is exactly 1000 high; a line with these corners
    // would make it 1010.
    Add_View_Rectangle(area, 0, 0, 100, 1000, 0);
    viewAreas[area].scrollY = 600; // the end of the range 1000 - 400
    Show_View_Area(area);
    Reshape_View_Area(area, 10, 20, 427, 820); // 800 high: the range is 200
    EXPECT_EQ(viewAreas[area].x0, 10);
    EXPECT_EQ(viewAreas[area].y0, 20);
    EXPECT_EQ(viewAreas[area].y1, 820);
    // The host keeps its own coordinates beside those in viewAreas, and both have to move. The
    // area's handle stays valid across the reshape.
    const kvo::host::SheetItem *host = Host_Item(viewAreas[area].hostHandle);
    EXPECT_EQ(host->x0, 10);
    EXPECT_EQ(host->y1, 820);
    int x = -1, y = -1;
    // The host is asked directly, because the old 600 lies beyond the new range and has to be
    // pulled back to 200 there as well.
    Inquire_Scrollable_Area_PS(viewAreas[area].hostHandle, &x, &y);
    EXPECT_EQ(y, 200);
}

// Each slider takes 17 px, which leaves a window of 400 by 400. Content of 100 by 100 fits and
// both sliders go to -1. Content 1000 high switches the vertical one to 1, and the horizontal one
// stays off because the width is still 100.
TEST_F(ViewAreas, ShowSwitchesTheSlidersByTheContent) {
    const int area = Create_View_Area(0, 0, 417, 417, 1, 1);
    Add_View_Rectangle(area, 0, 0, 100, 100, 0);
    Show_View_Area(area);
    EXPECT_EQ(Host_Item(viewAreas[area].vSlider)->activity, -1);
    EXPECT_EQ(Host_Item(viewAreas[area].hSlider)->activity, -1);
    Add_View_Rectangle(area, 0, 0, 100, 1000, 0);
    Show_View_Area(area);
    EXPECT_EQ(Host_Item(viewAreas[area].vSlider)->activity, 1);
    EXPECT_EQ(Host_Item(viewAreas[area].hSlider)->activity, -1);
    EXPECT_EQ(Host_Item(viewAreas[area].hostHandle)->contentHeight, 1000);
    // The activity reaches the host's area at once, without another show.
    Set_View_Area_Activity(area, 0);
    EXPECT_EQ(viewAreas[area].active, 0);
    EXPECT_EQ(Host_Item(viewAreas[area].hostHandle)->activity, 0);
}

TEST_F(ViewAreas, ScrollByClampsAndReportsTheAppliedDelta) {
    const int area = Create_View_Area(0, 0, 417, 400, 0, 1);
    Add_View_Rectangle(area, 0, 0, 100, 1000, 0);
    viewAreas[area].scrollY = 20;
    Show_View_Area(area);
    // The delta is passed by pointer and comes back as the part that was applied: from 20, a move
    // by -50 can go no further than -20. The null pointer leaves the horizontal direction out.
    int dy = -50;
    Scroll_View_Area_By(area, nullptr, &dy);
    EXPECT_EQ(dy, -20);
    EXPECT_EQ(viewAreas[area].scrollY, 0);
    // The move takes effect at the next show: the host is still at 20.
    dy = 1000;
    // The delta counts from the host's 20 and not from the stored 0: 20 + 1000 is held at 600, and
    // 600 - 20 = 580.
    Scroll_View_Area_By(area, nullptr, &dy);
    EXPECT_EQ(dy, 580);
    EXPECT_EQ(viewAreas[area].scrollY, 600);
}

TEST_F(ViewAreas, ScrollToRectMovesInTenStepsOnlyWhenNeeded) {
    const int area = Create_View_Area(0, 0, 417, 400, 0, 1);
    Add_View_Rectangle(area, 0, 0, 100, 1000, 0);
    Show_View_Area(area);
    // The exact comparisons rely on KVOClockMs advancing just by what the scrolling waits. A move
    // takes ten steps and 300 ms in total, so 30 ms a step.
    const std::int64_t start = KVOClockMs();
    Scroll_View_Area_to_Rect(area, 10, 100, 50, 300);
    EXPECT_EQ(KVOClockMs(), start) << "a visible rectangle does not wait";
    // Clipped to the content and held within the scrollable range.
    Scroll_View_Area_to_Rect(area, 10, 900, 50, 1300);
    EXPECT_EQ(KVOClockMs(), start + 300);
    int x = -1, y = -1;
    Get_View_Area_Scroll_Position(area, &x, &y);
    EXPECT_EQ(y, 600);
    // The window now shows 600 to 1000, so this rectangle lies above it. Scrolling up puts its top
    // edge, 50, at the top of the window.
    Scroll_View_Area_to_Rect(area, 10, 50, 50, 60);
    Get_View_Area_Scroll_Position(area, &x, &y);
    EXPECT_EQ(y, 50);
}

} // namespace
