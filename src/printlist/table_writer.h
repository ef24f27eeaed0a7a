// The table writer OliTabelle (module ioliwrt): a table of result columns
// as one "#SHOWTABLE" block with group, caption and unit lines, one line per
// row, marks for extreme values, a total row and footnotes.
//
// The caller describes the table column by column in OliTableColumn records
// (allocated and preset with Alloc_Oli_Table_Columns); the writer sizes the
// columns itself, so the widths given are minimum widths. Every cell is a
// blank and its field, so a column takes its width + 1 characters.
#pragma once

#include <cstdio>

struct OliTableColumn {
    char group[100];  // caption above a group of columns; "=" continues the group before
    char caption[75]; // leading "-" sets it left, "+" right, else centred ["Nr"]
    char unit[45];    // unit line text, or the kind "TXT", "CHAR", "GEW", "ZZ" ["ZZ"]
    int width;        // minimum width in characters [4]
    int decimals;     // of a number column; for "TXT" the stride of the text array [0]
    const void *values;
    int stride;              // bytes between two values when above 0 [-1]
    double factor;           // a number is printed multiplied by it [1]
    int markA;               // rows underlined: 0 none, -1 smallest, 2 / -2 largest / smallest
    int markB;               // magnitude, 3 both magnitudes, any other value the largest; markB bold
    const int *boldRows;     // per row: non-zero prints the cell bold
    int sum;                 // non-zero: the column gets a total
    const int *footnoteKeys; // per row a footnote key (0 none)
    int tabStop;             // non-zero: the column gets a column position [1]
};

// One row of a "GEW" column: the bars of a reinforcement layer.
struct OliTableBars {
    int count;         // 0 empty cell, negative "---"
    int bundle;        // bars per bundle
    int diameterIndex; // into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40 mm
    char reserved[292];
};
static_assert(sizeof(OliTableBars) == 304, "a bar record of a GEW column is 304 bytes");

struct OliTableOptions {
    int rows;
    int flags;
    int *rowEnabled; // rows ints, 1 each; 0 leaves a row out
    int *rowRules;   // or null; non-zero draws a rule under the row
    int *keyChanges; // or null; non-zero draws a rule between the row and the next
    int keyColumn;   // -1 none; the key of the jumps the thinning keeps
    int noteCount;
    const char *const *notes;
};

// Flags of OliTabelle.
inline constexpr int kOliTableNoUnits = 0x1;
inline constexpr int kOliTableSkipZeroRows = 0x2;
inline constexpr int kOliTableNoMoves = 0x4;
inline constexpr int kOliTableNumbered = 0x8;
inline constexpr int kOliTableThin = 0x10;
inline constexpr int kOliTableFitValues = 0x20;
inline constexpr int kOliTableKeepTogether = 0x40;
inline constexpr int kOliTableExactWidths = 0x80;
inline constexpr int kOliTableExtremesOnly = 0x100;
inline constexpr int kOliTableReverse = 0x200;
inline constexpr int kOliTableFlowBefore = 0x400;

extern int tableRowThreshold; // tables of at least so many rows may break [100]
extern int tableColumnCount;  // descriptors allocated last

// (Re)allocates count preset descriptors into *array; 0 on success, 1 when
// there is no memory (the old array stays).
int Alloc_Oli_Table_Columns(int count, OliTableColumn **array);
void Free_Oli_Table_Columns(OliTableColumn **array);
int Is_Oli_Number_Column(const OliTableColumn *column);
int Get_Oli_Visible_Length(const char *text);

// The new number of footnotes; 0 when a footnote with that mark exists, the
// unchanged count when one with that key exists.
int Add_Oli_Table_Footnote(int key, const char *mark, const char *text);
int Get_Oli_Table_Footnote_Count();
void Clear_Oli_Table_Footnotes();
void Set_Oli_Table_Row_Threshold(int n);

// Mode 0 largest, 1 smallest, 2 largest magnitude, 3 smallest magnitude;
// among the enabled rows (all when null) whose value is not special; -1 when none.
int Find_Extreme_Row(int mode, int count, const double *values, const int *enabled);

// One cell into out (size bytes); the visible width written.
int Format_Oli_Table_Cell(const OliTableColumn *column, const void *values, int row, int width, int textWidth,
                          int decimals, double factor, int underline, int bold, char *out, int size,
                          const int *footnoteKey);

// 0 when written (or nothing to write), 1 when fewer descriptors were
// allocated than columns are passed: then a red line in the list says so.
int OliTabelle(std::FILE *stream, int columns, int rows, const OliTableColumn *descriptors,
               const int *rowEnabled, const int *rowRules, int highlight, int flags, const int *titleCounts,
               const char *const *titleLines, int noteCount, const char *const *notes);

void Init_Oli_Table_Options(OliTableOptions *options, int rows);
void Free_Oli_Table_Options(OliTableOptions *options);
int Write_Oli_Table(std::FILE *stream, int rows, int columns, const OliTableColumn *descriptors,
                    const OliTableOptions *options);

// A named parameter: its values (number kinds: doubles; "TXT": texts;
// "GEW": bar records), one per value column.
struct OliParameterRecord {
    char name[45];
    char unit[15];
    const double *values;
    const char *const *texts;
    const OliTableBars *bars;
    double factor;
    int decimals;
};
void Write_Oli_Parameter_Table(std::FILE *stream, int count, int valueColumns,
                               const OliParameterRecord *records);

// Back to the start (tests).
void Reset_Oli_Table_Writer();
