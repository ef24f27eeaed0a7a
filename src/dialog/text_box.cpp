/*
 * Runs a wrapped multi-line editor over a caller's character buffer. Layout_Text_Box turns the
 * text into a table of line starts, and caret movement, hit testing, scrolling and drawing all
 * read that table. Inserting and deleting change only the buffer, the length and the caret, so a
 * new layout has to follow before the table is used again. Edit_Text_Box is the modal loop: it
 * takes mouse, wheel and key messages, passes keys to Handle_Text_Box_Key, then redraws text,
 * caret and gauges. The box being edited is also reachable through the toolkit state, which is how
 * the special-character menu handler finds it.
 */
#include "dialog/text_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "foundation/memhooks.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

// A reference into the toolkit record, so resetting that record also sets this to null.
TextBoxState *&editing = toolkit::state.editedTextBox;

toolkit::TextBoxColours &Colours() {
    toolkit::TextBoxColours &c = toolkit::state.colours.textBox;
    // The caret colour stands for all four: they are asked for together, so one negative value
    // means that none has been fetched yet.
    if (c.caret < 0) {
        c.caret = Nearest_RGB_Color(0, 0, 255);
        c.selection = Nearest_RGB_Color(153, 180, 209);
        c.lengthGauge = Nearest_RGB_Color(255, 140, 140);
        c.lineGauge = Nearest_RGB_Color(88, 199, 143);
    }
    return c;
}

// Real lines: the table holds every start and then the end of the text.
int Line_Count(const TextBoxState *s) { return std::max(0, static_cast<int>(s->lines.size()) - 1); }
int Line_Start(const TextBoxState *s, int line) { return s->lines[static_cast<size_t>(line)]; }
// Works for the last real line too, because the entry after it is the end of the text. Valid lines
// are 0 to Line_Count - 1.
int Line_End(const TextBoxState *s, int line) { return s->lines[static_cast<size_t>(line) + 1]; }
int Last_Position(const TextBoxState *s) { return std::max(0, s->length - 1); }

// Both ends must fit: an empty range such as 4..4 counts as no selection.
bool Has_Selection(const TextBoxState *s) { return s->selStart >= 0 && s->selEnd > s->selStart; }
void Clear_Selection(TextBoxState *s) { s->selStart = s->selEnd = -1; }

void Clamp_Caret(TextBoxState *s) { s->caret = std::clamp(s->caret, 0, Last_Position(s)); }

// The last character a caret may stand before on a line: before its line
// feed or its last character.
int Line_Last_Caret(const TextBoxState *s, int line) {
    // With a line from 10 to 13 the result is 12. Position 13 is already the start of the next
    // line, so a caret there would show up one line lower. An empty line from 10 to 11 gives 10.
    const int start = Line_Start(s, line), end = Line_End(s, line);
    return std::max(start, end - 1);
}

// Pixel distance of a position from the start of its line, with the same 2 px gap Draw_Caret adds.
// With font 0, three characters in gives 3 * 8 - 3 + 2 = 23.
int Caret_Offset(const TextBoxState *s, int position) {
    const int line = Text_Box_Line_Of(s, position);
    if (Line_Count(s) == 0) return 0;
    const int start = Line_Start(s, line);
    if (position <= start) return 0;
    return Get_Text_Box_Text_Extent(s, s->text + start, position - start) + 2;
}

void Relayout(TextBoxState *s) {
    Layout_Text_Box(s, s->x1 - s->x0);
    // Index distance between first and last shown line, not their count: a box 100 px high gives
    // 78 / 14 = 5, so six lines show. Draw_Text_Box uses the same formula and the two must agree.
    s->lastVisible = (s->y1 - s->y0 - 22) / kTextBoxLineStep;
}

// Drawing also forgets the caret, so callers that go on editing follow this with Draw_Caret.
void Redraw(TextBoxState *s) {
    if (s->item) Draw_Text_Box(s->item, s->x0, s->y0, s->x1, s->y1);
}

// Paints the old caret line over with the background at the remembered place. The coordinates must
// therefore be those of the last drawing, not ones worked out from the current caret.
void Erase_Caret(TextBoxState *s) {
    if (s->caretX == 0) return;
    pxFgc(s->background);
    pxLine(s->caretX, s->caretY - 10, s->caretX, s->caretY + 4);
    s->caretX = 0;
}

void Draw_Caret(TextBoxState *s) {
    Erase_Caret(s);
    if (Line_Count(s) == 0) return;
    const int line = Text_Box_Line_Of(s, s->caret);
    // A caret scrolled out of view is not drawn, and caretX stays 0 from the erase above.
    if (line < s->firstLine || line > s->firstLine + s->lastVisible) return;
    const int start = Line_Start(s, line);
    const int x = s->caret <= start
                      ? s->x0 + 7
                      : s->x0 + 7 + Get_Text_Box_Text_Extent(s, s->text + start, s->caret - start) + 2;
    // The same baseline Draw_Text_Box computes for this line; the caret reaches from 10 px above
    // it to 4 px below.
    const int y = s->y0 + 16 + kTextBoxLineStep * (line - s->firstLine);
    pxFgc(Colours().caret);
    pxLine(x, y - 10, x, y + 4);
    s->caretX = x;
    s->caretY = y;
}

void Draw_Gauges(TextBoxState *s) {
    const int x0 = s->x0, y0 = s->y0, x1 = s->x1, y1 = s->y1;
    // Both strips are cleared first, since a gauge may have become shorter or may no longer be
    // due.
    pxFgc(s->background);
    pxRect(x0 + 2, y1 - 3, x1 - 2, y1 - 2);
    pxRect(x1 - 3, y0 + 2, x1 - 2, y1 - 4);
    // The length gauge only once the box is nearly full: far from its
    // capacity it would be a stub of a bar that tells nothing.
    if (s->capacity > 0 && s->length * 10 >= s->capacity * 9) {
        // For a box 207 px wide with 95 of 100 characters used, the bar is 200 * 95 / 100 = 190 px
        // long.
        const int len =
            static_cast<int>(std::lround(static_cast<double>(x1 - x0 - 7) * s->length / s->capacity));
        pxFgc(Colours().lengthGauge);
        if (len > 0) pxRect(x0 + 2, y1 - 3, x0 + 2 + len, y1 - 2);
    }
    const int lines = static_cast<int>(s->lines.size()); // counting the end entry
    if (Line_Count(s) > s->lastVisible + 1 && lines > 1) {
        // The bar marks the shown share of all lines. With 20 lines, firstLine 5, lastVisible 5
        // and h = 100, it runs from 25 (5 / 20) to 55 (11 / 20) below y0 + 2.
        const double h = y1 - y0 - 4;
        const int top =
            y0 + 2 + static_cast<int>(std::lround(static_cast<double>(s->firstLine) / (lines - 1) * h));
        const int bottom = y0 + 2 +
                           static_cast<int>(std::lround(
                               static_cast<double>(s->firstLine + s->lastVisible + 1) / (lines - 1) * h));
        pxFgc(Colours().lineGauge);
        pxRect(x1 - 3, top, x1 - 2, bottom);
    }
}

// The order matters: scrolling looks the caret up in the line table, which is stale after an edit
// until the layout has run.
void After_Change(TextBoxState *s) {
    Relayout(s);
    Scroll_Text_Box_to_Caret(s);
}

// Returns 1 only when the text was handed to the clipboard. Cutting relies on this, so a failed
// allocation leaves the selection in place.
int Copy_Selection(TextBoxState *s) {
    if (!Has_Selection(s)) return 0;
    const size_t n = static_cast<size_t>(s->selEnd - s->selStart);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (!copy) return 0;
    std::memcpy(copy, s->text + s->selStart, n);
    copy[n] = 0;
    KVOSetClipboardText(copy);
    std::free(copy);
    return 1;
}

void Paste(TextBoxState *s) {
    char *buffer = static_cast<char *>(std::calloc(kClipboardPasteMax + 1, 1));
    // Checked before the selection is deleted, so that running out of memory does not cost the
    // user any text.
    if (!buffer) return;
    Delete_Text_Box_Selection(s);
    // The clamp keeps the loop inside the buffer whatever count the host returns; a negative one
    // pastes nothing.
    const int n = std::clamp(KVOGetClipboardText(buffer, kClipboardPasteMax + 1), 0, kClipboardPasteMax);
    for (int i = 0; i < n && s->length < s->capacity; ++i) {
        const unsigned char c = static_cast<unsigned char>(buffer[i]);
        if (c == 0) break;
        // A pasted CR LF is one line break.
        if (c == '\n' && i > 0 && buffer[i - 1] == '\r') continue;
        // Turns a carriage return into a line feed, which is why the line feed after it can be
        // skipped above. No layout is needed between characters, as inserting uses only caret and
        // length.
        Insert_Text_Box_Character(s, c);
    }
    std::free(buffer);
}

} // namespace

// The buffer stays the caller's and is edited in place, so it must outlive the item and have room
// for capacity + 1 bytes. The new state hangs on the item and is deleted by Free_Text_Box_State.
void Add_View_Text_Box(int area, int x0, int y0, int x1, int y1, char *buffer, int capacity, int textColour,
                       int background, int frameFlag, int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !buffer) return;
    auto *state = new (std::nothrow) TextBoxState;
    if (!state) Stop_Out_Of_Memory();
    ViewItem *item = Append_View_Item(a);
    item->type = kItemTextBox;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->colour = textColour;
    item->box = {frameFlag, background};
    item->text = buffer;
    item->enabled = enabled;
    item->textBox = state;
    // The text keeps a final line feed that the user cannot remove.
    if (buffer[0] == 0 && capacity >= 1) {
        buffer[0] = '\n';
        buffer[1] = 0;
    }
    // A negative capacity becomes 0, with which every insertion is refused.
    state->capacity = std::max(0, capacity);
    state->length = static_cast<int>(std::strlen(buffer));
    state->text = buffer;
    state->textColour = textColour;
    state->background = background;
    state->item = item;
    state->lines.reserve(50);
    // The area's content grows to take in the box and a 4 px margin, and never shrinks here.
    a->contentWidth = std::max(a->contentWidth, x1 + 4);
    a->contentHeight = std::max(a->contentHeight, y1 + 4);
}

// Reaches only the item appended last, so it has to be called right after Add_View_Text_Box,
// before another item follows. Otherwise it does nothing or sets another box's font.
void Set_Text_Box_Font(int area, int font) {
    ViewArea *a = Get_View_Area(area);
    if (a && a->last && a->last->type == kItemTextBox) a->last->textBox->font = font;
}

void Free_Text_Box_State(TextBoxState *state) {
    // Without this, Insert_Special_Character could write through a pointer to a deleted state.
    if (editing == state) editing = nullptr;
    delete state;
}

int Get_Text_Box_Text_Extent(const TextBoxState *state, const char *text, int n) {
    if (n <= 0) return 0;
    // One character counts 5 px, two count 13: eight per character less 3 after the last.
    if (state->font == 0) return n * 8 - 3;
    const PxExtent e = pxQTxX(text, n);
    return e.right - e.left;
}

// Example with font 0 and width 100, so limit 80: "hello world again" plus line feed overflows at
// 11 characters (85 px). The first line breaks after the blank at 5, the second after the blank at
// 11, and the table becomes 0, 6, 12, 18. Empty text gives the single entry 0, which counts as no
// lines.
void Layout_Text_Box(TextBoxState *s, int width) {
    s->lines.clear();
    const int limit = width - 20;
    const char *t = s->text;
    int p = 0;
    while (t[p]) {
        s->lines.push_back(p);
        int n = 1;
        int end = -1;
        for (;; ++n) {
            const char c = t[p + n - 1];
            if (c == 0) {
                end = p + n - 1;
                break;
            }
            if (c == '\n') {
                end = p + n;
                break;
            }
            if (Get_Text_Box_Text_Extent(s, t + p, n) > limit) {
                // Break after the last blank, which stays on this line; a word
                // wider than the box is broken after the measured prefix.
                end = p + n;
                // The search stops at p + 1, so a line never consists of a leading blank alone.
                // Each line takes at least one character either way, which guarantees that the
                // outer loop ends.
                for (int b = p + n - 1; b >= p + 1; --b)
                    if (t[b] == ' ') {
                        end = b + 1;
                        break;
                    }
                break;
            }
        }
        p = end;
    }
    s->lines.push_back(p);
    // The length is taken anew from the buffer, so it also follows text the caller has changed
    // since the last layout.
    s->length = p;
}

int Text_Box_Line_Of(const TextBoxState *s, int position) {
    const int count = Line_Count(s);
    int line = 0;
    for (int i = 1; i < count; ++i)
        if (Line_Start(s, i) <= position) line = i;
    return line;
}

void Insert_Text_Box_Character(TextBoxState *s, int c) {
    // Comes before the capacity check, so typing over a selection works in a full box.
    Delete_Text_Box_Selection(s);
    if (s->length >= s->capacity) return; // silently dropped at the capacity
    Clamp_Caret(s);
    if (s->length == 0) s->caret = 0;
    // The extra byte carries the terminator along. With "ab" and a line feed and the caret at 1,
    // three bytes move: b, line feed, zero.
    std::memmove(s->text + s->caret + 1, s->text + s->caret, static_cast<size_t>(s->length - s->caret + 1));
    // Layout breaks lines only at a line feed, so a carriage return must not reach the buffer.
    s->text[s->caret] = static_cast<char>(c == '\r' ? '\n' : c);
    ++s->caret;
    ++s->length;
}

// The result tells Backspace and Delete whether their work is already done; with a selection they
// remove no further character.
int Delete_Text_Box_Selection(TextBoxState *s) {
    if (!Has_Selection(s)) {
        Clear_Selection(s);
        return 0;
    }
    const int start = s->selStart, end = std::min(s->selEnd, s->length);
    const int removed = end - start;
    // Removing 1..3 from "hello" plus line feed (length 6) moves four bytes from 3 to 1,
    // terminator included. The bytes at 4 to 6 are then cleared and the new length is 4.
    std::memmove(s->text + start, s->text + end, static_cast<size_t>(s->length - end + 1));
    // The freed bytes at the end are zeroed with the new terminator.
    std::memset(s->text + s->length - removed, 0, static_cast<size_t>(removed) + 1);
    s->length -= removed;
    s->caret = start;
    Clear_Selection(s);
    Clamp_Caret(s);
    return 1;
}

void Move_Text_Box_Caret(TextBoxState *s, int characters, int lines) {
    Clear_Selection(s);
    if (s->lines.empty()) Relayout(s);
    s->caret += characters;
    if (lines != 0 && Line_Count(s) > 0) {
        Clamp_Caret(s);
        const int line = Text_Box_Line_Of(s, s->caret);
        const int last = Line_Count(s) - 1;
        // On the first line going up, or on the last going down, the caret keeps its place instead
        // of jumping to the line's start or end.
        if (!((lines < 0 && line == 0) || (lines > 0 && line == last))) {
            const int offset = Caret_Offset(s, s->caret);
            // A page move may aim beyond the text and then lands on the first or last line.
            const int target = std::clamp(line + lines, 0, last);
            const int start = Line_Start(s, target), lastCaret = Line_Last_Caret(s, target);
            int k = start;
            // Looks for the first place at least as far right as the old caret, so the column is
            // kept in pixels, not in characters. On a shorter line it stops at the last caret
            // place.
            while (k < lastCaret &&
                   !(k == start ? offset <= 0
                                : Get_Text_Box_Text_Extent(s, s->text + start, k - start) + 2 >= offset))
                ++k;
            s->caret = k;
        }
    }
    Clamp_Caret(s);
    Scroll_Text_Box_to_Caret(s);
}

void Scroll_Text_Box_to_Caret(TextBoxState *s) {
    if (Line_Count(s) == 0) return;
    const int line = Text_Box_Line_Of(s, s->caret);
    if (line < s->firstLine)
        s->firstLine = line;
    else if (line > s->firstLine + s->lastVisible)
        s->firstLine = line - s->lastVisible;
}

void Set_Text_Box_Caret_From_Point(TextBoxState *s, int x, int y) {
    if (Line_Count(s) == 0) {
        s->caret = 0;
        return;
    }
    // Text lines start 7 px below the frame. A point 40 px down with firstLine 2 gives 33 / 14 + 2
    // = 4.
    const int line = std::max(0, (y - s->y0 - 7) / kTextBoxLineStep + s->firstLine);
    if (line >= Line_Count(s)) {
        s->caret = Last_Position(s);
        return;
    }
    const int start = Line_Start(s, line), lastCaret = Line_Last_Caret(s, line);
    const int dx = x - (s->x0 + 7);
    int best = start, bestDistance = std::abs(dx);
    for (int k = start + 1; k <= lastCaret; ++k) {
        const int d = std::abs(Get_Text_Box_Text_Extent(s, s->text + start, k - start) - dx);
        // Picks the nearest gap between characters; on a tie the earlier one stays. With font 0
        // and dx = 10, the distances are 10, 5 and 3, so the caret goes behind the second
        // character.
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    s->caret = best;
    Clamp_Caret(s);
}

namespace {

// Home and End with Shift held: the selection runs from where it was
// anchored (the caret when there was none) to the caret's new place.
bool Shift_Held() {
    const int mask = getkeymask();
    // A mask of exactly 1 is the value that ends the editing loop, so it does not count as Shift
    // here; 2 and 3 do.
    return mask != 1 && (mask & 3) != 0;
}

void Extend_Selection_To(TextBoxState *s, int to) {
    int anchor = s->caret;
    // The anchor is the end of the selection away from the caret. With 4..9 selected and the caret
    // at 9, Shift+Home on a line starting at 0 keeps 4 and selects 0..4.
    if (Has_Selection(s)) anchor = s->caret == s->selStart ? s->selEnd : s->selStart;
    s->caret = to;
    Clamp_Caret(s);
    if (s->caret == anchor) {
        Clear_Selection(s);
        return;
    }
    s->selStart = std::min(anchor, s->caret);
    s->selEnd = std::max(anchor, s->caret);
}

// Needs at least one laid-out line, which the Shift branch of Handle_Text_Box_Key checks before
// calling.
int Line_End_Caret(const TextBoxState *s) {
    const int line = Text_Box_Line_Of(s, s->caret);
    return line == Line_Count(s) - 1 ? Last_Position(s) : Line_Last_Caret(s, line);
}

} // namespace

// Keys that leave the switch by break go through the clamp, layout and scroll at the end. Those
// that return at once either leave the text as it is or have scrolled already in
// Move_Text_Box_Caret.
int Handle_Text_Box_Key(TextBoxState *s, int key) {
    if (s->lines.empty()) Relayout(s);
    if ((key == KVO_KEY_HOME || key == KVO_KEY_END) && Shift_Held() && Line_Count(s) > 0) {
        Extend_Selection_To(s, key == KVO_KEY_HOME ? Line_Start(s, Text_Box_Line_Of(s, s->caret))
                                                   : Line_End_Caret(s));
        Scroll_Text_Box_to_Caret(s);
        return 1;
    }
    switch (key) {
    case KVO_KEY_CTRL_A: // all but the final line feed
        s->selStart = 0;
        s->selEnd = Last_Position(s);
        s->caret = s->selEnd;
        return 1;
    case KVO_KEY_CTRL_C:
        Copy_Selection(s);
        return 1;
    case KVO_KEY_CTRL_X:
        if (Copy_Selection(s)) Delete_Text_Box_Selection(s);
        break;
    case KVO_KEY_CTRL_V:
        Paste(s);
        break;
    case KVO_KEY_BACKSPACE:
        if (!Delete_Text_Box_Selection(s) && s->caret > 0) {
            const int at = s->caret - 1;
            // Moves everything behind the removed character, terminator included: length - at
            // bytes.
            std::memmove(s->text + at, s->text + at + 1, static_cast<size_t>(s->length - at));
            --s->length;
            s->caret = at;
        }
        break;
    case KVO_KEY_DELETE:
        // The bound protects the final line feed: with length 4, Delete still works at caret 2 but
        // not at 3.
        if (!Delete_Text_Box_Selection(s) && s->caret < s->length - 1) {
            std::memmove(s->text + s->caret, s->text + s->caret + 1,
                         static_cast<size_t>(s->length - s->caret));
            --s->length;
        }
        break;
    case KVO_KEY_RETURN:
        Insert_Text_Box_Character(s, '\n');
        break;
    case KVO_KEY_HOME:
        Clear_Selection(s);
        s->caret = Line_Start(s, Text_Box_Line_Of(s, s->caret));
        break;
    case KVO_KEY_END: {
        Clear_Selection(s);
        const int line = Text_Box_Line_Of(s, s->caret);
        s->caret = line == Line_Count(s) - 1 ? Last_Position(s) : Line_Last_Caret(s, line);
        break;
    }
    case KVO_KEY_CTRL_HOME:
        Clear_Selection(s);
        s->caret = 0;
        break;
    case KVO_KEY_CTRL_END:
        Clear_Selection(s);
        s->caret = Last_Position(s);
        break;
    case KVO_KEY_LEFT:
        Move_Text_Box_Caret(s, -1, 0);
        return 1;
    case KVO_KEY_RIGHT:
        Move_Text_Box_Caret(s, 1, 0);
        return 1;
    case KVO_KEY_UP:
        Move_Text_Box_Caret(s, 0, -1);
        return 1;
    case KVO_KEY_DOWN:
        Move_Text_Box_Caret(s, 0, 1);
        return 1;
    case KVO_KEY_PAGE_UP:
        // One line fewer than is shown: from the top line the caret goes a full page without
        // leaving the lines next to those on view.
        Move_Text_Box_Caret(s, 0, -s->lastVisible);
        return 1;
    case KVO_KEY_PAGE_DOWN:
        Move_Text_Box_Caret(s, 0, s->lastVisible);
        return 1;
    default:
        if (key >= 32 && key <= 255) {
            Insert_Text_Box_Character(s, key);
            break;
        }
        return 0;
    }
    Clamp_Caret(s);
    After_Change(s);
    return 1;
}

void Draw_Text_Box(ViewItem *item, int x0, int y0, int x1, int y1) {
    TextBoxState *s = item ? item->textBox : nullptr;
    if (!s) return;
    // Kept because the caret, the gauges and the hit test compute from the rectangle drawn last.
    s->x0 = x0;
    s->y0 = y0;
    s->x1 = x1;
    s->y1 = y1;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    // The box's inside is cut with the viewport in force, so nothing is painted beyond the
    // surrounding area.
    pxView(std::max(x0 + 1, vx0), std::max(y0 + 1, vy0), std::min(x1 - 1, vx1), std::min(y1 - 1, vy1));
    pxFgc(s->background);
    pxRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    s->lastVisible = (y1 - y0 - 22) / kTextBoxLineStep;
    // Must precede the layout, which measures text in the selected font; Push_RFont at the end is
    // its counterpart.
    Pop_RFont(s->font);
    Layout_Text_Box(s, x1 - x0);
    const int count = Line_Count(s);
    for (int i = s->firstLine; i < count && i <= s->firstLine + s->lastVisible; ++i) {
        const int start = Line_Start(s, i);
        int end = Line_End(s, i);
        // The line feed ends the line but is not passed on as a character to draw.
        if (end > start && s->text[end - 1] == '\n') --end;
        const int baseline = y0 + 16 + kTextBoxLineStep * (i - s->firstLine);
        if (Has_Selection(s) && s->selStart < Line_End(s, i) && s->selEnd > start) {
            const int a = std::max(s->selStart, start), b = std::min(s->selEnd, Line_End(s, i));
            pxFgc(Colours().selection);
            pxRect(x0 + 7 + Get_Text_Box_Text_Extent(s, s->text + start, a - start) + 1, baseline - 10,
                   x0 + 7 + Get_Text_Box_Text_Extent(s, s->text + start, b - start) + 1, baseline + 2);
        }
        pxFgc(s->textColour);
        pxText(x0 + 7, baseline, s->text + start, end - start);
    }
    // The background fill has already removed the caret. Were the old place kept, Erase_Caret
    // would later paint a stroke of background across the new text.
    s->caretX = 0;
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
}

// A menu handler gets no arguments, so the box comes from the edited pointer. A negative code
// inserts nothing.
void Insert_Special_Character() {
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0 || !editing) return;
    Insert_Text_Box_Character(editing, c == '\r' ? '\n' : c);
    After_Change(editing);
}

void Edit_Text_Box(int area, ViewItem *item, int x0, int y0, int x1, int y1) {
    ViewArea *a = Get_View_Area(area);
    TextBoxState *s = item ? item->textBox : nullptr;
    if (!a || !s) return;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    int X0 = 0, Y0 = 0;
    Get_View_Area_Screen_Origin(area, &X0, &Y0);
    const int X1 = X0 + a->x1 - a->x0, Y1 = Y0 + a->y1 - a->y0;
    pxView(std::max(X0, x0), std::max(Y0, y0), std::min(X1, x1), std::min(Y1, y1));
    s->x0 = x0;
    s->y0 = y0;
    s->x1 = x1;
    s->y1 = y1;
    // Taken from the item again, as its buffer and colours may have been changed since the box was
    // added.
    s->text = item->text;
    s->textColour = item->colour;
    s->background = item->box.background;
    s->item = item;
    editing = s;
    Pop_RFont(s->font);
    // The click can be turned into a caret place only once the line table matches the text and
    // width.
    Relayout(s);
    Set_Text_Box_Caret_From_Point(s, M_XPOS, M_YPOS);
    Draw_Caret(s);
    Draw_Gauges(s);
    GetKVOMessage(KVO_MSG_LEFT_UP, nullptr);
    while (editing == s && getkeymask() != 1) {
        GetKVOMessage(KVO_MSG_KEY | KVO_MSG_WHEEL | KVO_MSG_RIGHT_DOWN | KVO_MSG_LEFT_DOWN, nullptr);
        // Asked again because the mask may have changed while waiting for the message.
        if (getkeymask() == 1) break;
        if (M_SCROLL != 0) {
            // The table size less 2 is the index of the last real line, so scrolling stops once
            // that line shows. The caret moves along by one line with the view.
            if (M_SCROLL < 0 && s->firstLine + s->lastVisible < static_cast<int>(s->lines.size()) - 2) {
                ++s->firstLine;
                Move_Text_Box_Caret(s, 0, 1);
            } else if (M_SCROLL > 0 && s->firstLine > 0) {
                --s->firstLine;
                Move_Text_Box_Caret(s, 0, -1);
            }
            // Marks the wheel step as used; otherwise the next pass would scroll again.
            M_SCROLL = 0;
            Redraw(s);
            Draw_Caret(s);
        } else if (M_LEFT) {
            const int mx = M_XPOS, my = M_YPOS;
            if (mx < x0 || mx > x1 || my < y0 || my > y1) break;
            Erase_Caret(s);
            Set_Text_Box_Caret_From_Point(s, mx, my);
            Draw_Caret(s);
            const int anchor = s->caret;
            bool dragging = false;
            int record[KVO_MESSAGE_WORDS];
            while (M_LEFT && getkeymask() != 1) {
                InitKVOMessage(record);
                // The timeout wakes the loop while the mouse rests, so a drag held at the top or
                // bottom edge goes on scrolling.
                record[KVO_MESSAGE_TIMEOUT_WORD] = 50;
                GetKVOMessage(KVO_MSG_TIMEOUT | KVO_MSG_MOVE | KVO_MSG_LEFT_UP, record);
                // Small movements still count as a click: 5 px in either direction select nothing,
                // 6 px start a drag.
                if (std::abs(M_XPOS - mx) >= 6 || std::abs(M_YPOS - my) > 5) dragging = true;
                if (!dragging) continue;
                if (M_YPOS >= y1 && s->firstLine + s->lastVisible < Line_Count(s) - 1) {
                    ++s->firstLine;
                    Redraw(s);
                    KVOSleep(50);
                } else if (M_YPOS <= y0 && s->firstLine > 0) {
                    --s->firstLine;
                    Redraw(s);
                    KVOSleep(50);
                }
                Set_Text_Box_Caret_From_Point(s, M_XPOS, M_YPOS);
                if (s->caret != anchor) {
                    s->selStart = std::min(anchor, s->caret);
                    s->selEnd = std::max(anchor, s->caret);
                    Redraw(s);
                }
                Draw_Caret(s);
            }
            // A plain click drops whatever selection there was before.
            if (!dragging || !Has_Selection(s)) {
                Clear_Selection(s);
                Redraw(s);
                Draw_Caret(s);
            }
        } else if (M_RIGHT) {
            MenueEntry entry{"Sonderzeichen", "_SPEC", Insert_Special_Character, nullptr, 0, 1};
            Menue_Manager(&entry, 1);
            // The first redraw renews the line table after the insertion, the scroll needs that
            // table, and the second redraw shows the scrolled view.
            Redraw(s);
            Scroll_Text_Box_to_Caret(s);
            Redraw(s);
            Draw_Caret(s);
        } else if (hitkey() != -1) {
            const int key = getkey();
            // Escape ends the editing, as a click outside the box does.
            if (key == KVO_KEY_ESCAPE) break;
            Erase_Caret(s);
            Handle_Text_Box_Key(s, key);
            Redraw(s);
            Scroll_Text_Box_to_Caret(s);
            Redraw(s);
            Draw_Caret(s);
        }
        Draw_Gauges(s);
    }
    Erase_Caret(s);
    // After editing the box shows its text from the top again, without caret or selection.
    s->firstLine = 0;
    Clear_Selection(s);
    Redraw(s);
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    editing = nullptr;
}
