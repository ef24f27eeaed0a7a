/*
 * Turns the corbel model into the coordinates the drawing works with, in model centimetres with
 * the origin at the upper left and y downward. The inputs are copied first, then come the extent W
 * x H, the face point X0, Y0, the outline and finally plate and load, each step using results of
 * the ones before it. The extent does not depend on the scale s, so it can be asked for before a
 * scale is known. Extent and face repeat the same case formulas and have to be changed together,
 * or the corbel leaves its area.
 */
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"

namespace {

using enum CorbelConfiguration;

// Width of the flush beam of a beam corbel at a slab.
double Slab_Beam_Width(double b) { return b > kSlabBeamWidthLimit ? 1.2 * b : 100.0; }

// withChoice is set only for mode 1 with the choice switched on. The covers and anchorage lengths
// are copied regardless; withChoice decides whether the extent and the face use them.
void Fill_Inputs(const PositionModel *m, int drawingMode, CorbelDrawingGeometry &g) {
    const ReinforcementChoice &c = m->reinforcement;
    g.configuration = Get_Corbel_Configuration(*m);
    g.indirect = Is_Indirect_Load(*m) ? 1 : 0;
    g.withChoice = drawingMode == 1 && m->reinforcementChoiceOn ? 1 : 0;
    g.h = m->memberHeight;
    g.b = m->corbelWidth;
    g.d1 = m->memberAxisDistance;
    g.e1 = m->edgeDistance;
    g.bw = m->memberWidth;
    g.lk = m->corbelLength;
    g.hk = m->corbelHeight;
    g.a = m->tieAxisDistance;
    g.hc = m->chamferHeight;
    g.lp = m->bearingLength;
    g.da = m->loadDistance;
    g.dh = m->loadHeight;
    g.alpha = m->inclinedBarAngle;
    g.cv = c.coverVertical;
    g.ch = c.coverHorizontal;
    g.lbt = c.chosenAnchorageMainTie;
    g.lbi = c.chosenAnchorageInclined;
    g.e1s = c.axisDistanceSuspension;
    g.z3 = m->envLeverZ3;
    // Slope of the inclined bars, rise over run. The extent, the face and the haunch divide by it.
    g.t = Snap_to_Unit(std::tan(g.alpha * kRadiansPerDegree));
}

// Covers of the inclined bars: the chosen ones in the reinforcement drawing,
// else the tie axis distance stands in for them.
double Vertical_Cover(const CorbelDrawingGeometry &g) { return g.withChoice ? g.cv : g.a; }
double Horizontal_Cover(const CorbelDrawingGeometry &g) { return g.withChoice ? g.ch : g.a; }

void Compute_Extent(const PositionModel *m, CorbelDrawingGeometry &g) {
    const double h = g.h, lk = g.lk, hk = g.hk, t = g.t;
    const double c = Vertical_Cover(g), c2 = Horizontal_Cover(g);
    double W = 0, H = 0;
    switch (g.configuration) {
    case AtColumn: {
        W = h + lk;
        if (!g.indirect) {
            // Half a corbel height of column is shown above and below the corbel, plus dh for the
            // plate on top.
            H = 2 * hk + g.dh;
        } else {
            const double c1 = g.withChoice ? g.cv + g.lbi : g.a;
            // Leaves room above for the inclined bar, which climbs across corbel and column
            // between the covers. With h = 40, lk = 30, c2 = 3, t = 1, c1 = 44 and hk = 50 that is
            // 25 + 44 + 64 = 133. Compute_Face then gives Y0 = 58, so 25 cm of column again remain
            // below.
            H = std::max(2 * hk, 0.5 * hk + c1 + (h + lk - 2 * c2) * t);
        }
        break;
    }
    case AtBeam:
    case SupportCorbel: {
        const bool atBeam = g.configuration == AtBeam;
        double Wi = 0;
        H = h;
        if (g.indirect) {
            // Horizontal run after which the bar has climbed to the corbel edge. For hk = 30, c =
            // 4 and t = 1 it is 26; with lk = 40 the bar then needs another 14 cm of height before
            // the face.
            const double k = (hk - c) / t;
            if (k < lk - c2) {
                // The inclined bars leave the corbel's upper (lower) edge before the face.
                double rise = (lk - k) * t;
                if (atBeam) {
                    rise += c;
                    if (h - hk < rise) H = hk + rise;
                } else if (h - (hk + g.d1) < rise) {
                    H = hk + g.d1 + rise;
                }
            }
            if (atBeam)
                Wi = g.withChoice ? (h - (g.cv + g.ch)) / t + g.lbi + g.ch : (h - (g.d1 + g.a)) / t + g.a;
            else
                Wi = g.withChoice ? g.ch + g.lbi + (h - (g.cv + g.ch)) / t : (h - (g.a + g.d1)) / t + g.a;
        }
        // Shows at least 1.5 h of the member beyond the face, more when the inclined bar with its
        // anchorage reaches further.
        W = std::max(1.5 * h + lk, Wi);
        break;
    }
    case BeamCorbel:
        // Has to match X0 in Compute_Face, which uses the same width, so that the corbel tip ends
        // exactly at W.
        W = lk + (m->atSlab ? Slab_Beam_Width(g.b) : h);
        H = g.bw;
        break;
    default: // SupportBeamCorbel
        W = lk + (m->atSlab ? 2 * g.bw : g.bw);
        H = h;
        break;
    }
    // The main tie runs into the member by its anchorage beyond the suspension.
    if (g.withChoice && g.configuration != AtColumn && g.configuration != BeamCorbel &&
        m->reinforcement.mainTieLayerCount >= 1)
        W = std::max(W, lk + g.e1s + g.z3 + g.lbt);
    g.W = W;
    g.H = H;
}

void Compute_Face(const PositionModel *m, CorbelDrawingGeometry &g) {
    const double h = g.h, lk = g.lk, hk = g.hk, t = g.t;
    const double c = Vertical_Cover(g), c2 = Horizontal_Cover(g);
    g.X0 = 0;
    g.Y0 = 0;
    switch (g.configuration) {
    case AtColumn:
        g.X0 = h;
        if (!g.indirect) {
            g.Y0 = 0.5 * hk + g.dh;
        } else {
            const double c1 = g.withChoice ? g.cv + g.lbi : g.a;
            // Same comparison as for H with 1.5 * hk taken off, so both switch at the same point
            // and Y0 + hk + 0.5 * hk equals H.
            g.Y0 = std::max(0.5 * hk, c1 - hk + (h + lk - 2 * c2) * t);
        }
        break;
    case AtBeam:
        if (!g.indirect) {
            g.X0 = 1.5 * h;
            g.Y0 = h - hk;
        } else {
            g.X0 = g.W - lk;
            g.Y0 = h - hk;
            const double k = (hk - c) / t;
            if (k < lk - c2) g.Y0 = std::max(h - hk, (lk - k) * t + c);
        }
        // The plate and its load arrow keep 0.6 cm of the page above the drawing.
        if (g.dh > 0.01 && g.Y0 < g.dh + 0.6 * g.s) g.Y0 = g.dh + 0.6 * g.s;
        break;
    case BeamCorbel:
        g.X0 = m->atSlab ? Slab_Beam_Width(g.b) : h;
        g.Y0 = g.bw - hk;
        break;
    default: // support corbels: the corbel's upper left corner is the origin
        break;
    }
}

// Lists the corners clockwise on the page without repeating the first one. The arrays must hold 8
// points, the longest case.
void Compute_Outline(const PositionModel *m, CorbelDrawingGeometry &g) {
    double *x = g.outlineX, *y = g.outlineY;
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h;
    if (Is_Load_Configuration(g.configuration)) {
        const double px[4] = {X0, X0 + lk, X0 + lk, X0};
        const double py[4] = {Y0, Y0, Y0 + hk - g.hc, Y0 + hk};
        std::copy(px, px + 4, x);
        std::copy(py, py + 4, y);
        if (g.configuration == AtBeam) {
            const double qx[3] = {0, 0, X0};
            const double qy[3] = {Y0 + hk, Y0 + hk - h, Y0 + hk - h};
            std::copy(qx, qx + 3, x + 4);
            std::copy(qy, qy + 3, y + 4);
            g.outlineCount = 7;
        } else {
            // Where H equals Y0 + hk the fourth and fifth points coincide.
            const double qx[4] = {X0, 0, 0, X0};
            const double qy[4] = {g.H, g.H, 0, 0};
            std::copy(qx, qx + 4, x + 4);
            std::copy(qy, qy + 4, y + 4);
            g.outlineCount = 8;
        }
    } else {
        // Repeats the member width from Compute_Extent, so both have to be changed together.
        const double X3 = g.configuration == SupportCorbel ? g.W : lk + (m->atSlab ? 2 * g.bw : g.bw);
        const double px[6] = {lk, 0, 0, X3, X3, lk};
        const double py[6] = {hk, hk, 0, 0, h, h};
        std::copy(px, px + 6, x);
        std::copy(py, py + 6, y);
        g.outlineCount = 6;
    }
}

void Compute_Plate_And_Load(CorbelDrawingGeometry &g) {
    const bool hanging = g.configuration == AtColumn && g.indirect;
    g.hasPlate = g.lp > 0.01 && !hanging ? 1 : 0;
    // Without a given height the plate is drawn a tenth of its length thick, 2 cm for lp = 20, yet
    // the load still acts at the corbel edge because loadY uses dh.
    const double tp = g.dh > 0.01 ? g.dh : 0.1 * g.lp;
    if (Is_Load_Configuration(g.configuration)) {
        g.plateX1 = g.X0 + g.da - g.lp / 2;
        g.plateX2 = g.X0 + g.da + g.lp / 2;
        g.plateY1 = g.Y0 - tp;
        g.plateY2 = g.Y0;
        g.loadX = g.X0 + g.da;
        // A hanging load acts below the corbel, 0.3 cm on the page under its lower edge.
        g.loadY = hanging ? g.Y0 + g.hk + 0.3 * g.s : g.Y0 - g.dh;
    } else {
        g.plateX1 = g.lk - g.da - g.lp / 2;
        g.plateX2 = g.lk - g.da + g.lp / 2;
        g.plateY1 = g.hk;
        g.plateY2 = g.hk + tp;
        g.loadX = g.lk - g.da;
        g.loadY = g.hk + g.dh;
    }
}

} // namespace

void Get_Corbel_Drawing_Extent(const PositionModel *model, int drawingMode, double *extentWidth,
                               double *extentHeight) {
    CorbelDrawingGeometry g{};
    Fill_Inputs(model, drawingMode, g);
    Compute_Extent(model, g);
    // Either result may be left out by passing null.
    if (extentWidth != nullptr) *extentWidth = g.W;
    if (extentHeight != nullptr) *extentHeight = g.H;
}

void Get_Corbel_Drawing_Geometry(const PositionModel *model, int drawingMode, double s,
                                 CorbelDrawingGeometry *geometry) {
    CorbelDrawingGeometry &g = *geometry;
    // Clears the whole result first, so s has to be set after this and before Compute_Face, which
    // needs it.
    g = CorbelDrawingGeometry{};
    g.s = s;
    Fill_Inputs(model, drawingMode, g);
    Compute_Extent(model, g);
    Compute_Face(model, g);
    Compute_Outline(model, g);
    Compute_Plate_And_Load(g);
}

// Gives the triangle by which the member is haunched where the inclined bar leaves the corbel edge
// before the face. Returns 1 with three corners in x and y, or 0 with both arrays untouched.
int Get_Corbel_Haunch(const CorbelDrawingGeometry *g, double c, double limitCover, double t, double *x,
                      double *y) {
    const double k = (g->hk - c) / t;
    // Written as a negated comparison so that a quotient that is not a number also gives no
    // haunch. For hk = 30, c = 4, t = 1, lk = 40 and limitCover = 8, k is 26, below 32, and the
    // rise is 14.
    if (!(k < g->lk - limitCover)) return 0;
    const double rise = (g->lk - k) * t;
    if (Is_Load_Configuration(g->configuration)) {
        x[0] = g->X0, y[0] = g->Y0;
        x[1] = g->X0 + g->lk - k, y[1] = g->Y0;
        x[2] = g->X0, y[2] = g->Y0 - rise;
    } else {
        x[0] = g->lk, y[0] = g->hk;
        x[1] = k, y[1] = g->hk;
        x[2] = g->lk, y[2] = g->hk + rise;
    }
    return 1;
}
