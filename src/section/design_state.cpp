// The working state of the design routines for bending with axial force.
#include "section/design_state.h"

#include "section/section_forces.h"

#include <cstring>

// These globals are the working state that the design routines share, so one design overwrites
// another's. The budget never resets the section evaluation counter: it stores the count at the
// start and measures the difference.
CrossSection designSection;
CrossSection flippedDesignSection;
int designBarCount;
SteelLaw designBarLaw[kSectionMaxBars];
double designBarDepth[kSectionMaxBars];
double designBarArea[kSectionMaxBars];

namespace {
long budgetStart = 0;
long budgetLimit = kDesignEvaluationBudget;
} // namespace

void Reset_Design_State() {
    std::memset(&designSection, 0, sizeof designSection);
    std::memset(&flippedDesignSection, 0, sizeof flippedDesignSection);
    designBarCount = 0;
    std::memset(designBarLaw, 0, sizeof designBarLaw);
    std::memset(designBarDepth, 0, sizeof designBarDepth);
    std::memset(designBarArea, 0, sizeof designBarArea);
    budgetStart = Get_Section_Evaluation_Count();
    budgetLimit = kDesignEvaluationBudget;
}

// Only the start moves; a limit set before stays in force.
void Start_Design_Budget() { budgetStart = Get_Section_Evaluation_Count(); }

void Set_Design_Evaluation_Budget(long evaluations) {
    budgetLimit = evaluations > 0 ? evaluations : kDesignEvaluationBudget;
}

// Searches have to poll this themselves; nothing here interrupts a running evaluation.
bool Design_Budget_Exhausted() { return Get_Design_Evaluations() >= budgetLimit; }

long Get_Design_Evaluations() { return Get_Section_Evaluation_Count() - budgetStart; }
