// Fixture of the dialog tests: the sample position in its folder, TEMP, and
// an interactive run through the program's real entry whose main dialog is
// the test's own body, so that start-up, end status and files are the
// program's own.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "fixtures/report_run.h"
#include "foundation/forceimport.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_start.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"

namespace kvo::dialogtest {

inline std::function<int()> &Dialog_Body() {
    static std::function<int()> body;
    return body;
}

// The screen point inside the number or text field whose target is value, or (-1, -1).
inline std::pair<int, int> Field_Of(const void *value) {
    const int area = Get_Main_View_Area();
    const ViewArea *a = Get_View_Area(area);
    if (!a) return {-1, -1};
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &sx, &sy);
    for (const ViewItem *item = a->first; item; item = item->next)
        if ((item->type == kItemNumberField && item->number == value) ||
            (item->type == kItemTextField && item->text == value))
            return {ox + item->x0 - sx + 4, oy + item->y0 - sy - 4};
    return {-1, -1};
}

// The recorded message boxes with the given title.
inline std::vector<const kvo::host::RecordedMessage *> Messages_Titled(const std::string &title) {
    std::vector<const kvo::host::RecordedMessage *> found;
    for (const auto &m : kvo::host::Host_Log().messages)
        if (m.title == title) found.push_back(&m);
    return found;
}

class DialogRun : public kvo::reporttest::ReportRun {
  protected:
    void SetUp() override {
        ReportRun::SetUp();
        setenv("TEMP", temp_.path().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        Reset_Dialog_State();
        Reset_Model_Mirror();
        Reset_Force_Import();
        Reset_Component_Tools();
        // The annex selection runs on sheets of its own; the tests that change
        // the annex set their own stand-in.
        dialogQuestions.annexSelection = nullptr;
        const std::string source = kvo::test::Source_Dir() + "/examples/";
        kvo::test::Write_File(Input(), kvo::test::Read_File(source + "KONS0001_01.INP"));
        kvo::test::Write_File(Folder().file("KONS_01.TXT"), kvo::test::Read_File(source + "KONS_01.TXT"));
    }
    void TearDown() override {
        Dialog_Body() = nullptr;
        mainDialogRunner = nullptr;
        interactiveRunner = nullptr;
        Reset_Dialog_State();
        Reset_Model_Mirror();
        Reset_Force_Import();
        Reset_Component_Tools();
        unsetenv("TEMP");
        unsetenv("QT_QPA_PLATFORM");
        ReportRun::TearDown();
    }
    std::string Input() const { return Folder().file("KONS0001_01.INP"); }
    std::string Print_List() const { return Folder().file("KONS0001_01.OLI"); }
    std::string Temp(const std::string &name) const { return temp_.path() + "/" + name; }
    // The interactive run of the sample position with body as its main
    // dialog (the position is loaded first, as the dialog does); the exit status.
    int Run_Dialog(std::function<int()> body) {
        Dialog_Body() = [body] {
            Load_Position_for_Dialog();
            return body();
        };
        mainDialogRunner = [] { return Dialog_Body()(); };
        return Run_Interactive();
    }
    // The interactive run of the sample position with the main dialog's own
    // loop (the pages as the test set them); the exit status.
    int Run() {
        mainDialogRunner = Run_Main_Dialog;
        return Run_Interactive();
    }
    // The messages the host showed, first lines only.
    std::vector<std::string> First_Lines() const {
        std::vector<std::string> lines;
        for (const auto &m : kvo::host::Host_Log().messages)
            lines.push_back(m.lines.empty() ? "" : m.lines[0]);
        return lines;
    }

  private:
    int Run_Interactive() {
        interactiveRunner = Run_Interactive_Session;
        return kvo::test::Run_Corbel({Folder().file("KONS0001"), "0", "1", "1"});
    }
    kvo::test::TempDir temp_;
};

// The main dialog with its real pages, tool bar and end question, run
// through the program's entry; a test acts from After_Build, called after
// every page build with the sheet built (Builds counts them).
inline std::function<void(int)> &After_Build() {
    static std::function<void(int)> f;
    return f;
}
inline int &Builds() {
    static int builds = 0;
    return builds;
}

class PagesRun : public DialogRun {
  protected:
    void SetUp() override {
        DialogRun::SetUp();
        Reset_Pages();
        Install_Main_Dialog_Pages();
        Real_Build() = mainDialogPages.buildPage;
        Builds() = 0;
        mainDialogPages.buildPage = [](int sheet, int x, int y) {
            Real_Build()(sheet, x, y);
            ++Builds();
            if (After_Build()) After_Build()(sheet);
        };
    }
    void TearDown() override {
        kvo::host::Script_End();
        After_Build() = nullptr;
        mainDialogPages = {};
        Reset_Pages();
        DialogRun::TearDown();
    }
    // A click on tool-bar button i (0-based) of the bar at the top right.
    static void Toolbar_Click(int i) {
        const int offsets[] = {-10, 45, 90, 135, 180, 225, 270};
        kvo::host::Script_Sheet_Press(kToolbarAreaId);
        const int x = NPIXEL_X - 321 + offsets[i] + 20, y = 3 + 6 + 18;
        kvo::host::Script_Mouse_Move(x, y);
        kvo::host::Script_Click(x, y);
    }
    // The end question: OK on "speichern und beenden", or the second choice first.
    static void End(bool save) {
        Toolbar_Click(6);
        if (!save) kvo::host::Script_Click(NPIXEL_X / 2 - 130 + 10 + 48, NPIXEL_Y / 2 - 77 + 40 + 53);
        kvo::host::Script_Sheet_Press(2);
    }

    // The page builder the fixture wraps.
    static void (*&Real_Build())(int, int, int) {
        static void (*build)(int, int, int) = nullptr;
        return build;
    }

  private:
    static void Reset_Pages() {
        Reset_View_Areas();
        Reset_Table_Editors();
        Reset_Main_Dialog_Pages();
        Reset_Click_Records();
        Reset_Print_Control_Sheet();
    }
};

} // namespace kvo::dialogtest
