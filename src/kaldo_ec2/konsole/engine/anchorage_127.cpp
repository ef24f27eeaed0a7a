/*
 * Derives the anchorage lengths, lap lengths and mandrel diameters of a corbel's bar groups after
 * EN 1992-1-1 and its German annex, and writes the derivation to the print list on the way.
 * Compute_Anchorage_Lengths clears the old results, sets up one AnchorageRun on the model and runs
 * its steps in the fixed order of kSteps. The steps write straight into the model and share values
 * there or in the run, such as beamRoller and anchorBodiesBeamTie, so their order matters.
 * Printing never alters a result. At the end, empty choices of the user take the requirements.
 * Lengths and diameters are in cm.
 */
#include "kaldo_ec2/konsole/engine/anchorage_127.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/bar_groups_127.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/bars.h"
#include "material/detailing.h"
#include "nad/nad_active.h"
#include "printlist/paragraph.h"

// The factor alpha_1 for a loop, from the cover c beside the bend and the mandrel. For a 1.6 cm
// bar the limits are c = 4.8 and, under the German annex, D = 24: a cover of 4.5 gives 1.0, a
// cover of 5.0 gives 0.7, and with D = 24 the German annex gives 0.5.
double Get_Loop_Factor(double phi, double c, double rollerDiameter, int naDe) {
    // The 0.001 lets a cover of exactly 3 phi count as enough despite rounding in the product; the
    // mandrel test below does the same for 15 phi.
    if (c <= 3.0 * phi - 0.001) return 1.0;
    if (naDe && rollerDiameter > 15.0 * phi - 0.001) return 0.5;
    return 0.7;
}

// rho is the lapped share as a fraction, not in percent. The German branch weighs the factors of
// two diameters, phiA with the share and phiB with the rest; the other branch ignores the
// diameters.
double Get_Lap_Factor(double rho, double phiA, double phiB, int naDe) {
    if (!naDe) {
        // EN 1992-1-1, Table 8.3: alpha_6 = (rho_1 / 25)^0.5 between 1.0 and 1.5.
        if (rho < 0.25) return 1.0;
        // 4 rho is the percentage divided by 25, so a share of 0.5 gives 1.41. The curve meets its
        // neighbours without a jump: 1.0 at 0.25 and 1.5 at 0.5625.
        if (rho <= 0.5625) return std::sqrt(4.0 * rho);
        return 1.5;
    }
    // DIN EN 1992-1-1/NA, NCI 8.7.3 (1): 1.2 / 1.4 / 2.0 by diameter and lapped share.
    auto f = [rho](double phi) {
        // The limits lie just below the round values, so a 16 mm bar (1.6) falls into the upper
        // class and a share of one third into the higher factor.
        if (phi < 1.599) return rho < 0.331 ? 1.2 : 1.4;
        return rho < 0.331 ? 1.4 : 2.0;
    };
    // A required area above the one lapped with laps the whole group: the
    // weights stay within 0..1, else the mix falls below both factors.
    const double share = std::clamp(rho, 0.0, 1.0);
    // With rho = 0.5, phiA = 2.0 and phiB = 1.4 this is 0.5 x 1.4 + 0.5 x 2.0 = 1.7. Equal
    // diameters give the plain factor of that diameter.
    return (1.0 - share) * f(phiB) + share * f(phiA);
}

namespace {

using Q = Quantity;

// "value unit" of a quantity's row, for a "%s" of the line.
QuantityText VU(Quantity q, double value) { return Value_Unit_Text(q, value); }

// A diameter of 0 stands for a group that is absent; the small threshold keeps rounding remains
// from counting as a bar.
bool Present(double d) { return d > 0.01; }

// The working state of one calculation. The first six members are given by the caller; the others
// are derived from them in the order of declaration, so a member may read just those above it.
struct AnchorageRun {
    // References, not copies: results of the steps land directly in the caller's model.
    PositionModel &m;
    ReinforcementChoice &c;
    const AnnexRecordEC2 *annex;
    int naDe;
    // Null when no derivation is wanted; the text helpers then write nothing and the calculation
    // stays the same.
    std::FILE *print;
    CorbelBarGroups d;
    bool beam = Is_Beam_Corbel(m), support = Is_Support_Corbel(m), loadCorbel = !support;
    bool atColumn = loadCorbel && Is_Connected_At_Column(m), indirect = Is_Indirect_Load(m);
    double cvv = c.coverVertical, cvh = c.coverHorizontal, hk = m.corbelHeight, h = m.memberHeight;
    // Cover perpendicular to the bend of a bar bent into the supporting member.
    double cCol = beam ? m.corbelWidth : (Present(d.SH) ? std::max(d.LB, d.SV) + cvh + d.SH : cvv + d.SV);
    // The mandrel of a beam corbel's tie, which its loop factor takes.
    double beamRoller = 0.0;

    // The bond position pair; the choice "always good" or "always moderate"
    // overrides the geometric one.
    void Pair(double below, double above, double height, double pair[2]) const {
        // The pair holds the concrete below and above the bar. Code 1 puts the bar at the bottom
        // of the section, code 2 at the top; otherwise the caller's geometry counts. Steps that
        // pass 0 and the full height ask for the same pair as code 1.
        if (c.bondCondition == 1) {
            pair[0] = 0.0;
            pair[1] = height;
        } else if (c.bondCondition == 2) {
            pair[0] = height;
            pair[1] = 0.0;
        } else {
            pair[0] = below;
            pair[1] = above;
        }
    }

    // Hands the model's materials to Get_Anchorage_Length. Here lap = 1 goes with a minFactor of
    // 15, an anchorage with 10, or two thirds of that at a direct support. minOut gives the caller
    // the minimum length when it has to reduce the result itself.
    double Length(const double pair[2], double phi, double required, double provided, double alpha,
                  double minFactor, int lap, double *minOut = nullptr) const {
        int flags = 0;
        double basic = 0.0, minimum = 0.0;
        const double l =
            Get_Anchorage_Length(m.normCode, m.steelClass[0], m.fyk[0], m.gammaSUsed, m.concreteClass, m.fck,
                                 m.density, m.fctm, m.gammaCUsed, pair, phi, required, provided, alpha,
                                 minFactor, &basic, &minimum, lap, annex, &flags, print);
        if (minOut) *minOut = minimum;
        return l;
    }

    // Callers pass printed = false when the mandrel merely feeds a loop factor, which prints its
    // value in its own line; the full derivation is printed where the mandrel is a result.
    double Roller(int kind, double phi, double cover, bool printed) const {
        return Get_Bending_Roller_Diameter(4, m.lightweightConcrete, kind, phi, cover, 10.0,
                                           printed ? print : nullptr);
    }

    // Every format is one of this module's literals, never text from a file.
    void Text(const char *format, auto... args) const {
        if (!print) return;
        // Without arguments the text goes through "%s", so a percent sign in it, as in "100 %", is
        // printed and not read as a format.
        if constexpr (sizeof...(args) == 0)
            Write_Oli_Text(print, "%s", format);
        else
            Write_Oli_Text(print, format, args...);
    }

    void Heading(const char *text) const { Text("%s", text); }

    // The two comparison lines of a loop factor against 3 phi and, under the
    // German annex, of the mandrel against 15 phi.
    void Loop_Comparison(double phi, double c, double roller) const {
        // The limits must stay the same as in Get_Loop_Factor, else the printed comparison
        // contradicts the factor used. The mandrel is compared only once the cover suffices,
        // because the factor is 1.0 otherwise.
        if (c <= 3.0 * phi - 0.001) {
            Text("  mit min c < 3%sî╬\\s,h╬r = %s"_cp, multiplicationDot,
                 VU(Q::LoopCover, 3.0 * phi).c_str());
        } else {
            Text("  mit min c ‗ 3%sî╬\\s,h╬r = %s"_cp, multiplicationDot,
                 VU(Q::LoopCover, 3.0 * phi).c_str());
            if (naDe) {
                if (roller > 15.0 * phi - 0.001)
                    Text(" und D ‗ 15%sî╬\\s,h╬r = %s"_cp, multiplicationDot,
                         VU(Q::MandrelDiameter, 15.0 * phi).c_str());
                else
                    Text(" und D < 15%sî╬\\s,h╬r = %s"_cp, multiplicationDot,
                         VU(Q::MandrelDiameter, 15.0 * phi).c_str());
            }
        }
        Text("\n");
    }

    // alpha_6 of a group lapped as a whole in one section (rho_1 = 100 %,
    // EN 1992-1-1, Table 8.3; DIN EN 1992-1-1/NA, Table 8.3DE by the group's
    // own diameter), with its line; subscript names that diameter.
    double Whole_Lap_Factor(double phi, const char *subscript) const {
        // A share of 1.0 with the same diameter twice leaves a single table value: 1.5 in general,
        // under the German annex 1.4 below 16 mm and 2.0 from there on.
        const double alpha6 = Get_Lap_Factor(1.0, phi, phi, naDe);
        Text("Abminderungsbeiwert für ╦╬\\1╬r = 100 % (alle Stäbe in einem Schnitt gestoßen)"_cp);
        if (naDe)
            Text(", î╬\\%s╬r = %s:\n  ║╬\\i╬r = ║╬\\1╬r%s║╬\\6╬r = %s, ║╬\\1╬r = 1, %s"_cp, subscript,
                 VU(Q::BarDiameterMm, 10.0 * phi).c_str(), multiplicationDot,
                 Value_Text(Q::LapFactor, alpha6).c_str(), Quantity_Text(Q::LapFactor, alpha6).c_str());
        else
            Text(": ║╬\\i╬r = ║╬\\1╬r%s║╬\\6╬r = %s, ║╬\\1╬r = 1, %s"_cp, multiplicationDot,
                 Value_Text(Q::LapFactor, alpha6).c_str(), Quantity_Text(Q::LapFactor, alpha6).c_str());
        Text("\n");
        return alpha6;
    }

    // ---- main tie of a beam corbel: its mandrel and, at a slab, its anchorage in the beam ----

    void Beam_Corbel_Main_Tie() {
        // Has to run before Main_Tie_In_Corbel, whose loop factor reads beamRoller. The model gets
        // the rounded diameter, while beamRoller keeps the unrounded one for the comparison with
        // 15 phi.
        if (!beam || !Present(d.MT)) return;
        double pair[2];
        Heading("╬_Biegerollendurchmesser der Hauptzugbewehrung in der Konsole\n"_cp);
        beamRoller = Roller(0, d.MT, 0.0, true);
        m.reqRollerMainTieCorbel = Round_to_Tenth(beamRoller);
        // Without a slab the anchorage in the beam stays at the 0 set by Clear_Anchorage_Results.
        if (m.atSlab) {
            Heading("╬_Verankerungslänge der Hauptzugbewehrung im Träger\n"_cp);
            Pair(0.0, h, h, pair);
            m.reqAnchorMainTie =
                Round_to_Tenth(Length(pair, d.MT, m.finalMainTie, c.providedMainTie, 1.0, 10.0, 0));
        }
    }

    // ---- main tie in the corbel, anchored from the edge of the bearing plate ----

    double Main_Tie_Loop_Factor() const {
        const double phi = d.MT;
        if (beam) {
            // The cover is put in as exactly 3 phi, so the cover test always passes: the factor is
            // 0.7, or 0.5 under the German annex with a mandrel of at least 15 phi.
            const double alpha = Get_Loop_Factor(phi, 3.0 * phi, beamRoller, naDe);
            Text("Abminderungsbeiwert (Schlaufen) für min c ‗ %s, D = %s: ║╬\\i╬r = ║╬\\1╬r = %s\n"_cp,
                 VU(Q::LoopCover, 3.0 * phi).c_str(), VU(Q::MandrelDiameter, beamRoller).c_str(),
                 Value_Text(Q::LoopFactor, alpha).c_str());
            Loop_Comparison(phi, 3.0 * phi, beamRoller);
            return alpha;
        }
        // Straight bars get no reduction, and no line about loops is printed.
        if (!c.mainTieLoops) return 1.0;
        // The cover beside the loop is measured to the main tie, so the vertical stirrup counts
        // with the concrete cover.
        const double cover = d.SV + cvv;
        const double roller = Roller(0, phi, cover, false);
        const double alpha = Get_Loop_Factor(phi, cover, roller, naDe);
        Text(
            "Abminderungsbeiwert (Schlaufen) für min c = c╬\\v,v╬r+î╬\\sb,v╬r = %s, D = %s: ║╬\\i╬r = ║╬\\1╬r = %s\n"_cp,
            VU(Q::LoopCover, cover).c_str(), VU(Q::MandrelDiameter, roller).c_str(),
            Value_Text(Q::LoopFactor, alpha).c_str());
        Loop_Comparison(phi, cover, roller);
        return alpha;
    }

    void Main_Tie_In_Corbel() {
        if (!Present(d.MT)) return;
        const double phi = d.MT;
        double pair[2];
        Heading("╬_Verankerungslänge der Hauptzugbewehrung in der Konsole\n"_cp);
        // The distance of the tie's axis from the nearer face: 0.8 + 0.8 + 3.0 = 4.6 for a 1.6 bar
        // in a 0.8 stirrup with a cover of 3.0. A load corbel 40 high has its tie at the top,
        // hence 35.4 below and 4.6 above; a support corbel has it at the bottom, the other way
        // round.
        const double t = phi / 2.0 + d.SV + cvv;
        if (loadCorbel)
            Pair(hk - t, t, hk, pair);
        else
            Pair(t, hk - t, hk, pair);
        const double alpha = Main_Tie_Loop_Factor();
        // A support corbel or a load corbel at a beam counts as directly supported in any case;
        // elsewhere the load must not be indirect.
        const bool directSupport = Is_Support_Or_At_Beam(m) || !indirect;
        const bool twoThirds = naDe && directSupport;
        double minimum = 0.0;
        // Under the German annex a direct support lowers the minimum factor here as well, from 10
        // to two thirds of it. The length itself is reduced afterwards, which is why the minimum
        // is fetched.
        double l = Length(pair, phi, m.finalMainTie, c.providedMainTie, alpha, twoThirds ? 6.6666665 : 10.0,
                          0, &minimum);
        // DIN EN 1992-1-1/NA, NCI 8.4.4 (1): alpha_5 = 2/3 at a direct support.
        if (twoThirds && l > minimum) {
            Text("direkte Lagerung: l╬\\b╬r%s║╬\\5╬r = l╬\\b╬r%s2/3 = %s"_cp, multiplicationDot,
                 multiplicationDot, VU(Q::ReducedAnchorageLength, l * 0.6666666666666666).c_str());
            Text("\n");
            // The reduction stops at the minimum: with a minimum of 14, a length of 45 becomes 30,
            // but 18 becomes 14 and not 12. The printed line shows the product before this limit.
            l = std::max(minimum, l * 0.6666666666666666);
        }
        m.reqAnchorMainTieCorbel = Round_to_Tenth(l);
        Text("erf. Verankerungslänge ab Lagerplattenrand: erf l╬\\v╬r = l╬\\b╬r = %s\n"_cp,
             VU(Q::RequiredAnchorageLength, m.reqAnchorMainTieCorbel).c_str());
        // From the plate edge facing the member to the corbel's end less the cover. A corbel 30
        // long with a cover of 3, a plate of 20 and the load at 15 leaves 27 + 10 - 15 = 22.
        double available = (m.corbelLength - cvh) + (m.bearingLength / 2.0 - m.loadDistance);
        Text("vorh. Verankerungslänge ab Lagerplattenrand: vorh l╬\\v╬r = l╬\\k╬r-úa+l╬\\p╬r/2-c╬\\v,h╬r"_cp);
        // A shifted node uses up part of the length; the printed formula gets the term only when
        // it was subtracted.
        if (m.envNodeShift > 0.01) {
            available -= m.envNodeShift;
            Text("-ú╬\\c,max╬r"_cp);
        }
        m.availAnchorMainTieCorbel = Round_to_Tenth(available);
        Text(" = %s\n", VU(Q::AvailableAnchorageLength, m.availAnchorMainTieCorbel).c_str());
        // Both sides are already rounded to tenths, and the 0.001 makes equal values count as
        // enough.
        if (m.availAnchorMainTieCorbel >= m.reqAnchorMainTieCorbel - 0.001)
            m.anchorPlateMainTie = 0;
        else
            m.anchorPlateMainTie = (beam || !c.mainTieLoops) ? 1 : 0;
        // The same mandrel as in the loop factor, now printed as a result. The beam corbel is left
        // out because its diameter was already stored by the first step.
        if (!beam && c.mainTieLoops)
            m.reqRollerMainTieCorbel = Round_to_Tenth(Roller(0, phi, d.SV + cvv, true));
    }

    // ---- main tie in the supporting member ----

    void Main_Tie_In_Member() {
        // The tie of a beam corbel was dealt with in Beam_Corbel_Main_Tie, and its results must
        // not be overwritten here.
        if (beam || !Present(d.MT)) return;
        const double phi = d.MT;
        double pair[2];
        if (atColumn) {
            Heading("╬_Übergreifungslänge der Hauptzugbewehrung in der Stütze\n"_cp);
            // The whole tie is lapped in one section, whatever the column bars hold.
            const double alpha6 = Whole_Lap_Factor(phi, "s,h");
            // In a column the tie runs along the member, so the pair for good bond is passed
            // instead of a depth.
            Pair(0.0, h, h, pair);
            m.reqAnchorMainTie =
                Round_to_Tenth(Length(pair, phi, m.finalMainTie, c.providedMainTie, alpha6, 15.0, 1));
            Heading("╬_Biegerollendurchmesser der Hauptzugbewehrung in der Stütze\n"_cp);
            // The bend into the column is taken with cCol, the cover perpendicular to it, and is
            // set apart from the hooks and loops by its kind 1.
            m.reqRollerMainTie = Round_to_Tenth(Roller(1, phi, cCol, true));
        } else {
            Heading("╬_Verankerungslänge der Hauptzugbewehrung im Träger\n"_cp);
            const double t = support ? phi / 2.0 + d.SV + hk - cvv : phi / 2.0 + cvv + h - hk + d.SV;
            Pair(h - t, t, h, pair);
            m.reqAnchorMainTie =
                Round_to_Tenth(Length(pair, phi, m.finalMainTie, c.providedMainTie, 1.0, 10.0, 0));
        }
    }

    // ---- inclined bars of an indirect load ----

    void Inclined_In_Corbel() {
        // Works like the main tie in the corbel, but with the side cover, a length along the
        // slope, and a loop factor that does not depend on inclinedLoops.
        const double phiS = d.IN;
        double pair[2];
        Heading("╬_Verankerungslänge der Schrägbewehrung in der Konsole\n"_cp);
        Pair(0.0, hk, hk, pair);
        const double cover = d.SV + cvh;
        const double roller = Roller(0, phiS, cover, false);
        const double alpha = Get_Loop_Factor(phiS, cover, roller, naDe);
        Text(
            "Abminderungsbeiwert (Schlaufen) für min c = c╬\\v,h╬r+î╬\\sb,v╬r = %s, D = %s: ║╬\\i╬r = ║╬\\1╬r = %s\n"_cp,
            VU(Q::LoopCover, cover).c_str(), VU(Q::MandrelDiameter, roller).c_str(),
            Value_Text(Q::LoopFactor, alpha).c_str());
        Loop_Comparison(phiS, cover, roller);
        m.reqAnchorInclinedCorbel =
            Round_to_Tenth(Length(pair, phiS, m.envInclined, c.providedInclined, alpha, 10.0, 0));
        // Horizontal lengths are divided by the cosine to get the length along the bar. At 45
        // degrees, 12 cm along the corbel give about 17 cm of bar.
        const double cosAlpha = std::cos(m.inclinedBarAngle * kRadiansPerDegree);
        // An inclination of 90 degrees leaves no length along the corbel.
        const double divisor = cosAlpha > 0.001 ? cosAlpha : 0.0;
        double available;
        // At a column the length starts at the load's axis, otherwise at the plate edge, which
        // adds half the plate length. The printed formulas differ in the same way.
        if (atColumn) {
            available = divisor > 0.0 ? (m.corbelLength - (m.loadDistance + cvh)) / divisor : 0.0;
            m.availAnchorInclinedCorbel = Round_to_Tenth(available);
            Text("erf. Verankerungslänge ab Lasteinleitung: erf l╬\\v╬r = l╬\\b╬r = %s\n"_cp,
                 VU(Q::RequiredAnchorageLength, m.reqAnchorInclinedCorbel).c_str());
            Text(
                "vorh. Verankerungslänge ab Lasteinleitung: vorh l╬\\v╬r = (l╬\\k╬r-úa-c╬\\v,h╬r)/cos(║) = %s\n"_cp,
                VU(Q::AvailableAnchorageLength, m.availAnchorInclinedCorbel).c_str());
        } else {
            available = divisor > 0.0
                            ? (m.corbelLength - m.loadDistance + m.bearingLength / 2.0 - cvh) / divisor
                            : 0.0;
            m.availAnchorInclinedCorbel = Round_to_Tenth(available);
            Text("erf. Verankerungslänge ab Lagerplattenrand: erf l╬\\v╬r = l╬\\b╬r = %s\n"_cp,
                 VU(Q::RequiredAnchorageLength, m.reqAnchorInclinedCorbel).c_str());
            Text(
                "vorh. Verankerungslänge ab Lagerplattenrand: vorh l╬\\v╬r = (l╬\\k╬r-úa+l╬\\p╬r/2-c╬\\v,h╬r)/cos(║) = %s\n"_cp,
                VU(Q::AvailableAnchorageLength, m.availAnchorInclinedCorbel).c_str());
        }
        // Loops take the place of the plate, so with them the flag stays 0 even if the length is
        // short. A steep bar with no usable length gets 0 and so needs the plate as soon as a
        // length is required.
        m.anchorPlateInclined =
            (m.availAnchorInclinedCorbel < m.reqAnchorInclinedCorbel - 0.001 && !c.inclinedLoops) ? 1 : 0;
        if (c.inclinedLoops) m.reqRollerInclinedCorbel = Round_to_Tenth(Roller(0, phiS, d.SV + cvv, true));
    }

    void Inclined_In_Member() {
        const double phiS = d.IN;
        double pair[2];
        const char *place = atColumn ? "in der Stütze"_cp : "im Träger"_cp;
        Text("╬_Übergreifungslänge der Schrägbewehrung %s\n"_cp, place);
        // The inclined bars are lapped with the member's bars: the top ones for a load corbel, the
        // bottom ones for a support corbel.
        const double phiB = loadCorbel ? d.LT : d.LB;
        const double provided = loadCorbel ? c.providedLongTop : c.providedLongBottom;
        // All the inclined bars end in one section, however heavy the bars they are lapped with.
        const double alpha6 = provided > 0.01 ? Whole_Lap_Factor(phiS, "s,s") : 1.0;
        const double t = phiB / 2.0 + d.SV + cvv;
        // The axis lies near the bottom face for a support corbel and near the top face for a load
        // corbel at a beam. In a column the pair for good bond is used.
        if (support)
            Pair(t, h - t, h, pair);
        else if (atColumn)
            Pair(0.0, h, h, pair);
        else
            Pair(h - t, t, h, pair);
        // The length is taken for the diameter and area of the member's bars, while alpha6 follows
        // the inclined bar's own diameter.
        m.reqAnchorInclined = Round_to_Tenth(Length(pair, phiB, m.envInclined, provided, alpha6, 15.0, 1));
        Text("╬_Biegerollendurchmesser der Schrägbewehrung %s\n"_cp, place);
        m.reqRollerInclined = Round_to_Tenth(Roller(1, phiS, cCol, true));
    }

    void Inclined_Bars() {
        if (!Present(d.IN)) return;
        Inclined_In_Corbel();
        Inclined_In_Member();
    }

    // ---- longitudinal bars of the beam and the anchorage loops towards the corbel edge ----

    // The bars the loops are lapped with: the top ones of a load corbel, the bottom ones of a support corbel.
    double Lapped_Diameter() const { return loadCorbel ? d.LT : d.LB; }
    double Lapped_Area() const { return loadCorbel ? c.providedLongTop : c.providedLongBottom; }

    // True when the field bars need no more length than they have.
    bool Longitudinal_Bars() {
        double pair[2];
        // If neither group is present, the requirement is still the 0 from the clearing, and the
        // function reports the length as sufficient.
        if (support && Present(d.LB)) {
            Heading("╬_Verankerungslänge der Feldbewehrung im Träger unten\n"_cp);
            const double t = d.LB / 2.0 + cvv + d.SV;
            Pair(t, h - t, h, pair);
            m.reqAnchorLongitudinal =
                Round_to_Tenth(Length(pair, d.LB, m.envFieldAnchorage, c.providedLongBottom, 1.0, 10.0, 0));
        } else if (loadCorbel && Present(d.LT)) {
            Heading("╬_Verankerungslänge der Feldbewehrung im Träger oben\n"_cp);
            const double t = d.LT / 2.0 + cvv + d.SV;
            Pair(hk - t, t, hk, pair);
            m.reqAnchorLongitudinal =
                Round_to_Tenth(Length(pair, d.LT, m.envFieldAnchorage, c.providedLongTop, 1.0, 10.0, 0));
        }
        Text("erf. Verankerungslänge ab e: erf l╬\\v╬r = l╬\\b╬r = %s\n"_cp,
             VU(Q::RequiredAnchorageLength, m.reqAnchorLongitudinal).c_str());
        // Returns before the available length is worked out, so that stays 0 when nothing needs
        // anchoring.
        if (m.reqAnchorLongitudinal <= 0.01) return true;
        // Counted from the axis of the suspension bars to the corbel's end, less the cover: an
        // axis distance of 8 with a cover of 3 leaves 5.
        m.availAnchorLongitudinal = Round_to_Tenth(c.axisDistanceSuspension - cvh);
        Text("vorh. Verankerungslänge ab e: vorh l╬\\v╬r = e╬\\1╬r-c╬\\v,h╬r = %s\n"_cp,
             VU(Q::AvailableAnchorageLength, m.availAnchorLongitudinal).c_str());
        return m.availAnchorLongitudinal >= m.reqAnchorLongitudinal - 0.001;
    }

    // The loops anchor the beam's tie towards the corbel edge; without the
    // length they need anchor bodies.
    void Loops_To_Corbel_Edge() {
        // Called when the field bars alone are too short. The loops then have to carry
        // envFieldAnchorage with their own area, providedAnchorHor.
        const double phiAh = d.AH, phiB = Lapped_Diameter();
        double pair[2];
        Heading("╬_Verankerungslänge der Verankerungsbewehrung zum Konsolrand\n"_cp);
        const double cover = phiB + cvv;
        const double roller = Roller(1, phiAh, cover, false);
        const double alpha = Get_Loop_Factor(phiAh, cover, roller, naDe);
        Text(
            "Abminderungsbeiwert (Schlaufen) für min c = c╬\\v,v╬r+î╬\\s%s╬r = %s, D = %s: ║╬\\i╬r = ║╬\\1╬r = %s\n"_cp,
            loadCorbel ? "o" : "u", VU(Q::LoopCover, cover).c_str(), VU(Q::MandrelDiameter, roller).c_str(),
            Value_Text(Q::LoopFactor, alpha).c_str());
        Loop_Comparison(phiAh, cover, roller);
        const double t = d.SV + cvv + std::max({2.0, phiAh, phiB}) + phiB / 2.0 + phiAh / 2.0;
        Pair(t, h - t, h, pair);
        m.reqAnchorBeamTie =
            Round_to_Tenth(Length(pair, phiAh, m.envFieldAnchorage, c.providedAnchorHor, alpha, 10.0, 0));
        Text("erf. Verankerungslänge zum Konsolrand: erf l╬\\v╬r = l╬\\b╬r = %s\n"_cp,
             VU(Q::RequiredAnchorageLength, m.reqAnchorBeamTie).c_str());
        // Without a requirement the loops need no anchor bodies, so the flag stays 0 and the lap
        // is still calculated.
        if (m.reqAnchorBeamTie <= 0.01) return;
        double available = c.axisDistanceSuspension - cvh;
        Text("vorh. Verankerungslänge zum Konsolrand: vorh l╬\\v╬r = e╬\\1╬r-c╬\\v,h╬r"_cp);
        if (Present(d.SU)) {
            // Half the width of the suspension bar group is added, since e1 is measured to its
            // middle. Three bars of 1.2 at a spacing of 5 add (2 x 5 + 1.2) / 2 = 5.6. A spacing
            // that was not entered is replaced by the smallest permitted one.
            const double dv = c.suspensionBarSpacing >= 0.01 ? c.suspensionBarSpacing
                                                             : Get_Min_Bar_Axis_Spacing(d.SU, d.SU, annex);
            available += ((c.suspensionCount - 1) * dv + d.SU) / 2.0;
            Text("+((n╬\\s,v╬r-1)%sd╬\\v╬r+î╬\\s,v╬r)/2"_cp, multiplicationDot);
        }
        m.availAnchorBeamTie = Round_to_Tenth(available);
        Text(" = %s\n", VU(Q::AvailableAnchorageLength, m.availAnchorBeamTie).c_str());
        // Longitudinal_Bars_And_Loops reads this flag right afterwards and then leaves out the lap
        // in the beam.
        if (m.availAnchorBeamTie < m.reqAnchorBeamTie - 0.001) m.anchorBodiesBeamTie = 1;
    }

    void Loop_Lap() {
        double pair[2];
        const double phiB = Lapped_Diameter(), provided = Lapped_Area();
        Heading("╬_Übergreifungslänge der Verankerungsbewehrung im Träger\n"_cp);
        // All the loops end in one section, however heavy the beam's bars.
        const double alpha6 = provided > 0.01 ? Whole_Lap_Factor(d.AH, "s,h1") : 1.0;
        const double t = phiB / 2.0 + d.SV + cvv;
        Pair(t, h - t, h, pair);
        m.reqLapLength = Round_to_Tenth(Length(pair, phiB, m.envFieldAnchorage, provided, alpha6, 15.0, 1));
    }

    void Longitudinal_Bars_And_Loops() {
        // Neither a beam corbel nor a column has field bars to be anchored at this corbel, so
        // their results stay 0.
        if (beam || atColumn) return;
        const bool sufficient = Longitudinal_Bars();
        if (!Present(d.AH)) return;
        // The edge anchorage comes before the lap because it may set anchorBodiesBeamTie, on which
        // the lap depends. If the field bars suffice, the flag is still 0 and the lap is
        // calculated.
        if (!sufficient) Loops_To_Corbel_Edge();
        if (!m.anchorBodiesBeamTie) Loop_Lap();
    }

    // ---- horizontal splitting bars of a support corbel or a load corbel at a beam ----

    void Horizontal_Splitting_Bars() {
        // At a column the horizontal stirrups get no anchorage length here.
        if (!Present(d.SH) || !Is_Support_Or_At_Beam(m)) return;
        double pair[2];
        Heading("╬_Verankerungslänge der horizontalen Spaltzugbewehrung\n"_cp);
        Pair(0.0, hk, hk, pair);
        m.reqAnchorSplitHor =
            Round_to_Tenth(Length(pair, d.SH, m.finalStirrupsHoriz, c.providedSplitHor, 1.0, 10.0, 0));
    }

    // ---- suspension stirrups of a beam corbel ----

    void Beam_Corbel_Suspension() {
        // Yields a mandrel diameter alone; like the beam corbel's main tie it passes a cover of 0.
        if (!beam || !Present(d.SU)) return;
        Heading("╬_Biegerollendurchmesser der Vertikalbewehrung im Träger\n"_cp);
        m.reqRollerSuspension = Round_to_Tenth(Roller(0, d.SU, 0.0, true));
    }
};

// The groups in the order of the derivation; a later step reads what an earlier one found.
constexpr void (AnchorageRun::*kSteps[])() = {
    &AnchorageRun::Beam_Corbel_Main_Tie,        &AnchorageRun::Main_Tie_In_Corbel,
    &AnchorageRun::Main_Tie_In_Member,          &AnchorageRun::Inclined_Bars,
    &AnchorageRun::Longitudinal_Bars_And_Loops, &AnchorageRun::Horizontal_Splitting_Bars,
    &AnchorageRun::Beam_Corbel_Suspension,
};

// An empty chosen length or diameter takes the requirement.
struct ChosenDefault {
    // Pointers to members let one loop serve every pair of choice and requirement.
    double ReinforcementChoice::*chosen;
    double PositionModel::*required;
};
// A new requirement that should fill an empty choice needs a row here; the two fields of a row
// must describe the same length or diameter.
constexpr ChosenDefault kChosenDefaults[] = {
    {&ReinforcementChoice::chosenAnchorageMainTie, &PositionModel::reqAnchorMainTie},
    {&ReinforcementChoice::chosenLapLength, &PositionModel::reqLapLength},
    {&ReinforcementChoice::chosenAnchorageSplitHor, &PositionModel::reqAnchorSplitHor},
    {&ReinforcementChoice::chosenAnchorageInclined, &PositionModel::reqAnchorInclined},
    {&ReinforcementChoice::chosenRollerMainTieK, &PositionModel::reqRollerMainTieCorbel},
    {&ReinforcementChoice::chosenRollerMainTie, &PositionModel::reqRollerMainTie},
    {&ReinforcementChoice::chosenRollerInclinedK, &PositionModel::reqRollerInclinedCorbel},
    {&ReinforcementChoice::chosenRollerInclined, &PositionModel::reqRollerInclined},
    {&ReinforcementChoice::chosenRollerSuspension, &PositionModel::reqRollerSuspension},
};

// The zeros have a meaning for the steps: an unset reqAnchorLongitudinal counts as no requirement,
// and an unset anchorBodiesBeamTie allows the lap. Without the clearing, values of an earlier
// calculation would steer this one.
void Clear_Anchorage_Results(PositionModel &m) {
    m.reqAnchorMainTieCorbel = m.reqAnchorMainTie = m.reqLapLength = m.reqAnchorBeamTie = 0.0;
    m.reqAnchorLongitudinal = m.reqAnchorSplitHor = 0.0;
    m.reqRollerMainTieCorbel = m.reqRollerMainTie = m.reqRollerInclinedCorbel = m.reqRollerInclined = 0.0;
    m.reqRollerSuspension = 0.0;
    m.availAnchorMainTieCorbel = m.availAnchorInclinedCorbel = m.availAnchorLongitudinal = 0.0;
    m.availAnchorBeamTie = 0.0;
    m.anchorPlateMainTie = m.anchorPlateInclined = m.anchorBodiesBeamTie = 0;
}

} // namespace

// May be called without a list to get the numbers alone. The results go into the model, and empty
// choices in its reinforcement are filled as well, so the model is changed in both roles.
void Compute_Anchorage_Lengths(PositionModel *model, std::FILE *printList, int detailLevel) {
    if (!model) return;
    PositionModel &m = *model;
    ReinforcementChoice &c = m.reinforcement;
    // Three conditions must hold for the derivation to appear: a list, a detail level of at least
    // 1 and the option for intermediate results.
    std::FILE *print =
        (printList && detailLevel >= 1 && m.printControl.printIntermediateResults) ? printList : nullptr;
    // Stands before the early return, so the cleared fields read 0 when the reinforcement choice
    // or the anchorage calculation is switched off.
    Clear_Anchorage_Results(m);
    if (!m.reinforcementChoiceOn || !c.computeAnchorage) return;

    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // An annex must be active here, as its German switch is read directly. The bar groups are
    // taken once, and all steps work with the same diameters.
    AnchorageRun run{m, c, annex, annex->naDeSwitch, print, Get_Corbel_Bar_Groups(&m)};
    run.Heading("╬HMinimale Verankerungs-, Übergreifungslängen und Biegerollendurchmesser\n"_cp);
    for (auto step : kSteps)
        (run.*step)();
    // Runs after all the steps, when the requirements are final. An empty lap length with 62.4
    // required becomes 62.4, while an entered 70 stays. A value filled in here counts as a choice
    // in the next calculation, because it is no longer below 0.01.
    for (const ChosenDefault &k : kChosenDefaults)
        if (c.*k.chosen < 0.01 && m.*k.required >= 0.0) c.*k.chosen = m.*k.required;
}
