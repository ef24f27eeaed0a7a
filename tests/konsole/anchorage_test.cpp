// Anchorage lengths, lap lengths and bending-roller diameters of the chosen
// reinforcement, against EN 1992-1-1 8.4 worked by hand.
//
// The default position: a single load corbel at a column, direct load,
// C40/50, B500A, h_k = 40, l_k = 30, a = 16.5, plate l_p = 15 cm. Chosen:
// main tie 2 loops of 14 mm (A_s,h = 2 * 2 * 1.5394 = 6.1575 cm2), vertical
// splitting stirrups 8 mm, horizontal splitting stirrups 8 mm, column bars
// 2 x 20 mm top and bottom (6.2832 cm2 each). The required tie is set to
// 4.0 cm2.
//
// Bond (EN 1992-1-1 8.4.2): f_ctm = 0.3 * 40^(2/3) = 3.50882, f_ctk,0.05 =
// 0.7 f_ctm = 2.45618, f_ctd = 1.0 * 2.45618 / 1.5 = 1.63745 N/mm2. The tie
// lies t = 0.7 + 0.8 + c_v,v below the top of the 40 cm corbel: poor bond
// (h > 25 cm, and also > 30 cm of the German annex, bar not in the lower
// zone), eta_1 = 0.7: f_bd = 2.25 * 0.7 * 1.63745 = 2.57898 N/mm2.
// Eq. (8.3): l_b,rqd = (1.4/4) * 434.7826 / 2.57898 = 59.0053 cm.
// A_s,req / A_s,prov = 4.0 / 6.1575 = 0.649612.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/anchorage_127.h"
#include "konsole/konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;

TEST(AnchorageFactors, LoopFactorOfTable82) {
    struct Case {
        double phi, c, roller;
        int naDe;
        double alpha;
    };
    const Case cases[] = {
        {1.4, 3.8, 5.6, 0, 1.0},     // c = 3.8 <= 3 phi = 4.2: no reduction
        {1.4, 4.8, 5.6, 0, 0.7},     // c > 3 phi
        {1.4, 4.8, 5.6, 1, 0.7},     // NA-DE, D = 5.6 < 15 phi = 21
        {1.4, 4.8, 21.0, 1, 0.5},    // NA-DE, D >= 15 phi
        {1.4, 4.8, 21.0, 0, 0.7},    // without NA-DE the mandrel plays no part
        {1.4, 4.1985, 21.0, 1, 1.0}, // within 3 phi - 0.001
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Get_Loop_Factor(c.phi, c.c, c.roller, c.naDe), c.alpha) << c.c << " " << c.naDe;
}

TEST(AnchorageFactors, LapFactorOfTable83AndTheGermanAnnex) {
    struct Case {
        double rho, phiA, phiB;
        int naDe;
        double alpha6;
    };
    const Case cases[] = {
        {0.20, 1.4, 2.0, 0, 1.0},
        {0.25, 1.4, 2.0, 0, 1.0},            // sqrt(4 * 0.25)
        {0.40, 1.4, 2.0, 0, std::sqrt(1.6)}, // (rho/25 %)^0.5
        {0.5625, 1.4, 2.0, 0, 1.5},
        {0.90, 1.4, 2.0, 0, 1.5},
        {0.50, 1.6, 1.2, 1, 1.7}, // (1 - 0.5) 1.4 + 0.5 2.0
        {0.30, 1.2, 1.2, 1, 1.2}, // both small, below a third
        {0.30, 2.0, 2.0, 1, 1.4}, // both large, below a third
        {0.636620, 1.4, 2.0, 1, (1 - 0.636620) * 2.0 + 0.636620 * 1.4},
        // A tie of 1.15 times the column bars' area (the sample's ratio): all of
        // it is lapped, alpha_6 is the tie's own factor, 1.4 for phi 14 and 2.0
        // for phi 16 (DIN EN 1992-1-1/NA, NCI 8.7.3(1)), not the straight line
        // beyond rho = 1 (-0.15 * 2.0 + 1.15 * 1.4 = 1.31, or 2.3; at rho = 3.5 it is negative).
        {1.15, 1.4, 2.0, 1, 1.4},
        {1.50, 1.6, 1.2, 1, 2.0},
        {3.50, 1.2, 2.0, 1, 1.4},
        {1.15, 1.6, 2.0, 1, 2.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Get_Lap_Factor(c.rho, c.phiA, c.phiB, c.naDe), c.alpha6, 1e-12) << c.rho;
}

class Anchorage : public PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use_Ec_Standard();
        Set_Position_Defaults(&model);
        Prepare(4.0);
    }
    void Prepare(double coverVertical) {
        model.reinforcement.coverVertical = coverVertical;
        Check_Position_Data(&model, nullptr, 0, 0);
        model.gammaCUsed = 1.5;
        model.gammaSUsed = 1.15;
        model.finalMainTie = 4.0;
        model.envMainTie = 4.0;
    }
};

TEST_F(Anchorage, MainTieInTheCorbelWithLoopsUnderTheRecommendedValues) {
    ASSERT_NEAR(model.reinforcement.providedMainTie, 6.1575, 1e-4);
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    // c = 0.8 + 4.0 = 4.8 > 3 phi = 4.2: alpha = 0.7 (Table 8.2, loops).
    // Eq. (8.4): l_bd = 0.7 * 0.649612 * 59.0053 = 26.831 cm above
    // l_b,min = max(0.3 * 59.0053, 10 * 1.4, 10) = 17.70 cm -> 26.8.
    EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, 26.8);
    // Available: (30 - 3) + (15/2 - 16.5) = 18.0 cm; loops need no plate.
    EXPECT_DOUBLE_EQ(model.availAnchorMainTieCorbel, 18.0);
    EXPECT_EQ(model.anchorPlateMainTie, 0);
    // Loops of 14 mm: mandrel 4 phi = 5.6 cm (Table 8.1N).
    EXPECT_DOUBLE_EQ(model.reqRollerMainTieCorbel, 5.6);
    // Bent into the column with c = max(2.0, 0.8) + 3.0 + 0.8 = 5.8 cm: 4 phi = 5.6 cm.
    EXPECT_DOUBLE_EQ(model.reqRollerMainTie, 5.6);
    // The empty choices took the requirements.
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenRollerMainTieK, 5.6);
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenAnchorageMainTie, model.reqAnchorMainTie);
    EXPECT_GT(model.reqAnchorMainTie, 0.0);

    // Straight bars: alpha = 1.0, l_bd = 0.649612 * 59.0053 = 38.33 cm > 18.0: a plate is needed.
    model.reinforcement.mainTieLoops = 0;
    Check_Position_Data(&model, nullptr, 0, 0);
    model.gammaCUsed = 1.5;
    model.gammaSUsed = 1.15;
    model.finalMainTie = 4.0;
    // The same ratio needs the single-bar area: 2 * 1.5394 = 3.0788 cm2, ratio 1.2992 ->
    // l_bd = 1.0 * 1.299224 * 59.0053 = 76.66 cm.
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    EXPECT_NEAR(model.reqAnchorMainTieCorbel, 76.7, 1e-9);
    EXPECT_EQ(model.anchorPlateMainTie, 1);
}

TEST_F(Anchorage, TheTieIsAnchoredForItsThickestLayer) {
    struct Case {
        const char *what;
        int bars[2], diameter[2];
        double required, roller;
    };
    // 14 mm and 20 mm loops: A_s,h = 2 * (3.0788 + 6.2832) = 18.724 cm2, ratio 4.0 / 18.724 = 0.213629.
    // phi 2.0: l_b,rqd = (2.0/4) * 434.7826 / 2.57898 = 84.293 cm; c = 4.8 <= 3 phi = 6.0: alpha 1.0;
    // l_bd = 0.213629 * 84.293 = 18.01 cm below l_b,min = max(0.3 * 84.293, 10 * 2.0, 10) = 25.29 -> 25.3.
    // Loops of 20 mm: mandrel 7 phi = 14.0 cm (Table 8.1N).
    const Case cases[] = {
        {"14 mm over 20 mm", {2, 2}, {6, 8}, 25.3, 14.0},
        {"20 mm over 14 mm", {2, 2}, {8, 6}, 25.3, 14.0},
        // The 14 mm loops alone, as in the first test.
        {"an empty layer of 25 mm", {0, 2}, {9, 6}, 26.8, 5.6},
    };
    for (const Case &k : cases) {
        ReinforcementChoice &c = model.reinforcement;
        c.mainTieLayerCount = 2;
        for (int i = 0; i < 2; ++i) {
            c.mainTieBars[i] = k.bars[i];
            c.mainTieDiameter[i] = k.diameter[i];
        }
        c.chosenRollerMainTieK = c.chosenAnchorageMainTie = 0.0;
        Prepare(4.0);
        Compute_Anchorage_Lengths(&model, nullptr, 0);
        EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, k.required) << k.what;
        EXPECT_DOUBLE_EQ(model.reqRollerMainTieCorbel, k.roller) << k.what;
    }
}

TEST_F(Anchorage, GermanAnnexTwoThirdsAtTheDirectSupport) {
    Use_German_Annex();
    Prepare(4.0);
    const std::string text = Printed([&](std::FILE *f) {
        model.printControl.printIntermediateResults = 1;
        Compute_Anchorage_Lengths(&model, f, 1);
    });
    // NA-DE: c = 4.8 >= 3 phi, D = 5.6 < 15 phi = 21: alpha = 0.7.
    // l_b = 0.7 * 59.0053 * 0.649612 = 26.831 cm; l_b,min = max(0.3 * 0.7 * 59.0053 = 12.39,
    // 6.6667 * 1.4 = 9.33) = 12.39; NCI 8.4.4: 2/3 * 26.831 = 17.888 -> 17.9 cm.
    EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, 17.9);
    EXPECT_EQ(model.anchorPlateMainTie, 0); // 17.9 <= 18.0
    EXPECT_NE(text.find("direkte Lagerung: l╬\\b╬r╬/.╬r║╬\\5╬r = l╬\\b╬r╬/.╬r2/3 = 17.89 cm"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" und D < 15╬/.╬rî╬\\s,h╬r = 21.0 cm"_cp), std::string::npos);
    // Bent into the column, c = 5.8 cm > 50 mm and > 3 phi: 15 phi = 21.0 cm (NA-DE Table 8.1DE).
    EXPECT_DOUBLE_EQ(model.reqRollerMainTie, 21.0);
    // Lap with the column bars: the whole tie is lapped in one section, a tie of
    // 14 mm takes alpha_6 = 1.4 (Table 8.3DE), whatever the column bars of 20 mm.
    // (A line break of the paragraph text starts the next line with a blank.)
    EXPECT_NE(
        text.find(
            "Abminderungsbeiwert für ╦╬\\1╬r = 100 % (alle Stäbe in einem Schnitt gestoßen), "
            "î╬\\s,h╬r = 14 mm:\n   ║╬\\i╬r = ║╬\\1╬r╬/.╬r║╬\\6╬r = 1.40, ║╬\\1╬r = 1, ║╬\\6╬r = 1.40"_cp),
        std::string::npos)
        << text;

    // A cover with c_v,v + phi_sv = 3.0 + 0.8 = 3.8 < 3 phi = 4.2: no loop reduction.
    Prepare(3.0);
    const std::string plain = Printed([&](std::FILE *f) { Compute_Anchorage_Lengths(&model, f, 1); });
    EXPECT_NE(plain.find("  mit min c < 3╬/.╬rî╬\\s,h╬r = 4.2 cm"_cp), std::string::npos) << plain;
    // l_b = 1.0 * 59.0053 * 0.649612 = 38.331; 2/3 -> 25.554 -> 25.6 cm.
    EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, 25.6);
}

// The lap of the tie with the column bars takes alpha_6 of the share lapped
// in one section, all of the tie (rho_1 = 100 %): EN 1992-1-1 Table 8.3 1.5;
// DIN EN 1992-1-1/NA Table 8.3DE 2.0 from 16 mm, 1.4 below; the area of the
// column bars plays no part. The lap lies in good bond (pair (0, h)):
// f_bd = 2.25 * 1.63745 = 3.68426 N/mm2, l_b,rqd = phi/4 * 434.7826/3.68426
// = 41.3038 cm (14 mm), 47.2043 cm (16 mm); A_s,erf/A_s,vorh = 4.0/6.1575 =
// 0.649612 (2 loops of 14 mm), 4.0/8.0425 = 0.497359 (2 loops of 16 mm).
// Minimum (8.11): max(0.3 alpha_6 l_b,rqd, 15 phi, 20 cm).
//   EC, 14 mm, 6 x 25 mm column bars (29.45 cm2, the old ratio 0.136 gave 1.0 and
//     26.8 cm): 1.5 * 0.649612 * 41.3038 = 40.247 -> 40.3 cm (min 21.0).
//   EC, 16 mm, 6 x 25 mm: 1.5 * 0.497359 * 47.2043 = 35.216 -> 35.2 cm (min 24.0; old 23.5).
//   DE, 14 mm, 2 x 20 mm (the old mix 1.618 gave 43.4 cm): 1.4 * 0.649612 * 41.3038 = 37.564
//     -> 37.6 cm (min max(17.35, 21, 20) = 21).
//   DE, 16 mm, 6 x 25 mm (the old mix 1.4 gave 32.9 cm): 2.0 * 0.497359 * 47.2043 = 46.955
//     -> 47.0 cm (min 28.32).
TEST_F(Anchorage, LapWithTheColumnBarsLapsTheWholeTie) {
    struct Case {
        bool german;
        int tieIndex, columnCount, columnIndex;
        double alpha6, lap;
    } cases[] = {
        {false, 6, 6, 9, 1.5, 40.3},
        {false, 7, 6, 9, 1.5, 35.2},
        {true, 6, 2, 8, 1.4, 37.6},
        {true, 7, 6, 9, 2.0, 47.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.german ? "DE" : "EC") << " tie " << c.tieIndex);
        c.german ? Use_German_Annex() : Use_Ec_Standard();
        model.reinforcement.mainTieDiameter[0] = c.tieIndex;
        model.reinforcement.longTopCount = c.columnCount;
        model.reinforcement.longTopDiameter = c.columnIndex;
        Prepare(4.0);
        const std::string text = Printed([&](std::FILE *f) {
            model.printControl.printIntermediateResults = 1;
            Compute_Anchorage_Lengths(&model, f, 1);
        });
        EXPECT_DOUBLE_EQ(model.reqAnchorMainTie, c.lap);
        char factor[96];
        std::snprintf(factor, sizeof factor, "%s = %.2f, %s = 1, %s = %.2f",
                      "║╬\\i╬r = ║╬\\1╬r╬/.╬r║╬\\6╬r"_cp, c.alpha6, "║╬\\1╬r"_cp, "║╬\\6╬r"_cp, c.alpha6);
        EXPECT_NE(text.find(factor), std::string::npos) << text;
        EXPECT_EQ(text.find("vorh A╬\\so╬r"_cp), std::string::npos);
    }
}

TEST_F(Anchorage, NodeShiftShortensTheAvailableLength) {
    struct Case {
        double shift, available;
    };
    const Case cases[] = {{0.01, 18.0}, {0.02, 18.0 - 0.02 + 0.0}, {1.5, 16.5}};
    for (const Case &c : cases) {
        model.envNodeShift = c.shift;
        Compute_Anchorage_Lengths(&model, nullptr, 0);
        EXPECT_NEAR(model.availAnchorMainTieCorbel, std::trunc(10.0 * c.available + 5.0 / 9.0) / 10.0, 1e-9)
            << c.shift;
    }
}

// A support corbel at a beam end (beam h = 80 cm), recommended values, covers 3.0 cm.
// Bottom field bars 2 x 20 mm (6.2832 cm2) with t = 1.0 + 3.0 + 0.8 = 4.8 cm above the
// bottom of the 80 cm beam: more than 30 cm below its top, good bond (Fig. 8.2 d),
// f_bd = 2.25 * 1.63745 = 3.68426 N/mm2.
TEST_F(Anchorage, SupportCorbelFieldBarsAndAnchorageLoops) {
    model.corbelSystem = 1;
    model.memberHeight = 80;
    Prepare(3.0);
    model.envFieldAnchorage = 3.0;
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    // l_b,rqd = (2.0/4) * 434.7826 / 3.68426 = 59.005 cm; 3.0 / 6.2832 = 0.47747;
    // l_bd = 0.47747 * 59.005 = 28.17 cm > l_b,min = max(20, 10, 17.70) -> 28.2 cm.
    EXPECT_DOUBLE_EQ(model.reqAnchorLongitudinal, 28.2);
    // e_1 of four stirrups of 14 mm behind loops of 10 mm: 3.0 + 1.0 + 0.7 + 3 * 3.4 / 2 = 9.8 cm
    // (axis spacing (1.4 + 1.4)/2 + 2.0 = 3.4 cm); available e_1 - c_v,h = 6.8 cm: too short.
    ASSERT_NEAR(model.reinforcement.axisDistanceSuspension, 9.8, 1e-9);
    EXPECT_DOUBLE_EQ(model.availAnchorLongitudinal, 6.8);
    // The loops of 10 mm take the tie to the corbel edge: c = 2.0 + 3.0 = 5.0 > 3 phi = 3.0,
    // alpha = 0.7; t = 0.8 + 3.0 + 2.0 + 1.0 + 0.5 = 7.3 cm, good bond; l_b,rqd = 0.25 * 118.011
    // = 29.503 cm; 3.0 / (2 * 2 * 0.7854) = 0.95493; l_bd = 0.7 * 0.95493 * 29.503 = 19.72 cm
    // above l_b,min = max(10, 10, 8.85) -> 19.7 cm.
    EXPECT_DOUBLE_EQ(model.reqAnchorBeamTie, 19.7);
    // Available: 6.8 + ((4 - 1) * 3.4 + 1.4) / 2 = 12.6 cm < 19.7: anchor bodies, no lap.
    EXPECT_DOUBLE_EQ(model.availAnchorBeamTie, 12.6);
    EXPECT_EQ(model.anchorBodiesBeamTie, 1);
    EXPECT_DOUBLE_EQ(model.reqLapLength, 0.0);
    // No column: no bend into one.
    EXPECT_DOUBLE_EQ(model.reqRollerMainTie, 0.0);
}

// An indirect load on the column corbel: inclined loops of 16 mm (1 x 2 x 2.0106 = 4.0212 cm2),
// required 2.0 cm2, recommended values, covers 3.0 cm, inclination 45 degrees.
TEST_F(Anchorage, InclinedBarsOfAnIndirectLoad) {
    model.loadTransfer = 1;
    Prepare(3.0);
    model.envInclined = 2.0;
    ASSERT_NEAR(model.reinforcement.providedInclined, 4.0212, 1e-4);
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    // Pair (0, h_k): good bond, f_bd = 3.68426 N/mm2, l_b,rqd = (1.6/4) * 118.011 = 47.204 cm;
    // c = 0.8 + 3.0 = 3.8 <= 3 phi = 4.8: alpha = 1.0; l_bd = 2.0/4.0212 * 47.204 = 23.48 cm
    // above l_b,min = max(16, 10, 14.16) -> 23.5 cm.
    EXPECT_DOUBLE_EQ(model.reqAnchorInclinedCorbel, 23.5);
    // From the load: (30 - (16.5 + 3.0)) / cos 45 = 14.849 cm, rounded with 5/9 to 14.9 cm.
    EXPECT_DOUBLE_EQ(model.availAnchorInclinedCorbel, 14.9);
    EXPECT_EQ(model.anchorPlateInclined, 0);              // loops need no plate
    EXPECT_DOUBLE_EQ(model.reqRollerInclinedCorbel, 6.4); // loops of 16 mm: 4 phi
    // Lap with the column's top bars of 20 mm: rho = 2.0/6.2832 = 0.31831, alpha_6 =
    // sqrt(4 rho) = 1.12838 (Table 8.3); good bond, l_b,rqd = (2.0/4) * 118.011 = 59.0055 cm;
    // l_0 = 1.12838 * 0.31831 * 59.0055 = 21.19 cm, below l_0,min = max(0.3 * 1.12838 *
    // 59.0055 = 19.97, 15 phi = 30, 20) = 30 cm of Eq. (8.11) (the anchorage minimum
    // max(20, 10, 17.70) gave 21.2 cm).
    EXPECT_DOUBLE_EQ(model.reqAnchorInclined, 30.0);
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenAnchorageInclined, model.reqAnchorInclined);
}

// The inclined bars and the anchorage loops end in one section each, so their
// laps take alpha_6 of rho_1 = 100 % (EN 1992-1-1 Table 8.3: 1.5; DIN EN
// 1992-1-1/NA Table 8.3DE: 2.0 from 16 mm, 1.4 below), not of the ratio of
// their area to the bars they are lapped with.
//   Inclined loops of 16 mm lapped with the column's 2 x 20 mm (6.2832 cm2) in
//   good bond: l_b,rqd = (2.0/4) * 434.7826/3.68426 = 59.0057 cm.
//   EC, A_s,s = 0.4 * 6.2832: l_0 = 1.5 * 0.4 * 59.0057 = 35.40 -> 35.4 cm above
//     max(0.3 * 1.5 * 59.0057 = 26.55, 15 * 2.0 = 30, 20) (the ratio's sqrt(1.6)
//     = 1.265 gave 29.85 and the minimum 30.0 cm).
//   DE, A_s,s = 0.32 * 6.2832: l_0 = 2.0 * 0.32 * 59.0057 = 37.76 -> 37.8 cm above
//     max(0.3 * 2.0 * 59.0057 = 35.40, 30, 20) (the mix 1.4 gave 26.43 and 30.0 cm).
//   Loops of 10 mm of a support corbel lapped with the beam's 2 x 20 mm, EC: the
//     tie of 1.0 cm2 needs the loops (l_b = 20.0 cm > 6.8 cm), their 10.0 cm fit
//     into 12.6 cm; l_0 = 1.5 * (1.0/6.2832) * 59.0057 = 14.09 cm below
//     max(26.55, 30, 20) = 30.0 cm (the ratio 0.159 gave alpha_6 = 1.0).
TEST_F(Anchorage, InclinedBarsAndLoopsAreLappedAsAWhole) {
    struct Case {
        bool german;
        double rho, alpha6, lap;
    } cases[] = {{false, 0.4, 1.5, 35.4}, {true, 0.32, 2.0, 37.8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.german ? "DE" : "EC");
        c.german ? Use_German_Annex() : Use_Ec_Standard();
        model.loadTransfer = 1;
        Prepare(3.0);
        model.envInclined = c.rho * model.reinforcement.providedLongTop;
        ASSERT_NEAR(model.reinforcement.providedLongTop, 6.2832, 1e-4);
        const std::string text = Printed([&](std::FILE *f) {
            model.printControl.printIntermediateResults = 1;
            Compute_Anchorage_Lengths(&model, f, 1);
        });
        EXPECT_DOUBLE_EQ(model.reqAnchorInclined, c.lap);
        const std::size_t lap = text.find("Übergreifungslänge der Schrägbewehrung in der Stütze"_cp);
        ASSERT_NE(lap, std::string::npos);
        EXPECT_NE(text.find("╦╬\\1╬r = 100 % (alle Stäbe in einem Schnitt gestoßen)"_cp, lap),
                  std::string::npos);
        char factor[96];
        std::snprintf(factor, sizeof factor, "%s = %.2f, %s = 1, %s = %.2f",
                      "║╬\\i╬r = ║╬\\1╬r╬/.╬r║╬\\6╬r"_cp, c.alpha6, "║╬\\1╬r"_cp, "║╬\\6╬r"_cp, c.alpha6);
        EXPECT_NE(text.find(factor, lap), std::string::npos) << text;
        EXPECT_EQ(text.find("vorh A╬\\so╬r"_cp), std::string::npos);
    }

    Use_Ec_Standard();
    model.loadTransfer = 0;
    model.corbelSystem = 1;
    model.memberHeight = 80;
    Prepare(3.0);
    model.envFieldAnchorage = 1.0;
    const std::string text = Printed([&](std::FILE *f) {
        model.printControl.printIntermediateResults = 1;
        Compute_Anchorage_Lengths(&model, f, 1);
    });
    ASSERT_EQ(model.anchorBodiesBeamTie, 0);
    EXPECT_DOUBLE_EQ(model.reqAnchorBeamTie, 10.0);
    EXPECT_DOUBLE_EQ(model.reqLapLength, 30.0);
    const std::size_t lap = text.find("Übergreifungslänge der Verankerungsbewehrung im Träger"_cp);
    ASSERT_NE(lap, std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "╦╬\\1╬r = 100 % (alle Stäbe in einem Schnitt gestoßen): ║╬\\i╬r = ║╬\\1╬r╬/.╬r║╬\\6╬r = 1.50"_cp,
            lap),
        std::string::npos)
        << text;
}

TEST_F(Anchorage, SwitchedOffOrSilent) {
    model.reinforcement.computeAnchorage = 0;
    model.reinforcement.chosenAnchorageMainTie = 0.0;
    Compute_Anchorage_Lengths(&model, nullptr, 0);
    EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, 0.0);
    EXPECT_DOUBLE_EQ(model.reqRollerMainTie, 0.0);
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenAnchorageMainTie, 0.0);

    // Standard level without intermediate results: computed, nothing written.
    model.reinforcement.computeAnchorage = 1;
    model.printControl.printIntermediateResults = 0;
    const std::string text = Printed([&](std::FILE *f) { Compute_Anchorage_Lengths(&model, f, 1); });
    EXPECT_DOUBLE_EQ(model.reqAnchorMainTieCorbel, 26.8);
    EXPECT_EQ(text.find("Verankerung"), std::string::npos);
}

} // namespace
