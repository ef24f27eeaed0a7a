// material_record: the text block in which a MaterialSet with one concrete
// and two steel entries is written into a position file and read back. The
// first number is the layout version (-1 for DIN 1045 (7.88), -20 for every
// other set; 0 or more marks the oldest layout without a version), so that
// the reader takes every older layout. Also the governing value of a series
// with its companion. The reader changes the norm-edition switch and the
// active annex, which then hold for the process.
#pragma once

#include "material/stbmat.h"

#include <cstdio>

inline constexpr int kMaterialRecordVersion = 20;
inline constexpr int kMaterialRecordVersionOld = 1; // DIN 1045 (7.88)

// 0, or 1 when a write fails, memory runs out, or the set lacks its concrete
// or steel entry. A set with one steel entry is widened to two copies of it.
int Write_Material_Set_Record(std::FILE *file, MaterialSet *set);
// 0 with the set allocated (1 concrete, 2 steels), filled and derived; 1 when
// the record is damaged or newer than the reader, or the set cannot be
// allocated (what was read stays in the set).
int Read_Material_Set_Record(std::FILE *file, MaterialSet *set);
// Updates the governing value of a series (the largest, 0 for only zeros, -1
// once a value was negative) and the companion value that belongs to it.
void Track_Governing_Value(double value, double *governing, double companion, double *governingCompanion);
