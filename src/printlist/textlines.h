// Table blocks, single text lines, check lines and vertical positions of
// the print list (module ioliwrt).
//
// A "#SHOWTABLE" block: the keyword, three title counts a b c, the title
// lines (" " + text), the column line "p q -1 -1 [n]" (with n column
// positions on the next line), body lines (" " + text, "╬t" to the next
// column) and "#END_OF_TEXT". Print-list format versions below 335 write the
// text lines of this module as such blocks, later ones as paragraphs.
//
// Static texts are noted; the next call of the same function overwrites them.
#pragma once

#include <cstdio>

// Width of the text area in cm [17]; paragraph type of plain text lines and
// index of the line-capacity table [7]; trailing zeros of decimals removed
// from text lines when set [0].
extern double oliTextWidth;
extern int oliTextType;
extern int trimZeros;
double Get_Oli_Text_Width();
void Set_Oli_Text_Width(double cm);
void Set_Oli_Text_Type(int type);
int Get_Oli_Text_Type();
void Set_Oli_Trim_Zeros(int flag);
int Get_Oli_Trim_Zeros();

// Characters that fit between the left margin and the right edge in the font.
int Get_Oli_Line_Characters(int font);
int Get_Oli_Current_Line_Characters();
int Get_Oli_Trimmed_Length(const char *text);

// Vertical position (nothing for a null stream); a line is 0.38 cm, a small
// line 0.286 cm.
void Move_Oli_Lines(std::FILE *stream, int n);
void Move_Oli_Position_CM(std::FILE *stream, double cm);
void Return_Oli_Position(std::FILE *stream);
void Reserve_Oli_Lines(std::FILE *stream, int n);
void Reserve_Oli_Small_Lines(std::FILE *stream, int n);
// Ten slots 0..9: the lowest free one, or -1 when all are used.
int Store_Oli_Position(std::FILE *stream);
void Restore_Oli_Position(std::FILE *stream, int slot);   // and frees the slot
void Return_To_Oli_Position(std::FILE *stream, int slot); // the slot stays used
void Free_Oli_Position(int slot);
void Clear_Oli_Positions();

// 1 when the mark-up opened by code (two bytes, e.g. "╬\") is still open at
// position (a pointer into text).
int Is_Oli_Markup_Open(const char *text, const char *code, const char *position);
int Is_Oli_Subscript_Open(const char *text, const char *position);
int Is_Oli_Superscript_Open(const char *text, const char *position);
int Is_Oli_Caption_Open(const char *text, const char *position);
int Is_Oli_Bold_Open(const char *text, const char *position);
int Is_Oli_Code_s_Open(const char *text, const char *position);
// Replaces every pattern, writing again after each replacement the codes
// open there; text holds size bytes and the result is cut to size - 1.
void Replace_Keeping_Oli_Markup(char *text, const char *pattern, const char *replacement, int size);

// A line of plain text (formatted into 255 characters).
void Write_Oli_Text_Line(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Emphasised (type 3) and title (type 5) lines.
void Write_Oli_Emphasised_Line(std::FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Write_Oli_Emphasised_Line_Always(std::FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Write_Oli_Title_Line(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// A paragraph with one tab stop at position cm.
void Write_Oli_Tabbed_Text(std::FILE *stream, double position, const char *text);
void Write_Oli_Tabbed_Text_F(std::FILE *stream, double position, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// The text as a text line, and unless noMark a bold "!!" at the right edge.
void Write_Oli_Marked_Line(std::FILE *stream, const char *text, int noMark);
// The program directory's version text near the right edge.
void Write_Oli_Program_Version(std::FILE *stream, const char *directory);

// Relation of a to b at decimals: 61 '=', 62 '>', 60 '<', and -9 (0xF7,
// within the tolerance) for Compare_Oli_Values_Tolerance.
int Compare_Oli_Values_Tolerance(double a, double b, int decimals, double tolerance);
int Compare_Oli_Values(double a, double b, int decimals);
// "a [unit] c b [unit]" and with a name "  ê name = x [unit]" for the value
// the check type selects. Static text.
const char *Format_Oli_Check_Text(double a, double b, int decimals, double tolerance, int type,
                                  const char *name, const char *unit);
// "value c limit" and, when the check with the operator fails, "  ê  name =
// limit"; into destination of size bytes (cut to fit). Returns destination.
char *Format_Oli_Check_Relation(const char *name, double value, const char *op, double limit, int decimals,
                                char *destination, int size);
// label, the relation, unit and okText, or bold relation and failText; 1 when
// the check holds. With a stream the line is written (Write_Oli_Marked_Line).
int Write_Oli_Check_Line(std::FILE *stream, const char *label, double value, const char *op, double limit,
                         int decimals, const char *unit, const char *okText, const char *failText);

// Back to the start values (tests).
void Reset_Oli_Text_Lines();
