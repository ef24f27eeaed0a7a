// The slope form of a line, shared by the intersection and polygon tools:
// y = m x + c, or a vertical line (slope 1e100) at x0. Lines whose x values
// differ by less than 0.00001 are vertical; slopes closer than 0.00001 are
// parallel.
#pragma once

#include <vector>

#include "foundation/geometry/transform.h"

inline constexpr double kSlopeTolerance = 0.00001;

struct SlopeLine {
    bool vertical;
    double m;
    double c;
    double x0; // the first point's x (the line's x when vertical)
};

SlopeLine Make_Slope_Line(double xa, double ya, double xb, double yb);
bool Are_Parallel(const SlopeLine &a, const SlopeLine &b);
// The intersection of two lines that are not parallel.
PointXY Cross_Slope_Lines(const SlopeLine &a, const SlopeLine &b);
// v between a and b (either order) with half a unit of the given decimal to spare.
bool Is_Within_Range(double v, double a, double b, int decimals);
// The point within the segment's x range and its y range.
bool Is_On_Segment_Box(double x, double y, double x1, double y1, double x2, double y2, int decimals);
// Hands the points an intersection found to the caller's counted arrays:
// shrunk to the count, or freed when none; the count.
int Store_Found_Points(const std::vector<PointXY> &found, double **px, double **py);
