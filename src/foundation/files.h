// Data files of the position and general file utilities. The host passes the
// component id, a path without extension; every file of the position is that
// prefix followed by a suffix ("_01.INP", ".EXP"). Names hold at most 260
// characters: an operation whose name would be longer fails. Also here:
// temporary files in the TEMP directory, line readers for numbers, a plain
// file copy, text replacement in a file, size tests and the check of a file
// name typed by the user.
//
// Every file is opened through Host_Fopen (host/paths.h). Functions that
// return text return a static buffer; callers copy what they keep.
#pragma once

#include <cstdio>
#include <string>

#include "host/replacement.h"

inline constexpr int kDataFileNameMax = 260;
inline constexpr int kTempFileSlots = 5;

// Keeps at most 260 characters of the id as the prefix and sets the folder
// (up to the last '\', else up to and including the last ':', else the
// current directory). Returns the prefix, or null (prefix unchanged) for a
// null, empty or over-long id.
const char *Set_Data_File_Prefix(const char *id);
const char *Get_Data_File_Prefix();
const char *Get_Data_File_Folder();
// prefix + suffix into the destination of size bytes; null when it had to be
// cut (the cut name is still terminated) or for a null destination.
char *Build_Data_File_Name(char *destination, const char *suffix, int size);
// prefix + suffix in a static buffer; null when longer than 260 characters.
const char *Get_Data_File_Name(const char *suffix);
std::FILE *Open_Data_File(const char *suffix, const char *mode);
// 1 when the file exists.
int Has_Data_File(const char *suffix);
// 0 on success, 1 on failure.
int Remove_Data_File(const char *suffix);
// Through the host's KVOCopyFile; 1 on success.
int Copy_Data_File(const char *fromSuffix, const char *toSuffix, int flag);
// 1 on success.
int Rename_Data_File(const char *fromSuffix, const char *toSuffix);
// Removes every file matching prefix + pattern (wildcards); returns how many
// it tried, -1 when the name is too long.
int Remove_Matching_Files(const char *patternSuffix);

// ---- Temporary files in the TEMP directory ----
// A fresh unique name (the file is created exclusively and removed again).
// Returns the destination (at least 261 bytes), null for a null destination
// or when no name can be made.
char *Make_Temp_File_Name(char *destination);
// Opens a fresh temporary file in one of 5 slots; null when all are in use.
std::FILE *Open_Temp_File(const char *mode);
// For a stream of a slot: closes, frees the slot and removes the file; 1 when
// the close succeeded, 0 when it failed or the stream is not in a slot.
int Close_Temp_File(std::FILE *stream);

// ---- Number readers (values not read are set to 0) ----
// One line (at most 199 characters), up to n numbers; 1 when a line was read.
int Read_Line_Doubles(std::FILE *stream, double *values, int n);
int Read_Line_Ints(std::FILE *stream, int *values, int n);
// Up to n numbers across line ends; returns how many were read.
int Scan_Doubles(std::FILE *stream, double *values, int n);
int Scan_Ints(std::FILE *stream, int *values, int n);

// ---- Other files ----
// 0 when copied; 1 when the source is missing, a file cannot be opened or a
// write (or the close) fails.
int Copy_File(const char *source, const char *destination);
// Drive and folder of the full form of the path, with the trailing '\'.
const char *Get_Path_Folder(const char *path);
// Replaces every occurrence of the pattern; the finished text replaces the
// file by one rename. The number of replacements, or -1 (an argument null, an
// empty pattern, a file that cannot be opened or written, a failed rename;
// the file is then untouched).
int Replace_Text_In_File(const char *path, const char *pattern, const char *replacement);
// Bytes, -1 when the file does not exist.
int Get_File_Size(const char *path);
int Is_File_Larger_Than(const char *path, int n);
// 0 for "." and ".." and for names holding \ / : * ? " < > | (with show set,
// the host message says why); else 1.
int Check_File_Name(const char *name, int show);
// Static copy (511 characters) with every apostrophe replaced by byte 180.
const char *Replace_Apostrophes(const char *text);

// ---- Reading a file from outside ----
// Upper bounds in bytes by kind of file: a longer file is refused, not read.
inline constexpr long kBoundHeaderFile = 64L * 1024;
inline constexpr long kBoundAnnexFile = 4L * 1024 * 1024;
inline constexpr long kBoundInputFile = 16L * 1024 * 1024;
inline constexpr long kBoundImportLog = 16L * 1024 * 1024;
inline constexpr long kBoundForceFile = 16L * 1024 * 1024;
inline constexpr long kBoundBitmapFile = 64L * 1024 * 1024;
enum class InputFileProblem { None, Missing, NotRegular, TooLong, Unreadable };
// Opens the file for reading only when it is a regular file (never a device,
// pipe or folder, which may never end) of at most maxBytes. Null otherwise,
// with the reason in *problem when given.
std::FILE *Open_Bounded_Input_File(const char *path, long maxBytes, const char *mode,
                                   InputFileProblem *problem = nullptr);
// The same for a path of this system, taken as it is (already mapped by the
// caller, who uses it again and need not look it up twice).
std::FILE *Open_Bounded_Unmapped_Input_File(const std::string &path, long maxBytes, const char *mode,
                                            InputFileProblem *problem = nullptr);
// Test seam: while set, Open_Bounded_Input_File hands its call to this opener.
// A fuzz target whose input cannot change the program's own files reads them once this way.
using InputFileOpener = std::FILE *(*)(const char *path, long maxBytes, const char *mode,
                                       InputFileProblem *problem);
void Set_Input_File_Opener(InputFileOpener opener);
// The reason as a German text of the reports (CP850) or as an ASCII text for the console.
const char *Get_Input_File_Problem_Text(InputFileProblem problem);
const char *Get_Input_File_Problem_Console_Text(InputFileProblem problem);
// As Copy_File, but a source that is no regular file or holds more than
// maxBytes is refused (1) and no destination file is left behind.
int Copy_File_Bounded(const char *source, const char *destination, long maxBytes);

// Opens a file for appending (made when missing) only when it is a regular
// file of its own: never through a symbolic or hard link planted at its
// name, never a device or pipe, and without blocking on one. Null otherwise.
std::FILE *Open_Append_File(const char *path);

// ---- Replacing a file safely ----
// Begin_Replacement_File, Commit_Replacement_File, Commit_Replacement_Files
// and the rest live in the host layer, so that the host and its tools replace
// files the same way.

// Back to the start state: empty prefix and folder, temporary slots closed (tests).
void Reset_Data_Files();
