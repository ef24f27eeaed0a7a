#include "dialog/screen_palette.h"

#include "dialog/view_area.h"
#include "host/pixels.h"

int cellEnabled, cellDisabled, fontLargeBold, fontBold, fontNormal, fontSmall;
int colourBlack, colourWhite, colourGrey130, colourHost21, colourHostText, colourGrey192, colourBrown,
    colourBlue, colourBrown2, colourRed, colourGreen, colourOrange, colourDarkRed, colourDarkRed2,
    colourLavender, colourLavender2, colourSage, colourSageDark, colourMint, colourMint2, colourPeach,
    colourRose, colourRose2, colourSalmon, colourCream, colourKhaki, colourGrey224, colourGrey180,
    colourGrey233, colourBlueGrey, colourApricot, colourGrey160;

int activityCells[kActivityCells];
int activityCellIndex = -1;
int activityCellNever = 0;
int activityCellAlways = 1;

void Init_Screen_Palette() {
    cellEnabled = 1;
    cellDisabled = 0;
    fontLargeBold = kDialogFontLarge | kFontBold;
    fontBold = kDialogFont | kFontBold;
    fontNormal = kDialogFont;
    fontSmall = kDialogFontSmall;
    colourBlack = Nearest_RGB_Color(0, 0, 0);
    colourWhite = Nearest_RGB_Color(255, 255, 255);
    colourGrey130 = Nearest_RGB_Color(130, 130, 130);
    colourHost21 = GetKVOColor(-21);
    colourHostText = GetKVOColor(-1);
    colourGrey192 = Nearest_RGB_Color(192, 192, 192);
    colourBrown = Nearest_RGB_Color(128, 64, 0);
    colourBlue = Nearest_RGB_Color(4, 2, 252);
    colourBrown2 = Nearest_RGB_Color(128, 64, 0);
    colourRed = Nearest_RGB_Color(255, 0, 0);
    colourGreen = Nearest_RGB_Color(0, 128, 0);
    colourOrange = Nearest_RGB_Color(255, 128, 0);
    colourDarkRed = Nearest_RGB_Color(170, 0, 0);
    colourDarkRed2 = Nearest_RGB_Color(177, 0, 0);
    colourLavender = Nearest_RGB_Color(213, 213, 255);
    colourLavender2 = Nearest_RGB_Color(196, 196, 255);
    colourSage = Nearest_RGB_Color(196, 217, 196);
    colourSageDark = Nearest_RGB_Color(125, 172, 125);
    colourMint = Nearest_RGB_Color(219, 232, 219);
    colourMint2 = Nearest_RGB_Color(230, 238, 230);
    colourPeach = Nearest_RGB_Color(255, 231, 206);
    colourRose = Nearest_RGB_Color(255, 196, 196);
    colourRose2 = Nearest_RGB_Color(255, 231, 231);
    colourSalmon = Nearest_RGB_Color(255, 100, 100);
    colourCream = Nearest_RGB_Color(255, 255, 196);
    colourKhaki = Nearest_RGB_Color(228, 228, 196);
    colourGrey224 = Nearest_RGB_Color(224, 224, 224);
    colourGrey180 = Nearest_RGB_Color(180, 180, 180);
    colourGrey233 = Nearest_RGB_Color(233, 233, 233);
    colourBlueGrey = Nearest_RGB_Color(192, 192, 214);
    colourApricot = Nearest_RGB_Color(255, 219, 183);
    colourGrey160 = Nearest_RGB_Color(160, 160, 160);
}

void Reset_Activity_Cells() {
    activityCellIndex = -1;
    for (int &cell : activityCells)
        cell = 0;
}

int *Take_Activity_Cell(int value) {
    activityCellIndex = activityCellIndex == kActivityCells - 1 ? 0 : activityCellIndex + 1;
    activityCells[activityCellIndex] = value;
    return &activityCells[activityCellIndex];
}

// Strict comparisons: the bounds stay, and a NaN passes unchanged.
double *Clamp_Not_Negative(double *value) {
    if (value && *value < 0) *value = 0;
    return value;
}

double *Clamp_Min_One(double *value) {
    if (value && *value < 1) *value = 1;
    return value;
}

double *Clamp_Zero_to_One(double *value) {
    if (!value) return value;
    if (*value < 0) *value = 0;
    if (*value > 1) *value = 1;
    return value;
}

double *Make_Absolute(double *value) {
    if (value && *value < 0) *value = -*value;
    return value;
}

double *Clamp_Zero_to_Ten(double *value) {
    if (!value) return value;
    if (*value < 0) *value = 0;
    if (*value > 10) *value = 10;
    return value;
}
