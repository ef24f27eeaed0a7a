// EC6 and EC9 annex prints: a title block with the norm and one parameter
// table each.
#include "nad/nad_ec69_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_ec6_ec9_table.h"
#include "nad/nad_relevance.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

namespace {

// Codes under which Get_Norm_Title looks up the heading of each print.
constexpr unsigned kNormEC6 = 22, kNormEC9 = 29;

void Print_Norm_Title_Block(std::FILE *f, unsigned normCode) {
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s\n", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
}

// Both prints share this head, so the blanks and field widths in their row formats must keep to
// its three columns.
void Print_Parameter_Table_Head(std::FILE *f) {
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

using kvo::nad::FactorRow;

void Print_EC9_Row(std::FILE *f, const char *symbol, double value, const char *label) {
    // The symbol is padded and also cut to 11 characters, which keeps the equals sign in one
    // column; a value of 1.1 prints as 1.10 and a blank.
    Oli_Print(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, label);
}

// A negative shownBy means the row is always shown; otherwise it is an index into the flags, which
// must have been set before.
bool Shown(int shownBy, const int *flags) { return shownBy < 0 || flags[shownBy] != 0; }

// The factors of an EC9 block, a row each.
void Print_EC9_Block(std::FILE *f, const AnnexRecordEC9 &r, kvo::nad::EC9Block block) {
    // Rows keep their table order within the block, and a row hidden by its flag leaves no gap.
    for (const FactorRow<AnnexRecordEC9> &row : kvo::nad::EC9_Parameters())
        if (row.block == block && Shown(row.shownBy, ec9RowFlags))
            Print_EC9_Row(f, row.symbol, Value(row, r), row.meaning);
}

// An EC6 factor; the clause column is empty under a clause's head line.
void Print_EC6_Row(std::FILE *f, const char *clause, const FactorRow<AnnexRecordEC6> &row,
                   const AnnexRecordEC6 &r) {
    // The clause is passed apart from the row so that the caller can blank it without touching the
    // table.
    Oli_Print(f, " %-12s %s = %-5.2lf                    %s\n", clause, row.symbol, Value(row, r),
              row.meaning);
}

} // namespace

void Print_EC6_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC6 *r = Get_Active_EC6_Annex();
    if (r == nullptr) return;
    // Fills ec6RowFlags, which the tests below read, so it has to come before them.
    Set_EC6_Row_Flags();
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    // Only the EC6 print writes the annex head; Print_EC9_Annex starts straight with its norm
    // title.
    Print_Annex_Table_Head(f);
    Print_Norm_Title_Block(f, kNormEC6);
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_setMarginsCM(f, 1, 0, 0);
    Print_Parameter_Table_Head(f);
    // Flag 0 governs the whole table body; inside it each row is tested again by its own shownBy.
    if (ec6RowFlags[0]) {
        Oli_Print(f, "%s",
                  " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
        Oli_Print(
            f, "%s",
            "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
        // Rows of the ultimate block stand under the 2.4.3 head line printed above, so their
        // clause stays empty, while other rows name their own.
        for (const FactorRow<AnnexRecordEC6> &row : kvo::nad::EC6_Parameters())
            if (Shown(row.shownBy, ec6RowFlags))
                Print_EC6_Row(f, row.block == kvo::nad::kEC6Ultimate ? "" : row.clause, row, *r);
    }
    Write_Oli_End_Of_Text(f);
}

void Print_EC9_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC9 *r = Get_Active_EC9_Annex();
    if (r == nullptr) return;
    Set_EC9_Row_Flags();
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Norm_Title_Block(f, kNormEC9);
    OLI_setYPositionCM(f, 1, -0.5);
    Print_Parameter_Table_Head(f);
    // Flag 0 covers the heading together with its rows, so no heading is left standing alone when
    // the block is not needed.
    if (ec9RowFlags[0]) {
        Oli_Print(f, " %-12s Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp,
                  kvo::nad::EC9_Block_Row(kvo::nad::kEC9Sections).clause);
        Print_EC9_Block(f, *r, kvo::nad::kEC9Sections);
    }
    // The constant of Eq. (6.15) stands for every program.
    const FactorRow<AnnexRecordEC9> &c = kvo::nad::EC9_Block_Row(kvo::nad::kEC9Constant);
    Oli_Print(f, " %-12s Beanspruchbark. d. Querschn.\n", c.clause);
    // Printed with its own format because the symbol field is 7 characters wide here, against 11
    // in Print_EC9_Row.
    Oli_Print(f, "              %-7.7s = %-5.2lf               %-40s\n", c.symbol, Value(c, *r), c.meaning);
    // Connections depend on flag 2 alone and can appear without the sections block.
    if (ec9RowFlags[2]) {
        Oli_Print(f, " %-12s Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp,
                  kvo::nad::EC9_Block_Row(kvo::nad::kEC9Connections).clause);
        Print_EC9_Block(f, *r, kvo::nad::kEC9Connections);
    }
    Oli_Print(f, "%s", "\n");
    Write_Oli_End_Of_Text(f);
}
