// The cross-section model: builders, circles, T sections and the centroid.
#include "section/section_model.h"

#include "bending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

double Strip_Area(const CrossSection &s) {
    double a = 0.0;
    for (int i = 0; i < s.stripCount; ++i)
        a += (s.stripBottom[i] - s.stripTop[i]) * (s.widthTop[i] + s.widthBottom[i]) / 2.0;
    return a;
}

TEST(SectionModel, DefaultsAndCentroid) {
    CrossSection s{};
    Init_Section_Defaults(&s);
    EXPECT_EQ(s.stripCount, 1);
    EXPECT_DOUBLE_EQ(s.height, 0.2);
    EXPECT_DOUBLE_EQ(s.concrete.fc, 17500.0);
    EXPECT_DOUBLE_EQ(s.steel[3].Es, 2.1e8);
    EXPECT_DOUBLE_EQ(s.designParam2, 100.0);
    EXPECT_DOUBLE_EQ(Get_Strip_Centroid_Depth(&s), 0.1);
    s.stripCount = 0;
    EXPECT_EQ(Get_Strip_Centroid_Depth(&s), 0.0);
}

TEST(SectionModel, CircleStripsHaveTheAreaOfTheCircle) {
    // The 128-corner polygon of the strips is enlarged so that its area is
    // pi r^2; a hollow circle loses pi ri^2 up to the chord discretisation.
    struct Case {
        double r, ri, tolerance;
    };
    const Case cases[] = {{0.3, 0.0, 1e-12}, {0.5, 0.0, 1e-12}, {0.4, 0.2, 2e-3}};
    for (const Case &c : cases) {
        CrossSection s{};
        Init_Section_Defaults(&s);
        EXPECT_EQ(Build_Circular_Strips(&s, c.r, c.ri), 1);
        const double R = 1.0002008339103527 * c.r;
        EXPECT_EQ(s.stripCount, 64);
        EXPECT_DOUBLE_EQ(s.height, 2.0 * R);
        EXPECT_DOUBLE_EQ(s.referenceDepth, R);
        EXPECT_DOUBLE_EQ(s.circleRadiusIncrease, R - c.r);
        const double exact = M_PI * (c.r * c.r - c.ri * c.ri);
        EXPECT_NEAR(Strip_Area(s), exact, c.tolerance * exact) << c.r << " " << c.ri;
        EXPECT_NEAR(Get_Strip_Centroid_Depth(&s), R, 1e-12);
        // width law reproduces the edge widths
        for (int i = 0; i < 64; ++i) {
            EXPECT_NEAR(s.widthBase[i] + s.widthSlope[i] * s.stripTop[i], s.widthTop[i], 1e-9);
            EXPECT_NEAR(s.widthBase[i] + s.widthSlope[i] * s.stripBottom[i], s.widthBottom[i], 1e-9);
        }
    }
}

TEST(SectionModel, TSectionCentroid) {
    // h 0.6, flange 0.15 x 0.9, web 0.3: flange 0.135 m2 at 0.075, web 0.135 at
    // 0.375 -> centroid 0.225.
    CrossSection s{};
    Init_Section_Defaults(&s);
    Build_T_Section(&s, 0.6, 0.15, 0.9, 0.3);
    EXPECT_EQ(s.stripCount, 2);
    EXPECT_NEAR(s.referenceDepth, 0.225, 1e-12);
    EXPECT_NEAR(Get_Strip_Centroid_Depth(&s), 0.225, 1e-12);
}

TEST(SectionModel, RectangleFromComponentAndMaterialSet) {
    kvo::test::ComponentSet m;
    CrossSection s{};
    Init_Section_Defaults(&s);
    // 40 cm deep, 30 cm wide, edge distances 5 cm, reference axis h/2
    ASSERT_EQ(Build_Section_From_Component(&s, 0, 40, 30, 0, 0, 0, 0, 5, 5, 20, &m.set), 1);
    EXPECT_EQ(s.stripCount, 1);
    EXPECT_DOUBLE_EQ(s.height, 0.4);
    EXPECT_DOUBLE_EQ(s.widthBase[0], 0.3);
    EXPECT_DOUBLE_EQ(s.referenceDepth, 0.2);
    EXPECT_EQ(s.layerCount, 2);
    EXPECT_DOUBLE_EQ(s.layerDepth[0], 0.35);
    EXPECT_DOUBLE_EQ(s.layerDepth[1], 0.05);
    EXPECT_EQ(s.layerArea[0], 0.0);
    EXPECT_EQ(s.layerArea[1], 0.0);
    EXPECT_DOUBLE_EQ(s.concrete.fc, 17000.0);
    EXPECT_DOUBLE_EQ(s.concrete.epsCu, -0.0035);
    EXPECT_DOUBLE_EQ(s.concrete.epsInitial, 0.0001);
    EXPECT_DOUBLE_EQ(s.concrete.fct, 2900.0);
    EXPECT_DOUBLE_EQ(s.steel[0].fy, 400000.0); // law 0 is the compression steel
    EXPECT_DOUBLE_EQ(s.steel[1].fy, 500000.0 / 1.15);
    EXPECT_DOUBLE_EQ(s.steel[3].k, 1.05);
    EXPECT_DOUBLE_EQ(s.steel[2].epsU, 0.025);
    EXPECT_DOUBLE_EQ(s.steel[2].Es, 2e8);
    EXPECT_DOUBLE_EQ(s.steel[1].epsXiLimit, 0.002174);
    EXPECT_EQ(s.steel[2].netSection, 1);

    // without tensile strength the tension fields keep what the section held
    m.set.concretes[0].fctm = 0.0;
    s.concrete.fct = 123.0;
    ASSERT_EQ(Build_Section_From_Component(&s, 0, 40, 30, 0, 0, 0, 0, 5, 5, 20, &m.set), 1);
    EXPECT_EQ(s.concrete.fct, 123.0);
}

TEST(SectionModel, ShapesAndRadiusIncrease) {
    kvo::test::ComponentSet m;
    CrossSection s{};
    Init_Section_Defaults(&s);
    // a circle leaves its radius increase on its own section only
    ASSERT_EQ(Build_Section_From_Component(&s, 3, 30, 0, 0, 0, 0, 0, 5, 5, 0, &m.set), 1);
    EXPECT_GT(s.circleRadiusIncrease, 0.0);
    EXPECT_DOUBLE_EQ(s.outerRingRadius, 0.25);
    EXPECT_DOUBLE_EQ(s.designParam3, -1.0);
    ASSERT_EQ(Build_Section_From_Component(&s, 2, 60, 20, 10, 60, 12, 40, 5, 5, 30, &m.set), 1);
    EXPECT_EQ(s.circleRadiusIncrease, 0.0);
    EXPECT_EQ(s.stripCount, 3);
    EXPECT_DOUBLE_EQ(s.stripTop[2], 0.48);
    EXPECT_DOUBLE_EQ(s.widthBase[2], 0.4);
    EXPECT_EQ(s.designParam3, 0.0);

    // unknown shapes change nothing
    for (int shape : {-1, 4}) {
        CrossSection before = s;
        EXPECT_EQ(Build_Section_From_Component(&s, shape, 40, 30, 0, 0, 0, 0, 5, 5, 20, &m.set), 0);
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
    }
}

} // namespace
