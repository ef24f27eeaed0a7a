// Backups of a record kept in a data file: a temporary backup written while
// the record is edited ("<prefix><name>.bak"), a calculation backup
// (".clcbak") and a comparison file (".cmp") into which the current record
// is written to compare it byte for byte with another file. A temporary
// backup still there at the next start shows that the last editing ended
// irregularly: the user is asked whether to load it instead of the regular
// data. The record's owner supplies a reader (stream to record) and a
// writer (record to stream). Also here: a text-mode file copy and a
// file-existence test.
//
// While backups are switched off the backup operations (writing, reading,
// removing backups, the recovery) do nothing and return 1 or null; the
// existence tests, the comparisons and the copies still work. Results are 0
// for success and 1 for failure unless said otherwise. Every file written
// goes through a temporary file and a rename, so a failed write leaves the
// old file.
#pragma once

#include <cstdio>

inline constexpr int kBackupNameMax = 287;

// Reads the record from the stream (path: the file it comes from); 0 on success.
using BackupReader = int (*)(std::FILE *stream, const char *path);
// Writes the record to the stream; 0 on success.
using BackupWriter = int (*)(std::FILE *stream);

// Stores the callbacks and forms the three backup names from prefix + name;
// a data file or second file that is given is stored as it is. 1 (every
// name cleared, so that nothing is written) when a name would be longer than 287 characters.
int Set_Backup_Names(BackupReader reader, BackupWriter writer, const char *prefix, const char *name,
                     const char *dataFile, const char *secondFile);
// The same, the data file and second file formed as folder + file name.
int Set_Backup_Names_In(BackupReader reader, BackupWriter writer, const char *folder, const char *name,
                        const char *dataFile, const char *secondFile);
void Switch_Backups_Off();
int Are_Backups_On();
// The three backup names ("" before they are set).
const char *Get_Temporary_Backup_Name();
const char *Get_Calculation_Backup_Name();
const char *Get_Comparison_File_Name();
// Where an unreadable temporary backup is kept: its name + ".defekt", and
// when that is taken by an earlier one, ".defekt.2", ".defekt.3", ... (up to
// kUnreadableBackupsMax); one kept before is never replaced. The name used
// by the last failed recovery, or the first name before any.
inline constexpr int kUnreadableBackupsMax = 999;
const char *Get_Unreadable_Backup_Name();
// Back to the start state: backups on, no names, no callbacks (tests).
void Reset_Backups();

// 1 when the temporary backup exists (also while switched off).
int Has_Temporary_Backup();
// The writer's result; 1 without a writer or when the file cannot be written.
int Write_Temporary_Backup();
int Write_Calculation_Backup();
int Write_Backup_To(const char *path);
std::FILE *Open_Temporary_Backup();
// The reader's result on the open file; 1 when it does not exist or open.
int Read_Temporary_Backup_With(BackupReader reader);
int Read_Calculation_Backup_With(BackupReader reader);
int Read_File_With(BackupReader reader, const char *path);
// 0 when both files open and are equal byte for byte, else 1.
int Compare_Files(const char *a, const char *b);
// Writes the record into the comparison file and compares: 0 when equal.
int Compare_Record_With(const char *path);
int Compare_Record_With_Temporary_Backup();
int Compare_Record_With_Data_File();
// 1 when a second file is named and does not exist; else against the calculation backup.
int Compare_Record_With_Calculation_Backup();
int Remove_Temporary_Backup();
int Remove_Calculation_Backup();
int Remove_All_Backups();
// Asks whether to load a temporary backup that differs from the current
// record. On yes it is read; when it cannot be read the user is told, the
// backup is kept aside (never deleted) and the record is read again from
// the regular data file. Otherwise the backups are removed. 0, or 1 after a
// failed recovery.
int Offer_Backup_Recovery();

int File_Exists(const char *path);
// Copies in text mode; 1 when a file cannot be opened or a write or the close fails.
int Copy_Text_File(const char *destination, const char *source);
// Copy_Text_File of two data files named by their suffixes (Get_Data_File_Name).
int Copy_Data_File_Text(const char *destinationSuffix, const char *sourceSuffix);
