// Every typed number field of the three sheets described once: what its row
// shows (label, symbol, format, unit), what it takes (its range) and the rule
// run on an accepted value. The sheets place fields by their name here only,
// so that no field can be shown without its range.
#pragma once

#include <span>

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

enum class TypedField {
    // sheet 1, the member and the corbel
    MemberHeight,
    MemberWidth,
    MemberAxisDistance,
    EdgeDistance,
    CorbelHeight,
    CorbelLength,
    ChamferHeight,
    TieAxisDistance,
    LoadDistance,
    LoadHeight,
    BearingLength,
    BearingWidth,
    // sheet 1, user-defined materials
    SteelYield,
    SteelTensile,
    SteelStrain,
    SteelModulus,
    Density,
    ConcreteStrength,
    ConcreteStrainPeak,
    ConcreteStrainUltimate,
    ParabolaExponent,
    ConcreteModulus,
    // sheet 2
    LoadShare,
    InclinedBarAngle,
    FatigueStressDifference,
    FirstLoadingAge,
    StrutAngle,
    // sheet 2, columns of the force tables in either unit of the table
    ForceH,
    ForceA,
    ForceHNewton,
    ForceANewton,
    // sheet 3, the chosen reinforcement: covers, spacings and chosen lengths; a
    // symbol that differs by the system is a field of its own
    CoverVertical,
    CoverHorizontal,
    MainTieSpacing,
    SuspensionSpacing,
    LayerSpacing,
    SuspensionBarSpacing,
    AnchorageMainTie,
    AnchorageMainTieColumn,
    LapLength,
    AnchorageSplitHor,
    AnchorageInclined,
    AnchorageInclinedColumn,
    RollerMainTieCorbel,
    RollerMainTie,
    RollerMainTieColumn,
    RollerInclinedCorbel,
    RollerInclined,
    RollerInclinedColumn,
    RollerSuspension,
    // sheet 3, bars and legs of the groups, named by the group the sheet shows
    MainTieLegs,
    SplitVertCount,
    SplitVertLegs,
    SplitHorCount,
    SplitHorLegs,
    SuspensionCount,
    SuspensionLegs,
    InclinedCount,
    AnchorVertCount,
    AnchorVertLegs,
    AnchorHorCount,
    AnchorHorLegs,
    BeamLongTopCount,
    BeamLongBottomCount,
    ColumnLongLeftCount,
    ColumnLongRightCount,
    FieldLongTopCount,
    FieldLongBottomCount,
    CorbelLongTopCount,
    CorbelLongBottomCount,
    // the bars of a main-tie layer, a column of the layer table
    LayerBarCount,
    Count
};

struct FieldSpec {
    TypedField field;
    // The value the field edits for this model (which member shows as h or b
    // depends on the system); nullptr for a table's column, whose rows hold it.
    double *(*value)(PositionModel &m);
    // Row label of Add_Field_Rows; nullptr where the page labels a row of several fields.
    const char *label;
    // Symbol before the field ("": none); the range names it as letter_subscript,
    // followed by its group in brackets where the sheet shows the symbol twice.
    const char *letter, *subscript;
    const char *format;
    // What the field takes; its unit ("" none) is the one shown after the field.
    FieldRange range;
    ViewNumberCheck rule = Clamp_Not_Negative;
};

const FieldSpec &Field_Spec(TypedField field);
std::span<const FieldSpec> Field_Specs();
