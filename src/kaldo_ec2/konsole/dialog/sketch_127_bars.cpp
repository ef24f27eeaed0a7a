// The reinforcement view of the corbel sketch: every chosen bar group inside
// the outline that sketch_127 has drawn, then the dimensions of the chosen
// suspension axis and of the lever z3. Counts are bounded before they drive a
// loop, because the sketch is drawn before the data check clamps them.
#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"
#include "kaldo_ec2/konsole/dialog/sketch_127_internal.h"
#include "kaldo_ec2/konsole/engine/bar_groups_127.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "material/bars.h"
#include "material/detailing.h"

namespace {

using namespace corbel_sketch;

// A negative typed count becomes 0 and draws nothing; a huge one stops at kBarCountMax, so each
// loop driven by it stays short.
int Bounded_Count(int n) { return std::clamp(n, 0, kBarCountMax); }
// The upper bound is also the length of layerD and layerSp, so a larger typed layer count cannot
// index past these arrays.
int Layer_Count(const ReinforcementChoice &c) {
    return std::clamp(c.mainTieLayerCount, 0, kMainTieLayersMax);
}
double Diameter(int index) { return Get_Bar_Diameter_Cm(index, -1); }
// Diameters are in cm. A group without bars, with a negative diameter or with one that is not a
// number fails this comparison and is skipped.
bool Drawn(double d) { return d > 0.01; }
// n bars have n - 1 gaps: a span of 30 with 4 bars gives 10. For n of 0 or 1 the span comes back
// undivided, which avoids a division by zero; the loops then use at most index 0, so the value has
// no effect.
double Undivided_Or_Per_Gap(double span, int n) { return n > 1 ? span / (n - 1) : span; }

// The reinforcement inputs of one drawing, in the symbols of the sketch.
struct Bars {
    CorbelBarGroups d{};
    // Lengths in cm, where 0 stands for not chosen. The drawing steps replace a missing lbt, lap,
    // lbh or roller diameter with a rule of their own at the point of use; lbi has no such
    // replacement and simply gives a leg of no length.
    double cV = 0, cH = 0, e1c = 0, z3 = 0, lbt = 0, lap = 0, lbh = 0, lbi = 0, Dk = 0, Dt = 0, Dv = 0;
    int layers = 0;
    // Filled for the first <layers> entries only; the rest stay 0.
    double layerD[kMainTieLayersMax]{};
    double layerSp[kMainTieLayersMax]{}; // sp_i from layer i - 1; sp_0 = 0
    double spSu = 0;                     // axis spacing of the suspension stirrups
};

// Collects the chosen values into one copy, so that the drawing steps need no further look-up of
// diameters or layer spacings. The fallbacks for lengths stay with the steps, because they differ
// from group to group.
Bars Read_Bars(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const ReinforcementChoice &c = m.reinforcement;
    Bars b;
    b.d = Get_Drawn_Bar_Groups(f.m);
    b.cV = c.coverVertical;
    b.cH = c.coverHorizontal;
    b.e1c = c.axisDistanceSuspension;
    b.z3 = m.envLeverZ3;
    b.lbt = c.chosenAnchorageMainTie;
    b.lap = c.chosenLapLength;
    b.lbh = c.chosenAnchorageSplitHor;
    b.lbi = c.chosenAnchorageInclined;
    b.Dk = c.chosenRollerMainTieK;
    b.Dt = c.chosenRollerMainTie;
    b.Dv = c.chosenRollerSuspension;
    b.layers = Layer_Count(c);
    for (int i = 0; i < b.layers; ++i) {
        b.layerD[i] = Diameter(c.mainTieDiameter[i]);
        // Layer 0 has no neighbour below it, and i - 1 would be out of range. One typed spacing
        // applies to all layers; without it each pair of neighbouring layers gets its own minimum,
        // so the entries may differ.
        if (i > 0)
            b.layerSp[i] =
                c.layerSpacing >= 0.01 ? c.layerSpacing : Get_Main_Tie_Spacing(&c, i - 1, i, 0, f.annex);
    }
    b.spSu = Get_Main_Tie_Spacing(&c, 0, 0, 1, f.annex);
    return b;
}

// A line across the end of a bar, 2 <2 d> long: the bar needs an anchor plate.
void Anchor_Plate_Vertical(const SketchFrame &f, Px x, Px y, double d) {
    // The plate reaches 2 d to either side of the bar axis, so a bar of 2 cm gets 4 cm up and 4 cm
    // down.
    Line(x, y + Map(f, 2 * d), x, y - Map(f, 2 * d), 2);
}

// The plate across an inclined bar starting at (sx, sy).
void Anchor_Plate_Inclined(const SketchFrame &f, Px sx, Px sy, double d, double alphaDeg) {
    // The bar runs along (cos, sin) on the screen and the plate along (sin, -cos), which is at
    // right angles to it. Reversing the bar leaves the plate unchanged, so the same code serves
    // the bar falling to the right in the support corbel and the one rising to the left in the
    // load corbel.
    const double sn = Snap_to_Unit(std::sin(alphaDeg * kRadiansPerDegree)),
                 cs = Snap_to_Unit(std::cos(alphaDeg * kRadiansPerDegree));
    Line(sx - Map(f, 2 * d * sn), sy + Map(f, 2 * d * cs), sx + Map(f, 2 * d * sn), sy - Map(f, 2 * d * cs),
         2);
}

// A closed stirrup on the axis rectangle, bends of radius r, legs first.
void Closed_Stirrup(Px xl, Px xr, Px yt, Px yb, Px r, int colour) {
    // Each straight leg stops r short of the corner, and the bend fills the gap. The angle handed
    // to Bend selects the corner: 180 top right, 90 bottom right, 0 bottom left, 270 top left. The
    // open ties at a slab rely on the same values. xl must be the left and yt the upper edge.
    Line(xr, yt + r, xr, yb - r, 2);
    Bend(xr - r, yt + r, r, 180, colour);
    Line(xr - r, yb, xl + r, yb, 2);
    Bend(xr - r, yb - r, r, 90, colour);
    Line(xl, yb - r, xl, yt + r, 2);
    Bend(xl + r, yb - r, r, 0, colour);
    Line(xl + r, yt, xr - r, yt, 2);
    Bend(xl + r, yt + r, r, 270, colour);
}

// count dots of diameter d from (x, y), every <g> in the direction dir.
void Dot_Row(const SketchFrame &f, int count, double d, Px x, Px y, double span, int dir) {
    if (!Drawn(d)) return;
    const int n = Bounded_Count(count);
    // The gap is rounded to pixels once and then multiplied, so the dots are evenly spaced; the
    // rounding error adds up towards the last dot. span runs from the axis of the first dot to
    // that of the last.
    const Px g = Map(f, Undivided_Or_Per_Gap(span, n));
    for (int k = 0; k < n; ++k)
        Bar_Dot(x + dir * (k * g), y, Map(f, d / 2), f.colour.lightBlue);
}

// The chosen value is a roller diameter and is halved. Without one the radius is 2 d, so a bar of
// 1.6 cm is bent with 3.2 cm.
double Bend_Radius(double chosenDiameter, double d) {
    return chosenDiameter >= 0.01 ? chosenDiameter / 2 : 2 * d;
}

// Axis spacing q of the suspension stirrups in the horizontal splitting
// loops' length: the chosen one, or the minimum when there are stirrups.
double Suspension_Step(const SketchFrame &f, const Bars &b) {
    // Without a chosen spacing and without stirrups the value near 0 is returned as it is, so the
    // loops are not lengthened for stirrups that do not exist.
    const double q = f.m->reinforcement.suspensionBarSpacing;
    if (q < 0.01 && Drawn(b.d.SU)) return Get_Min_Bar_Axis_Spacing(b.d.SU, b.d.SU, f.annex);
    return q;
}

// Pixel sum of the layer spacings sp_1 .. sp_last, each rounded by itself.
Px Layer_Offsets(const SketchFrame &f, const Bars &b) {
    // Starts at 1 because sp_0 is 0. The result is the distance from the axis of the first layer
    // to that of the last; with fewer than two layers it is 0.
    Px sum = 0;
    for (int i = 1; i < b.layers; ++i)
        sum = sum + Map(f, b.layerSp[i]);
    return sum;
}

// The concrete triangle at the face that the inclined bars need where the
// corbel is too short for them, outlined; the bars go on in blue.
void Haunch(const SketchFrame &f, const Px (&hx)[3], const Px (&hy)[3]) {
    // The fill comes before the edges, which it would otherwise cover in part. Blue is set again
    // at the end because the caller goes on drawing the bar without choosing a colour.
    Colour(f.colour.concrete);
    Fill_Polygon(3, hx, hy);
    Colour(f.colour.black);
    Line(hx[0], hy[0], hx[1], hy[1]);
    Line(hx[1], hy[1], hx[2], hy[2]);
    Line(hx[2], hy[2], hx[0], hy[0]);
    Colour(f.colour.blue);
}

// One reinforcement drawing: its frame, the model with its chosen bars and the
// corbel's lengths, read once for all bar groups. Each step draws one group in
// the colour its driver has set, unless the group has a colour of its own.
struct BarDrawing {
    // The members are initialised in the order they are declared, and each reads one above it: m
    // needs f, c needs m, b needs f, d needs b. Moving a line up would read a reference that is
    // not bound yet. The frame is only referenced and must outlive this object.
    const SketchFrame &f;
    const PositionModel &m = *f.m;
    const ReinforcementChoice &c = m.reinforcement;
    const Bars b = Read_Bars(f);
    // Refers into this object's own b. The implicit copy of a BarDrawing would still refer to the
    // b of the original, so pass it by reference.
    const CorbelBarGroups &d = b.d;
    const double lk = m.corbelLength, hk = m.corbelHeight, w = m.memberWidth;

    explicit BarDrawing(const SketchFrame &frame) : f(frame) {}

    // A beam corbel's closed main tie with its inner legs across.
    void Draw_Closed_Main_Tie(Px xl, Px xr, Px yt, Px yb, Px r, double dm) const {
        Closed_Stirrup(xl, xr, yt, yb, r, f.colour.blue);
        // The two outer legs belong to the closed stirrup, so only n - 2 are added here. With hk
        // 50, cover 3, dm 1.4 and 4 legs the step is (50 - 6 - 1.4) / 3 = 14.2, and the inner legs
        // lie 14.2 and 28.4 below the upper one. For n up to 2 the loop does not run, and the
        // step, infinite for n = 1, is not used.
        const int n = Bounded_Count(c.mainTieLegs);
        const Px step = Map(f, (hk - 2 * b.cV - dm) / (n - 1));
        for (int i = 1; i <= n - 2; ++i)
            Line(xr, yt + i * step, xl, yt + i * step, 2);
    }
    // A beam corbel's closed suspension stirrup with its inner legs upright,
    // spread over the member's extent across.
    void Draw_Closed_Suspension_Stirrup(Px xl, Px xr, Px yt, Px yb, Px r, double su, double across) const {
        Closed_Stirrup(xl, xr, yt, yb, r, f.colour.green);
        // Same division as for the main tie, but across the width: 3 legs give half the axis width
        // as the step and a single leg in the middle.
        const int n = Bounded_Count(c.suspensionLegs);
        const Px step = Map(f, (across - 2 * b.cH - su) / (n - 1));
        for (int i = 1; i <= n - 2; ++i)
            Line(xr - i * step, yt, xr - i * step, yb, 2);
    }
};

// The corbel lies on the left here, so horizontal offsets are added to xN and xA, and long bars
// that run into the member are cut with Min at X1. LoadCorbelBars subtracts from xT and xF and
// cuts with Max at XL; a change to one usually needs its mirror image in the other.
struct SupportCorbelBars : BarDrawing {
    using BarDrawing::BarDrawing;
    void Draw_Longitudinal_Bars() const;
    void Draw_Main_Tie() const;
    void Draw_Inclined_Bars() const;
    void Draw_Vertical_Splitting_Stirrups() const;
    void Draw_Horizontal_Splitting_Stirrups() const;
    void Draw_Suspension_Stirrups() const;
    void Draw_Horizontal_Anchorage_Loops() const;
    void Draw_Vertical_Anchorage_Stirrups() const;
    void Draw_Suspension_And_Anchorage() const;
    void Draw_Axis_Dimensions() const;
};

// The load corbel's bar groups, mirrored, with the forms of a corbel at a
// column (bars up the column, the main tie's hook, the hung load's stirrup).
struct LoadCorbelBars : BarDrawing {
    using BarDrawing::BarDrawing;
    // h changes direction with the configuration: it is measured horizontally from xF for a beam
    // corbel and at a column, and vertically from yK otherwise.
    const double h = m.memberHeight, hc = m.chamferHeight, da = m.loadDistance, lp = m.bearingLength;
    // A load hung into a corbel at a column moves the vertical splitting stirrups towards the face
    // and gives the suspension stirrup a form of its own.
    const bool hung = f.atColumn && f.indirect;
    void Draw_Longitudinal_Bars() const;
    void Draw_Main_Tie() const;
    void Draw_Inclined_Bars() const;
    void Draw_Vertical_Splitting_Stirrups() const;
    void Draw_Horizontal_Splitting_Stirrups() const;
    // False when this configuration has none to draw.
    bool Draw_Suspension_Stirrups() const;
    void Draw_Horizontal_Anchorage_Loops() const;
    void Draw_Vertical_Anchorage_Stirrups() const;
    void Draw_Suspension_And_Anchorage() const;
    void Draw_Axis_Dimensions() const;
};

// The bar groups in the order and colours both corbels share; what follows
// the splitting stirrups differs between them.
template <typename Corbel> void Draw_Bar_Groups(const SketchFrame &f) {
    // The calls are resolved at compile time, so a corbel type must offer all the steps named
    // below, but needs no virtual functions. Most steps draw in the colour that is current, so a
    // Colour call has to stay ahead of the steps it is meant for.
    const Corbel s(f);
    Colour(f.colour.lightBlue);
    s.Draw_Longitudinal_Bars();
    Colour(f.colour.blue);
    s.Draw_Main_Tie();
    s.Draw_Inclined_Bars(); // in the main tie's blue
    Colour(f.colour.green);
    s.Draw_Vertical_Splitting_Stirrups();
    s.Draw_Horizontal_Splitting_Stirrups();
    s.Draw_Suspension_And_Anchorage();
    s.Draw_Axis_Dimensions();
}

} // namespace

namespace corbel_sketch {

void Draw_Support_Corbel_Bars(const SketchFrame &f) { Draw_Bar_Groups<SupportCorbelBars>(f); }
void Draw_Load_Corbel_Bars(const SketchFrame &f) { Draw_Bar_Groups<LoadCorbelBars>(f); }

} // namespace corbel_sketch

namespace {

// ---- support corbel ----

void SupportCorbelBars::Draw_Longitudinal_Bars() const {
    // In a beam corbel these bars run at right angles to the picture and appear as dots; otherwise
    // they lie in its plane and appear as lines.
    if (f.beamCorbel) {
        // The closed suspension stirrup and the closed main tie both pass round these bars, so the
        // thicker of the two sets the width left for the row. With w 40, side cover 3, mx 1 and
        // bars of 2 cm the span is 40 - 6 - 2 - 2 = 30, which puts 4 bars 10 cm apart.
        const double mx = std::max(d.SU, d.MT);
        Dot_Row(f, c.longBottomCount, d.LB, f.xA + Map(f, b.cH) + Map(f, d.SU) + Map(f, d.LB / 2),
                f.yM - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.LB / 2), w - 2 * b.cH - 2 * mx - d.LB, 1);
        Dot_Row(f, c.longTopCount, d.LT, f.xA + Map(f, b.cH) + Map(f, d.SU) + Map(f, d.LT / 2),
                f.yT + Map(f, b.cV) + Map(f, mx) + Map(f, d.LT / 2), w - 2 * b.cH - 2 * mx - d.LT, 1);
        // The span takes off the two diameters but no cover, so the row runs on past the corbel
        // length. With lk 30, cover 3 and both diameters 1 it starts at 4.5 and ends at 32.5,
        // measured from xN.
        Dot_Row(f, c.corbelLongTopCount, d.CT, f.xN + Map(f, b.cH) + Map(f, d.MT) + Map(f, d.CT / 2),
                f.yT + Map(f, b.cV) + Map(f, d.MT) + Map(f, d.CT / 2), lk - (d.CT + d.MT), 1);
        Dot_Row(f, c.corbelLongBottomCount, d.CB, f.xN + Map(f, b.cH) + Map(f, d.MT) + Map(f, d.CB / 2),
                f.yB - Map(f, b.cV) - Map(f, d.MT) - Map(f, d.CB / 2), lk - (d.CB + d.MT), 1);
    } else {
        if (Drawn(d.LB)) {
            const Px y = f.yM - Map(f, d.LB / 2 + b.cV + d.SU);
            // With anchor bodies the bar runs right up to xA, where its plate sits; without them
            // it stops short by the side cover.
            if (m.anchorBodiesBeamTie) {
                Line(f.xA, y, f.X1, y, 2);
                Anchor_Plate_Vertical(f, f.xA, y, d.LB);
            } else {
                Line(f.xA + Map(f, b.cH), y, f.X1, y, 2);
            }
        }
        // Unlike the lower bar this one starts inside the corbel, one cover from xN, and runs
        // through into the member.
        if (Drawn(d.LT)) {
            const Px y = f.yT + Map(f, b.cV) + Map(f, d.SU) + Map(f, d.LT / 2);
            Line(f.xN + Map(f, b.cH), y, f.X1, y, 2);
        }
    }
}

void SupportCorbelBars::Draw_Main_Tie() const {
    if (f.beamCorbel) {
        const double dm = d.MT;
        if (Drawn(dm)) {
            const Px r = Map(f, Bend_Radius(b.Dk, dm));
            const Px xl = f.xN + Map(f, b.cH) + Map(f, dm / 2);
            const Px yt = f.yT + Map(f, b.cV) + Map(f, dm / 2), yb = f.yB - Map(f, b.cV) - Map(f, dm / 2);
            // Away from a slab the tie closes round the far side of the member. At a slab it stays
            // open there: only the two bends at the corbel's end are drawn, and both legs run on
            // by lbt past the member width. An lbt of 0 ends them exactly at that width.
            if (!f.atSlab) {
                const Px xr = f.xA + Map(f, w) - Map(f, b.cH) - Map(f, dm / 2);
                Draw_Closed_Main_Tie(xl, xr, yt, yb, r, dm);
            } else {
                const Px end = f.xA + Map(f, w) + Map(f, b.lbt);
                Line(xl, yb - r, xl, yt + r, 2);
                Bend(xl + r, yb - r, r, 0, f.colour.blue);
                Bend(xl + r, yt + r, r, 270, f.colour.blue);
                Line(xl + r, yb, end, yb, 2);
                Line(xl + r, yt, end, yt, 2);
            }
        }
    } else {
        // Without a chosen anchorage length twice the axis distance e1c stands in, so that the bar
        // still has a visible end.
        const double lb = b.lbt >= 0.01 ? b.lbt : 2 * b.e1c;
        // Without z3 the length lb starts at the suspension axis. With z3 it is centred on the
        // point e1c + z3, so only half of it lies beyond. With e1c 5 and lb 30 the bar ends 35
        // from xA, or at 5 + 20 + 15 = 40 when z3 is 20.
        const Px end = b.z3 <= 0.01 ? f.xA + Map(f, b.e1c) + Map(f, lb)
                                    : f.xA + Map(f, b.e1c) + Map(f, b.z3) + Map(f, lb / 2);
        for (int i = 0; i < b.layers; ++i) {
            const double di = b.layerD[i];
            if (!Drawn(di)) continue;
            // The layers are stacked upwards from the underside, layer 0 lowest, above the cover
            // and the vertical splitting stirrup. With a common spacing of 5, layer 2 lies 10 cm
            // above layer 0.
            const Px y = f.yB - Map(f, b.cV) - Map(f, di / 2) - i * Map(f, b.layerSp[i]) - Map(f, d.SV);
            const Px start = m.anchorPlateMainTie ? f.xN : f.xN + Map(f, b.cH);
            Line(start, y, Min(end, f.X1), y, 2);
            if (m.anchorPlateMainTie) Anchor_Plate_Vertical(f, start, y, di);
        }
    }
}

void SupportCorbelBars::Draw_Inclined_Bars() const {
    if (Drawn(d.IN)) {
        const double t = Snap_to_Unit(std::tan(m.inclinedBarAngle * kRadiansPerDegree));
        // z is the horizontal run in which the bar covers the height hk - cV. If it is shorter
        // than the corbel, the bar would leave the concrete before the face, and the haunch fills
        // that corner. At 45 degrees with hk 40, cover 3 and lk 50, z is 37, so the haunch reaches
        // 13 out and 13 down. An angle of 0 makes z infinite and gives no haunch.
        const double z = (hk - b.cV) / t;
        if (z < lk - b.cH) {
            const Px hx[3] = {f.xA, f.xA - Map(f, lk - z), f.xA};
            const Px hy[3] = {f.yB, f.yB, f.yB + Map(f, (lk - z) * t)};
            Haunch(f, hx, hy);
        }
        const Px sx = f.xN + Map(f, b.cH), sy = f.yT + Map(f, b.cH);
        if (m.anchorPlateInclined) Anchor_Plate_Inclined(f, sx, sy, d.IN, m.inclinedBarAngle);
        const Px ey = f.yM - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.IN / 2);
        // Works from the pixels already rounded, so that the sloping part meets the drawn end
        // points. From sx 100, sy 50 to ey 130 with t = 2 the result is 100 + 80 / 2 = 140. The
        // flags are tested before the values are used, and a bad ex drops both lines below.
        const Px ex = sx.ok && ey.ok ? Trunc(static_cast<double>(sx.v) + static_cast<double>(ey.v - sy.v) / t)
                                     : Px::Bad();
        Line(sx, sy, ex, ey, 2);
        Line(ex, ey, ex + Map(f, b.lbi), ey, 2);
    }
}

void SupportCorbelBars::Draw_Vertical_Splitting_Stirrups() const {
    if (Drawn(d.SV)) {
        const int n = Bounded_Count(c.splitVertCount);
        const double sv = d.SV, lp = m.bearingLength, da = m.loadDistance;
        double g = 0;
        Px first;
        // An indirect load spreads the stirrups over the corbel from its end. A direct load needs
        // them between the load and the face, so the row starts at the load axis, or half a
        // bearing length further out.
        if (f.indirect) {
            g = lk - b.cH - (sv / 2 + std::max(d.MT, d.SH));
            first = f.xN + Map(f, sv / 2) + Map(f, b.cH) + Map(f, std::max(d.MT, d.SH));
        } else {
            g = lp > 0.01 ? da + lp / 2 : da;
            first = lp > 0.01 ? f.xA - Map(f, da) - Map(f, lp / 2) : f.xA - Map(f, da);
        }
        // Taking off 2.5 diameters keeps the last stirrup clear of the face. With da 20, lp 10, sv
        // 1 and 4 stirrups, g is 25 and the step (25 - 2.5) / 3 = 7.5, which leaves the last one
        // 2.5 cm before xA.
        const Px step = Map(f, Undivided_Or_Per_Gap(g - 2.5 * sv, n));
        for (int k = 0; k < n; ++k)
            Line(first + k * step, f.yB - Map(f, b.cV), first + k * step, f.yT + Map(f, b.cV), 2);
    }
}

void SupportCorbelBars::Draw_Horizontal_Splitting_Stirrups() const {
    if (Drawn(d.SH)) {
        const int n = Bounded_Count(c.splitHorCount);
        const int nSu = Bounded_Count(c.suspensionCount);
        // A chosen length is measured from inside the cover and the anchorage loop. Without one
        // the loop is drawn just long enough to pass the last suspension stirrup.
        const Px end = b.lbh >= 0.1 ? f.xA + Map(f, b.cH) + Map(f, d.AH) + Map(f, b.lbh)
                                    : f.xA + Map(f, b.cH) + Map(f, d.AH) + Map(f, d.SU) +
                                          Map(f, Suspension_Step(f, b) * (nSu - 1)) + Map(f, d.SH);
        Px yLow = f.yB - Map(f, b.cV);
        if (b.layers > 0) yLow = yLow - Map(f, b.layerD[0] / 2) - Layer_Offsets(f, b);
        const Px yHigh = f.yT + Map(f, b.cV) + Map(f, d.SU) + Map(f, d.LT / 2);
        // The loops divide the height between the uppermost main tie layer and the upper bar into
        // n + 1 equal parts, and both ends are left out. As y points downwards the step is
        // negative: from 200 to 80 with 3 loops it is -30, giving 170, 140 and 110. n is at least
        // 0, so the divisor cannot be 0.
        const Px step = Px::Checked((yHigh - yLow).v / (n + 1), (yHigh - yLow).ok);
        for (int k = 1; k <= n; ++k)
            Line(f.xN + Map(f, b.cH), yLow + k * step, Min(end, f.X1), yLow + k * step, 2);
    }
}

void SupportCorbelBars::Draw_Suspension_Stirrups() const {
    if (Drawn(d.SU)) {
        const double su = d.SU;
        if (f.beamCorbel) {
            Colour(f.colour.green);
            const Px r = Map(f, Bend_Radius(b.Dv, su));
            const Px xl = f.xA + Map(f, b.cH) + Map(f, su / 2),
                     xr = f.xA + Map(f, w) - Map(f, b.cH) - Map(f, su / 2);
            const Px yt = f.yT + Map(f, b.cV) + Map(f, su / 2), yb = f.yM - Map(f, b.cV) - Map(f, su / 2);
            Draw_Closed_Suspension_Stirrup(xl, xr, yt, yb, r, su, w);
        } else {
            const int n = Bounded_Count(c.suspensionCount);
            // The row is centred on the suspension axis. With e1c 12, 3 stirrups and a spacing of
            // 5 they stand at 7, 12 and 17 from the face.
            const Px first = n > 1 ? f.xA + Map(f, b.e1c - (n - 1) * b.spSu / 2) : f.xA + Map(f, b.e1c);
            const Px step = Map(f, b.spSu);
            for (int k = 0; k < n; ++k)
                Line(first + k * step, f.yM - Map(f, b.cV) - Map(f, su / 2), first + k * step,
                     f.yT + Map(f, b.cV) + Map(f, su / 2), 2);
        }
    }
}

void SupportCorbelBars::Draw_Horizontal_Anchorage_Loops() const {
    if (Drawn(d.AH)) {
        const int n = Bounded_Count(c.anchorHorCount);
        // q is the step between the loops, q0 the distance of the first one from the axis of the
        // lower bar. They are asked for separately because the two diameters may differ.
        const Px q = Map(f, Get_Min_Bar_Axis_Spacing(d.AH, d.AH, f.annex));
        const Px q0 = Map(f, Get_Min_Bar_Axis_Spacing(d.AH, d.LB, f.annex));
        // Without a chosen lap length the loops are drawn 3 e1c long.
        const double len = b.lap >= 0.01 ? b.lap : 3 * b.e1c;
        const Px x = f.xA + Map(f, b.cH);
        const Px y = f.yM - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.LB / 2) - q0;
        for (int k = 0; k < n; ++k)
            Line(x, y - k * q, Min(x + Map(f, len), f.X1), y - k * q, 2);
    }
}

// Centred on e1c + z3 from the face.
void SupportCorbelBars::Draw_Vertical_Anchorage_Stirrups() const {
    if (Drawn(d.AV)) {
        const int n = Bounded_Count(c.anchorVertCount);
        const double qd = Get_Min_Bar_Axis_Spacing(d.AV, d.AV, f.annex);
        const Px q = Map(f, qd);
        // An even number has no stirrup on the centre, so the row is shifted by half a step. n / 2
        // is an integer division: 4 stirrups at 6 cm stand at -9, -3, 3 and 9 about the centre, 3
        // stirrups at -6, 0 and 6.
        const Px o = n % 2 == 0 ? Map(f, qd / 2) : Px(0);
        const Px first = f.xA + Map(f, b.e1c) + Map(f, b.z3) + o - (n / 2) * q;
        for (int k = 0; k < n; ++k)
            Line(first + k * q, f.yM - Map(f, b.cV) - Map(f, d.AV / 2), first + k * q,
                 f.yT + Map(f, b.cV) + Map(f, d.AV / 2), 2);
    }
}

// The anchorage bars in the colour the suspension stirrups leave: green after
// a beam corbel's, else blue.
void SupportCorbelBars::Draw_Suspension_And_Anchorage() const {
    // Must come before the suspension stirrups, which change the colour only in a beam corbel. The
    // anchorage steps are called for both kinds of corbel; the diameters alone decide whether they
    // draw.
    Colour(f.colour.blue);
    Draw_Suspension_Stirrups();
    Draw_Horizontal_Anchorage_Loops();
    Draw_Vertical_Anchorage_Stirrups();
}

// The suspension axis e1c from the face and the lever z3 beyond it.
void SupportCorbelBars::Draw_Axis_Dimensions() const {
    // Away from a beam corbel both dimensions share one row, which works because z3 begins where
    // e1c ends. In a beam corbel e1c moves 20 pixels higher.
    if (b.e1c > 0.01)
        Dimension_Row(f, f.beamCorbel ? f.y1 - 40 : f.y1 - 20, f.xA, f.xA + Map(f, b.e1c), b.e1c);
    // The line is cut at X1, but the full z3 is still passed as the value.
    if (b.z3 > 0.01)
        Dimension_Row(f, f.y1 - 20, f.xA + Map(f, b.e1c), Min(f.xA + Map(f, b.e1c) + Map(f, b.z3), f.X1),
                      b.z3);
}

// ---- load corbel ----

void LoadCorbelBars::Draw_Longitudinal_Bars() const {
    // Mirror image of the support corbel: the rows start at the right, and direction -1 lets them
    // run to the left. Here w is the vertical extent of the member and h the horizontal one.
    if (f.beamCorbel) {
        const double mx = std::max(d.MT, d.SU);
        Dot_Row(f, c.longTopCount, d.LT, f.xF - Map(f, b.cH) - Map(f, d.SU) - Map(f, d.LT / 2),
                f.yK - Map(f, w) + Map(f, b.cV) + Map(f, d.SU) + Map(f, d.LT / 2),
                h - 2 * b.cH - 2 * mx - d.LT, -1);
        Dot_Row(f, c.longBottomCount, d.LB, f.xF - Map(f, b.cH) - Map(f, mx) - Map(f, d.LB / 2),
                f.yK - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.LB / 2), h - 2 * b.cH - 2 * mx - d.LB, -1);
        Dot_Row(f, c.corbelLongTopCount, d.CT, f.xT - Map(f, b.cH) - Map(f, d.MT) - Map(f, d.CT / 2),
                f.yC + Map(f, b.cV) + Map(f, d.MT) + Map(f, d.CT / 2), lk - (d.CT + d.MT), -1);
        Dot_Row(f, c.corbelLongBottomCount, d.CB, f.xT - Map(f, b.cH) - Map(f, d.MT) - Map(f, d.CB / 2),
                f.yK - Map(f, b.cV) - Map(f, d.MT) - Map(f, d.CB / 2), lk - (d.CB + d.MT), -1);
    } else if (!f.atColumn) {
        // The upper and lower bars change places against the support corbel: the upper one starts
        // at the face and may carry the anchor plate, the lower one starts inside the corbel.
        if (Drawn(d.LT)) {
            const Px y = f.yK - Map(f, h) + Map(f, d.LT / 2 + b.cV + d.SU);
            if (m.anchorBodiesBeamTie) {
                Line(f.xF, y, f.XL, y, 2);
                Anchor_Plate_Vertical(f, f.xF, y, d.LT);
            } else {
                Line(f.xF - Map(f, b.cH), y, f.XL, y, 2);
            }
        }
        if (Drawn(d.LB)) {
            const Px y = f.yK - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.LB / 2);
            Line(f.xT - Map(f, b.cH), y, f.XL, y, 2);
        }
    } else {
        // At a column the member's bars stand upright over the whole drawn height, one near the
        // far side and one near the face.
        if (Drawn(d.LT)) {
            const Px x = f.xF - Map(f, h) + Map(f, b.cH) + Map(f, d.SH) + Map(f, d.LT / 2);
            Line(x, f.yTop, x, f.yBot, 2);
        }
        if (Drawn(d.LB)) {
            const Px x = f.xF - Map(f, b.cH) - Map(f, d.LB / 2);
            Line(x, f.yTop, x, f.yBot, 2);
        }
    }
}

void LoadCorbelBars::Draw_Main_Tie() const {
    const double lb = b.lbt >= 0.01 ? b.lbt : 2 * b.e1c;
    if (f.beamCorbel) {
        const double dm = d.MT;
        if (Drawn(dm)) {
            const Px r = Map(f, Bend_Radius(b.Dk, dm));
            const Px xr = f.xT - Map(f, b.cH) - Map(f, dm / 2);
            const Px yt = f.yC + Map(f, b.cV) + Map(f, dm / 2), yb = f.yK - Map(f, b.cV) - Map(f, dm / 2);
            // As in the support corbel, the tie is closed round the member unless a slab continues
            // it; then the two legs stay open to the left and run lbt past the far side.
            if (!f.atSlab) {
                const Px xl = f.xF - Map(f, h) + Map(f, b.cH) + Map(f, dm / 2);
                Draw_Closed_Main_Tie(xl, xr, yt, yb, r, dm);
            } else {
                const Px end = f.xF - Map(f, h) - Map(f, b.lbt);
                Line(xr, yt + r, xr, yb - r, 2);
                Bend(xr - r, yt + r, r, 180, f.colour.blue);
                Bend(xr - r, yb - r, r, 90, f.colour.blue);
                Line(xr - r, yt, end, yt, 2);
                Line(xr - r, yb, end, yb, 2);
            }
        }
    } else {
        for (int i = 0; i < b.layers; ++i) {
            const double di = b.layerD[i];
            if (!Drawn(di)) continue;
            // Without a chosen roller the hook radius is 7.5 diameters, so a bar of 2 cm turns
            // with 15 cm. Only the column branch below uses it.
            const double bend = b.Dt >= 0.01 ? b.Dt / 2 : 7.5 * di;
            const Px below = f.atColumn ? Map(f, std::max(d.SV, d.SU)) : Map(f, d.SV);
            // The layers are stacked downwards from the top of the corbel, layer 0 uppermost. At a
            // column the tie must also clear the suspension stirrup, so the thicker of the two
            // stirrups counts.
            const Px y = f.yC + Map(f, b.cV) + Map(f, di / 2) + i * Map(f, b.layerSp[i]) + below;
            const Px start = m.anchorPlateMainTie ? f.xT : f.xT - Map(f, b.cH);
            if (!f.atColumn) {
                const Px end = b.z3 <= 0.01 ? f.xF - Map(f, b.e1c) - Map(f, lb)
                                            : f.xF - Map(f, b.e1c) - Map(f, b.z3) - Map(f, lb / 2);
                Line(start, y, Max(end, f.XL), y, 2);
                if (m.anchorPlateMainTie) Anchor_Plate_Vertical(f, start, y, di);
                continue;
            }
            // At a column the bar ends in a hook down the far side.
            const Px dPx = Map(f, bend);
            // xe is where the straight part ends and the bend begins, one radius before the
            // upright leg. Each lower layer turns i spacings earlier, so the hooks lie inside one
            // another without crossing.
            const Px xe = f.xF - Map(f, h) + Map(f, b.cH) + Map(f, d.SH) + Map(f, di / 2) + dPx +
                          i * Map(f, b.layerSp[i]);
            Line(start, y, xe, y, 2);
            if (m.anchorPlateMainTie) Anchor_Plate_Vertical(f, start, y, di);
            // The leg hangs from the end of the bend, lb long, and is cut at the lower end of the
            // drawn column.
            Line(xe - dPx, y + dPx, xe - dPx, Min(y + dPx + Map(f, lb), f.yBot), 2);
            if (bend > 0.01) Bend(xe, y + dPx, dPx, 270, f.colour.blue);
        }
    }
}

void LoadCorbelBars::Draw_Inclined_Bars() const {
    if (Drawn(d.IN)) {
        const double t = Snap_to_Unit(std::tan(m.inclinedBarAngle * kRadiansPerDegree));
        const double z = (hk - b.cV) / t;
        if (z < lk - 2 * b.cH) {
            // The haunch stands on top of the corbel here, because the bar rises towards the face:
            // it reaches lk - z out from xF and (lk - z) t up.
            const Px hx[3] = {f.xF, f.xF + Map(f, lk - z), f.xF};
            const Px hy[3] = {f.yC, f.yC, f.yC - Map(f, (lk - z) * t)};
            Haunch(f, hx, hy);
        }
        const Px sx = f.xT - Map(f, b.cH), sy = f.yK - Map(f, b.cH);
        if (m.anchorPlateInclined) Anchor_Plate_Inclined(f, sx, sy, d.IN, m.inclinedBarAngle);
        if (!f.atColumn) {
            const Px ey = f.yK - Map(f, h) + Map(f, b.cV) + Map(f, d.SU) + Map(f, d.IN / 2);
            const Px ex = sx.ok && ey.ok
                              ? Trunc(static_cast<double>(sx.v) - static_cast<double>(sy.v - ey.v) / t)
                              : Px::Bad();
            Line(sx, sy, ex, ey, 2);
            Line(ex, ey, ex - Map(f, b.lbi), ey, 2);
        } else {
            // In a column it is the far side that stops the bar, so x is fixed and y follows from
            // the slope, the reverse of the case above. From sx 300, sy 250 to ex 180 with t = 1
            // the bar arrives at y = 130 and then turns upwards by lbi.
            const Px ex = f.xF - Map(f, h) + Map(f, b.cH) + Map(f, d.IN / 2);
            const Px ey = sx.ok && ex.ok
                              ? Trunc(static_cast<double>(sy.v) - static_cast<double>(sx.v - ex.v) * t)
                              : Px::Bad();
            Line(sx, sy, ex, ey, 2);
            Line(ex, ey, ex, ey - Map(f, b.lbi), 2);
        }
    }
}

void LoadCorbelBars::Draw_Vertical_Splitting_Stirrups() const {
    if (Drawn(d.SV)) {
        const int n = Bounded_Count(c.splitVertCount);
        // Distance kept between the last stirrup and the face: at least 2 cm, or one diameter if
        // that is more, plus half a diameter. A stirrup of 1 cm gives 2.5.
        const double sv = d.SV, fv = std::max(sv, 2.0) + sv / 2;
        double span = 0;
        Px first;
        if (!hung) {
            // A single stirrup stands halfway between the face and the load. Several spread from
            // the outer edge of the bearing length, or from the corbel's end where no bearing
            // length is given.
            if (n <= 1) {
                first = f.xF + Map(f, da / 2);
            } else if (lp > 0.01) {
                span = lp / 2 + da;
                first = f.xF + Map(f, da) + Map(f, lp / 2);
            } else {
                span = lk - sv / 2 - std::max(d.MT, d.SH) - b.cH;
                first = f.xT - Map(f, sv / 2) - Map(f, b.cH) - Map(f, std::max(d.MT, d.SH));
            }
        } else {
            // The hung load's stirrup takes up the zone q, symmetrical about the load, so the
            // splitting stirrups get only what is left towards the face. With lk 50, da 35 and sv
            // 1, q is 30 and span 50 - 30 - 0.5 - 2.5 = 17.
            const double q = 2 * (lk - da);
            span = lk - q - sv / 2 - fv;
            first = f.xT - Map(f, sv / 2) - Map(f, q) - Map(f, fv);
        }
        // Taking off fv leaves the last stirrup that far from the face. In the hung case with a
        // span of 17 and 3 stirrups, g is (17 - 2.5) / 2 = 7.25.
        const double g = Undivided_Or_Per_Gap(span - fv, n);
        const Px step = Map(f, g);
        for (int i = 0; i < n; ++i) {
            const Px x = first - i * step;
            Px bottom = f.yK - Map(f, b.cV);
            // Follows the chamfer of the underside.
            if (hc > 0.01) bottom = bottom - (Map(f, hc) - Map(f, i * g * hc / lk));
            Line(x, f.yC + Map(f, b.cV), x, bottom, 2);
        }
    }
}

void LoadCorbelBars::Draw_Horizontal_Splitting_Stirrups() const {
    if (Drawn(d.SH)) {
        const int n = Bounded_Count(c.splitHorCount);
        if (!f.atColumn) {
            const int nSu = Bounded_Count(c.suspensionCount);
            const Px end = b.lbh >= 0.1 ? f.xF - Map(f, b.cH) - Map(f, d.AH) - Map(f, b.lbh)
                                        : f.xF - Map(f, b.cH) - Map(f, d.AH) - Map(f, d.SU) -
                                              Map(f, Suspension_Step(f, b) * (nSu - 1)) - Map(f, d.SH);
            Px yTopLine = f.yC + Map(f, b.cV);
            if (b.layers > 0) yTopLine = yTopLine + Map(f, b.layerD[0] / 2) + Layer_Offsets(f, b);
            const Px yLow = f.yK - Map(f, b.cV) - Map(f, d.SU) - Map(f, d.LB / 2);
            // Same division into n + 1 parts as in the support corbel, but counted from the tie at
            // the top, so the step is positive when the lower bar lies below it.
            const Px step = Px::Checked((yLow - yTopLine).v / (n + 1), (yLow - yTopLine).ok);
            for (int k = 1; k <= n; ++k)
                Line(f.xT - Map(f, b.cH), yTopLine + k * step, end, yTopLine + k * step, 2);
        } else {
            const double dd = std::max(d.SV, d.SU), sh = d.SH;
            // At a column the loops are spaced from the chamfer upwards. The deductions put the
            // top loop clear of the lowest main tie layer by 2 cm, or by its own diameter if
            // larger. With hk 60, hc 10, cover 3, dd and sh 1 and two layers of 2 cm at 5 cm, band
            // is 46 - 2 = 44, and 44 - 7 - 5 = 32 remains: 5 loops stand 8 cm apart.
            double band = hk - dd - (hc + b.cV);
            double sumSp = 0;
            if (b.layers > 0) {
                band -= (b.layerD[0] + b.layerD[b.layers - 1]) / 2;
                for (int i = 1; i < b.layers; ++i)
                    sumSp += b.layerSp[i];
            }
            const double g =
                Undivided_Or_Per_Gap(band - (sh / 2 + dd + std::max(sh, 2.0) + sh / 2 + b.cV + sumSp), n);
            const Px step = Map(f, g);
            const Px first = f.yK - Map(f, hc) - (Map(f, b.cV) + Map(f, dd) + Map(f, sh / 2));
            // The loops run through the whole column to the cover on its far side, so no anchorage
            // length enters here.
            for (int k = 0; k < n; ++k)
                Line(f.xT - Map(f, b.cH), first - k * step, f.xF - Map(f, h) + Map(f, b.cH), first - k * step,
                     2);
        }
    }
}

bool LoadCorbelBars::Draw_Suspension_Stirrups() const {
    // Tells the caller whether a stirrup was really drawn, which a diameter alone does not show.
    bool suspensionDrawn = false;
    if (Drawn(d.SU)) {
        const double su = d.SU;
        suspensionDrawn = true;
        if (f.beamCorbel) {
            Colour(f.colour.green);
            const Px r = Map(f, Bend_Radius(b.Dv, su));
            const Px xl = f.xF - Map(f, h) + Map(f, b.cH) + Map(f, su / 2),
                     xr = f.xF - Map(f, b.cH) - Map(f, su / 2);
            const Px yt = f.yK - Map(f, w) + Map(f, b.cV) + Map(f, su / 2),
                     yb = f.yK - Map(f, b.cV) - Map(f, su / 2);
            Draw_Closed_Suspension_Stirrup(xl, xr, yt, yb, r, su, h);
        } else if (!f.atColumn) {
            Colour(f.colour.blue);
            const int n = Bounded_Count(c.suspensionCount);
            // The first stirrup is the one nearest the face and the others follow to the left, so
            // the row is again centred on e1c.
            const Px first = f.xF - Map(f, b.e1c - (n - 1) * b.spSu / 2);
            const Px step = Map(f, b.spSu);
            for (int k = 0; k < n; ++k)
                Line(first - k * step, f.yK - Map(f, h) + Map(f, b.cV) + Map(f, su / 2), first - k * step,
                     f.yK - Map(f, b.cV) - Map(f, su / 2), 2);
        } else if (hung) {
            Colour(f.colour.brown);
            // The stirrup encloses the zone of 2 (lk - da) measured from the corbel's end, which
            // has the load axis in its middle. Only the outer side also leaves room for the
            // horizontal loops.
            const Px xa = f.xT - Map(f, b.cH) - Map(f, d.SH) - Map(f, su / 2);
            const Px xb = f.xT - Map(f, 2 * (lk - da)) + Map(f, b.cH) + Map(f, su / 2);
            const Px ya = f.yC + Map(f, b.cV) + Map(f, su / 2), yb = f.yK - Map(f, b.cV) - Map(f, su / 2);
            Line(xa, ya, xb, ya, 2);
            Line(xb, ya, xb, yb, 2);
            Line(xb, yb, xa, yb, 2);
            Line(xa, yb, xa, ya, 2);
        } else {
            // At a column without a hung load there is no form for this group, even when it has a
            // diameter.
            suspensionDrawn = false;
        }
    }
    return suspensionDrawn;
}

void LoadCorbelBars::Draw_Horizontal_Anchorage_Loops() const {
    if (Drawn(d.AH)) {
        const int n = Bounded_Count(c.anchorHorCount);
        const Px q = Map(f, Get_Min_Bar_Axis_Spacing(d.AH, d.AH, f.annex));
        const Px q0 = Map(f, Get_Min_Bar_Axis_Spacing(d.AH, d.LT, f.annex));
        const double len = b.lap >= 0.01 ? b.lap : 3 * b.e1c;
        const Px x = f.xF - Map(f, b.cH);
        // The loops hang below the upper bar, the first q0 under its axis, and run to the left as
        // far as XL at most.
        const Px y = f.yK - Map(f, h) + Map(f, b.cV) + Map(f, d.SU) + Map(f, d.LT / 2) + q0;
        for (int k = 0; k < n; ++k)
            Line(x, y + k * q, Max(x - Map(f, len), f.XL), y + k * q, 2);
    }
}

void LoadCorbelBars::Draw_Vertical_Anchorage_Stirrups() const {
    if (Drawn(d.AV)) {
        const int n = Bounded_Count(c.anchorVertCount);
        const double qd = Get_Min_Bar_Axis_Spacing(d.AV, d.AV, f.annex);
        const Px q = Map(f, qd);
        const Px o = n % 2 == 0 ? Map(f, qd / 2) : Px(0);
        // Signs are reversed against the support corbel: the row starts at its right end and steps
        // to the left. 4 stirrups at 6 cm stand at 9, 3, -3 and -9 about the centre.
        const Px first = f.xF - Map(f, b.e1c) - Map(f, b.z3) - o + (n / 2) * q;
        for (int k = 0; k < n; ++k)
            Line(first - k * q, f.yK - Map(f, h) + Map(f, b.cV) + Map(f, d.AV / 2), first - k * q,
                 f.yK - Map(f, b.cV) - Map(f, d.AV / 2), 2);
    }
}

void LoadCorbelBars::Draw_Suspension_And_Anchorage() const {
    // Has to run first: it sets colours of its own, and its result decides the colour chosen next.
    const bool suspensionDrawn = Draw_Suspension_Stirrups();
    // Anchorage bars of a corbel at a beam: blue after its suspension stirrups, else green.
    Colour(suspensionDrawn && !f.beamCorbel ? f.colour.blue : f.colour.green);
    // A corbel at a column and a beam corbel get no anchorage bars here, whatever their diameters
    // say.
    if (!f.atColumn && !f.beamCorbel) {
        Draw_Horizontal_Anchorage_Loops();
        Draw_Vertical_Anchorage_Stirrups();
    }
}

void LoadCorbelBars::Draw_Axis_Dimensions() const {
    // The end points are given from left to right, so the face comes second here, while in the
    // support corbel it comes first.
    if (b.e1c > 0.01)
        Dimension_Row(f, f.beamCorbel ? f.y1 - 40 : f.y1 - 20, f.xF - Map(f, b.e1c), f.xF, b.e1c);
    if (b.z3 > 0.01)
        Dimension_Row(f, f.y1 - 20, Max(f.xF - Map(f, b.e1c) - Map(f, b.z3), f.XL), f.xF - Map(f, b.e1c),
                      b.z3);
}

} // namespace
