// Straight-edged primitives of a drawing: lines, arrow lines, rectangles
// (outline, filled, with a rectangular hole), filled polygons, polylines,
// thick lines and the filled section outline with polygon and round holes.
// Each takes world coordinates, widens the drawing extents, turns its points
// by the block's rotation, writes its record in page centimetres and, while a
// plot file is open, the matching plot entity. Caller arrays turned in place
// are turned back before returning.
#pragma once

void Draw_Graphic_Line(double x1, double y1, double x2, double y2);
// The segment moved by (dx, dy); print list only.
void Draw_Graphic_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
// An open head at (x1, y1) and the shaft to (x2, y2), in one group.
void Draw_Graphic_Arrow_Line(double x1, double y1, double x2, double y2, double headLength, double headWidth);
void Draw_Graphic_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Centred_Rectangle(double x, double y, double width, double height);
// Record 24 with the corners ordered to the window; a plot area with a filling.
void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Filled_Centred_Rectangle(double x, double y, double width, double height);
// The hole is written only when it lies strictly inside the outer rectangle.
void Draw_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4);
// Record 18 of n points (nothing for n < 1).
void Write_Graphic_Polygon(int n, double *x, double *y);
void Fill_Graphic_Triangle(double *x, double *y);
void Fill_Graphic_Quadrangle(double *x, double *y);
// Write_Graphic_Polygon only while fill patterns are on.
void Fill_Graphic_Polygon(int n, double *x, double *y);
// |n| points joined in order; a positive n also closes the outline.
void Draw_Graphic_Polyline(int n, const double *x, const double *y);
void Draw_Graphic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
// The outline, then holeCount polygon holes (their points one after another in
// holeX, holeY) and roundCount round holes given by centre and area, as one area.
void Fill_Graphic_Section_With_Holes(int n, double *x, double *y, int holeCount, const int *holePoints,
                                     double *holeX, double *holeY, int roundCount, const double *roundX,
                                     const double *roundY, const double *roundArea);
