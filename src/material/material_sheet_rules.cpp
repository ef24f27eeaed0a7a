// The material sheet's options and class mappers.
#include "material/material_sheet_rules.h"

namespace {

int creepShrinkOption = 1;
int exposureOption = 1;

} // namespace

int Set_Material_Sheet_Options(int creepShrink, int exposure) {
    creepShrinkOption = creepShrink;
    exposureOption = exposure;
    return exposure;
}

int Get_Creep_Shrink_Option() { return creepShrinkOption; }
int Get_Exposure_Option() { return exposureOption; }

void Reset_Material_Sheet_Options() {
    creepShrinkOption = 1;
    exposureOption = 1;
}

int Map_Concrete_Class_Old_New(int toOld, int classIndex) {
    if (toOld) {
        if (classIndex < 7) return 0;   // B15
        if (classIndex <= 8) return 1;  // B25
        if (classIndex == 9) return 2;  // B35
        if (classIndex <= 11) return 3; // B45
        return 4;                       // B55
    }
    switch (classIndex) {
    case 0:
        return 5; // C12/15
    case 1:
        return 7; // C20/25
    case 2:
        return 9; // C30/37
    case 3:
        return 10; // C35/45
    default:
        return 12; // C45/55
    }
}

int Map_Steel_Class_Old_New(int toOld, int steelIndex) {
    if (toOld) return 2;
    return steelIndex == 2 ? 4 : 3;
}
