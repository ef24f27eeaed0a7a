// Immediate drawing on the host screen in pixel coordinates (x right, y
// down): regular polygons and rings, filled rectangles, circle segments,
// arrows and arrowheads, rounded corners, marked lines, labels and a framed
// text box. The draw callbacks of dialog sketches call them. Arrow angles are
// radians counter-clockwise on the screen (direction (cos a, -sin a)); the
// circle segment takes degrees. A negative colour or width leaves that part
// out. The polygon, rectangle, segment, corner, label and box primitives set
// the foreground colour back; the arrows draw in the current colour.
#pragma once

void Draw_Regular_Polygon(int cx, int cy, int radius, int n, int fillColour, int lineWidth, int lineColour);
void Draw_Regular_Ring(int cx, int cy, int outerRadius, int innerRadius, int n, int fillColour, int lineWidth,
                       int lineColour);
void Fill_Rectangle(int x0, int y0, int x1, int y1, int colour);
void Draw_Circle_Segment(int cx, int cy, int radius, double start, double sweep, int fillColour,
                         int lineColour, int lineWidth);
void Draw_Rounded_Corner(int x, int y, int radius, int quadrant, int fillColour, int lineWidth);
void Draw_Arrow_Symbol(int x, int y, int length, int flip, const char *text, double angle);
void Draw_Pointer_Arrow(int x, int y, int length, const char *text, double angle);
void Draw_Arrow_Head(int x, int y, double angle);
void Draw_Curved_Arrow(int x, int y, int size, int flip, const char *text, double angle);
void Draw_Marked_Line(int x0, int y0, int x1, int y1, const char *text, int placement);
void Draw_Text_Label(int x, int y, const char *text, int rightAligned, int colour, int size);
void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char *text, int alignment, int frameStyle,
                          int font, int textColour, int backgroundColour);

// The points of a circle segment (at most 33) into xs, ys; their count.
int Circle_Segment_Points(int cx, int cy, int radius, double start, double sweep, int *xs, int *ys);
