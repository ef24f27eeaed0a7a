// The EC3 annex parameters as one table: a row a parameter of the two part
// records with what the annex layer knows of it (clause in both annex
// layouts, symbol, meaning, EN and DIN values, plausible range, printed
// decimals, the part's file version that brought it and its places there).
// The defaults, the compare, the plausibility check, both part sections of
// the file, the print and the page walk these rows; a new parameter is its
// field, one row here and the formula that uses it.
#pragma once

#include "nad/nad_ec3.h"

#include <cstddef>
#include <span>
#include <vector>

namespace kvo::nad {

// The two part records, each with its own section and version.
enum class EC3Part { One, Eight };

// The version each part writer puts at the head of its section; a value new
// to a part's section raises its version.
inline constexpr int kEC3_1Version = 5;
inline constexpr int kEC3_8Version = 5;
constexpr int EC3_Part_Version(EC3Part part) { return part == EC3Part::One ? kEC3_1Version : kEC3_8Version; }

// The plausible range of a group of values, named as the load problem names
// it; rows refer to their group, the check walks the groups in this order.
enum class EC3Range {
    None,
    GammaM0,
    GammaM1,
    GammaM2,
    GammaMFi,
    LambdaLT0,
    Beta,
    FactorF,
    Kc,
    BowElastic,
    BowPlastic,
    GammaM3,
    GammaM4,
    GammaM5,
    GammaM6Ser,
    GammaM7,
    GammaM3Ser,
    Eta,
    GammaMf,
    GammaMSer,
    GammaMu,
    Count
};

struct EC3RangeSpec {
    const char *name; // as in the load problem ("gamma_M0")
    double low, high;
    bool lowOpen;       // low itself is outside
    const char *reason; // CP850
};
// Indexed by EC3Range.
const EC3RangeSpec &EC3_Range(EC3Range range);

// The rows the print and the page show together, each block in table order.
enum class EC3Block {
    Bow,
    Steel,           // partial factors of steel, persistent and transient
    SteelAccidental, // the same, accidental
    Torsion,
    Fire,
    Joints,
    Plates,
    Fatigue,
    Cranes,
};

// How a row shows in the print and on the page; both walk every block from
// its rows, a line a row, its clause at the head of the first line that
// names it.
enum class EC3Form {
    Factor, // symbol padded to the factor column = value, meaning; a field on the page
    Value,  // symbol = value as written, meaning; a field on the page
    Switch, // an int: in the print the text for off or on (or the value in printFormat), a box or buttons
    Table,  // values in columns and a line a name; the Beside rows after it add their columns
    Beside,
};

// A text of the page: a column head, a caption before the fields.
struct EC3PageText {
    const char *symbol = "", *index = "", *label = "";
};

// A button of a switch on the page.
struct EC3PageButton {
    int value = 0;
    const char *label = "", *index = "";
};

// Where the older annex layout words a row otherwise (given set).
struct EC3OlderWords {
    bool given = false;
    std::vector<const char *> pageHeading = {}, pageLines = {};
    const char *pageLabel = nullptr;    // null: the row's
    const char *printMeaning = nullptr; // null: the row's
};

struct EC3Parameter {
    const char *member = "";                                   // the field, as written in the record
    EC3Part part = EC3Part::One;                               // the record and section that hold it
    std::span<double> (*doubles)(AnnexRecordEC3 &r) = nullptr; // its values; null for an int
    int *(*integer)(AnnexRecordEC3 &r) = nullptr;              // the int; null for doubles
    EC3Block block = EC3Block::Steel;
    int shownBy = -1;             // the relevance position a print and page row needs (-1: the block's)
    const char *clause = "";      // "6.1(1)"
    const char *clauseOne = "";   // the same in the older annex layout
    const char *symbol = "";      // CP850 with the print-list mark-up
    const char *meaning = "";     // CP850
    std::vector<double> en = {};  // EN 1993 recommended, one per value
    std::vector<double> din = {}; // DIN EN 1993/NA; empty: the EN value
    EC3Range range = EC3Range::None;
    int decimals = 2;                                      // printed decimals
    bool (*checkedWhen)(const AnnexRecordEC3 &) = nullptr; // null: always
    int version = 0;                                       // part section version that brought it
    std::vector<int> slots = {};                           // place per value: file row * 100 + column
    bool readUnchecked = false;                            // a short read keeps what it got, without failing
    bool printed = true;                                   // a row of its block in the print
    // On the editor page: its glyph and index and the text beside the field.
    const char *pageSymbol = "";
    const char *pageIndex = "";
    const char *pageLabel = nullptr; // null: the meaning
    EC3Form form = EC3Form::Factor;
    // Null: always; else the print shows the row and the page lets it be
    // edited only while the other switches use it.
    bool (*usedWhen)(const AnnexRecordEC3 &) = nullptr;
    // In the print:
    const char *printClause = nullptr;         // null: the clause (the current layout only)
    const char *printSymbol = nullptr;         // null: the symbol
    const char *printFormat = nullptr;         // the value's; null: "%-5.<decimals>lf"
    const char *printMeaning = nullptr;        // null: the meaning
    bool printPadded = false;                  // the meaning (a Table's names) padded to 40 columns
    const char *printTitle = nullptr;          // a line before the row: this in the value column,
    const char *printTitleMeaning = "";        // and this as its meaning
    std::vector<const char *> printTexts = {}; // a Switch: the text when off, when on; "": no line
    // A Table: values a line, the width of a column but the last, the heads
    // (on the title's line, or the clause's without a title) and a name a line.
    int columns = 1;
    int columnWidth = 0;
    std::vector<const char *> printHeads = {};
    std::vector<const char *> names = {};
    // On the page: the clause's lines on its first row; a paragraph's lines,
    // which open a paragraph of their own.
    std::vector<const char *> pageHeading = {};
    std::vector<const char *> pageLines = {};
    const char *pageFormat = nullptr;            // null: "%5.2f"
    std::vector<EC3PageText> pageHeads = {};     // texts before the fields, a line each
    std::vector<EC3PageButton> pageButtons = {}; // a Switch's buttons; empty: a check box
    bool pageButtonsSameRow = false;             // the buttons follow the last head on its line
    EC3OlderWords older = {};
};

// Part 1 first, then part 8; within a block in the order of the print.
const std::vector<EC3Parameter> &EC3_Parameters();

// The file row and column that hold a part section's version.
inline constexpr int kEC3VersionSlot = 101;

// A field as the run of values a row's accessor gives.
inline std::span<double> Values_Of(double &v) { return std::span<double>(&v, 1); }
template <std::size_t N> std::span<double> Values_Of(double (&v)[N]) { return std::span<double>(v); }

inline std::span<double> Values(const EC3Parameter &p, AnnexRecordEC3 &r) { return p.doubles(r); }
inline std::span<const double> Values(const EC3Parameter &p, const AnnexRecordEC3 &r) {
    return p.doubles(const_cast<AnnexRecordEC3 &>(r));
}
inline int Int(const EC3Parameter &p, const AnnexRecordEC3 &r) {
    return *p.integer(const_cast<AnnexRecordEC3 &>(r));
}

// The clause of the annex layout in force (the older one while
// ec3AnnexVersionOne is set); "" where that layout has no such clause.
const char *EC3_Clause(const EC3Parameter &p);

// Whether the row is in the annex layout in force.
inline bool EC3_In_Layout(const EC3Parameter &p) { return *EC3_Clause(p) != '\0'; }
// Whether the other switches use the row.
inline bool EC3_Used(const EC3Parameter &p, const AnnexRecordEC3 &r) {
    return p.usedWhen == nullptr || p.usedWhen(r);
}

} // namespace kvo::nad
