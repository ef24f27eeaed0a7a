/*
 * Builds the dimension line and the arrows out of lines, filled triangles and texts. An arrow is
 * laid out in its own frame, turned and moved to its tip by Place_Arrow, and drawn from the placed
 * points by Write_Head; the text variant takes its anchor from the same frame. The symbols change
 * the text angle only between the begin and end of a group, because the end of the group is what
 * gives the caller's angle back.
 */
#include "printlist/graphics/dimension_arrows.h"

#include <cmath>
#include <cstring>

#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"

namespace {

std::FILE *Out() { return graphicState.graphicFile; }

// Frame points of an arrow, tip at the origin pointing along +x.
enum ArrowPoint { kTip, kBarb1, kBarb2, kTail, kHeadBase, kAnchor, kArrowPoints };

struct ArrowFrame {
    double x[kArrowPoints], y[kArrowPoints];
};

ArrowFrame Place_Arrow(double x, double y, double angle, double shaft, double head, double width) {
    // Columns follow the order of ArrowPoint. With shaft 5, head 1 and width 0.4 the barbs start
    // at (-1, -0.2) and (-1, 0.2), the tail at (-5, 0) and the text anchor at (-5.4, 0).
    ArrowFrame f{{0.0, -head, -head, -shaft, -head, -shaft - width},
                 {0.0, -width / 2, width / 2, 0.0, 0.0, 0.0}};
    // Turned while the tip is still at the origin, then shifted with angle 0, so the tip lands on
    // (x, y) whatever the angle.
    Transform_Points_from_Frame(f.x, f.y, kArrowPoints, 0.0, 0.0, angle, 1.0);
    Transform_Points_from_Frame(f.x, f.y, kArrowPoints, x, y, 0.0, 1.0);
    return f;
}

void Line(const ArrowFrame &f, ArrowPoint a, ArrowPoint b) {
    Draw_Graphic_Line(f.x[a], f.y[a], f.x[b], f.y[b]);
}

void Write_Head(ArrowFrame &f, int headType) {
    switch (headType) {
    case kArrowOpen:
        Line(f, kTip, kTail);
        Line(f, kTip, kBarb1);
        Line(f, kTip, kBarb2);
        break;
    case kArrowClosed: {
        Line(f, kHeadBase, kTail);
        const double px[3] = {f.x[kTip], f.x[kBarb1], f.x[kBarb2]};
        const double py[3] = {f.y[kTip], f.y[kBarb1], f.y[kBarb2]};
        Draw_Graphic_Polyline(3, px, py);
        break;
    }
    case kArrowFilled: {
        Set_Graphic_Fill_Pattern(55);
        Line(f, kHeadBase, kTail);
        // With fill patterns off only the shaft is left of this head type, and the record above
        // carries pattern 0.
        if (graphicState.fillPatternsOn) {
            double px[3] = {f.x[kTip], f.x[kBarb1], f.x[kBarb2]};
            double py[3] = {f.y[kTip], f.y[kBarb1], f.y[kBarb2]};
            Fill_Graphic_Triangle(px, py);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void Draw_Labelled_Dimension_Line(double x1, double y1, double x2, double y2, const char *upperText,
                                  const char *lowerText) {
    const GraphicState &g = graphicState;
    const char *upper = upperText != nullptr ? upperText : "";
    const char *lower = lowerText != nullptr ? lowerText : "";
    const double h = 0.35 / g.maxScale;
    Begin_Graphic_Group();
    Print_If_Open(Out(), " 6 %lf\n", 0.017);
    const double a = Get_Line_Angle(x1, y1, x2, y2);
    const double ca = std::cos(a), sa = std::sin(a);
    // Without an upper text the lower one sits in the line, which opens by 0.0625 cm per character
    // to either side of the middle: 8 characters at scale 1 leave a gap of 1 cm. With an upper
    // text the two halves meet.
    const double gap = upper[0] != '\0' ? 0.0 : static_cast<double>(std::strlen(lower)) * 0.0625 / g.maxScale;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    Draw_Graphic_Line(x1, y1, mx - gap * ca, my - gap * sa);
    Draw_Graphic_Line(mx + gap * ca, my + gap * sa, x2, y2);
    const double b = kPi / 10; // barbs at 18 degrees to the line
    Draw_Graphic_Line(x1 + h * std::cos(a + b), y1 + h * std::sin(a + b), x1, y1);
    Draw_Graphic_Line(x1 + h * std::cos(a - b), y1 + h * std::sin(a - b), x1, y1);
    Draw_Graphic_Line(x2 - h * std::cos(a + b), y2 - h * std::sin(a + b), x2, y2);
    Draw_Graphic_Line(x2 - h * std::cos(a - b), y2 - h * std::sin(a - b), x2, y2);
    Set_Graphic_Text_Angle(a);
    Print_If_Open(Out(), " 13 %lf\n", 0.25);
    const double d = 0.2 / g.yScale;
    const double tx = x1 + (x2 - x1) / 2, ty = y1 + (y2 - y1) / 2;
    // (-sa, ca) is the left-hand normal of the direction from point 1 to point 2, so swapping the
    // points also swaps the sides of the two texts.
    Draw_Graphic_Text_Rotated(tx - d * sa, ty + d * ca, upper);
    if (upper[0] != '\0')
        Draw_Graphic_Text_Rotated(tx + d * sa, ty - d * ca, lower);
    else
        Draw_Graphic_Text_Rotated(tx, ty, lower);
    End_Graphic_Group();
}

void Draw_Arrow(double x, double y, double angle, double shaftLength, double headLength, double headWidth,
                int headType) {
    Begin_Graphic_Group();
    ArrowFrame f = Place_Arrow(x, y, angle, shaftLength, headLength, headWidth);
    Write_Head(f, headType);
    End_Graphic_Group();
}

void Draw_Arrow_Between_Points(double x1, double y1, double x2, double y2, double headLength,
                               double headWidth, int headType) {
    const double dx = x2 - x1, dy = y2 - y1;
    // Half a turn is added because the angle is the way the arrow points, not the way to its tail.
    // Tip (0, 0) and tail (3, 4) give a shaft of 5 along (-0.6, -0.8), which puts the tail back on
    // (3, 4).
    Draw_Arrow(x1, y1, std::atan2(dy, dx) + kPi, std::sqrt(dx * dx + dy * dy), headLength, headWidth,
               headType);
}

void Draw_Arrow_with_Text(double x, double y, double angle, double shaftLength, double headLength,
                          double headWidth, int headType, double textHeight, const char *text) {
    Begin_Graphic_Group();
    while (angle < 0.0)
        angle += kTwoPi;
    ArrowFrame f = Place_Arrow(x, y, angle, shaftLength, headLength, headWidth);
    Write_Head(f, headType);
    if (text != nullptr && text[0] != '\0') {
        Print_If_Open(Out(), " 13 %lf\n", textHeight);
        Print_If_Open(Out(), " 8 %d\n", 6);
        graphicState.textAngle = 0.0;
        int vertical = 4, horizontal = 1;
        // Sectors of 90 degrees centred on the axis directions. The tests start at 0, hence the
        // raising of negative angles above: -pi/2 becomes 3 pi/2 and picks 0 and 4. From 7 pi/4 on
        // the starting pair stays.
        if (angle < kPi / 4) {
            vertical = 4, horizontal = 1;
        } else if (angle < 3 * kPi / 4) {
            vertical = 2, horizontal = 4;
        } else if (angle < 5 * kPi / 4) {
            vertical = 4, horizontal = 3;
        } else if (angle < 7 * kPi / 4) {
            vertical = 0, horizontal = 4;
        }
        Draw_Graphic_Text_Rotated_Aligned(f.x[kAnchor], f.y[kAnchor], vertical, horizontal, "%s", text);
    }
    End_Graphic_Group();
}

void Draw_Arc_Arrow_with_Text(double cx, double cy, double radius, double startAngle, double endAngle,
                              double headLength, double headWidth, int headType, double textHeight,
                              const char *text) {
    Begin_Graphic_Group();
    Draw_Arc(cx, cy, 2 * std::fabs(radius), startAngle * kDegreesPerRadian,
             (endAngle - startAngle) * kDegreesPerRadian);
    if (text != nullptr && text[0] != '\0') {
        const double e = endAngle, L = headLength;
        // The shaft is as long as the head and the tip lies L beyond the arc's end, so the tail
        // falls on that end: radius 10, end angle 0 and L 1 give tip (10, 1) and tail (10, 0). The
        // nested group saves over the outer one, so the text angle must not change between the two
        // begins.
        Draw_Arrow_with_Text(cx + radius * std::cos(e) + L * std::cos(e + kHalfPi),
                             cy + radius * std::sin(e) + L * std::sin(e + kHalfPi), e + kHalfPi, L, L,
                             headWidth, headType, textHeight, text);
    }
    End_Graphic_Group();
}
