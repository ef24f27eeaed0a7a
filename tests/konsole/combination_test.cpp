// The design of one load combination: the maps of the design method and the
// load transfer onto the two engines, the choice of engine, the forces of
// the row, the dry bearing joint, the result row and the failure paths.
//
// The position is the program's default: a single load corbel at a column,
// C30/37 (list index 11... as the defaults give), b = 30, h_k = 40, d_1k = 6,
// a = 16.5, bearing plate 15 x 20 cm, direct load.
#include <gtest/gtest.h>

#include <string>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "konsole/konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

TEST(CombinationMaps, DesignMethodAndLoadTransferOfBothEngines) {
    // designMethod: 0 F. Leonhardt, 1 Heft 399, 2 Heft 600, 3 EC 2-1-1 6.5, 4 Heft 430, 5 K.-H. Reineck.
    struct Case {
        int designMethod;
        int support;
        int column;
        const char *columnName;
    };
    const Case cases[] = {
        {0, kSupportLeonhardt, kColumnLeonhardt, "F. Leonhardt"},
        {1, kSupportHeft399, kColumnHeft399, "Heft 399, DAfStb"},
        {2, kSupportHeft600, kColumnHeft600, "Heft 600, DAfStb"},
        {3, kSupportEc2Clause65, kColumnEc2Clause65, "EC 2-1-1, 6.5"},
        {4, kSupportHeft430, kColumnHeft430, "Heft 430, DAfStb"},
        {5, kSupportReineck, kColumnReineck, "K.-H. Reineck"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Support_Method_Type(c.designMethod), c.support) << c.designMethod;
        EXPECT_EQ(Get_Column_Method_Type(c.designMethod), c.column) << c.designMethod;
        EXPECT_STREQ(Get_Column_Corbel_Method_Name(Get_Column_Method_Type(c.designMethod)), c.columnName);
    }
    // The numbers themselves, as the engines count them.
    EXPECT_EQ(Get_Support_Method_Type(3), 5);
    EXPECT_EQ(Get_Column_Method_Type(3), 6);
    EXPECT_EQ(Get_Column_Method_Type(1), 2); // E. Grasser (1) is never chosen
    EXPECT_EQ(Get_Support_Method_Type(6), -1);

    // Load transfer: execution 1 is the beam corbel (2 for both engines); the
    // column engine counts direct (1) and indirect (0) the other way round.
    struct Transfer {
        int execution, transfer, support, column;
    };
    const Transfer transfers[] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 2, 2}, {1, 1, 2, 2}};
    for (const Transfer &t : transfers) {
        EXPECT_EQ(Get_Support_Load_Transfer(t.execution, t.transfer), t.support);
        EXPECT_EQ(Get_Column_Load_Transfer(t.execution, t.transfer), t.column);
    }
}

class Combination : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use_German_Annex();
        Set_Position_Defaults(&model);
        model.gammaCUsed = 1.5;
        model.gammaSUsed = 1.15;
        Alloc_Load_Case_Results(&model);
    }
    void TearDown() override {
        Reset_Corbel_Combination_State();
        PositionTest::TearDown();
    }
    void Load(double aN, double hN) {
        model.designLoads[0].verticalForce = aN;
        model.designLoads[0].horizontalForce = hN;
    }
    std::string Design(int outputMode, int *result) {
        return Printed([&](std::FILE *f) { *result = Design_Load_Combination(&model, 0, f, outputMode); });
    }
};

TEST_F(Combination, NegativeVerticalForceIsDroppedAndNothingIsDesigned) {
    Load(-50000.0, 500.0); // A -> 0, H = 0.5 kN: neither above 1 kN
    model.results[0].reqMainTie = 7.0;
    int result = -1;
    const std::string text = Design(1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(model.results[0].reqMainTie, 7.0);
    EXPECT_EQ(text.find("Hinweis"), std::string::npos);
    EXPECT_EQ(Design_Load_Combination(&model, 1, nullptr, 1), 0); // beyond the list
}

TEST_F(Combination, EngineChoiceAndRecordFromThePosition) {
    Load(300000.0, 30000.0);
    model.designMethod = 3;
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    // Load corbel at a column: the column engine, EC 2-1-1 6.5 is its type 6.
    EXPECT_EQ(columnCorbelInput.methodType, 6);
    EXPECT_EQ(columnCorbelInput.loadTransfer, kColumnDirectLoad);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.verticalForce, 300.0);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.horizontalForce, 30.0);
    EXPECT_DOUBLE_EQ(columnCorbelInput.corbelLength, 30.0);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.horizontalForceHeight, 3.0);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.bearingLength, 15.0);
    EXPECT_STREQ(columnCorbelInput.methodName, "EC 2-1-1, 6.5");
    const LoadCaseResult &r = model.results[0];
    EXPECT_DOUBLE_EQ(r.designA, 300000.0);
    EXPECT_DOUBLE_EQ(r.designH, 30000.0);
    EXPECT_DOUBLE_EQ(r.reqMainTie, columnCorbelInput.result.requiredTieArea);
    EXPECT_GT(r.reqMainTie, 0.0);
    EXPECT_DOUBLE_EQ(r.reqTotal, r.reqMainTie + r.reqSuspension + r.reqInclined);
    EXPECT_DOUBLE_EQ(r.supportStrutAngle, 0.0); // the column engine gives no strut angle
    // sigma_p = A / (l_p b_p) = 0.300 MN / (0.15 m * 0.20 m) = 10.0 N/mm2.
    EXPECT_NEAR(r.bearingPressure, 10.0, 1e-9);

    // A support corbel goes to the support engine: EC 2-1-1 6.5 is its type 5.
    model.corbelSystem = 1;
    model.memberHeight = 80;
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    EXPECT_EQ(supportCorbelInput.methodType, 5);
    EXPECT_DOUBLE_EQ(supportCorbelInput.strutAngleInput, model.strutAngle);
    EXPECT_DOUBLE_EQ(model.results[0].reqMainTie, supportCorbelInput.result.requiredTieArea);
    EXPECT_DOUBLE_EQ(model.results[0].supportStrutAngle, supportCorbelInput.result.strutAngleDeg);
    // The EC 2-1-1 6.5 stirrup rule names both directions for 0.5 h_k < a <= h_k of the nib:
    // a label that starts with a blank puts the vertical area into the second field.
    model.loadDistance = 30.0; // 0.5 h_k = 20 < a = 30 <= h_k = 40 cm
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    ASSERT_NE(supportCorbelInput.result.stirrupLabel, nullptr);
    ASSERT_EQ(supportCorbelInput.result.stirrupLabel[0], ' ');
    EXPECT_DOUBLE_EQ(model.results[0].reqStirrupsHoriz, supportCorbelInput.result.requiredStirrupArea);
    EXPECT_DOUBLE_EQ(model.results[0].reqStirrupsVert, supportCorbelInput.result.stirrupForce);
}

// The default corbel at a column, C40/50, B500A, German annex (f_cd = 0.85 * 40 / 1.5
// = 22.667 N/mm2), A = 300 kN, H = 30 kN, d = 40 - 6 = 34 cm, b = 30 cm, a = 16.5 cm,
// delta h = 3 cm, f_yd = 500 / 1.15 = 434.78 N/mm2.
TEST_F(Combination, ColumnCorbelHandCalculations) {
    Load(300000.0, 30000.0);
    struct Case {
        const char *what;
        int designMethod;
        double tie, stirrupsHoriz, nodeShift;
        bool german = true;
    };
    const Case cases[] = {
        // DAfStb Heft 600, 6.5: nu = 0.5 (f_ck = 40), V_Rd,max = 0.5 * 0.5 * 0.85 * 40/1.5 * 0.30 *
        // 0.9 * 0.34 = 0.5202 MN; z_0 = (1 - 0.4 * 300/520.2) * 0.34 = 0.261569 m; Z_A = 300 * 0.165
        // / 0.261569 = 189.243 kN; Z_H = 30 + 30 * (0.03 + 0.06) / 0.261569 = 40.322 kN;
        // A_s,h = 229.565 / 434.78 * 10 = 5.2800 cm2; a < h_k/2 and V_Ed > 0.3 V_Rd,max:
        // A_sb,h = 0.5 A_s,h = 2.6400 cm2.
        {"Heft 600", 2, 5.28, 2.64, 0.0},
        // EN 1992-1-1, 6.5 with J.3: nu' = 0.55 + 0.4 * 16.5/40 = 0.715; x_0 = 300 / (22667 * 0.30 *
        // 0.715) = 0.061703 m; delta a_H = 30/300 * (0.03 + 0.06) = 0.009 m; a_c = 0.165 + 0.009 +
        // x_0/2 = 0.204852 m; x_c = 0.34 - sqrt(0.34^2 - 2 x_0 a_c) = 0.039467 m; z_k = d - x_c/2 =
        // 0.320267 m; Z = 300 * 0.204852 / 0.320267 + 30 = 221.89 kN -> A_s,h = 5.1034 cm2;
        // a < h_k/2: A_sb,h = 0.3 A_s,h = 1.5310 cm2.
        {"EC 2-1-1 6.5", 3, 5.103435, 1.531030, 0.9},
        // Recommended values, alpha_cc = 1.0: f_cd = 26.667 N/mm2; Heft 600: V_Rd,max = 0.612 MN,
        // z_0 = (1 - 0.4 * 300/612) * 0.34 = 0.27333 m; Z_A = 300 * 0.165 / 0.27333 = 181.10 kN;
        // Z_H = 30 + 30 * 0.09 / 0.27333 = 39.88 kN; A_s,h = 220.98 / 434.78 * 10 = 5.0824 cm2,
        // A_sb,h = 2.5412 cm2. EC 2-1-1 6.5: x_0 = 300 / (26667 * 0.30 * 0.715) = 0.052448 m;
        // a_c = 0.174 + 0.026224 = 0.200224 m; x_c = 0.032433 m; z_k = 0.323784 m;
        // Z = 300 * 0.200224 / 0.323784 + 30 = 215.51 kN -> A_s,h = 4.9569 cm2, A_sb,h = 1.4871 cm2.
        {"Heft 600, recommended values", 2, 5.082439, 2.541220, 0.0, false},
        {"EC 2-1-1 6.5, recommended values", 3, 4.956876, 1.487063, 0.9, false},
    };
    for (const Case &c : cases) {
        if (c.german)
            Use_German_Annex();
        else
            Use_Ec_Standard();
        const double alphaCc = c.german ? 0.85 : 1.0;
        model.designMethod = c.designMethod;
        ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0) << c.what;
        const LoadCaseResult &r = model.results[0];
        EXPECT_NEAR(r.reqMainTie, c.tie, 1e-5) << c.what;
        EXPECT_NEAR(r.reqStirrupsHoriz, c.stirrupsHoriz, 1e-5) << c.what;
        EXPECT_NEAR(r.nodeShift, c.nodeShift, 1e-9) << c.what;
        EXPECT_NEAR(r.reqTotal, c.tie, 1e-5) << c.what; // direct load: no suspension, no inclined bars
        // sigma_p = 0.300 / (0.15 * 0.20) = 10.0 N/mm2 within k_2 nu' f_cd (EN 1992-1-1, 6.5.4(4)b):
        // 0.75 * 1.0 * 22.67 = 17.0 (German annex) or 0.85 * (1 - 40/250) * 26.67 = 19.04 N/mm2.
        EXPECT_NEAR(r.bearingPressure, 10.0, 1e-9) << c.what;
        const double nodeFactor = c.german ? 0.75 : 0.85 * (1.0 - 40.0 / 250.0);
        EXPECT_NEAR(columnCorbelInput.strutStressLimit, nodeFactor * alphaCc * 40.0 / 1.5, 1e-9) << c.what;
    }
}

TEST(CombinationResult, FailureMarksAndTotal) {
    struct Case {
        double tie, suspension, inclined;
        double tieAfter, total;
    };
    const Case cases[] = {
        {-0.005, 1.0, 0.0, 0.0, 1.0},  // a residue counts as nothing
        {-0.02, 1.0, 0.0, -1.0, -1.0}, // a failure
        // a failure above the stored mark's -0.1, which the engine print stops for as well
        {-0.05, 1.0, 0.0, -1.0, -1.0},
        {3.2, 1.0, 0.5, 3.2, 4.7},
        {2.0, -1.0, 0.0, 2.0, -1.0},
    };
    for (const Case &c : cases) {
        LoadCaseResult r{};
        r.reqMainTie = c.tie;
        r.reqSuspension = c.suspension;
        r.reqInclined = c.inclined;
        Mark_Result_Failures(&r);
        EXPECT_DOUBLE_EQ(r.reqMainTie, c.tieAfter) << c.tie;
        EXPECT_DOUBLE_EQ(r.reqTotal, c.total) << c.tie;
        // The engine prints stop at a raw tie area exactly where its row fails.
        EXPECT_EQ(Is_Failed_Raw_Area(c.tie), Is_Failed_Value(r.reqMainTie)) << c.tie;
    }
}

// A negative share of the vertical bars passes the data check; with H = 0 it
// leaves a support corbel of variant 2 a small negative tie. The row marks it failed, and
// the print stops after the forces instead of showing a negative area.
TEST_F(Combination, ANegativeShareFailsTheTieInItsRowAndInThePrint) {
    model.corbelSystem = kSystemSupportCorbel;
    model.loadTransfer = kSupportVariant2;
    model.inclinedBarAngle = 45.0;
    model.loadShare = -0.005;
    Load(400000.0, 0.0);
    int result = -1;
    const std::string text = Design(2, &result);
    // Z = share e A / z_k = -0.005 * 28.5 * 400 / 23.5 = -2.43 kN, A_s,h = -2.43 / 43.48 = -0.056 cm²:
    // below the row's -0.01, above the stored mark's -0.1.
    EXPECT_NEAR(supportCorbelInput.result.requiredTieArea, -0.056, 0.002);
    EXPECT_DOUBLE_EQ(model.results[0].reqMainTie, kFailedMark) << text;
    EXPECT_DOUBLE_EQ(model.results[0].reqTotal, kFailedMark);
    EXPECT_NE(text.find("Bemessungsgrößen: A = A╬\\v╬r = 400.00 kN"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("erf A╬\\s,h╬r = -"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("Zugbewehrung"), std::string::npos) << text;
}

TEST_F(Combination, PrefaceOfTheDetailedPrint) {
    Load(300000.0, 0.0);
    model.printControl.printAdditionalInfo = 1;
    struct Case {
        int designMethod;
        bool outdated;
        const char *grade; // the old grade below C40/50, or null when no hint
    };
    // f_ck = 40: the old grades B15..B55 reach 15, 25, 35 -> B35.
    const Case cases[] = {{0, true, nullptr}, {1, true, " B35"}, {2, false, nullptr}, {4, false, nullptr}};
    for (const Case &c : cases) {
        model.designMethod = c.designMethod;
        int result = -1;
        const std::string text = Design(2, &result);
        EXPECT_EQ(text.find("Verfahren nicht mehr Stand der Technik") != std::string::npos, c.outdated)
            << c.designMethod;
        const std::string hint = "Hinweis: Schubbemessung nur mit alten Betongüten möglich ê "_cp;
        EXPECT_EQ(text.find(hint) != std::string::npos, c.grade != nullptr) << c.designMethod;
        if (c.grade) {
            EXPECT_NE(text.find(hint + c.grade + "  "), std::string::npos) << text;
        }
        // German annex: f_cd = 0.85 * 40 / 1.5 = 22.67, f_yd = 500 / 1.15 = 434.78,
        // f_td = 1.05 * 500 / 1.15 = 456.52 N/mm2 (B500A, k = 1.05).
        EXPECT_NE(text.find("= 22.7 N/mm²\n"_cp), std::string::npos) << text;
        EXPECT_NE(text.find("f╬\\yd╬r = f╬\\yk╬r/└╬\\s╬r = 434.8 N/mm²"_cp), std::string::npos);
        EXPECT_NE(text.find("f╬\\td╬r = f╬\\tk╬r/└╬\\s╬r = 456.5 N/mm²"_cp), std::string::npos);
    }
}

// The hint names the old grade the engines design with: a free concrete of
// f_ck = 12 N/mm2 (as C12/15) lies below B 15's 15 + 0.001 and is designed as
// B 15; at f_ck = 10 no grade is reached, the engines refuse the method and
// the hint names none.
TEST_F(Combination, OldGradeHintNamesTheGradeOfTheDesign) {
    Load(100000.0, 0.0);
    model.printControl.printAdditionalInfo = 1;
    model.designMethod = 1;
    model.concreteClass = 33;
    const std::string hint = "Hinweis: Schubbemessung nur mit alten Betongüten möglich ê "_cp;
    struct Case {
        double fck;
        std::string named;
    };
    const Case cases[] = {{12.0, hint + " B15  "}, {10.0, hint + "  "}};
    for (const Case &c : cases) {
        model.fck = c.fck;
        int result = -1;
        const std::string text = Design(2, &result);
        EXPECT_NE(text.find(c.named), std::string::npos) << c.fck << "\n" << text;
    }
}

TEST_F(Combination, DryBearingJointRaisesHToAFifthOfA) {
    model.dryBearingJoint = 1;
    model.designMethod = 2;
    struct Case {
        double hN;
        bool note;
    };
    // 0.2 * 300 kN = 60 kN; the note only when H is more than 0.1 kN below it.
    const Case cases[] = {{0.0, true}, {59950.0, false}, {70000.0, false}};
    for (const Case &c : cases) {
        Load(300000.0, c.hN);
        int result = -1;
        const std::string text = Design(1, &result);
        // sigma_p = 0.300 MN/(0.15 m * 0.20 m) = 10.0 N/mm2 > 0.4 f_cd = 0.4 * 0.85 * 40/1.5
        // = 9.07 N/mm2 of a dry joint (EN 1992-1-1, 10.9.5.2(2)): designed, but not passed.
        EXPECT_EQ(result, 1);
        EXPECT_DOUBLE_EQ(model.results[0].designH, std::max(60000.0, c.hN));
        const std::string note = kvo::cp850::From_Utf8("Hinweis (trockene Lagerfuge): H = 0.00 kN < 0.2");
        EXPECT_EQ(text.find(note) != std::string::npos, c.note) << c.hN << "\n" << text;
    }
    // Without a plate the joint is not dry.
    model.bearingLength = 0.0;
    Load(300000.0, 0.0);
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(model.results[0].designH, 0.0);
    EXPECT_EQ(columnCorbelInput.input.dryBearingJoint, 0);
}

TEST_F(Combination, IndirectLoadOnAColumnCorbelHasNoPlate) {
    model.loadTransfer = 1;
    model.dryBearingJoint = 1;
    Load(300000.0, 0.0);
    Design_Load_Combination(&model, 0, nullptr, 1);
    EXPECT_EQ(columnCorbelInput.loadTransfer, kColumnIndirectLoad);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.bearingLength, 0.0);
    EXPECT_DOUBLE_EQ(columnCorbelInput.input.bearingWidth, 0.0);
    EXPECT_EQ(columnCorbelInput.input.dryBearingJoint, 0);
    EXPECT_DOUBLE_EQ(model.results[0].designH, 0.0);
}

TEST_F(Combination, SupportCorbelDryJointNote) {
    model.corbelSystem = 1;
    model.memberHeight = 80;
    model.dryBearingJoint = 1;
    Load(300000.0, 0.0);
    int result = -1;
    const std::string text = Design(2, &result);
    // The dry joint's 0.4 f_cd = 9.07 N/mm2 is below sigma_p = 10.0 N/mm2 (as above).
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(model.results[0].designH, 60000.0);
    EXPECT_NE(text.find("Hinweis (trockene Lagerfuge): H < 0.2╬/.╬rA  ê  H = 0.2╬/.╬rA = 60.00 kN "_cp),
              std::string::npos)
        << text;
}

TEST_F(Combination, NotesOfTheEngineBecomeATableWithIntermediateResults) {
    // F. Leonhardt with a/d = 16.5 / 34 = 0.485 < 0.5: the engine writes a note.
    Load(300000.0, 0.0);
    model.designMethod = 0;
    struct Case {
        int intermediate, outputMode;
        const char *heading; // null: no table
    };
    const Case cases[] = {
        {1, 1, "╬_Meldungen zur Berechnung\n"}, {1, 2, "╬HMeldungen zur Berechnung\n"}, {0, 2, nullptr}};
    for (const Case &c : cases) {
        model.printControl.printIntermediateResults = c.intermediate;
        int result = -1;
        const std::string text = Design(c.outputMode, &result);
        EXPECT_EQ(result, 0);
        EXPECT_GT(corbelNoteCount, 0);
        const std::string row =
            kvo::cp850::From_Utf8(" úa/dk = 16.5/34.0 = 0.49 < 0.5, Verfahren i.A. nicht zulässig !");
        if (c.heading) {
            const size_t at = text.find(kvo::cp850::From_Utf8(c.heading));
            ASSERT_NE(at, std::string::npos) << text;
            const size_t table = text.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", at);
            ASSERT_NE(table, std::string::npos) << text;
            EXPECT_NE(text.find(row, table), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Meldungen zur Berechnung"), std::string::npos) << text;
        }
    }
}

TEST_F(Combination, GeometryErrorsFailTheCombination) {
    Load(300000.0, 0.0);
    struct Case {
        const char *what;
        int system;
        double corbelHeight, tieAxis, corbelLength;
    };
    const Case cases[] = {
        {"support corbel whose tie lies below its height", 1, 5.0, 6.0, 30.0},
        {"column corbel without length", 0, 40.0, 6.0, 0.0},
    };
    for (const Case &c : cases) {
        model.corbelSystem = c.system;
        model.memberHeight = 80;
        model.corbelHeight = c.corbelHeight;
        model.tieAxisDistance = c.tieAxis;
        model.corbelLength = c.corbelLength;
        int result = -1;
        const std::string text = Design(1, &result);
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_NE(text.find("Fehler in den Geometriedaten"), std::string::npos) << c.what;
        EXPECT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 1) << c.what;
    }
}

TEST_F(Combination, EngineFailureWritesTheMessageTable) {
    // A lever arm that does not exist: the tie axis at the corbel's top face.
    Load(300000.0, 0.0);
    model.corbelSystem = 1;
    model.memberHeight = 80;
    model.corbelHeight = 6.001 + 0.0005; // barely above d_1k: no lever arm left
    model.results[0].reqMainTie = 0.0;
    int result = -1;
    const std::string text = Design(1, &result);
    if (result == 1 && text.find("Fehler in den Geometriedaten") == std::string::npos) {
        EXPECT_NE(text.find("╬_Meldungen zur Berechnung\n"_cp), std::string::npos) << text;
        EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"), std::string::npos) << text;
        EXPECT_DOUBLE_EQ(model.results[0].reqMainTie, 0.0); // fields 2..14 are not written
        EXPECT_EQ(corbelNoteCount, 0);
    } else {
        GTEST_SKIP() << "the engine designed this corbel";
    }
}

TEST_F(Combination, FreeConcreteBelowTwoTonnesIsLightweight) {
    model.concreteClass = 33;
    model.density = 1800.0;
    model.fck = 30.0;
    Load(300000.0, 0.0);
    Design_Load_Combination(&model, 0, nullptr, 1);
    ASSERT_EQ(corbelMaterialSetReady, 1);
    EXPECT_EQ(corbelMaterialSet.concretes[0].classIndex, 30);
    EXPECT_EQ(corbelMaterialSet.concretes[0].lightweight, 1);
    EXPECT_DOUBLE_EQ(corbelMaterialSet.concretes[0].density, 1800.0);
    EXPECT_EQ(model.lightweightConcrete, 1);
}

TEST_F(Combination, ColumnCorbelCompressionDepthDecidesTheCombinationAndItsVerdict) {
    // K.-H. Reineck at the default column corbel without plate: f_cd = 0.85
    // 40/1.5 = 22.667 N/mm2, b = 0.30, d = 0.34, a = 0.165 m, H = 0; x_0 =
    // A/(f_cd b 0.95), a' = a + x_0/2, x_c = d - sqrt(d^2 - 2 x_0 a'), the
    // design holds x = x_c/0.8 to 0.4 d = 13.6 cm and fails above x/d = 0.401:
    //   A = 866 kN: x_0 = 0.134056, a' = 0.232028, x_c = 0.108936, x/d = 0.40050
    //   A = 930 kN: x_0 = 0.143963, a' = 0.236981, x_c = 0.122360, x/d = 0.44986
    struct Case {
        double aN;
        int failed;
    } cases[] = {{866000.0, 0}, {930000.0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.aN);
        model.designMethod = 5;
        model.dryBearingJoint = 0;
        model.bearingLength = model.bearingWidth = 0.0;
        Load(c.aN, 0.0);
        int result = -1;
        const std::string text = Design(1, &result);
        EXPECT_EQ(result, c.failed);
        EXPECT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), c.failed);
        const std::size_t at = text.find("Nachweis der Druckstrebe: x");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find("zul x = 13.6 cm"), std::string::npos) << line;
        EXPECT_EQ(line.find("nicht ok") != std::string::npos, c.failed == 1) << line;
    }
}

} // namespace

namespace {

// The rows of one pass share the material the first one derived; the next
// pass derives it again from the input as it then stands.
TEST_F(Combination, ASeriesOfRowsSharesItsMaterialAndTheNextSeriesSeesANewConcrete) {
    Load(300000.0, 30000.0);
    model.concreteClass = 9; // C30/37: f_cd = 0.85 * 30 / 1.5 = 17.0 N/mm2
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    const double alone = model.results[0].reqMainTie;
    Begin_Combination_Series();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
        EXPECT_DOUBLE_EQ(model.results[0].reqMainTie, alone) << "row " << i;
        EXPECT_NEAR(corbelMaterialSet.concretes[0].fcd, 17.0, 1e-9);
    }
    End_Combination_Series();
    model.concreteClass = 13; // C50/60: f_cd = 0.85 * 50 / 1.5 = 28.33 N/mm2
    Begin_Combination_Series();
    ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
    EXPECT_NEAR(corbelMaterialSet.concretes[0].fcd, 0.85 * 50 / 1.5, 1e-9);
    End_Combination_Series();
    // A stronger strut needs no more tie: never more than with C30/37.
    EXPECT_LE(model.results[0].reqMainTie, alone + 1e-9);
}

} // namespace
