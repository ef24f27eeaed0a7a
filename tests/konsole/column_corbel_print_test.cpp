// The design print of a corbel at a column: what each output mode writes
// for the records the engine fills, read back from the print list.
#include "column_corbel_fixture.h"
#include "konsole/print_lines.h"

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

#include <cstdio>

namespace kvo::test {
namespace {

class ColumnCorbelPrintTest : public ColumnCorbelTest {
  protected:
    void SetUp() override {
        ColumnCorbelTest::SetUp();
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        model = PositionModel{};
    }
    void TearDown() override {
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        ColumnCorbelTest::TearDown();
    }

    // Designs the record and prints it; returns the print list.
    std::string Design_And_Print(int outputMode) {
        Design_Column_Corbel(1, &r, nullptr);
        return Print_Only(outputMode);
    }
    std::string Print_Only(int outputMode) {
        TempDir dir;
        const std::string path = dir.file("print.oli");
        std::FILE *f = std::fopen(path.c_str(), "wb");
        Print_Column_Corbel_Design(&model, &r, f, outputMode);
        End_Oli_Text(f);
        std::fclose(f);
        Reset_Oli_Paragraph_Layer();
        return Read_File(path);
    }

    PositionModel model{};
};

bool Contains(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

TEST_F(ColumnCorbelPrintTest, StandardOutputOfAHeft600Design) {
    // The Heft 600 case of the engine tests: A = 400 kN at 15 cm, A_s,h =
    // 3.68, A_sb,h = 1.84 cm2, sigma_p = 13.33 against the node limit
    // 0.85*(1 - 40/250) f_cd = 0.85*0.84*26.67 = 19.04 (EN 1992-1-1 6.5.4(4)b).
    Fill_Direct(kColumnHeft600, 400, 15);
    const std::string list = Design_And_Print(1);
    EXPECT_TRUE(Contains(list, "Bemessungsgrößen: A = 400.00 kN, H = 0.00 kN\n"_cp));
    EXPECT_TRUE(Contains(list, "Lagerpressung (Gleit-/Elastomerlager): ╠╬\\p╬r = 13.33 N/mm╬/2╬r < "_cp
                               "╠╬\\Rd,max╬r = 19.04 N/mm╬/2╬r  "_cp));
    EXPECT_TRUE(
        Contains(list, "Nachweis der Druckstrebe: V╬\\Ed╬r = 400.0 kN < V╬\\Rd,max╬r = 1080.0 kN  "_cp));
    EXPECT_TRUE(Contains(list, "Zuggurtbewehrung: Z╬\\A+H╬r = 160.0 kN  ê  erf A╬\\s,h╬r = 3.68 cm²\n"_cp));
    EXPECT_TRUE(Contains(list, "Spaltzugbewehrung: horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.)\n"_cp));
    EXPECT_TRUE(Contains(list, " für úa ¾ 0.5╬/.╬rh╬\\k╬r = 25.0 cm und V╬\\Ed╬r > 0.3╬/.╬rV╬\\Rd,max╬r = "_cp
                               "324.0 kN  ê  erf A╬\\sb,h╬r = 1.84 cm²\n"_cp));
    EXPECT_FALSE(Contains(list, "nicht ok"));
    EXPECT_FALSE(Contains(list, "Konsolquerschnitt"));
}

TEST_F(ColumnCorbelPrintTest, DetailedOutputOfADirectLoad) {
    // EC 2-1-1 6.5, A = 300 at 20 cm, H = 0: no H in the loading line; the
    // compression depth x = x_c/0.8 = 1.978/0.8 = 2.47 cm against 0.4 d = 18.
    Fill_Direct(kColumnEc2Clause65, 300, 20);
    const std::string list = Design_And_Print(2);
    EXPECT_TRUE(Contains(list, "╬H╬_Direkte Lasteinleitung\n"_cp));
    EXPECT_TRUE(
        Contains(list, "Länge l╬\\k╬r = 40.0 cm, Breite b╬\\k╬r = 40.0 cm, Höhe h╬\\k╬r = 50.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, "Lagerplatte: Länge l╬\\p╬r = 15.0 cm, Breite b╬\\p╬r = 20.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, "d╬\\1k╬r = 5.0 cm  ê  d╬\\k╬r = 45.0 cm (z╬\\k╬r = 44.0 cm)\n"_cp));
    EXPECT_TRUE(Contains(list, "A╬\\╬r = 300.0 kN bei úa = 20.0 cm\n"_cp));
    EXPECT_FALSE(Contains(list, "H╬\\"_cp));
    EXPECT_TRUE(Contains(list, "╬HVerfahren nach EC 2-1-1, 6.5╬r\n"_cp));
    EXPECT_TRUE(Contains(
        list, "Nachweis der Druckstrebe: x = x╬\\c╬r/0.8 = 2.47 cm < zul x = 0.4╬/.╬rd = 18.0 cm  "_cp));
    EXPECT_TRUE(Contains(list, "  mit x╬\\c╬r = 1.98 cm, úa╬\\c╬r = 0.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, " für úa/h╬\\k╬r = 0.40 ¾ 0.5 (gedrungene Konsole)\n"_cp));
    EXPECT_TRUE(Contains(list, "  ê  erf A╬\\sb,h╬r = 0.3╬/.╬rA╬\\s,h╬r = 1.03 cm²\n"_cp));
    EXPECT_FALSE(Contains(list, "Bemessungsgrößen"_cp));
}

TEST_F(ColumnCorbelPrintTest, IndirectLoadShares) {
    // Share 1: the lower share needs no inclined bars.
    Fill_Direct(kColumnEc2Clause65, 300, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.loadShare = 1.0;
    std::string list = Design_And_Print(2);
    EXPECT_TRUE(Contains(list, "╬H╬_Indirekte Lasteinleitung\n"_cp));
    EXPECT_TRUE(Contains(
        list, ", Aufteilung der Last A zu A╬\\oben╬r = 1.00╬/.╬rP und A╬\\unten╬r = 0.00╬/.╬rP\n"_cp));
    EXPECT_TRUE(Contains(list, "Nachweise für den Lastanteil A╬\\oben╬r = 300.00 kN:\n"_cp));
    EXPECT_TRUE(Contains(list, "Nachweis für den Lastanteil A╬\\unten╬r nicht erforderlich\n"_cp));
    EXPECT_FALSE(Contains(list, "Lagerplatte"));
    // The strut of the whole load, as for the direct load: x = 2.47 cm.
    EXPECT_TRUE(Contains(
        list, "Nachweis der Druckstrebe: x = x╬\\c╬r/0.8 = 2.47 cm < zul x = 0.4╬/.╬rd = 18.0 cm  "_cp));

    // Share 0.6: the inclined bars of the engine test at the position's 45
    // degrees, Z_S = 120/sin 45 = 169.7 kN, A_s,s = 3.90 cm2; the strut of
    // the upper share x = x_c/0.8 = 1.1334/0.8 = 1.42 cm.
    r.input.loadShare = 0.6;
    list = Design_And_Print(1);
    EXPECT_TRUE(Contains(list, "Nachweise für den Lastanteil A╬\\oben╬r = 180.00 kN:\n"_cp
                               " Nachweis der Druckstrebe: x = 1.42 cm < zul x = 0.4╬/.╬rd = 18.0 cm  "_cp))
        << kvo::cp850::To_Utf8(list);
    EXPECT_TRUE(Contains(list, "Nachweis für den Lastanteil A╬\\unten╬r = 120.0 kN (║ = 45.0°):\n"_cp));
    EXPECT_TRUE(Contains(list, "Schrägbewehrung: Z╬\\S╬r = 169.7 kN  ê  erf A╬\\s,s╬r = 3.90 cm╬/2\n"_cp));
    EXPECT_TRUE(Contains(list, "Spaltzugbewehrung:"));

    // Nothing hung up: the upper share and the splitting are skipped.
    r.input.loadShare = 0.0;
    list = Design_And_Print(1);
    EXPECT_FALSE(Contains(list, "oben"));
    EXPECT_FALSE(Contains(list, "Spaltzugbewehrung"));
    EXPECT_TRUE(Contains(list, "Nachweis für den Lastanteil A╬\\unten╬r = 300.0 kN"_cp));
}

TEST_F(ColumnCorbelPrintTest, OverloadedStrutOfAnIndirectLoadIsPrintedWithItsVerdict) {
    // Share 0.6 of A = 2000 (F = 1200 kN) at a = 20 cm, EC-Standard, f_cd = 26.667:
    //  Heft 600: V_Rd,max = 0.5*0.5*26667*0.4*0.9*0.45 = 1080 kN < V_Ed = 1200.
    //  EC 2-1-1 6.5: nu' = 0.71, x_0 = 1200/(26667*0.4*0.71) = 0.158451, a_c =
    //  0.279225, x_c = 0.45 - sqrt(0.2025 - 2*0.158451*0.279225) = 0.112342,
    //  x = x_c/0.8 = 14.04 cm < 18.0: within; at a = 40 cm (nu' = 0.87,
    //  x_0 = 0.129310, a_c = 0.464655, x_c = 0.163067) x = 20.38 cm > 18.0.
    struct Case {
        int method;
        double a;
        const char *line;
        bool exceeded;
    } cases[] = {
        {kColumnHeft600, 20, "Nachweis der Druckstrebe: V╬\\Ed╬r = 1200.0 kN > V╬\\Rd,max╬r = 1080.0 kN  "_cp,
         true},
        {kColumnEc2Clause65, 20, "Nachweis der Druckstrebe: x = 14.04 cm < zul x = 0.4╬/.╬rd = 18.0 cm  "_cp,
         false},
        {kColumnEc2Clause65, 40, "Nachweis der Druckstrebe: x = 20.38 cm > zul x = 0.4╬/.╬rd = 18.0 cm  "_cp,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " a = " << c.a);
        Fill_Direct(c.method, 2000, c.a);
        r.corbelLength = 60;
        r.loadTransfer = kColumnIndirectLoad;
        r.input.loadShare = 0.6;
        for (int mode : {0, 1}) {
            Reset_Oli_Markup_State();
            const std::string list = Design_And_Print(mode);
            ASSERT_GE(r.result.requiredTieArea, 0.0);
            const std::string line = Line_Holding(list, "Nachweis der Druckstrebe");
            EXPECT_TRUE(Contains(line, c.line)) << line;
            EXPECT_EQ(Contains(line, "nicht ok"), c.exceeded) << line;
            EXPECT_EQ(redVerdictWritten, c.exceeded ? 1 : 0);
        }
    }
}

TEST_F(ColumnCorbelPrintTest, Heft399IndirectLoadPrintsTheTau0ItCompares) {
    // The engine case A = 240 kN, share 0.6 at a = 20 cm on C30/37 (B 25):
    // tau_0 = 0.001*144/(0.4*0.36) = 1.00 > tau_012 = 0.75, A_sb,h = 0.85 cm2.
    Use_Annex("EC-Standardparameter", kC30);
    Fill_Direct(kColumnHeft399, 240, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.loadShare = 0.6;
    const std::string list = Design_And_Print(1);
    EXPECT_TRUE(Contains(
        list, "Nachweis der Druckstrebe: Í╬\\0╬r = 1.00 N/mm╬/2╬r < Í╬\\03╬r = 3.00 N/mm╬/2╬r  "_cp));
    EXPECT_TRUE(Contains(list, "Spaltzugbewehrung: horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.)\n"_cp
                               "  úa¾0.5╬/.╬rh und Í╬\\0╬r = 1.00 N/mm╬/2╬r > Í╬\\012╬r = 0.75 N/mm╬/2╬r"_cp
                               "  ê  erf A╬\\sb,h╬r = 0.85 cm²\n"_cp))
        << kvo::cp850::To_Utf8(list);
}

TEST_F(ColumnCorbelPrintTest, Heft600StirrupVariantAtTheSlendernessLimit) {
    // The record as the engine leaves it; a ratio of exactly 0.501 takes the
    // V_Rd,ct line.
    Fill_Direct(kColumnHeft600, 300, 25.05);
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    r.result.slendernessRatio = 0.501;
    std::string list = Print_Only(1);
    EXPECT_TRUE(Contains(list, " für úa > 0.5╬/.╬rh╬\\k╬r = 25.0 cm und V╬\\Ed╬r"_cp));
    EXPECT_TRUE(Contains(list, "V╬\\Rd,ct╬r = "_cp));
    r.result.slendernessRatio = 0.5009;
    list = Print_Only(1);
    EXPECT_TRUE(Contains(list, " für úa ¾ 0.5╬/.╬rh╬\\k╬r"_cp));
}

TEST_F(ColumnCorbelPrintTest, SplittingAndStrutLinesOfTheOlderMethods) {
    // The cases of the engine tests, A = 300 kN at 20 cm: F. Leonhardt min b
    // = 10.03 cm; Heft 399 on C30/37 (B 25) tau_0 = 2.08 against tau_03 = 3.0
    // and tau_012 = 0.75, A_sb,h = 2.12; K.-H. Reineck x = 1.436/0.8 = 1.80 cm
    // against the 0.4 d = 0.4 45 = 18.0 cm its design holds, T_3 = 60 kN,
    // 1.38 cm2; Heft 430 a_l/z =
    // 0.125/0.405 = 0.31, Z' = 53.0 kN at 11.6 deg, 1.22 cm2, sigma_d = 9.57
    // at 32.4 deg against 20.00.
    struct Case {
        int method;
        int concrete;
        const char *lines[3];
    } cases[] = {
        {kColumnLeonhardt,
         kC40,
         {"Spaltzugbewehrung: A╬\\sb,h╬r und A╬\\sb,v╬r konstruktiv\n"_cp,
          "Druckstrebe: min b = 10.0 cm ¾ b  "_cp, "Bemessungsgrößen"_cp}},
        {kColumnHeft399,
         kC30,
         {"Nachweis der Druckstrebe: Í╬\\0╬r = 2.08 MN/m╬/2╬r < Í╬\\03╬r = 3.00 MN/m╬/2╬r  "_cp,
          " úa¾0.5╬/.╬rh und Í╬\\0╬r > Í╬\\012╬r = 0.75 N/mm╬/2╬r  ê  erf A╬\\sb,h╬r = 2.12 cm²\n"_cp,
          "Spaltzugbewehrung: horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.)\n"_cp}},
        {kColumnReineck,
         kC40,
         {"Nachweis der Druckstrebe: x = 1.80 cm < zul x = 18.0 cm  "_cp,
          "a/z = 0.49 ¾ 0.5 (kurze Konsole): T╬\\3╬r = 0.2╬/.╬rA = 60.00 kN  ê  erf A╬\\sb,h╬r = 1.38 cm²\n"_cp,
          "Spaltzugbewehrung: horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.)\n"_cp}},
        {kColumnHeft430,
         kC40,
         {"Z' = 53.0 kN (╩ = 11.6°)  ê  erf A╬\\sb,h╬r = 1.22 cm²\n"_cp,
          "Nachweis der Druckstrebe (a╬\\l╬r/z=0.31 < 0.5):\n"_cp,
          "╠╬\\d╬r = 9.57 MN/m╬/2╬r (╩╬\\2╬r=32.4°) < zul ╠╬\\d╬r = 20.00 MN/m╬/2╬r  "_cp}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        Use_Annex("EC-Standardparameter", c.concrete);
        Fill_Direct(c.method, 300, 20);
        const std::string list = Design_And_Print(1);
        for (const char *line : c.lines)
            EXPECT_TRUE(Contains(list, line)) << line;
        EXPECT_FALSE(Contains(list, "nicht ok"));
    }
}

TEST_F(ColumnCorbelPrintTest, FailedDesignPrintsOnlyTheForces) {
    Fill_Direct(kColumnEc2Clause65, 3000, 40);
    r.corbelLength = 60;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 1);
    const std::string list = Print_Only(0);
    EXPECT_TRUE(Contains(list, "Bemessungsgrößen: A = 3000.00 kN, H = 0.00 kN\n"_cp));
    EXPECT_FALSE(Contains(list, "Zuggurt"));
    EXPECT_FALSE(Contains(list, "Nachweis"));
}

TEST_F(ColumnCorbelPrintTest, BeamCorbelPrintsPerMetre) {
    Fill_Direct(kColumnHeft600, 300, 15);
    r.loadTransfer = kColumnBeamCorbel;
    r.input.corbelHeight = 40;
    r.input.tieAxisDistance = 4;
    r.input.edgeDistance = 5;
    r.input.bearingLength = 10;
    model.corbelExecution = 1;
    const std::string list = Design_And_Print(2);
    EXPECT_TRUE(Contains(list, "╬H╬_Trägerkonsole (direkte Lasteinleitung)\n"_cp));
    EXPECT_TRUE(Contains(list, "Länge l╬\\k╬r = 40.0 cm, Höhe h╬\\k╬r = 40.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, "Lagerplatte:  Länge l╬\\p╬r = 10.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, "A╬\\╬r = 300.0 kN/m bei úa = 15.0 cm\n"_cp));
    EXPECT_TRUE(Contains(list, "╬HVerfahren nach EC 2-1-1, 6.5╬r\n"_cp));
    // Z_V = 442.5 kN/m, A_s,v = 10.18; Z_A = 196.1 kN/m, A_s,h = 4.51.
    EXPECT_TRUE(
        Contains(list, "Aufhängebewehrung: Z╬\\V╬r = 442.50 kN/m  ê  erf A╬\\s,v╬r = 10.18 cm²/m\n"_cp));
    EXPECT_TRUE(
        Contains(list, "Zuggurtbewehrung: Z╬\\A+H╬r = 196.1 kN/m  ê  erf A╬\\s,h╬r = 4.51 cm²/m\n"_cp));
    EXPECT_FALSE(Contains(list, "Spaltzug"));
}

TEST_F(ColumnCorbelPrintTest, OverloadedChecksCarryTheRedVerdict) {
    // Heft 430 with A = 2000 kN: the node stress exceeds 0.75 f_cd = 20 and
    // sigma_p = 2/0.03 = 66.7 exceeds the same limit.
    Fill_Direct(kColumnHeft430, 2000, 20);
    const std::string list = Design_And_Print(1);
    EXPECT_TRUE(Contains(list, "Lagerpressung (Gleit-/Elastomerlager): ╠╬\\p╬r = 66.67 N/mm╬/2╬r > "_cp));
    EXPECT_TRUE(Contains(list, "zul ╠╬\\d╬r = 20.00 MN/m╬/2╬r  "_cp));
    EXPECT_TRUE(Contains(list, "nicht ok"));
    EXPECT_EQ(redVerdictWritten, 1);
}

} // namespace
} // namespace kvo::test

namespace kvo::test {
namespace {

TEST_F(ColumnCorbelPrintTest, CompressionDepthRowAndVerdictAgreeAtTheLimit) {
    // Both methods hold x = x_c/0.8 to 0.4 d and write the row above x/d =
    // 0.401; the print shows zul x = 0.4 d = 18.0 cm and the same verdict.
    // A = 2000 kN, no plate, f_cd = 26.667 N/mm2, d = 0.45 m, 0.8 d = 0.36 m.
    // K.-H. Reineck: x_0 = 2000/(26667 0.40 0.95) = 0.197368 m, a' = a + x_0/2,
    // EC 2-1-1 6.5: nu' = 0.65 (0.4 a/h_k < 0.1), x_0 = 2000/(26667 0.40 0.65)
    // = 0.288462 m, a_c = a + x_0/2; x_c = d - sqrt(d^2 - 2 x_0 a'):
    //   Reineck a = 17.68: a' = 0.275484, x_c = 0.143804, x_c/0.36 = 0.39945
    //   Reineck a = 17.74: a' = 0.276084, x_c = 0.144191, ratio 0.40053
    //   Reineck a = 17.79: a' = 0.276584, x_c = 0.144513, ratio 0.40143
    //   Reineck a = 20.42: a' = 0.302884, x_c = 0.162006, ratio 0.45002
    //   EC      a =  4.43: a_c = 0.188531, x_c = 0.143843, ratio 0.39956
    //   EC      a =  4.47: a_c = 0.188931, x_c = 0.144220, ratio 0.40061
    //   EC      a =  4.50: a_c = 0.189231, x_c = 0.144503, ratio 0.40140
    struct Case {
        int method;
        double a;
        bool exceeded;
    } cases[] = {
        {kColumnReineck, 17.68, false},    {kColumnReineck, 17.74, false},
        {kColumnReineck, 17.79, true},     {kColumnReineck, 20.42, true},
        {kColumnEc2Clause65, 4.43, false}, {kColumnEc2Clause65, 4.47, false},
        {kColumnEc2Clause65, 4.50, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " a = " << c.a);
        Fill_Direct(c.method, 2000, c.a);
        r.input.bearingLength = r.input.bearingWidth = 0;
        corbelExceededChecks = 0;
        int result = 1;
        const std::string rows = Design_With_Rows(&result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(Contains(rows, "Druckstrebentragfähigkeit überschritten !"_cp), c.exceeded) << rows;
        // The count the combination's design fails on (one per run with rows).
        EXPECT_EQ(corbelExceededChecks > 0, c.exceeded);
        EXPECT_NEAR(r.lengths.compressionDepthLimit, 18.0, 1e-9);
        const std::string line = Line_Holding(Print_Only(1), "Nachweis der Druckstrebe: x");
        ASSERT_FALSE(line.empty());
        EXPECT_TRUE(Contains(line, "zul x = "));
        EXPECT_TRUE(Contains(line, "18.0 cm  "));
        EXPECT_EQ(Contains(line, "nicht ok"), c.exceeded) << line;
    }
}

} // namespace
} // namespace kvo::test
