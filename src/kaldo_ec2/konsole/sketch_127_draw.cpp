// Drawing steps of the corbel sketch: every primitive is dropped when one of
// its coordinates could not be computed, so that a half-typed input never
// reaches an int conversion. The bar dot, bend, arrow and plate fill follow
// the dialog toolkit's screen symbols (regular polygon, circle segment, arrow
// symbol, filled rectangle); they are drawn here until the toolkit's own
// screen-drawing module is on main, and should then call it.
#include <array>
#include <cmath>
#include <cstdio>

#include "foundation/geometry/rounding.h"
#include "host/cp850.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/sketch_127_internal.h"

namespace corbel_sketch {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTextBuffers = 48;
constexpr int kTextSize = 10;

std::array<std::array<char, kTextSize>, kTextBuffers> textBuffers{};
int nextTextBuffer = 0;

bool All_Ok(std::initializer_list<Px> values) {
    for (const Px &p : values)
        if (!p.ok) return false;
    return true;
}

// Keeps the caller's drawing colour across a symbol.
struct ColourGuard {
    int saved = pxQFgc();
    ~ColourGuard() { pxFgc(saved); }
};

} // namespace

void Begin_Sketch_Texts() { nextTextBuffer = 0; }

Px Map(const SketchFrame &f, double v) {
    const double scaled = f.s * v;
    if (!std::isfinite(scaled) || std::fabs(scaled) > static_cast<double>(kPixelLimit)) return Px::Bad();
    return Px(Round_Coordinate(scaled));
}

void Colour(int colour) { pxFgc(colour); }
void Style(int style) { pxSLn(style); }

void Line(Px x0, Px y0, Px x1, Px y1, int width) {
    if (!All_Ok({x0, y0, x1, y1})) return;
    pxTkLn(x0.Int(), y0.Int(), x1.Int(), y1.Int(), width);
}

void Fill_Polygon(int n, const Px *xs, const Px *ys) {
    constexpr int kMaxPoints = 8;
    if (n < 1 || n > kMaxPoints) return;
    int ix[kMaxPoints], iy[kMaxPoints];
    for (int i = 0; i < n; ++i) {
        if (!xs[i].ok || !ys[i].ok) return;
        ix[i] = xs[i].Int();
        iy[i] = ys[i].Int();
    }
    pxFill(n, ix, iy);
}

// The toolkit's Fill_Rectangle: a four-point polygon in the colour, the
// drawing colour kept.
void Fill_Rect(Px x0, Px y0, Px x1, Px y1, int colour) {
    if (colour < 0 || !All_Ok({x0, y0, x1, y1})) return;
    ColourGuard guard;
    const int xs[4] = {x0.Int(), x0.Int(), x1.Int(), x1.Int()};
    const int ys[4] = {y0.Int(), y1.Int(), y1.Int(), y0.Int()};
    pxFgc(colour);
    pxFill(4, xs, ys);
}

void Text(Px x, Px y, const char *text) {
    if (!All_Ok({x, y}) || text == nullptr) return;
    int n = 0;
    while (text[n] != '\0')
        ++n;
    pxText(x.Int(), y.Int(), text, n);
}

const char *Number_Text(double value, bool degrees) {
    // Every text of one drawing keeps its own buffer until the next drawing.
    char *buffer = textBuffers[static_cast<std::size_t>(nextTextBuffer)].data();
    if (nextTextBuffer < kTextBuffers - 1) ++nextTextBuffer;
    if (degrees)
        std::snprintf(buffer, kTextSize, "%.1lf°"_cp, value);
    else
        std::snprintf(buffer, kTextSize, "%.1lf", value);
    return buffer;
}

// The toolkit's arrow symbol: a width-2 shaft centred at (x, y) and a head
// 15 pixels long whose tip lies 5 pixels beyond the shaft's end.
void Arrow(Px x, Px y, int length, int flip, double angle) {
    if (!All_Ok({x, y})) return;
    while (angle > kPi / 2 + 0.001) {
        angle -= kPi;
        flip = !flip;
    }
    const double c = Snap_to_Unit(std::cos(angle)), s = Snap_to_Unit(std::sin(angle));
    const int half = length / 2;
    const int dx = static_cast<int>(half * c), dy = static_cast<int>(half * s);
    const int cx = x.Int(), cy = y.Int();
    pxTkLn(cx - dx, cy + dy, cx + dx, cy - dy, 2);
    const double sign = flip ? -1.0 : 1.0;
    const double ex = flip ? cx - dx : cx + dx, ey = flip ? cy + dy : cy - dy;
    const double tx = ex + sign * 5 * c, ty = ey - sign * 5 * s;
    const double bx = tx - sign * 15 * c, by = ty + sign * 15 * s;
    constexpr double kHeadHalfWidth = 5;
    pxTri(static_cast<int>(tx), static_cast<int>(ty), static_cast<int>(bx + kHeadHalfWidth * s),
          static_cast<int>(by + kHeadHalfWidth * c), static_cast<int>(bx - kHeadHalfWidth * s),
          static_cast<int>(by - kHeadHalfWidth * c));
}

// A bar seen in section: the toolkit's regular hexagon, filled and outlined.
void Bar_Dot(Px cx, Px cy, Px radius, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    ColourGuard guard;
    constexpr int kCorners = 6;
    int xs[kCorners], ys[kCorners];
    for (int i = 0; i < kCorners; ++i) {
        const double a = 2 * kPi * i / kCorners;
        xs[i] = static_cast<int>(cx.Int() + radius.Int() * std::cos(a));
        ys[i] = static_cast<int>(cy.Int() + radius.Int() * std::sin(a));
    }
    pxFgc(colour);
    pxFill(kCorners, xs, ys);
    for (int i = 0; i < kCorners; ++i)
        pxTkLn(xs[i], ys[i], xs[(i + 1) % kCorners], ys[(i + 1) % kCorners], 1);
}

// A 90-degree bend: the toolkit's circle segment through the points at the
// multiples of 11.25 degrees, (cx - r cos a, cy + r sin a), width 2.
void Bend(Px cx, Px cy, Px radius, double startDeg, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    ColourGuard guard;
    constexpr double kStep = 11.25;
    constexpr double kSweep = 90.0;
    const int k0 = static_cast<int>(std::ceil((startDeg - 0.001) / kStep));
    const int k1 = static_cast<int>(std::floor((startDeg + kSweep + 0.001) / kStep));
    pxFgc(colour);
    int px = 0, py = 0;
    for (int k = k0; k <= k1; ++k) {
        const double a = k * kStep * kPi / 180.0;
        const int x = cx.Int() - Round_Coordinate(radius.Int() * std::cos(a));
        const int y = cy.Int() + Round_Coordinate(radius.Int() * std::sin(a));
        if (k > k0) pxTkLn(px, py, x, y, 2);
        px = x;
        py = y;
    }
}

namespace {

// Direction outwards from end a, away from end b.
int Outwards(Px a, Px b) { return a.v <= b.v ? -1 : 1; }

} // namespace

void Dimension_Row(const SketchFrame &f, Px r, Px a, Px b, double value, bool chainA, bool chainB,
                   int gapColour) {
    if (!All_Ok({r, a, b})) return;
    Colour(f.colour.black);
    Line(a, r, b, r);
    if (!chainA) Line(a, r, a + 10 * Outwards(a, b), r);
    if (!chainB) Line(b, r, b + 10 * Outwards(b, a), r);
    Line(a, r + 10, a, r - 10);
    Line(b, r + 10, b, r - 10);
    const Px middle = Half(a + b);
    Colour(gapColour < 0 ? f.colour.background : gapColour);
    Line(middle - 15, r, middle + 15, r, 2);
    Colour(f.colour.black);
    Text(middle - 15, r + 3, Number_Text(value));
}

void Dimension_Column(const SketchFrame &f, Px c, Px a, Px b, double value, bool chainA, bool chainB,
                      int gapColour) {
    if (!All_Ok({c, a, b})) return;
    Colour(f.colour.black);
    Line(c, a, c, b);
    if (!chainA) Line(c, a, c, a + 10 * Outwards(a, b));
    if (!chainB) Line(c, b, c, b + 10 * Outwards(b, a));
    Line(c - 10, a, c + 10, a);
    Line(c - 10, b, c + 10, b);
    const Px middle = Half(a + b);
    Colour(gapColour < 0 ? f.colour.background : gapColour);
    Line(c, middle - 6, c, middle + 6, 2);
    Colour(f.colour.black);
    Text(c - 15, middle + 3, Number_Text(value));
}

} // namespace corbel_sketch
