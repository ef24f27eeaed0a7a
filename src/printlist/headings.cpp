/*
 * Counts headings and writes them with their contents entries, then sets the left margin so that
 * the following text lines up with the title. The variadic entry points format the title and hand
 * it to Write_Heading_Text, which prints level 0 directly and otherwise picks the graphic or the
 * paragraph writer by format version. Both writers count first, then compose, and make contents
 * entries even while printing is switched off. Counters, margins, depths and the open contents
 * level are shared by the whole module, not kept per stream, so Init_Oli_Headings belongs before
 * the first heading of a new list.
 */
#include "printlist/headings.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "host/printlayout.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/paragraph.h"

namespace {

constexpr std::size_t kMaxHeadingText = 255;

int headingCounters[kOliHeadingLevels] = {};
// Grows when a deeper heading is counted and sets how many number columns the hanging indent
// spans.
int levelsInUse = 3;
int headingLayouts[kOliHeadingLevels] = {1, 1, 1, 1, 1, 1};
double headingNumberWidths[kOliHeadingLevels] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
int hangingIndentOff = 0;
int headingNumbersOff = 0;
int bookmarkDepth = 2;
int contentsDepth = 3;
// Level of the last heading that opened a contents node, or -1 when none has.
int openContentsLevel = -1;
// Cleared by Count_Oli_Heading for the length of one call; the writers then count and make entries
// but print nothing.
int headingWriteOn = 1;
std::string lastHeadingNumber = "???";
float leftMargin = 0.0f;
float rightMargin = 0.0f;
constexpr double baseLeftMargin = 0.0;

double Number_Width(int code) { return code == 1 ? 0.28 : 0.48; }

int Clamp_Level(int level) { return std::clamp(level, 1, kOliHeadingLevels); }

std::string Cut(std::string text) {
    if (text.size() > kMaxHeadingText) text.resize(kMaxHeadingText);
    return text;
}

// An overlong title is cut to 255 bytes by the buffer size; a null format or a formatting error
// gives an empty title. The caller keeps the duty to end the argument list.
std::string Format_Title(const char *format, va_list args) {
    char title[kMaxHeadingText + 1];
    if (!format || std::vsnprintf(title, sizeof title, format, args) < 0) title[0] = '\0';
    return title;
}

void Apply_Margins(std::FILE *stream) { OLI_setMarginsCM(stream, 1, leftMargin, rightMargin); }

// Sum of the number columns in use plus the room before the title.
double Hanging_Indent() {
    // With three columns of 0.28 cm the title starts at 0.84 + 0.3 = 1.14 cm, with four at 1.12 +
    // 0.2 = 1.32 cm.
    double indent = 0.0;
    for (int i = 0; i < std::min(levelsInUse, kOliHeadingLevels); ++i)
        indent += headingNumberWidths[i];
    switch (levelsInUse) {
    case 3:
        return indent + 0.3;
    case 4:
        return indent + 0.2;
    default:
        return indent + 0.35;
    }
}

// Counts a heading of level n and composes its number.
std::string Count_Level(int n) {
    // The number of levels is only raised here, so after one deep heading the later headings keep
    // the wider indent too. The caller must pass n within 1 to 6, as it indexes the counters.
    levelsInUse = std::max({levelsInUse, 1, n});
    // Counters 1, 2, 3 and a heading of level 2 become 1, 3, 0, which gives "1.3.".
    ++headingCounters[n - 1];
    for (int i = n; i < kOliHeadingLevels; ++i)
        headingCounters[i] = 0;
    std::string number;
    for (int i = 0; i < n; ++i)
        number += std::to_string(headingCounters[i]) + ".";
    lastHeadingNumber = number;
    return number;
}

// Both forms: level 0 unnumbered, else the numbered writer of the format version.
int Write_Heading_Text(std::FILE *stream, int level, const std::string &title, int withBookmark,
                       int bookmarkType) {
    if (level == 0) {
        if (!headingWriteOn) return 0;
        OLI_setYPositionCM(stream, 1, 0.114);
        // Type 4 is set just for this line; another type chosen by the caller is put back
        // afterwards.
        const int type = Get_Oli_Paragraph_Type();
        if (type != 4) Set_Oli_Paragraph_Type(4);
        Write_Oli_Text(stream, "\xCEH%s\xCEr\n", title.c_str());
        if (type != 4) Set_Oli_Paragraph_Type(type);
        return End_Oli_Text(stream);
    }
    const int result =
        Get_Oli_Format_Version() <= 334
            ? Write_Oli_Heading_Graphic(stream, level, title.c_str(), withBookmark, bookmarkType)
            : Write_Oli_Numbered_Heading(stream, level, title.c_str(), withBookmark, bookmarkType);
    if (level == 1) OLI_setYPositionCM(stream, 1, -0.19);
    return result;
}

} // namespace

// The depths, the margins and the last number text keep their values here; Reset_Oli_Headings sets
// those back as well.
void Init_Oli_Headings(int levels, int layout, int flags) {
    for (int &counter : headingCounters)
        counter = 0;
    levelsInUse = std::min(levels, kOliHeadingLevels);
    for (int i = 0; i < kOliHeadingLevels; ++i) {
        headingLayouts[i] = layout;
        headingNumberWidths[i] = Number_Width(layout);
    }
    hangingIndentOff = flags & 1;
    headingNumbersOff = (flags >> 1) & 1;
    // Open nodes are forgotten without close entries, so Close_Oli_Contents_Nodes has to run
    // before this for a list that still has some.
    openContentsLevel = -1;
}

void Set_Oli_Bookmark_Depth(int depth) { bookmarkDepth = depth; }
void Set_Oli_Contents_Depth(int depth) { contentsDepth = depth; }

void Set_Oli_Heading_Layouts(const int *codes) {
    // The array must hold one code for each level in use. Deeper levels keep the code they had.
    if (!codes || levelsInUse <= 0) return;
    for (int i = 0; i < std::min(levelsInUse, kOliHeadingLevels); ++i)
        headingLayouts[i] = codes[i];
    for (int i = 0; i < kOliHeadingLevels; ++i)
        headingNumberWidths[i] = Number_Width(headingLayouts[i]);
}

int Get_Oli_Heading_Counter(int level) { return headingCounters[Clamp_Level(level) - 1]; }
void Set_Oli_Heading_Counter(int level, int value) { headingCounters[Clamp_Level(level) - 1] = value; }
// Unlike a written heading, this leaves the deeper counters as they are.
void Increment_Oli_Heading_Counter(int level) { ++headingCounters[Clamp_Level(level) - 1]; }

// The pointer leads into the module's own string, so copy the text if it is needed beyond the next
// heading.
const char *Get_Last_Oli_Heading_Number() { return headingNumbersOff ? nullptr : lastHeadingNumber.c_str(); }
void Set_Oli_Numbering_Off() { headingNumbersOff = 1; }
void Set_Oli_Numbering_On() { headingNumbersOff = 0; }

void Close_Oli_Contents_Nodes(std::FILE *stream) {
    // At the start value -1 the loop does not run. The open level is left unchanged, so call this
    // once at the end of a list.
    for (int i = 0; i < openContentsLevel; ++i)
        OLI_setBookmark(stream, 17, nullptr);
}

int Write_Oli_Heading(std::FILE *stream, int level, const char *format, ...) {
    if (!stream || level < 0) return 0;
    int bookmarkType = 0;
    // A node is opened only where a deeper level can still have an entry. With the start depths 3
    // and 2 the limit is min(3, 1) = 1, so level 1 opens nodes and level 2 entries are plain ones
    // of type 0.
    if (level > 0 && level <= std::min(contentsDepth, bookmarkDepth - 1)) {
        int closes = 0;
        if (openContentsLevel == level)
            closes = 1;
        else if (openContentsLevel > level)
            closes = openContentsLevel - level + 1;
        for (int i = 0; i < closes; ++i)
            OLI_setBookmark(stream, 17, nullptr);
        openContentsLevel = level;
        bookmarkType = 16;
    }
    va_list args;
    va_start(args, format);
    const std::string title = Format_Title(format, args);
    va_end(args);
    return Write_Heading_Text(stream, level, title, 1, bookmarkType);
}

int Write_Oli_Heading_Bookmark(std::FILE *stream, int level, int bookmarkType, const char *format, ...) {
    if (!stream || level < 0) return 0;
    va_list args;
    va_start(args, format);
    const std::string title = Format_Title(format, args);
    va_end(args);
    return Write_Heading_Text(stream, level, title, 1, bookmarkType);
}

int Write_Oli_Heading_Plain(std::FILE *stream, int level, const char *format, ...) {
    if (!stream || level < 0) return 0;
    va_list args;
    va_start(args, format);
    const std::string title = Format_Title(format, args);
    va_end(args);
    return Write_Heading_Text(stream, level, title, 0, 0);
}

int Count_Oli_Heading(std::FILE *stream, int level, const char *format, ...) {
    if (!stream) return 0;
    va_list args;
    va_start(args, format);
    const std::string title = Format_Title(format, args);
    va_end(args);
    headingWriteOn = 0;
    // The finished title goes through "%s" so that a percent sign in it is not read as a format
    // again. Printing must be switched back on right after, or later headings would stay
    // invisible.
    const int result = Write_Oli_Heading(stream, level, "%s", title.c_str());
    headingWriteOn = 1;
    return result;
}

int Write_Oli_Numbered_Heading(std::FILE *stream, int level, const char *title, int withBookmark,
                               int bookmarkType) {
    const int n = Clamp_Level(level);
    // Counting comes before the stream check, so a direct call with a null stream still advances
    // the numbering.
    const std::string number = Count_Level(n);
    const int type = n == 1 ? 5 : 4;
    if (!stream) return 0;
    const bool hanging = !hangingIndentOff;
    if (headingWriteOn) {
        if (hanging) {
            // The text under the previous heading left the margin at the hanging indent; it is
            // taken back so that the number starts at the base margin.
            leftMargin = static_cast<float>(baseLeftMargin);
            Apply_Margins(stream);
        }
        OLI_setYPositionCM(stream, 1, 0.254);
        OLI_reserveSpaceCM(stream, 3.0);
    }
    const std::string plain = title ? title : "";
    // The number takes part in the 255 byte limit, so a long title loses its tail. In hanging form
    // the separator is a tab mark, which meets the tab stop set below.
    const std::string heading =
        Cut(headingNumbersOff ? plain : "\xCE@" + number + (hanging ? "\xCEt" : " ") + plain);
    // The contents entry has a plain blank after the number, because the tab stop applies to the
    // heading paragraph only.
    const std::string contents = Cut(headingNumbersOff ? plain : "\xCE@" + number + " " + plain);
    const double indent = hanging && !headingNumbersOff ? Hanging_Indent() : 0.0;

    // Made ahead of the check on headingWriteOn, since Count_Oli_Heading needs the entry without
    // the printed text.
    if (withBookmark && n <= bookmarkDepth) OLI_setBookmark(stream, bookmarkType, contents.c_str());
    if (!headingWriteOn) return 0;

    Set_Oli_Paragraph_Type(type);
    // The one stop lies at the same indent that becomes the left margin below, which puts title
    // and following text on one line.
    if (hanging && !headingNumbersOff) Set_Oli_Tab_Stops(17, nullptr, &indent, 1);
    int result;
    if (n == 1) {
        Write_Oli_Text(stream, "%s\n", heading.c_str());
        Add_Oli_Space_Before(0.1); // written as the space after the heading
        result = End_Oli_Text(stream);
        OLI_setYPositionCM(stream, 1, 0.1);
    } else {
        Write_Oli_Text(stream, "\xCEH%s\xCEr\n", heading.c_str());
        result = End_Oli_Text(stream);
    }
    if (hanging) {
        // Without numbers the indent is 0, so this returns the text to the base margin.
        leftMargin = static_cast<float>(indent + baseLeftMargin);
        Apply_Margins(stream);
    }
    return result;
}

int Write_Oli_Heading_Graphic(std::FILE *stream, int level, const char *title, int withBookmark,
                              int bookmarkType) {
    const int n = Clamp_Level(level);
    const std::string number = Count_Level(n);
    if (!stream) return 0;
    const bool hanging = !hangingIndentOff;
    const double indent = hanging && !headingNumbersOff ? Hanging_Indent() : 0.0;
    const std::string plain = title ? title : "";
    const double y = n == 1 ? 0.2 : 0.1;
    const int copies = n == 2 || n == 3 ? 4 : 1; // levels 2 and 3 are drawn bold

    std::string lastText;
    // The text is remembered even when nothing is printed, because the contents entry below is
    // made from it.
    auto text_record = [&](double x, const std::string &text) {
        lastText = Cut(text);
        if (!headingWriteOn) return;
        static constexpr double kOffsets[4][2] = {{0, 0}, {0.01, 0}, {0, 0.01}, {0.01, 0.01}};
        for (int i = 0; i < copies; ++i)
            std::fprintf(stream, " 2 %lf %lf \xAE%s\xAF\n", x + kOffsets[i][0], y + kOffsets[i][1],
                         lastText.c_str());
    };

    if (headingWriteOn) {
        End_Oli_Text(stream);
        leftMargin = 0.0f;
        OLI_setMarginsCM(stream, 1, 0, rightMargin);
        OLI_reserveSpaceCM(stream, 3.0);
        Write_Oli_Graphic_Head(stream, " 0 0 0\n 0 0 0\n");
        std::fprintf(stream, "%d\n", -1);
        std::fprintf(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, n == 1 ? 0.8 : 0.7);
        std::fprintf(stream, " 7 %d\n", n == 1 ? 5 : 4);
    }
    if (headingNumbersOff) {
        text_record(0.0, plain);
    } else if (!hanging) {
        text_record(0.0, number + " " + plain);
    } else {
        // Each counter gets its own column: with widths of 0.28 a level 3 heading has its numbers
        // at 0, 0.28 and 0.56 cm and its title at 1.14 cm.
        for (int i = 0; i < n; ++i)
            text_record(i * headingNumberWidths[i], std::to_string(headingCounters[i]) + ".");
        // The title must be the last record, as the contents entry takes the last text. The entry
        // therefore has no number in hanging form, but has one in the form with a blank.
        text_record(indent, plain);
    }
    if (headingWriteOn) std::fprintf(stream, " -1\n");
    if (withBookmark && n <= bookmarkDepth) {
        OLI_setBookmark(stream, bookmarkType, lastText.c_str());
        OLI_setBookmark(stream, 15, "");
    }
    if (!headingWriteOn) return 0;
    OLI_setYPositionCM(stream, 1, -0.6);
    leftMargin = static_cast<float>(hanging ? indent : 0.0);
    Apply_Margins(stream);
    return 0;
}

double Get_Oli_Left_Margin() { return leftMargin; }
double Get_Oli_Right_Margin() { return rightMargin; }

void Set_Oli_Left_Margin(std::FILE *stream, double cm) {
    // Margins are held as float, so 1.14 does not read back as exactly the same double; compare
    // with a tolerance. A later hanging heading replaces the value.
    leftMargin = static_cast<float>(cm);
    Apply_Margins(stream);
}

void Set_Oli_Right_Margin(std::FILE *stream, double cm) {
    rightMargin = static_cast<float>(cm);
    Apply_Margins(stream);
}

// The values here repeat the initialisers at the top of the file and must be changed together with
// them. Nothing is written to a stream, so margins already set there remain.
void Reset_Oli_Headings() {
    for (int &counter : headingCounters)
        counter = 0;
    levelsInUse = 3;
    for (int i = 0; i < kOliHeadingLevels; ++i) {
        headingLayouts[i] = 1;
        headingNumberWidths[i] = 0.28;
    }
    hangingIndentOff = headingNumbersOff = 0;
    bookmarkDepth = 2;
    contentsDepth = 3;
    openContentsLevel = -1;
    headingWriteOn = 1;
    lastHeadingNumber = "???";
    leftMargin = rightMargin = 0.0f;
}
