// The strain plane of a section for given N and M: Powell's hybrid method
// (cminpack hybrd) on the mean strain and the half difference, restarted in
// stages, with a bracketing scan and the ultimate strain plane as fallbacks.
#include "section/strain_plane.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "host/paths.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"

#include <cminpack.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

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
    int iterations;
    int evaluations;
};

StrainPlaneProblem strainPlaneProblem;
StrainPlaneSolveStats lastStats;

const int kSolverIterationLimit = 1000;
const int kStopThresholdMet = -1;
const int kStopIterationLimit = -2;

double Steel_Limit_Of_Flag(const CrossSection *section, int lawFlag) {
    return lawFlag == 0 ? std::fmax(section->steel[0].epsU, section->steel[1].epsU) : section->steel[2].epsU;
}

double Signed_Huge(double reference, double magnitude) { return reference < 0.0 ? -magnitude : magnitude; }

// Strain at depth z for edge strains top and bottom (h = 0: +-1e100 by the
// sign of z unless both are equal).
double Plane_Strain(double h, double top, double bottom, double z) {
    if (h == 0.0) return top == bottom ? bottom : Signed_Huge(z, 1e100);
    return top + (bottom - top) * z / h;
}

// One run of hybrd from x; returns its info (-1 threshold met, 4/5 no
// progress, others failure). On -1 x holds the point that met the threshold.
int Run_Hybrid_Solver(double x[2], double scale) {
    double fvec[2], diag[2] = {1.0, 1.0}, fjac[4], r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2];
    int nfev = 0;
    strainPlaneProblem.met = 0;
    strainPlaneProblem.iterations = 0;
    // xtol 2.5e-6, evaluations bounded well above the iteration limit, full
    // band, user scaling of 1, step bound factor 100, the callback told of
    // every iteration (nprint 1) so that it counts them
    const int info =
        hybrd(Compute_Strain_Plane_Residual, nullptr, 2, x, fvec, 2.5e-6, 4 * kSolverIterationLimit + 10, 1,
              1, 1e-4 * scale, diag, 2, 100.0, 1, &nfev, fjac, 2, r, 3, qtf, wa1, wa2, wa3, wa4);
    ++lastStats.solverRuns;
    lastStats.iterations += strainPlaneProblem.iterations;
    if (info == kStopThresholdMet && strainPlaneProblem.met) {
        x[0] = strainPlaneProblem.metX[0];
        x[1] = strainPlaneProblem.metX[1];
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

int Compute_Strain_Plane_Residual(void *, int, const double *x, double *fvec, int iflag) {
    StrainPlaneProblem &p = strainPlaneProblem;
    if (iflag == 0) {
        // the solver starts an iteration
        if (++p.iterations >= kSolverIterationLimit) return kStopIterationLimit;
        return 0;
    }
    ++p.evaluations;
    ++lastStats.evaluations;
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
    strainPlaneProblem =
        StrainPlaneProblem{section, area, depth, n, lawFlag, N, M, 6.25e-6, 0, {0.0, 0.0}, 0, 0};
    double scale = 1.0;
    int result = 0;
    bool solved = false;
    for (int stage = 0;; ++stage) {
        double trial[2] = {x[0], x[1]};
        const int info = Run_Hybrid_Solver(trial, scale);
        if (info == kStopThresholdMet) {
            x[0] = trial[0], x[1] = trial[1];
            solved = true;
            break;
        }
        if (info != 4 && info != 5) break;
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
        result =
            Search_Strain_Plane_By_Scans(section, area, depth, n, N, M, lawFlag, &top, &bottom) > 0 ? 1 : 0;
    }
    if (Check_Plane_Limits(section, depth, n, top, bottom) == 2) result = 2;
    *epsTop = top;
    *epsBottom = bottom;
    return result;
}

namespace {

const int kScanEvaluationLimit = 100000;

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
        if (++evaluations > kScanEvaluationLimit) return false;
        double nR, mR;
        Get_Section_Forces(section, area, depth, n, c + t, c - t, lawFlag, &nR, &mR);
        *resN = nR - N;
        *resM = mR - M;
        *empty = Round_to_Decimals(nR, 5) == 0.0 && Round_to_Decimals(mR, 5) == 0.0;
        return true;
    }

    // Scans one unknown over [from, to] for a sign change of the residual it
    // governs, shrinking the bracket until that residual is within tolerance
    // of the other. 0 done, 1 evaluation limit, 2 no bracket.
    int Scan(bool forN, double from, double to, double *c, double *t, int localLimit) {
        int steps = 10;
        for (;;) {
            bool found = false, restart = false;
            double bracketA = 0.0, bracketB = 0.0, resA = 0.0, resB = 0.0, otherA = 0.0, otherB = 0.0;
            double prevX = 0.0, prevRes = 0.0, prevOther = 0.0;
            for (int k = 0; k <= steps; ++k) {
                const double x = from + (to - from) * k / steps;
                double resN, resM;
                bool empty;
                if (!Evaluate(forN ? x : *c, forN ? *t : x, &resN, &resM, &empty)) return 1;
                if (localLimit > 0 && evaluations > localLimit) return 3;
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
            if (!found) return 2;
            const bool takeA = std::fabs(resA) <= std::fabs(resB);
            const double best = takeA ? bracketA : bracketB;
            const double res = takeA ? resA : resB;
            const double other = takeA ? otherA : otherB;
            (forN ? *c : *t) = best;
            rN = forN ? res : other;
            rM = forN ? other : res;
            if (std::fabs(res) < std::fmax(0.0025, 0.005 * std::fabs(other))) return 0;
            if (bracketA == bracketB) return 2;
            from = bracketA;
            to = bracketB;
        }
    }
};

// Shifts (for N) or rotates about referenceDepth (for M) the plane until the
// residual is below 0.0025; false at the evaluation limit, or once an edge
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
        if (++s.evaluations > kScanEvaluationLimit) return false;
        double nR, mR;
        Get_Section_Forces(section, s.area, s.depth, s.n, *top, *bottom, s.lawFlag, &nR, &mR);
        *rN = nR - s.N;
        *rM = mR - s.M;
        return true;
    };
    double rN, rM;
    if (!evaluate(&rN, &rM)) return false;
    while (std::fabs(rN) > 0.0025 || std::fabs(rM) > 0.0025) {
        double step = std::fmin(4e-5 * std::fabs(rN), 0.0015);
        while (std::fabs(rN) > 0.0025) {
            const double shift = rN > 0.0 ? -step : step;
            *top += shift;
            *bottom += shift;
            const double old = rN;
            if (!evaluate(&rN, &rM)) return false;
            if ((old > 0.0) != (rN > 0.0)) step = step * std::fabs(rN) / (std::fabs(old) + std::fabs(rN));
        }
        step = std::fmin(4e-5 * std::fabs(rM), 0.0015);
        while (std::fabs(rM) > 0.0025) {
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

// 0 when the plane keeps every strain limit (compared at 8 decimals), else 3.
int Check_Scanned_Plane(const CrossSection *section, int lawFlag, double top, double bottom) {
    const double h = section->height;
    const ConcreteLaw &c = section->concrete;
    const double atTop = Plane_Strain(h, top, bottom, section->topLayerDepth);
    const double atBottom = Plane_Strain(h, top, bottom, section->bottomLayerDepth);
    const double limitTop = lawFlag == 0 ? section->steel[0].epsU : section->steel[2].epsU;
    const double limitBottom = lawFlag == 0 ? section->steel[1].epsU : section->steel[2].epsU;
    if (Round_to_Decimals(atTop - limitTop, 8) > 0.0 || Round_to_Decimals(atBottom - limitBottom, 8) > 0.0)
        return 3;
    const bool topCompressed = top <= bottom;
    const double edge = topCompressed ? top : bottom;
    if (Round_to_Decimals(edge - c.epsCu, 8) < 0.0) return 3;
    const double zPivot = (1.0 - c.epsC2 / c.epsCu) * h;
    const double atPivot = Plane_Strain(h, top, bottom, topCompressed ? zPivot : h - zPivot);
    if (Round_to_Decimals(atPivot - c.epsC2, 8) < 0.0) return 3;
    return 0;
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
    int result = -100; // not decided yet
    bool correct = false;
    for (int round = 0; round < 2 && result == -100; ++round) {
        int r = s.Scan(true, lo + t, hi - t, &c, &t, 0);
        if (r != 0) {
            result = r;
            break;
        }
        if (std::fabs(s.rN) < 0.0025 && std::fabs(s.rM) < 0.0025) {
            result = 0;
            break;
        }
        const double radius = std::fmin(c - lo, hi - c);
        r = M >= 0.0 ? s.Scan(false, -radius, radius, &c, &t, hasArea ? 0 : 49999)
                     : s.Scan(false, radius, -radius, &c, &t, hasArea ? 0 : 49999);
        if (r == 3) {
            correct = true;
            break;
        }
        if (r != 0) {
            result = r;
            break;
        }
        if (std::fabs(s.rN) < 0.0025 && std::fabs(s.rM) < 0.0025) result = 0;
    }
    double top = c + t, bottom = c - t;
    if (result == -100 || correct) {
        result = Correct_Plane(s, lo, hi, &top, &bottom) ? 0 : 1;
    }
    if (result == 0) result = Check_Scanned_Plane(section, flag, top, bottom);
    if (result > 0) {
        double f = 0.0;
        top = bottom = 0.0;
        if (Get_Failure_Strain_Plane(section, area, depth, n, N, M, flag, &f, &top, &bottom) == 0 &&
            0.995 < f && f < 1.005)
            result = -1;
    }
    lastStats.scanEvaluations = s.evaluations;
    *epsTop = Round_to_Decimals(top, 10);
    *epsBottom = Round_to_Decimals(bottom, 10);
    return result;
}

int Search_Strain_Plane_Compass(const CrossSection *section, const double *area, const double *depth, int n,
                                double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    const double span = Steel_Limit_Of_Flag(section, lawFlag) - section->concrete.epsCu;
    double dc = 0.01 * span, dt = 0.02 * span;
    double c = 0.0, t = 0.0;
    double best = std::sqrt(N * N + M * M);
    int evaluations = 0;
    const double moves[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    while (best > 0.0025) {
        double bestTrial = 1e300, bestC = c, bestT = t;
        for (const auto &move : moves) {
            const double tc = c + move[0] * dc, tt = t + move[1] * dt;
            if (++evaluations > kScanEvaluationLimit) {
                *epsTop = tc - tt;
                *epsBottom = tc + tt;
                return 1;
            }
            double nR, mR;
            Get_Section_Forces(section, area, depth, n, tc - tt, tc + tt, lawFlag, &nR, &mR);
            const double norm = std::sqrt((M - mR) * (M - mR) + (N - nR) * (N - nR));
            if (norm < bestTrial) bestTrial = norm, bestC = tc, bestT = tt;
        }
        if (bestTrial < best) {
            c = bestC, t = bestT, best = bestTrial;
        } else {
            dc *= 0.5, dt *= 0.5;
        }
    }
    *epsTop = c - t;
    *epsBottom = c + t;
    return 0;
}

int Search_Strain_Plane_Secant(const CrossSection *section, const double *area, const double *depth, int n,
                               double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    const double h = section->height;
    const double epsCu = section->concrete.epsCu;
    const double epsC2 = section->concrete.epsC2;
    const double es = Steel_Limit_Of_Flag(section, lawFlag);
    const double de = 0.001 * (es - epsCu);
    int evaluations = 0;
    auto forces = [&](double top, double bottom, double *nR, double *mR) {
        ++evaluations;
        Get_Section_Forces(section, area, depth, n, top, bottom, lawFlag, nR, mR);
    };
    double nx, mx;
    double stepC, prevC = 0.0, prevRN = N, stepK, prevK = 0.0, prevRM = M;
    if (std::fabs(N) >= 1e-5 && N < 0.0) {
        forces(epsCu, epsCu, &nx, &mx);
        // the uniform plane scaled to the load; its sign follows the load
        stepC = nx != 0.0 ? N * (epsCu + epsC2) / 2.0 / nx : -de;
    } else if (std::fabs(N) >= 1e-5) {
        forces(es, es, &nx, &mx);
        stepC = nx > 0.0 ? N * es / nx : de;
    } else {
        stepC = -de;
        forces(-de, -de, &nx, &mx);
        prevRN = -nx;
    }
    double c = stepC;
    if (std::fabs(M) >= 1e-5) {
        const bool topCompressed = M > 0.0;
        double zs;
        if (n > 0)
            zs = depth[Find_Extreme_Index(n, depth, topCompressed ? 1 : 0)];
        else
            zs = topCompressed ? section->bottomLayerDepth : section->topLayerDepth;
        const double z1 = topCompressed ? 0.0 : h;
        const double kappa = zs != z1 ? (es - epsCu) / (zs - z1) : 0.0;
        const double top = epsCu + kappa * (0.0 - z1);
        forces(top, top + kappa * h, &nx, &mx);
        stepK = mx != 0.0 ? kappa * M / mx : -2.0 * de / h;
    } else {
        stepK = -2.0 * de / h;
        forces(de, -de, &nx, &mx);
        prevRM = -mx;
    }
    double k = stepK;
    for (;;) {
        const double t = k * h / 2.0;
        if (evaluations > 10002) {
            *epsTop = c - t;
            *epsBottom = c + t;
            return 1;
        }
        double nR, mR;
        forces(c - t, c + t, &nR, &mR);
        const double rN = N - nR, rM = M - mR;
        if (std::fabs(rN) < 0.0025 && std::fabs(rM) < 0.0025) {
            *epsTop = c - t;
            *epsBottom = c + t;
            return 0;
        }
        if (std::fabs(rN) > 0.0025) {
            if (std::fabs(prevRN) <= std::fabs(rN)) {
                stepC *= -0.5;
                c = prevC + stepC;
            } else {
                stepC = rN != prevRN ? (prevC - c) * rN / (rN - prevRN) : -0.5 * stepC;
                prevC = c, prevRN = rN;
                c += stepC;
            }
        }
        if (std::fabs(rM) > 0.0025) {
            if (M == 0.0 || mR == 0.0) {
                if (std::fabs(prevRM) <= std::fabs(rM)) {
                    stepK *= -0.5;
                    k = prevK + stepK;
                } else {
                    stepK = rM != prevRM ? (prevK - k) * rM / (rM - prevRM) : -0.5 * stepK;
                    prevK = k, prevRM = rM;
                    k += stepK;
                }
            } else {
                k = k * M / mR;
            }
        }
    }
}

namespace {

int getEps1ASelector = 2; // the search GetEps1A runs next

} // namespace

void Reset_Strain_Plane_State() {
    getEps1ASelector = 2;
    lastStats = StrainPlaneSolveStats{};
}

void GetEps1A(const CrossSection *section, const double *area, const double *depth, int n, double N, double M,
              int lawFlag, double *epsTop, double *epsBottom) {
    std::printf("GetEps1A, v = %d\n", getEps1ASelector);
    std::fflush(stdout);
    if (getEps1ASelector == 3)
        Search_Strain_Plane_Secant(section, area, depth, n, N, M, lawFlag, epsTop, epsBottom);
    else if (getEps1ASelector == 4)
        Search_Strain_Plane_Compass(section, area, depth, n, N, M, lawFlag, epsTop, epsBottom);
    else if (getEps1ASelector == 2)
        Search_Strain_Plane_By_Scans(section, area, depth, n, N, M, lawFlag, epsTop, epsBottom);
    else
        Get_Strain_Plane_For_Forces(section, area, depth, n, N, M, lawFlag, epsTop, epsBottom);
    getEps1ASelector = getEps1ASelector + 1 >= 6 ? 2 : getEps1ASelector + 1;
}

void Dump_Strain_Plane_Residuals(const char *folder, const CrossSection *section, const double *area,
                                 const double *depth, int n, double N, double M, int lawFlag) {
    if (folder == nullptr || folder[0] == '\0') return;
    const std::string base = std::string(folder) + "/";
    std::FILE *first = Host_Fopen((base + "f2.dat").c_str(), "w");
    std::FILE *second = first != nullptr ? Host_Fopen((base + "f2b.dat").c_str(), "w") : nullptr;
    if (first == nullptr || second == nullptr) {
        if (first != nullptr) std::fclose(first);
        return;
    }
    const double h = section->height;
    const double epsCu = section->concrete.epsCu;
    const double es = Steel_Limit_Of_Flag(section, lawFlag);
    // the range ends where the plane through epsCu at one edge reaches es at
    // the extreme bar on the other side
    double zFar = section->bottomLayerDepth;
    if (n > 0) zFar = depth[Find_Extreme_Index(n, depth, 1)];
    const double upper = zFar > 0.0 ? epsCu + (es - epsCu) * h / zFar : es;
    const double stepSize = (upper - epsCu) / 100.0;
    double mMin = 1e300, mMax = -1e300, kMin = 1e300, kMax = -1e300, fMin = 1e300, fMax = -1e300;
    for (int i = 0; i <= 100; ++i) {
        const double bottom = epsCu + i * stepSize;
        for (int j = 0; j <= 100; ++j) {
            const double top = epsCu + j * stepSize;
            double nR, mR;
            Get_Section_Forces(section, area, depth, n, top, bottom, lawFlag, &nR, &mR);
            const double norm = std::sqrt((nR - N) * (nR - N) + (mR - M) * (mR - M));
            const double mean = (top + bottom) / 2.0, diff = bottom - top;
            std::fprintf(first, "%f %f %f\n", mean * 1000.0, diff * 1000.0, norm);
            std::fprintf(second, "%f %f %f\n", top * 1000.0, bottom * 1000.0, norm);
            mMin = std::fmin(mMin, mean * 1000.0), mMax = std::fmax(mMax, mean * 1000.0);
            kMin = std::fmin(kMin, diff * 1000.0), kMax = std::fmax(kMax, diff * 1000.0);
            fMin = std::fmin(fMin, norm), fMax = std::fmax(fMax, norm);
        }
    }
    std::fclose(first);
    std::fclose(second);
    std::printf("epsm (min/max)    %f   %f\n", mMin, mMax);
    std::printf("kappa (min/max)   %f   %f\n", kMin, kMax);
    std::printf("f2 (min/max)      %f   %f\n", fMin, fMax);
    std::fflush(nullptr);
}
