// The view area's own event loop. The host's sheet loop knows a view area
// only as an escape area; when it reports that area, the caller runs
// Run_View_Area_Events, which waits while the mouse rests (hover cells,
// cursors, tooltips), then handles one click or one short key: toggles,
// radio and choice values, click areas, picture buttons, in-place edits of
// number and text fields (moving on to the next field), choice popups and
// the text box. 1 means a value changed and the page must be rebuilt.
#pragma once

struct ViewArea;
struct ViewItem;

int Run_View_Area_Events(int area);
// With the flag set, an edit ended with Return or Tab returns at once (1) and
// keeps the move-on: the caller runs its pass, rebuilds, and the next call
// opens the next number or text field without a click (pending: 1).
void Set_View_Area_Pass_After_Edit(int area, int on);
int View_Area_Passes_After_Edit(int area);
int View_Area_Edit_Pending(int area);
// A press the toolkit makes at (x, y) when the caller comes back (the table
// editor's move to the row above or below); taking it sets the press.
void Set_View_Area_Pending_Press(int area, int x, int y);
int Take_View_Area_Pending_Press(int area);
void Wait_View_Area_Mouse(int area);
void Wait_View_Area_Input(int area);

// Screen window of an area and the host's scroll position.
struct ViewScreen {
    int X0, Y0, X1, Y1, sx, sy;
};
ViewScreen Get_View_Screen(const ViewArea *area);
// Scrolls an area so that a field at content (x, y) with width fw is visible.
void Scroll_Field_Into_View(ViewArea *area, int x, int y, int fw);
// Waits until the left button is up.
void Wait_Left_Release();
// A press the toolkit makes itself (the table editor's move to the row above
// or below): M_LEFT is set, and the next wait for the release ends at once.
void Press_Left_Synthetic();

// The tooltip box at a mouse position, lines split at line feeds; the
// handle of the saved screen under it, for Remove_Tooltip_Box.
int Show_Tooltip_Box(int x, int y, const char *text, int screenMargin);
void Remove_Tooltip_Box(int handle);
