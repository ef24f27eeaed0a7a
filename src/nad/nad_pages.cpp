// Content of the EC0, EC2, EC3, EC5, EC6 and EC9 annex editor pages as data:
// what each page shows and which record member each field edits; the page
// builders of the widget layer place it.
#include "nad/nad_pages.h"

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "nad/annex_state.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec0_table.h"
#include "nad/nad_ec2_table.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_ec6_ec9_table.h"
#include "nad/nad_relevance.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

namespace {

// An alias into the shared annex state. Sections keep pointers to these cells as their expanded
// flags, so a band opened or closed on one build is still so on the next. Reset_Annex_Page_Bands
// assigns into the same object, which keeps this reference and the pointers valid.
auto &bandFlags = annex::state.bands.flags;
// The record of the latest EC5 build, kept because the check callback On_EC5_Kcr_Check receives
// only a state and has no other way to the record. It must stay alive as long as that page can be
// clicked.
AnnexRecordEC5 *&ec5PageRecord = annex::state.bands.ec5Record;
// Backs a check box that has no member of its own in the record. It has static storage because the
// field keeps its address after the build returns; every EC5 page built shares this one cell.
int kcrNationalCell = 0;

// Builds the fields of one page; `editable` is the page's enable cell.
struct Fields {
    // 0 or 1, normalised by the page builders, since it is copied unchanged into the enabled cell
    // of each number, check box and radio button.
    int editable;

    // The field keeps the pointer, not the number: an edit lands in the record at once, and a
    // later change of the record needs no new field.
    AnnexPageField Number(std::string symbol, std::string index, double *value, std::string label,
                          const char *format = "%5.2f") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::Number;
        f.symbol = std::move(symbol), f.index = std::move(index), f.label = std::move(label);
        f.number = value, f.format = format, f.enabled = editable;
        return f;
    }
    AnnexPageField Gamma(std::string index, double *value, std::string label) const {
        return Number(KVO_GLYPH_GAMMA, std::move(index), value, std::move(label));
    }
    AnnexPageField Check(int *cell, std::string label, std::string index = "") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::CheckBox;
        f.cell = cell, f.label = std::move(label), f.index = std::move(index), f.enabled = editable;
        return f;
    }
    // Buttons of one choice share the cell and differ only in ownValue, the value that the cell
    // has while this button is the chosen one.
    AnnexPageField Radio(int *cell, int ownValue, std::string label, std::string index = "") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::Radio;
        f.cell = cell, f.ownValue = ownValue, f.label = std::move(label), f.index = std::move(index);
        f.enabled = editable;
        return f;
    }
    // Static and without an enabled state, because plain text edits nothing; the kind stays at the
    // field's default.
    static AnnexPageField Text(std::string symbol, std::string index = "", std::string label = "") {
        AnnexPageField f;
        f.symbol = std::move(symbol), f.index = std::move(index), f.label = std::move(label);
        return f;
    }
};

// Works on its own copy, so a caller can keep the unmarked field and use both, as the table
// builders do when they choose between a new line and the current one.
AnnexPageField Same_Row(AnnexPageField f) {
    f.sameRow = true;
    return f;
}

// A band: its groups only while it is open.
AnnexPageSection &Add_Section(AnnexPageContent &page, const char *title, AnnexBand band) {
    // The section is added even when its band is closed, so the title and its check box remain to
    // open it again. Callers test Open before they fill in groups.
    AnnexPageSection s;
    s.title = title;
    s.expanded = Annex_Band_Flag(band);
    page.push_back(std::move(s));
    // The reference points into the page, and a further Add_Section may move the sections. Each
    // caller therefore finishes one section before it adds the next.
    return page.back();
}

// A null flag means a section without a band; it has nothing to close it, so it counts as open.
bool Open(const AnnexPageSection &s) { return s.expanded == nullptr || *s.expanded != 0; }

// Reads the flags that Set_EC3_Row_Flags fills, so the page builder has to call that first.
bool E3(int position) { return ec3RowFlags[position] != 0; }
bool V1() { return ec3AnnexVersionOne != 0; }

using kvo::nad::EC3Block;
using kvo::nad::EC3Parameter;

// The blocks of a band on the page: a clause group where a row's clause
// starts another, a paragraph where its paragraph does or the row brings
// lines of its own, then the row's fields.
struct EC3Page {
    AnnexPageSection &s;
    AnnexRecordEC3 &r;
    const Fields &k;
    // The clause and clause number last opened by this object. Both start empty, so the first row
    // of a new EC3Page opens its groups anew, while a second Add_Block on the same object carries
    // on under the headings already there.
    std::string lastClause = "", lastHead = "";

    // Only rows that bring an older variant change with the annex version; the others keep their
    // normal lines, headings and labels under both.
    bool Older(const EC3Parameter &p) const { return V1() && p.older.given; }

    // Splits a clause at its bracket. "6.1(1)" opens a group "6.1" with the heading and a group
    // "(1)" with the lines; a following "6.1(2)" opens only "(2)", because the head is unchanged.
    // The fields then go into whichever group is last.
    void Open_Groups(const EC3Parameter &p) {
        const std::string clause = kvo::nad::EC3_Clause(p);
        const std::vector<const char *> &lines = Older(p) ? p.older.pageLines : p.pageLines;
        // A row of the same clause joins the open group, unless it has lines of its own: those
        // need a new group to stand above its fields, so the paragraph is then repeated.
        if (clause == lastClause && lines.empty()) return;
        lastClause = clause;
        const std::size_t bracket = clause.find('(');
        if (bracket == std::string::npos) {
            s.groups.push_back({clause, {lines.begin(), lines.end()}, {}});
            // A clause without a bracket is its own head. Remembering it keeps a following "(1)"
            // of the same clause from printing the number a second time.
            lastHead = clause;
            return;
        }
        const std::string head = clause.substr(0, bracket);
        if (head != lastHead) {
            const std::vector<const char *> &heading = Older(p) ? p.older.pageHeading : p.pageHeading;
            s.groups.push_back({head, {heading.begin(), heading.end()}, {}});
            lastHead = head;
        }
        s.groups.push_back({clause.substr(bracket), {lines.begin(), lines.end()}, {}});
    }

    const char *Label(const EC3Parameter &p) const {
        if (Older(p) && p.older.pageLabel != nullptr) return p.older.pageLabel;
        return p.pageLabel != nullptr ? p.pageLabel : p.meaning;
    }

    // The rows of a block the layout in force has a clause for and no
    // relevance position of their own hides.
    void Add_Block(EC3Block block) {
        // Rows are placed in table order, and the index is handed on instead of the row because a
        // Table row also reads the rows that follow it.
        const std::vector<EC3Parameter> &rows = kvo::nad::EC3_Parameters();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].block == block && (rows[i].shownBy < 0 || E3(rows[i].shownBy)) &&
                kvo::nad::EC3_In_Layout(rows[i]))
                Add(rows, i);
    }

    static const char *Format(const EC3Parameter &p) {
        return p.pageFormat != nullptr ? p.pageFormat : "%5.2f";
    }

    void Add(const std::vector<EC3Parameter> &rows, std::size_t at) {
        const EC3Parameter &p = rows[at];
        // The Table row before it has already placed this row's values as further columns. A
        // Beside row thus appears with its Table row, whatever its own shownBy says.
        if (p.form == kvo::nad::EC3Form::Beside) return;
        Open_Groups(p);
        // Taken only after Open_Groups, which may add groups and so move the field lists.
        std::vector<AnnexPageField> &out = s.groups.back().fields;
        for (const kvo::nad::EC3PageText &head : p.pageHeads)
            out.push_back(Fields::Text(head.symbol, head.index, head.label));
        // A switch or single number that EC3_Used rejects for this record is disabled but not left
        // out, so its value can still be read. The result is worked out at build time and changes
        // only with a new build.
        const int enabled = k.editable && kvo::nad::EC3_Used(p, r) ? 1 : 0;
        if (p.form == kvo::nad::EC3Form::Table) {
            Add_Table(out, rows, at);
        } else if (p.form == kvo::nad::EC3Form::Switch && p.pageButtons.empty()) {
            // A switch without buttons of its own is a plain on/off cell, shown as one check box.
            AnnexPageField box = k.Check(p.integer(r), Label(p), p.pageIndex);
            box.enabled = enabled;
            out.push_back(box);
        } else if (p.form == kvo::nad::EC3Form::Switch) {
            for (const kvo::nad::EC3PageButton &b : p.pageButtons) {
                // All buttons of the switch edit the same integer of the record, each with its own
                // value from the table.
                AnnexPageField button = k.Radio(p.integer(r), b.value, b.label, b.index);
                button.enabled = enabled;
                // With pageButtonsSameRow even the first button is marked, so the whole choice
                // continues the line of the field before it, such as a heading text from
                // pageHeads.
                out.push_back(p.pageButtonsSameRow ? Same_Row(button) : button);
            }
        } else {
            AnnexPageField f = k.Number(p.pageSymbol, p.pageIndex, &Values(p, r)[0], Label(p), Format(p));
            f.enabled = enabled;
            out.push_back(f);
        }
    }

    // A symbol a column row, then a line a name: the values of the row and
    // of the Beside rows after it.
    void Add_Table(std::vector<AnnexPageField> &out, const std::vector<EC3Parameter> &rows, std::size_t at) {
        const EC3Parameter &p = rows[at];
        // The columns are the rows at to end - 1: the Table row and the unbroken run of Beside
        // rows after it. A row of another form put between them in the parameter table would cut
        // the columns off.
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].form == kvo::nad::EC3Form::Beside)
            ++end;
        for (std::size_t c = at; c < end; ++c) {
            AnnexPageField symbol = Fields::Text(rows[c].pageSymbol, rows[c].pageIndex);
            out.push_back(c == at ? symbol : Same_Row(symbol));
        }
        // Values are stored line by line: 6 values in 2 columns give 3 lines. The first row alone
        // sets the number of lines, so its names and each Beside row's values must reach at least
        // that far.
        const std::size_t lines = Values(p, r).size() / static_cast<std::size_t>(p.columns);
        for (std::size_t line = 0; line < lines; ++line)
            for (std::size_t c = at; c < end; ++c)
                for (int column = 0; column < rows[c].columns; ++column) {
                    // Only the very first cell of a line carries the name and starts a new line;
                    // the other cells are joined to it with Same_Row.
                    const bool first = c == at && column == 0;
                    double *value = &Values(rows[c], r)[line * static_cast<std::size_t>(rows[c].columns) +
                                                        static_cast<std::size_t>(column)];
                    AnnexPageField f = k.Number("", "", value, first ? p.names[line] : "", Format(rows[c]));
                    out.push_back(first ? f : Same_Row(f));
                }
    }
};

// A fresh EC3Page for each call, so the block starts with its own clause heading even if the
// section already ends in the same clause.
void Add_EC3_Block(AnnexPageSection &s, AnnexRecordEC3 &r, const Fields &k, EC3Block block) {
    EC3Page{s, r, k}.Add_Block(block);
}

void Add_EC3_1_Basic(AnnexPageSection &s, AnnexRecordEC3 &r, const Fields &k) {
    if (E3(10)) Add_EC3_Block(s, r, k, EC3Block::Bow);
    if (E3(0)) {
        // Position 1 shows gamma_M2, which then also stands for bolts, welds and plates in bearing.
        EC3Page steel{s, r, k};
        // The same object also places the accidental block further down. Its memory of the last
        // clause lets those rows continue the open clause instead of repeating the heading.
        steel.Add_Block(EC3Block::Steel);
        if (E3(1)) {
            // These lines extend the group that the steel block opened last, so the block must
            // have placed at least one row before.
            s.groups.back().fields.push_back(Fields::Text("", "", "Beanspruchbarkeit von Schraube,"));
            s.groups.back().fields.push_back(Fields::Text("", "", "Schweißnaht, Blech auf Lochleibung"_cp));
        }
        if (E3(4)) {
            // Both words go into the symbol column, on two lines, directly before the factors of
            // the accidental block.
            s.groups.back().fields.push_back(Fields::Text("außergewöhnliche"_cp));
            s.groups.back().fields.push_back(Fields::Text("Situation"));
            steel.Add_Block(EC3Block::SteelAccidental);
        }
    }
    if (E3(5)) Add_EC3_Block(s, r, k, EC3Block::Torsion);
}

void Add_EC3_1(AnnexPageContent &page, AnnexRecordEC3 &r, const Fields &k) {
    // This band does not depend on a relevance position: it is on the page even if no block inside
    // it is shown. The fire band after it needs position 9.
    AnnexPageSection &basic = Add_Section(page, "EN 1993-1-1 (Eurocode 3, Grundnorm)", AnnexBand::EC3Basic);
    if (Open(basic)) Add_EC3_1_Basic(basic, r, k);
    if (!E3(9)) return;
    AnnexPageSection &fire = Add_Section(page, "EN 1993-1-2 (Eurocode 3, Brandfall)", AnnexBand::EC3Fire);
    if (Open(fire)) Add_EC3_Block(fire, r, k, EC3Block::Fire);
}

void Add_EC3_8(AnnexPageContent &page, AnnexRecordEC3 &r, const Fields &k) {
    // Joints need all three positions at once, while each of the other bands here hangs on a
    // single one.
    if (E3(0) && E3(2) && E3(3)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, AnnexBand::EC3Joints);
        if (Open(s)) Add_EC3_Block(s, r, k, EC3Block::Joints);
    }
    if (E3(6)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", AnnexBand::EC3Plates);
        if (Open(s)) Add_EC3_Block(s, r, k, EC3Block::Plates);
    }
    if (E3(7)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, AnnexBand::EC3Fatigue);
        if (Open(s)) Add_EC3_Block(s, r, k, EC3Block::Fatigue);
    }
    if (E3(8)) {
        AnnexPageSection &s = Add_Section(page, "EN 1993-6 (Eurocode 3, Kranbahnen)", AnnexBand::EC3Cranes);
        if (Open(s)) Add_EC3_Block(s, r, k, EC3Block::Cranes);
    }
}

// The fields of a block of a factor table, those its relevance position hides left out.
template <class Record>
void Add_Factor_Fields(std::vector<AnnexPageField> &out, const Fields &k,
                       const std::vector<kvo::nad::FactorRow<Record>> &rows, Record &r, int block,
                       const int *flags) {
    // A negative shownBy means the row is not tied to a position. Otherwise it indexes flags, so a
    // row with shownBy 2 appears only while flags[2] is set. Callers must pass the flags that
    // belong to the same annex as the rows, and have filled them before.
    for (const kvo::nad::FactorRow<Record> &row : rows)
        if (row.block == block && (row.shownBy < 0 || flags[row.shownBy] != 0))
            out.push_back(k.Number(row.pageSymbol, row.pageIndex, row.value(r),
                                   row.pageLabel != nullptr ? row.pageLabel : row.meaning));
}

} // namespace

// The enumerator is the index, so the flag array needs a cell for each AnnexBand. The address
// stays the same for the whole run, which lets sections hold on to it.
int *Annex_Band_Flag(AnnexBand band) { return &bandFlags[static_cast<int>(band)]; }

// Puts back the default flags and also the EC5 record pointer, so an EC5 page has to be built
// again before its crack factor box is used.
void Reset_Annex_Page_Bands() { annex::state.bands = annex::PageBands{}; }

AnnexPageContent Build_EC3_Annex_Page_Content(AnnexRecordEC3 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    // Has to come before the sections: every E3 test below reads the flags this call fills.
    Set_EC3_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    Add_EC3_1(page, *record, k);
    Add_EC3_8(page, *record, k);
    return page;
}

AnnexPageContent Build_EC6_Annex_Page_Content(AnnexRecordEC6 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC6_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    AnnexPageSection &s = Add_Section(page, "EN 1996-1-1 (Eurocode 6)", AnnexBand::EC6Masonry);
    // With the band open but position 0 off, the page consists of the band title alone.
    if (!Open(s) || !ec6RowFlags[0]) return page;
    const std::string ultimate = kvo::nad::EC6_Parameters().front().clause;
    // The first row of the table supplies both the clause number and the paragraph: "2.4.3(1)"
    // would give "2.4.3" and "(1)". Its clause must contain a bracket, since substr throws when it
    // is given npos as the start.
    const std::size_t bracket = ultimate.find('(');
    s.groups.push_back({ultimate.substr(0, bracket),
                        {"Materialsicherheitsbeiwerte", "im Grenzzustand der Tragfähigkeit"_cp},
                        {}});
    // The group starts with a line that shows only the symbol; the factors of the ultimate limit
    // state are appended below it.
    AnnexPageGroup g{
        ultimate.substr(bracket), {"Bemessungssituation:"}, {Fields::Text(KVO_GLYPH_GAMMA, "M")}};
    Add_Factor_Fields(g.fields, k, kvo::nad::EC6_Parameters(), *record, kvo::nad::kEC6Ultimate, ec6RowFlags);
    s.groups.push_back(std::move(g));
    // Clause taken from the last row, so the table has to end with a serviceability row, just as
    // it has to begin with an ultimate one.
    AnnexPageGroup serviceability{kvo::nad::EC6_Parameters().back().clause,
                                  {"Materialsicherheitsbeiwert", "im Grenzzustand der Gebrauchstaugl."},
                                  {}};
    Add_Factor_Fields(serviceability.fields, k, kvo::nad::EC6_Parameters(), *record,
                      kvo::nad::kEC6Serviceability, ec6RowFlags);
    s.groups.push_back(std::move(serviceability));
    return page;
}

AnnexPageContent Build_EC9_Annex_Page_Content(AnnexRecordEC9 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC9_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    page.push_back(AnnexPageSection{}); // no band
    // Also gives the section its groups without a test of Open, as there is no band that could
    // hide them.
    AnnexPageSection &s = page.back();
    const std::string sections = kvo::nad::EC9_Block_Row(kvo::nad::kEC9Sections).clause;
    const std::size_t bracket = sections.find('(');
    s.groups.push_back({sections.substr(0, bracket), {"Teilsicherheitsbeiwerte"}, {}});
    if (ec9RowFlags[0]) {
        AnnexPageGroup g{
            sections.substr(bracket), {"Teilsicherheitsbeiwerte für"_cp, "Querschnitte / Bauteile"}, {}};
        Add_Factor_Fields(g.fields, k, kvo::nad::EC9_Parameters(), *record, kvo::nad::kEC9Sections,
                          ec9RowFlags);
        s.groups.push_back(std::move(g));
    }
    // The constant of Eq. (6.15) stands for every program.
    s.groups.push_back({"6.2", {"Beanspruchbarkeit der Querschnitte"}, {}});
    AnnexPageGroup constant{"(5)", {}, {}};
    Add_Factor_Fields(constant.fields, k, kvo::nad::EC9_Parameters(), *record, kvo::nad::kEC9Constant,
                      ec9RowFlags);
    s.groups.push_back(std::move(constant));
    // Connections need position 2 and also position 0, the one that shows the cross-section
    // factors.
    if (ec9RowFlags[0] && ec9RowFlags[2]) {
        s.groups.push_back({"8", {"Bemessung von Anschlüssen"_cp}, {}});
        s.groups.push_back({"8.1.1", {"Einführung"_cp}, {}});
        const std::string connections = kvo::nad::EC9_Block_Row(kvo::nad::kEC9Connections).clause;
        // Only the paragraph comes from the table; the number 8.1.1 is written out in the group
        // above. A change of the clause in the table must therefore be followed there too, and the
        // clause must keep its bracket.
        AnnexPageGroup g{connections.substr(connections.find('(')),
                         {"Teilsicherheitsbeiwerte für"_cp, "Anschlüsse"_cp},
                         {}};
        Add_Factor_Fields(g.fields, k, kvo::nad::EC9_Parameters(), *record, kvo::nad::kEC9Connections,
                          ec9RowFlags);
        s.groups.push_back(std::move(g));
    }
    return page;
}

namespace {

bool E5(int position) { return ec5RowFlags[position] != 0; }

// The cell number of the EC5 picture strip travels in ownValue, and the label stays empty.
// Picture_File does the reverse and puts a file name in the label.
AnnexPageField Picture_Cell(int cell) {
    AnnexPageField f;
    f.kind = AnnexFieldKind::Picture;
    f.ownValue = cell;
    return f;
}

AnnexPageField Caption(const char *text) { return Fields::Text("", "", text); }

// A row's values as fields in its page format, a matrix's columns on one line.
std::vector<AnnexPageField> EC5_Fields(const Fields &k, AnnexRecordEC5 *r, const char *member) {
    const kvo::nad::EC5Parameter &p = kvo::nad::EC5_Row(member);
    // printHeads has one entry for each line of the matrix: 15 values with 5 heads make 3 columns,
    // so values 0, 3, 6, 9 and 12 start a line. Without heads there is one column, and i % 1 is 0
    // for each value. There must not be more heads than values, or the column count becomes 0.
    const int columns = p.printHeads.empty() ? 1 : p.count / static_cast<int>(p.printHeads.size());
    std::vector<AnnexPageField> fields;
    for (int i = 0; i < p.count; ++i) {
        fields.push_back(k.Number("", "", p.doubles(*r) + i, "", p.pageFormat));
        fields.back().sameRow = i % columns > 0;
    }
    return fields;
}

void Add_EC5_Picture_Sections(AnnexPageContent &page, AnnexRecordEC5 *r, const Fields &k) {
    // Returns null both for a hidden position and for a closed band, but in the second case the
    // title has already been added. The pointer leads into the page and is used up before the next
    // call adds a section.
    auto section = [&](int position, const char *title, AnnexBand band) -> std::vector<AnnexPageField> * {
        if (!E5(position)) return nullptr;
        AnnexPageSection &s = Add_Section(page, title, band);
        if (!Open(s)) return nullptr;
        // One group without clause or explanation takes all pictures, captions and fields of the
        // section.
        s.groups.push_back({});
        return &s.groups[0].fields;
    };
    // The fields of the named rows after what stands before them.
    auto add = [&](std::vector<AnnexPageField> &f, std::initializer_list<const char *> members) {
        // The fields from EC5_Fields have neither symbol nor label. The order of the names in each
        // call is therefore all that ties a value to its place beside the picture.
        for (const char *member : members)
            for (AnnexPageField &field : EC5_Fields(k, r, member))
                f.push_back(field);
    };
    // The sections follow the order of the page, not of the position numbers: 1, 2, 3, 4, 5, 8, 6
    // and finally 0.
    if (std::vector<AnnexPageField> *f = section(1, "Materialsicherheitsbeiwerte", AnnexBand::EC5Material)) {
        *f = {Picture_Cell(5)};
        add(*f, {"gammaMSolid", "gammaMGlulam", "gammaMAccidental"});
        f->push_back(Picture_Cell(8));
        add(*f, {"gammaMFire"});
    }
    if (std::vector<AnnexPageField> *f = section(2, "Modifikationsbeiwerte", AnnexBand::EC5Modification)) {
        *f = {Caption("nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):"), Picture_Cell(1)};
        add(*f, {"kmod"});
        f->push_back(Caption("nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):"));
        f->push_back(Picture_Cell(2));
        f->push_back(k.Check(&r->kmodTableNA1b, std::string(35, ' ')));
    }
    if (std::vector<AnnexPageField> *f = section(3, "Verformungsbeiwerte", AnnexBand::EC5Deformation)) {
        *f = {Caption("nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):"), Picture_Cell(3)};
        add(*f, {"kdef"});
    }
    if (std::vector<AnnexPageField> *f = section(4, "Verformungsgrenzwerte", AnnexBand::EC5Deflection)) {
        *f = {Caption("gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp), Picture_Cell(4)};
        add(*f, {"deflectionLimits"});
    }
    if (std::vector<AnnexPageField> *f = section(5, "Tragfähigkeit: Rissfaktor"_cp, AnnexBand::EC5Crack)) {
        // The two EN values are edited only while the EN rule is chosen.
        *f = {Picture_Cell(6), k.Radio(&r->kcrEcRule, 1, std::string(8, ' '))};
        // Indexes 2 and 3 in the next statement are these two fields, behind the picture at 0 and
        // the first button at 1. That holds only while each of the two rows has a single value and
        // nothing is inserted before them.
        add(*f, {"kcrSolidGlulam", "kcrOther"});
        (*f)[2].enabled = (*f)[3].enabled = EC5_Kcr_Values_Enabled(k.editable, r);
        f->push_back(k.Radio(&r->kcrEcRule, 2, std::string(8, ' ')));
    }
    if (std::vector<AnnexPageField> *f =
            section(8, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, AnnexBand::EC5Torsion)) {
        *f = {Picture_Cell(9)};
        add(*f, {"kShapeCoefficient", "kShapeMaximum"});
    }
    if (std::vector<AnnexPageField> *f =
            section(6, "Gebrauchstauglichkeit: 3. Teilnachweis"_cp, AnnexBand::EC5Serviceability))
        *f = {Picture_Cell(7), k.Radio(&r->wNetFinCharacteristic, 1, std::string(18, ' ')),
              k.Radio(&r->wNetFinCharacteristic, 2, std::string(18, ' '))};
    if (std::vector<AnnexPageField> *f = section(
            0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", AnnexBand::EC5Buckling)) {
        *f = {Caption("DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp),
              Caption("Faktor                   (nur für Brettschichtholz)"_cp)};
        add(*f, {"ltbFactorGlulam"});
        // Lifts the factor onto the line of the caption above, whose run of blanks leaves room for
        // it.
        f->back().sameRow = true;
    }
}

// A switch's clause on the page: its heading and box, or its box joined to
// the clause before. The crack factor's box stands for the rule's two values
// and edits them through a cell of its own.
void Add_EC5_Switch(AnnexPageSection &s, const kvo::nad::EC5Parameter &p, AnnexRecordEC5 *r,
                    const Fields &k) {
    std::vector<AnnexPageField> fields;
    if (std::strcmp(p.member, "kcrEcRule") == 0) {
        // Derived afresh from the record on each build, because the cell is shared and may still
        // hold the state of an earlier page.
        kcrNationalCell = EC5_Kcr_National_Checked(r);
        fields.push_back(k.Check(&kcrNationalCell, p.pageLabel));
        fields.back().symbol = "k";
        // The box changes only the helper cell; it is this callback that carries the new state
        // over to the record.
        fields.back().onCheck = On_EC5_Kcr_Check;
    } else {
        fields.push_back(k.Check(p.integer(*r), p.pageLabel));
    }
    if (p.pageCaption != nullptr) fields.push_back(Same_Row(Caption(p.pageCaption)));
    // Without a heading the box continues the group before it. The section must therefore have a
    // group already, so the first switch placed in it needs a heading.
    if (p.pageHeading.empty()) {
        for (AnnexPageField &f : fields)
            s.groups.back().fields.push_back(f);
        return;
    }
    std::vector<std::string> heading(p.pageHeading.begin(), p.pageHeading.end());
    // Heading and box share one group when there is no paragraph. Otherwise the heading stands
    // under the clause and the box in a second group under the paragraph.
    if (p.pageParagraph == nullptr) {
        s.groups.push_back({p.pageClause, std::move(heading), std::move(fields)});
        return;
    }
    s.groups.push_back({p.pageClause, std::move(heading), {}});
    s.groups.push_back({p.pageParagraph, {}, std::move(fields)});
}

void Add_EC5_Clause_Table(AnnexPageSection &s, AnnexRecordEC5 *r, const Fields &k) {
    using kvo::nad::EC5_Row;
    // The switch decides the layout of the whole table at build time, so a change of it shows only
    // after the page is built again.
    const bool national = r->naDeSwitch != 0;
    Add_EC5_Switch(s, EC5_Row("useTableNA1"), r, k);
    s.groups.push_back({"2.4.1", {"Teilsicherheitsbeiwerte"}, {}});
    AnnexPageGroup table{"Tab. 2.3", {}, {}};
    for (const char *member : {"gammaMSolid", "gammaMGlulam", "gammaMClt"})
        table.fields.push_back(k.Gamma("M", EC5_Row(member).doubles(*r), EC5_Row(member).meaning));
    // Steel in connections and gypsum boards, the German annex's, after the accidental factor.
    constexpr int kFirstGermanPanel = 8;
    // Entries 0 to 7 are listed for every annex, entries from 8 on only with the German one.
    // Inserting a panel into the table before entry 8 shifts this border, and kFirstGermanPanel
    // has to move with it.
    const kvo::nad::EC5Parameter &panels = EC5_Row("gammaMPanels");
    for (int i = 0; i < kFirstGermanPanel; ++i)
        table.fields.push_back(k.Gamma("M", &panels.doubles(*r)[i], panels.labels[i]));
    table.fields.push_back(k.Gamma("M", &r->gammaMAccidental, "Außergewöhnliche Kombinationen"_cp));
    if (national)
        for (int i = kFirstGermanPanel; i < panels.count; ++i)
            table.fields.push_back(k.Gamma("M", &panels.doubles(*r)[i], panels.labels[i]));
    s.groups.push_back(std::move(table));
    // Without the German annex the page ends with the two crack factors as plain numbers; none of
    // the switches below is offered.
    if (!national) {
        s.groups.push_back({"8.3.1.2", {"Holz-Holz-Nagelverbindungen"}, {}});
        s.groups.push_back({"(2)",
                            {},
                            {k.Number("k", "cr", &r->kcrSolidGlulam, "Voll- und Brettschichtholz"),
                             k.Number("k", "cr", &r->kcrOther, "Andere")}});
        return;
    }
    // A positive pageLine both admits a switch to this list and gives its place, since the table
    // itself is in another order. The numbers should differ, because std::sort leaves the order of
    // equal ones open. useTableNA1 is placed above and would appear twice if it had a line.
    std::vector<const kvo::nad::EC5Parameter *> switches;
    for (const kvo::nad::EC5Parameter &p : kvo::nad::EC5_Parameters())
        if (p.pageLine > 0) switches.push_back(&p);
    std::sort(switches.begin(), switches.end(),
              [](const auto *a, const auto *b) { return a->pageLine < b->pageLine; });
    for (const kvo::nad::EC5Parameter *p : switches)
        Add_EC5_Switch(s, *p, r, k);
}

} // namespace

void On_EC5_Kcr_Check(int state) { Apply_EC5_Kcr_Check(ec5PageRecord, state); }

AnnexPageContent Build_EC5_Annex_Page_Content(AnnexRecordEC5 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC5_Row_Flags();
    // Set before the fields exist, so that the crack factor box always reports to the record this
    // page edits.
    ec5PageRecord = record;
    const Fields k{editable != 0 ? 1 : 0};
    if (E5(0)) {
        page.push_back(AnnexPageSection{});
        page.back().groups.push_back({"", {}, {Caption("Parameter für alle ravo-Stabwerksprogramme"_cp)}});
    }
    Add_EC5_Picture_Sections(page, record, k);
    if (E5(7)) {
        AnnexPageSection &s = Add_Section(page, "EN 1995-1-1 (Eurocode 5, Grundnorm)", AnnexBand::EC5Basic);
        if (Open(s)) Add_EC5_Clause_Table(s, record, k);
    }
    return page;
}

// ---- EC2 page --------------------------------------------------------------

namespace {

using kvo::nad::EC2PageForm;
using kvo::nad::EC2PageGerman;
using kvo::nad::EC2PageText;
using kvo::nad::EC2PageValue;
using kvo::nad::EC2Parameter;

AnnexPageField Picture_File(const char *file) {
    AnnexPageField f;
    f.kind = AnnexFieldKind::Picture;
    f.label = file;
    return f;
}

AnnexPageField Text_Of(const EC2PageText &t) { return Fields::Text(t.symbol, t.index, t.label); }

using kvo::nad::EC2Part;

// A row with its own pageRows needs all of them: one that lists Shear and Bridges disappears as
// soon as either is hidden. Without a list the general rule for parameters applies.
bool Page_Shown(const EC2Parameter &p) {
    if (p.pageRows.empty()) return kvo::nad::EC2_Parameter_Shown(p);
    return std::all_of(p.pageRows.begin(), p.pageRows.end(), [](EC2Row row) { return EC2_Row_Shown(row); });
}

const char *Page_Format(const EC2Parameter &p) {
    static const char *const kFormats[] = {"%5.0f", "%5.1f", "%5.2f", "%5.3f", "%5.4f"};
    // The number of decimals is used directly as the index, so 2 gives "%5.2f". Rows without a
    // format of their own must stay within 0 to 4.
    return p.pageFormat ? p.pageFormat : kFormats[p.decimals];
}

// The clauses of a section in the order of the page, each with the row that
// shows it; the clause's paragraphs and fields are its rows in the EC2 table.
struct EC2Clause {
    EC2Row row;
    const char *clause;
};

// This order, not that of the parameter table, is the order on the page. A clause that is not
// listed here does not appear, even if the table has rows for it.
constexpr EC2Clause kBuildingsClauses[] = {
    {EC2Row::PartialFactors, "2.4.2.4"},
    {EC2Row::Buildings, "3.1.6"},
    {EC2Row::LightweightStrengths, "11.3.5"},
    {EC2Row::PlainConcreteStrengths, "12.3.1"},
    {EC2Row::ConcreteCover, "4.4.1.2"},
    {EC2Row::ConcreteCover, "4.4.1.3"},
    {EC2Row::Imperfection, "5.2"},
    {EC2Row::Redistribution, "5.5"},
    {EC2Row::SlendernessLimit, "5.8.3.1"},
    {EC2Row::GammaCE, "5.8.6"},
    // the shear group: lightweight and plain concrete beside the clause they vary
    {EC2Row::Shear, "6.2.2"},
    {EC2Row::Shear, "6.3.2"},
    {EC2Row::Shear, "11.6.1"},
    {EC2Row::Shear, "12.6.3"},
    {EC2Row::Shear, "6.2.3"},
    {EC2Row::Shear, "11.6.2"},
    {EC2Row::Shear, "6.2.4"},
    {EC2Row::Shear, "6.2.5"},
    {EC2Row::Fatigue, "6.8.4"},
    {EC2Row::Fatigue, "6.8.7"},
    {EC2Row::CrackWidth, "7.3.4"},
    {EC2Row::DeflectionSlenderness, "7.4.2"},
    {EC2Row::BarSpacing, "8.2"},
    {EC2Row::BeamMinimum, "9.2.1.1"},
    {EC2Row::SupportMoment, "9.2.1.2"},
    {EC2Row::EndAnchorage, "9.2.1.4"},
    {EC2Row::ShearMinimum, "9.2.2"},
    {EC2Row::ColumnMinimum, "9.5.2"},
    {EC2Row::WallMinimum, "9.6.2"},
};

constexpr EC2Clause kFireClauses[] = {
    {EC2Row::Fire, "2.3"}, {EC2Row::Fire, "3.2.3"},   {EC2Row::Fire, "3.3.3"},
    {EC2Row::Fire, "6.1"}, {EC2Row::Fire, "6.4.2.1"}, {EC2Row::Fire, "6.4.2.2"},
};

// Numbers such as 3.1.6 and 6.2.2 are in the buildings list as well; the rows are kept apart by
// their EC2Part, not by the clause.
constexpr EC2Clause kBridgeClauses[] = {
    {EC2Row::Bridges, "2.4.2.4"}, {EC2Row::Bridges, "5.10.9"}, {EC2Row::Bridges, "3.1.6"},
    {EC2Row::Bridges, "6.2.2"},   {EC2Row::Bridges, "6.2.3"},  {EC2Row::Bridges, "6.8.7"},
    {EC2Row::Bridges, "7.2"},     {EC2Row::Bridges, "9.5.2"},
};

struct EC2Page {
    AnnexRecordEC2 *r;
    Fields k;
    bool naDe;

    void Add_Part(AnnexPageSection &s, EC2Part part, std::span<const EC2Clause> clauses) const {
        for (const EC2Clause &c : clauses)
            if (EC2_Row_Shown(c.row)) Add_Clause(s, part, c.clause);
    }

    // The character after the prefix must be the bracket: "5.2" accepts "5.2(5)" but not
    // "5.2.1(1)". The length is tested first so that this character exists.
    static bool In_Clause(const EC2Parameter &p, EC2Part part, std::string_view prefix) {
        const std::string_view rowClause = p.clause;
        return p.pageForm != EC2PageForm::None && kvo::nad::EC2_Part_Of(p) == part &&
               rowClause.size() > prefix.size() && rowClause.substr(0, prefix.size()) == prefix &&
               rowClause[prefix.size()] == '(';
    }

    // A clause's lines are on its first row, shown or not.
    static const std::vector<const char *> &Heading(const std::vector<EC2Parameter> &rows, EC2Part part,
                                                    std::string_view prefix) {
        // A hidden row may hold the heading that a later, shown row opens, so relevance is
        // deliberately not tested. Add_Clause calls this only for a clause that has a row with a
        // heading, so the loop finds one and the fallback is not reached from there.
        for (const EC2Parameter &p : rows)
            if (In_Clause(p, part, prefix) && !p.pageHeadless) return p.pageHeading;
        return rows.front().pageHeading;
    }

    void Add_Clause(AnnexPageSection &s, EC2Part part, const char *clause) const {
        const std::vector<EC2Parameter> &rows = kvo::nad::EC2_Parameters();
        const std::string_view prefix = clause;
        // The heading waits for the first row that is really shown, so a clause whose rows are all
        // hidden leaves no empty heading behind.
        bool headed = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const EC2Parameter &p = rows[i];
            if (!In_Clause(p, part, prefix) || !Page_Shown(p)) continue;
            const std::string_view rowClause = p.clause;
            if (!headed && !p.pageHeadless) {
                const std::vector<const char *> &heading = Heading(rows, part, prefix);
                s.groups.push_back({clause, {heading.begin(), heading.end()}, {}});
                headed = true;
            }
            // With the prefix "6.2.2" the row "6.2.2(1)" becomes "(1)". A headless row has no
            // clause number above it and shows its clause in full, unless the table names a
            // paragraph.
            const std::string paragraph = p.pageParagraph  ? p.pageParagraph
                                          : p.pageHeadless ? std::string(rowClause)
                                                           : std::string(rowClause.substr(prefix.size()));
            // Such rows open a group for each of their values in Add_Numbers; a group here as well
            // would stand empty above them.
            const bool ownParagraphs = !p.pageValues.empty() && p.pageValues[0].paragraph != nullptr;
            // Consecutive rows of one paragraph share a group. A heading just added has the bare
            // clause number, which differs from "(1)", so the first paragraph opens its own. The
            // check reads the last group, so the first row placed in a section must bring a
            // heading.
            if (!ownParagraphs && s.groups.back().clause != paragraph) {
                AnnexPageGroup g{paragraph, {p.pageLines.begin(), p.pageLines.end()}, {}};
                if (!k.editable)
                    g.explanation.insert(g.explanation.end(), p.pageReadOnlyLines.begin(),
                                         p.pageReadOnlyLines.end());
                s.groups.push_back(std::move(g));
            }
            // Beside rows match none of the forms: their values were already placed by the Columns
            // row before them.
            if (p.pageForm == EC2PageForm::Columns)
                Add_Columns(s.groups.back().fields, rows, i);
            else if (p.pageForm == EC2PageForm::Radios)
                Add_Radios(s.groups.back().fields, p);
            else if (p.pageForm == EC2PageForm::Number)
                Add_Numbers(s, p);
        }
    }

    AnnexPageField Number(const EC2Parameter &p, const char *symbol, const char *index, double *value,
                          const char *label, const char *format) const {
        AnnexPageField f = k.Number(symbol, index, value, label, format);
        // Locks a field on an editable page too. Fixed rows are locked only under the German
        // annex, where the builder also writes the prescribed values into the record.
        if (p.pageReadOnly || (naDe && p.pageGerman == EC2PageGerman::Fixed)) f.enabled = 0;
        return f;
    }

    void Add_Numbers(AnnexPageSection &s, const EC2Parameter &p) const {
        std::span<double> values = p.doubles(*r);
        // The count can depend on the record, so it is asked for on each build. If the row
        // describes its values singly, pageValues must have at least that many entries.
        const int count = kvo::nad::EC2_Values_Shown(p, *r);
        for (int i = 0; i < count; ++i) {
            const EC2PageValue value = p.pageValues.empty() ? EC2PageValue{.method = p.method}
                                                            : p.pageValues[static_cast<std::size_t>(i)];
            if (value.paragraph)
                s.groups.push_back({value.paragraph, {value.lines.begin(), value.lines.end()}, {}});
            // Fetched anew for each value, because opening a paragraph adds a group and may move
            // the earlier ones.
            std::vector<AnnexPageField> &out = s.groups.back().fields;
            const char *index = value.index ? value.index : p.pageIndex;
            const char *label = p.pageValues.empty() ? p.pageLabel : value.label;
            // One reference text replaces all values of the row, and the return also drops its
            // suffix, picture and note.
            if (naDe && p.pageGerman == EC2PageGerman::Refers) {
                out.push_back(Fields::Text(p.pageSymbol, index, "s. NA-DE"));
                return;
            }
            if (value.method == nullptr)
                out.push_back(Number(p, p.pageSymbol, index, &values[i], label, Page_Format(p)));
            else
                Add_Choice(out, p, r->*value.method, index, &values[i]);
        }
        // These extras belong to the row as a whole and follow its last value; the suffix stays on
        // that value's line.
        std::vector<AnnexPageField> &out = s.groups.back().fields;
        const EC2PageText &suffix = p.pageSuffix;
        if (*suffix.symbol || *suffix.index || *suffix.label) out.push_back(Same_Row(Text_Of(suffix)));
        if (p.pagePicture) out.push_back(Picture_File(p.pagePicture));
        if (p.pageNote) out.push_back(Fields::Text("", "", p.pageNote));
    }

    // A value given either as itself (method 1) or as the factor of the
    // standard's function (method 2).
    void Add_Choice(std::vector<AnnexPageField> &out, const EC2Parameter &p, int &method, const char *index,
                    double *value) const {
        // The same double means the value itself under method 1 and the factor x under method 2.
        // Which fields appear is settled by the method at build time, so a click on the other
        // button shows its fields only after a new build. Anything other than 2 is treated as
        // method 1.
        AnnexPageField one = k.Radio(&method, 1, ""), two = k.Radio(&method, 2, "");
        // The buttons still show the method in force, but it cannot be chosen here.
        if (p.pageRadiosFollow) one.enabled = two.enabled = 0;
        out.push_back(one);
        out.push_back(two);
        const char *symbol = p.pageSymbol;
        if (naDe && p.pageGerman == EC2PageGerman::FactorIgnored) {
            if (method != 2) {
                out.push_back(k.Number(symbol, index, value, "", Page_Format(p)));
            } else {
                // Under this German rule the factor has no effect, so two texts take the place of
                // the function and no field for x is offered.
                out.push_back(Fields::Text(symbol, index, "(Fkt. wird ignoriert)"));
                out.push_back(Fields::Text(symbol, index, "s. NA-DE"));
            }
        } else if (method != 2) {
            // A fixed text replaces the number where the row has one, and then the line about the
            // ignored function is left out as well.
            if (p.pageValueText) {
                out.push_back(Fields::Text(symbol, index, p.pageValueText));
            } else {
                out.push_back(k.Number(symbol, index, value, "", Page_Format(p)));
                out.push_back(Fields::Text(p.pageIgnored, "", "(Funktion wird ignoriert)"));
            }
        } else {
            out.push_back(Fields::Text(symbol, index, p.pageFunction));
            out.push_back(k.Number("   mit x =", "", value, "",
                                   p.pageFactorFormat ? p.pageFactorFormat : Page_Format(p)));
        }
    }

    // The heads, then a line a value: its name, the row's value and those of
    // the Beside rows that follow it in the table.
    void Add_Columns(std::vector<AnnexPageField> &out, const std::vector<EC2Parameter> &rows,
                     std::size_t at) const {
        const EC2Parameter &p = rows[at];
        for (std::size_t h = 0; h < p.pageHeads.size(); ++h)
            out.push_back(h == 0 ? Text_Of(p.pageHeads[h]) : Same_Row(Text_Of(p.pageHeads[h])));
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].pageForm == EC2PageForm::Beside)
            ++end;
        // The first row sets the number of lines for all columns, so each Beside row needs at
        // least as many values.
        const int count = kvo::nad::EC2_Values_Shown(p, *r);
        for (int i = 0; i < count; ++i) {
            const std::string name = p.pageNames ? p.pageNames(*r, i)
                                     : p.pageValues.empty()
                                         ? std::string(p.pageLabel)
                                         : std::string(p.pageValues[static_cast<std::size_t>(i)].label);
            if (p.pageNamesColumn) out.push_back(Fields::Text(name));
            for (std::size_t c = at; c < end; ++c) {
                // The name is either a text field of its own, to which all values are joined, or
                // the label of the first value, which then begins the line.
                const bool first = c == at && !p.pageNamesColumn;
                AnnexPageField f = Number(rows[c], "", "", &rows[c].doubles(*r)[i], first ? name.c_str() : "",
                                          Page_Format(rows[c]));
                // With pageOnHeadLine the first line of values moves up beside the heads; from the
                // second value on, lines begin as usual.
                out.push_back(first && !(i == 0 && p.pageOnHeadLine) ? f : Same_Row(f));
            }
        }
    }

    void Add_Radios(std::vector<AnnexPageField> &out, const EC2Parameter &p) const {
        for (const EC2PageText &head : p.pageHeads)
            out.push_back(Text_Of(head));
        int *cell = p.integer(*r);
        // Labels are counted from low: with low 1 and high 3 the values 1, 2, 3 take entries 0, 1,
        // 2. The table must hold a label for each value in that range.
        for (int v = p.low; v <= p.high; ++v)
            out.push_back(
                Same_Row(k.Radio(cell, v, p.pageValues[static_cast<std::size_t>(v - p.low)].label)));
    }
};

} // namespace

AnnexPageContent Build_EC2_Annex_Page_Content(AnnexRecordEC2 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC2_Row_Flags();
    const EC2Page p{record, Fields{editable != 0 ? 1 : 0}, record->naDeSwitch != 0};
    AnnexPageSection &buildings =
        Add_Section(page, "EN 1992-1-1 (Eurocode 2, Hochbau)", AnnexBand::EC2Buildings);
    // The buildings band is on the page in any case; fire and bridges get a band only while their
    // row is shown.
    if (Open(buildings)) p.Add_Part(buildings, EC2Part::Buildings, kBuildingsClauses);
    if (EC2_Row_Shown(EC2Row::Fire)) {
        AnnexPageSection &fire = Add_Section(page, "EN 1992-1-2 (Eurocode 2, Brandfall)", AnnexBand::EC2Fire);
        if (Open(fire)) p.Add_Part(fire, EC2Part::Fire, kFireClauses);
    }
    if (EC2_Row_Shown(EC2Row::Bridges)) {
        AnnexPageSection &bridges =
            Add_Section(page, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, AnnexBand::EC2Bridges);
        if (Open(bridges)) p.Add_Part(bridges, EC2Part::Bridges, kBridgeClauses);
    }
    // DIN EN 1992-1-2/NA keeps the high-strength factors at 1.0 whatever the annex file holds.
    if (record->naDeSwitch)
        for (const EC2Parameter &row : kvo::nad::EC2_Parameters())
            if (row.pageGerman == EC2PageGerman::Fixed)
                std::copy(row.din.begin(), row.din.end(), row.doubles(*record).begin());
    // The fixed values may be written after the fields were made because these only point into the
    // record. The copy is independent of the bands and of editable, so the record is corrected
    // even when nothing of it is on view.
    return page;
}

// ---- EC0 page --------------------------------------------------------------

namespace {

// Distance between two table rows in the EC0 pictures. All offsets below are tuned to the
// pictures, so a redrawn bitmap means new numbers here.
constexpr int kRowStep = 22;
constexpr int kSupX = 262, kInfX = 321;
// Four columns, 50 apart. Bridge tables use the first three, building tables all four.
constexpr int kPsiX[4] = {231, 281, 331, 381};

// EC0 fields stand at fixed offsets over a picture instead of flowing in rows. y counts from the
// top of the group's picture, which is why pictures at different heights can share the same row
// offsets.
AnnexPageField Placed(AnnexPageField f, int x, int y) {
    f.x = x, f.y = y;
    return f;
}

struct EC0Picture {
    const char *file;
    int top; // from the band's top
};

AnnexPageGroup &Add_Picture(AnnexPageSection &s, const EC0Picture &picture) {
    // The picture is the first field of its group, so the number fields added later come after it.
    AnnexPageField f = Picture_File(picture.file);
    f.x = 0, f.y = picture.top;
    s.groups.push_back({"", {}, {f}});
    // Valid until the next picture is added to the section, which may move the groups; each table
    // is completed before that.
    return s.groups.back();
}

// The sup and inf factors of one action kind at the row's offset.
void Add_Pair(AnnexPageGroup &g, const Fields &k, double *pair, int y) {
    g.fields.push_back(Placed(k.Number("", "", &pair[0], "", "%5.2f"), kSupX, y));
    g.fields.push_back(Placed(Same_Row(k.Number("", "", &pair[1], "", "%5.2f")), kInfX, y));
}

void Add_Pairs(AnnexPageGroup &g, const Fields &k, double (*pairs)[2], int from, int to, int y) {
    // Both ends are included: kinds 0 to 4 from y 94 stand at 94, 116, 138, 160 and 182.
    for (int kind = from; kind <= to; ++kind, y += kRowStep)
        Add_Pair(g, k, pairs[kind], y);
}

void Add_Psi(AnnexPageGroup &g, const Fields &k, double *psi, int count, int y, bool withPsi1 = true) {
    for (int i = 0; i < count; ++i) {
        if (i == 1 && !withPsi1) continue; // a marked cell: psi_1 by the number of tracks
        // The column position comes from the index, so a skipped psi_1 leaves its place free and
        // psi_2 does not move left.
        AnnexPageField f = Placed(k.Number("", "", &psi[i], "", "%4.2f"), kPsiX[i], y);
        f.sameRow = i > 0;
        g.fields.push_back(f);
    }
}

void Add_EC0_Buildings(AnnexPageSection &s, AnnexRecordEC0 *r, const Fields &k) {
    AnnexPageGroup &g = Add_Picture(s, {"NAD\\NAD-Kbws.bmp", 16});
    Add_Pairs(g, k, r->buildingFactors[0], 0, 4, 94);
    Add_Pairs(g, k, r->buildingFactors[1], 0, 5, 339);
    Add_Pairs(g, k, r->buildingFactors[2], 0, 4, 583);
    // Kind 6 keeps its regular place, 583 + 6 * 22 = 715; the row of kind 5 at 693 gets no field.
    Add_Pair(g, k, r->buildingFactors[2][6], 715);
    Add_Pairs(g, k, r->buildingFactors[3], 0, 4, 831);
    // A blank row follows rows 2 and 5: row 2 is at 1127, row 3 at 1171 instead of 1149, and row 6
    // at 1259.
    int y = 1083;
    for (int row = 0; row < 12; ++row, y += kRowStep) {
        Add_Psi(g, k, r->buildingPsi[row], 4, y);
        if (row == 2 || row == 5) y += kRowStep;
    }
}

void Add_EC0_Bridges(AnnexPageSection &s, AnnexRecordEC0 *r, const Fields &k) {
    // Kind 11 (execution) has no field; the accidental and earthquake kinds
    // stand under their own situation's picture.
    const EC0Picture situations[4] = {{"NAD\\NAD_bridge_str_b.bmp", 15},
                                      {"NAD\\NAD_bridge_ausser.bmp", 401},
                                      {"NAD\\NAD_bridge_erdbeben.bmp", 809},
                                      {"NAD\\NAD_bridge_gebrauch.bmp", 1217}};
    for (int situation = 0; situation < 4; ++situation) {
        AnnexPageGroup &g = Add_Picture(s, situations[situation]);
        Add_Pairs(g, k, r->bridgeFactors[situation], 0, 10, 94);
        // 358 is the regular place of kind 12, 94 + 12 * 22; the row at 336 stays free for kind
        // 11. Kinds 13 and 14 share the next row at 380, as each appears in only one situation.
        Add_Pair(g, k, r->bridgeFactors[situation][12], 358);
        if (situation == 1) Add_Pair(g, k, r->bridgeFactors[1][13], 380);
        if (situation == 2) Add_Pair(g, k, r->bridgeFactors[2][14], 380);
    }
    AnnexPageGroup &road = Add_Picture(s, {"NAD\\NAD_bridge_str_psi.bmp", 1603});
    for (int row = 0; row < 14; ++row)
        Add_Psi(road, k, r->roadBridgePsi[row], 3, 75 + row * kRowStep);
    AnnexPageGroup &foot = Add_Picture(s, {"NAD\\NAD_bridge_fuss_psi.bmp", 1991});
    for (int row = 0; row < 7; ++row)
        Add_Psi(foot, k, r->footBridgePsi[row], 3, 75 + row * kRowStep);
    AnnexPageGroup &rail = Add_Picture(s, {"NAD\\NAD_bridge_bahn_psi.bmp", 2225});
    const kvo::nad::EC0Parameter &railRow = kvo::nad::EC0_Row(kvo::nad::EC0Matrix::RailBridgePsi);
    for (int row = 0; row < 31; ++row) {
        // The second part of the table starts 18 lower than the step alone would give: row 8 is at
        // 251 and row 9 at 291 instead of 273.
        const int y = row < 9 ? 75 + row * kRowStep : 291 + (row - 9) * kRowStep;
        // A mark on column 1 means that the cell has no number of its own; the three values by
        // number of tracks, placed below in the same column, stand for it.
        Add_Psi(rail, k, r->railBridgePsi[row], 3, y, Mark_At(railRow, row, 1) == nullptr);
    }
    for (int tracks = 0; tracks < 3; ++tracks)
        rail.fields.push_back(Placed(k.Number("", "", &r->railPsi1ByTracks[tracks], "", "%4.2f"), kPsiX[1],
                                     805 + tracks * kRowStep));
}

} // namespace

AnnexPageContent Build_EC0_Annex_Page_Content(AnnexRecordEC0 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    const Fields k{editable != 0 ? 1 : 0};
    // Relevance is asked for directly, so unlike the other builders this one has no row flags to
    // set first.
    if (Is_Annex_Param_Shown(0, 0)) {
        AnnexPageSection &s = Add_Section(page, "Faktoren für den Hochbau"_cp, AnnexBand::EC0Buildings);
        if (Open(s)) Add_EC0_Buildings(s, record, k);
    }
    if (Is_Annex_Param_Shown(0, 1)) {
        AnnexPageSection &s = Add_Section(page, "Faktoren für den Brückenbau"_cp, AnnexBand::EC0Bridges);
        if (Open(s)) Add_EC0_Bridges(s, record, k);
    }
    return page;
}
