// Resultants of a section under a strain plane, the bar areas that balance a
// load, and the walk of ultimate strain planes through the strain domains.
#include "section/section_forces.h"

#include "foundation/geometry/rounding.h"
#include "section/design_state.h"
#include "section/section_laws.h"

#include <algorithm>
#include <cmath>

namespace {

// Strain at depth z of the plane through the two edge strains.
double Layer_Strain(const CrossSection *section, double epsTop, double epsBottom, double z) {
    // Equal edge strains are answered first, so a section of zero height under uniform strain
    // never reaches the division.
    if (epsTop == epsBottom) return epsTop;
    // Without a height the plane has no slope, and the sign of z alone picks the limit: above
    // depth 0 the strain is kNegativeInfinite, at or below it kInfinite, whichever edge strain is
    // larger.
    if (section->height == 0.0) return z < 0.0 ? kNegativeInfinite : kInfinite;
    return epsTop + (epsBottom - epsTop) * z / section->height;
}

// Strain at z on the line through (za, ua) and (zb, ub).
double Line_Strain(double z, double za, double ua, double zb, double ub) {
    // Two coincident support points define a line only when their strains agree. Otherwise the
    // sign of z decides, as in Layer_Strain.
    if (za == zb) {
        if (ua == ub) return ua;
        return z < 0.0 ? kNegativeInfinite : kInfinite;
    }
    return ua + (ub - ua) * (z - za) / (zb - za);
}

// Rounds to 8 decimals so that strains less than about 5e-9 apart compare as equal.
// Advance_Failure_Plane relies on this to recognise its pivot after floating-point steps.
double R8(double x) { return Round_to_Decimals(x, 8); }

// Raised once per concrete integration and once per Count_Section_Evaluation call. Nothing in this
// file resets it, so the work of one run is the difference of two readings.
long sectionEvaluations = 0;

// Takes epsTop at depth 0 and epsBottom at the section height. The moment comes back about depth
// 0, and the callers move it to referenceDepth.
void Concrete_Resultant(const CrossSection *section, double epsTop, double epsBottom, double *Nc,
                        double *Mc0) {
    // a strip count beyond the arrays integrates only what they hold
    const int strips = std::clamp(section->stripCount, 0, kSectionMaxStrips);
    ++sectionEvaluations;
    Integrate_Concrete_Strips(&section->concrete, strips, section->stripTop, section->stripBottom,
                              section->widthSlope, section->widthBase, epsTop, epsBottom, 0.0,
                              section->height, Nc, Mc0);
}

// Own layers with steel[3]: force and moment about depth 0.
void Own_Layer_Forces(const CrossSection *section, double epsTop, double epsBottom, double *N, double *M0) {
    *N = 0.0;
    *M0 = 0.0;
    // Because the concrete law is passed along, a steel[3] with netSection set yields the force
    // net of the concrete stress at the layer.
    for (int i = 0; i < section->layerCount && i < kSectionMaxLayers; ++i) {
        const double z = section->layerDepth[i];
        const double F = Get_Steel_Stress(&section->steel[3], &section->concrete,
                                          Layer_Strain(section, epsTop, epsBottom, z)) *
                         section->layerArea[i];
        *N += F;
        *M0 += F * z;
    }
}

} // namespace

long Get_Section_Evaluation_Count() { return sectionEvaluations; }

double Get_Strain_Dependent_Factor(double e) {
    if (e >= 0.003) return 1.75;
    if (e < 0.0) return 2.1;
    // Linear between the two limits: e = 0 gives 1.75 + 0.35 = 2.1 and e = 0.0015 gives 1.925, so
    // the factor has no jump at either end.
    return 1.75 + (0.003 - e) * 116.66666666666666;
}

UnbarredForces Get_Unbarred_Forces(const CrossSection *section, double epsTop, double epsBottom) {
    UnbarredForces u;
    // Both parts stay separate and about depth 0, so the result can be reused for other bar areas
    // and depths under the same plane. Only the concrete call raises the evaluation counter.
    Own_Layer_Forces(section, epsTop, epsBottom, &u.nOwn, &u.m0Own);
    Concrete_Resultant(section, epsTop, epsBottom, &u.nc, &u.mc0);
    return u;
}

void Get_Bar_Stresses(const CrossSection *section, const double *depth, int n, double epsTop,
                      double epsBottom, int lawFlag, double *stress) {
    for (int i = 0; i < n; ++i) {
        const SteelLaw *law = &section->steel[2];
        // The pair rule needs exactly two bars; with any other number steel[2] applies even when
        // lawFlag is 0.
        if (lawFlag == 0 && n == 2) {
            // the upper bar of a pair is the compression steel; at equal
            // depths bar 0 counts as the lower one
            const bool upper = i == 0 ? depth[0] < depth[1] : depth[1] <= depth[0];
            law = upper ? &section->steel[0] : &section->steel[1];
        }
        // Edge strains are interpolated over the height, which must not be zero here. Bars outside
        // the section get the extrapolated strain.
        const double eps = epsTop + (epsBottom - epsTop) * depth[i] / section->height;
        stress[i] = Get_Steel_Stress(law, &section->concrete, eps);
    }
}

void Add_Bar_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                    double epsTop, double epsBottom, int lawFlag, const UnbarredForces &unbarred,
                    const double *stress, double *N, double *M) {
    // The buffer holds kSectionMaxBars stresses. Get_Section_Forces rejects larger n beforehand; a
    // direct caller that passes no stresses must keep to that limit itself.
    double own[kSectionMaxBars];
    if (stress == nullptr) {
        Get_Bar_Stresses(section, depth, n, epsTop, epsBottom, lawFlag, own);
        stress = own;
    }
    Add_Bar_Forces_To(unbarred.nOwn + unbarred.nc, unbarred.m0Own + unbarred.mc0, section->referenceDepth,
                      area, depth, stress, n, N, M);
}

void Add_Bar_Forces_To(double nUnbarred, double m0Unbarred, double referenceDepth, const double *area,
                       const double *depth, const double *stress, int n, double *N, double *M) {
    // Bar forces are summed on their own before the unbarred share is added. Keeping this order
    // gives the same rounding whether the share is fresh or reused.
    double nBar = 0.0, m0Bar = 0.0;
    for (int i = 0; i < n; ++i) {
        const double F = stress[i] * area[i];
        nBar += F;
        m0Bar += F * depth[i];
    }
    // The total force is needed first, since it shifts the moment from depth 0 to the reference
    // depth. A force of -100 at depth 0.1 with reference 0.25 gives -10 + 25 = 15, the same as
    // -100 * (0.1 - 0.25).
    const double sumN = nUnbarred + nBar;
    *N = sumN;
    *M = m0Unbarred + m0Bar - sumN * referenceDepth;
}

void Count_Section_Evaluation() { ++sectionEvaluations; }

int Get_Section_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                       double epsTop, double epsBottom, int lawFlag, double *N, double *M) {
    // Refused before any integration, so a rejected call does not count as an evaluation.
    if (n > kSectionMaxBars) {
        *N = *M = 0.0;
        return 0;
    }
    Add_Bar_Forces(section, area, depth, n, epsTop, epsBottom, lawFlag,
                   Get_Unbarred_Forces(section, epsTop, epsBottom), nullptr, N, M);
    return 1;
}

// Gives what Get_Section_Forces gives for two bars at the section's own layer depths, with the
// sums formed in the same order. A change to the law choice or the summation there has to be
// repeated here.
void Get_Section_Forces_Two_Layers(const CrossSection *section, double areaTop, double areaBottom,
                                   double epsTop, double epsBottom, int lawFlag, double *N, double *M) {
    const double area[2] = {areaTop, areaBottom};
    const double depth[2] = {section->topLayerDepth, section->bottomLayerDepth};
    double nOwn, m0Own;
    Own_Layer_Forces(section, epsTop, epsBottom, &nOwn, &m0Own);
    double nc, mc0;
    Concrete_Resultant(section, epsTop, epsBottom, &nc, &mc0);
    // Equal depths count as swapped, which matches the tie rule of Get_Bar_Stresses: layer 0 then
    // takes steel[1] and layer 1 takes steel[0].
    const bool swapped = section->bottomLayerDepth <= section->topLayerDepth;
    double nBar = 0.0, m0Bar = 0.0;
    for (int i = 0; i < 2; ++i) {
        const SteelLaw *law = &section->steel[2];
        if (lawFlag == 0) law = (i == 0) != swapped ? &section->steel[0] : &section->steel[1];
        const double eps = epsTop + (epsBottom - epsTop) * depth[i] / section->height;
        const double F = Get_Steel_Stress(law, &section->concrete, eps) * area[i];
        nBar += F;
        m0Bar += F * depth[i];
    }
    *N = nOwn + nc + nBar;
    *M = m0Own + mc0 + m0Bar - *N * section->referenceDepth;
}

// Finds the one area A that each of the n bars must have for the forces to balance: A * S + Nc +
// own layers = N, where S is the sum of the bar stresses. The moment follows from that area and is
// not balanced here; comparing Mtot with the load is left to the caller. Each bar j uses its own
// laws[j].
void Solve_Equal_Bar_Area(const CrossSection *section, const SteelLaw *laws, const double *depth, int n,
                          double N, double epsTop, double epsBottom, double *S, double *Sz, double *Sabs,
                          double *Nc, double *Mc, double *Mtot, double *A) {
    const double zr = section->referenceDepth;
    double sumF = 0.0, sumM = 0.0;
    for (int i = 0; i < section->layerCount && i < kSectionMaxLayers; ++i) {
        const double z = section->layerDepth[i];
        const double F = Get_Steel_Stress(&section->steel[3], &section->concrete,
                                          Layer_Strain(section, epsTop, epsBottom, z)) *
                         section->layerArea[i];
        // Unlike Own_Layer_Forces, the moment is taken about referenceDepth at once, so sumM
        // enters Mtot without a shift.
        sumF += F;
        sumM += F * (z - zr);
    }
    *S = *Sz = *Sabs = 0.0;
    if (n > kSectionMaxBars) n = kSectionMaxBars;
    for (int j = 0; j < n; ++j) {
        const double s = Get_Steel_Stress(&laws[j], &section->concrete,
                                          Layer_Strain(section, epsTop, epsBottom, depth[j]));
        *S += s;
        *Sz += s * (depth[j] - zr);
        *Sabs += std::fabs(s) * std::fabs(depth[j] - zr);
    }
    // Mc holds the moment about depth 0 until it is shifted below. As an example of the area, N =
    // -500, Nc = -800, no own layers and S = 600000 give A = 300 / 600000 = 0.0005.
    Concrete_Resultant(section, epsTop, epsBottom, Nc, Mc);
    *A = *S == 0.0 ? 0.0 : (N - *Nc - sumF) / *S;
    // A negative area means that bars with these stresses cannot close the gap. With A set to 0
    // the forces stay out of balance, and Mtot then belongs to the section without these bars.
    if (*A < 0.0) *A = 0.0;
    *Mc = *Mc - zr * *Nc;
    *Mtot = *A * *Sz + *Mc + sumM;
}

double Solve_Equal_Bar_Area_Design(const SteelLaw *laws, int n, double *S, double N, double epsTop,
                                   double epsBottom, double *Sz, double *Sabs, double *Nc, double *Mc,
                                   double *Mtot, double *A) {
    // The argument order differs from Solve_Equal_Bar_Area: S comes before N here and after the
    // strains there.
    Solve_Equal_Bar_Area(&designSection, laws, designBarDepth, n, N, epsTop, epsBottom, S, Sz, Sabs, Nc, Mc,
                         Mtot, A);
    const CrossSection *section = &designSection;
    double sumF = 0.0;
    for (int i = 0; i < section->layerCount && i < kSectionMaxLayers; ++i)
        sumF += Get_Steel_Stress(&section->steel[3], &section->concrete,
                                 Layer_Strain(section, epsTop, epsBottom, section->layerDepth[i])) *
                section->layerArea[i];
    // Zero up to rounding when the area balanced N. It differs from zero when A was held at 0,
    // because of a negative result or a zero stress sum, and so tells the caller that the plane
    // cannot carry N.
    return (N - *Nc) - (*A * *S + sumF);
}

// Here eps1 and eps2 are strains at the two layer depths, not at the section edges, so own layers
// and concrete strips outside that range are reached by extrapolation.
void Get_Required_Layer_Areas_Of(const CrossSection *section, double *Nc, double *Mc, double *A1, double M,
                                 double N, double eps1, double eps2, double *A2) {
    const double zt = section->topLayerDepth;
    const double zb = section->bottomLayerDepth;
    const double zr = section->referenceDepth;
    double sumF = 0.0, sumM = 0.0;
    for (int i = 0; i < section->layerCount && i < kSectionMaxLayers; ++i) {
        const double z = section->layerDepth[i];
        double eps;
        if (eps1 == eps2)
            eps = eps1;
        else if (zt == zb)
            eps = z >= 0.0 ? kInfinite : kNegativeInfinite;
        else
            eps = eps1 + (eps2 - eps1) * (z - zt) / (zb - zt);
        const double F =
            Get_Steel_Stress(&section->steel[3], &section->concrete, eps) * section->layerArea[i];
        sumF += F;
        sumM += F * (z - zr);
    }
    double s1 = Get_Steel_Stress(&section->steel[0], &section->concrete, eps1);
    double s2 = Get_Steel_Stress(&section->steel[1], &section->concrete, eps2);
    // A layer without stress cannot carry force. The tiny substitute keeps the division finite and
    // turns any remaining demand into a huge area.
    if (s1 == 0.0) s1 = 1e-10;
    if (s2 == 0.0) s2 = 1e-10;
    double mc0;
    // This path calls the integration directly, because its strains belong to zt and zb, so it has
    // to count the evaluation itself.
    ++sectionEvaluations;
    Integrate_Concrete_Strips(&section->concrete, std::clamp(section->stripCount, 0, kSectionMaxStrips),
                              section->stripTop, section->stripBottom, section->widthSlope,
                              section->widthBase, eps1, eps2, zt, zb, Nc, &mc0);
    // Lever depth of the concrete force. With Nc = 0 any value would do, since zc is only used
    // multiplied by Nc.
    const double zc = *Nc == 0.0 ? 0.0 : mc0 / *Nc;
    // Negative when the bottom layer lies deeper. Without concrete and own layers, M = 100, N = 0,
    // zt = 0.05, zb = 0.45 and s1 = -435000 give A1 = 100 / (-435000 * -0.4) = 0.000575. Neither
    // area is limited to positive values.
    const double d = zt - zb;
    // moment equilibrium about the bottom and about the top layer
    *A1 = ((zb - zr) * (sumF - N) + (M - sumM) + (zb - zc) * *Nc) / (s1 * d);
    *A2 = ((sumM - M) + (zc - zt) * *Nc + (zr - zt) * (sumF - N)) / (d * s2);
    *Mc = mc0 - zr * *Nc;
}

void Get_Required_Layer_Areas(double *Nc, double *Mc, double *A1, double M, double N, double eps1,
                              double eps2, double *A2) {
    Get_Required_Layer_Areas_Of(&designSection, Nc, Mc, A1, M, N, eps1, eps2, A2);
}

void Get_Required_Layer_Areas_Flipped(double *Nc, double *Mc, double *A1, double M, double N, double eps1,
                                      double eps2, double *A2) {
    Get_Required_Layer_Areas_Of(&flippedDesignSection, Nc, Mc, A1, M, N, eps1, eps2, A2);
}

double Get_Layer_Area_Ratio(const CrossSection *section, double M, double N, double eps1, double eps2,
                            double *Nc, double *Mc, double *A1, double *A2) {
    Get_Required_Layer_Areas_Of(section, Nc, Mc, A1, M, N, eps1, eps2, A2);
    // A zero A2 would make the ratio infinite, so 1e10 stands for it, whatever the sign of A1.
    return *A2 == 0.0 ? 1e10 : *A1 / *A2;
}

// Moves the plane by one step: ea is the strain at the compressed edge z1, eb at the opposite edge
// z3, with compression negative. The point that currently sits at its limit is the pivot: the
// steel at es, the compressed edge at ecu, or depth zC at ec2. A positive step leads towards pure
// tension, a negative one towards pure compression.
int Advance_Failure_Plane(double *ea, double *eb, double z1, double zs, double z3, double zC, double es,
                          double ec2, double ecu, double step) {
    const double D = std::fabs(z1 - z3);
    const double a = *ea;
    const double b = *eb;
    const double s = Line_Strain(zs, z1, a, z3, b);
    if (R8(std::fabs(s - es)) == 0.0) {
        // rotation about the steel point
        *ea = a + std::fabs(z1 - zs) * step / D;
        // The step is scaled by the distance from the pivot, so the two edges move in opposite
        // directions and the steel strain stays at es.
        const double db = std::fabs(z3 - zs) * step / D;
        *eb = b - db;
        // Once the compressed edge passes es the walk is at its tension end, and the plane is held
        // uniform at es.
        if (*ea > es) {
            *ea = *eb = es;
            return -1;
        }
        if (*ea >= ecu) return 0;
        // The compressed edge went beyond ecu, so the pivot changes within this step: ea stops at
        // ecu and the negative overshoot o is passed on to eb.
        double o = *ea - ecu;
        // An overshoot equal to db would cancel the change just made and put eb back at b; the
        // factor 1.01 prevents that.
        if (R8(std::fabs(o - db)) == 0.0) o = 1.01 * o;
        *eb = *eb + o;
        *ea = ecu;
        if (*eb >= 0.0) return 0;
        // With eb below zero the whole section is compressed and zC becomes the pivot. The
        // remainder is scaled by the distance of z3 from zC, as for a step that starts in that
        // domain.
        const double v = std::fabs(z3 - zC) * *eb / D;
        *eb = v;
        *ea = Line_Strain(z1, z3, v, zC, ec2);
        return 0;
    }
    if (b < 0.0 || R8(std::fabs(a - ecu)) != 0.0) {
        // rotation about the pivot at zC
        if (R8(std::fabs(Line_Strain(zC, z1, a, z3, b) - ec2)) != 0.0) return 1;
        const double bNew = b + std::fabs(z3 - zC) * step / D;
        *eb = bNew;
        *ea = Line_Strain(z1, z3, bNew, zC, ec2);
        // Back to a tensile opposite edge: from here on the compressed edge is the pivot, so it is
        // set to ecu.
        if (bNew > 0.0) {
            *ea = ecu;
            return 0;
        }
        // A strain below ec2 at the opposite edge would pass uniform compression, so the plane is
        // held there as the end of the walk.
        if (bNew >= ec2) return 0;
        *ea = *eb = ec2;
        return -2;
    }
    // rotation about the compressed edge at ecu
    const double bNew = b + step;
    *eb = bNew;
    if (Line_Strain(zs, z1, a, z3, bNew) > es) {
        *eb = Line_Strain(z3, z1, a, zs, es);
        *ea = (bNew + a) - *eb;
        return 0;
    }
    if (bNew >= 0.0) return 0;
    const double v = std::fabs(z3 - zC) * bNew / D;
    *eb = v;
    *ea = Line_Strain(z1, z3, v, zC, ec2);
    return 0;
}

// Callback for a root search over the step x. It starts from the context's stored plane each time
// and writes nothing back, so the result depends on x alone and not on earlier calls.
double Get_Domain_Moment_Residual(double x, void *context) {
    const DomainResidualContext *c = static_cast<const DomainResidualContext *>(context);
    const CrossSection *section = c->section;
    // Places zC so that the domains join: with epsC2 = -0.002, epsCu = -0.0035 and h = 0.5, r is
    // 0.571 and zC is 0.214 below a compressed top. A plane with zero strain at the bottom and
    // -0.002 at zC then has just -0.0035 at the top.
    const double r = section->concrete.epsC2 / section->concrete.epsCu;
    const double h = section->height;
    double z1, z3, zs, zC;
    if (c->topCompressed != 0) {
        z1 = 0.0, z3 = h, zs = section->bottomLayerDepth, zC = (1.0 - r) * h;
    } else {
        z1 = h, z3 = 0.0, zs = section->topLayerDepth, zC = r * h;
    }
    double a = c->compressedEdgeStrain;
    double b = c->oppositeEdgeStrain;
    // The steel limit is the epsU of steel[2], whichever laws barLaws holds. The return code is
    // not needed, as a and b hold a plane in every case.
    Advance_Failure_Plane(&a, &b, z1, zs, z3, zC, section->steel[2].epsU, section->concrete.epsC2,
                          section->concrete.epsCu, x);
    const double es = Line_Strain(zs, z1, a, z3, b);
    // With no fixed factor given, it follows the steel strain of the moved plane, so the load on
    // both sides of the balance changes with x.
    const double gamma = std::fabs(c->gamma) >= 1e-5 ? c->gamma : Get_Strain_Dependent_Factor(es);
    // Translates compressed and opposite edge back to top and bottom, which the resultants expect.
    const double top = c->topCompressed != 0 ? a : b;
    const double bottom = c->topCompressed != 0 ? b : a;
    double S, Sz, Sabs, Nc, Mc, Mtot, A;
    Solve_Equal_Bar_Area(section, c->barLaws, c->barDepths, c->barCount, gamma * c->N, top, bottom, &S, &Sz,
                         &Sabs, &Nc, &Mc, &Mtot, &A);
    // The area A already balances gamma * N where it is not held at 0, so only the moment is left,
    // and a root is the plane that carries gamma * M.
    return Mtot - gamma * c->M;
}
