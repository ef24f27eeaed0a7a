/*
 * Writes print-layout calls as record lines into the caller's stream, reads table blocks back from
 * such a stream and measures marked-up text. The OLI_ writers keep no state: they format their
 * arguments with leading blanks and hand them to Record, so lines stand in the stream in call
 * order. Shown tables and the table colours live in the shared host state behind Layout(), which
 * Reset_Print_Layout replaces as a whole. Tree view images bypass the streams and go to the pixel
 * log and backend.
 */
#include "host/printlayout.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/pixel_backend.h"
#include "host/state.h"
#include "host/viewer/oli_keywords.h"

namespace {

kvo::host::detail::PrintLayoutState &Layout() { return kvo::host::detail::State().printLayout; }

// One record line; the arguments are already formatted with their blanks.
void Record(std::FILE *stream, const char *name, const std::string &arguments) {
    if (!stream) return;
    std::fputs(kOliLayout, stream);
    std::fputs(name, stream);
    std::fputs(arguments.c_str(), stream);
    std::fputc('\n', stream);
}

std::string Int(int value) { return " " + std::to_string(value); }

// Callers with signed flags cast them to unsigned first, so a set top bit prints as plain hex
// digits.
std::string Bits(unsigned int value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, " 0x%x", value);
    return buffer;
}

std::string Cm(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, " %.7g", value);
    return buffer;
}

// A null text and an empty one stay distinguishable: null gives the bare dash, an empty text the
// two guillemets with nothing between.
std::string Text(const char *text) {
    if (!text) return " -";
    return std::string(" \xAE") + text + "\xAF";
}

// A line without its line end (and a carriage return before it).
bool Read_Line(std::FILE *stream, std::string &line) {
    line.clear();
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    // A last line without a line end still counts; false comes back when the stream ends before a
    // single character was read.
    if (c == EOF && line.empty()) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Takes off one blank at most, so further indentation stays part of the text.
std::string Without_Blank(const std::string &line) {
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

} // namespace

void OLI_setYPositionCM(std::FILE *stream, int mode, double cm) {
    Record(stream, "setYPositionCM", Int(mode) + Cm(cm));
}
void OLI_reserveSpaceCM(std::FILE *stream, double cm) { Record(stream, "reserveSpaceCM", Cm(cm)); }
void OLI_storeYPosition(std::FILE *stream, int slot) { Record(stream, "storeYPosition", Int(slot)); }
void OLI_restoreYPosition(std::FILE *stream, int slot) { Record(stream, "restoreYPosition", Int(slot)); }

void OLI_setMarginsCM(std::FILE *stream, int mode, double left, double right) {
    Record(stream, "setMarginsCM", Int(mode) + Cm(left) + Cm(right));
}
void OLI_setMarginsChar(std::FILE *stream, int mode, double leftCm, int leftChars, double rightCm,
                        int rightChars) {
    Record(stream, "setMarginsChar", Int(mode) + Cm(leftCm) + Int(leftChars) + Cm(rightCm) + Int(rightChars));
}
void OLI_pushMargins(std::FILE *stream) { Record(stream, "pushMargins", ""); }
void OLI_popMargins(std::FILE *stream, int flags) {
    Record(stream, "popMargins", Bits(static_cast<unsigned int>(flags)));
}
void OLI_resetMaxMargin(std::FILE *stream) { Record(stream, "resetMaxMargin", ""); }

void OLI_setBookmark(std::FILE *stream, int type, const char *text) {
    Record(stream, "setBookmark", Int(type) + Text(text));
}
void OLI_setFlags(std::FILE *stream, unsigned int bits) { Record(stream, "setFlags", Bits(bits)); }
void OLI_setLayout(std::FILE *stream, int layout) {
    Record(stream, "setLayout", Bits(static_cast<unsigned int>(layout)));
}
void OLI_setConvertionFlags(std::FILE *stream, int flags) {
    Record(stream, "setConvertionFlags", Int(flags));
}

OliTable *readOLITableFromFILE(std::FILE *stream) {
    if (!stream) return nullptr;
    std::string line;
    do {
        // Lines before the block are read and dropped, so the stream stands behind the marker when
        // the loop ends.
        if (!Read_Line(stream, line)) return nullptr;
    } while (line != kOliTable);
    auto *table = new OliTable;
    if (!Read_Line(stream, line) || std::sscanf(line.c_str(), "%d %d %d", &table->titleCounts[0],
                                                &table->titleCounts[1], &table->titleCounts[2]) != 3) {
        delete table;
        return nullptr;
    }
    int titles = 0;
    // A negative count adds nothing: counts of 2, -1 and 1 announce three title lines.
    for (int count : table->titleCounts)
        titles += count < 0 ? 0 : count;
    for (int i = 0; i < titles && Read_Line(stream, line); ++i)
        table->titleLines.push_back(Without_Blank(line));
    if (Read_Line(stream, line)) table->columnLine = line;
    // A column line of five numbers with a positive fifth is followed by a line of positions,
    // which must be consumed here or it would become the first body line.
    int p = 0, q = 0, a = 0, b = 0, n = 0;
    if (std::sscanf(table->columnLine.c_str(), "%d %d %d %d %d", &p, &q, &a, &b, &n) == 5 && n > 0)
        Read_Line(stream, line); // the column positions
    // The end line is compared before the blank is stripped. A stream that stops without it still
    // yields the table read so far.
    while (Read_Line(stream, line) && line != kOliEndOfText)
        table->bodyLines.push_back(Without_Blank(line));
    return table;
}

// The sheet gets its own copies, so the caller may free the table afterwards. A placement that is
// not null must have 13 readable ints.
int OLITablePropSheet(const char *title, int flags, const OliTable *table, const int *placement) {
    kvo::host::OliTableSheet sheet;
    sheet.title = title ? title : "";
    sheet.flags = flags;
    if (placement) sheet.placement.assign(placement, placement + 13);
    if (table) sheet.table = *table;
    Layout().tableSheets.push_back(std::move(sheet));
    return 0;
}

void deleteOLITable(OliTable *table) { delete table; }

int getOLITableColours(int *colours) {
    if (!colours) return 0;
    std::memcpy(colours, Layout().tableColours, sizeof Layout().tableColours);
    return 1;
}

void setOLITableColours(const int *colours) {
    if (colours) std::memcpy(Layout().tableColours, colours, sizeof Layout().tableColours);
}

// Counts bytes outside the mark-up, with line feeds taking no room: "ab", 0xCE, "x", "c" measures
// 3.
int MT_String_Length(const char *text) {
    if (!text) return 0;
    int width = 0;
    for (const char *p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) != 0xCE) {
            if (*p != '\n') ++width;
            continue;
        }
        // A mark-up byte at the very end has no code; stopping here keeps p from stepping over the
        // terminator.
        if (!p[1]) break;
        ++p;
        // Leaves p on the closing brace, or on the last character of an unclosed group, which
        // thereby swallows the rest of the text.
        if (*p == '{')
            while (p[1] && *p != '}')
                ++p;
    }
    return width;
}

void Draw_TreeViewImage(const TreeViewImage *image, int centreX, int centreY, int colour) {
    if (!image) return;
    if (kvo::host::detail::Pixel_Calls_Kept())
        kvo::host::detail::Log_Pixel("Draw_TreeViewImage " + std::to_string(centreX) + " " +
                                     std::to_string(centreY) + " " + std::to_string(colour) + " " +
                                     std::to_string(image->layerCount));
    // Each layer is a one-bit mask in its own colour, centred on the point.
    const int layers = std::min(std::max(image->layerCount, 0), kTreeViewMaxLayers);
    // The count is clamped for drawing, whereas the log line above shows it as given. The colour
    // argument appears in the log but does not tint the layers.
    for (int i = 0; i < layers; ++i) {
        const TreeViewMask &m = image->masks[i];
        if (!m.bits || m.width < 1 || m.height < 1 || m.bytesPerRow < 1) continue;
        // A copy of the current pen keeps its clip and raster operation while the layer's colour
        // leaves the selected one untouched.
        kvo::host::detail::PxPen pen = kvo::host::detail::Current_Pen();
        pen.colour = image->colours[i];
        // A mask 16 wide centred on x = 100 covers 92 to 107.
        const int x0 = centreX - m.width / 2, y0 = centreY - m.height / 2;
        kvo::host::detail::Pixel_Backend().Mask(pen, x0, y0, x0 + m.width - 1, y0 + m.height - 1, m.bits,
                                                m.bytesPerRow);
    }
}

namespace kvo::host {

std::vector<OliTableSheet> &Oli_Table_Sheets() { return Layout().tableSheets; }
int *Oli_Table_Colours() { return Layout().tableColours; }

// Assigning a fresh state empties the sheet log, so references to logged sheets end here.
void Reset_Print_Layout() { Layout() = detail::PrintLayoutState{}; }

} // namespace kvo::host
