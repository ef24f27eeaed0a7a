// EC5 annex record: its defaults, compare and "#EC5" section walk the
// table's rows and lines (nad_ec5_table.h).
#include "nad/nad_ec5.h"

#include "foundation/stdio_table.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_legacy_find.h"
#include "nad/nad_scan.h"

#include <algorithm>
#include <cstring>
#include <vector>

using kvo::nad::EC5_Lines;
using kvo::nad::EC5_Parameters;
using kvo::nad::EC5Line;
using kvo::nad::EC5Parameter;
using kvo::nad::SectionScanner;

namespace {

// The older layout's place of the crack-factor rule, written inverted.
constexpr int kInvertedKcrRulePlace = 401;

// One value of the section: a row's value at one of its places.
struct Cell {
    int place;
    const EC5Parameter *row;
    // Offset into the row's doubles. Integer rows ignore it, and a copy holds 0, so it repeats the
    // row's first value.
    int index;
    bool copy; // written, and skipped by the reader
};

// The cells are built once, on the first call, and shared by writer and reader, so both follow one
// order. Each cell keeps a pointer to its table row, so the table must stay in place afterwards.
const std::vector<Cell> &Cells_In_File_Order() {
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> all;
        for (const EC5Parameter &p : EC5_Parameters()) {
            for (std::size_t i = 0; i < p.places.size(); ++i)
                all.push_back({p.places[i], &p, static_cast<int>(i), false});
            for (int place : p.copies)
                all.push_back({place, &p, 0, true});
        }
        // Sorting by place groups a line's cells and orders them by position: 401, 402, then 501.
        // Two cells with the same place would have no defined order.
        std::sort(all.begin(), all.end(), [](const Cell &a, const Cell &b) { return a.place < b.place; });
        return all;
    }();
    return cells;
}

bool Put_Cell(std::FILE *f, const AnnexRecordEC5 &r, const Cell &c, kvo::nad::EC5Format format) {
    // The table's accessors take a non-const record, so the cast is needed to reach a value;
    // nothing is changed through it.
    AnnexRecordEC5 &w = const_cast<AnnexRecordEC5 &>(r);
    if (c.row->integer != nullptr) {
        const int v = *c.row->integer(w);
        // At place 401 a 0 is written as 1 and any other value as 0; every other place gets the
        // integer as it stands.
        return Print_If_Open(f, " %d", c.place == kInvertedKcrRulePlace ? (v == 0 ? 1 : 0) : v) >= 0;
    }
    const double v = c.row->doubles(w)[c.index];
    switch (format) {
    case kvo::nad::EC5Format::Two:
        return Print_If_Open(f, " %.2f", v) >= 0;
    case kvo::nad::EC5Format::Whole:
        return Print_If_Open(f, " %.0f", v) >= 0;
    case kvo::nad::EC5Format::Six:
        return Print_If_Open(f, " %f", v) >= 0;
    case kvo::nad::EC5Format::Long:
        break;
    }
    return Print_If_Open(f, " %lf", v) >= 0;
}

// A copy belongs to its line's layout, so the line's version decides whether a file holds it;
// other values go by their row's version.
int Version_Of(const Cell &c, const EC5Line &line) { return c.copy ? line.version : c.row->version; }

} // namespace

void Set_EC5_Annex_Defaults(AnnexRecordEC5 *r) {
    if (r == nullptr) return;
    // Clears the fields that no table row sets, the German switch among them, so defaults always
    // mean the EN annex.
    std::memset(r, 0, sizeof *r);
    r->subVersion = kEC5SectionVersion;
    // Each row needs at least count EN values, since en is indexed up to count - 1; a switch takes
    // en[0] converted to int.
    for (const EC5Parameter &p : EC5_Parameters())
        for (int i = 0; i < p.count; ++i)
            if (p.integer != nullptr)
                *p.integer(*r) = static_cast<int>(p.en[0]);
            else
                p.doubles(*r)[i] = p.en[static_cast<std::size_t>(i)];
}

void Write_EC5_Annex_Section(std::FILE *f, const AnnexRecordEC5 *r) {
    if (f == nullptr || r == nullptr) return;
    // The first write that fails ends the section.
    bool ok = Print_If_Open(f, " %d\n", kEC5SectionVersion) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->naDeSwitch) >= 0;
    const std::vector<Cell> &cells = Cells_In_File_Order();
    std::size_t next = 0;
    for (const EC5Line &line : EC5_Lines()) {
        if (line.line <= kvo::nad::kEC5SwitchPlace / 100) continue;
        // The index only moves forward, so EC5_Lines must rise by line number and name the line of
        // every cell. A cell whose line is absent would stop the index there and keep all later
        // values out of the file.
        for (; ok && next < cells.size() && cells[next].place / 100 == line.line; ++next)
            ok = Put_Cell(f, *r, cells[next], line.format);
        ok = ok && Print_If_Open(f, "%s", line.end) >= 0;
    }
}

namespace {

// The values a section of version v holds, in the order of the file; false
// at a short read.
bool Read_Cells(SectionScanner &in, AnnexRecordEC5 *r, int v) {
    // A section of version 0 holds one value, which nothing reads.
    double skip = 0;
    int skipInt = 0;
    if (v == 0) return in.Double(skip);
    const std::vector<Cell> &cells = Cells_In_File_Order();
    std::size_t next = 0;
    for (const EC5Line &line : EC5_Lines())
        for (; next < cells.size() && cells[next].place / 100 == line.line; ++next) {
            const Cell &c = cells[next];
            const int version = Version_Of(c, line);
            // A value newer than the file is passed over without reading from it: with v = 10 a
            // cell of version 12 keeps its default and the next number goes to the next cell.
            // Version 0 cells are always read.
            if (version != 0 && version > v) continue;
            // A copy is still consumed to keep the scanner in step, but it lands in a throwaway
            // variable and cannot overwrite the record.
            if (c.row->integer != nullptr)
                in.Int(c.copy ? skipInt : *c.row->integer(*r));
            else
                in.Double(c.copy ? skip : c.row->doubles(*r)[c.index]);
        }
    return in.ok();
}

} // namespace

void Read_EC5_Annex_Section(std::FILE *f, AnnexRecordEC5 *r, int newFormat) {
    if (r == nullptr) return;
    r->subVersion = 0;
    if (f == nullptr) return;
    // Defaults come first so that a missing section, a short read or an older version leaves EN
    // values in whatever was not read.
    Set_EC5_Annex_Defaults(r);
    if (newFormat == 0 && Find_Legacy_Section(f, " EC5 Parameter", "#NAD", nullptr) != 1) return;
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    r->subVersion = v;
    if (!Read_Cells(in, r, v)) return;
    // Options a version lacks follow the annex's rules of their time.
    const bool german = r->naDeSwitch != 0;
    for (const EC5Parameter &p : EC5_Parameters()) {
        // Only rows newer than the file and with a German value are adjusted. For a version 10
        // file, such a row of version 12 gets din[0] under the German switch and en[0] otherwise.
        if (p.din.empty() || p.version <= v) continue;
        const double value = german ? p.din[0] : p.en[0];
        if (p.integer != nullptr)
            *p.integer(*r) = static_cast<int>(value);
        else
            *p.doubles(*r) = value;
    }
}

void Set_EC5_Annex_Switch(AnnexRecordEC5 *r, int value) {
    if (r != nullptr) r->naDeSwitch = value;
}

// Returns 1 for different and 0 for equal; a null record counts as different.
int Compare_EC5_Annex(const AnnexRecordEC5 *a, const AnnexRecordEC5 *b) {
    if (a == nullptr || b == nullptr) return 1;
    // Records older than version 10 are not compared at all and count as equal.
    if (a->subVersion < 10 || b->subVersion < 10) return 0;
    if (a->naDeSwitch != b->naDeSwitch) return 1;
    // Exact comparison of every compared row.
    AnnexRecordEC5 &x = const_cast<AnnexRecordEC5 &>(*a), &y = const_cast<AnnexRecordEC5 &>(*b);
    for (const EC5Parameter &p : EC5_Parameters()) {
        if (!p.compared) continue;
        if (p.integer != nullptr) {
            if (*p.integer(x) != *p.integer(y)) return 1;
            continue;
        }
        // The negated equality makes a NaN count as a difference, even against another NaN.
        for (int i = 0; i < p.count; ++i)
            if (!(p.doubles(x)[i] == p.doubles(y)[i])) return 1;
    }
    return 0;
}

void Copy_EC5_Annex(AnnexRecordEC5 *dest, const AnnexRecordEC5 *src) {
    if (dest == nullptr || src == nullptr) return;
    // The target keeps its own version, which Compare_EC5_Annex uses to decide whether it compares
    // at all.
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}
