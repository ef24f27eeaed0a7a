/*
 * Computes area, centroid, perimeter and moments of a polygon as sums over its edges, each
 * weighted by the edge's shoelace term. The static and second moments share one sum per order,
 * which takes the coordinate to weight by as a separate array. Moments refer to the origin of the
 * given coordinates, so the equivalent rectangle first shifts a copy to the centroid and then
 * calls the same functions.
 */
#include "foundation/geometry/polyprops.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kSixth = 0.16666666666666666;
constexpr double kTwelfth = 0.08333333333333333;
constexpr double kTwentyFourth = 0.041666666666666664;

// The shoelace term of edge i -> i+1 (index n wraps to 0).
double Edge_Term(const double *x, const double *y, int i, int j) { return x[i] * y[j] - x[j] * y[i]; }

// Positive for counter-clockwise order, negative for clockwise; the moments below change sign with
// the order in the same way.
double Signed_Area(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += Edge_Term(x, y, i, (i + 1) % n);
    return 0.5 * sum;
}

double Static_Moment(int n, const double *x, const double *y, const double *v) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += Edge_Term(x, y, i, j) * (v[i] + v[j]) * kSixth;
    }
    return sum;
}

double Second_Moment(int n, const double *x, const double *y, const double *v) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += Edge_Term(x, y, i, j) * (v[i] * v[i] + v[i] * v[j] + v[j] * v[j]) * kTwelfth;
    }
    return sum;
}

} // namespace

int Compute_Polygon_Centroid(int n, const double *x, const double *y, double *xc, double *yc) {
    // The return value is 0 here too, so a caller can recognise the empty case only by the NaN
    // coordinates.
    if (n < 1) {
        *xc = *yc = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    // The sign of the area cancels against the sums, so either order works, but the area must not
    // be zero. A square from 0 to 2 has a = 4 and sx = 4 * 4 + 4 * 2 = 24, so xc = 24 / 6 / 4 = 1.
    const double a = Signed_Area(n, x, y);
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double c = Edge_Term(x, y, i, j);
        sx += c * (x[i] + x[j]);
        sy += c * (y[i] + y[j]);
    }
    *xc = sx / 6.0 / a;
    *yc = sy / 6.0 / a;
    return 0;
}

PointXY Get_Polygon_Centroid_Point(int n, const double *x, const double *y) {
    PointXY p{};
    Compute_Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Get_Polygon_Area(int n, const double *x, const double *y) { return std::fabs(Signed_Area(n, x, y)); }

double Get_Polygon_Perimeter(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += std::sqrt((x[j] - x[i]) * (x[j] - x[i]) + (y[j] - y[i]) * (y[j] - y[i]));
    }
    return sum;
}

// The moment about the x axis weights by the distance from it, which is y; the Y variant passes x
// for the same reason.
double Get_Polygon_Static_Moment_X(int n, const double *x, const double *y) {
    return Static_Moment(n, x, y, y);
}
double Get_Polygon_Static_Moment_Y(int n, const double *x, const double *y) {
    return Static_Moment(n, x, y, x);
}
double Get_Polygon_Inertia_X(int n, const double *x, const double *y) { return Second_Moment(n, x, y, y); }
double Get_Polygon_Inertia_Y(int n, const double *x, const double *y) { return Second_Moment(n, x, y, x); }

double Get_Polygon_Product_Of_Inertia(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += Edge_Term(x, y, i, j) * kTwentyFourth *
               (2.0 * (x[i] * y[i] + x[j] * y[j]) + x[i] * y[j] + x[j] * y[i]);
    }
    return sum;
}

int Get_Equivalent_Rectangle(int n, const double *x, const double *y, double *width, double *height,
                             double *angle) {
    double xc = 0.0, yc = 0.0;
    Compute_Polygon_Centroid(n, x, y, &xc, &yc);
    // A negative count would turn into a huge size, hence the guard. The caller's arrays stay
    // unchanged.
    std::vector<double> u(n > 0 ? static_cast<std::size_t>(n) : 0), v(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        u[i] = x[i] - xc;
        v[i] = y[i] - yc;
    }
    const double *pu = u.data(), *pv = v.data();
    // Only the area needs its sign removed: the moments enter below as ratios, in which the sign
    // of a clockwise outline cancels.
    const double a = std::fabs(Signed_Area(n, pu, pv));
    const double ix = Get_Polygon_Inertia_X(n, pu, pv);
    const double iy = Get_Polygon_Inertia_Y(n, pu, pv);
    const double ixy = Get_Polygon_Product_Of_Inertia(n, pu, pv);
    // Equal moments without a product leave every axis principal: take the coordinate axes.
    const double phi = (ix == iy && ixy == 0.0) ? 0.0 : std::atan(2.0 * ixy / (ix - iy)) / 2.0;
    // When ix equals iy but ixy isn't 0, the division gives an infinity and phi becomes 45 degrees
    // either way. Since phi never exceeds that, i1 stays with the axis nearer to x.
    const double c2 = std::cos(2.0 * phi), s2 = std::sin(2.0 * phi);
    // The rectangle keeps the area and the ratio of the principal moments. For a 2 wide, 4 high
    // rectangle the area is 8 and i1 / i2 = 4, so the height is sqrt(8 * 2) = 4 and the width 8 /
    // 4 = 2.
    const double i1 = (ix + iy) / 2.0 + (ix - iy) / 2.0 * c2 + ixy * s2;
    const double i2 = (ix + iy) / 2.0 - (ix - iy) / 2.0 * c2 - ixy * s2;
    *angle = phi;
    *height = std::sqrt(a * std::sqrt(i1 / i2));
    *width = a / *height;
    return 0;
}
