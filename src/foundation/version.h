// Versions: the check that refuses a file written by a newer program, the
// program version text of a host program directory ("VERSION") and the
// comparison of version lines, and the process-wide switches between editions
// of the design standards (DIN 1045-1, the EN 1993 parts), with the
// publication of the Eurocode 3 annex version in the host environment.
#pragma once

// 1: DIN 1045-1 of July 2001 with its second correction of June 2005 (the
// start value); 0: the edition of August 2008.
extern int normEditionSwitch;
// When set, EN 1993 norm titles show the edition date 04.25.
extern int ec3EditionSwitch;
extern int normTitleValue;
extern int ec3NadVersion;
// The last result of Get_Program_Version_Number.
extern int programVersionNumber;

inline constexpr int kAlwaysAcceptedFileVersion = 9999;

// 1 when the program reads the file version (programVersion >= fileVersion,
// or fileVersion >= 9999). Otherwise 0 and, outside a refresh run, the host
// message for a newer input file (import 0) or transfer file (import 1).
int Check_File_Version(int fileVersion, int programVersion, int import);

// First line of EXEC\<directory>\VERSION without its line break, its last two
// characters replaced by those after each '<' of the following lines (the
// last wins). Static buffer; null without EXEC or a regular file (one of
// any length is read).
const char *Read_Version_Text(const char *directory);
// The last blank-separated token "%d%c%d%c%4s": first, second number and the
// suffix (three characters, zero-filled to 4 bytes; "???" when none). Any
// output may be null.
void Parse_Version_Line(const char *line, int *first, int *second, char *suffix);
// 1 when a is newer, -1 when b is; second numbers first, then the first ones,
// then the sign of the suffix comparison.
int Compare_Version_Lines(const char *a, const char *b);
// The second number of the directory's version text (0 when it does not
// parse), also kept in programVersionNumber; the previous value when the
// text cannot be read.
int Get_Program_Version_Number(const char *directory);

void Set_Norm_Edition_Switch(int value);
int Get_Norm_Edition_Switch();
void Set_Ec3_Edition_Switch(int value);
int Get_Ec3_Edition_Switch();
void Set_Norm_Title_Value(int value);
int Get_Norm_Title_Value();
// ec3NadVersion and ec3EditionSwitch to 0, and the version published.
void Reset_Ec3_Nad_Version();

// Sets the host key "KVO_EC<n>_NAD_Version" to the decimal text of the
// version; 1, or 0 (nothing set) for n of 10 or more or a version of 100 or more.
int Set_Nad_Version_Env(int eurocode, int version);

// Back to the start state (tests).
void Reset_Version_Globals();
