// How the stand-in draws its own sheet elements into the host screen, and
// where each element answers the mouse (not for callers outside src/host).
// Plain and flat: faces, one-pixel frames, the screen font. Nothing here goes
// to the pixel call log, which records only what the program draws.
#pragma once

#include <string>
#include <vector>

#include "host/testing.h"

namespace kvo::host::detail {

struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // inclusive; empty when x1 < x0
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The element's rectangle on the sheet (add the displacement for the
// screen); empty for elements without a face of their own.
ScreenRect Item_Rect(const SheetRecord &sheet, const SheetItem &item);
// A number field's step keys (direction 1 the upper, -1 the lower, 0 both);
// empty for a field without them.
ScreenRect Step_Key_Rect(const SheetRecord &sheet, const SheetItem &item, int direction);
// The title bar a person drags the sheet by (empty without one).
ScreenRect Title_Bar(const SheetRecord &sheet);
// Paints the sheet and every element on it (scrollable areas get their frame
// and sliders; their content is the program's draw callback).
void Paint_Sheet(const SheetRecord &sheet);
void Paint_Item(const SheetRecord &sheet, const SheetItem &item);
// A text on the sheet (its baseline at the point) and a sunken frame.
void Paint_Text(const SheetRecord &sheet, const SheetText &text);
void Paint_Area_Frame(const SheetRecord &sheet, int style, int x0, int y0, int x1, int y1);
// The shown text of a number field (its format checked first: a bad one
// shows the value with %g).
std::string Float_Field_Text(const std::string &format, double value);

// The in-place editor at the screen position showing width characters.
// Takes keys from the event queue (the first printable key replaces the
// text); ends on Return, Tab, Escape, the arrow keys up and down or a click
// elsewhere (left in the queue, key 0) and returns the key. text is changed
// only when the key is not Escape.
int Run_Line_Editor(int x, int y, int width, std::string &text, int maxLength);
// The same in a box of its own, the text inset pixels from its left edge.
int Run_Line_Editor_In(const ScreenRect &box, int inset, std::string &text, int maxLength);
// The box of a view item's field whose text is shown, for the short editors
// called at (x, y): exactly the field's frame.
ScreenRect Short_Editor_Box(int x, int y, const std::string &shown);

// The open list of a string list whose field lies at (x0, y0)-(x1, y1) on the
// screen: at most lines rows (all for 0) under the field, above it where the
// screen ends. Returns the chosen position, or -1 when the person closed it
// (Escape, a click outside, a close request).
int Run_List_Popup(int x0, int y0, int x1, int y1, const std::vector<std::string> &entries,
                   const std::vector<int> &colours, int lines, int current);

} // namespace kvo::host::detail
