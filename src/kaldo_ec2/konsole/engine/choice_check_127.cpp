/*
 * Writes the section of the print list that sets the chosen reinforcement against the required
 * areas, anchorage lengths, bending rollers, covers and axis distances. The entry point puts a
 * CheckRun over the model, runs the steps of kSteps on it in order and then stores
 * redVerdictWritten as the model's choiceError. The steps only read the model and the choice, and
 * pass findings on through three flags: an earlier step sets one, and a later step adds further
 * lines or a closing warning because of it. The order of kSteps is therefore part of the logic and
 * not just of the layout.
 */
#include "kaldo_ec2/konsole/engine/choice_check_127.h"

#include <algorithm>
#include <cmath>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/bar_groups_127.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/bars.h"
#include "material/detailing.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

double Cm(int index) { return Get_Bar_Diameter_Cm(index, -1.0); }
int Mm(int index) { return Get_Bar_Diameter_Mm(index, -1.0); }
// The threshold lies just above zero, so a group with a zero or negative diameter counts as absent
// and its line is dropped unless a requirement calls for it.
bool Present(double d) { return d > 0.01; }

using Q = Quantity;

// "symbol = value unit" and "value unit" of a quantity's row, for a "%s" of the line.
QuantityText QT(Quantity q, double value) { return Quantity_Text(q, value); }
QuantityText VU(Quantity q, double value) { return Value_Unit_Text(q, value); }

// The area line of a group: its provided area, and its requirement R.
struct AreaLine {
    // The two member pointers let Area() serve six groups with one piece of code: the provided
    // area is read from the choice, the requirement from the model. The splitting stirrups point
    // at the final fields, which the fatigue check may have raised, while the other groups point
    // at the envelope itself.
    Quantity provided, required;
    double ReinforcementChoice::*providedArea;
    double PositionModel::*requirement;
};

const AreaLine kInclinedArea{Q::ProvidedInclinedArea, Q::RequiredInclinedArea,
                             &ReinforcementChoice::providedInclined, &PositionModel::envInclined};
const AreaLine kSplitHorArea{Q::ProvidedStirrupAreaHorizontal, Q::RequiredStirrupAreaHorizontal,
                             &ReinforcementChoice::providedSplitHor, &PositionModel::finalStirrupsHoriz};
const AreaLine kSplitVertArea{Q::ProvidedStirrupAreaVertical, Q::RequiredStirrupAreaVertical,
                              &ReinforcementChoice::providedSplitVert, &PositionModel::finalStirrupsVert};
const AreaLine kSuspensionArea{Q::ProvidedSuspensionArea, Q::RequiredSuspensionArea,
                               &ReinforcementChoice::providedSuspension, &PositionModel::envSuspension};
const AreaLine kAnchorHorArea{Q::ProvidedFieldAnchorageArea, Q::RequiredFieldAnchorageArea,
                              &ReinforcementChoice::providedAnchorHor, &PositionModel::envFieldAnchorage};
const AreaLine kAnchorVertArea{Q::ProvidedTieAnchorageArea, Q::RequiredTieAnchorageArea,
                               &ReinforcementChoice::providedAnchorVert, &PositionModel::envTieAnchorage};

// Shared by two places: Suspension_Axis_Distance writes it at once in one case, otherwise Notes
// writes it at the end of the section.
const char *const kAxisWarning =
    "Achsabstand überprüfen, Berechnungsmodell entspricht nicht der Ausführung"_cp;

// An aggregate that lives for one print: the caller gives the first six members in this order and
// the others follow from their initializers. Those run in order of declaration, so beam and
// atColumn must stay ahead of unit and member, which read them. The model is held by reference and
// must outlive the run.
struct CheckRun {
    const PositionModel &m;
    const ReinforcementChoice &c;
    std::FILE *f;
    int detailLevel;
    CorbelBarGroups d;
    const AnnexRecordEC2 *annex;
    const char *p = reportLinePrefix;
    bool beam = Is_Beam_Corbel(m), support = Is_Support_Corbel(m), atColumn = Is_Load_Corbel_At_Column(m),
         beamSide = Is_Support_Or_At_Beam(m);
    const char *unit = beam ? "/m" : "";
    const char *member = atColumn ? "Stütze"_cp : "Träger"_cp;
    // Capped at the array size, because Tie_Layer uses the layer number as an index into
    // mainTieBars and mainTieDiameter.
    int layers = std::min(c.mainTieLayerCount, kMainTieLayersMax);
    // Set by one step and read by a later one.
    bool beamTieNeedsLoops = false, anchorPlateNote = false, axisWarning = false;

    // Every format is one of this module's literals.
    void Text(const char *format, auto... args) const {
        // A text without arguments goes out through "%s", so a percent sign in it is printed as it
        // stands. With arguments the first parameter is a real format, and its placeholders must
        // match them in number and type.
        if constexpr (sizeof...(args) == 0)
            Write_Oli_Text(f, "%s", format);
        else
            Write_Oli_Text(f, format, args...);
    }

    static const char *Verdict(bool ok) { return ok ? Get_Ok_Verdict() : Get_Not_Ok_Verdict(); }

    // The chosen value against a required lower limit: "  >  erf ... = x cm  ok",
    // the limit named by its symbol and written in its quantity's row.
    void Chosen_Against(const char *symbol, Quantity limit, double chosen, double required,
                        const char *tail = "") const {
        // The verdict allows 0.01 for rounding: against a required 3.00 a chosen 2.995 still
        // passes and 2.98 does not. The tail follows the verdict on the same line and may carry a
        // line break of its own.
        Text("  %s  %s = %s  %s%s", Get_Lower_Limit_Sign(chosen, required), symbol,
             VU(limit, required).c_str(), Verdict(chosen > required - 0.01), tail);
    }

    // The provided area of a group against its requirement R.
    void Area(const AreaLine &line) const {
        // Three cases follow. A requirement above 0.01 is compared, with 0.01 of tolerance: 5.00
        // required and 4.995 provided passes. A failed requirement gets the bad verdict in place
        // of a number, since there is nothing to compare with. A requirement of about zero leaves
        // the provided area standing alone, without a verdict.
        const double provided = c.*line.providedArea, required = m.*line.requirement;
        Text(", %s%s", QT(line.provided, provided).c_str(), unit);
        if (required > 0.01)
            Text("  %s  %s%s  %s", Get_Lower_Limit_Sign(provided, required - 0.01),
                 QT(line.required, required).c_str(), unit, Verdict(provided > required - 0.01));
        else if (Is_Failed_Value(required))
            Text(", %s = %s", Symbol_Of(line.required), Get_Not_Ok_Verdict());
        Text("\n");
    }

    // ---- covers ----

    void Cover(double chosen, double required, const char *towards, const char *chosenSymbol,
               const char *nominalSymbol) const {
        // Exactly zero means that no cover was chosen, and the line is left out. The reinforcement
        // that the cover is measured to is named at detail level 2 only, and the comparison needs
        // a required cover above 0.01.
        if (chosen == 0.0) return;
        Text("%sBetondeckung (Verlegemaß)"_cp, p);
        if (detailLevel == 2) {
            if (towards) Text(towards);
            if (required > 0.01) Text(":");
        }
        Text(" %s = %s", chosenSymbol, VU(Q::ChosenCover, chosen).c_str());
        if (required > 0.01) Chosen_Against(nominalSymbol, Q::NominalCover, chosen, required);
        Text("\n");
    }

    void Covers() {
        // The order of the two tests differs between the covers: the vertical one names the
        // vertical stirrups before the main tie, the horizontal one names the main tie before the
        // horizontal stirrups. When neither is present the null pointer leaves the naming out.
        Cover(c.coverVertical, c.requiredCoverVertical,
              Present(d.SV)   ? " zur vertikalen Bügelbewehrung"_cp
              : Present(d.MT) ? " zur Hauptzugbewehrung"
                              : nullptr,
              "c╬\\v,v╬r"_cp, "c╬\\nom,v╬r"_cp);
        Cover(c.coverHorizontal, c.requiredCoverHorizontal,
              Present(d.MT)   ? " zur Hauptzugbewehrung"
              : Present(d.SH) ? " zur horizontalen Bügelbewehrung"_cp
                              : nullptr,
              "c╬\\v,h╬r"_cp, "c╬\\nom,h╬r"_cp);
    }

    // ---- longitudinal bars of the field, column or beam and of a beam corbel ----

    void Longitudinal(const char *title, int count, int diameter, const char *suffix, double provided) const {
        // The title is a format whose "%s" takes the line prefix p, so a new title needs exactly
        // that one placeholder. The diameter parameter is a bar index and becomes millimetres
        // through Mm().
        Text(title, p);
        Text("%d", count);
        Text("î%d"_cp, Mm(diameter));
        Text(", vorh A╬\\s%s╬r = %s"_cp, suffix, VU(Q::ProvidedLongitudinalArea, provided).c_str());
        Text("\n");
    }

    // The field bars anchored behind the suspension: without the length the
    // beam's tie needs the horizontal loops.
    void Longitudinal_Anchorage() {
        // The bars that matter depend on the system: the lower group for a support corbel, the
        // upper group for a corbel connected at a beam. Without that group or without a required
        // length nothing is written and the flag stays false.
        if (!(((support && Present(d.LB)) || (Is_Connected_At_Beam(m) && Present(d.LT))) &&
              m.reqAnchorLongitudinal > 0.01))
            return;
        const double req = m.reqAnchorLongitudinal, avail = m.availAnchorLongitudinal;
        Text("╬tVerankerungslänge: "_cp);
        Text("╬t%s"_cp, QT(Q::RequiredAnchorageLength, req).c_str());
        Text("  %s  %s", Get_Comparison_Sign(req, avail), QT(Q::AvailableAnchorageLength, avail).c_str());
        // A length that is too short is not yet a failure when loops are designed for this tie:
        // the line then carries a warning mark and the flag makes Anchorage_Horizontal check the
        // tie again. With 30.0 required and 25.0 available that happens only if the field
        // anchorage area is not zero; otherwise the same numbers give the bad verdict. The
        // absolute value also lets a failed area of -1 count as present.
        if (beamSide && std::fabs(m.envFieldAnchorage) > 0.001 && req - 0.001 > avail) {
            Text("  ê  Verankerung A╬\\s,h1╬r erf. %s\n"_cp, Get_Warning_Mark());
            beamTieNeedsLoops = true;
        } else {
            Text("  %s╬r\n"_cp, Verdict(!(req - 0.001 > avail)));
        }
    }

    void Longitudinal_Bars() {
        // At a column the two groups lie left and right and get the suffixes l and r; elsewhere
        // they are top and bottom with o and u. A beam corbel keeps top and bottom even when it is
        // filed as at a column, which is why beam is tested first in the titles too.
        const bool columnSides = atColumn && !beam;
        if (Present(d.LT))
            Longitudinal(beam       ? "%sTrägerlängsbewehrung oben ╬t"_cp
                         : atColumn ? "%sStützenbew. links ╬t"_cp
                                    : "%sFeldbewehrung oben ╬tStabstahl, "_cp,
                         c.longTopCount, c.longTopDiameter, columnSides ? "l" : "o", c.providedLongTop);
        if (Present(d.LB))
            Longitudinal(beam       ? "%sTrägerlängsbewehrung unten ╬t"_cp
                         : atColumn ? "%sStützenbew. rechts ╬t"_cp
                                    : "%sFeldbewehrung unten ╬tStabstahl, "_cp,
                         c.longBottomCount, c.longBottomDiameter, columnSides ? "r" : "u",
                         c.providedLongBottom);
        if (Present(d.CT))
            Longitudinal("%sKonsollängsbewehrung oben ╬t"_cp, c.corbelLongTopCount, c.corbelLongTopDiameter,
                         "k,o", c.providedCorbelLongTop);
        if (Present(d.CB))
            Longitudinal("%sKonsollängsbewehrung unten ╬t"_cp, c.corbelLongBottomCount,
                         c.corbelLongBottomDiameter, "k,u", c.providedCorbelLongBottom);
        Longitudinal_Anchorage();
    }

    // ---- anchorage lengths and bending rollers of a group ----

    // A required anchorage length in the corbel against the available one.
    void Corbel_Anchorage(double req, double avail, int plate) {
        Text("╬tKonsole %s  %s  %s  "_cp, QT(Q::RequiredAnchorageLength, req).c_str(),
             Get_Comparison_Sign(req, avail), QT(Q::AvailableAnchorageLength, avail).c_str());
        // With an anchor plate the length need not fit, so the warning takes the place of the
        // verdict and Notes is told to add its line on the plates. Only the branch without a plate
        // writes a line break here.
        if (plate) {
            Write_Warning_Line(f, "ê  Ankerplatte erf."_cp);
            anchorPlateNote = true;
        } else {
            Text("%s", Verdict(req < avail + 0.01));
            Text("\n");
        }
    }

    void Member_Anchorage(const char *place, double chosen, double req) const {
        Text("%s", place);
        Text("%s", QT(Q::ChosenAnchorageLength, chosen).c_str());
        // Without a chosen length the required one is not printed, and no verdict is given.
        if (chosen > 0.01)
            Chosen_Against(Symbol_Of(Q::RequiredAnchorageLength), Q::RequiredAnchorageLength, chosen, req);
        Text("\n");
    }

    // In the corbel against the available length, in the supporting member
    // the chosen against the required one.
    void Anchorage_Lengths(double reqCorbel, double availCorbel, int plate, const char *memberPlace,
                           double chosen, double reqMember) {
        // Either half may be missing. With both, the heading takes the plural "n" and the member's
        // length goes on a second line, moved in by two tabs so that it stands under the first;
        // with one, that length follows the heading directly.
        const bool inCorbel = reqCorbel > 0.01, inMember = reqMember > 0.01;
        if (!inCorbel && !inMember) return;
        Text("╬tVerankerungslänge%s: "_cp, inCorbel && inMember ? "n" : "");
        if (inCorbel) {
            Corbel_Anchorage(reqCorbel, availCorbel, plate);
            if (inMember) Text("╬t╬t"_cp);
        }
        if (inMember) Member_Anchorage(memberPlace, chosen, reqMember);
    }

    // lead ends in "gew D = " and names the place at its "%s" when place is given.
    void Roller(const char *lead, const char *place, double chosen, double req) const {
        // lead is a format only when a place is given. A lead with "%s" and a null place would
        // print the placeholder itself, because Text() does not expand a string that comes alone.
        if (place)
            Text(lead, place);
        else
            Text(lead);
        Text("%s", VU(Q::ChosenMandrelDiameter, chosen).c_str());
        if (chosen > 0.01)
            Chosen_Against(Symbol_Of(Q::RequiredMandrelDiameter), Q::RequiredMandrelDiameter, chosen, req);
        Text("\n");
    }

    // ---- main tie ----

    const char *Loop_Text() const { return c.mainTieLoops ? "(Schlaufen, 2-schn.) " : "(Stabstahl) "; }

    void Beam_Corbel_Tie_Bars() const {
        // A beam corbel is reinforced per metre, so diameter and spacing stand here in place of a
        // bar count, and Tie_Area adds "/m" to the areas. Only the first entry of the layer arrays
        // is used.
        Text("î%d"_cp, Mm(c.mainTieDiameter[0]));
        Text("/%s", VU(Q::BarSpacing, c.mainTieSpacing).c_str());
        Text(m.atSlab ? " (Schlaufen, %d-schn.)" : " (Bügel, %d-schn.)"_cp, c.mainTieLegs);
        Text(", ");
    }

    void Tie_Layer(int k) const {
        // With several layers the kind of bar is written once, at the head of the second line, and
        // the later layers are only moved in by a tab.
        if (k == 1) Text("%s%s", p, Loop_Text());
        if (k >= 1) Text("╬t"_cp);
        if (layers > 1) Text("%d. Lage:", k + 1);
        Text("%d î%d"_cp, c.mainTieBars[k], Mm(c.mainTieDiameter[k]));
        // With a single layer the kind of bar stands here only when no anchorage length is
        // required; otherwise Main_Tie puts it at the head of the line that follows the area.
        if (layers == 1 && m.reqAnchorMainTieCorbel < 0.01 && m.reqAnchorMainTie < 0.01)
            Text(c.mainTieLoops ? " (Schlaufen, 2-schn.)" : " (Stabstahl)");
        if (c.computeAnchorage && (beamSide || !m.anchorPlateMainTie)) {
            const double roller = Get_Bending_Roller_Diameter(
                4, m.lightweightConcrete, 0, Cm(c.mainTieDiameter[k]), d.SV + c.coverVertical, 10.0, nullptr);
            Text(", %s", QT(Q::MinMandrelDiameter, Round_to_Tenth(roller)).c_str());
        }
        // A single layer leaves its line open after the comma, and Tie_Area completes it with the
        // total. Several layers close their own lines with their own areas, and the total gets a
        // line to itself.
        if (layers == 1) {
            Text(", ");
            return;
        }
        // A loop crosses the section twice, so 3 loops count as 6 bar areas and 3 straight bars as
        // 3.
        const double area =
            c.mainTieBars[k] * Get_Circle_Area(Cm(c.mainTieDiameter[k])) * (c.mainTieLoops ? 2.0 : 1.0);
        Text(", %s", QT(Q::ProvidedTieArea, area).c_str());
        // The spacing belongs to the pair of layers k - 1 and k and so starts at the second layer.
        // It is printed here only when no common spacing was chosen; a chosen one appears once, in
        // Tie_Area.
        if (k >= 1 && c.layerSpacing < 0.01)
            Text(", %s", QT(Q::LayerSpacing, Get_Main_Tie_Spacing(&c, k - 1, k, 0, annex)).c_str());
        Text("\n");
    }

    void Tie_Area() const {
        // Takes the final area and not envMainTie, so that an increase by the fatigue check is
        // covered by the verdict. The tolerance and the three cases are those of Area().
        const double reqMain = m.finalMainTie;
        Text("%s%s", QT(Q::ProvidedTieArea, c.providedMainTie).c_str(), unit);
        if (reqMain > 0.01)
            Text("  %s  %s%s  %s╬r"_cp, Get_Lower_Limit_Sign(c.providedMainTie, reqMain - 0.01),
                 QT(Q::RequiredTieArea, reqMain).c_str(), unit, Verdict(c.providedMainTie > reqMain - 0.01));
        else if (Is_Failed_Value(reqMain))
            Text(", %s = %s╬r"_cp, Symbol_Of(Q::RequiredTieArea), Get_Not_Ok_Verdict());
        if (c.layerSpacing > 0.01) Text(", %s", QT(Q::LayerSpacing, c.layerSpacing).c_str());
        Text("\n");
    }

    void Tie_Rollers() const {
        if (!(m.reqRollerMainTieCorbel > 0.01 || m.reqRollerMainTie > 0.01)) return;
        Text("%s ╬tBiegerollendurchmesser:"_cp, p);
        if (m.reqRollerMainTieCorbel > 0.01)
            Roller(" ╬tKonsole gew D = "_cp, nullptr, c.chosenRollerMainTieK, m.reqRollerMainTieCorbel);
        if (m.reqRollerMainTie > 0.01)
            Roller(" ╬t%s gew D = "_cp, member, c.chosenRollerMainTie, m.reqRollerMainTie);
    }

    // The bar lengths of a detailed list. Loops through a slab: the data
    // check files that beam corbel as at a column.
    void Tie_Bar_Lengths() const {
        // Three layouts follow, and a position that fits none of them gets no length line. The
        // lengths are sums of model and choice values in cm, for the list only; no check depends
        // on them.
        if (beamSide || (beam && m.atSlab)) {
            if (beam && m.atSlab) {
                Text("╬tLänge der Schlaufen: %s\n"_cp,
                     QT(Q::BarLength,
                        m.memberWidth + c.chosenAnchorageMainTie + m.corbelLength - c.coverHorizontal)
                         .c_str());
            } else {
                // Runs from the corbel's edge past the suspension into the member: 30 + 5 + 40 +
                // 20 gives 95 cm. The cover is taken off at the corbel's end, say 3 cm for 92 cm,
                // but not with an anchor plate. The lever comes from the envelope, which must have
                // been built before.
                double ls =
                    m.corbelLength + c.axisDistanceSuspension + c.chosenAnchorageMainTie + m.envLeverZ3;
                if (!m.anchorPlateMainTie) ls -= c.coverHorizontal;
                Text("╬tLänge %s: %s\n"_cp, c.mainTieLoops ? "der Schlaufen" : "der Stäbe"_cp,
                     QT(Q::BarLength, ls).c_str());
            }
        } else if (atColumn && !beam) {
            Text("╬tAbmessungen %s (1. Lage): "_cp, c.mainTieLoops ? "der Schlaufe" : "des Stabs");
            bool first = true;
            // The horizontal leg spans corbel and column and loses the cover at both ends but d.SH
            // only once: 30 + 40 - 2 * 3 - 0.8 gives 63.2 cm. It is given only when the tie has to
            // be anchored in the corbel.
            if (m.reqAnchorMainTieCorbel > 0.01) {
                Text("l╬\\v,hor╬r = %s"_cp,
                     VU(Q::BarLength, m.corbelLength + m.memberHeight - 2.0 * c.coverHorizontal - d.SH)
                         .c_str());
                first = false;
            }
            // The vertical leg is the chosen anchorage length plus the full roller diameter, for
            // example 50 + 10 = 60 cm. first keeps the comma away when this is the only dimension.
            if (c.chosenAnchorageMainTie > 0.01) {
                if (!first) Text(", ");
                Text("l╬\\v,ver╬r = %s"_cp,
                     VU(Q::BarLength, c.chosenAnchorageMainTie + c.chosenRollerMainTie).c_str());
            }
            Text("\n");
        }
    }

    void Main_Tie() {
        // The absolute value keeps the section when the area is required but no bars are chosen,
        // and also when the requirement failed with -1; the bad verdict would otherwise be lost
        // from the list.
        if (!(layers > 0 || std::fabs(m.finalMainTie) > 0.001)) return;
        Text("%sHauptzugbewehrung ╬t"_cp, p);
        if (layers > 0) {
            if (beam) {
                Beam_Corbel_Tie_Bars();
            } else {
                for (int k = 0; k < layers; ++k)
                    Tie_Layer(k);
                if (layers > 1) Text("╬t"_cp);
            }
        }
        Tie_Area();
        // The lines below deal with anchorage and bending only. A required anchorage length or a
        // chosen roller is enough to go on; with neither, the tie is finished after its area line.
        if (!(m.reqAnchorMainTieCorbel > 0.01 || m.reqAnchorMainTie > 0.01 || c.chosenRollerMainTieK > 0.01 ||
              c.chosenRollerMainTie > 0.01))
            return;
        if (!beam && layers == 1) Text("%s%s", p, Loop_Text());
        Tie_Rollers();
        // A beam corbel's tie is anchored in its beam, whatever the connection says.
        Anchorage_Lengths(m.reqAnchorMainTieCorbel, m.availAnchorMainTieCorbel, m.anchorPlateMainTie,
                          beamSide || beam ? "╬tTräger "_cp : "╬tStütze "_cp, c.chosenAnchorageMainTie,
                          m.reqAnchorMainTie);
        if (detailLevel == 2) Tie_Bar_Lengths();
    }

    // ---- inclined bars ----

    void Inclined_Bars() {
        // Written for chosen bars as well as for a requirement without bars, including a failed
        // one. In the second case the line shows the choice as it stands, and Area() gives the
        // verdict.
        if (!(Present(d.IN) || std::fabs(m.envInclined) > 0.001)) return;
        Text("%sSchrägbewehrung ╬t%d î%d"_cp, p, c.inclinedCount, Mm(c.inclinedDiameter));
        // The kind of bar appears here when no anchorage length is required; with one, it opens
        // the next line instead.
        if (m.reqAnchorInclinedCorbel < 0.01 && m.reqAnchorInclined < 0.01)
            Text(c.inclinedLoops ? " (Schlaufen, 2-schn.)" : " (Stabstahl)");
        Area(kInclinedArea);
        if (!(m.reqAnchorInclinedCorbel > 0.01 || m.reqAnchorInclined > 0.01 ||
              c.chosenRollerInclinedK > 0.01 || c.chosenRollerInclined > 0.01))
            return;
        Text("%s%s", p, c.inclinedLoops ? "(Schlaufen, 2-schn.) " : "(Stabstahl) ");
        if (m.reqRollerInclinedCorbel > 0.01) {
            Text("%s ╬tBiegerollendurchmesser:"_cp, p);
            Roller(" ╬tKonsole gew D = "_cp, nullptr, c.chosenRollerInclinedK, m.reqRollerInclinedCorbel);
        }
        if (m.reqRollerInclined > 0.01) {
            Text("%s ╬t"_cp, p);
            // The heading belongs to whichever roller comes first. If the corbel's roller was
            // written above, a tab stands in for the heading, so that the member's value lines up
            // below it.
            Text(m.reqRollerInclinedCorbel < 0.01 ? "Biegerollendurchmesser:" : " ╬t"_cp);
            Roller(" ╬t%s gew D = "_cp, member, c.chosenRollerInclined, m.reqRollerInclined);
        }
        Anchorage_Lengths(m.reqAnchorInclinedCorbel, m.availAnchorInclinedCorbel, m.anchorPlateInclined,
                          Is_Connected_At_Column(m) ? "╬tStütze "_cp : "╬tTräger "_cp,
                          c.chosenAnchorageInclined, m.reqAnchorInclined);
    }

    // ---- splitting reinforcement ----

    void Splitting_Horizontal() {
        if (!(Present(d.SH) || std::fabs(m.finalStirrupsHoriz) > 0.001)) return;
        Text("%sSpaltzugbewehrung ╬thorizontal %d î%d"_cp, p, c.splitHorCount, Mm(c.splitHorDiameter));
        Text(" (%s, %d-schn.)", atColumn ? "Bügel"_cp : "Schlaufen", c.splitHorLegs);
        Area(kSplitHorArea);
        // The area is finished at this point; what follows concerns only loops that need an
        // anchorage length in the member.
        if (m.reqAnchorSplitHor <= 0.01) return;
        Text("╬tVerankerungslänge: "_cp);
        Text("╬t%s"_cp, QT(Q::ChosenAnchorageLength, c.chosenAnchorageSplitHor).c_str());
        if (c.chosenAnchorageSplitHor > 0.01)
            Chosen_Against(Symbol_Of(Q::RequiredAnchorageLength), Q::RequiredAnchorageLength,
                           c.chosenAnchorageSplitHor, m.reqAnchorSplitHor, "\n╬t╬t╬t"_cp);
        // Adds the corbel length, the chosen anchorage and d.AH: 30 + 40 + 1.0 gives 71 cm. The
        // tail passed to the comparison above has already broken the line and set the tabs for
        // this text.
        if (detailLevel == 2)
            Text("  ê  Länge der Schlaufen: %s"_cp,
                 QT(Q::BarLength, m.corbelLength + c.chosenAnchorageSplitHor + d.AH).c_str());
        Text("\n");
    }

    void Splitting_Vertical() {
        // Uses the same rule as the horizontal group, but no anchorage length is written for the
        // vertical stirrups, so the area line ends the step.
        if (!(Present(d.SV) || std::fabs(m.finalStirrupsVert) > 0.001)) return;
        Text("%sSpaltzugbewehrung ╬tvertikal %d î%d"_cp, p, c.splitVertCount, Mm(c.splitVertDiameter));
        Text(" (Bügel, %d-schn.)"_cp, c.splitVertLegs);
        Area(kSplitVertArea);
    }

    // ---- suspension reinforcement ----

    void Suspension() {
        // The title depends on the side of the connection, the notation on the corbel: a beam
        // corbel gives diameter and spacing with an area per metre, the others a count and a
        // diameter with a total area.
        if (!(Present(d.SU) || std::fabs(m.envSuspension) > 0.001)) return;
        Text(beamSide ? "%sVertikalbewehrung ╬t"_cp : "%sAufhängebewehrung ╬t"_cp, p);
        if (!beam) Text("%d", c.suspensionCount);
        Text("î%d"_cp, Mm(c.suspensionDiameter));
        if (beam) Text("/%s", VU(Q::BarSpacing, c.suspensionSpacing).c_str());
        Text(" (Bügel, %d-schn.)"_cp, c.suspensionLegs);
        Area(kSuspensionArea);
        if (m.reqRollerSuspension > 0.01) {
            Text("%s ╬tBiegerollendurchmesser: "_cp, p);
            Roller("╬tgew D = "_cp, nullptr, c.chosenRollerSuspension, m.reqRollerSuspension);
        }
    }

    // ---- anchorage reinforcement ----

    // The beam's tie anchored by the loops towards the corbel edge, and the
    // loops lapped with the beam's bars.
    void Beam_Tie_Anchorage() {
        // Reached only after Longitudinal_Anchorage found the beam's own bars too short. The
        // verdict tolerates 0.001, so 30.0 required and 30.0 available passes.
        if (m.reqAnchorBeamTie > 0.01) {
            const double req = m.reqAnchorBeamTie, avail = m.availAnchorBeamTie;
            Text("╬tVerankerungslänge: "_cp);
            Text("╬t%s"_cp, QT(Q::RequiredAnchorageLength, req).c_str());
            Text("  %s  %s", Get_Comparison_Sign(req, avail), QT(Q::AvailableAnchorageLength, avail).c_str());
            // Anchor bodies replace the length check in the way an anchor plate does for the main
            // tie: a warning in place of the verdict, and the same flag for the closing note.
            if (m.anchorBodiesBeamTie) {
                Text("\n╬t╬t╬t"_cp);
                Write_Warning_Line(f, "ê  Trägerzugbewehrung mit Ankerkörpern verankern"_cp);
                anchorPlateNote = true;
            } else {
                Text("  %s╬r\n"_cp, Verdict(!(req - 0.001 > avail)));
            }
        }
        // The lap length borrows the symbols and the number format of the anchorage length.
        // Without a chosen length the required one stays unprinted.
        if (m.reqLapLength > 0.01) {
            Text("╬tÜbergreifungslänge: "_cp);
            Text("╬t%s"_cp, QT(Q::ChosenAnchorageLength, c.chosenLapLength).c_str());
            if (c.chosenLapLength > 0.01)
                Chosen_Against(Symbol_Of(Q::RequiredAnchorageLength), Q::RequiredAnchorageLength,
                               c.chosenLapLength, m.reqLapLength);
            Text("\n");
        }
    }

    void Anchorage_Horizontal() {
        if (!(Present(d.AH) || std::fabs(m.envFieldAnchorage) > 0.001)) return;
        Text("%sVerankerung horiz. ╬t%d î%d"_cp, p, c.anchorHorCount, Mm(c.anchorHorDiameter));
        Text(" (Schlaufen, %d-schn.)", c.anchorHorLegs);
        Area(kAnchorHorArea);
        // The flag comes from Longitudinal_Bars, which therefore has to run before this step; in
        // the opposite order these lines would never appear.
        if (beamSide && beamTieNeedsLoops) Beam_Tie_Anchorage();
    }

    void Anchorage_Vertical() {
        // The requirement shown is the area for anchoring the tie, taken from the envelope; a
        // failed value of -1 opens the line as well.
        if (!(Present(d.AV) || std::fabs(m.envTieAnchorage) > 0.001)) return;
        Text("%sVerankerung vertikal ╬t%d î%d"_cp, p, c.anchorVertCount, Mm(c.anchorVertDiameter));
        Text(" (Bügel, %d-schn.)"_cp, c.anchorVertLegs);
        Area(kAnchorVertArea);
    }

    // ---- axis distances against the calculation model ----

    void Tie_Axis_Distance() {
        if (c.axisDistanceMainTie <= 0.01) return;
        Text("%sAchsabstand ╬t"_cp, p);
        Text("vorh d╬\\1k╬r = %s"_cp, VU(Q::ChosenAxisDistance, c.axisDistanceMainTie).c_str());
        if (c.modelAxisDistanceMainTie > 0.01) {
            // The design assumed the model distance, so bars that lie deeper no longer match it.
            // With 5.0 in the model, 5.0 provided is accepted and 5.5 is marked, since 5.01 <=
            // 5.5. The mark is a warning and not a bad verdict; the sentence that explains it is
            // left to Notes.
            const bool smaller = c.modelAxisDistanceMainTie + 0.01 <= c.axisDistanceMainTie;
            Text("  %s  clc d╬\\1k╬r = %s  %s╬r"_cp,
                 Get_Upper_Limit_Sign(c.axisDistanceMainTie, c.modelAxisDistanceMainTie),
                 VU(Q::ModelAxisDistance, c.modelAxisDistanceMainTie).c_str(),
                 smaller ? Get_Warning_Mark() : Get_Ok_Verdict());
            if (smaller) axisWarning = true;
        }
        if (layers > 1) {
            // Without a chosen spacing the layers are taken at their minimum distance, which needs
            // no check. A chosen one is compared with the minimum under the active annex.
            if (c.layerSpacing <= 0.01) {
                Text("  mit Mindest-Stababstand je Lage");
            } else {
                const double minimum = Get_Min_Main_Tie_Spacing(&c, 0, annex);
                Text("\n╬t"_cp);
                Text("  mit Stababstand d╬\\v╬r = %s"_cp, VU(Q::ChosenBarSpacing, c.layerSpacing).c_str());
                Chosen_Against("min d╬\\v╬r"_cp, Q::MinBarSpacing, c.layerSpacing, minimum);
            }
        }
        Text("\n");
    }

    // True when the warning is written at once, in place of the d_1s line.
    bool Suspension_Axis_Distance() {
        if (c.axisDistanceSuspension <= 0.01) return false;
        Text("%sAchsabstand ╬t"_cp, p);
        Text("vorh e╬\\1╬r = %s"_cp, VU(Q::ChosenAxisDistance, c.axisDistanceSuspension).c_str());
        bool exceeds = false;
        if (c.modelAxisDistanceSuspension > 0.01) {
            // The same test with 0.01 of tolerance as for the main tie; without a model distance
            // nothing is compared and exceeds stays false.
            exceeds = c.modelAxisDistanceSuspension + 0.01 <= c.axisDistanceSuspension;
            Text("  %s  clc e╬\\1╬r = %s  %s╬r"_cp,
                 Get_Upper_Limit_Sign(c.axisDistanceSuspension, c.modelAxisDistanceSuspension),
                 VU(Q::ModelAxisDistance, c.modelAxisDistanceSuspension).c_str(),
                 exceeds ? Get_Warning_Mark() : Get_Ok_Verdict());
        }
        if (c.suspensionCount > 1) {
            if (c.suspensionBarSpacing <= 0.01) {
                Text("╬r  mit Mindest-Stababstand"_cp);
            } else {
                // The argument 1 asks for the suspension's minimum, where the main tie passes 0.
                const double minimum = Get_Min_Main_Tie_Spacing(&c, 1, annex);
                Text("\n╬t"_cp);
                Text("  mit Stababstand d╬\\h╬r = %s"_cp,
                     VU(Q::ChosenBarSpacing, c.suspensionBarSpacing).c_str());
                Chosen_Against("min d╬\\h╬r"_cp, Q::MinBarSpacing, c.suspensionBarSpacing, minimum);
            }
        }
        Text("\n");
        if (!exceeds) return false;
        // When the distance of the inclined bars still has to be printed, the warning is put off
        // to Notes so that it does not split the axis distances. Otherwise this was the last of
        // them, and the warning can follow at once.
        if (c.axisDistanceInclined > 0.01) {
            axisWarning = true;
            return false;
        }
        if (detailLevel >= 1) Add_Oli_Space_Before(0.3);
        Write_Warning_Line(f, kAxisWarning);
        return true;
    }

    void Axis_Distances() {
        Tie_Axis_Distance();
        // The result has to be fetched before the test below, because the call also prints the
        // suspension's line, which belongs ahead of the inclined bars.
        const bool warnedAtOnce = Suspension_Axis_Distance();
        if (c.axisDistanceInclined > 0.01 && !warnedAtOnce) {
            Text("%sAchsabstand ╬t"_cp, p);
            Text("vorh d╬\\1s╬r = %s"_cp, VU(Q::ChosenAxisDistance, c.axisDistanceInclined).c_str());
            Text(" (Verankerung der Schrägbewehrung im Träger)\n"_cp);
        }
    }

    // ---- notes ----

    void Notes() {
        // One gap serves both notes, so it is added before the first of them and only when at
        // least one follows. At detail level 0 the notes follow without it.
        if ((axisWarning || anchorPlateNote) && detailLevel >= 1) Add_Oli_Space_Before(0.3);
        if (axisWarning) Write_Warning_Line(f, kAxisWarning);
        if (anchorPlateNote) Write_Warning_Line(f, "Ankerplatten sind gesondert zu bemessen");
    }
};

// The section in its order; a later step reads what an earlier one found.
constexpr void (CheckRun::*kSteps[])() = {
    &CheckRun::Covers,
    &CheckRun::Longitudinal_Bars,
    &CheckRun::Main_Tie,
    &CheckRun::Inclined_Bars,
    &CheckRun::Splitting_Horizontal,
    &CheckRun::Splitting_Vertical,
    &CheckRun::Suspension,
    &CheckRun::Anchorage_Horizontal,
    &CheckRun::Anchorage_Vertical,
    &CheckRun::Axis_Distances,
    &CheckRun::Notes,
};

} // namespace

void Print_Reinforcement_Check(PositionModel *model, std::FILE *printList, int detailLevel) {
    // Cleared before the first step so that a verdict from an earlier section does not count
    // against this choice.
    redVerdictWritten = 0;
    if (!model) return;
    // Without a list no step runs, so the error is reset and not determined: a caller that needs
    // choiceError has to print.
    if (!printList) {
        model->choiceError = 0;
        return;
    }
    // The values follow the order in which CheckRun declares its members; moving one there means
    // moving it here.
    CheckRun run{*model,      model->reinforcement,         printList,
                 detailLevel, Get_Corbel_Bar_Groups(model), Get_Active_EC2_Annex()};
    // These three stops carry the columns that the tab marks in the texts refer to. They are
    // removed again after the last step, so that later sections do not inherit them.
    const double stops[3] = {16.0, 22.0, 34.0};
    Set_Oli_Tab_Stops(2, nullptr, stops, 3);
    for (auto step : kSteps)
        (run.*step)();
    // Read only after the last step, since a verdict written late in the section counts as well.
    model->choiceError = redVerdictWritten;
    Clear_Oli_Tab_Stops();
    End_Oli_Text(printList);
}
