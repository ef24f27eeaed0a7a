// The EN 1991 wind and snow tables of a national annex. Their shapes come
// from the definition file "NAD\WUSL-Tabs.def" of DATA, their values from the
// built-in values file "NAD\WUSL-Tabs.val" (DATA) or the user's "WUSL-NADs.def"
// (DRAM), one entry per annex name. The tables are heap-owned by the record.
#pragma once

#include <cstdio>

struct WindSnowTable {
    char *title;
    char *subtitle;
    char *description; // null when no values were read
    char *unit;
    int columns;
    int rows;
    int loaded;
    int layout[8];
    double *values; // rows x columns, row by row
};

inline constexpr int kWindSnowTables = 10;

struct AnnexRecordEC1 {
    int variant; // 1 NA-DE off (table 8 emptied), 2 on (table 9 emptied)
    int dataValues[2];
    int tab99Values[10];
    WindSnowTable *tables[kWindSnowTables];
};

// Number of tables completely defined; 0 and no change without the file.
int Read_Wind_Snow_Table_Defs(AnnexRecordEC1 *ec1);
void Set_EC1_Annex_Defaults(AnnexRecordEC1 *ec1);
void Load_EC1_Annex_Tables(int number, const char *name, AnnexRecordEC1 *ec1);
void Read_Wind_Snow_Entry(const char *path, const char *name, AnnexRecordEC1 *ec1);
void Read_Wind_Snow_Values(std::FILE *file, AnnexRecordEC1 *ec1);
void Apply_EC1_Variant(AnnexRecordEC1 *ec1, int naDeSwitch);
void Write_Wind_Snow_Values(std::FILE *file, const AnnexRecordEC1 *ec1);
// 0 on success, 1 when DRAM is unset or the file cannot be written.
int Save_User_Wind_Snow_Values(int append, const char *name, const AnnexRecordEC1 *ec1);
int Compare_EC1_Annex(const AnnexRecordEC1 *a, const AnnexRecordEC1 *b);
void Copy_EC1_Annex(AnnexRecordEC1 *dest, const AnnexRecordEC1 *src);
void Free_Wind_Snow_Tables(AnnexRecordEC1 *ec1);
