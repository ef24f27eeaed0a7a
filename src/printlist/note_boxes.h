// Note boxes, symbol blocks and in-line rule and frame groups of the print
// list (module ioliwrt).
//
// A note box collects lines in one of eleven slots (0..10) and prints them
// later, plain or inside a drawn frame. The symbol blocks place a picture of
// the host's font directory. The rule and frame groups are written straight
// into an open text line (the table writer draws its rules with them).
#pragma once

#include <cstdio>

inline constexpr int kOliNoteSlots = 11;
inline constexpr int kOliNoteLines = 100;

void Open_Oli_Note_Slot(int slot);
void Open_Oli_Note_Slot_2(int slot, double p1, double p2);
void Open_Oli_Note_Slot_3(int slot, double p1, double p2, double p3);
int Is_Oli_Note_Slot_Open(int slot);
// A line of at most 299 characters; one of blanks only is a spacer.
void Add_Oli_Note_Line(int slot, const char *format, ...) __attribute__((format(printf, 2, 3)));
const char *Get_Oli_Note_Line(int slot, int index); // "?????" outside the slots
int Get_Oli_Note_Line_Count(int slot);
void Drop_Oli_Note_Lines(int slot, int n);
// Style 0 plain, 1 bullets, 2 numbered, 3 ">>> ... !", 4 emphasised lines.
void Write_Oli_Note_Lines(int slot, int style, std::FILE *stream);
// The lines inside a frame; a negative width takes the widest line.
void Write_Oli_Note_Box(std::FILE *stream, int slot, double width);
void Write_Oli_Note_Box_Small(std::FILE *stream, int slot, double width);
// The height of the framed box in cm (without the 0.5 cm kept below it).
double Get_Oli_Note_Box_Height(int slot, int small);

void Set_Oli_Symbol_Directory(const char *directory);
void Write_Oli_Directory_Symbol(std::FILE *stream, double width, double height, const char *name);
void Write_Oli_Framed_Symbol(std::FILE *stream, double width, double height, const char *name);

// Fractions of the line box, clamped to 0..1 where the group says so.
void Write_Oli_Line_Markup(std::FILE *stream, double x1, double y1, double x2, double y2);
void Write_Oli_Rule(std::FILE *stream, double y);
void Write_Oli_Double_Rule(std::FILE *stream, double y);
void Write_Oli_Frame_Markup(std::FILE *stream, int shaded, int pattern, double x, double y, double a,
                            double b);
void Write_Oli_Frame_Markup_Full(std::FILE *stream, int shaded, int pattern);

// Back to the start (tests).
void Reset_Oli_Note_Slots();
