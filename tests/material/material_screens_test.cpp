// Pictures of the material sheets for a person to look at: written only when
// KVO_SCREENSHOT_DIR names a folder. Each sheet is shown as it opens; the
// picture is taken when its script runs out (the sheet then breaks off).
#include "foundation/version.h"
#include "host/env.h"
#include "host/testing.h"
#include "material/barcount.h"
#include "material/creep.h"
#include "material/material_sheet_rules.h"
#include "material/material_sheets.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace kvo::host;

class MaterialScreens : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        const char *dir = std::getenv("KVO_SCREENSHOT_DIR");
        if (!dir) GTEST_SKIP() << "set KVO_SCREENSHOT_DIR to write the pictures";
        folder = dir;
        KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
        HostTest::SetUp();
        Set_Message_Echo(false);
        Reset_Active_Annex();
        Reset_Material_Sheet();
        Reset_Free_Material_Sheet();
        Reset_Creep_Calculator_Sheet();
        Reset_Bar_Area_Calculator();
        Set_Norm_Edition_Switch(1);
        Init_Material_Set(&set);
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Active_Annex();
        HostTest::TearDown();
    }
    // The script runs dry inside the open sheet: the picture is taken there.
    void Shoot_When_Dry(const std::string &name) {
        const std::string path = folder + "/" + name;
        Set_Script_Failure_Handler([path](const std::string &) { Save_Screen_Png(path); });
        Script_Begin();
    }
    MaterialSet set{};
    std::string folder;
};

TEST_F(MaterialScreens, MaterialSheetUnderEn) {
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    Set_Material_Norm_Flags(&set, 4);
    set.factorKind = 0;
    set.gammaC = set.gammaS = 1.0;
    set.analysisLaw = 1;
    set.exposureClass = 3;
    set.concretes[0].classIndex = 9;
    set.concretes[0].density = 2200;
    set.concretes[0].creepCoefficient = 2.1;
    set.steels[0].classIndex = set.steels[1].classIndex = 4;
    ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    Shoot_When_Dry("material_sheet.png");
    EXPECT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, "Konsole"), 0);
    Script_End();
}

// DIN 1045-1 (8.08) under the German annex with one steel list (the shorter
// sheet), the modular-ratio law and a free concrete with its button.
TEST_F(MaterialScreens, MaterialSheetUnderDin1045OneSteel) {
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    Set_Material_Norm_Flags(&set, 5);
    Set_Norm_Edition_Switch(0);
    set.factorKind = 2;
    set.gammaC = 1.5;
    set.gammaS = 1.15;
    set.analysisLaw = 2;
    set.concretes[0].classIndex = 30;
    set.concretes[0].fck = 30;
    set.concretes[0].secondStrength = 0.85;
    set.concretes[0].density = 2200;
    set.steels[0].classIndex = set.steels[1].classIndex = 4;
    ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    Shoot_When_Dry("material_sheet_din_one_steel.png");
    EXPECT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 0, ""), 0);
    Script_End();
}

TEST_F(MaterialScreens, FreeConcreteSheet) {
    double fck = 45, second = 38.25, eps1 = 2, eps2 = 3.5, n = 2, e = 0, fctm = 0;
    Shoot_When_Dry("free_material_sheet.png");
    EXPECT_EQ(Run_Free_Material_Sheet(1, 1, 2200, &fck, &second, &eps1, &eps2, &n, &e, &fctm), 0);
    Script_End();
}

TEST_F(MaterialScreens, CreepCalculatorAndBarAreaCalculator) {
    double phi = 0, eps = 0, rh = 50, ac = 1200, u = 140, h0 = -1, t0 = 28, ratio = 1;
    int calcCreep = 1, calcShrink = 1, cementClass = 2;
    Shoot_When_Dry("creep_calculator.png");
    EXPECT_EQ(Run_Creep_Shrinkage_Calculator(0, &phi, &eps, &calcCreep, &calcShrink, &cementClass, &rh, &ac,
                                             &u, &h0, &t0, &ratio, 38, 30),
              0);
    Script_End();
    Shoot_When_Dry("bar_area_calculator.png");
    Script_Sheet_Type_Float(13, 3);
    EXPECT_EQ(Run_Bar_Area_Calculator(), -1.0);
    Script_End();
}

} // namespace
