// Torsion of the truss-model design: the thin-walled closed section, the
// maximum torsional resistance, the torsion reinforcement and the
// interaction with shear (EN 1992-1-1 6.3, DIN 1045-1 10.4, ONORM B 4700).
// Also the values of the shear design that the later steps read.
#include "section/shear_truss_steps.h"

#include "foundation/geometry/transform.h"
#include "foundation/version.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "section/section_properties.h"
#include "section/shear_formulas.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds torsion to a finished shear design by replacing the section with a thin-walled closed one.
// Get_Truss_Design_Values must run first: it collects the family, the material values and the
// shear results, and the other steps read them from there. Get_Torsion_Wall then derives the wall
// and its share of the shear force, and Design_Torsion_Reinforcement uses that wall for the
// resistance, the steel and the interaction with shear. Get_Torsion_Wall_Strut_Cot limits the
// strut inclination for the same wall. Results go into the record, while failures travel as bits
// in the status word.
void Clear_Torsion_Results(ShearDesignRecord *r) {
    for (int i = 0; i < 3; ++i)
        r->torsionStirrups[i] = r->torsionLongitudinal[i] = r->interactionRatio[i] = 0.0;
    r->torsionMaxResistance = r->torsionCrackingMoment = r->torsionShearCheck = 0.0;
}

// A box differs from a plain trapezoid only in having all four walls thicker than 0.001 cm.
bool Is_Box(const ShearDesignRecord *r) {
    return r->shape == kSectionShapeNone && r->leftWallThickness > 0.001 && r->rightWallThickness > 0.001 &&
           r->topWallThickness > 0.001 && r->bottomWallThickness > 0.001;
}

} // namespace

// The shear forces and the torsion moment come from in; section data and shear results come from
// r, which the shear design must have filled. Forces become N, moments Nmm and lengths mm, except
// x and xLim, which stay in cm.
TrussDesignValues Get_Truss_Design_Values(const ShearDesignRecord *in, const ShearDesignRecord *r,
                                          int status) {
    TrussDesignValues v{};
    const MaterialSet *set = r->materialSet;
    const ConcreteEntry &c = set->concretes[0];
    static AnnexRecordEC2 defaultAnnex;
    // The static default outlives the call, so the annex pointer kept in v stays valid.
    if (set->annex == nullptr) Set_EC2_Annex_Defaults(&defaultAnnex);
    const AnnexRecordEC2 *annex = set->annex != nullptr ? set->annex : &defaultAnnex;
    v.annex = annex;
    // The order decides when several switches are set: newStandards = 0 outranks the rest, and
    // ONORM B 4700 outranks EN 1992.
    if (set->newStandards == 0)
        v.family = TrussFamily::Old;
    else if (set->onormB4700 != 0)
        v.family = TrussFamily::Austrian;
    else if (set->en1992Part1 != 0 || set->en1992Part2 != 0)
        v.family = TrussFamily::En;
    else
        v.family = TrussFamily::Din;
    const bool en = v.family == TrussFamily::En;
    v.bridge = en && set->en1992Part2 != 0;
    v.german = en && annex->naDeSwitch != 0;
    v.dinRules = v.family == TrussFamily::Din || v.german;
    v.lightweight = c.lightweight != 0;
    v.edition = Get_Norm_Edition_Switch();
    v.fck = c.fck, v.fcd = c.fcd, v.eta1 = c.eta1, v.fctm = c.fctm;
    v.fctd = r->designTensileStrength;
    v.tauRd = v.family == TrussFamily::Austrian ? Get_Tau_Rd(c.classIndex, c.fck) : 0.0;
    v.kHs = v.german && v.fck >= 50.00000000000004 ? 1.1 - 0.002 * v.fck : 1.0;
    v.z1 = 1.0, v.z2 = 1.0, v.strutCap = 10000.0;
    if (v.family == TrussFamily::Austrian)
        v.z1 = 0.2, v.z2 = 0.6666666666666666, v.strutCap = 0.7;
    else if (v.dinRules)
        v.z1 = 0.3, v.z2 = 0.6;
    // the stirrup angle as the design normalised it
    const double alpha = r->stirrupAngle;
    if (alpha > 89.0) {
        v.cotAlpha = 0.0, v.sinAlpha = 1.0, v.cosAlpha = 0.0;
    } else if (alpha >= 45.0) {
        const double rad = alpha / kDegreesPerRadian;
        v.cotAlpha = 1.0 / std::tan(rad), v.sinAlpha = std::sin(rad), v.cosAlpha = std::cos(rad);
    } else {
        v.cotAlpha = 1.0000000000000002, v.sinAlpha = 0.7071067811865475, v.cosAlpha = 0.7071067811865476;
    }
    v.cotMax = v.bridge ? annex->cotThetaMaxBridge : annex->cotThetaMax;
    if (v.lightweight && v.german && !v.bridge) v.cotMax = std::min(v.cotMax, 2.0);
    if (set->dinFb102 != 0) v.cotMax = 1.75;
    const int steelClass = r->stirrupSteelClass;
    v.lattice = steelClass == kSteelLatticeGirder;
    // Must follow the family block above, because a lattice girder replaces the z1 set there.
    if (v.lattice)
        v.fywd = 420.0 / set->gammaS,
        v.z1 = alpha < 55.0 ? 0.25 : 0.3 * (1.0 + std::sin((alpha - 55.0) / kDegreesPerRadian));
    else if (steelClass >= 0 && steelClass <= 12)
        v.fywd = Get_Steel_Fyk(steelClass) / set->gammaS;
    else if (steelClass == kSteelFreeClass && set->steels != nullptr)
        v.fywd = set->steels[0].fyd;
    // strut efficiency of V_Rd,max
    if (en) {
        double nu1;
        if (v.lightweight)
            nu1 = Apply_Nu_Method(annex->nu1L, annex->nu1LMethod, v.fck);
        else if (v.bridge)
            nu1 = Apply_Nu_Method(annex->nu1Bridge, annex->nu1BridgeMethod, v.fck);
        else
            nu1 = Apply_Nu_Method(annex->nu1, annex->nu1Method, v.fck);
        v.alphaCw = v.bridge ? annex->alphaCwBridge : annex->alphaCw;
        v.nuS = nu1 * v.kHs * v.alphaCw;
    } else if (v.family == TrussFamily::Austrian) {
        v.alphaCw = 1.0;
        v.nuS = v.fcd > 26.66666666666666 ? 0.5 : 0.7 - 0.0075 * v.fcd;
    } else {
        v.alphaCw = annex->alphaCw;
        v.nuS = annex->nu1 * annex->alphaCw;
    }
    // web width: the design writes the trapezoid's and the box's width back
    v.bEff = 10.0 * r->webWidth;
    const double vEd = std::fabs(in->shearForce), vt = std::fabs(in->transverseShear);
    // Only a rectangle combines both directions: 300 and 400 kN give 500 kN.
    v.V = 1000.0 * (r->shape == kSectionShapeRectangle && vt > 0.001 ? std::sqrt(vEd * vEd + vt * vt) : vEd);
    v.vRed = 1000.0 * std::fabs(in->reducedShearForce);
    v.vMax = std::max(v.V, v.vRed);
    v.T = 1e6 * std::fabs(in->torsionMoment);
    v.d = 10.0 * r->effectiveDepth;
    v.z = 10.0 * r->leverArm;
    v.uncracked = (status & kShearUncracked) != 0;
    v.x = r->compressionZoneRatio * r->effectiveDepth;
    if (v.x < 0.001) v.x = 0.0;
    v.xLim = r->compressionZoneOnD != 0 ? r->effectiveDepth : r->height;
    if (v.uncracked) v.xLim = (status & kShearCompressionZoneNarrow) != 0 ? v.x : r->height;
    if (std::fabs(v.x - v.xLim) < 0.001) v.x = v.xLim;
    // A compression zone that ends inside the limit means bending. Otherwise the sign of the axial
    // force alone separates a tension member from a compressed one.
    const bool bending = !(v.x < 0.001 || v.x > v.xLim - 0.001);
    v.tensionMember = !bending && r->axialForce > 0.001;
    v.compressedMember = !bending && r->axialForce < -0.001;
    // Detects a lever arm shorter than the requested ratio or the default 0.9 d; for d = 500 mm
    // and no given ratio that means below 450 mm.
    v.coverShortened = bending && v.family != TrussFamily::Austrian && v.dinRules &&
                       r->longitudinalCover > 0.001 &&
                       v.z < (r->leverArmRatio >= 0.001 ? r->leverArmRatio * v.d : 0.9 * v.d) - 1e-9;
    const double theta = r->strutAngleResult;
    v.cotTheta = theta > 0.0 ? 1.0 / std::tan(theta / kDegreesPerRadian) : 1.0;
    v.F = Get_Strut_Factor(v.cotTheta, v.cotAlpha, v.strutCap);
    v.vRdc = 1000.0 * std::max(0.0, r->concreteResistance);
    v.vRdMax = 1000.0 * std::max(0.0, r->maxResistance);
    return v;
}

// Without torsion it returns early and leaves r untouched. Otherwise it writes the thickness used
// back to the field it reads as a request, so a second call on the same record starts from that
// result.
TorsionWall Get_Torsion_Wall(ShearDesignRecord *r, const TrussDesignValues &v, int *status) {
    TorsionWall w{v.bEff, 0.0, 0.0, 0.0, v.vRed, v.vRed};
    if (!(std::fabs(r->torsionMoment) > 1e-9)) return w;
    const bool ring = r->shape == kSectionShapeRing;
    const double rOut = r->topFlangeThickness, rIn = r->bottomFlangeThickness;
    const double b =
        r->shape == kSectionShapeNone && !Is_Box(r) ? (r->topWidth + r->webWidth) / 2.0 : r->webWidth;
    const double h = r->height;
    // EN 1992-1-1 6.3.2(1): t_ef = A/u, not less than twice the distance of the
    // longitudinal bars from the face; the German rules take that distance alone
    const double twiceAxisDistance =
        ring ? 20.0 * r->bottomAxisDistance : 10.0 * (r->topAxisDistance + r->bottomAxisDistance);
    double t;
    if (r->effectiveWallThickness >= 0.001) {
        t = 10.0 * r->effectiveWallThickness;
    } else if (v.family == TrussFamily::En && !v.bridge && !v.german) {
        // A/u in mm from sides in cm: 30 x 50 cm gives 5 x 1500 / 80 = 93.75 mm, and axis
        // distances of 5 cm at top and bottom raise it to 100 mm.
        t = std::max(ring ? 5.0 * rOut : 5.0 * b * h / (b + h), twiceAxisDistance);
    } else if (v.family == TrussFamily::Austrian) {
        t = ring ? rOut * 3.333333333333333 : std::min(b, h) * 1.6666666666666665;
    } else {
        t = twiceAxisDistance;
    }
    const bool din = v.family == TrussFamily::Din;
    double Ak, uk, L;
    if (ring) {
        if (rIn > 0.0) t = std::min(t, 10.0 * (rOut - rIn));
        // A wall thicker than the radius is mirrored to the diameter minus t, which makes the
        // centre line diameter equal to the old t.
        if (din && t > 10.0 * rOut) t = 20.0 * rOut - t;
        const double rk = 10.0 * rOut - t / 2.0;
        Ak = kPi * rk * rk, uk = 2.0 * kPi * rk, L = kPi * rk;
        r->torsionCoreWidth = 0.2 * rk;
    } else {
        const double hp = 10.0 * h, bp = 10.0 * b;
        if (Is_Box(r)) {
            for (double wall :
                 {r->rightWallThickness, r->leftWallThickness, r->topWallThickness, r->bottomWallThickness})
                if (10.0 * wall < t) {
                    t = 10.0 * wall;
                    break;
                }
        }
        double bk, hk;
        // With shear present the vertical wall is the one designed; only torsion without shear in
        // a wide section uses the horizontal wall.
        if (bp <= hp || v.vMax > 0.001) {
            // bk and hk must be set before t changes. For bp = 300, hp = 500 and t = 200 mm this
            // gives bk = 200, hk = 400 and t = 100.
            if (din && t > bp / 2.0)
                bk = t, hk = hp + t - bp, t = bp - t;
            else
                bk = bp - t, hk = hp - t;
            L = hk;
        } else {
            if (din && t > hp / 2.0)
                hk = t, bk = bp + t - hp, t = hp - t;
            else
                hk = hp - t, bk = bp - t;
            L = bk;
        }
        Ak = bk * hk, uk = 2.0 * (bk + hk);
        r->torsionCoreWidth = 0.1 * L;
    }
    // The test on uk catches bk and hk both being negative, where their product Ak would still be
    // positive.
    if (Ak >= 0.001 && uk >= 0.001 && t > 0.0) {
        // EN 1992-1-1, Eq. (6.26): the shear flow T/(2 A_k) over the wall length
        const double vT = v.T * 0.5 * L / Ak;
        w.vShare = v.bEff > 0.0 ? t * v.vRed / v.bEff : 0.0;
        // With t = 100 and bEff = 300 mm the wall takes 100 of 300 kN. T = 30 kNm with Ak = 80000
        // mm2 and L = 400 mm adds 75 kN, so vWall is 175 kN.
        w.vWall = vT + w.vShare;
        w.t = t, w.Ak = Ak, w.uk = uk, w.L = L;
    } else {
        *status |= kShearTorsionImpossible;
        w = TorsionWall{v.bEff, 0.0, 0.0, 0.0, v.vRed, v.vRed};
    }
    r->effectiveWallThickness = w.t / 10.0;
    r->wallShearForce = w.vWall / 1000.0;
    return w;
}

// Returns the status with new bits added. When the present strut cannot carry T but a steeper one
// can, no reinforcement is written and steeperStrut receives that angle in degrees; on the other
// paths it stays 0.
int Design_Torsion_Reinforcement(ShearDesignRecord *r, const TrussDesignValues &v, const TorsionWall &w,
                                 int status, double *steeperStrut) {
    *steeperStrut = 0.0;
    const double T = v.T;
    if (status & kShearTorsionImpossible) return status;
    if (!(std::fabs(r->torsionMoment) > 1e-9)) {
        Clear_Torsion_Results(r);
        return status;
    }
    const AnnexRecordEC2 *a = v.annex;
    double nuT;
    if (v.family == TrussFamily::En) {
        // EN 1992-1-1, 6.3.2(4): nu of Eq. (6.6N), alpha_cw
        const double nu = v.lightweight ? a->nuLTorsion : a->nuTorsion;
        const int method = v.lightweight ? a->nuLMethod : a->nuShearMethod;
        nuT = Apply_Nu_Method(nu, method, v.fck) * v.alphaCw * v.kHs;
    } else if (v.family == TrussFamily::Austrian) {
        nuT = v.nuS;
    } else {
        nuT = 0.7 * v.nuS; // DIN 1045-1, Eq. (93)
    }
    // EN 1992-1-1, Eq. (6.30): T_Rd,max = 2 nu alpha_cw f_cd A_k t_ef sin theta cos theta
    const double capacity = 2.0 * nuT * v.eta1 * v.fcd * w.t * w.Ak;
    double tRdMax = v.F * capacity;
    r->torsionMaxResistance = tRdMax * 1e-6;
    const bool shear = v.vMax > 0.001;
    // Torsion without shear, and a shear design whose capacity is already exceeded, skip the test
    // for doing without torsion reinforcement.
    if (shear && !(status & kShearCapacityExceeded)) {
        if (v.dinRules && v.family != TrussFamily::Austrian) {
            // DIN EN 1992-1-1/NA, NCI 6.3.2(5): no torsion reinforcement for
            // T <= V b_w/4.5 and V (1 + 4.5 T/(V b_w)) <= V_Rd,c
            const double tLim = v.bEff > 0.0 ? v.vRed * v.bEff / 4.5 : 0.0;
            const double vChk = v.vRed + (v.bEff > 0.0 ? 4.5 * T / v.bEff : 0.0);
            r->torsionCrackingMoment = tLim * 1e-6;
            r->torsionShearCheck = vChk / 1000.0;
            if (T < tLim + 0.001 && vChk < v.vRdc + 0.001) {
                Clear_Torsion_Results(r);
                // The clear has just zeroed these two, so they are written again to keep the
                // values of the test in the record.
                r->torsionCrackingMoment = tLim * 1e-6, r->torsionShearCheck = vChk / 1000.0;
                return status | kShearTorsionNotNeeded;
            }
        } else if (v.family == TrussFamily::En) {
            // EN 1992-1-1, Eq. (6.31) with T_Rd,c = f_ctd 2 A_k t_ef (6.3.2(5))
            const double tRdc = v.fctd * 2.0 * w.t * w.Ak;
            if (tRdc > 0.001 && v.vRdc > 0.001) {
                r->torsionCrackingMoment = tRdc * 1e-6;
                r->torsionShearCheck = v.vRed / 1000.0;
                if (v.vRed / v.vRdc + T / tRdc < 1.001) {
                    Clear_Torsion_Results(r);
                    r->torsionCrackingMoment = tRdc * 1e-6, r->torsionShearCheck = v.vRed / 1000.0;
                    return status | kShearTorsionNotNeeded;
                }
            }
        }
    }
    // An uncracked section that has not returned by now ends here, before the truss formulas are
    // applied.
    if (v.uncracked) return status | kShearUncrackedTorsion | kShearTorsionImpossible;
    if (T <= tRdMax + 0.01) {
        if (T > tRdMax) tRdMax = T, r->torsionMaxResistance = tRdMax * 1e-6;
        // EN 1992-1-1, Eq. (6.28): A_sw/s = T/(2 A_k f_ywd cot theta);
        // Eq. (6.28): A_sl = T u_k cot theta/(2 A_k f_yd)
        const double aswT = v.fywd > 0.0 ? 10.0 * 0.5 * T / (v.fywd * w.Ak * v.cotTheta) : 0.0;
        // aswT is in cm2/m: T = 30 kNm, Ak = 80000 mm2, fywd = 435 N/mm2 and cot theta = 1.2 give
        // 3.59. With uk = 1200 mm the longitudinal steel is 3.59 x 1.44 x 1.2 = 6.2 cm2.
        r->torsionStirrups[0] = aswT;
        r->torsionLongitudinal[0] = aswT * v.cotTheta * v.cotTheta * 0.001 * w.uk;
        if (status & (kShearCapacityExceeded | kShearTorsionImpossible)) return status;
        const double vRdMax = shear ? v.vRdMax : 0.0;
        // A ratio of -1 marks that no interaction was computed, as for torsion without shear.
        if (vRdMax <= 0.001 || tRdMax <= 0.001) {
            for (double &ratio : r->interactionRatio)
                ratio = -1.0;
            return status;
        }
        const double rT = T / tRdMax, rV = v.vMax / vRdMax;
        // Only solid sections under the German rules add squares: 0.6 and 0.7 give 0.85 there,
        // while the linear sum of 1.3 is exceeded.
        const bool hollow = (r->shape == kSectionShapeRing && r->bottomFlangeThickness > 0.0) || Is_Box(r);
        // EN 1992-1-1, Eq. (6.29); DIN 1045-1, Eq. (94) for solid sections
        double ratio =
            v.dinRules && v.family != TrussFamily::Austrian && !hollow ? rT * rT + rV * rV : rT + rV;
        if (ratio > 1.0) {
            // An excess below 1 percent counts as full use and is stored as exactly 1.
            if (ratio < 1.01)
                ratio = 1.0;
            else
                status |= kShearInteractionExceeded;
        }
        for (double &value : r->interactionRatio)
            value = ratio;
        return status;
    }
    // a steeper strut for the torsion: sin 2 theta' = 2 T / C_T
    if (v.cotTheta <= 1.2 || v.F >= v.strutCap || capacity <= 0.001) return status | kShearTorsionImpossible;
    // The resistance is capacity x sin 2 theta / 2, so T = 0.45 capacity gives s = 0.9, theta =
    // 32.1 degrees and a cotangent of 1.6. Halving the asin keeps theta at 45 degrees or less, the
    // flatter of the two solutions.
    const double s = 2.0 * T / capacity;
    double cotS, Fs, tS;
    bool fails = false;
    if (s <= 1.0) {
        const double theta = std::asin(s) / 2.0;
        const double tanS = std::tan(theta);
        if (tanS <= 0.001) fails = true;
        cotS = 1.0 / tanS, Fs = 1.0 / (tanS + cotS), tS = T;
    } else {
        // Half the capacity, reached at 45 degrees, is the most a strut can give. T is larger
        // here, so the next test reports the torsion as impossible.
        Fs = 0.5, tS = capacity / 2.0, cotS = 1.0000000000000002;
    }
    if (fails || tS < T || cotS > v.cotMax || Fs > v.strutCap) return status | kShearTorsionImpossible;
    r->torsionMaxResistance = tS * 1e-6;
    *steeperStrut = std::atan(1.0 / cotS) * kDegreesPerRadian;
    return status | kShearStrutSteepened;
}

// Returns the largest cotangent allowed for the wall under shear and torsion together; 0 means
// that the rule does not apply.
double Get_Torsion_Wall_Strut_Cot(const ShearDesignRecord *in, const TrussDesignValues &v,
                                  const TorsionWall &w) {
    if (!(std::fabs(in->torsionMoment) > 1e-9) || !v.dinRules || v.family == TrussFamily::Austrian ||
        v.lattice)
        return 0.0;
    if (in->strutAngle > 0.001 || (in->fixedStrutRule != 0 && in->strutAngle < 2.0) || v.uncracked)
        return 0.0;
    if (!(w.vWall >= 0.001 && w.vShare >= 0.001) || !(v.fcd > 0.0)) return 0.0;
    const AnnexRecordEC2 *a = v.annex;
    double cotMin = v.bridge ? a->cotThetaMinBridge : a->cotThetaMin;
    // Later lines win: 0.5714 is 1/1.75, and cot 60 degrees takes over for inclined stirrups under
    // the German annex.
    if (in->materialSet->dinFb102 != 0) cotMin = 0.5714285714285714;
    if (v.german && in->stirrupAngle < 89.0) cotMin = 0.5773503;
    const double area = in->shape == kSectionShapeRing
                            ? kPi * (in->topFlangeThickness * in->topFlangeThickness -
                                     in->bottomFlangeThickness * in->bottomFlangeThickness)
                            : in->height * in->webWidth;
    double sigmaCp = area > 0.0 ? 10.0 * in->axialForce / area : 0.0;
    if (v.family == TrussFamily::En) sigmaCp = std::max(sigmaCp, -0.2 * v.fcd);
    // DIN EN 1992-1-1/NA, Eq. (6.7aDE) and (6.7bDE) over the wall t
    const double vRdcc = Get_German_VRdcc(v.fck, sigmaCp, v.fcd, v.eta1, v.z, w.t);
    double upper = v.cotMax;
    // The formula needs a wall force above vRdcc, or its denominator is zero or negative. Without
    // axial stress, 100 kN against 175 kN gives 1.2 / (1 - 0.571) = 2.8 before the clamp.
    if (vRdcc <= w.vWall - 0.001)
        upper = std::clamp((1.2 - 1.4 * sigmaCp / v.fcd) / (1.0 - vRdcc / w.vWall), cotMin, v.cotMax);
    else if (v.tensionMember)
        upper = cotMin;
    return std::max(cotMin, upper);
}
