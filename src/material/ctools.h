// ctools: small numeric tools of the material library: checked linear
// interpolation, rounding to a step with the library's 5/9 offset, the bar
// spacing that follows from required areas, a sign with a dead band, powers,
// distances, the roots of a monic quadratic and Simpson's rule over samples.
// No state, no allocation.
#pragma once

// 1 when x lies between x1 and x2 (tolerance -0.0001 |y|), else 0; *y the
// value of the line through both points (also outside the interval).
int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double *y);
int Interpolate_Segment_Value(double x1, double y1, double x2, double y2, double x, double *y);
double Sign_With_Dead_Band(double x);
double Round_to_Step(double x, double step);
double Compute_Square(double x);
double Compute_Cube(double x);
double Get_Point_Distance(double x1, double y1, double x2, double y2);
void Swap_Double_Values(double *a, double *b);
// 100 / n, n the bar count per metre needed for a/c and b/d (c, d the
// areas of one bar); rounded up to a count of the table unless exact.
double Get_Bar_Spacing_From_Count(double a, double b, double c, double d, int exact);
// 0 with both real roots of x^2 + p x + q = 0 (x1 >= x2), 1 and both 0 otherwise.
int Solve_Quadratic_Monic(double p, double q, double *x1, double *x2);
// Integral over [a, b] of n equally spaced samples f[0..n-1].
double Integrate_Simpson_Samples(double a, double b, int n, const double *f);
