// Slot table, row list and column records of the table editors, and the row
// operations behind the icons and the column menu. Nothing here draws.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialog/table_editor.h"
#include "foundation/memhooks.h"

// Keeps the tables in a fixed array of slots, each owning a doubly linked list of row records, an
// optional template row and a list of columns. The public functions reach a slot through
// Get_Table_Editor, while the row operations take the table pointer directly. Link_After is the
// one place where rows enter a list and Delete_Table_Row the one where a single row leaves it;
// both keep firstRow, lastRow and rowCount in step. Sorting and filling work on the records and
// leave the links as they are.
TableEditor tableEditors[kTableEditorSlots];

namespace {

// Makes an unlinked row with its own copy of the record, or a zeroed record when none is given.
// Returns null without leaving anything allocated if either allocation fails.
TableRowLink *New_Link(int rowSize, const void *record) {
    auto *link = static_cast<TableRowLink *>(std::calloc(1, sizeof(TableRowLink)));
    if (!link) return nullptr;
    // At least one byte is requested, because calloc may return null for size 0 and that would
    // look like a failure.
    link->data = std::calloc(1, rowSize > 0 ? static_cast<size_t>(rowSize) : 1);
    if (!link->data) {
        std::free(link);
        return nullptr;
    }
    if (record && rowSize > 0) std::memcpy(link->data, record, static_cast<size_t>(rowSize));
    return link;
}

void Free_Link(TableRowLink *link) {
    if (!link) return;
    std::free(link->data);
    std::free(link);
}

// Inserts the link after the given row, or at the front when after is null. For an empty table
// lastRow is null, so appending takes the front path and the link becomes both first and last.
void Link_After(TableEditor *t, TableRowLink *after, TableRowLink *link) {
    link->previous = after;
    // The old successor must be read here, before after->next or firstRow is overwritten below.
    link->next = after ? after->next : t->firstRow;
    if (link->next)
        link->next->previous = link;
    else
        t->lastRow = link;
    if (after)
        after->next = link;
    else
        t->firstRow = link;
    ++t->rowCount;
}

// Does no range check; the callers first make sure that offset to offset + sizeof(double) lies
// within the row.
double *Column_Value(void *record, const TableColumn *column) {
    return reinterpret_cast<double *>(static_cast<unsigned char *>(record) + column->offset);
}

} // namespace

// The common gate for handles: an index outside the array or a slot not in use gives null, which
// callers treat as nothing to do.
TableEditor *Get_Table_Editor(int table) {
    if (table < 0 || table >= kTableEditorSlots || !tableEditors[table].inUse) return nullptr;
    return &tableEditors[table];
}

void Reset_Table_Editors() {
    for (int k = 0; k < kTableEditorSlots; ++k)
        Free_Table_Editor(k);
}

// Takes the lowest free slot and returns its index, or -1 when all are in use. A freed handle can
// therefore come back for another table.
int Create_Table_Editor(int area, int top, int left, int right, int rowHeight, int rowSize,
                        TableRowFunction rowFunction) {
    for (int k = 0; k < kTableEditorSlots; ++k) {
        TableEditor &t = tableEditors[k];
        if (t.inUse) continue;
        // Zeroing the slot means no rows, no columns, all options off and a maximum of 0, which
        // stands for no limit.
        t = TableEditor{};
        t.inUse = 1;
        t.area = area;
        t.top = top;
        t.left = left;
        t.right = right;
        t.rowHeight = rowHeight;
        t.rowSize = rowSize;
        t.rowFunction = rowFunction;
        return k;
    }
    return -1;
}

// Switches the option on and sets its offset from the row's left and top. A second call only moves
// it, and an unknown option is ignored.
void Set_Table_Option(int table, int option, int dx, int dy) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    TableOptionPlace *place = option == kTableDelete       ? &t->deleteIcon
                              : option == kTableDuplicate  ? &t->duplicateIcon
                              : option == kTableAppend     ? &t->appendIcon
                              : option == kTableRowNumbers ? &t->rowNumbers
                                                           : nullptr;
    if (place) *place = {1, dx, dy};
}

// A value of 0 or less means no limit. Rows already present stay, and Append_Table_Row does not
// consult the maximum.
void Set_Table_Max_Rows(int table, int n) {
    if (TableEditor *t = Get_Table_Editor(table)) t->maxRows = n;
}

void Set_Table_Template_Row(int table, const void *record) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t || !record) return;
    // The template's memory is allocated once and overwritten by later calls. Rows appended from
    // it earlier are separate copies and do not change.
    if (!t->templateRow) t->templateRow = New_Link(t->rowSize, nullptr);
    if (!t->templateRow) return;
    std::memcpy(t->templateRow->data, record, static_cast<size_t>(t->rowSize));
}

// Returns the table's own copy of the record, valid until that row is freed. A null record gives a
// zeroed row.
void *Append_Table_Row(int table, const void *record) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return nullptr;
    TableRowLink *link = New_Link(t->rowSize, record);
    if (!link) return nullptr;
    Link_After(t, t->lastRow, link);
    return link->data;
}

// Starts a walk through the rows that Get_Next_Table_Row continues. Each table has a single
// cursor, so two walks over the same table cannot be nested.
void *Get_First_Table_Row(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return nullptr;
    t->cursor = t->firstRow;
    return t->cursor ? t->cursor->data : nullptr;
}

void *Get_Next_Table_Row(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Get_Table_Row_Count(int table) {
    TableEditor *t = Get_Table_Editor(table);
    return t ? t->rowCount : 0;
}

// Finds the row by the record's address, not its contents, so only pointers handed out by the
// table match. Counting starts at 1; 0 means not found.
int Get_Table_Row_Number(int table, const void *record) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t || !record) return 0;
    int k = 1;
    for (TableRowLink *link = t->firstRow; link; link = link->next, ++k)
        if (link->data == record) return k;
    return 0;
}

// Empties the table but keeps its template, columns and options. Pending delete and duplicate
// clicks are dropped because they name links that no longer exist.
void Free_Table_Rows(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    for (TableRowLink *link = t->firstRow; link;) {
        // The successor has to be read before the link is freed.
        TableRowLink *next = link->next;
        Free_Link(link);
        link = next;
    }
    t->firstRow = t->lastRow = t->cursor = nullptr;
    t->rowCount = 0;
    t->pendingDelete = t->pendingDuplicate = 0;
}

void Move_Table_Editor(int table, int top, int left) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    // The shift is computed before left and top are overwritten. Moving a table from left 20,
    // right 300 to left 50 gives dx 30 and right 330; the column icons shift by the same amount.
    const int dx = left - t->left, dy = top - t->top;
    t->right += dx;
    t->left = left;
    t->top = top;
    for (TableColumn *c = t->firstColumn; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Free_Table_Editor(int table) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    // The rows, the template and the columns are freed before the slot is zeroed, since zeroing
    // loses the pointers to them and marks the slot free.
    Free_Table_Rows(table);
    Free_Link(t->templateRow);
    for (TableColumn *c = t->firstColumn; c;) {
        TableColumn *next = c->next;
        std::free(c);
        c = next;
    }
    *t = TableEditor{};
}

void Free_View_Area_Tables(int area) {
    for (int k = 0; k < kTableEditorSlots; ++k)
        if (tableEditors[k].inUse && tableEditors[k].area == area) Free_Table_Editor(k);
}

TableRowLink *Find_Table_Row_Link(TableEditor *table, std::intptr_t token) {
    if (!table || !token) return nullptr;
    for (TableRowLink *link = table->firstRow; link; link = link->next)
        if (reinterpret_cast<std::intptr_t>(link) == token) return link;
    return nullptr;
}

// A missing neighbour on either side means the row was first or last, so firstRow or lastRow moves
// instead.
void Delete_Table_Row(TableEditor *t, TableRowLink *link) {
    if (!t || !link) return;
    if (link->previous)
        link->previous->next = link->next;
    else
        t->firstRow = link->next;
    if (link->next)
        link->next->previous = link->previous;
    else
        t->lastRow = link->previous;
    // Deleting the row under the cursor ends a running walk: the next Get_Next_Table_Row returns
    // null until Get_First_Table_Row starts again.
    if (t->cursor == link) t->cursor = nullptr;
    Free_Link(link);
    --t->rowCount;
}

void Duplicate_Table_Row(TableEditor *t, TableRowLink *link) {
    if (!t || !link) return;
    TableRowLink *copy = New_Link(t->rowSize, link->data);
    if (!copy) Stop_Out_Of_Memory();
    Link_After(t, link, copy);
}

int Table_At_Max_Rows(const TableEditor *t) { return t->maxRows > 0 && t->rowCount >= t->maxRows; }

int Append_Template_Row(TableEditor *t) {
    // Without a template there is no record to append; at the maximum the
    // icon is hidden, and a click recorded before stays without effect.
    if (!t || !t->templateRow || Table_At_Max_Rows(t)) return 0;
    TableRowLink *copy = New_Link(t->rowSize, t->templateRow->data);
    if (!copy) Stop_Out_Of_Memory();
    Link_After(t, t->lastRow, copy);
    return 1;
}

void Add_Table_Column(int table, int x, int y, int width, int flags, const char *format, int offset) {
    TableEditor *t = Get_Table_Editor(table);
    if (!t) return;
    auto *c = static_cast<TableColumn *>(std::calloc(1, sizeof(TableColumn)));
    if (!c) Stop_Out_Of_Memory();
    // The format is copied and cut to 35 characters plus the terminating zero; without one,
    // "%14.8f" is used.
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->width = width;
    c->offset = offset;
    c->sortable = (flags & kColumnSortable) ? 1 : 0;
    c->fillable = (flags & kColumnFillable) ? 1 : 0;
    if (t->lastColumn)
        t->lastColumn->next = c;
    else
        t->firstColumn = c;
    t->lastColumn = c;
}

// Compares each row with all later ones and exchanges whole records when they are out of order.
// Ascending, 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The links keep their places, so a record
// pointer held by a caller may show another row's contents afterwards.
void Sort_Table_Column(TableEditor *t, const TableColumn *column, int descending) {
    if (!t || !column || t->rowSize <= 0) return;
    // The double must lie completely inside the record, or nothing is sorted; the fill below
    // applies the same test.
    if (column->offset < 0 || column->offset + static_cast<int>(sizeof(double)) > t->rowSize) return;
    void *scratch = std::malloc(static_cast<size_t>(t->rowSize));
    if (!scratch) return;
    const size_t size = static_cast<size_t>(t->rowSize);
    for (TableRowLink *i = t->firstRow; i; i = i->next) {
        for (TableRowLink *j = i->next; j; j = j->next) {
            const double vi = *Column_Value(i->data, column), vj = *Column_Value(j->data, column);
            // Equal values are not exchanged, since both comparisons are strict.
            if (descending ? vi < vj : vi > vj) {
                std::memcpy(scratch, i->data, size);
                std::memcpy(i->data, j->data, size);
                std::memcpy(j->data, scratch, size);
            }
        }
    }
    std::free(scratch);
}

// Range 1 ignores first and last. With range 2, rows 3 to 5, start 10 and increment 2, these rows
// get 10, 12 and 14.
void Fill_Table_Column_Values(TableEditor *t, const TableColumn *column, int range, int first, int last,
                              double start, double increment) {
    if (!t || !column) return;
    if (column->offset < 0 || column->offset + static_cast<int>(sizeof(double)) > t->rowSize) return;
    // k numbers all rows from 1, while j counts only the rows written, so the first row of the
    // range gets exactly the start value.
    int k = 1, j = 0;
    for (TableRowLink *link = t->firstRow; link; link = link->next, ++k) {
        if (range == 2 && (k < first || k > last)) continue;
        *Column_Value(link->data, column) = start + j * increment;
        ++j;
    }
}
