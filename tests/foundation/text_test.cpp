#include "foundation/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/base/cp850.h"
#include "host/pixels.h"
#include "support/support.h"

namespace {

class Text : public kvo::test::HostTest {};

TEST_F(Text, InPlaceOperations) {
    struct Case {
        const char *name;
        int (*op)(char *);
        const char *input;
        const char *output;
        int result;
    };
    const Case cases[] = {
        {"tildes only", Convert_Tildes_to_Blanks, "~~~", "   ", 0},
        {"tilde inside", Convert_Tildes_to_Blanks, "a~b", "a b", 1},
        {"tildes of empty", Convert_Tildes_to_Blanks, "", "", 0},
        {"blanks to tildes", Convert_Blanks_to_Tildes, " a b", "~a~b", 1},
        {"trim", Trim_Blanks, "  ab  ", "ab", 1},
        {"trim blanks only", Trim_Blanks, "   ", "", 1},
        {"trim empty", Trim_Blanks, "", "", 0},
        {"remove all", Remove_All_Blanks, " a b c ", "abc", 1},
        {"remove all of blanks", Remove_All_Blanks, "  ", "", 0},
        {"blanks to ?", Convert_Blanks_to_Question_Marks, "a b ", "a?b?", 4},
        {"? to blanks", Convert_Question_Marks_to_Blanks, "?x?", " x ", 3},
    };
    for (const auto &c : cases) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", c.input);
        EXPECT_EQ(c.op(buffer), c.result) << c.name;
        EXPECT_STREQ(buffer, c.output) << c.name;
    }

    // Trailing blanks go; a line break goes only with a blank before it.
    char a[] = "abc \n";
    Trim_Trailing_Blanks(a);
    EXPECT_STREQ(a, "abc");
    char b[] = "abc\n";
    Trim_Trailing_Blanks(b);
    EXPECT_STREQ(b, "abc\n");
    Trim_Trailing_Blanks(nullptr);

    char pad[8] = "ab";
    Pad_with_Blanks(pad, 5);
    EXPECT_STREQ(pad, "ab  "); // size - 1 = 4 characters
    char cut[8] = "abcdef";
    Pad_with_Blanks(cut, 5);
    EXPECT_STREQ(cut, "abcd");

    // Only a..z change: ä (0x84) stays.
    std::string upper = "straße ä"_cp;
    Convert_to_Upper_Case(upper.data());
    EXPECT_EQ(upper, "STRAßE ä"_cp);
}

TEST_F(Text, CopiesKeepTheirBounds) {
    // A field of 40 blanks takes the first 40 of 48 characters.
    const std::string source(48, 'x');
    char field[41];
    std::memset(field, ' ', 40);
    field[40] = '\0';
    Copy_Text_Bounded(field, source.c_str(), 41);
    EXPECT_EQ(std::string(field), std::string(40, 'x'));
    char empty[41] = "";
    Copy_Text_Bounded(empty, "abc", 41);
    EXPECT_STREQ(empty, ""); // an empty destination is not a prepared field

    char fill[8];
    std::memset(fill, 'q', sizeof fill);
    Copy_String_Fill(fill, "abcdefghij", 8);
    EXPECT_STREQ(fill, "abcdefg");
    Copy_String_Fill(fill, "ab", 8);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(fill[i], '\0');

    char padded[8];
    EXPECT_STREQ(Copy_String_Pad(padded, "abc", 5), "abc  ");
    EXPECT_STREQ(Copy_String_Pad(padded, "abcdefg", 5), "abcde");

    EXPECT_STREQ(Get_Trimmed_Copy("  ab c  "), "ab c");
    EXPECT_STREQ(Get_Trimmed_Copy("   "), "");
    EXPECT_STREQ(Get_Fixed_Width_Copy("ab", 4), "ab  ");
    EXPECT_STREQ(Get_Fixed_Width_Copy("abcdef", 4), "abcd");
    EXPECT_EQ(std::strlen(Get_Fixed_Width_Copy("a", 2000)), 511u);
    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);

    // 100 characters fit, 101 give an empty text.
    EXPECT_EQ(std::strlen(Format_Short_Text("%0100d", 7)), 100u);
    EXPECT_STREQ(Format_Short_Text("%0101d", 7), "");
    EXPECT_STREQ(Format_Short_Text("DATEI %s", "LESEN"), "DATEI LESEN");
}

TEST_F(Text, WidthsAndCodePages) {
    // The system font is 8 pixels a character; the dialog font measures each letter.
    EXPECT_EQ(Get_Text_Width_Px("abc"), 3 * 8);
    EXPECT_EQ(Get_Text_Width_Px(nullptr), 0);
    Pop_RFont(0x1000);
    const int dialogWidth = pxQTxX("ab", 2).right;
    Push_RFont();
    Pop_RFont(7);
    EXPECT_EQ(Get_Text_Width_In_Font("ab", 0x1000), dialogWidth);
    EXPECT_LT(dialogWidth, 2 * 8);
    EXPECT_EQ(Current_RFont(), 7); // restored
    Push_RFont();

    // "Größe Übung" in the ANSI code page and in CP850.
    const std::string ansi = "Gr\xF6\xDF"
                             "e \xDC"
                             "bung";
    const std::string cp850 = "Größe Übung"_cp;
    EXPECT_EQ(Convert_Ansi_to_Cp850(ansi.c_str()), cp850);
    EXPECT_EQ(Convert_Cp850_to_Ansi(cp850.c_str()), ansi);
    // Every pair maps both ways; é (0x82 in CP850) is no German letter and stays.
    const std::string all = "ÄÖÜßäöüé"_cp;
    EXPECT_EQ(Convert_Ansi_to_Cp850(Convert_Cp850_to_Ansi(all.c_str())), all);

    EXPECT_STREQ(Convert_Cp850_to_Html("Maß"_cp), "Ma&szlig;");
    EXPECT_STREQ(Convert_Cp850_to_Html("ÄäÖöÜü"_cp), "&Auml;&auml;&Ouml;&ouml;&Uuml;&uuml;");
    // Output stops once it holds more than 503 characters: 72 entities of 7.
    const std::string many(200, static_cast<char>(225));
    EXPECT_EQ(std::strlen(Convert_Cp850_to_Html(many.c_str())), 504u);
}

} // namespace
