// The sample position checked by hand, number by number, and a corbel whose
// strut and bearing plate are overloaded: such a design must not end with
// the blue status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixtures/report_run.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "konsole/print_lines.h"

namespace {

using kvo::reporttest::In_Order;

class ReviewSample : public kvo::reporttest::ReportRun {
  protected:
    // The sample of examples/ in the detailed mode with the intermediate
    // results, written back through the program's writer.
    void Load_Sample() {
        const std::string source = kvo::test::Source_Dir() + "/examples/";
        std::FILE *in = kvo::nadtest::Stream_Of(kvo::test::Read_File(source + "KONS0001_01.INP"));
        ASSERT_EQ(Read_Position_File(in, &model, 0), 0);
        std::fclose(in);
        model.printControl.resultMode = 2;
        model.printControl.printIntermediateResults = 1;
        kvo::test::Write_File(Folder().file("KONS_01.TXT"), kvo::test::Read_File(source + "KONS_01.TXT"));
    }
};

// Sample: corbel at a column, b = 40, l_k = 35, h_k = 50, d_1k = 5 cm, plate
// 15 x 25 cm, a = 20 cm, delta h = 3 cm, C30/37, B500B, DIN EN 1992-1-1/NA, Heft 600.
//   f_cd = 0.85 * 30 / 1.5 = 17.0 N/mm2 (NDP 3.1.6(1)), f_yd = 500 / 1.15 = 434.78 N/mm2.
//   d = 50 - 5 = 45 cm, z_V = 0.9 d = 40.5 cm.
//   sigma_p = 400 kN / (15 * 25 cm2) = 10.67 N/mm2 <= k_2 nu' f_cd = 0.75 * 1.0 * 17.0 = 12.75 N/mm2
//     (the plate on the node that anchors the tie, EN 1992-1-1, 6.5.4(4)b; NDP 6.5.4(4), 6.5.2(2)).
//   nu = 0.7 - 30/200 = 0.55; V_Rd,max = 0.5 * 0.55 * 17.0 MN/m2 * 0.40 m * 0.405 m = 757.35 kN.
//   Lk 1 (A 400, H 80): z_0 = (1 - 0.4 * 400/757.35) * 45 = 35.49 cm;
//     Z = 400 * 20/35.49 + 80 * (1 + (3 + 5)/35.49) = 225.40 + 98.03 = 323.4 kN;
//     A_s,h = 323.43 / 43.478 = 7.44 cm2; a = 20 <= 0.5 h_k = 25 and 400 > 0.3 V_Rd,max = 227.2 kN:
//     A_sb,h = 0.5 A_s,h = 3.72 cm2 (DIN EN 1992-1-1/NA, NA.J.4).
//   Lk 2 (A 400, H 20): Z = 225.40 + 20 * 1.2254 = 249.9 kN, A_s,h = 5.75, A_sb,h = 2.87 cm2.
//   Lk 3 (A 310, H 62): z_0 = (1 - 0.4 * 310/757.35) * 45 = 37.63 cm; sigma_p = 8.27 N/mm2;
//     Z = 310 * 20/37.63 + 62 * (1 + 8/37.63) = 164.75 + 75.18 = 239.9 kN, A_s,h = 5.52, A_sb,h = 2.76 cm2.
// Anchorage (EN 1992-1-1, 8.4): f_ctd = 0.7 * 0.3 * 30^(2/3) / 1.5 = 1.3517 N/mm2,
//   f_bd = 2.25 f_ctd = 3.04 (good), 0.7 * 3.04 = 2.13 N/mm2 (tie 4.6 cm below the top of a
//   50 cm corbel: moderate bond, 8.4.2(2)).
//   In the corbel: l_b,rqd = 1.6/4 * 434.78/2.129 = 81.69 cm; l_b = 7.4388/8.0425 * 81.69 = 75.56 cm;
//     direct support alpha_5 = 2/3 (NCI 8.4.4(1)): 50.37 cm; available l_k - a + l_p/2 - c_v,h
//     = 35 - 20 + 7.5 - 3 = 19.5 cm: an anchor plate is needed.
//   Lap in the column (8.7.3): the whole tie lapped in one section (rho_1 = 100 %), phi 16 mm
//     >= 16 mm: alpha_6 = 2.0 (Table 8.3DE);
//     l_b,rqd = 0.4 * 434.78/3.041 = 57.18 cm; l_0 = 2.0 * 0.92494 * 57.18 = 105.78 cm;
//     l_0,min = max(0.3 * 2.0 * 57.18 = 34.31; 15 * 1.6 = 24; 20) = 34.31 cm.
//   Mandrel in the column: side cover 2.0 + 3.0 + 0.8 = 5.8 cm > 5 cm and > 3 phi = 4.8 cm:
//     D = 15 phi = 24.0 cm (DIN EN 1992-1-1/NA, Table 8.1DE).
// Provided: 4 phi 16 = 8.04, 2 phi 20 = 6.28, 4 two-legged phi 8 = 4.02, 3 of them = 3.02 cm2;
//   d_1k = 3.0 + 0.8 + 1.6/2 = 4.60 cm <= 5.0 cm.
// Cover (DIN EN 1992-1-1/NA, Table 4.4DE): XC1 c_min,dur 10 + delta c 10 = 20 mm; stirrups
//   8 + 10 = 18 mm; the tie phi 16 + 10 = 26 mm horizontally.
TEST_F(ReviewSample, EveryPrintedNumberAgreesWithTheHandCalculation) {
    Load_Sample();
    int status = 0;
    const std::string list = Refresh_Model(&status);
    EXPECT_EQ(status, 1);
    const std::vector<std::string> lk1 = {
        "d╬\\1k╬r = 5.0 cm  ê  d╬\\k╬r = 45.0 cm (z╬\\V╬r = 40.5 cm, z╬\\A+H╬r = 35.5 cm)"_cp,
        "╠╬\\p╬r = 10.67 N/mm╬/2╬r < ╠╬\\Rd,max╬r = 12.75 N/mm╬/2╬r"_cp,
        "V╬\\Ed╬r = 400.0 kN < V╬\\Rd,max╬r = 757.4 kN"_cp,
        "Z╬\\A+H╬r = 323.4 kN  ê  erf A╬\\s,h╬r = 7.44 cm²"_cp,
        "0.5╬/.╬rh╬\\k╬r = 25.0 cm und V╬\\Ed╬r > 0.3╬/.╬rV╬\\Rd,max╬r = 227.2 kN  ê  erf A╬\\sb,h╬r = 3.72 cm²"_cp,
    };
    const std::vector<std::string> rest = {
        "Z╬\\A+H╬r = 249.9 kN  ê  erf A╬\\s,h╬r = 5.75 cm²"_cp,
        "erf A╬\\sb,h╬r = 2.87 cm²"_cp,
        "z╬\\A+H╬r = 37.6 cm)"_cp,
        "╠╬\\p╬r = 8.27 N/mm╬/2╬r < ╠╬\\Rd,max╬r = 12.75 N/mm╬/2╬r"_cp,
        "V╬\\Ed╬r = 310.0 kN < V╬\\Rd,max╬r = 757.4 kN"_cp,
        "Z╬\\A+H╬r = 239.9 kN  ê  erf A╬\\s,h╬r = 5.52 cm²"_cp,
        "erf A╬\\sb,h╬r = 2.76 cm²"_cp,
        "maximale Bewehrung: ╬t╬tA╬\\s,h╬r = 7.44 cm², A╬\\sb,h╬r = 3.72 cm²"_cp,
    };
    const std::vector<std::string> anchorage = {
        "f╬\\bd╬r = 2.13 N/mm²"_cp,
        "l╬\\b,rqd╬r = 0.25╬/.╬rî╬\\s╬r╬/.╬rf╬\\yd╬r/f╬\\bd╬r = 81.69 cm"_cp,
        // l_b,min = max(0.3 * 81.69 = 24.51, 2/3 * 10 * 1.6 = 10.67): the factor as used.
        "= 24.51 cm; 6.67╬/.╬rî╬\\s╬r = 10.67 cm) = 24.51 cm"_cp,
        "l╬\\b╬r = A╬\\s,erf╬r/A╬\\s,vorh╬r╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 75.56 cm"_cp,
        "l╬\\b╬r╬/.╬r2/3 = 50.37 cm"_cp,
        "erf l╬\\v╬r = l╬\\b╬r = 50.4 cm"_cp,
        "l╬\\k╬r-úa+l╬\\p╬r/2-c╬\\v,h╬r = 19.5 cm"_cp,
        "╦╬\\1╬r = 100 % (alle Stäbe in einem Schnitt gestoßen), î╬\\s,h╬r = 16 mm:"_cp,
        "║╬\\i╬r = ║╬\\1╬r╬/.╬r║╬\\6╬r = 2.00"_cp,
        "f╬\\bd╬r = 3.04 N/mm²"_cp,
        "l╬\\b,rqd╬r = 0.25╬/.╬rî╬\\s╬r╬/.╬rf╬\\yd╬r/f╬\\bd╬r = 57.18 cm"_cp,
        "= 34.31 cm; 15╬/.╬rî╬\\s╬r = 24.00 cm; 20 cm) = 34.31 cm"_cp,
        "l╬\\b╬r = A╬\\s,erf╬r/A╬\\s,vorh╬r╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 105.78 cm"_cp,
        "D = 15╬/.╬rî╬\\s╬r = 24.0 cm für min c = 58.0 mm"_cp,
    };
    const std::vector<std::string> provided = {
        "c╬\\v,v╬r = 3.0 cm  >  c╬\\nom,v╬r = 2.00 cm"_cp,
        "c╬\\v,h╬r = 3.0 cm  >  c╬\\nom,h╬r = 2.60 cm"_cp,
        "vorh A╬\\sl╬r = 6.28 cm²"_cp,
        "vorh A╬\\s,h╬r = 8.04 cm²  >  erf A╬\\s,h╬r = 7.44 cm²"_cp,
        "gew D = 24.0 cm  =  erf D = 24.0 cm"_cp,
        "Konsole erf l╬\\v╬r = 50.4 cm  >  vorh l╬\\v╬r = 19.5 cm"_cp,
        "gew l╬\\v╬r = 105.8 cm  =  erf l╬\\v╬r = 105.8 cm"_cp,
        "vorh A╬\\sb,h╬r = 4.02 cm²  >  erf A╬\\sb,h╬r = 3.72 cm²"_cp,
        "vorh A╬\\sb,v╬r = 3.02 cm²"_cp,
        "vorh d╬\\1k╬r = 4.60 cm  <  clc d╬\\1k╬r = 5.0 cm"_cp,
        "╬B╬{C 1 40 140 255}Bemessung erfolgreich"_cp,
    };
    for (const auto *group : {&lk1, &rest, &anchorage, &provided})
        EXPECT_TRUE(In_Order(list, *group));
    EXPECT_TRUE(In_Order(
        list, {"XC1  ê  C16/20, c╬\\min╬r = 10 mm, úc = 10 mm, c╬\\nom╬r = c╬\\min╬r+úc = 20 mm"_cp,
               "c╬\\nom,b╬r = c╬\\min,b╬r+úc = 18 mm"_cp, "c╬\\nom,l╬r = c╬\\min,l╬r+úc = 26 mm"_cp}));
    EXPECT_EQ(list.find("nan"), std::string::npos);
    EXPECT_EQ(list.find("nicht ok"), std::string::npos);
}

// The printed text of a value as the report writes it ("%.1f").
std::string Fixed(const char *format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The sample in lightweight concrete LC30/33 of 1800 kg/m3, under both annexes.
//   Bond (EN 1992-1-1 11.3.5(2)): alpha_lct = 0.85 (both shipped files), eta_1 = 0.4 + 0.6
//   * 1800/2200 = 0.89091, f_lctm = 2.89647 * 0.89091 = 2.58049, f_lctd = 0.85 * 0.7 * 2.58049/
//   1.5 = 1.02359 N/mm2; f_bd = 2.25 * 1.02359 = 2.30 (good, the lap in the column), 0.7 *
//   2.30309 = 1.61 N/mm2 (moderate, the tie in the corbel) - with alpha 1.0 it was 2.71 and
//   1.90; l_b,rqd(16 mm) = 0.4 * 434.78/2.30309 = 75.51 cm and 107.88 cm.
//   Lap in the column: the whole tie lapped, alpha_6 = 2.0 (NA, 16 mm) or 1.5 (EN Table 8.3);
//   l_0 = alpha_6 * 75.513 * A_s,erf/A_s,vorh with the record's areas.
//   Cover (EN 1992-1-1 11.4.2(1)): c_min,b = phi + 5 mm: stirrups 8 + 5 = 13 mm, the tie
//   16 + 5 = 21 mm; c_nom,h = 21 + 10 = 31 mm > c_v,h = 30 mm: the chosen cover fails
//   (it was 26 mm); vertical: stirrups 13 + 10 = 23 mm, the tie on the stirrups 31 - 8 - 8 =
//   15 mm, XC1 20 mm (NA) or 15 + 10 = 25 mm (EC) -> 2.30 or 2.50 cm.
TEST_F(ReviewSample, LightweightSampleBondLapAndCoverUnderBothAnnexes) {
    struct Case {
        bool german;
        double alpha6, coverVertical;
    } cases[] = {{true, 2.0, 2.3}, {false, 1.5, 2.5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.german ? "DE" : "EC");
        Restart();
        Load_Sample();
        if (!c.german) Use_Ec_Standard();
        model.concreteClass = 24; // LC30/33
        model.density = 1800;
        const std::string list = Refresh_Model();
        const PositionModel &m = positionModel;
        EXPECT_TRUE(In_Order(list, {"f╬\\bd╬r = 1.61 N/mm²"_cp,
                                    "l╬\\b,rqd╬r = 0.25╬/.╬rî╬\\s╬r╬/.╬rf╬\\yd╬r/f╬\\bd╬r = 107.88 cm"_cp,
                                    "f╬\\bd╬r = 2.30 N/mm²"_cp,
                                    "l╬\\b,rqd╬r = 0.25╬/.╬rî╬\\s╬r╬/.╬rf╬\\yd╬r/f╬\\bd╬r = 75.51 cm"_cp}));
        const double lap = c.alpha6 * 75.51301004154308 * m.finalMainTie / m.reinforcement.providedMainTie;
        EXPECT_NEAR(m.reqAnchorMainTie, lap, 0.06);
        EXPECT_NE(list.find("Stütze gew l╬\\v╬r = "_cp + Fixed("%.1f", m.reqAnchorMainTie)),
                  std::string::npos);
        EXPECT_NE(list.find(Fixed("║╬\\6╬r = %.2f"_cp, c.alpha6)), std::string::npos);
        EXPECT_TRUE(In_Order(
            list, {" c╬\\min,b╬r = î╬\\sb╬r+5 mm = 13 mm"_cp, " c╬\\min,l╬r = î╬\\s╬r+5 mm = 21 mm"_cp}));
        EXPECT_DOUBLE_EQ(m.reinforcement.requiredCoverHorizontal, 3.1);
        EXPECT_DOUBLE_EQ(m.reinforcement.requiredCoverVertical, c.coverVertical);
        EXPECT_NE(list.find("c╬\\nom,h╬r = 3.10 cm  ╬{C 1 230 0 0}╬Hnicht ok"_cp), std::string::npos);
        EXPECT_NE(list.find("c╬\\nom,v╬r = "_cp + Fixed("%.2f", c.coverVertical) + " cm"), std::string::npos);
        EXPECT_NE(list.find("Fehler bei der Bemessung !!"), std::string::npos);
    }
}

// A support corbel executed as a beam corbel (per metre, EN 1992-1-1 6.5) of
// the default position: h_k = 40, d_1k = 6, da = 16.5, e_1 = 12 cm, A = 100
// kN/m. The lever is e = da + e_1 = 28.5 cm, as the line above the design
// says; d' = 34 - 3 = 31 cm, z_k is held to 0.85 d' = 26.35 cm, so Z = 0.285/
// 0.2635 * 100 = 108.16 kN/m and A_s,h = 108.16/43.478 = 2.49 cm2/m (with e =
// da alone 62.62 kN/m and 1.44 cm2/m), and e/z_k = 1.08 > 1 gets its note.
TEST_F(ReviewSample, BeamCorbelOfTheSupportEngineUsesTheLeverItPrints) {
    New_Position();
    model.corbelSystem = kSystemSupportCorbel;
    model.corbelExecution = kExecutionBeam;
    Set_Design_Loads({{100.0, 0.0}});
    model.printControl.resultMode = 2;
    model.printControl.printIntermediateResults = 1;
    const std::string list = Refresh_Model();
    EXPECT_NEAR(supportCorbelInput.tieForce, 0.285 / (0.85 * 0.31) * 100.0, 1e-9);
    EXPECT_TRUE(In_Order(list, {"e╬\\1╬r = 12.0 cm  ê  e = úa + e╬\\1╬r = 28.5 cm"_cp,
                                "Z╬\\A+H╬r = "_cp + Fixed("%.2f", supportCorbelInput.tieForce) +
                                    " kN  ê  erf A╬\\s,h╬r = 2.49 cm"_cp,
                                "ac/zk = 28.5/26.4 = 1.08 > 1.0, i.A. nicht zulässig !"_cp}));
    EXPECT_NE(list.find("Z╬\\A+H╬r = 108.16 kN"_cp), std::string::npos);
}

// The sample by Heft 430: the section design's lever arm lies beyond 0.9 d, so
// z = 0.9 * 45 = 40.5 cm; x_0 = 400/(17000 * 0.40) = 0.05882 m,
// M_F = (0.20 + 0.05882/2) * 400 = 91.765 kNm, Z_A = 91.765/0.405 = 226.58 kN,
// the share of H = 80 * (1 + (0.03 + 0.05)/0.405) = 95.80 kN: Z = 322.4 kN and
// A_s,h = 322.38/43.478 = 7.41 cm2. The printed force is the force of the area.
TEST_F(ReviewSample, Heft430PrintsTheForceOfItsArea) {
    Load_Sample();
    model.designMethod = 4;
    const std::string list = Refresh_Model();
    EXPECT_TRUE(In_Order(list, {"z╬\\k╬r = 40.5 cm)"_cp, "Verfahren nach Heft 430, DAfStb"_cp,
                                "Z╬\\A+H╬r = 322.4 kN  ê  erf A╬\\s,h╬r = 7.41 cm²"_cp}));
}

// A = 950 kN on the sample's corbel: V_Ed = 950 > V_Rd,max = 757.35 kN and
// sigma_p = 950/375 * 10 = 25.33 > 12.75 N/mm2 (Heft 600), x = x_c/0.8 > 0.4 d
// (EC 2-1-1 6.5), tau_0 > tau_03 (Heft 399), min b > b (F. Leonhardt). The
// areas are still worked out and printed, but no such design may end with
// the blue status, with or without chosen bars, in the detailed and the
// tabular mode.
TEST_F(ReviewSample, OverloadedStrutOrPlateEndsWithTheFailedStatus) {
    struct Case {
        const char *what;
        int method, system, connection, mode, choice;
    };
    const Case cases[] = {
        {"Heft 600 at a column, detailed", 2, 0, 1, 2, 1},
        {"Heft 600 at a column, tabular, no choice", 2, 0, 1, 3, 0},
        {"EC 2-1-1 6.5 at a column", 3, 0, 1, 2, 0},
        {"Heft 399 at a column", 1, 0, 1, 2, 0},
        {"F. Leonhardt at a column", 0, 0, 1, 2, 0},
        {"Heft 600, support corbel", 2, 1, 1, 2, 0},
        {"Heft 600 at a beam", 2, 0, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Load_Sample();
        model.designMethod = c.method;
        model.corbelSystem = c.system;
        model.corbelConnection = c.connection;
        model.printControl.resultMode = c.mode;
        model.reinforcementChoiceOn = c.choice;
        model.designLoads[0].verticalForce = 950000.0;
        model.designLoads[0].horizontalForce = 0.0;
        const std::string list = Refresh_Model();
        EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
        EXPECT_NE(list.find("╬B╬{C 1 230 0 0}Fehler bei der Bemessung !!"_cp), std::string::npos);
        if (c.mode == 2) {
            EXPECT_NE(list.find("nicht ok"), std::string::npos);
            // The areas of the overloaded combination still stand in its print.
            EXPECT_NE(list.find("erf A╬\\s,h╬r = "_cp), std::string::npos);
        }
        EXPECT_EQ(list.find("nan"), std::string::npos);
        // The exceeded checks stand in the message table.
        const std::size_t table = list.find("Meldungen zur Berechnung\n");
        ASSERT_NE(table, std::string::npos);
        EXPECT_NE(list.find("pressung überschritten !"_cp, table), std::string::npos);
    }
}

// The sample's corbel with the load hung up, share 0.6 of A = 400 kN (Heft
// 600, German annex): the upper 240 kN on the strut, V_Ed = 240 <
// V_Rd,max = 757.35 kN; the lower 160 kN on inclined bars at the position's
// beta = 60 deg, Z_S = 160/sin 60 = 184.752 kN, A_s,s = 184.752/43.478 =
// 4.2493 cm2. The report names that angle in the input, the design print
// and the drawing, and prints the engine's values.
TEST_F(ReviewSample, HungUpLoadTakesItsInclinedBarsAtThePositionsAngle) {
    Load_Sample();
    model.loadTransfer = 1;
    model.loadShare = 0.6;
    model.inclinedBarAngle = 60.0;
    model.printControl.printGraphic = 1;
    Set_Design_Loads({{400.0, 0.0}});
    const std::string list = Refresh_Model();
    const ColumnCorbelEngineInput &r = columnCorbelInput;
    EXPECT_NEAR(r.result.inclinedForce, 184.75209, 1e-4);
    EXPECT_NEAR(r.result.requiredInclinedArea, 4.2492981, 1e-6);
    EXPECT_EQ(r.inclinedAngleDeg, 60.0);
    EXPECT_NEAR(r.result.strutLimit, 757.35, 1e-9);
    char strut[160], angle[160], inclined[160];
    std::snprintf(strut, sizeof strut,
                  "Nachweis der Druckstrebe: V╬\\Ed╬r = %.1f kN < V╬\\Rd,max╬r = %.1f kN  "_cp,
                  r.result.strutAction, r.result.strutLimit);
    std::snprintf(angle, sizeof angle, "Nachweis für den Lastanteil A╬\\unten╬r = 160.0 kN (║ = %.1f°):\n"_cp,
                  r.inclinedAngleDeg);
    std::snprintf(inclined, sizeof inclined,
                  "Schrägbewehrung: Z╬\\S╬r = %.1f kN  ê  erf A╬\\s,s╬r = %.2f cm╬/2\n"_cp,
                  r.result.inclinedForce, r.result.requiredInclinedArea);
    EXPECT_TRUE(
        In_Order(list, {" Neigungswinkel der Schrägbewehrung 60.0°\n"_cp,
                        "Nachweise für den Lastanteil A╬\\oben╬r = 240.00 kN:\n"_cp, strut, angle, inclined}))
        << kvo::cp850::To_Utf8(list);
    EXPECT_NE(list.find("V╬\\Ed╬r = 240.0 kN < V╬\\Rd,max╬r = 757.4 kN"_cp), std::string::npos);
    EXPECT_NE(list.find("erf A╬\\s,s╬r = 4.25 cm╬/2"_cp), std::string::npos);
    // The system drawing marks the same angle at the inclined tie, before
    // the protocol's lines.
    const std::size_t mark = list.find("«60.0°»"_cp);
    EXPECT_LT(mark, list.find(" Neigungswinkel der Schrägbewehrung"_cp));
    // The bars are anchored along that slope: (l_k - a - c_v,h)/cos 60 = (35 - 20 - 3)/0.5.
    EXPECT_NE(list.find("vorh l╬\\v╬r = (l╬\\k╬r-úa-c╬\\v,h╬r)/cos(║) = 24.0 cm\n"_cp), std::string::npos);
}

// The same corbel overloaded, share 0.6 of A = 1700 kN (F = 1020 kN on the
// strut), standard output without the intermediate results:
//   Heft 600: V_Ed = 1020 > V_Rd,max = 757.35 kN.
//   EC 2-1-1 6.5: nu' = 0.55 + 0.4*20/50 = 0.71, x_0 = 1020/(17000*0.4*0.71)
//   = 0.211268 m, a_c = 0.2 + x_0/2 = 0.305634, x_c = 0.45 - sqrt(0.45^2 -
//   2*x_0*a_c) = 0.179151, x = x_c/0.8 = 22.39 cm > 0.4 d = 18.0 cm.
// The design fails, and the report says why: the strut line of the upper
// share with its red verdict, and the exceeded check in the message table.
TEST_F(ReviewSample, HungUpLoadOnAnOverloadedStrutNamesTheReason) {
    struct Case {
        int method;
        const char *line, *row;
    };
    const Case cases[] = {
        {2, "Nachweis der Druckstrebe: V╬\\Ed╬r = 1020.0 kN > V╬\\Rd,max╬r = 757.4 kN  "_cp,
         "  Nachweis der Querkraft: VEd > VRd,max !\n"},
        {3, "Nachweis der Druckstrebe: x = 22.39 cm > zul x = 0.4╬/.╬rd = 18.0 cm  "_cp,
         "  x/dk = 17.9/36.0 = 0.50 > 0.4  ê  Druckstrebentragfähigkeit überschritten !\n"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        Restart();
        Load_Sample();
        model.designMethod = c.method;
        model.loadTransfer = 1;
        model.loadShare = 0.6;
        model.printControl.resultMode = 1;
        model.printControl.printIntermediateResults = 0;
        Set_Design_Loads({{1700.0, 0.0}});
        const std::string list = Refresh_Model();
        const std::string line = kvo::test::Line_Holding(list, c.line);
        EXPECT_NE(line.find("nicht ok"), std::string::npos) << kvo::cp850::To_Utf8(list);
        EXPECT_TRUE(In_Order(list, {"Nachweise für den Lastanteil A╬\\oben╬r = 1020.00 kN:\n"_cp, c.line,
                                    "Meldungen zur Berechnung\n", "#SHOWTABLE\n", c.row, "#END_OF_TEXT\n"}))
            << kvo::cp850::To_Utf8(list);
        EXPECT_NE(list.find("╬B╬{C 1 230 0 0}Fehler bei der Bemessung !!"_cp), std::string::npos);
    }
}

// The combination itself: designed (areas in the row), but not passed.
TEST_F(ReviewSample, CombinationWithAnExceededCheckKeepsItsAreasAndFails) {
    Load_Sample();
    ASSERT_NE(model.results, nullptr);
    Compute_Corbel_Design_Values(&model);
    // The sample's own rows are within every limit.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Design_Load_Combination(&model, row, nullptr, 0), 0) << row;
    model.designLoads[0].verticalForce = 950000.0;
    model.designLoads[0].horizontalForce = 0.0;
    EXPECT_EQ(Design_Load_Combination(&model, 0, nullptr, 0), 1);
    // z_0 = (1 - 0.4 * 950/757.35) * 45 = 22.42 cm, Z = 950 * 20/22.42 = 847.4 kN, A_s,h = 19.49 cm2.
    EXPECT_NEAR(model.results[0].reqMainTie, 950.0 * 20.0 / ((1.0 - 0.4 * 950.0 / 757.35) * 45.0) / 43.47826,
                0.01);
    EXPECT_GT(model.results[0].reqTotal, 0.0);
    EXPECT_NEAR(columnCorbelInput.result.bearingPressure, 950.0 / 375.0 * 10.0, 1e-9);
    Reset_Corbel_Combination_State();
}

} // namespace
