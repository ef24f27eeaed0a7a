// Paragraph layer of the print list (module ioliwrt): running text in
// "#SHOWPARA" blocks.
//
// Callers never write format records themselves: they set fields of the one
// current ParagraphFormat through the setters and call Write_Oli_Text; the
// layer compares that format with the one it wrote last and opens a block,
// starts a new paragraph or continues the open line. End_Oli_Text closes the
// block; every writer of a block of its own (tables, graphics, headings, the
// host's layout calls) calls it first, so blocks never nest.
//
// One global state serves one print list at a time; every call passes the
// stream, and all output goes through the fprintf entry of the stdio table
// the program handed to the host (plain fprintf when none was handed over).
// Results: 0 success, -1 for a null stream or a failed write.
#pragma once

#include <cstdio>

#include "printlist/blocks.h"

using OliDataWriter = int (*)(std::FILE *stream, void *userData); // non-zero on success

struct ParagraphFormat {
    unsigned int flags;        // caller bits 0x8, 0x80, 0x100; content bits recomputed when written
    OliDataWriter dataWriter1; // optional caller data lines after the flags word
    OliDataWriter dataWriter2; // further caller data lines
    int type;                  // 4 body text, 5 level-1 headings and titles, 3 secondary, 7 text lines
    double spaceBefore;        // cm
    double firstLineIndent;    // cm
    int spaceBeforeKind;       // measure kind flags
    int firstLineIndentKind;
    double leftIndent;  // cm
    double rightIndent; // cm
    int leftIndentKind;
    int rightIndentKind;
    double scale;            // 1.0 = none
    int pairA, pairB;        // written as one line when either is non-zero
    OliDataWriter tabWriter; // the tab-stop record; the layer sets Write_Oli_Tab_Stops
    void *userData;          // passed to the three writers
};

// Written after a paragraph's text.
struct ParagraphEnd {
    int flags;
    double space; // cm
    int kind;     // measure kind flags (2)
};

// Every field zero or null except type 4, the four measure kinds 2, scale 1.
extern const ParagraphFormat defaultParagraphFormat;

// printf into a 1000-character buffer and write as paragraph text; a text
// without a final "\n" leaves the line open for the next call. -1 (nothing
// written) when the text does not fit into 999 characters.
int Write_Oli_Text(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Closes the open block; -1 when none was open.
int End_Oli_Text(std::FILE *stream);

// Setters and getters of the current format (they start the layer).
void Begin_Oli_Paragraph(); // defaults, no tab stops, and the next text starts a new paragraph
int Set_Oli_Paragraph_Type(int type);
void Add_Oli_Space_Before(double cm);
void Set_Oli_First_Line_Indent(double cm);
void Set_Oli_Scale(double factor);
void Set_Oli_Left_Indent(double cm);
void Set_Oli_Right_Indent(double cm);
void Set_Oli_Paragraph_Flags(unsigned int bits); // replaces bits 0x8, 0x80, 0x100
void Mark_Oli_Paragraph_End();                   // the open paragraph's end record carries 0x2000
int Get_Oli_Paragraph_Type();
double Get_Oli_First_Line_Indent();
double Get_Oli_Scale();
double Get_Oli_Left_Indent();
double Get_Oli_Right_Indent();

// Tab stops of the current format (these do not start the layer). At most
// 100 explicit stops; count <= 0 or no positions clears them.
inline constexpr int kOliMaxTabStops = 100;
void Set_Oli_Tab_Stops(int defaultKind, const int *kinds, const double *positions, int count);
void Set_Oli_Tab_Spacing(int kind, double width); // a stop every width cm
void Clear_Oli_Tab_Stops();

// Record writers, for the layer and for block writers.
int Write_Oli_Paragraph_Format(std::FILE *stream, const ParagraphFormat *format, int withHeader);
int Write_Oli_Paragraph_Start(std::FILE *stream, const ParagraphFormat *format);
int Write_Oli_Paragraph_End(std::FILE *stream, const ParagraphEnd *end, int closing);
int Write_Oli_Paragraph_Change(std::FILE *stream, const ParagraphEnd *end, const ParagraphFormat *nextFormat);
int Write_Oli_Paragraph_Close(std::FILE *stream, const ParagraphEnd *end);
int Write_Oli_Record_End(std::FILE *stream); // "-1"
// Tab-stop records: 1 on success, 0 on failure.
int Write_Oli_Tab_List(std::FILE *stream, int defaultKind, const int *kinds, const double *positions,
                       int count);
int Write_Oli_Tab_Stops(std::FILE *stream, void *userData);
int Write_Oli_Tab_Spacing(std::FILE *stream, int kind, double width);

// Formatted output through the fprintf entry of the host's stdio table, as
// the layer writes; for writers of other blocks too. The count written, or
// -1 for a null stream or a failed write.
int Oli_Print(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Back to "not started" (tests).
void Reset_Oli_Paragraph_Layer();
