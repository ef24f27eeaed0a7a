/*
 * Writes text as paragraph blocks and puts out a new format record only when the format has
 * changed since the last one. The setters alter just the current format; Write_Oli_Text compares
 * it with the written one and opens a block, changes the paragraph or simply continues the line.
 * End_Oli_Text closes the block and returns to the default format, so settings have to be made
 * again after it. State, formats and tab stops exist once for all streams, so a block should be
 * ended before text goes to another stream. The record writers do not touch this state, apart from
 * Write_Oli_Tab_Stops, which reads the tab stops.
 */
#include "printlist/paragraph.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/stdio_table.h"
#include "host/env.h"

// Measures of 0.0, scale 1.0 and null writers need no record of their own, so this format is
// written as "0x0" and "4", the same as a null format.
const ParagraphFormat defaultParagraphFormat = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};

namespace {

// 0 not started, 1 no block open, 2 block open at a line start, 3 inside a line.
int paragraphState = 0;
ParagraphFormat currentParagraphFormat = defaultParagraphFormat;
// The format last put out, with its space before set to 0, so that any new space makes the two
// formats differ.
ParagraphFormat writtenParagraphFormat = defaultParagraphFormat;
// Counts what the format comparison cannot see: new tab stops behind the same tabWriter pointer,
// or a new paragraph with an unchanged format.
int paragraphChangeCount = 0;
int writtenChangeCount = 0;
int tabStopCount = 0; // 0 none, n explicit stops, -1 regular spacing
// Entry 0 also holds the kind and width of a regular spacing.
int tabStopKinds[kOliMaxTabStops];
double tabStopPositions[kOliMaxTabStops];

// Flags that follow from the fields. The format writer clears them in the given flags and sets
// them anew, so that no flag announces a value that does not follow.
constexpr unsigned int kContentBits = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800;

void Start_Layer() {
    currentParagraphFormat = defaultParagraphFormat;
    writtenParagraphFormat = defaultParagraphFormat;
    tabStopCount = 0;
    paragraphChangeCount = 0;
    writtenChangeCount = 0;
    paragraphState = 1;
}

void Ensure_Started() {
    if (paragraphState == 0) Start_Layer();
}

// Bit 2 goes before bit 1, and neither gives 4: kind 3 becomes 2, the default tab kind 17 becomes
// 1, and 0 becomes 4.
int Measure_Code(int kind) {
    if (kind & 2) return 2;
    if (kind & 1) return 1;
    return 4;
}

// Field by field, which is what a byte comparison of the record means
// without depending on the padding between fields.
bool Same_Format(const ParagraphFormat &a, const ParagraphFormat &b) {
    return a.flags == b.flags && a.dataWriter1 == b.dataWriter1 && a.dataWriter2 == b.dataWriter2 &&
           a.type == b.type && a.spaceBefore == b.spaceBefore && a.firstLineIndent == b.firstLineIndent &&
           a.spaceBeforeKind == b.spaceBeforeKind && a.firstLineIndentKind == b.firstLineIndentKind &&
           a.leftIndent == b.leftIndent && a.rightIndent == b.rightIndent &&
           a.leftIndentKind == b.leftIndentKind && a.rightIndentKind == b.rightIndentKind &&
           a.scale == b.scale && a.pairA == b.pairA && a.pairB == b.pairB && a.tabWriter == b.tabWriter &&
           a.userData == b.userData;
}

// Has to run before the current spaceBefore is cleared, because the space ahead of the next
// paragraph travels in this end record. 0x100 needs 0x80 in both the old and the new format;
// 0x2000 comes from Mark_Oli_Paragraph_End.
ParagraphEnd Build_End(bool another) {
    ParagraphEnd end{0, currentParagraphFormat.spaceBefore, 2};
    if (end.space != 0.0) end.flags |= 0x1000;
    if ((currentParagraphFormat.flags & 0x80) && (writtenParagraphFormat.flags & 0x80)) end.flags |= 0x100;
    if (writtenParagraphFormat.flags & 0x2000) end.flags |= 0x2000;
    if (another) end.flags |= 0x4;
    return end;
}

int Put(std::FILE *stream, const char *text) { return Oli_Print(stream, "%s", text) < 0 ? -1 : 0; }

int Put_Measure(std::FILE *stream, int kind, double value) {
    return Oli_Print(stream, "%d %.6g\n", Measure_Code(kind), value) < 0 ? -1 : 0;
}

int Write_End_Record(std::FILE *stream, const ParagraphEnd *end, unsigned int flags) {
    if (Oli_Print(stream, "0x%x\n", flags) < 0) return -1;
    // The value line may follow only if 0x1000 was announced in the flags line above it.
    if ((flags & 0x1000) && end && Put_Measure(stream, end->kind, end->space) != 0) return -1;
    return 0;
}

// The end record's flags with 0x1000 following its value.
unsigned int End_Flags(const ParagraphEnd *end) {
    if (!end) return 0;
    unsigned int flags = static_cast<unsigned int>(end->flags) & ~0x1000u;
    if (end->space != 0.0) flags |= 0x1000;
    return flags;
}

} // namespace

// Every write of the layer goes through the fprintf entry of the stdio table
// the host publishes (plain fprintf while none is handed over). The text is
// formatted here first, so the entry only ever sees "%s".
int Oli_Print(std::FILE *stream, const char *format, ...) {
    if (!stream || !format) return -1;
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args; a text that does not fit needs a second pass over the same
    // arguments.
    va_list copy;
    va_copy(copy, args);
    char small[512];
    std::string big;
    const char *text = small;
    if (format[0] == '%' && format[1] == 's' && !format[2]) {
        // Most records are ready text: no need to copy it first.
        text = va_arg(args, const char *);
        if (!text) text = "(null)";
    } else {
        int n = std::vsnprintf(small, sizeof small, format, args);
        if (n < 0) {
            va_end(args);
            va_end(copy);
            return -1;
        }
        // n excludes the final zero, so 511 characters still fit and 512 go to the larger buffer.
        if (static_cast<std::size_t>(n) >= sizeof small) {
            big.resize(static_cast<std::size_t>(n) + 1);
            std::vsnprintf(big.data(), big.size(), format, copy);
            text = big.c_str();
        }
    }
    va_end(args);
    va_end(copy);
    using Fprintf = int (*)(std::FILE *, const char *, ...);
    Fprintf print = &std::fprintf;
    // Entry 0 is read as a number, not as a function: it must reach the fprintf index before that
    // entry may be looked at.
    if (KVO_STDIO_FCT && reinterpret_cast<std::intptr_t>(KVO_STDIO_FCT[0]) >= kStdioFprintf &&
        KVO_STDIO_FCT[kStdioFprintf])
        print = reinterpret_cast<Fprintf>(KVO_STDIO_FCT[kStdioFprintf]);
    int written = print(stream, "%s", text);
    // The stream's error mark stays set until it is cleared, so after one failed write later calls
    // also return -1.
    if (written < 0 || std::ferror(stream)) return -1;
    return written;
}

// ---- record writers ----

int Write_Oli_Paragraph_Format(std::FILE *stream, const ParagraphFormat *format, int withHeader) {
    if (!stream) return -1;
    if (withHeader && Write_Oli_Paragraphs_Head(stream) != 0) return -1;
    if (!format) return Put(stream, "0x0\n4\n");
    // The order of the records below is fixed and must agree with the flags. A left indent of 1.5
    // in kind 2 with defaults otherwise gives "0x20", "4" and "2 1.5 2 0"; both indents are
    // written as soon as one is non-zero.
    unsigned int flags = format->flags & ~kContentBits;
    if (format->dataWriter1) flags |= 0x1;
    if (format->dataWriter2) flags |= 0x2;
    if (format->spaceBefore != 0.0) flags |= 0x10;
    if (format->leftIndent != 0.0 || format->rightIndent != 0.0) flags |= 0x20;
    if (format->tabWriter) flags |= 0x40;
    if (format->pairA != 0 || format->pairB != 0) flags |= 0x200;
    if (format->scale != 1.0) flags |= 0x400;
    if (format->firstLineIndent != 0.0) flags |= 0x800;
    if (Oli_Print(stream, "0x%x\n", flags) < 0) return -1;
    // The writer callbacks return non-zero for success, the opposite of the record writers around
    // them.
    if ((flags & 0x1) && !format->dataWriter1(stream, format->userData)) return -1;
    if ((flags & 0x2) && !format->dataWriter2(stream, format->userData)) return -1;
    if (Oli_Print(stream, "%d\n", format->type) < 0) return -1;
    if ((flags & 0x10) && Put_Measure(stream, format->spaceBeforeKind, format->spaceBefore) != 0) return -1;
    if (flags & 0x20) {
        if (Oli_Print(stream, "%d %.6g %d %.6g\n", Measure_Code(format->leftIndentKind), format->leftIndent,
                      Measure_Code(format->rightIndentKind), format->rightIndent) < 0)
            return -1;
    }
    if ((flags & 0x40) && !format->tabWriter(stream, format->userData)) return -1;
    if ((flags & 0x400) && Oli_Print(stream, "%.6g\n", format->scale) < 0) return -1;
    if ((flags & 0x800) && Put_Measure(stream, format->firstLineIndentKind, format->firstLineIndent) != 0)
        return -1;
    if ((flags & 0x200) && Oli_Print(stream, "%d %d\n", format->pairA, format->pairB) < 0) return -1;
    return 0;
}

int Write_Oli_Paragraph_Start(std::FILE *stream, const ParagraphFormat *format) {
    return Write_Oli_Paragraph_Format(stream, format, 1);
}

// Closing clears 0x4 and adds the "-1" line. Otherwise 0x4 promises another paragraph, and the
// caller has to write its format next.
int Write_Oli_Paragraph_End(std::FILE *stream, const ParagraphEnd *end, int closing) {
    if (!stream) return -1;
    unsigned int flags = End_Flags(end);
    if (closing)
        flags &= ~0x4u;
    else
        flags |= 0x4;
    if (Write_End_Record(stream, end, flags) != 0) return -1;
    return closing ? Write_Oli_Record_End(stream) : 0;
}

int Write_Oli_Paragraph_Change(std::FILE *stream, const ParagraphEnd *end,
                               const ParagraphFormat *nextFormat) {
    if (!stream) return -1;
    if (Write_End_Record(stream, end, End_Flags(end) | 0x4) != 0) return -1;
    // No head here: the new paragraph continues the block that is already open.
    return Write_Oli_Paragraph_Format(stream, nextFormat, 0);
}

int Write_Oli_Paragraph_Close(std::FILE *stream, const ParagraphEnd *end) {
    return Write_Oli_Paragraph_End(stream, end, 1);
}

int Write_Oli_Record_End(std::FILE *stream) { return stream ? Put(stream, "-1\n") : -1; }

// Returns 1 for success and 0 for failure, as a tabWriter must. A negative count or null positions
// give an empty list, "0x0 0".
int Write_Oli_Tab_List(std::FILE *stream, int defaultKind, const int *kinds, const double *positions,
                       int count) {
    if (!stream) return 0;
    if (count < 0 || !positions) count = 0;
    if (Oli_Print(stream, "0x%x %d\n", 0, count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
        const int kind = kinds ? kinds[i] : defaultKind;
        if (Put_Measure(stream, kind, positions[i]) != 0) return 0;
    }
    return 1;
}

int Write_Oli_Tab_Spacing(std::FILE *stream, int kind, double width) {
    if (!stream) return 0;
    if (Put(stream, "0x2\n") != 0) return 0;
    return Put_Measure(stream, kind, width) == 0 ? 1 : 0;
}

// Reads the tab stops when the format is written, not when it was set. With a count of 0 it writes
// an empty list.
int Write_Oli_Tab_Stops(std::FILE *stream, void *) {
    if (tabStopCount == -1) return Write_Oli_Tab_Spacing(stream, tabStopKinds[0], tabStopPositions[0]);
    return Write_Oli_Tab_List(stream, 17, tabStopKinds, tabStopPositions, tabStopCount);
}

// ---- text ----

int Write_Oli_Text(std::FILE *stream, const char *format, ...) {
    if (!stream || !format) return -1;
    char text[1000];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A text of 1000 characters or more is refused whole, before anything is written or the state
    // changes.
    if (n < 0 || n >= static_cast<int>(sizeof text)) return -1;

    Ensure_Started();
    if (paragraphState == 1) {
        if (Write_Oli_Paragraph_Format(stream, &currentParagraphFormat, 1) != 0) return -1;
        if (Write_Oli_Record_End(stream) != 0) return -1;
        // The space has gone out with the format; left standing, it would look like a change at
        // the next call and be written again.
        currentParagraphFormat.spaceBefore = 0.0;
        writtenParagraphFormat = currentParagraphFormat;
        paragraphChangeCount = 0;
        writtenChangeCount = 0;
        paragraphState = 2;
    } else if (!Same_Format(currentParagraphFormat, writtenParagraphFormat) ||
               paragraphChangeCount != writtenChangeCount) {
        // The end of text has to begin on a new line, so a line still open is finished first.
        if (paragraphState == 3) {
            if (Put(stream, "\n") != 0) return -1;
            paragraphState = 2;
        }
        // The space moves into the end record and is then cleared, so the next format does not
        // repeat it. A pending 0.5 gives "0x1004" and "2 0.5".
        const ParagraphEnd end = Build_End(true);
        currentParagraphFormat.spaceBefore = 0.0;
        if (Write_Oli_End_Of_Text(stream) != 0) return -1;
        if (Write_Oli_Paragraph_Change(stream, &end, &currentParagraphFormat) != 0) return -1;
        if (Write_Oli_Record_End(stream) != 0) return -1;
        writtenParagraphFormat = currentParagraphFormat;
        writtenChangeCount = paragraphChangeCount;
    }

    // Each new output line starts with a blank, and a text without a final line end leaves its
    // line open. "a\nb" gives " a" and " b"; a following "c" then continues to " bc". An empty
    // text writes no line but still opens the block.
    const char *piece = text;
    while (*piece) {
        const char *lineEnd = std::strchr(piece, '\n');
        const std::size_t length = lineEnd ? static_cast<std::size_t>(lineEnd - piece) : std::strlen(piece);
        if (paragraphState != 3) {
            if (Put(stream, " ") != 0) return -1;
            paragraphState = 3;
        }
        if (length > 0 && Oli_Print(stream, "%.*s", static_cast<int>(length), piece) < 0) return -1;
        if (!lineEnd) break;
        if (Put(stream, "\n") != 0) return -1;
        paragraphState = 2;
        piece = lineEnd + 1;
    }
    return 0;
}

// Returns 0 only when a block was really closed; -1 stands for a failed write as well as for
// nothing to close. After a failed end record the block stays open and the format is kept.
int End_Oli_Text(std::FILE *stream) {
    if (paragraphState == 0) {
        Start_Layer();
        paragraphChangeCount = 1;
        return -1;
    }
    int result = -1;
    if (stream && paragraphState != 1) {
        if (paragraphState == 3) {
            Put(stream, "\n"); // its result is of no consequence
            paragraphState = 2;
        }
        if (Write_Oli_End_Of_Text(stream) != 0) return -1;
        // Space still pending goes into this end record, as the reset below would drop it.
        const ParagraphEnd end = Build_End(false);
        result = Write_Oli_Paragraph_End(stream, &end, 1);
        if (result != 0) return -1;
    }
    currentParagraphFormat = defaultParagraphFormat;
    tabStopCount = 0;
    ++paragraphChangeCount;
    paragraphState = 1;
    return result;
}

// ---- setters ----

void Begin_Oli_Paragraph() {
    Ensure_Started();
    currentParagraphFormat = defaultParagraphFormat;
    tabStopCount = 0;
    ++paragraphChangeCount;
}

// Like the other setters it writes nothing; the next Write_Oli_Text acts on it. A value equal to
// the written one starts no new paragraph.
int Set_Oli_Paragraph_Type(int type) {
    Ensure_Started();
    currentParagraphFormat.type = type;
    return type;
}

// Adds up until it is written: two calls with 0.19 give 0.38.
void Add_Oli_Space_Before(double cm) {
    Ensure_Started();
    currentParagraphFormat.spaceBefore += cm;
}

void Set_Oli_First_Line_Indent(double cm) {
    Ensure_Started();
    currentParagraphFormat.firstLineIndent = cm;
}

void Set_Oli_Scale(double factor) {
    Ensure_Started();
    currentParagraphFormat.scale = factor;
}

void Set_Oli_Left_Indent(double cm) {
    Ensure_Started();
    currentParagraphFormat.leftIndent = cm;
}

void Set_Oli_Right_Indent(double cm) {
    Ensure_Started();
    currentParagraphFormat.rightIndent = cm;
}

void Set_Oli_Paragraph_Flags(unsigned int bits) {
    Ensure_Started();
    constexpr unsigned int kCallerBits = 0x8 | 0x80 | 0x100;
    // Replaces just the three caller bits: 0x88 sets 0x8 and 0x80 and clears 0x100, while other
    // bits in the argument are ignored.
    currentParagraphFormat.flags = (currentParagraphFormat.flags & ~kCallerBits) | (bits & kCallerBits);
}

void Mark_Oli_Paragraph_End() {
    Ensure_Started();
    // Set in the written format, so that the two formats differ and the next text ends the
    // paragraph with this flag. It needs an open block, since opening one overwrites the written
    // format.
    writtenParagraphFormat.flags |= 0x2000;
}

// Gives the value set for the next text, which may not have been written yet; the getters below do
// the same.
int Get_Oli_Paragraph_Type() {
    Ensure_Started();
    return currentParagraphFormat.type;
}
double Get_Oli_First_Line_Indent() {
    Ensure_Started();
    return currentParagraphFormat.firstLineIndent;
}
double Get_Oli_Scale() {
    Ensure_Started();
    return currentParagraphFormat.scale;
}
double Get_Oli_Left_Indent() {
    Ensure_Started();
    return currentParagraphFormat.leftIndent;
}
double Get_Oli_Right_Indent() {
    Ensure_Started();
    return currentParagraphFormat.rightIndent;
}

// ---- tab stops ----

void Set_Oli_Tab_Stops(int defaultKind, const int *kinds, const double *positions, int count) {
    if (count > 0 && positions) {
        // Stops beyond the array size are dropped. The values are copied, so the caller's arrays
        // need not outlive the call.
        if (count > kOliMaxTabStops) count = kOliMaxTabStops;
        for (int i = 0; i < count; ++i) {
            tabStopKinds[i] = kinds ? kinds[i] : defaultKind;
            tabStopPositions[i] = positions[i];
        }
        tabStopCount = count;
        ++paragraphChangeCount;
        currentParagraphFormat.tabWriter = &Write_Oli_Tab_Stops;
        return;
    }
    Clear_Oli_Tab_Stops();
}

void Set_Oli_Tab_Spacing(int kind, double width) {
    // A width of 0 or less removes the stops, and does nothing if there are none.
    if (width <= 0.0) {
        if (tabStopCount == 0) return;
        tabStopCount = 0;
    } else {
        tabStopCount = -1;
        tabStopKinds[0] = kind;
        tabStopPositions[0] = width;
    }
    ++paragraphChangeCount;
    currentParagraphFormat.tabWriter = &Write_Oli_Tab_Stops;
}

// The tabWriter stays in the format, so the next format record carries an empty list. Without
// stops nothing is counted, and no new paragraph begins.
void Clear_Oli_Tab_Stops() {
    if (tabStopCount == 0) return;
    tabStopCount = 0;
    ++paragraphChangeCount;
}

// Writes nothing, so a block still open in a stream is not closed. The tab arrays may keep old
// values, as a count of 0 leaves them unread.
void Reset_Oli_Paragraph_Layer() {
    paragraphState = 0;
    currentParagraphFormat = defaultParagraphFormat;
    writtenParagraphFormat = defaultParagraphFormat;
    paragraphChangeCount = writtenChangeCount = tabStopCount = 0;
}
