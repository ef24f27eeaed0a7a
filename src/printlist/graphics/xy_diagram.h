// An x-y diagram in the print list: Begin_Xy_Diagram opens a graphic block
// whose window and scales follow from the paper size, margins and value
// ranges, and draws both axes through the origin with arrow heads, titles,
// numbered ticks and an optional grid; the caller draws its curves in value
// coordinates and ends with End_Xy_Diagram. Write_Quick_Curve_Graphic puts a
// single polyline with its axes into a block of its own.
#pragma once

#include <cstdio>

struct XyDiagram {
    double width, height;            // cm [5, 5]
    double topMargin, rightMargin;   // cm [0.5, 0.5]
    double bottomMargin, leftMargin; // cm [0.5, 0.5]
    double xMin, xMax, yMin, yMax;   // [0, 100, 0, 100]
    int xOrientation;                // [1] x to the right; else reversed (3 also right-aligns the title)
    int yOrientation;                // [0] y upward; else reversed (2 changes the title's alignment)
    double xStep, yStep;             // tick spacing [-1]; 0 or less: no ticks
    int grid;                        // dashed grid lines at the ticks
    char xTitle[100];
    char yTitle[100];
};

extern int xyDiagramValid;

XyDiagram *Init_Xy_Diagram(XyDiagram *diagram);
// 0 when opened, 1 when a value range is empty (nothing written).
int Begin_Xy_Diagram(std::FILE *stream, const XyDiagram *diagram);
void End_Xy_Diagram();
// Nothing when a value range is below 1e-9 (no infinite scale in the window line).
void Write_Quick_Curve_Graphic(std::FILE *stream, int n, const double *x, const double *y, int xOrientation,
                               int yOrientation, double width, double height);
void Draw_Bold_Graphic_Text(double x, double y, const char *text);
