// Labels of print-list drawings: the bar-mark label of a reinforcing bar
// (the bar with cross ticks and slashes at its ends and four texts along
// it), and the leader labels (a formatted text on an underline with a leader
// from a point, optionally with a small flag). Sizes s and h are page cm.
#pragma once

// Nothing for a bar shorter than 5 world units. An index outside its table
// (grades 0..2, diameters 0..9) prints "???" in its place. cover in m.
void Draw_Bar_Mark_Label(double x1, double y1, double x2, double y2, double s, int gradeIndex,
                         int diameterIndex, double spacing, double area, double cover, double v,
                         int positionNumber);
// (x1, y1) is where the leader starts, (x2, y2) the start of the underline.
void Draw_Leader_Label(double x1, double y1, double x2, double y2, double h, const char *format, ...)
    __attribute__((format(printf, 6, 7)));
void Draw_Leader_Label_Flag(double x1, double y1, double x2, double y2, int noFlag, double h,
                            const char *format, ...) __attribute__((format(printf, 7, 8)));
