// Intersections of straight lines, segments and rays, and of polylines with a
// line, a segment or another polyline; the overlap of two parallel segments
// and the count of a polyline's crossings with itself.
//
// Lines are taken in slope form: a line whose x values differ by less than
// 0.00001 is vertical (slope 1e100); slopes closer than 0.00001 are parallel.
// Whether a point lies on a segment is decided at 5 decimals (8 for the line
// against a segment) with Round_to_Decimals, so a point half a unit of the
// last decimal beyond an end still counts.
//
// The allocating polyline forms take pointers to array pointers of the
// counted allocation (null or counted blocks): they are sized for every point
// the call can find, shrunk to the points found, and freed and set to null
// when none was found. The bounded forms fill the caller's arrays (at least
// 10 entries) and stop at 10 points.
#pragma once

inline constexpr int kPolylineBoundedPoints = 10;

// 1 when the lines are parallel (point (0, 0)), else 0 and the intersection.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y);
// 1 when the lines' intersection lies on both segments; the point is written
// in any case ((0, 0) when parallel).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y);
// The ray from (x1, y1) through (x2, y2) against the segment (x3, y3)-(x4, y4).
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double *x, double *y);
// The infinite line A against the segment B: 1 when they meet, 2 when they
// are parallel and B's first point lies on A, else 0.
int Intersect_Line_Segment(double *x, double *y, const double xA[2], const double yA[2], const double xB[2],
                           const double yB[2]);
// The segments compared as the diagonals of their bounding boxes: 1 and the
// common box when their slopes agree and the boxes overlap (touching
// counts), else 0. No collinearity test is made.
int Get_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4, double *xLo, double *yLo, double *xHi, double *yHi);

// Points where the line meets the polyline's edges; a point equal to the one
// counted just before it (at 6 decimals) counts once.
int Intersect_Polyline_Line(int n, const double *x, const double *y, int closed, const double xL[2],
                            const double yL[2], double **px, double **py);
int Intersect_Polyline_Line_Bounded(int n, const double *x, const double *y, int closed, const double xL[2],
                                    const double yL[2], double *px, double *py);
// Points where the segment meets the polyline's edges; of a closed polyline
// the last point goes when it repeats the first exactly.
int Intersect_Polyline_Segment(int n, const double *x, const double *y, int closed, double sx1, double sy1,
                               double sx2, double sy2, double **px, double **py);
int Intersect_Polyline_Segment_Bounded(int n, const double *x, const double *y, int closed, double sx1,
                                       double sy1, double sx2, double sy2, double *px, double *py);
// Crossings of two polylines, edge by edge of the first.
int Intersect_Polylines(int nP, const double *xP, const double *yP, int closedP, int nQ, const double *xQ,
                        const double *yQ, int closedQ, double **px, double **py);
// Pairs of non-neighbouring edges that cross or touch inside one of them.
int Count_Self_Crossings(int n, const double *x, const double *y, int closed);
