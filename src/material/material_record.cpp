// The material record of a position file and the governing value of a series.
#include "material/material_record.h"

#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "foundation/version.h"
#include "host/messages.h"
#include "material/material_sheet_rules.h"
#include "nad/nad_active.h"
#include "nad/nad_block.h"
#include "nad/nad_legacy.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Steel classes that the record keeps apart from every table index.
constexpr int kGlassFibreCode = 105;
constexpr int kLatticeGirderCode = 106;
// Last steel index that belongs to a table; in records below version 9 the reader treats a higher
// second steel specially.
constexpr int kLastTableSteel = 12;
constexpr int kB600A = 9;

// Turns a class index into its file code; Steel_Class_From_Code is the inverse, so a new special
// class needs an entry in both.
int Steel_Code(int classIndex) {
    if (classIndex == kSteelGlassFibre) return kGlassFibreCode;
    if (classIndex == kSteelLatticeGirder) return kLatticeGirderCode;
    return classIndex;
}

int Steel_Class_From_Code(int code) {
    if (code == kGlassFibreCode) return kSteelGlassFibre;
    if (code == kLatticeGirderCode) return kSteelLatticeGirder;
    return code;
}

// The writer: every formatted write that fails ends it with 1.
class Writer {
  public:
    explicit Writer(std::FILE *file) : file_(file) {}
    // After the first failure the remaining calls write nothing, so one look at ok() at the end
    // covers the whole chain. Returning the writer allows calls to be strung together.
    template <typename... Args> Writer &operator()(const char *format, Args... args) {
        if (ok_ && std::fprintf(file_, format, args...) < 0) ok_ = false;
        return *this;
    }
    bool ok() const { return ok_; }

  private:
    std::FILE *file_;
    bool ok_ = true;
};

// Numbers in free format; the first that cannot be read makes the record damaged.
class Reader {
  public:
    explicit Reader(std::FILE *file) : file_(file) {}
    // The scan skips leading blanks and line ends, so the line layout of a record matters only
    // where Skip_Line is used.
    bool Int(int &value) { return std::fscanf(file_, "%d", &value) == 1; }
    bool Double(double &value) { return std::fscanf(file_, "%lf", &value) == 1; }
    void Skip_Line() { Skip_Rest_of_Line(file_); }

  private:
    std::FILE *file_;
};

// Widens a set of one steel entry to two copies of it.
bool Ensure_Two_Steels(MaterialSet *set) {
    if (set->steelCount >= 2) return true;
    // The new array is filled before the old one is freed: the old entry is the source of both
    // copies, and a failed allocation leaves the set unchanged. References into the old array are
    // invalid afterwards.
    auto *steels = static_cast<SteelEntry *>(KVO_CALLOC(2, sizeof(SteelEntry)));
    if (!steels) return false;
    Copy_Steel_Entry(&set->steels[0], &steels[0]);
    Copy_Steel_Entry(&set->steels[0], &steels[1]);
    KVO_FREE(set->steels);
    set->steels = steels;
    set->steelCount = 2;
    return true;
}

bool Read_Steel_Line(Reader &in, SteelEntry &s, double gammaS) {
    if (!in.Double(s.fyd) || !in.Double(s.ftd) || !in.Double(s.epsUk) || !in.Double(s.es)) return false;
    // The file holds design values, and the characteristic ones come back through the factor:
    // 434.78 * 1.15 gives 500. The header with gammaS must therefore have been read before.
    s.fykDesign = gammaS * s.fyd;
    s.ftk = gammaS * s.ftd;
    return true;
}

// Consumes numbers whose values are not wanted, to keep the stream in step with the layout.
bool Skip_Numbers(Reader &in, int count) {
    double ignored;
    for (int i = 0; i < count; ++i)
        if (!in.Double(ignored)) return false;
    return true;
}

// Header fields of line 1 after the version, by the version n that introduced each.
bool Read_Header(Reader &in, MaterialSet *set, int n) {
    // Defaults are set before each conditional read, so an older record ends up with them. Version
    // 3, for example, brings its own factors but gets analysisLaw 1 and a modular ratio of 10. The
    // tests must stay in the order of the fields in the file.
    set->factorKind = 0;
    set->gammaC = set->gammaS = 1.0;
    if (n >= 1 && (!in.Int(set->factorKind) || !in.Double(set->gammaC) || !in.Double(set->gammaS)))
        return false;
    set->analysisLaw = 1;
    set->modularRatio = 10.0;
    if (n >= 4 && (!in.Int(set->analysisLaw) || !in.Double(set->modularRatio))) return false;
    if (n >= 5 && !in.Int(set->dinFb102)) return false;
    if (n >= 9 && !in.Int(set->onormB4700)) return false;
    if (n >= 10 && !in.Int(set->en1992Part1)) return false;
    if (n >= 16 && !in.Int(set->netSection)) return false;
    set->netSection = 0; // the record's value is not taken
    if (n >= 17 && !in.Int(set->exposureClass)) return false;
    if (n >= 18 && !in.Int(set->en1992Part2)) return false;
    return true;
}

bool Read_Creep_Inputs(Reader &in, ConcreteEntry &c, int n) {
    c.creepCoefficient = 0.0;
    if (n >= 6 && !in.Double(c.creepCoefficient)) return false;
    c.calcCreep = c.calcShrink = 0;
    c.cementClass = 1;
    c.perimeter = 0.0;
    c.relativeHumidity = 50.0;
    c.loadingAge = 28.0;
    c.creepRatio = 1.0;
    c.shrinkageStrain = 0.0;
    if (n >= 7 && (!in.Int(c.calcCreep) || !in.Int(c.calcShrink) || !in.Int(c.cementClass) ||
                   !in.Double(c.perimeter) || !in.Double(c.relativeHumidity) || !in.Double(c.loadingAge) ||
                   !in.Double(c.creepRatio) || !in.Double(c.shrinkageStrain)))
        return false;
    c.sectionArea = 0.0;
    if (n >= 8 && !in.Double(c.sectionArea)) return false;
    c.notionalSize = 0.0;
    if (n >= 11 && !in.Double(c.notionalSize)) return false;
    // With the option off the inputs are discarded only after they have been read; skipping the
    // reads would shift every number that follows.
    if (Get_Creep_Shrink_Option() == 0) {
        c.creepCoefficient = c.shrinkageStrain = 0.0;
        c.calcCreep = c.calcShrink = 0;
    }
    return true;
}

bool Read_Concrete_Line(Reader &in, const MaterialSet *set, ConcreteEntry &c, int n) {
    if (!in.Double(c.fck) || !in.Double(c.secondStrength)) return false;
    if (n < 10) {
        // Older records hold f_cd: alpha_cc = gamma_c f_cd / f_ck.
        const double fcd = c.secondStrength;
        // For example gammaC 1.5, f_cd 17 and f_ck 30 give 1.5 * 17 / 30 = 0.85. A zero f_ck gives
        // 0 instead of a division by zero.
        c.secondStrength = c.fck > 0.0 ? set->gammaC * fcd / c.fck : 0.0;
    }
    if (n < 20 && (set->en1992Part1 || set->en1992Part2)) c.secondStrength = 0.0; // from the annex
    c.alphaCc = c.secondStrength;
    if (!in.Double(c.epsC2) || !in.Double(c.epsCu2) || !in.Double(c.exponent) || !in.Double(c.ecm))
        return false;
    if (n >= 3 && !in.Double(c.fctm)) return false;
    return true;
}

} // namespace

// Returns 0 on success. The set is not const because a set with a single steel is widened to two
// before writing.
int Write_Material_Set_Record(std::FILE *file, MaterialSet *set) {
    if (!file || !set || set->concreteCount < 1 || !set->concretes || set->steelCount < 1 || !set->steels)
        return 1;
    if (!Ensure_Two_Steels(set)) return 1;
    // The references are taken only now, since the widening above may have replaced the steel
    // array.
    const ConcreteEntry &c = set->concretes[0];
    const SteelEntry &s0 = set->steels[0], &s1 = set->steels[1];
    const bool old = set->newStandards == 0;
    Writer out(file);
    // The version is written as a negative number, which lets the reader tell it from the oldest
    // layout, where the first number is a concrete code of zero or more.
    out("%d", old ? -kMaterialRecordVersionOld : -kMaterialRecordVersion);
    out(" %d %lf %lf", set->factorKind, set->gammaC, set->gammaS);
    if (!old) {
        out(" %d %lf %d %d %d", set->analysisLaw, set->modularRatio, set->dinFb102, set->onormB4700,
            set->en1992Part1);
        out(" %d", set->netSection)(" %d", set->exposureClass)(" %d", set->en1992Part2);
    }
    out("\n");
    // A negative code tells the reader that more fields follow: lightweight and density for the
    // concrete, a second class for the steel. The offset of 1 keeps index 0 recognisable: 0
    // becomes -1 and 3 becomes -4, which the reader turns back by the same formula.
    out("%d %d %d %d %lf\n", -1 - c.classIndex, -1 - Steel_Code(s0.classIndex), Steel_Code(s1.classIndex),
        c.lightweight, c.density);
    if (old) return out.ok() ? 0 : 1;
    out(" %lf", c.creepCoefficient);
    out(" %d %d %d %lf %lf %lf %lf %lf", c.calcCreep, c.calcShrink, c.cementClass, c.perimeter,
        c.relativeHumidity, c.loadingAge, c.creepRatio, c.shrinkageStrain);
    out(" %lf %lf\n", c.sectionArea, c.notionalSize);
    out("%lf %lf %lf %lf %lf %lf", c.fck, c.secondStrength, c.epsC2, c.epsCu2, c.exponent,
        c.ecm)(" %lf", c.fctm)("\n");
    out("%lf %lf %lf %lf\n", s0.fyd, s0.ftd, s0.epsUk, s0.es);
    out("%lf %lf %lf %lf\n", s1.fyd, s1.ftd, s1.epsUk, s1.es);
    out("%lf %lf\n", s0.fyk, s1.fyk);
    out(" %d", Get_Norm_Edition_Switch());
    // The annex block is written straight to the file and not through the writer, so earlier
    // failures are settled here and later ones by ferror.
    if (!out.ok()) return 1;
    Write_Annex_Block_Entry(file, 0);
    return std::ferror(file) ? 1 : 0;
}

// Reads all layouts from the unversioned one to the current. On a return of 1 the set may be
// partly filled. A successful read also changes the norm edition and the active annex, if the
// record carries them.
int Read_Material_Set_Record(std::FILE *file, MaterialSet *set) {
    if (!file || !set) return 1;
    if (Alloc_Material_Set(set, 1, 2) != 0) return 1;
    Reader in(file);
    int first = 0;
    if (!in.Int(first)) return 1;
    // Versions are negative in the file, so a smaller number means a newer record, whose layout is
    // unknown here.
    if (first < -kMaterialRecordVersion) {
        PrintMessage("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
        return 1;
    }
    ConcreteEntry &c = set->concretes[0];
    SteelEntry &s0 = set->steels[0], &s1 = set->steels[1];
    int n = 0, concreteCode = 0, steelCode = 0;
    if (first >= 0) {
        // The oldest layout: no version, the first number is the concrete code.
        concreteCode = first;
        if (!in.Int(steelCode)) return 1;
        set->newStandards = 0;
        set->gammaC = set->gammaS = 1.0;
    } else {
        n = -first;
        set->newStandards = n >= 2 ? 1 : 0;
        if (!Read_Header(in, set, n) || !in.Int(concreteCode) || !in.Int(steelCode)) return 1;
    }
    if (steelCode < 0) {
        s0.classIndex = -1 - steelCode;
        if (!in.Int(s1.classIndex)) return 1;
    } else {
        s0.classIndex = steelCode;
        s1.classIndex = -1; // a copy of entry 0
    }
    c.lightweight = 0;
    c.density = 2200.0;
    if (concreteCode < 0) {
        c.classIndex = -1 - concreteCode;
        if (!in.Int(c.lightweight) || !in.Double(c.density)) return 1;
    } else {
        c.classIndex = concreteCode;
    }
    set->uniformFactorMode = 0;
    set->xiLimit = 0.0;
    if (!Read_Creep_Inputs(in, c, n)) return 1;
    // Free classes carry their values in every version; for table classes the line exists only
    // from version 9 on. The same rule holds for the first steel below.
    if ((c.classIndex >= kConcreteFreeClass || n >= 9) && !Read_Concrete_Line(in, set, c, n)) return 1;
    c.initialStrain = c.carriedValue1 = c.carriedValue2 = c.eta1 = 0.0;

    bool steelLineRead = false;
    // The comparison still sees the code from the file; the translation into a class index follows
    // further down.
    if (s0.classIndex >= kSteelFreeClass || n >= 9) {
        if (!Read_Steel_Line(in, s0, set->gammaS)) return 1;
        steelLineRead = true;
    }
    if (n >= 15) {
        if (!Read_Steel_Line(in, s1, set->gammaS)) return 1;
    } else if (n >= 9) {
        // Versions 9 to 14 contain the line of the second steel, but its values are not used; the
        // entry becomes a copy of the first.
        if (!Skip_Numbers(in, 4)) return 1;
        s1.classIndex = -1;
    }
    // Reached only below version 9, because from there on the first steel line has been read. The
    // second steel's class is dropped in favour of a copy of the first.
    if (!steelLineRead && s1.classIndex > kLastTableSteel) {
        in.Skip_Line();
        in.Skip_Line();
        s1.classIndex = -1;
    }
    if (set->newStandards == 0) in.Skip_Line();
    if (n >= 13 && !in.Double(s0.fyk)) return 1;
    if (n >= 15) {
        if (!in.Double(s1.fyk)) return 1;
    } else if (n >= 13) {
        // Versions 13 and 14 take only the first yield strength; the rest of that line is passed
        // over.
        in.Skip_Line();
    }

    // The copy waits until every value of the first steel is in, including fyk, and comes before
    // the loop so that both entries get the same translation of their codes.
    if (s1.classIndex == -1) Copy_Steel_Entry(&s0, &s1);
    for (SteelEntry *s : {&s0, &s1}) {
        s->carriedValue = 0.0;
        s->classIndex = Steel_Class_From_Code(s->classIndex);
        if (n <= 18 && s->classIndex == kB600A) s->classIndex = kSteelFreeClass; // class 9 was the free steel
    }

    if (n >= 14) {
        // The value is checked before it is stored, because the switch is shared state outside
        // this set.
        int edition = 0;
        // Only the two editions of DIN 1045-1 exist.
        if (!in.Int(edition) || (edition != 0 && edition != 1)) return 1;
        Set_Norm_Edition_Switch(edition);
    }
    if (n >= 12) {
        // The legacy form is tried first and leads to an annex chosen by its name; otherwise the
        // block is read into the active annex.
        if (Read_Legacy_Annex_Block(file))
            Activate_Annex_By_Name(Get_Legacy_Annex_Name());
        else
            Read_Active_Annex_Block(file);
    }
    // Derivation comes last, after the edition and the annex of the record have been put in force.
    return Derive_Material_Set(set, 1) == 0 ? 0 : 1;
}

// Keeps the largest value of a series, with -1 as a lasting mark that a negative one occurred. A
// start value between -0.1 and 0 means nothing seen yet. From -0.05, the values 5, 3, -2, 7 give
// 5, 5, -1, -1: the 7 fails because -1 is not above -0.1.
void Track_Governing_Value(double value, double *governing, double companion, double *governingCompanion) {
    if (!governing || !governingCompanion) return;
    // Values within 0.001 of zero count as zero, so a tiny negative such as -0.0005 does not set
    // the mark.
    if (std::fabs(value) < 0.001) {
        if (*governing > -0.1 && *governing < 0.0) {
            *governing = 0.0;
            *governingCompanion = companion;
            return;
        }
        // A zero changes neither a positive governing value nor the mark of -1.
        if (*governing != 0.0) return;
        value = 0.0; // a zero on a governing zero: the companion rule below
    }
    if (value != *governing) {
        // Only the sign is kept, not the size; the companion is that of the latest negative value.
        if (value < 0.0) {
            *governing = -1.0;
            *governingCompanion = companion;
        } else if (value > *governing && *governing > -0.1) {
            *governing = value;
            *governingCompanion = companion;
        }
        return;
    }
    // Equal values are decided by the companion of larger magnitude, sign ignored: -4 replaces 3.
    if (std::fabs(companion) > std::fabs(*governingCompanion)) *governingCompanion = companion;
}
