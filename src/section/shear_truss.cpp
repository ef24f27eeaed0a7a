// The shear design with the truss model of variable strut inclination
// (EN 1992-1-1 6.2.3, EN 1992-2, DIN 1045-1 10.3, ONORM B 4700). Works in N,
// mm and N/mm2 inside and stores the record's units.
#include "section/shear_design.h"
#include "section/shear_resistance.h"

#include "foundation/version.h"
#include "material/ctools.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "section/section_properties.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.29577951308232;

enum class Family { Old, Austrian, En, Din };

Family Family_Of(const MaterialSet *set) {
    if (set->newStandards == 0) return Family::Old;
    if (set->onormB4700 != 0) return Family::Austrian;
    if (set->en1992Part1 != 0 || set->en1992Part2 != 0) return Family::En;
    return Family::Din;
}

// A method value of 1 takes the coefficient as it stands; otherwise EN 1992-1-1,
// Eq. (6.6N): nu (1 - f_ck/250).
double Apply_Nu_Method(double nu, int method, double fck) {
    return method == kEC2MethodValue ? nu : nu * (1.0 - fck / 250.0);
}

// EN 1992-1-1, Eq. (6.9) and (6.14): the strut factor of V_Rd,max.
double Get_Strut_Factor(double cotTheta, double cotAlpha, double cap) {
    const double F = cotAlpha >= 0.001 ? (cotAlpha + cotTheta) / (1.0 + cotTheta * cotTheta)
                                       : 1.0 / (cotTheta + 1.0 / cotTheta);
    return std::min(F, cap);
}

// DIN EN 1992-1-1/NA, Eq. (6.7aDE): V_Rd,cc = 0.24 f_ck^(1/3) (1 - 1.2 sigma_cd/f_cd) b_w z, N.
double Get_German_VRdcc(double fck, double sigmaCp, double fcd, double eta1, double zMm, double tMm) {
    return std::max(0.0, 0.24 * zMm * tMm * eta1 * (1.0 + 1.2 * sigmaCp / fcd) * std::cbrt(fck));
}

struct StirrupAngle {
    double cot, sin, cos;
};

StirrupAngle Normalise_Stirrup_Angle(double *angle) {
    double a = *angle;
    while (a > 90.001) {
        const double before = a;
        a -= 90.0;
        if (!(before > 180.001)) break;
    }
    while (a < -0.001) {
        const double before = a;
        a += 90.0;
        if (!(before < -90.001)) break;
    }
    StirrupAngle s;
    if (a < 0.001 || a > 89.0) {
        a = 90.0;
        s = {0.0, 1.0, 0.0};
    } else if (a >= 45.0) {
        const double rad = a / kDegPerRad;
        s = {1.0 / std::tan(rad), std::sin(rad), std::cos(rad)};
    } else {
        a = 45.0;
        s = {1.0000000000000002, 0.7071067811865475, 0.7071067811865476};
    }
    *angle = a;
    return s;
}

// Lever arm of a compressed member without a tension chord (mm): 2/3 h, ring the centroid of the half ring.
double Compressed_Lever_Mm(bool ring, double heightCm, double r, double ri) {
    if (!ring) return heightCm * 6.666666666666666;
    if (ri <= 0) return 11.780972450961723 * r;
    if (ri >= r) return 0;
    return 10.0 * 1.1780972450961724 * (std::pow(r, 4) - std::pow(ri, 4)) / (r * r * r - ri * ri * ri);
}

} // namespace

int Design_Shear_Truss_Model(ShearDesignRecord *r) {
    MaterialSet *set = r->materialSet;
    const ConcreteEntry &conc = set->concretes[0];
    static AnnexRecordEC2 defaultAnnex;
    const AnnexRecordEC2 *annex = set->annex;
    if (annex == nullptr) {
        Set_EC2_Annex_Defaults(&defaultAnnex);
        annex = &defaultAnnex;
    }
    const Family family = Family_Of(set);
    const bool en = family == Family::En;
    const bool bridge = en && set->en1992Part2 != 0;
    const bool german = en && annex->naDeSwitch != 0;
    const bool dinRules = family == Family::Din || german; // the German rules of DIN 1045-1 and its successor
    const bool lightweight = conc.lightweight != 0;
    const int edition = Get_Norm_Edition_Switch();
    const double fck = conc.fck, fcd = conc.fcd, eta1 = conc.eta1;
    const double gammaC = set->gammaC, gammaS = set->gammaS;
    const double fctk = 0.7 * conc.fctm;
    int status = 0;

    // 1. Material values by family.
    const ShearConcreteCoefficients co = Get_Shear_Concrete_Coefficients(set);
    double cR = co.cR;
    double fctd, fctdCap = 0, tensionLimit = 0;
    switch (family) {
    case Family::En:
        fctd = 0.85 * fctk / gammaC;
        tensionLimit = fctd;
        break;
    case Family::Din: {
        const double g = edition == 0 ? Get_Concrete_Gamma_By_Kind(set->factorKind, fck, gammaC) : gammaC;
        fctd = fctk / g;
        fctdCap = 2.7 / g;
        tensionLimit = 1.0;
        break;
    }
    default:
        fctd = fctk / gammaC;
        break;
    }
    r->designTensileStrength = fctd;
    const double tauRd = family == Family::Austrian ? Get_Tau_Rd(conc.classIndex, fck) : 0;
    double z1 = 1.0, z2 = 1.0, strutCap = 10000.0;
    if (family == Family::Austrian) {
        z1 = 0.2, z2 = 0.6666666666666666, strutCap = 0.7;
    } else if (dinRules) {
        z1 = 0.3, z2 = 0.6;
    }
    // DIN EN 1992-1-1/NA, NDP 6.2.3(3): nu_2 = 1.1 - f_ck/500 above C50/60.
    const double kHs = german && fck >= 50.00000000000004 ? 1.1 - 0.002 * fck : 1.0;

    // 2. Stirrup angle.
    const StirrupAngle sa = Normalise_Stirrup_Angle(&r->stirrupAngle);
    const bool vertical = sa.cot == 0.0;

    // 3. Strut-angle range.
    double cotMin = bridge ? annex->cotThetaMinBridge : annex->cotThetaMin;
    double cotMax = bridge ? annex->cotThetaMaxBridge : annex->cotThetaMax;
    if (lightweight && german && !bridge) cotMax = std::min(cotMax, 2.0);
    if (set->dinFb102 != 0) cotMin = 0.5714285714285714, cotMax = 1.75;
    if (german && r->stirrupAngle < 89.0) cotMin = 0.5773503; // inclined shear reinforcement

    // 4. Stirrup steel.
    const int steelClass = r->stirrupSteelClass;
    double fywk, fywd;
    const bool lattice = steelClass == kSteelLatticeGirder;
    if (steelClass == kSteelGlassFibre) return kShearInadmissible;
    if (lattice) {
        fywk = 420.0, fywd = 420.0 / gammaS;
        r->interfaceDynamic = 0, r->interfaceForceShare = 1, r->interfaceNormalForce = 0;
        z1 = r->stirrupAngle < 55.0 ? 0.25 : 0.3 * (1.0 + std::sin((r->stirrupAngle - 55.0) / kDegPerRad));
    } else if (steelClass >= 0 && steelClass <= 12) {
        fywk = Get_Steel_Fyk(steelClass), fywd = fywk / gammaS;
    } else if (steelClass == kSteelFreeClass && set->steels != nullptr) {
        if (set->steels[0].classIndex == kSteelGlassFibre) return kShearInadmissible;
        fywd = set->steels[0].fyd, fywk = fywd * gammaS;
    } else {
        return kShearInadmissible;
    }
    const bool glassFibre = set->steels != nullptr && set->steels[0].classIndex == kSteelGlassFibre;

    // 5. Parts of the section and the stirrup efficiency of a ring.
    const bool ring = r->shape == kSectionShapeRing;
    const int parts = r->shape == kSectionShapeT ? 2 : r->shape == kSectionShapeI ? 3 : 1;
    double es = 1.0;
    if (ring) es = (r->ringStirrupFactor >= 0.1 && r->ringStirrupFactor <= 1.0) ? r->ringStirrupFactor : 1.0;

    // 6. Compression zone.
    if (r->leverArmRatio < 0.001 && r->compressionZoneRatio < 0.001)
        r->compressionZoneRatio = Clamp_Ratio_To_Class_Limit(set, r->compressionZoneRatio);
    double x = r->compressionZoneRatio * r->effectiveDepth;
    if (x < 0.001) x = 0;

    // 7. Web width and area.
    double area;
    const double rOut = r->topFlangeThickness, rIn = r->bottomFlangeThickness;
    if (ring) {
        area = kPi * (rOut * rOut - rIn * rIn);
    } else if (r->shape == kSectionShapeNone) {
        const bool box = r->leftWallThickness > 0.001 && r->rightWallThickness > 0.001 &&
                         r->topWallThickness > 0.001 && r->bottomWallThickness > 0.001;
        if (box) {
            r->webWidth = r->leftWallThickness + r->rightWallThickness;
        } else {
            const double lo = std::min(r->webWidth, r->topWidth), hi = std::max(r->webWidth, r->topWidth);
            r->webWidth = std::clamp(
                (r->topWidth - r->webWidth) * (1.0 - r->compressionZoneRatio) + r->webWidth, lo, hi);
            r->leftWallThickness = r->rightWallThickness = r->topWallThickness = r->bottomWallThickness = 0;
            if (r->webWidth < 0.001) return kShearInadmissible;
        }
        area = r->height * r->webWidth;
    } else {
        area = r->height * r->webWidth;
    }
    double bEff = 10.0 * r->webWidth, sb = 1.0, db = 1.0;
    double vEd = std::fabs(r->shearForce);
    if (r->shape == kSectionShapeRectangle && std::fabs(r->transverseShear) > 0.001) {
        double hp = r->height, bp = r->webWidth, v = vEd, vt = std::fabs(r->transverseShear);
        if (v <= 0.001) std::swap(hp, bp), std::swap(v, vt);
        const double q = hp / bp;
        double p0 = q * vt / v, W = 10.0 * bp, Q = q;
        if (p0 > 1.0) p0 = 1.0 / p0, W = 10.0 * hp, Q = 1.0 / q;
        const double P = std::sqrt(p0);
        vEd = std::sqrt(v * v + vt * vt);
        bEff = W * ((std::min(Q, 1.0) - 1.0) * P + 1.0);
        db = 1.0 + 0.6666666666666667 * P;
        const double m = std::min(q, 1.0 / q);
        sb = std::clamp(1.0 + P * (2.0 / std::sqrt(m * m + 1.0) - 1.0), 1.0, 2.0);
    }

    // 8. Forces (N) and the mean axial stress, tension positive.
    const double V = 1000.0 * vEd;
    const double vRed = 1000.0 * std::fabs(r->reducedShearForce);
    const double vMax = std::max(V, vRed);
    const bool torsion = std::fabs(r->torsionMoment) > 1e-9;
    auto Axial_Stress = [&](double a) {
        double s = a > 0 ? 10.0 * r->axialForce / a : 0;
        if (en) s = std::max(s, -0.2 * fcd); // EN 1992-1-1, 6.2.2(1): sigma_cp < 0.2 f_cd
        return s;
    };
    double sigmaCp = Axial_Stress(area);

    // 9. State of the section and lever arm.
    const double d = r->effectiveDepth, dMm = 10.0 * d;
    double h = r->height;
    double xLim = r->compressionZoneOnD != 0 ? d : h;
    if (std::fabs(x - xLim) < 0.001) x = xLim;
    bool cracked = true;
    double ringRadius = rOut;
    if (r->stateICheck != 0) {
        const double maxTension = Get_Uncracked_Principal_Tension(r);
        if (maxTension < tensionLimit + 0.001) {
            cracked = false;
            status |= kShearUncracked;
            xLim = h;
            if (x > 0 && x <= h - 0.001) {
                if (ring) {
                    ringRadius = x / kPi < rIn ? rOut : x / kPi;
                    area = kPi * (ringRadius * ringRadius - rIn * rIn);
                } else {
                    area = x * r->webWidth;
                    h = x;
                }
                sigmaCp = Axial_Stress(area);
                status |= kShearCompressionZoneNarrow;
                xLim = x;
            }
        }
    }
    double asl = r->tensionSteelArea;
    bool tensionMember = false, compressedMember = false, coverShortened = false;
    double z;
    const bool bending = !(x < 0.001 || x > xLim - 0.001);
    if (!bending && r->axialForce > 0.001) {
        tensionMember = true;
        z = ring ? 11.780972450961723 * (ringRadius - r->bottomAxisDistance)
                 : 10.0 * (h - r->topAxisDistance - r->bottomAxisDistance);
    } else if (!bending && r->axialForce < -0.001) {
        compressedMember = true;
        z = Compressed_Lever_Mm(ring, h, ringRadius, rIn);
        if (asl > 0.00001) asl = 0;
    } else {
        z = r->leverArmRatio >= 0.001 ? r->leverArmRatio * dMm : 0.9 * dMm;
        if (family != Family::Austrian && dinRules && r->longitudinalCover > 0.001) {
            // DIN EN 1992-1-1/NA, NCI 6.2.3(1): z <= max(d - 2 c_v,l; d - c_v,l - 30 mm).
            const double c = 10.0 * r->longitudinalCover;
            const double zc = dMm - c - std::min(c, 30.0);
            if (zc < 0.001) return kShearInadmissible | status;
            if (zc < z) z = zc, coverShortened = true;
        }
    }
    (void)coverShortened; // read by the interface shear, which this build does not contain
    r->leverArm = z / 10.0;

    // 10. Wall of the shear flow: without torsion the whole web.
    const double t = bEff, vWall = vRed, vShare = vRed;
    r->wallShearForce = vWall / 1000.0;

    // 11. Glass-fibre bars.
    if (glassFibre) cR = 0.138 / gammaC, sigmaCp = 0;

    // 12. Strut angle.
    const bool angleGiven = r->strutAngle > 0.001;
    const double cotGiven = angleGiven ? 1.0 / std::tan(r->strutAngle / kDegPerRad) : 57.28996163075943;
    double cotT;
    if (lattice) {
        cotT = cotGiven >= 1.0 ? std::min(cotGiven, cotMax) : 1.0;
    } else if (r->fixedStrutRule != 0 && r->strutAngle < 2.0) {
        if (tensionMember) {
            cotT = 1.0;
            status |= kShearTensionMember;
        } else {
            cotT = 1.2;
        }
    } else {
        double lower = cotMin, upper = cotMax;
        if (dinRules && family != Family::Austrian) {
            if (vWall >= 0.001 && (!torsion || vShare >= 0.001)) {
                const double vRdcc = Get_German_VRdcc(fck, sigmaCp, fcd, eta1, z, t);
                if (vRdcc <= vWall - 0.001) {
                    upper = std::clamp((1.2 - 1.4 * sigmaCp / fcd) / (1.0 - vRdcc / vWall), cotMin, cotMax);
                } else if (tensionMember) {
                    upper = cotMin;
                    status |= kShearTensionMember;
                }
            } else if (torsion && vShare < 0.001) {
                upper = 1.0;
            } else if (tensionMember) {
                upper = cotMin;
                status |= kShearTensionMember;
            }
        } else if (family == Family::Austrian) {
            const double ss = r->chordSteelStress;
            if (std::fabs(ss) < 0.001 || ss > fywd - 0.001 || torsion) {
                lower = 0.625, upper = 1.6666666666666667;
            } else if (ss >= 0.001) {
                Interpolate_Linear_Checked(0.0, 0.4, fywd, 0.6, ss, &lower);
                Interpolate_Linear_Checked(0.0, 2.5, fywd, 1.6, ss, &upper);
            } else {
                lower = 0.4, upper = 2.5;
            }
        } else if (tensionMember) {
            upper = cotMin;
            status |= kShearTensionMember;
        }
        cotT = std::max(lower, std::min(cotGiven, upper));
    }
    r->strutAngleResult = std::atan(1.0 / cotT) * kDegPerRad;

    auto Finish = [&]() {
        if (torsion) status |= kShearNotAvailable | kShearTorsionImpossible;
        if (r->interfaceCheck != 0) status |= kShearNotAvailable;
        if ((r->shape == kSectionShapeT || r->shape == kSectionShapeI) && r->flangeSegmentLength > 0.001 &&
            std::fabs(r->momentDifference) > 0.001)
            status |= kShearNotAvailable;
        if (status & (kShearCapacityExceeded | kShearTorsionImpossible | kShearInteractionExceeded |
                      kShearNotAvailable))
            status |= kShearFailed;
        return status;
    };

    // 13. Strut efficiency.
    double nuS;
    if (en) {
        const double nu = lightweight ? Apply_Nu_Method(annex->nuL, annex->nuLMethod, fck)
                                      : Apply_Nu_Method(annex->nuShear, annex->nuShearMethod, fck);
        // EN 1992-1-1, 6.2.2(6): V_Ed <= 0.5 b_w d nu f_cd.
        const double limit6 = 0.5 * bEff * dMm * nu * kHs * fcd;
        if (vRed > limit6) {
            status |= kShearCapacityExceeded;
            r->maxResistance = limit6 / 1000.0;
            return Finish();
        }
        double nu1;
        if (lightweight)
            nu1 = Apply_Nu_Method(annex->nu1L, annex->nu1LMethod, fck);
        else if (bridge)
            nu1 = Apply_Nu_Method(annex->nu1Bridge, annex->nu1BridgeMethod, fck);
        else
            nu1 = Apply_Nu_Method(annex->nu1, annex->nu1Method, fck);
        nuS = nu1 * kHs * (bridge ? annex->alphaCwBridge : annex->alphaCw);
    } else if (family == Family::Austrian) {
        nuS = fcd > 26.66666666666666 ? 0.5 : 0.7 - 0.0075 * fcd;
    } else {
        nuS = annex->nu1 * annex->alphaCw;
    }

    // 14. Strut factor; no design asked for.
    double F = Get_Strut_Factor(cotT, sa.cot, strutCap);
    if (r->noShearDesign != 0 && !(torsion && vShare < 0.001)) {
        r->concreteResistance = r->longitudinalRatio = r->chordForceIncrease = r->maxResistance = 0;
        status |= kShearNoDesign;
        return Finish();
    }
    if (vShare < 0.001 && vWall > 0.001) return Finish(); // torsion without shear

    // 15. V_Rd,max, EN 1992-1-1 Eq. (6.9) and (6.14).
    double capacity = nuS * bEff * z * eta1 * fcd / db;
    if (family == Family::Austrian && !bending && r->axialForce < -1.1920929e-07 && area > 0) {
        const double rho2 = (-10.0 * r->axialForce - fywd * r->compressionSteelArea) / (fcd * area);
        if (rho2 > 0.4011976047904191) capacity *= (1.0 - rho2) * 1.67;
    }
    double vRdMax = F * capacity;
    bool zoneDone = false;
    if (vMax > vRdMax && vMax <= vRdMax + 0.001) vRdMax = vMax;
    if (vMax > vRdMax) {
        r->maxResistance = vRdMax / 1000.0;
        if (angleGiven || !vertical || !(cotT > 1.2) || !(F < strutCap) || !(capacity > 0.001)) {
            status |= kShearCapacityExceeded;
            return Finish();
        }
        // A steeper strut: sin 2 theta' = 2 V / capacity.
        const double s = 2.0 * vMax / capacity;
        double cotS, Fs, vS;
        bool fails = false;
        if (s <= 1.0) {
            const double theta = std::asin(s) / 2.0;
            const double tanS = std::tan(theta);
            if (tanS <= 0.001) fails = true;
            cotS = 1.0 / tanS;
            Fs = 1.0 / (cotS + tanS);
            vS = vMax;
        } else {
            Fs = 0.5, vS = capacity / 2.0, cotS = 1.0000000000000002;
            if (vS < vMax) fails = true;
        }
        if (fails || Fs > strutCap || cotS > cotMax) {
            status |= kShearCapacityExceeded;
            return Finish();
        }
        status |= kShearStrutSteepened;
        cotT = cotS, F = Fs;
        r->strutAngleResult = std::atan(1.0 / cotT) * kDegPerRad;
        r->maxResistance = vS / 1000.0;
        vRdMax = vS;
        if (z1 * vS + 0.001 > vRed) {
            r->shearZone[0] = 1;
            r->chordForceIncrease = std::max(0.0, 0.0005 * vRed * (cotT - sa.cot));
            zoneDone = true;
        }
    }
    if (!zoneDone) {
        r->maxResistance = vRdMax / 1000.0;
        r->shearZone[0] = 1;
        if (z1 * vRdMax + 0.001 <= vRed) {
            r->shearZone[0] = 2;
            if (z2 * vRdMax + 0.001 < vRed) r->shearZone[0] = 3;
        }
        // EN 1992-1-1, Eq. (6.18): delta F_td = 0.5 V_Ed (cot theta - cot alpha).
        r->chordForceIncrease = std::max(0.0, 0.0005 * vRed * (cotT - sa.cot));
    }

    // 16. V_Rd,c.
    double rhoL = bEff * dMm > 0 ? std::clamp(100.0 * asl / (bEff * dMm), 0.0, 0.02) : 0;
    r->longitudinalRatio = 100.0 * rhoL;
    const double kSize = 20.0 / d > 1.0000000000000002 ? 2.0 : 1.0 + std::sqrt(20.0 / d);
    auto Cracked_VRdc = [&](double rho, int *vminFlag) {
        if (family == Family::Austrian) return ((40.0 * rho + 1.2) * tauRd - 0.15 * sigmaCp) * bEff * dMm;
        double v = Get_Shear_Stress_VRdc(cR, kSize, rho, fck);
        if (r->applyVmin != 0) {
            double vMin;
            if (!en)
                vMin = Get_Shear_Stress_Vmin_Kappa(Get_DIN_Vmin_Kappa(dMm, edition), gammaC, kSize, fck);
            else if (german)
                vMin = Get_Shear_Stress_Vmin_Kappa(Get_German_Vmin_Kappa(dMm), gammaC, kSize, fck);
            else if (co.vMinMethod == kEC2MethodValue)
                vMin = co.vMinFactor;
            else
                vMin = Get_Shear_Stress_Vmin(co.vMinFactor, gammaC, kSize, fck);
            if (vMin > v) {
                v = vMin;
                *vminFlag = 1;
            }
        }
        return (eta1 * v - co.k1 * sigmaCp) * bEff * dMm;
    };
    double vRdc;
    int vminFlag = 0;
    if (!cracked && family == Family::Din) {
        const double f = std::min(fctd, fctdCap);
        vRdc = std::sqrt(std::max(0.0, (f - sigmaCp) * f)) * bEff * z;
    } else if (!cracked && en) {
        // EN 1992-1-1, Eq. (12.5) to (12.7).
        const double sigmaClim = fcd - 2.0 * std::sqrt((fcd + fctd) * fctd);
        double f2 = (fctd - sigmaCp) * fctd;
        if (sigmaClim < -sigmaCp) f2 -= std::pow((sigmaClim + sigmaCp) / 2.0, 2);
        const double k = german ? (bEff * z > 0 ? area / (bEff * z) * 100.0 : 1.0) : annex->kP;
        vRdc = k > 0 ? 100.0 * area / k * std::sqrt(std::max(0.0, f2)) : 0;
    } else {
        vRdc = Cracked_VRdc(rhoL, &vminFlag);
    }
    if (vminFlag) status |= kShearVminGoverns;
    vRdc = std::min(std::max(vRdc, 0.0), vRdMax);
    r->concreteResistance = vRdc / 1000.0;

    // 17. Stirrups.
    const bool needed = !(vRed < vRdc + 0.001);
    if (needed) {
        bool done = false;
        if (glassFibre) {
            status |= kShearCapacityExceeded;
            return Finish();
        }
        if (r->memberKind >= 1 && r->designMode != 0 && cracked && !compressedMember) {
            double rho;
            if (family == Family::Austrian)
                rho = 0.025 * ((vRed / (bEff * dMm) + 0.15 * sigmaCp) / tauRd - 1.2);
            else
                rho = std::pow((co.k1 * sigmaCp + vRed / (bEff * dMm)) / (kSize * cR), 3) * 0.01 / fck;
            rho = std::clamp(rho, 0.0, 0.02);
            int flag2 = 0;
            const double vRdc2 = std::min(std::max(Cracked_VRdc(rho, &flag2), 0.0), vRdMax);
            if (!(vRdc2 < vRed - 0.001)) {
                status |= kShearLongitudinalRaised;
                r->longitudinalRatio = 100.0 * rho;
                r->concreteResistance = vRdc2 / 1000.0;
                done = true;
            }
        }
        if (!done && !cracked && vRed > vRdc + 0.001) {
            status |= kShearCapacityExceeded;
            return Finish();
        }
        if (!done) {
            // EN 1992-1-1, Eq. (6.13): A_sw/s = V_Ed / (z f_ywd (cot theta + cot alpha) sin alpha).
            const double asw = 10.0 * vRed * sb / ((sa.cot + cotT) * z * es * fywd * sa.sin);
            r->requiredStirrups[0] = asw;
            if (!angleGiven && asw > 0.001 && asw < r->providedStirrups && F < strutCap) {
                const double cotP = asw * cotT / r->providedStirrups;
                const double Fp = Get_Strut_Factor(cotP, sa.cot, strutCap);
                vRdMax = Fp * capacity;
                r->maxResistance = vRdMax / 1000.0;
                status |= kShearProvidedStrutAngle;
            }
        }
    }

    // 18. Minimum shear reinforcement.
    r->stirrupsBeforeMinimum = r->requiredStirrups[0];
    r->minimumStirrups = 0;
    if (r->minimumReinforcementRule != 0) {
        double f = 10.0, rhoMin;
        if (family == Family::Austrian)
            rhoMin = fywd > 0 ? 0.15 * conc.fctm / fywd : 0;
        else if (family == Family::Din)
            rhoMin = fywk > 0 ? annex->rhoWMin * conc.fctm / fywk : 0;
        else if (german)
            rhoMin = fywk > 0 ? 0.16 * conc.fctm / fywk : 0; // DIN EN 1992-1-1/NA, NDP 9.2.2(5)
        else
            rhoMin = fywk > 0 ? annex->rhoWMin * std::sqrt(fck) / fywk : 0; // EN 1992-1-1, Eq. (9.5N)
        if (r->memberKind == 1 && dinRules) {
            const double ratio = r->webWidth / r->height;
            if (ratio >= 4.0 && ratio <= 5.0)
                f = 10.0 * (1.0 + ((needed ? 0.6 : 0.0) - 1.0) * (ratio - 4.0));
            else if (ratio > 5.0)
                f = needed ? 6.0 : 0.0;
        } else if (r->memberKind >= 2) {
            if (needed) {
                f = 6.0;
            } else {
                f = 0;
                if (set->dinFb102 == 0 && family != Family::Austrian && r->compressionZoneRatio > 1e-6 &&
                    r->webWidth / r->height < 5.0)
                    status |= kShearNarrowSlabNoStirrups;
            }
        }
        double aswMin = (fywk < 0.001 || fywd < 0.001) ? 0 : f * bEff * rhoMin * sa.sin;
        if (r->requiredStirrups[0] < aswMin) {
            r->requiredStirrups[0] = aswMin;
            status |= kShearMinimumGoverns;
        }
        r->minimumStirrups = aswMin;
    }
    (void)parts;
    return Finish();
}
