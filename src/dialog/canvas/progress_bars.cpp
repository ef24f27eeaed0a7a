/*
 * Draws progress bars, boxes, outlines and two animations directly on the screen and keeps what is
 * needed to take them away again. All state lives in the toolkit state and is reached through the
 * references below. A bar is opened into a slot, moved by fractions and closed; boxes and the wait
 * animation save the screen before they paint and restore it at the end. The animations have no
 * loop of their own: each step call draws at most one frame, when it is due.
 */
#include "dialog/canvas/progress_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "dialog/canvas/canvas.h"
#include "dialog/canvas/idle_hooks.h"
#include "dialog/toolkit_state.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

toolkit::ProgressBars &progress = toolkit::state.progressBars;
ProgressBarSlot (&bars)[kProgressBarSlots] = progress.bars;
int &screenBoxBlock = progress.screenBoxBlock;

struct BarColours {
    int shade[3], highlight, shadow, black, lightEdge, background;
};

BarColours Take_Colours() {
    return {{Nearest_Color_Index(32, 96, 192), Nearest_Color_Index(0, 127, 207),
             Nearest_Color_Index(113, 175, 229)},
            Nearest_Color_Index(166, 202, 240),
            Nearest_Color_Index(32, 64, 128),
            Nearest_Color_Index(0, 0, 0),
            Nearest_Color_Index(255, 251, 240),
            Nearest_Color_Index(235, 245, 225)};
}

int &zoomSteps = progress.zoomSteps, &zoomDelay = progress.zoomDelay;
using toolkit::SandClock;
SandClock &sandClock = progress.sandClock;

// The side of one frame in pixels. The saved background, the picture cut from the strip and the
// target square all use it and must stay the same size.
constexpr int kWaitSquare = 84;
constexpr int kWaitFrames = 12;
constexpr int kWaitFrameMs = 100;

using toolkit::WaitAnimation;
WaitAnimation &wait = progress.wait;

void Four_Lines(int x0, int y0, int x1, int y1) {
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

// Zero and negative times do not sleep at all; 0.05 sleeps 50 ms.
void Wait_Busy(double seconds) {
    if (seconds > 0) KVOSleep(static_cast<int>(seconds * 1000));
}

// True only for a slot in range that is open, so the -1 of a failed open can be passed on to the
// other calls and does nothing.
bool Valid(int slot) { return slot >= 0 && slot < kProgressBarSlots && bars[slot].used; }

void Draw_Wait_Frame() {
    const int x = wait.x, y = wait.y;
    const int before = pxBuff(-1);
    // Each frame goes onto the saved background.
    Restore_Screen_Rectangle(wait.block);
    // Saved again while the square shows nothing but background. Saving after the drawing would
    // keep the frame in the block, and later frames would pile up.
    wait.block = Save_Screen_Rectangle(x, y, x + kWaitSquare - 1, y + kWaitSquare - 1);
    // Frames lie 85 pixels apart in the strip, one more than their width, after a first column:
    // frame 0 starts at 1, frame 11 at 936.
    const int sx = 1 + 85 * wait.frame;
    pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + kWaitSquare - 1, kWaitSquare, x, y,
                                x + kWaitSquare - 1, y + kWaitSquare - 1, 0, -1, 255, 255, 0);
    pxBuff(before);
    pxFlsh();
    wait.frame = (wait.frame + 1) % kWaitFrames;
    // Counted from the end of this drawing, so a long pause is followed by one frame and not by a
    // burst of missed ones.
    wait.nextMs = KVOClockMs() + kWaitFrameMs;
}

// Fits the step function to the hook type, which returns nothing.
void Wait_Idle() { Step_Wait_Animation(); }

} // namespace

// Takes the lowest free slot, or returns -1 when all are in use. The bar fills the rows y to y + 7
// with a thin edge outside them; a box reaches further on every side.
int Open_Progress_Bar(int x, int y, int width, int withBox) {
    int slot = -1;
    for (int i = 0; i < kProgressBarSlots && slot < 0; ++i)
        if (!bars[i].used) slot = i;
    if (slot < 0) return -1;
    ProgressBarSlot &b = bars[slot];
    b = ProgressBarSlot{1, x, y, width, withBox, 0, 0.0, 0};
    const int x1 = x + width;
    const int before = pxQFgc();
    if (withBox) {
        // This must come before the first painting, since Close_Progress_Bar puts exactly this
        // block back.
        b.savedBlock = Save_Screen_Rectangle(x - 10, y - 10, x1 + 20, y + 28);
        pxFgc(GetKVOColor(-1));
        pxRect(x - 10, y - 10, x1 + 20, y + 28);
        // The host's sheet box: a light and a dark edge.
        pxFgc(GetKVOColor(-2));
        pxLine(x - 10, y - 10, x1 + 10, y - 10);
        pxLine(x - 10, y - 10, x - 10, y + 18);
        pxFgc(GetKVOColor(-3));
        pxLine(x1 + 10, y - 10, x1 + 10, y + 18);
        pxLine(x - 10, y + 18, x1 + 10, y + 18);
    }
    const BarColours c = Take_Colours();
    pxFgc(c.background);
    pxRect(x, y, x1, y + 7);
    pxFgc(c.black);
    pxLine(x - 1, y - 1, x1, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(c.lightEdge);
    pxLine(x, y + 8, x1 + 1, y + 8);
    pxLine(x1 + 1, y, x1 + 1, y + 7);
    pxFgc(before);
    return slot;
}

// Paints only the columns between the old and the new end. At width 200, going from 40 to fraction
// 0.5 draws from 40 to 100. Starting at the old end also covers the black end mark that stood
// there.
void Set_Progress_Bar_Fraction(int slot, double fraction) {
    if (!Valid(slot)) return;
    ProgressBarSlot &b = bars[slot];
    // Clamped before the conversion: a fraction far beyond 1 (or not a number) has no int.
    const double bounded = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const int n = static_cast<int>(std::trunc(bounded * b.width));
    const int o = b.drawn;
    // A step too small to reach another pixel costs nothing, not even the delay.
    if (n == o) return;
    const BarColours c = Take_Colours();
    const int before = pxQFgc();
    if (n > o) {
        // Each shade is drawn at the same distance from the top and from row 6, which gives a
        // rounded look around the highlight in row 3.
        for (int i = 0; i < 3; ++i) {
            pxFgc(c.shade[i]);
            pxLine(b.x + o, b.y + i, b.x + n, b.y + i);
            pxLine(b.x + o, b.y + 6 - i, b.x + n, b.y + 6 - i);
        }
        pxFgc(c.highlight);
        pxLine(b.x + o, b.y + 3, b.x + n, b.y + 3);
        pxFgc(c.shadow);
        pxLine(b.x + o, b.y + 7, b.x + n, b.y + 7);
    } else {
        pxFgc(c.background);
        pxRect(b.x + n, b.y, b.x + o, b.y + 7);
    }
    pxFgc(c.black);
    pxLine(b.x + n, b.y, b.x + n, b.y + 7);
    pxFgc(before);
    b.drawn = n;
    pxFlsh();
    Wait_Busy(b.delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
    if (Valid(slot)) bars[slot].delay = seconds;
}

// Without a box no screen was saved, so the bar and its edge are painted over in the host's
// background colour. Clearing the slot frees it for the next open.
void Close_Progress_Bar(int slot) {
    if (!Valid(slot)) return;
    ProgressBarSlot &b = bars[slot];
    if (b.withBox) {
        Restore_Screen_Rectangle(b.savedBlock);
    } else {
        const int before = pxQFgc();
        pxFgc(GetKVOColor(-1));
        pxRect(b.x - 1, b.y - 1, b.x + b.width + 1, b.y + 8);
        pxFgc(before);
    }
    b = ProgressBarSlot{};
}

// A free slot in range is returned too, with used at 0; null means only that the number is out of
// range.
const ProgressBarSlot *Get_Progress_Bar(int slot) {
    return slot >= 0 && slot < kProgressBarSlots ? &bars[slot] : nullptr;
}

void Open_Screen_Box(int x0, int y0, int x1, int y1) {
    // A box opened over an open one keeps the first background.
    if (screenBoxBlock) Restore_Screen_Rectangle(screenBoxBlock);
    screenBoxBlock = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int before = pxQFgc();
    pxFgc(GetKVOColor(-1));
    pxRect(x0, y0, x1, y1);
    pxFgc(before);
}

void Close_Screen_Box() {
    if (!screenBoxBlock) return;
    Restore_Screen_Rectangle(screenBoxBlock);
    screenBoxBlock = 0;
}

// Follows the mouse until the left button is up and leaves no outline behind. The end point may
// lie left of or above the start, and either result pointer may be null.
void Drag_Rubber_Rectangle(int x0, int y0, int *x1, int *y1) {
    Get_Mouse_Event();
    int mx = M_XPOS, my = M_YPOS;
    const int before = pxQFgc();
    pxFgc(2);
    pxSBop(3);
    Four_Lines(x0, y0, mx, my);
    while (M_LEFT) {
        // Xor is switched off while events are fetched, so that whatever is drawn meanwhile is
        // drawn normally.
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        if (M_XPOS != mx || M_YPOS != my) {
            Four_Lines(x0, y0, mx, my); // xor takes the old one away
            mx = M_XPOS;
            my = M_YPOS;
            Four_Lines(x0, y0, mx, my);
        }
    }
    Four_Lines(x0, y0, mx, my);
    pxSBop(0);
    pxFgc(before);
    if (x1) *x1 = mx;
    if (y1) *y1 = my;
}

void Set_Button_Passive(int button, int snap, const char *comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}

// Negative steps bring back the defaults and ignore the delay given.
void Set_Zoom_Animation(int steps, int delay) {
    if (steps < 0) {
        zoomSteps = 10;
        zoomDelay = 15;
        return;
    }
    zoomSteps = steps;
    zoomDelay = delay;
}

void Animate_Zoom_Rectangle_Steps(int fx0, int fy0, int fx1, int fy1, int tx0, int ty0, int tx1, int ty1) {
    pxFgc(100);
    pxSBop(3);
    for (int k = 0; k <= zoomSteps; ++k) {
        // Dividing by one more than the steps stops short of the target: with 10 steps the last
        // outline is 10/11 of the way. Each outline is drawn twice, and the second xor removes it.
        const double t = static_cast<double>(k) / (zoomSteps + 1);
        const int x0 = static_cast<int>(fx0 + (tx0 - fx0) * t), y0 = static_cast<int>(fy0 + (ty0 - fy0) * t);
        const int x1 = static_cast<int>(fx1 + (tx1 - fx1) * t), y1 = static_cast<int>(fy1 + (ty1 - fy1) * t);
        Four_Lines(x0, y0, x1, y1);
        pxFlsh();
        KVOSleep(zoomDelay);
        Four_Lines(x0, y0, x1, y1);
    }
    pxFgc(0);
    pxSBop(0);
}

// The first frame is due at once, so the next step call draws it.
void Start_Sand_Clock(int x, int y, int colour) { sandClock = SandClock{0, x, y, colour, KVOClockMs()}; }

int Step_Sand_Clock() {
    if (KVOClockMs() < sandClock.nextMs) return 0;
    const SandClock &s = sandClock;
    const int before = pxQFgc();
    pxFgc(s.colour);
    pxRect(s.x, s.y, s.x + 31, s.y + 61);
    pxFgc(before);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * s.frame, 0, -1, -1, s.x, s.y, s.x + 31, s.y + 61,
                                201, -1, 192, 192, 192);
    pxFlsh();
    sandClock.frame = s.frame >= 11 ? 0 : s.frame + 1;
    sandClock.nextMs = KVOClockMs() + 50;
    return 1;
}

void Start_Wait_Animation(int x, int y) {
    // Starting over a running animation without this would lose its saved background and leave its
    // square on the screen.
    if (wait.running) Stop_Wait_Animation();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    wait = WaitAnimation{1, x, y, 0, 0, 0};
    wait.block = Save_Screen_Rectangle(x, y, x + kWaitSquare - 1, y + kWaitSquare - 1);
    Draw_Wait_Frame();
    Set_Idle_Hook(kIdleHookWaitAnimation, Wait_Idle);
}

int Stop_Wait_Animation() {
    if (!wait.running) return 0;
    // Cleared before the restore, so that a later step call cannot draw onto the screen just put
    // back.
    wait.running = 0;
    Set_Idle_Hook(kIdleHookWaitAnimation, nullptr);
    Restore_Screen_Rectangle(wait.block);
    wait.block = 0;
    pxFlsh();
    return 1;
}

int Is_Wait_Animation_Running() { return wait.running; }

// Still gives the last position after the animation has stopped.
void Get_Wait_Animation_Position(int *x, int *y) {
    if (x) *x = wait.x;
    if (y) *y = wait.y;
}

int Step_Wait_Animation() {
    if (!wait.running || KVOClockMs() < wait.nextMs) return 0;
    Draw_Wait_Frame();
    return 1;
}

// This is the frame to be drawn next, because the counter moves on after each drawing.
int Get_Wait_Animation_Frame() { return wait.frame; }

// Restores the screen under boxed bars; bars without a box are only forgotten and their pixels
// remain.
void Reset_Progress_Bars() {
    for (int i = 0; i < kProgressBarSlots; ++i)
        if (bars[i].used && bars[i].withBox) Restore_Screen_Rectangle(bars[i].savedBlock);
    for (auto &b : bars)
        b = ProgressBarSlot{};
    Close_Screen_Box();
    Stop_Wait_Animation();
    zoomSteps = 10;
    zoomDelay = 15;
    sandClock = SandClock{};
}
