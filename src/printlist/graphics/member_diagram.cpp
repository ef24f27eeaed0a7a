/*
 * Keeps the data of a diagram along a member and draws it. Init_Member_Diagram sets defaults and
 * allocates the two arrays, Copy_Member_Diagram reuses the arrays of its target, and
 * Free_Member_Diagram_Arrays releases them. Drawing turns the member into a level frame, adds the
 * values there as vertical ordinates and turns the points back. The area comes first, then
 * ordinates, labels and signs, and last the member with its dashed line.
 */
#include "printlist/graphics/member_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/geometry/transform.h"
#include "foundation/ovan.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/symbol_records.h"

using namespace ioliplot;

void Init_Member_Diagram(MemberDiagram *d, int count) {
    if (!d) return;
    // The former content is treated as raw memory, so arrays held by a used diagram must be freed
    // before it is initialised again.
    std::memset(d, 0, sizeof *d);
    d->fillPattern = 11;
    d->offsetLine = 1;
    d->reserved = 2;
    d->count = count;
    d->valueScale = 1.0;
    d->labelDistance = 0.3;
    d->decimals = 2;
    d->flipSide = 1;
    // Without stations both pointers stay null, and Draw_Member_Diagram then draws nothing.
    if (count > 0) {
        d->stations = static_cast<double *>(Alloc_Counted(static_cast<std::size_t>(count) * sizeof(double)));
        d->values = static_cast<double *>(Alloc_Counted(static_cast<std::size_t>(count) * sizeof(double)));
    }
}

void Copy_Member_Diagram(MemberDiagram *target, const MemberDiagram *source) {
    if (!target || !source || target == source) return;
    // The target's own arrays are saved before the assignment overwrites their pointers; they are
    // resized or freed below. The target must therefore be initialised already.
    double *stations = target->stations, *values = target->values;
    const MemberDiagram keep = *source;
    *target = keep;
    std::snprintf(target->name, sizeof target->name, "%s", source->name);
    // An empty source leaves an empty target with null pointers, never the source's arrays, which
    // would otherwise have two owners.
    if (source->count <= 0) {
        Free_Counted(&stations);
        Free_Counted(&values);
        target->stations = target->values = nullptr;
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(source->count) * sizeof(double);
    target->stations = static_cast<double *>(Realloc_Counted(stations, bytes, 0));
    target->values = static_cast<double *>(Realloc_Counted(values, bytes, 0));
    if (source->stations) std::memcpy(target->stations, source->stations, bytes);
    if (source->values) std::memcpy(target->values, source->values, bytes);
}

void Free_Member_Diagram_Arrays(MemberDiagram *d) {
    if (!d) return;
    Free_Counted(&d->stations);
    Free_Counted(&d->values);
}

void Draw_Member_Diagram(const MemberDiagram *d) {
    if (!d || !d->stations || !d->values) return;
    const GraphicState &g = graphicState;
    const double length = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    const int n = d->count;
    // A member shorter than 0.1 cm on the page is skipped. This also stops a yScale of zero before
    // the divisions by it.
    if (length * g.yScale < 0.1 || n <= 0) return;
    const double a = Get_Line_Angle(d->x1, d->y1, d->x2, d->y2);
    std::vector<double> X(static_cast<std::size_t>(n) + 2), Y(X.size()), BX(static_cast<std::size_t>(n)),
        BY(BX.size()), LX(BX.size()), LY(BX.size());
    const double dist = d->labelDistance / g.yScale;
    // The two member ends follow the n curve points, second end first, so that the outline returns
    // along the member and encloses the area.
    X[static_cast<std::size_t>(n)] = d->x2, Y[static_cast<std::size_t>(n)] = d->y2;
    X[static_cast<std::size_t>(n) + 1] = d->x1, Y[static_cast<std::size_t>(n) + 1] = d->y1;
    Transform_Points_to_Frame(&X[static_cast<std::size_t>(n)], &Y[static_cast<std::size_t>(n)], 2, 0, 0, a,
                              1.0);
    const double ua = X[static_cast<std::size_t>(n) + 1], va = Y[static_cast<std::size_t>(n) + 1];
    // flipSide reverses the ordinates: with valueScale 10 a value of 3 lies at va - 30 when it is
    // set, at va + 30 when not.
    const double s = d->flipSide ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Stations beyond the member are drawn at its end: with length 500, station 510 counts as
        // 500.
        const double u = ua + std::min(d->stations[i], length);
        BX[k] = u, BY[k] = va;
        X[k] = u, Y[k] = va + d->valueScale * s * d->values[i];
        // The label moves away from the member on either side, because the sign of the distance
        // follows that of the value.
        LX[k] = u, LY[k] = d->values[i] > 0 ? Y[k] + s * dist : Y[k] - s * dist;
    }
    // Turning by -a about the same origin undoes the first turn and gives world coordinates again.
    Transform_Points_to_Frame(X.data(), Y.data(), n + 2, 0, 0, -a, 1.0);
    Transform_Points_to_Frame(BX.data(), BY.data(), n, 0, 0, -a, 1.0);
    Transform_Points_to_Frame(LX.data(), LY.data(), n, 0, 0, -a, 1.0);

    Solid_Dash_Record();
    Pen_Record(1);
    if (d->fillPattern >= 0) Set_Graphic_Fill_Pattern(d->fillPattern);
    if (g.fillPatternsOn) Write_Graphic_Polygon(n + 2, X.data(), Y.data());
    Draw_Graphic_Polyline(n + 2, X.data(), Y.data());
    char format[16], label[64];
    // Builds the number format from the decimals; 2 gives "%.2f".
    std::snprintf(format, sizeof format, "%%.%df", d->decimals);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        Draw_Graphic_Line(BX[k], BY[k], X[k], Y[k]);
        // p is the change before the station and c the one after it. A turning point is where they
        // differ in sign, zero counting as rising: 0, 5, 3 turns at 5, and 5, 5, 3 at the second
        // 5.
        const double p = i == 0 ? 0.0 : d->values[i] - d->values[i - 1];
        // At the last station c equals p, so it never counts as turning. The first has p = 0 and
        // turns if the values fall from there.
        const double c = i == n - 1 ? p : d->values[i + 1] - d->values[i];
        const bool turning = (p >= 0 && c < 0) || (p < 0 && c >= 0);
        if (i == 0 || i == n - 1 || turning) {
            std::snprintf(label, sizeof label, format, d->values[i]);
            Draw_Graphic_Text_Aligned(LX[k], LY[k], 4, 4, "%s", label);
        }
        if (turning && i != n - 1) {
            const double mx = (BX[k] + X[k]) / 2, my = (BY[k] + Y[k]) / 2;
            // The circle is filled before its ring and sign are drawn, so that the ordinate does
            // not run through the sign.
            Set_Graphic_Fill_Pattern(0);
            Fill_Graphic_Circle(mx, my, 0.25 / g.yScale);
            Pen_Record(1);
            Draw_Arc(mx, my, 0.25 / g.yScale, 0, 360);
            Draw_Graphic_Text_Aligned(mx, my, 4, 4, "%c", d->values[i] < 0 ? '-' : '+');
        }
    }
    Solid_Dash_Record();
    Pen_Record(3);
    Draw_Graphic_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->offsetLine) {
        double ex[2] = {d->x1, d->x2}, ey[2] = {d->y1, d->y2};
        // In the level frame the 0.1 cm offset is a plain change of y, whatever the slope of the
        // member.
        Transform_Points_to_Frame(ex, ey, 2, 0, 0, a, 1.0);
        ey[0] -= 0.1 / g.yScale;
        ey[1] -= 0.1 / g.yScale;
        Transform_Points_to_Frame(ex, ey, 2, 0, 0, -a, 1.0);
        Pen_Record(1);
        Dash_Record(2, "0.1 0.1");
        Draw_Graphic_Line(ex[0], ey[0], ex[1], ey[1]);
    }
}
