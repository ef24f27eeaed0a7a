/*
 * Moves point arrays between drawing and frame coordinates, mirrors polygons and computes
 * directions and bisectors. The point functions work on two parallel arrays, and the pixel form
 * runs the frame transformation before it rounds. The bisector first lifts both directions out of
 * the negative range with the same helper that normalizes single angles; its radian form goes
 * through degrees, so one set of rounding limits applies.
 */
#include "foundation/geometry/transform.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"

namespace {
// Adds the period while the value is negative at the given decimals. Values
// too large for a step of one period to move them are first brought near 0,
// so that the loop always ends.
double Add_Period_While_Negative(double a, double period, int decimals) {
    // Negative infinity would stay negative however often the period is added.
    if (!std::isfinite(a)) return a;
    if (a < -1e6 * period) a = std::fmod(a, period);
    // The rounded test tolerates noise: at 3 decimals -0.0004 counts as 0 and is returned
    // unchanged, so results can lie a trace below 0.
    while (Round_to_Decimals(a, decimals) < 0.0)
        a += period;
    return a;
}

long Round_Half_Away(double v) { return static_cast<long>(v >= 0.0 ? v + 0.5 : v - 0.5); }
} // namespace

void Transform_Points_to_Frame(double *x, double *y, int n, double x0, double y0, double a, double s) {
    const double c = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, because y' needs the old x. With
        // origin (10, 0), a = pi/2 and s = 2, the point (10, 3) becomes (6, 0).
        const double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = s * (dx * c + dy * sn);
        y[i] = s * (dy * c - dx * sn);
    }
}

void Transform_Points_from_Frame(double *x, double *y, int n, double x0, double y0, double a, double s) {
    const double c = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] / s, v = y[i] / s;
        x[i] = x0 + u * c - v * sn;
        y[i] = y0 + u * sn + v * c;
    }
}

void Transform_Points_to_Pixels(double *x, double *y, int n, double x0, double y0, double a, double s,
                                int *px, int *py) {
    // The caller's x and y hold the unrounded frame coordinates afterwards.
    Transform_Points_to_Frame(x, y, n, x0, y0, a, s);
    for (int i = 0; i < n; ++i) {
        px[i] = static_cast<int>(Round_Half_Away(x[i]));
        py[i] = static_cast<int>(Round_Half_Away(y[i]));
    }
}

void Mirror_Polygon_Y(int n, const double *x, const double *y, double c, double *outX, double *outY) {
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) {
        outX[i] = x[i];
        outY[i] = c - y[i];
    }
    // Twice the signed area of the mirrored copy. Mirroring flips the direction, so a
    // counter-clockwise input gets reversed here and a clockwise one already fits; zero area keeps
    // its order.
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        area += outX[i] * outY[j] - outX[j] * outY[i];
    }
    if (0.5 * area < 0.0) {
        std::reverse(outX, outX + n);
        std::reverse(outY, outY + n);
    }
}

double Get_Line_Angle(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < kDirectionTolerance) return y1 < y2 ? kHalfPi : kThreeHalfPi;
    const double angle = std::atan((y2 - y1) / (x2 - x1));
    // atan covers only the right half-plane, so lines running left need half a turn: (0,0) to
    // (-1,-1) gives pi/4 + pi. Lines falling to the right stay negative.
    return x2 < x1 ? angle + kPi : angle;
}

double Get_Line_Angle_2Pi(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < kDirectionTolerance) return y2 - y1 > 0.0 ? kHalfPi : kThreeHalfPi;
    // Without this case a tiny negative slope to the right would come out just below 2pi instead
    // of 0.
    if (std::fabs(y2 - y1) < kDirectionTolerance) return x2 - x1 > 0.0 ? 0.0 : kPi;
    const double angle = std::atan2(y2 - y1, x2 - x1);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

double Get_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4) {
    const double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    const double lengths = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // A line without length has no direction; rounding may push the cosine
    // just past 1 in magnitude.
    if (lengths == 0.0) return 0.0;
    const double c = std::clamp((ax * bx + ay * by) / lengths, -1.0, 1.0);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Bisect_Angle_Degrees(double a, double b) {
    a = Add_Period_While_Negative(a, 360.0, 3);
    b = Add_Period_While_Negative(b, 360.0, 3);
    double hi = a, lo = b;
    if (hi < lo) Swap_Doubles(&hi, &lo);
    double m = (hi + lo) / 2.0;
    // More than 180 apart, the mean lies in the larger angle and is turned to the opposite side:
    // 350 and 10 give 180, then 0. Exactly opposite directions keep the plain mean.
    if (Round_to_Decimals(hi - lo - 180.0, 3) > 0.0) m -= 180.0;
    return Add_Period_While_Negative(m, 360.0, 3);
}

double Bisect_Angle_Radians(double a, double b) {
    return Bisect_Angle_Degrees(a * kDegreesPerRadian, b * kDegreesPerRadian) * kRadiansPerDegree;
}

// Only negative angles change; those of 2pi and more are not reduced.
double Normalize_Angle_Positive(double a) { return Add_Period_While_Negative(a, kTwoPi, 4); }
