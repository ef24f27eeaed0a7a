// Two-layer design with the global safety factor: a walk through the
// ultimate strain planes for the least total area.
#include "section/two_layer_design.h"

#include "foundation/geometry/rounding.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"

#include <cmath>
#include <initializer_list>

namespace {

const double kWalkStep = 0.0001;
const double kRefineStep = 0.00001;
const int kRefineSteps = 100;
const double kFinestStep = 1e-9;

double Factor_Of(double gamma, double steelStrain) {
    return std::fabs(gamma) >= 1e-5 ? gamma : Get_Strain_Dependent_Factor(steelStrain);
}

double Strain_At(double h, double top, double bottom, double z) {
    if (h == 0.0) {
        if (top == bottom) return top;
        return z >= 0.0 ? kInfinite : kNegativeInfinite;
    }
    return top + (bottom - top) * z / h;
}

struct Candidate {
    double top = 0.0, bottom = 0.0, atTop = 0.0, atBottom = 0.0;
    double gamma = 0.0, Nc = 0.0, Mc = 0.0, A1 = 0.0, A2 = 0.0;
    bool counts = false;
    double Cost() const { return A1 + A2; }
};

struct TwoLayerWalk {
    const CrossSection *s;
    double N, M, gamma;
    bool loadInside;
    bool checked = false; // the plain-section check ran

    // Walk 1: the top edge at epsCu, parameter the bottom layer's strain;
    // walk 2: the rotation about the pivot, parameter the bottom edge strain;
    // walk 3: the bottom layer at its limit strain, parameter the top edge
    // strain between 0 and epsCu (light bending).
    Candidate Evaluate(int walk, double parameter) const {
        const ConcreteLaw &c = s->concrete;
        const double h = s->height;
        const double zb = s->bottomLayerDepth;
        Candidate p;
        if (walk == 1) {
            p.top = c.epsCu;
            p.bottom = zb != 0.0 ? c.epsCu + (parameter - c.epsCu) * h / zb : parameter;
        } else if (walk == 3) {
            const double layer = s->steel[1].epsU;
            p.top = std::fmin(0.0, std::fmax(parameter, c.epsCu));
            p.bottom = zb != 0.0 ? p.top + (layer - p.top) * h / zb : layer;
        } else {
            const double zP = (1.0 - c.epsC2 / c.epsCu) * h;
            p.bottom = parameter;
            p.top = zP != h ? std::fmax(parameter + (c.epsC2 - parameter) * h / (h - zP), c.epsCu) : c.epsC2;
        }
        p.atTop = Strain_At(h, p.top, p.bottom, s->topLayerDepth);
        p.atBottom = Strain_At(h, p.top, p.bottom, s->bottomLayerDepth);
        p.gamma = Factor_Of(gamma, p.atBottom);
        Get_Layer_Area_Ratio(s, p.gamma * M, p.gamma * N, p.atTop, p.atBottom, &p.Nc, &p.Mc, &p.A1, &p.A2);
        p.counts = std::isfinite(p.A1) && std::isfinite(p.A2) && p.A1 >= -1e-6 && p.A2 >= -1e-6;
        return p;
    }
};

void Write(const CrossSection *s, const Candidate &p, BendingDesignResult *r) {
    r->epsTop = p.top, r->epsBottom = p.bottom;
    r->epsTopLayer = p.atTop, r->epsBottomLayer = p.atBottom;
    r->loadFactor = p.gamma;
    r->areaTop = p.A1, r->areaBottom = p.A2;
    r->areaTotal = p.A1 + p.A2;
    (void)s;
}

// The design on a section whose top edge is compressed (M >= 0).
int Design_Top_Compressed(const CrossSection *s, double N, double M, double gamma, BendingDesignResult *r) {
    const ConcreteLaw &c = s->concrete;
    const double h = s->height;
    const double e = N != 0.0 ? s->referenceDepth + M / N : kInfinite;
    if (std::fabs(M) < 1e-5) {
        // pure axial force: uniform compression at eps_c2
        Candidate p;
        p.top = p.bottom = p.atTop = p.atBottom = c.epsC2;
        p.gamma = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
        Get_Layer_Area_Ratio(s, p.gamma * M, p.gamma * N, c.epsC2, c.epsC2, &p.Nc, &p.Mc, &p.A1, &p.A2);
        Write(s, p, r);
        if (!(p.A1 >= 0.0 && p.A2 >= 0.0)) {
            // the concrete carries it: its own factor
            r->areaTop = r->areaBottom = r->areaTotal = 0.0;
            r->loadFactor = N != 0.0 ? p.Nc / N : kInfinite;
        }
        return 0;
    }
    // only a compression can be carried by the plain section
    TwoLayerWalk walk{s, N, M, gamma, N < 0.0 && 0.0 < e && e < h};
    bool haveBest = false;
    int bestWalk = 1;
    double bestParameter = 0.0;
    Candidate best;
    // 0 go on, 1 the plain section decides (result written), 2 the budget
    auto consider = [&](int which, double parameter, int *outcome) {
        if (Design_Budget_Exhausted()) {
            *outcome = 2;
            return;
        }
        const Candidate p = walk.Evaluate(which, parameter);
        if (p.counts) {
            if (!haveBest || p.Cost() < best.Cost())
                best = p, bestWalk = which, bestParameter = parameter, haveBest = true;
            return;
        }
        if (walk.checked || !walk.loadInside || !(p.Nc <= p.gamma * N && p.Mc >= p.gamma * M)) return;
        walk.checked = true;
        double lambda, top, bottom;
        const int rc = Get_Failure_Strain_Plane(s, nullptr, nullptr, 0, N, M, 0, &lambda, &top, &bottom);
        r->loadFactor = lambda;
        r->epsTop = top, r->epsBottom = bottom;
        r->epsTopLayer = Strain_At(h, top, bottom, s->topLayerDepth);
        r->epsBottomLayer = Strain_At(h, top, bottom, s->bottomLayerDepth);
        if (rc == 0 && Factor_Of(gamma, r->epsBottomLayer) <= lambda) {
            r->areaTop = r->areaBottom = r->areaTotal = 0.0;
            *outcome = 1;
        }
    };
    int outcome = 0;
    // walk 1: the bottom layer's strain from its limit down while the bottom edge stays in tension
    const double zb = s->bottomLayerDepth;
    for (int k = 0; outcome == 0; ++k) {
        const double layer = s->steel[1].epsU - kWalkStep * k;
        const double bottomEdge = zb != 0.0 ? c.epsCu + (layer - c.epsCu) * h / zb : layer;
        if (!(bottomEdge > 0.0)) break;
        consider(1, layer, &outcome);
    }
    // walk 2: about the pivot, the bottom edge from 0 to eps_c2
    for (int k = 0; outcome == 0; ++k) {
        const double bottom = -kWalkStep * k;
        if (!(bottom >= c.epsC2 - 5e-5)) break;
        consider(2, bottom, &outcome);
    }
    // walk 3: the steel at its limit, the top edge from 0 to eps_cu (domain 2)
    for (int k = 0; outcome == 0; ++k) {
        const double top = -kWalkStep * k;
        if (!(top >= c.epsCu - 5e-5)) break;
        consider(3, top, &outcome);
    }
    if (outcome == 1) return 0;
    if (outcome == 2) return kBendingStatusBudgetExhausted;
    if (!haveBest) {
        // no plane with both areas: the plain section may still carry a load
        // inside it that the walks' quadrant test missed by a grid step
        if (walk.checked || !walk.loadInside) return 1;
        double lambda, top, bottom;
        if (Get_Failure_Strain_Plane(s, nullptr, nullptr, 0, N, M, 0, &lambda, &top, &bottom) != 0) return 1;
        const double atBottom = Strain_At(h, top, bottom, s->bottomLayerDepth);
        if (!(Factor_Of(gamma, atBottom) <= lambda)) return 1;
        r->epsTop = top, r->epsBottom = bottom;
        r->epsTopLayer = Strain_At(h, top, bottom, s->topLayerDepth);
        r->epsBottomLayer = atBottom;
        r->loadFactor = lambda;
        r->areaTop = r->areaBottom = r->areaTotal = 0.0;
        return 0;
    }
    // refinement: small steps in the direction in which the area falls
    auto cost = [&](double parameter) {
        const Candidate p = walk.Evaluate(bestWalk, parameter);
        return p.counts ? p.Cost() : best.Cost() + 999.0;
    };
    const double up = cost(bestParameter + kRefineStep), down = cost(bestParameter - kRefineStep);
    const double direction = up < down ? kRefineStep : -kRefineStep;
    double current = best.Cost();
    for (int i = 0; i < kRefineSteps; ++i) {
        const double next = cost(bestParameter + direction);
        if (!(next < current)) break;
        current = next;
        bestParameter += direction;
    }
    // Halved steps settle the plane where an area reaches 0 (the least steel
    // often lies there), never past it: a negative area does not count here.
    for (double step = kRefineStep / 2.0; step >= kFinestStep; step /= 2.0) {
        for (const double move : {step, -step}) {
            const Candidate p = walk.Evaluate(bestWalk, bestParameter + move);
            if (p.counts && p.A1 >= 0.0 && p.A2 >= 0.0 && p.Cost() < current) {
                current = p.Cost();
                bestParameter += move;
                break;
            }
        }
    }
    Candidate p = walk.Evaluate(bestWalk, bestParameter);
    if (bestWalk == 2 && std::fabs(gamma) < 1e-5) {
        // the second walk designs with the factor of compressed steel
        p.gamma = 2.1;
        Get_Layer_Area_Ratio(s, p.gamma * M, p.gamma * N, p.atTop, p.atBottom, &p.Nc, &p.Mc, &p.A1, &p.A2);
    }
    if (!(std::isfinite(p.A1) && std::isfinite(p.A2))) return 1;
    Write(s, p, r);
    return 0;
}

void Write_Failure(BendingDesignResult *r) {
    r->epsTop = r->epsBottom = r->epsTopLayer = r->epsBottomLayer = 0.0;
    r->areaTop = r->areaBottom = r->areaTotal = -1.0;
    r->loadFactor = 0.0;
}

int Design_On_Side(const CrossSection *section, double N, double M, double gamma,
                   BendingDesignResult *result) {
    if (M >= 0.0) return Design_Top_Compressed(section, N, M, gamma, result);
    // a negative moment: the same design on the section turned over
    CrossSection flipped;
    Turn_Section_Upside_Down(section, &flipped);
    BendingDesignResult r = *result;
    const int status = Design_Top_Compressed(&flipped, N, -M, gamma, &r);
    result->epsTop = r.epsBottom, result->epsBottom = r.epsTop;
    result->epsTopLayer = r.epsBottomLayer, result->epsBottomLayer = r.epsTopLayer;
    result->areaTop = r.areaBottom, result->areaBottom = r.areaTop;
    result->areaTotal = r.areaTotal;
    result->loadFactor = r.loadFactor;
    return status;
}

} // namespace

int Design_Two_Layers_Global_Factor(const CrossSection *section, double N, double M, double gamma,
                                    BendingDesignResult *result) {
    Start_Design_Budget();
    const int status = Design_On_Side(section, N, M, gamma, result);
    if (status != 0) Write_Failure(result);
    return status;
}
