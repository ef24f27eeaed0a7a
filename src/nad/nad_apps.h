// Which annex parameters the running program needs: the program description
// files (EXEC\<dir>\APP####.DEF) are scanned once per process into an
// application table; the entry of the current application decides which
// parameter positions of a Eurocode are relevant and which rows of the EC2
// table are printed.
#pragma once

inline constexpr int kApplicationCapacity = 300;

// The rows of the EC2 annex tables and page that a program may need, each at
// the position of its character in the program's EC2 mask string.
enum class EC2Row {
    PartialFactors,         // gamma_c, gamma_s (2.4.2.4)
    OtherSituations,        // with PartialFactors: fatigue, earthquake, accidental
    AlphaCc,                // 3.1.6 (1)P
    AlphaCt,                // 3.1.6 (2)P
    LightweightStrengths,   // alpha_lcc, alpha_lct (11.3.5)
    PlainConcreteStrengths, // alpha_cc,pl, alpha_ct,pl (12.3.1)
    ConcreteCover,          // 4.4.1.2, 4.4.1.3
    Redistribution,         // k1 .. k6 (5.5)
    SlendernessLimit,       // lambda_lim (5.8.3.1)
    GammaCE,                // 5.8.6
    Shear,                  // 6.2.2 (6); with Buildings 6.2.2 (1) and 6.2.3
    TorsionNu,              // nu for torsion (6.3.2 (4))
    LightweightTorsionNu,   // with LightweightShear: nu_l for torsion
    PlainConcreteShear,     // k_p (12.6.3)
    LightweightShear,       // 11.6.1, 11.6.2
    Flanges,                // with Shear: 6.2.4
    Joints,                 // with Shear: 6.2.5
    Fatigue,                // gamma_F,fat (6.8.4); with Buildings k1 (6.8.7)
    CrackWidth,             // k3, k4 (7.3.4)
    DeflectionSlenderness,  // K (7.4.2)
    BarSpacing,             // k1 (8.2)
    BeamMinimum,            // A_s,min of beams (9.2.1.1)
    SupportMoment,          // beta1 (9.2.1.2)
    EndAnchorage,           // beta2 (9.2.1.4)
    ShearMinimum,           // rho_w,min (9.2.2)
    ColumnMinimum,          // with Buildings: A_s,min of columns (9.5.2)
    WallMinimum,            // A_s,vmin of walls (9.6.2)
    Fire,                   // the EN 1992-1-2 section
    FireColumns,            // k (6.4.2.1)
    FireBeams,              // k_m (6.4.2.2)
    Buildings,              // the program works with EN 1992-1-1
    Bridges,                // the program works with EN 1992-2
    Imperfection,           // theta_0 (5.2)
    Count
};
inline constexpr int kEC2RowFlags = static_cast<int>(EC2Row::Count);
static_assert(kEC2RowFlags == 33, "one flag for each position of the EC2 mask");
inline constexpr int kAllEurocodesMask = 623; // Eurocodes 0, 1, 2, 3, 5, 6 and 9

struct ApplicationEntry {
    char *programName; // upper case, owned
    char *service;     // owned
    char *masks[10];   // per Eurocode, owned, may be null
    int eurocodeMask;
    int applicationNumber;
    int hasMasks;
};

// Indexed by EC2Row; read through EC2_Row_Shown.
extern int ec2RowFlags[kEC2RowFlags];

void Scan_Application_Annex_Masks();
int Find_Current_Application();
int Is_Annex_Param_Shown(int eurocode, int position);
int Application_Has_Annex_Masks();
void Set_EC2_Row_Flags();
// The row's flag as Set_EC2_Row_Flags last computed it.
bool EC2_Row_Shown(EC2Row row);
// The display options sheet; 1 after "ok", 0 after "abbrechen".
int Run_Annex_Display_Options_Sheet();

// Read access for the options sheet and tests.
int Get_Application_Count();
const ApplicationEntry *Get_Application_Entry(int index);
// Back to "not scanned" (tests).
void Reset_Application_Scan();
