/*
 * Draws axis crosses, arrows, level markers and section lines as groups of graphic records. Sizes
 * are divided by the scales in graphicState to turn them into drawing coordinates, and offsets of
 * the level symbols also follow the axis directions held there. Arrows are laid out in a frame of
 * their own and then moved and turned into place. Each symbol sets pen, pattern and text style
 * within its group before the lines, triangles and texts that use them.
 */
#include "printlist/graphics/axis_symbols.h"

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "host/printlayout.h"
#include "printlist/graphics/dimension.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

// The six points of an axis arrow: shaft start and end, tip, two head
// corners and the label point.
struct ArrowPoints {
    double x[6], y[6];
};

// Overwrites the points, which are in the arrow's own frame before the call and in drawing
// coordinates after it. It must therefore run once per arrow, before the arrow or its label is
// drawn.
void Place(ArrowPoints &p, double x, double y, double angle) {
    Transform_Points_from_Frame(p.x, p.y, 6, x, y, angle, 1.0);
}

void Draw_Arrow_Points(ArrowPoints &p) {
    Draw_Graphic_Line(p.x[0], p.y[0], p.x[1], p.y[1]);
    // With fill patterns off, the head is left out and only the shaft remains.
    if (graphicState.fillPatternsOn) {
        double tx[3] = {p.x[2], p.x[3], p.x[4]}, ty[3] = {p.y[2], p.y[3], p.y[4]};
        Fill_Graphic_Triangle(tx, ty);
    }
}

// 'x╬\Ed' is the main text 'x' with the index 'Ed'.
void Split_Index(const char *text, std::string *main, std::string *index) {
    const std::string t = text ? text : "";
    const std::size_t at = t.find('\xCE');
    *main = t.substr(0, at);
    index->clear();
    if (at == std::string::npos) return;
    const std::string rest = t.substr(at + 1);
    // The size includes the backslash, so "\Ed" with three characters passes and gives "Ed".
    // Whatever else follows the mark appears in neither text.
    if (rest.size() > 2 && rest[0] == '\\') *index = rest.substr(1);
}

void Axis_Label(const ArrowPoints &p, double s, double t, const std::string &main, const std::string &index) {
    // Label width in characters, with those of the index counted at 0.8: "x" with index "Ed" gives
    // 1 + 1.6 = 2.6.
    const double w =
        MT_String_Length(main.c_str()) + (index.empty() ? 0.0 : 0.8 * MT_String_Length(index.c_str()));
    double ux = p.x[2] - p.x[0], uy = p.y[2] - p.y[0];
    // Dividing by the arrow length turns the vector from start to tip into a direction of length
    // 1. Components that round to zero are left alone.
    if (Round_to_Decimals(std::fabs(ux), 2) != 0.0) ux /= s;
    if (Round_to_Decimals(std::fabs(uy), 2) != 0.0) uy /= s;
    Text_Style_Record(0);
    // On the unrotated first axis the label moves right by half its width and up by t: width 2.6
    // and t = 0.1 give 0.13 and 0.1. On the second axis it moves right and up by t, without the
    // width.
    const double qx = p.x[5] + t * (w / 2) * ux + t * uy, qy = p.y[5] + t * ux + t * uy;
    if (!index.empty()) {
        Draw_Graphic_Text_Aligned(qx - t / 4, qy, 4, 1, "%s", main.c_str());
        Text_Style_Record(3);
        Draw_Graphic_Text_Aligned(qx, qy - t / 4, 4, 3, "%s", index.c_str());
    } else {
        Draw_Graphic_Text_Aligned(qx, qy, 4, 4, "%s", main.c_str());
    }
}

// The signs turn offsets round when an axis runs the other way, so that a symbol keeps its
// orientation in a mirrored drawing.
double Sx() { return graphicState.xDirection == 1 ? 1.0 : -1.0; }
double Sy() { return graphicState.yMirror == 0 ? 1.0 : -1.0; }

struct Triangle {
    double x[3], y[3];
};

// The tip lies on the given point and the other two corners above it. With f = 1 and both scales 2
// they are at x + 0.08 and x - 0.08, at height y + 0.11.
Triangle Level_Triangle(double x, double y, double f) {
    const GraphicState &g = graphicState;
    const double fx = Sx() * f, fy = Sy() * f;
    return {{x, x + 0.16 * fx / g.xScale, x - 0.16 * fx / g.xScale},
            {y, y + 0.22 * fy / g.yScale, y + 0.22 * fy / g.yScale}};
}

// Works on a copy, so nothing the fill does to the coordinates can reach the outline that
// Draw_Level_Triangle draws afterwards.
void Fill_Triangle(Triangle t) {
    if (graphicState.fillPatternsOn) Fill_Graphic_Triangle(t.x, t.y);
}

} // namespace

void Draw_Axis_Cross(double x, double y, const char *firstText, const char *otherText, double size,
                     double angle) {
    // Leaves before the group is opened, so a switched-off cross writes no records at all.
    if (axisCrossSwitch == 0) return;
    std::string main[2], index[2];
    Split_Index(firstText, &main[0], &index[0]);
    Split_Index(otherText, &main[1], &index[1]);
    Begin_Graphic_Group();
    Pen_Record(4);
    Solid_Dash_Record();
    Set_Graphic_Fill_Pattern(55);
    const double t = 0.18 / graphicState.maxScale, s = size / graphicState.maxScale;
    // The second axis is the first turned by 90 degrees. With s = 2 the shaft runs from 0 to 1.8
    // and the head from 1.6 to 2, so the shaft ends inside the head and leaves the tip sharp.
    ArrowPoints axes[2] = {{{0, 0.9 * s, s, 0.8 * s, 0.8 * s, s}, {0, 0, 0, 0.1 * s, -0.1 * s, 0}},
                           {{0, 0, 0, -0.1 * s, 0.1 * s, 0}, {0, 0.9 * s, s, 0.8 * s, 0.8 * s, s}}};
    for (int k = 0; k < 2; ++k) {
        Place(axes[k], x, y, angle);
        Draw_Arrow_Points(axes[k]);
        Axis_Label(axes[k], s, t, main[k], index[k]);
    }
    End_Graphic_Group();
}

void Draw_Axis_Arrow(double x, double y, double size, double angle, const char *text) {
    const GraphicState &g = graphicState;
    Begin_Graphic_Group();
    Pen_Record(4);
    Solid_Dash_Record();
    Set_Graphic_Fill_Pattern(55);
    Text_Height_Record(0.25 * size);
    Number_Style_Record(6);
    const double gx = 0.2 * size / g.xScale, gy = 0.2 * size / g.yScale;
    double L = size / g.maxScale;
    // The length uses the scale of the axis the arrow lies along: size 2 with xScale 4 and yScale
    // 1 gives 0.5 horizontally and 2 vertically. Oblique arrows take maxScale.
    if (angle == 0.0 || angle == kPi)
        L = size / g.xScale;
    else if (Round_to_Decimals(std::fabs(angle - kPi / 2), 4) == 0.0 ||
             Round_to_Decimals(std::fabs(angle - 3 * kPi / 2), 4) == 0.0)
        L = size / g.yScale;
    // For size 1, scale 1 and angle 0 the shaft ends at 0.9, the head reaches from 0.8 to 1 and
    // the text stands at 1.2.
    ArrowPoints p{{0, L - gx / 2, L, L - gx, L - gx, L + gx}, {0, 0, 0, gy / 2, -gy / 2, 0}};
    Place(p, x, y, angle);
    Draw_Arrow_Points(p);
    Draw_Graphic_Text_Rotated(p.x[5], p.y[5], text ? text : "");
    // A short stroke across the arrow's start, centred on it; the added quarter turn makes it
    // perpendicular to the shaft.
    double tx[2] = {-gx / 2, gx / 2}, ty[2] = {0, 0};
    Transform_Points_from_Frame(tx, ty, 2, x, y, angle + kPi / 2, 1.0);
    Draw_Graphic_Line(tx[0], ty[0], tx[1], ty[1]);
    End_Graphic_Group();
}

void Draw_Level_Marker(double x, double y, double lineLength, const char *upperText, const char *lowerText,
                       int fillPattern, double f) {
    GraphicState &g = graphicState;
    const double fx = Sx() * f, fy = Sy() * f;
    Begin_Graphic_Group();
    const Triangle t = Level_Triangle(x, y, f);
    Line_Width_Record(0.035 * f);
    Set_Graphic_Fill_Pattern(fillPattern);
    Draw_Graphic_Polyline(3, t.x, t.y);
    Fill_Triangle(t);
    // Starts just outside the triangle's half width of 0.16 and runs through the tip. lineLength
    // is multiplied by f like all other measures, so it is given for f = 1.
    Draw_Graphic_Line(x - 0.17 * fx / g.xScale, y, x + lineLength * fx / g.xScale, y);
    Text_Height_Record(0.24 * f);
    // Written directly into the shared state, so the angle stays 0 for texts drawn after this
    // symbol too.
    g.textAngle = 0.0;
    // At 0.33 the text starts above the triangle's upper edge at 0.22. The lower text starts 0.25
    // to the side, clear of the corner at 0.16.
    Draw_Graphic_Text_Point(x - 0.14 * fx / g.xScale, y + 0.33 * fy / g.yScale, upperText ? upperText : "");
    Text_Height_Record(0.2 * f);
    Number_Style_Record(0);
    Line_Width_Record(0.02 * f);
    Record_16(0.05 * f / g.xScale);
    Draw_Graphic_Text_Point(x + 0.25 * fx / g.xScale, y + 0.1 * fy / g.yScale, lowerText ? lowerText : "");
    End_Graphic_Group();
}

void Draw_Level_Triangle(double x, double y, const char *text, int filled, double f) {
    GraphicState &g = graphicState;
    const double fx = Sx() * f, fy = Sy() * f;
    Begin_Graphic_Group();
    const Triangle t = Level_Triangle(x, y, f);
    Set_Graphic_Fill_Pattern(filled ? 64 : 0);
    Fill_Triangle(t);
    Draw_Graphic_Polyline(3, t.x, t.y);
    Text_Height_Record(0.24 * f);
    g.textAngle = 0.0;
    Draw_Graphic_Text_Point(x - 0.14 * fx / g.xScale, y + 0.33 * fy / g.yScale, text ? text : "");
    End_Graphic_Group();
}

void Draw_Water_Level_Marker(double x, double y, const char *text, double f) {
    const GraphicState &g = graphicState;
    const double fx = Sx() * f, fy = Sy() * f;
    Begin_Graphic_Group();
    // Opens and closes a group of its own, nested in the one opened here.
    Draw_Level_Triangle(x, y, text, 1, f);
    // Two strokes below the tip, the lower one shorter: 0.32 wide at depth 0.08 and 0.2 wide at
    // depth 0.16, both for f = 1.
    Draw_Graphic_Line(x - 0.16 * fx / g.xScale, y - 0.08 * fy / g.yScale, x + 0.16 * fx / g.xScale,
                      y - 0.08 * fy / g.yScale);
    Draw_Graphic_Line(x - 0.1 * fx / g.xScale, y - 0.16 * fy / g.yScale, x + 0.1 * fx / g.xScale,
                      y - 0.16 * fy / g.yScale);
    End_Graphic_Group();
}

void Draw_Section_Line(double x1, double y1, double x2, double y2, double tickLength, const char *firstText,
                       const char *otherText) {
    const GraphicState &g = graphicState;
    const double t = tickLength, a = Get_Line_Angle(x1, y1, x2, y2);
    const double sa = std::sin(a), ca = std::cos(a);
    Begin_Graphic_Group();
    Line_Width_Record(0.025);
    Dash_Record(4, "0.2 0.07 0.008 0.07");
    // The arms stand at right angles to the line and are twice the tick length. For a line from
    // (0, 0) to (10, 0), a tick of 0.5 and scales of 1 they end at (0, 1) and (10, 1); a negative
    // tick puts them on the other side.
    const double a1x = x1 - 2 * t * sa / g.xScale, a1y = y1 + 2 * t * ca / g.yScale;
    const double a2x = x2 - 2 * t * sa / g.xScale, a2y = y2 + 2 * t * ca / g.yScale;
    // A null text drops the arm and its arrowhead at that end. An empty text keeps both and drops
    // only the lettering.
    if (firstText) Draw_Graphic_Line(a1x, a1y, x1, y1);
    Draw_Graphic_Line(x1, y1, x2, y2);
    if (otherText) Draw_Graphic_Line(x2, y2, a2x, a2y);
    double h = 0.26 / g.maxScale;
    // The sign keeps the heads pointing away from the line on either side. With a = 0 and a
    // positive tick the corners lie 0.13 to each side of the arm's end and about 0.225 back
    // towards the line.
    if (t > 0) h = -h;
    Set_Graphic_Fill_Pattern(64);
    // Ends the dash pattern of the section line before the heads and texts follow.
    Solid_Dash_Record();
    if (g.fillPatternsOn) {
        if (firstText) {
            double tx[3] = {a1x, a1x + h * std::cos(a + 2 * kPi / 3), a1x + h * std::cos(a + kPi / 3)};
            double ty[3] = {a1y, a1y + h * std::sin(a + 2 * kPi / 3), a1y + h * std::sin(a + kPi / 3)};
            Fill_Graphic_Triangle(tx, ty);
        }
        if (otherText) {
            double tx[3] = {a2x, a2x - h * std::cos(a - kPi / 3), a2x - h * std::cos(a - 2 * kPi / 3)};
            double ty[3] = {a2y, a2y - h * std::sin(a - kPi / 3), a2y - h * std::sin(a - 2 * kPi / 3)};
            Fill_Graphic_Triangle(tx, ty);
        }
    }
    Text_Height_Record(0.25);
    Number_Style_Record(6);
    const char *texts[2] = {firstText, otherText};
    const double ax[2] = {a1x, a2x}, ay[2] = {a1y, a2y};
    for (int k = 0; k < 2; ++k) {
        if (!texts[k] || !texts[k][0]) continue;
        // The distance beyond the arm grows with the text, counted in bytes: at xScale 1 it is
        // about 0.139 for one character and 0.231 for two. The sign change below keeps it pointing
        // outwards.
        double d = (static_cast<double>(std::strlen(texts[k])) + 0.5) * 0.09259259259259259 / g.xScale;
        if (t < 0) d = -d;
        Draw_Graphic_Text_Rotated(ax[k] - d * sa, ay[k] + d * ca, texts[k]);
    }
    End_Graphic_Group();
}
