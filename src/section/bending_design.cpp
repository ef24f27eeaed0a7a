// Design for bending with axial force: the entry (mode 0), the design with a
// global safety factor (direct lever-arm solution, layered-section design,
// scan of ultimate strain planes) and the minimum reinforcement.
#include "section/bending_design.h"

#include "foundation/geometry/rounding.h"
#include "section/bending_modes.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/layer_design.h"
#include "section/section_forces.h"
#include "section/section_laws.h"
#include "section/strain_path_search.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Holds the design without own layers while Compare_Without_Own_Layers weighs it against the
// caller's result, which must stay intact until the choice is made.
BendingDesignResult scratchDesignResult;

// Records of the layered-section design, built once per working copy.
ReinforcementLayerSet layeredTopSet;
ReinforcementLayerSet layeredBottomSet;

// Bits in designSection.designFlags that tell which data derived from the working copy is already
// built. The entry zeroes them with each fresh copy; whoever changes the working copy later must
// clear the bit of the data that depends on the change.
const int kDesignFlagFlipped = 1;
const int kDesignFlagLayered = 2;

// A gamma below 1e-5 in magnitude means that no fixed factor is given, and the factor then follows
// from the steel strain.
double Factor_Or_Rule(double gamma, double steelStrain) {
    return std::fabs(gamma) >= 1e-5 ? gamma : Get_Strain_Dependent_Factor(steelStrain);
}

// Strain at depth z below the top edge, linear between the edges and extrapolated outside them.
// With h 50, top -0.0035 and bottom 0.0065, depth 45 gives -0.0035 + 0.010 * 45 / 50 = 0.0055. A
// zero height with unequal edges has no slope, so the sign of z picks an infinite value.
double Plane_Strain_At(double h, double top, double bottom, double z) {
    if (h == 0.0) {
        if (top == bottom) return top;
        return z >= 0.0 ? kInfinite : kNegativeInfinite;
    }
    return top + (bottom - top) * z / h;
}

void Set_Layer_Strains(const CrossSection *s, BendingDesignResult *r) {
    r->epsTopLayer = Plane_Strain_At(s->height, r->epsTop, r->epsBottom, s->topLayerDepth);
    r->epsBottomLayer = Plane_Strain_At(s->height, r->epsTop, r->epsBottom, s->bottomLayerDepth);
}

void Clear_Design_Values(BendingDesignResult *r) {
    r->epsTop = r->epsBottom = r->epsTopLayer = r->epsBottomLayer = 0.0;
    r->compressionDepth = r->tensionDepth = 0.0;
    r->areaTop = r->areaBottom = r->areaTotal = 0.0;
    r->loadFactor = r->innerRingShare = 0.0;
    r->ownLayerCount = 0;
    r->resultFlags = 0;
}

// Areas and depths of -1 tell a failed design from one that needs no steel, whose areas are 0.
void Write_Failure_Markers(BendingDesignResult *r) {
    r->epsTop = r->epsBottom = r->epsTopLayer = r->epsBottomLayer = 0.0;
    r->compressionDepth = r->tensionDepth = -1.0;
    r->areaTop = r->areaBottom = r->areaTotal = -1.0;
    r->loadFactor = 0.0;
}

// Works on a copy with the tensile values at 0, so that the section's own law keeps its tension
// part for the other calculations.
ConcreteLaw Tension_Free_Law(const ConcreteLaw &law) {
    ConcreteLaw c = law;
    c.fct = c.epsTensionLimit = c.epsFct = 0.0;
    return c;
}

// ---- the design with a global safety factor ----

// The upside-down copy of the working section for negative moments.
void Build_Flipped_Section() {
    Turn_Section_Upside_Down(&designSection, &flippedDesignSection);
    designSection.designFlags |= kDesignFlagFlipped;
}

void Fill_Layer_Set(ReinforcementLayerSet *set, const SteelLaw &law, double depth) {
    *set = ReinforcementLayerSet{};
    set->layerCount = 1;
    set->stressLimit = law.fy;
    // The layered design works with strains in per mille, so the modulus is scaled to match: 20000
    // becomes 20 per per mille of strain.
    set->modulus = law.Es * 0.001;
    set->z[0] = depth;
    set->maxArea[0] = 7853980.0; // no practical limit
}

// Tension between the layers: both layers at their tensile limit, areas by
// the lever rule.
int Design_Tension_Between_Layers(BendingDesignResult *r, double N, double M, double gammaB) {
    const CrossSection *s = &designSection;
    const double zt = s->topLayerDepth, zb = s->bottomLayerDepth, zr = s->referenceDepth;
    r->loadFactor = gammaB;
    r->epsTop = r->epsTopLayer = s->steel[0].epsU;
    r->epsBottom = r->epsBottomLayer = s->steel[1].epsU;
    const double st = Get_Steel_Stress(&s->steel[0], &s->concrete, s->steel[0].epsU);
    const double sb = Get_Steel_Stress(&s->steel[1], &s->concrete, s->steel[1].epsU);
    const double sOwn = Get_Steel_Stress(&s->steel[3], &s->concrete, s->steel[3].epsU);
    // The section's own layers are taken at the stress of their strain limit and carry their share
    // first. Only the remaining force and moment, taken about the reference depth, are left for
    // the two design layers.
    double nPrime = gammaB * N, mOwn = 0.0;
    for (int i = 0; i < s->layerCount; ++i) {
        const double F = s->layerArea[i] * sOwn;
        nPrime -= F;
        mOwn += F * (s->layerDepth[i] - zr);
    }
    // Depth at which the remaining force acts. When the own layers take up the whole force, the
    // large depth only avoids a division by zero: nPrime is a factor of both areas, so they become
    // 0.
    const double ePrime = nPrime != 0.0 ? (gammaB * M - mOwn) / nPrime + zr : 99999999.0;
    const double d = zb - zt;
    // Each layer gets the share given by the distance to the other one, so the two depths must
    // differ. With layers at 5 and 45 and a force of 100 at depth 35, the top takes 100 * 10 / 40
    // = 25 and the bottom 100 * 30 / 40 = 75, before division by the stress. A force that the own
    // layers have shifted outside the two depths gives one negative area, which the entry repairs.
    r->areaTop = nPrime * (zb - ePrime) / (st * d);
    r->areaBottom = nPrime * (ePrime - zt) / (sb * d);
    r->areaTotal = r->areaTop + r->areaBottom;
    return 0;
}

// The layered-section design; 0 found, 1 failed (method or check).
int Design_By_Layers(BendingDesignResult *r, double N, double M, double gamma, double gammaB, double e) {
    CrossSection *s = &designSection;
    // The records depend only on the steel laws and layer depths of the working copy, so repeated
    // designs with other factors reuse them.
    if ((s->designFlags & kDesignFlagLayered) == 0) {
        Fill_Layer_Set(&layeredTopSet, s->steel[0], s->topLayerDepth);
        Fill_Layer_Set(&layeredBottomSet, s->steel[1], s->bottomLayerDepth);
        s->designFlags |= kDesignFlagLayered;
    }
    const SteelLaw &tension = M >= 0.0 ? s->steel[1] : s->steel[0];
    // Limits in per mille, taken from the steel on the tension side, which the sign of M selects.
    const StrainLimits limits{s->concrete.epsCu * 1000.0, tension.epsU * 1000.0, tension.epsXiLimit * 1000.0};
    r->loadFactor = gammaB;
    LayerDesignResult out;
    const int ok = Design_Reinforcement_Layers(s, &layeredTopSet, &layeredBottomSet, &limits, &s->concrete,
                                               &s->steel[0], &s->steel[1], e > s->topLayerDepth ? 1 : 0, N, M,
                                               gammaB, s->layerCount, s->layerArea, s->layerDepth, &out);
    if (ok == 0) return 1;
    // The result names run against the argument order: areaB belongs to the top layer and areaA to
    // the bottom one. Swapping them would put the steel on the wrong side.
    double aTop = out.areaB[0], aBottom = out.areaA[0];
    if (aTop >= -1e-6 && aTop < 0.0) aTop = 0.0;
    if (aBottom >= -1e-6 && aBottom < 0.0) aBottom = 0.0;
    // True when a negative area outweighs the other one, so that the sum is below zero. Areas of
    // -3 and 2 go to the check without design steel; -2 and 3 pass on with their strains, and the
    // negative one is left to the repair in the entry.
    const bool topGoverns = aTop < -1e-6 && std::fabs(aTop) > aBottom;
    const bool bottomGoverns = aBottom < -1e-6 && std::fabs(aBottom) > aTop;
    if (topGoverns || bottomGoverns) {
        // the concrete alone may carry the load: check without design steel
        const double zero[2] = {0.0, 0.0};
        const double depths[2] = {s->topLayerDepth, s->bottomLayerDepth};
        // The lambda below writes these through its captures. After the checks they describe the
        // last plane tried, which is the one stored in the result.
        double f, top, bottom;
        // a check passes only when the section carries the load with the
        // design's factor (the strain-dependent one at that plane's tension
        // layer); a plane with a smaller factor is no design
        auto carries = [&](const double *areas, int count) {
            if (Get_Failure_Strain_Plane(s, areas, depths, count, N, M, 0, &f, &top, &bottom) != 0)
                return false;
            const double h = s->height;
            const double tension =
                Plane_Strain_At(h, top, bottom, M >= 0.0 ? s->bottomLayerDepth : s->topLayerDepth);
            // The factor may fall short by 0.005: with 1.75 required, 1.746 passes and 1.744 does
            // not.
            const double required = std::fabs(gamma) >= 1e-5 ? gammaB : Get_Strain_Dependent_Factor(tension);
            return f >= required - 0.005;
        };
        const double kept[2] = {std::fmax(aTop, 0.0), std::fmax(aBottom, 0.0)};
        bool withKept = false;
        if (!carries(zero, 0)) {
            // The second check runs only when the plain section fails. It gives both layers at
            // least 1e-6 of steel, while the areas kept for the result use 0 instead, so this
            // small amount is never reported as reinforcement.
            const double minimal[2] = {std::fmax(aTop, 1e-6), std::fmax(aBottom, 1e-6)};
            if (!carries(minimal, 2)) return 1;
            withKept = true;
        }
        r->epsTop = top;
        r->epsBottom = bottom;
        Set_Layer_Strains(s, r);
        // the positive area that the second check relied on stays in the design
        r->areaTop = withKept ? kept[0] : 0.0;
        r->areaBottom = withKept ? kept[1] : 0.0;
        r->areaTotal = r->areaTop + r->areaBottom;
        // the plain section carries the load: a design without steel, whichever
        // method ran first, with the factor it reaches
        if (!withKept) r->loadFactor = f;
        return 0;
    }
    const double s1 = out.epsEdge * 0.001, s2 = out.epsLayer * 0.001;
    // the side the layered design worked on (a moment it treated as 0 takes
    // the side of the load position)
    const bool topCompressed = std::fabs(M) >= 1e-4 ? M > 0.0 : e > s->topLayerDepth;
    const double h = s->height;
    // The layered design returns two points of the strain plane, the compressed edge and the layer
    // on the other side; slope and remaining strains follow from them. With -0.0035 at the top
    // edge and 0.0055 at depth 45 the slope is 0.0002, which gives -0.0025 at depth 5 and 0.0065
    // at a bottom edge of 50.
    if (topCompressed) {
        r->epsTop = s1;
        r->epsBottomLayer = s2;
        const double zb = s->bottomLayerDepth;
        const double kappa = zb != 0.0 ? (s2 - s1) / zb : 0.0;
        r->epsTopLayer = s1 + kappa * s->topLayerDepth;
        r->epsBottom = s1 + kappa * h;
    } else {
        // Mirrored case: the known points are now the bottom edge and the top layer, so the slope
        // is taken over h - zt and the top edge is extrapolated upwards from the layer.
        r->epsBottom = s1;
        r->epsTopLayer = s2;
        const double zt = s->topLayerDepth;
        const double kappa = h != zt ? (s1 - s2) / (h - zt) : 0.0;
        r->epsBottomLayer = s2 + kappa * (s->bottomLayerDepth - zt);
        r->epsTop = s2 - kappa * zt;
    }
    r->areaTop = aTop;
    r->areaBottom = aBottom;
    r->areaTotal = aTop + aBottom;
    return 0;
}

// One plane of the scan, given by the strain of its bottom edge and its
// domain (true: top edge at epsCu; false: on the pivot line of domain 5).
struct ScanPlane {
    double top, bottom, atTop, atBottom;
    // The factor belongs to the plane, because without a fixed gamma it depends on the strain of
    // the plane's bottom layer. Nc and Mc are the concrete's share, At and Ab the steel areas
    // still needed under the load times this factor.
    double gamma, Nc, Mc, At, Ab;
    bool feasible;
    double cost;
};

// Evaluates planes in a frame where the compressed edge is on top. A negative moment is handled by
// pointing s to the upside-down copy and changing the sign of M, so Evaluate needs no case for it.
struct PlaneScan {
    const CrossSection *s; // designSection or its upside-down copy
    bool flipped;
    double N, M; // the load in the frame of s
    double gamma;

    ScanPlane Evaluate(double bottom, bool edgeAtCu) const {
        const ConcreteLaw &c = s->concrete;
        const double h = s->height;
        ScanPlane p;
        p.bottom = bottom;
        if (edgeAtCu) {
            p.top = c.epsCu;
        } else {
            // The pivot is the depth where the strain stays at epsC2 while the plane turns. With
            // epsC2 -0.002, epsCu -0.0035 and h 35 it lies at 15. A bottom strain of 0 then gives
            // a top strain of -0.002 * 35 / 20 = -0.0035, which joins the planes with the top edge
            // at epsCu, and a bottom strain of -0.002 gives uniform compression. The maximum keeps
            // rounding from passing epsCu.
            const double zC = (1.0 - c.epsC2 / c.epsCu) * h;
            p.top = std::fmax(bottom + (c.epsC2 - bottom) * (0.0 - h) / (zC - h), c.epsCu);
        }
        p.atTop = Plane_Strain_At(h, p.top, p.bottom, s->topLayerDepth);
        p.atBottom = Plane_Strain_At(h, p.top, p.bottom, s->bottomLayerDepth);
        p.gamma = Factor_Or_Rule(gamma, p.atBottom);
        Get_Required_Layer_Areas_Of(s, &p.Nc, &p.Mc, &p.At, p.gamma * M, p.gamma * N, p.atTop, p.atBottom,
                                    &p.Ab);
        // The small negative tolerance keeps planes whose area is 0 apart from rounding.
        p.feasible = p.At > -1e-6 && p.Ab > -1e-6;
        p.cost = p.At + p.Ab;
        return p;
    }
};

// Writes a plane of the scan frame into the result in the frame of the
// working section.
void Store_Scan_Plane(const PlaneScan &scan, const ScanPlane &p, BendingDesignResult *r) {
    // A flipped scan has its top where the working section has its bottom, so edges, layers and
    // areas all change places together. The factor is the same in both frames.
    if (scan.flipped) {
        r->epsTop = p.bottom, r->epsBottom = p.top;
        r->epsTopLayer = p.atBottom, r->epsBottomLayer = p.atTop;
        r->areaTop = p.Ab, r->areaBottom = p.At;
    } else {
        r->epsTop = p.top, r->epsBottom = p.bottom;
        r->epsTopLayer = p.atTop, r->epsBottomLayer = p.atBottom;
        r->areaTop = p.At, r->areaBottom = p.Ab;
    }
    r->loadFactor = p.gamma;
    r->areaTotal = r->areaTop + r->areaBottom;
}

// Outcomes of the scan. kScanRunLayers asks for the layered design and is returned only when the
// scan ran first; as a fallback the scan reports kScanFailed instead, since the layered design has
// already been tried.
const int kScanFound = 0;
const int kScanFailed = 1;
const int kScanRunLayers = 2;

// The scan of ultimate strain planes for the least total area.
int Scan_Strain_Planes(BendingDesignResult *r, double N, double M, double gamma, double e, bool isFallback) {
    CrossSection *ds = &designSection;
    const ConcreteLaw &c = ds->concrete;
    // Without a moment no scan is needed: the whole section is set to the uniform strain epsC2.
    // Without a fixed gamma the factor is 2.1 here.
    if (std::fabs(M) < 1e-5) {
        const double g = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
        double Nc, Mc, At, Ab;
        Get_Required_Layer_Areas(&Nc, &Mc, &At, g * M, g * N, c.epsC2, c.epsC2, &Ab);
        r->epsTop = r->epsBottom = r->epsTopLayer = r->epsBottomLayer = c.epsC2;
        r->loadFactor = g;
        if (At >= 0.0 && Ab >= 0.0) {
            r->areaTop = At, r->areaBottom = Ab;
        } else {
            // A negative area means that the concrete carries more than the factored load. The
            // steel is dropped and the factor actually reached is reported: Nc -4200 under N -1000
            // gives 4.2.
            r->areaTop = r->areaBottom = 0.0;
            r->loadFactor = N != 0.0 ? Nc / N : 0.0;
        }
        r->areaTotal = r->areaTop + r->areaBottom;
        return kScanFound;
    }
    PlaneScan scan{ds, false, N, M, gamma};
    // Values of M between -1e-5 and 1e-5 have been dealt with above, so this catches the remaining
    // negative moments. The flag saves turning the section again for later factors.
    if (M <= -1e-5) {
        if ((ds->designFlags & kDesignFlagFlipped) == 0) Build_Flipped_Section();
        scan = PlaneScan{&flippedDesignSection, true, N, -M, gamma};
    }
    const CrossSection *s = scan.s;
    const double h = s->height;
    bool checkEnabled = true;
    // The first pass may stop to check the plain section. If that falls short, the second pass
    // scans from the start with the check switched off, so there is at most one restart.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool haveBest = false, bestAtCu = true, checked = false;
        ScanPlane best{};
        bool restart = false;
        // Judges one plane. It returns -1 to go on or a scan code to stop with, and sets restart
        // when the pass has to begin again, so the loops must test restart before the code.
        auto consider = [&](const ScanPlane &p, bool atCu) -> int {
            if (p.feasible) {
                // The strict comparison keeps the first of several planes with equal cost, along
                // with the family it came from, which the refinement needs.
                if (!haveBest || p.cost < best.cost) best = p, bestAtCu = atCu, haveBest = true;
                return -1;
            }
            if (!checkEnabled || checked || !(0.0 < e && e < ds->height)) return -1;
            // Compression is negative, so Nc at or below the factored N together with Mc at or
            // above the factored M means that the concrete of this plane already exceeds the load.
            // Only then is the plain section worth checking, once per pass.
            if (!(p.Nc <= p.gamma * scan.N && p.gamma * scan.M <= p.Mc)) return -1;
            checked = true;
            double f, top, bottom;
            // This check uses the working section with the load's own signs, not the scan frame.
            // That is why the tension layer is picked by scan.flipped further down.
            const int rc = Get_Failure_Strain_Plane(ds, nullptr, nullptr, 0, N, M, 0, &f, &top, &bottom);
            r->loadFactor = f;
            r->epsTop = top, r->epsBottom = bottom;
            Set_Layer_Strains(ds, r);
            // the factor the plain section would need at its failure plane
            const double tensionStrain = scan.flipped ? r->epsTopLayer : r->epsBottomLayer;
            if (rc == 0 && Factor_Or_Rule(gamma, tensionStrain) > f) {
                restart = true;
                return -1;
            }
            r->areaTop = r->areaBottom = r->areaTotal = 0.0;
            if (rc == 0) return kScanFound;
            return isFallback ? kScanFailed : kScanRunLayers;
        };
        // domains 3 and 4: top edge at epsCu, the bottom layer from its limit down
        const double zb = s->bottomLayerDepth;
        // Passes the layer depth as the span to extend the plane from the bottom layer to the
        // bottom edge. With epsCu -0.0035, a layer limit of 0.01, zb 45 and h 50 the edge strain
        // is -0.0035 + 0.0135 * 50 / 45 = 0.0115.
        const double limitBottomEdge = Plane_Strain_At(zb, c.epsCu, s->steel[1].epsU, h);
        if (zb > 0.0 && limitBottomEdge > 0.0) {
            for (int k = 0;; ++k) {
                // The strain comes from k rather than from repeated subtraction, so rounding does
                // not build up. With the numbers above, k runs from 0 to 103 before the bottom
                // edge is no longer in tension.
                const double layer = s->steel[1].epsU - 0.0001 * k;
                const double bottom = c.epsCu + (layer - c.epsCu) * h / zb;
                if (!(bottom > 0.0)) break;
                const int rc = consider(scan.Evaluate(bottom, true), true);
                if (restart) break;
                if (rc >= 0) return rc;
            }
        }
        // domain 5: rotation about the pivot
        for (int k = 0; !restart; ++k) {
            const double bottom = -0.0001 * k;
            // The half step of slack makes the scan reach epsC2 itself despite rounding. For
            // -0.002, k runs from 0 to 20: -0.0020 lies above the limit of -0.00205 and -0.0021
            // does not.
            if (!(bottom > c.epsC2 - 0.00005)) break;
            const int rc = consider(scan.Evaluate(bottom, false), false);
            if (restart) break;
            if (rc >= 0) return rc;
        }
        if (restart) {
            checkEnabled = false;
            continue;
        }
        if (!haveBest) return kScanFailed;
        // refinement of the best plane's bottom edge strain
        auto costOf = [&](double bottom) {
            const ScanPlane p = scan.Evaluate(bottom, bestAtCu);
            return p.feasible ? p.cost : best.cost + 999.0;
        };
        const double minus = costOf(best.bottom - 0.00001);
        const double plus = costOf(best.bottom + 0.00001);
        // The side with the lower cost gives the direction, and a tie goes to the smaller strain.
        // The walk ends at the first step that brings no gain, or after 100 steps.
        const double dir = plus < minus ? 0.00001 : -0.00001;
        double cost = std::fmin(plus, minus);
        if (cost < best.cost) {
            double bottom = best.bottom + dir;
            for (int step = 0; step < 100; ++step) {
                const double next = costOf(bottom + dir);
                if (!(next < cost)) break;
                cost = next;
                bottom += dir;
            }
            // costOf returns only the cost, so the plane is evaluated again to get its strains,
            // factor and areas.
            best = scan.Evaluate(bottom, bestAtCu);
        }
        Store_Scan_Plane(scan, best, r);
        return kScanFound;
    }
    return kScanFailed;
}

} // namespace

// Chooses the method by the depth e at which the load acts, measured from the top edge. With a
// reference depth of 25, M 1000 and N -100 it is 25 - 10 = 15. Tension between the layers is
// solved directly, compression between them is scanned first with the layered design as second
// choice, and the remaining loads take these two in the opposite order. Returns 0 for a design and
// 1 when the methods tried have failed.
int Design_Global_Safety_Factor(BendingDesignResult *result, double N, double M, double gamma) {
    const CrossSection *s = &designSection;
    const double gammaB = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
    double e;
    if (N != 0.0)
        e = s->referenceDepth + M / N;
    else
        e = M >= 0.0 ? kInfinite : kNegativeInfinite;
    const bool betweenLayers = s->topLayerDepth <= e && e <= s->bottomLayerDepth;
    if (N > 0.0 && betweenLayers) return Design_Tension_Between_Layers(result, N, M, gammaB);
    if (N < 0.0 && betweenLayers) {
        const int rc = Scan_Strain_Planes(result, N, M, gamma, e, false);
        if (rc == kScanFound) return 0;
        return Design_By_Layers(result, N, M, gamma, gammaB, e);
    }
    if (Design_By_Layers(result, N, M, gamma, gammaB, e) == 0) return 0;
    return Scan_Strain_Planes(result, N, M, gamma, e, true) == kScanFound ? 0 : 1;
}

namespace {

double Gross_Strip_Area(const CrossSection *s) {
    double area = 0.0;
    for (int i = 0; i < s->stripCount && i < kSectionMaxStrips; ++i)
        area += (s->stripBottom[i] - s->stripTop[i]) * (s->widthTop[i] + s->widthBottom[i]) / 2.0;
    return area;
}

} // namespace

// Raises the areas in place when the steel ratio is below the section's minimum. Returns 0 when
// nothing had to change or the raised steel could be checked, and another value for bad indices or
// a failed plane search; the areas may have been changed even then.
int Apply_Minimum_Reinforcement(const CrossSection *section, double *areas, const double *depths,
                                int topIndex, int bottomIndex, int count, double N, double M, int mode,
                                double gamma, BendingDesignResult *result) {
    if (count < 1 || count > kSectionMaxBars || topIndex < 0 || topIndex >= count || bottomIndex < 0 ||
        bottomIndex >= count)
        return 1;
    // The parameter is a percentage: 0.2 becomes a ratio of 0.002.
    const double rho = section->designParam1 * 0.01;
    const double Ac = Gross_Strip_Area(section);
    if (Ac == 0.0) return 0;
    double aNew = 0.0, aOwn = 0.0;
    for (int i = 0; i < count; ++i)
        aNew += areas[i];
    for (int i = 0; i < section->layerCount && i < kSectionMaxLayers; ++i)
        aOwn += section->layerArea[i];
    if (rho <= (aNew + aOwn) / Ac) return 0;
    // The own layers count towards the minimum. With Ac 2000, a ratio of 0.002 and 1 of own steel,
    // 4 - 1 = 3 remains to be provided.
    const double needed = Ac * rho - aOwn;
    double w[kSectionMaxBars], t[kSectionMaxBars];
    for (int i = 0; i < count; ++i) {
        // The weights keep the ratio of the designed areas. When there are none to copy, the steel
        // is spread evenly in modes 1 to 3 or without a moment, and otherwise goes wholly to the
        // tension side.
        if (std::fabs(aNew) >= 1e-5)
            w[i] = areas[i] / aNew;
        else if (mode == 1 || mode == 2 || mode == 3)
            w[i] = 1.0 / count;
        else if (M > 0.0)
            w[i] = i == bottomIndex ? 1.0 : 0.0;
        else if (M < 0.0)
            w[i] = i == topIndex ? 1.0 : 0.0;
        else
            w[i] = 1.0 / count;
        t[i] = w[i] * needed;
    }
    double F, e1, e2;
    // Trial with the full minimum, needed to find how much reserve the section has with it.
    const int first = Get_Failure_Strain_Plane(section, t, depths, count, N, M, mode, &F, &e1, &e2);
    const double h = section->height;
    const double eTop = Plane_Strain_At(h, e1, e2, section->topLayerDepth);
    const double eBottom = Plane_Strain_At(h, e1, e2, section->bottomLayerDepth);
    const double g = Factor_Or_Rule(gamma, M >= 0.0 ? eBottom : eTop);
    int rc = 0;
    double scaledRatio;
    // Without a usable factor the scaling is left out. A ratio of 0 makes aReq zero or less, so
    // the areas normally stay as designed and the result of 1 tells the caller that the minimum is
    // unverified.
    if (std::fabs(F) < 1e-5 || first != 0) {
        scaledRatio = 0.0;
        rc = 1;
    } else {
        // a section with a reserve needs proportionally less
        scaledRatio = rho * g / F;
    }
    const double aReq = scaledRatio * Ac - aOwn;
    if (aReq <= aNew) return rc;
    for (int i = 0; i < count; ++i)
        areas[i] = w[i] * aReq;
    if (rc == 1) return 1;
    double top, bottom;
    // The plane is searched again because the areas differ from the trial. The result takes its
    // factor and strains from here, so that they match the steel returned.
    rc = Get_Failure_Strain_Plane(section, areas, depths, count, N, M, mode, &F, &top, &bottom);
    result->loadFactor = F;
    result->epsTop = top;
    result->epsBottom = bottom;
    Set_Layer_Strains(section, result);
    result->resultFlags |= 1;
    return rc;
}

namespace {

bool Section_Within_Limits(const CrossSection *s) {
    return s->stripCount >= 1 && s->stripCount <= kSectionMaxStrips && s->layerCount >= 0 &&
           s->layerCount <= kSectionMaxLayers;
}

// Depth of the resultant of the tension-free concrete for the design plane.
double Compression_Depth(const CrossSection *s, const BendingDesignResult *r) {
    const ConcreteLaw law = Tension_Free_Law(s->concrete);
    double Fc, Mc;
    Integrate_Concrete_Strips(&law, s->stripCount, s->stripTop, s->stripBottom, s->widthSlope, s->widthBase,
                              r->epsTop, r->epsBottom, 0.0, s->height, &Fc, &Mc);
    // Returns 0 when the concrete carries no force, which makes Complete_Design leave out the
    // minimum reinforcement.
    return std::fabs(Fc) >= 1e-5 ? Mc / Fc : 0.0;
}

// Depths and areas are taken from the caller's section, because the working copy has lost its
// layer count by then. Without areas the layers are still listed, but with 0 steel.
void Copy_Own_Layers(const CrossSection *section, BendingDesignResult *r, bool withAreas) {
    r->ownLayerCount = section->layerCount;
    for (int i = 0; i < section->layerCount; ++i) {
        r->ownLayerArea[i] = withAreas ? section->layerArea[i] : 0.0;
        r->ownLayerDepth[i] = section->layerDepth[i];
    }
}

bool Is_Ring_Mode(int mode) { return mode == 2 || mode == 3; }

int Complete_Design(int status, double N, double M, double gamma, int mode, BendingDesignResult *r) {
    CrossSection *s = &designSection;
    const bool rings = Is_Ring_Mode(mode);
    const int count = rings ? std::clamp(designBarCount, 0, kSectionMaxBars) : 2;
    const double x = Compression_Depth(s, r);
    // The minimum applies only with a compression zone, a ratio above 0, a load that is not 0 and
    // at least one bar.
    if (Round_to_Decimals(x, 5) > 0.0 && Round_to_Decimals(s->designParam1, 6) > 0.0 &&
        !(std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) && count > 0) {
        if (rings) {
            for (int i = 0; i < count; ++i)
                designBarArea[i] = r->areaTotal / count;
        } else {
            designBarArea[0] = r->areaTop;
            designBarArea[1] = r->areaBottom;
        }
        if (Apply_Minimum_Reinforcement(s, designBarArea, designBarDepth, 0, 1, count, N, M, mode, gamma,
                                        r) != 0)
            status = kBendingStatusMinimumUnverified;
        // The areas may have been raised in place, so they are read back and the total is formed
        // again before the forces below are derived from it.
        if (rings) {
            r->areaTotal = 0.0;
            for (int i = 0; i < count; ++i)
                r->areaTotal += designBarArea[i];
        } else {
            r->areaTop = designBarArea[0];
            r->areaBottom = designBarArea[1];
            r->areaTotal = r->areaTop + r->areaBottom;
        }
    }
    const ConcreteLaw law = Tension_Free_Law(s->concrete);
    double S = 0.0, T = 0.0;
    for (int i = 0; i < count; ++i) {
        const double area = rings ? r->areaTotal / count : (i == 0 ? r->areaTop : r->areaBottom);
        const double z = designBarDepth[i];
        const double eps = Plane_Strain_At(s->height, r->epsTop, r->epsBottom, z);
        const double F = Get_Steel_Stress(&designBarLaw[i], &law, eps) * area;
        // Only bars in tension count, so that S and T give the depth of the tensile resultant.
        // With no tension the depth is set to -1.
        if (F > 0.0) S += F, T += F * z;
    }
    r->tensionDepth = std::fabs(S) >= 1e-10 ? T / S - s->circleRadiusIncrease : -1.0;
    // Computed a second time because the minimum reinforcement may have replaced the strain plane.
    r->compressionDepth = Compression_Depth(s, r);
    return status;
}

int Finish_By_Status(int status, double N, double M, double gamma, int mode, BendingDesignResult *r) {
    if (status <= 0) return Complete_Design(status, N, M, gamma, mode, r);
    // A design that only misses its factor keeps its strains and areas for the caller, whereas the
    // other positive statuses overwrite them with the failure markers.
    if (status == kBendingStatusFactorMissed) {
        r->compressionDepth = Compression_Depth(&designSection, r);
        return status;
    }
    Write_Failure_Markers(r);
    return status;
}

bool Areas_Both_Positive(const BendingDesignResult *r) { return r->areaTop > 1e-6 && r->areaBottom > 1e-6; }

bool Area_Negative(const BendingDesignResult *r) { return r->areaTop < -1e-6 || r->areaBottom < -1e-6; }

// The same design without the section's own layers; the cheaper one (or the
// one that exists) is kept. A design without them that still holds a
// negative area is none: it never went through the repair.
int Compare_Without_Own_Layers(const CrossSection *section, int s1, double N, double M, double gamma,
                               int mode, BendingDesignResult *r) {
    // Changes the working copy, not the caller's section. Only the flipped flag has to go with it:
    // the layered records depend on the steel laws and depths, which stay the same.
    designSection.layerCount = 0;
    designSection.designFlags &= ~kDesignFlagFlipped; // the upside-down copy held the own layers
    Clear_Design_Values(&scratchDesignResult);
    const int s2 = Design_Global_Safety_Factor(&scratchDesignResult, N, M, gamma);
    // The design without own layers wins when it needs less new steel or when the first one
    // failed. Totals of 12 with them and 10 without select the second; with equal totals the own
    // layers stay.
    if (s2 <= 0 && !Area_Negative(&scratchDesignResult) &&
        (r->areaTotal > scratchDesignResult.areaTotal || s1 > 0)) {
        const int status = s1 > 0 && s2 == 0 ? kBendingStatusOwnLayersDropped : s2;
        *r = scratchDesignResult;
        Copy_Own_Layers(section, r, false);
        return Complete_Design(status, N, M, gamma, mode, r);
    }
    Copy_Own_Layers(section, r, true);
    return Finish_By_Status(s1, N, M, gamma, mode, r);
}

// A factor this small would select the strain-dependent rule: no repair
// factor goes down to it.
const double kLowestRepairFactor = 1e-5;

// The factor a repaired design has to reach: the caller's gamma, or the
// strain-dependent factor of its tension layer, less a tolerance of 0.005.
double Required_Factor(double gamma, const BendingDesignResult *r) {
    return std::fabs(gamma) >= 1e-5 ? gamma - 0.005 : Get_Strain_Dependent_Factor(r->epsBottomLayer) - 0.005;
}

// Stepped factor search of the negative-area repair. Under heavy compression
// the two-layer design flips between two positive areas (factor too high)
// and a negative one (too low); the factor is stepped towards the boundary,
// where one layer alone carries the load. A lowered design that misses the
// required factor is not kept: below it no design could pass. The result
// holds the design of the last factor kept; 0 when it has no negative area.
int Repair_Failure(int status) {
    return status == kBendingStatusBudgetExhausted ? status : kBendingStatusRepairFailed;
}

int Search_One_Sided_Factor(BendingDesignResult *r, double N, double M, double gamma, double start,
                            int status) {
    const int kRounds = 3, kStepsPerWay = 102, kMaxDesigns = 1000;
    double factor = start, step = 0.1;
    int designs = 0;
    bool stepReset = false;
    // One design with a new factor, written straight into the caller's result. It returns false on
    // an exhausted budget or a failed design, and status then holds the reason.
    auto redesign = [&](double f) {
        if (Design_Budget_Exhausted()) {
            status = kBendingStatusBudgetExhausted;
            return false;
        }
        factor = f;
        ++designs;
        status = Design_Global_Safety_Factor(r, N, M, f);
        return status <= 0;
    };
    // A round lowers the factor while both areas are positive, then raises it until no area is
    // negative, and the next round repeats this with half the step. From 2.0, steps of 0.1 may
    // reach 1.8 with a negative area and go back to 1.9; the second round then tries 1.85.
    // Lowering comes first, so that a round ends on the side without negative steel.
    for (int round = 0; round < kRounds && designs <= kMaxDesigns; ++round) {
        for (int i = 0; i < kStepsPerWay && designs <= kMaxDesigns && Areas_Both_Positive(r); ++i) {
            if (factor - step <= kLowestRepairFactor) break;
            // The design is saved with its factor and status, because redesign overwrites all
            // three. They must be restored together, or the next step would start from a factor
            // that does not belong to the result.
            const BendingDesignResult kept = *r;
            const double keptFactor = factor;
            const int keptStatus = status;
            if (!redesign(factor - step)) return Repair_Failure(status);
            if (r->loadFactor < Required_Factor(gamma, r)) {
                *r = kept, factor = keptFactor, status = keptStatus;
                break;
            }
        }
        for (int i = 0; i < kStepsPerWay && designs <= kMaxDesigns && Area_Negative(r); ++i)
            if (!redesign(factor + step)) return Repair_Failure(status);
        if (designs > 499) {
            step = stepReset ? step * 0.9 : 0.09;
            stepReset = true;
        } else {
            step *= 0.5;
        }
    }
    if (status > 0 || Area_Negative(r)) return kBendingStatusRepairFailed;
    // What is still negative here lies within the 1e-6 tolerance. It is set to 0 and the total is
    // formed again to match.
    if (r->areaTop < 0.0) r->areaTop = 0.0;
    if (r->areaBottom < 0.0) r->areaBottom = 0.0;
    r->areaTotal = r->areaTop + r->areaBottom;
    return status;
}

} // namespace

// Gives other source files access to the finishing step, which is local to this one. The working
// section and the bar arrays must still belong to the design being finished.
int Finish_Bending_Design(int status, double N, double M, double gamma, int mode, BendingDesignResult *r) {
    return Finish_By_Status(status, N, M, gamma, mode, r);
}

void Clear_Bending_Result(BendingDesignResult *r) { Clear_Design_Values(r); }

namespace {

// Depth of the design entry's own recursion (mode 1 designs its fallback in
// mode 0): the outermost call starts the evaluation budget.
int designDepth = 0;

struct Design_Depth_Guard {
    Design_Depth_Guard() {
        if (designDepth++ == 0) Start_Design_Budget();
    }
    ~Design_Depth_Guard() { --designDepth; }
    // A copy would count the depth down twice, and a later design could then start with the wrong
    // depth and miss its budget reset.
    Design_Depth_Guard(const Design_Depth_Guard &) = delete;
    Design_Depth_Guard &operator=(const Design_Depth_Guard &) = delete;
};

} // namespace

// Designs the steel for one load. Modes 1 to 3 go to their own functions; mode 0 fills the shared
// working section and bar arrays, designs, repairs negative areas and finishes the result. A
// status of 0 or below means a design was found, a positive one that it failed or missed its
// factor. The working data is global, so two designs must not run at the same time.
int Design_Section_Bending_Axial(const CrossSection *section, double N, double M, double gamma, int mode,
                                 BendingDesignResult *result) {
    const Design_Depth_Guard depth;
    Clear_Design_Values(result);
    if (!Section_Within_Limits(section)) {
        Write_Failure_Markers(result);
        return kBendingStatusBadSection;
    }
    if (mode == 1) return Design_Symmetric_Mode(section, N, M, gamma, result);
    if (mode == 2 || mode == 3) return Design_Ring_Mode(section, N, M, gamma, mode, result);
    designBarCount = 2;
    designBarLaw[0] = section->steel[0];
    designBarDepth[0] = section->topLayerDepth;
    designBarLaw[1] = section->steel[1];
    designBarDepth[1] = section->bottomLayerDepth;
    // The caller's section stays unchanged; what follows in this mode works on the copy and may
    // alter it.
    designSection = *section;
    designSection.designFlags = 0; // a fresh copy: nothing cached yet
    const bool ownLayers = designSection.layerCount > 0;

    int status = kStrainPathSearch ? Design_Strain_Path_Search(result, N, M, gamma)
                                   : Design_Global_Safety_Factor(result, N, M, gamma);
    // A failure with own layers is not final, since the design may still succeed without them.
    if (status > 0)
        return ownLayers ? Compare_Without_Own_Layers(section, status, N, M, gamma, mode, result)
                         : Finish_By_Status(status, N, M, gamma, mode, result);

    const double a0 = result->areaTop, a1 = result->areaBottom;
    if (a0 >= -1e-6 && a1 >= -1e-6)
        return ownLayers ? Compare_Without_Own_Layers(section, status, N, M, gamma, mode, result)
                         : Complete_Design(status, N, M, gamma, mode, result);

    // negative-area repair: the more negative area goes to 0, the other
    // takes the difference; the design is redone with the failure factor of
    // that reinforcement
    if (a0 < -1e-6 && a1 <= a0)
        designBarArea[0] = a0 - a1, designBarArea[1] = 0.0;
    else if (a0 < -1e-6)
        designBarArea[0] = 0.0, designBarArea[1] = a1 - a0;
    else
        designBarArea[0] = a0 - a1, designBarArea[1] = 0.0;
    // Areas of -3 and -5 have become 2 and 0, -3 and 4 have become 0 and 7, and 4 and -3 have
    // become 7 and 0. A failed search leaves the factor at 0, which cannot pass the test below
    // unless the design's own factor is 0 as well.
    double F = 0.0, top, bottom;
    if (Get_Failure_Strain_Plane(&designSection, designBarArea, designBarDepth, designBarCount, N, M, mode,
                                 &F, &top, &bottom) != 0)
        F = 0.0;
    // a repaired reinforcement below the design's factor is only a start for
    // the factor search
    const bool carries = result->loadFactor <= F;
    if (!carries && !(F > kLowestRepairFactor)) {
        Write_Failure_Markers(result);
        return kBendingStatusRepairFailed;
    }
    // The redesign uses the factor that the one-sided steel reaches, so its areas should come out
    // near that steel, with one layer close to 0.
    status = Design_Global_Safety_Factor(result, N, M, F);
    if (!carries && status > 0) {
        Write_Failure_Markers(result);
        return kBendingStatusRepairFailed;
    }
    // Two positive areas or a negative one show that the factor is off the boundary where one
    // layer alone suffices, so it is searched in steps starting from F.
    if (status <= 0 && (Areas_Both_Positive(result) || Area_Negative(result))) {
        status = Search_One_Sided_Factor(result, N, M, gamma, F, status);
        if (status == kBendingStatusRepairFailed || status == kBendingStatusBudgetExhausted) {
            Write_Failure_Markers(result);
            return status;
        }
    }
    // The repair worked with its own factor, so the result is measured against the one asked for:
    // with gamma 1.75 a design reaching less than 1.745 is marked.
    if (Required_Factor(gamma, result) > result->loadFactor) status = kBendingStatusFactorMissed;
    if (ownLayers) return Compare_Without_Own_Layers(section, status, N, M, gamma, mode, result);
    return Finish_By_Status(status, N, M, gamma, mode, result);
}
