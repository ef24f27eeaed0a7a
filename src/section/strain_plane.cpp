// The strain plane of a section for given N and M: Powell's hybrid method
// (cminpack hybrd) on the mean strain and the half difference, restarted in
// stages, with a bracketing scan and the ultimate strain plane as fallbacks.
// The diagnostic searches and the residual dump are in strain_plane_diagnostics.cpp.
#include "section/strain_plane.h"
#include "section/strain_plane_internal.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"

#include <cminpack.h>

#include <cmath>

using kvo::strainplane::kResidualTolerance;
using kvo::strainplane::kResidualToleranceSquared;
using kvo::strainplane::kSearchEvaluationLimit;
using kvo::strainplane::Steel_Limit_Of_Flag;

namespace {

// What hybrd solves, handed to the residual through its user pointer.
struct StrainPlaneProblem {
    const CrossSection *section;
    const double *area;
    const double *depth;
    int n;
    int lawFlag;
    double N;
    double M;
    double threshold; // squared residual that stops the solver
    // the unknowns that met the threshold (the solver hands back its last
    // accepted iterate instead)
    int met;
    double metX[2];
    int iterations;  // of the current run
    int evaluations; // of the current run
};

StrainPlaneSolveStats lastStats;

const int kSolverIterationLimit = 1000;
// What the residual returns to stop hybrd; hybrd hands it back as its info.
const int kStopThresholdMet = -1;
const int kStopIterationLimit = -2;
// hybrd's info when the iteration makes no good progress, measured over the
// last five Jacobian evaluations (4) or the last ten iterations (5). Both
// only mean "stuck from this start": the next stage restarts elsewhere.
const int kHybrdNoProgressJacobians = 4;
const int kHybrdNoProgressIterations = 5;

double Signed_Huge(double reference, double magnitude) { return reference < 0.0 ? -magnitude : magnitude; }

// Strain at depth z for edge strains top and bottom (h = 0: +-1e100 by the
// sign of z unless both are equal).
double Plane_Strain(double h, double top, double bottom, double z) {
    if (h == 0.0) return top == bottom ? bottom : Signed_Huge(z, 1e100);
    return top + (bottom - top) * z / h;
}

// One run of hybrd from x; returns its info (kStopThresholdMet, one of the
// two no-progress infos, others failure). On kStopThresholdMet x holds the
// point that met the threshold.
int Run_Hybrid_Solver(StrainPlaneProblem &problem, double x[2], double scale) {
    double fvec[2], diag[2] = {1.0, 1.0}, fjac[4], r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2];
    int nfev = 0;
    problem.met = 0;
    problem.iterations = 0;
    problem.evaluations = 0;
    // xtol 2.5e-6, evaluations bounded well above the iteration limit, full
    // band, user scaling of 1, step bound factor 100, the callback told of
    // every iteration (nprint 1) so that it counts them
    const int info =
        hybrd(Compute_Strain_Plane_Residual, &problem, 2, x, fvec, 2.5e-6, 4 * kSolverIterationLimit + 10, 1,
              1, 1e-4 * scale, diag, 2, 100.0, 1, &nfev, fjac, 2, r, 3, qtf, wa1, wa2, wa3, wa4);
    ++lastStats.solverRuns;
    lastStats.iterations += problem.iterations;
    lastStats.evaluations += problem.evaluations;
    if (info == kStopThresholdMet && problem.met) {
        x[0] = problem.metX[0];
        x[1] = problem.metX[1];
    }
    return info;
}

// The limit check of a solved plane: 2 when it exceeds a strain limit by
// more than 0.1 %, else 0.
int Check_Plane_Limits(const CrossSection *section, const double *depth, int n, double top, double bottom) {
    const double h = section->height;
    const ConcreteLaw &c = section->concrete;
    double zs, zC, ec, other, zComp, zOther;
    if (bottom <= top) {
        zs = n > 0 ? depth[Find_Extreme_Index(n, depth, 0)] : section->topLayerDepth;
        zC = c.epsC2 / c.epsCu * h;
        ec = bottom, other = top, zComp = h, zOther = 0.0;
    } else {
        zs = n > 0 ? depth[Find_Extreme_Index(n, depth, 1)] : section->bottomLayerDepth;
        zC = (1.0 - c.epsC2 / c.epsCu) * h;
        ec = top, other = bottom, zComp = 0.0, zOther = h;
    }
    double limit;
    if (other <= c.epsC2) {
        // the whole section compressed: the line through the pivot
        if (zC == zOther)
            limit = other == c.epsC2 ? 1.001 * c.epsC2 : Signed_Huge(zComp, 1.001e100);
        else
            limit = 1.001 * (c.epsC2 + (other - c.epsC2) * (zComp - zC) / (zOther - zC));
    } else {
        limit = 1.001 * c.epsCu;
    }
    int result = 0;
    if (ec < limit) result = 2;
    if (Plane_Strain(h, top, bottom, zs) > 1.001 * section->steel[0].epsU) result = 2;
    return result;
}

} // namespace

int Compute_Strain_Plane_Residual(void *data, int, const double *x, double *fvec, int iflag) {
    StrainPlaneProblem &p = *static_cast<StrainPlaneProblem *>(data);
    if (iflag == 0) {
        // the solver starts an iteration
        if (++p.iterations >= kSolverIterationLimit) return kStopIterationLimit;
        return 0;
    }
    ++p.evaluations;
    double N, M;
    Get_Section_Forces(p.section, p.area, p.depth, p.n, x[0] - x[1], x[0] + x[1], p.lawFlag, &N, &M);
    fvec[0] = N - p.N;
    fvec[1] = M - p.M;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= p.threshold) {
        p.met = 1;
        p.metX[0] = x[0];
        p.metX[1] = x[1];
        return kStopThresholdMet;
    }
    return 0;
}

StrainPlaneSolveStats Get_Last_Strain_Plane_Stats() { return lastStats; }

int Get_Strain_Plane_For_Forces(const CrossSection *section, const double *area, const double *depth, int n,
                                double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    lastStats = StrainPlaneSolveStats{};
    if (n < 0) n = 0;
    if (n > kSectionMaxBars || section->stripCount < 1 || section->stripCount > kSectionMaxStrips ||
        section->layerCount < 0 || section->layerCount > kSectionMaxLayers) {
        *epsTop = *epsBottom = 0.0;
        return 1;
    }
    const double epsCu = section->concrete.epsCu;
    double x[2];
    if (N > 0.0 && M == 0.0) {
        x[0] = 0.01 * Steel_Limit_Of_Flag(section, lawFlag);
        x[1] = 0.0;
    } else {
        x[0] = 0.01 * epsCu;
        x[1] = M > 0.0 ? -0.02 * epsCu : (M == 0.0 ? 0.0 : 0.02 * epsCu);
    }
    StrainPlaneProblem problem{section, area,       depth, n, lawFlag, N, M, kResidualToleranceSquared,
                               0,       {0.0, 0.0}, 0,     0};
    double scale = 1.0;
    int result = 0;
    bool solved = false;
    for (int stage = 0;; ++stage) {
        double trial[2] = {x[0], x[1]};
        const int info = Run_Hybrid_Solver(problem, trial, scale);
        if (info == kStopThresholdMet) {
            x[0] = trial[0], x[1] = trial[1];
            solved = true;
            break;
        }
        if (info != kHybrdNoProgressJacobians && info != kHybrdNoProgressIterations) break;
        // no good progress: new start values for the next run
        if (stage == 0) {
            double nx, mx;
            Get_Section_Forces(section, area, depth, n, x[0] - x[1], x[0] + x[1], lawFlag, &nx, &mx);
            if (nx != 0.0)
                x[0] = x[0] * N / nx;
            else if (x[0] != 0.0)
                x[0] = Signed_Huge(N, 1e100);
            if (mx != 0.0)
                x[1] = x[1] * M / mx;
            else if (x[1] != 0.0)
                x[1] = M >= 0.0 ? 1e100 : -1e100;
        } else if (stage == 1) {
            double f, top, bottom;
            Get_Failure_Strain_Plane(section, area, depth, n, N, M, lawFlag, &f, &top, &bottom);
            if (f <= 0.0) break;
            x[1] = (bottom - top) / (2.0 * f);
            x[0] = (bottom + top) / (2.0 * f);
        } else if (stage <= 4) {
            scale = stage == 2 ? 10.0 : (stage == 3 ? 100.0 : 1000.0);
        } else {
            break;
        }
    }
    double top, bottom;
    if (solved) {
        top = x[0] - x[1];
        bottom = x[0] + x[1];
    } else {
        // A scan that found a plane (0) or fell back on the ultimate plane (-1)
        // counts as solved.
        result =
            Search_Strain_Plane_By_Scans(section, area, depth, n, N, M, lawFlag, &top, &bottom) > 0 ? 1 : 0;
    }
    if (Check_Plane_Limits(section, depth, n, top, bottom) == 2) result = 2;
    *epsTop = top;
    *epsBottom = bottom;
    return result;
}

namespace {

// How one bracketing scan of one unknown ended.
enum class ScanOutcome {
    kDone,            // the residual it governs is within tolerance
    kEvaluationLimit, // the search's evaluations are spent
    kNoBracket,       // no sign change over the range
    kLocalLimit,      // this scan's own evaluation budget is spent
};

// The state of the whole scan search; its documented result ints at the
// interface (Search_Strain_Plane_By_Scans) by To_Result_Int.
enum class ScanResult {
    kUndecided,       // the scans go on
    kUltimatePlane,   // no plane within the limits, but the ultimate plane carries the load: -1
    kFound,           // 0
    kEvaluationLimit, // 1
    kNoBracket,       // 2
    kOutsideLimits,   // 3: the plane found breaks a strain limit
};

int To_Result_Int(ScanResult result) {
    switch (result) {
    case ScanResult::kUltimatePlane:
        return -1;
    case ScanResult::kFound:
        return 0;
    case ScanResult::kEvaluationLimit:
        return 1;
    case ScanResult::kNoBracket:
        return 2;
    case ScanResult::kOutsideLimits:
        return 3;
    case ScanResult::kUndecided:
        break;
    }
    return 1;
}

ScanResult Result_Of(ScanOutcome outcome) {
    return outcome == ScanOutcome::kEvaluationLimit ? ScanResult::kEvaluationLimit : ScanResult::kNoBracket;
}

// The bracketing scan of the mean strain c (for N) and the half difference t
// (for M), eps_top = c + t and eps_bottom = c - t.
struct ScanSearch {
    const CrossSection *section;
    const double *area;
    const double *depth;
    int n;
    double N;
    double M;
    int lawFlag;
    bool hasArea;
    bool allSteps;
    int evaluations;
    double rN; // residuals of the last plane taken
    double rM;

    bool Evaluate(double c, double t, double *resN, double *resM, bool *empty) {
        if (++evaluations > kSearchEvaluationLimit) return false;
        double nR, mR;
        Get_Section_Forces(section, area, depth, n, c + t, c - t, lawFlag, &nR, &mR);
        *resN = nR - N;
        *resM = mR - M;
        *empty = Round_to_Decimals(nR, 5) == 0.0 && Round_to_Decimals(mR, 5) == 0.0;
        return true;
    }

    // Scans one unknown over [from, to] for a sign change of the residual it
    // governs, shrinking the bracket until that residual is within tolerance
    // of the other.
    ScanOutcome Scan(bool forN, double from, double to, double *c, double *t, int localLimit) {
        int steps = 10;
        for (;;) {
            bool found = false, restart = false;
            double bracketA = 0.0, bracketB = 0.0, resA = 0.0, resB = 0.0, otherA = 0.0, otherB = 0.0;
            double prevX = 0.0, prevRes = 0.0, prevOther = 0.0;
            for (int k = 0; k <= steps; ++k) {
                const double x = from + (to - from) * k / steps;
                double resN, resM;
                bool empty;
                if (!Evaluate(forN ? x : *c, forN ? *t : x, &resN, &resM, &empty))
                    return ScanOutcome::kEvaluationLimit;
                if (localLimit > 0 && evaluations > localLimit) return ScanOutcome::kLocalLimit;
                if (!hasArea && empty && steps < 10000000) {
                    steps *= 10;
                    restart = true;
                    break;
                }
                const double res = forN ? resN : resM;
                const double other = forN ? resM : resN;
                if (k > 0 && (prevRes >= 0.0) != (res >= 0.0)) {
                    found = true;
                    bracketA = prevX, bracketB = x, resA = prevRes, resB = res, otherA = prevOther,
                    otherB = other;
                    if (!allSteps) break;
                }
                prevX = x, prevRes = res, prevOther = other;
            }
            if (restart) continue;
            if (!found) return ScanOutcome::kNoBracket;
            const bool takeA = std::fabs(resA) <= std::fabs(resB);
            const double best = takeA ? bracketA : bracketB;
            const double res = takeA ? resA : resB;
            const double other = takeA ? otherA : otherB;
            (forN ? *c : *t) = best;
            rN = forN ? res : other;
            rM = forN ? other : res;
            if (std::fabs(res) < std::fmax(kResidualTolerance, 0.005 * std::fabs(other)))
                return ScanOutcome::kDone;
            if (bracketA == bracketB) return ScanOutcome::kNoBracket;
            from = bracketA;
            to = bracketB;
        }
    }
};

// Shifts (for N) or rotates about referenceDepth (for M) the plane until the
// residual is within the tolerance; false at the evaluation limit, or once an edge
// strain leaves [lo, hi], the strains the scans search (ten times the ultimate
// ones): a load the section cannot carry would otherwise be chased through
// ever larger strains until the limit, and no plane out there keeps the limits.
bool Correct_Plane(ScanSearch &s, double lo, double hi, double *top, double *bottom) {
    const CrossSection *section = s.section;
    const double h = section->height;
    const double zr = section->referenceDepth;
    const bool bounded = lo < hi;
    auto evaluate = [&](double *rN, double *rM) {
        if (bounded && (std::fmin(*top, *bottom) < lo || std::fmax(*top, *bottom) > hi)) return false;
        if (++s.evaluations > kSearchEvaluationLimit) return false;
        double nR, mR;
        Get_Section_Forces(section, s.area, s.depth, s.n, *top, *bottom, s.lawFlag, &nR, &mR);
        *rN = nR - s.N;
        *rM = mR - s.M;
        return true;
    };
    double rN, rM;
    if (!evaluate(&rN, &rM)) return false;
    while (std::fabs(rN) > kResidualTolerance || std::fabs(rM) > kResidualTolerance) {
        double step = std::fmin(4e-5 * std::fabs(rN), 0.0015);
        while (std::fabs(rN) > kResidualTolerance) {
            const double shift = rN > 0.0 ? -step : step;
            *top += shift;
            *bottom += shift;
            const double old = rN;
            if (!evaluate(&rN, &rM)) return false;
            if ((old > 0.0) != (rN > 0.0)) step = step * std::fabs(rN) / (std::fabs(old) + std::fabs(rN));
        }
        step = std::fmin(4e-5 * std::fabs(rM), 0.0015);
        while (std::fabs(rM) > kResidualTolerance) {
            const double sign = rM > 0.0 ? 1.0 : -1.0;
            *top += sign * (zr / h) * step;
            *bottom -= sign * ((h - zr) / h) * step;
            const double old = rM;
            if (!evaluate(&rN, &rM)) return false;
            if ((old > 0.0) != (rM > 0.0)) step = step * std::fabs(rM) / (std::fabs(old) + std::fabs(rM));
        }
    }
    return true;
}

// Found when the plane keeps every strain limit (compared at 8 decimals).
ScanResult Check_Scanned_Plane(const CrossSection *section, int lawFlag, double top, double bottom) {
    const double h = section->height;
    const ConcreteLaw &c = section->concrete;
    const double atTop = Plane_Strain(h, top, bottom, section->topLayerDepth);
    const double atBottom = Plane_Strain(h, top, bottom, section->bottomLayerDepth);
    const double limitTop = lawFlag == 0 ? section->steel[0].epsU : section->steel[2].epsU;
    const double limitBottom = lawFlag == 0 ? section->steel[1].epsU : section->steel[2].epsU;
    if (Round_to_Decimals(atTop - limitTop, 8) > 0.0 || Round_to_Decimals(atBottom - limitBottom, 8) > 0.0)
        return ScanResult::kOutsideLimits;
    const bool topCompressed = top <= bottom;
    const double edge = topCompressed ? top : bottom;
    if (Round_to_Decimals(edge - c.epsCu, 8) < 0.0) return ScanResult::kOutsideLimits;
    const double zPivot = (1.0 - c.epsC2 / c.epsCu) * h;
    const double atPivot = Plane_Strain(h, top, bottom, topCompressed ? zPivot : h - zPivot);
    if (Round_to_Decimals(atPivot - c.epsC2, 8) < 0.0) return ScanResult::kOutsideLimits;
    return ScanResult::kFound;
}

} // namespace

int Search_Strain_Plane_By_Scans(const CrossSection *section, const double *area, const double *depth, int n,
                                 double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    const int flag = lawFlag & ~65536;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += area[i];
    const bool hasArea = Round_to_Decimals(std::fabs(sum), 7) != 0.0;
    ScanSearch s{section, area,  depth, n, N, M, flag, hasArea, (lawFlag & 65536) != 0 && hasArea,
                 0,       1e100, 1e100};
    const double h = section->height;
    const double epsCu = section->concrete.epsCu;
    const double es = Steel_Limit_Of_Flag(section, flag);
    const double d = std::fmax(h - section->bottomLayerDepth, h - section->topLayerDepth);
    const double lo = 10.0 * epsCu;
    double hi;
    if (d == 0.0)
        hi = es == epsCu ? 10.0 * epsCu : Signed_Huge(h, 1e101);
    else
        hi = 10.0 * (epsCu + (es - epsCu) * h / d);
    double c = 0.0, t = 0.0;
    ScanResult result = ScanResult::kUndecided;
    bool correct = false;
    auto within = [&]() {
        return std::fabs(s.rN) < kResidualTolerance && std::fabs(s.rM) < kResidualTolerance;
    };
    for (int round = 0; round < 2 && result == ScanResult::kUndecided; ++round) {
        ScanOutcome outcome = s.Scan(true, lo + t, hi - t, &c, &t, 0);
        if (outcome != ScanOutcome::kDone) {
            result = Result_Of(outcome);
            break;
        }
        if (within()) {
            result = ScanResult::kFound;
            break;
        }
        const double radius = std::fmin(c - lo, hi - c);
        outcome = M >= 0.0 ? s.Scan(false, -radius, radius, &c, &t, hasArea ? 0 : 49999)
                           : s.Scan(false, radius, -radius, &c, &t, hasArea ? 0 : 49999);
        if (outcome == ScanOutcome::kLocalLimit) {
            correct = true;
            break;
        }
        if (outcome != ScanOutcome::kDone) {
            result = Result_Of(outcome);
            break;
        }
        if (within()) result = ScanResult::kFound;
    }
    double top = c + t, bottom = c - t;
    if (result == ScanResult::kUndecided || correct)
        result = Correct_Plane(s, lo, hi, &top, &bottom) ? ScanResult::kFound : ScanResult::kEvaluationLimit;
    if (result == ScanResult::kFound) result = Check_Scanned_Plane(section, flag, top, bottom);
    if (result != ScanResult::kFound) {
        double f = 0.0;
        top = bottom = 0.0;
        if (Get_Failure_Strain_Plane(section, area, depth, n, N, M, flag, &f, &top, &bottom) == 0 &&
            0.995 < f && f < 1.005)
            result = ScanResult::kUltimatePlane;
    }
    lastStats.scanEvaluations = s.evaluations;
    *epsTop = Round_to_Decimals(top, 10);
    *epsBottom = Round_to_Decimals(bottom, 10);
    return To_Result_Int(result);
}

void kvo::strainplane::Clear_Last_Strain_Plane_Stats() { lastStats = StrainPlaneSolveStats{}; }
