/*
 * Draws one of eight symbols inside a single graphic group. Draw_Typed_Symbol sets a default line
 * width and hands types 0 to 3 to Blocks or Hexagons, while the line and cross symbols are drawn
 * in place after Heavy_Pen. Print list and plot file keep separate settings, so fill patterns,
 * widths and dashes are set for the one, and pens, fillings and line types for the other, before
 * the shapes that use them.
 */
#include "printlist/graphics/typed_symbols.h"

#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/plot_file.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

bool Plot_Open() { return plotState.plotFile != nullptr; }

void Plot_Area_Selectors(int filling) {
    if (!Plot_Open()) return;
    Set_Plot_Line_Type(0);
    Set_Plot_Pen(1);
    Set_Plot_Filling(filling);
}

// One band: its fill record, the plot selectors and the area (fill patterns on).
void Quadrangle(double x0, double x1, double x2, double x3, double y0, double y1, double y2, double y3,
                int pattern, int filling) {
    Set_Graphic_Fill_Pattern(pattern);
    Plot_Area_Selectors(filling);
    if (!graphicState.fillPatternsOn) return;
    double x[4] = {x0, x1, x2, x3}, y[4] = {y0, y1, y2, y3};
    Fill_Graphic_Quadrangle(x, y);
}

// Corners at c to the sides, q and r above and below the centre.
void Hexagon(double x, double y, double c, double q, double r, double *hx, double *hy) {
    // The corners go round the outline in order, as a polygon needs. With c = 0.433 a, q = a / 4
    // and r = a / 2 the hexagon is regular, with sides of a / 2.
    const double px[6] = {x + c, x, x - c, x - c, x, x + c};
    const double py[6] = {y - q, y - r, y - q, y + q, y + r, y + q};
    for (int i = 0; i < 6; ++i)
        hx[i] = px[i], hy[i] = py[i];
}

void Blocks(int type, double a, double x, double y) {
    const bool mirrored = graphicState.yMirror == 2;
    // Type 0 is built to the left of x and type 1 to the right; i is the inner and o the outer
    // edge of the bands. For x = 0 and a = 8 they are 4 and 8 for type 1, -4 and -8 for type 0.
    // The bar width of 4 does not grow with a.
    const double s = type == 0 ? -1.0 : 1.0, i = x + 4 * s, o = x + s * (4 + a / 2);
    Quadrangle(x, i, i, x, y - a / 2 - 4, y - a / 2 - 4, y + a / 2 + 4, y + a / 2 + 4, 1, 4);
    // Sorted so that b0 is the left edge for both types.
    const double b0 = type == 0 ? o : i, b1 = type == 0 ? i : o;
    // The two outer bands swap patterns and fillings when y is mirrored, so each look stays at the
    // same side of the page.
    Quadrangle(b0, b1, b1, b0, y - a / 2, y - a / 2, y - a / 4, y - a / 4, mirrored ? 1 : 19,
               mirrored ? 4 : 1);
    Quadrangle(b0, b1, b1, b0, y - a / 4, y - a / 4, y + a / 4, y + a / 4, 11, 3);
    Quadrangle(b0, b1, b1, b0, y + a / 4, y + a / 4, y + a / 2, y + a / 2, mirrored ? 19 : 1,
               mirrored ? 1 : 4);
    if (type == 1)
        Quadrangle(o, o + 5, o + 5, o, y - a / 2 + 0.16 * a, y - a / 2 + 0.16 * a, y + a / 2 - 0.16 * a,
                   y + a / 2 - 0.16 * a, 20, 3);
    Line_Width_Record(0.015);
    Dash_Record(4, "0.28 0.05 0.04 0.05");
    Set_Plot_Line_Type(2);
    if (type == 0)
        Draw_Graphic_Line(x - 4 - a / 2 - a, y, x - 4 + a, y);
    else
        Draw_Graphic_Line(x + 4 - a, y, x + 4 + a / 2 + a, y);
}

void Hexagons(int type, double a, double x, double y) {
    double hx[6], hy[6];
    Set_Graphic_Fill_Pattern(43);
    Hexagon(x, y, 0.433 * a, a / 4, a / 2, hx, hy);
    Plot_Area_Selectors(3);
    // The outer hexagon has to be written before hx and hy are reused for the inner one. The
    // shared call after this block then draws the inner hexagon for type 3 and the outer one for
    // type 2.
    if (type == 3) {
        if (graphicState.fillPatternsOn) Write_Graphic_Polygon(6, hx, hy);
        Set_Graphic_Fill_Pattern(1);
        Hexagon(x, y, 0.216 * a, 0.125 * a, a / 4, hx, hy);
        Plot_Area_Selectors(4);
    }
    if (graphicState.fillPatternsOn) Write_Graphic_Polygon(6, hx, hy);
    Line_Width_Record(0.015);
    Solid_Dash_Record();
    Draw_Graphic_Line(x - 0.8 * a, y, x + 0.8 * a, y);
    Draw_Graphic_Line(x, y - 0.8 * a, x, y + 0.8 * a);
}

void Heavy_Pen() {
    Line_Width_Record(0.035);
    Solid_Dash_Record();
    Set_Plot_Pen(3);
    Set_Plot_Line_Type(0);
}

} // namespace

void Draw_Typed_Symbol(int, int type, double a, double x, double y, double l) {
    const double v = graphicState.yMirror == 2 ? -1.0 : 1.0; // hooks and leaders point up the page
    Begin_Graphic_Group();
    Line_Width_Record(0.02);
    switch (type) {
    case 0:
    case 1:
        Blocks(type, a, x, y);
        break;
    case 2:
    case 3:
        Hexagons(type, a, x, y);
        break;
    case 4:
    case 5: {
        // The line overshoots both x and x + l by a / 2. For x = 0, l = 20 and a = 4 it runs from
        // -2 to 22, with ticks at -1 and 21; the hook of type 4 starts at the upper end of the
        // right tick.
        const double R = x + l + a / 2;
        Heavy_Pen();
        Draw_Graphic_Line(x - a / 2, y, R, y);
        Draw_Graphic_Line(x - a / 4, y - a / 4, x - a / 4, y + a / 4);
        Draw_Graphic_Line(R - a / 4, y - a / 4, R - a / 4, y + a / 4);
        if (type == 4) {
            Draw_Graphic_Line(R - a / 4, y + v * a / 4, R, y + v * a / 2);
            Draw_Graphic_Line(R, y + v * a / 2, R + 0.12 * a, y + v * 0.38 * a);
        }
        break;
    }
    case 6:
    case 7:
        Heavy_Pen();
        Draw_Graphic_Line(x, y - 0.6 * a, x, y + 0.6 * a);
        Draw_Graphic_Line(x - 0.6 * a, y, x + 0.6 * a, y);
        Set_Graphic_Fill_Pattern(64);
        Set_Plot_Filling(0);
        Fill_Graphic_Circle(x, y, 0.2 * a);
        if (type == 6) {
            // The leader rises at 45 degrees from the centre and then bends back: with a = 10 it
            // passes (4.26, 4.26) and ends at (5.46, 2.46) from the centre.
            const double d = 0.426 * a;
            Draw_Graphic_Line(x, y, x + d, y + v * d);
            Draw_Graphic_Line(x + d, y + v * d, x + d + 0.12 * a, y + v * (d - 0.18 * a));
        }
        break;
    default:
        break;
    }
    End_Graphic_Group();
}
