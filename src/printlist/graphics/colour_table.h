// The drawing colour table of 30 numbered slots and the role words that say
// which slot (or fill pattern) each kind of line or area of the corbel
// drawing uses, and the coloured primitives built on them: a coloured line,
// a filled and outlined circle, a thick line, a circular segment, a regular
// polygon with an optional hole and the bar label. Each coloured primitive is
// one graphic group, so the caller's drawing state is unchanged afterwards.
//
// The screen palette belongs to the dialog toolkit, which sits above the print
// list; the one palette entry written here goes through a hook it installs.
#pragma once

struct PlotColour {
    int r, g, b; // -1 in any component: the slot is unset
};

inline constexpr int kPlotColourSlots = 30;
inline constexpr int kColourRoleWords = 28;
// Role word of the bar-label text colour.
inline constexpr int kBarLabelColourRole = 22;

extern PlotColour plotColourTable[kPlotColourSlots];
// Words 0..23 colour slots, 24..27 fill patterns.
extern int colourRoleSlots[kColourRoleWords];

void Init_Plot_Colour_Table();
void Set_Colour_Role_Slots(int a, int b);
// 0 and the slot's values for a set slot; else 1 with the outs 0.
int Get_Colour_Slot(unsigned slot, int *r, int *g, int *b);
// Record 50 of a set slot; nothing for an unset or unknown one.
void Set_Line_Colour_Slot(unsigned slot);

// The palette entry of host colour -21; stored here and handed to the hook.
using PaletteHostColourSetter = void (*)(int value);
void Set_Palette_Host_Colour_Hook(PaletteHostColourSetter setter);
void Set_Palette_Host_Colour(int value);
int Get_Palette_Host_Colour();

void Draw_Colour_Line(double x1, double y1, double x2, double y2, int slot, int pen);
void Draw_Circle(double x, double y, double radius, int fillSlot, int fillPattern, int pen, int lineSlot);
// A filled quadrangle of the width around the segment, or a plain line for a
// width below 0.01 or with the outline flag.
void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
// Points on the 11.25 degree grid; angle 0 on the negative x side, 90 above the centre.
void Draw_Circular_Segment(double cx, double cy, double radius, double startDegrees, double sweepDegrees,
                           int fillSlot, int fillPattern, int lineSlot, double lineWidth, int outline);
void Draw_Regular_Polygon_Ring(double cx, double cy, double outerRadius, double innerRadius, int corners,
                               int fillSlot, int fillPattern, int outlineSwitch, int lineSlot);
// Count, bar-diameter sign and diameter in mm (given in cm), "/" and the spacing.
void Draw_Bar_Label(double x, double y, int count, double diameter, double spacing);

// Back to the initialised table, role words and no palette hook (tests).
void Reset_Plot_Colour_Table();
