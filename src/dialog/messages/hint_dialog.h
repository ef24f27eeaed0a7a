// The displays of the message library: the hint dialog (a message list as a
// register dialog, optionally with a check box by which the user asks not
// to see the hint again), the hint page that output mode 4 draws on, the
// display of a whole list by an output mode and its print as a note box,
// the progress window with up to five counting bars, and the wait box.
#pragma once

#include <cstdio>

struct DialogSpec;

inline constexpr int kProgressWindowBars = 5;

struct ProgressBarDef {
    char caption[200];
    int maximum;
    int maximal; // 1: "%d von maximal %d"
};

struct ProgressWindowDef {
    char title[100];
    char note[100];
    int width;
    int barCount;
    ProgressBarDef bars[kProgressWindowBars];
};

// ---- Lists by mode, hint page and print ----
void Show_Message_List(int index, int mode);
void Show_Current_Message_List(int mode);
int Show_Message_List_in_Mode(int index, int mode);
void Write_Message_List_to_Oli(std::FILE *printList);
// Draws a line with its inline marks at (x, y) into the current widget area.
void Draw_Message_Markup_Line(int x, int y, const char *text);
// Makes output mode 4 draw into the current widget area (done by the displays).
void Install_Hint_Page_Drawer();
void Draw_Hint_Page(int area, int table);

// ---- Hint dialog ----
int Ask_Hint_Suppression();
int Show_Hint_with_Check_Box(const char *text);
void Set_Hint_Background(int colour);
// The dialog definition of the last hint dialog (tests).
const DialogSpec *Get_Hint_Dialog_Spec();
int Get_Hint_Width();

// ---- Progress window ----
void Init_Progress_Definition(ProgressWindowDef *def, int barCount);
void Enable_Progress_Windows();
void Disable_Progress_Windows();
void Open_Progress_Window(ProgressWindowDef *def);
void Set_Progress_Text(int bar, const char *text);
void Set_Progress_Maximum(int bar, int maximum);
void Step_Progress(int bar);
void Step_Progress_with_Text(int bar, const char *text);
void Set_Progress_Value(int bar, int value);
int Get_Progress_Value(int bar);
int Get_Progress_Maximum(int bar);
void Clear_Progress_Bar(int bar);
int Is_Progress_Window_Open();
void Close_Progress_Window();
int Get_Progress_Window_Area();

// ---- Wait box ----
void Show_Wait_Box(const char *text);
void Show_Wait_Box_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Box_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Is_Wait_Box_Shown();
void Hide_Wait_Box();

void Reset_Message_Displays();
