// barcount: reinforcing-bar counts and spacings of the reinforcement unit:
// the standard diameter list in m, counts and spacings for a required area,
// areas of bars and bundles, counts over a length or on a circle, and the
// computation behind the bar-area calculator (bars per diameter to areas).
// Units are the caller's unless stated; pure functions.
#pragma once

inline constexpr int kStandardBarCount = 10; // 6 .. 32 mm
inline constexpr int kCalculatorRows = 9;    // 6 .. 28 mm
// A search that finds nothing.
inline constexpr int kNoBarFound = -1;

// Diameter index 0..9 in m; 0 outside.
double Get_Standard_Bar_Diameter(int index);
// Largest list diameter strictly below d (m); 0.032 above 0.032; -1 from 0.006 down.
double Get_Next_Smaller_Bar_Diameter(double d);
// Axis distance of the bar layer from the edge: half a bar for one layer, a
// whole one for two and more.
double Get_Layer_Axis_Distance(double cover, double stirrup, int layers, double d);
// Bars of d for the area, rounded up; 0 when it has no finite value.
int Count_Bars_For_Area(double area, double d);
int Count_Bars_For_Remaining_Area(double area, double d, int groups, double provided);
// cm2/m and cm in, spacing in m rounded down to half centimetres.
double Get_Spacing_For_Area_Rounded(double areaPerLength, double d);
// Index 0..9 of the first diameter whose groups of bars reach the area; -1 when none does.
int Find_Bar_Diameter_For_Area(double area, int barsPerGroup, int groups);
// From count bars upward, the first count and diameter index first..last
// that reach the area; the count, or kNoBarFound for unusable input.
int Find_Bar_Count_And_Diameter(double area, int count, int first, int last, int groups, int *countOut,
                                int *indexOut);
// n pi/4 d^2 rounded to 6 decimals.
double Get_Bars_Area(double n, double d);
double Get_Bundle_Area(double n, double barsPerBundle, double d);
double Get_Spacing_For_Area(double areaPerLength, double d);
// trunc(length / spacing + 1), at least 2; 0 for a spacing that gives no count.
int Count_Bars_Over_Length(double length, double spacing);
int Count_Bar_Gaps(double width, double cover, double clearDistance, double d);
// Chord between n bars on a circle of radius r; 1e100 for no bar.
double Get_Chord_Spacing(int n, double r);
double Get_Spacing_Of_Count(int n, double length);
// Bars at the spacing on a circle of radius r; 0 for a spacing of 0 or above the diameter.
int Count_Bars_On_Circle(double spacing, double r);

// The bar-area calculator's computation: the area (m2) of trunc(counts[i])
// bars of the row's diameter (6, 8, 10, 12, 14, 16, 20, 25, 28 mm) into
// rowAreas (may be null); returns the total.
double Compute_Bar_Area_Rows(const double counts[kCalculatorRows], double rowAreas[kCalculatorRows]);
// The row label ("î 12 =") and the shown area ("%6.2f cm²" of m2 * 10000) in
// a buffer of size bytes.
const char *Get_Bar_Area_Row_Label(int row);
void Format_Bar_Area_Cm2(double areaM2, char *buffer, int size);

// The calculator sheet "Bew.fläche Stabstahl": the total area in m2 of the
// typed bar counts after OK, -1 after cancel. The counts and the sheet's
// place stay for the next call.
double Run_Bar_Area_Calculator();
const double *Get_Bar_Area_Calculator_Counts();
void Reset_Bar_Area_Calculator();
