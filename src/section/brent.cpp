// Brent's minimiser and zero finder (R. P. Brent, Algorithms for
// Minimization without Derivatives, 1973, chapters 4 and 5).
#include "section/brent.h"

#include <cmath>
#include <utility>

namespace {

const double kGolden = 0.3819660112501051;           // (3 - sqrt 5)/2
// Near a minimum f changes with the square of the distance, so x cannot be located better than to
// about the square root of the machine precision. This share of |x| therefore enters the
// minimiser's tolerance.
const double kMinimiserEps = 1.4901161193847656e-08; // 2^-26
const double kRootEps = 2e-12;

// Zero has no sign here, so an end point that is already a root still counts as part of a bracket.
bool Same_Strict_Sign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

} // namespace

int Minimize_Brent(BrentFunction f, void *context, double a, double b, double tol, int maxIterations,
                   double *xMin, double *fMin, double *width, int *iterations, int *status) {
    const double m = (a + b) / 2.0;
    auto report = [&](double x, double fx, double w, int count, int st) {
        if (xMin) *xMin = x;
        if (fMin) *fMin = fx;
        if (width) *width = w;
        if (iterations) *iterations = count;
        if (status) *status = st;
    };
    if (f == nullptr) {
        report(m, 0.0, std::fabs(b - a), 0, 1);
        return 0;
    }
    const double fm = f(m, context);
    double lo = std::fmin(a, b);
    double hi = std::fmax(a, b);
    if (tol <= 0.0) tol = 1e-6;

    double x, w, v, fx, fw, fv;
    double e = 0.0;
    // Three or four evaluations choose the starting points: if the midpoint lies above an end, the
    // half beside that end is kept and one golden section point is tried in it. These calls are
    // not in the reported iteration count.
    const double flo = f(lo, context);
    bool ordered = false; // w and v already in their final roles
    if (fm <= flo) {
        const double fhi = f(hi, context);
        if (fm <= fhi) {
            x = m, fx = fm, w = hi, fw = fhi, v = lo, fv = flo;
        } else {
            lo = m;
            const double u = m + kGolden * (hi - m);
            const double fu = f(u, context);
            if (fu < fhi) {
                x = u, fx = fu, w = hi, fw = fhi, v = m, fv = fm;
                ordered = true;
            } else {
                x = hi, fx = fhi, w = m, fw = fm, v = u, fv = fu;
            }
            e = hi - m;
        }
    } else {
        hi = m;
        const double u = m + kGolden * (lo - m);
        const double fu = f(u, context);
        if (fu < flo) {
            x = u, fx = fu, w = lo, fw = flo, v = m, fv = fm;
        } else {
            x = lo, fx = flo, w = u, fw = fu, v = m, fv = fm;
        }
    }
    // After this block fw <= fv, so w is the second best point and v the third, and e equals w -
    // v.
    if (!ordered) {
        if (fv < fw) {
            e = v - w;
            std::swap(v, w);
            std::swap(fv, fw);
        } else {
            e = w - v;
        }
    }
    double d = v - x;

    int count = 0;
    if (maxIterations < 1) {
        report(x, fx, hi - lo, 0, 2);
        return 0;
    }
    for (int iter = 0; iter < maxIterations; ++iter) {
        const double xm = (lo + hi) / 2.0;
        const double tol1 = std::fabs(x) * kMinimiserEps + tol / 3.0;
        // The left side is twice the distance from x to the farther end, so the search stops once
        // both ends lie within 2 * tol1 of x.
        if (2.0 * std::fabs(x - xm) + (hi - lo) <= 4.0 * tol1) {
            report(x, fx, hi - lo, count, 0);
            return 1;
        }
        ++count;
        double eGolden = x < xm ? hi - x : lo - x;
        double dStep = kGolden * eGolden;
        double eNext = eGolden;
        if (std::fabs(e) >= tol1) {
            // p / q becomes the step to the vertex of the parabola through x, w and v. For x = 0,
            // w = 2, v = 3 with values 1, 1, 4 this gives p = 12, q = 12 and a step of 1.
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            else
                q = -q;
            // The parabolic step must be shorter than half of e and end strictly inside lo..hi,
            // else the golden step stands. Comparing products avoids the division, and q = 0 fails
            // the first test.
            if (std::fabs(p) < std::fabs(0.5 * q * e) && (lo - x) * q < p && p < (hi - x) * q) {
                eNext = d;
                dStep = p / q;
                const double u = x + dStep;
                if (u < lo + 2.0 * tol1) dStep = lo - x + 2.0 * tol1;
                if (u > hi - 2.0 * tol1) dStep = hi - x - 2.0 * tol1;
            }
        }
        e = eNext;
        d = dStep;
        if (std::fabs(d) < tol1) d = d > 0.0 ? tol1 : -tol1;
        const double u = x + d;
        const double fu = f(u, context);
        if (fu <= fx) {
            if (u >= x)
                lo = x;
            else
                hi = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            if (u < x)
                lo = u;
            else
                hi = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (v == x || v == w || fu <= fv) {
                v = u, fv = fu;
            }
        }
    }
    report(x, fx, hi - lo, count, 2);
    return 0;
}

double Find_Root_Brent(double a, double fa, double b, double fb, BrentFunction f, int maxIterations,
                       double tolerance, double functionTolerance, void *context, int *status) {
    if (Same_Strict_Sign(fa, fb)) {
        *status = -3;
        return 0.0;
    }
    *status = -2;
    double c = b, fc = fb;
    double d = 0.0, e = 0.0;
    for (int i = 1; i <= maxIterations; ++i) {
        // The root must stay between b and c. If the last step left both with the same sign, the
        // crossing lies between b and the previous point a, which becomes c. Starting with c = b
        // forces this on the first pass.
        if (Same_Strict_Sign(fb, fc)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        // b must hold the smaller residual. The exchange leaves a equal to c, which selects the
        // secant formula below.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, fa = fb;
            b = c, fb = fc;
            c = a, fc = fa;
        }
        if (std::fabs(fb) <= functionTolerance) {
            *status = i;
            return b;
        }
        const double tol1 = kRootEps * std::fabs(b) + tolerance / 2.0;
        const double xm = (c - b) / 2.0;
        if (std::fabs(xm) <= tol1) {
            *status = -1;
            return b;
        }
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                // For a = c = 0, fa = -1 and b = 1, fb = 0.5: s = -0.5, xm = -0.5, p = 0.5, q =
                // 1.5, so after the sign change b moves by -1/3 to 2/3, the root of the chord.
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            // Interpolation is kept only if it goes less than about three quarters of the way to c
            // and less than half of e; otherwise the interval is bisected, so slow progress cannot
            // persist.
            if (2.0 * p < std::fmin(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = xm;
            }
        } else {
            d = e = xm;
        }
        a = b, fa = fb;
        // A step is at least tol1 long and then points towards c, so that b can pass a very near
        // root and close the bracket.
        b += std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
        fb = f(b, context);
    }
    *status = -2;
    // This 0.0 is not a root; callers have to look at the status.
    return 0.0;
}

double Find_Root_In_Interval(double a, double b, BrentFunction f, int maxIterations, double tolerance,
                             double functionTolerance, void *context, int *status) {
    const double fa = f(a, context);
    const double fb = f(b, context);
    return Find_Root_Brent(a, fa, b, fb, f, maxIterations, tolerance, functionTolerance, context, status);
}
