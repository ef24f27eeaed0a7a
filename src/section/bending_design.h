// bending_design: the ultimate-limit design of a section for bending with
// axial force. Owns BendingDesignResult, the design entry (mode 0: two layers
// with independent areas), the design with a global safety factor and the
// minimum reinforcement. Works on the design state of design_state; the
// caller's section is only read. Not reentrant.
//
// Status of the design routines: 0 success, negative a success with a
// remark, positive a failure (the result then carries the failure markers,
// except status 3, which keeps the design that missed the required factor).
#pragma once

#include "section/section_model.h"

struct BendingDesignResult {
    double epsTop;           // strain at depth 0 of the design plane
    double epsBottom;        // strain at depth height
    double epsTopLayer;      // strain at topLayerDepth
    double epsBottomLayer;   // strain at bottomLayerDepth; governs the strain-dependent factor
    double compressionDepth; // depth of the concrete compression resultant (m)
    double tensionDepth;     // depth of the tensile steel resultant (m); -1 without tension
    double areaTop;          // layer 0 (m2)
    double areaBottom;       // layer 1 (m2)
    double areaTotal;
    double loadFactor;     // factor by which N and M were multiplied
    double innerRingShare; // ring designs only; 0 here
    int ownLayerCount;
    double ownLayerArea[kSectionMaxLayers];
    double ownLayerDepth[kSectionMaxLayers];
    int resultFlags; // 1: raised by the minimum reinforcement; 2: fallback design
};

inline constexpr int kBendingStatusRepairFailed = 1;
inline constexpr int kBendingStatusFactorMissed = 3;
inline constexpr int kBendingStatusNotFound = 1; // the equal-area designs found no plane
inline constexpr int kBendingStatusRingShareAboveOne = 2;
inline constexpr int kBendingStatusSymmetricFallback = -1;
inline constexpr int kBendingStatusOwnLayersDropped = -3;
inline constexpr int kBendingStatusMinimumUnverified = -4;
// The section breaks an array limit (strips 1..64, own layers 0..50).
inline constexpr int kBendingStatusBadSection = 10;
// The design call used up its evaluation budget (design_state) without a
// design.
inline constexpr int kBendingStatusBudgetExhausted = 11;

// N in kN (tension positive), M in kNm about referenceDepth (positive puts the
// bottom edge in tension), gamma the global factor (|gamma| < 1e-5: the
// strain-dependent factor; 1.0: N and M are design values).
int Design_Section_Bending_Axial(const CrossSection *section, double N, double M, double gamma, int mode,
                                 BendingDesignResult *result);
// The two layers of designSection under a global safety factor; 0 found, 1 none.
int Design_Global_Safety_Factor(BendingDesignResult *result, double N, double M, double gamma);
// Raises areas[0..count-1] to designParam1 percent of the strip area; see the
// module source for the returns (0 unchanged or verified).
int Apply_Minimum_Reinforcement(const CrossSection *section, double *areas, const double *depths,
                                int topIndex, int bottomIndex, int count, double N, double M, int mode,
                                double gamma, BendingDesignResult *result);
