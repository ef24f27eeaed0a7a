// The shear design dispatcher, the principal-stress check, the plain-concrete
// resistance and the resistance of a given shear reinforcement.
#include "section/shear_design.h"

#include "foundation/version.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "section/section_properties.h"
#include "section/shear_truss_steps.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes one ShearDesignRecord through the shear design and reports the outcome as status bits,
// with the numbers written into the record. The dispatcher presets the results, brings a T section
// into flange-on-top form, checks the input and then chooses the stress check, the old design or
// the truss model with its later steps. The truss path may repeat the design from a saved copy of
// the input when another strut angle governs. The two resistance functions are separate entries on
// the same record; the one for given reinforcement reads angles and a lever arm that must have
// been formed before.
constexpr double kPi = 3.14159265358979323846;

// Clears what an earlier design left in the record. Reinforcement amounts, ratios and zones start
// at 0; for the other results -1 stands until a step forms a value.
void Preset_Shear_Results(ShearDesignRecord *r) {
    for (int i = 0; i < 3; ++i) {
        r->requiredStirrups[i] = 0;
        r->torsionStirrups[i] = 0;
        r->torsionLongitudinal[i] = 0;
        r->interactionRatio[i] = 0;
        r->shearZone[i] = 0;
    }
    r->concreteResistance = -1;
    r->topFlangeResistance = r->bottomFlangeResistance = -1;
    r->longitudinalRatio = -1;
    r->topFlangeCot = r->bottomFlangeCot = -1;
    r->chordForceIncrease = -1;
    r->maxResistance = -1;
    r->strutAngleResult = -1;
    r->wallShearForce = -1;
    r->topFlangeDesignValue = r->bottomFlangeDesignValue = -1;
    r->torsionMaxResistance = -1;
    r->torsionCrackingMoment = -1;
    r->torsionShearCheck = -1;
    r->interfaceShearStress = -1;
    r->interfaceResistance = -1;
    r->interfaceAngle = -1;
    r->interfaceReinforcement = 0;
    r->interfaceMaxResistance = -1;
    r->interfaceLeverArm = -1;
    r->interfaceZone = 0;
}

// The old design takes the old steel grades or the user steel and the old B grades only.
bool Old_Design_Material_Accepted(const ShearDesignRecord *r) {
    const MaterialSet *set = r->materialSet;
    if (set->concretes == nullptr) return false;
    const int steelClass = r->stirrupSteelClass;
    // The free steel class is accepted by name, since its index need not lie below the count of
    // old grades.
    if (!(steelClass < materialClassCounts.oldSteelGrades || steelClass == kSteelFreeClass)) return false;
    return set->concretes[0].classIndex < materialClassCounts.oldConcreteGrades;
}

// Works on the caller's record, so the fields are exchanged there too. Height 60, webWidth 100,
// topWidth 30 and thickness 40 become webWidth 30, topWidth 100 and thickness 20; a centroid depth
// of 38.75 becomes 21.25.
void Turn_T_Section_Over(ShearDesignRecord *r) {
    std::swap(r->webWidth, r->topWidth);
    r->topFlangeThickness = r->height - r->topFlangeThickness;
    r->centroidDepth = r->height - r->centroidDepth;
    std::swap(r->topAxisDistance, r->bottomAxisDistance);
    std::swap(r->topWallThickness, r->bottomWallThickness);
    std::swap(r->leftWallThickness, r->rightWallThickness);
}

bool Is_En1992(const MaterialSet *set) { return set->en1992Part1 != 0 || set->en1992Part2 != 0; }

// Lever arm of the uncracked compression zone: 2/3 h, or the ring's value (mm).
double Plain_Section_Lever_Mm(bool ring, double heightCm, double r, double ri) {
    // The factor 10 turns cm into mm: a height of 30 cm gives 200 mm.
    if (!ring) return 10.0 * heightCm * 2.0 / 3.0;
    // The ring formula below reduces to this value for ri = 0, so the two agree; a radius of 20 cm
    // gives about 235.6 mm.
    if (ri <= 0) return r * 11.780972450961723;
    const double den = r * r * r - ri * ri * ri;
    // An inner radius that reaches the outer one gives a lever arm of 0 instead of a division by
    // zero.
    return den > 0 ? 10.0 * (std::pow(r, 4) - std::pow(ri, 4)) * 1.1780972450961724 / den : 0;
}

const int kTrussStepFailures = kShearCapacityExceeded | kShearTorsionImpossible | kShearInteractionExceeded;

// The truss model's design, then its joint, flange-web connection and
// torsion steps on what it formed. A strut that torsion has to steepen
// designs the shear once more with that angle.
int Design_Truss_Model_And_Later_Steps(ShearDesignRecord *r) {
    // Kept because the design writes into the record; each repetition has to start from the
    // untouched input.
    const ShearDesignRecord input = *r;
    int status = Design_Shear_Truss_Model(r);
    const bool laterStepsAsked = (status & kShearNotAvailable) != 0;
    // kShearInadmissible is compared as a whole mask, so a part of its bits is not enough to stop.
    // The stop applies only when the truss design did not ask for the later steps.
    if (!laterStepsAsked && (status & kShearInadmissible) == kShearInadmissible)
        return status; // refused at once
    // These bits are decided again by the steps below, and kShearFailed is set anew at the end
    // from the failure bits.
    status &= ~(kShearNotAvailable | kShearTorsionImpossible | kShearFailed);
    const MaterialSet *set = r->materialSet;
    const bool glassFibre = set->steels != nullptr && set->steels[0].classIndex == kSteelGlassFibre;
    {
        // under the German rules the strut angle follows from the wall that
        // carries shear and torsion, not from the web alone
        const TrussDesignValues values = Get_Truss_Design_Values(&input, r, status);
        // The trial runs on a copy of the record and of the status, so whatever the wall step
        // writes to them is dropped and only the strut angle is taken from it.
        ShearDesignRecord probe = *r;
        int ignored = status;
        const TorsionWall wall = Get_Torsion_Wall(&probe, values, &ignored);
        const double cot = Get_Torsion_Wall_Strut_Cot(&input, values, wall);
        // A cot that is not positive gives no angle to use, and a difference within 1e-9 is no
        // reason for a second design. A cot of 1.2 corresponds to 39.8 degrees.
        if (cot > 0.0 && std::fabs(cot - values.cotTheta) > 1e-9) {
            ShearDesignRecord again = input;
            again.strutAngle = std::atan(1.0 / cot) * 57.29577951308232;
            status = Design_Shear_Truss_Model(&again) &
                     ~(kShearNotAvailable | kShearTorsionImpossible | kShearFailed);
            // The caller's own strut angle goes back into the record, so the angle used for the
            // repetition does not pose as input.
            again.strutAngle = input.strutAngle;
            *r = again;
        }
    }
    // At most two passes: the first may find that torsion needs a steeper strut and repeats the
    // design, the second has to accept what it finds. The design values are formed afresh in each
    // pass because the record may have been replaced.
    for (int pass = 0; pass < 2; ++pass) {
        const TrussDesignValues values = Get_Truss_Design_Values(&input, r, status);
        int next = status;
        const TorsionWall wall = Get_Torsion_Wall(r, values, &next);
        const bool shearFailed = (next & kShearCapacityExceeded) != 0;
        // an uncracked section or glass-fibre bars that fail end the design
        const bool ended = shearFailed && (values.uncracked || glassFibre);
        // Joint and flange connection build on a web that carries the shear, so they are skipped
        // once its capacity is exceeded. Torsion still runs unless the design has ended.
        if (!shearFailed) {
            next = Design_Interface_Shear(r, values, next);
            next = Design_Flange_Connection(r, values, next);
        }
        double steeper = 0.0;
        if (!ended) next = Design_Torsion_Reinforcement(r, values, wall, next, &steeper);
        // The repetition drops the status and results of the first pass and goes through all later
        // steps again with the new angle.
        if (steeper > 0.0 && pass == 0) {
            ShearDesignRecord again = input;
            again.strutAngle = steeper;
            status = Design_Shear_Truss_Model(&again) &
                     ~(kShearNotAvailable | kShearTorsionImpossible | kShearFailed);
            again.strutAngle = input.strutAngle;
            *r = again;
            status |= kShearStrutSteepened;
            continue;
        }
        // The angle was already steepened once, so a further demand means that torsion cannot be
        // carried.
        if (steeper > 0.0) next |= kShearTorsionImpossible;
        status = next;
        break;
    }
    if (status & kTrussStepFailures) status |= kShearFailed;
    return status;
}

} // namespace

// The presets come before the checks, so a refused record holds no old results. The T section is
// turned before the geometry test and before the dispatch, so both see the flange on top.
int Design_Shear_Section(int mode, ShearDesignRecord *record) {
    if (record == nullptr) return kShearFailed;
    ShearDesignRecord *r = record;
    Preset_Shear_Results(r);
    bool materialOk = r->materialSet != nullptr && r->materialSet->concretes != nullptr;
    if (materialOk && mode == 0) materialOk = Old_Design_Material_Accepted(r);
    if (r->shape == kSectionShapeT && r->webWidth > r->topWidth) Turn_T_Section_Over(r);
    const bool ring = r->shape == kSectionShapeRing;
    // A ring is exempt from the top axis distance; the other limits apply to every shape.
    const bool geometryOk = r->webWidth >= 0.001 && r->height >= 0.001 && r->bottomAxisDistance >= 0.001 &&
                            r->effectiveDepth >= 0.001 && r->grossArea >= 0.001 && r->secondMoment >= 0.001 &&
                            (ring || r->topAxisDistance >= 0.001);
    if (!geometryOk || !materialOk) {
        // A refusal also tells which loads were present, with magnitudes up to 0.001 counting as
        // none. Shear and torsion together add 8 + 32 + 64 = 104 to kShearFailed.
        int status = kShearFailed;
        const bool shear = std::fabs(r->shearForce) > 0.001;
        const bool torsion = std::fabs(r->torsionMoment) > 0.001;
        if (shear) status += 8;
        if (torsion) status += 32;
        if (shear && torsion) status += 64;
        return status;
    }
    // A negative designMode takes precedence over mode, but under mode 0 the old material test has
    // already been applied.
    if (r->designMode < 0) return Check_Shear_Stresses_Only(r);
    if (mode == 0) return Design_Shear_DIN1045(r);
    return Design_Truss_Model_And_Later_Steps(r);
}

// Relies on the dispatcher having checked the material set and its concretes. The largest
// principal compression is returned in chordForceIncrease and its limit in maxResistance.
int Check_Shear_Stresses_Only(ShearDesignRecord *r) {
    double maxTension, minCompression, maxShear, maxSum;
    Get_State_I_Stresses(r->shape, r->height, r->webWidth, r->topFlangeThickness, r->topWidth, 0, 0,
                         r->axialForce, r->bendingMoment, std::fabs(r->shearForce), &maxTension,
                         &minCompression, &maxShear, &maxSum);
    const MaterialSet *set = r->materialSet;
    const ConcreteEntry &c = set->concretes[0];
    const double limit =
        set->newStandards != 0 ? c.fcd * c.eta1 * r->checkStressFactor : c.fcd * 0.47619047619047616;
    r->maxResistance = limit;
    // minCompression is 0 or negative, so the sign change gives a magnitude that can be compared
    // with the limit.
    r->chordForceIncrease = -minCompression;
    if (r->chordForceIncrease > limit) {
        // An excess below 0.01 N/mm2 is taken as rounding and cut to the limit: against 10, a
        // value of 10.005 passes and 10.02 fails.
        if (r->chordForceIncrease - limit < 0.01) {
            r->chordForceIncrease = limit;
            return 0;
        }
        return kShearFailed | kShearCapacityExceeded;
    }
    return 0;
}

// Shapes other than the ring are checked as a rectangle of web width and full height, without
// their flanges. The shear force may keep its sign, because the principal tension depends on tau
// squared.
double Get_Uncracked_Principal_Tension(const ShearDesignRecord *r) {
    double maxTension, minCompression, maxShear, maxSum;
    if (r->shape == kSectionShapeRing)
        Get_State_I_Stresses(kSectionShapeRing, r->height, 2.0 * r->bottomFlangeThickness, 0, 0, 0, 0,
                             r->axialForce, r->bendingMoment, r->shearForce, &maxTension, &minCompression,
                             &maxShear, &maxSum);
    else
        Get_State_I_Stresses(kSectionShapeRectangle, r->height, r->webWidth, 0, 0, 0, 0, r->axialForce,
                             r->bendingMoment, r->shearForce, &maxTension, &minCompression, &maxShear,
                             &maxSum);
    return maxTension;
}

int Get_Plain_Concrete_Shear_Resistance(ShearDesignRecord *r) {
    if (r == nullptr || r->materialSet == nullptr || r->materialSet->concretes == nullptr)
        return kShearFailed | kShearCapacityExceeded;
    // Applies only to sections without tension steel. Written as a negation, the test also refuses
    // a NaN, for which both comparisons are false.
    if (!(r->tensionSteelArea >= -0.001 && r->tensionSteelArea <= 0.00001))
        return kShearFailed | kShearCapacityExceeded;
    const MaterialSet *set = r->materialSet;
    const ConcreteEntry &c = set->concretes[0];
    const bool ring = r->shape == kSectionShapeRing;
    // For a ring the two flange thickness fields hold the outer and inner radius.
    double radius = r->topFlangeThickness;
    const double innerRadius = r->bottomFlangeThickness;
    double height = r->height;
    double area = ring ? kPi * (radius * radius - innerRadius * innerRadius) : r->webWidth * r->height;
    const double fctk = 0.7 * c.fctm;
    double gammaC = set->gammaC;
    double fctd, tensionLimit, cap = 0;
    const bool din = set->newStandards != 0 && set->onormB4700 == 0 && !Is_En1992(set);
    if (set->newStandards == 0 || set->onormB4700 != 0) {
        fctd = fctk / gammaC;
        // Leaves practically no principal tension; the DIN branch lets it reach 1.0 N/mm2 and the
        // EN branch the design tensile strength, each with 0.001 as tolerance.
        tensionLimit = 0.001;
    } else if (din) {
        if (Get_Norm_Edition_Switch() == 0)
            gammaC = Get_Concrete_Gamma_By_Kind(set->factorKind, c.fck, gammaC);
        fctd = fctk / gammaC;
        // Upper bound for fctd, applied later in the DIN case only: a gammaC of 1.8 gives 1.5
        // N/mm2.
        cap = 2.7 / gammaC;
        tensionLimit = 1.001;
    } else {
        // Plain concrete, EN 1992-1-1 12.3.1(1): f_ctd,pl = alpha_ct,pl f_ctk,0.05/gamma_c.
        const double alphaCtPl = set->annex != nullptr ? set->annex->alphaCtPl : 0.8;
        fctd = alphaCtPl * fctk / gammaC;
        // Uncracked only while the principal tension stays below f_ctd,pl (12.6.3(4)).
        tensionLimit = fctd + 0.001;
    }
    const double maxTension = Get_Uncracked_Principal_Tension(r);
    // A refusal here leaves concreteResistance, leverArm and designTensileStrength as they were.
    if (maxTension > tensionLimit) return kShearFailed | kShearCapacityExceeded;
    int status = 0;
    double x = r->compressionZoneRatio * r->effectiveDepth;
    if (x < 0.001) x = 0;
    // With a compression zone smaller than the section, only that zone carries shear: ratio 0.25
    // and effective depth 40 give x 10, and a 30 cm web then counts with 300 cm2. An x of 0 or one
    // reaching the full height keeps the whole section.
    if (x > 0 && x <= r->height - 0.001) {
        status = kShearCompressionZoneNarrow;
        if (ring) {
            // The full radius stays where x / kPi is below the inner radius, since the area would
            // otherwise turn negative.
            radius = x / kPi < innerRadius ? r->topFlangeThickness : x / kPi;
            area = kPi * (radius * radius - innerRadius * innerRadius);
        } else {
            area = r->webWidth * x;
            height = x;
        }
    }
    const double sigmaCp = area > 0 ? 10.0 * r->axialForce / area : 0;
    const double sMm = Plain_Section_Lever_Mm(ring, height, radius, innerRadius);
    if (!Is_En1992(set)) {
        if (din) fctd = std::min(fctd, cap);
        // Compression is negative in sigmaCp and so raises the resistance; high tension would make
        // the product negative, which is cut to 0. fctd 1 and sigmaCp -3 give the root 2; with a
        // 30 cm web and a 200 mm lever arm the resistance is 120 kN.
        const double root = std::sqrt(std::max(0.0, (fctd - sigmaCp) * fctd));
        r->concreteResistance = 10.0 * r->webWidth * 0.001 * root * sMm;
        r->leverArm = sMm / 10.0;
    } else {
        // EN 1992-1-1, Eq. (12.5) to (12.7), with f_cd,pl = alpha_cc,pl f_ck/gamma_c (12.3.1(1)).
        const double alphaCcPl = set->annex != nullptr ? set->annex->alphaCcPl : 0.8;
        const double fcdPl = alphaCcPl * c.fck / gammaC;
        // Compression beyond this limit reduces the strength again. fctd 1 and fcdPl 8 give a
        // limit of 2; at sigmaCp -4 the square is 5 - 1 = 4, hence a strength of 2 N/mm2.
        const double sigmaClim = fcdPl - 2.0 * std::sqrt(fctd * (fctd + fcdPl));
        double fcvd2 = fctd * (fctd - sigmaCp);
        if (sigmaClim < -sigmaCp) fcvd2 -= std::pow((sigmaClim + sigmaCp) / 2.0, 2);
        double k = set->annex != nullptr ? set->annex->kP : 1.5;
        // The German annex replaces the fixed factor by area over web width times lever arm. For
        // an uncracked rectangle of 30 by 60 this is 1800 / (30 * 40) = 1.5, the same as the
        // default.
        if (set->annex != nullptr && set->annex->naDeSwitch != 0) {
            const double den = r->webWidth * sMm / 10.0;
            k = den > 0 ? area / den : k;
        }
        r->concreteResistance = k > 0 ? std::sqrt(std::max(0.0, fcvd2)) * 0.1 * area / k : 0;
        r->leverArm = 0;
    }
    r->designTensileStrength = fctd;
    return status;
}

// Returns -1 where the rules or the steel class give no value and 0 where there is no
// reinforcement. Mode 0 treats stirrups in the web, every other mode reinforcement crossing a
// joint.
double Get_Reinforcement_Shear_Resistance(ShearDesignRecord *r, double area, int mode) {
    if (r == nullptr || r->materialSet == nullptr) return -1;
    const MaterialSet *set = r->materialSet;
    if (set->newStandards == 0 || set->onormB4700 != 0) return -1;
    if (std::fabs(area) < 0.001) return 0;
    const int cls = r->stirrupSteelClass;
    double fywd;
    if (cls == kSteelLatticeGirder)
        fywd = 420.0 / set->gammaS;
    else if (cls >= 0 && cls <= 12)
        fywd = Get_Steel_Fyk(cls) / set->gammaS;
    else if (cls == kSteelFreeClass && set->steels != nullptr)
        fywd = set->steels[0].fyd;
    else
        return -1;
    double alpha = r->stirrupAngle;
    // An angle of 0 means not given and counts as vertical. Above 89 degrees exact vertical values
    // are used, and angles below 45 are raised to 45. The angle actually used is written back to
    // the record.
    if (alpha < 0.001) alpha = 90.0;
    double cotA, sinA, cosA;
    if (alpha > 89.0) {
        cotA = 0, sinA = 1, cosA = 0;
    } else if (alpha >= 45.0) {
        const double rad = alpha * kPi / 180.0;
        sinA = std::sin(rad), cosA = std::cos(rad), cotA = cosA / sinA;
    } else {
        alpha = 45.0;
        cotA = 1, sinA = cosA = 0.7071067811865476;
    }
    r->stirrupAngle = alpha;
    if (mode == 0) {
        // EN 1992-1-1, Eq. (6.13).
        const double cotT = 1.0 / std::tan(r->strutAngleResult * kPi / 180.0);
        // Needs strutAngleResult and leverArm from an earlier design; the preset -1 is no usable
        // angle. Vertical stirrups with area 10, fywd 435, lever arm 50 cm and cot 1.2 carry 261
        // kN.
        return sinA * (cotT + cotA) * area * 0.001 * fywd * r->leverArm;
    }
    const AnnexRecordEC2 *annex = set->annex;
    // Clamped so that the roughness is a valid index into the annex's four friction values.
    const int rough = std::clamp(r->interfaceRoughness, 0, 3);
    const double mu = annex != nullptr ? annex->jointMu[rough] : 0.6;
    double factor;
    if (!Is_En1992(set)) {
        // Edition switch 0 works with friction; otherwise the strut angle of the joint is used, so
        // interfaceAngle must have been formed before.
        if (Get_Norm_Edition_Switch() == 0) {
            factor = 1.2 * mu * sinA + cosA;
        } else {
            const double cotJ = 1.0 / std::tan(r->interfaceAngle * kPi / 180.0);
            factor = (cotJ + cotA) * sinA;
        }
    } else {
        // EN 1992-1-1, Eq. (6.25); DIN EN 1992-1-1/NA takes 1.2 mu.
        const double m = annex != nullptr && annex->naDeSwitch != 0 ? 1.2 * mu : mu;
        factor = m * sinA + cosA;
    }
    // 1 cm2 at 1 N/mm2 carries 0.1 kN. Area 10, fywd 435, vertical bars and a friction value of
    // 0.6 give 261, or 313.2 with the factor 1.2.
    return area * 0.1 * fywd * factor;
}
