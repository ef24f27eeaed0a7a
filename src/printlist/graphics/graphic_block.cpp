/*
 * Holds the one graphicState that the drawing functions share and writes the records that frame
 * and colour a block. Begin_Oli_Graphic has to come first: it sets the stream, the scales and the
 * axis directions that later calls read. Groups save the text angle, the rotation and the plot
 * attributes at their begin and put them back at their end. Extents, colours and the switches for
 * colour records and patterns are not touched by a new block; they last until they are set again
 * or Reset_Graphic_State is called.
 */
#include "printlist/graphics/graphic_block.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "host/pixels.h"
#include "printlist/blocks.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/plot_file.h"

namespace {

GraphicState Initial_Graphic_State() {
    GraphicState s{};
    s.xScale = s.yScale = s.minScale = s.maxScale = 1.0;
    s.labelScale = 0.3;
    s.orientationSign = 1.0;
    s.xDirection = 1;
    // Inverted on purpose: the first point passed to Extend_Graphic_Extents replaces both limits,
    // and a minimum above the maximum means that nothing has been drawn yet.
    s.xMin = s.yMin = kInfinite;
    s.xMax = s.yMax = kNegativeInfinite;
    s.colourRecordsOn = 1;
    s.fillPatternsOn = 1;
    s.oliFormatVersion = 338;
    return s;
}

std::FILE *Out() { return graphicState.graphicFile; }

bool Title_Set(const GraphicTitleLines *titles, int i) {
    return titles != nullptr && titles->line[i][0] != 0;
}

void Write_Title_Group(const GraphicTitleLines *titles, int first) {
    // The three flags announce which lines follow, so they must use the same test as the loop.
    // With the first and third line set this writes 1 0 1 and then two lines.
    Print_If_Open(Out(), " %d %d %d\n", Title_Set(titles, first) ? 1 : 0,
                  Title_Set(titles, first + 1) ? 1 : 0, Title_Set(titles, first + 2) ? 1 : 0);
    for (int i = first; i < first + 3; ++i) {
        if (Title_Set(titles, i)) {
            // A line read past its field would run into the next one: at most 79 characters.
            Print_If_Open(Out(), " %.79s\n", titles->line[i]);
        }
    }
}

void Write_Colour_Record(int code, const GraphicColour &c) {
    int r = 0, g = 0, b = 0;
    // Only the written values are scaled. The stored components stay as they were set, so repeated
    // changes of lightness do not add up: 20 and then 10 percent gives 10, not 32. Setting a new
    // colour keeps the lightness in force.
    Scale_Colour_Lightness(c.r, c.g, c.b, 1.0 + c.lightness / 100.0, &r, &g, &b);
    if (graphicState.colourRecordsOn) Print_If_Open(Out(), "%d %d %d %d\n", code, r, g, b);
}

void Store_Rgb(GraphicColour &c, int r, int g, int b) {
    c.r = r;
    c.g = g;
    c.b = b;
}

int Colour_Component(double c) { return std::clamp(static_cast<int>(std::lround(c * 255.0)), 0, 255); }

} // namespace

GraphicState graphicState = Initial_Graphic_State();

void Reset_Graphic_State() { graphicState = Initial_Graphic_State(); }

void Begin_Oli_Graphic(std::FILE *stream, double x1, double y1, double x2, double y2, double xScale,
                       double yScale, double rotation, const GraphicTitleLines *titles) {
    GraphicState &s = graphicState;
    s.graphicFile = stream;
    s.dimensionTextShifted = 0;
    s.xScale = xScale;
    s.yScale = yScale;
    s.minScale = std::min(xScale, yScale);
    s.maxScale = std::max(xScale, yScale);
    s.labelScale = 0.3 / s.maxScale;
    s.rotation = rotation;
    s.textAngle = 0.0;

    // A turn that rounds to 0.000 radians leaves the window as given, though the rotation itself
    // is still stored.
    if (Round_to_Decimals(std::fabs(rotation), 3) != 0.0) {
        // The window becomes the bounding box of the turned window, keeping both axis directions.
        const ioliplot::WindowBox box = ioliplot::Turned_Window_Box(x1, y1, x2, y2, rotation);
        const double xLow = box.xMin, xHigh = box.xMax, yLow = box.yMin, yHigh = box.yMax;
        const bool xUp = x1 < x2;
        const bool yDownward = y2 <= y1;
        x1 = xUp ? xLow : xHigh;
        x2 = xUp ? xHigh : xLow;
        y1 = yDownward ? yHigh : yLow;
        y2 = yDownward ? yLow : yHigh;
    }

    // From here on the corners are those of the turned window, so everything derived below fits
    // the window that is written.
    s.ySum = y1 + y2;
    s.yMirror = y1 >= y2 ? 2 : 0;
    if (x2 > x1) {
        s.xDirection = 1;
        s.yDown = y2 <= y1 ? 1 : 0;
        // -1 when exactly one axis is reversed, because the page is then a mirror image and
        // counter-clockwise angles change their sense; two reversed axes cancel out. A window with
        // x from 0 to 10 and y from 10 to 0 gives -1. Equal corners count as reversed on either
        // axis.
        s.orientationSign = s.yDown ? -1.0 : 1.0;
    } else {
        s.xDirection = 3;
        s.yDown = y2 <= y1 ? 1 : 0;
        s.orientationSign = s.yDown ? 1.0 : -1.0;
    }

    if (titles == nullptr) {
        Write_Oli_Graphic_Head(Out(), " 0 0 0\n 0 0 0\n");
    } else {
        Write_Oli_Graphic_Head(Out());
        Write_Title_Group(titles, 0);
        Write_Title_Group(titles, 3);
    }
    Print_If_Open(Out(), "%d\n", -1);
    // Both x values come first, then both y values: 0 to 10 by 0 to 20 at scale 0.5 is written as
    // 0 5 0 10.
    Print_If_Open(Out(), "%lf %lf %lf %lf\n", x1 * xScale, x2 * xScale, y1 * yScale, y2 * yScale);
}

void Begin_Oli_Graphic_Uniform(std::FILE *stream, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const GraphicTitleLines *titles) {
    Begin_Oli_Graphic(stream, x1, y1, x2, y2, scale, scale, rotation, titles);
}

void Set_Graphic_Colour_Mode(int on) { graphicState.colourRecordsOn = on; }
int Get_Graphic_Colour_Mode() { return graphicState.colourRecordsOn; }
void Set_Graphic_Fill_Patterns(int on) { graphicState.fillPatternsOn = on; }

void Set_Graphic_Fill_Pattern(int pattern) {
    Print_If_Open(Out(), " 20  %d\n", graphicState.fillPatternsOn ? pattern : 0);
}

void Set_Oli_Format_Version(int version) { graphicState.oliFormatVersion = version; }
int Get_Oli_Format_Version() { return graphicState.oliFormatVersion; }

void Begin_Graphic_Group() {
    GraphicState &s = graphicState;
    Print_If_Open(Out(), " 30\n");
    if (s.colourRecordsOn) Print_If_Open(Out(), " %d\n", kGraphicColourGroupOpen);
    // The end of the group makes the same test, so the plot file must not be opened or closed
    // inside a group, or stale values would be put back. There is a single save slot: an inner
    // group overwrites it, and the outer end then restores what the inner begin found.
    if (plotState.plotFile != nullptr) {
        s.groupSave.pen = plotState.pen;
        s.groupSave.filling = plotState.filling;
        s.groupSave.lineType = plotState.lineType;
        s.groupSave.font = plotState.font;
    }
    s.groupSave.textAngle = s.textAngle;
    s.groupSave.rotation = s.rotation;
}

void End_Graphic_Group() {
    GraphicState &s = graphicState;
    Print_If_Open(Out(), " 31\n");
    if (s.colourRecordsOn) Print_If_Open(Out(), " %d\n", kGraphicColourGroupClose);
    if (plotState.plotFile != nullptr) {
        plotState.pen = s.groupSave.pen;
        plotState.filling = s.groupSave.filling;
        plotState.lineType = s.groupSave.lineType;
        plotState.font = s.groupSave.font;
    }
    s.textAngle = s.groupSave.textAngle;
    s.rotation = s.groupSave.rotation;
}

void Set_Graphic_Text_Angle(double angle) {
    // The sign keeps the text turning the right way in a mirrored window. Only angles above a full
    // turn are reduced; negative ones stay negative.
    double a = angle * graphicState.orientationSign;
    while (a > kTwoPi)
        a -= kTwoPi;
    graphicState.textAngle = a;
}

double Get_Graphic_Text_Angle() { return graphicState.textAngle; }

void Set_Graphic_Dash_Pattern(unsigned kind) {
    // The first number of the record has to equal the number of lengths in the string after it.
    // Kinds outside 1 to 4 write an empty list.
    switch (kind) {
    case 1:
        Print_If_Open(Out(), " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        break;
    case 2:
        Print_If_Open(Out(), " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        break;
    case 3:
        Print_If_Open(Out(), " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
        break;
    case 4:
        Print_If_Open(Out(), " 38 %d %s %d\n", 2, "0.01 0.28", 0);
        break;
    default:
        Print_If_Open(Out(), " 38 %d %s %d\n", 0, " ", 0);
        break;
    }
}

void Scale_Colour_Lightness(int r, int g, int b, double factor, int *outR, int *outG, int *outB) {
    // HSL after Graphics Gems (Fishkin): only the lightness changes.
    const double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    const double v = std::max({rf, gf, bf});
    const double m = std::min({rf, gf, bf});
    const double lightness = (v + m) / 2.0;
    double hue = 0.0, saturation = 0.0;
    const double d = v - m;
    // Greys have no hue, and skipping them also avoids dividing by zero: d is 0 for them, and 2 -
    // v - m is 0 only for white.
    if (lightness > 0.0 && d > 0.0) {
        saturation = (v + m <= 1.0) ? d / (v + m) : d / (2.0 - v - m);
        if (rf == v) {
            hue = (gf == m) ? 5.0 + (v - bf) / d : 1.0 - (v - gf) / d;
        } else if (gf == v) {
            hue = (bf == m) ? 1.0 + (v - rf) / d : 3.0 - (v - bf) / d;
        } else {
            hue = (rf == m) ? 3.0 + (v - gf) / d : 5.0 - (v - rf) / d;
        }
        hue /= 6.0;
    }
    // The lightness is multiplied, so black stays black at any factor. Pure red with factor 1.5
    // goes from 0.5 to 0.75, which gives w = 1 and low = 0.5 and comes out as 255, 128, 128.
    const double l = lightness * factor;
    const double w = (l <= 0.5) ? l * (1.0 + saturation) : l + saturation - l * saturation;
    double cr = 0.0, cg = 0.0, cb = 0.0;
    if (w > 0.0) {
        const double low = 2.0 * l - w;
        const double sv = (w - low) / w;
        // Pure red gets hue 1.0 above, that is 6.0 here. The remainder brings it back to sextant
        // 0; without it red would fall into the last case and come out as magenta.
        double h6 = std::fmod(hue * 6.0, 6.0);
        if (h6 < 0.0) h6 += 6.0;
        const int sextant = static_cast<int>(h6);
        const double t = w * sv * (h6 - sextant);
        const double mid1 = low + t, mid2 = w - t;
        switch (sextant) {
        case 0:
            cr = w, cg = mid1, cb = low;
            break;
        case 1:
            cr = mid2, cg = w, cb = low;
            break;
        case 2:
            cr = low, cg = w, cb = mid1;
            break;
        case 3:
            cr = low, cg = mid2, cb = w;
            break;
        case 4:
            cr = mid1, cg = low, cb = w;
            break;
        default:
            cr = w, cg = low, cb = mid2;
            break;
        }
    }
    // A lightened white would exceed 255: clamped so that every record stays a valid colour.
    *outR = Colour_Component(cr);
    *outG = Colour_Component(cg);
    *outB = Colour_Component(cb);
}

void Set_Graphic_Line_Colour(int r, int g, int b) {
    Store_Rgb(graphicState.lineColour, r, g, b);
    Write_Colour_Record(kGraphicLineColourRecord, graphicState.lineColour);
}

void Set_Graphic_Line_Colour_Packed(int rgb) {
    int r = 0, g = 0, b = 0;
    Unpack_Rgb(rgb, &r, &g, &b);
    Set_Graphic_Line_Colour(r, g, b);
}

void Set_Graphic_Line_Lightness(double percent) {
    graphicState.lineColour.lightness = percent;
    Write_Colour_Record(kGraphicLineColourRecord, graphicState.lineColour);
}

void Set_Graphic_Fill_Colour(int r, int g, int b) {
    Store_Rgb(graphicState.fillColour, r, g, b);
    Write_Colour_Record(kGraphicFillColourRecord, graphicState.fillColour);
}

void Set_Graphic_Fill_Colour_Packed(int rgb) {
    int r = 0, g = 0, b = 0;
    Unpack_Rgb(rgb, &r, &g, &b);
    Set_Graphic_Fill_Colour(r, g, b);
}

void Set_Graphic_Fill_Lightness(double percent) {
    GraphicState &s = graphicState;
    s.fillColour.lightness = percent;
    Store_Rgb(s.lineColour, s.fillColour.r, s.fillColour.g, s.fillColour.b);
    Write_Colour_Record(kGraphicLineColourRecord, s.lineColour);
}

int Pack_Rgb(int r, int g, int b) {
    // Red takes the lowest byte: 255, 128, 0 gives 33023. Clamping keeps a component from spilling
    // into its neighbour.
    return std::clamp(r, 0, 255) + 256 * std::clamp(g, 0, 255) + 65536 * std::clamp(b, 0, 255);
}

void Unpack_Rgb(int rgb, int *r, int *g, int *b) {
    if (r != nullptr) *r = rgb & 0xFF;
    if (g != nullptr) *g = (rgb >> 8) & 0xFF;
    if (b != nullptr) *b = (rgb >> 16) & 0xFF;
}

int Lighten_Screen_Colour(int rgb, double percent) {
    int r = 0, g = 0, b = 0;
    Unpack_Rgb(rgb, &r, &g, &b);
    // The components go in by value, so the results can be written over the same variables.
    Scale_Colour_Lightness(r, g, b, 1.0 + percent / 100.0, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

int Darken_Screen_Colour(int rgb, double percent) {
    int r = 0, g = 0, b = 0;
    Unpack_Rgb(rgb, &r, &g, &b);
    Scale_Colour_Lightness(r, g, b, 1.0 - percent / 100.0, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

void Write_Graphic_Record_59() {
    if (graphicState.colourRecordsOn) Print_If_Open(Out(), "%d\n", kGraphicPatternOpen);
}
void Write_Graphic_Record_60() {
    if (graphicState.colourRecordsOn) Print_If_Open(Out(), "%d\n", kGraphicPatternClose);
}
void Write_Graphic_Record_61() {
    if (graphicState.colourRecordsOn) Print_If_Open(Out(), "%d\n", kGraphicPatternBlockStart);
}

void Write_Graphic_Pattern_Block(int value, int pattern) {
    if (!graphicState.colourRecordsOn) return;
    // Kept even when patterns are off, but not when colour records are off, as the function has
    // returned by then. With patterns on, the pattern itself must stand between the open and close
    // records.
    graphicState.patternBlockValue = value;
    if (!graphicState.fillPatternsOn) {
        Print_If_Open(Out(), "20 0\n");
        return;
    }
    Print_If_Open(Out(), "%d\n", kGraphicPatternBlockStart);
    Print_If_Open(Out(), "%d %d\n", kGraphicPatternBlockValue, value);
    Print_If_Open(Out(), "%d\n", kGraphicPatternOpen);
    Print_If_Open(Out(), " 20  %d\n", pattern);
    Print_If_Open(Out(), "%d\n", kGraphicPatternClose);
}

void Redirect_Graphic_File(std::FILE *stream) {
    // One stream is remembered, so each redirection has to be restored before the next; a second
    // one in a row would lose the original stream.
    graphicState.savedGraphicFile = graphicState.graphicFile;
    graphicState.graphicFile = stream;
}

void Restore_Graphic_File() { graphicState.graphicFile = graphicState.savedGraphicFile; }

void Reset_Graphic_Extents() {
    graphicState.xMin = graphicState.yMin = kInfinite;
    graphicState.xMax = graphicState.yMax = kNegativeInfinite;
}

void Get_Graphic_Extents(double *xMin, double *yMin, double *xMax, double *yMax) {
    if (xMin != nullptr) *xMin = graphicState.xMin;
    if (yMin != nullptr) *yMin = graphicState.yMin;
    if (xMax != nullptr) *xMax = graphicState.xMax;
    if (yMax != nullptr) *yMax = graphicState.yMax;
}

void Extend_Graphic_Extents(double x, double y) {
    GraphicState &s = graphicState;
    // Minimum and maximum are tested independently, since the first point after a reset has to set
    // both.
    s.xMin = std::min(s.xMin, x);
    s.xMax = std::max(s.xMax, x);
    s.yMin = std::min(s.yMin, y);
    s.yMax = std::max(s.yMax, y);
}

void Cm_to_World_Length(double length, double *x, double *y) {
    // 2 cm at scale 0.5 are 4 world units; the two results differ when the scales do.
    if (x != nullptr) *x = length / graphicState.xScale;
    if (y != nullptr) *y = length / graphicState.yScale;
}

void World_to_Graphic_Cm(double x, double y, double *outX, double *outY) {
    // Turned before scaling: with different scales the other order would shear the point. x and y
    // are local copies, so the caller's values stay as they are.
    Transform_Points_to_Frame(&x, &y, 1, 0.0, 0.0, graphicState.rotation, 1.0);
    if (outX != nullptr) *outX = x * graphicState.xScale;
    if (outY != nullptr) *outY = y * graphicState.yScale;
}
