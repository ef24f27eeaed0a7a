/*
 * Checks the routines that cut, scale, grow, offset and thin polygons kept as parallel x and y
 * arrays, against small shapes whose results can be worked out by hand. Most cases change the
 * arrays in place and then hand them to one helper that compares them with a list of points.
 * Clipping instead fills arrays held by a fixture, which frees them after the test. Points are
 * compared by index, so a result that starts at another vertex fails even if the shape is the
 * same.
 */
#include "foundation/geometry/polybuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/ovan.h"

namespace {

struct Pt {
    double x, y;
};

// The size assertion keeps the loop inside the expected list. Being fatal only for this helper, it
// returns here and the calling test goes on.
void Expect_Points(const double *x, const double *y, int n, const std::vector<Pt> &expected,
                   const char *what) {
    ASSERT_EQ(static_cast<std::size_t>(n), expected.size()) << what;
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(x[i], expected[i].x, 1e-9) << what << " point " << i;
        EXPECT_NEAR(y[i], expected[i].y, 1e-9) << what << " point " << i;
    }
}

TEST(PolygonBuild, RectangleCorners) {
    double x[4], y[4];
    Get_Rectangle_Corners(4, 2, 0, 0, x, y);
    Expect_Points(x, y, 4, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}, "rectangle");
}

// Successive calls in one test receive the same two pointers, still holding the previous result;
// whatever they hold last is freed in TearDown, even after a failed expectation.
class Clip : public ::testing::Test {
  protected:
    void TearDown() override {
        Free_Counted(&px);
        Free_Counted(&py);
    }
    double *px = nullptr, *py = nullptr;
    int count = -1;
};

TEST_F(Clip, SquareHalvesByTheLinesDirection) {
    const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    // The line is given by two points and its direction picks the side kept. From (1, -1) to (1,
    // 3) the left side is x < 1; swapping the y values turns the line round and keeps x > 1.
    const double up[2] = {1, 1}, upY[2] = {-1, 3}, downY[2] = {3, -1};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, up, upY, &count, &px, &py), 1);
    Expect_Points(px, py, count, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, "left of an upward line");
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, up, downY, &count, &px, &py), 1);
    Expect_Points(px, py, count, {{1, 0}, {2, 0}, {2, 2}, {1, 2}}, "left of a downward line");
    const double farX[2] = {5, 5};
    // A return of 0 means the line cut nothing, yet the output arrays are still filled, here with
    // the whole square.
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, farX, upY, &count, &px, &py), 0);
    Expect_Points(px, py, count, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "all left of a line beyond it");
}

TEST_F(Clip, NonConvexPolygonCrossedSixTimes) {
    // A saw of three teeth down to y = 0 under a roof at y = 3, cut by y = 1
    // (left of the rightward line is above it). The line crosses six edges and
    // four vertices lie above it: ten points from seven, more than n + 2.
    const double x[] = {1, 2, 3, 4, 5, 6, 0}, y[] = {0, 2, 0, 2, 0, 3, 3};
    const double xL[2] = {-1, 7}, yL[2] = {1, 1};
    EXPECT_EQ(Clip_Polygon_By_Line(7, x, y, xL, yL, &count, &px, &py), 1);
    // Crossings at y = 1: halfway up the teeth (1.5, 2.5, 3.5, 4.5), a third of
    // the way up (5, 0) -> (6, 3) at 16/3, two thirds down (0, 3) -> (1, 0) at 2/3.
    Expect_Points(
        px, py, count,
        {{1.5, 1}, {2, 2}, {2.5, 1}, {3.5, 1}, {4, 2}, {4.5, 1}, {16.0 / 3, 1}, {6, 3}, {0, 3}, {2.0 / 3, 1}},
        "saw");
}

TEST(PolygonBuild, ScaleAndGrowAboutTheCentroid) {
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    // The centre is (1, 1), so with factor 2 the corner coordinate 0 becomes 1 + 2 * (0 - 1) = -1.
    Scale_Polygon_About_Centre(4, x, y, 2);
    Expect_Points(x, y, 4, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}, "scaled");
    double gx[] = {0, 2, 2, 0}, gy[] = {0, 0, 2, 2};
    // Here the last two arguments are distances, not factors: coordinates below the centroid drop
    // by 1 and those above it rise by 1.
    Grow_Polygon_About_Centroid(4, gx, gy, 1, 1);
    Expect_Points(gx, gy, 4, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}, "grown");
    // The apex of a triangle with centroid (0, 2/3) keeps its x.
    double tx[] = {-1, 1, 0}, ty[] = {0, 0, 2};
    Grow_Polygon_About_Centroid(3, tx, ty, 0.5, 0.5);
    Expect_Points(tx, ty, 3, {{-1.5, -0.5}, {1.5, -0.5}, {0, 2.5}}, "triangle grown");
}

TEST(PolygonBuild, OffsetAlongBisectors) {
    const double d = std::sqrt(2.0);
    double x[] = {-1, 1, 1, -1}, y[] = {-1, -1, 1, 1};
    // The distance runs along the corner's bisector. On a 45 degree diagonal a length of sqrt(2)
    // is 1 in x and 1 in y, so (-1, -1) goes to (-2, -2).
    Offset_Polygon_Along_Bisectors(4, x, y, d);
    Expect_Points(x, y, 4, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, "square");
    double tx[] = {-1, 1, 0}, ty[] = {0, 0, 2};
    Offset_Polygon_Along_Bisectors(3, tx, ty, 0.5);
    EXPECT_NEAR(tx[2], 0, 1e-12);
    EXPECT_NEAR(ty[2], 2.5, 1e-12);
}

TEST(PolygonBuild, MitreOffsets) {
    double ox[] = {0, 2, 2}, oy[] = {0, 0, 2};
    // A negative count marks an open polyline of that many points. Its ends move square to their
    // edges, while the corner goes to (1, 1), where the shifted lines y = 1 and x = 1 meet.
    EXPECT_EQ(Offset_Polyline_Mitre(ox, oy, -3, 1), 0);
    Expect_Points(ox, oy, 3, {{0, 1}, {1, 1}, {1, 2}}, "open polyline");
    double sx[] = {0, 2, 2, 0}, sy[] = {0, 0, 2, 2};
    // A positive count closes the outline. A positive offset goes to the left of the direction of
    // travel, which is inward for this counter-clockwise square.
    EXPECT_EQ(Offset_Polyline_Mitre(sx, sy, 4, 0.5), 0);
    Expect_Points(sx, sy, 4, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, "closed square");
    double one[] = {3}, oneY[] = {4};
    // One point has no direction to offset along: the result is 1 and the point stays.
    EXPECT_EQ(Offset_Polyline_Mitre(one, oneY, 1, 1), 1);
    EXPECT_EQ(one[0], 3);
    // 100 points of a straight line y = 0 move to y = 1: no limit on the count.
    std::vector<double> lx(100), ly(100, 0.0);
    for (int i = 0; i < 100; ++i)
        lx[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(Offset_Polyline_Mitre(lx.data(), ly.data(), -100, 1), 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(lx[static_cast<std::size_t>(i)], i, 1e-12) << i;
        EXPECT_NEAR(ly[static_cast<std::size_t>(i)], 1, 1e-12) << i;
    }
}

TEST(PolygonBuild, CleanUps) {
    double x[] = {0, 2, 2, 1, 1, 0}, y[] = {0, 0, 1, 1, 2, 2};
    EXPECT_EQ(Drop_Reflex_Vertices(6, x, y), 5);
    Expect_Points(x, y, 5, {{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}, "L without its reflex corner");
    double cx[] = {0, 0, 0}, cy[] = {0, 1, 0.5}; // straight runs stay
    EXPECT_EQ(Drop_Reflex_Vertices(3, cx, cy), 3);

    double dx[] = {0, 0, 1, 1, 0}, dy[] = {0, 0, 0, 0.000001, 0};
    // The last point repeats the first across the closing edge and is dropped too. Of the pair
    // 0.000001 apart the later point survives.
    EXPECT_EQ(Drop_Duplicate_Points(5, dx, dy), 2);
    Expect_Points(dx, dy, 2, {{0, 0}, {1, 0.000001}}, "duplicates");
    double ex[] = {4, 4}, ey[] = {4, 4}; // everything repeats: nothing is changed
    EXPECT_EQ(Drop_Duplicate_Points(2, ex, ey), 0);
    EXPECT_EQ(ex[1], 4);
}

} // namespace
