// Shared report lines: the required-reinforcement line with its separators
// and line breaks, the general notes and the two status texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "support/nad/ec2_fixture.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/engine/report_lines_127.h"
#include "support/nad/ec2_fixture.h"

namespace {

// A model with three result rows filled by hand, so the printing is tested without running a
// design.
class ReportLines : public kvo::ec2test::Ec2Test {
  protected:
    void SetUp() override {
        Ec2Test::SetUp();
        // The rows are renewed for each test, and this must come before data() is taken: m.results
        // is a bare pointer into the vector and would dangle if the vector grew later.
        rows.assign(3, LoadCaseResult{});
        m.designLoadCount = 1;
        m.results = rows.data();
    }
    void TearDown() override {
        // This global outlives the fixture; GeneralNotes sets it to 33, which must not reach later
        // tests.
        freeConcreteClass = 31;
        Ec2Test::TearDown();
    }
    // An index from 0 picks a combination's row and -1 the envelope; finalFlag 1 prints the
    // envelope with the final tie area.
    std::string Line(int index, const char *title, int finalFlag) {
        return Printed([&](std::FILE *f) { Print_Required_Reinforcement(&m, index, f, title, finalFlag); });
    }
    PositionModel m{};
    std::vector<LoadCaseResult> rows;
};

TEST_F(ReportLines, TitledCombinationLineHasTwoTabMarksAndTheTotal) {
    rows[0].reqMainTie = 3.2;
    rows[0].reqSuspension = 1.0;
    rows[0].reqTotal = 4.2;
    const std::string text = Line(0, "╬_Gesamt╬r"_cp, 0);
    EXPECT_NE(
        text.find("╬_Gesamt╬r: ╬t╬tA╬\\s,h╬r = 3.20 cm², A╬\\s,v╬r = 1.00 cm² (▓A╬\\st╬r = 4.20 cm²)\n"_cp),
        std::string::npos)
        << text;
}

TEST_F(ReportLines, EnvelopeNamesTheGoverningCombinationOnlyBeforeTheFatigueRaise) {
    m.designLoadCount = 3;
    // The governing case counts from 1, so 2 is printed as "Lk 2" and means rows[1].
    m.governingCase = 2;
    m.envMainTie = 3.0;
    m.finalMainTie = 4.5;
    m.envTotal = 3.0;
    const std::string before = Line(-1, "maximale Bewehrung", 0);
    EXPECT_NE(before.find("maximale Bewehrung [max ▓A╬\\st╬r: Lk 2]: ╬t╬tA╬\\s,h╬r = 3.00 cm² (▓A"_cp),
              std::string::npos)
        << before;
    // The final form shows the raised tie and no total.
    const std::string after = Line(-1, "maximale Bewehrung", 1);
    // The line end directly after 4.50 cm² shows that no total follows, although envTotal is still
    // 3.0.
    EXPECT_NE(after.find("maximale Bewehrung: ╬t╬tA╬\\s,h╬r = 4.50 cm²\n"_cp), std::string::npos) << after;
    EXPECT_EQ(after.find("Lk 2"), std::string::npos);
}

TEST_F(ReportLines, ItemsOfTheLineAndTheirBreaks) {
    struct Case {
        const char *what;
        LoadCaseResult row;
        int execution;
        const char *expected;
    };
    LoadCaseResult onlyV1{};
    onlyV1.reqTieAnchorage = 2.0;
    onlyV1.leverZ3 = 35.0;
    LoadCaseResult failedTie{};
    // Exactly -1.0 marks an area that could not be designed: "Fehler" replaces its number, and the
    // other items of the row are still printed.
    failedTie.reqMainTie = -1.0;
    failedTie.reqStirrupsVert = 0.5;
    LoadCaseResult five{};
    five.reqMainTie = 1.0;
    five.reqSuspension = 2.0;
    five.reqInclined = 3.0;
    five.reqFieldAnchorage = 4.0;
    five.reqTieAnchorage = 5.0;
    five.leverZ3 = 20.0;
    five.reqStirrupsHoriz = 0.05; // four items, then A_s,v1 at a count of 4 starts a new line
    LoadCaseResult smallNegative{};
    // Being negative is not enough to count as failed: -0.05 is printed as it is, unlike the -1.0
    // above.
    smallNegative.reqMainTie = -0.05;
    const Case cases[] = {
        {"only A_s,v1 follows the tab mark", onlyV1, 0, "╬tA╬\\s,v1╬r = 2.00 cm² bei z╬\\3╬r = 35.0 cm\n"},
        {"failed tie in red", failedTie, 0,
         "╬t╬t╬{C 1 230 0 0}A╬\\s,h╬r Fehler╬{C 768}╬r, A╬\\sb,v╬r = 0.50 cm²"},
        {"A_s,v1 after four items breaks", five, 0,
         "A╬\\s,h1╬r = 4.00 cm²\n ╬tA╬\\s,v1╬r = 5.00 cm² bei z╬\\3╬r = 20.0 cm, A╬\\sb,h╬r = 0.05 cm²"},
        {"a beam corbel per metre", onlyV1, 1, "A╬\\s,v1╬r = 2.00 cm²/m bei"},
        {"a small negative value prints as a number", smallNegative, 0, "A╬\\s,h╬r = -0.05 cm²"},
    };
    for (const Case &c : cases) {
        // The whole row is replaced, so no area of the previous case remains in the line.
        rows[0] = c.row;
        m.corbelExecution = c.execution;
        const std::string text = Line(0, "╬_Gesamt╬r"_cp, 0);
        // The table holds UTF-8 and the print list code page 850, so the expected part is
        // converted before the search.
        EXPECT_NE(text.find(kvo::cp850::From_Utf8(c.expected)), std::string::npos) << c.what << "\n" << text;
    }
}

TEST_F(ReportLines, NothingWithoutPrintList) {
    rows[0].reqMainTie = 3.2;
    // A null stream gives 0 even though the row has an area to print.
    EXPECT_EQ(Print_Required_Reinforcement(&m, 0, nullptr, "x", 0), 0);
}

TEST_F(ReportLines, GeneralNotes) {
    freeConcreteClass = 33; // as the data check leaves it
    std::vector<LoadEntry> loads(2, LoadEntry{});
    m.designLoads = loads.data();
    m.designLoadCount = 2;
    struct Case {
        int norm;
        bool german;
        int concreteClass;
        int choice;
        double force;
        int count;
    };
    // The count is the number of notes expected. In the second case the lightweight concrete note
    // and the one for the chosen reinforcement make 2.
    const Case cases[] = {
        {kNormBridges, true, 20, 0, 0.0, 1},  // LC12/13 under the bridge code with NA-DE
        {kNormBridges, true, 32, 1, 0.0, 2},  // LC80/88, and the chosen reinforcement
        {kNormBridges, true, 33, 0, 0.0, 0},  // the free class is no listed lightweight class
        {kNormBridges, false, 25, 0, 0.0, 0}, // without NA-DE
        {kNormBuildings, true, 25, 0, -50000.0, 1}, {kNormBuildings, true, 5, 0, 0.0, 0},
    };
    for (const Case &c : cases) {
        // The annex is set in both branches, because the choice of the previous case would
        // otherwise carry over.
        if (c.german)
            Use_German_Annex();
        else
            Use_Ec_Standard();
        m.normCode = c.norm;
        m.concreteClass = c.concreteClass;
        m.reinforcementChoiceOn = c.choice;
        // The force goes into the second load, so the note on negative loads depends on looking
        // past the first one.
        loads[1].verticalForce = c.force;
        // Without a stream the notes are only counted; the second call below prints them.
        EXPECT_EQ(Print_General_Notes(&m, nullptr), c.count) << c.concreteClass;
        const std::string text = Printed([&](std::FILE *f) { Print_General_Notes(&m, f); });
        // Taking the choice off the count leaves the other notes: 2 > 1 expects the lightweight
        // note, 0 > 0 does not. The test of the norm keeps out the buildings case, whose single
        // note comes from the negative load.
        EXPECT_EQ(text.find("Leichtbeton: Die Zustimmung"_cp) != std::string::npos,
                  c.norm == kNormBridges && c.count > c.choice)
            << c.concreteClass;
        EXPECT_EQ(text.find("Negative Vertikallasten werden ignoriert.") != std::string::npos, c.force < 0.0);
    }
}

TEST_F(ReportLines, StatusTextsCarryTheirColours) {
    // The comparison covers the whole text, so the colour must be closed again directly after the
    // words.
    EXPECT_EQ(std::string(Get_Design_Ok_Text()),
              std::string(Get_Blue_Start()) + "Bemessung erfolgreich" + Get_Colour_End());
    EXPECT_EQ(std::string(Get_Design_Failed_Text()),
              std::string(Get_Red_Start()) + "Fehler bei der Bemessung !!" + Get_Colour_End());
}

TEST_F(ReportLines, DesignValuesInTheForceUnit) {
    // The forces are held in N: unit 0 prints 300000 as 300.00 kN, and unit 2 prints it undivided.
    rows[0].designA = 300000.0;
    rows[0].designH = 60000.0;
    m.forceUnit = 0;
    std::string text = Printed([&](std::FILE *f) { Print_Load_Case_Design_Values(&m, 0, f); });
    EXPECT_NE(text.find("Bemessungsgrößen: ╬tA╬\\Ed╬r = 300.00 kN, H╬\\Ed╬r = 60.00 kN\n"_cp),
              std::string::npos)
        << text;
    m.forceUnit = 2;
    // A horizontal force of zero is left out, so the line ends right after the vertical one.
    rows[0].designH = 0.0;
    text = Printed([&](std::FILE *f) { Print_Load_Case_Design_Values(&m, 0, f); });
    EXPECT_NE(text.find("╬tA╬\\Ed╬r = 300000.00 N\n"_cp), std::string::npos) << text;
}

} // namespace
