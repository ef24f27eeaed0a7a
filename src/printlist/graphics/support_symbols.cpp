/*
 * Draws support triangles, ground hatching and hatched bands, each as one graphic group. The first
 * two lay out their corners around the origin, turn and move them with Place, and then draw
 * through the common primitives. The band works from the line's end points instead and treats its
 * two outputs differently: it writes the strokes straight into the plot file, then hides that file
 * while the print list gets a filled area.
 */
#include "printlist/graphics/support_symbols.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/transform.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/plot_file.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

// Changes the n points in place, from the symbol's own frame to one at (px, py). The minus sign is
// there because the symbols count their angles clockwise.
void Place(double *x, double *y, int n, double px, double py, double angleDegrees) {
    Transform_Points_from_Frame(x, y, n, px, py, -angleDegrees * kRadiansPerDegree, 1.0);
}

} // namespace

void Draw_Support_Triangle(double x, double y, double angle, int fillPattern, int hinge, int baseLine,
                           double f) {
    const GraphicState &g = graphicState;
    const double sx = g.xDirection == 1 ? 1.0 : -1.0, sy = g.yMirror == 0 ? 1.0 : -1.0;
    // Page centimetres divided by the scale give world lengths: with f = 1 and xScale = 0.01 the
    // half width h is 8 units. Point 0 is the tip, 1 and 2 the foot corners, 3 and 4 the ends of
    // the separate base line.
    const double h = sx * 0.08 * f / g.xScale, v = -sy * 0.15 * f / g.yScale, b = 0.04 * f / g.yScale;
    double px[5] = {0, h, -h, h, -h}, py[5] = {0, v, v, v - b, v - b};
    Begin_Graphic_Group();
    Place(px, py, 5, x, y, angle);
    Set_Graphic_Fill_Pattern(fillPattern);
    if (g.fillPatternsOn) Fill_Graphic_Triangle(px, py);
    Line_Width_Record(0.015 * f);
    Draw_Graphic_Polyline(3, px, py);
    if (baseLine) Draw_Graphic_Line(px[3], py[3], px[4], py[4]);
    if (hinge) {
        // The hinge comes last because its circle is centred on the tip and has to cover the lines
        // meeting there.
        Set_Graphic_Fill_Pattern(0);
        Draw_Arc(x, y, 0.065 * f / g.xScale, 0, 360);
        Fill_Graphic_Circle(x, y, 0.065 * f / g.xScale);
    }
    End_Graphic_Group();
}

void Draw_Ground_Hatch(double x, double y, double angle, double f) {
    const GraphicState &g = graphicState;
    const double gx = 0.15 * f / g.xScale, k = 0.1 * f / g.yScale;
    double px[3] = {gx, -gx, -gx}, py[3] = {0, 0, k}; // P1, P4, P3
    Begin_Graphic_Group();
    Place(px, py, 3, x, y, angle);
    Line_Width_Record(0.015 * f);
    Draw_Graphic_Line(px[0], py[0], px[1], py[1]);
    Pen_Record(1);
    // The steps come from corners already placed, so the strokes need no turning of their own.
    // Stroke i runs from i sixths along the ground line to i - 1 sixths along the parallel through
    // P3, which makes it lean by one step.
    const double stepX = (px[0] - px[1]) / 6, stepY = (py[0] - py[1]) / 6;
    for (int i = 1; i <= 6; ++i)
        Draw_Graphic_Line(px[1] + i * stepX, py[1] + i * stepY, px[2] + (i - 1) * stepX,
                          py[2] + (i - 1) * stepY);
    End_Graphic_Group();
}

void Draw_Hatched_Band(double x1, double y1, double x2, double y2, double width, int side) {
    const double a = Get_Line_Angle(x1, y1, x2, y2), w = width;
    const double sa = std::sin(a), ca = std::cos(a);
    // (ox, oy) leads from the line to the band's far edge, (sx, sy) is one stroke, and the steps
    // part the strokes. Side 3 on a horizontal line with width 2 gives offset (0, 2), stroke
    // (-1.994, 1.994) and step (2, 0).
    double ox = 0, oy = 0, sx = 0, sy = 0, stepX = 0, stepY = 0;
    const double q = kPi / 4;
    switch (side) {
    case 0:
        ox = -w * sa, oy = -w * ca, sx = 1.41 * w * std::sin(a - q), sy = -1.41 * w * std::cos(a - q);
        break;
    case 1:
        ox = w * sa, oy = w * ca, sx = 1.41 * w * std::sin(a - q), sy = 1.41 * w * std::cos(a - q);
        break;
    case 2:
        ox = w * sa, oy = -w * ca, sx = 1.41 * w * std::sin(a + q), sy = 1.41 * w * std::cos(a + q);
        break;
    case 3:
        ox = -w * sa, oy = w * ca, sx = 1.41 * w * std::sin(a - q), sy = 1.41 * w * std::cos(a - q);
        break;
    default:
        break;
    }
    // Any other side leaves both steps at zero, and the test below then skips a walk that could
    // not advance.
    if (side >= 0 && side <= 3) stepX = std::fabs(w * ca), stepY = std::fabs(w * sa);
    Begin_Graphic_Group();
    Line_Width_Record(0);
    Dash_Record(2, "0.01 0.55");
    Set_Graphic_Fill_Pattern(45);

    if (plotState.plotFile && (stepX > 0 || stepY > 0)) {
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        // The walk starts at the end of the line with the smaller x (the
        // smaller y for lines of one x, the larger with y downward).
        double u0 = std::min(x1, x2), v0 = x1 < x2 ? y1 : x2 < x1 ? y2 : std::min(y1, y2);
        // The reflection below turns the largest y into the smallest, which is where a walk with
        // positive steps must begin.
        if (x1 == x2 && graphicState.yMirror == 2) v0 = std::max(y1, y2);
        const double cx[4] = {x1, x2, x1 + ox, x2 + ox}, cy[4] = {y1, y2, y1 + oy, y2 + oy};
        const double uMin = *std::min_element(cx, cx + 4), uMax = *std::max_element(cx, cx + 4);
        double vMin = *std::min_element(cy, cy + 4), vMax = *std::max_element(cy, cy + 4);
        double vs = sy;
        // These strokes bypass the primitives, so y is reflected here. Minimum and maximum change
        // places: with ySum = 10 the range 2..3 becomes 7..8.
        if (graphicState.yMirror == 2) {
            const double m = vMin;
            vMin = graphicState.ySum - vMax;
            vMax = graphicState.ySum - m;
            v0 = graphicState.ySum - v0;
            vs = -sy;
        }
        // A stroke end on the band's far edge belongs to the band.
        const double tol = 1e-9 * (1.0 + std::fabs(w));
        auto inside = [&](double u, double v) {
            return u >= uMin - tol && u <= uMax + tol && v >= vMin - tol && v <= vMax + tol;
        };
        double u = u0, v = v0;
        // A stroke that would leave the box is skipped, but the walk goes on. In the example
        // above, a line from x = 0 to 10 gets no stroke at 0 and five at 2, 4, 6, 8 and 10.
        for (int guard = 0; guard < 100000 && inside(u, v); ++guard) {
            if (inside(u + sx, v + vs)) {
                std::fprintf(plotState.plotFile, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n",
                             plotState.entityNumber, plotState.pointNumber, u, v, plotState.pointNumber + 1,
                             0, 0);
                std::fprintf(plotState.plotFile, "-point @%d %lf %lf\n", plotState.pointNumber + 1, u + sx,
                             v + vs);
                // One line uses one entity number and two point numbers, its start and its end.
                // Advancing by less would give later entities numbers already taken.
                plotState.entityNumber += 1;
                plotState.pointNumber += 2;
            }
            u += stepX;
            v += stepY;
        }
    }
    std::FILE *plot = plotState.plotFile;
    plotState.plotFile = nullptr; // the print list alone gets the area
    if (graphicState.fillPatternsOn) {
        double qx[4] = {x2, x1, x1 + ox, x2 + ox}, qy[4] = {y2, y1, y1 + oy, y2 + oy};
        Fill_Graphic_Quadrangle(qx, qy);
    }
    // Must be reached on every path: without it later primitives would skip the plot file and
    // Close_Plot_File would find nothing to close.
    plotState.plotFile = plot;
    End_Graphic_Group();
}
