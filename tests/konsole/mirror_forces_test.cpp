// The model mirror of the input dialog and the model side of the
// design-force tables: counts, switches and the load share through the
// mirror; rows in kN and N; the merge of imported forces; the component
// import with fake host tools and its log; the ASCII force file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"

namespace {

using kvo::dialogtest::DialogRun;
using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;
namespace host = kvo::host;

// Every test starts from the default position, so a test sets just the values it is about and can
// rely on the rest.
class Mirror : public DialogRun {
  protected:
    void SetUp() override {
        DialogRun::SetUp();
        // The annex comes before the defaults because the defaults already contain design
        // strengths computed with its factors.
        Use_German_Annex();
        Set_Position_Defaults(&positionModel);
    }
};

// A typed count gets a tenth added and is then cut to an integer, so 2.95 becomes 3.05 and gives
// 3, while 2.85 becomes 2.95 and gives 2. The result is held between 0 and 999, and a value that
// is not a number counts as 0.
TEST_F(Mirror, CountsAreTheIntegerPartAfterATenthAndStayWithinTheirField) {
    struct Case {
        double typed;
        int stored;
    };
    const Case cases[] = {{2.95, 3}, {2.85, 2},     {0.0, 0},
                          {-4.0, 0}, {5000.0, 999}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case &c : cases) {
        // The mirror must be filled again in each pass, since the copy back at the end of the
        // previous pass leaves it unloaded and a further copy back would do nothing.
        Copy_Model_to_Dialog(&positionModel);
        for (double &m : mirrorCounts)
            m = c.typed;
        Copy_Dialog_to_Model(&positionModel);
        // The data check gives inclined bars (index 8) their two legs itself.
        for (int i = 0; i < kMirrorCountFields; ++i)
            if (i != 8) {
                EXPECT_EQ(*Mirror_Count_Field(&positionModel.reinforcement, i), c.stored)
                    << c.typed << " field " << i;
            }
    }
}

// Each callback corrects the typed value in place and returns the pointer it was given.
// Raise_to_Two lifts 1.0 to 2 but leaves 0.005 alone, so a field that is practically zero keeps
// its value.
TEST_F(Mirror, CheckCallbacksClampTheirFields) {
    struct Case {
        double *(*check)(double *);
        double typed, expected;
    };
    const Case cases[] = {
        {Clamp_Percent, -3, 0},       {Clamp_Percent, 140, 100},    {Clamp_Percent, 55, 55},
        {Raise_to_Two, 1.0, 2.0},     {Raise_to_Two, 0.005, 0.005}, {Raise_to_Two, 3.0, 3.0},
        {Set_Days_Default_28, 0, 28}, {Set_Days_Default_28, 7, 7},  {Clamp_Count_Field, 1234, 999},
        {Clamp_Count_Field, -1, 0},   {Clamp_Layer_Count, 11, 10},  {Clamp_Layer_Count, 4, 4},
    };
    for (const Case &c : cases) {
        double v = c.typed;
        EXPECT_EQ(c.check(&v), &v);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.typed;
    }
}

TEST_F(Mirror, UntickedBearingPlateStoresNoLengthAndTheNormFollowsTheChoice) {
    positionModel.bearingLength = 15.0;
    Copy_Model_to_Dialog(&positionModel);
    EXPECT_EQ(bearingPlate, 1);
    // The switch came up as 1 from the length of 15. Clearing it alone must be enough to store a
    // length of 0, without the length field being touched.
    bearingPlate = 0;
    bridgesNorm = 1;
    Copy_Dialog_to_Model(&positionModel);
    EXPECT_EQ(positionModel.bearingLength, 0.0);
    EXPECT_EQ(positionModel.normCode, kNormBridges);
    // A loaded mirror is not filled twice; the copy back needs a loaded one.
    Copy_Model_to_Dialog(&positionModel);
    // The model holds kNormBridges at this point, so a second fill would turn the switch back to
    // 1. That it stays 0 shows that edits in a loaded mirror survive another call.
    bridgesNorm = 0;
    Copy_Model_to_Dialog(&positionModel);
    EXPECT_EQ(bridgesNorm, 0);
    Copy_Dialog_to_Model(&positionModel);
    const int norm = positionModel.normCode;
    // The copy back just before has ended the loaded state. This late change must therefore not
    // reach the model: the call returns 0 and normCode stays as it was.
    bridgesNorm = 1;
    EXPECT_EQ(Copy_Dialog_to_Model(&positionModel), 0);
    EXPECT_EQ(positionModel.normCode, norm);
}

TEST_F(Mirror, TypedLoadShareIsNeverDroppedAndSwitchesFollowEveryLoadedPosition) {
    // The first position of the process holds no load share.
    positionModel.loadShare = 0.0;
    positionModel.bearingLength = 0.0;
    Copy_Model_to_Dialog(&positionModel);
    EXPECT_EQ(loadShareGiven, 0);
    // The switch for the load share is still 0 here and only the percentage is typed. The copy
    // back must store it all the same, as a fraction: 40 percent becomes 0.4.
    loadSharePercent = 40.0;
    Copy_Dialog_to_Model(&positionModel);
    EXPECT_DOUBLE_EQ(positionModel.loadShare, 0.4);

    // The next loaded position with a bearing plate shows it.
    positionModel.bearingLength = 12.0;
    positionModel.corbelSystem = 1;
    // The position is marked as loaded after its values have changed and before the mirror is
    // filled, so that the switches follow the new position and not the one before, which had no
    // bearing plate.
    Mark_Position_Loaded();
    Copy_Model_to_Dialog(&positionModel);
    EXPECT_EQ(bearingPlate, 1);
    EXPECT_EQ(lastCorbelSystem, 1);
    Copy_Dialog_to_Model(&positionModel);
    EXPECT_EQ(positionModel.bearingLength, 12.0);
}

TEST_F(Mirror, TablesAreCopiedBackThroughTheHookWithoutBeingFreed) {
    // Static, so that the lambda can count without a capture; it is set to zero by hand because a
    // static keeps its value when the test is repeated in the same process.
    static int calls = 0;
    calls = 0;
    dialogTablesWriteBack = [](PositionModel *) { ++calls; };
    Copy_Model_to_Dialog(&positionModel);
    Copy_Dialog_to_Model(&positionModel);
    EXPECT_EQ(calls, 1);
}

class ForceRows : public Mirror {};

// The model keeps forces in N, and the unit passed with the rows decides the factor: forceA of 400
// kN is stored as verticalForce 400000, forceH of 20 kN as horizontalForce 20000.
TEST_F(ForceRows, KiloNewtonAndNewtonTablesHoldTheSameModelValues) {
    ForceTableRow kN = Force_Template_Row();
    kN.forceH = 20.0;
    kN.forceA = 400.0;
    Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, &kN, 1, ForceUnit::KilonewtonMetre);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, 400000.0);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].horizontalForce, 20000.0);
    const auto newton = Build_Force_Rows(&positionModel, kDesignLoadList, ForceUnit::NewtonMetre, false);
    ASSERT_EQ(newton.size(), 1u);
    EXPECT_DOUBLE_EQ(newton[0].forceA, 400000.0);
    // The rows go back in the unit they were built in, whatever the unit is now.
    positionModel.forceUnit = 0;
    // The rows hold 400000 N and must be stored unchanged. If they were taken for kN, the model
    // would end up with 400000000.
    Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, newton.data(), 1, ForceUnit::NewtonMetre);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, 400000.0);
    const auto kiloNewton =
        Build_Force_Rows(&positionModel, kDesignLoadList, ForceUnit::KilonewtonCentimetre, false);
    EXPECT_DOUBLE_EQ(kiloNewton[0].forceA, 400.0);
    // A new row's name is empty: a click into it lands at its start.
    EXPECT_EQ(std::string(kiloNewton[0].name), "");
}

// No rows at all, given as a null pointer with count 0, still leave one row in the model, so code
// that reads the first design load finds one.
TEST_F(ForceRows, AnEmptiedTableIsOneUnnamedRowAndResultsFollowTheRowCount) {
    Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, nullptr, 0, ForceUnit::KilonewtonMetre);
    EXPECT_EQ(positionModel.designLoadCount, 1);
    EXPECT_EQ(positionModel.designLoads[0].verticalForce, 0.0);
    EXPECT_EQ(std::string(positionModel.designLoads[0].name), " "); // as every new row of the model
    std::vector<ForceTableRow> rows(40, Force_Template_Row());
    Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, rows.data(), 40, ForceUnit::KilonewtonMetre);
    // Every row may be read with its results (the sanitizer build checks the length).
    const auto built = Build_Force_Rows(&positionModel, kDesignLoadList, ForceUnit::KilonewtonMetre, true);
    EXPECT_EQ(built.size(), 40u);
    // Index 39 is the last of the 40 rows. Growing the list from 1 row must grow the results with
    // it, or this read would run past their end.
    EXPECT_EQ(positionModel.results[39].reqTotal, 0.0);
}

// The six values are three pairs of forceH and forceA. Rows 0 and 1 are empty and take the first
// two pairs; row 2 has a force and ends the filling, so row 3 stays empty although it could take a
// pair, and the third pair is appended as row 4. The names count the pairs, not the rows.
TEST_F(ForceRows, ImportFillsTheLeadingEmptyRowsAndAppendsTheRest) {
    std::vector<ForceTableRow> rows(4, Force_Template_Row());
    rows[2].forceH = 5.0;
    Merge_Imported_Forces(&rows, {1.0, 10.0, 2.0, 20.0, 3.0, 30.0}, ForceUnit::KilonewtonMetre);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(std::string(rows[0].name), "Import Lk 1");
    EXPECT_EQ(rows[1].forceA, 20.0);
    EXPECT_EQ(rows[2].forceH, 5.0);
    EXPECT_EQ(Is_Empty_Force_Row(rows[3]), 1);
    EXPECT_EQ(std::string(rows[4].name), "Import Lk 3");
    EXPECT_EQ(rows[4].forceH, 3.0);
    // A table in N gets the imported kN a thousand times larger.
    std::vector<ForceTableRow> newton(1, Force_Template_Row());
    Merge_Imported_Forces(&newton, {1.5, 2.5}, ForceUnit::NewtonMetre);
    EXPECT_EQ(newton[0].forceA, 2500.0);
}

std::tm Fixed_Time() {
    std::tm t{};
    t.tm_mday = 3;
    t.tm_mon = 1; // February
    t.tm_year = 126;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

// Runs the import against shell scripts in place of the host tools, with a fixed clock and the
// position's files in the test's own folder, so the whole log text can be compared.
class ComponentImport : public ForceRows {
  protected:
    void SetUp() override {
        ForceRows::SetUp();
        Set_Import_Log_Clock(Fixed_Time);
        Set_Data_File_Prefix(Folder().file("KONS0001").c_str());
        Build_Position_File_Names(Folder().file("KONS0001").c_str(), 1, 1);
    }
    void TearDown() override {
        // The clock is set outside the fixture object, so it has to be taken back here or later
        // tests would inherit the fixed time.
        Set_Import_Log_Clock(nullptr);
        ForceRows::TearDown();
    }
    // The bytes go into a file of their own and the script only copies them, which keeps the shell
    // from interpreting quotes or non-ASCII bytes in them. TEMP is expanded when the tool runs,
    // not when the script is written.
    void Write_Tool(const std::string &name, const std::string &resultName, const std::string &bytes) {
        const std::string out = Temp(name + ".out");
        Write_File(out, bytes);
        const std::string path = exec() + "/" + name;
        Write_File(path, "#!/bin/sh\ncp '" + out + "' \"$TEMP/" + resultName + "\"\n");
        ::chmod(path.c_str(), 0755);
    }
};

// The angle quotes of code page 850, which enclose the text fields in the tools' result files.
const std::string kOpen = "\xAE", kClose = "\xAF";
std::string G(const std::string &text) { return kOpen + text + kClose; }

TEST_F(ComponentImport, ForcesAreMergedAndTheImportIsLogged) {
    Write_Tool("Bavintor.exe", "Bavintor.tmp",
               "1 2 " + G("Rahmen Achse 3") + G("x") + G("berechnet") + G(Folder().file("Rahmen")) + G("") +
                   G("") + " 0\n");
    // After the version line, "2 2" announces two rows of two values; the row 12.344 250.006 is
    // forceH and forceA in kN.
    Write_Tool("Kuvaro.exe", "Kuvaro.res",
               "V:1\n2 2\n12.344 250.006\n1 0 " + G("") + G("") + "\n-3 100\n2 0 " + G("") + G("") +
                   "\n2 Info\n" + G("Knoten 12") + G("") + G("") + G("") + G("") + G("") + G("") + G("") +
                   G("") + G(""));
    std::vector<ForceTableRow> rows(1, Force_Template_Row());
    // The return value is the number of imported pairs. The first goes into the empty template row
    // and the second is appended, hence two rows.
    EXPECT_EQ(Run_Component_Force_Import(&rows, ForceUnit::KilonewtonMetre), 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].forceH, 12.34); // rounded to 0.01
    EXPECT_DOUBLE_EQ(rows[0].forceA, 250.01);
    EXPECT_DOUBLE_EQ(rows[1].forceH, -3.0);
    EXPECT_EQ(Read_File(Folder().file("KONS0001_01.EXP")),
              "KVO-Export-Bauteil: Rahmen Achse 3 (letzte Aktion: berechnet)\n"
              "Kontrollpunkt: Knoten 12\n"
              "Import erfolgreich: 03.02.26 09:05\n"
              "----------------------\n");
    EXPECT_EQ(Count_Import_Log_Lines(), 4);
    // Both result files are removed after reading, so a later import cannot pick up old results.
    EXPECT_FALSE(File_Exists(Temp("Kuvaro.res")));
    EXPECT_FALSE(File_Exists(Temp("Bavintor.tmp")));
    // Clearing a table deletes the log.
    EXPECT_EQ(Open_Import_Log(1, 0), nullptr);
    EXPECT_FALSE(File_Exists(Folder().file("KONS0001_01.EXP")));
    EXPECT_EQ(Count_Import_Log_Lines(), 0);
}

// The log's name is planted as a link to another file. The import must still deliver its forces
// but leave that file's content alone. A hard link needs its own case because it looks like a
// regular file and is not a link to follow.
TEST_F(ComponentImport, TheLogIsNeverWrittenOrReadThroughALinkOrAPipe) {
    Write_Tool("Bavintor.exe", "Bavintor.tmp",
               "1 2 " + G("R") + G("") + G("") + G(Folder().file("Rahmen")) + G("") + G("") + " 0\n");
    Write_Tool("Kuvaro.exe", "Kuvaro.res", "V:1\n1 2\n1 2\n1 0 " + G("") + G(""));
    const std::string log = Folder().file("KONS0001_01.EXP");
    const std::string outside = Temp("outside.txt");
    struct Case {
        const char *what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {.what = "symbolic link", .plant = [&] { ASSERT_EQ(::symlink(outside.c_str(), log.c_str()), 0); }},
        {.what = "hard link", .plant = [&] { ASSERT_EQ(::link(outside.c_str(), log.c_str()), 0); }},
    };
    for (const Case &c : cases) {
        Write_File(outside, "not the log\n");
        // The name must be free before planting, as symlink and link fail on an existing one.
        std::remove(log.c_str());
        c.plant();
        std::vector<ForceTableRow> rows(1, Force_Template_Row());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Component_Force_Import(&rows, ForceUnit::KilonewtonMetre), 1)
            << c.what; // the forces still come
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read_File(outside), "not the log\n") << c.what;
    }
    // Reading the log for its box: a pipe or an endless device is no log (and never blocks).
    std::remove(log.c_str());
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a
    // careless open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
    EXPECT_EQ(Count_Import_Log_Lines(), 0);
    EXPECT_EQ(Open_Import_Log(0, 1), nullptr);
    std::remove(log.c_str());
    // This device delivers zero bytes without end and never a line break, so counting lines in it
    // would not come to an end.
    ASSERT_EQ(::symlink("/dev/zero", log.c_str()), 0);
    EXPECT_EQ(Count_Import_Log_Lines(), 0);
    EXPECT_EQ(Open_Import_Log(0, 1), nullptr);
    std::remove(log.c_str());
}

// The header "1 3" announces three values in a row, but a force row takes a pair. The result is
// refused as a whole: no row is added and no log is started.
TEST_F(ComponentImport, ResultWithAnotherValueCountChangesNothing) {
    Write_Tool("Bavintor.exe", "Bavintor.tmp",
               "1 2 " + G("R") + G("") + G("") + G("base") + G("") + G("") + " 0");
    Write_Tool("Kuvaro.exe", "Kuvaro.res", "V:1\n1 3\n1 2 3\n1 0 " + G("") + G(""));
    std::vector<ForceTableRow> rows(1, Force_Template_Row());
    EXPECT_EQ(Run_Component_Force_Import(&rows, ForceUnit::KilonewtonMetre), 0);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(Count_Import_Log_Lines(), 0);
}

// Values may be separated by blanks or semicolons, and the rest of the line is the name, so "Wind
// links" keeps its blank. The first row has a force and stays in front of the two new ones.
TEST_F(ComponentImport, AsciiForceFileIsAppendedAsRead) {
    Write_File(Temp("lasten.txt"), "#S\n10 200 Wind links\n-5;150.5;Schnee\n");
    std::vector<ForceTableRow> rows(1, Force_Template_Row());
    rows[0].forceA = 1.0;
    // The path and the button press are queued beforehand, because the sheet's loop takes its
    // events from the script while the import runs.
    host::Script_Begin();
    host::Script_Sheet_Type_Text(14, Temp("lasten.txt"));
    host::Script_Sheet_Press(16);
    EXPECT_EQ(Run_Text_Force_Import(&rows), 2);
    // A file without the section: the message, nothing added.
    Write_File(Temp("lasten.txt"), "#A\n1 2\n");
    host::Script_Sheet_Press(16);
    EXPECT_EQ(Run_Text_Force_Import(&rows), 0);
    host::Script_End();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].forceH, 10.0);
    EXPECT_EQ(rows[1].forceA, 200.0);
    EXPECT_EQ(std::string(rows[1].name), "Wind links");
    EXPECT_EQ(rows[2].forceA, 150.5);
    EXPECT_EQ(
        host::Host_Log().messages.back().lines.at(0),
        "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp);
}

} // namespace
