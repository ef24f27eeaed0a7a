// State shared by the two corbel engines and the design of one load
// combination: the note counter of the current combination, the two fixed
// texts every report line is built with, the print-font signs of the engine
// prints, the message rows, and the condition of each check that the engine's row and the print's
// verdict share. Owns nothing else.
#pragma once

#include <cstdio>
#include <initializer_list>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/corbel_formulas.h"
#include "kaldo_ec2/outcome_127.h"

struct MaterialSet;

// Notes the engine wrote for the current combination; the combination's
// design sets it to 0 before each engine call, the engines count it up and
// set it to 0 again when the design fails.
extern int corbelNoteCount;

// Check rows of the current combination whose limit was exceeded (strut,
// node, bearing pressure, the minimum sizes of a method); the combination's
// design sets it to 0 before its first engine run.
extern int corbelExceededChecks;

// Written for the leading "%s" of every report line: the empty text.
extern const char *const reportLinePrefix;

// Written for a "%s" between the factors of a formula: the raised dot of the
// print font.
extern const char *const multiplicationDot;

// Signs of the print font in the engine prints.
inline constexpr const char *kPrintArrow = "ê"_cp;     // cause to consequence
inline constexpr const char *kPrintDelta = "ú"_cp;     // Delta
inline constexpr const char *kPrintTau = "Í"_cp;       // tau
inline constexpr const char *kPrintSigma = "╠"_cp;     // sigma
inline constexpr const char *kPrintTheta = "╩"_cp;     // theta
inline constexpr const char *kPrintAlpha = "║"_cp;     // alpha
inline constexpr const char *kPrintLessEqual = "¾"_cp; // less or equal

// A message row of an engine into the open error-list table (nothing
// without a stream); a note also counts up corbelNoteCount.
void Write_Corbel_Row(std::FILE *file, const char *text);
void Write_Corbel_Note(std::FILE *file, const char *text);
// A ratio row " name = %.1lf/%.1lf = %.2lf" (format a fixed text of the
// engines) followed by its suffix, in a buffer the next call overwrites.
const char *Format_Corbel_Ratio(const char *format, double numeratorCm, double denominatorCm, double ratio,
                                const char *suffix);
// The row of a check whose limit is exceeded: the design goes on, the
// combination does not pass.
void Write_Corbel_Check(std::FILE *file, const char *text);

// An engine's raw area failed below this; a negative residue of rounding
// above it counts as nothing. The combination's row and the engine prints
// decide by this one predicate, so that a print never shows an area its row
// marks as failed.
inline constexpr double kRawAreaFailedBelow = -0.01;
inline constexpr bool Is_Failed_Raw_Area(double raw) { return raw < kRawAreaFailedBelow; }
inline constexpr CheckedValue Check_Raw_Area(double raw) {
    if (Is_Failed_Raw_Area(raw)) return Failed_Value();
    return CheckedValue{raw < 0.0 ? 0.0 : raw};
}

// A check is exceeded, and its printed verdict is "nicht ok", when the acting
// value lies above the limit plus the method's margin: the engines write the
// check row and the prints colour the verdict by this one comparison.
inline bool Corbel_Limit_Exceeded(double acting, double limit, double margin = 0.0) {
    return acting > limit + margin;
}
// Compression depth of the stress block at a support corbel, EN 1992-1-1,
// 6.5 (x = x_c/lambda and the limit 0.4 d' in cm): exceeded 1 mm above it.
inline bool Support_Compression_Depth_Exceeded(double depth, double limit) {
    return Corbel_Limit_Exceeded(depth, limit, 0.1);
}
// F. Leonhardt minimum sizes of a support corbel (cm): min h_k against d_k
// without margin for the vertical suspension alone, 1 mm above d_k when part
// of the load is hung up by inclined bars; min d_k 1 mm above d_k.
inline bool Support_Min_Height_Exceeded(double minHeight, double depth, bool inclinedSuspension) {
    return Corbel_Limit_Exceeded(minHeight, depth, inclinedSuspension ? 0.1 : 0.0);
}
inline bool Support_Min_Depth_Exceeded(double minDepth, double depth) {
    return Corbel_Limit_Exceeded(minDepth, depth, 0.1);
}
// Strut checks of a column corbel (tau_0 against tau_zul in MN/m2, V_Ed
// against V_Rd,max in kN) and its F. Leonhardt strut width min b against b
// (cm): exceeded 0.001 above the limit, and 1 mm above b.
inline bool Column_Strut_Exceeded(double acting, double limit) {
    return Corbel_Limit_Exceeded(acting, limit, 0.001);
}
inline bool Column_Strut_Width_Exceeded(double minWidth, double width) {
    return Corbel_Limit_Exceeded(minWidth, width, 0.1);
}
// Compression depth of the stress block at a column corbel, K.-H. Reineck
// and EN 1992-1-1, 6.5 (x = x_c/lambda and the depth d in cm): both methods
// hold x to 0.4 d, exceeded above x/d = 0.401.
inline bool Column_Compression_Depth_Exceeded(double depth, double effectiveDepth) {
    return depth > 0.401 * effectiveDepth;
}
// The note and check counters back to 0 (tests).
// The material values both engines design with, from the first concrete and
// the first steel of their set: f_cd in kN/m2 (fcd) and N/mm2 (fcdN), the
// others in N/mm2; oldGrade starts as the class index.
// What both engines take of the position and of one load combination
// (lengths cm, forces kN, or kN/m for a beam corbel; angles degrees).
struct StrutTieInput {
    int dryBearingJoint = 0;
    double corbelWidth = 0.0;           // b
    double corbelHeight = 0.0;          // h_k (at the column face)
    double tieAxisDistance = 0.0;       // d_1 (d_1k) of the tie below the top face
    double loadDistance = 0.0;          // a from the column face (delta a from the nib's face)
    double edgeDistance = 0.0;          // e_1
    double bearingLength = 0.0;         // l_p, 0 = no plate
    double bearingWidth = 0.0;          // b_p
    double verticalForce = 0.0;         // A
    double horizontalForce = 0.0;       // H
    double horizontalForceHeight = 0.0; // delta h, height of H above the top face
    double loadShare = 0.0;             // the share of A hung up (vertically)
    double inclinedBarAngle = 0.0;      // of the inclined (suspension) bars
};

// What both engines answer of one combination (areas cm2, forces kN,
// stresses N/mm2, degrees) and the outcome of the design; after a failed
// design the areas its engine names hold the failed mark.
struct StrutTieResults {
    Outcome outcome = Outcome::Holds;
    double requiredTieArea = 0.0;        // A_s,h
    double requiredSuspensionArea = 0.0; // A_s,v
    double requiredInclinedArea = 0.0;   // A_s,s
    double requiredStirrupArea = 0.0;    // A_sb of the kind stirrupLabel names
    double strutAction = 0.0;            // tau_0 or V_Ed (kN)
    double strutLimit = 0.0;             // tau_zul, tau_03 or V_Rd,max (kN)
    double strutAngleDeg = 0.0;          // of the stirrup model or of the anchorage strut
    double strutStress = 0.0;            // sigma_d (Heft 430)
    double bearingPressure = 0.0;        // sigma_p
    double inclinedForce = 0.0;          // Z_S
    double suspensionForce = 0.0;        // Z_V
    // The second value of the stirrup rule; a vertical area (cm2) when the
    // label begins with a blank.
    double stirrupForce = 0.0;
    double slendernessRatio = 0.0; // a/d, a/h_k, a_l/z, a'/z or a_c/z_k
    // Names the stirrups; its first character ('h', 'v' or a blank) says
    // where the area goes.
    const char *stirrupLabel = nullptr;
};

// The end of every design of either engine and the one place where its
// outcome reaches the record: the outcome beside the results and, when the
// design failed, the note count back to 0 and the failed mark in each
// field the engine names, since the combination's row and the prints read
// a failed design from those. Returns the engines' 0 designed, 1 failed.
int Close_Corbel_Design(Outcome outcome, StrutTieResults *result,
                        std::initializer_list<double *> markedFields);

// The lengths of the strut-and-tie model, one record for both engines: an
// engine works them out in m, its record holds them in cm; 0 where the
// method (or the engine) has none.
struct StrutTieLengths {
    double leverArm = 0.0;              // z of the tie (z_k of a support corbel)
    double effectiveDepth = 0.0;        // d = h_k - d_1 (d_k)
    double minStrutWidth = 0.0;         // min b (F. Leonhardt)
    double compressionDepthFull = 0.0;  // x = x_c/lambda
    double compressionDepthLimit = 0.0; // 0.4 d (0.4 d')
    double compressionBlockDepth = 0.0; // x_c
    double horizontalLeverShift = 0.0;  // delta a_H = (H/F)(delta h + d_1), delta a_c
    double ratioLeverArm = 0.0;         // the lever arm of the slenderness ratio (column corbel)
    double minCorbelHeight = 0.0;       // min h_k (support corbel)
    double minCorbelDepth = 0.0;        // min d_k (support corbel)
    double shearLeverArm = 0.0;         // z_Q, or the beam's lever arm z (support corbel)
};

// The engine's lengths in m as the record holds them.
StrutTieLengths Lengths_In_Cm(const StrutTieLengths &metres);

struct CorbelMaterialValues {
    double fck, fcd, fcdN, fyd, fctm, gammaC;
    int classIndex;
    int oldGrade;
    bool germanAnnex; // the NA-DE switch of the set's annex
};
// True when the set holds a concrete and a steel with design strengths.
bool Corbel_Material_Usable(const MaterialSet *set);
// Fills the values from a set that Corbel_Material_Usable accepts.
void Read_Corbel_Material_Values(const MaterialSet &set, CorbelMaterialValues *values);

void Reset_Corbel_Shared_State();
