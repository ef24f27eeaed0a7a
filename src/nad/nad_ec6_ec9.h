// The EN 1996 (masonry) and EN 1999 (aluminium) records of a national annex
// and their "#EC6" and "#EC9" sections. Unlike the other records, their
// equality tests return 1 for equal records.
#pragma once

#include <cstdio>

struct AnnexRecordEC6 {
    int naDeSwitch;
    double gammaMUls[3]; // persistent/transient, accidental, earthquake
    double gammaMSls;
};

struct AnnexRecordEC9 {
    int naDeSwitch;
    int subVersion;
    double gammaM0;
    double gammaM1;
    double gammaM2;
    double gammaMp;
    double gammaMw;
    double gammaMsSer;
    double gammaMsUlt;
    double gammaMa;
    double gammaMpSer;
    double constantC;
};

void Set_EC6_Annex_Defaults(AnnexRecordEC6 *ec6);
void Set_EC6_Annex_Defaults_DE(AnnexRecordEC6 *ec6);
void Set_EC6_Annex_Switch(AnnexRecordEC6 *ec6, int value);
void Write_EC6_Annex_Section(std::FILE *file, const AnnexRecordEC6 *ec6);
void Read_EC6_Annex_Section(std::FILE *file, AnnexRecordEC6 *ec6);
int Equal_EC6_Annex(const AnnexRecordEC6 *a, const AnnexRecordEC6 *b);
void Copy_EC6_Annex(AnnexRecordEC6 *dest, const AnnexRecordEC6 *src);

void Set_EC9_Annex_Defaults(AnnexRecordEC9 *ec9);
void Set_EC9_Annex_Defaults_DE(AnnexRecordEC9 *ec9);
void Set_EC9_Annex_Switch(AnnexRecordEC9 *ec9, int value);
void Write_EC9_Annex_Section(std::FILE *file, const AnnexRecordEC9 *ec9);
void Read_EC9_Annex_Section(std::FILE *file, AnnexRecordEC9 *ec9);
int Equal_EC9_Annex(const AnnexRecordEC9 *a, const AnnexRecordEC9 *b);
void Copy_EC9_Annex(AnnexRecordEC9 *dest, const AnnexRecordEC9 *src);
