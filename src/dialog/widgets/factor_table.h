// A small table model for pages that show a row of factors side by side:
// each column has a name, a symbol with an index, a unit line, an x offset
// and a width. The library lays out the columns, draws their heads and a
// legend of the symbols; the value fields under the heads are the caller's.
#pragma once

struct FactorColumn {
    char name[101];
    char symbol[51];
    char index[11];
    char unit[21];
    int x;     // offset from the table's x
    int extra; // kept for the caller
    int width;
    int gap;
};
static_assert(sizeof(FactorColumn) == 200);

struct FactorTable {
    int x;
    int count;
    FactorColumn *columns;
    int minimumEndX; // -1: none
};

void Init_Factor_Table(FactorTable *table, int capacity);
void Init_Factor_Columns(FactorTable *table, int capacity, FactorColumn **columns);
void Free_Factor_Table(FactorTable *table);
int Get_Factor_Table_Width(const FactorTable *table);
void Append_Factor_Column(FactorTable *table, const char *name, const char *symbol, const char *index,
                          const char *unit, int extra, int width, int gap);
void Draw_Factor_Head(int x, int y, int count, const FactorColumn *columns);
void Draw_Factor_Table_Head(int x, int y, const FactorTable *table);
void Add_Factor_Legend(int x, int y, int n, const FactorColumn *columns);
