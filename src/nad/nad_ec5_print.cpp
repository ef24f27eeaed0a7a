// EC5 annex print. The upper blocks stand in two columns when the program
// needs the buckling factor (position 0): material factors on the left, the
// modification, deformation and deflection blocks at 11 cm beside them.
#include "nad/nad_ec5_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_relevance.h"
#include "printlist/paragraph.h"

#include <algorithm>
#include <vector>

namespace {

using kvo::nad::EC5_Row;
using kvo::nad::EC5Parameter;

// Steel in connections and gypsum boards only with the German annex.
constexpr int kFirstGermanPanel = 8;

// Reads flags that Set_EC5_Row_Flags fills, so Print_EC5_Annex must call that before the first
// test.
bool F(int position) { return ec5RowFlags[position] != 0; }

// The value lines of a block: a line a head of each row in the block, after
// the lines that name a matrix's columns.
void Print_Values(std::FILE *f, kvo::nad::EC5PrintBlock block, const AnnexRecordEC5 *r) {
    AnnexRecordEC5 &values = const_cast<AnnexRecordEC5 &>(*r);
    for (const EC5Parameter &p : kvo::nad::EC5_Parameters()) {
        if (p.printBlock != block) continue;
        // The heads share the values evenly: 15 values under 5 heads give 3 columns. A row in a
        // print block therefore needs at least one head and a count that its heads divide.
        const int columns = p.count / static_cast<int>(p.printHeads.size());
        // The block's rows must be rows of doubles, since a switch row has no doubles accessor to
        // call here.
        const double *v = p.doubles(values);
        for (const char *column : p.printColumns)
            Oli_Print(f, "%s\n", column);
        for (const char *head : p.printHeads) {
            Oli_Print(f, " %s", head);
            // The pointer is not reset between heads, so each line goes on where the last one
            // stopped and the values come out in record order.
            for (int c = 0; c < columns; ++c, ++v) {
                if (c > 0) Oli_Print(f, "%s", p.printSeparator);
                Oli_Print(f, p.printFormat, *v);
            }
            Oli_Print(f, "%s", "\n");
        }
    }
}

// The member supplies only the heading, through its row's meaning; which values appear is decided
// by the block, so the two arguments must belong together.
void Print_Class_Block(std::FILE *f, const char *member, kvo::nad::EC5PrintBlock block,
                       const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 1 0\n");
    Oli_Print(f, " %s\n", EC5_Row(member).meaning);
    Oli_Print(f, "%s", "2 0 -1 -1 1\n 10\n");
    Print_Values(f, block, r);
    Write_Oli_End_Of_Text(f);
}

void Print_Material_Factors(std::FILE *f, const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 1 0\n");
    Oli_Print(f, "%s", " Materialsicherheitsbeiwerte\n");
    Oli_Print(f, "%s", "1 0 -1 -1 2\n 27 45\n");
    Oli_Print(f, "%s", " Bemessungssituation         Holzart            Wert\n");
    Print_Values(f, kvo::nad::EC5PrintBlock::Material, r);
    Write_Oli_End_Of_Text(f);
}

void Print_Deflection_Limits(std::FILE *f, const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 1 1\n");
    Oli_Print(f, " %s\n", EC5_Row("deflectionLimits").meaning);
    Oli_Print(f, "%s", " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
    Oli_Print(f, "%s", "1 0 -1 -1 1\n 10\n");
    Print_Values(f, kvo::nad::EC5PrintBlock::Deflection, r);
}

// The rule is an argument instead of being read from the record because the callers choose it
// differently: Print_EC5_Annex goes by kcrEcRule, the clause table by the German switch.
void Print_Crack_Factor(std::FILE *f, bool ecRule) {
    Write_Oli_Table_Head(f, "0 1 2\n");
    Oli_Print(f, "%s", " Rissfaktor\n");
    Oli_Print(f, "%s", " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
    Oli_Print(f, "%s", " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    Oli_Print(f, "%s", "0 0 -1 -1 0\n");
    if (ecRule) {
        Oli_Print(f, "%s", " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp);
        Oli_Print(f, "%s", " k╬\\cr╬r = 1.00   sonst                         \n"_cp);
    } else {
        Oli_Print(f, "%s", " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
        Oli_Print(f, "%s", " k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
        Oli_Print(f, "%s", " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
        Oli_Print(f, "%s", " k╬\\cr╬r = 1.0        sonst\n"_cp);
    }
    Write_Oli_End_Of_Text(f);
}

void Print_Torsion_Factor(std::FILE *f, const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 2 0\n");
    Oli_Print(f, "%s", " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Oli_Print(f, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n"_cp, r->kShapeCoefficient,
              r->kShapeMaximum);
    Oli_Print(f, "%s", "0 0 0 0 0\n");
}

void Print_Net_Deflection(std::FILE *f, const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 3 1\n");
    Oli_Print(f, "%s", " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Oli_Print(f, "%s", " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
    // Only the value 1 selects the characteristic combination; 0 and every other value print the
    // quasi-permanent one.
    if (r->wNetFinCharacteristic == 1) {
        Oli_Print(f, "%s", " charakteristischer Kombination\n");
        Oli_Print(f, "%s", " gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
    } else {
        Oli_Print(f, "%s", " quasiständiger Kombination\n"_cp);
        Oli_Print(f, "%s", " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
    }
    Oli_Print(f, "%s", "0 0 0 0 0\n");
}

void Print_Buckling_Factor(std::FILE *f, const AnnexRecordEC5 *r) {
    Write_Oli_Table_Head(f, "0 2 0\n");
    Oli_Print(
        f, "%s",
        " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_cp);
    Print_Values(f, kvo::nad::EC5PrintBlock::Buckling, r);
    Oli_Print(f, "%s", "0 0 0 0 0\n");
}

// The switch's text after its clause, then its meaning or on the next line its note.
void Print_Switch_Line(std::FILE *f, const EC5Parameter &p, const AnnexRecordEC5 *r) {
    // Any non-zero value counts as on and picks the second text. The row must be a switch with
    // both texts filled in, or the index runs past the end of printTexts.
    const int value = *p.integer(const_cast<AnnexRecordEC5 &>(*r));
    // The clause is padded to 12 characters so that the value column lines up with the table head;
    // printClause replaces the row's own clause where the print needs another wording.
    Oli_Print(f, " %-12s %s", p.printClause != nullptr ? p.printClause : p.clause,
              p.printTexts[value ? 1 : 0]);
    // Both branches take two lines: with a meaning it ends the first line and an empty one
    // follows, without one the note fills the second line.
    if (p.printMeaning != nullptr) {
        Oli_Print(f, " %s\n", p.printMeaning);
        Oli_Print(f, "%s", "\n");
    } else {
        Oli_Print(f, "%s", "\n");
        Oli_Print(f, " %s  \n", p.printNote);
    }
}

void Print_National_Lines(std::FILE *f, const AnnexRecordEC5 *r) {
    std::vector<const EC5Parameter *> lines;
    // Rows with printLine 0 are left out here; a switch such as useTableNA1 is printed directly by
    // Print_Clause_Table.
    for (const EC5Parameter &p : kvo::nad::EC5_Parameters())
        if (p.printLine > 0) lines.push_back(&p);
    // The page order differs from the table order, which also fixes the order of defaults and
    // compare, so pointers are sorted and the table stays untouched.
    std::sort(lines.begin(), lines.end(),
              [](const EC5Parameter *a, const EC5Parameter *b) { return a->printLine < b->printLine; });
    for (const EC5Parameter *p : lines)
        Print_Switch_Line(f, *p, r);
}

void Print_Clause_Table(std::FILE *f, const AnnexRecordEC5 *r) {
    const bool national = r->naDeSwitch != 0;
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
    // This switch line is printed with either annex; the other switch lines follow only under the
    // German one.
    Print_Switch_Line(f, EC5_Row("useTableNA1"), r);
    Oli_Print(f, "%s", " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    // The timber kinds of table 2.3 after "Vollholz", in the page's order.
    AnnexRecordEC5 &values = const_cast<AnnexRecordEC5 &>(*r);
    // The first factor carries the table number in the clause column; the lines after it leave
    // that column blank and keep the same width.
    Oli_Print(f, " Tab. 2.3     └╬\\M╬r = %.2lf                     %s\n"_cp,
              *EC5_Row("gammaMSolid").doubles(values), EC5_Row("gammaMSolid").meaning);
    const auto line = [&](double value, const char *label) {
        Oli_Print(f, "              └╬\\M╬r = %.2lf                     %s\n"_cp, value, label);
    };
    for (const char *member : {"gammaMGlulam", "gammaMClt"})
        line(*EC5_Row(member).doubles(values), EC5_Row(member).meaning);
    const EC5Parameter &panels = EC5_Row("gammaMPanels");
    // Indexes 0 to 7 are printed for every annex and 8 onwards only under the German switch, so
    // ten panel factors give 8 or 10 lines. The row needs a label for each value.
    for (int i = 0; i < panels.count; ++i)
        if (i < kFirstGermanPanel || national) line(panels.doubles(values)[i], panels.labels[i]);
    if (national) {
        Print_National_Lines(f, r);
        Oli_Print(f, "%s", "\n");
        // The clause table is closed here because the crack factor opens a table of its own.
        Write_Oli_End_Of_Text(f);
        // With flag 5 set, Print_EC5_Annex has already printed the crack factor, so it is added
        // here only when that block was left out.
        if (!F(5)) Print_Crack_Factor(f, false);
        Oli_Print(f, "%s", "\n\n");
        Write_Oli_End_Of_Text(f);
        return;
    }
    // Without the German annex the EN 1995-1-1 rule stands whatever kcrEcRule holds.
    Oli_Print(f, "%s", "\n\n");
    Write_Oli_End_Of_Text(f);
    Print_Crack_Factor(f, true);
    Oli_Print(f, "%s", "\n");
    Write_Oli_End_Of_Text(f);
}

} // namespace

void Print_EC5_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC5 *r = Get_Active_EC5_Annex();
    if (r == nullptr) return;
    // Must run before the first F call below, as every block depends on these flags.
    Set_EC5_Row_Flags();
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0);
    Write_Oli_Table_Head(f, "1 3 0\n");
    Oli_Print(f, "%s", " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
    Oli_Print(f, " %s\n", Get_Active_Annex_Name());
    Oli_Print(f, "%s", " \n");
    Oli_Print(f, "%s", " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    Oli_Print(f, "%s", "0 0 0 0 0\n");
    // The height is stored in slot 4 before the left column is printed, so that the right column
    // can start level with it.
    if (F(0)) {
        OLI_setYPositionCM(f, 1, -0.5);
        OLI_storeYPosition(f, 4);
    }
    if (F(1)) Print_Material_Factors(f, r);
    if (F(0)) {
        // Goes back to the stored height and moves the margin to 11 cm, which puts the next three
        // blocks beside the material factors. Store and restore hang on the same flag and must
        // stay paired.
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 1, 11.0, 0);
    }
    if (F(2)) Print_Class_Block(f, "kmod", kvo::nad::EC5PrintBlock::Modification, r);
    if (F(3)) Print_Class_Block(f, "kdef", kvo::nad::EC5PrintBlock::Deformation, r);
    if (F(4)) Print_Deflection_Limits(f, r);
    // Ends the two-column part: the margin returns to 0 so that the blocks below start at the left
    // edge again.
    if (F(0)) {
        OLI_setMarginsCM(f, 1, 0, 0);
        OLI_setYPositionCM(f, 1, -6.2);
    }
    // Any value other than 1 prints the German text, not only 2.
    if (F(5)) Print_Crack_Factor(f, r->kcrEcRule == kEC5KcrEcRule);
    if (F(8)) Print_Torsion_Factor(f, r);
    if (F(6)) Print_Net_Deflection(f, r);
    if (F(0)) Print_Buckling_Factor(f, r);
    if (F(7)) Print_Clause_Table(f, r);
}

void Apply_EC5_Kcr_Check(AnnexRecordEC5 *record, int state) {
    // Every non-zero state counts as checked. Only the rule changes; the two kcr values stay in
    // the record and are there again when the box is cleared.
    if (record != nullptr) record->kcrEcRule = state != 0 ? kEC5KcrNationalRule : kEC5KcrEcRule;
}

int EC5_Kcr_Values_Enabled(int editable, const AnnexRecordEC5 *record) {
    // A null record gives 0, as does any rule value other than 1.
    return editable != 0 && record != nullptr && record->kcrEcRule == kEC5KcrEcRule ? 1 : 0;
}

// Compares with 2 exactly, so a record holding neither 1 nor 2 shows an unchecked box and also
// locks the value fields.
int EC5_Kcr_National_Checked(const AnnexRecordEC5 *record) {
    return record != nullptr && record->kcrEcRule == kEC5KcrNationalRule ? 1 : 0;
}
