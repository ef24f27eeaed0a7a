/*
 * Draws lines, filled shapes, texts and dimension lines on a dialog canvas by turning canvas
 * coordinates into whole screen pixels and passing those to the px calls. The transform, line
 * width, line style and fill pattern sit in one shared record, so a caller sets them first and
 * they hold for later calls. Frames, circles, polygons and arrow shafts are built from
 * Draw_Canvas_Line and follow the line settings, while dimension lines call pxLine directly. The
 * value boxes, coloured texts and zoom rectangle take screen pixels and skip the transform.
 */
#include "dialog/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/ovan.h"
#include "foundation/text.h"
#include "host/env.h"
#include "host/pixels.h"

namespace {

// The transform's fields as canvas.x0 … canvas.sy; the system's names of the
// line settings are references into the record.
toolkit::CanvasState &canvas = toolkit::state.canvas;
int &canvasLineWidth = canvas.lineWidth;
int &canvasLineStyle = canvas.lineStyle;
unsigned short (&fillPattern)[16] = canvas.fillPattern;

void Screen_Point(double x, double y, int *px, int *py) {
    Canvas_to_Screen(&x, &y);
    *px = Round_Canvas(x);
    *py = Round_Canvas(y);
}

// Each corner is rounded to a pixel on its own. n must not be negative, because the cast to size_t
// would turn it into a huge vector length.
void Fill_Points(int n, const double *xs, const double *ys) {
    std::vector<int> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        Screen_Point(xs[i], ys[i], &px[static_cast<std::size_t>(i)], &py[static_cast<std::size_t>(i)]);
    pxFill(n, px.data(), py.data());
}

// x and y are already screen pixels. Pop_RFont comes before the drawing and Push_RFont after it,
// an order the other text routines here keep too.
void Text_At(int x, int y, const char *text, int font) {
    Pop_RFont(font);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Four_Lines(int x0, int y0, int x1, int y1) {
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

} // namespace

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A plain cast would cut towards
// zero and shift negative coordinates differently from positive ones.
int Round_Canvas(double v) { return static_cast<int>(v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5)); }

// Assigns the whole record, not just the five transform fields, so the line width, line style and
// fill pattern kept in it return to their initial values. Set those after the transform.
void Set_Canvas_Transform(double x0, double y0, double angle, double sx, double sy) {
    canvas = {x0, y0, angle, sx, sy};
}
double Get_Canvas_Scale_X() { return canvas.sx; }
double Get_Canvas_Scale_Y() { return canvas.sy; }

// Moves the origin to (x0, y0), turns by the angle, then scales each axis. With origin (1, 2),
// angle 0 and scales 50 and -50, the point (3, 3) becomes (100, -50). A negative scale flips its
// axis.
void Canvas_to_Screen(double *x, double *y) {
    const double dx = *x - canvas.x0, dy = *y - canvas.y0;
    const double c = std::cos(canvas.a), s = std::sin(canvas.a);
    *x = canvas.sx * (dx * c + dy * s);
    *y = canvas.sy * (dy * c - dx * s);
}

// With both pointers the pair is a point and gets the full transform. With one pointer the value
// is a length along that axis and is only scaled, without origin or angle.
void Scale_Canvas_Values(double *x, double *y) {
    if (x && y)
        Canvas_to_Screen(x, y);
    else if (x)
        *x *= canvas.sx;
    else if (y)
        *y *= canvas.sy;
}

// Exact inverse of Canvas_to_Screen: the scales are divided out first, then the turn is undone,
// then the origin is added. Both scales must be nonzero.
void Screen_to_Canvas(double *x, double *y) {
    const double u = *x / canvas.sx, v = *y / canvas.sy;
    const double c = std::cos(canvas.a), s = std::sin(canvas.a);
    *x = canvas.x0 + u * c - v * s;
    *y = canvas.y0 + v * c + u * s;
}

// (x, y) is a canvas point and (px, py) a screen point. The distance is in pixels and is taken
// before rounding.
double Get_Screen_Distance(double x, double y, double px, double py) {
    Canvas_to_Screen(&x, &y);
    return std::hypot(x - px, y - py);
}

void Set_Canvas_Line_Width(int n) { canvasLineWidth = n; }

// The style goes to the host and is also kept here, because Draw_Canvas_Line has to send it again
// for each of its parallel lines.
void Set_Canvas_Line_Style(int n) {
    canvasLineStyle = n;
    pxSLn(n);
}
int Get_Canvas_Line_Style() { return canvasLineStyle; }

void Set_Dot_Fill_Pattern() {
    for (int i = 0; i < 16; ++i)
        fillPattern[i] = (i % 2 == 0) ? 0x5555 : 0;
    pxSUFA(fillPattern);
}
void Set_Tile_Fill_Pattern() {
    static const unsigned short rows[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    for (int i = 0; i < 16; ++i)
        fillPattern[i] = rows[i % 4];
    pxSUFA(fillPattern);
}
void Set_Stripe_Fill_Pattern() {
    for (int i = 0; i < 16; ++i)
        fillPattern[i] = 0x1111;
    pxSUFA(fillPattern);
}
// Points at the 16 shared rows themselves, so the next pattern setter or a patterned band changes
// what the caller sees.
const unsigned short *Get_Canvas_Fill_Pattern() { return fillPattern; }

int Init_Button_Raster(ButtonRaster *raster, int width, int height) {
    raster->width = width;
    raster->height = height;
    raster->kind = 0;
    raster->bits = static_cast<unsigned char *>(Alloc_Counted(static_cast<std::size_t>((width + 7) / 8)));
    return 0;
}

void Free_Button_Raster(ButtonRaster *raster) {
    if (raster) Free_Counted(&raster->bits);
}

int Get_Text_Width_in_Font(const char *text, int font) {
    const int w = Get_Text_Width_In_Font(text, font & ~kFontBold) + 3;
    return (font & kFontBold) ? w + 2 : w;
}

// The radius is half the line width, rounded: width 2 gives 1 and a single pixel, width 3 gives 2
// and a filled 72-corner polygon. The corners are computed in pixels, so the dot stays round even
// when the two scales differ.
void Draw_Canvas_Dot(double x, double y) {
    const int r = Round_Canvas(canvasLineWidth / 2.0);
    if (r > 1) {
        int cx, cy;
        Screen_Point(x, y, &cx, &cy);
        int px[72], py[72];
        for (int i = 0; i < 72; ++i) {
            px[i] = Round_Canvas(cx + r * std::cos(5.0 * i * kRadiansPerDegree));
            py[i] = Round_Canvas(cy + r * std::sin(5.0 * i * kRadiansPerDegree));
        }
        pxFill(72, px, py);
    } else {
        int px, py;
        Screen_Point(x, y, &px, &py);
        pxDot(px, py);
    }
}

void Draw_Canvas_Line(double x0, double y0, double x1, double y1) {
    int a, b, c, d;
    Screen_Point(x0, y0, &a, &b);
    Screen_Point(x1, y1, &c, &d);
    const int w = canvasLineWidth;
    // A width of zero or less draws nothing, which also hides every shape built from this
    // function.
    if (w <= 0) return;
    if (w == 1) {
        pxLine(a, b, c, d);
    } else if (w > 3 || canvasLineStyle == 0) {
        pxTkLn(a, b, c, d, w);
    } else {
        // A styled line of 2 or 3 pixels: parallel one-pixel lines, the
        // style set again before each so every one starts its pattern.
        static const int shifts[3] = {1, 0, -1};
        // The copies are shifted in y for a flat line and in x otherwise. Width 2 uses the shifts
        // 1 and 0, width 3 also -1.
        const bool flat = d - b < c - a;
        for (int k = 0; k < w; ++k) {
            pxSLn(canvasLineStyle);
            const int s = shifts[k];
            if (flat)
                pxLine(a, b + s, c, d + s);
            else
                pxLine(a + s, b, c + s, d);
        }
    }
}

void Draw_Canvas_Frame(double x0, double y0, double x1, double y1) {
    Draw_Canvas_Line(x0, y0, x1, y0);
    Draw_Canvas_Line(x1, y0, x1, y1);
    Draw_Canvas_Line(x1, y1, x0, y1);
    Draw_Canvas_Line(x0, y1, x0, y0);
}

void Draw_Canvas_Frame_Centred(double cx, double cy, double w, double h) {
    Draw_Canvas_Frame(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Fill_Canvas_Rectangle(double x0, double y0, double x1, double y1) {
    int a, b, c, d;
    Screen_Point(x0, y0, &a, &b);
    Screen_Point(x1, y1, &c, &d);
    pxRect(a, b, c, d);
}

void Fill_Canvas_Rectangle_Centred(double cx, double cy, double w, double h) {
    Fill_Canvas_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

// The foreground colour is shared host state, so it is read first and put back after the fill.
void Clear_Canvas_Rectangle(double x0, double y0, double x1, double y1) {
    const int before = pxQFgc();
    pxFgc(GetKVOColor(-1));
    Fill_Canvas_Rectangle(x0, y0, x1, y1);
    pxFgc(before);
}

void Draw_Canvas_Circle(double cx, double cy, double r) {
    for (int i = 0; i < 72; ++i) {
        // The modulo brings the last chord back to angle 0 instead of 360 degrees, so it ends on
        // exactly the start point. The radius is in canvas units, so unequal scales give an
        // ellipse.
        const double a = 5.0 * i * kRadiansPerDegree, b = 5.0 * ((i + 1) % 72) * kRadiansPerDegree;
        Draw_Canvas_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                         cy + r * std::sin(b));
    }
}

void Fill_Canvas_Disc(double cx, double cy, double r) {
    double xs[72], ys[72];
    for (int i = 0; i < 72; ++i) {
        xs[i] = cx + r * std::cos(5.0 * i * kRadiansPerDegree);
        ys[i] = cy + r * std::sin(5.0 * i * kRadiansPerDegree);
    }
    Fill_Points(72, xs, ys);
}

// The modulo joins the last corner to the first, so callers need not repeat the first point.
void Draw_Canvas_Polygon(int n, const double xs[], const double ys[]) {
    for (int i = 0; i < n; ++i)
        Draw_Canvas_Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Fill_Canvas_Polygon(int n, const double xs[], const double ys[]) {
    if (n < 1) return;
    Fill_Points(n, xs, ys);
}

void Draw_Canvas_Band(double x0, double y0, double x1, double y1, double width,
                      const unsigned short *pattern) {
    // A nearly vertical band would divide by almost zero, so it takes a right angle directly. (ox,
    // oy) is half the width across the band: from (0, 0) to (4, 0) with width 2 the corners are
    // (0, 1), (4, 1), (4, -1) and (0, -1).
    const double phi = std::fabs(x1 - x0) >= 0.00001 ? std::atan((y1 - y0) / (x1 - x0)) : kHalfPi;
    const double ox = std::sin(phi) * width / 2, oy = std::cos(phi) * width / 2;
    // A given pattern must have 16 rows and replaces the shared one for later readers too. Without
    // one, the fill uses whatever the host has set, and the reset at the end is skipped.
    if (pattern) {
        std::memcpy(fillPattern, pattern, sizeof fillPattern);
        pxSUFA(fillPattern);
    }
    const double xs[4] = {x0 - ox, x1 - ox, x1 + ox, x0 + ox};
    const double ys[4] = {y0 + oy, y1 + oy, y1 - oy, y0 - oy};
    Fill_Points(4, xs, ys);
    if (pattern) pxSFA(0);
}

void Draw_Canvas_Arrow(double x0, double y0, double x1, double y1, double headLength, double headWidth,
                       int filled) {
    const double d = std::hypot(x1 - x0, y1 - y0);
    // The head is never longer than the arrow nor wider than it is long, so a short arrow shrinks
    // its head instead of letting it pass the tail.
    const double L = std::min(headLength, d), W = std::min(headWidth, L);
    const double a = Get_Line_Angle(x0, y0, x1, y1);
    double xs[4] = {x0, x1, x1, x1}, ys[4] = {y0, y1, y1, y1};
    // Turned into the line's own frame, the arrow runs along x and the head needs only plain
    // offsets. For an arrow of length 10 from the origin with head 3 by 2, the tip is (10, 0) and
    // the head corners are (7, -1) and (7, 1); the second call turns all four points back.
    Transform_Points_to_Frame(xs, ys, 4, 0, 0, a, 1);
    xs[2] -= L;
    ys[2] -= W / 2;
    xs[3] -= L;
    ys[3] += W / 2;
    Transform_Points_to_Frame(xs, ys, 4, 0, 0, -a, 1);
    Draw_Canvas_Line(xs[0], ys[0], xs[1], ys[1]);
    if (filled == 1) {
        const double tx[3] = {xs[1], xs[2], xs[3]}, ty[3] = {ys[1], ys[2], ys[3]};
        Fill_Points(3, tx, ty);
    } else {
        Draw_Canvas_Line(xs[2], ys[2], xs[1], ys[1]);
        Draw_Canvas_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void Draw_Canvas_Axis_Cross(double x, double y, const char *labelX, const char *labelY, double lengthX,
                            double lengthY, double angle, double scale) {
    // Lengths come in pixels and are divided by scale, which must be nonzero. At scale 50 the
    // arrow head is 0.2 units long and a lengthX of 100 becomes 2 units.
    const double h = 10 / scale, lx = lengthX / scale, ly = lengthY / scale;
    double px[2] = {0, lx}, py[2] = {0, ly};
    Transform_Points_from_Frame(px, py, 2, x, y, angle, 1);
    Draw_Canvas_Arrow(px[0], py[0], px[1], py[0], h, 0.8 * h, 1);
    Draw_Canvas_Arrow(px[0], py[0], px[0], py[1], h, 0.8 * h, 1);
    int sx, sy;
    if (labelY) {
        Screen_Point(px[0] + 0.6 * h, py[1], &sx, &sy);
        Text_At(sx, sy, labelY, kDialogFont);
    }
    if (labelX) {
        Screen_Point(px[1], py[0] - 0.6 * h, &sx, &sy);
        Text_At(sx, sy, labelX, kDialogFont);
    }
}

// The two unnamed integers are ignored; the result is that of Draw_Canvas_Axis_Cross.
void Draw_Canvas_Axis_Cross_Ex(double x, double y, const char *labelX, const char *labelY, int, int,
                               double lengthX, double lengthY, double angle, double scale) {
    Draw_Canvas_Axis_Cross(x, y, labelX, labelY, lengthX, lengthY, angle, scale);
}

// Lengths below 1 are written in hundredths and longer ones with two decimals, with a half
// hundredth as a raised 5. So 0.365 gives "36" and "5", 0.368 gives "37", and 2.365 gives "2.36"
// and "5". Below 0.01 both texts stay empty and 0 is returned.
int Format_Canvas_Dimension(double length, char text[32], char raised[8]) {
    text[0] = raised[0] = 0;
    const double l = Round_to_Decimals(length, 3);
    if (l < 0.01) return 0;
    const double m = 100 * l;
    // The small addition stops a product such as 100 * 0.29, which falls just under 29 in floating
    // point, from being cut to 28.
    const double o = std::trunc(m + 0.0001);
    const double f = Round_to_Decimals(m - o, 2);
    const bool half = f >= 0.25 && f < 0.74999;
    if (l < 1) {
        if (half) {
            std::snprintf(text, 32, "%d", static_cast<int>(o));
            std::snprintf(raised, 8, "5");
        } else {
            std::snprintf(text, 32, "%.0f", m);
        }
    } else {
        // Rounds up only from three quarters of a hundredth, since a half is shown by the raised
        // 5: 2.368 gives 0.05 here and prints 2.37, while 2.365 gives -0.25 and stays at 2.36.
        const double t = Round_to_Decimals(m - 0.75 - o, 2);
        std::snprintf(text, 32, "%.2f", t >= 0 ? (o + 1) * 0.01 : o * 0.01);
        if (half) std::snprintf(raised, 8, "5");
    }
    return 1;
}

int Draw_Canvas_Dimension(int mode, double x0, double y0, double x1, double y1, double offset) {
    char text[32], raised[8];
    // The length comes from the coordinates as passed, before any mode conversion. In mode 0,
    // equal y rows cancel and only the x distance counts.
    if (!Format_Canvas_Dimension(std::hypot(x1 - x0, y1 - y0), text, raised)) return 0;
    Draw_Canvas_Dimension_Line(mode, x0, y0, x1, y1, text, raised, offset);
    return 1;
}

void Draw_Canvas_Dimension_Line(int mode, double x0, double y0, double x1, double y1, const char *text,
                                const char *raised, double offset) {
    // The texts in the host's graphic text: narrowed to 0.7, a tenth of the
    // height between characters, 12 px high and the raised half 8.4 px.
    constexpr double kTextHeight = 12.0, kRaisedHeight = 8.4;
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0);
    // The height is set before each measurement because the width depends on it. A null or empty
    // text counts as 0, so a missing raised half takes no room.
    const auto width_of = [](const char *t, double height) {
        if (!t || !*t) return 0.0;
        pxChH(height);
        return static_cast<double>(pxQGTX(t, static_cast<int>(std::strlen(t))).right);
    };
    const double tw = width_of(text, kTextHeight), rw = width_of(raised, kRaisedHeight);
    // In mode 0 the y values are screen pixels, in mode 1 the x values are; they are converted so
    // that the rest works in canvas units. Any other mode takes both as canvas coordinates.
    if (mode == 0) {
        double ax = 0, ay = y0, bx = 0, by = y1;
        Screen_to_Canvas(&ax, &ay);
        Screen_to_Canvas(&bx, &by);
        y0 = ay;
        y1 = by;
    } else if (mode == 1) {
        double ax = x0, ay = 0, bx = x1, by = 0;
        Screen_to_Canvas(&ax, &ay);
        Screen_to_Canvas(&bx, &by);
        x0 = ax;
        x1 = bx;
    }
    const double a = Get_Line_Angle(x0, y0, x1, y1);
    double px[2] = {x0, x1}, py[2] = {y0, y1};
    Transform_Points_to_Frame(px, py, 2, 0, 0, a, 1);
    // Pixel distances are divided by the absolute scales, so a flipped axis does not reverse the
    // offset: 20 pixels at a scale of -50 are 0.4 units.
    const double sx = std::fabs(canvas.sx), sy = std::fabs(canvas.sy);
    const double off = offset / sy, ext = 5 / sx;
    const double lineY = py[0] + off;
    const double midX = (px[0] + px[1]) / 2, textY = lineY + 10 / sy;
    // The raised half sits on the upper part of the text's line.
    const double raisedY = textY + (kTextHeight - kRaisedHeight) / 2 / sy;
    // Text and raised half are centred as one piece. With widths 20 and 6 at scale 50, the text
    // starts 0.26 units before the middle and the raised half 0.4 units after that start.
    const double start = midX - (tw + rw) / 2 / sx;
    // Points 0 and 1 are the dimension line, 2 to 5 the two end strokes, 6 the text and 7 the
    // raised half. One call turns all of them back from the line's frame.
    double qx[8] = {px[0], px[1], px[0], px[0], px[1], px[1], start, start + tw / sx};
    double qy[8] = {lineY, lineY, py[0] - ext, lineY, py[1] - ext, lineY, textY, raisedY};
    Transform_Points_from_Frame(qx, qy, 8, 0, 0, a, 1);
    int ix[8], iy[8];
    for (int i = 0; i < 8; ++i)
        Screen_Point(qx[i], qy[i], &ix[i], &iy[i]);
    pxLine(ix[0], iy[0], ix[1], iy[1]);
    pxLine(ix[2], iy[2], ix[3], iy[3]);
    pxLine(ix[4], iy[4], ix[5], iy[5]);
    pxOrnt(kPi - a);
    if (text && *text) {
        pxChH(kTextHeight);
        pxGBTt(ix[6], iy[6], ix[6], iy[6], text, static_cast<int>(std::strlen(text)), 210);
    }
    if (raised && *raised) {
        pxChH(kRaisedHeight);
        pxGBTt(ix[7], iy[7], ix[7], iy[7], raised, static_cast<int>(std::strlen(raised)), 210);
    }
}

void Draw_Canvas_Text(double x, double y, const char *text, int font, int bold) {
    if (!text) return;
    int px, py;
    Screen_Point(x, y, &px, &py);
    Pop_RFont(font);
    const int n = static_cast<int>(std::strlen(text));
    pxText(px, py, text, n);
    // Bold is a second pass one pixel to the right, independent of the bold bit in font.
    if (bold) pxText(px + 1, py, text, n);
    Push_RFont();
}

void Draw_Canvas_Text_Plain(double x, double y, const char *text, int font) {
    Draw_Canvas_Text(x, y, text, font, 0);
}
void Draw_Canvas_Text_Bold(double x, double y, const char *text, int font) {
    Draw_Canvas_Text(x, y, text, font, 1);
}

void Draw_Canvas_Text_Right(double x, double y, const char *text, int font) {
    if (!text) return;
    int px, py;
    Screen_Point(x, y, &px, &py);
    // Moves the start left by the measured width less 2, and by 2 more for bold: a width of 40
    // starts 38 pixels left, or 40 in bold.
    px -= Get_Text_Width_In_Font(text, font & ~kFontBold) - 2;
    if (font & kFontBold) px -= 2;
    Text_At(px, py, text, font);
}

void Draw_Canvas_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal) {
    if (!text) return;
    int px, py;
    Screen_Point(x, y, &px, &py);
    const int v = vertical == 0 ? 0 : (vertical == 4 ? 8 : 24);
    const int h = horizontal == 1 ? 4 : (horizontal == 4 ? 2 : 1);
    Pop_RFont(font);
    // The text is placed in a 10 pixel box around the point, with the alignment added to the mode
    // number: vertical 4 and horizontal 1 give 200 + 8 + 4 = 212.
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, static_cast<int>(std::strlen(text)), 200 + v + h);
    Push_RFont();
}

namespace {
// The box's right end for a width of n characters; bounded before the
// conversion, since a width far beyond the screen (or not a number) has no int.
int Value_Box_Right(int x, double n) {
    constexpr double kFarBeyond = 1e6;
    // Not-a-number is tested first because clamp would pass it through. With x = 100 and n = 5 the
    // right end is 140.
    const double right = std::isnan(n) ? x : std::clamp(x + 8 * n, -kFarBeyond, kFarBeyond);
    return static_cast<int>(std::trunc(right));
}
} // namespace

void Draw_Value_Box(int x, int y, double n) {
    const int before = pxQFgc();
    pxFgc(GetKVOColor(-1));
    pxRect(x - 1, y + 3, Value_Box_Right(x, n), y - 10);
    pxFgc(before);
}

// Leaves the given colour set on return, where Draw_Value_Box puts the previous one back.
void Draw_Value_Box_in_Colour(int x, int y, double n, int colour) {
    pxFgc(colour);
    pxRect(x - 1, y + 3, Value_Box_Right(x, n), y - 10);
}

void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour) {
    if (!text) return;
    const int before = pxQFgc();
    pxFgc(colour);
    Text_At(x, y, text, font);
    pxFgc(before);
}

// State -1 selects colour -6, state 0 selects -1 and any other value -9.
void Draw_State_Text(int x, int y, const char *text, int font, int state) {
    Draw_Coloured_Text(x, y, text, font, state == -1 ? -6 : (state != 0 ? -9 : -1));
}

// Seven steps run from the first rectangle (t = 0) to the second (t = 1) and block for at least 70
// ms. Each is drawn twice with the same corners under operation 3, the second pass taking the
// first off again. Afterwards colour and operation are set to 0, not to their earlier values.
void Animate_Zoom_Rectangle(int fx0, int fy0, int fx1, int fy1, int tx0, int ty0, int tx1, int ty1) {
    pxFgc(1);
    pxSBop(3);
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        const int x0 = static_cast<int>(fx0 + (tx0 - fx0) * t), y0 = static_cast<int>(fy0 + (ty0 - fy0) * t);
        const int x1 = static_cast<int>(fx1 + (tx1 - fx1) * t), y1 = static_cast<int>(fy1 + (ty1 - fy1) * t);
        Four_Lines(x0, y0, x1, y1);
        pxFlsh();
        KVOSleep(10);
        Four_Lines(x0, y0, x1, y1);
    }
    pxFgc(0);
    pxSBop(0);
}
