// Layered-section equilibrium: layers filled in order, the rest on the last
// layer, and tension/compression pairs beyond the limiting plane.
#include "section/layer_design.h"

#include "bending_fixture.h"
#include "section/section_forces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvo::test::Rectangle_Section;

ReinforcementLayerSet Layers(std::initializer_list<double> depths, double maxArea) {
    ReinforcementLayerSet set{};
    for (double z : depths) {
        set.z[set.layerCount] = z;
        set.maxArea[set.layerCount] = maxArea;
        ++set.layerCount;
    }
    set.stressLimit = kvo::test::kFyd;
    set.modulus = kvo::test::kEs * 0.001;
    return set;
}

struct LayerCase {
    CrossSection section = Rectangle_Section(0.3, 0.5, 0.05);
    SteelLaw law = kvo::test::B500_Law();
    StrainLimits limits{-3.5, 25.0, kvo::test::kEpsYd * 1000.0};

    int Run(const ReinforcementLayerSet &b, const ReinforcementLayerSet &a, double N, double M,
            LayerDesignResult *r) {
        return Design_Reinforcement_Layers(&section, &b, &a, &limits, &section.concrete, &law, &law, 1, N, M,
                                           1.0, 0, nullptr, nullptr, r);
    }

    // N and M of the designed plane with the areas placed as bars
    void Forces(const ReinforcementLayerSet &b, const ReinforcementLayerSet &a, const LayerDesignResult &r,
                bool topCompressed, double *N, double *M) {
        const double zLayer = topCompressed ? a.z[0] : b.z[0];
        double top, bottom;
        if (topCompressed) {
            top = r.epsEdge * 0.001;
            bottom = top + (r.epsLayer - r.epsEdge) * 0.001 * 0.5 / zLayer;
        } else {
            bottom = r.epsEdge * 0.001;
            top = bottom - (bottom - r.epsLayer * 0.001) * 0.5 / (0.5 - zLayer);
        }
        double areas[128], depths[128];
        int n = 0;
        for (int j = 0; j < a.layerCount; ++j)
            areas[n] = r.areaA[j], depths[n++] = a.z[j];
        for (int j = 0; j < b.layerCount; ++j)
            areas[n] = r.areaB[j], depths[n++] = b.z[j];
        CrossSection s = section;
        for (SteelLaw &l : s.steel)
            l = law;
        Get_Section_Forces(&s, areas, depths, n, top, bottom, 1, N, M);
    }
};

TEST(LayerDesign, NothingToDesign) {
    LayerCase c;
    const ReinforcementLayerSet a = Layers({0.45}, 1.0), b = Layers({0.05}, 1.0);
    LayerDesignResult r;
    EXPECT_EQ(c.Run(b, a, 0.0004, 0.0, &r), 1); // |N| rounds to 0 at 3 decimals
    EXPECT_EQ(r.areaA[0], 0.0);
    EXPECT_EQ(r.areaB[0], 0.0);
    EXPECT_EQ(r.epsEdge, 0.0);
}

TEST(LayerDesign, TensionLayersFillInOrder) {
    // 150 kNm needs about 8.7 cm2: the outer layer of 5 cm2 is full, the
    // next takes the rest, the third stays empty; the plane is in
    // equilibrium with the load (moment tolerance 0.001 kNm). The mirror
    // image under -150 kNm fills the top layers the same way.
    LayerCase c;
    const ReinforcementLayerSet bottomLayers = Layers({0.45, 0.40, 0.35}, 5e-4);
    const ReinforcementLayerSet topLayers = Layers({0.05, 0.10, 0.15}, 5e-4);
    for (double M : {150.0, -150.0}) {
        SCOPED_TRACE(M);
        const ReinforcementLayerSet &a = M > 0 ? bottomLayers : Layers({0.45}, 5e-4);
        const ReinforcementLayerSet &b = M > 0 ? Layers({0.05}, 5e-4) : topLayers;
        LayerDesignResult r;
        ASSERT_EQ(c.Run(b, a, 0.0, M, &r), 1);
        const double *tension = M > 0 ? r.areaA : r.areaB;
        EXPECT_DOUBLE_EQ(tension[0], 5e-4);
        EXPECT_GT(tension[1], 0.0);
        EXPECT_LT(tension[1], 5e-4);
        EXPECT_EQ(tension[2], 0.0);
        EXPECT_EQ((M > 0 ? r.areaB : r.areaA)[0], 0.0);
        double N, Mr;
        c.Forces(b, a, r, M > 0, &N, &Mr);
        EXPECT_NEAR(N, 0.0, 1e-6);
        EXPECT_NEAR(Mr, M, 0.0015);
        EXPECT_DOUBLE_EQ(r.epsEdge, -3.5);
        EXPECT_GT(r.concreteLever, 0.0);
    }
}

TEST(LayerDesign, RestGoesOntoTheLastLayer) {
    LayerCase c;
    const ReinforcementLayerSet a = Layers({0.45, 0.40, 0.35}, 1e-4), b = Layers({0.05}, 1e-4);
    LayerDesignResult r;
    EXPECT_EQ(c.Run(b, a, 0.0, 150.0, &r), 0);
    EXPECT_DOUBLE_EQ(r.areaA[0], 1e-4);
    EXPECT_DOUBLE_EQ(r.areaA[1], 1e-4);
    EXPECT_GT(r.areaA[2], 1e-4);
}

TEST(LayerDesign, PairsBeyondTheLimitingPlaneAreMirrorImages) {
    // 420 kNm exceeds the limiting plane (-3.5, 2.174): pairs of tension and
    // compression bars; the negative moment on the mirrored layers gives the
    // same areas.
    LayerCase c;
    const ReinforcementLayerSet bottom = Layers({0.45}, 1.0), top = Layers({0.05}, 1.0);
    LayerDesignResult pos, neg;
    ASSERT_EQ(c.Run(top, bottom, 0.0, 420.0, &pos), -1);
    ASSERT_EQ(c.Run(top, bottom, 0.0, -420.0, &neg), -1);
    EXPECT_GT(pos.areaB[0], 0.0);
    EXPECT_NEAR(pos.areaA[0], neg.areaB[0], 1e-12);
    EXPECT_NEAR(pos.areaB[0], neg.areaA[0], 1e-12);
    // the pair at f_yd with the lever 0.40 m carries the moment above the
    // limiting plane: its area is (420 - M_lim)/(0.40 f_yd)
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double xiLim = 3.5 / (3.5 + kvo::test::kEpsYd * 1000.0);
    const double mLim = alphaR * 0.3 * xiLim * 0.45 * kvo::test::kFcd * 0.45 * (1.0 - ka * xiLim);
    EXPECT_NEAR(pos.areaB[0], (420.0 - mLim) / (0.40 * kvo::test::kFyd), 1e-8);
}

// One plane, -2 per mille at the top and 10 at z = 0.45, given by its top
// and a layer or by any two points: the same layer areas and steel moment.
// A steel force of 600 kN all in a layer at 0.45 m is 600 0.45 = 270 kNm.
TEST(LayerDesign, LayerForcesOfOnePlaneFromTheTopOrTwoPoints) {
    LayerCase c;
    const double kappa = 12.0 / 0.45;
    struct Case {
        const char *what;
        ReinforcementLayerSet set;
        double moment; // < 0: somewhere between the two layers
    } cases[] = {
        {"one layer takes it all", Layers({0.45, 0.40}, 1.0), 270.0},
        {"the rest goes to the second layer", Layers({0.45, 0.40}, 1e-4), -1.0},
    };
    for (const Case &k : cases) {
        double fromTop = 0, fromPoints = 0, fromEdges = 0;
        const double mTop = Distribute_Layer_Force_From_Top(&k.set, &c.section.concrete, &c.law, -600.0, -2.0,
                                                            10.0, 0.45, &fromTop, 0, nullptr, nullptr);
        const double mEdges =
            Distribute_Layer_Force_From_Bottom(&k.set, &c.section.concrete, &c.law, -600.0, -2.0, 10.0, 0.0,
                                               0.45, &fromEdges, 0, nullptr, nullptr);
        const double mPoints = Distribute_Layer_Force_From_Bottom(&k.set, &c.section.concrete, &c.law, -600.0,
                                                                  -2.0 + kappa * 0.1, -2.0 + kappa * 0.3, 0.1,
                                                                  0.3, &fromPoints, 0, nullptr, nullptr);
        if (k.moment >= 0) {
            EXPECT_NEAR(mTop, k.moment, 1e-9) << k.what;
        } else { // between all at 0.40 m and all at 0.45 m
            EXPECT_TRUE(mTop > 600.0 * 0.40 && mTop < 270.0) << k.what << " " << mTop;
        }
        EXPECT_GT(fromTop, 0.0) << k.what;
        EXPECT_NEAR(mEdges, mTop, 1e-9) << k.what;
        EXPECT_NEAR(mPoints, mTop, 1e-9) << k.what;
        EXPECT_NEAR(fromEdges, fromTop, 1e-15) << k.what;
        EXPECT_NEAR(fromPoints, fromTop, 1e-15) << k.what;
    }
}

TEST(LayerDesign, CountsOutsideTheLimitsFail) {
    LayerCase c;
    ReinforcementLayerSet a = Layers({0.45}, 1.0), b = Layers({0.05}, 1.0);
    LayerDesignResult r;
    a.layerCount = 0;
    EXPECT_EQ(c.Run(b, a, 0.0, 100.0, &r), 0);
    a.layerCount = 65;
    EXPECT_EQ(c.Run(b, a, 0.0, 100.0, &r), 0);
}

} // namespace
