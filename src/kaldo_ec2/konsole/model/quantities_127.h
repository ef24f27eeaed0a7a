// The catalogue of printed quantities of the corbel layer: for each value the
// prints, the report lines, the result table and the dialog's summaries
// show, its symbol (with the print list's mark-up), its unit and its
// decimals, so that a value's printed form is one row. The units have one
// table of their own, so that each unit is spelt once.
//
// Each text helper returns its text in a small record of its own, which
// lives to the end of the full expression: Write_Oli_Text(f, "%s\n",
// Quantity_Text(Quantity::RequiredTieArea, a).c_str()) is safe.
#pragma once

enum class QuantityUnit : unsigned char {
    None,
    Cm,
    Mm,
    SquareCm,     // an area
    Kn,           // a force
    NPerSquareMm, // a stress
    MnPerSquareM, // a stress in the unit of the older methods' rules
    KnM,          // a moment
    Degree,       // an angle
    Percent,
    PerMille, // a strain
    Days,
    Count
};

// How a line spells its unit. The print's mark-up raises the "2" of cm2 and
// N/mm2 with the superscript code; the report page draws both forms alike,
// but the plain text of a raised form reads "cm2". Lines whose layout is
// fixed in the raised form keep it; every other line takes the plain form.
enum class UnitSpelling : unsigned char { Plain, Raised };

struct UnitRow {
    QuantityUnit unit;
    const char *plain;  // the one spelling, CP850
    const char *raised; // the same unit in the superscript mark-up, or the plain one
    bool spaced;        // a blank between value and unit ("2.00 cm²", but "30.0°")
};

const UnitRow &Unit_Row(QuantityUnit unit);
const char *Unit_Text(QuantityUnit unit, UnitSpelling spelling = UnitSpelling::Plain);

// One key per printed quantity. Where two lines print the same symbol with
// different decimals on purpose (a fixed layout, a note that rounds), each
// has its own key, named after the line, and its row says why.
enum class Quantity : unsigned char {
    // lengths of the corbel and its member, cm
    CorbelLength,
    ChamferHeight,
    CorbelWidth,
    CorbelHeight,
    HalfCorbelHeight,
    MemberWidth,
    MemberHeight,
    BearingLength,
    BearingWidth,
    TieAxisDistance,
    MemberAxisDistance,
    EffectiveDepth,
    LeverArm,
    ShearLeverArm,
    BeamLeverArm,
    RatioLeverArm,
    TieLeverArm,
    LoadDistance,
    HorizontalForceHeight,
    EdgeDistance,
    LoadEccentricity,
    AnchorageHeight,
    CompressionDepth,
    CompressionDepthLimit,
    CompressionBlockDepth,
    HorizontalLeverShift,
    MinStrutWidth,
    MinCorbelHeight,
    MinCorbelDepth,
    // forces, kN
    VerticalForce,
    HorizontalForce,
    DesignVerticalForce,
    DesignHorizontalForce,
    SupportVerticalForce,
    SupportHorizontalForce,
    UpperShareForce,
    LowerShareForce,
    VerticalPartForce,
    InclinedPartForce,
    ColumnTieForce,
    TieForce,
    UpperTieForce,
    SuspensionForce,
    ColumnInclinedForce,
    InclinedForce,
    AnchorageForce,
    FieldAnchorageForce,
    T3Force,
    ColumnStirrupForceZ,
    StirrupForceZ,
    StirrupForceF1,
    ColumnShearAction,
    ColumnShearLimit,
    ColumnShearStirrupLimit,
    SupportStrutShearAction,
    SupportStrutShearLimit,
    SupportShearAction,
    SupportShearLimit,
    SupportShearStirrupLimit,
    // stresses
    BearingPressure,
    BearingPressureLimit,
    StrutShearStress,
    StrutShearStressLimit,
    StirrupShearStressLimit,
    StrutStress,
    StrutStressLimit,
    StrutShearStressMn,
    StrutShearStressLimitMn,
    StrutStressMn,
    StrutStressLimitMn,
    // angles, degrees
    StrutAngle,
    NodeStrutAngle,
    InclinedBarAngle,
    // ratios and shares, no unit
    SlendernessRatio,
    SlenderRatioAtHeight,
    VerticalShareColumn,
    VerticalShare,
    LoadShare,
    SharePercent,
    // materials
    SteelUltimateStrain,
    SteelDesignYield,
    SteelDesignTensile,
    SteelModulus,
    ConcreteStrainC2,
    ConcreteStrainCu2,
    ConcreteDesignStrength,
    ConcreteStrainC1,
    ConcreteStrainCu1,
    ConcreteMeanStrength,
    // the fatigue check
    FatigueStressDifference,
    FatigueStressDifferenceLimit,
    FirstLoadingAge,
    FatigueLoadingAge,
    LawStrength,
    ModularRatio,
    ModularRatioOfModuli,
    FatigueSteelTensile,
    FatigueSteelStrain,
    FatigueAxialForce,
    FatigueMoment,
    SteelStressTop,
    SteelStressBottom,
    ConcreteStressMax,
    ConcreteStressMin,
    FatigueStressRange,
    FatigueConcreteStrength,
    FatigueConcreteLimit,
    FatigueConcreteRatio,
    FatigueExtraTieArea,
    FatigueExtraStirrupArea,
    // anchorage and laps
    LoopCover,
    MandrelDiameter,
    BarDiameterMm,
    LapFactor,
    LoopFactor,
    ReducedAnchorageLength,
    RequiredAnchorageLength,
    AvailableAnchorageLength,
    // the check of the chosen reinforcement
    ChosenCover,
    NominalCover,
    ChosenAnchorageLength,
    ChosenMandrelDiameter,
    RequiredMandrelDiameter,
    MinMandrelDiameter,
    BarSpacing,
    LayerSpacing,
    ChosenBarSpacing,
    MinBarSpacing,
    BarLength,
    ChosenAxisDistance,
    ModelAxisDistance,
    ProvidedLongitudinalArea,
    ProvidedTieArea,
    ProvidedInclinedArea,
    ProvidedStirrupAreaHorizontal,
    ProvidedStirrupAreaVertical,
    ProvidedSuspensionArea,
    ProvidedFieldAnchorageArea,
    ProvidedTieAnchorageArea,
    // areas, cm²
    RequiredTieArea,
    RequiredSuspensionArea,
    RequiredStirrupArea,
    RequiredStirrupAreaHorizontal,
    RequiredStirrupAreaVertical,
    RequiredInclinedArea,
    RequiredAnchorageArea,
    RequiredFieldAnchorageArea,
    RequiredTieAnchorageArea,
    // the report's lines, the result table and the dialog's summaries
    RequiredT3StirrupArea,
    RequiredTotalArea,
    SheetRequiredCover,
    Count
};

struct QuantityRow {
    Quantity key;
    const char *symbol; // CP850 with the print list's mark-up; "" where a line spells its own
    QuantityUnit unit;
    int decimals;
};

const QuantityRow &Quantity_Row(Quantity quantity);
int Decimals_Of(Quantity quantity);
const char *Symbol_Of(Quantity quantity);
const char *Unit_Of(Quantity quantity, UnitSpelling spelling = UnitSpelling::Plain);

// A text of the catalogue; c_str() for a "%s".
struct QuantityText {
    char text[160];
    const char *c_str() const { return text; }
};

// The value alone, in its decimals ("%.*f"); a width > 0 right-aligns it.
QuantityText Value_Text(Quantity quantity, double value, int width = 0);
// The value and its unit, "12.34 cm²".
QuantityText Value_Unit_Text(Quantity quantity, double value, UnitSpelling spelling = UnitSpelling::Plain);
// "symbol = value unit", "erf A╬\s,h╬r = 12.34 cm²"; a quantity without a unit ends at the value.
QuantityText Quantity_Text(Quantity quantity, double value, UnitSpelling spelling = UnitSpelling::Plain);
// The printf format of a number field that shows the quantity ("%6.2f"),
// for the host's fields that keep a format rather than a text; the
// format lives as long as the program. width 0 to 12.
const char *Field_Format(Quantity quantity, int width);
// The value alone, or the given mark where it is the failed mark -1 of
// the interfaces (outcome_127.h).
QuantityText Value_Or_Failed(Quantity quantity, double value, const char *failedText);
