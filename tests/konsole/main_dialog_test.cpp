// Scripted sessions of the main dialog's loop on the recorder, each through
// the program's entry in its own folder: the registers, the tool bar's
// commands, the end question's answers, the close request and an edit of
// the content area. The pages are stand-ins that note what was built.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
namespace host = kvo::host;

std::deque<int> &Commands() {
    static std::deque<int> commands;
    return commands;
}
std::vector<int> &Built() {
    static std::vector<int> built;
    return built;
}
// What the content area does when the script enters it.
void (*&Content_Action())() {
    static void (*action)() = nullptr;
    return action;
}

class MainDialog : public kvo::dialogtest::DialogRun {
  protected:
    void SetUp() override {
        DialogRun::SetUp();
        Commands().clear();
        Built().clear();
        Content_Action() = nullptr;
        mainDialogPages.buildPage = [](int sheet, int, int) { Built().push_back(sheet); };
        mainDialogPages.toolbarCommand = [] {
            if (Commands().empty()) return 0;
            const int c = Commands().front();
            Commands().pop_front();
            return c;
        };
        mainDialogPages.contentEvent = [](int) {
            if (!Content_Action()) return 0;
            Content_Action()();
            return 1;
        };
    }
    void TearDown() override {
        host::Script_End();
        mainDialogPages = {};
        DialogRun::TearDown();
    }
    // The tool bar's command c, taken at the next press on the tool bar.
    void Toolbar(int c) {
        Commands().push_back(c);
        host::Script_Sheet_Press(kToolbarAreaId);
    }
    // The end command with the default end questions: save (1), or not (0).
    void End(int save) {
        Toolbar(kCommandEnd);
        host::Script_Answer(save);
        if (!save) host::Script_Answer(1);
    }
};

TEST_F(MainDialog, EndWithoutSavingKeepsTheFiles) {
    const std::string input = Read_File(Input());
    host::Script_Begin();
    End(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Read_File(Input()), input);
    EXPECT_FALSE(File_Exists(Print_List()));
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

TEST_F(MainDialog, EditTheLengthThenSaveAndEnd) {
    static double typed = 0;
    Content_Action() = [] {
        typed = positionModel.corbelLength + 4.0;
        positionModel.corbelLength = typed;
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kContentAreaId);
    End(1);
    EXPECT_EQ(Run(), 1);
    std::FILE *in = std::fopen(Input().c_str(), "r");
    ASSERT_NE(in, nullptr);
    PositionModel saved{};
    EXPECT_EQ(Read_Position_File(in, &saved, 0), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(saved.corbelLength, typed);
    Free_Position_Model(&saved);
    EXPECT_TRUE(File_Exists(Print_List()));
}

TEST_F(MainDialog, EndWithBreakGoesOn) {
    host::Script_Begin();
    Toolbar(kCommandEnd);
    host::Script_Answer(0);
    host::Script_Answer(0); // neither: break
    End(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_GE(Built().size(), 2u);
    EXPECT_FALSE(File_Exists(Print_List()));
}

TEST_F(MainDialog, RegisterTwoAndItsHelpTopic) {
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    Toolbar(kCommandHelp);
    End(0);
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(host::Host_Log().helpTopics.size(), 1u);
    EXPECT_EQ(host::Host_Log().helpTopics[0], "ec203_register2");
    EXPECT_EQ(Built().front(), 1);
    EXPECT_EQ(Built().at(1), 2);
}

TEST_F(MainDialog, CloseRequestNoGoesOnAndYesEnds) {
    const std::string input = Read_File(Input());
    host::Script_Begin();
    host::Script_Close_Request();
    host::Script_Answer(0);
    host::Script_Sheet_Press(kRegisterIds[2]);
    host::Script_Close_Request();
    host::Script_Answer(1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(dialogState.currentSheet, 3);
    EXPECT_EQ(host::Host_Log().closeRequests, 2);
    EXPECT_EQ(Read_File(Input()), input);
    EXPECT_FALSE(File_Exists(Print_List()));
}

TEST_F(MainDialog, OnlineCalculationOffAndOn) {
    static std::vector<int> upToDate;
    upToDate.clear();
    mainDialogPages.buildPage = [](int, int, int) { upToDate.push_back(dialogState.resultsUpToDate); };
    host::Script_Begin();
    Toolbar(kCommandOnline); // the sample has it on: off
    host::Script_Sheet_Press(kContentAreaId);
    Toolbar(kCommandOnline); // on again
    End(0);
    Content_Action() = [] {};
    EXPECT_EQ(Run(), 0);
    // on: designed; off: kept; an edit while off: stale; on again: designed.
    EXPECT_EQ(upToDate, (std::vector<int>{1, 1, 0, 1}));
}

TEST_F(MainDialog, GoverningRowPreviewWithOnlineCalculation) {
    Content_Action() = [] { Show_Governing_Case_Preview(); };
    host::Script_Begin();
    host::Script_Sheet_Press(kContentAreaId);
    End(0);
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(host::Host_Log().viewedPrintLists.size(), 1u);
    EXPECT_FALSE(File_Exists(Print_List()));
    EXPECT_TRUE(File_Exists(Temp("KONS0001_01.OLI")));
}

TEST_F(MainDialog, ExportThenImportFromTheSheetsButtons) {
    static int clicks = 0;
    clicks = 0;
    // The first click on the content area is the export button, the second the import button.
    Content_Action() = [] {
        (++clicks == 1 ? dialogState.exportRequested : dialogState.importRequested) = 1;
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kContentAreaId);
    host::Script_Sheet_Press(kContentAreaId);
    End(0);
    EXPECT_EQ(Run(), 0);
    int exported = 0, imported = 0;
    for (const auto &m : host::Host_Log().messages) {
        if (!m.lines.empty() && m.lines[0] == "Die Daten wurden erfolgreich exportiert.") ++exported;
        if (!m.lines.empty() && m.lines[0] == "Die Daten wurden erfolgreich importiert.") ++imported;
    }
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(imported, 1);
}

} // namespace
