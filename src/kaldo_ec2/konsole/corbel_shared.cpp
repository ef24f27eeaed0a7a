/*
 * Turns material data into the values and resistances used for corbel design and writes message
 * rows, counting two kinds of them. Both counters are plain globals that keep rising until
 * something sets them back to 0.
 */
#include "kaldo_ec2/konsole/corbel_shared.h"

#include "host/cp850.h"
#include "material/stbmat.h"
#include "printlist/errorlist.h"

int corbelNoteCount = 0;
int corbelExceededChecks = 0;

const char *const reportLinePrefix = "";

const char *const multiplicationDot = "╬/.╬r"_cp;

int Get_Old_Concrete_Grade(double fck) {
    static constexpr double kOldGradeStrength[5] = {15.0, 25.0, 35.0, 45.0, 55.0};
    // The first threshold not reached ends the search, and 0.001 absorbs rounding: 24.9995 still
    // gives 1. A result of -1 must not index the grade tables.
    for (int i = 0; i < 5; ++i)
        if (fck + 0.001 < kOldGradeStrength[i]) return i - 1;
    return 4;
}

// The 10 converts kN/(N/mm2) to cm2: 435 kN at 435 N/mm2 needs 10 cm2.
double Get_Corbel_Steel_Area(double gamma, double force, double fyd) { return gamma * force / fyd * 10.0; }

double Get_Heft600_Strut_Efficiency(double fck) { return fck <= 39.99999999999999 ? 0.7 - 0.005 * fck : 0.5; }

double Get_Heft600_Strut_Resistance(double nu, double fck, double gammaC, double b, double z) {
    // The 500 is 1000 kN per MN times the 1/2 of the formula.
    return nu * (fck / gammaC) * z * b * 500.0;
}

void Write_Corbel_Row(std::FILE *file, const char *text) { Write_Error_List_Row(file, 1, text); }

void Write_Corbel_Note(std::FILE *file, const char *text) {
    Write_Error_List_Row(file, 1, text);
    ++corbelNoteCount;
}

void Write_Corbel_Check(std::FILE *file, const char *text) {
    Write_Error_List_Row(file, 1, text);
    ++corbelExceededChecks;
}

void Reset_Corbel_Shared_State() { corbelNoteCount = corbelExceededChecks = 0; }

bool Corbel_Material_Usable(const MaterialSet *set) {
    // The null and count tests must precede the reads of entry 0.
    return set && set->concretes && set->steels && set->concreteCount >= 1 && set->steelCount >= 1 &&
           set->concretes[0].fcd > 0.001 && set->steels[0].fyd > 0.001;
}

void Read_Corbel_Material_Values(const MaterialSet &set, CorbelMaterialValues *values) {
    const ConcreteEntry &c = set.concretes[0];
    values->fck = c.fck;
    values->fcdN = c.fcd;
    values->fcd = c.fcd * 1000.0;
    values->fctm = c.fctm;
    values->classIndex = c.classIndex;
    values->oldGrade = c.classIndex;
    values->fyd = set.steels[0].fyd;
    values->gammaC = set.gammaC;
}
