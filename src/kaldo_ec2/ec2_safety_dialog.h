// The rows of the first register sheet that show and edit the partial
// safety factors of a position. The factors are editable only in the free
// design situation; otherwise they show the annex values, greyed.
#pragma once

#include <span>

#include "kaldo_ec2/ec2_safety.h"
#include "kaldo_ec2/field_range.h"

// Layouts of the rows: both materials in one row per limit state, or one
// row per material.
inline constexpr int kSafetyRowsCombined = 0;
inline constexpr int kSafetyRowsPerMaterial = 1;

// Adds the rows of the requested limit states (print flags 4, 8, 16) and
// materials (flags 1, 2) at x from *y, 22 pixels apart, and advances *y past
// them. Fields sit at x + columnWidth (reinforcement 130 pixels further right
// in the combined layout).
// Each factor field is taken by its range (without taken, a field only keeps
// its factor from going below nought).
void Add_Safety_Factor_Rows(SafetyFactorSet *set, int area, int x, int *y, int enabled, int columnWidth,
                            int flags, int layout, FieldRangeTaken taken = nullptr);

// The factor fields the rows may show, each with the range it is taken by.
struct SafetyFactorField {
    double SafetyFactorSet::*factor;
    const char *subscript; // of the gamma shown before the field
    FieldRange range;
};
std::span<const SafetyFactorField> Safety_Factor_Fields();
