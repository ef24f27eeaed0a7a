// EC2 annex table print. The rows are the system's own texts, code page 850
// with the print-list mark-up (0xCE and a code letter), written through the
// print list's own output like every other block.
#include "nad/nad_ec2_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec2_table.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvo::nad::EC2Parameter;

// Where the meaning column starts, counted in printed characters.
constexpr int kMeaningColumn = 44;

// Printed characters of a text: the mark-up byte and its code letter take none.
int Printed_Width(std::string_view text) {
    // The loop skips two bytes for each mark-up pair, so a symbol such as k╬\1╬r counts as 2 (the
    // k and the 1). A mark-up byte at the very end of the text just ends the loop. The count is in
    // bytes, which equals characters in code page 850, where each character is one byte.
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xCE) {
            ++i;
            continue;
        }
        ++width;
    }
    return width;
}

// The blanks to the meaning's column after a head of this printed width.
std::string To_Meaning(std::string head, int width) {
    // A head that already reaches or passes column 44 gets no blanks and the meaning follows
    // directly. Without the lower limit of 0 a negative difference would become a huge unsigned
    // count.
    head.append(static_cast<std::size_t>(std::max(0, kMeaningColumn - width)), ' ');
    return head;
}

// The result takes 14 columns whether the clause is shown or blank, so the symbols of continued
// rows stay aligned: "6.2.4(6)" is one blank, 8 characters and 5 blanks of padding. A clause
// longer than 13 characters is not shortened to the column and pushes the rest to the right.
std::string Clause_Column(const EC2Parameter &p, bool shown) {
    char clause[32];
    std::snprintf(clause, sizeof clause, " %-13s", shown ? p.clause : "");
    return clause;
}

// "symbol = value" in the row's format (its factor form's where the value is
// the factor) and the printed width it takes at least, as a fixed format's
// blanks would follow.
struct ValueText {
    std::string text;
    int width;
};

// The factor's format wins when the value is a factor and the row has one, then the row's own
// format, then one built from the decimals. With 2 decimals, the built format is "%-5.2lf".
ValueText Value_Of(const EC2Parameter &p, double value, bool factor) {
    char plain[32];
    std::snprintf(plain, sizeof plain, "%%-5.%dlf", std::max(0, p.decimals));
    const char *format = p.printFormat ? p.printFormat : plain;
    if (factor && p.printFactorFormat) format = p.printFactorFormat;
    char text[64], least[64];
    std::snprintf(text, sizeof text, format, value);
    // The width is measured on a formatted 0.0 and not on the real value, so the padding after it
    // is the same for each value of a row. With "%-5.2lf" the measure is 5; a value of 100.00
    // takes 6 and moves the meaning one column to the right.
    std::snprintf(least, sizeof least, format, 0.0);
    // The 3 stands for " = ". A symbol of printed width 2 with "%-5.2lf" and no suffix gives 2 + 3
    // + 5 = 10.
    return {std::string(p.symbol) + " = " + text + p.printSuffix,
            Printed_Width(p.symbol) + 3 + Printed_Width(least) + Printed_Width(p.printSuffix)};
}

// The meaning's first line and its continuation lines, each ending the line.
void Print_Meaning_Rest(std::FILE *f, std::string_view meaning, std::size_t lineEnd) {
    // On entry the position is that of a line break, or the end of the text when there is one
    // line, in which case nothing is printed. For "A\nB\nC" it starts at 1, prints B, moves to 3,
    // prints C and stops at 5. No blanks are added, so continuation lines must bring their own
    // indentation.
    for (std::size_t at = lineEnd; at < meaning.size();) {
        const std::size_t next = std::min(meaning.find('\n', at + 1), meaning.size());
        Oli_Print(f, "%s", (std::string(meaning.substr(at + 1, next - at - 1)) + "\n").c_str());
        at = next;
    }
}

// A row of the usual columns: the clause (blank where it continues the row
// above), "symbol = value" with the formula when the value is its factor (or
// "s. NA-DE" where the German annex rules it), the meaning at its column and
// the meaning's continuation lines.
void Print_Line(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p, bool clauseShown) {
    // Just the first value of the row is printed, so a row with several values needs another print
    // form. Unless it refers to the German annex, the row must have doubles, because Values calls
    // that accessor without a check.
    const std::string clause = Clause_Column(p, clauseShown);
    // The method pointer is tested first because many rows have no choice and reading through a
    // null member pointer is undefined.
    const bool factor = p.method != nullptr && r.*p.method == kEC2MethodFactor;
    const bool refers = p.refersToGermanAnnex && r.naDeSwitch != 0;
    std::string head = clause;
    int width = Printed_Width(clause);
    if (refers) {
        // The reference takes the place of value and formula together, even if the record's method
        // is the factor.
        head += std::string(p.symbol) + " s. NA-DE";
        width = Printed_Width(head);
    } else {
        const ValueText value = Value_Of(p, Values(p, r)[0], factor);
        head += value.text + (factor ? p.formula : "");
        // The formula adds to the width only when it is printed. A clause of 14 and a value of 10
        // make 24, leaving 20 blanks to column 44; a formula uses up part of these.
        width += value.width + (factor ? Printed_Width(p.formula) : 0);
    }
    head = To_Meaning(head, width);
    const std::string_view meaning = p.meaning;
    const std::size_t lineEnd = std::min(meaning.find('\n'), meaning.size());
    const std::string first = std::string(meaning.substr(0, lineEnd)) + "\n";
    // A row with a method passes head and meaning in two calls, other rows in one; the characters
    // are the same.
    if (p.method != nullptr) {
        Oli_Print(f, "%s", head.c_str());
        Oli_Print(f, "%s", first.c_str());
    } else {
        Oli_Print(f, "%s", (head + first).c_str());
    }
    Print_Meaning_Rest(f, meaning, lineEnd);
}

// Two rows on one line a value: "symbol = value" of the row and of the row
// after it, the meaning of the value; a heading line with the clause first.
void Print_Pair(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p, const EC2Parameter &next,
                bool clauseShown) {
    // The heading line takes over the clause, so the value lines below it start with a blank
    // clause column.
    if (p.printHeading) {
        const std::string clause = Clause_Column(p, clauseShown);
        Oli_Print(f, "%s", (To_Meaning(clause, Printed_Width(clause)) + p.printHeading + "\n").c_str());
        clauseShown = false;
    }
    // The number of lines comes from the first row alone. The partner row must hold at least as
    // many values, and so must the list of meanings if it is not empty, since neither is checked
    // in the loop.
    const int count = kvo::nad::EC2_Values_Shown(p, r);
    for (int i = 0; i < count; ++i) {
        const std::string clause = Clause_Column(p, clauseShown && i == 0);
        // Both values are printed as plain values, so a Pair shows no formula even where its row
        // has a method.
        const ValueText one = Value_Of(p, Values(p, r)[i], false),
                        two = Value_Of(next, Values(next, r)[i], false);
        // The 2 counts the blanks between the two values. With widths of 14, 10 and 10 the head
        // takes 36 columns and 8 blanks follow.
        const std::string head = To_Meaning(clause + one.text + "  " + two.text,
                                            Printed_Width(clause) + one.width + 2 + two.width);
        const char *meaning =
            p.printMeanings.empty() ? p.meaning : p.printMeanings[static_cast<std::size_t>(i)];
        Oli_Print(f, "%s", (head + meaning + "\n").c_str());
    }
}

} // namespace

namespace kvo::nad {

// Rows of other parts, rows not relevant to the running program and rows printed by another row
// are passed over. The partner of a Pair has the print form None, so it is reached through its
// first row and not a second time by the loop.
void Print_EC2_Rows(std::FILE *f, const AnnexRecordEC2 &r, EC2Part part) {
    const std::vector<EC2Parameter> &rows = EC2_Parameters();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EC2Parameter &p = rows[i];
        if (p.print == EC2Print::None || EC2_Part_Of(p) != part || !EC2_Parameter_Shown(p)) continue;
        // The first row has no predecessor, so it is tested before the comparison. The comparison
        // is with the row before it in the table, whether or not that one was printed.
        const bool clauseShown = i == 0 || std::strcmp(rows[i - 1].clause, p.clause) != 0;
        // A Pair reads the row after it, so it must not be the last row of the table. A row with
        // its own printer must have one set; that printer is not told whether the clause is shown
        // and writes its clause itself.
        if (p.print == EC2Print::Line)
            Print_Line(f, r, p, clauseShown);
        else if (p.print == EC2Print::Pair)
            Print_Pair(f, r, p, rows[i + 1], clauseShown);
        else
            p.printer(f, r, p);
    }
}

// The record must hold twelve exposure classes. The texts on the right explain the two value
// columns, not the class on their line, which is why the second clause stands beside the class
// with index 1.
void Print_EC2_Concrete_Cover(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f, "%s",
        " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
    Oli_Print(f, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp,
              r.exposureClassNames[0], r.cMinDur[0], r.deltaCDurGamma[0]);
    Oli_Print(
        f,
        " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp,
        r.exposureClassNames[1], r.cMinDur[1], r.deltaCDurGamma[1]);
    // Classes 2 to 11 follow without text, in the same columns as the two lines above.
    for (int i = 2; i < 12; ++i)
        Oli_Print(f, "              %5s      %-5.2lf     %-5.2lf    \n", r.exposureClassNames[i],
                  r.cMinDur[i], r.deltaCDurGamma[i]);
}

// The six values are k1 to k6 in order of index. The lines of k2 and k4 depend on their own method
// fields, and method 2 prints the value as a factor with the formula in brackets.
void Print_EC2_Redistribution(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    const double *k = r.redistributionK;
    Oli_Print(
        f,
        " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
        k[0]);
    // Neither branch ends the line; the next call does. The formula's 17 characters and 3 blanks
    // take the same space as the 20 blanks of the other branch, so the text that follows starts in
    // the same column.
    if (r.k2Method == 2)
        Oli_Print(f, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, k[1]);
    else
        Oli_Print(f, "              k╬\\2╬r = %-5.2lf                    "_cp, k[1]);
    Oli_Print(f, "%s", "            Umlagerungsverhältnisses\n"_cp);
    Oli_Print(f, "              k╬\\3╬r = %-5.2lf                                \n"_cp, k[2]);
    if (r.k4Method == 2)
        Oli_Print(f, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, k[3]);
    else
        Oli_Print(f, "              k╬\\4╬r = %-5.2lf                    "_cp, k[3]);
    // This closes the k4 line, which has no meaning text of its own.
    Oli_Print(f, "%s", "            \n");
    Oli_Print(f, "              k╬\\5╬r = %-5.2lf                                \n"_cp, k[4]);
    Oli_Print(f, "              k╬\\6╬r = %-5.2lf                                \n"_cp, k[5]);
}

// The format adds an "e" to the roughness name, so the names must be adjective stems: "glatt"
// would print as "glatte Fugen". Four roughness classes are printed, the first with the clause and
// the explanation.
void Print_EC2_Joints(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
        r.jointC[0], r.jointMu[0], r.jointNu[0], r.roughnessNames[0]);
    for (int i = 1; i < 4; ++i)
        Oli_Print(f, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp,
                  r.jointC[i], r.jointMu[i], r.jointNu[i], r.roughnessNames[i]);
}

// The names are padded and cut to exactly 11 characters, which keeps the equals signs in line:
// "Einfeld" gets 4 blanks. The labels are fixed here, so the order of the values in the record
// must stay single span, end span, inner span, flat slab, cantilever.
void Print_EC2_Deflection_Slenderness(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
        "Einfeld", r.slendernessK[0]);
    Oli_Print(
        f,
        "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
        "Endfeld", r.slendernessK[1]);
    Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Mittelfeld", r.slendernessK[2]);
    Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Flachdecke", r.slendernessK[3]);
    // The name is converted separately because converting the format does not reach its arguments.
    // In code page 850 it has 10 bytes, so the precision of 11 leaves it whole.
    Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Kragträger"_cp, r.slendernessK[4]);
}

// The German annex takes precedence over the method. Each branch leaves its last line open for the
// common meaning at the end.
void Print_EC2_Beam_Minimum(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    if (r.naDeSwitch) {
        Oli_Print(f, "%s", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
    } else if (r.asMinBeamMethod == 2) {
        // The factor form needs two lines, and the meaning then follows on the second. The 0.0013
        // there is fixed text and does not come from the record.
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, r.asMinBeam);
        Oli_Print(f, "%s", "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
    } else {
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, r.asMinBeam);
    }
    Oli_Print(f, "%s", "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
}

// Of the buildings or of the bridges: the lower bound is the row after.
void Print_EC2_Column_Minimum(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p) {
    // The next row is reached by address, which works because the rows lie side by side in one
    // vector. The argument must therefore be a reference into that table, never a copy, and must
    // not be its last row.
    const EC2Parameter &bound = (&p)[1];
    const double value = Values(p, r)[0], lower = Values(bound, r)[0];
    if (r.*p.method == kEC2MethodFactor)
        Oli_Print(f, " %-13s%s = %5.3lf%s", p.clause, p.symbol, value, p.formula);
    else
        Oli_Print(f, " %-13s%s = %-5.2lf        ", p.clause, p.symbol, value);
    // A bound of practically zero is left out: 0.002 prints as a line of its own, 0 prints
    // nothing. The line break comes first, so the meaning ends up beside the bound when there is
    // one.
    if (lower > 0.0001) Oli_Print(f, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, lower);
    Oli_Print(f, "        %s\n", p.meaning);
}

// 11.6.1 and 11.6.2: the lightweight concrete's shear rows.
void Print_EC2_Lightweight_Shear(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
        r.cLRdC);
    if (r.vLMinMethod == 2)
        Oli_Print(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, r.vLMin);
    else
        Oli_Print(f, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, r.vLMin);
    Oli_Print(f, "%s", "             \n");
    Oli_Print(f, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, r.kL1);
    if (r.nuLMethod == 2)
        Oli_Print(f, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, r.nuL);
    else
        Oli_Print(f, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r.nuL);
    Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    // The torsion value is printed only where the program needs it. It has no method of its own
    // and follows that of the shear value.
    if (EC2_Row_Shown(EC2Row::LightweightTorsionNu)) {
        if (r.nuLMethod == 2)
            Oli_Print(f, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, r.nuLTorsion);
        else
            Oli_Print(f, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r.nuLTorsion);
        Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (r.nu1LMethod == 2)
        Oli_Print(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, r.nu1L);
    else
        Oli_Print(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, r.nu1L);
    Oli_Print(f, "%s", "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    Oli_Print(f, "%s",
              "                                                         Querkrafttragfähigkeit\n"_cp);
}

// EN 1992-1-2 3.2.3(5): the class of the steel's stress-strain relation.
void Print_EC2_Fire_Steel_Class(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p) {
    // The cast is needed because the accessor takes a mutable record; the value is just read.
    // Class 1 prints as X and any other number as N. Both texts are 16 characters long, so the
    // explanation stays in its column.
    Oli_Print(f, " %-13sKlasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
              p.clause,
              *p.integer(const_cast<AnnexRecordEC2 &>(r)) == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    Oli_Print(f, "%s",
              "                                            beziehung bei erhöhten Temperaturen\n"_cp);
}

// EN 1992-1-2 3.3.3(1): the upper or lower limit, or a factor between them.
void Print_EC2_Thermal_Conductivity(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p) {
    // The value method prints no number but names both limits and points to the design options.
    // Otherwise the number interpolates between the limits: 0 gives the lower one, 1 the upper one
    // and 0.5 the middle.
    if (r.*p.method == kEC2MethodValue) {
        Oli_Print(f, "%s", " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
        Oli_Print(f, "%s", "thermische Leitfähigkeit des Betons\n"_cp);
        Oli_Print(
            f, "%s",
            "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    } else {
        Oli_Print(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp, Values(p, r)[0]);
        Oli_Print(f, "%s", "thermische Leitfähigkeit des Betons\n"_cp);
        Oli_Print(
            f, "%s",
            "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    }
}

// EN 1992-1-2 6.1(5): the class of the strength reduction of high-strength concrete.
void Print_EC2_High_Strength_Class(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p) {
    Oli_Print(f,
              " %-13sKlasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
              p.clause, *p.integer(const_cast<AnnexRecordEC2 &>(r)));
    Oli_Print(f, "%s",
              "                                                              Festigkeitsreduktion\n");
}

// EN 1992-2 7.2: the five stress limits, each under its paragraph.
void Print_EC2_Stress_Limits(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p) {
    // The row must supply five values, k1 to k5 in order, because the span is indexed without a
    // check. The clauses are part of the fixed texts, so a change of the row's clause does not
    // show here.
    const std::span<const double> k = Values(p, r);
    Oli_Print(
        f,
        " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp,
        k[0]);
    Oli_Print(
        f,
        " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp,
        k[1]);
    Oli_Print(f, "%s", "                                                        lineares Kriechen\n");
    Oli_Print(
        f, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
        k[2]);
    Oli_Print(
        f,
        " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
        k[3]);
    Oli_Print(f, "%s", "                                                        indirekte Einwirkungen\n");
    Oli_Print(
        f,
        " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
        k[4]);
}

} // namespace kvo::nad

// Without a file or an active annex record nothing is written, not even the heading.
void Print_EC2_Annex_Table(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    // The relevance flags are set before the rows are walked, because they decide which rows are
    // shown.
    Set_EC2_Row_Flags();
    End_Oli_Text(f); // a paragraph block of the report may still be open
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s", Get_Norm_Title(4, 0, 0));
    // A record can be active without a loaded annex; the heading then names the standard
    // parameters instead of an annex.
    Oli_Print(f, ", NA %s", Get_Active_Annex_Loaded() ? Get_Active_Annex_Name() : "EC-Standardparameter");
    Oli_Print(f, "%s", "\n0 0 -1 -1\n");
    // The heading is a table of its own and is closed before the parameter table is opened.
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    // The column titles are placed by hand: "Wert" at column 14, where the clause column ends, and
    // "Bedeutung" at 44, the same as kMeaningColumn. A change of either width has to be made here
    // too.
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
    // This table holds the buildings part alone; the fire and bridge rows are filtered out by the
    // part passed here.
    kvo::nad::Print_EC2_Rows(f, *r, kvo::nad::EC2Part::Buildings);
    Write_Oli_End_Of_Text(f);
}
