// The in-place editors: a field clicked on a sheet, and Short_Edit_Float and
// Short_Edit_Text where the program edits at a place of its own.
#include "host/sheets/sheets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/interactive.h"
#include "host/pixel_backend.h"
#include "host/sheets/sheet_paint.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

using namespace kvo::host::sheets;

int LAST_SHEET_EDIT_KEY = 0;

namespace kvo::host::sheets {

// A number as a person types it (a decimal comma is a point); the value stays
// when the text is no number.
bool Parse_Number(std::string text, double *value) {
    std::replace(text.begin(), text.end(), ',', '.');
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' '))
        ++end;
    if (!end || end == text.c_str() || *end != '\0') return false;
    *value = v;
    return true;
}

void Copy_Bounded(char *destination, const std::string &text, int maxLength) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(0, maxLength)));
    std::memcpy(destination, text.data(), n);
    destination[n] = '\0';
}

// A field clicked: its in-place editor runs; the field answers its id unless
// the edit was cancelled.
int Edit_Field(const SheetRecord &sheet, int handle) {
    SheetItem *field = Item(handle);
    if (!field) return kNoAnswer;
    const auto r = kvo::host::detail::Item_Rect(sheet, *field);
    std::string text;
    if (field->kind == SheetItemKind::TextField && field->text)
        text.assign(field->text,
                    strnlen(field->text, static_cast<std::size_t>(std::max(0, field->maxLength))));
    if (field->kind == SheetItemKind::FloatField && field->value)
        text = kvo::host::detail::Float_Field_Text(field->format, *field->value);
    const int width = field->width,
              maxLength = field->kind == SheetItemKind::TextField ? field->maxLength : 64;
    const int key = kvo::host::detail::Run_Line_Editor(r.x0 + sheet.displacementX, r.y0 + sheet.displacementY,
                                                       width, text, maxLength);
    LAST_SHEET_EDIT_KEY = key;
    field = Item(handle);
    if (!field) return kNoAnswer;
    const int id = field->id;
    if (key != KVO_KEY_ESCAPE) {
        if (field->kind == SheetItemKind::TextField && field->text)
            Copy_Bounded(field->text, text, field->maxLength);
        if (field->kind == SheetItemKind::FloatField && field->value) Parse_Number(text, field->value);
    }
    Show_Item(handle);
    kvo::host::detail::Pixel_Backend().Flush();
    return key == KVO_KEY_ESCAPE ? kNoAnswer : id;
}

} // namespace kvo::host::sheets

namespace {
std::string &Refused_Float_Text() { return kvo::host::detail::State().refusedFloatText; }

// The script's answer for a whole in-place edit when it is the next event
// (it never waits: the window's person gets the editor at once); another
// call's scripted event is a fault of the script and is dropped.
const SheetEvent *Scripted_Edit(EventKind kind, const char *call) {
    const SheetEvent *e = kvo::host::detail::Peek_Event();
    if (!e) return nullptr;
    if (e->kind == kind) {
        kvo::host::detail::Clear_Break_State();
        return e;
    }
    if (!kvo::host::detail::Is_Input_Event(e->kind)) {
        ++Q().next;
        kvo::host::Report_Script_Failure(std::string(call) + " found an event for another call");
    }
    return nullptr;
}
} // namespace

const char *Short_Edit_Float_Refused_Text() {
    return Refused_Float_Text().empty() ? nullptr : Refused_Float_Text().c_str();
}

int Short_Edit_Float(int x, int y, const char *format, double *value) {
    Refused_Float_Text().clear();
    kvo::host::detail::Trace("Short_Edit_Float " + std::to_string(x) + " " + std::to_string(y));
    if (kvo::host::detail::Refuse_In_Draw_Callback("Short_Edit_Float"))
        return LAST_SHEET_EDIT_KEY = KVO_KEY_ESCAPE;
    int key = KVO_KEY_ESCAPE;
    // A scripted answer stands for the whole edit; anything else is the
    // person's, and the editor shows at once, before the first key or click.
    const SheetEvent *e = Scripted_Edit(EventKind::EditFloat, "Short_Edit_Float");
    if (e) {
        ++Q().next;
        if (value) *value = e->value;
        key = e->key;
    } else if (kvo::host::detail::Input_Active()) {
        std::string text = value ? kvo::host::detail::Float_Field_Text(format ? format : "", *value) : "";
        // The field shows the value cut to the format's own width.
        std::string shown = text;
        const std::string zero = kvo::host::detail::Float_Field_Text(format ? format : "", 0.0);
        if (shown.size() > zero.size()) shown.resize(zero.size());
        key = kvo::host::detail::Run_Line_Editor_In(kvo::host::detail::Short_Editor_Box(x, y, shown), 7, text,
                                                    64);
        if (key != KVO_KEY_ESCAPE && value && !Parse_Number(text, value)) Refused_Float_Text() = text;
    }
    LAST_SHEET_EDIT_KEY = key;
    return key;
}

int Short_Edit_Text(int x, int y, char *text, int width, int) {
    kvo::host::detail::Trace("Short_Edit_Text " + std::to_string(x) + " " + std::to_string(y));
    if (kvo::host::detail::Refuse_In_Draw_Callback("Short_Edit_Text"))
        return LAST_SHEET_EDIT_KEY = KVO_KEY_ESCAPE;
    const int maxLength = S().shortEditScrollLength > 0 ? S().shortEditScrollLength : width;
    S().shortEditScrollLength = 0;
    int key = KVO_KEY_ESCAPE;
    const SheetEvent *e = Scripted_Edit(EventKind::EditText, "Short_Edit_Text");
    if (e) {
        ++Q().next;
        if (text) Copy_Bounded(text, *e->text, maxLength);
        key = e->key;
    } else if (kvo::host::detail::Input_Active()) {
        std::string edited =
            text ? std::string(text, strnlen(text, static_cast<std::size_t>(std::max(0, maxLength))))
                 : std::string();
        const std::string shown = edited.substr(0, static_cast<std::size_t>(std::max(0, width)));
        key = kvo::host::detail::Run_Line_Editor_In(kvo::host::detail::Short_Editor_Box(x, y, shown), 7,
                                                    edited, maxLength);
        if (key != KVO_KEY_ESCAPE && text) Copy_Bounded(text, edited, maxLength);
    }
    LAST_SHEET_EDIT_KEY = key;
    return key;
}

void Set_Short_Edit_Text_Scrollmode(int maxLength) { S().shortEditScrollLength = maxLength; }
