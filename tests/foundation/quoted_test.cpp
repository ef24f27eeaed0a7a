/*
 * Checks the text file routines: finding keyword lines, reading lines into bounded buffers, and
 * storing strings between delimiter bytes, alone or as longer blocks in chunks. Each case with a
 * file writes bytes to a temporary one, calls the routine and compares the result. Many then read
 * on from the same stream, because a reader must leave the position where the next field begins.
 * Blocks returned by the text block routines belong to the caller and are released with Free_Text.
 */
#include "foundation/quoted.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "support/support.h"

namespace {

// An in-memory stream holding the bytes, for readers.
struct Stream {
    // The file from tmpfile is opened in binary mode, so CR LF reaches the readers as two bytes on
    // every platform. The rewind is also what permits reading after writing on one stream.
    explicit Stream(const std::string &bytes) {
        file = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    // Starts empty for the writers; a test must rewind it before reading back what was written.
    Stream() : file(std::tmpfile()) {}
    ~Stream() { std::fclose(file); }
    // Returns the whole file whatever the current position, then goes back to that position, so a
    // test can look at the bytes between two calls.
    std::string Contents() {
        std::fflush(file);
        const long at = std::ftell(file);
        std::rewind(file);
        std::string s;
        // The int keeps EOF apart from a byte of value 0xFF, which a char could confuse with it.
        for (int c; (c = std::fgetc(file)) != EOF;)
            s += static_cast<char>(c);
        std::fseek(file, at, SEEK_SET);
        return s;
    }
    // Reads from the current position to the end and so shows where the routine under test
    // stopped. The stream is at its end afterwards.
    std::string Rest() {
        std::string s;
        for (int c; (c = std::fgetc(file)) != EOF;)
            s += static_cast<char>(c);
        return s;
    }
    // Owned by the struct and closed in the destructor, so a Stream must not be copied: both
    // copies would close it.
    std::FILE *file;
};

// Built from a single char because a hex escape inside a longer literal would swallow following
// letters such as a or b as further digits.
const std::string kOpen(1, '\xAE');
const std::string kClose(1, '\xAF');
std::string Quoted(const std::string &s) { return kOpen + s + kClose; }

TEST(KeywordLines, SeekFindsLinesThatBeginWithTheKeyword) {
    {
        Stream s("ABC\nABCD\nnext\n");
        // The line ABC is only the start of the keyword and does not match; the search goes on to
        // the second line.
        EXPECT_EQ(Seek_Keyword_Line(s.file, "ABCD", 1), 1);
        EXPECT_EQ(s.Rest(), "next\n");
    }
    {
        Stream s("x\r\nABCDEF tail\r\nnext\n"); // a Windows file
        EXPECT_EQ(Seek_Keyword_Line(s.file, "ABCD", 0), 1);
        EXPECT_EQ(s.Rest(), "next\n"); // at the start of the next line
        // With 0 as the last argument the search starts at the current position, here the end of
        // the file; with 1 it starts from the top.
        EXPECT_EQ(Seek_Keyword_Line(s.file, "ABCD", 0), 0);
        EXPECT_EQ(Seek_Keyword_Line(s.file, "ABCD", 1), 1); // rewound
    }
    {
        Stream s("AB"); // the last line shorter than the keyword
        EXPECT_EQ(Seek_Keyword_Line(s.file, "ABCD", 1), 0);
        EXPECT_EQ(Seek_Keyword_Line(s.file, "", 1), 0);
        EXPECT_EQ(Seek_Keyword_Line(nullptr, "AB", 1), 0);
    }
    Stream s("#A 1\nACTIV_NADNAME  12 x\nACTIV_X\n");
    int value = -1;
    EXPECT_EQ(Seek_Keyword_Line_Value("ACTIV_NADNAME", s.file, &value), 1);
    EXPECT_EQ(value, 12);
    // The result 1 says only that the line was found. The value is left alone when no number
    // follows, so it is set beforehand to tell the cases apart.
    value = -1;
    EXPECT_EQ(Seek_Keyword_Line_Value("ACTIV_X", s.file, &value), 1);
    EXPECT_EQ(value, -1); // no number after it
    EXPECT_EQ(Seek_Keyword_Line_Value("MISSING", s.file, &value), 0);
}

TEST(KeywordLines, LineReadersKeepTheirBounds) {
    char buffer[5];
    {
        Stream s("");
        EXPECT_EQ(Read_Line_Bounded(s.file, buffer, 5), 1); // end of file: as an empty line
        EXPECT_STREQ(buffer, "");
    }
    Stream s("\nabcdefgh\nxy\r\nlast");
    EXPECT_EQ(Read_Line_Bounded(s.file, buffer, 5), 1);
    // The result is the stored length plus 1: 5 for abcd, 3 for xy, 1 for an empty line. A cut
    // line and one that just fits, such as last, both give 5.
    EXPECT_EQ(Read_Line_Bounded(s.file, buffer, 5), 5); // 4 kept, the rest skipped
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(Read_Line_Bounded(s.file, buffer, 5), 3);
    EXPECT_STREQ(buffer, "xy"); // CR LF as a line break
    EXPECT_EQ(Read_Line_Bounded(s.file, buffer, 5), 5);
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(Read_Line_Bounded(s.file, nullptr, 5), -1);
    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 5), 1);

    Stream t("ab\r\ncd");
    char line[10];
    EXPECT_STREQ(Read_Line_Without_Break(line, 10, t.file), "ab");
    // A last line without a break still counts as a line; only the call after it gives null.
    EXPECT_STREQ(Read_Line_Without_Break(line, 10, t.file), "cd");
    EXPECT_EQ(Read_Line_Without_Break(line, 10, t.file), nullptr);
    Stream u("x y\nz");
    EXPECT_EQ(Skip_Rest_of_Line(u.file), '\n');
    EXPECT_EQ(Skip_Rest_of_Line(u.file), EOF);
}

TEST(QuotedStrings, NamesAt99To101CharactersRoundTrip) {
    // The 100-byte reader keeps 99 characters; a longer name is cut and the
    // number after it is still read where it stands.
    for (std::size_t length : {99u, 100u, 101u}) {
        // The final e sits at the last kept place when the length is 99, so losing that character
        // would show. At 100 and 101 it falls in the part that is cut.
        const std::string name = std::string(length - 1, 'n') + "e";
        Stream s;
        ASSERT_EQ(Write_Guillemet_String(s.file, name.c_str()), 0);
        std::fputs(" 42\n", s.file);
        std::rewind(s.file);
        char buffer[100];
        const int kept = Read_Guillemet_String_100(s.file, buffer);
        EXPECT_EQ(kept, 99) << length;
        EXPECT_EQ(std::string(buffer), name.substr(0, 99)) << length;
        int after = 0;
        EXPECT_EQ(std::fscanf(s.file, "%d", &after), 1) << length;
        EXPECT_EQ(after, 42) << length;
    }
    // The 255-byte reader keeps them whole.
    Stream s(Quoted(std::string(101, 'x')) + Quoted(""));
    char big[256];
    EXPECT_EQ(Read_Guillemet_String_255(s.file, big), 101);
    // An empty string gives 0 and a missing one -1, so a caller can tell them apart at the end of
    // the file.
    EXPECT_EQ(Read_Guillemet_String_255(s.file, big), 0);
    EXPECT_EQ(Read_Guillemet_String_255(s.file, big), -1); // no further string
}

TEST(QuotedStrings, ReadersAndWriters) {
    char buffer[100];
    {
        Stream s(" \t\r\n" + kOpen + "abc"); // the end of the file after «
        EXPECT_EQ(Read_Guillemet_String_100(s.file, buffer), 3);
        EXPECT_STREQ(buffer, "abc");
    }
    {
        Stream s("x" + Quoted("y"));
        // This 0 is the same result as for an empty string. One character is used up, which lets
        // the next call find the opening byte.
        EXPECT_EQ(Read_Guillemet_String_100(s.file, buffer), 0); // no «: the x is consumed
        EXPECT_EQ(Read_Guillemet_String_100(s.file, buffer), 1);
        EXPECT_STREQ(buffer, "y");
    }
    {
        // « and » inside a name would end its field early: written as < and >.
        Stream s;
        const std::string name = "Fall " + kOpen + "A" + kClose;
        EXPECT_EQ(Write_Guillemet_String(s.file, name.c_str()), 0);
        EXPECT_EQ(Write_Delimited_String(s.file, name.c_str(), 0xAE, 0xAF), 0);
        EXPECT_EQ(Write_Delimited_String(s.file, nullptr, '(', ')'), 0);
        EXPECT_EQ(s.Contents(), Quoted("Fall <A>") + Quoted("Fall <A>") + "()");
    }
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '(', ')'), 1);

    char small[4];
    {
        Stream s(" x(abc)");
        EXPECT_EQ(Read_Delimited_String(s.file, small, 4, '(', ')'), 0); // the x is consumed
        // The buffer is set to an empty string even when the opening character is not found.
        EXPECT_STREQ(small, "");
        EXPECT_EQ(Read_Delimited_String(s.file, small, 4, '(', ')'), 3);
        EXPECT_STREQ(small, "abc");
    }
    {
        Stream s("\r\n(abcdef) rest");
        EXPECT_EQ(Read_Delimited_String(s.file, small, 4, '(', ')'), 3);
        EXPECT_STREQ(small, "abc");
        EXPECT_EQ(s.Rest(), " rest"); // skipped up to the close character
    }
    EXPECT_EQ(Read_Delimited_String(nullptr, small, 4, '(', ')'), -1);

    char t[16] = " \t ab c\n ";
    // Mode 2 cuts only the end: 9 characters lose the line break and the last blank, leaving 7.
    // Mode 1 then removes the 3 at the front, leaving 4.
    EXPECT_EQ(Trim_White_Space(t, 2), 7);
    EXPECT_STREQ(t, " \t ab c");
    EXPECT_EQ(Trim_White_Space(t, 1), 4);
    EXPECT_STREQ(t, "ab c");
    char d[8];
    EXPECT_EQ(Copy_Text_Trimmed("  abc  ", d, 8, 3), 3);
    EXPECT_STREQ(d, "abc");
    // The last argument is a field width. Leading blanks go and the text is filled up with blanks
    // to 7, which with the terminator just fits the 8 bytes.
    EXPECT_EQ(Copy_Text_Trimmed("  abc  ", d, 8, 7), 7);
    EXPECT_STREQ(d, "abc    ");
    EXPECT_EQ(Copy_Text_Trimmed(nullptr, d, 8, 3), 0);
    EXPECT_STREQ(d, "");
}

TEST(TextBlocks, RoundTripInChunksOf100) {
    // 250 characters with two line breaks: the head and chunks of 100, 100, 50.
    std::string text;
    // The breaks at 40 and 180 fall in the first and second chunk.
    for (int i = 0; i < 250; ++i)
        text += static_cast<char>(i == 40 || i == 180 ? '\n' : 'a' + i % 26);
    Stream s;
    EXPECT_GT(Write_Text_Block(s.file, text.c_str()), 0);
    std::fputs("7\n", s.file);
    std::string stored = text;
    // Line breaks of the text are stored as byte 1, so they cannot be taken for the breaks between
    // chunks.
    stored[40] = stored[180] = '\x01';
    EXPECT_EQ(s.Contents(), "TXB250\n" + Quoted(stored.substr(0, 100)) + "\n" +
                                Quoted(stored.substr(100, 100)) + "\n" + Quoted(stored.substr(200)) +
                                "\n7\n");
    std::rewind(s.file);
    char *read = Read_Text_Block(s.file);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), text);
    // The size counts the terminator: 250 + 1.
    EXPECT_EQ(Get_Text_Block_Size(read), 251);
    Free_Text(read);
    int after = 0;
    EXPECT_EQ(std::fscanf(s.file, "%d", &after), 1); // the reader stopped after the block
    EXPECT_EQ(after, 7);
}

TEST(TextBlocks, DamagedAndEmptyBlocks) {
    {
        Stream s;
        Write_Text_Block(s.file, "");
        Write_Text_Block(s.file, nullptr);
        EXPECT_EQ(s.Contents(), "TXB0\nTXB0\n");
        std::rewind(s.file);
        // An empty text does not come back as an empty string: a block of length 0 reads as null,
        // so callers must allow for that.
        EXPECT_EQ(Read_Text_Block(s.file), nullptr);
    }
    {
        // A chunk longer than the head says: the text keeps the head's length
        // and the following string is not taken into it.
        Stream s("\r\nTXB5\r\n" + Quoted("abcdefg") + "\r\n" + Quoted("next"));
        char *read = Read_Text_Block(s.file);
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read, "abcde");
        Free_Text(read);
        char name[100];
        EXPECT_EQ(Read_Guillemet_String_100(s.file, name), 4);
    }
    {
        // Fewer chunks than the length: what is there.
        Stream s("TXB10\n" + Quoted("abc") + "\n");
        char *read = Read_Text_Block(s.file);
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read, "abc");
        Free_Text(read);
    }
    // Refused heads: a negative length, one above 1048576, another tag, and no number at all.
    for (const char *head : {"TXB-3\n", "TXB1048577\n", "XYZ\n", "TXBx\n"}) {
        Stream s(head);
        EXPECT_EQ(Read_Text_Block(s.file), nullptr) << head;
    }
    Stream s("TXB1048576\n" + Quoted("z")); // the largest length accepted
    char *read = Read_Text_Block(s.file);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, "z");
    Free_Text(read);

    char *copy = Dup_Text_Block("abcdef", 3);
    EXPECT_STREQ(copy, "abc");
    Free_Text(copy);
    copy = Dup_Text_Block(nullptr, 0);
    // A null source still gives an allocated text, a single line break, which must be freed like
    // any other.
    EXPECT_STREQ(copy, "\n");
    Free_Text(copy);
    EXPECT_EQ(Get_Text_Block_Size(nullptr), 0);
    Free_Text(nullptr);
}

} // namespace
