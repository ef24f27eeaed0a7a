// The corbel's material set under the shipped German annex "Deutschland":
// the active annex is read from data/NAD and copied into the set.
#include "host/env.h"
#include "material/detailing.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "nad/nad_files.h"
#include "support/material/en_material_set.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class GermanAnnexSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *data = KVOGetEnv("DATA");
        if (data) keptData = data;
        hadData = data != nullptr;
        KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
        Reset_Active_Annex();
        Reset_German_EC2_Scratch();
        Reset_Material_Design_Overrides();
        Init_Material_Set(&set);
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Active_Annex();
        Reset_German_EC2_Scratch();
        KVOSetEnv("DATA", hadData ? keptData.c_str() : "", 1);
    }

    MaterialSet set{};
    std::string keptData;
    bool hadData = false;
};

TEST_F(GermanAnnexSetTest, C30B500BDerivesTheGermanValues) {
    Activate_Annex_By_Name("Deutschland");
    ASSERT_EQ(Get_Active_Annex_Loaded(), 1);
    ASSERT_EQ(Get_Active_Annex_NA_DE_Switch(), 1);
    kvo::test::Fill_En_Material_Set(&set, 9, kSteelB500B);
    ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    // DIN EN 1992-1-1/NA, NDP 3.1.6 (1)P: alpha_cc = 0.85 -> fcd = 0.85 * 30 / 1.5 = 17.0.
    EXPECT_EQ(set.annex->naDeSwitch, 1);
    EXPECT_DOUBLE_EQ(set.concretes[0].alphaCc, 0.85);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    EXPECT_NEAR(set.concretes[0].ecm, 22000.0 * std::pow(3.8, 0.3), 1e-9);
    EXPECT_NEAR(set.steels[0].fyd, 500.0 / 1.15, 1e-9);
    EXPECT_NEAR(set.xiLimit, 3.5 / (3.5 + 500.0 / 1.15 / 200.0), 1e-12);
    // Bond with the set's annex under NA-DE: alpha_ct = 1, a 300 mm zone; phi 16 in good bond
    // gives the same l_b,rqd as EN: 16/4 * 434.78 / 3.0413 = 571.8 mm.
    const double geometry[2] = {30, 20};
    int flags = 0;
    const double length =
        Get_Anchorage_Length(4, kSteelB500B, 500, set.gammaS, 9, 30, 2200, 0, set.gammaC, geometry, 1.6, 1, 1,
                             1, 10, nullptr, nullptr, 0, set.annex, &flags, nullptr);
    EXPECT_NEAR(length, 57.18394305873218, 1e-9);
    EXPECT_EQ(flags, 0);
    // Bent bars after Table 8.1DE: phi 20, cover 110 mm -> 15 phi.
    EXPECT_NEAR(Get_Bending_Roller_Diameter(4, 0, 1, 2.0, 11.0, 10, nullptr), 30.0, 1e-12);
}

} // namespace
