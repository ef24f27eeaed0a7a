// The EC2 annex parameters as one table: a row a parameter of the record with
// everything the annex layer knows of it (clause, symbol, meaning, EN and DIN
// values, plausible range, printed decimals, the file version that brought it
// and its places in the file section). The defaults, the compare, the check of
// choices, the plausibility check, the file section and the annex table print
// walk these rows, and so does the editor page within its list of clauses;
// a new parameter is its field, one row here and the formula that uses it.
#pragma once

#include "nad/nad_apps.h"
#include "nad/nad_ec2.h"

#include <cstdio>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace kvo::nad {

// The plausible range of a group of factors, named as the load problem names
// it; rows refer to their group, the check walks the groups in this order.
enum class EC2Range {
    None,
    GammaC,
    GammaS,
    GammaCBridge,
    GammaSBridge,
    GammaFFat,
    GammaCE,
    GammaMFi,
    AlphaCc,
    AlphaCt,
    AlphaCcPl,
    AlphaCtPl,
    AlphaLcc,
    AlphaLct,
    K1Fatigue,
    NuShear,
    Nu1,
    CRdC,
    K1Shear,
    AlphaCw,
    CotTheta,
    Count
};

struct EC2RangeSpec {
    const char *name; // as in the load problem ("gamma_c")
    double low, high;
    bool lowOpen;         // low itself is outside
    bool printedDecimals; // a value holds no more decimals than its row prints
    const char *reason;   // CP850
};
// Indexed by EC2Range.
const EC2RangeSpec &EC2_Range(EC2Range range);

struct EC2Parameter;
using EC2Printer = void (*)(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p);

// How a row shows in the annex table print.
enum class EC2Print {
    None, // printed by another row (a Pair's partner, a value of an own printer's lines) or not at all
    Line, // clause, symbol = value [formula], meaning: one line of the usual columns
    Pair, // a Line with the next row's symbol and value beside its own, a line a value
    Own,  // its own printer
};

// How a row shows on the editor page, where its clause is built from the rows.
enum class EC2PageForm {
    None,    // not on the page, or a column beside the row before it (Beside)
    Number,  // a field a value; a value with a method is a choice: the method's
             // two buttons, then the value or the factor of the standard's formula
    Columns, // a small table: the heads, then a line a value with the Beside rows' values
    Beside,  // its values stand beside the Columns row before it; its paragraph keeps its lines
    Radios,  // an int choice: the heads and a button a value from low to high
};

// The row's page under the German annex.
enum class EC2PageGerman {
    Shown,
    Refers,        // "s. NA-DE" instead of the fields
    FactorIgnored, // a choice keeps its buttons; the factor gives way to the annex
    Fixed,         // shown with its DIN value, not edited
};

// A text of the page: a column head, a unit after a field, a note below it.
struct EC2PageText {
    const char *symbol = "", *index = "", *label = "";
};

// A value of a run where its page line differs from the row's.
struct EC2PageValue {
    const char *index = nullptr;           // nullptr: the row's
    const char *label = "";                // the text beside the field
    int AnnexRecordEC2::*method = nullptr; // the value's own choice
    const char *paragraph = nullptr;       // a paragraph of its own with these lines
    std::vector<const char *> lines = {};
};

struct EC2Parameter {
    const char *member = "";                                   // the record's field
    std::span<double> (*doubles)(AnnexRecordEC2 &r) = nullptr; // its values; null for an int
    int *(*integer)(AnnexRecordEC2 &r) = nullptr;              // the int; null for doubles
    EC2Row row = EC2Row::Count;                                // the relevance row that shows it
    EC2Row also = EC2Row::Count;                               // a second one it needs (Count: none)
    const char *clause = "";                                   // "6.2.4(6)"
    const char *symbol = "";                                   // CP850 with the print-list mark-up
    const char *meaning = "";                                  // CP850; "\n" starts a continuation line
    std::vector<double> en = {};                               // EN 1992 recommended, one per value
    std::vector<double> din = {};                              // DIN 1045-1 family; empty: kept as it was
    std::vector<double> din2001 = {};                          // the 2001 edition where it differs
    EC2Range range = EC2Range::None;                           // plausible range
    int decimals = 2;                                          // printed decimals
    int version = 0;                                           // section version that brought it
    std::vector<int> slots = {};                               // place per value: file row * 100 + column
    const char *fileBlanks = nullptr;                          // blanks before each value when not one each
    bool compared = true;                                      // the annex compare looks at it
    bool droppedInVersion12 = false;                           // version 12 holds a word there
    int low = 0, high = -1, repair = 0;                        // range of an int choice (low > high: none)
    int AnnexRecordEC2::*method = nullptr;                     // 2: the value is the factor of `formula`
    const char *formula = "";                                  // printed after the factor (CP850)
    EC2Print print = EC2Print::None;
    bool refersToGermanAnnex = false;        // under NA-DE a Line prints "s. NA-DE" for the value
    const char *printFormat = nullptr;       // the value's printf format; nullptr: "%-5.<decimals>lf"
    const char *printFactorFormat = nullptr; // the factor's; nullptr: printFormat
    const char *printSuffix = "";            // after the value (CP850)
    const char *printHeading = nullptr;      // a line of its own before the values, at the meaning's column
    std::vector<const char *> printMeanings = {}; // a Pair's meaning a value; empty: `meaning`
    // Values after the first, on the page and in a Pair's print, only while this row is shown.
    EC2Row moreValues = EC2Row::Count;
    // On the editor page (see EC2PageForm): the clause's lines on its first
    // row, a paragraph's lines on its first row; the paragraph is the
    // bracket of `clause` unless given.
    EC2PageForm pageForm = EC2PageForm::None;
    std::vector<const char *> pageHeading = {};
    std::vector<const char *> pageLines = {};
    std::vector<const char *> pageReadOnlyLines = {}; // follow pageLines on a read-only page
    const char *pageParagraph = nullptr;
    bool pageHeadless = false;         // the paragraph stands under the whole clause, without a heading
    std::vector<EC2Row> pageRows = {}; // the relevance rows the page needs; empty: row and also
    const char *pageSymbol = "";       // CP850 glyph
    const char *pageIndex = "";
    const char *pageLabel = "";
    std::vector<EC2PageValue> pageValues = {}; // empty: every value as the row says
    std::vector<EC2PageText> pageHeads = {};   // Columns, Radios: the heads on one line
    // Columns: a value's name from the record; in a column of its own or as the label.
    std::string (*pageNames)(const AnnexRecordEC2 &r, int value) = nullptr;
    bool pageNamesColumn = false;
    bool pageOnHeadLine = false;            // Columns: the first line of values continues the heads' line
    const char *pageFormat = nullptr;       // nullptr: the printed decimals
    const char *pageFactorFormat = nullptr; // a choice's factor; nullptr: pageFormat
    const char *pageValueText = nullptr;    // a choice's value form shows this text instead of a field
    const char *pageIgnored = "   x    ";   // a choice's value form: what stands for the formula
    const char *pageFunction = "= Funktion von x";
    bool pageRadiosFollow = false; // the buttons are another row's, shown and not edited
    EC2PageGerman pageGerman = EC2PageGerman::Shown;
    bool pageReadOnly = false;
    EC2PageText pageSuffix = {}; // on the line of the last field
    const char *pagePicture = nullptr;
    const char *pageNote = nullptr; // a line of text below the fields
    EC2Printer printer = nullptr;   // for EC2Print::Own
};

// The rows: those of the buildings, the fire and the bridge tables, each in
// print order, then the reserved ones and the ints of choices.
const std::vector<EC2Parameter> &EC2_Parameters();

// The section row that holds the section version.
inline constexpr int kEC2VersionSlot = 801;

// Accessors of a field as a run of doubles or as an int.
template <auto M> std::span<double> Doubles_Of(AnnexRecordEC2 &r) {
    auto &field = r.*M;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>)
        return std::span<double>(field);
    else
        return std::span<double>(&field, 1);
}
template <auto M> int *Int_Of(AnnexRecordEC2 &r) { return &(r.*M); }

inline std::span<double> Values(const EC2Parameter &p, AnnexRecordEC2 &r) { return p.doubles(r); }
inline std::span<const double> Values(const EC2Parameter &p, const AnnexRecordEC2 &r) {
    return p.doubles(const_cast<AnnexRecordEC2 &>(r));
}
inline int Int(const EC2Parameter &p, const AnnexRecordEC2 &r) {
    return *p.integer(const_cast<AnnexRecordEC2 &>(r));
}

// Whether the relevance rows of the running program show the row.
bool EC2_Parameter_Shown(const EC2Parameter &p);

// The three parts of the annex (EN 1992-1-1, -1-2 and -2), each a table in
// the print and a section of the page; a row belongs to one by its relevance row.
enum class EC2Part { Buildings, Fire, Bridges };
EC2Part EC2_Part_Of(const EC2Parameter &p);

// How many values of the row the page and a Pair's print show.
int EC2_Values_Shown(const EC2Parameter &p, const AnnexRecordEC2 &r);

} // namespace kvo::nad
