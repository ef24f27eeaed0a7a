// Axis distances of the chosen bars (minimum spacing (d1 + d2)/2 +
// max(20 mm, k1 d), EN 1992-1-1, 8.2(2), k1 = 1) and the class maps.
#include <gtest/gtest.h>

#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

TEST(ClassMaps, ListIndicesMapToTheLibraryClasses) {
    int light = -1;
    EXPECT_EQ(Map_Concrete_Class_Index(19, &light, 2200), 19);
    EXPECT_EQ(light, 0);
    EXPECT_EQ(Map_Concrete_Class_Index(20, &light, 2200), 5);
    EXPECT_EQ(light, 1);
    EXPECT_EQ(Map_Concrete_Class_Index(32, &light, 1800), 17);
    EXPECT_EQ(Map_Concrete_Class_Index(40, &light, 1800), 30);
    EXPECT_EQ(light, 1);
    EXPECT_EQ(Map_Concrete_Class_Index(40, &light, 2200), 30);
    EXPECT_EQ(light, 0);
    EXPECT_EQ(Map_Concrete_Class_Index(3, nullptr, 0), 3);
    EXPECT_EQ(Map_Steel_Class_Index(10), 10);
    EXPECT_EQ(Map_Steel_Class_Index(11), 13);
}

TEST_F(PositionTest, AxisDistancesOfTheBarGroups) {
    Use_Ec_Standard();
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    ReinforcementChoice r{};
    r.coverVertical = 3.0;
    r.coverHorizontal = 2.5;
    r.mainTieLayerCount = 2;
    r.mainTieBars[0] = r.mainTieBars[1] = 2;
    r.mainTieDiameter[0] = r.mainTieDiameter[1] = 7; // 16 mm
    const int single = 0;
    // Layer spacing 1.6 + max(2.0, 1.6) = 3.6; equal layers: centroid 1.8 below
    // the first; d_1k = 3.0 + 0.8 + 1.8 = 5.6.
    EXPECT_NEAR(Get_Main_Tie_Spacing(&r, 0, 1, 0, annex), 3.6, 1e-12);
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 0, 0, annex), 5.6, 1e-9);
    // With stirrups of 10 mm around it: 6.6; without, 3 bars above 1 (areas 3:1):
    // offset 3.6 / 4 = 0.9 -> 3.0 + 0.8 + 0.9 = 4.7.
    r.splitVertCount = 3, r.splitVertLegs = 2, r.splitVertDiameter = 4;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 0, 0, annex), 6.6, 1e-9);
    r.splitVertLegs = 1;
    r.mainTieBars[0] = 3;
    r.mainTieBars[1] = 1;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 0, 0, annex), 4.7, 1e-9);
    // A chosen layer spacing of 5 cm: offset 5 / 4 = 1.25 -> 5.05, rounded with 5/9 -> 5.1.
    r.layerSpacing = 5.0;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 0, 0, annex), 5.1, 1e-9);
    // Suspension: 4 stirrups of 14 mm, loops of 10 mm outside; spacing 1.4 + 2.0 = 3.4,
    // e_1 = 2.5 + 1.0 + 0.7 + 3 * 3.4 / 2 = 9.3.
    r.suspensionCount = 4, r.suspensionLegs = 2, r.suspensionDiameter = 6;
    r.anchorHorCount = 2, r.anchorHorLegs = 2, r.anchorHorDiameter = 4;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 1, 0, annex), 9.3, 1e-9);
    EXPECT_NEAR(Get_Min_Main_Tie_Spacing(&r, 1, annex), 3.4, 1e-12);
    // Inclined bars of 16 mm inside the stirrups: 3.0 + 1.4 + 0.8 = 5.2.
    r.inclinedCount = 1, r.inclinedLegs = 2, r.inclinedDiameter = 7;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &single, 2, 0, annex), 5.2, 1e-9);
    EXPECT_EQ(Get_Bar_Group_Axis_Distance(&r, &single, 3, 0, annex), 0);
    // A beam corbel has no bar half without a stirrup spacing.
    const int beam = 1;
    r.mainTieSpacing = 0;
    r.layerSpacing = 0;
    r.mainTieLayerCount = 1;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &beam, 0, 0, annex), 3.0, 1e-9);
    r.mainTieSpacing = 15, r.mainTieLegs = 2;
    EXPECT_NEAR(Get_Bar_Group_Axis_Distance(&r, &beam, 0, 0, annex), 3.8, 1e-9);
}

TEST_F(PositionTest, LargestLayerSpacingGoverns) {
    Use_Ec_Standard();
    ReinforcementChoice r{};
    r.mainTieLayerCount = 2;
    r.mainTieDiameter[0] = 7; // 16: 1.6 + 2.0
    r.mainTieDiameter[1] = 9; // 25: 2.5 + 2.5
    EXPECT_NEAR(Get_Min_Main_Tie_Spacing(&r, 0, Get_Active_EC2_Annex()), 5.0, 1e-12);
    r.mainTieLayerCount = 0;
    EXPECT_EQ(Get_Min_Main_Tie_Spacing(&r, 0, Get_Active_EC2_Annex()), 0);
}

} // namespace
