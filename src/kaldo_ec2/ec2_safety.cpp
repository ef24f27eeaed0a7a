/*
 * Keeps the partial safety factors of a position: fills them from the active national annex, sets
 * defaults, copies, compares, stores, reads and prints them. The norm code decides whether the
 * annex has factors at all and whether the bridge columns apply, while useAnnexFactors protects
 * typed values from being overwritten. Init_Safety_Factors is the common starting point of copying
 * and reading, so a target is well defined before anything else is put in. Writing and reading
 * share one fixed order of values behind a version number. A separate probe tells whether the
 * concrete program is installed.
 */
#include "kaldo_ec2/ec2_safety.h"

#include <cmath>
#include <string>

#include "foundation/version.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/base/paths.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_active.h"
#include "printlist/paragraph.h"

namespace {

// For other codes Set_Safety_Factors_from_Annex writes zeros instead of annex values.
bool Has_Annex_Factors(int normCode) { return normCode == 4 || normCode == 21; }

// One value of the print: concrete or reinforcement of the ultimate and
// serviceability lines, or of the fatigue line.
void Print_Factor_Values(std::FILE *printList, int flags, double gammaC, double gammaS, bool fatigue) {
    // The material bits choose what is printed, and the separator appears only if both are set.
    // With neither bit nothing is written.
    const bool concrete = (flags & kSafetyPrintConcrete) != 0;
    if (concrete)
        Write_Oli_Text(printList, fatigue ? "Beton └╬\\c,fat╬r = %s"_cp : "Beton └╬\\c╬r = %s"_cp,
                       Value_Text(Quantity::PartialFactor, gammaC).c_str());
    if (flags & kSafetyPrintSteel) {
        if (concrete) Write_Oli_Text(printList, "%s", ",  ");
        Write_Oli_Text(printList, fatigue ? "Bewehrung └╬\\s,fat╬r = %s"_cp : "Bewehrung └╬\\s╬r = %s"_cp,
                       Value_Text(Quantity::PartialFactor, gammaS).c_str());
    }
}

} // namespace

void Set_Safety_Factors_from_Annex(SafetyFactorSet *set, int situationIndex) {
    // Leaves the set untouched when the factors are typed, so the engineer's values survive a
    // change of situation.
    if (!set || situationIndex > 3 || situationIndex < 0 || set->useAnnexFactors == 0) return;
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    const bool bridge = set->normCode == 21;
    // The fatigue situation keeps the ultimate pair as it is and renews only the serviceability
    // and fatigue values. The other situations replace the ultimate pair too, or clear all six
    // factors when the code has none in the annex.
    if (situationIndex != kAnnexSituationFatigue) {
        set->gammaC = 0;
        set->gammaS = 0;
        if (!Has_Annex_Factors(set->normCode)) {
            set->gammaCServ = set->gammaSServ = set->gammaCFat = set->gammaSFat = 0;
            return;
        }
        // Bridges have their own columns, indexed by the same situation.
        set->gammaC = bridge ? annex->gammaCBridge[situationIndex] : annex->gammaC[situationIndex];
        set->gammaS = bridge ? annex->gammaSBridge[situationIndex] : annex->gammaS[situationIndex];
    }
    set->gammaCServ = set->gammaSServ = 0;
    set->gammaCFat = set->gammaSFat = 0;
    if (!Has_Annex_Factors(set->normCode)) return;
    // Serviceability has one pair for buildings and bridges, and it does not depend on the
    // situation.
    set->gammaCServ = annex->gammaCSls;
    set->gammaSServ = annex->gammaSSls;
    set->gammaCFat =
        bridge ? annex->gammaCBridge[kAnnexSituationFatigue] : annex->gammaC[kAnnexSituationFatigue];
    set->gammaSFat =
        bridge ? annex->gammaSBridge[kAnnexSituationFatigue] : annex->gammaS[kAnnexSituationFatigue];
}

void Init_Safety_Factors(SafetyFactorSet *set) {
    if (!set) return;
    *set = SafetyFactorSet{};
    // The default code has annex factors, but the factors stay 0 until
    // Set_Safety_Factors_from_Annex is called.
    set->normCode = 4;
    set->useAnnexFactors = 1;
}

void Copy_Safety_Factors(const SafetyFactorSet *source, SafetyFactorSet *target) {
    if (!target) return;
    // A null source thus leaves the target with the defaults rather than with its old content.
    Init_Safety_Factors(target);
    if (source) *target = *source;
}

int Compare_Safety_Factors(const SafetyFactorSet *a, const SafetyFactorSet *b) {
    // A missing set counts as different, even if both are missing.
    if (!a || !b) return 0;
    if (a->useAnnexFactors != b->useAnnexFactors || a->normCode != b->normCode) return 0;
    const double pairs[6][2] = {{a->gammaC, b->gammaC},         {a->gammaS, b->gammaS},
                                {a->gammaCServ, b->gammaCServ}, {a->gammaSServ, b->gammaSServ},
                                {a->gammaCFat, b->gammaCFat},   {a->gammaSFat, b->gammaSFat}};
    // The tolerance hides small differences: 1.50 and 1.505 are equal, 1.50 and 1.52 are not.
    for (const auto &p : pairs)
        if (std::fabs(p[0] - p[1]) > 0.01) return 0;
    return 1;
}

int Write_Safety_Factors(std::FILE *file, const SafetyFactorSet *set) {
    if (!file || !set) return 1;
    // The leading 0 is the block's version, which Read_Safety_Factors checks first. The order of
    // the values after it must stay the same in both functions.
    if (std::fprintf(file, " %d\n", 0) < 0) return 1;
    if (std::fprintf(file, " %d %d", set->normCode, set->useAnnexFactors) < 0) return 1;
    if (std::fprintf(file, " %lf %lf", set->gammaC, set->gammaS) < 0) return 1;
    if (std::fprintf(file, " %lf %lf", set->gammaCServ, set->gammaSServ) < 0) return 1;
    if (std::fprintf(file, " %lf %lf", set->gammaCFat, set->gammaSFat) < 0) return 1;
    std::fprintf(file, "\n");
    return 0;
}

int Read_Safety_Factors(std::FILE *file, SafetyFactorSet *set) {
    if (!file || !set) return 1;
    // If a later read fails, the set holds the values read so far and defaults for the rest.
    Init_Safety_Factors(set);
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, 0, 0)) return 1;
    if (std::fscanf(file, "%d", &set->normCode) != 1) return 1;
    if (std::fscanf(file, "%d", &set->useAnnexFactors) != 1) return 1;
    double *values[6] = {&set->gammaC,     &set->gammaS,    &set->gammaCServ,
                         &set->gammaSServ, &set->gammaCFat, &set->gammaSFat};
    for (double *v : values)
        if (std::fscanf(file, "%lf", v) != 1) return 1;
    return 0;
}

void Print_Safety_Factors(const SafetyFactorSet *set, std::FILE *printList, int flags) {
    if (!set || !printList) return;
    const char *prefix = "";
    // The short form takes the ultimate pair without a title and ignores the limit state bits.
    if (flags & kSafetyPrintOneLine) {
        Print_Factor_Values(printList, flags, set->gammaC, set->gammaS, false);
        Write_Oli_Text(printList, "\n");
        return;
    }
    static const char *const titles[3] = {"%sTragfähigkeit"_cp, "%sGebrauchstauglichkeit"_cp,
                                          "%sErmüdung"_cp};
    // Without flags just the three titles are printed, with no factors.
    if (flags == 0) {
        for (const char *title : titles) {
            Write_Oli_Text(printList, title, prefix);
            Write_Oli_Text(printList, " \n");
        }
        return;
    }
    // Flags, titles and pairs run in parallel, so the three tables must keep one order; index 2
    // also selects the fatigue symbols. Flags of 7 print one line: the ultimate title, a colon and
    // both factors.
    const int stateFlags[3] = {kSafetyPrintUltimate, kSafetyPrintServiceability, kSafetyPrintFatigue};
    const double pairs[3][2] = {
        {set->gammaC, set->gammaS}, {set->gammaCServ, set->gammaSServ}, {set->gammaCFat, set->gammaSFat}};
    const bool both = (flags & kSafetyPrintConcrete) && (flags & kSafetyPrintSteel);
    for (int state = 0; state < 3; ++state) {
        if (!(flags & stateFlags[state])) continue;
        Write_Oli_Text(printList, titles[state], prefix);
        if (both) Write_Oli_Text(printList, ": ");
        Write_Oli_Text(printList, " ");
        Print_Factor_Values(printList, flags, pairs[state][0], pairs[state][1], state == 2);
        Write_Oli_Text(printList, "\n");
    }
}

int Is_Concrete_Program_Available() {
    // An unset or empty variable counts as not installed, so no path is built from it.
    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    const std::string path = std::string(exec) + "\\6W-KALDO\\kaldo.exe";
    // Opening for reading serves as the test for existence; the file is closed again at once.
    std::FILE *probe = Host_Fopen(path.c_str(), "rb");
    if (!probe) return 0;
    std::fclose(probe);
    return 1;
}
