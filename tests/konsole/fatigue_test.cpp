// The fatigue check of the corbel: where it applies, the design fatigue
// strength of the concrete after EN 1992-1-1 Eq. (6.76), the tie raised
// until the permitted stress range holds and the stirrups raised with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/calc_127_envelope.h"
#include "kaldo_ec2/konsole/engine/fatigue_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "konsole/konsole_fixture.h"
#include "material/creep.h"

namespace {

using kvo::konsoletest::PositionTest;

TEST(CorbelFatigueStrength, Equation676) {
    // f_cd,fat = k_1 beta_cc(t_0) f_cd (1 - f_ck/250), f_cd = alpha_cc f_ck / gamma_c.
    struct Case {
        double k1, beta, alphaCc, fck, gammaC, expected;
    };
    const Case cases[] = {
        // Recommended values, C40/50: 0.85 * 1 * (1.0 * 40 / 1.5) * 0.84 = 19.04
        {0.85, 1.0, 1.0, 40.0, 1.5, 19.04},
        // alpha_cc = 0.85 (German annex), k_1 = 1.0: 1.0 * 0.85 * 40 / 1.5 * 0.84 = 19.04
        {1.0, 1.0, 0.85, 40.0, 1.5, 19.04},
        // C30/37 loaded at 7 days, beta_cc = exp(0.38 (1 - 2)) = 0.683861:
        // 0.85 * 0.683861 * 20 * 0.88 = 10.2306
        {0.85, std::exp(-0.38), 1.0, 30.0, 1.5, 0.85 * 0.6838614092123558 * 20.0 * 0.88},
        {0.85, 1.0, 1.0, 40.0, 0.0, 0.0}, // no partial factor, no strength
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Get_Concrete_Fatigue_Strength(c.k1, c.beta, c.alphaCc, c.fck, c.gammaC), c.expected,
                    1e-9);
}

class CorbelFatigue : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use_Ec_Standard();
        Set_Position_Defaults(&model);
        model.gammaCUsed = 1.5;
        model.gammaSUsed = 1.15;
        model.safetyFactors.gammaCFat = 1.5;
        model.fatigueCheck = 1;
        Alloc_Load_Case_Results(&model);
        model.designLoads[0].verticalForce = 300000.0;
        model.designLoads[0].horizontalForce = 30000.0;
        ASSERT_EQ(Design_Load_Combination(&model, 0, nullptr, 1), 0);
        Build_Result_Envelope(&model);
        Alloc_Load_List(&model, 2, kFatigueLoadList);
        model.fatigueLoadCount = 2;
    }
    void TearDown() override {
        Reset_Corbel_Combination_State();
        PositionTest::TearDown();
    }
    void Rows(double a1, double h1, double a2, double h2) {
        model.fatigueLoads[0].verticalForce = a1;
        model.fatigueLoads[0].horizontalForce = h1;
        model.fatigueLoads[1].verticalForce = a2;
        model.fatigueLoads[1].horizontalForce = h2;
    }
};

TEST_F(CorbelFatigue, AppliesOnlyToASingleCorbelAtAColumnWithDirectLoad) {
    Rows(100000.0, 0.0, 200000.0, 0.0);
    struct Case {
        const char *what;
        int system, connection, execution, transfer, rows;
    };
    const Case cases[] = {
        {"support corbel", 1, 1, 0, 0, 2},  {"corbel at a beam", 0, 0, 0, 0, 2},
        {"beam corbel", 0, 1, 1, 0, 2},     {"indirect load", 0, 1, 0, 1, 2},
        {"one fatigue row", 0, 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        PositionModel m = model;
        m.corbelSystem = c.system;
        m.corbelConnection = c.connection;
        m.corbelExecution = c.execution;
        m.loadTransfer = c.transfer;
        m.fatigueLoadCount = c.rows;
        m.fatigueExtraAsh = 5.0;
        EXPECT_EQ(Check_Corbel_Fatigue(&m, nullptr, 0), 1) << c.what;
        EXPECT_DOUBLE_EQ(m.fatigueExtraAsh, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(m.finalMainTie, model.envMainTie) << c.what;
    }
}

TEST_F(CorbelFatigue, EqualRowsGiveNoRangeAndNoRaise) {
    Rows(150000.0, 10000.0, 150000.0, 10000.0);
    EXPECT_EQ(Check_Corbel_Fatigue(&model, nullptr, 0), 1);
    EXPECT_NEAR(model.fatigueStressRangeResult, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(model.fatigueExtraAsh, 0.0);
    EXPECT_DOUBLE_EQ(model.fatigueExtraAsbv, 0.0);
    EXPECT_DOUBLE_EQ(model.finalMainTie, model.envMainTie);
    const std::string text = Printed([&](std::FILE *f) { Check_Corbel_Fatigue(&model, f, 1); });
    // The tie line ends after the present range without a raise.
    EXPECT_NE(text.find("= 0.00 N/mm╬/2╬r\n"_cp), std::string::npos) << text;
    // Recommended values, C40/50, gamma_c,fat 1.5, t_0 = 28 d: 0.85 * 26.667 * 0.84 = 19.04 N/mm2.
    EXPECT_NE(text.find("Betondruckstrebe (f╬\\cd,fat╬r = 19.04 N/mm╬/2╬r bei t╬\\0╬r = 28.0 d):"_cp),
              std::string::npos)
        << text;
}

TEST_F(CorbelFatigue, LargeRangeRaisesTieAndStirrupsInProportion) {
    // 0 to the full design load at the service level: the range of the tie far
    // exceeds 70 N/mm2 with the tie of the strength design.
    model.fatigueStressDifference = 70.0;
    Rows(0.0, 0.0, 250000.0, 25000.0);
    model.envStirrupsVert = model.finalStirrupsVert = 2.0;
    Check_Corbel_Fatigue(&model, nullptr, 0);
    ASSERT_GT(model.fatigueExtraAsh, 0.01);
    EXPECT_DOUBLE_EQ(model.finalMainTie, model.envMainTie + model.fatigueExtraAsh);
    // The raised tie keeps the range within the permitted one (the section check
    // raises in steps of 0.1 cm2, so the last step lies just below the limit).
    EXPECT_LE(model.fatigueStressRangeResult, 70.0 + 1e-6);
    const double factor = model.finalMainTie / model.envMainTie - 1.0;
    EXPECT_NEAR(model.fatigueExtraAsbv, factor * 2.0, 1e-9);
    EXPECT_NEAR(model.finalStirrupsVert, 2.0 * (1.0 + factor), 1e-9);

    // The report names the raise and closes with the raised totals.
    model.finalMainTie = model.envMainTie;
    model.finalStirrupsVert = 2.0;
    const std::string text = Printed([&](std::FILE *f) { Check_Corbel_Fatigue(&model, f, 2); });
    EXPECT_NE(text.find("Spaltzugbewehrung proportional zur Zuggurtbewehrung:\n"), std::string::npos) << text;
    char value[32];
    std::snprintf(value, sizeof value, " = %.2f cm", model.fatigueExtraAsbv);
    const std::string raised =
        std::string(" úA╬\\sb,v,fat╬r = A╬\\sb,v╬r╬/.╬r((A╬\\s,h╬r+úA╬\\s,h,fat╬r)/A╬\\s,h╬r-1)"_cp) + value;
    EXPECT_NE(text.find(raised), std::string::npos) << text;
    char total[64];
    std::snprintf(total, sizeof total, "A╬\\s,h╬r = %.2lf cm"_cp, model.finalMainTie);
    EXPECT_NE(text.find(std::string("╬_Gesamt╬r: ╬t╬t"_cp) + total), std::string::npos) << text;
}

TEST_F(CorbelFatigue, WithoutATieFromTheDesignTheStirrupsAreNotRaised) {
    Rows(0.0, 0.0, 250000.0, 25000.0);
    model.envMainTie = model.finalMainTie = 0.0;
    model.envStirrupsVert = model.finalStirrupsVert = 2.0;
    // Nor has any combination set up the material: the check does it itself.
    Reset_Corbel_Combination_State();
    Check_Corbel_Fatigue(&model, nullptr, 0);
    EXPECT_EQ(corbelMaterialSetReady, 1);
    EXPECT_DOUBLE_EQ(model.fatigueExtraAsbv, 0.0);
    EXPECT_DOUBLE_EQ(model.finalStirrupsVert, 2.0);
    EXPECT_TRUE(std::isfinite(model.fatigueExtraAsbh));
}

TEST_F(CorbelFatigue, DetailedPrintNamesTheLawsAndTheRows) {
    Rows(100000.0, 10000.0, 200000.0, 20000.0);
    model.printControl.printAdditionalInfo = 1;
    const std::string text = Printed([&](std::FILE *f) { Check_Corbel_Fatigue(&model, f, 2); });
    // M = -(A a + (h_k/2 + delta h) H): -(100 kN * 0.165 m + 0.23 m * 10 kN) = -18.80 kNm,
    // and twice that for the second row; N = H.
    const std::string rows[] = {
        "Lk 1: N╬\\Ed╬r = H = 10.00 kN, M╬\\Ed╬r = A╬/.╬rúa+H╬/.╬r(h╬\\k╬r/2+úh) = -18.80 kNm\n"_cp,
        "Lk 2: N╬\\Ed╬r = H = 20.00 kN, M╬\\Ed╬r = A╬/.╬rúa+H╬/.╬r(h╬\\k╬r/2+úh) = -37.60 kNm\n"_cp,
        // C40/50 by its mean strength f_cm = 48 N/mm2; B500A: f_t = 1.05 * 500, eps_uk = 25 per mille.
        "für Beton: nach 3.1.5 (Bild 3.2) mit f╬\\c╬r = f╬\\cm╬r = 48.0 N/mm²"_cp,
        "f╬\\t╬r = 525.0 N/mm² und ¥╬\\uk╬r = 25ë"_cp,
    };
    for (const std::string &row : rows)
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
}

TEST_F(CorbelFatigue, FailedSteelOrConcreteFailsTheDesign) {
    // Forces at the column face: M = A * 0.165 m + H * (0.40/2 + 0.03) m.
    // With the first row unloaded sigma_c,min = 0 and Eq. (6.77) asks
    // |sigma_c,max| <= 0.5 f_cd,fat. For A = 250 kN, H = 25 kN, M = 47.0 kNm,
    // and even the uncracked section of 30/40 cm gives
    // 47.0/0.008 - 25/0.12 = 5.67 N/mm2 at the edge, the cracked one more.
    struct Case {
        const char *what;
        double a1, h1, a2, h2;   // kN
        double stressDifference; // N/mm2
        double gammaCFat;
        bool fails;
    };
    const Case cases[] = {
        // f_cd,fat = 0.85 * 40/1.5 * 0.84 = 19.04 N/mm2; M = 18.80 and 22.56 kNm.
        // The design's tie of 5.08 cm2 in the cracked section (d = 34 cm,
        // alpha_e rho = 5.68 * 0.00498 = 0.0283, x = 0.211 d = 7.2 cm, z = 31.6 cm)
        // gives sigma_c = 2M/(b x z) = 5.5 and 6.6 N/mm2, within
        // 0.5 * 19.04 + 0.45 * 5.5 = 12.0 N/mm2.
        {"sound", 100.0, 10.0, 120.0, 12.0, 1000.0, 1.5, false},
        // f_cd,fat = 0.85 * 40/15 * 0.84 = 1.904 N/mm2: 5.67 > 0.5 * 1.904.
        {"concrete", 0.0, 0.0, 250.0, 25.0, 1000.0, 15.0, true},
        // 0.5 N/mm2: even a tie of the gross area 1200 cm2 keeps about
        // 47.0 kNm / (0.30 m * 0.12 m2) = 1.3 N/mm2 of range: no tie holds it.
        {"steel", 0.0, 0.0, 250.0, 25.0, 0.5, 1.5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rows(c.a1 * 1000.0, c.h1 * 1000.0, c.a2 * 1000.0, c.h2 * 1000.0);
        PositionModel m = model;
        m.fatigueStressDifference = c.stressDifference;
        m.safetyFactors.gammaCFat = c.gammaCFat;
        m.designFailed = 0;
        const std::string text =
            Printed([&](std::FILE *f) { EXPECT_EQ(Check_Corbel_Fatigue(&m, f, 1), c.fails ? 0 : 1); });
        EXPECT_EQ(m.designFailed, c.fails ? 1 : 0);
        const std::string what = c.what;
        if (what == "concrete") {
            EXPECT_GT(m.fatigueConcreteUtilization, 1.001);
            EXPECT_NE(text.find("Betondruckstrebe (f╬\\cd,fat╬r = 1.90 N/mm╬/2╬r"_cp), std::string::npos)
                << text;
        }
        if (what == "steel") {
            EXPECT_DOUBLE_EQ(m.fatigueExtraAsh, -1.0);
            EXPECT_DOUBLE_EQ(m.finalMainTie, -1.0);
            // A failed tie raises no stirrups.
            EXPECT_DOUBLE_EQ(m.fatigueExtraAsbv, 0.0);
            EXPECT_DOUBLE_EQ(m.finalStirrupsVert, model.finalStirrupsVert);
            EXPECT_DOUBLE_EQ(m.finalStirrupsHoriz, model.finalStirrupsHoriz);
        }
        // The printed verdict of the concrete and the result agree.
        EXPECT_EQ(text.find("nicht ok") != std::string::npos, what == "concrete") << text;
    }
}

TEST_F(CorbelFatigue, FirstLoadingAgeZeroCountsAsTwentyEightDays) {
    Rows(150000.0, 10000.0, 150000.0, 10000.0);
    model.firstLoadingAge = 0.0;
    const std::string text = Printed([&](std::FILE *f) { Check_Corbel_Fatigue(&model, f, 1); });
    EXPECT_NE(text.find("f╬\\cd,fat╬r = 19.04 N/mm╬/2╬r bei t╬\\0╬r = 0.0 d"_cp), std::string::npos) << text;
}

} // namespace
