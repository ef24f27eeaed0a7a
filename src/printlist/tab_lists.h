// Tab lists, legends and the literature list of the print list (module
// ioliwrt).
//
// A tab list writes one cell per call into a paragraph with explicit tab
// stops; the cells fill the columns row by row. The legend collects the
// symbols a section uses (name and explanation) and prints them packed into
// lines or as a two-column list. The literature list numbers the titles cited
// and prints them under "Literatur und Normen:".
#pragma once

#include <cstdio>

// ---- Tab lists ----
extern int tabListType; // paragraph type of tab lists [7]
extern int tabListColumns;
extern int tabListColumn; // column of the next cell, -1 while none is open
extern int tabListOpen, tabListEndPending, tabListFirstCellPlain;

void Set_Oli_Tab_List_Type(int type);
int Get_Oli_Tab_List_Type();
// Positions in the paragraph layer's tab measure (kind 2). A first position
// of 0 writes the first cell of a row without a tab.
void Begin_Oli_Tab_List(int count, const double *positions);
void Begin_Oli_Tab_List_2(double p1, double p2);
void Begin_Oli_Tab_List_3(double p1, double p2, double p3);
// One cell (formatted into 255 characters); the column of the next cell.
int Write_Oli_Tab_Cell(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Write_Oli_Tab_Cells_3(std::FILE *stream, const char *cell1, const char *cell2, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// "value sign limit" as third cell; the formats take one double each.
int Write_Oli_Check_Cells(std::FILE *stream, const char *cell1, const char *cell2, const char *valueFormat,
                          double value, char sign, const char *limitFormat, double limit);
// As above; when ok is 0 the relation is bold, the note follows and a bold
// "!!" stands at the right edge of the row.
int Write_Oli_Check_Cells_Marked(std::FILE *stream, const char *cell1, const char *cell2,
                                 const char *valueFormat, double value, char sign, const char *limitFormat,
                                 double limit, int ok, const char *note);
void Add_Oli_Space_Lines(std::FILE *stream, int n);
// Ends the paragraph and the list; the result of End_Oli_Text.
int End_Oli_Tab_List(std::FILE *stream);

// ---- Legend ----
inline constexpr int kOliLegendEntries = 75;
void Clear_Oli_Legend();
int Get_Oli_Legend_Count();
void Save_Oli_Legend_Count();
void Restore_Oli_Legend_Count();
void Drop_Oli_Legend_Entries(int n);
// 0 when the name is there already (or the legend is full), else the length
// of the new legend line "name╬r - explanation╬r". The name is data; only the
// explanation is a format.
int Add_Oli_Legend_Entry(const char *name, const char *explanationFormat, ...)
    __attribute__((format(printf, 2, 3)));
// The name is nameFormat with n, the explanation explanation with n.
int Add_Oli_Legend_Entry_N(const char *nameFormat, const char *explanation, int n);
// The title is cited in the literature list; the explanation is
// referenceFormat with the title's number (and the title after it).
int Add_Oli_Legend_Literature(const char *nameFormat, const char *referenceFormat, const char *title);
int Add_Oli_Legend_Literature_N(const char *nameFormat, const char *referenceFormat, int n,
                                const char *title);
const char *Get_Oli_Legend_Line(int index); // "" outside the legend
void Write_Oli_Legend(std::FILE *stream);
void Write_Oli_Legend_Table(std::FILE *stream);

// ---- Literature ----
inline constexpr int kOliLiteratureTitles = 20;
void Clear_Oli_Literature();
// The title's number from 1; an equal title keeps its number. 0 when the list
// is full and the title is not in it.
int Add_Oli_Literature(const char *title);
int Get_Oli_Literature_Count();
void Write_Oli_Literature_List(std::FILE *stream);

// Back to the start (tests).
void Reset_Oli_Tab_Lists();
