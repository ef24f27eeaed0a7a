// Bar spacings and axis distances of the chosen corbel reinforcement, and
// the maps from the position's concrete and steel lists to the material
// library's class indices. Lengths in cm; pure functions.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "nad/nad_ec2.h"

inline constexpr int kFirstLightweightListIndex = 20;
inline constexpr int kFreeConcreteListIndex = 33;
inline constexpr int kLastStandardSteelListIndex = 10;

// Mode 0 the largest minimum axis spacing over the main-tie layers, else
// that of two suspension stirrups.
double Get_Min_Main_Tie_Spacing(const ReinforcementChoice *choice, int mode, const AnnexRecordEC2 *annex);
// Mode 0 the main-tie layer spacing, mode 1 the suspension stirrup spacing
// (the chosen one from 0.01 cm, else the minimum), other modes 0.
double Get_Main_Tie_Spacing(const ReinforcementChoice *choice, int layerI, int layerJ, int mode,
                            const AnnexRecordEC2 *annex);
// Mode 0 d_1k of the main tie, 1 e_1 of the suspension stirrups, 2 d_1s of
// the inclined bars, rounded to a tenth; other modes 0.
double Get_Bar_Group_Axis_Distance(const ReinforcementChoice *choice, const int *corbelExecution, int mode,
                                   int corbelSystem, const AnnexRecordEC2 *annex);
int Map_Concrete_Class_Index(int listIndex, int *lightweight, double density);
int Map_Steel_Class_Index(int listIndex);
