/*
 * Keeps the slot colours and role words, and draws shapes that look their colours up by slot
 * number. A slot passes through Line_Colour_From and Get_Colour_Slot before it reaches the graphic
 * state, and a negative or unset slot leaves the current colour in force. Shapes with an area fill
 * it first and draw their outline afterwards, so that the outline stays on top. The tables are
 * filled once during static initialisation and can be restored later.
 */
#include "printlist/graphics/colour_table.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"

namespace {

constexpr PlotColour kUnset = {-1, -1, -1};
// Slots 0 to 20 hold a colour; 21 to 29 start unset, and choosing one of them changes nothing.
constexpr PlotColour kInitialColours[kPlotColourSlots] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50}, {125, 125, 255},
    {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30}, {255, 255, 100},
    {255, 255, 50},  {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {72, 69, 126}, {233, 233, 233},
    {250, 250, 250}, {165, 75, 165},  {171, 12, 36},   kUnset,          kUnset,        kUnset,
    kUnset,          kUnset,          kUnset,          kUnset,          kUnset,        kUnset,
};

// The position is the role and the value is the slot, so word 22, the bar-label text, starts with
// slot 0.
constexpr int kInitialRoles[kColourRoleWords] = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,
                                                 6,  5,  4,  3,  13, 1,  2,  1,  0,  0,  59, 26, 43, 34};

PaletteHostColourSetter paletteHostColourSetter = nullptr;
int paletteHostColour = 0;

std::FILE *Out() { return graphicState.graphicFile; }

// One negative component is enough to make the whole slot unset.
bool Slot_Set(const PlotColour &c) { return c.r >= 0 && c.g >= 0 && c.b >= 0; }

// Negative slots stop here and mean "keep the current colour"; the test comes before the cast to
// unsigned.
void Line_Colour_From(int slot) {
    if (slot >= 0) Set_Line_Colour_Slot(static_cast<unsigned>(slot));
}

// Two parallel arrays, because the polygon fill takes x and y separately.
struct Points {
    std::vector<double> x, y;
    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    int count() const { return static_cast<int>(x.size()); }
};

} // namespace

// Plain static storage would start as zeros, which Slot_Set takes for a valid black in all slots;
// the static object below fills in the real values.
PlotColour plotColourTable[kPlotColourSlots];
int colourRoleSlots[kColourRoleWords];

// Overwrites both tables, including roles changed by Set_Colour_Role_Slots, but leaves the palette
// colour and its hook alone.
void Init_Plot_Colour_Table() {
    for (int i = 0; i < kPlotColourSlots; ++i)
        plotColourTable[i] = kInitialColours[i];
    for (int i = 0; i < kColourRoleWords; ++i)
        colourRoleSlots[i] = kInitialRoles[i];
}

namespace {
// The table is usable before the report first initialises it.
struct TableAtStart {
    TableAtStart() { Init_Plot_Colour_Table(); }
} tableAtStart;
} // namespace

void Reset_Plot_Colour_Table() {
    Init_Plot_Colour_Table();
    paletteHostColourSetter = nullptr;
    paletteHostColour = 0;
}

// Changes just words 19 and 23, which start as slots 1 and 0. The values are not checked here; a
// slot outside the table is turned down when it is looked up.
void Set_Colour_Role_Slots(int a, int b) {
    colourRoleSlots[19] = a;
    colourRoleSlots[23] = b;
}

// The outs are cleared before the test, so a failed lookup leaves zeros and not old values. Each
// out may be null; with all three null the call just tells whether the slot is set.
int Get_Colour_Slot(unsigned slot, int *r, int *g, int *b) {
    if (r != nullptr) *r = 0;
    if (g != nullptr) *g = 0;
    if (b != nullptr) *b = 0;
    if (slot >= kPlotColourSlots || !Slot_Set(plotColourTable[slot])) return 1;
    if (r != nullptr) *r = plotColourTable[slot].r;
    if (g != nullptr) *g = plotColourTable[slot].g;
    if (b != nullptr) *b = plotColourTable[slot].b;
    return 0;
}

void Set_Line_Colour_Slot(unsigned slot) {
    int r = 0, g = 0, b = 0;
    if (Get_Colour_Slot(slot, &r, &g, &b) == 0) Set_Graphic_Line_Colour(r, g, b);
}

// Installing a hook does not send it the colour already stored; it hears of the next change. Null
// removes it.
void Set_Palette_Host_Colour_Hook(PaletteHostColourSetter setter) { paletteHostColourSetter = setter; }

void Set_Palette_Host_Colour(int value) {
    paletteHostColour = value;
    if (paletteHostColourSetter != nullptr) paletteHostColourSetter(value);
}

int Get_Palette_Host_Colour() { return paletteHostColour; }

void Draw_Colour_Line(double x1, double y1, double x2, double y2, int slot, int pen) {
    // A negative slot or pen suppresses the line, while an unset slot such as 25 still draws it in
    // the current colour.
    if (slot < 0 || pen < 0) return;
    Begin_Graphic_Group();
    Line_Colour_From(slot);
    Print_If_Open(Out(), " 4 %d\n", pen);
    Draw_Graphic_Line(x1, y1, x2, y2);
    End_Graphic_Group();
}

void Draw_Circle(double x, double y, double radius, int fillSlot, int fillPattern, int pen, int lineSlot) {
    const double diameter = 2 * radius;
    Begin_Graphic_Group();
    if (fillSlot >= 0) {
        Line_Colour_From(fillSlot);
        Set_Graphic_Fill_Pattern(fillPattern);
        Fill_Graphic_Circle(x, y, diameter);
    }
    // With a negative pen the circle is still outlined, but lineSlot is ignored and the colour and
    // pen stay as they are, after a fill the fill colour.
    if (pen >= 0) {
        Print_If_Open(Out(), " 4 %d\n", pen);
        Line_Colour_From(lineSlot);
    }
    Draw_Arc(x, y, diameter, 0.0, 360.0);
    End_Graphic_Group();
}

// Opens no group: the quadrangle takes the colour and fill pattern in force, so callers set both
// first.
void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
    if (std::fabs(width) >= 0.01 && outline == 0) {
        const double a = std::atan2(y2 - y1, x2 - x1);
        const double h = width / 2, s = std::sin(a), c = std::cos(a);
        // The corners run round the quadrangle, left side first. From (0,0) to (10,0) with width 2
        // they are (0,1), (10,1), (10,-1), (0,-1).
        double px[4] = {x1 - h * s, x2 - h * s, x2 + h * s, x1 + h * s};
        double py[4] = {y1 + h * c, y2 + h * c, y2 - h * c, y1 - h * c};
        Fill_Graphic_Polygon(4, px, py);
    } else {
        Draw_Graphic_Line(x1, y1, x2, y2);
    }
}

void Draw_Circular_Segment(double cx, double cy, double radius, double startDegrees, double sweepDegrees,
                           int fillSlot, int fillPattern, int lineSlot, double lineWidth, int outline) {
    if (sweepDegrees < 0.001) return;
    Begin_Graphic_Group();
    // A grid step counts once 4/9 of it is reached.
    const int k0 = Round_Coordinate(startDegrees / 11.25);
    // The end is rounded as a sum, not the sweep by itself, so adjoining segments share their grid
    // point. Start 0 and sweep 90 give k = 0 to 8, nine points; start 0 and sweep 2 give a single
    // point and no line.
    const int k1 = Round_Coordinate((startDegrees + sweepDegrees) / 11.25);
    const double step = kPi / 16;
    Points p;
    for (int k = k0; k <= k1; ++k)
        p.add(cx - radius * std::cos(k * step), cy + radius * std::sin(k * step));
    // The polygon holds arc points without the centre, so the filled area is bounded by the chord
    // and is no pie slice.
    if (fillSlot >= 0 && p.count() > 0) {
        Line_Colour_From(fillSlot);
        Set_Graphic_Fill_Pattern(fillPattern);
        Fill_Graphic_Polygon(p.count(), p.x.data(), p.y.data());
    }
    if (lineSlot >= 0) {
        Line_Colour_From(lineSlot);
        // Draw_Thick_Line fills with the current pattern, so the pattern of the area has to be
        // replaced before the arc is stroked. The chord gets no line.
        Set_Graphic_Fill_Pattern(64);
        for (int i = 0; i + 1 < p.count(); ++i)
            Draw_Thick_Line(p.x[i], p.y[i], p.x[i + 1], p.y[i + 1], lineWidth, outline);
    }
    End_Graphic_Group();
}

void Draw_Regular_Polygon_Ring(double cx, double cy, double outerRadius, double innerRadius, int corners,
                               int fillSlot, int fillPattern, int outlineSwitch, int lineSlot) {
    // Needs a fill slot and 1 to 64 corners. It also gives up when both outline arguments are
    // negative; with just one negative the shape is filled but not outlined.
    if (fillSlot < 0 || corners > 64 || corners < 1 || (outlineSwitch < 0 && lineSlot < 0)) return;
    const double alpha = kTwoPi / corners;
    const double R = outerRadius, r = innerRadius;
    Begin_Graphic_Group();
    Points outer, inner;
    for (int k = 0; k < corners; ++k) {
        outer.add(cx + R * std::cos(k * alpha), cy + R * std::sin(k * alpha));
        inner.add(cx + r * std::cos(k * alpha), cy + r * std::sin(k * alpha));
    }
    // A hole needs an inner radius of the same sign and smaller size than the outer one; otherwise
    // the full polygon is filled.
    const bool hole = (0 < r && r < R) || (R < r && r < 0);
    Points outline = outer;
    if (hole) {
        // The hole joined to the outline by a cut along the positive x axis.
        outline.add(outer.x[0], outer.y[0]);
        outline.add(cx + r, cy);
        // The inner corners run backwards, so one closed outline goes round the ring and returns
        // along the cut. Four corners give 10 points: 4 outer, outer 0 again, inner 0, inner 3 to
        // 1, inner 0.
        for (int k = corners - 1; k >= 1; --k)
            outline.add(inner.x[k], inner.y[k]);
        outline.add(cx + r, cy);
    }
    Line_Colour_From(fillSlot);
    Set_Graphic_Fill_Pattern(fillPattern);
    Fill_Graphic_Polygon(outline.count(), outline.x.data(), outline.y.data());
    if (outlineSwitch >= 0 && lineSlot >= 0) {
        Line_Colour_From(lineSlot);
        Print_If_Open(Out(), " 4 %d\n", 2);
        // The sides are drawn from the corner lists and not from the joined outline, so the cut
        // stays invisible. The modulo closes the last side.
        for (int k = 0; k < corners; ++k) {
            const int j = (k + 1) % corners;
            Draw_Graphic_Line(outer.x[k], outer.y[k], outer.x[j], outer.y[j]);
        }
        if (hole) {
            for (int k = 0; k < corners; ++k) {
                const int j = (k + 1) % corners;
                Draw_Graphic_Line(inner.x[k], inner.y[k], inner.x[j], inner.y[j]);
            }
        }
    }
    End_Graphic_Group();
}

void Draw_Bar_Label(double x, double y, int count, double diameter, double spacing) {
    const double m = 10.0 * diameter; // mm
    // Nothing is drawn for a missing diameter, or when neither a count nor a spacing is given.
    if (m < 0 || diameter < 0.001 || (count == 0 && spacing < 0.01)) return;
    // Rounds up from a fraction of 4/9; the next line then accepts k only if it lies within 0.01
    // of m. 1.2 cm gives 12 and is whole; 0.85 cm gives 8.5 against 9 and keeps its decimal.
    const int k = static_cast<int>(std::fabs(m) + 5.0 / 9.0);
    const bool whole = std::fabs(k - m) < 0.01;
    const bool withSpacing = spacing > 0.01;
    const char *sign = "î"_cp; // the bar-diameter sign of the print font
    char text[64] = "";
    // Blanks for the label box, by form and not by actual text length: three, one more for a
    // decimal diameter and one more when count and spacing both appear.
    const char *box = nullptr;
    if (count >= 1) {
        // The form of the diameter also decides the decimals of the spacing: 1.2 cm at 15 ends in
        // "12/15", 0.85 cm at 15 in "8.5/15.0".
        if (withSpacing && whole) {
            std::snprintf(text, sizeof text, "%d%s%d/%.0lf", count, sign, k, spacing);
            box = "    ";
        } else if (withSpacing) {
            std::snprintf(text, sizeof text, "%d%s%.1lf/%.1lf", count, sign, m, spacing);
            box = "     ";
        } else if (whole) {
            std::snprintf(text, sizeof text, "%d%s%d", count, sign, k);
            box = "   ";
        } else {
            std::snprintf(text, sizeof text, "%d%s%.1lf", count, sign, m);
            box = "    ";
        }
    } else if (withSpacing) {
        if (whole) {
            std::snprintf(text, sizeof text, "%s%d/%.0lf", sign, k, spacing);
            box = "   ";
        } else {
            std::snprintf(text, sizeof text, "%s%.1lf/%.1lf", sign, m, spacing);
            box = "    ";
        }
    }
    Begin_Graphic_Group();
    // The box goes first so that the text lies over it, and before the role colour is set so that
    // this colour applies to the text.
    if (box != nullptr) Draw_Graphic_Label(x, y, 0.2, box);
    Line_Colour_From(colourRoleSlots[kBarLabelColourRole]);
    Draw_Graphic_Text_Centred(x, y, text);
    End_Graphic_Group();
}
