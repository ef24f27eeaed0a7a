// The numeric kernel: decimal rounding (also the system's comparison with a
// tolerance), rounding of drawing coordinates, guarded power and divisions,
// table interpolation, digit counts, array extremes and a bisection root.
// Pure functions; impossible results are the sentinels 1e100 / -1e100.
#pragma once

inline constexpr double kInfinite = 1e100;         // infinite or undefined
inline constexpr double kNegativeInfinite = -1e100;

// floor(x*10^n + 0.5)/10^n for 0..13 decimals (halves upward, also below 0);
// more decimals go through a fixed-notation text. Negative n counts as 0.
double Round_to_Decimals(double x, int n);
// sign * trunc(|x| + 5/9): fractions from 4/9 on round away from zero.
int Round_Coordinate(double x);
// Half away from zero as an int, stopped at the int's range; not a number gives the lowest int.
int Round_Half_Away_To_Int(double x);
// Exactly 0, 1 or -1 within 0.001 of them, else x.
double Snap_to_Unit(double x);
double Raise_Power_Safe(double base, double exponent);
double Divide_Guarded_Rounded(double a, double b, int n);
double Divide_Guarded(double a, double b);
double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int keyColumn,
                                int valueColumn, int extrapolate);
double Interpolate_Table_2D(const double* table, int rows, int columns, double rowKey, double columnKey,
                            int extrapolate);
int Count_Decimal_Digits(int n);
double Get_Max_Of_Array(int n, const double* values);
double Get_Min_Of_Array(int n, const double* values);
int Get_Max_Index_Of_Array(int n, const double* values);
int Get_Min_Index_Of_Array(int n, const double* values);
double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance);
