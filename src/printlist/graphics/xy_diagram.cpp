/*
 * Turns value ranges and paper sizes into a graphic block with two axes through the origin.
 * Begin_Xy_Diagram derives the scales, opens the block and draws axes, ticks and grid; the
 * caller's curves follow, and End_Xy_Diagram writes the closing record. The three are tied by
 * xyDiagramValid: once a range is refused, the end call and the quick curve stay silent until a
 * later Begin_Xy_Diagram succeeds. Write_Quick_Curve_Graphic does not use Begin_Xy_Diagram; it
 * fills the shared graphicState itself, and the line drawing relies on that state.
 */
#include "printlist/graphics/xy_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/plot_file.h"
#include "printlist/graphics/symbol_records.h"
#include "printlist/paragraph.h"

using namespace ioliplot;

int xyDiagramValid = 1;

namespace {

constexpr double kQuickCurveTolerance = 1e-9;

// Rounding the difference keeps binary noise from adding a decimal: a step of 0.1 gives 1 decimal,
// 0.05 gives 2, and 1 gives 0.
int Tick_Decimals(double step) {
    if (Round_to_Decimals(step - 0.1, 2) < 0) return 2;
    if (Round_to_Decimals(step - 1, 1) < 0) return 1;
    return 0;
}

void Arrow_Head(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (!graphicState.fillPatternsOn) return;
    double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    Fill_Graphic_Triangle(x, y);
}

void Tick_And_Grid(double ax, double ay, double bx, double by, bool grid, double gx1, double gy1, double gx2,
                   double gy2) {
    // Pen and dash are set anew for each tick because the grid line of the previous tick leaves
    // the thin dashed pen behind.
    Pen_Record(2);
    Solid_Dash_Record();
    Draw_Graphic_Line(ax, ay, bx, by);
    if (grid) {
        Pen_Record(1);
        Dash_Record(2, "0.03 0.05");
        Draw_Graphic_Line(gx1, gy1, gx2, gy2);
    }
}

void Label(double x, double y, int vertical, int horizontal, int decimals, double value) {
    char format[16];
    // The first print builds the number format, such as %.2f for 2 decimals; the second applies it
    // to the value.
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    Draw_Graphic_Text_Rotated_Aligned(x, y, vertical, horizontal, "%s", text);
}

} // namespace

XyDiagram *Init_Xy_Diagram(XyDiagram *d) {
    // Null is passed straight back. The value initialisation before the defaults leaves the
    // minima, the grid flag and both titles zero or empty.
    if (!d) return d;
    *d = XyDiagram{};
    d->width = d->height = 5.0;
    d->topMargin = d->rightMargin = d->bottomMargin = d->leftMargin = 0.5;
    d->xMax = d->yMax = 100.0;
    d->xOrientation = 1;
    d->xStep = d->yStep = -1.0;
    return d;
}

int Begin_Xy_Diagram(std::FILE *stream, const XyDiagram *d) {
    xyDiagramValid = 1;
    // Ranges are rounded to 3 decimals, so a range of 0.0004 counts as empty just like a reversed
    // one. This check keeps the divisions below away from zero.
    if (!d || Round_to_Decimals(d->xMax - d->xMin, 3) <= 0 || Round_to_Decimals(d->yMax - d->yMin, 3) <= 0) {
        xyDiagramValid = 0;
        return 1;
    }
    // Scales are cm per value unit. With the defaults sx = (5 - 1) / 100 = 0.04, so ux is 25 units
    // per cm and the window runs from -12.5 to 112.5.
    const double sx = (d->width - (d->leftMargin + d->rightMargin)) / (d->xMax - d->xMin);
    const double sy = (d->height - (d->topMargin + d->bottomMargin)) / (d->yMax - d->yMin);
    const double ux = 1 / sx, uy = 1 / sy;
    double x1, x2, y1, y2;
    if (d->xOrientation == 1)
        x1 = d->xMin - d->leftMargin * ux, x2 = d->xMax + d->rightMargin * ux;
    else
        x1 = d->xMax + d->leftMargin * ux, x2 = d->xMin - d->rightMargin * ux;
    if (d->yOrientation == 0)
        y1 = d->yMin - d->bottomMargin * uy, y2 = d->yMax + d->topMargin * uy;
    else
        y1 = d->yMax + d->bottomMargin * uy, y2 = d->yMin - d->topMargin * uy;
    if (stream) End_Oli_Text(stream);
    Begin_Oli_Graphic(stream, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
    // 0.1 cm expressed in value units, so tick and arrow sizes on paper do not depend on the value
    // range.
    const double tx = 0.1 * ux, ty = 0.1 * uy;
    Text_Height_Record(0.25);
    Record_16(2);
    Solid_Dash_Record();

    // x axis, its arrow head and title.
    Draw_Graphic_Line(d->xMin, 0, d->xMax, 0);
    Arrow_Head(d->xMax + 2 * tx, 0, d->xMax, -ty, d->xMax, ty);
    Draw_Graphic_Text_Rotated_Aligned(d->xMax + 3 * tx, 0, 4, d->xOrientation == 3 ? 1 : 3, "%s", d->xTitle);
    if (d->xStep > 0) {
        const int k = Tick_Decimals(d->xStep);
        Text_Height_Record(0.2);
        // Ticks start one step away from zero, leaving the origin unlabelled, and the strict
        // comparison leaves out the range end: 0 to 100 with step 20 gives 20, 40, 60 and 80.
        for (double v = -d->xStep; v > d->xMin; v -= d->xStep) {
            if (d->yOrientation != 0)
                Label(v, 1.5 * ty, 0, 4, k, v);
            else
                Label(v, -2 * ty, 2, 4, k, v);
            Tick_And_Grid(v, -ty, v, ty, d->grid, v, d->yMin, v, d->yMax);
        }
        for (double v = d->xStep; v < d->xMax; v += d->xStep) {
            if (d->yOrientation != 0)
                Label(v, -1.5 * ty, 2, 4, k, v);
            else
                Label(v, -2 * ty, 0, 4, k, v);
            Tick_And_Grid(v, -ty, v, ty, d->grid, v, d->yMin, v, d->yMax);
        }
    }

    // y axis.
    Pen_Record(2);
    Text_Height_Record(0.25);
    Solid_Dash_Record();
    Draw_Graphic_Line(0, d->yMin, 0, d->yMax);
    Arrow_Head(0, d->yMax + 2 * ty, -tx, d->yMax, tx, d->yMax);
    Draw_Graphic_Text_Rotated_Aligned(0, d->yMax + 2.5 * ty, d->yOrientation == 2 ? 0 : 2, 4, "%s",
                                      d->yTitle);
    if (d->yStep > 0) {
        const int k = Tick_Decimals(d->yStep);
        Text_Height_Record(0.2);
        // The sign of the label offset follows the x direction, so the numbers stay left of the
        // axis when x is reversed.
        auto tick = [&](double v) {
            if (d->xOrientation == 1)
                Label(-1.5 * tx, v, 4, 1, k, v);
            else
                Label(1.5 * tx, v, 4, 3, k, v);
            Tick_And_Grid(-tx, v, tx, v, d->grid, d->xMin, v, d->xMax, v);
        };
        for (double v = -d->yStep; v > d->yMin; v -= d->yStep)
            tick(v);
        for (double v = d->yStep; v < d->yMax; v += d->yStep)
            tick(v);
    }
    return 0;
}

void End_Xy_Diagram() {
    if (xyDiagramValid) Print_If_Open(graphicState.graphicFile, " -1\n");
}

void Write_Quick_Curve_Graphic(std::FILE *stream, int n, const double *x, const double *y, int xOrientation,
                               int yOrientation, double width, double height) {
    // A single point passes this check; it yields the axes but no curve segment.
    if (!xyDiagramValid || !stream || n < 1 || !x || !y) return;
    const double xSmall = x[Find_Extreme_Index(n, x, 0)], xLarge = x[Find_Extreme_Index(n, x, 1)];
    const double ySmall = y[Find_Extreme_Index(n, y, 0)], yLarge = y[Find_Extreme_Index(n, y, 1)];
    // Zero is drawn into both ranges so that the axes lie inside the window: x values from 2 to 8
    // give 0 to 8.
    const double xlo = std::min(xSmall, 0.0), xhi = std::max(xLarge, 0.0);
    const double ylo = std::min(ySmall, 0.0), yhi = std::max(yLarge, 0.0);
    // A curve without extent in x or y has no scale: a window line of
    // infinities would break the block.
    if (xhi - xlo < kQuickCurveTolerance || yhi - ylo < kQuickCurveTolerance) return;
    End_Oli_Text(stream);
    GraphicState &g = graphicState;
    g.graphicFile = stream;
    g.xScale = width / (xhi - xlo);
    g.yScale = height / (yhi - ylo);
    g.minScale = std::min(g.xScale, g.yScale);
    g.maxScale = std::max(g.xScale, g.yScale);
    g.labelScale = 0.3 / g.maxScale;
    g.textAngle = 0.0;
    g.rotation = 0.0;
    g.orientationSign = 1.0;
    Write_Oli_Graphic_Head(stream, " 0 0 0\n 0 0 0\n");
    Print_If_Open(stream, "%d\n", -1);
    // The window is given in scaled units with 1 cm of room on each side. For x from 0 to 8 and a
    // width of 16 the scale is 2 and the window runs from -1 to 17.
    const double a = xlo * g.xScale - 1, b = xhi * g.xScale + 1, c = ylo * g.yScale - 1,
                 e = yhi * g.yScale + 1;
    Print_If_Open(stream, "%lf %lf %lf %lf\n", xOrientation == 1 ? a : b, xOrientation == 1 ? b : a,
                  yOrientation == 0 ? c : e, yOrientation == 0 ? e : c);
    Draw_Graphic_Line(xlo, 0, xhi, 0);
    Draw_Graphic_Line(0, ylo, 0, yhi);
    for (int i = 0; i + 1 < n; ++i)
        Draw_Graphic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Print_If_Open(stream, " -1\n");
}

// Boldness comes from printing the text four times, shifted by 0.01 cm in x, in y and in both.
// Dividing by the scales turns that shift into value units, so a block with valid scales must be
// open. The group marks hold the four copies together in the plot file, if one is open.
void Draw_Bold_Graphic_Text(double x, double y, const char *text) {
    const GraphicState &g = graphicState;
    if (plotState.plotFile) std::fprintf(plotState.plotFile, "-opengroup\n");
    Draw_Graphic_Text_Plain(x, y, text);
    Draw_Graphic_Text_Plain(x + 0.01 / g.xScale, y, text);
    Draw_Graphic_Text_Plain(x, y + 0.01 / g.yScale, text);
    Draw_Graphic_Text_Plain(x + 0.01 / g.xScale, y + 0.01 / g.yScale, text);
    if (plotState.plotFile) std::fprintf(plotState.plotFile, "-closegroup\n");
}
