// The EC0 annex parameters as one table: a row a matrix of the record (the
// partial factors of a situation's action kinds, the combination factors of
// a family of actions) with its clause, symbol, meaning, EN values, plausible
// ranges by column, printed decimals, the section version that brought it,
// its place in the section and how its lines are written. The defaults, the
// compare, the copy, the plausibility check and the section's writer and
// reader walk these rows; the print and the page take their labels and
// marked cells from them.
#pragma once

#include "nad/nad_ec0.h"

#include <vector>

namespace kvo::nad {

// The version the section writer puts after the combination factors of
// buildings; a matrix new to the section raises it.
inline constexpr int kEC0SectionVersion = 5;

// The rows in table order.
enum class EC0Matrix {
    BuildingFactors,
    BridgeFactors,
    BuildingPsi,
    BuildingPsi2E,
    RoadBridgePsi,
    FootBridgePsi,
    RailBridgePsi,
    RailPsi1ByTracks,
    Count
};

// What a column's values must be.
enum class EC0Range {
    FactorSup, // 0 (the kind does not act) or 1.0 to 3.0
    FactorInf, // 0 to 1.0
    Psi,       // 0 to 1.0
};

struct EC0RangeSpec {
    double low, high;   // both ends inside
    bool orNought;      // 0 is allowed too: the kind does not act in that situation
    const char *reason; // CP850
};
const EC0RangeSpec &EC0_Range(EC0Range range);

// A cell that holds a mark in place of a value: the print shows "a" and
// psi_1 is taken from the number of loaded tracks.
struct EC0Mark {
    int row, column;
    double mark;
    const char *name;   // as the load problem names the cell
    const char *reason; // CP850
};

struct EC0Parameter {
    EC0Matrix id;
    const char *member = "";                      // the record's field
    double *(*first)(AnnexRecordEC0 &) = nullptr; // its first cell
    int slices = 1;                               // design situations of a factor matrix
    int rows = 1;                                 // action kinds or actions
    int columns = 1;                              // the columns this row holds
    int stride = 1;                               // cells from one matrix row to the next
    int firstColumn = 0;                          // the matrix column this row starts at
    const char *clause = "";                      // of EN 1990
    const char *symbol = "";                      // CP850 with the print-list mark-up
    const char *meaning = "";                     // CP850
    const char *const *rowLabels = nullptr;       // CP850, one a matrix row (the print's)
    const double *en = nullptr;                   // slices x rows x columns, in the order of the cells
    const EC0Range *ranges = nullptr;             // one a column
    const char *const *rangeNames = nullptr;      // one a column, as the load problem names the group
    const char *family = "";                      // of a factor matrix: the load problem's "Hochbau"
    int checkRank = 0;                            // combination factors: groups by rank, then column
    const EC0Mark *marks = nullptr;
    int markCount = 0;
    int decimals = 2;
    int version = 1;      // 0: before the version number; 1: after it in every version
    int place = 0;        // its place among the section's matrices
    int cellsPerLine = 0; // 0: every cell on one line without its end
};

const std::vector<EC0Parameter> &EC0_Parameters();
const EC0Parameter &EC0_Row(EC0Matrix id);

// The cell of slice s, matrix row i and column c of the row.
inline double &Cell(const EC0Parameter &p, AnnexRecordEC0 &r, int s, int i, int c) {
    return p.first(r)[(s * p.rows + i) * p.stride + c];
}
inline double Cell(const EC0Parameter &p, const AnnexRecordEC0 &r, int s, int i, int c) {
    return Cell(p, const_cast<AnnexRecordEC0 &>(r), s, i, c);
}
inline int Cell_Count(const EC0Parameter &p) { return p.slices * p.rows * p.columns; }

// The row's mark at a cell, or null.
const EC0Mark *Mark_At(const EC0Parameter &p, int row, int column);

// The names of the four design situations, as the load problem gives them.
const char *EC0_Situation_Name(int situation);

} // namespace kvo::nad
