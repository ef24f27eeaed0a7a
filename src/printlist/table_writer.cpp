/*
 * Prints tables in the host's text format, choosing rows, marking extremes and sizing columns
 * before the first table line is written. The caller gets a column array from
 * Alloc_Oli_Table_Columns, fills it and passes it to OliTabelle, directly or through
 * Write_Oli_Table; OliTabelle gathers the numbers, selects rows, finds marks and widths, and then
 * writes head, rows, total and footnotes. Its cells and those of the parameter table come from
 * Format_Oli_Table_Cell, which also counts the use of footnotes. Footnotes, the allocated column
 * count and the key column are file-wide state, so footnotes must be added before the table that
 * cites them.
 */
#include "printlist/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "foundation/memhooks.h"
#include "foundation/ovan.h"
#include "host/glyphs.h"
#include "host/numbers.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"

int tableRowThreshold = 100;
// Column count of the latest allocation. OliTabelle refuses a table with more columns, whichever
// array it is given.
int tableColumnCount = 0;

namespace {

// Split after \xCE, since b is a hexadecimal digit and would be taken into the escape; u and r are
// none and can follow directly.
const char *const kBold = "\xCE"
                          "b";
const char *const kUnderline = "\xCEu";
const char *const kNormal = "\xCEr";

// Bar diameters of the GEW column in m: the reinforcement library's series.
constexpr double kBarDiameters[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                    0.020, 0.025, 0.028, 0.032, 0.040};
constexpr int kBarDiameterCount = static_cast<int>(sizeof kBarDiameters / sizeof kBarDiameters[0]);

// key is what the columns' footnoteKeys hold for a row, with 0 for no footnote. uses grows with
// each formatted mark and lets OliTabelle list only the footnotes its own table used.
struct Footnote {
    int key;
    std::string mark, text;
    int uses;
};
std::vector<Footnote> footnotes;

// Set by Write_Oli_Table for the one OliTabelle call it makes.
const int *tableKeyChanges = nullptr;
int tableKeyColumn = -1;

enum class Special { None, MinusInfinity, Infinity, NotDetermined, Auto, Blank, Dashes };

// Special states travel as huge doubles in the ordinary value arrays. The tolerance is relative,
// about 1e91 for 1e100, so a rounding error made on the way does not hide one.
Special Special_Of(double v) {
    const double r = Round_to_Decimals(v, 2);
    auto near = [&](double s) { return std::fabs(r - s) <= 1e-9 * std::fabs(s); };
    if (near(-1e100)) return Special::MinusInfinity;
    if (near(1e100)) return Special::Infinity;
    if (near(2e100)) return Special::NotDetermined;
    if (near(3e100)) return Special::Auto;
    if (near(-3e100)) return Special::Blank;
    if (near(-2e100)) return Special::Dashes;
    return Special::None;
}

std::string Special_Text(Special s) {
    switch (s) {
    case Special::MinusInfinity:
        return std::string("-") + KVO_GLYPH_INFINITY[0];
    case Special::Infinity:
        return std::string(" ") + KVO_GLYPH_INFINITY[0];
    case Special::NotDetermined:
        return "n.e.";
    case Special::Auto:
        return "auto";
    case Special::Dashes:
        return "---";
    default:
        return "";
    }
}

// unit has two jobs: TXT, CHAR, GEW and ZZ name a kind of cell, and any other text is the unit of
// a number column.
bool Kind_Is(const OliTableColumn &c, const char *kind) { return std::strcmp(c.unit, kind) == 0; }

// A stride above 0 steps in bytes through records: stride 24 puts row 2 at byte 48. memcpy reads
// the double there without needing alignment. Otherwise the values are a plain array of doubles,
// and a null pointer reads as 0.
double Number_At(const OliTableColumn &c, const void *values, int row) {
    if (!values) return 0.0;
    if (c.stride > 0) {
        double v;
        std::memcpy(&v, static_cast<const char *>(values) + static_cast<std::size_t>(row) * c.stride,
                    sizeof v);
        return v;
    }
    return static_cast<const double *>(values)[row];
}

// For texts, decimals can stand for the length of a fixed field: stride -1 and decimals 20 read
// texts 20 bytes apart. strnlen stops at the end of the field, so a full one needs no terminator.
// With both at 0 or less the values are an array of string pointers.
std::string Text_At(const OliTableColumn &c, const void *values, int row) {
    if (!values) return "";
    const int step = std::max(c.stride, c.decimals);
    if (step > 0) {
        const char *p = static_cast<const char *>(values) + static_cast<std::size_t>(row) * step;
        return std::string(p, strnlen(p, static_cast<std::size_t>(step)));
    }
    const char *const *texts = static_cast<const char *const *>(values);
    return texts[row] ? texts[row] : "";
}

char Char_At(const OliTableColumn &c, const void *values, int row) {
    if (!values) return ' ';
    const std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : 1;
    return static_cast<const char *>(values)[static_cast<std::size_t>(row) * step];
}

// visible is passed apart from the text because mark-up bytes take no room on paper. Text that is
// too wide comes back uncut.
std::string Pad_Left(const std::string &text, int visible, int width) {
    return visible >= width ? text : std::string(static_cast<std::size_t>(width - visible), ' ') + text;
}
std::string Pad_Right(const std::string &text, int visible, int width) {
    return visible >= width ? text : text + std::string(static_cast<std::size_t>(width - visible), ' ');
}
// Centred: the half difference, a half going to the left.
std::string Centre(const std::string &text, int visible, int width) {
    if (visible >= width) return text;
    const int d = width - visible, left = (d + 1) / 2;
    return std::string(static_cast<std::size_t>(left), ' ') + text +
           std::string(static_cast<std::size_t>(d - left), ' ');
}

std::string Format_Number(double value, int width, int decimals) {
    char text[128];
    formatNumber(value, decimals == 0 ? 16 : 0, width, 0, decimals, text, sizeof text);
    return text;
}

// The widest mark among the footnotes.
int Mark_Width() {
    // Takes in all registered footnotes, used or not, so the mark area keeps one width throughout
    // a table.
    int w = 0;
    for (const Footnote &f : footnotes)
        w = std::max(w, MT_String_Length(f.mark.c_str()));
    return w;
}

Footnote *Footnote_Of(int key) {
    for (Footnote &f : footnotes)
        if (f.key == key) return &f;
    return nullptr;
}

} // namespace

int Alloc_Oli_Table_Columns(int count, OliTableColumn **array) {
    if (!array || count < 0) return 1;
    // The array must be null or come from an earlier call, as it is reallocated. A count of 0
    // still asks for one element, since a size of 0 might give a null pointer, which would read as
    // failure. On failure the old array and tableColumnCount stay.
    void *p = KVO_REALLOC(*array, static_cast<std::size_t>(count > 0 ? count : 1) * sizeof(OliTableColumn));
    if (!p) return 1;
    *array = static_cast<OliTableColumn *>(p);
    for (int i = 0; i < count; ++i) {
        OliTableColumn &c = (*array)[i];
        // Each column is set anew, the ones kept from a former call included. Unless the caller
        // changes it, a column is a running number headed Nr; the factor of 1 is needed because
        // numbers are multiplied by it.
        std::memset(&c, 0, sizeof c);
        std::snprintf(c.caption, sizeof c.caption, "Nr");
        std::snprintf(c.unit, sizeof c.unit, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.tabStop = 1;
    }
    tableColumnCount = count;
    return 0;
}

void Free_Oli_Table_Columns(OliTableColumn **array) {
    if (!array) return;
    KVO_FREE(*array);
    *array = nullptr;
    tableColumnCount = 0;
}

int Is_Oli_Number_Column(const OliTableColumn *column) {
    if (!column) return 0;
    return !(Kind_Is(*column, "TXT") || Kind_Is(*column, "CHAR") || Kind_Is(*column, "GEW") ||
             Kind_Is(*column, "ZZ"));
}

int Get_Oli_Visible_Length(const char *text) {
    if (!text) return 0;
    double length = MT_String_Length(text);
    bool small = false;
    for (const char *p = text; *p; ++p) {
        if (*p == '\xCE' && p[1]) {
            if (p[1] == '\\' || p[1] == '/') small = true;
            if (p[1] == 'r') small = false;
            // A command in braces is skipped whole; without its closing brace the scan ends there
            // and the length so far stands.
            if (p[1] == '{') {
                const char *close = std::strchr(p, '}');
                if (!close) break;
                p = close;
                continue;
            }
            ++p;
            continue;
        }
        if (small) length -= 0.2;
    }
    return static_cast<int>(length);
}

// The first entry with the same mark or key decides. An equal mark gives 0 and is tested before
// the key; an equal key gives the present count and leaves the stored text alone. Otherwise the
// new count is returned. Mark and text are cut to 9 and 199 bytes.
int Add_Oli_Table_Footnote(int key, const char *mark, const char *text) {
    const std::string m = std::string(mark ? mark : "").substr(0, 9);
    for (const Footnote &f : footnotes) {
        if (f.mark == m) return 0;
        if (f.key == key) return static_cast<int>(footnotes.size());
    }
    if (footnotes.size() == footnotes.capacity()) footnotes.reserve(footnotes.size() + 5);
    footnotes.push_back({key, m, std::string(text ? text : "").substr(0, 199), 0});
    return static_cast<int>(footnotes.size());
}

int Get_Oli_Table_Footnote_Count() { return static_cast<int>(footnotes.size()); }
// Swapping with an empty vector gives the memory back too, which clear would keep.
void Clear_Oli_Table_Footnotes() { std::vector<Footnote>().swap(footnotes); }
void Set_Oli_Table_Row_Threshold(int n) { tableRowThreshold = n; }

// Modes: 0 largest, 1 smallest, 2 largest magnitude, 3 smallest magnitude. Among 3, -7 and 7, mode
// 0 gives row 2 and mode 2 row 1, since the comparison is strict and the first of equals stays.
// Disabled rows and special values do not compete; -1 means none was left.
int Find_Extreme_Row(int mode, int count, const double *values, const int *enabled) {
    if (!values) return -1;
    int best = -1;
    double bestValue = 0.0;
    for (int i = 0; i < count; ++i) {
        if (enabled && !enabled[i]) continue;
        if (Special_Of(values[i]) != Special::None) continue;
        const double v = mode >= 2 ? std::fabs(values[i]) : values[i];
        const bool better = best < 0 || ((mode == 0 || mode == 2) ? v > bestValue : v < bestValue);
        if (better) {
            best = i;
            bestValue = v;
        }
    }
    return best;
}

// Returns the visible width. A number that fills its field gives width + 1, as the cell begins
// with a separating blank. The result belongs to the cell as built: when size cuts out short, it
// is not reduced.
int Format_Oli_Table_Cell(const OliTableColumn *column, const void *values, int row, int width, int textWidth,
                          int decimals, double factor, int underline, int bold, char *out, int size,
                          const int *footnoteKey) {
    if (!out || size <= 0) return 0;
    out[0] = '\0';
    if (!column) return 0;
    const OliTableColumn &c = *column;
    Footnote *note = footnoteKey && *footnoteKey ? Footnote_Of(*footnoteKey) : nullptr;
    // A column with footnote keys keeps the mark area in each row, marked or not, so that the
    // numbers stay in line. Width 10 and a widest mark of 2 leave a field of 8 for the number.
    const bool withMarks = c.footnoteKeys != nullptr || footnoteKey != nullptr;
    const int markWidth = withMarks ? Mark_Width() : 0;
    const int field = std::max(1, width - markWidth);
    std::string cell;
    int visible = 0;
    if (Kind_Is(c, "TXT")) {
        const int w = std::max(1, (textWidth > 0 ? textWidth : field) - 1);
        std::string text = Text_At(c, values, row);
        if (text.size() > 999) text = "???";
        const int invisible = static_cast<int>(text.size()) - MT_String_Length(text.c_str());
        // The field counts bytes: the mark-up bytes get their room on top.
        const int bytes = w + std::max(0, invisible);
        // Cut and padding both count in bytes: with w = 9 and 2 mark-up bytes the text gets 11.
        if (static_cast<int>(text.size()) > bytes) text.resize(static_cast<std::size_t>(bytes));
        cell = "  " + Pad_Right(text, static_cast<int>(text.size()), bytes);
        visible = w + 2;
    } else if (Kind_Is(c, "CHAR")) {
        const char ch[2] = {Char_At(c, values, row), '\0'};
        cell = " " + Centre(ch, 1, field);
        visible = field + 1;
    } else if (Kind_Is(c, "GEW")) {
        const OliTableBars *bars = static_cast<const OliTableBars *>(values);
        std::string text;
        if (bars) {
            const OliTableBars &b = bars[row];
            if (b.count < 0) {
                text = "---  ";
            } else if (b.count > 0) {
                // The diameter is printed in mm: index 4 gives 0.014 * 1000 = 14. An index outside
                // the series prints 0.
                const double d = b.diameterIndex >= 0 && b.diameterIndex < kBarDiameterCount
                                     ? kBarDiameters[b.diameterIndex] * 1000.0
                                     : 0.0;
                char buffer[128];
                if (b.bundle >= 2)
                    std::snprintf(buffer, sizeof buffer, " %s%s%d %c %.0f %der Bnd.%s", kBold, kUnderline,
                                  b.count, KVO_GLYPH_DIAMETER[0], d, b.bundle, kNormal);
                else
                    std::snprintf(buffer, sizeof buffer, " %s%s%d %c %.0f%s", kBold, kUnderline, b.count,
                                  KVO_GLYPH_DIAMETER[0], d, kNormal);
                text = buffer;
            }
        }
        const int v = Get_Oli_Visible_Length(text.c_str());
        cell = Pad_Left(text, v, field + 1);
        visible = std::max(v, field + 1);
    } else if (Kind_Is(c, "ZZ")) {
        // decimals holds the first number here: 0 or 1 start at 1, and 5 numbers row 0 as 5. It
        // counts rows of the data, so rows left out leave gaps in the numbering.
        cell = " " + Format_Number(row + std::max(decimals, 1), field, 0);
        visible = static_cast<int>(cell.size());
    } else {
        const double v = Number_At(c, values, row);
        // Special values are told apart before the factor is applied: with a factor of 1000, 1e100
        // would become 1e103 and match none of them.
        const Special s = Special_Of(v);
        std::string text;
        if (s == Special::Blank)
            text = std::string(static_cast<std::size_t>(field), ' ');
        else if (s != Special::None)
            text = Pad_Left(Special_Text(s), static_cast<int>(Special_Text(s).size()), field);
        else if (std::strstr(c.unit, "cm\xCE/2") && std::fabs(v) < 1e-8)
            text = Centre("-", 1, field);
        else
            text = Format_Number(v * factor, field, decimals);
        if (underline)
            cell = std::string(" ") + kUnderline + text + kNormal;
        else if (bold)
            cell = std::string(" ") + kBold + text + kNormal;
        else
            cell = " " + text;
        visible = static_cast<int>(text.size()) + 1;
    }
    if (withMarks) {
        std::string mark;
        int mv = 0;
        if (note) {
            mark = "\xCE/" + note->mark + kNormal;
            mv = MT_String_Length(mark.c_str()); // the mark area counts characters, as the blanks do
            ++note->uses;
        }
        cell += mark + std::string(static_cast<std::size_t>(std::max(0, markWidth - mv)), ' ');
        visible += std::max(markWidth, mv);
    }
    std::snprintf(out, static_cast<std::size_t>(size), "%s", cell.c_str());
    return visible;
}

namespace {

struct Layout {
    int columns = 0, rows = 0, flags = 0;
    const OliTableColumn *d = nullptr;
    std::vector<int> width;
    std::vector<std::vector<double>> numbers; // per number column, per row (gathered)
};

bool Is_Number(const Layout &t, int c) { return Is_Oli_Number_Column(&t.d[c]) != 0; }

// Rows kept by the thinning: the ends, the extremes, the turning points of
// each number column, the rows around a change of sign and around a jump.
std::vector<int> Thin_Rows(const Layout &t, const std::vector<int> &rows, bool extremesOnly) {
    std::set<int> keep;
    if (rows.empty()) return rows;
    if (!extremesOnly) {
        keep.insert(rows.front());
        keep.insert(rows.back());
    }
    for (int c = 0; c < t.columns; ++c) {
        if (!Is_Number(t, c)) continue;
        const std::vector<double> &v = t.numbers[static_cast<std::size_t>(c)];
        // Find_Extreme_Row runs over all rows of the table, so the rows already left out have to
        // be disabled for it.
        std::vector<int> enabled(static_cast<std::size_t>(t.rows), 0);
        for (int r : rows)
            enabled[static_cast<std::size_t>(r)] = 1;
        for (int mode : {0, 1}) {
            const int r = Find_Extreme_Row(mode, t.rows, v.data(), enabled.data());
            if (r >= 0) keep.insert(r);
        }
        if (extremesOnly) continue;
        const int dec = t.d[c].decimals;
        auto value = [&](std::size_t k) { return v[static_cast<std::size_t>(rows[k])]; };
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            // Rounding to the column's decimals keeps small noise from looking like a change of
            // sign, a jump or a turn.
            const double a = Round_to_Decimals(value(k), dec), b = Round_to_Decimals(value(k + 1), dec);
            if (a != 0.0 && b != 0.0 && (a < 0) != (b < 0)) {
                keep.insert(rows[k]);
                keep.insert(rows[k + 1]);
            }
            // The middle of 3, 5, 4 is kept, as the differences 2 and -1 differ in sign. A
            // difference of 0 on either side makes no turning point.
            if (k > 0) {
                const double p = Round_to_Decimals(value(k) - value(k - 1), dec);
                const double n = Round_to_Decimals(value(k + 1) - value(k), dec);
                if (p != 0.0 && n != 0.0 && (p < 0) != (n < 0)) keep.insert(rows[k]);
            }
            const int key = tableKeyColumn;
            if (key >= 0 && key < t.columns && key != c && Is_Number(t, key)) {
                const std::vector<double> &kv = t.numbers[static_cast<std::size_t>(key)];
                const int kd = t.d[key].decimals;
                const double ka = Round_to_Decimals(kv[static_cast<std::size_t>(rows[k])], kd);
                const double kb = Round_to_Decimals(kv[static_cast<std::size_t>(rows[k + 1])], kd);
                // A jump is two neighbouring rows with the same key but different values, such as
                // key 2.50 with 10 and then 4. Both rows are kept, or the step would be lost.
                if (ka == kb && a != b) {
                    keep.insert(rows[k]);
                    keep.insert(rows[k + 1]);
                }
            }
        }
    }
    std::vector<int> out;
    for (int r : rows)
        if (keep.count(r)) out.push_back(r);
    return out;
}

struct Extreme {
    int column = -1, row = -1;
};

// The largest (or smallest) value among all number columns, first cell first.
Extreme Table_Extreme(const Layout &t, const std::vector<int> &enabled, bool largest) {
    Extreme best;
    double value = 0.0;
    for (int c = 0; c < t.columns; ++c) {
        if (!Is_Number(t, c)) continue;
        const std::vector<double> &v = t.numbers[static_cast<std::size_t>(c)];
        const int r = Find_Extreme_Row(largest ? 0 : 1, t.rows, v.data(), enabled.data());
        if (r < 0) continue;
        const double x = v[static_cast<std::size_t>(r)];
        if (best.row < 0 || (largest ? x > value : x < value)) {
            best = {c, r};
            value = x;
        }
    }
    return best;
}

std::string Caption_Text(const char *caption, int *align) {
    *align = 0;
    // A leading - or + asks for left or right alignment and is not printed; without one the
    // caption is centred.
    if (caption[0] == '-') {
        *align = -1;
        return caption + 1;
    }
    if (caption[0] == '+') {
        *align = 1;
        return caption + 1;
    }
    return caption;
}

std::string Aligned(const std::string &text, int width, int align) {
    const int v = Get_Oli_Visible_Length(text.c_str());
    if (align < 0) return Pad_Right(text, v, width);
    if (align > 0) return Pad_Left(text, v, width);
    return Centre(text, v, width);
}

std::string Line_399(const std::string &text) { return text.size() > 399 ? text.substr(0, 399) : text; }

} // namespace

// Returns 1 only for too few allocated columns; missing arguments or empty counts give 0 with
// nothing written. The order matters: rows are selected before the marks are sought, and the
// widths must be final before the head, which states the column positions.
int OliTabelle(std::FILE *stream, int columns, int rows, const OliTableColumn *descriptors,
               const int *rowEnabled, const int *rowRules, int highlight, int flags, const int *titleCounts,
               const char *const *titleLines, int noteCount, const char *const *notes) {
    if (!stream || columns <= 0 || rows <= 0 || !descriptors) return 0;
    if (tableColumnCount < columns) {
        // An interactive session must not end here: its input is not saved yet.
        const char *message = "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!";
        Post_Foundation_Message(message);
        Write_Error_Line(stream, message);
        return 1;
    }
    End_Oli_Text(stream);

    Layout t;
    t.columns = columns;
    t.rows = rows;
    t.flags = flags;
    t.d = descriptors;
    t.numbers.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        if (Is_Number(t, c))
            for (int r = 0; r < rows; ++r)
                t.numbers[static_cast<std::size_t>(c)].push_back(
                    Number_At(descriptors[c], descriptors[c].values, r));

    // Row selection.
    std::vector<int> selected;
    for (int r = 0; r < rows; ++r) {
        if (rowEnabled && !rowEnabled[r]) continue;
        // Zero means zero after rounding to the column's decimals: 0.004 with 2 decimals counts.
        // Text and the other kinds do not save a row.
        if (flags & kOliTableSkipZeroRows) {
            bool allZero = true;
            for (int c = 0; c < columns && allZero; ++c)
                if (Is_Number(t, c) &&
                    Round_to_Decimals(t.numbers[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)],
                                      descriptors[c].decimals) != 0.0)
                    allZero = false;
            if (allZero) continue;
        }
        selected.push_back(r);
    }
    if (flags & kOliTableExtremesOnly)
        selected = Thin_Rows(t, selected, true);
    else if (flags & kOliTableThin)
        selected = Thin_Rows(t, selected, false);
    std::vector<int> enabled(static_cast<std::size_t>(rows), 0);
    for (int r : selected)
        enabled[static_cast<std::size_t>(r)] = 1;

    // Marks.
    std::vector<std::set<int>> underlined(static_cast<std::size_t>(columns)),
        bolded(static_cast<std::size_t>(columns));
    // markA of a column fills the underlined rows and markB the bold ones, with the same codes: -1
    // smallest, 2 largest magnitude, -2 smallest magnitude, 3 both magnitudes, any other value but
    // 0 the largest.
    auto mark_rows = [&](int c, int mode, std::set<int> &into) {
        if (mode == 0 || !Is_Number(t, c)) return;
        const double *v = t.numbers[static_cast<std::size_t>(c)].data();
        auto add = [&](int m) {
            const int r = Find_Extreme_Row(m, rows, v, enabled.data());
            if (r >= 0) into.insert(r);
        };
        if (mode == -1)
            add(1);
        else if (mode == 2)
            add(2);
        else if (mode == -2)
            add(3);
        else if (mode == 3)
            add(3), add(2);
        else
            add(0);
    };
    for (int c = 0; c < columns; ++c) {
        mark_rows(c, descriptors[c].markA, underlined[static_cast<std::size_t>(c)]);
        mark_rows(c, descriptors[c].markB, bolded[static_cast<std::size_t>(c)]);
    }
    // With 4 columns, 2 highlights the largest value of the second column and -2 its smallest,
    // while 5 and -5 stand for the largest and smallest of the whole table. 9999 and 999999 ask
    // for both and are tested before the general case of a number beyond the columns. 0 highlights
    // nothing.
    std::vector<Extreme> highlighted;
    if (highlight >= 1 && highlight <= columns) {
        const int c = highlight - 1;
        if (Is_Number(t, c))
            highlighted.push_back({c, Find_Extreme_Row(0, rows, t.numbers[static_cast<std::size_t>(c)].data(),
                                                       enabled.data())});
    } else if (highlight <= -1 && highlight >= -columns) {
        const int c = -highlight - 1;
        if (Is_Number(t, c))
            highlighted.push_back({c, Find_Extreme_Row(1, rows, t.numbers[static_cast<std::size_t>(c)].data(),
                                                       enabled.data())});
    } else if (highlight == 9999 || highlight == 999999) {
        highlighted.push_back(Table_Extreme(t, enabled, true));
        highlighted.push_back(Table_Extreme(t, enabled, false));
    } else if (highlight > columns) {
        highlighted.push_back(Table_Extreme(t, enabled, true));
    } else if (highlight < -columns) {
        highlighted.push_back(Table_Extreme(t, enabled, false));
    }
    auto is_highlighted = [&](int c, int r) {
        for (const Extreme &e : highlighted)
            if (e.column == c && e.row == r) return true;
        return false;
    };

    // Widths.
    const int markWidth = Mark_Width();
    t.width.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const OliTableColumn &d = descriptors[c];
        int align = 0;
        int w = std::max(1, d.width);
        if (!(flags & kOliTableExactWidths)) {
            w = std::max(w, Get_Oli_Visible_Length(Caption_Text(d.caption, &align).c_str()));
            if (Is_Number(t, c)) w = std::max(w, Get_Oli_Visible_Length(d.unit));
            // The value of largest magnitude sets the width: when it formats to 1234.5, 6
            // characters, the column gets at least 7.
            if ((flags & kOliTableFitValues) && Is_Number(t, c)) {
                const int r =
                    Find_Extreme_Row(2, rows, t.numbers[static_cast<std::size_t>(c)].data(), enabled.data());
                if (r >= 0)
                    w = std::max(w,
                                 static_cast<int>(
                                     Format_Number(
                                         t.numbers[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] *
                                             d.factor,
                                         0, d.decimals)
                                         .size()) +
                                     1);
            }
            // The cell takes the mark area out of its width, so it is added here. With exact
            // widths d.width must hold both.
            if (d.footnoteKeys) w += markWidth;
        }
        t.width[static_cast<std::size_t>(c)] = w;
    }
    // Groups: first column and count of each.
    struct Group {
        int first, count;
        std::string caption;
    };
    std::vector<Group> groups;
    bool anyGroup = false;
    for (int c = 0; c < columns; ++c) {
        const char *g = descriptors[c].group;
        // = adds a column to the group on its left; in the first column it opens a group without a
        // caption.
        if (std::strcmp(g, "=") == 0 && !groups.empty()) {
            ++groups.back().count;
            continue;
        }
        groups.push_back({c, 1, std::strcmp(g, "=") == 0 ? std::string() : std::string(g)});
        if (!groups.back().caption.empty()) anyGroup = true;
    }
    auto span_width = [&](const Group &g) {
        // The blanks between the group's columns belong to it: widths 6, 8 and 7 span 21 + 2 = 23.
        int w = g.count - 1;
        for (int k = 0; k < g.count; ++k)
            w += t.width[static_cast<std::size_t>(g.first + k)];
        return w;
    };
    if (!(flags & kOliTableExactWidths))
        for (const Group &g : groups) {
            // need is taken once, before the widths grow. A lack of 5 places over 3 columns is
            // shared as 2, 2 and 1.
            const int need = Get_Oli_Visible_Length(g.caption.c_str()) - span_width(g);
            for (int k = 0; k < g.count && need > 0; ++k)
                t.width[static_cast<std::size_t>(g.first + k)] +=
                    need / g.count + (k < need % g.count ? 1 : 0);
        }

    // Host flags and header.
    if (flags & kOliTableFlowBefore) OLI_setFlags(stream, kOliFlagsText);
    if ((flags & kOliTableKeepTogether) || rows >= tableRowThreshold) OLI_setFlags(stream, kOliFlagsTable);
    if (!(flags & kOliTableNoMoves)) OLI_setYPositionCM(stream, 1, 0.1);
    if (titleCounts && titleLines) {
        Write_Oli_Table_Head(stream);
        std::fprintf(stream, " %d %d %d\n", titleCounts[0], titleCounts[1], titleCounts[2]);
        // As many lines follow as the counts above announce; a null title therefore prints a blank
        // line and is not skipped.
        const int total =
            std::max(0, titleCounts[0]) + std::max(0, titleCounts[1]) + std::max(0, titleCounts[2]);
        for (int i = 0; i < total; ++i)
            std::fprintf(stream, " %s\n", titleLines[i] ? titleLines[i] : "");
    } else {
        Write_Oli_Table_Head(stream, " 0 0 0\n");
    }
    std::vector<int> left(static_cast<std::size_t>(columns), 0);
    // One blank separates the columns: widths 4, 8 and 6 start at 0, 5 and 14.
    for (int c = 1; c < columns; ++c)
        left[static_cast<std::size_t>(c)] =
            left[static_cast<std::size_t>(c - 1)] + t.width[static_cast<std::size_t>(c - 1)] + 1;
    std::vector<int> positions;
    for (const Group &g : groups)
        for (int k = 0; k < g.count; ++k) {
            const int c = g.first + k;
            // The columns of one group share the group's position.
            if (descriptors[c].tabStop && (k == 0 || g.caption.empty()))
                positions.push_back(left[static_cast<std::size_t>(c)]);
        }
    // The first two numbers announce the caption lines, 2 with a group line, and the unit line, 1
    // or 0; they must agree with the lines written below. The positions are collected beforehand
    // because their count stands in front of them.
    std::fprintf(stream, (flags & kOliTableNoUnits) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", anyGroup ? 2 : 1,
                 static_cast<int>(positions.size()));
    if (flags & kOliTableNumbered) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(stream, "\n");
    for (int p : positions)
        std::fprintf(stream, " %f", static_cast<double>(p));
    std::fprintf(stream, "\n");
    if (anyGroup) {
        std::string line;
        for (const Group &g : groups) {
            if (!line.empty()) line += " ";
            line += kNormal + Aligned(g.caption, span_width(g), 0);
        }
        std::fprintf(stream, " %s\n", Line_399(line).c_str());
    }
    std::string captions, units;
    for (int c = 0; c < columns; ++c) {
        int align = 0;
        const std::string caption = Caption_Text(descriptors[c].caption, &align);
        if (c) captions += " ", units += " ";
        // Each caption starts with the code for normal text, so mark-up left open in one does not
        // run into the next.
        captions += kNormal + Aligned(caption, t.width[static_cast<std::size_t>(c)], align);
        units += kNormal +
                 Aligned(Is_Number(t, c) ? descriptors[c].unit : "", t.width[static_cast<std::size_t>(c)], 0);
    }
    std::fprintf(stream, " %s\n", Line_399(captions).c_str());
    if (!(flags & kOliTableNoUnits)) std::fprintf(stream, " %s\n", Line_399(units).c_str());

    // Rows.
    if (flags & kOliTableReverse) std::reverse(selected.begin(), selected.end());
    // uses runs on from table to table; the state before the rows tells which footnotes this table
    // adds.
    std::vector<int> usesBefore;
    for (const Footnote &f : footnotes)
        usesBefore.push_back(f.uses);
    char cell[2048];
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const int r = selected[k];
        std::string line;
        for (int c = 0; c < columns; ++c) {
            const OliTableColumn &d = descriptors[c];
            const std::size_t ci = static_cast<std::size_t>(c);
            const bool under = underlined[ci].count(r) > 0;
            const bool bold =
                !under && (bolded[ci].count(r) > 0 || is_highlighted(c, r) || (d.boldRows && d.boldRows[r]));
            const int *key = d.footnoteKeys ? &d.footnoteKeys[r] : nullptr;
            Format_Oli_Table_Cell(&d, d.values, r, t.width[ci], t.width[ci], d.decimals, d.factor, under,
                                  bold, cell, sizeof cell, key);
            line += cell;
        }
        if (tableKeyChanges && tableKeyChanges[r]) line += "\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }";
        // Rules hang on the row's index in the data, and the last printed row gets none, whichever
        // row that is.
        if (rowRules && rowRules[r] && k + 1 < selected.size())
            line += " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
        std::fprintf(stream, "%s\n", line.c_str());
    }

    // Total row.
    bool anySum = false;
    for (int c = 0; c < columns; ++c)
        anySum = anySum || descriptors[c].sum;
    if (anySum) {
        std::string line;
        for (int c = 0; c < columns; ++c) {
            const OliTableColumn &d = descriptors[c];
            const std::size_t ci = static_cast<std::size_t>(c);
            std::string text;
            if (d.sum && Is_Number(t, c)) {
                double total = 0.0;
                bool undetermined = false;
                // Adds up the selected rows only. One undetermined value makes the whole total
                // n.e., by way of 2e100; other special values are passed over, so 3, 1e100 and 4
                // give 7.
                for (int r : selected) {
                    const double v = t.numbers[ci][static_cast<std::size_t>(r)];
                    const Special s = Special_Of(v);
                    if (s == Special::NotDetermined) undetermined = true;
                    if (s == Special::None) total += v;
                }
                OliTableColumn plain = d; // the footnote keys stay: the total keeps the mark area
                // Number_At must read value as an array of one double, not by the stride of the
                // column's records.
                plain.stride = -1;
                const double value = undetermined ? 2e100 : total;
                Format_Oli_Table_Cell(&plain, &value, 0, t.width[ci], t.width[ci], d.decimals, d.factor, 0, 0,
                                      cell, sizeof cell, nullptr);
                text = cell;
            } else {
                text = std::string(static_cast<std::size_t>(t.width[ci]) + 1, ' ');
            }
            if (c == 0 && text.size() >= 2) text[1] = KVO_GLYPH_SIGMA_UPPER[0];
            line += text;
        }
        std::fprintf(stream, "%s \xCE{\xCEL 0 -1 -1 %f %f }\n", line.c_str(), 0.0, 0.0);
    }
    Write_Oli_End_Of_Text(stream);
    if (!(flags & kOliTableNoMoves)) OLI_setYPositionCM(stream, 1, -0.4);

    // Footnotes used here, then the notes.
    std::vector<const Footnote *> used;
    for (std::size_t i = 0; i < footnotes.size(); ++i)
        if (footnotes[i].uses > (i < usesBefore.size() ? usesBefore[i] : 0)) used.push_back(&footnotes[i]);
    if (!used.empty()) {
        OLI_reserveSpaceCM(stream, static_cast<double>(used.size()) * 0.286);
        OLI_setYPositionCM(stream, 1, -0.114);
        for (const Footnote *f : used)
            Write_Oli_Emphasised_Line(stream, "\xCE/%s\xCEr %s", f->mark.c_str(), f->text.c_str());
        OLI_setYPositionCM(stream, 1, 0.228);
        Set_Oli_Left_Margin(stream, Get_Oli_Left_Margin());
    }
    if (noteCount > 0 && notes) {
        OLI_reserveSpaceCM(stream, noteCount * 0.286);
        OLI_setYPositionCM(stream, 1, -0.19);
        for (int i = 0; i < noteCount; ++i)
            Write_Oli_Emphasised_Line(stream, "%s", notes[i] ? notes[i] : "");
        OLI_setYPositionCM(stream, 1, 0.19);
    }
    if (flags & kOliTableKeepTogether) OLI_setFlags(stream, kOliFlagsText);
    return 0;
}

// Overwrites the structure without freeing what it held, so call Free_Oli_Table_Options first on
// one already in use. All rows start enabled; if the allocation fails, rowEnabled is null, which
// OliTabelle also takes as all rows.
void Init_Oli_Table_Options(OliTableOptions *options, int rows) {
    if (!options) return;
    *options = OliTableOptions{};
    options->rows = rows > 0 ? rows : 0;
    options->keyColumn = -1;
    if (options->rows > 0) {
        options->rowEnabled =
            static_cast<int *>(KVO_MALLOC(static_cast<std::size_t>(options->rows) * sizeof(int)));
        if (options->rowEnabled)
            for (int i = 0; i < options->rows; ++i)
                options->rowEnabled[i] = 1;
    }
}

// The three arrays go to KVO_FREE, so a caller that sets rowRules or keyChanges must allocate them
// to match. Notes and flags are left as they are.
void Free_Oli_Table_Options(OliTableOptions *options) {
    if (!options) return;
    KVO_FREE(options->rowEnabled);
    KVO_FREE(options->rowRules);
    KVO_FREE(options->keyChanges);
    options->rowEnabled = options->rowRules = options->keyChanges = nullptr;
    options->rows = 0;
}

// Takes rows before columns, the other way round than OliTabelle. The arrays in options need at
// least rows entries; options->rows is not compared with it. The key settings reach the thinning
// and the row output through file-wide variables and are reset afterwards, so that a direct
// OliTabelle call runs without them.
int Write_Oli_Table(std::FILE *stream, int rows, int columns, const OliTableColumn *descriptors,
                    const OliTableOptions *options) {
    tableKeyChanges = options ? options->keyChanges : nullptr;
    tableKeyColumn = options ? options->keyColumn : -1;
    const int result =
        OliTabelle(stream, columns, rows, descriptors, options ? options->rowEnabled : nullptr,
                   options ? options->rowRules : nullptr, 0, options ? options->flags : 0, nullptr, nullptr,
                   options ? options->noteCount : 0, options ? options->notes : nullptr);
    tableKeyChanges = nullptr;
    tableKeyColumn = -1;
    return result;
}

void Write_Oli_Parameter_Table(std::FILE *stream, int count, int valueColumns,
                               const OliParameterRecord *records) {
    if (!stream || !records || count <= 0 || valueColumns <= 0) return;
    End_Oli_Text(stream);
    // Every value of every record formatted once, to size the columns.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(count));
    int widestName = 0, widestUnit = 0, widestValue = 0;
    char cell[1024];
    for (int i = 0; i < count; ++i) {
        const OliParameterRecord &p = records[i];
        widestName = std::max(widestName, Get_Oli_Visible_Length(p.name));
        const bool kind = std::strcmp(p.unit, "TXT") == 0 || std::strcmp(p.unit, "GEW") == 0 ||
                          std::strcmp(p.unit, "CHAR") == 0 || std::strcmp(p.unit, "ZZ") == 0;
        if (!kind) widestUnit = std::max(widestUnit, Get_Oli_Visible_Length(p.unit)); // kinds print no unit
        // decimals stays 0 in this column and goes to the formatter as an argument: set here, it
        // would make Text_At read the string pointers as fixed text fields.
        OliTableColumn c{};
        std::snprintf(c.unit, sizeof c.unit, "%s", p.unit);
        c.stride = -1;
        c.factor = p.factor;
        const void *values = p.values;
        if (std::strcmp(p.unit, "TXT") == 0) values = p.texts;
        if (std::strcmp(p.unit, "GEW") == 0) values = p.bars;
        for (int k = 0; k < valueColumns; ++k) {
            // Each value in its own width: the tab stops line the columns up.
            int width = 1;
            // The text cell gives away one place of its width: C30 needs 3 + 1 = 4 to come out
            // whole.
            if (values && std::strcmp(p.unit, "TXT") == 0)
                width = MT_String_Length(p.texts[k] ? p.texts[k] : "") + 1;
            const int v = Format_Oli_Table_Cell(&c, values, k, width, width, p.decimals, p.factor, 0, 0, cell,
                                                sizeof cell, nullptr);
            cells[static_cast<std::size_t>(i)].push_back(cell);
            widestValue = std::max(widestValue, v);
        }
    }
    Write_Oli_Table_Head(stream, " 0 0 0\n");
    std::fprintf(stream, " 0 0 -1 -1 %d\n", valueColumns + 1);
    // One stop for the unit and one for each value. Names up to 10, units up to 4 and values up to
    // 8 characters give 11, 18, 27 and 36 for 3 value columns, the 4 stops announced in the line
    // above.
    double position = widestName + 1;
    std::fprintf(stream, " %f", position);
    position += widestUnit + 3;
    std::fprintf(stream, " %f", position);
    for (int k = 1; k < valueColumns; ++k) {
        position += widestValue + 1;
        std::fprintf(stream, " %f", position);
    }
    std::fprintf(stream, "\n");
    for (int i = 0; i < count; ++i) {
        const OliParameterRecord &p = records[i];
        const bool bars = std::strcmp(p.unit, "GEW") == 0;
        std::string line = bars ? std::string("\xCEu") + kBold + p.name + kNormal + "\xCEu"
                                : std::string(kBold) + p.name + kNormal;
        line += std::string("\xCEt ") + (bars || std::strcmp(p.unit, "TXT") == 0 ? "" : p.unit) + " ";
        for (const std::string &v : cells[static_cast<std::size_t>(i)])
            line += "\xCEt" + v;
        if (i + 1 < count) line += " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
        std::fprintf(stream, " %s\n", line.c_str());
    }
    Write_Oli_End_Of_Text(stream);
    OLI_setYPositionCM(stream, 1, -0.4);
}

// Column arrays stay with their owners, but with the count at 0 they have to be allocated again
// before OliTabelle accepts a table.
void Reset_Oli_Table_Writer() {
    Clear_Oli_Table_Footnotes();
    tableRowThreshold = 100;
    tableColumnCount = 0;
    tableKeyChanges = nullptr;
    tableKeyColumn = -1;
}
