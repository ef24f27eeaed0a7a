// The input protocol of the corbel report: the cross-section lines of every
// configuration, the material lines by detail level, the fatigue block, the
// design parameters and the durability checks that set durabilityError.
#include <gtest/gtest.h>

#include "fixtures/report_run.h"
#include "kaldo_ec2/konsole/report/protocol_127.h"

namespace {

using kvo::reporttest::Count_Of;
using kvo::reporttest::In_Order;

// Fixture for tests that print the input protocol alone. SetUp builds the same corbel for each
// test, so a test sets only the fields it is about, calls Protocol and compares the returned text.
// Printing also writes to the model (durabilityError), so a test that reads that flag clears it
// before the call.
class ReportProtocol : public kvo::konsoletest::PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        // A test may replace a report step, as the drawing test does with placeDrawing. Resetting
        // here and again in TearDown keeps such a replacement from reaching another test.
        Reset_Corbel_Report_Steps();
        Use_German_Annex();
        Set_Position_Defaults(&model);
        // The baseline prints the input parameters only. Graphic, intermediate results, sketches
        // and exposure classes are off, so their output turns up only where a test switches them
        // on.
        PrintControlOptions &pc = model.printControl;
        pc.printGraphic = 0;
        pc.printInputParameters = 1;
        pc.printIntermediateResults = 0;
        pc.printSketches = 0;
        model.exposureClassesOn = 0;
        // A corbel of round numbers.
        model.corbelWidth = 40.0;
        // Corbel width 40, member height 50 and member width 60 differ on purpose: the printed
        // numbers tell which field was read. A single corbel prints b = 40 and h = 50 for its
        // member, a beam corbel b = 50 and h = 60.
        model.memberHeight = 50.0;
        model.memberWidth = 60.0;
        model.memberAxisDistance = 4.0;
        model.edgeDistance = 5.0;
        model.corbelLength = 30.0;
        model.corbelHeight = 45.0;
        model.tieAxisDistance = 5.0;
        model.chamferHeight = 10.0;
        model.bearingLength = 15.0;
        model.bearingWidth = 20.0;
    }
    void TearDown() override {
        Reset_Corbel_Report_Steps();
        PositionTest::TearDown();
    }
    // Returns the protocol in code page 850, so expected texts with umlauts or control characters
    // need _cp. The level is the detail level, 0 to 2 in these tests.
    std::string Protocol(int level) {
        return Printed([&](std::FILE *f) { Print_Input_Protocol(&model, f, level); });
    }
};

// Each case changes only the four configuration fields; the lengths stay those of SetUp. The
// expected lines must appear in the given order, but other lines may stand between them.
TEST_F(ReportProtocol, CrossSectionLinesFollowTheConfiguration) {
    struct Case {
        const char *what;
        int execution, system, connection, atSlab;
        std::vector<std::string> lines;
        // A text of another configuration that must not appear in the cross-section part.
        std::string absent;
    };
    const std::vector<Case> cases = {
        {"load corbel at a column",
         0,
         0,
         1,
         0,
         {"╬HQuerschnitt╬r (Einzelkonsole)\n"_cp, " Konsole an einer Stütze\n"_cp,
          " Stütze: b = 40.0 cm, h = 50.0 cm\n"_cp,
          " Konsole: l╬\\k╬r = 30.0 cm, h╬\\k╬r = 45.0 cm, h╬\\k╬r' = 10.0 cm, Achsabstand (Bemessung): "
          "d╬\\1k╬r = 5.0 cm\n"_cp,
          " Lagerplatte: l╬\\p╬r = 15.0 cm, b╬\\p╬r = 20.0 cm\n"_cp},
         "Träger"_cp},
        {"support corbel",
         0,
         1,
         1,
         0,
         {" Träger: b = 40.0 cm, h = 50.0 cm, Achsabstand (Bemessung): d╬\\1╬r = 4.0 cm, e╬\\1╬r = 5.0 cm\n"_cp,
          // No chamfer outside a load corbel at a column.
          " Konsole: l╬\\k╬r = 30.0 cm, h╬\\k╬r = 45.0 cm, Achsabstand (Bemessung): d╬\\1k╬r = 5.0 cm\n"_cp},
         "Konsole an eine"},
        {"load corbel at a beam",
         0,
         0,
         0,
         0,
         {" Konsole an einem Träger\n"_cp, " Träger: b = 40.0 cm, h = 50.0 cm"_cp},
         "Stütze"_cp},
        // A beam corbel keeps the beam's dimensions in the order of the corbel system.
        {"beam corbel, load",
         1,
         0,
         0,
         0,
         {"╬HQuerschnitt╬r (Trägerkonsole)\n"_cp,
          " Balken: b = 50.0 cm, h = 60.0 cm, Achsabstand (Bemessung): e╬\\1╬r = 5.0 cm\n"_cp,
          " Lagerplatte: l╬\\p╬r = 15.0 cm\n"_cp},
         "b╬\\p╬r"_cp},
        {"beam corbel at a slab, support",
         1,
         1,
         0,
         1,
         {"╬HQuerschnitt╬r (Trägerkonsole an einer Platte)\n"_cp,
          " Platte: h = 50.0 cm, deckengleicher Unterzug: b = 60.0 cm, Achsabstand (Bemessung): e╬\\1╬r = "
          "5.0 "
          "cm\n"_cp},
         "Balken"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All four fields are set on every pass, because the model keeps the values of the case
        // before.
        model.corbelExecution = c.execution;
        model.corbelSystem = c.system;
        model.corbelConnection = c.connection;
        model.atSlab = c.atSlab;
        const std::string text = Protocol(1);
        EXPECT_TRUE(In_Order(text, c.lines));
        // Only the part before the material heading is searched, since a later section may rightly
        // use the same word, such as the beam's shear design among the parameters. If the heading
        // were missing, find would give npos and the whole text would be searched.
        const std::string section = text.substr(0, text.find("Materialkennwerte"));
        EXPECT_EQ(section.find(c.absent), std::string::npos);
    }
}

// The four cases pin the rule for library materials: level 2 shows the values even without
// intermediate results, level 1 only with them, and level 0 not even then.
TEST_F(ReportProtocol, MaterialValuesByDetailLevelAndUserClass) {
    // These symbols follow the class name only when the material values are printed, so finding
    // one is enough to tell the long form of the line from the short one.
    const std::string concreteValues = ", ¥╬\\c2╬r = "_cp;
    const std::string steelValues = ", ¥╬\\ud╬r = "_cp;
    struct Case {
        int level, intermediate;
        bool values;
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, true}}) {
        // The trace number joins both inputs: 11 is level 1 with intermediate results, 20 is level
        // 2 without them.
        SCOPED_TRACE(c.level * 10 + c.intermediate);
        model.printControl.printIntermediateResults = c.intermediate;
        const std::string text = Protocol(c.level);
        EXPECT_EQ(text.find(concreteValues) != std::string::npos, c.values);
        EXPECT_EQ(text.find(steelValues) != std::string::npos, c.values);
        EXPECT_EQ(text.find(" n. EC 2, 3.1.7(1): ╬t"_cp) != std::string::npos, c.values);
    }
    // A user-defined concrete shows its values at every level, the library
    // steel next to it only its name; an unnamed class reads "???".
    model.concreteClass = freeConcreteClass;
    // The strains are held in per mille with compression negative, and the protocol prints them
    // with their sign: -2.0 becomes -2.00.
    model.epsC2 = -2.0;
    model.epsCu2 = -3.5;
    model.fcd = 20.0;
    model.steelClass[0] = 0;
    // The last case of the loop left intermediate results off, so neither the level nor that
    // switch can be what brings out the concrete values here.
    const std::string text = Protocol(0);
    EXPECT_NE(text.find("Beton: frei, ¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, f╬\\cd╬r = 20.00 N/mm²\n"_cp),
              std::string::npos);
    EXPECT_EQ(text.find(steelValues), std::string::npos);
}

TEST_F(ReportProtocol, FatigueCaseShowsServiceabilityStressesAndFactors) {
    model.fatigueCheck = 1;
    model.loadTransfer = 0;
    model.fatigueStressDifference = 70.0;
    model.firstLoadingAge = 28.0;
    // The serviceability factor 1.0 differs from the 1.15 behind fyd. The two f_yd lines therefore
    // differ too, and show that the fatigue block works from fyk and its own factor instead of
    // reusing fyd.
    model.safetyFactors.gammaSServ = 1.0;
    model.fyk[0] = 500.0;
    model.ftk[0] = 525.0;
    model.fyd[0] = 500.0 / 1.15;
    const std::string text = Protocol(2);
    // f_yd = 500 / 1.0 and f_td = 525 / 1.0 in the fatigue block, 434.78 above it.
    EXPECT_TRUE(
        In_Order(text, {"f╬\\yd╬r = 434.78 N/mm²"_cp, "╬HErmüdung\n"_cp, "Beton n. EC 2, 3.1.5(1): ╬t"_cp,
                        ", ¥╬\\c1╬r = "_cp, "Bewehrung n. EC 2, 3.2.7(2a): ╬t"_cp,
                        "f╬\\yd╬r = 500.00 N/mm², f╬\\td╬r = 525.00 N/mm²"_cp, "Materialsicherheitsbeiwerte",
                        "Gebrauchstauglichkeit", "Lastkonsole, direkte Lasteinleitung",
                        "Ermüdungsnachweis n. 6.8.6(2) + 6.8.7(2) (vereinfachtes Verfahren)\n"_cp,
                        "ú╠╬\\s╬r = 70.0 N/mm²,  Erstbelastung des Betons nach t╬\\0╬r = 28 d\n"_cp}));
    // Without the fatigue check: neither the block nor the serviceability factors.
    model.fatigueCheck = 0;
    // The stress difference, loading age and factors stay set, so the fatigue switch alone
    // accounts for the missing block.
    const std::string plain = Protocol(2);
    EXPECT_EQ(plain.find("╬HErmüdung"_cp), std::string::npos);
    EXPECT_EQ(plain.find("Gebrauchstauglichkeit"), std::string::npos);
}

// A lightweight concrete is named by its own class wherever the protocol
// names the concrete: list entry 24 is LC30/33 (EN 1992-1-1, Table 11.3.1),
// whose class index 9 is C30/37 among the normal-weight classes.
TEST_F(ReportProtocol, LightweightConcreteIsNamedByItsOwnClass) {
    model.concreteClass = 24;
    model.density = 1800.0;
    model.fatigueCheck = 1;
    model.loadTransfer = 0;
    // The test does not set lightweightConcrete itself but leaves it to the data check. The
    // assertion after it stops the test if the flag is not set, as the names below would then say
    // nothing about lightweight concrete.
    Check_Position_Data(&model, nullptr, 0, 0);
    ASSERT_EQ(model.lightweightConcrete, 1);
    struct Case {
        int level;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"Beton: LC30/33, Bewehrung: "}},
        {2,
         {"Beton n. EC 2, 3.1.7(1): ╬tLC30/33, ¥╬\\c2╬r = "_cp, "╬HErmüdung\n"_cp,
          "Beton n. EC 2, 3.1.5(1): ╬tLC30/33, ¥╬\\c1╬r = "_cp}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        const std::string text = Protocol(c.level);
        EXPECT_TRUE(In_Order(text, c.lines)) << kvo::cp850::To_Utf8(text);
        // A plain search is enough: "LC30/33" does not contain "C30/37", so a hit can only be the
        // normal-weight name.
        EXPECT_EQ(text.find("C30/37"), std::string::npos);
    }
}

// The first case is an indirectly loaded corbel at a column designed by method 2 (Heft 600), the
// second a support corbel at a beam designed by method 3 (EC 2-1-1, 6.5). Each names the lines
// that belong to the other kind and must be left out.
TEST_F(ReportProtocol, ParametersOfTheLoadTransfer) {
    struct Case {
        int system, connection, transfer, method;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {0,
         1,
         1,
         2,
         {" Bemessungsverfahren n. Heft 600, DAfStb\n", " Lastkonsole, indirekte Lasteinleitung\n",
          " Verteilungszahl 0.60 (Lastanteil der Aufhängebewehrung)\n"_cp,
          " Neigungswinkel der Schrägbewehrung 45.0°\n"_cp},
         // An indirect load on a column corbel: no bearing pressure line.
         {"Lagerpressung"}},
        {1,
         0,
         0,
         3,
         {" Bemessungsverfahren n. EC 2-1-1, 6.5\n", " Auflagerkonsole, Lasteinleitung mit Variante 1\n",
          " Lagerpressung: Lagerfuge Gleit-/Elastomerlager\n",
          " aus Schubbemessung des Trägers: Druckstrebenwinkel ░ = 30.0° (minimal)"_cp},
         {"Verteilungszahl"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        model.corbelSystem = c.system;
        model.corbelConnection = c.connection;
        model.loadTransfer = c.transfer;
        model.designMethod = c.method;
        // The load share and both angles are set in both cases. The second must leave out the load
        // share line although a value is there, so the choice hangs on the configuration and not
        // on the value.
        model.loadShare = 0.6;
        model.inclinedBarAngle = 45.0;
        model.strutAngle = 30.0;
        // With this flag at 0 the second case expects "(minimal)" behind the strut angle of 30.0°.
        model.strutAngleGiven = 0;
        const std::string text = Protocol(1);
        EXPECT_TRUE(In_Order(text, c.lines));
        for (const std::string &a : c.absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a;
    }
}

// Without a reinforcement choice there is one unlabelled check. With a choice that has a main tie
// layer there are two, labelled vertical and horizontal; with a choice but no layer there is none,
// though the section heading is still printed.
TEST_F(ReportProtocol, DurabilityChecksByReinforcementChoice) {
    model.exposureClassesOn = 1;
    model.corrosionClass = 2; // XC1
    model.attackClass = 0;
    struct Case {
        int choice, layers;
        int checks; // "Mindestbetongüte" lines
        bool labelled;
    };
    for (const Case c : {Case{0, 1, 1, false}, Case{1, 1, 2, true}, Case{1, 0, 0, false}}) {
        SCOPED_TRACE(c.choice * 10 + c.layers);
        model.reinforcementChoiceOn = c.choice;
        model.reinforcement.mainTieLayerCount = c.layers;
        // The flag is an output of printing. It is cleared first so that a value from an earlier
        // pass cannot decide the check below.
        model.durabilityError = 0;
        const std::string text = Protocol(1);
        EXPECT_EQ(Count_Of(text, "Dauerhaftigkeit und Betondeckung"), 2); // contents entry and heading
        EXPECT_EQ(Count_Of(text, "Mindestbetongüte"_cp), c.checks);
        EXPECT_EQ(text.find("vertikal") != std::string::npos, c.labelled);
        EXPECT_EQ(text.find("horizontal") != std::string::npos, c.labelled);
        EXPECT_EQ(model.durabilityError, 0);
    }
    // XC4 asks for C25/30 (DIN EN 1992-1-1/NA, Table E.1DE); a C20/25 falls short.
    model.reinforcementChoiceOn = 0;
    model.corrosionClass = 5;
    model.fck = 20.0;
    // Called for its effect on durabilityError alone; the text is not needed.
    Protocol(1);
    EXPECT_EQ(model.durabilityError, 1);
    // Without the input parameters there is no durability check at all.
    model.durabilityError = 0;
    // The exposure class and the weak concrete that just raised the error stay in place, so the
    // flag can remain 0 only because the check is not run.
    model.printControl.printInputParameters = 0;
    EXPECT_EQ(Protocol(1).find("Dauerhaftigkeit"), std::string::npos);
    EXPECT_EQ(model.durabilityError, 0);
}

TEST_F(ReportProtocol, ChosenCoverBelowTheNominalCoverIsADurabilityError) {
    // XC1 under the German annex: c_min,dur = 10 mm, delta c_dev = 10 mm, so
    // c_nom = 20 mm. Main tie 16 mm, vertical stirrups 8 mm: c_nom,b = 8 + 10 =
    // 18 mm and c_nom,l = 16 + 10 - 16/2 - 8 = 10 mm, vertically c_nom = 20 mm;
    // horizontally, without stirrups, c_nom,l = 16 + 10 = 26 mm.
    model.exposureClassesOn = 1;
    model.corrosionClass = 2;
    model.attackClass = 0;
    model.reinforcementChoiceOn = 1;
    ReinforcementChoice &r = model.reinforcement;
    r.mainTieLayerCount = 1;
    r.mainTieBars[0] = 4;
    // The diameter fields hold an index, not millimetres. The nominal covers worked out above hold
    // only for 16 mm ties and 8 mm stirrups, so a change here moves the limits in the cases below.
    r.mainTieDiameter[0] = 7; // 16 mm
    r.splitVertCount = 3;
    r.splitVertLegs = 2;
    r.splitVertDiameter = 2; // 8 mm
    struct Case {
        // Covers are entered in centimetres while the report prints c_nom in millimetres: 2.0 and
        // 2.6 here are the 20 mm and 26 mm limits.
        double vertical, horizontal; // cm
        bool error;
    };
    // Each failing case falls short in one direction only, by 1 mm: 19 against 20 mm vertically,
    // 25 against 26 mm horizontally. A check that ignored one direction would be noticed.
    const Case cases[] = {
        {3.0, 3.0, false}, {2.0, 2.6, false},                    // equal to c_nom passes
        {1.9, 3.0, true},  {3.0, 2.5, true},  {0.0, 0.0, false}, // no cover given, nothing to compare
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << " / " << c.horizontal);
        r.coverVertical = c.vertical;
        r.coverHorizontal = c.horizontal;
        model.durabilityError = 0;
        const std::string text = Protocol(1);
        EXPECT_EQ(model.durabilityError, c.error ? 1 : 0);
        EXPECT_EQ(text.find("nicht ok") != std::string::npos, c.error) << kvo::cp850::To_Utf8(text);
        // Both nominal covers must be printed whether the check passes or fails. Where no cover is
        // given, the test leaves open whether they appear.
        if (c.vertical > 0.0) {
            EXPECT_NE(text.find("c╬\\nom╬r = 20 mm"_cp), std::string::npos);
            EXPECT_NE(text.find("c╬\\nom╬r = 26 mm"_cp), std::string::npos);
        }
    }
}

// Record_Drawing is a free function without access to the fixture, so it leaves its arguments in
// these variables. The start value -1 matches none of the expected ones and shows that no call was
// made.
double drawnScale = -1;
int drawnPlot = -1, drawnMode = -1;
// Draws nothing and returns a fixed 10.0, so the protocol text does not depend on a real drawing.
double Record_Drawing(PositionModel *, double scale, std::FILE *, int plot, int mode) {
    drawnScale = scale;
    drawnPlot = plot;
    drawnMode = mode;
    return 10.0;
}

TEST_F(ReportProtocol, SystemDrawingTakesThePlotFileUnlessTheBarsAreDrawn) {
    corbelReportSteps.placeDrawing = Record_Drawing;
    model.printControl.printGraphic = 1;
    // With the input parameters off the drawing must still be placed, while the cross-section text
    // disappears.
    model.printControl.printInputParameters = 0;
    model.printControl.drawingScale = 25.0;
    for (int sketches : {0, 1}) {
        SCOPED_TRACE(sketches);
        model.reinforcementChoiceOn = 1;
        model.printControl.printSketches = sketches;
        const std::string text = Protocol(1);
        EXPECT_EQ(drawnMode, 0);
        EXPECT_DOUBLE_EQ(drawnScale, 25.0);
        // The plot argument is 1 when the system drawing goes to the plot file. With sketches on
        // and reinforcement chosen it must be 0, leaving the file to the drawing of the bars. The
        // first pass leaves 1 behind, so the 0 of the second can only come from a new call.
        EXPECT_EQ(drawnPlot, sketches ? 0 : 1);
        EXPECT_TRUE(In_Order(text, {"#OLI setYPositionCM 4 0\n", "#OLI setYPositionCM 1 -0.5\n"}));
        EXPECT_EQ(text.find("Querschnitt"), std::string::npos);
    }
}

} // namespace
