/*
 * Draws dimension lines with their value texts, singly or as chains. The value functions turn a
 * distance into a main text and a small raised index, estimate the room the text needs and hand
 * both to Draw_Dimension_Line, which draws the line, marks and texts. The chain functions put
 * points in order, dimension each neighbouring pair and return the largest text shift reported.
 * Chains built as pointer arrays are emptied afterwards. The style bits and the text alternation
 * are global and hold for later calls.
 */
#include "printlist/graphics/dimension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/geometry/lineframe.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "foundation/geometry/transform.h"
#include "foundation/memhooks.h"
#include "foundation/stdio_table.h"
#include "kvolib/ptrarr.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/plot_file.h"

using namespace ioliplot;

int dimensionStyle = 0;
int dimensionTextAlternation = 1;
int axisCrossSwitch = 1;

namespace {

constexpr double kTickFactor = 0.5656854249492381 * 1.5; // 0.4 sqrt 2, times 1.5

std::FILE *Out() { return graphicState.graphicFile; }

std::string Fixed(const char *format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// minLength is the room the main text needs. It is first given in the unit of the printed value
// and must be in world units when it reaches Draw_Dimension_Line.
struct Label {
    std::string main, index;
    double minLength;
    int placement;
};

// The placements -2 and 2 go beyond only when the text is longer than the value.
void Resolve_Placement(Label &label, double value, double unitFactor) {
    const int p = label.placement;
    if (p == -2 || p == 2) {
        label.placement = (label.minLength > value) ? p / 2 : 0;
        label.minLength = 0.0;
    } else if (p >= -1 && p <= 1) {
        label.minLength *= unitFactor;
    } else {
        label.placement = 0;
    }
}

// Marks an end with a dot of fixed page size, independent of s, or with a slash at 45 degrees
// whose half length is about 0.85 s. It changes the fill pattern, so it has to run inside the
// caller's group.
void End_Mark(double x, double y, double a, double s) {
    const GraphicState &g = graphicState;
    if (dimensionStyle & kDimensionDots) {
        Set_Graphic_Fill_Pattern(0);
        const double d = 0.075 / g.xScale;
        Fill_Graphic_Circle(x, y, d);
        Draw_Arc(x, y, d, 0.0, 360.0);
        return;
    }
    const double u = std::cos(a + kPi / 4) * s * kTickFactor / g.xScale;
    double v = std::sin(a + kPi / 4) * s * kTickFactor / g.yScale;
    // Mirrors the slash when y runs downwards, so it leans the same way on the page.
    if (g.yDown) v = -v;
    Draw_Graphic_Line(x - u, y - v, x + u, y + v);
}

// Runs across the dimension line, 4 s to its left, where the text stands, and 2 s to its right.
void Extension_Line(double x, double y, double s, double c, double n) {
    const GraphicState &g = graphicState;
    Draw_Graphic_Line(x - 4 * s * n / g.xScale, y + 4 * s * c / g.yScale, x + 2 * s * n / g.xScale,
                      y - 2 * s * c / g.yScale);
}

// Chooses the notation by unit text. "cm" divides by unit, and a unit near zero draws nothing.
// "mm" prints the distance as it is. Any other text, or null, prints metres and ignores both unit
// and placement.
double Dimension_Pair(const char *unitText, double x1, double y1, double x2, double y2, double s, double unit,
                      int placement) {
    if (unitText != nullptr && std::strcmp(unitText, "cm") == 0) {
        if (std::fabs(unit) < 0.00001) return 0.0;
        return Draw_Dimension_Value_Unit(placement, x1, y1, x2, y2, s, unit);
    }
    if (unitText != nullptr && std::strcmp(unitText, "mm") == 0)
        return Draw_Dimension_Value(x1, y1, x2, y2, s, placement);
    return Draw_Dimension_Value_Metres(x1, y1, x2, y2, s);
}

// Frees the points and empties the array; the array object stays with the caller. The points must
// come from KVO_MALLOC, as in Add_Chain_Point.
void Free_Chain(PtrArray *array) {
    for (int i = 0; i < Get_Ptr_Array_Count(array); ++i)
        KVO_FREE(Get_Ptr_Array_Item(array, i));
    Clear_Ptr_Array(array);
}

const ChainPoint &Point(const void *item) { return *static_cast<const ChainPoint *>(item); }

// Compares instead of subtracting, because a difference such as 0.3 cut to an int would count as
// equal.
int Compare_Values(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

void Reset_Dimension_State() {
    dimensionStyle = 0;
    dimensionTextAlternation = 1;
    axisCrossSwitch = 1;
}

// Replaces the whole set of bits, so flags that should stay on must be passed again.
void Set_Dimension_Style(int bits) { dimensionStyle = bits; }
void Disable_Dimension_Text_Alternation() { dimensionTextAlternation = 0; }
void Enable_Dimension_Text_Alternation() { dimensionTextAlternation = 1; }
void Set_Axis_Cross_Switch(int on) { axisCrossSwitch = on; }

// Returns 0 for a text in its normal place, or how far a crowded text was raised, measured in
// steps of 2 s: 2.0 or 3.2. Chains pass on the largest of these values.
double Draw_Dimension_Line(double x1, double y1, double x2, double y2, double s, const char *mainText,
                           const char *indexText, double minTextLength, int placement) {
    GraphicState &g = graphicState;
    Begin_Graphic_Group();
    // Both points must be turned while the rotation is still set; zeroing it afterwards keeps the
    // drawing calls from turning them twice.
    Turn_Point(&x1, &y1);
    Turn_Point(&x2, &y2);
    g.rotation = 0.0; // the points are turned already; the group end restores it
    const double len = Round_to_Decimals(Get_Distance(x1, y1, x2, y2), 2);
    if (len < 0.01) {
        // The early exit has to close the group too, or the rotation would stay zero for the
        // caller.
        End_Graphic_Group();
        return 0.0;
    }
    Print_If_Open(Out(), " 4 %d\n", 1);
    if (Plot_Open()) Set_Plot_Pen(1);
    Set_Graphic_Dash_Pattern(0);
    if (Plot_Open()) Set_Plot_Line_Type(0);

    const double a = Get_Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), n = std::sin(a);
    // The line runs s past both points, so the end marks cross it.
    Draw_Graphic_Line(x1 - s * c / g.xScale, y1 - s * n / g.yScale, x2 + s * c / g.xScale,
                      y2 + s * n / g.yScale);
    // Each switch governs both the extension line and the mark at its end.
    const bool markFirst = !(dimensionStyle & kDimensionNoMarkAtFirst);
    const bool markSecond = !(dimensionStyle & kDimensionNoMarkAtSecond);
    if (markFirst) Extension_Line(x1, y1, s, c, n);
    if (markSecond) Extension_Line(x2, y2, s, c, n);
    if (markFirst) End_Mark(x1, y1, a, s);
    if (markSecond) End_Mark(x2, y2, a, s);

    // Turns the text by half a circle when y runs downwards; the loop then takes off full turns
    // above 2 pi.
    double textAngle = (a + (g.yDown ? kPi : 0.0)) * g.orientationSign;
    while (textAngle > kTwoPi)
        textAngle -= kTwoPi;
    g.textAngle = textAngle;

    if (Plot_Open()) Set_Plot_Font(2);
    const double h = 2.1 * s;
    Print_If_Open(Out(), " 13 %lf\n", h);
    Print_If_Open(Out(), " 8 %d\n", 6);

    const std::string main = mainText != nullptr ? mainText : "";
    const double k = static_cast<double>(main.size());
    const double mx = x1 + (x2 - x1) / 2, my = y1 + (y2 - y1) / 2;
    double tx = mx, ty = my, result = 0.0;
    // A text wider than the line moves up, to 5.6 s or 8 s instead of 1.6 s, and neighbouring
    // crowded texts take turns so they do not collide. The flag in graphicState carries the turn
    // to the next call, so it has to outlive the group. Without alternation the lower of the two
    // rows is used each time.
    if (minTextLength > len && placement == 0) {
        double o = 0.0;
        if (dimensionTextAlternation == 0 || g.dimensionTextShifted == 0) {
            o = 2 * s * 2.8 / g.yScale;
            // The result is the factor less the normal 0.8: 2.8 - 0.8 = 2.0 here and 4.0 - 0.8 =
            // 3.2 below.
            result = 2.0;
            g.dimensionTextShifted = 1;
        } else {
            o = 2 * s * 4.0 / g.yScale;
            result = 3.2;
            g.dimensionTextShifted = 0;
        }
        tx = mx - o * n;
        ty = my + o * c;
    } else {
        // A text that fits, or is placed at an end, restarts the alternation, so the next crowded
        // text begins in the lower row.
        g.dimensionTextShifted = 0;
        const double o = 2 * s * 0.8 / g.yScale;
        // Beyond an end the anchor moves out by s per character, half the 2 s per character
        // reckoned for the text width. Three characters with s = 0.25 lie 0.75 page cm past the
        // point.
        if (placement == -1) {
            tx = x1 - n * o - c * k * s / g.xScale;
            ty = y1 + c * o - k * s * n / g.yScale;
        } else if (placement == 1) {
            tx = x2 - n * o + c * k * s / g.xScale;
            ty = y2 + c * o + k * s * n / g.yScale;
        } else {
            tx = mx - o * n;
            ty = my + o * c;
        }
    }
    Draw_Graphic_Text_Rotated(tx, ty, main.c_str());
    if (indexText != nullptr && indexText[0] != '\0') {
        // Leads from the middle of the main text to its end at 0.8 h per character; the index is
        // then raised by 0.25 h and drawn at three quarters of the height.
        const double q = g.orientationSign * 0.4 * k * h / g.xScale;
        const double r = 0.25 * h / g.yScale;
        Print_If_Open(Out(), " 13 %lf\n", 0.75 * h);
        Draw_Graphic_Text_Point(tx + c * q - n * r, ty + n * q + c * r, indexText);
    }
    End_Graphic_Group();
    return result;
}

double Draw_Dimension_Value(double x1, double y1, double x2, double y2, double s, int placement) {
    const double L = Round_to_Decimals(Get_Distance(x1, y1, x2, y2), 1);
    // The small addition keeps a value just under a whole number from losing a unit when it is
    // cut. 123.4 gives the main text 123 and the index 4.
    const double w = std::trunc(L + 0.0001);
    Label label;
    label.main = Fixed("%.0f", w);
    label.index = (L - w >= 0.05) ? Fixed("%.0lf", (L - w) * 10) : " ";
    label.minLength = 2 * s * static_cast<double>(label.main.size()) / graphicState.maxScale;
    label.placement = placement;
    Resolve_Placement(label, w, 1.0);
    return Draw_Dimension_Line(x1, y1, x2, y2, s, label.main.c_str(), label.index.c_str(), label.minLength,
                               label.placement);
}

double Draw_Offset_Dimension_Value(double x1, double y1, double x2, double y2, double offset, double s,
                                   int placement) {
    // A positive offset, in world units, moves the line to the left of its direction: from left to
    // right along x, an offset of 5 adds 5 to y.
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double dx = -offset * std::sin(a), dy = offset * std::cos(a);
    return Draw_Dimension_Value(x1 + dx, y1 + dy, x2 + dx, y2 + dy, s, placement);
}

// The size of unit divides the distance and its sign chooses the index. A positive unit rounds to
// halves: 24.2 prints 24, 24.3 prints 24 with index 5, and 24.8 prints 25. A negative unit prints
// the tenth itself, so 24.3 becomes 24 with index 3. The unit must not be zero, which
// Draw_Dimension_Value_Guarded and Dimension_Pair rule out before they call.
double Draw_Dimension_Value_Unit(int placement, double x1, double y1, double x2, double y2, double s,
                                 double unit) {
    const double u = std::fabs(unit);
    const double L = Round_to_Decimals(Get_Distance(x1, y1, x2, y2) / u, 1);
    const double w = std::trunc(L + 0.0001);
    const double f = L - w;
    double value = w;
    Label label;
    if (unit <= 0) {
        label.index = Fixed("%.0lf", f * 10);
    } else if (f >= 0.74999) {
        value = Round_to_Decimals(L, 0);
    } else if (f >= 0.25) {
        label.index = "5";
    }
    // From 100 upwards the value is written in hundredths, 365 as 3.65, unless the whole-number
    // style is on.
    label.main = (value < 100 || (dimensionStyle & kDimensionWholeNumbers)) ? Fixed("%.0f", value)
                                                                            : Fixed("%.2f", value * 0.01);
    // Divided by u so that it compares with the value; Resolve_Placement multiplies by u again.
    label.minLength = 2 * s * static_cast<double>(label.main.size()) / (u * graphicState.maxScale);
    label.placement = placement;
    Resolve_Placement(label, value, u);
    return Draw_Dimension_Line(x1, y1, x2, y2, s, label.main.c_str(), label.index.c_str(), label.minLength,
                               label.placement);
}

double Draw_Dimension_Value_Guarded(double x1, double y1, double x2, double y2, double s, double unit,
                                    int placement) {
    if (-0.00001 < unit && unit < 0.00001) return 0.0;
    return Draw_Dimension_Value_Unit(placement, x1, y1, x2, y2, s, unit);
}

double Draw_Dimension_Value_Metres(double x1, double y1, double x2, double y2, double s) {
    const double g = Round_to_Decimals(Get_Distance(x1, y1, x2, y2), 3);
    if (g < 0.01) return 0.0;
    const double c = 100 * g;
    int k = static_cast<int>(std::trunc(c + 0.0001));
    // The centimetre fraction decides the index: from 0.25 to just under 0.75 it is a raised 5.
    const double f = Round_to_Decimals(c - k, 2);
    const bool half = f >= 0.25 && f < 0.74999;
    std::string main, index = half ? "5" : "";
    // From 1 m, or at any length with the style bit, the text is in metres: 3.655 gives 3.65 with
    // index 5, and 3.658 is rounded up to 3.66. Shorter lengths print centimetres: 0.365 gives 36
    // with index 5, and 0.248 gives 25. Here the bit selects the metre form, while in
    // Draw_Dimension_Value_Unit it keeps the plain number.
    if (g >= 1 || (dimensionStyle & kDimensionWholeNumbers)) {
        if (Round_to_Decimals(c - 0.75 - k, 2) >= 0) k += 1;
        main = Fixed("%.2f", k * 0.01);
    } else if (half) {
        main = std::to_string(k);
    } else {
        main = Fixed("%.0f", c);
    }
    // 1.68 s is 0.8 of the text height 2.1 s, the same character width that places the index.
    const double t = 1.68 * s * static_cast<double>(main.size()) / graphicState.xScale;
    return Draw_Dimension_Line(x1, y1, x2, y2, s, main.c_str(), index.c_str(), t, 0);
}

// Appends a copy of the coordinates and returns 1. From then on the array owns the point until a
// chain function frees it. On failure it returns 0 and nothing is left allocated.
int Add_Chain_Point(PtrArray *array, double x, double y) {
    if (array == nullptr) return 0;
    auto *point = static_cast<ChainPoint *>(KVO_MALLOC(sizeof(ChainPoint)));
    if (point == nullptr) return 0;
    point->x = x;
    point->y = y;
    if (Insert_Ptr_Array_Item(array, Get_Ptr_Array_Count(array), point) == nullptr) {
        KVO_FREE(point);
        return 0;
    }
    return 1;
}

// The comparers receive the stored point pointers themselves. Swapping the two arguments gives the
// descending order.
int Compare_X_Descending(const void *a, const void *b) { return Compare_Values(Point(b).x, Point(a).x); }
int Compare_X_Ascending(const void *a, const void *b) { return Compare_Values(Point(a).x, Point(b).x); }
int Compare_Y_Descending(const void *a, const void *b) { return Compare_Values(Point(b).y, Point(a).y); }
int Compare_Y_Ascending(const void *a, const void *b) { return Compare_Values(Point(a).y, Point(b).y); }

double Draw_Sorted_Dimension_Chain(PtrArray *array, const char *unitText, double x0, double y0, double angle,
                                   double s, double unit, int placement, int sortKind) {
    if (array == nullptr) return 0.0;
    const int count = Get_Ptr_Array_Count(array);
    double result = 0.0;
    if (count >= 2) {
        // Every point moved across onto the line through the reference point in the chain's direction.
        double rx = x0, ry = y0;
        // Just ry is needed: in the turned frame it is the height of the dimension line, and
        // giving it to each point moves that point square across onto the line. At angle 0 with y0
        // = 5 the point (3,9) becomes (3,5).
        Transform_Points_to_Frame(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
        for (int i = 0; i < count; ++i) {
            auto *p = static_cast<ChainPoint *>(Get_Ptr_Array_Item(array, i));
            if (p == nullptr) continue;
            Transform_Points_to_Frame(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
            p->y = ry;
            Transform_Points_from_Frame(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        }
        PtrArrayCompare compare = nullptr;
        // Sorting follows the projection, because moving the points can change their order in x or
        // y. On a vertical line the x values are all but equal, so kinds 3 and 4 sort by y. Other
        // kinds keep the order of insertion.
        switch (sortKind) {
        case 1:
            compare = Compare_X_Descending;
            break;
        case 2:
            compare = Compare_X_Ascending;
            break;
        case 3:
            compare = Compare_Y_Descending;
            break;
        case 4:
            compare = Compare_Y_Ascending;
            break;
        default:
            break;
        }
        if (compare != nullptr) Sort_Ptr_Array(array, compare);
        for (int i = 0; i + 1 < count; ++i) {
            const auto *p = static_cast<const ChainPoint *>(Get_Ptr_Array_Item(array, i));
            const auto *q = static_cast<const ChainPoint *>(Get_Ptr_Array_Item(array, i + 1));
            if (p == nullptr || q == nullptr) continue;
            result = std::max(result, Dimension_Pair(unitText, p->x, p->y, q->x, q->y, s, unit, placement));
        }
    }
    // The chain owns its points also when there were too few to dimension.
    Free_Chain(array);
    return result;
}

// Sorts by ascending x, whatever the order of insertion, and empties the array like the function
// it calls.
double Draw_Dimension_Chain(PtrArray *array, const char *unitText, double x0, double y0, double angle,
                            double s, double unit, int placement) {
    return Draw_Sorted_Dimension_Chain(array, unitText, x0, y0, angle, s, unit, placement, 2);
}

// Dimensions along an axis: kinds 0 and 2 use x, 1 and 3 use y, and coordinate supplies the other
// value, so that component of the points is ignored. The descending kinds 0 and 1 reverse the line
// and with it the side of the text. An unknown kind draws nothing, yet the points are freed.
double Draw_Axis_Dimension_Chain(PtrArray *array, const char *unitText, int kind, double coordinate, double s,
                                 double unit, int placement) {
    if (array == nullptr) return 0.0;
    const int count = Get_Ptr_Array_Count(array);
    double result = 0.0;
    if (count >= 2 && kind >= 0 && kind <= 3) {
        const PtrArrayCompare compares[4] = {Compare_X_Descending, Compare_Y_Descending, Compare_X_Ascending,
                                             Compare_Y_Ascending};
        Sort_Ptr_Array(array, compares[kind]);
        const bool alongX = kind == 0 || kind == 2;
        for (int i = 0; i + 1 < count; ++i) {
            const auto *p = static_cast<const ChainPoint *>(Get_Ptr_Array_Item(array, i));
            const auto *q = static_cast<const ChainPoint *>(Get_Ptr_Array_Item(array, i + 1));
            if (p == nullptr || q == nullptr) continue;
            const double a = alongX ? p->x : p->y, b = alongX ? q->x : q->y;
            // Coinciding points are skipped, so duplicates in the chain do no harm.
            if (std::fabs(b - a) < 0.00001) continue;
            const double r = alongX
                                 ? Dimension_Pair(unitText, a, coordinate, b, coordinate, s, unit, placement)
                                 : Dimension_Pair(unitText, coordinate, a, coordinate, b, s, unit, placement);
            result = std::max(result, r);
        }
    }
    Free_Chain(array);
    return result;
}

double Draw_Projected_Dimension_Chain(int n, const double *x, const double *y, double x1, double y1,
                                      double x2, double y2, double s) {
    if (n < 2 || x == nullptr || y == nullptr) return 0.0;
    // Works on copies, so the caller's arrays keep their values and stay with the caller.
    std::vector<double> px(x, x + n), py(y, y + n);
    Project_Points_onto_Line(n, px.data(), py.data(), x1, y1, x2, y2);
    // Sorting an index instead of the coordinates keeps each x with its y.
    std::vector<int> index(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        index[static_cast<std::size_t>(i)] = i;
    // Sorts by x unless the line is vertical to five decimals, where x could not tell the points
    // apart. The flag follows the sense of the line from its first point to its second.
    if (Round_to_Decimals(std::fabs(x2 - x1), 5) != 0.0)
        Sort_Index_By_Value_Dir(n, px.data(), index.data(), x1 < x2 ? 1 : 0);
    else
        Sort_Index_By_Value_Dir(n, py.data(), index.data(), y1 < y2 ? 1 : 0);
    double result = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const int a = index[static_cast<std::size_t>(i)], b = index[static_cast<std::size_t>(i + 1)];
        result = std::max(result, Draw_Dimension_Value_Metres(
                                      px[static_cast<std::size_t>(a)], py[static_cast<std::size_t>(a)],
                                      px[static_cast<std::size_t>(b)], py[static_cast<std::size_t>(b)], s));
    }
    return result;
}
