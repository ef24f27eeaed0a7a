// material_sheet_rules: what the material sheet decides without drawing:
// its two section options (creep and shrinkage, exposure class), which the
// material record reader also obeys, and the mappers between the grades of
// DIN 1045 (7.88) and the newer classes that its replacements use.
#pragma once

#include <string>

// Stores the options (non-zero = section shown); returns exposure.
int Set_Material_Sheet_Options(int creepShrink, int exposure);
// 0 hides the creep and shrinkage section and makes the record reader drop stored creep values.
int Get_Creep_Shrink_Option();
int Get_Exposure_Option();
// toOld non-zero: the old grade B15 .. B55 (0..4) for a newer class; 0: the
// newer class for an old grade.
int Map_Concrete_Class_Old_New(int toOld, int classIndex);
// toOld non-zero: BSt 500 (2); 0: B500B (4) for BSt 500, else B500A (3).
int Map_Steel_Class_Old_New(int toOld, int steelIndex);
// Both options back to 1 and the free sheet's compute options to 0 (tests).
void Reset_Material_Sheet_Options();
void Reset_Free_Material_Options();

// ---- the norm list of the sheet (positions 0..6) ----
// 0 DIN 1045 (7.88), 1 DIN 1045-1 (7.01), 2 DIN-Fb 102, 3 ONORM B 4700,
// 4 EN 1992-1-1, 5 DIN 1045-1 (8.08), 6 EN 1992-2.
inline constexpr int kMaterialNormPositions = 7;

struct MaterialSet;

// The norm code the sheet passes on (0, 1, 1, 3, 4, 1, 21); -1 outside.
int Get_Material_Norm_Code(int position);
// normEditionSwitch while the position is shown (1 for positions 0 and 1).
int Get_Material_Norm_Edition(int position);
// The position the sheet opens with for the set and the edition switch at entry.
int Find_Material_Norm_Position(const MaterialSet *set, int editionSwitch);
// newStandards and the four standard flags of the set as OK stores them.
void Set_Material_Norm_Flags(MaterialSet *set, int position);
// Lightweight concrete under positions 1, 4 and 5 for classes 5..17 and the free class.
int Is_Lightweight_Allowed(int position, int classIndex);
// The entry texts of the sheet's lists (" C30/37", " LC30/33", " B500A    ", " frei").
const char *Get_Material_Sheet_Concrete_Name(int classIndex, int lightweight);
const char *Get_Material_Sheet_Steel_Name(int steelIndex);

// alpha_cc as the sheet holds it: 1.0 under DIN 1045 (7.88) and ONORM, 0
// (from the annex) under EN 1992, otherwise the kept value within 0..1.
double Get_Material_Sheet_Alpha_Cc(int position, double kept);

// The classes of the sheet's lists in list order (normChoice 0: the old
// grades only; the free class only under a newer norm; the steels B550A to
// B600B only with normChoice 2); the count.
int Build_Material_Sheet_Concrete_List(int normChoice, int position, int *classes, int capacity);
int Build_Material_Sheet_Steel_List(int normChoice, int position, int *classes, int capacity);
// 1 for an entry the shown norm does not allow (it stays selectable, drawn dimmed).
int Is_Material_Sheet_Entry_Dimmed(int position, int isSteel, int classIndex);

struct AnnexRecordEC2;
struct MaterialSheetValues;
// The partial factors the sheet shows: 1.0 under DIN 1045 (7.88), the kept
// ones for situation 2, else those of the situation for the class's f_ck
// (12 for the old grades, freeFck for the free class).
void Get_Material_Sheet_Factors(int position, int situation, int classIndex, double freeFck,
                                double keptGammaC, double keptGammaS, const AnnexRecordEC2 *annex,
                                double *gammaC, double *gammaS);
// The computed creep coefficient and shrinkage magnitude after a change of
// norm, density or kind (h0 from A_c and u when it is not given); only the
// values whose calculation flag is set change.
void Renew_Material_Sheet_Creep(MaterialSheetValues *values, double fcm, double fck);

// ---- replacements while choosing ----
// A class or steel the shown norm does not allow is replaced at once: 1 with
// the new index and the message (its suggestion filled in) in message, 0
// when it stays. size is the size of message.
int Replace_Concrete_For_Norm(int position, int normChoice, int lightweight, int *classIndex, char *message,
                              int size);
int Replace_Steel_For_Norm(int position, int *steelIndex, char *message, int size);
// Glass-fibre bars chosen under situation 0 or 1: 1 with situation 2, gamma_s
// 1.3 and the message; gamma_c stays.
int Apply_Glass_Fibre_Steel_Rule(int steelIndex, int *situation, double *gammaS, char *message, int size);
// A situation other than 2 chosen while a shown list holds glass-fibre bars:
// 1 with the situation back at 2 and the message.
int Check_Situation_For_Glass_Fibre(int upperSteel, int lowerSteel, int twoSteels, int *situation,
                                    char *message, int size);

// ---- the checks of OK ----
struct MaterialSheetChoice {
    int position;
    int lightweight;
    int concreteClass;
    int upperSteel; // list 5: steel entry 1, or the only steel
    int lowerSteel; // list 20: steel entry 0, shown with two steels
    int twoSteels;
    int materialsEditable;
    int steelEditable;
    int setNewStandards; // newStandards of the set at opening
};
using Material_Message_Sink = void (*)(const char *message, void *context);
// Every note and the first refusal go to sink in the order of the checks; 0
// when OK may store the choice, 1 when a refusal keeps the sheet open.
int Check_Material_Sheet_Choice(const MaterialSheetChoice *choice, Material_Message_Sink sink, void *context);

// ---- what OK stores ----
struct MaterialSheetValues {
    MaterialSheetChoice choice;
    int normEditionAtEntry;
    int situation;         // factorKind
    double gammaC, gammaS; // as shown
    double density;
    double alphaCc;
    // A free concrete: strains as positive magnitudes in per mille.
    double freeFck, freeEpsC2, freeEpsCu2, freeExponent, freeModulus, freeFctm;
    // Free steels of list 5 (upper) and list 20 (lower): fyk, ftk, eps_su, Es.
    double freeUpperSteel[4], freeLowerSteel[4];
    int law; // analysisLaw of the list; a negative law at entry is kept
    int lawAtEntry;
    double modularRatio; // typed for law 3
    double heldSteelModulus, heldConcreteModulus;
    int creepBox;
    int calcCreep, calcShrink, cementClass;
    double relativeHumidity, sectionArea, perimeter, notionalSize, loadingAge, creepRatio;
    double creepCoefficient, shrinkageMagnitude;
    int exposureBox;
    int exposureIndex; // list value 0..10
};
// Writes the values into the set (one concrete, two steel entries) as OK
// does, sets the edition switch and derives the set: the derivation's result.
int Store_Material_Sheet_Values(MaterialSet *set, const MaterialSheetValues *values);

// ---- the free-material sheet's rules ----
// Values of the sheet: for a concrete under a newer norm second is the ratio
// alpha_cc while the sheet is open; strains are positive per mille.
struct FreeMaterialValues {
    double strength, second, eps1, eps2, exponent, modulus, fctm;
    int stressBlock, computeModulus, computeFctm;
};
// "FREI DEFINIERT (LEICHTBETON)", "(NORMALBETON)" or "(BEWEHRUNG)" (short-text buffer).
const char *Get_Free_Material_Sheet_Title(int isConcrete, double density);
// The picture of the stress-strain law ("btn_mat1.bmp" .. "btn_mat4.bmp")
// and its path in the installation's data folder (empty without one).
const char *Get_Free_Material_Picture_Name(int normCode, int isConcrete);
std::string Get_Free_Material_Picture_Path(int normCode, int isConcrete);
// The sheet's start values from the ten arguments and the kept compute options.
FreeMaterialValues Start_Free_Material_Values(int normCode, int isConcrete, double strength, double second,
                                              double eps1, double eps2, double exponent, double modulus,
                                              double fctm);
// The pass of a concrete sheet: the exponent at least 1, computed modulus and
// f_ctm where asked; 1 when f_ck lies above 60.1 (the sheet marks it "??").
int Update_Free_Concrete_Values(int normCode, double density, FreeMaterialValues *values);
// OK: 1 with the values final (and the compute options kept), 0 when a
// refusal keeps the sheet open; every message goes to sink.
int Accept_Free_Material_Values(int normCode, int isConcrete, double density, FreeMaterialValues *values,
                                Material_Message_Sink sink, void *context);
