/*
 * Opens a list of texts or pictures beside a field and lets the user pick one entry by key or
 * mouse. The geometry functions decide where the list goes, how many rows it shows and whether it
 * scrolls; the run functions pack that with the item into a Popup, and Run_Popup handles messages
 * until the list closes. The loop changes only first and highlight, then redraws the whole list
 * from the geometry. The choice goes directly into the item's value, and the screen, viewport and
 * mouse are put back at the end.
 */
#include "dialog/choice_popup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/view_events.h"
#include "host/bitmaps.h"
#include "host/events.h"
#include "host/pixels.h"

namespace {

// Draw_Choice_Popup_List steps its baselines by a literal 13, so the two have to change together.
constexpr int kRow = 13;
constexpr int kScrollColumn = 14; // the scroll bar takes the rightmost 14 px

using toolkit::PopupColours;

const PopupColours &Colours() {
    PopupColours &c = toolkit::state.colours.popup;
    // A negative black marks colours not looked up yet; the first call fills them all and later
    // calls reuse them.
    if (c.black < 0) {
        c.black = Nearest_RGB_Color(0, 0, 0);
        c.background = Nearest_RGB_Color(235, 255, 255);
        c.highlight = Nearest_RGB_Color(0, 80, 150);
        c.track = Nearest_RGB_Color(201, 237, 237);
        c.white = Nearest_RGB_Color(255, 255, 255);
        c.red = Nearest_Color_Index(255, 0, 0);
    }
    return c;
}

// An odd width grows by one: 101 becomes 102.
int Round_Up_Even(int w) { return w + (w & 1); }

// The list's rows from top, at most n of them, and the scroll bar when
// they do not all fit.
void Place_Rows(PopupGeometry &g, int top, int height, int n, int current) {
    g.rows = std::min(g.rows, n);
    g.y0 = top;
    g.y1 = top + height;
    g.highlight = current;
    g.scrollBar = g.rows < n ? 1 : 0;
    g.first = 0;
    // Beyond this point n is greater than the rows shown, so the division by n - g.rows is never
    // by zero.
    if (!g.scrollBar) return;
    // The 32 leaves 16 pixels at each end for the arrow buttons. Ten of 40 rows at 13 pixels make
    // a height of 136, so the track is 104, the thumb 26 and each row moves it 78 / 30 = 2.6.
    const int track = (g.y1 - g.y0) - 32;
    g.thumbLength = std::max(6, g.rows * track / n);
    g.pixelsPerRow = static_cast<double>(track - g.thumbLength) / (n - g.rows);
    // Puts the current entry about mid-list without running past either end. With 10 of 40 rows
    // and entry 20, first is 15 and the thumb sits at 39.
    g.first = std::clamp(current - g.rows / 2, 0, n - g.rows);
    g.thumbPosition = static_cast<int>(g.first * g.pixelsPerRow + 0.5);
}

// The thumb position is derived from first, so this has to follow each change of first.
void Update_Thumb(PopupGeometry &g) {
    if (g.scrollBar) g.thumbPosition = static_cast<int>(g.first * g.pixelsPerRow + 0.5);
}

void Dotted_Box(int x0, int y0, int x1, int y1) { Draw_Dotted_Frame(x0, y0, x1, y1, Colours().black); }

void Draw_Scroll_Bar(const PopupGeometry &g) {
    if (!g.scrollBar) return;
    const PopupColours &c = Colours();
    pxFgc(c.background);
    pxRect(g.x1 - 15, g.y0 + 1, g.x1 - 1, g.y1 - 1);
    pxFgc(c.black);
    Draw_Glyph(kGlyphUpButton, g.x1 - 14, g.y0 + 3);
    Draw_Glyph(kGlyphDropDown, g.x1 - 14, g.y1 - 15);
    pxFgc(c.track);
    pxRect(g.x1 - 13, g.y0 + 16, g.x1 - 5, g.y1 - 16);
    // The thumb starts 16 below the top edge. Run_Popup repeats this sum for its hit test, so both
    // must agree.
    const int t0 = g.y0 + 16 + g.thumbPosition, t1 = t0 + g.thumbLength;
    pxFgc(c.background);
    pxRect(g.x1 - 15, t0, g.x1 - 3, t1);
    pxFgc(c.black);
    pxLine(g.x1 - 15, t0, g.x1 - 3, t0);
    pxLine(g.x1 - 15, t1, g.x1 - 3, t1);
    pxLine(g.x1 - 15, t0, g.x1 - 15, t1);
    pxLine(g.x1 - 3, t0, g.x1 - 3, t1);
}

// One open list. The picture flag only selects how it is drawn, which lets both kinds share the
// same loop; textX matters to the text list alone.
struct Popup {
    PopupGeometry g;
    ViewItem *item;
    int count;
    int textX;
    bool picture;
    void Draw() const {
        if (picture)
            Draw_Picture_Choice_List(g, item);
        else
            Draw_Choice_Popup_List(g, item, textX);
    }
    bool Inside(int x, int y) const { return x >= g.x0 && x <= g.x1 && y >= g.y0 && y <= g.y1; }
    // Scrolls just far enough: with 10 rows from 0, moving to entry 10 makes first 1. The clamp
    // also turns a highlight of -1 into first 0.
    void Keep_Highlight_Visible() {
        if (g.highlight < g.first) g.first = g.highlight;
        if (g.highlight >= g.first + g.rows) g.first = g.highlight - g.rows + 1;
        g.first = std::clamp(g.first, 0, std::max(0, count - g.rows));
        Update_Thumb(g);
    }
    // Moves the list but not the highlight, which may then lie outside the visible rows.
    void Scroll_To(int first) {
        g.first = std::clamp(first, 0, std::max(0, count - g.rows));
        Update_Thumb(g);
    }
};

bool Broken() { return getkeymask() == 1; }

// The popup's modal loop; 1 when closed with Return.
int Run_Popup(Popup &p) {
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(p.g.x0, p.g.y0, p.g.x1, p.g.y1);
    // Taken before the first Draw. The loop below must end by break or by open = false and never
    // return, or the screen, the viewport and the mouse limits would stay changed.
    const int saved = Save_Screen_Rectangle(p.g.x0, p.g.y0, p.g.x1, p.g.y1);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.g.x0, p.g.y0, p.g.x1, p.g.y1);
    const int current = p.item->value ? *p.item->value : 0;
    p.g.highlight = current;
    // Sets the mouse in the middle of the current row, the inverse of the row calculation in the
    // loop, so that the first mouse message selects the same row. Entry 20 with first 15 lies at
    // y0 + 73, and (73 - 2) / 13 + 15 is 20 again.
    msStCu((p.g.x0 + p.g.x1) / 2, p.g.y0 + 2 + (current - p.g.first) * p.g.rowHeight + p.g.rowHeight / 2);
    p.Draw();
    int result = 0;
    bool open = true;
    int record[KVO_MESSAGE_WORDS];
    while (open) {
        InitKVOMessage(record);
        const int kind =
            GetKVOMessage(KVO_MSG_KEY | KVO_MSG_WHEEL | KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN, record);
        // Leaves at once with the value unchanged and the result 0.
        if (Broken()) break;
        const int mx = M_XPOS, my = M_YPOS;
        if ((kind & KVO_MSG_KEY) && hitkey() != -1) {
            const int key = getkey();
            if (key == KVO_KEY_UP || key == KVO_KEY_DOWN) {
                // The highlight stops at the ends and does not wrap. From -1, when the mouse has
                // left the list, either arrow key leads to entry 0.
                p.g.highlight = std::clamp(p.g.highlight + (key == KVO_KEY_UP ? -1 : 1), 0, p.count - 1);
                p.Keep_Highlight_Visible();
                p.Draw();
            } else {
                // Any key other than the two arrows closes the list, but only Return stores. With
                // no row highlighted Return stores nothing either.
                if (key == KVO_KEY_RETURN && p.item->value && p.g.highlight >= 0) {
                    *p.item->value = p.g.highlight;
                    // A mouse click stores its choice too but leaves the result at 0, so the
                    // return value alone does not tell whether the value changed.
                    result = 1;
                }
                open = false;
            }
            continue;
        }
        if (M_SCROLL != 0) {
            if (p.g.scrollBar) {
                // List and highlight move together by one row, so the highlight keeps its place on
                // the screen until an end is reached.
                const int step = M_SCROLL < 0 ? 1 : -1;
                p.Scroll_To(p.g.first + step);
                p.g.highlight = std::clamp(p.g.highlight + step, 0, p.count - 1);
                p.Draw();
            }
            // Cleared even when the list cannot scroll, or the same turn of the wheel would be
            // handled again on the next pass.
            M_SCROLL = 0;
            continue;
        }
        if (!p.Inside(mx, my)) {
            p.g.highlight = -1;
            p.Draw();
            if (M_LEFT) {
                // Waiting for the release keeps the button from still being down when the caller
                // carries on. A click outside closes without storing.
                Wait_Left_Release();
                open = false;
            }
            continue;
        }
        const bool onBar = p.g.scrollBar && mx > p.g.x1 - kScrollColumn;
        if (!onBar) {
            // The 2 is the padding above the first row; the clamp catches the padding below the
            // last one.
            p.g.highlight = std::clamp((my - p.g.y0 - 2) / p.g.rowHeight + p.g.first, 0, p.count - 1);
            p.Draw();
            if (M_LEFT) {
                Wait_Left_Release();
                if (p.item->value) *p.item->value = p.g.highlight;
                open = false;
            }
            continue;
        }
        if (!M_LEFT) continue;
        const int t0 = p.g.y0 + 16 + p.g.thumbPosition, t1 = t0 + p.g.thumbLength;
        if (my <= p.g.y0 + 14 || (my >= p.g.y1 - 15 && my <= p.g.y1 - 3)) {
            const int step = my <= p.g.y0 + 14 ? -1 : 1;
            // Scrolls one row per pass while the button is held. A pass ends at the timeout or
            // earlier when the mouse moves, so moving it scrolls faster.
            while (M_LEFT && !Broken()) {
                p.Scroll_To(p.g.first + step);
                p.Draw();
                InitKVOMessage(record);
                record[KVO_MESSAGE_TIMEOUT_WORD] = 100;
                GetKVOMessage(KVO_MSG_TIMEOUT | KVO_MSG_LEFT_UP | KVO_MSG_MOVE, record);
            }
        } else if (my < t0) {
            // A press on the track goes straight to the first page, or below the thumb to the
            // last, not one page at a time.
            p.Scroll_To(0);
            p.Draw();
            Wait_Left_Release();
        } else if (my > t1) {
            p.Scroll_To(p.count - p.g.rows);
            p.Draw();
            Wait_Left_Release();
        } else {
            // The travel is measured from where the press began, so rounding does not add up. With
            // 2.6 pixels per row and the thumb at 39, moving down 26 gives 64.5 / 2.6, rounded to
            // first 25.
            const int pressY = my, pressThumb = p.g.thumbPosition;
            while (M_LEFT && !Broken()) {
                GetKVOMessage(KVO_MSG_LEFT_UP | KVO_MSG_MOVE, record);
                // A thumb that fills the track leaves nothing to divide by, and the drag then does
                // not scroll.
                if (p.g.pixelsPerRow > 0)
                    p.Scroll_To(static_cast<int>(
                        std::lround(((M_YPOS + pressThumb - pressY) - 0.5) / p.g.pixelsPerRow)));
                p.Draw();
            }
        }
    }
    Restore_Screen_Rectangle(saved);
    pxView(vx0, vy0, vx1, vy1);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

} // namespace

// Prefers the whole list below the field, then the whole list above, and otherwise cuts the rows
// to fit the larger side. On a screen 600 high with y = 400, 40 entries fit neither way: (400 -
// 48) / 13 gives 27 rows, height 357 and top 30.
PopupGeometry Choice_Popup_Geometry(int x, int y, int fieldWidth, int n, int current) {
    PopupGeometry g{};
    const int width = Round_Up_Even(fieldWidth) + 32;
    g.x0 = x - 7;
    g.x1 = g.x0 + width;
    g.rowHeight = kRow;
    g.rows = n;
    int height = n * kRow + 6;
    int top;
    if (height < (NPIXEL_Y - y) - 30) {
        top = y + 5;
    } else if (height < y - 30) {
        top = y - height - 13;
    } else if (NPIXEL_Y - y < y) {
        g.rows = std::max(1, (y - 48) / kRow);
        height = g.rows * kRow + 6;
        top = y - height - 13;
    } else {
        g.rows = std::max(1, (NPIXEL_Y - y - 48) / kRow);
        height = g.rows * kRow + 6;
        top = y + 5;
    }
    Place_Rows(g, top, height, n, current);
    return g;
}

// Tries the same four places as the text list, but measured against the window's edges instead of
// the screen's.
PopupGeometry Picture_Popup_Geometry(int windowTop, int windowBottom, int x, int y, int cellWidth,
                                     int cellHeight, int n, int current) {
    PopupGeometry g{};
    const int row = cellHeight + 4;
    // The distance from y to a list below the field, always even: cells of 20 and of 21 both give
    // 26.
    const int bh = cellHeight + 5 + (cellHeight % 2 == 0 ? 1 : 0);
    g.x0 = x;
    g.x1 = x + Round_Up_Even(cellWidth) + 20;
    g.rowHeight = row;
    g.rows = n;
    int height = n * row + 6;
    int top;
    const int above = y - windowTop, below = windowBottom - y - bh;
    if (height < windowBottom - y - bh - 7) {
        top = y + bh;
    } else if (height < y - windowTop - 15) {
        top = y - height;
    } else if (above > below) {
        g.rows = std::max(1, (above - 33) / row);
        height = g.rows * row + 6;
        top = y - height;
    } else {
        g.rows = std::max(1, (below - 25) / row);
        height = g.rows * row + 6;
        top = y + bh;
    }
    // Few rows in a low window: use the screen below the field instead.
    const int screenRows = (NPIXEL_Y - y - row - 10) / row;
    // Applies when less than a third of the entries would show, and then shows at most half of
    // them. Of 12 entries with 3 rows and room for 10, 6 are shown; the list may reach past the
    // window.
    if (g.rows * 3 < n && screenRows > g.rows) {
        g.rows = std::min(screenRows, std::max(1, n / 2));
        height = g.rows * row + 6;
        top = y + bh;
    }
    Place_Rows(g, top, height, n, current);
    return g;
}

void Draw_Choice_Popup_List(const PopupGeometry &g, const ViewItem *item, int textX) {
    const PopupColours &c = Colours();
    pxFgc(c.background);
    pxRect(g.x0, g.y0, g.x1, g.y1);
    Dotted_Box(g.x0, g.y0, g.x1, g.y1);
    Pop_RFont(item->font);
    for (int r = 0; r < g.rows; ++r) {
        const int k = g.first + r;
        // Without entries the box stays empty; a null text is drawn as an empty row.
        if (k < 0 || k >= item->list.count || !item->entries) break;
        const char *text = item->entries[k].text ? item->entries[k].text : "";
        const int baseline = g.y0 + 13 * (r + 1);
        if (k == g.highlight) {
            pxFgc(c.highlight);
            pxRect(g.x0 + 2, baseline - 11, g.x1 - 2, baseline + 3);
            pxFgc(c.background);
        } else {
            pxFgc(item->entries[k].colour);
        }
        pxText(textX, baseline, text, static_cast<int>(std::strlen(text)));
    }
    Push_RFont();
    Draw_Scroll_Bar(g);
}

void Draw_Picture_Choice_List(const PopupGeometry &g, const ViewItem *item) {
    const PopupColours &c = Colours();
    pxFgc(c.background);
    pxRect(g.x0, g.y0, g.x1, g.y1);
    Dotted_Box(g.x0, g.y0, g.x1, g.y1);
    const int cw = item->cell.width, ch = item->cell.height;
    for (int r = 0; r < g.rows; ++r) {
        const int k = g.first + r;
        if (k < 0 || k >= item->cell.count) break;
        const int top = g.y0 + r * g.rowHeight;
        if (k == g.highlight) {
            pxFgc(c.white);
            pxRect(g.x0 + 2, top + 1, g.x1 - 2, top + g.rowHeight + 1);
            pxFgc(c.highlight);
            // Two outlines, one inside the other, make a frame two pixels thick.
            for (int d = 0; d < 2; ++d) {
                pxLine(g.x0 + 1 + d, top + d, g.x1 - 1 - d, top + d);
                pxLine(g.x0 + 1 + d, top + g.rowHeight + 2 - d, g.x1 - 1 - d, top + g.rowHeight + 2 - d);
                pxLine(g.x0 + 1 + d, top + d, g.x0 + 1 + d, top + g.rowHeight + 2 - d);
                pxLine(g.x1 - 1 - d, top + d, g.x1 - 1 - d, top + g.rowHeight + 2 - d);
            }
        }
        // The item's text names the bitmap, in which the cells are stacked downwards: at height
        // 20, entry 3 covers the rows 60 to 79.
        pxDrawPartialTransparentDIB(item->text, 0, k * ch, cw - 1, (k + 1) * ch - 1, g.x0 + 3, top + 3,
                                    g.x0 + 3 + cw - 1, top + 3 + ch - 1, 201, -1, 255, 255, 255);
    }
    if (g.scrollBar) {
        // The picture list's thumb is white.
        Draw_Scroll_Bar(g);
        pxFgc(c.white);
        const int t0 = g.y0 + 16 + g.thumbPosition;
        // One pixel smaller on each side, so the black edge drawn before remains.
        pxRect(g.x1 - 14, t0 + 1, g.x1 - 4, t0 + g.thumbLength - 1);
    }
}

// Returns 0 at once for a null item or an empty list. The texts start at x, while the box begins 7
// pixels further left.
int Run_Choice_Popup(int x, int y, ViewItem *item) {
    if (!item || item->list.count <= 0) return 0;
    const int w = Round_Up_Even(item->list.width);
    const int count = item->list.count;
    Popup p{Choice_Popup_Geometry(x, y, w, count, item->value ? *item->value : 0), item, count, x, false};
    const int width = p.g.x1 - p.g.x0;
    pxFgc(Colours().red);
    // Drawn before Run_Popup saves the screen and narrows the viewport, so closing the list does
    // not remove the marker.
    Draw_Glyph(kGlyphOpenMarker, p.g.x0 + width - 14, y - 9);
    return Run_Popup(p);
}

// Counts entries by the item's cells, not by its list, and returns 0 when there are none. The
// window limits are used only to place the list.
int Run_Picture_Choice_Popup(int windowTop, int windowBottom, int x, int y, ViewItem *item) {
    if (!item || item->cell.count <= 0) return 0;
    Popup p{Picture_Popup_Geometry(windowTop, windowBottom, x, y, item->cell.width, item->cell.height,
                                   item->cell.count, item->value ? *item->value : 0),
            item, item->cell.count, x, true};
    const int width = p.g.x1 - p.g.x0;
    pxFgc(Colours().red);
    Draw_Glyph(kGlyphOpenMarker, p.g.x0 + width - 14, y + 4);
    return Run_Popup(p);
}
