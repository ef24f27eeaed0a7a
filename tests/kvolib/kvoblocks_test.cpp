/*
 * Checks that parameter blocks, each named by a key of seven ints, can be written to a text file
 * and found again by a key pattern. The search reads on from the current position until a key
 * fits, so tests rewind to start over. Further tests cover how one key line is parsed and matched,
 * how key field 6 chooses the dictionary that turns ids into rows of the value list, and what a
 * reset or a freed list leaves behind.
 */
#include "kvolib/kvoblocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The caller must close the returned stream, which stands at its first byte.
std::FILE *Stream_Of(const std::string &bytes) {
    std::FILE *file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

TEST(KeyedBlocks, WrittenAndFoundByPattern) {
    std::FILE *file = std::tmpfile();
    for (int second : {4, 5}) {
        KeyedParamBlock *block = Create_Keyed_Param_Block();
        const int key[7] = {1, second, 0, 0, 0, 0, 0};
        for (int i = 0; i < 7; ++i)
            block->key[i] = key[i];
        const double d[] = {second * 1.0, 2.5};
        // Ints, doubles and texts each take four arguments: values, source map, count and target
        // map. Only the doubles are filled here.
        Set_Param_Values(&block->list, nullptr, nullptr, 0, nullptr, d, nullptr, 2, nullptr, nullptr, nullptr,
                         0, nullptr);
        ASSERT_EQ(Write_Keyed_Param_Block(file, block), 1);
        Free_Keyed_Param_Block(block);
    }
    std::rewind(file);
    char line[64];
    std::fgets(line, sizeof line, file);
    std::fgets(line, sizeof line, file);
    EXPECT_STREQ(line, "<ZOV\n");
    std::fgets(line, sizeof line, file);
    EXPECT_STREQ(line, "1|4|0|0|0|0|0\n");
    std::rewind(file);

    KeyedParamBlock *block = Create_Keyed_Param_Block();
    // A -1 fits any value, so field 1 alone decides: the block with 4 is passed over and the one
    // with 5 is read.
    const int pattern[7] = {-1, 5, -1, -1, -1, -1, -1};
    ASSERT_EQ(Read_Keyed_Param_Block(file, pattern, block), 1);
    EXPECT_EQ(block->key[1], 5);
    EXPECT_EQ(Get_Block_Param_Double(block, 0), 5.0);
    EXPECT_EQ(Read_Keyed_Param_Block(file, pattern, block), 0); // no further match
    std::rewind(file);
    ASSERT_EQ(Read_Keyed_Param_Block(file, nullptr, block), 1); // any key
    EXPECT_EQ(block->key[1], 4);
    Free_Keyed_Param_Block(block);
    std::fclose(file);
}

TEST(KeyedBlocks, KeysEndEarlyOrAreRefused) {
    struct Case {
        const char *what, *bytes;
        int result;
        int key[7];
    };
    // Fields the line does not supply come back as -1. A refused line keeps what was read before
    // the error: 1|x|3 leaves 1 in field 0 and -1 after it.
    const Case cases[] = {
        {"short key", "3|7\nnext", 1, {3, 7, -1, -1, -1, -1, -1}},
        {"full key, rest of line skipped", "1|2|3|4|5|6|7|8 x\nnext", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"Windows line end", "9|8\r\nnext", 1, {9, 8, -1, -1, -1, -1, -1}},
        {"letter", "1|x|3\n", 0, {1, -1, -1, -1, -1, -1, -1}},
        {"wrong separator", "1;2\n", 0, {1, -1, -1, -1, -1, -1, -1}},
        {"empty line", "\n1|2\n", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        std::FILE *file = Stream_Of(c.bytes);
        // Starting from 0 shows that a -1 found afterwards was set by the reader.
        int key[7] = {0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(Read_Param_Key(file, key), c.result) << c.what;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(key[i], c.key[i]) << c.what << " field " << i;
        if (c.result == 1) {
            char rest[16] = "";
            std::fgets(rest, sizeof rest, file);
            EXPECT_STREQ(rest, "next") << c.what; // the key's line is consumed, not the next
        }
        std::fclose(file);
    }
    const int key[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Get_Param_Key_Field(key, 6), 7);
    EXPECT_EQ(Get_Param_Key_Field(key, 7), 0);
    EXPECT_EQ(Match_Param_Key(key, nullptr), 1);
    EXPECT_EQ(Match_Param_Key(nullptr, key), 0);
    // The second key is the pattern. Fields 0 and 2 agree and the -1 fields fit anything, but 8
    // against 7 in the last field spoils the match.
    const int other[7] = {1, -1, 3, -1, -1, -1, 8};
    EXPECT_EQ(Match_Param_Key(key, other), 0);
}

TEST(KeyedBlocks, ParametersByDictionaryId) {
    KeyedParamBlock *block = Create_Keyed_Param_Block();
    double d[13];
    for (int i = 0; i < 13; ++i)
        d[i] = 10.0 + i;
    Set_Param_Values(&block->list, nullptr, nullptr, 0, nullptr, d, nullptr, 13, nullptr, nullptr, nullptr, 0,
                     nullptr);
    block->key[6] = 1; // the second dictionary: ur, us, ... with ids 12 to 24
    // Id 13 is row 13 - 12 = 1 and gives 11.0. Id 99 has no row, yet the call still returns 1 and
    // puts 0.0 over the -1.
    const int ids[] = {13, 99};
    double values[2] = {-1, -1};
    ASSERT_EQ(Get_Block_Params_By_Id(block, ids, 2, values), 1);
    EXPECT_EQ(values[0], 11.0); // "us" is row 1
    EXPECT_EQ(values[1], 0.0);
    // Without ids the rows are taken in order, so values[1] changes from 0.0 to the double in row
    // 1.
    ASSERT_EQ(Get_Block_Params_By_Id(block, nullptr, 2, values), 1);
    EXPECT_EQ(values[1], 11.0);
    EXPECT_EQ(Get_Block_Kmod(block), 0.0); // only for fields 2 and 3
    block->key[6] = 3;
    EXPECT_EQ(Get_Block_Kmod(block), 22.0);
    EXPECT_EQ(Get_Block_First_Int(block), 0) << "no ints in the list";
    // The list freed, the block stays for the next read.
    Free_Block_Param_List(block);
    EXPECT_EQ(block->list.doubleCount, 0);
    EXPECT_EQ(Get_Block_Kmod(block), 0.0);
    const int ints[] = {4, 9};
    const char *texts[] = {"Stab"};
    Set_Param_Values(&block->list, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 1,
                     nullptr);
    EXPECT_EQ(Get_Block_First_Int(block), 4);
    EXPECT_EQ(Get_Block_Param_Int(block, 1), 9);
    EXPECT_STREQ(Get_Block_Param_Text(block, 0), "Stab");
    EXPECT_EQ(Get_Block_Param_Int(nullptr, 1), 0);
    block->key[6] = 1;
    EXPECT_EQ(Get_Block_First_Int(block), 0) << "only for fields 2 and 3";
    block->key[6] = 7; // no dictionary
    // A failed lookup returns 0 and also clears the output, so no value from an earlier call
    // remains.
    EXPECT_EQ(Get_Block_Params_By_Id(block, ids, 2, values), 0);
    EXPECT_EQ(values[0], 0.0);
    EXPECT_EQ(Get_Block_Params_By_Id(nullptr, ids, 2, values), 0);
    Free_Keyed_Param_Block(block);

    const ExportParamDictionary *first = Get_Param_Dictionary(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 13);
    // Ids are not rows: id 24 stands in row 12, while id 12 is not found although there are 13
    // entries.
    EXPECT_EQ(Find_Dictionary_Index(first, 24), 12);
    EXPECT_STREQ(Find_Dictionary_Entry(first, 7)->name, "V\xC1");
    EXPECT_STREQ(Find_Dictionary_Entry(first, 3)->unit, "\x89");
    EXPECT_EQ(Find_Dictionary_Entry(first, 12), nullptr);
    EXPECT_EQ(Get_Param_Dictionary(4), nullptr);
}

TEST(KeyedBlocks, ResetAndInit) {
    KeyedParamBlock *block = Create_Keyed_Param_Block();
    Resize_Block_Param_List(block, 2, 2, 1);
    block->key[0] = 4;
    block->reserved[0] = 7;
    Reset_Keyed_Param_Block(block);
    EXPECT_EQ(block->key[0], -1);
    EXPECT_EQ(block->list.intCount, 0);
    EXPECT_EQ(block->reserved[0], 0);
    // Unlike the reset, the init leaves the reserved field as it is.
    block->reserved[0] = 7;
    Init_Keyed_Param_Block(block);
    EXPECT_EQ(block->reserved[0], 7);
    Free_Keyed_Param_Block(block);
}

} // namespace
