// The catalogue of printed quantities: the texts its helpers build from a
// row, and the rows' mark-up, which a print cannot check for itself.
#include "kaldo_ec2/quantities_127.h"

#include "host/base/cp850.h"
#include "kaldo_ec2/outcome_127.h"
#include "printlist/markup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Q = Quantity;

TEST(Quantities, TextsOfARowInItsDecimalsAndUnit) {
    struct Case {
        std::string built, expected;
    };
    const Case cases[] = {
        // 6.3462 cm² rounds to 6.35; the area's raised form runs to the line's end
        {Value_Text(Q::RequiredTieArea, 6.3462).c_str(), "6.35"},
        {Value_Unit_Text(Q::RequiredTieArea, 6.3462).c_str(), "6.35 cm²"_cp},
        {Value_Unit_Text(Q::RequiredTieArea, 6.3462, UnitSpelling::Raised).c_str(), "6.35 cm╬/2"_cp},
        {Quantity_Text(Q::RequiredTieArea, 6.3462).c_str(), "erf A╬\\s,h╬r = 6.35 cm²"_cp},
        {Quantity_Text(Q::BearingPressure, 12.3456, UnitSpelling::Raised).c_str(),
         "╠╬\\p╬r = 12.35 N/mm╬/2╬r"_cp},
        // an angle and a share follow their value without a blank
        {Value_Unit_Text(Q::StrutAngle, 33.456).c_str(), "33.5°"_cp},
        {Value_Unit_Text(Q::SharePercent, 34.56).c_str(), "35%"},
        // a ratio has no unit, and nothing follows its value
        {Quantity_Text(Q::SlendernessRatio, 0.4286).c_str(), "a/z = 0.43"},
        {Quantity_Text(Q::VerticalShareColumn, 0.6667).c_str(), "╗ = 0.667"_cp},
        {Value_Text(Q::ChosenCover, 3.0, 6).c_str(), "   3.0"},
        {Value_Unit_Text(Q::BarDiameterMm, 16.0).c_str(), "16 mm"},
        // the durability check: covers in whole mm (34.6 -> 35), the axis distance
        // in tenths of a mm, the strength in tenths of N/mm², a partial factor to 0.01
        {Quantity_Text(Q::DurabilityNominalCover, 34.6).c_str(), "c╬\\nom╬r = 35 mm"_cp},
        {Quantity_Text(Q::CoverAllowance, 10.0).c_str(), "úc = 10 mm"_cp},
        {Value_Unit_Text(Q::MinAxisDistanceMm, 44.26).c_str(), "44.3 mm"},
        {Quantity_Text(Q::CharacteristicStrength, 16.0).c_str(), "f╬\\ck╬r = 16.0 N/mm²"_cp},
        {Value_Text(Q::PartialFactor, 1.5).c_str(), "1.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.built, c.expected) << kvo::cp850::To_Utf8(c.expected);
}

TEST(Quantities, TheFailedMarkInPlaceOfTheValue) {
    const char *mark = "Fehler";
    EXPECT_STREQ(Value_Or_Failed(Q::RequiredTieArea, kFailedMark, mark).c_str(), "Fehler");
    EXPECT_STREQ(Value_Or_Failed(Q::RequiredTieArea, 0.0, mark).c_str(), "0.00");
    // A rounding residue below zero is a value that holds, not the mark.
    EXPECT_STREQ(Value_Or_Failed(Q::RequiredTieArea, -0.001, mark).c_str(), "-0.00");
    EXPECT_STREQ(Value_Or_Failed(Q::RequiredTieArea, 2.5, mark).c_str(), "2.50");
}

TEST(Quantities, AFieldFormatOfTheRowsDecimalsOutlivesTheCall) {
    EXPECT_STREQ(Field_Format(Q::RequiredTieArea, 6), "%6.2f");
    EXPECT_STREQ(Field_Format(Q::CorbelHeight, 6), "%6.1f");
    EXPECT_STREQ(Field_Format(Q::BarDiameterMm, 0), "%.0f");
    // The host's number fields keep the pointer: the same text at every call.
    EXPECT_EQ(Field_Format(Q::CorbelHeight, 6), Field_Format(Q::CorbelHeight, 6));
}

// A symbol that left its subscript open would print the value as a subscript.
bool Markup_Closed(const char *symbol) {
    bool open = false;
    for (const char *c = symbol; *c; ++c) {
        if (*c != kOliMarkup || !c[1]) continue;
        ++c;
        if (*c == '\\' || *c == '/') open = true;
        if (*c == 'r') open = false;
    }
    return !open;
}

TEST(Quantities, EveryRowClosesItsMarkupAndEveryUnitReadsInPlainText) {
    for (int k = 0; k < static_cast<int>(Q::Count); ++k) {
        const QuantityRow &row = Quantity_Row(static_cast<Q>(k));
        EXPECT_TRUE(Markup_Closed(row.symbol)) << "row " << k;
        EXPECT_GE(row.decimals, 0) << "row " << k;
        EXPECT_LE(row.decimals, 3) << "row " << k;
    }
    for (int k = 0; k < static_cast<int>(QuantityUnit::Count); ++k) {
        const UnitRow &unit = Unit_Row(static_cast<QuantityUnit>(k));
        // The plain spelling carries no mark-up, so that the plain text shows it whole.
        EXPECT_EQ(std::strchr(unit.plain, kOliMarkup), nullptr) << "unit " << k;
        char stripped[32];
        std::snprintf(stripped, sizeof stripped, "%s", unit.raised);
        Strip_Oli_Markup(stripped, 1, 0);
        // cm╬/2 reads "cm2": only the superscript's digit stands for the plain ²
        std::string plain = unit.plain;
        const std::size_t square = plain.find("²"_cp);
        if (square != std::string::npos) plain.replace(square, std::strlen("²"_cp), "2");
        EXPECT_EQ(plain, stripped) << "unit " << k;
    }
}

} // namespace
