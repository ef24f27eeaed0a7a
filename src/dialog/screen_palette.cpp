/*
 * Keeps the colours, fonts and cell values of the dialogs in one private structure, which other
 * code reads through constant references. Init_Screen_Palette fills it from the host; until then
 * the references show the structure's initial values. The activity cells are a separate ring of
 * integers in toolkit::state, handed out by address. The functions at the end limit a double in
 * place and return the same pointer, so a call can stand inside an expression.
 */
#include "dialog/screen_palette.h"

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "host/pixels.h"

namespace {

// Initialised at compile time, so static initialisers in other source files can read it whatever
// order they run in.
constinit ScreenPalette palette;

} // namespace

const ScreenPalette &Screen_Palette() { return palette; }

// Each reference is bound to its field once. Filling the palette again changes the values behind
// the references but not their addresses, so a stored address such as &cellEnabled stays good.
const int &cellEnabled = palette.cellEnabled;
const int &cellDisabled = palette.cellDisabled;
const int &fontLargeBold = palette.fontLargeBold;
const int &fontBold = palette.fontBold;
const int &fontNormal = palette.fontNormal;
const int &fontSmall = palette.fontSmall;
const int &colourBlack = palette.colourBlack;
const int &colourWhite = palette.colourWhite;
const int &colourGrey130 = palette.colourGrey130;
const int &colourHost21 = palette.colourHost21;
const int &colourHostText = palette.colourHostText;
const int &colourGrey192 = palette.colourGrey192;
const int &colourBrown = palette.colourBrown;
const int &colourBlue = palette.colourBlue;
const int &colourBrown2 = palette.colourBrown2;
const int &colourRed = palette.colourRed;
const int &colourGreen = palette.colourGreen;
const int &colourOrange = palette.colourOrange;
const int &colourDarkRed = palette.colourDarkRed;
const int &colourDarkRed2 = palette.colourDarkRed2;
const int &colourLavender = palette.colourLavender;
const int &colourLavender2 = palette.colourLavender2;
const int &colourSage = palette.colourSage;
const int &colourSageDark = palette.colourSageDark;
const int &colourMint = palette.colourMint;
const int &colourMint2 = palette.colourMint2;
const int &colourPeach = palette.colourPeach;
const int &colourRose = palette.colourRose;
const int &colourRose2 = palette.colourRose2;
const int &colourSalmon = palette.colourSalmon;
const int &colourCream = palette.colourCream;
const int &colourKhaki = palette.colourKhaki;
const int &colourGrey224 = palette.colourGrey224;
const int &colourGrey180 = palette.colourGrey180;
const int &colourGrey233 = palette.colourGrey233;
const int &colourBlueGrey = palette.colourBlueGrey;
const int &colourApricot = palette.colourApricot;
const int &colourGrey160 = palette.colourGrey160;

// A reference to the whole array, not a pointer, so that its length is known to the range loop in
// Reset_Activity_Cells.
int (&activityCells)[kActivityCells] = toolkit::state.activity.cells;
int &activityCellIndex = toolkit::state.activity.index;
int &activityCellNever = toolkit::state.activity.never;
int &activityCellAlways = toolkit::state.activity.always;

// Collects everything in a local copy and assigns it at the end, so the references never show a
// half-filled palette during the host calls. Running it again looks up every colour anew.
void Init_Screen_Palette() {
    ScreenPalette p;
    p.cellEnabled = 1;
    p.cellDisabled = 0;
    // The size value and the style bit are combined into one font number.
    p.fontLargeBold = kDialogFontLarge | kFontBold;
    p.fontBold = kDialogFont | kFontBold;
    p.fontNormal = kDialogFont;
    p.fontSmall = kDialogFontSmall;
    p.colourBlack = Nearest_RGB_Color(0, 0, 0);
    p.colourWhite = Nearest_RGB_Color(255, 255, 255);
    p.colourGrey130 = Nearest_RGB_Color(130, 130, 130);
    // Host colours are requested by negative number, not by RGB value. This one can be replaced
    // later through Set_Screen_Host_Colour.
    p.colourHost21 = GetKVOColor(-21);
    p.colourHostText = GetKVOColor(-1);
    p.colourGrey192 = Nearest_RGB_Color(192, 192, 192);
    p.colourBrown = Nearest_RGB_Color(128, 64, 0);
    p.colourBlue = Nearest_RGB_Color(4, 2, 252);
    // Same RGB value as colourBrown, kept under its own name; changing one does not change the
    // other.
    p.colourBrown2 = Nearest_RGB_Color(128, 64, 0);
    p.colourRed = Nearest_RGB_Color(255, 0, 0);
    p.colourGreen = Nearest_RGB_Color(0, 128, 0);
    p.colourOrange = Nearest_RGB_Color(255, 128, 0);
    p.colourDarkRed = Nearest_RGB_Color(170, 0, 0);
    p.colourDarkRed2 = Nearest_RGB_Color(177, 0, 0);
    p.colourLavender = Nearest_RGB_Color(213, 213, 255);
    p.colourLavender2 = Nearest_RGB_Color(196, 196, 255);
    p.colourSage = Nearest_RGB_Color(196, 217, 196);
    p.colourSageDark = Nearest_RGB_Color(125, 172, 125);
    p.colourMint = Nearest_RGB_Color(219, 232, 219);
    p.colourMint2 = Nearest_RGB_Color(230, 238, 230);
    p.colourPeach = Nearest_RGB_Color(255, 231, 206);
    p.colourRose = Nearest_RGB_Color(255, 196, 196);
    p.colourRose2 = Nearest_RGB_Color(255, 231, 231);
    p.colourSalmon = Nearest_RGB_Color(255, 100, 100);
    p.colourCream = Nearest_RGB_Color(255, 255, 196);
    p.colourKhaki = Nearest_RGB_Color(228, 228, 196);
    p.colourGrey224 = Nearest_RGB_Color(224, 224, 224);
    p.colourGrey180 = Nearest_RGB_Color(180, 180, 180);
    p.colourGrey233 = Nearest_RGB_Color(233, 233, 233);
    p.colourBlueGrey = Nearest_RGB_Color(192, 192, 214);
    p.colourApricot = Nearest_RGB_Color(255, 219, 183);
    p.colourGrey160 = Nearest_RGB_Color(160, 160, 160);
    palette = p;
}

// Replaces a single entry. The next Init_Screen_Palette overwrites it with the host's colour
// again.
void Set_Screen_Host_Colour(int colour) { palette.colourHost21 = colour; }

void Reset_Activity_Cells() {
    // One before the first cell, so the next Take_Activity_Cell hands out cell 0.
    activityCellIndex = -1;
    for (int &cell : activityCells)
        cell = 0;
}

// Hands out the cells in turn and starts over after the last one. An address stays meaningful only
// until kActivityCells further calls have been made; then the same cell gets a new value, and
// anything still holding the old address sees it.
int *Take_Activity_Cell(int value) {
    activityCellIndex = activityCellIndex == kActivityCells - 1 ? 0 : activityCellIndex + 1;
    activityCells[activityCellIndex] = value;
    return &activityCells[activityCellIndex];
}

// Strict comparisons: the bounds stay, and a NaN passes unchanged.
double *Clamp_Not_Negative(double *value) {
    // A null pointer is passed through. -0.5 becomes 0.
    if (value && *value < 0) *value = 0;
    return value;
}

// Raises anything below 1, so 0.25 and -3 both become 1; larger values have no upper limit.
double *Clamp_Min_One(double *value) {
    if (value && *value < 1) *value = 1;
    return value;
}

double *Clamp_Zero_to_One(double *value) {
    if (!value) return value;
    // At most one of the two limits applies: -0.2 becomes 0 and 1.7 becomes 1.
    if (*value < 0) *value = 0;
    if (*value > 1) *value = 1;
    return value;
}

// Changes the sign only below zero: -3.5 becomes 3.5, while a negative zero is not less than 0 and
// stays.
double *Make_Absolute(double *value) {
    if (value && *value < 0) *value = -*value;
    return value;
}

// Works like Clamp_Zero_to_One with the upper limit 10, so 12.5 becomes 10 and 7 stays.
double *Clamp_Zero_to_Ten(double *value) {
    if (!value) return value;
    if (*value < 0) *value = 0;
    if (*value > 10) *value = 10;
    return value;
}
