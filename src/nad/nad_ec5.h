// The EN 1995 (timber) record of a national annex and its "#EC5" section
// (version 17), with the old-list form.
#pragma once

#include <cstdio>

// The writer puts this number in the section whatever the record's subVersion is. A new value in
// the layout needs a higher number and a table row carrying it, or older files are read out of
// step.
inline constexpr int kEC5SectionVersion = 17;

// Must stay plain data, because the defaults clear it with memset.
struct AnnexRecordEC5 {
    int naDeSwitch;
    // Version of the section read, 0 when the reader got no file; defaults set the current one.
    int subVersion;
    int useTableNA1;
    int useNA11;
    double gammaMPanels[10];
    int useTableNA4;
    int useTableNA15;
    int threadedRods;
    int ltbNational;
    int fastenersSimplified;
    int kmodTableNA1b;
    int fireFlag;
    double gammaMSolid;
    double gammaMGlulam;
    double gammaMAccidental;
    double gammaMFire;
    double kmod[5][3];
    double kdef[3];
    double deflectionLimits[3][2];
    // 1 is the EN rule, 2 the German rule.
    int kcrEcRule;
    int wNetFinCharacteristic;
    double kcrSolidGlulam;
    double kcrOther;
    int wallReduction;
    int sillPressureIncrease;
    int tensionReduction;
    int boreHoleIncrease;
    double kShapeCoefficient;
    double kShapeMaximum;
    double ltbFactorGlulam;
    double gammaMClt;
};

void Set_EC5_Annex_Defaults(AnnexRecordEC5 *ec5);
void Write_EC5_Annex_Section(std::FILE *file, const AnnexRecordEC5 *ec5);
void Read_EC5_Annex_Section(std::FILE *file, AnnexRecordEC5 *ec5, int newFormat);
void Set_EC5_Annex_Switch(AnnexRecordEC5 *ec5, int value);
int Compare_EC5_Annex(const AnnexRecordEC5 *a, const AnnexRecordEC5 *b);
void Copy_EC5_Annex(AnnexRecordEC5 *dest, const AnnexRecordEC5 *src);
