/*
 * Draws labels as lines, texts and file records, each label inside one graphic group. The bar
 * label takes its direction from the bar and sets its parts along or across it. The two leader
 * labels format their text first, because the number of characters fixes the far end of the
 * underline, and Leader needs that end to choose where the leader lands. Page sizes are divided by
 * the scales in graphicState to become world lengths.
 */
#include "printlist/graphics/bar_labels.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/plot_file.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

constexpr int kBarDiameters[] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
const char *const kGrades[] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
// Both counts must match the tables above, since they bound the index checks made before each
// lookup.
constexpr int kDiameterCount = 10, kGradeCount = 3;

// The largest double below 25: a bar of length 5 is still labelled.
constexpr double kShortestSquared = 24.999999999999996;

// The tick stands across the bar, 6 s to its left and 4.4 s to its right, so it is 10.4 s long on
// the page.
void Cross_Tick(double px, double py, double s, double a) {
    const GraphicState &g = graphicState;
    const double sa = std::sin(a), ca = std::cos(a);
    Draw_Graphic_Line(px - 6 * s * sa / g.xScale, py + 6 * s * ca / g.yScale, px + 4.4 * s * sa / g.xScale,
                      py - 4.4 * s * ca / g.yScale);
}

// k is half the stroke, about 0.85 s, so the slash is about 1.7 s long and crosses the bar at 45
// degrees.
void Slash(double px, double py, double s, double a) {
    const GraphicState &g = graphicState;
    const double b = a + kQuarterPi, k = 1.5 * 0.5656854249492381 * s;
    Draw_Graphic_Line(px - k * std::cos(b) / g.xScale, py - k * std::sin(b) / g.yScale,
                      px + k * std::cos(b) / g.xScale, py + k * std::sin(b) / g.yScale);
}

// At most 255 characters without trailing blanks; drawn as it is.
std::string Leader_Text(const char *format, va_list args) {
    char buffer[256];
    buffer[0] = '\0';
    // A null format gives an empty text; the callers then still draw the leader and a short
    // underline.
    if (format) std::vsnprintf(buffer, sizeof buffer, format, args);
    std::string t = buffer;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// Runs the leader to whichever end of the underline is nearer, comparing squared distances; a tie
// goes to x2. With x1 = 10, x2 = 0, e = 8 and equal heights, 100 > 4 sends it to e. toEnd tells
// the caller which end was taken.
void Leader(double x1, double y1, double x2, double y2, double e, bool *toEnd) {
    const double toStart = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    const double toFar = (x1 - e) * (x1 - e) + (y1 - y2) * (y1 - y2);
    *toEnd = toStart > toFar;
    Draw_Graphic_Line(x1, y1, *toEnd ? e : x2, y2);
    Draw_Graphic_Line(x2, y2, e, y2);
}

} // namespace

void Draw_Bar_Mark_Label(double x1, double y1, double x2, double y2, double s, int gradeIndex,
                         int diameterIndex, double spacing, double area, double cover, double v,
                         int positionNumber) {
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < kShortestSquared) return;
    GraphicState &g = graphicState;
    const double a = Get_Line_Angle(x1, y1, x2, y2), sa = std::sin(a), ca = std::cos(a);
    const double mx = x1 + (x2 - x1) * 0.5, my = y1 + (y2 - y1) * 0.5;
    const double ux = -sa, uy = ca; // to the left of the bar
    Begin_Graphic_Group();
    Pen_Record(1);
    Solid_Dash_Record();
    // The bar line is drawn s longer at both ends, so the ticks and slashes cross it rather than
    // sit on its tips.
    Draw_Graphic_Line(x1 - s * ca / g.xScale, y1 - s * sa / g.yScale, x2 + s * ca / g.xScale,
                      y2 + s * sa / g.yScale);
    Cross_Tick(x1, y1, s, a);
    Cross_Tick(x2, y2, s, a);
    Slash(x1, y1, s, a);
    Slash(x2, y2, s, a);
    Set_Graphic_Text_Angle(a);
    Text_Height_Record(2.1 * s);
    Number_Style_Record(6);
    char text[128];
    std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
    // Distances from the bar axis: area 1.6 s and diameter 4.8 s on the left, then cover 1.6 s and
    // grade 4 s on the right.
    double d = 1.6 * s / g.yScale;
    Draw_Graphic_Text_Rotated(mx + d * ux, my + d * uy, text);
    d = 4.8 * s / g.yScale;
    const double tx = mx + d * ux, ty = my + d * uy;
    // This record holds page positions, hence the multiplication by the scales. The doubled
    // percent signs leave a literal %FONT% in the file.
    Print_If_Open(g.graphicFile, " 27 %.1f %.1f %%FONT%%\\%s\n", (tx - 8.48 * s / g.xScale) * g.xScale,
                  (ty + 1.3 * s / g.yScale) * g.yScale, "DURCHM.OCM");
    // Index 2 with spacing 15 prints "12/15.0" after three blanks; the index is checked before the
    // table is read.
    if (diameterIndex >= 0 && diameterIndex < kDiameterCount)
        std::snprintf(text, sizeof text, "   %d/%4.1f", kBarDiameters[diameterIndex], spacing);
    else
        std::snprintf(text, sizeof text,
                      "   ???"
                      "/%4.1f",
                      spacing);
    Draw_Graphic_Text_Rotated(tx, ty, text);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, v);
    Text_Height_Record(1.8 * s);
    d = 1.6 * s / g.yScale;
    Draw_Graphic_Text_Rotated(mx - d * ux, my - d * uy, text);
    const char *grade = gradeIndex >= 0 && gradeIndex < kGradeCount ? kGrades[gradeIndex] : "???";
    // Position numbers start at 1; for anything lower the grade stands alone.
    if (positionNumber >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", grade, positionNumber);
    else
        std::snprintf(text, sizeof text, "%s", grade);
    d = 4 * s / g.yScale;
    Draw_Graphic_Text_Rotated(mx - d * ux, my - d * uy, text);
    End_Graphic_Group();
}

void Draw_Leader_Label(double x1, double y1, double x2, double y2, double h, const char *format, ...) {
    va_list args;
    va_start(args, format);
    // The arguments must be formatted before va_end. The finished text is later passed through
    // "%s", so a percent sign in it is not read as a format again.
    const std::string text = Leader_Text(format, args);
    va_end(args);
    const GraphicState &g = graphicState;
    const double n = static_cast<double>(text.size());
    Begin_Graphic_Group();
    Pen_Record(1);
    Solid_Dash_Record();
    // One h per character plus one spare: five characters with h = 0.3 at scale 1 give an
    // underline of 1.8.
    const double e = x2 + (n * h + h) / g.yScale;
    if (plotState.plotFile) {
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    bool toEnd = false;
    Leader(x1, y1, x2, y2, e, &toEnd);
    // Keeps the text 0.2 h clear of the underline on its upper side, whichever way y runs.
    const double t = g.yDown == 1 ? y2 - 0.2 * h / g.yScale : y2 + 0.2 * h / g.yScale;
    if (toEnd)
        Draw_Graphic_Text_Rotated_Aligned(e - 0.6 * h / g.yScale, t, 2, 1, "%s", text.c_str());
    else
        Draw_Graphic_Text_Rotated_Aligned(x2 + 0.6 * h / g.yScale, t, 2, 3, "%s", text.c_str());
    End_Graphic_Group();
}

void Draw_Leader_Label_Flag(double x1, double y1, double x2, double y2, int noFlag, double h,
                            const char *format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Leader_Text(format, args);
    va_end(args);
    const GraphicState &g = graphicState;
    const double n = static_cast<double>(text.size());
    Begin_Graphic_Group();
    Pen_Record(1);
    Solid_Dash_Record();
    Text_Height_Record(h);
    // This label reckons 0.82 h per character plus two spare characters, unlike the full h used in
    // Draw_Leader_Label.
    const double e = x2 + (n + 2) * (0.82 * h) / g.yScale;
    bool toEnd = false;
    Leader(x1, y1, x2, y2, e, &toEnd);
    const double w = g.yDown == 1 ? -h : h;
    const double t = y2 + 0.2 * w / g.yScale;
    Draw_Graphic_Text_Rotated_Aligned(x2 + 0.1 * h / g.yScale, t, 2, 3, "%s", text.c_str());
    Set_Graphic_Fill_Pattern(1);
    if (plotState.plotFile) Set_Plot_Filling(0);
    // The flag starts after 0.96 h per character: ten characters with h = 0.25 at scale 1 put it
    // 2.4 past x2.
    const double gx = x2 + n * h * (0.96 / g.yScale);
    double cx[3] = {gx, gx + h / g.yScale, gx}, cy[3] = {t, t, t + w / g.yScale};
    // The fill also depends on fillPatternsOn; the outline below is drawn whenever the flag is
    // wanted.
    if (noFlag == 0 && g.fillPatternsOn) Fill_Graphic_Triangle(cx, cy);
    Pen_Record(2);
    if (noFlag == 0) {
        Draw_Graphic_Line(cx[0], cy[0], cx[1], cy[1]);
        Draw_Graphic_Line(cx[1], cy[1], cx[2], cy[2]);
        Draw_Graphic_Line(cx[0], cy[0], cx[2], cy[2]);
    }
    End_Graphic_Group();
}
