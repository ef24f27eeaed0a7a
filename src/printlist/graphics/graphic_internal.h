// Steps shared by the primitives of the graphic block and the plot file:
// turning a point by the block's rotation, the mirrored plot y, texts made
// safe for their «…» field, and the plot entity lines. Not for other modules.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace ioliplot {

// By the block's rotation (x' = x cos r + y sin r, y' = y cos r - x sin r).
void Turn_Point(double *x, double *y);
void Turn_Points(int n, double *x, double *y);
void Turn_Points_Back(int n, double *x, double *y);
// The bounding box of the four corners of a window turned by the angle.
struct WindowBox {
    double xMin, yMin, xMax, yMax;
};
WindowBox Turned_Window_Box(double x1, double y1, double x2, double y2, double rotation);
// ySum - y when the window's y runs downward.
double Plot_Y(double y);
// The text with » replaced by > and line breaks by blanks, so it cannot end its field early.
std::string Field_Text(const char *text);
// At most 254 characters of the formatted text (never read as a format again).
std::string Format_Text(const char *format, std::va_list args);

// Plot entities; nothing while no plot file is open.
bool Plot_Open();
// The points turned; y is mirrored here.
void Plot_Line(double x1, double y1, double x2, double y2);
// The point turned and already mirrored (arcs mirror their centre only).
// " 0 ( @L ( @P x y ) #next pen 0 <kind> <radius> )": one edge, numbering advanced.
enum class EdgeForm { Polygon, Rectangle, RectangleLast, Arc };
void Plot_Edge(EdgeForm form, double x, double y, int nextPoint, double radius = 0.0);

} // namespace ioliplot
