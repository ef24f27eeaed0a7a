/*
 * Maps world coordinates to pixels of the current widget area and adds the figures there as view
 * items. The shared transform is applied when a figure is added, so changing it later does not
 * move items already there. Lines, frames, circles, arcs and polylines all end in Draw_World_Line
 * and obey the drawing switch, while rectangles, discs, polygons and dimensions bypass it. Colours
 * come from the shared text and fill colours at the time of use. A filled polygon differs in that
 * its points wait in the shared state until its callback paints them.
 */
#include "dialog/widgets/figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/geometry/transform.h"
#include "host/pixels.h"

namespace {

toolkit::FigureState &figures = toolkit::state.figures;
int &drawSwitch = figures.drawSwitch;

void Area_Point(double x, double y, int *px, int *py) {
    World_to_Area(&x, &y);
    *px = Round_to_Pixel(x);
    *py = Round_to_Pixel(y);
}

void Add_Area_Line(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    Area_Point(x1, y1, &a, &b);
    Area_Point(x2, y2, &c, &d);
    Add_View_Line(currentWidgetArea, a, b, c, d, widgetTextColour);
}

} // namespace

int Round_to_Pixel(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// The angle is in radians and the offsets are in scaled units, that is pixels. The scale must not
// be zero, because the way back to world units divides by it.
void Set_Draw_Transform(double x0, double y0, double angle, double scale) {
    figures.offsetX = x0;
    figures.offsetY = y0;
    figures.turnAngle = angle;
    figures.drawScale = scale;
}

double Get_Draw_Scale() { return figures.drawScale; }
// Only the value 1 lets lines through; any other value suppresses them.
void Set_Drawing_On(int flag) { drawSwitch = flag; }
int Get_Drawing_On() { return drawSwitch; }

// Scale comes first, then the offset, then the turn. With scale 2, offset 10 and no turn, 20
// becomes 30. Both inputs are read before either is overwritten, since each result needs both.
void World_to_Area(double *x, double *y) {
    const double X = figures.drawScale * *x - figures.offsetX;
    const double Y = figures.drawScale * *y - figures.offsetY;
    const double c = std::cos(figures.turnAngle), s = std::sin(figures.turnAngle);
    *x = X * c + Y * s;
    *y = Y * c - X * s;
}

// Undoes World_to_Area in reverse order: turn back, add the offset, divide by the scale. In the
// same example 30 becomes (30 + 10) / 2 = 20.
void Area_to_World(double *x, double *y) {
    const double c = std::cos(figures.turnAngle), s = std::sin(figures.turnAngle);
    const double X = c * *x - s * *y, Y = c * *y + s * *x;
    *x = (X + figures.offsetX) / figures.drawScale;
    *y = (Y + figures.offsetY) / figures.drawScale;
}

// Offset and turn cancel out, which leaves the world distance times the size of the scale,
// unrounded.
double Get_Pixel_Distance(double x1, double y1, double x2, double y2) {
    World_to_Area(&x1, &y1);
    World_to_Area(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
    if (drawSwitch != 1) return;
    Add_Area_Line(x1, y1, x2, y2);
}

void Draw_World_Frame(double x1, double y1, double x2, double y2) {
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rectangle(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    Area_Point(x1, y1, &a, &b);
    Area_Point(x2, y2, &c, &d);
    Add_View_Rectangle(currentWidgetArea, a, b, c, d, widgetFillColour);
}

void Draw_World_Circle(double cx, double cy, double r) {
    for (int i = 0; i < 72; ++i) {
        // The modulo sends the last chord back to angle 0, so the circle closes on exactly its
        // first point.
        const double a = 5.0 * i * kRadiansPerDegree, b = 5.0 * ((i + 1) % 72) * kRadiansPerDegree;
        Draw_World_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                        cy + r * std::sin(b));
    }
}

// Angles are in radians and a2 must be greater than a1, otherwise nothing is drawn. Points lie 5
// degrees apart, starting at a1.
void Draw_World_Arc(double cx, double cy, double r, double a1, double a2) {
    if (a2 <= a1) return;
    std::vector<double> xs, ys;
    for (int k = 0; k < 72; ++k) {
        const double a = a1 + 5.0 * k * kRadiansPerDegree;
        if (a >= a2) break;
        xs.push_back(cx + r * std::cos(a));
        ys.push_back(cy + r * std::sin(a));
    }
    for (std::size_t i = 1; i < xs.size(); ++i)
        Draw_World_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    // All 72 points exist only when the span is more than 355 degrees; the figure is then closed
    // like a circle.
    if (xs.size() == 72) Draw_World_Line(xs.back(), ys.back(), xs.front(), ys.front());
}

void Draw_World_Polyline(int n, const double x[], const double y[]) {
    if (n < 1 || drawSwitch != 1) return;
    // A single point becomes a line of zero length.
    if (n == 1) Draw_World_Line(x[0], y[0], x[0], y[0]);
    for (int i = 1; i < n; ++i)
        Draw_World_Line(x[i - 1], y[i - 1], x[i], y[i]);
}

void Fill_World_Disc(double cx, double cy, double r) {
    // The disc is built from overlapping centred rectangles whose corners lie on the circle. A
    // radius below 10 takes 16 of them, below 100 takes 32, and anything larger 64; the radius is
    // compared in world units.
    const double step = r < 10 ? kPi / 32 : (r < 100 ? kPi / 64 : kPi / 128);
    // Integer steps keep the count exact: the last strip is the one whose
    // next angle reaches a quarter turn.
    for (int k = 0;; ++k) {
        const double t = k * step;
        Draw_World_Rectangle(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t),
                             cy - r * std::cos(t));
        // The small tolerance keeps a rounding error from adding one more strip at the quarter
        // turn.
        if ((k + 1) * step >= kHalfPi - 1e-12) break;
    }
}

void Fill_World_Polygon(int n, const double x[], const double y[]) {
    if (n < 1) return;
    // The callback gets no data pointer and reads the points from here, so each call replaces
    // those of the call before.
    figures.polygonX.assign(static_cast<std::size_t>(n), 0);
    figures.polygonY.assign(static_cast<std::size_t>(n), 0);
    int minX = 0, minY = 0;
    for (int i = 0; i < n; ++i) {
        Area_Point(x[i], y[i], &figures.polygonX[static_cast<std::size_t>(i)],
                   &figures.polygonY[static_cast<std::size_t>(i)]);
        minX = std::min(minX, figures.polygonX[static_cast<std::size_t>(i)]);
        minY = std::min(minY, figures.polygonY[static_cast<std::size_t>(i)]);
    }
    Add_View_Draw_Callback(currentWidgetArea, 0, 0, minX, minY, nullptr, Paint_Filled_Polygon);
}

int Paint_Filled_Polygon(int x0, int y0, int x1, int y1, void *) {
    if (figures.polygonX.empty()) return 0;
    // Works on copies, because the stored points must stay relative to the area for the next
    // paint.
    std::vector<int> xs(figures.polygonX), ys(figures.polygonY);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] += x0;
        ys[i] += y0;
    }
    pxFgc(widgetFillColour);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxLine(x0, y0, x1, y1);
    return 0;
}

// Mode 1 takes the x values in pixels, mode 0 the y values and mode 3 both; with any other mode
// all four are world units. The height h is in pixels in every mode.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, double h) {
    // Pixel inputs become world units; under a turned transform only the
    // offset and scale are taken back (the turn stays a world turn).
    auto to_world_x = [](double X) { return (X + figures.offsetX) / figures.drawScale; };
    auto to_world_y = [](double Y) { return (Y + figures.offsetY) / figures.drawScale; };
    if (mode == 1) {
        x1 = to_world_x(x1);
        x2 = to_world_x(x2);
    } else if (mode == 0) {
        y1 = to_world_y(y1);
        y2 = to_world_y(y2);
    } else if (mode == 3) {
        x1 = to_world_x(x1);
        x2 = to_world_x(x2);
        y1 = to_world_y(y1);
        y2 = to_world_y(y2);
    }
    // Five pixels in world units, used for the overhang at each end: 2.5 at scale 2.
    const double d = 5.0 / figures.drawScale;
    const double a = Get_Line_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_Points_to_Frame(px, py, 2, 0, 0, a, 1);
    // The sign keeps the overhang pointing outwards when the second point lies before the first in
    // the turned frame.
    const double e = px[1] < px[0] ? -d : d;
    // Points 0 and 1 are the dimension line, 2 and 3 the extension line at the first end, 4 and 5
    // the one at the second.
    double qx[6] = {px[0] - e, px[1] + e, px[0], px[0], px[1], px[1]};
    double qy[6] = {
        py[0], py[1], py[0] - d, py[0] + h / figures.drawScale, py[1] - d, py[1] + h / figures.drawScale};
    Transform_Points_from_Frame(qx, qy, 6, 0, 0, a, 1);
    int ix[6], iy[6];
    for (int i = 0; i < 6; ++i)
        Area_Point(qx[i], qy[i], &ix[i], &iy[i]);
    Add_View_Line(currentWidgetArea, ix[0], iy[0], ix[1], iy[1], widgetTextColour);
    Add_View_Line(currentWidgetArea, ix[2], iy[2], ix[3], iy[3], widgetTextColour);
    Add_View_Line(currentWidgetArea, ix[4], iy[4], ix[5], iy[5], widgetTextColour);
}
