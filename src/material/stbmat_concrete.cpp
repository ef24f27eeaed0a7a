// Concrete class tables and one pure getter per property. EN 1992 values
// (standard type 4 or negative) come from the formulas of EN 1992-1-1
// Table 3.1 and 11.3.1; DIN 1045-1 and the Austrian classes from the columns.
#include "material/stbmat.h"

#include <cmath>

namespace {

// Indices 0 to 4 are the old B grades with five-entry tables of their own, so a row position is
// the class index minus 5: index 9 reads row 4, fck 30.
constexpr int kFirstNewClass = 5;
constexpr int kLastTableClass = 29;
constexpr double kNormalDensity = 2200.0;
// A strict limit just above 2000, so a density of exactly 2000 counts as lightweight while the
// normal 2200 does not.
constexpr double kLightweightBelow = 2001.0;
constexpr double kEta1Slope = 0.6 / 2200.0; // 0.00027272727272727274

// Strengths and moduli are in N/mm², strains in per mille with compression negative. There is no
// separate ultimate strain for the bilinear law; Get_Concrete_Eps_C3 takes epsCu2 for it.
struct ClassRow {
    double fck, ecm, fctm, epsC2, epsCu2, n, epsC1, epsCu1, epsC3;
};

// Indices 5..29.
constexpr ClassRow kClassRows[25] = {
    {12, 21800, 1.6, -2.0, -3.5, 2.0, -1.8, -3.5, -1.35},
    {16, 23400, 1.9, -2.0, -3.5, 2.0, -1.9, -3.5, -1.35},
    {20, 24900, 2.2, -2.0, -3.5, 2.0, -2.1, -3.5, -1.35},
    {25, 26700, 2.6, -2.0, -3.5, 2.0, -2.2, -3.5, -1.35},
    {30, 28300, 2.9, -2.0, -3.5, 2.0, -2.3, -3.5, -1.35},
    {35, 29900, 3.2, -2.0, -3.5, 2.0, -2.4, -3.5, -1.35},
    {40, 31400, 3.5, -2.0, -3.5, 2.0, -2.5, -3.5, -1.35},
    {45, 32800, 3.8, -2.0, -3.5, 2.0, -2.55, -3.5, -1.35},
    {50, 34300, 4.1, -2.0, -3.5, 2.0, -2.6, -3.5, -1.35},
    {55, 35700, 4.2, -2.03, -3.1, 2.0, -2.65, -3.4, -1.35},
    {60, 37000, 4.4, -2.06, -2.7, 1.9, -2.7, -3.3, -1.4},
    {70, 39700, 4.6, -2.1, -2.5, 1.8, -2.8, -3.2, -1.5},
    {80, 42300, 4.8, -2.14, -2.4, 1.7, -2.9, -3.1, -1.6},
    {90, 43800, 5.0, -2.17, -2.3, 1.6, -2.95, -3.0, -1.65},
    {100, 45200, 5.2, -2.2, -2.2, 1.55, -3.0, -3.0, -1.7},
    {11.3, 26000, 1.6, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {15.0, 27500, 1.9, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {18.8, 29000, 2.2, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {22.5, 30500, 2.6, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {27.8, 32000, 2.9, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {30.0, 32500, 3.0, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {33.8, 34000, 3.3, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {37.5, 35000, 3.5, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {41.3, 36000, 3.8, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
    {45.0, 37000, 4.1, -2.0, -3.5, 2.0, -2.0, -3.5, -2.0},
};

// Old B grades 0..4.
constexpr double kOldNominalFck[5] = {15, 25, 35, 45, 55};
// Strengths of the same five grades once a newer standard applies: grade 1 counts as 25 under the
// old standard and as 20 here. The derivation file holds its own copy of this and the neighbouring
// old-grade columns, so a changed value must be changed in both.
constexpr double kOldSecondFck[5] = {12, 20, 28, 33, 36};
constexpr double kOldEcm[5] = {26000, 30000, 34000, 37000, 39000};

constexpr double kAustrianTauRd[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

// Position 0 belongs to class index 5. The leading blank is part of the displayed name.
constexpr const char *kLightweightNames[13] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33",
                                               " LC35/38", " LC40/44", " LC45/50", " LC50/55", " LC55/60",
                                               " LC60/66", " LC70/77", " LC80/88"};

// Negative types take the EN formulas as well, so a plain comparison with kStandardEn1992 is not
// equivalent to this test.
bool Is_En_Type(int type) { return type == kStandardEn1992 || type < 0; }
bool Is_Table_Class(int c) { return c >= kFirstNewClass && c <= kLastTableClass; }
bool Is_Old_Grade(int c) { return c >= 0 && c < kFirstNewClass; }
// No range check here: test Is_Table_Class first, because an old grade or the free class would
// index outside the array.
const ClassRow &Row(int c) { return kClassRows[c - kFirstNewClass]; }

// Density factor of lightweight concrete, EN 1992-1-1, Eq. (11.1).
double Eta1(double density) { return 0.4 + kEta1Slope * density; }
bool Is_Lightweight_Density(double density) { return density < kLightweightBelow; }

// Scales the moduli by density: 2200 gives 1, 2000 gives about 0.826.
double Density_Factor_Squared(double density) {
    const double r = density / kNormalDensity;
    return r * r;
}

// fcm = fck + 8 from C12/15 on, EN 1992-1-1 Table 3.1; below 12 the strength itself.
double Mean_Strength_Plain(double fck) { return fck < 12.0 ? fck : fck + 8.0; }

// Graded increment of lightweight concrete below LC20: 5 at 12, 8 at 20.
double Lightweight_Mean_Increment(double fck) {
    // The quadratic joins the constant increment of 8 without a jump: at 16, d is 4 and the result
    // 4 * (0.125 + 0.125) + 5 = 6, at 20 it is exactly 8.
    const double d = fck - 12.0;
    return d * (d * 0.03125 + 0.125) + 5.0;
}

// EN 1992-1-1 Table 3.1: fctm = 0.30 fck^(2/3) up to C50/60, else 2.12 ln(1 + fcm/10).
double Fctm_Formula(double fck) {
    // The limit sits just under 55 so that class 55 takes the logarithmic branch despite rounding,
    // giving about 4.21. A free strength between 50 and 54.9 still uses the power law.
    if (fck < 54.9) return 0.3 * std::pow(fck, 2.0 / 3.0);
    return 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

// EN 1992-1-1 Table 3.1: Ecm = 22 (fcm/10)^0.3 [GPa].
double Ecm_Formula(double fcm) { return 22000.0 * std::pow(fcm / 10.0, 0.3); }

// DIN 1045-1, Table 9: Ec0m = 9500 fcm^(1/3).
double Ec0m_Din(double fcm) { return 9500.0 * std::pow(fcm, 1.0 / 3.0); }

// The strength search: the position in the fck column of indices 5..28, 24 when none fits.
int Strength_Search(double fck) {
    // One less than the number of rows: index 29 is left out, and its position 24 serves as the
    // value for no match.
    constexpr int kSearchCount = 24;
    // The exact pass must come first. Rows 15 to 23 start again at 11.3, below the 100 of row 14,
    // and can be reached by an exact match alone. Where a strength occurs twice the earlier row
    // wins, so 30 gives row 4 and not row 20.
    for (int p = 0; p < kSearchCount; ++p)
        if (std::fabs(kClassRows[p].fck - fck) < 0.001) return p;
    // Otherwise the next higher class is taken, with 0.1 of tolerance: 52 gives row 9 (55), 50.05
    // still gives row 8 (50). Zero and negative strengths land on row 0, and anything from 100.1
    // up fits none.
    for (int p = 0; p < kSearchCount; ++p)
        if (kClassRows[p].fck + 0.1 > fck) return p;
    return kSearchCount;
}

// Row found by the strength search for a free class, null when none fits.
const ClassRow *Searched_Row(double fck) {
    const int p = Strength_Search(fck);
    return p < 24 ? &kClassRows[p] : nullptr;
}

// Partial-factor scale of high-strength concrete under DIN 1045-1, 5.3.3 (9).
double High_Strength_Factor(double fck) { return fck < 50.0 ? 1.0 : 1.1 - 0.002 * fck; }

} // namespace

const MaterialClassCounts materialClassCounts = {5, 25, 9, 13, 10, 3, 10};

// The column is the class index minus 5. The second line holds the lightweight cube strengths in
// the order of kLightweightNames; its remaining twelve entries are zero, so check the range before
// reading it.
const double concreteCubeStrengths[2][25] = {
    {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105, 115, 15, 20, 25, 30, 37, 40, 45, 50, 55, 60},
    {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88},
};

const char *Get_Lightweight_Class_Name(int classIndex) {
    // 17 is the last index with a lightweight name (5 + 13 - 1). The returned text is static and
    // must not be freed.
    if (classIndex < kFirstNewClass || classIndex > 17) return "";
    return kLightweightNames[classIndex - kFirstNewClass];
}

// The free class has no tabulated strength and yields 0, so its caller must bring an own fck. Old
// grades exist under both settings with different values: grade 2 is 35 when newStandards is 0 and
// 28 otherwise.
double Get_Concrete_Fck(int newStandards, int classIndex) {
    if (newStandards == 0) return Is_Old_Grade(classIndex) ? kOldNominalFck[classIndex] : 0.0;
    if (Is_Old_Grade(classIndex)) return kOldSecondFck[classIndex];
    if (Is_Table_Class(classIndex)) return Row(classIndex).fck;
    return 0.0;
}

double Get_Concrete_Fcm(int type, double fck, double density) {
    // This test precedes the standard, so a strength below 12 is returned without any increment
    // even for DIN 1045 (7.88).
    if (fck < 12.0) return fck;
    if (type == kStandardDin1045_88) return fck + 5.0;
    // An EN lightweight concrete with fck 16 gets 16 + 6 = 22 here instead of 24; from 20 on both
    // rules agree.
    if (Is_En_Type(type) && Is_Lightweight_Density(density) && fck < 20.0)
        return fck + Lightweight_Mean_Increment(fck);
    return fck + 8.0;
}

// The fallback is used in one case: DIN 1045 (7.88) with a class that is no old grade. The B4700
// standard reads the table for indices 5 to 29 and uses the EN formula for its free class.
double Get_Concrete_Fctm(int type, int classIndex, double fck, double density, double fallback) {
    if (classIndex < 0) return 0.0;
    double fctm;
    if (type == kStandardDin1045_88 || (type == kStandardOnormB4700 && Is_Old_Grade(classIndex))) {
        // DIN 1045 (7.88): 0.25 beta_WN^(2/3).
        fctm = Is_Old_Grade(classIndex) ? 0.25 * std::pow(kOldNominalFck[classIndex], 2.0 / 3.0) : fallback;
    } else if (type == kStandardOnormB4700 && Is_Table_Class(classIndex)) {
        fctm = Row(classIndex).fctm;
    } else {
        fctm = Fctm_Formula(fck);
    }
    // The reduction applies to the formula, the table value and the fallback alike, so a fallback
    // must be passed unreduced. At density 2000 the factor is about 0.945.
    if (Is_Lightweight_Density(density)) fctm *= Eta1(density);
    return fctm;
}

// EN 1992-1-1, Eq. (8.2) without eta1, eta2 and gamma_c: 2.25 fctk,0.05 = 2.25 * 0.7 fctm.
double Get_Bond_Strength_Basis(int type, int classIndex, double fck, double density, double fallback) {
    // For fck 30 and normal density under EN, fctm is about 2.90 and the result about 4.56. The
    // lightweight reduction of fctm is already contained.
    return 1.575 * Get_Concrete_Fctm(type, classIndex, fck, density, fallback);
}

bool Is_Lightweight_Concrete_Density(double density) { return Is_Lightweight_Density(density); }

double Get_Concrete_Ecm(int type, int classIndex, double fck, double density, double *ec0) {
    double ecm = 0.0;
    // A negative value marks that the branch has no initial modulus of its own; ec0 then receives
    // ecm. The pointer may be null.
    double initial = -1.0;
    const double fcm = Mean_Strength_Plain(fck);
    if (classIndex < 0) {
        ecm = 0.0;
    } else if (type == kStandardDin1045_88) {
        ecm = Is_Old_Grade(classIndex) ? kOldEcm[classIndex] : 0.0;
    } else if (type == kStandardOnormB4700) {
        if (Is_Old_Grade(classIndex))
            ecm = kOldEcm[classIndex];
        else if (Is_Table_Class(classIndex))
            ecm = Row(classIndex).ecm;
        else
            ecm = Ecm_Formula(fcm);
    } else if (Is_En_Type(type)) {
        // EN 1992-1-1 Table 3.1 and Eq. (11.2): Ecm scaled by (rho/2200)^2; Eci = 1.05 Ecm.
        ecm = Ecm_Formula(fcm) * Density_Factor_Squared(density);
        initial = 1.05 * ecm;
    } else {
        initial = Ec0m_Din(fcm) * Density_Factor_Squared(density);
        // Alpha_i turns the initial modulus into the secant modulus. For fck 30, fcm is 38, Ec0m
        // about 31939 and alpha_i 0.886, which gives about 28309, close to the tabulated 28300.
        // Types that reach this branch without being DIN 1045-1 keep the initial modulus.
        ecm = (type == kStandardDin1045_1 ? Get_Alpha_I(1, fcm) : 1.0) * initial;
    }
    if (ec0) *ec0 = initial < 0.0 ? ecm : initial;
    return ecm;
}

// DIN 1045-1, Table 9: alpha_i = 0.8 + 0.2 fcm/88 <= 1.0.
double Get_Alpha_I(int type, double fcm) {
    if (type == kStandardDin1045_1) {
        if (fcm > 88.0) return 1.0;
        // fcm / 440 is 0.2 fcm / 88, so the sum reaches 1.0 exactly at 88 and joins the cap above
        // without a step.
        const double term = fcm / 440.0;
        return term < 0.0 ? 0.8 : 0.8 + term;
    }
    if (type == kStandardEn1992) return 1.0 / 1.05;
    return 1.0;
}

// Yields what Get_Concrete_Ecm writes to ec0, without going through the secant modulus where a
// formula exists. The two must stay in step: 23100 below is 1.05 * 22000.
double Get_Concrete_Initial_Modulus(int type, int classIndex, double fck, double density) {
    if (classIndex < 0) return 0.0;
    if (type == kStandardDin1045_88 || type == kStandardOnormB4700)
        return Get_Concrete_Ecm(type, classIndex, fck, density, nullptr);
    const double fcm = Mean_Strength_Plain(fck);
    if (Is_En_Type(type)) return 23100.0 * std::pow(fcm / 10.0, 0.3) * Density_Factor_Squared(density);
    return Ec0m_Din(fcm) * Density_Factor_Squared(density);
}

// The EN branch works with positive magnitudes and flips the signs at its end; the other branches
// hold negative values throughout. The result is eps_c2, and epsCu2 may be null.
double Get_Concrete_Eps_C2(int type, int classIndex, double fck, double density, double *epsCu2) {
    double c2 = 0.0, cu2 = 0.0;
    if (classIndex < 0) {
        c2 = cu2 = 0.0;
    } else if (Is_En_Type(type)) {
        // EN 1992-1-1 Table 3.1: eps_c2 and eps_cu2 of the parabola-rectangle law.
        c2 = 2.0;
        cu2 = 3.5;
        if (fck > 50.0) {
            const double p = std::pow(fck - 50.0, 0.53);
            // 7.0588 is 0.6 / 0.085, the point where the formula reaches its cap of 2.6, near fck
            // 90. For fck 60 the values are about 2.29 and, in the next line, 2.88.
            c2 = p > 7.058823529411765 ? 2.6 : 2.0 + 0.085 * p;
            cu2 = 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0);
        }
        if (Is_Lightweight_Density(density)) cu2 *= Eta1(density); // EN 1992-1-1 Table 11.3.1
        // The density factor can push the ultimate strain below the peak strain, which would leave
        // the law a branch of negative length. With fck 60 and density 1200, 2.88 * 0.727 is about
        // 2.10 and is raised to 2.29.
        if (cu2 < c2) cu2 = c2;
        c2 = -c2;
        cu2 = -cu2;
    } else if (type == kStandardDin1045_88) {
        c2 = -2.0;
        cu2 = -3.5;
    } else {
        c2 = -2.0;
        cu2 = -3.5;
        // A table class reads its own row, a free class the row found by strength, and an old
        // grade keeps -2.0 and -3.5.
        const ClassRow *row = Is_Table_Class(classIndex)         ? &Row(classIndex)
                              : classIndex >= kConcreteFreeClass ? Searched_Row(fck)
                                                                 : nullptr;
        if (row) {
            c2 = row->epsC2;
            cu2 = row->epsCu2;
        }
        // Both values are negative, so fmax picks the smaller magnitude. At density 1600 the limit
        // is about -2.93: a row value of -3.5 is cut to it, one of -2.7 stays.
        if (Is_Lightweight_Density(density)) cu2 = std::fmax(cu2, -3.5 * Eta1(density));
    }
    if (epsCu2) *epsCu2 = cu2;
    return c2;
}

double Get_Concrete_Eps_C3(int type, int classIndex, double fck, double density, double *epsCu3) {
    double c3 = 0.0, cu3 = 0.0;
    if (classIndex < 0) {
        c3 = cu3 = 0.0;
    } else if (Is_En_Type(type)) {
        // EN 1992-1-1 Table 3.1, bilinear law; eps_cu3 is held at 2.6 above C50/60.
        c3 = 1.75;
        cu3 = 3.5;
        if (fck > 50.0) {
            // Grows linearly from 1.75 at fck 50, for example to 2.025 at 70, and is capped at
            // 2.4.
            c3 = std::fmin(1.75 + 0.01375 * (fck - 50.0), 2.4);
            cu3 = 2.6;
        }
        if (Is_Lightweight_Density(density)) cu3 *= Eta1(density);
        if (cu3 < c3) cu3 = c3;
        c3 = -c3;
        cu3 = -cu3;
    } else if (type == kStandardDin1045_88) {
        c3 = -1.35;
        cu3 = -3.5;
    } else {
        if (Is_Table_Class(classIndex)) {
            c3 = Row(classIndex).epsC3;
            cu3 = Row(classIndex).epsCu2;
        } else if (classIndex >= kConcreteFreeClass) {
            const ClassRow *row = Searched_Row(fck);
            // A free strength beyond the table has no row and gets -2.0 and -3.5, whereas old
            // grades get -1.35 below.
            c3 = row ? row->epsC3 : -2.0;
            cu3 = row ? row->epsCu2 : -3.5;
        } else {
            c3 = -1.35;
            cu3 = -3.5;
        }
        if (Is_Lightweight_Density(density)) cu3 = std::fmax(cu3, -3.5 * Eta1(density));
    }
    if (epsCu3) *epsCu3 = cu3;
    return c3;
}

double Get_Concrete_Eps_C1(int type, int classIndex, double fck, double density, double *epsCu1) {
    // The comparisons below test for kStandardEn1992 directly, so negative types have to be folded
    // into it first.
    if (type < 0) type = kStandardEn1992;
    double c1 = 0.0, cu1 = 0.0;
    double fcm = Mean_Strength_Plain(fck);
    // Repeats the graded increment of Get_Concrete_Fcm, because Mean_Strength_Plain adds 8 from 12
    // on.
    if (type == kStandardEn1992 && Is_Lightweight_Density(density) && fck >= 12.0 && fck < 20.0)
        fcm = fck + Lightweight_Mean_Increment(fck);
    if (classIndex < 0) {
        c1 = cu1 = 0.0;
    } else if (type != kStandardDin1045_88 && Is_Lightweight_Density(density)) {
        // EN 1992-1-1 Table 11.3.1: eps_lc1 = flcm / Elcm (k = 1), and eps_lcu1 = eps_lc1.
        const double ecm = Get_Concrete_Ecm(type, classIndex, fck, density, nullptr);
        // An fck of 0 leads to a modulus of 0, hence the guard on the division. For EN, fck 30 and
        // density 1800, 38000 / 21982 gives about -1.73.
        c1 = ecm > 0.0 ? -1000.0 * fcm / ecm : 0.0;
        cu1 = c1;
    } else if (type == kStandardEn1992) {
        // EN 1992-1-1 Table 3.1: eps_c1 = 0.7 fcm^0.31 <= 2.8, eps_cu1 = 2.8 + 27 ((98 - fcm)/100)^4.
        const double p = std::pow(fcm, 0.31);
        // 4.0 is 2.8 / 0.7, so the comparison is the cap of 2.8 expressed in p.
        c1 = p > 4.0 ? -2.8 : -0.7 * p;
        cu1 = fck > 50.0 ? -(2.8 + 27.0 * std::pow((98.0 - fcm) / 100.0, 4.0)) : -3.5;
    } else if (type != kStandardDin1045_88 &&
               (Is_Table_Class(classIndex) || classIndex >= kConcreteFreeClass)) {
        const ClassRow *row = Is_Table_Class(classIndex) ? &Row(classIndex) : Searched_Row(fck);
        c1 = row ? row->epsC1 : -2.0;
        cu1 = row ? row->epsCu1 : -3.5;
    } else {
        c1 = -2.0;
        cu1 = -3.5;
    }
    if (epsCu1) *epsCu1 = cu1;
    return c1;
}

// EN 1992-1-1, Eq. (3.14): k = 1.05 Ecm |eps_c1| / fcm; DIN 1045-1, Eq. (63) with Ec0m.
double Get_Nonlinear_Law_K(int type, double fcm, double ecm, double epsC1) {
    double modulus = ecm;
    double bound = 1.0;
    if (type == kStandardEn1992) {
        modulus = 1.05 * ecm;
        bound = 1.05;
    } else if (type == kStandardDin1045_1) {
        if (fcm > 88.0) {
            modulus = ecm;
            bound = 1.0;
        } else if (fcm / 440.0 < 0.0) {
            modulus = 1.25 * ecm;
            bound = 1.25;
        } else {
            // Divides by alpha_i to get back from the secant modulus to Ec0m, the reverse of the
            // step in Get_Concrete_Ecm. Both have to use the same alpha_i.
            const double alphaI = 0.8 + fcm / 440.0;
            modulus = ecm / alphaI;
            bound = 1.0 / alphaI;
        }
    }
    if (fcm <= 0.0) return bound; // no strength: the law degenerates, keep the bound
    const double k = -modulus * epsC1 / (1000.0 * fcm);
    return k < bound ? bound : k;
}

double Get_Concrete_Exponent(int type, int classIndex, double fck) {
    if (classIndex < 0) return 0.0;
    if (type == kStandardDin1045_88) return 2.0;
    if (Is_En_Type(type)) {
        // EN 1992-1-1 Table 3.1: n = 1.4 + 23.4 ((90 - fck)/100)^4 above C50/60.
        return fck > 50.0 ? 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4.0) : 2.0;
    }
    if (Is_Table_Class(classIndex)) return Row(classIndex).n;
    if (classIndex >= kConcreteFreeClass) {
        const ClassRow *row = Searched_Row(fck);
        return row ? row->n : 2.0;
    }
    return 2.0;
}

double Get_Tau_Rd(int classIndex, double fck) {
    if (classIndex < 0) return 0.0;
    // Indices 20 to 29 are tabulated. Other classes, the free class included, use the cube-root
    // formula, about 0.28 for fck 30.
    if (classIndex >= 20 && classIndex <= 29) return kAustrianTauRd[classIndex - 20];
    return fck > 0.0 ? 0.09 * std::pow(fck, 1.0 / 3.0) : 0.0;
}

// Returns a row position, not a class index: fck 30 gives 4, and the class index is 5 more. A
// result of 24 means that no class fits.
int Find_Concrete_Class_By_Fck(double fck) { return Strength_Search(fck); }

int Get_Old_Grade_Index(double strength) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(strength - kOldNominalFck[i]) < 0.001) return i;
    // Strengths between two grades go to the higher one, with 0.1 of tolerance: 20 gives grade 1,
    // 45.2 gives grade 4. Anything larger stays at 4.
    if (strength < 15.1) return 0;
    if (strength < 25.1) return 1;
    if (strength < 35.1) return 2;
    if (strength < 45.1) return 3;
    return 4;
}

// Without the flag the density is ignored and 24 is used. DIN 1045 (7.88) adds 1 in both cases, so
// density 2000 gives 20 or 21.
double Get_Concrete_Unit_Weight(int type, int flag, double density) {
    const double weight = flag ? density / 100.0 : 24.0;
    return type == kStandardDin1045_88 ? weight + 1.0 : weight;
}

double Get_Reference_Tensile_Strength(int type, int flag) {
    if (type == kStandardDin1045_88) return 2.6749687014126984; // 0.25 * 35^(2/3)
    return flag ? 2.5 : 3.0;
}

// Starts at 0 and approaches 40000; at x = 2.7 it has reached about 63 percent, 25285.
double Get_Saturation_Curve_Value(double x) { return 40000.0 * (1.0 - std::exp(-x / 2.7)); }

void Get_Partial_Factors_By_Kind(int type, double fck, int kind, double *gammaC, double *gammaS,
                                 const AnnexRecordEC2 *annex) {
    // The factors are read as well as written: kind 2 keeps the incoming values under EN and
    // rescales gammaC in the last branch, so they must be set before such a call. A null pointer
    // skips that factor.
    double gc = gammaC ? *gammaC : 0.0;
    double gs = gammaS ? *gammaS : 0.0;
    if (type == kStandardDin1045_88) {
        gc = gs = 1.0;
    } else if (type == kStandardEn1992 || type == 21) {
        // EN 1992-1-1, 2.4.2.4 (1) and (2).
        if (kind == 0) {
            gc = annex ? annex->gammaC[0] : 1.5;
            gs = annex ? annex->gammaS[0] : 1.15;
        } else if (kind == 1) {
            gc = annex ? annex->gammaC[3] : 1.2;
            gs = annex ? annex->gammaS[3] : 1.0;
        } else if (kind != 2) {
            gc = annex ? annex->gammaCSls : 1.0;
            gs = annex ? annex->gammaSSls : 1.0;
        }
    } else if (fck > 549.5) {
        gc = gs = 1.0;
    } else {
        // For fck 80 the factor is 0.94, which raises 1.5 to about 1.60; up to 50 it is 1.
        const double e = High_Strength_Factor(fck);
        if (kind == 0) {
            gc = 1.5 / e;
            gs = 1.15;
        } else if (kind == 1) {
            gc = 1.3 / e;
            gs = 1.0;
        } else if (kind == 2) {
            gc /= e;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gammaC) *gammaC = gc;
    if (gammaS) *gammaS = gs;
}

// Partial factor of plain concrete, DIN 1045-1, 5.3.3 (8) and (9).
double Get_Concrete_Gamma_By_Kind(int kind, double fck, double gamma) {
    if (fck > 549.5) return gamma;
    const double e = High_Strength_Factor(fck);
    if (kind == 0) return 1.8 / e;
    if (kind == 1) return 1.55 / e;
    // This kind scales the gamma passed in and skips the high-strength factor, unlike the two
    // above.
    if (kind == 2) return 1.2 * gamma;
    return 1.0;
}

// Limit x/d of the compression zone for redistribution-free design.
double Clamp_Ratio_To_Class_Limit(const MaterialSet *set, double ratio) {
    if (!set || set->newStandards == 0 || set->concreteCount < 1 || !set->concretes) return ratio;
    // The first concrete decides for the whole set.
    const ConcreteEntry &c = set->concretes[0];
    double limit;
    if (set->en1992Part2 == 0)
        limit = c.fck < 54.9 ? (c.lightweight ? 0.35 : 0.45) : 0.35;
    else
        limit = c.fck < 54.9 ? (c.lightweight ? 0.23 : 0.30) : 0.23;
    // A ratio below 0.001 counts as not given and yields the limit itself. With limit 0.45, an
    // input of 0 or 0.6 returns 0.45 and 0.2 is kept.
    if (ratio < 0.001 || ratio > limit) return limit;
    return ratio;
}
