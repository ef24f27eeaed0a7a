// swing: the fatigue check of a reinforced-concrete section under a set of
// load states (N, M and optionally V). Finds the strain plane of every state
// with the section kernel, takes the extreme stresses of the bar layers and
// the concrete edges, checks the steel stress range and raises the bars until
// it holds, then checks the concrete (EN 1992-1-1 6.8.7) and, with shear
// forces, the stirrups and the struts through the shear design. Builds and
// frees its own section and material-set copy; reads the caller's set and
// arrays and writes only the record. Units: cm, cm2, kN, kNm, N/mm2, degrees.
#pragma once

struct MaterialSet;

struct FatigueInput {
    int loadCount;
    double *axialForces; // N[n], tension positive
    double *moments;     // M[n], positive with tension at the bottom
    double *shearForces; // V[n]; read only with useShearForces
    int shape;           // 0 rectangle, 1 T, 2 I, 3 circle, 5..7 rectangle variants
    int symmetricReinforcement;
    double width;
    double height; // circle: the radius
    double topFlangeWidth;
    double topFlangeThickness; // circle: above 0 a hollow section with an inner bar ring
    double bottomFlangeWidth;
    double bottomFlangeThickness;
    double topAxisDistance;
    double bottomAxisDistance;
    MaterialSet *materialSet;
    double steelStressRangeLimit;   // delta sigma_Rsk
    double concreteFatigueStrength; // f_cd,fat
    double stirrupStressRangeLimit;
    double stirrupAngle;
    double longitudinalCover;
    int simplifiedCheck; // 1: gamma_F,fat 1.0 and Eq. (6.77); 0: annex gamma_F,fat and Eq. (6.72)
    int checkSteel;
    int checkConcrete;
    int raiseReinforcement; // 0 no, 1 until the ranges hold, 2 one step at most
    int useShearForces;
    int shearMemberKind;
    int stirrupSteelClass;
    int strutAngleDeg;
    int fixedStrutRule;
    // In and out; bottomArea -1 cannot be checked or no equilibrium, -2 no
    // convergence or the bars reach the gross area; stirrupArea -1 shear failed.
    double bottomArea;
    double topArea;
    double stirrupArea; // cm2/m
    // Extreme steel stresses of the final pass, times gamma_F,fat.
    double bottomStressMax, topStressMax, bottomStressMin, topStressMin;
    // The same for the first pass (the given bars); 0 for a layer without area.
    double bottomStressMaxFirst, topStressMaxFirst, bottomStressMinFirst, topStressMinFirst;
    double concreteStressMin, concreteStressMax; // |sigma_c| at the governing edge
    double concreteLeastCompressionFirst, concreteMaxCompressionFirst;
    double concreteUtilization; // -1: the right-hand side exceeds its limit
    double concreteLhs, concreteRhs;
    double stirrupStressMax, stirrupStressMin;
    double strutStressMin, strutStressMax; // without stirrups: the two shear forces
    double shearRefMin, shearRefMax;       // V_Rd,c of those forces
    double shearUtilization, shearLhs, shearRhs;
};

// Every field 0 or null, then raiseReinforcement 1 and stirrupAngle 90.
FatigueInput *Clear_Fatigue_Input(FatigueInput *input);

// Mode 1 (the corbel's) adds the concrete checks and is passed to the shear
// design. 0 passed or nothing to check; non-zero when bottomArea or
// stirrupArea ends below -0.1.
int Check_Fatigue_Section(int mode, FatigueInput *input);

// Step of the raised reinforcement (cm2).
inline constexpr double kFatigueAreaStep = 0.1;
inline constexpr double kFatigueAreaStepCircle = 1.0;
