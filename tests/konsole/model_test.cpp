// The position model: the empty position, the defaults of a new one, the
// result reset and the counts of loaded combinations.
#include <gtest/gtest.h>

#include "konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

// Even an empty position has one design row, named with a single blank, while the fatigue list has
// no rows and no memory.
TEST_F(PositionTest, ClearedPositionHoldsOneEmptyRowAndNoGeometry) {
    Clear_Position_Model(&model);
    EXPECT_EQ(model.normCode, 4);
    EXPECT_EQ(model.designLoadCount, 1);
    // An ASSERT, since the next lines read through the pointer and would crash on null.
    ASSERT_NE(model.designLoads, nullptr);
    EXPECT_STREQ(model.designLoads[0].name, " ");
    EXPECT_EQ(model.designLoads[0].verticalForce, 0);
    EXPECT_EQ(model.fatigueLoadCount, 0);
    EXPECT_EQ(model.fatigueLoads, nullptr);
    EXPECT_EQ(model.forceUnit, 0);
    // No case governs yet; 0 would already mean the first row.
    EXPECT_EQ(model.governingCase, -1);
    ASSERT_NE(model.results, nullptr);
    for (double v : {model.corbelWidth, model.memberHeight, model.corbelLength, model.corbelHeight,
                     model.tieAxisDistance, model.loadDistance, model.reinforcement.coverVertical,
                     model.reinforcement.providedMainTie})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(model.printControl.resultMode, 3);
    EXPECT_EQ(model.printControl.drawingScale, 0);
}

TEST_F(PositionTest, DefaultsAreAGermanCorbelAtAColumn) {
    Use_German_Annex();
    Set_Position_Defaults(&model);
    // This one is a global outside the model, set along with the defaults.
    EXPECT_EQ(freeConcreteClass, 33);
    EXPECT_EQ(model.corbelSystem, 0);
    EXPECT_EQ(model.corbelConnection, 1);
    EXPECT_EQ(model.concreteClass, 11);
    EXPECT_EQ(model.steelClass[1], 3);
    EXPECT_DOUBLE_EQ(model.printControl.drawingScale, 10);
    EXPECT_EQ(model.printControl.printIntermediateResults, 0);
    EXPECT_EQ(model.designMethod, 2);
    EXPECT_DOUBLE_EQ(model.strutAngle, 30);
    // C40/50: f_ck 40; DE alpha_cc 0.85: f_cd = 0.85 * 40 / 1.5 = 22.667.
    EXPECT_DOUBLE_EQ(model.fck, 40);
    EXPECT_NEAR(model.fcd, 0.85 * 40 / 1.5, 1e-9);
    // B500A: f_yd = 500 / 1.15 = 434.78.
    EXPECT_DOUBLE_EQ(model.fyk[0], 500);
    EXPECT_NEAR(model.fyd[1], 500 / 1.15, 1e-9);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaS, 1.15);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaCServ, 1.0);
    // One layer of 2 loops of 14 mm: 2 * 2 * pi/4 * 1.4^2 = 6.158 cm2.
    EXPECT_NEAR(model.reinforcement.providedMainTie, 6.158, 0.001);
    EXPECT_DOUBLE_EQ(model.reinforcement.modelAxisDistanceMainTie, 6);
}

// Differs from the German case only in the annex, yet f_cd is 26.667 instead of 22.667. The annex
// must therefore be chosen before the defaults are set.
TEST_F(PositionTest, EcStandardDefaultsTakeTheRecommendedAlpha) {
    Use_Ec_Standard();
    Set_Position_Defaults(&model);
    // alpha_cc 1.0: 40 / 1.5 = 26.667.
    EXPECT_NEAR(model.fcd, 40 / 1.5, 1e-9);
}

// The results have one entry for each design row, so Alloc_Load_Case_Results has to follow every
// change of the list's length. It also clears the summary values of the last design.
TEST_F(PositionTest, ResultsFollowTheDesignListAndClearTheSummary) {
    Clear_Position_Model(&model);
    Alloc_Load_List(&model, 3, kDesignLoadList);
    Alloc_Load_Case_Results(&model);
    // Leftovers of an earlier design, put in so that the reset below has something to clear.
    model.results[2].reqTotal = 5;
    model.envMainTie = 3;
    model.choiceError = 1;
    model.governingCase = 2;
    Alloc_Load_List(&model, 25, kDesignLoadList);
    Alloc_Load_Case_Results(&model);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(model.results[i].reqTotal, 0);
    EXPECT_EQ(model.envMainTie, 0);
    EXPECT_EQ(model.choiceError, 0);
    EXPECT_EQ(model.governingCase, -1);
}

// A row counts when the amount of either force is above 1 N: 0.5 does not, 1.5 and -2.0 do, which
// makes two of three.
TEST_F(PositionTest, LoadedCombinationsCountAboveOneNewton) {
    Clear_Position_Model(&model);
    Alloc_Load_List(&model, 3, kDesignLoadList);
    model.designLoads[0].verticalForce = 0.5;
    EXPECT_EQ(Count_Loaded_Cases(&model, kDesignLoadList), 0);
    model.designLoads[1].verticalForce = 1.5;
    model.designLoads[2].horizontalForce = -2.0;
    EXPECT_EQ(Count_Loaded_Cases(&model, kDesignLoadList), 2);
    EXPECT_EQ(Count_Loaded_Cases(&model, kFatigueLoadList), 0);
    Alloc_Load_List(&model, 4, kFatigueLoadList);
    // Fatigue rows are counted without looking at their forces: nothing was entered in these four
    // and all of them count.
    EXPECT_EQ(Count_Loaded_Cases(&model, kFatigueLoadList), 4);
    // The limit itself is not a load; only values beyond 1 N in either direction are.
    EXPECT_EQ(Is_Load_Present(1.0, -1.0), 0);
    EXPECT_EQ(Is_Load_Present(0, 1.0001), 1);
}

} // namespace

#include "kaldo_ec2/konsole/engine/support_corbel.h"

namespace {

// Tells whether two engine inputs are the same case: 1 for equal, 0 for different. Forces are
// compared with a small tolerance, so 300.009 still equals 300 while 300.02 does not.
TEST(SupportCorbelInputs, CompareLooksAtTheGeometryForcesAndMethodOnly) {
    SupportCorbelEngineInput a{};
    a.methodType = 3;
    a.input.corbelHeight = 40;
    a.input.verticalForce = 300;
    SupportCorbelEngineInput b = a;
    b.result.requiredTieArea = 5; // a result: not compared
    b.input.bearingLength = 20;   // not compared either
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, &b), 1);
    b.input.verticalForce = 300.009;
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, &b), 1);
    b.input.verticalForce = 300.02;
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, &b), 0);
    // Starting again from a copy leaves the method as the only difference, so the 0 cannot come
    // from the force changed above.
    b = a;
    b.methodType = 5;
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, &b), 0);
    b = a;
    b.input.horizontalForce = 1;
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, &b), 0);
    // A missing second input counts as different and is not read.
    EXPECT_EQ(Compare_Support_Corbel_Inputs(&a, nullptr), 0);
}

} // namespace
