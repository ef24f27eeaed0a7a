// Bar table and the library's rounding: the standard bar diameters by index
// (0..11, 12 = a diameter the caller gives in mm), circle areas, and the
// rounding of report values with the offset 5/9 (fractions from 4/9 on
// round away from zero). Pure functions; one static text buffer.
#pragma once

inline constexpr int kBarTableCount = 12;
inline constexpr int kBarUserDefined = 12;
inline constexpr double kRoundingOffset = 0.5555555555555556; // 5/9

int Get_Bar_Diameter_Mm(int index, double userValue);
double Get_Bar_Diameter_Cm(int index, double userValue);
// The diameter in mm as "%d" in a static buffer, overwritten by the next call.
const char *Format_Bar_Diameter(int index, double userValue);
// pi/4 d^2, in the square of the unit of d.
double Get_Circle_Area(double d);
double Round_to_Integer(double x);
double Round_to_Tenth(double x);
// To a whole or a half: the tenths 3..7 give the half.
double Round_to_Half(double x);
