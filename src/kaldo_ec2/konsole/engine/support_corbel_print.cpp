/*
 * Turns a finished design record into the rows of the result table: it reads the global engine
 * record and writes text, with no design of its own. Print_Support_Corbel_Design packs the record,
 * the line prefix and the resolved method row into one Print context, then writes the common rows
 * itself. For what differs between methods it runs the steps held in that row, such as printStrut,
 * printChecks and printStirrups. Many steps continue a line that an earlier one left open, so
 * their order and their leading blanks and line ends belong together. The design has to have
 * filled the record first.
 */
#include "kaldo_ec2/konsole/engine/support_corbel_print.h"

#include <cmath>
#include <cstdio>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_steps.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/stbmat.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

// The formats below are CP850 literals, which the compiler cannot check
// against their arguments: every argument list was checked by hand.

namespace support_engine {
namespace {

using Q = Quantity;
// Passed for stresses and for many of the areas; the other quantities keep the Plain default of QT
// and VU.
constexpr UnitSpelling kRaised = UnitSpelling::Raised;

// "symbol = value unit" and "value unit" of a quantity's row, for a "%s" of the line.
QuantityText QT(Quantity q, double value, UnitSpelling spelling = UnitSpelling::Plain) {
    return Quantity_Text(q, value, spelling);
}
QuantityText VU(Quantity q, double value, UnitSpelling spelling = UnitSpelling::Plain) {
    return Value_Unit_Text(q, value, spelling);
}

// Takes true for a check that holds. The limit helpers answer whether a limit is exceeded, so
// callers negate their result.
const char *Verdict(bool ok) { return ok ? Get_Ok_Verdict() : Get_Not_Ok_Verdict(); }

// Narrows both values to float first, so a difference below float resolution disappears:
// 1.00000001 and 1.0 arrive as the same number. The sign is found separately from the verdict
// printed beside it.
const char *Sign(double a, double b) {
    return Get_Comparison_Sign(static_cast<float>(a), static_cast<float>(b));
}

} // namespace

// Context handed to the print steps, built once per call. It refers to the record instead of
// copying it, so steps show the record as it stands. It is filled by position, so a new member
// must be added at the same place in the initializer.
struct Print {
    std::FILE *file;
    const SupportCorbelEngineInput &r;
    const char *P; // line prefix
    const char *dot;
    bool detailed;
    bool beam;
    // Set only when the inclined bars also have an angle from 1 to 89 degrees; loadTransfer alone
    // does not decide it.
    bool variant2;
    // Fraction of the load hung up vertically: loadShare for variant2, otherwise 1.0.
    double share;
    // Taken from the first concrete of the material set, 0 when there is none. It only selects
    // which formula text Print_Checks_Ec2 shows.
    double fck;
    const DesignMethodRow *row; // null for a method type no row has
};

namespace {

// Runs before the test for a failed design, so it has to cope with a null row and with result
// lengths that are still 0.
void Print_Geometry(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    if (c.beam)
        Write_Oli_Text(f, "%s╬H╬_Trägerkonsole (Variante 1)\n"_cp, c.P);
    else if (c.variant2)
        Write_Oli_Text(f, "%s╬H╬_Variante 2\n"_cp, c.P);
    else
        Write_Oli_Text(f, "%s╬H╬_Variante 1\n"_cp, c.P);
    Write_Oli_Text(f, "%s╬HTrägerquerschnitt\n"_cp, c.P);
    Write_Oli_Text(f, "%sBreite %s, Höhe %s\n"_cp, c.P, QT(Q::MemberWidth, r.input.corbelWidth).c_str(),
                   QT(Q::MemberHeight, r.memberHeight).c_str());
    Write_Oli_Text(f, "%s╬HKonsolquerschnitt\n"_cp, c.P);
    Write_Oli_Text(f, "%s", c.P);
    Write_Oli_Text(f, "Höhe %s\n"_cp, QT(Q::CorbelHeight, r.input.corbelHeight).c_str());
    // One missing dimension is enough to drop the whole plate: a length of 20 cm with a width of 0
    // prints the row without a bearing plate.
    if (r.input.bearingLength <= 0.01 || r.input.bearingWidth <= 0.01) {
        Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\1╬r = b╬\\1╬r = 0)\n"_cp, c.P);
    } else {
        Write_Oli_Text(f, "%s╬HLagerplatte\n"_cp, c.P);
        Write_Oli_Text(f, "%sLänge %s, Breite %s\n"_cp, c.P,
                       QT(Q::BearingLength, r.input.bearingLength).c_str(),
                       QT(Q::BearingWidth, r.input.bearingWidth).c_str());
    }
    Write_Oli_Text(f, "%s╬HAchsabstände\n"_cp, c.P);
    // Leaves the parenthesis and the line open; the lever arm step that follows must write the
    // closing parenthesis and the line end.
    Write_Oli_Text(f, "%s%s, %s (", c.P, QT(Q::MemberAxisDistance, r.memberAxisDistance).c_str(),
                   QT(Q::TieAxisDistance, r.input.tieAxisDistance).c_str());
    // A method no row has failed in the engine: its lengths are 0.
    if (c.row)
        c.row->support->printLeverArms.run(c);
    else
        Print_Shear_Lever_Arm(c);
    // The eccentricity is summed here from two inputs in cm: a load distance of 10 and an edge
    // distance of 6 give e = 16.
    Write_Oli_Text(f, "%s%s  %s  e = %sa + e╬\\1╬r = %s\n"_cp, c.P,
                   QT(Q::EdgeDistance, r.input.edgeDistance).c_str(), kPrintArrow, kPrintDelta,
                   VU(Q::LoadEccentricity, r.input.loadDistance + r.input.edgeDistance).c_str());
    Write_Oli_Text(f, "%s╬HBemessung nach %s╬r\n"_cp, c.P, Design_Method_Name(c.row, "???"));
}

// Needs a non-null c.row, because the strut step at the end is reached through it without a test.
// The caller returns earlier when no row was found.
void Print_Bearing_And_Strut(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    // A pressure of practically zero means there is nothing to compare, so the row is left out.
    // Otherwise the row is written in two calls, the second adding the limit, the verdict and the
    // line end.
    if (r.result.bearingPressure > 0.01) {
        Write_Oli_Text(f, "%sLagerpressung (%s): %s %s "_cp, c.P,
                       r.input.dryBearingJoint ? "trockene Lagerfuge" : "Gleit-/Elastomerlager",
                       QT(Q::BearingPressure, r.result.bearingPressure, kRaised).c_str(),
                       Sign(r.result.bearingPressure, r.pressureLimit));
        Write_Oli_Text(f, "%s  %s\n", QT(Q::BearingPressureLimit, r.pressureLimit, kRaised).c_str(),
                       Verdict(!Corbel_Limit_Exceeded(r.result.bearingPressure, r.pressureLimit)));
    }
    if (r.result.strutAngleDeg > 0.01)
        Write_Oli_Text(f, "Druckstrebenwinkel ░ = %s\n"_cp,
                       VU(Q::StrutAngle, r.result.strutAngleDeg).c_str());
    c.row->support->printStrut.run(c);
}

} // namespace

// Has the signature of a print step, so it can fill a step for which a method has no text.
void Print_Nothing(const Print &) {}

// The lever arms of the nib: z_k beside z_Q where they differ.
void Print_Shear_Lever_Arm(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    // Lengths are in cm, so arms of 30.0 and 30.0005 count as equal. The second arm would then
    // repeat the first, and the effective depth is shown in its place.
    if (std::fabs(r.lengths.leverArm - r.lengths.shearLeverArm) <= 0.001)
        Print_Nib_Lever_Arm(c);
    else
        Write_Oli_Text(c.file, "%s, %s)\n", QT(Q::LeverArm, r.lengths.leverArm).c_str(),
                       QT(Q::ShearLeverArm, r.lengths.shearLeverArm).c_str());
}

// Heft 430 and K.-H. Reineck: the beam's lever arm z leads to the nib's z_k.
void Print_Beam_Lever_Arm(const Print &c) {
    // In this step the field shearLeverArm holds the beam's lever arm, and leverArm the one
    // derived from it for the nib.
    Write_Oli_Text(c.file, "%s  %s  %s)\n", QT(Q::BeamLeverArm, c.r.lengths.shearLeverArm).c_str(),
                   kPrintArrow, QT(Q::LeverArm, c.r.lengths.leverArm).c_str());
}

// Also the fallback of Print_Shear_Lever_Arm when both arms agree. Like the other lever arm steps
// it closes the parenthesis opened by Print_Geometry.
void Print_Nib_Lever_Arm(const Print &c) {
    Write_Oli_Text(c.file, "%s, %s)\n", QT(Q::LeverArm, c.r.lengths.leverArm).c_str(),
                   QT(Q::EffectiveDepth, c.r.lengths.effectiveDepth).c_str());
}

// Here strutAction and strutLimit are shear stresses. Other methods keep forces in the same two
// fields, so the quantity chosen for the text must fit the method.
void Print_Strut_Heft399(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(c.file, "%sNachweis der Druckstrebe:", c.P);
    Write_Oli_Text(c.file, " %s %s %s  %s\n", QT(Q::StrutShearStress, r.result.strutAction, kRaised).c_str(),
                   Sign(r.result.strutAction, r.result.strutLimit),
                   QT(Q::StrutShearStressLimit, r.result.strutLimit, kRaised).c_str(),
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
}

// Same layout as the Heft 399 step, but strutAction and strutLimit are shear forces here and are
// printed with force quantities.
void Print_Strut_Heft600(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(c.file, "%sNachweis der Druckstrebe:", c.P);
    Write_Oli_Text(c.file, " %s %s %s  %s\n", QT(Q::SupportStrutShearAction, r.result.strutAction).c_str(),
                   Sign(r.result.strutAction, r.result.strutLimit),
                   QT(Q::SupportStrutShearLimit, r.result.strutLimit).c_str(),
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
}

void Print_Checks_Leonhardt(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    // Shared by both branches. It begins with a blank and ends the line, because it completes a
    // line whose lead text is already written.
    const char *minHkLine = " %s %s h╬\\k╬r  %s\n"_cp;
    const bool hkOk =
        !Support_Min_Height_Exceeded(r.lengths.minCorbelHeight, r.lengths.effectiveDepth, c.variant2);
    Write_Oli_Text(f, "%sAbmessungen der Trägernase:"_cp, c.P);
    // Each share of the load has its own size check: the vertical part is tested by the minimum
    // height, the inclined part by the minimum depth. A share of 0.7 gives headings of 70 and 30
    // percent.
    if (c.variant2) {
        Write_Oli_Text(f, "\n%s%sige lotrechte Aufhängung:"_cp, c.P,
                       VU(Q::SharePercent, c.share * 100.0).c_str());
        Write_Oli_Text(f, minHkLine, QT(Q::MinCorbelHeight, r.lengths.minCorbelHeight).c_str(),
                       Sign(r.lengths.minCorbelHeight, r.lengths.effectiveDepth), Verdict(hkOk));
        Write_Oli_Text(f, "%s%sige Schrägaufhängung:"_cp, c.P,
                       VU(Q::SharePercent, (1.0 - c.share) * 100.0).c_str());
        Write_Oli_Text(
            f, " %s %s d╬\\k╬r  %s\n"_cp, QT(Q::MinCorbelDepth, r.lengths.minCorbelDepth).c_str(),
            Sign(r.lengths.minCorbelDepth, r.lengths.effectiveDepth),
            Verdict(!Support_Min_Depth_Exceeded(r.lengths.minCorbelDepth, r.lengths.effectiveDepth)));
    } else {
        Write_Oli_Text(f, minHkLine, QT(Q::MinCorbelHeight, r.lengths.minCorbelHeight).c_str(),
                       Sign(r.lengths.minCorbelHeight, r.lengths.effectiveDepth), Verdict(hkOk));
    }
    Write_Oli_Text(f, "%sNachweis der Druckstrebe:", c.P);
    // The strut is checked as a width: the check holds as long as the least width it needs does
    // not exceed the corbel width.
    Write_Oli_Text(f, " %s %s b  %s\n", QT(Q::MinStrutWidth, r.lengths.minStrutWidth).c_str(),
                   Sign(r.lengths.minStrutWidth, r.input.corbelWidth),
                   Verdict(!Corbel_Limit_Exceeded(r.lengths.minStrutWidth, r.input.corbelWidth)));
}

void Print_Checks_Ec2(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    // A beam corbel gets no anchorage row here and starts directly with the compression depth.
    if (!c.beam) {
        Write_Oli_Text(f, "%sVerankerung von A╬\\s,h╬r"_cp, c.P);
        Write_Oli_Text(f, " bei %s für ░ = %s\n"_cp, QT(Q::AnchorageHeight, r.anchorageHeight).c_str(),
                       VU(Q::StrutAngle, r.result.strutAngleDeg).c_str());
    }
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: x", c.P);
    if (c.detailed) {
        // Only the formula text is chosen here; the value of x comes from the record. The 0.001
        // margin keeps a strength of exactly 50 on the 0.8 form. Both forms meet there, since 1 -
        // 50/250 = 0.8; at 60 the divisor shown becomes 0.76. A missing material, with fck 0, also
        // shows the 0.8 form.
        if (c.fck >= 50.001)
            Write_Oli_Text(f, " = x╬\\c╬r/(1-f╬\\ck╬r/250)"_cp);
        else
            Write_Oli_Text(f, " = x╬\\c╬r/0.8"_cp);
    }
    Write_Oli_Text(f, " = %s %s zul x = 0.4%sd = %s  %s╬r\n"_cp,
                   VU(Q::CompressionDepth, r.lengths.compressionDepthFull).c_str(),
                   Sign(r.lengths.compressionDepthFull, r.lengths.compressionDepthLimit), c.dot,
                   VU(Q::CompressionDepthLimit, r.lengths.compressionDepthLimit).c_str(),
                   Verdict(!Support_Compression_Depth_Exceeded(r.lengths.compressionDepthFull,
                                                               r.lengths.compressionDepthLimit)));
    // Shows the block depth x_c from which the formula above starts, so the detailed output can be
    // followed by hand.
    if (c.detailed)
        Write_Oli_Text(f, "%s  mit %s, %s\n", c.P,
                       QT(Q::CompressionBlockDepth, r.lengths.compressionBlockDepth).c_str(),
                       QT(Q::HorizontalLeverShift, r.lengths.horizontalLeverShift).c_str());
}

// Heft 399, Heft 430, Heft 600, K.-H. Reineck: the tie anchored up the beam.
void Print_Tie_Anchorage(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(f, "%sVerankerung von A╬\\s,h╬r: %s  ê  %s"_cp, c.P,
                   QT(Q::AnchorageForce, r.anchorageForce).c_str(),
                   QT(Q::RequiredAnchorageArea, r.requiredAnchorageArea).c_str());
    Write_Oli_Text(f, " bei %s", QT(Q::AnchorageHeight, r.anchorageHeight).c_str());
    // The shift is an addition for detailed output and is dropped when it is practically zero, as
    // for a method that leaves it at 0. The line end is written separately so that both cases
    // close the row.
    if (c.detailed && r.lengths.horizontalLeverShift > 0.01)
        Write_Oli_Text(f, " mit %s", QT(Q::HorizontalLeverShift, r.lengths.horizontalLeverShift).c_str());
    Write_Oli_Text(f, "\n");
}

// The strut is checked by its stress at the support node, against pressureLimit instead of
// strutLimit. The angle is printed with it because the stress belongs to that node angle.
void Print_Checks_Heft430(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Print_Tie_Anchorage(c);
    Write_Oli_Text(f, "%sNachweis der Druckstrebe im Auflagerknoten:\n", c.P);
    Write_Oli_Text(f, "%s%s (%s) %s %s  %s\n", c.P, QT(Q::StrutStress, r.result.strutStress, kRaised).c_str(),
                   QT(Q::NodeStrutAngle, r.result.strutAngleDeg).c_str(),
                   Sign(r.result.strutStress, r.pressureLimit),
                   QT(Q::StrutStressLimit, r.pressureLimit, kRaised).c_str(),
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutStress, r.pressureLimit)));
}

void Print_Checks_Reineck(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Print_Tie_Anchorage(c);
    // The method has no compression depth: a short corbel is checked
    // through its T_3 stirrups, a slender one through V_Rd,max.
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: ", c.P);
    // The stored stirrup area decides whether this part appears, not the slenderness. With A_V =
    // 500 kN the force shown is T_3 = 100 kN.
    if (r.requiredT3StirrupArea > 0.001) {
        Write_Oli_Text(f, "%shorizontale Bügelbewehrung für "_cp, c.P);
        Write_Oli_Text(f, "T╬\\3╬r = 0.2%sA╬\\V╬r = %s  %s  %s\n"_cp, c.dot,
                       VU(Q::T3Force, r.t3Force).c_str(), kPrintArrow,
                       QT(Q::RequiredStirrupAreaHorizontal, r.requiredT3StirrupArea, kRaised).c_str());
        // The stirrup text has ended its line, so a shear check that follows needs a prefix of its
        // own. Without the stirrup text the check continues on the heading's line.
        if (r.result.strutAction > 0.001) Write_Oli_Text(f, "%s", c.P);
    }
    if (r.result.strutAction > 0.001) {
        Write_Oli_Text(f, "Querkraft ");
        Write_Oli_Text(f, "%s %s %s  %s\n", QT(Q::SupportShearAction, r.result.strutAction).c_str(),
                       Sign(r.result.strutAction, r.result.strutLimit),
                       QT(Q::SupportShearLimit, r.result.strutLimit).c_str(),
                       Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
    }
}

namespace {

// "  ê  erf A_sb,c = ..." when the area counts, then the line end.
void Print_Stirrup_Area_Line(const Print &c, char kind) {
    // Completes the line begun by the stirrup step. The line end is written even when there is no
    // area to show.
    if (c.r.result.requiredStirrupArea > 0.01)
        Write_Oli_Text(c.file, "  %s  erf A╬\\sb,%c╬r = %s"_cp, kPrintArrow, kind,
                       VU(Q::RequiredStirrupArea, c.r.result.requiredStirrupArea, kRaised).c_str());
    Write_Oli_Text(c.file, "\n");
}

// Writes the label and joins it to the reason that follows. With an area the reason starts a new
// prefixed line, leaving room for the area at its end; with an area of 0 it stays on the label's
// line.
void Print_Label_Lead(const Print &c, const char *label) {
    Write_Oli_Text(c.file, " %s", label);
    if (c.r.result.requiredStirrupArea >= 0.01)
        Write_Oli_Text(c.file, "\n%s", c.P);
    else
        Write_Oli_Text(c.file, " für "_cp);
}

// The range, ratio and formula by which the engine chose the stirrups: a_c
// against the nib's height h_k, compared in m as the engine compares them.
void Print_Ec2_Stirrups(const Print &c, const char *label) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    // The range and the share are worked out again with the same functions and units as in the
    // engine. Comparing in cm could round differently at a range boundary, and the text would then
    // name another range than the one designed.
    const double da = r.input.loadDistance * 0.01, hk = r.input.corbelHeight * 0.01;
    // Used for display only; the range is decided from da and hk. A distance of 25 cm on a height
    // of 50 cm shows 0.5 and reads as a short corbel.
    const double ratio =
        r.input.loadDistance / r.input.corbelHeight; // the record's cm, free of the conversion
    const double zeta = Get_J3_Vertical_Share(da, hk);
    switch (Get_J3_Range(da, hk)) {
    case J3Range::Short:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für %s ¾ 0.5 (gedrungene Konsole)\n"_cp,
                       QT(Q::SlenderRatioAtHeight, ratio).c_str());
        // In this range requiredStirrupArea holds horizontal stirrups, 0.3 times the main tie
        // area: a tie of 10 cm2 gives 3 cm2.
        if (r.result.requiredStirrupArea > 0.01)
            Write_Oli_Text(f, "%s  %s  erf A╬\\sb,h╬r = 0.3%sA╬\\s,h╬r = %s\n"_cp, c.P, kPrintArrow, c.dot,
                           VU(Q::RequiredStirrupAreaHorizontal, r.result.requiredStirrupArea).c_str());
        break;
    // Outside the ranges with a formula, so the label stands alone without ratio or area.
    case J3Range::Beyond:
        Write_Oli_Text(f, " %s\n", label);
        break;
    case J3Range::VerySlender:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 1.0 < %s ¾ 1.5 (sehr schlanke Konsole)\n"_cp,
                       QT(Q::SlenderRatioAtHeight, ratio).c_str());
        // The same field now holds vertical stirrups, sized from the share of the load divided by
        // the steel's design strength.
        if (r.result.requiredStirrupArea > 0.01) {
            Write_Oli_Text(f, "  %s  erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %s"_cp, kPrintArrow, c.dot,
                           VU(Q::RequiredStirrupAreaVertical, r.result.requiredStirrupArea).c_str());
            Write_Oli_Text(f, " (%s)\n", QT(Q::VerticalShare, zeta).c_str());
        }
        break;
    // The only range that can show two areas. The horizontal one is in requiredStirrupArea, while
    // stirrupForce carries the vertical area in cm2 and not a force. Code that reads stirrupForce
    // must look at the range first.
    case J3Range::Slender:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 0.5 < %s ¾ 1.0 (schlanke Konsole)\n"_cp,
                       QT(Q::SlenderRatioAtHeight, ratio).c_str());
        Write_Oli_Text(f, "%s", c.P);
        if (r.result.requiredStirrupArea > 0.01)
            Write_Oli_Text(f, "horizontal: erf A╬\\sb,h╬r = 0.3%s(1-╗)%sA╬\\s,h╬r = %s"_cp, c.dot, c.dot,
                           VU(Q::RequiredStirrupAreaHorizontal, r.result.requiredStirrupArea).c_str());
        // The comma is written only when both areas are printed.
        if (r.result.requiredStirrupArea > 0.01 && r.result.stirrupForce > 0.01) Write_Oli_Text(f, ", ");
        if (r.result.stirrupForce > 0.01)
            Write_Oli_Text(f, "vertikal: erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %s"_cp, c.dot,
                           VU(Q::RequiredStirrupAreaVertical, r.result.stirrupForce).c_str());
        Write_Oli_Text(f, " (%s)\n", QT(Q::VerticalShare, zeta).c_str());
        break;
    }
}

// The stirrup label; its first character says where the area goes.
const char *Stirrup_Label(const Print &c) { return c.r.result.stirrupLabel ? c.r.result.stirrupLabel : ""; }

} // namespace

void Print_Stirrups_Label(const Print &c) { Write_Oli_Text(c.file, " %s\n", Stirrup_Label(c)); }

// Compares the shear stress with the limit that decides between the stirrup kinds. That limit is
// kept in stirrupForce, which is therefore a stress in this method.
void Print_Stirrups_Heft399(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    // The label's first character becomes the index of the area printed at the line end, so
    // rewording a label can change that index. A missing label is an empty string, and reading its
    // first character is still valid.
    const char kind = label[0];
    Print_Label_Lead(c, label);
    // Sized for a full quantity text plus the leading equals sign; snprintf cuts off instead of
    // writing past the end. It stays empty unless variant2 applies, so the format below can take
    // it in both cases.
    char acting[sizeof(QuantityText{}.text) + 4] = "";
    if (c.variant2)
        std::snprintf(acting, sizeof acting, " = %s",
                      VU(Q::StrutShearStress, c.share * r.result.strutAction, kRaised).c_str());
    // With inclined bars only the vertical share of the stress is compared: a share of 0.6 and a
    // stress of 2.0 give 1.2.
    const double value = c.variant2 ? c.share * r.result.strutAction : r.result.strutAction;
    // The margin puts a ratio of exactly 0.5, even with rounding noise, into the lower branch. The
    // two branches name different limits, 011 above and 012 below.
    if (r.result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%sa/h╬\\k╬r > 0.5 und %s╬\\0╬r%s %s %s╬\\011╬r = %s"_cp, kPrintDelta, kPrintTau,
                       acting, Sign(value, r.result.stirrupForce), kPrintTau,
                       VU(Q::StirrupShearStressLimit, r.result.stirrupForce, kRaised).c_str());
    else
        Write_Oli_Text(f, "%sa/h╬\\k╬r %s 0.5 und %s╬\\0╬r%s %s %s╬\\012╬r = %s"_cp, kPrintDelta,
                       kPrintLessEqual, kPrintTau, acting, Sign(value, r.result.stirrupForce), kPrintTau,
                       VU(Q::StirrupShearStressLimit, r.result.stirrupForce, kRaised).c_str());
    Print_Stirrup_Area_Line(c, kind);
}

// Here stirrupForce really is the tension force for the stirrups, shown with the node angle and
// followed by the area.
void Print_Stirrups_Heft430(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    Print_Label_Lead(c, label);
    Write_Oli_Text(f, "%s (%s)", QT(Q::StirrupForceZ, r.result.stirrupForce).c_str(),
                   QT(Q::NodeStrutAngle, r.result.strutAngleDeg).c_str());
    Print_Stirrup_Area_Line(c, kind);
}

// Here stirrupForce is a shear force limit that strutAction is compared with, and the slenderness
// is related to the effective depth d_k.
void Print_Stirrups_Heft600(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    Print_Label_Lead(c, label);
    if (r.result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%sa/d╬\\k╬r > 0.5 und V╬\\Ed╬r%s %s %s"_cp, kPrintDelta, "",
                       Sign(r.result.strutAction, r.result.stirrupForce),
                       QT(Q::SupportShearStirrupLimit, r.result.stirrupForce).c_str());
    else
        Write_Oli_Text(f, "%sa/d╬\\k╬r %s 0.5 und V╬\\Ed╬r%s %s 0.3%s%s"_cp, kPrintDelta, kPrintLessEqual, "",
                       Sign(r.result.strutAction, r.result.stirrupForce), c.dot,
                       QT(Q::SupportShearLimit, r.result.stirrupForce).c_str());
    Print_Stirrup_Area_Line(c, kind);
}

void Print_Stirrups_Reineck(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    // The slenderness is the cotangent of the strut angle. At 0.5, with the small margin, no
    // stirrups are needed and the stored label is not printed. Above it the label gets its own
    // line, so the shared label lead is not used.
    if (r.result.slendernessRatio <= 0.501) {
        Write_Oli_Text(f, " nicht erforderlich (cot %s╬\\A╬r = %s < 0.5)\n"_cp, kPrintTheta,
                       Value_Text(Q::SlendernessRatio, r.result.slendernessRatio).c_str());
    } else {
        Write_Oli_Text(f, " %s\n", label);
        Write_Oli_Text(f, "%s%s (cot %s╬\\A╬r = %s > 0.5)"_cp, c.P,
                       QT(Q::StirrupForceF1, r.result.stirrupForce).c_str(), kPrintTheta,
                       Value_Text(Q::SlendernessRatio, r.result.slendernessRatio).c_str());
        Print_Stirrup_Area_Line(c, kind);
    }
}

// Adapts the two-argument function to the one-argument form that the method row calls.
void Print_Stirrups_J3(const Print &c) { Print_Ec2_Stirrups(c, Stirrup_Label(c)); }

// No force is shown, because this row sets the area to be anchored equal to that of the main tie.
void Print_Field_Anchorage_Of_Tie(const Print &c) {
    Write_Oli_Text(c.file, "%sVerankerung der Feldbewehrung erf A╬\\s,h1╬r = erf A╬\\s,h╬r = %s\n"_cp, c.P,
                   VU(Q::RequiredFieldAnchorageArea, c.r.requiredFieldAnchorageArea, kRaised).c_str());
}

// Unlike the step above, this one has a separate anchorage force and shows the area that follows
// from it.
void Print_Field_Anchorage_Ec2(const Print &c) {
    Write_Oli_Text(c.file, "%sVerankerung der Feldbewehrung: %s  ê  %s\n"_cp, c.P,
                   QT(Q::FieldAnchorageForce, c.r.fieldAnchorageForce).c_str(),
                   QT(Q::RequiredFieldAnchorageArea, c.r.requiredFieldAnchorageArea, kRaised).c_str());
}

} // namespace support_engine

// Reads the global record, so it shows whatever was last designed there. A null file is accepted
// and prints nothing. An outputMode above 1 adds the geometry and the formula details.
void Print_Support_Corbel_Design(int outputMode, std::FILE *file, int perMetre) {
    if (!file) return;
    using namespace support_engine;
    const SupportCorbelEngineInput &r = supportCorbelInput;
    const bool beam = r.loadTransfer == kSupportBeamCorbel;
    // Without a usable bar angle the record is printed as Variante 1 with the full load hung up
    // vertically. An angle of 0 therefore brings no rows for inclined bars.
    const bool variant2 = r.loadTransfer == kSupportVariant2 && r.input.inclinedBarAngle >= 1.0 &&
                          r.input.inclinedBarAngle <= 89.0;
    const MaterialSet *set = r.materialSet;
    // The tests run from left to right, so the array is read only when the set exists, has an
    // entry and has its pointer.
    const double fck = set && set->concreteCount > 0 && set->concretes ? set->concretes[0].fck : 0.0;
    // For a beam corbel the row comes from Beam_Corbel_Method, and the record's methodType is
    // ignored.
    const Print c{file,
                  r,
                  reportLinePrefix,
                  multiplicationDot,
                  outputMode > 1,
                  beam,
                  variant2,
                  variant2 ? r.input.loadShare : 1.0,
                  fck,
                  Find_Support_Method(beam ? Beam_Corbel_Method().supportType : r.methodType)};
    // Appended directly to the printed force, so a value in kN reads as kN/m.
    const char *unit = perMetre ? "/m" : "";

    const double stops[2] = {11.0, 19.0};
    // Set before the first row is written; the two tension rows further down use these stops
    // through their tab marks.
    Set_Oli_Tab_Stops(2, nullptr, stops, 2);
    if (c.detailed) Print_Geometry(c);

    Write_Oli_Text(file, "%sBemessungsgrößen: %s%s (%s)"_cp, c.P,
                   QT(Q::SupportVerticalForce, r.input.verticalForce).c_str(), unit,
                   QT(Q::LoadDistance, r.input.loadDistance).c_str());
    // The absolute value keeps a horizontal force of either direction visible, so -20 kN is
    // printed as well.
    if (std::fabs(r.input.horizontalForce) > 0.01)
        Write_Oli_Text(file, ", %s%s (%s)", QT(Q::SupportHorizontalForce, r.input.horizontalForce).c_str(),
                       unit, QT(Q::HorizontalForceHeight, r.input.horizontalForceHeight).c_str());
    Write_Oli_Text(file, "\n");
    // A failed design leaves here, after geometry and loads but before any result, so the marker
    // areas are never printed as results.
    if (Is_Failed_Raw_Area(r.result.requiredTieArea)) return;
    if (!c.row) return; // the engine refuses a method no row has
    const SupportMethodSteps &steps = *c.row->support;

    Print_Bearing_And_Strut(c);
    // Shows how the vertical part arises: a share of 0.6 of a 500 kN load gives 300 kN. The rest
    // appears further down with the inclined bars.
    if (variant2)
        Write_Oli_Text(file, "%sLastanteil der vertikalen Bewehrung A╬\\V╬r = %s%s%s\n"_cp, c.P,
                       Value_Text(Q::LoadShare, c.share).c_str(), c.dot,
                       QT(Q::VerticalPartForce, r.verticalPart).c_str());
    Write_Oli_Text(file, "%sZugbewehrung ╬thorizontal: ╬t%s  ê  %s\n"_cp, c.P,
                   QT(Q::TieForce, r.tieForce).c_str(),
                   QT(Q::RequiredTieArea, r.result.requiredTieArea, kRaised).c_str());
    Write_Oli_Text(file, "%s ╬tvertikal: ╬t%s  ê  %s\n"_cp, c.P,
                   QT(Q::SuspensionForce, r.result.suspensionForce).c_str(),
                   QT(Q::RequiredSuspensionArea, r.result.requiredSuspensionArea, kRaised).c_str());
    steps.printChecks.run(c);
    // A beam corbel ends with its checks and gets no rows for splitting stirrups or field
    // anchorage.
    if (beam) return;

    // The heading has no line end, so the stirrup step has to start with a blank and finish the
    // line itself.
    Write_Oli_Text(file, "%sSpaltzugbewehrung:", c.P);
    steps.printStirrups.run(c);
    if (variant2) {
        Write_Oli_Text(file, "%sLastanteil der schrägen Bewehrung %s bei %s\n"_cp, c.P,
                       QT(Q::InclinedPartForce, r.inclinedPart).c_str(),
                       QT(Q::InclinedBarAngle, r.input.inclinedBarAngle).c_str());
        Write_Oli_Text(file, "%sZugbewehrung schräg: %s  ê  %s\n"_cp, c.P,
                       QT(Q::InclinedForce, r.result.inclinedForce).c_str(),
                       QT(Q::RequiredInclinedArea, r.result.requiredInclinedArea, kRaised).c_str());
    }
    steps.printFieldAnchorage.run(c);
}
