/*
 * Puts texts and simple input controls into the current widget area and returns their widths, so
 * that callers can set the next item beside them. Colour and font come from the shared
 * widgetTextColour and widgetFontFlags. The Add functions that draw into the current area return 0
 * when none is open; the Put functions do not check, so their callers must. Text fields, radio
 * buttons and check boxes also leave their box in lastWidgetBox, where a following tooltip finds
 * it.
 */
#include "dialog/widgets/labels.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/widget_context.h"
#include "host/pixels.h"

namespace {

// Both limits leave out the end mark; the buffers are one byte larger.
constexpr int kFormattedMax = 255;
constexpr int kPaddedMax = 266;

// A null pointer means enabled here. The functions that take a state go through State_Colour and
// State_Cell instead, where null means disabled.
bool On(const int *enabled) { return !enabled || *enabled != 0; }
int Colour_For(const int *enabled) { return On(enabled) ? widgetTextColour : Widget_Grey(); }
int Style_Extra(int flags) { return (flags & kFontStyleBits) ? 2 : 0; }

// Raw mark-up width of a text in a font (style bits off for the measure).
int Raw_Width(const char *text, int flags) {
    // The font must be chosen before the measurement and given back after it. As the style bits
    // are masked out, bold text measures like plain text, and callers add their own allowance for
    // the style.
    Pop_RFont(flags & ~kFontStyleBits);
    const int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

bool Has_Text(const char *text) { return text && *text; }

// Takes only the bold bit from widgetFontFlags; the main text is in the dialog font, index and
// exponent in the small one. Plain text 20 wide gives 23, an index 8 wide adds 12 for 35, and an
// exponent 6 wide adds 9 - 1 for 43. Each part adds 2 more in bold.
int Indexed(int x, int y, const char *text, const char *index, const char *exponent, int *enabled) {
    const int bold = widgetFontFlags & kFontBold;
    const int s = bold ? 2 : 0;
    const int mainFont = kDialogFont | bold;
    const int indexFont = kDialogFontSmall | bold;
    const int colour = Colour_For(enabled);
    Add_Symbol_Text(currentWidgetArea, x, y, text ? text : "", index, mainFont, indexFont, colour);
    const int w = Raw_Width(text, mainFont);
    int width = w > 0 ? w + 3 + s : s;
    const bool hasIndex = Has_Text(index);
    if (hasIndex) {
        const int h = Raw_Width(index, indexFont);
        width += h > 0 ? h + 4 + s : 1 + s;
    }
    if (Has_Text(exponent)) {
        // Behind an index the exponent moves one pixel left, and the same pixel is taken off the
        // width below. Both places must change together.
        Add_View_Text(currentWidgetArea, x + width - (hasIndex ? 1 : 0), y - 5, exponent, indexFont, colour,
                      0);
        const int e = Raw_Width(exponent, indexFont);
        width += (e > 0 ? e + 3 + s : s) - (hasIndex ? 1 : 0);
    }
    return width;
}

// Horizontal 1 makes x the right end and 4 the middle, with odd widths rounded to the left: a
// width of 41 starts at x - 21. Other values leave x as the start.
int Aligned_X(int x, int width, int horizontal) {
    if (horizontal == 1) return x - width;
    if (horizontal == 4) return x - (width + 1) / 2;
    return x;
}
int Aligned_Y(int y, int vertical) {
    if (vertical == 0) return y + 9;
    if (vertical == 4) return y + 5;
    return y;
}

int Caption(int x, int y, const char *text, int colour) {
    // The shadow bit is added and not or-ed, so widgetFontFlags must not contain it already. The
    // width below is measured without it.
    Add_View_Text(currentWidgetArea, x, y, text, widgetFontFlags + kFontLightShadow, colour, 0);
    const int w = Raw_Width(text, widgetFontFlags);
    return w <= 0 ? 2 : w + 5;
}

// A formatted text, cut to the label's length, drawn by draw when an area
// is open.
int Formatted(int x, int y, const char *format, va_list args, int (*draw)(int, int, const char *)) {
    // Returns before the arguments are touched. The caller that started args also ends it, on this
    // path too.
    if (currentWidgetArea < 0 || !format) return 0;
    char text[kFormattedMax + 1];
    // Longer results are cut to 255 bytes and always terminated.
    std::vsnprintf(text, sizeof text, format, args);
    return draw(x, y, text);
}

} // namespace

int Symbol_Index_Offset(const char *main, int mainFont) {
    if (!main || !*main) return 0;
    const std::size_t n = std::strlen(main);
    // "k   vorgeben", "e  /L": the index goes into the blanks after the first letter.
    const bool room = n > 2 && main[0] != ' ' && main[1] == ' ' && main[2] == ' ';
    const std::string measured = room ? std::string(main, 1) : std::string(main);
    return Measure_Text_In_Font(measured.c_str(), mainFont & ~kFontStyleBits) + 1;
}

int Measure_Symbol_Text(const char *main, const char *index, int mainFont, int indexFont) {
    const int w = main ? Measure_Text_In_Font(main, mainFont & ~kFontStyleBits) : 0;
    if (!Has_Text(index)) return w;
    const int i = Measure_Text_In_Font(index, indexFont & ~kFontStyleBits);
    // The wider of the two ends counts, as an index in the blanks lies inside the main text. With
    // a main text of 80, a first letter of 6 and an index of 15 the index ends at 22 and the
    // result stays 80.
    return std::max(w, Symbol_Index_Offset(main, mainFont) + i);
}

int Add_Symbol_Text(int area, int x, int y, const char *main, const char *index, int mainFont, int indexFont,
                    int colour) {
    // A negative area draws nothing but still gives the width, so the function also serves for
    // measuring.
    if (area >= 0) {
        if (main && *main) Add_View_Text(area, x, y, main, mainFont, colour, 0);
        if (Has_Text(index))
            Add_View_Text(area, x + Symbol_Index_Offset(main, mainFont), y + kSymbolIndexDrop, index,
                          indexFont, colour, 0);
    }
    return Measure_Symbol_Text(main, index, mainFont, indexFont);
}

int State_Colour(const int *state) {
    // State -1 gets the normal colour although State_Cell keeps it disabled: such a widget looks
    // active but cannot be operated.
    if (state && (*state == 1 || *state == -1)) return widgetTextColour;
    return Widget_Grey();
}

// Hands out one of two shared cells, so the widget follows the state as it was at the page build,
// not later changes of *state.
int *State_Cell(const int *state) { return state && *state == 1 ? &alwaysEnabledCell : &neverEnabledCell; }

int Put_Label(int x, int y, const char *text, int enabled) {
    Add_View_Text(currentWidgetArea, x, y, text ? text : "", widgetFontFlags,
                  enabled ? widgetTextColour : Widget_Grey(), 0);
    return Get_Label_Width(text, widgetFontFlags);
}

int Add_Label(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Put_Label(x, y, text, On(enabled));
}

int Add_Formatted_Label(int x, int y, const char *format, ...) {
    va_list args;
    va_start(args, format);
    // The lambdas here and in Add_Formatted_Caption capture nothing, which is what lets them pass
    // as the plain function pointer that Formatted expects.
    const int width = Formatted(x, y, format, args,
                                [](int px, int py, const char *text) { return Put_Label(px, py, text, 1); });
    va_end(args);
    return width;
}

int Put_Centred_Label(int xCentre, int y, const char *text, int *enabled) {
    const int w = Get_Label_Width(text, widgetFontFlags);
    Add_View_Text(currentWidgetArea, xCentre - (w + 1) / 2, y, text ? text : "", widgetFontFlags,
                  Colour_For(enabled), 0);
    return w;
}

int Add_Area_Centred_Label(int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    // The registered box is in screen pixels; its middle relative to the
    // box's left edge is the middle in area pixels. Unregistered areas
    // centre on their own window.
    int centre = -1;
    // There is no break, so if an area is registered more than once, the newest entry decides.
    for (int i = 0; i < widgetAreaCount; ++i)
        if (widgetAreas[i].area == currentWidgetArea) centre = (widgetAreas[i].x1 - widgetAreas[i].x0) / 2;
    if (centre < 0) {
        int w = 0, h = 0;
        Get_View_Area_Size(currentWidgetArea, &w, &h);
        centre = w / 2;
    }
    return Put_Centred_Label(centre, y, text, enabled);
}

int Add_Aligned_Label(int x, int y, const char *text, int vertical, int horizontal, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int w = Get_Label_Width(text, widgetFontFlags);
    Add_View_Text(currentWidgetArea, Aligned_X(x, w, horizontal), Aligned_Y(y, vertical), text ? text : "",
                  widgetFontFlags, Colour_For(enabled), 0);
    return w;
}

int Put_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical, int horizontal,
                              int *enabled) {
    const int style = widgetFontFlags & kFontStyleBits;
    const int mainFont = kDialogFont | style;
    const int indexFont = kDialogFontSmall | style;
    const int w = Raw_Width(text, mainFont);
    // The full width must be known before drawing, because alignment shifts the start. Plain text
    // 20 wide and an index 8 wide give 23 + 14 - 2 = 35, with style bits 25 + 14 = 39. These are
    // the totals Indexed reaches for plain and bold text, so aligned and unaligned labels line up.
    const int mainPart = (w > 0 ? w + 3 : 0) + (style ? 2 : 0);
    int total = mainPart;
    const bool hasIndex = Has_Text(index);
    if (hasIndex) {
        const int h = Raw_Width(index, indexFont);
        total += (h > 0 ? h + 6 : 3) - (style ? 0 : 2);
    }
    const int x0 = Aligned_X(x, total, horizontal), y0 = Aligned_Y(y, vertical);
    const int colour = Colour_For(enabled);
    Add_View_Text(currentWidgetArea, x0, y0, text ? text : "", mainFont, colour, 0);
    if (hasIndex) Add_View_Text(currentWidgetArea, x0 + mainPart + 1, y0 + 1, index, indexFont, colour, 0);
    return total;
}

int Add_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical, int horizontal,
                              int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Put_Aligned_Indexed_Label(x, y, text, index, vertical, horizontal, enabled);
}

int Put_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled) {
    return Indexed(x, y, text, index, nullptr, enabled);
}

int Add_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Indexed(x, y, text, index, nullptr, enabled);
}

int Add_Bold_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int flags = widgetFontFlags;
    // Indexed reads the bold bit from the shared flags, so it is set for this one call and then
    // put back; otherwise later labels would turn bold too.
    widgetFontFlags |= kFontBold;
    const int width = Indexed(x, y, text, index, nullptr, enabled);
    widgetFontFlags = flags;
    return width;
}

int Add_Indexed_Label_with_Exponent(int x, int y, const char *text, const char *index, const char *exponent,
                                    int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Indexed(x, y, text, index, exponent, enabled);
}

int Add_Caption(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Caption(x, y, text ? text : "", Colour_For(enabled));
}

int Add_Formatted_Caption(int x, int y, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int width = Formatted(x, y, format, args, [](int px, int py, const char *text) {
        return Caption(px, py, text, widgetTextColour);
    });
    va_end(args);
    return width;
}

int Add_Index_Font_Label(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int flags = widgetFontFlags | 2;
    Add_View_Text(currentWidgetArea, x, y, text ? text : "", flags, Colour_For(enabled), 0);
    return Get_Label_Width(text, flags);
}

int Add_Bold_Index_Label(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int flags = widgetFontFlags | kFontBold | 2;
    Add_View_Text(currentWidgetArea, x, y, text ? text : "", flags, Colour_For(enabled), 0);
    // Raw_Width ignores the style bits, so the result follows the same rule as a caption: 2 for
    // empty text, otherwise the measured width plus 5.
    const int w = Raw_Width(text, flags);
    return w <= 0 ? 2 : w + 5;
}

int Put_Link_Label(int x, int y, const char *text, int value, int *target, int *enabled) {
    const int width = Put_Label(x, y, text, On(enabled));
    // A disabled link is just a grey label: no click area and no changed cursor. An enabled one
    // reacts over the text width, from 10 pixels above y down to y.
    if (On(enabled)) {
        Add_View_Click_Area(currentWidgetArea, x, y - 10, x + width, y, value, Click_Cell_For(target));
        Set_Click_Area_Cursor(currentWidgetArea, 18);
    }
    return width;
}

int Add_Link_Label(int x, int y, const char *text, int value, int *target, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    return Put_Link_Label(x, y, text, value, target, enabled);
}

int Add_Underlined_Label(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int width = Get_Label_Width(text, widgetFontFlags);
    // The line reaches 2 pixels past the text on both sides and runs 3 pixels below y. For a text
    // measured at 40 the result is 47, or 49 with style bits.
    Draw_World_Line(x - 2, y + 3, x + width + 2, y + 3);
    Put_Label(x, y, text, On(enabled));
    const int w = Raw_Width(text, widgetFontFlags);
    return (w <= 0 ? 6 : w + 9) - ((widgetFontFlags & kFontStyleBits) ? 0 : 2);
}

int Add_Boxed_Label(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int width = Get_Label_Width(text, widgetFontFlags);
    // The frame stands 3 pixels out on both sides, which the returned width counts as 6. The left
    // 3 lie before x, so the caller must keep them free.
    Draw_World_Rectangle(x - 3, y + 5, x + width + 3, y - 12);
    Put_Label(x, y, text, On(enabled));
    return width + 6;
}

int Add_Boxed_Caption(int x, int y, const char *text, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    const int w = Raw_Width(text, widgetFontFlags);
    // The same rule as in Caption, worked out beforehand because the frame is drawn before the
    // text.
    const int width = w <= 0 ? 2 : w + 5;
    Draw_World_Rectangle(x - 3, y + 5, x + width + 3, y - 12);
    return Caption(x, y, text ? text : "", Colour_For(enabled)) + 6;
}

int Add_Text_Field(int x, int y, char *buffer, int *state) {
    if (currentWidgetArea < 0 || !buffer) return 0;
    // The field works on the caller's buffer itself, not on a copy, and its text starts 7 pixels
    // after x. A measured width of 40 gives a result of 56, an empty buffer 13.
    Add_View_Text_Field(currentWidgetArea, x + 7, y, buffer, 0, State_Colour(state), State_Cell(state));
    const int w = Raw_Width(buffer, 0);
    const int result = w <= 0 ? 13 : w + 16;
    lastWidgetBox.x0 = x;
    lastWidgetBox.y0 = y - 13;
    lastWidgetBox.x1 = x + result;
    lastWidgetBox.y1 = y + 5;
    return result;
}

int Add_Padded_Text_Field(int x, int y, char *buffer, int n, int *state) {
    if (currentWidgetArea < 0 || !buffer) return 0;
    // The caller's buffer must have room for n + 1 bytes, with n limited to 266.
    n = std::clamp(n, 0, kPaddedMax);
    // Padded in a copy: the caller's buffer is never both source and target.
    char padded[kPaddedMax + 1];
    // Fills up with blanks or cuts to exactly n characters: "abc" with n = 5 becomes "abc" and two
    // blanks. The old content is changed for good.
    std::snprintf(padded, sizeof padded, "%-*.*s", n, n, buffer);
    std::memcpy(buffer, padded, static_cast<std::size_t>(n) + 1);
    return Add_Text_Field(x, y, buffer, state);
}

int Add_Sized_Text_Field(int x, int y, char *buffer, int length, int visible, int *state) {
    if (currentWidgetArea < 0 || !buffer) return 0;
    // Pads to the larger of the two lengths, so the buffer needs that many bytes plus one even
    // when length is smaller than visible.
    Add_Padded_Text_Field(x, y, buffer, std::max(length, visible), state);
    // The call names only the area and not a field, so it has to follow directly on the field it
    // is meant for.
    Set_Text_Field_Visible_Width(currentWidgetArea, visible);
    // Depends on the visible length only and not on the content: 10 characters give 99.
    return visible * 8 + 19;
}

int Add_Radio_Text(int x, int y, const char *text, int ownValue, int *value, int *enabled) {
    if (currentWidgetArea < 0) return 0;
    int flags = widgetFontFlags;
    // The chosen entry is shown in bold, but the width below is measured from the unchanged
    // widgetFontFlags. The layout therefore stays still when the choice moves.
    if (value && ownValue == *value && On(enabled)) flags += kFontBold;
    Add_View_Radio_Button(currentWidgetArea, x + 20, y, text ? text : "", flags, Colour_For(enabled),
                          ownValue, value, enabled);
    const int s = Style_Extra(widgetFontFlags);
    int result = 13;
    if (Has_Text(text)) {
        const int w = Raw_Width(text, widgetFontFlags);
        // A text measured at 40 gives 63, or 65 with style bits; without text only the 13 pixels
        // for the button remain.
        result = w > 0 ? w + 23 + s : 20 + s;
    }
    Set_Last_Widget_Box(x, y - 13, x + result, y + 5, enabled ? *enabled : 1);
    return result;
}

int Add_State_Check_Box(int x, int y, const char *text, int *value, int *state) {
    if (currentWidgetArea < 0) return 0;
    const int st = state ? *state : 0;
    const int colour = State_Colour(state);
    // On this fill colour the check box first gets a white square behind it. Draw_World_Rectangle
    // is given no colour, so the shared fill colour is swapped for the call and restored at once.
    if ((st == 1 || st == -1) && widgetFillColour == Nearest_RGB_Color(255, 251, 240)) {
        const int fill = widgetFillColour;
        widgetFillColour = Nearest_RGB_Color(255, 255, 255);
        Draw_World_Rectangle(x, y, x + 10, y - 10);
        widgetFillColour = fill;
    }
    int flags = widgetFontFlags;
    if (value && *value && st) flags += kFontBold;
    Add_View_Check_Box(currentWidgetArea, x + 20, y, text ? text : "", flags, colour, value,
                       State_Cell(state));
    // In state -1 the control gets the never-enabled cell, so the text is added once more in the
    // normal colour at the same place.
    if (st == -1) Add_View_Text(currentWidgetArea, x + 20, y, text ? text : "", flags, colour, 0);
    int result = 13;
    if (Has_Text(text)) {
        const int w = Raw_Width(text, widgetFontFlags);
        // Comes to the same widths as Add_Radio_Text, 63 plain and 65 with style bits for a text
        // of 40, so both kinds can share a column.
        result = (w <= 0 ? 22 : w + 25) - ((widgetFontFlags & kFontStyleBits) ? 0 : 2);
    }
    Set_Last_Widget_Box(x, y - 13, x + result, y + 5, st);
    return result;
}

int Get_List_Width(const char *first, int stride, int count, int flags) {
    if (count < 1 || !first) return 33;
    int m = 0;
    // The texts lie one after another at a fixed distance of stride bytes, so first must point to
    // count slots of that size.
    for (int i = 0; i < count; ++i)
        m = std::max(m, Get_Label_Width(first + i * stride, flags));
    // Rounds the widest text down to a multiple of 8 and adds 33: 75 becomes 72 + 33 = 105. An
    // empty list gives just the 33.
    return (m / 8) * 8 + 33;
}
