// The data check of the corbel position and its material design values:
// derives the materials from the class indices, fills the safety factors of
// the design situation, forces what the chosen system implies, clamps the
// strut angle, applies the bridge rules, checks the geometry and turns the
// chosen reinforcement into provided areas, covers and axis distances.
// Reads the active annex; changes only the model.
#pragma once

#include <string>
#include <vector>

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// cot theta = 3 and cot theta = 2.5, in degrees.
inline constexpr double kStrutAngleCot3 = 18.43494882292201;
inline constexpr double kStrutAngleCot25 = 21.80140948635181;

// 1 when an error was found, else 0. Error lines go into the print list when
// one is given, the bridge errors also into message boxes when showMessages
// is set. The third argument is not read.
int Check_Position_Data(PositionModel *model, std::FILE *printList, int unused, int showMessages);
// The error lines of the last Check_Position_Data, as it writes them (with
// their mark-up); empty when it found none.
const std::vector<std::string> &Last_Data_Check_Errors();
void Derive_Material_Design_Values(PositionModel *model);
// 1 when a typed value of the position (a dimension, a material value, a
// factor, a force) is not finite or beyond what its field can hold, so that
// nothing may be drawn or designed from it; the data check then fails too.
int Has_Unsound_Input_Values(const PositionModel *model);
// The first-run flag back to "not run" (tests).
void Reset_Data_Check_State();
