/*
 * Draws a diagram with values running across and stations running along y, as a filled outline
 * with base line, value axis, ticks and texts. Both public functions go through Draw, which
 * rejects unusable input before it opens the graphic group. It then places the points, finds where
 * zero lies, and derives the outline, ticks and side text from that one decision.
 * Value_Diagram_Tick_Step supplies the tick spacing and the decimals of the labels.
 */
#include "printlist/graphics/value_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/geometry/transform.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

namespace {

// Tells where zero lies against the values, which decides the edge the area closes on, the base
// line, the ticks and the side of the text. All zeros count as NonNegative, since that test comes
// first.
enum class Case { NonNegative, Negative, Mixed };

constexpr int kMaxTicks = 1000; // a guard; the step makes at most a few dozen

int Draw(double x1, double y1, double x2, double y2, const double *stations, double firstStation,
         double lastStation, const double *callerValues, int n, const char *sideText, const char *title,
         double h, bool even) {
    // Has to come before the search for the extreme stations, which would otherwise read from an
    // empty range.
    if (!even && n < 1) return 0;
    const bool titled = title && title[0];
    // The title's room is taken off first, so that the height test below judges what is left for
    // the diagram.
    if (titled) y1 += 1.3 * h;
    double stationRange = lastStation - firstStation;
    if (!even) {
        if (!stations) return 0;
        stationRange = *std::max_element(stations, stations + n) - *std::min_element(stations, stations + n);
    }
    // Chosen so that x0 + W is x2: for x1 = 0, x2 = 10 and h = 0.5, W is 9.54 and x0 is 0.46. The
    // largest value therefore ends on x2.
    const double W = (x2 + 0.04) - (x1 + h);
    if (stationRange < 0.1 || W < 0.1 || y2 - y1 < 0.1 || n < 2 || n > 100 || !callerValues) return 0;

    // A copy: evening out equal values must not change the caller's data.
    std::vector<double> values(callerValues, callerValues + n);
    Begin_Graphic_Group();
    std::vector<double> Y(static_cast<std::size_t>(n));
    // Even spacing ignores the stations: five points between 0 and 8 lie at 0, 2, 4, 6 and 8. The
    // divisor cannot be zero because n is at least 2 here.
    if (even) {
        for (int i = 0; i < n; ++i)
            Y[static_cast<std::size_t>(i)] = y1 + i * (y2 - y1) / (n - 1);
    } else {
        // Station 0 falls on y1, whatever the smallest station is. This is why the later steps use
        // the outline's own extent, Amin to Amax, in this mode.
        const double sp = (y2 - y1) / stationRange;
        for (int i = 0; i < n; ++i)
            Y[static_cast<std::size_t>(i)] = stations[i] * sp + y1;
    }
    double vmin = *std::min_element(values.begin(), values.end());
    double vmax = *std::max_element(values.begin(), values.end());
    double R = vmax - vmin;
    // Equal values have no range to scale by, so the range is stretched to zero and the two end
    // values drop to it. Four values of 5 become 0, 5, 5, 0 with R = 5. If all are zero, R stays
    // near 0 and both outline and ticks are left out.
    if (std::fabs(R) < 1e-5) {
        values.front() = values.back() = 0.0;
        if (vmax <= 0) {
            if (vmin < 0) R = -vmin, vmax = 0;
        } else {
            vmin = 0, R = vmax;
        }
    }
    const Case kind = vmin >= 0 ? Case::NonNegative : vmax <= 0 ? Case::Negative : Case::Mixed;
    // The fallback avoids dividing by a range near zero.
    const double sv = R >= 1e-5 ? W / R : 1.0, span = R >= 1e-5 ? W : R;
    const double x0 = x1 + h - 0.04;
    // The x of value 0: with x0 = 1, W = 8 and values from -2 to 6, sv is 1 and zero is 3.
    const double zero = x0 - sv * vmin;

    Set_Graphic_Fill_Pattern(11);
    Line_Width_Record(0.015);
    std::vector<double> px(static_cast<std::size_t>(n) + 2), py(px.size());
    for (int i = 0; i < n; ++i) {
        px[static_cast<std::size_t>(i) + 1] = x0 + (values[static_cast<std::size_t>(i)] - vmin) * sv;
        py[static_cast<std::size_t>(i) + 1] = Y[static_cast<std::size_t>(i)];
    }
    // Two extra points close the area. Without a change of sign they lie on the edge of the value
    // nearest zero, not on zero itself: for values from 10 to 20 the base line stands for 10.
    const double closing = kind == Case::Mixed ? zero : vmax <= 0 ? x2 : x0;
    px.front() = px.back() = closing;
    py.front() = Y.front();
    py.back() = Y.back();
    const double Bmin = *std::min_element(px.begin(), px.end()),
                 Bmax = *std::max_element(px.begin(), px.end());
    const double Amin = *std::min_element(py.begin(), py.end()),
                 Amax = *std::max_element(py.begin(), py.end());
    if (R > 1e-5) {
        if (graphicState.fillPatternsOn) Write_Graphic_Polygon(n + 2, px.data(), py.data());
        Draw_Graphic_Polyline(n + 2, px.data(), py.data());
    }
    Line_Width_Record(0.04);
    const double lineFrom = even ? y1 : Amin, lineTo = even ? y2 : Amax;
    const double low = even ? x0 : Bmin, high = even ? x2 : Bmax;
    const double baseX = kind == Case::Mixed ? zero : kind == Case::Negative ? high : low;
    Draw_Graphic_Line(baseX, lineFrom, baseX, lineTo);
    const double axisY = even ? y2 : Amax;
    Draw_Graphic_Line(low, axisY, low + span, axisY);
    Line_Width_Record(0.01);

    int decimals = 0;
    // The decimals belong to the step, so a step of 0.02 gives the format "%.2lf" and its labels
    // keep their last digit.
    const double step = Value_Diagram_Tick_Step(R, &decimals);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", decimals);
    graphicState.textAngle = 0.0;
    Number_Style_Record(6);
    Text_Height_Record(0.8 * h);
    // Tick length, a small gap and half the text height of 0.8 h, so the labels clear the ticks.
    const double labelY = axisY + 0.06 + 0.02 + 0.4 * h;
    auto tick = [&](double x, double value, bool line) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        if (line) Draw_Graphic_Line(x, axisY - 0.06, x, axisY + 0.06);
        Draw_Graphic_Text_Rotated(x, labelY, text);
    };
    if (R > 1e-5 && step > 0) {
        // Ticks are multiples of the step above vmin. For 10 to 20 the step is 5, which gives 15
        // and 20; 10 is left to the base line.
        if (kind == Case::NonNegative) {
            if (step <= vmax)
                for (int k = 1; k <= kMaxTicks && k * step <= vmax; ++k)
                    if (k * step > vmin) tick(low + sv * (k * step - vmin), k * step, true);
        } else if (kind == Case::Negative) {
            // The bracket is where value 0 would lie, since high stands for vmax.
            for (int k = 1; k <= kMaxTicks && -k * step >= vmin; ++k)
                tick((high - sv * vmax) - k * step * sv, -k * step, true);
        } else {
            // Zero gets a label without a tick, because the base line already crosses the axis
            // there.
            char text[8];
            std::snprintf(text, sizeof text, "0");
            Draw_Graphic_Text_Rotated(zero, labelY, text);
            for (int k = 1; k <= kMaxTicks && -k * step >= vmin; ++k)
                tick(zero - k * step * sv, -k * step, true);
            for (int k = 1; k <= kMaxTicks && k * step <= vmax; ++k)
                tick(zero + sv * k * step, k * step, true);
        }
    }
    Text_Style_Record(7);
    Set_Graphic_Fill_Pattern(0);
    Record_23(1, 0);
    const double middle = even ? (y1 + y2) / 2 : (Amin + Amax) / 2;
    const char *side = sideText ? sideText : "";
    if (even) {
        const double inner = x1 + h - 0.08;
        // The text stands 0.04 + 0.8 h off the base line, on the side away from the area. For
        // mixed values this comes to the same place as zero - 0.04 - 0.8 h in the other branch.
        const double sx = kind == Case::NonNegative ? inner - 0.8 * h
                          : kind == Case::Negative  ? x2 + 0.04 + 0.8 * h
                                                    : inner - (vmin * sv + 0.8 * h);
        Draw_Graphic_Text_Code_466(sx, middle, side);
    } else {
        Text_Height_Record(h);
        Set_Graphic_Text_Angle(kHalfPi);
        const double sx = kind == Case::NonNegative ? Bmin - 0.04 - 0.8 * h
                          : kind == Case::Negative  ? Bmax + 0.04 + 0.8 * h
                                                    : zero - 0.04 - 0.8 * h;
        Draw_Graphic_Text_Rotated(sx, middle, side);
    }
    // Undoes the quarter turn of the side text, which would otherwise carry over to the title.
    graphicState.textAngle = 0.0;
    if (titled) {
        if (even)
            Draw_Graphic_Text_Centred((x0 + x2) / 2, y1 - 0.95 * h, title);
        else
            Draw_Graphic_Text_Rotated((Bmin + Bmax) / 2, Amin - 0.95 * h, title);
    }
    End_Graphic_Group();
    return 1;
}

} // namespace

// Halves the range and cuts that to one leading digit, or to a whole number for ranges from 2 to
// 20. R = 0.05 gives 0.02 with two decimals, R = 7 gives 3, and R = 500 gives 200. A range of 2e-7
// or less gives 0, so callers must test the step before using it.
double Value_Diagram_Tick_Step(double R, int *decimals) {
    double half = R / 2;
    int k = 0;
    double step = 0.0;
    if (R > 2e-7 && R < 2) {
        k = 1;
        double t = 10 * half;
        while (half < 0.1 && k < 999) {
            half = t;
            ++k;
            t = 10 * half;
        }
        // The small addition keeps a quotient such as 2.99999 from being cut to 2.
        step = std::pow(10.0, -k) * static_cast<int>(t + 0.0001);
        if (decimals) *decimals = k;
        return step;
    }
    if (decimals) *decimals = 0;
    if (R > 20) {
        k = -1;
        double t = half / 10;
        while (half > 100 && k >= -9999) {
            half = t;
            --k;
            t = half / 10;
        }
        return std::pow(10.0, -k) * static_cast<int>(t + 0.0001);
    }
    return static_cast<int>(half + 0.0001);
}

int Draw_Value_Diagram(double x1, double y1, double x2, double y2, const double *stations,
                       const double *values, int n, const char *sideText, const char *title, double h) {
    // The zeros are placeholders: in this mode Draw takes the range from the stations.
    return Draw(x1, y1, x2, y2, stations, 0, 0, values, n, sideText, title, h, false);
}

int Draw_Value_Diagram_Even(double x1, double y1, double x2, double y2, double firstStation,
                            double lastStation, const double *values, int n, const char *sideText,
                            const char *title, double h) {
    // The first and last station serve only to refuse a range below 0.1; they do not move the
    // points.
    return Draw(x1, y1, x2, y2, nullptr, firstStation, lastStation, values, n, sideText, title, h, true);
}
