// Concrete and steel grade records: initialisers, old grades, formulas and
// the cached annex factors. Units kN/m2 and plain strains.
#include "material/grades.h"

#include "foundation/geometry/rounding.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "nad/nad_active.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Fills concrete and steel grade records from fixed class tables and evaluates strength and
// modulus formulas in kN/m2. The DIN and EN concrete initialisers share one routine for the class
// values, then add the modulus of their own standard and, for lightweight concrete, recomputed
// strains and a density factor. Old grades are looked up in their own tables and converted into
// the same records. The partial factors live in one static copy of the active annex: some
// functions refresh it on each call, others just read it, so a load must come first for those.
constexpr double kNormalDensity = 2200.0;

// One strength class: fck in kN/m2, strains negative in compression. Rows must stay in strictly
// ascending fck, because the strain interpolation searches them in order and divides by the
// difference of neighbouring strengths.
struct GradeRow {
    const char *name;
    const char *lightweightName;
    double fck;
    double epsC1, epsC1u, epsC2, epsC2u, exponent;
};

// EN classes with the DIN 1045-1 strains (Table 9) as plain strains.
constexpr GradeRow kGrades[kGradeClassCount] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// DIN 1045 (7.88): the old grades in kN/m2.
constexpr OldConcreteGradeRecord kOldConcrete[kOldConcreteGradeCount] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};
// Shares its index with kOldSteelTensile, so a row added or moved here needs the same change
// there.
constexpr OldSteelGradeRecord kOldSteel[kOldSteelGradeCount] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};
constexpr double kOldSteelTensile[kOldSteelGradeCount] = {340000, 420000, 500000};

// Starts zeroed, so the getters that do not load return 0 until the first load.
GradeAnnexFactors gradeAnnexFactors{};

// Takes kN/m2 but returns N/mm2: 20000 gives 28. Callers that need kN/m2 have to scale the result.
double Fcm_N(double fck) { return fck / 1000.0 + 8.0; } // N/mm2

// DIN 1045-1, Table 9 note: alpha_i = 0.8 + f_cm/440 <= 1.
double Alpha_I(double fck) { return fck >= 79999.99999999997 ? 1.0 : 0.8 + Fcm_N(fck) / 440.0; }

// Squared density ratio: 1800 kg/m3 gives (1800/2200)^2 = 0.669, and 2200 gives 1.
double Lightweight_Modulus_Factor(double density) {
    const double r = density / kNormalDensity;
    return r * r;
}

// The array reference keeps sizeof at the full 56 bytes; a longer text is cut to 55 characters and
// still terminated.
void Set_Name(char (&name)[56], const char *text) { std::snprintf(name, sizeof name, "%s", text); }

// The part of both concrete initialisers that does not depend on the modulus formula.
bool Init_Concrete_Common(ConcreteGradeRecord *r, int classIndex, int lightweight, double density) {
    // Written before the class is checked, so an invalid class still updates these two fields.
    // Normal-weight concrete ignores the density passed in.
    r->lightweight = lightweight;
    r->density = lightweight ? density : kNormalDensity;
    if (classIndex < 0 || classIndex >= kGradeClassCount) return false;
    const GradeRow &g = kGrades[classIndex];
    Set_Name(r->name, lightweight ? g.lightweightName : g.name);
    r->fck = g.fck;
    r->alpha = lightweight ? 0.8 : 0.85;
    // Lightweight concrete leaves both strains unset here; the initialisers compute them
    // afterwards from fck, which this routine has to store first.
    if (!lightweight) {
        r->epsC1 = g.epsC1;
        r->epsC1u = g.epsC1u;
    }
    r->epsC2 = g.epsC2;
    r->epsC2u = g.epsC2u;
    r->exponent = g.exponent;
    r->kind = 1;
    return true;
}

// Lightweight concrete: eps_c1 = eps_c1u = -1.2 f_cm / E_0 with E_0 of normal-weight concrete.
void Set_Lightweight_Strains(ConcreteGradeRecord *r) {
    // Strength and modulus are both in kN/m2, so the units cancel. For fck = 20000 the result is
    // -1.2 * 28000 / 28.85 million = -0.00116, stored as both peak and ultimate strain.
    r->epsC1 = r->epsC1u = Get_Negative_Ratio(1.2, r->fck + 8000.0, Get_Grade_Initial_Modulus(r->fck));
}

// Mean tensile strength in N/mm2 for normal-weight concrete. The rounding happens before callers
// apply density and unit factors: fck = 30000 gives 2.896, hence 2.9.
double Rounded_Fctm_N(double fck) {
    // Whole kN/m2 first, so that floating-point noise just below 55000 cannot pick the
    // lower-strength formula.
    const double f = Round_to_Decimals(fck, 0);
    // EN 1992-1-1, Table 3.1: f_ctm = 0.3 f_ck^(2/3) up to C50/60, 2.12 ln(1 + f_cm/10) above.
    const double fctm =
        f >= 55000.0 ? 2.12 * std::log(1.0 + Fcm_N(f) / 10.0) : 0.3 * std::pow(f / 1000.0, 2.0 / 3.0);
    return Round_to_Decimals(fctm, 1);
}

// The notes are composed in code page 850 and converted to UTF-8 only at output.
void Print_Console(const char *cp850) { std::fputs(kvo::cp850::To_Utf8(cp850).c_str(), stdout); }

// Guards the five-element factor arrays against an index out of range.
bool Valid_Kind(int kind) { return kind >= 0 && kind < 5; }

} // namespace

// Modulus by DIN 1045-1. C20/25 gives alpha_i = 0.8 + 28/440 = 0.864 and about 24.9 million kN/m2;
// as lightweight concrete of 1800 kg/m3 it drops to about 16.7 million.
void Init_Concrete_Grade_Record(ConcreteGradeRecord *r, int classIndex, int lightweight, double density) {
    if (!r || !Init_Concrete_Common(r, classIndex, lightweight, density)) return;
    r->modulus = Get_Ecm_DIN1045_1(r->fck);
    if (lightweight) {
        Set_Lightweight_Strains(r);
        r->modulus *= Lightweight_Modulus_Factor(r->density);
    }
}

// Differs from the DIN initialiser in the modulus formula alone: C20/25 gives 22 million *
// 2.8^0.3, about 30.0 million kN/m2. The lightweight strains still rest on the DIN initial
// modulus.
void Init_Concrete_Grade_Record_EN(ConcreteGradeRecord *r, int classIndex, int lightweight, double density) {
    if (!r || !Init_Concrete_Common(r, classIndex, lightweight, density)) return;
    r->modulus = Get_Grade_Ecm_EN(r->fck);
    if (lightweight) {
        Set_Lightweight_Strains(r);
        r->modulus *= Lightweight_Modulus_Factor(r->density); // EN 1992-1-1, 11.3.2 (1): eta_E
    }
}

void Init_Concrete_Grade_From_Old(ConcreteGradeRecord *r, int index) {
    // A negative index leaves the record untouched, whereas Init_Old_Concrete_Grade would hand
    // back a zeroed grade to convert.
    if (!r || index < 0) return;
    OldConcreteGradeRecord old;
    Init_Old_Concrete_Grade(&old, index);
    std::snprintf(r->name, sizeof r->name, "%s (nicht mehr genormt!)", old.name);
    r->alpha = 0.85;
    // Converts the old nominal strength to fck: B25 gives 25000 * 0.78125 = 19531.25. This falls
    // between two classes, which is why the strains are interpolated.
    r->fck = old.betaWN * 0.78125;
    Interpolate_Nonlinear_Strains(&r->epsC1, &r->epsC1u, r->fck);
    r->epsC2 = -0.002;
    r->epsC2u = -0.0035;
    r->exponent = 2.0;
    r->lightweight = 0;
    r->density = kNormalDensity;
    r->kind = 1;
    // The modulus is the tabulated value of the old grade, not a formula of the converted fck: B25
    // keeps 30 million kN/m2.
    r->modulus = old.eb;
}

// Strengths outside the table take the strains of the nearest end class; nothing is extrapolated.
// Either output pointer may be null.
void Interpolate_Nonlinear_Strains(double *epsC1, double *epsC1u, double fck) {
    double e1 = kGrades[0].epsC1, e1u = kGrades[0].epsC1u;
    if (fck > kGrades[kGradeClassCount - 1].fck) {
        e1 = kGrades[kGradeClassCount - 1].epsC1;
        e1u = kGrades[kGradeClassCount - 1].epsC1u;
    } else if (fck > kGrades[0].fck) {
        // The branches above guarantee that fck lies above the first row and not above the last,
        // so a matching row is found.
        for (int i = 1; i < kGradeClassCount; ++i)
            if (fck <= kGrades[i].fck) {
                const GradeRow &a = kGrades[i - 1], &b = kGrades[i];
                // For fck = 19531.25 between 16000 and 20000, t is 0.883, and epsC1 becomes
                // -0.0019 - 0.883 * 0.0002 = -0.00208.
                const double t = (fck - a.fck) / (b.fck - a.fck);
                e1 = a.epsC1 + t * (b.epsC1 - a.epsC1);
                e1u = a.epsC1u + t * (b.epsC1u - a.epsC1u);
                break;
            }
    }
    if (epsC1) *epsC1 = e1;
    if (epsC1u) *epsC1u = e1u;
}

// Copies field by field, so a field added to the record needs its own line here.
void Copy_Concrete_Grade_Record(ConcreteGradeRecord *target, const ConcreteGradeRecord *source) {
    if (!target || !source || target == source) return;
    Copy_String_Fill(target->name, source->name, 50);
    target->fck = source->fck;
    target->alpha = source->alpha;
    target->epsC1 = source->epsC1;
    target->epsC1u = source->epsC1u;
    target->epsC2 = source->epsC2;
    target->epsC2u = source->epsC2u;
    target->exponent = source->exponent;
    target->lightweight = source->lightweight;
    target->density = source->density;
    target->kind = source->kind;
    target->modulus = source->modulus;
}

void Init_Steel_Grade_Record(SteelGradeRecord *r, int index) {
    // Any index other than 0 or 1 leaves the record as it was.
    if (!r || index < 0 || index > 1) return;
    Set_Name(r->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    r->fyk = 500000.0;
    // 1.05 * 500000 = 525000 kN/m2 for both indices, which differ only in their names.
    r->ftk = 1.05 * r->fyk;
    r->epsUk = 0.025;
    r->es = 200000000.0;
}

void Init_Steel_Grade_Record_EN(SteelGradeRecord *r, int index) {
    if (!r || index < 0 || index > 1) return;
    // Fills the numbers along with a DIN name, so the EN name has to be written after this call.
    Init_Steel_Grade_Record(r, index);
    Set_Name(r->name, index == 0 ? "B500A" : "B500B");
}

void Init_Steel_Grade_From_Old(SteelGradeRecord *r, int index) {
    if (!r || index < 0) return;
    // An index past the end counts as the last grade; k then addresses both steel tables.
    const int k = index < kOldSteelGradeCount ? index : kOldSteelGradeCount - 1;
    std::snprintf(r->name, sizeof r->name, "%s (nicht mehr genormt!)", kOldSteel[k].name);
    r->fyk = kOldSteel[k].betaS;
    r->ftk = kOldSteelTensile[k];
    r->epsUk = 0.005;
    r->es = 210000000.0;
}

// A negative index clears the whole record, name included.
void Init_Old_Concrete_Grade(OldConcreteGradeRecord *r, int index) {
    if (!r) return;
    if (index < 0) {
        std::memset(r, 0, sizeof *r);
        return;
    }
    *r = kOldConcrete[index < kOldConcreteGradeCount ? index : kOldConcreteGradeCount - 1];
}

void Init_Old_Steel_Grade(OldSteelGradeRecord *r, int index) {
    if (!r) return;
    if (index < 0) {
        std::memset(r, 0, sizeof *r);
        return;
    }
    *r = kOldSteel[index < kOldSteelGradeCount ? index : kOldSteelGradeCount - 1];
}

// The note is printed even when the record is null. The row copied is the B25 named in the note,
// so text and index must change together.
int Init_Free_Old_Concrete_Grade(OldConcreteGradeRecord *r) {
    char note[120];
    std::snprintf(note, sizeof note, "Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                  "DIN 1045 (7.88)", "B25");
    Print_Console(note);
    if (r) *r = kOldConcrete[1];
    return 1;
}

int Init_Free_Old_Steel_Grade(OldSteelGradeRecord *r) {
    char note[120];
    std::snprintf(note, sizeof note, "Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                  "DIN 1045 (7.88)", "BSt 500 S");
    Print_Console(note);
    // Row 2 is the BSt 500 S that the note announces.
    if (r) *r = kOldSteel[2];
    return 1;
}

// EN 1992-1-1, 11.3.2 (2): eta_1 = 0.40 + 0.60 rho / 2200.
double Get_Density_Factor(double density) { return 0.4 + 0.6 * density / kNormalDensity; }

double Get_Grade_Fctm(double fck, double density) {
    // The factor 1000 turns N/mm2 into kN/m2. fck = 30000 at 1800 kg/m3 gives 2.9 * 0.891 * 1000,
    // about 2584.
    return Rounded_Fctm_N(fck) * Get_Density_Factor(density) * 1000.0;
}

// EN 1992-1-1, Table 3.1: f_ctk,0.05 = 0.7 f_ctm.
double Get_Grade_Fctk005(double fck, double density) {
    // 700 is 0.7 times the unit factor 1000, applied to the rounded mean value: 2.9 gives 2030 at
    // 2200 kg/m3.
    return Rounded_Fctm_N(fck) * Get_Density_Factor(density) * 700.0;
}

// DIN 1045-1: E_c0m = 9500 f_cm^(1/3) (N/mm2).
double Get_Grade_Initial_Modulus(double fck) { return 9500000.0 * std::cbrt(Fcm_N(fck)); }

// DIN 1045-1: E_cm = alpha_i E_c0m.
double Get_Ecm_DIN1045_1(double fck) { return Alpha_I(fck) * Get_Grade_Initial_Modulus(fck); }

// EN 1992-1-1, Table 3.1: E_cm = 22 (f_cm/10)^0.3 (GPa).
double Get_Grade_Ecm_EN(double fck) { return 22000000.0 * std::pow(Fcm_N(fck) / 10.0, 0.3); }

// EN 1992-1-1, Eq. (3.2): beta_cc(t) = exp(s (1 - sqrt(28/t))).
double Get_Grade_Beta_Cc(double t, int cementClass) {
    // Written as a negation so that NaN also returns 1.0; the division below then sees only t
    // above 1.
    if (!(t > 1.0)) return 1.0;
    const double s = cementClass == 1 ? 0.38 : cementClass == 2 ? 0.25 : cementClass == 3 ? 0.2 : 0.21;
    // t = 7 with class 2 gives exp(0.25 * (1 - 2)) = 0.779; t = 28 gives 1 for every class.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// DIN 1045-1: gamma_c times gamma_c' = 1 / (1.1 - f_ck/500) >= 1 for high-strength concrete.
double Get_Grade_Gamma_C(double fck, int kind) {
    const double gamma = kind == 1 ? 1.3 : kind == 4 ? 1.0 : 1.5;
    // 0.000002 * fck is fck/500 with fck in N/mm2. At 70000 the factor is 1/0.96 = 1.042, so 1.5
    // becomes 1.5625; up to 50000 the lower bound of 1 holds.
    return gamma * std::fmax(1.0, 1.0 / (1.1 - 0.000002 * fck));
}

double Get_Grade_Gamma_S(int kind) { return kind == 1 ? 1.0 : 1.15; }

double Get_Negative_Ratio(double a, double b, double c) { return std::fabs(c) < 1e-5 ? 0.0 : -a * b / c; }

void Load_Grade_Annex_Factors() {
    // An annex must be active, since the record is dereferenced at once.
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    GradeAnnexFactors &f = gradeAnnexFactors;
    f.naDeSwitch = annex->naDeSwitch;
    // The annex orders its situations persistent, fatigue, earthquake, accidental.
    constexpr int kSituationOfKind[5] = {0, 3, 2, 1, 3};
    // Kinds and annex positions differ in order: kind 1 reads position 3 and kind 3 reads position
    // 1. Kinds 1 and 4 share the accidental factor.
    for (int kind = 0; kind < 5; ++kind) {
        f.gammaC[kind] = annex->gammaC[kSituationOfKind[kind]];
        f.gammaS[kind] = annex->gammaS[kSituationOfKind[kind]];
    }
    f.gammaCSls = annex->gammaCSls;
    f.gammaSSls = annex->gammaSSls;
    f.alphaCc = annex->alphaCc;
    f.alphaLct = annex->alphaLct;
}

// Returns the shared static copy, so the next load changes the values behind a pointer the caller
// has kept.
const GradeAnnexFactors *Get_Grade_Annex_Factors() {
    Load_Grade_Annex_Factors();
    return &gradeAnnexFactors;
}

int Get_Grade_Annex_Switch() {
    Load_Grade_Annex_Factors();
    return gradeAnnexFactors.naDeSwitch;
}

// EN 1992-1-1, Eq. (3.15): f_cd = alpha_cc f_ck / gamma_c.
double Get_Grade_Fcd(double fck, int kind) {
    Load_Grade_Annex_Factors();
    // An invalid kind or a factor that is not positive yields 0 instead of a bad index or a
    // division by zero.
    if (!Valid_Kind(kind) || gradeAnnexFactors.gammaC[kind] <= 0.0) return 0.0;
    return fck * gradeAnnexFactors.alphaCc / gradeAnnexFactors.gammaC[kind];
}

// After a change of annex this still returns the old factor until one of the loading functions
// runs.
double Get_Grade_Annex_Gamma_C(int kind) { return Valid_Kind(kind) ? gradeAnnexFactors.gammaC[kind] : 0.0; }
double Get_Grade_Annex_Gamma_S(int kind) { return Valid_Kind(kind) ? gradeAnnexFactors.gammaS[kind] : 0.0; }

void Install_Grade_Record_Functions() {
    // Passes the DIN initialisers and the DIN modulus; the EN variants are not part of this set.
    Set_Grade_Record_Functions({Init_Concrete_Grade_Record, Init_Steel_Grade_Record, Get_Ecm_DIN1045_1});
}
