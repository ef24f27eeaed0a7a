// The input protocol at the head of the corbel report: the system drawing
// and what the engineer entered (cross-section, materials, the fatigue
// input, partial safety factors, design parameters, design loads) and the
// durability check with its concrete covers. Computes nothing for the
// design; its durability check is the one place that sets durabilityError.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// Print pass only: nothing for a null print list. detailLevel 0 minimal,
// 1 standard, 2 detailed.
void Print_Input_Protocol(PositionModel *model, std::FILE *printList, int detailLevel);
