/*
 * Builds, clips and reshapes polygons held as two parallel coordinate arrays. The three changes
 * made about the centroid share one path: shift the outline so that its centroid is the origin,
 * alter the vertices, then shift back by the same amount. The offsets read a copy of the old
 * vertices while they overwrite the arrays, and the two clean-ups mark vertices on the unaltered
 * outline before they compact it. Nothing is kept between calls.
 */
#include "foundation/geometry/polybuild.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "foundation/geometry/intersect.h"
#include "foundation/geometry/polygon.h"
#include "foundation/geometry/polyprops.h"
#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/ovan.h"

namespace {

constexpr double kTinyOffset = 0.00001;

struct Centred {
    double xc, yc;
};

// Returns the shift so that Move_Back can undo it. The centroid divides by the signed area, so the
// outline must enclose an area for the coordinates to stay finite.
Centred Move_To_Centroid(int n, double *x, double *y) {
    Centred c{};
    Compute_Polygon_Centroid(n, x, y, &c.xc, &c.yc);
    for (int i = 0; i < n; ++i) {
        x[i] -= c.xc;
        y[i] -= c.yc;
    }
    return c;
}

void Move_Back(int n, double *x, double *y, const Centred &c) {
    for (int i = 0; i < n; ++i) {
        x[i] += c.xc;
        y[i] += c.yc;
    }
}

// -1, 0 or 1 by the sign of v at 4 decimals.
int Side(double v) {
    // Rounding first makes a coordinate that misses zero only by noise count as level, so
    // Grow_Polygon_About_Centroid leaves it where it is.
    const double r = Round_to_Decimals(v, 4);
    return r < 0.0 ? -1 : (r > 0.0 ? 1 : 0);
}

struct Segment {
    double x1, y1, x2, y2;
};

// The edge P -> Q moved by d along its left normal; an edge without length moves by (d, 0).
Segment Offset_Edge(double px, double py, double qx, double qy, double d) {
    const double length = std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py));
    double mx = d, my = 0.0;
    if (length > 0.0) {
        // For the edge (0, 0) to (4, 0) and d = 1 this gives mx = 0 and my = 1: upwards, which is
        // left of an edge running right.
        mx = -(qy - py) / length * d;
        my = (qx - px) / length * d;
    }
    return {px + mx, py + my, qx + mx, qy + my};
}

// The mitre point of two offset edges, or the midpoint of the two offset positions when they are parallel.
void Mitre(const Segment &a, const Segment &b, double ax, double ay, double bx, double by, double *x,
           double *y) {
    // Successive edges in one straight line have both offset positions at the same point, so the
    // midpoint is that point.
    if (Intersect_Lines(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y) != 0) {
        *x = (ax + bx) / 2.0;
        *y = (ay + by) / 2.0;
    }
}

// Writes the kept points to the front of the arrays; the count (0 changes nothing).
int Keep_Points(int n, double *x, double *y, const std::vector<bool> &keep) {
    // Only the front of the arrays is rewritten; entries past the returned count hold their old
    // values.
    std::vector<double> kx, ky;
    for (int i = 0; i < n; ++i)
        if (keep[static_cast<std::size_t>(i)]) {
            kx.push_back(x[i]);
            ky.push_back(y[i]);
        }
    for (std::size_t i = 0; i < kx.size(); ++i) {
        x[i] = kx[i];
        y[i] = ky[i];
    }
    return static_cast<int>(kx.size());
}

} // namespace

void Get_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
    x[0] = cx - w / 2.0;
    y[0] = cy - h / 2.0;
    x[1] = cx + w / 2.0;
    y[1] = cy - h / 2.0;
    x[2] = cx + w / 2.0;
    y[2] = cy + h / 2.0;
    x[3] = cx - w / 2.0;
    y[3] = cy + h / 2.0;
}

int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double xL[2], const double yL[2],
                         int *count, double **px, double **py) {
    *count = 0;
    if (n < 1) return 0;
    // Every vertex may be kept and every edge may add a crossing.
    const std::size_t capacity = 2 * static_cast<std::size_t>(n);
    *px = static_cast<double *>(Stop_Alloc_Failure(Realloc_Counted(*px, capacity * sizeof(double), 0)));
    *py = static_cast<double *>(Stop_Alloc_Failure(Realloc_Counted(*py, capacity * sizeof(double), 0)));
    const double phi = Get_Line_Angle(xL[0], yL[0], xL[1], yL[1]);
    const double c = std::cos(phi), s = std::sin(phi);
    int crossed = 0;
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // The across coordinate of the vertex. For a line from (0, 0) to (1, 0) it is y itself:
        // (3, 2) is kept, while (3, 0) and (3, -1) are not.
        if (Round_to_Decimals((y[i] - yL[0]) * c - (x[i] - xL[0]) * s, 4) > 0.0) {
            (*px)[k] = x[i];
            (*py)[k] = y[i];
            ++k;
        }
        const double xe[2] = {x[i], x[j]}, ye[2] = {y[i], y[j]};
        double cx = 0.0, cy = 0.0;
        // The crossing on edge i is stored right after vertex i, which keeps the result in outline
        // order.
        if (Intersect_Line_Segment(&cx, &cy, xL, yL, xe, ye) == 1) {
            (*px)[k] = cx;
            (*py)[k] = cy;
            ++k;
            crossed = 1;
        }
    }
    *count = static_cast<int>(k);
    return crossed;
}

int Scale_Polygon_About_Centre(int n, double *x, double *y, double f) {
    const Centred c = Move_To_Centroid(n, x, y);
    for (int i = 0; i < n; ++i) {
        x[i] *= f;
        y[i] *= f;
    }
    Move_Back(n, x, y, c);
    return 0;
}

// A 4 by 2 rectangle with dx = 1 and dy = 0.5 has corners at ±2 and ±1 about its centroid; they go
// to ±3 and ±1.5, giving 6 by 3.
int Grow_Polygon_About_Centroid(int n, double *x, double *y, double dx, double dy) {
    const Centred c = Move_To_Centroid(n, x, y);
    for (int i = 0; i < n; ++i) {
        x[i] += Side(x[i]) * dx;
        y[i] += Side(y[i]) * dy;
    }
    Move_Back(n, x, y, c);
    return 0;
}

int Offset_Polygon_Along_Bisectors(int n, double *x, double *y, double d) {
    if (n < 1) return 0;
    const Centred c = Move_To_Centroid(n, x, y);
    // Both neighbours and the inside test must see the old outline, although x and y are
    // overwritten vertex by vertex.
    const std::vector<double> ox(x, x + n), oy(y, y + n);
    for (int i = 0; i < n; ++i) {
        const int u = (i + n - 1) % n, w = (i + 1) % n;
        const double a1 = Get_Line_Angle(ox[u], oy[u], ox[i], oy[i]);
        const double a2 = Get_Line_Angle(ox[w], oy[w], ox[i], oy[i]);
        // Both angles point towards vertex i. A full turn more or less in one of them turns the
        // mean by half a turn, which is the same line in the opposite sense.
        const double b = (a1 + a2) / 2.0;
        const double tx = ox[i] + d * std::cos(b), ty = oy[i] + d * std::sin(b);
        // The bisector's line is known, not its outward sense: the test point tells.
        if (Point_In_Polygon(n, ox.data(), oy.data(), tx, ty) != 0) {
            x[i] = ox[i] - d * std::cos(b);
            y[i] = oy[i] - d * std::sin(b);
        } else {
            x[i] = tx;
            y[i] = ty;
        }
    }
    Move_Back(n, x, y, c);
    return 0;
}

// The counter-clockwise square (0, 0), (4, 0), (4, 4), (0, 4) with d = 1 becomes (1, 1), (3, 1),
// (3, 3), (1, 3).
int Offset_Polyline_Mitre(double *x, double *y, int n, double d) {
    const bool closed = n > 0;
    const int m = n < 0 ? -n : n;
    if (m < 2) return 1;
    if (std::fabs(d) < kTinyOffset) return 0; // the mitre points of unshifted edges are the vertices
    const std::vector<double> ox(x, x + m), oy(y, y + m);
    Segment previous = Offset_Edge(ox[0], oy[0], ox[1], oy[1], d);
    const Segment first = previous;
    x[0] = first.x1;
    y[0] = first.y1;
    x[1] = first.x2;
    y[1] = first.y2;
    if (m == 2) return 0;
    // Each pass settles vertex k and puts the plain offset end at k + 1. The next pass replaces
    // that end with a mitre point, so only the last one survives, as an open polyline needs.
    for (int k = 1; k <= m - 2; ++k) {
        const Segment edge = Offset_Edge(ox[k], oy[k], ox[k + 1], oy[k + 1], d);
        Mitre(previous, edge, previous.x2, previous.y2, edge.x1, edge.y1, &x[k], &y[k]);
        x[k + 1] = edge.x2;
        y[k + 1] = edge.y2;
        previous = edge;
    }
    // The closing edge meets the first edge at vertex 0 and the last one at vertex m - 1, so both
    // provisional ends are replaced.
    if (closed) {
        const Segment closing = Offset_Edge(ox[m - 1], oy[m - 1], ox[0], oy[0], d);
        Mitre(first, closing, first.x1, first.y1, closing.x2, closing.y2, &x[0], &y[0]);
        Mitre(previous, closing, previous.x2, previous.y2, closing.x1, closing.y1, &x[m - 1], &y[m - 1]);
    }
    return 0;
}

int Drop_Reflex_Vertices(int n, double *x, double *y) {
    if (n < 1) return 0;
    std::vector<bool> keep(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int p = (i + n - 1) % n, q = (i + 1) % n;
        // Cross product of the incoming and outgoing edges: (0, 0), (2, 0), (2, 2) gives 2 * 2 - 0
        // * 0 = 4, a left turn. The outline must run counter-clockwise, since a convex clockwise
        // one loses every vertex and returns 0.
        const double turn = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        keep[static_cast<std::size_t>(i)] = turn >= 0.0;
    }
    return Keep_Points(n, x, y, keep);
}

int Drop_Duplicate_Points(int n, double *x, double *y) {
    if (n < 1) return 0;
    std::vector<bool> keep(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const int k = (j + 1) % n;
        // Of a run of equal points the last one stays: A, A, B keeps the second A and B. A single
        // point is its own successor and gives 0.
        keep[static_cast<std::size_t>(j)] = Round_to_Decimals(std::fabs(x[j] - x[k]), 5) != 0.0 ||
                                            Round_to_Decimals(std::fabs(y[j] - y[k]), 5) != 0.0;
    }
    return Keep_Points(n, x, y, keep);
}
