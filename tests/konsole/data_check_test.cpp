// The data check: strut angle limits with and without the German annex,
// the system rules, the bridge rules, the geometry errors in their order,
// the bearing plate, the free design situation, and the provided areas of
// the chosen reinforcement (hand calculations in the comments).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/engine/spacing_127.h"
#include "konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

class DataCheckTest : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use_German_Annex();
        Set_Position_Defaults(&model);
    }
    // Runs the check into a print list; its result and the error messages in order.
    int Check(std::vector<std::string> *errors = nullptr, int showMessages = 0) {
        int result = 0;
        const std::string text =
            Printed([&](std::FILE *f) { result = Check_Position_Data(&model, f, 0, showMessages); });
        if (errors) {
            errors->clear();
            for (std::size_t at = text.find("Fehler"); at != std::string::npos;
                 at = text.find("Fehler", at + 1)) {
                const std::size_t end = text.find("\xCE{C 768}", at);
                errors->push_back(text.substr(at, end - at));
            }
        }
        return result;
    }
};

TEST_F(DataCheckTest, StrutAngleIsKeptWithinTheCotangentLimits) {
    struct Case {
        bool german;
        int given;
        double angle, expected;
    };
    const Case cases[] = {
        {false, 0, 35.0, 18.43494882292201}, // not given: cot 3
        {true, 0, 35.0, 18.43494882292201},
        {false, 1, 20.0, 21.80140948635181}, // cot 2.75 > 2.5: cot 2.5
        {true, 1, 20.0, 20.0},               // cot 2.75 <= 3 under NA-DE
        {true, 1, 15.0, 18.43494882292201},  // cot 3.73 > 3
        {false, 1, 50.0, 45.0},              // cot 0.84 < 1
        {true, 1, 50.0, 45.0},
        {false, 1, 30.0, 30.0},
    };
    for (const Case &c : cases) {
        c.german ? Use_German_Annex() : Use_Ec_Standard();
        model.strutAngleGiven = c.given;
        model.strutAngle = c.angle;
        Check();
        EXPECT_DOUBLE_EQ(model.strutAngle, c.expected) << c.german << " " << c.angle;
    }
}

TEST_F(DataCheckTest, BeamCorbelIsDesignedPerMetreWithTheEcMethod) {
    model.corbelExecution = 1;
    model.corbelConnection = 0;
    model.designMethod = 5;
    model.atSlab = 1;
    model.memberWidth = 200;
    Check();
    EXPECT_EQ(model.designMethod, 3);
    EXPECT_DOUBLE_EQ(model.corbelWidth, 100);
    EXPECT_DOUBLE_EQ(model.bearingWidth, 100);
    EXPECT_EQ(model.corbelConnection, 1);
    EXPECT_EQ(model.reinforcement.mainTieLegs, 1);
    // A support corbel: at a beam, and the beam higher than the corbel.
    model.corbelSystem = 1;
    model.memberHeight = 30;
    model.corbelHeight = 40;
    Check();
    EXPECT_EQ(model.corbelConnection, 0);
    EXPECT_DOUBLE_EQ(model.memberHeight, 48);
}

TEST_F(DataCheckTest, EachStoredMethodIsKeptButReineckAndValuesBeyondTheMethods) {
    // A single load corbel at a column; 0 F. Leonhardt, 1 Heft 399, 2 Heft 600,
    // 3 EC 2-1-1 6.5, 4 Heft 430 stay; K.-H. Reineck and a value no method has
    // become Heft 430; a negative value stays, for the engines to refuse.
    struct Case {
        int stored, checked;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 4}, {100, 4}, {-1, -1}};
    for (const Case &c : cases) {
        model.designMethod = c.stored;
        Check();
        EXPECT_EQ(model.designMethod, c.checked) << c.stored;
    }
}

// The force unit is an index of the list kN/kNm, kN/kNcm, N/Nm; one beyond it
// (a file written by hand) becomes the first, so that tables and report agree.
TEST_F(DataCheckTest, AForceUnitBeyondTheListBecomesTheFirst) {
    struct Case {
        int stored, checked;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    for (const Case &c : cases) {
        model.forceUnit = c.stored;
        Check();
        EXPECT_EQ(model.forceUnit, c.checked) << c.stored;
    }
}

TEST_F(DataCheckTest, CorbelAtABeamGetsAHigherBeamAndNoChamfer) {
    model.corbelConnection = 0;
    model.memberHeight = 30;
    model.corbelHeight = 40;
    model.chamferHeight = 10;
    model.designMethod = 5;
    std::vector<std::string> errors;
    EXPECT_EQ(Check(&errors), 0) << (errors.empty() ? "" : errors[0]);
    // 30 < 40 + 0.01: 1.2 * 40 = 48, so the height test passes.
    EXPECT_DOUBLE_EQ(model.memberHeight, 48);
    EXPECT_DOUBLE_EQ(model.chamferHeight, 0);
    EXPECT_EQ(model.designMethod, 4);
    // Indirect load: the inclined bars within 20 .. 70 degrees.
    model.loadTransfer = 1;
    model.inclinedBarAngle = 80;
    Check();
    EXPECT_DOUBLE_EQ(model.inclinedBarAngle, 70);
    model.inclinedBarAngle = 10;
    Check();
    EXPECT_DOUBLE_EQ(model.inclinedBarAngle, 20);
}

TEST_F(DataCheckTest, GeometryErrorsOfACorbelAtABeamComeInTheirOrder) {
    struct Case {
        double corbelHeight, tieAxis, memberHeight, memberAxis;
        std::vector<std::string> expected;
    };
    const std::string dk = "Fehler d╬\\1k╬r"_cp, dm = "Fehler d╬\\1╬r"_cp;
    const std::string depth = "Fehler h-d╬\\1╬r bzw. h╬\\k╬r-d╬\\1k╬r"_cp;
    const Case cases[] = {
        // d_k = 0, d_m = 0 (d_m < d_k - 0.01 does not hold).
        {40, 40, 50, 50, {dk, dm}},
        // d_k = 30, d_m = -10: both depth lines.
        {40, 10, 50, 60, {dm, depth}},
        // d_k = 35, d_m = 20.
        {40, 5, 50, 30, {depth}},
        {40, 5, 50, 5, {}},
    };
    model.corbelConnection = 0;
    for (const Case &c : cases) {
        model.corbelHeight = c.corbelHeight;
        model.tieAxisDistance = c.tieAxis;
        model.memberHeight = c.memberHeight;
        model.memberAxisDistance = c.memberAxis;
        std::vector<std::string> errors;
        EXPECT_EQ(Check(&errors), c.expected.empty() ? 0 : 1);
        EXPECT_EQ(errors, c.expected) << c.corbelHeight << " " << c.tieAxis;
    }
}

TEST_F(DataCheckTest, ColumnCorbelChecksDepthLoadDistanceAndThePlate) {
    std::vector<std::string> errors;
    model.tieAxisDistance = 40; // d_k = 0
    model.loadDistance = 0;
    model.bearingLength = 0;
    EXPECT_EQ(Check(&errors), 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"Fehler d╬\\1k╬r"_cp, "Fehler úa"_cp}));
    // A plate of 15 cm and a load at 5 cm: the load moves to 7.5 cm, no error.
    Set_Position_Defaults(&model);
    model.loadDistance = 5;
    EXPECT_EQ(Check(&errors), 0);
    EXPECT_DOUBLE_EQ(model.loadDistance, 7.5);
    // A plate longer than the corbel.
    model.bearingLength = 40;
    model.loadDistance = 20;
    EXPECT_EQ(Check(&errors), 1);
    EXPECT_EQ(errors, std::vector<std::string>{"Fehler l╬\\p╬r"_cp});
    // A plate wider than the corbel becomes as wide.
    Set_Position_Defaults(&model);
    model.bearingWidth = 45;
    Check();
    EXPECT_DOUBLE_EQ(model.bearingWidth, 30);
    // Chamfer limited to l_k 0.5 d_k / a: 30 * 0.5 * 34 / 16.5 = 30.909.
    model.chamferHeight = 35;
    Check();
    EXPECT_NEAR(model.chamferHeight, 30 * 0.5 * 34 / 16.5, 1e-9);
    // Indirect load: the load at least at half the corbel length.
    model.loadTransfer = 1;
    model.loadDistance = 10;
    Check();
    EXPECT_DOUBLE_EQ(model.loadDistance, 15);
    EXPECT_DOUBLE_EQ(model.chamferHeight, 0);
}

TEST_F(DataCheckTest, BearingPlateStaysWithinTheCorbelAndTheCheckSettles) {
    // The plate's centre between half the plate from the root and half the
    // plate from the tip; a plate longer than the corbel sits at half its
    // length from the root, with the plate error. A second check changes
    // nothing, so a saved position reads back as it was.
    struct Case {
        double corbelLength, plate, loadDistance;
        double expected;
        bool plateError;
    };
    const Case cases[] = {
        {35, 15, 5, 7.5, false},                           // off the root: 15 / 2
        {35, 15, 30, 27.5, false},                         // off the tip: 35 - 15 / 2
        {35, 15, 16, 16, false},   {35, 40, 20, 20, true}, // plate longer than the corbel
        {10, 15, 1, 7.5, true},                            // 7.5 cm lies within the 10 cm corbel
        {-5, 15, 20, 7.5, true},                           // never a negative distance
    };
    const std::string plateError = "Fehler l╬\\p╬r"_cp;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.corbelLength * 1000 + c.plate);
        Set_Position_Defaults(&model);
        model.corbelLength = c.corbelLength;
        model.bearingLength = c.plate;
        model.loadDistance = c.loadDistance;
        std::vector<std::string> errors;
        Check(&errors);
        EXPECT_DOUBLE_EQ(model.loadDistance, c.expected);
        const auto has = [&] { return std::find(errors.begin(), errors.end(), plateError) != errors.end(); };
        EXPECT_EQ(has(), c.plateError);
        Check(&errors);
        EXPECT_DOUBLE_EQ(model.loadDistance, c.expected);
        EXPECT_EQ(has(), c.plateError);
    }
}

TEST_F(DataCheckTest, CodesAndClassesOutOfRangeAreCorrectedOnce) {
    // Every code but EN 1992-1-1 is EN 1992-2 (as the dialog reads it); a
    // class beyond the lists is the user-defined class and keeps its values.
    model.normCode = 0;
    model.concreteClass = 50;
    model.fck = 27;
    model.steelClass[0] = 500;
    model.fyk[0] = 450;
    Check();
    EXPECT_EQ(model.normCode, kNormBridges);
    EXPECT_EQ(model.concreteClass, kFreeConcreteListIndex);
    EXPECT_EQ(model.steelClass[0], 11);
    EXPECT_EQ(model.steelClass[1], 11);
    EXPECT_DOUBLE_EQ(model.fck, 27);
    EXPECT_DOUBLE_EQ(model.fyk[0], 450);
    // 450 / 1.15 (the building and bridge factor of the German annex).
    EXPECT_NEAR(model.fyd[0], 391.30, 0.01);
    model.normCode = 7;
    Check();
    EXPECT_EQ(model.normCode, kNormBridges);
    model.normCode = kNormBuildings;
    Check();
    EXPECT_EQ(model.normCode, kNormBuildings);
}

TEST_F(DataCheckTest, BridgesUnderTheGermanAnnexRefuseHighStrengthAndClassASteel) {
    model.normCode = 21;
    model.concreteClass = 14; // C55/67
    model.steelClass[0] = 3;  // B500A
    std::vector<std::string> errors;
    const std::size_t before = kvo::host::Host_Log().messages.size();
    EXPECT_EQ(Check(&errors, 1), 1);
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), before + 2);
    // The bridge lines are the only ones.
    const std::string text = Printed([&](std::FILE *f) { Check_Position_Data(&model, f, 0, 0); });
    EXPECT_NE(text.find("Betonbrücken: hochfester Beton (‗ C55/67) nicht zugelassen"_cp), std::string::npos);
    EXPECT_NE(text.find("Betonbrücken: normalduktiler Stahl (Klasse A) nicht zugelassen"_cp),
              std::string::npos)
        << text;
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), before + 2);
    // B500B and C50/60 pass.
    model.concreteClass = 13;
    model.steelClass[0] = 4;
    EXPECT_EQ(Check(), 0);
    // Without the German annex neither is an error.
    Use_Ec_Standard();
    model.concreteClass = 14;
    model.steelClass[0] = 3;
    EXPECT_EQ(Check(), 0);
}

TEST_F(DataCheckTest, BridgeSteelsFiveAndSixBecomeB500B) {
    Use_Ec_Standard();
    model.normCode = 21;
    model.steelClass[0] = 5;
    Check();
    EXPECT_EQ(model.steelClass[0], 4);
    EXPECT_EQ(model.steelClass[1], 4);
    EXPECT_DOUBLE_EQ(model.fyk[0], 500);
    EXPECT_DOUBLE_EQ(model.fyk[1], 500);
    model.normCode = 4;
    model.steelClass[0] = 6;
    Check();
    EXPECT_EQ(model.steelClass[0], 6);
}

TEST_F(DataCheckTest, FreeSituationKeepsTypedFactorsAndRefusesNoughts) {
    model.designSituation = 3;
    model.safetyFactors.gammaC = 1.4;
    model.safetyFactors.gammaS = 1.1;
    EXPECT_EQ(Check(), 0);
    Check();
    EXPECT_EQ(model.safetyFactors.useAnnexFactors, 0);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaC, 1.4);
    // f_cd with the typed factor: 0.85 * 40 / 1.4.
    EXPECT_NEAR(model.fcd, 0.85 * 40 / 1.4, 1e-9);
    model.safetyFactors.gammaS = 0.0005;
    std::vector<std::string> errors;
    EXPECT_EQ(Check(&errors), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("└╬\\s╬r"_cp), std::string::npos);
    // Earthquake and accidental situations take the annex pairs 2 and 3.
    model.designSituation = 2;
    Check();
    EXPECT_EQ(model.safetyFactors.useAnnexFactors, 1);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaC, 1.3); // Table 2.1DE accidental
}

TEST_F(DataCheckTest, FreeSituationTakesTheFactorsTheWindowTakes) {
    // The window's %6.2f field takes 0.01 to 1000; a file holding one shown digit
    // beyond either end gets the factor's error line.
    struct Case {
        double factor;
        bool refused;
    };
    const Case cases[] = {{0.01, false}, {1000, false}, {0.009, true}, {1000.01, true}, {0, true}};
    model.designSituation = 3;
    for (double SafetyFactorSet::*factor : {&SafetyFactorSet::gammaC, &SafetyFactorSet::gammaS}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.factor);
            model.safetyFactors.gammaC = 1.5;
            model.safetyFactors.gammaS = 1.15;
            model.safetyFactors.*factor = c.factor;
            std::vector<std::string> errors;
            Check(&errors);
            const auto line = std::count_if(errors.begin(), errors.end(), [](const std::string &e) {
                return e.find("Teilsicherheitsbeiwert") != std::string::npos;
            });
            EXPECT_EQ(line, c.refused ? 1 : 0) << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(DataCheckTest, NegativeCoverOfTheChosenReinforcementIsRefused) {
    // A cover below nought would give the anchorage check of the chosen bars
    // 2 * 3 cm more room than the corbel has; unused covers stay unchecked.
    struct Case {
        const char *what;
        int choiceOn;
        double vertical, horizontal;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {.what = "typed covers", .choiceOn = 1, .vertical = 3.0, .horizontal = 0.0, .errors = {}},
        {.what = "negative horizontal cover",
         .choiceOn = 1,
         .vertical = 3.0,
         .horizontal = -3.0,
         .errors = {"Fehler Betondeckung horizontal"}},
        {.what = "negative vertical cover",
         .choiceOn = 1,
         .vertical = -0.5,
         .horizontal = 3.0,
         .errors = {"Fehler Betondeckung vertikal"}},
        {.what = "no chosen reinforcement",
         .choiceOn = 0,
         .vertical = -3.0,
         .horizontal = -3.0,
         .errors = {}},
    };
    for (const Case &c : cases) {
        Set_Position_Defaults(&model);
        model.reinforcementChoiceOn = c.choiceOn;
        model.reinforcement.coverVertical = c.vertical;
        model.reinforcement.coverHorizontal = c.horizontal;
        std::vector<std::string> errors;
        EXPECT_EQ(Check(&errors), c.errors.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(errors, c.errors) << c.what;
    }
}

TEST_F(DataCheckTest, ProvidedAreasOfTheChosenReinforcement) {
    ReinforcementChoice &r = model.reinforcement;
    r.mainTieLayerCount = 2;
    r.mainTieBars[0] = 3;
    r.mainTieBars[1] = 2;
    r.mainTieDiameter[0] = r.mainTieDiameter[1] = 7; // 16 mm
    r.mainTieLoops = 1;
    r.inclinedLoops = 0;
    r.suspensionDiameter = 14; // beyond the table: 6 mm
    Check();
    // 2 * (3 + 2) * pi/4 * 1.6^2 = 2 * 5 * 2.0106 = 20.11 cm2.
    EXPECT_NEAR(r.providedMainTie, 20.106, 0.001);
    EXPECT_EQ(r.suspensionDiameter, 0);
    EXPECT_EQ(r.inclinedLegs, 1);
    // 3 stirrups of 8 mm, two legs: 3 * 2 * 0.5027 = 3.016.
    EXPECT_NEAR(r.providedSplitVert, 3.016, 0.001);
    EXPECT_DOUBLE_EQ(r.mainTieSpacing, 0);
    // Counts beyond what an int holds once multiplied by the legs (the dialog
    // does not bound them): 2e9 loops of 12 mm, two legs, 4e9 * 1.1310 cm2.
    r.anchorHorCount = 2000000000;
    r.anchorHorLegs = 2;
    r.anchorHorDiameter = 5;
    Check();
    EXPECT_NEAR(r.providedAnchorHor, 4e9 * 0.25 * 3.14159265358979 * 1.2 * 1.2, 1.0);
    // Beam corbel: 2 legs of 14 mm every 15 cm: 2 * 100 * 1.5394 / 15 = 20.53 cm2/m.
    // (The check of the single corbel cleared the spacings: they are typed again.)
    Set_Position_Defaults(&model);
    model.corbelExecution = 1;
    r.mainTieSpacing = 15;
    Check();
    EXPECT_NEAR(r.providedMainTie, 20.525, 0.001);
    EXPECT_EQ(r.mainTieLayerCount, 1);
    EXPECT_EQ(r.mainTieBars[0], 1);
    EXPECT_EQ(r.splitVertCount, 0);
    r.mainTieSpacing = 0.005;
    Check();
    EXPECT_EQ(r.providedMainTie, 0);
}

TEST_F(DataCheckTest, RequiredCoversFollowTheExposureClass) {
    model.exposureClassesOn = 1;
    model.corrosionClass = 5; // XC4, DE: 25 + 15 = 40 mm
    Check();
    EXPECT_NEAR(model.reinforcement.requiredCoverVertical, 4.0, 1e-9);
    EXPECT_NEAR(model.reinforcement.requiredCoverHorizontal, 4.0, 1e-9);
    model.exposureClassesOn = 0;
    Check();
    EXPECT_EQ(model.reinforcement.requiredCoverVertical, 0);
}

} // namespace
