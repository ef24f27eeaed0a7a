// Circles of the geometry toolkit: the lens of two overlapping circles, the
// crossings of a circle with a line, a segment, a ray and an open polyline,
// the position of a point relative to a circle, and the regular polygon of
// the same area (a round bar or hole handled as a polygon).
//
// Line crossings are computed in the frame of the line (first point towards
// the second), so two crossings come in the order in which a walk along the
// line meets them. The allocating polyline form takes pointers to arrays of
// the counted allocation: shrunk to the points found, freed and set to null
// when there are none.
#pragma once

inline constexpr int kCircleBoundedLimit = 9;

// 1 when the circles overlap or touch, with the lens area, its depth across
// the chord (r1 + r2 - d; the diameter of a circle inside the other) and the
// chord; 0 and all three 0 when they are apart.
int Get_Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord);
double Get_Circle_Overlap_Area(double r1, double r2, double d);
// 0, 1 (tangent: both points the foot point) or 2 crossings with the infinite line.
int Intersect_Line_Circle(double cx, double cy, double r, const double xL[2], const double yL[2],
                          double outX[2], double outY[2]);
// The crossings of the line that lie on the segment. Without includeEnds a
// segment whose first crossing is its first point, or whose second crossing
// is its last point, yields none.
int Intersect_Segment_Circle(double cx, double cy, double r, const double xS[2], const double yS[2],
                             int includeEnds, double outX[2], double outY[2]);
int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double xS[2], const double yS[2],
                                       double outX[2], double outY[2]);
// The ray from the first point through the second, ends included.
int Intersect_Ray_Circle(double cx, double cy, double r, const double xS[2], const double yS[2],
                         double outX[2], double outY[2]);
// Every edge of the open polyline, ends included.
int Intersect_Polyline_Circle(int n, const double *x, const double *y, double cx, double cy, double r,
                              double **px, double **py);
// Into the caller's arrays (at least 11); stops after the edge that brings
// the count above 9, so it returns at most 11.
int Intersect_Polyline_Circle_Bounded(int n, const double *x, const double *y, double cx, double cy, double r,
                                      double *px, double *py);
// 2 on the circle (at 5 decimals), 1 inside, 0 outside.
int Classify_Point_Circle(double x, double y, double r, double cx, double cy);
// The regular n-gon of area pi r^2, counter-clockwise from (cx + R, cy);
// nothing is written for n < 1. Returns 0.
int Make_Circle_Polygon_Same_Area(double r, double cx, double cy, int n, double *x, double *y);
