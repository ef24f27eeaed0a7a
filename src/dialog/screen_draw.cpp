/*
 * Calculates the points of simple shapes in small stack arrays and passes them to the host's pixel
 * calls. Where a shape has both a fill and an outline, the fill comes first so that the edges stay
 * visible on top. Since y grows downwards, the arrow functions use (c, -s) as their direction and
 * share Triangle_Head for the tip. Labels and boxes also select a font around their text call, and
 * the box narrows the viewport and restores it.
 */
#include "dialog/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/screen_palette.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "host/pixels.h"
#include "host/sheets.h"

namespace {

constexpr double kSegmentStep = kPi / 16; // one 11.25-degree step
constexpr double kTenDegrees = 10 * kRadiansPerDegree;
constexpr int kMaxPolygon = 64;
// A full turn has 360 / 11.25 = 32 steps, plus the closing point.
constexpr int kSegmentPoints = 33;

// Keeps the foreground colour of the caller across a primitive.
struct ColourGuard {
    // Read when the guard is created and set back when it leaves scope, so early returns after it
    // are covered too.
    int saved = pxQFgc();
    ~ColourGuard() { pxFgc(saved); }
};

int Length_Of(const char *text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Vertex 0 lies exactly right of the centre and the rest follow clockwise on the screen. With n =
// 4 and radius 10 around (100, 100) they are (110, 100), (100, 110), (90, 100) and (100, 90).
// Fractions are cut off, not rounded.
void Polygon_Vertices(int cx, int cy, int radius, int n, int *xs, int *ys) {
    xs[0] = cx + radius;
    ys[0] = cy;
    for (int i = 1; i < n; ++i) {
        xs[i] = static_cast<int>(cx + radius * std::cos(i * kTwoPi / n));
        ys[i] = static_cast<int>(cy + radius * std::sin(i * kTwoPi / n));
    }
}

// The modulo makes the last edge return to vertex 0.
void Outline_Closed(int n, const int *xs, const int *ys, int width) {
    for (int i = 1; i <= n; ++i)
        pxTkLn(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], width);
}

// (tx, ty) is the tip and (bx, by) the middle of the base. The base corners lie half to either
// side along (s, c), which is perpendicular to the direction (c, -s).
void Triangle_Head(double tx, double ty, double bx, double by, double s, double c, double half) {
    pxTri(static_cast<int>(tx), static_cast<int>(ty), static_cast<int>(bx + half * s),
          static_cast<int>(by + half * c), static_cast<int>(bx - half * s), static_cast<int>(by - half * c));
}

} // namespace

void Draw_Regular_Polygon(int cx, int cy, int radius, int n, int fillColour, int lineWidth, int lineColour) {
    // The upper limit protects the fixed arrays; counts below 1 draw nothing.
    if (n > kMaxPolygon || n < 1) return;
    ColourGuard guard;
    int xs[kMaxPolygon], ys[kMaxPolygon];
    Polygon_Vertices(cx, cy, radius, n, xs, ys);
    if (fillColour >= 0) {
        pxFgc(fillColour);
        pxFill(n, xs, ys);
    }
    if (lineWidth >= 0 && lineColour >= 0) {
        pxFgc(lineColour);
        Outline_Closed(n, xs, ys, lineWidth);
    }
}

void Draw_Regular_Ring(int cx, int cy, int outerRadius, int innerRadius, int n, int fillColour, int lineWidth,
                       int lineColour) {
    if (n > kMaxPolygon || n < 1) return;
    ColourGuard guard;
    // Room for both outlines and the two points that close them.
    int xs[2 * kMaxPolygon + 2], ys[2 * kMaxPolygon + 2];
    Polygon_Vertices(cx, cy, outerRadius, n, xs, ys);
    // A hole needs an inner radius of the same sign and smaller size than the outer one. Otherwise
    // the full polygon is drawn.
    const bool ring =
        (innerRadius > 0 && innerRadius < outerRadius) || (outerRadius < innerRadius && innerRadius < 0);
    int count = n;
    if (ring) {
        int ix[kMaxPolygon], iy[kMaxPolygon];
        Polygon_Vertices(cx, cy, innerRadius, n, ix, iy);
        // The ring becomes one closed polygon: around the outside, back to outer vertex 0, across
        // to inner vertex 0, then around the inside in the opposite direction. The crossing is
        // passed both ways, so it encloses no area. With n = 4 there are 10 points: 0 to 3 outer,
        // 4 outer 0 again, 5 inner 0, 6 to 8 inner 3, 2, 1, and 9 inner 0.
        xs[n] = xs[0];
        ys[n] = ys[0];
        xs[n + 1] = ix[0];
        ys[n + 1] = iy[0];
        int k = n + 2;
        for (int i = n - 1; i >= 1; --i, ++k) {
            xs[k] = ix[i];
            ys[k] = iy[i];
        }
        xs[k] = ix[0];
        ys[k] = iy[0];
        count = 2 * n + 2;
    }
    if (fillColour >= 0) {
        pxFgc(fillColour);
        pxFill(count, xs, ys);
    }
    if (lineWidth >= 0 && lineColour >= 0) {
        pxFgc(lineColour);
        // Only the first n points are outlined here, so the crossing between the two outlines
        // stays undrawn.
        Outline_Closed(n, xs, ys, lineWidth);
        // Inner edges along the polygon: inner vertex 0, n-1 ... 1, back to 0.
        if (ring)
            for (int k = n + 1; k < count - 1; ++k)
                pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], lineWidth);
    }
}

void Fill_Rectangle(int x0, int y0, int x1, int y1, int colour) {
    if (colour < 0) return;
    ColourGuard guard;
    const int xs[4] = {x0, x0, x1, x1};
    const int ys[4] = {y0, y1, y1, y0};
    pxFgc(colour);
    pxFill(4, xs, ys);
}

// Angle 0 is left of the centre, 90 below it and 180 right of it. Points lie on a fixed grid of
// 11.25 degrees, so both ends are moved to grid steps: start 90 with sweep 90 gives steps 8 to 16,
// nine points.
int Circle_Segment_Points(int cx, int cy, int radius, double start, double sweep, int *xs, int *ys) {
    if (sweep < 0.001) return 0;
    // The point table holds one full turn: a longer sweep draws the circle once.
    sweep = std::min(sweep, 360.0);
    // The small addition keeps an angle that falls just short of a grid step through rounding from
    // dropping to the step before.
    const int k0 = static_cast<int>((start + 0.001) / 11.25);
    const int k1 = static_cast<int>((start + sweep + 0.001) / 11.25) + 1;
    int count = 0;
    for (int k = k0; k < k1 && count < kSegmentPoints; ++k, ++count) {
        const double a = k * kSegmentStep;
        xs[count] = cx - Round_Coordinate(radius * std::cos(a));
        ys[count] = cy + Round_Coordinate(radius * std::sin(a));
    }
    return count;
}

// The centre is not among the points, so the fill is bounded by the chord and is not a pie slice.
// The outline follows the arc only and leaves the chord open.
void Draw_Circle_Segment(int cx, int cy, int radius, double start, double sweep, int fillColour,
                         int lineColour, int lineWidth) {
    int xs[kSegmentPoints], ys[kSegmentPoints];
    const int n = Circle_Segment_Points(cx, cy, radius, start, sweep, xs, ys);
    if (n == 0) return;
    ColourGuard guard;
    if (fillColour >= 0) {
        pxFgc(fillColour);
        pxFill(n, xs, ys);
    }
    if (lineColour >= 0 && lineWidth >= 0 && n >= 2) {
        pxFgc(lineColour);
        for (int i = 1; i < n; ++i)
            pxTkLn(xs[i - 1], ys[i - 1], xs[i], ys[i], lineWidth);
    }
}

void Draw_Rounded_Corner(int x, int y, int radius, int quadrant, int fillColour, int lineWidth) {
    if (quadrant < 0 || quadrant > 3) return;
    // Cosines of 0 to 90 degrees in steps of 11.25. Read backwards, kCos[8 - i] gives the matching
    // sine.
    static const double kCos[9] = {1.0,
                                   0.9807852804032304,
                                   0.9238795325112867,
                                   0.8314696123025452,
                                   0.7071067811865476,
                                   0.5555702330196022,
                                   0.3826834323650898,
                                   0.19509032201612825,
                                   0.0};
    ColourGuard guard;
    const double r = radius;
    int xs[10], ys[10];
    // Point 0 is the sharp corner and the other nine lie on the arc, so the fill covers the piece
    // between the two. For quadrant 0 at (10, 50) with radius 8 the arc runs from (18, 50) to (10,
    // 42).
    xs[0] = x;
    ys[0] = y;
    for (int i = 0; i < 9; ++i) {
        const double c = kCos[i], s = kCos[8 - i];
        double px = 0, py = 0;
        switch (quadrant) {
        case 0: // lower left
            px = (x + r) - r * s;
            py = (y - r) + r * c;
            break;
        case 1: // lower right
            px = (x - r) + r * c;
            py = (y - r) + r * s;
            break;
        case 2: // upper right
            px = (x - r) + r * s;
            py = (y + r) - r * c;
            break;
        default: // upper left
            px = (x + r) - r * c;
            py = (y + r) - r * s;
            break;
        }
        xs[i + 1] = static_cast<int>(px);
        ys[i + 1] = static_cast<int>(py);
    }
    if (fillColour >= 0) {
        pxFgc(fillColour);
        pxFill(10, xs, ys);
    }
    if (lineWidth >= 0) {
        // The two straight edges are drawn before black is set, so they take the fill colour, or
        // the caller's colour if there is no fill. Only the arc is black.
        pxTkLn(x, y, xs[1], ys[1], lineWidth);
        pxTkLn(x, y, xs[9], ys[9], lineWidth);
        pxFgc(colourBlack);
        for (int i = 1; i < 9; ++i)
            pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], lineWidth);
    }
}

void Draw_Arrow_Symbol(int x, int y, int length, int flip, const char *text, double angle) {
    double a = angle;
    // Turning by half a circle swaps the ends, and toggling flip swaps them back, so the head
    // stays where the angle puts it. Angle pi without flip becomes 0 with flip, and the head is
    // still on the left. The tolerance leaves a right angle as it is.
    while (a > kHalfPi + 0.001) {
        a -= kPi;
        flip = !flip;
    }
    const double s = Snap_to_Unit(std::sin(a)), c = Snap_to_Unit(std::cos(a));
    const int h = length / 2;
    const double e0x = x - c * h, e0y = y + s * h, e1x = x + c * h, e1y = y - s * h;
    pxTkLn(static_cast<int>(e0x), static_cast<int>(e0y), static_cast<int>(e1x), static_cast<int>(e1y), 2);
    double tx, ty, bx, by;
    if (!flip) {
        // The tip reaches 5 pixels beyond the line's end and the base lies 15 behind the tip, so
        // the head overlaps the line.
        tx = e1x + 5 * c;
        ty = e1y - 5 * s;
        bx = tx - 15 * c;
        by = ty + 15 * s;
    } else {
        tx = e0x - 5 * c;
        ty = e0y + 5 * s;
        bx = tx + 15 * c;
        by = ty - 15 * s;
    }
    Triangle_Head(tx, ty, bx, by, s, c, 5);
    if (!text) return;
    const int n = Length_Of(text);
    const int ty8 = static_cast<int>(ty) + static_cast<int>(8 * c);
    if (!flip)
        pxText(static_cast<int>(tx) + 2, ty8, text, n);
    else
        pxText(static_cast<int>(tx) - static_cast<int>(8 * n + 5 * s), ty8, text, n);
}

// (x, y) is the tail, and the arrow points against the angle's direction. With length 90 and angle
// 0 at (200, 100) the line runs back to x = 110, the tip lies at 100 and the base at 130, from y =
// 90 to 110.
void Draw_Pointer_Arrow(int x, int y, int length, const char *text, double angle) {
    const double s = Snap_to_Unit(std::sin(angle)), c = Snap_to_Unit(std::cos(angle));
    const int L = length, head = L / 3, half = L / 9;
    const double px = x - L * c, py = y + L * s;
    pxTkLn(static_cast<int>(px), static_cast<int>(py), x, y, 2);
    const double tx = px - c * half, ty = py + s * half;
    const double bx = tx + c * head, by = ty - s * head;
    Triangle_Head(tx, ty, bx, by, s, c, half);
    if (text)
        pxText(static_cast<int>(tx) - static_cast<int>(8 * c), static_cast<int>(ty) + static_cast<int>(8 * s),
               text, Length_Of(text));
}

void Draw_Arrow_Head(int x, int y, double angle) {
    double a = angle;
    int reductions = 0;
    while (a > kHalfPi) {
        a -= kPi;
        ++reductions;
    }
    while (a < -kHalfPi) {
        a += kPi;
        ++reductions;
    }
    // Each half turn reverses the direction, so an odd number of them needs the opposite sign.
    // Angle pi becomes 0 with d = -15, and the base still lies 15 pixels left of the tip at (x,
    // y).
    const double d = reductions % 2 == 0 ? 15 : -15;
    const double s = Snap_to_Unit(std::sin(a)), c = Snap_to_Unit(std::cos(a));
    Triangle_Head(x, y, x + d * c, y - d * s, s, c, 5);
}

void Draw_Curved_Arrow(int x, int y, int size, int flip, const char *text, double angle) {
    const int r = size / 2;
    const double s = Snap_to_Unit(std::sin(angle)), c = Snap_to_Unit(std::cos(angle));
    // The factor is 1 whenever s * c is 0. Size 50 at angle 0 gives r = 25, a1 = 20 and a2 = 25,
    // with the ends 25 pixels above and below the centre.
    const double k = r * std::sqrt(1.64 / (1.64 + 3.2 * s * c));
    const int a1 = static_cast<int>(k * (s + 0.8 * c)), a2 = static_cast<int>(k * (c + 0.8 * s));
    const int sx = static_cast<int>(x - s * r), sy = static_cast<int>(y - c * r);
    const int ex = static_cast<int>(x + s * r), ey = static_cast<int>(y + c * r);
    // Three arcs, one pixel apart in one axis or the other, make the curve thicker.
    pxArc(a1, a2, x, y, sx, sy, ex, ey, 1);
    pxArc(a1 + 1, a2, x, y, sx, sy, ex, ey, 1);
    pxArc(a1, a2 - 1, x, y, sx, sy, ex, ey, 1);
    const double px = flip ? x + s * r : x - s * r, py = flip ? y + c * r : y - c * r;
    // The head is turned by ten degrees from the given angle, in opposite senses at the two ends.
    const double ha = flip ? angle + kTenDegrees : angle - kTenDegrees;
    const double s2 = Snap_to_Unit(std::sin(ha)), c2 = Snap_to_Unit(std::cos(ha));
    const double tx = px - 5 * c2, ty = py + 5 * s2;
    Triangle_Head(tx, ty, tx + 15 * c2, ty - 15 * s2, s2, c2, 5);
    if (text) {
        const int bx = static_cast<int>(tx) + (flip ? 3 : 0);
        pxBTxt(bx, static_cast<int>(ty), bx, static_cast<int>(ty), text, Length_Of(text), 18);
    }
}

// Leaves black and kDialogFont selected, so a caller that needs its own colour or font has to set
// it again.
void Draw_Marked_Line(int x0, int y0, int x1, int y1, const char *text, int placement) {
    static const unsigned char kDisc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(colourBlack);
    pxSFnt(kDialogFont);
    pxTkLn(x0, y0, x1, y1, 1);
    const int ends[2][2] = {{x0, y0}, {x1, y1}};
    for (const auto &p : ends) {
        if (colourWhite >= 0) {
            pxFgc(colourWhite);
            // Covers the line's end in white before the circle is drawn; in the other order the
            // mask would paint over the circle.
            pxMask(p[0] - 2, p[1] - 2, p[0] + 2, p[1] + 2, kDisc, 1);
            pxFgc(colourBlack);
        }
        pxCrcl(p[0], p[1], 2);
    }
    if (!text) return;
    const int n = Length_Of(text);
    // Centres by estimate, 3 pixels to the left per character: four characters start 12 pixels
    // before the middle. Placements other than 0, 1 and 2 draw no text.
    if (placement == 0)
        pxText((x0 + x1) / 2 - 3 * n, y0 - 2, text, n);
    else if (placement == 1)
        pxText(x0 + 4, (y0 + y1) / 2 + 3, text, n);
    else if (placement == 2)
        pxText((x0 + x1) / 2 - 3 * n, (y0 + y1) / 2 + 10, text, n);
}

void Draw_Text_Label(int x, int y, const char *text, int rightAligned, int colour, int size) {
    if (!text) return;
    ColourGuard guard;
    if (colour >= 0) pxFgc(colour);
    const int n = Length_Of(text);
    int font = kDialogFont;
    // The width for right alignment is estimated from the character count: ten characters shift by
    // 65 pixels, by 45 in the small font and by 80 in the large one.
    int shift = static_cast<int>(6.5 * n);
    if (size == 1) {
        font = kDialogFontSmall;
        shift = static_cast<int>(4.5 * n);
    } else if (size == 2) {
        font = kDialogFontLarge;
        shift = 8 * n;
    }
    if (rightAligned == 1) x -= shift;
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, n, 17);
    Push_RFont();
}

// Here only -10000 leaves out the background or the text; other negative colours are passed on to
// pxFgc. A negative font keeps the current one.
void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char *text, int alignment, int frameStyle,
                          int font, int textColour, int backgroundColour) {
    const int savedColour = pxQFgc();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    int d = 0;
    if (frameStyle >= 1) {
        Draw_Funny_Area_to_PS(frameStyle, x0, y0, x1, y1, 0);
        // The frame's thickness insets everything after it. With style 3 and x from 10 to 110, the
        // background covers 12 to 108 and the text 15 to 107.
        d = frameStyle > 2 ? 2 : 1;
        pxView(x0 + d, y0 + d, x1 - d, y1 - d);
    }
    if (backgroundColour != -10000) {
        pxFgc(backgroundColour);
        pxRect(x0 + d, y0 + d, x1 - d, y1 - d);
    }
    if (text && textColour != -10000) {
        if (font >= 0) Pop_RFont(font);
        pxFgc(textColour);
        if (frameStyle >= 1)
            pxBTxt(x0 + d + 3, y0 + d, x1 - 1 - d, y1 - d, text, Length_Of(text), alignment);
        else
            pxBTxt(x0, y0, x1, y1, text, Length_Of(text), alignment);
        if (font >= 0) Push_RFont();
    }
    pxFgc(savedColour);
    // The viewport was narrowed to the box, so later drawing by the caller would be clipped
    // without this.
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
}
