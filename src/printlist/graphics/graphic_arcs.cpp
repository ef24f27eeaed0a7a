/*
 * Turns circles, arcs, sectors and slots into chords or polygons. The outlines go segment by
 * segment through the line functions, while the fills widen the extents and write one record 18:
 * the number of points, then the points scaled to the page. Because that number comes first, the
 * points must be known or counted before anything is written. Filled circles and rings also go to
 * an open plot file as arc edges, provided its filling is not negative. Both ways share the
 * angular grid and the arc normalisation below.
 */
#include "printlist/graphics/graphic_arcs.h"

#include <cmath>
#include <functional>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/plot_file.h"

using namespace ioliplot;

namespace {

// 32 of these steps make a full turn and 16 a half turn; the literal point counts 32, 33, 66 and
// 17 below depend on it and must change with it.
constexpr double kGridStep = kPi / 16; // 11.25 degrees
constexpr double kFineStep = kPi / 32; // 5.625 degrees, for arcs up to a half turn

std::FILE *Out() { return graphicState.graphicFile; }

void Extend_Circle(double x, double y, double r) {
    Extend_Graphic_Extents(x - r, y - r);
    Extend_Graphic_Extents(x + r, y + r);
}

void Plot_Group(const char *mark) {
    if (Plot_Open()) Print_If_Open(plotState.plotFile, "%s", mark);
}

struct ArcAngles {
    double a0, a1;
};

// A negative start is brought into [0, 2 pi); the end follows it counter-clockwise.
ArcAngles Normalise_Arc(double startDegrees, double sweepDegrees) {
    double a0 = startDegrees * kRadiansPerDegree;
    // Taken from the start before that is raised: -90 with a sweep of 180 gives -90 to 90, then
    // 270 to 450. A negative sweep becomes the rest of the turn counter-clockwise, so 90 with -30
    // runs from 90 to 420.
    double a1 = a0 + sweepDegrees * kRadiansPerDegree;
    while (a0 < 0.0)
        a0 += kTwoPi;
    while (a1 < a0)
        a1 += kTwoPi;
    return {a0, a1};
}

// The arc as chords: interior vertices on the fixed grid, the first and last
// segments shortened to the start and end points.
void Walk_Arc(double r, double startDegrees, double sweepDegrees,
              const std::function<void(double, double, double, double)> &segment) {
    const double step = sweepDegrees <= 180.0 ? kFineStep : kGridStep;
    const ArcAngles arc = Normalise_Arc(startDegrees, sweepDegrees);
    double cx = r * std::cos(arc.a0), cy = r * std::sin(arc.a0);
    const double startX = cx, startY = cy;
    // Two full turns are enough for a start within the first turn and a sweep of up to one more.
    // Starting at 10 degrees with a sweep of 20, the vertices are 11.25, 16.875, 22.5 and 28.125,
    // and the segment after the loop goes on to 30.
    for (int k = 0; k * step < 2 * kTwoPi; ++k) {
        const double t = k * step;
        // Rounded so that an end lying on the grid stops the loop there; otherwise a rounding
        // error could add a sliver of a segment before the last one.
        if (Round_to_Decimals(t - arc.a1, 5) >= 0.0) break;
        if (arc.a0 < t) {
            const double nx = r * std::cos(t), ny = r * std::sin(t);
            segment(cx, cy, nx, ny);
            cx = nx;
            cy = ny;
        }
    }
    // A full turn closes on its start point exactly, not on a point a rounding error away.
    const bool fullTurn = Round_to_Decimals(std::fabs(arc.a1 - arc.a0 - kTwoPi), 9) == 0.0;
    segment(cx, cy, fullTurn ? startX : r * std::cos(arc.a1), fullTurn ? startY : r * std::sin(arc.a1));
}

void Plot_Circle_Edges(double x, double plotY, double r) {
    // Read before the first edge is written, since both edges are numbered from it: the upper one
    // refers to the next point and the lower one back to this one, which closes the circle.
    const int first = plotState.pointNumber;
    Plot_Edge(EdgeForm::Arc, x, plotY + r, first + 1, r);
    Plot_Edge(EdgeForm::Arc, x, plotY - r, first, r);
}

void Write_Circle_Points(double x, double y, double r, int count, bool roundOnPage) {
    const GraphicState &s = graphicState;
    for (int i = 0; i < count; ++i) {
        const double t = i * kGridStep;
        // With x scale 1, y scale 2 and radius 1 the round form reaches 1 cm above the centre, the
        // other form 2 cm and so becomes an ellipse.
        const double py =
            roundOnPage ? y * s.yScale + r * s.xScale * std::sin(t) : (y + r * std::sin(t)) * s.yScale;
        Print_If_Open(Out(), " %lf %lf", (x + r * std::cos(t)) * s.xScale, py);
    }
}

void Fill_Circle(double x, double y, double diameter, bool roundOnPage) {
    const double r = diameter / 2;
    // Must come before Turn_Point, which changes x and y in place; the extents are kept in
    // coordinates that are not turned.
    Extend_Circle(x, y, r);
    Turn_Point(&x, &y);
    Print_If_Open(Out(), " 18 %d", 32);
    Write_Circle_Points(x, y, r, 32, roundOnPage);
    Print_If_Open(Out(), "\n");
    if (!Plot_Open() || plotState.filling < 0) return;
    Print_If_Open(plotState.plotFile, "-opengroup\n");
    Print_If_Open(plotState.plotFile, "-area / 0 %d\n %d", plotState.filling, 2);
    Plot_Circle_Edges(x, Plot_Y(y), r);
    Print_If_Open(plotState.plotFile, "-closegroup\n");
}

// 17 points of a half circle from angle a0 counter-clockwise.
void Half_Circle_Points(double cx, double cy, double r, double a0, std::vector<double> &px,
                        std::vector<double> &py) {
    // Both ends are included, so the outline can join two halves without adding corner points for
    // the straight sides.
    for (int k = 0; k <= 16; ++k) {
        px.push_back(cx + r * std::cos(a0 + k * kGridStep));
        py.push_back(cy + r * std::sin(a0 + k * kGridStep));
    }
}

// The slot outline counter-clockwise: two half circles of 17 points each, the
// straight sides joining the end of one to the start of the other.
void Slot_Outline(double x, double y, double w, double h, std::vector<double> &px, std::vector<double> &py) {
    if (w > h) {
        const double r = h / 2, d = (w - h) / 2;
        Half_Circle_Points(x + d, y, r, -kHalfPi, px, py); // right end, bottom round to top
        Half_Circle_Points(x - d, y, r, kHalfPi, px, py);  // left end, top round to bottom
    } else {
        // In the upright form h is the distance between the centres of the round ends, not the
        // whole height: 2 by 6 reaches 4 above and below the centre. In the lying form w is the
        // whole width. Equal sides take the upright form, and Extend_Slot follows the same rule.
        const double r = w / 2;
        Half_Circle_Points(x, y + h / 2, r, 0.0, px, py); // upper end
        Half_Circle_Points(x, y - h / 2, r, kPi, px, py); // lower end
    }
}

void Extend_Slot(double x, double y, double w, double h) {
    // The whole outline, round ends included.
    const double halfX = w / 2;
    const double halfY = w > h ? h / 2 : (h + w) / 2;
    Extend_Graphic_Extents(x - halfX, y - halfY);
    Extend_Graphic_Extents(x + halfX, y + halfY);
}

} // namespace

void Draw_Arc(double x, double y, double diameter, double startDegrees, double sweepDegrees) {
    Plot_Group("-opengroup\n");
    Walk_Arc(diameter / 2, startDegrees, sweepDegrees, [x, y](double x1, double y1, double x2, double y2) {
        Draw_Graphic_Line(x + x1, y + y1, x + x2, y + y2);
    });
    Plot_Group("-closegroup\n");
}

void Draw_Arc_Offset(double x, double y, double diameter, double startDegrees, double sweepDegrees) {
    Plot_Group("-opengroup\n");
    Walk_Arc(diameter / 2, startDegrees, sweepDegrees, [x, y](double x1, double y1, double x2, double y2) {
        Draw_Graphic_Line_Offset(x1, y1, x2, y2, x, y);
    });
    Plot_Group("-closegroup\n");
}

void Fill_Graphic_Circle(double x, double y, double diameter) { Fill_Circle(x, y, diameter, false); }

void Fill_Graphic_Round_Circle(double x, double y, double diameter) { Fill_Circle(x, y, diameter, true); }

void Fill_Graphic_Ring(double x, double y, double outerDiameter, double innerDiameter) {
    const double ro = outerDiameter / 2, ri = innerDiameter / 2;
    Extend_Circle(x, y, ro);
    Turn_Point(&x, &y);
    Print_If_Open(Out(), " 18 %d", 66);
    // 33 points bring each circle back to its starting point at angle 0, so the step from the
    // outer to the inner circle runs along that radius and cuts no corner of the ring.
    Write_Circle_Points(x, y, ro, 33, false);
    Write_Circle_Points(x, y, ri, 33, false);
    Print_If_Open(Out(), "\n");
    if (!Plot_Open() || plotState.filling < 0) return;
    const double plotY = Plot_Y(y);
    Print_If_Open(plotState.plotFile, "-opengroup\n");
    Print_If_Open(plotState.plotFile, "-area / 1 %d\n", plotState.filling);
    Print_If_Open(plotState.plotFile, " %d", 2);
    Plot_Circle_Edges(x, plotY, ro);
    Print_If_Open(plotState.plotFile, " %d", 2);
    Plot_Circle_Edges(x, plotY, ri);
    Print_If_Open(plotState.plotFile, "-closegroup\n");
}

void Fill_Graphic_Sector(double x, double y, double diameter, double startDegrees, double sweepDegrees) {
    const double r = diameter / 2;
    Extend_Circle(x, y, r);
    const ArcAngles arc = Normalise_Arc(startDegrees, sweepDegrees);
    // Grid points strictly after the start and not beyond the end, so the
    // polygon never reaches past the sector's end radius.
    std::vector<double> grid;
    // 64 steps cover two turns, as the end may lie beyond the first. The points are collected
    // before writing because their number is part of the record: 0 to 30 degrees keeps 11.25 and
    // 22.5, which with centre, start and end makes 5.
    for (int k = 1; k <= 64; ++k) {
        const double t = k * kGridStep;
        if (t > arc.a0 && Round_to_Decimals((k - 1) * kGridStep - arc.a1, 5) < 0.0 &&
            Round_to_Decimals(t - arc.a1, 5) <= 0.0)
            grid.push_back(t);
    }
    const GraphicState &s = graphicState;
    auto point = [&](double px, double py) {
        Print_If_Open(Out(), " %lf %lf", px * s.xScale, py * s.yScale);
    };
    Plot_Group("-opengroup\n");
    Print_If_Open(Out(), " 18 %d", 3 + static_cast<int>(grid.size()));
    point(x, y);
    point(x + r * std::cos(arc.a0), y + r * std::sin(arc.a0));
    for (double t : grid)
        point(x + r * std::cos(t), y + r * std::sin(t));
    point(x + r * std::cos(arc.a1), y + r * std::sin(arc.a1));
    Print_If_Open(Out(), "\n");
    Plot_Group("-closegroup\n");
}

void Draw_Graphic_Slot(double x, double y, double width, double height) {
    auto half = [](double cx, double cy, double r, double a0) {
        for (int k = 0; k < 16; ++k) {
            const double t0 = a0 + k * kGridStep, t1 = t0 + kGridStep;
            Draw_Graphic_Line(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
                              cy + r * std::sin(t1));
        }
    };
    if (width > height) {
        const double r = height / 2, d = (width - height) / 2;
        Draw_Graphic_Line(x - d, y + r, x + d, y + r);
        Draw_Graphic_Line(x + d, y - r, x - d, y - r);
        half(x - d, y, r, kHalfPi);  // left end, top round to bottom
        half(x + d, y, r, -kHalfPi); // right end, bottom round to top
    } else {
        const double r = width / 2, top = y + height / 2, bottom = y - height / 2;
        // The four parts follow one another round the outline here, each beginning where the one
        // before ended.
        half(x, top, r, 0.0);
        Draw_Graphic_Line(x - r, top, x - r, bottom);
        half(x, bottom, r, kPi);
        Draw_Graphic_Line(x + r, bottom, x + r, top);
    }
}

void Fill_Graphic_Slot(double x, double y, double width, double height) {
    Extend_Slot(x, y, width, height);
    std::vector<double> px, py;
    Slot_Outline(x, y, width, height, px, py);
    Print_If_Open(Out(), " 18 %d", static_cast<int>(px.size()));
    for (std::size_t i = 0; i < px.size(); ++i)
        Print_If_Open(Out(), " %lf %lf", px[i] * graphicState.xScale, py[i] * graphicState.yScale);
    Print_If_Open(Out(), "\n");
}
