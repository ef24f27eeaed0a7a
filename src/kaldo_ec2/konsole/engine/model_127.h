// The corbel position: the one global PositionModel with its sub-records
// (safety factors, print control, chosen reinforcement), its two load lists
// and the per-combination results, their clearing, defaults and result
// reset, and the position's input file (writer and reader of every version).
// The data check and the material design values are in calc_127, the load
// lists' own operations in lasten_127.
//
// Units in the model: forces N, lengths cm, strengths and moduli N/mm2,
// strains per mille, angles degrees.
#pragma once

#include <cstdio>

#include "kaldo_ec2/ec2_oliprops.h"
#include "kaldo_ec2/ec2_safety.h"

inline constexpr int kMainTieLayersMax = 10;
// Most bars or legs of one group an input file may give (the sheet's count
// fields hold four digits); a larger one is a damaged file.
inline constexpr int kBarCountMax = 9999;
inline constexpr int kLoadNameSize = 48;
// Characters of a load name kept in the input file.
inline constexpr int kLoadNameStored = 40;
// Version of the input file this program writes and the newest it reads.
inline constexpr int kPositionFileVersion = 4;

inline constexpr int kNormBuildings = 4; // EN 1992-1-1
inline constexpr int kNormBridges = 21;  // EN 1992-2

// One design load combination.
struct LoadEntry {
    char name[kLoadNameSize]; // a new row holds " "
    double verticalForce;     // A_Ed [N], positive downwards
    double horizontalForce;   // H_Ed [N]
};

// The design of one combination (15 doubles, in this order).
struct LoadCaseResult {
    double designA;           // N
    double designH;           // N
    double reqMainTie;        // cm2 A_s,h
    double reqSuspension;     // cm2 A_s,v
    double reqInclined;       // cm2 A_s,s
    double reqStirrupsHoriz;  // cm2 A_sb,h
    double reqStirrupsVert;   // cm2 A_sb,v
    double reqTieAnchorage;   // cm2 A_s,v1 (support-corbel engine)
    double reqStirrupsT3;     // cm2 (support-corbel engine, K.-H. Reineck)
    double reqFieldAnchorage; // cm2 A_s,h1 (support-corbel engine)
    double leverZ3;           // cm (support-corbel engine)
    double supportStrutAngle; // degrees (support-corbel engine)
    double nodeShift;         // cm, shift of the load line caused by H
    double bearingPressure;   // N/mm2
    double reqTotal;          // cm2 A_s,h + A_s,v + A_s,s, -1 when one failed
};

// The reinforcement the engineer has chosen. Diameter indices select the bar
// table (0..11 = 6 .. 32 mm); legs: 1 single bar, 2 two-legged stirrup or loop.
struct ReinforcementChoice {
    int computeAnchorage;
    int bondCondition; // 0 computed, 1 good, 2 moderate
    double coverVertical;
    double coverHorizontal;
    int mainTieLayerCount; // 0..10
    int mainTieLoops;
    int mainTieLegs; // beam corbel only
    int inclinedLoops;
    int mainTieBars[kMainTieLayersMax];
    int mainTieDiameter[kMainTieLayersMax];
    int splitVertCount, splitVertDiameter, splitVertLegs;
    int splitHorCount, splitHorDiameter, splitHorLegs;
    int suspensionCount, suspensionDiameter, suspensionLegs;
    int inclinedCount, inclinedDiameter, inclinedLegs;
    int anchorVertCount, anchorVertDiameter, anchorVertLegs;
    int anchorHorCount, anchorHorDiameter, anchorHorLegs;
    int longTopCount, longBottomCount;
    int longTopDiameter, longBottomDiameter;
    int corbelLongTopCount, corbelLongBottomCount;
    int corbelLongTopDiameter, corbelLongBottomDiameter;
    double mainTieSpacing;       // beam corbel: s_h
    double suspensionSpacing;    // beam corbel: s_v
    double layerSpacing;         // d_v of the main-tie layers; below 0.01 the minimum
    double suspensionBarSpacing; // d_h of the suspension stirrups; below 0.01 the minimum
    double chosenAnchorageMainTie;
    double chosenLapLength;
    double chosenAnchorageSplitHor;
    double chosenAnchorageInclined;
    double chosenRollerMainTieK;
    double chosenRollerMainTie;
    double chosenRollerInclinedK;
    double chosenRollerInclined;
    double chosenRollerSuspension;
    // Derived by the data check, not stored.
    double providedMainTie, providedSuspension, providedInclined, providedSplitVert, providedSplitHor,
        providedAnchorVert, providedAnchorHor, providedLongTop, providedLongBottom, providedCorbelLongTop,
        providedCorbelLongBottom;
    double requiredCoverVertical, requiredCoverHorizontal;
    double axisDistanceMainTie;
    double modelAxisDistanceMainTie;
    double axisDistanceSuspension;
    double modelAxisDistanceSuspension;
    double axisDistanceInclined;
};

// The stored values of the corbel's configuration fields; the fields stay
// int because the input file and the mirror hold these numbers.
enum CorbelSystem { kSystemLoadCorbel = 0, kSystemSupportCorbel = 1 };
enum CorbelExecution { kExecutionSingle = 0, kExecutionBeam = 1 };
enum CorbelConnection { kConnectionAtBeam = 0, kConnectionAtColumn = 1 };
enum LoadTransfer { kTransferDirect = 0, kTransferIndirect = 1 };
enum DesignMethod {
    kMethodLeonhardt = 0,
    kMethodHeft399 = 1,
    kMethodHeft600 = 2,
    kMethodEc2Clause65 = 3,
    kMethodHeft430 = 4,
    kMethodReineck = 5,
};
inline constexpr int kDesignMethodCount = 6; // the methods and their rows: design_methods_127.h

struct PositionModel {
    int normCode; // 4 buildings, 21 bridges
    int onlineCalculation;
    int designSituation; // 0 basic, 1 earthquake, 2 accidental, 3 free
    int reinforcementChoiceOn;
    SafetyFactorSet safetyFactors;
    int exposureClassesOn;
    int corrosionClass; // 0..11
    int corrosionClassCopy;
    int attackClass; // 0..10
    int attackClassCopy;
    int exposureReserve1, exposureReserve2;
    int corbelSystem;  // CorbelSystem
    int concreteClass; // list index: 0-19 normal, 20-32 lightweight, freeConcreteClass user values
    double fck;
    double epsC2, epsCu2;
    double parabolaExponent;
    double ecm;
    double density;
    double fcm;
    double fctm;
    double epsC1, epsCu1;
    double epsC3, epsCu3;
    int steelClass[2]; // list index 0-10, freeSteelClass user values
    double fyk[2];
    double ftk[2];
    double epsUk[2];
    double es[2];
    double steelValue5[2];
    int materialSituation;
    int lightweightConcrete;
    double fcd;
    double gammaCUsed, gammaSUsed;
    double fyd[2];
    double ftd[2];
    int corbelExecution;       // CorbelExecution; a beam corbel is designed per metre
    int corbelConnection;      // CorbelConnection
    int atSlab;                // 1: a beam corbel at a slab
    double corbelWidth;        // b
    double memberHeight;       // h
    double memberAxisDistance; // d_1
    double edgeDistance;       // e_1
    double memberWidth;        // width of the supporting member
    double corbelLength;       // l_k
    double corbelHeight;       // h_k
    double tieAxisDistance;    // d_1k
    double chamferHeight;      // h'_k
    double bearingLength;      // l_p
    double bearingWidth;       // b_p
    int loadTransfer;          // LoadTransfer; indirect is a hung load
    int designMethod;          // DesignMethod
    double loadShare;          // distribution factor of an indirect load
    double loadDistance;       // delta a
    double loadHeight;         // delta h
    double inclinedBarAngle;   // degrees
    int fatigueCheck;
    double fatigueStressDifference; // N/mm2
    double fatigueReserve;
    double firstLoadingAge; // days
    int dryBearingJoint;
    int strutAngleGiven;
    double strutAngle; // theta, degrees
    ReinforcementChoice reinforcement;
    PrintControlOptions printControl;
    int designLoadCount;  // at least 1
    int fatigueLoadCount; // 0 or more
    int forceUnit;        // 0 "kN / kNm ", 1 "kN / kNcm", 2 "N / Nm   "
    LoadEntry *designLoads;
    LoadEntry *fatigueLoads; // null when empty
    LoadCaseResult *results; // designLoadCount rows
    double envMainTie, envSuspension, envInclined, envStirrupsVert, envStirrupsHoriz, envFieldAnchorage,
        envTieAnchorage, envStirrupsT3, envLeverZ3, envStrutAngle, envNodeShift, envBearingPressure;
    double envTotal;
    double fatigueStressRangeResult, fatigueExtraAsh, fatigueExtraAsbv, fatigueExtraAsbh,
        fatigueConcreteUtilization;
    double finalMainTie, finalStirrupsVert, finalStirrupsHoriz;
    double reqAnchorMainTieCorbel, reqAnchorMainTie, reqLapLength, reqAnchorBeamTie, reqAnchorLongitudinal,
        reqAnchorSplitHor, reqAnchorInclinedCorbel, reqAnchorInclined, reqRollerMainTieCorbel,
        reqRollerMainTie, reqRollerInclinedCorbel, reqRollerInclined, reqRollerSuspension,
        availAnchorMainTieCorbel, availAnchorInclinedCorbel, availAnchorLongitudinal, availAnchorBeamTie;
    int anchorPlateMainTie, anchorPlateInclined, anchorBodiesBeamTie;
    int durabilityError;
    int designFailed;
    int choiceError;
    int governingCase; // 1-based, -1 none
};

// The configuration by name. Each tests its field's stored value, so a value
// outside the enum (a damaged file) is none of them.
inline bool Is_Load_Corbel(const PositionModel &m) { return m.corbelSystem == kSystemLoadCorbel; }
inline bool Is_Support_Corbel(const PositionModel &m) { return m.corbelSystem == kSystemSupportCorbel; }
inline bool Is_Single_Corbel(const PositionModel &m) { return m.corbelExecution == kExecutionSingle; }
inline bool Is_Beam_Corbel(const PositionModel &m) { return m.corbelExecution == kExecutionBeam; }
inline bool Is_Connected_At_Beam(const PositionModel &m) { return m.corbelConnection == kConnectionAtBeam; }
inline bool Is_Connected_At_Column(const PositionModel &m) {
    return m.corbelConnection == kConnectionAtColumn;
}
inline bool Is_Direct_Load(const PositionModel &m) { return m.loadTransfer == kTransferDirect; }
inline bool Is_Indirect_Load(const PositionModel &m) { return m.loadTransfer == kTransferIndirect; }
// "A corbel at a column": a load corbel that a column carries.
inline bool Is_Load_Corbel_At_Column(const PositionModel &m) {
    return Is_Load_Corbel(m) && Is_Connected_At_Column(m);
}
// A load corbel at a beam.
inline bool Is_Load_Corbel_At_Beam(const PositionModel &m) {
    return Is_Load_Corbel(m) && Is_Connected_At_Beam(m);
}
// A support corbel or a corbel at a beam: the corbels the support-corbel engine designs.
inline bool Is_Support_Or_At_Beam(const PositionModel &m) {
    return Is_Support_Corbel(m) || Is_Connected_At_Beam(m);
}
// A load hung below a corbel at a column.
inline bool Is_Hung_Load(const PositionModel &m) {
    return Is_Load_Corbel_At_Column(m) && Is_Indirect_Load(m);
}
// The only corbel the fatigue check applies to: a single load corbel at a
// column with a direct load (whether the check is on is asked apart).
inline bool Is_Fatigue_Configuration(const PositionModel &m) {
    return Is_Load_Corbel_At_Column(m) && Is_Single_Corbel(m) && Is_Direct_Load(m);
}
// The five configurations the data check leaves, each with its own drawing.
// What is no support corbel counts as a load corbel and what is not at a
// column as at a beam, so that every model, even a damaged one, has one.
enum class CorbelConfiguration {
    AtColumn,          // load corbel at a column
    AtBeam,            // load corbel projecting from a beam end
    BeamCorbel,        // ledge at the lower edge of a beam
    SupportCorbel,     // nose at the upper edge of a beam end
    SupportBeamCorbel, // support corbel that is a beam corbel
};
inline CorbelConfiguration Get_Corbel_Configuration(const PositionModel &m) {
    if (Is_Support_Corbel(m))
        return Is_Beam_Corbel(m) ? CorbelConfiguration::SupportBeamCorbel
                                 : CorbelConfiguration::SupportCorbel;
    if (Is_Beam_Corbel(m)) return CorbelConfiguration::BeamCorbel;
    return Is_Connected_At_Column(m) ? CorbelConfiguration::AtColumn : CorbelConfiguration::AtBeam;
}
inline bool Is_Load_Configuration(CorbelConfiguration c) {
    return c != CorbelConfiguration::SupportCorbel && c != CorbelConfiguration::SupportBeamCorbel;
}
// A beam corbel, load or support.
inline bool Is_Beam_Configuration(CorbelConfiguration c) {
    return c == CorbelConfiguration::BeamCorbel || c == CorbelConfiguration::SupportBeamCorbel;
}
// A bearing plate of length and width.
inline bool Has_Bearing_Plate(const PositionModel &m) {
    return m.bearingLength > 0.01 && m.bearingWidth > 0.01;
}

// The one position of the process.
extern PositionModel positionModel;
// List index of user-defined concrete values: 31 until the first data check, then 33.
extern int freeConcreteClass;
// List index of user-defined steel values.
extern int freeSteelClass;

// The empty position: normCode 4, every other field up to the reinforcement
// block 0, print-control defaults, force unit 0, one design row " ", no
// fatigue rows, results reset. No data check.
void Clear_Position_Model(PositionModel *model);
// Clear_Position_Model, then the defaults of a new position and a silent data check.
void Set_Position_Defaults(PositionModel *model);
// Fresh zero results for designLoadCount rows, every summary field 0 and
// governingCase -1; stops the program when the memory cannot be had.
void Alloc_Load_Case_Results(PositionModel *model);
// 1 when |a| > 1.0 or |b| > 1.0 (in the caller's unit).
int Is_Load_Present(double a, double b);
// Loaded rows of the design list (list 0) or the rows of the fatigue list (1).
int Count_Loaded_Cases(const PositionModel *model, int list);
struct SupportCorbelEngineInput;
// 1 when load transfer and method type are equal and beam width and height,
// beam axis distance, corbel height, inclination, suspension share, A, load
// distance, edge distance and H differ by at most 0.01; else 0.
int Compare_Support_Corbel_Inputs(const SupportCorbelEngineInput *a, const SupportCorbelEngineInput *b);
// Frees the lists, the results and the remarks and zeroes the model (tests,
// end of the process).
void Free_Position_Model(PositionModel *model);
// The global model, the two list bounds and the first-run flag of the data
// check back to the start of a process (tests).
void Reset_Position_State();

// ---- the input file ----
// The position record in version 4, without the annex block; 0 or 1. The
// load names are left as the file holds them (cut to 40 characters, trimmed).
int Write_Position_File(std::FILE *file, PositionModel *model);
// 0 read, 1 read error or a version newer than 4, 2 negative version (the
// model then holds the defaults). import 1 while a transfer file is read.
// After a complete record it activates the annex of the block that follows
// (Activate_Position_File_Annex) and then runs the silent data check; after
// a result of 1 or 2 the caller takes the annex block itself.
int Read_Position_File(std::FILE *file, PositionModel *model, int import = 0);
// Activates the annex named in the block after the record: an embedded annex
// of the old form, else the name after "ACTIV_NADNAME" ("Deutschland"
// without a block).
void Activate_Position_File_Annex(std::FILE *file);
