// layer_design: design of reinforcement in layers of limited area for N and M
// (the layered-section equilibrium). Finds the ultimate plane in equilibrium,
// fills the tension layers in order and adds tension/compression pairs when
// the tension layers alone cannot reach the moment. Strains in per mille in
// its records, moments about the top face. No state.
//
// The design with a global safety factor calls it under another name and
// with its own records; they map onto this one function as follows:
//   top layer record    -> set B (in tension under a negative moment)
//   bottom layer record -> set A (in tension under a positive moment)
//     layer count 1, fy -> stressLimit, Es*0.001 -> modulus, the layer depth
//     -> z[0], 7853980.0 -> maxArea[0] (no limit); k, fyC, EsC, kC and the
//     constants 1000000000 and 0.1 are not read.
//   strain record       -> StrainLimits: epsCu*1000 -> epsC, epsU of the
//     tension steel*1000 -> epsS1, its epsXiLimit*1000 -> epsS2; the
//     concrete's tension strains, epsC2, epsUC and the exponent are not read.
//   output[0], [1]      -> epsEdge, epsLayer; output[2] -> concreteLever;
//   output[3]           -> areaA[0] (bottom layer); output[67] -> areaB[0] (top).
#pragma once

#include "section/section_model.h"

inline constexpr int kLayerSetMax = 64;

struct ReinforcementLayerSet {
    int layerCount;               // at most 64
    double stressLimit;           // f (kN/m2)
    double modulus;               // E per per-mille strain
    double z[kLayerSetMax];       // outermost layer first
    double maxArea[kLayerSetMax]; // m2
};

struct StrainLimits {
    double epsC;  // concrete edge strain of the ultimate plane (per mille)
    double epsS1; // steel strain at the outermost tension layer
    double epsS2; // other end of the steel strain range
};

struct LayerDesignResult {
    double epsEdge;
    double epsLayer;
    double concreteLever;
    double areaA[kLayerSetMax];
    double areaB[kLayerSetMax];
};

// 1 balanced with tension bars only (or nothing to design), -1 balanced with
// added compression bars, 0 not balanced. A layer count outside 1..64 or a
// fixed-bar count above 64 gives 0 with an empty result.
int Design_Reinforcement_Layers(const CrossSection *section, const ReinforcementLayerSet *setB,
                                const ReinforcementLayerSet *setA, const StrainLimits *limits,
                                const ConcreteLaw *concrete, const SteelLaw *lawB, const SteelLaw *lawA,
                                int secondPassSide, double N, double M, double gamma, int fixedCount,
                                const double *fixedAreas, const double *fixedDepths,
                                LayerDesignResult *result);
// Steel moment about the top face for the plane epsEdge at the top face and
// epsLayer at zLayer; *area the area placed in the layers.
double Distribute_Layer_Force_From_Top(const ReinforcementLayerSet *set, const ConcreteLaw *concrete,
                                       const SteelLaw *law, double F, double epsEdge, double epsLayer,
                                       double zLayer, double *area, int fixedCount, const double *fixedAreas,
                                       const double *fixedDepths);
double Distribute_Layer_Force_From_Bottom(const ReinforcementLayerSet *set, const ConcreteLaw *concrete,
                                          const SteelLaw *law, double F, double epsA, double epsB, double zA,
                                          double zB, double *area, int fixedCount, const double *fixedAreas,
                                          const double *fixedDepths);
// Moment evaluations of all layered designs so far (for benchmarks).
long Get_Layer_Design_Evaluation_Count();
