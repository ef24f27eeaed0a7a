/*
 * Carries the values that the sheets edit outside the model to and from the model.
 * Copy_Model_to_Dialog fills the globals and raises mirrorLoaded; Copy_Dialog_to_Model lowers it
 * and writes them back, so the two calls take turns and a repeat of either does nothing. The
 * switches follow their own flag and outlast these rounds until another position is loaded. The
 * callbacks below correct a typed number in place.
 */
#include "kaldo_ec2/konsole/dialog/mirror_127.h"

#include <algorithm>
#include <cmath>

#include "kaldo_ec2/konsole/engine/calc_127.h"

int mirrorLoaded = 0;
int bridgesNorm = 0;
int loadShareGiven = 0;
int chamfered = 0;
int bearingPlate = 0;
double loadSharePercent = 0;
// Filled as 100 minus the share; the copy back reads loadSharePercent alone.
double loadShareRestPercent = 0;
double mirrorCounts[kMirrorCountFields] = {};
int lastCorbelSystem = -1;
DialogTablesWriteBack dialogTablesWriteBack = nullptr;
DialogTablesDiscard dialogTablesDiscard = nullptr;

namespace {

// Keeps later fills from deriving the switches again: a chamfer just switched on, its height still
// 0, would otherwise be switched off by the next fill.
int mirrorSwitchesDerived = 0;

// Index i ties each member to mirrorCounts[i], so the order must match enum MirrorCount; an entry
// moved here alone still compiles but sends counts to the wrong member.
constexpr int ReinforcementChoice::*kCountFields[kMirrorCountFields] = {
    &ReinforcementChoice::mainTieLegs,           &ReinforcementChoice::splitVertCount,
    &ReinforcementChoice::splitVertLegs,         &ReinforcementChoice::splitHorCount,
    &ReinforcementChoice::splitHorLegs,          &ReinforcementChoice::suspensionCount,
    &ReinforcementChoice::suspensionLegs,        &ReinforcementChoice::inclinedCount,
    &ReinforcementChoice::inclinedLegs,          &ReinforcementChoice::anchorVertCount,
    &ReinforcementChoice::anchorVertLegs,        &ReinforcementChoice::anchorHorCount,
    &ReinforcementChoice::anchorHorLegs,         &ReinforcementChoice::longTopCount,
    &ReinforcementChoice::longBottomCount,       &ReinforcementChoice::corbelLongTopCount,
    &ReinforcementChoice::corbelLongBottomCount,
};

// A typed count: its int part after + 0.1, within what a count field may hold.
int Count_From_Mirror(double value) {
    // std::clamp lets NaN through, and casting NaN to int is undefined. An infinity gives 0 here
    // too, not 999.
    if (!std::isfinite(value)) return 0;
    const double bounded = std::clamp(value, 0.0, kCountFieldMax);
    // The 0.1 lifts a value stored just below a whole number: 2.95 gives 3, while 2.5 gives 2.
    return static_cast<int>(bounded + 0.1);
}

void Derive_Switches(const PositionModel *model) {
    // loadShare is a fraction, so a share of 1 percent or less leaves the switch off.
    loadShareGiven = model->loadShare > 0.01 ? 1 : 0;
    chamfered = model->chamferHeight > 0.01 ? 1 : 0;
    bearingPlate = model->bearingLength > 0.01 ? 1 : 0;
    // Taking over the loaded system keeps Exchange_Member_Sizes_On_System_Change from seeing a
    // load as a system change and swapping the sizes.
    lastCorbelSystem = model->corbelSystem;
    mirrorSwitchesDerived = 1;
}

} // namespace

int *Mirror_Count_Field(ReinforcementChoice *choice, int i) {
    if (!choice || i < 0 || i >= kMirrorCountFields) return nullptr;
    return &(choice->*kCountFields[i]);
}

void Copy_Model_to_Dialog(PositionModel *model) {
    // A second fill would overwrite typed values not yet copied back.
    if (!model || mirrorLoaded) return;
    mirrorLoaded = 1;
    if (!mirrorSwitchesDerived) Derive_Switches(model);
    bridgesNorm = model->normCode != kNormBuildings ? 1 : 0;
    loadSharePercent = model->loadShare * 100.0;
    loadShareRestPercent = 100.0 - model->loadShare * 100.0;
    for (int i = 0; i < kMirrorCountFields; ++i)
        mirrorCounts[i] = model->reinforcement.*kCountFields[i];
}

int Copy_Dialog_to_Model(PositionModel *model, void (*inputsTaken)(const PositionModel *)) {
    if (!model || !mirrorLoaded) return 0;
    // Lowered before the hooks run, so a nested copy back returns 0 at once.
    mirrorLoaded = 0;
    model->normCode = bridgesNorm ? kNormBridges : kNormBuildings;
    for (int i = 0; i < kMirrorCountFields; ++i)
        model->reinforcement.*kCountFields[i] = Count_From_Mirror(mirrorCounts[i]);
    // A typed percentage always reaches the model, whatever the first position held.
    model->loadShare =
        std::clamp(std::isfinite(loadSharePercent) ? loadSharePercent : 0.0, 0.0, 100.0) * 0.01;
    // The tables go in first, so that inputsTaken sees them as well.
    if (dialogTablesWriteBack) dialogTablesWriteBack(model);
    if (inputsTaken) inputsTaken(model);
    // A cleared switch drops the value of its hidden field.
    if (Is_Load_Corbel_At_Column(*model) && !chamfered) model->chamferHeight = 0.0;
    if (!bearingPlate) model->bearingLength = 0.0;
    // Runs last, so the check judges the values left after the switches.
    return Check_Position_Data(model, nullptr, 0, 0);
}

// The switches keep their old values until the next fill derives them.
void Mark_Position_Loaded() { mirrorSwitchesDerived = 0; }

double *Clamp_Percent(double *value) {
    if (!value) return value;
    if (!(*value >= 0.0)) *value = 0.0; // a value that is no number too
    if (*value > 100.0) *value = 100.0;
    return value;
}

double *Raise_to_Two(double *value) {
    if (value && *value > 0.01 && *value < 2.0) *value = 2.0;
    return value;
}

double *Set_Days_Default_28(double *value) {
    // Written as a negated test so that NaN becomes 28 too.
    if (value && !(*value >= 0.01)) *value = 28.0;
    return value;
}

double *Clamp_Count_Field(double *value) {
    if (!value) return value;
    if (!(*value >= 0.0)) *value = 0.0;
    if (*value > kCountFieldMax) *value = kCountFieldMax;
    return value;
}

double *Whole_Count(double *value) {
    // Does no clamping: a negative or non-finite value stays as it is.
    if (value && std::isfinite(*value) && *value >= 0.0) *value = static_cast<int>(*value + 0.1);
    return value;
}

double *Clamp_Layer_Count(double *value) {
    if (!value) return value;
    if (!(*value >= 0.0)) *value = 0.0;
    if (*value > kLayerCountMax) *value = kLayerCountMax;
    return value;
}

void Reset_Model_Mirror() {
    mirrorLoaded = bridgesNorm = loadShareGiven = chamfered = bearingPlate = 0;
    loadSharePercent = loadShareRestPercent = 0.0;
    for (double &c : mirrorCounts)
        c = 0.0;
    lastCorbelSystem = -1;
    dialogTablesWriteBack = nullptr;
    dialogTablesDiscard = nullptr;
    mirrorSwitchesDerived = 0;
}
