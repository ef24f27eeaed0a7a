// The working state of the design routines for bending with axial force.
#include "section/design_state.h"

#include <cstring>

CrossSection designSection;
CrossSection flippedDesignSection;
int designBarCount;
SteelLaw designBarLaw[kSectionMaxBars];
double designBarDepth[kSectionMaxBars];
double designBarArea[kSectionMaxBars];

void Reset_Design_State() {
    std::memset(&designSection, 0, sizeof designSection);
    std::memset(&flippedDesignSection, 0, sizeof flippedDesignSection);
    designBarCount = 0;
    std::memset(designBarLaw, 0, sizeof designBarLaw);
    std::memset(designBarDepth, 0, sizeof designBarDepth);
    std::memset(designBarArea, 0, sizeof designBarArea);
}
