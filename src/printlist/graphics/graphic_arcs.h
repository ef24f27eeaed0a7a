// Round primitives of a drawing: arcs drawn as short lines on a fixed angular
// grid, filled circles and rings as polygons of 32 or 33 points per circle,
// filled sectors, and the slot (two half circles joined by straight sides).
// All take the diameter, not the radius, and angles in degrees. While a plot
// file is open the circles are written as exact arc edges.
#pragma once

void Draw_Arc(double x, double y, double diameter, double startDegrees, double sweepDegrees);
// The arc about the origin, each segment written moved by the centre (print list only).
void Draw_Arc_Offset(double x, double y, double diameter, double startDegrees, double sweepDegrees);
void Fill_Graphic_Circle(double x, double y, double diameter);
// Round on the page also when the two scales differ (the x scale for both).
void Fill_Graphic_Round_Circle(double x, double y, double diameter);
void Fill_Graphic_Ring(double x, double y, double outerDiameter, double innerDiameter);
void Fill_Graphic_Sector(double x, double y, double diameter, double startDegrees, double sweepDegrees);
void Draw_Graphic_Slot(double x, double y, double width, double height);
void Fill_Graphic_Slot(double x, double y, double width, double height);
