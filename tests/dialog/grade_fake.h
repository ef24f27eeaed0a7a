// Stand-ins for the material library's grade initialisers: the dialog tests
// link the toolkit alone, so they hand the grade dialogs these few classes.
#pragma once

#include <cstdio>

#include "dialog/widgets/grade_records.h"

namespace kvo::test {

// The lightweight flag and the density are stored before the range check, so an index outside 0 to
// 4 still changes these two fields and leaves the rest as they were. The density argument counts
// with a nonzero lightweight flag; otherwise 2200 is stored.
inline void Fake_Init_Concrete(ConcreteGradeRecord *r, int classIndex, int lightweight, double density) {
    static const char *const names[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37"};
    static const double fck[] = {12000, 16000, 20000, 25000, 30000};
    r->lightweight = lightweight;
    r->density = lightweight ? density : 2200;
    if (classIndex < 0 || classIndex > 4) return;
    std::snprintf(r->name, sizeof r->name, "%s", names[classIndex]);
    r->fck = fck[classIndex];
    r->alpha = lightweight ? 0.8 : 0.85;
    r->epsC2 = -0.002;
    r->epsC2u = -0.0035;
    r->exponent = 2;
    r->kind = 1;
    r->modulus = 31000000;
}

// An index other than 0 or 1 returns with the record untouched. The two steels share fyk and es
// and differ in name, ftk and epsUk.
inline void Fake_Init_Steel(SteelGradeRecord *r, int index) {
    if (index < 0 || index > 1) return;
    std::snprintf(r->name, sizeof r->name, "%s", index ? "BSt 500 (B)" : "BSt 500 (A)");
    r->fyk = 500000;
    r->ftk = index ? 540000 : 525000;
    r->epsUk = index ? 0.05 : 0.025;
    r->es = 200000000;
}

inline double Fake_Ecm(double) { return 31000000; }

inline void Install_Fake_Grade_Functions() {
    Set_Grade_Record_Functions({Fake_Init_Concrete, Fake_Init_Steel, Fake_Ecm});
}

} // namespace kvo::test
