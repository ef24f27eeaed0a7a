/*
 * Writes rows of cells into a paragraph with tab stops, and keeps the legend's symbols and the
 * cited titles until they are printed. Begin_Oli_Tab_List stores the stops and the column count,
 * the cell writers all go through Write_Cell_Text, which steps the column and ends each row, and
 * End_Oli_Tab_List ends the paragraph and resets the state. Add_Literature_Entry joins the two
 * collections: it numbers a title and puts that number into a legend explanation. The state is
 * file-wide, so one tab list, one legend and one literature list exist at a time.
 */
#include "printlist/tab_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "host/printlayout.h"
#include "printlist/headings.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"

int tabListType = 7;
int tabListColumns = 0;
int tabListColumn = -1;
int tabListOpen = 0, tabListEndPending = 0, tabListFirstCellPlain = 0;

namespace {

constexpr char kMarkupTab[] = "\xCEt";

// The stops of the open list, so that a list begun while another one was
// still open gets them back after that one's paragraph is ended.
std::vector<double> tabListStops;

void Apply_Tab_List_Format() {
    Set_Oli_Paragraph_Type(tabListType);
    if (tabListStops.empty())
        Clear_Oli_Tab_Stops();
    else
        Set_Oli_Tab_Stops(2, nullptr, tabListStops.data(), static_cast<int>(tabListStops.size()));
}

std::string Format_Cell(const char *format, va_list args) {
    char buffer[256];
    buffer[0] = '\0';
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

// Returns the column of the next cell. With no stream or no open list nothing is written and the
// column stays as it was.
int Write_Cell_Text(std::FILE *stream, std::string text) {
    if (!stream || !tabListOpen) return tabListColumn;
    if (tabListEndPending) {
        // The list begun while another was open: that one's paragraph ends
        // here, and the end took the new list's stops with it.
        End_Oli_Text(stream);
        tabListEndPending = 0;
        Apply_Tab_List_Format();
    }
    Set_Oli_Paragraph_Type(tabListType);
    // The last cell of a row carries the line end, and the column then goes back to 0: with 3
    // columns it runs 0, 1, 2, 0. A caller therefore leaves no cell out, or the later ones move up
    // a column.
    if (tabListColumn == tabListColumns - 1) text += "\n";
    if (tabListColumn == 0 && tabListFirstCellPlain)
        Write_Oli_Text(stream, "%s", text.c_str());
    else
        Write_Oli_Text(stream, "%s%s", kMarkupTab, text.c_str());
    tabListColumn = tabListColumn + 1 >= tabListColumns ? 0 : tabListColumn + 1;
    return tabListColumn;
}

// ---- legend and literature ----

struct LegendEntry {
    std::string name, explanation, line;
};
std::vector<LegendEntry> legend;
int legendSavedCount = 0;
std::vector<std::string> literature;

std::string Cut(const std::string &text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

// Names are compared after the cut to 25 bytes, so two names that differ only behind it count as
// one, and the first explanation stays. The line is at most 25 + 5 + 200 + 2 = 232 bytes long,
// which the cut at 235 lets through whole.
int Add_Legend_Text(const std::string &name, const std::string &explanation) {
    for (const LegendEntry &e : legend)
        if (e.name == Cut(name, 25)) return 0;
    // A full legend keeps what it has: the entries a section added first are
    // the ones its text explains first.
    if (static_cast<int>(legend.size()) >= kOliLegendEntries) return 0;
    LegendEntry e;
    e.name = Cut(name, 25);
    e.explanation = Cut(explanation, 200);
    e.line = Cut(e.name + "\xCEr - " + e.explanation + "\xCEr", 235);
    legend.push_back(e);
    return static_cast<int>(e.line.size());
}

std::string Format_Int(const char *format, int n) {
    char buffer[256];
    buffer[0] = '\0';
    if (format) std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

} // namespace

void Set_Oli_Tab_List_Type(int type) { tabListType = type; }
int Get_Oli_Tab_List_Type() { return tabListType; }

void Begin_Oli_Tab_List(int count, const double *positions) {
    if (tabListOpen) tabListEndPending = 1;
    // Rounded to 2 decimals, so a position of 0.004 counts as 0. Positions 0 and 12 give a single
    // stop at 12, a plain first cell and still 2 columns.
    const bool firstPlain = count > 0 && positions && Round_to_Decimals(positions[0], 2) == 0.0;
    if (count <= 0 || !positions) return;
    tabListStops.clear();
    for (int i = firstPlain ? 1 : 0; i < count; ++i)
        tabListStops.push_back(positions[i]);
    tabListFirstCellPlain = firstPlain ? 1 : 0;
    Set_Oli_Paragraph_Type(tabListType);
    if (!tabListEndPending) Apply_Tab_List_Format();
    tabListColumns = count;
    tabListColumn = 0;
    tabListOpen = 1;
}

void Begin_Oli_Tab_List_2(double p1, double p2) {
    const double p[2] = {p1, p2};
    Begin_Oli_Tab_List(2, p);
}

void Begin_Oli_Tab_List_3(double p1, double p2, double p3) {
    const double p[3] = {p1, p2, p3};
    Begin_Oli_Tab_List(3, p);
}

int Write_Oli_Tab_Cell(std::FILE *stream, const char *format, ...) {
    if (!stream || !tabListOpen) return tabListColumn;
    va_list args;
    va_start(args, format);
    std::string text = Format_Cell(format, args);
    va_end(args);
    return Write_Cell_Text(stream, text);
}

int Write_Oli_Tab_Cells_3(std::FILE *stream, const char *cell1, const char *cell2, const char *format, ...) {
    if (!stream || !tabListOpen) return tabListColumn;
    va_list args;
    va_start(args, format);
    std::string third = Format_Cell(format, args);
    va_end(args);
    Write_Cell_Text(stream, cell1 ? cell1 : "");
    Write_Cell_Text(stream, cell2 ? cell2 : "");
    return Write_Cell_Text(stream, third);
}

namespace {

std::string Format_Double(const char *format, double value) {
    char buffer[128];
    buffer[0] = '\0';
    if (format) std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

int Write_Oli_Check_Cells(std::FILE *stream, const char *cell1, const char *cell2, const char *valueFormat,
                          double value, char sign, const char *limitFormat, double limit) {
    return Write_Oli_Check_Cells_Marked(stream, cell1, cell2, valueFormat, value, sign, limitFormat, limit, 1,
                                        nullptr);
}

int Write_Oli_Check_Cells_Marked(std::FILE *stream, const char *cell1, const char *cell2,
                                 const char *valueFormat, double value, char sign, const char *limitFormat,
                                 double limit, int ok, const char *note) {
    if (!stream || !tabListOpen) return tabListColumn;
    const std::string v = Format_Double(valueFormat, value), l = Format_Double(limitFormat, limit);
    const char s[2] = {sign, '\0'};
    // The literals are split after \xCE because b is a hexadecimal digit: in one piece it would be
    // read as part of the escape. With ok set, %.2f formats, value 0.95, sign < and limit 1 give
    // "0.95 < 1.00".
    std::string third;
    if (ok)
        third = v + " " + s + " " + l;
    else
        third = "\xCE"
                "b" +
                v +
                "\xCE"
                "b" +
                " " + s + " " +
                "\xCE"
                "b" +
                l +
                "\xCE"
                "b  " +
                (note ? note : "");
    Write_Cell_Text(stream, cell1 ? cell1 : "");
    Write_Cell_Text(stream, cell2 ? cell2 : "");
    const int column = Write_Cell_Text(stream, Cut(third, 255));
    // The mark goes past Write_Cell_Text and so does not count as a cell. The space of -0.38, one
    // line by the measure of Add_Oli_Space_Lines, goes back up to the row, and the indent of the
    // full text width puts the mark at the right edge; the old indent is put back afterwards.
    if (!ok) {
        const double indent = Get_Oli_Left_Indent();
        Add_Oli_Space_Before(-0.38);
        Set_Oli_Left_Indent(oliTextWidth);
        Write_Oli_Text(stream, "%s",
                       "\xCE"
                       "b!!\n");
        Set_Oli_Left_Indent(indent);
    }
    return column;
}

void Add_Oli_Space_Lines(std::FILE *, int n) { Add_Oli_Space_Before(n * 0.38); }

// The text ends first, while the list's stops still hold; clearing them afterwards keeps them from
// the next paragraph.
int End_Oli_Tab_List(std::FILE *stream) {
    const int result = End_Oli_Text(stream);
    tabListColumns = 0;
    tabListColumn = -1;
    tabListOpen = tabListEndPending = tabListFirstCellPlain = 0;
    tabListStops.clear();
    Clear_Oli_Tab_Stops();
    return result;
}

// ---- legend ----

void Clear_Oli_Legend() {
    legend.clear();
    legendSavedCount = 0;
}
int Get_Oli_Legend_Count() { return static_cast<int>(legend.size()); }
void Save_Oli_Legend_Count() { legendSavedCount = Get_Oli_Legend_Count(); }
void Restore_Oli_Legend_Count() {
    // Only shrinks: when entries were dropped below the saved count, resize would otherwise add
    // blank ones.
    if (legendSavedCount < Get_Oli_Legend_Count()) legend.resize(static_cast<std::size_t>(legendSavedCount));
}
void Drop_Oli_Legend_Entries(int n) {
    const int keep = Get_Oli_Legend_Count() - (n > 0 ? n : 0);
    legend.resize(static_cast<std::size_t>(keep > 0 ? keep : 0));
}

int Add_Oli_Legend_Entry(const char *name, const char *explanationFormat, ...) {
    char explanation[256];
    explanation[0] = '\0';
    if (explanationFormat) {
        va_list args;
        va_start(args, explanationFormat);
        std::vsnprintf(explanation, sizeof explanation, explanationFormat, args);
        va_end(args);
    }
    return Add_Legend_Text(name ? name : "", explanation);
}

int Add_Oli_Legend_Entry_N(const char *nameFormat, const char *explanation, int n) {
    return Add_Legend_Text(Format_Int(nameFormat, n), Format_Int(explanation, n));
}

namespace {

// The title is numbered even when the legend then refuses the name. Number 0, from a full list,
// goes into the explanation like any other. referenceFormat may use the number alone, as snprintf
// ignores a surplus argument.
int Add_Literature_Entry(const std::string &name, const char *referenceFormat, const char *title) {
    const int number = Add_Oli_Literature(title);
    char explanation[256];
    explanation[0] = '\0';
    if (referenceFormat)
        std::snprintf(explanation, sizeof explanation, referenceFormat, number, title ? title : "");
    return Add_Legend_Text(name, explanation);
}

} // namespace

int Add_Oli_Legend_Literature(const char *nameFormat, const char *referenceFormat, const char *title) {
    // nameFormat is taken as it stands here, percent signs included; only the _N form formats it.
    return Add_Literature_Entry(nameFormat ? nameFormat : "", referenceFormat, title);
}

int Add_Oli_Legend_Literature_N(const char *nameFormat, const char *referenceFormat, int n,
                                const char *title) {
    return Add_Literature_Entry(Format_Int(nameFormat, n), referenceFormat, title);
}

// The pointer belongs to the entry and holds only until the legend is changed.
const char *Get_Oli_Legend_Line(int index) {
    if (index < 0 || index >= Get_Oli_Legend_Count()) return "";
    return legend[static_cast<std::size_t>(index)].line.c_str();
}

void Write_Oli_Legend(std::FILE *stream) {
    if (!stream || legend.empty()) return;
    const double width = oliTextWidth > 0 ? oliTextWidth : 17.0;
    // A line of the full text width takes 160 characters, and the left margin takes its share off:
    // width 17 and margin 1.7 leave 15.3 * 160 / 17 = 144.
    const int w = static_cast<int>(std::lround((width - Get_Oli_Left_Margin()) * 160.0 / width));
    std::vector<std::string> out(1);
    int running = 0;
    for (const LegendEntry &e : legend) {
        const int length = MT_String_Length(e.line.c_str());
        // The first entry of a line is taken whatever its length; after 60 lines the remaining
        // entries are left out.
        if (running > 0 && running + length + 4 > w) {
            if (out.size() >= 60) break;
            out.emplace_back();
            running = 0;
        }
        std::string &line = out.back();
        // Bytes are limited apart from visible characters, since mark-up takes bytes but no room.
        // The limit is 159 plus the 3 blanks cut off below: 100 bytes in the line, an entry of 57
        // and 5 blanks make 162 and still fit.
        if (line.size() + e.line.size() + 5 <= 159 + 3) line += e.line + "     ";
        running += length + 4;
    }
    for (std::string &line : out) {
        if (line.size() >= 3) line.resize(line.size() - 3);
        Write_Oli_Emphasised_Line(stream, "%s", Cut(line, 159).c_str());
    }
    OLI_setYPositionCM(stream, 1, 0.4);
}

void Write_Oli_Legend_Table(std::FILE *stream) {
    if (!stream || legend.empty()) return;
    int widest = 0;
    for (const LegendEntry &e : legend)
        widest = std::max(widest, MT_String_Length(e.name.c_str()));
    const int savedType = tabListType;
    tabListType = 3;
    // Position 0 makes the name the plain first cell, and the explanation starts one place behind
    // the widest name. A list still open is ended by the first cell.
    Begin_Oli_Tab_List_2(0, widest + 1);
    for (const LegendEntry &e : legend) {
        // The name closes its own mark-up, so the explanation starts plain.
        Write_Oli_Tab_Cell(stream, "%s\xCEr", e.name.c_str());
        Write_Oli_Tab_Cell(stream, "%s", e.explanation.c_str());
    }
    End_Oli_Tab_List(stream);
    tabListType = savedType;
}

// ---- literature ----

void Clear_Oli_Literature() { literature.clear(); }
int Get_Oli_Literature_Count() { return static_cast<int>(literature.size()); }

// Titles are cut to 199 bytes before the comparison. Numbers stay valid, as entries are only
// appended until the whole list is cleared.
int Add_Oli_Literature(const char *title) {
    const std::string t = Cut(title ? title : "", 199);
    for (std::size_t i = 0; i < literature.size(); ++i)
        if (literature[i] == t) return static_cast<int>(i) + 1;
    // The list holds 20 titles; a further one is not numbered rather than
    // given the number of another title.
    if (static_cast<int>(literature.size()) >= kOliLiteratureTitles) return 0;
    literature.push_back(t);
    return static_cast<int>(literature.size());
}

void Write_Oli_Literature_List(std::FILE *stream) {
    if (!stream || literature.empty()) return;
    End_Oli_Text(stream);
    const int count = Get_Oli_Literature_Count();
    // Room for the titles and 3 more lines: 5 titles reserve 8 * 0.286 = 2.288 cm.
    OLI_reserveSpaceCM(stream, (count + 3) * 0.286);
    Write_Oli_Table_Head(stream, " 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n");
    Write_Oli_End_Of_Text(stream);
    OLI_setYPositionCM(stream, 1, -0.8);
    OLI_setConvertionFlags(stream, 1);
    Write_Oli_Table_Head(stream);
    // The head states the number of title lines, and the loop must write exactly that many.
    std::fprintf(stream, " 0 0 %d\n", count);
    for (int i = 0; i < count; ++i)
        std::fprintf(stream, "  [%d] %s\n", i + 1, literature[static_cast<std::size_t>(i)].c_str());
    std::fprintf(stream, "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(stream);
    OLI_setConvertionFlags(stream, 0);
}

void Reset_Oli_Tab_Lists() {
    tabListType = 7;
    tabListColumns = 0;
    tabListColumn = -1;
    tabListOpen = tabListEndPending = tabListFirstCellPlain = 0;
    tabListStops.clear();
    Clear_Oli_Legend();
    Clear_Oli_Literature();
}
