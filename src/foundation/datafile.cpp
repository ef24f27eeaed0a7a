/*
 * Reads and writes versioned text records token by token around one global state that holds the
 * read stream, the write stream and a stack of versions. A read starts with Begin_Data_Read, which
 * empties the stack and puts the file's version into entry 0; each structure then pushes its
 * version, reads its fields and pops it again. A field newer than the top entry takes nothing from
 * the stream, so fields must be read in the order they were written. All output passes through
 * Put, which fails without a write stream. The streams belong to the caller: nothing here opens or
 * closes one.
 */
#include "foundation/datafile.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/geometry/rounding.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"

// Zeroed at the start: no streams, and version 0.0 on top, so before Begin_Data_Read any field
// with a since version above 0 takes its default.
DataVersionStack dataVersionStack{};

namespace {

// "!§$%&/()=?" with § in the ANSI code page: the stored form of an empty text.
constexpr const char *kEmptyTextSentinel = "!\xA7$%&/()=?";
constexpr const char *kNewerDataMessage = "Alte Programmversion -> kann Daten nicht lesen!";
// A token longer than this is cut when read (a 't' field takes at most 3 * 254 bytes).
constexpr std::size_t kRawTokenMax = 4096;

DataVersionStack &S() { return dataVersionStack; }

// Blanks, tabs, line breaks and the other control bytes all separate. 0x7F and the bytes from 0x80
// up belong to a token, which the stored forms of blanks and escaped bytes rely on.
bool Is_Separator(int c) { return c != EOF && static_cast<unsigned char>(c) < '!'; }

// Passes over separators and comments; the next byte stays in the stream. EOF at the end.
int Skip_To_Token(std::FILE *stream) {
    for (;;) {
        const int c = std::fgetc(stream);
        if (c == EOF) return EOF;
        if (Is_Separator(c)) continue;
        // A '#' opens a comment only here, between tokens; inside a token such as A#1 it is an
        // ordinary character.
        if (c == '#') {
            int d;
            while ((d = std::fgetc(stream)) != EOF && d != '\n') {
            }
            continue;
        }
        std::ungetc(c, stream);
        return c;
    }
}

// The next token, at most kRawTokenMax bytes kept; false when there is none.
bool Read_Token(std::FILE *stream, std::string &token) {
    token.clear();
    if (Skip_To_Token(stream) == EOF) return false;
    int c;
    // An overlong token is still consumed to its end, otherwise its tail would be read as the next
    // field.
    while ((c = std::fgetc(stream)) != EOF && !Is_Separator(c))
        if (token.size() < kRawTokenMax) token.push_back(static_cast<char>(c));
    if (c != EOF) std::ungetc(c, stream);
    return !token.empty();
}

// Capital digits only, as Encode_Text_Token writes them; an escape byte followed by lower-case
// letters stays plain text.
int Hex_Digit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A blank needs no escape because it has a stored byte of its own. '#' matters only as the first
// byte, where Skip_To_Token would take the text for a comment.
bool Needs_Escape(unsigned char c, std::size_t at) {
    return (c < '!' && c != ' ') || c == kStoredBlank || c == kStoredEscape || (at == 0 && c == '#');
}

std::string Encode_Text_Token(const char *text) {
    // Null and empty texts are stored alike, and a longer text is cut at 254 bytes without a
    // message.
    const std::size_t n = text ? strnlen(text, kDataTextMax) : 0;
    if (n == 0) return kEmptyTextSentinel;
    const std::string plain(text, n);
    std::string token;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(plain[i]);
        // A text that reads like a stored empty text or a lone stored blank keeps its first byte escaped.
        const bool lookalike = i == 0 && (plain == kEmptyTextSentinel || plain == " ");
        // "#1 A" becomes 0x7F, "23", "1", 0x8C, "A". Decoding takes exactly two digits after the
        // escape byte, so the 1 that follows is not swallowed. A text of one blank is stored as
        // 0x7F and "20", because a lone 0x8C means empty.
        if (Needs_Escape(c, i) || lookalike) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", c);
            token.push_back(static_cast<char>(kStoredEscape));
            token += hex;
        } else {
            token.push_back(c == ' ' ? static_cast<char>(kStoredBlank) : static_cast<char>(c));
        }
    }
    return token;
}

std::string Decode_Text_Token(const std::string &token) {
    // Encode_Stored_Blanks turns an empty text into a single 0x8C, so that form has to decode to
    // empty as well.
    if (token == kEmptyTextSentinel || token == std::string(1, static_cast<char>(kStoredBlank))) return {};
    std::string text;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (c == kStoredBlank) {
            text.push_back(' ');
        } else if (c == kStoredEscape && i + 2 < token.size() && Hex_Digit(token[i + 1]) >= 0 &&
                   Hex_Digit(token[i + 2]) >= 0) {
            text.push_back(static_cast<char>(Hex_Digit(token[i + 1]) * 16 + Hex_Digit(token[i + 2])));
            i += 2;
        } else {
            text.push_back(static_cast<char>(c));
        }
    }
    return text;
}

// Cuts the text to the buffer and always ends it with a zero byte; with size 0 nothing is written.
void Store_Text(const std::string &text, void *destination, std::size_t size) {
    if (size == 0) return;
    char *out = static_cast<char *>(destination);
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

bool Read_Stored_Version(double *version) {
    std::FILE *in = S().readStream;
    if (!in || Skip_To_Token(in) == EOF) return false;
    return std::fscanf(in, "%lf", version) == 1;
}

int Put(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Put(const char *format, ...) {
    // Success means only that the stream accepted the text. It may still sit in the buffer, so a
    // full disk can show as late as the flush or close by the caller.
    if (!S().writeStream) return 1;
    va_list args;
    va_start(args, format);
    const int r = std::vfprintf(S().writeStream, format, args);
    va_end(args);
    return r < 0 ? 1 : 0;
}

void Refuse(const char *what) {
    std::string text = "Das Feld kann nicht gespeichert werden: ";
    text += what;
    Post_Foundation_Message(text.c_str());
}

} // namespace

void Reset_Data_Version_Stack() { dataVersionStack = DataVersionStack{}; }

// ---- Reading ----

int Begin_Data_Read(std::FILE *stream, double programVersion) {
    // The stack is reset before the version is read, so a failed read leaves version 0.0 and no
    // entries from an earlier file.
    S().readStream = stream;
    S().top = 0;
    S().versions[0] = 0.0;
    double stored = 0.0;
    if (!Read_Stored_Version(&stored)) return 1;
    S().versions[0] = stored;
    if (stored == -1.0) return -1;
    if (stored > programVersion) {
        Post_Foundation_Message(kNewerDataMessage);
        return 2;
    }
    return 0;
}

int Push_Structure_Version(double currentVersion) {
    double stored = 0.0;
    if (!Read_Stored_Version(&stored)) return 1;
    // Twenty nested structures are more than any record holds: a deeper file is damaged.
    if (S().top + 1 >= kDataVersionDepth) return 1;
    // The version is pushed before it is compared: a result of 2 leaves an entry on the stack, a
    // result of 1 leaves none. Entry 0 belongs to the file, so 19 entries remain for nested
    // structures.
    S().versions[++S().top] = stored;
    if (stored > currentVersion) {
        Post_Foundation_Message(kNewerDataMessage);
        return 2;
    }
    return 0;
}

void Pop_Structure_Version() {
    // Entry 0 is never removed; a surplus pop has no effect.
    if (S().top > 0) --S().top;
}

double Get_Current_Data_Version() { return S().versions[S().top]; }
void Set_Current_Data_Version(double version) { S().versions[S().top] = version; }

int Read_Versioned_Field(void *destination, int type, double sinceVersion, double defaultValue,
                         std::size_t size) {
    std::FILE *in = S().readStream;
    // Decided before the stream is looked at, so a default is available even without a read
    // stream. With a structure of version 1.2, a field since 1.2 is read and one since 1.3 takes
    // its default.
    if (sinceVersion > Get_Current_Data_Version()) {
        switch (type) {
        case 'c':
            *static_cast<char *>(destination) = '\0';
            return 0;
        case 'd':
            *static_cast<double *>(destination) = defaultValue;
            return 0;
        case 'i':
            *static_cast<int *>(destination) = Round_Half_Away_To_Int(defaultValue);
            return 0;
        case 's':
        // defaultValue means nothing for texts; a text default other than empty needs
        // Read_Text_Field_Since.
        case 't':
            if (size > 0) static_cast<char *>(destination)[0] = '\0';
            return 0;
        default:
            return 1;
        }
    }
    if (!in) return 1;
    switch (type) {
    case 'c': {
        // Takes a single byte; if the token is longer, its rest is what the next field reads.
        if (Skip_To_Token(in) == EOF) return 1;
        *static_cast<char *>(destination) = static_cast<char>(std::fgetc(in));
        return 0;
    }
    case 'd':
        if (Skip_To_Token(in) == EOF) return 1;
        return std::fscanf(in, "%lf", static_cast<double *>(destination)) == 1 ? 0 : 1;
    case 'i':
        if (Skip_To_Token(in) == EOF) return 1;
        // Reading stops at the first byte that cannot belong to an int: "3.5" gives 3 and leaves
        // ".5" for the next field.
        return std::fscanf(in, "%d", static_cast<int *>(destination)) == 1 ? 0 : 1;
    case 's':
    case 't': {
        std::string token;
        if (!Read_Token(in, token)) return 1;
        // A 't' text is decoded before it is cut, so size counts decoded characters and an escape
        // is never split.
        Store_Text(type == 't' ? Decode_Text_Token(token) : token, destination, size);
        return 0;
    }
    default:
        return 1;
    }
}

int Skip_Versioned_Field(int type, double sinceVersion) {
    char text[kDataTextSize];
    double d = 0.0;
    int i = 0;
    char c = 0;
    // An unknown type also gets the text buffer as its target; Read_Versioned_Field then returns 1
    // without writing to it.
    void *target = type == 'd'   ? static_cast<void *>(&d)
                   : type == 'i' ? static_cast<void *>(&i)
                   : type == 'c' ? static_cast<void *>(&c)
                                 : static_cast<void *>(text);
    return Read_Versioned_Field(target, type, sinceVersion, 0.0, sizeof text);
}

// The top version serves as the since version, so the field is never taken as newer and is
// consumed from the stream.
int Skip_Current_Field(int type) { return Skip_Versioned_Field(type, Get_Current_Data_Version()); }

int Read_Text_Field_Since(char *destination, double sinceVersion, const char *defaultText) {
    // Rounding hides the noise of binary fractions, which the exact comparison in
    // Read_Versioned_Field would not: a difference of -0.000001 counts as 0 and the field is read,
    // -0.01 gives the default. The since version -1e300 below then makes sure that the exact
    // comparison cannot overrule this decision.
    if (Round_to_Decimals(Get_Current_Data_Version() - sinceVersion, 2) >= 0.0)
        return Read_Versioned_Field(destination, 't', -1e300, 0.0, kDataTextSize);
    Store_Text(defaultText ? std::string(defaultText, strnlen(defaultText, kDataTextSize - 1))
                           : std::string(),
               destination, kDataTextSize);
    return 0;
}

int Read_Blob_Field_Since(char **text, double sinceVersion, const char *defaultText) {
    // The old text is given up before anything is read and is lost even when the read fails, so
    // *text must not be uninitialised on entry.
    Free_Counted(text);
    if (Round_to_Decimals(Get_Current_Data_Version() - sinceVersion, 2) < 0.0) {
        if (!defaultText) return 0;
        const std::size_t n = strnlen(defaultText, kDataBlobMax + 1);
        if (n > kDataBlobMax) return 1;
        *text = static_cast<char *>(Alloc_Counted(n + 1));
        std::memcpy(*text, defaultText, n);
        return 0;
    }
    std::FILE *in = S().readStream;
    if (!in) return 1;
    int length = 0;
    if (Skip_To_Token(in) == EOF || std::fscanf(in, "%d", &length) != 1) return 1;
    // Checked before the allocation, so a damaged length cannot request a huge block.
    if (length < 0 || static_cast<std::size_t>(length) > kDataBlobMax) return 1;
    if (length == 0) return 0;
    const std::size_t n = static_cast<std::size_t>(length);
    // Exactly one byte is passed over. Skip_To_Token would be wrong here, since the raw bytes may
    // themselves begin with blanks or '#'.
    std::fgetc(in); // the blank between the length and the bytes
    *text = static_cast<char *>(Alloc_Counted(n + 1));
    if (std::fread(*text, 1, n, in) != n) {
        Free_Counted(text);
        return 1;
    }
    return 0;
}

int Read_Int_If_Current() {
    std::FILE *in = S().readStream;
    int value = 0;
    if (!in || Skip_To_Token(in) == EOF || std::fscanf(in, "%d", &value) != 1) return 1;
    return value;
}

int Read_Int_Since(double sinceVersion, double defaultValue) {
    if (sinceVersion > Get_Current_Data_Version()) return Round_Half_Away_To_Int(defaultValue);
    return Read_Int_If_Current();
}

int Decode_Stored_Blanks(char *text) {
    if (!text) return 0;
    std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(text[i]) == kStoredBlank) text[i] = ' ';
    // A lone 0x8C is what Encode_Stored_Blanks makes of an empty text, so it goes back to empty
    // and the length becomes 0.
    if (n == 1 && text[0] == ' ') text[n = 0] = '\0';
    return static_cast<int>(n);
}

long Tell_Data_Read_Position() { return S().readStream ? std::ftell(S().readStream) : -1L; }

// Only the stream moves. A caller that goes back across the start or end of a structure has to
// bring the version stack into line itself.
int Seek_Data_Read_Position(long offset) {
    if (!S().readStream) return 1;
    return std::fseek(S().readStream, offset, SEEK_SET) == 0 ? 0 : 1;
}

std::FILE *Get_Data_Read_File() { return S().readStream; }
std::FILE *Get_Data_Write_File() { return S().writeStream; }

// ---- Writing ----

int Begin_Data_Write(std::FILE *stream, double version) {
    S().writeStream = stream;
    // Version 1.23 is written as 1.230000. The words after '#' are for human readers; the next
    // read passes over them as a comment.
    return Put(" %lf  # Datenversionsnummer\n", version);
}

int Write_Structure_Version(double version) { return Put(" %lf # Strukturversionsnummer\n", version); }

// A structure has no end mark in the file, and Pop_Structure_Version reads none.
void End_Structure_Write() {}

int Write_Typed_Field(const void *value, int type) {
    if (!value) return 1;
    switch (type) {
    case 'c': {
        const unsigned char c = *static_cast<const unsigned char *>(value);
        if (c < '!' || c == '#') {
            Refuse("ein Leer- oder Steuerzeichen oder # als Kennbuchstabe.");
            return 1;
        }
        return Put(" %c ", c);
    }
    case 'd':
        // Seven significant digits are kept: 1234.56789 is written as 1.234568e+03 and comes back
        // as 1234.568.
        return Put(" %e ", *static_cast<const double *>(value));
    case 'i':
        return Put(" %d ", *static_cast<const int *>(value));
    case 's': {
        const char *text = static_cast<const char *>(value);
        // The name is written as it stands, so it must form one token by itself: an empty one
        // would vanish and shift all later fields, and a leading '#' would hide the rest of the
        // line.
        bool fits = text[0] != '\0' && text[0] != '#';
        for (const char *p = text; *p && fits; ++p)
            fits = static_cast<unsigned char>(*p) >= '!';
        if (!fits) {
            Refuse("ein leerer Name oder ein Name mit Leerzeichen oder # am Anfang.");
            return 1;
        }
        return Put(" %s ", text);
    }
    case 't':
        return Put(" %s ", Encode_Text_Token(static_cast<const char *>(value)).c_str());
    default:
        return 1;
    }
}

// Each placeholder is a readable token of its type, so the fields after it keep their places.
int Write_Placeholder_Field(int type) {
    switch (type) {
    case 'c':
        return Put(" %c ", '*');
    case 'd':
        return Put(" %e ", -1.0);
    case 'i':
        return Put(" %d ", 0);
    case 's':
    case 't':
        return Put(" %s ", "***");
    default:
        return 1;
    }
}

int End_Data_Line() { return Put("\n"); }

int Write_Data_Comment(const char *text) {
    std::string line = text ? text : "";
    // Text after a line break would no longer belong to the comment and would be read as data.
    for (char &c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return Put("# %s\n", line.c_str());
}

int Write_Blob_Field(const char *text) {
    if (!S().writeStream) return 1;
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n > kDataBlobMax) {
        Refuse("der Text ist länger als 1 MiB."_cp);
        return 1;
    }
    // "A B" is written as the length 3, one blank and the three raw bytes, which is the layout
    // Read_Blob_Field_Since expects. The size was checked above, so a refused text leaves nothing
    // half written.
    if (Put(" %d ", static_cast<int>(n)) != 0) return 1;
    if (n > 0 && std::fwrite(text, 1, n, S().writeStream) != n) return 1;
    return Put("\n");
}

int Encode_Stored_Blanks(char *text) {
    if (!text) return 0;
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
    }
    const std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] == ' ') text[i] = static_cast<char>(kStoredBlank);
    return static_cast<int>(n);
}
