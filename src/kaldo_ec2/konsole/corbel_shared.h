// State shared by the two corbel engines and the design of one load
// combination: the note counter of the current combination, the two fixed
// texts every report line is built with, the print-font signs of the engine
// prints, the formulas and old-grade tables both strut-and-tie engines use,
// and the condition of each check that the engine's row and the print's
// verdict share. Owns nothing else.
#pragma once

#include <cstdio>

#include "host/cp850.h"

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

// Index -1..4 of the old concrete grade B15, B25, B35, B45, B55 whose
// strength f_ck (N/mm2) reaches: 30 gives 1 (B25), 55 gives 4, 14 gives -1.
int Get_Old_Concrete_Grade(double fck);

// Old concrete grades B15 .. B55 (N/mm2, by Get_Old_Concrete_Grade): the
// admissible shear stress tau_03 of the strut check and the stirrup limits
// tau_012 (short corbels) and tau_011 (long corbels).
inline constexpr double kOldGradeTau03[5] = {2.0, 3.0, 4.0, 4.5, 5.0};
inline constexpr double kOldGradeTau012[5] = {0.5, 0.75, 1.0, 1.1, 1.25};
inline constexpr double kOldGradeTau011[5] = {0.35, 0.5, 0.6, 0.7, 0.8};

// Steel area in cm2 of a tie force in kN at f_yd in N/mm2, with the factor
// gamma of the steel (1 for design values): A = gamma F/f_yd 10.
double Get_Corbel_Steel_Area(double gamma, double force, double fyd);
// DAfStb Heft 600 to EN 1992-1-1, 6.2.3(3): nu = 0.7 - f_ck/200, 0.5 from C40/50 on.
double Get_Heft600_Strut_Efficiency(double fck);
// DAfStb Heft 600 to EN 1992-1-1, Eq. (6.9) with theta = 45 degrees:
// V_Rd,max = nu (f_ck/gamma_c) b z/2 in kN (f_ck N/mm2, b and z m).
double Get_Heft600_Strut_Resistance(double nu, double fck, double gammaC, double b, double z);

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
// The row of a check whose limit is exceeded: the design goes on, the
// combination does not pass.
void Write_Corbel_Check(std::FILE *file, const char *text);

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
// of the load is hung up by inclined bars; min d_k 1 mm above h_k.
inline bool Support_Min_Height_Exceeded(double minHeight, double depth, bool inclinedSuspension) {
    return Corbel_Limit_Exceeded(minHeight, depth, inclinedSuspension ? 0.1 : 0.0);
}
inline bool Support_Min_Depth_Exceeded(double minDepth, double height) {
    return Corbel_Limit_Exceeded(minDepth, height, 0.1);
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
struct CorbelMaterialValues {
    double fck, fcd, fcdN, fyd, fctm, gammaC;
    int classIndex;
    int oldGrade;
};
// True when the set holds a concrete and a steel with design strengths.
bool Corbel_Material_Usable(const MaterialSet *set);
// Fills the values from a set that Corbel_Material_Usable accepts.
void Read_Corbel_Material_Values(const MaterialSet &set, CorbelMaterialValues *values);

void Reset_Corbel_Shared_State();
