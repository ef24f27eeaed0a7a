// grades: concrete and reinforcing-steel grades as small self-contained
// records in kN/m2 and plain strains (the units of the section analysis),
// for the material dialogs of the widget library: initialisers per class,
// conversions of the old DIN 1045 (7.88) grades, the records' versioned
// read and write (versioned data files), strength and modulus formulas in kN/m2, and a cached copy
// of the active annex's partial factors. The corbel program does not call it.
#pragma once

#include "dialog/widgets/grade_records.h"

inline constexpr int kGradeClassCount = 15;      // C12/15 .. C100/115
inline constexpr int kOldConcreteGradeCount = 5; // B15 .. B55
inline constexpr int kOldSteelGradeCount = 3;    // BSt 220/340 .. BSt 500 S
inline constexpr double kConcreteGradeRecordVersion = 1.2;
inline constexpr double kSteelGradeRecordVersion = 1.0;

// ConcreteGradeRecord and SteelGradeRecord: their shape stands where the
// grade dialogs below this library can edit them.

struct OldConcreteGradeRecord {
    char name[24];
    double betaWN, betaR, tau011, tau012, tau02, bondGood, bondPoor, eb; // kN/m2
};

struct OldSteelGradeRecord {
    char name[24];
    double betaS; // kN/m2
    double limitStrain;
    double ratio;
    double es; // kN/m2
};

// Partial factors and coefficients of the active EC2 annex, by kind 0
// persistent, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental.
struct GradeAnnexFactors {
    int naDeSwitch;
    double gammaC[5];
    double gammaS[5];
    double gammaCSls, gammaSSls;
    double alphaCc;
    double alphaLct;
};

// ---- concrete records (a class outside 0..14 changes only lightweight and density) ----
void Init_Concrete_Grade_Record(ConcreteGradeRecord *record, int classIndex, int lightweight, double density);
void Init_Concrete_Grade_Record_EN(ConcreteGradeRecord *record, int classIndex, int lightweight,
                                   double density);
void Init_Concrete_Grade_From_Old(ConcreteGradeRecord *record, int index);
void Interpolate_Nonlinear_Strains(double *epsC1, double *epsC1u, double fck);
void Copy_Concrete_Grade_Record(ConcreteGradeRecord *target, const ConcreteGradeRecord *source);
// Through the versioned data file being read or written: 0, or 1 on an error.
int Read_Concrete_Grade_Record(ConcreteGradeRecord *record);
int Write_Concrete_Grade_Record(const ConcreteGradeRecord *record);

// ---- steel records ----
void Init_Steel_Grade_Record(SteelGradeRecord *record, int index);
void Init_Steel_Grade_Record_EN(SteelGradeRecord *record, int index);
void Init_Steel_Grade_From_Old(SteelGradeRecord *record, int index);
int Read_Steel_Grade_Record(SteelGradeRecord *record);
int Write_Steel_Grade_Record(const SteelGradeRecord *record);

// ---- old grades (an index above the last counts as the last; a negative one clears) ----
void Init_Old_Concrete_Grade(OldConcreteGradeRecord *record, int index);
void Init_Old_Steel_Grade(OldSteelGradeRecord *record, int index);
// Free grades do not exist under DIN 1045 (7.88): a note on standard output,
// B25 or BSt 500 S, and 1.
int Init_Free_Old_Concrete_Grade(OldConcreteGradeRecord *record);
int Init_Free_Old_Steel_Grade(OldSteelGradeRecord *record);

// Hands the initialisers and the modulus formula to the grade dialogs.
void Install_Grade_Record_Functions();

// ---- formulas (fck in kN/m2) ----
double Get_Density_Factor(double density);
double Get_Grade_Fctm(double fck, double density);
double Get_Grade_Fctk005(double fck, double density);
double Get_Grade_Initial_Modulus(double fck);
double Get_Ecm_DIN1045_1(double fck);
double Get_Grade_Ecm_EN(double fck);
double Get_Grade_Beta_Cc(double t, int cementClass);
double Get_Grade_Gamma_C(double fck, int kind);
double Get_Grade_Gamma_S(int kind);
// -a b / c, 0 when |c| is below 1e-5.
double Get_Negative_Ratio(double a, double b, double c);

// ---- annex factors (loaded again on every call of the loading functions) ----
void Load_Grade_Annex_Factors();
const GradeAnnexFactors *Get_Grade_Annex_Factors();
int Get_Grade_Annex_Switch();
double Get_Grade_Fcd(double fck, int kind);
// The stored factors without loading; 0 for a kind outside 0..4.
double Get_Grade_Annex_Gamma_C(int kind);
double Get_Grade_Annex_Gamma_S(int kind);
