/*
 * Edits a free text in a modal sheet and breaks long texts into lines for a view area. The editor
 * works on a roomy copy that the text box changes in place, so cancelling leaves the given text
 * untouched and confirming returns a fresh copy. The sheet's centre and two looked-up colours are
 * kept in toolkit::state.remarksEditor between calls. The wrapping function is independent of the
 * editor and adds one text item per line.
 */
#include "dialog/remarks.h"

#include <algorithm>
#include <cstring>

#include "dialog/text_box.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

constexpr int kWrappedLineMax = 311; // characters of one wrapped line
constexpr int kRemarksHeight = 400;

toolkit::RemarksEditor &place = toolkit::state.remarksEditor;
int &alwaysEnabled = place.alwaysEnabled;

// Measures in the font selected at the moment, so the wrapping loop calls it between Pop_RFont and
// Push_RFont.
int Prefix_Width(const char *text, int n) {
    const PxExtent e = pxQTxX(text, n);
    return e.right - e.left;
}

} // namespace

// Leaves room to type: 1000 characters get 5000, 2000 get 8000. The factor takes over from the
// minimum above 1250 characters.
int Remarks_Capacity(const char *text) {
    if (!text) return 5000;
    const size_t length = std::strlen(text);
    // Four times the text, computed without overflowing an int.
    if (length > 0x7fffffff / 4 - 1) return 0x7fffffff / 4 - 1;
    return std::max(5000, 4 * static_cast<int>(length));
}

// After confirming, the given pointer is freed, so the caller must store the result in its place.
// Cancelling with a null text returns null.
char *Edit_Remarks_Text(char *text, const char *title) {
    const int buffering = pxBuff(-1);
    // The centre and both colours are set on the first call only.
    if (!place.set) {
        place.set = true;
        place.cx = NPIXEL_X / 2;
        place.cy = NPIXEL_Y / 2;
        place.keyColour = Nearest_RGB_Color(255, 251, 240);
        place.boxBackground = Nearest_RGB_Color(255, 255, 255);
    }
    const int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    // A screen lower than the sheet gets a sheet that fits.
    const int height = NPIXEL_Y < kRemarksHeight + 50 ? std::max(150, NPIXEL_Y - 50) : kRemarksHeight;
    // Subtracting width / 2 from width keeps the full width for odd values too: 601 gives 300
    // pixels left of the centre and 301 from it onwards.
    int x0 = place.cx - width / 2, x1 = place.cx + width - width / 2 - 1;
    int y0 = place.cy - height / 2, y1 = place.cy + height - height / 2 - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    place.cx = x0 + width / 2;
    place.cy = y0 + height / 2;

    const int capacity = Remarks_Capacity(text);
    char *buffer = Dup_Text_Block(text, capacity);
    if (!buffer) Stop_Out_Of_Memory();
    // The box keeps a final line feed the caret stands before: a text without
    // one gets it for the edit, so that the caret can reach the end of its
    // last line, and gives it back on confirming.
    const int length = static_cast<int>(std::strlen(buffer));
    // Remembers whether the line feed was added here, so that confirming does not remove one the
    // text already had. A null text gets none.
    const bool lineFeedAdded = text && (length == 0 || buffer[length - 1] != '\n') && length < capacity;
    if (lineFeedAdded) buffer[length] = '\n', buffer[length + 1] = 0;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 10, 1);
    const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1);
    const int area = Create_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    // Makes closing the window arrive as answer 2, which the loop tests for; the escape area
    // answers with 1.
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    // The buttons are placed from the right edge of the area, so its actual size is needed first.
    int w = 0, h = 0;
    Get_View_Area_Size(area, &w, &h);
    Clear_View_Area(area);

    int result = 0;
    Add_View_Picture(area, "UComment.bmp", 14, 5, 75, 70, place.keyColour);
    const int font = kDialogFontMiddle | kFontFaintShadow;
    Add_View_Text(area, 85, 20, "Geben Sie hier Ihre Anmerkungen ein.", font, BLACK_CI, 0);
    Add_View_Text(area, 85, 35, "Diese werden an geeigneter Stelle", font, BLACK_CI, 0);
    Add_View_Text(area, 85, 50, "in der Druckliste ausgegeben.", font, BLACK_CI, 0);
    // The three buttons share one picture, with positions 0, 36 and 72 in it, and write 1, 2 or 3
    // into result when used.
    Add_View_Picture_Button(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, place.keyColour, 0, "abbrechen", 1,
                            &result, &alwaysEnabled);
    Add_View_Picture_Button(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, place.keyColour, 0, "Hilfe", 2,
                            &result, &alwaysEnabled);
    Add_View_Picture_Button(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, place.keyColour, 0, "bestätigen"_cp,
                            3, &result, &alwaysEnabled);
    // Below the picture (its rectangle reaches to 70), not over its foot.
    Add_View_Text_Box(area, 5, 72, w - 5, h - 5, buffer, capacity, BLACK_CI, place.boxBackground, 1,
                      &alwaysEnabled);
    Show_View_Area(area);

    // Cancel and the close button need no further step, because the given text is already the
    // result.
    char *kept = text;
    for (;;) {
        if (Edit_Prop_Sheet() == 2) break; // the window's close button
        // Cleared before the events run, or an earlier 2 would open the help again after an
        // unrelated click.
        result = 0;
        if (!Run_View_Area_Events(area)) continue;
        if (result == 2) {
            Helpview("USER_COMMENT");
            continue;
        }
        if (result == 3) {
            const std::size_t edited = std::strlen(buffer);
            // Takes back one line feed at most, and only if the text still ends in one: "abc"
            // comes back as "abc", and with an extra empty line typed as "abc\n".
            if (lineFeedAdded && edited > 0 && buffer[edited - 1] == '\n') buffer[edited - 1] = 0;
            // The copy is made before the old text is freed, and it takes only the space the text
            // needs, not the buffer's capacity.
            char *copy = KVO_STRDUP(buffer);
            if (!copy) Stop_Out_Of_Memory();
            Free_Text(text);
            kept = copy;
            break;
        }
        if (result == 1) break;
    }
    Free_Text(buffer);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return kept;
}

void Add_View_Wrapped_Text(int area, int x, int width, int *y, const char *text, int font, int colour,
                           int lineStep) {
    if (!Get_View_Area(area) || !y || !text) return;
    // The style bits are left out for measuring; the item itself gets the full font value.
    Pop_RFont(font & ~kFontStyleBits);
    char line[kWrappedLineMax + 1];
    const char *p = text;
    while (*p) {
        int n = 0;
        int end = 0;
        // Lengthens the line by one character until it is too wide, then goes back to the last
        // blank. If 8 characters fit, "alpha beta gamma" becomes too wide at 9, the blank at index
        // 5 sets end to 6, and the next line starts with "beta".
        for (;;) {
            if (p[n] == 0) {
                end = n;
                break;
            }
            if (p[n] == '\n') {
                // Counts the line feed as used, so the next line starts behind it; it is cut from
                // the copy below.
                end = n + 1;
                break;
            }
            ++n;
            if (Prefix_Width(p, n) > width || n > kWrappedLineMax) {
                end = n;
                // Stops at index 1: a blank at the very start is no place to break.
                for (int b = n - 1; b >= 1; --b)
                    if (p[b] == ' ') {
                        end = b + 1;
                        break;
                    }
                if (n > kWrappedLineMax && end > kWrappedLineMax) end = kWrappedLineMax;
                break;
            }
        }
        int copy = std::min(end, kWrappedLineMax);
        std::memcpy(line, p, static_cast<size_t>(copy));
        line[copy] = 0;
        if (copy > 0 && line[copy - 1] == '\n') line[--copy] = 0;
        // The measuring font is released while the item is added and selected again for the next
        // line.
        Push_RFont();
        // An empty line adds no item, but y still advances, so blank lines in the text stay
        // visible as gaps.
        if (copy > 0) Add_View_Text(area, x, *y, line, font, colour, 0);
        Pop_RFont(font & ~kFontStyleBits);
        *y += lineStep;
        // Moves on by at least one character, so the loop always ends.
        p += std::max(end, 1);
    }
    Push_RFont();
}
