// The check of the chosen reinforcement ("Nachweis der Bewehrung"): covers,
// longitudinal bars, main tie, inclined bars, splitting, suspension and
// anchorage reinforcement against the required areas after the fatigue
// raise, the chosen anchorage lengths and bending-roller diameters against
// the required ones, the axis distances against the calculation model, and
// the notes on anchor plates. Writes the print list and choiceError only.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// detailLevel 0 minimal, 1 standard, 2 detailed. Without a print list it
// only clears choiceError and the red-verdict flag. choiceError becomes 1
// exactly when the section wrote a not-ok verdict.
void Print_Reinforcement_Check(PositionModel *model, std::FILE *printList, int detailLevel);
