// Cutting a segment to a rectangle (Liang and Barsky), for the host's record
// of drawn lines, the sketch's own frame and the tests that look for texts
// crossed by a line.
#pragma once

#include <algorithm>

namespace kvo::host {

// The part 0 <= t0 <= t <= t1 <= 1 of (x0, y0) + t (dx, dy) that lies inside
// [bx0, bx1] x [by0, by1]; false when none does.
inline bool Clip_Segment(double x0, double y0, double dx, double dy, double bx0, double by0, double bx1,
                         double by1, double *t0Out = nullptr, double *t1Out = nullptr) {
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x0 - bx0, bx1 - x0, y0 - by0, by1 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    if (t0Out) *t0Out = t0;
    if (t1Out) *t1Out = t1;
    return true;
}

} // namespace kvo::host
