// The frame of the corbel program: the entry as the host starts it
// ("kald_127 Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]"), the names of
// the position's files, the position header, the environment the program
// needs, the start-up read, the print run, the export into the transfer file
// and the safe save of the input file. The design report and the main dialog
// are set as hooks by the modules that provide them.
#pragma once

#include <cstdio>
#include <string>

#include "kaldo_ec2/konsole/engine/model_127.h"

inline constexpr int kFileNameSize = 261; // 260 characters

struct PositionHeader {
    char number[7]; // at most 6 characters
    char title[51]; // at most 50 characters
};

extern char componentId[kFileNameSize];
extern int fileNumber;
extern int positionId;
extern char inputFileSuffix[kFileNameSize];
extern char headerFileSuffix[kFileNameSize];
extern char plotFileName[kFileNameSize];
extern PositionHeader positionHeader;
extern char execDirectory[kFileNameSize];

// Writes the whole report into the open print list (the report driver).
using CorbelReportWriter = void (*)(PositionModel *model, std::FILE *printList, int flags);
extern CorbelReportWriter corbelReportWriter;
// Runs the interactive session and returns the exit status (the main dialog).
using InteractiveRunner = int (*)();
extern InteractiveRunner interactiveRunner;

// The entry: returns the exit status (1 after a refresh run that wrote its
// print list, 0 otherwise).
int Run_Corbel_Program(int argc, char **argv);

// Input file, print list, header file and plot file names from the
// component id, file number and position id; 0, or 1 when a name would be
// longer than 260 characters.
int Build_Position_File_Names(const char *id, int number, int position);
// "_NN" with the file number (a buffer of the module).
const char *Get_File_Number_Suffix();
// Number and title from the header file of the component id (first four
// characters of its name and "_NN.TXT").
int Load_Position_Header(const char *id);
// 0 when the number (and in the three-line form the title) was read, 1 when
// the file is missing or ends too early.
int Read_Position_Header_File(const char *path);

// 0, or 1 when the input file could not be read (only reported in a refresh
// run, which must then end; otherwise the defaults are set).
int Read_Position_at_Start();
// The position's advisory lock (a lock file "_NN.LCK" beside its files),
// waited for at most kPositionLockWaitMs (KVO_LOCK_WAIT_MS in the
// environment sets another wait); the descriptor, or -1 with a message when
// another run kept it.
inline constexpr int kPositionLockWaitMs = 10000;
int Lock_Position_Files();
void Unlock_Position_Files(int lock);
// 0 when the print list (and the plot file) were written whole under the
// position's lock; 1 when the lock could not be had or a file could not be
// created or written (the old files then stay as they were).
int Write_Print_List();
// The input file (record and annex block) through a temporary file renamed
// over the old one; 0, or 1 with the old file untouched.
int Save_Position_Input_File();
// The save at the end of a session: print list, plot file and input file are
// written whole beside the old ones and replace them together, or, when any
// of them cannot be written or replaced (a file the user cannot write, a
// file of another user in a shared folder), none of them; 0, or 1 with the
// reason for the user in message.
int Save_Position_Files(std::string *message);
// The transfer file in TEMP, with the host messages; 0 on success.
int Export_Position_Data();
// TEMP\6W-EC2ZM#export.dat; empty when TEMP is unset.
std::string Get_Transfer_File_Path();
// A file name in a folder, joined with the separator the folder's name
// already uses, so that a shown path has one kind of separator.
std::string Join_Folder_Path(const std::string &folder, const std::string &name);

// Every global of the frame back to the start (tests).
void Reset_Frame_State();
