// failure_plane: the ultimate strain plane of a section on the load ray of
// (N, M) and its load factor. A coarse walk through the strain domains records
// the crossings of the load ray; the root finder refines them. Module state
// of one search at a time (not reentrant).
#pragma once

#include "section/section_model.h"

// 0 found (factor = load factor, edge strains); 1 no usable start plane or
// the pure-moment / pure-force search failed; 2 the step fell below its bound.
// On 1 and 2 all outputs are 0.
int Get_Failure_Strain_Plane(const CrossSection *section, const double *areas, const double *depths,
                             int count, double N, double M, int lawFlag, double *factor, double *epsTop,
                             double *epsBottom);
// Forgets the walks a search keeps for the next search on the same section (results do not depend on them).
void Forget_Failure_Plane_Walks();
double Record_Failure_Bracket(const CrossSection *section, const double *areas, const double *depths,
                              int count, double N, double M, int lawFlag, double epsTop, double epsBottom,
                              double step);
double Failure_Plane_Angle(double t, void *context);
