/*
 * Finds crossings in two stages: two points become a line in slope form and the lines are solved
 * for their common point, then a rounded bounding-box test decides whether that point belongs to
 * the finite pieces. The polyline functions repeat this edge by edge and gather the points in a
 * vector, which goes either to Store_Found_Points for the caller's counted blocks or to
 * Copy_Points for fixed arrays. Parallel lines have to be sorted out before the solving step,
 * since it divides by the difference of the slopes. Nothing is kept between calls.
 */
#include "foundation/geometry/intersect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "foundation/geometry/lineframe.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/slope.h"
#include "foundation/geometry/sorting.h"
#include "foundation/ovan.h"

namespace {

// Each axis is compared on its own, so the tolerance is a small square around the point, not a
// distance.
bool Same_Point(double xa, double ya, double xb, double yb, int decimals) {
    return Round_to_Decimals(std::fabs(xa - xb), decimals) == 0.0 &&
           Round_to_Decimals(std::fabs(ya - yb), decimals) == 0.0;
}

// Four points give 3 edges when open and 4 when closed, the extra one running from the last point
// back to the first.
int Edge_Count(int n, int closed) { return n < 2 ? 0 : (closed ? n : n - 1); }

// A ray long enough to pass every point given: it grows with their magnitudes,
// so a ray that starts far out on the negative side still reaches.
double Ray_Length(std::initializer_list<double> coordinates) {
    // The floor of 1000 keeps the ray at least 1,000,000 long when the coordinates are small; a
    // largest magnitude of 5000 gives 5,000,000.
    double largest = 1000.0;
    for (double c : coordinates)
        largest = std::max(largest, std::fabs(c));
    return 1000.0 * largest;
}

} // namespace

int Store_Found_Points(const std::vector<PointXY> &found, double **px, double **py) {
    if (found.empty()) {
        Free_Counted(px);
        Free_Counted(py);
        return 0;
    }
    // Resizing may move the blocks, so pointers the caller copied earlier must not be used
    // afterwards.
    const std::size_t bytes = found.size() * sizeof(double);
    *px = static_cast<double *>(Stop_Alloc_Failure(Realloc_Counted(*px, bytes, 0)));
    *py = static_cast<double *>(Stop_Alloc_Failure(Realloc_Counted(*py, bytes, 0)));
    for (std::size_t i = 0; i < found.size(); ++i) {
        (*px)[i] = found[i].x;
        (*py)[i] = found[i].y;
    }
    return static_cast<int>(found.size());
}

// ---- Slope form, shared with the polygon tools ----

SlopeLine Make_Slope_Line(double xa, double ya, double xb, double yb) {
    SlopeLine line{};
    line.x0 = xa;
    // Two equal points land here too. The intercept built from the huge slope gives no usable y,
    // so x0 carries the position and Cross_Slope_Lines reads that instead.
    if (std::fabs(xa - xb) < kSlopeTolerance) {
        line.vertical = true;
        line.m = kInfinite;
        line.c = ya - xa * kInfinite;
    } else {
        line.m = (yb - ya) / (xb - xa);
        line.c = ya - xa * line.m;
    }
    return line;
}

// The limit applies to slopes, not angles: slopes 1000 and 1001 still count as crossing although
// the directions differ by about a millionth of a radian.
bool Are_Parallel(const SlopeLine &a, const SlopeLine &b) {
    return (a.vertical && b.vertical) || std::fabs(a.m - b.m) < kSlopeTolerance;
}

PointXY Cross_Slope_Lines(const SlopeLine &a, const SlopeLine &b) {
    PointXY p{};
    if (a.vertical) {
        p.x = a.x0;
        p.y = b.m * p.x + b.c;
    } else if (b.vertical) {
        p.x = b.x0;
        p.y = a.m * p.x + a.c;
    } else {
        // For y = 2x + 1 and y = -x + 4 this gives x = (4 - 1) / (2 + 1) = 1 and then y = 3.
        // Are_Parallel must have returned false before, or the divisor may be zero.
        p.x = (b.c - a.c) / (a.m - b.m);
        p.y = a.m * p.x + a.c;
    }
    return p;
}

// Both orders of a and b are tried, so the ends need no sorting. The differences are rounded, not
// the values: with v = 5.000004, a = 2, b = 5 and 5 decimals the excess rounds to 0 and v is
// within.
bool Is_Within_Range(double v, double a, double b, int decimals) {
    return (Round_to_Decimals(a - v, decimals) <= 0.0 && Round_to_Decimals(v - b, decimals) <= 0.0) ||
           (Round_to_Decimals(b - v, decimals) <= 0.0 && Round_to_Decimals(v - a, decimals) <= 0.0);
}

// Meaningful for a point already known to lie on the segment's line: (1, 3) passes for (0, 0)-(4,
// 4) although it is off the diagonal.
bool Is_On_Segment_Box(double x, double y, double x1, double y1, double x2, double y2, int decimals) {
    return Is_Within_Range(x, x1, x2, decimals) && Is_Within_Range(y, y1, y2, decimals);
}

// ---- Lines and segments ----

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y) {
    const SlopeLine a = Make_Slope_Line(x1, y1, x2, y2), b = Make_Slope_Line(x3, y3, x4, y4);
    if (Are_Parallel(a, b)) {
        *x = *y = 0.0;
        return 1;
    }
    const PointXY p = Cross_Slope_Lines(a, b);
    *x = p.x;
    *y = p.y;
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y) {
    // Parallel segments give 0 even where they overlap.
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
    return Is_On_Segment_Box(*x, *y, x1, y1, x2, y2, 5) && Is_On_Segment_Box(*x, *y, x3, y3, x4, y4, 5) ? 1
                                                                                                        : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double *x, double *y) {
    // The segment's coordinates count too, so the far end lies beyond it even when the ray starts
    // near the origin.
    const double length = Ray_Length({x1, y1, x2, y2, x3, y3, x4, y4});
    double farX = 0.0, farY = 0.0;
    Get_Point_Along_Line(x1, y1, x2, y2, length, 0, &farX, &farY);
    return Intersect_Segments(x1, y1, farX, farY, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double *x, double *y, const double xA[2], const double yA[2], const double xB[2],
                           const double yB[2]) {
    const SlopeLine a = Make_Slope_Line(xA[0], yA[0], xA[1], yA[1]);
    const SlopeLine b = Make_Slope_Line(xB[0], yB[0], xB[1], yB[1]);
    // Being parallel, B lies either along A or beside it, so the distance of one of its points
    // settles the matter. The output stays (0, 0) and is no crossing, even with result 2.
    if (Are_Parallel(a, b)) {
        *x = *y = 0.0;
        const double d = Get_Distance_Point_Line(xB[0], yB[0], xA[0], yA[0], xA[1], yA[1]);
        return Round_to_Decimals(d, 8) == 0.0 ? 2 : 0;
    }
    const PointXY p = Cross_Slope_Lines(a, b);
    *x = p.x;
    *y = p.y;
    return Is_On_Segment_Box(p.x, p.y, xB[0], yB[0], xB[1], yB[1], 8) ? 1 : 0;
}

int Get_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4, double *xLo, double *yLo, double *xHi, double *yHi) {
    // x and y are sorted separately, so a falling segment (0, 4)-(4, 0) is handled as the rising
    // (0, 0)-(4, 4).
    if (x2 < x1) Swap_Doubles(&x1, &x2);
    if (y2 < y1) Swap_Doubles(&y1, &y2);
    if (x4 < x3) Swap_Doubles(&x3, &x4);
    if (y4 < y3) Swap_Doubles(&y3, &y4);
    const double m1 = Make_Slope_Line(x1, y1, x2, y2).m, m2 = Make_Slope_Line(x3, y3, x4, y4).m;
    // Two vertical segments pass, as both slopes are the same huge number. Written negated, the
    // test also refuses a NaN difference.
    if (!(std::fabs(m1 - m2) < kSlopeTolerance)) return 0;
    *xLo = std::max(x1, x3);
    *xHi = std::min(x2, x4);
    if (*xLo > *xHi) return 0;
    // A horizontal pair has no height to overlap in, so the levels are compared, and exactly: 2.0
    // and 2.000001 give 0.
    if (std::fabs(m1) < kSlopeTolerance) {
        if (y1 != y3) return 0;
        *yLo = *yHi = y1;
        return 1;
    }
    *yLo = std::max(y1, y3);
    *yHi = std::min(y2, y4);
    return *yLo > *yHi ? 0 : 1;
}

// ---- Polylines ----

namespace {

// The line against every edge; a point counts when it differs from the one counted before it.
std::vector<PointXY> Polyline_Line_Points(int n, const double *x, const double *y, int closed,
                                          const double xL[2], const double yL[2], int decimals,
                                          std::size_t limit) {
    std::vector<PointXY> found;
    const int edges = Edge_Count(n, closed);
    // An edge adds at most one point and the limit is tested before each edge, so the result
    // cannot exceed it.
    for (int i = 0; i < edges && found.size() < limit; ++i) {
        const int j = (i + 1) % n;
        const double xe[2] = {x[i], x[j]}, ye[2] = {y[i], y[j]};
        double px = 0.0, py = 0.0;
        // An edge lying in the line returns 2 and adds nothing itself; its ends are found through
        // neighbouring edges that cross the line there.
        if (Intersect_Line_Segment(&px, &py, xL, yL, xe, ye) != 1) continue;
        // A line through a vertex meets both edges that share it, which would otherwise count the
        // vertex twice.
        if (!found.empty() && Same_Point(px, py, found.back().x, found.back().y, decimals)) continue;
        found.push_back({px, py});
    }
    return found;
}

// Unlike Polyline_Line_Points, this keeps equal points that follow each other; dropping repeats is
// left to the callers.
std::vector<PointXY> Polyline_Segment_Points(int n, const double *x, const double *y, int closed, double sx1,
                                             double sy1, double sx2, double sy2, std::size_t limit) {
    std::vector<PointXY> found;
    const int edges = Edge_Count(n, closed);
    for (int i = 0; i < edges && found.size() < limit; ++i) {
        const int j = (i + 1) % n;
        double px = 0.0, py = 0.0;
        if (Intersect_Segments(x[i], y[i], x[j], y[j], sx1, sy1, sx2, sy2, &px, &py) == 1)
            found.push_back({px, py});
    }
    return found;
}

// Makes no size check: the limit given to the search must fit the caller's arrays.
void Copy_Points(const std::vector<PointXY> &found, double *px, double *py) {
    for (std::size_t i = 0; i < found.size(); ++i) {
        px[i] = found[i].x;
        py[i] = found[i].y;
    }
}

// The largest std::size_t, so the test of the size against the limit never ends a search.
constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

} // namespace

int Intersect_Polyline_Line(int n, const double *x, const double *y, int closed, const double xL[2],
                            const double yL[2], double **px, double **py) {
    return Store_Found_Points(Polyline_Line_Points(n, x, y, closed, xL, yL, 6, kUnbounded), px, py);
}

int Intersect_Polyline_Line_Bounded(int n, const double *x, const double *y, int closed, const double xL[2],
                                    const double yL[2], double *px, double *py) {
    // Repeats are judged at 5 decimals here and at 6 in the allocating form: points 0.000004 apart
    // in x count once here but twice there.
    const auto found = Polyline_Line_Points(n, x, y, closed, xL, yL, 5, kPolylineBoundedPoints);
    Copy_Points(found, px, py);
    return static_cast<int>(found.size());
}

int Intersect_Polyline_Segment(int n, const double *x, const double *y, int closed, double sx1, double sy1,
                               double sx2, double sy2, double **px, double **py) {
    auto found = Polyline_Segment_Points(n, x, y, closed, sx1, sy1, sx2, sy2, kUnbounded);
    // The first vertex belongs to the first and the last edge, so a segment through it is found at
    // both ends of the list. The size test keeps a single point from being compared with itself
    // and dropped.
    if (closed && found.size() >= 2 && found.back().x == found.front().x && found.back().y == found.front().y)
        found.pop_back();
    return Store_Found_Points(found, px, py);
}

int Intersect_Polyline_Segment_Bounded(int n, const double *x, const double *y, int closed, double sx1,
                                       double sy1, double sx2, double sy2, double *px, double *py) {
    const auto found = Polyline_Segment_Points(n, x, y, closed, sx1, sy1, sx2, sy2, kPolylineBoundedPoints);
    Copy_Points(found, px, py);
    return static_cast<int>(found.size());
}

// Points come in the order of the first polyline's edges and, within one edge, in the order of the
// second's edges, not by distance along the edge.
int Intersect_Polylines(int nP, const double *xP, const double *yP, int closedP, int nQ, const double *xQ,
                        const double *yQ, int closedQ, double **px, double **py) {
    std::vector<PointXY> found;
    const int edges = Edge_Count(nP, closedP);
    for (int i = 0; i < edges; ++i) {
        const int j = (i + 1) % nP;
        auto edgePoints =
            Polyline_Segment_Points(nQ, xQ, yQ, closedQ, xP[i], yP[i], xP[j], yP[j], kUnbounded);
        if (closedQ && edgePoints.size() >= 2 && edgePoints.back().x == edgePoints.front().x &&
            edgePoints.back().y == edgePoints.front().y)
            edgePoints.pop_back();
        for (std::size_t k = 0; k < edgePoints.size(); ++k) {
            // A crossing at the shared vertex of two edges is found by both.
            if (k == 0 && !found.empty() && edgePoints[0].x == found.back().x &&
                edgePoints[0].y == found.back().y)
                continue;
            found.push_back(edgePoints[k]);
        }
    }
    return Store_Found_Points(found, px, py);
}

int Count_Self_Crossings(int n, const double *x, const double *y, int closed) {
    int count = 0;
    // With i starting at k + 1, each pair of edges is visited once. For n below 2 the outer loop
    // does not run, so % n never sees zero.
    const int lastK = closed ? n - 2 : n - 3;
    const int lastI = closed ? n - 1 : n - 2;
    for (int k = 0; k <= lastK; ++k) {
        const int k1 = (k + 1) % n;
        const SlopeLine a = Make_Slope_Line(x[k], y[k], x[k1], y[k1]);
        for (int i = k + 1; i <= lastI; ++i) {
            const int i1 = (i + 1) % n;
            const SlopeLine b = Make_Slope_Line(x[i], y[i], x[i1], y[i1]);
            if (Are_Parallel(a, b)) continue;
            const PointXY p = Cross_Slope_Lines(a, b);
            if (!Is_On_Segment_Box(p.x, p.y, x[k], y[k], x[k1], y[k1], 5)) continue;
            if (!Is_On_Segment_Box(p.x, p.y, x[i], y[i], x[i1], y[i1], 5)) continue;
            // Neighbouring edges are not skipped by index; they meet at an end of edge k and drop
            // out here. The closed bow tie (0, 0), (2, 2), (2, 0), (0, 2) thus counts 1, for the
            // crossing at (1, 1).
            if (Same_Point(p.x, p.y, x[k], y[k], 5) || Same_Point(p.x, p.y, x[k1], y[k1], 5)) continue;
            ++count;
        }
    }
    return count;
}
