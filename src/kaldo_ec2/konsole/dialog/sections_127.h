// The parts of the input sheets that follow from the model alone, so that
// the page builders only place what these decide: the exchange of member
// height and width when a beam corbel changes its system, and the items and
// flowing layout of the required-reinforcement summary of sheet 1.
#pragma once

#include <vector>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/model/quantities_127.h"

// Before the geometry section is built: a beam corbel whose system changed
// since the last build exchanges memberHeight and memberWidth, so the
// numbers shown as b and h stay in their places; the system is remembered.
void Exchange_Member_Sizes_On_System_Change(PositionModel *model);

enum class RequiredItemKind {
    Field,     // "erf A" with the subscript, a never-editable field in its quantity's decimals and the unit
    Failed,    // "erf A" with the subscript and " XXX" in red bold
    LabelOnly, // "erf A" with the subscript alone
    LeverZ3,   // "bei max" z_3 with its field and "cm"
};
struct RequiredItem {
    RequiredItemKind kind;
    const char *subscript; // "s,h" ..., "3" for the lever arm
    double value;
    int width; // pixels the item takes in the row
    int x, y;  // placed by Flow_Required_Items
    // whose decimals the field shows, the report's for the same value
    Quantity quantity = Quantity::RequiredTieArea;
};
inline constexpr int kRequiredItemWidth = 165;
inline constexpr int kRequiredFailedWidth = 100;

// Empty unless online calculation is on and the results belong to the
// input; a failed design shows what the report prints all the same.
std::vector<RequiredItem> Collect_Required_Items(const PositionModel *model, int resultsCurrent);
// Places the items in a row from x + 30 one line below y (two lines when
// that start lies beyond width - 174), wrapping whenever the next item would
// start at or beyond width - 174; returns the y of the last row.
int Flow_Required_Items(std::vector<RequiredItem> *items, int x, int y, int lineStep, int width);
// "cm²/m" for a beam corbel, else "cm²" (CP850).
const char *Required_Item_Unit(const PositionModel *model);
// The catalogue's area unit, per metre ("cm²/m") or not.
const char *Area_Unit_Text(bool perMetre);

// The longer tooltip of the component import button (a buffer of the
// module) and its two companion numbers 10610 and 0.
const char *Get_Import_Button_Tooltip(int *first, int *second);

// ---- the choice lists of the input sheets (texts exactly as stored) ----
// The colour an entry is drawn in; the page maps it to its palette.
enum class ChoiceColour { Black, Grey, Green, DarkRed, Red };
struct SheetChoice {
    const char *text; // CP850
    ChoiceColour colour;
};
struct SheetChoiceList {
    const SheetChoice *entries;
    int count;
};
enum class SheetList {
    Norm,
    Steel,
    Concrete,
    DesignSituation,
    ConcreteAttack,
    CorbelSystem,
    CorbelExecution,
    CorbelConnection,
    DesignMethod, // the methods the dialog offers, at their stored values
    ForceUnit,
};
SheetChoiceList Get_Sheet_Choice_List(SheetList list);
