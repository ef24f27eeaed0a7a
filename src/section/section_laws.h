// section_laws: the stress-strain laws of concrete and reinforcing steel and
// the integration of concrete stresses over the trapezoid strips of a section
// for a linear strain plane. Pure functions, no state, no allocation; they run
// inside every residual evaluation of the solvers. Kernel units (kN/m2, plain
// strains at the interfaces; the strip integration works in per mille inside).
#pragma once

#include "section/section_model.h"

// f*(1 - (1 - eta)^n), f signed (negative for compression).
double Concrete_Law_Parabola(double f, double n, double eta);
// f*eta*(k - eta)/((k - 2)*eta + 1).
double Concrete_Law_Nonlinear(double f, double k, double eta);

double Get_Concrete_Stress(const ConcreteLaw *law, double eps);
// The concrete stress at the bar is deducted when the law has netSection set
// and a concrete law is given.
double Get_Steel_Stress(const SteelLaw *law, const ConcreteLaw *concrete, double eps);

// Adds force and moment about depth 0 of za..zb of one strip whose stress
// follows a law callback; e0, kappa, epsRef in per mille; f positive for
// compression.
void Integrate_Strip_Gauss(int kind, double *N, double *M, double b0, double b1, double za, double zb,
                           double e0, double kappa, double f, double epsRef, double p);

// Concrete force N and moment M about depth 0 of the first n strips for the
// plane through eps1 at depth z1 and eps2 at depth z2 (plain strains).
void Integrate_Concrete_Strips(const ConcreteLaw *law, int n, const double *stripTop,
                               const double *stripBottom, const double *widthSlope, const double *widthBase,
                               double eps1, double eps2, double z1, double z2, double *N, double *M);

// The same integration under the name the layered-section design and the
// fatigue check use: the resultant and its moment about the top face.
inline void Get_Concrete_Resultant(const ConcreteLaw *law, int n, const double *stripTop,
                                   const double *stripBottom, const double *widthSlope,
                                   const double *widthBase, double epsA, double epsB, double zA, double zB,
                                   double *N, double *M) {
    Integrate_Concrete_Strips(law, n, stripTop, stripBottom, widthSlope, widthBase, epsA, epsB, zA, zB, N, M);
}
