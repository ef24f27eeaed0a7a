// Drawing symbols: the dimension line with open arrow heads at both ends and
// two texts, and the arrows (by tip and direction, between two points, with a
// text behind the tail, and at the end of an arc). Each symbol is one graphic
// group and leaves the caller's drawing state as it was. Lengths are world
// units of the open block, angles radians counter-clockwise.
#pragma once

// Head types of the arrows.
inline constexpr int kArrowOpen = 0;
inline constexpr int kArrowClosed = 1;
inline constexpr int kArrowFilled = 2;

// Both texts must be given (an empty text is allowed).
void Draw_Labelled_Dimension_Line(double x1, double y1, double x2, double y2, const char *upperText,
                                  const char *lowerText);
void Draw_Arrow(double x, double y, double angle, double shaftLength, double headLength, double headWidth,
                int headType);
// The tip at point 1, the tail at point 2.
void Draw_Arrow_Between_Points(double x1, double y1, double x2, double y2, double headLength,
                               double headWidth, int headType);
// The text (may be null) stands behind the tail, aligned away from the arrow.
void Draw_Arrow_with_Text(double x, double y, double angle, double shaftLength, double headLength,
                          double headWidth, int headType, double textHeight, const char *text);
// An arc from the start to the end angle; with a text, a bare head at its end along the counter-clockwise
// tangent.
void Draw_Arc_Arrow_with_Text(double cx, double cy, double radius, double startAngle, double endAngle,
                              double headLength, double headWidth, int headType, double textHeight,
                              const char *text);
