/*
 * Builds coloured verdicts, marks and comparison signs for the print list, writes the standard
 * message lines from them, and strips such markup from a text again. The text getters wrap a body
 * in a colour start and the common colour end, and return a pointer to a static buffer of their
 * own. Different getters can thus be used in one print call, while a second call of the same
 * getter replaces its earlier text. Two shared flags steer and record this: colourTextsOff blanks
 * the short verdicts and marks, and redVerdictWritten notes that a red one was built.
 */
#include "printlist/markup.h"

#include <cstring>
#include <string>

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "printlist/paragraph.h"

// Affects the short verdicts and marks only; the full sentences, the limit signs and the caller's
// own coloured texts still appear.
int colourTextsOff = 0;
// Raised when the text is built, whether or not the caller prints it. In this file only
// Reset_Oli_Markup_State clears it.
int redVerdictWritten = 0;
int ec3ConditionNotePending = 0;

namespace {

// Texts longer than this give the not-ok verdict instead.
constexpr std::size_t kMaxColouredText = 200;

// Taking the array by reference keeps sizeof at 40, which a plain pointer would lose. Red comes
// out as the mark byte followed by {C 1 230 0 0}.
const char *Colour_Start(char (&buffer)[40], int r, int g, int b) {
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d %d %d %d}", 1, r, g, b);
    return buffer;
}

// A verdict: colour start + body + colour end, into the caller's buffer.
const char *Compose(std::string &buffer, const char *start, const char *body) {
    // The first assignment overwrites the buffer, so the body must not point into it. For
    // Get_Violet_Text and Get_Grey_Text this means that their own earlier result must not be
    // passed back in.
    buffer = start;
    buffer += body;
    buffer += Get_Colour_End();
    return buffer.c_str();
}

const char *Or_Empty(const char *text) { return text ? text : ""; }

} // namespace

const char *Get_Blue_Start() {
    static char buffer[40];
    return Colour_Start(buffer, 40, 140, 255);
}
const char *Get_Red_Start() {
    static char buffer[40];
    return Colour_Start(buffer, 230, 0, 0);
}
const char *Get_Violet_Start() {
    static char buffer[40];
    return Colour_Start(buffer, 165, 75, 165);
}
const char *Get_Grey_Start() {
    static char buffer[40];
    return Colour_Start(buffer, 110, 110, 110);
}
const char *Get_Colour_End() {
    static char buffer[20];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d}", 768);
    return buffer;
}

void Set_Colour_Texts_Off(int flag) { colourTextsOff = flag; }

const char *Get_Ok_Verdict() {
    static std::string buffer;
    if (colourTextsOff) return "";
    return Compose(buffer, Get_Blue_Start(), "\xCEHok");
}

const char *Get_Not_Ok_Verdict() {
    static std::string buffer;
    // Checked before the flag is raised, so a suppressed verdict does not count as written.
    if (colourTextsOff) return "";
    redVerdictWritten = 1;
    return Compose(buffer, Get_Red_Start(), "\xCEHnicht ok !!");
}

const char *Get_Red_Warning_Mark() {
    static std::string buffer;
    if (colourTextsOff) return "";
    redVerdictWritten = 1;
    return Compose(buffer, Get_Red_Start(), "\xCEH!!");
}

const char *Get_Warning_Mark() {
    static std::string buffer;
    if (colourTextsOff) return "";
    return Compose(buffer, Get_Violet_Start(), "\xCEH!!");
}

const char *Get_Violet_Ok() {
    static std::string buffer;
    if (colourTextsOff) return "";
    return Compose(buffer, Get_Violet_Start(), "ok");
}

const char *Get_EC3_Condition_Mark() {
    static std::string buffer;
    if (colourTextsOff) return "";
    return Compose(buffer, Get_Violet_Start(), "EC 3-Bedingung !!");
}

const char *Get_Proof_Done_Text() {
    static std::string buffer;
    return Compose(buffer, Get_Blue_Start(), "Nachweis erbracht");
}

// This text and the next one are red but leave redVerdictWritten unchanged.
const char *Get_Capacity_Not_Given_Text() {
    static std::string buffer;
    return Compose(buffer, Get_Red_Start(), "Tragfähigkeit nicht gewährleistet !!"_cp);
}

const char *Get_Capacity_Undeterminable_Text() {
    static std::string buffer;
    return Compose(buffer, Get_Red_Start(), "Tragfähigkeit nicht ermittelbar !!"_cp);
}

const char *Get_Red_Bold_Text(const char *text) {
    static std::string buffer;
    text = Or_Empty(text);
    // 200 bytes still pass, 201 give the verdict. While colour texts are off that verdict is
    // empty, so an overlong text then disappears.
    if (std::strlen(text) > kMaxColouredText) return Get_Not_Ok_Verdict();
    redVerdictWritten = 1;
    const std::string body = std::string("\xCEH") + text + " !!";
    return Compose(buffer, Get_Red_Start(), body.c_str());
}

const char *Get_Violet_Text(const char *text) {
    static std::string buffer;
    text = Or_Empty(text);
    // The replacement is the red verdict, so an overlong violet or grey text raises
    // redVerdictWritten as well.
    if (std::strlen(text) > kMaxColouredText) return Get_Not_Ok_Verdict();
    return Compose(buffer, Get_Violet_Start(), text);
}

const char *Get_Grey_Text(const char *text) {
    static std::string buffer;
    text = Or_Empty(text);
    if (std::strlen(text) > kMaxColouredText) return Get_Not_Ok_Verdict();
    return Compose(buffer, Get_Grey_Start(), text);
}

const char *Get_Upper_Limit_Sign(double value, double limit) {
    static std::string buffer;
    if (value < limit - 0.001) return "<";
    if (value <= limit + 0.001) return "=";
    return Compose(buffer, Get_Red_Start(), "\xCEH>\xCEr");
}

// Mirror image of the upper limit: here falling short by more than 0.001 is what turns the sign
// red.
const char *Get_Lower_Limit_Sign(double value, double limit) {
    static std::string buffer;
    if (value > limit + 0.001) return ">";
    if (value >= limit - 0.001) return "=";
    return Compose(buffer, Get_Red_Start(), "\xCEH<\xCEr");
}

// Compares exactly, without the tolerance of the limit signs. Equal values give the at-most glyph,
// and so does a NaN, since both comparisons are then false.
const char *Get_Comparison_Sign(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return KVO_GLYPH_AT_MOST;
}

const char *Get_Reverse_Comparison_Sign(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return KVO_GLYPH_AT_LEAST;
}

int Write_Error_Line(std::FILE *stream, const char *message) {
    if (!stream) return 0;
    const std::string text = std::string(Get_Red_Start()) + Or_Empty(message) + Get_Colour_End();
    // The message is passed as an argument, so percent signs in it print unchanged. Building the
    // warning mark also raises redVerdictWritten, unless colour texts are off; then the mark is
    // empty and the message stays red.
    return Write_Oli_Text(stream, "%s %s\n", text.c_str(), Get_Red_Warning_Mark());
}

int Write_Warning_Line(std::FILE *stream, const char *message) {
    if (!stream) return 0;
    return Write_Oli_Text(stream, "%s%s !%s\n", Get_Violet_Start(), Or_Empty(message), Get_Colour_End());
}

int Write_Proof_Failed_Line(std::FILE *stream, const char *reference) {
    if (!stream) return 0;
    std::string text = "\xCEHDer Nachweis konnte nicht erbracht werden";
    // A null or empty reference leaves the sentence without the ", s. " part.
    if (reference && *reference) text += std::string(", s. ") + reference;
    return Write_Oli_Text(stream, "%s %s\n", text.c_str(), Get_Red_Warning_Mark());
}

namespace {
// Shared body of the two failure lines below; the detail follows after a blank when there is one.
int Write_Red_Failure_Line(std::FILE *stream, const char *what, const char *detail) {
    if (!stream) return 0;
    std::string text = std::string("\xCEH") + Get_Red_Start() + what;
    if (detail && *detail) text += std::string(" ") + detail;
    text += Get_Colour_End();
    return Write_Oli_Text(stream, "%s %s\n", text.c_str(), Get_Red_Warning_Mark());
}
} // namespace

int Write_Calculation_Error_Line(std::FILE *stream, const char *detail) {
    return Write_Red_Failure_Line(stream, "Fehler bei der Berechnung", detail);
}

int Write_Data_Check_Error_Line(std::FILE *stream, const char *detail) {
    return Write_Red_Failure_Line(stream, "Fehler beim Datencheck", detail);
}

int Write_Ok_Line(std::FILE *stream, const char *text) {
    if (!stream) return 0;
    // With colour texts off the verdict is empty and just the text remains.
    return Write_Oli_Text(stream, "%s  %s\n", Or_Empty(text), Get_Ok_Verdict());
}

int Write_Not_Calculated_Line(std::FILE *stream, const char *name) {
    if (!stream) return 0;
    std::string text;
    if (name && *name) text = std::string(name) + ": ";
    text += "Berechnung nicht durchgeführt "_cp;
    return Write_Oli_Text(stream, "%s%s\n", text.c_str(), Get_Warning_Mark());
}

int Write_EC3_Condition_Note(std::FILE *stream) {
    // The pending flag is cleared after writing, so the note appears once however often the
    // condition was met before.
    if (!stream || !ec3ConditionNotePending) return 0;
    const int result = Write_Oli_Text(stream, "%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n",
                                      Get_Violet_Start(), Get_Colour_End());
    ec3ConditionNotePending = 0;
    return result;
}

void Get_Oli_Width_Pair(std::FILE *, double *first, double *second) {
    // The widths are fixed and the stream is not looked at; either pointer may be null.
    if (first) *first = 18.0;
    if (second) *second = 24.0;
}

namespace {

// Code page 850 to Windows 1252: the common characters to their 1252 codes,
// the print font's graphics to the nearest plain sign.
struct Cp1252Table {
    unsigned char map[256];
    Cp1252Table() {
        // Every byte starts as itself, so codes that no later step touches pass through unchanged.
        for (int i = 0; i < 256; ++i)
            map[i] = static_cast<unsigned char>(i);
        map[0x0F] = 0xA4;
        map[0x14] = 0xB6;
        map[0x15] = 0xA7;
        for (int b = 0x80; b < 0x100; ++b) {
            const char32_t u = kvo::cp850::kUpperHalf[b - 0x80];
            // From 0xA0 on, Windows 1252 codes equal the Unicode values, so the code point can be
            // stored directly: 0x84 is U+00E4 and becomes 0xE4.
            if (u >= 0xA0 && u <= 0xFF)
                map[b] = static_cast<unsigned char>(u);
            else if (u == 0x0192)
                map[b] = 0x83;
        }
        // These replacements have to follow the loop, which would otherwise overwrite those that
        // have a Windows 1252 code of their own.
        for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE})
            map[b] = '_';
        for (int b : {0xB3, 0xB4, 0xB9, 0xBA, 0xCC})
            map[b] = 0xA6;
        for (int b : {0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA})
            map[b] = '+';
        for (int b : {0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD})
            map[b] = '-';
        map[0xD5] = 'i';
        map[0xDF] = 0xB7;
        // The loop turned this byte into the no-break space 0xA0; an ordinary blank takes its
        // place.
        map[0xFF] = ' ';
    }
};

} // namespace

void Strip_Oli_Markup(char *text, int strip, int convert) {
    if (!text) return;
    // Stripping must come before converting: the table turns 0xCE, the byte that opens the marks
    // in this file, into a plus sign, after which no mark would be found.
    if (strip) {
        // Works in place, as the result is never longer than the input and the write position
        // cannot overtake the read position.
        char *out = text;
        const char *in = text;
        while (*in) {
            if (*in != kOliMarkup) {
                *out++ = *in++;
                continue;
            }
            ++in;
            // A mark byte at the very end has nothing after it and is dropped; stepping on would
            // run past the terminator.
            if (!*in) break;
            if (*in == '{') {
                // A group without a closing brace ends at the line break, which is kept, so the
                // following lines survive. A verdict such as the red start, the bold mark and "ok"
                // is reduced to "ok".
                while (*in && *in != '}' && *in != '\n')
                    ++in;
                if (*in == '}') ++in;
            } else {
                ++in;
            }
        }
        *out = '\0';
    }
    if (convert) {
        // Built once, on the first conversion, and reused afterwards.
        static const Cp1252Table table;
        for (char *p = text; *p; ++p)
            *p = static_cast<char>(table.map[static_cast<unsigned char>(*p)]);
    }
}

void Reset_Oli_Markup_State() {
    colourTextsOff = 0;
    redVerdictWritten = 0;
    ec3ConditionNotePending = 0;
}
