// The design print of one load combination of a corbel at a column, from the
// record the column-corbel engine has just filled.
#include <cmath>

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/column_corbel_steps.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/stbmat.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace column_engine {
namespace {

using Q = Quantity;
// The raised spelling goes to stresses and to areas printed without p.unit. Where "/m" may follow
// the text, the plain spelling is used, because the suffix is simply appended after the unit.
constexpr UnitSpelling kRaised = UnitSpelling::Raised;

// Written for a subscript after A or H.
const char *const kNoSubscript = "";

// "value unit" of a quantity's row, for a "%s" of the line.
QuantityText VU(Quantity q, double value, UnitSpelling spelling = UnitSpelling::Plain) {
    // The text comes back by value, so a pointer taken with c_str() is good only until the end of
    // the statement that prints it. Use it directly in the argument list and do not store it.
    return Value_Unit_Text(q, value, spelling);
}

} // namespace

// Context of one print run, filled once by Print_Column_Corbel_Design and handed read-only to
// every step. It borrows the record, the file and the method row and owns none of them.
struct Print {
    const ColumnCorbelEngineInput *r;
    std::FILE *file;
    // Only two levels are told apart here: up to 1 gives one line of design forces, from 2 on the
    // detailed preface and the extra lines of the compression depth check.
    int mode;
    // beam can also come from the model alone, so it may be true while loadTransfer names another
    // kind of load. Code that asks for p.beam and code that asks for loadTransfer can therefore
    // take different branches.
    bool indirect, beam;
    // "/m" or an empty string, never null, so it can be appended to any value without a test.
    const char *unit;
    // 0 without a concrete. It only selects which formula text is shown in
    // Print_Compression_Depth; no printed number is computed from it.
    double fck;
    // Null until the method row has been found. The preface runs before that and must not use it.
    const ColumnMethodSteps *steps;
};

namespace {

// Verdict of a check by the same condition its engine writes the row with.
const char *Verdict(bool exceeded) { return exceeded ? Get_Not_Ok_Verdict() : Get_Ok_Verdict(); }

// Repeats the input of the design and the lever arms the engine found. It runs before the test for
// a failed design, so a failed combination still shows what it was calculated with.
void Print_Detailed_Preface(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    if (r->loadTransfer == kColumnDirectLoad)
        Write_Oli_Text(f, "%s╬H╬_Direkte Lasteinleitung\n"_cp, reportLinePrefix);
    else if (r->loadTransfer == kColumnIndirectLoad)
        Write_Oli_Text(f, "%s╬H╬_Indirekte Lasteinleitung\n"_cp, reportLinePrefix);
    else
        Write_Oli_Text(f, "%s╬H╬_Trägerkonsole (direkte Lasteinleitung)\n"_cp, reportLinePrefix);
    Write_Oli_Text(f, "%s╬HKonsolquerschnitt\n"_cp, reportLinePrefix);

    // A beam corbel is designed per metre run, so neither the width of the corbel nor that of the
    // bearing plate is shown.
    if (p.beam) {
        Write_Oli_Text(f, "%sLänge %s, Höhe %s\n"_cp, reportLinePrefix,
                       Quantity_Text(Q::CorbelLength, r->corbelLength).c_str(),
                       Quantity_Text(Q::CorbelHeight, r->input.corbelHeight).c_str());
        // Lengths are in cm, so anything up to 0.001 counts as zero, which is how the input says
        // that there is no plate.
        if (r->input.bearingLength <= 0.001)
            Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\p╬r = 0)\n"_cp, reportLinePrefix);
        else
            Write_Oli_Text(f, "%sLagerplatte:  Länge %s\n"_cp, reportLinePrefix,
                           Quantity_Text(Q::BearingLength, r->input.bearingLength).c_str());
    } else {
        Write_Oli_Text(f, "%sLänge %s, Breite %s, Höhe %s\n"_cp, reportLinePrefix,
                       Quantity_Text(Q::CorbelLength, r->corbelLength).c_str(),
                       Quantity_Text(Q::CorbelWidth, r->input.corbelWidth).c_str(),
                       Quantity_Text(Q::CorbelHeight, r->input.corbelHeight).c_str());
        // An indirect load gets no line about a plate. For a direct load both sides are needed: 20
        // cm by 0 prints as no plate.
        if (r->loadTransfer == kColumnDirectLoad) {
            if (r->input.bearingLength <= 0.001 || r->input.bearingWidth <= 0.001)
                Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\p╬r = b╬\\p╬r = 0)\n"_cp, reportLinePrefix);
            else
                Write_Oli_Text(f, "%sLagerplatte: Länge %s, Breite %s\n"_cp, reportLinePrefix,
                               Quantity_Text(Q::BearingLength, r->input.bearingLength).c_str(),
                               Quantity_Text(Q::BearingWidth, r->input.bearingWidth).c_str());
        }
    }

    Write_Oli_Text(f, "%s╬HAchsabstand\n"_cp, reportLinePrefix);
    Write_Oli_Text(f, "%s%s  %s  %s", reportLinePrefix,
                   Quantity_Text(Q::TieAxisDistance, r->input.tieAxisDistance).c_str(), kPrintArrow,
                   Quantity_Text(Q::EffectiveDepth, r->lengths.effectiveDepth).c_str());
    // The engine keeps two lever arms, one for the slenderness ratio and one for the tie. They are
    // shown as one z while they agree within 0.001 cm; 36.0 and 34.2 are both printed.
    if (std::fabs(r->lengths.ratioLeverArm - r->lengths.leverArm) <= 0.001)
        Write_Oli_Text(f, " (%s)\n", Quantity_Text(Q::LeverArm, r->lengths.leverArm).c_str());
    else
        Write_Oli_Text(f, " (%s, %s)\n", Quantity_Text(Q::RatioLeverArm, r->lengths.ratioLeverArm).c_str(),
                       Quantity_Text(Q::TieLeverArm, r->lengths.leverArm).c_str());

    Write_Oli_Text(f, "%s╬HBelastung"_cp, reportLinePrefix);
    Write_Oli_Text(f, "\n");
    if (r->loadTransfer == kColumnBeamCorbel) {
        Write_Oli_Text(f, "%sA╬\\%s╬r = %s/m bei %s"_cp, reportLinePrefix, kNoSubscript,
                       VU(Q::VerticalForce, r->input.verticalForce).c_str(),
                       Quantity_Text(Q::LoadDistance, r->input.loadDistance).c_str());
        // The absolute value lets a force of either sign through; up to 0.01 kN counts as no
        // horizontal force, and its height is then left out as well.
        if (std::fabs(r->input.horizontalForce) > 0.01)
            Write_Oli_Text(f, ", H╬\\%s╬r = %s/m bei %s"_cp, kNoSubscript,
                           VU(Q::HorizontalForce, r->input.horizontalForce).c_str(),
                           Quantity_Text(Q::HorizontalForceHeight, r->input.horizontalForceHeight).c_str());
    } else {
        // Uses p.unit and not a fixed "/m", because this branch also serves a record whose beam
        // flag comes from the model only.
        Write_Oli_Text(f, "%sA╬\\%s╬r = %s%s bei %s"_cp, reportLinePrefix, kNoSubscript,
                       VU(Q::VerticalForce, r->input.verticalForce).c_str(), p.unit,
                       Quantity_Text(Q::LoadDistance, r->input.loadDistance).c_str());
        // With an indirect load the horizontal force is left out here, and the split of the load
        // is shown in its place.
        if (!p.indirect && std::fabs(r->input.horizontalForce) > 0.01)
            Write_Oli_Text(f, ", H╬\\%s╬r = %s%s bei %s"_cp, kNoSubscript,
                           VU(Q::HorizontalForce, r->input.horizontalForce).c_str(), p.unit,
                           Quantity_Text(Q::HorizontalForceHeight, r->input.horizontalForceHeight).c_str());
        // The two shares add up to 1: loadShare 0.6 prints 0.6 for the upper and 0.4 for the lower
        // part. Print_Upper_Share and Print_Lower_Share split the force in the same way.
        if (p.indirect)
            Write_Oli_Text(f, ", Aufteilung der Last A%s zu A╬\\oben╬r = %s%sP und A╬\\unten╬r = %s%sP"_cp,
                           kNoSubscript, Value_Text(Q::LoadShare, r->input.loadShare).c_str(),
                           multiplicationDot, Value_Text(Q::LoadShare, 1.0 - r->input.loadShare).c_str(),
                           multiplicationDot);
    }
    Write_Oli_Text(f, "\n");
    Write_Oli_Text(f, "%s╬HVerfahren nach %s╬r\n"_cp, reportLinePrefix,
                   r->methodName ? r->methodName : "???");
}

// Called for loads that are not indirect, ahead of the strut check. A pressure of 0.01 or less
// leaves no trace in the print, not even a verdict.
void Print_Bearing_Check(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    if (r->result.bearingPressure > 0.01) {
        // strutStressLimit is the limit of the bearing pressure here, whereas Print_Strut_Heft430
        // reads the same field as the limit of the strut stress.
        Write_Oli_Text(f, "%sLagerpressung (%s): %s %s "_cp, reportLinePrefix,
                       r->input.dryBearingJoint ? "trockene Lagerfuge" : "Gleit-/Elastomerlager",
                       Quantity_Text(Q::BearingPressure, r->result.bearingPressure, kRaised).c_str(),
                       Get_Comparison_Sign(static_cast<float>(r->result.bearingPressure),
                                           static_cast<float>(r->strutStressLimit)));
        Write_Oli_Text(f, "%s", Quantity_Text(Q::BearingPressureLimit, r->strutStressLimit, kRaised).c_str());
        Write_Oli_Text(f, "  %s\n",
                       Verdict(Corbel_Limit_Exceeded(r->result.bearingPressure, r->strutStressLimit)));
    }
}

// Shared by the K.-H. Reineck and EC 2 checks, which both limit the depth x of the compression
// zone. The first write ends after the bare "x", and the branches below complete the line, so
// nothing may be written in between.
void Print_Compression_Depth(const Print &p, bool ec2) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: x", reportLinePrefix);
    const char *xSign = Get_Comparison_Sign(static_cast<float>(r->lengths.compressionDepthFull),
                                            static_cast<float>(r->lengths.compressionDepthLimit));
    // The predicate takes the effective depth and not the printed limit, so it applies its own
    // bound. The limit shown beside it comes from the record: with d = 50 cm, 0.4 d is 20 cm.
    const char *verdict = Verdict(
        Column_Compression_Depth_Exceeded(r->lengths.compressionDepthFull, r->lengths.effectiveDepth));
    if (!ec2) {
        Write_Oli_Text(f, " = %s %s %s  %s╬r\n"_cp,
                       VU(Q::CompressionDepth, r->lengths.compressionDepthFull).c_str(), xSign,
                       Quantity_Text(Q::CompressionDepthLimit, r->lengths.compressionDepthLimit).c_str(),
                       verdict);
    } else {
        // Shows how x follows from the depth of the stress block. Both forms meet at fck = 50,
        // where 1 - 50/250 = 0.8; for fck = 60 the divisor is 0.76. Without a concrete fck is 0
        // and the 0.8 form is printed.
        if (p.mode >= 2)
            Write_Oli_Text(f, p.fck >= 50.001 ? " = x╬\\c╬r/(1-f╬\\ck╬r/250)"_cp : " = x╬\\c╬r/0.8"_cp);
        Write_Oli_Text(f, " = %s %s zul x = 0.4%sd = %s  %s╬r\n"_cp,
                       VU(Q::CompressionDepth, r->lengths.compressionDepthFull).c_str(), xSign,
                       multiplicationDot,
                       VU(Q::CompressionDepthLimit, r->lengths.compressionDepthLimit).c_str(), verdict);
    }
    if (p.mode >= 2)
        Write_Oli_Text(f, "%s  mit %s, %s\n", reportLinePrefix,
                       Quantity_Text(Q::CompressionBlockDepth, r->lengths.compressionBlockDepth).c_str(),
                       Quantity_Text(Q::HorizontalLeverShift, r->lengths.horizontalLeverShift).c_str());
}

} // namespace

// The strut checks of the methods, for a direct load and (but Heft 399's
// and K.-H. Reineck's) for the upper share of an indirect one alike.
void Print_Nothing(const Print &) {}

// Like the other step functions it stands outside the unnamed namespace, so that it can be named
// from other files, and it is reached through the steps of the method row. strutAction and
// strutLimit hold stresses for this method.
void Print_Strut_Heft399(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file, "%sNachweis der Druckstrebe: %s %s %s  %s\n", reportLinePrefix,
                   Quantity_Text(Q::StrutShearStressMn, r->result.strutAction, kRaised).c_str(),
                   Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                       static_cast<float>(r->result.strutLimit)),
                   Quantity_Text(Q::StrutShearStressLimitMn, r->result.strutLimit, kRaised).c_str(),
                   Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

// The same two record fields hold forces for this method, and so both values carry p.unit.
void Print_Strut_Heft600(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file, "%sNachweis der Druckstrebe: %s%s %s %s%s  %s\n", reportLinePrefix,
                   Quantity_Text(Q::ColumnShearAction, r->result.strutAction).c_str(), p.unit,
                   Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                       static_cast<float>(r->result.strutLimit)),
                   Quantity_Text(Q::ColumnShearLimit, r->result.strutLimit).c_str(), p.unit,
                   Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

void Print_Strut_Reineck(const Print &p) { Print_Compression_Depth(p, false); }

void Print_Strut_Ec2(const Print &p) { Print_Compression_Depth(p, true); }

// The strut as a shear stress tau_0 against tau_03, in the unit of its method's rules.
void Print_Tau_Strut(const Print &p, Quantity acting, Quantity limit) {
    // The record values go in unconverted. The caller's two quantity rows decide only how they are
    // written, so acting and limit must be a matching pair.
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file, "%sNachweis der Druckstrebe: %s %s %s  %s\n", reportLinePrefix,
                   Quantity_Text(acting, r->result.strutAction, kRaised).c_str(),
                   Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                       static_cast<float>(r->result.strutLimit)),
                   Quantity_Text(limit, r->result.strutLimit, kRaised).c_str(),
                   Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

// The upper share of an indirect load checks Heft 399's strut in N/mm2.
void Print_Share_Strut_Heft399(const Print &p) {
    Print_Tau_Strut(p, Q::StrutShearStress, Q::StrutShearStressLimit);
}

// The strut of a short corbel is tied back by the horizontal stirrups
// T_3 = 0.2 A_oben of the engine; a long corbel has none.
void Print_Share_T3_Reineck(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    // The first letter of the label tells the direction of the stirrups, h for horizontal. The
    // null test has to come first, since the letter is read through the pointer; an empty label
    // also ends here.
    if (!r->result.stirrupLabel || r->result.stirrupLabel[0] != 'h') return;
    Write_Oli_Text(p.file, "%sNachweis der Druckstrebe: horizontale Bügelbewehrung\n"_cp, reportLinePrefix);
    // Takes the force from the record and does not multiply again. An upper share of 200 kN, for
    // example, stands beside T3 = 40 kN.
    Write_Oli_Text(
        p.file, "%sT╬\\3╬r = 0.2%sA╬\\oben╬r = %s%s  %s  %s\n"_cp, reportLinePrefix, multiplicationDot,
        VU(Q::T3Force, r->result.stirrupForce).c_str(), p.unit, kPrintArrow,
        Quantity_Text(Q::RequiredStirrupAreaHorizontal, r->result.requiredStirrupArea, kRaised).c_str());
}

namespace {

// Used for direct loads and beam corbels; the tie of an indirect load is printed by
// Print_Upper_Share. A beam corbel gets its suspension reinforcement first, even when that area is
// zero.
void Print_Tie(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    if (p.beam)
        Write_Oli_Text(
            p.file, "%sAufhängebewehrung: %s%s  %s  %s%s\n"_cp, reportLinePrefix,
            Quantity_Text(Q::SuspensionForce, r->result.suspensionForce).c_str(), p.unit, kPrintArrow,
            Quantity_Text(Q::RequiredSuspensionArea, r->result.requiredSuspensionArea).c_str(), p.unit);
    // The record keeps the tie force in two parts, from A and from H, and the area belongs to
    // their sum: 180 kN and 24 kN print as 204 kN.
    Write_Oli_Text(p.file, "%sZuggurtbewehrung: %s%s  %s  %s%s\n", reportLinePrefix,
                   Quantity_Text(Q::ColumnTieForce, r->tieForceFromA + r->tieForceFromH).c_str(), p.unit,
                   kPrintArrow, Quantity_Text(Q::RequiredTieArea, r->result.requiredTieArea).c_str(), p.unit);
}

// The upper share of an indirect load; false when it carries nothing.
bool Print_Upper_Share(const Print &p) {
    // The strut and the tie are verified for the upper part of the load only, for example 0.5 of
    // 300 kN = 150 kN. The result tells the caller whether the stirrup and strut width steps have
    // anything to refer to.
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const double upper = r->input.loadShare * r->input.verticalForce;
    // Returns before anything is written, so the caller can go straight on to the lower share.
    if (upper <= 0.01) return false;
    Write_Oli_Text(f, "%sNachweise für den Lastanteil %s%s:\n"_cp, reportLinePrefix,
                   Quantity_Text(Q::UpperShareForce, upper).c_str(), p.unit);
    // A step of its own and not printStrut, because some methods present the strut of a share
    // differently from that of a direct load.
    p.steps->printShareStrut.run(p);
    // Only the part from A is shown here. The force from H, which Print_Tie adds, is not part of
    // this line.
    Write_Oli_Text(f, "%sZuggurtbewehrung: %s%s  %s  %s\n", reportLinePrefix,
                   Quantity_Text(Q::UpperTieForce, r->tieForceFromA).c_str(), p.unit, kPrintArrow,
                   Quantity_Text(Q::RequiredTieArea, r->result.requiredTieArea, kRaised).c_str());
    p.steps->printShareTies.run(p);
    return true;
}

// Ends a line the caller has left open, in both branches. An area of up to 0.01 cm2 counts as none
// and gives just the line break. c becomes the subscript of the area, so it should be the first
// letter of the stirrup label.
void Print_Stirrup_Area_Line(const Print &p, char c) {
    if (p.r->result.requiredStirrupArea > 0.01)
        Write_Oli_Text(p.file, "  %s  erf A╬\\sb,%c╬r = %s%s\n"_cp, kPrintArrow, c,
                       VU(Q::RequiredStirrupArea, p.r->result.requiredStirrupArea).c_str(), p.unit);
    else
        Write_Oli_Text(p.file, "\n");
}

// Continues the line "Spaltzugbewehrung:" and must end it in each branch. The range of a/hk
// decides which formula is shown and also what the two stirrup fields of the record mean.
void Print_Stirrups_Ec2(const Print &p, const char *label, char c) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const double a = r->input.loadDistance, hk = r->input.corbelHeight;
    // The range in the engine's metres, so that print and design cannot choose apart at a bound.
    const J3Range range = Get_J3_Range(a * 0.01, hk * 0.01);
    // Share of the load given to vertical stirrups. The slender range prints 1 minus this value as
    // the factor of the horizontal ones.
    const double zeta = Get_J3_Vertical_Share(a * 0.01, hk * 0.01);
    // For an indirect load the stirrups are sized for the upper share, so A gets that subscript in
    // the formula text.
    const char *factor = p.indirect ? "╬\\oben╬r"_cp : "";
    const double area = r->result.requiredStirrupArea;
    // For example a = 20 cm and hk = 50 cm give 0.4. The stirrups are then a fixed part of the
    // tie: 10 cm2 of tie go with 3 cm2.
    if (range == J3Range::Short) {
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für %s ¾ 0.5 (gedrungene Konsole)\n"_cp,
                       Quantity_Text(Q::SlenderRatioAtHeight, a / hk).c_str());
        if (area > 0.01)
            Write_Oli_Text(f, "%s  %s  erf A╬\\sb,%c╬r = 0.3%sA╬\\s,h╬r = %s%s\n"_cp, reportLinePrefix,
                           kPrintArrow, c, multiplicationDot, VU(Q::RequiredStirrupArea, area).c_str(),
                           p.unit);
    } else if (range == J3Range::Beyond) {
        // Outside the ranges with a rule only the label is printed, without ratio, formula or
        // area.
        Write_Oli_Text(f, " %s\n", label);
    } else if (range == J3Range::VerySlender) {
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 1.0 < %s ¾ 1.5 (sehr schlanke Konsole)\n"_cp,
                       Quantity_Text(Q::SlenderRatioAtHeight, a / hk).c_str());
        if (area > 0.01) {
            Write_Oli_Text(f, "  %s  erf A╬\\sb,%c╬r = ╗%sA%s/f╬\\yd╬r = %s%s"_cp, kPrintArrow, c,
                           multiplicationDot, factor, VU(Q::RequiredStirrupArea, area).c_str(), p.unit);
            Write_Oli_Text(f, " (%s)\n", Quantity_Text(Q::VerticalShareColumn, zeta).c_str());
        }
    } else {
        // Between the two bounds, for example 30/50 = 0.6, horizontal and vertical stirrups may
        // both be needed, and they share one line.
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 0.5 < %s ¾ 1.0 (schlanke Konsole)\n"_cp,
                       Quantity_Text(Q::SlenderRatioAtHeight, a / hk).c_str());
        Write_Oli_Text(f, "%s ", reportLinePrefix);
        if (area > 0.01)
            Write_Oli_Text(f, "horizontal: erf A╬\\sb,h╬r = 0.3%s(1-╗)%sA%s╬\\s,h╬r = %s%s"_cp,
                           multiplicationDot, multiplicationDot, factor,
                           VU(Q::RequiredStirrupAreaHorizontal, area).c_str(), p.unit);
        // In this range stirrupForce does not hold a force but the area of the vertical stirrups,
        // while requiredStirrupArea holds the horizontal one. Treating the field as kN here would
        // give a wrong print.
        if (r->result.stirrupForce > 0.01) {
            // The comma is written only if the horizontal part stands before it.
            if (area > 0.01) Write_Oli_Text(f, ", ");
            Write_Oli_Text(f, "vertikal: erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %s%s"_cp, multiplicationDot,
                           VU(Q::RequiredStirrupAreaVertical, r->result.stirrupForce).c_str(), p.unit);
        }
        Write_Oli_Text(f, " (%s)\n", Quantity_Text(Q::VerticalShareColumn, zeta).c_str());
    }
}

// The stirrup label and its first character, which says where the area goes.
const char *Stirrup_Label(const Print &p) { return p.r->result.stirrupLabel ? p.r->result.stirrupLabel : ""; }

} // namespace

void Print_Stirrups_Label(const Print &p) { Write_Oli_Text(p.file, " %s\n", Stirrup_Label(p)); }

// Takes a third of the tie force from the vertical load, so 150 kN of Z_A mean 50 kN. It prints
// neither label nor force value, and the area appears even when it is zero.
void Print_Stirrups_Grasser(const Print &p) {
    Write_Oli_Text(p.file, " Z╬\\b╬r = Z╬\\A╬r/3 %s %s%s\n"_cp, kPrintArrow,
                   Quantity_Text(Q::RequiredStirrupAreaHorizontal, p.r->result.requiredStirrupArea).c_str(),
                   p.unit);
}

// For this method stirrupForce holds a shear stress, the bound tau_011 or tau_012 that tau_0 is
// compared with, and not a force.
void Print_Stirrups_Heft399(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    // The criterion takes tau_0 itself (already of the share alpha A).
    const double tau = r->result.strutAction;
    // The text array already has room for its terminator, so the 4 extra bytes take the " = " put
    // before it. Without an indirect load the buffer stays empty and the criterion shows the
    // symbol alone.
    char acting[sizeof(QuantityText{}.text) + 4] = "";
    if (p.indirect)
        std::snprintf(acting, sizeof acting, " = %s", VU(Q::StrutShearStress, tau, kRaised).c_str());
    const char *sign =
        Get_Comparison_Sign(static_cast<float>(tau), static_cast<float>(r->result.stirrupForce));
    Write_Oli_Text(f, " %s\n", label);
    // The bound 0.501 leaves room for rounding: a ratio of 0.5004 still counts as 0.5 and takes
    // the other branch. Print_Stirrups_Heft600 and Print_Stirrups_Reineck divide at the same
    // number.
    if (r->result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%s úa>0.5%sh und %s╬\\0╬r%s %s %s╬\\011╬r = %s"_cp, reportLinePrefix,
                       multiplicationDot, kPrintTau, acting, sign, kPrintTau,
                       VU(Q::StirrupShearStressLimit, r->result.stirrupForce, kRaised).c_str());
    else
        Write_Oli_Text(f, "%s úa%s0.5%sh und %s╬\\0╬r%s %s %s╬\\012╬r = %s"_cp, reportLinePrefix,
                       kPrintLessEqual, multiplicationDot, kPrintTau, acting, sign, kPrintTau,
                       VU(Q::StirrupShearStressLimit, r->result.stirrupForce, kRaised).c_str());
    Print_Stirrup_Area_Line(p, label[0]);
}

// Here stirrupForce really is a force. The angle beside it is strutAngleDeg; theta_2, kept in
// another field, appears in Print_Strut_Heft430.
void Print_Stirrups_Heft430(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    const char *label = Stirrup_Label(p);
    Write_Oli_Text(p.file, " %s\n", label);
    Write_Oli_Text(p.file, "%s %s%s (%s)", reportLinePrefix,
                   Quantity_Text(Q::ColumnStirrupForceZ, r->result.stirrupForce).c_str(), p.unit,
                   Quantity_Text(Q::StrutAngle, r->result.strutAngleDeg).c_str());
    Print_Stirrup_Area_Line(p, label[0]);
}

// stirrupForce is the shear force that V_Ed is compared with, not the force in the stirrups. Which
// bound it stands for depends on the slenderness, as in the two branches below.
void Print_Stirrups_Heft600(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    const char c = label[0];
    const char *sign = Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                           static_cast<float>(r->result.stirrupForce));
    Write_Oli_Text(f, " %s\n", label);
    if (r->result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%s für úa > 0.5%sh╬\\k╬r = %s und V╬\\Ed╬r%s %s %s%s"_cp, reportLinePrefix,
                       multiplicationDot, VU(Q::HalfCorbelHeight, 0.5 * r->input.corbelHeight).c_str(),
                       kNoSubscript, sign,
                       Quantity_Text(Q::ColumnShearStirrupLimit, r->result.stirrupForce).c_str(), p.unit);
    else
        Write_Oli_Text(f, "%s für úa %s 0.5%sh╬\\k╬r = %s und V╬\\Ed╬r%s %s 0.3%s%s%s"_cp, reportLinePrefix,
                       kPrintLessEqual, multiplicationDot,
                       VU(Q::HalfCorbelHeight, 0.5 * r->input.corbelHeight).c_str(), kNoSubscript, sign,
                       multiplicationDot, Quantity_Text(Q::ColumnShearLimit, r->result.stirrupForce).c_str(),
                       p.unit);
    if (r->result.requiredStirrupArea > 0.01)
        Write_Oli_Text(f, "  %s  erf A╬\\sb,%c╬r = %s%s\n"_cp, kPrintArrow, c,
                       VU(Q::RequiredStirrupArea, r->result.requiredStirrupArea).c_str(), p.unit);
    else
        Write_Oli_Text(f, "\n");
}

// stirrupForce holds T3 for a short corbel and F1 for a long one. T3 is a fifth of the load, 60 kN
// for 300 kN, while F1 is shown with its strut angle. Both lines stay open for
// Print_Stirrup_Area_Line.
void Print_Stirrups_Reineck(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    Write_Oli_Text(f, " %s\n", label);
    if (r->result.slendernessRatio < 0.501) {
        Write_Oli_Text(f, "%s%s ¾ 0.5 (kurze Konsole): "_cp, reportLinePrefix,
                       Quantity_Text(Q::SlendernessRatio, r->result.slendernessRatio).c_str());
        Write_Oli_Text(f, "T╬\\3╬r = 0.2%sA = %s%s"_cp, multiplicationDot,
                       VU(Q::T3Force, r->result.stirrupForce).c_str(), p.unit);
    } else {
        Write_Oli_Text(f, "%s%s > 0.5 (lange Konsole): ", reportLinePrefix,
                       Quantity_Text(Q::SlendernessRatio, r->result.slendernessRatio).c_str());
        Write_Oli_Text(f, "%s%s (%s)", Quantity_Text(Q::StirrupForceF1, r->result.stirrupForce).c_str(),
                       p.unit, Quantity_Text(Q::StrutAngle, r->result.strutAngleDeg).c_str());
    }
    Print_Stirrup_Area_Line(p, label[0]);
}

// Gives Print_Stirrups_Ec2, which needs the label and its first letter, the one-argument form that
// the step calls use.
void Print_Stirrups_J3(const Print &p) {
    const char *label = Stirrup_Label(p);
    Print_Stirrups_Ec2(p, label, label[0]);
}

// Compares the width the strut needs with the width the corbel has: 28 cm needed and 30 cm present
// is fulfilled, and equal widths print the "at most" sign. That glyph goes through %c, so it has
// to be a single byte.
void Print_Strut_Width_Leonhardt(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file, "%sDruckstrebe: %s %c b  %s\n", reportLinePrefix,
                   Quantity_Text(Q::MinStrutWidth, r->lengths.minStrutWidth).c_str(),
                   r->input.corbelWidth < r->lengths.minStrutWidth ? '>' : KVO_GLYPH_AT_MOST[0],
                   Verdict(Column_Strut_Width_Exceeded(r->lengths.minStrutWidth, r->input.corbelWidth)));
}

void Print_Strut_Grasser(const Print &p) {
    Print_Tau_Strut(p, Q::StrutShearStressMn, Q::StrutShearStressLimitMn);
}

// The first line only places the ratio a_l/z against 0.5. The verdict on the second line belongs
// to the strut stress and its limit.
void Print_Strut_Heft430(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis der Druckstrebe (a╬\\l╬r/z=%s %s 0.5):\n"_cp, reportLinePrefix,
                   Value_Text(Q::SlendernessRatio, r->result.slendernessRatio).c_str(),
                   Get_Comparison_Sign(static_cast<float>(r->result.slendernessRatio), 0.5f));
    Write_Oli_Text(f, "%s%s (%s╬\\2╬r=%s) %s %s  %s\n"_cp, reportLinePrefix,
                   Quantity_Text(Q::StrutStressMn, r->result.strutStress, kRaised).c_str(), kPrintTheta,
                   VU(Q::StrutAngle, r->strutAngle2Deg).c_str(),
                   Get_Comparison_Sign(static_cast<float>(r->result.strutStress),
                                       static_cast<float>(r->strutStressLimit)),
                   Quantity_Text(Q::StrutStressLimitMn, r->strutStressLimit, kRaised).c_str(),
                   Verdict(Corbel_Limit_Exceeded(r->result.strutStress, r->strutStressLimit)));
}

namespace {

// Covers the rest of the load, carried by the inclined bars: with a loadShare of 0.6 and 300 kN
// that is 120 kN. The heading is left open, and both branches finish it.
void Print_Lower_Share(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis für den Lastanteil A╬\\unten╬r"_cp, reportLinePrefix);
    if (r->input.loadShare < 1.0) {
        Write_Oli_Text(f, " = %s%s (%s):\n",
                       VU(Q::LowerShareForce, (1.0 - r->input.loadShare) * r->input.verticalForce).c_str(),
                       p.unit, Quantity_Text(Q::InclinedBarAngle, r->inclinedAngleDeg).c_str());
        Write_Oli_Text(
            f, "%sSchrägbewehrung: %s%s  %s  %s\n"_cp, reportLinePrefix,
            Quantity_Text(Q::ColumnInclinedForce, r->result.inclinedForce).c_str(), p.unit, kPrintArrow,
            Quantity_Text(Q::RequiredInclinedArea, r->result.requiredInclinedArea, kRaised).c_str());
    } else {
        Write_Oli_Text(f, " nicht erforderlich\n");
    }
}

} // namespace
} // namespace column_engine

// Prints from the record alone and designs nothing, so the engine must have filled the record for
// this combination beforehand. The order is forces or preface, then the checks of the method, then
// stirrups, strut width and, for an indirect load, the lower share.
void Print_Column_Corbel_Design(const PositionModel *model, const ColumnCorbelEngineInput *record,
                                std::FILE *file, int outputMode) {
    if (!file || !record) return;
    using namespace column_engine;
    Print p{};
    p.r = record;
    p.file = file;
    p.mode = outputMode;
    p.indirect = record->loadTransfer == kColumnIndirectLoad;
    // Either source is enough, and a missing model leaves the decision to the record.
    p.beam = record->loadTransfer == kColumnBeamCorbel || (model && Is_Beam_Corbel(*model));
    p.unit = p.beam ? "/m" : "";
    const MaterialSet *set = record->materialSet;
    p.fck = set && set->concretes && set->concreteCount > 0 ? set->concretes[0].fck : 0.0;

    const int kinds[1] = {2};
    const double stops[1] = {2.0};
    Set_Oli_Tab_Stops(2, kinds, stops, 1);
    if (outputMode <= 1)
        Write_Oli_Text(file, "%sBemessungsgrößen: %s%s, %s%s\n"_cp, reportLinePrefix,
                       Quantity_Text(Q::DesignVerticalForce, record->input.verticalForce).c_str(), p.unit,
                       Quantity_Text(Q::DesignHorizontalForce, record->input.horizontalForce).c_str(),
                       p.unit);
    else
        Print_Detailed_Preface(p);
    // A failed design sets its areas to -1 together, so testing the tie area covers them all. The
    // test stands after the forces, which are still printed, and before any line that would show
    // such an area.
    if (Is_Failed_Raw_Area(record->result.requiredTieArea)) return;
    const DesignMethodRow *row = Find_Column_Method(record->methodType);
    if (!row) return; // the engine refuses a method no row has
    p.steps = &row->column;

    if (!p.indirect) {
        Print_Bearing_Check(p);
        p.steps->printStrut.run(p);
        Print_Tie(p);
    } else if (!Print_Upper_Share(p)) {
        // With no upper share there is no strut, tie or stirrup to show, so the print ends after
        // the inclined bars.
        Print_Lower_Share(p);
        return;
    }
    if (!p.beam) {
        // Written without a line break: each stirrup step begins with a blank, continues this line
        // and ends it. A step that prints nothing would run the next text into it.
        Write_Oli_Text(file, "%sSpaltzugbewehrung:", reportLinePrefix);
        p.steps->printStirrups.run(p);
    }
    p.steps->printStrutWidth.run(p);
    if (p.indirect) Print_Lower_Share(p);
}
