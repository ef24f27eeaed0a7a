// material_sheet_rules: what the material sheet decides without drawing:
// its two section options (creep and shrinkage, exposure class), which the
// material record reader also obeys, and the mappers between the grades of
// DIN 1045 (7.88) and the newer classes that its replacements use.
#pragma once

// Stores the options (non-zero = section shown); returns exposure.
int Set_Material_Sheet_Options(int creepShrink, int exposure);
// 0 hides the creep and shrinkage section and makes the record reader drop stored creep values.
int Get_Creep_Shrink_Option();
int Get_Exposure_Option();
// toOld non-zero: the old grade B15 .. B55 (0..4) for a newer class; 0: the
// newer class for an old grade.
int Map_Concrete_Class_Old_New(int toOld, int classIndex);
// toOld non-zero: BSt 500 (2); 0: B500B (4) for BSt 500, else B500A (3).
int Map_Steel_Class_Old_New(int toOld, int steelIndex);
// Both options back to 1 (tests).
void Reset_Material_Sheet_Options();
