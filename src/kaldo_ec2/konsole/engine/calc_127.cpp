/*
 * Brings a corbel position's typed data into the form the design works with and reports what it
 * cannot accept. Check_Position_Data drives it: it settles codes and classes, derives the material
 * strengths, fixes what the corbel system dictates, then tests the values and the geometry, and
 * last works out the chosen reinforcement's areas, covers and axis distances. The steps change the
 * model in place and later ones read what earlier ones wrote, so their order matters. Errors go
 * through one sink to the print list and to a file-wide list that lasts until the next check or a
 * reset. Has_Unsound_Input_Values runs the value tests alone and leaves both the model and that
 * list as they are.
 */
#include "kaldo_ec2/konsole/engine/calc_127.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/geometry/transform.h"
#include "foundation/units.h"
#include "host/base/cp850.h"
#include "host/messages.h"
#include "kaldo_ec2/durability.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "kaldo_ec2/konsole/model/force_unit_127.h"
#include "material/bars.h"
#include "material/creep.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"

namespace {

// Shared by all positions, not kept per model: it marks that the class limits and the creep
// standard have been set up. Reset_Data_Check_State clears it.
bool checkHasRun = false;

double Diameter(int index) { return Get_Bar_Diameter_Cm(index, -1); }
// In cm2, since the diameter comes in cm.
double Bar_Area(int index) { return Get_Circle_Area(Diameter(index)); }

// f_cd = alpha_cc f_ck / gamma_c, EN 1992-1-1, Eq. (3.15); 11.3.5(1) for
// lightweight concrete; EN 1992-2, 3.1.6(101)P for bridges.
double Design_Concrete_Strength(double alpha, double fck, double gammaC) {
    // A factor of practically nought gives a strength of 0 instead of a division by zero. With
    // alpha 0.85, fck 30 and gammaC 1.5 the result is 17 N/mm2.
    return gammaC <= 0.001 ? 0 : alpha * fck / gammaC;
}
// f_yd = f_yk / gamma_s, EN 1992-1-1, 3.2.7(2).
double Design_Steel_Strength(double fk, double gammaS) { return gammaS <= 0.001 ? 0 : fk / gammaS; }

// The error lines of the last check, for a dialog that shows them.
std::vector<std::string> lastErrorLines;

// Each line goes to the print list and to lastErrorLines together, and found then decides the
// return value of Check_Position_Data. A rule that corrects a value without calling Line therefore
// leaves the check passed.
struct ErrorSink {
    std::FILE *printList;
    bool found = false;
    void Line(const char *message) {
        found = true;
        lastErrorLines.emplace_back(message ? message : "");
        Write_Error_Line(printList, message);
    }
};

// Magnitudes beyond any corbel: a value outside is a damaged or hostile file.
constexpr double kLengthMax = 1e5;   // cm
// 1e10 N is ten million kN; the load rows are tested in N.
constexpr double kForceMax = 1e10;   // N
constexpr double kMaterialMax = 1e7; // N/mm2, kg/m3
constexpr double kStrainMax = 1e3;   // per mille
constexpr double kFactorMax = 1e3;
constexpr double kAngleMax = 360; // degrees
constexpr double kAgeMax = 1e6;   // days

// Sign rule applied on top of the magnitude limit. Positive refuses 0, NotNegative admits it.
enum class Bound { Any, Positive, NotNegative };

// Naming the field by member pointer lets one loop test the whole table, so a further double of
// the model needs just a new row. Rows without a bound take either sign.
struct InputValue {
    double PositionModel::*field;
    const char *line; // the error line of the field
    double magnitude;
    Bound bound = Bound::Any;
};

// The typed values of the position that the design uses, each with its error line.
const InputValue kInputValues[] = {
    {&PositionModel::corbelWidth, "Fehler b", kLengthMax, Bound::Positive},
    {&PositionModel::memberHeight, "Fehler h", kLengthMax, Bound::Positive},
    {&PositionModel::memberAxisDistance, "Fehler d╬\\1╬r"_cp, kLengthMax},
    {&PositionModel::edgeDistance, "Fehler e╬\\1╬r"_cp, kLengthMax},
    {&PositionModel::memberWidth, "Fehler b (Bauteil)", kLengthMax},
    {&PositionModel::corbelLength, "Fehler l╬\\k╬r"_cp, kLengthMax, Bound::Positive},
    {&PositionModel::corbelHeight, "Fehler h╬\\k╬r"_cp, kLengthMax, Bound::Positive},
    {&PositionModel::tieAxisDistance, "Fehler d╬\\1k╬r"_cp, kLengthMax, Bound::Positive},
    {&PositionModel::chamferHeight, "Fehler h╬\\k╬r'"_cp, kLengthMax, Bound::NotNegative},
    {&PositionModel::bearingLength, "Fehler l╬\\p╬r"_cp, kLengthMax, Bound::NotNegative},
    {&PositionModel::bearingWidth, "Fehler b╬\\p╬r"_cp, kLengthMax, Bound::NotNegative},
    {&PositionModel::loadDistance, "Fehler úa"_cp, kLengthMax},
    {&PositionModel::loadHeight, "Fehler úh"_cp, kLengthMax},
    {&PositionModel::loadShare, "Fehler Verteilungszahl", kFactorMax},
    {&PositionModel::inclinedBarAngle, "Fehler Neigungswinkel der Schrägbewehrung"_cp, kAngleMax},
    {&PositionModel::strutAngle, "Fehler Druckstrebenwinkel ░"_cp, kAngleMax},
    {&PositionModel::fatigueStressDifference, "Fehler ú╠╬\\s╬r"_cp, kMaterialMax},
    {&PositionModel::fatigueReserve, "Fehler Ermüdung"_cp, kFactorMax},
    {&PositionModel::firstLoadingAge, "Fehler t╬\\0╬r"_cp, kAgeMax},
    {&PositionModel::fck, "Fehler f╬\\ck╬r"_cp, kMaterialMax, Bound::Positive},
    {&PositionModel::fcm, "Fehler f╬\\cm╬r"_cp, kMaterialMax},
    {&PositionModel::fctm, "Fehler f╬\\ctm╬r"_cp, kMaterialMax},
    {&PositionModel::ecm, "Fehler E╬\\cm╬r"_cp, kMaterialMax},
    {&PositionModel::density, "Fehler Rohdichte", kMaterialMax},
    {&PositionModel::parabolaExponent, "Fehler n (Parabel)", kFactorMax},
    {&PositionModel::epsC1, "Fehler ¥╬\\c1╬r"_cp, kStrainMax},
    {&PositionModel::epsCu1, "Fehler ¥╬\\cu1╬r"_cp, kStrainMax},
    {&PositionModel::epsC2, "Fehler ¥╬\\c2╬r"_cp, kStrainMax},
    {&PositionModel::epsCu2, "Fehler ¥╬\\cu2╬r"_cp, kStrainMax},
    {&PositionModel::epsC3, "Fehler ¥╬\\c3╬r"_cp, kStrainMax},
    {&PositionModel::epsCu3, "Fehler ¥╬\\cu3╬r"_cp, kStrainMax},
};

// As InputValue, but for the fields that hold two steels as an array of two.
struct SteelValue {
    double (PositionModel::*field)[2];
    const char *line;
    double magnitude;
    Bound bound = Bound::Any;
};

const SteelValue kSteelValues[] = {
    {&PositionModel::fyk, "Fehler f╬\\yk╬r"_cp, kMaterialMax, Bound::Positive},
    {&PositionModel::ftk, "Fehler f╬\\tk╬r"_cp, kMaterialMax, Bound::Positive},
    {&PositionModel::epsUk, "Fehler ¥╬\\uk╬r"_cp, kStrainMax},
    {&PositionModel::es, "Fehler E╬\\s╬r"_cp, kMaterialMax, Bound::Positive},
    {&PositionModel::steelValue5, "Fehler Betonstahl", kMaterialMax},
};

// Has no magnitude of its own: these are all lengths and are tested against kLengthMax.
struct ChoiceValue {
    double ReinforcementChoice::*field;
    const char *line;
    Bound bound = Bound::Any; // while the chosen reinforcement is checked
};

const ChoiceValue kChoiceValues[] = {
    // A negative cover would lengthen the anchorage the check finds room for.
    {&ReinforcementChoice::coverVertical, "Fehler Betondeckung vertikal", Bound::NotNegative},
    {&ReinforcementChoice::coverHorizontal, "Fehler Betondeckung horizontal", Bound::NotNegative},
    {&ReinforcementChoice::mainTieSpacing, "Fehler s╬\\h╬r"_cp},
    {&ReinforcementChoice::suspensionSpacing, "Fehler s╬\\v╬r"_cp},
    {&ReinforcementChoice::layerSpacing, "Fehler d╬\\v╬r"_cp},
    {&ReinforcementChoice::suspensionBarSpacing, "Fehler d╬\\h╬r"_cp},
    {&ReinforcementChoice::chosenAnchorageMainTie, "Fehler gewählte Verankerungslänge"_cp},
    {&ReinforcementChoice::chosenLapLength, "Fehler gewählte Übergreifungslänge"_cp},
    {&ReinforcementChoice::chosenAnchorageSplitHor, "Fehler gewählte Verankerungslänge"_cp},
    {&ReinforcementChoice::chosenAnchorageInclined, "Fehler gewählte Verankerungslänge"_cp},
    {&ReinforcementChoice::chosenRollerMainTieK, "Fehler gewählter Biegerollendurchmesser"_cp},
    {&ReinforcementChoice::chosenRollerMainTie, "Fehler gewählter Biegerollendurchmesser"_cp},
    {&ReinforcementChoice::chosenRollerInclinedK, "Fehler gewählter Biegerollendurchmesser"_cp},
    {&ReinforcementChoice::chosenRollerInclined, "Fehler gewählter Biegerollendurchmesser"_cp},
    {&ReinforcementChoice::chosenRollerSuspension, "Fehler gewählter Biegerollendurchmesser"_cp},
};

// The finite test has to come first: a NaN compares false with everything, so it would slip past
// the magnitude test and be accepted under Bound::Any.
bool Value_Fits(double v, double magnitude, Bound bound) {
    if (!std::isfinite(v) || std::fabs(v) > magnitude) return false;
    if (bound == Bound::Positive) return v > 0;
    if (bound == Bound::NotNegative) return v >= 0;
    return true;
}

// A null row pointer or a count of 0 passes as no loads. The scan goes on after a bad value, so
// one call names all of them, with rows counted from 1 as the user sees them: index 0 is reported
// as 1.
template <class Sink> bool Check_Load_Rows(const LoadEntry *rows, int count, const char *list, Sink &&error) {
    bool ok = true;
    for (int i = 0; rows && i < count; ++i) {
        for (const auto &[value, symbol] : {std::pair{rows[i].verticalForce, "A╬\\Ed╬r"_cp},
                                            std::pair{rows[i].horizontalForce, "H╬\\Ed╬r"_cp}}) {
            if (Value_Fits(value, kForceMax, Bound::Any)) continue;
            char text[96];
            // A text longer than the buffer is cut off, not written past its end.
            std::snprintf(text, sizeof text, "Fehler %s in %s %d", symbol, list, i + 1);
            error(text);
            ok = false;
        }
    }
    return ok;
}

// Every typed value finite and within what its field can hold; false with
// the field's error line for each that is not.
template <class Sink> bool Check_Values(const PositionModel &m, Sink &&error) {
    bool ok = true;
    // Records the failure and carries on, so the user gets the error lines of all bad fields in
    // one run.
    auto check = [&](double v, double magnitude, Bound bound, const char *line) {
        if (Value_Fits(v, magnitude, bound)) return;
        error(line);
        ok = false;
    };
    for (const InputValue &v : kInputValues)
        check(m.*v.field, v.magnitude, v.bound, v.line);
    // The beam that a beam corbel runs along.
    if (Is_Beam_Corbel(m)) check(m.memberWidth, kLengthMax, Bound::Positive, "Fehler b (Bauteil)");
    // Tests entry 0 alone. Check_Position_Data copies it to entry 1 beforehand, so a second test
    // would repeat the same lines.
    for (const SteelValue &v : kSteelValues)
        check((m.*v.field)[0], v.magnitude, v.bound, v.line);
    // With the chosen reinforcement switched off, its sign rules are dropped but the values must
    // still be finite and within the limit.
    for (const ChoiceValue &v : kChoiceValues)
        check(m.reinforcement.*v.field, kLengthMax, m.reinforcementChoiceOn ? v.bound : Bound::Any, v.line);
    // The drawing's scale 1:n of the print control.
    check(m.printControl.drawingScale, kLengthMax, Bound::Any, "Fehler Maßstab"_cp);
    const SafetyFactorSet &sf = m.safetyFactors;
    check(sf.gammaC, kSafetyFactorMax, Bound::Positive, "Fehler Teilsicherheitsbeiwert └╬\\c╬r"_cp);
    check(sf.gammaS, kSafetyFactorMax, Bound::Positive, "Fehler Teilsicherheitsbeiwert └╬\\s╬r"_cp);
    // The fatigue factors are tested just when the fatigue check uses them; left empty otherwise,
    // they raise no error.
    if (m.fatigueCheck) {
        check(sf.gammaCFat, kSafetyFactorMax, Bound::Positive,
              "Fehler Teilsicherheitsbeiwert └╬\\c,fat╬r"_cp);
        check(sf.gammaSFat, kSafetyFactorMax, Bound::Positive,
              "Fehler Teilsicherheitsbeiwert └╬\\s,fat╬r"_cp);
    }
    // Both lists are called before ok is changed, so bad design loads do not hide bad fatigue
    // loads.
    if (!Check_Load_Rows(m.designLoads, m.designLoadCount, "Lk", error)) ok = false;
    if (!Check_Load_Rows(m.fatigueLoads, m.fatigueLoadCount, "Ermüdungs-Lk"_cp, error)) ok = false;
    return ok;
}

// Fills the values of steel s from its class and then divides by gammaS, for example 500 / 1.15 =
// 434.8 N/mm2. It must run again whenever steelClass or gammaS changes, because nothing else
// refreshes fyd and ftd from them.
void Derive_Steel(PositionModel *m, int s) {
    if (m->steelClass[s] < freeSteelClass) {
        const int mapped = Map_Steel_Class_Index(m->steelClass[s]);
        m->fyk[s] = Get_Steel_Fyk(mapped);
        // Also writes epsUk through the pointer, and needs the fyk set on the line before.
        m->ftk[s] = Get_Steel_Ftk(mapped, m->fyk[s], &m->epsUk[s]);
        m->es[s] = Get_Steel_Es(mapped);
    }
    // A user-defined steel keeps its typed values; its design values follow them.
    m->fyd[s] = Design_Steel_Strength(m->fyk[s], m->safetyFactors.gammaS);
    m->ftd[s] = Design_Steel_Strength(m->ftk[s], m->safetyFactors.gammaS);
}

// Overwrites typed values that the corbel system leaves no choice about. It runs before
// Check_Values, so the values tested are the ones the design will use.
void Apply_System_Rules(PositionModel *m) {
    auto raiseMemberHeight = [m]() {
        // A member no deeper than its corbel is made 1.2 times as deep: with a corbel of 50 cm, a
        // member of 50 cm becomes 60 cm, while one of 50.02 cm stays.
        if (m->memberHeight < m->corbelHeight + 0.01) m->memberHeight = 1.2 * m->corbelHeight;
    };
    const bool beamCorbel = Is_Beam_Corbel(*m);
    if (beamCorbel) {
        m->corbelConnection = kConnectionAtColumn;
        m->loadTransfer = kTransferDirect;
        m->designMethod = Beam_Corbel_Method().method;
        // A beam corbel is designed per metre of its length, hence widths of 100 cm. The provided
        // steel areas in Derive_Chosen_Reinforcement are per metre as well and must stay on the
        // same basis.
        m->bearingWidth = 100;
        m->corbelWidth = 100;
        m->chamferHeight = 0;
        if (m->atSlab && m->reinforcementChoiceOn) m->reinforcement.mainTieLegs = 1;
        if (Is_Support_Corbel(*m)) {
            m->corbelConnection = kConnectionAtBeam;
            raiseMemberHeight();
        } else if (m->memberWidth < m->corbelHeight + 0.01) {
            // The beam or slab of a load corbel (its h is memberWidth) is at least as deep as the corbel.
            m->memberWidth = 1.2 * m->corbelHeight;
        }
    } else {
        // The order of the two tests matters: a corbel at a beam gets its connection and member
        // height settled even if its load is indirect, and both cases lose the chamfer.
        if (Is_Support_Or_At_Beam(*m)) {
            m->corbelConnection = kConnectionAtBeam;
            m->chamferHeight = 0;
            raiseMemberHeight();
        } else if (Is_Indirect_Load(*m)) {
            m->chamferHeight = 0;
        }
        // Stands outside the branches above so that it also reaches an indirectly loaded corbel at
        // a beam. An angle of 80 degrees becomes 70, one of 10 becomes 20.
        if (Is_Indirect_Load(*m)) m->inclinedBarAngle = std::clamp(m->inclinedBarAngle, 20.0, 70.0);
    }
    m->designMethod = Get_Checked_Design_Method(m->designMethod);
}

// Keeps the strut angle within the active annex's limits by correcting it silently, with no error
// line. The limits are set on the cotangent, which falls as the angle grows, so an upper limit on
// cot is a lower limit on the angle.
void Clamp_Strut_Angle(PositionModel *m) {
    if (m->strutAngleGiven == 0) {
        m->strutAngle = kStrutAngleCot3;
        return;
    }
    // An angle of 0 gives an infinite cotangent and is caught by the upper limit below.
    const double cot = 1.0 / std::tan(m->strutAngle * kRadiansPerDegree);
    // EN 1992-1-1, 6.2.3(2): 1 <= cot theta <= 2.5; DIN EN 1992-1-1/NA, NDP 6.2.3(2): up to 3.0.
    if (Get_Active_Annex_NA_DE_Switch()) {
        // 15 degrees has cot 3.73 and is moved to the limit; 20 degrees has cot 2.75 and stays
        // here, but exceeds the 2.5 of the other branch.
        if (cot > 3.0) m->strutAngle = kStrutAngleCot3;
    } else if (cot > 2.5) {
        m->strutAngle = kStrutAngleCot25;
    }
    // Applies under either annex: 50 degrees has cot 0.84 and becomes 45. A negative angle ends
    // here too.
    if (cot < 1.0) m->strutAngle = 45;
}

// DIN EN 1992-2/NA: no high-strength concrete and no normal-ductility steel in bridges.
void Apply_Bridge_Rules(PositionModel *m, ErrorSink *errors, int showMessages) {
    const int naDe = Get_Active_Annex_NA_DE_Switch();
    // Just under 55, so that a strength of 55 itself is caught in spite of rounding.
    if (naDe && m->fck > 54.999) {
        errors->Line("Betonbrücken: hochfester Beton (‗ C55/67) nicht zugelassen"_cp);
        if (showMessages) PrintMessage("%s", "Betonbrücken: Beton ‗ C55/67 nicht zugelassen"_cp);
    }
    if (naDe) {
        // Collected over both steels first, so the error and the message appear once and not per
        // steel.
        bool normalDuctility = false;
        for (int s = 0; s < 2; ++s)
            if (m->steelClass[s] < freeSteelClass &&
                !Is_Ductility_B_Steel(Map_Steel_Class_Index(m->steelClass[s])))
                normalDuctility = true;
        if (normalDuctility) {
            errors->Line("Betonbrücken: normalduktiler Stahl (Klasse A) nicht zugelassen"_cp);
            if (showMessages) PrintMessage("%s", "Betonbrücken: Betonstahl Klasse A nicht zugelassen"_cp);
        }
    }
    // Done under every annex, and after the ductility test, which has to see the class as entered.
    // The error line already written stands, so this check still fails although the class has been
    // replaced.
    bool remapped = false;
    for (int s = 0; s < 2; ++s)
        if (m->steelClass[s] < freeSteelClass && (m->steelClass[s] == 5 || m->steelClass[s] == 6)) {
            m->steelClass[s] = kSteelB500B;
            remapped = true;
        }
    // The values of the replaced steel must not stay with B500B.
    if (remapped)
        for (int s = 0; s < 2; ++s)
            Derive_Steel(m, s);
}

// A length as the input file holds it (six decimals). The limits a rule
// moves a value to are taken from the stored lengths, so that a reopened
// position finds the limits it was saved with and keeps the saved value.
double As_Stored(double v) {
    // Infinity and NaN are passed on unchanged, as a detour through text serves no purpose for
    // them. A finite 12.34567891 comes back as 12.345679.
    if (!std::isfinite(v)) return v;
    char text[64];
    std::snprintf(text, sizeof text, "%f", v);
    return std::strtod(text, nullptr);
}

// Keeps the bearing plate on the corbel by moving the load, and reports an error if it cannot fit.
// With a corbel of 30 cm and a plate of 20 cm, the load must lie between 10 and 20 cm from the
// root: 25 becomes 20, and 5 becomes 10.
void Apply_Bearing_Plate_Rule(PositionModel *m, ErrorSink *errors) {
    // Practically no length means there is no plate, so neither the load distance nor the plate
    // width is touched.
    if (m->bearingLength <= 0.01) return;
    const double half = 0.5 * As_Stored(m->bearingLength);
    const double tipLimit = As_Stored(m->corbelLength) - half;
    // The plate within the corbel: first off its tip, then off its root. A
    // plate longer than the corbel thus sits at half its length from the root
    // (never at a negative distance) and stays there at the next check.
    if (As_Stored(m->loadDistance) > tipLimit) m->loadDistance = tipLimit;
    // Comes second so that the root side wins where both limits cannot be met: a 40 cm plate on a
    // 30 cm corbel is first moved to 10 and then to 20 cm.
    if (As_Stored(m->loadDistance) < half) m->loadDistance = half;
    // After the two moves this can fail just for a plate longer than the corbel. In the 40 on 30
    // cm case the load stands at 20 cm against a tip limit of 10. The 0.001 absorbs the rounding
    // to six decimals.
    if (m->loadDistance < half - 0.001 || m->loadDistance > tipLimit + 0.001)
        errors->Line("Fehler l╬\\p╬r"_cp);
    // A plate wider than a single corbel is narrowed to the corbel's width without an error line.
    if (Is_Single_Corbel(*m) && m->bearingWidth > m->corbelWidth + 0.001) m->bearingWidth = m->corbelWidth;
}

void Check_Beam_Geometry(PositionModel *m, ErrorSink *errors) {
    // dk and dm are the effective depths of corbel and member, height less the axis distance of
    // the steel. The member must be at least as deep as the corbel in both height and effective
    // depth, to within 0.01 cm.
    const double dk = m->corbelHeight - m->tieAxisDistance;
    const double dm = m->memberHeight - m->memberAxisDistance;
    auto heightError = [&]() {
        if (m->memberHeight < m->corbelHeight + 0.01) errors->Line("Fehler h╬\\k╬r"_cp);
    };
    auto depthError = [&]() {
        if (dm < dk - 0.01) errors->Line("Fehler h-d╬\\1╬r bzw. h╬\\k╬r-d╬\\1k╬r"_cp);
    };
    // Whichever branch is taken, the lines come in the same order: corbel depth, member depth,
    // comparison of the two, height. With dk below 0.01 and dm not, the comparison is left out
    // because it could not fail.
    if (dk < 0.01) {
        errors->Line("Fehler d╬\\1k╬r"_cp);
        if (dm < 0.01) {
            errors->Line("Fehler d╬\\1╬r"_cp);
            depthError();
        }
        heightError();
    } else if (dm < 0.01) {
        errors->Line("Fehler d╬\\1╬r"_cp);
        depthError();
        heightError();
    } else if (dm < dk - 0.01) {
        depthError();
        heightError();
    } else {
        heightError();
    }
    if (Is_Beam_Corbel(*m) && m->atSlab && m->memberWidth < 2 * m->edgeDistance + 0.01)
        errors->Line("Fehler b");
    Apply_Bearing_Plate_Rule(m, errors);
}

void Check_Column_Geometry(PositionModel *m, ErrorSink *errors) {
    const double dk = m->corbelHeight - m->tieAxisDistance;
    if (dk < 0.01) errors->Line("Fehler d╬\\1k╬r"_cp);
    // Tested before the plate rule moves the load, so a distance off the corbel is reported as
    // entered even if the rule then brings it back.
    if (m->loadDistance < 0.01 || m->loadDistance > m->corbelLength - 0.01) errors->Line("Fehler úa"_cp);
    if (Is_Direct_Load(*m)) {
        // Must precede the chamfer limit, which reads the load distance this call may change.
        Apply_Bearing_Plate_Rule(m, errors);
        // The chamfer may not reach into the strut below the load.
        const double length = As_Stored(m->corbelLength), distance = As_Stored(m->loadDistance);
        const double depth = As_Stored(m->corbelHeight) - As_Stored(m->tieAxisDistance);
        // At the load axis the chamfer has risen by distance / length of its height, and that may
        // take up at most half the effective depth. With length 30, distance 20 and depth 40 cm, a
        // chamfer of 36 would take 24 of the allowed 20 and is cut to 30 * 20 / 20 = 30 cm. The
        // tests against 0.01 also keep the division from a zero distance.
        if (m->chamferHeight > 0.01 && length > 0.01 && distance > 0.01 &&
            depth * 0.5 < (distance / length) * As_Stored(m->chamferHeight))
            m->chamferHeight = length * 0.5 * depth / distance;
    } else if (As_Stored(m->loadDistance) < 0.5 * As_Stored(m->corbelLength)) {
        // An indirect load is kept in the outer half of the corbel: on 30 cm, a distance of 10
        // becomes 15.
        m->loadDistance = 0.5 * As_Stored(m->corbelLength);
    }
}

// Recomputes everything that follows from the chosen bars: areas in cm2 (per metre for the tie and
// suspension steel of a beam corbel), required covers and axis distances. It also clears counts
// and spacings that the corbel system does not use, so later readers such as Get_Corbel_Bar_Groups
// do not see leftovers from another system.
void Derive_Chosen_Reinforcement(PositionModel *m) {
    ReinforcementChoice &r = m->reinforcement;
    auto limit = [](int &index) {
        // An index past the bar table falls back to entry 0, so the lookups below stay within its
        // upper end.
        if (index >= kBarTableCount) index = 0;
    };
    for (int &d : r.mainTieDiameter)
        limit(d);
    for (int *d : {&r.splitVertDiameter, &r.splitHorDiameter, &r.suspensionDiameter, &r.inclinedDiameter,
                   &r.anchorVertDiameter, &r.anchorHorDiameter, &r.longTopDiameter, &r.longBottomDiameter,
                   &r.corbelLongTopDiameter, &r.corbelLongBottomDiameter})
        limit(*d);
    r.modelAxisDistanceMainTie = m->tieAxisDistance;
    r.inclinedLegs = r.inclinedLoops ? 2 : 1;
    r.modelAxisDistanceSuspension = m->edgeDistance;
    // Cleared first because the branches below fill different subsets; a result that no longer
    // applies would otherwise survive a change of system.
    for (double *v : {&r.providedMainTie, &r.providedSuspension, &r.providedInclined, &r.providedSplitVert,
                      &r.providedSplitHor, &r.providedAnchorVert, &r.providedAnchorHor, &r.providedLongTop,
                      &r.providedLongBottom, &r.providedCorbelLongTop, &r.providedCorbelLongBottom,
                      &r.requiredCoverVertical, &r.requiredCoverHorizontal, &r.axisDistanceMainTie,
                      &r.axisDistanceSuspension, &r.axisDistanceInclined})
        *v = 0;

    // In double: a count and its legs from the dialog or a file may multiply beyond an int.
    auto group = [](int count, int legs, int diameter) {
        return static_cast<double>(count) * legs * Bar_Area(diameter);
    };
    // A_s per metre of bars at spacing s [cm]: legs 100 A / s.
    auto perMetre = [](int legs, int diameter, double spacing) {
        // Two legs of 1.13 cm2 at 15 cm give 2 * 100 * 1.13 / 15 = 15.07 cm2 per metre. A missing
        // spacing counts as no bars.
        return spacing > 0.01 ? legs * kCentimetresPerMetre * Bar_Area(diameter) / spacing : 0.0;
    };
    // The cover requirement goes by the first layer's bar, even where another layer is thicker.
    const double governingDiameter = Diameter(r.mainTieDiameter[0]);
    if (Is_Beam_Corbel(*m)) {
        r.providedMainTie = perMetre(r.mainTieLegs, r.mainTieDiameter[0], r.mainTieSpacing);
        r.providedSuspension = perMetre(r.suspensionLegs, r.suspensionDiameter, r.suspensionSpacing);
        r.providedCorbelLongTop = r.corbelLongTopCount * Bar_Area(r.corbelLongTopDiameter);
        r.providedCorbelLongBottom = r.corbelLongBottomCount * Bar_Area(r.corbelLongBottomDiameter);
        // The spacing alone says how much steel there is here, so the counts are set to one layer
        // and one group.
        r.mainTieLayerCount = 1;
        r.suspensionCount = 1;
        r.mainTieBars[0] = 1;
        r.anchorVertCount = r.anchorHorCount = 0;
        r.inclinedCount = 0;
        // Also settles the cover further down: without splitting stirrups the stirrup diameter
        // passed there is 0.
        r.splitVertCount = r.splitHorCount = 0;
    } else {
        r.providedSplitVert = group(r.splitVertCount, r.splitVertLegs, r.splitVertDiameter);
        r.providedSplitHor = group(r.splitHorCount, r.splitHorLegs, r.splitHorDiameter);
        r.providedInclined = group(r.inclinedCount, r.inclinedLegs, r.inclinedDiameter);
        r.providedSuspension = group(r.suspensionCount, r.suspensionLegs, r.suspensionDiameter);
        r.providedAnchorVert = group(r.anchorVertCount, r.anchorVertLegs, r.anchorVertDiameter);
        r.providedAnchorHor = group(r.anchorHorCount, r.anchorHorLegs, r.anchorHorDiameter);
        // The count may come from a file, and the layer arrays hold kMainTieLayersMax entries; the
        // clamp keeps the loop inside them.
        const int layers = std::clamp(r.mainTieLayerCount, 0, kMainTieLayersMax);
        double mainTie = 0;
        for (int j = 0; j < layers; ++j)
            if (r.mainTieBars[j] >= 1) mainTie += r.mainTieBars[j] * Bar_Area(r.mainTieDiameter[j]);
        // A loop crosses the section with two legs: three loops of 1.54 cm2 provide 9.24 cm2,
        // three straight bars 4.62 cm2.
        r.providedMainTie = r.mainTieLoops ? 2 * mainTie : mainTie;
        r.mainTieSpacing = 0;
        r.suspensionSpacing = 0;
    }
    r.providedLongTop = r.longTopCount * Bar_Area(r.longTopDiameter);
    r.providedLongBottom = r.longBottomCount * Bar_Area(r.longBottomDiameter);
    // Without exposure classes the required covers keep the 0 set above.
    if (m->exposureClassesOn) {
        // Vertical splitting steel counts as an enclosing stirrup from two legs and one set
        // upwards. It enters the vertical cover; the horizontal one is worked out with 0 in its
        // place.
        const double stirrup =
            (r.splitVertLegs >= 2 && r.splitVertCount >= 1) ? Diameter(r.splitVertDiameter) : 0;
        r.requiredCoverVertical =
            Check_Durability_Cover(m->corrosionClass, m->attackClass, 0, governingDiameter, stirrup, 0, 0, 0,
                                   nullptr, nullptr, 0, m->lightweightConcrete);
        r.requiredCoverHorizontal =
            Check_Durability_Cover(m->corrosionClass, m->attackClass, 0, governingDiameter, 0, 0, 0, 0,
                                   nullptr, nullptr, 0, m->lightweightConcrete);
    }
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // The third-from-last argument style of these calls picks the group: 0 main tie, 1 suspension,
    // 2 inclined bars. They come last, when r holds the settled counts, spacings and covers. A
    // group the system lacks keeps an axis distance of 0.
    r.axisDistanceMainTie = Get_Bar_Group_Axis_Distance(&r, &m->corbelExecution, 0, m->corbelSystem, annex);
    if (Is_Support_Or_At_Beam(*m) || Is_Beam_Corbel(*m))
        r.axisDistanceSuspension =
            Get_Bar_Group_Axis_Distance(&r, &m->corbelExecution, 1, m->corbelSystem, annex);
    if (Is_Indirect_Load(*m))
        r.axisDistanceInclined =
            Get_Bar_Group_Axis_Distance(&r, &m->corbelExecution, 2, m->corbelSystem, annex);
}

} // namespace

// The next check then sets the class limits and the creep standard anew, the latter from the code
// of the position it is given.
void Reset_Data_Check_State() {
    checkHasRun = false;
    lastErrorLines.clear();
}

// The reference is to the live list, which the next check empties; a caller that needs the lines
// longer must copy them.
const std::vector<std::string> &Last_Data_Check_Errors() { return lastErrorLines; }

// Judges the values as they stand, before any system rule has corrected them, and counts a null
// model as unsound. The empty sink discards the error texts.
int Has_Unsound_Input_Values(const PositionModel *model) {
    if (!model) return 1;
    return Check_Values(*model, [](const char *) {}) ? 0 : 1;
}

// Fills the material values of a listed class; a user-defined class keeps its typed ones. The
// design strengths are derived in both cases, with the safety factors the model holds at the time
// of the call.
void Derive_Material_Design_Values(PositionModel *model) {
    if (!model) return;
    PositionModel &m = *model;
    m.materialSituation = 1;
    const int mapped = Map_Concrete_Class_Index(m.concreteClass, &m.lightweightConcrete, m.density);
    if (m.concreteClass < freeConcreteClass) {
        // Settled before the lookups below, which take the density: lightweight concrete of 700
        // kg/m3 is raised to 800, normal concrete is set to 2200 whatever was typed.
        m.density = m.lightweightConcrete ? std::clamp(m.density, 800.0, 2200.0) : 2200.0;
        const int type = m.normCode;
        m.fck = Get_Concrete_Fck(type, mapped);
        m.epsC1 = Get_Concrete_Eps_C1(type, mapped, m.fck, m.density, &m.epsCu1);
        m.epsC2 = Get_Concrete_Eps_C2(type, mapped, m.fck, m.density, &m.epsCu2);
        m.epsC3 = Get_Concrete_Eps_C3(type, mapped, m.fck, m.density, &m.epsCu3);
        m.parabolaExponent = Get_Concrete_Exponent(type, mapped, m.fck);
        m.fctm = Get_Concrete_Fctm(type, mapped, m.fck, m.density, m.fctm);
        m.ecm = Get_Concrete_Ecm(type, mapped, m.fck, m.density, nullptr);
        m.fcm = Get_Concrete_Fcm(type, m.fck, m.density);
    }
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // The bridge code is asked first, so lightweight concrete in a bridge also takes the bridge
    // coefficient.
    const double alpha = m.normCode == kNormBridges ? annex->alphaCcBridge
                         : m.lightweightConcrete    ? annex->alphaLcc
                                                    : annex->alphaCc;
    m.fcd = Design_Concrete_Strength(alpha, m.fck, m.safetyFactors.gammaC);
    for (int s = 0; s < 2; ++s)
        Derive_Steel(&m, s);
}

// Returns 1 if an error line was written or the model is null, otherwise 0. Silent corrections do
// not count as errors, but they do change the caller's model.
int Check_Position_Data(PositionModel *model, std::FILE *printList, int /*unused*/, int showMessages) {
    if (!model) return 1;
    PositionModel &m = *model;
    // A code or class out of range is corrected once, so that a saved position
    // reads back as it was: the dialog takes every code but EN 1992-1-1 for
    // EN 1992-2, and a class beyond the list is the user-defined one, which
    // keeps its typed values as such a class always did.
    if (m.normCode != kNormBuildings && m.normCode != kNormBridges) m.normCode = kNormBridges;
    // A unit beyond the list would be read as kN by the tables and as N by the report.
    m.forceUnit = static_cast<int>(Get_Table_Force_Unit(m.forceUnit));
    // These limits must exist before the classes are compared with them just below and in the
    // derivation of the materials.
    if (!checkHasRun) {
        checkHasRun = true;
        freeConcreteClass = kFreeConcreteListIndex;
        freeSteelClass = 11;
        Set_Creep_Standard_Code(m.normCode);
    }
    m.concreteClass = std::min(m.concreteClass, freeConcreteClass);
    for (int &steel : m.steelClass)
        steel = std::min(steel, freeSteelClass);
    Derive_Material_Design_Values(&m);

    lastErrorLines.clear();
    ErrorSink errors{printList};
    m.safetyFactors.useAnnexFactors = m.designSituation < 3 ? 1 : 0;
    m.safetyFactors.normCode = m.normCode;
    // Situation 0 is passed as 0 and the others are shifted up by one, so 1 becomes 2 and 3
    // becomes 4.
    Set_Safety_Factors_from_Annex(&m.safetyFactors, m.designSituation > 0 ? m.designSituation + 1 : 0);
    // Typed factors that print as nought would let the design run on other values than the
    // report prints: below what the field shows, as the field refuses them.
    if (m.designSituation == 3) {
        // Zero and negative factors are left to Check_Values, which refuses them with the same
        // text; testing for them here too would print the line twice.
        if (m.safetyFactors.gammaC > 0 && m.safetyFactors.gammaC < kSafetyFactorMin)
            errors.Line("Fehler Teilsicherheitsbeiwert └╬\\c╬r"_cp);
        if (m.safetyFactors.gammaS > 0 && m.safetyFactors.gammaS < kSafetyFactorMin)
            errors.Line("Fehler Teilsicherheitsbeiwert └╬\\s╬r"_cp);
    }

    // The second steel is a plain copy of the first, design values included. It precedes the
    // bridge rules, which look at both entries.
    m.steelClass[1] = m.steelClass[0];
    m.fyk[1] = m.fyk[0];
    m.ftk[1] = m.ftk[0];
    m.epsUk[1] = m.epsUk[0];
    m.es[1] = m.es[0];
    m.steelValue5[1] = m.steelValue5[0];
    m.fyd[1] = m.fyd[0];
    m.ftd[1] = m.ftd[0];

    Clamp_Strut_Angle(&m);
    Apply_System_Rules(&m);
    if (m.normCode == kNormBridges) Apply_Bridge_Rules(&m, &errors, showMessages);
    // After the system rules, which set the values a system fixes.
    Check_Values(m, [&errors](const char *line) { errors.Line(line); });
    if (Is_Support_Or_At_Beam(m))
        Check_Beam_Geometry(&m, &errors);
    else
        Check_Column_Geometry(&m, &errors);
    // Runs even when errors were found, so the results belonging to the chosen bars match the
    // model as it now stands.
    if (m.reinforcementChoiceOn) Derive_Chosen_Reinforcement(&m);
    return errors.found ? 1 : 0;
}
