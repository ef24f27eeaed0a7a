// Numeric tools of the material library.
#include "material/ctools.h"

#include "foundation/units.h"
#include "material/bars.h"

#include <cmath>

int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double *y) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double zov = x - x1;
    double value;
    if (std::fabs(dx) >= 1e-6)
        value = y1 + dy * zov / dx;
    else if (std::fabs(zov) < 1e-6)
        value = (y1 + y2) / 2.0;
    else if (std::fabs(dy) < 1e-6)
        value = y1 + zov;
    else {
        if (y) *y = 0.0;
        return 0;
    }
    if (y) *y = value;
    return zov * (x2 - x) >= -0.0001 * std::fabs(value) ? 1 : 0;
}

int Interpolate_Segment_Value(double x1, double y1, double x2, double y2, double x, double *y) {
    return Interpolate_Linear_Checked(x1, y1, x2, y2, x, y);
}

double Sign_With_Dead_Band(double x) {
    if (x < -1e-6) return -1.0;
    if (x > 1e-6) return 1.0;
    return 0.0;
}

double Round_to_Step(double x, double step) {
    const double c = step == 0.0 ? 1.0 : 1.0 / step;
    const double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc(c * std::fabs(x) + kRoundingOffset) / c;
}

double Compute_Square(double x) { return x * x; }

double Compute_Cube(double x) { return x * x * x; }

double Get_Point_Distance(double x1, double y1, double x2, double y2) {
    const double sum = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

void Swap_Double_Values(double *a, double *b) {
    if (!a || !b) return;
    const double t = *a;
    *a = *b;
    *b = t;
}

double Get_Bar_Spacing_From_Count(double a, double b, double c, double d, int exact) {
    const double ta = c > 0.999 ? 100.0 * a / c : 0.0;
    const double tb = d > 0.999 ? 100.0 * b / d : 0.0;
    double n = std::trunc(std::fmax(ta, tb) + 0.999);
    // No bar needed still means one: a count of 0 would divide by zero.
    if (n < 1.0) n = 1.0;
    if (exact) return kCentimetresPerMetre / n;
    constexpr double kCounts[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    double count = std::ceil(n / 5.0) * 5.0; // above 30: the next multiple of 5
    for (double step : kCounts)
        if (n <= step) {
            count = step;
            break;
        }
    return kCentimetresPerMetre / count;
}

int Solve_Quadratic_Monic(double p, double q, double *x1, double *x2) {
    const double discriminant = p * p / 4.0 - q;
    double r1 = 0.0, r2 = 0.0;
    int result = 1;
    if (discriminant >= 0.0) {
        const double root = std::sqrt(discriminant);
        r1 = -p / 2.0 + root;
        r2 = -p / 2.0 - root;
        result = 0;
    }
    if (x1) *x1 = r1;
    if (x2) *x2 = r2;
    return result;
}

// Composite Simpson rule over the samples f[0..m], m = n - 1 rounded down to
// an even count of panels of width (b - a)/m; a sample beyond f[m] is not
// used. Two samples are one trapezoid and a single sample a constant, each
// over the width b - a.
double Integrate_Simpson_Samples(double a, double b, int n, const double *f) {
    if (a == b || n <= 0 || !f) return 0.0;
    if (n == 1) return f[0] * (b - a);
    if (n == 2) return (f[0] + f[1]) / 2.0 * (b - a);
    const int m = (n - 1) % 2 == 0 ? n - 1 : n - 2;
    double sum = f[0] + 4.0 * f[1];
    for (int k = 1; k <= m / 2 - 1; ++k)
        sum += 2.0 * f[2 * k] + 4.0 * f[2 * k + 1];
    sum += f[m];
    return sum * (b - a) / m / 3.0;
}
