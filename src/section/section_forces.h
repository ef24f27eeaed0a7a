// section_forces: the resultants of a section under a strain plane (concrete,
// own bar layers, given bars), the common area of a set of design bars, the
// two layer areas that balance N and M, the step of an ultimate strain plane
// along the strain domains and the moment residual along that path.
// Reads the design working copies of design_state; changes nothing but its
// outputs and a scratch table of steel laws.
#pragma once

#include "section/section_model.h"

struct DomainResidualContext {
    double compressedEdgeStrain;
    double oppositeEdgeStrain;
    CrossSection *section;
    SteelLaw *barLaws;
    int barCount;
    double *barDepths;
    double gamma; // below 1e-5 in magnitude: the strain-dependent factor
    double N;
    double M;
    int topCompressed;
};

// N, M (about referenceDepth) of concrete, own layers and n given bars
// (n <= 64). lawFlag 0 with two bars: the upper bar takes steel[0], the lower
// steel[1]; otherwise every bar takes steel[2]. Returns 1; 0 with N = M = 0
// for more than 64 bars.
int Get_Section_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                       double epsTop, double epsBottom, int lawFlag, double *N, double *M);
// The share of concrete and own layers in Get_Section_Forces (moments about depth 0), which does not
// depend on the given bars; Add_Bar_Forces completes it with the same operations to N and M.
struct UnbarredForces {
    double nOwn, m0Own, nc, mc0;
};
UnbarredForces Get_Unbarred_Forces(const CrossSection *section, double epsTop, double epsBottom);
// The stress of each given bar (n <= 64) under the plane, by the laws Get_Section_Forces gives them.
void Get_Bar_Stresses(const CrossSection *section, const double *depth, int n, double epsTop,
                      double epsBottom, int lawFlag, double *stress);
// stress: the bars' stresses from Get_Bar_Stresses, or nullptr to compute them.
void Add_Bar_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                    double epsTop, double epsBottom, int lawFlag, const UnbarredForces &unbarred,
                    const double *stress, double *N, double *M);
// Add_Bar_Forces with the unbarred share summed already: nUnbarred = nOwn + nc, m0Unbarred = m0Own + mc0.
void Add_Bar_Forces_To(double nUnbarred, double m0Unbarred, double referenceDepth, const double *area,
                       const double *depth, const double *stress, int n, double *N, double *M);
// Counts an evaluation whose unbarred share was taken from an earlier one, so that evaluation budgets
// run out as they would without it.
void Count_Section_Evaluation();
void Get_Section_Forces_Two_Layers(const CrossSection *section, double areaTop, double areaBottom,
                                   double epsTop, double epsBottom, int lawFlag, double *N, double *M);
void Solve_Equal_Bar_Area(const CrossSection *section, const SteelLaw *laws, const double *depth, int n,
                          double N, double epsTop, double epsBottom, double *S, double *Sz, double *Sabs,
                          double *Nc, double *Mc, double *Mtot, double *A);
// On designSection with designBarDepth; returns the force residual.
double Solve_Equal_Bar_Area_Design(const SteelLaw *laws, int n, double *S, double N, double epsTop,
                                   double epsBottom, double *Sz, double *Sabs, double *Nc, double *Mc,
                                   double *Mtot, double *A);
// On designSection: eps1 at topLayerDepth, eps2 at bottomLayerDepth.
void Get_Required_Layer_Areas(double *Nc, double *Mc, double *A1, double M, double N, double eps1,
                              double eps2, double *A2);
// The same on flippedDesignSection.
void Get_Required_Layer_Areas_Flipped(double *Nc, double *Mc, double *A1, double M, double N, double eps1,
                                      double eps2, double *A2);
void Get_Required_Layer_Areas_Of(const CrossSection *section, double *Nc, double *Mc, double *A1, double M,
                                 double N, double eps1, double eps2, double *A2);
double Get_Layer_Area_Ratio(const CrossSection *section, double M, double N, double eps1, double eps2,
                            double *Nc, double *Mc, double *A1, double *A2);
// 0 moved, -1 beyond pure tension, -2 beyond pure compression, 1 on no pivot.
int Advance_Failure_Plane(double *ea, double *eb, double z1, double zs, double z3, double zC, double es,
                          double ec2, double ecu, double step);
double Get_Domain_Moment_Residual(double x, void *context);

// Strain planes evaluated so far by the resultants and layer areas above (the
// work measure of the design budgets and the benchmarks).
long Get_Section_Evaluation_Count();

// The global safety factor of the old German design rules for the strain e
// of the tension reinforcement (1.75 .. 2.1).
double Get_Strain_Dependent_Factor(double e);
