// The one active national annex of the process and its getters. Design code,
// material library and prints never read an annex file themselves: they ask
// here for a pointer into the active record, which stays valid for the
// process and changes its contents when another annex is activated.
#pragma once

#include "nad/nad_record.h"

const char *Get_Active_Annex_Name();
// "Deutschland" and "EC-Standardparameter" as they are, any other name
// followed by " (benutzerdefiniert)".
const char *Get_Active_Annex_Display_Name();
int Get_Active_Annex_Flag_Index();
AnnexRecordEC0 *Get_Active_EC0_Annex();
AnnexRecordEC1 *Get_Active_EC1_Annex();
AnnexRecordEC2 *Get_Active_EC2_Annex(); // never null
AnnexRecordEC3 *Get_Active_EC3_Annex();
AnnexRecordEC5 *Get_Active_EC5_Annex();
AnnexRecordEC6 *Get_Active_EC6_Annex();
AnnexRecordEC9 *Get_Active_EC9_Annex();
int Get_Active_Annex_NA_DE_Switch();
// 1 when the annex file of the active annex was read completely (its EC2
// section included), 0 when the EC-Standard values stand in for it.
int Get_Active_Annex_Loaded();

// 1 when the file of the active name was read, else 0 (EC-Standard values).
int Load_Active_Annex();
// Makes the name active ("Deutschland" for null, for "lokale Definitionen"
// and, with the missing-annex warning, for a name not in the list).
int Activate_Annex_By_Name(const char *name);
// Writes the active annex to path + "_EC2.NAD"; 0 on success, 1 on failure.
int Write_Active_Annex_File(const char *path);
void Load_DIN_1055_Wind_Snow_Tables();

// Names the active annex without loading it (the selection sheet).
void Set_Active_Annex_Name(const char *name);
// Sets the active name to "Deutschland" while no annex was ever named.
void Ensure_Active_Annex_Name();
// Makes sure an annex is active (getter prologue, steps 1 and 2).
void Ensure_Active_Annex();
// The active record itself, for the annex file writers and tests.
AnnexRecord *Get_Active_Annex_Record();
// Back to "never activated", for tests.
void Reset_Active_Annex();

// Every state of the annex library back to the start of a process: active
// annex, annex list, old list, application scan, German EC2 record and the
// selection sheet (tests of any library that reads the annex).
void Reset_National_Annex_State();
