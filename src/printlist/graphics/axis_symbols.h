// Symbols of plans and sections: a pair of labelled axes, a single labelled
// axis arrow, the level markers and the section line with its view arrows
// and letters. Each is one graphic group, so the caller's pen, dash pattern,
// text angle and plot selectors are what they were afterwards. Sizes in cm
// on the page, positions in world coordinates, angles in radians.
#pragma once

void Draw_Axis_Cross(double x, double y, const char *firstText, const char *otherText, double size,
                     double angle);
void Draw_Axis_Arrow(double x, double y, double size, double angle, const char *text);
void Draw_Level_Marker(double x, double y, double lineLength, const char *upperText, const char *lowerText,
                       int fillPattern, double f);
void Draw_Level_Triangle(double x, double y, const char *text, int filled, double f);
void Draw_Water_Level_Marker(double x, double y, const char *text, double f);
// Texts may be null: no tick, arrow or letter at that end.
void Draw_Section_Line(double x1, double y1, double x2, double y2, double tickLength, const char *firstText,
                       const char *otherText);
