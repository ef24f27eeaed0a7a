/*
 * Keeps a stack of dialog sheets and runs them from an event queue: their records live in
 * Host_Log(), while open sheets and live handles are tracked by index in one state struct. A
 * caller defines a sheet, adds elements to the top one, activates it so that it is painted, then
 * calls Edit_Prop_Sheet, which takes events until one yields an element id. The script functions
 * fill that same queue, and the short edits, menu and file dialog read from it too. Undefining
 * pops the top sheet and puts back the screen under it, but its record stays in the log, so later
 * indices still fit.
 */
#include "host/sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/cp850.h"
#include "host/env.h"
#include "host/events.h"
#include "host/interactive.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheet_loop.h"
#include "host/sheet_paint.h"
#include "host/state.h"
#include "host/testing.h"

// These are told apart by address, not by content: Raster_Name compares pointers, so a caller's
// own copy of the same bytes counts as "custom".
const unsigned char SYMBOLIC_BREAK_RASTER[] = {'b', 'r', 'e', 'a', 'k', 0};
const unsigned char SYMBOLIC_OK_RASTER[] = {'o', 'k', 0};
const unsigned char SYMBOLIC_MORE_RASTER[] = {'m', 'o', 'r', 'e', 0};
const unsigned char RADIO_BUTTON_LAYOUT[] = {'r', 'a', 'd', 'i', 'o', 0};

// The key that ended the latest field edit or short edit. A short edit refused inside a draw
// callback sets it to Escape, and Reset_Sheets sets it to 0.
int LAST_SHEET_EDIT_KEY = 0;

namespace {

using kvo::host::Host_Log;
using kvo::host::SheetItem;
using kvo::host::SheetItemKind;
using kvo::host::SheetRecord;

using kvo::host::detail::EventKind;
using kvo::host::detail::SheetEvent;

// The queue is read through a cursor: code here takes an event by advancing next and leaves it in
// events. A branch that handled an event without that step would meet the same event again.
kvo::host::detail::ScriptQueue &Q() { return kvo::host::detail::Queue(); }

// Kept as indices, because adding a sheet or an element may move the records and leave a stored
// pointer dangling.
struct Location {
    std::size_t sheet;
    std::size_t item;
};

// What must last between calls, gathered in one struct so that Reset_Sheets can renew it with a
// single assignment.
struct SheetsState {
    std::vector<std::size_t> open; // indices into Host_Log().sheets, top last
    // Entries go when their sheet is undefined. Numbers are not handed out twice before a reset,
    // so an old handle finds nothing rather than a newer element.
    std::unordered_map<int, Location> handles;
    // By sheet index: the caller's variables that follow the sheet's displacement. Either pointer
    // may be null.
    std::unordered_map<std::size_t, std::pair<int *, int *>> displacementTargets;
    // Starts at 1 because 0 is what the adding functions return when no element was made.
    int nextHandle = 1;
    // Holds for one sheet: the next Define_Prop_Sheet takes it over and clears it.
    bool noFrameNext = false;
    int screenBase[4] = {0, 0, 0, 0};
    // Above 0 it is the text limit for one Short_Edit_Text; 0 means that the field's width is the
    // limit.
    int shortEditScrollLength = 0;
    int fileDialogKind = 0;
    std::string fileDialogTitle, fileDialogFolder, fileDialogFilter;
    // Raised when Edit_Prop_Sheet leaves its loop with the cancel answer, set back to 0 when an
    // event answers.
    long unscriptedInARow = 0;
    std::unordered_map<std::size_t, int> under; // the screen under each shown sheet (a block)
};

// Built at the first call, so a static initialiser elsewhere that gets here early still finds it
// constructed.
SheetsState &S() {
    static SheetsState state;
    return state;
}

// A headless loop that never ends is a fault of the caller's loop; stop it
// loudly instead of hanging the test run.
constexpr long kMaxUnscriptedAnswers = 100000;

// The pointer holds until the list of sheets changes; take it again after anything that may define
// a sheet.
SheetRecord *Top() {
    auto &s = S();
    if (s.open.empty()) return nullptr;
    return &Host_Log().sheets[s.open.back()];
}

// Finds elements on any open sheet, not just the top one. An unknown handle, 0 or an element of a
// closed sheet gives null, and the setters below rely on that to ignore stale handles. The size
// check covers a log that has become shorter than the handle table expects.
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
    // Set before the move below, so that the trace and the stored record both carry the number.
    item.handle = s.nextHandle++;
    kvo::host::detail::Trace("add element " + std::to_string(static_cast<int>(item.kind)) + " id " +
                             std::to_string(item.id) + " handle " + std::to_string(item.handle));
    sheet.items.push_back(std::move(item));
    // Noted after the push, when the new element's index is the size less one: the third element
    // gets index 2.
    s.handles[sheet.items.back().handle] = Location{s.open.back(), sheet.items.size() - 1};
    return sheet.items.back().handle;
}

// An element at the rectangle (a point for buttons and fields).
SheetItem Make_Item(SheetItemKind kind, int x0, int y0, int x1, int y1, int activity, int id) {
    // Fields not set here keep their defaults. Buttons and fields are given x1 = x0 and y1 = y0,
    // so their clickable extent must be asked from Item_Rect, not read from the record.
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

// The names have a function: Cancel_Answer looks for "break" and "ok", and the Return key looks
// for "ok". Null gives an empty name, which matches neither.
std::string Raster_Name(const unsigned char *raster) {
    if (!raster) return "";
    if (raster == SYMBOLIC_BREAK_RASTER) return "break";
    if (raster == SYMBOLIC_OK_RASTER) return "ok";
    if (raster == SYMBOLIC_MORE_RASTER) return "more";
    return "custom";
}

// Titles are stored in code page 850 and turned into UTF-8 for the messages.
std::string Describe(const SheetRecord *sheet) {
    return sheet ? "sheet \"" + kvo::cp850::To_Utf8(sheet->title) + "\"" : "no sheet";
}

// What a user who closes the sheet gets: break button, window break, OK.
int Cancel_Answer(const SheetRecord &sheet) {
    // The first active break button in creation order wins over the window's break id. With an
    // active break button of id 7 and a windowsBreakId of 9 the answer is 7; if that button's
    // activity is 0, the answer is 9.
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Button && item.raster == "break" && item.activity > 0) return item.id;
    if (sheet.windowsBreakId != 0) return sheet.windowsBreakId;
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Button && item.raster == "ok" && item.activity > 0) return item.id;
    // No way out is defined on the sheet, so the caller gets 0, which is therefore a possible
    // answer and not a failure mark.
    return 0;
}

// The next scripted event, or null (a failure is reported when a script runs).
const SheetEvent *Next_Event(const char *caller) {
    // The event is handed out without being taken: the caller advances Q().next when it has
    // handled it. Without active input the null is silent and the callers fall back to a cancel;
    // with active input a null is reported as a failure, naming the caller and the top sheet.
    if (!kvo::host::detail::Input_Active()) return nullptr;
    const SheetEvent *e = kvo::host::detail::Await_Event(-1);
    if (!e) {
        kvo::host::detail::Report_Blocking_Failure(std::string("unscripted ") + caller + " on " +
                                                   Describe(Top()));
        return nullptr;
    }
    kvo::host::detail::Clear_Break_State();
    return e;
}

// The sheet loop's wait: its own functions run before every event, and in
// the window every slice while one is set or a step key is held.
const SheetEvent *Sheet_Loop_Event() {
    // The longest wait in milliseconds before the loop's functions get another turn.
    constexpr int kSliceMs = 50;
    for (;;) {
        kvo::host::detail::Run_Sheet_Loop_Functions();
        // Slices are needed just where a window is open and something wants time. Otherwise, or
        // when an event is already queued, the plain wait does, which also reports a missing
        // event.
        if (!kvo::host::detail::Interactive_Host() || !kvo::host::detail::Sheet_Loop_Needs_Time() ||
            kvo::host::detail::Peek_Event())
            return Next_Event("Edit_Prop_Sheet");
        // Null here means that the slice ran out, not that input failed, so the loop goes round
        // and runs the functions again.
        if (const SheetEvent *e = kvo::host::detail::Await_Event(kSliceMs)) {
            kvo::host::detail::Clear_Break_State();
            return e;
        }
    }
}

void Count_Unscripted() {
    // Compared after counting, so 100000 such answers in a row pass and the next one aborts. Any
    // answer made by an event starts the count anew.
    if (++S().unscriptedInARow > kMaxUnscriptedAnswers) {
        std::fprintf(stderr, "host stand-in: a sheet loop does not end without script events\n");
        std::abort();
    }
}

// The sliders of an area show its scroll position.
void Paint_Sliders(const SheetRecord &sheet, int area) {
    // A slider holds its area's handle as parent, while the scroll position is kept on the area,
    // so scrolling must repaint the sliders as well.
    for (const auto &item : sheet.items)
        if ((item.kind == SheetItemKind::VSlider || item.kind == SheetItemKind::HSlider) &&
            item.parent == area)
            kvo::host::detail::Paint_Item(sheet, item);
}

// Runs the area's draw callback. Nothing happens for other kinds, an area without a callback or
// with activity 0, or a sheet not yet activated, so callers may set up scrolling before the sheet
// is shown.
void Repaint(int handle) {
    SheetItem *item = Item(handle);
    if (!item || item->kind != SheetItemKind::ScrollableArea || !item->draw || item->activity <= 0) return;
    const auto &sheet = Host_Log().sheets[S().handles[handle].sheet];
    if (!sheet.activated) return;
    ++item->repaints;
    // Copies: the callback may add to the sheet and move its records.
    auto draw = item->draw;
    // The callback gets screen coordinates: an area at x0 = 10 on a sheet displaced by 25 is drawn
    // at 35. The scroll position is passed unchanged.
    const int dx = sheet.displacementX, dy = sheet.displacementY;
    const int sx = item->scrollX, sy = item->scrollY;
    const int x0 = item->x0 + dx, y0 = item->y0 + dy, x1 = item->x1 + dx, y1 = item->y1 + dy;
    const std::intptr_t user = item->userData;
    // Marks that a draw callback is running. It is a count rather than a flag because a callback
    // may cause another repaint, and the inner one must not clear the outer one's mark.
    ++kvo::host::detail::State().drawDepth;
    draw(sx, sy, x0, y0, x1, y1, user);
    --kvo::host::detail::State().drawDepth;
    // After the callback neither item nor sheet may be used, since both can have moved or been
    // closed. The handle is looked up again, and the sliders are painted only if it still leads to
    // an element.
    if (Item(handle)) Paint_Sliders(Host_Log().sheets[S().handles[handle].sheet], handle);
}

void Repaint_Top() {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    // Handles are gathered before the first callback runs, because a callback that adds elements
    // would upset a walk over the items themselves.
    std::vector<int> areas;
    for (const auto &item : sheet->items)
        if (item.kind == SheetItemKind::ScrollableArea) areas.push_back(item.handle);
    for (int h : areas)
        Repaint(h);
}

// Draws the top sheet whole: its face and elements, then the areas' content.
void Show_Top() {
    // The face has to come first, as it would cover the content of the areas. One flush at the end
    // shows the whole sheet.
    SheetRecord *sheet = Top();
    if (!sheet || !sheet->activated) return;
    kvo::host::detail::Paint_Sheet(*sheet);
    Repaint_Top();
    kvo::host::detail::Pixel_Backend().Flush();
}

// Repaints one element of an activated sheet.
void Show_Item(int handle) {
    // Paints without a flush, so that a caller can paint several elements and flush once. Unknown
    // handles and sheets not on screen are passed over, which lets the setters call it at any
    // time.
    auto it = S().handles.find(handle);
    if (it == S().handles.end()) return;
    const SheetRecord &sheet = Host_Log().sheets[it->second.sheet];
    if (!sheet.activated || !sheet.open) return;
    kvo::host::detail::Paint_Item(sheet, sheet.items[it->second.item]);
}

void Save_Under(std::size_t index) {
    const SheetRecord &sheet = Host_Log().sheets[index];
    auto &backend = kvo::host::detail::Pixel_Backend();
    // A block saved earlier for this sheet is given back first, or its id would be lost when the
    // entry is overwritten.
    if (auto it = S().under.find(index); it != S().under.end()) backend.Drop_Block(it->second);
    // The rectangle is the sheet's place on screen, so the displacement must already be the one at
    // which the sheet will be drawn.
    S().under[index] = backend.Save_Block(sheet.x0 + sheet.displacementX, sheet.y0 + sheet.displacementY,
                                          sheet.x1 + sheet.displacementX, sheet.y1 + sheet.displacementY);
}

// Besides the picture, the map entry tells whether a sheet is shown: Move_Top tests it, and
// erasing it here makes a second call do nothing.
void Restore_Under(std::size_t index) {
    auto it = S().under.find(index);
    if (it == S().under.end()) return;
    auto &backend = kvo::host::detail::Pixel_Backend();
    backend.Restore_Block(it->second);
    backend.Drop_Block(it->second);
    S().under.erase(it);
    backend.Flush();
}

// The range is the content less the visible part. Content 500 high in an area from 0 to 200 leaves
// 300, so a scrollY of 350 becomes 300. Content that fits gives a range of 0 and pins the position
// there.
void Clamp_Scroll(SheetItem &area) {
    const int rangeX = std::max(0, area.contentWidth - (area.x1 - area.x0));
    const int rangeY = std::max(0, area.contentHeight - (area.y1 - area.y0));
    area.scrollX = std::clamp(area.scrollX, 0, rangeX);
    area.scrollY = std::clamp(area.scrollY, 0, rangeY);
}

void Move_Top(int dx, int dy) {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    // For a shown sheet the order matters: put back the old background while the displacement
    // still names the old place, then change it, save the background at the new place, and draw.
    // Saving before the restore would catch the sheet's own picture.
    const bool shown = S().under.count(S().open.back()) > 0;
    if (shown) Restore_Under(S().open.back());
    sheet->displacementX += dx;
    sheet->displacementY += dy;
    if (shown) {
        Save_Under(S().open.back());
        Show_Top();
    }
    // The caller's variables receive the total displacement, not this step, and are updated even
    // if the sheet is not shown yet. Two moves by 10 leave 20 in them if the sheet began at 0.
    auto it = S().displacementTargets.find(S().open.back());
    if (it != S().displacementTargets.end()) {
        if (it->second.first) *it->second.first = sheet->displacementX;
        if (it->second.second) *it->second.second = sheet->displacementY;
    }
}

// Lists the kinds that a scripted press may name. Help elements, lists and scrollable areas are
// refused even when active; help and lists have script events of their own.
bool Answers_Press(const SheetItem &item) {
    switch (item.kind) {
    case SheetItemKind::Button:
    case SheetItemKind::TextField:
    case SheetItemKind::FloatField:
    case SheetItemKind::EscapeArea:
    case SheetItemKind::RegisterMember:
    case SheetItemKind::RadioButton:
    case SheetItemKind::LogicalButton:
        return item.activity > 0;
    default:
        return false;
    }
}

// Returns the first match in creation order. Ids may repeat on a sheet, so the predicate decides
// which kind is meant; lambdas passed here must capture nothing to convert to the plain function
// pointer.
SheetItem *Find_On_Top(int id, bool (*accept)(const SheetItem &)) {
    SheetRecord *sheet = Top();
    if (!sheet) return nullptr;
    for (auto &item : sheet->items)
        if (item.id == id && accept(item)) return &item;
    return nullptr;
}

// A pressed element answers its id; a register member becomes selected, a
// radio button sets its variable.
// Tab captions are sheet texts on the members: a repaint of the tabs must not wipe them.
void Repaint_Tab_Captions(const SheetRecord &sheet, const SheetItem &owner) {
    if (!sheet.activated || !sheet.open) return;
    for (const auto &text : sheet.texts) {
        // A register's width field holds its tab height. With y0 = 40 and a height of 20, texts at
        // y 40 to 59 belong to the tabs; the minimum of 1 keeps the first row for a height of 0.
        const bool onTab = text.y >= owner.y0 && text.y < owner.y0 + std::max(1, owner.width);
        for (const auto &item : sheet.items)
            if (onTab && item.kind == SheetItemKind::RegisterMember && item.parent == owner.handle &&
                text.x >= item.x0 && text.x <= item.x1) {
                kvo::host::detail::Paint_Text(sheet, text);
                // One hit is enough: a text on the edge shared by two tabs would otherwise be
                // painted twice.
                break;
            }
    }
}

// Applies the side effects of a press and then returns the id whatever was found. An id that
// belongs to no element, such as the window's break id, therefore passes straight through. The
// three searches are independent of each other.
int Answer_Element(int id) {
    if (SheetItem *member =
            Find_On_Top(id, [](const SheetItem &i) { return i.kind == SheetItemKind::RegisterMember; }))
        if (SheetItem *reg = Item(member->parent)) {
            reg->selectedMember = member->handle;
            // All tabs of the register are painted, not just the new one, because the tab selected
            // before must lose its mark. The captions follow, since this painting covers them.
            for (const auto &item : Top()->items)
                if (item.kind == SheetItemKind::RegisterMember && item.parent == reg->handle)
                    Show_Item(item.handle);
            Repaint_Tab_Captions(*Top(), *reg);
        }
    if (SheetItem *radio = Find_On_Top(
            id, [](const SheetItem &i) { return i.kind == SheetItemKind::RadioButton && i.activity > 0; }))
        if (radio->variable) {
            *radio->variable = radio->radioValue;
            // Buttons of one group share a variable, so the one that was set before has to be
            // redrawn too. Every radio button on the sheet is painted, which needs no record of
            // the groups.
            for (const auto &item : Top()->items)
                if (item.kind == SheetItemKind::RadioButton) Show_Item(item.handle);
        }
    if (SheetItem *box = Find_On_Top(id, [](const SheetItem &i) {
            return i.kind == SheetItemKind::LogicalButton && i.activity > 0;
        })) {
        // Any value other than 0 turns into 0, and 0 turns into 1. The copy in actionState is what
        // ActivState_of_Button_PS reports.
        if (box->variable) *box->variable = *box->variable ? 0 : 1;
        box->actionState = box->variable ? *box->variable : 0;
        Show_Item(box->handle);
    }
    kvo::host::detail::Pixel_Backend().Flush();
    return id;
}

// Lies far from ordinary ids. It cannot be 0, because Cancel_Answer returns 0 as a real answer.
constexpr int kNoAnswer = -0x7fffffff;

// A list clicked: its entries open under it; a chosen entry answers the id.
int Open_List(const SheetRecord &sheet, int handle) {
    SheetItem *list = Item(handle);
    if (!list || list->entries.empty()) return kNoAnswer;
    const auto r = kvo::host::detail::Item_Rect(sheet, *list);
    const int current = list->variable ? *list->variable : 0;
    // Item_Rect gives sheet coordinates; the displacement turns them into the screen position the
    // popup needs. A null variable opens the list at entry 0.
    const int chosen = kvo::host::detail::Run_List_Popup(
        r.x0 + sheet.displacementX, r.y0 + sheet.displacementY, r.x1 + sheet.displacementX,
        r.y1 + sheet.displacementY, list->entries, list->entryColours, list->lines, current);
    // Looked up again, as the sheet may have changed while the popup ran. A negative choice leaves
    // the variable alone and answers nothing, but the list is still repainted.
    list = Item(handle);
    if (!list) return kNoAnswer;
    if (chosen >= 0 && list->variable) *list->variable = chosen;
    Show_Item(handle);
    kvo::host::detail::Pixel_Backend().Flush();
    return chosen >= 0 ? list->id : kNoAnswer;
}

// A number as a person types it (a decimal comma is a point); the value stays
// when the text is no number.
bool Parse_Number(std::string text, double *value) {
    // "3,5" gives 3.5 and "12 " gives 12, since trailing blanks are skipped. "12mm" is refused for
    // the rest after the number, "1.234,5" for its second point, and an empty text because nothing
    // was read.
    std::replace(text.begin(), text.end(), ',', '.');
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' '))
        ++end;
    if (!end || end == text.c_str() || *end != '\0') return false;
    *value = v;
    return true;
}

bool Holds(const SheetItem &item, int x, int y) {
    // Both edges belong to the rectangle, so x0 = 10 and x1 = 10 still hold the one column 10.
    return x >= item.x0 && x <= item.x1 && y >= item.y0 && y <= item.y1;
}

void Copy_Bounded(char *destination, const std::string &text, int maxLength);

// The title bar held down: the sheet follows the mouse until the button is released.
void Drag_Top(int x, int y) {
    for (;;) {
        const SheetEvent *e = kvo::host::detail::Await_Event(-1);
        // Any other event ends the drag and is left in the queue for the sheet loop to handle.
        if (!e || (e->kind != EventKind::MouseMove && e->kind != EventKind::MouseUp)) return;
        // Copied before the cursor moves on, so that the values do not depend on what later
        // happens to the queue.
        const SheetEvent input = *e;
        ++Q().next;
        kvo::host::detail::Apply_Input_Event(input);
        // Each move is the step from the last position: pressed at 100, then 110 and 125, the
        // sheet goes 10 and then 15. The release carries a position too, so it is applied before
        // the drag ends.
        Move_Top(input.dx - x, input.dy - y);
        x = input.dx, y = input.dy;
        if (input.kind == EventKind::MouseUp) return;
    }
}

// A click on a slider scrolls its area to the same share of its content.
void Slide_To(const SheetItem &slider, int x, int y) {
    SheetItem *area = Item(slider.parent);
    SheetRecord *sheet = Top();
    if (!area || !sheet) return;
    const auto r = kvo::host::detail::Item_Rect(*sheet, slider);
    if (slider.kind == SheetItemKind::VSlider) {
        const int range = std::max(0, area->contentHeight - (area->y1 - area->y0));
        // With a range of 300 and a slider from 20 to 120, a click at 70 gives 300 * 50 / 100 =
        // 150. A slider without length gives 0 instead of dividing by zero.
        area->scrollY = r.y1 > r.y0 ? range * (y - r.y0) / (r.y1 - r.y0) : 0;
    } else {
        const int range = std::max(0, area->contentWidth - (area->x1 - area->x0));
        area->scrollX = r.x1 > r.x0 ? range * (x - r.x0) / (r.x1 - r.x0) : 0;
    }
    Clamp_Scroll(*area);
    // Repaint draws the content at the new position and then the sliders, so nothing has to be
    // painted for the slider here.
    Repaint(area->handle);
    kvo::host::detail::Pixel_Backend().Flush();
}

// A field clicked: its in-place editor runs; the field answers its id unless
// the edit was cancelled.
int Edit_Field(const SheetRecord &sheet, int handle) {
    SheetItem *field = Item(handle);
    if (!field) return kNoAnswer;
    const auto r = kvo::host::detail::Item_Rect(sheet, *field);
    std::string text;
    // Reading stops at maxLength even if the caller's buffer has no terminator by then.
    if (field->kind == SheetItemKind::TextField && field->text)
        text.assign(field->text,
                    strnlen(field->text, static_cast<std::size_t>(std::max(0, field->maxLength))));
    if (field->kind == SheetItemKind::FloatField && field->value)
        text = kvo::host::detail::Float_Field_Text(field->format, *field->value);
    // Taken out before the editor runs, like the rectangle. Number fields have no limit of their
    // own and get 64 characters.
    const int width = field->width,
              maxLength = field->kind == SheetItemKind::TextField ? field->maxLength : 64;
    const int key = kvo::host::detail::Run_Line_Editor(r.x0 + sheet.displacementX, r.y0 + sheet.displacementY,
                                                       width, text, maxLength);
    LAST_SHEET_EDIT_KEY = key;
    // The pointer from before the edit may no longer hold. If the element is gone, nothing is
    // stored and nothing is answered.
    field = Item(handle);
    if (!field) return kNoAnswer;
    const int id = field->id;
    // Escape leaves the caller's variable as it was. A number that cannot be read leaves it too,
    // but the field still answers: typing "abc" and ending with another key returns the id with
    // the old value.
    if (key != kSheetKeyEscape) {
        if (field->kind == SheetItemKind::TextField && field->text)
            Copy_Bounded(field->text, text, field->maxLength);
        if (field->kind == SheetItemKind::FloatField && field->value) Parse_Number(text, field->value);
    }
    Show_Item(handle);
    kvo::host::detail::Pixel_Backend().Flush();
    return key == kSheetKeyEscape ? kNoAnswer : id;
}

// What a mouse, key or close event answers on the sheet, or kNoAnswer.
int Answer_Input(const SheetRecord &sheet, const SheetEvent &e) {
    // Events carry screen positions, while elements are stored relative to the sheet: a click at
    // 130 on a sheet displaced by 30 is tested at 100.
    const int x = e.dx - sheet.displacementX, y = e.dy - sheet.displacementY;
    // The sheet loop's own input handling comes first. If it took the event without an answer, the
    // tests below are skipped, so one event does not act twice.
    if (const int a = kvo::host::detail::Answer_Sheet_Loop_Input(sheet, e, M_XPOS - sheet.displacementX,
                                                                 M_YPOS - sheet.displacementY);
        a != kvo::host::detail::kSheetLoopNoAnswer)
        return a == kvo::host::detail::kSheetLoopTaken ? kNoAnswer : a;
    // For mouse events key holds the button, and only button 1 acts here. The tests run from the
    // most specific to the widest: sliders, tabs, other elements, escape areas, then the title
    // bar.
    if (e.kind == EventKind::MouseDown && e.key == 1) {
        for (const auto &item : sheet.items)
            if ((item.kind == SheetItemKind::VSlider || item.kind == SheetItemKind::HSlider) &&
                kvo::host::detail::Item_Rect(sheet, item).Holds(x, y)) {
                Slide_To(item, x, y);
                return kNoAnswer;
            }
        // Register tabs first: they lie over the register's own rectangle.
        for (const auto &item : sheet.items) {
            if (item.kind != SheetItemKind::RegisterMember || item.activity <= 0) continue;
            const SheetItem *reg = Item(item.parent);
            // A member's record has just its left and right edge; the height comes from the
            // register, whose width field is the tab height.
            if (reg && x >= item.x0 && x <= item.x1 && y >= reg->y0 && y <= reg->y0 + reg->width)
                return Answer_Element(item.id);
        }
        for (const auto &item : sheet.items) {
            if (item.activity <= 0 || !kvo::host::detail::Item_Rect(sheet, item).Holds(x, y)) continue;
            switch (item.kind) {
            case SheetItemKind::Button:
            case SheetItemKind::RadioButton:
            case SheetItemKind::LogicalButton:
                return Answer_Element(item.id);
            case SheetItemKind::StringList:
                return Open_List(sheet, item.handle);
            case SheetItemKind::Help:
                Helpview(item.helpTopic.c_str());
                return kNoAnswer;
            case SheetItemKind::TextField:
            case SheetItemKind::FloatField:
                return Edit_Field(sheet, item.handle);
            default:
                // This leaves the switch, not the loop: a kind that takes no click lets the search
                // go on to an element lying at the same place.
                break;
            }
        }
        // Tested after the other elements, so a button inside an escape area answers with its own
        // id.
        for (const auto &item : sheet.items)
            if (item.kind == SheetItemKind::EscapeArea && item.activity > 0 && Holds(item, x, y))
                return item.id;
        // The title bar, where no element lies over it, moves the sheet.
        if (kvo::host::detail::Title_Bar(sheet).Holds(e.dx, e.dy)) Drag_Top(e.dx, e.dy);
        return kNoAnswer;
    }
    if (e.kind == EventKind::MouseMove) {
        // A mere movement answers just where Set_Escape_Area_to_MouseMoveEvent switched it on;
        // otherwise moving the mouse would keep ending Edit_Prop_Sheet.
        for (const auto &item : sheet.items)
            if (item.kind == SheetItemKind::EscapeArea && item.activity > 0 && item.mouseMove &&
                Holds(item, x, y))
                return item.id;
        return kNoAnswer;
    }
    if (e.kind == EventKind::Key) {
        if (e.key == kSheetKeyEscape || e.key == kSheetKeyReturn) {
            // The key is waiting for getkey as well. It is taken out here, or the caller would
            // read it again after the sheet has answered.
            if (hitkey() >= 0) getkey();
            if (e.key == kSheetKeyEscape) return Cancel_Answer(sheet);
            // Without an active OK button Return falls through and answers nothing, so the sheet
            // stays in its loop.
            for (const auto &item : sheet.items)
                if (item.kind == SheetItemKind::Button && item.raster == "ok" && item.activity > 0)
                    return item.id;
        }
        if (e.key == KVO_KEY_F1) {
            // The help key of the keyboard opens the sheet's help as its button does.
            if (hitkey() >= 0) getkey();
            for (const auto &item : sheet.items)
                if (item.kind == SheetItemKind::Help && item.activity > 0) {
                    Helpview(item.helpTopic.c_str());
                    break;
                }
        }
        return kNoAnswer;
    }
    if (e.kind == EventKind::Close) {
        // Taken first: the close function may remove or add sheets.
        const int cancel = Cancel_Answer(sheet);
        // The close function has the last word: if it returns false, the request is dropped and
        // the sheet goes on.
        return kvo::host::detail::Run_Close_Function() ? cancel : kNoAnswer;
    }
    return kNoAnswer;
}

// The destination must have room for maxLength + 1 bytes, because the terminator comes on top.
// With a limit of 3, "abcd" becomes "abc" with the terminator at index 3. A negative limit counts
// as 0 and leaves an empty text.
void Copy_Bounded(char *destination, const std::string &text, int maxLength) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(0, maxLength)));
    std::memcpy(destination, text.data(), n);
    destination[n] = '\0';
}

} // namespace

namespace kvo::host::detail {
void Clear_Sheet_Script() { Q() = ScriptQueue{}; }
// Handles start at 1 again after this. The event queue and the records in Host_Log() are left
// alone; Clear_Sheet_Script empties the queue.
void Reset_Sheets() {
    S() = SheetsState{};
    Reset_Sheet_Loop();
    LAST_SHEET_EDIT_KEY = 0;
}
} // namespace kvo::host::detail

namespace kvo::host {

namespace {
// The fields are shared between kinds: key also carries a mouse button, list position, wheel
// delta, timer milliseconds or character, and dx and dy are a step for Move but a screen position
// for mouse events.
SheetEvent Ev(EventKind kind, int id, int dx, int dy, int key, double value,
              std::optional<std::string> text) {
    SheetEvent e;
    e.kind = kind;
    e.id = id;
    e.dx = dx;
    e.dy = dy;
    e.key = key;
    e.value = value;
    e.text = std::move(text);
    return e;
}
void Push_Event(SheetEvent e) { Q().events.push_back(std::move(e)); }
} // namespace

void Script_Sheet_Press(int id) { Push_Event(Ev(EventKind::Press, id, 0, 0, 0, 0, std::nullopt)); }
void Script_Sheet_Type_Text(int id, const std::string &text) {
    Push_Event(Ev(EventKind::TypeText, id, 0, 0, 0, 0, text));
}
void Script_Sheet_Type_Float(int id, double value) {
    Push_Event(Ev(EventKind::TypeFloat, id, 0, 0, 0, value, std::nullopt));
}
void Script_Sheet_Move(int dx, int dy) { Push_Event(Ev(EventKind::Move, 0, dx, dy, 0, 0, std::nullopt)); }
void Script_Sheet_Help() { Push_Event(Ev(EventKind::Help, 0, 0, 0, 0, 0, std::nullopt)); }
// Positions count from 0. Edit_Prop_Sheet checks them against the list when the event is read, not
// here, so a script may be written before the list is filled.
void Script_Sheet_Choose(int id, int position) {
    Push_Event(Ev(EventKind::Choose, id, 0, 0, position, 0, std::nullopt));
}
void Script_Short_Edit_Float(double value, int key) {
    Push_Event(Ev(EventKind::EditFloat, 0, 0, 0, key, value, std::nullopt));
}
void Script_Short_Edit_Text(const std::string &text, int key) {
    Push_Event(Ev(EventKind::EditText, 0, 0, 0, key, 0, text));
}
// No name stands for a cancelled dialog: KVOGetFileNameEx then returns 0 and leaves the caller's
// buffer alone.
void Script_File_Dialog(std::optional<std::string> name) {
    Push_Event(Ev(EventKind::File, 0, 0, 0, 0, 0, std::move(name)));
}

void Script_Mouse_Down(int x, int y, int button) {
    Push_Event(Ev(EventKind::MouseDown, 0, x, y, button, 0, std::nullopt));
}
void Script_Mouse_Up(int x, int y, int button) {
    Push_Event(Ev(EventKind::MouseUp, 0, x, y, button, 0, std::nullopt));
}
// Both halves are queued separately. A button answers on the press, so its release is still in the
// queue when Edit_Prop_Sheet returns and is read by the next call that waits.
void Script_Click(int x, int y, int button) {
    Script_Mouse_Down(x, y, button);
    Script_Mouse_Up(x, y, button);
}
void Script_Mouse_Move(int x, int y) { Push_Event(Ev(EventKind::MouseMove, 0, x, y, 0, 0, std::nullopt)); }
void Script_Wheel(int delta) { Push_Event(Ev(EventKind::Wheel, 0, 0, 0, delta, 0, std::nullopt)); }
void Script_Key(int key, int mask) {
    SheetEvent e = Ev(EventKind::Key, 0, 0, 0, key, 0, std::nullopt);
    e.mask = mask;
    Push_Event(std::move(e));
}
void Script_Timer_Tick(int milliseconds) {
    Push_Event(Ev(EventKind::Timer, 0, 0, 0, milliseconds, 0, std::nullopt));
}
void Script_Close_Request() { Push_Event(Ev(EventKind::Close, 0, 0, 0, 0, 0, std::nullopt)); }
// One index from 0 for each level: {2, 0} names the third entry and then the first one of its
// submenu.
void Script_Menu(std::vector<int> path) {
    SheetEvent e = Ev(EventKind::Menu, 0, 0, 0, 0, 0, std::nullopt);
    e.path = std::move(path);
    Push_Event(std::move(e));
}
void Script_Special_Character(int character) {
    Push_Event(Ev(EventKind::SpecialCharacter, 0, 0, 0, character, 0, std::nullopt));
}
std::string Recent_Host_Calls() { return detail::Recent_Calls_Text(); }

// Counts from the cursor: with five events queued and two taken, three are left.
std::size_t Script_Sheet_Events_Left() { return Q().events.size() - Q().next; }

SheetRecord *Top_Sheet() { return Top(); }

// Searches from the newest record back and finds closed sheets too. The title must match byte for
// byte as it was given to Define_Prop_Sheet, without conversion.
SheetRecord *Last_Sheet(const std::string &title) {
    auto &sheets = Host_Log().sheets;
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
        if (it->title == title) return &*it;
    return nullptr;
}

const SheetItem *Find_Sheet_Item(const SheetRecord &sheet, int id, SheetItemKind kind) {
    for (const auto &item : sheet.items)
        if (item.id == id && item.kind == kind) return &item;
    return nullptr;
}

// The box is relative to the sheet. To click on it with Script_Click, add the sheet's displacement
// first.
SheetItemBox Sheet_Item_Box(const SheetRecord &sheet, const SheetItem &item) {
    const auto r = detail::Item_Rect(sheet, item);
    return {r.x0, r.y0, r.x1, r.y1};
}

void Repaint_Sheet() { Repaint_Top(); }

} // namespace kvo::host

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
    sheet.noFrame = S().noFrameNext;
    // Cleared at once, so that the sheet after this one has its frame again.
    S().noFrameNext = false;
    kvo::host::detail::Trace("Define_Prop_Sheet " + kvo::cp850::To_Utf8(sheet.title));
    Host_Log().sheets.push_back(std::move(sheet));
    // Closing a sheet does not remove its record, so the last index is the new sheet's for as long
    // as the log is kept. From here on this is the top sheet that the adding functions work on;
    // nothing is painted before Activate_Prop_Sheet.
    S().open.push_back(Host_Log().sheets.size() - 1);
    return 1;
}

int Activate_Prop_Sheet() {
    kvo::host::detail::Trace("Activate_Prop_Sheet");
    SheetRecord *sheet = Top();
    if (!sheet) return 0;
    // The background must be saved before the first painting. On a repeated call the sheet itself
    // is on screen, and saving again would make its own picture the background, so the block
    // already held is kept.
    if (!sheet->activated || !S().under.count(S().open.back())) Save_Under(S().open.back());
    sheet->activated = true;
    Show_Top();
    return 1;
}

int Undefine_Prop_Sheet() {
    kvo::host::detail::Trace("Undefine_Prop_Sheet");
    auto &s = S();
    if (s.open.empty()) return 0;
    const std::size_t index = s.open.back();
    auto &sheet = Host_Log().sheets[index];
    // With the handles gone, later calls that still use them find no element and do nothing,
    // although the record stays in the log.
    for (const auto &item : sheet.items)
        s.handles.erase(item.handle);
    sheet.open = false;
    // Sheets close from the top down, so the block put back here shows the sheets below as they
    // were when this one was shown or last moved.
    Restore_Under(index);
    s.displacementTargets.erase(index);
    s.open.pop_back();
    return 1;
}

void Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1) {
    // All four corners are needed, so one null pointer leaves the others unchanged.
    if (!x0 || !y0 || !x1 || !y1) return;
    auto fit = [](int *lo, int *hi, int screen) {
        // On a screen 800 wide, 700 to 850 is 51 too far and becomes 649 to 799; the size stays
        // the same.
        if (*hi > screen - 1) {
            const int shift = *hi - (screen - 1);
            *lo -= shift;
            *hi -= shift;
        }
        // Done second, so the left or top edge wins for a sheet larger than the screen: 0 to 900
        // on 800 first becomes -101 to 799 and then 0 to 900 again.
        if (*lo < 0) {
            const int shift = -*lo;
            *lo += shift;
            *hi += shift;
        }
    };
    fit(x0, x1, NPIXEL_X);
    fit(y0, y1, NPIXEL_Y);
}

// Also remembers the two pointers and writes to them at each later move, so the variables must
// live until the sheet is undefined. A second call replaces the first pair.
void Prop_Sheet_Displacement(int *dx, int *dy) {
    SheetRecord *sheet = Top();
    if (dx) *dx = sheet ? sheet->displacementX : 0;
    if (dy) *dy = sheet ? sheet->displacementY : 0;
    if (sheet) S().displacementTargets[S().open.back()] = {dx, dy};
}

// Reads the values once without remembering the pointers, so local variables will do.
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy) {
    SheetRecord *sheet = Top();
    if (dx) *dx = sheet ? sheet->displacementX : 0;
    if (dy) *dy = sheet ? sheet->displacementY : 0;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) {
    if (SheetRecord *sheet = Top()) sheet->editFloatAuto = on != 0;
}

// The id needs no element on the sheet: a scripted press accepts it by itself, and Cancel_Answer
// uses it when there is no active break button. 0 switches it off.
void Set_Windows_Break_Button(int id) {
    if (SheetRecord *sheet = Top()) sheet->windowsBreakId = id;
}

int Edit_Prop_Sheet() {
    SheetRecord *sheet = Top();
    if (!sheet) {
        kvo::host::Report_Script_Failure("Edit_Prop_Sheet without a sheet");
        return 0;
    }
    // Waiting for input in the middle of a repaint is refused; the sheet gets the same answer as
    // if it had been closed.
    if (kvo::host::detail::Refuse_In_Draw_Callback("Edit_Prop_Sheet")) return Cancel_Answer(*sheet);
    ++sheet->edits;
    // Kept to notice whether the functions run while waiting have closed this sheet or opened
    // another over it.
    const std::size_t index = S().open.back();
    kvo::host::detail::Trace("Edit_Prop_Sheet on " + Describe(sheet));
    for (;;) {
        const SheetEvent *e = Sheet_Loop_Event();
        if (!e) break;
        sheet = Top();
        // The event is not taken: it belongs to whatever sheet is on top now and waits for the
        // next call.
        if (!sheet || S().open.back() != index) return Cancel_Answer(Host_Log().sheets[index]);
        if (kvo::host::detail::Is_Input_Event(e->kind)) {
            // The handling may itself read or add events, as a drag or a field editor does, so it
            // works on a copy and the cursor is moved on first.
            const SheetEvent input = *e;
            ++Q().next;
            kvo::host::detail::Apply_Input_Event(input);
            const int answer = Answer_Input(*sheet, input);
            if (answer != kNoAnswer) {
                S().unscriptedInARow = 0;
                return answer;
            }
            // Nothing was answered. The next round fetches the sheet again, because this input may
            // have changed the list of sheets.
            continue;
        }
        if (e->kind == EventKind::Move) {
            ++Q().next;
            Move_Top(e->dx, e->dy);
            continue;
        }
        if (e->kind == EventKind::Help) {
            ++Q().next;
            const SheetItem *help = nullptr;
            for (const auto &item : sheet->items)
                if (item.kind == SheetItemKind::Help) help = &item;
            if (!help) {
                kvo::host::Report_Script_Failure("help key pressed on " + Describe(sheet) + " without one");
                continue;
            }
            Helpview(help->helpTopic.c_str());
            continue;
        }
        if (e->kind == EventKind::Press) {
            ++Q().next;
            // Either the window's break id or an active element is accepted. Any other id is
            // reported and ends the call with the cancel answer, so that a wrong script does not
            // hang.
            if ((sheet->windowsBreakId != 0 && e->id == sheet->windowsBreakId) ||
                Find_On_Top(e->id, Answers_Press)) {
                S().unscriptedInARow = 0;
                return Answer_Element(e->id);
            }
            kvo::host::Report_Script_Failure("scripted id " + std::to_string(e->id) +
                                             " is no active element of " + Describe(sheet));
            break;
        }
        if (e->kind == EventKind::TypeText) {
            ++Q().next;
            SheetItem *field = Find_On_Top(e->id, [](const SheetItem &i) {
                return i.kind == SheetItemKind::TextField && i.activity > 0 && i.text != nullptr;
            });
            if (!field) {
                kvo::host::Report_Script_Failure("scripted text for id " + std::to_string(e->id) +
                                                 ", no active text field of " + Describe(sheet));
                break;
            }
            // The text goes straight to the caller's buffer, cut to the field's limit. No line
            // editor runs, and LAST_SHEET_EDIT_KEY keeps its value.
            Copy_Bounded(field->text, *e->text, field->maxLength);
            Show_Item(field->handle); // as an edit in place leaves it
            S().unscriptedInARow = 0;
            return e->id;
        }
        if (e->kind == EventKind::Choose) {
            ++Q().next;
            SheetItem *list = Find_On_Top(e->id, [](const SheetItem &i) {
                return i.kind == SheetItemKind::StringList && i.activity > 0 && i.variable != nullptr;
            });
            // With three entries the positions 0 to 2 pass. The same test catches an id that is no
            // active list with a variable.
            if (!list || e->key < 0 || e->key >= static_cast<int>(list->entries.size())) {
                kvo::host::Report_Script_Failure("scripted entry " + std::to_string(e->key) + " for id " +
                                                 std::to_string(e->id) +
                                                 ", no such entry of an active list of " + Describe(sheet));
                break;
            }
            *list->variable = e->key;
            Show_Item(list->handle);
            S().unscriptedInARow = 0;
            return e->id;
        }
        if (e->kind == EventKind::TypeFloat) {
            ++Q().next;
            SheetItem *field = Find_On_Top(e->id, [](const SheetItem &i) {
                return i.kind == SheetItemKind::FloatField && i.activity > 0 && i.value != nullptr;
            });
            if (!field) {
                kvo::host::Report_Script_Failure("scripted value for id " + std::to_string(e->id) +
                                                 ", no active number field of " + Describe(sheet));
                break;
            }
            *field->value = e->value;
            Show_Item(field->handle);
            S().unscriptedInARow = 0;
            return e->id;
        }
        // An editor's or the file dialog's event where the sheet loop runs:
        // dropped, so that the script moves on.
        ++Q().next;
        kvo::host::Report_Script_Failure("Edit_Prop_Sheet on " + Describe(sheet) +
                                         " found an event for another call");
        break;
    }
    // Reached without input and after a reported failure, both of which end in the cancel answer.
    // The count stops a caller that keeps asking although that answer does not end its loop.
    Count_Unscripted();
    // The sheet may have been removed meanwhile (a close function did it).
    return Cancel_Answer(Top() ? *Top() : Host_Log().sheets[index]);
}

int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char *caption,
                            const unsigned char *raster, int rasterFlag) {
    SheetItem item = Make_Item(SheetItemKind::Button, x, y, x, y, activity, id);
    item.caption = caption ? caption : "";
    item.raster = Raster_Name(raster);
    // The flag is the button's first action state, which ActivState_of_Button_PS returns until it
    // is changed.
    item.actionState = rasterFlag;
    return Add_Item(std::move(item));
}

int Add_Copy_Button_to_PS(int x, int y, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::Button, x, y, x, y, activity, id);
    item.raster = "copy";
    return Add_Item(std::move(item));
}

int Add_Help_to_PS(int x, int y, int activity, int, int, const char *topic) {
    // Help elements get id 0 and do not answer: a click or F1 opens the topic and the sheet loop
    // goes on.
    SheetItem item = Make_Item(SheetItemKind::Help, x, y, x, y, activity, 0);
    item.helpTopic = topic ? topic : "";
    return Add_Item(std::move(item));
}

void Set_Comment_to_Button_PS(int button, const char *comment) {
    if (SheetItem *item = Item(button)) item->comment = comment ? comment : "";
}

void Reset_Button_Frame(int button) {
    if (SheetItem *item = Item(button)) item->frameReset = true;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    if (SheetItem *item = Item(button)) item->layoutSnapped = true;
}

void Move_Mouse_Cursor_to_Button_of_PS(int button) {
    if (SheetRecord *sheet = Top()) sheet->mouseOnButton = button;
}

// Changes the record alone and paints nothing.
void Change_Action_State_PS(int handle, int state) {
    if (SheetItem *item = Item(handle)) item->actionState = state;
}

int ActivState_of_Button_PS(int handle) {
    SheetItem *item = Item(handle);
    return item ? item->actionState : 0;
}

void Change_Activity_PS(int handle, int activity) {
    SheetItem *item = Item(handle);
    if (!item) return;
    // Stored before painting, because Repaint passes over an area whose activity is 0. For an area
    // being switched on, the element is painted first and its content over it.
    item->activity = activity;
    Show_Item(handle);
    if (item->kind == SheetItemKind::ScrollableArea && activity > 0) Repaint(handle);
}

int Add_Text_to_PS(int x, int y, int width, char *text, int maxLength, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::TextField, x, y, x, y, activity, id);
    item.width = width;
    // The pointer is kept, not the text. The buffer must outlive the sheet and hold maxLength + 1
    // bytes, as edits write the terminator after the last allowed character.
    item.text = text;
    item.maxLength = maxLength;
    return Add_Item(std::move(item));
}

int Add_Float_to_PS(int x, int y, int width, const char *format, double *value, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::FloatField, x, y, x, y, activity, id);
    item.width = width;
    item.format = format ? format : "";
    // Edits write through this pointer, so the variable has to live as long as the sheet. With
    // null the field can still be clicked, but nothing is stored.
    item.value = value;
    return Add_Item(std::move(item));
}

int Add_Stringlist_to_PS(int x, int y, int characters, int lines, int *value, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::StringList, x, y, x, y, activity, id);
    // The entries come later through Fill_Stringlist_of_PS; until then a click on the list has no
    // effect.
    item.width = characters;
    item.lines = lines;
    item.variable = value;
    return Add_Item(std::move(item));
}

void Fill_Stringlist_of_PS(int list, int position, const char *text, int colour) {
    SheetItem *item = Item(list);
    // A position far beyond any list is a slip of the caller, not a reason to grow.
    if (!item || item->kind != SheetItemKind::StringList || position < 0 || position > 4096) return;
    const std::size_t at = static_cast<std::size_t>(position);
    // Gaps are filled: setting position 5 of an empty list makes six entries, the first five blank
    // and in BLACK_CI. Texts and colours must keep the same length, since they are matched by
    // position.
    if (item->entries.size() <= at) {
        item->entries.resize(at + 1);
        item->entryColours.resize(at + 1, BLACK_CI);
    }
    item->entries[at] = text ? text : "";
    item->entryColours[at] = colour;
    Show_Item(list);
}

void Truncate_Stringlist_of_PS(int list, int count) {
    SheetItem *item = Item(list);
    if (!item || item->kind != SheetItemKind::StringList || count < 0) return;
    const std::size_t n = static_cast<std::size_t>(count);
    // Shortens only: a count above the present size leaves the entries as they are.
    if (item->entries.size() > n) {
        item->entries.resize(n);
        item->entryColours.resize(n);
    }
    Show_Item(list);
}

int Add_Logical_Button_to_PS(int x, int y, int *value, const char *text, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::LogicalButton, x, y, x, y, activity, id);
    item.caption = text ? text : "";
    item.variable = value;
    // The state starts as the variable stands now. A later change of the variable by the caller
    // does not reach it before the next press.
    item.actionState = value ? *value : 0;
    return Add_Item(std::move(item));
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id) {
    return Add_Item(Make_Item(SheetItemKind::EscapeArea, x0, y0, x1, y1, activity, id));
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    if (SheetItem *item = Item(area)) item->mouseMove = on != 0;
}

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int, int, int,
                              ScrollableAreaDraw draw, std::intptr_t userData, int) {
    // The area is active from the start and has id 0. The content size comes from
    // Resize_Origin_of_Scrollable_Area_PS, and the callback does not run before the sheet is
    // activated.
    SheetItem item = Make_Item(SheetItemKind::ScrollableArea, x0, y0, x1, y1, 1, 0);
    item.frameFlag = frame;
    item.draw = draw;
    item.userData = userData;
    return Add_Item(std::move(item));
}

namespace {
int Add_Slider(SheetItemKind kind, int area) {
    SheetItem *owner = Item(area);
    if (!owner || owner->kind != SheetItemKind::ScrollableArea) return 0;
    // The record has an empty rectangle; where the slider lies is asked from Item_Rect. A handle
    // that is no scrollable area has already been turned down with 0.
    SheetItem item = Make_Item(kind, 0, 0, 0, 0, 1, 0);
    item.parent = area;
    return Add_Item(std::move(item));
}
void Set_Speed(int slider, double speed) {
    if (SheetItem *item = Item(slider)) item->speed = speed;
}
// Narrows Item to scrollable areas, so the functions below ignore handles of other kinds.
SheetItem *Area(int handle) {
    SheetItem *item = Item(handle);
    return item && item->kind == SheetItemKind::ScrollableArea ? item : nullptr;
}
} // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return Add_Slider(SheetItemKind::VSlider, area);
}
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return Add_Slider(SheetItemKind::HSlider, area);
}
void Set_VSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }
void Set_HSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    if (SheetItem *item = Area(area)) {
        item->contentWidth = width;
        item->contentHeight = height;
        // Smaller content may leave the old position beyond the new end. Nothing is repainted
        // here; that is left to the caller.
        Clamp_Scroll(*item);
    }
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    SheetItem *item = Area(area);
    if (!item) return;
    item->scrollX = x;
    item->scrollY = y;
    // A position past the end is allowed and lands on the last valid one. A caller that needs the
    // real position can read it back with Inquire_Scrollable_Area_PS.
    Clamp_Scroll(*item);
    Repaint(area);
}

void Inquire_Scrollable_Area_PS(int area, int *x, int *y) {
    SheetItem *item = Area(area);
    if (x) *x = item ? item->scrollX : 0;
    if (y) *y = item ? item->scrollY : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
    SheetItem *item = Area(area);
    if (!item) return;
    // The rectangle comes in screen coordinates; the record keeps sheet ones.
    int dx = 0, dy = 0;
    // This is the top sheet's displacement, so the area must be on the top sheet. Displaced by 40,
    // a screen x0 of 140 is stored as 100.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    item->x0 = x0 - dx;
    item->y0 = y0 - dy;
    item->x1 = x1 - dx;
    item->y1 = y1 - dy;
    // A new size changes how far the area can scroll, so the old position has to be fitted before
    // the repaint.
    Clamp_Scroll(*item);
    Repaint(area);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (SheetItem *item = Area(area)) item->frameFlag = flag;
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tabHeight) {
    SheetItem item = Make_Item(SheetItemKind::Register, x0, y0, x1, y1, 1, 0);
    // The tab height is kept in width, where the hit test and the captions' repaint look for it.
    item.width = tabHeight;
    return Add_Item(std::move(item));
}

int Add_Member_to_Register(int reg, int x0, int x1, int activity, int id) {
    SheetItem *owner = Item(reg);
    if (!owner || owner->kind != SheetItemKind::Register) return 0;
    // The y values stay 0, because a tab takes its height and place from the register named by
    // parent.
    SheetItem item = Make_Item(SheetItemKind::RegisterMember, x0, 0, x1, 0, activity, id);
    item.parent = reg;
    return Add_Item(std::move(item));
}

void Set_Selected_Register_Member(int reg, int member) {
    SheetItem *owner = Item(reg);
    if (!owner || owner->kind != SheetItemKind::Register) return;
    // The member's number in creation order (1, 2, ...), or else its handle.
    std::vector<int> members;
    for (const auto &item : Host_Log().sheets[S().handles[reg].sheet].items)
        if (item.kind == SheetItemKind::RegisterMember && item.parent == reg) members.push_back(item.handle);
    // If the register's members have the handles 12, 13 and 14, then 2 selects 13. A value of 14
    // is above the count of 3 and is taken as the handle itself.
    owner->selectedMember = member >= 1 && member <= static_cast<int>(members.size())
                                ? members[static_cast<std::size_t>(member - 1)]
                                : member;
    for (int handle : members)
        Show_Item(handle);
    Repaint_Tab_Captions(Host_Log().sheets[S().handles[reg].sheet], *owner);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode) {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    // Kept with the sheet, so that the text can be painted again later. Before activation this is
    // all that happens.
    sheet->texts.push_back({x, y, text ? text : "", font, mode});
    if (sheet->activated) kvo::host::detail::Paint_Text(*sheet, sheet->texts.back());
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag) {
    char line[96];
    // The name has 21 characters and six numbers take at most 12 each with their blank, 93 in all,
    // so the line fits into 96 bytes with its terminator.
    std::snprintf(line, sizeof line, "Draw_Funny_Area_to_PS %d %d %d %d %d %d", style, x0, y0, x1, y1, flag);
    kvo::host::detail::Log_Pixel(line);
    if (SheetRecord *sheet = Top()) kvo::host::detail::Paint_Area_Frame(*sheet, style, x0, y0, x1, y1);
}

namespace {
// The text of the last float edit that was no number (the value stayed).
std::string refusedFloatText;
} // namespace

// The pointer holds until the next Short_Edit_Float, which clears the text first. Null means that
// the last edit left no refused text.
const char *Short_Edit_Float_Refused_Text() {
    return refusedFloatText.empty() ? nullptr : refusedFloatText.c_str();
}

int Short_Edit_Float(int x, int y, const char *format, double *value) {
    refusedFloatText.clear();
    kvo::host::detail::Trace("Short_Edit_Float " + std::to_string(x) + " " + std::to_string(y));
    if (kvo::host::detail::Refuse_In_Draw_Callback("Short_Edit_Float"))
        return LAST_SHEET_EDIT_KEY = kSheetKeyEscape;
    int key = kSheetKeyEscape;
    const SheetEvent *e = Next_Event("Short_Edit_Float");
    // The event is not taken here: it is the first input of the edit, and the line editor has to
    // find it in the queue.
    if (e && (e->kind == EventKind::Key || e->kind == EventKind::MouseDown)) {
        // Typed ahead (or typed into the window): the editor takes the keys.
        std::string text = value ? kvo::host::detail::Float_Field_Text(format ? format : "", *value) : "";
        // The field shows the value cut to the format's own width.
        std::string shown = text;
        // The format's width is measured on the number 0. If that gives 6 characters, an
        // 8-character value is cut to its first 6 for the box, while the editor still gets all 8.
        const std::string zero = kvo::host::detail::Float_Field_Text(format ? format : "", 0.0);
        if (shown.size() > zero.size()) shown.resize(zero.size());
        key = kvo::host::detail::Run_Line_Editor_In(kvo::host::detail::Short_Editor_Box(x, y, shown), 7, text,
                                                    64);
        // The key is returned as usual even when the text is no number. The value then stays, and
        // the caller can ask for the text through Short_Edit_Float_Refused_Text.
        if (key != kSheetKeyEscape && value && !Parse_Number(text, value)) refusedFloatText = text;
    } else if (e && e->kind == EventKind::EditFloat) {
        ++Q().next;
        if (value) *value = e->value;
        key = e->key;
    } else if (e) {
        // Taken although it does not fit, so that the script moves on. The key stays Escape, so
        // the caller sees a cancelled edit.
        ++Q().next;
        kvo::host::Report_Script_Failure("Short_Edit_Float found an event for another call");
    }
    LAST_SHEET_EDIT_KEY = key;
    return key;
}

int Short_Edit_Text(int x, int y, char *text, int width, int) {
    kvo::host::detail::Trace("Short_Edit_Text " + std::to_string(x) + " " + std::to_string(y));
    if (kvo::host::detail::Refuse_In_Draw_Callback("Short_Edit_Text"))
        return LAST_SHEET_EDIT_KEY = kSheetKeyEscape;
    // With a width of 10 and a scroll length of 40 the box shows 10 characters but 40 may be
    // typed, so the caller's buffer needs 41 bytes. The setting is used up here and the next edit
    // is limited by its width again.
    const int maxLength = S().shortEditScrollLength > 0 ? S().shortEditScrollLength : width;
    S().shortEditScrollLength = 0;
    int key = kSheetKeyEscape;
    const SheetEvent *e = Next_Event("Short_Edit_Text");
    if (e && (e->kind == EventKind::Key || e->kind == EventKind::MouseDown)) {
        std::string edited =
            text ? std::string(text, strnlen(text, static_cast<std::size_t>(std::max(0, maxLength))))
                 : std::string();
        // Only the box is measured on the cut text; the editor works on the whole of it.
        const std::string shown = edited.substr(0, static_cast<std::size_t>(std::max(0, width)));
        key = kvo::host::detail::Run_Line_Editor_In(kvo::host::detail::Short_Editor_Box(x, y, shown), 7,
                                                    edited, maxLength);
        if (key != kSheetKeyEscape && text) Copy_Bounded(text, edited, maxLength);
    } else if (e && e->kind == EventKind::EditText) {
        ++Q().next;
        if (text) Copy_Bounded(text, *e->text, maxLength);
        key = e->key;
    } else if (e) {
        ++Q().next;
        kvo::host::Report_Script_Failure("Short_Edit_Text found an event for another call");
    }
    LAST_SHEET_EDIT_KEY = key;
    return key;
}

void Set_Short_Edit_Text_Scrollmode(int maxLength) { S().shortEditScrollLength = maxLength; }

int InitKVOGetFileNameEx(int kind, const char *title, const char *folder, const char *filter, int) {
    // The settings are stored for the next KVOGetFileNameEx, which shows the dialog. They stay
    // until they are set again, so several calls may share them.
    S().fileDialogKind = kind;
    S().fileDialogTitle = title ? title : "";
    S().fileDialogFolder = folder ? folder : "";
    S().fileDialogFilter = filter ? filter : "";
    return 1;
}

int KVOGetFileNameEx(char *name, int size) {
    kvo::host::detail::Trace("KVOGetFileNameEx");
    // A person is asked only when no script is active; a running script answers even if a window
    // is open.
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !kvo::host::Script_Active()) {
        const auto chosen = host->Choose_File(S().fileDialogKind, S().fileDialogTitle, S().fileDialogFolder,
                                              S().fileDialogFilter);
        if (!chosen || !name || size < 1) return 0;
        // The size counts the terminator, so a buffer of 260 takes a name of at most 259 bytes.
        Copy_Bounded(name, *chosen, size - 1);
        return 1;
    }
    const SheetEvent *e = Next_Event("file dialog");
    if (!e) return 0;
    if (e->kind != EventKind::File) {
        ++Q().next;
        kvo::host::Report_Script_Failure("file dialog found an event for another call");
        return 0;
    }
    // The event is used up even when no name can be returned, so a cancelled dialog does not
    // answer the next one as well.
    ++Q().next;
    if (!e->text || !name || size < 1) return 0;
    Copy_Bounded(name, *e->text, size - 1);
    return 1;
}

void Init_Prop_Sheets() { kvo::host::detail::Trace("Init_Prop_Sheets"); }

void Exit_Prop_Sheets() {
    kvo::host::detail::Trace("Exit_Prop_Sheets");
    // Goes from the top down, so each sheet puts back the screen it covered before the one below
    // it does. The loop ends because each call shortens the stack by one.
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

int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int *variable, int value,
                                const unsigned char *) {
    SheetItem item = Make_Item(SheetItemKind::RadioButton, x, y, x, y, activity, id);
    // Buttons given the same variable form a group: a press writes the button's own value there,
    // and the variable must outlive the sheet.
    item.variable = variable;
    item.radioValue = value;
    return Add_Item(std::move(item));
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int font, int colour) {
    if (SheetItem *item = Item(button)) {
        item->caption = text ? text : "";
        item->font = font;
        item->colour = colour;
    }
}

namespace {

// The scripted menu event, or null (a failure is reported while a script runs).
const SheetEvent *Take_Dialog_Event(EventKind kind, const char *caller) {
    // The event is taken even if its kind is wrong, so a misplaced one is reported once and does
    // not block the calls after it. The returned pointer leads into the queue and should be read
    // before new events are added.
    const SheetEvent *e = Next_Event(caller);
    if (!e) return nullptr;
    ++Q().next;
    if (e->kind != kind) {
        kvo::host::detail::Report_Blocking_Failure(std::string(caller) + " found an event for another call");
        return nullptr;
    }
    return e;
}

// Joins the texts with a bar between them. An entry without text still counts, so the position in
// the line matches the index: "Open||Quit" has an empty entry 1.
std::string Menu_Texts(const MenueEntry *entries, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i ? "|" : "") + std::string(entries[i].text ? entries[i].text : "");
    return s;
}

} // namespace

int Get_UserSelected_SpecialCharacter() {
    kvo::host::detail::Trace("Get_UserSelected_SpecialCharacter");
    const SheetEvent *e = Take_Dialog_Event(EventKind::SpecialCharacter, "Get_UserSelected_SpecialCharacter");
    return e ? e->key : -1;
}

int Menue_Manager(MenueEntry *entries, int count) {
    if (!entries || count < 1) return -1;
    // Logged before the choice, so a menu that is cancelled or lacks an event is recorded as well.
    Host_Log().menus.push_back(Menu_Texts(entries, count));
    kvo::host::detail::Trace("Menue_Manager " + Host_Log().menus.back());
    std::vector<int> path;
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !kvo::host::Script_Active()) {
        path = host->Choose_Menu(entries, count);
    } else {
        const SheetEvent *e = Take_Dialog_Event(EventKind::Menu, "Menue_Manager");
        if (!e) return -1;
        path = e->path;
    }
    if (path.empty()) return -1;
    // The result is the entry of the first level, not the one reached at the end: for the path {2,
    // 0} the handler of the submenu's first entry runs and 2 is returned.
    const int chosen = path[0];
    MenueEntry *level = entries;
    int levelCount = count;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const int i = path[depth];
        // Each index is checked against its own level. An index outside it or an inactive entry
        // gives -1, and no handler has run by then.
        if (i < 0 || i >= levelCount || !level[i].active) {
            kvo::host::detail::Report_Blocking_Failure("Menue_Manager: scripted entry " + std::to_string(i) +
                                                       " is no active entry");
            return -1;
        }
        MenueEntry &entry = level[i];
        // Goes down only while the path has another step. A path that ends on an entry with a
        // submenu runs that entry's own handler, and steps left over after an entry without a
        // submenu are ignored.
        if (entry.subMenu && entry.subCount > 0 && depth + 1 < path.size()) {
            Host_Log().menus.push_back(Menu_Texts(entry.subMenu, entry.subCount));
            level = entry.subMenu;
            levelCount = entry.subCount;
            continue;
        }
        if (entry.handler) entry.handler();
        break;
    }
    return chosen;
}
