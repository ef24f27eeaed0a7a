// Input routing: Edit_Prop_Sheet's loop, and what each event it takes
// answers on the top sheet (a click, a key, a move, a close, a scripted press).
#include "host/sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/env.h"
#include "host/events.h"
#include "host/interactive.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheet_loop.h"
#include "host/sheet_paint.h"
#include "host/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

using namespace kvo::host::sheets;

namespace {

// A headless loop that never ends is a fault of the caller's loop; stop it
// loudly instead of hanging the test run.
constexpr long kMaxUnscriptedAnswers = 100000;

} // namespace

namespace kvo::host::sheets {

std::string Describe(const SheetRecord *sheet) {
    return sheet ? "sheet \"" + kvo::cp850::To_Utf8(sheet->title) + "\"" : "no sheet";
}

// What a user who closes the sheet gets: break button, window break, OK.
int Cancel_Answer(const SheetRecord &sheet) {
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Button && item.raster == "break" && item.activity > 0) return item.id;
    if (sheet.windowsBreakId != 0) return sheet.windowsBreakId;
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Button && item.raster == "ok" && item.activity > 0) return item.id;
    return 0;
}

// The next scripted event, or null (a failure is reported when a script runs).
const SheetEvent *Next_Event(const char *caller) {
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

} // namespace kvo::host::sheets

namespace {

// The sheet loop's wait: its own functions run before every event, and in
// the window every slice while one is set or a step key is held.
const SheetEvent *Sheet_Loop_Event() {
    constexpr int kSliceMs = 50;
    for (;;) {
        kvo::host::detail::Run_Sheet_Loop_Functions();
        if (!kvo::host::detail::Interactive_Host() || !kvo::host::detail::Sheet_Loop_Needs_Time() ||
            kvo::host::detail::Peek_Event())
            return Next_Event("Edit_Prop_Sheet");
        if (const SheetEvent *e = kvo::host::detail::Await_Event(kSliceMs)) {
            kvo::host::detail::Clear_Break_State();
            return e;
        }
    }
}

void Count_Unscripted() {
    if (++S().unscriptedInARow > kMaxUnscriptedAnswers) {
        std::fprintf(stderr, "host stand-in: a sheet loop does not end without script events\n");
        std::abort();
    }
}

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

SheetItem *Find_On_Top(int id, bool (*accept)(const SheetItem &)) {
    SheetRecord *sheet = Top();
    if (!sheet) return nullptr;
    for (auto &item : sheet->items)
        if (item.id == id && accept(item)) return &item;
    return nullptr;
}

// A pressed element answers its id; a register member becomes selected, a
// radio button sets its variable.
int Answer_Element(int id) {
    if (SheetItem *member =
            Find_On_Top(id, [](const SheetItem &i) { return i.kind == SheetItemKind::RegisterMember; }))
        if (SheetItem *reg = Item(member->parent)) {
            reg->selectedMember = member->handle;
            for (const auto &item : Top()->items)
                if (item.kind == SheetItemKind::RegisterMember && item.parent == reg->handle)
                    Show_Item(item.handle);
            Repaint_Tab_Captions(*Top(), *reg);
        }
    if (SheetItem *radio = Find_On_Top(
            id, [](const SheetItem &i) { return i.kind == SheetItemKind::RadioButton && i.activity > 0; }))
        if (radio->variable) {
            *radio->variable = radio->radioValue;
            for (const auto &item : Top()->items)
                if (item.kind == SheetItemKind::RadioButton) Show_Item(item.handle);
        }
    if (SheetItem *box = Find_On_Top(id, [](const SheetItem &i) {
            return i.kind == SheetItemKind::LogicalButton && i.activity > 0;
        })) {
        if (box->variable) *box->variable = *box->variable ? 0 : 1;
        box->actionState = box->variable ? *box->variable : 0;
        Show_Item(box->handle);
    }
    kvo::host::detail::Pixel_Backend().Flush();
    return id;
}

// A list clicked: its entries open under it; a chosen entry answers the id.
int Open_List(const SheetRecord &sheet, int handle) {
    SheetItem *list = Item(handle);
    if (!list || list->entries.empty()) return kNoAnswer;
    const auto r = kvo::host::detail::Item_Rect(sheet, *list);
    const int current = list->variable ? *list->variable : 0;
    const int chosen = kvo::host::detail::Run_List_Popup(
        r.x0 + sheet.displacementX, r.y0 + sheet.displacementY, r.x1 + sheet.displacementX,
        r.y1 + sheet.displacementY, list->entries, list->entryColours, list->lines, current);
    list = Item(handle);
    if (!list) return kNoAnswer;
    if (chosen >= 0 && list->variable) *list->variable = chosen;
    Show_Item(handle);
    kvo::host::detail::Pixel_Backend().Flush();
    return chosen >= 0 ? list->id : kNoAnswer;
}

bool Holds(const SheetItem &item, int x, int y) {
    return x >= item.x0 && x <= item.x1 && y >= item.y0 && y <= item.y1;
}

// The title bar held down: the sheet follows the mouse until the button is released.
void Drag_Top(int x, int y) {
    for (;;) {
        const SheetEvent *e = kvo::host::detail::Await_Event(-1);
        if (!e || (e->kind != EventKind::MouseMove && e->kind != EventKind::MouseUp)) return;
        const SheetEvent input = *e;
        ++Q().next;
        kvo::host::detail::Apply_Input_Event(input);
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
        area->scrollY = r.y1 > r.y0 ? range * (y - r.y0) / (r.y1 - r.y0) : 0;
    } else {
        const int range = std::max(0, area->contentWidth - (area->x1 - area->x0));
        area->scrollX = r.x1 > r.x0 ? range * (x - r.x0) / (r.x1 - r.x0) : 0;
    }
    Clamp_Scroll(*area);
    Repaint(area->handle);
    kvo::host::detail::Pixel_Backend().Flush();
}

bool Has_Active_VSlider(const SheetRecord &sheet, const SheetItem &area) {
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::VSlider && item.parent == area.handle && item.activity > 0)
            return true;
    return false;
}

// The wheel count in M_SCROLL (positive up) scrolls the area the mouse was
// over when the wheel turned, a line step a notch. The count is used up even
// where no area takes it: a turn over the tool bar, left by a wait that had
// no use for it, must not scroll the page the mouse moves on to.
void Take_Wheel(const SheetRecord &sheet) {
    const int notches = M_SCROLL;
    M_SCROLL = 0;
    if (notches == 0) return;
    int x = 0, y = 0;
    kvo::host::detail::Wheel_Position(&x, &y);
    x -= sheet.displacementX;
    y -= sheet.displacementY;
    for (const auto &item : sheet.items) {
        if (item.kind != SheetItemKind::ScrollableArea || item.activity <= 0 || !Holds(item, x, y)) continue;
        if (!Has_Active_VSlider(sheet, item)) return;
        SheetItem *area = Item(item.handle);
        const int before = area->scrollY;
        area->scrollY -= notches * std::max(1, area->stepY);
        Clamp_Scroll(*area);
        if (area->scrollY == before) return;
        kvo::host::detail::Trace("wheel scrolls area " + std::to_string(area->handle) + " to " +
                                 std::to_string(area->scrollY));
        Repaint(area->handle);
        kvo::host::detail::Pixel_Backend().Flush();
        return;
    }
}

// What a mouse, key or close event answers on the sheet, or kNoAnswer.
int Answer_Input(const SheetRecord &sheet, const SheetEvent &e) {
    const int x = e.dx - sheet.displacementX, y = e.dy - sheet.displacementY;
    if (const int a = kvo::host::detail::Answer_Sheet_Loop_Input(sheet, e, M_XPOS - sheet.displacementX,
                                                                 M_YPOS - sheet.displacementY);
        a != kvo::host::detail::kSheetLoopNoAnswer)
        return a == kvo::host::detail::kSheetLoopTaken ? kNoAnswer : a;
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
            if (reg && x >= item.x0 && x <= item.x1 && y >= reg->y0 && y <= reg->y0 + reg->tabHeight)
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
                break;
            }
        }
        for (const auto &item : sheet.items)
            if (item.kind == SheetItemKind::EscapeArea && item.activity > 0 && Holds(item, x, y))
                return item.id;
        // The title bar, where no element lies over it, moves the sheet.
        if (kvo::host::detail::Title_Bar(sheet).Holds(e.dx, e.dy)) Drag_Top(e.dx, e.dy);
        return kNoAnswer;
    }
    if (e.kind == EventKind::MouseMove) {
        for (const auto &item : sheet.items)
            if (item.kind == SheetItemKind::EscapeArea && item.activity > 0 && item.mouseMove &&
                Holds(item, x, y))
                return item.id;
        return kNoAnswer;
    }
    if (e.kind == EventKind::Key) {
        if (e.key == KVO_KEY_ESCAPE || e.key == KVO_KEY_RETURN) {
            if (hitkey() >= 0) getkey();
            if (e.key == KVO_KEY_ESCAPE) return Cancel_Answer(sheet);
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
    if (e.kind == EventKind::Wheel) {
        Take_Wheel(sheet);
        return kNoAnswer;
    }
    if (e.kind == EventKind::Close) {
        // Taken first: the close function may remove or add sheets.
        const int cancel = Cancel_Answer(sheet);
        return kvo::host::detail::Run_Close_Function() ? cancel : kNoAnswer;
    }
    return kNoAnswer;
}

// What one event did to the sheet loop: it answered an id, it was taken and
// the loop waits on, or it was a script fault and the loop stops.
struct Step {
    enum class Then { Answer, WaitOn, Stop } then = Then::WaitOn;
    int id = 0;
};
constexpr Step kWaitOn{};
constexpr Step kStop{Step::Then::Stop};
Step Answer(int id) { return {Step::Then::Answer, id}; }

// A mouse, key, timer or close event: applied to the host's input state, then
// whatever it hits on the sheet answers.
Step Step_Input(const SheetRecord &sheet, const SheetEvent &e) {
    kvo::host::detail::Apply_Input_Event(e);
    const int answer = Answer_Input(sheet, e);
    return answer != kNoAnswer ? Answer(answer) : kWaitOn;
}

Step Step_Move(const SheetEvent &e) {
    Move_Top(e.dx, e.dy);
    return kWaitOn;
}

// The scripted help key opens the topic of the sheet's last help key.
Step Step_Help(const SheetRecord &sheet) {
    const SheetItem *help = nullptr;
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Help) help = &item;
    if (!help) {
        kvo::host::Report_Script_Failure("help key pressed on " + Describe(&sheet) + " without one");
        return kWaitOn;
    }
    Helpview(help->helpTopic.c_str());
    return kWaitOn;
}

Step Step_Press(const SheetRecord &sheet, const SheetEvent &e) {
    if ((sheet.windowsBreakId != 0 && e.id == sheet.windowsBreakId) || Find_On_Top(e.id, Answers_Press))
        return Answer(Answer_Element(e.id));
    kvo::host::Report_Script_Failure("scripted id " + std::to_string(e.id) + " is no active element of " +
                                     Describe(&sheet));
    return kStop;
}

// A scripted value for an element found on the top sheet: written, shown as
// an edit in place leaves it, and answered; without the element a fault.
template <typename Write>
Step Write_Scripted(SheetItem *item, int id, const std::string &fault, Write write) {
    if (!item) {
        kvo::host::Report_Script_Failure(fault);
        return kStop;
    }
    write(*item);
    Show_Item(item->handle);
    return Answer(id);
}

Step Step_Type_Text(const SheetRecord &sheet, const SheetEvent &e) {
    SheetItem *field = Find_On_Top(e.id, [](const SheetItem &i) {
        return i.kind == SheetItemKind::TextField && i.activity > 0 && i.text != nullptr;
    });
    return Write_Scripted(field, e.id,
                          "scripted text for id " + std::to_string(e.id) + ", no active text field of " +
                              Describe(&sheet),
                          [&](SheetItem &f) { Copy_Bounded(f.text, *e.text, f.maxLength); });
}

Step Step_Type_Float(const SheetRecord &sheet, const SheetEvent &e) {
    SheetItem *field = Find_On_Top(e.id, [](const SheetItem &i) {
        return i.kind == SheetItemKind::FloatField && i.activity > 0 && i.value != nullptr;
    });
    return Write_Scripted(field, e.id,
                          "scripted value for id " + std::to_string(e.id) + ", no active number field of " +
                              Describe(&sheet),
                          [&](SheetItem &f) { *f.value = e.value; });
}

Step Step_Choose(const SheetRecord &sheet, const SheetEvent &e) {
    SheetItem *list = Find_On_Top(e.id, [](const SheetItem &i) {
        return i.kind == SheetItemKind::StringList && i.activity > 0 && i.variable != nullptr;
    });
    if (list && (e.key < 0 || e.key >= static_cast<int>(list->entries.size()))) list = nullptr;
    return Write_Scripted(list, e.id,
                          "scripted entry " + std::to_string(e.key) + " for id " + std::to_string(e.id) +
                              ", no such entry of an active list of " + Describe(&sheet),
                          [&](SheetItem &l) { *l.variable = e.key; });
}

// An editor's or the file dialog's event where the sheet loop runs: dropped,
// so that the script moves on.
Step Step_Foreign(const SheetRecord &sheet) {
    kvo::host::Report_Script_Failure("Edit_Prop_Sheet on " + Describe(&sheet) +
                                     " found an event for another call");
    return kStop;
}

Step Step_Event(const SheetRecord &sheet, const SheetEvent &e) {
    if (kvo::host::detail::Is_Input_Event(e.kind)) return Step_Input(sheet, e);
    switch (e.kind) {
    case EventKind::Move:
        return Step_Move(e);
    case EventKind::Help:
        return Step_Help(sheet);
    case EventKind::Press:
        return Step_Press(sheet, e);
    case EventKind::TypeText:
        return Step_Type_Text(sheet, e);
    case EventKind::TypeFloat:
        return Step_Type_Float(sheet, e);
    case EventKind::Choose:
        return Step_Choose(sheet, e);
    default:
        return Step_Foreign(sheet);
    }
}

// The key already pending when the loop starts: its answer, or kNoAnswer
// (a key the sheet has no use for is dropped).
int Take_Pending_Key() {
    if (kvo::host::detail::Pending_Key_Count() == 0) return kNoAnswer;
    const int key = hitkey();
    SheetEvent e;
    e.kind = EventKind::Key;
    e.key = key;
    const int answer = Answer_Input(*Top(), e);
    if (kvo::host::detail::Pending_Key_Count() > 0 && hitkey() == key) getkey();
    return answer;
}

} // namespace

int Edit_Prop_Sheet() {
    SheetRecord *sheet = Top();
    if (!sheet) {
        kvo::host::Report_Script_Failure("Edit_Prop_Sheet without a sheet");
        return 0;
    }
    if (kvo::host::detail::Refuse_In_Draw_Callback("Edit_Prop_Sheet")) return Cancel_Answer(*sheet);
    ++sheet->edits;
    const std::size_t index = S().open.back();
    kvo::host::detail::Trace("Edit_Prop_Sheet on " + Describe(sheet));
    // A key left pending by the program's own wait (a view area's) is the
    // sheet's: Escape, Return and F1 do here what they do when they come.
    if (const int pending = Take_Pending_Key(); pending != kNoAnswer) return pending;
    // So is a wheel turned in that wait: it ended the wait for the sheet to scroll.
    Take_Wheel(*sheet);
    for (;;) {
        const SheetEvent *next = Sheet_Loop_Event();
        if (!next) break;
        sheet = Top();
        if (!sheet || S().open.back() != index) return Cancel_Answer(Host_Log().sheets[index]);
        // Taken before its step runs: the step may wait for events of its own.
        const SheetEvent e = *next;
        ++Q().next;
        const Step step = Step_Event(*sheet, e);
        if (step.then == Step::Then::Answer) {
            S().unscriptedInARow = 0;
            return step.id;
        }
        if (step.then == Step::Then::Stop) break;
    }
    Count_Unscripted();
    // The sheet may have been removed meanwhile (a close function did it).
    return Cancel_Answer(Top() ? *Top() : Host_Log().sheets[index]);
}
