// The check of the chosen reinforcement: areas against the requirements
// after the fatigue raise, the not-ok verdicts that set choiceError, the
// beam corbel per metre and the axis-distance warning.
#include <gtest/gtest.h>

#include <string>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/anchorage_127.h"
#include "kaldo_ec2/konsole/engine/choice_check_127.h"
#include "konsole/konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

class ChoiceCheck : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use_Ec_Standard();
        Set_Position_Defaults(&model);
        Alloc_Load_Case_Results(&model);
    }
    std::string Check(int detail = 1) {
        return Printed([&](std::FILE *f) { Print_Reinforcement_Check(&model, f, detail); });
    }
    void Require_Tie(double envelope, double final) {
        model.envMainTie = envelope;
        model.finalMainTie = final;
    }
};

TEST_F(ChoiceCheck, MainTieVerdictAgainstTheRaisedRequirement) {
    // Two loops of 14 mm: 2 * 2 * pi/4 * 1.4^2 = 6.1575 cm2.
    const double provided = model.reinforcement.providedMainTie;
    ASSERT_NEAR(provided, 6.1575, 1e-4);
    struct Case {
        const char *what;
        double envelope, final;
        int error;
    };
    const Case cases[] = {
        {"5 thousandths short is still ok", provided + 0.005, provided + 0.005, 0},
        {"2 hundredths short is not ok", provided + 0.02, provided + 0.02, 1},
        {"enough for the strength design, not after the fatigue raise", 5.0, 7.0, 1},
        {"comfortably enough", 4.0, 4.0, 0},
    };
    for (const Case &c : cases) {
        Require_Tie(c.envelope, c.final);
        const std::string text = Check();
        EXPECT_EQ(model.choiceError, c.error) << c.what << "\n" << text;
        char required[64];
        std::snprintf(required, sizeof required, "erf A%s = %.2f cm%s", "╬\\s,h╬r"_cp, c.final, "²"_cp);
        EXPECT_NE(text.find(required), std::string::npos) << c.what << "\n" << text;
    }
}

TEST_F(ChoiceCheck, FailedDesignPrintsTheFailedForm) {
    Require_Tie(-1.0, -1.0);
    const std::string text = Check();
    EXPECT_NE(text.find(", erf A╬\\s,h╬r = "_cp), std::string::npos) << text;
    EXPECT_EQ(model.choiceError, 1);
}

TEST_F(ChoiceCheck, SplittingStirrupsAgainstTheFinalRequirement) {
    // Three two-legged stirrups of 8 mm: 3 * 2 * 0.50265 = 3.0159 cm2.
    model.envStirrupsVert = 2.5;
    model.finalStirrupsVert = 3.5;
    Require_Tie(4.0, 4.0);
    const std::string text = Check();
    EXPECT_NE(text.find("Spaltzugbewehrung ╬tvertikal 3 î8 (Bügel, 2-schn.), vorh A╬\\sb,v╬r = 3.02 cm²"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("erf A╬\\sb,v╬r = 3.50 cm²"_cp), std::string::npos) << text;
    EXPECT_EQ(model.choiceError, 1);
}

TEST_F(ChoiceCheck, CoversWithoutExposureClassesHaveNoComparison) {
    Require_Tie(4.0, 4.0);
    const std::string text = Check(2);
    EXPECT_NE(text.find("Betondeckung (Verlegemaß) zur vertikalen Bügelbewehrung c╬\\v,v╬r = 3.0 cm\n"_cp),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("c╬\\nom"_cp), std::string::npos);
}

TEST_F(ChoiceCheck, BeamCorbelAreasPerMetre) {
    model.corbelExecution = 1;
    Check_Position_Data(&model, nullptr, 0, 0);
    Require_Tie(4.0, 4.0);
    const std::string text = Check();
    EXPECT_NE(text.find(" (Bügel, 2-schn.), "_cp), std::string::npos) << text;
    EXPECT_NE(text.find("cm²/m  "_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("Lage:"), std::string::npos);
}

// The tie of a beam corbel is anchored in the beam, and the check says so,
// although the data check files every beam corbel as connected at a column;
// a single corbel at a column laps its tie with the column bars.
TEST_F(ChoiceCheck, MainTieAnchorageNamesTheMemberItLiesIn) {
    struct Case {
        const char *what;
        int execution, atSlab;
        const char *member, *other;
    };
    const Case cases[] = {
        {"beam corbel at a slab", 1, 1, "╬tTräger gew l╬\\v╬r = "_cp, "Stütze"_cp},
        {"single corbel at a column", 0, 0, "╬tStütze gew l╬\\v╬r = "_cp, "Träger gew"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Position_Defaults(&model);
        Alloc_Load_Case_Results(&model);
        model.corbelExecution = c.execution;
        model.atSlab = c.atSlab;
        model.reinforcement.mainTieSpacing = 15.0; // a beam corbel's tie per metre
        Check_Position_Data(&model, nullptr, 0, 0);
        ASSERT_EQ(model.corbelConnection, 1);
        model.gammaCUsed = 1.5;
        model.gammaSUsed = 1.15;
        Require_Tie(4.0, 4.0);
        Compute_Anchorage_Lengths(&model, nullptr, 0);
        ASSERT_GT(model.reqAnchorMainTie, 0.01);
        const std::string text = Check();
        char line[128];
        std::snprintf(line, sizeof line, "%s%.1lf cm", c.member, model.reinforcement.chosenAnchorageMainTie);
        EXPECT_NE(text.find(line), std::string::npos) << kvo::cp850::To_Utf8(text);
        EXPECT_EQ(model.reinforcement.chosenAnchorageMainTie, model.reqAnchorMainTie);
        EXPECT_EQ(text.find(c.other), std::string::npos) << kvo::cp850::To_Utf8(text);
        if (c.atSlab) {
            // The loops run through the slab's web, the chosen anchorage and the corbel:
            // l_s = b_w + l_v + l_k - c_v,h.
            std::snprintf(line, sizeof line, "╬tLänge der Schlaufen: l╬\\s╬r = %.1lf cm\n"_cp,
                          model.memberWidth + model.reinforcement.chosenAnchorageMainTie + model.corbelLength -
                              model.reinforcement.coverHorizontal);
            const std::string detailed = Check(2);
            EXPECT_NE(detailed.find(line), std::string::npos) << kvo::cp850::To_Utf8(detailed);
        }
    }
}

TEST_F(ChoiceCheck, WithoutPrintListOnlyTheFlagsAreCleared) {
    model.choiceError = 1;
    Print_Reinforcement_Check(&model, nullptr, 1);
    EXPECT_EQ(model.choiceError, 0);
}

TEST_F(ChoiceCheck, AxisDistanceLargerThanTheModelWarnsOnce) {
    Require_Tie(4.0, 4.0);
    model.reinforcement.axisDistanceSuspension = 8.0;
    model.reinforcement.modelAxisDistanceSuspension = 6.0;
    model.reinforcement.axisDistanceInclined = 0.0;
    const std::string text = Check();
    const std::string warning =
        "Achsabstand überprüfen, Berechnungsmodell entspricht nicht der Ausführung"_cp;
    const size_t at = text.find(warning);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(warning, at + 1), std::string::npos);
    EXPECT_LT(text.find("vorh e╬\\1╬r = 8.00 cm"_cp), at);
    EXPECT_EQ(model.choiceError, 0); // a warning is no not-ok verdict
}

TEST_F(ChoiceCheck, InclinedBarsOfAnIndirectLoad) {
    model.loadTransfer = 1;
    Check_Position_Data(&model, nullptr, 0, 0);
    Require_Tie(4.0, 4.0);
    struct Case {
        double required;
        int error;
    };
    // One loop of 16 mm, two legs: 2 * 2.0106 = 4.02 cm2.
    const Case cases[] = {{2.0, 0}, {4.5, 1}};
    for (const Case &c : cases) {
        model.envInclined = c.required;
        const std::string text = Check();
        EXPECT_NE(text.find("Schrägbewehrung ╬t1 î16 (Schlaufen, 2-schn.), vorh A╬\\s,s╬r = 4.02 cm²"_cp),
                  std::string::npos)
            << text;
        EXPECT_EQ(model.choiceError, c.error) << c.required;
    }
}

TEST_F(ChoiceCheck, StraightTieTooShortInTheCorbelAsksForAnAnchorPlate) {
    // Straight bars need 76.7 cm from the plate edge (see the anchorage tests) where 18.0 cm
    // are available: a plate, which is a warning and no not-ok verdict.
    model.reinforcement.mainTieLoops = 0;
    model.reinforcement.coverVertical = 4.0;
    Check_Position_Data(&model, nullptr, 0, 0);
    model.gammaCUsed = 1.5;
    model.gammaSUsed = 1.15;
    Require_Tie(2.0, 2.0);
    model.finalMainTie = 4.0;
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    ASSERT_EQ(model.anchorPlateMainTie, 1);
    const std::string text = Check();
    EXPECT_NE(text.find("╬tKonsole erf l╬\\v╬r = 76.7 cm  >  vorh l╬\\v╬r = 18.0 cm  "_cp), std::string::npos)
        << text;
    EXPECT_NE(text.find("ê  Ankerplatte erf."_cp), std::string::npos) << text;
    EXPECT_NE(text.find("Ankerplatten sind gesondert zu bemessen"), std::string::npos) << text;
    // 2 bars of 14 mm: 3.08 cm2 against 4.0 after the raise: not ok.
    EXPECT_EQ(model.choiceError, 1);
}

} // namespace
