// The screen palette (fonts and colour indices the dialogs draw with, filled
// once after the host's graphics have started) and the activity cells, the
// ring of ints from which page builders take the enable flag of each item.
#pragma once

extern int cellEnabled;
extern int cellDisabled;
extern int fontLargeBold;
extern int fontBold;
extern int fontNormal;
extern int fontSmall;
extern int colourBlack;
extern int colourWhite;
extern int colourGrey130;
extern int colourHost21;
extern int colourHostText;
extern int colourGrey192;
extern int colourBrown;
extern int colourBlue;
extern int colourBrown2;
extern int colourRed;
extern int colourGreen;
extern int colourOrange;
extern int colourDarkRed;
extern int colourDarkRed2;
extern int colourLavender;
extern int colourLavender2;
extern int colourSage;
extern int colourSageDark;
extern int colourMint;
extern int colourMint2;
extern int colourPeach;
extern int colourRose;
extern int colourRose2;
extern int colourSalmon;
extern int colourCream;
extern int colourKhaki;
extern int colourGrey224;
extern int colourGrey180;
extern int colourGrey233;
extern int colourBlueGrey;
extern int colourApricot;
extern int colourGrey160;

void Init_Screen_Palette();

inline constexpr int kActivityCells = 1000;
extern int activityCells[kActivityCells];
extern int activityCellIndex;
// Constant cells of items that are never, or always, editable.
extern int activityCellNever;
extern int activityCellAlways;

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
