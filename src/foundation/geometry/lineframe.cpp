/*
 * Measures and moves points relative to a line by turning coordinates into a frame along it: one
 * value runs along the line, the other across it, and changing one of them before turning back
 * gives a shifted or projected point. Distances to segments work on plain coordinates instead,
 * with the foot point held between the ends. The polyline distance builds on these by taking the
 * points of each list against the edges of the other. No state outlasts a call.
 */
#include "foundation/geometry/lineframe.h"

#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/ovan.h"

namespace {
// Direction of the line P1 -> P2 as cosine and sine; a vertical line takes
// the double values of cos/sin of pi/2 and 3pi/2, as Get_Line_Angle names them.
struct LineFrame {
    double c;
    double s;
    // Across is the same for every point of the line and grows to its left. With direction (0.6,
    // 0.8) the point (3, 4) has Along 5 and Across 0, and X and Y turn that back into (3, 4).
    double Along(double x, double y) const { return x * c + y * s; }
    double Across(double x, double y) const { return y * c - x * s; }
    double X(double u, double v) const { return u * c - v * s; }
    double Y(double u, double v) const { return u * s + v * c; }
};

LineFrame Frame_Of(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < kDirectionTolerance) {
        if (y2 > y1) return {6.123233995736766e-17, 1.0};
        // Two equal points also end here and get the downward direction.
        return {-1.8369701987210297e-16, -1.0};
    }
    const double phi = Get_Line_Angle(x1, y1, x2, y2);
    return {std::cos(phi), std::sin(phi)};
}

void Point_From(const LineFrame &f, double sx, double sy, double d, double *px, double *py) {
    const double u = f.Along(sx, sy) + d, v = f.Across(sx, sy);
    *px = f.X(u, v);
    *py = f.Y(u, v);
}

double Distance_To_Edge(const PointXY &p, const PointXY &a, const PointXY &b) {
    return Get_Distance_Point_Segment(p.x, p.y, a.x, a.y, b.x, b.y);
}

// Lowers best by the distance of every point of one polyline from every edge of the other.
void Points_To_Edges(const PointXY *points, int np, const PointXY *edges, int ne, bool closed, double &best) {
    // Edges k -> k+1; a closed polyline adds n-1 -> 0 (a single point of its own).
    const int edgeCount = ne < 1 ? 0 : (closed ? ne : ne - 1);
    // best is carried over from the caller, so successive calls keep one common minimum. A closed
    // single point gives an edge of zero length, which Get_Distance_Point_Segment accepts.
    for (int i = 0; i < np; ++i) {
        for (int k = 0; k < edgeCount; ++k) {
            const double d = Distance_To_Edge(points[i], edges[k], edges[(k + 1) % ne]);
            if (d < best) best = d;
        }
    }
}
} // namespace

void Get_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int fromEnd, double *px,
                          double *py) {
    const LineFrame f = Frame_Of(x1, y1, x2, y2);
    // The direction stays P1 to P2 in both cases: on (0, 0)-(10, 0) a d of 2 gives x = 12 from the
    // end and x = 2 from the start.
    if (fromEnd)
        Point_From(f, x2, y2, d, px, py);
    else
        Point_From(f, x1, y1, d, px, py);
}

int Get_Point_On_Segment(double x1, double y1, double x2, double y2, double d, double *px, double *py) {
    const LineFrame f = Frame_Of(x1, y1, x2, y2);
    // A d of zero or below counts back from P2: on a length of 10, 3 gives 3 and -3 gives 7. With
    // 12 the point is still written, but the result is 1.
    if (d > 0.0)
        Point_From(f, x1, y1, d, px, py);
    else
        Point_From(f, x2, y2, d, px, py);
    return Get_Distance(x1, y1, x2, y2) < std::fabs(d) ? 1 : 0;
}

int Check_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals) {
    double yL = y2;
    if (x2 != x1)
        yL = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y2 != y1)
        yL = x >= 0.0 ? kInfinite : kNegativeInfinite;
    // The gap is measured in y, not at right angles to the line.
    return Round_to_Decimals(std::fabs(yL - y), decimals) == 0.0 ? 1 : 0;
}

void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d) {
    // Taken before the ends move; a positive d shifts to the left of the direction.
    const LineFrame f = Frame_Of(*x1, *y1, *x2, *y2);
    *x1 -= d * f.s;
    *y1 += d * f.c;
    *x2 -= d * f.s;
    *y2 += d * f.c;
}

double Get_Extent_In_Direction(int n, const double *x, const double *y, double a) {
    // No points give this huge value, not 0, so callers must expect it.
    if (n < 1) return 2e100;
    const double c = std::cos(a), s = std::sin(a);
    double lo = x[0] * c + y[0] * s, hi = lo;
    for (int i = 1; i < n; ++i) {
        const double u = x[i] * c + y[i] * s;
        if (u < lo) lo = u;
        if (u > hi) hi = u;
    }
    return hi - lo;
}

void Project_Points_onto_Line(int n, double *x, double *y, double x1, double y1, double x2, double y2) {
    const LineFrame f = Frame_Of(x1, y1, x2, y2);
    // Each point keeps its position along the line and takes over the line's own offset: (3, 7)
    // onto y = 2 becomes (3, 2).
    const double vL = f.Across(x1, y1);
    for (int i = 0; i < n; ++i) {
        const double u = f.Along(x[i], y[i]);
        x[i] = f.X(u, vL);
        y[i] = f.Y(u, vL);
    }
}

double Get_Distance_Point_Line(double px, double py, double x1, double y1, double x2, double y2) {
    const LineFrame f = Frame_Of(x1, y1, x2, y2);
    // This is the offset across the line relative to P2; the absolute value drops the side.
    return std::fabs(f.s * (x2 - px) + (py - y2) * f.c);
}

double Reflect_Value(double a, double b) { return 2.0 * b - a; }

double Get_Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double Get_Distance_Point_Segment(double px, double py, double x1, double y1, double x2, double y2) {
    const double lengthSquared = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    // Equal ends would make the division below one by zero.
    if (lengthSquared == 0.0) return Get_Distance(px, py, x1, y1);
    // For (0, 0)-(10, 0) and the point (12, 3), t is 1.2, so the distance is taken to (10, 0).
    const double t = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / lengthSquared;
    if (t < 0.0) return Get_Distance(px, py, x1, y1);
    if (t > 1.0) return Get_Distance(px, py, x2, y2);
    return Get_Distance(px, py, x1 + t * (x2 - x1), y1 + t * (y2 - y1));
}

double Get_Min_Distance_Point_Lists(const PointXY *a, int na, bool closedA, const PointXY *b, int nb,
                                    bool closedB) {
    // Comes back unchanged when neither list has an edge.
    double best = kLargestDistance;
    Points_To_Edges(a, na, b, nb, closedB, best);
    // The shortest link between polylines that do not cross ends at a point of either one, so both
    // directions are needed.
    Points_To_Edges(b, nb, a, na, closedA, best);
    return best;
}

double Get_Min_Distance_Polylines(int na, const double *xa, const double *ya, int closedA, int nb,
                                  const double *xb, const double *yb, int closedB) {
    // A negative count would turn into a huge size when converted.
    const auto countA = static_cast<std::size_t>(na > 0 ? na : 0);
    const auto countB = static_cast<std::size_t>(nb > 0 ? nb : 0);
    CountedArray<PointXY> a(countA), b(countB);
    for (std::size_t i = 0; i < countA; ++i)
        a[i] = {xa[i], ya[i]};
    for (std::size_t i = 0; i < countB; ++i)
        b[i] = {xb[i], yb[i]};
    return Get_Min_Distance_Point_Lists(a.get(), na, closedA != 0, b.get(), nb, closedB != 0);
}
