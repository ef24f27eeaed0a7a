// Strain-path search for two-layer designs.
#include "section/strain_path_search.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "section/brent.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"
#include "section/section_laws.h"

#include <cmath>

namespace {

// Counts steps over all refinements of one pass together; once it is reached, no finer walk starts
// and the next pass, if there is one, begins again at zero.
const long kMaxStepsPerPass = 1500002;

// A gamma smaller in magnitude than 1e-5 means that no fixed factor is given, so the factor
// follows from the steel strain and changes from plane to plane.
double Factor_Of(double gamma, double steelStrain) {
    return std::fabs(gamma) >= 1e-5 ? gamma : Get_Strain_Dependent_Factor(steelStrain);
}

// Lets one walk serve both bending directions: z1 is the compressed edge, z3 the opposite one, zs
// the depth of the steel layer towards z3 with limit strain es, and zP the pivot depth.
struct Orientation {
    bool topCompressed;
    double z1, z3, zs, zP, es;
};

Orientation Orientation_Of(const CrossSection *s, bool topCompressed) {
    // The pivot is where a line from epsCu at the compressed edge to zero at the other edge passes
    // epsC2. With -2 and -3.5 and h = 700, r is 0.571, so zP is 300 with the top compressed and
    // 400 with the bottom compressed.
    const double h = s->height, r = s->concrete.epsC2 / s->concrete.epsCu;
    if (topCompressed) return {true, 0.0, h, s->bottomLayerDepth, h * (1.0 - r), s->steel[1].epsU};
    return {false, h, 0.0, s->topLayerDepth, h * r, s->steel[0].epsU};
}

// Strain at depth z of the plane a at z1, b at z3.
double Strain_At(const Orientation &o, double a, double b, double z) {
    // Without a height there is no gradient to divide by; unequal edge strains then give an
    // infinite strain with the sign of z.
    if (o.z1 == o.z3) return a == b ? a : (z >= 0.0 ? kInfinite : kNegativeInfinite);
    return a + (b - a) * (z - o.z1) / (o.z3 - o.z1);
}

struct PathPlane {
    double a, b; // strains at z1 and z3
    double f, a0, a1, Nc, Mc;
};

PathPlane Evaluate(const Orientation &o, double a, double b, double gamma, double N, double M) {
    const CrossSection *s = &designSection;
    PathPlane p{a, b, 0, 0, 0, 0, 0};
    // The factor must come first: it can depend on the strain at zs, and both N and M are scaled
    // by it before the areas are solved.
    p.f = Factor_Of(gamma, Strain_At(o, a, b, o.zs));
    Get_Required_Layer_Areas(&p.Nc, &p.Mc, &p.a0, p.f * M, p.f * N, Strain_At(o, a, b, s->topLayerDepth),
                             Strain_At(o, a, b, s->bottomLayerDepth), &p.a1);
    return p;
}

void Write(const Orientation &o, const PathPlane &p, BendingDesignResult *r) {
    const CrossSection *s = &designSection;
    // a belongs to the compressed edge, so it is the top strain only when the top is compressed;
    // otherwise the two swap.
    r->epsTop = o.topCompressed ? p.a : p.b;
    r->epsBottom = o.topCompressed ? p.b : p.a;
    r->epsTopLayer = Strain_At(o, p.a, p.b, s->topLayerDepth);
    r->epsBottomLayer = Strain_At(o, p.a, p.b, s->bottomLayerDepth);
    r->loadFactor = p.f;
    r->areaTop = p.a0;
    r->areaBottom = p.a1;
    r->areaTotal = p.a0 + p.a1;
}

double Path_Area_Thunk(double x, void *context) {
    return Get_Path_Total_Area(x, static_cast<const PathContext *>(context));
}

// Tension between the layers: both at their limit strain, areas by the
// lever rule. 1 without a lever arm or a steel stress.
int Design_Tension_Between(BendingDesignResult *r, double N, double M, double gamma) {
    const CrossSection *s = &designSection;
    const double f = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
    const double zt = s->topLayerDepth, zb = s->bottomLayerDepth, zr = s->referenceDepth;
    r->loadFactor = f;
    r->epsTop = r->epsTopLayer = s->steel[0].epsU;
    r->epsBottom = r->epsBottomLayer = s->steel[1].epsU;
    const double s0 = Get_Steel_Stress(&s->steel[0], &s->concrete, s->steel[0].epsU);
    const double s1 = Get_Steel_Stress(&s->steel[1], &s->concrete, s->steel[1].epsU);
    // Guards the divisions below. The strains and the load factor are already written by then, the
    // areas are not.
    if (zb == zt || s0 == 0.0 || s1 == 0.0) return 1;
    const double so = Get_Steel_Stress(&s->steel[3], &s->concrete, s->steel[3].epsU);
    double Fo = 0.0, Mo = 0.0;
    // The further layers are taken at their own limit strain, and their force and moment about
    // referenceDepth are deducted before the two main layers share the rest.
    for (int i = 0; i < s->layerCount && i < kSectionMaxLayers; ++i) {
        Fo += s->layerArea[i] * so;
        Mo += (s->layerDepth[i] - zr) * s->layerArea[i] * so;
    }
    const double Nt = f * N - Fo;
    const double ePrime = Nt != 0.0 ? (f * M - Mo) / Nt + zr : 99999999.0;
    // With zt = 50, zb = 450 and the remaining force acting at 150, the top layer takes 300/400 =
    // 0.75 of it and the bottom layer 0.25. A force acting outside the layers makes one area
    // negative.
    r->areaTop = (zb - ePrime) * (Nt / s0) / (zb - zt);
    r->areaBottom = (Nt / s1) * (ePrime - zt) / (zb - zt);
    r->areaTotal = r->areaTop + r->areaBottom;
    return 0;
}

} // namespace

double Get_Path_Total_Area(double x, const PathContext *c) {
    const CrossSection *s = c->section;
    const ConcreteLaw &law = s->concrete;
    const Orientation o = Orientation_Of(s, c->topCompressed != 0);
    double a = c->startCompressed, b = c->startOpposite;
    Advance_Failure_Plane(&a, &b, o.z1, o.zs, o.z3, o.zP, s->steel[2].epsU, law.epsC2, law.epsCu, x);
    double atZs;
    if (o.z1 == o.z3)
        atZs = a == b ? a : (o.zs >= 0.0 ? kInfinite : kNegativeInfinite);
    else
        atZs = Strain_At(o, a, b, o.zs);
    const double f = Factor_Of(c->gamma, atZs);
    double Nc, Mc, A1, A2;
    Get_Layer_Area_Ratio(s, f * c->M, f * c->N, Strain_At(o, a, b, s->topLayerDepth),
                         Strain_At(o, a, b, s->bottomLayerDepth), &Nc, &Mc, &A1, &A2);
    // Absolute values keep a negative area from cancelling a positive one and so posing as a
    // minimum.
    return std::fabs(A1) + std::fabs(A2);
}

int Design_Strain_Path_Search(BendingDesignResult *r, double N, double M, double gamma) {
    const CrossSection *s = &designSection;
    const ConcreteLaw &c = s->concrete;
    const double h = s->height;
    // Depth at which the load acts. For N = 0 it is infinite, which rules out both the lever rule
    // and the plain-section test below.
    const double e = N != 0.0 ? M / N + s->referenceDepth : kInfinite;
    if (N > 0.0 && s->topLayerDepth <= e && e <= s->bottomLayerDepth)
        return Design_Tension_Between(r, N, M, gamma);

    const bool inside = 0.0 < e && e < h;
    bool angleTestOn = inside;
    const bool firstSide = M >= 0.0;
    const int passes = s->stripCount >= 2 ? 2 : 1;
    PathPlane last{};
    Orientation lastOrientation = Orientation_Of(s, firstSide);
    for (int pass = 0; pass < passes; ++pass) {
        const Orientation o = Orientation_Of(s, pass == 0 ? firstSide : !firstSide);
        lastOrientation = o;
        long steps = 0;
        // Each round repeats the walk with steps ten times finer, so a coarse walk of few steps is
        // tried first and finer ones follow only if it yields no acceptable plane.
        for (double k = 5.0; steps < kMaxStepsPerPass && k < 1e12; k *= 10.0) {
            // start: the concrete's tension limit at z1, the steel limit at zs
            const double a0 = c.epsTensionLimit;
            // The steel limit applies at zs, not at the edge, so the line is extended to z3: a0 =
            // 0, es = 25, zs = 450 and z3 = 500 give b0 = 27.8.
            double b0;
            if (o.zs == o.z1)
                b0 = a0 == o.es ? a0 : (o.z3 >= 0.0 ? kInfinite : kNegativeInfinite);
            else
                b0 = a0 + (o.es - a0) * (o.z3 - o.z1) / (o.zs - o.z1);
            // The span only sets the step size; the walk itself ends on the return code of
            // Advance_Failure_Plane. Compression is negative, so a0 = 0 and epsCu = -3.5 with N >=
            // 0 give -3.535, and a first step of -0.707.
            const double span = N < 0.0 ? (c.epsC2 + c.epsCu - (a0 + b0)) * 1.11 : (c.epsCu - a0) * 1.01;
            const double step = span / k;
            // A zero step would never advance and an infinite one has no meaning; the result
            // record is left unwritten here.
            if (!std::isfinite(step) || step == 0.0) return kBendingStatusNotFound;
            PathPlane p = Evaluate(o, a0, b0, gamma, N, M);
            bool haveBracket = false;
            double bestMeasure = 1e100, bracketA = 0.0, bracketB = 0.0;
            for (;;) {
                if (Design_Budget_Exhausted()) return kBendingStatusBudgetExhausted;
                if (++steps >= kMaxStepsPerPass) break;
                const PathPlane prev = p;
                double a = p.a, b = p.b;
                const int rc =
                    Advance_Failure_Plane(&a, &b, o.z1, o.zs, o.z3, o.zP, o.es, c.epsC2, c.epsCu, step);
                p = Evaluate(o, a, b, gamma, N, M);
                last = p;
                // Each layer needs a positive area at only one end of the step, so a crossing
                // inside it is caught: areas (3, -1) followed by (-2, 4) qualify, with a measure
                // of 5.
                if ((prev.a0 > 0.0 || p.a0 > 0.0) && (prev.a1 > 0.0 || p.a1 > 0.0)) {
                    const double measure =
                        (std::fabs(prev.a0) + std::fabs(p.a0) + std::fabs(prev.a1) + std::fabs(p.a1)) / 2.0;
                    if (measure < bestMeasure)
                        bestMeasure = measure, bracketA = a, bracketB = b, haveBracket = true;
                }
                if (angleTestOn) {
                    const double fN = p.f * N, fM = p.f * M;
                    // Angle between the factored load and the forces Nc, Mc, from their cross and
                    // dot products. A small angle and a load no larger than these forces suggest
                    // that no reinforcement is needed.
                    const double angle =
                        std::atan2(fM * p.Nc - fN * p.Mc, fN * p.Nc + fM * p.Mc) * kDegreesPerRadian;
                    if (fN < 1e-5 && p.Nc < 1e-5 && std::fabs(fN) <= std::fabs(p.Nc) &&
                        std::fabs(fM) <= std::fabs(p.Mc) && std::fabs(angle) < 15.0) {
                        double F, top, bottom;
                        const int found =
                            Get_Failure_Strain_Plane(s, nullptr, nullptr, 0, N, M, 0, &F, &top, &bottom);
                        const double zsStrain = h != 0.0 ? top + (bottom - top) * o.zs / h : top;
                        // Confirms this on the failure plane with no bars passed. Rounding to two
                        // decimals lets F = 1.746 pass against a factor of 1.75.
                        if (found == 0 && Round_to_Decimals(F - Factor_Of(gamma, zsStrain), 2) >= 0.0) {
                            r->epsTop = top, r->epsBottom = bottom;
                            r->epsTopLayer = h != 0.0 ? top + (bottom - top) * s->topLayerDepth / h : top;
                            r->epsBottomLayer =
                                h != 0.0 ? top + (bottom - top) * s->bottomLayerDepth / h : top;
                            r->loadFactor = F;
                            r->areaTop = r->areaBottom = r->areaTotal = 0.0;
                            return 0;
                        }
                        // A failed check switches the test off for the remaining rounds and
                        // passes, so the failure plane is solved at most once per call.
                        angleTestOn = false;
                    }
                }
                if (rc == -2 || rc == 1) break;
            }
            if (steps >= kMaxStepsPerPass) break;
            if (haveBracket) {
                PathContext context{bracketA, bracketB, s, gamma, N, M, o.topCompressed ? 1 : 0};
                double x = 0.0;
                // The bracket holds the plane at the end of its step, so x = 0 is that plane and x
                // = -step leads back towards the one before.
                if (Minimize_Brent(Path_Area_Thunk, &context, -step, 0.0, 1e-10 / k, 1000, &x, nullptr,
                                   nullptr, nullptr, nullptr) == 1) {
                    double a = bracketA, b = bracketB;
                    // Must advance with the same arguments as Get_Path_Total_Area, or x would lead
                    // to a plane other than the one minimised.
                    Advance_Failure_Plane(&a, &b, o.z1, o.zs, o.z3, o.zP, s->steel[2].epsU, c.epsC2, c.epsCu,
                                          x);
                    const PathPlane q = Evaluate(o, a, b, gamma, N, M);
                    // Areas down to -1e-6 count as zero but are written as they are; anything else
                    // sends the search to the next finer round.
                    if (q.a0 > -1e-6 && q.a1 > -1e-6 && std::isfinite(q.a0) && std::isfinite(q.a1)) {
                        Write(o, q, r);
                        return 0;
                    }
                }
            }
        }
    }
    // The caller still receives the last plane walked, together with the not-found status.
    Write(lastOrientation, last, r);
    return kBendingStatusNotFound;
}
