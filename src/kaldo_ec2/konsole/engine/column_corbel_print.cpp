// The design print of one load combination of a corbel at a column, from the
// record the column-corbel engine has just filled.
#include <cmath>

#include "host/cp850.h"
#include "host/glyphs.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/column_corbel_steps.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/model/outcome_127.h"
#include "material/stbmat.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace column_engine {
namespace {

// Written for a subscript after A or H.
const char *const kNoSubscript = "";

} // namespace

struct Print {
    const ColumnCorbelEngineInput *r;
    std::FILE *file;
    int mode;
    bool indirect, beam;
    const char *unit;
    double fck;
    const ColumnMethodSteps *steps;
};

namespace {

// Verdict of a check by the same condition its engine writes the row with.
const char *Verdict(bool exceeded) { return exceeded ? Get_Not_Ok_Verdict() : Get_Ok_Verdict(); }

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

    if (p.beam) {
        Write_Oli_Text(f, "%sLänge l╬\\k╬r = %.1f cm, Höhe h╬\\k╬r = %.1f cm\n"_cp, reportLinePrefix,
                       r->corbelLength, r->input.corbelHeight);
        if (r->input.bearingLength <= 0.001)
            Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\p╬r = 0)\n"_cp, reportLinePrefix);
        else
            Write_Oli_Text(f, "%sLagerplatte:  Länge l╬\\p╬r = %.1lf cm\n"_cp, reportLinePrefix,
                           r->input.bearingLength);
    } else {
        Write_Oli_Text(f, "%sLänge l╬\\k╬r = %.1f cm, Breite b╬\\k╬r = %.1f cm, Höhe h╬\\k╬r = %.1f cm\n"_cp,
                       reportLinePrefix, r->corbelLength, r->input.corbelWidth, r->input.corbelHeight);
        if (r->loadTransfer == kColumnDirectLoad) {
            if (r->input.bearingLength <= 0.001 || r->input.bearingWidth <= 0.001)
                Write_Oli_Text(f, "%sohne Lagerplatte (l╬\\p╬r = b╬\\p╬r = 0)\n"_cp, reportLinePrefix);
            else
                Write_Oli_Text(f, "%sLagerplatte: Länge l╬\\p╬r = %.1lf cm, Breite b╬\\p╬r = %.1lf cm\n"_cp,
                               reportLinePrefix, r->input.bearingLength, r->input.bearingWidth);
        }
    }

    Write_Oli_Text(f, "%s╬HAchsabstand\n"_cp, reportLinePrefix);
    Write_Oli_Text(f, "%sd╬\\1k╬r = %.1f cm  %s  d╬\\k╬r = %.1f cm"_cp, reportLinePrefix,
                   r->input.tieAxisDistance, kPrintArrow, r->lengths.effectiveDepth);
    if (std::fabs(r->lengths.ratioLeverArm - r->lengths.leverArm) <= 0.001)
        Write_Oli_Text(f, " (z╬\\k╬r = %.1f cm)\n"_cp, r->lengths.leverArm);
    else
        Write_Oli_Text(f, " (z╬\\V╬r = %.1f cm, z╬\\A+H╬r = %.1f cm)\n"_cp, r->lengths.ratioLeverArm,
                       r->lengths.leverArm);

    Write_Oli_Text(f, "%s╬HBelastung"_cp, reportLinePrefix);
    Write_Oli_Text(f, "\n");
    if (r->loadTransfer == kColumnBeamCorbel) {
        Write_Oli_Text(f, "%sA╬\\%s╬r = %.1f kN/m bei %sa = %.1f cm"_cp, reportLinePrefix, kNoSubscript,
                       r->input.verticalForce, kPrintDelta, r->input.loadDistance);
        if (std::fabs(r->input.horizontalForce) > 0.01)
            Write_Oli_Text(f, ", H╬\\%s╬r = %.1f kN/m bei %sh = %.1f cm"_cp, kNoSubscript,
                           r->input.horizontalForce, kPrintDelta, r->input.horizontalForceHeight);
    } else {
        Write_Oli_Text(f, "%sA╬\\%s╬r = %.1f kN%s bei %sa = %.1f cm"_cp, reportLinePrefix, kNoSubscript,
                       r->input.verticalForce, p.unit, kPrintDelta, r->input.loadDistance);
        if (!p.indirect && std::fabs(r->input.horizontalForce) > 0.01)
            Write_Oli_Text(f, ", H╬\\%s╬r = %.1f kN%s bei %sh = %.1f cm"_cp, kNoSubscript,
                           r->input.horizontalForce, p.unit, kPrintDelta, r->input.horizontalForceHeight);
        if (p.indirect)
            Write_Oli_Text(f,
                           ", Aufteilung der Last A%s zu A╬\\oben╬r = %.2f%sP und A╬\\unten╬r = %.2f%sP"_cp,
                           kNoSubscript, r->input.loadShare, multiplicationDot, 1.0 - r->input.loadShare,
                           multiplicationDot);
    }
    Write_Oli_Text(f, "\n");
    Write_Oli_Text(f, "%s╬HVerfahren nach %s╬r\n"_cp, reportLinePrefix,
                   r->methodName ? r->methodName : "???");
}

void Print_Bearing_Check(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    if (r->result.bearingPressure > 0.01) {
        Write_Oli_Text(f, "%sLagerpressung (%s): %s╬\\p╬r = %.2f N/mm╬/2╬r %s "_cp, reportLinePrefix,
                       r->input.dryBearingJoint ? "trockene Lagerfuge" : "Gleit-/Elastomerlager", kPrintSigma,
                       r->result.bearingPressure,
                       Get_Comparison_Sign(static_cast<float>(r->result.bearingPressure),
                                           static_cast<float>(r->strutStressLimit)));
        Write_Oli_Text(f, "%s╬\\Rd,max╬r"_cp, kPrintSigma);
        Write_Oli_Text(f, " = %.2f N/mm╬/2╬r"_cp, r->strutStressLimit);
        Write_Oli_Text(f, "  %s\n",
                       Verdict(Corbel_Limit_Exceeded(r->result.bearingPressure, r->strutStressLimit)));
    }
}

void Print_Compression_Depth(const Print &p, bool ec2) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis der Druckstrebe: x", reportLinePrefix);
    const char *xSign = Get_Comparison_Sign(static_cast<float>(r->lengths.compressionDepthFull),
                                            static_cast<float>(r->lengths.compressionDepthLimit));
    const char *verdict = Verdict(
        Column_Compression_Depth_Exceeded(r->lengths.compressionDepthFull, r->lengths.effectiveDepth));
    if (!ec2) {
        Write_Oli_Text(f, " = %.2lf cm %s zul x = %.1lf cm  %s╬r\n"_cp, r->lengths.compressionDepthFull,
                       xSign, r->lengths.compressionDepthLimit, verdict);
    } else {
        if (p.mode >= 2)
            Write_Oli_Text(f, p.fck >= 50.001 ? " = x╬\\c╬r/(1-f╬\\ck╬r/250)"_cp : " = x╬\\c╬r/0.8"_cp);
        Write_Oli_Text(f, " = %.2lf cm %s zul x = 0.4%sd = %.1lf cm  %s╬r\n"_cp,
                       r->lengths.compressionDepthFull, xSign, multiplicationDot,
                       r->lengths.compressionDepthLimit, verdict);
    }
    if (p.mode >= 2)
        Write_Oli_Text(f, "%s  mit x╬\\c╬r = %.2lf cm, úa╬\\c╬r = %.1lf cm\n"_cp, reportLinePrefix,
                       r->lengths.compressionBlockDepth, r->lengths.horizontalLeverShift);
}

} // namespace

// The strut checks of the methods, for a direct load and (but Heft 399's
// and K.-H. Reineck's) for the upper share of an indirect one alike.
void Print_Nothing(const Print &) {}

void Print_Strut_Heft399(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(
        p.file,
        "%sNachweis der Druckstrebe: %s╬\\0╬r = %.2f MN/m╬/2╬r %s %s╬\\03╬r = %.2f MN/m╬/2╬r  %s\n"_cp,
        reportLinePrefix, kPrintTau, r->result.strutAction,
        Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                            static_cast<float>(r->result.strutLimit)),
        kPrintTau, r->result.strutLimit,
        Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

void Print_Strut_Heft600(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file,
                   "%sNachweis der Druckstrebe: V╬\\Ed╬r = %.1f kN%s %s V╬\\Rd,max╬r = %.1f kN%s  %s\n"_cp,
                   reportLinePrefix, r->result.strutAction, p.unit,
                   Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                       static_cast<float>(r->result.strutLimit)),
                   r->result.strutLimit, p.unit,
                   Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

void Print_Strut_Reineck(const Print &p) { Print_Compression_Depth(p, false); }

void Print_Strut_Ec2(const Print &p) { Print_Compression_Depth(p, true); }

// The strut as a shear stress tau_0 against tau_03, in the unit of its method's rules.
void Print_Tau_Strut(const Print &p, const char *unit) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file,
                   "%sNachweis der Druckstrebe: %s╬\\0╬r = %.2f %s╬/2╬r %s %s╬\\03╬r = %.2f %s╬/2╬r  %s\n"_cp,
                   reportLinePrefix, kPrintTau, r->result.strutAction, unit,
                   Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                       static_cast<float>(r->result.strutLimit)),
                   kPrintTau, r->result.strutLimit, unit,
                   Verdict(Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit)));
}

// The upper share of an indirect load checks Heft 399's strut in N/mm2.
void Print_Share_Strut_Heft399(const Print &p) { Print_Tau_Strut(p, "N/mm"); }

// The strut of a short corbel is tied back by the horizontal stirrups
// T_3 = 0.2 A_oben of the engine; a long corbel has none.
void Print_Share_T3_Reineck(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    if (!r->result.stirrupLabel || r->result.stirrupLabel[0] != 'h') return;
    Write_Oli_Text(p.file, "%sNachweis der Druckstrebe: horizontale Bügelbewehrung\n"_cp, reportLinePrefix);
    Write_Oli_Text(p.file, "%sT╬\\3╬r = 0.2%sA╬\\oben╬r = %.2lf kN%s  %s  erf A╬\\sb,h╬r = %.2f cm╬/2\n"_cp,
                   reportLinePrefix, multiplicationDot, r->result.stirrupForce, p.unit, kPrintArrow,
                   r->result.requiredStirrupArea);
}

namespace {

void Print_Tie(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    if (p.beam)
        Write_Oli_Text(p.file,
                       "%sAufhängebewehrung: Z╬\\V╬r = %.2lf kN%s  %s  erf A╬\\s,v╬r = %.2f cm²%s\n"_cp,
                       reportLinePrefix, r->result.suspensionForce, p.unit, kPrintArrow,
                       r->result.requiredSuspensionArea, p.unit);
    Write_Oli_Text(p.file, "%sZuggurtbewehrung: Z╬\\A+H╬r = %.1lf kN%s  %s  erf A╬\\s,h╬r = %.2f cm²%s\n"_cp,
                   reportLinePrefix, r->tieForceFromA + r->tieForceFromH, p.unit, kPrintArrow,
                   r->result.requiredTieArea, p.unit);
}

// The upper share of an indirect load; false when it carries nothing.
bool Print_Upper_Share(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const double upper = r->input.loadShare * r->input.verticalForce;
    if (upper <= 0.01) return false;
    Write_Oli_Text(f, "%sNachweise für den Lastanteil A╬\\oben╬r = %.2lf kN%s:\n"_cp, reportLinePrefix, upper,
                   p.unit);
    p.steps->printShareStrut.run(p);
    Write_Oli_Text(f, "%sZuggurtbewehrung: Z╬\\A╬r = %.2lf kN%s  %s  erf A╬\\s,h╬r = %.2f cm╬/2\n"_cp,
                   reportLinePrefix, r->tieForceFromA, p.unit, kPrintArrow, r->result.requiredTieArea);
    p.steps->printShareTies.run(p);
    return true;
}

void Print_Stirrup_Area_Line(const Print &p, char c) {
    if (p.r->result.requiredStirrupArea > 0.01)
        Write_Oli_Text(p.file, "  %s  erf A╬\\sb,%c╬r = %.2f cm²%s\n"_cp, kPrintArrow, c,
                       p.r->result.requiredStirrupArea, p.unit);
    else
        Write_Oli_Text(p.file, "\n");
}

void Print_Stirrups_Ec2(const Print &p, const char *label, char c) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const double a = r->input.loadDistance, hk = r->input.corbelHeight;
    // The range in the engine's metres, so that print and design cannot choose apart at a bound.
    const J3Range range = Get_J3_Range(a * 0.01, hk * 0.01);
    const double zeta = Get_J3_Vertical_Share(a * 0.01, hk * 0.01);
    const char *factor = p.indirect ? "╬\\oben╬r"_cp : "";
    const double area = r->result.requiredStirrupArea;
    if (range == J3Range::Short) {
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für úa/h╬\\k╬r = %.2f ¾ 0.5 (gedrungene Konsole)\n"_cp, a / hk);
        if (area > 0.01)
            Write_Oli_Text(f, "%s  %s  erf A╬\\sb,%c╬r = 0.3%sA╬\\s,h╬r = %.2f cm²%s\n"_cp, reportLinePrefix,
                           kPrintArrow, c, multiplicationDot, area, p.unit);
    } else if (range == J3Range::Beyond) {
        Write_Oli_Text(f, " %s\n", label);
    } else if (range == J3Range::VerySlender) {
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 1.0 < úa/h╬\\k╬r = %.2f ¾ 1.5 (sehr schlanke Konsole)\n"_cp, a / hk);
        if (area > 0.01) {
            Write_Oli_Text(f, "  %s  erf A╬\\sb,%c╬r = ╗%sA%s/f╬\\yd╬r = %.2f cm²%s"_cp, kPrintArrow, c,
                           multiplicationDot, factor, area, p.unit);
            Write_Oli_Text(f, " (╗ = %.3lf)\n"_cp, zeta);
        }
    } else {
        Write_Oli_Text(f, " %s", label);
        Write_Oli_Text(f, " für 0.5 < úa/h╬\\k╬r = %.2f ¾ 1.0 (schlanke Konsole)\n"_cp, a / hk);
        Write_Oli_Text(f, "%s ", reportLinePrefix);
        if (area > 0.01)
            Write_Oli_Text(f, "horizontal: erf A╬\\sb,h╬r = 0.3%s(1-╗)%sA%s╬\\s,h╬r = %.2f cm²%s"_cp,
                           multiplicationDot, multiplicationDot, factor, area, p.unit);
        if (r->result.stirrupForce > 0.01) {
            if (area > 0.01) Write_Oli_Text(f, ", ");
            Write_Oli_Text(f, "vertikal: erf A╬\\sb,v╬r = ╗%sA/f╬\\yd╬r = %.2f cm²%s"_cp, multiplicationDot,
                           r->result.stirrupForce, p.unit);
        }
        Write_Oli_Text(f, " (╗ = %.3lf)\n"_cp, zeta);
    }
}

// The stirrup label and its first character, which says where the area goes.
const char *Stirrup_Label(const Print &p) { return p.r->result.stirrupLabel ? p.r->result.stirrupLabel : ""; }

} // namespace

void Print_Stirrups_Label(const Print &p) { Write_Oli_Text(p.file, " %s\n", Stirrup_Label(p)); }

void Print_Stirrups_Grasser(const Print &p) {
    Write_Oli_Text(p.file, " Z╬\\b╬r = Z╬\\A╬r/3 %s erf A╬\\sb,h╬r = %.2f cm²%s\n"_cp, kPrintArrow,
                   p.r->result.requiredStirrupArea, p.unit);
}

void Print_Stirrups_Heft399(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    // The criterion takes tau_0 itself (already of the share alpha A).
    const double tau = r->result.strutAction;
    char acting[64] = "";
    if (p.indirect) std::snprintf(acting, sizeof acting, " = %.2f N/mm╬/2╬r"_cp, tau);
    const char *sign =
        Get_Comparison_Sign(static_cast<float>(tau), static_cast<float>(r->result.stirrupForce));
    Write_Oli_Text(f, " %s\n", label);
    if (r->result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%s úa>0.5%sh und %s╬\\0╬r%s %s %s╬\\011╬r = %.2f N/mm╬/2╬r"_cp, reportLinePrefix,
                       multiplicationDot, kPrintTau, acting, sign, kPrintTau, r->result.stirrupForce);
    else
        Write_Oli_Text(f, "%s úa%s0.5%sh und %s╬\\0╬r%s %s %s╬\\012╬r = %.2f N/mm╬/2╬r"_cp, reportLinePrefix,
                       kPrintLessEqual, multiplicationDot, kPrintTau, acting, sign, kPrintTau,
                       r->result.stirrupForce);
    Print_Stirrup_Area_Line(p, label[0]);
}

void Print_Stirrups_Heft430(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    const char *label = Stirrup_Label(p);
    Write_Oli_Text(p.file, " %s\n", label);
    Write_Oli_Text(p.file, "%s Z' = %.1f kN%s (%s = %.1f°)"_cp, reportLinePrefix, r->result.stirrupForce,
                   p.unit, kPrintTheta, r->result.strutAngleDeg);
    Print_Stirrup_Area_Line(p, label[0]);
}

void Print_Stirrups_Heft600(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    const char c = label[0];
    const char *sign = Get_Comparison_Sign(static_cast<float>(r->result.strutAction),
                                           static_cast<float>(r->result.stirrupForce));
    Write_Oli_Text(f, " %s\n", label);
    if (r->result.slendernessRatio >= 0.501)
        Write_Oli_Text(f, "%s für úa > 0.5%sh╬\\k╬r = %.1lf cm und V╬\\Ed╬r%s %s V╬\\Rd,ct╬r = %.1f kN%s"_cp,
                       reportLinePrefix, multiplicationDot, 0.5 * r->input.corbelHeight, kNoSubscript, sign,
                       r->result.stirrupForce, p.unit);
    else
        Write_Oli_Text(
            f, "%s für úa %s 0.5%sh╬\\k╬r = %.1lf cm und V╬\\Ed╬r%s %s 0.3%sV╬\\Rd,max╬r = %.1f kN%s"_cp,
            reportLinePrefix, kPrintLessEqual, multiplicationDot, 0.5 * r->input.corbelHeight, kNoSubscript,
            sign, multiplicationDot, r->result.stirrupForce, p.unit);
    if (r->result.requiredStirrupArea > 0.01)
        Write_Oli_Text(f, "  %s  erf A╬\\sb,%c╬r = %.2lf cm²%s\n"_cp, kPrintArrow, c,
                       r->result.requiredStirrupArea, p.unit);
    else
        Write_Oli_Text(f, "\n");
}

void Print_Stirrups_Reineck(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    const char *label = Stirrup_Label(p);
    Write_Oli_Text(f, " %s\n", label);
    if (r->result.slendernessRatio < 0.501) {
        Write_Oli_Text(f, "%sa/z = %.2lf ¾ 0.5 (kurze Konsole): "_cp, reportLinePrefix,
                       r->result.slendernessRatio);
        Write_Oli_Text(f, "T╬\\3╬r = 0.2%sA = %.2lf kN%s"_cp, multiplicationDot, r->result.stirrupForce,
                       p.unit);
    } else {
        Write_Oli_Text(f, "%sa/z = %.2lf > 0.5 (lange Konsole): ", reportLinePrefix,
                       r->result.slendernessRatio);
        Write_Oli_Text(f, "F╬\\1╬r = %.2lf kN%s (%s = %.1f°)"_cp, r->result.stirrupForce, p.unit, kPrintTheta,
                       r->result.strutAngleDeg);
    }
    Print_Stirrup_Area_Line(p, label[0]);
}

void Print_Stirrups_J3(const Print &p) {
    const char *label = Stirrup_Label(p);
    Print_Stirrups_Ec2(p, label, label[0]);
}

void Print_Strut_Width_Leonhardt(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    Write_Oli_Text(p.file, "%sDruckstrebe: min b = %.1f cm %c b  %s\n", reportLinePrefix,
                   r->lengths.minStrutWidth,
                   r->input.corbelWidth < r->lengths.minStrutWidth ? '>' : KVO_GLYPH_AT_MOST[0],
                   Verdict(Column_Strut_Width_Exceeded(r->lengths.minStrutWidth, r->input.corbelWidth)));
}

void Print_Strut_Grasser(const Print &p) { Print_Tau_Strut(p, "MN/m"); }

void Print_Strut_Heft430(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis der Druckstrebe (a╬\\l╬r/z=%.2lf %s 0.5):\n"_cp, reportLinePrefix,
                   r->result.slendernessRatio,
                   Get_Comparison_Sign(static_cast<float>(r->result.slendernessRatio), 0.5f));
    Write_Oli_Text(f,
                   "%s%s╬\\d╬r = %.2f MN/m╬/2╬r (%s╬\\2╬r=%.1f°) %s zul %s╬\\d╬r = %.2f MN/m╬/2╬r  %s\n"_cp,
                   reportLinePrefix, kPrintSigma, r->result.strutStress, kPrintTheta, r->strutAngle2Deg,
                   Get_Comparison_Sign(static_cast<float>(r->result.strutStress),
                                       static_cast<float>(r->strutStressLimit)),
                   kPrintSigma, r->strutStressLimit,
                   Verdict(Corbel_Limit_Exceeded(r->result.strutStress, r->strutStressLimit)));
}

namespace {

void Print_Lower_Share(const Print &p) {
    const ColumnCorbelEngineInput *r = p.r;
    std::FILE *f = p.file;
    Write_Oli_Text(f, "%sNachweis für den Lastanteil A╬\\unten╬r"_cp, reportLinePrefix);
    if (r->input.loadShare < 1.0) {
        Write_Oli_Text(f, " = %.1f kN%s (%s = %.1f°):\n"_cp,
                       (1.0 - r->input.loadShare) * r->input.verticalForce, p.unit, kPrintAlpha,
                       r->inclinedAngleDeg);
        Write_Oli_Text(f, "%sSchrägbewehrung: Z╬\\S╬r = %.1f kN%s  %s  erf A╬\\s,s╬r = %.2f cm╬/2\n"_cp,
                       reportLinePrefix, r->result.inclinedForce, p.unit, kPrintArrow,
                       r->result.requiredInclinedArea);
    } else {
        Write_Oli_Text(f, " nicht erforderlich\n");
    }
}

} // namespace
} // namespace column_engine

void Print_Column_Corbel_Design(const PositionModel *model, const ColumnCorbelEngineInput *record,
                                std::FILE *file, int outputMode) {
    if (!file || !record) return;
    using namespace column_engine;
    Print p{};
    p.r = record;
    p.file = file;
    p.mode = outputMode;
    p.indirect = record->loadTransfer == kColumnIndirectLoad;
    p.beam = record->loadTransfer == kColumnBeamCorbel || (model && Is_Beam_Corbel(*model));
    p.unit = p.beam ? "/m" : "";
    const MaterialSet *set = record->materialSet;
    p.fck = set && set->concretes && set->concreteCount > 0 ? set->concretes[0].fck : 0.0;

    const int kinds[1] = {2};
    const double stops[1] = {2.0};
    Set_Oli_Tab_Stops(2, kinds, stops, 1);
    if (outputMode <= 1)
        Write_Oli_Text(file, "%sBemessungsgrößen: A = %.2lf kN%s, H = %.2lf kN%s\n"_cp, reportLinePrefix,
                       record->input.verticalForce, p.unit, record->input.horizontalForce, p.unit);
    else
        Print_Detailed_Preface(p);
    if (Is_Failed_Value(record->result.requiredTieArea)) return;
    const DesignMethodRow *row = Find_Column_Method(record->methodType);
    if (!row) return; // the engine refuses a method no row has
    p.steps = &row->column;

    if (!p.indirect) {
        Print_Bearing_Check(p);
        p.steps->printStrut.run(p);
        Print_Tie(p);
    } else if (!Print_Upper_Share(p)) {
        Print_Lower_Share(p);
        return;
    }
    if (!p.beam) {
        Write_Oli_Text(file, "%sSpaltzugbewehrung:", reportLinePrefix);
        p.steps->printStirrups.run(p);
    }
    p.steps->printStrutWidth.run(p);
    if (p.indirect) Print_Lower_Share(p);
}
