// Drawing steps of the corbel sketch: every primitive is dropped when one of
// its coordinates could not be computed, so that a half-typed input never
// reaches an int conversion; the symbols are the dialog toolkit's.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "dialog/screen_draw.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "host/clip.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/dialog/sketch_127_internal.h"

namespace corbel_sketch {

namespace {

constexpr int kTextBuffers = 48;
constexpr int kTextSize = 10;

std::array<std::array<char, kTextSize>, kTextBuffers> textBuffers{};
int nextTextBuffer = 0;

bool All_Ok(std::initializer_list<Px> values) {
    for (const Px &p : values)
        if (!p.ok) return false;
    return true;
}

// The labels are placed after everything else is drawn: each takes the first
// of its places where no line of the drawing crosses it, no other label
// stands and the drawing's rectangle holds it.
struct Segment {
    int x0, y0, x1, y1, width;
};
struct Box {
    int x0, y0, x1, y1;
    bool Meets(const Box &o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};
struct Label {
    const char *text;
    int colour;
    std::vector<std::pair<int, int>> places; // left end and baseline
};
std::vector<Segment> segments;
std::vector<Label> labels;
// The filled regions so far, in drawing order: what a dimension's gap or a
// label's plate stands on takes their colour, not the background's.
struct Region {
    std::vector<std::pair<int, int>> points;
    int colour;
};
std::vector<Region> regions;
Box frame{0, 0, -1, -1};
int currentColour = 0;
int plateColour = 0;

int Text_Width(const char *text) {
    Pop_RFont(kDialogFont);
    const int w = pxQTxX(text, static_cast<int>(std::strlen(text))).right;
    Push_RFont();
    return w;
}
// A label's ink: the dialog font's digits and capitals stand on the row
// above their baseline and reach 9 rows up, within their advance.
Box Label_Box(int x, int baseline, int width) { return {x, baseline - 9, x + width - 1, baseline - 1}; }

bool Crosses(const Segment &l, const Box &r) {
    const double grow = (l.width - 1) / 2.0;
    const double rx0 = r.x0 - grow, ry0 = r.y0 - grow, rx1 = r.x1 + grow, ry1 = r.y1 + grow;
    return kvo::host::Clip_Segment(l.x0, l.y0, l.x1 - l.x0, l.y1 - l.y0, rx0, ry0, rx1, ry1);
}

void Note_Segment(int x0, int y0, int x1, int y1, int width) { segments.push_back({x0, y0, x1, y1, width}); }

void Note_Region(std::vector<std::pair<int, int>> points, int colour) {
    if (points.size() >= 3) regions.push_back({std::move(points), colour});
}

bool Inside(const Region &r, int x, int y) {
    // Even-odd rule on pixel centres; a point on the outline counts as inside.
    bool in = false;
    const std::size_t n = r.points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = r.points[i].first, yi = r.points[i].second;
        const double xj = r.points[j].first, yj = r.points[j].second;
        const double lx = std::min(xi, xj), hx = std::max(xi, xj), ly = std::min(yi, yj),
                     hy = std::max(yi, yj);
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        if (std::fabs(cross) < 1e-9 && x >= lx && x <= hx && y >= ly && y <= hy) return true;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The colour a point of the drawing shows: the last region that holds it.
int Ground_At(int x, int y) {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
        if (Inside(*it, x, y)) return it->colour;
    return plateColour;
}

void Queue_Label(const char *text, std::vector<std::pair<int, int>> places) {
    if (text == nullptr || places.empty()) return;
    labels.push_back({text, currentColour, std::move(places)});
}

} // namespace

void Begin_Sketch_Texts(int x0, int y0, int x1, int y1, int background) {
    plateColour = background;
    nextTextBuffer = 0;
    segments.clear();
    labels.clear();
    regions.clear();
    frame = {x0, y0, x1, y1};
}

void Reset_Sketch_Texts() {
    segments = std::vector<Segment>();
    labels = std::vector<Label>();
    regions = std::vector<Region>();
    frame = {0, 0, -1, -1};
    currentColour = plateColour = nextTextBuffer = 0;
}

void Finish_Sketch_Texts() {
    std::vector<Box> placed;
    for (const Label &label : labels) {
        const int w = Text_Width(label.text);
        int best = 0, bestConflicts = 1 << 30;
        for (std::size_t k = 0; k < label.places.size(); ++k) {
            const Box b = Label_Box(label.places[k].first, label.places[k].second, w);
            int conflicts =
                b.x0 < frame.x0 + 1 || b.x1 > frame.x1 - 1 || b.y0 < frame.y0 + 1 || b.y1 > frame.y1 - 1 ? 4
                                                                                                         : 0;
            // A label keeps a pixel of air to the bars and ties, so that none
            // seems to touch it (its own dimension line passes right beside it).
            const Box air{b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
            for (const Segment &l : segments)
                conflicts += Crosses(l, l.width > 1 ? air : b) ? 1 : 0;
            for (const Box &o : placed)
                conflicts += o.Meets(b) ? 2 : 0;
            if (conflicts < bestConflicts) best = static_cast<int>(k), bestConflicts = conflicts;
            if (conflicts == 0) break;
        }
        const auto [x, y] = label.places[static_cast<std::size_t>(best)];
        placed.push_back(Label_Box(x, y, w));
        if (bestConflicts > 0) {
            // No place is clear among the bars: the label gets a plate of the
            // background under it, so that no line runs through it.
            const Box b = Label_Box(x, y, w);
            pxFgc(Ground_At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2));
            pxRect(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1);
        }
        pxFgc(label.colour);
        // The dimension gaps and text offsets are made for the dialog's own
        // font, not for whatever font the view area's last item left selected.
        Pop_RFont(kDialogFont);
        pxText(x, y, label.text, static_cast<int>(std::strlen(label.text)));
        Push_RFont();
    }
    labels.clear();
}

Px Map(const SketchFrame &f, double v) {
    const double scaled = f.s * v;
    if (!std::isfinite(scaled) || std::fabs(scaled) > static_cast<double>(kPixelLimit)) return Px::Bad();
    return Px(Round_Coordinate(scaled));
}

void Colour(int colour) {
    currentColour = colour;
    pxFgc(colour);
}
void Style(int style) { pxSLn(style); }

void Line(Px x0, Px y0, Px x1, Px y1, int width) {
    if (!All_Ok({x0, y0, x1, y1})) return;
    // Cut to the sketch's rectangle: an odd input never draws over the sheet.
    double t0 = 0, t1 = 1;
    const double ax = x0.Int(), ay = y0.Int(), dx = x1.Int() - ax, dy = y1.Int() - ay;
    if (!kvo::host::Clip_Segment(ax, ay, dx, dy, frame.x0, frame.y0, frame.x1, frame.y1, &t0, &t1)) return;
    const int cx0 = static_cast<int>(std::lround(ax + t0 * dx)),
              cy0 = static_cast<int>(std::lround(ay + t0 * dy));
    const int cx1 = static_cast<int>(std::lround(ax + t1 * dx)),
              cy1 = static_cast<int>(std::lround(ay + t1 * dy));
    Note_Segment(cx0, cy0, cx1, cy1, width);
    pxTkLn(cx0, cy0, cx1, cy1, width);
}

void Fill_Polygon(int n, const Px *xs, const Px *ys) {
    constexpr int kMaxPoints = 8;
    if (n < 1 || n > kMaxPoints) return;
    int ix[kMaxPoints], iy[kMaxPoints];
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < n; ++i) {
        if (!xs[i].ok || !ys[i].ok) return;
        ix[i] = xs[i].Int();
        iy[i] = ys[i].Int();
        points.push_back({ix[i], iy[i]});
    }
    Note_Region(std::move(points), currentColour);
    pxFill(n, ix, iy);
}

void Fill_Rect(Px x0, Px y0, Px x1, Px y1, int colour) {
    if (!All_Ok({x0, y0, x1, y1})) return;
    const int ax = std::min(x0.Int(), x1.Int()), bx = std::max(x0.Int(), x1.Int());
    const int ay = std::min(y0.Int(), y1.Int()), by = std::max(y0.Int(), y1.Int());
    Note_Region({{ax, ay}, {bx, ay}, {bx, by}, {ax, by}}, colour);
    Fill_Rectangle(x0.Int(), y0.Int(), x1.Int(), y1.Int(), colour);
}

void Text(Px x, Px y, const char *text) {
    if (!All_Ok({x, y}) || text == nullptr) return;
    // Its own place first, then nearby ones.
    static constexpr int kNear[][2] = {{0, 0},    {0, -10}, {0, 10},  {10, 0},   {-10, 0},   {0, -20},
                                       {0, 20},   {20, 0},  {-20, 0}, {12, -12}, {-12, -12}, {12, 12},
                                       {-12, 12}, {0, -30}, {0, 30},  {30, 0},   {-30, 0}};
    std::vector<std::pair<int, int>> places;
    for (const auto &d : kNear)
        places.push_back({x.Int() + d[0], y.Int() + d[1]});
    Queue_Label(text, std::move(places));
}

namespace {
// Every text of one drawing keeps its own buffer until the next drawing.
char *Next_Text_Buffer() {
    char *buffer = textBuffers[static_cast<std::size_t>(nextTextBuffer)].data();
    if (nextTextBuffer < kTextBuffers - 1) ++nextTextBuffer;
    return buffer;
}
} // namespace

const char *Number_Text(double value) {
    char *buffer = Next_Text_Buffer();
    std::snprintf(buffer, kTextSize, "%.1lf", value);
    return buffer;
}

const char *Quantity_Label(Quantity quantity, double value) {
    char *buffer = Next_Text_Buffer();
    const QuantityText text = Value_Unit_Text(quantity, value);
    // A label longer than the buffer is cut, as a number of its own would be.
    const std::size_t length = std::min(std::strlen(text.c_str()), static_cast<std::size_t>(kTextSize - 1));
    std::memcpy(buffer, text.c_str(), length);
    buffer[length] = '\0';
    return buffer;
}

void Arrow(Px x, Px y, int length, int flip, double angle) {
    if (!All_Ok({x, y})) return;
    // For the labels: the shaft from end to end with the head's tip 5 px
    // beyond the end it points to, and the head's broad half.
    const double c = std::cos(angle), s = std::sin(angle), h = length / 2.0;
    const double tip = flip ? -(h + 5) : h + 5, base = flip ? -(h - 10) : h - 10,
                 mid = flip ? -(h - 2) : h - 2;
    auto px = [&](double t) { return static_cast<int>(std::lround(x.Int() + c * t)); };
    auto py = [&](double t) { return static_cast<int>(std::lround(y.Int() - s * t)); };
    const double end = flip ? h : -h;
    Note_Segment(px(end), py(end), px(tip), py(tip), 2);
    Note_Segment(px(mid), py(mid), px(base), py(base), 9);
    Draw_Arrow_Symbol(x.Int(), y.Int(), length, flip, "", angle);
}

// A bar seen in section: a hexagon, filled and outlined.
void Bar_Dot(Px cx, Px cy, Px radius, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    Note_Segment(cx.Int(), cy.Int(), cx.Int(), cy.Int(), 2 * radius.Int() + 1);
    Draw_Regular_Polygon(cx.Int(), cy.Int(), radius.Int(), 6, colour, 1, colour);
}

// A 90-degree bend of a bar or stirrup, width 2.
void Bend(Px cx, Px cy, Px radius, double startDeg, int colour) {
    if (!All_Ok({cx, cy, radius})) return;
    const double a0 = startDeg * kRadiansPerDegree, a1 = (startDeg + 90) * kRadiansPerDegree;
    Note_Segment(static_cast<int>(cx.Int() + radius.Int() * std::cos(a0)),
                 static_cast<int>(cy.Int() - radius.Int() * std::sin(a0)),
                 static_cast<int>(cx.Int() + radius.Int() * std::cos(a1)),
                 static_cast<int>(cy.Int() - radius.Int() * std::sin(a1)), 3);
    Draw_Circle_Segment(cx.Int(), cy.Int(), radius.Int(), startDeg, 90.0, -1, colour, 2);
}

namespace {

// Direction outwards from end a, away from end b.
int Outwards(Px a, Px b) { return a.v <= b.v ? -1 : 1; }

} // namespace

void Dimension_Row(const SketchFrame &f, Px r, Px a, Px b, double value, bool chainA, bool chainB,
                   int gapColour) {
    if (!All_Ok({r, a, b})) return;
    const char *text = Number_Text(value);
    const int w = Text_Width(text), lo = std::min(a.Int(), b.Int()), hi = std::max(a.Int(), b.Int());
    const Px middle = Half(a + b);
    const int mid = middle.Int(), y = r.Int();
    // The value's own place, in a gap of the line, unless a tick would cross it there.
    const bool fits = lo < mid - 16 && hi > mid - 15 + w + 1;
    Colour(f.colour.black);
    const std::size_t first = segments.size();
    Line(a, r, b, r);
    if (!chainA) Line(a, r, a + 10 * Outwards(a, b), r);
    if (!chainB) Line(b, r, b + 10 * Outwards(b, a), r);
    Line(a, r + 10, a, r - 10);
    Line(b, r + 10, b, r - 10);
    std::vector<std::pair<int, int>> places;
    if (fits) {
        Colour(gapColour < 0 ? Ground_At(mid, y) : gapColour);
        const std::size_t before = segments.size();
        Line(middle - 15, r, middle + 15, r, 2);
        segments.resize(before); // the gap is no line
        // The line as it is seen: in two parts around its gap.
        if (first < segments.size()) segments[first] = {lo, y, mid - 16, y, 1};
        Note_Segment(mid + 16, y, hi, y, 1);
        places.push_back({mid - 15, y + 3});
    }
    const bool loChained = a.Int() <= b.Int() ? chainA : chainB,
               hiChained = a.Int() <= b.Int() ? chainB : chainA;
    // Too short for it, or crossed there: beyond an end, above or below.
    places.push_back({hi + (hiChained ? 3 : 13), y + 4});
    places.push_back({lo - (loChained ? 3 : 13) - w, y + 4});
    places.push_back({mid - w / 2, y - 12});
    places.push_back({mid - w / 2, y + 16});
    places.push_back({hi + 3, y - 12});
    places.push_back({lo - 3 - w, y - 12});
    places.push_back({hi + 3, y + 16});
    places.push_back({lo - 3 - w, y + 16});
    for (int k = 1; k <= 4; ++k) // further along the row, between the bars of the reinforcement view
        for (int side : {-1, 1})
            places.push_back({mid - w / 2 + side * 12 * k, y - 12}),
                places.push_back({mid - w / 2 + side * 12 * k, y + 16});
    Colour(f.colour.black);
    Queue_Label(text, std::move(places));
}

void Dimension_Column(const SketchFrame &f, Px c, Px a, Px b, double value, bool chainA, bool chainB,
                      int gapColour) {
    if (!All_Ok({c, a, b})) return;
    const char *text = Number_Text(value);
    const int w = Text_Width(text), lo = std::min(a.Int(), b.Int()), hi = std::max(a.Int(), b.Int());
    const Px middle = Half(a + b);
    const int mid = middle.Int(), x = c.Int();
    // The value's own place across the line, unless a tick would cross it there.
    const bool fits = lo < mid - 7 && hi > mid + 5;
    Colour(f.colour.black);
    const std::size_t first = segments.size();
    Line(c, a, c, b);
    if (!chainA) Line(c, a, c, a + 10 * Outwards(a, b));
    if (!chainB) Line(c, b, c, b + 10 * Outwards(b, a));
    Line(c - 10, a, c + 10, a);
    Line(c - 10, b, c + 10, b);
    std::vector<std::pair<int, int>> places;
    if (fits) {
        Colour(gapColour < 0 ? Ground_At(x, mid) : gapColour);
        const std::size_t before = segments.size();
        Line(c, middle - 6, c, middle + 6, 2);
        segments.resize(before); // the gap is no line
        if (first < segments.size()) segments[first] = {x, lo, x, mid - 7, 1};
        Note_Segment(x, mid + 7, x, hi, 1);
        places.push_back({x - 15, mid + 3});
    }
    const bool loChained = a.Int() <= b.Int() ? chainA : chainB,
               hiChained = a.Int() <= b.Int() ? chainB : chainA;
    // Beside the line clear of the ticks, or beyond an end.
    places.push_back({x - 13 - w, mid + 4});
    places.push_back({x + 13, mid + 4});
    places.push_back({x - w / 2, lo - (loChained ? 3 : 13)});
    places.push_back({x - w / 2, hi + (hiChained ? 13 : 23)});
    places.push_back({x - 13 - w, lo - 3});
    places.push_back({x - 13 - w, hi + 13});
    places.push_back({x + 13, lo - 3});
    places.push_back({x + 13, hi + 13});
    for (int k = 1; k <= 4; ++k) // further along the line, between the bars of the reinforcement view
        for (int side : {-1, 1})
            places.push_back({x - 13 - w, mid + 4 + side * 12 * k}),
                places.push_back({x + 13, mid + 4 + side * 12 * k});
    Colour(f.colour.black);
    Queue_Label(text, std::move(places));
}

} // namespace corbel_sketch
