/*
 * Trims, pads, recodes, formats and measures zero-terminated byte texts. Functions that take a
 * char pointer rewrite the caller's memory, while those returning a const pointer build their
 * result in static storage, leave their input as it is and must not run in two threads at once.
 * Copy_Into cuts the input of Get_Trimmed_Copy and of the letter conversions to the buffer size,
 * and Copy_String_Pad does the work for Get_Fixed_Width_Copy. Trimming regards the blank character
 * alone, so tabs stay.
 */
#include "foundation/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "host/pixels.h"

namespace {

constexpr int kBufferSize = 512;
constexpr int kShortTextMax = 100;

bool Is_Line_Break(char c) { return c == '\n' || c == '\r'; }

// Copies at most kBufferSize - 1 bytes of text into buffer, terminated.
void Copy_Into(char (&buffer)[kBufferSize], const char *text) {
    // A null text leaves the buffer empty. The text must not lie in the buffer itself, whose first
    // byte is cleared before the text is read.
    buffer[0] = '\0';
    if (!text) return;
    std::size_t n = strnlen(text, kBufferSize - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

// A byte-for-byte table between the two 8-bit code pages, for the German
// letters only.
struct LetterPair {
    unsigned char ansi;
    unsigned char cp850;
};
constexpr LetterPair kGermanLetters[] = {
    {196, 142}, {214, 153}, {220, 154}, {223, 225}, {228, 132}, {246, 148}, {252, 129},
};

const char *Convert_Letters(const char *text, bool toCp850) {
    // One buffer for each direction, so the result of one conversion can be passed straight to the
    // opposite one.
    static char buffers[2][kBufferSize];
    char(&buffer)[kBufferSize] = buffers[toCp850 ? 0 : 1];
    Copy_Into(buffer, text);
    for (char *p = buffer; *p; ++p) {
        // A plain char may be negative for codes above 127 and would then match no pair. The tests
        // use this saved byte, so a letter just replaced is not looked up again.
        const auto c = static_cast<unsigned char>(*p);
        for (const auto &pair : kGermanLetters) {
            if (toCp850 && c == pair.ansi) *p = static_cast<char>(pair.cp850);
            if (!toCp850 && c == pair.cp850) *p = static_cast<char>(pair.ansi);
        }
    }
    return buffer;
}

} // namespace

bool Parse_Single_Number(const char *text, double *value) {
    // strtod would skip leading white space, so " 12" has to be refused before the call.
    if (!text || !*text || std::isspace(static_cast<unsigned char>(*text))) return false;
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0') return false;
    // An overflow reads as infinity; an underflow to zero is a zero.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    // The detour through float drops the digits that single precision cannot hold: 0.1 comes back
    // as about 0.10000000149. With a null value pointer the text is only tested.
    if (value) *value = static_cast<double>(static_cast<float>(v));
    return true;
}

int Convert_Tildes_to_Blanks(char *text) {
    if (!text) return 0;
    bool other = false;
    for (char *p = text; *p; ++p) {
        // A blank that was there before counts as another character: "~ " gives 1, "~~" gives 0.
        if (*p == '~')
            *p = ' ';
        else
            other = true;
    }
    return other ? 1 : 0;
}

int Convert_Blanks_to_Tildes(char *text) {
    if (!text) return 1;
    for (char *p = text; *p; ++p)
        if (*p == ' ') *p = '~';
    return 1;
}

int Trim_Blanks(char *text) {
    if (!text || !*text) return 0;
    std::size_t n = std::strlen(text);
    // The trailing blanks go first, so a text of blanks only is already empty when the leading
    // ones are counted. It still returns 1.
    while (n > 0 && text[n - 1] == ' ')
        --n;
    text[n] = '\0';
    std::size_t start = 0;
    while (text[start] == ' ')
        ++start;
    // The regions overlap, hence memmove, and the count includes the terminator: " ab " is first
    // cut to 3 characters, then 3 bytes move down by one.
    if (start > 0) std::memmove(text, text + start, n - start + 1);
    return 1;
}

int Remove_All_Blanks(char *text) {
    if (!text) return 0;
    Trim_Blanks(text);
    // The write position never passes the read position, so the text can be packed in place.
    char *out = text;
    for (const char *p = text; *p; ++p)
        if (*p != ' ') *out++ = *p;
    *out = '\0';
    return *text ? 1 : 0;
}

void Trim_Trailing_Blanks(char *text) {
    if (!text) return;
    // A zeroed blank in front of a line break ends the text there: "ab \n" reads as "ab"
    // afterwards, while "ab\n " keeps its line break.
    for (std::size_t i = std::strlen(text); i > 0; --i) {
        char &c = text[i - 1];
        if (c == ' ')
            c = '\0';
        else if (!Is_Line_Break(c) && c != '\0')
            break;
    }
}

void Pad_with_Blanks(char *text, int size) {
    if (!text || size < 1) return;
    const std::size_t limit = static_cast<std::size_t>(size - 1);
    // The text needs room for size bytes. With size 5, "ab" gets two blanks and the terminator at
    // index 4.
    std::size_t n = strnlen(text, limit);
    for (; n < limit; ++n)
        text[n] = ' ';
    text[limit] = '\0';
}

void Convert_to_Upper_Case(char *text) {
    if (!text) return;
    for (char *p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

int Convert_Blanks_to_Question_Marks(char *text) {
    if (!text) return 0;
    int n = 0;
    for (char *p = text; *p; ++p, ++n)
        if (*p == ' ') *p = '?';
    return n;
}

int Convert_Question_Marks_to_Blanks(char *text) {
    if (!text) return 0;
    int n = 0;
    for (char *p = text; *p; ++p, ++n)
        if (*p == '?') *p = ' ';
    return n;
}

void Copy_Text_Bounded(char *destination, const char *source, int size) {
    if (!destination || !source || size < 1) return;
    // An empty source leaves the old text standing, so this function cannot clear a field.
    const std::size_t n = strnlen(source, static_cast<std::size_t>(size - 1));
    // An empty destination is not a field the caller prepared.
    if (n == 0 || destination[0] == '\0') return;
    std::memcpy(destination, source, n);
    destination[n] = '\0';
}

char *Copy_String_Fill(char *destination, const char *source, int size) {
    if (!destination || !source || size < 1) return destination;
    const std::size_t n = strnlen(source, static_cast<std::size_t>(size - 1));
    std::memcpy(destination, source, n);
    // n is at most size - 1, so at least one zero byte follows and the result is terminated.
    std::memset(destination + n, 0, static_cast<std::size_t>(size) - n);
    return destination;
}

// The destination needs width + 1 bytes. A null source gives a field of blanks.
char *Copy_String_Pad(char *destination, const char *source, int width) {
    if (!destination || width < 1) return destination;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t n = source ? strnlen(source, w) : 0;
    if (n > 0) std::memcpy(destination, source, n);
    std::memset(destination + n, ' ', w - n);
    destination[w] = '\0';
    return destination;
}

const char *Get_Trimmed_Copy(const char *text) {
    static char buffer[kBufferSize];
    Copy_Into(buffer, text);
    std::size_t n = std::strlen(buffer);
    while (n > 0 && buffer[n - 1] == ' ')
        buffer[--n] = '\0';
    const char *p = buffer;
    while (*p == ' ')
        ++p;
    return p;
}

const char *Get_Fixed_Width_Copy(const char *text, int width) {
    static char buffer[kBufferSize];
    // The upper limit keeps the terminator, written at index width, inside the buffer.
    width = std::clamp(width, 0, kBufferSize - 1);
    Copy_String_Pad(buffer, text, width);
    // Copy_String_Pad does nothing at width 0, which would leave the text of an earlier call.
    if (width == 0) buffer[0] = '\0';
    return buffer;
}

const char *Format_Short_Text(const char *format, ...) {
    static char buffer[kShortTextMax + 1];
    buffer[0] = '\0';
    if (!format) return buffer;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length of the full text: 100 characters fit, 101 mean that the end was
    // cut off, and then nothing is returned of it.
    if (n < 0 || n > kShortTextMax) buffer[0] = '\0';
    return buffer;
}

int Get_Trimmed_Length(const char *text) {
    if (!text) return 0;
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return static_cast<int>(n);
}

int Get_Text_Width_Px(const char *text) {
    if (!text) return 0;
    const PxExtent e = pxQTxX(text, static_cast<int>(std::strlen(text)));
    return e.right - e.left;
}

int Get_Text_Width_In_Font(const char *text, int font) {
    // Get_Text_Width_Px measures in the current font, so it has to run between the two font calls.
    Pop_RFont(font);
    const int width = Get_Text_Width_Px(text);
    Push_RFont();
    return width;
}

const char *Convert_Ansi_to_Cp850(const char *text) { return Convert_Letters(text, true); }

const char *Convert_Cp850_to_Ansi(const char *text) { return Convert_Letters(text, false); }

const char *Convert_Cp850_to_Html(const char *text) {
    // The longest entity is 7 characters: a text stopped after 503 output
    // characters always fits the buffer.
    static char buffer[kBufferSize];
    constexpr std::size_t kStopAfter = 503;
    std::size_t out = 0;
    // An entity begun at 503 characters brings the count to 510, which leaves room for the
    // terminator in 512 bytes.
    for (const char *p = text ? text : ""; *p && out <= kStopAfter; ++p) {
        const char *entity = nullptr;
        // These are CP850 codes, so an ANSI text has to go through Convert_Ansi_to_Cp850 first.
        switch (static_cast<unsigned char>(*p)) {
        case 129:
            entity = "&uuml;";
            break;
        case 132:
            entity = "&auml;";
            break;
        case 142:
            entity = "&Auml;";
            break;
        case 148:
            entity = "&ouml;";
            break;
        case 153:
            entity = "&Ouml;";
            break;
        case 154:
            entity = "&Uuml;";
            break;
        case 225:
            entity = "&szlig;";
            break;
        default:
            break;
        }
        if (entity) {
            const std::size_t n = std::strlen(entity);
            std::memcpy(buffer + out, entity, n);
            out += n;
        } else {
            buffer[out++] = *p;
        }
    }
    buffer[out] = '\0';
    return buffer;
}
