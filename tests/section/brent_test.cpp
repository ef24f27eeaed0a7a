// Brent's zero finder and minimiser on functions with known roots and minima.
#include "section/brent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Cubic(double x, void *) { return x * x * x - 2.0 * x - 5.0; } // root 2.0945514815423265
double Cosine(double x, void *) { return std::cos(x) - x; }          // root 0.7390851332151607
double Shifted(double x, void *context) { return x - *static_cast<double *>(context); }
double Parabola(double x, void *) { return (x - 1.5) * (x - 1.5) + 2.0; }
double Quartic(double x, void *) { return std::pow(x - 0.3, 4) - 1.0; }
int evaluations = 0;
double Counted(double x, void *) {
    ++evaluations;
    return std::exp(x) - 3.0; // root ln 3
}

TEST(BrentRoot, KnownRoots) {
    struct Case {
        BrentFunction f;
        double a, b, root;
    };
    const Case cases[] = {
        {Cubic, 2.0, 3.0, 2.0945514815423265},
        {Cosine, 0.0, 1.0, 0.7390851332151607},
        {Counted, 3.0, 0.0, std::log(3.0)}, // ends in either order
    };
    for (const Case &c : cases) {
        int status = 0;
        const double x = Find_Root_In_Interval(c.a, c.b, c.f, 100, 1e-15, 0.0, nullptr, &status);
        EXPECT_EQ(status, -1) << c.root; // the bracket shrank to the tolerance
        EXPECT_NEAR(x, c.root, 1e-11);
    }
    // a function tolerance stops as soon as |f| is small enough
    int status = 0;
    const double x = Find_Root_In_Interval(2.0, 3.0, Cubic, 100, 1e-15, 1e-3, nullptr, &status);
    EXPECT_GT(status, 0);
    EXPECT_LE(std::fabs(Cubic(x, nullptr)), 1e-3);
}

TEST(BrentRoot, Failures) {
    int status = 0;
    double centre = 5.0;
    EXPECT_EQ(Find_Root_In_Interval(0.0, 1.0, Shifted, 100, 1e-12, 0.0, &centre, &status), 0.0);
    EXPECT_EQ(status, -3);
    EXPECT_EQ(Find_Root_In_Interval(2.0, 3.0, Cubic, 2, 1e-15, 0.0, nullptr, &status), 0.0);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(Find_Root_In_Interval(2.0, 3.0, Cubic, 0, 1e-15, 0.0, nullptr, &status), 0.0);
    EXPECT_EQ(status, -2);
    // f(a) = 0 is a root at a in the first iteration
    centre = 0.0;
    EXPECT_EQ(Find_Root_In_Interval(0.0, 1.0, Shifted, 100, 1e-12, 0.0, &centre, &status), 0.0);
    EXPECT_EQ(status, 1);
}

TEST(BrentMinimum, KnownMinima) {
    struct Case {
        BrentFunction f;
        double a, b, xMin, fMin;
    };
    const Case cases[] = {
        {Parabola, 0.0, 4.0, 1.5, 2.0},
        {Parabola, 4.0, 0.0, 1.5, 2.0},  // ends exchanged
        {Parabola, 2.0, 5.0, 2.0, 2.25}, // minimum at an end of the interval
        {Quartic, -1.0, 1.0, 0.3, -1.0},
    };
    for (const Case &c : cases) {
        double x, fx, width;
        int iterations, status;
        EXPECT_EQ(Minimize_Brent(c.f, nullptr, c.a, c.b, 1e-10, 1000, &x, &fx, &width, &iterations, &status),
                  1);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(x, c.xMin, c.f == Quartic ? 1e-3 : 1e-7);
        EXPECT_NEAR(fx, c.fMin, 1e-9);
        EXPECT_GT(width, 0.0);
        EXPECT_GT(iterations, 0);
    }
}

TEST(BrentMinimum, LimitsAndDefaults) {
    double x, fx, width;
    int iterations, status;
    // limit 0: status 2 and the best of the starting points (mid-point 2 here)
    EXPECT_EQ(Minimize_Brent(Parabola, nullptr, 0.0, 4.0, 1e-10, 0, &x, &fx, &width, &iterations, &status),
              0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(iterations, 0);
    EXPECT_DOUBLE_EQ(x, 2.0);
    // no function: the mid-point and status 1
    EXPECT_EQ(Minimize_Brent(nullptr, nullptr, 0.0, 4.0, 1e-10, 10, &x, &fx, &width, &iterations, &status),
              0);
    EXPECT_EQ(status, 1);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(width, 4.0);
    // tolerance 0 means 1e-6; null outputs are skipped
    EXPECT_EQ(Minimize_Brent(Parabola, nullptr, 0.0, 4.0, 0.0, 1000, &x, nullptr, nullptr, nullptr, nullptr),
              1);
    EXPECT_NEAR(x, 1.5, 1e-5);
}

} // namespace
