// Area properties of a closed polygon (two parallel arrays, the closing edge
// from the last point back to the first included): centroid, area,
// perimeter, static moments, moments and product of inertia about the
// coordinate axes, and the equivalent rectangle about the centroid.
//
// The sums are signed: positive for counter-clockwise order (y up), negative
// for clockwise. Only the area and the equivalent rectangle are magnitudes.
#pragma once

#include "foundation/geometry/transform.h"

// NaN for both when n < 1; a polygon without area divides by 0. Returns 0.
int Compute_Polygon_Centroid(int n, const double *x, const double *y, double *xc, double *yc);
PointXY Get_Polygon_Centroid_Point(int n, const double *x, const double *y);
double Get_Polygon_Area(int n, const double *x, const double *y);
double Get_Polygon_Perimeter(int n, const double *x, const double *y);
// Integral of y over the area.
double Get_Polygon_Static_Moment_X(int n, const double *x, const double *y);
// Integral of x over the area.
double Get_Polygon_Static_Moment_Y(int n, const double *x, const double *y);
// Integral of y^2.
double Get_Polygon_Inertia_X(int n, const double *x, const double *y);
// Integral of x^2.
double Get_Polygon_Inertia_Y(int n, const double *x, const double *y);
// Integral of x*y.
double Get_Polygon_Product_Of_Inertia(int n, const double *x, const double *y);
// The rectangle of the same area and the same ratio of principal moments,
// and the turn (radians, |angle| <= pi/4) that brings the principal axes
// onto the coordinate axes. Where the principal axes are not defined (equal
// moments and no product, as for a square) the angle is 0. Returns 0.
int Get_Equivalent_Rectangle(int n, const double *x, const double *y, double *width, double *height,
                             double *angle);
