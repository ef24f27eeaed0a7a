// Material print tables: the first concrete entry beside the reinforcing
// steels, each with an optional legend, and the notes of the glass-fibre bar
// and the lattice girder. Written as table blocks straight into the print
// list; the layout calls place the two tables side by side.
#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "host/numbers.h"
#include "host/printlayout.h"
#include "material/stbmat.h"
#include "printlist/paragraph.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Single-byte symbols of the print font.

constexpr int kSideBySideSlot = 8;

// Looks at the count alone. Code that reads `steels[1]` after this test relies on the array
// pointer having been checked before, as Print_Material_Set_Table does.
bool Has_Two_Steels(const MaterialSet *set) { return set->steelCount >= 2; }

// Opens the legend under a table whose last row has just been written: that text is closed, the
// position shifted, and a new table head begun. `lines` must match the number of legend lines the
// caller then prints, so adding or dropping a line means changing the count at the call too.
void Print_Legend_Start(FILE *printList, int lines) {
    Write_Oli_End_Of_Text(printList);
    OLI_setYPositionCM(printList, 1, -0.5);
    Write_Oli_Table_Head(printList);
    Oli_Print(printList, "0 0 %d\n", lines);
}

// Heading, unit line and value row are each put together from several prints, and the same flags
// choose the columns in all three. A column changed in one must be changed in the others, or
// values end up under the wrong symbol. Reads `concretes[0]` unchecked; the caller has made sure
// that it exists.
void Print_New_Concrete_Table(FILE *printList, const MaterialSet *set, int nonlinear, int legend) {
    const ConcreteEntry &c = set->concretes[0];
    const bool austrian = set->onormB4700 != 0;
    // Density is shown only where the class name does not settle it, that is for lightweight and
    // freely defined concrete. The flag governs heading, unit, value and legend text alike.
    const bool showDensity = c.lightweight || c.classIndex == kConcreteFreeClass;
    Write_Oli_Table_Head(printList, "0 0 0\n1 1 -1 -1 1\n8.5\n");
    // The nonlinear layout takes precedence over the Austrian one: its second column is the mean
    // strength fcm, whereas the other layout shows either the shear stress value or the alpha
    // factor there.
    if (nonlinear)
        Oli_Print(printList, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp,
                  KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON);
    else
        Oli_Print(printList, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp,
                  austrian ? "Í╬\\d╬r"_cp : "║ "_cp, KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON);
    if (showDensity) Oli_Print(printList, "  %s╬\\c╬r "_cp, KVO_GLYPH_RHO);
    Oli_Print(printList, "%s", "    E╬\\cm╬r   f╬\\ctm╬r \n"_cp);
    if (nonlinear)
        Oli_Print(printList, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   "_cp, KVO_GLYPH_PER_MILLE,
                  KVO_GLYPH_PER_MILLE);
    else
        Oli_Print(printList, "          MN/m╬/2╬r %s  %s     %s     -   "_cp,
                  austrian ? "MN/m╬/2╬r"_cp : " -   ", KVO_GLYPH_PER_MILLE, KVO_GLYPH_PER_MILLE);
    if (showDensity) Oli_Print(printList, "%s", "kg/m╬/3╬r"_cp);
    Oli_Print(printList, "%s", "  MN/m╬/2╬r  MN/m╬/2╬r\n"_cp);

    const char *lightweightName = Get_Lightweight_Class_Name(c.classIndex);
    // The lightweight name wins only if it is not empty; otherwise the entry's own name stands, so
    // the row is not left unnamed by a class without a lightweight name.
    const char *name = c.lightweight && lightweightName[0] ? lightweightName : c.name;
    if (nonlinear) {
        // The exponent is passed as ready text six characters wide, because it may be a word
        // instead of a number. The row up to there is 8 + 4 * 6 + 6 = 38 characters wide in both
        // layouts.
        Oli_Print(printList, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c.fck, c.fcm, c.epsC2, c.epsCu2,
                  Format_Exponent_Text(c.exponent));
    } else {
        // One column serves two quantities, matching the heading chosen above: Get_Tau_Rd's result
        // in MN/m2 for the Austrian standard, otherwise the dimensionless alphaCc. Both are
        // printed with three decimals.
        const double second = austrian ? Get_Tau_Rd(c.classIndex, c.fck) : c.alphaCc;
        Oli_Print(printList, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c.fck, second, c.epsC2, c.epsCu2,
                  Format_Exponent_Text(c.exponent));
    }
    if (showDensity) Oli_Print(printList, "%5.0lf", c.density);
    Oli_Print(printList, "%9.1lf%6.3lf\n", c.ecm, c.fctm);

    if (!legend) return;
    // Four lines are common to every variant; the Austrian shear stress line makes the fifth.
    Print_Legend_Start(printList, austrian ? 5 : 4);
    if (nonlinear)
        Oli_Print(
            printList, "%s",
            " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp);
    else
        Oli_Print(printList,
                  " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
                  austrian ? "" : "║╬\\c╬r "_cp, KVO_GLYPH_GAMMA);
    if (austrian) Oli_Print(printList, "%s", "  Rechenwert der Schubspannungen Í╬\\d╬r\n"_cp);
    Oli_Print(printList,
              " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp,
              KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON);
    // Eleven placeholders take eleven glyphs in reading order, so a change to the formula must
    // keep both in step. The curve printed is a parabola up to c2 and constant from there: with n
    // = 2 and half the strain of c2, the stress is 1 - (1 - 0.5)^2 = 0.75 of fcd.
    Oli_Print(
        printList,
        " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp,
        KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON, KVO_GLYPH_AT_LEAST, KVO_GLYPH_EPSILON,
        KVO_GLYPH_EPSILON, KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON, KVO_GLYPH_AT_LEAST, KVO_GLYPH_EPSILON,
        KVO_GLYPH_EPSILON);
    // Left without a line end on purpose, so that the density text can join the same line. The
    // closing print below therefore begins with the newline.
    Oli_Print(printList, "%s",
              " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp);
    if (showDensity) Oli_Print(printList, ", Rohdichte %s╬\\c╬r"_cp, KVO_GLYPH_RHO);
    Oli_Print(printList, "\n0 0 -1 -1\n");
}

// Older standards reuse the same entry fields under other symbols: fck appears as the cube
// strength beta WN, fcd as beta R and epsC2 as epsilon b1. The exponent is printed as a plain
// number here, without Format_Exponent_Text.
void Print_Old_Concrete_Table(FILE *printList, const MaterialSet *set, int legend) {
    const ConcreteEntry &c = set->concretes[0];
    Write_Oli_Table_Head(printList, "0 0 0\n1 1 -1 -1 1\n5.5\n");
    Oli_Print(printList, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp,
              KVO_GLYPH_BETA, KVO_GLYPH_BETA, KVO_GLYPH_EPSILON);
    Oli_Print(printList, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n"_cp, KVO_GLYPH_PER_MILLE);
    Oli_Print(printList, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.fck, c.fcd, c.epsC2, c.exponent,
              c.ecm);
    if (!legend) return;
    Print_Legend_Start(printList, 3);
    Oli_Print(printList,
              "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n"_cp,
              KVO_GLYPH_BETA, KVO_GLYPH_BETA);
    Oli_Print(printList,
              "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n"_cp,
              KVO_GLYPH_EPSILON);
    // Thirteen placeholders in reading order, two more than in the newer legend because beta R is
    // built from a glyph as well.
    Oli_Print(
        printList,
        "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp,
        KVO_GLYPH_SIGMA, KVO_GLYPH_BETA, KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON, KVO_GLYPH_AT_LEAST,
        KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON, KVO_GLYPH_SIGMA, KVO_GLYPH_BETA, KVO_GLYPH_EPSILON,
        KVO_GLYPH_AT_LEAST, KVO_GLYPH_EPSILON, KVO_GLYPH_EPSILON);
    Oli_Print(printList, "0 0 -1 -1\n");
}

// Takes the name as a std::string, so a class name held in Get_Steel_Class_Name's static buffer is
// copied before the row is printed. All rows of the newer steel table go through here and share
// one set of column widths.
void Print_New_Steel_Row(FILE *printList, const std::string &name, double fyk, double ftk, double epsUk,
                         double es) {
    Oli_Print(printList, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), fyk, ftk, epsUk, es);
}

// Lists up to three steels: the first of the set, the second if it adds information, and the extra
// one. Print_Material_Set_Table has written the table head, checked that `steels[0]` exists and
// removed an extra steel that repeats a class of the set.
void Print_New_Steel_Table(FILE *printList, const MaterialSet *set, int extraSteel, int markFree,
                           int legend) {
    const SteelEntry &s0 = set->steels[0];
    Oli_Print(printList, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp,
              KVO_GLYPH_EPSILON);
    Oli_Print(printList, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, KVO_GLYPH_PER_MILLE);
    std::string name = s0.name;
    // Two free steels bear the same kind of name, so the mark for bottom or top tells their rows
    // apart.
    if (markFree && s0.classIndex == kSteelFreeClass) name += " ╬T(unten)╬r"_cp;
    Print_New_Steel_Row(printList, name, s0.fykDesign, s0.ftk, s0.epsUk, s0.es);
    if (Has_Two_Steels(set)) {
        const SteelEntry &s1 = set->steels[1];
        const bool bothFree = s0.classIndex == kSteelFreeClass && s1.classIndex == kSteelFreeClass;
        // Equal table classes would give the same row twice, so the second is left out. Two free
        // steels are both listed, since their values are entered individually and may differ
        // although the class index is equal.
        if (s1.classIndex != s0.classIndex || bothFree) {
            name = s1.name;
            if (markFree && s1.classIndex == kSteelFreeClass) name += " ╬T(oben)╬r "_cp;
            Print_New_Steel_Row(printList, name, s1.fykDesign, s1.ftk, s1.epsUk, s1.es);
        }
    }
    if (extraSteel >= 0) {
        const double fyk = Get_Steel_Fyk(extraSteel);
        // From index 3 on, the tensile strength and strain come from the class table: index 4
        // gives fyk 500, ftk 500 * 1.08 = 540 and strain 50. The three classes below have no
        // hardening, so fyk stands in both columns; index 1 gives 420 and 420.
        if (extraSteel >= 3) {
            double epsUk = 0.0;
            const double ftk = Get_Steel_Ftk(extraSteel, fyk, &epsUk);
            Print_New_Steel_Row(printList, Get_Steel_Class_Name(extraSteel, 0), fyk, ftk, epsUk,
                                Get_Steel_Es(extraSteel));
        } else {
            Print_New_Steel_Row(printList, Get_Steel_Class_Name(extraSteel, 0), fyk, fyk, 5.0, 210000.0);
        }
    }
    if (!legend) return;
    Print_Legend_Start(printList, 3);
    Oli_Print(printList, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp,
              KVO_GLYPH_GAMMA);
    Oli_Print(printList, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp,
              KVO_GLYPH_GAMMA);
    Oli_Print(printList, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, KVO_GLYPH_EPSILON);
    Oli_Print(printList, "0 0 -1 -1\n");
}

// Prints the design value fyd of the set's steels under beta S, with no tensile strength or strain
// column.
void Print_Old_Steel_Table(FILE *printList, const MaterialSet *set, int extraSteel, int legend) {
    const SteelEntry &s0 = set->steels[0];
    Oli_Print(printList, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, KVO_GLYPH_BETA);
    Oli_Print(printList, "%s", "               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp);
    Oli_Print(printList, "%-13s %6.1lf%9.1lf\n", s0.name, s0.fyd, s0.es);
    // Stays -1 if no second row is printed. An extra steel is at least 0 when compared with it, so
    // -1 cannot suppress a row.
    int other = -1;
    if (Has_Two_Steels(set) && set->steels[1].classIndex != s0.classIndex) {
        other = set->steels[1].classIndex;
        Oli_Print(printList, "%-13s %6.1lf%9.1lf\n", set->steels[1].name, set->steels[1].fyd,
                  set->steels[1].es);
    }
    // Only the first three classes are listed as an extra steel here. The duplicate test is
    // repeated so that the function holds this rule without relying on its caller.
    if (extraSteel >= 0 && extraSteel <= 2 && extraSteel != s0.classIndex && extraSteel != other)
        Oli_Print(printList, "%-13s %6.1lf%9.1lf\n", Get_Steel_Class_Name(extraSteel, 0),
                  Get_Steel_Fyk(extraSteel), 210000.0);
    if (!legend) return;
    Print_Legend_Start(printList, 2);
    Oli_Print(printList, " Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, KVO_GLYPH_BETA);
    Oli_Print(printList, "%s", " Elastizitätsmodul E╬\\s╬r\n"_cp);
    Oli_Print(printList, "0 0 -1 -1\n");
}

// Each note is a table block of its own, closed again at the end, so several notes can follow one
// another. `line` must bring its own newline, because the closing row has to start on a fresh
// line.
void Print_Note(FILE *printList, const char *line) {
    OLI_setYPositionCM(printList, 1, -0.6);
    Write_Oli_Table_Head(printList, "0 0 1\n");
    Oli_Print(printList, "%s", line);
    Oli_Print(printList, "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(printList);
}

// Answers false for a missing array or an entry beyond the count, so callers may ask for entry 1
// of a set with a single steel.
bool Steel_Is(const MaterialSet *set, int entry, int classIndex) {
    if (!set->steels || set->steelCount <= entry) return false;
    return set->steels[entry].classIndex == classIndex;
}

} // namespace

// Every result is six characters wide to fit the table column; the seventh byte is the terminator.
// From 100 on the parabola is practically a rectangle: at a tenth of the strain of c2, 1 - 0.9^100
// is already 0.99997, hence the word instead of the number. The static buffer is overwritten by
// the next call, so use the text before calling again.
const char *Format_Exponent_Text(double x) {
    static char buffer[7];
    if (x < 0.0)
        std::snprintf(buffer, sizeof buffer, "  --- ");
    else if (x >= 100.0)
        std::snprintf(buffer, sizeof buffer, " Block");
    else
        formatNumber(x, 0, 6, 2, 2, buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

// Concrete is printed first, then steel beside it, then the notes. `newStandards` picks the table
// pair, and either table may be missing. The margins given by the caller are in force again once
// both tables are done, so the notes start at the left.
void Print_Material_Set_Table(FILE *printList, const MaterialSet *set, int extraSteel, int markFree,
                              int nonlinear, int legend, double marginLeft, int marginChars) {
    if (!printList || !set) return;
    // A negative class index marks an entry that is not in use; it counts as absent even though
    // the array exists.
    const bool hasConcrete = set->concretes && set->concreteCount > 0 && set->concretes[0].classIndex >= 0;
    const bool hasSteel = set->steels && set->steelCount > 0 && set->steels[0].classIndex >= 0;
    // A further steel is listed only when it is a table class not already in the set.
    if (extraSteel > 12 || (set->steels && set->steelCount > 0 && extraSteel == set->steels[0].classIndex) ||
        (set->steels && Has_Two_Steels(set) && extraSteel == set->steels[1].classIndex))
        extraSteel = -1;

    End_Oli_Text(printList);
    OLI_setMarginsChar(printList, 1, marginLeft, marginChars, 0, marginChars);
    OLI_resetMaxMargin(printList);
    OLI_reserveSpaceCM(printList, 3.5);
    if (hasConcrete) {
        // Remembers the height before the concrete table is written, since its length varies with
        // the legend. The steel table returns to this height.
        OLI_storeYPosition(printList, kSideBySideSlot);
        if (set->newStandards)
            Print_New_Concrete_Table(printList, set, nonlinear, legend);
        else
            Print_Old_Concrete_Table(printList, set, legend);
        Write_Oli_End_Of_Text(printList);
        // Only with both tables present is the position restored and the margin changed. A steel
        // table on its own keeps the caller's margins.
        if (hasSteel) {
            OLI_restoreYPosition(printList, kSideBySideSlot);
            OLI_setMarginsChar(printList, 0x80001, 1.5, 7, 0, 7);
        }
    }
    if (hasSteel) {
        Write_Oli_Table_Head(printList, "0 0 0\n1 1 -1 -1 1\n12.5\n");
        if (set->newStandards)
            Print_New_Steel_Table(printList, set, extraSteel, markFree, legend);
        else
            Print_Old_Steel_Table(printList, set, extraSteel, legend);
        Write_Oli_End_Of_Text(printList);
        if (hasConcrete) {
            OLI_setMarginsChar(printList, 1, marginLeft, marginChars, 0, marginChars);
            OLI_setYPositionCM(printList, 4, 0);
        }
    }
    if (Steel_Is(set, 0, kSteelGlassFibre) || Steel_Is(set, 1, kSteelGlassFibre))
        Print_Note(
            printList,
            " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp);
    // The extra steel is asked for separately because it is not part of the set. If it repeated a
    // class of the set it is -1 by now, and the first two tests find the girder.
    if (Steel_Is(set, 0, kSteelLatticeGirder) || Steel_Is(set, 1, kSteelLatticeGirder) ||
        extraSteel == kSteelLatticeGirder)
        Print_Note(
            printList,
            " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. Handbuch)\n"_cp);
}
