// EC0 annex record: its defaults, compare, copy and "#EC0" section walk the
// table's matrices (nad_ec0_table.h).
#include "nad/nad_ec0.h"

#include "foundation/stdio_table.h"
#include "nad/nad_ec0_table.h"
#include "nad/nad_legacy_find.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using kvo::nad::EC0_Parameters;
using kvo::nad::EC0Matrix;
using kvo::nad::EC0Parameter;

namespace {

// Calls f(cell) for every cell of the row, in the order of the file.
template <class Record, class F> void For_Each_Cell(const EC0Parameter &p, Record &r, F f) {
    // Slices run outermost and columns innermost. With 2 slices of 3 rows and 2 columns, the
    // seventh call gets slice 1, row 0, column 0.
    for (int s = 0; s < p.slices; ++s)
        for (int i = 0; i < p.rows; ++i)
            for (int c = 0; c < p.columns; ++c)
                f(Cell(p, r, s, i, c));
}

// Writer and reader both take their order from here. The section holds bare numbers without names,
// so a changed place value shifts what is read from existing files.
std::vector<const EC0Parameter *> Rows_In_File_Order() {
    std::vector<const EC0Parameter *> order;
    for (const EC0Parameter &p : EC0_Parameters())
        order.push_back(&p);
    std::sort(order.begin(), order.end(), [](auto *x, auto *y) { return x->place < y->place; });
    return order;
}

} // namespace

void Set_EC0_Annex_Defaults(AnnexRecordEC0 *r) {
    if (r == nullptr) return;
    // Clears whatever the table's matrices do not cover.
    std::memset(r, 0, sizeof *r);
    for (const EC0Parameter &p : EC0_Parameters()) {
        const double *value = p.en;
        // The defaults are one flat list, used up one value per cell, so p.en must hold slices *
        // rows * columns values in the order of For_Each_Cell.
        For_Each_Cell(p, *r, [&](double &cell) { cell = *value++; });
    }
    r->subVersion = 0;
}

void Write_EC0_Annex_Section(std::FILE *f, const AnnexRecordEC0 *r) {
    if (f == nullptr || r == nullptr) return;
    bool versionWritten = false;
    for (const EC0Parameter *p : Rows_In_File_Order()) {
        // The version number stands once, before the first matrix with a version above 0. The
        // reader expects it at the same place.
        if (p->version > 0 && !versionWritten) {
            Print_If_Open(f, " %d\n", kvo::nad::kEC0SectionVersion);
            versionWritten = true;
        }
        int onLine = 0;
        For_Each_Cell(*p, *r, [&](double cell) {
            Print_If_Open(f, " %.*f", p->decimals, cell);
            // With cellsPerLine 3 a line ends after the third, sixth and ninth cell; 0 writes no
            // line breaks. The count starts anew for each matrix.
            if (p->cellsPerLine > 0 && ++onLine == p->cellsPerLine) Print_If_Open(f, "\n"), onLine = 0;
        });
    }
}

namespace {

// Unchecked reads: a value that cannot be read keeps the one it had.
void Read_Value(std::FILE *f, double *target) {
    double v = 0;
    if (std::fscanf(f, "%lf", &v) == 1) *target = v;
}

// Files up to version 3 lack the pedestrian-traffic kind of bridges: it
// takes the road-traffic factors.
constexpr int kPedestrianKind = 7, kRoadTrafficKind = 6, kLastWithoutPedestrians = 3;

// In a version 3 file row 7 has no numbers, so it is skipped while reading; otherwise the next
// slice's values would land in it. It is then filled from row 6 of the same slice. From version 4
// on, all rows are read.
void Read_Bridge_Factors(std::FILE *f, const EC0Parameter &p, AnnexRecordEC0 &r, int sub) {
    const bool pedestrians = sub > kLastWithoutPedestrians;
    for (int s = 0; s < p.slices; ++s) {
        for (int i = 0; i < p.rows; ++i)
            for (int c = 0; c < p.columns; ++c)
                if (pedestrians || i != kPedestrianKind) Read_Value(f, &Cell(p, r, s, i, c));
        if (!pedestrians)
            for (int c = 0; c < p.columns; ++c)
                Cell(p, r, s, kPedestrianKind, c) = Cell(p, r, s, kRoadTrafficKind, c);
    }
}

} // namespace

void Read_EC0_Annex_Section(std::FILE *f, AnnexRecordEC0 *r, int newFormat) {
    if (f == nullptr || r == nullptr) return;
    int listVersion = 1;
    // The old list has to be searched for its section first; in the new format reading starts at
    // the file's current position.
    if (newFormat == 0 && Find_Legacy_Section(f, " Lastfaktoren", "#NAD", &listVersion) != 1) return;
    bool versionRead = false;
    int sub = 0;
    for (const EC0Parameter *p : Rows_In_File_Order()) {
        if (p->version > 0 && !versionRead) {
            // A section without its version is one of version 2.
            r->subVersion = 2;
            // Without a number here the matrices already read stay, and the later ones keep the
            // values they had before the call.
            if (std::fscanf(f, "%d", &sub) != 1) return;
            r->subVersion = sub;
            versionRead = true;
        }
        // A matrix newer than the file is not in it and keeps its values: with sub 2, one of
        // version 3 is skipped. Matrices of version 1 are read whatever sub says.
        if (p->version > 1 && p->version > sub) continue;
        if (p->id == EC0Matrix::BridgeFactors) {
            Read_Bridge_Factors(f, *p, *r, sub);
            continue;
        }
        // Entries of the old list's version 0 hold the persistent situation alone.
        const int slices = p->id == EC0Matrix::BuildingFactors && listVersion <= 0 ? 1 : p->slices;
        for (int s = 0; s < slices; ++s)
            for (int i = 0; i < p->rows; ++i)
                for (int c = 0; c < p->columns; ++c)
                    Read_Value(f, &Cell(*p, *r, s, i, c));
    }
}

// Returns 1 for a difference and also when a record is null. Cells up to 0.0001 apart count as
// equal: 1.35 and 1.35005 match, 1.35 and 1.3502 do not. subVersion is not compared.
int Compare_EC0_Annex(const AnnexRecordEC0 *a, const AnnexRecordEC0 *b) {
    if (a == nullptr || b == nullptr) return 1;
    for (const EC0Parameter &p : EC0_Parameters())
        for (int s = 0; s < p.slices; ++s)
            for (int i = 0; i < p.rows; ++i)
                for (int c = 0; c < p.columns; ++c)
                    if (std::fabs(Cell(p, *a, s, i, c) - Cell(p, *b, s, i, c)) > 0.0001) return 1;
    return 0;
}

// Copies only the table's matrices; dest keeps its own subVersion.
void Copy_EC0_Annex(AnnexRecordEC0 *dest, const AnnexRecordEC0 *src) {
    if (dest == nullptr || src == nullptr) return;
    for (const EC0Parameter &p : EC0_Parameters())
        for (int s = 0; s < p.slices; ++s)
            for (int i = 0; i < p.rows; ++i)
                for (int c = 0; c < p.columns; ++c)
                    Cell(p, *dest, s, i, c) = Cell(p, *src, s, i, c);
}
