// The unit of the forces in the dialog's force tables and in the report. The
// model and the input file keep the choice list's index (0..2) as it is.
#pragma once

enum class ForceUnit { KilonewtonMetre = 0, KilonewtonCentimetre = 1, NewtonMetre = 2 };

// The dialog's reading of the stored index: a number outside the list (a file
// written by hand) shows as the first unit.
ForceUnit Get_Table_Force_Unit(int stored);
// From the model's N into the unit: 0.001 for kN, 1 for N.
double Force_Unit_Factor(ForceUnit unit);
// "kN" or "N".
const char *Force_Unit_Name(ForceUnit unit);

// The report's reading: a number outside the list names no unit ("") and
// prints the model's N as they are.
struct PrintedForceUnit {
    const char *name;
    double factor;
};
PrintedForceUnit Get_Printed_Force_Unit(int stored);
