// Layered-section equilibrium: the ultimate strain plane in equilibrium with
// (N, M) by regula falsi on the edge or the layer strain, the tension layers
// filled in order, and tension/compression pairs for a moment beyond reach.
#include "section/layer_design.h"

#include "foundation/geometry/rounding.h"
#include "section/section_laws.h"

#include <cmath>
#include <utility>

namespace {

long layerDesignEvaluations = 0; // moment evaluations since the start (benchmarks)

// Steel moment about the top face and area of the layers for the plane with
// epsTop (per mille) at the top face and curvature kappa (per mille per m).
double Distribute_Plane(const ReinforcementLayerSet *set, const ConcreteLaw *concrete, const SteelLaw *law,
                        double F, double epsTop, double kappa, double *area, int fixedCount,
                        const double *fixedAreas, const double *fixedDepths) {
    auto strain = [&](double z) { return 0.001 * (epsTop + kappa * z); };
    double moment = 0.0, fixedForce = 0.0;
    *area = 0.0;
    for (int i = 0; i < fixedCount; ++i) {
        const double s = Get_Steel_Stress(law, concrete, strain(fixedDepths[i]));
        fixedForce += s * fixedAreas[i];
        moment += s * fixedAreas[i] * fixedDepths[i];
    }
    double rest = -(F + fixedForce);
    for (int j = 0; j < set->layerCount; ++j) {
        const double s = Get_Steel_Stress(law, concrete, strain(set->z[j]));
        const double capacity = s * set->maxArea[j];
        const bool last = j == set->layerCount - 1;
        if (capacity >= rest || last) {
            moment += rest * set->z[j];
            if (std::fabs(s) >= 1e-5) *area += rest / s;
            break;
        }
        rest -= capacity;
        moment += capacity * set->z[j];
        if (std::fabs(s) >= 1e-5) *area += capacity / s;
    }
    return moment;
}

// Puts the area into the layers in order, each up to its maximum; false when
// the rest had to go onto the last layer.
bool Fill_Layers(const ReinforcementLayerSet *set, double area, double *target) {
    for (int j = 0; j < set->layerCount; ++j) {
        const bool last = j == set->layerCount - 1;
        if (area <= set->maxArea[j] || last) {
            target[j] += area;
            return area <= set->maxArea[j];
        }
        target[j] += set->maxArea[j];
        area -= set->maxArea[j];
    }
    return true;
}

struct SideProblem {
    const CrossSection *section;
    const ReinforcementLayerSet *tension;
    const ReinforcementLayerSet *compression;
    const ConcreteLaw *concrete;
    const SteelLaw *law;
    bool positive; // compression at the top face
    double Nt;
    double Mt;
    int fixedCount;
    const double *fixedAreas;
    const double *fixedDepths;

    // Moment about the top face of the plane (edge strain, layer strain); the
    // layer area and the concrete resultant on the side.
    double Moment(double epsEdge, double epsLayer, double *area, double *Nc, double *Mc) const {
        ++layerDesignEvaluations;
        const double zLayer = tension->z[0];
        const double h = section->height;
        if (positive) {
            Get_Concrete_Resultant(concrete, section->stripCount, section->stripTop, section->stripBottom,
                                   section->widthSlope, section->widthBase, 0.001 * epsEdge, 0.001 * epsLayer,
                                   0.0, zLayer, Nc, Mc);
            return *Mc + Distribute_Layer_Force_From_Top(tension, concrete, law, *Nc - Nt, epsEdge, epsLayer,
                                                         zLayer, area, fixedCount, fixedAreas, fixedDepths);
        }
        // compression at the bottom face: the plane by the layer strain at zLayer and the edge strain at h
        Get_Concrete_Resultant(concrete, section->stripCount, section->stripTop, section->stripBottom,
                               section->widthSlope, section->widthBase, 0.001 * epsLayer, 0.001 * epsEdge,
                               zLayer, h, Nc, Mc);
        return *Mc + Distribute_Layer_Force_From_Bottom(tension, concrete, law, *Nc - Nt, epsLayer, epsEdge,
                                                        zLayer, h, area, fixedCount, fixedAreas, fixedDepths);
    }

    // "Below the target" in the sense of the side: the moment has to grow.
    bool Short(double moment) const { return positive ? moment <= Mt : moment >= Mt; }
};

double Concrete_Lever(double Nc, double Mc) { return std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc); }

// Pairs of tension and compression bars for the moment deficit dM of the
// plane found; -1 covered, 0 no pair left.
int Add_Bar_Pairs(const SideProblem &p, double epsEdge, double epsLayer, double deficit, double *tensionAreas,
                  double *compressionAreas) {
    const double h = p.section->height;
    const double zLayer = p.tension->z[0];
    double epsTop, kappa;
    if (p.positive) {
        epsTop = epsEdge;
        kappa = zLayer != 0.0 ? (epsLayer - epsEdge) / zLayer : 0.0;
    } else {
        kappa = h != zLayer ? (epsEdge - epsLayer) / (h - zLayer) : 0.0;
        epsTop = epsLayer - kappa * zLayer;
    }
    double remaining = std::fabs(deficit);
    for (int round = 0; round < 10001; ++round) {
        int i = -1, k = -1;
        for (int j = 0; j < p.tension->layerCount && i < 0; ++j)
            if (p.tension->maxArea[j] - tensionAreas[j] > 0.0) i = j;
        for (int j = 0; j < p.compression->layerCount && k < 0; ++j)
            if (p.compression->maxArea[j] - compressionAreas[j] > 0.0) k = j;
        if (i < 0 || k < 0) return 0;
        const double zi = p.tension->z[i], zk = p.compression->z[k];
        const double st = std::fmin(p.tension->modulus * (epsTop + kappa * zi), p.tension->stressLimit);
        const double sc =
            std::fmin(-p.compression->modulus * (epsTop + kappa * zk), p.compression->stressLimit);
        if (st <= 0.0 || sc <= 0.0) return 0;
        double P = std::fmin((p.tension->maxArea[i] - tensionAreas[i]) * st,
                             (p.compression->maxArea[k] - compressionAreas[k]) * sc);
        const double moment = P * std::fabs(zi - zk);
        if (moment <= 0.0) return 0;
        if (moment >= remaining) {
            P *= remaining / moment;
            tensionAreas[i] += P / st;
            compressionAreas[k] += P / sc;
            return -1;
        }
        tensionAreas[i] += P / st;
        compressionAreas[k] += P / sc;
        remaining -= moment;
    }
    return 0;
}

// Regula falsi on the edge strain (onEdge) or the layer strain between the
// two points; 1 found and filled, 0 not balanced.
int Regula_Falsi(const SideProblem &p, bool onEdge, double fixedStrain, double xLo, double mLo, double xHi,
                 double mHi, double tol, LayerDesignResult *result, double *tensionAreas) {
    // keep xLo on the short side of the target
    if (!p.Short(mLo)) {
        std::swap(xLo, xHi);
        std::swap(mLo, mHi);
    }
    for (int step = 0; step < 10000; ++step) {
        if (std::fabs(mHi - mLo) < 1e-15) return 0;
        const double x = xLo + (p.Mt - mLo) * (xHi - xLo) / (mHi - mLo);
        if (onEdge && x > 5e99) return 0;
        double area, Nc, Mc;
        const double eEdge = onEdge ? x : fixedStrain;
        const double eLayer = onEdge ? fixedStrain : x;
        const double m = p.Moment(eEdge, eLayer, &area, &Nc, &Mc);
        if (std::fabs(p.Mt - m) < tol) {
            result->concreteLever = Concrete_Lever(Nc, Mc);
            result->epsEdge = eEdge;
            result->epsLayer = eLayer;
            return Fill_Layers(p.tension, area, tensionAreas) ? 1 : 0;
        }
        if (p.Short(m))
            xLo = x, mLo = m;
        else
            xHi = x, mHi = m;
    }
    return 0;
}

int Design_Side(const SideProblem &p, const StrainLimits *limits, LayerDesignResult *result) {
    double *tensionAreas = p.positive ? result->areaA : result->areaB;
    double *compressionAreas = p.positive ? result->areaB : result->areaA;
    for (int j = 0; j < kLayerSetMax; ++j)
        result->areaA[j] = result->areaB[j] = 0.0;
    double tol = 0.001;
    double area1, nc1, mc1;
    const double m1 = p.Moment(limits->epsC, limits->epsS1, &area1, &nc1, &mc1);
    if (!p.Short(m1)) {
        // the edge strain is too large: large moments are solved to 1e-4 of the first error only
        if (1e-4 * std::fabs(p.Mt - m1) > tol) tol = std::fmin(1e-4 * std::fabs(p.Mt - m1), 1000.0 * tol);
        const double steelMoment = m1 - mc1;
        return Regula_Falsi(p, true, limits->epsS1, 0.0, steelMoment, limits->epsC, m1, tol, result,
                            tensionAreas);
    }
    double area2, nc2, mc2;
    const double m2 = p.Moment(limits->epsC, limits->epsS2, &area2, &nc2, &mc2);
    if (!p.Short(m2))
        return Regula_Falsi(p, false, limits->epsC, limits->epsS1, m1, limits->epsS2, m2, tol, result,
                            tensionAreas);
    // the tension layers cannot reach the moment at the limiting plane
    result->epsEdge = limits->epsC;
    result->epsLayer = limits->epsS2;
    result->concreteLever = Concrete_Lever(nc2, mc2);
    if (!Fill_Layers(p.tension, area2, tensionAreas)) return 0;
    return Add_Bar_Pairs(p, limits->epsC, limits->epsS2, p.Mt - m2, tensionAreas, compressionAreas);
}

bool Valid_Set(const ReinforcementLayerSet *set) {
    return set != nullptr && set->layerCount >= 1 && set->layerCount <= kLayerSetMax;
}

} // namespace

long Get_Layer_Design_Evaluation_Count() { return layerDesignEvaluations; }

double Distribute_Layer_Force_From_Top(const ReinforcementLayerSet *set, const ConcreteLaw *concrete,
                                       const SteelLaw *law, double F, double epsEdge, double epsLayer,
                                       double zLayer, double *area, int fixedCount, const double *fixedAreas,
                                       const double *fixedDepths) {
    const double kappa = zLayer != 0.0 ? (epsLayer - epsEdge) / zLayer : 0.0;
    return Distribute_Plane(set, concrete, law, F, epsEdge, kappa, area, fixedCount, fixedAreas, fixedDepths);
}

double Distribute_Layer_Force_From_Bottom(const ReinforcementLayerSet *set, const ConcreteLaw *concrete,
                                          const SteelLaw *law, double F, double epsA, double epsB, double zA,
                                          double zB, double *area, int fixedCount, const double *fixedAreas,
                                          const double *fixedDepths) {
    const double kappa = zB != zA ? (epsB - epsA) / (zB - zA) : 0.0;
    return Distribute_Plane(set, concrete, law, F, epsA - kappa * zA, kappa, area, fixedCount, fixedAreas,
                            fixedDepths);
}

int Design_Reinforcement_Layers(const CrossSection *section, const ReinforcementLayerSet *setB,
                                const ReinforcementLayerSet *setA, const StrainLimits *limits,
                                const ConcreteLaw *concrete, const SteelLaw *lawB, const SteelLaw *lawA,
                                int secondPassSide, double N, double M, double gamma, int fixedCount,
                                const double *fixedAreas, const double *fixedDepths,
                                LayerDesignResult *result) {
    *result = LayerDesignResult{};
    if (!Valid_Set(setA) || !Valid_Set(setB) || fixedCount < 0 || fixedCount > kLayerSetMax ||
        section->stripCount < 1 || section->stripCount > kSectionMaxStrips)
        return 0;
    if (std::fabs(M) < 0.0001) M = 0.0;
    const double Mt = gamma * (M + N * section->referenceDepth);
    const double Nt = gamma * N;
    const bool nothing = Round_to_Decimals(std::fabs(N), 3) == 0.0;
    auto run = [&](bool positive) {
        const SideProblem p{section,
                            positive ? setA : setB,
                            positive ? setB : setA,
                            concrete,
                            positive ? lawA : lawB,
                            positive,
                            Nt,
                            Mt,
                            fixedCount,
                            fixedAreas,
                            fixedDepths};
        return Design_Side(p, limits, result);
    };
    if (M != 0.0) {
        const int r = run(M > 0.0);
        if (r != 0) return r;
    } else if (nothing) {
        return 1;
    }
    if (secondPassSide != 0 && secondPassSide != 1) return nothing ? 1 : 0;
    return run(secondPassSide == 1);
}
