/*
 * Reads and writes the text pieces of the system's files one after another on an open stream:
 * keyword lines, delimited fields and chunked text blocks. The stream position is the only thing
 * carried from call to call, so fields must be read in the order they were written, and a reader
 * that meets the wrong character has already consumed it. The block reader builds on the
 * 255-character field reader, and the writers share one replacement of the guillemets. Texts
 * returned by the block reader and by Dup_Text_Block belong to the caller, who gives them to
 * Free_Text.
 */
#include "foundation/quoted.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "foundation/memhooks.h"

namespace {

constexpr int kKeywordLineMax = 510;
constexpr int kKeywordMax = 100;
// A chunk «» is valid but adds no characters, so the fill level alone would not bound the reading
// loop; this count does.
constexpr int kChunksMax = 100000;

// Narrower than isspace, which the delimited reader uses: vertical tab and form feed are not
// skipped here.
bool Is_White(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A « or » inside a text would end its field early when read back.
char Field_Safe(char c) {
    // Where char is signed these bytes are negative, so without the cast they would not equal the
    // unsigned constants. Each replacement is one character for one, which keeps lengths
    // unchanged.
    if (static_cast<unsigned char>(c) == kGuillemetOpen) return '<';
    if (static_cast<unsigned char>(c) == kGuillemetClose) return '>';
    return c;
}

// Writes the text with « and » replaced; false on a write error.
bool Put_Field_Text(std::FILE *stream, const char *text) {
    // A null text is written as an empty one, so the field still exists for the reader.
    for (const char *p = text ? text : ""; *p; ++p)
        if (std::fputc(Field_Safe(*p), stream) == EOF) return false;
    return true;
}

} // namespace

int Seek_Keyword_Line_Value(const char *keyword, std::FILE *stream, int *value) {
    if (!keyword || !stream) return 0;
    std::rewind(stream);
    const std::size_t length = std::strlen(keyword);
    char line[kKeywordLineMax + 1];
    while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, keyword, length) != 0) continue;
        int number = 0;
        // Read into a local first, so that *value keeps the caller's default when no number
        // follows. "NR 12" with keyword "NR" stores 12; "NR" alone also returns 1 but stores
        // nothing.
        if (value && std::sscanf(line + length, "%d", &number) == 1) *value = number;
        return 1;
    }
    return 0;
}

int Seek_Keyword_Line(std::FILE *stream, const char *keyword, int rewind) {
    if (!stream || !keyword || !*keyword) return 0;
    if (rewind) std::rewind(stream);
    // A longer keyword is cut, so only its first 100 characters decide; head has exactly that room
    // and no terminator.
    const std::size_t length = strnlen(keyword, kKeywordMax);
    char head[kKeywordMax];
    for (;;) {
        std::size_t got = 0;
        int c = 0;
        // Reads no further than the keyword's length, so a short line stops at its break. For
        // keyword "END" the line "EN" leaves got at 2, and the search goes on with the next line.
        while (got < length && (c = std::fgetc(stream)) != EOF && c != '\n')
            head[got++] = static_cast<char>(c);
        if (got < length) {
            if (c == EOF) return 0;
            continue; // a shorter line: its line break is read already
        }
        const int last = Skip_Rest_of_Line(stream);
        // Tested after the rest of the line is skipped, so the stream stands at the next line on
        // success, and before the end check, so that a last line without a break still matches.
        // "ENDE 5" matches "END" too, as only the beginning is compared.
        if (std::memcmp(head, keyword, length) == 0) return 1;
        if (last == EOF) return 0;
    }
}

int Skip_Rest_of_Line(std::FILE *stream) {
    if (!stream) return EOF;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    }
    return c;
}

int Read_Line_Bounded(std::FILE *stream, char *buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!stream) return 1;
    int kept = 0;
    int c;
    // Reading continues after the buffer is full, so the next call starts on a new line. At the
    // end of the stream the result is 1, the same as for an empty line.
    while ((c = std::fgetc(stream)) != EOF && c != '\n')
        if (kept < size - 1) buffer[kept++] = static_cast<char>(c);
    // A Windows line end reads as a plain one.
    if (kept > 0 && buffer[kept - 1] == '\r') --kept;
    buffer[kept] = '\0';
    // "ab" with a Windows line end keeps "ab" and returns 3, room for the terminator included.
    return kept + 1;
}

char *Read_Line_Without_Break(char *buffer, int size, std::FILE *stream) {
    if (!buffer || size < 1 || !stream) return nullptr;
    if (!std::fgets(buffer, size, stream)) return nullptr;
    std::size_t n = std::strlen(buffer);
    // A line longer than the buffer has no break in it yet: nothing is stripped, and its remainder
    // comes with the next call.
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
        if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    }
    return buffer;
}

int Skip_White_Space(std::FILE *stream) {
    if (!stream) return EOF;
    int c;
    while ((c = std::fgetc(stream)) != EOF && Is_White(c)) {
    }
    // The character returned is gone from the stream, so callers have to judge it themselves and
    // cannot read it again.
    return c;
}

int Read_Guillemet_String_255(std::FILE *stream, char *buffer) {
    if (!stream || !buffer) return -1;
    buffer[0] = '\0';
    // The -1 keeps a missing field apart from an empty one, which gives 0; Read_Text_Block relies
    // on this to stop.
    if (Skip_White_Space(stream) != kGuillemetOpen) return -1;
    int n = 0;
    int c;
    while (n < 255 && (c = std::fgetc(stream)) != EOF && c != kGuillemetClose)
        buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

int Read_Guillemet_String_100(std::FILE *stream, char *buffer) {
    if (!buffer) return 0;
    buffer[0] = '\0';
    // Unlike the 255 version, a missing field and an empty one both give 0 here.
    if (!stream || Skip_White_Space(stream) != kGuillemetOpen) return 0;
    int n = 0;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != kGuillemetClose) {
        if (n < 99) {
            buffer[n++] = static_cast<char>(c);
        } else {
            // Too long for the field: the rest of the name goes, so that
            // the fields after it are read where they stand.
            while ((c = std::fgetc(stream)) != EOF && c != kGuillemetClose) {
            }
            // The inner loop has already consumed the closing mark; without this break the outer
            // loop would read on into the next field.
            break;
        }
    }
    buffer[n] = '\0';
    return n;
}

int Write_Guillemet_String(std::FILE *stream, const char *text) {
    if (!stream) return 1;
    if (std::fputc(kGuillemetOpen, stream) == EOF || !Put_Field_Text(stream, text) ||
        std::fputc(kGuillemetClose, stream) == EOF)
        return 1;
    return 0;
}

int Read_Delimited_String(std::FILE *stream, char *buffer, int size, int open, int close) {
    if (!buffer || size < 1 || !stream) return -1;
    buffer[0] = '\0';
    int c;
    while ((c = std::fgetc(stream)) != EOF && std::isspace(c)) {
    }
    // Masked to a byte because fgetc returns 0 to 255, while a caller may pass a delimiter held in
    // a signed char, which is negative above 127.
    if (c == EOF || c != (open & 0xFF)) return 0;
    int n = 0;
    while ((c = std::fgetc(stream)) != EOF && c != (close & 0xFF))
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

int Write_Delimited_String(std::FILE *stream, const char *text, int open, int close) {
    if (!stream) return 1;
    if (std::fputc(open & 0xFF, stream) == EOF || !Put_Field_Text(stream, text) ||
        std::fputc(close & 0xFF, stream) == EOF)
        return 1;
    return 0;
}

int Trim_White_Space(char *text, int flags) {
    if (!text || !*text) return 0;
    std::size_t n = std::strlen(text);
    // The end is trimmed first, so less is moved afterwards and a text of white space only is
    // already empty when the start is looked at.
    if (flags & 2)
        while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1])))
            text[--n] = '\0';
    if (flags & 1) {
        std::size_t start = 0;
        while (start < n && std::isspace(static_cast<unsigned char>(text[start])))
            ++start;
        if (start > 0) {
            // The ranges overlap, hence memmove, and the extra byte carries the terminator. "  ab
            // " with flags 3 goes from 5 to 4 characters, moves 3 bytes and ends with length 2.
            std::memmove(text, text + start, n - start + 1);
            n -= start;
        }
    }
    return static_cast<int>(n);
}

int Copy_Text_Trimmed(const char *source, char *destination, int size, int flags) {
    if (!destination || size < 1) return 0;
    // The source is cut before it is trimmed, so leading blanks use up room: "  abc" with size 4
    // and flags 3 becomes "a". The limit also means that a source filling its field needs no
    // terminator.
    const std::size_t n = source ? strnlen(source, static_cast<std::size_t>(size - 1)) : 0;
    if (n > 0) std::memcpy(destination, source, n);
    destination[n] = '\0';
    int length = Trim_White_Space(destination, flags & 3);
    if (flags & 4) {
        // Padding follows the trim, which would otherwise remove it. "ab" with size 6 gets three
        // blanks and returns 5.
        for (; length < size - 1; ++length)
            destination[length] = ' ';
        destination[length] = '\0';
    }
    return length;
}

int Write_Text_Block(std::FILE *stream, const char *text) {
    if (!stream) return -1;
    const std::size_t length = text ? std::strlen(text) : 0;
    // What the reader would refuse is not written either.
    if (length > kTextBlockMaxLength) return -1;
    int result = std::fprintf(stream, "TXB%zu\n", length);
    // A text of 250 characters is written as chunks of 100, 100 and 50; an empty text gets the
    // head alone. A failed write ends the loop and its negative result is returned.
    for (std::size_t at = 0; result >= 0 && at < length; at += kTextBlockChunk) {
        char chunk[kTextBlockChunk + 1];
        const std::size_t n = std::min<std::size_t>(kTextBlockChunk, length - at);
        for (std::size_t i = 0; i < n; ++i) {
            const char c = text[at + i];
            chunk[i] = c == '\n' ? static_cast<char>(kTextBlockLineBreak) : Field_Safe(c);
        }
        chunk[n] = '\0';
        result = std::fprintf(stream, "%c%s%c\n", kGuillemetOpen, chunk, kGuillemetClose);
    }
    return result;
}

char *Read_Text_Block(std::FILE *stream) {
    if (!stream) return nullptr;
    int c;
    // Passes the line break left behind the last chunk of a preceding block.
    while ((c = std::fgetc(stream)) == ' ' || c == '\n' || c == '\r') {
    }
    long long length = 0;
    if (c != 'T' || std::fscanf(stream, "XB%lld", &length) != 1) return nullptr;
    // Checked before the allocation, so a damaged head cannot ask for a huge block.
    if (length <= 0 || static_cast<unsigned long long>(length) > kTextBlockMaxLength) return nullptr;
    const std::size_t total = static_cast<std::size_t>(length);
    char *text = static_cast<char *>(KVO_CALLOC(total + 1, 1));
    if (!text) return nullptr;
    std::size_t filled = 0;
    char chunk[256];
    for (int chunks = 0; filled < total && chunks < kChunksMax; ++chunks) {
        const int n = Read_Guillemet_String_255(stream, chunk);
        // Missing chunks do not discard the text: what was read so far is returned, shorter than
        // the head announced.
        if (n < 0) break;
        // A chunk longer than what is missing ends the text: its excess goes.
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n), total - filled);
        for (std::size_t i = 0; i < take; ++i)
            text[filled + i] = chunk[i] == static_cast<char>(kTextBlockLineBreak) ? '\n' : chunk[i];
        filled += take;
    }
    text[filled] = '\0';
    return text;
}

char *Dup_Text_Block(const char *text, int length) {
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (!text) {
        // At least 2 bytes even for length 0, enough for the line break and the terminator.
        char *copy = static_cast<char *>(KVO_CALLOC(std::max<std::size_t>(n, 1) + 1, 1));
        if (copy) copy[0] = '\n';
        return copy;
    }
    char *copy = static_cast<char *>(KVO_CALLOC(n + 1, 1));
    if (!copy) return nullptr;
    // Stops at the end of a text shorter than length; the zeroed block supplies the terminator.
    std::memcpy(copy, text, strnlen(text, n));
    return copy;
}

int Get_Text_Block_Size(const char *text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

void Free_Text(char *text) {
    // Matches the KVO_CALLOC of the functions above, so texts from elsewhere do not belong here.
    if (text) KVO_FREE(text);
}
