// The EN 1990 record of a national annex: partial factors for actions on
// buildings and bridges and the combination factors psi, with the "#EC0"
// section body of the annex file and the old-list form of the load factors.
#pragma once

#include <cstdio>

struct AnnexRecordEC0 {
    int subVersion;                  // sub-version of the section last read; 0 after the defaults
    double buildingFactors[4][7][2]; // situation, action kind, sup/inf
    double buildingPsi[12][4];       // psi0, psi1, psi2, psi2,E
    double bridgeFactors[4][15][2];
    double roadBridgePsi[14][3];
    double footBridgePsi[7][3];
    double railBridgePsi[31][3]; // psi1 markers -0.1/-0.2 stand for railPsi1ByTracks
    double railPsi1ByTracks[3];
};

void Set_EC0_Annex_Defaults(AnnexRecordEC0 *record);
void Write_EC0_Annex_Section(std::FILE *file, const AnnexRecordEC0 *record);
// newFormat 1: annex file, after "#EC0"; 0: an entry of the old annex list.
void Read_EC0_Annex_Section(std::FILE *file, AnnexRecordEC0 *record, int newFormat);
// 0 when all 383 doubles agree within 0.0001, else 1.
int Compare_EC0_Annex(const AnnexRecordEC0 *a, const AnnexRecordEC0 *b);
void Copy_EC0_Annex(AnnexRecordEC0 *dest, const AnnexRecordEC0 *src);
