// shear_record: the one record that every shear design of a section reads and
// fills (ShearDesignRecord), its clear operation and the bits of the status
// words the shear designs return. Units: cm, cm2, kN, kNm, N/mm2, degrees;
// reinforcement per length in cm2/m. The record owns nothing; the material
// set belongs to the caller.
//
// The record keeps the layout of the shear library's blocks; the named fields
// map onto them as follows (element numbers count from 0):
//   shape                               -> shearShape
//   webWidth .. compressionSteelArea    -> shearInputs[0..23]
//     (stirrupAngle = [21], default 90.0; chordSteelStress = [22], default 300.0)
//   axialForce .. providedStirrups      -> shearInputs[24..33]
//   materialSet                         -> shearSettings[0] (its own pointer field here)
//   memberKind .. fixedStrutRule        -> shearSettings[1..12]
//     (stirrupSteelClass = [2]; designMode = [5], negative: check only;
//      applyVmin = [7], default 1; interfaceRoughness = [9], default 2)
//   strutAngle .. checkStressFactor     -> shearFactors[0..6]
//     (interfaceForceShare = [2], ringStirrupFactor = [5] and
//      checkStressFactor = [6] default to 1.0)
//   requiredStirrups .. torsionShearCheck -> shearResults[0..32]
//     (chordForceIncrease = [15], maxResistance = [16])
//   shearZone                           -> shearResultFlags[0..2]
//   interfaceShearStress .. interfaceLeverArm -> shearResultValues[0..5]
//   interfaceZone                       -> shearResultInt
#pragma once

struct MaterialSet;

struct ShearDesignRecord {
    int shape; // 0 rectangle, 1 T (flange on top), 2 I, 3 ring, 4 trapezoid / box

    // Section
    double webWidth;              // b_w; trapezoid: width at the bottom edge
    double topWidth;              // flange width; trapezoid: width at the top edge
    double bottomFlangeWidth;     // bottom flange of an I section
    double height;                // h
    double topFlangeThickness;    // ring: outer radius
    double bottomFlangeThickness; // ring: inner radius
    double compressionZoneRatio;  // x/d of the bending design
    double leverArmRatio;         // z/d; 0 = the design's default
    double effectiveDepth;        // d
    double grossArea;
    double secondMoment;
    double centroidDepth; // below the top edge
    double topAxisDistance;
    double bottomAxisDistance;
    double leftWallThickness;
    double rightWallThickness;
    double topWallThickness;
    double bottomWallThickness;
    double longitudinalCover;
    double topFlangeShare; // negative: the design's default
    double bottomFlangeShare;
    double stirrupAngle;     // alpha of the shear reinforcement
    double chordSteelStress; // tension chord stress of the Austrian strut limits
    double compressionSteelArea;

    // Actions
    double axialForce; // tension positive
    double bendingMoment;
    double tensionSteelArea; // A_sl
    double shearForce;       // sign ignored
    double transverseShear;
    double reducedShearForce; // V_Ed at the design section of the stirrups
    double torsionMoment;
    double flangeSegmentLength; // m
    double momentDifference;
    double providedStirrups; // cm2/m, 0 = none

    // Material and options
    MaterialSet *materialSet;
    int memberKind; // 0 beam, 1 and 2 slab kinds
    int stirrupSteelClass;
    int minimumReinforcementRule;
    int stateICheck;
    int designMode; // below 0: principal-stress check only
    int compressionZoneOnD;
    int applyVmin;
    int interfaceCheck;
    int interfaceRoughness;
    int interfaceDynamic;
    int noShearDesign;
    int fixedStrutRule;
    double strutAngle; // 0.001 or less: chosen by the design
    double interfaceStrutAngle;
    double interfaceForceShare;
    double interfaceNormalForce; // kN/m, tension positive
    double interfaceWidth;
    double ringStirrupFactor;
    double checkStressFactor;

    // Results
    double requiredStirrups[3]; // web, top and bottom flange connection (cm2/m)
    double torsionStirrups[3];
    double torsionLongitudinal[3];
    double concreteResistance; // V_Rd,c (kN)
    double topFlangeResistance;
    double bottomFlangeResistance;
    double longitudinalRatio; // rho_l (%)
    double topFlangeCot;
    double bottomFlangeCot;
    double chordForceIncrease; // delta F_td (kN); check only: the principal compression
    double maxResistance;      // V_Rd,max (kN); check only: the stress limit
    double strutAngleResult;   // theta (degrees)
    double leverArm;           // z (cm)
    double minimumStirrups;
    double stirrupsBeforeMinimum;
    double wallShearForce;
    double topFlangeDesignValue;
    double bottomFlangeDesignValue;
    double torsionMaxResistance;
    double interactionRatio[3];
    double effectiveWallThickness; // in: t_ef (0 = default); out: t_ef used
    double torsionCoreWidth;
    double designTensileStrength; // f_ctd
    double torsionCrackingMoment;
    double torsionShearCheck;
    int shearZone[3];
    double interfaceShearStress;
    double interfaceResistance;
    double interfaceAngle;
    double interfaceReinforcement;
    double interfaceMaxResistance;
    double interfaceLeverArm;
    int interfaceZone;
};

// Every field to its default (see the map above).
void Clear_Shear_Design_Record(ShearDesignRecord *record);

// Status bits of the shear designs (several may be set).
inline constexpr int kShearFailed = 0x1;               // one of 0x8, 0x20, 0x40 (0x80 in DIN 1045)
inline constexpr int kShearMinimumGoverns = 0x2;       // also: compressed member (DIN 1045)
inline constexpr int kShearTensionMember = 0x4;        // strut angle held at its lower limit
inline constexpr int kShearCapacityExceeded = 0x8;     // V_Rd,max, 6.2.2(6), uncracked, glass fibre
inline constexpr int kShearTorsionNotNeeded = 0x10;    // torsion needs no reinforcement
inline constexpr int kShearTorsionImpossible = 0x20;   // torsion cannot be designed
inline constexpr int kShearInadmissible = 0x29;        // returned at once
inline constexpr int kShearInteractionExceeded = 0x40; // V-T interaction
inline constexpr int kShearFlangeStrutExceeded = 0x80;
inline constexpr int kShearLongitudinalRaised = 0x100;
inline constexpr int kShearStrutSteepened = 0x200;
inline constexpr int kShearNarrowSlabNoStirrups = 0x400;
inline constexpr int kShearNoDesign = 0x800;
inline constexpr int kShearJointStrutLimit = 0x1000;
inline constexpr int kShearCompressionZoneNarrow = 0x2000;
inline constexpr int kShearUncrackedTorsion = 0x4000;
inline constexpr int kShearUncracked = 0x8000;
inline constexpr int kShearVminGoverns = 0x10000;
inline constexpr int kShearProvidedStrutAngle = 0x20000;
inline constexpr int kShearJointLimitedByVRdmax = 0x40000;
// No longer set: a tension across a joint stays in its resistance under
// every family; the bit stays reserved so that callers read no other meaning.
inline constexpr int kShearJointTensionIgnored = 0x80000;
// Set by the truss model's shear design when a step that follows it was asked
// for (torsion, interface shear, the flange-web connection); the dispatcher
// runs those steps and clears it, so no caller of the dispatcher sees it.
inline constexpr int kShearNotAvailable = 0x100000;
