// Modes 1 to 3 of the design for bending with axial force: symmetric layers
// and bar rings.
#include "section/bending_modes.h"

#include "foundation/geometry/transform.h"
#include "section/design_state.h"
#include "section/equal_area_design.h"

#include <algorithm>
#include <cmath>

namespace {

const int kRingPositions = 32;
const double kRingStep = kTwoPi / 32;
// Each pass of the mode 3 iteration raises the inner share by at least
// 0.005, so it passes 1 after about 200 passes; this bound only guards it.
const int kMaxRingPasses = 400;

// The ten doubles from epsTop to loadFactor, walked by name.
constexpr double BendingDesignResult::*kMeanFields[] = {
    &BendingDesignResult::epsTop,           &BendingDesignResult::epsBottom,
    &BendingDesignResult::epsTopLayer,      &BendingDesignResult::epsBottomLayer,
    &BendingDesignResult::compressionDepth, &BendingDesignResult::tensionDepth,
    &BendingDesignResult::areaTop,          &BendingDesignResult::areaBottom,
    &BendingDesignResult::areaTotal,        &BendingDesignResult::loadFactor,
};

void Set_Symmetric_Layer_Table(const CrossSection *s) {
    designBarCount = 2;
    designBarLaw[0] = designBarLaw[1] = s->steel[2];
    designBarDepth[0] = s->topLayerDepth;
    designBarDepth[1] = s->bottomLayerDepth;
}

// Design state of mode 1, kept across the recursive mode 0 designs that
// overwrite it.
struct SymmetricState {
    CrossSection section;
    SteelLaw laws[2];
    double depths[2];

    void Save() {
        section = designSection;
        laws[0] = designBarLaw[0], laws[1] = designBarLaw[1];
        depths[0] = designBarDepth[0], depths[1] = designBarDepth[1];
    }
    void Restore() const {
        designSection = section;
        designBarCount = 2;
        designBarLaw[0] = laws[0], designBarLaw[1] = laws[1];
        designBarDepth[0] = depths[0], designBarDepth[1] = depths[1];
    }
};

int Finish_Symmetric_Search(const SymmetricState &state, int s, double N, double M, double gamma,
                            BendingDesignResult *result);
int Design_Symmetric_Direct(double N, double M, double gamma, BendingDesignResult *result);

} // namespace

int Design_Symmetric_Mode(const CrossSection *section, double N, double M, double gamma,
                          BendingDesignResult *result) {
    const int mode = 1;
    Set_Symmetric_Layer_Table(section);
    designSection = *section;
    designSection.designFlags = 0;
    designSection.layerCount = 0; // the design layers replace the own layers
    if constexpr (!kSymmetricDirect) return Design_Symmetric_Direct(N, M, gamma, result);
    int status = Design_Symmetric_Layers(result, N, M, gamma);
    if (status == 0 || status == kBendingStatusBudgetExhausted)
        return Finish_Bending_Design(status, N, M, gamma, mode, result);

    // the mean of two designs on either side of the load
    BendingDesignResult lower, upper;
    Clear_Bending_Result(&lower);
    Clear_Bending_Result(&upper);
    const int s1 = Design_Equal_Area_Layers(2, &lower, 0.99 * N, 0.99 * M, gamma);
    const int s2 = s1 == 0 ? Design_Equal_Area_Layers(2, &upper, 1.01 * N, 1.01 * M, gamma) : s1;
    if (s1 == 0 && s2 == 0) {
        for (double BendingDesignResult::*field : kMeanFields)
            result->*field = (lower.*field + upper.*field) / 2.0;
        return Finish_Bending_Design(0, N, M, gamma, mode, result);
    }
    if (Design_Budget_Exhausted())
        return Finish_Bending_Design(kBendingStatusBudgetExhausted, N, M, gamma, mode, result);

    SymmetricState state;
    state.Save();
    const int s = Search_Symmetric_Design(2, result, N, M, gamma);
    state.Restore();
    return Finish_Symmetric_Search(state, s, N, M, gamma, result);
}

namespace {

// The status of the last search of mode 1: a design, or the fallback of two
// independent layers compared with what the search found.
int Finish_Symmetric_Search(const SymmetricState &state, int s, double N, double M, double gamma,
                            BendingDesignResult *result) {
    const int mode = 1;
    if (s == 0 || s == kBendingStatusBudgetExhausted)
        return Finish_Bending_Design(s, N, M, gamma, mode, result);
    // the fallback: two independent layers, designed without the minimum
    // reinforcement, which the completion below applies once
    const BendingDesignResult saved = *result;
    CrossSection copy = designSection;
    copy.designParam1 = 0.0;
    BendingDesignResult fallback;
    const int r = Design_Section_Bending_Axial(&copy, N, M, gamma, 0, &fallback);
    state.Restore();
    *result = fallback;
    result->areaTotal = result->areaTop + result->areaBottom;
    result->resultFlags |= 2;
    const double A = result->areaTotal, previous = saved.areaTotal;
    int status;
    if (r <= 0) {
        status = kBendingStatusSymmetricFallback;
        if (s < 0 && A > previous) *result = saved, status = s;
    } else if (s < 0 && A > previous) {
        *result = saved, status = s;
    } else {
        status = r;
    }
    return Finish_Bending_Design(status, N, M, gamma, mode, result);
}

// Mode 1 without the equal-area walks: far from the axis a mode 0 design,
// else the strain-domain search of the two bars.
int Design_Symmetric_Direct(double N, double M, double gamma, BendingDesignResult *result) {
    const int mode = 1;
    const double h = designSection.height;
    if (std::fabs(N) < 0.0001 * std::fabs(M) || (N < 0.0 && std::fabs(M / N) > h)) {
        SymmetricState state;
        state.Save();
        CrossSection copy = designSection;
        copy.designParam1 = 0.0;
        BendingDesignResult twoLayers;
        const int r = Design_Section_Bending_Axial(&copy, N, M, gamma, 0, &twoLayers);
        state.Restore();
        *result = twoLayers;
        result->areaTotal = result->areaTop + result->areaBottom;
        result->resultFlags |= 2;
        return Finish_Bending_Design(r > 0 ? r : kBendingStatusSymmetricFallback, N, M, gamma, mode, result);
    }
    SymmetricState state;
    state.Save();
    const int s = Search_Symmetric_Two_Layers(result, N, M, gamma);
    state.Restore();
    return Finish_Symmetric_Search(state, s, N, M, gamma, result);
}

} // namespace

namespace {

double ringInnerShare = 0.0;

// The ring layout in the working copy: n inner positions with steel[0],
// then 32 outer ones with steel[1].
void Build_Ring_Layout(CrossSection *s, int mode) {
    int n = 0;
    if (mode == 3 && s->designParam4 > 0.0)
        n = std::min(static_cast<int>(kRingPositions * s->designParam4), kRingPositions);
    designBarCount = kRingPositions + n;
    ringInnerShare = n * 0.03125;
    for (int k = 0; k < n; ++k) {
        designBarDepth[k] = s->referenceDepth + s->innerRingRadius * std::sin(k * kTwoPi / n);
        designBarLaw[k] = s->steel[0];
    }
    for (int k = 0; k < kRingPositions; ++k) {
        designBarDepth[n + k] = s->referenceDepth + s->outerRingRadius * std::sin(k * kRingStep);
        designBarLaw[n + k] = s->steel[1];
    }
    s->topLayerDepth = s->referenceDepth - s->outerRingRadius;
    s->bottomLayerDepth = s->referenceDepth + s->outerRingRadius;
}

} // namespace

int Design_Ring_Mode(const CrossSection *section, double N, double M, double gamma, int mode,
                     BendingDesignResult *result) {
    CrossSection work = *section;
    if (work.outerRingRadius < work.innerRingRadius) std::swap(work.outerRingRadius, work.innerRingRadius);
    int status = kBendingStatusNotFound;
    for (int pass = 0; pass < kMaxRingPasses; ++pass) {
        Build_Ring_Layout(&work, mode);
        result->innerRingShare = ringInnerShare;
        designSection = work;
        designSection.designFlags = 0;
        designSection.layerCount = 0;
        status = Design_Equal_Area_Layers(designBarCount, result, N, M, gamma);
        if (status > 0) break;
        const double inner = ringInnerShare > 0.0 ? result->areaTotal / (1.0 / ringInnerShare + 1.0) : 0.0;
        const double outer = result->areaTotal - inner;
        result->areaTop = result->areaBottom = 0.0;
        if (!(mode == 3 && work.designParam3 > 0.0 && outer > work.designParam3 && work.designParam4 <= 1.0))
            break;
        // more inner positions until the outer ring keeps to its limit
        const double ratio =
            std::max((result->areaTotal - work.designParam3) / work.designParam3, work.designParam4 + 0.005);
        work.designParam4 = ratio;
        if (ratio > 1.0) {
            status = kBendingStatusRingShareAboveOne;
            break;
        }
        status = kBendingStatusNotFound;
    }
    return Finish_Bending_Design(status, N, M, gamma, mode, result);
}
