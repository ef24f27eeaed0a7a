// The design of one load combination of the corbel position: the forces of
// the row in kN, the shared material set of the corbel design, the choice
// of the strut-and-tie engine by system and connection, the filling of that
// engine's record from the position (the method's types from its row in
// design_methods_127, the map of the load transfer), the geometry check,
// the dry bearing joint, the engine run and the combination's result row,
// and its print. Owns corbelMaterialSet; the engines own their records.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "material/stbmat.h"

// One concrete and two steels, allocated on first use and refilled for every
// combination; the fatigue check of the corbel uses it too.
extern MaterialSet corbelMaterialSet;
extern int corbelMaterialSetReady;

// 1 when the combination failed (material, geometry or engine) or a check of
// the engine exceeded its limit (strut, node, bearing pressure; the areas
// then stay in the result row), else 0 (also when the row is outside the
// list or carries no load). outputMode 0
// minimal, 1 standard, 2 detailed; printList null designs without output.
int Design_Load_Combination(PositionModel *model, int index, std::FILE *printList, int outputMode);
// A series of combinations whose inputs stand still (the rows of one pass):
// the material set is derived at its first combination only. Series nest;
// the outermost end forgets the set.
void Begin_Combination_Series();
void End_Combination_Series();
// Fills corbelMaterialSet from the position (allocating it when no
// combination has yet); the result of its derivation, 1 without memory.
int Setup_Corbel_Material(PositionModel *model);

// 1 when the support-corbel engine designs the position (a support corbel
// or a load corbel at a beam), 0 for the column-corbel engine.
int Uses_Support_Corbel_Engine(const PositionModel *model);
// The engines' method types of the position's designMethod (-1 for a value no method has).
int Get_Support_Method_Type(int designMethod);
int Get_Column_Method_Type(int designMethod);
// The engines' load transfer of the position's execution and load transfer.
int Get_Support_Load_Transfer(int corbelExecution, int loadTransfer);
int Get_Column_Load_Transfer(int corbelExecution, int loadTransfer);

// The failure marks of a result row: an area of fields 2..4 below -0.01
// fails (-1), a residue in [-0.01, 0) counts as 0; the total is their sum,
// -1 when one failed.
void Mark_Result_Failures(LoadCaseResult *row);

// Frees the material set and clears the flag (tests, end of the process).
void Reset_Corbel_Combination_State();
