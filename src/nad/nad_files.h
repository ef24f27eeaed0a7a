// Annex files: one text file per national annex with a header and one
// section per Eurocode. Built-in annexes lie in DATA\NAD\<name>.NAD, user
// annexes in DRAM\NADS\<n>.NAD (addressed by number only, never by name).
#pragma once

#include "nad/nad_record.h"

#include <cstdio>
#include <string>

// Path of a built-in (fileNumber 0, fileName "Standard" or "Deutschland") or
// user annex file; empty when the environment key is not set.
std::string Annex_File_Path(int fileNumber, const char *fileName);

// Version line, header and the six sections. 0 on success, 1 on a write error.
int Write_Annex_File(std::FILE *file, const AnnexRecord *annex);
// 1 when the version line was read, else 0 (annex unchanged). Sections are
// found by keyword in any order; a missing one leaves its record as it was.
// ec2Status (may be null) gets 0 for a complete EC2 section, 1 for a broken
// one and -1 when there is none.
int Read_Annex_File(std::FILE *file, AnnexRecord *annex, int *ec2Status = nullptr);
// Reads and completes the record (user flag, wind and snow tables, the
// header's NA-DE switch in every Eurocode record). 1 when the file was read
// with a complete EC2 section and every factor of its sections lies in its
// plausible range (partial factors 1.0 to 3.0 with two decimals, reduction
// and combination factors in (0, 1] or [0, 1], ...); 0 otherwise, with the
// reason kept for Get_Annex_Load_Problem. The caller resets the record first.
int Load_Annex(int fileNumber, const char *fileName, AnnexRecord *annex);
// Test seam: while set, Load_Annex hands its call to this loader. A fuzz
// target whose input cannot change the annex files reads them once this way.
using AnnexLoader = int (*)(int fileNumber, const char *fileName, AnnexRecord *annex);
void Set_Annex_Loader(AnnexLoader loader);
// The first value of the EC2 record outside its plausible range, with the
// range and its reason (CP850); empty when all are plausible.
std::string Check_EC2_Annex_Plausibility(const AnnexRecordEC2 *record);
// The same for every section of the annex file (EC0, EC2, EC3, EC5, EC6,
// EC9, in the file's order): what a load of the saved annex would refuse.
std::string Check_Annex_Plausibility(const AnnexRecord *annex);
// Why the last Load_Annex returned 0 (empty after a success).
const char *Get_Annex_Load_Problem();
// Writes the annex file through a temporary file beside it; 0 on success, 1
// when it could not be written (an old file of that name is then kept). A
// save never renames an annex: when the file's header holds a name longer
// than the record's field and the record holds that name cut, the whole
// name is written again.
int Write_Annex_File_Replacing(const char *path, const AnnexRecord *annex);
// The same for a path of this system, taken as it is (no case matching
// against the folder).
int Write_Unmapped_Annex_File_Replacing(const std::string &path, const AnnexRecord *annex);
// A null annex deletes user file n (0, or -1 when that failed); otherwise
// writes it through a temporary file: 0 on success, 1 when it could not be
// written (the old file is then kept).
int Save_User_Annex(int fileNumber, const AnnexRecord *annex);
// The EC2 record of the built-in German annex (the EC values when that file
// cannot be read), loaded once per run; every field but subVersion.
void Get_German_EC2_Annex(AnnexRecordEC2 *record);
// Forget the loaded German record (tests).
void Reset_German_EC2_Scratch();
