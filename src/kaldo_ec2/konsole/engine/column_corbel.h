// The strut-and-tie engine of a load corbel on a column (and of a beam
// corbel, designed per metre run): the main tie by one of seven methods, the
// stirrups, for an indirect (hanging) load the suspension and inclined bars,
// the strut or shear check, the bearing pressure and, for the section-design
// method, the compression reinforcement in the nib. Owns the engine record,
// its one global instance and the design print of one combination. Reads the
// material set and never changes it (the minimum tie is designed on a copy),
// calls the section kernel and writes its messages as rows of a table the
// caller has opened. Works in kN, m and kN/m2; the record holds cm, kN and N/mm2.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/corbel_shared.h"

struct MaterialSet;
struct PositionModel;

// loadTransfer
inline constexpr int kColumnIndirectLoad = 0; // hung-up load
inline constexpr int kColumnDirectLoad = 1;
inline constexpr int kColumnBeamCorbel = 2; // Trägerkonsole, per metre run

// methodType
inline constexpr int kColumnLeonhardt = 0;
inline constexpr int kColumnGrasser = 1;
inline constexpr int kColumnHeft399 = 2;
inline constexpr int kColumnHeft430 = 3;
inline constexpr int kColumnHeft600 = 4;
inline constexpr int kColumnReineck = 5;
inline constexpr int kColumnEc2Clause65 = 6;
inline constexpr int kColumnMethodCount = 7; // each with its row in design_methods_127.h

struct ColumnCorbelEngineInput {
    // Inputs (lengths cm, forces kN or kN/m).
    int loadTransfer;
    int methodType;
    int checkMinReinforcement; // tie at least the area of the cracking moment
    StrutTieInput input; // e_1 is the lever term of a beam corbel, beta the angle of an indirect load's bars
    double corbelLength; // l_k
    double tieBarDiameter;          // 0 = no anchorage length
    const MaterialSet *materialSet; // one concrete, two steels

    // Results (forces kN, lengths cm, stresses N/mm2, degrees).
    double tieForceFromA; // Z_A
    double tieForceFromH; // Z_H with its lever
    double inclinedAngleDeg;
    double strutAngle2Deg;     // theta_2 of the strut (Heft 430)
    double strutStressLimit;   // limit of sigma_d or of sigma_p
    double anchorageLength;    // of the tie
    double anchorageAvailable; // l_k - a
    StrutTieResults result;
    StrutTieLengths lengths;
    const char *methodName; // for the print
};

extern ColumnCorbelEngineInput columnCorbelInput;

// Every field 0 or null; returns the record.
ColumnCorbelEngineInput *Clear_Column_Corbel_Input(ColumnCorbelEngineInput *record);

// The printed name of a method type: "F. Leonhardt" .. "EC 2-1-1, 6.5",
// "???" outside 0..6.
const char *Get_Column_Corbel_Method_Name(int methodType);

// Designs one load combination into the record. designValues 1 (the only use
// here) also enables the minimum-tie step. Messages go to file as table rows
// (none for null); notes raise corbelNoteCount. 0 designed, 1 failed: the
// four areas are -1 and corbelNoteCount is 0.
int Design_Column_Corbel(int designValues, ColumnCorbelEngineInput *record, std::FILE *file);

// Writes the design of the record into the print list: outputMode 0
// minimal, 1 standard, 2 detailed. The model supplies the execution (a beam
// corbel prints per metre). Nothing without a print list or record.
void Print_Column_Corbel_Design(const PositionModel *model, const ColumnCorbelEngineInput *record,
                                std::FILE *file, int outputMode);
