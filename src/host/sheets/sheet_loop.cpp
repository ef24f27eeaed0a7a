// What the sheet loop does besides answering elements: the call-sometimes
// and call-always functions it runs while it waits, the step keys of number
// fields (a click steps once, a key held down repeats), the answer of a
// click outside the sheet, and the window's size limits.
#include <cmath>
#include <string>

#include "host/env.h"
#include "host/events.h"
#include "host/interactive.h"
#include "host/sheets/sheet_loop.h"
#include "host/sheets/sheet_paint.h"
#include "host/sheets/sheets.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

namespace {

using namespace kvo::host::sheets;

using LoopState = kvo::host::detail::SheetLoopState;

LoopState &L() { return kvo::host::detail::State().sheetLoop; }

SheetItem *Field_On_Top(int handle) {
    SheetRecord *sheet = kvo::host::Top_Sheet();
    if (!sheet) return nullptr;
    for (auto &item : sheet->items)
        if (item.handle == handle && item.kind == SheetItemKind::FloatField) return &item;
    return nullptr;
}

// One step of the field, kept inside its bounds (no upper bound when the
// maximum lies below the minimum); the field shows the new value.
void Step_Field(SheetItem &field, int direction) {
    if (!field.value || field.stepSize <= 0) return;
    double v = *field.value + direction * field.stepSize;
    if (!(v >= field.stepMinimum)) v = field.stepMinimum; // also NaN
    if (field.stepMaximum >= field.stepMinimum && v > field.stepMaximum) v = field.stepMaximum;
    *field.value = v;
    kvo::host::detail::Trace("step " + std::to_string(field.id) + (direction > 0 ? " up" : " down"));
    Change_Activity_PS(field.handle, field.activity);
}

void Run_Guarded(SheetLoopFunction f) {
    if (!f || L().running) return;
    L().running = true;
    f();
    L().running = false;
}

} // namespace

void Set_CallSometimesFunc_to_PS(SheetLoopFunction function) {
    kvo::host::detail::Trace(function ? "Set_CallSometimesFunc_to_PS set"
                                      : "Set_CallSometimesFunc_to_PS null");
    L().sometimes = function;
    L().sometimesDue = KVOClockMs() + kCallSometimesIntervalMs;
}

void Define_Call_Allways_Function(SheetLoopFunction function) {
    kvo::host::detail::Trace("Define_Call_Allways_Function");
    L().always = function;
}

void Activate_Call_Allways_Function(int on) {
    kvo::host::detail::Trace("Activate_Call_Allways_Function " + std::to_string(on));
    L().alwaysOn = on != 0;
}

void Set_ClickOutsideEvent_to_PS(int id) {
    if (SheetRecord *sheet = kvo::host::Top_Sheet()) sheet->clickOutsideId = id;
}

void KVOSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    auto &log = kvo::host::Host_Log();
    log.sizeLimits = {minWidth, minHeight, maxWidth, maxHeight};
    kvo::host::detail::Trace("KVOSetMinMaxSize " + std::to_string(minWidth) + " " +
                             std::to_string(minHeight) + " " + std::to_string(maxWidth) + " " +
                             std::to_string(maxHeight));
    if (auto *host = kvo::host::detail::Interactive_Host())
        host->Set_Size_Limits(minWidth, minHeight, maxWidth, maxHeight);
}

int Add_SingleStep_to_Float(int field, double minimum, double step, double maximum) {
    SheetItem *item = Field_On_Top(field);
    if (!item || !(step > 0)) return 0;
    item->stepMinimum = minimum;
    item->stepSize = step;
    item->stepMaximum = maximum;
    return 1;
}

namespace kvo::host::detail {

void Run_Sheet_Loop_Functions() {
    auto &l = L();
    if (l.heldField != 0) {
        SheetItem *field = Field_On_Top(l.heldField);
        if (!field) l.heldField = 0;
        while (field && KVOClockMs() >= l.heldNext) {
            Step_Field(*field, l.heldDirection);
            l.heldNext += kStepRepeatMs;
        }
    }
    if (l.alwaysOn) Run_Guarded(l.always);
    if (l.sometimes && KVOClockMs() >= l.sometimesDue) {
        // Due again one interval after this call: a long pause gives one call, not a burst.
        l.sometimesDue = KVOClockMs() + kCallSometimesIntervalMs;
        Run_Guarded(l.sometimes);
    }
}

void Run_Call_Always() {
    if (L().alwaysOn) Run_Guarded(L().always);
}

bool Sheet_Loop_Needs_Time() { return L().heldField != 0 || L().sometimes || (L().alwaysOn && L().always); }

int Answer_Sheet_Loop_Input(const SheetRecord &sheet, const SheetEvent &e, int x, int y) {
    auto &l = L();
    if (e.kind == EventKind::MouseUp && l.heldField != 0) {
        const SheetItem *field = Field_On_Top(l.heldField);
        l.heldField = 0;
        return field ? field->id : kSheetLoopNoAnswer;
    }
    if (e.kind == EventKind::Key && (e.key == KVO_KEY_UP || e.key == KVO_KEY_DOWN)) {
        // The arrow keys step the field under the mouse.
        for (const auto &item : sheet.items) {
            if (item.kind != SheetItemKind::FloatField || item.stepSize <= 0 || item.activity <= 0) continue;
            const ScreenRect r = Item_Rect(sheet, item);
            if (!r.Holds(x, y) && !Step_Key_Rect(sheet, item, 0).Holds(x, y)) continue;
            if (hitkey() >= 0) getkey();
            if (SheetItem *field = Field_On_Top(item.handle)) {
                Step_Field(*field, e.key == KVO_KEY_UP ? 1 : -1);
                return field->id;
            }
        }
        return kSheetLoopNoAnswer;
    }
    if (e.kind != EventKind::MouseDown || e.key != 1) return kSheetLoopNoAnswer;
    for (const auto &item : sheet.items) {
        if (item.kind != SheetItemKind::FloatField || item.stepSize <= 0 || item.activity <= 0) continue;
        for (int direction : {1, -1}) {
            if (!Step_Key_Rect(sheet, item, direction).Holds(x, y)) continue;
            SheetItem *field = Field_On_Top(item.handle);
            if (!field) return kSheetLoopNoAnswer;
            Step_Field(*field, direction);
            l.heldField = field->handle;
            l.heldDirection = direction;
            l.heldNext = KVOClockMs() + kStepRepeatDelayMs;
            return kSheetLoopTaken;
        }
    }
    // A click beside the sheet answers the id the program set for it.
    const bool inside = x >= sheet.x0 && y >= sheet.y0 && x <= sheet.x1 && y <= sheet.y1;
    if (!inside && sheet.clickOutsideId != 0) return sheet.clickOutsideId;
    return kSheetLoopNoAnswer;
}

void Reset_Sheet_Loop() { L() = LoopState{}; }

} // namespace kvo::host::detail
