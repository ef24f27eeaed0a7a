// Geometry of the corbel drawing: extent, corbel face and upper edge, and the
// outline, for each of the five configurations; values worked out by hand.
#include <gtest/gtest.h>

#include <limits>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"

namespace {

using enum CorbelConfiguration;

struct Corbel {
    int system, execution, connection, indirect, atSlab;
    double h, b, d1, bw, lk, hk, a, hc, dh, alpha;
};

PositionModel Make_Model(const Corbel &c) {
    PositionModel m{};
    m.corbelSystem = c.system;
    m.corbelExecution = c.execution;
    m.corbelConnection = c.connection;
    m.loadTransfer = c.indirect;
    m.atSlab = c.atSlab;
    m.memberHeight = c.h;
    m.corbelWidth = c.b;
    m.memberAxisDistance = c.d1;
    m.memberWidth = c.bw;
    m.corbelLength = c.lk;
    m.corbelHeight = c.hk;
    m.tieAxisDistance = c.a;
    m.chamferHeight = c.hc;
    m.loadHeight = c.dh;
    m.inclinedBarAngle = c.alpha;
    m.reinforcementChoiceOn = 1;
    return m;
}

struct ExtentCase {
    const char *what;
    Corbel corbel;
    CorbelConfiguration configuration;
    double W, H, X0, Y0;
};

// 45 degrees makes t = tan(alpha) exactly 1, so the indirect-load rules give round numbers.
const ExtentCase kExtentCases[] = {
    // W = h + lk = 36 + 30; H = 2 hk + dh = 80 + 3; X0 = h; Y0 = hk/2 + dh = 20 + 3.
    {"column, direct", {0, 0, 1, 0, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45}, AtColumn, 66, 83, 36, 23},
    // H = max(2 hk, hk/2 + a + (h + lk - 2a) t) = max(80, 20 + 5 + 56) = 81;
    // Y0 = max(hk/2, a - hk + (h + lk - 2a) t) = max(20, 5 - 40 + 56) = 21.
    {"column, hanging load", {0, 0, 1, 1, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45}, AtColumn, 66, 81, 36, 21},
    // W = 1.5 h + lk = 90 + 30, H = h; X0 = 1.5 h, Y0 = h - hk.
    {"beam end, direct", {0, 0, 0, 0, 0, 60, 30, 5, 0, 30, 40, 5, 0, 0, 45}, AtBeam, 120, 60, 90, 20},
    // k = (hk - a)/t = 15 < lk - a = 25: rise (lk - k) t + a = 20 > h - hk = 10, so H = hk + 20 = 40;
    // Wi = (h - (d1 + a))/t + a = 25 < 1.5 h + lk = 75; X0 = W - lk = 45; Y0 = max(h - hk, 20) = 20.
    {"beam end, indirect", {0, 0, 0, 1, 0, 30, 30, 5, 0, 30, 20, 5, 0, 0, 45}, AtBeam, 75, 40, 45, 20},
    // The plate (dh = 4) keeps 0.6 cm of the page at 1:10 above it: Y0 = max(h - hk, 4 + 6) = 10.
    {"beam end, plate on top",
     {0, 0, 0, 0, 0, 45, 30, 5, 0, 30, 40, 5, 0, 4, 45},
     AtBeam,
     97.5,
     45,
     67.5,
     10},
    // W = lk + h, H = bw (depth of the beam); X0 = h, Y0 = bw - hk.
    {"beam corbel", {0, 1, 1, 0, 0, 30, 100, 5, 50, 25, 20, 5, 0, 0, 45}, BeamCorbel, 55, 50, 30, 30},
    // At a slab the flush beam is 1.2 b wide for b above 83.33: 120.
    {"beam corbel at a slab, wide",
     {0, 1, 1, 0, 1, 30, 100, 5, 50, 25, 20, 5, 0, 0, 45},
     BeamCorbel,
     145,
     50,
     120,
     30},
    // ... and 100 wide for a narrower corbel.
    {"beam corbel at a slab, narrow",
     {0, 1, 1, 0, 1, 30, 80, 5, 50, 25, 20, 5, 0, 0, 45},
     BeamCorbel,
     125,
     50,
     100,
     30},
    // W = max(1.5 h + lk, Wi) = 120, H = h; the corbel's corner is the origin.
    {"support corbel, direct",
     {1, 0, 0, 0, 0, 60, 30, 5, 0, 30, 25, 5, 0, 0, 45},
     SupportCorbel,
     120,
     60,
     0,
     0},
    // k = (hk - a)/t = 20 < lk - a = 25: rise (lk - k) t = 10 > h - (hk + d1) = 5, so H = hk + d1 + 10 = 40;
    // Wi = (h - (a + d1))/t + a = 30 < 1.5 h + lk = 82.5.
    {"support corbel, indirect",
     {1, 0, 0, 1, 0, 35, 30, 5, 0, 30, 25, 5, 0, 0, 45},
     SupportCorbel,
     82.5,
     40,
     0,
     0},
    // W = lk + bw, H = h; at a slab lk + 2 bw.
    {"support beam corbel",
     {1, 1, 0, 0, 0, 50, 100, 5, 40, 25, 20, 5, 0, 0, 45},
     SupportBeamCorbel,
     65,
     50,
     0,
     0},
    {"support beam corbel at a slab",
     {1, 1, 0, 0, 1, 50, 100, 5, 40, 25, 20, 5, 0, 0, 45},
     SupportBeamCorbel,
     105,
     50,
     0,
     0},
};

TEST(CorbelDrawingGeometry, ExtentAndOriginPerConfiguration) {
    for (const ExtentCase &c : kExtentCases) {
        SCOPED_TRACE(c.what);
        const PositionModel m = Make_Model(c.corbel);
        EXPECT_EQ(Get_Corbel_Configuration(m), c.configuration);
        double W = -1, H = -1;
        Get_Corbel_Drawing_Extent(&m, 0, &W, &H);
        EXPECT_DOUBLE_EQ(W, c.W);
        EXPECT_DOUBLE_EQ(H, c.H);
        CorbelDrawingGeometry g{};
        Get_Corbel_Drawing_Geometry(&m, 0, 10.0, &g);
        EXPECT_DOUBLE_EQ(g.W, c.W);
        EXPECT_DOUBLE_EQ(g.X0, c.X0);
        EXPECT_DOUBLE_EQ(g.Y0, c.Y0);
    }
}

TEST(CorbelDrawingGeometry, OutlineOfALoadCorbelAtAColumnWithAChamfer) {
    Corbel c{0, 0, 1, 0, 0, 36, 30, 5, 0, 30, 40, 5, 10, 3, 45};
    const PositionModel m = Make_Model(c);
    CorbelDrawingGeometry g{};
    Get_Corbel_Drawing_Geometry(&m, 0, 10.0, &g);
    // Face at 36, upper edge at 23: tip depth hk - hc = 30, column over the full height 83.
    const double x[8] = {36, 66, 66, 36, 36, 0, 0, 36};
    const double y[8] = {23, 23, 53, 63, 83, 83, 0, 0};
    ASSERT_EQ(g.outlineCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(g.outlineX[i], x[i]) << i;
        EXPECT_DOUBLE_EQ(g.outlineY[i], y[i]) << i;
    }
}

TEST(CorbelDrawingGeometry, OutlinesOfTheBeamEndAndTheSupportCorbel) {
    {
        // Beam of depth 60 whose lower edge is flush with the corbel's (y = 60).
        const PositionModel m = Make_Model({0, 0, 0, 0, 0, 60, 30, 5, 0, 30, 40, 5, 0, 0, 45});
        CorbelDrawingGeometry g{};
        Get_Corbel_Drawing_Geometry(&m, 0, 10.0, &g);
        const double x[7] = {90, 120, 120, 90, 0, 0, 90};
        const double y[7] = {20, 20, 60, 60, 60, 0, 0};
        ASSERT_EQ(g.outlineCount, 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(g.outlineX[i], x[i]) << i;
            EXPECT_DOUBLE_EQ(g.outlineY[i], y[i]) << i;
        }
    }
    {
        // Support beam corbel: the beam of width bw = 40 right of the nose, its depth h = 50.
        const PositionModel m = Make_Model({1, 1, 0, 0, 0, 50, 100, 5, 40, 25, 20, 5, 0, 0, 45});
        CorbelDrawingGeometry g{};
        Get_Corbel_Drawing_Geometry(&m, 0, 10.0, &g);
        const double x[6] = {25, 0, 0, 65, 65, 25};
        const double y[6] = {20, 20, 0, 0, 50, 50};
        ASSERT_EQ(g.outlineCount, 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(g.outlineX[i], x[i]) << i;
            EXPECT_DOUBLE_EQ(g.outlineY[i], y[i]) << i;
        }
    }
}

TEST(CorbelDrawingGeometry, PlateAndLoadPoint) {
    struct Case {
        const char *what;
        Corbel corbel;
        int hasPlate;
        double x1, x2, y1, y2, loadX, loadY;
    };
    const Case cases[] = {
        // Plate 36 + 12 -+ 5 on the upper edge 23, 3 thick; the load at its top.
        {"load corbel", {0, 0, 1, 0, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45}, 1, 43, 53, 20, 23, 48, 20},
        // Without a plate thickness the plate is a tenth of its length thick, under the support corbel
        // at lk - 12 = 18; the load at hk + dh = 25.
        {"support corbel", {1, 0, 0, 0, 0, 60, 30, 5, 0, 30, 25, 5, 0, 0, 45}, 1, 13, 23, 25, 26, 18, 25},
        // A hanging load has no plate; its point lies 0.3 cm of the page below the corbel: 21 + 40 + 3.
        {"hanging load", {0, 0, 1, 1, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45}, 0, 43, 53, 18, 21, 48, 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PositionModel m = Make_Model(c.corbel);
        m.bearingLength = 10;
        m.loadDistance = 12;
        CorbelDrawingGeometry g{};
        Get_Corbel_Drawing_Geometry(&m, 0, 10.0, &g);
        EXPECT_EQ(g.hasPlate, c.hasPlate);
        EXPECT_DOUBLE_EQ(g.plateX1, c.x1);
        EXPECT_DOUBLE_EQ(g.plateX2, c.x2);
        EXPECT_DOUBLE_EQ(g.plateY1, c.y1);
        EXPECT_DOUBLE_EQ(g.plateY2, c.y2);
        EXPECT_DOUBLE_EQ(g.loadX, c.loadX);
        EXPECT_DOUBLE_EQ(g.loadY, c.loadY);
    }
}

TEST(CorbelDrawingGeometry, ReinforcementExtentUsesCoversAndAnchorages) {
    // Column corbel with a hanging load, cv = 3, ch = 4, lbi = 30:
    // H = max(80, 20 + (3 + 30) + (66 - 8) * 1) = 111 in the reinforcement drawing, 81 in the system drawing.
    PositionModel m = Make_Model({0, 0, 1, 1, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45});
    m.reinforcement.coverVertical = 3;
    m.reinforcement.coverHorizontal = 4;
    m.reinforcement.chosenAnchorageInclined = 30;
    double W = 0, H = 0;
    Get_Corbel_Drawing_Extent(&m, 1, &W, &H);
    EXPECT_DOUBLE_EQ(W, 66);
    EXPECT_DOUBLE_EQ(H, 111);
    CorbelDrawingGeometry g{};
    Get_Corbel_Drawing_Geometry(&m, 1, 10.0, &g);
    // Y0 = max(20, 33 - 40 + 58) = 51.
    EXPECT_DOUBLE_EQ(g.Y0, 51);

    // Without the chosen reinforcement mode 1 gives the system drawing's extent.
    m.reinforcementChoiceOn = 0;
    Get_Corbel_Drawing_Extent(&m, 1, &W, &H);
    EXPECT_DOUBLE_EQ(W, 66);
    EXPECT_DOUBLE_EQ(H, 81);

    // The main tie's run into the member widens a support beam corbel: lk + e1s + z3 + lbt = 25 + 10 + 20
    // + 40.
    PositionModel s = Make_Model({1, 1, 0, 0, 0, 50, 100, 5, 40, 25, 20, 5, 0, 0, 45});
    s.reinforcement.mainTieLayerCount = 1;
    s.reinforcement.axisDistanceSuspension = 10;
    s.reinforcement.chosenAnchorageMainTie = 40;
    s.envLeverZ3 = 20;
    Get_Corbel_Drawing_Extent(&s, 1, &W, &H);
    EXPECT_DOUBLE_EQ(W, 95);
    EXPECT_DOUBLE_EQ(H, 50);
    Get_Corbel_Drawing_Extent(&s, 0, &W, &H);
    EXPECT_DOUBLE_EQ(W, 65);
}

TEST(CorbelDrawingGeometry, OnlyTheGivenOutputsAreWritten) {
    const PositionModel m = Make_Model({0, 0, 1, 0, 0, 36, 30, 5, 0, 30, 40, 5, 0, 3, 45});
    double W = std::numeric_limits<double>::quiet_NaN();
    Get_Corbel_Drawing_Extent(&m, 0, &W, nullptr);
    EXPECT_DOUBLE_EQ(W, 66);
    double H = -7;
    Get_Corbel_Drawing_Extent(&m, 0, nullptr, &H);
    EXPECT_DOUBLE_EQ(H, 83);
    Get_Corbel_Drawing_Extent(&m, 0, nullptr, nullptr);
}

} // namespace
