// Table editors: a list of fixed-size row records of the caller shown in a
// view area, one row under the other, each row drawn by the caller's row
// function as ordinary view items on a copy of the record that the table
// owns. Per option the toolkit adds delete and duplicate icons, row numbers
// and an append icon; Up and Down after an in-place edit move to the same
// field of the neighbouring row. Columns name a double member of the row
// record and offer sorting and an arithmetic fill.
//
// Handles are slot numbers 0..54; an invalid handle or a free slot makes
// every operation a no-op (getters give 0 or null). Clicks on the icons store
// row links and columns as intptr_t; a stored link is looked up in the row
// list before it is used.
#pragma once

#include <cstdint>

inline constexpr int kTableEditorSlots = 55;

enum TableOption { kTableDelete = 1, kTableDuplicate = 2, kTableAppend = 3, kTableRowNumbers = 4 };
inline constexpr int kColumnSortable = 1;
inline constexpr int kColumnFillable = 2;

// Called once per row and build as function(1, area, left, row top, record).
using TableRowFunction = int (*)(int mode, int area, int x, int y, void *record);

struct TableRowLink {
    void *data; // row size bytes, owned by the table
    TableRowLink *previous, *next;
};

struct TableColumn {
    char format[36];
    int x, y; // content position of the icon's centre
    int width;
    int offset; // byte offset of the column's double in the row record
    int sortable, fillable;
    TableColumn *next;
};

struct TableOptionPlace {
    int on, dx, dy;
};

struct TableEditor {
    int inUse;
    int area;
    int rowCount;
    int rowSize;
    int top, left, right;
    int rowHeight;
    std::intptr_t appendRequest;
    int maxRows;
    TableOptionPlace deleteIcon, duplicateIcon, appendIcon, rowNumbers;
    std::intptr_t pendingDelete, pendingDuplicate;
    TableRowFunction rowFunction;
    TableColumn *firstColumn, *lastColumn;
    std::intptr_t pendingColumn;
    TableRowLink *templateRow;
    TableRowLink *firstRow, *lastRow;
    TableRowLink *cursor;
};

extern TableEditor tableEditors[kTableEditorSlots];
TableEditor *Get_Table_Editor(int table);
void Reset_Table_Editors();

int Create_Table_Editor(int area, int top, int left, int right, int rowHeight, int rowSize,
                        TableRowFunction rowFunction);
void Set_Table_Option(int table, int option, int dx, int dy);
void Set_Table_Max_Rows(int table, int n);
void Set_Table_Template_Row(int table, const void *record);
void *Append_Table_Row(int table, const void *record);
void Build_Table_Items(int table);
int Handle_Table_Mouse(int table);
void *Get_First_Table_Row(int table);
void *Get_Next_Table_Row(int table);
int Get_Table_Row_Count(int table);
int Get_Table_Row_Number(int table, const void *record);
void Free_Table_Rows(int table);
void Move_Table_Editor(int table, int top, int left);
void Free_Table_Editor(int table);
void Free_View_Area_Tables(int area);

// ---- Row operations behind the icons ----
// The link stored by a click, when it is still a row of the table.
TableRowLink *Find_Table_Row_Link(TableEditor *table, std::intptr_t token);
void Delete_Table_Row(TableEditor *table, TableRowLink *link);
// Inserts a copy of the row right after it; stops the program without memory.
void Duplicate_Table_Row(TableEditor *table, TableRowLink *link);
// 1 when a copy of the template row was appended; 0 without a template row
// or at the maximum.
int Append_Template_Row(TableEditor *table);
// 1 when the maximum number of rows is set and reached.
int Table_At_Max_Rows(const TableEditor *table);

// ---- Columns ----
void Add_Table_Column(int table, int x, int y, int width, int flags, const char *format, int offset);
void Sort_Table_Column(TableEditor *table, const TableColumn *column, int descending);
// "gesamte Spalte" (range 1): every row; "Zeilenausschnitt" (range 2): the
// rows first..last (1-based). Row k of the range gets start + k * increment.
void Fill_Table_Column_Values(TableEditor *table, const TableColumn *column, int range, int first, int last,
                              double start, double increment);
// Menu handlers: work on the table and column whose menu runs.
int Sort_Table_Column_Ascending();
int Sort_Table_Column_Descending();
int Fill_Table_Column();
// The column menu of a clicked column icon.
void Run_Table_Column_Menu(TableEditor *table, TableColumn *column);
