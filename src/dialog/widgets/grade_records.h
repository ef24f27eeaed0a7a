// The shape of the material library's grade records, which the grade dialogs
// edit. The records, their defaults and their formulas belong to the material
// library (material/grades.h), which sits above the dialog toolkit: the shape
// is declared here so that the widgets can edit a record without reaching
// upward, and the library hands its initialisers in through the hooks below.
// Units: strengths and moduli in kN/m², strains as plain strains, density in kg/m³.
#pragma once

struct ConcreteGradeRecord {
    char name[56];
    double fck;   // kN/m2
    double alpha; // 0.85 normal-weight, 0.8 lightweight concrete
    double epsC1, epsC1u;
    double epsC2, epsC2u;
    double exponent;
    int lightweight;
    double density; // kg/m3
    int kind;       // 1 after every initialisation: the modulus follows fck
    double modulus; // kN/m2
};

struct SteelGradeRecord {
    char name[56];
    double fyk, ftk; // kN/m2
    double epsUk;
    double es; // kN/m2
};

// The material library's initialisers and modulus formula, as the dialogs
// call them. Unset, a dialog leaves the record as it is and shows no modulus.
struct GradeRecordFunctions {
    void (*initConcrete)(ConcreteGradeRecord *record, int classIndex, int lightweight, double density);
    void (*initSteel)(SteelGradeRecord *record, int index);
    double (*ecmDin1045)(double fck); // kN/m2 -> kN/m2
};

void Set_Grade_Record_Functions(const GradeRecordFunctions &functions);
const GradeRecordFunctions &Get_Grade_Record_Functions();
