// Design with equal layer areas: the walk through the ultimate strain planes
// with the common area from the axial equilibrium.
#include "section/equal_area_design.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "section/brent.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"

#include <cmath>

namespace {

// Counts the steps of all refinement levels of one pass together.
const int kMaxStepsPerPass = 5002;
// The fallback's area steps (m2) and their count.
const double kFallbackAreaStep = 0.0000005;
// The tries run from 0 to 100 steps, so the fallback reaches at most 5e-5 m2 in total.
const int kFallbackTries = 101;

// The geometry of one compressed side, as the failure strain plane walks it.
struct Side {
    // z1 is the compressed edge, z3 the opposite edge, zs the depth of the tension layer with
    // limit strain es, and zC the pivot depth for planes with the whole section compressed.
    bool topCompressed;
    double z1, z3, zs, zC, es;
};

Side Side_Of(const CrossSection *s, bool topCompressed) {
    // The pivot is where the plane with epsCu at one edge and 0 at the other has the strain epsC2.
    // With epsC2 = -0.002, epsCu = -0.0035 and h = 0.5, r is 0.571 and zC is 0.214 from the
    // compressed edge.
    const double h = s->height, r = s->concrete.epsC2 / s->concrete.epsCu;
    if (topCompressed) return {true, 0.0, h, s->bottomLayerDepth, (1.0 - r) * h, s->steel[2].epsU};
    return {false, h, 0.0, s->topLayerDepth, r * h, s->steel[2].epsU};
}

// Strain at depth z of the plane top..bottom (a section of height 0: the
// common strain, else +-1e100 by the sign of z).
double Strain_At(double h, double top, double bottom, double z) {
    if (h == 0.0) {
        if (top == bottom) return top;
        return z >= 0.0 ? kInfinite : kNegativeInfinite;
    }
    return top + (bottom - top) * z / h;
}

double Factor_Of(double gamma, double steelStrain) {
    // A gamma below 1e-5 in size asks for the factor that follows from the steel strain, so it can
    // differ from plane to plane.
    return std::fabs(gamma) >= 1e-5 ? gamma : Get_Strain_Dependent_Factor(steelStrain);
}

struct Plane {
    double a, b; // strains at the compressed edge z1 and the opposite edge z3
    double top, bottom;
    double gamma, A, rN, rM, Nc, McRef;
    bool usable; // finite residuals
    bool accepted;
};

int Sign(double x) { return x > 0.0 ? 1 : x < 0.0 ? -1 : 0; }

struct EqualAreaWalk {
    int n;
    double areaFactor; // areaTotal / A
    double N, M, gamma;
    double tolN, tolM;
    bool loadInside;
    bool fallbackFailed = false;
    SteelLaw laws[kSectionMaxBars];
    // Overwritten by each Evaluate, those of Refine included; a failed design reports this plane.
    Plane last{};

    Plane Evaluate(const Side &sd, double a, double b) {
        const CrossSection *s = &designSection;
        Plane p{};
        p.a = a, p.b = b;
        p.top = sd.topCompressed ? a : b;
        p.bottom = sd.topCompressed ? b : a;
        p.gamma = Factor_Of(gamma, Strain_At(s->height, p.top, p.bottom, sd.zs));
        double S, Sz, Sabs, Mtot;
        // The solver finds the common area A for the given axial force, and rN is the axial
        // residual it leaves. The moment takes no part in choosing A, which is why the walk has to
        // search for a zero of rM.
        p.rN = Solve_Equal_Bar_Area_Design(laws, n, &S, p.gamma * N, p.top, p.bottom, &Sz, &Sabs, &p.Nc,
                                           &p.McRef, &Mtot, &p.A);
        p.rM = Mtot - p.gamma * M;
        p.usable = std::isfinite(p.rN) && std::isfinite(p.rM) && std::isfinite(p.A);
        p.accepted = p.usable && std::fabs(p.rN) < tolN && std::fabs(p.rM) < tolM;
        last = p;
        return p;
    }

    bool Brackets(const Plane &prev, const Plane &p) const {
        if (!prev.usable || !p.usable) return false;
        // A moment sign change counts only if at least one of the two planes is in axial balance.
        // With rM going from -0.4 to 0.2, rN = 0 on one plane makes a bracket, but rN of 0.1 and
        // 0.2 does not.
        const bool momentChange =
            Sign(p.rM) != Sign(prev.rM) && (std::fabs(p.rN) < 1e-5 || std::fabs(prev.rN) < 1e-5);
        const bool forceChange =
            Sign(p.rN) != Sign(prev.rN) && std::fabs(p.rN) >= 1e-5 && std::fabs(prev.rN) >= 1e-5;
        return momentChange || forceChange;
    }

    // The root of the moment residual between prev and prev + step.
    bool Refine(const Side &sd, const Plane &prev, double step, Plane *found) {
        const CrossSection *s = &designSection;
        DomainResidualContext context{prev.a, prev.b, &designSection,          laws, n, designBarDepth, gamma,
                                      N,      M,      sd.topCompressed ? 1 : 0};
        int status = 0;
        // The root t is a strain step from prev. The function tolerance is a tenth of tolM,
        // leaving a margin for the full check that follows.
        const double t = Find_Root_In_Interval(0.0, step, Get_Domain_Moment_Residual, 1000, 1e-20, 0.1 * tolM,
                                               &context, &status);
        // A bracket that shrinks to nothing without a small residual, as at a jump, gives -1 and
        // is rejected here too.
        if (status <= 0) return false;
        // Advancing by t from prev again rebuilds the plane the root finder saw; Evaluate then
        // also tests the axial residual, which the root finder did not.
        double a = prev.a, b = prev.b;
        Advance_Failure_Plane(&a, &b, sd.z1, sd.zs, sd.z3, sd.zC, sd.es, s->concrete.epsC2, s->concrete.epsCu,
                              t);
        *found = Evaluate(sd, a, b);
        return found->accepted;
    }

    // Near a centric compression: the smallest area (in steps of 5e-7 m2)
    // that the failure strain plane confirms.
    bool Try_Fallback(const Side &sd, const Plane &p, BendingDesignResult *r) {
        // Once a series of tries has failed it is not repeated on later planes or passes of the
        // same design, since it depends little on the plane and costs many evaluations.
        if (!loadInside || fallbackFailed || !p.usable) return false;
        const double gN = p.gamma * N, gM = p.gamma * M;
        if (!(gN < 1e-5 && p.Nc < 1e-5 && std::fabs(p.Nc) >= std::fabs(0.95 * gN) &&
              std::fabs(p.McRef) >= std::fabs(0.95 * gM)))
            return false;
        // The angle between the load and the pair (Nc, McRef), from their cross and dot products.
        // For a load of (-1, 0.1) and a pair of (-1, 0.2) these are -0.1 and 1.02, giving about
        // -5.6 degrees, which passes.
        const double angle =
            std::atan2(gN * p.McRef - gM * p.Nc, gN * p.Nc + gM * p.McRef) * kDegreesPerRadian;
        if (!(std::fabs(angle) < 15.0)) return false;
        const CrossSection *s = &designSection;
        double areas[kSectionMaxBars];
        for (int i = 0; i < kFallbackTries && !Design_Budget_Exhausted(); ++i) {
            // Each step is an increase of the total, shared by the layers: i = 4 and n = 2 give
            // 1e-6 m2 per layer.
            const double per = i * kFallbackAreaStep / n;
            for (int j = 0; j < n; ++j)
                areas[j] = per;
            double lambda, top, bottom;
            // The first try passes no bars at all, so a section that carries the load unreinforced
            // gets area 0. A search that finds no plane moves on to the next area.
            if (Get_Failure_Strain_Plane(s, areas, designBarDepth, i == 0 ? 0 : n, N, M, 1, &lambda, &top,
                                         &bottom) != 0)
                continue;
            const double g = Factor_Of(gamma, Strain_At(s->height, top, bottom, sd.zs));
            // Rounding lets a lambda slightly short of the required factor pass.
            if (Round_to_Decimals(lambda - g, 2) >= 0.0) {
                Plane q{};
                // The load factor reported is the lambda reached, not the factor required.
                q.top = top, q.bottom = bottom, q.A = per, q.gamma = lambda;
                Write(q, r);
                return true;
            }
        }
        fallbackFailed = true;
        return false;
    }

    void Write(const Plane &p, BendingDesignResult *r) const {
        const CrossSection *s = &designSection;
        r->epsTop = p.top;
        r->epsBottom = p.bottom;
        r->epsTopLayer = Strain_At(s->height, p.top, p.bottom, s->topLayerDepth);
        r->epsBottomLayer = Strain_At(s->height, p.top, p.bottom, s->bottomLayerDepth);
        r->tensionDepth = -1.0;
        r->areaTop = r->areaBottom = p.A;
        r->areaTotal = areaFactor * p.A;
        r->loadFactor = p.gamma;
    }

    // One pass on one side: 0 accepted, 1 its steps are used up,
    // kBendingStatusBudgetExhausted.
    int Walk(const Side &sd, int k, BendingDesignResult *r) {
        const CrossSection *s = &designSection;
        const ConcreteLaw &c = s->concrete;
        // Without this distance the division for e3 below would be by zero.
        if (std::fabs(sd.zs - sd.z1) < 1e-12 || sd.z1 == sd.z3) return 1; // no steel lever: no walk
        // strain at z3 of the plane through (z1, epsCu) and (zs, es)
        const double e3 = c.epsCu + (sd.es - c.epsCu) * (sd.z3 - sd.z1) / (sd.zs - sd.z1);
        // The signed strain change of the whole walk, negative towards compression, with a tenth
        // added. With the values -0.002 and -0.0035, es = 0.025, zs = 0.45 and h = 0.5, e3 is
        // 0.0282 and span -0.068, so k = 5 steps by -0.0136.
        double span = ((c.epsC2 + c.epsCu) - 2.0 * e3) * 1.1;
        double startA = sd.es, startB = sd.es;
        int steps = 0;
        while (steps < kMaxStepsPerPass) {
            Plane p = Evaluate(sd, startA, startB);
            if (p.accepted) {
                Write(p, r);
                return 0;
            }
            const double step = span / k;
            double walked = 0.0;
            bool restartKept = false;
            double restartA = startA, restartB = startB, restartSpan = span;
            while (steps < kMaxStepsPerPass) {
                // Tested before each step, so exhaustion leaves the result unwritten.
                if (Design_Budget_Exhausted()) return kBendingStatusBudgetExhausted;
                const Plane prev = p;
                double a = p.a, b = p.b;
                const int rc =
                    Advance_Failure_Plane(&a, &b, sd.z1, sd.zs, sd.z3, sd.zC, sd.es, c.epsC2, c.epsCu, step);
                ++steps;
                walked += step;
                p = Evaluate(sd, a, b);
                if (p.accepted) {
                    Write(p, r);
                    return 0;
                }
                if (Brackets(prev, p)) {
                    Plane q;
                    if (Refine(sd, prev, step, &q)) {
                        Write(q, r);
                        return 0;
                    }
                    // Only the first bracket that could not be refined is kept; the walk goes on,
                    // as a later one may still succeed.
                    if (!restartKept) {
                        restartA = prev.a, restartB = prev.b, restartSpan = step;
                        restartKept = true;
                    }
                }
                if (Try_Fallback(sd, p, r)) return 0;
                if (rc != 0 || std::fabs(walked) > std::fabs(span)) break;
            }
            // The next level walks again with finer steps. After a step of -0.0136 at k = 5, it
            // takes -0.00136 over the same span, or -0.000272 inside a kept bracket, where the
            // span has become that one step.
            startA = restartA, startB = restartB, span = restartSpan;
            k *= 10;
        }
        return 1;
    }
};

// Needs designSection and designBarDepth filled and the budget started by the caller. One walk
// object serves all passes, so the failed fallback and the last plane carry over between them.
int Design_Layers(int n, double areaFactor, BendingDesignResult *r, double N, double M, double gamma) {
    if (n < 1 || n > kSectionMaxBars) return kBendingStatusNotFound;
    const CrossSection *s = &designSection;
    EqualAreaWalk walk;
    walk.n = n;
    walk.areaFactor = areaFactor;
    walk.N = N, walk.M = M, walk.gamma = gamma;
    const double h = s->height;
    // Both tolerances have a floor of 0.003; above it they grow with the load up to a cap set by
    // the height. For h = 1 and N = 10 the cap of 0.005 applies.
    walk.tolN = std::fmax(0.003, std::fmin(0.005 * h, 0.001 * N));
    walk.tolM = std::fmax(0.003, std::fmin(0.025 * h * h, 0.001 * M));
    // The depth at which the axial force acts; only a load inside the height may use the fallback.
    const double e = N != 0.0 ? s->referenceDepth + M / N : 0.0;
    walk.loadInside = N != 0.0 && 0.0 < e && e < h;
    for (int i = 0; i < n; ++i)
        walk.laws[i] = s->steel[2];
    const bool firstSide = M >= 0.0;
    struct Pass {
        bool side;
        int k;
    };
    // The side the moment compresses comes first, then the other side, then the first again with
    // steps twenty times finer. A section with a single strip gets the first pass only.
    const Pass passes[3] = {{firstSide, 5}, {!firstSide, 5}, {firstSide, 100}};
    const int passCount = s->stripCount > 1 ? 3 : 1;
    for (int i = 0; i < passCount; ++i) {
        const int rc = walk.Walk(Side_Of(s, passes[i].side), passes[i].k, r);
        if (rc == 0 || rc == kBendingStatusBudgetExhausted) return rc;
    }
    // the last plane evaluated, marked by the failure status
    walk.Write(walk.last, r);
    return kBendingStatusNotFound;
}

} // namespace

int Design_Symmetric_Layers(BendingDesignResult *result, double N, double M, double gamma) {
    return Design_Layers(2, 2.0, result, N, M, gamma);
}

int Design_Equal_Area_Layers(int n, BendingDesignResult *result, double N, double M, double gamma) {
    // n is also the area factor: eight layers report areaTotal = 8 * A, while areaTop and
    // areaBottom each hold the area of one layer.
    return Design_Layers(n, n, result, N, M, gamma);
}
