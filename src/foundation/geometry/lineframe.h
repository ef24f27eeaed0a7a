// Elementary constructions on a line through P1 = (x1, y1) and P2 = (x2, y2):
// a point at a distance along it, a parallel offset, projection onto it, the
// extent of a point set in a direction, an on-line test, and distances
// between points, lines, segments and polylines.
//
// The line frame's first axis runs from P1 to P2 (direction as Get_Line_Angle);
// its across coordinate is positive to the left.
#pragma once

#include "foundation/geometry/transform.h"

inline constexpr double kLargestDistance = 1.7976931348623157e308;

void Get_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int fromEnd, double *px,
                          double *py);
// From P1 for d > 0, else from P2; 1 when the segment is shorter than |d|.
int Get_Point_On_Segment(double x1, double y1, double x2, double y2, double d, double *px, double *py);
int Check_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals);
// Moves the segment by d to the left of its direction.
void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d);
// max - min of x cos a + y sin a; 2e100 for no points.
double Get_Extent_In_Direction(int n, const double *x, const double *y, double a);
void Project_Points_onto_Line(int n, double *x, double *y, double x1, double y1, double x2, double y2);
double Get_Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2);
// 2b - a.
double Reflect_Value(double a, double b);
double Get_Distance(double x1, double y1, double x2, double y2);
double Get_Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2);
// Smallest distance of a vertex of either polyline from an edge of the other
// (crossing edges are not detected); kLargestDistance when there is no edge.
double Get_Min_Distance_Point_Lists(const PointXY *a, int na, bool closedA, const PointXY *b, int nb,
                                    bool closedB);
double Get_Min_Distance_Polylines(int na, const double *xa, const double *ya, int closedA, int nb,
                                  const double *xb, const double *yb, int closedB);
