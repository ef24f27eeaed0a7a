// Masonry: f_k from the DIN 1053-100 table and from EN 1996-1-1, Eq. (3.1),
// the derived values, the record's completion, file block and print table.
#include "host/base/cp850.h"
#include "material/masonry.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Compares masonry strengths in MN/m² with hand values in three modes: the national table, EN
// 1996-1-1 with the German parameters, and EN 1996-1-1 without any, where the table steps in. The
// mode and the annex are shared state, so the fixture resets both around each test and its helpers
// switch the mode within one. The enumerators are positions in the class list, so k12 is 5 and not
// 12, and that position is also what a file block stores. The later tests take these strengths on
// through record completion, the file block and the printed table.
enum Class { k2, k4, k6, k8, k10, k12, k16, k20, k28, k36, k48, k60 };

class MasonryTest : public ::testing::Test {
  protected:
    // After these resets the national table is in force. Tests that call neither annex helper rely
    // on that.
    void SetUp() override {
        Reset_Active_Annex();
        Reset_Masonry_State();
    }
    void TearDown() override {
        Reset_Masonry_State();
        Reset_Active_Annex();
    }
    // EN 1996-1-1 with the German annex's parameters.
    void Use_German_Annex() {
        // The active annex is filled before it is selected for masonry. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        Set_EC6_Annex_Defaults_DE(Get_Active_EC6_Annex());
        ASSERT_NE(Select_Masonry_Annex(kMasonryStandardEn1996), nullptr);
        Allow_Masonry_Annex_Values(0);
    }
    // EN 1996-1-1 without national parameters.
    void Use_Bare_En() {
        Set_EC6_Annex_Defaults_DE(Get_Active_EC6_Annex());
        // The switch is cleared after the defaults are written and before the selection, which
        // leaves an EN annex without national values. The last call must then report 0.
        Get_Active_EC6_Annex()->naDeSwitch = 0;
        Select_Masonry_Annex(kMasonryStandardEn1996);
        ASSERT_EQ(Allow_Masonry_Annex_Values(0), 0);
    }
    // A sub of -1 means a unit kind that is not named. The text goes to a local buffer and is
    // copied out only on request, while a null tableUsed is passed straight on.
    static double Fk(unsigned s, unsigned m, unsigned u, unsigned h, int sub = -1, int halve = 0,
                     int joint = 0, std::string *text = nullptr, int *tableUsed = nullptr) {
        char buffer[kMasonryTextSize];
        const double fk = Get_Masonry_Strength_Fk(s, m, u, h, sub, halve, joint, buffer, tableUsed);
        if (text) *text = buffer;
        return fk;
    }
};

TEST_F(MasonryTest, NationalTableWithItsExceptions) {
    struct Case {
        unsigned s, m, u, h;
        double fk;
    };
    // The row that starts with a bare 12 means position 12, one past k60 at 11, and not class 12.
    // Positions beyond the lists give 0, the same result as a combination without a table value.
    const Case cases[] = {
        {k12, kMortarIII, kUnitClay, kShapeSolid, 5.6},
        {k12, kMortarDM, kUnitClay, kShapeSolid, 5.6},            // thin bed: the group III value
        {k12, kMortarDM, kUnitCalciumSilicate, kShapeSolid, 6.9}, // solid calcium-silicate keeps its own
        {k12, kMortarDM, kUnitCalciumSilicate, kShapePerforated, 5.6},
        {k60, kMortarDM, kUnitClay, kShapeSolid, 0.0}, // no value in the table
        {k4, kMortarLM21, kUnitClay, kShapeSolid, 1.5},
        {k4, kMortarLM36, kUnitCalciumSilicate, kShapeSolid, 2.2},
        {k2, kMortarLM21, kUnitClay, kShapeSolid, 1.2},
        {k2, kMortarLM21, kUnitConcrete, kShapeSolid, 1.2}, // the table's own value
        {k6, kMortarLM21, kUnitClay, kShapeSolid, 2.2},
        {k20, kMortarIIIa, kUnitConcrete, kShapeHollowBlock, 9.4},
        {12, kMortarIII, kUnitClay, kShapeSolid, 0.0}, // beyond the lists
        {k12, 8, kUnitClay, kShapeSolid, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.m << " " << c.u);
        // The x must be replaced by an empty string. The buffer in Fk is not initialised, so the
        // function has to terminate it even when it has nothing to say.
        std::string text = "x";
        EXPECT_DOUBLE_EQ(Fk(c.s, c.m, c.u, c.h, -1, 0, 0, &text), c.fk);
        EXPECT_EQ(text, ""); // the national mode writes no text
    }
    // Unit type 5 lies past the known types, so no exception applies and the table value 3.3 comes
    // back unchanged.
    EXPECT_DOUBLE_EQ(Adjust_Masonry_Table_Strength(k12, kMortarDM, 5, 3.3, kShapeSolid), 3.3);
}

TEST_F(MasonryTest, EnFormulaByHand) {
    Use_German_Annex();
    struct Case {
        const char *what;
        unsigned s, m, u, h;
        int sub, halve, joint;
        double fk;
    };
    // The unit strength is 1.25 times the class, so classes 2, 8 and 36 give 2.5, 10 and 45, and
    // limits are applied before the power is taken. For the first row 15^0.585 = 4.875 and
    // 10^0.162 = 1.452, times 0.95 gives 6.726. Halving multiplies by 0.5 and a longitudinal joint
    // by 0.8. The thin-bed and LM21 rows have no mortar term.
    const Case cases[] = {
        // Clay, solid, f_b = 1.25 * 12 = 15, f_m = 10 (III): 0.95 * 15^0.585 * 10^0.162.
        {"clay solid III", k12, kMortarIII, kUnitClay, kShapeSolid, -1, 0, 0, 6.725692258938646},
        {"halved", k12, kMortarIII, kUnitClay, kShapeSolid, -1, 1, 0, 3.362846129469323},
        {"longitudinal joint", k12, kMortarIII, kUnitClay, kShapeSolid, -1, 0, 1, 0.8 * 6.725692258938646},
        // Calcium-silicate, perforated, f_b = 10, f_m = 5 (IIa): K 0.79 from f_b 10 on: 0.79 * 10^0.585 *
        // 5^0.162.
        {"calcium-silicate perforated IIa", k8, kMortarIIa, kUnitCalciumSilicate, kShapePerforated, -1, 0, 0,
         3.9433037520268495},
        // Clay, perforated, f_b = 2.5 raised to 5: 0.70 * 5^0.605 * 10^0.189.
        {"clay below the minimum", k2, kMortarIII, kUnitClay, kShapePerforated, -1, 0, 0, 2.8640123912985795},
        // Lightweight concrete, hollow block, f_b = 45 lowered to 30: 0.74 * 30^0.63 * 10^0.1.
        {"lightweight concrete above the maximum", k36, kMortarIII, kUnitLightweightConcrete,
         kShapeHollowBlock, -1, 0, 0, 7.939956264247011},
        // Thin-bed mortar (Eq. (3.2)), clay kind 14, class 12: 0.70 * 15^0.70.
        {"clay thin bed", k12, kMortarDM, kUnitClay, kShapeSolid, 14, 0, 0, 4.659742536032588},
        {"kind 39 as 14", k12, kMortarDM, kUnitClay, kShapeSolid, 39, 0, 0, 4.659742536032588},
        // The joint does not reduce thin-bed mortar.
        {"thin bed with joint", k12, kMortarDM, kUnitClay, kShapeSolid, 14, 0, 1, 4.659742536032588},
        // Aerated solid units in thin bed, f_b = 5: alpha 0.75: 0.9 * 5^0.75.
        {"aerated thin bed", k4, kMortarDM, kUnitAerated, kShapeSolid, -1, 0, 0, 3.0093313723938993},
        // Lightweight mortar LM21 with clay, f_b = 7.5 (not below): 0.81 * 7.5^0.459.
        {"clay LM21", k6, kMortarLM21, kUnitClay, kShapeSolid, -1, 0, 0, 0.81 * std::pow(7.5, 0.459)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Fk(c.s, c.m, c.u, c.h, c.sub, c.halve, c.joint), c.fk, 1e-12);
    }
}

TEST_F(MasonryTest, EnTextsNameTheFormulaAndTheLimits) {
    Use_German_Annex();
    std::string text;
    // It starts at -1 so that the 0 expected below must have been written by the call.
    int tableUsed = -1;
    Fk(k12, kMortarIII, kUnitClay, kShapeSolid, -1, 0, 0, &text, &tableUsed);
    EXPECT_EQ(tableUsed, 0);
    EXPECT_EQ(
        text,
        std::string(" Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"_cp
                    " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 6.73 MN/m², K = 0.95, ║ = 0.585, "_cp
                    "f╬\\bk╬r = 15.00 MN/m², ╗ = 0.162, f╬\\m╬r = 10.00 MN/m²\n"_cp));

    Fk(k2, kMortarIII, kUnitClay, kShapePerforated, -1, 0, 0, &text);
    // Perforated clay of an unnamed kind: approximate, then the note naming classes 2 and 4.
    EXPECT_NE(text.find(" Es werden ähnliche Festigkeiten verwendet.\n"_cp), std::string::npos);
    // The note can name class 4 because its unit strength, 1.25 * 4 = 5, is exactly the minimum;
    // class 2 has only 2.5.
    EXPECT_NE(text.find(" Achtung: f╬\\bk╬r(SFK 2) = 2.50 MN/m² < min f╬\\bk╬r(SFK 4) = 5.00 MN/m² !!\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find("K = 0.70, ║ = 0.605"_cp), std::string::npos);

    // f_b 45 is lowered to 30 without a note: no class has 30 as its unit strength.
    Fk(k36, kMortarIII, kUnitLightweightConcrete, kShapeHollowBlock, -1, 0, 0, &text);
    // A unit strength of 30 would need class 24, which the list does not have between 20 and 28.
    EXPECT_NE(text.find("f╬\\bk╬r = 30.00 MN/m²"_cp), std::string::npos);
    EXPECT_EQ(text.find("Hinweis"), std::string::npos);
    // The maximum 15 of kinds 4 and 5 is class 12's.
    Fk(k20, kMortarIII, kUnitClay, kShapeSolid, 4, 0, 0, &text);
    // Class 20 gives 25, which is lowered to 15 = 1.25 * 12.
    EXPECT_NE(text.find(" Hinweis: f╬\\bk╬r(SFK 20) = 25.00 MN/m² > max f╬\\bk╬r(SFK 12) = 15.00 MN/m²\n"_cp),
              std::string::npos);

    // The setting holds for the calls that follow, so it comes after the comparisons with the
    // marked-up text.
    Set_Masonry_Plain_Text(1);
    Fk(k12, kMortarIII, kUnitClay, kShapeSolid, -1, 0, 0, &text);
    EXPECT_NE(
        text.find(" fk = K*fbk^║*fm^╗ = 6.73 MN/m², K = 0.95, ║ = 0.585, fbk = 15.00 MN/m², ╗ = 0.162, "_cp
                  "fm = 10.00 MN/m²\n"_cp),
        std::string::npos);
}

TEST_F(MasonryTest, EnWithoutParametersFallsBackToTheTable) {
    Use_German_Annex();
    std::string text;
    // It starts at 0, the opposite of what is expected, so the fallback has to set it to 1.
    int tableUsed = 0;
    // Aerated perforated units: EN 1996 has no set; the table gives 5.6 for class 12, group III.
    EXPECT_DOUBLE_EQ(Fk(k12, kMortarIII, kUnitAerated, kShapePerforated, -1, 0, 0, &text, &tableUsed), 5.6);
    EXPECT_EQ(tableUsed, 1);
    EXPECT_EQ(text, std::string(
                        " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                        " ** diese Kombination aus Stein und Mörtel ** \n"_cp
                        " nicht vorgesehen ist.\n"
                        " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n"_cp));
    // Mortar group I with clay hollow blocks: three reasons.
    Fk(k12, kMortarI, kUnitClay, kShapeHollowBlock, -1, 0, 0, &text);
    // The second search finds the first reason in the text. Equal positions require the list to
    // open with the mortar group, followed by the unit and then the combination.
    EXPECT_EQ(text.find(" ** Mörtelgruppe I ** \n ** Mauerziegel als Hohlblockstein ** \n"_cp
                        " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n"_cp),
              text.find(" ** "));

    Use_Bare_En();
    // The same combination gives 0 in the national mode but 14.0 here, so the fallback is not
    // interchangeable with a call in national mode.
    EXPECT_DOUBLE_EQ(Fk(k60, kMortarDM, kUnitClay, kShapeSolid, -1, 0, 0, &text, &tableUsed), 14.0);
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the text's beginning.
    EXPECT_EQ(text.rfind(" Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                         " kein entsprechender nationaler Anhang vorgegeben ist.\n",
                         0),
              0u);
    EXPECT_EQ(tableUsed, 1);
    // Values that depend on national parameters are 0 in this mode, so a caller has to be ready
    // for a zero strength or modulus.
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Strength(k12), 0.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_E_Modulus(5.0, kUnitClay), 0.0);
    // Without national values the flexural strengths of EN 1996-1-1 apply.
    EXPECT_DOUBLE_EQ(Get_Masonry_Flexural_Strength_Parallel(kUnitClay, kMortarDM), 0.15);
    EXPECT_DOUBLE_EQ(Get_Masonry_Flexural_Strength_Perpendicular(kUnitAerated, kMortarLM36), 0.15);
}

TEST_F(MasonryTest, DerivedValuesByMode) {
    // National mode.
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Strength(k12), 12.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Shear_Strength(kMortarI), 0.02);
    EXPECT_DOUBLE_EQ(Get_Masonry_E_Modulus(5.0, kUnitLightweightConcrete), 1600 * 5.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Tensile_Strength(kShapeSolid, 12.0, kUnitClay), 0.04 * 12.0);
    double companion = 0;
    // The function returns the creep coefficient and hands its companion value out through the
    // pointer.
    EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Values(kUnitAerated, kMortarIII, &companion), 1.5);
    EXPECT_DOUBLE_EQ(companion, 10.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_K0_Factor(0.05), 1.25);
    // The 9.0 is a marker that shows when the caller's own value is used. Situation 3 returns it,
    // 1 gives the fixed 1.3 and -1 gives 1.0. The reduction factor below ignores it for situation
    // 0 and is 0 for -1.
    EXPECT_DOUBLE_EQ(Get_Masonry_Partial_Factor(1, 9.0), 1.3);
    EXPECT_DOUBLE_EQ(Get_Masonry_Partial_Factor(-1, 9.0), 1.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Partial_Factor(3, 9.0), 9.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(0, 9.0), 0.85);
    EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(-1, 9.0), 0.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Flexural_Strength_Parallel(kUnitClay, kMortarII), 0.0);

    // From here on the same calls run under the annex. The national expectations above would fail
    // after this switch, so the two halves cannot be mixed.
    Use_German_Annex();
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Strength(k12), 15.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Shear_Strength(kMortarI), 0.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_E_Modulus(5.0, kUnitAerated), 550 * 5.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Tensile_Strength(kShapeSolid, 15.0, kUnitClay), 0.032 * 15.0);
    // Aerated units: 0.0656 f_b / (sqrt(0.04 f_b) + 0.7) = 0.0656 * 4 / (0.4 + 0.7).
    EXPECT_NEAR(Get_Masonry_Unit_Tensile_Strength(kShapeSolid, 4.0, kUnitAerated), 0.2624 / 1.1, 1e-15);
    EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Values(kUnitAerated, kMortarIII, &companion), 0.5);
    EXPECT_DOUBLE_EQ(companion, 20.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Values(kUnitClay, kMortarLM36, &companion), 2.0);
    EXPECT_DOUBLE_EQ(companion, 10.0);
    // An unknown unit type clears the companion too, so the 10 left by the previous call does not
    // survive.
    EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Values(5, kMortarIII, &companion), 0.0);
    EXPECT_DOUBLE_EQ(companion, 0.0);
    // k0 = 1 / (3 A + 0.7) for a small wall: A = 0.05 m2 gives 1 / 0.85.
    EXPECT_DOUBLE_EQ(Get_Masonry_K0_Factor(0.05), 1.0 / 0.85);
    // The formula reaches 1 at A = 0.1 m² and would fall to 0.77 at 0.2, but the factor is not
    // allowed below 1. An area of 0 also gives 1 and not 1 / 0.7.
    EXPECT_DOUBLE_EQ(Get_Masonry_K0_Factor(0.2), 1.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_K0_Factor(0.0), 1.0);

    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(8, kMortarDM), 15.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(9, kMortarDM), 16.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(13, kMortarIII), 24.0);
    // Density index 13 is the last with a weight. Index 14 gives 0, and the record check further
    // down rejects it.
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(14, kMortarIII), 0.0);
    EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Type_Coefficient(4), 0.25);
    EXPECT_DOUBLE_EQ(Get_Masonry_Table_Value(17, 5), 4.7);
    EXPECT_DOUBLE_EQ(Get_Masonry_Table_Value(25, 3), 3.7);
    EXPECT_DOUBLE_EQ(Get_Masonry_Table_Value(16, 3), 0.0);
}

TEST_F(MasonryTest, BasementWallMinimumLoad) {
    struct Case {
        double d, he, load;
    };
    // The value is interpolated over both thickness and height. The first row hits a grid point,
    // so it needs no interpolation. A thickness of 100 or 600 mm lies outside the rows and takes
    // the nearest one, so 100 mm at 0.5 m gives the corner value 6.
    const Case cases[] = {
        {300, 1.5, 15},
        // Row 240: 6 + 0.5 (20 - 6) = 13, row 300: 3 + 0.5 (15 - 3) = 9; at 270: 11.
        {270, 1.25, 11},
        {600, 3.0, 30},
        {100, 0.5, 6},
        // Rows 365 and 490 at 2.25: 32.5 and 22.5; at 427.5 mm: 27.5.
        {427.5, 2.25, 27.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(Get_Basement_Wall_Min_Load(c.d, c.he), c.load, 1e-12);
    }
}

TEST_F(MasonryTest, RecordCompletion) {
    MasonryRecord r;
    ASSERT_EQ(Init_Masonry_Record(&r), 0);
    EXPECT_EQ(r.unitSubKind, -1);
    EXPECT_EQ(Init_Masonry_Record(nullptr), 1);
    // National: clay hollow blocks, class 12, group III.
    r.strengthClass = k12;
    r.mortarGroup = kMortarIII;
    // The negative coefficient asks for the table value, and completion replaces it with 1.0 and
    // sets the companion to 10.
    r.creepCoefficient = -1;
    ASSERT_EQ(Complete_Masonry_Record(&r), 0);
    EXPECT_STREQ(r.strengthClassName, "12");
    EXPECT_STREQ(r.mortarGroupName, "III");
    EXPECT_STREQ(r.unitTypeName, "Mauerziegel");
    EXPECT_STREQ(r.unitShapeName, "Hohlblockstein");
    EXPECT_DOUBLE_EQ(r.fk, 5.6);
    EXPECT_DOUBLE_EQ(r.modulusE, 1100 * 5.6);
    EXPECT_DOUBLE_EQ(r.fbk, 12.0);
    EXPECT_DOUBLE_EQ(r.fbt, 0.025 * 12.0);
    EXPECT_DOUBLE_EQ(r.fvk0, 0.22);
    EXPECT_DOUBLE_EQ(r.creepCoefficient, 1.0);
    EXPECT_DOUBLE_EQ(r.creepCompanion, 10.0);
    EXPECT_DOUBLE_EQ(r.k0, 1.25);
    EXPECT_DOUBLE_EQ(r.gammaM0, 1.5);
    EXPECT_DOUBLE_EQ(r.reductionFactor, 0.85);
    // The partial factor includes k0: 1.5 * 1.25 = 1.875, so the design strength below is 0.85 *
    // 5.6 / 1.875, about 2.54.
    EXPECT_DOUBLE_EQ(r.gammaM, 1.875);
    EXPECT_DOUBLE_EQ(r.fd, 0.85 * 5.6 / 1.875);
    // No value in the table: the completion fails.
    r.strengthClass = k60;
    r.mortarGroup = kMortarDM;
    EXPECT_EQ(Complete_Masonry_Record(&r), 1);
    r.densityClass = 14;
    EXPECT_EQ(Check_Masonry_Record(&r), 1);
    EXPECT_EQ(Complete_Masonry_Record(&r), 1);
    // Given values.
    Init_Masonry_Record(&r);
    // In mode 1 the strengths come from the caller and not from class and mortar. Strength and
    // modulus alone are not enough: until fbk is set, the check and the completion both return 1.
    r.mode = 1;
    r.fk = 4.0;
    r.modulusE = 4000;
    EXPECT_EQ(Check_Masonry_Record(&r), 1);
    EXPECT_EQ(Complete_Masonry_Record(&r), 1);
    r.fbk = 10;
    EXPECT_EQ(Check_Masonry_Record(&r), 0);
    ASSERT_EQ(Complete_Masonry_Record(&r), 0);
    // Given values belong to no mortar group, so the name becomes dashes. The creep values are
    // still filled in, with 1.5 and 10.
    EXPECT_STREQ(r.mortarGroupName, "---");
    EXPECT_DOUBLE_EQ(r.creepCoefficient, 1.5);
    EXPECT_DOUBLE_EQ(r.creepCompanion, 10.0);
}

// Runs one hand-written block through the reader. The outcome is delivered through result and r;
// the returned string is merely the input block.
std::string Write_Read(const std::string &block, MasonryRecord *r, int *result) {
    std::FILE *f = std::tmpfile();
    std::fputs(block.c_str(), f);
    std::rewind(f);
    *result = Read_Masonry_Record(f, r);
    std::fclose(f);
    return block;
}

TEST_F(MasonryTest, FileBlockRoundTrip) {
    Use_German_Annex();
    MasonryRecord r;
    Init_Masonry_Record(&r);
    r.strengthClass = k12;
    r.mortarGroup = kMortarIII;
    ASSERT_EQ(Complete_Masonry_Record(&r), 0);
    std::FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Masonry_Record(f, &r), 0);
    std::rewind(f);
    // The array is zeroed and one byte is kept back from the read, so the bytes end as a string
    // that can be compared.
    char bytes[400] = {};
    EXPECT_GT(std::fread(bytes, 1, sizeof bytes - 1, f), 0u);
    // Clay hollow blocks of an unnamed kind: K 0.79 (f_b 15), 0.79 * 15^0.585 * 10^0.162.
    const double fk = 0.79 * std::pow(15, 0.585) * std::pow(10, 0.162);
    char expected[400];
    // The second line holds the positions of k12 and kMortarIII. The values after it begin with k0
    // and the partial factor, followed by fk, the reduction factor, the modulus, fbk, fbt and
    // fvk0, and the last line is the mode. Numbers are written with six decimals.
    std::snprintf(expected, sizeof expected,
                  " 0\n 5 3\n 1.000000 1.500000 %f 0.850000 %f 15.000000 0.300000 0.220000\n 0\n", fk,
                  1100 * fk);
    EXPECT_STREQ(bytes, expected);
    std::rewind(f);
    MasonryRecord back;
    ASSERT_EQ(Read_Masonry_Record(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.strengthClass, r.strengthClass);
    EXPECT_EQ(back.mortarGroup, r.mortarGroup);
    // Six decimals in the file could not bring fk back to within 1e-12. In mode 0 the reader
    // therefore has to derive it again from class and mortar, and the stored value does not decide
    // the result.
    EXPECT_NEAR(back.fk, r.fk, 1e-12);
    EXPECT_NEAR(back.fd, r.fd, 1e-12);

    int result = 0;
    Write_Read(" 1\n 5 3\n 1 1.5 5.6 0.85 6160 15 0.3 0.22\n 0\n", &back, &result);
    EXPECT_EQ(result, 1); // a newer block
    Write_Read(" 0\n 5 3\n 1 1.5 0 0.85 6160 15 0.3 0.22\n 1\n", &back, &result);
    EXPECT_EQ(result, 1); // given values without fk
    Write_Read(" 0\n 5 3\n 1 1.5 5.6 0.85\n", &back, &result);
    EXPECT_EQ(result, 1); // cut short
    Write_Read(" 0\n -1 3\n 1 1.5 5.6 0.85 6160 15 0.3 0.22\n 0\n", &back, &result);
    EXPECT_EQ(result, 1); // a negative class
    Write_Read(" 0\n 5 3\n 1 1.5 5.6 0.85 6160 15 0.3 0.22\n 1\n", &back, &result);
    EXPECT_EQ(result, 0);
    // In mode 1 the stored values do count: k0 is 1 and the partial factor 1.5, so fd = 0.85 * 5.6
    // / 1.5, about 3.17.
    EXPECT_DOUBLE_EQ(back.fd, 0.85 * 5.6 / 1.5);
}

TEST_F(MasonryTest, PrintTable) {
    Use_Bare_En(); // flexural strengths are shown, with the EN texts of the legend
    MasonryRecord r;
    Init_Masonry_Record(&r);
    // With given values the table has no class or mortar to name, so those two columns show
    // dashes.
    r.mode = 1;
    r.fk = 5.6;
    r.modulusE = 6160;
    r.fbk = 15;
    r.fbt = 0.3;
    r.fvk0 = 0.005;
    r.fxk1 = 0.1;
    r.fxk2 = 0.2;
    ASSERT_EQ(Complete_Masonry_Record(&r), 0);
    std::FILE *f = std::tmpfile();
    Print_Masonry_Table(f, &r);
    std::rewind(f);
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    std::fclose(f);
    EXPECT_EQ(out.rfind("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n  SFK      MG    f╬\\k╬r"_cp, 0), 0u);
    EXPECT_NE(out.find("f╬\\bt╬r   f╬\\xk1╬r  f╬\\xk2╬r \n"_cp), std::string::npos);
    // fd = 1.0 * 5.6 / 1.5; fvk0 below 0.01 shows as dashes.
    EXPECT_NE(out.find("  ---      ---  5.60  1.00 1.500  3.73    6160.0  15.00  ---   0.30  0.10  0.20\n"),
              std::string::npos)
        << out;
    // Five legend lines: the four and the one of the flexural strengths.
    const auto legend = out.find("#SHOWTABLE\n0 0 5\n");
    ASSERT_NE(legend, std::string::npos);
    int lines = 0;
    // The heading is 17 characters long, so the search starts inside the first legend line and
    // finds its end. Each newline then counts the line that follows it, until that line is the
    // column line.
    for (auto p = out.find('\n', legend + 18);
         p != std::string::npos && out.compare(p + 1, 9, "0 0 -1 -1") != 0; p = out.find('\n', p + 1))
        ++lines;
    EXPECT_EQ(lines, 4); // lines after the first one up to the column line
    EXPECT_NE(out.find("normierte Mauersteindruckfestigkeit"), std::string::npos);
    // The closing mark is 13 characters with its newline, so nothing may be printed after it.
    EXPECT_EQ(out.substr(out.size() - 13), "#END_OF_TEXT\n");
    // A null file must be tolerated. There is nothing to compare; the call only has to return.
    Print_Masonry_Table(nullptr, &r);
}

} // namespace
