/*
 * Turns mouse and key input over a view area into changes of the values its items point to.
 * Run_View_Area_Events takes a stored press or move-on first and otherwise waits in
 * Wait_View_Area_Mouse; a click then goes through Hit to find the item and Act to run it. Fields
 * continue in Edit_Fields_From, which edits one after another or, with passAfterEdit set, edits
 * one and records the next for the following call. Hit tests work in screen coordinates, so the
 * ViewScreen must be fetched again after scrolling. The move-on records and the synthetic press
 * flag live in toolkit::state and outlast a single call.
 */
#include "dialog/view_events.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/choice_popup.h"
#include "dialog/text_box.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

bool Any_Short_Key() {
    return sheetShortKeys.breakKey || sheetShortKeys.okKey || sheetShortKeys.helpKey ||
           sheetShortKeys.jumpKey;
}

// Only peeks: the key stays queued, so that Run_View_Area_Events can still consume it or leave it
// to the sheet loop.
bool Short_Key_Pending() {
    const int key = hitkey();
    return (key == KVO_KEY_ESCAPE && sheetShortKeys.breakKey) ||
           (key == KVO_KEY_RETURN && sheetShortKeys.okKey) || (key == KVO_KEY_F1 && sheetShortKeys.helpKey);
}

// Tested in the wait loops here, so that a break ends them even while the button stays down or
// keys keep coming.
bool Broken() { return getkeymask() == 1; }

int Pending_Key() { return hitkey(); }

// Screen rectangle with all four edges inside: x0 = 10, x1 = 12 holds three columns.
struct Rect {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

int Text_Width(const ViewItem *item) { return Measure_Text_In_Font(item->text, item->font); }

bool Is_Field(int type) {
    return type == kItemNumberField || type == kItemTextField || type == kItemChoiceList ||
           type == kItemPictureChoice;
}

// The width the hit test and the move-on use for a field.
int Field_Width(const ViewItem *item, bool movingOn) {
    switch (item->type) {
    case kItemNumberField: {
        char shown[128];
        // For a number field the item's text is its format. A null number is measured as 0.0, so
        // the field still has a width that can be clicked.
        Format_Number_Text(shown, sizeof shown, item->text, item->number ? *item->number : 0.0);
        const int w = Measure_Text_In_Font(shown, item->font);
        // Moving on uses the even-rounded width plus 2: 37 gives 40 and 36 gives 38. The hit test
        // takes the bare text width and adds its own margins.
        return movingOn ? w + (w & 1) + 2 : w;
    }
    case kItemTextField:
        // One extra pixel per character: 5 visible characters with an X of 7 pixels give 40.
        return item->textField.visibleCharacters * (Measure_Text_In_Font("X", item->font) + 1);
    case kItemChoiceList:
        return item->list.width + 18;
    case kItemPictureChoice:
        return item->cell.width + 20;
    default:
        return 0;
    }
}

void Redraw_Area(ViewArea *a) {
    // Areas in another state than 1 are not drawn. The slot number comes from the pointer
    // difference, so the area must be an element of viewAreas.
    if (a->active == 1) Redraw_View_Area_Now(static_cast<int>(a - viewAreas));
}

void Discard_Keys() {
    while (hitkey() != -1 && !Broken())
        getkey();
}

// One in-place edit; returns the exit key (0 ends editing). Keys typed
// before a click are dropped; a field reached by moving on keeps the keys
// typed after the one that moved on.
int Edit_One_Field(ViewItem *item, const ViewScreen &s, bool movedOn = false) {
    const int X = s.X0 + item->x0 - s.sx, Y = s.Y0 + item->y0 - s.sy;
    // The press that chose the field is waited out before the editor starts; this also clears a
    // synthetic press.
    Wait_Left_Release();
    if (!movedOn) Discard_Keys();
    int key = 0;
    switch (item->type) {
    case kItemNumberField:
        key = Short_Edit_Float(X - 8, Y - 14, item->text, item->number);
        // Runs whatever key ended the edit, Escape included. It receives the pointer, whereas
        // checkValue below receives the value.
        if (item->checkNumber) item->checkNumber(item->number);
        break;
    case kItemTextField: {
        // A buffer of the field's own length: a long text is never cut.
        const int maxLength = std::max(0, item->textField.maximumLength);
        // One byte more than the maximum and zero-filled, because strncpy writes no terminator
        // when the text has maxLength characters or more.
        std::vector<char> work(static_cast<size_t>(maxLength) + 1, 0);
        std::strncpy(work.data(), item->text, static_cast<size_t>(maxLength));
        const int visible = item->textField.visibleCharacters;
        // Needed only when the box shows fewer characters than the text may hold.
        if (visible < maxLength) Set_Short_Edit_Text_Scrollmode(maxLength);
        key = Short_Edit_Text(X - 8, Y - 14, work.data(), visible, 0);
        // Guarantees an end for strlen below, whatever the editor left in the last byte.
        work[static_cast<size_t>(maxLength)] = 0;
        // Copies the terminator too, so the caller's buffer needs maximumLength + 1 bytes.
        std::memcpy(item->text, work.data(), std::strlen(work.data()) + 1);
        break;
    }
    case kItemChoiceList:
        // A completed choice counts as Return, so that editing moves on to the next field; leaving
        // the popup without one gives 0 and ends editing.
        key = Run_Choice_Popup(X, Y, item) ? KVO_KEY_RETURN : 0;
        if (item->checkValue && item->value) item->checkValue(*item->value);
        break;
    case kItemPictureChoice:
        key = Run_Picture_Choice_Popup(s.Y0, s.Y1, X, Y, item) ? KVO_KEY_RETURN : 0;
        if (item->checkValue && item->value) item->checkValue(*item->value);
        break;
    default:
        break;
    }
    // Leaves the pointer position at the edited field. For number, text and list fields this point
    // lies inside the box Hit accepts, Y - 13 to Y + 5.
    M_XPOS = X;
    M_YPOS = Y - 8;
    return key;
}

// Escape cancels and Up/Down belong to the table editor: neither moves on.
bool Moves_On(int key) {
    return key != 0 && key != KVO_KEY_ESCAPE && key != KVO_KEY_UP && key != KVO_KEY_DOWN;
}

using toolkit::PendingMoveOn;
PendingMoveOn (&moveOn)[kViewAreaSlots] = toolkit::state.views.moveOn;

PendingMoveOn *Move_On_Of(const ViewArea *a) {
    // The index in viewAreas is also the index in moveOn; an area outside the table gets no
    // record.
    const long slot = a - viewAreas;
    return slot >= 0 && slot < kViewAreaSlots ? &moveOn[slot] : nullptr;
}

// Identifies a field by the address of the caller's value, because the items may be rebuilt before
// the move-on is taken up. Null means there is only the ordinal to go by.
const void *Field_Target(const ViewItem *item) {
    if (item->type == kItemNumberField) return item->number;
    if (item->type == kItemTextField) return item->text;
    return nullptr;
}

// The move-on of a pass-after-edit area reaches number and text fields: a
// Return never opens a list.
bool Takes_Move_On(const ViewItem *item) {
    return (item->type == kItemNumberField || item->type == kItemTextField) && View_Item_Enabled(item);
}

// Counts the fields ahead of this one that accept a move-on: in the order number, choice list,
// text, all enabled, the text field has ordinal 1. Gives -1 when the field is not in the area.
int Field_Ordinal(const ViewArea *a, const ViewItem *field) {
    int n = 0;
    for (const ViewItem *item = a->first; item; item = item->next) {
        if (item == field) return n;
        if (Takes_Move_On(item)) ++n;
    }
    return -1;
}

ViewItem *Pending_Field(ViewArea *a, const PendingMoveOn &m) {
    // The same target address wins, even if fields were added or removed before it.
    for (ViewItem *item = a->first; item; item = item->next)
        if (Takes_Move_On(item) && m.target && Field_Target(item) == m.target) return item;
    // Otherwise the position decides: ordinal 2 picks the third field that accepts a move-on. The
    // counter advances only on such fields, since && skips n++ for the others.
    int n = 0;
    for (ViewItem *item = a->first; item; item = item->next)
        if (Takes_Move_On(item) && n++ == m.ordinal) return item;
    return nullptr;
}

int Edit_Fields_From(ViewArea *a, ViewItem *item, ViewScreen s, bool movedOn = false) {
    PendingMoveOn *m = Move_On_Of(a);
    if (m && m->passAfterEdit) {
        // One edit per call: the caller has to run its pass before the next field opens, as that
        // pass may change the items.
        const int key = Edit_One_Field(item, s, movedOn);
        ViewItem *next = item->next;
        while (next && !Takes_Move_On(next))
            next = next->next;
        // Without a next field, or after a key that does not move on, nothing is recorded and the
        // next call waits for input as usual.
        if (Moves_On(key) && !Broken() && next) {
            m->pending = true;
            m->target = Field_Target(next);
            m->ordinal = Field_Ordinal(a, next);
        }
        Redraw_Area(a);
        return 1;
    }
    // The first edit was opened by a click, so earlier keys are dropped; the edits in the loop
    // pass true and keep what was typed ahead.
    int key = Edit_One_Field(item, s);
    while (Moves_On(key) && !Broken()) {
        Redraw_Area(a);
        ViewItem *next = item->next;
        // Unlike the pass-after-edit branch, this one also stops at choice lists and picture
        // choices and opens their popups.
        while (next && !(Is_Field(next->type) && View_Item_Enabled(next)))
            next = next->next;
        if (!next) break;
        item = next;
        Scroll_Field_Into_View(a, item->x0, item->y0, Field_Width(item, true));
        // The scroll may have moved the content, so the old window data would place the editor at
        // the wrong spot.
        s = Get_View_Screen(a);
        Redraw_Area(a);
        key = Edit_One_Field(item, s, true);
    }
    Redraw_Area(a);
    return 1;
}

// What a click at (mx, my) hits; 0 when nothing.
int Hit(const ViewItem *item, const ViewScreen &s, int mx, int my) {
    // Content to screen: with X0 = 100, x0 = 40 and a scroll of 15, the item is at 125.
    const int X = s.X0 + item->x0 - s.sx, Y = s.Y0 + item->y0 - s.sy;
    const bool enabled = View_Item_Enabled(item);
    switch (item->type) {
    case kItemCheckBox:
    case kItemRadio: {
        // The glyph lies left of the item's position. Without a text only that part reacts, X - 20
        // to X - 9.
        const int right = item->text ? X + Text_Width(item) : X - 9;
        return enabled && Rect{X - 20, Y - 10, right, Y + 2}.Holds(mx, my);
    }
    case kItemChoiceText:
        return Rect{X - 2, Y - 9, X + Text_Width(item) + 2, Y + 2}.Holds(mx, my);
    case kItemClickArea:
    case kItemPictureButton:
    case kItemTextBox: {
        // Of these three only the picture button depends on its enable pointer; click areas and
        // text boxes take the click regardless.
        if (item->type == kItemPictureButton && !enabled) return 0;
        const int x1 = s.X0 + item->x1 - s.sx, y1 = s.Y0 + item->y1 - s.sy;
        return Rect{X, Y, x1, y1}.Holds(mx, my);
    }
    case kItemNumberField:
    case kItemTextField:
    case kItemChoiceList: {
        // A field partly scrolled out does not react; the user scrolls first.
        if (!enabled || item->y0 - s.sy < 12 || !(Y + 2 < s.Y1)) return 0;
        return Rect{X - 6, Y - 13, X + Field_Width(item, false) + 6, Y + 5}.Holds(mx, my);
    }
    case kItemPictureChoice:
        return enabled && Rect{X, Y, X + item->cell.width + 20, Y + item->cell.height + 5}.Holds(mx, my);
    default:
        return 0;
    }
}

// Runs the action of a hit item; -1 for the text box (no wait afterwards).
int Act(ViewArea *a, ViewItem *item, const ViewScreen &s) {
    switch (item->type) {
    case kItemCheckBox:
        // Without a value there is nothing to toggle, but the click still counts as handled and
        // returns 1.
        if (item->value) {
            *item->value = !*item->value;
            if (item->checkValue) item->checkValue(*item->value);
        }
        Redraw_Area(a);
        return 1;
    case kItemRadio:
        if (item->value) {
            *item->value = item->radio.own;
            if (item->checkValue) item->checkValue(*item->value);
        }
        Redraw_Area(a);
        return 1;
    case kItemChoiceText:
        // Run_View_Area_Events has set the choice targets to 0 before this, so the earlier choice
        // does not remain beside the new one.
        if (item->choiceTarget) *item->choiceTarget = item->choiceValue;
        Redraw_Area(a);
        return 1;
    case kItemClickArea:
        if (item->clickTarget) *item->clickTarget = item->clickValue;
        Redraw_Area(a);
        return 1;
    case kItemPictureButton: {
        const int X = s.X0 + item->x0 - s.sx, Y = s.Y0 + item->y0 - s.sy;
        Draw_Picture_Button_Cell(item, 3, X, Y, s.X0, s.Y0, s.X1, s.Y1);
        // The pressed cell stays up as long as the button is held. The value is set after the
        // release, wherever the pointer is by then.
        Wait_Left_Release();
        Draw_Picture_Button_Cell(item, 1, X, Y, s.X0, s.Y0, s.X1, s.Y1);
        if (item->value) *item->value = item->button.value;
        Redraw_Area(a);
        return 1;
    }
    case kItemTextBox: {
        const int X = s.X0 + item->x0 - s.sx, Y = s.Y0 + item->y0 - s.sy;
        Edit_Text_Box(static_cast<int>(a - viewAreas), item, X, Y, s.X0 + item->x1 - s.sx,
                      s.Y0 + item->y1 - s.sy);
        // Tells the caller that the click which ended the editing may still be down and must not
        // be waited out.
        return -1;
    }
    default:
        return Edit_Fields_From(a, item, s);
    }
}

bool Over_Hover_Item(const ViewItem *item, const ViewScreen &s, int mx, int my) {
    if (item->type == kItemPictureButton) {
        if (!View_Item_Enabled(item)) return false;
    } else if (item->type == kItemClickArea) {
        // A click area with neither cursor nor tooltip has nothing to show while hovered.
        if (!item->click.cursor && !item->text) return false;
    } else {
        return false;
    }
    return Rect{s.X0 + item->x0 - s.sx, s.Y0 + item->y0 - s.sy, s.X0 + item->x1 - s.sx,
                s.Y0 + item->y1 - s.sy}
        .Holds(mx, my);
}

// The click outside a text box that ended its editing is the person's next
// click: an item of the area under it takes it at once (the confirm button
// after typing), instead of waiting for a second one.
int After_Text_Box(ViewArea *a) {
    if (!M_LEFT) return 0;
    const ViewScreen s = Get_View_Screen(a);
    for (ViewItem *item = a->first; item; item = item->next) {
        // Text boxes are passed over, so this click cannot start another text edit from here.
        if (item->type == kItemTextBox || !Hit(item, s, M_XPOS, M_YPOS)) continue;
        const int result = Act(a, item, s);
        if (result < 0) return 0;
        if (!Is_Field(item->type)) Wait_Left_Release();
        return result;
    }
    return 0;
}

} // namespace

ViewScreen Get_View_Screen(const ViewArea *a) {
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // A reserved area has no scrollable region in the host, so its scroll stays 0.
    if (a->hostHandle != kViewAreaReserved) Inquire_Scrollable_Area_PS(a->hostHandle, &sx, &sy);
    return {a->x0 + dx, a->y0 + dy, a->x1 + dx, a->y1 + dy, sx, sy};
}

namespace {
bool &syntheticPress = toolkit::state.views.syntheticPress;
}

void Press_Left_Synthetic() {
    M_LEFT = 1;
    syntheticPress = true;
}

void Wait_Left_Release() {
    // No release event follows a press the toolkit made itself; waiting for one would hang until
    // some other mouse event cleared M_LEFT.
    if (syntheticPress) {
        syntheticPress = false;
        M_LEFT = 0;
        return;
    }
    while (M_LEFT && !Broken())
        Get_Mouse_Event();
}

void Scroll_Field_Into_View(ViewArea *a, int x, int y, int fw) {
    const ViewScreen s = Get_View_Screen(a);
    const int W = a->x1 - a->x0, H = a->y1 - a->y0;
    int nx = s.sx, ny = s.sy;
    if (x - nx < 9) nx = x - 9;
    // With x = 300, fw = 50, W = 200 and no scroll, 356 is past the window and nx becomes 156.
    // Tested after the left edge, so for a field wider than the window the right end wins.
    if (x + fw + 6 >= nx + W) nx = x + fw + 6 - W;
    if (y - ny < 13) ny = y - 13;
    // With y = 250 and H = 200 this gives 55, which puts y + 4 on the last row, 199.
    if (y + 4 >= ny + H) ny = y + 5 - H;
    // A field at x = 5 would ask for -4; the content never scrolls below 0.
    nx = std::max(0, nx);
    ny = std::max(0, ny);
    if (nx == s.sx && ny == s.sy) return;
    // The slot's saved position is kept in step with the host's.
    a->scrollX = nx;
    a->scrollY = ny;
    Set_Scrollable_Area_PS(a->hostHandle, nx, ny);
    if (a->vSlider) Change_Activity_PS(a->vSlider, a->contentHeight > H ? 1 : -1);
    if (a->hSlider) Change_Activity_PS(a->hSlider, a->contentWidth > W ? 1 : -1);
}

// Returns 0 for a null text, which Remove_Tooltip_Box accepts and ignores.
int Show_Tooltip_Box(int x, int y, const char *text, int screenMargin) {
    if (!text) return 0;
    std::vector<std::string> lines;
    // An empty text gives one empty line, and a trailing line feed adds an empty line at the end.
    for (const char *p = text;;) {
        const char *lf = std::strchr(p, '\n');
        lines.emplace_back(p, lf ? static_cast<size_t>(lf - p) : std::strlen(p));
        if (!lf) break;
        p = lf + 1;
    }
    // The font must be set before measuring, since the box width comes from it; Push_RFont below
    // ends its use.
    Pop_RFont(kDialogFont);
    int widest = 0;
    for (const std::string &line : lines) {
        const PxExtent e = pxQTxX(line.c_str(), static_cast<int>(line.size()));
        widest = std::max(widest, e.right - e.left);
    }
    int x0 = x, y0 = y + 20;
    int x1 = x + widest + 10, y1 = y + 20 + static_cast<int>(lines.size()) * RFONT_HEIGHT + 5;
    // Shifts the box instead of shrinking it: with a limit of 991, a box from 950 to 1050 becomes
    // 891 to 991. The start must move before the end is overwritten.
    if (x1 > NPIXEL_X - screenMargin) {
        x0 -= x1 - (NPIXEL_X - screenMargin);
        x1 = NPIXEL_X - screenMargin;
    }
    if (y1 > NPIXEL_Y - screenMargin) {
        y0 -= y1 - (NPIXEL_Y - screenMargin);
        y1 = NPIXEL_Y - screenMargin;
    }
    // Must come before the first drawing call, or the saved picture would contain the box itself.
    const int saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int colour = pxQFgc();
    pxFgc(View_White());
    pxRect(x0, y0, x1, y1);
    pxFgc(View_Black());
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y1, x1, y1);
    pxLine(x0, y0, x0, y1);
    pxLine(x1, y0, x1, y1);
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(x0 + 5, y0 + static_cast<int>(i + 1) * RFONT_HEIGHT, lines[i].c_str(),
               static_cast<int>(lines[i].size()));
    pxFgc(colour);
    Push_RFont();
    pxFlsh();
    return saved;
}

void Remove_Tooltip_Box(int handle) {
    if (handle) Restore_Screen_Rectangle(handle);
}

void Wait_View_Area_Mouse(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // Keys always end a message wait here: Escape must reach the sheet's
    // loop (its break) wherever the pointer rests.
    const int mask = KVO_MSG_LEAVE | KVO_MSG_WHEEL | KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN | KVO_MSG_KEY |
                     (a->exitOnRightButton ? KVO_MSG_RIGHT_DOWN : 0) | (a->stopFlag ? KVO_MSG_TIMEOUT : 0);
    int record[KVO_MESSAGE_WORDS];
    InitKVOMessage(record);
    // Lets the message wait end without input, so that a change of the stop flag is noticed.
    if (a->stopFlag) record[KVO_MESSAGE_TIMEOUT_WORD] = 100;
    const ViewScreen s = Get_View_Screen(a);
    // The hover region is given in content coordinates and scrolls along; without one the whole
    // window counts.
    const Rect bounds = a->hoverRegionFlag ? Rect{s.X0 + a->regionX0 - s.sx, s.Y0 + a->regionY0 - s.sy,
                                                  s.X0 + a->regionX1 - s.sx, s.Y0 + a->regionY1 - s.sy}
                                           : Rect{s.X0, s.Y0, s.X1, s.Y1};
    // Besides testing, this takes unwanted keys from the queue, so a call can change the pending
    // input.
    auto ends = [&]() {
        // A key the area has no use for is dropped, so that an Escape typed
        // after it is seen.
        while (!a->exitOnKey && Pending_Key() != -1 && Pending_Key() != KVO_KEY_ESCAPE &&
               !Short_Key_Pending())
            getkey();
        return !bounds.Holds(M_XPOS, M_YPOS) || M_LEFT || M_SCROLL || Broken() ||
               (a->exitOnKey && Pending_Key() != -1) || (a->exitOnRightButton && M_RIGHT) ||
               Short_Key_Pending() || Pending_Key() == KVO_KEY_ESCAPE;
    };
    for (;;) {
        if (a->stopFlag && *a->stopFlag) return;
        // Asked before the first message too: a button already down or a key already queued may
        // bring no further message.
        if (ends()) return;
        GetKVOMessage(mask, record);
        if (a->stopFlag && *a->stopFlag) return;
        if (ends()) return;
        for (ViewItem *item = a->first; item; item = item->next) {
            if (!Over_Hover_Item(item, s, M_XPOS, M_YPOS)) continue;
            const bool button = item->type == kItemPictureButton;
            const int X = s.X0 + item->x0 - s.sx, Y = s.Y0 + item->y0 - s.sy;
            const int cursor = button ? item->button.cursor : item->click.cursor;
            if (button) Draw_Picture_Button_Cell(item, 2, X, Y, s.X0, s.Y0, s.X1, s.Y1);
            if (cursor) setMouseCursor(cursor);
            const char *tip = button ? item->extraText : item->text;
            const int saved = tip ? Show_Tooltip_Box(M_XPOS, M_YPOS, tip, 9) : 0;
            // Holds the hover cell, cursor and tooltip until the pointer leaves the item or
            // something ends the wait.
            while (!Broken() && !M_LEFT && !M_SCROLL && Over_Hover_Item(item, s, M_XPOS, M_YPOS) && !ends() &&
                   !(a->stopFlag && *a->stopFlag))
                GetKVOMessage(mask, record);
            // The box goes first: the screen saved under it may include the hover cell, and
            // restoring it later would paint that over the normal cell.
            Remove_Tooltip_Box(saved);
            if (button) Draw_Picture_Button_Cell(item, 1, X, Y, s.X0, s.Y0, s.X1, s.Y1);
            if (cursor) setMouseCursor(0);
            if (M_SCROLL || Broken()) return;
            break;
        }
    }
}

void Wait_View_Area_Input(int area) {
    if (Get_View_Area(area)) Wait_View_Area_Mouse(area);
}

void Set_View_Area_Pass_After_Edit(int area, int on) {
    // Assigning a new record also drops a pending move-on and a pending press.
    if (area >= 0 && area < kViewAreaSlots) moveOn[area] = PendingMoveOn{on != 0};
}

int View_Area_Passes_After_Edit(int area) {
    return area >= 0 && area < kViewAreaSlots && moveOn[area].passAfterEdit ? 1 : 0;
}

int View_Area_Edit_Pending(int area) {
    ViewArea *a = Get_View_Area(area);
    PendingMoveOn *m = a ? Move_On_Of(a) : nullptr;
    return m && (m->pending || m->press) ? 1 : 0;
}

void Set_View_Area_Pending_Press(int area, int x, int y) {
    if (area < 0 || area >= kViewAreaSlots) return;
    moveOn[area].press = true;
    moveOn[area].pressX = x;
    moveOn[area].pressY = y;
}

int Take_View_Area_Pending_Press(int area) {
    if (area < 0 || area >= kViewAreaSlots || !moveOn[area].press) return 0;
    // Cleared before the press is made, so one stored press gives one click.
    moveOn[area].press = false;
    M_XPOS = moveOn[area].pressX;
    M_YPOS = moveOn[area].pressY;
    Press_Left_Synthetic();
    return 1;
}

int Run_View_Area_Events(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return 0;
    // A press taken here sets M_LEFT, so both the move-on and the mouse wait below are skipped and
    // the click is handled at once.
    Take_View_Area_Pending_Press(area);
    if (PendingMoveOn *m = Move_On_Of(a); m && m->pending && !M_LEFT) {
        // The edit moved on before the caller's pass: the next field opens now, without a click.
        m->pending = false;
        // The flag is cleared before the edit because Edit_Fields_From may set it again for the
        // following field.
        ViewItem *field = Pending_Field(a, *m);
        if (!field) return 0;
        const int w = Field_Width(field, true);
        Scroll_Field_Into_View(a, field->x0, field->y0, w);
        Redraw_Area(a);
        return Edit_Fields_From(a, field, Get_View_Screen(a), true);
    }
    if (!M_LEFT) Wait_View_Area_Mouse(area);
    if (Broken()) return 0;
    if (!M_LEFT) {
        if (!Any_Short_Key()) return 0;
        const int key = hitkey();
        if (key == -1) return 0;
        int *target = nullptr;
        int value = 0;
        if (key == KVO_KEY_ESCAPE && sheetShortKeys.breakKey) {
            target = a->escapeTarget;
            value = a->escapeValue;
        } else if (key == KVO_KEY_RETURN && sheetShortKeys.okKey) {
            target = a->enterTarget;
            value = a->enterValue;
        } else if (key == KVO_KEY_F1 && sheetShortKeys.helpKey) {
            target = a->helpTarget;
            value = a->helpValue;
        }
        // An area without a target for this key leaves it queued.
        if (!target) return 0; // left pending for the host's sheet loop
        *target = value;
        // Taken only now that it has been acted on, so the sheet loop does not see it again.
        getkey();
        return 1;
    }
    const ViewScreen s = Get_View_Screen(a);
    bool reset = false;
    // Clears the last choice before the hit test, so a click elsewhere also withdraws it; reset
    // then makes the call report a change.
    for (ViewItem *item = a->first; item; item = item->next)
        if (item->type == kItemChoiceText && item->choiceTarget && *item->choiceTarget != 0) {
            *item->choiceTarget = 0;
            reset = true;
        }
    const int mx = M_XPOS, my = M_YPOS;
    // The first hit in creation order takes the click, so on overlap the earlier item wins.
    for (ViewItem *item = a->first; item; item = item->next) {
        if (!Hit(item, s, mx, my)) continue;
        const int result = Act(a, item, s);
        if (result < 0) return After_Text_Box(a);
        // Fields wait for the release before their edit; a press that is down afterwards is a new
        // one.
        if (!Is_Field(item->type)) Wait_Left_Release();
        return result;
    }
    if (reset) Redraw_Area(a);
    // A click on nothing is waited out too, or the next call would handle it again.
    Wait_Left_Release();
    return reset ? 1 : 0;
}
