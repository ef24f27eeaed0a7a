// EC3 annex print: a main title, then one titled parameter table per
// standard. Symbol texts carry the index mark-up; "%-11.11s" keeps the
// value column in place whatever the index.
#include "nad/nad_ec3_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_relevance.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

namespace {

constexpr unsigned kNorm1_1 = 12, kNorm1_2 = 31, kNorm1_8 = 13, kNorm1_5 = 24, kNorm1_9 = 26, kNorm6 = 27;

bool F(int position) { return ec3RowFlags[position] != 0; }
bool VersionOne() { return ec3AnnexVersionOne != 0; }

// Fetches the record and the flags as every block does; null: write nothing.
const AnnexRecordEC3 *Begin_Block(std::FILE *f) {
    if (f == nullptr) return nullptr;
    const AnnexRecordEC3 *r = Get_Active_EC3_Annex();
    if (r == nullptr) return nullptr;
    Set_EC3_Row_Flags();
    End_Oli_Text(f);
    return r;
}

void Print_Block_Head(std::FILE *f, unsigned normCode) {
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, ", NA %s", Get_Active_Annex_Name());
    Oli_Print(f, "%s", "\n0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void Print_Block_End(std::FILE *f) { Write_Oli_End_Of_Text(f); }

void Print_Gamma_Row(std::FILE *f, const char *symbol, double value, const char *label) {
    Oli_Print(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, label);
}

using kvo::nad::EC3Block;
using kvo::nad::EC3Parameter;

const EC3Parameter &First_Row_Of(EC3Block block) {
    for (const EC3Parameter &p : kvo::nad::EC3_Parameters())
        if (p.block == block) return p;
    return kvo::nad::EC3_Parameters().front();
}

// The clause a block's head or a field's line names, in the annex layout in force.
const char *Clause_Of(EC3Block block) { return kvo::nad::EC3_Clause(First_Row_Of(block)); }
const char *Clause_Of(std::string_view member) { return kvo::nad::EC3_Clause(kvo::nad::EC3_Row(member)); }

// The factors of a block, a row each, those its relevance position hides left out.
void Print_Block_Rows(std::FILE *f, const AnnexRecordEC3 &r, EC3Block block) {
    for (const EC3Parameter &p : kvo::nad::EC3_Parameters())
        if (p.block == block && p.printed && (p.shownBy < 0 || F(p.shownBy)))
            Print_Gamma_Row(f, p.symbol, Values(p, r)[0], p.meaning);
}

void Print_Imperfections(std::FILE *f, const AnnexRecordEC3_1 *p) {
    static const char *const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};
    Oli_Print(f, " %-10s", Clause_Of(EC3Block::Bow));
    Oli_Print(f, "%s", "   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
    for (int i = 0; i < 5; ++i)
        Oli_Print(f, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n"_cp,
                  p->imperfectionElastic[i], p->imperfectionPlastic[i], kCurves[i]);
}

void Print_Partial_Factors(std::FILE *f, const AnnexRecordEC3 &r) {
    Oli_Print(f, " %s", Clause_Of(EC3Block::Steel));
    if (F(2))
        Oli_Print(f, "%s", "                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    else
        Oli_Print(f, "%s", "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    Print_Block_Rows(f, r, EC3Block::Steel);
    if (F(1) && F(2)) {
        Oli_Print(f, "%s",
                  "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
        Oli_Print(f, "%s",
                  "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
    }
    if (F(4)) {
        Oli_Print(f, "%s",
                  "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Print_Block_Rows(f, r, EC3Block::SteelAccidental);
    }
}

void Print_Lateral_Torsional(std::FILE *f, const AnnexRecordEC3_1 *p) {
    if (VersionOne()) {
        Oli_Print(
            f,
            " %-12s ┼╬\\LT,0╬r = %-5.2lf                 Biegedrillknicken, bezogener Schlankheitsgrad\n"_cp,
            Clause_Of("lambdaLT0"), p->lambdaLT0);
        return;
    }
    Oli_Print(f, " %-12s Faktor f zur Modifizierung    Biegedrillknicken\n", Clause_Of("applyFactorF"));
    if (p->applyFactorF)
        Oli_Print(f, "%s", "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp);
    else
        Oli_Print(f, "%s", "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
    Oli_Print(f, " %-12s ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_cp,
              Clause_Of("lambdaLT0"), p->lambdaLT0);
    Oli_Print(f, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_cp, p->beta);
    if (p->factorFGiven)
        Oli_Print(f,
                  " %-12s Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp,
                  Clause_Of("factorF"), p->factorF);
    else if (p->kcFromTable)
        Oli_Print(
            f, " %-12s Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"_cp,
            Clause_Of("kcFromTable"));
    else
        Oli_Print(
            f, " %-12s Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"_cp,
            Clause_Of("kc"), p->kc);
}

} // namespace

void Print_EC3_1_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr) return;
    const AnnexRecordEC3_1 *p = &r->part1;
    if (F(10) || F(0) || F(5)) {
        Print_Block_Head(f, kNorm1_1);
        if (F(10)) Print_Imperfections(f, p);
        if (F(0)) Print_Partial_Factors(f, *r);
        if (F(5)) Print_Lateral_Torsional(f, p);
        Print_Block_End(f);
    }
    if (F(9)) {
        Print_Block_Head(f, kNorm1_2);
        Oli_Print(f, " %-12s Brandfall                     Teilsicherheitsbeiwert für\n"_cp,
                  Clause_Of(EC3Block::Fire));
        Print_Block_Rows(f, *r, EC3Block::Fire);
        Print_Block_End(f);
    }
}

void Print_EC3_8_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(0) || !F(3)) return;
    Print_Block_Head(f, kNorm1_8);
    Oli_Print(f, " %-6s", Clause_Of(EC3Block::Joints));
    Oli_Print(f, "%s", "                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
    Print_Block_Rows(f, *r, EC3Block::Joints);
    Print_Block_End(f);
}

void Print_EC3_1_5_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(6)) return;
    Print_Block_Head(f, kNorm1_5);
    // The print names the note by 3.1(1), the page by its clause 3.3(1).
    Oli_Print(f, "%s", VersionOne() ? " 5.1(1)" : " 3.1(1)");
    Oli_Print(f, "       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp,
              r->part8.shearLagNote);
    Oli_Print(f, " %-6s", Clause_Of("eta"));
    Oli_Print(f, "       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_cp,
              r->part8.eta);
    Print_Block_End(f);
}

void Print_EC3_1_9_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(7)) return;
    const double(*g)[2] = r->part8.gammaMf; // per row: low, high consequence
    Print_Block_Head(f, kNorm1_9);
    Oli_Print(f, " %-12s Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp,
              Clause_Of("gammaMf"));
    Oli_Print(f, "%s", "              niedrig        hoch           \n");
    Oli_Print(f, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp, g[0][0],
              g[0][1]);
    Oli_Print(f,
              "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n"_cp,
              g[1][0], g[1][1]);
    Print_Block_End(f);
}

void Print_EC3_6_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(8)) return;
    Print_Block_Head(f, kNorm6);
    const EC3Parameter &p = First_Row_Of(EC3Block::Cranes);
    Oli_Print(f, " %-12s %s  = %-5.2lf               %s\n", Clause_Of(EC3Block::Cranes), p.symbol,
              Values(p, *r)[0], p.meaning);
    Print_Block_End(f);
}

void Print_EC3_Annex(std::FILE *f) {
    if (f == nullptr || Get_Active_EC3_Annex() == nullptr) return;
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Annex_Table_Head(f);
    Print_EC3_1_Annex(f);
    Print_EC3_8_Annex(f);
    Print_EC3_1_5_Annex(f);
    Print_EC3_1_9_Annex(f);
    Print_EC3_6_Annex(f);
}
