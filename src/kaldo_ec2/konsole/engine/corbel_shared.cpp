/*
 * Keeps the two counters of a corbel design, sends its message rows to the error list and converts
 * its inputs and results between units. Material values are read after the usability test has
 * accepted the set; at the end of a design the closing step stores the outcome, passes the named
 * fields through the failed mark and returns the engine's code. The counters are plain globals, so
 * they must be reset between combinations.
 */
#include "kaldo_ec2/konsole/engine/corbel_shared.h"

#include <algorithm>
#include <array>

#include "foundation/units.h"
#include "host/base/cp850.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "printlist/errorlist.h"

int corbelNoteCount = 0;
int corbelExceededChecks = 0;

const char *const reportLinePrefix = "";

const char *const multiplicationDot = "╬/.╬r"_cp;

const char *Format_Corbel_Ratio(const char *format, double numeratorCm, double denominatorCm, double ratio,
                                const char *suffix) {
    static std::array<char, 400> buffer;
    int n = std::snprintf(buffer.data(), buffer.size(), format, numeratorCm, denominatorCm, ratio);
    // snprintf returns the length the text would have had, or a negative value on error. Both are
    // clamped, so the suffix starts at the terminator: a length of 450 gives 399 and leaves no
    // room for it.
    if (n < 0) n = 0;
    const std::size_t used = std::min<std::size_t>(static_cast<std::size_t>(n), buffer.size() - 1);
    std::snprintf(buffer.data() + used, buffer.size() - used, "%s", suffix);
    return buffer.data();
}

void Write_Corbel_Row(std::FILE *file, const char *text) { Write_Error_List_Row(file, 1, text); }

void Write_Corbel_Note(std::FILE *file, const char *text) {
    Write_Error_List_Row(file, 1, text);
    ++corbelNoteCount;
}

void Write_Corbel_Check(std::FILE *file, const char *text) {
    Write_Error_List_Row(file, 1, text);
    ++corbelExceededChecks;
}

int Close_Corbel_Design(Outcome outcome, StrutTieResults *result,
                        std::initializer_list<double *> markedFields) {
    result->outcome = outcome;
    // The count of exceeded checks is left as it is.
    if (outcome == Outcome::Failed) corbelNoteCount = 0;
    for (double *field : markedFields)
        *field = Marked_Value(outcome, *field);
    return outcome == Outcome::Failed ? 1 : 0;
}

void Reset_Corbel_Shared_State() { corbelNoteCount = corbelExceededChecks = 0; }

bool Corbel_Material_Usable(const MaterialSet *set) {
    // The pointers and counts are tested first because the last two conditions read entry 0.
    return set && set->concretes && set->steels && set->concreteCount >= 1 && set->steelCount >= 1 &&
           set->concretes[0].fcd > 0.001 && set->steels[0].fyd > 0.001;
}

void Read_Corbel_Material_Values(const MaterialSet &set, CorbelMaterialValues *values) {
    const ConcreteEntry &c = set.concretes[0];
    values->fck = c.fck;
    values->fcdN = c.fcd;
    values->fcd = c.fcd * 1000.0;
    values->fctm = c.fctm;
    values->classIndex = c.classIndex;
    values->oldGrade = c.classIndex;
    values->fyd = set.steels[0].fyd;
    values->gammaC = set.gammaC;
    // A set without an annex counts as not German.
    values->germanAnnex = set.annex && set.annex->naDeSwitch != 0;
}

StrutTieLengths Lengths_In_Cm(const StrutTieLengths &m) {
    // Copied member by member: a length added to the record stays 0 here until it gets its own
    // line.
    StrutTieLengths cm;
    cm.leverArm = Metres_To_Cm(m.leverArm);
    cm.effectiveDepth = Metres_To_Cm(m.effectiveDepth);
    cm.minStrutWidth = Metres_To_Cm(m.minStrutWidth);
    cm.compressionDepthFull = Metres_To_Cm(m.compressionDepthFull);
    cm.compressionDepthLimit = Metres_To_Cm(m.compressionDepthLimit);
    cm.compressionBlockDepth = Metres_To_Cm(m.compressionBlockDepth);
    cm.horizontalLeverShift = Metres_To_Cm(m.horizontalLeverShift);
    cm.ratioLeverArm = Metres_To_Cm(m.ratioLeverArm);
    cm.minCorbelHeight = Metres_To_Cm(m.minCorbelHeight);
    cm.minCorbelDepth = Metres_To_Cm(m.minCorbelDepth);
    cm.shearLeverArm = Metres_To_Cm(m.shearLeverArm);
    return cm;
}
