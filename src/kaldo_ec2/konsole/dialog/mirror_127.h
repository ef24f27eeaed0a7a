// The model mirror of the input dialog: the counts, the norm and the
// switches that the sheets edit through dialog globals instead of the
// model's own fields, filled from the model before a sheet is built and
// copied back (with the tables of the pages and the data check) after every
// change. Also the check callbacks of the sheets' number fields.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

inline constexpr int kMirrorCountFields = 17;
// Where each count stands in mirrorCounts (Mirror_Count_Field's order).
enum MirrorCount : int {
    kMainTieLegs,
    kSplitVertCount,
    kSplitVertLegs,
    kSplitHorCount,
    kSplitHorLegs,
    kSuspensionCount,
    kSuspensionLegs,
    kInclinedCount,
    kInclinedLegs,
    kAnchorVertCount,
    kAnchorVertLegs,
    kAnchorHorCount,
    kAnchorHorLegs,
    kLongTopCount,
    kLongBottomCount,
    kCorbelLongTopCount,
    kCorbelLongBottomCount,
    kMirrorEnd
};
static_assert(kMirrorEnd == kMirrorCountFields, "one index per count mirror");
// Bars and legs of a group, and main-tie layers, as the sheets let them be typed.
inline constexpr double kCountFieldMax = 999.0;
inline constexpr double kLayerCountMax = 10.0;

extern int mirrorLoaded;
extern int bridgesNorm;
extern int loadShareGiven;
extern int chamfered;
extern int bearingPlate;
extern double loadSharePercent;
extern double loadShareRestPercent;
// mainTieLegs, splitVertCount, ... corbelLongBottomCount, in that order.
extern double mirrorCounts[kMirrorCountFields];
// The corbel system the previous build of the geometry section saw (-1: none).
extern int lastCorbelSystem;

// The tables of the pages (force tables, main-tie layers) into the model.
// The hook copies; it never frees rows that a shown page still points into.
using DialogTablesWriteBack = void (*)(PositionModel *model);
extern DialogTablesWriteBack dialogTablesWriteBack;
// Drops the pages' tables without copying them (a new position was
// imported); the next page build fills them from the model.
using DialogTablesDiscard = void (*)();
extern DialogTablesDiscard dialogTablesDiscard;

// The count field of index i of the choice (mirrorCounts[i] mirrors it).
int *Mirror_Count_Field(ReinforcementChoice *choice, int i);

// Fills the mirror unless it is loaded already; the three switches are
// derived when a position was loaded since the last fill.
void Copy_Model_to_Dialog(PositionModel *model);
// Copies the mirror and the tables back and runs the data check; its result
// (0 at once when the mirror is not loaded). inputsTaken, when given, sees the
// model with the dialog's inputs in it, before a switch or a rule changes any.
int Copy_Dialog_to_Model(PositionModel *model, void (*inputsTaken)(const PositionModel *) = nullptr);
// A position was loaded (start-up read, an import): the switches and the
// last corbel system are derived again from it at the next fill.
void Mark_Position_Loaded();

// Check callbacks of number fields: they return the value they were given.
double *Clamp_Percent(double *value);       // 0..100
double *Raise_to_Two(double *value);        // a value between 0.01 and 2 becomes 2
double *Set_Days_Default_28(double *value); // below 0.01 days: 28
double *Clamp_Count_Field(double *value);   // 0..999
double *Whole_Count(double *value);         // the int part of value + 0.1, as the copy back keeps it
double *Clamp_Layer_Count(double *value);   // 0..10

// Every global of the mirror back to the start (tests).
void Reset_Model_Mirror();
