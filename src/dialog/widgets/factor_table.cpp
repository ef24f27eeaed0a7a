/*
 * Lays out factor columns side by side and draws their heads and a legend of their symbols into
 * the current widget area. One of the two initialisers must provide the column block first.
 * Columns are then appended one by one, each taking its x from the widths and gaps already stored.
 * Both head functions share one drawing helper, which changes the common widget font and colour,
 * and both force the common drawing switch on for the underline and put it back afterwards.
 */
#include "dialog/widgets/factor_table.h"

#include <algorithm>
#include <cstring>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/ovan.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/pixels.h"

namespace {

int &factorHeadCell = toolkit::state.factorHeadCell;

// Every slot gets visible placeholders, so a column the caller forgets to fill shows up on the
// page. The offsets advance by 68, which is the width 63 plus the gap 5.
void Fill_Columns(FactorColumn *columns, int capacity) {
    for (int i = 0; i < capacity; ++i) {
        FactorColumn &c = columns[i];
        // The reset also empties the index, which makes a placeholder head take the plain centred
        // label.
        c = FactorColumn{};
        Copy_String_Fill(c.name, "Welcher Faktor ?", sizeof c.name);
        Copy_String_Fill(c.symbol, "???", sizeof c.symbol);
        Copy_String_Fill(c.unit, "???", sizeof c.unit);
        c.x = 68 * i;
        c.extra = 6;
        c.width = 63;
        c.gap = 5;
    }
}

// The symbols, units and underline of the heads; shift moves the centres.
void Draw_Heads(int x, int y, int count, const FactorColumn *columns, int shift, bool units, int symbolY) {
    widgetTextColour = BLACK_CI;
    for (int i = 0; i < count; ++i) {
        const FactorColumn &c = columns[i];
        // With x 100, shift -4, offset 68 and width 63 the centre is 100 - 4 + 68 + 32 = 196.
        const int centre = x + shift + c.x + (c.width + 1) / 2;
        widgetFontFlags = kDialogFont | kFontBold;
        if (c.index[0]) {
            Put_Aligned_Indexed_Label(centre, symbolY, c.symbol, c.index, 2, 4, &factorHeadCell);
        } else {
            Put_Centred_Label(centre, symbolY, c.symbol, &factorHeadCell);
        }
        if (units && c.unit[0]) {
            widgetFontFlags = kDialogFont;
            // Black is set only once before the loop, so the grey of the unit must be undone here
            // or the next symbol would be grey too.
            const int colour = widgetTextColour;
            widgetTextColour = Nearest_RGB_Color(160, 160, 164);
            Put_Centred_Label(centre, y - 15, c.unit, &factorHeadCell);
            widgetTextColour = colour;
        }
    }
    widgetFontFlags = kDialogFont;
}

} // namespace

// The old columns pointer is read before it is replaced, so it must hold a defined value before
// the first call.
void Init_Factor_Table(FactorTable *table, int capacity) {
    if (!table) return;
    capacity = std::max(capacity, 0);
    table->columns = static_cast<FactorColumn *>(
        Realloc_Counted(table->columns, sizeof(FactorColumn) * static_cast<std::size_t>(capacity), 1));
    if (table->columns) Fill_Columns(table->columns, capacity);
    table->count = 0;
    table->x = 0;
    table->minimumEndX = -1;
}

// The table and the caller's pointer share one block afterwards. Once either has been used to free
// or resize it, the other must not be used.
void Init_Factor_Columns(FactorTable *table, int capacity, FactorColumn **columns) {
    if (!table || !columns) return;
    capacity = std::max(capacity, 0);
    *columns = static_cast<FactorColumn *>(
        Realloc_Counted(*columns, sizeof(FactorColumn) * static_cast<std::size_t>(capacity), 1));
    if (*columns) Fill_Columns(*columns, capacity);
    table->columns = *columns;
    table->count = 0;
    table->x = 0;
    table->minimumEndX = -1;
}

void Free_Factor_Table(FactorTable *table) {
    if (!table) return;
    table->count = 0;
    Free_Counted(&table->columns);
}

// Also the x of the next column: two columns of width 63 and gap 5 in a table at x 0 give 8 + 68 +
// 68 = 144.
int Get_Factor_Table_Width(const FactorTable *table) {
    int width = table->x + 8;
    for (int i = 0; i < table->count; ++i)
        width += table->columns[i].width + table->columns[i].gap;
    return width;
}

void Append_Factor_Column(FactorTable *table, const char *name, const char *symbol, const char *index,
                          const char *unit, int extra, int width, int gap) {
    if (!table || !table->columns) return;
    // The table does not store its capacity, so the caller must keep the count below the number
    // given to the initialiser.
    FactorColumn &c = table->columns[table->count];
    // Must come before the count goes up, or the new column's own width would be added to its
    // offset.
    c.x = Get_Factor_Table_Width(table);
    Copy_String_Fill(c.name, name ? name : "", sizeof c.name);
    Copy_String_Fill(c.symbol, symbol ? symbol : "", sizeof c.symbol);
    Copy_String_Fill(c.index, index ? index : "", sizeof c.index);
    Copy_String_Fill(c.unit, unit ? unit : "", sizeof c.unit);
    c.extra = extra;
    c.width = width;
    c.gap = gap;
    ++table->count;
}

// For a bare column array: the underline ends at the last column's offset plus its width and gap,
// and the symbols keep their height even when no unit is set.
void Draw_Factor_Head(int x, int y, int count, const FactorColumn *columns) {
    if (currentWidgetArea < 0 || !columns) return;
    Draw_Heads(x, y, count, columns, 0, true, y - 31);
    if (count < 1) return; // no column, no underline
    const FactorColumn &last = columns[count - 1];
    const int drawing = Get_Drawing_On();
    Set_Drawing_On(1);
    Draw_World_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
    Set_Drawing_On(drawing);
}

void Draw_Factor_Table_Head(int x, int y, const FactorTable *table) {
    if (currentWidgetArea < 0 || !table) return;
    const int flags = widgetFontFlags, colour = widgetTextColour;
    bool units = false;
    // One unit anywhere is enough to raise all symbols from y - 16 to y - 31, so the heads stay on
    // one line.
    for (int i = 0; i < table->count; ++i)
        units = units || table->columns[i].unit[0];
    Draw_Heads(x, y, table->count, table->columns, -4, units, units ? y - 31 : y - 16);
    int end = x + table->x + 8;
    for (int i = 0; i < table->count; ++i)
        end += table->columns[i].width + table->columns[i].gap;
    // Compared with an end that already includes x, so this is a position in the area and not a
    // table width.
    if (table->minimumEndX > 0) end = std::max(end, table->minimumEndX);
    const int drawing = Get_Drawing_On();
    Set_Drawing_On(1);
    Draw_World_Line(x, y - 9, end, y - 9);
    Set_Drawing_On(drawing);
    widgetFontFlags = flags;
    widgetTextColour = colour;
}

void Add_Factor_Legend(int x, int y, int n, const FactorColumn *columns) {
    if (currentWidgetArea < 0 || !columns) return;
    widgetTextColour = Nearest_RGB_Color(128, 128, 128);
    widgetFontFlags = kDialogFont;
    // The names start at one common distance: a symbol of 6 characters with an index of 2 needs 48
    // + 12 + 5 = 65, shorter ones keep 50.
    int d = 50;
    for (int i = 0; i < n; ++i)
        if (columns[i].name[0])
            d = std::max(d, 8 * static_cast<int>(std::strlen(columns[i].symbol)) +
                                6 * static_cast<int>(std::strlen(columns[i].index)) + 5);
    int line = 0;
    for (int i = 0; i < n; ++i) {
        const FactorColumn &c = columns[i];
        if (!c.name[0]) continue;
        // The line number advances only for named columns, so skipped ones leave no hole.
        const int ly = y + 18 * line++;
        if (c.index[0])
            Put_Indexed_Label(x, ly, c.symbol, c.index, &factorHeadCell);
        else
            Put_Label(x, ly, c.symbol, 1);
        Put_Label(x + d, ly, c.name, 1);
    }
}
