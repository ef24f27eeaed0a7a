// The rules of the reinforcement choice sheet ("Bewehrung wählen") that need
// no dialog: when required values are shown and how each comparison is
// signed and coloured, the bar counts taken from the layer table, the reset
// of the chosen anchorage lengths and bending-roller diameters, and which
// groups and fields the sheet holds for the corbel's configuration. The page
// of view items is built on these.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "nad/nad_ec2.h"

// Row record of the layer table of the main tie.
struct BarTableRow {
    double barCount;   // bars of the layer
    int diameterIndex; // bar table 0..11 = 6 .. 32 mm
    int rowEnabled;    // 1: the diameter choice is editable
};

// A new layer appended in the table: 0 bars of 12 mm.
inline constexpr BarTableRow kNewBarTableRow = {0, 5, 1};

// What the sheet's buttons ask for, served at the next build of the sheet.
// Reset_Choice_Sheet_State puts it back to these values.
struct ChoiceSheetState {
    int resetAnchorageRequest = 0; // the reset button of the anchorage lengths
};
extern ChoiceSheetState choiceSheet;

// Required values, their signs and the main tie's and inclined bars' anchor
// plate warnings appear only with online calculation on and results up to
// date; a failed design shows them too, as the report compares them.
int Required_Values_Shown(int onlineCalculation, int resultsUpToDate);

// The sign in front of a required value.
enum class ComparisonSign {
    None,    // no sign
    AtLeast, // the sign >= (byte 0xF2) in black
    Below    // "<" in red bold
};

// How one "erf" row of the sheet is drawn.
struct RequiredRow {
    int shown; // 0: the row is left out
    ComparisonSign sign;
    int missing;      // 1: "XXX" in red bold stands for a failed value
    int insufficient; // 1: the required value in red, else brown
};

// Provided area P against the required area R.
RequiredRow Compare_Required_Area(double provided, double required, int resultsShown);
// A chosen anchorage length or bending-roller diameter V against R.
RequiredRow Compare_Required_Length(double chosen, double required, int resultsShown);
// A chosen cover against the required one: shown whenever R > 0.01, also
// without valid results.
RequiredRow Compare_Required_Cover(double chosen, double required);

// The chosen bar spacing of the layers (or of the suspension stirrups)
// against its minimum: 1 for the sign >=, 0 for a red "<".
int Bar_Spacing_Sufficient(double chosen, double minimum);
// The axis distance of the calculation model against the one the chosen bars
// need: 1 for the sign <= (byte 0xF3), 0 for a red ">".
int Axis_Distance_Sufficient(double modelDistance, double requiredDistance);

// Bars of a layer as typed in the table: 1.95 is taken as 2. Bounded to the
// counts a file may hold, so that any typed number gives a sane int.
int Bar_Count_Of_Row(double barCount);
// The table rows into the main-tie layers: at most kMainTieLayersMax are
// taken; the layer count becomes the number taken.
void Take_Bar_Table_Rows(ReinforcementChoice *choice, const BarTableRow *rows, int count);
// One row per main-tie layer into rows (room for kMainTieLayersMax); the count.
int Make_Bar_Table_Rows(const ReinforcementChoice *choice, BarTableRow *rows);

// Every chosen anchorage length and bending-roller diameter takes its
// required value where that exceeds 0.01; the others stay.
void Reset_Chosen_Anchorage(PositionModel *model);
// Serves a pending reset request at the build of the sheet and clears it.
void Serve_Reset_Anchorage_Request(PositionModel *model);

// The layer-spacing field stands only with more than one main-tie layer.
int Layer_Spacing_Field_Shown(const ReinforcementChoice *choice);

// The groups the sheet holds for the corbel's configuration.
struct ChoiceSheetSections {
    int inclined;           // "Schrägbewehrung": indirect load
    int splitting;          // "Spaltzugbewehrung": single corbel
    int suspension;         // "Aufhängebewehrung"
    int anchorage;          // "Verankerung": single support corbel or corbel at a beam
    int suspensionDistance; // second line of the axis distances
};
ChoiceSheetSections Get_Choice_Sheet_Sections(const PositionModel *model);

// The red anchor-plate warnings of the sheet: the main tie's and the
// inclined bars' need valid results; the beam tie's stands in the anchorage
// group whenever the last design asked for it.
struct AnchorPlateWarnings {
    int mainTie, inclined, beamTie;
};
AnchorPlateWarnings Get_Anchor_Plate_Warnings(const PositionModel *model, int resultsShown);

// Back to the start of a process (tests).
void Reset_Choice_Sheet_State();
