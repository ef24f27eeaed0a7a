#include "foundation/geometry/intersect.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/ovan.h"

namespace {

TEST(Intersect, LinesCrossingParallelAndNearlyParallel) {
    struct Case {
        const char *what;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double x = 0, y = 0;
    };
    const Case cases[] = {
        // y = x meets y = 2 - x at (1, 1).
        {.what = "crossing",
         .x1 = 0,
         .y1 = 0,
         .x2 = 2,
         .y2 = 2,
         .x3 = 0,
         .y3 = 2,
         .x4 = 2,
         .y4 = 0,
         .result = 0,
         .x = 1,
         .y = 1},
        {.what = "two verticals",
         .x1 = 1,
         .y1 = 0,
         .x2 = 1,
         .y2 = 1,
         .x3 = 2,
         .y3 = 0,
         .x4 = 2,
         .y4 = 5,
         .result = 1},
        // Slopes 1 and 1.000001 differ by less than 0.00001.
        {.what = "nearly parallel",
         .x1 = 0,
         .y1 = 0,
         .x2 = 1,
         .y2 = 1,
         .x3 = 0,
         .y3 = 1,
         .x4 = 1,
         .y4 = 2.000001,
         .result = 1},
        // x = 3 against y = 0.5 x + 1: (3, 2.5).
        {.what = "vertical first",
         .x1 = 3,
         .y1 = -9,
         .x2 = 3,
         .y2 = 9,
         .x3 = 0,
         .y3 = 1,
         .x4 = 2,
         .y4 = 2,
         .result = 0,
         .x = 3,
         .y = 2.5},
        {.what = "vertical second",
         .x1 = 0,
         .y1 = 1,
         .x2 = 2,
         .y2 = 2,
         .x3 = 3,
         .y3 = -9,
         .x4 = 3,
         .y4 = 9,
         .result = 0,
         .x = 3,
         .y = 2.5},
    };
    for (const Case &c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result)
            << c.what;
        EXPECT_NEAR(x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.y, 1e-12) << c.what;
    }
}

TEST(Intersect, SegmentsMeetWithinHalfAUnitOfTheFifthDecimal) {
    struct Case {
        const char *what;
        double x3;
        int result;
    };
    // (0, 0)-(1, 0) against a vertical segment at x3 from y -1 to 1.
    const Case cases[] = {
        {"inside", 0.5, 1},
        {"at the end", 1.0, 1},
        {"4e-6 beyond the end", 1.000004, 1},
        {"1e-5 beyond the end", 1.00001, 0},
        {"far beyond", 2.0, 0},
    };
    for (const Case &c : cases) {
        double x = 0, y = 0;
        EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, c.x3, -1, c.x3, 1, &x, &y), c.result) << c.what;
        EXPECT_NEAR(x, c.x3, 1e-12) << c.what; // the lines' point is written in any case
    }
    double x = 5, y = 5;
    EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, 0, 0, 1, 0, &x, &y), 0); // collinear: parallel
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST(Intersect, RayReachesFarSegmentsAlsoFromLargeNegativeCoordinates) {
    double x = 0, y = 0;
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 500, -1, 500, 1, &x, &y), 1);
    EXPECT_NEAR(x, 500, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    // Behind the ray's start.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -500, -1, -500, 1, &x, &y), 0);
    // All coordinates negative: the largest signed coordinate would make a ray
    // of 10^6 that ends short of the segment 2*10^6 away.
    EXPECT_EQ(Intersect_Ray_Segment(-2e6, -1e6, -1.9e6, -1e6, 1e3, -1.1e6, 1e3, -0.9e6, &x, &y), 1);
    EXPECT_NEAR(x, 1e3, 1e-6);
    EXPECT_NEAR(y, -1e6, 1e-6);
}

TEST(Intersect, LineAgainstSegment) {
    const double xA[2] = {0, 1}, yA[2] = {0, 0};
    struct Case {
        const char *what;
        double xB[2], yB[2];
        int result;
        double x, y;
    };
    const Case cases[] = {
        {"collinear, off the line's span", {5, 6}, {0, 0}, 2, 0, 0},
        {"parallel, apart", {5, 6}, {1, 1}, 0, 0, 0},
        {"crossing beyond the line's points", {5, 5}, {-1, 1}, 1, 5, 0},
        {"segment ends short of the line", {5, 5}, {1, 2}, 0, 5, 0},
    };
    for (const Case &c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(Intersect_Line_Segment(&x, &y, xA, yA, c.xB, c.yB), c.result) << c.what;
        EXPECT_NEAR(x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.y, 1e-12) << c.what;
    }
}

TEST(Intersect, ParallelOverlapComparesBoundingBoxes) {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    EXPECT_EQ(Get_Parallel_Overlap(0, 0, 2, 2, 1, 1, 3, 3, &xl, &yl, &xh, &yh), 1);
    EXPECT_EQ(xl, 1);
    EXPECT_EQ(yl, 1);
    EXPECT_EQ(xh, 2);
    EXPECT_EQ(yh, 2);
    // A falling diagonal matches a rising one of the same box.
    EXPECT_EQ(Get_Parallel_Overlap(0, 0, 1, 1, 0, 1, 1, 0, &xl, &yl, &xh, &yh), 1);
    EXPECT_EQ(xl, 0);
    EXPECT_EQ(yh, 1);
    // Horizontal segments: only on the same height.
    EXPECT_EQ(Get_Parallel_Overlap(0, 2, 3, 2, 1, 2, 5, 2, &xl, &yl, &xh, &yh), 1);
    EXPECT_EQ(xl, 1);
    EXPECT_EQ(xh, 3);
    EXPECT_EQ(yl, 2);
    EXPECT_EQ(Get_Parallel_Overlap(0, 2, 3, 2, 1, 2.5, 5, 2.5, &xl, &yl, &xh, &yh), 0);
    // Touching x ranges count; separate ones and other slopes do not.
    EXPECT_EQ(Get_Parallel_Overlap(0, 0, 1, 1, 1, 1, 2, 2, &xl, &yl, &xh, &yh), 1);
    EXPECT_EQ(Get_Parallel_Overlap(0, 0, 1, 1, 2, 2, 3, 3, &xl, &yl, &xh, &yh), 0);
    EXPECT_EQ(Get_Parallel_Overlap(0, 0, 1, 1, 0, 0, 1, 2, &xl, &yl, &xh, &yh), 0);
}

// A fixture for the allocating forms: the result arrays are counted blocks.
class PolylineIntersect : public ::testing::Test {
  protected:
    void TearDown() override {
        Free_Counted(&px);
        Free_Counted(&py);
    }
    double *px = nullptr;
    double *py = nullptr;
};

const double kSquareX[] = {0, 1, 1, 0}, kSquareY[] = {0, 0, 1, 1};

TEST_F(PolylineIntersect, LineThroughSquareCornersCountsRepeatsOnlyAgainstThePreviousPoint) {
    const double xL[2] = {0, 1}, yL[2] = {0, 1};
    ASSERT_EQ(Intersect_Polyline_Line(4, kSquareX, kSquareY, 1, xL, yL, &px, &py), 3);
    const double ex[] = {0, 1, 0}, ey[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(px[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(py[i], ey[i], 1e-12) << i;
    }
    // A line that misses frees the arrays.
    const double xM[2] = {5, 6}, yM[2] = {0, 1};
    EXPECT_EQ(Intersect_Polyline_Line(4, kSquareX, kSquareY, 1, xM, yM, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
}

TEST_F(PolylineIntersect, SegmentThroughSquareDropsOnlyTheLastRepeatOfTheFirst) {
    ASSERT_EQ(Intersect_Polyline_Segment(4, kSquareX, kSquareY, 1, 0, 0, 1, 1, &px, &py), 3);
    const double ex[] = {0, 1, 1}, ey[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(px[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(py[i], ey[i], 1e-12) << i;
    }
}

TEST_F(PolylineIntersect, BoundedFormsStopAtTenPoints) {
    // A zigzag of 30 edges around y = 0, crossed by the x axis on every edge.
    std::vector<double> x, y;
    for (int i = 0; i <= 30; ++i) {
        x.push_back(i);
        y.push_back(i % 2 ? 1 : -1);
    }
    const double xL[2] = {0, 1}, yL[2] = {0, 0};
    double bx[10], by[10];
    EXPECT_EQ(Intersect_Polyline_Line_Bounded(31, x.data(), y.data(), 0, xL, yL, bx, by), 10);
    EXPECT_NEAR(bx[9], 9.5, 1e-12);
    EXPECT_EQ(Intersect_Polyline_Segment_Bounded(31, x.data(), y.data(), 0, -1, 0, 40, 0, bx, by), 10);
    EXPECT_EQ(Intersect_Polyline_Line(31, x.data(), y.data(), 0, xL, yL, &px, &py), 30);
    EXPECT_NEAR(px[29], 29.5, 1e-12);
}

TEST_F(PolylineIntersect, TwoPolylinesCountASharedVertexOnce) {
    // (0.5, -1) -> (0.5, 0) ends on the square's bottom edge; (0.5, 0) -> (2, 1.5),
    // y = x - 0.5, starts there again and leaves through the right edge at (1, 0.5).
    const double xP[] = {0.5, 0.5, 2}, yP[] = {-1, 0, 1.5};
    ASSERT_EQ(Intersect_Polylines(3, xP, yP, 0, 4, kSquareX, kSquareY, 1, &px, &py), 2);
    EXPECT_NEAR(px[0], 0.5, 1e-12);
    EXPECT_NEAR(py[0], 0, 1e-12);
    EXPECT_NEAR(px[1], 1, 1e-12);
    EXPECT_NEAR(py[1], 0.5, 1e-12);
    // Apart: nothing, and the arrays are released.
    const double xF[] = {5, 6}, yF[] = {5, 6};
    EXPECT_EQ(Intersect_Polylines(2, xF, yF, 0, 4, kSquareX, kSquareY, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
}

TEST(SelfCrossings, FigureEightAndConvexPolygon) {
    const double x8[] = {0, 1, 1, 0}, y8[] = {0, 1, 0, 1};
    EXPECT_EQ(Count_Self_Crossings(4, x8, y8, 1), 1);
    EXPECT_EQ(Count_Self_Crossings(4, kSquareX, kSquareY, 1), 0);
    // Open: the closing edge does not exist, so the figure-eight's crossing stays (edges 0 and 2).
    EXPECT_EQ(Count_Self_Crossings(4, x8, y8, 0), 1);
    // A vertex touching the inside of another edge counts: (1, 0) -> (1, 2) -> (2, 1) -> (0, 1).
    const double xt[] = {1, 1, 2, 0}, yt[] = {0, 2, 1, 1};
    EXPECT_EQ(Count_Self_Crossings(4, xt, yt, 0), 1);
}

} // namespace
