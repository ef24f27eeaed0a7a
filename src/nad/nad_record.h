// One national annex with its record per Eurocode, and its reset to the
// EC-Standard values that precedes every load of an annex file.
#pragma once

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6_ec9.h"

inline constexpr int kAnnexNameSize = 28; // 27 characters and the terminator
inline constexpr int kFlagEcStandard = 19;
inline constexpr int kFlagGermany = 18;
inline constexpr int kFlagLocal = 17;

struct AnnexRecord {
    int flagIndex;   // row of the flag picture; -1 in the active annex before the first load
    int userDefined; // 1 when loaded from a numbered user annex file
    int naDeSwitch;  // 1: German rules; copied into the Eurocode records after a load
    char name[kAnnexNameSize];
    AnnexRecordEC0 ec0;
    AnnexRecordEC1 ec1;
    AnnexRecordEC2 ec2;
    AnnexRecordEC3 ec3;
    AnnexRecordEC5 ec5;
    AnnexRecordEC6 ec6;
    AnnexRecordEC9 ec9;
};

// flagIndex 19, name "EC-Standard", every Eurocode record at its defaults.
// The EC1 tables are kept (their values are refilled from the built-in entry).
void Reset_Annex_Record(AnnexRecord *annex);
