/*
 * Designs one load combination of a corbel with one of two engines, one for corbels at supports or
 * beams and one for corbels at columns. Design_Load_Combination scales the forces, fills the
 * engine's global input record, prepares the shared material set and rejects bad geometry. It then
 * runs the engine silently, stores the results in the combination's row and runs the engine again
 * with the file when its messages are to be printed. Between Begin_Combination_Series and
 * End_Combination_Series the material values of the first combination are kept and copied back for
 * the later ones, so the material inputs must not change in between.
 */
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/report_lines_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_print.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

MaterialSet corbelMaterialSet{};
// Set to 1 only after the blocks for one concrete and two steels were allocated; reset frees the
// set only when this is 1.
int corbelMaterialSetReady = 0;

namespace {

// The position's values both engines take; the forces follow per combination.
StrutTieInput Strut_Tie_Input(const PositionModel &m, bool plate) {
    StrutTieInput in;
    // Without a plate the dry joint flag is cleared together with the plate sizes, so the minimum
    // horizontal force of 0.2 A is not applied to such a corbel.
    in.dryBearingJoint = plate ? m.dryBearingJoint : 0;
    in.bearingLength = plate ? m.bearingLength : 0.0;
    in.bearingWidth = plate ? m.bearingWidth : 0.0;
    in.corbelWidth = m.corbelWidth;
    in.corbelHeight = m.corbelHeight;
    in.tieAxisDistance = m.tieAxisDistance;
    in.loadDistance = m.loadDistance;
    in.edgeDistance = m.edgeDistance;
    in.horizontalForceHeight = m.loadHeight;
    in.loadShare = m.loadShare;
    in.inclinedBarAngle = m.inclinedBarAngle;
    return in;
}

// Leaves the forces and the material set pointer open; Design_Load_Combination sets them
// afterwards, on a record it has just cleared.
void Fill_Support_Record(const PositionModel &m, SupportCorbelEngineInput &r) {
    r.loadTransfer = Get_Support_Load_Transfer(m.corbelExecution, m.loadTransfer);
    r.methodType = Get_Support_Method_Type(m.designMethod);
    r.input = Strut_Tie_Input(m, Has_Bearing_Plate(m));
    r.memberHeight = m.memberHeight;
    r.memberAxisDistance = m.memberAxisDistance;
    r.strutAngleInput = m.strutAngle;
}

void Fill_Column_Record(const PositionModel &m, ColumnCorbelEngineInput &r) {
    r.loadTransfer = Get_Column_Load_Transfer(m.corbelExecution, m.loadTransfer);
    r.methodType = Get_Column_Method_Type(m.designMethod);
    // A hung-up load has no bearing plate on the corbel.
    r.input = Strut_Tie_Input(m, Is_Direct_Load(m) && Has_Bearing_Plate(m));
    r.corbelLength = m.corbelLength;
    r.tieBarDiameter = 0.0;
    r.methodName = Get_Column_Corbel_Method_Name(r.methodType);
}

// Lengths below 0.001 count as missing. Load and edge distance are tested as a sum, so one of them
// may be zero. The corbel height must exceed the tie's axis distance by at least 0.001. Bar angle
// and load share matter for variant 2 only, where a share up to 1.001 still passes as 1 with
// rounding.
bool Support_Geometry_Fails(const SupportCorbelEngineInput &r) {
    return r.input.loadDistance + r.input.edgeDistance < 0.001 ||
           (r.loadTransfer == kSupportVariant2 && r.input.inclinedBarAngle < 0.001) ||
           r.input.corbelHeight < r.input.tieAxisDistance + 0.001 || r.input.tieAxisDistance < 0.001 ||
           r.memberAxisDistance < 0.001 || r.input.corbelHeight < 0.001 || r.memberHeight < 0.001 ||
           r.input.corbelWidth < 0.001 || (r.loadTransfer == kSupportVariant2 && r.input.loadShare > 1.001);
}

// The load share is tested for a direct load only; for the other load transfers its value cannot
// fail the position here.
bool Column_Geometry_Fails(const ColumnCorbelEngineInput &r) {
    return r.corbelLength < 0.001 || r.input.corbelWidth < 0.001 || r.input.corbelHeight < 0.001 ||
           (r.loadTransfer == kColumnDirectLoad && r.input.loadShare > 1.001);
}

void Print_Preface(const PositionModel &m, std::FILE *file, int outputMode, bool supportEngine,
                   int methodType) {
    const char *p = reportLinePrefix;
    const MaterialSet &set = corbelMaterialSet;
    // The design strengths are read from the material set, so it must be derived before this runs.
    // An empty set prints zeros instead of reading a missing entry.
    if (outputMode > 1 && m.printControl.printAdditionalInfo) {
        const double fcd = set.concreteCount > 0 ? set.concretes[0].fcd : 0.0;
        const double fyd = set.steelCount > 0 ? set.steels[0].fyd : 0.0;
        const double ftd = set.steelCount > 0 ? set.steels[0].ftd : 0.0;
        Set_Oli_Paragraph_Type(3);
        Write_Oli_Text(
            file, "%sNachweise im Grenzzustand der Tragfähigkeit mit den Spannungsdehnungslinien\n"_cp, p);
        Write_Oli_Text(file, "%sfür den Beton: nach "_cp, p);
        Write_Oli_Text(file, "%s mit f╬\\cd╬r = ║╬\\c╬r%sf╬\\ck╬r/%s╬\\c╬r = %s\n"_cp, "3.1.7 (Bild 3.3)",
                       multiplicationDot, "└"_cp, Value_Unit_Text(Quantity::LawStrength, fcd).c_str());
        Write_Oli_Text(file, "%sfür die Bewehrung: nach "_cp, p);
        Write_Oli_Text(file, "%s mit f╬\\yd╬r = f╬\\yk╬r/%s╬\\s╬r = %s"_cp, "3.2.7 (Bild 3.8)", "└"_cp,
                       Value_Unit_Text(Quantity::LawStrength, fyd).c_str());
        Write_Oli_Text(file, " und f╬\\td╬r = f╬\\tk╬r/%s╬\\s╬r = %s"_cp, "└"_cp,
                       Value_Unit_Text(Quantity::LawStrength, ftd).c_str());
        Write_Oli_Text(file, "\n");
        Set_Oli_Paragraph_Type(4);
    }
    const DesignMethodRow *method =
        supportEngine ? Find_Support_Method(methodType) : Find_Column_Method(methodType);
    // A method the program does not know is no state of the art either.
    if (!method || method->outdated) Write_Warning_Line(file, "Verfahren nicht mehr Stand der Technik");
    // The hint concerns methods tied to the old concrete grades, and class indices up to 4 print
    // nothing. For an fck that maps to no old grade, 12 names B15 while 11 leaves the name empty.
    if (method && method->oldGrades && set.concreteCount > 0 && set.concretes[0].classIndex > 4) {
        static const char *const kGradeNames[5] = {" B15", " B25", " B35", " B45", " B55"};
        const double fck = set.concretes[0].fck;
        const int g = Get_Old_Concrete_Grade(fck);
        // The engines design a concrete from 12 N/mm2 (C12/15) up to B 15's
        // strength as B 15 and refuse a weaker one, which has no grade to name.
        const char *grade = g >= 0 ? kGradeNames[g] : fck >= 12.0 - 0.001 ? kGradeNames[0] : "";
        char line[256];
        std::snprintf(line, sizeof line,
                      "%sHinweis: Schubbemessung nur mit alten Betongüten möglich ê %s  %s\n"_cp, p, grade,
                      Get_Warning_Mark());
        Write_Oli_Text(file, "%s", line);
    }
}

void Open_Message_Table(std::FILE *file) {
    End_Oli_Text(file);
    Write_Oli_Table_Head(file, "0 0 0\n0 0 -1 -1\n");
}

void Close_Message_Table(std::FILE *file) { Write_Oli_End_Of_Text(file); }

// The first character of the label decides where the values go: 'h' and 'v' store the area as
// horizontal or vertical stirrups. A leading blank stands for both at once, with the fourth
// argument going into the vertical field. A null or different label leaves both fields as they
// were.
void Store_Stirrups(LoadCaseResult &row, const char *label, double area, double force) {
    if (!label) return;
    if (label[0] == 'h') {
        row.reqStirrupsHoriz = area;
    } else if (label[0] == 'v') {
        row.reqStirrupsVert = area;
    } else if (label[0] == ' ') {
        row.reqStirrupsHoriz = area;
        row.reqStirrupsVert = force;
    }
}

// The material set of a series of combinations: it depends on the inputs
// only, which stand still during the series, so the first combination's
// derivation serves the others.
struct SeriesMaterial {
    // Number of series currently open; nested series share the material of the outermost one.
    int depth = 0;
    bool kept = false;
    // The outcome of the derivation is kept too, so that later combinations report the same
    // material error without deriving again.
    bool failed = false;
    int lightweight = 0;
    // Holds the scalar values and the block pointers of the set. The contents behind the pointers
    // are copied separately into the members below.
    MaterialSet header{};
    ConcreteEntry concrete{};
    SteelEntry steels[2]{};
    AnnexRecordEC2 annex{};
};
SeriesMaterial seriesMaterial;

// Compares addresses and counts, not contents. If the set was allocated anew since the copy was
// made, the kept header points to other blocks and must not be written back.
bool Same_Blocks(const MaterialSet &a, const MaterialSet &b) {
    return a.concretes == b.concretes && a.steels == b.steels && a.annex == b.annex &&
           a.concreteCount == b.concreteCount && a.steelCount == b.steelCount;
}

void Keep_Series_Material(const PositionModel &m, bool failed) {
    const MaterialSet &set = corbelMaterialSet;
    // The copy has room for exactly one concrete and two steels, so a set of another size is not
    // kept and the next combination derives its own.
    if (seriesMaterial.depth == 0 || !corbelMaterialSetReady || set.concreteCount != 1 ||
        set.steelCount != 2 || !set.concretes || !set.steels || !set.annex)
        return;
    seriesMaterial.header = set;
    seriesMaterial.concrete = set.concretes[0];
    seriesMaterial.steels[0] = set.steels[0];
    seriesMaterial.steels[1] = set.steels[1];
    seriesMaterial.annex = *set.annex;
    seriesMaterial.failed = failed;
    seriesMaterial.lightweight = m.lightweightConcrete;
    seriesMaterial.kept = true;
}

bool Restore_Series_Material(PositionModel *m) {
    if (seriesMaterial.depth == 0 || !seriesMaterial.kept || !corbelMaterialSetReady ||
        !Same_Blocks(seriesMaterial.header, corbelMaterialSet))
        return false;
    MaterialSet &set = corbelMaterialSet;
    // Does not change the block pointers, since Same_Blocks has just found them equal; the blocks
    // themselves are then overwritten with the kept values.
    set = seriesMaterial.header;
    set.concretes[0] = seriesMaterial.concrete;
    set.steels[0] = seriesMaterial.steels[0];
    set.steels[1] = seriesMaterial.steels[1];
    *set.annex = seriesMaterial.annex;
    // Setup_Corbel_Material writes this flag into the model as a side effect. It is skipped when
    // the set is restored, so the flag has to be set here.
    m->lightweightConcrete = seriesMaterial.lightweight;
    return true;
}

} // namespace

void Begin_Combination_Series() {
    // Only the outermost begin drops the old copy. With two begins and one end the depth is 1 and
    // the material stays in use.
    if (seriesMaterial.depth++ == 0) seriesMaterial.kept = false;
}

void End_Combination_Series() {
    // An end without a begin is ignored, so the depth cannot become negative.
    if (seriesMaterial.depth > 0 && --seriesMaterial.depth == 0) seriesMaterial.kept = false;
}

// The engines' raw areas become stored values here.
void Mark_Result_Failures(LoadCaseResult *row) {
    if (!row) return;
    double *areas[3] = {&row->reqMainTie, &row->reqSuspension, &row->reqInclined};
    Outcome total = Outcome::Holds;
    for (double *a : areas) {
        const CheckedValue area = Check_Raw_Area(*a);
        // A single failed area makes the total failed as well, even if the other two are sound.
        if (Is_Failed(area)) total = Outcome::Failed;
        *a = Marked_Value(area);
    }
    row->reqTotal = Marked_Value(total, row->reqMainTie + row->reqSuspension + row->reqInclined);
}

int Uses_Support_Corbel_Engine(const PositionModel *model) {
    // A null model gives 0, which selects the column engine.
    return model && Is_Support_Or_At_Beam(*model) ? 1 : 0;
}

int Get_Support_Method_Type(int designMethod) {
    const DesignMethodRow *row = Find_Design_Method(designMethod);
    // A method missing from the table gives -1, which goes into the engine record as its method
    // type.
    return row ? row->supportType : -1;
}

int Get_Column_Method_Type(int designMethod) {
    const DesignMethodRow *row = Find_Design_Method(designMethod);
    return row ? row->columnType : -1;
}

int Get_Support_Load_Transfer(int corbelExecution, int loadTransfer) {
    // Execution as a beam overrides the chosen load transfer. Otherwise the model's code is passed
    // on unchanged, so its numbering must match the support engine's.
    return corbelExecution == kExecutionBeam ? kSupportBeamCorbel : loadTransfer;
}

int Get_Column_Load_Transfer(int corbelExecution, int loadTransfer) {
    if (corbelExecution == kExecutionBeam) return kColumnBeamCorbel;
    // Unlike for the support engine, each transfer other than the direct one becomes the indirect
    // load.
    return loadTransfer == kTransferDirect ? kColumnDirectLoad : kColumnIndirectLoad;
}

// Fills the set from the model and derives it; nonzero means failure. The caller must already have
// put the safety factors in use into the model, as they are taken over unchanged.
int Setup_Corbel_Material(PositionModel *model) {
    if (!model) return 1;
    // A caller before the first combination (the fatigue check of a position
    // whose design list carries no load) gets the set allocated here.
    if (!corbelMaterialSetReady) {
        if (Alloc_Material_Set(&corbelMaterialSet, 1, 2) != 0) return 1;
        corbelMaterialSetReady = 1;
    }
    PositionModel &m = *model;
    MaterialSet &set = corbelMaterialSet;
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    set.newStandards = 1;
    set.dinFb102 = 0;
    set.onormB4700 = 0;
    set.en1992Part1 = m.normCode == kNormBuildings ? 1 : 0;
    set.en1992Part2 = m.normCode == kNormBridges ? 1 : 0;
    set.analysisLaw = m.materialSituation;
    // The set works on its own copy of the active annex, so restoring a kept set later does not
    // write into the active record.
    if (set.annex) Copy_EC2_Annex(set.annex, annex);

    ConcreteEntry &c = set.concretes[0];
    c = ConcreteEntry{};
    const int cls = m.concreteClass;
    // Classes below 20 are normal concretes and keep their number. Classes 20 to 32 are
    // lightweight and shift down by 15, so 20 becomes index 5 and 32 becomes 17. From 33 on the
    // typed values apply.
    if (cls < 20) {
        c.classIndex = cls;
        c.lightweight = 0;
        c.density = 2200.0;
    } else if (cls < 33) {
        c.classIndex = cls - 15;
        c.lightweight = 1;
        c.density = m.density;
    } else {
        c.classIndex = kConcreteFreeClass;
        // The small margin lets a typed density of exactly 2000 count as lightweight. A free
        // concrete of 2100 is treated as normal and gets 2200 instead of its typed density.
        c.lightweight = m.density < 2000.001 ? 1 : 0;
        c.density = c.lightweight ? m.density : 2200.0;
        c.fck = m.fck;
        c.epsC2 = m.epsC2;
        c.epsCu2 = m.epsCu2;
        c.exponent = m.parabolaExponent;
        c.ecm = m.ecm;
        c.fctm = m.fctm;
        c.fcm = m.fcm;
        c.fcd = 0.0;
    }
    m.lightweightConcrete = c.lightweight;

    for (int s = 0; s < 2 && s < set.steelCount; ++s) {
        SteelEntry &e = set.steels[s];
        e = SteelEntry{};
        // Steel classes from 11 on are free steels with typed strengths; a listed class passes on
        // its index alone.
        if (m.steelClass[s] < 11) {
            e.classIndex = m.steelClass[s];
        } else {
            e.classIndex = kSteelFreeClass;
            e.fyk = e.fykDesign = m.fyk[s];
            e.ftk = m.ftk[s];
            e.epsUk = m.epsUk[s];
            e.es = m.es[s];
        }
    }
    set.factorKind = 2;
    set.uniformFactorMode = 0;
    set.gammaC = m.gammaCUsed;
    set.gammaS = m.gammaSUsed;
    set.xiLimit = 0.0;
    return Derive_Material_Set(&set, 1);
}

// Returns 1 on an error or an exceeded check, else 0. An invalid index or a combination without
// load also gives 0 and leaves its result row untouched. A null file gives a silent run that still
// stores the results.
int Design_Load_Combination(PositionModel *model, int index, std::FILE *file, int outputMode) {
    if (!model || index < 0 || index >= model->designLoadCount || !model->designLoads || !model->results)
        return 0;
    PositionModel &m = *model;
    corbelNoteCount = 0;
    // The engines work with a thousandth of the stored force: 250000 becomes 250. The design
    // forces are multiplied by 1000 again when they go into the row.
    double a = m.designLoads[index].verticalForce * 0.001;
    double h = m.designLoads[index].horizontalForce * 0.001;
    // Negative forces are dropped as well as tiny ones, so a vertical force of -5 is designed as
    // 0.
    if (a < 0.001) a = 0.0;
    if (h < 0.001) h = 0.0;
    if (!Is_Load_Present(a, h)) return 0;

    const bool supportEngine = Uses_Support_Corbel_Engine(&m);
    // Has to come before the set is cleared or allocated, because a restored set skips both steps
    // and the derivation.
    const bool reuseMaterial = Restore_Series_Material(&m);
    if (reuseMaterial) {
        // The set as the series' first combination derived it.
    } else if (!corbelMaterialSetReady) {
        if (Alloc_Material_Set(&corbelMaterialSet, 1, 2) != 0) {
            Write_Error_Line(file, "Fehler bei den Materialdaten");
            return 1;
        }
        corbelMaterialSetReady = 1;
    } else {
        // The blocks stay allocated, so a material copy that refers to them keeps matching.
        Clear_Material_Set_Values(&corbelMaterialSet);
    }

    SupportCorbelEngineInput &sr = supportCorbelInput;
    ColumnCorbelEngineInput &cr = columnCorbelInput;
    if (supportEngine) {
        Clear_Support_Corbel_Input(&sr);
        Fill_Support_Record(m, sr);
    } else {
        Clear_Column_Corbel_Input(&cr);
        Fill_Column_Record(m, cr);
    }
    StrutTieInput &in = supportEngine ? sr.input : cr.input;
    if (!reuseMaterial) Setup_Corbel_Material(&m);
    // The pointer is set after the record was cleared and filled; the record refers to the shared
    // set and does not own it.
    if (supportEngine)
        sr.materialSet = &corbelMaterialSet;
    else
        cr.materialSet = &corbelMaterialSet;
    in.verticalForce = a;
    in.horizontalForce = h;
    const bool materialFailed =
        reuseMaterial ? seriesMaterial.failed : Derive_Material_Set(&corbelMaterialSet, 0) != 0;
    // Kept even when the derivation failed, together with that outcome, and before the engine
    // runs, so the copy holds the values as derived.
    if (!reuseMaterial) Keep_Series_Material(m, materialFailed);
    if (materialFailed) Write_Error_Line(file, "Fehler bei den Materialdaten");
    // Tested before leaving on a material error, so that both errors appear in the print list at
    // once.
    if (supportEngine ? Support_Geometry_Fails(sr) : Column_Geometry_Fails(cr)) {
        Write_Error_Line(file, "Fehler in den Geometriedaten");
        return 1;
    }
    if (materialFailed) return 1;

    const int methodType = supportEngine ? sr.methodType : cr.methodType;
    if (file) Print_Preface(m, file, outputMode, supportEngine, methodType);

    // Dry bearing joint: at least 0.2 A acts horizontally.
    if (in.dryBearingJoint && h < 0.2 * a) {
        // The force is raised in any case, but the hint is printed only when the raise exceeds
        // 0.1. With A = 100 the minimum is 20: H = 19.95 is raised without a word, H = 15 with the
        // hint.
        if (file && outputMode > 0 && h < 0.2 * a - 0.1) {
            if (supportEngine)
                Write_Oli_Text(file, "%sHinweis (trockene Lagerfuge): H < 0.2%sA  ê  H = 0.2%sA = %s %s\n"_cp,
                               reportLinePrefix, multiplicationDot, multiplicationDot,
                               Value_Unit_Text(Quantity::DesignHorizontalForce, 0.2 * a).c_str(),
                               Get_Warning_Mark());
            else
                Write_Oli_Text(
                    file, "%sHinweis (trockene Lagerfuge): %s < 0.2%sA  ê  H = 0.2%sA = %s %s\n"_cp,
                    reportLinePrefix, Quantity_Text(Quantity::DesignHorizontalForce, h).c_str(),
                    multiplicationDot, multiplicationDot,
                    Value_Unit_Text(Quantity::DesignHorizontalForce, 0.2 * a).c_str(), Get_Warning_Mark());
        }
        h = 0.2 * a;
        // The engine and the stored result row both take the raised force from here.
        in.horizontalForce = h;
    }

    auto runEngine = [&](std::FILE *out) {
        return supportEngine ? Design_Support_Corbel(1, &sr, out) : Design_Column_Corbel(1, &cr, out);
    };
    // The engine run counts its exceeded checks in this global, so it must start from zero for the
    // count to belong to this combination.
    corbelExceededChecks = 0;
    // The first run is silent because its outcome decides what is printed: a message table alone
    // after a failure, or the design followed by the messages.
    const int failed = runEngine(nullptr);
    // A strut, node or bearing check beyond its limit: the areas stand and
    // are printed, but the combination has not passed.
    const int exceeded = corbelExceededChecks > 0 ? 1 : 0;
    LoadCaseResult &row = m.results[index];
    // Stored before the failure test, so a failed combination still shows the forces it was
    // designed for, while its areas are not updated.
    row.designA = in.verticalForce * 1000.0;
    row.designH = in.horizontalForce * 1000.0;
    if (failed > 0) {
        if (!file) return 1;
        Write_Oli_Text(file, "%s╬_Meldungen zur Berechnung\n"_cp, reportLinePrefix);
        Open_Message_Table(file);
        // The second run repeats the same calculation to write its messages into the open table;
        // its return value is not needed.
        runEngine(file);
        Close_Message_Table(file);
        return 1;
    }

    const StrutTieResults &res = supportEngine ? sr.result : cr.result;
    row.reqMainTie = res.requiredTieArea;
    row.reqSuspension = res.requiredSuspensionArea;
    row.reqInclined = res.requiredInclinedArea;
    Store_Stirrups(row, res.stirrupLabel, res.requiredStirrupArea, res.stirrupForce);
    row.nodeShift = (supportEngine ? sr.lengths : cr.lengths).horizontalLeverShift;
    row.bearingPressure = res.bearingPressure;
    if (supportEngine) {
        row.reqTieAnchorage = sr.requiredAnchorageArea;
        row.reqStirrupsT3 = sr.requiredT3StirrupArea;
        row.reqFieldAnchorage = sr.requiredFieldAnchorageArea;
        row.leverZ3 = sr.anchorageHeight;
        row.supportStrutAngle = res.strutAngleDeg;
    }
    // Must follow the storing of the raw areas and precede the printing of the required
    // reinforcement, which reads the same row.
    Mark_Result_Failures(&row);

    if (supportEngine) {
        // Called on silent runs too, with a null file, whereas the column branch returns before
        // its print function.
        Print_Support_Corbel_Design(outputMode, file, Is_Beam_Corbel(m) ? 1 : 0);
    } else {
        if (!file) return exceeded;
        Print_Column_Corbel_Design(&m, &cr, file, outputMode);
    }
    if (!file || outputMode < 1) return exceeded;
    Print_Required_Reinforcement(&m, index, file, "╬_Gesamt╬r"_cp, 0);

    // An exceeded check fails the combination: its row names the reason even
    // when the notes are not asked for.
    if ((m.printControl.printIntermediateResults && corbelNoteCount > 0) || exceeded) {
        Write_Oli_Text(file, outputMode == 1 ? "%s╬_"_cp : "%s╬H"_cp, reportLinePrefix);
        Write_Oli_Text(file, "Meldungen zur Berechnung\n");
        Open_Message_Table(file);
        // The outcome was saved after the first run, so what this run adds to the counters does
        // not change the return value.
        runEngine(file);
        Close_Message_Table(file);
        OLI_setYPositionCM(file, 1, -0.6);
    }
    return exceeded;
}

void Reset_Corbel_Combination_State() {
    // Drops the kept copy and closes open series, since the copy's pointers refer to the blocks
    // freed next.
    seriesMaterial = SeriesMaterial{};
    // The blocks must be freed before the set is overwritten, as it holds the pointers to them.
    // The next combination or material setup allocates anew.
    if (corbelMaterialSetReady) Free_Material_Set(&corbelMaterialSet);
    corbelMaterialSet = MaterialSet{};
    corbelMaterialSetReady = 0;
}
