/*
 * Checks the conversion between UTF-8 and code page 850 both as the _cp literal and through the
 * run-time functions To_Utf8 and From_Utf8. The literal is compared byte by byte, as a whole
 * sentence and inside a static_assert. The run-time test sends the bytes 1 to 255 to UTF-8 and
 * back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/base/cp850.h"

namespace {

struct ByteCase {
    const char* converted;  // the literal after _cp
    unsigned char byte;
};

// Every character the texts of the system carry as a single byte.
TEST(Cp850Literal, ConvertsEachCharacterToItsByte) {
    const ByteCase cases[] = {
        {"╬"_cp, 0xCE}, {"«"_cp, 0xAE}, {"»"_cp, 0xAF}, {"î"_cp, 0x8C}, {"‗"_cp, 0xF2}, {"¾"_cp, 0xF3},
        {"ú"_cp, 0xA3}, {"¥"_cp, 0xBE}, {"ë"_cp, 0x89}, {"╦"_cp, 0xCB}, {"·"_cp, 0xFA}, {"²"_cp, 0xFD},
        {"║"_cp, 0xBA}, {"╠"_cp, 0xCC}, {"░"_cp, 0xB0}, {"°"_cp, 0xF8}, {"▓"_cp, 0xB2}, {"ê"_cp, 0x88},
        {"ä"_cp, 0x84}, {"ö"_cp, 0x94}, {"ü"_cp, 0x81}, {"Ä"_cp, 0x8E}, {"Ö"_cp, 0x99}, {"Ü"_cp, 0x9A},
        {"ß"_cp, 0xE1},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(std::strlen(c.converted), 1u);
        EXPECT_EQ(static_cast<unsigned char>(c.converted[0]), c.byte);
    }
}

TEST(Cp850Literal, KeepsAsciiAndLength) {
    const char* text = "Tragfähigkeit nicht gewährleistet !!"_cp;
    // In UTF-8 each "ä" takes two bytes; after the conversion it takes one, so the length equals
    // the 36 visible characters.
    EXPECT_EQ(std::strlen(text), 36u);
    EXPECT_EQ(std::string(text), std::string("Tragf\x84higkeit nicht gew\x84hrleistet !!"));
    EXPECT_STREQ(""_cp, "");
}

TEST(Cp850Literal, IsAConstantExpression) {
    constexpr const char* text = "«x»"_cp;
    static_assert(text[0] == '\xAE' && text[1] == 'x' && text[2] == '\xAF' && text[3] == '\0');
    SUCCEED();
}

TEST(Cp850Runtime, RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(kvo::cp850::From_Utf8(kvo::cp850::To_Utf8(all)), all);
    EXPECT_EQ(kvo::cp850::To_Utf8("\xCE"), "╬");
    // At run time a character outside the code page becomes a question mark.
    EXPECT_EQ(kvo::cp850::From_Utf8("5 €"), "5 ?");
}

}  // namespace
