// Text mark-up of the print list (module ioliwrt): the coloured verdict
// texts and comparison signs, the standard error and warning lines, and the
// removal of mark-up where plain text is needed.
//
// Mark-up is the byte 0xCE followed by a code: H highlighted, b bold,
// u underlined, _ caption, \ subscript, / superscript, r back to normal,
// t next tab stop, S version and annex title lines, B highlighted line part,
// @ heading number, { a group up to "}" (colour groups "{C 1 r g b}" and the
// colour end "{C 768}").
//
// Every function returning text returns a static buffer of its own, which
// the next call of the same function overwrites: print or copy it at once.
#pragma once

#include <cstdio>

// Non-zero suppresses the verdict marks that consult it.
extern int colourTextsOff;
// Set to 1 by every red verdict or error text that says so; the report
// clears and reads it.
extern int redVerdictWritten;
// A note that Write_EC3_Condition_Note prints once.
extern int ec3ConditionNotePending;

inline constexpr char kOliMarkup = '\xCE';

// Colour marks: blue (passed) 40 140 255, red (failed) 230 0 0, violet
// (warning) 165 75 165, grey (secondary) 110 110 110; the end "╬{C 768}".
const char *Get_Blue_Start();
const char *Get_Red_Start();
const char *Get_Violet_Start();
const char *Get_Grey_Start();
const char *Get_Colour_End();

void Set_Colour_Texts_Off(int flag);

// Verdicts. "" while colourTextsOff for the first six; the red ones among
// them set redVerdictWritten.
const char *Get_Ok_Verdict();                   // blue "╬Hok"
const char *Get_Not_Ok_Verdict();               // red "╬Hnicht ok !!", sets the flag
const char *Get_Red_Warning_Mark();             // red "╬H!!", sets the flag
const char *Get_Warning_Mark();                 // violet "╬H!!"
const char *Get_Violet_Ok();                    // violet "ok"
const char *Get_EC3_Condition_Mark();           // violet "EC 3-Bedingung !!"
const char *Get_Proof_Done_Text();              // blue "Nachweis erbracht", always coloured
const char *Get_Capacity_Not_Given_Text();      // red, always coloured
const char *Get_Capacity_Undeterminable_Text(); // red, always coloured

// Coloured texts of at most 200 characters; a longer text gives
// Get_Not_Ok_Verdict instead.
const char *Get_Red_Bold_Text(const char *text); // sets the flag
const char *Get_Violet_Text(const char *text);
const char *Get_Grey_Text(const char *text);

// Signs of a value against a limit (tolerance 0.001); the failing sign is red.
const char *Get_Upper_Limit_Sign(double value, double limit);
const char *Get_Lower_Limit_Sign(double value, double limit);
// Compared in single precision: "<", ">", or the print font's 0xF3 (less or
// equal) respectively 0xF2 (greater or equal) when equal.
const char *Get_Comparison_Sign(float a, float b);
const char *Get_Reverse_Comparison_Sign(float a, float b);

// Lines through Write_Oli_Text; each returns the result of its last
// Write_Oli_Text, 0 for a null stream.
int Write_Error_Line(std::FILE *stream, const char *message);
int Write_Warning_Line(std::FILE *stream, const char *message);
int Write_Proof_Failed_Line(std::FILE *stream, const char *reference);
int Write_Calculation_Error_Line(std::FILE *stream, const char *detail);
int Write_Data_Check_Error_Line(std::FILE *stream, const char *detail);
int Write_Ok_Line(std::FILE *stream, const char *text);
int Write_Not_Calculated_Line(std::FILE *stream, const char *name);
int Write_EC3_Condition_Note(std::FILE *stream);

// 18.0 and 24.0; the stream plays no part.
void Get_Oli_Width_Pair(std::FILE *stream, double *first, double *second);

// In place: strip removes the mark-up (a group up to its "}", a line end or
// the text's end); convert maps code page 850 to Windows 1252.
void Strip_Oli_Markup(char *text, int strip, int convert);

// Back to the start values of the globals (tests).
void Reset_Oli_Markup_State();
