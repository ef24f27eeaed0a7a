// Shear and torsion design after DIN 1045 (1988), 17.5: the shear stress
// tau0 of the service load (design forces / 1.75) against the limits of the
// old B grades (shear zones 1 to 3), reduced shear coverage in zone 2, the
// flange connections of T and I sections, torsion stirrups and longitudinal
// bars, and the interaction of shear and torsion stresses.
#include "section/shear_design.h"

#include "foundation/geometry/transform.h"
#include "material/stbmat.h"
#include "section/section_properties.h"
#include "section/shear_resistance.h"

#include <algorithm>
#include <cmath>

namespace {

// DIN 1045 (1988): the design forces of the record are 1.75 times the service
// forces.
constexpr double kGlobalFactor = 1.75;

// DIN 1045 (1988), Table 13: the limits of the shear stress tau0 (N/mm2).
struct TauLimits {
    // A stress below tau012 lies in zone 1, below tau02 in zone 2, and from there up to tau03 in
    // zone 3. Slabs have no third limit of their own, so Web_Zone ends their range at tau02Slab
    // except at a joint.
    double tau012, tau02, tau03;              // beams
    double tau012Slab, tau02Slab, tau011Slab; // slabs
};

// The row index is classIndex clamped to 0..4, so the order of the rows matters and a higher index
// is designed with the last row.
constexpr TauLimits kTauLimits[5] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25}, // B 15
    {0.75, 1.8, 3.0, 0.5, 1.8, 0.35}, // B 25
    {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},   // B 35
    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},   // B 45
    {1.25, 3.0, 5.0, 0.8, 3.0, 0.55}, // B 55
};

// A joint between concrete cast at different times: zone 1 needs full
// coverage, so every limit moves one zone down.
TauLimits Joint_Limits(TauLimits t) {
    // The order of these assignments matters, since each limit takes the old value of the one
    // below it before that one is overwritten. B 25 turns from 0.75/1.8/3.0 into 0/0.525/1.8, and
    // its slab pair 0.5/1.8 into 0/0.35.
    t.tau03 = t.tau02;
    t.tau02 = 0.7 * t.tau012;
    t.tau012 = 0.0;
    t.tau02Slab = 0.7 * t.tau012Slab;
    t.tau012Slab = 0.0;
    t.tau011Slab = 0.0;
    return t;
}

// beta_S of the stirrup steel (N/mm2): BSt 220, 420, 500; the new steels 500;
// the user steel its f_yd.
double Stirrup_Strength(const ShearDesignRecord *r) {
    // A class outside these cases, or the user steel without a steel table, yields 0.
    // Design_Shear_DIN1045 takes that as inadmissible and returns before it divides by the
    // strength.
    const int cls = r->stirrupSteelClass;
    if (cls == 0) return 220.0;
    if (cls == 1) return 420.0;
    if (cls >= 2 && cls <= 12) return 500.0;
    if (cls == kSteelFreeClass && r->materialSet->steels != nullptr) return r->materialSet->steels[0].fyd;
    return 0.0;
}

// DIN 1045 (1988), 17.5.5, Eq. (15): the slab factor k_s of zone 1.
double Slab_Factor(const ShearDesignRecord *r) {
    // Beams, other shapes and joints keep the factor 1.0, so only the zone 1 limit of a plain slab
    // is lowered with its depth.
    if (r->shape != kSectionShapeRectangle || r->memberKind <= 0 || r->interfaceCheck != 0) return 1.0;
    const double h = r->height;
    // In this design strutAngle acts as a switch and not as an angle: values from -0.1 to just
    // under 0.9 select the first curve, others the second. For h = 40 cm the first gives 20/40 +
    // 0.33 = 0.83, the second 12/40 + 0.6 = 0.9.
    if (static_cast<int>(std::floor(r->strutAngle + 0.1)) == 0) {
        const double v = 20.0 / h;
        if (v <= 0.16999999999999998) return 0.5;
        if (v > 0.6699999999999999) return 1.0;
        return v + 0.33;
    }
    const double v = 12.0 / h;
    if (v <= 0.09999999999999998) return 0.7;
    if (v > 0.4) return 1.0;
    return v + 0.6;
}

// Lever arm of a compressed member: 2/3 h, a ring the centroid of its half.
double Compressed_Lever(const ShearDesignRecord *r) {
    // Both results equal I/S of the uncracked section, so Q/(b z) gives its peak elastic shear
    // stress. For a solid circle this is 3 pi/8 = 1.178 times the radius; a ring uses the
    // differences of the fourth and third powers. A ring without wall returns 0, which
    // Design_Shear reports as exceeded capacity.
    if (r->shape != kSectionShapeRing) return 2.0 / 3.0 * r->height;
    const double ro = r->topFlangeThickness, ri = r->bottomFlangeThickness;
    if (ri <= 0.0) return 1.1780972450961724 * ro;
    const double den = ro * ro * ro - ri * ri * ri;
    return den > 0.0 ? 1.1780972450961724 * (std::pow(ro, 4) - std::pow(ri, 4)) / den : 0.0;
}

// The shear stress of one part and the zone it falls in.
struct PartShear {
    double tau = 0.0;    // tau0 of the part (N/mm2)
    double design = 0.0; // the stress the stirrups carry
    int zone = 1;
};

// Working state of one design run. Design_Shear goes first and leaves the part stresses and status
// bits that Design_Torsion needs for the interaction check; results go straight into the record.
struct Din1045Design {
    ShearDesignRecord *r = nullptr;
    TauLimits lim{};
    double betaS = 0.0;
    // Arrives in the record's tensionSteelArea, a field that later receives the lever arm. A
    // repeated run on the same record therefore needs the factor set anew.
    double factor = 0.0; // f of the record
    // Service values. Vw is in kN, so 10 Vw/(z b) with cm gives N/mm2: 100 kN, z = 40 and b = 30
    // yield 0.83. Tw is in Nm, so that dividing by a modulus in cm3 gives N/mm2 directly.
    double Vw = 0.0, Tw = 0.0;
    double rV = 1.0, ks = 1.0;
    double b = 0.0; // web width at the compression zone (cm)
    double z = 0.0; // lever arm (cm)
    double x = 0.0; // compression zone depth (cm)
    bool compressed = false, tension = false;
    bool shearActs = false;
    int status = 0;
    PartShear web, top, bottom;

    bool Reduced() const { return r->minimumReinforcementRule != 0; }

    // Zone 2 with reduced coverage: tau0^2/tau02, at least 0.4 tau0.
    double Zone_Two_Stress(double tau, double tau02) const {
        // The floor governs below 0.4 tau02. With tau02 = 1.8, a stress of 0.5 gives 0.14 by the
        // square and is raised to 0.2, while 1.2 gives 0.8.
        return Reduced() ? std::max(tau * tau / tau02, 0.4 * tau) : tau;
    }

    // DIN 1045 (1988), 17.5.5: zones and the design stress of the web.
    void Web_Zone() {
        // Zones are chosen by the full tau0; the ratio rV of the reduced shear force lowers only
        // the stress handed to the stirrups. A compressed member does not come here, as
        // Design_Shear sets its zone and stress itself.
        const double tau = web.tau;
        const bool joint = r->interfaceCheck != 0;
        if (r->shape == kSectionShapeRectangle && r->memberKind > 0) {
            // At a joint both slab limits are zero, so no stress falls into the first branch and
            // even a small one needs stirrups.
            const double limit = ks * (r->memberKind == 1 ? lim.tau012Slab : lim.tau011Slab);
            if (tau < limit) {
                web.zone = 1;
                web.design = Reduced() ? 0.0 : rV * tau;
                r->maxResistance = limit;
            } else if (tau < lim.tau02Slab) {
                web.zone = 2;
                web.design = rV * Zone_Two_Stress(tau, lim.tau02Slab);
                r->maxResistance = lim.tau02Slab;
            } else if (joint && tau <= lim.tau03 + 0.001) {
                // A jointed slab may go beyond tau02Slab up to the shifted tau03, but then with
                // full coverage. For B 25 this is the range from 0.35 to 1.8 N/mm2. The slab
                // branch returns before the zone is lowered at the end, so it sets the zone number
                // directly.
                web.zone = 1;
                web.design = rV * tau;
                r->maxResistance = lim.tau03;
            } else {
                // The design stress is still stored on failure, so the record shows a stirrup area
                // next to the exceeded status; the status bit decides.
                web.zone = 3;
                web.design = rV * tau;
                r->maxResistance = lim.tau02Slab;
                status |= kShearCapacityExceeded;
            }
            return;
        }
        // With reduced coverage zone 1 still gets 0.4 tau as minimum, unlike the slab branch
        // above, which drops the stirrups entirely.
        if (tau < lim.tau012) {
            web.zone = 1;
            web.design = rV * (Reduced() ? 0.4 * tau : tau);
            r->maxResistance = lim.tau012;
        } else if (tau < lim.tau02) {
            web.zone = 2;
            web.design = rV * Zone_Two_Stress(tau, lim.tau02);
            r->maxResistance = lim.tau02;
        } else {
            web.zone = 3;
            web.design = rV * tau;
            r->maxResistance = lim.tau03;
            // zone 3 only for members in bending of at least 30 cm
            if (!(tau < lim.tau03) || r->height < 30.0 || tension || compressed)
                status |= kShearCapacityExceeded;
        }
        // Joint_Limits has emptied zone 1, so the branches above yield 2 or 3 for a joint.
        // Subtracting one returns to the numbering that matches the shifted limits.
        if (joint) web.zone -= 1;
    }

    // Works like the beam branch of Web_Zone, but a flange connection has no admissible zone 3:
    // reaching tau02 already sets the failure bit.
    void Flange_Zone(PartShear &p) {
        const double tau = p.tau;
        if (tau < lim.tau012) {
            p.zone = 1;
            p.design = rV * (Reduced() ? 0.4 * tau : tau);
        } else if (tau < lim.tau02) {
            p.zone = 2;
            p.design = rV * Zone_Two_Stress(tau, lim.tau02);
        } else {
            p.zone = 3;
            p.design = rV * tau;
            status |= kShearFlangeStrutExceeded;
        }
        if (r->interfaceCheck != 0) p.zone -= 1;
    }

    // The shear stress of a flange connection: the compression flange carries
    // its share of the compression zone, the tension flange the share of the
    // record (0.3 of the flange stress by default).
    double Flange_Stress(bool compressionFlange, double flangeWidth, double flangeThickness, double *share) {
        // Overhang of one side only, since each side has its own connection to the web. A missing
        // flange returns 0 and so avoids the division by its thickness.
        const double overhang = std::max(0.0, (flangeWidth - b) / 2.0);
        if (flangeThickness < 0.001 || flangeWidth < 0.001) return 0.0;
        // The shear flow tau b of the web is spread over the flange thickness. For tau = 1.0, b =
        // 30 and a flange 15 thick and 100 wide this is 2.0. With x inside the flange, the 35 cm
        // overhang takes 0.35 of it, 0.70. With x = 25 it takes 35*15/(100*15 + 10*30) = 0.29,
        // thus 0.58.
        const double tauF = web.tau * b / flangeThickness;
        if (compressionFlange) {
            if (x < flangeThickness) return tauF * overhang / flangeWidth;
            return tauF * overhang * flangeThickness /
                   (flangeWidth * flangeThickness + (x - flangeThickness) * b);
        }
        // A negative share asks for the default, which is written back to the record so that the
        // caller sees the value used.
        if (*share < 0.0) *share = overhang > 0.001 ? 0.3 : 0.0;
        return tauF * *share;
    }

    // Steps 1 to 9: the shear part. false when no shear design is asked.
    void Design_Shear() {
        // V is not zero here, because the caller enters only when the factored shear force is
        // above its threshold; the ratio below relies on that. With V = 200 and a reduced force of
        // 150 rV becomes 0.75, and without a reduced force it stays 1.
        const double V = std::fabs(r->shearForce);
        if (std::fabs(r->reducedShearForce) * factor > 0.00175) rV = std::fabs(r->reducedShearForce) / V;
        ks = Slab_Factor(r);
        // width of the web at the compression zone
        const double ratio = r->compressionZoneRatio;
        b = r->webWidth;
        // This shape is either a box, when all four walls are given, or a solid trapezoid with
        // topWidth above and webWidth below.
        if (r->shape == kSectionShapeNone) {
            const bool box = r->leftWallThickness > 0.001 && r->rightWallThickness > 0.001 &&
                             r->topWallThickness > 0.001 && r->bottomWallThickness > 0.001;
            if (box) {
                b = r->leftWallThickness + r->rightWallThickness;
            } else {
                // Interpolates the width at the neutral axis: 60 cm at the top, 30 cm at the
                // bottom and a ratio of 0.2 give 54 cm. The clamp keeps a ratio outside 0 to 1
                // from leaving the section's real widths.
                const double lo = std::min(r->webWidth, r->topWidth), hi = std::max(r->webWidth, r->topWidth);
                b = std::clamp((r->topWidth - r->webWidth) * (1.0 - ratio) + r->webWidth, lo, hi);
                // An incomplete set of walls is cleared, so that Design_Torsion takes the section
                // as solid and does not pick up a stray thickness.
                r->leftWallThickness = r->rightWallThickness = r->topWallThickness = r->bottomWallThickness =
                    0;
            }
        }
        if (b < 0.001) {
            status |= kShearCapacityExceeded;
            return;
        }
        // lever arm
        const double d = r->effectiveDepth, h = r->height;
        x = ratio * d;
        if (x < 0.001) x = 0.0;
        const double limit = r->compressionZoneOnD != 0 ? h - r->bottomAxisDistance : h;
        const double N = r->axialForce;
        // An axis inside the section means bending. One that lies outside, or within 0.001 of the
        // edge, leaves the sign of N to decide between a fully tensioned and a fully compressed
        // member.
        const bool axisInside = x > 0.0 && x < limit && std::fabs(x - limit) >= 0.001;
        if (axisInside || std::fabs(N) <= 0.001) {
            // A given ratio counts only between 0.001 and 0.999; otherwise z is 7/8 of d, 43.75 cm
            // for d = 50. A member without axial force lands here even if no neutral axis was
            // found.
            z = r->leverArmRatio >= 0.001 && r->leverArmRatio <= 0.999 ? r->leverArmRatio * d : 0.875 * d;
        } else if (N > 0.001) {
            // Without a compression zone the two reinforcement layers form the couple, so z is
            // their distance; a ring takes its outer radius.
            tension = true;
            status |= kShearTensionMember;
            z = r->shape == kSectionShapeRing ? r->topFlangeThickness
                                              : h - r->topAxisDistance - r->bottomAxisDistance;
        } else {
            compressed = true;
            status |= kShearMinimumGoverns; // the compressed-member bit of this design
            z = Compressed_Lever(r);
        }
        r->leverArm = z;
        r->tensionSteelArea = z;
        // Must come before the stress is formed, since z is a divisor. On this return the
        // remaining shear results are left as they were on entry.
        if (z < 0.001) {
            status |= kShearCapacityExceeded;
            return;
        }
        // DIN 1045 (1988), Eq. (14): tau0 = Q/(b z)
        web.tau = 10.0 * Vw / (z * b);
        r->concreteResistance = web.tau;
        // A positive moment compresses the top flange, so the two flanges swap their stress rule
        // with the sign.
        const bool positive = r->bendingMoment >= 0.0;
        const bool tShape = r->shape == kSectionShapeT || r->shape == kSectionShapeI;
        if (tShape) {
            top.tau = Flange_Stress(positive, r->topWidth, r->topFlangeThickness, &r->topFlangeShare);
            if (r->shape == kSectionShapeI)
                bottom.tau = Flange_Stress(!positive, r->bottomFlangeWidth, r->bottomFlangeThickness,
                                           &r->bottomFlangeShare);
        }
        double maxTension = 0, minCompression = 0, maxShear = 0, maxSum = 0;
        // Only a member without neutral axis inside is treated as uncracked; in bending these
        // stresses stay zero and are not read. The ring passes its inner diameter, twice the
        // stored radius.
        if (tension || compressed) {
            if (r->shape == kSectionShapeRing)
                Get_State_I_Stresses(kSectionShapeRing, h, 2.0 * r->bottomFlangeThickness, 0, 0, 0, 0, N,
                                     r->bendingMoment, Vw, &maxTension, &minCompression, &maxShear, &maxSum);
            else
                Get_State_I_Stresses(r->shape, h, r->webWidth, r->topFlangeThickness, r->topWidth,
                                     r->bottomFlangeThickness, r->bottomFlangeWidth, N, r->bendingMoment, Vw,
                                     &maxTension, &minCompression, &maxShear, &maxSum);
        }
        // The nominal stress gives way to the peak shear stress of the uncracked section. The
        // flange stresses came from the old value and are formed again, here with a fixed 0.3
        // whatever share the record holds.
        if (tension && r->memberKind > 0 && Reduced()) {
            web.tau = maxShear;
            r->concreteResistance = web.tau;
            if (tShape) {
                const double ot = std::max(0.0, (r->topWidth - b) / 2.0);
                const double ob = std::max(0.0, (r->bottomFlangeWidth - b) / 2.0);
                top.tau = ot > 0.001 && r->topFlangeThickness >= 0.001
                              ? 0.3 * web.tau * b / r->topFlangeThickness
                              : 0;
                bottom.tau = ob > 0.001 && r->bottomFlangeThickness >= 0.001
                                 ? 0.3 * web.tau * b / r->bottomFlangeThickness
                                 : 0;
            }
        }
        if (compressed) {
            // DIN 1045 (1988), 17.5.3: the principal tension of the uncracked
            // member decides; slabs below their limit need none
            double sigma1 = maxTension;
            const bool slab = r->shape == kSectionShapeRectangle && r->memberKind > 0;
            const double slabLimit = ks * (r->memberKind == 1 ? lim.tau012Slab : lim.tau011Slab);
            if (slab && web.tau < slabLimit) sigma1 = 0.0;
            const double tau0 = web.tau;
            // The floor of 0.4 tau0 also holds when the slab test has set sigma1 to zero: tau0 =
            // 0.3 still gives 0.12 times rV. The flanges follow in the same proportion as the web.
            web.design = std::max(sigma1, 0.4 * tau0) * rV;
            web.zone = 0;
            const double scale = tau0 > 0.0 ? web.design / tau0 : 0.0;
            top.design = top.tau * scale;
            bottom.design = bottom.tau * scale;
            double strut, strutLimit, theta = 0.0;
            // Mode 1 takes the strut inclination from the stresses and checks against f_ck. The
            // starting values belong to tan theta = 0.4, the flattest strut allowed, and stay in
            // force when there is no shear stress.
            if (r->designMode == 1) {
                double sinCos = 0.3448275862068965;
                theta = 21.80140948635181;
                if (maxShear > 0.001) {
                    // With tau02 = 1.8 and both maxShear and sigma1 at 2.0, (1 - 0.54) * 1 = 0.46
                    // gives an angle of 24.7 degrees. Smaller results are raised to 0.4.
                    const double tanT =
                        std::max((1.0 - 0.6 * lim.tau02 / maxShear) * std::fabs(sigma1) / maxShear, 0.4);
                    const double t = std::atan(tanT);
                    theta = t * kDegreesPerRadian;
                    sinCos = std::sin(t) * std::cos(t);
                }
                strut = rV * tau0 / sinCos;
                strutLimit = 0.25 * r->materialSet->concretes[0].fck;
            } else {
                // The factor 2.9 is 1/(sin theta cos theta) at tan theta = 0.4. The largest
                // compression of the uncracked section caps it, as the strut is not taken to be
                // stressed higher than that.
                strut = rV * std::min(2.9 * tau0, std::fabs(minCompression));
                strutLimit = 2.0 * lim.tau03;
            }
            // An excess of up to 0.01 counts as rounding and is stored as the limit itself, so the
            // record does not show a value above the limit without a failure.
            if (strut > strutLimit + 0.01)
                status |= kShearCapacityExceeded;
            else if (strut > strutLimit)
                strut = strutLimit;
            r->chordForceIncrease = strut;
            r->maxResistance = strutLimit;
            r->strutAngleResult = theta;
        } else {
            Web_Zone();
            r->strutAngleResult = 0.0;
        }
        if (tShape) {
            // A compressed member already has its flange stresses from the scaling above.
            // Flange_Zone would overwrite them, so its flanges keep the preset zone 1.
            if (!compressed) {
                Flange_Zone(top);
                if (r->shape == kSectionShapeI) Flange_Zone(bottom);
            }
            r->topFlangeResistance = top.tau;
            if (r->shape == kSectionShapeI) r->bottomFlangeResistance = bottom.tau;
        }
        // These fields carry stresses in this design, not a ratio or cotangents: the design stress
        // of the web and of both flanges in N/mm2.
        r->longitudinalRatio = web.design;
        r->topFlangeCot = top.design;
        r->bottomFlangeCot = bottom.design;
        r->shearZone[0] = web.zone;
        r->shearZone[1] = top.zone;
        r->shearZone[2] = bottom.zone;
        // DIN 1045 (1988), 17.5.5: stirrups of the web and the flange connections
        r->requiredStirrups[0] = b * 175.0 * web.design / betaS;
        if (tShape) {
            const bool flangeFails = (status & kShearFlangeStrutExceeded) != 0;
            // The factor 175 is 1.75 times 100, back to design level and to cm2/m: 0.5 N/mm2 on 15
            // cm with 500 N/mm2 needs 2.63 cm2/m. The failure bit is shared, so one failing flange
            // marks both with -1.
            r->requiredStirrups[1] = flangeFails ? -1.0 : top.design * r->topFlangeThickness * 175.0 / betaS;
            if (r->shape == kSectionShapeI)
                r->requiredStirrups[2] =
                    flangeFails ? -1.0 : bottom.design * r->bottomFlangeThickness * 175.0 / betaS;
            else if (flangeFails)
                r->requiredStirrups[2] = -1.0;
        }
    }

    // One rectangle of the torsion design: its share of T by I_T and its tau_T.
    struct TorsionPart {
        double shortSide = 0, longSide = 0;
        double coreArea = 0, corePerimeter = 0;
        double WT = 0, IT = 0;
        double T = 0, tauT = 0;
    };

    // DIN 1045 (1988), 17.5.6: torsion.
    void Design_Torsion() {
        const double cTop = r->topAxisDistance, cBottom = r->bottomAxisDistance;
        // Without a given wall the thickness is twice the smaller axis distance, which puts the
        // bars on the centre line of the wall.
        const double t =
            r->effectiveWallThickness >= 0.001 ? r->effectiveWallThickness : 2.0 * std::min(cTop, cBottom);
        const double h = r->height, bw = r->webWidth;
        TorsionPart parts[3];
        int count = 1;
        // The outer sides give W_T and I_T, while the core sides give the area and perimeter
        // enclosed by the reinforcement; callers pass both because the core depends on the shape.
        auto rectangle = [&](TorsionPart &p, double height, double width, double coreH, double coreB) {
            p.shortSide = std::min(height, width), p.longSide = std::max(height, width);
            Get_Rectangle_Torsion_Constants(p.shortSide, p.longSide, &p.WT, &p.IT);
            p.coreArea = coreH * coreB;
            p.corePerimeter = 2.0 * (coreH + coreB);
        };
        switch (r->shape) {
        case kSectionShapeRing: {
            const double ro = r->topFlangeThickness, ri = r->bottomFlangeThickness;
            TorsionPart &p = parts[0];
            // Polar moment of the ring; the stress is taken at the outer radius, where it is
            // largest. The core is the circle through the bars.
            const double polar = kPi / 2.0 * (std::pow(ro, 4) - std::pow(ri, 4));
            p.T = Tw;
            p.tauT = polar > 0.0 ? Tw * ro / polar : 0.0;
            const double rk = ro - cBottom;
            p.coreArea = kPi * rk * rk;
            p.corePerimeter = 2.0 * kPi * rk;
            break;
        }
        case kSectionShapeT:
        case kSectionShapeI: {
            const double hf = r->topFlangeThickness;
            const double hf2 = r->shape == kSectionShapeI ? r->bottomFlangeThickness : 0.0;
            // The web rectangle reaches to mid-depth of each flange: h = 60 with a 15 cm top
            // flange and no lower one gives 52.5 cm.
            const double hw = h - hf / 2.0 - hf2 / 2.0;
            rectangle(parts[0], hw, bw, hw - cBottom, bw - t);
            rectangle(parts[1], hf, r->topWidth, hf - 2.0 * cTop, r->topWidth - t);
            count = 2;
            if (r->shape == kSectionShapeI) {
                rectangle(parts[2], hf2, r->bottomFlangeWidth, hf2 - 2.0 * cBottom, r->bottomFlangeWidth - t);
                count = 3;
            }
            double sumIT = 0.0;
            for (int i = 0; i < count; ++i)
                sumIT += parts[i].IT;
            for (int i = 0; i < count; ++i) {
                // Each rectangle takes torsion in proportion to its stiffness, so the shares add
                // up to Tw, and its stress follows from its own share and modulus.
                parts[i].T = sumIT > 0.0 ? Tw * parts[i].IT / sumIT : 0.0;
                parts[i].tauT = parts[i].WT > 0.0 ? parts[i].T / parts[i].WT : 0.0;
            }
            break;
        }
        default: {
            double width = bw, wall = t;
            if (r->shape == kSectionShapeNone) {
                // A trapezoid or box is replaced by a rectangle of mean width. The thinnest given
                // wall then limits the wall used for the core width.
                width = (r->topWidth + r->webWidth) / 2.0;
                const double walls[4] = {r->rightWallThickness, r->leftWallThickness, r->topWallThickness,
                                         r->bottomWallThickness};
                for (double w : walls)
                    if (w > 0.001) wall = std::min(wall, w);
            }
            rectangle(parts[0], h, width, h - cTop - cBottom, width - wall);
            parts[0].T = Tw;
            parts[0].tauT = parts[0].WT > 0.0 ? Tw / parts[0].WT : 0.0;
            break;
        }
        }
        // Only the main part decides on failure. The stresses are still stored before the return,
        // but no torsion reinforcement is computed.
        const bool noCore = !(parts[0].coreArea >= 0.001 && parts[0].corePerimeter >= 0.001);
        if (noCore || parts[0].tauT > lim.tau02) {
            status |= kShearTorsionImpossible | kShearFailed;
            if (shearActs) status |= kShearInteractionExceeded;
            Store_Torsion_Stresses(parts);
            return;
        }
        bool reinforced = false;
        for (int i = 0; i < count; ++i) {
            TorsionPart &p = parts[i];
            // Up to a quarter of tau02 a part needs no torsion steel, 0.45 N/mm2 for B 25 without
            // a joint. A flange too thin to enclose a core is skipped as well, which avoids the
            // division by its area.
            if (!(p.tauT > 0.25 * lim.tau02) || p.coreArea < 0.001) continue;
            // DIN 1045 (1988), Eq. (17) and (18): A_sbu/s = A_sl/u_k = 1.75 M_T/(2 A_k beta_S)
            const double stirrups = 100.0 * 0.875 * p.T / (p.coreArea * betaS);
            // A moment of 20 kNm (T = 20000) on a core of 20 x 50 cm with 500 N/mm2 needs 3.5
            // cm2/m of stirrups. Spread over the perimeter of 140 cm this gives 4.9 cm2 of
            // longitudinal bars.
            r->torsionStirrups[i] = stirrups;
            r->torsionLongitudinal[i] = p.corePerimeter * 0.01 * stirrups;
            reinforced = true;
        }
        if (!reinforced) status |= kShearTorsionNotNeeded;
        Store_Torsion_Stresses(parts);
        if (shearActs && !(status & (kShearCapacityExceeded | kShearTorsionImpossible))) {
            // DIN 1045 (1988), 17.5.7: shear and torsion together
            const double tau0[3] = {web.tau, top.tau, bottom.tau};
            // A section of at least 30 cm may use tau03 for shear: B 25 with 1.5 and 0.9 N/mm2
            // gives 0.5 + 0.5 = 1.0. Below 30 cm both stresses count against tau02, and the same
            // pair gives 1.33, above the limit of 1.3. Values under 1.31 are taken as 1.3.
            for (int i = 0; i < count; ++i) {
                double ratio =
                    h < 30.0 ? (tau0[i] + parts[i].tauT) / lim.tau02
                             : (lim.tau03 > 0.0 ? tau0[i] / lim.tau03 : 0.0) + parts[i].tauT / lim.tau02;
                if (ratio > 1.3) {
                    if (ratio < 1.31)
                        ratio = 1.3;
                    else
                        status |= kShearInteractionExceeded;
                }
                r->interactionRatio[i] = ratio;
            }
        }
    }

    void Store_Torsion_Stresses(const TorsionPart *parts) {
        // Parts that the shape does not have keep their initial zero, so all three fields can be
        // written in every case.
        r->wallShearForce = parts[0].tauT;
        r->topFlangeDesignValue = parts[1].tauT;
        r->bottomFlangeDesignValue = parts[2].tauT;
    }
};

} // namespace

int Design_Shear_DIN1045(ShearDesignRecord *r) {
    const int grade = std::clamp(r->materialSet->concretes[0].classIndex, 0, 4);
    Din1045Design din;
    din.r = r;
    din.lim = r->interfaceCheck != 0 ? Joint_Limits(kTauLimits[grade]) : kTauLimits[grade];
    din.betaS = Stirrup_Strength(r);
    din.factor = r->tensionSteelArea;
    // Returns before the first write to the record, so an inadmissible steel leaves the input
    // factor in place.
    if (!(din.betaS > 0.0)) return kShearInadmissible;
    const double f = din.factor;
    // The factor has been copied by now; clearing the field keeps it from being read as a result
    // when no shear acts.
    r->tensionSteelArea = 0.0;
    din.Vw = std::fabs(r->shearForce) * f / kGlobalFactor;
    din.Tw = std::fabs(r->torsionMoment) * f * 1000.0 / kGlobalFactor;
    // The thresholds correspond to a service shear of 0.001 kN and, below, a torsion of 0.001 Nm.
    // Smaller actions skip their design.
    din.shearActs = !(std::fabs(r->shearForce) * f < 0.00175 || f < 0.001);
    if (din.shearActs) {
        din.Design_Shear();
    } else {
        // Clears what Design_Shear would have written, so that no values from a previous run
        // remain in these fields.
        r->concreteResistance = r->topFlangeResistance = r->bottomFlangeResistance = 0.0;
        r->longitudinalRatio = r->topFlangeCot = r->bottomFlangeCot = 0.0;
        r->chordForceIncrease = r->maxResistance = r->strutAngleResult = 0.0;
        r->shearZone[0] = r->shearZone[1] = r->shearZone[2] = 1;
    }
    const bool torsion = std::fabs(r->torsionMoment) * f >= 1.75e-6 && f >= 0.001;
    if (torsion) {
        din.Design_Torsion();
    } else {
        r->wallShearForce = r->topFlangeDesignValue = r->bottomFlangeDesignValue = 0.0;
    }
    int status = din.status;
    // Any single failure also sets the general bit, while the member-type and not-needed bits pass
    // through without it.
    if (status & (kShearCapacityExceeded | kShearTorsionImpossible | kShearInteractionExceeded |
                  kShearFlangeStrutExceeded))
        status |= kShearFailed;
    return status;
}
