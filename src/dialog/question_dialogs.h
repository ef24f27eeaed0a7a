// The finish question of the end command ("BEARBEITUNG BEENDEN") and the
// general question or information box whose content the caller adds to a
// view area. Both reopen where the user left them.
#pragma once

// The chosen value after OK, -1 after break.
int Ask_Finish_Editing();
// The next Ask_Finish_Editing opens with no choice made (the first one
// otherwise): opened by a stray key, OK alone then ends nothing.
void Open_Next_Finish_Without_Choice();
// Adds the items of a question box; x is 20 and *y starts at 20 on every build.
using QuestionContent = void (*)(int area, int x, int *y, void *data);
// 1 after OK, 0 after break. Mode below 0: "Info" with break; 0 and 1:
// "Nachfrage" with break and OK (the mouse on break, with 1 on OK); 2 and
// above: "Nachfrage" with break alone.
int Show_Question_Box(int mode, int width, int height, const char *helpKey, void *data,
                      QuestionContent content);

// Geometry of the two sheets for the current screen (tests and callers that
// place something beside them).
struct DialogGeometry {
    int x0, y0, x1, y1;
    int contentWidth, contentHeight;
    int slider; // 17 with a vertical slider, else 0
    int topOffset;
};
DialogGeometry Finish_Dialog_Geometry(int centreX, int centreY, int applicationNumber);
DialogGeometry Question_Box_Geometry(int centreX, int centreY, int width, int height);
// Both dialogs forget where the user left them (tests).
void Reset_Question_Dialogs();
