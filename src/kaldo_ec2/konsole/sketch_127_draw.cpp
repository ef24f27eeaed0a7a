// Drawing steps of the corbel sketch: every primitive is dropped when one of
// its coordinates could not be computed, so that a half-typed input never
// reaches an int conversion; the symbols are the dialog toolkit's.
#include <array>
#include <cmath>
#include <cstdio>

#include "dialog/screen_draw.h"
#include "foundation/geometry/rounding.h"
#include "host/cp850.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/sketch_127_internal.h"

namespace corbel_sketch {

namespace {

constexpr int kTextBuffers = 48;
constexpr int kSketchTextFont = 0x1000;
constexpr int kTextSize = 10;

std::array<std::array<char, kTextSize>, kTextBuffers> textBuffers{};
int nextTextBuffer = 0;

bool All_Ok(std::initializer_list<Px> values) {
    for (const Px &p : values)
        if (!p.ok) return false;
    return true;
}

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

void Fill_Rect(Px x0, Px y0, Px x1, Px y1, int colour) {
    if (!All_Ok({x0, y0, x1, y1})) return;
    Fill_Rectangle(x0.Int(), y0.Int(), x1.Int(), y1.Int(), colour);
}

void Text(Px x, Px y, const char *text) {
    if (!All_Ok({x, y}) || text == nullptr) return;
    int n = 0;
    while (text[n] != '\0')
        ++n;
    // The dimension gaps and text offsets are made for the dialog's own small
    // font, not for whatever font the view area's last item left selected.
    Pop_RFont(kSketchTextFont);
    pxText(x.Int(), y.Int(), text, n);
    Push_RFont();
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

void Arrow(Px x, Px y, int length, int flip, double angle) {
    if (!All_Ok({x, y})) return;
    Draw_Arrow_Symbol(x.Int(), y.Int(), length, flip, "", angle);
}

// A bar seen in section: a hexagon, filled and outlined.
void Bar_Dot(Px cx, Px cy, Px radius, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    Draw_Regular_Polygon(cx.Int(), cy.Int(), radius.Int(), 6, colour, 1, colour);
}

// A 90-degree bend of a bar or stirrup, width 2.
void Bend(Px cx, Px cy, Px radius, double startDeg, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    Draw_Circle_Segment(cx.Int(), cy.Int(), radius.Int(), startDeg, 90.0, -1, colour, 2);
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
