// ASCII control-word files: tables of numbers that users prepare in a plain
// text file (from a spreadsheet, say) and import. A line that begins with '#'
// starts the section named by the character after it; the lines below hold
// numbers separated by blanks, tabs or semicolons, with a comma or point as
// decimal mark; a row may run over several lines, and the text behind the
// last number of a row is its name. Also here: the modal sheet that asks for
// the file name, and writers of sections and of a section template.
#pragma once

#include <cstdio>

inline constexpr int kControlWordMaxNumbers = 20; // numbers a row
inline constexpr int kControlWordLineMax = 255;   // a longer line is read in pieces
inline constexpr int kControlWordStaging = 30000; // numbers of the column reader and section writer

// Results of Read_Control_Word_Section (the row count goes to *rows).
inline constexpr int kSectionNoRows = 0;
inline constexpr int kSectionRowsRead = 1;
// All capacity rows were read and more followed in the section: the rest was dropped.
inline constexpr int kSectionRowsCut = 2;
// A row holds a number that cannot be taken ("12abc", "nan", "inf", 1e39):
// the reading stops there (Get_Control_Word_Refusal says where).
inline constexpr int kSectionRowRefused = 3;
struct ControlWordRefusal {
    int row = 0;  // the refused row, counted from 1
    int line = 0; // its line in the file, counted from 1
    char token[32] = "";
};
// Where the last reading refused a row.
const ControlWordRefusal &Get_Control_Word_Refusal();

// Reads the rows of section letter from the current position: row r's n
// numbers to values[r * stride], its name (when names is set and nameSize >
// 0) to names + r * nameSize. Reads as many rows as fit in capacity numbers.
// Returns kSectionRowsRead, kSectionRowsCut, or kSectionNoRows (rows 0); for n
// outside 1..20 or a null stream 0 with rows untouched. After a section the
// stream stands at the next control word.
int Read_Control_Word_Section(std::FILE *stream, double *values, int n, int stride, int capacity, char *names,
                              int nameSize, int letter, int *rows);

// Results of Import_Control_Word_Section.
inline constexpr int kImportCancelled = -1; // no file chosen or it cannot be read; rows untouched
// Otherwise the reader's result: kSectionNoRows (rows 0), kSectionRowsRead, kSectionRowsCut.

// Asks for a file (Open_File_Name_Sheet(0)) and reads maxRows rows of section
// letter; tells the user when rows beyond maxRows were dropped, and when a
// row was refused (then no row is taken: rows 0, kSectionRowRefused).
int Import_Control_Word_Section(double *values, int *rows, int n, int stride, int maxRows, char *names,
                                int nameSize, int letter);

// The modal sheet "DATEI ÖFFNEN ZUM LESEN/SCHREIBEN": mode 0 opens the typed
// file for reading, 1 for writing. The stream, or null when cancelled or the
// file cannot be opened (the user is told). The name and the sheet's place
// are kept for the next call.
std::FILE *Open_File_Name_Sheet(int mode);

// Section letter with k numbers a row (1..3) dealt out to x, y, z (x only for
// k = 1, ...). The reader's result; *rows the row count. At most
// kControlWordStaging numbers are read (kSectionRowsCut when more follow).
int Read_Control_Word_Columns(std::FILE *stream, double *x, double *y, double *z, int k, int *rows,
                              int maxRows, int letter);
// "#name", one line " %f" × k per row, an empty line. 1, or 0 for a null
// stream, k outside 1..3, a missing column or a write error.
int Write_Control_Word_Section(std::FILE *stream, const double *x, const double *y, const double *z, int k,
                               int rows, const char *name);
// A commented template of a ring-shaped cross-section (coordinates in cm)
// written to a file the user names; 1 when written, 0 when cancelled or failed.
int Write_Circular_Section_Template(double outerRadius, double holeRadius, double outerCover,
                                    double innerCover, int lineTies, int points);
// One line of at most min(size, 255) characters without its line break and
// trailing blanks; static buffer.
const char *Read_Padded_Line(std::FILE *stream, int size);
// The host message "Lesen z.Zt. nicht möglich".
void Show_Read_Not_Possible();

// Back to the start state: the kept file name, the sheet's place, the file
// dialog's folder (tests).
void Reset_Ascii_File_State();
