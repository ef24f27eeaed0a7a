// The shear design with the truss model of variable strut inclination
// (EN 1992-1-1 6.2.3, EN 1992-2, DIN 1045-1 10.3, ONORM B 4700). Works in N,
// mm and N/mm2 inside and stores the record's units. The design is a short
// driver over a state record, one helper per numbered step.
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
// sigma_cd = -sigma_cp: with sigma_cp tension positive the factor reads 1 + 1.2 sigma_cp/f_cd.
double Get_German_VRdcc(double fck, double sigmaCp, double fcd, double eta1, double zMm, double tMm) {
    return std::max(0.0, 0.24 * zMm * tMm * eta1 * (1.0 + 1.2 * sigmaCp / fcd) * std::cbrt(fck));
}

// The stirrup inclination alpha against the member axis: cot, sin and cos.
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

// EN 1992-1-1, Eq. (3.16): f_ctd = alpha_ct f_ctk,0.05/gamma_c with the
// alpha_ct of the set's annex (EN 1992-2, 3.1.6(102)P for a bridge set).
double Get_En_Design_Tensile_Strength(const AnnexRecordEC2 *annex, bool bridge, bool lightweight, double fctk,
                                      double gammaC) {
    // Lightweight concrete has its own coefficient, f_lctd = alpha_lct f_lctk/gamma_c.
    const double alphaCt = lightweight ? annex->alphaLct : bridge ? annex->alphaCtBridge : annex->alphaCt;
    return alphaCt * fctk / gammaC;
}

// What the steps of one truss design share. Units: forces N, lengths mm
// unless a name ends in Cm (the record's cm), stresses N/mm2. Signs: the
// record's axialForce and the mean axial stress sigmaCp are tension positive;
// the stirrup angle alpha and the strut angle theta are measured from the
// member axis, both enter as cotangents.
struct TrussState {
    ShearDesignRecord *r;
    MaterialSet *set;
    const ConcreteEntry *conc;
    const AnnexRecordEC2 *annex;
    Family family;
    bool en, bridge, german;
    bool dinRules; // the German rules of DIN 1045-1 and its successor
    bool lightweight;
    int edition;
    double fck, fcd, eta1, gammaC, gammaS, fctk;
    int status = 0; // kShear* bits
    // 1. material values
    ShearConcreteCoefficients co{};
    double cR = 0;
    double fctd = 0, fctdCap = 0, tensionLimit = 0;
    double tauRd = 0;
    double z1 = 1.0, z2 = 1.0; // shares of V_Rd,max bounding the shear zones
    double strutCap = 10000.0; // upper bound of the strut factor
    double kHs = 1.0;          // nu_2 above C50/60 (German annex)
    // 2. stirrup angle
    StirrupAngle sa{};
    bool vertical = false;
    // 3. strut-angle range
    double cotMin = 0, cotMax = 0;
    // 4. stirrup steel
    double fywk = 0, fywd = 0;
    bool lattice = false, glassFibre = false;
    // 5. section parts
    bool ring = false;
    double es = 1.0; // stirrup efficiency of a ring
    // 6. compression zone depth (cm)
    double x = 0;
    // 7. web
    double areaCm2 = 0; // shear area (cm2)
    double rOut = 0, rIn = 0;
    double bEff = 0;           // effective web width (mm)
    double sb = 1.0, db = 1.0; // biaxial shear: stirrup and strut factors
    double vEd = 0;            // |V_Ed| (kN), biaxial resultant
    // 8. forces
    double vRed = 0; // reduced shear force (N)
    double vMax = 0; // the larger of V_Ed and V_Ed,red (N)
    bool torsion = false;
    double sigmaCp = 0;
    // 9. state and lever arm
    double dMm = 0;
    double hCm = 0, xLim = 0;
    bool cracked = true;
    double ringRadius = 0;
    double asl = 0; // tension steel (cm2)
    bool tensionMember = false, compressedMember = false, bending = false;
    double z = 0; // lever arm (mm)
    // 10. shear wall
    double t = 0, vWall = 0, vShare = 0;
    // 12. strut angle
    bool angleGiven = false;
    double cotT = 0;
    // 13.-15. strut
    double nuS = 0, F = 0, capacity = 0, vRdMax = 0;
    // 16. concrete resistance
    double kSize = 0, vRdc = 0;
    // 17. stirrups
    bool needed = false;
};

TrussState Start_Truss_State(ShearDesignRecord *r) {
    static AnnexRecordEC2 defaultAnnex;
    TrussState s{};
    s.r = r;
    s.set = r->materialSet;
    s.conc = &s.set->concretes[0];
    s.annex = s.set->annex;
    if (s.annex == nullptr) {
        Set_EC2_Annex_Defaults(&defaultAnnex);
        s.annex = &defaultAnnex;
    }
    s.family = Family_Of(s.set);
    s.en = s.family == Family::En;
    s.bridge = s.en && s.set->en1992Part2 != 0;
    s.german = s.en && s.annex->naDeSwitch != 0;
    s.dinRules = s.family == Family::Din || s.german;
    s.lightweight = s.conc->lightweight != 0;
    s.edition = Get_Norm_Edition_Switch();
    s.fck = s.conc->fck, s.fcd = s.conc->fcd, s.eta1 = s.conc->eta1;
    s.gammaC = s.set->gammaC, s.gammaS = s.set->gammaS;
    s.fctk = 0.7 * s.conc->fctm;
    return s;
}

// 1. The tensile design strength, the coefficients of V_Rd,c and the shear
//    zone shares by family.
void Find_Material_Values(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.co = Get_Shear_Concrete_Coefficients(s.set);
    s.cR = s.co.cR;
    switch (s.family) {
    case Family::En:
        s.fctd = Get_En_Design_Tensile_Strength(s.annex, s.bridge, s.lightweight, s.fctk, s.gammaC);
        s.tensionLimit = s.fctd;
        break;
    case Family::Din: {
        const double g =
            s.edition == 0 ? Get_Concrete_Gamma_By_Kind(s.set->factorKind, s.fck, s.gammaC) : s.gammaC;
        s.fctd = s.fctk / g;
        s.fctdCap = 2.7 / g;
        s.tensionLimit = 1.0;
        break;
    }
    default:
        s.fctd = s.fctk / s.gammaC;
        break;
    }
    r->designTensileStrength = s.fctd;
    s.tauRd = s.family == Family::Austrian ? Get_Tau_Rd(s.conc->classIndex, s.fck) : 0;
    if (s.family == Family::Austrian) {
        s.z1 = 0.2, s.z2 = 0.6666666666666666, s.strutCap = 0.7;
    } else if (s.dinRules) {
        s.z1 = 0.3, s.z2 = 0.6;
    }
    // DIN EN 1992-1-1/NA, NDP 6.2.3(3): nu_2 = 1.1 - f_ck/500 above C50/60.
    s.kHs = s.german && s.fck >= 50.00000000000004 ? 1.1 - 0.002 * s.fck : 1.0;
}

// 2. The stirrup angle, 45 to 90 degrees.
void Find_Stirrup_Angle(TrussState &s) {
    s.sa = Normalise_Stirrup_Angle(&s.r->stirrupAngle);
    s.vertical = s.sa.cot == 0.0;
}

// 3. The range of cot theta, EN 1992-1-1, 6.2.3(2) and its annexes.
void Find_Strut_Angle_Range(TrussState &s) {
    s.cotMin = s.bridge ? s.annex->cotThetaMinBridge : s.annex->cotThetaMin;
    s.cotMax = s.bridge ? s.annex->cotThetaMaxBridge : s.annex->cotThetaMax;
    if (s.lightweight && s.german && !s.bridge) s.cotMax = std::min(s.cotMax, 2.0);
    if (s.set->dinFb102 != 0) s.cotMin = 0.5714285714285714, s.cotMax = 1.75;
    if (s.german && s.r->stirrupAngle < 89.0) s.cotMin = 0.5773503; // inclined shear reinforcement
}

// 4. The stirrup steel f_ywk, f_ywd; false for a steel without shear design.
bool Find_Stirrup_Steel(TrussState &s) {
    ShearDesignRecord *r = s.r;
    const int steelClass = r->stirrupSteelClass;
    s.lattice = steelClass == kSteelLatticeGirder;
    if (steelClass == kSteelGlassFibre) return false;
    if (s.lattice) {
        s.fywk = 420.0, s.fywd = 420.0 / s.gammaS;
        r->interfaceDynamic = 0, r->interfaceForceShare = 1, r->interfaceNormalForce = 0;
        s.z1 = r->stirrupAngle < 55.0 ? 0.25 : 0.3 * (1.0 + std::sin((r->stirrupAngle - 55.0) / kDegPerRad));
    } else if (steelClass >= 0 && steelClass <= 12) {
        s.fywk = Get_Steel_Fyk(steelClass), s.fywd = s.fywk / s.gammaS;
    } else if (steelClass == kSteelFreeClass && s.set->steels != nullptr) {
        if (s.set->steels[0].classIndex == kSteelGlassFibre) return false;
        s.fywd = s.set->steels[0].fyd, s.fywk = s.fywd * s.gammaS;
    } else {
        return false;
    }
    s.glassFibre = s.set->steels != nullptr && s.set->steels[0].classIndex == kSteelGlassFibre;
    return true;
}

// 5. A ring's stirrup efficiency.
void Find_Ring_Efficiency(TrussState &s) {
    const ShearDesignRecord *r = s.r;
    s.ring = r->shape == kSectionShapeRing;
    if (s.ring)
        s.es = (r->ringStirrupFactor >= 0.1 && r->ringStirrupFactor <= 1.0) ? r->ringStirrupFactor : 1.0;
}

// 6. The depth of the compression zone (cm).
void Find_Compression_Zone(TrussState &s) {
    ShearDesignRecord *r = s.r;
    if (r->leverArmRatio < 0.001 && r->compressionZoneRatio < 0.001)
        r->compressionZoneRatio = Clamp_Ratio_To_Class_Limit(s.set, r->compressionZoneRatio);
    s.x = r->compressionZoneRatio * r->effectiveDepth;
    if (s.x < 0.001) s.x = 0;
}

// 7. Web width and shear area; biaxial shear of a rectangle as one resultant
//    on an effective width. False for a web without width.
bool Find_Web(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.rOut = r->topFlangeThickness, s.rIn = r->bottomFlangeThickness;
    if (s.ring) {
        s.areaCm2 = kPi * (s.rOut * s.rOut - s.rIn * s.rIn);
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
            if (r->webWidth < 0.001) return false;
        }
        s.areaCm2 = r->height * r->webWidth;
    } else {
        s.areaCm2 = r->height * r->webWidth;
    }
    s.bEff = 10.0 * r->webWidth;
    s.vEd = std::fabs(r->shearForce);
    if (r->shape == kSectionShapeRectangle && std::fabs(r->transverseShear) > 0.001) {
        double hp = r->height, bp = r->webWidth, v = s.vEd, vt = std::fabs(r->transverseShear);
        if (v <= 0.001) std::swap(hp, bp), std::swap(v, vt);
        const double q = hp / bp;
        double p0 = q * vt / v, W = 10.0 * bp, Q = q;
        if (p0 > 1.0) p0 = 1.0 / p0, W = 10.0 * hp, Q = 1.0 / q;
        const double P = std::sqrt(p0);
        s.vEd = std::sqrt(v * v + vt * vt);
        s.bEff = W * ((std::min(Q, 1.0) - 1.0) * P + 1.0);
        s.db = 1.0 + 0.6666666666666667 * P;
        const double m = std::min(q, 1.0 / q);
        s.sb = std::clamp(1.0 + P * (2.0 / std::sqrt(m * m + 1.0) - 1.0), 1.0, 2.0);
    }
    return true;
}

// The mean axial stress N/A (tension positive) on a shear area in cm2; EN
// 1992-1-1, 6.2.2(1) takes no more compression than 0.2 f_cd.
double Mean_Axial_Stress(const TrussState &s, double areaCm2) {
    double sigma = areaCm2 > 0 ? 10.0 * s.r->axialForce / areaCm2 : 0;
    if (s.en) sigma = std::max(sigma, -0.2 * s.fcd);
    return sigma;
}

// 8. The forces in N and the mean axial stress.
void Find_Forces(TrussState &s) {
    const ShearDesignRecord *r = s.r;
    const double V = 1000.0 * s.vEd;
    s.vRed = 1000.0 * std::fabs(r->reducedShearForce);
    s.vMax = std::max(V, s.vRed);
    s.torsion = std::fabs(r->torsionMoment) > 1e-9;
    s.sigmaCp = Mean_Axial_Stress(s, s.areaCm2);
}

// 9. Cracked or not (EN 1992-1-1, 6.2.2(2)), the member's state (bending,
//    tension or compression member) and the lever arm z. False when the
//    cover leaves no lever arm.
bool Find_Lever_Arm(TrussState &s) {
    ShearDesignRecord *r = s.r;
    const double d = r->effectiveDepth;
    s.dMm = 10.0 * d;
    s.hCm = r->height;
    s.xLim = r->compressionZoneOnD != 0 ? d : s.hCm;
    if (std::fabs(s.x - s.xLim) < 0.001) s.x = s.xLim;
    s.ringRadius = s.rOut;
    if (r->stateICheck != 0) {
        const double maxTension = Get_Uncracked_Principal_Tension(r);
        if (maxTension < s.tensionLimit + 0.001) {
            s.cracked = false;
            s.status |= kShearUncracked;
            s.xLim = s.hCm;
            if (s.x > 0 && s.x <= s.hCm - 0.001) {
                if (s.ring) {
                    s.ringRadius = s.x / kPi < s.rIn ? s.rOut : s.x / kPi;
                    s.areaCm2 = kPi * (s.ringRadius * s.ringRadius - s.rIn * s.rIn);
                } else {
                    s.areaCm2 = s.x * r->webWidth;
                    s.hCm = s.x;
                }
                s.sigmaCp = Mean_Axial_Stress(s, s.areaCm2);
                s.status |= kShearCompressionZoneNarrow;
                s.xLim = s.x;
            }
        }
    }
    s.asl = r->tensionSteelArea;
    s.bending = !(s.x < 0.001 || s.x > s.xLim - 0.001);
    if (!s.bending && r->axialForce > 0.001) {
        s.tensionMember = true;
        s.z = s.ring ? 11.780972450961723 * (s.ringRadius - r->bottomAxisDistance)
                     : 10.0 * (s.hCm - r->topAxisDistance - r->bottomAxisDistance);
    } else if (!s.bending && r->axialForce < -0.001) {
        s.compressedMember = true;
        s.z = Compressed_Lever_Mm(s.ring, s.hCm, s.ringRadius, s.rIn);
        if (s.asl > 0.00001) s.asl = 0;
    } else {
        s.z = r->leverArmRatio >= 0.001 ? r->leverArmRatio * s.dMm : 0.9 * s.dMm;
        if (s.family != Family::Austrian && s.dinRules && r->longitudinalCover > 0.001) {
            // DIN EN 1992-1-1/NA, NCI 6.2.3(1): z <= max(d - 2 c_v,l; d - c_v,l - 30 mm).
            const double c = 10.0 * r->longitudinalCover;
            const double zc = s.dMm - c - std::min(c, 30.0);
            if (zc < 0.001) return false;
            if (zc < s.z) s.z = zc;
        }
    }
    r->leverArm = s.z / 10.0;
    return true;
}

// 10. The wall of the shear flow: without torsion the whole web.
void Find_Shear_Wall(TrussState &s) {
    s.t = s.bEff, s.vWall = s.vRed, s.vShare = s.vRed;
    s.r->wallShearForce = s.vWall / 1000.0;
}

// 11. Glass-fibre bars: C_R = 0.138/gamma_c and no axial stress.
void Apply_Glass_Fibre_Bars(TrussState &s) {
    if (s.glassFibre) s.cR = 0.138 / s.gammaC, s.sigmaCp = 0;
}

// 12. cot theta: given, fixed or within the family's range (DIN EN
//     1992-1-1/NA, Eq. (6.7aDE); ONORM B 4700 by the chord stress).
void Find_Strut_Angle(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.angleGiven = r->strutAngle > 0.001;
    const double cotGiven = s.angleGiven ? 1.0 / std::tan(r->strutAngle / kDegPerRad) : 57.28996163075943;
    if (s.lattice) {
        s.cotT = cotGiven >= 1.0 ? std::min(cotGiven, s.cotMax) : 1.0;
    } else if (r->fixedStrutRule != 0 && r->strutAngle < 2.0) {
        if (s.tensionMember) {
            s.cotT = 1.0;
            s.status |= kShearTensionMember;
        } else {
            s.cotT = 1.2;
        }
    } else {
        double lower = s.cotMin, upper = s.cotMax;
        if (s.dinRules && s.family != Family::Austrian) {
            if (s.vWall >= 0.001 && (!s.torsion || s.vShare >= 0.001)) {
                const double vRdcc = Get_German_VRdcc(s.fck, s.sigmaCp, s.fcd, s.eta1, s.z, s.t);
                if (vRdcc <= s.vWall - 0.001) {
                    upper = std::clamp((1.2 - 1.4 * s.sigmaCp / s.fcd) / (1.0 - vRdcc / s.vWall), s.cotMin,
                                       s.cotMax);
                } else if (s.tensionMember) {
                    upper = s.cotMin;
                    s.status |= kShearTensionMember;
                }
            } else if (s.torsion && s.vShare < 0.001) {
                upper = 1.0;
            } else if (s.tensionMember) {
                upper = s.cotMin;
                s.status |= kShearTensionMember;
            }
        } else if (s.family == Family::Austrian) {
            const double ss = r->chordSteelStress;
            if (std::fabs(ss) < 0.001 || ss > s.fywd - 0.001 || s.torsion) {
                lower = 0.625, upper = 1.6666666666666667;
            } else if (ss >= 0.001) {
                Interpolate_Linear_Checked(0.0, 0.4, s.fywd, 0.6, ss, &lower);
                Interpolate_Linear_Checked(0.0, 2.5, s.fywd, 1.6, ss, &upper);
            } else {
                lower = 0.4, upper = 2.5;
            }
        } else if (s.tensionMember) {
            upper = s.cotMin;
            s.status |= kShearTensionMember;
        }
        s.cotT = std::max(lower, std::min(cotGiven, upper));
    }
    r->strutAngleResult = std::atan(1.0 / s.cotT) * kDegPerRad;
}

// The status word at the end of every path: what this build does not design
// and the failure bit of any exceeded check.
int Finish(TrussState &s) {
    const ShearDesignRecord *r = s.r;
    if (s.torsion) s.status |= kShearNotAvailable | kShearTorsionImpossible;
    if (r->interfaceCheck != 0) s.status |= kShearNotAvailable;
    if ((r->shape == kSectionShapeT || r->shape == kSectionShapeI) && r->flangeSegmentLength > 0.001 &&
        std::fabs(r->momentDifference) > 0.001)
        s.status |= kShearNotAvailable;
    if (s.status &
        (kShearCapacityExceeded | kShearTorsionImpossible | kShearInteractionExceeded | kShearNotAvailable))
        s.status |= kShearFailed;
    return s.status;
}

// 13. The strut efficiency nu_1 alpha_cw (EN 1992-1-1, 6.2.3(3)), after the
//     check V_Ed <= 0.5 b_w d nu f_cd of 6.2.2(6). False when that fails.
bool Find_Strut_Efficiency(TrussState &s) {
    const AnnexRecordEC2 *annex = s.annex;
    if (s.en) {
        const double nu = s.lightweight ? Apply_Nu_Method(annex->nuL, annex->nuLMethod, s.fck)
                                        : Apply_Nu_Method(annex->nuShear, annex->nuShearMethod, s.fck);
        const double limit6 = 0.5 * s.bEff * s.dMm * nu * s.kHs * s.fcd;
        if (s.vRed > limit6) {
            s.status |= kShearCapacityExceeded;
            s.r->maxResistance = limit6 / 1000.0;
            return false;
        }
        double nu1;
        if (s.lightweight)
            nu1 = Apply_Nu_Method(annex->nu1L, annex->nu1LMethod, s.fck);
        else if (s.bridge)
            nu1 = Apply_Nu_Method(annex->nu1Bridge, annex->nu1BridgeMethod, s.fck);
        else
            nu1 = Apply_Nu_Method(annex->nu1, annex->nu1Method, s.fck);
        s.nuS = nu1 * s.kHs * (s.bridge ? annex->alphaCwBridge : annex->alphaCw);
    } else if (s.family == Family::Austrian) {
        s.nuS = s.fcd > 26.66666666666666 ? 0.5 : 0.7 - 0.0075 * s.fcd;
    } else {
        s.nuS = annex->nu1 * annex->alphaCw;
    }
    return true;
}

// 14. The strut factor of cot theta and cot alpha. False when no design is
//     asked for or only torsion acts.
bool Find_Strut_Factor(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.F = Get_Strut_Factor(s.cotT, s.sa.cot, s.strutCap);
    if (r->noShearDesign != 0 && !(s.torsion && s.vShare < 0.001)) {
        r->concreteResistance = r->longitudinalRatio = r->chordForceIncrease = r->maxResistance = 0;
        s.status |= kShearNoDesign;
        return false;
    }
    if (s.vShare < 0.001 && s.vWall > 0.001) return false; // torsion without shear
    return true;
}

// The shear zone of V_Ed,red against the shares z1, z2 of V_Rd,max and the
// chord force, EN 1992-1-1, Eq. (6.18): delta F_td = 0.5 V_Ed (cot theta - cot alpha).
void Set_Shear_Zone(TrussState &s) {
    ShearDesignRecord *r = s.r;
    r->maxResistance = s.vRdMax / 1000.0;
    r->shearZone[0] = 1;
    if (s.z1 * s.vRdMax + 0.001 <= s.vRed) {
        r->shearZone[0] = 2;
        if (s.z2 * s.vRdMax + 0.001 < s.vRed) r->shearZone[0] = 3;
    }
    r->chordForceIncrease = std::max(0.0, 0.0005 * s.vRed * (s.cotT - s.sa.cot));
}

// 15. V_Rd,max, EN 1992-1-1 Eq. (6.9) and (6.14); a vertical-stirrup design
//     that exceeds it may steepen the strut (sin 2 theta' = 2 V/capacity).
//     False when the strut fails.
bool Check_Strut_Resistance(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.capacity = s.nuS * s.bEff * s.z * s.eta1 * s.fcd / s.db;
    if (s.family == Family::Austrian && !s.bending && r->axialForce < -1.1920929e-07 && s.areaCm2 > 0) {
        const double rho2 = (-10.0 * r->axialForce - s.fywd * r->compressionSteelArea) / (s.fcd * s.areaCm2);
        if (rho2 > 0.4011976047904191) s.capacity *= (1.0 - rho2) * 1.67;
    }
    s.vRdMax = s.F * s.capacity;
    if (s.vMax > s.vRdMax && s.vMax <= s.vRdMax + 0.001) s.vRdMax = s.vMax;
    if (!(s.vMax > s.vRdMax)) {
        Set_Shear_Zone(s);
        return true;
    }
    r->maxResistance = s.vRdMax / 1000.0;
    if (s.angleGiven || !s.vertical || !(s.cotT > 1.2) || !(s.F < s.strutCap) || !(s.capacity > 0.001)) {
        s.status |= kShearCapacityExceeded;
        return false;
    }
    const double sin2Theta = 2.0 * s.vMax / s.capacity;
    double cotS, Fs, vS;
    bool fails = false;
    if (sin2Theta <= 1.0) {
        const double theta = std::asin(sin2Theta) / 2.0;
        const double tanS = std::tan(theta);
        if (tanS <= 0.001) fails = true;
        cotS = 1.0 / tanS;
        Fs = 1.0 / (cotS + tanS);
        vS = s.vMax;
    } else {
        Fs = 0.5, vS = s.capacity / 2.0, cotS = 1.0000000000000002;
        if (vS < s.vMax) fails = true;
    }
    if (fails || Fs > s.strutCap || cotS > s.cotMax) {
        s.status |= kShearCapacityExceeded;
        return false;
    }
    s.status |= kShearStrutSteepened;
    s.cotT = cotS, s.F = Fs;
    r->strutAngleResult = std::atan(1.0 / s.cotT) * kDegPerRad;
    r->maxResistance = vS / 1000.0;
    s.vRdMax = vS;
    if (s.z1 * vS + 0.001 > s.vRed) {
        r->shearZone[0] = 1;
        r->chordForceIncrease = std::max(0.0, 0.0005 * s.vRed * (s.cotT - s.sa.cot));
    } else {
        Set_Shear_Zone(s);
    }
    return true;
}

// V_Rd,c of the cracked section at the ratio rho (EN 1992-1-1, Eq. (6.2a),
// (6.2b) with v_min; ONORM B 4700 by tau_Rd); *vminFlag 1 when v_min governs.
double Cracked_VRdc(const TrussState &s, double rho, int *vminFlag) {
    const ShearDesignRecord *r = s.r;
    if (s.family == Family::Austrian)
        return ((40.0 * rho + 1.2) * s.tauRd - 0.15 * s.sigmaCp) * s.bEff * s.dMm;
    double v = Get_Shear_Stress_VRdc(s.cR, s.kSize, rho, s.fck);
    if (r->applyVmin != 0) {
        double vMin;
        if (!s.en)
            vMin =
                Get_Shear_Stress_Vmin_Kappa(Get_DIN_Vmin_Kappa(s.dMm, s.edition), s.gammaC, s.kSize, s.fck);
        else if (s.german)
            vMin = Get_Shear_Stress_Vmin_Kappa(Get_German_Vmin_Kappa(s.dMm), s.gammaC, s.kSize, s.fck);
        else if (s.co.vMinMethod == kEC2MethodValue)
            vMin = s.co.vMinFactor;
        else
            vMin = Get_Shear_Stress_Vmin(s.co.vMinFactor, s.gammaC, s.kSize, s.fck);
        if (vMin > v) {
            v = vMin;
            *vminFlag = 1;
        }
    }
    return (s.eta1 * v - s.co.k1 * s.sigmaCp) * s.bEff * s.dMm;
}

// 16. V_Rd,c: cracked by 6.2.2(1), uncracked by DIN 1045-1 or EN 1992-1-1,
//     Eq. (12.5) to (12.7); never above V_Rd,max.
void Find_Concrete_Resistance(TrussState &s) {
    ShearDesignRecord *r = s.r;
    const double d = r->effectiveDepth;
    const double rhoL = s.bEff * s.dMm > 0 ? std::clamp(100.0 * s.asl / (s.bEff * s.dMm), 0.0, 0.02) : 0;
    r->longitudinalRatio = 100.0 * rhoL;
    s.kSize = 20.0 / d > 1.0000000000000002 ? 2.0 : 1.0 + std::sqrt(20.0 / d);
    int vminFlag = 0;
    if (!s.cracked && s.family == Family::Din) {
        const double f = std::min(s.fctd, s.fctdCap);
        s.vRdc = std::sqrt(std::max(0.0, (f - s.sigmaCp) * f)) * s.bEff * s.z;
    } else if (!s.cracked && s.en) {
        const double sigmaClim = s.fcd - 2.0 * std::sqrt((s.fcd + s.fctd) * s.fctd);
        double f2 = (s.fctd - s.sigmaCp) * s.fctd;
        if (sigmaClim < -s.sigmaCp) f2 -= std::pow((sigmaClim + s.sigmaCp) / 2.0, 2);
        const double k =
            s.german ? (s.bEff * s.z > 0 ? s.areaCm2 / (s.bEff * s.z) * 100.0 : 1.0) : s.annex->kP;
        s.vRdc = k > 0 ? 100.0 * s.areaCm2 / k * std::sqrt(std::max(0.0, f2)) : 0;
    } else {
        s.vRdc = Cracked_VRdc(s, rhoL, &vminFlag);
    }
    if (vminFlag) s.status |= kShearVminGoverns;
    s.vRdc = std::min(std::max(s.vRdc, 0.0), s.vRdMax);
    r->concreteResistance = s.vRdc / 1000.0;
}

// 17. Stirrups where V_Rd,c does not carry V_Ed,red: first a raised
//     longitudinal ratio (slabs and the like), else EN 1992-1-1, Eq. (6.13);
//     a provided area may flatten the strut. False when the design fails.
bool Design_Stirrups(TrussState &s) {
    ShearDesignRecord *r = s.r;
    s.needed = !(s.vRed < s.vRdc + 0.001);
    if (!s.needed) return true;
    if (s.glassFibre) {
        s.status |= kShearCapacityExceeded;
        return false;
    }
    if (r->memberKind >= 1 && r->designMode != 0 && s.cracked && !s.compressedMember) {
        double rho;
        if (s.family == Family::Austrian)
            rho = 0.025 * ((s.vRed / (s.bEff * s.dMm) + 0.15 * s.sigmaCp) / s.tauRd - 1.2);
        else
            rho = std::pow((s.co.k1 * s.sigmaCp + s.vRed / (s.bEff * s.dMm)) / (s.kSize * s.cR), 3) * 0.01 /
                  s.fck;
        rho = std::clamp(rho, 0.0, 0.02);
        int flag2 = 0;
        const double vRdc2 = std::min(std::max(Cracked_VRdc(s, rho, &flag2), 0.0), s.vRdMax);
        if (!(vRdc2 < s.vRed - 0.001)) {
            s.status |= kShearLongitudinalRaised;
            r->longitudinalRatio = 100.0 * rho;
            r->concreteResistance = vRdc2 / 1000.0;
            return true;
        }
    }
    if (!s.cracked && s.vRed > s.vRdc + 0.001) {
        s.status |= kShearCapacityExceeded;
        return false;
    }
    // A_sw/s = V_Ed / (z f_ywd (cot theta + cot alpha) sin alpha).
    const double asw = 10.0 * s.vRed * s.sb / ((s.sa.cot + s.cotT) * s.z * s.es * s.fywd * s.sa.sin);
    r->requiredStirrups[0] = asw;
    if (!s.angleGiven && asw > 0.001 && asw < r->providedStirrups && s.F < s.strutCap) {
        const double cotP = asw * s.cotT / r->providedStirrups;
        const double Fp = Get_Strut_Factor(cotP, s.sa.cot, s.strutCap);
        s.vRdMax = Fp * s.capacity;
        r->maxResistance = s.vRdMax / 1000.0;
        s.status |= kShearProvidedStrutAngle;
    }
    return true;
}

// 18. The minimum shear reinforcement of the family (EN 1992-1-1, Eq.
//     (9.5N); DIN EN 1992-1-1/NA, NDP 9.2.2(5)), with the slab factors.
void Apply_Minimum_Stirrups(TrussState &s) {
    ShearDesignRecord *r = s.r;
    r->stirrupsBeforeMinimum = r->requiredStirrups[0];
    r->minimumStirrups = 0;
    if (r->minimumReinforcementRule == 0) return;
    const double fctm = s.conc->fctm;
    double f = 10.0, rhoMin;
    if (s.family == Family::Austrian)
        rhoMin = s.fywd > 0 ? 0.15 * fctm / s.fywd : 0;
    else if (s.family == Family::Din)
        rhoMin = s.fywk > 0 ? s.annex->rhoWMin * fctm / s.fywk : 0;
    else if (s.german)
        rhoMin = s.fywk > 0 ? 0.16 * fctm / s.fywk : 0;
    else
        rhoMin = s.fywk > 0 ? s.annex->rhoWMin * std::sqrt(s.fck) / s.fywk : 0;
    if (r->memberKind == 1 && s.dinRules) {
        const double ratio = r->webWidth / r->height;
        if (ratio >= 4.0 && ratio <= 5.0)
            f = 10.0 * (1.0 + ((s.needed ? 0.6 : 0.0) - 1.0) * (ratio - 4.0));
        else if (ratio > 5.0)
            f = s.needed ? 6.0 : 0.0;
    } else if (r->memberKind >= 2) {
        if (s.needed) {
            f = 6.0;
        } else {
            f = 0;
            if (s.set->dinFb102 == 0 && s.family != Family::Austrian && r->compressionZoneRatio > 1e-6 &&
                r->webWidth / r->height < 5.0)
                s.status |= kShearNarrowSlabNoStirrups;
        }
    }
    const double aswMin = (s.fywk < 0.001 || s.fywd < 0.001) ? 0 : f * s.bEff * rhoMin * s.sa.sin;
    if (r->requiredStirrups[0] < aswMin) {
        r->requiredStirrups[0] = aswMin;
        s.status |= kShearMinimumGoverns;
    }
    r->minimumStirrups = aswMin;
}

} // namespace

int Design_Shear_Truss_Model(ShearDesignRecord *r) {
    TrussState s = Start_Truss_State(r);
    Find_Material_Values(s);
    Find_Stirrup_Angle(s);
    Find_Strut_Angle_Range(s);
    if (!Find_Stirrup_Steel(s)) return kShearInadmissible;
    Find_Ring_Efficiency(s);
    Find_Compression_Zone(s);
    if (!Find_Web(s)) return kShearInadmissible;
    Find_Forces(s);
    if (!Find_Lever_Arm(s)) return kShearInadmissible | s.status;
    Find_Shear_Wall(s);
    Apply_Glass_Fibre_Bars(s);
    Find_Strut_Angle(s);
    if (!Find_Strut_Efficiency(s) || !Find_Strut_Factor(s) || !Check_Strut_Resistance(s)) return Finish(s);
    Find_Concrete_Resistance(s);
    if (!Design_Stirrups(s)) return Finish(s);
    Apply_Minimum_Stirrups(s);
    return Finish(s);
}
