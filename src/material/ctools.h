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
// Simpson's rule over [a, b] with the samples f[0..m] equally spaced on it,
// m = n - 1 rounded down to an even number (a last odd sample is not used);
// one or two samples are a constant or a trapezoid over the width b - a.
double Integrate_Simpson_Samples(double a, double b, int n, const double *f);

// ---- Polygon and segment geometry ----
// Polygons are n vertices in x[] and y[], closed implicitly; lengths in the
// caller's unit, tolerances absolute in it.

// 1 inside or on the boundary (within 0.01 of a vertex or a horizontal edge,
// or exactly on a slanted edge), 0 outside.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// The same with tolerance tol; a boundary point counts only for tol > -1e-6.
int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double tol);
// 1 when point 3 lies on the line through points 1 and 2.
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
// 1 when point 3 lies on the segment 1-2, farther than tol from both ends.
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
// 0 with the intersection of the lines 1-2 and 3-4; 1 and (0, 0) when parallel.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y);
// 0 with the intersection on both segments; -1 (point 0, 0) when it lies
// outside a segment; 1 when parallel.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y);
// 1 when the segments cross at a point inside both (touching ends do not cross).
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double Get_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
// 0 with one intersection of the circles (choice 0 the one to the right of
// the line from centre 1 to centre 2), 1 when there is none.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int choice, double *x,
                      double *y);
// Centroid, absolute area and perimeter; each output only where the pointer is not null.
void Get_Polygon_Properties(int n, const double *x, const double *y, double *xs, double *ys, double *area,
                            double *perimeter);
// Moves every edge by d (positive d outward) in place; 1 for a degenerate
// polygon, which stays unchanged.
int Offset_Polygon(int n, double *x, double *y, double d);
// The point at parameter t between segment A (parameter t0) and segment B
// (t1): mode 1 the x for the y in *y, else the y for the x in *x. 1 when the
// point lies on both segments and t between t0 and t1.
int Interpolate_Between_Segments(double t0, double ya1, double ya2, double xa1, double xa2, double t1,
                                 double yb1, double yb2, double xb1, double xb2, double t, double *x,
                                 double *y, int mode);
// The intersection polygon of A and B (one piece) in xo, yo with *no of at
// most maxOut vertices.
void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb,
                        int nb, double *xo, double *yo, int *no, int maxOut);
