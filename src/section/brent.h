// brent: Brent's one-dimensional solvers without derivatives, the minimiser
// (golden section and parabolic steps) and the zero finder (bisection, secant
// and inverse quadratic interpolation). Pure functions: no state, no output.
#pragma once

using BrentFunction = double (*)(double x, void *context);

// 1 converged (status 0); 0 iteration limit (status 2) or no function
// (status 1). Every out pointer may be null.
int Minimize_Brent(BrentFunction f, void *context, double a, double b, double tol, int maxIterations,
                   double *xMin, double *fMin, double *width, int *iterations, int *status);
// status -3 no sign change, -2 iteration limit, -1 bracket below tolerance
// (the best point), n > 0 |f| <= functionTolerance in iteration n.
double Find_Root_Brent(double a, double fa, double b, double fb, BrentFunction f, int maxIterations,
                       double tolerance, double functionTolerance, void *context, int *status);
double Find_Root_In_Interval(double a, double b, BrentFunction f, int maxIterations, double tolerance,
                             double functionTolerance, void *context, int *status);
