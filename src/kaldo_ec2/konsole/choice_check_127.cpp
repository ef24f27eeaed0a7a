/*
 * Prints the reinforcement chosen for a corbel group by group beside the required values, with a
 * verdict on the comparisons. Print_Reinforcement_Check first finds out which bar groups take
 * part, then goes through covers, bars, anchorage and axis distances, and ends with collected
 * notes. CheckRun carries model, choice, print file and unit through the shared line formats. The
 * printing pass is also the check: redVerdictWritten is cleared at the start and stored as
 * choiceError at the end. Some results of early groups, such as a beam tie that needs loops, steer
 * what later groups print.
 */
#include "kaldo_ec2/konsole/choice_check_127.h"

#include <algorithm>
#include <cmath>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/corbel_shared.h"
#include "kaldo_ec2/konsole/spacing_127.h"
#include "material/bars.h"
#include "material/detailing.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

// The choice stores diameters as indices, not as sizes. Cm serves the calculations and the tests
// for presence, Mm the printed bar sizes.
double Cm(int index) { return Get_Bar_Diameter_Cm(index, -1.0); }
int Mm(int index) { return Get_Bar_Diameter_Mm(index, -1.0); }

// Holds references to model and choice, so it may live no longer than the call that creates it.
struct CheckRun {
    const PositionModel &m;
    const ReinforcementChoice &c;
    std::FILE *f;
    const char *unit; // "/m" for a beam corbel

    // Every format is one of this module's literals.
    void Text(const char *format, auto... args) const {
        // A text without arguments goes through "%s", so a percent sign in it is printed as it
        // stands and not taken for a format.
        if constexpr (sizeof...(args) == 0)
            Write_Oli_Text(f, "%s", format);
        else
            Write_Oli_Text(f, format, args...);
    }

    static const char *Verdict(bool ok) { return ok ? Get_Ok_Verdict() : Get_Not_Ok_Verdict(); }

    // The chosen value against a required lower limit: "  >  erf ... = x cm  ok".
    void Chosen_Against(const char *format, double chosen, double required) const {
        // The format has to take sign, required value and verdict in this order. The verdict
        // allows 0.01 of rounding: 2.995 against 3.00 passes, 2.98 does not.
        Text(format, Get_Lower_Limit_Sign(chosen, required), required, Verdict(chosen > required - 0.01));
    }

    // The provided area of a group against the requirement R (the area line).
    void Area_Line(const char *providedFormat, const char *requiredFormat, const char *failedFormat,
                   double provided, double required) const {
        // The requirement has three meanings. Above 0.01 it is compared, below -0.1 it stands for
        // a failed design and gets the negative verdict without a number, and anything between
        // prints the provided area alone. The sign is formed with the same 0.01 allowance as the
        // verdict, so both agree at 4.995 against 5.00.
        Text(providedFormat, provided, unit);
        if (required > 0.01)
            Text(requiredFormat, Get_Lower_Limit_Sign(provided, required - 0.01), required, unit,
                 Verdict(provided > required - 0.01));
        else if (required < -0.1)
            Text(failedFormat, Get_Not_Ok_Verdict());
        Text("\n");
    }
};

} // namespace

void Print_Reinforcement_Check(PositionModel *model, std::FILE *printList, int detailLevel) {
    // Cleared before the null test, so a call without a model does not leave an old value behind.
    redVerdictWritten = 0;
    if (!model) return;
    PositionModel &m = *model;
    // The verdicts arise while printing, so without a print file nothing is checked and the choice
    // counts as free of errors.
    if (!printList) {
        m.choiceError = 0;
        return;
    }
    const ReinforcementChoice &c = m.reinforcement;
    const bool beam = Is_Beam_Corbel(m);
    const bool support = Is_Support_Corbel(m);
    const bool atColumn = Is_Load_Corbel_At_Column(m);
    const bool beamSide = Is_Support_Or_At_Beam(m);
    const char *p = reportLinePrefix;
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    const CheckRun run{m, c, printList, beam ? "/m" : ""};
    const char *member = atColumn ? "Stütze"_cp : "Träger"_cp;
    // The requirements after the fatigue raise: a choice that fails fatigue is not ok.
    const double reqMain = m.finalMainTie;
    const double reqSplitVert = m.finalStirrupsVert;
    const double reqSplitHor = m.finalStirrupsHoriz;

    // Bar diameters that take part (cm, 0 = group absent).
    double dMain = 0.0;
    // A beam corbel has its tie as stirrups at a spacing, other corbels as counted bars in layers.
    // The first layer decides whether the tie is present and gives its diameter.
    if (beam ? (c.mainTieSpacing > 0.01 && c.mainTieLegs > 0)
             : (c.mainTieLayerCount > 0 && c.mainTieBars[0] > 0))
        dMain = Cm(c.mainTieDiameter[0]);
    double dSusp = 0.0;
    if (beam ? (c.suspensionSpacing > 0.01 && c.suspensionLegs > 0)
             : (c.suspensionCount > 0 && c.suspensionLegs > 0))
        dSusp = Cm(c.suspensionDiameter);
    // Longitudinal bars of the corbel itself exist for beam corbels alone; elsewhere counts left
    // in the record are ignored.
    const double dCorbelTop = beam && c.corbelLongTopCount > 0 ? Cm(c.corbelLongTopDiameter) : 0.0;
    const double dCorbelBottom = beam && c.corbelLongBottomCount > 0 ? Cm(c.corbelLongBottomDiameter) : 0.0;
    const double dSplitV = c.splitVertCount > 0 && c.splitVertLegs > 0 ? Cm(c.splitVertDiameter) : 0.0;
    const double dSplitH = c.splitHorCount > 0 && c.splitHorLegs > 0 ? Cm(c.splitHorDiameter) : 0.0;
    double dAnchorV = c.anchorVertCount > 0 && c.anchorVertLegs > 0 ? Cm(c.anchorVertDiameter) : 0.0;
    double dAnchorH = c.anchorHorCount > 0 && c.anchorHorLegs > 0 ? Cm(c.anchorHorDiameter) : 0.0;
    const double dIncl =
        Is_Indirect_Load(m) && c.inclinedCount > 0 && c.inclinedLegs > 0 ? Cm(c.inclinedDiameter) : 0.0;
    // At a column the anchorage groups do not take part, and with a direct load on a corbel that
    // is no beam the suspension bars drop out too. Their lines can still appear when the design
    // asks for such bars, because the later tests also look at the requirement.
    if (atColumn) {
        dAnchorV = dAnchorH = 0.0;
        if (Is_Direct_Load(m) && !beam) dSusp = 0.0;
    }
    auto present = [](double d) { return d > 0.01; };

    // The line texts below count on these three stops to align their columns; they are cleared
    // again at the end.
    const double stops[3] = {16.0, 22.0, 34.0};
    Set_Oli_Tab_Stops(2, nullptr, stops, 3);

    // Covers.
    if (c.coverVertical != 0.0) {
        run.Text("%sBetondeckung (Verlegemaß)"_cp, p);
        // The most detailed level also names the bars the cover is measured to. Vertically the
        // stirrups come first and the main tie stands in when they are absent; for the horizontal
        // cover the order is reversed. The colon is set only if a comparison follows.
        if (detailLevel == 2) {
            if (present(dSplitV))
                run.Text(" zur vertikalen Bügelbewehrung"_cp);
            else if (present(dMain))
                run.Text(" zur Hauptzugbewehrung");
            if (c.requiredCoverVertical > 0.01) run.Text(":");
        }
        run.Text(" c╬\\v,v╬r = %.1lf cm"_cp, c.coverVertical);
        if (c.requiredCoverVertical > 0.01)
            run.Chosen_Against("  %s  c╬\\nom,v╬r = %.2lf cm  %s"_cp, c.coverVertical,
                               c.requiredCoverVertical);
        run.Text("\n");
    }
    if (c.coverHorizontal != 0.0) {
        run.Text("%sBetondeckung (Verlegemaß)"_cp, p);
        if (detailLevel == 2) {
            if (present(dMain))
                run.Text(" zur Hauptzugbewehrung");
            else if (present(dSplitH))
                run.Text(" zur horizontalen Bügelbewehrung"_cp);
            if (c.requiredCoverHorizontal > 0.01) run.Text(":");
        }
        run.Text(" c╬\\v,h╬r = %.1lf cm"_cp, c.coverHorizontal);
        if (c.requiredCoverHorizontal > 0.01)
            run.Chosen_Against("  %s  c╬\\nom,h╬r = %.2lf cm  %s"_cp, c.coverHorizontal,
                               c.requiredCoverHorizontal);
        run.Text("\n");
    }

    // Longitudinal bars of the field, column or beam and of a beam corbel.
    const double dTop = c.longTopCount > 0 ? Cm(c.longTopDiameter) : 0.0;
    const double dBottom = c.longBottomCount > 0 ? Cm(c.longBottomDiameter) : 0.0;
    // One line of longitudinal bars: title, count, diameter and provided area.
    auto longitudinal = [&](const char *title, int count, int diameter, const char *suffix, double provided) {
        run.Text(title, p);
        run.Text("%d", count);
        run.Text("î%d"_cp, Mm(diameter));
        run.Text(", vorh A╬\\s%s╬r = %.2lf cm²"_cp, suffix, provided);
        run.Text("\n");
    };
    if (present(dTop))
        longitudinal(beam       ? "%sTrägerlängsbewehrung oben ╬t"_cp
                     : atColumn ? "%sStützenbew. links ╬t"_cp
                                : "%sFeldbewehrung oben ╬tStabstahl, "_cp,
                     c.longTopCount, c.longTopDiameter, atColumn && !beam ? "l" : "o", c.providedLongTop);
    if (present(dBottom))
        longitudinal(beam       ? "%sTrägerlängsbewehrung unten ╬t"_cp
                     : atColumn ? "%sStützenbew. rechts ╬t"_cp
                                : "%sFeldbewehrung unten ╬tStabstahl, "_cp,
                     c.longBottomCount, c.longBottomDiameter, atColumn && !beam ? "r" : "u",
                     c.providedLongBottom);
    if (present(dCorbelTop))
        longitudinal("%sKonsollängsbewehrung oben ╬t"_cp, c.corbelLongTopCount, c.corbelLongTopDiameter,
                     "k,o", c.providedCorbelLongTop);
    if (present(dCorbelBottom))
        longitudinal("%sKonsollängsbewehrung unten ╬t"_cp, c.corbelLongBottomCount,
                     c.corbelLongBottomDiameter, "k,u", c.providedCorbelLongBottom);
    // Set when the straight anchorage of the beam's tie is too short and the design provides for
    // horizontal loops. The loop group further down then prints its anchorage and lap lengths.
    bool beamTieNeedsLoops = false;
    if (((support && present(dBottom)) || (Is_Connected_At_Beam(m) && present(dTop))) &&
        m.reqAnchorLongitudinal > 0.01) {
        const double req = m.reqAnchorLongitudinal, avail = m.availAnchorLongitudinal;
        run.Text("╬tVerankerungslänge: "_cp);
        run.Text("╬terf l╬\\v╬r = %.1lf cm"_cp, req);
        run.Text("  %s  vorh l╬\\v╬r = %.1lf cm"_cp, Get_Comparison_Sign(req, avail), avail);
        // With 30.0 cm required and 25.0 cm available, a nonzero requirement for loops turns the
        // verdict into a warning that points to them. Without it the line gets the negative
        // verdict.
        if (beamSide && std::fabs(m.envFieldAnchorage) > 0.001 && req - 0.001 > avail) {
            run.Text("  ê  Verankerung A╬\\s,h1╬r erf. %s\n"_cp, Get_Warning_Mark());
            beamTieNeedsLoops = true;
        } else {
            run.Text("  %s╬r\n"_cp, CheckRun::Verdict(!(req - 0.001 > avail)));
        }
    }

    bool anchorPlateNote = false;
    // A required anchorage length in the corbel against the available one.
    auto corbelAnchorage = [&](double req, double avail, int plate) {
        run.Text("╬tKonsole erf l╬\\v╬r = %.1lf cm  %s  vorh l╬\\v╬r = %.1lf cm  "_cp, req,
                 Get_Comparison_Sign(req, avail), avail);
        // An anchor plate replaces the length check, so a warning is printed instead of a verdict
        // and the note on designing the plates is requested for the end.
        if (plate) {
            Write_Warning_Line(printList, "ê  Ankerplatte erf."_cp);
            anchorPlateNote = true;
        } else {
            run.Text("%s", CheckRun::Verdict(req < avail + 0.01));
            run.Text("\n");
        }
    };
    // A chosen length of zero means nothing was entered; it is printed, but not compared.
    auto memberAnchorage = [&](const char *place, double chosen, double req) {
        run.Text("%s", place);
        run.Text("gew l╬\\v╬r = %.1lf cm"_cp, chosen);
        if (chosen > 0.01) run.Chosen_Against("  %s  erf l╬\\v╬r = %.1lf cm  %s"_cp, chosen, req);
        run.Text("\n");
    };
    // The anchorage lengths of a group: in the corbel against the available
    // length, in the supporting member the chosen against the required one.
    auto anchorageLines = [&](double reqCorbel, double availCorbel, int plate, const char *memberPlace,
                              double chosen, double reqMember) {
        // Decides between singular and plural of the heading and whether there is anything to
        // print at all. When both places need a length, two tabs move the line of the member under
        // that of the corbel.
        const bool inCorbel = reqCorbel > 0.01, inMember = reqMember > 0.01;
        if (!inCorbel && !inMember) return;
        run.Text("╬tVerankerungslänge%s: "_cp, inCorbel && inMember ? "n" : "");
        if (inCorbel) {
            corbelAnchorage(reqCorbel, availCorbel, plate);
            if (inMember) run.Text("╬t╬t"_cp);
        }
        if (inMember) memberAnchorage(memberPlace, chosen, reqMember);
    };
    // A null place means the format names the location itself and takes one number; otherwise it
    // takes place and number. The two kinds of format must not be mixed up.
    auto rollerLine = [&](const char *format, const char *place, double chosen, double req) {
        if (place)
            run.Text(format, place, chosen);
        else
            run.Text(format, chosen);
        if (chosen > 0.01) run.Chosen_Against("  %s  erf D = %.1lf cm  %s"_cp, chosen, req);
        run.Text("\n");
    };

    // Main tie.
    const int layers = std::min(c.mainTieLayerCount, kMainTieLayersMax);
    const char *loopText = c.mainTieLoops ? "(Schlaufen, 2-schn.) " : "(Stabstahl) ";
    // Also prints when no bars are chosen but the design asks for some or has failed, so that a
    // missing tie shows up in the report.
    if (layers > 0 || std::fabs(reqMain) > 0.001) {
        run.Text("%sHauptzugbewehrung ╬t"_cp, p);
        if (layers > 0) {
            if (beam) {
                run.Text("î%d"_cp, Mm(c.mainTieDiameter[0]));
                run.Text("/%.1lf cm", c.mainTieSpacing);
                run.Text(m.atSlab ? " (Schlaufen, %d-schn.)" : " (Bügel, %d-schn.)"_cp, c.mainTieLegs);
                run.Text(", ");
            } else {
                for (int k = 0; k < layers; ++k) {
                    // With several layers the note on loops or straight bars stands at the start
                    // of the second line, below the heading.
                    if (k == 1) run.Text("%s%s", p, loopText);
                    if (k >= 1) run.Text("╬t"_cp);
                    if (layers > 1) run.Text("%d. Lage:", k + 1);
                    run.Text("%d î%d"_cp, c.mainTieBars[k], Mm(c.mainTieDiameter[k]));
                    // A single layer gets this note here if no anchorage length follows. Otherwise
                    // the note opens the next line, in the block for rollers and anchorage.
                    if (layers == 1 && m.reqAnchorMainTieCorbel < 0.01 && m.reqAnchorMainTie < 0.01)
                        run.Text(c.mainTieLoops ? " (Schlaufen, 2-schn.)" : " (Stabstahl)");
                    if (c.computeAnchorage && (beamSide || !m.anchorPlateMainTie)) {
                        // The cover handed over is the concrete cover plus the diameter of the
                        // vertical stirrups, which is 0 when there are none. The result is rounded
                        // to a tenth, matching the one decimal printed.
                        const double roller =
                            Get_Bending_Roller_Diameter(4, m.lightweightConcrete, 0, Cm(c.mainTieDiameter[k]),
                                                        dSplitV + c.coverVertical, 10.0, nullptr);
                        run.Text(", D╬\\min,k╬r = %.1lf cm"_cp, Round_to_Tenth(roller));
                    }
                    if (layers == 1) {
                        run.Text(", ");
                    } else {
                        // A loop crosses the section twice and counts double. Three bars of 1.54
                        // cm² make 4.62 cm² as straight bars and 9.24 cm² as loops.
                        const double area = c.mainTieBars[k] * Get_Circle_Area(Cm(c.mainTieDiameter[k])) *
                                            (c.mainTieLoops ? 2.0 : 1.0);
                        run.Text(", vorh A╬\\s,h╬r = %.2lf cm²%s"_cp, area, "");
                        // The distance to the previous layer is worked out only if no common
                        // spacing was entered; an entered one is printed once after the total
                        // area.
                        if (k >= 1 && c.layerSpacing < 0.01)
                            run.Text(", d╬\\v╬r = %.1lf cm"_cp, Get_Main_Tie_Spacing(&c, k - 1, k, 0, annex));
                        run.Text("\n");
                    }
                }
                if (layers > 1) run.Text("╬t"_cp);
            }
        }
        // Follows the rules of Area_Line but is written out, because that function ends the line
        // and the layer spacing still has to follow here.
        run.Text("vorh A╬\\s,h╬r = %.2lf cm²%s"_cp, c.providedMainTie, run.unit);
        if (reqMain > 0.01)
            run.Text("  %s  erf A╬\\s,h╬r = %.2lf cm²%s  %s╬r"_cp,
                     Get_Lower_Limit_Sign(c.providedMainTie, reqMain - 0.01), reqMain, run.unit,
                     CheckRun::Verdict(c.providedMainTie > reqMain - 0.01));
        else if (reqMain < -0.1)
            run.Text(", erf A╬\\s,h╬r = %s╬r"_cp, Get_Not_Ok_Verdict());
        if (c.layerSpacing > 0.01) run.Text(", d╬\\v╬r = %.1lf cm"_cp, c.layerSpacing);
        run.Text("\n");

        if (m.reqAnchorMainTieCorbel > 0.01 || m.reqAnchorMainTie > 0.01 || c.chosenRollerMainTieK > 0.01 ||
            c.chosenRollerMainTie > 0.01) {
            if (!beam && layers == 1) run.Text("%s%s", p, loopText);
            if (m.reqRollerMainTieCorbel > 0.01 || m.reqRollerMainTie > 0.01) {
                run.Text("%s ╬tBiegerollendurchmesser:"_cp, p);
                if (m.reqRollerMainTieCorbel > 0.01)
                    rollerLine(" ╬tKonsole gew D = %.1lf cm"_cp, nullptr, c.chosenRollerMainTieK,
                               m.reqRollerMainTieCorbel);
                if (m.reqRollerMainTie > 0.01)
                    rollerLine(" ╬t%s gew D = %.1lf cm"_cp, member, c.chosenRollerMainTie,
                               m.reqRollerMainTie);
            }
            // A beam corbel's tie is anchored in its beam, whatever the connection says.
            anchorageLines(m.reqAnchorMainTieCorbel, m.availAnchorMainTieCorbel, m.anchorPlateMainTie,
                           beamSide || beam ? "╬tTräger "_cp : "╬tStütze "_cp, c.chosenAnchorageMainTie,
                           m.reqAnchorMainTie);
            if (detailLevel == 2) {
                // Loops through a slab: the data check files that beam corbel as at a column.
                if (beamSide || (beam && m.atSlab)) {
                    // Through a slab the loop runs across the member: with a width of 30, an
                    // anchorage of 40, a corbel of 25 and a cover of 3 the length is 30 + 40 + 25
                    // - 3 = 92 cm.
                    if (beam && m.atSlab) {
                        run.Text("╬tLänge der Schlaufen: l╬\\s╬r = %.1lf cm\n"_cp,
                                 m.memberWidth + c.chosenAnchorageMainTie + m.corbelLength -
                                     c.coverHorizontal);
                    } else {
                        // Adds up the corbel, the axis distance of the suspension bars, the
                        // anchorage and the lever arm. With 30, 5, 40 and 20 this gives 95 cm with
                        // an anchor plate; without a plate the cover of 3 is taken off and 92 cm
                        // remain.
                        double ls = m.corbelLength + c.axisDistanceSuspension + c.chosenAnchorageMainTie +
                                    m.envLeverZ3;
                        if (!m.anchorPlateMainTie) ls -= c.coverHorizontal;
                        run.Text("╬tLänge %s: l╬\\s╬r = %.1lf cm\n"_cp,
                                 c.mainTieLoops ? "der Schlaufen" : "der Stäbe"_cp, ls);
                    }
                } else if (atColumn && !beam) {
                    run.Text("╬tAbmessungen %s (1. Lage): "_cp,
                             c.mainTieLoops ? "der Schlaufe" : "des Stabs");
                    bool first = true;
                    if (m.reqAnchorMainTieCorbel > 0.01) {
                        // The horizontal leg spans corbel and column less the cover at both ends
                        // and the horizontal stirrup: 30 + 40 - 2 * 3 - 1 = 63 cm. The stirrup
                        // counts as 0 if there is none.
                        run.Text("l╬\\v,hor╬r = %.1lf cm"_cp,
                                 m.corbelLength + m.memberHeight - 2.0 * c.coverHorizontal - dSplitH);
                        first = false;
                    }
                    if (c.chosenAnchorageMainTie > 0.01) {
                        if (!first) run.Text(", ");
                        // The vertical leg is the chosen anchorage length plus the chosen roller
                        // diameter, so it needs an anchorage above zero; a roller alone prints
                        // nothing.
                        run.Text("l╬\\v,ver╬r = %.1lf cm"_cp,
                                 c.chosenAnchorageMainTie + c.chosenRollerMainTie);
                    }
                    run.Text("\n");
                }
            }
        }
    }

    // Inclined bars.
    if (present(dIncl) || std::fabs(m.envInclined) > 0.001) {
        const char *inclLoopText = c.inclinedLoops ? "(Schlaufen, 2-schn.) " : "(Stabstahl) ";
        run.Text("%sSchrägbewehrung ╬t%d î%d"_cp, p, c.inclinedCount, Mm(c.inclinedDiameter));
        // As for the main tie, the note on the kind of bar stands here only if no anchorage length
        // follows; otherwise it starts the next line.
        if (m.reqAnchorInclinedCorbel < 0.01 && m.reqAnchorInclined < 0.01)
            run.Text(c.inclinedLoops ? " (Schlaufen, 2-schn.)" : " (Stabstahl)");
        run.Area_Line(", vorh A╬\\s,s╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\s,s╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\s,s╬r = %s"_cp, c.providedInclined, m.envInclined);
        if (m.reqAnchorInclinedCorbel > 0.01 || m.reqAnchorInclined > 0.01 ||
            c.chosenRollerInclinedK > 0.01 || c.chosenRollerInclined > 0.01) {
            run.Text("%s%s", p, inclLoopText);
            if (m.reqRollerInclinedCorbel > 0.01) {
                run.Text("%s ╬tBiegerollendurchmesser:"_cp, p);
                rollerLine(" ╬tKonsole gew D = %.1lf cm"_cp, nullptr, c.chosenRollerInclinedK,
                           m.reqRollerInclinedCorbel);
            }
            if (m.reqRollerInclined > 0.01) {
                run.Text("%s ╬t"_cp, p);
                // The heading is printed once. If the corbel's roller line above already has it, a
                // tab keeps this line in the same column.
                run.Text(m.reqRollerInclinedCorbel < 0.01 ? "Biegerollendurchmesser:" : " ╬t"_cp);
                rollerLine(" ╬t%s gew D = %.1lf cm"_cp, member, c.chosenRollerInclined, m.reqRollerInclined);
            }
            anchorageLines(m.reqAnchorInclinedCorbel, m.availAnchorInclinedCorbel, m.anchorPlateInclined,
                           Is_Connected_At_Column(m) ? "╬tStütze "_cp : "╬tTräger "_cp,
                           c.chosenAnchorageInclined, m.reqAnchorInclined);
        }
    }

    // Splitting reinforcement.
    if (present(dSplitH) || std::fabs(reqSplitHor) > 0.001) {
        // These bars are called stirrups at a column and loops elsewhere; the number of legs is
        // printed in both cases.
        run.Text("%sSpaltzugbewehrung ╬thorizontal %d î%d"_cp, p, c.splitHorCount, Mm(c.splitHorDiameter));
        run.Text(" (%s, %d-schn.)", atColumn ? "Bügel"_cp : "Schlaufen", c.splitHorLegs);
        run.Area_Line(", vorh A╬\\sb,h╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\sb,h╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\sb,h╬r = %s"_cp, c.providedSplitHor, reqSplitHor);
        if (m.reqAnchorSplitHor > 0.01) {
            run.Text("╬tVerankerungslänge: "_cp);
            run.Text("╬tgew l╬\\v╬r = %.1lf cm"_cp, c.chosenAnchorageSplitHor);
            // The line feed and tabs at the end of this format place the loop length below, in the
            // last column. If no length was chosen, the loop length stays on the same line.
            if (c.chosenAnchorageSplitHor > 0.01)
                run.Chosen_Against("  %s  erf l╬\\v╬r = %.1lf cm  %s\n╬t╬t╬t"_cp, c.chosenAnchorageSplitHor,
                                   m.reqAnchorSplitHor);
            // The loop length includes the diameter of the horizontal anchorage bars, which is 0
            // at a column: 30 + 25 + 0.8 = 55.8 cm.
            if (detailLevel == 2)
                run.Text("  ê  Länge der Schlaufen: l╬\\s╬r = %.1lf cm"_cp,
                         m.corbelLength + c.chosenAnchorageSplitHor + dAnchorH);
            run.Text("\n");
        }
    }
    // The vertical stirrups get an area line alone; no anchorage or roller check is printed for
    // them.
    if (present(dSplitV) || std::fabs(reqSplitVert) > 0.001) {
        run.Text("%sSpaltzugbewehrung ╬tvertikal %d î%d"_cp, p, c.splitVertCount, Mm(c.splitVertDiameter));
        run.Text(" (Bügel, %d-schn.)"_cp, c.splitVertLegs);
        run.Area_Line(", vorh A╬\\sb,v╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\sb,v╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\sb,v╬r = %s"_cp, c.providedSplitVert, reqSplitVert);
    }

    // Suspension reinforcement.
    if (present(dSusp) || std::fabs(m.envSuspension) > 0.001) {
        // The same bars go by another name where the corbel is joined to a beam. A beam corbel
        // states a spacing instead of a count, which fits its areas per metre.
        run.Text(beamSide ? "%sVertikalbewehrung ╬t"_cp : "%sAufhängebewehrung ╬t"_cp, p);
        if (!beam) run.Text("%d", c.suspensionCount);
        run.Text("î%d"_cp, Mm(c.suspensionDiameter));
        if (beam) run.Text("/%.1lf cm", c.suspensionSpacing);
        run.Text(" (Bügel, %d-schn.)"_cp, c.suspensionLegs);
        run.Area_Line(", vorh A╬\\s,v╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\s,v╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\s,v╬r = %s"_cp, c.providedSuspension, m.envSuspension);
        if (m.reqRollerSuspension > 0.01) {
            run.Text("%s ╬tBiegerollendurchmesser: "_cp, p);
            rollerLine("╬tgew D = %.1lf cm"_cp, nullptr, c.chosenRollerSuspension, m.reqRollerSuspension);
        }
    }

    // Horizontal anchorage loops of the beam's tie.
    if (present(dAnchorH) || std::fabs(m.envFieldAnchorage) > 0.001) {
        run.Text("%sVerankerung horiz. ╬t%d î%d"_cp, p, c.anchorHorCount, Mm(c.anchorHorDiameter));
        run.Text(" (Schlaufen, %d-schn.)", c.anchorHorLegs);
        run.Area_Line(", vorh A╬\\s,h1╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\s,h1╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\s,h1╬r = %s"_cp, c.providedAnchorHor, m.envFieldAnchorage);
        // Depends on the result of the longitudinal bars, so that block must run before this one.
        // If the straight anchorage sufficed, the area line stands alone.
        if (beamSide && beamTieNeedsLoops) {
            if (m.reqAnchorBeamTie > 0.01) {
                const double req = m.reqAnchorBeamTie, avail = m.availAnchorBeamTie;
                run.Text("╬tVerankerungslänge: "_cp);
                run.Text("╬terf l╬\\v╬r = %.1lf cm"_cp, req);
                run.Text("  %s  vorh l╬\\v╬r = %.1lf cm"_cp, Get_Comparison_Sign(req, avail), avail);
                // Anchor bodies make the comparison of lengths pointless, so a warning takes the
                // place of the verdict and the closing note on plates is requested.
                if (m.anchorBodiesBeamTie) {
                    run.Text("\n╬t╬t╬t"_cp);
                    Write_Warning_Line(printList, "ê  Trägerzugbewehrung mit Ankerkörpern verankern"_cp);
                    anchorPlateNote = true;
                } else {
                    run.Text("  %s╬r\n"_cp, CheckRun::Verdict(!(req - 0.001 > avail)));
                }
            }
            // The overlap is checked separately from the anchorage, and a required length near
            // zero leaves the line out.
            if (m.reqLapLength > 0.01) {
                run.Text("╬tÜbergreifungslänge: "_cp);
                run.Text("╬tgew l╬\\v╬r = %.1lf cm"_cp, c.chosenLapLength);
                if (c.chosenLapLength > 0.01)
                    run.Chosen_Against("  %s  erf l╬\\v╬r = %.1lf cm  %s"_cp, c.chosenLapLength,
                                       m.reqLapLength);
                run.Text("\n");
            }
        }
    }

    // Vertical anchorage stirrups.
    if (present(dAnchorV) || std::fabs(m.envTieAnchorage) > 0.001) {
        run.Text("%sVerankerung vertikal ╬t%d î%d"_cp, p, c.anchorVertCount, Mm(c.anchorVertDiameter));
        run.Text(" (Bügel, %d-schn.)"_cp, c.anchorVertLegs);
        run.Area_Line(", vorh A╬\\sb,v1╬r = %.2lf cm²%s"_cp, "  %s  erf A╬\\sb,v1╬r = %.2lf cm²%s  %s"_cp,
                      ", erf A╬\\sb,v1╬r = %s"_cp, c.providedAnchorVert, m.envTieAnchorage);
    }

    // Axis distances against the calculation model.
    bool axisWarning = false;
    const char *warningText = "Achsabstand überprüfen, Berechnungsmodell entspricht nicht der Ausführung"_cp;
    if (c.axisDistanceMainTie > 0.01) {
        run.Text("%sAchsabstand ╬t"_cp, p);
        run.Text("vorh d╬\\1k╬r = %.2lf cm"_cp, c.axisDistanceMainTie);
        if (c.modelAxisDistanceMainTie > 0.01) {
            // True if the real axis distance exceeds that of the model by at least 0.01. A model
            // distance of 5.0 against a real 5.5 warns, a real 4.5 is fine. The warning text waits
            // for the notes at the end.
            const bool smaller = c.modelAxisDistanceMainTie + 0.01 <= c.axisDistanceMainTie;
            run.Text("  %s  clc d╬\\1k╬r = %.1lf cm  %s╬r"_cp,
                     Get_Upper_Limit_Sign(c.axisDistanceMainTie, c.modelAxisDistanceMainTie),
                     c.modelAxisDistanceMainTie, smaller ? Get_Warning_Mark() : Get_Ok_Verdict());
            if (smaller) axisWarning = true;
        }
        if (layers > 1) {
            // A spacing of zero means the layers sit at their minimum distance, so there is
            // nothing to compare. An entered spacing goes on a new line and is checked against
            // that minimum.
            if (c.layerSpacing <= 0.01) {
                run.Text("  mit Mindest-Stababstand je Lage");
            } else {
                const double minimum = Get_Min_Main_Tie_Spacing(&c, 0, annex);
                run.Text("\n╬t"_cp);
                run.Text("  mit Stababstand d╬\\v╬r = %.2lf cm"_cp, c.layerSpacing);
                run.Chosen_Against("  %s  min d╬\\v╬r = %.1lf cm  %s"_cp, c.layerSpacing, minimum);
            }
        }
        run.Text("\n");
    }
    bool warnedAtOnce = false;
    if (c.axisDistanceSuspension > 0.01) {
        run.Text("%sAchsabstand ╬t"_cp, p);
        run.Text("vorh e╬\\1╬r = %.2lf cm"_cp, c.axisDistanceSuspension);
        bool exceeds = false;
        if (c.modelAxisDistanceSuspension > 0.01) {
            // The same test as for the main tie, on the distance of the suspension bars.
            exceeds = c.modelAxisDistanceSuspension + 0.01 <= c.axisDistanceSuspension;
            run.Text("  %s  clc e╬\\1╬r = %.1lf cm  %s╬r"_cp,
                     Get_Upper_Limit_Sign(c.axisDistanceSuspension, c.modelAxisDistanceSuspension),
                     c.modelAxisDistanceSuspension, exceeds ? Get_Warning_Mark() : Get_Ok_Verdict());
        }
        if (c.suspensionCount > 1) {
            // Applies to more than one suspension bar; zero again stands for the minimum spacing.
            if (c.suspensionBarSpacing <= 0.01) {
                run.Text("╬r  mit Mindest-Stababstand"_cp);
            } else {
                const double minimum = Get_Min_Main_Tie_Spacing(&c, 1, annex);
                run.Text("\n╬t"_cp);
                run.Text("  mit Stababstand d╬\\h╬r = %.2lf cm"_cp, c.suspensionBarSpacing);
                run.Chosen_Against("  %s  min d╬\\h╬r = %.1lf cm  %s"_cp, c.suspensionBarSpacing, minimum);
            }
        }
        run.Text("\n");
        if (exceeds) {
            // If no line for the inclined bars follows, the warning is written right below its
            // cause. Otherwise it is put off to the notes, so that it does not separate the axis
            // distance lines.
            if (c.axisDistanceInclined <= 0.01) {
                if (detailLevel >= 1) Add_Oli_Space_Before(0.3);
                Write_Warning_Line(printList, warningText);
                warnedAtOnce = true;
            } else {
                axisWarning = true;
            }
        }
    }
    if (c.axisDistanceInclined > 0.01 && !warnedAtOnce) {
        run.Text("%sAchsabstand ╬t"_cp, p);
        run.Text("vorh d╬\\1s╬r = %.2lf cm"_cp, c.axisDistanceInclined);
        run.Text(" (Verankerung der Schrägbewehrung im Träger)\n"_cp);
    }

    // Notes.
    if ((axisWarning || anchorPlateNote) && detailLevel >= 1) Add_Oli_Space_Before(0.3);
    // However many causes set the flag, the notes print this text once; the plate note below works
    // the same way.
    if (axisWarning) Write_Warning_Line(printList, warningText);
    if (anchorPlateNote) Write_Warning_Line(printList, "Ankerplatten sind gesondert zu bemessen");

    // Has to come after the last verdict, since a verdict printed later would be missing from the
    // stored result.
    m.choiceError = redVerdictWritten;
    // Undoes the tab stops set at the start. The early returns come before that point and need no
    // such clean-up.
    Clear_Oli_Tab_Stops();
    End_Oli_Text(printList);
}
