// Polygon and segment geometry of the material library's tool unit.
#include "foundation/memhooks.h"
#include "material/ctools.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Answers questions about points, lines, segments, circles and polygons in plain coordinates, with
// absolute tolerances and no state kept between calls. Classify_Point decides the position of a
// point for both polygon tests and for the polygon intersection. Intersect_Segments builds on
// Intersect_Lines and in turn finds the crossings for Intersect_Polygons. The sign of Signed_Area
// gives the orientation, which Copy_Clockwise normalises and Offset_Polygon uses to find the outer
// side. Methods that need temporary arrays take them from WorkArray and check them for null before
// use.
constexpr double kEqual = 1e-6;             // equal coordinates, determinants, parameters
// One plus kEqual, so a parameter range is widened by the same amount at both ends.
constexpr double kParameterHigh = 1.000001; // a parameter up to here lies on the segment
constexpr double kBoundaryTolerance = 0.01;

// Work space through the allocation hooks, released on every path.
class WorkArray {
  public:
    // The allocation may fail, so users test get() before they index.
    explicit WorkArray(std::size_t count)
        : data_(static_cast<double *>(Calloc_Tracked(__FILE__, __LINE__, "null", count, sizeof(double)))) {}
    ~WorkArray() {
        if (data_) Free_Tracked(__FILE__, __LINE__, "null", data_);
    }
    // Not copyable, because two owners would release the same block twice.
    WorkArray(const WorkArray &) = delete;
    WorkArray &operator=(const WorkArray &) = delete;
    double *get() const { return data_; }
    // Checks neither the index nor the pointer; the caller must have tested get() and sized the
    // array.
    double &operator[](std::size_t i) const { return data_[i]; }

  private:
    double *data_;
};

// Shoelace sum, positive for counter-clockwise order with y up: the square (0,0), (1,0), (1,1),
// (0,1) gives +1. j starts at the last vertex, so the closing edge is included. One or two
// vertices give 0.
double Signed_Area(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0, j = n - 1; i < n; j = i++)
        sum += x[j] * y[i] - x[i] * y[j];
    return sum / 2.0;
}

// A copy in clockwise order (with y up), closed with its first vertex.
void Copy_Clockwise(int n, const double *x, const double *y, double *cx, double *cy) {
    // The targets need n + 1 elements for the closing vertex. A polygon of zero area keeps its
    // order.
    const bool reverse = Signed_Area(n, x, y) > 0.0;
    for (int i = 0; i < n; ++i) {
        const int k = reverse ? n - 1 - i : i;
        cx[i] = x[k];
        cy[i] = y[k];
    }
    // The repeated vertex lets later loops read element i + 1 without a modulo.
    cx[n] = cx[0];
    cy[n] = cy[0];
}

// 1 inside, 0 outside, 2 on the boundary (ray towards negative x).
int Classify_Point(int n, const double *x, const double *y, double px, double py, double tol) {
    // Counts the edges that the ray crosses: an odd number means inside. A point found on the
    // boundary returns 2 at once, whatever has been counted so far.
    if (n < 1) return 0;
    bool inside = false;
    for (int q = 0, p = n - 1; q < n; p = q++) {
        const double xp = x[p], yp = y[p], xq = x[q], yq = y[q];
        if (std::fabs(py - yp) < tol) {
            if (std::fabs(py - yq) < tol && std::fabs(yp - yq) < tol) {
                // A horizontal edge at the point's height.
                if ((xp < px + tol && xq + tol > px) || (xq < px + tol && px < xp + tol)) return 2;
                // A horizontal edge at this height that misses the point is no crossing; its
                // neighbours decide how the ray passes.
                continue;
            }
            // Testing the start vertex p is enough, because every vertex is p once in the loop.
            if (std::fabs(px - xp) < tol) return 2;
        }
        // Ordering the ends by height makes the sign of h below independent of the direction in
        // which the edge is stored.
        const bool pLower = yp <= yq;
        const double xL = pLower ? xp : xq, yL = pLower ? yp : yq;
        const double xU = pLower ? xq : xp, yU = pLower ? yq : yp;
        // Both bounds are shifted up by tol, so a vertex at the ray's height counts for an edge
        // ending there from below but not for one starting there. A boundary passing through the
        // vertex is thus counted once, and a peak twice, which cancels out.
        if (py >= yL + tol && py <= yU + tol) {
            // Cross product of the vectors from the point to both ends, negative when the edge is
            // to the left. For the edge (0,0)-(0,4) and the point (2,2) it is -2 * 2 - (-2) * (-2)
            // = -8, a crossing.
            const double h = (xL - px) * (yU - py) - (yL - py) * (xU - px);
            if (h < -kEqual)
                inside = !inside;
            else if (h <= kEqual)
                return 2;
        }
    }
    return inside ? 1 : 0;
}

bool Parameter_On_Segment(double t) { return t >= -kEqual && t <= kParameterHigh; }

// Parameter of the point (x, y) on the segment 1-2, by x unless it is vertical.
double Segment_Parameter(double x1, double y1, double x2, double y2, double x, double y) {
    // Must not be called for a segment shrunk to a point, where both differences vanish;
    // Intersect_Segments deals with those beforehand.
    if (std::fabs(x2 - x1) < kEqual) return (y - y1) / (y2 - y1);
    return (x - x1) / (x2 - x1);
}

// 1 when the point lies on the line of the segment 3-4 (not a point itself).
bool Point_On_Segment_Line(double px, double py, double x3, double y3, double x4, double y4) {
    const double dx = x4 - x3, dy = y4 - y3;
    if (std::fabs(dx) < kEqual && std::fabs(dy) < kEqual)
        return std::fabs(px - x3) < kEqual && std::fabs(py - y3) < kEqual;
    if (std::fabs(dx) < kEqual) return std::fabs(px - x3) < kEqual;
    if (std::fabs(dy) < kEqual) return std::fabs(py - y3) < kEqual;
    // Compares how far along the line the point is in x and in y; on the line both fractions
    // agree.
    return std::fabs((px - x3) / dx - (py - y3) / dy) < kEqual;
}

// Lets callers pass null for a coordinate they do not want.
void Store(double *x, double *y, double vx, double vy) {
    if (x) *x = vx;
    if (y) *y = vy;
}

} // namespace

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py) {
    return Classify_Point(n, x, y, px, py, kBoundaryTolerance) != 0 ? 1 : 0;
}

int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double tol) {
    const int where = Classify_Point(n, x, y, px, py, tol);
    // A negative tolerance below -1e-6 makes boundary points count as outside.
    if (where == 2) return tol > -kEqual ? 1 : 0;
    return where;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
    // Written as a negation so that a NaN tolerance is refused along with zero and negative ones.
    if (!(0.01 * tol > 0.0)) return 0;
    const double dx = x2 - x1, dy = y2 - y1, dx3 = x3 - x1, dy3 = y3 - y1;
    // For a vertical line the x values decide. If dy is small too, points 1 and 2 coincide, there
    // is no line, and the answer is 0.
    if (std::fabs(dx) < tol) return std::fabs(dx3) < tol && std::fabs(dy) >= tol ? 1 : 0;
    // The fractions along x and y are compared: for the line (0,0)-(10,5) and the point (4,2) both
    // are 0.4. They are ratios, not lengths, hence the tighter 0.01 * tol.
    if (std::fabs(dy) >= tol) return std::fabs(dx3 / dx - dy3 / dy) < 0.01 * tol ? 1 : 0;
    return std::fabs(dy3) < tol ? 1 : 0;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
    const double dx = x2 - x1, dy = y2 - y1, dx3 = x3 - x1, dy3 = y3 - y1;
    const double l3 = std::hypot(dx3, dy3), l2 = std::hypot(dx, dy);
    // Distances from point 1 exclude both ends, but do not yet tell direction: a point behind the
    // start can pass here.
    if (!(tol < l3 && l3 < l2 - tol)) return 0;
    double h, r;
    if (std::fabs(dx) < tol) {
        if (!(std::fabs(dx3) < tol && std::fabs(dy) >= tol)) return 0;
        // On an axis-parallel segment one fraction is undefined, so both take the usable one and
        // the comparison at the end holds trivially.
        h = r = dy3 / dy;
    } else if (std::fabs(dy) < tol) {
        if (!(std::fabs(dy3) < tol)) return 0;
        h = r = dx3 / dx;
    } else {
        h = dx3 / dx;
        r = dy3 / dy;
    }
    // Equal fractions put the point on the line, and the range from 0 to 1 puts it between the
    // ends. For (0,0)-(10,5) the point (-4,-2) has equal fractions of -0.4 and fails the range.
    return std::fabs(h - r) < 0.01 * tol && std::min(h, r) > -kEqual && std::max(h, r) < kParameterHigh ? 1
                                                                                                        : 0;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y) {
    // Cross product of the two directions, that is both lengths times the sine of the angle. The
    // limit is absolute, so very short segments can count as parallel at a larger angle.
    const double D = (x3 - x4) * (y2 - y1) + (y4 - y3) * (x2 - x1);
    if (std::fabs(D) < kEqual) {
        Store(x, y, 0.0, 0.0);
        return 1;
    }
    // For the lines (0,0)-(2,2) and (0,2)-(2,0), D is -8 and both numerators are -8, which gives
    // the point (1,1).
    Store(x, y, ((y4 * x3 - y3 * x4) * (x2 - x1) + (x2 * y1 - x1 * y2) * (x4 - x3)) / D,
          ((y3 * x4 - y4 * x3) * (y1 - y2) + (x1 * y2 - x2 * y1) * (y3 - y4)) / D);
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y) {
    // Preset so that the returns for parallel segments and for an outside intersection leave (0,
    // 0).
    Store(x, y, 0.0, 0.0);
    const bool point1 = std::fabs(x2 - x1) < kEqual && std::fabs(y2 - y1) < kEqual;
    const bool point2 = std::fabs(x4 - x3) < kEqual && std::fabs(y4 - y3) < kEqual;
    if (point1 || point2) {
        // A segment shrunk to a point meets the other where it lies on its line.
        const double px = point1 ? x1 : x3, py = point1 ? y1 : y3;
        Store(x, y, px, py);
        const bool on = point1 ? Point_On_Segment_Line(px, py, x3, y3, x4, y4)
                               : Point_On_Segment_Line(px, py, x1, y1, x2, y2);
        return on ? 0 : 1;
    }
    const bool vertical1 = std::fabs(x2 - x1) < kEqual, vertical2 = std::fabs(x4 - x3) < kEqual;
    // Two nearly vertical segments can still give a determinant above the limit when they are
    // long, so they are declared parallel here. Segments that overlap on one line also return 1,
    // not a point.
    if (vertical1 && vertical2) return 1;
    double px = 0.0, py = 0.0;
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py) != 0) return 1;
    // The lines do meet; the parameters tell whether they do so within both segments. A parameter
    // of 1.2 on either one gives -1.
    const double t1 = Segment_Parameter(x1, y1, x2, y2, px, py);
    const double t2 = Segment_Parameter(x3, y3, x4, y4, px, py);
    if (!Parameter_On_Segment(t1) || !Parameter_On_Segment(t2)) return -1;
    Store(x, y, px, py);
    return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    // The bounding ranges must meet (an axis-parallel segment has a range of no width).
    const auto meet = [](double a1, double a2, double b1, double b2) {
        // Length of the common part of two ranges, negative for a gap: 0..2 and 1..3 share min(2,
        // 3) - max(0, 1) = 1. Ranges that just touch pass.
        return std::min(std::max(a1, a2), std::max(b1, b2)) - std::max(std::min(a1, a2), std::min(b1, b2)) >=
               -kEqual;
    };
    if (!meet(x1, x2, x3, x4) || !meet(y1, y2, y3, y4)) return 0;
    const double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(D) < kEqual) return 0;
    const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double b = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
    // a/D and b/D are the parameters on the two segments; both ends are excluded.
    if (D > 0.0) return a >= kEqual && a <= D - kEqual && b >= kEqual && b <= D - kEqual ? 1 : 0;
    // With a negative D the comparisons turn round, since nothing is divided by D. For (0,0)-(2,2)
    // and (0,2)-(2,0), D = -8 and a = b = -4, so both parameters are 0.5 and the segments cross.
    return a >= D + kEqual && a <= -kEqual && b >= D + kEqual && b <= -kEqual ? 1 : 0;
}

double Get_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    const double toStart = std::hypot(px - x1, py - y1), toEnd = std::hypot(px - x2, py - y2);
    // A segment of zero length has no direction; the distance to its ends is used instead.
    if (length > 0.0) {
        const double t = ((px - x1) * dx + (py - y1) * dy) / (length * length);
        const double footDistance = std::fabs(t) * length; // |F - P1|
        // The perpendicular counts when its foot is more than 0.001 from both ends; otherwise the
        // nearer end does. For (0,0)-(10,0), the point (4,3) has its foot at 4 and distance 3,
        // while (13,4) has t = 1.3 and takes the distance 5 to the end.
        if (footDistance * footDistance > kEqual && footDistance < length - 0.001 && t > -kEqual &&
            t < kParameterHigh)
            return std::fabs(dy * (px - x1) - dx * (py - y1)) / length;
    }
    return std::min(toStart, toEnd);
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int choice, double *x,
                      double *y) {
    const double dx = x2 - x1, dy = y2 - y1;
    Store(x, y, dx / 2.0, dy / 2.0);
    const double d2 = dx * dx + dy * dy;
    // Circles with a common centre have no single intersection and no direction to divide by.
    if (d2 < 1e-12) return 1;
    const double d = std::sqrt(d2);
    // Distance from centre 1, along the line of centres, to the chord through both intersections.
    // With radii 3 and 4 and centres 5 apart it is (9 - 16 + 25) / 10 = 1.8, leaving h = sqrt(9 -
    // 3.24) = 2.4 to either side.
    const double a = (r1 * r1 - r2 * r2 + d2) / (2.0 * d);
    const double h2 = r1 * r1 - a * a;
    // Negative when the circles lie apart or one lies within the other.
    if (h2 < 0.0) return 1;
    const double ux = dx / d, uy = dy / d;
    const double bx = x1 + a * ux, by = y1 + a * uy;
    // Touching circles meet in one point, so choice has no effect.
    if (h2 < 1e-12) {
        Store(x, y, bx, by);
        return 0;
    }
    const double h = std::sqrt(h2);
    // (uy, -ux) points to the right of the direction from centre 1 to centre 2. With centre 1 at
    // the origin and centre 2 at (5, 0), radii 3 and 4, choice 0 gives (1.8, -2.4).
    if (choice == 0)
        Store(x, y, bx + uy * h, by - ux * h);
    else
        Store(x, y, bx - uy * h, by + ux * h);
    return 0;
}

void Get_Polygon_Properties(int n, const double *x, const double *y, double *xs, double *ys, double *area,
                            double *perimeter) {
    // These zeros are what the outputs receive for missing input or a failed allocation.
    double cx0 = 0.0, cy0 = 0.0, a0 = 0.0, p0 = 0.0;
    if (n >= 1 && x && y) {
        WorkArray cx(n + 1), cy(n + 1);
        if (cx.get() && cy.get()) {
            Copy_Clockwise(n, x, y, cx.get(), cy.get());
            double A = 0.0, sx = 0.0, sy = 0.0;
            for (int i = 0; i < n; ++i) {
                const double cross = cx[i] * cy[i + 1] - cx[i + 1] * cy[i];
                A += cross / 2.0;
                sx += (cx[i] + cx[i + 1]) * cross;
                sy += (cy[i] + cy[i + 1]) * cross;
                p0 += std::hypot(cx[i + 1] - cx[i], cy[i + 1] - cy[i]);
            }
            a0 = std::fabs(A);
            // A polygon without area keeps the centroid (0, 0), as the division would fail, but
            // its perimeter is still reported.
            if (a0 > kEqual) {
                // A is negative for the clockwise copy and so are the cross products in sx, so the
                // signs cancel. The square from (0,0) to (2,2) gives -24 / (6 * -4) = 1. Dividing
                // by a0 would mirror the centroid.
                cx0 = sx / (6.0 * A);
                cy0 = sy / (6.0 * A);
            }
        }
    }
    if (xs) *xs = cx0;
    if (ys) *ys = cy0;
    if (area) *area = a0;
    if (perimeter) *perimeter = p0;
}

int Offset_Polygon(int n, double *x, double *y, double d) {
    if (n < 1 || !x || !y) return 0;
    const double signedArea = Signed_Area(n, x, y);
    // Without area there is no orientation, so inside and outside cannot be told apart.
    if (std::fabs(signedArea) <= kEqual) return 1;
    // The left normal of an edge points inward for a counter-clockwise polygon.
    const double s = signedArea > 0.0 ? -1.0 : 1.0;
    // New positions are collected here, because each vertex is computed from the original
    // positions of its neighbours.
    WorkArray ox(n), oy(n);
    if (!ox.get() || !oy.get()) return 1;
    const auto same = [&](int i, int j) {
        return std::fabs(x[i] - x[j]) < kEqual && std::fabs(y[i] - y[j]) < kEqual;
    };
    for (int i = 0; i < n; ++i) {
        int prev = (i + n - 1) % n, next = (i + 1) % n;
        // Steps over repeated vertices to the next distinct one, as an edge of no length has no
        // normal. Coinciding vertices find the same neighbours and so move together. The test
        // against i ends the loop if all vertices coincide.
        while (prev != i && same(prev, i))
            prev = (prev + n - 1) % n;
        while (next != i && same(next, i))
            next = (next + 1) % n;
        const double l1 = std::hypot(x[i] - x[prev], y[i] - y[prev]);
        const double l2 = std::hypot(x[next] - x[i], y[next] - y[i]);
        if (l1 < kEqual || l2 < kEqual) return 1;
        // Normals of the two edges on the side that positive d moves them to.
        const double n1x = -s * (y[i] - y[prev]) / l1, n1y = s * (x[i] - x[prev]) / l1;
        const double n2x = -s * (y[next] - y[i]) / l2, n2y = s * (x[next] - x[i]) / l2;
        double mx = n1x + n2x, my = n1y + n2y;
        const double m = std::hypot(mx, my);
        if (m < kEqual) return 1; // the edges fold back onto each other
        mx /= m;
        my /= m;
        // Along the bisector by d / cos of its angle to each edge normal, so both edges move by d.
        const double cosine = mx * n1x + my * n1y;
        // At a right-angled corner with d = 1 the cosine is 0.7071, so the vertex moves 1.414
        // along the bisector, which is 1 across each edge.
        ox[i] = x[i] + mx * d / cosine;
        oy[i] = y[i] + my * d / cosine;
    }
    // Copied back once all vertices have succeeded; the earlier returns therefore leave the
    // polygon unchanged.
    for (int i = 0; i < n; ++i) {
        x[i] = ox[i];
        y[i] = oy[i];
    }
    return 0;
}

int Interpolate_Between_Segments(double t0, double ya1, double ya2, double xa1, double xa2, double t1,
                                 double yb1, double yb2, double xb1, double xb2, double t, double *x,
                                 double *y, int mode) {
    // For each segment the wanted coordinate is interpolated at the given one, then the two
    // results are interpolated over t. If curve t0 = 0 gives 10 and curve t1 = 2 gives 20, t = 0.5
    // yields 12.5. A miss on either segment returns 0 with the output untouched, whereas a t
    // outside its range still writes the extrapolated value.
    if (!x || !y) return 0;
    double a = 0.0, b = 0.0;
    if (mode == 1) {
        if (!Interpolate_Linear_Checked(ya1, xa1, ya2, xa2, *y, &a)) return 0;
        if (!Interpolate_Linear_Checked(yb1, xb1, yb2, xb2, *y, &b)) return 0;
        return Interpolate_Linear_Checked(t0, a, t1, b, t, x);
    }
    if (!Interpolate_Linear_Checked(xa1, ya1, xa2, ya2, *x, &a)) return 0;
    if (!Interpolate_Linear_Checked(xb1, yb1, xb2, yb2, *x, &b)) return 0;
    return Interpolate_Linear_Checked(t0, a, t1, b, t, y);
}

void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb,
                        int nb, double *xo, double *yo, int *no, int maxOut) {
    // Set first, so that each early return below reports an empty result.
    if (no) *no = 0;
    if (!xo || !yo || !no || maxOut < 1 || na < 1 || nb < 1 || !xa || !ya || !xb || !yb) return;
    for (int i = 0; i < maxOut; ++i)
        xo[i] = yo[i] = 0.0;
    // The extra element holds the closing vertex that Copy_Clockwise appends.
    const std::size_t size = static_cast<std::size_t>(std::max(na + nb, maxOut)) + 1;
    WorkArray ax(size), ay(size), bx(size), by(size);
    if (!ax.get() || !ay.get() || !bx.get() || !by.get()) return;
    // Both polygons must run the same way round, because the walk below changes from one to the
    // other and keeps going forward.
    Copy_Clockwise(na, xa, ya, ax.get(), ay.get());
    Copy_Clockwise(nb, xb, yb, bx.get(), by.get());

    struct Polygon {
        int n;
        const double *x, *y;
    };
    const Polygon polygons[2] = {{na, ax.get(), ay.get()}, {nb, bx.get(), by.get()}};
    // Vertices on the other polygon's boundary count as inside here, as Point_In_Polygon includes
    // them.
    int insideCount[2] = {0, 0}, firstInside[2] = {-1, -1};
    for (int p = 0; p < 2; ++p) {
        const Polygon &self = polygons[p], &other = polygons[1 - p];
        for (int i = 0; i < self.n; ++i)
            if (Point_In_Polygon(other.n, other.x, other.y, self.x[i], self.y[i])) {
                ++insideCount[p];
                if (firstInside[p] < 0) firstInside[p] = i;
            }
    }
    const auto copyWhole = [&](const Polygon &p) {
        // A result longer than the caller's arrays is cut off at maxOut vertices.
        const int count = std::min(p.n, maxOut);
        for (int i = 0; i < count; ++i) {
            xo[i] = p.x[i];
            yo[i] = p.y[i];
        }
        *no = count;
    };
    if (insideCount[1] == nb) return copyWhole(polygons[1]);
    if (insideCount[0] == na) return copyWhole(polygons[0]);
    if (insideCount[0] == 0 && insideCount[1] == 0) return;

    // Walk the boundary of the intersection: along one polygon while it stays
    // inside the other, over to the other polygon where its edge leaves.
    int cur = insideCount[0] > 0 ? 0 : 1;
    const double startX = polygons[cur].x[firstInside[cur]], startY = polygons[cur].y[firstInside[cur]];
    double sx = startX, sy = startY;
    int target = (firstInside[cur] + 1) % polygons[cur].n;
    xo[0] = startX;
    yo[0] = startY;
    int count = 1;
    // Bounds the walk in case it never comes back to its start.
    const int maxSteps = 4 * (na + nb) + 2 * maxOut + 8;
    // Squares (0,0)-(2,2) and (1,1)-(3,3) start at (2,2) on the first, leave the second at (2,1),
    // follow the second through (1,1) to (1,2), and change back to the first, which leads to the
    // start again: four vertices.
    for (int step = 0; step < maxSteps && count < maxOut; ++step) {
        const Polygon &self = polygons[cur], &other = polygons[1 - cur];
        const double tx = self.x[target], ty = self.y[target];
        // The crossing with the other polygon nearest to the present point.
        int crossedEdge = -1;
        double best = 0.0, cx = 0.0, cy = 0.0;
        for (int j = 0; j < other.n; ++j) {
            double ix, iy;
            if (Intersect_Segments(sx, sy, tx, ty, other.x[j], other.y[j], other.x[j + 1], other.y[j + 1],
                                   &ix, &iy) != 0)
                continue;
            const double distance = std::hypot(ix - sx, iy - sy);
            // Skips the crossing at which the walk now stands, which would otherwise be found
            // again without any progress.
            if (distance <= kEqual) continue;
            // Only where the walked edge leaves the other polygon.
            const double mx = ix + (tx - ix) * 1e-3, my = iy + (ty - iy) * 1e-3;
            // The probe lies a thousandth of the remaining way beyond the crossing. If it is still
            // strictly inside, the edge enters or merely touches there, and the walk goes on.
            if (Classify_Point(other.n, other.x, other.y, mx, my, 0.0) == 1) continue;
            if (crossedEdge < 0 || distance < best) {
                crossedEdge = j;
                best = distance;
                cx = ix;
                cy = iy;
            }
        }
        double nx = tx, ny = ty;
        if (crossedEdge >= 0) {
            nx = cx;
            ny = cy;
        }
        // Back at the start the outline is complete; the start is already stored and is not
        // repeated.
        if (std::fabs(nx - startX) < kEqual && std::fabs(ny - startY) < kEqual) break;
        xo[count] = nx;
        yo[count] = ny;
        ++count;
        sx = nx;
        sy = ny;
        if (crossedEdge >= 0) {
            cur = 1 - cur;
            // other was bound before cur changed, so it still means the polygon being changed to.
            // The walk heads for the end of the crossed edge.
            target = (crossedEdge + 1) % other.n;
        } else {
            target = (target + 1) % self.n;
        }
    }
    *no = count;
}
