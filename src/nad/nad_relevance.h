// Which rows of the EC3, EC5, EC6 and EC9 annex prints and pages the running
// program needs. The flags are recomputed from the application scan before
// every print and every page build; a cleared flag removes its row group.
// The EC2 flags live with the application scan (nad_apps.h).
#pragma once

inline constexpr int kEC3RowFlags = 11;
inline constexpr int kEC5RowFlags = 9;
inline constexpr int kEC6RowFlags = 2;
inline constexpr int kEC9RowFlags = 3;

extern int ec3RowFlags[kEC3RowFlags];
extern int ec5RowFlags[kEC5RowFlags];
extern int ec6RowFlags[kEC6RowFlags];
extern int ec9RowFlags[kEC9RowFlags];
// 1: the clause numbers of the older EC3 annex layout ("KVO_EC3_NAD_Version" 1).
extern int ec3AnnexVersionOne;

// Each returns nothing but Set_EC3_Row_Flags, which returns the value of
// "KVO_EC3_NAD_Version" it read (0 and 1 set ec3AnnexVersionOne, any other
// value leaves it).
int Set_EC3_Row_Flags();
void Set_EC5_Row_Flags();
void Set_EC6_Row_Flags();
void Set_EC9_Row_Flags();
// Reads "KVO_EC3_NAD_Version" into ec3AnnexVersionOne as above; returns it.
int Update_EC3_Annex_Version();

// 1 when the running program has an entry of its own in the application
// table (the EC0 bridge print then names the annex series first).
int Current_Program_Has_Application_Entry();

// Every flag cleared and the EC3 layout back to the current one (tests).
void Reset_Annex_Row_Flags();
