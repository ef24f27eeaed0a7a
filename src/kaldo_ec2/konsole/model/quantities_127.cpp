#include "kaldo_ec2/konsole/model/quantities_127.h"

#include <cstdio>
#include <iterator>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/model/outcome_127.h"

namespace {

using U = QuantityUnit;
using Q = Quantity;

constexpr UnitRow kUnits[] = {
    {U::None, "", "", false},
    {U::Cm, "cm", "cm", true},
    {U::Mm, "mm", "mm", true},
    // The raised area runs to the line's end, where every such line puts it.
    {U::SquareCm, "cm²"_cp, "cm╬/2"_cp, true},
    {U::Kn, "kN", "kN", true},
    {U::NPerSquareMm, "N/mm²"_cp, "N/mm╬/2╬r"_cp, true},
    {U::MnPerSquareM, "MN/m²"_cp, "MN/m╬/2╬r"_cp, true},
    {U::KnM, "kNm", "kNm", true},
    {U::Degree, "°"_cp, "°"_cp, false},
    {U::Percent, "%", "%", false},
    {U::PerMille, "ë"_cp, "ë"_cp, false},
    {U::Days, "d", "d", true},
};
static_assert(std::size(kUnits) == static_cast<std::size_t>(U::Count), "one row per unit");

constexpr bool Units_In_Order() {
    for (std::size_t i = 0; i < std::size(kUnits); ++i)
        if (static_cast<std::size_t>(kUnits[i].unit) != i) return false;
    return true;
}
static_assert(Units_In_Order(), "the unit rows stand at their values");

// Where the two engines' prints fix different decimals for one symbol, each
// line has its row; one edit here aligns them.
constexpr QuantityRow kQuantities[] = {
    // lengths
    {Q::CorbelLength, "l╬\\k╬r"_cp, U::Cm, 1},
    {Q::ChamferHeight, "h╬\\k╬r'"_cp, U::Cm, 1},
    {Q::CorbelWidth, "b╬\\k╬r"_cp, U::Cm, 1},
    {Q::CorbelHeight, "h╬\\k╬r"_cp, U::Cm, 1},
    {Q::HalfCorbelHeight, "", U::Cm, 1},
    {Q::MemberWidth, "b", U::Cm, 1},
    {Q::MemberHeight, "h", U::Cm, 1},
    {Q::BearingLength, "l╬\\p╬r"_cp, U::Cm, 1},
    {Q::BearingWidth, "b╬\\p╬r"_cp, U::Cm, 1},
    {Q::TieAxisDistance, "d╬\\1k╬r"_cp, U::Cm, 1},
    {Q::MemberAxisDistance, "d╬\\1╬r"_cp, U::Cm, 1},
    {Q::EffectiveDepth, "d╬\\k╬r"_cp, U::Cm, 1},
    {Q::LeverArm, "z╬\\k╬r"_cp, U::Cm, 1},
    {Q::ShearLeverArm, "z╬\\Q╬r"_cp, U::Cm, 1},
    {Q::BeamLeverArm, "z", U::Cm, 1},
    {Q::RatioLeverArm, "z╬\\V╬r"_cp, U::Cm, 1},
    {Q::TieLeverArm, "z╬\\A+H╬r"_cp, U::Cm, 1},
    {Q::LoadDistance, "úa"_cp, U::Cm, 1},
    {Q::HorizontalForceHeight, "úh"_cp, U::Cm, 1},
    {Q::EdgeDistance, "e╬\\1╬r"_cp, U::Cm, 1},
    {Q::LoadEccentricity, "e"_cp, U::Cm, 1},
    {Q::AnchorageHeight, "z╬\\3╬r"_cp, U::Cm, 1},
    // The depth to its limit in mm, the limit itself in cm as it is ruled.
    {Q::CompressionDepth, "x", U::Cm, 2},
    {Q::CompressionDepthLimit, "zul x", U::Cm, 1},
    {Q::CompressionBlockDepth, "x╬\\c╬r"_cp, U::Cm, 2},
    {Q::HorizontalLeverShift, "úa╬\\c╬r"_cp, U::Cm, 1},
    {Q::MinStrutWidth, "min b", U::Cm, 1},
    {Q::MinCorbelHeight, "min h╬\\k╬r"_cp, U::Cm, 1},
    {Q::MinCorbelDepth, "min d╬\\k╬r"_cp, U::Cm, 1},
    // forces; the detailed preface rounds the loads to 0.1 kN, the short
    // one of a combination gives them to 0.01 kN
    {Q::VerticalForce, "A", U::Kn, 1},
    {Q::HorizontalForce, "H", U::Kn, 1},
    {Q::DesignVerticalForce, "A", U::Kn, 2},
    {Q::DesignHorizontalForce, "H", U::Kn, 2},
    {Q::SupportVerticalForce, "A = A╬\\v╬r"_cp, U::Kn, 2},
    {Q::SupportHorizontalForce, "H = A╬\\h╬r"_cp, U::Kn, 2},
    {Q::UpperShareForce, "A╬\\oben╬r"_cp, U::Kn, 2},
    {Q::LowerShareForce, "A╬\\unten╬r"_cp, U::Kn, 1},
    {Q::VerticalPartForce, "A", U::Kn, 2},
    {Q::InclinedPartForce, "A╬\\S╬r"_cp, U::Kn, 2},
    {Q::ColumnTieForce, "Z╬\\A+H╬r"_cp, U::Kn, 1},
    {Q::TieForce, "Z╬\\A+H╬r"_cp, U::Kn, 2},
    {Q::UpperTieForce, "Z╬\\A╬r"_cp, U::Kn, 2},
    {Q::SuspensionForce, "Z╬\\V╬r"_cp, U::Kn, 2},
    {Q::ColumnInclinedForce, "Z╬\\S╬r"_cp, U::Kn, 1},
    {Q::InclinedForce, "Z╬\\S╬r"_cp, U::Kn, 2},
    {Q::AnchorageForce, "Z╬\\V,1╬r"_cp, U::Kn, 2},
    {Q::FieldAnchorageForce, "Z╬\\h1╬r"_cp, U::Kn, 2},
    {Q::T3Force, "T╬\\3╬r"_cp, U::Kn, 2},
    {Q::ColumnStirrupForceZ, "Z'", U::Kn, 1},
    {Q::StirrupForceZ, "Z'", U::Kn, 2},
    {Q::StirrupForceF1, "F╬\\1╬r"_cp, U::Kn, 2},
    {Q::ColumnShearAction, "V╬\\Ed╬r"_cp, U::Kn, 1},
    {Q::ColumnShearLimit, "V╬\\Rd,max╬r"_cp, U::Kn, 1},
    {Q::ColumnShearStirrupLimit, "V╬\\Rd,ct╬r"_cp, U::Kn, 1},
    {Q::SupportStrutShearAction, "V╬\\Ed╬r"_cp, U::Kn, 1},
    {Q::SupportStrutShearLimit, "V╬\\Rd,max╬r"_cp, U::Kn, 1},
    {Q::SupportShearAction, "V╬\\Ed╬r"_cp, U::Kn, 2},
    {Q::SupportShearLimit, "V╬\\Rd,max╬r"_cp, U::Kn, 2},
    {Q::SupportShearStirrupLimit, "V╬\\Rd,c╬r"_cp, U::Kn, 2},
    // stresses
    {Q::BearingPressure, "╠╬\\p╬r"_cp, U::NPerSquareMm, 2},
    {Q::BearingPressureLimit, "╠╬\\Rd,max╬r"_cp, U::NPerSquareMm, 2},
    {Q::StrutShearStress, "Í╬\\0╬r"_cp, U::NPerSquareMm, 2},
    {Q::StrutShearStressLimit, "Í╬\\03╬r"_cp, U::NPerSquareMm, 2},
    {Q::StirrupShearStressLimit, "", U::NPerSquareMm, 2},
    {Q::StrutStress, "╠╬\\d╬r"_cp, U::NPerSquareMm, 2},
    {Q::StrutStressLimit, "zul ╠╬\\d╬r"_cp, U::NPerSquareMm, 2},
    // The older methods' rules state their stresses in MN/m²; the prints keep that unit.
    {Q::StrutShearStressMn, "Í╬\\0╬r"_cp, U::MnPerSquareM, 2},
    {Q::StrutShearStressLimitMn, "Í╬\\03╬r"_cp, U::MnPerSquareM, 2},
    {Q::StrutStressMn, "╠╬\\d╬r"_cp, U::MnPerSquareM, 2},
    {Q::StrutStressLimitMn, "zul ╠╬\\d╬r"_cp, U::MnPerSquareM, 2},
    // angles
    {Q::StrutAngle, "╩"_cp, U::Degree, 1},
    {Q::NodeStrutAngle, "╩╬\\A╬r"_cp, U::Degree, 1},
    {Q::InclinedBarAngle, "║"_cp, U::Degree, 1},
    // ratios and shares
    {Q::SlendernessRatio, "a/z", U::None, 2},
    {Q::SlenderRatioAtHeight, "úa/h╬\\k╬r"_cp, U::None, 2},
    // The column print gives zeta to three places, the support print to two.
    {Q::VerticalShareColumn, "╗"_cp, U::None, 3},
    {Q::VerticalShare, "╗"_cp, U::None, 2},
    {Q::LoadShare, "", U::None, 2},
    {Q::SharePercent, "", U::Percent, 0},
    // materials
    {Q::SteelUltimateStrain, "¥╬\\ud╬r"_cp, U::PerMille, 1},
    {Q::SteelDesignYield, "f╬\\yd╬r"_cp, U::NPerSquareMm, 2},
    {Q::SteelDesignTensile, "f╬\\td╬r"_cp, U::NPerSquareMm, 2},
    {Q::SteelModulus, "E╬\\s╬r"_cp, U::NPerSquareMm, 1},
    {Q::ConcreteStrainC2, "¥╬\\c2╬r"_cp, U::PerMille, 2},
    {Q::ConcreteStrainCu2, "¥╬\\cu2╬r"_cp, U::PerMille, 2},
    {Q::ConcreteDesignStrength, "f╬\\cd╬r"_cp, U::NPerSquareMm, 2},
    {Q::ConcreteStrainC1, "¥╬\\c1╬r"_cp, U::PerMille, 2},
    {Q::ConcreteStrainCu1, "¥╬\\cu1╬r"_cp, U::PerMille, 2},
    {Q::ConcreteMeanStrength, "f╬\\cm╬r"_cp, U::NPerSquareMm, 2},
    // the fatigue check: the input echo gives the stress range to 0.1 and
    // the age in whole days, the check's own lines the limit it compares
    {Q::FatigueStressDifference, "ú╠╬\\s╬r"_cp, U::NPerSquareMm, 1},
    {Q::FatigueStressDifferenceLimit, "zul ú╠╬\\s╬r"_cp, U::NPerSquareMm, 0},
    {Q::FirstLoadingAge, "t╬\\0╬r"_cp, U::Days, 0},
    {Q::FatigueLoadingAge, "t╬\\0╬r"_cp, U::Days, 1},
    // the stress-strain laws' strengths to 0.1 N/mm², where the protocol's
    // material values give 0.01
    {Q::LawStrength, "", U::NPerSquareMm, 1},
    {Q::ModularRatio, "║╬\\E╬r"_cp, U::None, 1},
    {Q::ModularRatioOfModuli, "║╬\\E╬r = E╬\\s╬r/E╬\\c╬r"_cp, U::None, 2},
    {Q::FatigueSteelTensile, "f╬\\t╬r"_cp, U::NPerSquareMm, 1},
    {Q::FatigueSteelStrain, "¥╬\\uk╬r"_cp, U::PerMille, 0},
    {Q::FatigueAxialForce, "N╬\\Ed╬r = H"_cp, U::Kn, 2},
    {Q::FatigueMoment, "", U::KnM, 2},
    {Q::SteelStressTop, "╠╬\\s,O╬r"_cp, U::NPerSquareMm, 2},
    {Q::SteelStressBottom, "╠╬\\s,U╬r"_cp, U::NPerSquareMm, 2},
    {Q::ConcreteStressMax, "|╠╬\\c,max╬r|"_cp, U::NPerSquareMm, 2},
    {Q::ConcreteStressMin, "|╠╬\\c,min╬r|"_cp, U::NPerSquareMm, 2},
    {Q::FatigueStressRange, "vorh ú╠╬\\s╬r = ╠╬\\s,O╬r-╠╬\\s,U╬r"_cp, U::NPerSquareMm, 2},
    {Q::FatigueConcreteStrength, "f╬\\cd,fat╬r"_cp, U::NPerSquareMm, 2},
    {Q::FatigueConcreteLimit, "", U::None, 1},
    {Q::FatigueConcreteRatio, "", U::None, 2},
    {Q::FatigueExtraTieArea, "úA╬\\s,h,fat╬r"_cp, U::SquareCm, 2},
    {Q::FatigueExtraStirrupArea, "", U::SquareCm, 2},
    // anchorage and laps; the length reduced by alpha_5 is shown before
    // the design length rounds it to 0.1 cm
    {Q::LoopCover, "min c", U::Cm, 1},
    {Q::MandrelDiameter, "D", U::Cm, 1},
    {Q::BarDiameterMm, "î"_cp, U::Mm, 0},
    {Q::LapFactor, "║╬\\6╬r"_cp, U::None, 2},
    {Q::LoopFactor, "║╬\\i╬r"_cp, U::None, 2},
    {Q::ReducedAnchorageLength, "", U::Cm, 2},
    {Q::RequiredAnchorageLength, "erf l╬\\v╬r"_cp, U::Cm, 1},
    {Q::AvailableAnchorageLength, "vorh l╬\\v╬r"_cp, U::Cm, 1},
    // the check of the chosen reinforcement: the chosen cover and axis
    // distances as entered, to 0.1 cm what the rules and the model give,
    // the layer's spacing to 0.1 cm beside its area and to 0.01 cm in the
    // check of its minimum
    {Q::ChosenCover, "", U::Cm, 1},
    {Q::NominalCover, "", U::Cm, 2},
    {Q::ChosenAnchorageLength, "gew l╬\\v╬r"_cp, U::Cm, 1},
    {Q::ChosenMandrelDiameter, "gew D", U::Cm, 1},
    {Q::RequiredMandrelDiameter, "erf D", U::Cm, 1},
    {Q::MinMandrelDiameter, "D╬\\min,k╬r"_cp, U::Cm, 1},
    {Q::BarSpacing, "", U::Cm, 1},
    {Q::LayerSpacing, "d╬\\v╬r"_cp, U::Cm, 1},
    {Q::ChosenBarSpacing, "", U::Cm, 2},
    {Q::MinBarSpacing, "", U::Cm, 1},
    {Q::BarLength, "l╬\\s╬r"_cp, U::Cm, 1},
    {Q::ChosenAxisDistance, "", U::Cm, 2},
    {Q::ModelAxisDistance, "", U::Cm, 1},
    {Q::ProvidedLongitudinalArea, "", U::SquareCm, 2},
    {Q::ProvidedTieArea, "vorh A╬\\s,h╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedInclinedArea, "vorh A╬\\s,s╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedStirrupAreaHorizontal, "vorh A╬\\sb,h╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedStirrupAreaVertical, "vorh A╬\\sb,v╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedSuspensionArea, "vorh A╬\\s,v╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedFieldAnchorageArea, "vorh A╬\\s,h1╬r"_cp, U::SquareCm, 2},
    {Q::ProvidedTieAnchorageArea, "vorh A╬\\sb,v1╬r"_cp, U::SquareCm, 2},
    // areas
    {Q::RequiredTieArea, "erf A╬\\s,h╬r"_cp, U::SquareCm, 2},
    {Q::RequiredSuspensionArea, "erf A╬\\s,v╬r"_cp, U::SquareCm, 2},
    {Q::RequiredStirrupArea, "", U::SquareCm, 2},
    {Q::RequiredStirrupAreaHorizontal, "erf A╬\\sb,h╬r"_cp, U::SquareCm, 2},
    {Q::RequiredStirrupAreaVertical, "erf A╬\\sb,v╬r"_cp, U::SquareCm, 2},
    {Q::RequiredInclinedArea, "erf A╬\\s,s╬r"_cp, U::SquareCm, 2},
    {Q::RequiredAnchorageArea, "erf A╬\\s,v1╬r"_cp, U::SquareCm, 2},
    {Q::RequiredFieldAnchorageArea, "erf A╬\\s,h1╬r"_cp, U::SquareCm, 2},
    {Q::RequiredTieAnchorageArea, "erf A╬\\sb,v1╬r"_cp, U::SquareCm, 2},
    // the report's lines, the result table and the dialog's summaries
    {Q::RequiredT3StirrupArea, "erf A╬\\s,v2╬r"_cp, U::SquareCm, 2},
    {Q::RequiredTotalArea, "▓A╬\\st╬r"_cp, U::SquareCm, 2},
    // The sheet's narrow field gives the required cover to 0.1 cm; the
    // check of the chosen reinforcement prints it to 0.01 cm.
    {Q::SheetRequiredCover, "", U::Cm, 1},
};
static_assert(std::size(kQuantities) == static_cast<std::size_t>(Q::Count), "one row per quantity");

constexpr bool Quantities_In_Order() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i)
        if (static_cast<std::size_t>(kQuantities[i].key) != i) return false;
    return true;
}
static_assert(Quantities_In_Order(), "the quantity rows stand at their keys");

} // namespace

const UnitRow &Unit_Row(QuantityUnit unit) { return kUnits[static_cast<std::size_t>(unit)]; }

const char *Unit_Text(QuantityUnit unit, UnitSpelling spelling) {
    const UnitRow &row = Unit_Row(unit);
    return spelling == UnitSpelling::Raised ? row.raised : row.plain;
}

const QuantityRow &Quantity_Row(Quantity quantity) { return kQuantities[static_cast<std::size_t>(quantity)]; }
int Decimals_Of(Quantity quantity) { return Quantity_Row(quantity).decimals; }
const char *Symbol_Of(Quantity quantity) { return Quantity_Row(quantity).symbol; }
const char *Unit_Of(Quantity quantity, UnitSpelling spelling) {
    return Unit_Text(Quantity_Row(quantity).unit, spelling);
}

QuantityText Value_Text(Quantity quantity, double value, int width) {
    QuantityText t;
    std::snprintf(t.text, sizeof t.text, "%*.*f", width, Decimals_Of(quantity), value);
    return t;
}

namespace {

// "prefix value unit" in the row's decimals and its unit's spelling.
QuantityText Compose(const char *prefix, Quantity quantity, double value, UnitSpelling spelling) {
    const QuantityRow &row = Quantity_Row(quantity);
    const UnitRow &unit = Unit_Row(row.unit);
    QuantityText t;
    std::snprintf(t.text, sizeof t.text, "%s%.*f%s%s", prefix, row.decimals, value, unit.spaced ? " " : "",
                  spelling == UnitSpelling::Raised ? unit.raised : unit.plain);
    return t;
}

} // namespace

QuantityText Value_Unit_Text(Quantity quantity, double value, UnitSpelling spelling) {
    return Compose("", quantity, value, spelling);
}

QuantityText Quantity_Text(Quantity quantity, double value, UnitSpelling spelling) {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%s = ", Symbol_Of(quantity));
    return Compose(prefix, quantity, value, spelling);
}

const char *Field_Format(Quantity quantity, int width) {
    constexpr int kWidths = 13, kDecimals = 10;
    // Every width and number of decimals once, so that a field may keep the pointer.
    static const auto formats = [] {
        struct Table {
            char text[kWidths][kDecimals][8];
        } table{};
        for (int w = 0; w < kWidths; ++w)
            for (int d = 0; d < kDecimals; ++d)
                if (w > 0)
                    std::snprintf(table.text[w][d], sizeof table.text[w][d], "%%%d.%df", w, d);
                else
                    std::snprintf(table.text[w][d], sizeof table.text[w][d], "%%.%df", d);
        return table;
    }();
    const int w = width < 0 ? 0 : width >= kWidths ? kWidths - 1 : width;
    const int d = Decimals_Of(quantity);
    return formats.text[w][d < 0 ? 0 : d >= kDecimals ? kDecimals - 1 : d];
}

QuantityText Value_Or_Failed(Quantity quantity, double value, const char *failedText) {
    if (!Is_Failed_Value(value)) return Value_Text(quantity, value);
    QuantityText t;
    std::snprintf(t.text, sizeof t.text, "%s", failedText ? failedText : "");
    return t;
}
