// What the strain-plane solver shares with its diagnostic searches: the
// residual tolerance, the evaluation limit of the searches and the steel
// limit strain of a law flag. Internal to src/section/strain_plane*.cpp.
#pragma once

#include <cmath>

#include "section/section_model.h"

namespace kvo::strainplane {

// A plane is found when the residuals of N and M lie within this (the units
// of Get_Section_Forces); the solver compares the sum of their squares with
// the square.
inline constexpr double kResidualTolerance = 0.0025;
inline constexpr double kResidualToleranceSquared = kResidualTolerance * kResidualTolerance;

// Plane evaluations a search may spend before it gives up.
inline constexpr int kSearchEvaluationLimit = 100000;

// The limit strain of the steel the law flag designs with: the larger of the
// two design steels (flag 0) or the third, characteristic one.
inline double Steel_Limit_Of_Flag(const CrossSection *section, int lawFlag) {
    return lawFlag == 0 ? std::fmax(section->steel[0].epsU, section->steel[1].epsU) : section->steel[2].epsU;
}

// The counters of the last solve back to zero.
void Clear_Last_Strain_Plane_Stats();

} // namespace kvo::strainplane
