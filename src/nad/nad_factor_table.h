// A table of the partial factors of a small annex record (EC6, EC9): a row
// a value with its clause, symbol, meaning, EN and DIN value, plausible
// range, the section version that brought it and its place in the section.
// The walkers below give the defaults, the equality, the range groups of the
// plausibility check and the section's values in file order.
#pragma once

#include "nad/nad_scan.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace kvo::nad {

template <class Record> struct FactorRow {
    const char *member = "";               // the record's field
    double *(*value)(Record &r) = nullptr; // the field, or its element
    int block = 0;                         // the group of the print and the page
    int shownBy = -1;                      // the relevance position that shows it (-1: the block's)
    const char *clause = "";               // "6.1.3(1)"
    const char *symbol = "";               // CP850 with the print-list mark-up
    const char *meaning = "";              // CP850
    double en = 0;                         // recommended
    double din = 0;                        // the German annex; 0: the EN value
    const char *rangeName = "";            // as the load problem names it
    double low = 1.0, high = 3.0;          // plausible range, both ends inside
    const char *reason = nullptr;          // CP850; null: that of a partial factor
    int checkRank = 0;                     // the check walks rows by rank, then in order
    int version = 1;                       // section version that brought it
    int place = 0;                         // its place among the section's values
    const char *pageSymbol = "";           // the page's glyph
    const char *pageIndex = "";            // and its index
    const char *pageLabel = nullptr;       // null: the meaning
};

template <class Record> double Value(const FactorRow<Record> &row, const Record &r) {
    return *row.value(const_cast<Record &>(r));
}

// Every row from its column: the EN values, or the German ones where given.
template <class Record>
void Set_Factor_Values(const std::vector<FactorRow<Record>> &rows, Record &r, bool german) {
    for (const FactorRow<Record> &row : rows)
        *row.value(r) = german && row.din != 0 ? row.din : row.en;
}

// Whether a value differs by more than the records' tolerance.
template <class Record>
bool Factors_Differ(const std::vector<FactorRow<Record>> &rows, const Record &a, const Record &b) {
    for (const FactorRow<Record> &row : rows)
        if (Differ(Value(row, a), Value(row, b))) return true;
    return false;
}

// The rows in the order of the file.
template <class Record>
std::vector<const FactorRow<Record> *> Rows_In_File_Order(const std::vector<FactorRow<Record>> &rows) {
    std::vector<const FactorRow<Record> *> order;
    for (const FactorRow<Record> &row : rows)
        order.push_back(&row);
    std::sort(order.begin(), order.end(), [](auto *x, auto *y) { return x->place < y->place; });
    return order;
}

// The rows in the order of the plausibility check.
template <class Record>
std::vector<const FactorRow<Record> *> Rows_In_Check_Order(const std::vector<FactorRow<Record>> &rows) {
    std::vector<const FactorRow<Record> *> order;
    for (const FactorRow<Record> &row : rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](auto *x, auto *y) { return x->checkRank < y->checkRank; });
    return order;
}

} // namespace kvo::nad
