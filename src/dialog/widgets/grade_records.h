// The grade records that the grade dialogs edit: a concrete grade and a
// reinforcing-steel grade with the values the widgets show. Units: strengths
// and moduli in kN/m², strains as plain strains, density in kg/m³.
//
// These records and their defaults belong with the material library, which
// sits above the dialog toolkit; they live here so that the widgets can edit
// them without reaching upward.
#pragma once

inline constexpr int kGradeNameBytes = 20;

struct ConcreteGradeRecord {
    char name[kGradeNameBytes];
    double fck;
    double factor;          // alpha_c: 0.85, lightweight 0.8
    double epsTension[2];   // not shown by the widgets
    double eps_c2, eps_cu2; // negative strains
    double n;               // exponent of the parabola
    int lightweight;
    double density;
    int modulusAutomatic;
    double Ecm;
};

struct SteelGradeRecord {
    char name[kGradeNameBytes];
    double fyk, ftk;
    double eps_uk;
    double Es;
};

// Class index 0..14: C12/15 .. C100/115 (lightweight: LC12/13 .. LC60/66,
// index 0..10); above 14 only the lightweight flag and the density are set.
void Init_Concrete_Grade_Record(ConcreteGradeRecord *record, int classIndex, int lightweight, double density);
// Index 0 "BSt 500 (A)", 1 "BSt 500 (B)"; above 1 the record is left alone.
void Init_Steel_Grade_Record(SteelGradeRecord *record, int index);
// DIN 1045-1, Eq. (65) with the factor alpha_i of Table 9: fck in kN/m², Ecm in kN/m².
double Get_Ecm_DIN1045_1(double fck);
