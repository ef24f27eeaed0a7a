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
