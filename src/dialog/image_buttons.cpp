/*
 * Builds picture buttons, plain click rectangles and a percentage bar from view area primitives,
 * anew at each build of a page. A builder notes its flag's address in the record of its kind,
 * registers a click area that carries this address and points at the record, and then looks
 * whether an earlier click left the same address there. Since the records live in the toolkit's
 * state, a click outlasts the build in which it happened. A flag must therefore keep its address
 * from one build to the next.
 */
#include "dialog/image_buttons.h"

#include <cstring>

#include "dialog/screen_palette.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "foundation/geometry/rounding.h"
#include "host/pixels.h"

ClickRecord &clickRectangleClicks = toolkit::state.buttons.clickRectangle;
ClickRecord &actionButtonClicks = toolkit::state.buttons.action;
ClickRecord &upDownButtonClicks = toolkit::state.buttons.upDown;
ClickRecord &workButtonClicks = toolkit::state.buttons.work;

namespace {

constexpr int kHandCursor = 18;

std::intptr_t Address_Of(int *flag) { return reinterpret_cast<std::intptr_t>(flag); }

// Both callers return early on a null flag, so current is not 0 here and an empty record cannot
// match.
void Report(ClickRecord &record, int *flag) {
    if (record.clicked == record.current) {
        *flag = 1;
        // Emptying the record makes a click count once; otherwise the next build would set the
        // flag again.
        record.clicked = 0;
        record.current = 0;
    }
}

void Add_Picture_Button(ClickRecord &record, const char *picture, int area, int x, int y, int *flag,
                        const char *caption, int captionAsTooltipOnly) {
    if (!flag) return;
    record.current = Address_Of(flag);
    Add_View_Picture(area, picture, x - 20, y - 9, x - 7, y + 4, colourWhite);
    const bool hasCaption = caption && caption[0];
    int right = x - 7;
    if (hasCaption && !captionAsTooltipOnly) {
        Add_View_Text(area, x, y, caption, fontNormal, colourBlack, 0);
        // The width is estimated at 6 per character, not measured: a caption of 10 characters
        // makes the click area end at x + 53.
        right = x - 7 + 6 * static_cast<int>(std::strlen(caption));
    }
    Add_View_Click_Area(area, x - 20, y - 9, right, y + 4, record.current, &record.clicked);
    Set_Click_Area_Cursor(area, kHandCursor);
    if (hasCaption) Set_Click_Area_Tooltip(area, caption, fontNormal, colourBlack, 0);
    Report(record, flag);
}

toolkit::ImageButtons &buttons = toolkit::state.buttons;

void Init_Bar_Colours() {
    if (buttons.barColoursReady) return;
    buttons.barColours[0] = Nearest_RGB_Color(220, 220, 220);
    buttons.barColours[1] = Nearest_RGB_Color(120, 120, 120);
    buttons.barColours[2] = Nearest_RGB_Color(255, 0, 0);
    // A cylinder shading, top to bottom.
    const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    // Entries 3 to 12 hold the shading, one for each of the bar's ten pixel rows.
    for (int i = 0; i < 10; ++i)
        buttons.barColours[3 + i] = Nearest_RGB_Color(0, greens[i], 0);
    buttons.barColoursReady = true;
}

} // namespace

void Reset_Click_Records() {
    buttons.clickRectangle = buttons.action = buttons.upDown = buttons.work = ClickRecord{};
}

void Add_Action_Button(int area, int x, int y, int *flag, const char *caption, int captionAsTooltipOnly) {
    Add_Picture_Button(actionButtonClicks, "act_but.bmp", area, x, y, flag, caption, captionAsTooltipOnly);
}

void Add_Work_Button(int area, int x, int y, int *flag, const char *caption) {
    Add_Picture_Button(workButtonClicks, "work_but.bmp", area, x, y, flag, caption, 0);
}

void Add_Click_Rectangle_Button(int area, int x0, int y0, int x1, int y1, int *flag, const char *tooltip) {
    if (!flag) return;
    ClickRecord &record = clickRectangleClicks;
    record.current = Address_Of(flag);
    Add_View_Click_Area(area, x0, y0, x1, y1, record.current, &record.clicked);
    if (tooltip && tooltip[0]) {
        Set_Click_Area_Cursor(area, kHandCursor);
        Set_Click_Area_Tooltip(area, tooltip, fontNormal, colourBlack, 0);
    }
    Report(record, flag);
}

void Add_Up_Down_Button(int area, int x, int y, int *direction) {
    ClickRecord &record = upDownButtonClicks;
    record.current = Address_Of(direction);
    Add_View_Picture(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    Add_View_Click_Area(area, x, y - 12, x + 15, y - 3, record.current, &record.clicked);
    // Both halves carry the same address, and only the field that receives it tells them apart.
    Add_View_Click_Area(area, x, y - 3, x + 15, y + 5, record.current, &record.clickedLower);
    // With a null direction current is 0 and would equal an empty record, so the comparison below
    // would write through the null pointer.
    if (!record.current) return;
    if (record.clicked == record.current) {
        *direction = 1;
        record.clicked = record.current = 0;
    } else if (record.clickedLower == record.current) {
        *direction = 2;
        record.clickedLower = record.current = 0;
    }
}

void Add_Percentage_Bar(int area, int x, int y, double fraction) {
    Init_Bar_Colours();
    Add_View_Rectangle(area, x, y - 9, x + 100, y, buttons.barColours[0]);
    Add_View_Line(area, x, y - 9, x + 100, y - 9, buttons.barColours[1]);
    Add_View_Line(area, x, y, x + 100, y, buttons.barColours[1]);
    Add_View_Line(area, x + 101, y - 9, x + 101, y, buttons.barColours[1]);
    Add_View_Line(area, x - 1, y - 9, x - 1, y, buttons.barColours[1]);
    if (fraction >= 0 && fraction <= 1) {
        // The bar is 100 wide, so a fraction of 0.37 fills up to x + 37.
        const int g = Round_Coordinate(fraction * 100);
        for (int i = 0; i < 10; ++i)
            Add_View_Line(area, x, y - 9 + i, x + g, y - 9 + i, buttons.barColours[3 + i]);
    } else {
        // Fractions outside 0 to 1 end here, and so does NaN, which fails both comparisons.
        Add_View_Rectangle(area, x, y - 8, x + 100, y - 1, buttons.barColours[2]);
        Add_View_Text(area, x + 2, y - 2, "xxxxxxxxxxxx", 0, WHITE_CI, 0);
    }
}
