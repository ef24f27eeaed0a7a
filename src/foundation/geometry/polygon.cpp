/*
 * Answers questions about polygons by casting rays, cutting edges and sampling a grid.
 * Point_In_Polygon is the base of the rest: the length measurement classifies edge ends with it,
 * and the grid overlap asks it about each cell centre for one polygon and, if needed, the other.
 * It repeats a ray with a turned direction when the ray meets a vertex, because such a hit can't
 * be counted reliably. Edges wrap from the last point to the first, so callers don't repeat the
 * first point.
 */
#include "foundation/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/slope.h"
#include "foundation/geometry/sorting.h"

namespace {

constexpr double kPointTolerance = 0.00001;
constexpr int kRayAttempts = 5;
constexpr double kNotMeasurable = -2e100;

double Signed_Area(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += x[i] * y[j] - x[j] * y[i];
    }
    return 0.5 * sum;
}

// Compares each coordinate on its own, so the tolerance is a small square around the point and not
// a circle.
bool Near(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) < kPointTolerance && std::fabs(ay - by) < kPointTolerance;
}

// Takes the ends in either order and widens the range by the tolerance at both.
bool Within(double v, double a, double b) {
    return v >= std::min(a, b) - kPointTolerance && v <= std::max(a, b) + kPointTolerance;
}

enum class RayOutcome { Inside, Outside, OnBoundary, ThroughVertex };

// Casts the line through P and Q and counts the crossings on Q's side of P.
RayOutcome Cast_Ray(int n, const double *x, const double *y, double px, double py, double qx, double qy) {
    const bool rayVertical = std::fabs(px - qx) < kPointTolerance;
    const SlopeLine ray = Make_Slope_Line(px, py, qx, qy);
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double ax = x[i], ay = y[i], bx = x[j], by = y[j];
        // P on a vertex is settled before any crossing is computed, so this also works for edges
        // parallel to the ray.
        if (Near(px, py, ax, ay) || Near(px, py, bx, by)) return RayOutcome::OnBoundary;
        const SlopeLine edge = Make_Slope_Line(ax, ay, bx, by);
        if (Are_Parallel(ray, edge)) continue;
        PointXY c{};
        // The x of a vertical ray is fixed, so the height comes from the edge's equation. Setting
        // c.x to px itself also lets the >= test below hold without rounding trouble.
        if (rayVertical) {
            c.x = px;
            c.y = edge.m * px + edge.c;
        } else {
            c = Cross_Slope_Lines(ray, edge);
        }
        // A crossing at a vertex belongs to two edges and could be counted twice or not at all, so
        // the caller has to try another ray.
        if (Near(c.x, c.y, ax, ay) || Near(c.x, c.y, bx, by)) {
            if (Near(c.x, c.y, px, py)) return RayOutcome::OnBoundary;
            return RayOutcome::ThroughVertex;
        }
        // The crossing was found on the endless lines; it counts only when it lies on the edge
        // itself.
        if (!Within(c.x, ax, bx) || !Within(c.y, ay, by)) continue;
        // P on the edge's line, and the ray line crosses it inside the edge: P is on the edge.
        const double lineDistance =
            edge.vertical ? std::fabs(px - ax)
                          : std::fabs(edge.m * px + edge.c - py) / std::sqrt(1.0 + edge.m * edge.m);
        if (lineDistance < kPointTolerance) return RayOutcome::OnBoundary;
        // Q lies beyond the polygon's largest x and y. From a P within the bounding box it is
        // therefore up and to the right, and crossings on its side have neither coordinate below
        // P's.
        if (c.x >= px && c.y >= py) ++crossings;
    }
    // Each crossing switches between inside and outside, so an odd number means that P started
    // inside.
    return crossings % 2 == 1 ? RayOutcome::Inside : RayOutcome::Outside;
}

// The end of Q: twice the largest coordinate, or 1 when that is at most 0.5.
double Far_Coordinate(int n, const double *v) {
    // A largest value of 3 puts Q at 6, and 0.2 or a negative value puts it at 1, so Q exceeds the
    // largest coordinate in both cases.
    const double largest = v[Find_Extreme_Index(n, v, 1)];
    return largest > 0.5 ? 2.0 * largest : 1.0;
}

double Length(double ax, double ay, double bx, double by) {
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

} // namespace

int Orient_Polygon(int n, double *x, double *y, int flags) {
    if (n <= 0) return 0;
    const double a = Signed_Area(n, x, y);
    // Points without a signed area have no direction of travel to correct.
    if (a == 0.0) return 0;
    const bool wantCounterClockwise = (flags & 1) != 0;
    if ((a < 0.0 && wantCounterClockwise) || (a > 0.0 && !wantCounterClockwise)) {
        // Both arrays are reversed together to keep the pairs intact; the former last point
        // becomes the first.
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
    return 0;
}

int Make_Polygon_CCW(int n, double *x, double *y) { return Orient_Polygon(n, x, y, 1); }
int Make_Polygon_CW(int n, double *x, double *y) { return Orient_Polygon(n, x, y, 0); }

int Get_Bounding_Box(int n, const double *x, const double *y, double *xMin, double *yMin, double *xMax,
                     double *yMax) {
    *xMin = *yMin = kInfinite;
    *xMax = *yMax = kNegativeInfinite;
    for (int i = 0; i < n; ++i) {
        if (x[i] < *xMin) *xMin = x[i];
        if (x[i] > *xMax) *xMax = x[i];
        if (y[i] < *yMin) *yMin = y[i];
        if (y[i] > *yMax) *yMax = y[i];
    }
    return 0;
}

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py) {
    if (!x || !y || n < 1) return -1;
    if (n < 3) return 0;
    double qx = Far_Coordinate(n, x), qy = Far_Coordinate(n, y);
    // The attempts stretch qx and qy in turn to change the ray's slope. If every ray meets a
    // vertex, the point is reported as outside.
    for (int attempt = 1; attempt <= kRayAttempts; ++attempt) {
        switch (Cast_Ray(n, x, y, px, py, qx, qy)) {
        case RayOutcome::Inside:
            return 1;
        case RayOutcome::Outside:
            return 0;
        case RayOutcome::OnBoundary:
            return 2;
        case RayOutcome::ThroughVertex:
            break;
        }
        // A ray through a vertex counts its crossings wrongly: turn it a little.
        if (attempt % 2 == 1)
            qx *= 1.5;
        else
            qy *= 1.5;
    }
    return 0;
}

double Get_Length_Inside_Polygon(int na, const double *xa, const double *ya, int nb, const double *xb,
                                 const double *yb) {
    if (na < 1 || nb < 1) return 0.0;
    double sum = 0.0;
    std::vector<PointXY> cuts;
    cuts.reserve(static_cast<std::size_t>(nb));
    // Starting from the last point makes the closing edge the first one handled. Each end, with
    // its inside flag, then becomes the next start, so every vertex is classified once in the
    // loop.
    double sx = xa[na - 1], sy = ya[na - 1];
    bool startInside = Point_In_Polygon(nb, xb, yb, sx, sy) != 0;
    for (int i = 0; i < na; ++i) {
        const double ex = xa[i], ey = ya[i];
        const bool endInside = Point_In_Polygon(nb, xb, yb, ex, ey) != 0;
        const SlopeLine edge = Make_Slope_Line(sx, sy, ex, ey);
        cuts.clear();
        for (int k = 0; k < nb; ++k) {
            const int k1 = (k + 1) % nb;
            const SlopeLine other = Make_Slope_Line(xb[k], yb[k], xb[k1], yb[k1]);
            if (Are_Parallel(edge, other)) continue;
            const PointXY c = Cross_Slope_Lines(edge, other);
            if (Is_On_Segment_Box(c.x, c.y, xb[k], yb[k], xb[k1], yb[k1], 5) &&
                Is_On_Segment_Box(c.x, c.y, sx, sy, ex, ey, 5))
                cuts.push_back(c);
        }
        // A cut through vertex 0 of b is found on its first edge and again on its last, and would
        // otherwise upset the pairing below.
        if (cuts.size() >= 2 && cuts.back().x == cuts.front().x && cuts.back().y == cuts.front().y)
            cuts.pop_back();
        const std::size_t k = cuts.size();
        // Without a cut the edge doesn't change sides, so it counts whole or not at all.
        if (k == 0) {
            if (startInside && endInside) sum += Length(sx, sy, ex, ey);
        } else {
            std::size_t first = 0;
            // A start inside uses up the first cut as its way out; the cuts after it are taken in
            // pairs of entry and exit. An edge from (0, 1) to (10, 1) across a square from x = 2
            // to 6 has both ends outside and adds the 4 between its two cuts.
            if (startInside) {
                sum += Length(sx, sy, cuts[0].x, cuts[0].y);
                first = 1;
            }
            for (std::size_t c = first; c + 1 < k; c += 2)
                sum += Length(cuts[c].x, cuts[c].y, cuts[c + 1].x, cuts[c + 1].y);
            if (endInside) sum += Length(cuts[k - 1].x, cuts[k - 1].y, ex, ey);
        }
        sx = ex;
        sy = ey;
        startInside = endInside;
    }
    return sum;
}

int Get_Overlap_Area_Grid(int na, const double *xa, const double *ya, int nb, const double *xb,
                          const double *yb, double *area, double *width, double *height) {
    // The box starts inverted, so the first real coordinates replace all four limits.
    double xMin = kInfinite, yMin = kInfinite, xMax = kNegativeInfinite, yMax = kNegativeInfinite;
    for (const auto &[n, x, y] : {std::tuple{na, xa, ya}, std::tuple{nb, xb, yb}}) {
        double x0, y0, x1, y1;
        Get_Bounding_Box(n, x, y, &x0, &y0, &x1, &y1);
        xMin = std::min(xMin, x0);
        yMin = std::min(yMin, y0);
        xMax = std::max(xMax, x1);
        yMax = std::max(yMax, y1);
    }
    const double w = xMax - xMin, h = yMax - yMin;
    int rows = 100, columns = 100;
    // The longer side gets up to 200 cells, in proportion to the shorter side's 100.
    const double other = w > h ? std::min(200.0, 100.0 * w / h) : std::min(200.0, 100.0 * h / w);
    *area = 0.0;
    *width = *height = kNotMeasurable;
    // The negated comparisons also turn away NaN. A joint box without width or height leaves here
    // with area 0.
    if (!(other >= 1.0) || !(w > 0.0) || !(h > 0.0)) return 0;
    if (w > h)
        columns = static_cast<int>(other);
    else
        rows = static_cast<int>(other);
    // A 30 by 20 box gets 150 columns and 100 rows, so cells of 0.2 by 0.2. Beyond a ratio of 2
    // the cap of 200 applies and the cells grow longer than they are high or wide.
    const double cellW = w / columns, cellH = h / rows;
    double cxMin = kInfinite, cxMax = kNegativeInfinite, cyMin = kInfinite, cyMax = kNegativeInfinite;
    bool counted = false;
    for (int r = 0; r < rows; ++r) {
        const double cy = yMin + (r + 0.5) * cellH;
        for (int c = 0; c < columns; ++c) {
            const double cx = xMin + (c + 0.5) * cellW;
            // A centre on a boundary gives 2 and so counts as inside. Each counted cell adds its
            // whole area.
            if (Point_In_Polygon(na, xa, ya, cx, cy) == 0 || Point_In_Polygon(nb, xb, yb, cx, cy) == 0)
                continue;
            *area += cellW * cellH;
            counted = true;
            cxMin = std::min(cxMin, cx);
            cxMax = std::max(cxMax, cx);
            cyMin = std::min(cyMin, cy);
            cyMax = std::max(cyMax, cy);
        }
    }
    // The extent runs between cell centres, so it is one cell less than the span of the counted
    // cells; a single cell gives 0.
    if (counted) {
        *width = cxMax - cxMin;
        *height = cyMax - cyMin;
    }
    return *area > 0.0 ? 1 : 0;
}

// The result is an estimate whose cell size follows from the joint box of both polygons, not from
// the overlap.
double Get_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                        const double *yb) {
    double area = 0.0, width = 0.0, height = 0.0;
    return Get_Overlap_Area_Grid(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0.0;
}
