// Small screen devices drawn straight onto the host screen, outside any view
// area: up to six thin progress bars, a screen box that puts back what it
// covered, a rubber rectangle that follows the mouse, a zoom animation with
// settable steps, passive buttons, a sand clock that turns while a long task
// polls it, and the wait animation.
//
// The wait animation runs on the main thread: its frames are drawn from the
// host's idle function and from Step_Wait_Animation, each when 100 ms have
// passed on the host clock. No second thread ever draws into the host screen.
#pragma once

inline constexpr int kProgressBarSlots = 6;

struct ProgressBarSlot {
    int used;
    int x, y;
    int width;
    int withBox;
    int drawn;
    double delay;
    int savedBlock; // the screen under the box, when there is one
};

int Open_Progress_Bar(int x, int y, int width, int withBox);
void Set_Progress_Bar_Fraction(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
const ProgressBarSlot *Get_Progress_Bar(int slot);
void Open_Screen_Box(int x0, int y0, int x1, int y1);
void Close_Screen_Box();
void Drag_Rubber_Rectangle(int x0, int y0, int *x1, int *y1);
void Set_Button_Passive(int button, int snap, const char *comment);
void Set_Zoom_Animation(int steps, int delay);
void Animate_Zoom_Rectangle_Steps(int fx0, int fy0, int fx1, int fy1, int tx0, int ty0, int tx1, int ty1);
void Start_Sand_Clock(int x, int y, int colour);
// 1 when a frame was drawn.
int Step_Sand_Clock();

// Negative coordinates: the screen centre less 41 for both.
void Start_Wait_Animation(int x, int y);
// 0 when none runs; else puts back the screen under the square and returns 1.
int Stop_Wait_Animation();
int Is_Wait_Animation_Running();
void Get_Wait_Animation_Position(int *x, int *y);
// Draws the next frame when it is due; long tasks may call it as they go.
// 1 when a frame was drawn.
int Step_Wait_Animation();
int Get_Wait_Animation_Frame();

void Reset_Progress_Bars();
