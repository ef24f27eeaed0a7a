// Supports and ground of structural sketches: the support triangle with an
// optional hinge circle and base line, the hatched ground line, and the
// hatched band along a line (hatch strokes in the plot file, a filled area in
// the print list). Sizes in cm on the page times the size factor f; angles
// in degrees, counted clockwise.
#pragma once

void Draw_Support_Triangle(double x, double y, double angle, int fillPattern, int hinge, int baseLine,
                           double f);
void Draw_Ground_Hatch(double x, double y, double angle, double f);
// side 0..3 chooses the side of the line the band lies on.
void Draw_Hatched_Band(double x1, double y1, double x2, double y2, double width, int side);
