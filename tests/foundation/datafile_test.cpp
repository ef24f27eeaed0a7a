/*
 * Writes fields to a temporary stream, or plants literal bytes in it, and checks what the
 * data-file readers make of them. In the stream tests a Begin call comes first, because the data
 * version leads the stream; structure versions may follow it and the fields come after. Contents()
 * ends the writing half, since it leaves the stream rewound for Begin_Data_Read. The version stack
 * lies outside the fixture and is shared by the tests, so the fixture resets it around each of
 * them. The blank encoding is tested on plain buffers, without a stream.
 */
#include "foundation/datafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

// A data file in memory: written through the write state, then read back.
class DataFile : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        // A version left on the stack by an earlier test would decide which fields this one reads,
        // so the stack is emptied before the stream exists.
        Reset_Data_Version_Stack();
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
    }
    void TearDown() override {
        std::fclose(file);
        Reset_Data_Version_Stack();
        HostTest::TearDown();
    }
    // The bytes written so far; the stream is rewound for reading.
    std::string Contents() { return kvo::test::Stream_Contents(file); }
    // The result goes back into file, so that later calls and the fclose in TearDown work on the
    // stream that holds the new bytes.
    void Use_Contents(const std::string &bytes) { file = kvo::test::Replace_Stream(file, bytes); }
    std::FILE *file = nullptr;
};

TEST_F(DataFile, EveryFieldTypeRoundTrips) {
    ASSERT_EQ(Begin_Data_Write(file, 2.5), 0);
    ASSERT_EQ(Write_Structure_Version(1.3), 0);
    const char letter = 'J';
    const double value = -1.25e-7;
    const int count = -42;
    const char *token = "C30/37";
    struct TextCase {
        const char *what, *text;
    };
    // Texts that would end their token, start a comment, or read as one of the stored sentinels.
    const TextCase texts[] = {
        {"blanks", "a b  c"},
        {"empty", ""},
        {"one blank (stored escaped, not as the old empty form)", " "},
        {"umlauts and i-circumflex (0x8C)", "Stütze îm Bau"_cp},
        {"leading hash", "#1 Lager"},
        {"tab and line break", "a\tb\nc"},
        {"escape byte itself", "x\x7F"
                               "41"},
        {"the empty-text sentinel as text", "!\xA7$%&/()=?"},
    };
    EXPECT_EQ(Write_Typed_Field(&letter, 'c'), 0);
    EXPECT_EQ(Write_Typed_Field(&value, 'd'), 0);
    EXPECT_EQ(Write_Data_Comment("a comment between two fields"), 0);
    EXPECT_EQ(Write_Typed_Field(&count, 'i'), 0);
    EXPECT_EQ(Write_Typed_Field(token, 's'), 0);
    for (const TextCase &t : texts)
        EXPECT_EQ(Write_Typed_Field(t.text, 't'), 0) << t.what;
    EXPECT_EQ(End_Data_Line(), 0);
    const std::string bytes = Contents();
    // rfind with position 0 can match only at the start, so this asserts a prefix and not merely
    // that the lines occur somewhere.
    EXPECT_EQ(bytes.rfind(" 2.500000  # Datenversionsnummer\n 1.300000 # Strukturversionsnummer\n", 0), 0u);
    // An empty text keeps its old stored form; blanks are bytes 0x8C.
    EXPECT_NE(bytes.find(" !\xA7$%&/()=? "), std::string::npos);
    // "a b  c" becomes a, 8C, b, 8C, 8C, c. The literal is split again because b and c are hex
    // digits.
    EXPECT_NE(bytes.find(" a\x8C"
                         "b\x8C\x8C"
                         "c "),
              std::string::npos);

    ASSERT_EQ(Begin_Data_Read(file, 2.5), 0);
    ASSERT_EQ(Push_Structure_Version(1.3), 0);
    char c = 0;
    double d = 0;
    int i = 0;
    char text[kDataTextSize];
    // The field exists since 1.0 and the stored structure is 1.3, so it is read from the file and
    // the default 0 is not used.
    EXPECT_EQ(Read_Versioned_Field(&c, 'c', 1.0, 0), 0);
    EXPECT_EQ(c, 'J');
    EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.0, 0), 0);
    // Six fixed decimals would have turned this value into -0.000000, so equality shows that small
    // numbers keep their digits.
    EXPECT_EQ(d, -1.25e-7);
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, -42);
    EXPECT_EQ(Read_Versioned_Field(text, 's', 1.0, 0), 0);
    EXPECT_STREQ(text, "C30/37");
    for (const TextCase &t : texts) {
        // Fields carry no names in the file; they match only by order, so this loop must follow
        // the order of the writing loop.
        EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 0) << t.what;
        EXPECT_STREQ(text, t.text) << t.what;
    }
    EXPECT_EQ(Read_Versioned_Field(text, 't', 1.0, 0), 1); // the end
}

TEST_F(DataFile, FieldsNewerThanTheStoredStructureTakeTheirDefaults) {
    Use_Contents(" 2.0 # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n 7 8\n");
    ASSERT_EQ(Begin_Data_Read(file, 3.0), 0);
    // The argument is the newest structure the reader knows. The stored 1.2 is not above 1.3, so
    // it is accepted and becomes the current version.
    ASSERT_EQ(Push_Structure_Version(1.3), 0);
    EXPECT_EQ(Get_Current_Data_Version(), 1.2);
    int i = 0;
    double d = 0;
    char c = 'x', text[kDataTextSize] = "old";
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.3, 2.5), 0); // half away from zero
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.3, -2.5), 0);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(Read_Versioned_Field(&d, 'd', 1.3, 0.85), 0);
    EXPECT_EQ(d, 0.85);
    EXPECT_EQ(Read_Versioned_Field(&c, 'c', 1.3, 0), 0);
    EXPECT_EQ(c, '\0');
    EXPECT_EQ(Read_Versioned_Field(text, 't', 1.3, 0), 0);
    EXPECT_STREQ(text, "");
    // An unknown type is refused even where only a default would be stored.
    EXPECT_EQ(Read_Versioned_Field(&i, 'x', 1.3, 0), 1);
    // Nothing was consumed: the stored fields come next.
    EXPECT_EQ(Read_Versioned_Field(&i, 'i', 1.2, 0), 0);
    EXPECT_EQ(i, 7);
    // 1.3 is newer than the stored 1.2, so 4.4 is rounded to 4 and the stored 8 stays for the next
    // call.
    EXPECT_EQ(Read_Int_Since(1.3, 4.4), 4);
    EXPECT_EQ(Read_Int_Since(1.0, 0), 8);
    EXPECT_EQ(Read_Int_If_Current(), 1);                        // none left
    EXPECT_EQ(Read_Text_Field_Since(text, 1.21, "Vorgabe"), 0); // 1.2 - 1.21 rounds to -0.01
    EXPECT_STREQ(text, "Vorgabe");
    // The data version lies beneath the structure versions, so removing 1.2 brings 2.0 back.
    Pop_Structure_Version();
    EXPECT_EQ(Get_Current_Data_Version(), 2.0);
}

TEST_F(DataFile, NewerFilesAndStructuresAreRefused) {
    Use_Contents(" 3.1 # Datenversionsnummer\n");
    // 3.1 is above the supported 3.0. Result 2 means too new, which the cases below keep apart
    // from -1 for a negative version and 1 for no number at all.
    EXPECT_EQ(Begin_Data_Read(file, 3.0), 2);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines[0], "Alte Programmversion -> kann Daten nicht lesen!");
    Use_Contents(" 3.0 1.5 ");
    EXPECT_EQ(Begin_Data_Read(file, 3.0), 0);
    EXPECT_EQ(Push_Structure_Version(1.4), 2);
    Use_Contents(" -1 ");
    EXPECT_EQ(Begin_Data_Read(file, 3.0), -1);
    Use_Contents("# nothing but a comment\n");
    EXPECT_EQ(Begin_Data_Read(file, 3.0), 1);
    // A file nesting structures deeper than the stack is refused, not read past it.
    std::string deep = " 1.0";
    // With the first number as data version, 25 more are left for structures. They must outnumber
    // the free stack slots, or the loop below would stop at the end of the data instead of at the
    // depth limit.
    for (int k = 0; k < 25; ++k)
        deep += " 1.0";
    Use_Contents(deep);
    ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
    int pushed = 0;
    while (Push_Structure_Version(1.0) == 0)
        ++pushed;
    // The data version holds one slot, which leaves one less than the depth for structures.
    EXPECT_EQ(pushed, kDataVersionDepth - 1);
}

TEST_F(DataFile, CommentsOfAnyLengthAreSkipped) {
    const std::string longComment(5000, 'x');
    Use_Contents(" 1.0\n#" + longComment + "\n  # second\n\t 17 # after\n#\n 18");
    ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
    EXPECT_EQ(Read_Int_If_Current(), 17);
    EXPECT_EQ(Read_Int_If_Current(), 18);
    // A comment written with a line break stays one comment.
    Reset_Data_Version_Stack();
    Use_Contents("");
    Begin_Data_Write(file, 1.0);
    // Written unchanged, the second line would lack a '#' and the integer reader would meet
    // "second" before the 5.
    Write_Data_Comment("first\nsecond 99");
    const int value = 5;
    Write_Typed_Field(&value, 'i');
    // Called only for its rewind; the returned bytes are not needed.
    Contents();
    ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
    EXPECT_EQ(Read_Int_If_Current(), 5);
}

TEST_F(DataFile, FieldsThatCannotBeOneTokenAreRefused) {
    Begin_Data_Write(file, 1.0);
    const char blank = ' ', hash = '#', zero = '\0';
    // A blank ends a token, '#' starts a comment and '\0' leaves no token at all, so none of the
    // three could be read back.
    EXPECT_EQ(Write_Typed_Field(&blank, 'c'), 1);
    EXPECT_EQ(Write_Typed_Field(&hash, 'c'), 1);
    EXPECT_EQ(Write_Typed_Field(&zero, 'c'), 1);
    EXPECT_EQ(Write_Typed_Field("two words", 's'), 1);
    EXPECT_EQ(Write_Typed_Field("", 's'), 1);
    EXPECT_EQ(Write_Typed_Field("#tag", 's'), 1);
    // Counted before the unknown type 'q' is tried, so the six messages belong to the six unusable
    // values.
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), 6u);
    EXPECT_EQ(Write_Typed_Field("x", 'q'), 1);
    // Nothing but the version line reached the file.
    EXPECT_EQ(Contents(), " 1.000000  # Datenversionsnummer\n");
}

TEST_F(DataFile, PlaceholdersAndSkips) {
    Begin_Data_Write(file, 1.0);
    for (int type : {'c', 'd', 'i', 's', 't'})
        EXPECT_EQ(Write_Placeholder_Field(type), 0);
    EXPECT_EQ(Write_Placeholder_Field('z'), 1);
    EXPECT_EQ(Contents(), " 1.000000  # Datenversionsnummer\n *  -1.000000e+00  0  ***  *** ");
    ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
    EXPECT_EQ(Skip_Current_Field('c'), 0);
    EXPECT_EQ(Skip_Versioned_Field('d', 0.5), 0);
    EXPECT_EQ(Skip_Current_Field('i'), 0);
    EXPECT_EQ(Skip_Current_Field('s'), 0);
    // Remembers the place before the last field, so that the same token can be read first as 't'
    // and then as 's'.
    const long at = Tell_Data_Read_Position();
    char text[kDataTextSize];
    EXPECT_EQ(Read_Versioned_Field(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "***");
    EXPECT_EQ(Seek_Data_Read_Position(at), 0);
    EXPECT_EQ(Read_Versioned_Field(text, 's', 0, 0), 0);
    EXPECT_STREQ(text, "***");
}

TEST_F(DataFile, BlobsUpToOneMebibyte) {
    char *blob = nullptr;
    const std::string atBound(kDataBlobMax, 'q');
    Begin_Data_Write(file, 1.0);
    EXPECT_EQ(Write_Blob_Field("zwei\nZeilen"), 0);
    EXPECT_EQ(Write_Blob_Field(nullptr), 0);
    // The largest length still accepted; one byte more is refused below and logs the only message.
    EXPECT_EQ(Write_Blob_Field(atBound.c_str()), 0);
    const std::string above(kDataBlobMax + 1, 'q');
    EXPECT_EQ(Write_Blob_Field(above.c_str()), 1); // no reader would take it
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    Contents();
    ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
    EXPECT_EQ(Read_Blob_Field_Since(&blob, 1.0, nullptr), 0);
    ASSERT_NE(blob, nullptr);
    EXPECT_STREQ(blob, "zwei\nZeilen");
    // The field is present with length 0, so the result is null and the default "x" is not taken.
    EXPECT_EQ(Read_Blob_Field_Since(&blob, 1.0, "x"), 0);
    EXPECT_EQ(blob, nullptr); // length 0
    EXPECT_EQ(Read_Blob_Field_Since(&blob, 1.0, nullptr), 0);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(std::strlen(blob), kDataBlobMax);
    // An older structure takes a copy of the default.
    EXPECT_EQ(Read_Blob_Field_Since(&blob, 1.01, "Vorgabe"), 0);
    EXPECT_STREQ(blob, "Vorgabe");
    Free_Counted(&blob);

    // A length above the bound, a negative one and a short read fail with a null text.
    for (const char *stored : {" 1.0 1048577 x\n", " 1.0 -5 x\n", " 1.0 10 short\n"}) {
        Use_Contents(stored);
        ASSERT_EQ(Begin_Data_Read(file, 1.0), 0);
        // Starting from a real buffer shows that a failing read sets the pointer to null instead
        // of leaving it as it was.
        blob = static_cast<char *>(Alloc_Counted(4));
        EXPECT_EQ(Read_Blob_Field_Since(&blob, 1.0, nullptr), 1) << stored;
        EXPECT_EQ(blob, nullptr) << stored;
    }
}

TEST(StoredBlanks, EncodeAndDecodeInPlace) {
    // Two bytes are needed: an empty text encodes to one blank byte plus the terminator. Decoding
    // turns that lone byte back into an empty text, hence length 0.
    char empty[2] = "";
    EXPECT_EQ(Encode_Stored_Blanks(empty), 1);
    EXPECT_EQ(static_cast<unsigned char>(empty[0]), kStoredBlank);
    EXPECT_EQ(Decode_Stored_Blanks(empty), 0);
    EXPECT_STREQ(empty, "");
    char text[] = "a b";
    EXPECT_EQ(Encode_Stored_Blanks(text), 3);
    EXPECT_STREQ(text, "a\x8C"
                       "b");
    EXPECT_EQ(Decode_Stored_Blanks(text), 3);
    EXPECT_STREQ(text, "a b");
}

} // namespace
