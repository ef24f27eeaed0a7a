// Reinforcing-steel class table, its getters, and the printable class names
// of concrete and steel (static buffers, overwritten by the next call).
#include "host/base/cp850.h"
#include "material/stbmat.h"

#include <cstdio>

namespace {

// One row per steel class, with the class index as its position, so rows must not be reordered.
// `k` is the ratio of tensile strength to yield strength, and `epsUk` is in per mille as the print
// tables show it. A further row also needs the limit 12 raised here, in Get_Steel_Ftk and in the
// material print.
struct SteelRow {
    const char *name;
    double fyk, k, epsUk, es;
    int ductilityB;
};

// Names of the B grades are padded to ten characters: the print tables align on them.
const SteelRow kSteelRows[13] = {
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},      {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},          {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},      {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger"_cp, 420, 1.0, 25, 200000, 0}, {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},      {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},      {" Ö-BSt 550"_cp, 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600"_cp, 600, 1.0, 20, 200000, 0},
};

// Indexed by concrete class: 0 to 4 are the B grades, 5 to 19 the C grades, 20 to 29 the Ö names.
// Index 9 gives C30/37.
const char *const kConcreteNames[30] = {
    " B15",         " B25",      " B35",         " B45",      " B55",         " C12/15",
    " C16/20",      " C20/25",   " C25/30",      " C30/37",   " C35/45",      " C40/50",
    " C45/55",      " C50/60",   " C55/67",      " C60/75",   " C70/85",      " C80/95",
    " C90/105",     " C100/115", " Ö-B15"_cp,    " Ö-B20"_cp, " Ö-B25"_cp,    " Ö-B30"_cp,
    " Ö-C30/37"_cp, " Ö-B40"_cp, " Ö-C35/45"_cp, " Ö-B50"_cp, " Ö-C45/55"_cp, " Ö-B60"_cp};

bool Is_Table_Steel(int index) { return index >= 0 && index <= 12; }

} // namespace

double Get_Steel_Fyk(int index) { return Is_Table_Steel(index) ? kSteelRows[index].fyk : 0.0; }

// Scales the yield strength passed in, not the table's own, so a changed fyk carries through: 500
// in class 4 gives 540. Outside 0 to 12 `epsUk` is not written, so the caller should preset it; a
// negative index returns 0, a higher one fyk unchanged.
double Get_Steel_Ftk(int index, double fyk, double *epsUk) {
    if (index < 0) return 0.0;
    if (index <= 2) {
        if (epsUk) *epsUk = 5.0;
        return fyk;
    }
    if (index <= 12) {
        if (epsUk) *epsUk = kSteelRows[index].epsUk;
        return fyk * kSteelRows[index].k;
    }
    return fyk;
}

double Get_Steel_Es(int index) { return Is_Table_Steel(index) ? kSteelRows[index].es : 0.0; }

double Is_Ductility_B_Steel(int index) {
    return Is_Table_Steel(index) && kSteelRows[index].ductilityB ? 1.0 : 0.0;
}

// An unknown index gives an empty string, not null. Concrete and steel names have separate
// buffers, so one of each can be used together.
const char *Get_Concrete_Class_Name(int index) {
    static char buffer[20];
    const char *name = "";
    if (index >= 0 && index < 30)
        name = kConcreteNames[index];
    else if (index == kConcreteFreeClass)
        name = "frei";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

// `bendingFlag` matters only for the free class, where it selects the longer wording.
const char *Get_Steel_Class_Name(int index, int bendingFlag) {
    static char buffer[20];
    const char *name = "";
    if (Is_Table_Steel(index))
        name = kSteelRows[index].name;
    else if (index == kSteelFreeClass)
        name = bendingFlag ? "Biegebemessung" : "frei";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}
