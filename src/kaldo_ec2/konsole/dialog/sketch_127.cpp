// The corbel sketch: placement, background, outline, bearing plate, loads,
// the input dimensions, the strut-and-tie lines of the system view and the
// strut angle. The reinforcement view is sketch_127_bars.
#include "kaldo_ec2/konsole/dialog/sketch_127.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/screen_palette.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/dialog/sketch_127_internal.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"
#include "nad/nad_active.h"

double sketchScale = 0;

namespace {

using namespace corbel_sketch;

// The horizontal load arrow's middle lies this far from the load point: its
// tail 4 px beside the point, clear of the vertical arrow's head.
constexpr int kHorizontalArrowShift = 20;

bool coloursCopied = false;
SketchColours copiedColours{};

// The dialog palette's entries; the sketch copies the ones it keeps at its
// first call (the main dialog sets the palette before any sketch is drawn).
const SketchColours &Sketch_Colours() {
    if (!coloursCopied) {
        copiedColours = SketchColours{
            .background = colourHost21,
            .black = colourBlack,
            .concrete = colourGrey233,
            .grey = colourGrey130,
            .lightBlue = colourLavender2,
            .blue = colourBlue,
            .green = colourGreen,
            .brown = colourBrown,
            .darkRed = colourDarkRed2,
        };
        coloursCopied = true;
    }
    return copiedColours;
}

bool All_Ok(std::initializer_list<Px> values) {
    for (const Px &p : values)
        if (!p.ok) return false;
    return true;
}

void Outline(const Px *xs, const Px *ys, int n) {
    for (int i = 1; i < n; ++i)
        Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

// The bearing plate from the loaded face down (support corbel) or up (load
// corbel): grey fill, black edges; a plate thinner than 6 pixels is 2 thick.
// Nothing of a drawing reaches over the sheet around the sketch: the host's
// clip window is its rectangle while it is drawn.
struct SketchClip {
    int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    explicit SketchClip(const SketchFrame &f) {
        pxQVwp(&vx0, &vy0, &vx1, &vy1);
        pxView(std::max(vx0, f.x0), std::max(vy0, f.y0), std::min(vx1, f.x1), std::min(vy1, f.y1));
    }
    ~SketchClip() { pxView(vx0, vy0, vx1, vy1); }
    SketchClip(const SketchClip &) = delete;
    SketchClip &operator=(const SketchClip &) = delete;
};

void Draw_Plate(const SketchFrame &f, Px xa, Px xb, Px face, double thickness, int direction) {
    const Px t = Map(f, thickness);
    const Px far = t.ok && t.v < 6 ? face + 2 * direction : face + direction * (t - 5);
    Fill_Rect(xa, face, xb, far, f.colour.grey);
    Colour(f.colour.black);
    Line(xa, face, xb, face);
    Line(xb, face, xb, far);
    Line(xb, far, xa, far);
    Line(xa, far, xa, face);
}

// ---- support corbel: the nib projects to the left at the top of the member ----

bool Support_References(SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double lk = m.corbelLength, w = m.memberWidth;
    f.X1 = f.x1 - 10;
    f.xA = f.x0 + 50 + Map(f, lk);
    const double c = f.beamCorbel && f.atSlab ? 2 * w : w;
    if (f.beamCorbel && !f.atSlab) {
        const Px halfWidth = Half(f.X1 - f.x0 - 50);
        const Px lkPx = Map(f, lk), cPx = Map(f, c);
        if (All_Ok({lkPx, cPx}) && lkPx.v <= halfWidth.v && cPx.v <= halfWidth.v)
            f.xA = Half(f.X1 + f.x0 + 50);
    }
    f.yT = f.y0 + 10;
    f.yB = f.yT + Map(f, m.corbelHeight);
    f.yM = f.yT + Map(f, m.memberHeight);
    f.xN = f.xA - Map(f, lk);
    f.xR = f.beamCorbel ? f.xN + Map(f, lk) + Map(f, c) : f.X1;
    return All_Ok({f.X1, f.xA, f.yT, f.yB, f.yM, f.xN, f.xR});
}

void Draw_Support_Outline(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const Px xs[6] = {f.xA, f.xN, f.xN, f.xR, f.xR, f.xA};
    const Px ys[6] = {f.yB, f.yB, f.yT, f.yT, f.yM, f.yM};
    Colour(f.colour.concrete);
    Fill_Polygon(6, xs, ys);
    const Px xw = f.xA + Map(f, m.memberWidth);
    if (f.beamCorbel && f.atSlab) {
        // The slab's flush beam is concrete like the slab: only its dashed
        // edge tells them apart (the dialog's grey would look like a hole).
        Colour(f.colour.black);
        Style(2);
        Line(xw, f.yM, xw, f.yT);
        Style(0);
    }
    Colour(f.colour.black);
    Outline(xs, ys, 4);
    if (f.beamCorbel && !f.atSlab) Line(f.xR, f.yT, f.xR, f.yM);
    Line(f.xR, f.yM, f.xA, f.yM);
    Line(f.xA, f.yM, f.xA, f.yB);
    Colour(f.colour.grey);
    Style(2);
    Line(f.xA, f.yB, f.xA, f.yT);
    Style(0);

    Dimension_Column(f, f.x0 + 20, f.yB, f.yT, m.corbelHeight);
    // The gap takes the colour it lies on: concrete beside a single corbel's
    // member, the background beyond a beam corbel's.
    Dimension_Column(f, f.x1 - 20, f.yT, f.yM, m.memberHeight);
    Dimension_Row(f, f.y1 - 20, f.xA, f.xN, m.corbelLength);
    if (f.beamCorbel) Dimension_Row(f, f.y1 - 20, f.xA, f.atSlab ? xw : f.xR, m.memberWidth);
}

void Draw_Support_Loads(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double lp = m.bearingLength, da = m.loadDistance, dh = m.loadHeight;
    const Px xLoad = f.xA - Map(f, da);
    if (lp > 0.01) {
        const Px xa = xLoad - Map(f, lp / 2), xb = xLoad + Map(f, lp / 2);
        Draw_Plate(f, xa, xb, f.yB, dh > 0.01 ? dh : lp / 10, 1);
        Dimension_Row(f, f.y1 - 60, xa, xb, lp);
    }
    const Px px = xLoad, py = f.yB + Map(f, f.e);
    Colour(f.colour.darkRed);
    Arrow(px, py + 24, 32, 0, kHalfPi);
    // H starts beside the point, so that the head of A does not sit on it.
    Arrow(px - kHorizontalArrowShift, py, 32, 1, 0);
    Text(px + 4, py + 44, "A");
    Text(px - kHorizontalArrowShift, py + 15, "H"); // below its shaft, clear of its head and the plate
    if (dh > 0.01) Dimension_Column(f, f.x0 + 20, py, f.yB, dh, false, true);
    Dimension_Row(f, f.y1 - 40, px, f.xA, da);
}

void Draw_Support_System_Lines(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double lk = m.corbelLength, w = m.memberWidth, d1k = m.tieAxisDistance, d1 = m.memberAxisDistance,
                 e1 = m.edgeDistance, hk = m.corbelHeight, h = m.memberHeight;
    Colour(f.colour.blue);
    Px tieEnd = f.xA + Map(f, 2 * lk);
    if (f.beamCorbel) tieEnd = f.atSlab ? f.xA + Map(f, w) + Map(f, w / 2) : f.xA + Map(f, w) - Map(f, d1k);
    const Px yTie = f.yB - Map(f, d1k);
    Line(f.xN + Map(f, d1k), yTie, Min(tieEnd, f.X1), yTie, 2);
    const Px xSusp = f.xA + Map(f, e1);
    if (f.beamCorbel) {
        Line(xSusp, f.yM - Map(f, e1), xSusp, f.yT + Map(f, e1), 2);
    } else {
        Colour(f.colour.lightBlue);
        Line(f.xA + Map(f, d1k), f.yM - Map(f, d1), f.X1, f.yM - Map(f, d1), 2);
        Colour(f.colour.blue);
        Line(xSusp, f.yM - Map(f, d1) + Map(f, 2), xSusp, f.yT + Map(f, d1k) - Map(f, 2), 2);
    }
    if (f.indirect) {
        const double t = std::tan(m.inclinedBarAngle * kRadiansPerDegree);
        const double z = (hk - d1k) / t;
        if (z < lk - d1k) {
            const Px hx[3] = {f.xA, f.xA - Map(f, lk - z), f.xA};
            const Px hy[3] = {f.yB, f.yB, f.yB + Map(f, (lk - z) * t)};
            Colour(f.colour.concrete);
            Fill_Polygon(3, hx, hy);
            Colour(f.colour.black);
            Outline(hx, hy, 3);
            Line(hx[2], hy[2], hx[0], hy[0]);
        }
        const double v = h - d1 - d1k;
        const Px sx = f.xN + Map(f, d1k), sy = f.yT + Map(f, d1k);
        Colour(f.colour.blue);
        Line(sx, sy, sx + Map(f, v / t), sy + Map(f, v), 2);
        Colour(f.colour.black);
        Line(sx, sy, sx + 10, sy);
        Text(sx + 12, sy + 8, Quantity_Label(Quantity::InclinedBarAngle, m.inclinedBarAngle));
    }
    Dimension_Column(f, f.x0 + 40, f.yB - Map(f, d1k), f.yB, d1k);
    if (f.beamCorbel) {
        Dimension_Row(f, f.y1 - 40, f.xA, f.xA + Map(f, e1), e1);
    } else {
        Dimension_Column(f, f.x1 - 40, f.yM - Map(f, d1), f.yM, d1);
        Dimension_Row(f, f.y1 - 20, f.xA, f.xA + Map(f, e1), e1);
    }
}

void Draw_Support_Strut(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double u = f.mode == 0 ? m.edgeDistance : m.reinforcement.axisDistanceSuspension;
    const double v = f.mode == 0 ? m.tieAxisDistance : m.reinforcement.axisDistanceMainTie;
    const double tanTheta = std::tan(m.strutAngle * kRadiansPerDegree);
    const Px sx = f.xA + Map(f, u), sy = f.yM - Map(f, m.memberAxisDistance);
    if (!All_Ok({sx, sy})) return;
    const double y2 = std::trunc(static_cast<double>(f.yB.v) - f.s * m.corbelHeight + f.s * v);
    double x2 = static_cast<double>(sx.v) + (static_cast<double>(sy.v) - y2) / tanTheta;
    double y2End = y2;
    // Compared before the cut to an int, so that a flat strut meets the margin.
    if (x2 > static_cast<double>(f.X1.v)) {
        x2 = static_cast<double>(f.X1.v);
        y2End = static_cast<double>(sy.v) - static_cast<double>(f.X1.v - sx.v) * tanTheta;
    }
    Colour(f.colour.grey);
    Style(4);
    Line(sx, sy, Trunc(x2), Trunc(y2End));
    Style(0);
    Colour(f.colour.black);
    Line(sx, sy, sx + 20, Trunc(static_cast<double>(sy.v) - 20 * tanTheta));
    Text(sx + 12, sy - 2, Quantity_Label(Quantity::StrutAngle, m.strutAngle));
}

void Draw_Support_Corbel(SketchFrame &f) {
    if (!Support_References(f)) return;
    const SketchClip clip(f);
    Draw_Support_Outline(f);
    Draw_Support_Loads(f);
    if (f.mode == 0)
        Draw_Support_System_Lines(f);
    else
        Draw_Support_Corbel_Bars(f);
    if (!f.beamCorbel && Uses_Beam_Strut_Angle(f.m->designMethod)) Draw_Support_Strut(f);
    Finish_Sketch_Texts();
}

// ---- load corbel: projects to the right from the face of a column or beam ----

// Above the corbel of a load corbel at a column: its depth d below the top
// of the drawing (cm), and the pixels the drawing adds above it so that the
// load arrow, its plate and the plate's dimension row at y0 + 20 stand inside
// the sketch (a beam corbel whose ledge nearly reaches the beam's top, or a
// corbel of no height, would put them above it).
// The point a hung load's arrow points to, below the corbel's underside: the
// arrow (from 40 px above it) starts 4 px under the underside.
constexpr int kHungArrowTip = 44;
// The arrow with its head (45 px) below the dimension row at y0 + 20.
constexpr int kArrowAndDimension = 56;

double Column_Corbel_Depth(const PositionModel &m, int mode, double e) {
    const double hk = m.corbelHeight, d1k = m.tieAxisDistance, lk = m.corbelLength;
    double d = Is_Beam_Corbel(m) ? m.memberWidth - hk - e : hk / 2;
    if (Is_Indirect_Load(m)) {
        const ReinforcementChoice &c = m.reinforcement;
        double mw = m.memberHeight;
        if (Is_Beam_Corbel(m) && m.atSlab != 0)
            mw = m.corbelWidth > kSlabBeamWidthLimit ? 1.2 * m.corbelWidth : 100;
        const double t = Snap_to_Unit(std::tan(m.inclinedBarAngle * kRadiansPerDegree));
        const double p = mode == 0 ? d1k : c.chosenAnchorageInclined + c.coverVertical;
        const double q = mode == 0 ? 2 * d1k : 2 * c.coverHorizontal;
        d = std::max(d, p - hk + (mw + lk - q) * t);
    }
    return d;
}
int Load_Arrow_Room(const PositionModel &m, int mode, double e, double s) {
    if (!Is_Load_Corbel_At_Column(m) || Is_Indirect_Load(m)) return 0;
    const double d = Column_Corbel_Depth(m, mode, e) * s;
    if (!std::isfinite(d)) return 0;
    return d >= kArrowAndDimension ? 0 : static_cast<int>(std::ceil(kArrowAndDimension - d));
}

bool Load_References(SketchFrame &f) {
    const PositionModel &m = *f.m;
    const ReinforcementChoice &c = m.reinforcement;
    const double h = m.memberHeight, lk = m.corbelLength, hk = m.corbelHeight, d1k = m.tieAxisDistance;
    f.memberDrawn = h;
    if (f.beamCorbel && f.atSlab)
        f.memberDrawn = m.corbelWidth > kSlabBeamWidthLimit ? 1.2 * m.corbelWidth : 100;
    const double mw = f.memberDrawn;
    f.XL = f.x0 + 10;
    f.XR = f.x1 - 10;
    f.xF = f.XL + Map(f, mw);
    if (!f.atColumn) f.xF = f.xF + Map(f, h / 2);
    if (f.atColumn) {
        const Px halfWidth = Half(f.XR - f.XL);
        const Px mPx = Map(f, mw), lkPx = Map(f, lk);
        if (All_Ok({mPx, lkPx}) && mPx.v <= halfWidth.v && lkPx.v <= halfWidth.v) f.xF = Half(f.x0 + f.x1);
    }
    double d = 0;
    if (!f.atColumn) {
        d = h - hk;
        if (f.indirect) {
            const double t = Snap_to_Unit(std::tan(m.inclinedBarAngle * kRadiansPerDegree));
            const double p = f.mode == 0 ? d1k : c.coverVertical, q = f.mode == 0 ? d1k : c.coverHorizontal;
            const double z = (hk - p) / t;
            if (z < lk - q && p + (lk - z) * t > d) d = p + (lk - z) * t;
            f.xF = f.x1 - 50 - Map(f, lk);
        }
        // Room above the load point for the arrow, and with a plate for its
        // dimension row at y0 + 20 above the arrow, also without a load height.
        const double room = m.bearingLength > 0.01 ? kArrowAndDimension : 40;
        if (d < room / f.s + f.e) d = room / f.s + f.e;
        f.yC = f.y0 + 10 + Map(f, d);
    } else {
        d = Column_Corbel_Depth(m, f.mode, f.e);
        f.yC = f.y0 + 10 + Map(f, f.e) + Map(f, d) + Load_Arrow_Room(m, f.mode, f.e, f.s);
    }
    f.xT = f.xF + Map(f, lk);
    f.yK = f.yC + Map(f, hk);
    f.yE = f.yK - Map(f, m.chamferHeight);
    // The beam of a beam corbel keeps its scale below the room made for the load.
    f.yTop = f.y0 + 10 + (f.atColumn && f.beamCorbel ? Load_Arrow_Room(m, f.mode, f.e, f.s) : 0);
    f.yBot = f.y1 - 50;
    f.xW = f.xF - Map(f, mw);
    return All_Ok({f.xF, f.yC, f.xT, f.yK, f.yE, f.xW});
}

void Draw_Load_Outline(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double h = m.memberHeight, hk = m.corbelHeight, hc = m.chamferHeight;
    const Px yMemberTop = f.yK - Map(f, h);
    Colour(f.colour.concrete);
    if (!f.atColumn) {
        const Px xs[7] = {f.xF, f.xT, f.xT, f.xF, f.XL, f.XL, f.xF};
        const Px ys[7] = {f.yC, f.yC, f.yE, f.yK, f.yK, yMemberTop, yMemberTop};
        Fill_Polygon(7, xs, ys);
    } else {
        const Px xs[8] = {f.xF, f.xT, f.xT, f.xF, f.xF, f.xW, f.xW, f.xF};
        const Px ys[8] = {f.yC, f.yC, f.yE, f.yK, f.yBot, f.yBot, f.yTop, f.yTop};
        Fill_Polygon(8, xs, ys);
    }
    const Px xSlab = f.xF - Map(f, h);
    if (f.atColumn && f.indirect) {
        const Px xBand = f.xT - Map(f, 2 * (m.corbelLength - m.loadDistance));
        // The hung load's band is part of the corbel's concrete: its edge marks it.
        Colour(f.colour.black);
        Line(xBand, f.yC, xBand, f.yE);
    }
    if (f.atColumn && f.beamCorbel && f.atSlab) {
        Colour(f.colour.black);
        Style(2);
        Line(xSlab, f.yBot, xSlab, f.yTop);
        Style(0);
    }
    Colour(f.colour.black);
    Line(f.xF, f.yC, f.xT, f.yC);
    Line(f.xT, f.yC, f.xT, f.yE);
    Line(f.xT, f.yE, f.xF, f.yK);
    if (!f.atColumn) {
        Line(f.xF, f.yK, f.XL, f.yK);
        Line(f.XL, yMemberTop, f.xF, yMemberTop);
        Line(f.xF, yMemberTop, f.xF, f.yC);
    } else {
        Line(f.xF, f.yK, f.xF, f.yBot);
        if (!(f.beamCorbel && f.atSlab)) Line(f.xW, f.yBot, f.xW, f.yTop);
        if (f.beamCorbel) {
            Line(f.xF, f.yBot, f.xW, f.yBot);
            Line(f.xW, f.yTop, f.xF, f.yTop);
        }
        Line(f.xF, f.yTop, f.xF, f.yC);
    }
    Colour(f.colour.grey);
    Style(2);
    Line(f.xF, f.yC, f.xF, f.yK);
    Style(0);

    Dimension_Column(f, f.x1 - 20, f.yC, f.yE, hk - hc, true, false);
    if (hc > 0.1) Dimension_Column(f, f.x1 - 20, f.yE, f.yK, hc, true, false);
    Dimension_Row(f, f.y1 - 20, f.xT, f.xF, m.corbelLength);
    if (!f.atColumn)
        Dimension_Column(f, f.x0 + 20, yMemberTop, f.yK, h);
    else
        Dimension_Row(f, f.y1 - 20, f.xF, f.beamCorbel && f.atSlab ? xSlab : f.xW, h, true, false);
    if (f.beamCorbel) Dimension_Column(f, f.x0 + 20, f.yK, f.yK - Map(f, m.memberWidth), m.memberWidth);
}

void Draw_Load_Loads(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double lp = m.bearingLength, da = m.loadDistance, dh = m.loadHeight;
    const bool hung = f.atColumn && f.indirect;
    const Px xLoad = f.xF + Map(f, da);
    if (lp > 0.01 && !hung) {
        const Px xa = xLoad - Map(f, lp / 2), xb = xLoad + Map(f, lp / 2);
        Draw_Plate(f, xa, xb, f.yC, f.e > 0.01 ? f.e : lp / 10, -1);
        Dimension_Row(f, f.y0 + 20, xa, xb, lp);
    }
    // A hung load pulls below the corbel: its arrow starts under the underside.
    const Px px = xLoad, py = hung ? f.yK + kHungArrowTip : f.yC - Map(f, f.e);
    Colour(f.colour.darkRed);
    Arrow(px, py - 24, 32, 1, kHalfPi);
    Text(px + 4, f.indirect ? py + 2 : py - 32, "A");
    if (!hung) {
        // H starts beside the point, so that the head of A does not sit on it.
        Arrow(px + kHorizontalArrowShift, py, 32, 0, 0);
        Text(px + 8, py - 6, "H"); // above the shaft's tail, clear of both heads
        if (dh > 0.01) Dimension_Column(f, f.x1 - 20, py, f.yC, dh, false, true);
    }
    Dimension_Row(f, f.y1 - 40, px, f.xF, da);
}

void Draw_Load_System_Lines(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double lk = m.corbelLength, w = m.memberWidth, d1k = m.tieAxisDistance, d1 = m.memberAxisDistance,
                 e1 = m.edgeDistance, hk = m.corbelHeight, h = m.memberHeight;
    Colour(f.colour.blue);
    const Px yTie = f.yC + Map(f, d1k);
    const Px tieEnd = f.atColumn ? f.xF - Map(f, h) + Map(f, d1k) : f.xF - Map(f, 0.7 * h);
    Line(f.xT - Map(f, d1k), yTie, tieEnd, yTie, 2);
    const Px xSusp = f.xF - Map(f, e1);
    const Px yMemberTop = f.yK - Map(f, h);
    if (f.beamCorbel) {
        Line(xSusp, f.yK - Map(f, w) + Map(f, e1), xSusp, f.yK - Map(f, e1), 2);
    } else if (!f.atColumn) {
        Colour(f.colour.lightBlue);
        Line(f.xF - Map(f, d1), yMemberTop + Map(f, d1), f.XL, yMemberTop + Map(f, d1), 2);
        Colour(f.colour.blue);
        Line(xSusp, yMemberTop + Map(f, d1) - Map(f, 2), xSusp, f.yK - Map(f, d1k), 2);
    }
    if (f.indirect) {
        const double t = std::tan(m.inclinedBarAngle * kRadiansPerDegree);
        const double z = (hk - d1k) / t;
        if (z < lk - d1k) {
            const Px hx[3] = {f.xF, f.xF + Map(f, lk - z), f.xF};
            const Px hy[3] = {f.yC, f.yC, f.yC - Map(f, (lk - z) * t)};
            Colour(f.colour.concrete);
            Fill_Polygon(3, hx, hy);
            Colour(f.colour.black);
            Outline(hx, hy, 3);
            Line(hx[2], hy[2], hx[0], hy[0]);
        }
        const Px sx = f.xT - Map(f, d1k), sy = f.yK - Map(f, d1k);
        Colour(f.colour.blue);
        if (!f.atColumn) {
            const double v = h - d1 - d1k;
            Line(sx, sy, sx - Map(f, v / t), sy - Map(f, v), 2);
        } else {
            const double l = h + lk - 2 * d1k;
            Line(sx, sy, sx - Map(f, l), sy - Map(f, t * l), 2);
        }
        Colour(f.colour.black);
        Line(sx, sy, sx - 10, sy);
        Text(sx - 42, sy - 2, Quantity_Label(Quantity::InclinedBarAngle, m.inclinedBarAngle));
    }
    Dimension_Column(f, f.x1 - 40, f.yC, f.yC + Map(f, d1k), d1k);
    if (f.beamCorbel) {
        Dimension_Row(f, f.y1 - 40, f.xF - Map(f, e1), f.xF, e1);
    } else if (!f.atColumn) {
        Dimension_Column(f, f.x0 + 40, yMemberTop + Map(f, d1), yMemberTop, d1);
        Dimension_Row(f, f.y1 - 40, f.xF - Map(f, e1), f.xF, e1);
    }
}

void Draw_Load_Strut(const SketchFrame &f) {
    const PositionModel &m = *f.m;
    const double u = f.mode == 0 ? m.edgeDistance : m.reinforcement.axisDistanceSuspension;
    const double v = f.mode == 0 ? m.tieAxisDistance : m.reinforcement.axisDistanceMainTie;
    const double tanTheta = std::tan(m.strutAngle * kRadiansPerDegree);
    const Px sx = f.xF - Map(f, u), sy = f.yK - Map(f, m.memberHeight) + Map(f, m.memberAxisDistance);
    const Px y2 = f.yK - Map(f, v);
    if (!All_Ok({sx, sy, y2})) return;
    double x2 = static_cast<double>(sx.v) + static_cast<double>(sy.v - y2.v) / tanTheta;
    double y2End = static_cast<double>(y2.v);
    // Compared before the cut to an int, so that a flat strut meets the margin.
    if (x2 < static_cast<double>(f.XL.v)) {
        x2 = static_cast<double>(f.XL.v);
        y2End = static_cast<double>(sy.v) - static_cast<double>(f.XL.v - sx.v) * tanTheta;
    }
    Colour(f.colour.grey);
    Style(4);
    Line(sx, sy, Trunc(x2), Trunc(y2End));
    Style(0);
    Colour(f.colour.black);
    Line(sx, sy, sx - 20, Trunc(static_cast<double>(sy.v) + 20 * tanTheta));
    Line(sx, sy, sx - 20, sy);
    Text(sx - 42, sy + 8, Quantity_Label(Quantity::StrutAngle, m.strutAngle));
}

void Draw_Load_Corbel(SketchFrame &f) {
    if (!Load_References(f)) return;
    const SketchClip clip(f);
    Draw_Load_Outline(f);
    Draw_Load_Loads(f);
    if (f.mode == 0)
        Draw_Load_System_Lines(f);
    else
        Draw_Load_Corbel_Bars(f);
    if (!f.beamCorbel && !f.atColumn && Uses_Beam_Strut_Angle(f.m->designMethod)) Draw_Load_Strut(f);
    Finish_Sketch_Texts();
}

SketchFrame Frame_Of(const PositionModel *model, int mode, double s, int x0, int y0, int x1, int y1) {
    SketchFrame f;
    f.m = model;
    f.e = Is_Hung_Load(*model) ? 0 : model->loadHeight;
    f.mode = mode != 0 ? (model->reinforcementChoiceOn != 0 ? 1 : 0) : 0;
    f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
    f.s = s;
    f.beamCorbel = Is_Beam_Corbel(*model);
    f.atColumn = Is_Connected_At_Column(*model);
    f.atSlab = model->atSlab != 0;
    f.indirect = Is_Indirect_Load(*model);
    return f;
}

// The height the drawing needs below its top so that the dimension rows at
// its foot lie below everything else: under the member, the corbel and the
// load arrows (0 when the references cannot be computed).
long long Needed_Height(const PositionModel *model, int mode, double s) {
    SketchFrame f = Frame_Of(model, mode, s, 0, 0, kSketchItemWidth, 0);
    if (Is_Support_Corbel(*model)) {
        if (!Support_References(f)) return 0;
        const Px arrowEnd = f.yB + Map(f, f.e) + 44; // the tail of A with its letter
        const long long rows = model->bearingLength > 0.01 ? 72 : 52;
        return std::max(f.yM.v + 50, arrowEnd.ok ? arrowEnd.v + rows : 0);
    }
    if (!Is_Load_Corbel(*model) || !Load_References(f)) return 0;
    if (!f.atColumn) return f.yK.v + 50;
    // A hung load's arrow and letter below the corbel, clear of the Δa row's ticks.
    return f.yK.v + (f.indirect ? kHungArrowTip + 54 : 54);
}

} // namespace

int Place_Corbel_Sketch(const PositionModel *model, int mode, int *height) {
    sketchScale = 0;
    if (height != nullptr) *height = 0;
    double w = 0, h = 0;
    Get_Corbel_Drawing_Extent(model, mode, &w, &h);
    // An extent that a half-typed input made infinite or NaN gets no sketch.
    if (!std::isfinite(w) || !std::isfinite(h) || !(w >= 0.001) || !(h >= 0.001)) return 0;
    const double scale = std::min(kSketchFitWidth / w, kSketchFitHeight / h);
    const int mode0 = mode != 0 ? (model->reinforcementChoiceOn != 0 ? 1 : 0) : 0;
    const bool hung = Is_Hung_Load(*model);
    double picture =
        h * scale + kSketchMargin + Load_Arrow_Room(*model, mode0, hung ? 0 : model->loadHeight, scale);
    if (!std::isfinite(picture) || picture >= 1e6 || static_cast<int>(picture) <= 0) return 0;
    // Taller where the corbel's load arrows or a raised corbel would reach the dimension rows.
    const long long needed = Needed_Height(model, mode0, scale);
    if (needed > picture && needed < 100000) picture = static_cast<double>(needed);
    sketchScale = scale;
    if (height != nullptr) *height = static_cast<int>(picture);
    return 1;
}

void Draw_Corbel_Sketch(int x0, int y0, int x1, int y1, PositionModel *model, int mode) {
    if (model == nullptr) return;
    SketchFrame f = Frame_Of(model, mode, sketchScale, x0, y0, x1, y1);
    f.annex = Get_Active_EC2_Annex();
    f.colour = Sketch_Colours();
    Begin_Sketch_Texts(x0, y0, x1, y1, f.colour.background);

    Colour(f.colour.background);
    pxRect(x0, y0, x1, y1);
    // Without a usable scale nothing but the background can be drawn.
    if (!std::isfinite(f.s) || f.s <= 0) return;
    if (Is_Support_Corbel(*model))
        Draw_Support_Corbel(f);
    else if (Is_Load_Corbel(*model))
        Draw_Load_Corbel(f);
}

int Draw_System_Sketch(int x0, int y0, int x1, int y1, void *userData) {
    Draw_Corbel_Sketch(x0, y0, x1, y1, static_cast<PositionModel *>(userData), 0);
    return 0;
}

int Draw_Reinforcement_Sketch(int x0, int y0, int x1, int y1, void *userData) {
    Draw_Corbel_Sketch(x0, y0, x1, y1, static_cast<PositionModel *>(userData), 1);
    return 0;
}

void Reset_Corbel_Sketch_State() {
    coloursCopied = false;
    copiedColours = SketchColours{};
    sketchScale = 0;
    Reset_Sketch_Texts();
}

// ---- the picture of the design forces' positive directions beside the table ----

namespace {

struct SignPicture {
    int x0, y0;
    void Colour(int c) const { pxFgc(c); }
    void Line(int ax, int ay, int bx, int by, int width = 1) const {
        pxTkLn(x0 + ax, y0 + ay, x0 + bx, y0 + by, width);
    }
    void Fill(std::initializer_list<std::pair<int, int>> points) const {
        int xs[8], ys[8], n = 0;
        for (const auto &[x, y] : points)
            if (n < 8) xs[n] = x0 + x, ys[n] = y0 + y, ++n;
        pxFill(n, xs, ys);
    }
    void Outline(std::initializer_list<std::pair<int, int>> points) const {
        const std::pair<int, int> *p = points.begin();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto &a = p[i], &b = p[(i + 1) % points.size()];
            Line(a.first, a.second, b.first, b.second);
        }
    }
    // An arrow from (ax, ay) to its tip (bx, by), axis-parallel, with a filled head.
    void Arrow(int ax, int ay, int bx, int by) const {
        const int dx = (bx > ax) - (bx < ax), dy = (by > ay) - (by < ay);
        Line(ax, ay, bx - 8 * dx, by - 8 * dy, 3);
        Fill({{bx, by},
              {bx - 9 * dx - 4 * dy, by - 9 * dy - 4 * dx},
              {bx - 9 * dx + 4 * dy, by - 9 * dy + 4 * dx}});
    }
    void Symbol(int x, int y, const char *main, const char *index) const {
        Pop_RFont(kDialogFont);
        pxText(x0 + x, y0 + y, main, static_cast<int>(std::strlen(main)));
        const int w = pxQTxX(main, static_cast<int>(std::strlen(main))).right;
        Push_RFont();
        Pop_RFont(kDialogFontSmall);
        pxText(x0 + x + w, y0 + y + 3, index, static_cast<int>(std::strlen(index)));
        Push_RFont();
    }
};

} // namespace

int Draw_Force_Sign_Sketch(int x0, int y0, int x1, int y1, void *userData) {
    const PositionModel *m = static_cast<const PositionModel *>(userData);
    const SignPicture p{x0, y0};
    pxFgc(colourWhite);
    pxRect(x0, y0, x1, y1);
    pxFgc(colourGrey160);
    pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
    if (m == nullptr || (!Is_Support_Corbel(*m) && !Is_Load_Corbel(*m))) return 0;
    // What the table's columns mean for this corbel: the plate only where the
    // sketch has one, H only where the design takes it.
    const bool hung = Is_Hung_Load(*m);
    const bool plate = m->bearingLength > 0.01 && !hung;
    const bool horizontal = !(Is_Load_Corbel(*m) && Is_Indirect_Load(*m));
    const int concrete = colourGrey224, edge = colourBlack, a = colourDarkRed2, h = colourBlue;
    if (Is_Support_Corbel(*m)) {
        // The nib at the top of the beam end, loaded from below.
        p.Colour(concrete);
        p.Fill({{20, 40}, {225, 40}, {225, 150}, {130, 150}, {130, 95}, {20, 95}});
        p.Colour(edge);
        p.Line(20, 40, 225, 40), p.Line(20, 40, 20, 95), p.Line(20, 95, 130, 95), p.Line(130, 95, 130, 150),
            p.Line(130, 150, 225, 150);
        if (plate) {
            p.Colour(colourGrey130);
            pxRect(x0 + 45, y0 + 96, x0 + 75, y0 + 100);
        }
        p.Colour(a);
        p.Arrow(60, 150, 60, 103);
        p.Symbol(66, 145, "A", "Ed");
        if (horizontal) {
            p.Colour(h);
            p.Arrow(54, 112, 12, 112);
            p.Symbol(18, 130, "H", "Ed");
        }
    } else {
        const bool atColumn = Is_Connected_At_Column(*m);
        p.Colour(concrete);
        // A hung load's corbel has no chamfer: its underside carries the load.
        const int tip = hung ? 140 : 130, root = hung ? 140 : 160;
        if (atColumn)
            p.Fill({{20, 20}, {70, 20}, {70, 80}, {180, 80}, {180, tip}, {70, root}, {70, 175}, {20, 175}});
        else // the beam end, its lower edge flush with the corbel's
            p.Fill({{10, 50}, {70, 50}, {70, 80}, {180, 80}, {180, 160}, {10, 160}});
        p.Colour(edge);
        if (atColumn) {
            p.Line(20, 20, 20, 175), p.Line(70, 20, 70, 80), p.Line(70, root, 70, 175);
            p.Outline({{70, 80}, {180, 80}, {180, tip}, {70, root}});
        } else {
            p.Line(10, 50, 70, 50), p.Line(70, 50, 70, 80), p.Line(70, 80, 180, 80),
                p.Line(180, 80, 180, 160), p.Line(180, 160, 10, 160);
        }
        if (plate) {
            p.Colour(colourGrey130);
            pxRect(x0 + 140, y0 + 74, x0 + 170, y0 + 79);
        }
        p.Colour(a);
        if (hung) { // the load hangs from the corbel's underside
            p.Arrow(155, 144, 155, 176);
            p.Symbol(162, 170, "A", "Ed");
        } else {
            p.Arrow(155, 26, 155, 71);
            p.Symbol(162, 40, "A", "Ed");
        }
        if (horizontal) {
            p.Colour(h);
            p.Arrow(162, 66, 220, 66);
            p.Symbol(188, 58, "H", "Ed");
        }
    }
    pxFgc(edge);
    Pop_RFont(kDialogFontSmall);
    pxText(x0 + 80, y0 + 196, "positive Richtung", 17);
    Push_RFont();
    return 0;
}
