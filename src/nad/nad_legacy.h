// Older installations kept every user annex in one list file, DRAM\NADs-EC2.DEF,
// and older position files embed a whole annex after "ACTIV_NAD_EC2". This
// module migrates the list file once into numbered annex files, keeps the
// old list in memory to match an embedded annex against it, and publishes
// the layout versions of the annex editor pages.
#pragma once

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

#include <cstdio>

inline constexpr int kLegacyLoadFactors = 92;

struct LegacyAnnexNode {
    int flagIndex;
    int userDefined; // 0 first node, 1 list file entry, 2 embedded annex
    char name[32];
    AnnexRecordEC2 ec2;
    AnnexRecordEC3 ec3;
    AnnexRecordEC5 ec5;
    double loadFactors[kLegacyLoadFactors]; // 4 x 7 x (sup, inf), then 12 x (psi0, psi1, psi2)
    LegacyAnnexNode *prev;
    LegacyAnnexNode *next;
};

struct LegacyAnnexList {
    LegacyAnnexNode *head;
    LegacyAnnexNode *tail;
    LegacyAnnexNode *current;
    int count;
    int loaded;
};

extern LegacyAnnexList legacyAnnexList;

// The one-time migration; 0 when nothing was to be done or after it, else
// the result of the console note (errors 1 no DRAM, 2 not created, 3 not
// accessible).
int Safeguard_Proper_Version();
LegacyAnnexNode *New_Legacy_Annex_Node();
LegacyAnnexNode *Load_Legacy_Annex_List();
void Read_Legacy_Load_Factors(std::FILE *file, double *loadFactors);
int Read_Legacy_Annex_Entry(std::FILE *file);
// Non-zero when the position file holds an embedded annex after its current
// position (the end of the position record); the position is kept otherwise.
int Read_Legacy_Annex_Block(std::FILE *file);
int Read_Legacy_Annex_Block_2(std::FILE *file);
const char *Get_Legacy_Annex_Name();
// Frees the old list (tests).
void Reset_Legacy_Annex_List();

// Layout version of the annex editor pages per Eurocode; 0 when unset or bad.
int Get_Nad_Version_Env(int eurocode);
void Set_Nad_Version_Env_All(int version);

void Init_Annex_Library(int unused = 0);
int Return_Zero_Annex_Stub();
