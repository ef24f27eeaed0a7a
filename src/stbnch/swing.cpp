// Fatigue check of a reinforced-concrete section (EN 1992-1-1 6.8).
#include "stbnch/swing.h"

#include "foundation/geometry/transform.h"
#include "foundation/memhooks.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "section/section_laws.h"
#include "section/section_model.h"
#include "section/section_properties.h"
#include "section/shear_design.h"
#include "section/shear_formulas.h"
#include "section/strain_plane.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr double kStrainTolerance = 1.19e-7;
// Lets a range exceed its limit by rounding error without triggering another raise.
constexpr double kRangeTolerance = 1.0000001192092896;
// Bounds the outer loop and also the counter of raises, which failed solves and exceeded stress
// ranges share.
constexpr int kMaxPasses = 1000;
constexpr int kRingPositions = 32;

// Starts inverted, so the first Add sets both ends. An entry that never received a value keeps max
// below min, which Clamp_Layer turns into zeros.
struct Extremes {
    double max = -DBL_MAX;
    double min = DBL_MAX;
    void Add(double v) {
        max = std::max(max, v);
        min = std::min(min, v);
    }
    double Range() const { return max - min; }
};

// The section, freed on every way out.
struct SectionHolder {
    // May be null when the allocation fails; Check_Fatigue_Section tests it before use.
    CrossSection *section = static_cast<CrossSection *>(KVO_CALLOC(1, sizeof(CrossSection)));
    ~SectionHolder() {
        if (section != nullptr) KVO_FREE(section);
    }
    SectionHolder() = default;
    SectionHolder(const SectionHolder &) = delete;
    SectionHolder &operator=(const SectionHolder &) = delete;
};

// Private copy for the shear design, so the caller's set is not handed to it. The set is
// initialised before the allocation, which lets the destructor free it even when the constructor
// stopped early; ok tells whether it can be used.
struct MaterialCopy {
    MaterialSet set{};
    bool ok = false;
    explicit MaterialCopy(const MaterialSet *source) {
        Init_Material_Set(&set);
        if (Alloc_Material_Set(&set, 1, 2) != 0) return;
        Copy_Material_Set(source, &set);
        ok = set.concretes != nullptr && set.steels != nullptr;
    }
    ~MaterialCopy() { Free_Material_Set(&set); }
    MaterialCopy(const MaterialCopy &) = delete;
    MaterialCopy &operator=(const MaterialCopy &) = delete;
};

// n zero-filled doubles through the allocation hooks; data is null when they fail.
struct TrackedArray {
    // At least one element is requested even for n = 0, so null always means failure.
    double *data;
    explicit TrackedArray(int n)
        : data(static_cast<double *>(KVO_CALLOC(static_cast<std::size_t>(std::max(n, 1)), sizeof(double)))) {}
    ~TrackedArray() {
        if (data != nullptr) KVO_FREE(data);
    }
    TrackedArray(const TrackedArray &) = delete;
    TrackedArray &operator=(const TrackedArray &) = delete;
    double &operator[](int i) { return data[i]; }
};

// The bar layout of one pass: two layers, or the positions of one or two bar rings.
struct BarLayout {
    // For two layers index 0 is the bottom and 1 the top. The stress extremes in
    // Check_Fatigue_Section use the same indices, so the order must not change between passes.
    int count = 0;
    int outerCount = 0; // circles: positions 0..outerCount-1 on the outer ring, then the inner ring
    double area[kSectionMaxBars]{};
    double depth[kSectionMaxBars]{};
};

bool Is_Circle(const FatigueInput *in) { return in->shape == 3; }

// Reads the current areas, so it has to run again after every raise. Areas given in cm2 become m2,
// 12.5 giving 0.00125, and negative ones count as none.
void Lay_Out_Bars(const FatigueInput *in, const CrossSection *s, BarLayout &b) {
    if (!Is_Circle(in)) {
        b.count = 2;
        b.area[0] = std::max(in->bottomArea, 0.0) * 1e-4;
        b.area[1] = std::max(in->topArea, 0.0) * 1e-4;
        b.depth[0] = s->bottomLayerDepth;
        b.depth[1] = s->topLayerDepth;
        return;
    }
    const double centre = s->height / 2.0;
    b.count = 0;
    for (int k = 0; k < kRingPositions; ++k) {
        // Each position carries 1/32 of the ring's area at steps of 11.25 degrees; k = 8 is the
        // lowest point, centre plus radius.
        b.area[b.count] = std::max(in->bottomArea, 0.0) * 1e-4 / kRingPositions;
        b.depth[b.count++] = centre + s->outerRingRadius * std::sin(k * kPi / 16.0);
    }
    b.outerCount = b.count;
    if (in->topFlangeThickness > 0 && in->topArea > 1e-5 && in->bottomArea > in->topArea - 0.001) {
        // The inner ring gets positions in proportion to its area: 10 cm2 inside and 40 cm2
        // outside give 8. A very small share rounds to 0, which leaves the ring out and keeps the
        // loop from dividing by zero.
        const int inner =
            std::min(kRingPositions, static_cast<int>(std::lround(32.0 * in->topArea / in->bottomArea)));
        for (int k = 0; k < inner; ++k) {
            b.area[b.count] = in->topArea * 1e-4 / inner;
            b.depth[b.count++] = centre + s->innerRingRadius * std::sin(k * 2.0 * kPi / inner);
        }
    }
}

// Adds one step where the strain plane shows tension; false when it shows none.
bool Add_Step_By_Strains(FatigueInput *in, double epsTop, double epsBottom, bool initialStrain, double step) {
    // For a circle bottomArea stands for the outer ring, so tension at either edge raises that one
    // area. For other shapes each edge in tension raises its own layer.
    const bool circle = Is_Circle(in);
    if (epsTop > kStrainTolerance) {
        (circle ? in->bottomArea : in->topArea) += step;
        if (epsBottom > kStrainTolerance && !circle) in->bottomArea += step;
        return true;
    }
    if (epsBottom > kStrainTolerance) {
        in->bottomArea += step;
        return true;
    }
    // With an initial strain a plane of exactly zero strains shows no direction, so both layers
    // are raised to give the next solve something to work with.
    if (initialStrain && epsTop == 0.0 && epsBottom == 0.0) {
        in->bottomArea += step;
        if (!circle) in->topArea += step;
        return true;
    }
    return false;
}

// The factor by which a layer whose range ratio q exceeds 1 is raised.
double Raise_Factor(double q, double area, double step, bool firstPass, double grossArea) {
    // The smallest raise is one area step, but at least 0.1 percent, so every pass makes progress.
    // Otherwise the square root of q is used, capped at 1.1 on the first pass and at 1.5 for large
    // ratios. For q = 1.44 on a large layer this gives 1.1 first and 1.2 later; for q = 4 it gives
    // 1.5 instead of 2.
    double f0 = 1.0 + step / area;
    if (step / area < 0.001) f0 = 1.001;
    if (f0 > std::sqrt(q)) return f0;
    if (firstPass && q > 1.21) return 1.1;
    if (q > 2.25 && area > 0.001 * grossArea) return 1.5;
    return std::sqrt(q);
}

// Keeps stresses within the design yield strength; limit must not be negative. A layer without
// values comes out as max = -limit and min = limit, which the last line sets to zero.
void Clamp_Layer(Extremes &e, double limit) {
    e.max = std::clamp(e.max, -limit, limit);
    e.min = std::clamp(e.min, -limit, limit);
    if (e.max < e.min) e.max = e.min = 0;
}

// Turns the sign convention round: compression becomes a positive amount and tension counts as
// none.
double Compression_Of(double stress) { return stress < 0 ? -stress : 0.0; }

// The largest |stress| (kN/m2) of a bilinear bar law between the strains epsMin and epsMax; infinite for
// a law of another form. Both branches are linear beyond yield, so the ends and the yield stress bound it.
double Bar_Stress_Bound(const SteelLaw &law, const ConcreteLaw &concrete, double epsMin, double epsMax) {
    // An infinite bound tells Raising_Cannot_Help to make no statement, so unusual laws merely
    // lose the shortcut.
    if (!(law.Es > 0 && law.fy > 0 && law.EsC > 0 && law.fyC > 0)) return HUGE_VAL;
    double bound = std::max(law.fy, law.fyC) + 0.01; // the elastic branch ends within 0.005 of fy
    bound = std::max({bound, std::fabs(Get_Steel_Stress(&law, nullptr, epsMin)),
                      std::fabs(Get_Steel_Stress(&law, nullptr, epsMax))});
    // A law on net section deducts the displaced concrete's stress, so the largest concrete stress
    // is added to the bound.
    if (law.netSection != 0) bound += std::max(concrete.fc, concrete.fct);
    return std::isfinite(bound) ? bound : HUGE_VAL;
}

// Whether the concrete law keeps its stresses within fc in compression and fct in tension, as the
// strip integration reads it (the curves only between zero and their peak strain).
bool Concrete_Law_Bounded(const ConcreteLaw &c) {
    // A false answer only prevents the early exit; it never ends a check.
    if (!(c.fc >= 0 && c.fct >= 0 && c.epsCu <= c.epsC2 && c.epsC2 < 0)) return false;
    if (!(c.epsFct >= 0)) return false; // 0: the full f_ct at once
    return c.kind == 1 ? c.exponent > 1 : c.exponent > 0;
}

// After a failed solve whose step went to one layer only (raised: 0 bottom, 1 top). Taken about that
// layer, the moment M - N (d - z_r) owes nothing to the layer's own force, so however far it is raised
// only the concrete and the other layer can carry it: concrete at most f_c in compression and f_ct in
// tension, the other layer at its largest stress and the largest area the remaining passes can give it.
// When even that falls short, with room for the solver's tolerances, no later pass can find a plane and
// the loop could only run on to its pass limit.
bool Raising_Cannot_Help(const CrossSection *s, const BarLayout &b, int raised, double otherAreaMax, double N,
                         double M) {
    // Every false below just lets the raising go on, so each doubtful case returns false. Only a
    // clear shortfall of the attainable moment returns true.
    const ConcreteLaw &c = s->concrete;
    if (s->height <= 0 || s->layerCount < 0 || s->layerCount > kSectionMaxLayers || c.epsInitial != 0.0 ||
        !Concrete_Law_Bounded(c))
        return false;
    for (int i = 0; i < s->layerCount; ++i)
        if (s->layerArea[i] != 0.0) return false; // bars of the section's own would need bounds of their own
    const double d = b.depth[raised];
    // Works for exactly two layers; the caller leaves circles out.
    const int other = 1 - raised;
    // Accepted planes keep the compressed edge within 1.001 eps_cu and the bars within 1.001 eps_u.
    const double epsMin = 1.001 * c.epsCu, epsMax = std::max(1.001 * s->steel[0].epsU, 0.0);
    const double sigma = std::max(Bar_Stress_Bound(s->steel[0], c, epsMin, epsMax),
                                  Bar_Stress_Bound(s->steel[1], c, epsMin, epsMax));
    if (!std::isfinite(sigma)) return false;
    // One-sided first moments of the strips about d; the allowance covers the Gauss rule on a piece
    // that the kink at d cuts (at most 0.0073 b L^2 for the three-point rule on a piece of length L).
    double below = 0, above = 0;
    for (int k = 0; k < s->stripCount; ++k) {
        const double zt = s->stripTop[k], zb = s->stripBottom[k], w = s->widthBase[k];
        // The closed formula holds for strips of constant width only.
        if (s->widthSlope[k] != 0.0 || w < 0 || zb < zt) return false;
        const double allowance = 0.01 * w * (zb - zt) * (zb - zt);
        const auto sq = [](double v) { return v > 0 ? v * v : 0.0; };
        // Integrates width times distance from d, counting only the part on one side. A strip 0.3
        // wide from 0 to 0.5 with d = 0.45 gives 0.000375 below and 0.030375 above, each plus an
        // allowance of 0.00075.
        below += w / 2.0 * (sq(zb - d) - sq(zt - d)) + allowance;
        above += w / 2.0 * (sq(d - zt) - sq(d - zb)) + allowance;
    }
    const double steel = otherAreaMax * 1e-4 * sigma * std::fabs(b.depth[other] - d);
    // Compression below d and tension above it both turn the same way, which gives the lower
    // limit; swapping the two stresses gives the upper one. The other layer can add its full
    // moment to either.
    const double least = -c.fc * below - c.fct * above - steel;
    const double most = c.fc * above + c.fct * below + steel;
    const double lever = d - s->referenceDepth;
    // The load moment taken about the raised layer. N = -500, M = 100 and a lever of 0.2 give 200,
    // with a room of about 10 on each side.
    const double needed = M - N * lever;
    const double room = 0.05 * (std::fabs(M) + std::fabs(N * lever)) + 0.01 * (1.0 + std::fabs(lever));
    return needed < least - room || needed > most + room;
}

// Compares each state with the next and the last with the first. Equal states have no stress
// range, so there is nothing to check.
bool Equal_States(const FatigueInput *in, bool withShear) {
    const int n = in->loadCount;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (std::fabs(in->axialForces[i] - in->axialForces[j]) > 0.001) return false;
        if (std::fabs(in->moments[i] - in->moments[j]) > 0.001) return false;
        if (withShear && std::fabs(in->shearForces[i] - in->shearForces[j]) > 0.001) return false;
    }
    return true;
}

// Runs before any early return, so no result of an earlier call remains. The areas are not
// cleared, since they are input as well as output.
void Clear_Results(FatigueInput *in) {
    for (double *v : {&in->bottomStressMax,
                      &in->topStressMax,
                      &in->bottomStressMin,
                      &in->topStressMin,
                      &in->bottomStressMaxFirst,
                      &in->topStressMaxFirst,
                      &in->bottomStressMinFirst,
                      &in->topStressMinFirst,
                      &in->concreteStressMin,
                      &in->concreteStressMax,
                      &in->concreteLeastCompressionFirst,
                      &in->concreteMaxCompressionFirst,
                      &in->concreteUtilization,
                      &in->concreteLhs,
                      &in->concreteRhs,
                      &in->stirrupStressMax,
                      &in->stirrupStressMin,
                      &in->strutStressMin,
                      &in->strutStressMax,
                      &in->shearRefMin,
                      &in->shearRefMax,
                      &in->shearUtilization,
                      &in->shearLhs,
                      &in->shearRhs})
        *v = 0;
}

// Areas of -1 mark a section that could not be checked, as opposed to areas of 0.
void Mark_Cannot_Check(FatigueInput *in) {
    in->bottomArea = in->topArea = -1;
    in->bottomStressMax = in->topStressMax = in->bottomStressMin = in->topStressMin = 0;
}

// EN 1992-1-1 6.8.7(1), Eq. (6.72) to (6.77), over the edge extremes.
void Check_Concrete(FatigueInput *in, const Extremes *edges, int edgeCount, double fck) {
    // Goes through the top and bottom edge of every strip and keeps the values of the edge with
    // the highest utilization. A utilization of -1 means that no valid check was possible.
    const double fcdFat = in->concreteFatigueStrength;
    if (!(fcdFat > 0)) {
        in->concreteUtilization = -1;
        return;
    }
    double best = -DBL_MAX;
    for (int j = 0; j < edgeCount; ++j) {
        const Extremes &e = edges[j];
        const double sMin = Compression_Of(e.max); // the least compression of the edge
        const double sMax = Compression_Of(e.min); // the largest compression
        const double eMax = sMax / fcdFat;
        if (in->simplifiedCheck == 0) {
            // An edge with hardly any compression gets R = 1, which removes the root term and
            // avoids a division by zero.
            const double R = sMax <= 0.001 ? 1.0 : sMin / sMax;
            // With a strength of 10 and compressions of 2 and 6, eMax is 0.6 and R is 0.333; the
            // value is 0.6 + 0.350 = 0.950, which passes.
            const double value = eMax + 0.42857142857142855 * std::sqrt(std::max(0.0, 1.0 - R));
            if (value > best) {
                best = value;
                in->concreteUtilization = in->concreteLhs = value;
                in->concreteRhs = 1.0;
                in->concreteStressMin = sMin, in->concreteStressMax = sMax;
            }
        } else {
            // The caps of 0.9 and 0.8 with a little room for rounding; the higher strength classes
            // get the lower one.
            const double limit = fck < 54.9 ? 0.901 : 0.801;
            // The same stresses of 2 and 6 at a strength of 10 give 0.5 + 0.09 = 0.59, and 0.6 /
            // 0.59 = 1.017 fails.
            const double rhs = 0.5 + 0.45 * sMin / fcdFat;
            // One edge beyond the cap decides the whole check: its values are reported with -1 and
            // the remaining edges are not looked at.
            if (rhs > limit) {
                in->concreteUtilization = -1;
                in->concreteLhs = eMax, in->concreteRhs = rhs;
                in->concreteStressMin = sMin, in->concreteStressMax = sMax;
                return;
            }
            const double ratio = eMax / rhs;
            if (ratio > best) {
                best = ratio;
                in->concreteUtilization = ratio;
                in->concreteLhs = eMax, in->concreteRhs = rhs;
                in->concreteStressMin = sMin, in->concreteStressMax = sMax;
            }
        }
    }
    // Values such as 1.0005 are rounding noise and are reported as exactly fulfilled.
    if (in->concreteUtilization > 1.0 && in->concreteUtilization < 1.001) in->concreteUtilization = 1.0;
}

// The negative stirrup area makes Check_Fatigue_Section return 1.
void Fail_Shear(FatigueInput *in) { in->stirrupArea = in->shearUtilization = -1; }

// The shear part: stirrup stresses and the struts (EN 1992-1-1 6.8.2(3), 6.8.7(2)), or the members
// without shear reinforcement (6.8.7(4)).
void Check_Shear(int mode, FatigueInput *in, double grossArea, double secondMoment, double centroid,
                 double gamma) {
    // First designs each load state for shear, collecting resistances and the inclined lever for
    // the stirrups. Then it checks either the concrete alone or the stirrups and struts, depending
    // on whether stirrups are given.
    const int n = in->loadCount;
    const bool circle = Is_Circle(in);
    // A circle is replaced by the square of equal area. Its height field holds the radius, so a
    // radius of 30 gives a side of 53.17.
    const double hE = circle ? in->height * kSqrtPi : in->height;
    TrackedArray vRdc(n), vRdMax(n), kz(n);
    if (vRdc.data == nullptr || vRdMax.data == nullptr || kz.data == nullptr) {
        Fail_Shear(in);
        return;
    }
    MaterialCopy copy(in->materialSet);
    if (!copy.ok) {
        Fail_Shear(in);
        return;
    }
    ShearDesignRecord r;
    Clear_Shear_Design_Record(&r);
    const bool plain = in->shape == 3 || in->shape == 5 || in->shape == 7;
    r.shape = plain ? 0 : in->shape;
    double b = in->width, bf = in->topFlangeWidth, hf = in->topFlangeThickness;
    double dTop = in->topAxisDistance, dBottom = in->bottomAxisDistance;
    if (circle) {
        b = hE;
        // For a ring topFlangeThickness holds the inner radius, and the web is at most both walls
        // together: radii 30 and 20 leave 20.
        if (in->topFlangeThickness > 0.001) b = std::min(b, 2.0 * in->height - 2.0 * in->topFlangeThickness);
        dTop = dBottom = kSqrtPi * in->bottomAxisDistance;
    }
    // When the top part is narrower than the web, the roles change: width 60 with a top part 30
    // wide and 20 high on a height of 50 becomes a web of 30 and a flange 60 wide and 30 high.
    if (r.shape == 1 && bf < b) {
        std::swap(b, bf);
        hf = in->height - hf;
        std::swap(dTop, dBottom);
    }
    r.webWidth = b;
    r.topWidth = plain ? 0 : bf;
    r.topFlangeThickness = plain ? 0 : hf;
    r.bottomFlangeThickness = plain ? 0 : in->bottomFlangeThickness;
    r.bottomFlangeWidth = in->bottomFlangeWidth;
    r.height = hE;
    r.grossArea = grossArea;
    r.secondMoment = secondMoment;
    r.centroidDepth = centroid;
    r.topAxisDistance = dTop;
    r.bottomAxisDistance = dBottom;
    r.longitudinalCover = in->longitudinalCover;
    r.stirrupAngle = in->stirrupAngle;
    r.memberKind = (in->shape == 5 || in->shape == 7) ? 2 : in->shearMemberKind;
    r.stirrupSteelClass = in->stirrupSteelClass;
    r.strutAngle = in->strutAngleDeg;
    r.fixedStrutRule = in->fixedStrutRule;
    r.compressionZoneOnD = 1;
    r.applyVmin = 1;
    r.materialSet = &copy.set;
    for (int i = 0; i < n; ++i) {
        const double V = std::fabs(in->shearForces[i]);
        r.shearForce = r.reducedShearForce = V;
        double N = in->axialForces != nullptr ? in->axialForces[i] : 0;
        double M = in->moments != nullptr ? in->moments[i] : 0;
        // The sign of the moment selects the layer in tension. Without a moment, an axial tension
        // counts both layers, and in the remaining case no steel is counted and the full height is
        // used.
        if (M > 0.001) {
            r.tensionSteelArea = in->bottomArea, r.effectiveDepth = hE - dBottom;
        } else if (M < -0.001) {
            r.tensionSteelArea = in->topArea, r.effectiveDepth = hE - dTop;
        } else if (N > 0.001) {
            M = 0;
            r.tensionSteelArea = in->bottomArea + in->topArea, r.effectiveDepth = hE - dTop - dBottom;
        } else {
            r.tensionSteelArea = 0, r.effectiveDepth = hE;
        }
        r.axialForce = N;
        r.bendingMoment = M;
        // One state that cannot be designed ends the whole shear part, since a range needs all
        // states.
        if (Design_Shear_Section(mode, &r) & kShearFailed) {
            in->stirrupArea = -1;
            return;
        }
        vRdc[i] = r.concreteResistance;
        vRdMax[i] = r.maxResistance;
        // An angle below 0.0573 degrees, 0.001 in radians, counts as not given and means vertical
        // stirrups.
        double alpha = r.stirrupAngle < 0.0573 ? 90.0 : r.stirrupAngle;
        const double tanT = std::tan(r.strutAngleResult / kDegreesPerRadian);
        // Stays 0 when the design gave no strut angle; kz then stays 0 as well and the state adds
        // no stress. A tangent of 0.4 gives 0.632, a steeper strut and so higher stirrup forces
        // than in the static design.
        double tanFat = 0;
        if (tanT >= 1.0)
            tanFat = tanT;
        else if (tanT > 1e-6)
            tanFat = std::sqrt(tanT); // EN 1992-1-1, 6.8.2(3): tan theta_fat = sqrt(tan theta) <= 1
        if (tanFat > 0) {
            const double a = alpha / kDegreesPerRadian;
            const double cotA = alpha >= 89.999 ? 0.0 : 1.0 / std::tan(a);
            // For vertical stirrups this is the lever arm divided by tanFat, so 0.632 gives 1.58
            // times the lever arm.
            kz[i] = (1.0 / tanFat + cotA) * std::sin(a) * r.leverArm;
        }
    }
    const MaterialSet *set = in->materialSet;
    const double fck = set->concretes[0].fck;
    const double limit = fck < 54.9 ? 0.901 : 0.801;
    if (in->stirrupArea <= 0.001) {
        if (in->checkConcrete == 0) return;
        // Without stirrups only the simplified check has a rule for the concrete, so the other
        // method reports -1.
        if (in->simplifiedCheck == 0) {
            in->shearUtilization = in->shearLhs = in->shearRhs = -1;
            in->strutStressMin = in->strutStressMax = 0;
            return;
        }
        // The extremes are taken with their signs, because a reversal of the shear force follows a
        // different rule.
        int iMin = 0, iMax = 0;
        for (int i = 1; i < n; ++i) {
            if (in->shearForces[i] < in->shearForces[iMin]) iMin = i;
            if (in->shearForces[i] > in->shearForces[iMax]) iMax = i;
        }
        double vMin = in->shearForces[iMin], vMax = in->shearForces[iMax];
        double rMin = vRdc[iMin], rMax = vRdc[iMax];
        // A state without a resistance borrows that of the other extreme, which keeps the
        // quotients below defined.
        if (rMin < 0.001) rMin = rMax;
        if (rMax < 0.001) rMax = rMin;
        if (std::fabs(vMax - vMin) < 0.001 || rMax < 0.001) return;
        // Puts the force of larger magnitude into vMax and moves its resistance along, so the two
        // stay paired.
        if (std::fabs(vMin) > std::fabs(vMax)) std::swap(vMin, vMax), std::swap(rMin, rMax);
        const double ratio = vMin / vMax;
        double lhs = 0, rhs = 0, util = 0;
        if (ratio < 0) {
            lhs = std::fabs(vMax) / rMax;
            rhs = 0.5 - std::fabs(vMin) / rMin; // Eq. (6.79)
            // Near 0.5 the right side falls to 0 and the quotient loses its meaning, so -1 is
            // reported. With -20 and 60 against 150, lhs is 0.4, rhs is 0.367 and the utilization
            // is 1.09.
            util = std::fabs(vMin) / rMin > 0.499 ? -1 : lhs / rhs;
        } else if (ratio < 0.999) {
            lhs = std::fabs(vMax) / rMax;
            // With 20 and 60 against 150 the right side is 0.5 + 0.06 = 0.56 and the utilization
            // is 0.4 / 0.56 = 0.71.
            rhs = 0.5 + 0.45 * std::fabs(vMin) / rMin; // Eq. (6.78)
            util = rhs > limit ? -1 : lhs / rhs;
        }
        in->shearUtilization = util, in->shearLhs = lhs, in->shearRhs = rhs;
        in->strutStressMin = vMin, in->strutStressMax = vMax;
        in->shearRefMin = rMin, in->shearRefMax = rMax;
    } else {
        const AnnexRecordEC2 *annex = set->annex;
        double nu = 0.75;
        int method = kEC2MethodValue;
        // The bridge part takes precedence over the building part when both are set; without an
        // annex the values set above remain.
        if (annex != nullptr && set->en1992Part2 != 0) {
            nu = annex->naDeSwitch != 0 ? annex->nu1Bridge : annex->nuShear;
            method = annex->naDeSwitch != 0 ? annex->nu1BridgeMethod : annex->nuShearMethod;
        } else if (annex != nullptr && set->en1992Part1 != 0) {
            nu = annex->naDeSwitch != 0 ? annex->nu1 : annex->nuShear;
            method = annex->naDeSwitch != 0 ? annex->nu1Method : annex->nuShearMethod;
        }
        nu = Apply_Nu_Method(nu, method, fck) * set->concretes[0].eta1;
        const double fcd = set->concretes[0].fcd;
        Extremes sw, cw;
        for (int i = 0; i < n; ++i) {
            const double V = std::fabs(in->shearForces[i]);
            // A state without shear, lever or resistance still counts with zero stress, since it
            // may form the lower end of the range.
            if (V < 0.001 || kz[i] <= 0 || vRdMax[i] <= 0) {
                sw.Add(0), cw.Add(0);
                continue;
            }
            // Gives N/mm2 from kN, cm and cm2 per metre: V = 100, kz = 60 and a stirrup area of 10
            // yield 166.7.
            sw.Add(1000.0 * V / (kz[i] * in->stirrupArea));
            // The strut stress is the used share of the strut resistance times its reduced design
            // strength.
            cw.Add(V / vRdMax[i] * fcd * nu);
        }
        if (in->checkSteel != 0) {
            in->stirrupStressMax = gamma * sw.max;
            in->stirrupStressMin = gamma * sw.min;
            if (in->raiseReinforcement != 0 && in->stirrupStressRangeLimit > 0) {
                // Stirrup stress is inversely proportional to the stirrup area, so one
                // multiplication meets the limit: a range of 200 against 160 raises the area by
                // 1.25 and divides the stresses by the same number.
                const double s = (in->stirrupStressMax - in->stirrupStressMin) / in->stirrupStressRangeLimit;
                if (s > 1) {
                    in->stirrupArea *= s;
                    in->stirrupStressMax /= s;
                    in->stirrupStressMin /= s;
                }
            }
        }
        if (in->checkConcrete != 0) {
            const double strength = nu * in->concreteFatigueStrength;
            if (strength > 0) {
                const double eMax = cw.max / strength;
                const double rhs = 0.5 + 0.45 * cw.min / strength;
                in->shearLhs = eMax, in->shearRhs = rhs;
                in->shearUtilization = rhs > limit ? -1 : eMax / rhs;
            } else {
                in->shearUtilization = -1;
            }
            in->strutStressMin = cw.min, in->strutStressMax = cw.max;
        }
    }
    if (in->shearUtilization > 1.0 && in->shearUtilization < 1.001) in->shearUtilization = 1.0;
}

} // namespace

FatigueInput *Clear_Fatigue_Input(FatigueInput *input) {
    if (input == nullptr) return nullptr;
    *input = FatigueInput{};
    // The two defaults that are not zero: reinforcement may be raised, and stirrups stand upright.
    input->raiseReinforcement = 1;
    input->stirrupAngle = 90.0;
    return input;
}

// For each pass it solves the strain plane of every load state, collects the stress extremes per
// bar and strip edge, and raises the layers whose range is too large; then all states are solved
// again with the new areas. Concrete and shear are checked once at the end with the final areas.
// Returns 0 when checked or when nothing needs checking, and 1 on failure, with negative areas
// telling why.
int Check_Fatigue_Section(int mode, FatigueInput *in) {
    if (in == nullptr) return 1;
    Clear_Results(in);
    MaterialSet *set = in->materialSet;
    // A range needs at least two states, and the code below reads two steels without testing
    // again.
    if (in->axialForces == nullptr || in->moments == nullptr || in->loadCount <= 1 || set == nullptr ||
        set->concretes == nullptr || set->steels == nullptr || set->steelCount < 2) {
        Mark_Cannot_Check(in);
        return 1;
    }
    const bool withShear = in->useShearForces != 0 && in->shearForces != nullptr;
    // No variation means no fatigue: all results stay 0 and the areas stay as given.
    if (Equal_States(in, withShear)) return 0;
    if (mode != 0 && in->checkSteel == 0 && in->checkConcrete == 0) return 0;
    const bool knownShape = (in->shape >= 0 && in->shape <= 3) || (in->shape >= 5 && in->shape <= 7);
    if (set->steels[0].classIndex == kSteelGlassFibre || set->steels[1].classIndex == kSteelGlassFibre ||
        !knownShape) {
        Mark_Cannot_Check(in);
        return 1;
    }
    const double gamma = in->simplifiedCheck != 0 || set->annex == nullptr ? 1.0 : set->annex->gammaFFat;
    const bool rectVariant = in->shape >= 5;
    const double clampBottom = set->steels[0].fyd;
    const double clampTop = rectVariant ? set->steels[1].fyd : set->steels[0].fyd;
    const bool circle = Is_Circle(in);
    const double step = circle ? kFatigueAreaStepCircle : kFatigueAreaStep;
    const int n = in->loadCount;

    SectionHolder holder;
    CrossSection *s = holder.section;
    if (s == nullptr) {
        Mark_Cannot_Check(in);
        return 1;
    }
    Init_Section_Defaults(s);
    const int buildShape = rectVariant ? 0 : in->shape;
    const int netSection = set->netSection;
    // Switched off only while the section is built and restored before the result is tested, so
    // that even a failed build leaves the caller's set unchanged.
    set->netSection = 0;
    const int built =
        Build_Section_From_Component(s, buildShape, in->height, in->width, in->topFlangeThickness,
                                     in->topFlangeWidth, in->bottomFlangeThickness, in->bottomFlangeWidth,
                                     in->topAxisDistance, in->bottomAxisDistance, -1.0, set);
    set->netSection = netSection;
    // Here 0 means failure, unlike the strain plane solver, where 0 is success.
    if (built == 0) {
        Mark_Cannot_Check(in);
        return 1;
    }
    const bool initialStrain = s->concrete.epsInitial != 0.0;
    if (!initialStrain) {
        // Without loads and initial strain there is no stress to check. With an initial strain the
        // concrete is stressed even when unloaded, so the check goes on.
        bool anyLoad = false;
        for (int i = 0; i < n; ++i)
            if (std::fabs(in->axialForces[i]) >= 0.001 || std::fabs(in->moments[i]) >= 0.001 ||
                (withShear && std::fabs(in->shearForces[i]) >= 0.001))
                anyLoad = true;
        if (!anyLoad) return 0;
    }
    // Gross properties; a circle by its radius (the ring rule reads outer and inner radius).
    double Ac, I, zs, Iz, Iyz;
    if (circle)
        Get_Section_Properties(3, in->height, 0, std::max(in->topFlangeThickness, 0.0), 0, 0, 0, &Ac, &I, &zs,
                               &Iz, &Iyz);
    else
        Get_Section_Properties(buildShape, in->height, in->width, in->topFlangeThickness, in->topFlangeWidth,
                               in->bottomFlangeThickness, in->bottomFlangeWidth, &Ac, &I, &zs, &Iz, &Iyz);
    // The gross properties are in cm, the section model is in metres.
    if (!circle) s->referenceDepth = zs * 0.01;
    const double hCm = s->height * 100.0;
    if (circle) {
        const double centre = s->height / 2.0;
        // For circles the layer depths are the highest and lowest points of the outer ring.
        s->topLayerDepth = centre - s->outerRingRadius;
        s->bottomLayerDepth = centre + s->outerRingRadius;
    }

    std::array<Extremes, kSectionMaxBars> bars;
    // Two entries per strip: 2k for its top edge and 2k + 1 for its bottom edge.
    std::array<Extremes, 2 * kSectionMaxStrips> edges;
    int passes = 0;
    bool firstPassDone = false;
    bool stop = false;
    for (int loop = 0; loop < kMaxPasses && !stop; ++loop) {
        // The areas may have changed since the last pass, so extremes from before must not mix
        // with the new ones.
        std::fill(bars.begin(), bars.end(), Extremes{});
        std::fill(edges.begin(), edges.end(), Extremes{});
        // Bars that fill the gross area have no sensible design; -2 records this reason until the
        // end.
        if (in->bottomArea + in->topArea >= Ac) {
            in->bottomArea = -2;
            break;
        }
        BarLayout layout;
        for (int i = 0; i < n && !stop; ++i) {
            const double N = in->axialForces[i], M = in->moments[i];
            // An unloaded state counts as zero stress everywhere, which may well be one end of the
            // range.
            if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) {
                Lay_Out_Bars(in, s, layout);
                for (int j = 0; j < layout.count; ++j)
                    bars[j].Add(0);
                for (int j = 0; j < 2 * s->stripCount; ++j)
                    edges[j].Add(0);
                continue;
            }
            if (in->bottomArea + in->topArea < 0.001 && !initialStrain && I > 0 && Ac > 0) {
                const double sTop = 10.0 * N / Ac - 1000.0 * zs * M / I;
                const double sBottom = 10.0 * N / Ac + 1000.0 * (hCm - zs) * M / I;
                if (sTop > 0 || sBottom > 0) {
                    if (circle) {
                        in->bottomArea = step;
                    } else {
                        if (sTop > 0) in->topArea = step;
                        if (sBottom > 0) in->bottomArea = step;
                    }
                }
            }
            double epsTop = 0, epsBottom = 0;
            // Repeats the solve for this state, adding one area step each time it fails. The
            // raised areas stay for the following states, and the states before are not solved
            // again within this pass.
            for (;;) {
                Lay_Out_Bars(in, s, layout);
                const int solved = Get_Strain_Plane_For_Forces(s, layout.area, layout.depth, layout.count, N,
                                                               M, 0, &epsTop, &epsBottom);
                const bool noReinforcement = in->bottomArea + in->topArea < 0.001;
                // With an initial strain even a solved plane is not accepted without bars, as long
                // as raising is permitted.
                if (solved == 0 && !(noReinforcement && initialStrain && in->raiseReinforcement != 0)) break;
                // The given areas must not be changed, so a state without a plane ends the check.
                if (solved != 0 && in->raiseReinforcement == 0) {
                    in->bottomArea = -1;
                    stop = true;
                    break;
                }
                if (++passes > kMaxPasses - 1 || in->bottomArea + in->topArea >= Ac) {
                    in->bottomArea = passes > kMaxPasses - 1 ? -1 : -2;
                    stop = true;
                    break;
                }
                // Remembered to tell which layer the step goes to, since the test below holds only
                // when a single layer was raised.
                const double before[2] = {in->bottomArea, in->topArea};
                // A plane without tension names no layer to raise, so more steps would have no
                // direction.
                if (!Add_Step_By_Strains(in, epsTop, epsBottom, initialStrain, step)) {
                    in->bottomArea = -1;
                    stop = true;
                    break;
                }
                // When raising cannot help, every later solve fails and the loop ends at its pass limit
                // with -1 (the bars, at most two steps a pass, cannot reach the gross area before): end it
                // here with that result.
                const int left = kMaxPasses - passes + 1;
                const bool raisedBottom = in->bottomArea != before[0], raisedTop = in->topArea != before[1];
                if (!circle && !initialStrain && raisedBottom != raisedTop &&
                    in->bottomArea + in->topArea + 2.0 * step * left < Ac &&
                    Raising_Cannot_Help(s, layout, raisedTop ? 1 : 0,
                                        std::max(raisedTop ? before[0] : before[1], 0.0) + step * left, N,
                                        M)) {
                    in->bottomArea = -1;
                    stop = true;
                    break;
                }
            }
            if (stop) break;
            const double hs = s->height;
            for (int j = 0; j < layout.count; ++j) {
                const double eps = epsTop + (epsBottom - epsTop) * layout.depth[j] / hs;
                // In the section model the bottom layer has law 1, the top layer law 0 and ring
                // bars law 2. Mixing these up would go unnoticed while both steels are equal.
                const SteelLaw *law = circle ? &s->steel[2] : (j == 0 ? &s->steel[1] : &s->steel[0]);
                bars[j].Add(Get_Steel_Stress(law, &s->concrete, eps) * 0.001);
            }
            for (int k = 0; k < s->stripCount; ++k) {
                const double zEdge[2] = {s->stripTop[k], s->stripBottom[k]};
                for (int e = 0; e < 2; ++e) {
                    // The plane is that of the whole section; the concrete's own strain is found
                    // by deducting its initial strain.
                    const double eps = epsTop + (epsBottom - epsTop) * zEdge[e] / hs - s->concrete.epsInitial;
                    edges[2 * k + e].Add(Get_Concrete_Stress(&s->concrete, eps) * 0.001);
                }
            }
        }
        if (stop) break;
        // The two governing layers.
        Extremes bottom, top;
        // Each ring is represented by the bar with the largest range, which need not be the one
        // with the largest stress. Rings without area report zeros.
        if (circle) {
            Lay_Out_Bars(in, s, layout);
            Extremes none;
            none.max = none.min = 0;
            bottom = top = none;
            if (in->bottomArea >= 0.001) {
                double best = -1;
                for (int j = 0; j < layout.outerCount; ++j)
                    if (bars[j].Range() > best) best = bars[j].Range(), bottom = bars[j];
            }
            if (layout.count > layout.outerCount && in->topArea >= 0.001) {
                double best = -1;
                for (int j = layout.outerCount; j < layout.count; ++j)
                    if (bars[j].Range() > best) best = bars[j].Range(), top = bars[j];
            }
        } else {
            bottom = bars[0], top = bars[1];
        }
        Clamp_Layer(bottom, clampBottom);
        Clamp_Layer(top, clampTop);
        // Records the stresses of the reinforcement as given. If a failed solve has already raised
        // an area, passes is above 0 and these results stay 0.
        if (passes == 0 && !firstPassDone) {
            firstPassDone = true;
            const bool hasBottom = in->bottomArea >= 0.001, hasTop = in->topArea >= 0.001;
            in->bottomStressMaxFirst = hasBottom ? gamma * bottom.max : 0;
            in->bottomStressMinFirst = hasBottom ? gamma * bottom.min : 0;
            in->topStressMaxFirst = hasTop ? gamma * top.max : 0;
            in->topStressMinFirst = hasTop ? gamma * top.min : 0;
            for (int j = 0; j < 2 * s->stripCount; ++j) {
                in->concreteLeastCompressionFirst =
                    std::max(in->concreteLeastCompressionFirst, Compression_Of(edges[j].max));
                in->concreteMaxCompressionFirst =
                    std::max(in->concreteMaxCompressionFirst, Compression_Of(edges[j].min));
            }
        }
        // Only the concrete is wanted, and its edge stresses are complete at this point.
        if (mode != 0 && in->checkSteel == 0) break;
        in->bottomStressMax = gamma * bottom.max;
        in->topStressMax = gamma * top.max;
        in->bottomStressMin = gamma * bottom.min;
        in->topStressMin = gamma * top.min;
        if (in->raiseReinforcement == 0) break;
        // EN 1992-1-1, 6.8.5: gamma_F,fat delta sigma_S <= delta sigma_Rsk / gamma_s,fat.
        bool raised = false;
        if (in->steelStressRangeLimit > 0) {
            const Extremes *layer[2] = {&bottom, &top};
            double *area[2] = {&in->bottomArea, &in->topArea};
            for (int L = 0; L < 2; ++L) {
                // A range of 180 against a limit of 150 gives q = 1.2 with gamma 1, so the layer
                // is raised.
                const double q = gamma * layer[L]->Range() / in->steelStressRangeLimit;
                if (!(q > kRangeTolerance)) continue;
                // A factor cannot raise an empty layer, so it begins with one step.
                if (*area[L] < 0.001)
                    *area[L] = step;
                else
                    *area[L] *= Raise_Factor(q, *area[L], step, passes == 0, Ac);
                raised = true;
            }
        }
        if (in->symmetricReinforcement != 0 && !circle && in->bottomArea > -0.1)
            in->bottomArea = in->topArea = std::max(in->bottomArea, in->topArea);
        // The value 2 permits a single raise: the areas are then already raised, while the
        // stresses are those before it.
        if (!raised || in->raiseReinforcement == 2) break;
        if (++passes >= kMaxPasses) {
            in->bottomArea = -2;
            break;
        }
    }
    // Uses the edge extremes of the last pass; a negative area means that they are incomplete.
    if (mode != 0 && in->checkConcrete != 0 && in->bottomArea > -0.1) {
        Check_Concrete(in, edges.data(), 2 * s->stripCount, set->concretes[0].fck);
    }
    // Shape 6 has no shear check here, and a stirrup area entered as negative is reported as
    // failed.
    if (in->shape != 6 && in->bottomArea > -0.1) {
        if (in->stirrupArea < -0.001)
            Fail_Shear(in);
        else if (withShear)
            Check_Shear(mode, in, Ac, I, zs, gamma);
    }
    int result = 0;
    if (in->bottomArea < -0.1) {
        in->bottomStressMax = in->topStressMax = in->bottomStressMin = in->topStressMin = 0;
        in->topArea = -1;
        // The threshold of -1.5 separates the two failure codes and brings every other negative
        // value to exactly -1.
        if (in->bottomArea > -1.5) in->bottomArea = -1; // -2 tells that the bars reached the gross area
        result = 1;
    }
    // A failed shear part fails the whole check, but the bending results already found are kept.
    if (in->stirrupArea < -0.1) {
        in->stirrupStressMax = in->stirrupStressMin = 0;
        result = 1;
    }
    return result;
}
