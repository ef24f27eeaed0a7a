/*
 * Writes the opening part of the report, which repeats the engineer's input as text lines.
 * Print_Input_Protocol is the entry: it places the drawing, decides once whether this is a fatigue
 * case and then calls the section printers in the order they appear on paper. The sections take
 * their numbers from the model, so the design strengths must have been computed before the call.
 * The detail level adds clause references and material values. Results flow back to the model only
 * through Check_Cover, which raises durabilityError for the closing status of the report.
 */
#include "kaldo_ec2/konsole/report/protocol_127.h"

#include <cstring>
#include <string>

#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "kaldo_ec2/durability.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "material/bars.h"
#include "material/stbmat.h"
#include "printlist/headings.h"
#include "printlist/paragraph.h"

namespace {

const char *const P = reportLinePrefix;

using Q = Quantity;

// "symbol = value unit" and "value unit" of a quantity's row, for a "%s" of the line.
QuantityText QT(Quantity q, double value) { return Quantity_Text(q, value); }
// Both helpers return a temporary object, so the pointer from c_str() holds only until the end of
// the print call it is written in. Storing that pointer for a later line would leave it dangling.
QuantityText VU(Quantity q, double value) { return Value_Unit_Text(q, value); }

// A library name, trimmed; "???" when the class has none.
std::string Class_Name(const char *name) {
    // Trim_Blanks shortens the text in place, so the name is copied out of the library first. A
    // null name becomes an empty text before it reaches %s, and a name longer than 63 characters
    // is cut.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", name ? name : "");
    if (!Trim_Blanks(buffer)) return "???";
    return buffer;
}

// Shared by the single corbel and the beam corbel. The line is put together from several writes,
// and only the last one ends it with a line break, so an optional part must stay before that.
void Print_Corbel_Line(const PositionModel &m, std::FILE *f) {
    Write_Oli_Text(f, "%sKonsole: %s", P, QT(Q::CorbelLength, m.corbelLength).c_str());
    Write_Oli_Text(f, ", %s", QT(Q::CorbelHeight, m.corbelHeight).c_str());
    // A chamfer of 0.01 or less counts as none, and other kinds of corbel leave the value out even
    // if the model still holds one.
    if (Is_Load_Corbel_At_Column(m) && m.chamferHeight > 0.01)
        Write_Oli_Text(f, ", %s", QT(Q::ChamferHeight, m.chamferHeight).c_str());
    Write_Oli_Text(f, ", Achsabstand (Bemessung): %s", QT(Q::TieAxisDistance, m.tieAxisDistance).c_str());
    Write_Oli_Text(f, "\n");
}

// There are two layouts. A single corbel describes the beam or column it sits on and returns
// early; a beam corbel falls through to the description of the beam or slab.
void Print_Cross_Section(const PositionModel &m, std::FILE *f) {
    const bool beamCorbel = Is_Beam_Corbel(m);
    Write_Oli_Text(f, "%s╬HQuerschnitt╬r"_cp, P);
    Write_Oli_Text(f, " (%s", beamCorbel ? "Trägerkonsole"_cp : "Einzelkonsole");
    if (beamCorbel && m.atSlab) Write_Oli_Text(f, " an einer Platte");
    Write_Oli_Text(f, ")\n");
    if (!beamCorbel) {
        // The fixed text stops at "an eine" and the argument supplies the German ending together
        // with the noun, giving "an einem Träger" or "an einer Stütze".
        if (Is_Load_Corbel(m))
            Write_Oli_Text(f, "%sKonsole an eine%s\n", P,
                           Is_Connected_At_Beam(m) ? "m Träger"_cp : "r Stütze"_cp);
        // Apart from a load corbel at a column, a single corbel belongs to a beam, whose axis and
        // edge distances are printed as well. The column line has the two cross-section dimensions
        // only.
        if (!Is_Load_Corbel_At_Column(m)) {
            Write_Oli_Text(f, "%sTräger: %s, %s, Achsabstand (Bemessung): %s"_cp, P,
                           QT(Q::MemberWidth, m.corbelWidth).c_str(),
                           QT(Q::MemberHeight, m.memberHeight).c_str(),
                           QT(Q::MemberAxisDistance, m.memberAxisDistance).c_str());
            Write_Oli_Text(f, ", %s\n", QT(Q::EdgeDistance, m.edgeDistance).c_str());
        } else {
            Write_Oli_Text(f, "%sStütze: %s, %s\n"_cp, P, QT(Q::MemberWidth, m.corbelWidth).c_str(),
                           QT(Q::MemberHeight, m.memberHeight).c_str());
        }
        Print_Corbel_Line(m, f);
        if (m.bearingLength > 0.01)
            Write_Oli_Text(f, "%sLagerplatte: %s, %s\n", P, QT(Q::BearingLength, m.bearingLength).c_str(),
                           QT(Q::BearingWidth, m.bearingWidth).c_str());
        // The rest of the function is for beam corbels, where width and height may have to be
        // exchanged.
        return;
    }
    // The dialog keeps the beam's two dimensions in the order the corbel system gives.
    const bool load = Is_Load_Corbel(m);
    // For a load corbel the two stored dimensions change places on paper. With memberWidth 30 and
    // memberHeight 60 the line shows 60 as the width and 30 as the height; for a support corbel it
    // shows 30 and 60.
    if (!m.atSlab) {
        Write_Oli_Text(f, "%sBalken: %s, %s", P,
                       QT(Q::MemberWidth, load ? m.memberHeight : m.memberWidth).c_str(),
                       QT(Q::MemberHeight, load ? m.memberWidth : m.memberHeight).c_str());
    } else {
        Write_Oli_Text(f, "%sPlatte: %s", P,
                       QT(Q::MemberHeight, load ? m.memberWidth : m.memberHeight).c_str());
        // The slab case uses the same exchange as the beam: the value that is the beam's height
        // there is the slab's height here, and the other one is the width of the beam within the
        // slab depth.
        Write_Oli_Text(f, ", deckengleicher Unterzug: %s",
                       QT(Q::MemberWidth, load ? m.memberHeight : m.memberWidth).c_str());
    }
    Write_Oli_Text(f, ", Achsabstand (Bemessung): %s\n", QT(Q::EdgeDistance, m.edgeDistance).c_str());
    Print_Corbel_Line(m, f);
    // A beam corbel prints the length of the bearing plate alone, while the single corbel above
    // also prints its width.
    if (m.bearingLength > 0.01)
        Write_Oli_Text(f, "%sLagerplatte: %s\n", P, QT(Q::BearingLength, m.bearingLength).c_str());
}

// Continues a line the caller has begun with the steel's name, hence the leading comma and no line
// break at the end. The strengths come in as arguments because the fatigue block passes values
// with another safety factor than those stored in the model.
void Print_Steel_Values(std::FILE *f, double epsUk, double fyd, double ftd, double es) {
    Write_Oli_Text(f, ", %s, %s, %s, %s", QT(Q::SteelUltimateStrain, epsUk).c_str(),
                   QT(Q::SteelDesignYield, fyd).c_str(), QT(Q::SteelDesignTensile, ftd).c_str(),
                   QT(Q::SteelModulus, es).c_str());
}

// The two strains and the strength of the concrete law and a new line for
// the steel, or the steel on the same line.
struct ConcreteLaw {
    Quantity strain, ultimateStrain, strength;
};
// The three quantities must stand in the order in which the values a, b and c are handed to
// Print_Concrete_Values: strain, ultimate strain, strength. A swap would print a value under the
// wrong symbol and unit.
constexpr ConcreteLaw kDesignLaw{Q::ConcreteStrainC2, Q::ConcreteStrainCu2, Q::ConcreteDesignStrength};
constexpr ConcreteLaw kFatigueLaw{Q::ConcreteStrainC1, Q::ConcreteStrainCu1, Q::ConcreteMeanStrength};

// Without values the text ends in a comma, so the steel follows on the same line, as in "Beton:
// C30/37, Bewehrung: ...". With values the line is closed and the prefix for the steel's own line
// is already written, so the caller must not add one.
void Print_Concrete_Values(std::FILE *f, bool values, const ConcreteLaw &law, double a, double b, double c) {
    if (!values) {
        Write_Oli_Text(f, ", ");
        return;
    }
    Write_Oli_Text(f, ", %s, %s, %s", QT(law.strain, a).c_str(), QT(law.ultimateStrain, b).c_str(),
                   QT(law.strength, c).c_str());
    Write_Oli_Text(f, "\n%s", P);
}

void Print_Materials(const PositionModel &m, std::FILE *f, int level, bool fatigueCase) {
    // Level 1 counts as detailed when intermediate results are asked for; level 0 does not,
    // whatever that switch says.
    const bool detailed = level == 2 || (level == 1 && m.printControl.printIntermediateResults);
    int lightweight = 0;
    // The mapping also reports through lightweight whether the index belongs to the lightweight
    // table. Both tables share the index range below 30, so the index alone does not tell which
    // name to take.
    const int concreteIndex = Map_Concrete_Class_Index(m.concreteClass, &lightweight, m.density);
    const int steelIndex = Map_Steel_Class_Index(m.steelClass[0]);
    // A lightweight concrete goes by its own class (LC30/33), not by the
    // normal-weight class of the same index.
    const std::string concrete =
        Class_Name(lightweight && concreteIndex < 30 ? Get_Lightweight_Class_Name(concreteIndex)
                                                     : Get_Concrete_Class_Name(concreteIndex));
    const std::string steel = Class_Name(Get_Steel_Class_Name(steelIndex, 0));
    // A user-defined class shows its values at every detail level.
    const bool concreteValues = detailed || concreteIndex >= 30;
    // At level 0 a steel with index 12 appears by name only, while index 13 also gets its strain,
    // its two strengths and its modulus.
    const bool steelValues = detailed || steelIndex > 12;
    const double tab = 22.0;
    // The one tab stop serves the ╬t marks of the detailed lines, which align the class names. It
    // has to be cleared at the end of this function, or it would stay set for the sections that
    // follow.
    Set_Oli_Tab_Stops(2, nullptr, &tab, 1);

    Write_Oli_Text(f, "%s╬HMaterialkennwerte\n"_cp, P);
    Write_Oli_Text(f, "Beton%s%s", detailed ? " n. EC 2, 3.1.7(1): ╬t"_cp : ": ", concrete.c_str());
    Print_Concrete_Values(f, concreteValues, kDesignLaw, m.epsC2, m.epsCu2, m.fcd);
    Write_Oli_Text(f, "Bewehrung%s%s", detailed ? " n. EC 2, 3.2.7(2a): ╬t"_cp : ": ", steel.c_str());
    if (steelValues) Print_Steel_Values(f, m.epsUk[0], m.fyd[0], m.ftd[0], m.es[0]);
    Write_Oli_Text(f, "\n");

    // At lower detail levels the fatigue case appears only among the parameters, without this
    // second set of material values.
    if (fatigueCase && detailed) {
        Write_Oli_Text(f, "%s╬HErmüdung\n"_cp, P);
        Write_Oli_Text(f, "Beton n. EC 2, 3.1.5(1): ╬t%s"_cp, concrete.c_str());
        Print_Concrete_Values(f, concreteValues, kFatigueLaw, m.epsC1, m.epsCu1, m.fcm);
        Write_Oli_Text(f, "Bewehrung n. EC 2, 3.2.7(2a): ╬t%s"_cp, steel.c_str());
        if (steelValues) {
            // The stresses under cyclic load are serviceability values.
            const double gammaS = m.safetyFactors.gammaSServ;
            // A missing factor gives 0 instead of a division by zero. For example, a
            // characteristic yield strength of 500 with a factor of 1.15 prints 434.8, and with a
            // factor of 1.0 it stays 500.
            const double fyd = gammaS > 0.001 ? m.fyk[0] / gammaS : 0.0;
            const double ftd = gammaS > 0.001 ? m.ftk[0] / gammaS : 0.0;
            Print_Steel_Values(f, m.epsUk[0], fyd, ftd, m.es[0]);
        }
        Write_Oli_Text(f, "\n");
    }
    Clear_Oli_Tab_Stops();
}

void Print_Safety_Section(const PositionModel &m, std::FILE *f, bool fatigueCase) {
    Write_Oli_Text(f, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, P);
    if (m.safetyFactors.useAnnexFactors == 0)
        Write_Oli_Text(f, "%s╬Sunabhängig von den Vorgaben des Eurocodes\n"_cp, P);
    // A situation outside 0 to 2 prints no line at all.
    switch (m.designSituation) {
    case 0:
        Write_Oli_Text(f, "%sBemessungssituation: Grundkombination\n", P);
        break;
    case 1:
        Write_Oli_Text(f, "%sBemessungssituation: Erdbeben-Kombination\n", P);
        break;
    case 2:
        Write_Oli_Text(f, "%sBemessungssituation: außergewöhnliche Kombination\n"_cp, P);
        break;
    default:
        break;
    }
    // The fatigue case adds the serviceability factors, because the steel stresses printed under
    // the fatigue heading are divided by one of them.
    const int ultimate = kSafetyPrintConcrete | kSafetyPrintSteel | kSafetyPrintUltimate;
    Print_Safety_Factors(&m.safetyFactors, f, fatigueCase ? ultimate | kSafetyPrintServiceability : ultimate);
}

void Print_Parameters(const PositionModel &m, std::FILE *f, bool fatigueCase) {
    const bool indirect = Is_Indirect_Load(m);
    Write_Oli_Text(f, "%s╬HParameter\n"_cp, P);
    Write_Oli_Text(f, "%sLastangriff bei %s, %s\n", P, QT(Q::LoadDistance, m.loadDistance).c_str(),
                   QT(Q::HorizontalForceHeight, m.loadHeight).c_str());
    Write_Oli_Text(f, "%sBemessungsverfahren n. %s\n", P,
                   Design_Method_Name(Find_Design_Method(m.designMethod), ""));
    if (!Is_Load_Corbel_At_Column(m)) {
        // The load transfer variant is stored from 0 and shown from 1, so a stored 0 reads
        // "Variante 1". The word before "konsole" completes to "Auflagerkonsole" or "Lastkonsole".
        Write_Oli_Text(f, "%s%skonsole, Lasteinleitung mit Variante %d\n", P,
                       Is_Support_Corbel(m) ? "Auflager" : "Last", m.loadTransfer + 1);
        if (indirect)
            Write_Oli_Text(f, "%sVerteilungszahl %s (Lastanteil der vertikalen Bewehrung)\n", P,
                           Value_Text(Q::LoadShare, m.loadShare).c_str());
    } else {
        Write_Oli_Text(f, "%sLastkonsole, %se Lasteinleitung\n", P, indirect ? "indirekt" : "direkt");
        if (indirect)
            Write_Oli_Text(f, "%sVerteilungszahl %s (Lastanteil der Aufhängebewehrung)\n"_cp, P,
                           Value_Text(Q::LoadShare, m.loadShare).c_str());
    }
    if (indirect)
        Write_Oli_Text(f, "%sNeigungswinkel der Schrägbewehrung %s\n"_cp, P,
                       VU(Q::InclinedBarAngle, m.inclinedBarAngle).c_str());
    // An indirect load on a column corbel has no bearing plate of its own.
    if (m.bearingLength > 0.01 && (!Is_Load_Corbel_At_Column(m) || !indirect))
        Write_Oli_Text(f, "%sLagerpressung: Lagerfuge %s\n", P,
                       m.dryBearingJoint == 1 ? "trocken" : "Gleit-/Elastomerlager");
    // The strut angle comes from the shear design of the beam, so it is shown just for a single
    // corbel on a beam and for a design method that works with it. "(minimal)" marks an angle the
    // user did not give.
    if (Is_Single_Corbel(m) && !Is_Load_Corbel_At_Column(m) && Uses_Beam_Strut_Angle(m.designMethod))
        Write_Oli_Text(f, "%saus Schubbemessung des Trägers: Druckstrebenwinkel ░ = %s%s"_cp, P,
                       VU(Q::StrutAngle, m.strutAngle).c_str(), m.strutAngleGiven == 0 ? " (minimal)" : "");
    if (fatigueCase) {
        Write_Oli_Text(f, "%sErmüdungsnachweis n. 6.8.6(2) + 6.8.7(2) (vereinfachtes Verfahren)\n"_cp, P);
        Write_Oli_Text(f, "%s  Spannungsdifferenz der Bewehrung %s, ", P,
                       QT(Q::FatigueStressDifference, m.fatigueStressDifference).c_str());
        Write_Oli_Text(f, " Erstbelastung des Betons nach %s\n",
                       QT(Q::FirstLoadingAge, m.firstLoadingAge).c_str());
    }
    Print_Design_Loads(&m, f);
}

// durabilityError when a check finds the concrete below the minimum class or
// the chosen cover below c_nom (the check prints the cover only with bars).
void Check_Cover(PositionModel &m, double barDiameter, double stirrupDiameter, double cover,
                 const char *direction, std::FILE *f, int level) {
    const double result =
        Check_Durability_Cover(m.corrosionClass, m.attackClass, 0, barDiameter, stirrupDiameter, 0.0, m.fck,
                               cover, direction, f, level, m.lightweightConcrete);
    // With no reinforcement chosen, Print_Durability passes 0.0 for the diameters and the cover.
    // Comparing that cover with the nominal one would fail such a position, so only a failed
    // concrete check counts then. The flag is set and not cleared here, so a passing horizontal
    // check cannot hide a failing vertical one.
    const bool bars = barDiameter > 0.001 || stirrupDiameter > 0.001;
    if (Is_Failed_Value(result) || (bars && Is_Cover_Below_Nominal(result, cover))) m.durabilityError = 1;
}

void Print_Durability(PositionModel &m, std::FILE *f, int level) {
    // The open paragraph is closed before space is reserved, so that the 3 cm hold the heading
    // together with the lines after it and not with the text before.
    End_Oli_Text(f);
    OLI_reserveSpaceCM(f, 3.0);
    Write_Oli_Heading(f, Get_Report_Heading_Level(), "%s", "Dauerhaftigkeit und Betondeckung");
    const ReinforcementChoice &r = m.reinforcement;
    if (!m.reinforcementChoiceOn) {
        Check_Cover(m, 0.0, 0.0, 0.0, "", f, level);
    } else if (r.mainTieLayerCount >= 1) {
        // Vertical stirrups count only if they have more than one leg and at least one is present.
        // Their diameter enters the vertical check alone; the horizontal check below passes 0.0 in
        // its place.
        const double stirrup =
            r.splitVertLegs > 1 && r.splitVertCount > 0 ? Get_Bar_Diameter_Cm(r.splitVertDiameter, -1) : 0.0;
        const double mainTie = Get_Bar_Diameter_Cm(r.mainTieDiameter[0], -1);
        Check_Cover(m, mainTie, stirrup, r.coverVertical, "vertikal", f, level);
        Check_Cover(m, mainTie, 0.0, r.coverHorizontal, "horizontal", f, level);
    }
    End_Oli_Text(f);
}

} // namespace

// The graphic and the text have separate switches, so either can be printed without the other.
void Print_Input_Protocol(PositionModel *model, std::FILE *f, int level) {
    if (!model || !f) return;
    PositionModel &m = *model;
    const PrintControlOptions &pc = m.printControl;
    const bool fatigueCase = Is_Corbel_Fatigue_Case(&m);
    if (pc.printGraphic) {
        // The plot file takes the reinforcement drawing when that one is printed.
        const int plot = m.reinforcementChoiceOn && pc.printSketches ? 0 : 1;
        // The step is a replaceable hook and may be null, in which case the drawing is left out.
        if (corbelReportSteps.placeDrawing) corbelReportSteps.placeDrawing(&m, pc.drawingScale, f, plot, 0);
        OLI_setYPositionCM(f, 4, 0);
        OLI_setYPositionCM(f, 1, -0.5);
    }
    // Everything below depends on this switch, including the durability check and with it the
    // setting of durabilityError.
    if (!pc.printInputParameters) return;
    Print_Cross_Section(m, f);
    Print_Materials(m, f, level, fatigueCase);
    Print_Safety_Section(m, f, fatigueCase);
    Print_Parameters(m, f, fatigueCase);
    if (m.exposureClassesOn) Print_Durability(m, f, level);
}
