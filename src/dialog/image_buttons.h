// Image buttons whose click is reported to the page builder at the next
// build of the page, and the percentage bar. A click stores the address of
// the button's flag (as intptr_t) into its kind's click record and ends the
// event loop with a change; the rebuild of the button with the same flag
// address then sets the flag. The caller clears its flag after acting on it.
#pragma once

#include <cstdint>

struct ClickRecord {
    std::intptr_t clicked;      // flag address of the last click, 0 when none is pending
    std::intptr_t current;      // flag address of the button being built
    std::intptr_t clickedLower; // up/down button: a click on its lower half
};

// References into the toolkit's record (dialog/toolkit_state.h).
extern ClickRecord &clickRectangleClicks, &actionButtonClicks, &upDownButtonClicks, &workButtonClicks;
// The click records alone back at their start (the toolkit's one reset
// includes them).
void Reset_Click_Records();

void Add_Action_Button(int area, int x, int y, int *flag, const char *caption, int captionAsTooltipOnly);
void Add_Work_Button(int area, int x, int y, int *flag, const char *caption);
void Add_Click_Rectangle_Button(int area, int x0, int y0, int x1, int y1, int *flag, const char *tooltip);
// *direction = 1 after a click on the upper half, 2 on the lower half.
void Add_Up_Down_Button(int area, int x, int y, int *direction);
void Add_Percentage_Bar(int area, int x, int y, double fraction);
