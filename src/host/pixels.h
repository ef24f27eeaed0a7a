// Pixel graphics, fonts and colours of the stand-in. Nothing is drawn: every
// primitive is appended to the call log (host/testing.h), and the font has
// fixed metrics so that layouts are deterministic.
#pragma once

extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

struct PxExtent {
    int left, top, right, bottom;
};

void Init_RFont();
// Selects a font (the previous one is kept on a stack).
void Pop_RFont(int font);
// Restores the font selected before the last Pop_RFont.
void Push_RFont();
int Current_RFont();

// Width is length times RFONT_WIDTH, height RFONT_HEIGHT.
PxExtent pxQTxX(const char *text, int length);

int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);

void pxFgc(int colour);
int pxQFgc();
// The host's colour index of button faces.
extern int BUTTON_CI;
// The drawing buffer switch: sets the mode, returns the previous one.
int pxBuff(int mode);
void pxLine(int x1, int y1, int x2, int y2);
void pxRect(int x1, int y1, int x2, int y2);
void pxFill(int x1, int y1, int x2, int y2);
void pxText(int x, int y, const char *text, int length);
