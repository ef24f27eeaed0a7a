/*
 * Turns the fatigue load rows into axial forces and moments, lets the general section check
 * enlarge the tie, and carries that enlargement over to the stirrups and the final areas.
 * Check_Corbel_Fatigue drives it: it clears the results, fills a FatigueInput from the position,
 * runs Check_Fatigue_Section, stores the results and then has Print_Fatigue write them. The corbel
 * design must have run before, because its envelopes are the starting point and its final areas
 * are increased in place. The shared corbelMaterialSet is overridden for the check and restored
 * after printing. A failed value travels as a mark inside the number itself, so areas are tested
 * for it before arithmetic.
 */
#include "kaldo_ec2/konsole/engine/fatigue_127.h"

#include <cmath>
#include <vector>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/report_lines_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/bars.h"
#include "material/creep.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "stbnch/swing.h"

// With k1 = 0.85, betaCc = 1.0, alphaCc = 0.85, fck = 30 and gammaC = 1.5, fcd is 17.0 and the
// result is 0.85 * 17.0 * 0.88 = 12.7 N/mm2. The last factor lowers the strength further as the
// grade rises.
double Get_Concrete_Fatigue_Strength(double k1, double betaCc, double alphaCc, double fck, double gammaC) {
    // EN 1992-1-1, Eq. (3.15): f_cd = alpha_cc f_ck / gamma_c.
    const double fcd = gammaC > 0.001 ? alphaCc * fck / gammaC : 0.0;
    return k1 * betaCc * fcd * (1.0 - fck / 250.0);
}

namespace {

constexpr UnitSpelling kRaised = UnitSpelling::Raised;

// EN 1992-1-1, Eq. (6.77): the utilisation of the concrete under cyclic
// compression holds up to 1 (with the rounding of the printed ratio); a
// negative one says the right-hand side exceeds its limit.
bool Concrete_Fatigue_Holds(double utilisation) {
    // The mark is tested first because a failed value is a number too and could otherwise pass the
    // comparison. The margin lets 1.0005 pass, which would be printed as 1.00 or 1.000.
    return !Is_Failed_Value(utilisation) && utilisation <= 1.001;
}

// Writes results that are already in the model and in the input structure; it computes no new
// design values. The detail level decides the length: from 2 on the material laws (if additional
// information is wanted) and the forces of each load case, from 1 on the stresses, and at every
// level the tie, the concrete strut and the stirrups raised.
void Print_Fatigue(const PositionModel &m, std::FILE *out, int detail, const FatigueInput &in,
                   double fcdFat) {
    const char *p = reportLinePrefix;
    const MaterialSet &set = corbelMaterialSet;
    // The material set may hold no concrete or no steel, so each later use falls back to the
    // position's own value or to zero instead of reading a null entry.
    const ConcreteEntry *concrete = set.concreteCount > 0 ? set.concretes : nullptr;
    const SteelEntry *steel = set.steelCount > 0 ? set.steels : nullptr;
    const double fck = concrete ? concrete->fck : m.fck;
    // The bound of the concrete check drops for high grades: fck = 50 gives 0.9, fck = 55 gives
    // 0.8. The threshold of 54.9 keeps a stored 55 on the lower limit despite rounding.
    const double limit = fck >= 54.9 ? 0.8 : 0.9;

    if (detail >= 2) {
        if (m.printControl.printAdditionalInfo) {
            Set_Oli_Paragraph_Type(3);
            Write_Oli_Text(out, "%sNachweis im Grenzzustand der Gebrauchstauglichkeit", p);
            const int kind = set.analysisLaw;
            // A negative law number names no law, so the sentence ends there. Law 0 prints the
            // design strength and law 1 the mean strength. From 3 on the given modular ratio is
            // printed; law 2, or a ratio that is practically zero, ends in the last branch.
            if (kind >= 0) {
                Write_Oli_Text(out, " mit den Spannungsdehnungslinien\n");
                Write_Oli_Text(out, "%sfür Beton: "_cp, p);
                if (kind == 0) {
                    const double value = set.gammaC > 0.001 ? fck / set.gammaC : 0.0;
                    Write_Oli_Text(out, "nach ");
                    Write_Oli_Text(out, "%s mit f╬\\cd╬r = ║%sf╬\\ck╬r = %s"_cp, "3.1.7 (Bild 3.3)",
                                   multiplicationDot, Value_Unit_Text(Quantity::LawStrength, value).c_str());
                } else if (kind == 1) {
                    Write_Oli_Text(out, "nach ");
                    Write_Oli_Text(
                        out, "%s mit f╬\\c╬r = f╬\\cm╬r = %s"_cp, "3.1.5 (Bild 3.2)",
                        Value_Unit_Text(Quantity::LawStrength, concrete ? concrete->fcm : m.fcm).c_str());
                } else if (kind >= 3 && set.modularRatio > 0.001) {
                    Write_Oli_Text(out, "linear mit %s ",
                                   Quantity_Text(Quantity::ModularRatio, set.modularRatio).c_str());
                } else {
                    // The ratio is formed from the moduli here: es = 200000 and ecm = 33000 give
                    // 6.06. A missing ecm prints 0 instead of dividing by zero.
                    const double ecm = concrete ? concrete->ecm : m.ecm;
                    const double es = steel ? steel->es : m.es[0];
                    Write_Oli_Text(
                        out, "linear mit %s",
                        Quantity_Text(Quantity::ModularRatioOfModuli, ecm > 0.001 ? es / ecm : 0.0).c_str());
                }
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out, "%sfür die Bewehrung: nach "_cp, p);
                Write_Oli_Text(out, "%s mit f╬\\y╬r = f╬\\yk╬r"_cp, "3.2.7 (Bild 3.8)");
                // The set holds the design tensile strength, so multiplying by gammaS brings back
                // the characteristic one. For B500B the value is replaced by Get_Steel_Ftk, which
                // receives epsUk by address and can set the strain as well.
                double ft = steel ? steel->ftd * set.gammaS : 0.0;
                double epsUk = steel ? steel->epsUk : 0.0;
                if (steel && steel->classIndex == kSteelB500B)
                    ft = Get_Steel_Ftk(kSteelB500B, steel->fyk, &epsUk);
                Write_Oli_Text(out, ", %s und %s", Quantity_Text(Quantity::FatigueSteelTensile, ft).c_str(),
                               Quantity_Text(Quantity::FatigueSteelStrain, epsUk).c_str());
                Write_Oli_Text(out, "\n");
            } else {
                Write_Oli_Text(out, "\n");
            }
            Set_Oli_Paragraph_Type(4);
        }
        Write_Oli_Text(out, "%sBemessungsgrößen / Ermüdungsspannungen bei endgültiger Bewehrung:\n"_cp, p);
        // The forces are read through pointers into arrays that belong to Check_Corbel_Fatigue, so
        // this must run while that function is still active.
        for (int k = 0; k < in.loadCount; ++k) {
            Write_Oli_Text(out, "%sLk %d: ", p, k + 1);
            Write_Oli_Text(out, "%s", Quantity_Text(Quantity::FatigueAxialForce, in.axialForces[k]).c_str());
            Write_Oli_Text(out, ", M╬\\Ed╬r = "_cp);
            Write_Oli_Text(out, "A%súa"_cp, multiplicationDot);
            Write_Oli_Text(out, "+H%s(h╬\\k╬r/2+úh)"_cp, multiplicationDot);
            Write_Oli_Text(out, " = %s", Value_Unit_Text(Quantity::FatigueMoment, in.moments[k]).c_str());
            Write_Oli_Text(out, "\n");
        }
    } else if (detail == 1) {
        Write_Oli_Text(out, "%sErmüdungsspannungen bei endgültiger Bewehrung:\n"_cp, p);
    }
    if (detail >= 1) {
        Write_Oli_Text(out, "%s", p);
        // Both steel figures belong to the top layer, where the tie lies: its largest and its
        // smallest stress. Their difference is the stress range printed below.
        Write_Oli_Text(out, "%s, ", Quantity_Text(Quantity::SteelStressTop, in.topStressMax).c_str());
        Write_Oli_Text(out, "%s, ", Quantity_Text(Quantity::SteelStressBottom, in.topStressMin).c_str());
        Write_Oli_Text(out, "%s, ", Quantity_Text(Quantity::ConcreteStressMax, in.concreteStressMax).c_str());
        Write_Oli_Text(out, "%s", Quantity_Text(Quantity::ConcreteStressMin, in.concreteStressMin).c_str());
        Write_Oli_Text(out, "\n");
    }

    Write_Oli_Text(out, "%sZuggurtbewehrung: ", p);
    Write_Oli_Text(
        out, "%s, ",
        Quantity_Text(Quantity::FatigueStressDifferenceLimit, m.fatigueStressDifference, kRaised).c_str());
    Write_Oli_Text(out, "%s",
                   Quantity_Text(Quantity::FatigueStressRange, m.fatigueStressRangeResult, kRaised).c_str());
    // An increase is printed above 0.001 and a negative value is printed as an error. In between
    // nothing is added, which means the tie of the design suffices.
    if (m.fatigueExtraAsh > 0.001)
        Write_Oli_Text(out, "  %s  %s"_cp, "ê"_cp,
                       Quantity_Text(Quantity::FatigueExtraTieArea, m.fatigueExtraAsh).c_str());
    else if (m.fatigueExtraAsh < 0.0)
        Write_Oli_Text(out, "%s", "A╬\\s,h,fat╬r Fehler"_cp);
    Write_Oli_Text(out, "\n");

    Write_Oli_Text(out, "%sBetondruckstrebe (%s bei %s):\n", p,
                   Quantity_Text(Quantity::FatigueConcreteStrength, fcdFat, kRaised).c_str(),
                   Quantity_Text(Quantity::FatigueLoadingAge, m.firstLoadingAge).c_str());
    Write_Oli_Text(out, "%s |%s╬\\c,max╬r|/f╬\\cd,fat╬r %s 0.5 + 0.45%s|%s╬\\c,min╬r|/f╬\\cd,fat╬r %s %s"_cp,
                   p, "╠"_cp, "¾"_cp, multiplicationDot, "╠"_cp, "¾"_cp,
                   Value_Text(Quantity::FatigueConcreteLimit, limit).c_str());
    const double rhs = in.concreteRhs;
    // Sides that differ by no more than 0.01 are printed as equal, so 0.704 against 0.700 appears
    // as 0.700 on both sides. This touches the printed line alone.
    const double lhs = std::fabs(in.concreteLhs - rhs) <= 0.01 ? rhs : in.concreteLhs;
    char limitText[sizeof(QuantityText{}.text) + 16];
    std::snprintf(limitText, sizeof limitText, " %s %s",
                  Get_Comparison_Sign(static_cast<float>(rhs), static_cast<float>(limit)),
                  Value_Text(Quantity::FatigueConcreteLimit, limit).c_str());
    char lhsSign[16];
    std::snprintf(lhsSign, sizeof lhsSign, "%s",
                  Get_Comparison_Sign(static_cast<float>(lhs), static_cast<float>(rhs)));
    // The verdict comes from the stored utilisation, the same test that decides the return value
    // of the check, and not from the rounded sides printed beside it.
    const bool ok = Concrete_Fatigue_Holds(m.fatigueConcreteUtilization);
    Write_Oli_Text(out, " %s %s %s %s%s  %s\n", "ê"_cp,
                   Value_Text(Quantity::FatigueConcreteRatio, lhs).c_str(), lhsSign,
                   Value_Text(Quantity::FatigueConcreteRatio, rhs).c_str(), limitText,
                   ok ? Get_Ok_Verdict() : Get_Not_Ok_Verdict());

    // The absolute value lets a negative figure through too, so it is printed and not silently
    // dropped.
    const bool vert = std::fabs(m.fatigueExtraAsbv) > 0.01;
    const bool horiz = std::fabs(m.fatigueExtraAsbh) > 0.01;
    if (vert || horiz) {
        Write_Oli_Text(out, "%sSpaltzugbewehrung proportional zur Zuggurtbewehrung:\n", p);
        struct Raise {
            bool shown;
            const char *direction;
            double value;
        };
        const Raise raises[2] = {{vert, "v", m.fatigueExtraAsbv}, {horiz, "h", m.fatigueExtraAsbh}};
        for (const Raise &r : raises) {
            if (!r.shown) continue;
            Write_Oli_Text(out, "%s úA╬\\sb,%s,fat╬r"_cp, p, r.direction);
            if (detail >= 2)
                Write_Oli_Text(out, " = A╬\\sb,%s╬r%s((A╬\\s,h╬r+úA╬\\s,h,fat╬r)/A╬\\s,h╬r-1)"_cp,
                               r.direction, multiplicationDot);
            Write_Oli_Text(out, " = %s\n",
                           Value_Unit_Text(Quantity::FatigueExtraStirrupArea, r.value).c_str());
        }
    }
    // The totals are worth printing once something was raised. The final areas already contain the
    // extras at this point, because the check updates them before it prints.
    if (std::fabs(m.fatigueExtraAsh) > 0.01 || vert || horiz)
        Print_Required_Reinforcement(&m, -1, out, "╬_Gesamt╬r"_cp, 1);
}

// The extra stirrup area in proportion to the raised tie.
CheckedValue Raised_Stirrups(double factor, double envelope) {
    // The factor is the relative growth of the tie: 0.2 on an envelope of 2.5 gives an extra of
    // 0.5. A negative or tiny product becomes zero, so stirrups are not reduced.
    if (Is_Failed_Value(envelope)) return Failed_Value();
    const double extra = factor * envelope;
    return CheckedValue{extra < 0.001 ? 0.0 : extra};
}

// A final area with an extra: a failed extra fails it, a failed one stays.
double Grown_Final(double final, const CheckedValue &extra) {
    // Adding to a failed area could turn its mark into an ordinary number, so it is returned
    // untouched. An extra of up to 0.01 leaves the area as it is.
    if (Is_Failed_Value(final)) return final;
    return Marked_Value(extra.outcome, extra.value > 0.01 ? final + extra.value : final);
}

} // namespace

// Calling this twice without a new design in between adds the extras to the final areas a second
// time. designFailed is set on failure but not cleared on success, so an earlier failure of the
// design survives.
int Check_Corbel_Fatigue(PositionModel *model, std::FILE *printList, int detailLevel) {
    if (!model) return 1;
    PositionModel &m = *model;
    // Cleared before the first return, so a position to which the check does not apply keeps no
    // results from an earlier run.
    m.fatigueStressRangeResult = m.fatigueExtraAsh = m.fatigueExtraAsbv = m.fatigueExtraAsbh = 0.0;
    m.fatigueConcreteUtilization = 0.0;
    // A stress range needs two states, so fewer than two load rows count as not applicable.
    if (!Is_Fatigue_Configuration(m) || !m.fatigueCheck || m.fatigueLoadCount < 2 || !m.fatigueLoads)
        return 1;
    // A failed design has no tie to check; the design already stands as failed.
    if (Is_Failed_Value(m.envMainTie)) return 0;
    // The material set is normally left over from the corbel design; it is built here if that has
    // not happened.
    if (!corbelMaterialSetReady && Setup_Corbel_Material(&m) != 0) {
        m.designFailed = 1;
        return 0;
    }

    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    const bool bridge = m.normCode == kNormBridges;
    const double k1 = bridge ? annex->k1FatigueBridge : annex->k1Fatigue;
    // The bridge norm takes precedence: a lightweight bridge corbel still uses the bridge
    // coefficient.
    const double alphaCc = bridge                  ? annex->alphaCcBridge
                           : m.lightweightConcrete ? annex->alphaLcc
                                                   : annex->alphaCc;
    // An age that was not entered counts as 28 days, the reference age of concrete strength.
    const double t0 = m.firstLoadingAge > 0.01 ? m.firstLoadingAge : 28.0;
    const double betaCc = Get_Strength_Development_Beta_Cc(0, t0);
    const double fcdFat =
        Get_Concrete_Fatigue_Strength(k1, betaCc, alphaCc, m.fck, m.safetyFactors.gammaCFat);

    FatigueInput in;
    Clear_Fatigue_Input(&in);
    const int n = m.fatigueLoadCount;
    // These vectors own the arrays the input structure points to. The shear forces stay zero and
    // are switched off below.
    std::vector<double> axial(n, 0.0), moments(n, 0.0), shear(n, 0.0);

    // From here to the restore at the end there must be no early return, or the shared material
    // set would keep the overrides for later calculations.
    Apply_Material_Design_Overrides(&corbelMaterialSet, 0.0, 0.0, 1);
    in.shape = 0;
    in.width = m.corbelWidth;
    in.height = m.corbelHeight;
    in.topAxisDistance = m.tieAxisDistance;
    in.bottomAxisDistance = m.tieAxisDistance;
    in.materialSet = &corbelMaterialSet;
    in.steelStressRangeLimit = m.fatigueStressDifference;
    in.concreteFatigueStrength = fcdFat;
    in.stirrupStressRangeLimit = 0.0;
    in.stirrupAngle = 90.0;
    in.simplifiedCheck = 1;
    in.checkSteel = 1;
    in.checkConcrete = 1;
    in.useShearForces = 0;
    in.shearMemberKind = 0;
    in.stirrupSteelClass = 13;
    in.strutAngleDeg = static_cast<int>(Round_to_Integer(m.strutAngle));
    in.fixedStrutRule = 0;
    // The tie is the one layer given. The check starts from the area the design found and returns
    // the enlarged area in the same field.
    in.bottomArea = 0.0;
    in.topArea = m.envMainTie;
    in.stirrupArea = 0.0;
    in.loadCount = n;
    // With 200000 N at 20 cm, 50000 N horizontally, a corbel height of 40 cm and a load height of
    // 5 cm, the sum is 4000000 + 25 * 50000 = 5250000 N cm, which is stored as -52.5 kNm. The
    // axial force of that row is 50 kN.
    for (int k = 0; k < n; ++k) {
        const LoadEntry &row = m.fatigueLoads[k];
        axial[k] = row.horizontalForce * 0.001;
        // N cm to kNm; negative: tension at the top, where the tie lies.
        moments[k] = -(row.verticalForce * m.loadDistance +
                       (m.corbelHeight / 2.0 + m.loadHeight) * row.horizontalForce) *
                     1e-5;
    }
    in.axialForces = axial.data();
    in.moments = moments.data();
    in.shearForces = shear.data();

    // Both conditions are needed: a return code alone leaves topArea as the check delivered it.
    if (Check_Fatigue_Section(1, &in) != 0 && Is_Failed_Value(in.bottomArea)) in.topArea = kFailedMark;

    m.fatigueStressRangeResult = in.topStressMax - in.topStressMin;
    // The tie the check adds to the design's; the mark of a failed bottom
    // layer in topArea fails it.
    const double deltaA = in.topArea - m.envMainTie;
    const CheckedValue extraTie{deltaA, Outcome_Of(deltaA)};
    m.fatigueConcreteUtilization = in.concreteUtilization;
    m.fatigueExtraAsh = Marked_Value(extraTie);
    CheckedValue extraVert, extraHoriz;
    // If the tie failed there is no growth to pass on, and the two stirrup extras in the model
    // stay at the zero set at the start.
    if (!Is_Failed(extraTie)) {
        // Without a tie from the design there is nothing to scale the stirrups by.
        const double factor = m.envMainTie > 0.001 ? in.topArea / m.envMainTie - 1.0 : 0.0;
        // A tie raised from 5.0 to 6.0 gives the factor 0.2, and each stirrup direction grows by
        // the same share of its envelope.
        extraVert = Raised_Stirrups(factor, m.envStirrupsVert);
        extraHoriz = Raised_Stirrups(factor, m.envStirrupsHoriz);
        m.fatigueExtraAsbv = Marked_Value(extraVert);
        m.fatigueExtraAsbh = Marked_Value(extraHoriz);
    }
    // The extras go onto the final areas, which can differ from the envelopes; the envelopes
    // themselves stay as the design left them.
    m.finalMainTie = Grown_Final(m.finalMainTie, extraTie);
    m.finalStirrupsVert = Grown_Final(m.finalStirrupsVert, extraVert);
    m.finalStirrupsHoriz = Grown_Final(m.finalStirrupsHoriz, extraHoriz);

    int result = 1;
    // A final area that already carried a failure before this check also leads to a failed result
    // here.
    if (Is_Failed_Value(m.finalMainTie) || Is_Failed_Value(m.finalStirrupsVert) ||
        Is_Failed_Value(m.finalStirrupsHoriz) || !Concrete_Fatigue_Holds(m.fatigueConcreteUtilization)) {
        m.designFailed = 1;
        result = 0;
    }
    // Printed before the restore because the report reads the material set with which the check
    // was calculated.
    if (printList) Print_Fatigue(m, printList, detailLevel, in, fcdFat);
    Restore_Material_Design_Overrides(&corbelMaterialSet);
    return result;
}
