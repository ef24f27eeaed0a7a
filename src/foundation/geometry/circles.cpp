#include "foundation/geometry/circles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry/lineframe.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/slope.h"
#include "foundation/ovan.h"

namespace {

struct Lens {
    int result;
    double area, depth, chord;
};

// Circular segment of a circle of radius r cut off by a chord that subtends the central angle a.
double Circular_Segment(double r, double a) { return r * r / 2.0 * (a - std::sin(a)); }

// Central angle 2 asin(h / 2r), written with atan2 so that h = 2r gives pi exactly.
double Central_Angle(double h, double r) {
    const double q = std::min(1.0, h / (2.0 * r));
    return 2.0 * std::atan2(q, std::sqrt(1.0 - q * q));
}

Lens Compute_Lens(double r1, double r2, double d) {
    if (r1 + r2 - d < 0.0) return {0, 0.0, 0.0, 0.0};
    // A circle lies inside the other once its far side is within the other;
    // its centre may be anywhere inside.
    if (r1 + d <= r2) return {1, kPi * r1 * r1, 2.0 * r1, 2.0 * r1};
    if (r2 + d <= r1) return {1, kPi * r2 * r2, 2.0 * r2, 2.0 * r2};
    // Chord from Heron's formula of the triangle of the two centres and a chord end.
    const double s = (r1 + r2 + d) / 2.0;
    const double product = std::max(0.0, s * (s - r1) * (s - r2) * (s - d));
    const double h = 4.0 / d * std::sqrt(product);
    const double a1 = Central_Angle(h, r1), a2 = Central_Angle(h, r2);
    double s1 = Circular_Segment(r1, a1), s2 = Circular_Segment(r2, a2);
    const double reach = std::sqrt(d * d + h * h / 4.0);
    // The smaller centre on the larger centre's side of the chord: the smaller circle adds its larger part.
    if (r2 < r1 && reach < r1) s2 = kPi * r2 * r2 - s2;
    if (r1 < r2 && reach < r2) s1 = kPi * r1 * r1 - s1;
    return {1, s1 + s2, r1 + r2 - d, h};
}

struct Frame {
    double c, s;
    double Along(double x, double y) const { return x * c + y * s; }
    double Across(double x, double y) const { return y * c - x * s; }
    double X(double u, double v) const { return u * c - v * s; }
    double Y(double u, double v) const { return u * s + v * c; }
};

bool Differs(double xa, double ya, double xb, double yb) {
    return Round_to_Decimals(std::fabs(xa - xb), 5) != 0.0 || Round_to_Decimals(std::fabs(ya - yb), 5) != 0.0;
}

} // namespace

int Get_Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord) {
    const Lens lens = Compute_Lens(r1, r2, d);
    *area = lens.area;
    *depth = lens.depth;
    *chord = lens.chord;
    return lens.result;
}

double Get_Circle_Overlap_Area(double r1, double r2, double d) { return Compute_Lens(r1, r2, d).area; }

int Intersect_Line_Circle(double cx, double cy, double r, const double xL[2], const double yL[2],
                          double outX[2], double outY[2]) {
    const double phi = Get_Line_Angle(xL[0], yL[0], xL[1], yL[1]);
    const Frame f{std::cos(phi), std::sin(phi)};
    const double uC = f.Along(cx, cy);
    const double vL = f.Across(xL[0], yL[0]);
    const double e = f.Across(cx, cy) - vL;
    if (Round_to_Decimals(std::fabs(e) - r, 5) > 0.0) return 0;
    if (Round_to_Decimals(std::fabs(std::fabs(e) - r), 5) == 0.0) {
        outX[0] = outX[1] = f.X(uC, vL);
        outY[0] = outY[1] = f.Y(uC, vL);
        return 1;
    }
    const double k = std::sqrt(r * r - e * e);
    outX[0] = f.X(uC - k, vL);
    outY[0] = f.Y(uC - k, vL);
    outX[1] = f.X(uC + k, vL);
    outY[1] = f.Y(uC + k, vL);
    return 2;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double xS[2], const double yS[2],
                             int includeEnds, double outX[2], double outY[2]) {
    outX[0] = outX[1] = outY[0] = outY[1] = 0.0;
    double lx[2] = {0.0, 0.0}, ly[2] = {0.0, 0.0};
    if (Intersect_Line_Circle(cx, cy, r, xS, yS, lx, ly) < 2) return 0;
    const bool endsAllowed =
        includeEnds || (Differs(lx[0], ly[0], xS[0], yS[0]) && Differs(lx[1], ly[1], xS[1], yS[1]));
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        if (!endsAllowed || !Is_On_Segment_Box(lx[i], ly[i], xS[0], yS[0], xS[1], yS[1], 5)) continue;
        outX[count] = lx[i];
        outY[count] = ly[i];
        ++count;
    }
    return count;
}

int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double xS[2], const double yS[2],
                                       double outX[2], double outY[2]) {
    return Intersect_Segment_Circle(cx, cy, r, xS, yS, 1, outX, outY);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double xS[2], const double yS[2],
                         double outX[2], double outY[2]) {
    // Long enough to pass the whole circle from anywhere, also from far out on the negative side.
    double largest = 1000.0;
    for (double c : {xS[0], yS[0], xS[1], yS[1], std::fabs(cx) + std::fabs(r), std::fabs(cy) + std::fabs(r)})
        largest = std::max(largest, std::fabs(c));
    double xs[2] = {xS[0], 0.0}, ys[2] = {yS[0], 0.0};
    Get_Point_Along_Line(xS[0], yS[0], xS[1], yS[1], 1000.0 * largest, 0, &xs[1], &ys[1]);
    return Intersect_Segment_Circle(cx, cy, r, xs, ys, 1, outX, outY);
}

namespace {
// Edges i-1 -> i of the open polyline; stops once the count passes the limit.
std::vector<PointXY> Polyline_Circle_Points(int n, const double *x, const double *y, double cx, double cy,
                                            double r, std::size_t limit) {
    std::vector<PointXY> found;
    for (int i = 1; i < n && found.size() <= limit; ++i) {
        const double xs[2] = {x[i - 1], x[i]}, ys[2] = {y[i - 1], y[i]};
        double ox[2], oy[2];
        const int k = Intersect_Segment_Circle(cx, cy, r, xs, ys, 1, ox, oy);
        for (int j = 0; j < k; ++j)
            found.push_back({ox[j], oy[j]});
    }
    return found;
}
} // namespace

int Intersect_Polyline_Circle(int n, const double *x, const double *y, double cx, double cy, double r,
                              double **px, double **py) {
    return Store_Found_Points(Polyline_Circle_Points(n, x, y, cx, cy, r, static_cast<std::size_t>(-2)), px,
                              py);
}

int Intersect_Polyline_Circle_Bounded(int n, const double *x, const double *y, double cx, double cy, double r,
                                      double *px, double *py) {
    const auto found = Polyline_Circle_Points(n, x, y, cx, cy, r, kCircleBoundedLimit);
    for (std::size_t i = 0; i < found.size(); ++i) {
        px[i] = found[i].x;
        py[i] = found[i].y;
    }
    return static_cast<int>(found.size());
}

int Classify_Point_Circle(double x, double y, double r, double cx, double cy) {
    const double e = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    if (Round_to_Decimals(std::fabs(e), 5) == 0.0) return 2;
    return Round_to_Decimals(e, 5) < 0.0 ? 1 : 0;
}

int Make_Circle_Polygon_Same_Area(double r, double cx, double cy, int n, double *x, double *y) {
    if (n < 1) return 0;
    const double a = kTwoPi / n;
    // Circumradius of the regular n-gon of area pi r^2: n R^2 sin(a) / 2 = pi r^2.
    const double radius = r * std::sqrt(a / std::sin(a));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + radius * std::cos(i * a);
        y[i] = cy + radius * std::sin(i * a);
    }
    return 0;
}
