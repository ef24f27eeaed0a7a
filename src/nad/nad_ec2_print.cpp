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
#include <string>
#include <string_view>
#include <vector>

// The partial factors of 2.4.2.4(1) of the buildings' or the bridges' situations:
// the heading with the persistent row, and the fatigue, earthquake and accidental rows.
void Print_EC2_Partial_Factor_Rows(std::FILE *f, const double *gammaC, const double *gammaS, bool first,
                                   bool others) {
    if (first) {
        Oli_Print(
            f, "%s",
            " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
        Oli_Print(
            f,
            "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende Bemessungssituation\n"_cp,
            gammaC[0], gammaS[0]);
    }
    if (others) {
        Oli_Print(
            f,
            "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Ermüdung\n"_cp,
            gammaC[1], gammaS[1]);
        Oli_Print(
            f,
            "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Erdbeben\n"_cp,
            gammaC[2], gammaS[2]);
        Oli_Print(
            f,
            "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche Bemessungssituation\n"_cp,
            gammaC[3], gammaS[3]);
    }
}

namespace {

using kvo::nad::EC2Parameter;

// Where the meaning column starts, counted in printed characters.
constexpr int kMeaningColumn = 44;

// Printed characters of a text: the mark-up byte and its code letter take none.
int Printed_Width(std::string_view text) {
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

// A row of the usual columns: the clause (blank where it continues the row
// above), "symbol = value" with the formula when the value is its factor (or
// "s. NA-DE" where the German annex rules it), the meaning at its column and
// the meaning's continuation lines.
void Print_Line(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p, bool clauseShown) {
    char clause[32], value[64];
    std::snprintf(clause, sizeof clause, " %-13s", clauseShown ? p.clause : "");
    std::snprintf(value, sizeof value, "%-5.*lf", p.decimals, Values(p, r)[0]);
    const bool factor = p.method != nullptr && r.*p.method == kEC2MethodFactor;
    const bool refers = p.refersToGermanAnnex && r.naDeSwitch != 0;
    std::string head = std::string(clause) + p.symbol;
    if (refers)
        head += " s. NA-DE";
    else
        head += std::string(" = ") + value + (factor ? p.formula : "");
    // The blanks follow the value's least width, as a fixed format's would.
    const int width = refers ? Printed_Width(head)
                             : Printed_Width(clause) + Printed_Width(p.symbol) + 3 + 5 +
                                   (factor ? Printed_Width(p.formula) : 0);
    head.append(static_cast<std::size_t>(std::max(0, kMeaningColumn - width)), ' ');
    const std::string_view meaning = p.meaning;
    const std::size_t lineEnd = std::min(meaning.find('\n'), meaning.size());
    const std::string first = std::string(meaning.substr(0, lineEnd)) + "\n";
    if (p.method != nullptr) {
        Oli_Print(f, "%s", head.c_str());
        Oli_Print(f, "%s", first.c_str());
    } else {
        Oli_Print(f, "%s", (head + first).c_str());
    }
    for (std::size_t at = lineEnd; at < meaning.size();) {
        const std::size_t next = std::min(meaning.find('\n', at + 1), meaning.size());
        Oli_Print(f, "%s", (std::string(meaning.substr(at + 1, next - at - 1)) + "\n").c_str());
        at = next;
    }
}

void Print_Rows(std::FILE *f, const AnnexRecordEC2 *r) {
    const std::vector<EC2Parameter> &rows = kvo::nad::EC2_Parameters();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EC2Parameter &p = rows[i];
        if (p.print == kvo::nad::EC2Print::None || !kvo::nad::EC2_Parameter_Shown(p)) continue;
        if (p.print == kvo::nad::EC2Print::Line)
            Print_Line(f, *r, p, i == 0 || std::strcmp(rows[i - 1].clause, p.clause) != 0);
        else
            p.printer(f, *r, p);
    }
}

} // namespace

namespace kvo::nad {

void Print_EC2_Partial_Factors(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Print_EC2_Partial_Factor_Rows(f, r.gammaC, r.gammaS, true, EC2_Row_Shown(EC2Row::OtherSituations));
}

void Print_EC2_Serviceability_Factors(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
        r.gammaCSls, r.gammaSSls);
}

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
    for (int i = 2; i < 12; ++i)
        Oli_Print(f, "              %5s      %-5.2lf     %-5.2lf    \n", r.exposureClassNames[i],
                  r.cMinDur[i], r.deltaCDurGamma[i]);
}

void Print_EC2_Imperfection(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
        r.theta0Denominator);
}

void Print_EC2_Redistribution(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    const double *k = r.redistributionK;
    Oli_Print(
        f,
        " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
        k[0]);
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
    Oli_Print(f, "%s", "            \n");
    Oli_Print(f, "              k╬\\5╬r = %-5.2lf                                \n"_cp, k[4]);
    Oli_Print(f, "              k╬\\6╬r = %-5.2lf                                \n"_cp, k[5]);
}

void Print_EC2_Shear_Resistance(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
        r.cRdC);
}

void Print_EC2_Minimum_Shear_Stress(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    if (r.vMinMethod == 2)
        Oli_Print(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp, r.vMin);
    else
        Oli_Print(f, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, r.vMin);
}

void Print_EC2_Joints(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    Oli_Print(
        f,
        " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
        r.jointC[0], r.jointMu[0], r.jointNu[0], r.roughnessNames[0]);
    for (int i = 1; i < 4; ++i)
        Oli_Print(f, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp,
                  r.jointC[i], r.jointMu[i], r.jointNu[i], r.roughnessNames[i]);
}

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
    Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Kragträger"_cp, r.slendernessK[4]);
}

void Print_EC2_Beam_Minimum(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    if (r.naDeSwitch) {
        Oli_Print(f, "%s", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
    } else if (r.asMinBeamMethod == 2) {
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, r.asMinBeam);
        Oli_Print(f, "%s", "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
    } else {
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, r.asMinBeam);
    }
    Oli_Print(f, "%s", "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
}

void Print_EC2_Column_Minimum(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    if (r.asMinColumnMethod == 2)
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, r.asMinColumn);
    else
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, r.asMinColumn);
    if (r.asMinColumnLowerBound > 0.0001)
        Oli_Print(f, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, r.asMinColumnLowerBound);
    Oli_Print(f, "%s", "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

void Print_EC2_Wall_Minimum(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &) {
    if (r.naDeSwitch)
        Oli_Print(f, "%s", " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
    else if (r.asVMinWallMethod == 2)
        Oli_Print(f, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, r.asVMinWall);
    else
        Oli_Print(f, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, r.asVMinWall);
    Oli_Print(f, "%s", "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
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

} // namespace kvo::nad

void Print_EC2_Annex_Table(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    Set_EC2_Row_Flags();
    End_Oli_Text(f); // a paragraph block of the report may still be open
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s", Get_Norm_Title(4, 0, 0));
    Oli_Print(f, ", NA %s", Get_Active_Annex_Loaded() ? Get_Active_Annex_Name() : "EC-Standardparameter");
    Oli_Print(f, "%s", "\n0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
    Print_Rows(f, r);
    Write_Oli_End_Of_Text(f);
}
