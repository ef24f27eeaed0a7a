// Sheet life: sheets defined, shown over what lay there (which comes back
// when they go), moved and repainted; the handles of their elements.
#include "host/sheets/sheets.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/base/cp850.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheets/sheet_loop.h"
#include "host/sheets/sheet_paint.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

using namespace kvo::host::sheets;

const unsigned char SYMBOLIC_BREAK_RASTER[] = {'b', 'r', 'e', 'a', 'k', 0};
const unsigned char SYMBOLIC_OK_RASTER[] = {'o', 'k', 0};
const unsigned char SYMBOLIC_MORE_RASTER[] = {'m', 'o', 'r', 'e', 0};
const unsigned char RADIO_BUTTON_LAYOUT[] = {'r', 'a', 'd', 'i', 'o', 0};

namespace kvo::host::sheets {

kvo::host::detail::ScriptQueue &Q() { return kvo::host::detail::Queue(); }

SheetsState &S() { return kvo::host::detail::State().sheets; }

// The open list holds positions in the log rather than pointers, so adding a record to the log
// does not upset it. The returned pointer should be fetched again after a call that may define a
// sheet.
SheetRecord *Top() {
    auto &s = S();
    if (s.open.empty()) return nullptr;
    return &Host_Log().sheets[s.open.back()];
}

// A handle counts only while its sheet is open. The range test covers a log that has become
// shorter than the stored position.
SheetItem *Item(int handle) {
    auto it = S().handles.find(handle);
    if (it == S().handles.end()) return nullptr;
    auto &sheets = Host_Log().sheets;
    if (it->second.sheet >= sheets.size() || !sheets[it->second.sheet].open) return nullptr;
    return &sheets[it->second.sheet].items[it->second.item];
}

// Appends an element to the top sheet; returns its handle (0 without a sheet).
int Add_Item(SheetItem item) {
    auto &s = S();
    if (s.open.empty()) return 0;
    auto &sheet = Host_Log().sheets[s.open.back()];
    // Handles start at 1, which leaves 0 free as the answer for no sheet.
    item.handle = s.nextHandle++;
    if (kvo::host::detail::State().recentCalls)
        kvo::host::detail::Trace("add element " + std::to_string(static_cast<int>(item.kind)) + " id " +
                                 std::to_string(item.id) + " handle " + std::to_string(item.handle));
    sheet.items.push_back(std::move(item));
    // The location is the element's position in the sheet's list, so elements must not be removed
    // or reordered while their handles are in use.
    s.handles[sheet.items.back().handle] = Location{s.open.back(), sheet.items.size() - 1};
    return sheet.items.back().handle;
}

// An element at the rectangle (a point for buttons and fields).
SheetItem Make_Item(SheetItemKind kind, int x0, int y0, int x1, int y1, int activity, int id) {
    SheetItem item;
    item.kind = kind;
    item.x0 = x0;
    item.y0 = y0;
    item.x1 = x1;
    item.y1 = y1;
    item.activity = activity;
    item.id = id;
    return item;
}

namespace {

// The sliders of an area show its scroll position.
void Paint_Sliders(const SheetRecord &sheet, int area) {
    for (const auto &item : sheet.items)
        if ((item.kind == SheetItemKind::VSlider || item.kind == SheetItemKind::HSlider) &&
            item.parent == area)
            kvo::host::detail::Paint_Item(sheet, item);
}

} // namespace

// Draws nothing for an unknown handle, another kind of element, an area without a callback or with
// activity 0 or less, or a sheet not yet activated.
void Repaint(int handle) {
    SheetItem *item = Item(handle);
    if (!item || item->kind != SheetItemKind::ScrollableArea || !item->draw || item->activity <= 0) return;
    const auto &sheet = Host_Log().sheets[S().handles[handle].sheet];
    if (!sheet.activated) return;
    ++item->repaints;
    // Copies: the callback may add to the sheet and move its records.
    auto draw = item->draw;
    // The callback gets screen coordinates, with the scroll position apart: an area starting at x
    // 10 on a sheet displaced by 50 is drawn from x 60.
    const int dx = sheet.displacementX, dy = sheet.displacementY;
    const int sx = item->scrollX, sy = item->scrollY;
    const int x0 = item->x0 + dx, y0 = item->y0 + dy, x1 = item->x1 + dx, y1 = item->y1 + dy;
    const std::intptr_t user = item->userData;
    // A depth rather than a flag, so that a repaint nested inside a callback does not end the
    // outer one's mark. Blocking calls are refused while it is above 0.
    ++kvo::host::detail::State().drawDepth;
    draw(sx, sy, x0, y0, x1, y1, user);
    --kvo::host::detail::State().drawDepth;
    // The callback may have closed the sheet or moved its records, so item and sheet are stale
    // here and both are looked up again by handle.
    if (Item(handle)) Paint_Sliders(Host_Log().sheets[S().handles[handle].sheet], handle);
}

void Repaint_Top() {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    // The handles are gathered before anything is drawn, because a callback that adds elements
    // would upset a loop over the items. A handle that has gone by its turn is skipped in Repaint.
    std::vector<int> areas;
    for (const auto &item : sheet->items)
        if (item.kind == SheetItemKind::ScrollableArea) areas.push_back(item.handle);
    for (int h : areas)
        Repaint(h);
}

// Draws the top sheet whole: its face and elements, then the areas' content.
void Show_Top() {
    SheetRecord *sheet = Top();
    if (!sheet || !sheet->activated) return;
    // The face must come first, since it would cover the areas' content if it were painted after
    // them.
    kvo::host::detail::Paint_Sheet(*sheet);
    Repaint_Top();
    kvo::host::detail::Pixel_Backend().Flush();
}

// Repaints one element of an activated sheet.
void Show_Item(int handle) {
    // For a scrollable area this does not run the draw callback; Repaint does that. Nothing is
    // flushed here either.
    auto it = S().handles.find(handle);
    if (it == S().handles.end()) return;
    const SheetRecord &sheet = Host_Log().sheets[it->second.sheet];
    if (!sheet.activated || !sheet.open) return;
    kvo::host::detail::Paint_Item(sheet, sheet.items[it->second.item]);
}

namespace {

// Must run before the sheet is painted at its current place, or the block would hold the sheet
// itself. An older block for the same sheet is dropped first, so that it is not lost when its
// number is overwritten.
void Save_Under(std::size_t index) {
    const SheetRecord &sheet = Host_Log().sheets[index];
    auto &backend = kvo::host::detail::Pixel_Backend();
    if (auto it = S().under.find(index); it != S().under.end()) backend.Drop_Block(it->second);
    S().under[index] = backend.Save_Block(sheet.x0 + sheet.displacementX, sheet.y0 + sheet.displacementY,
                                          sheet.x1 + sheet.displacementX, sheet.y1 + sheet.displacementY);
}

// The entry is erased together with its block, so a second call does nothing, and Move_Top can
// read from the entry whether the sheet is shown.
void Restore_Under(std::size_t index) {
    auto it = S().under.find(index);
    if (it == S().under.end()) return;
    auto &backend = kvo::host::detail::Pixel_Backend();
    backend.Restore_Block(it->second);
    backend.Drop_Block(it->second);
    S().under.erase(it);
    backend.Flush();
}

} // namespace

void Clamp_Scroll(SheetItem &area) {
    // Content 300 wide in an area from 0 to 100 gives a range of 200, so a scroll of 250 becomes
    // 200. Content smaller than the area gives 0, not a negative range, which std::clamp could not
    // take.
    const int rangeX = std::max(0, area.contentWidth - (area.x1 - area.x0));
    const int rangeY = std::max(0, area.contentHeight - (area.y1 - area.y0));
    area.scrollX = std::clamp(area.scrollX, 0, rangeX);
    area.scrollY = std::clamp(area.scrollY, 0, rangeY);
}

// The order matters for a shown sheet: the old background returns first, then the displacement
// changes, then the background at the new place is saved, and only then is the sheet drawn. A
// sheet not shown just has its numbers changed.
void Move_Top(int dx, int dy) {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    const bool shown = S().under.count(S().open.back()) > 0;
    if (shown) Restore_Under(S().open.back());
    sheet->displacementX += dx;
    sheet->displacementY += dy;
    if (shown) {
        Save_Under(S().open.back());
        Show_Top();
    }
    // The caller's variables from Prop_Sheet_Displacement are written on every move, so they must
    // outlive the sheet or be replaced by another call.
    auto it = S().displacementTargets.find(S().open.back());
    if (it != S().displacementTargets.end()) {
        if (it->second.first) *it->second.first = sheet->displacementX;
        if (it->second.second) *it->second.second = sheet->displacementY;
    }
}

} // namespace kvo::host::sheets

namespace kvo::host::detail {
void Reset_Sheets() {
    S() = SheetsState{};
    // The loop's functions and the last edit key live outside SheetsState and need their own
    // reset.
    Reset_Sheet_Loop();
    LAST_SHEET_EDIT_KEY = 0;
}
} // namespace kvo::host::detail

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int titleBar, const char *title,
                      int sheetNumber, int modal) {
    SheetRecord sheet;
    sheet.x0 = x0;
    sheet.y0 = y0;
    sheet.x1 = x1;
    sheet.y1 = y1;
    sheet.title = title ? title : "";
    sheet.sheetNumber = sheetNumber;
    sheet.frame = frame;
    sheet.titleBar = titleBar;
    sheet.modal = modal;
    // The flag serves one sheet only and is cleared as soon as it has been read.
    sheet.noFrame = S().noFrameNext;
    S().noFrameNext = false;
    kvo::host::detail::Trace("Define_Prop_Sheet " + kvo::cp850::To_Utf8(sheet.title));
    Host_Log().sheets.push_back(std::move(sheet));
    // From here on new elements go to this sheet. Nothing is drawn before Activate_Prop_Sheet.
    S().open.push_back(Host_Log().sheets.size() - 1);
    return 1;
}

int Activate_Prop_Sheet() {
    kvo::host::detail::Trace("Activate_Prop_Sheet");
    SheetRecord *sheet = Top();
    if (!sheet) return 0;
    // On a repeated activation the existing block is kept, because the screen now shows the sheet
    // and no longer what lay under it.
    if (!sheet->activated || !S().under.count(S().open.back())) Save_Under(S().open.back());
    sheet->activated = true;
    Show_Top();
    return 1;
}

// Only the top sheet can go, so the saved screen blocks come back in the reverse order of their
// saving. The record stays in the log, marked as closed.
int Undefine_Prop_Sheet() {
    kvo::host::detail::Trace("Undefine_Prop_Sheet");
    auto &s = S();
    if (s.open.empty()) return 0;
    const std::size_t index = s.open.back();
    auto &sheet = Host_Log().sheets[index];
    for (const auto &item : sheet.items)
        s.handles.erase(item.handle);
    sheet.open = false;
    Restore_Under(index);
    s.displacementTargets.erase(index);
    s.open.pop_back();
    return 1;
}

// Each axis is shifted without changing its size: on a screen 640 wide, 600 to 700 becomes 539 to
// 639. The low edge is checked last and wins, so 0 to 700 ends as 0 to 700 again. With any null
// pointer nothing changes.
void Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1) {
    if (!x0 || !y0 || !x1 || !y1) return;
    auto fit = [](int *lo, int *hi, int screen) {
        if (*hi > screen - 1) {
            const int shift = *hi - (screen - 1);
            *lo -= shift;
            *hi -= shift;
        }
        if (*lo < 0) {
            const int shift = -*lo;
            *lo += shift;
            *hi += shift;
        }
    };
    fit(x0, x1, NPIXEL_X);
    fit(y0, y1, NPIXEL_Y);
}

void Prop_Sheet_Displacement(int *dx, int *dy) {
    SheetRecord *sheet = Top();
    if (dx) *dx = sheet ? sheet->displacementX : 0;
    if (dy) *dy = sheet ? sheet->displacementY : 0;
    // Besides answering once, this registers the two pointers, null or not, in place of earlier
    // ones; Inquire_Prop_Sheet_Displacement only answers.
    if (sheet) S().displacementTargets[S().open.back()] = {dx, dy};
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy) {
    SheetRecord *sheet = Top();
    if (dx) *dx = sheet ? sheet->displacementX : 0;
    if (dy) *dy = sheet ? sheet->displacementY : 0;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) {
    if (SheetRecord *sheet = Top()) sheet->editFloatAuto = on != 0;
}

void Set_Windows_Break_Button(int id) {
    if (SheetRecord *sheet = Top()) sheet->windowsBreakId = id;
}

void Init_Prop_Sheets() { kvo::host::detail::Trace("Init_Prop_Sheets"); }

void Exit_Prop_Sheets() {
    kvo::host::detail::Trace("Exit_Prop_Sheets");
    // The loop ends because each call takes one sheet off the open list.
    while (!S().open.empty())
        Undefine_Prop_Sheet();
}

void Set_NoFrameFlag_to_Next_PropSheet() { S().noFrameNext = true; }

void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
    S().screenBase[0] = x0;
    S().screenBase[1] = y0;
    S().screenBase[2] = x1;
    S().screenBase[3] = y1;
}
