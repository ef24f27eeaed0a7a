/*
 * Checks the text format of parameter lists and object heads, mostly by writing to a temporary
 * file and reading it back. A list is a line of counts followed by ints, doubles and texts, each
 * text between the bytes AE and AF; a head is one line, which a comment may follow. The fixture
 * owns the stream and two lists, one as the source and one as the target of reads and copies.
 * Because the marks delimit texts and the readers keep a limited length, the writers are expected
 * to refuse what could not be read back whole.
 */
#include "kvolib/kvoparam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/memhooks.h"
#include "host/base/cp850.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

// A stream in memory that a test writes and then reads.
class Stream : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
    }
    void TearDown() override {
        std::fclose(file);
        Free_Param_List(&list);
        Free_Param_List(&back);
        HostTest::TearDown();
    }
    // Some tests call this just to bring the stream back to its start before reading.
    std::string Contents() { return kvo::test::Stream_Contents(file); }
    // Later reads and the tear-down go through file, so the new stream has to take the old one's
    // place there.
    void Use(const std::string &bytes) { file = kvo::test::Replace_Stream(file, bytes); }
    std::FILE *file = nullptr;
    ParamList list{};
    ParamList back{};
};

using ParamLists = Stream;
using Heads = Stream;

TEST_F(ParamLists, WrittenAndReadBackWithTheirOwnCounts) {
    ASSERT_EQ(Resize_Param_List(&list, 2, 0, 1), 1);
    list.ints[0] = 4;
    list.ints[1] = -9;
    ASSERT_EQ(Write_Param_List(file, &list), 1);
    // The empty group of doubles has no line of its own, and the null text is written as a bare
    // pair of marks.
    EXPECT_EQ(Contents(), "2 0 1\n 4 -9\n\xAE\xAF\n");
    // With the last argument 1 the counts in the file apply, so the given zeros do not limit the
    // list.
    ASSERT_EQ(Read_Param_List(file, 0, 0, 0, &back, 1), 1);
    EXPECT_EQ(back.intCount, 2);
    EXPECT_EQ(back.doubleCount, 0);
    ASSERT_EQ(back.textCount, 1);
    EXPECT_EQ(back.ints[1], -9);
    ASSERT_NE(back.texts[0], nullptr); // a null text comes back empty
    EXPECT_STREQ(back.texts[0], "");
}

TEST_F(ParamLists, DoublesAndTextsRoundTrip) {
    const double doubles[] = {1.5, -2.25e-3, 1e10};
    // The null in the middle must still take a place in the file, or the third text would come
    // back at index 1.
    const char *texts[] = {"Knoten 12", nullptr, "Stütze"_cp};
    ASSERT_EQ(Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, doubles, nullptr, 3, nullptr, texts,
                               nullptr, 3, nullptr),
              1);
    ASSERT_EQ(Write_Param_List(file, &list), 1);
    Contents();
    ASSERT_EQ(Read_Param_List(file, 0, 0, 0, &back, 1), 1);
    ASSERT_EQ(back.doubleCount, 3);
    EXPECT_DOUBLE_EQ(back.doubles[1], -2.25e-3);
    EXPECT_DOUBLE_EQ(back.doubles[2], 1e10);
    EXPECT_STREQ(back.texts[0], "Knoten 12");
    EXPECT_STREQ(back.texts[2], "Stütze"_cp);
}

TEST_F(ParamLists, GivenCountsKeepWhatFitsAndReadPastTheRest) {
    Use("3 0 0\n 7 8 9\n");
    // With the last argument 0 the given counts apply: 7 is kept, while 8 and 9 are read and
    // dropped so that what follows is read from the right place.
    ASSERT_EQ(Read_Param_List(file, 1, 0, 0, &back, 0), 1);
    ASSERT_EQ(back.intCount, 1);
    EXPECT_EQ(back.ints[0], 7);
    EXPECT_EQ(std::fgetc(file), '\n'); // the stream stands after the ints
    // A group with a negative given count has no count in the file.
    Free_Param_List(&back);
    Use("2\n 5 6\n");
    // The -1 for doubles and texts says that the file has just the int count. Read as three
    // counts, the same bytes would give 2, 5 and 6.
    ASSERT_EQ(Read_Param_List(file, 0, -1, -1, &back, 1), 1);
    EXPECT_EQ(back.intCount, 2);
    EXPECT_EQ(back.doubleCount, 0);
}

TEST_F(ParamLists, OverLongTextsAreSkippedToTheirEnd) {
    // The reader has to run on to the closing mark after it stops keeping characters. Otherwise it
    // would look for the second text among the remaining x.
    const std::string longText(150, 'x');
    Use("0 0 2\n\xAE" + longText +
        "\xAF\n\xAE"
        "zweiter\xAF\n");
    ASSERT_EQ(Read_Param_List(file, 0, 0, 0, &back, 1), 1);
    ASSERT_EQ(back.textCount, 2);
    EXPECT_EQ(std::string(back.texts[0]), std::string(kParamTextKeep, 'x'));
    EXPECT_STREQ(back.texts[1], "zweiter");
}

TEST_F(ParamLists, DamagedFilesAreRefused) {
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"count beyond the bound", "2000000000 0 0\n 1\n"},
        {"negative count", "-3 0 0\n"},
        {"fewer ints than counted", "3 0 0\n 1 2\n"},
        {"text without its closing guillemet", "0 0 1\n\xAEoffen"},
        {"text without guillemets", "0 0 1\nbare\n"},
        {"no counts", "x"},
    };
    for (const Case &c : cases) {
        Use(c.bytes);
        EXPECT_EQ(Read_Param_List(file, 0, 0, 0, &back, 1), 0) << c.what;
        // Each case starts from an empty list, whatever a failed read left behind.
        Free_Param_List(&back);
    }
}

TEST_F(ParamLists, TextsWithGuillemetsAreRefusedWhenWritten) {
    // On reading, the inner AF byte would end the text right after the word quoted, and the rest
    // would be taken for the next item.
    const char *texts[] = {"a \xAEquoted\xAF name"};
    Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 1,
                     nullptr);
    EXPECT_EQ(Write_Param_List(file, &list), 0);
    // Not even the counts are in the file, so the texts must be checked before the first output.
    EXPECT_EQ(Contents(), "");
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
}

TEST_F(ParamLists, ANameOrTextLongerThanItsReaderKeepsIsRefusedWhenWritten) {
    // What fits exactly is written and read back whole; one character more is refused, never cut.
    for (const std::size_t length : {std::size_t{kParamTextKeep}, std::size_t{kParamTextKeep} + 1}) {
        const std::string text(length, 't');
        const char *texts[] = {text.c_str()};
        Free_Param_List(&list);
        Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 1,
                         nullptr);
        Use("");
        const bool fits = length <= std::size_t{kParamTextKeep};
        EXPECT_EQ(Write_Param_List(file, &list), fits ? 1 : 0) << length;
        if (!fits) {
            EXPECT_EQ(Contents(), "") << length;
            continue;
        }
        Use(Contents());
        ASSERT_EQ(Read_Param_List(file, 0, 0, 0, &back, 1), 1);
        EXPECT_EQ(std::string(back.texts[0]), text);
        Free_Param_List(&back);
    }
    for (const std::size_t length : {std::size_t{kHeadNameKeep}, std::size_t{kHeadNameKeep} + 1}) {
        const std::string name(length, 'n');
        ExportObjectHead head{};
        Set_Export_Object_Head(3, 7, 0, name.c_str(), &head);
        Use("");
        const bool fits = length <= std::size_t{kHeadNameKeep};
        EXPECT_EQ(Write_Export_Object_Head(file, &head), fits ? 1 : 0) << length;
        Free_Export_Object_Head(&head);
        if (!fits) {
            EXPECT_EQ(Contents(), "") << length;
            continue;
        }
        Use(Contents());
        ExportObjectHead read{};
        ASSERT_EQ(Read_Export_Object_Head(file, &read), 1);
        EXPECT_EQ(std::string(read.name), name);
        Free_Export_Object_Head(&read);
    }
    // Each refusal is told, with the length.
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 2u);
    // The messages follow the order of the loops: the text first, then the head name. The lengths
    // that fit add none.
    EXPECT_NE(kvo::host::Host_Log().messages[0].lines.at(0).find("100 Zeichen"), std::string::npos);
    EXPECT_NE(kvo::host::Host_Log().messages[1].lines.at(0).find("200 Zeichen"), std::string::npos);
}

TEST_F(ParamLists, ValuesByIndexMaps) {
    const int ints[] = {11, 22};
    // Entry i goes to slot target[i], and -1 drops it: 11 lands in slot 5 and 22 nowhere. The list
    // grows to six ints, with 0 in the gap.
    const int target[] = {5, -1};
    ASSERT_EQ(Set_Param_Values(&list, ints, nullptr, 2, target, nullptr, nullptr, 0, nullptr, nullptr,
                               nullptr, 0, nullptr),
              1);
    EXPECT_EQ(list.intCount, 6);
    EXPECT_EQ(list.ints[5], 11);
    EXPECT_EQ(list.ints[0], 0);
    // A source map picks the entries; arrays never shrink.
    const int source[] = {1};
    // Here source[0] = 1 picks ints[1] = 22, which goes to slot 0 for want of a target map.
    Set_Param_Values(&list, ints, source, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                     nullptr);
    EXPECT_EQ(list.intCount, 6);
    EXPECT_EQ(list.ints[0], 22);

    Resize_Param_List(&list, 0, 2, 0);
    list.doubles[0] = 1;
    list.doubles[1] = 2;
    const double defaults[] = {9, 9, 9, 9};
    double got[4];
    // Two doubles are stored and four are asked for, so the last two come from the defaults.
    ASSERT_EQ(Get_Param_Values(&list, nullptr, nullptr, 0, got, defaults, 4, nullptr, nullptr, 0), 1);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[1], 2);
    EXPECT_EQ(got[2], 9);
    EXPECT_EQ(got[3], 9);
    const char *texts[2];
    // Without defaults a missing text is given as an empty string, not as null.
    Get_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, 0, texts, nullptr, 2);
    EXPECT_STREQ(texts[1], "");
    EXPECT_EQ(Get_Param_Int(&list, 3), 0);
    EXPECT_EQ(Get_Param_Double(&list, -1), 0);
    EXPECT_STREQ(Get_Param_Text(&list, 0), "");
    EXPECT_STREQ(Get_Param_Text(nullptr, 0), "");
}

TEST_F(ParamLists, CopyClearAndHasValues) {
    const char *texts[] = {"eins", nullptr};
    const int ints[] = {0, 3};
    Set_Param_Values(&list, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                     nullptr);
    EXPECT_EQ(Has_Param_Values(&list), 1);
    ASSERT_EQ(Copy_Param_List(&back, &list), 1);
    EXPECT_EQ(back.intCount, 2);
    EXPECT_NE(back.texts[0], list.texts[0]); // a fresh copy
    EXPECT_STREQ(back.texts[0], "eins");
    // A copy keeps a null text null, whereas a trip through a file makes it empty.
    EXPECT_EQ(back.texts[1], nullptr);
    Clear_Param_List_Values(&back);
    EXPECT_EQ(Has_Param_Values(&back), 0);
    // Clearing takes the values but keeps the slots, unlike the copy from null below, which
    // empties the list.
    EXPECT_EQ(back.intCount, 2);
    ASSERT_EQ(Copy_Param_List(&back, nullptr), 1);
    EXPECT_EQ(back.intCount + back.doubleCount + back.textCount, 0);
    // Shrinking releases the texts beyond the new count.
    ASSERT_EQ(Resize_Param_List(&list, -4, 0, 1), 1);
    // A negative count is taken as 0, and the group then has no array.
    EXPECT_EQ(list.intCount, 0);
    EXPECT_EQ(list.ints, nullptr);
    EXPECT_EQ(list.textCount, 1);
    EXPECT_EQ(Resize_Param_List(nullptr, 1, 1, 1), 0);
}

TEST_F(Heads, WrittenAsOneLineAndReadBack) {
    ExportObjectHead head{};
    ASSERT_EQ(Set_Export_Object_Head(3, 7, 0, "Knoten", &head), 1);
    ASSERT_EQ(Write_Export_Object_Head(file, &head), 1);
    // The type is written in hex, the id and the aux number in decimal. The last number is 0 for a
    // head without a comment.
    EXPECT_EQ(Contents(), "0x3 7 \xAEKnoten\xAF 0 0\n");
    ExportObjectHead read{};
    ASSERT_EQ(Read_Export_Object_Head(file, &read), 1);
    EXPECT_EQ(read.type, 3);
    EXPECT_EQ(read.id, 7);
    EXPECT_EQ(read.aux, 0);
    EXPECT_STREQ(read.name, "Knoten");
    EXPECT_EQ(read.comment, nullptr);
    Free_Export_Object_Head(&read);

    // With a comment of two lines, a larger type and an aux number.
    Set_Export_Object_Head(0x1A, -2, 5, "Schnitt 1", &head);
    // The head takes over this string and releases it when it is freed, so it needs a heap copy
    // and not a literal.
    Set_Export_Object_Comment(KVO_STRDUP("erste Zeile\nzweite"), &head);
    Use("");
    ASSERT_EQ(Write_Export_Object_Head(file, &head), 1);
    std::fputs("0 1 0\n", file); // what follows the head
    Contents();
    ASSERT_EQ(Read_Export_Object_Head(file, &read), 1);
    EXPECT_EQ(read.type, 0x1A);
    EXPECT_EQ(read.aux, 5);
    ASSERT_NE(read.comment, nullptr);
    EXPECT_STREQ(read.comment, "erste Zeile\nzweite");
    int next = -1;
    EXPECT_EQ(std::fscanf(file, "%d", &next), 1); // the stream stands after "#EOC"
    EXPECT_EQ(next, 0);
    Free_Export_Object_Head(&read);
    Free_Export_Object_Head(&head);
}

TEST_F(Heads, DecimalTypesOverLongNamesAndGuillemets) {
    const std::string longName(250, 'n');
    // Without the 0x prefix the type is read as decimal, so 12 stays 12.
    Use("12 4 \xAE" + longName + "\xAF 3 0\nnext");
    ExportObjectHead read{};
    ASSERT_EQ(Read_Export_Object_Head(file, &read), 1);
    EXPECT_EQ(read.type, 12);
    EXPECT_EQ(std::string(read.name), std::string(kHeadNameKeep, 'n'));
    EXPECT_EQ(read.aux, 3); // the numbers after the long name are still found
    Free_Export_Object_Head(&read);
    Use("zz");
    EXPECT_EQ(Read_Export_Object_Head(file, &read), 0);
    ExportObjectHead head{};
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    Set_Export_Object_Head(1, 1, 0,
                           "a\xAF"
                           "b",
                           &head);
    Use("");
    EXPECT_EQ(Write_Export_Object_Head(file, &head), 0);
    EXPECT_EQ(Contents(), "");
    Free_Export_Object_Head(&head);
    EXPECT_EQ(Write_Export_Object_Head(file, nullptr), 0);
    EXPECT_EQ(Init_Export_Object_Head(nullptr), 0);
}

} // namespace
