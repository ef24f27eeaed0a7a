#include "kaldo_ec2/konsole/engine/support_corbel_print.h"

#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_steps.h"
#include "kaldo_ec2/konsole/model/outcome_127.h"
#include "material/stbmat.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

// The formats below are CP850 literals, which the compiler cannot check
// against their arguments: every argument list was checked by hand.

namespace support_engine {
namespace {

const char *Verdict(bool ok) { return ok ? Get_Ok_Verdict() : Get_Not_Ok_Verdict(); }

const char *Sign(double a, double b) {
    return Get_Comparison_Sign(static_cast<float>(a), static_cast<float>(b));
}

} // namespace

struct Print {
    std::FILE *file;
    const SupportCorbelEngineInput &r;
    const char *P; // line prefix
    const char *dot;
    bool detailed;
    bool beam;
    bool variant2;
    double share;
    double fck;
    const DesignMethodRow *row; // null for a method type no row has
};

namespace {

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
    Write_Oli_Text(f, "%sBreite b = %.1f cm, Höhe h = %.1f cm\n"_cp, c.P, r.input.corbelWidth,
                   r.memberHeight);
    Write_Oli_Text(f, "%s╬HKonsolquerschnitt\n"_cp, c.P);
    Write_Oli_Text(f, "%s", c.P);
    Write_Oli_Text(f, "Höhe h╬\\k╬r = %.1f cm\n"_cp, r.input.corbelHeight);
    if (r.input.bearingLength <= 0.01 || r.input.bearingWidth <= 0.01) {
        Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\1╬r = b╬\\1╬r = 0)\n"_cp, c.P);
    } else {
        Write_Oli_Text(f, "%s╬HLagerplatte\n"_cp, c.P);
        Write_Oli_Text(f, "%sLänge l╬\\p╬r = %.1lf cm, Breite b╬\\p╬r = %.1lf cm\n"_cp, c.P,
                       r.input.bearingLength, r.input.bearingWidth);
    }
    Write_Oli_Text(f, "%s╬HAchsabstände\n"_cp, c.P);
    Write_Oli_Text(f, "%sd╬\\1╬r = %.1f cm, d╬\\1k╬r = %.1f cm ("_cp, c.P, r.memberAxisDistance,
                   r.input.tieAxisDistance);
    // A method no row has failed in the engine: its lengths are 0.
    if (c.row)
        c.row->support->printLeverArms.run(c);
    else
        Print_Shear_Lever_Arm(c);
    Write_Oli_Text(f, "%se╬\\1╬r = %.1f cm  %s  e = %sa + e╬\\1╬r = %.1f cm\n"_cp, c.P, r.input.edgeDistance,
                   kPrintArrow, kPrintDelta, r.input.loadDistance + r.input.edgeDistance);
    Write_Oli_Text(f, "%s╬HBemessung nach %s╬r\n"_cp, c.P, Design_Method_Name(c.row, "???"));
}

void Print_Bearing_And_Strut(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    if (r.result.bearingPressure > 0.01) {
        Write_Oli_Text(f, "%sLagerpressung (%s): %s╬\\p╬r = %.2f N/mm╬/2╬r %s %s╬\\Rd,max╬r "_cp, c.P,
                       r.input.dryBearingJoint ? "trockene Lagerfuge" : "Gleit-/Elastomerlager", kPrintSigma,
                       r.result.bearingPressure, Sign(r.result.bearingPressure, r.pressureLimit),
                       kPrintSigma);
        Write_Oli_Text(f, "= %.2f N/mm╬/2╬r  %s\n"_cp, r.pressureLimit,
                       Verdict(!Corbel_Limit_Exceeded(r.result.bearingPressure, r.pressureLimit)));
    }
    if (r.result.strutAngleDeg > 0.01)
        Write_Oli_Text(f, "Druckstrebenwinkel ░ = %.1lf°\n"_cp, r.result.strutAngleDeg);
    c.row->support->printStrut.run(c);
}

} // namespace

void Print_Nothing(const Print &) {}

// The lever arms of the nib: z_k beside z_Q where they differ.
void Print_Shear_Lever_Arm(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    if (std::fabs(r.lengths.leverArm - r.lengths.shearLeverArm) <= 0.001)
        Print_Nib_Lever_Arm(c);
    else
        Write_Oli_Text(c.file, "z╬\\k╬r = %.1f cm, z╬\\Q╬r = %.1f cm)\n"_cp, r.lengths.leverArm,
                       r.lengths.shearLeverArm);
}

// Heft 430 and K.-H. Reineck: the beam's lever arm z leads to the nib's z_k.
void Print_Beam_Lever_Arm(const Print &c) {
    Write_Oli_Text(c.file, "z = %.1f cm  %s  z╬\\k╬r = %.1f cm)\n"_cp, c.r.lengths.shearLeverArm, kPrintArrow,
                   c.r.lengths.leverArm);
}

void Print_Nib_Lever_Arm(const Print &c) {
    Write_Oli_Text(c.file, "z╬\\k╬r = %.1f cm, d╬\\k╬r = %.1f cm)\n"_cp, c.r.lengths.leverArm,
                   c.r.lengths.effectiveDepth);
}

void Print_Strut_Heft399(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(c.file, "%sNachweis der Druckstrebe:", c.P);
    Write_Oli_Text(c.file, " %s╬\\0╬r = %.2f N/mm╬/2╬r %s %s╬\\03╬r = %.2f N/mm╬/2╬r  %s\n"_cp, kPrintTau,
                   r.result.strutAction, Sign(r.result.strutAction, r.result.strutLimit), kPrintTau,
                   r.result.strutLimit,
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
}

void Print_Strut_Heft600(const Print &c) {
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(c.file, "%sNachweis der Druckstrebe:", c.P);
    Write_Oli_Text(c.file, " V╬\\Ed╬r = %.1f kN %s V╬\\Rd,max╬r = %.1f kN  %s\n"_cp, r.result.strutAction,
                   Sign(r.result.strutAction, r.result.strutLimit), r.result.strutLimit,
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
}

void Print_Checks_Leonhardt(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *minHkLine = " min h╬\\k╬r = %.1f cm %s h╬\\k╬r  %s\n"_cp;
    const bool hkOk =
        !Support_Min_Height_Exceeded(r.lengths.minCorbelHeight, r.lengths.effectiveDepth, c.variant2);
    Write_Oli_Text(f, "%sAbmessungen der Trägernase:"_cp, c.P);
    if (c.variant2) {
        Write_Oli_Text(f, "\n%s%.0f%%ige lotrechte Aufhängung:"_cp, c.P, c.share * 100.0);
        Write_Oli_Text(f, minHkLine, r.lengths.minCorbelHeight,
                       Sign(r.lengths.minCorbelHeight, r.lengths.effectiveDepth), Verdict(hkOk));
        Write_Oli_Text(f, "%s%.0f%%ige Schrägaufhängung:"_cp, c.P, (1.0 - c.share) * 100.0);
        Write_Oli_Text(
            f, " min d╬\\k╬r = %.1f cm %s d╬\\k╬r  %s\n"_cp, r.lengths.minCorbelDepth,
            Sign(r.lengths.minCorbelDepth, r.lengths.effectiveDepth),
            Verdict(!Support_Min_Depth_Exceeded(r.lengths.minCorbelDepth, r.lengths.effectiveDepth)));
    } else {
        Write_Oli_Text(f, minHkLine, r.lengths.minCorbelHeight,
                       Sign(r.lengths.minCorbelHeight, r.lengths.effectiveDepth), Verdict(hkOk));
    }
    Write_Oli_Text(f, "%sNachweis der Druckstrebe:", c.P);
    Write_Oli_Text(f, " min b = %.1f cm %s b  %s\n", r.lengths.minStrutWidth,
                   Sign(r.lengths.minStrutWidth, r.input.corbelWidth),
                   Verdict(!Corbel_Limit_Exceeded(r.lengths.minStrutWidth, r.input.corbelWidth)));
}

void Print_Checks_Ec2(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    if (!c.beam) {
        Write_Oli_Text(f, "%sVerankerung von A╬\\s,h╬r"_cp, c.P);
        Write_Oli_Text(f, " bei z╬\\3╬r = %.1f cm für ░ = %.1lf°\n"_cp, r.anchorageHeight,
                       r.result.strutAngleDeg);
    }
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: x", c.P);
    if (c.detailed) {
        if (c.fck >= 50.001)
            Write_Oli_Text(f, " = x╬\\c╬r/(1-f╬\\ck╬r/250)"_cp);
        else
            Write_Oli_Text(f, " = x╬\\c╬r/0.8"_cp);
    }
    Write_Oli_Text(f, " = %.2lf cm %s zul x = 0.4%sd = %.1lf cm  %s╬r\n"_cp, r.lengths.compressionDepthFull,
                   Sign(r.lengths.compressionDepthFull, r.lengths.compressionDepthLimit), c.dot,
                   r.lengths.compressionDepthLimit,
                   Verdict(!Support_Compression_Depth_Exceeded(r.lengths.compressionDepthFull,
                                                               r.lengths.compressionDepthLimit)));
    if (c.detailed)
        Write_Oli_Text(f, "%s  mit x╬\\c╬r = %.2lf cm, úa╬\\c╬r = %.1lf cm\n"_cp, c.P,
                       r.lengths.compressionBlockDepth, r.lengths.horizontalLeverShift);
}

// Heft 399, Heft 430, Heft 600, K.-H. Reineck: the tie anchored up the beam.
void Print_Tie_Anchorage(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Write_Oli_Text(f, "%sVerankerung von A╬\\s,h╬r: Z╬\\V,1╬r = %.2f kN  ê  erf A╬\\s,v1╬r = %.2f cm²"_cp,
                   c.P, r.anchorageForce, r.requiredAnchorageArea);
    Write_Oli_Text(f, " bei z╬\\3╬r = %.1f cm"_cp, r.anchorageHeight);
    if (c.detailed && r.lengths.horizontalLeverShift > 0.01)
        Write_Oli_Text(f, " mit úa╬\\c╬r = %.1lf cm"_cp, r.lengths.horizontalLeverShift);
    Write_Oli_Text(f, "\n");
}

void Print_Checks_Heft430(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Print_Tie_Anchorage(c);
    Write_Oli_Text(f, "%sNachweis der Druckstrebe im Auflagerknoten:\n", c.P);
    Write_Oli_Text(f,
                   "%s%s╬\\d╬r = %.2f N/mm╬/2╬r (%s╬\\A╬r = %.1f°) %s zul %s╬\\d╬r = %.2f N/mm╬/2╬r  %s\n"_cp,
                   c.P, kPrintSigma, r.result.strutStress, kPrintTheta, r.result.strutAngleDeg,
                   Sign(r.result.strutStress, r.pressureLimit), kPrintSigma, r.pressureLimit,
                   Verdict(!Corbel_Limit_Exceeded(r.result.strutStress, r.pressureLimit)));
}

void Print_Checks_Reineck(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    Print_Tie_Anchorage(c);
    // The method has no compression depth: a short corbel is checked
    // through its T_3 stirrups, a slender one through V_Rd,max.
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: ", c.P);
    if (r.requiredT3StirrupArea > 0.001) {
        Write_Oli_Text(f, "%shorizontale Bügelbewehrung für "_cp, c.P);
        Write_Oli_Text(f, "T╬\\3╬r = 0.2%sA╬\\V╬r = %.2f kN  %s  erf A╬\\sb,h╬r = %.2f cm╬/2\n"_cp, c.dot,
                       r.t3Force, kPrintArrow, r.requiredT3StirrupArea);
        if (r.result.strutAction > 0.001) Write_Oli_Text(f, "%s", c.P);
    }
    if (r.result.strutAction > 0.001) {
        Write_Oli_Text(f, "Querkraft ");
        Write_Oli_Text(f, "V╬\\Ed╬r = %.2f kN %s V╬\\Rd,max╬r = %.2f kN  %s\n"_cp, r.result.strutAction,
                       Sign(r.result.strutAction, r.result.strutLimit), r.result.strutLimit,
                       Verdict(!Corbel_Limit_Exceeded(r.result.strutAction, r.result.strutLimit)));
    }
}

namespace {

// "  ê  erf A_sb,c = ..." when the area counts, then the line end.
void Print_Stirrup_Area_Line(const Print &c, char kind) {
    if (c.r.result.requiredStirrupArea > 0.01)
        Write_Oli_Text(c.file, "  %s  erf A╬\\sb,%c╬r = %.2f cm╬/2"_cp, kPrintArrow, kind,
                       c.r.result.requiredStirrupArea);
    Write_Oli_Text(c.file, "\n");
}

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
    const double da = r.input.loadDistance * 0.01, hk = r.input.corbelHeight * 0.01;
    const double ratio =
        r.input.loadDistance / r.input.corbelHeight; // the record's cm, free of the conversion
    const double zeta = Get_J3_Vertical_Share(da, hk);
    switch (Get_J3_Range(da, hk)) {
    case J3Range::Short:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für úa/h╬\\k╬r = %.2f ¾ 0.5 (gedrungene Konsole)\n"_cp, ratio);
        if (r.result.requiredStirrupArea > 0.01)
            Write_Oli_Text(f, "%s  %s  erf A╬\\sb,h╬r = 0.3%sA╬\\s,h╬r = %.2f cm²\n"_cp, c.P, kPrintArrow,
                           c.dot, r.result.requiredStirrupArea);
        break;
    case J3Range::Beyond:
        Write_Oli_Text(f, " %s\n", label);
        break;
    case J3Range::VerySlender:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 1.0 < úa/h╬\\k╬r = %.2f ¾ 1.5 (sehr schlanke Konsole)\n"_cp, ratio);
        if (r.result.requiredStirrupArea > 0.01) {
            Write_Oli_Text(f, "  %s  erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %.2f cm²"_cp, kPrintArrow, c.dot,
                           r.result.requiredStirrupArea);
            Write_Oli_Text(f, " (╗ = %.2lf)\n"_cp, zeta);
        }
        break;
    case J3Range::Slender:
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 0.5 < úa/h╬\\k╬r = %.2f ¾ 1.0 (schlanke Konsole)\n"_cp, ratio);
        Write_Oli_Text(f, "%s", c.P);
        if (r.result.requiredStirrupArea > 0.01)
            Write_Oli_Text(f, "horizontal: erf A╬\\sb,h╬r = 0.3%s(1-╗)%sA╬\\s,h╬r = %.2f cm²"_cp, c.dot,
                           c.dot, r.result.requiredStirrupArea);
        if (r.result.requiredStirrupArea > 0.01 && r.result.stirrupForce > 0.01) Write_Oli_Text(f, ", ");
        if (r.result.stirrupForce > 0.01)
            Write_Oli_Text(f, "vertikal: erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %.2f cm²"_cp, c.dot,
                           r.result.stirrupForce);
        Write_Oli_Text(f, " (╗ = %.2lf)\n"_cp, zeta);
        break;
    }
}

// The stirrup label; its first character says where the area goes.
const char *Stirrup_Label(const Print &c) { return c.r.result.stirrupLabel ? c.r.result.stirrupLabel : ""; }

} // namespace

void Print_Stirrups_Label(const Print &c) { Write_Oli_Text(c.file, " %s\n", Stirrup_Label(c)); }

void Print_Stirrups_Heft399(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    Print_Label_Lead(c, label);
    char acting[64] = "";
    if (c.variant2)
        std::snprintf(acting, sizeof acting, " = %.2f N/mm╬/2╬r"_cp, c.share * r.result.strutAction);
    const double value = c.variant2 ? c.share * r.result.strutAction : r.result.strutAction;
    if (r.result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%sa/h╬\\k╬r > 0.5 und %s╬\\0╬r%s %s %s╬\\011╬r = %.2f N/mm╬/2╬r"_cp, kPrintDelta,
                       kPrintTau, acting, Sign(value, r.result.stirrupForce), kPrintTau,
                       r.result.stirrupForce);
    else
        Write_Oli_Text(f, "%sa/h╬\\k╬r %s 0.5 und %s╬\\0╬r%s %s %s╬\\012╬r = %.2f N/mm╬/2╬r"_cp, kPrintDelta,
                       kPrintLessEqual, kPrintTau, acting, Sign(value, r.result.stirrupForce), kPrintTau,
                       r.result.stirrupForce);
    Print_Stirrup_Area_Line(c, kind);
}

void Print_Stirrups_Heft430(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    Print_Label_Lead(c, label);
    Write_Oli_Text(f, "Z' = %.2f kN (%s╬\\A╬r = %.1f°)"_cp, r.result.stirrupForce, kPrintTheta,
                   r.result.strutAngleDeg);
    Print_Stirrup_Area_Line(c, kind);
}

void Print_Stirrups_Heft600(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    Print_Label_Lead(c, label);
    if (r.result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%sa/d╬\\k╬r > 0.5 und V╬\\Ed╬r%s %s V╬\\Rd,c╬r = %.2f kN"_cp, kPrintDelta, "",
                       Sign(r.result.strutAction, r.result.stirrupForce), r.result.stirrupForce);
    else
        Write_Oli_Text(f, "%sa/d╬\\k╬r %s 0.5 und V╬\\Ed╬r%s %s 0.3%sV╬\\Rd,max╬r = %.2f kN"_cp, kPrintDelta,
                       kPrintLessEqual, "", Sign(r.result.strutAction, r.result.stirrupForce), c.dot,
                       r.result.stirrupForce);
    Print_Stirrup_Area_Line(c, kind);
}

void Print_Stirrups_Reineck(const Print &c) {
    std::FILE *f = c.file;
    const SupportCorbelEngineInput &r = c.r;
    const char *label = Stirrup_Label(c);
    const char kind = label[0];
    if (r.result.slendernessRatio <= 0.501) {
        Write_Oli_Text(f, " nicht erforderlich (cot %s╬\\A╬r = %.2f < 0.5)\n"_cp, kPrintTheta,
                       r.result.slendernessRatio);
    } else {
        Write_Oli_Text(f, " %s\n", label);
        Write_Oli_Text(f, "%sF╬\\1╬r = %.2f kN (cot %s╬\\A╬r = %.2f > 0.5)"_cp, c.P, r.result.stirrupForce,
                       kPrintTheta, r.result.slendernessRatio);
        Print_Stirrup_Area_Line(c, kind);
    }
}

void Print_Stirrups_J3(const Print &c) { Print_Ec2_Stirrups(c, Stirrup_Label(c)); }

void Print_Field_Anchorage_Of_Tie(const Print &c) {
    Write_Oli_Text(c.file, "%sVerankerung der Feldbewehrung erf A╬\\s,h1╬r = erf A╬\\s,h╬r = %.2f cm╬/2\n"_cp,
                   c.P, c.r.requiredFieldAnchorageArea);
}

void Print_Field_Anchorage_Ec2(const Print &c) {
    Write_Oli_Text(
        c.file, "%sVerankerung der Feldbewehrung: Z╬\\h1╬r = %.2lf kN  ê  erf A╬\\s,h1╬r = %.2f cm╬/2\n"_cp,
        c.P, c.r.fieldAnchorageForce, c.r.requiredFieldAnchorageArea);
}

} // namespace support_engine

void Print_Support_Corbel_Design(int outputMode, std::FILE *file, int perMetre) {
    if (!file) return;
    using namespace support_engine;
    const SupportCorbelEngineInput &r = supportCorbelInput;
    const bool beam = r.loadTransfer == kSupportBeamCorbel;
    const bool variant2 = r.loadTransfer == kSupportVariant2 && r.input.inclinedBarAngle >= 1.0 &&
                          r.input.inclinedBarAngle <= 89.0;
    const MaterialSet *set = r.materialSet;
    const double fck = set && set->concreteCount > 0 && set->concretes ? set->concretes[0].fck : 0.0;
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
    const char *unit = perMetre ? "/m" : "";

    const double stops[2] = {11.0, 19.0};
    Set_Oli_Tab_Stops(2, nullptr, stops, 2);
    if (c.detailed) Print_Geometry(c);

    Write_Oli_Text(file, "%sBemessungsgrößen: A = A╬\\v╬r = %.2lf kN%s (úa = %.1f cm)"_cp, c.P,
                   r.input.verticalForce, unit, r.input.loadDistance);
    if (std::fabs(r.input.horizontalForce) > 0.01)
        Write_Oli_Text(file, ", H = A╬\\h╬r = %.2lf kN%s (úh = %.1f cm)"_cp, r.input.horizontalForce, unit,
                       r.input.horizontalForceHeight);
    Write_Oli_Text(file, "\n");
    if (Is_Failed_Value(r.result.requiredTieArea)) return;
    if (!c.row) return; // the engine refuses a method no row has
    const SupportMethodSteps &steps = *c.row->support;

    Print_Bearing_And_Strut(c);
    if (variant2)
        Write_Oli_Text(file, "%sLastanteil der vertikalen Bewehrung A╬\\V╬r = %.2lf%sA = %.2f kN\n"_cp, c.P,
                       c.share, c.dot, r.verticalPart);
    Write_Oli_Text(file,
                   "%sZugbewehrung ╬thorizontal: ╬tZ╬\\A+H╬r = %.2f kN  ê  erf A╬\\s,h╬r = %.2f cm╬/2\n"_cp,
                   c.P, r.tieForce, r.result.requiredTieArea);
    Write_Oli_Text(file, "%s ╬tvertikal: ╬tZ╬\\V╬r = %.2f kN  ê  erf A╬\\s,v╬r = %.2f cm╬/2\n"_cp, c.P,
                   r.result.suspensionForce, r.result.requiredSuspensionArea);
    steps.printChecks.run(c);
    if (beam) return;

    Write_Oli_Text(file, "%sSpaltzugbewehrung:", c.P);
    steps.printStirrups.run(c);
    if (variant2) {
        Write_Oli_Text(file, "%sLastanteil der schrägen Bewehrung A╬\\S╬r = %.2f kN bei %s = %.1f°\n"_cp, c.P,
                       r.inclinedPart, kPrintAlpha, r.input.inclinedBarAngle);
        Write_Oli_Text(file, "%sZugbewehrung schräg: Z╬\\S╬r = %.2f kN  ê  erf A╬\\s,s╬r = %.2f cm╬/2\n"_cp,
                       c.P, r.result.inclinedForce, r.result.requiredInclinedArea);
    }
    steps.printFieldAnchorage.run(c);
}
