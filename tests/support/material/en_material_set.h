// The standard EN material set in the corbel's calling order: the values
// cleared, the header (EN 1992-1-1, gamma_c 1.5, gamma_s 1.15), one
// concrete of the class at 2200 kg/m3 and two steels of one class. The set
// must hold one concrete and two steels; the caller derives it.
#pragma once

#include "material/stbmat.h"

namespace kvo::test {

inline void Fill_En_Material_Set(MaterialSet *set, int concreteClass, int steelClass) {
    Clear_Material_Set_Values(set);
    set->newStandards = 1;
    set->en1992Part1 = 1;
    set->factorKind = 2;
    set->gammaC = 1.5;
    set->gammaS = 1.15;
    set->concretes[0].classIndex = concreteClass;
    set->concretes[0].density = 2200;
    set->steels[0].classIndex = steelClass;
    set->steels[1].classIndex = steelClass;
}

} // namespace kvo::test
