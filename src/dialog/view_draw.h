// Drawing of view areas: the background, the optional sunken frame and every
// item in creation order through the host's pixel calls. Fields are drawn on
// white in dotted frames, disabled items in grey, check boxes and radio texts
// with the toolkit's own glyph masks.
#pragma once

#include <cstdint>

struct ViewArea;
struct ViewItem;

// The one-bit glyphs (2 bytes per row, high bit leftmost).
struct ViewGlyph {
    int width, height;
    unsigned char bits[26];
};
extern const ViewGlyph kGlyphCheckOn, kGlyphCheckOff, kGlyphRadioOn, kGlyphRadioOff, kGlyphDropDown,
    kGlyphUpButton, kGlyphOpenMarker;
void Draw_Glyph(const ViewGlyph &glyph, int x0, int y0);

// Colour indices fetched once: grey of disabled items, black, white.
int View_Grey();
int View_Black();
int View_White();

// Draws the area into the screen window with the content scrolled by (scrollX, scrollY).
void Draw_View_Items(int scrollX, int scrollY, int x0, int y0, int x1, int y1, ViewArea *area);
// The host's repaint callback of a view area; the user data is the slot.
void Redraw_View_Area(int scrollX, int scrollY, int x0, int y0, int x1, int y1, std::intptr_t slot);
// Redraws an active area at the host's current scroll position.
void Redraw_View_Area_Now(int area);
// Pixel width of the first n characters in the current font.
int Get_Text_Prefix_Width(const char *text, int n);
// Width w of a field's box as drawn (the shown text rounded up to even;
// a choice list its field width rounded up to even).
int Field_Box_Width(const ViewItem *item);
// The text a number field shows: its value in its format, cut to the
// length the format gives for 0.0.
void Number_Field_Text(const ViewItem *item, char *buffer, int size);
// A picture button's cell (0 inactive, 1 normal, 2 hover, 3 pressed) at its
// screen rectangle, clipped to the screen window X0..Y1.
void Draw_Picture_Button_Cell(const ViewItem *item, int cell, int x0, int y0, int X0, int Y0, int X1, int Y1);
// What stands for a button whose picture is missing, so that it can still be
// found: a flat frame holding the first word of its tooltip (as much of it as
// fits), grey while inactive, tinted while the mouse is on it.
void Draw_Picture_Placeholder(int x0, int y0, int x1, int y1, const char *tooltip, bool inactive, bool hover);
// The dotted frame of fields (black when enabled, else grey).
void Draw_Dotted_Frame(int x0, int y0, int x1, int y1, int colour);
// 1 when an item's enable pointer allows it (a null pointer counts as enabled).
int View_Item_Enabled(const ViewItem *item);
// The enable cell of a displayed value (a result beside the input): never
// editable like a switched-off field, but drawn in the item's own colour.
extern int &viewShownCell; // a reference into the toolkit's record
