// The strut-and-tie engine of a support corbel (the nib at the end of a beam
// resting on a support) and of a load corbel attached to a beam: the lever
// arm of the corbel tie by one of six methods, the main tie, the suspension
// (vertical or partly by inclined bars), the anchorage of the tie and of the
// beam's field reinforcement, the strut, bearing-pressure and slenderness
// checks and the stirrups. Owns the engine record and its one global
// instance; reads the material set, calls the section kernel and writes its
// messages as rows of a table the caller has opened. Works in kN, m, kN/m2.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/corbel_shared.h"

struct MaterialSet;

// loadTransfer
inline constexpr int kSupportVariant1 = 0;   // the whole load hung up vertically
inline constexpr int kSupportVariant2 = 1;   // a share vertically, the rest by inclined bars
inline constexpr int kSupportBeamCorbel = 2; // beam corbel, designed per metre

// methodType
inline constexpr int kSupportLeonhardt = 0;
inline constexpr int kSupportHeft399 = 1;
inline constexpr int kSupportHeft430 = 2;
inline constexpr int kSupportHeft600 = 3;
inline constexpr int kSupportReineck = 4;
inline constexpr int kSupportEc2Clause65 = 5;
inline constexpr int kSupportMethodCount = 6; // each with its row in design_methods_127.h

struct SupportCorbelEngineInput {
    // Inputs (lengths cm, forces kN or kN/m, angles degrees).
    int loadTransfer;
    int methodType;
    MaterialSet *materialSet;
    StrutTieInput input;       // alpha the angle of the inclined suspension bars (Variante 2)
    double memberHeight;       // h, height of the beam
    double memberAxisDistance; // d_1 of the beam's bottom reinforcement
    double strutAngleInput;    // theta of the position (EC 2-1-1 6.5 only)

    // Results (areas cm2, forces kN, lengths cm, stresses N/mm2).
    double requiredAnchorageArea;      // A_s,v1
    double requiredT3StirrupArea;      // horizontal stirrups for T_3
    double requiredFieldAnchorageArea; // A_s,h1
    double tieForce;                   // Z_A+H
    double anchorageForce;             // Z_V,1
    double t3Force;                    // T_3 = 0.2 A_V
    double fieldAnchorageForce;
    double verticalPart;    // A_V
    double inclinedPart;    // A_S = A - A_V
    double pressureLimit;   // strut limit (Heft 430), then the bearing-pressure limit
    double anchorageHeight; // z_3
    StrutTieResults result;
    StrutTieLengths lengths;
};

extern SupportCorbelEngineInput supportCorbelInput;

// Every field 0 or null; returns the record.
SupportCorbelEngineInput *Clear_Support_Corbel_Input(SupportCorbelEngineInput *record);

// Designs one load combination into the record. mode 1 design values, 0 the
// global safety factors. Messages go to file as table rows (none for null).
// 0 designed (notes may have been written), 1 failed: the areas are -1.
int Design_Support_Corbel(int mode, SupportCorbelEngineInput *record, std::FILE *file);

// The stirrup labels.
extern const char *const kStirrupsNominal;        // no stirrups required
extern const char *const kStirrupsHorizontal;     // horizontal stirrups, A_sb,v nominal
extern const char *const kStirrupsVertical;       // vertical stirrups, A_sb,h nominal
extern const char *const kStirrupsHorizontalAbbr; // the same, abbreviated (Heft 430)
extern const char *const kStirrupsVerticalAbbr;
extern const char *const kStirrupsVerticalOnly; // vertical stirrups (K.-H. Reineck)
extern const char *const kStirrupsShortNominal; // " (A_sb,v konstr.)"
extern const char *const kStirrupsBoth;         // horizontal and vertical (EC 2-1-1 6.5)
