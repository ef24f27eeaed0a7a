// Pixel graphics, fonts and colours of the stand-in on one host screen of
// NPIXEL_X × NPIXEL_Y. Every call is appended to the pixel call log
// (host/testing.h, e.g. "pxLine 1 2 3 4") and handed to the drawing backend;
// the fonts are rendered at build time, so that layouts are deterministic.
#pragma once

#include <cstdint>

extern int NPIXEL_X;
extern int NPIXEL_Y;
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Colour indices of black and white (the program may set them itself).
extern int BLACK_CI;
extern int WHITE_CI;
// The host's colour index of button faces.
extern int BUTTON_CI;

struct PxExtent {
    int left, top, right, bottom;
};

// Graphics mode of the interactive host (the refresh run never calls them).
void Init_Grafik_Mode();
void Exit_Grafik_Mode();

// The dialog fonts: the family bit and a size, drawn in faces of 10, 13, 8,
// 12, 11 and 14 pixels; style bits above 0xffff keep the face.
inline constexpr int kDialogFontFamily = 0x1000;
inline constexpr int kDialogFont = kDialogFontFamily;           // 10 px: labels, fields, lists
inline constexpr int kDialogFontLarge = kDialogFontFamily + 1;  // 13 px
inline constexpr int kDialogFontSmall = kDialogFontFamily + 2;  // 8 px: indices and notes
inline constexpr int kDialogFontMiddle = kDialogFontFamily + 3; // 12 px
inline constexpr int kDialogFontTitle = kDialogFontFamily + 4;  // 11 px: the annex pages' titles
inline constexpr int kDialogFontBig = kDialogFontFamily + 5;    // 14 px
// The annex pages' table captions; the stand-in draws this size in the 10 px face.
inline constexpr int kDialogFontCaption = kDialogFontFamily + 6;

void Init_RFont();
// Selects a font (the previous one is kept on a stack).
void Pop_RFont(int font);
// Restores the font selected before the last Pop_RFont.
void Push_RFont();
int Current_RFont();
// Selects a font without touching the stack (pxSFnt is the same).
void Set_RFont(int font);
void pxSFnt(int font);

// The extent of the first length bytes of text in the selected font: its
// width and RFONT_HEIGHT. RFONT_HEIGHT, RFONT_WIDTH (the width of a digit) and
// RFONT_SPACE follow the selected font; font 0 has 16, 8 and 4.
PxExtent pxQTxX(const char *text, int length);

// Colour indices: a 6 × 6 × 6 colour cube from 16 on.
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);
// The colour index of a host colour number (negative: -1 sheet face,
// -2 light edge, -3 shadow, -15 dark shadow); an index passes unchanged.
int GetKVOColor(int hostColour);
// The red, green and blue of a colour index or host colour number (indices
// 0..15: the classic 16-colour palette, 7 light grey; above the cube: black).
void pxQCR(int colour, int *red, int *green, int *blue);

void pxFgc(int colour);
int pxQFgc();
// The drawing buffer switch: sets the mode, returns the previous one.
int pxBuff(int mode);
// Shows what was drawn (the window backend repaints).
void pxFlsh();

// The clip window (inclusive screen rectangle); the whole screen at start.
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int *x0, int *y0, int *x1, int *y1);

// Line style of the following lines: 0 solid, 2 dashed, 4 the strut style.
void pxSLn(int style);
// A user line pattern of 32 bits (0xaaaaaaaa dotted); pxSLn(0) ends it.
void pxSULn(unsigned int pattern);
// Raster operation of the following primitives: 0 copy, 3 xor.
void pxSBop(int operation);

void pxLine(int x1, int y1, int x2, int y2);
// A line of the given width in pixels.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Filled rectangle in the drawing colour.
void pxRect(int x1, int y1, int x2, int y2);
// Filled rectangle (the older call of the same meaning).
void pxFill(int x1, int y1, int x2, int y2);
// Filled polygon of n points.
void pxFill(int n, const int *xs, const int *ys);
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);
// Arc: the host's arguments (two radii-like values, centre, start and end
// point, direction flag) are passed on unchanged.
void pxArc(int a, int b, int xc, int yc, int xs, int ys, int xe, int ye, int flag);
void pxCrcl(int x, int y, int radius);
// One-bit mask over (x0, y0)-(x1, y1), rows of bytesPerRow bytes, high bit
// first; set bits are drawn in the drawing colour.
void pxMask(int x0, int y0, int x1, int y1, const unsigned char *bits, int bytesPerRow);
void pxDot(int x, int y);

// Text at the baseline (x, y).
void pxText(int x, int y, const char *text, int length);
// Text in the box (x0, y0)-(x1, y1) by the alignment code: 17 left at
// (x0, y0), 18 centred on (x0, y0); rotations add 256 (90°), 512 (180°),
// 1024 (270°) to the code.
void pxBTxt(int x0, int y0, int x1, int y1, const char *text, int length, int code);

// Fill patterns of the following fills (pxRect, pxFill, pxTri): pxSUFA sets
// a user pattern of 16 rows of 16 bits (bit 15 the row's left pixel; clear
// bits leave the screen as it was), pxSFA(0) fills solid again. The host's
// numbered patterns are not drawn here: every number fills solid.
void pxSUFA(const unsigned short rows[16]);
void pxSFA(int pattern);

// Graphic texts: character height in pixels (pxChH; 0 the font's own),
// width factor (pxExpF), room between characters in character heights
// (pxSpac) and orientation (pxOrnt, radians: pi is upright text; the text
// runs along (-cos a, sin a) on the screen, so pi - a follows a line drawn
// at the angle a with y downwards). pxQGTX measures a text with them
// (unturned), pxGBTt draws it: code 210 starts the text at (x0, y0) with its
// middle line through that point; other codes centre it on the box.
void pxChH(double height);
void pxExpF(double expansion);
void pxSpac(double spacing);
void pxOrnt(double angle);
PxExtent pxQGTX(const char *text, int length);
void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int length, int code);

// Saves the screen under the rectangle; returns a handle for
// Restore_Screen_Rectangle (0 when nothing could be saved).
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
// Puts the saved block back where it was and releases it.
void Restore_Screen_Rectangle(int handle);
