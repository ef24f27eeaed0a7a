// EC3 annex records: EN 1993 defaults (EC-Standard and German), the compare
// and the "#EC3" section with its old-list layouts, walking the EC3 table.
#include "nad/nad_ec3.h"

#include "foundation/stdio_table.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_legacy_find.h"
#include "nad/nad_scan.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

using kvo::nad::Differ;
using kvo::nad::SectionScanner;

namespace {

using kvo::nad::EC3Parameter;
using kvo::nad::EC3Part;

// The part records stand in a whole record while a row's accessor reaches them.
template <class Part> EC3Part Part_Of();
// Ties a record type to its enum value, so the templates below can pick their rows from the shared
// table by type alone.
template <> EC3Part Part_Of<AnnexRecordEC3_1>() { return EC3Part::One; }
template <> EC3Part Part_Of<AnnexRecordEC3_8>() { return EC3Part::Eight; }
// The pointer only selects the overload and is never dereferenced. The result refers into r, so a
// write through it changes the whole record.
AnnexRecordEC3_1 &Part_In(AnnexRecordEC3 &r, const AnnexRecordEC3_1 *) { return r.part1; }
AnnexRecordEC3_8 &Part_In(AnnexRecordEC3 &r, const AnnexRecordEC3_8 *) { return r.part8; }

// The row accessors take a whole AnnexRecordEC3, so a lone part is copied into a zeroed one. The
// callers work on a copy: whoever changes values must copy the part back.
template <class Part> AnnexRecordEC3 Around(const Part &part) {
    AnnexRecordEC3 whole{};
    Part_In(whole, &part) = part;
    return whole;
}

// Every row of the part from one column of the table; an empty DIN column
// keeps the EN value.
template <class Part> void Set_Part_Values(Part *p, bool german) {
    // Starting from the current part keeps subVersion and other fields without a row through the
    // copy back at the end.
    AnnexRecordEC3 whole = Around(*p);
    for (const EC3Parameter &row : kvo::nad::EC3_Parameters()) {
        if (row.part != Part_Of<Part>()) continue;
        // The choice is per row: with german set, a row with a filled DIN column takes it and its
        // neighbour with an empty one takes EN. The column needs at least as many entries as the
        // row has values, since the loop below does not check its length.
        const std::vector<double> &column = german && !row.din.empty() ? row.din : row.en;
        if (row.integer != nullptr) {
            *row.integer(whole) = static_cast<int>(column.front());
            continue;
        }
        // The span points into whole, so assigning to its elements fills the record in place.
        const std::span<double> values = row.doubles(whole);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = column[i];
    }
    *p = Part_In(whole, p);
}

// Zeroes the part first, so fields without a table row start at 0. The version is set to the one
// the writer puts out.
template <class Part> void Set_Part_Defaults(Part *p) {
    std::memset(p, 0, sizeof *p);
    Set_Part_Values(p, false);
    p->subVersion = kvo::nad::EC3_Part_Version(Part_Of<Part>());
}

// One value of a part section: a row's value at its place.
struct Cell {
    // File row * 100 + column: slot 203 is the third value of row 2.
    int slot;
    // Points into the vector behind EC3_Parameters(), which must therefore stay unchanged once the
    // cells are built.
    const EC3Parameter *row;
    std::size_t index;
};

// The values of a part in the order of its section.
std::vector<Cell> Build_Cells(EC3Part part) {
    // A row with several values gives one cell per slot, and a row without slots gives none and so
    // stays out of the file.
    std::vector<Cell> cells;
    for (const EC3Parameter &row : kvo::nad::EC3_Parameters())
        if (row.part == part)
            for (std::size_t i = 0; i < row.slots.size(); ++i)
                cells.push_back({row.slots[i], &row, i});
    // Table order follows the print, not the file, so the slots decide. They must be unique within
    // a part, as std::sort leaves the order of equal ones open.
    std::sort(cells.begin(), cells.end(), [](const Cell &x, const Cell &y) { return x.slot < y.slot; });
    return cells;
}

// Both lists are built on the first call, whichever part is asked for, and then shared by reading
// and writing.
const std::vector<Cell> &Cells_Of(EC3Part part) {
    static const std::vector<Cell> one = Build_Cells(EC3Part::One), eight = Build_Cells(EC3Part::Eight);
    return part == EC3Part::One ? one : eight;
}

int File_Row(int slot) { return slot / 100; }

// A part section: its version, then its values row by row, each after a blank.
template <class Part> void Write_Part(std::FILE *f, const Part &p) {
    const AnnexRecordEC3 whole = Around(p);
    // The writer's own version goes out, not p.subVersion, because the values of all versions
    // follow it.
    Print_If_Open(f, " %d", kvo::nad::EC3_Part_Version(Part_Of<Part>()));
    int row = File_Row(kvo::nad::kEC3VersionSlot);
    for (const Cell &c : Cells_Of(Part_Of<Part>())) {
        // Starts in row 1 (101 / 100), behind the version. A first cell at 201 gives one line
        // break, and a step from row 2 to row 4 gives two and leaves an empty line. The column
        // only orders the values; no padding is written for it.
        for (; row < File_Row(c.slot); ++row)
            Print_If_Open(f, "\n");
        if (c.row->integer != nullptr)
            Print_If_Open(f, " %d", Int(*c.row, whole));
        else
            Print_If_Open(f, " %lf", Values(*c.row, whole)[c.index]);
    }
    Print_If_Open(f, "\n");
}

// Reads the values a section of version v holds (those of version 0 in any
// section), either those a short read fails or those it keeps.
template <class Part> void Read_Cells(SectionScanner &in, Part *p, int v, bool unchecked) {
    // Begins with the values already in the part, so a row skipped below keeps its default.
    AnnexRecordEC3 whole = Around(*p);
    for (const Cell &c : Cells_Of(Part_Of<Part>())) {
        const EC3Parameter &row = *c.row;
        // With v = 3, a row of version 4 is skipped while rows of versions 0 to 3 are read. The
        // unchecked flag splits the rows into two passes, so the caller can test the scanner
        // between them.
        if (row.readUnchecked != unchecked || (row.version != 0 && row.version > v)) continue;
        if (row.integer != nullptr)
            in.Int(*row.integer(whole));
        else
            in.Double(row.doubles(whole)[c.index]);
    }
    *p = Part_In(whole, p);
}

// Whether a compared value of the part differs (doubles by the records' tolerance).
template <class Part> bool Part_Differs(const Part &a, const Part &b) {
    // subVersion takes no part in this unless a row names it; the callers look at the versions
    // first.
    const AnnexRecordEC3 x = Around(a), y = Around(b);
    for (const EC3Parameter &row : kvo::nad::EC3_Parameters()) {
        if (row.part != Part_Of<Part>()) continue;
        if (row.integer != nullptr) {
            if (Int(row, x) != Int(row, y)) return true;
            continue;
        }
        // The same accessor serves both records, so u and w have the same length.
        const auto u = Values(row, x), w = Values(row, y);
        for (std::size_t i = 0; i < u.size(); ++i)
            if (Differ(u[i], w[i])) return true;
    }
    return false;
}

} // namespace

void Set_EC3_1_Defaults(AnnexRecordEC3_1 *p) {
    if (p != nullptr) Set_Part_Defaults(p);
}

void Set_EC3_1_Defaults_DE(AnnexRecordEC3_1 *p) {
    if (p == nullptr) return;
    // Needed before the German values: it clears the record and sets subVersion, which
    // Set_Part_Values leaves alone.
    Set_EC3_1_Defaults(p);
    Set_Part_Values(p, true);
}

void Set_EC3_8_Defaults(AnnexRecordEC3_8 *p) {
    if (p != nullptr) Set_Part_Defaults(p);
}

void Set_EC3_Annex_Defaults(AnnexRecordEC3 *ec3) {
    if (ec3 == nullptr) return;
    ec3->naDeSwitch = 0;
    Set_EC3_1_Defaults(&ec3->part1);
    Set_EC3_8_Defaults(&ec3->part8);
}

void Set_EC3_Annex_Defaults_DE(AnnexRecordEC3 *ec3) {
    if (ec3 == nullptr) return;
    ec3->naDeSwitch = 1;
    Set_EC3_1_Defaults_DE(&ec3->part1);
    // Part 8 takes its EN column here too; only part 1 goes through the DIN column.
    Set_EC3_8_Defaults(&ec3->part8);
}

void Write_EC3_1_Section(std::FILE *f, const AnnexRecordEC3_1 *p) {
    if (f != nullptr && p != nullptr) Write_Part(f, *p);
}

void Write_EC3_8_Section(std::FILE *f, const AnnexRecordEC3_8 *p) {
    if (f != nullptr && p != nullptr) Write_Part(f, *p);
}

void Write_EC3_Annex_Section(std::FILE *f, const AnnexRecordEC3 *ec3) {
    if (f == nullptr || ec3 == nullptr) return;
    // The titles, leading blank included, are the texts Read_EC3_Annex_Section searches for, so
    // both places must change together. naDeSwitch is not written.
    std::fputs(" EC3-1 Parameter\n", f);
    Write_EC3_1_Section(f, &ec3->part1);
    std::fputs(" EC3-8 Parameter\n", f);
    Write_EC3_8_Section(f, &ec3->part8);
}

int Read_EC3_1_Section(std::FILE *f, AnnexRecordEC3_1 *p) {
    if (f == nullptr || p == nullptr) return 1;
    Set_EC3_1_Defaults(p);
    // Until a version has been read the part counts as version 0, which keeps it out of
    // Compare_EC3_1.
    p->subVersion = 0;
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v)) return 1;
    // Set before the values are read, so it holds v even if they fail and 1 is returned.
    p->subVersion = v;
    Read_Cells(in, p, v, false);
    if (!in.ok()) return 1;
    // Not checked: a short imperfection row keeps the defaults.
    Read_Cells(in, p, v, true);
    return 0;
}

int Read_EC3_8_Section(std::FILE *f, AnnexRecordEC3_8 *p) {
    if (f == nullptr || p == nullptr) return 1;
    Set_EC3_8_Defaults(p);
    p->subVersion = 0;
    SectionScanner in(f);
    int v = 0;
    in.Int(v);
    Read_Cells(in, p, v, false);
    // One test after the values decides for the whole section. On failure the version goes back to
    // 0, though values may already have been overwritten.
    if (!in.ok()) {
        p->subVersion = 0;
        return 1;
    }
    p->subVersion = v;
    return 0;
}

int Read_EC3_Annex_Section(std::FILE *f, AnnexRecordEC3 *ec3, int newFormat) {
    if (f == nullptr || ec3 == nullptr) return 1;
    // A failed read thus leaves defaults, partly replaced by what was read before the failure.
    Set_EC3_Annex_Defaults(ec3);
    ec3->part1.subVersion = 0;
    ec3->part8.subVersion = 0;
    // This layout holds no switch, so naDeSwitch stays 0 from the defaults; Set_EC3_Annex_Switch
    // can set it afterwards.
    if (newFormat != 0) {
        if (Find_Legacy_Section(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
        return Read_EC3_8_Section(f, &ec3->part8);
    }
    SectionScanner in(f);
    // Must be tried before the form below: a list of this form also has an " EC3-8 Parameter"
    // title and would otherwise be taken for the other one.
    if (Find_Legacy_Section(f, " EC3 Parameter", "#NAD", nullptr) == 1) {
        if (!in.Int(ec3->naDeSwitch)) return 1;
        if (Find_Legacy_Section(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
        return Read_EC3_8_Section(f, &ec3->part8);
    }
    // Here the EC3-8 title is followed by the switch, the part 1 section and just the six joint
    // factors. part8.subVersion stays 0, so Compare_EC3_8 later reports no difference for such a
    // record.
    if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) == 1) {
        if (!in.Int(ec3->naDeSwitch)) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        return in.Doubles(ec3->part8.jointGammaM) ? 0 : 1;
    }
    return 1;
}

void Set_EC3_Annex_Switch(AnnexRecordEC3 *ec3, int value) {
    if (ec3 != nullptr) ec3->naDeSwitch = value;
}

int Compare_EC3_1(const AnnexRecordEC3_1 *a, const AnnexRecordEC3_1 *b) {
    if (a == nullptr || b == nullptr) return 1;
    // A part below version 2 on either side counts as equal, whatever its values. Null, in
    // contrast, counts as different, even when both are null.
    if (a->subVersion < 2 || b->subVersion < 2) return 0;
    return Part_Differs(*a, *b) ? 1 : 0;
}

int Compare_EC3_8(const AnnexRecordEC3_8 *a, const AnnexRecordEC3_8 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion <= 0 || b->subVersion <= 0) return 0;
    return Part_Differs(*a, *b) ? 1 : 0;
}

int Compare_EC3_Annex(const AnnexRecordEC3 *a, const AnnexRecordEC3 *b) {
    if (a == nullptr || b == nullptr) return 1;
    // Checked first and without regard to versions: a differing switch alone makes the annexes
    // differ.
    if (a->naDeSwitch != b->naDeSwitch) return 1;
    return Compare_EC3_1(&a->part1, &b->part1) != 0 || Compare_EC3_8(&a->part8, &b->part8) != 0 ? 1 : 0;
}

void Copy_EC3_1(AnnexRecordEC3_1 *dest, const AnnexRecordEC3_1 *src) {
    if (dest == nullptr || src == nullptr) return;
    // Only the values move; dest keeps its own version. A dest at version 0 therefore still
    // compares as equal to anything after the copy.
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}

void Copy_EC3_8(AnnexRecordEC3_8 *dest, const AnnexRecordEC3_8 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}

void Copy_EC3_Annex(AnnexRecordEC3 *dest, const AnnexRecordEC3 *src) {
    if (dest == nullptr || src == nullptr) return;
    // naDeSwitch is not copied, so Compare_EC3_Annex can still return 1 after a copy.
    Copy_EC3_1(&dest->part1, &src->part1);
    Copy_EC3_8(&dest->part8, &src->part8);
}
