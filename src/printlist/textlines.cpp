/*
 * Writes single text, title and check lines into a print list and formats the comparisons shown in
 * them. A printf-style text is first cut to 255 characters, then goes out either as raw block
 * lines for format versions before 335 or as a paragraph of a given type. Text width, text type,
 * the zero-trimming flag and the table of stored positions are file-wide state shared by every
 * stream, so a setting stays in force until it is changed or reset. The check functions round the
 * difference of two values before judging it, so the printed sign and the verdict follow the
 * printed precision.
 */
#include "printlist/textlines.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "foundation/stdio_table.h"
#include "foundation/text.h"
#include "foundation/version.h"
#include "host/printlayout.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/headings.h"
#include "printlist/paragraph.h"

double oliTextWidth = 17.0;
// Serves both as the paragraph type of plain lines and as the index into kLineCapacity.
int oliTextType = 7;
int trimZeros = 0;

namespace {

constexpr int kPositionSlots = 10;
// Non-zero marks a slot in use. The index itself is the number handed to OLI_storeYPosition, so
// one table covers all streams.
int positionSlots[kPositionSlots] = {};
std::string textLineBuffer;

// Characters per line at the full text width, indexed by text type 0 to 10.
constexpr int kLineCapacity[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr double kLineHeight = 0.38;
constexpr double kSmallLineHeight = 0.286;
constexpr char kArrow = '\x88'; // drawn as an arrow by the print font

// The old block forms of print-list format versions before 335.
bool Old_Form() { return Get_Oli_Format_Version() < 335; }

// A null format or a formatting error gives an empty text, and longer results are cut to 255
// characters. The caller keeps ownership of args and must still call va_end.
std::string Format_255(const char *format, va_list args) {
    char text[256];
    if (!format || std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    return text;
}

bool Ends_With_Line_Break(const std::string &text) { return !text.empty() && text.back() == '\n'; }

// "2.50" -> "2.5", "3.00" -> "3", "1. " -> "1 ".
std::string Trim_Decimal_Zeros(const std::string &text) {
    std::string out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // The point must follow a digit and must not be the last character, so ".50" stays as it
        // is and a closing "3." keeps its point.
        const bool decimalPoint =
            text[i] == '.' && i > 0 && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i - 1]));
        if (!decimalPoint) {
            out += text[i++];
            continue;
        }
        std::size_t j = i + 1;
        while (j < n && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        // last moves back over the zeros but stops just behind the point. For "2.50" it ends after
        // the 5 and ".5" is kept; for "3.00" nothing is left behind the point, so the point is
        // dropped too.
        std::size_t last = j;
        while (last > i + 1 && text[last - 1] == '0')
            --last;
        if (last > i + 1) out.append(text, i, last - i);
        i = j;
    }
    return out;
}

std::string Replace_Superscripts(const std::string &text) {
    // The replacement happens in place and lengthens the text, one byte becoming at least five, so
    // the buffer is made larger than the text and its size is passed on as the limit.
    std::vector<char> buffer(text.size() * 6 + 16);
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    const int size = static_cast<int>(buffer.size());
    Replace_Keeping_Oli_Markup(buffer.data(), "\xFD", "\xCE/2\xCEr", size);
    Replace_Keeping_Oli_Markup(buffer.data(), "\xFA", "\xCE/3\xCEr", size);
    return buffer.data();
}

// Emphasised and title lines: a small title block or a paragraph of the type.
void Write_Titled_Line(std::FILE *stream, const std::string &text, const char *counts, double move,
                       int type) {
    if (!stream) return;
    // The break is added just when the text lacks one, otherwise a text with its own break would
    // be followed by an empty line.
    const char *lineEnd = Ends_With_Line_Break(text) ? "" : "\n";
    if (Old_Form()) {
        End_Oli_Text(stream);
        Write_Oli_Table_Head(stream);
        std::fprintf(stream, " %s\n", counts);
        std::fprintf(stream, " %s%s", text.c_str(), lineEnd);
        std::fprintf(stream, " 0 0 0 0\n");
        // The move is negative and takes the position back up after the block.
        OLI_setYPositionCM(stream, 1, move);
        return;
    }
    Set_Oli_Paragraph_Type(type);
    Write_Oli_Text(stream, "%s%s", text.c_str(), lineEnd);
    End_Oli_Text(stream);
}

// Turns a comparison result into the character to print; the code -9 becomes the byte 0xF7.
char Relation_Sign(int code) { return static_cast<char>(code); }

// Judges the rounded difference, not the raw values: with 2 decimals 2.004 still satisfies "<="
// against 2.00, because 0.004 rounds to 0, and for the same reason it does not satisfy ">". A null
// or unknown operator counts as not fulfilled.
bool Check_Holds(double value, const char *op, double limit, int decimals) {
    if (!op) return false;
    const double d = Round_to_Decimals(value - limit, decimals);
    if (!std::strcmp(op, "<=") || !std::strcmp(op, "=<")) return d <= 0.0;
    if (!std::strcmp(op, ">=") || !std::strcmp(op, "=>")) return d >= 0.0;
    if (!std::strcmp(op, "<")) return d < 0.0;
    if (!std::strcmp(op, ">")) return d > 0.0;
    return false;
}

int Clamp_Decimals(int decimals) { return decimals < 0 ? 0 : decimals > 15 ? 15 : decimals; }

const char *Or_Empty(const char *text) { return text ? text : ""; }

} // namespace

// ---- width, type, measures ----

double Get_Oli_Text_Width() { return oliTextWidth; }
void Set_Oli_Text_Width(double cm) { oliTextWidth = cm; }
void Set_Oli_Text_Type(int type) { oliTextType = type; }
int Get_Oli_Text_Type() { return oliTextType; }
void Set_Oli_Trim_Zeros(int flag) { trimZeros = flag; }
int Get_Oli_Trim_Zeros() { return trimZeros; }

// Scales the capacity by the share of the width that the left margin leaves free: type 4 has 96
// characters, so a margin of 8.5 at width 17 gives 48. Types outside the table count as 96, and a
// zero width returns the full capacity to avoid the division.
int Get_Oli_Line_Characters(int font) {
    const int capacity = font >= 0 && font <= 10 ? kLineCapacity[font] : 96;
    if (oliTextWidth == 0.0) return capacity;
    return static_cast<int>(std::lround(capacity * (oliTextWidth - Get_Oli_Left_Margin()) / oliTextWidth));
}

int Get_Oli_Current_Line_Characters() { return Get_Oli_Line_Characters(oliTextType); }

int Get_Oli_Trimmed_Length(const char *text) { return Get_Trimmed_Length(text); }

// ---- vertical position ----

void Move_Oli_Lines(std::FILE *stream, int n) {
    if (stream) OLI_setYPositionCM(stream, 1, n * kLineHeight);
}
void Move_Oli_Position_CM(std::FILE *stream, double cm) {
    if (stream) OLI_setYPositionCM(stream, 1, cm);
}
void Return_Oli_Position(std::FILE *stream) {
    if (stream) OLI_setYPositionCM(stream, 4, 0);
}
void Reserve_Oli_Lines(std::FILE *stream, int n) {
    if (stream) OLI_reserveSpaceCM(stream, n * kLineHeight);
}
void Reserve_Oli_Small_Lines(std::FILE *stream, int n) {
    if (stream) OLI_reserveSpaceCM(stream, n * kSmallLineHeight);
}

// Takes the lowest free slot and returns its index, or -1 for a null stream or when all ten are
// taken. The slot stays occupied until Restore_Oli_Position, Free_Oli_Position or
// Clear_Oli_Positions releases it.
int Store_Oli_Position(std::FILE *stream) {
    if (!stream) return -1;
    for (int slot = 0; slot < kPositionSlots; ++slot) {
        if (positionSlots[slot]) continue;
        positionSlots[slot] = 1;
        OLI_storeYPosition(stream, slot);
        return slot;
    }
    Debug_Printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

// Goes back to the stored position and gives the slot free, so it works once per stored position.
// An index of -1 or a free slot is ignored, which lets callers pass on a failed store unchecked.
void Restore_Oli_Position(std::FILE *stream, int slot) {
    if (!stream || slot < 0 || slot >= kPositionSlots || !positionSlots[slot]) return;
    OLI_restoreYPosition(stream, slot);
    positionSlots[slot] = 0;
}

// Like Restore_Oli_Position, but the slot stays taken, so the same position can be returned to
// repeatedly.
void Return_To_Oli_Position(std::FILE *stream, int slot) {
    if (!stream || slot < 0 || slot >= kPositionSlots || !positionSlots[slot]) return;
    OLI_restoreYPosition(stream, slot);
}

// Releases the slot without moving the position.
void Free_Oli_Position(int slot) {
    if (slot >= 0 && slot < kPositionSlots) positionSlots[slot] = 0;
}

void Clear_Oli_Positions() {
    for (int &slot : positionSlots)
        slot = 0;
}

// ---- mark-up queries ----

int Is_Oli_Markup_Open(const char *text, const char *code, const char *position) {
    // position must point into text, since only the part before it is searched. The code is open
    // when its last occurrence comes after the last closing code 0xCE 'r', which ends every kind
    // of mark-up at once. Only the first two bytes of code count.
    if (!text || !code || !position || std::strlen(code) < 2 || position < text) return 0;
    const std::string before(text, static_cast<std::size_t>(position - text));
    const std::size_t opened = before.rfind(std::string(code, 2));
    if (opened == std::string::npos) return 0;
    const std::size_t closed = before.rfind("\xCEr");
    return closed == std::string::npos || opened > closed ? 1 : 0;
}

int Is_Oli_Subscript_Open(const char *text, const char *position) {
    return Is_Oli_Markup_Open(text, "\xCE\\", position);
}
int Is_Oli_Superscript_Open(const char *text, const char *position) {
    return Is_Oli_Markup_Open(text, "\xCE/", position);
}
int Is_Oli_Caption_Open(const char *text, const char *position) {
    return Is_Oli_Markup_Open(text, "\xCE_", position);
}
int Is_Oli_Bold_Open(const char *text, const char *position) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    return Is_Oli_Markup_Open(text,
                              "\xCE"
                              "b",
                              position);
}
int Is_Oli_Code_s_Open(const char *text, const char *position) {
    return Is_Oli_Markup_Open(text, "\xCEs", position);
}

// Works in place; size is the full capacity of text including the terminator. The replacement may
// contain the closing code, which would also end mark-up begun earlier, so whatever was open at
// the match is opened again behind it. Inside bold text, 0xFD thus becomes the raised 2, the
// closing code and then the bold code.
void Replace_Keeping_Oli_Markup(char *text, const char *pattern, const char *replacement, int size) {
    if (!text || !pattern || !*pattern || !replacement || size < 1) return;
    static const char *const kReopened[] = {"\xCE\\",
                                            "\xCE/",
                                            "\xCE_",
                                            "\xCEu",
                                            "\xCE"
                                            "b",
                                            "\xCEs"};
    const std::size_t patternLength = std::strlen(pattern);
    std::string result;
    const char *p = text;
    while (*p) {
        if (std::strncmp(p, pattern, patternLength) != 0) {
            result += *p++;
            continue;
        }
        result += replacement;
        // The test runs on the untouched input, so codes inside the replacement do not influence
        // it. text must therefore not be overwritten before the loop has ended.
        for (const char *code : kReopened)
            if (Is_Oli_Markup_Open(text, code, p)) result += code;
        // Skipping the whole pattern means replaced text is not searched again.
        p += patternLength;
    }
    if (result.size() > static_cast<std::size_t>(size - 1)) result.resize(static_cast<std::size_t>(size - 1));
    std::memcpy(text, result.c_str(), result.size() + 1);
}

// ---- text lines ----

void Write_Oli_Text_Line(std::FILE *stream, const char *format, ...) {
    if (!stream) return;
    va_list args;
    va_start(args, format);
    // The cut to 255 characters comes before the superscripts are expanded, so the line written
    // can be longer than that.
    textLineBuffer = Format_255(format, args);
    va_end(args);
    if (trimZeros) textLineBuffer = Trim_Decimal_Zeros(textLineBuffer);
    textLineBuffer = Replace_Superscripts(textLineBuffer);
    const std::string &text = textLineBuffer;
    const bool caption = text.find("\xCE_") != std::string::npos;
    if (Old_Form()) {
        End_Oli_Text(stream);
        Write_Oli_Table_Head(stream, " 0 0 0\n 0 0 -1 -1\n");
        std::fprintf(stream, " %s%s", text.c_str(), Ends_With_Line_Break(text) ? "" : "\n");
        // A caption code gets an extra blank line in the block; the move by -0.38 below takes that
        // one line height back.
        if (caption) std::fprintf(stream, " \n");
        Write_Oli_End_Of_Text(stream);
        if (caption) OLI_setYPositionCM(stream, 1, -0.38);
        OLI_setYPositionCM(stream, 1, -0.6011333);
        return;
    }
    Set_Oli_Paragraph_Type(oliTextType);
    // Passed as an argument, not as the format, so a percent sign in the finished text is printed
    // literally.
    Write_Oli_Text(stream, "%s", text.c_str());
    if (!Ends_With_Line_Break(text)) Write_Oli_Text(stream, "\n");
    End_Oli_Text(stream);
}

// Uses paragraph type 3. Unlike Write_Oli_Text_Line, the emphasised and title lines neither trim
// zeros nor replace the superscript bytes.
void Write_Oli_Emphasised_Line(std::FILE *stream, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_255(format, args);
    va_end(args);
    Write_Titled_Line(stream, text, "0 0 1", -0.85, 3);
}

void Write_Oli_Emphasised_Line_Always(std::FILE *stream, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_255(format, args);
    va_end(args);
    Write_Titled_Line(stream, text, "0 0 1", -0.85, 3);
}

void Write_Oli_Title_Line(std::FILE *stream, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_255(format, args);
    va_end(args);
    Write_Titled_Line(stream, text, "1 0 0", -0.9, 5);
}

// The tab stop applies to this paragraph alone and is cleared again before the text is ended. The
// text is not cut here, whereas the variant with a format limits it to 255 characters.
void Write_Oli_Tabbed_Text(std::FILE *stream, double position, const char *text) {
    if (!stream) return;
    Set_Oli_Paragraph_Type(oliTextType);
    Set_Oli_Tab_Stops(50, nullptr, &position, 1);
    Write_Oli_Text(stream, "%s", Or_Empty(text));
    Clear_Oli_Tab_Stops();
    End_Oli_Text(stream);
}

void Write_Oli_Tabbed_Text_F(std::FILE *stream, double position, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format_255(format, args);
    va_end(args);
    Write_Oli_Tabbed_Text(stream, position, text.c_str());
}

void Write_Oli_Marked_Line(std::FILE *stream, const char *text, int noMark) {
    if (!stream) return;
    // Room for two lines is requested up front, before the text is written and the position is
    // moved back for the mark.
    OLI_reserveSpaceCM(stream, 2 * kLineHeight);
    Write_Oli_Text_Line(stream, "%s", Or_Empty(text));
    if (noMark) return;
    // Goes back up one line so that the mark lands beside the text just written; the left margin
    // set to the text width puts it at the right edge.
    OLI_setYPositionCM(stream, 1, -kLineHeight);
    const double margin = Get_Oli_Left_Margin();
    Set_Oli_Left_Margin(stream, oliTextWidth);
    Write_Oli_Text_Line(stream, "%s",
                        "\xCE"
                        "b!!");
    Set_Oli_Left_Margin(stream, margin);
}

void Write_Oli_Program_Version(std::FILE *stream, const char *directory) {
    if (!stream) return;
    char name[99];
    std::snprintf(name, sizeof name, "%s", Or_Empty(directory));
    const char *version = Read_Version_Text(name);
    std::string text;
    if (version) {
        text = version;
    } else {
        // Upper case is applied after the lookup, which needs the name as it was passed in.
        for (char *c = name; *c; ++c)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        char fallback[128];
        std::snprintf(fallback, sizeof fallback, "%s Version: ???", name);
        text = fallback;
        if (text.size() > 99) text.resize(99);
    }
    if (text.empty()) return;
    const double margin = Get_Oli_Left_Margin();
    // Shifts the margin so that the text ends about 1 cm beyond the text width, counting 0.13333
    // cm per character: 30 characters at margin 0 and width 17 start at 14 cm.
    Set_Oli_Left_Margin(stream, margin - static_cast<double>(text.size()) * 0.13333 + oliTextWidth + 1.0);
    Write_Oli_Emphasised_Line_Always(stream, "%s", text.c_str());
    Set_Oli_Left_Margin(stream, margin);
}

// ---- check lines ----

int Compare_Oli_Values_Tolerance(double a, double b, int decimals, double tolerance) {
    // The tolerance acts on one side only, when a is below b. With 2 decimals and tolerance 0.03,
    // a = 1.00 against b = 1.02 gives -9, against b = 1.05 it gives '<'.
    const double d = Round_to_Decimals(a - b, decimals);
    if (d == 0.0) return '=';
    if (d > 0.0) return '>';
    if (Round_to_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0) return -9;
    return '<';
}

int Compare_Oli_Values(double a, double b, int decimals) {
    const double d = Round_to_Decimals(a - b, decimals);
    if (d == 0.0) return '=';
    return d > 0.0 ? '>' : '<';
}

// Returns a static buffer that the next call overwrites. With a name, type selects which value is
// repeated behind the arrow and when: types 2 and 3 show the larger value if it is a or b
// respectively, type 4 shows b if it is the smaller, and other types show a if it is the smaller.
// For a = 2.5, b = 3.0, type 3 and one decimal, 3.0 is appended.
const char *Format_Oli_Check_Text(double a, double b, int decimals, double tolerance, int type,
                                  const char *name, const char *unit) {
    static char buffer[600];
    decimals = Clamp_Decimals(decimals);
    const char c = Relation_Sign(Compare_Oli_Values_Tolerance(a, b, decimals, tolerance));
    int n;
    if (unit)
        n = std::snprintf(buffer, sizeof buffer, "%.*f %s %c %.*f %s", decimals, a, unit, c, decimals, b,
                          unit);
    else
        n = std::snprintf(buffer, sizeof buffer, "%.*f %c %.*f", decimals, a, c, decimals, b);
    // snprintf reports the length it needed, so a result that did not fit must end here; otherwise
    // the remaining size computed below would wrap around.
    if (!name || n < 0 || n >= static_cast<int>(sizeof buffer)) return buffer;
    const double d = Round_to_Decimals(a - b, decimals);
    bool shown = false;
    double shownValue = 0.0;
    switch (type) {
    case 2:
        shown = d > 0.0, shownValue = a;
        break;
    case 3:
        shown = d < 0.0, shownValue = b;
        break;
    case 4:
        shown = d > 0.0, shownValue = b;
        break;
    default:
        shown = d < 0.0, shownValue = a;
        break;
    }
    if (shown)
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "  %c %s = %.*f %s", kArrow,
                      name, decimals, shownValue, Or_Empty(unit));
    return buffer;
}

// The sign shows how the values really compare, not the operator asked for. If the check fails,
// the limit is appended: 1.25 against "<=" 1.00 gives "1.25 > 1.00", the arrow and the name with
// 1.00. The result is cut to size.
char *Format_Oli_Check_Relation(const char *name, double value, const char *op, double limit, int decimals,
                                char *destination, int size) {
    if (!destination || size < 1) return destination;
    decimals = Clamp_Decimals(decimals);
    const char c = Relation_Sign(Compare_Oli_Values(value, limit, decimals));
    // A double printed with 15 decimals needs at most 326 characters, so 330 for each value plus
    // 64 always suffices.
    std::string text(64 + 2 * 330, '\0');
    int n = std::snprintf(text.data(), text.size(), "%.*f %c %.*f", decimals, value, c, decimals, limit);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (!Check_Holds(value, op, limit, decimals)) {
        char arrow[400];
        std::snprintf(arrow, sizeof arrow, "  %c  %s = %.*f", kArrow, Or_Empty(name), decimals, limit);
        text += arrow;
    }
    std::snprintf(destination, static_cast<std::size_t>(size), "%s", text.c_str());
    return destination;
}

int Write_Oli_Check_Line(std::FILE *stream, const char *label, double value, const char *op, double limit,
                         int decimals, const char *unit, const char *okText, const char *failText) {
    char relation[700];
    Format_Oli_Check_Relation(label, value, op, limit, decimals, relation, sizeof relation);
    // Decimals are clamped as in Format_Oli_Check_Relation, so verdict and printed relation rest
    // on the same rounding.
    const bool holds = Check_Holds(value, op, limit, Clamp_Decimals(decimals));
    const bool withFailText = failText && *failText;
    std::string line = std::string(Or_Empty(label)) + " ";
    if (!holds)
        line += "\xCE"
                "b";
    line += relation;
    // Closes the bold of a failed check; on a fulfilled one nothing is open.
    line += "\xCEr ";
    line += Or_Empty(unit);
    line += " ";
    if (holds)
        line += Or_Empty(okText);
    else if (withFailText)
        line += std::string("\xCE"
                            "b") +
                failText;
    // The mark at the edge appears only when the check fails and a fail text is given. The verdict
    // is returned even without a stream.
    if (stream) Write_Oli_Marked_Line(stream, line.c_str(), holds || !withFailText);
    return holds ? 1 : 0;
}

// Restores the same values as the initialisers at the top, so both places must be changed
// together.
void Reset_Oli_Text_Lines() {
    oliTextWidth = 17.0;
    oliTextType = 7;
    trimZeros = 0;
    Clear_Oli_Positions();
    textLineBuffer.clear();
}
