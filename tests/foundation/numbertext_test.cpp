/*
 * Checks the German wording of integers: lists with runs, whole numbers spelled out, and short
 * count words. Tables pair an input with its exact text, and the last test calls the helpers for
 * single digits, tens, hundreds and thousands directly, so a wrong long word can be traced to its
 * level. Expected texts with an umlaut carry the _cp suffix, because the results are compared byte
 * by byte.
 */
#include "foundation/numbertext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/cp850.h"

namespace {

TEST(NumberText, IntListsJoinRunsAndTheLastPair) {
    struct Case {
        std::vector<int> values;
        const char *text;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 6, 8}, "1 bis 4, 6 und 8"},
        {{1, 2, 3}, "1 bis 2 und 3"}, // the last value never joins a run
        {{5}, "5"},
        {{1, 2}, "1 und 2"},
        {{-3, -2, -1, 5}, "-3 bis -1 und 5"},
        {{7, 3, 9}, "7, 3 und 9"},
        {{2147483646, 2147483647}, "2147483646 und 2147483647"},
        {{1, 2, 3, 7, 8, 9, 10}, "1 bis 3, 7 bis 9 und 10"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Format_Int_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.text)
            << c.text;
    EXPECT_STREQ(Format_Int_List_Text(0, nullptr), "");
    // The pointer is valid here, so the negative count alone must give the empty text.
    EXPECT_STREQ(Format_Int_List_Text(-1, cases[0].values.data()), "");
}

TEST(NumberText, NumbersInGermanWords) {
    struct Case {
        // Unsigned, since the largest cases exceed the range of int.
        unsigned int n;
        const char *words;
    };
    // Thousands and below form one word, millions and milliards stand apart: 1002000003 splits
    // into 1, 2 and 3. 4294967285 is still spelled out, 4294967286 is refused.
    const Case cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechzehn"},
        {17, "Siebzehn"},
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {55, "Fünfundfünfzig"_cp},
        {101, "Einhunderteins"},
        {1001, "Eintausendeins"},
        {12345, "Zwölftausenddreihundertfünfundvierzig"_cp},
        {1000000, "Eine Million"},
        {1000001, "Eine Million eins"},
        {1999999, "Eine Million neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {2000000, "Zwei Millionen"},
        {21000000, "Einundzwanzig Millionen"},
        {1000000000, "Eine Milliarde"},
        {1002000003, "Eine Milliarde zwei Millionen drei"},
        {2000000000, "Zwei Milliarden"},
        {4294967285u, "Vier Milliarden zweihundertvierundneunzig Millionen "
                      "neunhundertsiebenundsechzigtausendzweihundertfünfundachtzig"_cp},
        {4294967286u, "Zahl zu gross"},
        {4294967295u, "Zahl zu gross"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Format_Number_Words(c.n), c.words) << c.n;
}

TEST(NumberText, LevelsAndCountWords) {
    // The second argument picks the form: 0 before a following word, 1 at the end of the number.
    EXPECT_STREQ(Get_Unit_Word(1, 0), "ein");
    EXPECT_STREQ(Get_Unit_Word(1, 1), "eins");
    EXPECT_STREQ(Get_Unit_Word(20, 0), "-Fehler-");
    // Takes the whole number and ignores its units: 47 gives the word for 40.
    EXPECT_STREQ(Get_Tens_Word(47), "vierzig");
    EXPECT_STREQ(Get_Word_Below_100(71, 1), "einundsiebzig");
    EXPECT_STREQ(Get_Word_Below_1000(200, 1), "zweihundert");
    EXPECT_STREQ(Get_Word_Below_Million(1000), "eintausend");
    EXPECT_STREQ(Get_Word_Below_Milliard(3000000), "drei Millionen");
    EXPECT_STREQ(Get_Number_In_Words(11), "elf");
    EXPECT_STREQ(Get_Number_Word(0), "keiner");
    EXPECT_STREQ(Get_Number_Word(5), "fünf"_cp);
    // Beyond the worded counts, digits are returned.
    EXPECT_STREQ(Get_Number_Word(12), "12");
    EXPECT_STREQ(Get_Number_Word(-1), "-1");
}

} // namespace
