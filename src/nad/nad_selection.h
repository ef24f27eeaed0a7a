// The selection sheet "Nationale Anwendungsdokumente" with the list of
// annexes and their flags, the start of the annex editor tool, and the
// warning when a position names an annex that no longer exists.
#pragma once

// The list of annexes, each with its flag and name, into a view area; a
// clicked entry becomes the active annex first.
void Draw_Annex_List(int area);
// Draw callback of a list row: the flag of *flagIndexPointer at (x, y).
int Draw_Annex_List_Flag(int x, int y, int x1, int y1, void *flagIndexPointer);
// Runs the sheet, then loads the active annex; the result of Load_Active_Annex.
int Run_Annex_Selection_Sheet();
int Open_Annex_Selection();
int Open_Annex_Selection_2();
// The warning for requested name r and active name a; the result of the
// selection sheet when the user chose to pick another annex, else 0.
int Show_Missing_Annex_Warning(const char *requested, const char *active);
// A list name as drawn: cut while wider than 180 px and ended with "...".
const char *Get_Annex_List_Display_Name(const char *name);
// Flag of an annex: its row in NAD\EuroFlags.bmp, clamped to the picture's 0..19.
int Annex_Flag_Row(int flagIndex);
// Draws the flag's cell of NAD\EuroFlags.bmp with the caller's destination
// rectangle a..d and mode e; the colour (255, 251, 240) is transparent.
void Draw_Annex_Flag_Icon(int a, int b, int c, int d, int e, int flagIndex);
void Draw_Active_Annex_Flag(int x, int y);
void Draw_Active_Annex_Flag_2(int x, int y);
void Draw_Active_Annex_Flag_3(int x, int y);
// The sheets back at their start: kept centres, colours and a pending click forgotten.
void Reset_Annex_Selection_Sheet();
