// Fixture of the dialog tests: the sample position in its folder, TEMP, and
// an interactive run through the program's real entry whose main dialog is
// the test's own body, so that start-up, end status and files are the
// program's own.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/report_run.h"
#include "foundation/forceimport.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog_127.h"
#include "kaldo_ec2/konsole/dialog_127_start.h"
#include "kaldo_ec2/konsole/mirror_127.h"

namespace kvo::dialogtest {

inline std::function<int()> &Dialog_Body() {
    static std::function<int()> body;
    return body;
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
        interactiveRunner = Run_Interactive_Session;
        std::vector<std::string> args = {"kald_127", Folder().file("KONS0001"), "0", "1", "1"};
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        return Run_Corbel_Program(static_cast<int>(argv.size()), argv.data());
    }
    // The messages the host showed, first lines only.
    std::vector<std::string> First_Lines() const {
        std::vector<std::string> lines;
        for (const auto &m : kvo::host::Host_Log().messages)
            lines.push_back(m.lines.empty() ? "" : m.lines[0]);
        return lines;
    }

  private:
    kvo::test::TempDir temp_;
};

} // namespace kvo::dialogtest
