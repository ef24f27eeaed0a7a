// Interface shear of a joint between concrete cast at different times
// (EN 1992-1-1 6.2.5, DIN 1045-1 10.3.6, ONORM B 4700) and the longitudinal
// shear between web and flanges (EN 1992-1-1 6.2.4).
#include "section/shear_truss_steps.h"

#include "foundation/geometry/transform.h"
#include "host/applications.h"
#include "host/env.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "section/section_properties.h"

#include <algorithm>
#include <cmath>

namespace {

// Applications whose DIN 1045-1 joints keep their adhesion under a tensile
// normal stress; the others drop it, as EN 1992-1-1 6.2.5(1) does.
bool Joint_Adhesion_Under_Tension() {
    // The answer depends on the running application, not on the record, so the same joint can give
    // different results in two programs.
    const int application = CurOb_Application_Number();
    return application == kApplicationJointTension || application == kApplicationEc2XM;
}

void Set_Zone(ShearDesignRecord *r, const TrussDesignValues &v, double vMaxJoint, double vJoint) {
    // A negative maximum marks a joint without a usable strut limit. Otherwise z1 and z2 are the
    // fractions of the maximum at which zones 2 and 3 begin, with 0.001 as tolerance.
    if (vMaxJoint < 0.0) {
        r->interfaceZone = -1;
        return;
    }
    r->interfaceZone = 1;
    if (v.z1 * vMaxJoint + 0.001 <= vJoint) {
        r->interfaceZone = 2;
        if (v.z2 * vMaxJoint + 0.001 < vJoint) r->interfaceZone = 3;
    }
}

// ONORM B 4700: the factors of the joint per roughness class 0 to 2.
struct AustrianJointRow {
    // kc scales the adhesion tauRd, kf the friction, kd and ks the two steel terms, and kv the
    // strut limit nu f_cd.
    double kc, ks, kd, kf, kv;
};
constexpr AustrianJointRow kAustrianJoint[3] = {
    {2.0, 0.5, 1.0, 1.0, 0.4},
    {0.0, 0.5, 1.1, 0.7, 0.3},
    {0.0, 0.0, 1.5, 0.5, 0.2},
};

// The cube strength of a concrete class for the Austrian joint (N/mm2).
double Austrian_Joint_Strength(const ConcreteEntry &c) {
    static const double kNormal[25] = {15,  20,  25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95,
                                       105, 115, 15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
    static const double kLight[13] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};
    const int cls = c.classIndex;
    // Classes 0 to 4 come from the shared strength table. The local tables start at class 5, hence
    // the offset, and the lightweight one ends at class 17, after which the entry's own f_ck is
    // taken.
    if (cls >= 0 && cls <= 4) return Get_Concrete_Fck(3, cls);
    if (cls >= 5 && cls <= 29) {
        if (c.lightweight != 0) return cls <= 17 ? kLight[cls - 5] : c.fck;
        return kNormal[cls - 5];
    }
    return c.fck;
}

int Design_Austrian_Joint(ShearDesignRecord *r, const TrussDesignValues &v, double bi, double vj,
                          int status) {
    const double vStress = v.z > 0.0 && bi > 0.0 ? vj / (bi * v.z) : 0.0;
    r->interfaceShearStress = vStress;
    r->interfaceLeverArm = v.z / 10.0;
    // The clamped class is written back, because the factor table has only three rows.
    r->interfaceRoughness = std::clamp(r->interfaceRoughness, 0, 2);
    if (!(vStress > 0.001)) {
        r->interfaceZone = 1;
        r->interfaceReinforcement = r->interfaceResistance = r->interfaceAngle = r->interfaceMaxResistance =
            0.0;
        return status;
    }
    const double strength = Austrian_Joint_Strength(r->materialSet->concretes[0]);
    // Below a strength of 20 no joint is designed, and -1 marks both fields as not available.
    if (strength < 19.999) {
        r->interfaceAngle = r->interfaceReinforcement = -1.0;
        return status;
    }
    const AustrianJointRow &row = kAustrianJoint[r->interfaceRoughness];
    const double kf = r->interfaceRoughness == 0 && strength < 39.999 ? 0.8 : row.kf;
    // For this family the field holds the friction factor and not an angle in degrees. It is
    // cleared again when the concrete alone is sufficient.
    r->interfaceAngle = kf;
    const double n = r->interfaceNormalForce;
    const double kc = n > 0.001 ? 0.0 : row.kc;
    const double vc = n / bi * kf + kc * v.tauRd;
    r->interfaceResistance = vc;
    if (vStress < vc + 0.001) {
        r->interfaceReinforcement = r->interfaceMaxResistance = r->interfaceAngle = 0.0;
        r->interfaceZone = 1;
        return status;
    }
    const double vMax = v.nuS * v.fcd * row.kv;
    r->interfaceMaxResistance = vMax;
    if (vStress > std::min(vc, vMax)) {
        if (vStress >= vMax - 0.001) {
            r->interfaceReinforcement = -1.0;
            return status;
        }
        // D is the resistance gained per unit of reinforcement ratio, so rho follows by dividing
        // the stress that adhesion and friction leave uncovered. A D that is not positive means
        // the steel cannot help, and -1 is stored.
        const double D = row.kd * v.sinAlpha * std::sqrt(v.fcd * v.fywd) +
                         (kf * v.sinAlpha + v.cosAlpha) * row.ks * v.fywd;
        const double rho = D > 0.0 ? (vStress - kc * v.tauRd - n * kf / bi) / D : -1.0;
        if (!(D > 0.0) || D * rho + vc > vMax) {
            r->interfaceReinforcement = -1.0;
            return status;
        }
        r->interfaceReinforcement = 10.0 * bi * rho;
        Set_Zone(r, v, vMax, vStress);
    }
    return status;
}

} // namespace

int Design_Interface_Shear(ShearDesignRecord *r, const TrussDesignValues &v, int status) {
    // Must run after the shear design, since it reads the strut angle, the web stirrups and the
    // lever arm found there.
    if (r->interfaceCheck == 0) return status;
    const AnnexRecordEC2 *a = v.annex;
    // A width below 0.001 stands for the full web; a given one is converted from cm to mm and
    // cannot exceed the web.
    const double bi = r->interfaceWidth < 0.001 ? v.bEff : std::min(10.0 * r->interfaceWidth, v.bEff);
    r->interfaceForceShare = std::clamp(r->interfaceForceShare, 0.0, 1.0);
    const double vj = r->interfaceForceShare * v.V;
    if (v.family == TrussFamily::Austrian) return Design_Austrian_Joint(r, v, bi, vj, status);

    // Without an angle of its own the joint takes over the strut angle of the web.
    const double thetaJ = r->interfaceStrutAngle > 0.001 ? r->interfaceStrutAngle : r->strutAngleResult;
    const int roughness = std::clamp(r->interfaceRoughness, 0, 3);
    const double mu = a->jointMu[roughness], nuR = a->jointNu[roughness];
    // A tension across the joint selects the adhesion coefficient at index 3 for every roughness
    // above 0, while mu and nu stay with the actual roughness.
    const int cohesionClass =
        roughness <= 0 ? 0 : (r->interfaceNormalForce > 0.001 ? 3 : std::min(roughness, 3));
    const double c = a->jointC[cohesionClass];
    // EN 1992-1-1, Eq. (6.24): v_Edi = beta V_Ed/(z b_i), here per mm of joint length
    const double zj = v.coverShortened ? 0.9 * v.d : v.z;
    // Force per mm of joint length, so the resistances below carry the width b_i as a factor. When
    // the cover shortens the lever arm of the web, the joint still uses 0.9 d.
    const double vJoint = zj > 0.0 ? vj / zj : 0.0;
    r->interfaceShearStress = vJoint;
    r->interfaceLeverArm = zj / 10.0;
    if (!(vJoint >= 0.001)) {
        r->interfaceZone = 1;
        r->interfaceReinforcement = r->interfaceResistance = r->interfaceAngle = r->interfaceMaxResistance =
            0.0;
        return status;
    }
    // The record counts tension positive, the formulas count compression positive, hence the
    // change of sign.
    double sigmaN = bi > 0.0 ? -r->interfaceNormalForce / bi : 0.0;
    // EN 1992-1-1 6.2.5(1): a tension across the joint enters mu sigma_n negative
    // and leaves no adhesion, under DIN 1045-1 as well
    if (sigmaN > 0.0) sigmaN = std::min(sigmaN, 0.6 * v.fcd); // EN 1992-1-1 6.2.5(1): sigma_n < 0.6 f_cd
    const bool din = v.family == TrussFamily::Din;
    // Only DIN 1045-1 asks the application here; the EN branch drops the adhesion under tension by
    // its own test on the normal force.
    const bool adhesion = !(din && sigmaN < 0.0) || Joint_Adhesion_Under_Tension();
    const double rMu = mu * bi * sigmaN;
    const double rCt = adhesion ? v.eta1 * 0.042 * bi * c : 0.0;
    // EN 1992-1-1, Eq. (6.25): v_Rdi = c f_ctd + mu sigma_n (+ rho f_yd (mu sin alpha + cos alpha))
    double vc;
    // Edition 0 builds the adhesion from f_ctd, the other DIN edition from the cube root of f_ck
    // through rCt. Friction enters both, and reduces the resistance when it is negative.
    if (din && v.edition == 0) {
        vc = rMu + (r->interfaceDynamic == 0 && adhesion ? bi * c * v.fctd * v.eta1 : 0.0);
    } else if (din) {
        vc = std::cbrt(v.fck) * rCt + rMu;
    } else {
        vc = rMu;
        if (r->interfaceNormalForce <= 0.001) {
            // EN 1992-1-1 6.2.5(5): c halved under fatigue or dynamic loads
            if (r->interfaceDynamic == 0)
                vc += c * v.fctd * v.eta1 * bi;
            else if (!v.german && !v.bridge)
                vc += 0.5 * c * v.fctd * v.eta1 * bi;
        }
    }
    r->interfaceResistance = vc;
    if (vJoint < vc + 0.001) {
        r->interfaceZone = 1;
        r->interfaceReinforcement = r->interfaceMaxResistance = r->interfaceAngle = 0.0;
        return status;
    }
    // A missing angle falls back to the flattest strut allowed.
    double cotJ = thetaJ > 0.0 ? 1.0 / std::tan(thetaJ / kDegreesPerRadian) : v.cotMax;
    // Lattice girders keep the angle found so far. For other reinforcement cot theta is at most 1,
    // so the strut is not flatter than 45 degrees, unless DIN edition 1 derives a limit of its
    // own.
    if (!v.lattice) {
        double limit = 1.0;
        if (din && v.edition == 1) {
            // The denominator is the part of the shear that adhesion leaves over. With mu = 0.7
            // and adhesion carrying 30 percent the limit is 0.84/0.7 = 1.2. If adhesion covers
            // everything, cotMax applies.
            const double den = 1.0 - std::cbrt(v.fck) * rCt / vJoint;
            limit = den > 0.0 ? 1.2 * mu / den : v.cotMax;
            if (limit < 0.995) status |= kShearJointStrutLimit;
        }
        cotJ = std::min({cotJ, v.cotMax, limit});
    }
    r->interfaceAngle = std::atan(1.0 / cotJ) * kDegreesPerRadian;
    double vMax;
    // The joint's own coefficient nu applies here. DIN edition 0 additionally keeps the joint
    // within the web's V_Rd,max per unit of lever arm and reports when that governs.
    if ((din && v.edition == 0) || v.german) {
        vMax = 0.5 * nuR * v.kHs * v.eta1 * v.fcd * bi;
        if (din && v.edition == 0 && v.z > 0.0 && vMax > v.vRdMax / v.z) {
            vMax = v.vRdMax / v.z;
            status |= kShearJointLimitedByVRdmax;
        }
    } else if (din) {
        vMax = v.nuS * v.eta1 * v.fcd * (v.cotAlpha + cotJ) * bi / (1.0 + cotJ * cotJ);
    } else {
        vMax = 0.5 * v.nuS * v.eta1 * v.fcd * bi; // EN 1992-1-1, Eq. (6.25): v_Rdi <= 0.5 nu f_cd
    }
    r->interfaceMaxResistance = vMax;
    if (vJoint > vMax + 0.001) {
        r->interfaceReinforcement = -1.0;
    } else {
        double den;
        if (din && v.edition == 1)
            den = v.fywd * v.sinAlpha * (cotJ + v.cotAlpha);
        else if (v.german || din)
            den = (1.2 * mu * v.sinAlpha + v.cosAlpha) * v.fywd; // DIN EN 1992-1-1/NA, Eq. (6.25DE)
        else
            den = (mu * v.sinAlpha + v.cosAlpha) * v.fywd;
        // In edition 1 the adhesion has already flattened the strut through the limit of cot
        // theta, so only friction is deducted. The others deduct the whole concrete share. An
        // excess of 200 N/mm with mu = 0.7, vertical bars and 435 N/mm2 needs 10*200/304.5 = 6.57
        // cm2/m.
        const double over = din && v.edition == 1 ? vJoint - rMu : vJoint - vc;
        r->interfaceReinforcement = den > 0.0 ? 10.0 * over / den : -1.0;
    }
    Set_Zone(r, v, vMax, vJoint);
    // Reinforcement crossing the joint is compared with nothing here; the bit only records that
    // the web itself asked for no stirrups.
    if (r->requiredStirrups[0] < 0.001) status |= kShearNoDesign;
    return status;
}

namespace {

enum class FlangeRole { None, Tension, Compression };

// The pointers lead into the record, so one loop can serve both flanges. The flag top is needed
// because a given strut angle applies to the top flange only.
struct FlangeFields {
    double *share, *cot, *resistance, *designValue, *stirrups;
    double width, thickness;
    bool top;
};

// The flange's strut angle when the web's is taken for it. EN 1992-1-1
// 6.2.4(4): 1.0 <= cot theta_f <= 2.0 in a compression flange and <= 1.25 in
// a tension flange; DIN EN 1992-1-1/NA, NDP 6.2.4(4): cot theta_f = 1.0 in a
// tension flange, the compression flange at most the web's cot theta of Eq.
// (6.7aDE). The other families take the web's angle.
double Flange_Cot_From_Web(double webCot, bool tensionFlange, const TrussDesignValues &v) {
    if (v.family != TrussFamily::En) return webCot;
    if (v.german) return tensionFlange ? 1.0 : webCot;
    // A web value of 1.6 stays 1.6 in a compression flange and becomes 1.25 in a tension flange.
    return std::clamp(webCot, 1.0, tensionFlange ? 1.25 : 2.0);
}

} // namespace

int Design_Flange_Connection(ShearDesignRecord *r, const TrussDesignValues &v, int status) {
    if (!(r->shape == kSectionShapeT || r->shape == kSectionShapeI)) return status;
    // Without a segment length and a moment difference the flange results of the preceding design
    // stay untouched, as the clearing comes after this test.
    if (!(r->flangeSegmentLength > 0.001 && std::fabs(r->momentDifference) > 0.001)) return status;
    const AnnexRecordEC2 *a = v.annex;
    r->topFlangeCot = r->topFlangeResistance = r->topFlangeDesignValue = 0.0;
    r->bottomFlangeCot = r->bottomFlangeResistance = r->bottomFlangeDesignValue = 0.0;
    // From here on N and mm: metres and kNm are converted, and the lever arm of the shear design
    // from cm.
    const double dx = 1000.0 * r->flangeSegmentLength, dM = 1e6 * std::fabs(r->momentDifference);
    const double z = 10.0 * r->leverArm;
    if (!(z > 0.0)) return status;
    const bool inside = v.x > 0.0 && v.x < v.xLim;
    const double M = r->bendingMoment;
    FlangeRole topRole = FlangeRole::None, bottomRole = FlangeRole::None;
    // A tension member pulls on both flanges. Otherwise the sign of the moment decides, for the
    // top flange only if the neutral axis lies inside the section; a fully compressed member puts
    // the top flange in compression.
    if (v.tensionMember)
        topRole = FlangeRole::Tension;
    else if (inside && M < -0.001)
        topRole = FlangeRole::Tension;
    else if (inside && M > 0.001)
        topRole = FlangeRole::Compression;
    else if (v.compressedMember)
        topRole = FlangeRole::Compression;
    if (r->shape == kSectionShapeI) {
        if (v.tensionMember || M > 0.001)
            bottomRole = FlangeRole::Tension;
        else if (M < -0.001 || v.compressedMember)
            bottomRole = FlangeRole::Compression;
    }
    FlangeFields flanges[2] = {
        {&r->topFlangeShare, &r->topFlangeCot, &r->topFlangeResistance, &r->topFlangeDesignValue,
         &r->requiredStirrups[1], r->topWidth, r->topFlangeThickness, true},
        {&r->bottomFlangeShare, &r->bottomFlangeCot, &r->bottomFlangeResistance, &r->bottomFlangeDesignValue,
         &r->requiredStirrups[2], r->bottomFlangeWidth, r->bottomFlangeThickness, false},
    };
    const FlangeRole roles[2] = {topRole, bottomRole};
    const bool angleGiven = r->strutAngle > 0.001;
    for (int i = 0; i < 2; ++i) {
        const FlangeRole role = roles[i];
        FlangeFields &f = flanges[i];
        if (role == FlangeRole::None) continue;
        const double overhang = std::max(0.0, (f.width - r->webWidth) / 2.0);
        // EN 1992-1-1 6.2.4(3), Fig. 6.7: the force change of one overhang
        double dF;
        if (role == FlangeRole::Tension) {
            // A negative share asks for the default of 0.3 and is replaced in the record; a share
            // near zero means no bars in the overhang, so the flange is skipped.
            if (*f.share < -0.001)
                *f.share = overhang > 0.0001 ? 0.3 : 0.0;
            else if (std::fabs(*f.share) <= 0.001)
                *f.share = 0.0;
            if (*f.share == 0.0) continue;
            dF = dM / z * *f.share;
        } else {
            // The overhang takes its part of the total width: dM = 50 kNm and z = 400 mm give 125
            // kN, of which 350 mm beside a 300 mm web take 0.35, or 43.75 kN. A tension flange
            // with the share 0.3 takes 37.5 kN.
            dF = dM / z * (10.0 * overhang) / (2.0 * 10.0 * overhang + v.bEff);
        }
        const double Af = 10.0 * f.thickness * dx;
        if (!(Af > 0.0)) continue;
        double resistance;
        // EN 1992-1-1 6.2.4(6): no transverse steel for v_Ed <= k f_ctd
        const double plain = a->kFlangeJoint * v.fctd * Af;
        // When the concrete alone carries the force no strut is formed, so the cotangent keeps the
        // zero set at the start.
        if (dF <= plain) {
            resistance = plain;
            *f.stirrups = 0.0;
        } else {
            double cotF;
            const double byDefault =
                role == FlangeRole::Tension ? a->cotThetaFlangeTension : a->cotThetaFlangeCompression;
            // The bottom flange uses the annex default even when an angle is given.
            if (f.top && angleGiven)
                cotF = Flange_Cot_From_Web(1.0 / std::tan(r->strutAngle / kDegreesPerRadian),
                                           role == FlangeRole::Tension, v);
            else
                cotF = byDefault;
            // EN 1992-1-1, Eq. (6.22): v_Ed <= nu f_cd sin theta_f cos theta_f
            resistance = v.nuS * Af * v.eta1 * v.fcd / (1.0 / cotF + cotF);
            if (dF <= resistance + 0.001) {
                // EN 1992-1-1, Eq. (6.21): A_sf/s_f = v_Ed h_f/(f_yd cot theta_f)
                *f.stirrups = v.fywd > 0.0 ? 10.0 * dF / (v.fywd * dx * cotF) : -1.0;
            } else {
                *f.stirrups = -1.0;
                // Only this flange gets -1; the other one is still designed on its own.
                status |= kShearFlangeStrutExceeded;
            }
            *f.cot = cotF;
        }
        *f.resistance = resistance / 1000.0;
        *f.designValue = dF / 1000.0;
        // For the EN family the forces in kN just stored are replaced by stresses, so a reader of
        // these fields must know the family.
        if (v.family == TrussFamily::En) {
            // as stresses over the flange section (N/mm2)
            *f.resistance = resistance / Af;
            *f.designValue = dF / Af;
        }
    }
    return status;
}
