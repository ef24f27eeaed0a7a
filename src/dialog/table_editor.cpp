// The table editor on the screen: the row items with their icons, the click
// handling that applies a delete, duplicate or append, the Up/Down move to
// the neighbouring row, and the column menu with its fill sheet.
#include "dialog/table_editor.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "host/base/cp850.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/printlayout.h"
#include "host/sheets/sheets.h"

namespace {

// Draws a table as view items and turns clicks on them into row operations. Build_Table_Items
// gives its click areas a row link, a column address or 1 to store in a pending member of the
// table; Handle_Table_Mouse runs the view area's events, then reads and clears those members. It
// reports a changed row list as 2, because the items built before still describe the old list. The
// column menu's handlers take no arguments, so Run_Table_Column_Menu leaves their table and column
// in the shared menus record while the menu runs.
constexpr int kHandCursor = 18;

// An icon drawn as text art: '.' is empty, a digit the layer drawn there.
struct IconArt {
    // The layers are the digits 0 to layers - 1, so a digit at or above this count would be drawn
    // in no layer.
    int width, height, layers;
    // Build_Icon reads width characters from each of the first height strings without checking
    // their length, so every string must be that long.
    const char *rows[16];
};

const IconArt kDeleteArt = {13,
                            16,
                            5,
                            {".....444.....", "..000222000..", ".02222222220.", "0000000000000",
                             ".01111111110.", ".01313131310.", ".01313131310.", ".01313131310.",
                             ".01313131310.", ".01313131310.", ".01313131310.", ".01313131310.",
                             ".01313131310.", ".01111111110.", "..000000000..", "............."}};
const IconArt kDuplicateArt = {
    17,
    16,
    6,
    {"0000000000.......", "0111111110.......", "0122222210.......", "0111111110.......", "0122222000000000.",
     "0111111033333330.", "0122222034444430.", "0111111033333330.", "0000000034444430.", ".......033333330.",
     ".......034444430.", ".......033333330.", ".......055555550.", ".......000000000.", ".................",
     "................."}};
// Needs one layer fewer than the active icon: the bottom bar, layer 5 there, shares layer 4 with
// the lines of the front sheet here.
const IconArt kDuplicateInactiveArt = {
    17,
    16,
    5,
    {"0000000000.......", "0111111110.......", "0122222210.......", "0111111110.......", "0122222000000000.",
     "0111111033333330.", "0122222034444430.", "0111111033333330.", "0000000034444430.", ".......033333330.",
     ".......034444430.", ".......033333330.", ".......044444440.", ".......000000000.", ".................",
     "................."}};
const IconArt kAppendArt = {35,
                            16,
                            3,
                            {"...................................", "...................................",
                             "..000000000000000000000000000000...", "..011111111111111111111111111110...",
                             "..011111111111111111111111111110...", "..000000000000000000000000000000...",
                             "...................................", ".......2...........................",
                             ".......2...........................", "....2222222........................",
                             ".......2...........................", ".......2...........................",
                             "...................................", "...................................",
                             "...................................", "..................................."}};
// The arrow's tip is at column 14, row 14. Build_Table_Items places the image at x - 14, y - 8 of
// the column, so the tip lands on the column's x, 6 pixels below its y.
const IconArt kColumnArt = {
    27,
    16,
    7,
    {"...........................", ".00000000000000000000000...", ".01111111111111111111110...",
     ".01222222222222222222210...", ".01111111111111111111110...", ".01333333333333333333310...",
     ".01111111111111111111110...", ".01444444444444444444410...", ".01111111111111111111110...",
     ".01555555555555555555510...", ".00000000000000000000000...", "...........6666666.........",
     "............66666..........", ".............666...........", "..............6............",
     "..........................."}};

using Icon = toolkit::TableIcon;
// Part of the toolkit's state, so the icons and the last place of the fill sheet outlast a call
// and are shared by all tables.
toolkit::TableMenus &menus = toolkit::state.tables;

// Splits the art into one bit mask per layer. Colour n of the list belongs to digit n, so the list
// must have as many colours as the art has layers.
void Build_Icon(Icon &icon, const IconArt &art, std::initializer_list<int> colours) {
    icon.image.layerCount = art.layers;
    // Rows are padded to whole bytes: 13 pixels take (13 + 7) / 8 = 2 bytes, 35 pixels take 5.
    const int bytesPerRow = (art.width + 7) / 8;
    int layer = 0;
    for (int colour : colours)
        icon.image.colours[layer++] = colour;
    // The leftmost pixel is the highest bit. Column 10 of a row goes to byte 1 with 0x80 >> 2 =
    // 0x20. A '.' equals no layer digit and so sets no bit anywhere.
    for (int l = 0; l < art.layers; ++l) {
        std::memset(icon.bits[l], 0, sizeof icon.bits[l]);
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                if (art.rows[y][x] == '0' + l) icon.bits[l][y * bytesPerRow + x / 8] |= 0x80 >> (x % 8);
        icon.image.masks[l] = {art.width, art.height, bytesPerRow, icon.bits[l]};
    }
}

// Runs its body once. The colours are matched to the host's palette at the first build of a table
// and then stay fixed in the icons.
void Init_Icons() {
    if (menus.iconsReady) return;
    menus.iconsReady = true;
    const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
    Build_Icon(menus.deleteIcon, kDeleteArt,
               {black, white, Nearest_RGB_Color(255, 255, 0), Nearest_RGB_Color(239, 195, 0),
                Nearest_RGB_Color(224, 160, 64)});
    Build_Icon(menus.duplicateIcon, kDuplicateArt,
               {black, white, Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(255, 138, 138),
                Nearest_RGB_Color(187, 187, 187), Nearest_RGB_Color(255, 0, 0)});
    Build_Icon(menus.duplicateInactiveIcon, kDuplicateInactiveArt,
               {Nearest_RGB_Color(208, 208, 208), Nearest_RGB_Color(240, 240, 240),
                Nearest_RGB_Color(64, 160, 192), Nearest_RGB_Color(128, 192, 192),
                Nearest_RGB_Color(176, 176, 176)});
    Build_Icon(menus.appendIcon, kAppendArt, {black, white, Nearest_RGB_Color(255, 0, 0)});
    Build_Icon(menus.columnIcon, kColumnArt,
               {black, white, Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(0, 128, 128),
                Nearest_RGB_Color(128, 128, 128), Nearest_RGB_Color(200, 200, 170),
                Nearest_RGB_Color(0, 160, 192)});
}

// A click on the area stores value in *target, which Handle_Table_Mouse inspects later. The cursor
// and tooltip calls name only the view area, so they are made right after the click area they are
// meant for. A null tooltip leaves the tooltip out.
void Add_Icon_Click(int area, int x0, int y0, int x1, int y1, std::intptr_t value, std::intptr_t *target,
                    const char *tooltip) {
    Add_View_Click_Area(area, x0, y0, x1, y1, value, target);
    Set_Click_Area_Cursor(area, kHandCursor);
    if (tooltip)
        Set_Click_Area_Tooltip(area, tooltip, kDialogFontCaption | kFontFaintShadow,
                               Nearest_RGB_Color(0, 0, 0), 0);
}

// Compares addresses without following the token, so a token that matches no column of this table
// gives null instead of being used.
TableColumn *Find_Column(TableEditor *t, std::intptr_t token) {
    for (TableColumn *c = t->firstColumn; c; c = c->next)
        if (reinterpret_cast<std::intptr_t>(c) == token) return c;
    return nullptr;
}

} // namespace

// Adds the items of the whole table in list order, so the row positions follow from the links
// alone. With top 100 and a row height of 24, the third row starts at 100 + 2 * 24 = 148. It must
// run again after rows have been added or removed.
void Build_Table_Items(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    Init_Icons();
    const int grey = Nearest_RGB_Color(130, 130, 130), background = Nearest_RGB_Color(232, 232, 232);
    // Taken once for the whole build. At the maximum the duplicate icons turn pale and get no
    // click area, and the append icon is left out.
    const bool atMax = Table_At_Max_Rows(t);
    int k = 1;
    for (TableRowLink *link = t->firstRow; link; link = link->next, ++k) {
        const int y = t->top + (k - 1) * t->rowHeight;
        // The first row's background begins 6 pixels higher to leave a margin above the table. The
        // background is added before the row's own items.
        Add_View_Rectangle(t->area, t->left, k == 1 ? y - 6 : y, t->right, y + t->rowHeight, background);
        // The row function gets the table's own record, not the caller's original, so fields it
        // binds to the record edit the table's copy.
        if (t->rowFunction) t->rowFunction(1, t->area, t->left, y, link->data);
        // The link's address identifies the row in the click areas. It stays the same when rows
        // are sorted, because sorting exchanges only the records' contents.
        const std::intptr_t token = reinterpret_cast<std::intptr_t>(link);
        if (t->deleteIcon.on) {
            const int x0 = t->left + t->deleteIcon.dx, y0 = y + t->deleteIcon.dy;
            Add_View_Tree_Image(t->area, &menus.deleteIcon.image, x0, y0, x0 + 14, y0 + 16, 0);
            Add_Icon_Click(t->area, x0, y0, x0 + 14, y0 + 16, token, &t->pendingDelete, "Zeile löschen"_cp);
        }
        if (t->duplicateIcon.on) {
            const int x0 = t->left + t->duplicateIcon.dx, y0 = y + t->duplicateIcon.dy;
            if (atMax) {
                Add_View_Tree_Image(t->area, &menus.duplicateInactiveIcon.image, x0, y0, x0 + 18, y0 + 16, 0);
            } else {
                Add_View_Tree_Image(t->area, &menus.duplicateIcon.image, x0, y0, x0 + 18, y0 + 16, 0);
                Add_Icon_Click(t->area, x0, y0, x0 + 18, y0 + 16, token, &t->pendingDuplicate,
                               "Zeile duplizieren");
            }
        }
        if (t->rowNumbers.on) {
            char number[16];
            std::snprintf(number, sizeof number, "%d:", k);
            Add_View_Text(t->area, t->left + t->rowNumbers.dx, y + t->rowNumbers.dy, number, kDialogFont,
                          grey, 1);
        }
    }
    if (t->appendIcon.on && !atMax) {
        // The append line takes the place of the next row: with three rows it starts at top + 3 *
        // rowHeight.
        const int y = t->top + t->rowCount * t->rowHeight;
        Add_View_Rectangle(t->area, t->left, y, t->right, y + t->rowHeight - 5, background);
        const int x0 = t->left + t->appendIcon.dx, y0 = y + t->appendIcon.dy;
        Add_View_Tree_Image(t->area, &menus.appendIcon.image, x0, y0, x0 + 35, y0 + 16, 0);
        // There is no row to name here, so the click stores a plain 1 as a flag.
        Add_Icon_Click(t->area, x0, y0, x0 + 35, y0 + 16, 1, &t->appendRequest, "neue Zeile anfügen"_cp);
    }
    // Column icons are centred on the column's position and carry the column's address, which
    // Find_Column checks before use.
    for (TableColumn *c = t->firstColumn; c; c = c->next) {
        Add_View_Tree_Image(t->area, &menus.columnIcon.image, c->x - 14, c->y - 8, c->x + 14, c->y + 8, 0);
        Add_View_Click_Area(t->area, c->x - 14, c->y - 8, c->x + 14, c->y + 8,
                            reinterpret_cast<std::intptr_t>(c), &t->pendingColumn);
        Set_Click_Area_Cursor(t->area, kHandCursor);
    }
}

// Returns 0 when the press is not for this table, 1 when it was handled with the row list
// unchanged, and 2 when a row was deleted, duplicated or appended. The loop goes round again only
// after Up or Down, with the pointer moved to the neighbouring row.
int Handle_Table_Mouse(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t || !Get_View_Area(t->area)) return 0;
    // Without a press it waits for input once and gives up if the left button is still not down.
    if (!M_LEFT) {
        Wait_View_Area_Input(t->area);
        if (!M_LEFT) return 0;
    }
    bool moved = false; // the press is the toolkit's own after Up or Down
    for (;;) {
        // Origin, scroll position and size are read anew on every pass, because an Up or Down step
        // may have scrolled the area.
        int ox = 0, oy = 0, sx = 0, sy = 0, w = 0, h = 0;
        Get_View_Area_Screen_Origin(t->area, &ox, &oy);
        Get_View_Area_Scroll_Position(t->area, &sx, &sy);
        Get_View_Area_Size(t->area, &w, &h);
        // The append line counts as one more row, so that a press on it falls inside the table.
        const int rows = t->rowCount + (t->appendIcon.on ? 1 : 0);
        // Content positions become screen positions by adding the origin and subtracting the
        // scroll: left 20 with origin 100 and scroll 30 gives 90.
        const int x0 = t->left + ox - sx, x1 = t->right + ox - sx;
        // With columns the table reaches 25 pixels further up, so that presses on column icons
        // above the first row are accepted.
        const int y0 = t->top + oy - sy - (t->firstColumn ? 25 : 0);
        const int y1 = t->top + rows * t->rowHeight + oy - sy;
        if (M_XPOS < x0 || M_XPOS > x1 || M_YPOS < y0 || M_YPOS > y1) {
            // After an Up or Down step that left the table, the press was made by this loop and
            // has to be ended before returning.
            if (moved) Wait_Left_Release();
            return 0;
        }
        // Cleared before the events run, so that a key left from an earlier edit cannot be taken
        // for Up or Down below.
        LAST_SHEET_EDIT_KEY = 0;
        if (Run_View_Area_Events(t->area) == 0) {
            Wait_Left_Release();
            return 1;
        }
        if (t->pendingDelete) {
            TableRowLink *link = Find_Table_Row_Link(t, t->pendingDelete);
            // The request is cleared before it is carried out, so one click acts once, even when
            // its row is no longer found.
            t->pendingDelete = 0;
            if (t->deleteIcon.on && link) {
                Delete_Table_Row(t, link);
                return 2;
            }
        }
        if (t->pendingDuplicate) {
            TableRowLink *link = Find_Table_Row_Link(t, t->pendingDuplicate);
            t->pendingDuplicate = 0;
            // The maximum is tested again here because Duplicate_Table_Row itself does not check
            // it.
            if (t->duplicateIcon.on && link && !Table_At_Max_Rows(t)) {
                Duplicate_Table_Row(t, link);
                return 2;
            }
        }
        if (t->appendRequest) {
            t->appendRequest = 0;
            if (t->appendIcon.on && Append_Template_Row(t)) return 2;
            return 1;
        }
        if (t->pendingColumn) {
            TableColumn *column = Find_Column(t, t->pendingColumn);
            t->pendingColumn = 0;
            // Sorting and filling change records but neither the links nor their number, so
            // showing the area again is enough and the result is 1, not 2.
            if (column) Run_Table_Column_Menu(t, column);
            Show_View_Area(t->area);
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        // The neighbouring field is opened by imitating a click on it: a left press is set and the
        // pointer moves by one row height, keeping its x and so its column.
        if (key == KVO_KEY_UP) {
            Press_Left_Synthetic();
            M_YPOS -= t->rowHeight;
            // Near the upper edge the content scrolls instead. With oy 50 and a row height of 24,
            // the pointer goes from 80 to 56, which is not above 59; a scroll of -24 then puts it
            // back at 80. dy is passed by address and read again, so the correction uses the value
            // the call leaves in it.
            if (M_YPOS <= oy + 9 && sy > 0) {
                int dy = -t->rowHeight;
                Scroll_View_Area_By(t->area, nullptr, &dy);
                M_YPOS -= dy;
                Show_View_Area(t->area);
            }
        } else if (key == KVO_KEY_DOWN) {
            Press_Left_Synthetic();
            M_YPOS += t->rowHeight;
            // The lower limit works the same way: oy 50, h 300 and a row height of 24 give 336, so
            // a pointer moved from 320 to 344 scrolls the content by one row.
            if (M_YPOS > oy + h - t->rowHeight + 10) {
                int dy = t->rowHeight;
                Scroll_View_Area_By(t->area, nullptr, &dy);
                M_YPOS -= dy;
                Show_View_Area(t->area);
            }
        } else {
            return 1;
        }
        moved = true;
        // The caller runs its pass first; the field above or below opens when it comes back.
        if (View_Area_Passes_After_Edit(t->area)) {
            Wait_Left_Release();
            Set_View_Area_Pending_Press(t->area, M_XPOS, M_YPOS);
            return 1;
        }
    }
}

// ---- Column menu and fill sheet ----

int Sort_Table_Column_Ascending() {
    if (menus.table && menus.column) Sort_Table_Column(menus.table, menus.column, 0);
    return 0;
}

int Sort_Table_Column_Descending() {
    if (menus.table && menus.column) Sort_Table_Column(menus.table, menus.column, 1);
    return 0;
}

// Asks for range, start value and increment, and writes the column only when the sheet ends with
// answer 1. The remembered place of the sheet is updated on both ways out.
int Fill_Table_Column() {
    if (!menus.table || !menus.column) return 0;
    TableEditor *t = menus.table;
    TableColumn *column = menus.column;
    if (!menus.fillPlaceSet) {
        // The remembered place is the sheet's centre; the first time it is the middle of the
        // screen.
        menus.fillPlaceSet = true;
        menus.fillX = NPIXEL_X / 2;
        menus.fillY = NPIXEL_Y / 2;
    }
    // 163 and 119 are about half of the sheet's 325 by 237 pixels. The same numbers turn the
    // corner back into the centre at the end.
    int x0 = menus.fillX - 163, y0 = menus.fillY - 119;
    int x1 = x0 + 325, y1 = y0 + 237;
    // The frame check gets the corners by address, so all controls are placed from x0 and y0 only
    // after it.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1);
    const struct {
        int x, y;
        const char *text;
        int font;
    } texts[] = {{21, 60, "anwenden auf", kDialogFont},
                 {21, 104, "erste Zeile", kDialogFont},
                 {168, 104, "letzte Zeile", kDialogFont},
                 {21, 141, "Startwert", kDialogFont},
                 {22, 153, "(für erste Zeile)"_cp, kDialogFontSmall},
                 {21, 173, "Inkrement", kDialogFont},
                 {22, 185, "(Zuwachs für jede weitere Zeile)"_cp, kDialogFontSmall}};
    for (const auto &text : texts)
        Draw_Funny_Text_to_PS(x0 + text.x, y0 + text.y, text.text, text.font, 2);
    int range = 1;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    // Both row fields start with activity -1, because the range starts as the whole column. Their
    // last arguments 4 and 5 are the answers that the loop tests.
    const int firstField = Add_Float_to_PS(x0 + 90, y0 + 91, 5, "%5.0f", &first, -1, 4);
    const int lastField = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", &last, -1, 5);
    const int width = Format_Number_Length(column->format, 1.0);
    Add_Float_to_PS(x0 + 197, y0 + 133, width, column->format, &start, 1, 0);
    Add_Float_to_PS(x0 + 197, y0 + 165, width, column->format, &increment, 1, 0);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int whole = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 50, 1, 3, &range, 1, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(whole, "gesamte Spalte", kDialogFont, black);
    const int part = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 67, 1, 3, &range, 2, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(part, "Zeilenausschnitt", kDialogFont, black);
    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 152, y0 + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 27, y0 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    int answer = 0;
    for (;;) {
        answer = Edit_Prop_Sheet();
        // Answer 3 comes from the two range buttons: the row fields become active for range 2 and
        // inactive for range 1.
        if (answer == 3) {
            const int activity = range == 2 ? 1 : -1;
            Change_Activity_PS(firstField, activity);
            Change_Activity_PS(lastField, activity);
        }
        // Keeps first <= last by moving the field that was not edited. Setting first to 10 when
        // last is 5 raises last to 10; setting last to 5 when first is 10 lowers first to 5.
        if ((answer == 3 || answer == 4) && last < first) last = first;
        if (answer == 5 && last < first) first = last;
        if (answer == 1 || answer == 2) break;
    }
    int dx = 0, dy = 0;
    // The displacement is asked for while the sheet is still defined. A corner at 337 moved by 40
    // gives the centre 337 + 40 + 163 = 540 for the next opening.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    menus.fillX = x0 + dx + 163;
    menus.fillY = y0 + dy + 119;
    Undefine_Prop_Sheet();
    if (answer == 1)
        Fill_Table_Column_Values(t, column, range, static_cast<int>(first), static_cast<int>(last), start,
                                 increment);
    return 0;
}

namespace {
// The menu entries take functions without a result, so these wrappers drop the handlers' int.
void Sort_Ascending_Entry() { Sort_Table_Column_Ascending(); }
void Sort_Descending_Entry() { Sort_Table_Column_Descending(); }
void Fill_Entry() { Fill_Table_Column(); }
} // namespace

// The table and column must be set before the menu starts and are cleared after it, so a handler
// called at another time finds null and does nothing. The column's sortable and fillable flags go
// into the last member of the two main entries.
void Run_Table_Column_Menu(TableEditor *table, TableColumn *column) {
    if (!table || !column) return;
    menus.table = table;
    menus.column = column;
    MenueEntry sortMenu[2] = {{"aufsteigend", "_ASC", Sort_Ascending_Entry, nullptr, 0, 1},
                              {"absteigend", "_DESC", Sort_Descending_Entry, nullptr, 0, 1}};
    MenueEntry menu[2] = {{"Spalte sortieren", "_SORT", nullptr, sortMenu, 2, column->sortable},
                          {"Spalte belegen", "_FILL", Fill_Entry, nullptr, 0, column->fillable}};
    Menue_Manager(menu, 2);
    menus.table = nullptr;
    menus.column = nullptr;
}
