/*
 * Draws the longitudinal section of a corbel into the print list and, on request, into a plot file
 * with the same window. Place_Corbel_Drawing measures the model, reserves that height in the print
 * list and calls Draw_Corbel_Section_Plot, which draws the parts in turn. Coordinates are model cm
 * with y running downward; s is model cm per drawing cm, so 0.6 * s measures 0.6 cm on the page at
 * any scale. A finished plot file is renamed at once or, after Defer_Position_Plot_Commit, waits
 * for Finish_Position_Plot_File or Take_Position_Plot_File.
 */
#include "kaldo_ec2/konsole/report/drawing_127.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "foundation/files.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/printlayout.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_bars.h"
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"
#include "kaldo_ec2/konsole/report/drawing_127_records.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "material/ctools.h"
#include "nad/nad_active.h"
#include "printlist/paragraph.h"

using namespace corbel_drawing;

// Page size in cm, margins included, of the drawing last measured or drawn. It is a result left
// for the caller to read, so it must be read before another drawing is measured.
double drawingWidthCm = 16.0;
double drawingHeightCm = 16.0;

namespace {

using enum CorbelConfiguration;

// Side in cm of the square into which the automatic scale fits the drawing with its margins. It is
// also the size reported when a model is too small to draw.
constexpr double kPageArea = 16.0;

// Room in cm below the drawing for one or two rows of dimension lines.
double Bottom_Room(CorbelConfiguration configuration) { return configuration == AtBeam ? 1.2 : 0.6; }

void Reset_Sizes() { drawingWidthCm = drawingHeightCm = kPageArea; }

// Model cm per drawing cm: the given denominator, or the smallest scale in
// steps of 1/100 at which the drawing fits the area left by the margins.
double Scale_Denominator(double W, double H, double e, double scale) {
    // A scale of 0 asks for the automatic one; a given denominator is used as it stands, even if
    // the drawing then outgrows the page area.
    if (scale > 0.001) return scale;
    // The result is used as drawing cm per model cm, whatever the function's name suggests. The
    // 2.0 and 0.8 + e taken off here are the margins that the callers add back to get the page
    // size, so the two places must change together. A result of 0.3 gives round(333.33) / 100 =
    // 3.33 as the denominator.
    const double f = Get_Bar_Spacing_From_Count(W, H, kPageArea - 2.0, kPageArea - 0.8 - e, 1);
    return std::round(100.0 / f) / 100.0;
}

void Line(double x1, double y1, double x2, double y2) { Draw_Graphic_Line(x1, y1, x2, y2); }

void Fill_Rectangle(double x1, double y1, double x2, double y2, int slot, int pattern) {
    Select_Fill(slot, pattern);
    Draw_Filled_Rectangle(x1, y1, x2, y2);
}

void Text(double x, double y, int vertical, int horizontal, const char *text) {
    // The text goes in as an argument, so a '%' in it is not read as a format.
    Draw_Graphic_Text_Aligned(x, y, vertical, horizontal, "%s", text);
}

// Anchors of the texts: (vertical, horizontal) giving the record codes named.
struct Anchor {
    // Vertical 0, 4, 2 puts the text's top, middle, bottom on the point; horizontal 3, 4, 1 its
    // left edge, centre, right edge. A top anchor therefore hangs the text below the point.
    int vertical, horizontal;
};
constexpr Anchor kTopLeft{0, 3};      // 201
constexpr Anchor kTopCentre{0, 4};    // 202
constexpr Anchor kTopRight{0, 1};     // 204
constexpr Anchor kMiddleLeft{4, 3};   // 209
constexpr Anchor kMiddleRight{4, 1};  // 212
constexpr Anchor kBottomLeft{2, 3};   // 225
constexpr Anchor kBottomCentre{2, 4}; // 226
constexpr Anchor kBottomRight{2, 1};  // 228

void Angle_Text(double x, double y, Anchor anchor, Quantity angle, double degrees) {
    Draw_Angle_Text(x, y, anchor.vertical, anchor.horizontal, angle, degrees);
}

void Draw_Concrete(const PositionModel *m, const CorbelDrawingGeometry &g) {
    const double *x = g.outlineX, *y = g.outlineY;
    // Working copies for the polygon call. They hold 8 points, so outlineCount must not exceed 8;
    // a configuration with a longer outline needs larger arrays here.
    double px[8], py[8];
    std::copy(x, x + g.outlineCount, px);
    std::copy(y, y + g.outlineCount, py);
    Select_Fill(kSlotConcrete, kPatternConcrete);
    Fill_Graphic_Polygon(g.outlineCount, px, py);

    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h;
    if (g.configuration == AtColumn && g.indirect) {
        // The filled block is symmetrical about X0 + da: with X0 = 40, da = 15 and lk = 25 it runs
        // from 45 to 65, centred on 55. It is filled before the outline is drawn, so that the
        // corbel's edges lie on top.
        const double left = X0 + 2 * g.da - lk;
        Fill_Rectangle(left, Y0, X0 + lk, Y0 + hk - g.hc, kSlotLightFill, kPatternBeam);
        Set_Line_Colour_Slot(kSlotOutline);
        Line(left, Y0, left, Y0 + hk - g.hc);
    } else if (g.configuration == BeamCorbel && m->atSlab) {
        Fill_Rectangle(X0 - h, 0, X0, g.bw, kSlotLightFill, kPatternBeam);
        Set_Line_Colour_Slot(kSlotOutline);
        Set_Graphic_Dash_Pattern(kFineDashes);
        // With a slab this dashed line ends the filled part, and the solid edge 5-6 is left out
        // further down under the same condition.
        Line(X0 - h, 0, X0 - h, g.H);
        Set_Graphic_Dash_Pattern(kDashSolid);
    } else if (g.configuration == SupportBeamCorbel && m->atSlab) {
        const double edge = lk + Round_Coordinate(g.bw);
        Fill_Rectangle(lk, h, edge, 0, kSlotLightFill, kPatternBeam);
        Set_Line_Colour_Slot(kSlotOutline);
        Set_Graphic_Dash_Pattern(kFineDashes);
        Line(edge, h, edge, 0);
        Set_Graphic_Dash_Pattern(kDashSolid);
    }

    Set_Line_Colour_Slot(kSlotOutline);
    Write_Line_Style(kStyleEdge);
    // The indices are corners of the outline, whose numbering depends on the configuration. Sides
    // that are not drawn stay open: for AtColumn these are 4-5 and 6-7, for AtBeam 4-5. A change
    // to the corner order in the geometry must be followed here.
    const auto edge = [&](int i, int j) { Line(x[i], y[i], x[j], y[j]); };
    if (Is_Load_Configuration(g.configuration)) {
        edge(0, 1), edge(1, 2), edge(2, 3), edge(3, 4);
        if (g.configuration == AtColumn) {
            edge(5, 6), edge(7, 0);
        } else if (g.configuration == AtBeam) {
            edge(5, 6), edge(6, 0);
        } else {
            if (!m->atSlab) edge(5, 6);
            edge(4, 5), edge(6, 7), edge(7, 0);
        }
    } else {
        edge(0, 1), edge(1, 2), edge(2, 3);
        if (g.configuration == SupportBeamCorbel && !m->atSlab) edge(3, 4);
        edge(4, 5), edge(5, 0);
    }

    // The joint between corbel and member.
    Set_Line_Colour_Slot(kSlotGrey);
    Set_Graphic_Dash_Pattern(kFineDashes);
    if (Is_Load_Configuration(g.configuration))
        edge(0, 3);
    else
        Line(lk, hk, lk, 0);
    // Colour and dash pattern stay in force until they are changed, so both go back to the solid
    // outline before the next routine draws.
    Set_Graphic_Dash_Pattern(kDashSolid);
    Set_Line_Colour_Slot(kSlotOutline);
}

void Draw_Outline_Dimensions(const PositionModel *m, const CorbelDrawingGeometry &g, double s, double e) {
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, W = g.W, H = g.H;
    if (Is_Load_Configuration(g.configuration)) {
        const double xd = W + 0.6 * s;
        Dimension(xd, Y0, xd, Y0 + hk - g.hc);
        // With g.hc at 0.1 or less, the dimension above already covers practically the whole of
        // hk, and a second one would have no room for its text.
        if (g.hc > 0.1) Dimension(xd, Y0 + hk - g.hc, xd, Y0 + hk);
        // AtBeam has e = 1.2, which puts this row below the row at 0.6 * s that Draw_System_Lines
        // and Draw_Plate_And_Loads use there. In the other load configurations e is 0.6.
        Dimension(X0 + lk, H + e * s, X0, H + e * s);
        if (g.configuration == AtBeam) {
            Dimension(-0.6 * s, Y0 + hk - h, -0.6 * s, Y0 + hk);
        } else {
            const double far = g.configuration == BeamCorbel && m->atSlab ? X0 - h : 0.0;
            Dimension(X0, H + e * s, far, H + e * s);
            if (g.configuration == BeamCorbel) Dimension(-0.6 * s, Y0 + hk - g.bw, -0.6 * s, Y0 + hk);
        }
    } else {
        Dimension(-0.6 * s, 0, -0.6 * s, hk);
        Dimension(W + 0.6 * s, 0, W + 0.6 * s, h);
        Dimension(lk, H + 0.6 * s, 0, H + 0.6 * s);
        if (g.configuration == SupportBeamCorbel) Dimension(lk + g.bw, H + 0.6 * s, lk, H + 0.6 * s);
    }
}

// The tip lies at (x, y) and the shaft runs back from it against the angle, which is in radians.
// Since y runs downward, kPi / 2 points down and -kPi / 2 points up.
void Load_Arrow(double x, double y, double angle, double s) {
    Draw_Arrow(x, y, angle, 0.6 * s, 0.3 * s, 0.2 * s, kArrowFilled);
    Write_Line_Style(kStyleEdge);
    const double c = std::cos(angle), sn = std::sin(angle);
    Line(x, y, x - 0.6 * s * c, y - 0.6 * s * sn);
    // The plot file takes no filled areas: there the head is its outline,
    // so that the arrow still shows which way it points.
    if (plotState.plotFile != nullptr) {
        // b is the middle of the head's base and w half its width, at right angles to the shaft.
        // With s = 10 and angle 0 the base lies 3 behind the tip and reaches 1 to each side, the
        // same head as Draw_Arrow's 0.3 * s by 0.2 * s.
        const double bx = x - 0.3 * s * c, by = y - 0.3 * s * sn, wx = -0.1 * s * sn, wy = 0.1 * s * c;
        Line(x, y, bx + wx, by + wy);
        Line(bx + wx, by + wy, bx - wx, by - wy);
        Line(bx - wx, by - wy, x, y);
    }
}

void Draw_Plate_And_Loads(const CorbelDrawingGeometry &g, double s) {
    const bool load = Is_Load_Configuration(g.configuration);
    // An indirect load at a column gets neither the H arrow nor the dimension of its height.
    const bool hanging = g.configuration == AtColumn && g.indirect;
    if (g.hasPlate) {
        Fill_Rectangle(g.plateX1, g.plateY1, g.plateX2, g.plateY2, kSlotGrey, kPatternPlate);
        Set_Line_Colour_Slot(kSlotOutline);
        Write_Line_Style(kStyleEdge);
        Line(g.plateX1, g.plateY1, g.plateX2, g.plateY1);
        Line(g.plateX2, g.plateY1, g.plateX2, g.plateY2);
        Line(g.plateX2, g.plateY2, g.plateX1, g.plateY2);
        Line(g.plateX1, g.plateY2, g.plateX1, g.plateY1);
        // Right to left like the other horizontal dimensions: with y running
        // downward the text of a dimension drawn left to right is upside down.
        const double y = load ? 0.6 * s : g.H;
        Dimension(g.plateX2, y, g.plateX1, y);
    }

    const double x = g.loadX, y = g.loadY;
    Set_Line_Colour_Slot(kSlotLoad);
    if (load) {
        Load_Arrow(x, y, kPi / 2, s);
        Text(x, y - 0.6 * s, kBottomCentre.vertical, kBottomCentre.horizontal, "A");
        if (!hanging) {
            Load_Arrow(x, y, 0.0, s);
            Text(x - 0.7 * s, y, kMiddleRight.vertical, kMiddleRight.horizontal, "H");
        }
    } else {
        Load_Arrow(x, y, -kPi / 2, s);
        Text(x, y + 0.6 * s, kTopCentre.vertical, kTopCentre.horizontal, "A");
        Load_Arrow(x, y, kPi, s);
        Text(x + 0.7 * s, y, kMiddleLeft.vertical, kMiddleLeft.horizontal, "H");
    }

    Set_Line_Colour_Slot(kSlotOutline);
    if (load) {
        if (!hanging) Dimension(g.W + 0.6 * s, y, g.W + 0.6 * s, g.Y0);
        // Each configuration has its own free row for the load distance, chosen so that it does
        // not fall on the plate's dimension at 0.6 * s or on the rows at the bottom.
        const double yd =
            g.configuration == BeamCorbel ? 1.2 * s : (g.configuration == AtBeam ? g.H + 0.6 * s : g.H);
        Dimension(x, yd, g.X0, yd);
    } else {
        Dimension(-0.6 * s, g.hk + g.dh, -0.6 * s, g.hk);
        Dimension(g.lk, g.H - 0.6 * s, g.lk - g.da, g.H - 0.6 * s);
    }
}

// A horizontal mark of 0.4 cm on the page of the inclined bars' angle and its text at the far end.
void Angle_Mark(double x, double y, double direction, Anchor anchor, double degrees, double s) {
    Set_Line_Colour_Slot(kSlotOutline);
    Write_Line_Style(kStyleFine);
    Line(x, y, x + direction * 0.4 * s, y);
    Angle_Text(x + direction * 0.4 * s, y, anchor, Quantity::InclinedBarAngle, degrees);
}

void Draw_System_Lines(const PositionModel *m, const CorbelDrawingGeometry &g, double s) {
    const double X0 = g.X0, Y0 = g.Y0, lk = g.lk, hk = g.hk, h = g.h, a = g.a, e1 = g.e1, d1 = g.d1;
    const double bw = g.bw, W = g.W, H = g.H;
    const CorbelConfiguration conf = g.configuration;
    const bool load = Is_Load_Configuration(conf);
    Set_Line_Colour_Slot(kSlotSystem);
    Write_Line_Style(kStyleEdge);

    // Tie.
    if (load) {
        Line(X0 + lk - a, Y0 + a, conf == AtBeam ? X0 - 0.7 * h : X0 + a - h, Y0 + a);
    } else {
        double X = 3 * lk;
        // The tie's end in the member is limited to the drawn width W below. With lk = 20, bw = 30
        // and a = 4 it ends at 65 with a slab and at 46 without, unless W is smaller.
        if (conf == SupportBeamCorbel) X = m->atSlab ? lk + 1.5 * bw : lk + bw - a;
        Line(a, hk - a, std::min(X, W), hk - a);
    }

    // Suspension and the member's tie.
    const double beamTop = Y0 + hk - h;
    if (conf == BeamCorbel) {
        Line(X0 - e1, Y0 + hk - bw + e1, X0 - e1, Y0 + hk - e1);
    } else if (conf == AtBeam) {
        Set_Line_Colour_Slot(kSlotBeamTie);
        Line(X0 - 4.0, beamTop + d1, 0, beamTop + d1);
        Set_Line_Colour_Slot(kSlotSystem);
        Line(X0 - e1, beamTop + d1 - 2.0, X0 - e1, Y0 + hk - 3.0);
    } else if (conf == SupportBeamCorbel) {
        Line(lk + e1, h - e1, lk + e1, e1);
    } else if (conf == SupportCorbel) {
        Line(lk + a, h - d1, W, h - d1);
        Line(lk + e1, h - d1 + 2.0, lk + e1, a - 2.0);
    }

    // Inclined tie of an indirect load, at the slope of the bars themselves.
    if (g.indirect && !Is_Beam_Configuration(conf)) {
        // The tangent is a divisor below, so the angle must not be 0 when the load is indirect.
        const double t = std::tan(g.alpha * kRadiansPerDegree);
        Draw_Haunch(g, a, a, t);
        // Draw_Haunch makes its own settings, so colour and style are chosen again for the tie.
        Set_Line_Colour_Slot(kSlotSystem);
        Write_Line_Style(kStyleEdge);
        // These ends hold for the support configurations; the load configurations replace them.
        // The height is given and the run follows from the slope: h = 50, d1 = 5, a = 5 at 45°
        // gives a rise of 40 and an end at (45, 45).
        double x1 = a, y1 = a, x2 = a + (h - d1 - a) / t, y2 = h - d1;
        if (conf == AtBeam) {
            x1 = X0 + lk - a, y1 = Y0 + hk - a;
            x2 = X0 + lk - a - (h - 2 * a) / t, y2 = beamTop + a;
        } else if (conf == AtColumn) {
            x1 = X0 + lk - a, y1 = Y0 + hk - a;
            // Here the run is given instead, h + lk - 2 * a, and the end's height follows from the
            // slope.
            x2 = X0 + a - h, y2 = Y0 + hk - a - (h + lk - 2 * a) * t;
        }
        Line(x1, y1, x2, y2);
        if (load)
            Angle_Mark(x1, y1, -1.0, kBottomRight, g.alpha, s);
        else
            Angle_Mark(x1, y1, 1.0, kTopLeft, g.alpha, s);
    }

    Set_Line_Colour_Slot(kSlotOutline);
    if (load)
        Dimension(X0 + g.da, Y0, X0 + g.da, Y0 + a);
    else
        Dimension(lk - g.da, hk - a, lk - g.da, hk);
    if (conf == BeamCorbel) {
        Dimension(X0, H - 0.6 * s, X0 - e1, H - 0.6 * s);
    } else if (conf == AtBeam) {
        Dimension(X0, H + 0.6 * s, X0 - e1, H + 0.6 * s);
        Dimension(0, beamTop, 0, beamTop + d1);
    } else if (conf == SupportBeamCorbel) {
        Dimension(lk + e1, H - 0.6 * s, lk, H - 0.6 * s);
    } else if (conf == SupportCorbel) {
        Dimension(W, h - d1, W, h);
        Dimension(lk + e1, H + 0.6 * s, lk, H + 0.6 * s);
    }
}

// The strut of the EC 2-1-1 6.5 model from the suspension node into the member.
void Draw_Member_Strut(const PositionModel *m, const CorbelDrawingGeometry &g, int drawingMode, double s) {
    const CorbelConfiguration conf = g.configuration;
    if (!Is_Single_Corbel(*m) || !Uses_Beam_Strut_Angle(m->designMethod)) return;
    if (conf != AtBeam && conf != SupportCorbel) return;
    // Mode 0 draws the system with the model's distances; otherwise the strut starts and ends at
    // the axes of the chosen bars, so that it meets the reinforcement drawn before it.
    const double ad = drawingMode == 0 ? g.a : m->reinforcement.axisDistanceMainTie;
    const double ed = drawingMode == 0 ? g.e1 : m->reinforcement.axisDistanceSuspension;
    const double theta = m->strutAngle;
    const double t = std::tan(theta * kRadiansPerDegree);
    const double h = g.h, d1 = g.d1;
    double x1, y1, x2, y2, direction;
    Anchor anchor;
    if (conf == AtBeam) {
        x1 = g.X0 - ed, y1 = g.Y0 + g.hk - h + d1;
        x2 = x1 - (h - d1 - ad) / t, y2 = g.Y0 + g.hk - ad;
        // A flat strut would leave the drawing, so it is cut at the edge with its slope kept. From
        // x1 = 75 with a tangent of 0.4 and a height of 40, the run of 100 would end at -25; it is
        // cut at x = 0, 30 below its start.
        if (x2 < 0) x2 = 0, y2 = y1 + (g.X0 - ed) * t;
        direction = -1.0, anchor = kTopRight;
    } else {
        x1 = g.lk + ed, y1 = h - d1;
        x2 = x1 + (h - d1 - ad) / t, y2 = ad;
        if (x2 > g.W) x2 = g.W, y2 = y1 - (g.W - x1) * t;
        direction = 1.0, anchor = kBottomLeft;
    }
    Set_Line_Colour_Slot(kSlotGrey);
    Write_Line_Style(kStyleFine);
    Set_Graphic_Dash_Pattern(kDashes);
    Line(x1, y1, x2, y2);
    Set_Graphic_Dash_Pattern(kDashSolid);
    Set_Line_Colour_Slot(kSlotOutline);
    const double dx = direction * 0.4 * s;
    // Two short solid lines mark the angle, one along the strut and one horizontal. Both start at
    // the node and end below or above each other, with the text at the horizontal one.
    Line(x1, y1, x1 + dx, y1 - direction * 0.4 * s * t);
    Line(x1, y1, x1 + dx, y1);
    Angle_Text(x1 + dx, y1, anchor, Quantity::StrutAngle, theta);
}

// The plot file is written beside the old one and renamed over it when whole.
ReplacementFile plotReplacement;
// While a print list is written the finished plot file waits for it.
bool plotCommitDeferred = false;

std::FILE *Open_Position_Plot_File(double x1, double y1, double x2, double y2, double f) {
    // A plot file of this run that still waits is replaced by this one.
    if (plotReplacement.stream == nullptr) Abandon_Replacement_File(&plotReplacement);
    std::FILE *plot = Begin_Replacement_File(&plotReplacement, plotFileName, "w");
    if (plot == nullptr) {
        plotFileFailed = 1;
        return nullptr; // the print list still gets the drawing
    }
    char title[128];
    // A long title is cut to 127 characters.
    std::snprintf(title, sizeof title, "%s: %s, Längsschnitt"_cp, positionHeader.number,
                  positionHeader.title);
    // The title goes in as an argument: a '%' in the position's title prints as it is.
    Open_Plot_File(plot, x1, y1, x2, y2, f, 0.0, "%s", title);
    return plot;
}

} // namespace

// Set to 1 when a plot file cannot be opened or put in place. A later plot that succeeds does not
// clear it; Reset_Corbel_Drawing_State does.
int plotFileFailed = 0;

void Reset_Corbel_Drawing_State() {
    Reset_Sizes();
    // This drops a finished file that waits and ends the deferral, but leaves a file that is still
    // open alone, hence the second call below.
    Finish_Position_Plot_File(0);
    // A plot file still open is dropped too, and its names are let go (a
    // swap: moving an empty record in would keep the strings' buffers).
    Abandon_Replacement_File(&plotReplacement);
    ReplacementFile released;
    std::swap(plotReplacement, released);
    plotFileFailed = 0;
}

double Draw_Corbel_Section_Plot(PositionModel *model, std::FILE *printList, int plotRequested, double scale,
                                int drawingMode) {
    double W = 0, H = 0;
    Get_Corbel_Drawing_Extent(model, drawingMode, &W, &H);
    // Nothing is drawn for an extent below 1 cm, and the page size keeps its former value. The
    // result 0 tells the caller so.
    if (W < 1) return 0;
    if (H < 1) return 0;
    const CorbelConfiguration conf = Get_Corbel_Configuration(*model);
    const double e = Bottom_Room(conf);
    const double s = Scale_Denominator(W, H, e, scale);
    const double f = 1.0 / s;
    drawingWidthCm = W * f + 2.0;
    drawingHeightCm = H * f + 0.8 + e;
    // Without a print list the call just measures: the page size is set, and no plot file is
    // written even if one is requested.
    if (printList == nullptr) return s;

    CorbelDrawingGeometry g{};
    Get_Corbel_Drawing_Geometry(model, drawingMode, s, &g);
    // The window has the page size computed above. With W = 60, H = 80, s = 10 and e = 0.6 it runs
    // from -10 to 70 and from -4 to 90, which is 8.0 by 9.4 cm on the page.
    const double x1 = -s, y1 = H + (e + 0.4) * s, x2 = W + s, y2 = -0.4 * s;
    Begin_Oli_Graphic(printList, x1, y1, x2, y2, f, f, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic_Group();
    // If the plot file cannot be opened, plot stays false and the drawing goes to the print list
    // alone.
    const bool plot = plotRequested == 1 && Open_Position_Plot_File(x1, y1, x2, y2, f) != nullptr;

    Print_If_Open(printList, " 8 %d\n", 6);
    Print_If_Open(printList, " 7 %d\n", 9);
    Write_Line_Style(1);
    Set_Graphic_Dash_Pattern(kDashSolid);
    Set_Dimension_Style(24);
    Set_Line_Colour_Slot(kSlotOutline);
    if (plot) {
        Set_Plot_Font(0);
        Set_Plot_Layer(0);
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(-1);
    }
    // The scale is printed when the caller gave one, not when it was fitted to the page.
    if (scale > 0.001) {
        Set_Line_Colour_Slot(kSlotGreen);
        Draw_Graphic_Text_Aligned(-0.6 * s, 0, kBottomLeft.vertical, kBottomLeft.horizontal,
                                  "Maßstab 1:%.1lf"_cp, s);
        Set_Line_Colour_Slot(kSlotOutline);
    }
    if (plot) Set_Plot_Pen(1);

    // The concrete comes first because its fills would cover lines drawn before it.
    Draw_Concrete(model, g);
    Draw_Outline_Dimensions(model, g, s, e);
    Draw_Plate_And_Loads(g, s);
    if (drawingMode == 0)
        Draw_System_Lines(model, g, s);
    else
        Draw_Corbel_Reinforcement(model, &g);
    Draw_Member_Strut(model, g, drawingMode, s);

    End_Graphic_Group();
    Print_If_Open(printList, " -1\n");
    if (plot) {
        // The error flag is read before the file is closed, as the stream cannot be asked
        // afterwards. An earlier write error thus counts as a failure even if closing succeeds.
        const int closed = std::ferror(plotReplacement.stream) ? 1 : 0;
        const int closeResult = Close_Plot_File() | closed;
        // A null stream with a temporary name left marks a finished file that waits. A failed file
        // is not deferred; it goes to the commit with its error.
        if (plotCommitDeferred && closeResult == 0)
            plotReplacement.stream = nullptr; // renamed together with the print list
        else if (Commit_Closed_Replacement_File(&plotReplacement, closeResult) != 0)
            plotFileFailed = 1;
    }
    return s;
}

void Defer_Position_Plot_Commit() {
    // Drops a file left waiting by an earlier run. It also clears the flag, so the flag must be
    // set after it.
    Finish_Position_Plot_File(0);
    plotCommitDeferred = true;
}

// Renames the waiting file over the old one if keep is set, otherwise drops it. Returns 0 when
// nothing waits or the file is still open, else the result of the rename. The deferral ends in
// each case.
int Finish_Position_Plot_File(int keep) {
    plotCommitDeferred = false;
    if (plotReplacement.temporary.empty() || plotReplacement.stream != nullptr) return 0;
    if (keep) return Commit_Closed_Replacement_File(&plotReplacement, 0);
    Abandon_Replacement_File(&plotReplacement);
    return 0;
}

// Hands the waiting file to the caller, who then has to commit or abandon it. Returns 0 and leaves
// *file untouched if nothing waits.
int Take_Position_Plot_File(ReplacementFile *file) {
    plotCommitDeferred = false;
    if (!file || plotReplacement.temporary.empty() || plotReplacement.stream != nullptr) return 0;
    *file = plotReplacement;
    // The own record is emptied so that a later Finish_Position_Plot_File cannot rename or drop
    // the file a second time.
    plotReplacement = ReplacementFile{};
    return 1;
}

double Place_Corbel_Drawing(PositionModel *model, double scale, std::FILE *printList, int plotRequested,
                            int drawingMode) {
    // This returns before the page size is reset, so the former size stays.
    if (drawingMode == 1 && !model->reinforcementChoiceOn) return 0;
    Reset_Sizes();
    Get_Active_EC2_Annex();
    Init_Plot_Colour_Table();
    double W = 0, H = 0;
    Get_Corbel_Drawing_Extent(model, drawingMode, &W, &H);
    if (W >= 1 && H >= 1) {
        const double e = Bottom_Room(Get_Corbel_Configuration(*model));
        // The same formulas as in Draw_Corbel_Section_Plot, worked out beforehand because the
        // space must be reserved before the graphic begins. If the two differ, the drawing no
        // longer fits the reserved height.
        const double f = 1.0 / Scale_Denominator(W, H, e, scale);
        drawingWidthCm = W * f + 2.0;
        drawingHeightCm = H * f + 0.8 + e;
    }
    if (printList != nullptr) {
        End_Oli_Text(printList);
        OLI_reserveSpaceCM(printList, static_cast<float>(drawingHeightCm));
        OLI_storeYPosition(printList, 2);
    }
    Reset_Sizes();
    const double s = Draw_Corbel_Section_Plot(model, printList, plotRequested, scale, drawingMode);
    if (printList != nullptr) OLI_setMarginsCM(printList, 1, 0, 0);
    return s;
}

double Get_Corbel_Drawing_Height(PositionModel *model, double scale, int drawingMode) {
    // Needed because the call below can return early without setting the size; the height is then
    // 16.0 rather than that of an earlier drawing.
    Reset_Sizes();
    Place_Corbel_Drawing(model, scale, nullptr, 0, drawingMode);
    return drawingHeightCm;
}
