/*
 * Writes straight-edged primitives to the print list and, where a plot entity belongs to them, to
 * the plot file. World coordinates widen the extents first, are then turned, and are scaled to the
 * page only while being printed; the plot file receives the turned world values. Outlines, arrows
 * and polylines are built from Draw_Graphic_Line, filled shapes from records 18 and 24. A plot
 * area states its edge count before its edges, which are chained through plotState's running point
 * numbers.
 */
#include "printlist/graphics/graphic_lines.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/geometry/sorting.h"
#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/plot_file.h"

using namespace ioliplot;

namespace {

std::FILE *Out() { return graphicState.graphicFile; }
// Scaling comes after turning: xScale and yScale may differ, and turning scaled values would then
// distort the shape.
double Page_X(double x) { return x * graphicState.xScale; }
double Page_Y(double y) { return y * graphicState.yScale; }

// A negative filling suppresses the plot area; the print list record is written all the same.
bool Area_Wanted() { return Plot_Open() && plotState.filling >= 0; }

// The lowest and highest x and y, paired as two corners, stand for the whole ring. Callers reject
// n < 1 beforehand, since an empty ring has no extreme.
void Extend_By_Extremes(int n, const double *x, const double *y) {
    Extend_Graphic_Extents(x[Find_Extreme_Index(n, x, 0)], y[Find_Extreme_Index(n, y, 0)]);
    Extend_Graphic_Extents(x[Find_Extreme_Index(n, x, 1)], y[Find_Extreme_Index(n, y, 1)]);
}

void Write_Points(int n, const double *x, const double *y) {
    for (int i = 0; i < n; ++i)
        Print_If_Open(Out(), " %lf %lf", Page_X(x[i]), Page_Y(y[i]));
}

// Edges of one closed ring of points (already turned), the last back to the first.
void Plot_Ring_Edges(EdgeForm form, int n, const double *x, const double *y) {
    // Saved before the first edge because Plot_Edge advances the counter. Starting at 10 with four
    // points, the edges refer to 11, 12, 13 and finally back to 10.
    const int first = plotState.pointNumber;
    for (int i = 0; i < n; ++i) {
        const int next = (i == n - 1) ? first : plotState.pointNumber + 1;
        Plot_Edge(form, x[i], Plot_Y(y[i]), next);
    }
}

// Swaps the corners so that (x1, y1) lies where the window begins.
void Order_To_Window(double &x1, double &y1, double &x2, double &y2) {
    // x and y can be swapped independently, as either pair of opposite corners describes the same
    // upright rectangle. With yMirror 0, y values 5 and 2 become 2 and 5; with yMirror 2 they
    // stay.
    const GraphicState &s = graphicState;
    if ((x1 > x2 && s.xDirection == 1) || (x1 < x2 && s.xDirection == 3)) std::swap(x1, x2);
    if ((y1 > y2 && s.yMirror == 0) || (y1 < y2 && s.yMirror == 2)) std::swap(y1, y2);
}

void Plot_Rectangle_Edges(double x1, double y1, double x2, double y2) {
    const int first = plotState.pointNumber;
    Plot_Edge(EdgeForm::Rectangle, x1, Plot_Y(y1), plotState.pointNumber + 1);
    Plot_Edge(EdgeForm::Rectangle, x1, Plot_Y(y2), plotState.pointNumber + 1);
    Plot_Edge(EdgeForm::Rectangle, x2, Plot_Y(y2), plotState.pointNumber + 1);
    Plot_Edge(EdgeForm::RectangleLast, x2, Plot_Y(y1), first);
}

// The pattern stays at 0 afterwards, so a caller that fills more shapes has to set its own pattern
// again.
void Write_Pattern_Zero() { Set_Graphic_Fill_Pattern(0); }

} // namespace

void Draw_Graphic_Line(double x1, double y1, double x2, double y2) {
    Extend_Graphic_Extents(x1, y1);
    Extend_Graphic_Extents(x2, y2);
    // The extents are kept in unturned world coordinates, so they must be widened before this
    // step.
    Turn_Point(&x1, &y1);
    Turn_Point(&x2, &y2);
    Print_If_Open(Out(), " 1  %lf %lf %lf %lf\n", Page_X(x1), Page_Y(y1), Page_X(x2), Page_Y(y2));
    Plot_Line(x1, y1, x2, y2);
}

void Draw_Graphic_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy) {
    Extend_Graphic_Extents(x1 + dx, y1 + dy);
    Extend_Graphic_Extents(x2 + dx, y2 + dy);
    Turn_Point(&x1, &y1);
    Turn_Point(&x2, &y2);
    // The offset can be turned like a point because the rotation is about the origin: turning
    // point and offset separately and adding them equals turning their sum.
    Turn_Point(&dx, &dy);
    Print_If_Open(Out(), " 1  %lf %lf %lf %lf\n", Page_X(x1 + dx), Page_Y(y1 + dy), Page_X(x2 + dx),
                  Page_Y(y2 + dy));
}

void Draw_Graphic_Arrow_Line(double x1, double y1, double x2, double y2, double headLength,
                             double headWidth) {
    Begin_Graphic_Group();
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double s = std::hypot(x2 - x1, y2 - y1);
    // The arrow is laid out with its tip at the origin and its shaft along negative x. The extra
    // kPi in the frame angle points that side at (x2, y2). From (0, 0) to (10, 0) with head length
    // 2 and width 1, the head's ends land at (2, 0.5) and (2, -0.5).
    double px[4] = {0.0, -headLength, -headLength, -s};
    double py[4] = {0.0, -headWidth / 2, headWidth / 2, 0.0};
    Transform_Points_from_Frame(px, py, 4, x1, y1, a + kPi, 1.0);
    Draw_Graphic_Line(px[0], py[0], px[3], py[3]);
    Draw_Graphic_Line(px[0], py[0], px[1], py[1]);
    Draw_Graphic_Line(px[0], py[0], px[2], py[2]);
    End_Graphic_Group();
}

// Four separate lines, each turned by itself, so the outline keeps its shape at any rotation.
void Draw_Graphic_Rectangle(double x1, double y1, double x2, double y2) {
    Draw_Graphic_Line(x1, y1, x1, y2);
    Draw_Graphic_Line(x1, y2, x2, y2);
    Draw_Graphic_Line(x2, y2, x2, y1);
    Draw_Graphic_Line(x2, y1, x1, y1);
}

void Draw_Centred_Rectangle(double x, double y, double width, double height) {
    const double left = x - width / 2, bottom = y - height / 2;
    Draw_Graphic_Rectangle(left, bottom, left + width, bottom + height);
}

void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2) {
    Extend_Graphic_Extents(x1, y1);
    Extend_Graphic_Extents(x2, y2);
    Turn_Point(&x1, &y1);
    Turn_Point(&x2, &y2);
    // Ordering has to follow the turning, which can exchange the corners: at a rotation of pi, (0,
    // 0) and (2, 1) become (0, 0) and (-2, -1).
    Order_To_Window(x1, y1, x2, y2);
    Print_If_Open(Out(), " 24  %lf %lf %lf %lf\n", Page_X(x1), Page_Y(y1), Page_X(x2), Page_Y(y2));
    if (!Area_Wanted()) return;
    Print_If_Open(plotState.plotFile, "-area / 0 %d\n %d", plotState.filling, 4);
    Plot_Rectangle_Edges(x1, y1, x2, y2);
}

void Draw_Filled_Centred_Rectangle(double x, double y, double width, double height) {
    const double left = x - width / 2, bottom = y - height / 2;
    Draw_Filled_Rectangle(left, bottom, left + width, bottom + height);
}

void Draw_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4) {
    Extend_Graphic_Extents(x1, y1);
    Extend_Graphic_Extents(x2, y2);
    Turn_Point(&x1, &y1);
    Turn_Point(&x2, &y2);
    Turn_Point(&x3, &y3);
    Turn_Point(&x4, &y4);
    Order_To_Window(x1, y1, x2, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    Print_If_Open(Out(), " 24  %lf %lf %lf %lf\n", Page_X(x1), Page_Y(y1), Page_X(x2), Page_Y(y2));
    // The print list shows a hole by painting a second rectangle with pattern 0 over the first, so
    // the outer record must come before this. The plot file instead gets one area with an inner
    // ring.
    Write_Pattern_Zero();
    const bool hole = x1 < x3 && x4 < x2 && y1 < y3 && y4 < y2;
    if (hole) Print_If_Open(Out(), " 24  %lf %lf %lf %lf\n", Page_X(x3), Page_Y(y3), Page_X(x4), Page_Y(y4));
    if (!Area_Wanted()) return;
    Print_If_Open(plotState.plotFile, "-area / %d %d\n %d", hole ? 1 : 0, plotState.filling, 4);
    Plot_Rectangle_Edges(x1, y1, x2, y2);
    if (hole) {
        Print_If_Open(plotState.plotFile, " %d", 4);
        const double hx[4] = {x3, x3, x4, x4};
        const double hy[4] = {y3, y4, y4, y3};
        Plot_Ring_Edges(EdgeForm::Rectangle, 4, hx, hy);
    }
}

// The caller's arrays serve as working space and must be writable; on return they hold the
// original values to within rounding.
void Write_Graphic_Polygon(int n, double *x, double *y) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    Extend_By_Extremes(n, x, y);
    Turn_Points(n, x, y);
    Print_If_Open(Out(), " 18 %d", n);
    Write_Points(n, x, y);
    Print_If_Open(Out(), " \n");
    if (Area_Wanted()) {
        Print_If_Open(plotState.plotFile, "-area / 0 %d\n %d", plotState.filling, n);
        // Needs the turned points, so it comes before Turn_Points_Back.
        Plot_Ring_Edges(EdgeForm::Polygon, n, x, y);
    }
    Turn_Points_Back(n, x, y);
}

// Neither of these two looks at the fill pattern switch; Draw_Graphic_Thick_Line tests it before
// calling.
void Fill_Graphic_Triangle(double *x, double *y) { Write_Graphic_Polygon(3, x, y); }
void Fill_Graphic_Quadrangle(double *x, double *y) { Write_Graphic_Polygon(4, x, y); }

void Fill_Graphic_Polygon(int n, double *x, double *y) {
    if (graphicState.fillPatternsOn) Write_Graphic_Polygon(n, x, y);
}

void Draw_Graphic_Polyline(int n, const double *x, const double *y) {
    // The sign of n only carries the wish to close: 4 points give four lines for n = 4 and three
    // for n = -4.
    const int m = std::abs(n);
    if (m < 2 || x == nullptr || y == nullptr) return;
    for (int i = 0; i + 1 < m; ++i)
        Draw_Graphic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (n > 0) Draw_Graphic_Line(x[0], y[0], x[m - 1], y[m - 1]);
}

void Draw_Graphic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
    const double a = Get_Line_Angle_2Pi(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x1};
    double py[4] = {y1, y2, y2, y1};
    // In the frame of the line both ends lie on the x axis, so the width is a plain shift in y.
    // For (0, 0) to (10, 0) and width 2 the corners become (0, -1), (10, -1), (10, 1) and (0, 1).
    Transform_Points_to_Frame(px, py, 4, x1, y1, a, 1.0);
    py[0] -= width / 2;
    py[1] -= width / 2;
    py[2] += width / 2;
    py[3] += width / 2;
    Transform_Points_from_Frame(px, py, 4, x1, y1, a, 1.0);
    // The fill turns px and py back before it returns; the outline relies on this, as it turns its
    // points again.
    if (graphicState.fillPatternsOn) Fill_Graphic_Quadrangle(px, py);
    if (outline) Draw_Graphic_Polyline(4, px, py);
}

void Fill_Graphic_Section_With_Holes(int n, double *x, double *y, int holeCount, const int *holePoints,
                                     double *holeX, double *holeY, int roundCount, const double *roundX,
                                     const double *roundY, const double *roundArea) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    // A missing array counts as no holes of that kind, so the outline is still filled.
    if (holePoints == nullptr || holeX == nullptr || holeY == nullptr) holeCount = 0;
    if (roundX == nullptr || roundY == nullptr || roundArea == nullptr) roundCount = 0;
    holeCount = std::max(holeCount, 0);
    roundCount = std::max(roundCount, 0);

    Extend_By_Extremes(n, x, y);
    Turn_Points(n, x, y);
    Print_If_Open(Out(), " 18 %d", n);
    Write_Points(n, x, y);
    Print_If_Open(Out(), " \n");
    const bool area = Area_Wanted();
    if (area) {
        Print_If_Open(plotState.plotFile, "-area / %d %d\n %d", holeCount + roundCount, plotState.filling, n);
        Plot_Ring_Edges(EdgeForm::Rectangle, n, x, y);
    }
    Turn_Points_Back(n, x, y);
    // Must follow the outline and precede the holes, which are painted over it with pattern 0.
    Write_Pattern_Zero();

    int offset = 0;
    for (int h = 0; h < holeCount; ++h) {
        const int k = holePoints[h];
        if (k < 1) continue;
        // Each hole starts where the previous one ended: with 4 and 3 points, the second begins at
        // index 4.
        double *hx = holeX + offset;
        double *hy = holeY + offset;
        offset += k;
        Turn_Points(k, hx, hy);
        Print_If_Open(Out(), " 18 %d", k);
        Write_Points(k, hx, hy);
        Print_If_Open(Out(), " \n");
        if (area) {
            Print_If_Open(plotState.plotFile, " %d", k);
            Plot_Ring_Edges(EdgeForm::Rectangle, k, hx, hy);
        }
        Turn_Points_Back(k, hx, hy);
    }

    // 32 steps of pi/16 make one full turn; the first point is not repeated at the end.
    const double step = kPi / 16;
    for (int h = 0; h < roundCount; ++h) {
        // The radius follows from area = pi r², so an area of 4 pi gives r = 2.
        const double r = std::sqrt(roundArea[h] / kPi);
        double cx = roundX[h], cy = roundY[h];
        // Only the centre needs turning, since a circle looks the same at any rotation. Copies are
        // turned, so the caller's arrays stay untouched.
        Turn_Point(&cx, &cy);
        Print_If_Open(Out(), " 18 %d", 32);
        for (int i = 0; i < 32; ++i)
            Print_If_Open(Out(), " %lf %lf", Page_X(cx + r * std::cos(i * step)),
                          Page_Y(cy + r * std::sin(i * step)));
        Print_If_Open(Out(), "\n");
        if (area) {
            Print_If_Open(plotState.plotFile, " 2");
            const int first = plotState.pointNumber;
            // Two arcs close the circle, from centre + r to centre - r and back. The radius is
            // applied after mirroring: a plotted centre y of 5 with r = 2 gives points at 7 and 3.
            Plot_Edge(EdgeForm::Arc, cx, Plot_Y(cy) + r, first + 1, r);
            Plot_Edge(EdgeForm::Arc, cx, Plot_Y(cy) - r, first, r);
        }
    }
}
