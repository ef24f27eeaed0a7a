// EC6 and EC9 annex prints: a title block with the norm and one parameter
// table each.
#include "nad/nad_ec69_print.h"

#include "host/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_relevance.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

namespace {

constexpr unsigned kNormEC6 = 22, kNormEC9 = 29;

void Print_Norm_Title_Block(std::FILE *f, unsigned normCode) {
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s\n", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
}

void Print_Parameter_Table_Head(std::FILE *f) {
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void Print_EC9_Row(std::FILE *f, const char *symbol, double value, const char *label) {
    Oli_Print(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, label);
}

} // namespace

void Print_EC6_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC6 *r = Get_Active_EC6_Annex();
    if (r == nullptr) return;
    Set_EC6_Row_Flags();
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Annex_Table_Head(f);
    Print_Norm_Title_Block(f, kNormEC6);
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_setMarginsCM(f, 1, 0, 0);
    Print_Parameter_Table_Head(f);
    if (ec6RowFlags[0]) {
        Oli_Print(f, "%s",
                  " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
        Oli_Print(
            f, "%s",
            "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
        Oli_Print(
            f,
            "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n"_cp,
            r->gammaMUls[0]);
        if (ec6RowFlags[1]) {
            Oli_Print(
                f,
                "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n"_cp,
                r->gammaMUls[1]);
            Oli_Print(
                f, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n"_cp,
                r->gammaMUls[2]);
        }
        Oli_Print(
            f,
            " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            r->gammaMSls);
    }
    Write_Oli_End_Of_Text(f);
}

void Print_EC9_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC9 *r = Get_Active_EC9_Annex();
    if (r == nullptr) return;
    Set_EC9_Row_Flags();
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Norm_Title_Block(f, kNormEC9);
    OLI_setYPositionCM(f, 1, -0.5);
    Print_Parameter_Table_Head(f);
    if (ec9RowFlags[0]) {
        Oli_Print(f, "%s", " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
        Print_EC9_Row(f, "└╬\\M0╬r"_cp, r->gammaM0, "Querschnittsversagen");
        Print_EC9_Row(f, "└╬\\M1╬r"_cp, r->gammaM1, "Stabilitätsversagen"_cp);
        if (ec9RowFlags[1]) Print_EC9_Row(f, "└╬\\M2╬r"_cp, r->gammaM2, "Bruchversagen infolge Zug");
    }
    // The constant of Eq. (6.15) stands for every program.
    Oli_Print(f, "%s", " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    Oli_Print(f, "              %-7.7s = %-5.2lf               %-40s\n", "C", r->constantC,
              "Konstante, ANMERKUNG 2");
    if (ec9RowFlags[2]) {
        Oli_Print(f, "%s", " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
        Print_EC9_Row(f, "└╬\\Mp╬r"_cp, r->gammaMp, "Bolzenverbindungen");
        Print_EC9_Row(f, "└╬\\Mw╬r"_cp, r->gammaMw, "Schweißverbindungen"_cp);
        Print_EC9_Row(f, "└╬\\Ms,ser╬r"_cp, r->gammaMsSer, "Gleitwiderstand im GZ d. Gebrauchst.");
        Print_EC9_Row(f, "└╬\\Ms,ult╬r"_cp, r->gammaMsUlt, "Gleitwiderstand im GZ d. Tragf.");
        Print_EC9_Row(f, "└╬\\Ma╬r"_cp, r->gammaMa, "Geklebte Verbindungen");
        Print_EC9_Row(f, "└╬\\Mp,ser╬r"_cp, r->gammaMpSer, "Bolzen im GZ d. Gebrauchst.");
    }
    Oli_Print(f, "%s", "\n");
    Write_Oli_End_Of_Text(f);
}
