// Opening and closing a print list (module ioliwrt): the heading reset, the
// contents line of the position and the program's version line at the right
// of the page head; and the short program codes that name the program's
// directory among the host's program directories.
#pragma once

#include <cstdio>

#include "foundation/files.h"

// File-name suffix of the print list ("_%02d.OLI" with the file number),
// set by the frame; the data-file prefix goes in front of it.
inline constexpr int kPrintListNameSize = 64;
extern char printListName[kPrintListNameSize];
void Set_Print_List_Name(const char *suffix);

// Opens the print list for writing and writes its head: contents line
// " POS. number: title" and the version line. Null when it cannot be created.
std::FILE *Open_Print_List(const char *positionNumber, const char *title, int firstPage, double reserveCm,
                           int numbersOff);
// Short form: flags, layout and contents line only.
std::FILE *Open_Print_List_Simple(const char *positionNumber, const char *title, int firstPage);
// The print list is written into a new file beside the old one. Close ends
// the open text, closes it and renames it over the old list: 0 (also for a
// null stream), or EOF when a write, the close or the rename failed; the old
// list then stays as it was.
int Close_Print_List(std::FILE *stream);
// Closes and removes the new list; the old list stays as it was.
void Abandon_Print_List(std::FILE *stream);
// Ends the open text and hands the new list over unrenamed, so that the
// caller replaces it together with other files (Commit_Replacement_Files).
// 0, or EOF for a stream that is no open print list.
int Detach_Print_List(std::FILE *stream, ReplacementFile *file);

// Two characters, no terminator; "??" outside the family's application
// numbers (EC2 programs 125..128, EC3 programs 150..181). Return out.
char *Get_Ec2_Program_Code(char *out);
char *Get_Ec2_Program_Number(char *out);
char *Get_EC3_Program_Code(char *out);
char *Get_EC3_Program_Number(char *out);
// "6W-EC2" + the EC2 program number for the EC2 programs, else "6W-EC3" + the
// EC3 number; out holds at least 9 bytes and is terminated.
char *Get_Program_Directory_Name(char *out);
