// EC2 annex print driver and the fire and bridge tables. The rows are the
// system's own texts in code page 850 with the print-list mark-up; which of
// them appear follows the EC2 row flags of the running program.
#include "nad/nad_ec2_driver.h"

#include "host/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec2_print.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

namespace {

constexpr unsigned kNormFire = 10;   // EN 1992-1-2
constexpr unsigned kNormBridge = 21; // EN 1992-2

void Print_Section_Head(std::FILE *f, unsigned normCode) {
    OLI_reserveSpaceCM(f, 4.0);
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s\n", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_setMarginsCM(f, 1, 0, 0);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void Print_Fire_Rows(std::FILE *f, const AnnexRecordEC2 *r) {
    Oli_Print(f, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp,
              r->gammaMFi);
    Oli_Print(f,
              " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
              r->fireSteelClass == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    Oli_Print(f, "%s",
              "                                            beziehung bei erhöhten Temperaturen\n"_cp);
    if (r->lambdaCMethod == 1) {
        Oli_Print(f, "%s", " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
        Oli_Print(f, "%s", "thermische Leitfähigkeit des Betons\n"_cp);
        Oli_Print(
            f, "%s",
            "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    } else {
        Oli_Print(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp,
                  r->lambdaCFactor);
        Oli_Print(f, "%s", "thermische Leitfähigkeit des Betons\n"_cp);
        Oli_Print(
            f, "%s",
            "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    }
    Oli_Print(
        f,
        " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
        r->hscClass);
    Oli_Print(f, "%s",
              "                                                              Festigkeitsreduktion\n");
    if (EC2_Row_Shown(EC2Row::FireColumns))
        Oli_Print(
            f,
            " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
            r->kHscSection);
    if (EC2_Row_Shown(EC2Row::FireBeams)) {
        Oli_Print(
            f,
            " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
            r->kmHsc);
        Oli_Print(f, "%s",
                  "                                                              bei Brandbeanspruchung in "
                  "der Zugzone\n");
    }
}

void Print_Bridge_Partial_Factors(std::FILE *f, const AnnexRecordEC2 *r) {
    using enum EC2Row;
    Print_EC2_Partial_Factor_Rows(f, r->gammaCBridge, r->gammaSBridge, EC2_Row_Shown(PartialFactors),
                                  EC2_Row_Shown(PartialFactors) && EC2_Row_Shown(OtherSituations));
    if (EC2_Row_Shown(PartialFactors)) {
        Oli_Print(f, "%s", " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        Oli_Print(
            f, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
            r->rSupImmediate, r->rInfImmediate);
        Oli_Print(f, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp,
                  r->rSupBonded, r->rInfBonded);
    }
}

void Print_Bridge_Shear(std::FILE *f, const AnnexRecordEC2 *r) {
    Oli_Print(
        f,
        " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
        r->cRdCBridge);
    if (r->vMinBridgeMethod == 1)
        Oli_Print(f, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, r->vMinBridge);
    else
        Oli_Print(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp,
                  r->vMinBridge);
    Oli_Print(f, "              k╬\\1╬r = %-5.2lf                    \n"_cp, r->k1ShearBridge);
    Oli_Print(f, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp,
              r->cotThetaMinBridge);
    Oli_Print(f, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp,
              r->cotThetaMaxBridge);
    Oli_Print(
        f,
        " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
        r->alphaCwBridge);
    if (r->nu1BridgeMethod == 1)
        Oli_Print(f, "              Ã╬\\1╬r = %-5.3lf                    "_cp, r->nu1Bridge);
    else
        Oli_Print(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, r->nu1Bridge);
    Oli_Print(f, "%s", "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

void Print_Bridge_Stress_Limits(std::FILE *f, const AnnexRecordEC2 *r) {
    const double *k = r->stressLimitK;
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

void Print_Bridge_Column_Minimum(std::FILE *f, const AnnexRecordEC2 *r) {
    if (r->asMinColumnBridgeMethod == 1)
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, r->asMinColumnBridge);
    else
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, r->asMinColumnBridge);
    if (r->asMinColumnLowerBoundBridge > 0.0001)
        Oli_Print(f, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, r->asMinColumnLowerBoundBridge);
    Oli_Print(f, "%s", "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

void Print_Bridge_Rows(std::FILE *f, const AnnexRecordEC2 *r) {
    using enum EC2Row;
    Print_Bridge_Partial_Factors(f, r);
    if (EC2_Row_Shown(AlphaCc))
        Oli_Print(
            f,
            " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alphaCcBridge);
    if (EC2_Row_Shown(AlphaCt))
        Oli_Print(
            f,
            " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alphaCtBridge);
    if (EC2_Row_Shown(Shear)) Print_Bridge_Shear(f, r);
    if (EC2_Row_Shown(Fatigue)) {
        Oli_Print(
            f,
            " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
            r->k1FatigueBridge);
        Oli_Print(f, "%s", "                                                      Betons\n");
    }
    if (EC2_Row_Shown(AlphaCc)) Print_Bridge_Stress_Limits(f, r);
    if (EC2_Row_Shown(ColumnMinimum)) Print_Bridge_Column_Minimum(f, r);
}

} // namespace

void Print_EC2_Fire_Section(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    Set_EC2_Row_Flags();
    if (!EC2_Row_Shown(EC2Row::Fire)) return;
    End_Oli_Text(f);
    Print_Section_Head(f, kNormFire);
    Print_Fire_Rows(f, r);
    Write_Oli_End_Of_Text(f);
}

void Print_EC2_Bridge_Section(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    Set_EC2_Row_Flags();
    if (!EC2_Row_Shown(EC2Row::Bridges)) return;
    End_Oli_Text(f);
    Print_Section_Head(f, kNormBridge);
    Print_Bridge_Rows(f, r);
    Write_Oli_End_Of_Text(f);
}

void Print_EC2_Annex(std::FILE *f) {
    if (f == nullptr) return;
    Get_Active_EC2_Annex(); // activates the annex whose name heads the print
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Annex_Table_Head(f);
    Set_EC2_Row_Flags();
    Print_EC2_Annex_Table(f);
    if (EC2_Row_Shown(EC2Row::Fire)) Print_EC2_Fire_Section(f);
    if (EC2_Row_Shown(EC2Row::Bridges)) Print_EC2_Bridge_Section(f);
}
