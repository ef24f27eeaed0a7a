// The diagnostic searches of the strain plane for given forces (a compass
// search, a secant search and the rotation through them of GetEps1A) and the
// dump of the residual over a grid of planes: debug aids beside the solver of
// strain_plane.cpp, which the design uses.
#include "section/strain_plane.h"
#include "section/strain_plane_internal.h"

#include "foundation/geometry/sorting.h"
#include "host/base/paths.h"
#include "section/section_forces.h"

#include <cmath>
#include <cstdio>
#include <string>

using kvo::strainplane::kResidualTolerance;
using kvo::strainplane::kSearchEvaluationLimit;
using kvo::strainplane::Steel_Limit_Of_Flag;

// Starts from the unstrained plane, whose residual is taken as the load itself, and tries one step
// up and down in the mean strain c and the half difference t. The best of the four trials becomes
// the new centre when it lowers the residual; otherwise both steps are halved. Steps never grow
// again. A load within the tolerance returns the zero plane without any evaluation.
int Search_Strain_Plane_Compass(const CrossSection *section, const double *area, const double *depth, int n,
                                double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    // The span runs from the concrete's limit strain to the steel's. With epsCu = -0.0035 and a
    // steel limit of 0.025 it is 0.0285, so the first steps are 0.000285 in c and 0.00057 in t.
    const double span = Steel_Limit_Of_Flag(section, lawFlag) - section->concrete.epsCu;
    double dc = 0.01 * span, dt = 0.02 * span;
    double c = 0.0, t = 0.0;
    double best = std::sqrt(N * N + M * M);
    int evaluations = 0;
    const double moves[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    while (best > kResidualTolerance) {
        double bestTrial = 1e300, bestC = c, bestT = t;
        for (const auto &move : moves) {
            const double tc = c + move[0] * dc, tt = t + move[1] * dt;
            if (++evaluations > kSearchEvaluationLimit) {
                *epsTop = tc - tt;
                *epsBottom = tc + tt;
                return 1;
            }
            double nR, mR;
            Get_Section_Forces(section, area, depth, n, tc - tt, tc + tt, lawFlag, &nR, &mR);
            // N and M enter one norm with equal weight, so the search stops on the combined
            // residual and not on each one separately.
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

// Corrects the mean strain c from the residual of N and the curvature k from that of M, both from
// the same evaluation, as if neither affected the other. Unlike the compass search it needs each
// residual below the tolerance on its own. Returns 0 with the plane found, or 1 with the last
// plane when the evaluations are spent.
int Search_Strain_Plane_Secant(const CrossSection *section, const double *area, const double *depth, int n,
                               double N, double M, int lawFlag, double *epsTop, double *epsBottom) {
    const double h = section->height;
    const double epsCu = section->concrete.epsCu;
    const double epsC2 = section->concrete.epsC2;
    const double es = Steel_Limit_Of_Flag(section, lawFlag);
    const double de = 0.001 * (es - epsCu);
    int evaluations = 0;
    // Every evaluation goes through here so that the two starting planes count towards the limit
    // as well.
    auto forces = [&](double top, double bottom, double *nR, double *mR) {
        ++evaluations;
        Get_Section_Forces(section, area, depth, n, top, bottom, lawFlag, nR, mR);
    };
    double nx, mx;
    // The previous point of both secants is the unstrained plane: zero strain and curvature, with
    // the whole load as residual.
    double stepC, prevC = 0.0, prevRN = N, stepK, prevK = 0.0, prevRM = M;
    if (std::fabs(N) >= 1e-5 && N < 0.0) {
        forces(epsCu, epsCu, &nx, &mx);
        // the uniform plane scaled to the load; its sign follows the load
        stepC = nx != 0.0 ? N * (epsCu + epsC2) / 2.0 / nx : -de;
    } else if (std::fabs(N) >= 1e-5) {
        // Tension scales the plane uniformly at the steel limit: if that plane carries 1000 and N
        // is 250, the first mean strain is a quarter of es.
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
        // The trial plane has epsCu at the compressed edge z1 and es at the extreme bar zs on the
        // other side. For M > 0, h = 0.5 and zs = 0.45, kappa is 0.0285 / 0.45 = 0.0633, which
        // gives -0.0035 at the top and 0.0282 at the bottom. Its curvature is then scaled by M /
        // mx.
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
        // The curvature times half the height is the half difference of the edge strains, so c
        // stays the strain at mid-height.
        const double t = k * h / 2.0;
        if (evaluations > 10002) {
            *epsTop = c - t;
            *epsBottom = c + t;
            return 1;
        }
        double nR, mR;
        forces(c - t, c + t, &nR, &mR);
        const double rN = N - nR, rM = M - mR;
        if (std::fabs(rN) < kResidualTolerance && std::fabs(rM) < kResidualTolerance) {
            *epsTop = c - t;
            *epsBottom = c + t;
            return 0;
        }
        if (std::fabs(rN) > kResidualTolerance) {
            // No improvement on the last accepted point: go back to it and try half the step in
            // the other direction. A step of -0.0004 is followed by 0.0002, then -0.0001.
            if (std::fabs(prevRN) <= std::fabs(rN)) {
                stepC *= -0.5;
                c = prevC + stepC;
            } else {
                // Secant step to the zero of the residual. With prevC = 0, prevRN = -100, c =
                // -0.0005 and rN = -20 it is 0.0005 * -20 / 80 = -0.000125, so c becomes
                // -0.000625. Equal residuals would divide by zero and take the halved, reversed
                // step instead.
                stepC = rN != prevRN ? (prevC - c) * rN / (rN - prevRN) : -0.5 * stepC;
                prevC = c, prevRN = rN;
                c += stepC;
            }
        }
        if (std::fabs(rM) > kResidualTolerance) {
            // The ratio M / mR below needs both moments to be nonzero; without that the curvature
            // is corrected like the mean strain.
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
                // Scales the curvature as if the moment were proportional to it: M = 100 against
                // mR = 80 raises k by a quarter.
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
    kvo::strainplane::Clear_Last_Strain_Plane_Stats();
}

// Which search answers depends on how many calls came before, so the same load may give slightly
// different planes in successive calls. The return codes of the searches are dropped; the printed
// selector tells which one ran.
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
    // The cycle is 2 scans, 3 secant, 4 compass, 5 the hybrid solver, then 2 again.
    getEps1ASelector = getEps1ASelector + 1 >= 6 ? 2 : getEps1ASelector + 1;
}

void Dump_Strain_Plane_Residuals(const char *folder, const CrossSection *section, const double *area,
                                 const double *depth, int n, double N, double M, int lawFlag) {
    if (folder == nullptr || folder[0] == '\0') return;
    const std::string base = std::string(folder) + "/";
    std::FILE *first = Host_Fopen((base + "f2.dat").c_str(), "w");
    // The second file is opened only after the first, so the failure branch has at most the first
    // one to close.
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
    // Extends the line from epsCu at the top through es at depth zFar down to the full height:
    // -0.0035 + 0.0285 * 0.5 / 0.45 = 0.0282. Both edge strains run over this range, giving 101 *
    // 101 = 10201 lines per file.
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
            // The difference is the full one between the edges, not the half difference of the
            // searches, and it is not divided by the height although it is printed as kappa.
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
