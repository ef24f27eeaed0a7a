// The recorder's script of sheet events and the sheet records tests read
// (host/testing.h).
#include "host/testing.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sheets/sheet_paint.h"
#include "host/sheets/sheets.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"

using namespace kvo::host::sheets;

namespace kvo::host::detail {
// The fresh queue also puts next back to 0 and dryReportedAt back to its unset value, so the next
// script counts its positions from the start.
void Clear_Sheet_Script() { Q() = ScriptQueue{}; }
} // namespace kvo::host::detail

namespace kvo::host {

namespace {
// The key slot changes its meaning with kind: here it also carries a timer's milliseconds, a
// chosen list position or a special character. The mask and the menu path are no parameters and
// keep their defaults, so Script_Key and Script_Menu set them afterwards.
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
// The event goes behind those still waiting and next stays put, so a script can be extended while
// part of it is already taken.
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
void Script_Sheet_Choose(int id, int position) {
    Push_Event(Ev(EventKind::Choose, id, 0, 0, position, 0, std::nullopt));
}
void Script_Short_Edit_Float(double value, int key) {
    Push_Event(Ev(EventKind::EditFloat, 0, 0, 0, key, value, std::nullopt));
}
void Script_Short_Edit_Text(const std::string &text, int key) {
    Push_Event(Ev(EventKind::EditText, 0, 0, 0, key, 0, text));
}
// No name at all stays distinct from an empty name: the optional is passed on as it is.
void Script_File_Dialog(std::optional<std::string> name) {
    Push_Event(Ev(EventKind::File, 0, 0, 0, 0, 0, std::move(name)));
}

void Script_Mouse_Down(int x, int y, int button) {
    Push_Event(Ev(EventKind::MouseDown, 0, x, y, button, 0, std::nullopt));
}
void Script_Mouse_Up(int x, int y, int button) {
    Push_Event(Ev(EventKind::MouseUp, 0, x, y, button, 0, std::nullopt));
}
// This queues two events, so Script_Sheet_Events_Left rises by 2 for one click.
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
void Script_Menu(std::vector<int> path) {
    SheetEvent e = Ev(EventKind::Menu, 0, 0, 0, 0, 0, std::nullopt);
    e.path = std::move(path);
    Push_Event(std::move(e));
}
void Script_Special_Character(int character) {
    Push_Event(Ev(EventKind::SpecialCharacter, 0, 0, 0, character, 0, std::nullopt));
}
std::string Recent_Host_Calls() { return detail::Recent_Calls_Text(); }

// Taken events count as long as they lie before next: with 5 queued and next at 2, 3 are left. The
// subtraction is unsigned, so next must not pass the size.
std::size_t Script_Sheet_Events_Left() { return Q().events.size() - Q().next; }

SheetRecord *Top_Sheet() { return Top(); }

// The search runs from the newest record back, so of several sheets with one title the latest
// defined wins. Closed sheets are found too, because Undefine_Prop_Sheet leaves their records in
// the log.
SheetRecord *Last_Sheet(const std::string &title) {
    auto &sheets = Host_Log().sheets;
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
        if (it->title == title) return &*it;
    return nullptr;
}

// The id alone does not decide: elements of different kinds may share one, and among equals the
// first added is returned.
const SheetItem *Find_Sheet_Item(const SheetRecord &sheet, int id, SheetItemKind kind) {
    for (const auto &item : sheet.items)
        if (item.id == id && item.kind == kind) return &item;
    return nullptr;
}

SheetItemBox Sheet_Item_Box(const SheetRecord &sheet, const SheetItem &item) {
    const auto r = detail::Item_Rect(sheet, item);
    return {r.x0, r.y0, r.x1, r.y1};
}

// Only the scrollable areas are drawn again; the sheet's face and its other elements stay as they
// are.
void Repaint_Sheet() { Repaint_Top(); }

} // namespace kvo::host
