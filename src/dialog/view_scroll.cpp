// Scrolling, sliders and activation of view areas. The slot keeps the saved
// scroll position; the host keeps the current one.
#include <algorithm>

#include "dialog/view_area.h"
#include "host/env.h"
#include "host/sheets/sheets.h"

namespace {

// Reserved areas have no region in the host, so the host calls depend on this.
bool Has_Host(const ViewArea *a) { return a->hostHandle != kViewAreaReserved; }

// Content 500 wide in a window of 200 scrolls by up to 300. The result is negative when the
// content is smaller than the window, so callers limit it to 0.
int Range_X(const ViewArea *a) { return a->contentWidth - (a->x1 - a->x0); }
int Range_Y(const ViewArea *a) { return a->contentHeight - (a->y1 - a->y0); }

void Show(ViewArea *a) {
    if (!Has_Host(a)) return;
    // The size goes first, so that the position is set against the new content. It is then read
    // back, so the slot holds what the host really uses.
    Resize_Origin_of_Scrollable_Area_PS(a->hostHandle, a->contentWidth, a->contentHeight);
    Set_Scrollable_Area_PS(a->hostHandle, a->scrollX, a->scrollY);
    Inquire_Scrollable_Area_PS(a->hostHandle, &a->scrollX, &a->scrollY);
    if (a->vSlider) Change_Activity_PS(a->vSlider, a->contentHeight > a->y1 - a->y0 ? 1 : -1);
    if (a->hSlider) Change_Activity_PS(a->hSlider, a->contentWidth > a->x1 - a->x0 ? 1 : -1);
    Change_Activity_PS(a->hostHandle, 1);
}

} // namespace

void Show_View_Area(int area) {
    if (ViewArea *a = Get_View_Area(area)) Show(a);
}

void Set_View_Area_Activity(int area, int state) {
    ViewArea *a = Get_View_Area(area);
    if (!a || a->active == state) return;
    // Recorded even without a host region, as drawing depends on it.
    a->active = state;
    if (!Has_Host(a)) return;
    if (a->vSlider) Change_Activity_PS(a->vSlider, state);
    if (a->hSlider) Change_Activity_PS(a->hSlider, state);
    Change_Activity_PS(a->hostHandle, state);
}

void Reshape_View_Area(int area, int x0, int y0, int x1, int y1) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !Has_Host(a)) return;
    Reshape_Scrollable_Area_PS(a->hostHandle, x0, y0, x1, y1, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The corners come in with the sheet's displacement and are stored without it: x0 = 120 with
    // dx = 20 is kept as 100. Get_View_Area_Screen_Origin adds it back.
    a->x0 = x0 - dx;
    a->y0 = y0 - dy;
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
}

void Set_View_Area_Scroll_Fraction(int area, double fx, double fy) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // Changes only the slot; the host follows at the next Show_View_Area. A negative fraction
    // leaves the axis alone and one above 1 counts as 1: range 300 with 0.5 gives 150.
    if (a->hSlider && fx >= 0) a->scrollX = static_cast<int>(std::max(0, Range_X(a)) * std::min(fx, 1.0));
    if (a->vSlider && fy >= 0) a->scrollY = static_cast<int>(std::max(0, Range_Y(a)) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    const int rx = Range_X(a), ry = Range_Y(a);
    // Content that fits gives 0.0, which also avoids dividing by 0.
    if (fx) *fx = (a->hSlider && rx > 0) ? static_cast<double>(a->scrollX) / rx : 0.0;
    if (fy) *fy = (a->vSlider && ry > 0) ? static_cast<double>(a->scrollY) / ry : 0.0;
}

void Scroll_View_Area_By(int area, int *dx, int *dy) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // The user may have scrolled since the last save, so the step starts from the host's position.
    if (Has_Host(a)) Inquire_Scrollable_Area_PS(a->hostHandle, &a->scrollX, &a->scrollY);
    auto apply = [](int &position, int *delta, int range) {
        if (!delta) return;
        // The caller gets back the distance really moved: position 280, delta 50 and range 300 end
        // at 300 with delta 20. The inner max keeps the upper bound from falling below 0, which
        // std::clamp does not allow.
        const int target = std::clamp(position + *delta, 0, std::max(0, range));
        *delta = target - position;
        position = target;
    };
    // Without a slider the axis stays put and the caller's delta is left unchanged.
    if (a->hSlider) apply(a->scrollX, dx, Range_X(a));
    if (a->vSlider) apply(a->scrollY, dy, Range_Y(a));
}

void Scroll_View_Area_to_Rect(int area, int x0, int y0, int x1, int y1) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    const int w = a->x1 - a->x0, h = a->y1 - a->y0;
    const int left = std::max(x0, 0), top = std::max(y0, 0);
    const int right = std::min(x1, a->contentWidth), bottom = std::min(y1, a->contentHeight);
    const int sx = a->scrollX, sy = a->scrollY;
    if (left >= sx && right <= sx + w && top >= sy && bottom <= sy + h) return;
    // From scroll 0 with w = 200, a rectangle 250 to 300 is aligned at its right end, giving 100.
    // One from 250 to 500 is too wide to fit, so its left end is shown, giving 250.
    int tx = left < sx ? left : (right - left < w ? right - w : left);
    int ty = top < sy ? top : (bottom - top < h ? bottom - h : top);
    // At least 0 and at most the scrollable range, which may itself be negative.
    tx = std::max(0, std::min(tx, a->contentWidth - w));
    ty = std::max(0, std::min(ty, a->contentHeight - h));
    for (int k = 1; k <= 10; ++k) {
        KVOSleep(30);
        // Computed from the start position, so rounding does not add up: a way of 25 goes 2, 5, 7
        // and reaches exactly 25 at step 10.
        a->scrollX = sx + k * (tx - sx) / 10;
        a->scrollY = sy + k * (ty - sy) / 10;
        Show(a);
    }
}

void Get_View_Area_Scroll_Position(int area, int *x, int *y) {
    ViewArea *a = Get_View_Area(area);
    // The outputs stay untouched here, so the caller should set them beforehand.
    if (!a || !Has_Host(a)) return;
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS(a->hostHandle, &sx, &sy);
    if (x) *x = sx;
    if (y) *y = sy;
}

void Save_View_Area_Scroll_Position(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !Has_Host(a)) return;
    // Show sets this saved position again when the area is next shown.
    Inquire_Scrollable_Area_PS(a->hostHandle, &a->scrollX, &a->scrollY);
}

void Get_View_Area_Screen_Origin(int area, int *x, int *y) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = a->x0 + dx;
    if (y) *y = a->y0 + dy;
}

void Get_View_Area_Size(int area, int *width, int *height) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    if (width) *width = a->x1 - a->x0;
    if (height) *height = a->y1 - a->y0;
}
