/*
 * Runs modal register dialogs on a stack of levels. Run computes the sheet's geometry, defines it
 * with tabs, page areas and buttons, and enters Run_Levels, which rebuilds the current page, waits
 * for one result and dispatches it until the dialog is cancelled (0) or confirmed (1). Page
 * callbacks steer the loop through the accessors at the end, which only leave modes and requests
 * in the top level for the loop to pick up. A callback may open another dialog: each level saves
 * the widget context and hover tables when pushed and restores them when it ends, so levels must
 * end in reverse order.
 */
#include "dialog/widgets/register_dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialog/canvas/canvas.h"
#include "dialog/screen_draw.h"
#include "dialog/table_editor.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/widget_context.h"
#include "host/base/cp850.h"
#include "host/bitmaps.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

constexpr int kTitleReserve = 33;
constexpr int kButtonReserve = 27;
constexpr int kDefaultTabHeight = 30;
constexpr int kSimpleCancelId = 1;
constexpr int kSimpleConfirmId = 2;
constexpr int kSimpleSheetNumber = 140;

using toolkit::PageState;
using toolkit::Runner;
using Level = toolkit::DialogLevel;
using Centre = toolkit::SheetCentre;

toolkit::DialogStack &dialogs = toolkit::state.dialogs;
int &moveCursorToDefaultButton = dialogs.moveCursorToDefaultButton;

// The innermost running dialog, or null when there is none. While Run lays out a new sheet this is
// still the outer level, until Push_Level raises the count.
Level *Top() { return dialogs.levelCount > 0 ? &dialogs.levels[dialogs.levelCount - 1] : nullptr; }

// Types 4 and 8 fill the whole screen without frame or title.
bool Framed(int type) { return type != 4 && type != 8; }
// These types reserve no height for a button row. Type 8 still gets a button, which Add_Buttons
// places over the bottom of the content.
bool No_Button_Row(int type) { return type == 2 || type == 4 || type == 8; }

void Copy_Text(char *to, std::size_t size, const char *from) {
    // strncpy leaves no terminator when the source fills the buffer, so the last byte is set by
    // hand. Longer text is cut, and null gives an empty text.
    std::strncpy(to, from ? from : "", size - 1);
    to[size - 1] = 0;
}

// Mode -2 marks an absent page, which has no visible tab but keeps its index, so ids and page
// numbers stay stable. Mode 0 is different: the tab is there but the page cannot be chosen.
bool Present(const PageSpec &p) { return p.mode != -2; }

// The page rectangle of the content, narrowed by the page's sub-rectangle.
void Page_Rectangle(const PageSpec &p, int cx0, int cy0, int cx1, int cy1, int *x0, int *y0, int *x1,
                    int *y1) {
    *x0 = cx0, *y0 = cy0, *x1 = cx1, *y1 = cy1;
    // Each axis is narrowed separately, and only when both its offset and its size are set. The -1
    // values from Init_Page_Specs leave the full content span.
    if (p.areaX >= 0 && p.areaWidth > 0) {
        *x0 = cx0 + p.areaX;
        *x1 = *x0 + std::min(p.areaWidth, cx1 - cx0);
    }
    if (p.areaY >= 0 && p.areaHeight > 0) {
        *y0 = cy0 + p.areaY;
        *y1 = *y0 + std::min(p.areaHeight, cy1 - cy0);
    }
}

void Draw_Tab_Captions(Level &L, int rowX0, int rowY1, int tabWidth) {
    int k = 0;
    for (int i = 0; i < L.n; ++i) {
        const PageSpec &p = L.pages[i];
        if (!Present(p)) continue;
        // k counts present pages only, so absent ones leave no gap. With rowX0 = 100 and tabs 80
        // wide, the second caption starts at 100 + 8 + 81 + 6 = 195. Build_Tabs and
        // Redraw_Inactive_Captions use the same steps and must change along with this one.
        const int tx = rowX0 + 8 + (tabWidth + 1) * k + 6;
        if (p.upperCaption[0]) {
            Draw_Funny_Text_to_PS(tx, rowY1 - 18, p.upperCaption, kDialogFontSmall, 0);
            Draw_Funny_Text_to_PS(tx, rowY1 - 6, p.caption, kDialogFont, 0);
        } else {
            Draw_Funny_Text_to_PS(tx, rowY1 - 10, p.caption, kDialogFont, 0);
        }
        ++k;
    }
}

void Build_Tabs(Level &L, int rowX0, int rowY0, int rowX1, int tabHeight, int tabWidthWanted) {
    const int rowY1 = rowY0 + tabHeight;
    const int before = pxQFgc();
    pxFgc(GetKVOColor(-1));
    pxRect(rowX0, rowY0, rowX1, rowY1);
    pxFgc(before);
    int present = 0;
    for (int i = 0; i < L.n; ++i)
        present += Present(L.pages[i]) ? 1 : 0;
    // Without a wanted width the row is shared equally: 416 pixels and 4 present pages give (416 -
    // 16) / 4 = 100 each. With no page present the width is 0, which avoids a division by zero.
    const int tabWidth =
        tabWidthWanted >= 1 ? tabWidthWanted : (present > 0 ? (rowX1 - rowX0 - 16) / present : 0);
    // Kept for Redraw_Inactive_Captions, which later has to find the captions again.
    L.tabX0 = rowX0;
    L.tabY1 = rowY1;
    L.tabWidth = tabWidth;
    if (L.spec->tabBitmap[0])
        pxDrawTransparentDIB(L.spec->tabBitmap, rowX0, rowY0, rowX1, rowY1, 201, -1, 192, 192, 192);
    else
        Draw_Tab_Captions(L, rowX0, rowY1, tabWidth);
    L.registerHandle = Add_Register_to_PS(rowX0, rowY0, rowX1, rowY1, tabHeight);
    int k = 0;
    for (int i = 0; i < L.n; ++i) {
        const PageSpec &p = L.pages[i];
        int mx0 = rowX0 + 8 + (tabWidth + 1) * k, mx1 = mx0 + tabWidth;
        if (!Present(p))
            mx1 = mx0; // an absent page keeps its id with a tab of no width
        else
            ++k;
        // Only the simple runner switches off the tab of a mode 0 page. With the other runners the
        // tab can still be clicked, and Follow_Page_Change turns the request down.
        const int activity = L.runner == Runner::Simple ? (p.mode == 0 ? -1 : 1) : 1;
        L.state[static_cast<std::size_t>(i)].member =
            Add_Member_to_Register(L.registerHandle, mx0, mx1, activity, kDialogMemberId + i);
    }
}

// Clamps the wanted page into the range, so 9 of 4 pages becomes 3 and a negative number 0. If
// that page is absent, the last present one is taken.
int Start_Page(const Level &L, int wanted) {
    int page = wanted >= 0 ? std::min(wanted, L.n - 1) : 0;
    if (!Present(L.pages[page])) {
        for (int i = L.n - 1; i >= 0; --i)
            if (Present(L.pages[i])) return i;
    }
    return page;
}

void Add_Button(Level &L, int x, int y, int id, const char *caption, const unsigned char *raster,
                const char *comment, int *handle) {
    *handle = Add_Single_Button_to_PS(x, y, 1, id, caption, raster, 0);
    if (comment) Set_Comment_to_Button_PS(*handle, comment);
    (void)L;
}

void Add_Buttons(Level &L, int type) {
    const DialogSpec &s = *L.spec;
    const int by = L.y1 - 29;
    const int middle = (L.x0 + L.x1) / 2;
    const bool help = s.helpKey[0] != 0;
    // With a status text the help button moves to the left, which frees the middle of the row for
    // the status box. Draw_Status derives its left edge from the same expression, so the two
    // belong together.
    const int helpX = s.statusText ? L.x0 + s.marginLeft + 32 : middle - 23;
    auto add_help = [&](int x) {
        L.helpButton = Add_Help_to_PS(x, by, 1, 0, 0, s.helpKey);
        Set_Comment_to_Button_PS(L.helpButton, "Hilfe");
    };
    // Types 1 and 3 show the same single button, but the first carries the cancel id and the third
    // the confirm id, so the dialog's answer differs.
    switch (type) {
    case 1:
        Add_Button(L, middle - 50, by, kDialogCancelId, "Weiter      ", nullptr, nullptr, &L.defaultButton);
        break;
    case 2:
    case 4:
        break;
    case 3:
        Add_Button(L, middle - 50, by, kDialogConfirmId, "Weiter      ", nullptr, nullptr, &L.defaultButton);
        break;
    case 6:
        Add_Button(L, L.x1 - s.marginRight - 23, by, kDialogConfirmId, nullptr, SYMBOLIC_OK_RASTER,
                   "bestätigen"_cp, &L.confirmButton);
        L.defaultButton = L.confirmButton;
        break;
    case 8:
        Add_Button(L, middle - 50, L.y1 - 37, kDialogConfirmId, "Weiter      ", nullptr, nullptr,
                   &L.defaultButton);
        break;
    case 9:
        if (help) add_help(helpX);
        Add_Button(L, L.x1 - s.marginRight - 23, by, kDialogConfirmId, nullptr, SYMBOLIC_OK_RASTER,
                   "bestätigen"_cp, &L.confirmButton);
        L.defaultButton = L.confirmButton;
        break;
    // The usual row of cancel, optional help and confirm, also used for unlisted types. Type 7
    // leaves out confirm, and type 5 makes confirm the default button instead of cancel.
    default:
        Add_Button(L, L.x0 + s.marginLeft - 3, by, L.cancelId, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen",
                   &L.cancelButton);
        if (help) add_help(helpX);
        if (type != 7)
            Add_Button(L, L.x1 - s.marginRight - 23, by, L.confirmId, nullptr, SYMBOLIC_OK_RASTER,
                       "bestätigen"_cp, &L.confirmButton);
        L.defaultButton = type == 5 ? L.confirmButton : L.cancelButton;
        break;
    }
}

// All page areas are created up front, one above the other, and left inactive; Build_Current
// activates the one that is shown. Pages without a builder get none.
void Create_Page_Areas(Level &L, int cx0, int cy0, int cx1, int cy1) {
    for (int i = 0; i < L.n; ++i) {
        PageSpec &p = L.pages[i];
        PageState &st = L.state[static_cast<std::size_t>(i)];
        if (!p.builder || !Present(p)) continue;
        int x0, y0, x1, y1;
        Page_Rectangle(p, cx0, cy0, cx1, cy1, &x0, &y0, &x1, &y1);
        // The mouse area leaves out the slider strips. Its id is kDialogEscapeId plus the page
        // index, from which Run_Levels recovers the page.
        st.escape =
            Add_Escape_Area_to_PS(x0, y0, x1 - (p.verticalSlider ? kSliderWidth : 0),
                                  y1 - (p.horizontalSlider ? kSliderWidth : 0), 1, kDialogEscapeId + i);
        Set_Escape_Area_to_MouseMoveEvent(st.escape, 1);
        st.area = Create_View_Area(x0, y0, x1, y1, p.horizontalSlider, p.verticalSlider);
        if (st.area < 0) continue;
        // The displacement is passed by address because its variables are handed to
        // Prop_Sheet_Displacement only at the end of Run, after the areas exist.
        if (L.registersAreas) Register_Widget_Area(st.escape, st.area, x0, y0, x1, y1, &L.dispX, &L.dispY);
        st.tableFlag = 1;
        // Without a table width, the table reaches to 10 pixels before the right edge or the
        // slider; otherwise it ends at tableLeft + tableWidth.
        const int right = p.tableWidth < 1 ? (x1 - x0) - (p.verticalSlider ? kSliderWidth : 0) - 10
                                           : p.tableLeft + p.tableWidth;
        st.table = Create_Table_Editor(st.area, p.tableTop, p.tableLeft, right, 20, p.rowSize, p.rowFunction);
        Set_View_Area_Activity(st.area, 0);
        Change_Activity_PS(st.escape, -1);
    }
}

// The context is saved before any area of the new level is created, so End_Level can give the
// outer dialog its own back. Both counters rise and fall together: one indexes the levels, the
// other keys shadows and limits.
void Push_Level(Level &L) {
    L.context = Save_Widget_Context();
    L.hover = Save_Hover_Tables();
    ++dialogs.levelCount;
    ++dialogLevel;
}

void Draw_Status(Level &L) {
    const DialogSpec &s = *L.spec;
    if (!s.statusText) return;
    // The callback is promised 200 bytes. The buffer starts zeroed and its last byte is reset
    // afterwards, so the text ends even if the callback filled everything.
    char buffer[200] = {};
    s.statusText(buffer);
    buffer[sizeof buffer - 1] = 0;
    const int left =
        (L.helpButton ? (s.statusText ? L.x0 + s.marginLeft + 32 : (L.x0 + L.x1) / 2 - 23) : L.x0 + 8) + 30;
    const int right = L.x1 - s.marginRight - 23 - 20;
    Draw_Framed_Text_Box(left, L.y1 - 26, right, L.y1 - 9, buffer, 0, 0, kDialogFont, BLACK_CI,
                         GetKVOColor(BUTTON_CI));
}

// Repaints the captions of unselectable pages in their disabled colour, leaving out the current
// page. A tab bitmap replaces the captions altogether, so nothing is drawn over it.
void Redraw_Inactive_Captions(Level &L) {
    if (!L.tabs || L.spec->tabBitmap[0]) return;
    int k = 0;
    for (int i = 0; i < L.n; ++i) {
        const PageSpec &p = L.pages[i];
        if (!Present(p)) continue;
        const int tx = L.tabX0 + 8 + (L.tabWidth + 1) * k + 6;
        ++k;
        if (p.mode != 0 || i == L.current) continue;
        Draw_Coloured_Text(tx, L.tabY1 - (p.upperCaption[0] ? 6 : 10), p.caption, kDialogFont,
                           p.disabledCaptionColour);
    }
}

void Build_Current(Level &L) {
    PageSpec &p = L.pages[L.current];
    PageState &st = L.state[static_cast<std::size_t>(L.current)];
    if (st.area < 0 || st.table < 0 || !st.escape) return;
    // A builder may call Request_Page_Rebuild when its own changes made the page outdated, which
    // earns one second pass. A request made during that pass is dropped, so a builder that always
    // asks cannot loop forever.
    for (int pass = 0; pass < 2; ++pass) {
        // The page is emptied and built anew on every pass of Run_Levels, so a builder has to
        // produce the whole page from its data each time.
        Clear_View_Area(st.area);
        Begin_Widget_Area(st.area);
        p.builder(st.area, st.table);
        if (st.tableFlag) Build_Table_Items(st.table);
        // A scroll position kept from an earlier run is applied once and then cleared to -1;
        // otherwise each rebuild would undo the user's scrolling.
        if (p.scrollX > 0 || p.scrollY > 0) {
            if (ViewArea *a = Get_View_Area(st.area)) {
                a->scrollX = std::max(p.scrollX, 0);
                a->scrollY = std::max(p.scrollY, 0);
            }
            p.scrollX = p.scrollY = -1;
        }
        Set_View_Area_Activity(st.area, 1);
        Show_View_Area(st.area);
        Change_Activity_PS(st.escape, 1);
        Change_Action_State_PS(st.escape, 1); // the painter works in active escape areas only
        if (!L.rebuildRequest) break;
        L.rebuildRequest = false;
    }
}

// Page changes asked for since the last pass; mode 0 pages cannot stay current.
void Follow_Page_Change(Level &L) {
    int wanted = L.requested;
    if (wanted == L.shown) return;
    const PageState &old = L.state[static_cast<std::size_t>(L.shown)];
    // The old page is switched off before pageChange is asked. If the change is refused,
    // Build_Current switches the same page on again later in this pass.
    if (old.area >= 0) Set_View_Area_Activity(old.area, 0);
    if (old.escape) {
        Change_Activity_PS(old.escape, -1);
        Change_Action_State_PS(old.escape, 0);
    }
    if (L.spec->pageChange && L.spec->pageChange(L.shown, wanted)) wanted = L.shown;
    // An impossible target falls back to the shown page, and if that one has mode 0, to the first
    // selectable page. With modes 0, -2 and 1, page 0 shown and page 1 requested, the result is
    // page 2.
    if (wanted < 0 || wanted >= L.n || L.pages[wanted].mode == 0 || !Present(L.pages[wanted])) {
        wanted = L.shown;
        if (L.pages[wanted].mode == 0)
            for (int i = 0; i < L.n; ++i)
                if (L.pages[i].mode != 0 && Present(L.pages[i])) {
                    wanted = i;
                    break;
                }
    }
    // The request is overwritten as well, so a refused change is not tried again on the next pass.
    L.current = L.requested = wanted;
    if (L.registerHandle)
        Set_Selected_Register_Member(L.registerHandle, L.state[static_cast<std::size_t>(wanted)].member);
    Redraw_Inactive_Captions(L);
}

// The simple runner hands a page whose mode turned 0 to its neighbour and
// tells the host every changed tab activity.
void Follow_Simple_Modes(Level &L) {
    if (L.n < 2) return;
    // Only a request is made here, so this must run before Follow_Page_Change. Page 0 hands over
    // to page 1, any other page to the one before it.
    if (L.pages[L.current].mode == 0) L.requested = L.current == 0 ? 1 : L.current - 1;
    for (int i = 0; i < L.n; ++i) {
        PageState &st = L.state[static_cast<std::size_t>(i)];
        if (L.pages[i].mode == st.lastMode) continue;
        st.lastMode = L.pages[i].mode;
        Change_Activity_PS(st.member, st.lastMode == 0 ? -1 : 1);
    }
}

void End_Level(Level &L, int result) {
    const int level = dialogLevel;
    // The values are written back before the shadows are released, as the edited numbers live in
    // the shadows. This happens on cancel too, since the result is not consulted.
    Write_Back_Level_Values(level);
    Release_Level_Shadows(level); // a cancelled dialog's shadows never outlive it
    Release_Level_Limits(level);
    for (int i = 0; i < L.n; ++i) {
        PageState &st = L.state[static_cast<std::size_t>(i)];
        if (st.area < 0) continue;
        int sx = 0, sy = 0;
        // The position goes into the caller's page spec while the area still exists, and
        // Build_Current applies it when the same specs are run again.
        Get_View_Area_Scroll_Position(st.area, &sx, &sy);
        L.pages[i].scrollX = sx;
        L.pages[i].scrollY = sy;
        Free_View_Area_Tables(st.area);
        Close_View_Area(st.area);
        if (L.registersAreas) Unregister_Widget_Area();
        st.area = -1;
    }
    // At this point the areas are closed but the level is still on the stack, so the callback can
    // ask for the current page but gets -1 for a page area.
    if (L.spec->onEnd) L.spec->onEnd();
    L.spec->lastPage = L.current;
    if (L.spec->type == 8) KVOSetMinMaxSize(0, 0, 0, 0); // the window may be resized again
    Undefine_Prop_Sheet();
    (void)result;
    --dialogLevel;
    --dialogs.levelCount;
    // Undoes Push_Level once the counters are down again. The outer dialog then finds its own
    // widget context and hover tables.
    Restore_Widget_Context(L.context);
    Restore_Hover_Tables(L.hover);
    L.hover = nullptr;
    L.state.clear();
    L.cancelRequest = L.confirmRequest = L.rebuildRequest = false;
    // Get_Sheet_Position must answer for the outer dialog again.
    if (dialogs.levelCount > 0) {
        const Level &outer = dialogs.levels[dialogs.levelCount - 1];
        dialogs.sheetX = outer.x0;
        dialogs.sheetY = outer.y0;
    }
}

int Run_Levels(Level &L) {
    DialogSpec &s = *L.spec;
    // Simple dialogs share one remembered centre and all others a second one. The sheet's
    // displacement is added to it on leaving, so a later dialog of the same kind starts from
    // there.
    Centre &centre = L.runner == Runner::Simple ? dialogs.simpleCentre : dialogs.dialogCentre;
    for (;;) {
        L.cancelRequest = L.confirmRequest = false;
        Draw_Status(L);
        if (L.defaultButton) Change_Action_State_PS(L.defaultButton, 1);
        // Called before the page change is followed, so a Select_Page made in here already takes
        // effect in this pass.
        if (s.pageShown) s.pageShown(L.current);
        if (L.runner == Runner::Simple) Follow_Simple_Modes(L);
        Follow_Page_Change(L);
        Build_Current(L);
        L.shown = L.current;

        int result;
        // A preset result stands in for one user action and is used up at once; after that the
        // loop waits for real events.
        if (s.presetResult >= 0) {
            result = s.presetResult;
            s.presetResult = -1;
        } else {
            result = Edit_Prop_Sheet();
        }
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);

        bool cancel = result == L.cancelId, confirm = result == L.confirmId;
        if (!cancel && !confirm) {
            bool handled = false;
            if (s.buttonHandler) {
                // Painting is suspended while the handler runs, which may open a dialog of its
                // own, and resumed only if it was active before.
                const bool painter = painterActive != 0;
                Set_Painter_Activity(0);
                handled = s.buttonHandler(result) != 0;
                if (painter) Set_Painter_Activity(1);
            }
            // The handler sees each result other than cancel and confirm first, and a nonzero
            // answer keeps tabs and pages from acting on it. For a click into a page the table
            // editor is tried before the view area's own events.
            if (!handled) {
                if (L.tabs && result >= kDialogMemberId && result < kDialogMemberId + L.n) {
                    L.requested = result - kDialogMemberId;
                } else if (result >= kDialogEscapeId && result < kDialogEscapeId + L.n) {
                    const int page = result - kDialogEscapeId;
                    const PageState &st = L.state[static_cast<std::size_t>(page)];
                    if (st.area >= 0 && !Handle_Table_Mouse(st.table)) Run_View_Area_Events(st.area);
                }
            }
            // Requests left by callbacks during this pass count like the buttons, and cancel wins
            // if both were made.
            cancel = L.cancelRequest;
            confirm = !cancel && L.confirmRequest;
        }
        if (cancel) {
            centre.x += dx;
            centre.y += dy;
            // A nonzero answer vetoes the cancel and the dialog goes on with a rebuilt page.
            if (s.cancelCheck && s.cancelCheck()) continue;
            End_Level(L, 0);
            return 0;
        }
        if (confirm) {
            centre.x += dx;
            centre.y += dy;
            // The page checks come first, and confirmCheck is asked only when all of them pass. A
            // nonzero answer from either keeps the dialog open.
            if (Check_Level_Pages(dialogs.levelCount - 1)) continue;
            if (s.confirmCheck && s.confirmCheck()) continue;
            End_Level(L, 1);
            return 1;
        }
    }
}

// The pixels between sheet edge and content. inner counts on both sides of each axis and is 0 by
// default for a dialog without tabs; the reserves hold the title and button rows.
struct Geometry {
    int inner, sideLeft, sideRight, top, bottom, tabRow, titleReserve, buttonReserve;
};

int Run(DialogSpec *spec, int n, PageSpec pages[], Runner runner, const Geometry *fixed) {
    if (!spec || !pages || n < 1) return 0;
    if (dialogs.levelCount >= kDialogMaxLevels) return 0; // no room for another level: refused, nothing lost
    Paint_Hover_and_Tooltips();
    Centre &centre = runner == Runner::Simple ? dialogs.simpleCentre : dialogs.dialogCentre;
    if (!centre.set) centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};

    // The slot is filled before it is pushed, and Push_Level makes it the top level. Clearing it
    // first removes what an earlier dialog left there.
    Level &L = dialogs.levels[dialogs.levelCount];
    L = Level{};
    L.spec = spec;
    L.pages = pages;
    L.n = n;
    L.runner = runner;
    L.tabs = runner != Runner::OnePage && n > 1;
    L.state.assign(static_cast<std::size_t>(n), PageState{});
    // Starting from the present modes lets Follow_Simple_Modes report later changes only.
    for (int i = 0; i < n; ++i)
        L.state[static_cast<std::size_t>(i)].lastMode = pages[i].mode;
    const int type = runner == Runner::Simple ? 0 : spec->type;
    // Remembered in the level because End_Level has to unregister exactly those areas that were
    // registered.
    L.registersAreas = runner == Runner::Simple || (type != 1 && type != 3);
    if (runner == Runner::Simple) {
        L.cancelId = kSimpleCancelId;
        L.confirmId = kSimpleConfirmId;
    }

    const int tabHeight = spec->tabHeight < 1 ? kDefaultTabHeight : spec->tabHeight;
    Geometry g{};
    if (fixed) {
        g = *fixed;
    } else {
        g.inner = L.tabs ? 10 : 0;
        g.sideLeft = spec->marginLeft;
        g.sideRight = spec->marginRight;
        g.top = spec->marginTop;
        g.bottom = spec->marginBottom;
        g.tabRow = L.tabs ? tabHeight : 0;
        g.titleReserve = Framed(type) ? kTitleReserve : 0;
        g.buttonReserve = No_Button_Row(type) ? 0 : kButtonReserve;
    }
    const int tabReserve = L.tabs ? g.tabRow + 10 : 0;
    // The content gives way when the sheet would not fit the screen. The inner border is taken off
    // for the comparison and added back, so contentW includes it: width 200 with tabs gives 220,
    // and margins of 8 make the sheet 236 wide.
    const int contentW =
        std::min(spec->contentWidth, NPIXEL_X - 2 * g.inner - g.sideLeft - g.sideRight - 15) + 2 * g.inner;
    const int sheetW = contentW + g.sideLeft + g.sideRight;
    const int contentH = std::min(spec->contentHeight, NPIXEL_Y - 2 * g.inner - g.tabRow - g.titleReserve -
                                                           g.top - g.bottom - g.buttonReserve - 30);
    const int sheetH = contentH + tabReserve + g.inner + g.titleReserve + g.top + g.bottom + g.buttonReserve;

    const int sheetNumber = runner == Runner::Simple ? kSimpleSheetNumber : spec->sheetNumber + 100 + 5 * n;
    if (Framed(type)) {
        L.x0 = centre.x - sheetW / 2;
        L.x1 = L.x0 + sheetW - 1;
        L.y0 = centre.y - sheetH / 2;
        L.y1 = L.y0 + sheetH - 1;
        // The corners are passed by address and may be moved, so everything placed later starts
        // from L.x0 to L.y1 and not from the centre.
        Check_Prop_Sheet_Frames(&L.x0, &L.y0, &L.x1, &L.y1);
        Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 1, 1, spec->title, sheetNumber, 1);
    } else {
        // The screen base and the no-frame flag apply to the sheet defined next, so they have to
        // precede Define_Prop_Sheet.
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        Set_NoFrameFlag_to_Next_PropSheet();
        L.x0 = L.y0 = 0;
        L.x1 = NPIXEL_X - 1;
        L.y1 = NPIXEL_Y - 1;
        Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 0, 0, "", sheetNumber, 1);
        if (type == 8) {
            // The full-screen register dialog keeps the window at the screen's size.
            KVOSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxFgc(GetKVOColor(-1));
            pxRect(L.x0, L.y0, L.x1, L.y1);
        }
    }
    dialogs.sheetX = L.x0;
    dialogs.sheetY = L.y0;
    // From here on the accessors refer to this dialog, which the afterDefine and afterCreate
    // callbacks can rely on.
    Push_Level(L);

    if (L.tabs)
        Build_Tabs(L, L.x0 + g.sideLeft, L.y0 + g.titleReserve + g.top, L.x1 - g.sideRight, g.tabRow,
                   runner == Runner::Simple ? 0 : spec->tabWidth);
    // Only the tabbed runner resumes at the page left last time. All three numbers start equal, so
    // the first pass sees no page change and does not ask pageChange.
    L.current = L.requested = L.shown = Start_Page(L, runner == Runner::Tabbed ? spec->lastPage : 0);
    if (L.registerHandle)
        Set_Selected_Register_Member(L.registerHandle, L.state[static_cast<std::size_t>(L.current)].member);

    // With the tabbed defaults and a content of 200 by 150, the sheet is 236 by 276. The content
    // then runs from x0 + 18 to x0 + 217 and from y0 + 81 to y0 + 230, which is the wanted size
    // again.
    const int cx0 = L.x0 + g.inner + g.sideLeft, cx1 = L.x1 - g.inner - g.sideRight;
    const int cy0 = L.y0 + g.inner + g.titleReserve + g.top + g.tabRow;
    const int cy1 = L.y1 - g.inner - g.bottom - g.buttonReserve;
    Create_Page_Areas(L, cx0, cy0, cx1, cy1);

    // The simple runner aligns its buttons with the inner border instead of the margins, and its
    // default button is cancel.
    if (runner == Runner::Simple) {
        const int by = L.y1 - 29;
        Add_Button(L, L.x0 + g.inner, by, kSimpleCancelId, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen",
                   &L.cancelButton);
        if (spec->helpKey[0]) {
            const int hx = spec->statusText ? L.x0 + g.inner + 30 : (L.x0 + L.x1) / 2 - 23;
            L.helpButton = Add_Help_to_PS(hx, by, 1, 0, 0, spec->helpKey);
            Set_Comment_to_Button_PS(L.helpButton, "Hilfe");
        }
        Add_Button(L, L.x1 - g.inner - 23, by, kSimpleConfirmId, nullptr, SYMBOLIC_OK_RASTER, "bestätigen"_cp,
                   &L.confirmButton);
        L.defaultButton = L.cancelButton;
    } else {
        Add_Buttons(L, type);
    }
    if (spec->afterDefine) spec->afterDefine(L.x0, L.y0, L.x1, L.y1);
    for (int i = 0; i < n; ++i)
        if (pages[i].afterCreate) pages[i].afterCreate(L.state[static_cast<std::size_t>(i)].table);
    if (moveCursorToDefaultButton == 1 && L.defaultButton) Move_Mouse_Cursor_to_Button_of_PS(L.defaultButton);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&L.dispX, &L.dispY);
    return Run_Levels(L);
}

} // namespace

void Init_Dialog_Spec(DialogSpec *spec) {
    if (!spec) return;
    *spec = DialogSpec{};
    spec->type = 0;
    spec->sheetNumber = 40;
    spec->contentHeight = 150;
    spec->contentWidth = 200;
    spec->marginTop = spec->marginBottom = spec->marginLeft = spec->marginRight = 8;
    // -1 means no remembered page, so Start_Page begins at page 0. For presetResult it means that
    // the loop waits for the user.
    spec->lastPage = -1;
    spec->presetResult = -1;
}

void Init_Page_Specs(int n, PageSpec pages[]) {
    for (int i = 0; i < n; ++i) {
        PageSpec &p = pages[i];
        p = PageSpec{};
        p.mode = 1;
        p.captionColour = -9;
        p.disabledCaptionColour = -6;
        // Negative values stand for "not set": the page takes the whole content, starts
        // unscrolled, and its table fills the available width.
        p.areaX = p.areaY = p.areaWidth = p.areaHeight = -1;
        p.scrollX = p.scrollY = -1;
        p.tableWidth = -1;
        p.tableLeft = 30;
        p.tableTop = 10;
    }
}

int Run_Register_Dialog(DialogSpec *spec, PageSpec *page) {
    return Run(spec, 1, page, Runner::OnePage, nullptr);
}

int Run_Tabbed_Register_Dialog(DialogSpec *spec, int n, PageSpec pages[]) {
    if (n < 1) return 0;
    return Run(spec, n, pages, Runner::Tabbed, nullptr);
}

int Run_Simple_Tabbed_Dialog(int contentHeight, int contentWidth, const char *title, int n, PageSpec pages[],
                             void (*statusText)(char buffer[200]), const char *helpKey) {
    if (n < 1) return 0;
    // The level keeps a pointer to its spec for as long as the dialog runs. One spec per level
    // lets a simple dialog open another without overwriting its own.
    DialogSpec &s = dialogs.simpleSpecs[std::min(dialogs.levelCount, kDialogMaxLevels - 1)];
    Init_Dialog_Spec(&s);
    s.contentHeight = contentHeight;
    s.contentWidth = contentWidth;
    Copy_Text(s.title, sizeof s.title, title);
    Copy_Text(s.helpKey, sizeof s.helpKey, helpKey);
    s.statusText = statusText;
    // The margins are what remains after the reserves, so 35 - 33 = 2 above and 30 - 27 = 3 below
    // make the totals 35 and 30.
    const Geometry one{7, 14, 14, 35 - kTitleReserve, 30 - kButtonReserve, 0, kTitleReserve, kButtonReserve};
    const Geometry many{
        10, 20, 20, 40 - kTitleReserve, 35 - kButtonReserve, 30, kTitleReserve, kButtonReserve};
    return Run(&s, n, pages, Runner::Simple, n > 1 ? &many : &one);
}

// Changes the caller's page spec at once, but the tabs and the current page follow only on the
// next pass of the loop. Without a dialog or with a page out of range nothing happens.
void Set_Page_Mode(int page, int mode) {
    if (Level *L = Top(); L && page >= 0 && page < L->n) L->pages[page].mode = mode;
}
// -2 is also the mode of an absent page, so callers cannot tell that apart from a page number out
// of range.
int Get_Page_Mode(int page) {
    const Level *L = Top();
    return L && page >= 0 && page < L->n ? L->pages[page].mode : -2;
}
// Records the wish only. Follow_Page_Change decides on the next pass and may keep the shown page.
void Select_Page(int page) {
    if (Level *L = Top(); L && page >= 0 && page < L->n) L->requested = page;
}
int Get_Current_Page() {
    const Level *L = Top();
    return L ? L->current : -1;
}
// With flag 0, Build_Current leaves out the table's items. Create_Page_Areas sets the flag to 1,
// so a call counts only once the areas exist.
void Set_Page_Table_Flag(int page, int flag) {
    if (Level *L = Top(); L && page >= 0 && page < L->n)
        L->state[static_cast<std::size_t>(page)].tableFlag = flag;
}
void Get_Sheet_Position(int *x, int *y) {
    if (x) *x = dialogs.sheetX;
    if (y) *y = dialogs.sheetY;
}
// Run_Levels clears both request flags at the start of each pass and reads them after dispatching
// a result that was neither cancel nor confirm.
void Request_Dialog_Cancel() {
    if (Level *L = Top()) L->cancelRequest = true;
}
void Request_Dialog_Confirm() {
    if (Level *L = Top()) L->confirmRequest = true;
}
void Request_Page_Rebuild() {
    if (Level *L = Top()) L->rebuildRequest = true;
}
void Set_Cursor_To_Default_Button(int flag) { moveCursorToDefaultButton = flag; }
void Cursor_To_Default_Button_On() { moveCursorToDefaultButton = 1; }
void Cursor_To_Default_Button_Off() { moveCursorToDefaultButton = 0; }

int Get_Page_Area(int page) {
    const Level *L = Top();
    return L && page >= 0 && page < L->n ? L->state[static_cast<std::size_t>(page)].area : -1;
}
int Get_Page_Table(int page) {
    const Level *L = Top();
    return L && page >= 0 && page < L->n ? L->state[static_cast<std::size_t>(page)].table : -1;
}

// Asks the pages in order, including those not shown, and returns the first nonzero answer. Edited
// values are written back first so that the checks see them; the level's number is its index plus
// one.
int Check_Level_Pages(int index) {
    if (index < 0 || index >= dialogs.levelCount) return 0;
    Write_Back_Level_Values(index + 1);
    const Level &L = dialogs.levels[index];
    for (int i = 0; i < L.n; ++i) {
        if (!L.pages[i].check) continue;
        const int answer = L.pages[i].check(L.state[static_cast<std::size_t>(i)].table);
        if (answer) return answer;
    }
    return 0;
}

// Goes from the innermost dialog outwards and stops at the first objection. intShadowRelease is 0
// throughout, as the dialogs being checked are still running, and 1 afterwards.
int Check_All_Dialog_Levels() {
    intShadowRelease = 0;
    int answer = 0;
    for (int index = dialogs.levelCount - 1; index >= 0 && !answer; --index)
        answer = Check_Level_Pages(index);
    intShadowRelease = 1;
    return answer;
}
