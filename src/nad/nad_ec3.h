// The EN 1993 (steel) record of a national annex in two parts: EC3-1 with
// EN 1993-1-1/-1-2, EC3-8 with EN 1993-1-8/-1-5/-1-9/-6, and the "#EC3"
// section of the annex file with its old-list forms.
#pragma once

#include <cstdio>

// Holds the annex values in plain records and offers functions to fill, read, write, compare and
// copy them, whole or by part. A record is filled by the defaults or a read before it is used; the
// reads set the defaults themselves. Given null, the compares and reads return 1 and the others do
// nothing. Each part's subVersion decides whether its values are compared.
struct AnnexRecordEC3_1 {
    int subVersion;
    double gammaM[2][3]; // persistent/transient, accidental: gamma_M0, M1, M2
    int applyFactorF;
    double gammaMfi;
    double lambdaLT0;
    double beta;
    int factorFGiven;
    double factorF;
    int kcFromTable;
    double kc;
    double imperfectionElastic[5];
    double imperfectionPlastic[5];
};

struct AnnexRecordEC3_8 {
    int subVersion;
    // The only part 8 values the oldest list form holds; the others keep their defaults then.
    double jointGammaM[6];
    int shearLagNote;
    double eta;
    double gammaMf[2][2];
    double gammaMser;
    double gammaMu;
};

struct AnnexRecordEC3 {
    // 0 after the EN defaults, 1 after the German ones.
    int naDeSwitch;
    AnnexRecordEC3_1 part1;
    AnnexRecordEC3_8 part8;
};

void Set_EC3_Annex_Defaults(AnnexRecordEC3 *ec3);
void Set_EC3_Annex_Defaults_DE(AnnexRecordEC3 *ec3);
void Write_EC3_Annex_Section(std::FILE *file, const AnnexRecordEC3 *ec3);
int Read_EC3_Annex_Section(std::FILE *file, AnnexRecordEC3 *ec3, int newFormat);
void Set_EC3_Annex_Switch(AnnexRecordEC3 *ec3, int value);
// Returns 0 for no difference and 1 for a difference.
int Compare_EC3_Annex(const AnnexRecordEC3 *a, const AnnexRecordEC3 *b);
void Copy_EC3_Annex(AnnexRecordEC3 *dest, const AnnexRecordEC3 *src);

void Set_EC3_1_Defaults(AnnexRecordEC3_1 *part);
void Set_EC3_1_Defaults_DE(AnnexRecordEC3_1 *part);
void Set_EC3_8_Defaults(AnnexRecordEC3_8 *part);
void Write_EC3_1_Section(std::FILE *file, const AnnexRecordEC3_1 *part);
void Write_EC3_8_Section(std::FILE *file, const AnnexRecordEC3_8 *part);
int Read_EC3_1_Section(std::FILE *file, AnnexRecordEC3_1 *part); // 0 ok, 1 failed
int Read_EC3_8_Section(std::FILE *file, AnnexRecordEC3_8 *part);
int Compare_EC3_1(const AnnexRecordEC3_1 *a, const AnnexRecordEC3_1 *b);
int Compare_EC3_8(const AnnexRecordEC3_8 *a, const AnnexRecordEC3_8 *b);
void Copy_EC3_1(AnnexRecordEC3_1 *dest, const AnnexRecordEC3_1 *src);
void Copy_EC3_8(AnnexRecordEC3_8 *dest, const AnnexRecordEC3_8 *src);
