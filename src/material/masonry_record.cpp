// The masonry record: clearing, check, completion, the file block and the print table.
#include "host/base/cp850.h"
#include "host/numbers.h"
#include "host/printlayout.h"
#include "material/masonry.h"
#include "printlist/blocks.h"

#include <cstdio>
#include <cstring>

namespace {

// The target is taken as a reference to the array, so sizeof gives its full 20 bytes. A longer
// name is cut to 19 characters and still ends with a terminator.
void Copy_Name(char (&target)[20], const char *name) { std::snprintf(target, sizeof target, "%s", name); }

// The indices are unsigned, so one comparison per field refuses both ends: a -1 cast to unsigned
// becomes the largest value and fails. The completion relies on this before it looks up a name or
// a strength.
bool Classes_Within_Lists(const MasonryRecord *r) {
    return r->strengthClass < kMasonryStrengthClasses && r->mortarGroup < kMasonryMortarGroups &&
           r->unitType < kMasonryUnitTypes && r->unitShape < kMasonryUnitShapes &&
           r->densityClass < kMasonryDensityClasses;
}

// A number of the table by the host's formatNumber; "  --- " below its threshold.
struct NumberText {
    // The buffer travels by value, so one fprintf can use several results at once; each temporary
    // lives until that call has finished. A shared static buffer would show the last number in
    // every column.
    char text[24];
};

NumberText Number_Text(double value) {
    NumberText t;
    // Negative values take this branch as well as zero, so 0.009 and -3 both print as dashes,
    // while 0.01 is formatted.
    if (value < 0.01)
        std::snprintf(t.text, sizeof t.text, "  --- ");
    else
        formatNumber(value, 0, 6, 0, 2, t.text, static_cast<int>(sizeof t.text));
    return t;
}

// Same scheme as Number_Text, but with a wider field for the modulus, one digit less at the end of
// the format call and a threshold of 0.1.
NumberText Modulus_Text(double value) {
    NumberText t;
    if (value < 0.1)
        std::snprintf(t.text, sizeof t.text, "      --- ");
    else
        formatNumber(value, 0, 10, 0, 1, t.text, static_cast<int>(sizeof t.text));
    return t;
}

} // namespace

MasonryRecord *Clear_Masonry_Record(MasonryRecord *r) {
    if (!r) return r;
    // The zeros matter to the completion: k0, gammaM0 and reductionFactor below 0.001 ask for
    // their defaults. A creepCoefficient of zero counts as given, so a caller who wants the
    // default must set it negative after clearing.
    std::memset(r, 0, sizeof *r);
    r->unitSubKind = -1;
    return r;
}

int Init_Masonry_Record(MasonryRecord *r) {
    if (!r) return 1;
    Clear_Masonry_Record(r);
    return 0;
}

// Returns 1 for a refused record and 0 for an acceptable one. With given values only the three
// strengths count and the class indices are ignored; otherwise only the indices count.
int Check_Masonry_Record(const MasonryRecord *r) {
    if (!r) return 1;
    if (r->mode) return r->fk < 0.001 || r->modulusE < 0.001 || r->fbk < 0.001 ? 1 : 0;
    return Classes_Within_Lists(r) ? 0 : 1;
}

// Fills the derived fields in place, by the annex held at the time of the call. A refused record
// returns 1 before anything is written to it.
int Complete_Masonry_Record(MasonryRecord *r) {
    if (!r) return 1;
    const AnnexRecordEC6 *annex = Get_Masonry_Annex();
    if (r->mode) {
        if (r->fk < 0.001 || r->modulusE < 0.001 || r->fbk < 0.001) return 1;
        // The class indices were not checked in this mode, so no names are looked up from them.
        for (char(*name)[20] :
             {&r->strengthClassName, &r->mortarGroupName, &r->unitTypeName, &r->unitShapeName})
            Copy_Name(*name, "---");
        // Both creep values are set here whatever the caller had stored; the class mode below
        // keeps a coefficient that is not negative.
        r->creepCoefficient = 1.5;
        r->creepCompanion = annex ? 15.0 : 10.0;
    } else {
        if (!Classes_Within_Lists(r)) return 1;
        Copy_Name(r->strengthClassName, Get_Masonry_Strength_Class_Name(r->strengthClass));
        Copy_Name(r->mortarGroupName, Get_Masonry_Mortar_Group_Name(r->mortarGroup));
        Copy_Name(r->unitTypeName, Get_Masonry_Unit_Type_Name(r->unitType));
        Copy_Name(r->unitShapeName, Get_Masonry_Unit_Shape_Name(r->unitShape));
        // The order of the next lines counts: the modulus is derived from fk and, further down,
        // the tensile strength from fbk. The null arguments decline the explanatory text and the
        // table flag.
        r->fk = Get_Masonry_Strength_Fk(r->strengthClass, r->mortarGroup, r->unitType, r->unitShape,
                                        r->unitSubKind, 0, r->longitudinalJoint, nullptr, nullptr);
        r->modulusE = Get_Masonry_E_Modulus(r->fk, r->unitType);
        r->fbk = Get_Masonry_Unit_Strength(r->strengthClass);
        r->fbt = Get_Masonry_Unit_Tensile_Strength(r->unitShape, r->fbk, r->unitType);
        r->fvk0 = Get_Masonry_Shear_Strength(r->mortarGroup);
        r->fxk1 = Get_Masonry_Flexural_Strength_Parallel(r->unitType, r->mortarGroup);
        r->fxk2 = Get_Masonry_Flexural_Strength_Perpendicular(r->unitType, r->mortarGroup);
        // The companion is fetched only together with the default coefficient; with a given
        // coefficient it stays as the caller left it.
        if (r->creepCoefficient < -0.001)
            r->creepCoefficient = Get_Masonry_Creep_Values(r->unitType, r->mortarGroup, &r->creepCompanion);
    }
    // Values from 0.001 upwards are kept. A second completion after a change of annex therefore
    // still uses the factors that the first one filled in, unless the caller sets them back to
    // zero.
    if (r->k0 < 0.001) r->k0 = annex ? 1.0 : 1.25;
    if (r->gammaM0 < 0.001) r->gammaM0 = annex ? annex->gammaMUls[0] : 1.5;
    // 0.85 applies without an EC6 record and also with one whose naDeSwitch is set; any other
    // annex gives 1.0.
    if (r->reductionFactor < 0.001) r->reductionFactor = !annex || annex->naDeSwitch ? 0.85 : 1.0;
    // With the defaults of the national mode gammaM is 1.25 * 1.5 = 1.875, so fk = 5 gives fd =
    // 0.85 * 5 / 1.875 = 2.27. The defaults above must be in place first, or this could divide by
    // zero.
    r->gammaM = r->k0 * r->gammaM0;
    r->fd = r->reductionFactor * r->fk / r->gammaM;
    // Zero is the strength lookup's sign for no value. The record is filled by then, so a caller
    // can still print it after a return of 1.
    return r->fk == 0.0 ? 1 : 0;
}

int Write_Masonry_Record(std::FILE *f, const MasonryRecord *r) {
    if (!f || !r) return 1;
    // The leading zero is the version of the block; the reader refuses anything greater.
    if (std::fprintf(f, " %d\n", 0) < 0) return 1;
    if (std::fprintf(f, " %d %d\n", static_cast<int>(r->strengthClass), static_cast<int>(r->mortarGroup)) < 0)
        return 1;
    if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->k0, r->gammaM0, r->fk, r->reductionFactor,
                     r->modulusE, r->fbk, r->fbt, r->fvk0) < 0)
        return 1;
    if (std::fprintf(f, " %d\n", r->mode) < 0) return 1;
    return 0;
}

int Read_Masonry_Record(std::FILE *f, MasonryRecord *r) {
    if (!f || !r) return 1;
    int version = 0;
    if (std::fscanf(f, "%d", &version) != 1 || version > 0) return 1;
    // Clearing comes first, so that fields the block does not hold have defined values when the
    // completion runs.
    Init_Masonry_Record(r);
    int strengthClass = 0, mortarGroup = 0;
    if (std::fscanf(f, "%d%d", &strengthClass, &mortarGroup) != 2) return 1;
    // A negative class becomes a value beyond every list, which the completion refuses.
    r->strengthClass = static_cast<unsigned>(strengthClass);
    r->mortarGroup = static_cast<unsigned>(mortarGroup);
    // In class mode only k0, gammaM0 and the reduction factor of these eight survive, since the
    // completion looks the strengths up again. With given values all eight are kept.
    if (std::fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf", &r->k0, &r->gammaM0, &r->fk, &r->reductionFactor,
                    &r->modulusE, &r->fbk, &r->fbt, &r->fvk0) != 8)
        return 1;
    // The mode stands last in the block, so the completion can only run after this read.
    if (std::fscanf(f, "%d", &r->mode) != 1) return 1;
    Check_Masonry_Record(r);
    return Complete_Masonry_Record(r) != 0 ? 1 : 0;
}

void Print_Masonry_Table(std::FILE *out, const MasonryRecord *r) {
    if (!out || !r) return;
    // The headings follow the annex held when printing, not the one used for the completion; the
    // two should agree.
    const bool annex = Get_Masonry_Annex() != nullptr;
    // Decides three places that must match: the column heads, the number columns and the extra
    // legend line.
    const bool flexural = r->fxk1 > 0.001 || r->fxk2 > 0.001;
    Write_Oli_Table_Head(out, "0 0 0\n1 1 -1 -1 1\n13.5\n");
    std::fputs(annex ? "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   "_cp
                       "f╬\\vk0╬r  f╬\\bt╬r  "_cp
                     : "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   "_cp
                       "f╬\\vk0╬r  f╬\\bz╬r  "_cp,
               out);
    if (flexural) std::fputs(" f╬\\xk1╬r  f╬\\xk2╬r "_cp, out);
    std::fputs("\n", out);
    std::fputs("               MN/m²             MN/m²     MN/m²  MN/m² MN/m² MN/m² "_cp, out);
    if (flexural) std::fputs("MN/m² MN/m² "_cp, out);
    std::fputs("\n", out);
    std::fprintf(out, " %4s %8s%s%6.2lf%6.3lf%s%s ", r->strengthClassName, r->mortarGroupName,
                 Number_Text(r->fk).text, r->reductionFactor, r->gammaM, Number_Text(r->fd).text,
                 Modulus_Text(r->modulusE).text);
    std::fprintf(out, "%s%s%s", Number_Text(r->fbk).text, Number_Text(r->fvk0).text,
                 Number_Text(r->fbt).text);
    if (flexural) std::fprintf(out, "%s%s", Number_Text(r->fxk1).text, Number_Text(r->fxk2).text);
    std::fputs("\n", out);
    Write_Oli_End_Of_Text(out);
    OLI_setYPositionCM(out, 1, -0.5);

    // One legend line more for the flexural strengths, when they are shown.
    Write_Oli_Table_Head(out);
    std::fprintf(out, "0 0 %d\n", flexural ? 5 : 4);
    std::fputs("  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n"_cp, out);
    std::fputs(
        "  charakteristische Druckfestigkeit von Mauerwerk mit Mörtel f╬\\k╬r,  Abminderungsbeiwert ┴\n"_cp,
        out);
    std::fputs("  Materialsicherheit └╬\\M╬r = k╬\\0╬r╬/.╬r└╬\\M0╬r,  Bemessungsdruckfestigkeit f╬\\d╬r = "_cp
               "┴╬/.╬rf╬\\k╬r/└╬\\M╬r,  Elastizitätsmodul E╬\\M╬r\n"_cp,
               out);
    std::fputs(
        annex ? "  normierte Mauersteindruckfestigkeit f╬\\bk╬r,  charakteristische Haftscherfestigkeit "_cp
                "f╬\\vk0╬r,  rechnerische Steinzugfestigkeit f╬\\bt╬r\n"_cp
              : "  charakteristische Steindruckfestigkeit f╬\\bk╬r,  abgeminderte Haftscherfestigkeit "_cp
                "f╬\\vk0╬r,  Steinzugfestigkeit f╬\\bz╬r\n"_cp,
        out);
    if (flexural)
        std::fputs(
            "  charakteristische Biegezugfestigkeiten f╬\\xk1╬r parallel zur Lagerfuge, f╬\\xk2╬r senkrecht "_cp
            "zur Lagerfuge\n"_cp,
            out);
    std::fputs("0 0 -1 -1\n", out);
    // The record stores no explanation, so the strength is looked up once more just to obtain the
    // text. Given values have no classes to explain.
    if (annex && r->mode == 0) {
        // The buffer is static and must hold the full kMasonryTextSize bytes that the lookup may
        // fill; the function is therefore not reentrant.
        static char text[kMasonryTextSize];
        int tableUsed = 0;
        Get_Masonry_Strength_Fk(r->strengthClass, r->mortarGroup, r->unitType, r->unitShape, r->unitSubKind,
                                0, r->longitudinalJoint, text, &tableUsed);
        if (r->fk < 0.001 || text[0] != '\0') std::fprintf(out, "%s", text);
    }
    Write_Oli_End_Of_Text(out);
}
