#include "kaldo_ec2/ec2_safety_dialog.h"

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "host/base/cp850.h"

namespace {

constexpr int kRowStep = 22;
constexpr int kSecondMaterialOffset = 130;

struct LimitState {
    int flag;
    const char *label;         // both materials in one row
    const char *concreteLabel; // one row per material
    const char *steelLabel;
    const char *concreteSub, *steelSub;
    double SafetyFactorSet::*concrete;
    double SafetyFactorSet::*steel;
};

const LimitState &State(int i) {
    static const LimitState states[3] = {
        {kSafetyPrintUltimate, "Tragfähigkeit (GZT)"_cp, "Tragfähigkeit Beton"_cp,
         "Tragfähigkeit Bewehrung"_cp, "c", "s", &SafetyFactorSet::gammaC, &SafetyFactorSet::gammaS},
        {kSafetyPrintServiceability, "Gebrauchstauglichkeit (GZG)", "Gebrauchstauglichkeit Beton",
         "Gebrauchstauglichkeit Bewehrung", "c", "s", &SafetyFactorSet::gammaCServ,
         &SafetyFactorSet::gammaSServ},
        {kSafetyPrintFatigue, "Ermüdung"_cp, "Ermüdung Beton"_cp, "Ermüdung Bewehrung"_cp, "c,fat", "s,fat",
         &SafetyFactorSet::gammaCFat, &SafetyFactorSet::gammaSFat},
    };
    return states[i];
}

// gamma with its subscript, the field and its (empty) unit, the field at fx.
void Factor(int area, int fx, int y, const char *subscript, double *value, int *on) {
    Add_View_Text(area, fx - 30, y, "└"_cp, fontNormal, colourBlack, 0);
    Add_View_Text(area, fx - 22, y + 2, subscript, fontSmall, colourBlack, 0);
    Add_View_Number_Field(area, fx, y, value, "%6.2f", fontNormal, colourBlue, on);
    Set_Field_Check_Callback(area, Clamp_Not_Negative);
    Add_View_Text(area, fx + 65, y, "", fontNormal, colourGrey160, 0);
}

} // namespace

void Add_Safety_Factor_Rows(SafetyFactorSet *set, int area, int x, int *y, int enabled, int columnWidth,
                            int flags, int layout) {
    if (!set || !y) return;
    // Annex factors are shown, never typed over: only the free situation edits them.
    int *on = Take_Activity_Cell(enabled && set->useAnnexFactors == 0 ? cellEnabled : cellDisabled);
    const bool concrete = flags & kSafetyPrintConcrete, steel = flags & kSafetyPrintSteel;
    const int fx = x + columnWidth;
    for (int i = 0; i < 3; ++i) {
        const LimitState &s = State(i);
        if (!(flags & s.flag)) continue;
        if (layout == kSafetyRowsCombined) {
            if (!concrete && !steel) continue;
            Add_View_Text(area, x, *y, s.label, fontNormal, colourBlack, 0);
            if (concrete) Factor(area, fx, *y, s.concreteSub, &(set->*s.concrete), on);
            if (steel)
                Factor(area, concrete ? fx + kSecondMaterialOffset : fx, *y, s.steelSub, &(set->*s.steel),
                       on);
            *y += kRowStep;
            continue;
        }
        if (concrete) {
            Add_View_Text(area, x, *y, s.concreteLabel, fontNormal, colourBlack, 0);
            Factor(area, fx, *y, s.concreteSub, &(set->*s.concrete), on);
            *y += kRowStep;
        }
        if (steel) {
            Add_View_Text(area, x, *y, s.steelLabel, fontNormal, colourBlack, 0);
            Factor(area, fx, *y, s.steelSub, &(set->*s.steel), on);
            *y += kRowStep;
        }
    }
}
