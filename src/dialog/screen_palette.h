// The screen palette (fonts and colour indices the dialogs draw with, filled
// once after the host's graphics have started) and the activity cells, the
// ring of ints from which page builders take the enable flag of each item.
#pragma once

// The palette as Init_Screen_Palette built it (zeros before); the names
// below are read-only views of its fields.
struct ScreenPalette {
    int cellEnabled = 0;
    int cellDisabled = 0;
    int fontLargeBold = 0;
    int fontBold = 0;
    int fontNormal = 0;
    int fontSmall = 0;
    int colourBlack = 0;
    int colourWhite = 0;
    int colourGrey130 = 0;
    int colourHost21 = 0;
    int colourHostText = 0;
    int colourGrey192 = 0;
    int colourBrown = 0;
    int colourBlue = 0;
    int colourBrown2 = 0;
    int colourRed = 0;
    int colourGreen = 0;
    int colourOrange = 0;
    int colourDarkRed = 0;
    int colourDarkRed2 = 0;
    int colourLavender = 0;
    int colourLavender2 = 0;
    int colourSage = 0;
    int colourSageDark = 0;
    int colourMint = 0;
    int colourMint2 = 0;
    int colourPeach = 0;
    int colourRose = 0;
    int colourRose2 = 0;
    int colourSalmon = 0;
    int colourCream = 0;
    int colourKhaki = 0;
    int colourGrey224 = 0;
    int colourGrey180 = 0;
    int colourGrey233 = 0;
    int colourBlueGrey = 0;
    int colourApricot = 0;
    int colourGrey160 = 0;
};
const ScreenPalette &Screen_Palette();

extern const int &cellEnabled;
extern const int &cellDisabled;
extern const int &fontLargeBold;
extern const int &fontBold;
extern const int &fontNormal;
extern const int &fontSmall;
extern const int &colourBlack;
extern const int &colourWhite;
extern const int &colourGrey130;
extern const int &colourHost21;
extern const int &colourHostText;
extern const int &colourGrey192;
extern const int &colourBrown;
extern const int &colourBlue;
extern const int &colourBrown2;
extern const int &colourRed;
extern const int &colourGreen;
extern const int &colourOrange;
extern const int &colourDarkRed;
extern const int &colourDarkRed2;
extern const int &colourLavender;
extern const int &colourLavender2;
extern const int &colourSage;
extern const int &colourSageDark;
extern const int &colourMint;
extern const int &colourMint2;
extern const int &colourPeach;
extern const int &colourRose;
extern const int &colourRose2;
extern const int &colourSalmon;
extern const int &colourCream;
extern const int &colourKhaki;
extern const int &colourGrey224;
extern const int &colourGrey180;
extern const int &colourGrey233;
extern const int &colourBlueGrey;
extern const int &colourApricot;
extern const int &colourGrey160;

void Init_Screen_Palette();
// The host's colour 21 once the print colour table has placed it.
void Set_Screen_Host_Colour(int colour);

inline constexpr int kActivityCells = 1000;
// The ring and the two constant cells are in the toolkit's record.
extern int (&activityCells)[kActivityCells];
extern int &activityCellIndex;
// Constant cells of items that are never, or always, editable.
extern int &activityCellNever;
extern int &activityCellAlways;

void Reset_Activity_Cells();
// Takes the next cell of the ring (999 wraps to 0), writes the value into it
// (cellEnabled or cellDisabled) and returns it as an item's enable pointer.
int *Take_Activity_Cell(int value);

// ---- Check callbacks of number fields: correct the value in place ----
double *Clamp_Not_Negative(double *value);
double *Clamp_Min_One(double *value);
double *Clamp_Zero_to_One(double *value);
double *Make_Absolute(double *value);
double *Clamp_Zero_to_Ten(double *value);
