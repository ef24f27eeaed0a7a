/*
 * Compares chosen reinforcement with required values and decides which parts of the choice sheet
 * appear. The comparisons return rows of flags and a sign, while the bar table functions carry
 * layers between the table and the model's choice. Required anchorage values can be copied over
 * the chosen ones, either directly or through a request flag held in the shared sheet state.
 * Section flags come from the corbel type and also gate some of the anchor plate warnings.
 */
#include "kaldo_ec2/konsole/dialog/choice_sheet_127.h"

#include "kaldo_ec2/outcome_127.h"

#include <algorithm>

ChoiceSheetState choiceSheet;

namespace {

RequiredRow Compare_Length_Like(double chosen, double required, int shown) {
    RequiredRow row{};
    row.shown = shown;
    // The tolerance lets a value pass slightly below the requirement: 39.95 is enough for 40, 39.8
    // is not.
    const bool enough = chosen > required - 0.1;
    // A failed required value suppresses the sign only when the chosen value is not enough; the
    // missing flag below is set in either case.
    row.sign = enough                       ? ComparisonSign::AtLeast
               : !Is_Failed_Value(required) ? ComparisonSign::Below
                                            : ComparisonSign::None;
    row.missing = Is_Failed_Value(required) ? 1 : 0;
    row.insufficient = enough ? 0 : 1;
    return row;
}

} // namespace

int Required_Values_Shown(int onlineCalculation, int resultsUpToDate) {
    return onlineCalculation != 0 && resultsUpToDate != 0 ? 1 : 0;
}

RequiredRow Compare_Required_Area(double provided, double required, int resultsShown) {
    RequiredRow row{};
    row.shown = resultsShown ? 1 : 0;
    // Here the shortfall is tested first, with a margin of 0.01: 4.995 provided satisfies 5.00
    // required, 4.98 does not.
    const bool short_ = required - 0.01 > provided;
    row.sign = short_                       ? ComparisonSign::Below
               : !Is_Failed_Value(required) ? ComparisonSign::AtLeast
                                            : ComparisonSign::None;
    row.missing = Is_Failed_Value(required) ? 1 : 0;
    row.insufficient = short_ ? 1 : 0;
    return row;
}

RequiredRow Compare_Required_Length(double chosen, double required, int resultsShown) {
    return Compare_Length_Like(chosen, required, resultsShown ? 1 : 0);
}

RequiredRow Compare_Required_Cover(double chosen, double required) {
    // Visibility depends on the requirement itself, so a cover requirement of 0.01 or less hides
    // the row whatever the state of the results.
    return Compare_Length_Like(chosen, required, required > 0.01 ? 1 : 0);
}

int Bar_Spacing_Sufficient(double chosen, double minimum) { return chosen > minimum - 0.01 ? 1 : 0; }

int Axis_Distance_Sufficient(double modelDistance, double requiredDistance) {
    return modelDistance > requiredDistance - 0.01 ? 1 : 0;
}

int Bar_Count_Of_Row(double barCount) {
    if (!(barCount > 0)) return 0; // also NaN
    // Capping before the cast keeps huge or infinite values out of the integer conversion, which
    // would be undefined for them.
    if (barCount >= kBarCountMax) return kBarCountMax;
    // Adding 0.1 before truncation rescues counts stored just below a whole number: 2.9999 gives
    // 3, but 2.5 still gives 2.
    return static_cast<int>(barCount + 0.1);
}

void Take_Bar_Table_Rows(ReinforcementChoice *choice, const BarTableRow *rows, int count) {
    if (choice == nullptr) return;
    // Missing rows or a negative count clear the layer count, and surplus rows are dropped.
    // Entries beyond the new count keep their old contents, so readers must respect
    // mainTieLayerCount.
    const int n = rows == nullptr ? 0 : std::clamp(count, 0, kMainTieLayersMax);
    for (int i = 0; i < n; ++i) {
        choice->mainTieBars[i] = Bar_Count_Of_Row(rows[i].barCount);
        choice->mainTieDiameter[i] = rows[i].diameterIndex;
    }
    choice->mainTieLayerCount = n;
}

int Make_Bar_Table_Rows(const ReinforcementChoice *choice, BarTableRow *rows) {
    if (choice == nullptr || rows == nullptr) return 0;
    const int n = std::clamp(choice->mainTieLayerCount, 0, kMainTieLayersMax);
    for (int i = 0; i < n; ++i)
        rows[i] = BarTableRow{static_cast<double>(choice->mainTieBars[i]), choice->mainTieDiameter[i], 1};
    return n;
}

void Reset_Chosen_Anchorage(PositionModel *model) {
    if (model == nullptr) return;
    ReinforcementChoice &c = model->reinforcement;
    // Each pair points at a field of the model but copies the required value, so the loop writes
    // straight into the caller's choice.
    const struct {
        double *chosen;
        double required;
    } pairs[] = {
        {&c.chosenAnchorageMainTie, model->reqAnchorMainTie},
        {&c.chosenLapLength, model->reqLapLength},
        {&c.chosenAnchorageSplitHor, model->reqAnchorSplitHor},
        {&c.chosenAnchorageInclined, model->reqAnchorInclined},
        {&c.chosenRollerMainTieK, model->reqRollerMainTieCorbel},
        {&c.chosenRollerMainTie, model->reqRollerMainTie},
        {&c.chosenRollerInclinedK, model->reqRollerInclinedCorbel},
        {&c.chosenRollerInclined, model->reqRollerInclined},
        {&c.chosenRollerSuspension, model->reqRollerSuspension},
    };
    // A requirement of 0.01 or less leaves the user's chosen value untouched instead of
    // overwriting it with zero.
    for (const auto &p : pairs)
        if (p.required > 0.01) *p.chosen = p.required;
}

void Serve_Reset_Anchorage_Request(PositionModel *model) {
    if (choiceSheet.resetAnchorageRequest == 1) Reset_Chosen_Anchorage(model);
    // Cleared even when nothing was copied, so one request is served at most once.
    choiceSheet.resetAnchorageRequest = 0;
}

int Layer_Spacing_Field_Shown(const ReinforcementChoice *choice) {
    return choice != nullptr && choice->mainTieLayerCount > 1 ? 1 : 0;
}

ChoiceSheetSections Get_Choice_Sheet_Sections(const PositionModel *model) {
    // The model is dereferenced unchecked, so callers must pass a valid one.
    const PositionModel &m = *model;
    const bool support = Is_Support_Corbel(m);
    const bool single = Is_Single_Corbel(m);
    const bool beamCorbel = Is_Beam_Corbel(m);
    const bool atBeam = Is_Load_Corbel_At_Beam(m);
    ChoiceSheetSections s{};
    s.inclined = Is_Indirect_Load(m) ? 1 : 0;
    s.splitting = single ? 1 : 0;
    s.suspension = support || atBeam || Is_Indirect_Load(m) || beamCorbel ? 1 : 0;
    // Anchorage needs a single corbel as well as a support or beam position; suspension above has
    // no such restriction.
    s.anchorage = single && (support || atBeam) ? 1 : 0;
    s.suspensionDistance = support || atBeam || beamCorbel ? 1 : 0;
    return s;
}

AnchorPlateWarnings Get_Anchor_Plate_Warnings(const PositionModel *model, int resultsShown) {
    const ChoiceSheetSections sections = Get_Choice_Sheet_Sections(model);
    AnchorPlateWarnings w{};
    w.mainTie = resultsShown && model->anchorPlateMainTie ? 1 : 0;
    w.inclined = resultsShown && sections.inclined && model->anchorPlateInclined ? 1 : 0;
    // Unlike the other two warnings, this one does not wait for shown results, only for the
    // anchorage section.
    w.beamTie = sections.anchorage && model->anchorBodiesBeamTie ? 1 : 0;
    return w;
}

void Reset_Choice_Sheet_State() { choiceSheet = ChoiceSheetState{}; }
