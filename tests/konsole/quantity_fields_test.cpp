// A window field that shows a printed quantity takes the catalogue row's
// decimals, so the dialog shows the digits the report prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kaldo_ec2/konsole/model/quantities_127.h"

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Field_Shows(Quantity quantity, int width, double value) {
    char text[64];
    std::snprintf(text, sizeof text, Field_Format(quantity, width), value);
    return text;
}
#pragma GCC diagnostic pop

TEST(QuantityFields, EveryRowsFieldShowsTheDigitsOfItsPrintedValue) {
    // 12.3456 tells 0 to 4 decimals apart; widths as the sheets' fields have them.
    for (int k = 0; k < static_cast<int>(Quantity::Count); ++k) {
        const auto q = static_cast<Quantity>(k);
        for (int width : {4, 6, 8})
            EXPECT_EQ(Field_Shows(q, width, 12.3456), Value_Text(q, 12.3456, width).c_str())
                << "row " << k << ", width " << width;
    }
}

TEST(QuantityFields, TheRequiredAreasAndTheirSumShowHundredthsOfASquareCentimetre) {
    // The sheets' "erf" fields, the load table's total and the report's lines
    // of the same values show 2.3451 cm² as 2.35.
    struct Case {
        Quantity quantity;
        int width;
        const char *shown;
    } cases[] = {
        {Quantity::RequiredTieArea, 6, "  2.35"},
        {Quantity::RequiredT3StirrupArea, 6, "  2.35"},
        {Quantity::RequiredTotalArea, 8, "    2.35"},
        {Quantity::AnchorageHeight, 6, "   2.3"}, // z_3 in cm to a tenth
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Field_Shows(c.quantity, c.width, 2.3451), c.shown);
        EXPECT_STREQ(Unit_Of(c.quantity), c.quantity == Quantity::AnchorageHeight ? "cm" : "cm\xFD");
    }
    EXPECT_STREQ(Quantity_Text(Quantity::RequiredTotalArea, 7.0).c_str(), "\xB2"
                                                                          "A\xCE\\st\xCEr = 7.00 cm\xFD");
}

} // namespace
