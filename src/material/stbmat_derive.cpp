// Derivation of a material set from its class indices, the standard and the
// annex; user law values; and the temporary design overrides with their
// restore (one saved state per process).
#include "foundation/memhooks.h"
#include "foundation/version.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "nad/nad_files.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kNormalDensity = 2200.0;

// These old-grade columns repeat those of the class tables. Derive_Concrete takes strength and
// modulus from here but fctm from Get_Concrete_Fctm, which reads the other copy, so unequal values
// would mix two concretes in one entry.
constexpr double kOldNominalFck[5] = {15, 25, 35, 45, 55};
constexpr double kOldSecondFck[5] = {12, 20, 28, 33, 36};
constexpr double kOldDesignStrength[5] = {10.5, 17.5, 23.0, 27.0, 30.0}; // beta_R, DIN 1045 (7.88)
constexpr double kOldEcm[5] = {26000, 30000, 34000, 37000, 39000};

bool Is_En(const MaterialSet *set) { return set->en1992Part1 || set->en1992Part2; }
bool Has_Concrete(const MaterialSet *set) { return set->concretes && set->concreteCount > 0; }
bool Has_Steel(const MaterialSet *set) { return set->steels && set->steelCount > 0; }

// The array is passed by reference so that sizeof is the full 24 bytes and not a pointer size.
// Longer names are cut to 23 characters and stay terminated.
void Set_Name(char (&name)[24], const char *text) { std::snprintf(name, sizeof name, "%s", text); }

// Density factor of lightweight concrete, EN 1992-1-1, Eq. (11.1).
double Eta1(double density) { return 0.4 + 0.6 / kNormalDensity * density; }

// Must run before the concrete and steel checks, which rely on cleaned standard flags.
void Validate_Header(MaterialSet *set) {
    if (set->newStandards != 0 && set->dinFb102) Set_Norm_Edition_Switch(0);
    if (set->newStandards < 0) set->newStandards = 0;
    if (set->newStandards > 1) set->newStandards = 1;
    if (set->newStandards == 0) {
        // With the flags cleared, later tests on them cannot pick a newer standard by accident,
        // and factors of 1.0 leave the old design strengths undivided.
        set->dinFb102 = set->onormB4700 = set->en1992Part1 = set->en1992Part2 = 0;
        set->gammaC = set->gammaS = 1.0;
        return;
    }
    // EN 1992-1-1, 2.4.2.4 (2): without own factors the serviceability factors apply.
    const bool annexFactors = Is_En(set) && set->annex;
    // A factor below 0.001 counts as not given. It has to be replaced here because the derivation
    // divides by it.
    if (set->gammaC < 0.001) set->gammaC = annexFactors ? set->annex->gammaCSls : 1.0;
    if (set->gammaS < 0.001) set->gammaS = annexFactors ? set->annex->gammaSSls : 1.0;
}

// Brings flag and density into agreement. Unflagged 1500 becomes lightweight, unflagged 2100
// becomes 2200, flagged 2100 becomes 2000, and a density of 0 ends as lightweight with 800. This
// matters because the class getters look at the density and not at the flag.
void Validate_Density(const MaterialSet *set, ConcreteEntry &c) {
    if (c.density > kNormalDensity || set->dinFb102 || set->en1992Part2) {
        c.lightweight = 0;
        c.density = kNormalDensity;
    } else if (c.density < 800.0) {
        c.lightweight = 1;
        c.density = 800.0;
    } else if (!c.lightweight) {
        if (c.density >= 2001.0)
            c.density = kNormalDensity;
        else
            c.lightweight = 1;
    } else if (c.density > 2000.0) {
        c.density = 2000.0;
    }
}

// Indices out of range are replaced by a class of the active standard: 1 for the old grades, 22
// for B4700, 7 otherwise. Negative ones become 0 first.
void Validate_Concrete(const MaterialSet *set, ConcreteEntry &c) {
    if (c.classIndex < 0) c.classIndex = 0;
    if (set->newStandards == 0) {
        c.lightweight = 0;
        c.density = kNormalDensity;
        c.alphaCc = 1.0;
        if (c.classIndex > 4) c.classIndex = 1;
    } else if (set->onormB4700) {
        c.alphaCc = 1.0;
        c.lightweight = 0;
        c.density = kNormalDensity;
        // Indices 14 to 19 are the classes with fck 55 to 100; under this standard they are
        // replaced by index 29 with fck 45.
        if (c.classIndex >= 14 && c.classIndex <= 19) c.classIndex = 29;
        if (c.classIndex > kConcreteFreeClass) c.classIndex = 22;
    } else {
        if (c.classIndex > kConcreteFreeClass) {
            c.classIndex = 7;
            c.lightweight = 0;
            c.density = kNormalDensity;
        }
        Validate_Density(set, c);
    }
    // Below 0.001 means not given. The old standard and B4700 have set 1.0 above and do not get
    // here with a missing value.
    if (c.alphaCc < 0.001) {
        // EN 1992-1-1, 3.1.6 (1)P and 11.3.5 (1)P; EN 1992-2, 3.1.6 (101)P.
        if (set->en1992Part1 && set->annex)
            c.alphaCc = c.lightweight ? set->annex->alphaLcc : set->annex->alphaCc;
        else if (set->en1992Part2 && set->annex)
            c.alphaCc = set->annex->alphaCcBridge;
        else
            c.alphaCc = 0.85;
    }
    // The derivation overwrites this for indices up to 29, so the lower bound matters for the free
    // class, whose exponent is kept.
    if (c.exponent < 1.0) c.exponent = 1.0;
}

// Takes the set as non-const because one steel entry can change the factors of the whole set.
void Validate_Steel(MaterialSet *set, SteelEntry &s) {
    if (s.classIndex < 0) s.classIndex = 0;
    if (set->newStandards == 0) {
        if (s.classIndex > 2) s.classIndex = 2;
        return;
    }
    if (set->onormB4700) {
        if (s.classIndex == kSteelLatticeGirder) s.classIndex = 11;
        if (s.classIndex > kSteelFreeClass) s.classIndex = 12;
    } else if (s.classIndex > kSteelFreeClass) {
        s.classIndex = 3;
    }
    // Glass-fibre bars carry their own material factor of the approval.
    if (s.classIndex == kSteelGlassFibre && set->factorKind < 2) {
        set->factorKind = 2;
        set->gammaS = 2.0;
    }
}

// Mean strength as the class tables form it (EN 1992-1-1 Table 3.1, with
// the graded increment of lightweight concrete below LC20).
double Derived_Fcm(int type, double fck, double density) {
    // DIN 1045 (7.88) is handled here because Get_Concrete_Fcm adds nothing below 12: a strength
    // of 10 gives 15 here and would give 10 there.
    return type == kStandardDin1045_88 ? fck + 5.0 : Get_Concrete_Fcm(type, fck, density);
}

// Has a side effect: B4700 and the dinFb102 setting have no lightweight concrete, so the flag is
// cleared on the entry as well.
double Lightweight_Eta1(const MaterialSet *set, ConcreteEntry &c) {
    if (!c.lightweight) return 1.0;
    if (set->onormB4700 || set->dinFb102) {
        c.lightweight = 0;
        return 1.0;
    }
    return Eta1(c.density);
}

// The parabola-rectangle values shared by the old B grades under every standard.
void Set_Old_Grade_Values(ConcreteEntry &c, int k, double fck) {
    Set_Name(c.name, Get_Concrete_Class_Name(k));
    c.fck = fck;
    c.epsC2 = -2.0;
    c.epsCu2 = -3.5;
    c.exponent = 2.0;
    c.density = kNormalDensity;
    c.eta1 = 1.0;
    c.lightweight = 0;
    c.ecm = kOldEcm[k];
}

// Needs a validated entry. Indices 0 to 29 have their values overwritten from the class; the free
// class keeps what it was given. The order inside a branch matters, since later lines read fck,
// density and fctm set by earlier ones.
void Derive_Concrete(const MaterialSet *set, int type, ConcreteEntry &c) {
    const int k = c.classIndex;
    if (set->newStandards == 0 && k >= 0 && k <= 4) {
        Set_Old_Grade_Values(c, k, kOldNominalFck[k]);
        // The old standard has tabulated design strengths, so neither alphaCc nor gammaC enters.
        c.fcd = kOldDesignStrength[k];
        c.fcm = c.fck + 5.0;
        c.fctm = c.fctk005 = 0.25 * std::pow(c.fck, 2.0 / 3.0);
    } else if (k >= 0 && k <= 4) {
        Set_Old_Grade_Values(c, k, kOldSecondFck[k]);
        // Grade 1 with alphaCc 0.85 and gammaC 1.5 gives 0.85 * 20 / 1.5, about 11.3.
        c.fcd = c.alphaCc * c.fck / set->gammaC;
        c.fcm = c.fck + 8.0;
        c.fctm = Get_Concrete_Fctm(type, k, c.fck, kNormalDensity, 0.0);
        c.fctk005 = 0.7 * c.fctm;
    } else if (k >= 5 && k <= 29) {
        Set_Name(c.name, Get_Concrete_Class_Name(k));
        c.fck = Get_Concrete_Fck(1, k);
        c.fcd = c.alphaCc * c.fck / set->gammaC; // EN 1992-1-1, Eq. (3.15)
        // Also fills epsCu2, which the limit strain of the steels needs later. Class index and
        // strength must be set by now.
        c.epsC2 = Get_Concrete_Eps_C2(type, k, c.fck, c.density, &c.epsCu2);
        c.exponent = Get_Concrete_Exponent(type, k, c.fck);
        c.eta1 = Lightweight_Eta1(set, c);
        c.ecm = Get_Concrete_Ecm(type, k, c.fck, c.density, nullptr);
        c.fcm = Derived_Fcm(type, c.fck, c.density);
        c.fctm = Get_Concrete_Fctm(type, k, c.fck, c.density, 0.0);
        c.fctk005 = 0.7 * c.fctm; // EN 1992-1-1 Table 3.1
    } else {
        // The free class: what the user gave stays, what is missing is formed.
        Set_Name(c.name, " frei");
        c.eta1 = Lightweight_Eta1(set, c);
        // Zero stands for missing in this and the next three lines. Set_Material_Law_Values uses
        // that: it clears fcd and fcm so that they are formed here.
        if (c.ecm < 0.001) c.ecm = Get_Concrete_Ecm(type, k, c.fck, c.density, nullptr);
        if (c.fctm < 0.001) c.fctm = Get_Concrete_Fctm(type, k, c.fck, c.density, 0.0);
        if (c.fcm < 0.001) c.fcm = Derived_Fcm(type, c.fck, c.density);
        if (c.fcd < 0.001) c.fcd = c.fck * c.alphaCc / set->gammaC;
        c.fctk005 = 0.7 * c.fctm;
    }
    // Ends a nonlinear law left by the overrides: after a derivation each entry is back at kind 0.
    c.lawKind = 0;
}

// Reads the set-wide gammaS, so validation, which may still change it, has to be finished. fyd and
// ftd are formed anew in each branch, even for the free class.
void Derive_Steel_Values(const MaterialSet *set, SteelEntry &s) {
    const double gs = set->gammaS;
    const int k = s.classIndex;
    s.spareValue = 0.0;
    if (k >= 0 && k <= 2) {
        Set_Name(s.name, Get_Steel_Class_Name(k, 0));
        s.fyk = s.fykDesign = s.ftk = Get_Steel_Fyk(k);
        s.fyd = s.ftd = s.fyk / gs;
        s.es = 210000.0;
        s.epsUk = 5.0;
    } else if (k == kSteelFreeClass) {
        Set_Name(s.name, " frei");
        if (s.es < 0.001) s.es = 200000.0;
        // fykDesign is the leading input of a free steel. A missing or larger fyk is set to it,
        // and ftk falls back to it below, which gives a law without hardening.
        if (s.fyk < 0.001 || s.fyk > s.fykDesign) s.fyk = s.fykDesign;
        if (s.ftk < 0.001) s.ftk = s.fykDesign;
        // A given limit strain widens the ultimate strain instead of being cut by it.
        if (s.epsLimit > s.epsUk) s.epsUk = s.epsLimit;
        s.fyd = s.fykDesign / gs;
        s.ftd = s.ftk / gs;
    } else {
        Set_Name(s.name, Get_Steel_Class_Name(k, 0));
        s.fyk = s.fykDesign = Get_Steel_Fyk(k);
        s.fyd = s.fykDesign / gs;
        s.es = Get_Steel_Es(k);
        if (k == kSteelGlassFibre) {
            // Linear-elastic up to its design strength.
            s.ftk = s.fyk;
            s.ftd = s.fyd;
            // The law ends where the stress reaches fyd: with fyd 400 and es 50000 that is 8 per
            // mille.
            s.epsUk = 1000.0 * s.fyd / s.es;
        } else if (k == kSteelLatticeGirder) {
            s.ftk = s.fyk;
            s.ftd = s.fyd;
            s.epsUk = 25.0;
        } else if (k == 11 || k == 12) {
            // These two classes get no hardening: ftk equals fyk.
            s.ftk = s.fyk * 1.0;
            s.ftd = s.ftk / gs;
            s.epsUk = 20.0;
        } else {
            // Kept on the safe side of EN 1992-1-1 3.2.7: k = 1.05 and eps_ud = 25 per mille.
            s.ftk = 1.05 * s.fyk;
            s.ftd = s.ftk / gs;
            s.epsUk = 25.0;
        }
    }
}

// Steel strain at the limit of the compression zone; 1 when it had to be
// clamped to the steel's limit strain.
int Derive_Limit_Strain(const MaterialSet *set, SteelEntry &s, double epsCu2) {
    if (set->newStandards == 0) {
        s.epsLimit = 3.0;
    } else if (set->xiLimit < 0.001) {
        s.epsLimit = s.es > 0.0 ? 1000.0 * s.fyd / s.es : 0.0; // the design yield strain
    } else if (set->xiLimit > 0.999) {
        s.epsLimit = 0.0;
    } else {
        // Strain compatibility over the section depth: xi 0.45 with -3.5 at the compressed edge
        // gives (1 - 2.222) * -3.5, about 4.28 per mille.
        s.epsLimit = (1.0 - 1.0 / set->xiLimit) * epsCu2;
    }
    int result = 0;
    if (s.epsLimit > s.epsUk) {
        // The tolerance keeps mere rounding from being reported, while the value is clamped in
        // either case.
        if (s.epsLimit > s.epsUk + 0.001) result = 1;
        s.epsLimit = s.epsUk;
    }
    return result;
}

// The reverse of Derive_Limit_Strain, formed from concrete 0 and steel 0, and therefore called
// after it.
void Derive_Xi_Limit(MaterialSet *set) {
    if (set->newStandards == 0) {
        set->xiLimit = 0.0;
        return;
    }
    if (!Has_Concrete(set) || !Has_Steel(set)) return;
    const double epsCu2 = set->concretes[0].epsCu2;
    const SteelEntry &s = set->steels[0];
    // A strain clamped to epsUk was assigned from it, so the exact comparison holds. The given
    // limit no longer fits then: xi 0.1 asks for 31.5 per mille, a steel ending at 25 allows -3.5
    // / (-3.5 - 25), about 0.123.
    if (set->xiLimit < 0.001 || s.epsUk == s.epsLimit) {
        const double d = epsCu2 - s.epsLimit;
        if (std::fabs(d) > 1e-12) set->xiLimit = epsCu2 / d;
    } else if (set->xiLimit > 0.999) {
        set->xiLimit = 1.0;
    }
}

// Moves the difference between the separate factors and one common factor into the characteristic
// values. The design strengths stay the same: fck 30 with gammaC 1.5 becomes 26 with 1.3, and with
// alphaCc 0.85 fcd is 17 both times.
void Apply_Uniform_Factor(MaterialSet *set, int type) {
    if (!set->uniformFactorMode || set->newStandards == 0 || set->gammaC <= 1.01) return;
    const double gammaR = set->factorKind == 0 ? 1.3 : 1.1;
    const double c = gammaR / set->gammaC;
    // Both ratios need the separate factors and must be taken before the next assignment replaces
    // them.
    const double s = gammaR / set->gammaS;
    set->gammaC = set->gammaS = gammaR;
    if (set->concretes)
        for (int i = 0; i < set->concreteCount; ++i) {
            ConcreteEntry &e = set->concretes[i];
            e.fck *= c;
            // Strains change from the parabola-rectangle law to those at peak stress. The call
            // uses the strength already reduced above and overwrites epsCu2 too.
            e.epsC2 = Get_Concrete_Eps_C1(type, e.classIndex, e.fck, e.density, &e.epsCu2);
            e.fctm *= c;
            e.fcm *= c;
            e.ecm *= c;
            e.fcd = e.fck * e.alphaCc / gammaR;
        }
    if (set->steels)
        for (int i = 0; i < set->steelCount; ++i) {
            SteelEntry &e = set->steels[i];
            // fyk keeps its unscaled value; the reduced one lives in fykDesign.
            e.fykDesign *= s;
            e.ftk *= s;
            e.fyd = e.fykDesign / gammaR;
            e.ftd = e.ftk / gammaR;
        }
}

} // namespace

// When several flags are set, EN wins over B4700, and DIN 1045-1 is what remains without either. A
// null set counts as the old standard.
int Get_Material_Standard_Type(const MaterialSet *set) {
    if (!set || set->newStandards <= 0) return kStandardDin1045_88;
    if (Is_En(set)) return kStandardEn1992;
    if (set->onormB4700) return kStandardOnormB4700;
    return kStandardDin1045_1;
}

// Header, concretes, steels, in this order: the entries depend on the flags cleaned first.
// Corrections are made in place, and the result is 0 even when values were changed.
int Validate_Material_Set(MaterialSet *set) {
    if (!set) return 0;
    Validate_Header(set);
    if (set->concretes)
        for (int i = 0; i < set->concreteCount; ++i)
            Validate_Concrete(set, set->concretes[i]);
    if (set->steels)
        for (int i = 0; i < set->steelCount; ++i)
            Validate_Steel(set, set->steels[i]);
    return 0;
}

// A result of 1 reports a null set, a newer standard without concrete or steel, or a clamped steel
// strain. Apart from the null set, the values that can be formed are still written, so 1 does not
// mean an untouched set.
int Derive_Material_Set(MaterialSet *set, int fetchAnnex) {
    if (!set) return 1;
    // A negative new-standards flag is the old standard: form the type as the
    // validation will leave the flags.
    if (set->newStandards < 0) set->newStandards = 0;
    const int type = Get_Material_Standard_Type(set);
    // The annex must be filled before the validation, which takes missing partial factors and
    // alphaCc from it. With fetchAnnex 0 an EN set keeps the annex it carries.
    if (type == kStandardEn1992) {
        if (fetchAnnex && set->annex) {
            const AnnexRecordEC2 *active = Get_Active_EC2_Annex();
            if (active)
                Copy_EC2_Annex(set->annex, active);
            else
                Get_German_EC2_Annex(set->annex);
        }
    } else {
        Set_EC2_Annex_Defaults_By_Norm(1, set->annex);
    }
    Validate_Material_Set(set);

    int result = 0;
    // The newer standards form the compression-zone limit from concrete 0 and steel 0.
    if (set->newStandards && (!Has_Concrete(set) || !Has_Steel(set))) result = 1;
    if (set->concretes)
        for (int i = 0; i < set->concreteCount; ++i)
            Derive_Concrete(set, type, set->concretes[i]);
    // Concretes come first because their ultimate strain sets the steel limit strain. The first
    // concrete stands for the whole set, or -3.5 when there is none.
    const double epsCu2 = Has_Concrete(set) ? set->concretes[0].epsCu2 : -3.5;
    if (set->steels)
        for (int i = 0; i < set->steelCount; ++i) {
            Derive_Steel_Values(set, set->steels[i]);
            if (Derive_Limit_Strain(set, set->steels[i], epsCu2)) result = 1;
        }
    Derive_Xi_Limit(set);
    // Last, because it rescales finished values and needs the separate factors that the steps
    // before have divided by.
    Apply_Uniform_Factor(set, type);
    return result;
}

// Leaves the class index alone, so the entry must already be the free class: a derivation would
// overwrite the values of any other. Kind 0 writes concrete 0 and ignores the index, kind 1 writes
// the steel at the index and does not use value3. Unknown kinds and bad indices change nothing.
void Set_Material_Law_Values(MaterialSet *set, int kind, int index, double value1, double value2,
                             double value3, double value4, double value5, double value6, double value7) {
    if (!set) return;
    if (kind == 0) {
        if (!Has_Concrete(set)) return;
        ConcreteEntry &c = set->concretes[0];
        c.fck = value1;
        // value2 is the strength including alphaCc: 30 and 25.5 give 0.85. A strength of 0 leaves
        // alphaCc at 0, which the validation treats as not given.
        c.alphaCc = std::fabs(value1) > 0.0 ? value2 / value1 : 0.0;
        c.epsC2 = value3;
        c.epsCu2 = value4;
        c.exponent = value5;
        c.ecm = value6;
        c.fctm = value7;
        c.fcd = 0.0;
        c.fcm = 0.0;
    } else if (kind == 1) {
        if (!set->steels || index < 0 || index >= set->steelCount) return;
        SteelEntry &s = set->steels[index];
        s.fykDesign = s.fyk = value1;
        s.ftk = value2;
        s.epsUk = value4;
        s.es = value5;
        s.spareValue = 0.0;
        s.fyd = 0.0;
        s.ftd = 0.0;
    }
}

// ---- design overrides ----

namespace {

// Holds concrete 0, both partial factors and the steels of a single set. A nonzero guard means
// that values are held, so one set must be restored or reset before another is overridden.
struct SavedOverrides {
    int guard = 0;
    int steelCount = 0;
    int classIndex = 0, lawKind = 0;
    double fck = 0, alphaCc = 0, epsC2 = 0, epsCu2 = 0, exponent = 0, ecm = 0, density = 0, fctm = 0, fcm = 0;
    double fcd = 0, initialStrain = 0;
    double gammaC = 0, gammaS = 0;
    int *steelClass = nullptr;
    double *fykDesign = nullptr;
    double *fyk = nullptr;
    double *ftk = nullptr;
    double *epsLimit = nullptr;
    double *epsUk = nullptr;
    double *es = nullptr;
    double *spareValue = nullptr;
};

SavedOverrides saved;

// Pointers are nulled after release, so a second call does nothing.
void Free_Saved_Arrays() {
    auto release = [](auto *&p) {
        if (p) KVO_FREE(p);
        p = nullptr;
    };
    release(saved.steelClass);
    release(saved.fykDesign);
    release(saved.fyk);
    release(saved.ftk);
    release(saved.epsLimit);
    release(saved.epsUk);
    release(saved.es);
    release(saved.spareValue);
}

bool Alloc_Saved_Arrays(int count) {
    // At least one element is requested, so a set without steels does not depend on what a
    // zero-size allocation returns.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 1;
    saved.steelClass = static_cast<int *>(KVO_CALLOC(n, sizeof(int)));
    double **arrays[] = {&saved.fykDesign, &saved.fyk, &saved.ftk,       &saved.epsLimit,
                         &saved.epsUk,     &saved.es,  &saved.spareValue};
    bool ok = saved.steelClass != nullptr;
    // The loop runs on after a failure, so each pointer holds either this call's block or null,
    // and the clean-up below can release whatever was obtained.
    for (double **a : arrays) {
        *a = static_cast<double *>(KVO_CALLOC(n, sizeof(double)));
        ok = ok && *a != nullptr;
    }
    if (!ok) Free_Saved_Arrays();
    return ok;
}

// The arrays must have been allocated for this steel count. fyd and ftd are not kept because the
// derivation on restore forms them again.
void Save_Set(const MaterialSet *set) {
    const ConcreteEntry &c = set->concretes[0];
    saved.classIndex = c.classIndex;
    saved.lawKind = c.lawKind;
    saved.fck = c.fck;
    saved.alphaCc = c.alphaCc;
    saved.epsC2 = c.epsC2;
    saved.epsCu2 = c.epsCu2;
    saved.exponent = c.exponent;
    saved.ecm = c.ecm;
    saved.density = c.density;
    saved.fctm = c.fctm;
    saved.fcm = c.fcm;
    saved.fcd = c.fcd;
    saved.initialStrain = c.initialStrain;
    saved.gammaC = set->gammaC;
    saved.gammaS = set->gammaS;
    saved.steelCount = set->steels ? set->steelCount : 0;
    for (int i = 0; i < saved.steelCount; ++i) {
        const SteelEntry &s = set->steels[i];
        saved.steelClass[i] = s.classIndex;
        saved.fykDesign[i] = s.fykDesign;
        saved.fyk[i] = s.fyk;
        saved.ftk[i] = s.ftk;
        saved.epsLimit[i] = s.epsLimit;
        saved.epsUk[i] = s.epsUk;
        saved.es[i] = s.es;
        saved.spareValue[i] = s.spareValue;
    }
}

// Linear law up to fcd, or the bilinear law of EN 1992-1-1 3.1.7 (2) without a modulus.
void Apply_Linear_Law(const MaterialSet *set, int type, ConcreteEntry &c, double a) {
    c.fcd = c.alphaCc * c.fck / a;
    double modulus = 0.0;
    if (set->analysisLaw == 3 && set->modularRatio > 0.001 && Has_Steel(set))
        modulus = set->steels[0].es / (set->modularRatio * a);
    else if (set->analysisLaw == 2 && c.ecm > 0.001)
        modulus = c.ecm / a;
    if (modulus > 0.0) {
        // The line ends where the stress reaches fcd. fmax on negative strains keeps that point
        // from passing epsCu2.
        c.epsC2 = std::fmax(-1000.0 * c.fcd / modulus, c.epsCu2);
    } else {
        double epsCu3 = 0.0;
        const double epsC3 = Get_Concrete_Eps_C3(type, c.classIndex, c.fck, c.density, &epsCu3);
        c.epsC2 = epsC3;
        c.epsCu2 = epsCu3;
        // The slope follows from the end point: fcd 17 at -1.75 per mille gives about 9714.
        modulus = std::fabs(epsC3) > 0.0 ? 1000.0 * c.fcd / std::fabs(epsC3) : 0.0;
    }
    c.ecm = modulus;
    c.exponent = 1.0;
    c.lawKind = 0;
}

} // namespace

// Returns 0 with the set untouched when there is no concrete or no memory for the saved values.
// Changes concrete 0 and the whole steel list. Outside mode 1 both factors are divided by and must
// not be zero.
int Apply_Material_Design_Overrides(MaterialSet *set, double gammaC, double gammaS, int mode) {
    if (!set || !Has_Concrete(set)) return 0;
    if (!saved.guard) {
        // A nested apply keeps the values saved first: they are the derived ones.
        if (!Alloc_Saved_Arrays(set->steels ? set->steelCount : 0)) return 0;
        Save_Set(set);
        // Set last, so that a failed allocation does not leave a guard without saved values.
        saved.guard = 1;
    }
    double a = gammaC, b = gammaS;
    ConcreteEntry &c = set->concretes[0];
    // This mode ignores the factors passed in.
    if (mode == 1) {
        // EN 1992-1-1, 2.4.2.4 (2): serviceability factors.
        const bool annexFactors = set->newStandards && Is_En(set) && set->annex;
        a = annexFactors ? set->annex->gammaCSls : 1.0;
        b = annexFactors ? set->annex->gammaSSls : 1.0;
        c.alphaCc = 1.0;
    }
    const int law = set->analysisLaw;
    // Law 4 leaves the material values as derived; the factors, and alphaCc in mode 1, are still
    // replaced.
    if (law != 4) {
        const int type = Get_Material_Standard_Type(set);
        if (set->steels)
            for (int i = 0; i < set->steelCount; ++i) {
                SteelEntry &s = set->steels[i];
                s.fyd = s.fykDesign / b;
                // This steel gets the characteristic values of ductility class B in place of the
                // cautious derived ones: fykDesign 500 gives ftk 540.
                if (s.classIndex == kSteelB500B) {
                    s.epsUk = 50.0;
                    s.ftk = 1.08 * s.fykDesign;
                }
                s.ftd = s.ftk / b;
                s.epsLimit = s.es > 0.0 ? 1000.0 * s.fyd / s.es : 0.0;
            }
        c.fctm /= a;
        if (law == 1) {
            // EN 1992-1-1, 3.1.5: the nonlinear law with mean values.
            c.fcd = c.fcm / a;
            c.ecm /= a;
            // A free class keeps its own strains and exponent, since no table row belongs to it.
            if (c.classIndex <= 29) {
                const double epsC1 = Get_Concrete_Eps_C1(type, c.classIndex, c.fck, c.density, &c.epsCu2);
                c.epsC2 = epsC1;
                // The exponent field now holds k of the nonlinear law; lawKind 1 below marks that
                // meaning. Strength and modulus are both divided by the factor, so it cancels in
                // their ratio.
                c.exponent = Get_Nonlinear_Law_K(type, c.fcm / a, c.ecm, epsC1);
            }
            c.lawKind = 1;
        } else if (law == 2 || law == 3) {
            Apply_Linear_Law(set, type, c, a);
        } else {
            c.fcd = c.alphaCc * c.fck / a;
            c.ecm /= a;
            c.lawKind = 0;
        }
        // Free class from here on, so that a later derivation keeps these values.
        c.classIndex = kConcreteFreeClass;
        if (c.creepCoefficient > 0.001) {
            // Creep as an effective modulus: strains times (1 + phi), modulus divided by it.
            const double f = 1.0 + c.creepCoefficient;
            c.epsC2 *= f;
            c.epsCu2 *= f;
            c.ecm /= f;
        }
        // Shrinkage is expected negative and enters with its sign turned: -0.3 gives 0.3. Positive
        // or negligible values give none.
        c.initialStrain = c.shrinkageStrain < -0.001 ? -c.shrinkageStrain : 0.0;
    }
    set->gammaC = a;
    set->gammaS = b;
    return 1;
}

// Pass the set whose values were saved; the state does not record which one it was. Returns 0 when
// nothing is held.
int Restore_Material_Design_Overrides(MaterialSet *set) {
    if (!saved.guard || !set) return 0;
    if (Has_Concrete(set)) {
        ConcreteEntry &c = set->concretes[0];
        c.classIndex = saved.classIndex;
        c.lawKind = saved.lawKind;
        c.fck = saved.fck;
        c.alphaCc = saved.alphaCc;
        c.epsC2 = saved.epsC2;
        c.epsCu2 = saved.epsCu2;
        c.exponent = saved.exponent;
        c.ecm = saved.ecm;
        c.density = saved.density;
        c.fctm = saved.fctm;
        c.fcm = saved.fcm;
        // fcd and the initial strain too: a free class would otherwise keep the overridden ones.
        c.fcd = saved.fcd;
        c.initialStrain = saved.initialStrain;
    }
    // The smaller count keeps the loop inside both lists if the number of steels changed since the
    // values were saved.
    const int n = set->steels ? (set->steelCount < saved.steelCount ? set->steelCount : saved.steelCount) : 0;
    for (int i = 0; i < n; ++i) {
        SteelEntry &s = set->steels[i];
        s.classIndex = saved.steelClass[i];
        s.fykDesign = saved.fykDesign[i];
        s.fyk = saved.fyk[i];
        s.ftk = saved.ftk[i];
        s.epsLimit = saved.epsLimit[i];
        s.epsUk = saved.epsUk[i];
        s.es = saved.es[i];
        s.spareValue = saved.spareValue[i];
    }
    // The factors go back before the derivation, which divides by them.
    set->gammaC = saved.gammaC;
    set->gammaS = saved.gammaS;
    // Forms again what was not saved, such as the steel design strengths. The argument 0 keeps the
    // annex of an EN set instead of fetching the active one.
    Derive_Material_Set(set, 0);
    saved.guard = 0;
    Free_Saved_Arrays();
    return 1;
}

// Drops the saved values without writing them back, so an overridden set stays as it is. The
// arrays must be freed before the assignment, which would otherwise lose their pointers.
void Reset_Material_Design_Overrides() {
    Free_Saved_Arrays();
    saved = SavedOverrides{};
}
