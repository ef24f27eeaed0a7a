/*
 * Works out, for one reinforcement direction, the concrete cover and minimum concrete strength
 * that the exposure classes ask for, compares them with the given values and optionally prints the
 * derivation. Tables indexed by class give the strength, and the active annex record gives the
 * cover and its allowance. Check_Durability_Cover finishes all numbers before it prints, so the
 * result is the same with or without a print list. Inputs and result are in cm, while the
 * calculation and the printed covers are in mm. No state is kept between calls.
 */
#include "kaldo_ec2/durability.h"

#include <algorithm>
#include <cstring>

#include "host/base/cp850.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

using Q = Quantity;

// DIN EN 1992-1-1/NA, Table E.1DE: minimum strength classes, as indices
// into kMinimumClassNames. The abrasion classes XM1, XM2 and XM3 ask C30/37,
// C35/45 and C35/45 (XM2 as without a surface treatment: none is known here).
constexpr int kCorrosionMinimumClass[kCorrosionClassCount] = {-1, 0, 1, 1, 2, 3, 4, 5, 5, 4, 5, 5};
// The index is the attack class and the value an index into kMinimumClassNames. The -1 at index 0
// means no demand, and it is the one entry that must not be used to look up a name.
constexpr int kAttackMinimumClass[kAttackClassCount] = {-1, 3, 5, 5, 4, 3, 5, 5, 4, 5, 5};
// The leading blank belongs to the printed text.
const char *const kMinimumClassNames[6] = {" C12/15", " C16/20", " C20/25", " C25/30", " C30/37", " C35/45"};
const char *const kAttackClassNames[kAttackClassCount] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1",
                                                          "XA2", "XA3", "XM1", "XM2", "XM3"};

// QT gives a text that stands alone in the line; VU is used after an equals sign that the format
// string writes itself.
QuantityText QT(Quantity q, double value) { return Quantity_Text(q, value); }
QuantityText VU(Quantity q, double value) { return Value_Unit_Text(q, value); }

double Not_Negative(double x) { return x < 0 ? 0 : x; }

// EN 1992-1-1, Eq. (4.2) without the bond term: c_min,dur + dc_dur,gamma -
// dc_dur,st - dc_dur,add in mm, at least 10 mm.
double Min_Cover_Durability_Mm(const AnnexRecordEC2 *annex, int k) {
    // The annex values are in cm. With 1.5 + 0.5 - (0 + 0) = 2.0 the result is 20 mm; a sum of 0.8
    // is raised to 10 mm.
    const double cm =
        annex->cMinDur[k] + annex->deltaCDurGamma[k] - (annex->deltaCDurSt + annex->deltaCDurAdd);
    return cm >= 1.0 ? 10.0 * cm : 10.0;
}

// EN 1992-1-1, 4.4.1.3(1)P; DIN EN 1992-1-1/NA, NDP 4.4.1.3(1): 10 mm for X0 and XC1.
double Deviation_Allowance_Mm(const AnnexRecordEC2 *annex, int k) {
    // Indices 1 and 2 are X0 and XC1. The annex holds its allowance in cm, hence the factor 10.
    return (annex->naDeSwitch && k <= 2) ? 10.0 : 10.0 * annex->deltaCDev;
}

} // namespace

const char *Get_Attack_Class_Name(int index) {
    return (index >= 0 && index < kAttackClassCount) ? kAttackClassNames[index] : "";
}

// The stricter of the two demands wins. As -1 lies below each real index, a class without a demand
// drops out of the maximum, and two of them leave -1. XC4 (index 5) asks 3 and XF2 (index 2) asks
// 5, so the result is 5, C35/45.
int Get_Minimum_Strength_Class(int corrosionClass, int attackClass) {
    const int a = (corrosionClass > 0 && corrosionClass < kCorrosionClassCount)
                      ? kCorrosionMinimumClass[corrosionClass]
                      : -1;
    const int b =
        (attackClass > 0 && attackClass < kAttackClassCount) ? kAttackMinimumClass[attackClass] : -1;
    return std::max(a, b);
}

// A chosen cover of 0.01 cm or less counts as not given and yields 0. For a nominal 3.5 cm,
// 3.49995 still passes and 3.499 does not.
int Is_Cover_Below_Nominal(double nominalCover, double chosenCover) {
    // 0.001 mm of tolerance, as the cover is printed in whole millimetres.
    return chosenCover > 0.01 && chosenCover < nominalCover - 0.0001 ? 1 : 0;
}

// The nominal cover is the largest of the durability cover and the bond covers of stirrups and
// bars. The strength and axis distance checks come afterwards and replace the result by -1.0; the
// print still shows the computed cover. A chosen cover that is too small changes the printed
// verdict but not the result.
double Check_Durability_Cover(int corrosionClass, int attackClass, int axisSum, double barDiameter,
                              double stirrupDiameter, double axisDistance, double fck, double chosenCover,
                              const char *direction, std::FILE *printList, int detailLevel, int lightweight) {
    // An index beyond the class lists (a damaged file) asks for nothing.
    if (corrosionClass < 0 || corrosionClass >= kCorrosionClassCount) corrosionClass = 0;
    if (attackClass < 0 || attackClass >= kAttackClassCount) attackClass = 0;
    // Nothing is printed in this case, even with a print list.
    if (corrosionClass == 0 && attackClass == 0) return 0;
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // From here on lengths are in mm. Negative inputs become 0, which the thresholds below treat
    // as not given.
    const double phiL = 10.0 * Not_Negative(barDiameter);
    const double phiB = 10.0 * Not_Negative(stirrupDiameter);
    const double given = 10.0 * Not_Negative(axisDistance);
    const double cv = 10.0 * Not_Negative(chosenCover);
    const bool longBars = phiL > 0.01;
    const bool stirrups = phiB > 0.01;
    const int minClass = Get_Minimum_Strength_Class(corrosionClass, attackClass);
    const char *prefix = "";
    // EN 1992-1-1, 11.4.2 (1): c_min,b of a lightweight concrete is 5 mm larger.
    const double bondExtra = lightweight ? 5.0 : 0.0;
    // Printed next to the diameter in the bond formula, so it must state the same amount as
    // bondExtra.
    const char *bondTerm = lightweight ? "+5 mm" : "";

    double result = 0;
    double cMin = 0, deltaC = 0, cNomPlain = 0, cNom = 0, deltaCb = 0, cNomB = 0, cNomL = 0,
           cNomLEffective = 0;
    double minAxis = 0;
    if (corrosionClass > 0) {
        cMin = Min_Cover_Durability_Mm(annex, corrosionClass);
        deltaC = Deviation_Allowance_Mm(annex, corrosionClass);
        // cNomPlain keeps the durability cover for the print, while cNom may still be raised by
        // the bond covers.
        cNom = cNomPlain = cMin + deltaC; // EN 1992-1-1, Eq. (4.1)
        if (longBars || stirrups) {
            // EN 1992-1-1, Table 4.2: c_min,b = bar diameter.
            deltaCb = annex->naDeSwitch ? 10.0 : deltaC;
            if (stirrups) {
                // Example with 8 mm stirrups, 20 mm bars, normal concrete and 10 mm allowance: the
                // stirrups need 18 mm and the bars 30 mm. Measured to the stirrups, the bars need
                // 30 - 8 = 22 mm. If durability asks 20 mm, cNom becomes 22 mm and the result 2.2
                // cm.
                cNomB = phiB + bondExtra + deltaCb;
                cNom = std::max(cNom, cNomB);
                if (longBars) {
                    cNomL = phiL + bondExtra + deltaCb;
                    // The bars lie inside the stirrups: their cover is the stirrups' plus phi_b.
                    cNomLEffective = cNomL - phiB;
                    cNom = std::max(cNom, cNomLEffective);
                }
            } else {
                // Without stirrups the cover is measured to the bars themselves, so nothing is
                // subtracted.
                cNomL = cNomLEffective = phiL + bondExtra + deltaCb;
                cNom = std::max(cNom, cNomL);
            }
        }
        // Distance from the concrete surface to the bar axis, built on the chosen cover if there
        // is one and otherwise on cNom. In the example above it is 22 + 10 + 8 = 40 mm; axisSum
        // adds one more bar diameter and gives 60 mm.
        minAxis = (cv > 0.1 ? cv : cNom) + phiL / 2 + phiB + (axisSum ? phiL : 0);
        result = cNom / 10.0;
    }
    double fckMin = 0;
    // A minimum class of -1 skips the strength check. An fck of 0.01 or less counts as not given
    // and cannot fail it.
    if (minClass >= 0) {
        fckMin = Get_Concrete_Fck(4, minClass + 5);
        if (fck > 0.01 && fck < fckMin - 0.001) result = -1.0;
    }
    // Distances are compared in mm, with 0.001 mm of tolerance against rounding.
    if (corrosionClass > 0 && longBars && given > 0.01 && given < minAxis - 0.001) result = -1.0;

    if (!printList) return result;

    // The label stays empty for a direction text shorter than two characters; a long one is cut to
    // fit the buffer.
    char label[64] = "";
    if (direction && std::strlen(direction) >= 2)
        std::snprintf(label, sizeof label, "\xCE_%s\xCEr: ", direction);
    Write_Oli_Text(printList, "%s%sMindestfestigkeitsklasse", prefix, label);
    if (corrosionClass > 0) Write_Oli_Text(printList, "%s", ", Betondeckung");
    Write_Oli_Text(printList, "\n");

    // Ends the cover line for each detail level. The comparison appears only with a chosen cover,
    // and its verdict comes from Is_Cover_Below_Nominal, which takes cm; therefore cNom is divided
    // by 10 while chosenCover is passed as it came in.
    auto closingCover = [&]() {
        Write_Oli_Text(printList, "%s", QT(Q::DurabilityNominalCover, cNom).c_str());
        if (cv > 0.1)
            Write_Oli_Text(printList, " %s %s  %s", Get_Comparison_Sign(cNom, cv),
                           QT(Q::DurabilityChosenCover, cv).c_str(),
                           Is_Cover_Below_Nominal(cNom / 10.0, chosenCover) ? Get_Not_Ok_Verdict()
                                                                            : Get_Ok_Verdict());
        Write_Oli_Text(printList, "\n");
    };
    if (corrosionClass > 0) {
        const bool bars = longBars || stirrups;
        // The name lookup is valid because a corrosion class above 0 has a table entry of 0 or
        // more.
        Write_Oli_Text(printList, "%s  infolge Bewehrungskorrosion %s  ê %s"_cp, prefix,
                       annex->exposureClassNames[corrosionClass],
                       kMinimumClassNames[kCorrosionMinimumClass[corrosionClass]]);
        // Level 0 prints just the final cover, level 1 adds the partial covers, and other levels
        // print the whole derivation. Without bars and stirrups there is no bond part, so the
        // closing comparison is left out.
        if (detailLevel == 0) {
            if (bars) {
                Write_Oli_Text(printList, ", ");
                closingCover();
            } else {
                Write_Oli_Text(printList, "\n");
            }
        } else if (detailLevel == 1) {
            Write_Oli_Text(printList, ", %s", QT(Q::DurabilityNominalCover, cNomPlain).c_str());
            if (!bars) {
                Write_Oli_Text(printList, "\n");
            } else {
                if (stirrups)
                    Write_Oli_Text(printList, ", c╬\\nom,b╬r = %s"_cp,
                                   VU(Q::DurabilityNominalCover, cNomB).c_str());
                if (longBars)
                    Write_Oli_Text(printList, ", c╬\\nom,l╬r = %s"_cp,
                                   VU(Q::DurabilityNominalCover, cNomLEffective).c_str());
                // With both partial covers the line would grow long, so the conclusion moves to a
                // new one.
                if (stirrups && longBars) Write_Oli_Text(printList, "\n%s", prefix);
                Write_Oli_Text(printList, "%s", " ê "_cp);
                closingCover();
            }
        } else {
            Write_Oli_Text(printList, ", %s", QT(Q::DurabilityMinCover, cMin).c_str());
            Write_Oli_Text(printList, ", %s", QT(Q::CoverAllowance, deltaC).c_str());
            Write_Oli_Text(printList, ", c╬\\nom╬r = c╬\\min╬r+úc = %s"_cp,
                           VU(Q::DurabilityNominalCover, cNomPlain).c_str());
            Write_Oli_Text(printList, "\n");
            if (!bars) {
                Write_Oli_Text(printList, "\n");
            } else {
                Write_Oli_Text(printList, "%szur Sicherstellung des Verbunds\n", prefix);
                if (stirrups) {
                    Write_Oli_Text(printList, "%sfür die Bügelbewehrung:"_cp, prefix);
                    Write_Oli_Text(printList, " c╬\\min,b╬r = î╬\\sb╬r%s = %s"_cp, bondTerm,
                                   VU(Q::DurabilityMinCover, phiB + bondExtra).c_str());
                    Write_Oli_Text(printList, ", %s", QT(Q::CoverAllowance, deltaCb).c_str());
                    Write_Oli_Text(printList, ", c╬\\nom,b╬r = c╬\\min,b╬r+úc = %s"_cp,
                                   VU(Q::DurabilityNominalCover, cNomB).c_str());
                    Write_Oli_Text(printList, "\n");
                }
                if (longBars) {
                    Write_Oli_Text(printList, "%sfür die Längsbewehrung:"_cp, prefix);
                    Write_Oli_Text(printList, " c╬\\min,l╬r = î╬\\s╬r%s = %s"_cp, bondTerm,
                                   VU(Q::DurabilityMinCover, phiL + bondExtra).c_str());
                    Write_Oli_Text(printList, ", %s", QT(Q::CoverAllowance, deltaCb).c_str());
                    Write_Oli_Text(printList, ", c╬\\nom,l╬r = c╬\\min,l╬r+úc = %s"_cp,
                                   VU(Q::DurabilityNominalCover, cNomL).c_str());
                    Write_Oli_Text(printList, "\n");
                }
                // Shows the step from the bars' own cover to the one measured at the stirrups, 30
                // - 8 = 22 mm in the example. It needs both kinds of reinforcement.
                if (stirrups && longBars)
                    Write_Oli_Text(printList, "%s  ê c╬\\nom,b╬r = c╬\\nom,l╬r-î╬\\sb╬r = %s\n"_cp, prefix,
                                   VU(Q::DurabilityNominalCover, cNomLEffective).c_str());
                Write_Oli_Text(printList, "%sBetondeckung", prefix);
                if (stirrups) Write_Oli_Text(printList, "%s", " zur Bügelbewehrung"_cp);
                Write_Oli_Text(printList, ": ");
                closingCover();
            }
        }
    }
    if (attackClass > 0) {
        Write_Oli_Text(printList, "%s  infolge Betonangriff %s  %s %s\n", prefix,
                       Get_Attack_Class_Name(attackClass), "ê"_cp,
                       kMinimumClassNames[kAttackMinimumClass[attackClass]]);
    }
    // The governing class of both exposures. The verdict uses the same 0.001 tolerance as the
    // check that set the result.
    if (minClass >= 0) {
        Write_Oli_Text(printList, "%sMindestbetongüte %s"_cp, prefix, kMinimumClassNames[minClass]);
        if (fck > 0.01)
            Write_Oli_Text(printList, " mit %s %s vorh %s  %s", QT(Q::CharacteristicStrength, fckMin).c_str(),
                           Get_Comparison_Sign(fckMin, fck), QT(Q::CharacteristicStrength, fck).c_str(),
                           fck > fckMin - 0.001 ? Get_Ok_Verdict() : Get_Not_Ok_Verdict());
        Write_Oli_Text(printList, "\n");
    }
    if (phiL > 0.1 && given > 0.1) {
        Write_Oli_Text(printList, "%sMindestachsabstand (für nur eine Bewehrungslage) min d"_cp, prefix);
        // The printed terms mirror the sum in minAxis, including the choice between chosen and
        // nominal cover. A change to that sum must be made here too.
        if (detailLevel == 2) {
            Write_Oli_Text(printList, "%s", cv > 0.1 ? " = c╬\\v╬r"_cp : " = c╬\\nom╬r"_cp);
            if (axisSum) Write_Oli_Text(printList, "%s", "+î╬\\sl╬r"_cp);
            if (stirrups) Write_Oli_Text(printList, "%s", "+î╬\\sb╬r"_cp);
            Write_Oli_Text(printList, "%s", "+î╬\\sl╬r/2"_cp);
        }
        Write_Oli_Text(printList, " = %s", VU(Q::MinAxisDistanceMm, minAxis).c_str());
        Write_Oli_Text(printList, "\n");
    }
    return result;
}
