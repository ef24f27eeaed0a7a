// The table writer: the block as the writer lays it out, the marks of the
// extreme values, the special values and the total, the thinning of rows,
// footnotes and notes, and the refusal of too few column descriptors.
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "oli_support.h"
#include "printlist/table_writer.h"

namespace kvo::test {
namespace {

// Checks the table writer by filling column descriptors, writing a table to list_ and comparing
// the text that Take() returns. A test gets its descriptors from Columns(), fills them with
// Number() or by hand, and passes them to OliTabelle or Write_Oli_Table. The descriptors point to
// the test's own value arrays, so these must live until the table is written. Footnotes and the
// allocated column count are state of the writer outside the fixture, which is why it is reset
// both before and after a test. Smaller tests call the formatting and row-selection helpers
// directly, without a stream.
class TableWriterTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        Reset_Oli_Table_Writer();
    }
    void TearDown() override {
        // This also runs after tests that never called Columns(), with columns_ still null. The
        // order mirrors SetUp: the columns and the writer go first, the base fixture last.
        Free_Oli_Table_Columns(&columns_);
        Reset_Oli_Table_Writer();
        OliTest::TearDown();
    }
    // Every descriptor starts with the presets of a row counter, so a test that fills columns from
    // index 1 gets numbered rows in column 0 without further work. TearDown frees the array
    // through columns_, so callers must not free the result.
    OliTableColumn *Columns(int n) {
        EXPECT_EQ(Alloc_Oli_Table_Columns(n, &columns_), 0);
        return columns_;
    }
    // Fills the fields a number column needs and leaves stride, factor, tab stop, marks and sum as
    // they were. Caption and unit are copied and cut to the size of their fields; passing them
    // through "%s" keeps a percent sign in them as text.
    static void Number(OliTableColumn &c, const char *caption, const char *unit, const double *values,
                       int decimals, int width) {
        std::snprintf(c.caption, sizeof c.caption, "%s", caption);
        std::snprintf(c.unit, sizeof c.unit, "%s", unit);
        // Just the pointer is stored, so the array has to outlive every table written from this
        // column.
        c.values = values;
        c.decimals = decimals;
        c.width = width;
    }
    OliTableColumn *columns_ = nullptr;
};

TEST_F(TableWriterTest, PresetsAndColumnKinds) {
    OliTableColumn *c = Columns(2);
    EXPECT_EQ(tableColumnCount, 2);
    EXPECT_STREQ(c[1].caption, "Nr");
    EXPECT_STREQ(c[1].unit, "ZZ");
    EXPECT_EQ(c[1].width, 4);
    EXPECT_EQ(c[1].stride, -1);
    EXPECT_EQ(c[1].factor, 1.0);
    EXPECT_EQ(c[1].tabStop, 1);
    // The unit field doubles as the column kind: these four words select text, character, bar and
    // row-counter cells, and a real unit such as kNm makes a number column.
    for (const char *kind : {"TXT", "CHAR", "GEW", "ZZ"}) {
        std::snprintf(c[0].unit, sizeof c[0].unit, "%s", kind);
        EXPECT_EQ(Is_Oli_Number_Column(&c[0]), 0) << kind;
    }
    std::snprintf(c[0].unit, sizeof c[0].unit, "kNm");
    EXPECT_NE(Is_Oli_Number_Column(&c[0]), 0);
    // Sub- and superscripts count 0.8 of a character: "A" + 0.8 * "Ed".
    EXPECT_EQ(Get_Oli_Visible_Length("A\xCE\\Ed\xCEr = 5"), 6);
    // The weighted length is cut to a whole number: 2 + 0.8 = 2.8 gives 2, just as 1 + 1.6 + 4 =
    // 6.6 above gives 6.
    EXPECT_EQ(Get_Oli_Visible_Length("cm\xCE/2\xCEr"), 2);
}

TEST_F(TableWriterTest, ExtremeRowsSkipSpecialsAndDisabledRows) {
    const double v[] = {3, -7, 2e100, 5, -1e100, 0.5};
    const int enabled[] = {1, 1, 1, 0, 1, 1};
    struct Case {
        int mode, expected;
    };
    // Mode 0 finds the largest value, 1 the smallest, 2 the largest magnitude and 3 the smallest
    // magnitude. With row 3 disabled these are 3 in row 0, -7 in row 1 for both modes 1 and 2, and
    // 0.5 in row 5.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 5}};
    for (const Case &c : cases)
        EXPECT_EQ(Find_Extreme_Row(c.mode, 6, v, enabled), c.expected) << c.mode;
    // Without an enabled array every row takes part, so the 5 in row 3 now wins over the 3 in row
    // 0.
    EXPECT_EQ(Find_Extreme_Row(0, 6, v, nullptr), 3);
    const double specials[] = {2e100, -3e100};
    // With nothing but special values there is no extreme row, and callers must be ready for -1
    // instead of an index.
    EXPECT_EQ(Find_Extreme_Row(0, 2, specials, nullptr), -1);
    const double ties[] = {4, 1, 4};
    EXPECT_EQ(Find_Extreme_Row(0, 3, ties, nullptr), 0); // the first of equal rows
}

TEST_F(TableWriterTest, TableWithMarksTotalAndFootnote) {
    // Rows 1, -3, 2: markA 1 underlines the largest (2), markB -1 sets the
    // smallest (-3) bold; the total is 0.00. Row 2 carries footnote 1).
    const double m[] = {1, -3, 2};
    // The footnote is registered under key 7 before the table is written, because the cells refer
    // to it by key and the writer looks up the mark and its width from there.
    EXPECT_EQ(Add_Oli_Table_Footnote(7, "1)", "gerundet"), 1);
    OliTableColumn *c = Columns(2);
    Number(c[1], "M", "kNm", m, 2, 6);
    c[1].markA = 1;
    c[1].markB = -1;
    c[1].sum = 1;
    // One key per row; 0 means no footnote. The column still becomes two characters wider in every
    // row, so that the digits stay aligned beside the marked cell.
    const int footnoteKeys[] = {0, 7, 0};
    c[1].footnoteKeys = footnoteKeys;
    ASSERT_EQ(OliTabelle(list_, 2, 3, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
    // Widths: "Nr" 4; M 6 + the mark "1)" 2 = 8. Positions 0 and 4 + 1. Each
    // cell is a blank and its field; captions are centred with the odd blank
    // on the left ("M" in 8: 4 + 1 + 3). The total stands under the values,
    // the sum sign in the first column.
    const std::string expected = "#OLI setYPositionCM 1 0.1\n"
                                 "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 0.000000 5.000000\n"
                                 " \xCEr Nr  \xCEr    M   \n"
                                 " \xCEr     \xCEr   kNm  \n"
                                 "    1   1.00  \n"
                                 "    2 \xCE"
                                 "b -3.00\xCEr\xCE/1)\xCEr\n"
                                 "    3 \xCEu  2.00\xCEr  \n"
                                 " \xB2      0.00   \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"
                                 "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.4\n"
                                 "#OLI reserveSpaceCM 0.286\n#OLI setYPositionCM 1 -0.114\n"
                                 "\n#SHOWPARA\n0x0\n3\n-1\n \xCE/1)\xCEr gerundet\n#END_OF_TEXT\n0x0\n-1\n"
                                 "#OLI setYPositionCM 1 0.228\n#OLI setMarginsCM 1 0 0\n";
    EXPECT_EQ(Take(), expected);
}
TEST_F(TableWriterTest, CellsOfEveryKind) {
    // Special cells are coded as huge doubles in the value array itself, so no second array is
    // needed to flag them. The row number in each case below picks one of these values.
    const double numbers[] = {-1e100, 1e100, 2e100, 3e100, -3e100, -2e100, 1e-9, 12.345};
    // The text cases pass 8 as decimals, which is the size of one row of this array; that is how
    // row 1 reaches "Wind".
    const char texts[2][8] = {"Lk\xCE\\1\xCEr", "Wind"};
    const char chars[] = {'x', 'y'};
    OliTableBars bars[3] = {};
    bars[0] = {4, 1, 5, {}};  // 4 bars of 16 mm
    bars[1] = {2, 2, 7, {}};  // bundles of two 25 mm bars
    bars[2] = {-1, 0, 0, {}}; // not given
    struct Case {
        const char *name, *unit;
        const void *values;
        int row, width, decimals, underline, bold;
        const char *expected;
    };
    // Each expected cell has one visible character more than its width, the leading blank. With
    // width 6, minus infinity is that blank, four blanks of padding and two characters. Mark-up
    // codes add bytes but no width.
    const Case cases[] = {
        {"minus infinity", "kN", numbers, 0, 6, 2, 0, 0, "     -\xEC"},
        {"infinity", "kN", numbers, 1, 6, 2, 0, 0, "      \xEC"},
        {"not determined", "kN", numbers, 2, 6, 2, 0, 0, "   n.e."},
        {"automatic", "kN", numbers, 3, 6, 2, 0, 0, "   auto"},
        {"blank", "kN", numbers, 4, 6, 2, 0, 0, "       "},
        {"dashes", "kN", numbers, 5, 6, 2, 0, 0, "    ---"},
        {"an area of nothing is a centred dash", "cm\xCE/2\xCEr", numbers, 6, 6, 2, 0, 0, "    -  "},
        {"number, underlined", "kN", numbers, 7, 7, 1, 1, 0, " \xCEu   12.3\xCEr"},
        {"number, bold", "kN", numbers, 7, 7, 2, 0, 1,
         " \xCE"
         "b  12.35\xCEr"},
        {"text: mark-up bytes take no room", "TXT", texts, 0, 6, 8, 0, 0, "  Lk\xCE\\1\xCEr  "},
        {"text", "TXT", texts, 1, 6, 8, 0, 0, "  Wind "},
        {"character centred", "CHAR", chars, 1, 3, 0, 0, 0, "  y "},
        {"bars", "GEW", bars, 0, 10, 0, 0, 0,
         "     \xCE"
         "b\xCEu4 \x8C 16\xCEr"},
        {"bundles", "GEW", bars, 1, 10, 0, 0, 0,
         " \xCE"
         "b\xCEu2 \x8C 25 2er Bnd.\xCEr"},
        {"bars not given", "GEW", bars, 2, 6, 0, 0, 0, "  ---  "},
        {"row counter from 1", "ZZ", nullptr, 1, 3, 0, 0, 0, "   2"},
    };
    for (const Case &c : cases) {
        // This descriptor does not come from Alloc_Oli_Table_Columns and so has no presets; unit,
        // stride and decimals must be set by hand.
        OliTableColumn column{};
        std::snprintf(column.unit, sizeof column.unit, "%s", c.unit);
        column.stride = -1;
        column.decimals = c.decimals;
        char out[256];
        Format_Oli_Table_Cell(&column, c.values, c.row, c.width, c.width, c.decimals, 1.0, c.underline,
                              c.bold, out, sizeof out, nullptr);
        EXPECT_EQ(std::string(out), c.expected) << c.name;
    }
}

TEST_F(TableWriterTest, NotDeterminedValueMakesTheTotalNotDetermined) {
    const double v[] = {5, 2e100, -2e100, 1};
    OliTableColumn *c = Columns(2);
    Number(c[1], "V", "kN", v, 1, 5);
    c[1].sum = 1;
    ASSERT_EQ(OliTabelle(list_, 2, 4, c, nullptr, nullptr, 0, kOliTableNoMoves, nullptr, nullptr, 0, nullptr),
              0);
    // With kOliTableNoMoves the block opens the output, so the indices are fixed: four lines of
    // block head, caption and unit lines at 4 and 5, the rows at 6 to 9 and the total at 10.
    const std::vector<std::string> lines = Lines(Take());
    EXPECT_EQ(lines[7], "    2  n.e.");
    EXPECT_EQ(lines[8], "    3   ---");
    EXPECT_EQ(lines[10], " \xB2     n.e. \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
    // Without it the specials do not count: 5 + 1.
    const double w[] = {5, -2e100, -3e100, 1};
    // The same descriptors serve for a second table; swapping the value pointer is enough, and
    // width, decimals and sum stay in force.
    c[1].values = w;
    OliTabelle(list_, 2, 4, c, nullptr, nullptr, 0, kOliTableNoMoves, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Lines(Take())[10], " \xB2      6.0 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(TableWriterTest, HighlightOfTheWholeTable) {
    const double a[] = {1, 9, 3}, b[] = {-4, 2, 8};
    OliTableColumn *c = Columns(3);
    Number(c[1], "a", "kN", a, 0, 3);
    Number(c[2], "b", "kN", b, 0, 3);
    struct Case {
        int highlight;
        std::vector<std::string> bold; // cells expected bold
    };
    // 999 marks the largest value of the whole table, -999 the smallest and 9999 both. Other
    // numbers name a column, positive for its largest and negative for its smallest value: -2 is
    // column a, whose smallest is 1.
    const Case cases[] = {{999,
                           {"\xCE"
                            "b  9\xCEr"}},
                          {-999,
                           {"\xCE"
                            "b -4\xCEr"}},
                          {3,
                           {"\xCE"
                            "b  8\xCEr"}}, // columns count from 1: 3 is b
                          {-2,
                           {"\xCE"
                            "b  1\xCEr"}},
                          {9999,
                           {"\xCE"
                            "b  9\xCEr",
                            "\xCE"
                            "b -4\xCEr"}}};
    for (const Case &k : cases) {
        OliTabelle(list_, 3, 3, c, nullptr, nullptr, k.highlight, kOliTableNoMoves, nullptr, nullptr, 0,
                   nullptr);
        const std::string out = Take();
        // The number of bold codes is counted as well as the cells looked up, so a further cell
        // set bold by mistake fails the test even when the expected one is present.
        int count = 0;
        for (std::size_t at = out.find("\xCE"
                                       "b");
             at != std::string::npos; at = out.find("\xCE"
                                                    "b",
                                                    at + 1))
            ++count;
        EXPECT_EQ(count, static_cast<int>(k.bold.size())) << k.highlight;
        for (const std::string &cell : k.bold)
            EXPECT_NE(out.find(cell), std::string::npos) << k.highlight << " " << cell;
    }
}

TEST_F(TableWriterTest, ThinnedRowsKeepEndsExtremesTurnsAndSignChanges) {
    // Rows 0..9; kept: the ends 0 and 9, the largest 3 (also a turn), the
    // smallest 7 (a turn), and 5 and 6 around the change of sign.
    const double v[] = {1, 2, 3, 4, 3, 1, -1, -2, -1.5, -1};
    OliTableColumn *c = Columns(2);
    Number(c[1], "v", "kN", v, 1, 5);
    OliTabelle(list_, 2, 10, c, nullptr, nullptr, 0, kOliTableNoMoves | kOliTableThin, nullptr, nullptr, 0,
               nullptr);
    std::vector<std::string> rows = Lines(Take());
    // The six lines are the block head with its positions, the captions and the units. No column
    // asks for a sum, so after the end line is dropped just data rows remain.
    rows.erase(rows.begin(), rows.begin() + 6); // header up to the unit line
    rows.pop_back();                            // #END_OF_TEXT
    std::vector<std::string> numbers;
    // The first five characters are the leading blank and the counter field of width 4. Counters
    // start at 1, so the kept rows 0, 3, 5, 6, 7 and 9 read 1, 4, 6, 7, 8 and 10.
    for (const std::string &r : rows)
        numbers.push_back(r.substr(0, 5));
    EXPECT_EQ(numbers, (std::vector<std::string>{"    1", "    4", "    6", "    7", "    8", "   10"}));
    OliTabelle(list_, 2, 10, c, nullptr, nullptr, 0, kOliTableNoMoves | kOliTableExtremesOnly, nullptr,
               nullptr, 0, nullptr);
    // Six header lines, two rows and the end line. The two end rows are not kept in this mode,
    // otherwise four rows would remain.
    EXPECT_EQ(Lines(Take()).size(), 6u + 2u + 1u);
}

TEST_F(TableWriterTest, GroupCaptionWidensItsColumnsAndRulesFollowTheRows) {
    const double a[] = {1, 2}, b[] = {3, 4};
    OliTableColumn *c = Columns(3);
    Number(c[1], "a", "kN", a, 0, 2);
    Number(c[2], "b", "kN", b, 0, 2);
    std::snprintf(c[1].group, sizeof c[1].group, "Kräfte Ed"_cp);
    // "=" continues the group of the column to its left, so the caption spans both columns. It
    // needs 9 characters and has 2 + 1 + 2 = 5; the missing 4 are shared out evenly.
    std::snprintf(c[2].group, sizeof c[2].group, "=");
    // A nonzero entry puts a rule under its row, so the rule follows row 1 and none follows row 2.
    int keyChanges[] = {1, 0};
    OliTableOptions options;
    Init_Oli_Table_Options(&options, 2);
    options.flags = kOliTableNoMoves | kOliTableNoUnits;
    options.keyChanges = keyChanges;
    Write_Oli_Table(list_, 2, 3, c, &options);
    // keyChanges points to an array on the stack, so it is taken out of the options before
    // Free_Oli_Table_Options gets them.
    options.keyChanges = nullptr;
    Free_Oli_Table_Options(&options);
    // "Kräfte Ed" needs 9 over two columns of 2 + 1 + 2: each grows by 2.
    EXPECT_EQ(Take(), "#SHOWTABLE\n 0 0 0\n 2 0 -1 -1 2\n 0.000000 5.000000\n"
                      " \xCEr     \xCErKr\x84"
                      "fte Ed\n"
                      " \xCEr Nr  \xCEr  a  \xCEr  b \n"
                      "    1    1    3\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n"
                      "    2    2    4\n"
                      "#END_OF_TEXT\n");
}

TEST_F(TableWriterTest, TooFewDescriptorsWriteARedLineAndReturnAnError) {
    const double v[] = {1};
    // One descriptor is allocated but the call below asks for two columns. The writer compares the
    // request with the count kept from the allocation and stops before it opens a table block.
    OliTableColumn *c = Columns(1);
    Number(c[0], "v", "kN", v, 0, 3);
    EXPECT_EQ(OliTabelle(list_, 2, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 1);
    const std::string out = Take();
    EXPECT_EQ(out.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(out.find(kRed + "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!" + kEnd),
              std::string::npos);
    ASSERT_FALSE(kvo::host::Host_Log().messages.empty());
    // A null stream is no error, even with the same shortage of columns: the call returns 0.
    EXPECT_EQ(OliTabelle(nullptr, 2, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
}

TEST_F(TableWriterTest, ParameterTable) {
    const double gamma[] = {1.5, 1.15};
    const char *const classes[] = {"C30/37", "B500B"};
    // Zeroed records leave the unused pointer null. The first record supplies numbers in values,
    // the second strings in texts, and its unit TXT selects them and is not printed as a unit.
    OliParameterRecord records[2] = {};
    std::snprintf(records[0].name, sizeof records[0].name, "\xC0");
    std::snprintf(records[0].unit, sizeof records[0].unit, "-");
    records[0].values = gamma;
    records[0].factor = 1;
    records[0].decimals = 2;
    std::snprintf(records[1].name, sizeof records[1].name, "Klasse");
    std::snprintf(records[1].unit, sizeof records[1].unit, "TXT");
    records[1].texts = classes;
    Write_Oli_Parameter_Table(list_, 2, 2, records);
    // Positions after the widest name + 1 (7), the widest unit + 3 (4 more),
    // then the widest value "  C30/37" + 1 (9): a rule under every record but the last.
    EXPECT_EQ(Take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 7.000000 11.000000 20.000000\n"
                      " \xCE"
                      "b\xC0\xCEr\xCEt - \xCEt 1.50\xCEt 1.15 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                      " \xCE"
                      "bKlasse\xCEr\xCEt  \xCEt  C30/37\xCEt  B500B\n#END_OF_TEXT\n"
                      "#OLI setYPositionCM 1 -0.4\n");
    // With a first count of 0 nothing is written, neither an empty block nor the closing move.
    Write_Oli_Parameter_Table(list_, 0, 2, records);
    EXPECT_EQ(Take(), "");
}

TEST_F(TableWriterTest, FootnotesAreAddedOnceAndNotesFollowTheTable) {
    EXPECT_EQ(Add_Oli_Table_Footnote(1, "a)", "erste"), 1);
    // A mark that is already taken is refused with 0 even under a new key, since two footnotes
    // with the same mark could not be told apart.
    EXPECT_EQ(Add_Oli_Table_Footnote(2, "a)", "gleiche Marke"), 0);
    // A known key returns the number of its existing footnote; the new mark and text are dropped,
    // so "b)" is still free for key 3.
    EXPECT_EQ(Add_Oli_Table_Footnote(1, "b)", "gleicher Schl\x81ssel"), 1);
    EXPECT_EQ(Add_Oli_Table_Footnote(3, "b)", "zweite"), 2);
    EXPECT_EQ(Get_Oli_Table_Footnote_Count(), 2);
    const double v[] = {1};
    OliTableColumn *c = Columns(2);
    Number(c[1], "v", "kN", v, 0, 3);
    const char *notes[] = {"Hinweis"};
    OliTabelle(list_, 2, 1, c, nullptr, nullptr, 0, kOliTableNoMoves, nullptr, nullptr, 1, notes);
    const std::string out = Take();
    EXPECT_EQ(out.find("erste"), std::string::npos); // footnotes no cell used are not printed
    EXPECT_NE(
        out.find(
            "#OLI reserveSpaceCM 0.286\n#OLI setYPositionCM 1 -0.19\n\n#SHOWPARA\n0x0\n3\n-1\n Hinweis\n"),
        std::string::npos);
    // This move cancels the -0.19 before the note. Both are written although kOliTableNoMoves is
    // set, so the flag does not cover the moves around notes.
    EXPECT_NE(out.find("#OLI setYPositionCM 1 0.19\n"), std::string::npos);
    Clear_Oli_Table_Footnotes();
    EXPECT_EQ(Get_Oli_Table_Footnote_Count(), 0);
}

} // namespace
} // namespace kvo::test
