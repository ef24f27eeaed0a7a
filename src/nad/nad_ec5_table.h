// The EC5 annex parameters as one table: a row a value or a matrix of the
// record (a switch, a partial factor, the modification factors, ...) with
// its clause, symbol, meaning, EN value, the value older files take under
// the German switch, plausible range with the name the load problem gives
// it, printed decimals, the section version that brought it and its places
// in the section. The defaults, the compare, the plausibility check and the
// section's writer and reader walk these rows.
#pragma once

#include "nad/nad_ec5.h"

#include <vector>

namespace kvo::nad {

// What a factor must be; None for the switches.
enum class EC5Range {
    None,
    PartialFactor,
    Kmod,
    Kdef,
    Deflection,
    Kcr,
    KShapeCoefficient,
    KShapeMaximum,
    LtbFactor
};

struct EC5RangeSpec {
    double low, high;
    bool lowOpen;       // low itself is outside
    const char *reason; // CP850
};
const EC5RangeSpec &EC5_Range(EC5Range range);

// The print's blocks whose value lines walk their rows, in table order.
enum class EC5PrintBlock { None, Material, Modification, Deformation, Deflection, Buckling };

// A place of the section: its line (1 the version, 2 the switch) × 100 + its
// position on the line from 1.
struct EC5Parameter {
    const char *member = "";                        // the record's field
    double *(*doubles)(AnnexRecordEC5 &) = nullptr; // its first value, or
    int *(*integer)(AnnexRecordEC5 &) = nullptr;    // the switch
    int count = 1;                                  // values in record order
    const char *clause = "";                        // of EN 1995-1-1, or of the German annex
    const char *symbol = "";                        // CP850 with the print-list mark-up
    const char *meaning = "";                       // CP850
    const char *const *labels = nullptr; // of a run of values, one each (the print's and the page's)
    std::vector<double> en = {};         // count values
    // Empty: older files keep the EN value; else what they take under the German switch.
    std::vector<double> din = {};
    EC5Range range = EC5Range::None;
    const char *rangeName = ""; // as the load problem names the group
    int decimals = 2;
    bool compared = true;
    int version = 1;              // 0: read in every version but 0
    std::vector<int> places = {}; // count places, in record order
    std::vector<int> copies = {}; // the older layout's places of the same value, written and skipped
    // A switch's line in the print's clause table: " clause  text meaning" and an
    // empty line, or without a meaning " clause  text" and " note  ".
    std::vector<const char *> printTexts = {}; // off, on (CP850); empty: not a switch line
    int printLine = 0;                         // place among the German annex's lines from 1; 0: its own
    const char *printClause = nullptr;         // null: the clause
    const char *printMeaning = nullptr;        // null: none, the note follows
    const char *printNote = "";
    // A value line of a print block: " head", then the line's values in
    // printFormat with printSeparator between; a head a line, the values in
    // record order (a matrix's columns are the service classes or spans).
    EC5PrintBlock printBlock = EC5PrintBlock::None;
    std::vector<const char *> printHeads = {};   // CP850
    std::vector<const char *> printColumns = {}; // lines before the values that name a matrix's columns
    const char *printFormat = "%.2f";
    const char *printSeparator = "  ";
    const char *pageFormat = "%4.2f"; // of its fields on the page
    // A switch's check box in the page's clause table: its clause, paragraph
    // (null: none), heading (empty: the box joins the clause before), the
    // box's text and a caption beside it (null: none).
    int pageLine = 0; // place among the German annex's boxes from 1; 0: its own
    const char *pageClause = "";
    const char *pageParagraph = nullptr;
    std::vector<const char *> pageHeading = {};
    const char *pageLabel = "";
    const char *pageCaption = nullptr;
};

const std::vector<EC5Parameter> &EC5_Parameters();
const EC5Parameter &EC5_Row(const char *member);

// How a line writes its doubles: "%lf", "%.2f", "%.0f" or "%f".
enum class EC5Format { Long, Two, Whole, Six };

// A written line: its number, the version that brought it (0: every
// version but 0), the format of its doubles and its end.
struct EC5Line {
    int line;
    int version;
    EC5Format format;
    const char *end;
};
const std::vector<EC5Line> &EC5_Lines();

// The places of the section's version and switch.
inline constexpr int kEC5VersionPlace = 101, kEC5SwitchPlace = 201;

} // namespace kvo::nad
