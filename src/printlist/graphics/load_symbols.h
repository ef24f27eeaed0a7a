// Load symbols of structural sketches: point loads with a filled arrow head
// and a label, uniform and trapezoidal line loads as rows of filled arrows
// between a base and a top line with the label in a white box, and loads
// along an inclined member as rows of open arrows. Lengths are world units.
// Texts may be null or empty (no label).
#pragma once

void Draw_Vertical_Point_Load(double x, double y, double L, const char *text);
void Draw_Horizontal_Point_Load(double x, double y, double L, const char *text);
void Draw_Uniform_Line_Load(double x1, double y1, double x2, double y2, double L, double textHeight,
                            const char *text);
// Drawn with every y negated (for windows whose y runs downward).
void Draw_Trapezoidal_Line_Load(double x1, double y1, double x2, double y2, double L1, double L2,
                                double textHeight, const char *text);
void Draw_Member_Axial_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Member_Horizontal_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Member_Vertical_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Member_Normal_Load(double x1, double y1, double x2, double y2, double q1, double q2);
