// The position input file: fixtures of the versions 4, 3, 1 and 0 written
// by hand after the file layout, the defaults of a negative version, the
// version check, a write-read round trip of every stored field, and the
// bounds of the reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/testing.h"
#include "konsole_fixture.h"
#include "nad/nad_block.h"

namespace {

using kvo::konsoletest::PositionTest;

// A position of each version: the values differ from the defaults and from
// each other, so a value read one place off shows.
std::string Fixture(int version) {
    std::string s = " " + std::to_string(version) + "\n";
    s += " 4 0 0 1\n";
    s += " 0\n 4 1 1.5 1.15 1.0 1.0 1.5 1.15\n"; // safety factors
    s += " 1 4 0 0 4 0 0\n";                     // exposure
    s += " 0\n 9\n";                             // system, concrete C30/37
    s += " 30 -2 -3.5 2 2.9 38 32837 2200 -2.2 -3.5 -1.75 -3.5\n";
    s += " 4 500 540 50 200000 0\n 4 500 540 50 200000 0\n";
    s += " 1 0";                                // connection, execution
    if (version >= 3) s += " 0\n";              // at slab
    s += " 40 45 41 5 11 35 50 0 5.5 15 25\n";  // geometry, bearing plate
    s += " 0 2 0.6 45 20 3 0 1 32 0 70 0 28\n"; // design parameters, fatigue
    if (version >= 1) s += " 0";                // compute anchorage
    s += " 2 2.5 2.75 2 0 2\n";                 // bond, covers, layers, no loops, legs
    s += " 3 7 2 8\n";                          // two layers
    s += " 3 2 2 4 3 2 5 6 2 1 7 2 1";          // split, suspension, inclined
    s += " 2 4 2 2 2 2 2 3 8 9";                // anchorage, longitudinal
    if (version >= 2) s += " 1 2 8 7\n";        // corbel longitudinal
    s += " 0 0 7.5 6.5";                        // spacings
    if (version >= 3) s += " 0 0\n";            // reserved
    if (version == 0) s += " 1 2 3 4 5\n";      // dropped
    if (version >= 4) s += " 60 61 62 63 64 65 66 67 68\n";
    s += " 0\n 1 0 1 1 2 20 0 1 1 0 1 -2 0 1\n 0\n"; // print control
    s += " 0\n 0 2\n Lk~A~~\n 80000 400000\n Lk~B\n 0 310000\n 1\n Ermuedung\n 1000 90000\n";
    return s + "\n\nACTIV_NADNAME\n\xAE"
               "Deutschland\xAF\n";
}

TEST_F(PositionTest, EveryVersionReadsTheSameRecordWhereItHoldsIt) {
    for (int version : {4, 3, 1, 0}) {
        ASSERT_EQ(Read(Fixture(version)), 0) << "version " << version;
        const ReinforcementChoice &r = model.reinforcement;
        EXPECT_EQ(model.concreteClass, 9) << version;
        EXPECT_DOUBLE_EQ(model.fck, 30) << version;
        EXPECT_EQ(model.steelClass[0], 4);
        EXPECT_DOUBLE_EQ(model.memberHeight, 45);
        EXPECT_DOUBLE_EQ(model.memberWidth, 41);
        EXPECT_DOUBLE_EQ(model.tieAxisDistance, 5.5);
        EXPECT_DOUBLE_EQ(model.loadDistance, 20);
        EXPECT_DOUBLE_EQ(model.strutAngle, 32);
        EXPECT_EQ(r.bondCondition, 2);
        EXPECT_DOUBLE_EQ(r.coverHorizontal, 2.75);
        EXPECT_EQ(r.mainTieLayerCount, 2);
        EXPECT_EQ(r.mainTieBars[1], 2);
        EXPECT_EQ(r.mainTieDiameter[1], 8);
        EXPECT_EQ(r.suspensionCount, 5);
        EXPECT_EQ(r.longBottomDiameter, 9);
        EXPECT_DOUBLE_EQ(r.layerSpacing, 7.5);
        EXPECT_DOUBLE_EQ(r.suspensionBarSpacing, 6.5);
        // What the older versions do not hold keeps 0; version 0 computes anchorages.
        EXPECT_EQ(r.computeAnchorage, version == 0 ? 1 : 0) << version;
        EXPECT_EQ(r.corbelLongTopCount, version >= 2 ? 1 : 0) << version;
        EXPECT_EQ(r.corbelLongTopDiameter, version >= 2 ? 8 : 0) << version;
        EXPECT_DOUBLE_EQ(r.chosenAnchorageMainTie, version >= 4 ? 60 : 0) << version;
        EXPECT_DOUBLE_EQ(r.chosenRollerSuspension, version >= 4 ? 68 : 0) << version;
        EXPECT_EQ(model.printControl.detailSelector, -2);
        EXPECT_EQ(model.printControl.resultMode, 2);
        ASSERT_EQ(model.designLoadCount, 2);
        EXPECT_STREQ(model.designLoads[0].name, "Lk A");
        EXPECT_DOUBLE_EQ(model.designLoads[1].verticalForce, 310000);
        ASSERT_EQ(model.fatigueLoadCount, 1);
        EXPECT_DOUBLE_EQ(model.fatigueLoads[0].horizontalForce, 1000);
        // The data check completed the derived values.
        EXPECT_NEAR(model.fcd, 0.85 * 30 / 1.5, 1e-9);
        // Two layers of 3 and 2 bars of 16 mm and 20 mm, not loops: 3 * 2.0106 + 2 * 3.1416.
        EXPECT_NEAR(r.providedMainTie, 3 * 2.0106 + 2 * 3.1416, 0.001);
        EXPECT_EQ(model.results != nullptr, true);
    }
}

TEST_F(PositionTest, NegativeVersionGivesTheDefaults) {
    EXPECT_EQ(Read(" -1\n"), 2);
    EXPECT_EQ(model.concreteClass, 11);
    EXPECT_DOUBLE_EQ(model.corbelHeight, 40);
    EXPECT_DOUBLE_EQ(model.printControl.drawingScale, 10);
}

// All lines of the last host message.
std::string Last_Message() {
    const auto &messages = kvo::host::Host_Log().messages;
    std::string text;
    if (!messages.empty())
        for (const std::string &line : messages.back().lines)
            text += line + "\n";
    return text;
}

TEST_F(PositionTest, NewerVersionIsRefusedAndTheOpenEndVersionAccepted) {
    std::string newer = Fixture(4);
    newer.replace(0, 2, " 5");
    EXPECT_EQ(Read(newer), 1);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_NE(Last_Message().find("Eingabedatei ist aktueller"), std::string::npos);
    std::string open = Fixture(4);
    open.replace(0, 2, " 9999");
    EXPECT_EQ(Read(open), 0);
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenRollerSuspension, 68);
    // A transfer file gets the import message; a refresh run shows none.
    EXPECT_EQ(Read(newer, 1), 1);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 2u);
    EXPECT_NE(Last_Message().find("Importdatei ist aktueller"), std::string::npos);
    refreshMode = 1;
    EXPECT_EQ(Read(newer), 1);
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), 2u);
}

TEST_F(PositionTest, DamagedFilesAreRefused) {
    std::string elevenLayers = Fixture(4);
    elevenLayers.replace(elevenLayers.find(" 2.75 2 0 2\n"), 12, " 2.75 11 0 2\n");
    std::string negativeLayers = Fixture(4);
    negativeLayers.replace(negativeLayers.find(" 2.75 2 0 2\n"), 12, " 2.75 -1 0 2\n");
    std::string cut = Fixture(4).substr(0, 200);
    for (const std::string &text : {elevenLayers, negativeLayers, cut, std::string(""), std::string(" x")})
        EXPECT_EQ(Read(text), 1) << text.substr(0, 40);
}

TEST_F(PositionTest, WrittenPositionReadsBackFieldForField) {
    Use_German_Annex();
    PositionModel a{};
    Set_Position_Defaults(&a);
    // Values the data check leaves as they are, each different.
    a.designSituation = 3;
    a.safetyFactors.gammaC = 1.55;
    a.safetyFactors.gammaS = 1.25;
    a.exposureClassesOn = 1;
    a.corrosionClass = a.corrosionClassCopy = 5;
    a.attackClass = a.attackClassCopy = 2;
    a.exposureReserve1 = 7;
    a.exposureReserve2 = 8;
    a.concreteClass = 33; // user values
    a.fck = 33.3;
    a.epsC2 = -2.1;
    a.ecm = 31111.123456;
    a.density = 2150;
    a.steelClass[0] = 11;
    a.fyk[0] = 555.5;
    a.steelValue5[0] = 1.25;
    a.memberWidth = 44.4;
    a.edgeDistance = 9.75;
    a.loadHeight = 4.25;
    a.dryBearingJoint = 1;
    a.strutAngle = 35.5;
    a.fatigueCheck = 1;
    a.fatigueStressDifference = 65;
    a.fatigueReserve = 3.5;
    a.firstLoadingAge = 14;
    ReinforcementChoice &r = a.reinforcement;
    r.computeAnchorage = 0;
    r.bondCondition = 1;
    r.mainTieLayerCount = 3;
    for (int j = 0; j < 3; ++j)
        r.mainTieBars[j] = 4 - j, r.mainTieDiameter[j] = 5 + j;
    r.anchorVertCount = 5;
    r.corbelLongBottomDiameter = 9;
    r.layerSpacing = 4.125;
    r.chosenLapLength = 77.5;
    r.chosenRollerInclined = 12.25;
    a.printControl.resultMode = 1;
    a.printControl.preliminaryRemarks = strdup("zwei Zeilen\nmit Blanks");
    a.forceUnit = 2;
    Alloc_Load_List(&a, 2, kDesignLoadList);
    std::snprintf(a.designLoads[1].name, kLoadNameSize, "max A");
    a.designLoads[1].verticalForce = 123456.789;
    a.designLoads[1].horizontalForce = -4321.5;
    Alloc_Load_List(&a, 2, kFatigueLoadList);
    a.fatigueLoads[1].verticalForce = 5000;
    Alloc_Load_Case_Results(&a);
    Check_Position_Data(&a, nullptr, 0, 0); // as every edit does before a save
    const std::string text = Written(&a);
    ASSERT_EQ(Read(text), 0);
    // Writing what was read gives the same file.
    EXPECT_EQ(Written(&model), text);
    EXPECT_EQ(model.designSituation, 3);
    EXPECT_DOUBLE_EQ(model.safetyFactors.gammaC, 1.55);
    EXPECT_EQ(model.attackClass, 2);
    EXPECT_EQ(model.exposureReserve2, 8);
    EXPECT_DOUBLE_EQ(model.fck, 33.3);
    EXPECT_DOUBLE_EQ(model.ecm, 31111.123456);
    EXPECT_DOUBLE_EQ(model.fyk[0], 555.5);
    EXPECT_DOUBLE_EQ(model.fyk[1], 555.5);
    EXPECT_DOUBLE_EQ(model.steelValue5[0], 1.25);
    EXPECT_DOUBLE_EQ(model.fatigueReserve, 3.5);
    EXPECT_EQ(model.reinforcement.mainTieDiameter[2], 7);
    EXPECT_DOUBLE_EQ(model.reinforcement.layerSpacing, 4.125);
    EXPECT_DOUBLE_EQ(model.reinforcement.chosenRollerInclined, 12.25);
    EXPECT_STREQ(model.printControl.preliminaryRemarks, "zwei Zeilen\nmit Blanks");
    EXPECT_EQ(model.forceUnit, 2);
    EXPECT_STREQ(model.designLoads[1].name, "max A");
    EXPECT_NEAR(model.designLoads[1].verticalForce, 123456.789, 1e-6);
    EXPECT_DOUBLE_EQ(model.designLoads[1].horizontalForce, -4321.5);
    EXPECT_EQ(model.fatigueLoadCount, 2);
    Free_Position_Model(&a);
}

} // namespace

namespace {

TEST_F(PositionTest, TildesOfRemarksAndLoadNamesSurviveASaveAndOldFilesReadAsBefore) {
    Use_German_Annex();
    struct Case {
        const char *remarks;
        const char *name;
    };
    const Case cases[] = {
        {.remarks = "Auflager ~ 20 cm", .name = "Lk~1 ~ A"},
        {.remarks = "~", .name = "~"},
        {.remarks = "~~ zwei\n~Zeilen~", .name = "a~~b"},
    };
    for (const Case &c : cases) {
        PositionModel a{};
        Set_Position_Defaults(&a);
        a.printControl.preliminaryRemarks = strdup(c.remarks);
        std::snprintf(a.designLoads[0].name, kLoadNameSize, "%s", c.name);
        const std::string text = Written(&a);
        ASSERT_EQ(Read(text), 0) << c.remarks;
        EXPECT_STREQ(model.printControl.preliminaryRemarks, c.remarks);
        EXPECT_STREQ(model.designLoads[0].name, c.name);
        Free_Position_Model(&a);
    }
    // A file of an older program holds every blank as '~' and no escape.
    std::string old = Fixture(4);
    const std::string remarks = " 0\n 1 0 1 1 2 20 0 1 1 0 1 -2 0 1\n 0\n";
    const std::size_t at = old.find(remarks);
    ASSERT_NE(at, std::string::npos);
    old.replace(at, remarks.size(), " 0\n 1 0 1 1 2 20 0 1 1 0 1 -2 0 1\n 16 Auflager~~~20~cm\n");
    ASSERT_EQ(Read(old), 0);
    EXPECT_STREQ(model.printControl.preliminaryRemarks, "Auflager   20 cm");
    EXPECT_STREQ(model.designLoads[0].name, "Lk A");
}

TEST_F(PositionTest, SampleInputFileIsInTheCurrentVersion) {
    const std::string path = kvo::test::Source_Dir() + "/examples/KONS0001_01.INP";
    const std::string bytes = kvo::test::Read_File(path);
    ASSERT_EQ(Read(bytes), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    // C30/37, B500B, a load corbel at a column, three combinations.
    EXPECT_DOUBLE_EQ(model.fck, 30);
    EXPECT_EQ(model.steelClass[0], 4);
    EXPECT_EQ(model.corbelConnection, 1);
    ASSERT_EQ(model.designLoadCount, 3);
    EXPECT_DOUBLE_EQ(model.designLoads[0].verticalForce, 400000);
    EXPECT_DOUBLE_EQ(model.designLoads[0].horizontalForce, 80000);
    // Written again by the program's writer, the file is the same byte for byte.
    const std::string again = kvo::nadtest::Text_Written_By([&](std::FILE *f) {
        EXPECT_EQ(Write_Position_File(f, &model), 0);
        Write_Annex_Block_Entry(f, 0);
    });
    EXPECT_EQ(again, bytes);
}

} // namespace
