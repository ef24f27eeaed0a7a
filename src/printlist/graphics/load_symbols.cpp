/*
 * Draws load symbols from lines, filled triangles and texts. Point loads and line loads open a
 * group, write their own pen, dash and fill records and build on Filled_Arrow, whose direction
 * runs from tip to tail. The member loads divide an inclined member into equal steps and draw
 * arrow lines whose load value is interpolated between the ends; they write no pen record and open
 * no group, so the caller's settings apply. Scale, mirroring and the fill switch are read from
 * graphicState, and a boxed label also changes the text angle there.
 */
#include "printlist/graphics/load_symbols.h"

#include <cmath>
#include <cstring>

#include "foundation/geometry/transform.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

// A load 10 long gets a head 1.5 long and 1.5 wide.
constexpr double kHead = 0.15; // head length and width per load length

// The filled arrow from its tip T to its tail E: fill record, shaft from the
// head base to the tail, and the head.
void Filled_Arrow(double tx, double ty, double ex, double ey) {
    const double dx = ex - tx, dy = ey - ty;
    const double hx = tx + kHead * dx, hy = ty + kHead * dy;
    // The pattern must be set before the triangle is filled. With fill patterns switched off just
    // the shaft from head base to tail is drawn.
    Set_Graphic_Fill_Pattern(55);
    Draw_Graphic_Line(hx, hy, ex, ey);
    if (graphicState.fillPatternsOn) {
        // The head corners kL/2 to either side of the head base.
        double x[3] = {tx, hx - kHead / 2 * dy, hx + kHead / 2 * dy};
        // The corners lie along (-dy, dx), the arrow direction turned by a quarter. Tip (0, 0) and
        // tail (0, 10) give the base (0, 1.5) and corners at x = -0.75 and 0.75.
        double y[3] = {ty, hy + kHead / 2 * dx, hy - kHead / 2 * dx};
        Fill_Graphic_Triangle(x, y);
    }
}

// An arrow of length L in a frame turned by angle, tip at (x, y), in a group of its own.
void Frame_Arrow(double x, double y, double L, double angle) {
    // In the frame the tip is the origin and the tail lies at -L, so a turn by 3 * kHalfPi or
    // -kHalfPi puts the tail L above the tip, where the top line of a line load runs.
    double px[2] = {0.0, -L}, py[2] = {0.0, 0.0};
    Transform_Points_from_Frame(px, py, 2, x, y, angle, 1.0);
    Begin_Graphic_Group();
    Filled_Arrow(px[0], py[0], px[1], py[1]);
    End_Graphic_Group();
}

bool Has_Text(const char *text) { return text && text[0]; }

// Needs a text that is not null, because strlen reads it; the callers test Has_Text first.
void Boxed_Label(double x, double y, double textHeight, const char *text) {
    const double m = graphicState.maxScale;
    Set_Graphic_Fill_Pattern(0);
    // Sizes in cm are divided by the scale to get world units: four characters of height 0.3 at
    // scale 1 give a box 0.9 by 0.39.
    Draw_Filled_Centred_Rectangle(x, y, 0.75 * static_cast<double>(std::strlen(text)) * textHeight / m,
                                  1.3 * textHeight / m);
    // The turned text below reads this angle, so zero keeps the label level. The value is not put
    // back, and later turned texts start from zero unless the angle is set again.
    graphicState.textAngle = 0.0;
    Draw_Graphic_Text_Rotated(x, y, text);
}

void Point_Load(double x, double y, double L, const char *text, bool vertical) {
    // With yMirror 2 the tail and the label change to the other side of the load point, while the
    // tip stays at (x, y).
    const double d = graphicState.yMirror == 2 ? -L : L;
    Begin_Graphic_Group();
    Pen_Record(2);
    Solid_Dash_Record();
    if (vertical)
        Filled_Arrow(x, y, x, y + d);
    else
        Filled_Arrow(x, y, x + d, y);
    if (Has_Text(text)) {
        Text_Height_Record(0.22);
        Number_Style_Record(6);
        // The factor 1.225 places the label beyond the tail: for L = 10 its anchor is 12.25 from
        // the tip, 2.25 past the end of the shaft.
        if (vertical)
            Draw_Graphic_Text_Rotated_Aligned(x, y + 1.225 * d, 4, 4, "%s", text);
        else
            Draw_Graphic_Text_Rotated_Aligned(x + 1.225 * d, y, 2, 4, "%s", text);
    }
    End_Graphic_Group();
}

// Records shared by the line loads; they are written once inside the group, ahead of the arrows
// and the label that depend on them.
void Line_Load_Head(double textHeight) {
    Pen_Record(2);
    Solid_Dash_Record();
    Set_Graphic_Fill_Pattern(55);
    Text_Height_Record(textHeight);
    Number_Style_Record(6);
}

struct MemberFrame {
    double length, c, s;
    int count;
};

MemberFrame Member(double x1, double y1, double x2, double y2, double perLength) {
    MemberFrame f;
    f.length = std::hypot(x2 - x1, y2 - y1);
    // atan2 of two zeros is 0, so a member without length gets the direction c = 1, s = 0 instead
    // of an undefined one.
    const double a = std::atan2(y2 - y1, x2 - x1);
    f.c = std::cos(a);
    f.s = std::sin(a);
    f.count = static_cast<int>(perLength * f.length);
    // The count is cut to a whole number and raised to at least 1, since callers divide by it:
    // 0.005 per unit gives 5 steps for length 1000 and 1 step for length 300.
    if (f.count < 1) f.count = 1;
    return f;
}

} // namespace

void Draw_Vertical_Point_Load(double x, double y, double L, const char *text) {
    Point_Load(x, y, L, text, true);
}
void Draw_Horizontal_Point_Load(double x, double y, double L, const char *text) {
    Point_Load(x, y, L, text, false);
}

void Draw_Uniform_Line_Load(double x1, double y1, double x2, double y2, double L, double textHeight,
                            const char *text) {
    // The arrows are spaced by the extent in x, so a line without such an extent draws nothing,
    // not even a group.
    if (std::fabs(x2 - x1) < 1e-5) return;
    int count = static_cast<int>(5 * graphicState.maxScale * (x2 - x1) + 0.0001); // an arrow per 0.2 cm
    // At least two steps, which also catches a line running from right to left, where the product
    // is negative.
    if (count < 2) count = 2;
    const double dx = (x2 - x1) / count, dy = (y2 - y1) / count;
    Begin_Graphic_Group();
    Line_Load_Head(textHeight);
    for (int i = 0; i <= count; ++i)
        Frame_Arrow(x1 + i * dx, y1 + i * dy, L, 3 * kHalfPi);
    Draw_Graphic_Line(x1, y1, x2, y2);
    Draw_Graphic_Line(x1, y1 + L, x2, y2 + L);
    // This is the middle between base and top line: the mean of the two base heights plus L / 2.
    if (Has_Text(text)) Boxed_Label((x1 + x2) / 2, (y1 + y2 + L) / 2, textHeight, text);
    End_Graphic_Group();
}

void Draw_Trapezoidal_Line_Load(double x1, double y1, double x2, double y2, double L1, double L2,
                                double textHeight, const char *text) {
    if (std::fabs(x2 - x1) < 1e-5) return;
    int count = static_cast<int>(0.5 * graphicState.maxScale * (x2 - x1) + 0.0001); // an arrow per 2 cm
    if (count < 2) count = 2;
    // The difference in y is reversed because the base is drawn at -y: starting from -y1, count
    // steps of dy end at -y2.
    const double dx = (x2 - x1) / count, dy = (y1 - y2) / count, dL = (L2 - L1) / count;
    double L = graphicState.yMirror == 2 ? -L1 : L1;
    Begin_Graphic_Group();
    Line_Load_Head(textHeight);
    for (int i = 0; i <= count; ++i) {
        Frame_Arrow(x1 + i * dx, -y1 + i * dy, L, -kHalfPi);
        // The arrow length changes linearly; without mirroring, L1 = 2, L2 = 6 and four steps give
        // 2, 3, 4, 5 and 6.
        L += dL;
    }
    Draw_Graphic_Line(x1, -y1, x2, -y2);
    Draw_Graphic_Line(x1, L1 - y1, x2, L2 - y2);
    if (Has_Text(text)) Boxed_Label((x1 + x2) / 2, (-y1 - y2 + L) / 2, textHeight, text);
    End_Graphic_Group();
}

void Draw_Member_Axial_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
    const MemberFrame f = Member(x1, y1, x2, y2, 0.0033333333333333335);
    const double step = f.length / f.count;
    Draw_Graphic_Line(x1, y1, x2, y2);
    for (int i = 0; i <= f.count; ++i) {
        const double q = q1 - i * (q1 - q2) / f.count;
        // A load that runs out to zero at the second end gets no arrow there: q1 = 4, q2 = 0 and
        // four steps stop at i = 4.
        if (std::fabs(q) <= 1e-6 && q2 == 0.0) break;
        const double ax = x1 + i * step * f.c, ay = y1 + i * step * f.s;
        const double bx = x1 + (i + 1) * step * f.c, by = y1 + (i + 1) * step * f.s;
        const double head = std::fabs(0.35 * step), width = std::fabs(0.22 * step);
        // The sign of q selects the order of the two points and so the direction of the arrow. Its
        // magnitude does not affect the size; head and width follow the step.
        if (q > 0)
            Draw_Graphic_Arrow_Line(bx, by, ax, ay, head, width);
        else
            Draw_Graphic_Arrow_Line(ax, ay, bx, by, head, width);
    }
}

namespace {

enum class Direction { Horizontal, Vertical, Normal };

void Member_Load(double x1, double y1, double x2, double y2, double q1, double q2, Direction direction) {
    const MemberFrame f = Member(x1, y1, x2, y2, 0.005);
    const double step = f.length / f.count;
    Draw_Graphic_Line(x1, y1, x2, y2);
    // The far line joins the ends of the outer ordinates, so its offsets must agree with those of
    // the arrows below.
    switch (direction) {
    case Direction::Horizontal:
        Draw_Graphic_Line(x1 - q1, y1, x2 - q2, y2);
        break;
    case Direction::Vertical:
        Draw_Graphic_Line(x1, y1 + q1, x2, y2 + q2);
        break;
    case Direction::Normal:
        // (-s, c) is the member direction turned left by a quarter. For a member along x it is (0,
        // 1), and the normal load then has the same ordinates as the vertical one.
        Draw_Graphic_Line(x1 - q1 * f.s, y1 + q1 * f.c, x2 - q2 * f.s, y2 + q2 * f.c);
        break;
    }
    for (int i = 0; i <= f.count; ++i) {
        // Linear between the ends: i = 0 gives q1 and i = count gives q2, so the outer arrows meet
        // the ends of the far line.
        const double q = q1 - i * (q1 - q2) / f.count;
        const double px = x1 + i * step * f.c, py = y1 + i * step * f.s;
        switch (direction) {
        case Direction::Horizontal:
            Draw_Graphic_Arrow_Line(px, py, px - q, py, 0.35 * q, 0.2 * step);
            break;
        case Direction::Vertical:
            Draw_Graphic_Arrow_Line(px, py, px, py + q, 0.35 * std::fabs(q), 0.2 * step);
            break;
        case Direction::Normal:
            Draw_Graphic_Arrow_Line(px, py, px - q * f.s, py + q * f.c, std::fabs(0.35 * q),
                                    std::fabs(0.22 * step));
            break;
        }
    }
}

} // namespace

// The load values serve directly as ordinate lengths in world units, so the caller scales them
// before the call.
void Draw_Member_Horizontal_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Load(x1, y1, x2, y2, q1, q2, Direction::Horizontal);
}
void Draw_Member_Vertical_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Load(x1, y1, x2, y2, q1, q2, Direction::Vertical);
}
void Draw_Member_Normal_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member_Load(x1, y1, x2, y2, q1, q2, Direction::Normal);
}
