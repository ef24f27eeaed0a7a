/*
 * Draws the chosen bars of a corbel group by group, in model centimetres with y growing downward
 * on the page. Draw_Corbel_Reinforcement fills one Bars object with the model, the choice, the
 * geometry and the diameters, then hands it to the group functions in a fixed order. That object
 * also holds the current colour slot, and several groups draw in whatever colour the step before
 * them left, so order and colours belong together. Load corbels are placed from the face point X0,
 * Y0, support corbels from the origin with the face at lk. A group whose diameter is zero or less
 * is not drawn.
 */
#include "kaldo_ec2/konsole/report/drawing_127_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/geometry/transform.h"
#include "kaldo_ec2/konsole/engine/bar_groups_127.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_records.h"
#include "material/bars.h"
#include "material/detailing.h"
#include "nad/nad_active.h"

using namespace corbel_drawing;

namespace {

using enum CorbelConfiguration;

// Turns a bar table index into a diameter in cm; the main-tie loop takes a result of zero or less
// as no bar and skips that layer.
double Diameter(int index) { return Get_Bar_Diameter_Cm(index, -1); }

using GroupDiameters = CorbelBarGroups;

// Drawing state of one reinforcement drawing.
struct Bars {
    // The pointers are borrowed, so a Bars object must not outlive the model and the geometry it
    // was filled from.
    const PositionModel *m;
    const ReinforcementChoice *c;
    const CorbelDrawingGeometry *g;
    GroupDiameters d;
    const AnnexRecordEC2 *annex;
    int outline; // single lines while the plot file is written
    int labels;
    int slot;

    // Keeps the slot as well as setting it, because Bend passes the slot on explicitly. Setting
    // the line colour past this method would leave the bends in the old colour while the straight
    // legs change.
    void Colour(int s) {
        slot = s;
        Set_Line_Colour_Slot(static_cast<unsigned>(s));
    }
    void Bar(double x1, double y1, double x2, double y2, double width) const {
        Draw_Thick_Line(x1, y1, x2, y2, width, outline);
    }
    // A bend over 90 degrees from the start angle; the point at angle p lies at
    // (cx - r cos p, cy + r sin p), so 0 is left, 90 below and 270 above the centre.
    void Bend(double cx, double cy, double r, double startDegrees, double width) const {
        Draw_Circular_Segment(cx, cy, r, startDegrees, 90.0, -1, 0, slot, width, outline);
    }
    void Cut_Bar(double x, double y, double width) const {
        // Cut bars keep the beam-tie slot for line and fill whatever colour is current, so Cut_Row
        // needs no colour of its own.
        Draw_Circle(x, y, width / 2, kSlotBeamTie, kPatternSolid, 1, kSlotBeamTie);
    }
    // Single bars are labelled by count; the stirrups of the beam corbels pass count 0 and a
    // spacing instead.
    void Label(double x, double y, int count, double width, double spacing = 0.0) const {
        if (labels) Draw_Bar_Label(x, y, count, width, spacing);
    }
    // The chosen bending-roller diameter as a circle with its size across the diagonal.
    void Roller(double cx, double cy, double D) {
        // Without a chosen roller nothing is drawn, so callers may pass the diameter unchecked.
        // The group colour is put back at the end, since the caller goes on drawing bars in it.
        if (D <= 0.01) return;
        const int groupSlot = slot;
        Colour(kSlotOutline);
        Draw_Arc(cx, cy, D, 0.0, 360.0);
        // The ends of the diagonal lie on the circle: for D = 10 each is 3.54 cm from the centre
        // in x and y, which is a distance of 5. The text is D rounded to a whole number.
        const double q = 0.7071 * D / 2;
        char text[32];
        std::snprintf(text, sizeof text, "%.0lf", D);
        Draw_Labelled_Dimension_Line(cx - q, cy - q, cx + q, cy + q, " ", text);
        Colour(groupSlot);
    }
    double Min_Spacing(double d1, double d2) const { return Get_Min_Bar_Axis_Spacing(d1, d2, annex); }
    // Spacing of main-tie layers i - 1 and i.
    double Layer_Spacing(int i) const { return Get_Main_Tie_Spacing(c, i - 1, i, 0, annex); }
    // The clamp keeps the loops over the layers inside kMainTieLayersMax even when the model holds
    // a larger or a negative count.
    int Layers() const { return std::clamp(c->mainTieLayerCount, 0, kMainTieLayersMax); }
    // The sum of the spacings between all main-tie layers.
    double Layer_Offset_Sum() const {
        double o = 0;
        // Starts at 1 because a spacing needs a layer before it; with no layer or a single one the
        // sum stays 0.
        for (int i = 1; i < Layers(); ++i)
            o += Layer_Spacing(i);
        return o;
    }
};

// A row of bars cut by the section, from the first one on at the step.
void Cut_Row(Bars &b, int n, double x0, double step, double y, double width, int count) {
    if (width <= 0 || n <= 0) return;
    for (int i = 0; i < n; ++i)
        b.Cut_Bar(x0 + i * step, y, width);
    b.Label(x0, y, count, width);
}

// Divides the distance between the outer bar axes by the number of gaps: 30 cm and 4 bars give 10
// cm. A row of one bar has no gap; it gets a share of the distance instead of a division by zero,
// and Cut_Row then uses only its first position.
double Row_Step(double numerator, int n, double half) {
    return n < 2 ? half * numerator : numerator / (n - 1);
}

// Bars of the supporting member. In the two beam corbels they run across the section and appear as
// rows of dots, elsewhere they are lines along the member. Note that h is the horizontal size of
// the member for a BeamCorbel and bw the vertical one, while a SupportBeamCorbel has them the
// other way round.
void Draw_Member_Bars(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const GroupDiameters &d = b.d;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, cv = g.cv, ch = g.ch;
    switch (g.configuration) {
    case BeamCorbel: {
        const double mTop = std::max(d.MT, d.SU);
        // The row starts at the face side and runs left, hence the negative step. With h = 40, ch
        // = 3, stirrup 1 and bar 2 the outer axes are 40 - 6 - 2 - 2 = 30 cm apart.
        const auto member = [&](int n, double width, double y) {
            const double r = width / 2;
            Cut_Row(b, n, X0 - ch - d.SU - r, -Row_Step(h - 2 * ch - 2 * mTop - width, n, 0.5), y, width, n);
        };
        member(c.longTopCount, d.LT, Y0 + hk - g.bw + cv + d.SU + d.LT / 2);
        member(c.longBottomCount, d.LB, Y0 + hk - cv - mTop - d.LB / 2);
        // Starts inside the tip leg of the main tie. With two or more bars the last one ends up at
        // X0 - ch + r, just behind the face and within the beam, so the ledge bars reach into the
        // member.
        const auto ledge = [&](int n, double width, double y) {
            const double r = width / 2;
            Cut_Row(b, n, X0 + lk - ch - d.MT - r, -Row_Step(lk - (width + d.MT), n, 1.0), y, width, n);
        };
        ledge(c.corbelLongTopCount, d.CT, Y0 + cv + d.MT + d.CT / 2);
        ledge(c.corbelLongBottomCount, d.CB, Y0 + hk - cv - d.MT - d.CB / 2);
        break;
    }
    case SupportBeamCorbel: {
        const double mTop = std::max(d.SU, d.MT);
        // Mirror image of the ledge case: the face is at lk, the first bar lies beside it and the
        // step is positive.
        const auto member = [&](int n, double width, double y) {
            const double r = width / 2;
            Cut_Row(b, n, lk + ch + d.SU + r, Row_Step(g.bw - 2 * ch - 2 * mTop - width, n, 0.5), y, width,
                    n);
        };
        member(c.longBottomCount, d.LB, h - cv - d.SU - d.LB / 2);
        member(c.longTopCount, d.LT, cv + mTop + d.LT / 2);
        const auto ledge = [&](int n, double width, double y) {
            const double r = width / 2;
            Cut_Row(b, n, ch + d.MT + r, Row_Step(lk - (width + d.MT), n, 1.0), y, width, n);
        };
        ledge(c.corbelLongTopCount, d.CT, cv + d.MT + d.CT / 2);
        ledge(c.corbelLongBottomCount, d.CB, hk - cv - d.MT - d.CB / 2);
        break;
    }
    case AtColumn: {
        if (d.LT > 0) {
            // X0 equals h at a column, so this is the side far from the corbel; the horizontal
            // stirrup lies outside the bar there. The bars run over the full drawn height H.
            const double x = X0 - h + ch + d.SH + d.LT / 2;
            b.Bar(x, 0, x, g.H, d.LT);
            b.Label(x, 0.1 * g.H, c.longTopCount, d.LT);
        }
        if (d.LB > 0) {
            const double x = X0 - ch - d.LB / 2;
            b.Bar(x, 0, x, g.H, d.LB);
            b.Label(x, 0.1 * g.H, c.longBottomCount, d.LB);
        }
        break;
    }
    case AtBeam: {
        if (d.LT > 0) {
            const double y = Y0 + hk - h + cv + d.SU + d.LT / 2;
            // With an anchor body the bar reaches the face itself and ends in a cross stroke four
            // diameters long; otherwise it stops one cover short.
            const double x = b.m->anchorBodiesBeamTie ? X0 : X0 - ch;
            b.Bar(x, y, 0, y, d.LT);
            if (b.m->anchorBodiesBeamTie) b.Bar(X0, y - 2 * d.LT, X0, y + 2 * d.LT, d.LT);
            b.Label(0.2 * x, y, c.longTopCount, d.LT);
        }
        if (d.LB > 0) {
            const double y = Y0 + hk - cv - d.SU - d.LB / 2;
            const double x = X0 + lk - ch;
            b.Bar(x, y, 0, y, d.LB);
            b.Label(0.2 * x, y, c.longBottomCount, d.LB);
        }
        break;
    }
    default: { // SupportCorbel
        if (d.LB > 0) {
            // Roles are swapped against AtBeam: here the lower bars end at the face, with or
            // without an anchor body, and the upper ones run through to the corbel tip.
            const double y = h - cv - d.SU - d.LB / 2;
            const double x = b.m->anchorBodiesBeamTie ? lk : lk + ch;
            b.Bar(x, y, g.W, y, d.LB);
            if (b.m->anchorBodiesBeamTie) b.Bar(lk, y - 2 * d.LB, lk, y + 2 * d.LB, d.LB);
            b.Label(0.8 * (x + g.W), y, c.longBottomCount, d.LB);
        }
        if (d.LT > 0) {
            const double y = cv + d.SU + d.LT / 2;
            b.Bar(ch, y, g.W, y, d.LT);
            b.Label(0.8 * (ch + g.W), y, c.longTopCount, d.LT);
        }
        break;
    }
    }
}

// Draws each main-tie layer as one bar from the tip into the member. At a column the bar turns
// down at the far side; in the other two cases it ends straight, cut off at the edge of the
// drawing.
void Draw_Single_Main_Tie(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const GroupDiameters &d = b.d;
    const CorbelConfiguration conf = g.configuration;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, cv = g.cv, ch = g.ch;
    // Without a chosen anchorage length the bar is drawn with twice the suspension axis distance,
    // so that it still visibly passes the suspension bars.
    const double lb = g.lbt >= 0.01 ? g.lbt : 2 * g.e1s;
    const double Dt = c.chosenRollerMainTie;
    for (int i = 0; i < b.Layers(); ++i) {
        const double di = Diameter(c.mainTieDiameter[i]);
        if (di <= 0) continue;
        // Deeper layers lie i times the spacing of their own pair further inside.
        const double oi = i == 0 ? 0.0 : i * b.Layer_Spacing(i);
        // Radius to the bar axis. Without a chosen roller it is 7.5 diameters, so a 1.6 cm bar is
        // bent at 12 cm.
        const double rb = Dt >= 0.01 ? Dt / 2 : 7.5 * di;
        double x1 = conf == SupportCorbel ? ch : X0 + lk - ch;
        if (b.m->anchorPlateMainTie) x1 = conf == SupportCorbel ? 0.0 : X0 + lk;
        double y = 0, x2 = 0;
        if (conf == AtBeam) {
            y = Y0 + cv + d.SV + di / 2 + oi;
            // Without z3 the full length lb counts from the suspension axis. With z3 the bar ends
            // half of lb beyond the second axis, which lies z3 further into the member. The limit
            // 0 is the left edge of the drawing.
            x2 = std::max(0.0, g.z3 <= 0.01 ? X0 - g.e1s - lb : X0 - lb / 2 - g.z3 - g.e1s);
        } else if (conf == AtColumn) {
            y = Y0 + cv + std::max(d.SV, d.SU) + di / 2 + oi;
            // This is the centre of the bend, not the end of the bar: the vertical leg lies rb
            // further left. Adding oi moves the leg of a deeper layer inward as well, so the
            // layers stay nested around the corner.
            x2 = X0 - h + ch + d.SH + di / 2 + rb + oi;
        } else {
            y = hk - cv - d.SV - di / 2 - oi;
            x2 = std::min(g.W, g.z3 > 0.01 ? lk + g.e1s + g.z3 + lb / 2 : lk + g.e1s + lb);
        }
        if (b.m->anchorPlateMainTie) b.Bar(x1, y - 2 * di, x1, y + 2 * di, di);
        b.Bar(x1, y, x2, y, di);
        b.Label((x1 + x2) / 2, y, c.mainTieBars[i], di);
        if (conf == AtColumn) {
            // The vertical leg starts where the bend ends and is cut off at the lower edge H; the
            // bend covers the quarter from above the centre to its left.
            b.Bar(x2 - rb, y + rb, x2 - rb, std::min(y + rb + lb, g.H), di);
            b.Bend(x2, y + rb, rb, 270.0, di);
            b.Roller(x2, y + rb, Dt);
        }
    }
}

// A closed stirrup of four legs with bent corners; xt the tip-side leg.
struct StirrupFrame {
    // Axes of the left, right, top and bottom legs and the bend radius to the bar axis. Needs xl <
    // xr and yt < yb, with y growing downward.
    double xl, xr, yt, yb, r;
};

void Corner(Bars &b, const StirrupFrame &f, bool right, bool top, double width) {
    const double cx = right ? f.xr - f.r : f.xl + f.r;
    const double cy = top ? f.yt + f.r : f.yb - f.r;
    // Picks the quarter that joins the two legs of the corner. The angles run left 0, below 90,
    // right 180, above 270, so the upper right corner starts at 180 and ends above its centre.
    const double start = top ? (right ? 180.0 : 270.0) : (right ? 90.0 : 0.0);
    b.Bend(cx, cy, f.r, start, width);
}

// The four legs between the bends and the four bent corners.
void Draw_Closed_Stirrup(Bars &b, const StirrupFrame &f, double width) {
    b.Bar(f.xl + f.r, f.yt, f.xr - f.r, f.yt, width);
    b.Bar(f.xr, f.yt + f.r, f.xr, f.yb - f.r, width);
    b.Bar(f.xr - f.r, f.yb, f.xl + f.r, f.yb, width);
    b.Bar(f.xl, f.yb - f.r, f.xl, f.yt + f.r, width);
    for (int right = 0; right < 2; ++right)
        for (int top = 0; top < 2; ++top)
            Corner(b, f, right != 0, top != 0, width);
}

void Corner_Centre(const StirrupFrame &f, bool right, bool top, double *cx, double *cy) {
    *cx = right ? f.xr - f.r : f.xl + f.r;
    *cy = top ? f.yt + f.r : f.yb - f.r;
}

void Draw_Beam_Corbel_Main_Tie(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const double d = b.d.MT;
    if (d <= 0) return;
    const bool ledge = g.configuration == BeamCorbel;
    const double Y0 = ledge ? g.Y0 : 0.0, X0 = g.X0, lk = g.lk, h = g.h, cv = g.cv, ch = g.ch;
    const double Dk = c.chosenRollerMainTieK;
    // Tip leg and far leg change sides between the two configurations; min and max below sort them
    // so that the frame always has its left leg in xl.
    const double xt = ledge ? X0 + lk - ch - d / 2 : ch + d / 2;
    const double xf = ledge ? X0 - h + ch + d / 2 : lk + g.bw - ch - d / 2;
    StirrupFrame f{std::min(xt, xf), std::max(xt, xf), Y0 + cv + d / 2, Y0 + g.hk - cv - d / 2,
                   Dk >= 0.01 ? Dk / 2 : 2 * d};
    const bool tipRight = ledge; // the tip of a ledge lies to the right of its beam
    double cx = 0, cy = 0;
    // Closed: the roller on the far side's upper corner (ledge) or the tip side's: the left one in both.
    if (!b.m->atSlab) {
        Draw_Closed_Stirrup(b, f, d);
        b.Label(xt, (f.yt + f.yb) / 2, 0, d, c.mainTieSpacing);
        for (int k = 1; k <= c.mainTieLegs - 2; ++k) {
            // Spreads the inner legs evenly between the two outer ones: with 4 legs and 30 cm
            // between the outer axes they lie at 10 and 20 cm. For two legs or fewer the loop does
            // not run, so the divisor is never zero.
            const double y = f.yt + k * (g.hk - 2 * cv - d) / (c.mainTieLegs - 1);
            b.Bar(f.xl, y, f.xr, y, d);
        }
        Corner_Centre(f, false, true, &cx, &cy);
        b.Roller(cx, cy, Dk);
        return;
    }
    // At a slab: a U-bar open toward the slab.
    const double xEnd = ledge ? X0 - (h + g.lbt) : lk + g.bw + g.lbt;
    b.Bar(xt, f.yt + f.r, xt, f.yb - f.r, d);
    Corner(b, f, tipRight, true, d);
    Corner(b, f, tipRight, false, d);
    // The straight legs begin where the tip corners end, so that bend and leg meet without a gap
    // or an overlap.
    const double xBend = tipRight ? f.xr - f.r : f.xl + f.r;
    b.Bar(xBend, f.yt, xEnd, f.yt, d);
    b.Bar(xBend, f.yb, xEnd, f.yb, d);
    b.Label(xt, (f.yt + f.yb) / 2, 0, d, c.mainTieSpacing);
    // The roller goes into a tip corner, the lower one for a ledge and the upper one for a support
    // beam corbel, because the open U has no corner on the far side.
    Corner_Centre(f, tipRight, !ledge, &cx, &cy);
    b.Roller(cx, cy, Dk);
}

void Draw_Inclined_Bars(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const double dIN = b.d.IN;
    const CorbelConfiguration conf = g.configuration;
    if (dIN <= 0 || Is_Beam_Configuration(conf)) return;
    const bool load = Is_Load_Configuration(conf);
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, ch = g.ch, t = g.t;
    const double d1s = b.c->axisDistanceInclined, lbi = g.lbi, s = g.s;
    const double alpha = g.alpha * kRadiansPerDegree;

    Draw_Haunch(g, g.cv, load ? 2 * ch : ch, t);
    b.Colour(kSlotSystem);
    Set_Graphic_Fill_Pattern(kPatternSolid);

    // The bar starts one cover inside the tip corner opposite the loaded edge: lower right for a
    // load corbel, upper left for a support corbel. From there it runs at slope t into the member.
    const double sx = load ? X0 + lk - ch : ch, sy = load ? Y0 + hk - ch : ch;
    if (b.m->anchorPlateInclined) {
        // The offset is at right angles to the bar, giving an end plate four bar diameters long
        // centred on the start point.
        const double px = 2 * dIN * std::sin(alpha), py = 2 * dIN * std::cos(alpha);
        b.Bar(sx + px, sy - py, sx - px, sy + py, dIN);
    }
    double x = 0, y = 0;
    if (conf == AtBeam) {
        // The height of the end point is fixed by its axis distance and x follows from the slope.
        // At a column it is the other way round: the far side fixes x and the slope gives y. Past
        // this point the bar goes on for lbi, horizontally or, at a column, upward.
        y = Y0 + hk - h + d1s;
        x = sx - (sy - y) / t;
    } else if (conf == AtColumn) {
        x = X0 - h + ch + dIN / 2;
        y = sy - (sx - x) * t;
    } else {
        y = h - d1s;
        x = sx + (y - sy) / t;
    }
    b.Bar(sx, sy, x, y, dIN);
    b.Label((sx + x) / 2, (sy + y) / 2, b.c->inclinedCount, dIN);
    if (conf == AtBeam)
        b.Bar(x, y, x - lbi, y, dIN);
    else if (conf == AtColumn)
        b.Bar(x, y, x, y - lbi, dIN);
    else
        b.Bar(x, y, x + lbi, y, dIN);

    b.Colour(kSlotOutline);
    Write_Line_Style(kStyleFine);
    // s turns page centimetres into model centimetres, so the mark is 0.4 cm long on the page at
    // any scale; at s = 20 that is 8 cm of the corbel.
    const double mark = load ? 0.4 * s : -0.4 * s;
    Draw_Graphic_Line(x, y, x + mark, y);
    if (load)
        Draw_Angle_Text(x + mark, y, 0, 3, Quantity::InclinedBarAngle, g.alpha); // top left
    else
        Draw_Angle_Text(x + mark, y, 2, 1, Quantity::InclinedBarAngle, g.alpha); // bottom right
    b.Colour(kSlotSystem);

    // Places the circle so that it touches both legs. The angle between the legs is 180 - alpha,
    // and the touching point lies r / tan of its half from the corner: for alpha = 60 and r = 10
    // that is 5.77 cm. At a column the angle is 90 + alpha, which turns the quotient into r *
    // tan((90 - alpha) / 2).
    const double Di = b.c->chosenRollerInclined, r = Di / 2;
    if (conf == AtBeam)
        b.Roller(x - r / std::tan((180.0 * kRadiansPerDegree - alpha) / 2), y + r, Di);
    else if (conf == AtColumn)
        b.Roller(x + r, y - r * std::tan((90.0 * kRadiansPerDegree - alpha) / 2), Di);
    else
        b.Roller(x + r / std::tan((180.0 * kRadiansPerDegree - alpha) / 2), y - r, Di);

    if (d1s > 0.01 && conf != AtColumn) {
        b.Colour(kSlotOutline);
        if (conf == AtBeam) {
            // The dimension line stands 0.6 cm on the page beyond the end of the anchorage leg,
            // clear of the bar.
            const double xd = (x - lbi) - 0.6 * s, top = Y0 + hk - h;
            Dimension(xd, top, xd, top + d1s);
        } else {
            const double xd = (x + lbi) + 0.6 * s;
            Dimension(xd, h - d1s, xd, h);
        }
        b.Colour(kSlotSystem);
    }
}

void Draw_Split_Vertical(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const GroupDiameters &d = b.d;
    const int n = b.c->splitVertCount;
    const double dSV = d.SV;
    if (dSV <= 0) return;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, cv = g.cv, ch = g.ch, da = g.da, lp = g.lp;
    if (Is_Load_Configuration(g.configuration)) {
        // Distance kept from the face: with more than one stirrup the last one lies at X0 + gap in
        // each branch below, since span is the way from x0 to that point.
        const double gap = std::max(dSV, 2.0) + dSV / 2;
        const bool hanging = g.configuration == AtColumn && g.indirect;
        double x0 = 0, span = 0;
        if (n == 1 && !hanging) {
            x0 = X0 + da / 2;
        } else if (hanging) {
            // X0 + 2 * da - lk is the tip mirrored about the load axis, the near side of the
            // hanging secondary beam. The stirrups fill the space between it and the face.
            x0 = X0 + 2 * da - lk - dSV / 2 - gap;
            span = 2 * da - lk - dSV / 2 - 2 * gap;
        } else if (lp > 0.01) {
            // Starts below the outer edge of the plate. With da = 20, lp = 10 and a 1 cm bar, gap
            // is 2.5 and span 22.5, so 4 stirrups lie 25, 17.5, 10 and 2.5 cm from the face.
            x0 = X0 + da + lp / 2;
            span = da + lp / 2 - gap;
        } else {
            x0 = X0 + lk - dSV / 2 - std::max(d.MT, d.SH) - ch;
            span = x0 - X0 - gap;
        }
        const double step = n > 1 ? span / (n - 1) : 0.0;
        for (int j = 0; j < n; ++j) {
            const double x = x0 - j * step;
            double yb = Y0 + hk - cv;
            // Follows the sloping lower edge: the first stirrup is shortened by the full hc and
            // each further one regains step * hc / lk. With hc = 10, lk = 40 and a step of 8 that
            // is 2 cm per stirrup.
            if (g.hc > 0.01) yb = Y0 + hk - cv - g.hc + j * step * g.hc / lk;
            b.Bar(x, Y0 + cv, x, yb, dSV);
            if (j == 0) b.Label(x, (Y0 + cv + yb) / 2, n, dSV);
        }
        return;
    }
    // Same scheme from the left: x0 is the outermost stirrup and, with more than one, the last
    // lies gap before the face at lk.
    const double gap = 2.5 * dSV;
    double x0 = 0, span = 0;
    if (g.indirect) {
        x0 = ch + std::max(d.MT, d.SH) + dSV / 2;
        span = lk - ch - gap - dSV / 2 - std::max(d.MT, d.SH);
    } else if (lp > 0.01) {
        x0 = lk - da - lp / 2;
        span = da + lp / 2 - gap;
    } else {
        x0 = lk - da;
        span = da - gap;
    }
    const double step = n > 1 ? span / (n - 1) : 0.0;
    for (int j = 0; j < n; ++j) {
        const double x = x0 + j * step;
        b.Bar(x, hk - cv, x, cv, dSV);
        if (j == 0) b.Label(x, hk / 2, n, dSV);
    }
}

void Draw_Split_Horizontal(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const GroupDiameters &d = b.d;
    const int n = c.splitHorCount;
    const double dSH = d.SH;
    if (dSH <= 0) return;
    const CorbelConfiguration conf = g.configuration;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, cv = g.cv, ch = g.ch;
    const int layers = b.Layers();
    const double d0 = layers > 0 ? Diameter(c.mainTieDiameter[0]) : 0.0;
    const double o = b.Layer_Offset_Sum();
    if (conf == AtBeam || conf == SupportCorbel) {
        const bool load = conf == AtBeam;
        const double lbh = c.chosenAnchorageSplitHor;
        double s2 = c.suspensionBarSpacing;
        // A missing spacing is replaced by the smallest one allowed, so that run still covers the
        // suspension group the stirrups have to enclose.
        if (s2 < 0.01 && c.suspensionCount > 0) s2 = b.Min_Spacing(d.SU, d.SU);
        const double run = (c.suspensionCount - 1) * s2;
        double x1 = 0, xe = 0, y1 = 0, y2 = 0;
        if (load) {
            x1 = X0 + lk - ch;
            // A chosen anchorage length is measured from behind the cover; without one the stirrup
            // just encloses the suspension bars and the horizontal anchorage bar.
            xe = lbh >= 0.1 ? X0 - d.AH - ch - lbh : X0 - ch - dSH - d.SU - run - d.AH;
            y1 = Y0 + cv + d0 / 2 + o;
            y2 = Y0 + hk - cv - d.SU - d.LB / 2;
        } else {
            x1 = ch;
            xe = std::min(g.W, lbh >= 0.1 ? lk + ch + d.AH + lbh : lk + ch + d.SU + dSH + run + d.AH);
            y1 = hk - cv - d0 / 2 - o;
            y2 = cv + d.SU + d.LT / 2;
        }
        for (int k = 1; k <= n; ++k) {
            // Divides the height between the deepest main-tie layer and the opposite member bars
            // into n + 1 equal parts: from 5 to 45 with 3 stirrups gives 15, 25 and 35. Neither
            // end position is used, as bars already lie there.
            const double y = y1 + k * (y2 - y1) / (n + 1);
            b.Bar(x1, y, xe, y, dSH);
            if (k == n) b.Label((x1 + xe) / 2, y, n, dSH);
        }
        return;
    }
    // A support beam corbel has no horizontal split stirrups of its own.
    if (conf == SupportBeamCorbel) return;
    // At a column and in a beam corbel: from the lowest leg upward.
    const double m = std::max(d.SV, d.SU);
    // Height left between the lower stirrup leg and the main tie. The half diameters of the first
    // and the last layer and the layer spacings come off, so the deepest layer stays clear.
    double A = hk - m - g.hc - cv;
    double offset = 0;
    if (layers > 0) {
        const double dl = Diameter(c.mainTieDiameter[layers - 1]);
        A -= (d0 + dl) / 2;
        offset = o;
    }
    // Distance from the lowest to the highest leg, leaving at least 2 cm or one diameter clear
    // below the main tie. With hk = 60, cv = 3, m = 1, one 2 cm layer and dSH = 1, A is 54 and the
    // distance 47; three legs lie at 55.5, 32 and 8.5 cm below Y0.
    double step = A - offset - std::max(2.0, dSH) - dSH / 2 - (dSH / 2 + m + cv);
    if (n > 1) step /= (n - 1);
    const double yLow = Y0 + hk - g.hc - cv - m - dSH / 2;
    for (int k = 0; k < n; ++k) {
        const double y = yLow - k * step;
        b.Bar(X0 + lk - ch, y, X0 - h + ch, y, dSH);
        if (k == 0) b.Label(X0 + (lk - h) / 2, y, n, dSH);
    }
}

void Draw_Suspension(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const GroupDiameters &d = b.d;
    const CorbelConfiguration conf = g.configuration;
    const double dSU = d.SU;
    // Must come before the early return: Draw_Anchorage sets no colour itself and would otherwise
    // draw in the split-stirrup colour when there are no suspension bars.
    if (conf == SupportCorbel) b.Colour(kSlotSystem);
    if (dSU <= 0) return;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, cv = g.cv, ch = g.ch;
    if (Is_Beam_Configuration(conf)) {
        b.Colour(kSlotGreen);
        const bool ledge = conf == BeamCorbel;
        const double xFace = ledge ? X0 - ch - dSU / 2 : lk + ch + dSU / 2;
        const double xFar = ledge ? X0 - h + ch + dSU / 2 : lk + g.bw - ch - dSU / 2;
        const double top = ledge ? Y0 + hk - g.bw : 0.0, bottom = ledge ? Y0 + hk : h;
        const double Ds = c.chosenRollerSuspension;
        StirrupFrame f{std::min(xFace, xFar), std::max(xFace, xFar), top + cv + dSU / 2,
                       bottom - cv - dSU / 2, Ds >= 0.01 ? Ds / 2 : 2 * dSU};
        Draw_Closed_Stirrup(b, f, dSU);
        // The two leg axes lie one equal cover inside top and bottom, so yt + yb is the member
        // height and the label sits at 0.3 or 0.7 of it, towards the side away from the corbel.
        b.Label(xFace, (ledge ? 0.3 : 0.7) * (f.yt + f.yb), 0, dSU, c.suspensionSpacing);
        if (c.suspensionLegs > 2) {
            const double width = ledge ? h : g.bw;
            // Inner legs share the width evenly, counted from the face side: 33 cm between the
            // outer axes and 4 legs give a leg each 11 cm.
            const double step = (width - 2 * ch - dSU) / (c.suspensionLegs - 1);
            const double toward = ledge ? -1.0 : 1.0; // from the face side to the far side
            for (int k = 1; k <= c.suspensionLegs - 2; ++k) {
                const double x = xFace + toward * k * step;
                b.Bar(x, f.yt, x, f.yb, dSU);
            }
        }
        // The upper corner at the far side (ledge) or at the face side: the left one in both.
        double cx = 0, cy = 0;
        Corner_Centre(f, false, true, &cx, &cy);
        b.Roller(cx, cy, Ds);
        return;
    }
    const int n = c.suspensionCount;
    if (conf == AtBeam || conf == SupportCorbel) {
        if (conf == AtBeam) b.Colour(kSlotSystem);
        const double ssu = Get_Main_Tie_Spacing(b.c, 0, 0, 1, b.annex);
        const double centre = conf == AtBeam ? X0 - g.e1s : lk + g.e1s;
        const double y1 = conf == AtBeam ? Y0 + hk - h + cv : h - cv;
        const double y2 = conf == AtBeam ? Y0 + hk - cv : cv;
        for (int j = 0; j < n; ++j) {
            // Centres the group on the suspension axis: 3 bars at 5 cm lie at +5, 0 and -5.
            const double x = centre + (n - 1) * ssu / 2 - j * ssu;
            b.Bar(x, y1, x, y2, dSU);
            if (j == 0) b.Label(x, (y1 + y2) / 2, n, dSU);
        }
        return;
    }
    // Around the secondary beam of a hanging load.
    b.Colour(kSlotOlive);
    // The left leg is one cover inside the tip mirrored about the load axis, so the stirrup spans
    // the width of the secondary beam. For da = 25 and lk = 40 that mirrored edge is 10 cm from
    // the face.
    const double xl = X0 + 2 * g.da - lk + ch + dSU / 2, xr = X0 + lk - ch - d.SH - dSU / 2;
    const double yt = Y0 + cv + dSU / 2, yb = Y0 + hk - cv - dSU / 2;
    b.Bar(xl, yt, xr, yt, dSU);
    b.Bar(xr, yt, xr, yb, dSU);
    b.Bar(xr, yb, xl, yb, dSU);
    b.Bar(xl, yb, xl, yt, dSU);
    b.Label(xl, (yt + yb) / 2, n, dSU);
}

void Draw_Anchorage(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const ReinforcementChoice &c = *b.c;
    const GroupDiameters &d = b.d;
    const CorbelConfiguration conf = g.configuration;
    if (conf != AtBeam && conf != SupportCorbel) return;
    const bool load = conf == AtBeam;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, cv = g.cv, ch = g.ch;
    if (d.AH > 0) {
        const int n = c.anchorHorCount;
        // Without a chosen lap length three times the suspension axis distance is drawn; the end
        // is cut off at the edge of the drawing.
        const double L = c.chosenLapLength >= 0.01 ? c.chosenLapLength : 3 * g.e1s;
        const double x1 = load ? X0 - ch : lk + ch;
        const double x2 = load ? std::max(0.0, X0 - ch - L) : std::min(g.W, lk + ch + L);
        // The first bar keeps the smallest allowed axis distance from the member bar that ends at
        // the face, and further bars follow toward the inside of the member, hence the sign of
        // step.
        const double y0 = load ? Y0 + hk - h + cv + d.SU + d.LT / 2 + b.Min_Spacing(d.AH, d.LT)
                               : h - cv - d.SU - d.LB / 2 - b.Min_Spacing(d.AH, d.LB);
        const double step = (load ? 1.0 : -1.0) * b.Min_Spacing(d.AH, d.AH);
        for (int j = 0; j < n; ++j) {
            b.Bar(x1, y0 + j * step, x2, y0 + j * step, d.AH);
            if (j == 0) b.Label((x1 + x2) / 2, y0, n, d.AH);
        }
    }
    if (d.AV > 0) {
        const int n = c.anchorVertCount, half = n / 2;
        // Centres the bars on the axis z3 beyond the suspension, with half from an integer
        // division. At u = 4, five bars start at 8 and end at -8; four bars start at 8 - 2 = 6 and
        // end at -6.
        const double u = b.Min_Spacing(d.AV, d.AV), v = n % 2 == 0 ? u / 2 : 0.0;
        const double x0 = load ? X0 - g.e1s - g.z3 + half * u - v : lk + g.e1s + g.z3 - half * u + v;
        const double step = load ? -u : u;
        const double y1 = load ? Y0 + hk - h + cv : h - cv, y2 = load ? Y0 + hk - cv : cv;
        for (int j = 0; j < n; ++j) {
            const double x = x0 + j * step;
            b.Bar(x, y1, x, y2, d.AV);
            if (j == 0) b.Label(x, (y1 + y2) / 2, n, d.AV);
        }
    }
}

void Draw_Axis_Dimensions(Bars &b) {
    const CorbelDrawingGeometry &g = *b.g;
    const double s = g.s, H = g.H, lk = g.lk, X0 = g.X0;
    const double aMT = b.c->axisDistanceMainTie, e1s = g.e1s, z3 = g.z3;
    b.Colour(kSlotOutline);
    if (Is_Load_Configuration(g.configuration)) {
        if (aMT > 0.01) Dimension(X0 + g.da, g.Y0, X0 + g.da, g.Y0 + aMT);
        // The distances e1s and z3 form a chain that starts at the face, each drawn only when it
        // is more than 0.01 cm.
        const double y = g.configuration == AtBeam ? H + 0.6 * s : H;
        if (e1s > 0.01) Dimension(X0, y, X0 - e1s, y);
        if (z3 > 0.01) Dimension(X0 - e1s, y, X0 - e1s - z3, y);
    } else {
        if (aMT > 0.01) Dimension(lk - g.da, g.hk, lk - g.da, g.hk - aMT);
        // Below a support beam corbel the member width takes the lower row.
        const double y = g.configuration == SupportBeamCorbel ? H - 0.6 * s : H + 0.6 * s;
        if (e1s > 0.01) Dimension(lk + e1s, y, lk, y);
        if (z3 > 0.01) Dimension(lk + e1s + z3, H + 0.6 * s, lk + e1s, H + 0.6 * s);
    }
}

} // namespace

void Draw_Corbel_Reinforcement(const PositionModel *model, const CorbelDrawingGeometry *geometry) {
    Bars b{};
    b.m = model;
    b.c = &model->reinforcement;
    b.g = geometry;
    b.d = Get_Drawn_Bar_Groups(model);
    b.annex = Get_Active_EC2_Annex();
    // Read once for the whole drawing, so the plot file must be open before this call for the bars
    // to come out as single lines.
    b.outline = Plot_Being_Written() ? 1 : 0;
    b.labels = model->printControl.printAdditionalInfo ? 1 : 0;
    const CorbelConfiguration conf = geometry->configuration;
    const bool beamCorbel = Is_Beam_Configuration(conf);

    b.Colour(kSlotSystem);
    Set_Graphic_Fill_Pattern(kPatternSolid);
    b.Colour(kSlotBeamTie);
    Draw_Member_Bars(b);
    b.Colour(kSlotSystem);
    if (beamCorbel)
        Draw_Beam_Corbel_Main_Tie(b);
    else
        Draw_Single_Main_Tie(b);
    Draw_Inclined_Bars(b);
    // Draw_Inclined_Bars leaves another colour or returns early, so the colour for the split
    // stirrups has to be set here, after it.
    b.Colour(kSlotGreen);
    Draw_Split_Vertical(b);
    Draw_Split_Horizontal(b);
    Draw_Suspension(b);
    Draw_Anchorage(b);
    Draw_Axis_Dimensions(b);
}
