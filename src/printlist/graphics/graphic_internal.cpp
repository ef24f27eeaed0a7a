/*
 * Turns points by the block's rotation, prepares record text and writes numbered plot entities. A
 * primitive turns its points first and then hands them on: Plot_Line mirrors y itself, whereas
 * Plot_Edge writes y as given, so its callers apply Plot_Y. Both take their numbers from the
 * counters in plotState and advance them, so the order of calls fixes the numbering.
 */
#include "printlist/graphics/graphic_internal.h"

#include "foundation/geometry/sorting.h"
#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/plot_file.h"

namespace ioliplot {

void Turn_Point(double *x, double *y) {
    Transform_Points_to_Frame(x, y, 1, 0.0, 0.0, graphicState.rotation, 1.0);
}

void Turn_Points(int n, double *x, double *y) {
    Transform_Points_to_Frame(x, y, n, 0.0, 0.0, graphicState.rotation, 1.0);
}

void Turn_Points_Back(int n, double *x, double *y) {
    Transform_Points_to_Frame(x, y, n, 0.0, 0.0, -graphicState.rotation, 1.0);
}

// The angle is an argument, not the block's rotation. A window (0, 0) to (2, 1) turned by pi/2
// gives the box (0, -2) to (1, 0).
WindowBox Turned_Window_Box(double x1, double y1, double x2, double y2, double rotation) {
    double cx[4] = {x1, x2, x2, x1};
    double cy[4] = {y1, y1, y2, y2};
    Transform_Points_to_Frame(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
    return {cx[Find_Extreme_Index(4, cx, 0)], cy[Find_Extreme_Index(4, cy, 0)],
            cx[Find_Extreme_Index(4, cx, 1)], cy[Find_Extreme_Index(4, cy, 1)]};
}

// As ySum is y1 + y2, the window's ends change places: with 10 and 2, y = 10 becomes 2.
double Plot_Y(double y) { return graphicState.yMirror == 2 ? graphicState.ySum - y : y; }

std::string Field_Text(const char *text) {
    std::string t = text != nullptr ? text : "";
    for (char &c : t) {
        // The cast is needed because a signed char would hold this byte as a negative number and
        // not match.
        if (static_cast<unsigned char>(c) == 0xAF)
            c = '>';
        else if (c == '\n' || c == '\r')
            c = ' ';
    }
    return t;
}

std::string Format_Text(const char *format, std::va_list args) {
    char buffer[255];
    buffer[0] = '\0';
    if (format != nullptr) std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

bool Plot_Open() { return plotState.plotFile != nullptr; }

void Plot_Line(double x1, double y1, double x2, double y2) {
    if (!Plot_Open()) return;
    PlotState &p = plotState;
    // The start point is defined inside the line, the end point only referenced and then written
    // by the -point record, hence two point numbers per line.
    Print_If_Open(p.plotFile, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", p.entityNumber, p.pointNumber,
                  x1, Plot_Y(y1), p.pointNumber + 1, p.pen, p.lineType);
    Print_If_Open(p.plotFile, "-point @%d %lf %lf\n", p.pointNumber + 1, x2, Plot_Y(y2));
    p.entityNumber += 1;
    p.pointNumber += 2;
}

void Plot_Edge(EdgeForm form, double x, double y, int nextPoint, double radius) {
    if (!Plot_Open()) return;
    PlotState &p = plotState;
    switch (form) {
    case EdgeForm::Polygon:
        Print_If_Open(p.plotFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", p.entityNumber,
                      p.pointNumber, x, y, nextPoint, p.pen);
        break;
    case EdgeForm::Rectangle:
        Print_If_Open(p.plotFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", p.entityNumber,
                      p.pointNumber, x, y, nextPoint, p.pen);
        break;
    case EdgeForm::RectangleLast:
        Print_If_Open(p.plotFile, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", p.entityNumber,
                      p.pointNumber, x, y, nextPoint, p.pen);
        break;
    case EdgeForm::Arc:
        Print_If_Open(p.plotFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", p.entityNumber,
                      p.pointNumber, x, y, nextPoint, p.pen, radius);
        break;
    }
    // An edge defines just its start point; its end is the start of the edge that nextPoint names.
    p.entityNumber += 1;
    p.pointNumber += 1;
}

} // namespace ioliplot
