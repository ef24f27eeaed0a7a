// stbmat: the material set of concrete and reinforcing steel.
//
// Owns the three records (MaterialSet, ConcreteEntry, SteelEntry), their
// create/clear/copy/free operations, the class tables of every standard with
// one pure getter per property, the steel tables and class names, the
// derivation of a set from its class indices and the active annex, the
// temporary design overrides, and the material print tables. Units inside a
// set: N/mm2, kg/m3, per mille (compression negative), plain factors.
// It never changes the active annex; it reads it through the annex library.
#pragma once

#include "nad/nad_ec2.h"

#include <cstdio>

// Standard types of the class functions.
inline constexpr int kStandardDin1045_88 = 0;
inline constexpr int kStandardDin1045_1 = 1;
inline constexpr int kStandardOnormB4700 = 3;
inline constexpr int kStandardEn1992 = 4;

// Class index ranges.
inline constexpr int kConcreteFreeClass = 30;
inline constexpr int kSteelFreeClass = 13;
inline constexpr int kSteelB500B = 4;
inline constexpr int kSteelGlassFibre = 5;
inline constexpr int kSteelLatticeGirder = 6;

// Class counts published for the callers.
struct MaterialClassCounts {
    int oldConcreteGrades;       // 5: B15 .. B55
    int newConcreteClasses;      // 25: indices 5 .. 29
    int normalStrengthEnClasses; // 9: C12/15 .. C50/60
    int lightweightClasses;      // 13: LC12/13 .. LC80/88
    int austrianClasses;         // 10
    int oldSteelGrades;          // 3
    int newSteelGrades;          // 10
};
extern const MaterialClassCounts materialClassCounts;

// Cube strengths by class index 5..29: row 0 normal-weight concrete, row 1
// lightweight concrete (classes 5..17; 0 beyond). Index with classIndex - 5.
extern const double concreteCubeStrengths[2][25];

struct ConcreteEntry {
    int classIndex;
    int lightweight;
    double fck;
    double secondStrength; // carried (the material sheet keeps alpha_cc here)
    double epsC2;
    double epsCu2;
    double exponent;
    double ecm;
    double density;
    double fctm;
    double fcm;
    double initialStrain;
    double carriedValue1;
    double carriedValue2;
    double creepCoefficient;
    double shrinkageStrain;
    // Inputs of the creep and shrinkage calculator.
    int calcCreep;
    int calcShrink;
    int cementClass;
    double relativeHumidity;
    double sectionArea;
    double perimeter;
    double notionalSize;
    double loadingAge;
    double creepRatio;
    char name[24];
    double fcd;
    double eta1;
    double fctk005;
    double tensionLimitStrain;
    double fctStrain;
    double alphaCc;
    int lawKind;
};

struct SteelEntry {
    int classIndex;
    double fyk;
    double fykDesign;
    double ftk;
    double spareValue; // cleared by the derivation
    double epsUk;
    double epsLimit;
    double es;
    double carriedValue;
    char name[24];
    double fyd;
    double ftd;
};

struct MaterialSet {
    int newStandards;
    int dinFb102;
    int onormB4700;
    int en1992Part1;
    int en1992Part2;
    int factorKind;
    int exposureClass;
    int netSection;
    double gammaC;
    double gammaS;
    int analysisLaw;
    double modularRatio;
    int concreteCount;
    int steelCount;
    ConcreteEntry *concretes;
    SteelEntry *steels;
    AnnexRecordEC2 *annex;
    int uniformFactorMode;
    double xiLimit;
};

// ---- the set ----
void Init_Material_Set(MaterialSet *set);
int Alloc_Material_Set(MaterialSet *set, int concreteCount, int steelCount);
void Clear_Material_Set_Values(MaterialSet *set);
void Free_Material_Set(MaterialSet *set);
void Copy_Material_Set(const MaterialSet *source, MaterialSet *target);
void Copy_Steel_Entry(const SteelEntry *source, SteelEntry *target);

// ---- concrete class values (pure) ----
double Get_Concrete_Fck(int newStandards, int classIndex);
double Get_Concrete_Fcm(int type, double fck, double density);
double Get_Concrete_Fctm(int type, int classIndex, double fck, double density, double fallback);
double Get_Bond_Strength_Basis(int type, int classIndex, double fck, double density, double fallback);
// 1 for the dry density of a lightweight concrete (below 2000 kg/m3, EN 1992-1-1, 11.1.1).
bool Is_Lightweight_Concrete_Density(double density);
double Get_Concrete_Ecm(int type, int classIndex, double fck, double density, double *ec0);
double Get_Alpha_I(int type, double fcm);
double Get_Concrete_Initial_Modulus(int type, int classIndex, double fck, double density);
double Get_Concrete_Eps_C2(int type, int classIndex, double fck, double density, double *epsCu2);
double Get_Concrete_Eps_C3(int type, int classIndex, double fck, double density, double *epsCu3);
double Get_Concrete_Eps_C1(int type, int classIndex, double fck, double density, double *epsCu1);
double Get_Nonlinear_Law_K(int type, double fcm, double ecm, double epsC1);
double Get_Concrete_Exponent(int type, int classIndex, double fck);
double Get_Tau_Rd(int classIndex, double fck);
int Find_Concrete_Class_By_Fck(double fck);
int Get_Old_Grade_Index(double strength);
double Get_Concrete_Unit_Weight(int type, int flag, double density);
double Get_Reference_Tensile_Strength(int type, int flag);
double Get_Saturation_Curve_Value(double x);
void Get_Partial_Factors_By_Kind(int type, double fck, int kind, double *gammaC, double *gammaS,
                                 const AnnexRecordEC2 *annex);
double Get_Concrete_Gamma_By_Kind(int kind, double fck, double gamma);
double Clamp_Ratio_To_Class_Limit(const MaterialSet *set, double ratio);
// The LC name of a lightweight class 5..17 (" LC12/13"), else the empty text.
const char *Get_Lightweight_Class_Name(int classIndex);

// ---- steel values and class names ----
double Get_Steel_Fyk(int index);
double Get_Steel_Ftk(int index, double fyk, double *epsUk);
double Get_Steel_Es(int index);
double Is_Ductility_B_Steel(int index);
// Static buffers of 20 characters, overwritten by the next call.
const char *Get_Concrete_Class_Name(int index);
const char *Get_Steel_Class_Name(int index, int bendingFlag);

// ---- derivation and design overrides ----
// The standard type formed from the set's flags.
int Get_Material_Standard_Type(const MaterialSet *set);
// Fills every derived value. fetchAnnex: a set of EN 1992 first takes a copy
// of the active EC2 annex. 0, or 1 when a limit strain had to be clamped to
// eps_uk or a set of the newer standards lacks its concrete or steel entry 0.
int Derive_Material_Set(MaterialSet *set, int fetchAnnex);
// Normalises flags, factors and the entries' classes and densities; always 0.
int Validate_Material_Set(MaterialSet *set);
void Set_Material_Law_Values(MaterialSet *set, int kind, int index, double value1, double value2,
                             double value3, double value4, double value5, double value6, double value7);
// Saves concrete entry 0, the steels and the factors (once until the restore)
// and replaces them by the law of analysisLaw with the given factors, or with
// mode 1 the serviceability factors and alpha_cc 1. 1 applied, 0 no memory.
int Apply_Material_Design_Overrides(MaterialSet *set, double gammaC, double gammaS, int mode);
// Puts the saved values back and derives the set again; 0 when nothing was saved.
int Restore_Material_Design_Overrides(MaterialSet *set);
// Drops a saved override state (for tests and a fresh run).
void Reset_Material_Design_Overrides();

// ---- print tables ----
// "  --- " below 0, " Block" from 100 on, else x by the host's formatNumber (static buffer of 7).
const char *Format_Exponent_Text(double x);
void Print_Material_Set_Table(FILE *printList, const MaterialSet *set, int extraSteel, int markFree,
                              int nonlinear, int legend, double marginLeft, int marginChars);
