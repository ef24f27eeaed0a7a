// What the main dialog does between its sheet loops, run through the
// program's entry on the sample position: the end answers and the safe save,
// the close request, previews into TEMP, export and import of the transfer
// file, online calculation, the annex change and the help topics.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "dialog_fixture.h"
#include "foundation/files.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/sheets/sheets.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"

namespace {

using kvo::dialogtest::DialogRun;
using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;
namespace host = kvo::host;

// The lambda given to Run_Dialog does the work of one session, and its return value is what ends
// that session. Checks inside it see the live model; checks after it see what the session left on
// disk, in dialogState and in the host log.
class DialogActions : public DialogRun {};

TEST_F(DialogActions, WithoutADisplayTheStartSaysSoAndEndsWithZero) {
    // QT_QPA_PLATFORM goes too, because a platform such as offscreen would let Qt start without a
    // display.
    unsetenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    // The text is copied before DISPLAY is unset, since the pointer from getenv need not stay
    // valid after the environment changes.
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    bool ran = false;
    testing::internal::CaptureStderr();
    const int status = Run_Dialog([&] {
        ran = true;
        // The 1 differs from the expected status 0, so a lambda that ran would show in the status
        // as well as in the flag.
        return 1;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    // DISPLAY comes back for the tests that follow; one that was unset or empty stays unset.
    if (!kept.empty()) setenv("DISPLAY", kept.c_str(), 1);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(ran);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
}

TEST_F(DialogActions, EndWithoutSavingLeavesInputAndPrintListUntouched) {
    const std::string input = Read_File(Input());
    const int status = Run_Dialog([] {
        // The model is changed first so that a save by mistake would alter the file; with an
        // unchanged model the comparison below could pass even after a write.
        positionModel.corbelLength += 5.0;
        return Handle_End_Answer(0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read_File(Input()), input);
    EXPECT_FALSE(File_Exists(Print_List()));
    // Literals with umlauts carry _cp so that they compare equal to the logged text; pure ASCII
    // literals do without it.
    EXPECT_EQ(host::Host_Log().frameTitle, "Position 12a: Konsole an Stütze B2, Achse 4"_cp);
}

TEST_F(DialogActions, SaveAndEndWritesTheEditedLengthAndThePrintList) {
    double typed = 0;
    const int status = Run_Dialog([&] {
        typed = positionModel.corbelLength + 5.0;
        positionModel.corbelLength = typed;
        Apply_Dialog_Change();
        return Handle_End_Answer(1);
    });
    EXPECT_EQ(status, 1);
    ASSERT_TRUE(File_Exists(Print_List()));
    // The file is read back into a second model, because positionModel holds the typed length
    // whether or not it reached the disk.
    std::FILE *in = std::fopen(Input().c_str(), "r");
    ASSERT_NE(in, nullptr);
    PositionModel saved{};
    EXPECT_EQ(Read_Position_File(in, &saved, 0), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(saved.corbelLength, typed);
    Free_Position_Model(&saved);
}

TEST_F(DialogActions, BreakOnTheEndQuestionGoesOnWithoutWriting) {
    const std::string input = Read_File(Input());
    int answer = 0;
    Run_Dialog([&] {
        // The answer is kept in a variable because the lambda must return its own 0 to end the
        // run; -1 is the break on the question.
        answer = Handle_End_Answer(-1);
        return 0;
    });
    EXPECT_EQ(answer, kDialogGoesOn);
    EXPECT_EQ(Read_File(Input()), input);
    EXPECT_FALSE(File_Exists(Print_List()));
}

TEST_F(DialogActions, FailedSaveKeepsTheDialogOpenAndNeverReportsSuccess) {
    int first = 0;
    const int status = Run_Dialog([&] {
        // The input file's name is taken by a folder: the rename over it fails.
        std::remove(Input().c_str());
        ::mkdir(Input().c_str(), 0755);
        // The save has to fail here and leave the session open. Once the folder is gone, answer 0
        // ends the session without saving, which gives the status 0 checked below.
        first = Handle_End_Answer(1);
        ::rmdir(Input().c_str());
        return Handle_End_Answer(0);
    });
    EXPECT_EQ(first, kDialogGoesOn);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(host::Host_Log().messages.empty());
    EXPECT_EQ(host::Host_Log().messages.back().title, "Speichern nicht möglich"_cp);
    // The test itself removed the input file, so its absence shows that neither answer wrote it
    // anew.
    EXPECT_FALSE(File_Exists(Input()));
}

// The rename over the input file fails, as for another user's file in a shared folder.
int Rename_Failing_On_Input(const char *from, const char *to) {
    const std::string target = to;
    // The length test comes first because size() - 4 would wrap for a shorter name and compare
    // would throw. A target ending in KONS0001_01.INP matches in its last four characters and gets
    // -1, the failure value of rename; other targets are renamed as usual.
    if (target.size() > 4 && target.compare(target.size() - 4, 4, ".INP") == 0) return -1;
    return std::rename(from, to);
}

// Both cases block the input file alone, yet the print list must keep its old text too: a save
// that replaced the list first and then failed on the input would leave two files that do not
// belong together.
TEST_F(DialogActions, SaveReplacesPrintListPlotAndInputTogetherOrKeepsThemAll) {
    struct Case {
        const char *what;
        bool readOnlyInput = false;
        bool inputRenameFails = false;
        const char *message; // the line that names the reason
    };
    const Case cases[] = {
        {.what = "input file marked read-only", .readOnlyInput = true, .message = "ist schreibgeschützt."_cp},
        {.what = "input file cannot be replaced",
         .inputRenameFails = true,
         .message = "kann nicht ersetzt werden."},
    };
    for (const Case &c : cases) {
        // The known old text is written anew for each case, so a list that was replaced, emptied
        // or removed shows up in the comparison.
        Write_File(Print_List(), "old print list\n");
        const std::string input = Read_File(Input());
        // On POSIX a rename needs write permission on the folder, not on the file it replaces. The
        // read-only mark therefore does not stop the replacement by itself; the save has to look
        // at it.
        if (c.readOnlyInput) ::chmod(Input().c_str(), 0444);
        if (c.inputRenameFails) Set_Replacement_Rename(Rename_Failing_On_Input);
        int answer = 0;
        Run_Dialog([&] {
            positionModel.corbelLength += 5.0;
            Apply_Dialog_Change();
            answer = Handle_End_Answer(1);
            return 0;
        });
        // The hook and the file mode are put back before the first ASSERT, which leaves the test
        // at once on failure; a hook left behind would break saves in later tests.
        Set_Replacement_Rename(nullptr);
        ::chmod(Input().c_str(), 0644);
        EXPECT_EQ(answer, kDialogGoesOn) << c.what;
        EXPECT_EQ(Read_File(Print_List()), "old print list\n") << c.what;
        EXPECT_EQ(Read_File(Input()), input) << c.what;
        ASSERT_FALSE(host::Host_Log().messages.empty()) << c.what;
        const auto &message = host::Host_Log().messages.back();
        EXPECT_EQ(message.title, "Speichern nicht möglich"_cp) << c.what;
        ASSERT_FALSE(message.lines.empty()) << c.what;
        // The file name and the reason must stand in the same first line of the message.
        EXPECT_NE(message.lines[0].find("KONS0001_01.INP"), std::string::npos) << message.lines[0];
        EXPECT_NE(message.lines[0].find(c.message), std::string::npos) << message.lines[0];
        // Nothing but the position's own files is left in its folder.
        for (const auto &entry : std::filesystem::directory_iterator(Folder().path())) {
            const std::string name = entry.path().filename().string();
            // The dot after the extension tells leftovers from the position's own files:
            // KONS0001_01.INP does not contain ".INP.", while a name with a further suffix after
            // it does.
            for (const char *left : {".INP.", ".OLI.", ".SPF."})
                EXPECT_EQ(name.find(left), std::string::npos) << c.what << ": " << name;
        }
    }
}

TEST_F(DialogActions, CloseRequestNoGoesOnAndYesEndsWithoutSaving) {
    const std::string input = Read_File(Input());
    int firstAnswer = 0, secondAnswer = 0;
    const int status = Run_Dialog([&] {
        // The area answers 100 and the break button 99, so the returned number tells which way
        // each sheet loop ended.
        Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 120, 1);
        Add_Escape_Area_to_PS(0, 0, 50, 50, 1, 100);
        Set_Windows_Break_Button(99);
        host::Script_Begin();
        // The events are queued before the loop starts. The close request is answered with 0 for
        // no, the loop goes on, and the press on 100 ends it.
        host::Script_Close_Request();
        host::Script_Answer(0);
        host::Script_Sheet_Press(100);
        firstAnswer = Edit_Prop_Sheet();
        // The flag is read before the second request, which is accepted and would hide a wrong
        // value from the first.
        const bool keptRunning = !dialogState.closeRequestAccepted;
        host::Script_Close_Request();
        host::Script_Answer(1);
        secondAnswer = Edit_Prop_Sheet();
        host::Script_End();
        EXPECT_TRUE(keptRunning);
        return dialogState.closeRequestAccepted ? 1 : 0; // the session must not pass this on
    });
    EXPECT_EQ(firstAnswer, 100);
    EXPECT_EQ(secondAnswer, 99);
    EXPECT_EQ(status, 0);
    // The refused request counts as well as the accepted one.
    EXPECT_EQ(host::Host_Log().closeRequests, 2);
    EXPECT_EQ(host::Host_Log().messages.at(0).lines.at(0), "Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Read_File(Input()), input);
}

TEST_F(DialogActions, HelpOpensTheTopicOfTheSheet) {
    Run_Dialog([] {
        // The sheet number picks the topic: sheet 2 gives ec203_register2.
        dialogState.currentSheet = 2;
        return Run_Toolbar_Command(kCommandHelp);
    });
    ASSERT_EQ(host::Host_Log().helpTopics.size(), 1u);
    EXPECT_EQ(host::Host_Log().helpTopics[0], "ec203_register2");
}

TEST_F(DialogActions, OnlineCalculationOffKeepsResultsAndOnRunsTheDesign) {
    Run_Dialog([] {
        positionModel.onlineCalculation = 0;
        Run_Online_Calculation_Pass();
        EXPECT_EQ(dialogState.resultsUpToDate, 0);
        // The command is a toggle: this call turns 0 into 1, and the same call further down turns
        // it back to 0.
        Run_Toolbar_Command(kCommandOnline);
        EXPECT_EQ(positionModel.onlineCalculation, 1);
        Run_Online_Calculation_Pass();
        EXPECT_EQ(dialogState.resultsUpToDate, 1);
        EXPECT_GT(positionModel.results[0].reqMainTie, 0.0);
        const double tie = positionModel.results[0].reqMainTie;
        Run_Toolbar_Command(kCommandOnline);
        EXPECT_EQ(positionModel.onlineCalculation, 0);
        // Switching off leaves the finished results valid; they are neither cleared nor marked
        // stale, and the tie area stays the same.
        EXPECT_EQ(dialogState.resultsUpToDate, 1);
        EXPECT_DOUBLE_EQ(positionModel.results[0].reqMainTie, tie);
        return 0;
    });
    EXPECT_FALSE(File_Exists(Print_List()));
}

TEST_F(DialogActions, PreviewsWriteIntoTempAndNeverOverThePositionsPrintList) {
    Run_Dialog([] {
        EXPECT_EQ(Run_Preview_Command(kCommandPreview), 0);
        EXPECT_EQ(Show_Governing_Case_Preview(), 0);
        EXPECT_EQ(Show_Load_Case_Preview(2), 0);
        return 0;
    });
    EXPECT_FALSE(File_Exists(Print_List()));
    EXPECT_FALSE(File_Exists(Folder().file("KONS00010001.SPF"))); // nor over its plot file
    const auto &viewed = host::Host_Log().viewedPrintLists;
    ASSERT_EQ(viewed.size(), 3u);
    // The logged paths are in the program's own form and are mapped before the comparison. All
    // three previews go to the same name in TEMP, so the text read below comes from the last one.
    for (const auto &path : viewed)
        EXPECT_EQ(Map_Host_Path(path.c_str()), Temp("KONS0001_01.OLI"));
    const std::string list = Read_File(Temp("KONS0001_01.OLI"));
    EXPECT_NE(list.find("#SHOWPARA"), std::string::npos);
    // The print settings of the position are back after the reduced previews.
    std::FILE *in = std::fopen(Input().c_str(), "r");
    // The input file was not saved over, so it still holds the print settings the session started
    // with and serves as the reference.
    PositionModel sample{};
    ASSERT_EQ(Read_Position_File(in, &sample, 0), 0);
    std::fclose(in);
    EXPECT_EQ(positionModel.printControl.resultMode, sample.printControl.resultMode);
    EXPECT_EQ(positionModel.printControl.printGraphic, sample.printControl.printGraphic);
    Free_Position_Model(&sample);
}

TEST_F(DialogActions, ManyCombinationsAskOnceAndBreakEndsThePreview) {
    Run_Dialog([] {
        ForceTableRow rows[21];
        for (int i = 0; i < 21; ++i) {
            rows[i] = Force_Template_Row();
            // The forces run from 100 to 120, so no two rows are alike.
            rows[i].forceA = 100.0 + i;
        }
        Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, rows, 21, ForceUnit::KilonewtonMetre);
        positionModel.printControl.resultMode = kResultModeStandard;
        host::Script_Begin();
        // The break makes the command return 1 and nothing is viewed, but the question still
        // counts as asked.
        host::Script_Answer(0); // break: no preview
        EXPECT_EQ(Run_Preview_Command(kCommandPreview), 1);
        EXPECT_EQ(host::Host_Log().viewedPrintLists.size(), 0u);
        // Asked once in a run: the second preview goes straight on (no answer scripted).
        EXPECT_EQ(Run_Preview_Command(kCommandPrint), 0);
        host::Script_End();
        return 0;
    });
    int questions = 0;
    // Other messages may stand in the log, so those marked as questions are counted.
    for (const auto &m : host::Host_Log().messages)
        questions += m.question ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(host::Host_Log().printedPrintLists.size(), 1u);
}

TEST_F(DialogActions, TabularModeNeverAsksAboutManyCombinations) {
    Run_Dialog([] {
        ForceTableRow rows[21];
        for (int i = 0; i < 21; ++i) {
            rows[i] = Force_Template_Row();
            rows[i].forceA = 100.0 + i;
        }
        Copy_Force_Rows_to_Model(&positionModel, kDesignLoadList, rows, 21, ForceUnit::KilonewtonMetre);
        // The rows are the same 21 as in the test above; the result mode alone makes the
        // difference, and no answer is scripted.
        positionModel.printControl.resultMode = kResultModeTabular;
        host::Script_Begin();
        EXPECT_EQ(Run_Preview_Command(kCommandPreview), 0);
        host::Script_End();
        return 0;
    });
    // The flag is read after the run, so it covers the whole session.
    EXPECT_EQ(dialogState.manyCasesHintShown, 0);
}

TEST_F(DialogActions, ExportThenImportGivesTheExportedPosition) {
    Run_Dialog([&] {
        const double length = positionModel.corbelLength;
        // The flag is set by hand so that its fall to 0 below can be put down to the import.
        dialogState.resultsUpToDate = 1;
        EXPECT_EQ(Export_Dialog_Position(), 0);
        EXPECT_TRUE(File_Exists(Temp("6W-EC2ZM#export.dat")));
        // The length and the number of load rows are both moved away from the export, 12 cm more
        // and 7 rows, so the import has to bring back the old length and the 3 rows.
        positionModel.corbelLength = length + 12.0;
        Alloc_Load_List(&positionModel, 7, kDesignLoadList);
        // The import is requested through the flag and served by the next call, which clears the
        // flag so that the request is not served again.
        dialogState.importRequested = 1;
        Serve_Import_Export_Requests();
        EXPECT_EQ(dialogState.importRequested, 0);
        EXPECT_DOUBLE_EQ(positionModel.corbelLength, length);
        EXPECT_EQ(positionModel.designLoadCount, 3);
        EXPECT_EQ(dialogState.resultsUpToDate, 0);
        // The results belong to the imported rows: the design may fill them all.
        Run_Online_Calculation_Pass();
        // Index 2 is the last of the three imported rows; a result there shows that the design
        // reached the end of the list.
        EXPECT_GT(positionModel.results[2].reqMainTie, 0.0);
        return 0;
    });
    const auto lines = First_Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Die Daten wurden erfolgreich exportiert.");
    EXPECT_EQ(lines[1], "Die Daten wurden erfolgreich importiert.");
}

TEST_F(DialogActions, CutTransferFileIsAReadErrorAndKeepsThePosition) {
    Run_Dialog([&] {
        EXPECT_EQ(Export_Dialog_Position(), 0);
        const std::string whole = Read_File(Temp("6W-EC2ZM#export.dat"));
        // A third of the bytes leaves a file that starts properly and breaks off inside the data.
        Write_File(Temp("6W-EC2ZM#export.dat"), whole.substr(0, whole.size() / 3));
        // The length now differs from the exported one, so a partly applied import would show.
        const double length = positionModel.corbelLength + 7.0;
        positionModel.corbelLength = length;
        EXPECT_EQ(Import_Position_Data(), 1);
        EXPECT_DOUBLE_EQ(positionModel.corbelLength, length);
        EXPECT_EQ(positionModel.designLoadCount, 3);
        EXPECT_EQ(positionModel.designLoads[0].verticalForce, 400000.0);
        return 0;
    });
    const auto &m = host::Host_Log().messages.back();
    EXPECT_EQ(m.title, "Lesefehler");
    EXPECT_EQ(m.lines.at(0), "Die Daten können nicht gelesen werden!"_cp);
}

TEST_F(DialogActions, TransferFileWithoutARecordIsAReadErrorAndKeepsThePosition) {
    // The mark of a new position alone, or nothing at all, holds no data to import.
    for (const char *bytes : {"-1\n", "-7 \n", "", " \n"}) {
        // The log is emptied for each content; otherwise the error message of the round before
        // would satisfy the checks below.
        host::Reset_Host();
        Run_Dialog([&] {
            Write_File(Temp("6W-EC2ZM#export.dat"), bytes);
            positionModel.corbelLength = 123.0;
            EXPECT_EQ(Import_Position_Data(), 1) << bytes;
            EXPECT_EQ(positionModel.corbelLength, 123.0) << bytes;
            return 0;
        });
        ASSERT_FALSE(host::Host_Log().messages.empty());
        EXPECT_EQ(host::Host_Log().messages.back().title, "Lesefehler") << bytes;
        // Each message is searched, not just the last, so a success reported before the error
        // would be found too.
        for (const auto &line : First_Lines())
            EXPECT_NE(line, "Die Daten wurden erfolgreich importiert.") << bytes;
    }
}

TEST_F(DialogActions, ImportWithoutTempOrFileIsReported) {
    Run_Dialog([&] {
        // Nothing was exported in this test, so TEMP is there but the file is not, which gives the
        // longer message about opening the file. Without TEMP the second call gives the shorter
        // one.
        EXPECT_EQ(Import_Position_Data(), 1);
        unsetenv("TEMP");
        EXPECT_EQ(Import_Position_Data(), 1);
        return 0;
    });
    const auto lines = First_Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
    EXPECT_EQ(lines[1], "Die Daten können nicht importiert werden!"_cp);
}

TEST_F(DialogActions, AnnexChangeMarksTheResultsStale) {
    Run_Dialog([] {
        // The annex question is replaced by a function that returns 0 at once, so no sheet has to
        // be scripted.
        dialogQuestions.annexSelection = [] { return 0; };
        // The results are first brought up to date, so that the 0 after the command comes from the
        // annex change.
        Run_Online_Calculation_Pass();
        EXPECT_EQ(dialogState.resultsUpToDate, 1);
        Run_Toolbar_Command(kCommandAnnex);
        EXPECT_EQ(dialogState.resultsUpToDate, 0);
        return 0;
    });
}

} // namespace
