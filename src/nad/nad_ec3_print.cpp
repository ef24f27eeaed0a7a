// EC3 annex print: a main title, then one titled parameter table per
// standard. Symbol texts carry the index mark-up; "%-11.11s" keeps the
// value column in place whatever the index.
#include "nad/nad_ec3_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_relevance.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kNorm1_1 = 12, kNorm1_2 = 31, kNorm1_8 = 13, kNorm1_5 = 24, kNorm1_9 = 26, kNorm6 = 27;

bool F(int position) { return ec3RowFlags[position] != 0; }
bool VersionOne() { return ec3AnnexVersionOne != 0; }

// Fetches the record and the flags as every block does; null: write nothing.
const AnnexRecordEC3 *Begin_Block(std::FILE *f) {
    if (f == nullptr) return nullptr;
    const AnnexRecordEC3 *r = Get_Active_EC3_Annex();
    if (r == nullptr) return nullptr;
    Set_EC3_Row_Flags();
    End_Oli_Text(f);
    return r;
}

void Print_Block_Head(std::FILE *f, unsigned normCode) {
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, ", NA %s", Get_Active_Annex_Name());
    Oli_Print(f, "%s", "\n0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void Print_Block_End(std::FILE *f) { Write_Oli_End_Of_Text(f); }

using kvo::nad::EC3Block;
using kvo::nad::EC3Parameter;

const EC3Parameter &First_Row_Of(EC3Block block) {
    for (const EC3Parameter &p : kvo::nad::EC3_Parameters())
        if (p.block == block) return p;
    return kvo::nad::EC3_Parameters().front();
}

// The clause of a block's head, in the annex layout in force.
const char *Clause_Of(EC3Block block) { return kvo::nad::EC3_Clause(First_Row_Of(block)); }

// The columns a print line's text takes: the index mark-up shows nothing.
int Shown_Width(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xCE && i + 1 < text.size())
            ++i;
        else
            ++width;
    return width;
}

// A cell of `width` columns: its text, then the blanks it keeps after the
// nominal text (a value of nought), so that a longer value pushes the rest
// on as the fixed formats always did.
std::string Cell(const std::string &text, const std::string &nominal, int width) {
    return text + std::string(static_cast<std::size_t>(std::max(0, width - Shown_Width(nominal))), ' ');
}

constexpr int kValueColumn = 30; // from the value's column to the meaning's

// A line of the usual columns: the clause (or blanks), the value column, the meaning.
void Print_Line(std::FILE *f, const char *clause, const std::string &value, const char *meaning,
                bool padded) {
    char lead[64];
    std::snprintf(lead, sizeof lead, clause != nullptr ? " %-12s " : "%14s", clause != nullptr ? clause : "");
    Oli_Print(f, padded ? "%s%s%-40s\n" : "%s%s%s\n", lead, value.c_str(), meaning);
}

std::string Format(const char *format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format_Int(const char *format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Value_Format(const EC3Parameter &p) {
    if (p.printFormat != nullptr) return p.printFormat;
    return "%-5." + std::to_string(p.decimals) + "lf";
}

// "symbol = value" of a row, padded to `width` columns; the factor form pads
// the symbol to the factor column of the partial-factor tables.
std::string Value_Cell(const EC3Parameter &p, double value, int width) {
    const char *symbol = p.printSymbol != nullptr ? p.printSymbol : p.symbol;
    char head[64];
    std::snprintf(head, sizeof head, p.form == kvo::nad::EC3Form::Factor ? "%-11.11s = " : "%s = ", symbol);
    const std::string format = head + Value_Format(p);
    return Cell(Format(format.c_str(), value), Format(format.c_str(), 0.0), width);
}

// Texts in columns: each but the last `columnWidth` wide, the last up to the meaning.
std::string Columns(const std::vector<std::string> &cells, const std::vector<std::string> &nominal,
                    int width) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c)
        line += Cell(cells[c], nominal[c],
                     c + 1 < cells.size() ? width : kValueColumn - width * static_cast<int>(c));
    return line;
}

struct BlockPrint {
    std::FILE *f;
    const AnnexRecordEC3 &r;
    std::string lastClause = "";

    // The clause once, at the head of the first line that names it.
    const char *Lead(const EC3Parameter &p) {
        const char *clause =
            p.printClause != nullptr && !VersionOne() ? p.printClause : kvo::nad::EC3_Clause(p);
        if (lastClause == clause) return nullptr;
        lastClause = clause;
        return clause;
    }

    const char *Meaning(const EC3Parameter &p) const {
        if (VersionOne() && p.older.given && p.older.printMeaning != nullptr) return p.older.printMeaning;
        return p.printMeaning != nullptr ? p.printMeaning : p.meaning;
    }

    void Table(const std::vector<EC3Parameter> &rows, std::size_t at) {
        const EC3Parameter &p = rows[at];
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].form == kvo::nad::EC3Form::Beside)
            ++end;
        const std::vector<std::string> heads(p.printHeads.begin(), p.printHeads.end());
        if (p.printTitle != nullptr) {
            Print_Line(f, Lead(p), Cell(p.printTitle, p.printTitle, kValueColumn), p.printTitleMeaning,
                       false);
            Print_Line(f, Lead(p), Columns(heads, heads, p.columnWidth), "", false);
        } else {
            Print_Line(f, Lead(p), Columns(heads, heads, p.columnWidth), p.printTitleMeaning, false);
        }
        const std::size_t lines = Values(p, r).size() / static_cast<std::size_t>(p.columns);
        for (std::size_t line = 0; line < lines; ++line) {
            std::vector<std::string> cells, nominal;
            for (std::size_t c = at; c < end; ++c)
                for (int column = 0; column < rows[c].columns; ++column) {
                    const double v = Values(rows[c], r)[line * static_cast<std::size_t>(rows[c].columns) +
                                                        static_cast<std::size_t>(column)];
                    cells.push_back(Value_Cell(rows[c], v, 0));
                    nominal.push_back(Value_Cell(rows[c], 0.0, 0));
                }
            Print_Line(f, Lead(p), Columns(cells, nominal, p.columnWidth), p.names[line], p.printPadded);
        }
    }

    void Row(const std::vector<EC3Parameter> &rows, std::size_t at) {
        const EC3Parameter &p = rows[at];
        if (p.form == kvo::nad::EC3Form::Table) return Table(rows, at);
        if (p.form == kvo::nad::EC3Form::Beside) return;
        std::string value;
        if (p.form == kvo::nad::EC3Form::Switch) {
            const int v = Int(p, r);
            if (!p.printTexts.empty()) {
                const std::string text = p.printTexts[v != 0 ? 1 : 0];
                if (text.empty()) return;
                value = Cell(text, text, kValueColumn);
            } else if (p.printFormat != nullptr) {
                value = Cell(Format_Int(p.printFormat, v), Format_Int(p.printFormat, 0), kValueColumn);
            } else {
                return; // a switch only others follow
            }
        } else {
            value = Value_Cell(p, Values(p, r)[0], kValueColumn);
        }
        if (p.printTitle != nullptr)
            Print_Line(f, Lead(p), Cell(p.printTitle, p.printTitle, kValueColumn), p.printTitleMeaning,
                       false);
        Print_Line(f, Lead(p), value, Meaning(p), p.printPadded);
    }
};

// A block: its rows in table order, those the layout in force has no clause
// for, their relevance position hides or the switches leave unused left out;
// `headed` is the clause a head of its own has printed.
void Print_Rows(std::FILE *f, const AnnexRecordEC3 &r, EC3Block block, const char *headed = "") {
    BlockPrint print{f, r, headed};
    const std::vector<EC3Parameter> &rows = kvo::nad::EC3_Parameters();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EC3Parameter &p = rows[i];
        if (p.block == block && p.printed && (p.shownBy < 0 || F(p.shownBy)) && kvo::nad::EC3_In_Layout(p) &&
            kvo::nad::EC3_Used(p, r))
            print.Row(rows, i);
    }
}

// The steel head names the situation unless the joint factors follow, and
// gamma_M2 then also stands for bolts, welds and plates in bearing.
void Print_Partial_Factors(std::FILE *f, const AnnexRecordEC3 &r) {
    Oli_Print(f, " %s", Clause_Of(EC3Block::Steel));
    if (F(2))
        Oli_Print(f, "%s", "                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    else
        Oli_Print(f, "%s", "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
    Print_Rows(f, r, EC3Block::Steel, Clause_Of(EC3Block::Steel));
    if (F(1) && F(2)) {
        Oli_Print(f, "%s",
                  "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
        Oli_Print(f, "%s",
                  "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
    }
    if (F(4)) {
        Oli_Print(f, "%s",
                  "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Print_Rows(f, r, EC3Block::SteelAccidental, Clause_Of(EC3Block::Steel));
    }
}

} // namespace

void Print_EC3_1_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr) return;
    if (F(10) || F(0) || F(5)) {
        Print_Block_Head(f, kNorm1_1);
        if (F(10)) Print_Rows(f, *r, EC3Block::Bow);
        if (F(0)) Print_Partial_Factors(f, *r);
        if (F(5)) Print_Rows(f, *r, EC3Block::Torsion);
        Print_Block_End(f);
    }
    if (F(9)) {
        Print_Block_Head(f, kNorm1_2);
        Print_Rows(f, *r, EC3Block::Fire);
        Print_Block_End(f);
    }
}

void Print_EC3_8_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(0) || !F(3)) return;
    Print_Block_Head(f, kNorm1_8);
    Print_Rows(f, *r, EC3Block::Joints);
    Print_Block_End(f);
}

void Print_EC3_1_5_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(6)) return;
    Print_Block_Head(f, kNorm1_5);
    Print_Rows(f, *r, EC3Block::Plates);
    Print_Block_End(f);
}

void Print_EC3_1_9_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(7)) return;
    Print_Block_Head(f, kNorm1_9);
    Print_Rows(f, *r, EC3Block::Fatigue);
    Print_Block_End(f);
}

void Print_EC3_6_Annex(std::FILE *f) {
    const AnnexRecordEC3 *r = Begin_Block(f);
    if (r == nullptr || !F(8)) return;
    Print_Block_Head(f, kNorm6);
    Print_Rows(f, *r, EC3Block::Cranes);
    Print_Block_End(f);
}

void Print_EC3_Annex(std::FILE *f) {
    if (f == nullptr || Get_Active_EC3_Annex() == nullptr) return;
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Annex_Table_Head(f);
    Print_EC3_1_Annex(f);
    Print_EC3_8_Annex(f);
    Print_EC3_1_5_Annex(f);
    Print_EC3_1_9_Annex(f);
    Print_EC3_6_Annex(f);
}
