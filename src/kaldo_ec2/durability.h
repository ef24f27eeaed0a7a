// Durability of a concrete member after EN 1992-1-1 section 4 with the
// active national annex: the minimum strength class of the corrosion and
// attack exposure classes, and the nominal concrete cover c_nom of one
// reinforcement direction, optionally printed with its comparison against
// the chosen cover. No state.
#pragma once

#include <cstdio>

inline constexpr int kCorrosionClassCount = 12; // "---", X0, XC1..XC4, XD1..XD3, XS1..XS3
inline constexpr int kAttackClassCount = 11;    // "---", XF1..XF4, XA1..XA3, XM1..XM3

// The attack class name of index 0..10 ("---", "XF1", ...); "" outside.
const char *Get_Attack_Class_Name(int index);
// Index 0..5 into C12/15 .. C35/45 of the minimum class, -1 when neither
// class asks for one.
int Get_Minimum_Strength_Class(int corrosionClass, int attackClass);

// c_nom in cm for a corrosion class above 0; 0 with only an attack class (or
// none); -1.0 when fck (> 0.01) is below the minimum class or a given axis
// distance below the minimum axis distance. Diameters, distance and cover in
// cm; the derivation is printed when a print list is given. lightweight 1
// for a lightweight concrete (its bond minimum is 5 mm larger).
// 1 when a chosen cover (cm, given when above 0.01) lies below the nominal
// cover c_nom (cm): the comparison that Check_Durability_Cover prints as
// "nicht ok".
int Is_Cover_Below_Nominal(double nominalCover, double chosenCover);

double Check_Durability_Cover(int corrosionClass, int attackClass, int axisSum, double barDiameter,
                              double stirrupDiameter, double axisDistance, double fck, double chosenCover,
                              const char *direction, std::FILE *printList, int detailLevel, int lightweight);
