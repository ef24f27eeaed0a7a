// Polygon predicates of the geometry toolkit: orientation by the signed
// area, the bounding box, whether a point lies inside, outside or on the
// boundary, the length of one outline inside another polygon, and the
// overlap area of two polygons estimated on a grid of cell centres.
//
// A polygon is two parallel arrays with a count; the edge from the last
// point back to the first always belongs to it. Signed area > 0 means
// counter-clockwise order with y up.
#pragma once

// Reverses the order when it is clockwise and bit 0 of flags asks for
// counter-clockwise, or the other way round; no area changes nothing. Returns 0.
int Orient_Polygon(int n, double *x, double *y, int flags);
int Make_Polygon_CCW(int n, double *x, double *y);
int Make_Polygon_CW(int n, double *x, double *y);
// Starts at (1e100, 1e100, -1e100, -1e100), which n <= 0 returns. Returns 0.
int Get_Bounding_Box(int n, const double *x, const double *y, double *xMin, double *yMin, double *xMax,
                     double *yMax);
// 1 inside, 0 outside, 2 on the boundary (0.00001 tolerance), -1 for missing
// arrays or n < 1; fewer than three points are never inside.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// Length of polygon a's outline inside or on polygon b.
double Get_Length_Inside_Polygon(int na, const double *xa, const double *ya, int nb, const double *xb,
                                 const double *yb);
// Overlap area on a grid of at most 100 x 200 cells over both polygons'
// box, and the extent of the counted cell centres (-2e100 when none). 1 when
// the area is positive.
int Get_Overlap_Area_Grid(int na, const double *xa, const double *ya, int nb, const double *xb,
                          const double *yb, double *area, double *width, double *height);
double Get_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                        const double *yb);
