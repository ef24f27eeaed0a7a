// design_state: the working state shared by the design routines for bending
// with axial force (the working copy of the section, its upside-down copy and
// the design-bar table). Single-threaded; every design entry overwrites it.
#pragma once

#include "section/section_model.h"

extern CrossSection designSection;
extern CrossSection flippedDesignSection;
extern int designBarCount;
extern SteelLaw designBarLaw[kSectionMaxBars];
extern double designBarDepth[kSectionMaxBars];
extern double designBarArea[kSectionMaxBars];

// Clears the whole design state (for tests and a fresh run).
void Reset_Design_State();

// One budget of strain-plane evaluations per design call: every search of
// the design routines draws on it, so that no load makes a design run long.
// The top-level design entry starts it; recursive designs share it.
inline constexpr long kDesignEvaluationBudget = 100000;
void Start_Design_Budget();
// The budget of the following design calls (tests); 0 or less restores the
// default.
void Set_Design_Evaluation_Budget(long evaluations);
bool Design_Budget_Exhausted();
// Evaluations since the budget was started.
long Get_Design_Evaluations();
