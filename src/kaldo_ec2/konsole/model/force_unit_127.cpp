/*
 * Both readings of the stored index share one range check before the cast and differ only on an
 * unlisted index: kN for the dialog, unscaled and unnamed for the report.
 */
#include "kaldo_ec2/konsole/model/force_unit_127.h"

namespace {

// The upper bound is the last enumerator, so a unit appended after NewtonMetre must move it.
bool Is_Listed(int stored) { return stored >= 0 && stored <= static_cast<int>(ForceUnit::NewtonMetre); }

} // namespace

ForceUnit Get_Table_Force_Unit(int stored) {
    return Is_Listed(stored) ? static_cast<ForceUnit>(stored) : ForceUnit::KilonewtonMetre;
}

// Both kilonewton units scale alike: 2500 N gives 2.5 with either.
double Force_Unit_Factor(ForceUnit unit) { return unit == ForceUnit::NewtonMetre ? 1.0 : 0.001; }

const char *Force_Unit_Name(ForceUnit unit) { return unit == ForceUnit::NewtonMetre ? "N" : "kN"; }

PrintedForceUnit Get_Printed_Force_Unit(int stored) {
    if (!Is_Listed(stored)) return {"", 1.0};
    const ForceUnit unit = static_cast<ForceUnit>(stored);
    return {Force_Unit_Name(unit), Force_Unit_Factor(unit)};
}
