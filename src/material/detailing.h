// Detailing rules of the reinforcement unit: the minimum axis distance of
// two bars, the minimum bending-roller (mandrel) diameter, the anchorage
// length with its bond condition, bond strength, basic, minimum and design
// length, and the nominal concrete cover of an exposure class. The bending-
// roller and anchorage functions write their derivation into a print list
// when one is given. Lengths in cm unless stated, strengths in N/mm2.
#pragma once

#include "nad/nad_ec2.h"

#include <cstdio>

// Norm codes of the callers.
inline constexpr int kNormEn1992_1_1 = 4;
inline constexpr int kNormEn1992_2 = 21;
inline constexpr int kNormDin1045_1 = 1;
inline constexpr int kNormOnorm = 3;

// Bit of the anchorage flags: the bar lies in poor bond.
inline constexpr int kAnchoragePoorBond = 1;

double Get_Min_Bar_Axis_Spacing(double d1, double d2, const AnnexRecordEC2 *annex);
// barKind 1: a bar (tie, bent bar); else a stirrup or loop. unitFactor takes
// the caller's unit to mm (10 for cm); the result is in the caller's unit.
double Get_Bending_Roller_Diameter(int norm, int lightweight, int barKind, double diameter, double cover,
                                   double unitFactor, FILE *printList);
// Design anchorage length (kind 0) or lap-type length with a 20 cm floor
// (kind 1) in cm; -1 for unusable input. geometry: concrete below and above
// the bar (cm). basicOut, minOut, flags and printList may be null.
double Get_Anchorage_Length(int norm, int steelIndex, double fyk, double gammaS, int concreteIndex,
                            double fck, double density, double fctmFallback, double gammaC,
                            const double *geometry, double diameter, double asRequired, double asProvided,
                            double alpha, double minFactor, double *basicOut, double *minOut, int kind,
                            const AnnexRecordEC2 *annex, int *flags, FILE *printList);
// Nominal cover of a bar of barDiameter placed outside a bar of innerDiameter,
// for the exposure class index 0..11 ("---", "X0 ", "XC1" .. "XS3").
double Get_Nominal_Cover(int floorFlag, int exposureIndex, double innerDiameter, double barDiameter,
                         const AnnexRecordEC2 *annex);

int Return_Zero();
int Return_One();
