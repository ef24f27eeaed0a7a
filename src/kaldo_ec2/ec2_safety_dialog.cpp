/*
 * Lays out rows of number fields for the partial safety factors on a view area.
 * Add_Safety_Factor_Rows walks through the three limit states, takes label and member pointers
 * from State and lets Factor draw symbol, subscript and field. Factor looks up subscript and
 * allowed range in kFactorFields, the table that Safety_Factor_Fields also hands out, so display
 * and checking use the same ranges. The fields work directly on the caller's set.
 */
#include "kaldo_ec2/ec2_safety_dialog.h"

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "host/base/cp850.h"

namespace {

constexpr int kRowStep = 22;
constexpr int kSecondMaterialOffset = 130;

// Member pointers name the two factors, so one table serves whichever set is shown.
struct LimitState {
    int flag;
    const char *label;         // both materials in one row
    const char *concreteLabel; // one row per material
    const char *steelLabel;
    double SafetyFactorSet::*concrete;
    double SafetyFactorSet::*steel;
};

// Named as the hint line names a refused field: the symbol, then the limit state
// where the rows show it twice.
constexpr FieldRange Factor_Range(const char *name) { return {name, kSafetyFactorMin, kSafetyFactorMax, ""}; }
// Entries are found by their member pointer, so their order matters only for the first, which is
// the fallback of Factor_Field.
const SafetyFactorField kFactorFields[] = {
    {&SafetyFactorSet::gammaC, "c", Factor_Range("└_c (GZT)"_cp)},
    {&SafetyFactorSet::gammaS, "s", Factor_Range("└_s (GZT)"_cp)},
    {&SafetyFactorSet::gammaCServ, "c", Factor_Range("└_c (GZG)"_cp)},
    {&SafetyFactorSet::gammaSServ, "s", Factor_Range("└_s (GZG)"_cp)},
    {&SafetyFactorSet::gammaCFat, "c,fat", Factor_Range("└_c,fat"_cp)},
    {&SafetyFactorSet::gammaSFat, "s,fat", Factor_Range("└_s,fat"_cp)},
};

const SafetyFactorField &Factor_Field(double SafetyFactorSet::*factor) {
    for (const SafetyFactorField &f : kFactorFields)
        if (f.factor == factor) return f;
    // Not reached from the rows, since the table has an entry for each factor that State names.
    return kFactorFields[0];
}

// i must lie between 0 and 2; the index is not checked.
const LimitState &State(int i) {
    static const LimitState states[3] = {
        {kSafetyPrintUltimate, "Tragfähigkeit (GZT)"_cp, "Tragfähigkeit Beton"_cp,
         "Tragfähigkeit Bewehrung"_cp, &SafetyFactorSet::gammaC, &SafetyFactorSet::gammaS},
        {kSafetyPrintServiceability, "Gebrauchstauglichkeit (GZG)", "Gebrauchstauglichkeit Beton",
         "Gebrauchstauglichkeit Bewehrung", &SafetyFactorSet::gammaCServ, &SafetyFactorSet::gammaSServ},
        {kSafetyPrintFatigue, "Ermüdung"_cp, "Ermüdung Beton"_cp, "Ermüdung Bewehrung"_cp,
         &SafetyFactorSet::gammaCFat, &SafetyFactorSet::gammaSFat},
    };
    return states[i];
}

// gamma with its subscript, the field and its (empty) unit, the field at fx.
void Factor(int area, int fx, int y, SafetyFactorSet *set, double SafetyFactorSet::*factor, int *on,
            FieldRangeTaken taken) {
    const SafetyFactorField &f = Factor_Field(factor);
    // The field gets this address, so the set has to stay in place as long as the rows are in use.
    double *value = &(set->*factor);
    Add_View_Text(area, fx - 30, y, "└"_cp, fontNormal, colourBlack, 0);
    Add_View_Text(area, fx - 22, y + 2, f.subscript, fontSmall, colourBlack, 0);
    Add_View_Number_Field(area, fx, y, value, "%6.2f", fontNormal, colourBlue, on);
    // Must directly follow the number field, because the range is registered for the field added
    // last.
    if (taken)
        taken(area, value, f.range);
    else
        Set_Field_Check_Callback(area, Clamp_Not_Negative);
    Add_View_Text(area, fx + 65, y, "", fontNormal, colourGrey160, 0);
}

} // namespace

void Add_Safety_Factor_Rows(SafetyFactorSet *set, int area, int x, int *y, int enabled, int columnWidth,
                            int flags, int layout, FieldRangeTaken taken) {
    if (!set || !y) return;
    // Annex factors are shown, never typed over: only the free situation edits them.
    int *on = Take_Activity_Cell(enabled && set->useAnnexFactors == 0 ? cellEnabled : cellDisabled);
    const bool concrete = flags & kSafetyPrintConcrete, steel = flags & kSafetyPrintSteel;
    const int fx = x + columnWidth;
    for (int i = 0; i < 3; ++i) {
        const LimitState &s = State(i);
        if (!(flags & s.flag)) continue;
        if (layout == kSafetyRowsCombined) {
            // Without a material there is no row, and *y stays where it is.
            if (!concrete && !steel) continue;
            Add_View_Text(area, x, *y, s.label, fontNormal, colourBlack, 0);
            if (concrete) Factor(area, fx, *y, set, s.concrete, on, taken);
            // Reinforcement moves to the second column only beside concrete. With x 10 and a
            // column width of 200 concrete sits at 210 and reinforcement at 340; alone,
            // reinforcement takes 210.
            if (steel) Factor(area, concrete ? fx + kSecondMaterialOffset : fx, *y, set, s.steel, on, taken);
            *y += kRowStep;
            continue;
        }
        // Here a limit state with both materials takes two rows and moves *y on by 44 pixels.
        if (concrete) {
            Add_View_Text(area, x, *y, s.concreteLabel, fontNormal, colourBlack, 0);
            Factor(area, fx, *y, set, s.concrete, on, taken);
            *y += kRowStep;
        }
        if (steel) {
            Add_View_Text(area, x, *y, s.steelLabel, fontNormal, colourBlack, 0);
            Factor(area, fx, *y, set, s.steel, on, taken);
            *y += kRowStep;
        }
    }
}

// The span points to a static table and stays valid for the whole run of the program.
std::span<const SafetyFactorField> Safety_Factor_Fields() { return kFactorFields; }
