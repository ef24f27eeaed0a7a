// Building and changing polygons (two parallel arrays, closed unless said
// otherwise): rectangle corners, the part left of a line, scaling and
// growing about the area centroid, offsets along vertex bisectors and
// parallel (mitre) offsets, and two clean-ups (reflex vertices, repeated
// points). They serve the outlines of cross-sections and concrete covers.
// All but the clip work in place.
#pragma once

// Counter-clockwise from the lower left.
void Get_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
// The part of the polygon strictly left of the directed line (at 4 decimals)
// with the crossings of its edges, into counted arrays sized for 2n points.
// Returns 1 when the line crosses an edge, else 0.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double xL[2], const double yL[2],
                         int *count, double **px, double **py);
// c + f (p - c) about the centroid c. Returns 0.
int Scale_Polygon_About_Centre(int n, double *x, double *y, double f);
// Away from the centroid by dx in x and dy in y; a point level with it (at 4
// decimals) keeps that coordinate. Returns 0.
int Grow_Polygon_About_Centroid(int n, double *x, double *y, double dx, double dy);
// Every vertex moved outward by d along its bisector. Returns 0.
int Offset_Polygon_Along_Bisectors(int n, double *x, double *y, double d);
// Parallel offset by d to the left of each edge with mitre joints; n < 0
// marks an open polyline of -n points. The left side of a counter-clockwise
// outline is its inside. Returns 0, or 1 (nothing done) for fewer than two points.
int Offset_Polyline_Mitre(double *x, double *y, int n, double d);
// Keeps the vertices where the outline turns left or runs straight; the new
// count (0 leaves the arrays unchanged).
int Drop_Reflex_Vertices(int n, double *x, double *y);
// Drops points equal (at 5 decimals) to their successor, the last compared
// with the first; the new count (0 leaves the arrays unchanged).
int Drop_Duplicate_Points(int n, double *x, double *y);
