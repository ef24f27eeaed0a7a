// strain_plane: the linear strain plane of a section for a given axial force
// and moment (the fatigue check's question), solved with the Powell hybrid
// method of cminpack with staged restarts and a bracketing fallback that ends
// in the ultimate strain plane. The other searches and the residual dump are
// debug aids (strain_plane_diagnostics.cpp). Module state: the counters of
// the last solve and the rotation of GetEps1A.
#pragma once

#include "section/section_model.h"

// 0 found within the strain limits; 1 no solution (the ultimate plane of the
// load ray is returned); 2 the plane exceeds a strain limit by more than 0.1 %.
int Get_Strain_Plane_For_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                                double N, double M, int lawFlag, double *epsTop, double *epsBottom);
// The solver's callback (cminpack's fcn signature); data is the problem the
// solver was handed.
int Compute_Strain_Plane_Residual(void *data, int n, const double *x, double *fvec, int iflag);
// The bracketing scans of the mean strain and the half difference: 0 a plane
// within the limits, -1 none but the ultimate plane carries the load, 1 the
// evaluations are spent, 2 no bracket, 3 the plane found breaks a strain
// limit; for all but 0 the planes are those of the ultimate plane of the
// load when one exists.
int Search_Strain_Plane_By_Scans(const CrossSection *section, const double *area, const double *depth, int n,
                                 double N, double M, int lawFlag, double *epsTop, double *epsBottom);
int Search_Strain_Plane_Compass(const CrossSection *section, const double *area, const double *depth, int n,
                                double N, double M, int lawFlag, double *epsTop, double *epsBottom);
int Search_Strain_Plane_Secant(const CrossSection *section, const double *area, const double *depth, int n,
                               double N, double M, int lawFlag, double *epsTop, double *epsBottom);
void GetEps1A(const CrossSection *section, const double *area, const double *depth, int n, double N, double M,
              int lawFlag, double *epsTop, double *epsBottom);
// Writes f2.dat and f2b.dat into the given folder; nothing without a folder.
void Dump_Strain_Plane_Residuals(const char *folder, const CrossSection *section, const double *area,
                                 const double *depth, int n, double N, double M, int lawFlag);

// Counters of the last Get_Strain_Plane_For_Forces (for benchmarks and the
// tests that bound its work): the hybrid solver's runs, iterations and
// residual evaluations, and the plane evaluations of the bracketing scans.
struct StrainPlaneSolveStats {
    int solverRuns;
    int iterations;
    int evaluations;
    int scanEvaluations;
};
StrainPlaneSolveStats Get_Last_Strain_Plane_Stats();
// Back to the first debug search and zero counters (for tests).
void Reset_Strain_Plane_State();
