/*
 * Builds the sheet on which the user chooses the reinforcement of a corbel and sees each choice
 * beside what is required. One build runs top to bottom: the section function sets up a shared
 * context, then the group helpers place items bound to addresses in the model and advance a
 * vertical cursor that the caller owns. The left and right columns run on separate cursors and
 * join at the lower of the two before the axis distances. The layers of a single corbel's main tie
 * are edited in a table that outlives the build, so its rows go back into the model either by the
 * write-back or at the start of the next build. A stale flag on that table makes both ways skip
 * its rows.
 */
#include "kaldo_ec2/konsole/dialog/dialog_127_sheet3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/widgets/labels.h"
#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "kaldo_ec2/konsole/dialog/choice_sheet_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/field_specs_127.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/dialog/sections_127.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_active.h"

// Holds the table handles between builds, a negative handle meaning no table. Slot 0 is the one
// the main tie's layers use, and its stale flag belongs to the table now in it, so the two must be
// reset together.
BarTableSet barTableSet;

namespace {

// Used both to create the table and to move the cursor past its rows, so the two stay in step.
constexpr int kBarRowHeight = 22;
constexpr int kDiameterEntries = 13;
// One less than the entries in the array: the choice lists get twelve, and the last text, " 0" at
// index 12, stays outside that count.
constexpr int kDiametersOffered = 12;

ChoiceListEntry diameterList[kDiameterEntries];
bool diameterListFilled = false;

// Minimum spacings shown beside the chosen ones; the fields point here.
double minLayerSpacing = 0, minSuspensionSpacing = 0;

// Fills the list once and then returns at the flag, until Reset_Reinforcement_Sheet clears it. It
// has to run before any diameter choice is placed, including those of the table rows, and
// therefore stands first in Add_Reinforcement_Choice_Section.
void Fill_Diameter_List() {
    if (diameterListFilled) return;
    // The model keeps a chosen diameter as an index used with this list, not as millimetres.
    // Reordering or inserting texts would change what already stored choices mean.
    static const char *const texts[kDiameterEntries] = {" 6", " 7", " 8", " 9", "10", "12", "14",
                                                        "16", "20", "25", "28", "32", " 0"};
    for (int i = 0; i < kDiameterEntries; ++i)
        diameterList[i] = {colourBlack, texts[i]};
    diameterListFilled = true;
}

// The context of one build, handed by reference to the helpers. The right column works on its own
// copy, so its changes of unit, x and required offset don't reach the left column.
struct Sheet {
    PositionModel *m;
    int area;
    int x;
    int step;
    // The activity cell shared by the sheet's inputs. Fields that only display a value take
    // viewShownCell instead and don't depend on it.
    int *on;
    int shown; // required values and their signs
    const char *areaUnit;
    int erf = 340; // where the required part of a row starts, from the row's x
};

// A negative colour stands for the default, black; the same holds in Bold and Symbol.
void Text(const Sheet &s, int x, int y, const char *text, int colour = -1) {
    Add_View_Text(s.area, x, y, text, fontNormal, colour < 0 ? colourBlack : colour, 0);
}
void Bold(const Sheet &s, int x, int y, const char *text, int colour = -1) {
    Add_View_Text(s.area, x, y, text, fontBold, colour < 0 ? colourBlack : colour, 0);
}
void Hint(const Sheet &s, int x, int y, const char *text) {
    Add_View_Text(s.area, x, y, text, fontSmall, colourBrown, 0);
}
// A letter and its subscript two pixels lower in the small font.
void Symbol(const Sheet &s, int x, int y, const char *letter, const char *subscript, int colour = -1) {
    Add_Symbol_Text(s.area, x, y, letter, subscript, fontNormal, fontSmall,
                    colour < 0 ? colourBlack : colour);
}
// A field that only shows a value: no check.
void Field(const Sheet &s, int x, int y, double *value, const char *format, int colour, int *enabled) {
    Add_View_Number_Field(s.area, x, y, value, format, fontNormal, colour, enabled);
}
// A typed field placed from its FieldSpec: what lies outside its range is refused
// and named, and its rule runs on what it takes.
void Typed(const Sheet &s, TypedField which, int x, int y, int *enabled) {
    // The spec yields the address of the value inside the model. The field and its range are both
    // registered with that one address, so they must keep using the same pointer for the check to
    // find its range.
    const FieldSpec &spec = Field_Spec(which);
    double *value = spec.value(*s.m);
    Add_View_Number_Field(s.area, x, y, value, spec.format, fontNormal, colourBlue, enabled);
    Add_Field_Range(value, spec.range, spec.rule);
    Set_Field_Check_Callback(s.area, Check_Field_Range);
}
void Unit(const Sheet &s, int x, int y, const char *unit) { Text(s, x, y, unit, colourGrey160); }
// ", s_h = [field] cm" after a diameter choice (its drop arrow ends 65 px after the
// diameter sign), the symbol measured so that it ends before the spacing field's frame.
void Spacing(const Sheet &s, int x, int y, TypedField which) {
    const FieldSpec &spec = Field_Spec(which);
    Text(s, x, y, ",");
    // Calls the drawing function directly instead of Symbol because the measured width is needed
    // to place the equals sign. With x = 260 the comma stands at 260, the symbol at 268, the sign
    // at 272 plus the width, the field at 300 and the unit at 360.
    const int w =
        Add_Symbol_Text(s.area, x + 8, y, spec.letter, spec.subscript, fontNormal, fontSmall, colourBlack);
    Text(s, x + 8 + w + 4, y, "=");
    Typed(s, which, x + 40, y, s.on);
    Unit(s, x + 100, y, spec.range.unit);
}
void Diameter_Choice(const Sheet &s, int x, int y, int *index, int *enabled) {
    Text(s, x, y, KVO_GLYPH_DIAMETER);
    Add_View_Choice_List(s.area, x + 20, y, diameterList, fontNormal, 2, kDiametersOffered, index, enabled);
}
using Q = Quantity;

// Where the parts of a comparison row stand.
struct Columns {
    int sign, erf, symbol, value, unit;
};
// All parts hang on the row's x and the sheet's offset. With x = 10 and the offset 340 the sign
// stands at 350, "erf" at 355, the symbol at 385, the value at 430 and the unit at 490.
Columns Erf_Columns(const Sheet &s, int x) {
    const int e = x + s.erf;
    return {e, e + 5, e + 35, e + 80, e + 140};
}

// Draws a black sign when the chosen value suffices and a red one when it falls short; any other
// result leaves the place empty.
void Sign(const Sheet &s, int x, int y, ComparisonSign sign) {
    if (sign == ComparisonSign::AtLeast)
        Add_View_Text(s.area, x, y, KVO_GLYPH_AT_LEAST, fontNormal, colourBlack, 1);
    else if (sign == ComparisonSign::Below)
        Add_View_Text(s.area, x, y, "<", fontBold, colourRed, 1);
}

// The "erf" part of a row: sign, label, symbol and the required value.
void Required_Part(const Sheet &s, int x, int y, const RequiredRow &row, double *required, const char *letter,
                   const char *subscript, const char *format, const char *unit) {
    if (!row.shown) return;
    const Columns c = Erf_Columns(s, x);
    Sign(s, c.sign, y, row.sign);
    Text(s, c.erf, y, "erf", colourBrown);
    Symbol(s, c.symbol, y, letter, subscript, colourBrown);
    // A missing requirement shows the red mark in the value's place and ends the row there,
    // without a number or unit that could be read as a result.
    if (row.missing) {
        Bold(s, c.value, y, " XXX", colourRed);
        return;
    }
    // The colour is settled here from the comparison made during this build, so a changed choice
    // needs a new build before its colour and sign follow.
    Field(s, c.value, y, required, format, row.insufficient ? colourRed : colourBrown, &viewShownCell);
    Unit(s, c.unit, y, unit);
}

// "vorh" A with the provided area, compared with the required one.
void Area_Row(const Sheet &s, int x, int y, const char *subscript, Quantity providedQuantity,
              double *provided, double *required, const char *erfSubscript, Quantity requiredQuantity) {
    Text(s, x + 20, y, "vorh", colourBlue);
    Symbol(s, x + 60, y, "A", subscript, colourBlue);
    Field(s, x + 100, y, provided, Field_Format(providedQuantity, 6), colourBlue, &viewShownCell);
    Unit(s, x + 160, y, s.areaUnit);
    // With a null requirement the row ends after the provided area. Otherwise the comparison reads
    // both values now, so they have to be up to date in the model before the row is built.
    if (required)
        Required_Part(s, x, y, Compare_Required_Area(*provided, *required, s.shown), required, "A",
                      erfSubscript, Field_Format(requiredQuantity, 6), s.areaUnit);
}

// A chosen anchorage length or bending-roller diameter beside its required one.
void Length_Row(const Sheet &s, int x, int y, const char *title, TypedField which, Quantity requiredQuantity,
                double *required, int fieldX = 0) {
    // Title, field, unit and required part all follow from one spec, so the value compared is the
    // one the user types in this row. A null title makes a continuation row that stands under the
    // title of the row before.
    const FieldSpec &spec = Field_Spec(which);
    if (title) Text(s, x + 20, y, title);
    // A field position of 0 means the usual place, 250 pixels from the row's x; a caller with less
    // room passes its own.
    const int fx = fieldX ? fieldX : x + 250;
    Symbol(s, fx - 35, y, spec.letter, spec.subscript);
    Typed(s, which, fx, y, s.on);
    Unit(s, fx + 60, y, spec.range.unit);
    Required_Part(s, x, y, Compare_Required_Length(*spec.value(*s.m), *required, s.shown), required,
                  spec.letter, spec.subscript, Field_Format(requiredQuantity, 6), Unit_Of(requiredQuantity));
}

void Cover_Row(const Sheet &s, int x, int y, TypedField which, double *required) {
    const FieldSpec &spec = Field_Spec(which);
    Symbol(s, x + 190, y, spec.letter, spec.subscript);
    Typed(s, which, x + 230, y, s.on);
    Unit(s, x + 290, y, spec.range.unit);
    // Unlike areas and lengths, the cover comparison doesn't take the sheet's shown flag, so
    // whether its required part appears is decided from the two values alone.
    Required_Part(s, x, y, Compare_Required_Cover(*spec.value(*s.m), *required), required, spec.letter,
                  spec.subscript, Field_Format(Q::SheetRequiredCover, 4), Unit_Of(Q::SheetRequiredCover));
}

// A count or legs field of a bar group.
void Count(const Sheet &s, int x, int y, TypedField which) { Typed(s, which, x, y, s.on); }

// "<count> Bügel <legs>-schnittig, î <diameter>" of one stirrup group.
void Stirrup_Line(const Sheet &s, int x, int y, TypedField count, const char *kind, TypedField legs,
                  int *diameter) {
    // The offsets are fixed from x: count at 120, kind at 150, legs at 215 and diameter at 330.
    // The diameter choice reaches past the place where a required part starts, so such a part
    // needs a row of its own.
    Count(s, x + 120, y, count);
    Text(s, x + 150, y, kind);
    Count(s, x + 215, y, legs);
    Text(s, x + 240, y, "-schnittig,");
    Diameter_Choice(s, x + 330, y, diameter, s.on);
}

// Moves the edited rows into the model and then gives the table up, so that Main_Tie_Group can
// build a new one from the model. Calling it later in the build would show the old layers.
void Take_Layer_Table(PositionModel *m) {
    int &table = barTableSet.barTables[0];
    if (table < 0) return;
    // Rows are taken only if the table isn't stale and the model is still a single corbel. In the
    // other cases they are dropped, but the table is freed all the same.
    if (!barTableSet.barTableStale[0] && Is_Single_Corbel(*m)) {
        std::vector<BarTableRow> rows;
        for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
            rows.push_back(*static_cast<BarTableRow *>(r));
        // The rows were copied out one by one because the model wants them side by side. An empty
        // table gives a count of 0, with a data pointer that may be null.
        Take_Bar_Table_Rows(&m->reinforcement, rows.data(), static_cast<int>(rows.size()));
    }
    // Freed only after the copy, since the row pointers lead into the table. The handle then goes
    // to -1, or a later call would use or free the same table again.
    Free_Table_Editor(table);
    table = -1;
    barTableSet.barTableStale[0] = false;
}

// A beam corbel gets one line with legs, diameter and spacing; any other corbel gets a table with
// one row per layer. The provided and required rows below serve both cases.
void Main_Tie_Group(const Sheet &s, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const int x = s.x;
    const bool beam = Is_Beam_Corbel(*m);
    const bool atColumn = Is_Load_Corbel_At_Column(*m);
    Bold(s, x, *y, "Hauptzugbewehrung");
    if (beam) {
        Hint(s, x + 150, *y,
             m->atSlab ? "Abstand = 0: keine Bewehrung" : "Schnittigkeit oder Abstand = 0: keine Bewehrung");
        *y += s.step;
        if (m->atSlab) {
            // At a slab the leg count isn't a choice: each build writes 1 into the mirror, and the
            // field is tied to the cell that is never active.
            mirrorCounts[kMainTieLegs] = 1;
            Text(s, x + 20, *y, "Schlaufen");
            Field(s, x + 95, *y, &mirrorCounts[kMainTieLegs], "%2.0f", colourBlue, &activityCellNever);
        } else {
            Text(s, x + 20, *y, "Bügel"_cp);
            Count(s, x + 95, *y, TypedField::MainTieLegs);
        }
        Text(s, x + 120, *y, "-schnittig,");
        // The beam corbel has no layers, so only the first element of the diameter array is
        // offered.
        Diameter_Choice(s, x + 190, *y, &c.mainTieDiameter[0], s.on);
        Spacing(s, x + 260, *y, TypedField::MainTieSpacing);
        *y += s.step;
    } else {
        Add_View_Check_Box(s.area, x + 170, *y, "Schlaufen (2-schnittig)", fontNormal, colourBlack,
                           &c.mainTieLoops, s.on);
        // The picture of the layers stands between the title and the table.
        const int top = *y + 10 + 105;
        // The table starts 115 pixels below the cursor to leave room for the picture. With the
        // cursor at 200 the top is 315, and the picture reaches from 210 to 310.
        const int table = Create_Table_Editor(s.area, top, x + 20, x + 210, kBarRowHeight,
                                              sizeof(BarTableRow), Draw_Bar_Table_Row);
        int rows = 0;
        // If no table could be created, picture and rows are left out and the row count stays 0.
        // The cursor still moves on: from 200 with a step of 24 it goes to 315 + 0 + 15 + 24 =
        // 354, and with three rows it would be 420.
        if (table >= 0) {
            Set_Table_Template_Row(table, &kNewBarTableRow);
            Set_Table_Option(table, kTableRowNumbers, 10, 10);
            Set_Table_Option(table, kTableDelete, 13, -2);
            Set_Table_Option(table, kTableDuplicate, 32, -2);
            Set_Table_Option(table, kTableAppend, 16, -2);
            // The same limit sizes the array below, so the user can't append more layers than a
            // later build has room to read back from the model.
            Set_Table_Max_Rows(table, kMainTieLayersMax);
            BarTableRow layers[kMainTieLayersMax];
            const int n = Make_Bar_Table_Rows(&c, layers);
            for (int i = 0; i < n; ++i)
                Append_Table_Row(table, &layers[i]);
            // The handle is kept here so that the mouse handling, the write-back and the next
            // build can find the table. Without it the table could never be freed.
            barTableSet.barTables[0] = table;
            Add_View_Picture(s.area, "ec2_quer1i.bmp", x + 20, top - 105, x + 210, top - 5, -1);
            Build_Table_Items(table);
            rows = Get_Table_Row_Count(table);
        }
        *y = top + rows * kBarRowHeight + 15 + s.step;
    }
    Area_Row(s, x, *y, "s,h", Q::ProvidedTieArea, &c.providedMainTie, &m->finalMainTie, "s,h",
             Q::RequiredTieArea);
    *y += s.step;
    const AnchorPlateWarnings warnings = Get_Anchor_Plate_Warnings(m, s.shown);
    if (warnings.mainTie) {
        Bold(s, x + 20, *y, "Ankerplatte erforderlich !", colourRed);
        *y += s.step;
    }
    // A required length within 0.01 of zero counts as none, and the row with its input field is
    // left out. The absolute value keeps the row for a negative figure: 0.005 hides it, -0.5 shows
    // it. The other anchorage and roller rows use the same test.
    if (std::abs(m->reqAnchorMainTie) > 0.01) {
        // A beam corbel's tie lies in its beam, whatever connection the data check filed.
        Length_Row(s, x, *y, "Verankerungslänge"_cp,
                   atColumn && !Is_Beam_Corbel(*m) ? TypedField::AnchorageMainTieColumn
                                                   : TypedField::AnchorageMainTie,
                   Q::RequiredAnchorageLength, &m->reqAnchorMainTie);
        *y += s.step;
    }
    // Two roller diameters may be required at once. The corbel's row comes first and carries the
    // title; the second row then goes without one, but gets it when it stands alone.
    const bool rollerK = std::abs(m->reqRollerMainTieCorbel) > 0.01;
    if (rollerK) {
        Length_Row(s, x, *y, "Biegerollendurchmesser", TypedField::RollerMainTieCorbel,
                   Q::RequiredMandrelDiameter, &m->reqRollerMainTieCorbel);
        *y += s.step;
    }
    if (std::abs(m->reqRollerMainTie) > 0.01) {
        Length_Row(s, x, *y, rollerK ? nullptr : "Biegerollendurchmesser",
                   atColumn ? TypedField::RollerMainTieColumn : TypedField::RollerMainTie,
                   Q::RequiredMandrelDiameter, &m->reqRollerMainTie);
        *y += s.step;
    }
}

void Inclined_Group(const Sheet &s, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const int x = s.x;
    const bool support = Is_Support_Corbel(*m);
    // A support corbel never counts as connected at a column here, so it takes the plain anchorage
    // and roller fields and not those of the column case.
    const bool atColumn = !support && Is_Connected_At_Column(*m);
    Bold(s, x, *y, "Schrägbewehrung"_cp);
    Add_View_Check_Box(s.area, x + 170, *y, "Schlaufen (2-schnittig)", fontNormal, colourBlack,
                       &c.inclinedLoops, s.on);
    *y += s.step;
    Count(s, x + 120, *y, TypedField::InclinedCount);
    Diameter_Choice(s, x + 170, *y, &c.inclinedDiameter, s.on);
    *y += s.step;
    Area_Row(s, x, *y, "s,s", Q::ProvidedInclinedArea, &c.providedInclined, &m->envInclined, "s,s",
             Q::RequiredInclinedArea);
    *y += s.step;
    if (Get_Anchor_Plate_Warnings(m, s.shown).inclined) {
        Bold(s, x + 20, *y, "Ankerplatte erforderlich !", colourRed);
        *y += s.step;
    }
    if (std::abs(m->reqAnchorInclined) > 0.01) {
        Length_Row(s, x, *y, "Verankerungslänge"_cp,
                   support || !atColumn ? TypedField::AnchorageInclined : TypedField::AnchorageInclinedColumn,
                   Q::RequiredAnchorageLength, &m->reqAnchorInclined);
        *y += s.step;
    }
    // Same title rule as in Main_Tie_Group: the second roller row is titled only if this one is
    // absent.
    const bool rollerK = std::abs(m->reqRollerInclinedCorbel) > 0.01;
    if (rollerK) {
        Length_Row(s, x, *y, "Biegerollendurchmesser", TypedField::RollerInclinedCorbel,
                   Q::RequiredMandrelDiameter, &m->reqRollerInclinedCorbel);
        *y += s.step;
    }
    if (std::abs(m->reqRollerInclined) > 0.01) {
        Length_Row(s, x, *y, rollerK ? nullptr : "Biegerollendurchmesser",
                   support || !atColumn ? TypedField::RollerInclined : TypedField::RollerInclinedColumn,
                   Q::RequiredMandrelDiameter, &m->reqRollerInclined);
        *y += s.step;
    }
}

void Splitting_Group(const Sheet &s, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const int x = s.x;
    // Decides only the word shown for the horizontal group; the fields behind it are the same in
    // both cases.
    const bool loops = Is_Support_Or_At_Beam(*m);
    Bold(s, x, *y, "Spaltzugbewehrung");
    Hint(s, x + 150, *y, "Anzahl oder Schnittigkeit = 0: keine Bewehrung");
    *y += s.step;
    Text(s, x + 20, *y, "vertikal");
    Stirrup_Line(s, x, *y, TypedField::SplitVertCount, "Bügel"_cp, TypedField::SplitVertLegs,
                 &c.splitVertDiameter);
    *y += 2 * s.step;
    Area_Row(s, x, *y, "sb,v", Q::ProvidedStirrupAreaVertical, &c.providedSplitVert, &m->finalStirrupsVert,
             "sb,v", Q::RequiredStirrupAreaVertical);
    *y += s.step;
    Text(s, x + 20, *y, "horizontal");
    Stirrup_Line(s, x, *y, TypedField::SplitHorCount, loops ? "Schlaufen" : "Bügel"_cp,
                 TypedField::SplitHorLegs, &c.splitHorDiameter);
    *y += s.step;
    Area_Row(s, x, *y, "sb,h", Q::ProvidedStirrupAreaHorizontal, &c.providedSplitHor, &m->finalStirrupsHoriz,
             "sb,h", Q::RequiredStirrupAreaHorizontal);
    *y += s.step;
    if (std::abs(m->reqAnchorSplitHor) > 0.01) {
        // Laid out by hand because the required symbol is written out here, where Length_Row would
        // repeat the one from the field's spec. The comparison names its model value directly, so
        // the spec has to lead to that same value.
        const FieldSpec &spec = Field_Spec(TypedField::AnchorageSplitHor);
        Text(s, x + 20, *y, "Verankerungslänge"_cp);
        Symbol(s, x + 195, *y, spec.letter, spec.subscript);
        Typed(s, TypedField::AnchorageSplitHor, x + 230, *y, s.on);
        Unit(s, x + 290, *y, spec.range.unit);
        Required_Part(s, x, *y,
                      Compare_Required_Length(c.chosenAnchorageSplitHor, m->reqAnchorSplitHor, s.shown),
                      &m->reqAnchorSplitHor, "l", "b,b", Field_Format(Q::RequiredAnchorageLength, 6),
                      Unit_Of(Q::RequiredAnchorageLength));
        *y += s.step;
    }
}

void Suspension_Group(const Sheet &s, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const int x = s.x;
    // A beam corbel is described by legs and spacing, any other by count and legs. The hint
    // changes with it, because it names the inputs for which zero means no reinforcement.
    const bool beam = Is_Beam_Corbel(*m);
    Bold(s, x, *y, "Aufhängebewehrung"_cp);
    Hint(s, x + 150, *y,
         beam ? "Schnittigkeit oder Abstand = 0: keine Bewehrung"
              : "Anzahl oder Schnittigkeit = 0: keine Bewehrung");
    *y += s.step;
    if (beam) {
        Text(s, x + 20, *y, "Bügel"_cp);
        Count(s, x + 95, *y, TypedField::SuspensionLegs);
        Text(s, x + 120, *y, "-schnittig,");
        Diameter_Choice(s, x + 190, *y, &c.suspensionDiameter, s.on);
        Spacing(s, x + 260, *y, TypedField::SuspensionSpacing);
    } else {
        Stirrup_Line(s, x, *y, TypedField::SuspensionCount, "Bügel"_cp, TypedField::SuspensionLegs,
                     &c.suspensionDiameter);
    }
    *y += s.step;
    Area_Row(s, x, *y, "s,v", Q::ProvidedSuspensionArea, &c.providedSuspension, &m->envSuspension, "s,v",
             Q::RequiredSuspensionArea);
    *y += s.step;
    if (std::abs(m->reqRollerSuspension) > 0.01) {
        Length_Row(s, x, *y, "Biegerollendurchmesser", TypedField::RollerSuspension,
                   Q::RequiredMandrelDiameter, &m->reqRollerSuspension);
        *y += s.step;
    }
}

// The longitudinal bars of the right column; no required values.
// The longitudinal rows are named by the title and the line they stand under.
TypedField Longitudinal_Count(bool top, bool beam, bool sides) {
    using F = TypedField;
    // The beam case is tested first and wins over the sides. For a column "top" stands for left:
    // with beam false, sides true and top true the result is the left count.
    if (beam) return top ? F::BeamLongTopCount : F::BeamLongBottomCount;
    if (sides) return top ? F::ColumnLongLeftCount : F::ColumnLongRightCount;
    return top ? F::FieldLongTopCount : F::FieldLongBottomCount;
}

// Placed from the right edge inwards. With a width of 900 the title stands at 450, the label at
// 470, the count at 550, the diameter at 580, the provided value at 750 and its unit at 810.
void Longitudinal_Group(const Sheet &s, int width, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const bool beam = Is_Beam_Corbel(*m);
    const bool atColumn = Is_Load_Corbel_At_Column(*m);
    const bool sides = atColumn && !beam;
    const int xr = width - 450;
    Sheet r = s;
    // Only a beam corbel at a slab takes the other area unit, and it does so for this group's copy
    // of the context alone.
    r.areaUnit = Area_Unit_Text(beam && m->atSlab);
    // Captures by reference, so every call reads the current unit and moves the caller's cursor
    // down by one step.
    const auto line = [&](const char *label, TypedField count, int *diameter, const char *subscript,
                          double *provided) {
        Text(r, xr + 20, *y, label);
        Count(r, width - 350, *y, count);
        Diameter_Choice(r, width - 320, *y, diameter, r.on);
        Text(r, width - 225, *y, "vorh", colourBlue);
        Symbol(r, width - 190, *y, "A", subscript, colourBlue);
        Field(r, width - 150, *y, provided, Field_Format(Q::ProvidedLongitudinalArea, 6), colourBlue,
              &viewShownCell);
        Unit(r, width - 90, *y, r.areaUnit);
        *y += r.step;
    };
    Bold(r, xr, *y, beam ? "Trägerlängsbewehrung"_cp : atColumn ? "Stützenbewehrung"_cp : "Feldbewehrung");
    Hint(r, width - 300, *y, "Anzahl = 0: keine Bewehrung");
    *y += r.step;
    line(sides ? "links" : "oben", Longitudinal_Count(true, beam, sides), &c.longTopDiameter,
         sides ? "sl" : "so", &c.providedLongTop);
    line(sides ? "rechts" : "unten", Longitudinal_Count(false, beam, sides), &c.longBottomDiameter,
         sides ? "sr" : "su", &c.providedLongBottom);
    if (beam) {
        // The corbel's own bars go back to the plain area unit even at a slab. The change reaches
        // the two lines below because the lambda refers to this same context; a capture by value
        // would keep the slab's unit.
        r.areaUnit = Area_Unit_Text(false);
        *y += 8;
        Bold(r, xr, *y, "Konsollängsbewehrung"_cp);
        Hint(r, width - 300, *y, "Anzahl = 0: keine Bewehrung");
        *y += r.step;
        line("oben", TypedField::CorbelLongTopCount, &c.corbelLongTopDiameter, "sk,o",
             &c.providedCorbelLongTop);
        line("unten", TypedField::CorbelLongBottomCount, &c.corbelLongBottomDiameter, "sk,u",
             &c.providedCorbelLongBottom);
    }
}

void Anchorage_Group(const Sheet &s, int width, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    const int xr = width - 450;
    // The copy gets a smaller required offset so that the rows fit. Started at xr - 20 they place
    // the required unit at xr - 20 + 290 + 140, which is width - 40; with the left column's 340 it
    // would stand at width + 10, outside the sheet.
    Sheet r = s;
    r.x = xr;
    // The right column is narrower: the required part follows closer.
    r.erf = 290;
    Bold(r, xr, *y, "Verankerung");
    Hint(r, width - 300, *y, "Anzahl oder Schnittigkeit = 0: keine Bewehrung");
    *y += r.step;
    Text(r, xr + 20, *y, "vertikal");
    Stirrup_Line(r, xr - 20, *y, TypedField::AnchorVertCount, "Bügel"_cp, TypedField::AnchorVertLegs,
                 &c.anchorVertDiameter);
    *y += 2 * r.step;
    Area_Row(r, xr - 20, *y, "s,v1", Q::ProvidedTieAnchorageArea, &c.providedAnchorVert, &m->envTieAnchorage,
             "s,v1", Q::RequiredAnchorageArea);
    *y += r.step;
    // No absolute value here, so a negative figure hides the line just as zero does.
    if (m->envLeverZ3 > 0.01) {
        Text(r, xr + 20, *y, "bei  max", colourBrown);
        Symbol(r, xr + 80, *y, "z", "3");
        Field(r, xr + 100, *y, &m->envLeverZ3, Field_Format(Q::AnchorageHeight, 6), colourBrown,
              &viewShownCell);
        Unit(r, xr + 160, *y, Unit_Of(Q::AnchorageHeight));
        *y += r.step;
    }
    Text(r, xr + 20, *y, "horizontal");
    Stirrup_Line(r, xr - 20, *y, TypedField::AnchorHorCount, "Schlaufen", TypedField::AnchorHorLegs,
                 &c.anchorHorDiameter);
    *y += r.step;
    Area_Row(r, xr - 20, *y, "s,h1", Q::ProvidedFieldAnchorageArea, &c.providedAnchorHor,
             &m->envFieldAnchorage, "sb,h1", Q::RequiredFieldAnchorageArea);
    *y += r.step;
    if (Get_Anchor_Plate_Warnings(m, s.shown).beamTie) {
        Bold(r, width - 360, *y, "Ankerplatte für Trägerzugbewehrung erforderlich !"_cp, colourRed);
        *y += r.step;
    }
    if (std::abs(m->reqLapLength) > 0.01) {
        // The field position is given because the usual one would run into the required part. With
        // a width of 900 the row's x is 430 and the required part starts at 720: the usual field
        // at 680 would put its unit at 740, while 640 puts it at 700.
        Length_Row(r, xr - 20, *y, "Übergreifungslänge"_cp, TypedField::LapLength, Q::RequiredAnchorageLength,
                   &m->reqLapLength, width - 260);
        *y += r.step;
    }
}

// One line of the axis distances: the required one, the model's one and,
// with more than one bar, the chosen spacing against its minimum.
void Axis_Line(const Sheet &s, int y, const char *letter, const char *subscript, double *required,
               double *modelValue, bool withSpacing, TypedField spacingField, const char *zeroHint,
               double *minimum, int minimumMode) {
    const int x = s.x + 20;
    Text(s, x, y, "erf", colourBrown);
    Symbol(s, x + 30, y, letter, subscript, colourBrown);
    Field(s, x + 90, y, required, Field_Format(Q::ChosenAxisDistance, 6), colourBrown, &viewShownCell);
    Unit(s, x + 150, y, Unit_Of(Q::ChosenAxisDistance));
    // The required distance stands left of the sign and the model's one right of it, so the good
    // case reads "at most", the reverse of the other rows. A model value that is too small turns
    // red.
    const bool enough = Axis_Distance_Sufficient(*modelValue, *required) != 0;
    if (enough)
        Add_View_Text(s.area, x + 180, y, KVO_GLYPH_AT_MOST, fontNormal, colourBlack, 0);
    else
        Add_View_Text(s.area, x + 180, y, ">", fontBold, colourRed, 0);
    Field(s, x + 195, y, modelValue, Field_Format(Q::ModelAxisDistance, 6), enough ? colourBrown : colourRed,
          &viewShownCell);
    Unit(s, x + 255, y, Unit_Of(Q::ModelAxisDistance));
    if (!withSpacing) return;
    const FieldSpec &spec = Field_Spec(spacingField);
    double *spacing = spec.value(*s.m);
    Text(s, x + 300, y, "mit dem Stababstand");
    Symbol(s, x + 430, y, spec.letter, spec.subscript);
    // Tied to the cell that is always active, so this input doesn't depend on the sheet's own
    // cell.
    Typed(s, spacingField, x + 460, y, &activityCellAlways);
    Unit(s, x + 520, y, spec.range.unit);
    // A spacing below 0.01 counts as not given: the hint replaces the comparison, and the stored
    // minimum keeps its previous value because it isn't computed on this path.
    if (*spacing < 0.01) {
        Hint(s, x + 555, y, zeroHint);
        return;
    }
    *minimum = Get_Min_Main_Tie_Spacing(&s.m->reinforcement, minimumMode, Get_Active_EC2_Annex());
    // The minimum has just been computed for the active annex, so a change of annex shows here
    // only after a new build.
    if (Bar_Spacing_Sufficient(*spacing, *minimum))
        Add_View_Text(s.area, x + 550, y, KVO_GLYPH_AT_LEAST, fontNormal, colourBlack, 0);
    else
        Add_View_Text(s.area, x + 550, y, "<", fontBold, colourRed, 0);
    Field(s, x + 565, y, minimum, Field_Format(Q::MinBarSpacing, 6), colourBrown, &viewShownCell);
    Unit(s, x + 625, y, Unit_Of(Q::MinBarSpacing));
}

void Axis_Distances(const Sheet &s, bool afterAnchorage, int *y) {
    PositionModel *m = s.m;
    ReinforcementChoice &c = m->reinforcement;
    Bold(s, s.x, *y, afterAnchorage ? "erf. Achsabstände"_cp : "erf. Achsabstand");
    *y += s.step;
    // The spacing part appears only when Layer_Spacing_Field_Shown allows it; otherwise the line
    // ends after the model's distance.
    Axis_Line(s, *y, "d", "1k", &c.axisDistanceMainTie, &c.modelAxisDistanceMainTie,
              Layer_Spacing_Field_Shown(&c) != 0, TypedField::LayerSpacing,
              "Stababstand = 0: Mindestabstand je Lage wird berechnet", &minLayerSpacing, 0);
    *y += s.step;
    if (Get_Choice_Sheet_Sections(m).suspensionDistance) {
        // One suspension stirrup has no neighbour and so no spacing; the spacing part needs a
        // count of at least 2.
        Axis_Line(s, *y, "e", "1", &c.axisDistanceSuspension, &c.modelAxisDistanceSuspension,
                  c.suspensionCount > 1, TypedField::SuspensionBarSpacing,
                  "Stababstand = 0: Mindestabstand wird berechnet", &minSuspensionSpacing, 1);
        *y += s.step;
    }
}

} // namespace

int Add_Corbel_Sketch_Item(PositionModel *model, int area, int x0, int y, int mode) {
    int height = 0;
    // Without a sketch nothing is added and the result is 0, which the caller takes as a sign to
    // reserve no room for it.
    if (!Place_Corbel_Sketch(model, mode, &height)) return 0;
    // The item holds the model's address for its drawing callback, so the model has to live as
    // long as the item. Mode 1 draws the reinforcement, any other mode the system.
    Add_View_Draw_Callback(area, x0, y, x0 + kSketchItemWidth, y + height, model,
                           mode == 1 ? Draw_Reinforcement_Sketch : Draw_System_Sketch);
    return height;
}

// Returns the cursor pointer it was given, moved below the section. The order inside matters: old
// table rows are taken first, then a pending reset is served, and only then are values compared
// and shown.
int *Add_Reinforcement_Choice_Section(PositionModel *model, int area, int x, int *y, int lineStep, int gap,
                                      int width) {
    Fill_Diameter_List();
    // The rows of the previous build go into the model before anything is shown.
    Take_Layer_Table(model);
    PositionModel *m = model;
    ReinforcementChoice &c = m->reinforcement;
    Sheet s{m,
            area,
            x,
            lineStep,
            Take_Activity_Cell(cellEnabled),
            Required_Values_Shown(m->onlineCalculation, dialogState.resultsUpToDate),
            Required_Item_Unit(m)};
    Add_View_Check_Box(area, x + 20, *y, "Bewehrung wählen"_cp, fontBold, colourBlack,
                       &m->reinforcementChoiceOn, s.on);
    // With the choice switched off only the check box remains. The layer table was already taken
    // into the model and freed above, so no table is left behind without its rows on the sheet.
    if (!m->reinforcementChoiceOn) {
        *y += lineStep + 10;
        return y;
    }
    // The button reports its click only when it is built again, after the
    // reset would be served: take the pending click now, so that the reset
    // shows at the build right after the click.
    if (actionButtonClicks.clicked == reinterpret_cast<std::intptr_t>(&choiceSheet.resetAnchorageRequest)) {
        // The button is recognised by the address of its request. The click is cleared here so
        // that it isn't reported a second time when the button is added further down.
        actionButtonClicks.clicked = 0;
        choiceSheet.resetAnchorageRequest = 1;
    }
    // Served before the groups are built, since they read the lengths and diameters for both their
    // fields and their comparisons.
    Serve_Reset_Anchorage_Request(m);
    const bool beam = Is_Beam_Corbel(*m);
    const bool single = !beam;
    *y += lineStep;
    // The sketch at the right, from 30 pixels above the line after the check box.
    int right = *y - 30;
    const int sketch = Add_Corbel_Sketch_Item(m, area, width - 440, right, 1);
    // With the cursor at 100, a step of 24 and a sketch 150 high, the right column starts at 70 +
    // 150 + 24 = 244. Without a sketch the 30 pixels are given back and it starts at 100, level
    // with the left one.
    right += sketch > 0 ? sketch + lineStep : 30;

    Add_View_Check_Box(area, x + 40, *y,
                       beam ? "Biegerollendurchmesser berechnen"
                            : "Verankerungslängen/Biegerollendurchmesser berechnen"_cp,
                       fontNormal, colourBlack, &c.computeAnchorage, s.on);
    *y += lineStep;
    // The bond condition is asked only for a single corbel whose anchorage is to be computed. The
    // three buttons share one value: 0 computes it, 1 and 2 set it by hand.
    if (single && c.computeAnchorage) {
        Text(s, x + 40, *y, "Verbundbedingungen");
        Add_View_Radio_Button(area, x + 205, *y, "berechnen", fontNormal, colourBlack, 0, &c.bondCondition,
                              s.on);
        Add_View_Radio_Button(area, x + 305, *y, "gut", fontNormal, colourBlack, 1, &c.bondCondition, s.on);
        Add_View_Radio_Button(area, x + 365, *y, "mäßig"_cp, fontNormal, colourBlack, 2, &c.bondCondition,
                              s.on);
        *y += lineStep;
        // The reset is offered only while the online calculation is on; otherwise its row takes no
        // height.
        if (m->onlineCalculation) {
            Add_View_Rectangle(area, x + 40, *y - 16, x + 420, *y + 8, colourCream);
            Add_Action_Button(area, x + 70, *y, &choiceSheet.resetAnchorageRequest,
                              "Verankerungslängen/Biegerollendurchmesser zurücksetzen"_cp, 0);
            *y += lineStep + 6;
        }
    }
    *y += gap;
    Bold(s, x, *y, "Betondeckung");
    *y += lineStep;
    Cover_Row(s, x, *y, TypedField::CoverVertical, &c.requiredCoverVertical);
    *y += lineStep;
    Cover_Row(s, x, *y, TypedField::CoverHorizontal, &c.requiredCoverHorizontal);
    *y += lineStep + gap;

    Main_Tie_Group(s, y);
    // The data decide which groups appear. A group left out takes neither height nor gap, so the
    // next one moves up.
    const ChoiceSheetSections sections = Get_Choice_Sheet_Sections(m);
    if (sections.inclined) {
        *y += gap;
        Inclined_Group(s, y);
    }
    if (sections.splitting) {
        *y += gap;
        Splitting_Group(s, y);
    }
    if (sections.suspension) {
        *y += gap;
        Suspension_Group(s, y);
    }

    // Goes on from the right cursor, below the sketch, independent of how far the left column has
    // come.
    Longitudinal_Group(s, width, &right);
    if (sections.anchorage) {
        right += gap;
        Anchorage_Group(s, width, &right);
    }
    *y = std::max(*y, right) + gap;
    // These lines run across both columns, so they start below the longer one. With the left
    // cursor at 900, the right at 760 and a gap of 10 they begin at 910.
    Axis_Distances(s, sections.anchorage != 0, y);
    *Take_Activity_Cell(cellEnabled) = 1;
    *y += 10;
    return y;
}

// The table calls this for a row and hands over its record. The fields edit that record and not
// the model, so a change counts there only once Take_Bar_Table_Rows has run.
int Draw_Bar_Table_Row(int, int area, int x, int y, void *record) {
    auto *row = static_cast<BarTableRow *>(record);
    const int yy = y + 10;
    // A column of the table: the row holds the value.
    const FieldSpec &bars = Field_Spec(TypedField::LayerBarCount);
    Add_View_Number_Field(area, x + 77, yy, &row->barCount, bars.format, fontNormal, colourBlue,
                          &activityCellAlways);
    // The range is tied to this record's count, so each row is checked by its own address.
    Add_Field_Range(&row->barCount, bars.range, bars.rule);
    Set_Field_Check_Callback(area, Check_Field_Range);
    Add_View_Text(area, x + 122, yy, KVO_GLYPH_DIAMETER, fontNormal, colourBlack, 0);
    // The diameter can be chosen only when the row's flag is exactly 1; the bar count stays open
    // in every row.
    Add_View_Choice_List(area, x + 142, yy, diameterList, fontNormal, 2, kDiametersOffered,
                         &row->diameterIndex,
                         row->rowEnabled == 1 ? &activityCellAlways : &activityCellNever);
    return 1;
}

// Asks the tables in slot order and stops at the first result of 1 or 2, so later slots wait for
// the next call. Without any table the result is 0.
int Handle_Bar_Table_Mouse() {
    int last = 0;
    for (int slot = 0; slot < kBarTableSlots; ++slot) {
        if (barTableSet.barTables[slot] < 0) continue;
        last = Handle_Table_Mouse(barTableSet.barTables[slot]);
        // A 1 from the table becomes -1 for the caller, whereas a 2 is passed on unchanged.
        if (last == 1) return -1;
        if (last == 2) return 2;
    }
    return last;
}

// Copies the rows into the model but keeps the table, so it can run repeatedly between builds,
// unlike Take_Layer_Table.
void Write_Back_Bar_Tables(PositionModel *model) {
    const int table = barTableSet.barTables[0];
    if (table < 0 || barTableSet.barTableStale[0] || model == nullptr) return;
    // A beam corbel's rules set its main tie: the layers of the single corbel
    // are no longer the model's and would come back at every copy.
    if (Is_Beam_Corbel(*model)) {
        // The mark stays until the next build frees the table. The old layers are therefore
        // dropped even if the model has become a single corbel again by then.
        barTableSet.barTableStale[0] = true;
        return;
    }
    std::vector<BarTableRow> rows;
    for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
        rows.push_back(*static_cast<BarTableRow *>(r));
    Take_Bar_Table_Rows(&model->reinforcement, rows.data(), static_cast<int>(rows.size()));
}

// For use when the model's layers were replaced from elsewhere: the tables stay shown, but their
// rows no longer reach the model, and the next build makes them anew from it. Edits not yet
// written back are lost.
void Drop_Bar_Tables_At_Next_Build() {
    // Only existing tables are marked; a mark on an empty slot would not belong to any table.
    for (int slot = 0; slot < kBarTableSlots; ++slot)
        if (barTableSet.barTables[slot] >= 0) barTableSet.barTableStale[slot] = true;
}

// Frees without taking the rows. Whoever needs the edits has to call Write_Back_Bar_Tables first.
void Free_Bar_Tables() {
    for (int table : barTableSet.barTables)
        if (table >= 0) Free_Table_Editor(table);
    // Puts handles and stale marks back together, so no freed handle can be used again.
    barTableSet = BarTableSet{};
}

void Reset_Reinforcement_Sheet() {
    Free_Bar_Tables();
    Reset_Choice_Sheet_State();
    // The next build fills the list again before it places a choice.
    diameterListFilled = false;
    minLayerSpacing = minSuspensionSpacing = 0;
}
