/*
 * Builds clickable picture and text buttons and tooltips into view areas, and paints their
 * reaction to a resting mouse from the host's idle call. The Add functions record boxes in area
 * pixels in hoverState.tables; Paint_Hover_and_Tooltips shifts these to screen pixels and compares
 * them with the mouse. Registering the first widget area starts the painter, and until then hover
 * buttons, text buttons and tooltips are dropped. A tooltip belongs to the box left in
 * lastWidgetBox, so it must be added directly after its widget. The painter saves the screen under
 * what it shows, so that it can take it down again.
 */
#include "dialog/widgets/hover.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "dialog/canvas/idle_hooks.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/widget_context.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

// Refers to the one flag in the toolkit state. It is 1 from the first registration until the last
// area is unregistered or the records are reset; a pause by Set_Painter_Activity leaves it at 1.
int &painterActive = toolkit::state.hover.painterActive;

namespace {

toolkit::HoverState &hoverState = toolkit::state.hover;
using PainterState = toolkit::HoverPainter;

// Gives 0 when EXEC is unset or empty. The error_code overload of exists turns a failed file query
// into 0 as well, instead of an exception in the middle of a page build.
int Default_Force_Tool_Probe() {
    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    std::error_code ec;
    return std::filesystem::exists(Map_Host_Path((std::string(exec) + "/Kuvaro.exe").c_str()), ec) ? 1 : 0;
}
// Returns the probe function and not its answer, so callers need two pairs of brackets:
// Force_Tool_Probe()().
ForceToolProbe Force_Tool_Probe() {
    return toolkit::state.hooks.forceToolProbe ? toolkit::state.hooks.forceToolProbe
                                               : Default_Force_Tool_Probe;
}

void Idle_Painter() { Paint_Hover_and_Tooltips(); }

// The host calls the painter again and again while a sheet waits for input.
void Switch_Painter(bool on) { Activate_Call_Allways_Function(on ? 1 : 0); }

// The alignment rule of the picture buttons.
void Align_Box(double x, double y, double height, double width, int vertical, int horizontal, int *x0,
               int *y0, int *x1, int *y1) {
    // Sizes and positions are cut to whole pixels. Horizontal 1 makes x the right edge, 4 the
    // middle, and other values the left edge; vertical 2 makes y the bottom, 4 the middle, and
    // other values the top. With x = 100, width 51 and horizontal 4, w / 2 is 25, so the box runs
    // from 75 to 126.
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    int X = static_cast<int>(x), Y = static_cast<int>(y);
    if (horizontal == 1)
        X = static_cast<int>(x - width);
    else if (horizontal == 4)
        X = static_cast<int>(x - static_cast<double>(w / 2));
    if (vertical == 2)
        Y = static_cast<int>(y - height);
    else if (vertical == 4)
        Y = static_cast<int>(y - static_cast<double>(h / 2));
    *x0 = X;
    *y0 = Y;
    *x1 = X + w;
    *y1 = Y + h;
}

// The value goes to the cell that Click_Cell_For gives for the target, not straight to the target
// pointer.
void Add_Click(int area, int x0, int y0, int x1, int y1, int value, int *target) {
    Add_View_Click_Area(area, x0, y0, x1, y1, value, Click_Cell_For(target));
    Set_Click_Area_Cursor(area, 18);
}

void Key_Rgb(int keyColour, int *r, int *g, int *b) { pxQCR(keyColour, r, g, b); }

// The mouse in the current area's pixels.
void Mouse_In_Area(int *mx, int *my, int *offX, int *offY) {
    // The offset is displacement plus origin minus scroll. With displacement 10, origin 200 and
    // scroll 30 it is 180, so a mouse at screen x 250 is at area x 70. The offsets are handed back
    // too, because the painter needs them to turn recorded boxes into screen pixels.
    int *dx = nullptr, *dy = nullptr;
    Get_Widget_Displacement(&dx, &dy);
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_Widget_Origin(&ox, &oy);
    Get_View_Area_Scroll_Position(currentWidgetArea, &sx, &sy);
    // A missing displacement counts as zero.
    const int ddx = dx ? *dx : 0, ddy = dy ? *dy : 0;
    *offX = ddx + ox - sx; // area pixels to screen pixels
    *offY = ddy + oy - sy;
    *mx = M_XPOS - *offX;
    *my = M_YPOS - *offY;
}

// The edges themselves do not count: a box from 10 to 20 reacts from 11 to 19. Two boxes that
// share an edge therefore never match at the same time.
bool Inside(int mx, int my, int x0, int y0, int x1, int y1) {
    return x0 < mx && mx < x1 && y0 < my && my < y1;
}

} // namespace

int Get_Hover_Count() { return hoverState.tables.buttonCount; }
// Gives null for an index outside the filled part. The pointer leads into the live table, so its
// content changes when the next page build refills the records.
const HoverButton *Get_Hover_Button(int i) {
    return i >= 0 && i < hoverState.tables.buttonCount ? &hoverState.tables.buttons[i] : nullptr;
}
int Get_Tooltip_Count() { return hoverState.tables.tipCount; }
const TooltipRecord *Get_Tooltip(int i) {
    return i >= 0 && i < hoverState.tables.tipCount ? &hoverState.tables.tips[i] : nullptr;
}

void Clear_Hover_Records() {
    // Resetting the counts is enough: readers stop at the count, and a new record overwrites its
    // whole slot.
    hoverState.tables.buttonCount = 0;
    hoverState.tables.tipCount = 0;
}

// The copy is on the heap and belongs to the caller, who passes it exactly once to either
// Restore_Hover_Tables or Free_Hover_Tables. Only the records are copied; what the painter is
// showing at the moment is not part of it.
HoverTables *Save_Hover_Tables() { return new HoverTables(hoverState.tables); }

// Uses up the saved copy: the pointer is dead afterwards. Null leaves the live tables as they are.
void Restore_Hover_Tables(HoverTables *saved) {
    if (!saved) return;
    hoverState.tables = *saved;
    delete saved;
}

// For a saved copy that is no longer wanted; the live tables stay untouched.
void Free_Hover_Tables(HoverTables *saved) { delete saved; }

void Reset_Hover_Records() {
    Clear_Hover_Records();
    // The screen blocks must go back before the painter state is cleared below, since that state
    // holds the only record of them.
    if (hoverState.painter.tooltipShown) Restore_Screen_Rectangle(hoverState.painter.tooltipBlock);
    if (hoverState.painter.hoverShown) Restore_Screen_Rectangle(hoverState.painter.hoverBlock);
    // The host's idle call is switched off while the flag still tells that it was on.
    if (painterActive) Switch_Painter(false);
    hoverState.painter = PainterState{};
    painterActive = 0;
    // An installed probe is dropped too, so it has to be set again after a reset if the default is
    // not wanted.
    toolkit::state.hooks.forceToolProbe = nullptr;
}

// ---- Registry ----

void Register_Widget_Area(int escapeId, int area, int x0, int y0, int x1, int y1, int *dispX, int *dispY) {
    // When the slots are full, the area is left out without a message.
    if (widgetAreaCount >= kWidgetAreaSlots) return;
    widgetAreas[widgetAreaCount++] = {escapeId, area, x0, y0, x1, y1, dispX, dispY};
    // Only the step from zero to one area hooks the painter into the host; further areas share the
    // running one.
    if (widgetAreaCount == 1) {
        Define_Call_Allways_Function(Idle_Painter);
        Switch_Painter(true);
        painterActive = 1;
    }
}

// Takes no area and drops the newest entry, so areas have to be unregistered in the reverse order
// of their registration. With none left the painter stops; a call on an empty registry changes
// nothing.
void Unregister_Widget_Area() {
    if (widgetAreaCount > 0) --widgetAreaCount;
    if (widgetAreaCount == 0 && painterActive) {
        Switch_Painter(false);
        painterActive = 0;
    }
}

// Pauses or resumes the idle call without touching painterActive, so buttons and tooltips can
// still be recorded during a pause. Without a registered area it does nothing.
void Set_Painter_Activity(int flag) {
    if (flag && painterActive)
        Switch_Painter(true);
    else if (painterActive)
        Switch_Painter(false);
}

void Paint_Hover_and_Tooltips() {
    // Without a current area there is no offset to place the mouse with, so this pass neither
    // paints nor takes anything down.
    if (currentWidgetArea < 0) return;
    int mx, my, offX, offY;
    Mouse_In_Area(&mx, &my, &offX, &offY);

    bool tipMatched = false;
    // The first tip whose button is active and whose box holds the mouse wins; the break ends the
    // search, so of overlapping tips the one added earlier counts.
    for (int i = 0; i < hoverState.tables.tipCount; ++i) {
        const TooltipRecord &t = hoverState.tables.tips[i];
        if (ActivState_of_Button_PS(t.escapeId) != 1 || !Inside(mx, my, t.x0, t.y0, t.x1, t.y1)) continue;
        tipMatched = true;
        // The host calls this repeatedly, so the box is painted only once. Saving again while it
        // is up would store the tooltip itself as the background.
        if (!hoverState.painter.tooltipShown) {
            // The box starts at the widget's middle, or ends there when leftwards is 3, and keeps
            // 5 pixels away from the widget. For a widget from x 100 to 140 with offX 50 the
            // middle is 170; a tip 80 wide with leftwards 3 starts at 90. With y from 60 to 80,
            // offY 0 and height 18, the top is 85 below the widget or 37 above it.
            const int middle = (t.x0 + t.x1) / 2 + offX;
            const int left = t.leftwards == 3 ? middle - t.width : middle;
            const int top = t.below ? t.y1 + 5 + offY : t.y0 - 5 - t.height + offY;
            const int right = left + t.width, bottom = top + t.height;
            // Must come before any drawing, or the saved block would already contain the box.
            hoverState.painter.tooltipBlock = Save_Screen_Rectangle(left, top, right, bottom);
            hoverState.painter.tooltipShown = true;
            // The drawing colour is shared with the rest of the program, so it is noted here and
            // set back after the text.
            const int before = pxQFgc();
            pxFgc(Nearest_Color_Index(255, 255, 255));
            pxRect(left, top, right, bottom);
            pxFgc(Nearest_Color_Index(64, 64, 64));
            pxLine(left, top, right, top);
            pxLine(right, top, right, bottom);
            pxLine(right, bottom, left, bottom);
            pxLine(left, bottom, left, top);
            Pop_RFont(kDialogFont);
            pxFgc(BLACK_CI);
            // Lines are 12 pixels apart, matching the height that Add_Widget_Tooltip worked out
            // from the line count.
            for (int k = 0; k < t.lineCount; ++k)
                pxText(left + 3, top + 12 + 12 * k, t.lines[k], static_cast<int>(std::strlen(t.lines[k])));
            Push_RFont();
            pxFgc(before);
            pxFlsh();
        }
        break;
    }
    if (!tipMatched && hoverState.painter.tooltipShown) {
        Restore_Screen_Rectangle(hoverState.painter.tooltipBlock);
        hoverState.painter.tooltipShown = false;
        pxFlsh();
    }

    // Searched anew on each pass, whether or not something is shown, since the result also decides
    // whether the old hover look must go.
    const HoverButton *match = nullptr;
    for (int i = 0; i < hoverState.tables.buttonCount && !match; ++i) {
        const HoverButton &b = hoverState.tables.buttons[i];
        if (ActivState_of_Button_PS(b.escapeId) == 1 && Inside(mx, my, b.x0, b.y0, b.x1, b.y1)) match = &b;
    }
    // Compares content and not addresses: the hovered button is kept as a copy, and a page build
    // may have refilled the table since it was painted.
    const auto same = [](const HoverButton &a, const HoverButton &b) {
        return a.escapeId == b.escapeId && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    };
    // The mouse left the hovered button (maybe straight into another one):
    // the hovered one gets its normal look back first.
    if (hoverState.painter.hoverShown && (!match || !same(*match, hoverState.painter.hovered))) {
        const HoverButton &b = hoverState.painter.hovered;
        Restore_Screen_Rectangle(hoverState.painter.hoverBlock);
        // The normal picture is drawn over the restored block at the current offsets. Buttons
        // without one, such as framed text buttons, rely on the restored block alone.
        if (b.normalPicture) {
            int r, g, bl;
            Key_Rgb(b.keyColour, &r, &g, &bl);
            pxDrawPartialTransparentDIB(b.normalPicture, 0, 0, -1, -1, b.x0 + offX, b.y0 + offY, b.x1 + offX,
                                        b.y1 + offY, 201, -1, r, g, bl);
        }
        hoverState.painter.hoverShown = false;
        pxFlsh();
    }
    // Runs after the old look was taken down, so a mouse moving straight from one button to
    // another gets the new look in the same pass. While the same button stays hovered, nothing is
    // drawn again.
    if (match && !hoverState.painter.hoverShown) {
        const HoverButton &b = *match;
        const int x0 = b.x0 + offX, y0 = b.y0 + offY, x1 = b.x1 + offX, y1 = b.y1 + offY;
        hoverState.painter.hoverBlock = Save_Screen_Rectangle(x0, y0, x1, y1);
        hoverState.painter.hoverShown = true;
        // A copy, because match points into the table and that can be refilled before the mouse
        // leaves.
        hoverState.painter.hovered = b;
        if (b.hoverPicture) {
            int r, g, bl;
            Key_Rgb(b.keyColour, &r, &g, &bl);
            pxDrawPartialTransparentDIB(b.hoverPicture, 0, 0, -1, -1, x0, y0, x1, y1, 201, -1, r, g, bl);
        }
        // The caption is drawn after the hover picture, which would otherwise cover it.
        if (b.caption) {
            const int before = pxQFgc();
            const int font = Current_RFont();
            // Bold is made by hand: the text is set in the normal weight and drawn a second time
            // one pixel to the right.
            pxSFnt(b.captionFont & ~kFontBold);
            pxFgc(b.captionColour);
            const int n = static_cast<int>(std::strlen(b.caption));
            pxText(b.captionX + offX, b.captionY + offY, b.caption, n);
            if (b.captionFont & kFontBold) pxText(b.captionX + offX + 1, b.captionY + offY, b.caption, n);
            pxSFnt(font);
            pxFgc(before);
        }
        pxFlsh();
    }
}

// ---- Buttons ----

int Add_Picture_Button(int area, double x, double y, double height, double width, int vertical,
                       int horizontal, const char *picture, const char *inactivePicture, int keyColour,
                       int value, int *target, int *enabled) {
    int x0, y0, x1, y1;
    Align_Box(x, y, height, width, vertical, horizontal, &x0, &y0, &x1, &y1);
    // The box is noted even for a button that cannot be clicked; its state of 0 then keeps
    // Add_Widget_Tooltip from adding a tip.
    Set_Last_Widget_Box(x0, y0, x1, y1, enabled ? 1 : 0);
    // The pointer itself decides here, not the value behind it: null gives the inactive picture
    // and no click area.
    if (enabled) {
        if (picture) Add_View_Picture(area, picture, x0, y0, x1, y1, keyColour);
        Add_Click(area, x0, y0, x1, y1, value, target);
    } else if (inactivePicture) {
        Add_View_Picture(area, inactivePicture, x0, y0, x1, y1, keyColour);
    }
    return x1 - x0;
}

int Add_Hover_Picture_Button(int area, double x, double y, double height, double width, int vertical,
                             int horizontal, const char *picture, const char *inactivePicture,
                             const char *hoverPicture, const char *inactiveHoverPicture, int keyColour,
                             int value, int *target, int *enabled) {
    // Returns 0 and draws nothing at all, not even the plain button, as long as no area is
    // registered.
    if (!painterActive) return 0;
    const int result = Add_Picture_Button(area, x, y, height, width, vertical, horizontal, picture,
                                          inactivePicture, keyColour, value, target, enabled);
    // The inactive hover picture only steps in when hoverPicture is null; enabled plays no part in
    // the choice.
    const char *hover = hoverPicture ? hoverPicture : inactiveHoverPicture;
    // With a full table the button still appears and takes clicks; it merely has no hover look.
    if (hover && hoverState.tables.buttonCount < kHoverRecords) {
        HoverButton &b = hoverState.tables.buttons[hoverState.tables.buttonCount++];
        b = HoverButton{};
        b.escapeId = Get_Widget_Escape_Id();
        // The record keeps the pointers, not copies, so the picture names must stay valid as long
        // as the record is in use. The same holds for the captions of text buttons.
        b.normalPicture = picture ? picture : inactivePicture;
        b.hoverPicture = hover;
        // Takes over the box that Add_Picture_Button has just aligned, so no other widget may be
        // added in between.
        b.x0 = lastWidgetBox.x0;
        b.y0 = lastWidgetBox.y0;
        b.x1 = lastWidgetBox.x1;
        b.y1 = lastWidgetBox.y1;
        b.keyColour = keyColour;
    }
    return result;
}

namespace {

// The picture placed on the page, and the two that the painter uses when the mouse leaves and
// enters.
struct TextButtonLook {
    const char *viewPicture;
    const char *normalPicture;
    const char *hoverPicture;
};

int Add_Text_Button_With(int area, int x, int y, int width, int vertical, int horizontal, int textColour,
                         int frameColour, const char *caption, int value, int *target, int *enabled,
                         const TextButtonLook *look) {
    if (!painterActive) return 0;
    // Unlike the picture buttons, a text button needs both a pointer and a nonzero value behind it
    // to be active.
    const bool on = enabled && *enabled;
    // The width counts both edge columns. For x = 200 and width 100, horizontal 1 gives 101 to 200
    // and horizontal 4 gives 200 - 49 = 151 to 250. The height is fixed at 18.
    int x0 = x, y0 = y;
    if (horizontal == 1)
        x0 = x + 1 - width;
    else if (horizontal == 4)
        x0 = x - (width - 1) / 2;
    if (vertical == 2)
        y0 = y - 18;
    else if (vertical == 4)
        y0 = y - 9;
    const int x1 = x0 + width - 1, y1 = y0 + 18;
    int hoverFont = 0;
    if (on) {
        Add_Click(area, x0, y0, x1, y1, value, target);
        hoverFont = kFontBold;
    } else {
        // An inactive button ignores the caller's colours, and hoverFont stays 0, so its caption
        // does not turn bold under the mouse.
        frameColour = Nearest_RGB_Color(196, 196, 196);
        textColour = Widget_Grey();
    }
    if (look && look->viewPicture) Add_View_Picture(area, look->viewPicture, x0, y0, x1, y1, WHITE_CI);
    Add_View_Line(area, x0, y0, x1, y0, frameColour);
    Add_View_Line(area, x1, y0, x1, y1, frameColour);
    Add_View_Line(area, x1, y1, x0, y1, frameColour);
    Add_View_Line(area, x0, y1, x0, y0, frameColour);
    int w = caption ? Measure_Text_In_Font(caption, 0) : 0;
    // Centres the caption with 3 pixels added to its measured width: for width 100 and w = 60 it
    // starts (99 - 63) / 2 = 18 pixels into the button.
    const int cx = x0 + (w > 0 ? (width - 1 - (w + 3)) / 2 : (width - 1) / 2);
    const int cy = y0 + 14;
    if (caption) Add_View_Text(area, cx, cy, caption, 0, textColour, 0);
    // The value behind enabled becomes the state of the box, so an inactive button gets no
    // tooltip.
    Set_Last_Widget_Box(x0, y0, x1 - 1, y1, enabled ? *enabled : 0);
    // A record is only worth a slot if the painter has something to draw for it: a caption, or
    // with a look also a picture.
    const bool keep = look ? (caption || look->normalPicture) : caption != nullptr;
    if (keep && hoverState.tables.buttonCount < kHoverRecords) {
        HoverButton &b = hoverState.tables.buttons[hoverState.tables.buttonCount++];
        b = HoverButton{};
        b.escapeId = Get_Widget_Escape_Id();
        if (look) {
            b.normalPicture = look->normalPicture;
            b.hoverPicture = look->hoverPicture;
        }
        b.x0 = x0;
        b.y0 = y0;
        b.x1 = x1 - 1;
        b.y1 = y1;
        b.keyColour = WHITE_CI;
        b.caption = caption;
        b.captionFont = hoverFont;
        b.captionX = cx;
        b.captionY = cy;
        b.captionColour = textColour;
    }
    return width;
}

} // namespace

int Add_Framed_Text_Button(int area, int x, int y, int width, int vertical, int horizontal, int textColour,
                           int frameColour, const char *caption, int value, int *target, int *enabled) {
    return Add_Text_Button_With(area, x, y, width, vertical, horizontal, textColour, frameColour, caption,
                                value, target, enabled, nullptr);
}

int Add_Text_Button(int area, int x, int y, int width, int vertical, int horizontal, const char *caption,
                    int value, int *target, int *enabled) {
    static const TextButtonLook onLook{"textbuttonbg.bmp", "TextButtonBg.bmp", "TextButtonBg_ro.bmp"};
    static const TextButtonLook offLook{"TextButtonBgInaktive.bmp", "TextButtonBgInaktive.bmp",
                                        "TextButtonBgInaktive_ro.bmp"};
    // The look is chosen while the page is built, so a later change of *enabled shows only after
    // the next build.
    const bool on = enabled && *enabled;
    return Add_Text_Button_With(area, x, y, width, vertical, horizontal, BLACK_CI,
                                Nearest_RGB_Color(144, 144, 144), caption, value, target, enabled,
                                on ? &onLook : &offLook);
}

void Add_Widget_Tooltip(const char *text, int below, int leftwards) {
    if (painterActive != 1 || lastWidgetBox.state == 0 || !text) return;
    if (hoverState.tables.tipCount >= kHoverRecords) return;
    // Zeroed at the start, so each line is already terminated however many characters are copied
    // into it.
    TooltipRecord t{};
    // One byte per line stays free for the end mark. A run of 250 characters without a break
    // becomes lines of 99, 99 and 52; what does not fit into the five lines is cut off.
    constexpr int kLineMax = kTooltipLineBytes - 1;
    int len = 0;
    for (const char *p = text; *p && t.lineCount < kTooltipLines; ++p) {
        if (*p == '\n') {
            ++t.lineCount;
            len = 0;
            continue;
        }
        if (len == kLineMax) { // a long line goes on in the next one
            ++t.lineCount;
            len = 0;
            if (t.lineCount >= kTooltipLines) break;
        }
        t.lines[t.lineCount][len++] = *p;
    }
    // Counts the line still being filled. "a\nb" has raised the count to 1 by now and ends with 2;
    // when all five lines are used up, nothing is added.
    if (t.lineCount < kTooltipLines) ++t.lineCount;
    int widest = 0;
    for (int k = 0; k < t.lineCount; ++k) {
        const int w = Measure_Text_In_Font(t.lines[k], kDialogFont);
        widest = std::max(widest, t.lines[k][0] ? w + 3 : 0);
    }
    // Three pixels of margin on each side, and 12 per line plus 6: two lines make a box 30 high.
    t.width = 6 + widest;
    t.height = t.lineCount * 12 + 6;
    t.escapeId = Get_Widget_Escape_Id();
    t.x0 = lastWidgetBox.x0;
    t.y0 = lastWidgetBox.y0;
    t.x1 = lastWidgetBox.x1;
    t.y1 = lastWidgetBox.y1;
    t.below = below;
    t.leftwards = leftwards;
    // The text is stored in the record itself, so the caller's string need not outlive this call.
    hoverState.tables.tips[hoverState.tables.tipCount++] = t;
}

void Add_Picture_Radio(int area, int x, int y, int ownValue, int *value, const char *chosen,
                       const char *unchosen, const char *chosenInactive, const char *unchosenInactive,
                       int *enabled) {
    // The radio button gets an empty text and the picture is placed 20 pixels to its left. A null
    // enabled counts as inactive here, in picture and box state alike.
    Add_View_Radio_Button(area, x + 20, y, "", 0, WHITE_CI, ownValue, value, enabled);
    const bool isChosen = value && *value == ownValue;
    const bool on = enabled && *enabled;
    const char *picture =
        on ? (isChosen ? chosen : unchosen) : (isChosen ? chosenInactive : unchosenInactive);
    if (picture) Add_View_Picture(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Last_Widget_Box(x, y - 10, x + 12, y + 2, enabled ? *enabled : 0);
}

void Add_Picture_Check_Box(int area, int x, int y, int *value, const char *set, const char *unset,
                           const char *setInactive, const char *unsetInactive, int *enabled) {
    Add_View_Check_Box(area, x + 20, y, "", 0, WHITE_CI, value, enabled);
    // Any nonzero value counts as set, and a missing value pointer as unset.
    const bool isSet = value && *value != 0;
    const bool on = enabled && *enabled;
    const char *picture = on ? (isSet ? set : unset) : (isSet ? setInactive : unsetInactive);
    if (picture) Add_View_Picture(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Last_Widget_Box(x, y - 10, x + 12, y + 2, enabled ? *enabled : 0);
}

int Add_Delete_All_Button(int x, int y, const char *tooltip, int value, int *target, int *enabled) {
    const int area = currentWidgetArea;
    Add_View_Picture_Button(area, x, y, 51, 36, "VelGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                            18, tooltip, value, target, enabled);
    return Add_Label(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, enabled);
}

int Add_Component_Import_Button(int x, int y, const char *text, int value, int *target, int *enabled) {
    // The cell lives in the toolkit state because its address goes to the widgets and must stay
    // valid after the return. There is one for all such buttons, so the next call overwrites it.
    hoverState.componentImportCell = (Force_Tool_Probe()() && enabled && *enabled) ? 1 : 0;
    const char *tip = "Werte aus KVO-Bauteil\nimportieren";
    // Without a current area only the picture button is requested, without labels, and the width
    // is 0.
    if (currentWidgetArea < 0) {
        Add_View_Picture_Button(currentWidgetArea, x + 24, y - 23, 51, 33, "VelGrImportButton.bmp", 0,
                                Nearest_RGB_Color(255, 255, 255), 18, tip, value, target,
                                &hoverState.componentImportCell);
        return 0;
    }
    char label[100];
    std::snprintf(label, sizeof label, "%s", text ? text : "Lagergrößen importieren aus "_cp);
    const int x1 = x + Add_Label(x, y, label, &hoverState.componentImportCell);
    if (hoverState.componentImportCell)
        Add_View_Picture(currentWidgetArea, "Vel6W.bmp", x1, y - 12, x1 + 55, y + 2, WHITE_CI);
    else
        Add_Label(x1, y, "6W-", &hoverState.componentImportCell);
    const int end = x1 + 21 + Add_Label(x1 + 21, y, "Programmen ...", &hoverState.componentImportCell);
    Add_View_Picture_Button(currentWidgetArea, end + 3, y - 23, 51, 33, "VelGrImportButton.bmp", 0,
                            Nearest_RGB_Color(255, 255, 255), 18, tip, value, target,
                            &hoverState.componentImportCell);
    // The 54 is the gap of 3 plus the button's 51, so the result reaches from x to the right edge
    // of the picture.
    return end - x + 54;
}

int Add_File_Import_Button(int x, int y, const char *text, int value, int *target, int *enabled) {
    // Shared and long-lived like the component import cell; a null enabled makes the whole row
    // inactive.
    hoverState.fileImportCell = enabled ? *enabled : 0;
    char label[120];
    std::snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    const int end = x + Add_Label(x, y, label, &hoverState.fileImportCell);
    Add_View_Picture_Button(currentWidgetArea, end + 3, y - 16, 51, 36, "VelGrImportButton.bmp", 76,
                            Nearest_RGB_Color(255, 255, 255), 18, "Werte aus ASCII-Datei\nimportieren", value,
                            target, &hoverState.fileImportCell);
    return end - x + 54;
}

void Add_Explorer_Button(int x, int y, int value, int *target, int *enabled) {
    Add_View_Picture_Button(currentWidgetArea, x, y, 38, 38, "deskbuts.bmp", 250,
                            Nearest_RGB_Color(255, 251, 240), 18, "Aufruf Eplorer um Datei zu finden", value,
                            target, enabled);
}

// Passing null brings back the default probe.
void Set_Force_Tool_Probe(ForceToolProbe probe) { toolkit::state.hooks.forceToolProbe = probe; }
