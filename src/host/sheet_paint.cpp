/*
 * Computes where the elements of a dialog sheet lie, paints them through the pixel backend, and
 * runs two modal loops on top of them: a one-line text editor and an open list. Item_Rect and
 * Step_Key_Rect give rectangles without the sheet's displacement, which the painters add once
 * through Shift, while Title_Bar returns its rectangle already shifted. Both loops repaint, peek
 * at the shared event queue with Await_Event and consume an event by advancing Queue().next; an
 * event they leave there is meant for their caller. The list and the editor's limit note save the
 * pixels beneath them first and put them back on the way out.
 */
#include "host/sheet_paint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/events.h"
#include "host/font_face.h"
#include "host/interactive.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "host/state.h"
#include "host/testing.h"

namespace kvo::host::detail {

namespace {

// kShadow doubles as the ink of greyed elements, and kFace as the ground that wipes a hidden
// element away.
constexpr int kFace = -1, kLight = -2, kShadow = -3, kDark = -15;
constexpr int kTitleHeight = 24;
constexpr int kButtonHeight = 24;
constexpr int kFieldHeight = 18;
// The host draws its own elements in the dialog font.
constexpr int kSliderWidth = 16;
constexpr int kListButton = 12; // the drop-down key at a list's right end
constexpr int kListRow = 14;
constexpr int kStepKeyWidth = 11; // the step keys beside a number field

// The clip is the whole screen, so nothing confines a drawing to its element; texts have to be cut
// to width before they get here.
PxPen Pen(int colour, int font = kDialogFont) {
    PxPen pen;
    pen.colour = colour;
    pen.font = font;
    pen.clip = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    return pen;
}

// Both corners belong to the rectangle: the editor's caret, one pixel wide, is filled with x0
// equal to x1. All rectangles here follow this convention, hence the many "- 1" terms.
void Fill(int colour, int x0, int y0, int x1, int y1) {
    Pixel_Backend().Fill_Rect(Pen(colour), x0, y0, x1, y1);
}
void Frame(int colour, int x0, int y0, int x1, int y1) {
    Pixel_Backend().Frame_Rect(Pen(colour), x0, y0, x1, y1);
}
void Text(int colour, int x, int baseline, const std::string &text, int font = kDialogFont) {
    if (!text.empty())
        Pixel_Backend().Text(Pen(colour, font), x, baseline, text.data(), static_cast<int>(text.size()), 0);
}
const HostFontFace &Sheet_Face() { return Font_Face(kDialogFont); }
// Measures in the dialog font only, so the result holds for texts drawn with Text's default font
// and not for a SheetText with a font of its own.
int Width(const std::string &text) {
    return Face_Text_Width(Sheet_Face(), text.data(), static_cast<int>(text.size()));
}
// The width of a field of n characters: digits for numbers, a letter's
// average (a digit and one pixel) for texts.
int Field_Width(int n, bool text) { return std::max(1, n) * (Sheet_Face().digitWidth + (text ? 1 : 0)) + 7; }
// The baseline that centres a line of the dialog font between y0 and y1.
int Baseline(int y0, int y1) { return (y0 + y1 + 1) / 2 + 4; }
// The + 1 turns the inclusive right edge into a width. With x0 = 10, x1 = 49 and a text 20 wide
// the start is (60 - 20) / 2 = 20, which leaves 10 pixels on either side. A text wider than the
// rectangle sticks out at both ends.
void Centred_Text(int colour, const ScreenRect &r, const std::string &text) {
    const int width = Width(text);
    Text(colour, (r.x0 + r.x1 + 1 - width) / 2, Baseline(r.y0, r.y1), text);
}

// Works on a copy, so the record keeps its undisplaced coordinates. Shifting a rectangle twice
// would move it by double the displacement.
ScreenRect Shift(ScreenRect r, const SheetRecord &sheet) {
    r.x0 += sheet.displacementX, r.x1 += sheet.displacementX;
    r.y0 += sheet.displacementY, r.y1 += sheet.displacementY;
    return r;
}

// The result points into sheet.items and is null when no element carries the parent's handle;
// callers have to check for that.
const SheetItem *Parent(const SheetRecord &sheet, const SheetItem &item) {
    for (const auto &other : sheet.items)
        if (other.handle == item.parent) return &other;
    return nullptr;
}

// A raster name not listed here draws nothing, so such a button shows only its ground and frame.
void Paint_Symbol(const std::string &raster, const ScreenRect &r, int colour) {
    const int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
    if (raster == "ok") { // a tick
        PxPen pen = Pen(colour);
        Pixel_Backend().Line(pen, cx - 7, cy, cx - 2, cy + 5, 3);
        Pixel_Backend().Line(pen, cx - 2, cy + 5, cx + 8, cy - 6, 3);
    } else if (raster == "break") { // a cross
        PxPen pen = Pen(colour);
        Pixel_Backend().Line(pen, cx - 6, cy - 6, cx + 6, cy + 6, 3);
        Pixel_Backend().Line(pen, cx - 6, cy + 6, cx + 6, cy - 6, 3);
    } else if (raster == "more") {
        // Three dots of 2 by 2 pixels, 5 apart: they start at cx - 6, cx - 1 and cx + 4.
        for (int i = -1; i <= 1; ++i)
            Fill(colour, cx + 5 * i - 1, cy, cx + 5 * i, cy + 1);
    }
}

} // namespace

// The format goes to snprintf with exactly one double, and a conversion that reads something else
// would be undefined behaviour. So "%6.2f" is used as it is, while "%d", "%*f" and "%5.1f %%" give
// way to "%g", the last because a second percent sign is refused wherever it stands.
std::string Float_Field_Text(const std::string &format, double value) {
    // One conversion of a floating-point number, nothing else that reads arguments.
    bool ok = false;
    const std::size_t at = format.find('%');
    if (at != std::string::npos && format.find('%', at + 1) == std::string::npos) {
        std::size_t i = at + 1;
        while (i < format.size() && std::strchr("-+ 0#", format[i]))
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                ++i;
        }
        // At most six characters may stand between the percent sign and the conversion, not
        // counting an l. In "%-10.12f" the f is at distance 7 and passes; in "%-100.12f" it is at
        // distance 8 and the format is dropped.
        if (i < format.size() && i - at < 8) {
            // An l changes nothing for a floating-point conversion in printf, so "%lf" may stay as
            // written.
            if (format[i] == 'l') ++i;
            ok = i < format.size() && std::strchr("fFeEgG", format[i]);
        }
    }
    // A large value under "%f" can need more than this; snprintf then cuts the text at 127
    // characters.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, ok ? format.c_str() : "%g", value);
    return buffer;
}

ScreenRect Title_Bar(const SheetRecord &sheet) {
    // A framed sheet with a title shows it in its bar, whatever the title-bar
    // argument: the remarks editor and the progress window ask with 0 and
    // leave the bar's room above their content.
    const bool titled = sheet.frame && !sheet.noFrame && !sheet.title.empty();
    if (!sheet.titleBar && !titled) return {};
    return Shift({sheet.x0 + 1, sheet.y0 + 1, sheet.x1 - 1, sheet.y0 + kTitleHeight}, sheet);
}

// The coordinates are undisplaced and both corners inclusive. Paint_Item places its drawing by the
// same sizes, so a change here has to be matched there. An element that takes its place from a
// parent gets the default rectangle when the parent is not found.
ScreenRect Item_Rect(const SheetRecord &sheet, const SheetItem &item) {
    const int x = item.x0, y = item.y0;
    switch (item.kind) {
    case SheetItemKind::Button: {
        // A caption of dots (and the "more" raster) is the host's small key
        // beside a field; the symbolic keys are narrow; a button with neither
        // caption nor raster carries a face the program draws.
        if (item.raster == "more" ||
            (!item.caption.empty() && item.caption.find_first_not_of('.') == std::string::npos))
            return {x, y, x + 21, y + 11};
        // The dots test has to come before this one, or a "..." key would get the 40-pixel
        // minimum. A caption 20 wide yields max(40, 36) = 40 columns, one 50 wide yields 66.
        if (!item.caption.empty())
            return {x, y, x + std::max(40, Width(item.caption) + 16) - 1, y + kButtonHeight - 1};
        if (item.raster == "ok" || item.raster == "break") return {x, y, x + 31, y + kButtonHeight - 1};
        if (item.raster == "copy") return {x, y, x + 5, y + kButtonHeight - 1};
        if (item.raster.empty()) return {x, y, x + 29, y + 22};
        return {x, y, x + 35, y + kButtonHeight - 1};
    }
    case SheetItemKind::Help:
        return {x, y, x + 21, y + kButtonHeight - 1};
    case SheetItemKind::RadioButton:
        // Paint_Item starts the caption at x + 20. A caption 30 wide thus covers x + 20 to x + 49,
        // and 15 + 4 + 30 gives exactly that last column.
        return {x, y, x + 15 + (item.caption.empty() ? 0 : 4 + Width(item.caption)), y + 15};
    case SheetItemKind::TextField:
    case SheetItemKind::FloatField:
        return {x, y, x + Field_Width(item.width, item.kind == SheetItemKind::TextField),
                y + kFieldHeight - 1};
    case SheetItemKind::StringList:
        // The key's width is added to the text's, so the entry keeps its full room to the left of
        // the key.
        return {x, y, x + Field_Width(item.width, true) + kListButton, y + kFieldHeight - 1};
    case SheetItemKind::LogicalButton:
        return {x, y, x + 13 + (item.caption.empty() ? 0 : 5 + Width(item.caption)), y + kFieldHeight - 1};
    case SheetItemKind::EscapeArea:
    case SheetItemKind::ScrollableArea:
    case SheetItemKind::Register:
        return {item.x0, item.y0, item.x1, item.y1};
    case SheetItemKind::RegisterMember: {
        const SheetItem *reg = Parent(sheet, item);
        if (!reg) return {};
        // A tab has its own left and right edge but takes its height from the register, which
        // keeps all tabs of one register in line. A tabHeight below 1 counts as 1.
        return {item.x0, reg->y0, item.x1, reg->y0 + std::max(1, reg->tabHeight) - 1};
    }
    case SheetItemKind::VSlider:
    case SheetItemKind::HSlider: {
        // A slider's own coordinates are not used; it follows the edges of the area it belongs to.
        const SheetItem *area = Parent(sheet, item);
        if (!area) return {};
        // Beside the area, in the room its owner kept for it: never over the content.
        if (item.kind == SheetItemKind::VSlider)
            return {area->x1 + 1, area->y0, area->x1 + kSliderWidth, area->y1};
        return {area->x0, area->y1 + 1, area->x1, area->y1 + kSliderWidth};
    }
    }
    return {};
}

// A positive direction means the upper key, a negative one the lower key, and 0 the pair together.
// For a field from y = 100 to 117 the middle is 108: the upper key takes 100 to 108 and the lower
// 109 to 117, without gap or overlap.
ScreenRect Step_Key_Rect(const SheetRecord &sheet, const SheetItem &item, int direction) {
    if (item.kind != SheetItemKind::FloatField || item.stepSize <= 0) return {};
    const ScreenRect r = Item_Rect(sheet, item);
    const int middle = (r.y0 + r.y1) / 2;
    if (direction > 0) return {r.x1 + 1, r.y0, r.x1 + kStepKeyWidth, middle};
    if (direction < 0) return {r.x1 + 1, middle + 1, r.x1 + kStepKeyWidth, r.y1};
    return {r.x1 + 1, r.y0, r.x1 + kStepKeyWidth, r.y1};
}

namespace {
// The two keys with their arrows, up over down.
void Paint_Step_Keys(const SheetRecord &sheet, const SheetItem &item, int ink) {
    for (int direction : {1, -1}) {
        const ScreenRect k = Shift(Step_Key_Rect(sheet, item, direction), sheet);
        Fill(BUTTON_CI, k.x0, k.y0, k.x1, k.y1);
        Frame(kShadow, k.x0, k.y0, k.x1, k.y1);
        const int cx = (k.x0 + k.x1) / 2, cy = (k.y0 + k.y1) / 2;
        // Three rows, 1, 3 and 5 pixels wide, starting at the tip: the up arrow grows downwards
        // from cy - 1, the down arrow upwards from cy + 1.
        for (int i = 0; i < 3; ++i) {
            const int y = direction > 0 ? cy - 1 + i : cy + 1 - i;
            Fill(ink, cx - i, y, cx + i, y);
        }
    }
}
} // namespace

// The sign of activity decides the look: above 0 the element is live, below 0 it is shown greyed,
// and 0 means hidden.
void Paint_Item(const SheetRecord &sheet, const SheetItem &item) {
    const ScreenRect r = Shift(Item_Rect(sheet, item), sheet);
    if (item.activity == 0) {
        // A hidden element leaves the bare face (areas keep what was drawn).
        if (item.kind == SheetItemKind::Button || item.kind == SheetItemKind::Help ||
            item.kind == SheetItemKind::RadioButton || item.kind == SheetItemKind::TextField ||
            item.kind == SheetItemKind::FloatField || item.kind == SheetItemKind::StringList ||
            item.kind == SheetItemKind::LogicalButton)
            Fill(kFace, r.x0, r.y0, r.x1, r.y1);
        return;
    }
    const int ink = item.activity > 0 ? BLACK_CI : kShadow;
    switch (item.kind) {
    case SheetItemKind::Button:
    case SheetItemKind::Help:
        Fill(BUTTON_CI, r.x0, r.y0, r.x1, r.y1);
        if (!item.frameReset) Frame(kDark, r.x0, r.y0, r.x1, r.y1);
        if (item.kind == SheetItemKind::Help)
            Centred_Text(ink, r, "?");
        else if (!item.caption.empty() && item.caption.find_first_not_of('.') == std::string::npos)
            Paint_Symbol("more", r, ink);
        else if (!item.caption.empty())
            Centred_Text(ink, r, item.caption);
        else
            Paint_Symbol(item.raster, r, ink);
        break;
    case SheetItemKind::RadioButton: {
        // Buttons whose variable pointers lead to the same integer form a group, since the one
        // whose radioValue matches shows as chosen. The integer is read at painting time, so after
        // a change both the old and the new choice need repainting. A null variable leaves the
        // button empty.
        const bool chosen = item.variable && *item.variable == item.radioValue;
        Pixel_Backend().Circle(Pen(kDark), r.x0 + 7, r.y0 + 7, 6);
        if (chosen) Fill(ink, r.x0 + 5, r.y0 + 5, r.x0 + 9, r.y0 + 9);
        Text(ink, r.x0 + 20, Baseline(r.y0, r.y1), item.caption);
        break;
    }
    case SheetItemKind::TextField:
    case SheetItemKind::FloatField: {
        Fill(item.activity > 0 ? WHITE_CI : kFace, r.x0, r.y0, r.x1, r.y1);
        Frame(kShadow, r.x0, r.y0, r.x1, r.y1);
        std::string text;
        // strnlen stops at maxLength, so a buffer filled to its limit without a terminating zero
        // is not read past its end. A negative limit counts as 0.
        if (item.kind == SheetItemKind::TextField && item.text)
            text.assign(item.text, strnlen(item.text, static_cast<std::size_t>(std::max(0, item.maxLength))));
        if (item.kind == SheetItemKind::FloatField && item.value)
            text = Float_Field_Text(item.format, *item.value);
        // Cuts from the right, and numbers lose their last digits in the same way. The 7 is the
        // margin Field_Width added: a number field of 8 characters with digits 6 wide spans 55,
        // and 55 - 7 leaves the 48 pixels of its 8 digits.
        while (!text.empty() && Width(text) > r.x1 - r.x0 - 7)
            text.pop_back();
        Text(ink, r.x0 + 4, Baseline(r.y0, r.y1), text);
        if (item.stepSize > 0) Paint_Step_Keys(sheet, item, ink);
        break;
    }
    case SheetItemKind::StringList: {
        Fill(item.activity > 0 ? WHITE_CI : kFace, r.x0, r.y0, r.x1, r.y1);
        Frame(kShadow, r.x0, r.y0, r.x1, r.y1);
        // The key takes the last kListButton columns, its right edge coinciding with the field's.
        const int key = r.x1 - kListButton + 1;
        Fill(BUTTON_CI, key, r.y0 + 1, r.x1 - 1, r.y1 - 1);
        Frame(kShadow, key, r.y0, r.x1, r.y1);
        const int cx = (key + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
        for (int i = 0; i < 4; ++i) // the drop-down arrow
            Fill(ink, cx - 3 + i, cy - 1 + i, cx + 3 - i, cy - 1 + i);
        // A null variable or an index outside the entries leaves the field blank.
        const int at = item.variable ? *item.variable : -1;
        if (at >= 0 && at < static_cast<int>(item.entries.size())) {
            std::string text = item.entries[static_cast<std::size_t>(at)];
            while (!text.empty() && Width(text) > key - r.x0 - 6)
                text.pop_back();
            // Read at the same index as entries, so entryColours must hold a colour for every
            // entry. Run_List_Popup, by contrast, falls back to black when a colour is lacking.
            const int colour = item.activity > 0 ? item.entryColours[static_cast<std::size_t>(at)] : kShadow;
            Text(colour, r.x0 + 4, Baseline(r.y0, r.y1), text);
        }
        break;
    }
    case SheetItemKind::LogicalButton: {
        // The box is 13 pixels square and centred in the field's height: with y0 = 0 and y1 = 17
        // it runs from 2 to 14.
        const int top = (r.y0 + r.y1) / 2 - 6;
        Fill(item.activity > 0 ? WHITE_CI : kFace, r.x0, top, r.x0 + 12, top + 12);
        Frame(item.activity > 0 ? kDark : kShadow, r.x0, top, r.x0 + 12, top + 12);
        if (item.variable && *item.variable) { // the tick
            PxPen pen = Pen(ink);
            Pixel_Backend().Line(pen, r.x0 + 3, top + 6, r.x0 + 5, top + 9, 2);
            Pixel_Backend().Line(pen, r.x0 + 5, top + 9, r.x0 + 10, top + 3, 2);
        }
        Text(ink, r.x0 + 18, Baseline(r.y0, r.y1), item.caption);
        break;
    }
    case SheetItemKind::ScrollableArea:
        // The frame lies one pixel outside the area, so it covers none of the content. The content
        // itself is not repainted here.
        if (item.frameFlag) Frame(kShadow, r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1);
        break;
    case SheetItemKind::VSlider:
    case SheetItemKind::HSlider: {
        const SheetItem *area = Parent(sheet, item);
        // The old bar is wiped before the activity test, so a bar that is no longer needed
        // disappears from the screen.
        Fill(kFace, r.x0, r.y0, r.x1, r.y1);
        // With nothing to scroll no bar stands there: beside the window's own
        // scroll bar it would be a second one that does nothing.
        if (item.activity < 0) break;
        Frame(kShadow, r.x0, r.y0, r.x1, r.y1);
        if (!area) break;
        // The thumb shows the visible part of the content.
        const bool vertical = item.kind == SheetItemKind::VSlider;
        const int track = vertical ? r.y1 - r.y0 + 1 : r.x1 - r.x0 + 1;
        const int view = vertical ? area->y1 - area->y0 : area->x1 - area->x0;
        // Raising the content to at least the view keeps the view's share of the track at no more
        // than the whole.
        const int content = std::max(view, vertical ? area->contentHeight : area->contentWidth);
        const int pos = vertical ? area->scrollY : area->scrollX;
        // An area from y = 0 to 200 has a track of 201 and a view of 200; with a content of 800
        // the thumb is 201 * 200 / 800 = 50 long. The minimum of 8 keeps the thumb visible for
        // very long contents.
        const int length = std::max(8, content > 0 ? track * view / content : track);
        // The thumb travels over what it leaves free of the track. In the same example the last
        // scroll position is 800 - 200 = 600, which gives a start of 151 and an end at 200, the
        // track's last pixel. The comparison also keeps the divisor above 0.
        const int start = content > view ? (track - length) * pos / (content - view) : 0;
        if (vertical)
            Fill(kShadow, r.x0 + 2, r.y0 + start, r.x1 - 2, r.y0 + start + length - 1);
        else
            Fill(kShadow, r.x0 + start, r.y0 + 2, r.x0 + start + length - 1, r.y1 - 2);
        break;
    }
    case SheetItemKind::Register:
        // The frame's top line runs along the last row of the tabs, the same row where the
        // members' rectangles end.
        Frame(kShadow, r.x0, r.y0 + std::max(1, item.tabHeight) - 1, r.x1, r.y1);
        break;
    case SheetItemKind::RegisterMember: {
        const SheetItem *reg = Parent(sheet, item);
        const bool selected = reg && reg->selectedMember == item.handle;
        Fill(selected ? kFace : kShadow, r.x0, r.y0, r.x1, r.y1);
        Frame(kDark, r.x0, r.y0, r.x1, selected ? r.y1 - 1 : r.y1);
        // Wipes the register's top line beneath the selected tab, so that tab and page look like
        // one piece. This works only if the register's frame has been drawn before its members.
        if (selected) Fill(kFace, r.x0 + 1, r.y1, r.x1 - 1, r.y1);
        break;
    }
    case SheetItemKind::EscapeArea:
        break;
    }
}

// Painting goes from back to front: ground, frame and title bar, then the elements, and the texts
// last so that no element's fill covers them.
void Paint_Sheet(const SheetRecord &sheet) {
    const ScreenRect r = Shift({sheet.x0, sheet.y0, sheet.x1, sheet.y1}, sheet);
    Fill(kFace, r.x0, r.y0, r.x1, r.y1);
    if (!sheet.noFrame) Frame(kDark, r.x0, r.y0, r.x1, r.y1);
    const ScreenRect bar = Title_Bar(sheet);
    if (bar.x1 >= bar.x0) {
        Fill(Nearest_RGB_Color(0, 51, 102), bar.x0, bar.y0, bar.x1, bar.y1);
        Text(WHITE_CI, bar.x0 + 8, Baseline(bar.y0, bar.y1), sheet.title);
    }
    // Registers come first whatever their place in the list, because a selected member has to
    // erase part of its register's frame.
    for (const auto &item : sheet.items)
        if (item.kind == SheetItemKind::Register) Paint_Item(sheet, item);
    for (const auto &item : sheet.items)
        if (item.kind != SheetItemKind::Register) Paint_Item(sheet, item);
    for (const auto &text : sheet.texts)
        Paint_Text(sheet, text);
}

// y is the text's baseline; mode 1 draws it grey (an element that takes no part).
void Paint_Text(const SheetRecord &sheet, const SheetText &text) {
    Text(text.mode == 1 ? kShadow : BLACK_CI, text.x + sheet.displacementX, text.y + sheet.displacementY,
         text.text, text.font);
}

// Dark lines at the top and left and light ones at the bottom and right make the area look sunken.
// The light lines start one pixel in, which leaves the top right and bottom left corners dark. The
// unnamed int is not used.
void Paint_Area_Frame(const SheetRecord &sheet, int, int x0, int y0, int x1, int y1) {
    const ScreenRect r = Shift({x0, y0, x1, y1}, sheet);
    Pixel_Backend().Line(Pen(kShadow), r.x0, r.y0, r.x1, r.y0, 1);
    Pixel_Backend().Line(Pen(kShadow), r.x0, r.y0, r.x0, r.y1, 1);
    Pixel_Backend().Line(Pen(kLight), r.x0 + 1, r.y1, r.x1, r.y1, 1);
    Pixel_Backend().Line(Pen(kLight), r.x1, r.y0 + 1, r.x1, r.y1, 1);
}

// The position is used as given, without a sheet's displacement, and width counts characters. Box
// and inset equal those Paint_Item uses for a text field, so the text does not jump when editing
// begins.
int Run_Line_Editor(int x, int y, int width, std::string &text, int maxLength) {
    width = std::max(1, width);
    return Run_Line_Editor_In({x, y, x + Field_Width(width, true), y + kFieldHeight - 1}, 4, text, maxLength);
}

ScreenRect Short_Editor_Box(int x, int y, const std::string &shown) {
    // The view item's field: its frame from (X - 7, Y - 13) to (X + w + 7,
    // Y + 5) with w its text's width rounded up to even, where the short
    // editors are called at (X - 8, Y - 14).
    // Fields are set in the system font (the toolkit strips the dialog
    // font's bit from a field's font).
    const int w = (Face_Text_Width(Font_Face(0), shown.data(), static_cast<int>(shown.size())) + 1) / 2 * 2;
    // With x = X - 8 and y = Y - 14 this gives X - 7, Y - 13, X + w + 7 and Y + 5. A text 37 wide
    // has w = 38, so its box ends at X + 45.
    return {x + 1, y + 1, x + 1 + w + 14, y + 19};
}

namespace {

// What the line editor holds: the text, the caret and the other end of the
// selection (equal to the caret when nothing is selected).
struct LineEdit {
    std::string text;
    // Positions between characters, from 0 to text.size(). Both must stay in that range, since
    // std::string throws when erase or insert starts beyond the end. A character is one byte here.
    std::size_t caret = 0, anchor = 0;
    int maxLength = 0;
    bool cut = false; // a character was refused at the length limit

    std::size_t From() const { return std::min(caret, anchor); }
    std::size_t To() const { return std::max(caret, anchor); }
    bool Selected() const { return caret != anchor; }
    void Select_All() {
        anchor = 0;
        caret = text.size();
    }
    // With nothing selected this erases no characters and leaves the caret where it is, so Insert
    // can call it unconditionally.
    void Erase_Selection() {
        text.erase(From(), To() - From());
        caret = anchor = From();
    }
    // Typed or pasted characters replace the selection; what does not fit
    // the limit is refused, and the editor says so.
    void Insert(const std::string &what) {
        Erase_Selection();
        // The selection is already gone, so its characters count as free room. The min keeps the
        // unsigned subtraction from wrapping when the text is longer than the limit: a limit of 10
        // leaves 3 for a text of 7 and 0 for one of 12.
        const std::size_t room = static_cast<std::size_t>(std::max(0, maxLength)) -
                                 std::min(text.size(), static_cast<std::size_t>(std::max(0, maxLength)));
        std::string taken;
        for (char c : what) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 32 || u == 127) continue; // a line break or tab pasted into one line
            taken += c;
        }
        if (taken.size() > room) {
            // The beginning of a long paste is kept: with room for 3, "abcde" inserts "abc".
            taken.resize(room);
            cut = true;
        }
        text.insert(caret, taken);
        caret = anchor = caret + taken.size();
    }
    // A caret move; with Shift the selection follows the caret.
    void Move(std::size_t to, bool extend) {
        // Clamped at the end, so the Right key can ask for caret + 1 without checking.
        caret = std::min(to, text.size());
        if (!extend) anchor = caret;
    }
};

// Keys of the host's editors beyond ASCII: Ctrl with a letter gives the
// letter's control code.
constexpr int kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

// A mask of exactly 1 does not count as Shift, while 2, 3 and 5 do.
bool Shift_Held(int mask) { return mask != 1 && (mask & 3) != 0; }

// The note under the editor that a text was cut at the field's limit.
struct LimitNote {
    // The handle of the saved pixels, or -1 while no note is on the screen.
    int block = -1;
    void Show(const ScreenRect &box, int maxLength) {
        // The editor calls this on each repaint after a cut; a second save would store the note
        // itself as background.
        if (block >= 0) return;
        char text[64];
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c of the next word is one.
        std::snprintf(text, sizeof text,
                      "H\x94"
                      "chstens %d Zeichen",
                      maxLength);
        const int w = Width(text) + 8, h = kFieldHeight;
        int y0 = box.y1 + 2;
        // Without room below the box the note goes above it, again with a small gap. Lying outside
        // the box, it is not wiped when the editor repaints its field.
        if (y0 + h > NPIXEL_Y - 1) y0 = box.y0 - 2 - h;
        const int x0 = std::max(0, std::min(box.x0, NPIXEL_X - 1 - w));
        block = Pixel_Backend().Save_Block(x0, y0, x0 + w, y0 + h);
        Fill(Nearest_RGB_Color(255, 255, 204), x0, y0, x0 + w, y0 + h);
        Frame(Nearest_RGB_Color(204, 0, 0), x0, y0, x0 + w, y0 + h);
        Text(Nearest_RGB_Color(204, 0, 0), x0 + 4, Baseline(y0, y0 + h), text);
        kvo::host::Host_Log().serviceCalls.push_back(std::string("line editor: ") + text);
    }
    void Hide() {
        // Makes the call harmless when no note was shown, so each way out of the editor can use
        // it.
        if (block < 0) return;
        Pixel_Backend().Restore_Block(block);
        Pixel_Backend().Drop_Block(block);
        block = -1;
    }
};

} // namespace

// Returns the key that ended the editing, 0 for a click outside the box, or Escape when the sheet
// closes or no usable event comes. The caller's text changes only when the result is not Escape,
// because all editing is done on a copy.
int Run_Line_Editor_In(const ScreenRect &box, int inset, std::string &text, int maxLength) {
    LineEdit ed;
    ed.text = text;
    ed.maxLength = maxLength;
    ed.Select_All(); // the whole text is selected until the first key
    LimitNote note;
    auto finish = [&](int key) {
        note.Hide();
        if (key != KVO_KEY_ESCAPE) text = ed.text;
        return key;
    };
    for (;;) {
        // As many characters as fit the field, ending at the caret.
        const std::string &edited = ed.text;
        const std::size_t caret = ed.caret;
        const int room = box.x1 - box.x0 - inset - 3;
        // The window is rebuilt from the caret on each pass: first to the left as far as the room
        // allows, then to the right. With characters 6 wide and a room of 50, a caret at 20 in a
        // text of 20 shows characters 12 to 19, and a caret at 3 shows 0 to 7.
        std::size_t first = std::min(caret, edited.size());
        while (first > 0 && Width(edited.substr(first - 1, caret - first + 1)) <= room)
            --first;
        std::size_t visible = caret - first;
        while (first + visible < edited.size() && Width(edited.substr(first, visible + 1)) <= room)
            ++visible;
        Fill(WHITE_CI, box.x0, box.y0, box.x1, box.y1);
        Frame(kDark, box.x0, box.y0, box.x1, box.y1);
        const std::string shown = edited.substr(first, visible);
        if (ed.Selected()) {
            // A selection may reach beyond the visible part, so its ends are pulled in to the
            // window before they are measured.
            const std::size_t a = std::clamp(ed.From(), first, first + visible),
                              b = std::clamp(ed.To(), first, first + visible);
            if (b > a)
                Fill(Nearest_RGB_Color(153, 204, 255),
                     box.x0 + inset - 1 + Width(edited.substr(first, a - first)), box.y0 + 3,
                     box.x0 + inset + Width(edited.substr(first, b - first)), box.y1 - 3);
        }
        Text(BLACK_CI, box.x0 + inset, Baseline(box.y0, box.y1), shown);
        const int caretX = box.x0 + inset + Width(edited.substr(first, caret - first));
        Fill(BLACK_CI, caretX, box.y0 + 3, caretX, box.y1 - 3);
        if (ed.cut) note.Show(box, maxLength);
        Pixel_Backend().Flush();

        Run_Idle_Function();
        const SheetEvent *e = Await_Event(-1);
        // Running out of events while scripted input is active is reported as a failure; either
        // way the edit is given up as if by Escape.
        if (!e) {
            if (Input_Active()) Report_Blocking_Failure("the in-place editor found no scripted key");
            note.Hide();
            return KVO_KEY_ESCAPE;
        }
        if (e->kind == EventKind::MouseDown) {
            if (box.Holds(e->dx, e->dy)) {
                ++Queue().next;
                // The caret goes to the character boundary nearest the click.
                std::size_t at = first;
                // Moves on while the middle of the next character lies left of the click. With
                // characters 6 wide from x = 100 a click at 108 stops before the second character,
                // whose middle is 109; a click at 110 passes it.
                while (at < first + shown.size() &&
                       box.x0 + inset + Width(edited.substr(first, at - first)) +
                               Sheet_Face().advance[static_cast<unsigned char>(edited[at])] / 2 <
                           e->dx)
                    ++at;
                ed.Move(at, false);
                continue;
            }
            return finish(0); // the click stays for the sheet
        }
        // The event is not consumed, so the caller finds it in the queue and can close the sheet
        // itself.
        if (e->kind == EventKind::Close) return finish(KVO_KEY_ESCAPE);
        if (e->kind != EventKind::Key) {
            if (!Is_Input_Event(e->kind)) {
                Report_Blocking_Failure("the in-place editor found an event for another call");
                note.Hide();
                return KVO_KEY_ESCAPE;
            }
            // Mouse moves, releases and wheel turns are dropped here, so the sheet below does not
            // react during editing; only timer events are passed on.
            const SheetEvent input = *e;
            ++Queue().next;
            if (input.kind == EventKind::Timer) Apply_Input_Event(input);
            continue;
        }
        const int key = e->key;
        const bool shift = Shift_Held(e->mask);
        ++Queue().next;
        Clear_Break_State();
        if (key == KVO_KEY_ESCAPE) return finish(key);
        // These keys accept the text, and their code tells the caller where to go next.
        if (key == KVO_KEY_RETURN || key == KVO_KEY_TAB || key == KVO_KEY_UP || key == KVO_KEY_DOWN)
            return finish(key);
        ed.cut = false;
        // Without Shift a selection collapses to its edge instead of moving the caret by one: with
        // 2 to 5 selected, Left goes to 2 and Right to 5. With Shift the anchor stays and the
        // caret moves.
        if (key == KVO_KEY_LEFT)
            ed.Move(!shift && ed.Selected() ? ed.From() : (ed.caret > 0 ? ed.caret - 1 : 0), shift);
        else if (key == KVO_KEY_RIGHT)
            ed.Move(!shift && ed.Selected() ? ed.To() : ed.caret + 1, shift);
        else if (key == KVO_KEY_HOME)
            ed.Move(0, shift);
        else if (key == KVO_KEY_END)
            ed.Move(ed.text.size(), shift);
        else if (key == kCtrlA)
            ed.Select_All();
        else if (key == kCtrlC || key == kCtrlX) {
            // Without a selection the clipboard keeps what it holds.
            if (ed.Selected()) {
                KVOSetClipboardText(ed.text.substr(ed.From(), ed.To() - ed.From()).c_str());
                if (key == kCtrlX) ed.Erase_Selection();
            }
        } else if (key == kCtrlV) {
            std::vector<char> buffer(5001, 0);
            const int n = KVOGetClipboardText(buffer.data(), static_cast<int>(buffer.size()));
            // A negative count is taken as an empty text. Even an empty paste replaces the
            // selection, because Insert erases that first.
            ed.Insert(std::string(buffer.data(), static_cast<std::size_t>(std::max(0, n))));
        } else if (key == KVO_KEY_BACKSPACE) {
            // After a plain Backspace the anchor has to follow the caret, or the two would differ
            // and count as a selection. Delete leaves the caret in place and needs no such step.
            if (ed.Selected())
                ed.Erase_Selection();
            else if (ed.caret > 0)
                ed.text.erase(--ed.caret, 1), ed.anchor = ed.caret;
        } else if (key == KVO_KEY_DELETE) {
            if (ed.Selected())
                ed.Erase_Selection();
            else if (ed.caret < ed.text.size())
                ed.text.erase(ed.caret, 1);
        } else if (key >= 32 && key <= 255 && key != 127) {
            // Codes above 127 keep their byte value through the cast. Control codes not handled
            // above are ignored.
            ed.Insert(std::string(1, static_cast<char>(key)));
        }
    }
}

// Opens the list for a field with the given rectangle and returns the index of the chosen entry,
// or -1 for an empty list, a cancel or a click beside the rows. With lines at 0 or below, all
// entries are shown at once.
int Run_List_Popup(int x0, int y0, int x1, int y1, const std::vector<std::string> &entries,
                   const std::vector<int> &colours, int lines, int current) {
    const int count = static_cast<int>(entries.size());
    if (count == 0) return -1;
    const int rows = lines > 0 ? std::min(lines, count) : count;
    // The 2 stands for the frame's top and bottom line: 5 rows need 72 pixels.
    const int height = rows * kListRow + 2;
    const int width = x1 - x0 + 1;
    ScreenRect box{x0, y1 + 1, x1, y1 + height};
    // The list opens upwards if it would run off the bottom; if it fits neither way it starts at
    // the top of the screen and may cover the field.
    if (box.y1 > NPIXEL_Y - 1) box = {x0, y0 - height, x1, y0 - 1};
    if (box.y0 < 0) box = {x0, 0, x1, height - 1};
    int chosen = std::clamp(current, 0, count - 1);
    // Puts the current entry near the middle without leaving empty rows: with 20 entries and 5
    // rows, entry 10 gives a first of 8, and entry 19 gives 15 rather than 17.
    int first = std::clamp(chosen - rows / 2, 0, count - rows);
    // The loop below has no return, only breaks and a cleared flag, so control reaches the
    // matching restore at the end.
    const int block = Pixel_Backend().Save_Block(box.x0, box.y0, box.x1, box.y1);
    // Returns an index into entries, not a row on the screen. The frame lines belong to no row:
    // with box.y0 = 100 the first row covers 101 to 114.
    auto row_at = [&](int x, int y) {
        if (!box.Holds(x, y) || y <= box.y0 || y >= box.y1) return -1;
        const int row = (y - box.y0 - 1) / kListRow;
        return row < rows ? first + row : -1;
    };
    auto paint = [&] {
        Fill(WHITE_CI, box.x0, box.y0, box.x1, box.y1);
        Frame(kDark, box.x0, box.y0, box.x1, box.y1);
        for (int i = 0; i < rows; ++i) {
            const int at = first + i, top = box.y0 + 1 + i * kListRow;
            const bool marked = at == chosen;
            if (marked) Fill(Nearest_RGB_Color(0, 51, 153), box.x0 + 1, top, box.x1 - 1, top + kListRow - 1);
            std::string text = entries[static_cast<std::size_t>(at)];
            while (!text.empty() && Width(text) > width - 8)
                text.pop_back();
            const int colour = static_cast<std::size_t>(at) < colours.size()
                                   ? colours[static_cast<std::size_t>(at)]
                                   : BLACK_CI;
            Text(marked ? WHITE_CI : colour, box.x0 + 4, top + kListRow - 3, text);
        }
        if (rows < count) { // where the rows shown lie in the list
            // With 5 of 20 rows shown the track is 70 and the mark 17 long. At the last first of
            // 15 it starts 53 down and ends on the last pixel inside the frame. As rows is below
            // count, the division beneath has a divisor above 0.
            const int track = box.y1 - box.y0 - 1, length = std::max(6, track * rows / count);
            const int start = (track - length) * first / (count - rows);
            Fill(kShadow, box.x1 - 3, box.y0 + 1 + start, box.x1 - 1, box.y0 + start + length);
        }
        Pixel_Backend().Flush();
    };
    // Scrolls just far enough to show the entry: with rows 8 to 12 visible, going to 13 sets first
    // to 9.
    auto show = [&](int at) {
        chosen = std::clamp(at, 0, count - 1);
        if (chosen < first) first = chosen;
        if (chosen >= first + rows) first = chosen - rows + 1;
    };
    int answer = -1;
    for (bool open = true; open;) {
        paint();
        const SheetEvent *e = Await_Event(-1);
        if (!e) {
            if (Input_Active()) Report_Blocking_Failure("the open list found no scripted event");
            break;
        }
        if (e->kind == EventKind::Close) break;
        // Such an event is not consumed; the list closes with -1 and leaves it in the queue.
        if (!Is_Input_Event(e->kind)) {
            Report_Blocking_Failure("the open list found an event for another call");
            break;
        }
        const SheetEvent input = *e;
        ++Queue().next;
        Apply_Input_Event(input);
        switch (input.kind) {
        case EventKind::MouseMove:
            // Outside the rows the last marked entry stays marked, so Return still has a choice to
            // confirm.
            if (const int at = row_at(input.dx, input.dy); at >= 0) chosen = at;
            break;
        case EventKind::MouseDown:
            // A click outside gives -1 and closes the list. Unlike in the line editor the click is
            // consumed, so the sheet does not see it.
            answer = row_at(input.dx, input.dy);
            open = false;
            break;
        case EventKind::Wheel: // the open list's, not the sheet's
            // Scrolls by one row and leaves the marked entry alone, which may thus move out of
            // view.
            first = std::clamp(first - (input.key > 0 ? 1 : -1), 0, count - rows);
            M_SCROLL = 0;
            break;
        case EventKind::Key:
            // A key still pending after Apply_Input_Event is taken out here, so that it does not
            // reach the sheet once the list has closed.
            if (hitkey() >= 0) getkey();
            if (input.key == KVO_KEY_UP) show(chosen - 1);
            if (input.key == KVO_KEY_DOWN) show(chosen + 1);
            if (input.key == KVO_KEY_RETURN) answer = chosen, open = false;
            if (input.key == KVO_KEY_ESCAPE) open = false;
            break;
        default:
            break;
        }
    }
    // The mouse button's release belongs to the choice, not to the sheet.
    if (const SheetEvent *e = Await_Event(0); e && e->kind == EventKind::MouseUp) {
        // Only a release that is next in the queue is taken; any other event stays for the sheet.
        const SheetEvent input = *e;
        ++Queue().next;
        Apply_Input_Event(input);
    }
    Pixel_Backend().Restore_Block(block);
    Pixel_Backend().Drop_Block(block);
    Pixel_Backend().Flush();
    return answer;
}

} // namespace kvo::host::detail
