// EC2 annex table print. The rows are the system's own texts, code page 850
// with the print-list mark-up (0xCE and a code letter), written through the
// print list's own output like every other block.
#include "nad/nad_ec2_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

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

void Print_Rows(std::FILE *f, const AnnexRecordEC2 *r) {
    using enum EC2Row;
    const char *const kCantilever = "Kragträger"_cp;
    Print_EC2_Partial_Factor_Rows(
        f, r->gammaC, r->gammaS, EC2_Row_Shown(Buildings) && EC2_Row_Shown(PartialFactors),
        EC2_Row_Shown(Buildings) && EC2_Row_Shown(PartialFactors) && EC2_Row_Shown(OtherSituations));
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(PartialFactors)) {
        Oli_Print(
            f,
            " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            r->gammaCSls, r->gammaSSls);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(AlphaCc)) {
        Oli_Print(
            f,
            " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alphaCc);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(AlphaCt)) {
        Oli_Print(
            f,
            " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alphaCt);
    }
    if (EC2_Row_Shown(ConcreteCover)) {
        Oli_Print(
            f, "%s",
            " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
        Oli_Print(f,
                  "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp,
                  r->exposureClassNames[0], r->cMinDur[0], r->deltaCDurGamma[0]);
        Oli_Print(
            f,
            " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp,
            r->exposureClassNames[1], r->cMinDur[1], r->deltaCDurGamma[1]);
    }
    if (EC2_Row_Shown(ConcreteCover))
        for (int i = 2; i < 12; ++i)
            Oli_Print(f, "              %5s      %-5.2lf     %-5.2lf    \n", r->exposureClassNames[i],
                      r->cMinDur[i], r->deltaCDurGamma[i]);
    if (EC2_Row_Shown(ConcreteCover)) {
        Oli_Print(
            f,
            " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
            r->deltaCDurSt);
        Oli_Print(
            f,
            " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
            r->deltaCDurAdd);
        Oli_Print(
            f,
            " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
            r->deltaCDev);
    }
    if (EC2_Row_Shown(Imperfection)) {
        Oli_Print(
            f,
            " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
            r->theta0Denominator);
    }
    if (EC2_Row_Shown(Redistribution)) {
        Oli_Print(
            f,
            " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
            r->redistributionK[0]);
    }
    if (EC2_Row_Shown(Redistribution) && r->k2Method == 2) {
        Oli_Print(f, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, r->redistributionK[1]);
        Oli_Print(f, "%s", "            Umlagerungsverhältnisses\n"_cp);
    }
    if (EC2_Row_Shown(Redistribution) && r->k2Method != 2) {
        Oli_Print(f, "              k╬\\2╬r = %-5.2lf                    "_cp, r->redistributionK[1]);
        Oli_Print(f, "%s", "            Umlagerungsverhältnisses\n"_cp);
    }
    if (EC2_Row_Shown(Redistribution)) {
        Oli_Print(f, "              k╬\\3╬r = %-5.2lf                                \n"_cp,
                  r->redistributionK[2]);
    }
    if (EC2_Row_Shown(Redistribution) && r->k4Method == 2) {
        Oli_Print(f, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, r->redistributionK[3]);
        Oli_Print(f, "%s", "            \n");
    }
    if (EC2_Row_Shown(Redistribution) && r->k4Method != 2) {
        Oli_Print(f, "              k╬\\4╬r = %-5.2lf                    "_cp, r->redistributionK[3]);
        Oli_Print(f, "%s", "            \n");
    }
    if (EC2_Row_Shown(Redistribution)) {
        Oli_Print(f, "              k╬\\5╬r = %-5.2lf                                \n"_cp,
                  r->redistributionK[4]);
        Oli_Print(f, "              k╬\\6╬r = %-5.2lf                                \n"_cp,
                  r->redistributionK[5]);
    }
    if (EC2_Row_Shown(SlendernessLimit) && r->naDeSwitch) {
        Oli_Print(f, "%s", " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp);
        Oli_Print(f, "%s", "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (EC2_Row_Shown(SlendernessLimit) && !r->naDeSwitch && r->lambdaLimMethod == 2) {
        Oli_Print(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp, r->lambdaLim);
        Oli_Print(f, "%s", "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (EC2_Row_Shown(SlendernessLimit) && !r->naDeSwitch && r->lambdaLimMethod != 2) {
        Oli_Print(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp, r->lambdaLim);
        Oli_Print(f, "%s", "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (EC2_Row_Shown(GammaCE)) {
        Oli_Print(
            f,
            " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
            r->gammaCE);
        Oli_Print(
            f, "%s",
            "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear)) {
        Oli_Print(
            f,
            " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            r->cRdC);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear) && r->vMinMethod == 2) {
        Oli_Print(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp, r->vMin);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear) && r->vMinMethod != 2) {
        Oli_Print(f, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, r->vMin);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear)) {
        Oli_Print(f, "              k╬\\1╬r = %-5.2lf                    \n"_cp, r->k1Shear);
    }
    if (EC2_Row_Shown(Shear) && r->nuShearMethod == 2) {
        Oli_Print(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, r->nuShear);
        Oli_Print(f, "%s", "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (EC2_Row_Shown(Shear) && r->nuShearMethod != 2) {
        Oli_Print(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "_cp, r->nuShear);
        Oli_Print(f, "%s", "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (EC2_Row_Shown(TorsionNu) && r->nuShearMethod == 2) {
        Oli_Print(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, r->nuTorsion);
        Oli_Print(f, "%s", "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (EC2_Row_Shown(TorsionNu) && r->nuShearMethod != 2) {
        Oli_Print(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "_cp, r->nuTorsion);
        Oli_Print(f, "%s", "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear)) {
        Oli_Print(f,
                  " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp,
                  r->cotThetaMin);
        Oli_Print(f,
                  "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp,
                  r->cotThetaMax);
        Oli_Print(
            f,
            " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            r->alphaCw);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear) && r->nu1Method == 2) {
        Oli_Print(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, r->nu1);
        Oli_Print(f, "%s", "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Shear) && r->nu1Method != 2) {
        Oli_Print(f, "              Ã╬\\1╬r = %-5.3lf                    "_cp, r->nu1);
        Oli_Print(f, "%s", "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
    }
    if (EC2_Row_Shown(Shear) && EC2_Row_Shown(Flanges)) {
        Oli_Print(
            f,
            " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
            r->cotThetaFlangeTension);
        Oli_Print(
            f,
            "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
            r->cotThetaFlangeCompression);
        Oli_Print(
            f,
            " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
            r->kFlangeJoint);
        Oli_Print(f, "%s", "                                                        Anschlussbewehrung\n");
    }
    if (EC2_Row_Shown(Shear) && EC2_Row_Shown(Joints)) {
        Oli_Print(
            f,
            " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
            r->jointC[0], r->jointMu[0], r->jointNu[0], r->roughnessNames[0]);
    }
    if (EC2_Row_Shown(Shear) && EC2_Row_Shown(Joints))
        for (int i = 1; i < 4; ++i)
            Oli_Print(f, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp,
                      r->jointC[i], r->jointMu[i], r->jointNu[i], r->roughnessNames[i]);
    if (EC2_Row_Shown(Fatigue)) {
        Oli_Print(
            f,
            " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
            r->gammaFFat);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(Fatigue)) {
        Oli_Print(
            f,
            " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
            r->k1Fatigue);
        Oli_Print(f, "%s", "                                                      Betons\n");
    }
    if (EC2_Row_Shown(CrackWidth)) {
        Oli_Print(
            f,
            " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            r->k3Crack);
        Oli_Print(f, "%s", "                                                   abgeschlossenem Rissbild\n");
        Oli_Print(
            f,
            "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            r->k4Crack);
        Oli_Print(f, "%s", "                                                   abgeschlossenem Rissbild\n");
    }
    if (EC2_Row_Shown(DeflectionSlenderness)) {
        Oli_Print(
            f,
            " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
            "Einfeld", r->slendernessK[0]);
        Oli_Print(
            f,
            "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
            "Endfeld", r->slendernessK[1]);
        Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Mittelfeld", r->slendernessK[2]);
        Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, "Flachdecke", r->slendernessK[3]);
        Oli_Print(f, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, kCantilever, r->slendernessK[4]);
    }
    if (EC2_Row_Shown(BarSpacing)) {
        Oli_Print(
            f,
            " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
            r->k1BarSpacing);
        Oli_Print(
            f, "%s",
            "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
    }
    if (EC2_Row_Shown(BeamMinimum) && r->naDeSwitch) {
        Oli_Print(f, "%s", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
        Oli_Print(f, "%s", "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(BeamMinimum) && !r->naDeSwitch && r->asMinBeamMethod == 2) {
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, r->asMinBeam);
        Oli_Print(f, "%s", "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
        Oli_Print(f, "%s", "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(BeamMinimum) && !r->naDeSwitch && r->asMinBeamMethod != 2) {
        Oli_Print(f, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, r->asMinBeam);
        Oli_Print(f, "%s", "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(SupportMoment)) {
        Oli_Print(
            f,
            " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
            r->beta1);
        Oli_Print(
            f, "%s",
            "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
    }
    if (EC2_Row_Shown(EndAnchorage)) {
        Oli_Print(
            f,
            " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
            r->beta2);
        Oli_Print(
            f, "%s",
            "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
    }
    if (EC2_Row_Shown(ShearMinimum) && r->naDeSwitch) {
        Oli_Print(f, "%s", " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp);
        Oli_Print(f, "%s", "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (EC2_Row_Shown(ShearMinimum) && !r->naDeSwitch && r->rhoWMinMethod == 2) {
        Oli_Print(f, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp, r->rhoWMin);
        Oli_Print(f, "%s", "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (EC2_Row_Shown(ShearMinimum) && !r->naDeSwitch && r->rhoWMinMethod != 2) {
        Oli_Print(f, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp, r->rhoWMin);
        Oli_Print(f, "%s", "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(ColumnMinimum) && r->asMinColumnMethod == 2) {
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, r->asMinColumn);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(ColumnMinimum) && r->asMinColumnMethod != 2) {
        Oli_Print(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, r->asMinColumn);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(ColumnMinimum) && r->asMinColumnLowerBound > 0.0001) {
        Oli_Print(f, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, r->asMinColumnLowerBound);
    }
    if (EC2_Row_Shown(Buildings) && EC2_Row_Shown(ColumnMinimum)) {
        Oli_Print(f, "%s", "        Mindestbewehrung für Stützen [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(WallMinimum) && r->naDeSwitch) {
        Oli_Print(f, "%s", " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
        Oli_Print(f, "%s", "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(WallMinimum) && !r->naDeSwitch && r->asVMinWallMethod == 2) {
        Oli_Print(f, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, r->asVMinWall);
        Oli_Print(f, "%s", "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(WallMinimum) && !r->naDeSwitch && r->asVMinWallMethod != 2) {
        Oli_Print(f, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, r->asVMinWall);
        Oli_Print(f, "%s", "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
    if (EC2_Row_Shown(LightweightStrengths)) {
        Oli_Print(
            f,
            " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alphaLcc);
        Oli_Print(
            f,
            " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alphaLct);
    }
    if (EC2_Row_Shown(LightweightShear)) {
        Oli_Print(
            f,
            " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            r->cLRdC);
    }
    if (EC2_Row_Shown(LightweightShear) && r->vLMinMethod == 2) {
        Oli_Print(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, r->vLMin);
        Oli_Print(f, "%s", "             \n");
    }
    if (EC2_Row_Shown(LightweightShear) && r->vLMinMethod != 2) {
        Oli_Print(f, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, r->vLMin);
        Oli_Print(f, "%s", "             \n");
    }
    if (EC2_Row_Shown(LightweightShear)) {
        Oli_Print(f, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, r->kL1);
    }
    if (EC2_Row_Shown(LightweightShear) && r->nuLMethod == 2) {
        Oli_Print(f, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, r->nuL);
        Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (EC2_Row_Shown(LightweightShear) && r->nuLMethod != 2) {
        Oli_Print(f, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r->nuL);
        Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (EC2_Row_Shown(LightweightShear) && EC2_Row_Shown(LightweightTorsionNu) && r->nuLMethod == 2) {
        Oli_Print(f, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, r->nuLTorsion);
        Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (EC2_Row_Shown(LightweightShear) && EC2_Row_Shown(LightweightTorsionNu) && r->nuLMethod != 2) {
        Oli_Print(f, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r->nuLTorsion);
        Oli_Print(f, "%s", "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (EC2_Row_Shown(LightweightShear) && r->nu1LMethod == 2) {
        Oli_Print(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, r->nu1L);
        Oli_Print(f, "%s", "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        Oli_Print(f, "%s",
                  "                                                         Querkrafttragfähigkeit\n"_cp);
    }
    if (EC2_Row_Shown(LightweightShear) && r->nu1LMethod != 2) {
        Oli_Print(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, r->nu1L);
        Oli_Print(f, "%s", "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        Oli_Print(f, "%s",
                  "                                                         Querkrafttragfähigkeit\n"_cp);
    }
    if (EC2_Row_Shown(PlainConcreteStrengths)) {
        Oli_Print(
            f,
            " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alphaCcPl);
        Oli_Print(
            f,
            "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alphaCtPl);
    }
    if (EC2_Row_Shown(PlainConcreteShear) && r->naDeSwitch) {
        Oli_Print(
            f, "%s",
            " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
        Oli_Print(f, "%s",
                  "                                                         bei der Querkraftbemessung\n");
    }
    if (EC2_Row_Shown(PlainConcreteShear) && !r->naDeSwitch) {
        Oli_Print(
            f,
            " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
            r->kP);
        Oli_Print(f, "%s",
                  "                                                         bei der Querkraftbemessung\n");
    }
}

} // namespace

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
