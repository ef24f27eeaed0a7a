/*
 * Holds the process-wide corbel position and moves it between its states: cleared, filled with
 * defaults, read from a file, written to a file, freed. One field walk handles both file
 * directions, with a small writer or reader object plugged in, and version tests inside it skip
 * what older layouts lack. Clearing and defaults build on each other, and a read starts from a
 * cleared model, so a field that a file does not supply has a known value. The result rows are
 * sized from the design load count, so they are allocated again after the load lists change. A
 * read and the defaults both end with the data check, which needs the complete model.
 */
#include "kaldo_ec2/konsole/engine/model_127.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "foundation/memhooks.h"
#include "foundation/version.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "nad/nad_active.h"
#include "nad/nad_block.h"
#include "nad/nad_legacy.h"

// Zeroed at program start, so its lists and results are null until Clear_Position_Model or one of
// its callers has run.
PositionModel positionModel;
int freeConcreteClass = 31;
int freeSteelClass = 11;

namespace {

// Expects a model that was just cleared: the chosen anchorage and roller values are set to 0, but
// the derived fields further down the record are not touched here.
void Set_Reinforcement_Defaults(ReinforcementChoice *r) {
    r->computeAnchorage = 1;
    r->bondCondition = 0;
    r->coverVertical = 3.0;
    r->coverHorizontal = 3.0;
    r->mainTieLayerCount = 1;
    r->mainTieLoops = 1;
    r->mainTieLegs = 2;
    r->inclinedLoops = 1;
    // All ten layers are zeroed before the first two get values, so no bar count or diameter index
    // from elsewhere remains in layers 2 to 9.
    for (int i = 0; i < kMainTieLayersMax; ++i)
        r->mainTieBars[i] = r->mainTieDiameter[i] = 0;
    r->mainTieBars[0] = 2;
    // With mainTieLayerCount at 1 this second layer is not in use yet; its bar count and diameter
    // index are there when the count is raised to 2.
    r->mainTieBars[1] = 1;
    r->mainTieDiameter[0] = 6;
    r->mainTieDiameter[1] = 6;
    r->splitVertCount = 3, r->splitVertDiameter = 2, r->splitVertLegs = 2;
    r->splitHorCount = 3, r->splitHorDiameter = 2, r->splitHorLegs = 2;
    r->suspensionCount = 4, r->suspensionDiameter = 6, r->suspensionLegs = 2;
    r->inclinedCount = 1, r->inclinedDiameter = 7, r->inclinedLegs = 2;
    r->anchorVertCount = 2, r->anchorVertDiameter = 2, r->anchorVertLegs = 2;
    r->anchorHorCount = 2, r->anchorHorDiameter = 4, r->anchorHorLegs = 2;
    r->longTopCount = 2, r->longBottomCount = 2;
    r->longTopDiameter = 8, r->longBottomDiameter = 8;
    r->corbelLongTopCount = 1, r->corbelLongBottomCount = 1;
    r->corbelLongTopDiameter = 8, r->corbelLongBottomDiameter = 8;
    r->mainTieSpacing = 15.0;
    r->suspensionSpacing = 20.0;
    r->layerSpacing = 0;
    r->suspensionBarSpacing = 0;
    r->chosenAnchorageMainTie = r->chosenLapLength = r->chosenAnchorageSplitHor = r->chosenAnchorageInclined =
        0;
    r->chosenRollerMainTieK = r->chosenRollerMainTie = r->chosenRollerInclinedK = r->chosenRollerInclined = 0;
    r->chosenRollerSuspension = 0;
}

// Must run before the data check in Set_Position_Defaults, because a cleared model has zero for
// each of these dimensions. The load share is filled too, although the default transfer is direct,
// so switching to an indirect load starts from 0.6.
void Set_Geometry_Defaults(PositionModel *m) {
    m->corbelWidth = 30;
    m->memberHeight = 36;
    m->memberAxisDistance = 6;
    m->edgeDistance = 12;
    m->memberWidth = 120;
    m->corbelLength = 30;
    m->corbelHeight = 40;
    m->tieAxisDistance = 6;
    m->chamferHeight = 0;
    m->bearingLength = 15;
    m->bearingWidth = 20;
    m->loadTransfer = kTransferDirect;
    m->designMethod = kMethodHeft600;
    m->loadShare = 0.6;
    m->loadDistance = 16.5;
    m->loadHeight = 3;
    m->inclinedBarAngle = 45;
    m->fatigueCheck = 0;
    m->fatigueStressDifference = 70;
    m->fatigueReserve = 0;
    m->firstLoadingAge = 28;
    m->dryBearingJoint = 0;
    m->strutAngleGiven = 1;
    m->strutAngle = 30;
}

// ---- the input file: one writer and one reader per value kind ----

struct Writer {
    std::FILE *file;
    // Latches at the first failure: later calls then do nothing, so the walk can issue long runs
    // of fields and ask for the outcome only at a few points.
    bool ok = true;
    void Int(int v) {
        // The leading blank separates the numbers. The reader's scanf formats skip blanks and line
        // feeds alike, so the line breaks only shape the file for people.
        if (ok && std::fprintf(file, " %d", v) < 0) ok = false;
    }
    void Double(double v) {
        // Writes six decimals, so 16.5 becomes 16.500000 and anything finer than that is lost on a
        // round trip.
        if (ok && std::fprintf(file, " %lf", v) < 0) ok = false;
    }
    void Line() {
        if (ok) std::fprintf(file, "\n"); // the result of a bare line feed is not examined
    }
};

// Has no Line method on purpose of the walk: its absence is what turns the line breaks into
// nothing when reading.
struct Reader {
    std::FILE *file;
    bool ok = true;
    void Int(int *v) {
        // A result other than 1 covers both the end of the file and a token that is no number. The
        // target then keeps its earlier value, and the latch stops further reads from running on
        // at a wrong position.
        if (ok && std::fscanf(file, "%d", v) != 1) ok = false;
    }
    void Double(double *v) {
        if (ok && std::fscanf(file, "%lf", v) != 1) ok = false;
    }
};

// The fields in file order; the same walk serves writing and reading, so the
// two can never disagree.
template <class Io, class Model> bool Walk_Position_Fields(Io &io, Model *m, int version, bool writing) {
    // Picks the behaviour at compile time: a line feed for an Io type with Line, otherwise no code
    // at all.
    auto line = [&]() {
        if constexpr (requires { io.Line(); }) io.Line();
    };
    // Hands over the address when Io takes a pointer, as Reader does, and the value otherwise. An
    // int pointer does not convert to int, so Writer always lands in the second branch.
    auto i = [&](auto &v) {
        if constexpr (requires { io.Int(&v); })
            io.Int(&v);
        else
            io.Int(v);
    };
    auto d = [&](auto &v) {
        if constexpr (requires { io.Double(&v); })
            io.Double(&v);
        else
            io.Double(v);
    };
    auto &r = m->reinforcement;
    i(m->normCode), i(m->onlineCalculation), i(m->designSituation), i(m->reinforcementChoiceOn);
    line();
    // The safety factor functions get the bare file and know nothing of the latch, so an earlier
    // failure has to end the walk here; otherwise they would start in the middle of a broken
    // record.
    if (!io.ok) return false;
    if (writing ? Write_Safety_Factors(io.file, &m->safetyFactors) != 0
                : Read_Safety_Factors(io.file, &m->safetyFactors) != 0)
        return false;
    i(m->exposureClassesOn);
    // The file order differs from the member order in the struct. It is part of the file format,
    // so moving an entry in any of these groups shifts the numbers of existing files into wrong
    // fields.
    i(m->corrosionClass), i(m->attackClass), i(m->exposureReserve1);
    i(m->corrosionClassCopy), i(m->attackClassCopy), i(m->exposureReserve2);
    line();
    i(m->corbelSystem);
    line();
    i(m->concreteClass);
    line();
    for (auto *v : {&m->fck, &m->epsC2, &m->epsCu2, &m->parabolaExponent, &m->fctm, &m->fcm, &m->ecm,
                    &m->density, &m->epsC1, &m->epsCu1, &m->epsC3, &m->epsCu3})
        d(*v);
    line();
    for (int s = 0; s < 2; ++s) {
        i(m->steelClass[s]);
        d(m->fyk[s]), d(m->ftk[s]), d(m->epsUk[s]), d(m->es[s]), d(m->steelValue5[s]);
        line();
    }
    i(m->corbelConnection), i(m->corbelExecution);
    // Files before version 3 have no such number. The field then keeps the 0 from the clearing in
    // Read_Position_File.
    if (version >= 3) {
        i(m->atSlab);
        line();
    }
    for (auto *v :
         {&m->corbelWidth, &m->memberHeight, &m->memberWidth, &m->memberAxisDistance, &m->edgeDistance,
          &m->corbelLength, &m->corbelHeight, &m->chamferHeight, &m->tieAxisDistance})
        d(*v);
    d(m->bearingLength), d(m->bearingWidth);
    line();
    i(m->loadTransfer), i(m->designMethod), d(m->loadShare), d(m->inclinedBarAngle), d(m->loadDistance),
        d(m->loadHeight), i(m->dryBearingJoint), i(m->strutAngleGiven), d(m->strutAngle);
    i(m->fatigueCheck), d(m->fatigueStressDifference), d(m->fatigueReserve), d(m->firstLoadingAge);
    line();
    // Version 0 files lack this value; Read_Position_File sets it to 1 after the walk.
    if (version >= 1) i(r.computeAnchorage);
    i(r.bondCondition);
    d(r.coverVertical), d(r.coverHorizontal);
    i(r.mainTieLayerCount), i(r.mainTieLoops), i(r.mainTieLegs);
    line();
    // The layer count is about to be used as a loop bound and array limit, so it must come from a
    // successful read.
    if (!io.ok) return false;
    // The layer arrays hold ten entries: a larger count is a damaged file.
    if (r.mainTieLayerCount < 0 || r.mainTieLayerCount > kMainTieLayersMax) return false;
    // Only the layers in use are stored. The default position, with one layer, writes 2 and 6; its
    // prepared second layer is not written, and the walk leaves that entry 0 when the file is read
    // back.
    for (int k = 0; k < r.mainTieLayerCount; ++k)
        i(r.mainTieBars[k]), i(r.mainTieDiameter[k]);
    if (r.mainTieLayerCount > 0) line();
    for (auto *v :
         {&r.splitVertCount, &r.splitVertDiameter, &r.splitVertLegs, &r.splitHorCount, &r.splitHorDiameter,
          &r.splitHorLegs, &r.suspensionCount, &r.suspensionDiameter, &r.suspensionLegs, &r.inclinedCount,
          &r.inclinedDiameter, &r.inclinedLegs, &r.inclinedLoops})
        i(*v);
    // Here the horizontal group comes before the vertical one, the reverse of the splitting
    // stirrups above.
    for (auto *v : {&r.anchorHorCount, &r.anchorHorDiameter, &r.anchorHorLegs, &r.anchorVertCount,
                    &r.anchorVertDiameter, &r.anchorVertLegs, &r.longTopCount, &r.longBottomCount,
                    &r.longTopDiameter, &r.longBottomDiameter})
        i(*v);
    if (version >= 2) {
        i(r.corbelLongTopCount), i(r.corbelLongBottomCount), i(r.corbelLongTopDiameter),
            i(r.corbelLongBottomDiameter);
        line();
    }
    d(r.mainTieSpacing), d(r.suspensionSpacing), d(r.layerSpacing), d(r.suspensionBarSpacing);
    // Works in both directions: it supplies 0 for the reserved values when writing and takes up
    // unwanted numbers when reading.
    double dropped = 0;
    if (version >= 3) {
        d(dropped), d(dropped); // two reserved values
        line();
    }
    // Version 0 files hold five more numbers at this place. They must be consumed, or the print
    // control and load lists that follow would start too early. Writing does not come here, since
    // it passes the current version.
    if (version == 0)
        for (int k = 0; k < 5; ++k)
            d(dropped);
    // Nine values added with version 4; they stay 0 when an older file is read.
    if (version >= 4) {
        for (auto *v : {&r.chosenAnchorageMainTie, &r.chosenLapLength, &r.chosenAnchorageSplitHor,
                        &r.chosenAnchorageInclined, &r.chosenRollerMainTieK, &r.chosenRollerMainTie,
                        &r.chosenRollerInclinedK, &r.chosenRollerInclined, &r.chosenRollerSuspension})
            d(*v);
        line();
    }
    // Reports failures of the reads and writes since the last check, which the walk has not looked
    // at until now.
    return io.ok;
}

// Every bar count and leg count of the chosen reinforcement within what the
// sheet can hold, so that areas, spacings and drawings stay finite.
bool Bar_Counts_Plausible(const ReinforcementChoice &r) {
    // The limit applies to both signs: 9999 and -9999 pass, 10000 does not.
    auto fits = [](int v) { return v >= -kBarCountMax && v <= kBarCountMax; };
    // Tests all ten layers whatever the layer count; those the file did not give are 0 and pass.
    for (int k = 0; k < kMainTieLayersMax; ++k)
        if (!fits(r.mainTieBars[k])) return false;
    for (int v : {r.mainTieLegs, r.splitVertCount, r.splitVertLegs, r.splitHorCount, r.splitHorLegs,
                  r.suspensionCount, r.suspensionLegs, r.inclinedCount, r.inclinedLegs, r.anchorVertCount,
                  r.anchorVertLegs, r.anchorHorCount, r.anchorHorLegs, r.longTopCount, r.longBottomCount,
                  r.corbelLongTopCount, r.corbelLongBottomCount})
        if (!fits(v)) return false;
    return true;
}

} // namespace

// Call it after each change of designLoadCount, because the row count is taken from there. The old
// block is freed first, so pointers into the earlier results are invalid afterwards.
void Alloc_Load_Case_Results(PositionModel *model) {
    if (!model) return;
    if (model->results) KVO_FREE(model->results);
    // With no design rows nothing is allocated, and the null keeps the freed address from being
    // used or freed again.
    model->results = nullptr;
    if (model->designLoadCount > 0) {
        model->results = static_cast<LoadCaseResult *>(
            KVO_CALLOC(static_cast<std::size_t>(model->designLoadCount), sizeof(LoadCaseResult)));
        if (!model->results) Stop_Out_Of_Memory();
    }
    PositionModel &m = *model;
    // Summary values are reset by name. A new one has to be added to this list, or it would carry
    // the figure of the previous calculation into the next.
    for (double *v : {&m.envMainTie,
                      &m.envSuspension,
                      &m.envInclined,
                      &m.envStirrupsVert,
                      &m.envStirrupsHoriz,
                      &m.envFieldAnchorage,
                      &m.envTieAnchorage,
                      &m.envStirrupsT3,
                      &m.envLeverZ3,
                      &m.envStrutAngle,
                      &m.envNodeShift,
                      &m.envBearingPressure,
                      &m.envTotal,
                      &m.fatigueStressRangeResult,
                      &m.fatigueExtraAsh,
                      &m.fatigueExtraAsbv,
                      &m.fatigueExtraAsbh,
                      &m.fatigueConcreteUtilization,
                      &m.finalMainTie,
                      &m.finalStirrupsVert,
                      &m.finalStirrupsHoriz,
                      &m.reqAnchorMainTieCorbel,
                      &m.reqAnchorMainTie,
                      &m.reqLapLength,
                      &m.reqAnchorBeamTie,
                      &m.reqAnchorLongitudinal,
                      &m.reqAnchorSplitHor,
                      &m.reqAnchorInclinedCorbel,
                      &m.reqAnchorInclined,
                      &m.reqRollerMainTieCorbel,
                      &m.reqRollerMainTie,
                      &m.reqRollerInclinedCorbel,
                      &m.reqRollerInclined,
                      &m.reqRollerSuspension,
                      &m.availAnchorMainTieCorbel,
                      &m.availAnchorInclinedCorbel,
                      &m.availAnchorLongitudinal,
                      &m.availAnchorBeamTie})
        *v = 0;
    m.anchorPlateMainTie = m.anchorPlateInclined = m.anchorBodiesBeamTie = 0;
    m.durabilityError = m.designFailed = m.choiceError = 0;
    m.governingCase = -1;
}

// Takes a shallow copy, zeroes the model and hands the owned pointers back, after which the list
// and result functions replace the blocks. The model must therefore hold valid or null pointers on
// entry; uninitialised memory would be freed as if it were a block.
void Clear_Position_Model(PositionModel *model) {
    if (!model) return;
    // The owned blocks survive the clearing so that they are freed, not lost.
    PositionModel kept = *model;
    *model = PositionModel{};
    model->normCode = kNormBuildings;
    // Put back before the print defaults run, so that they find the existing remarks block; the
    // zeroing above has just wiped the only pointer to it in the model.
    model->printControl.preliminaryRemarks = kept.printControl.preliminaryRemarks;
    Set_Print_Control_Defaults(&model->printControl);
    // Each pointer returns together with its count, so that list and length still match when
    // Alloc_Load_List takes over.
    model->designLoads = kept.designLoads;
    model->designLoadCount = kept.designLoadCount;
    model->fatigueLoads = kept.fatigueLoads;
    model->fatigueLoadCount = kept.fatigueLoadCount;
    model->results = kept.results;
    model->forceUnit = 0;
    Alloc_Load_List(model, 0, kDesignLoadList);
    Alloc_Load_List(model, 0, kFatigueLoadList);
    // Comes last because it sizes the results by the design row count that the first list call has
    // just settled.
    Alloc_Load_Case_Results(model);
}

void Set_Position_Defaults(PositionModel *model) {
    if (!model) return;
    Clear_Position_Model(model);
    model->designSituation = 0;
    model->safetyFactors.useAnnexFactors = 1;
    // The norm is passed on before the annex fills the factors, because that call gets only the
    // factor set and not the model.
    model->safetyFactors.normCode = model->normCode;
    Set_Safety_Factors_from_Annex(&model->safetyFactors, kAnnexSituationPersistent);
    model->printControl.drawingScale = 10;
    model->onlineCalculation = 1;
    model->exposureClassesOn = 0;
    model->reinforcementChoiceOn = 1;
    model->corrosionClass = 2;
    model->corbelSystem = kSystemLoadCorbel;
    model->printControl.printIntermediateResults = 0;
    model->concreteClass = 11;
    model->steelClass[0] = model->steelClass[1] = 3;
    model->materialSituation = 1;
    model->density = 2200;
    // Receives nothing but the model, so the classes, the material situation and the density have
    // to be set before it.
    Derive_Material_Design_Values(model);
    model->corbelConnection = kConnectionAtColumn;
    model->corbelExecution = kExecutionSingle;
    Set_Geometry_Defaults(model);
    Set_Reinforcement_Defaults(&model->reinforcement);
    // Runs at the very end so that it judges a complete position; before the geometry and
    // reinforcement defaults it would see zeros.
    Check_Position_Data(model, nullptr, 0, 0);
}

// Signs do not matter and the limit itself does not count: (0, -1.5) gives 1, while (1.0, 0.5)
// gives 0.
int Is_Load_Present(double a, double b) { return (std::fabs(a) > 1.0 || std::fabs(b) > 1.0) ? 1 : 0; }

// Fatigue rows count even when their forces are zero. Design rows count only with a force: rows of
// (50000, 0), (0.5, 0) and (0, 2000) give 2. Any list number other than the fatigue one means the
// design list, and a null model or list gives 0.
int Count_Loaded_Cases(const PositionModel *model, int list) {
    if (!model) return 0;
    const LoadEntry *rows = list == kFatigueLoadList ? model->fatigueLoads : model->designLoads;
    const int count = list == kFatigueLoadList ? model->fatigueLoadCount : model->designLoadCount;
    if (!rows || count < 1) return 0;
    if (list == kFatigueLoadList) return count;
    int loaded = 0;
    for (int i = 0; i < count; ++i)
        if (Is_Load_Present(rows[i].verticalForce, rows[i].horizontalForce)) ++loaded;
    return loaded;
}

// A null input counts as different, so a caller never takes a missing input for a match.
int Compare_Support_Corbel_Inputs(const SupportCorbelEngineInput *a, const SupportCorbelEngineInput *b) {
    if (!a || !b) return 0;
    if (a->loadTransfer != b->loadTransfer || a->methodType != b->methodType) return 0;
    // One row per compared value, a beside b. An engine input that is not listed here has no
    // influence on the answer, so a new one that matters needs its own row.
    const double pairs[][2] = {{a->input.corbelWidth, b->input.corbelWidth},
                               {a->memberHeight, b->memberHeight},
                               {a->memberAxisDistance, b->memberAxisDistance},
                               {a->input.corbelHeight, b->input.corbelHeight},
                               {a->input.inclinedBarAngle, b->input.inclinedBarAngle},
                               {a->input.loadShare, b->input.loadShare},
                               {a->input.verticalForce, b->input.verticalForce},
                               {a->input.loadDistance, b->input.loadDistance},
                               {a->input.edgeDistance, b->input.edgeDistance},
                               {a->input.horizontalForce, b->input.horizontalForce}};
    for (const auto &p : pairs)
        if (std::fabs(p[0] - p[1]) > 0.01) return 0;
    return 1;
}

// Frees what the model owns but not the model itself. The final zeroing leaves null pointers, so a
// second call finds nothing to free.
void Free_Position_Model(PositionModel *model) {
    if (!model) return;
    if (model->designLoads) KVO_FREE(model->designLoads);
    if (model->fatigueLoads) KVO_FREE(model->fatigueLoads);
    if (model->results) KVO_FREE(model->results);
    if (model->printControl.preliminaryRemarks) KVO_FREE(model->printControl.preliminaryRemarks);
    *model = PositionModel{};
}

// Leaves the global model without even the one design row; clear it or set its defaults before
// working with its lists.
void Reset_Position_State() {
    Free_Position_Model(&positionModel);
    freeConcreteClass = 31;
    freeSteelClass = 11;
    Reset_Data_Check_State();
}

// The sequence of version, fields, print control and load lists is the one Read_Position_File
// expects, so both must change together. On failure it returns at once, and what was already
// written stays in the file.
int Write_Position_File(std::FILE *file, PositionModel *model) {
    if (!file || !model) return 1;
    Writer writer{file};
    writer.Int(kPositionFileVersion);
    writer.Line();
    if (!Walk_Position_Fields(writer, model, kPositionFileVersion, true)) return 1;
    if (Write_Print_Control(file, &model->printControl)) return 1;
    return Write_Load_Lists(file, model);
}

int Read_Position_File(std::FILE *file, PositionModel *model, int import) {
    if (!file || !model) return 1;
    // Happens before the version is known, so the previous position is gone even when the read
    // fails. After a result of 1 the model may be partly filled.
    Clear_Position_Model(model);
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    // Nothing after the number is read in this case.
    if (version < 0) {
        Set_Position_Defaults(model);
        return 2;
    }
    if (!Check_File_Version(version, kPositionFileVersion, import)) return 1;
    // 9999 and above are accepted and read as the current version.
    const int layout = version > kPositionFileVersion ? kPositionFileVersion : version;
    Reader reader{file};
    if (!Walk_Position_Fields(reader, model, layout, false)) return 1;
    // Needs the finished walk, since the counts are spread over the whole reinforcement block.
    if (!Bar_Counts_Plausible(model->reinforcement)) return 1;
    if (layout == 0) model->reinforcement.computeAnchorage = 1;
    if (Read_Print_Control(file, &model->printControl)) return 1;
    if (Read_Load_Lists(file, model)) return 1;
    // The clearing made results for a single row. The load lists just read may hold more, for
    // instance five, and the results must have as many rows.
    Alloc_Load_Case_Results(model);
    // The check clamps by the annex of the position, not by the one that
    // happened to be active.
    Activate_Position_File_Annex(file);
    Check_Position_Data(model, nullptr, 0, 0);
    return 0;
}

// The file must stand directly behind the record. The old embedded form is tried first, and the
// block with the annex name is read only when there is none.
void Activate_Position_File_Annex(std::FILE *file) {
    if (!file) return;
    if (Read_Legacy_Annex_Block(file))
        Activate_Annex_By_Name(Get_Legacy_Annex_Name());
    else
        Read_Active_Annex_Block(file);
}
