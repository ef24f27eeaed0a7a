// Which annex parameters the running program needs: the program description
// files (EXEC\<dir>\APP####.DEF) are scanned once per process into an
// application table; the entry of the current application decides which
// parameter positions of a Eurocode are relevant and which rows of the EC2
// table are printed.
#pragma once

inline constexpr int kApplicationCapacity = 300;
inline constexpr int kEC2RowFlags = 33;
inline constexpr int kAllEurocodesMask = 623; // Eurocodes 0, 1, 2, 3, 5, 6 and 9

struct ApplicationEntry {
    char *programName; // upper case, owned
    char *service;     // owned
    char *masks[10];   // per Eurocode, owned, may be null
    int eurocodeMask;
    int applicationNumber;
    int hasMasks;
};

extern int ec2RowFlags[kEC2RowFlags];

void Scan_Application_Annex_Masks();
int Find_Current_Application();
int Is_Annex_Param_Shown(int eurocode, int position);
int Application_Has_Annex_Masks();
void Set_EC2_Row_Flags();
// The display options sheet; 1 after "ok", 0 after "abbrechen".
int Run_Annex_Display_Options_Sheet();

// Read access for the options sheet and tests.
int Get_Application_Count();
const ApplicationEntry *Get_Application_Entry(int index);
// Back to "not scanned" (tests).
void Reset_Application_Scan();
