// Shared by the two sketch modules (not for others): guarded pixel values,
// the reference pixels of one drawing, the palette entries and the drawing
// steps (lines, fills, texts, dimension symbols) that drop a primitive whose
// coordinates cannot be drawn.
#pragma once

#include <cmath>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_ec2.h"

namespace corbel_sketch {

// Far beyond any screen; coordinates past it are not drawn, so that no sum
// or product of pixel terms can overflow an int.
inline constexpr long long kPixelLimit = 1 << 15;

// A pixel coordinate that remembers whether it could be computed.
struct Px {
    long long v = 0;
    bool ok = true;
    constexpr Px() = default;
    constexpr Px(int value) : v(value) {}
    static constexpr Px Checked(long long value, bool valid) {
        Px p;
        p.v = value;
        p.ok = valid && value >= -kPixelLimit && value <= kPixelLimit;
        return p;
    }
    static constexpr Px Bad() { return Checked(0, false); }
    int Int() const { return static_cast<int>(v); }
};

inline constexpr Px operator+(Px a, Px b) { return Px::Checked(a.v + b.v, a.ok && b.ok); }
inline constexpr Px operator-(Px a, Px b) { return Px::Checked(a.v - b.v, a.ok && b.ok); }
inline constexpr Px operator*(long long k, Px a) { return Px::Checked(k * a.v, a.ok); }
// Halving a pixel sum drops the fraction.
inline constexpr Px Half(Px a) { return Px::Checked(a.v / 2, a.ok); }
inline constexpr Px Min(Px a, Px b) { return Px::Checked(a.v < b.v ? a.v : b.v, a.ok && b.ok); }
inline constexpr Px Max(Px a, Px b) { return Px::Checked(a.v > b.v ? a.v : b.v, a.ok && b.ok); }
// A computed value cut toward zero (not through Round_Coordinate).
inline Px Trunc(double v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(kPixelLimit)) return Px::Bad();
    return Px::Checked(static_cast<long long>(v), true);
}

// Palette entries of the sketch (colour indices of the host).
struct SketchColours {
    int background; // the host's dialog colour
    int black;
    int concrete;  // light grey (233, 233, 233)
    int grey;      // bearing plate, face line, strut
    int lightBlue; // longitudinal bars, the member's chord
    int blue;      // ties and main bars
    int green;     // stirrups
    int brown;     // closed stirrup of a hung load
    int darkRed;   // loads
};

// One drawing: the model, its scale and rectangle, and the reference pixels.
struct SketchFrame {
    const PositionModel *m = nullptr;
    const AnnexRecordEC2 *annex = nullptr;
    SketchColours colour{};
    double s = 0; // pixels per cm
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int mode = 0; // 0 system view, 1 reinforcement view
    double e = 0; // the load height as the drawing uses it
    bool beamCorbel = false, atColumn = false, atSlab = false, indirect = false;
    // Support corbel: member edge X1, face xA, nib end xN, member end xR; top
    // yT, nib underside yB, member underside yM.
    Px X1, xA, xN, xR, yT, yB, yM;
    // Load corbel: margins XL, XR, face xF, corbel end xT, far side xW; top
    // yC, underside at the face yK and at the end yE, column ends yTop, yBot.
    Px XL, XR, xF, xT, xW, yC, yK, yE, yTop, yBot;
    double memberDrawn = 0; // m: the member width drawn beside a load corbel
};

// <v>: a model length in cm as pixels, each term rounded by itself.
Px Map(const SketchFrame &f, double v);

// A new drawing in its rectangle: the text buffers of the last one are
// reused. Texts are placed when the drawing is finished, clear of its lines.
void Begin_Sketch_Texts(int x0, int y0, int x1, int y1, int background);
void Finish_Sketch_Texts();
// The last drawing's lines, regions and labels let go (a new start).
void Reset_Sketch_Texts();
void Colour(int colour);
void Style(int style);
// pxTkLn when every coordinate could be computed.
void Line(Px x0, Px y0, Px x1, Px y1, int width = 1);
void Fill_Polygon(int n, const Px *xs, const Px *ys);
void Fill_Rect(Px x0, Px y0, Px x1, Px y1, int colour);
void Text(Px x, Px y, const char *text);
// The value as "%.1lf" in a buffer of this drawing.
const char *Number_Text(double value);
// The value in its catalogue row's decimals and unit, as the report prints it.
const char *Quantity_Label(Quantity quantity, double value);
void Arrow(Px x, Px y, int length, int flip, double angle);
void Bar_Dot(Px cx, Px cy, Px radius, int colour);
void Bend(Px cx, Px cy, Px radius, double startDeg, int colour);

// The dimension symbol on a row (horizontal line at y = r) between x = a and
// b, or on a column (vertical line at x = c) between y = a and b; a chained
// end has no overshoot. gapColour -1 takes the colour of what the gap lies on.
void Dimension_Row(const SketchFrame &f, Px r, Px a, Px b, double value, bool chainA = false,
                   bool chainB = false, int gapColour = -1);
void Dimension_Column(const SketchFrame &f, Px c, Px a, Px b, double value, bool chainA = false,
                      bool chainB = false, int gapColour = -1);

// The reinforcement view of the support corbel and of the load corbel.
void Draw_Support_Corbel_Bars(const SketchFrame &f);
void Draw_Load_Corbel_Bars(const SketchFrame &f);

} // namespace corbel_sketch
