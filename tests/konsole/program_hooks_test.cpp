// The parts of the program that the libraries call back, as the program's
// own start installs them: each is used here from inside an interactive run
// of the program, none is installed by the test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialog/screen_palette.h"
#include "dialog_fixture.h"
#include "foundation/components.h"
#include "foundation/ovan.h"
#include "host/events.h"
#include "host/sheets/sheets.h"
#include "kvolib/kvoexport.h"
#include "printlist/graphics/colour_table.h"

namespace {

using kvo::test::Read_File;
using kvo::test::Write_File;
namespace host = kvo::host;

// In code page 850 these two bytes are the guillemets « and ». They enclose the text fields of the
// result rows below, and G("") gives the bare pair, which is an empty field.
const std::string kOpen = "\xAE", kClose = "\xAF";
std::string G(const std::string &text) { return kOpen + text + kClose; }

class ProgramHooks : public kvo::dialogtest::DialogRun {
  protected:
    void SetUp() override {
        DialogRun::SetUp();
        exec_ = Temp("exec");
        ::mkdir(exec_.c_str(), 0755);
        // The last argument overwrites an EXEC inherited from the shell, so a tool looked up
        // through EXEC comes from the test's own folder.
        setenv("EXEC", exec_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("EXEC");
        DialogRun::TearDown();
    }
    // A stand-in tool that leaves the bytes as its result file in TEMP.
    void Write_Tool(const std::string &name, const std::string &resultName, const std::string &bytes) {
        // The bytes go to a file of their own and the script only copies it, so they need no shell
        // quoting and may hold line ends or zero bytes.
        const std::string out = Temp(name + ".out");
        Write_File(out, bytes);
        const std::string path = exec_ + "/" + name;
        // The source path is fixed here, while $TEMP is left for the shell to expand when the tool
        // runs, so the result lands in the TEMP of the calling program.
        Write_File(path, "#!/bin/sh\ncp '" + out + "' \"$TEMP/" + resultName + "\"\n");
        ::chmod(path.c_str(), 0755);
    }
    std::string exec_;
};

// One cut as the exchange library writes it.
std::string Written_Cut_Object() {
    KVOExportObject *object = Create_Export_Object(3, 7, 0, "Schnitt 1", 0, nullptr);
    std::FILE *file = std::tmpfile();
    Write_Export_Object(file, object);
    Free_Export_Object(object);
    std::string bytes;
    std::rewind(file);
    // The character stays an int until it is compared, otherwise a 0xFF byte could be taken for
    // EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

TEST_F(ProgramHooks, AMultiCutImportReadsItsExchangeObjects) {
    // One cut with two results of six values each.
    Write_Tool("Kuvaro.exe", "Kuvaro.res",
               "MULTICUT\n1\n" + Written_Cut_Object() + "\nRESULTS\n2\n" + "1 2 3 4 5 6 11 0.5 " + G("a") +
                   G("") + "\n" + "-1 -2 -3 -4 -5 -6 12 0 " + G("") + G("") + "\n");
    // None of these start values is an expected result, so a dialog body that never runs fails the
    // checks.
    int imported = -1, perCut = -1, id = 0;
    std::string objectName;
    Run_Dialog([&] {
        ChosenComponent component{};
        std::snprintf(component.name, sizeof component.name, "%s", "Durchlauftraeger");
        std::snprintf(component.basePath, sizeof component.basePath, "%s", Folder().file("Traeger").c_str());
        const char *texts[] = {"Schnitt 1"};
        imported = Import_BeamCutMultiResults0(&component, 10000, 4101, 1, 12, 1, texts);
        // The name is copied into a string here and the counts are read next, because
        // Free_Imported_Forces ends the use of the imported data.
        if (const KVOExportObject *object = Get_Imported_Export_Object(0))
            objectName = object->head.name ? object->head.name : "";
        perCut = Get_Imported_Cut_Result_Count(0);
        // The index counts from zero: 1 is the second row, whose seventh number is the id 12.
        id = Get_Imported_Result_Id(1);
        Free_Imported_Forces();
        return 0;
    });
    EXPECT_EQ(imported, 2);
    EXPECT_EQ(objectName, "Schnitt 1");
    EXPECT_EQ(perCut, 2);
    EXPECT_EQ(id, 12);
}

TEST_F(ProgramHooks, ThePaletteHostColourReachesTheScreenPalette) {
    int seen = -1;
    Run_Dialog([&] {
        Set_Palette_Host_Colour(Nearest_RGB_Color(0, 102, 51));
        seen = colourHost21;
        return 0;
    });
    EXPECT_EQ(seen, Nearest_RGB_Color(0, 102, 51));
}

// A plain function cannot capture a local variable, so the count lives outside the test, which
// resets it first.
int sometimesCalls = 0;
void Count_Call() { ++sometimesCalls; }

TEST_F(ProgramHooks, AStackedCallSometimesFunctionRunsInTheSheetLoop) {
    sometimesCalls = 0;
    int answer = 0;
    Run_Dialog([&] {
        host::Use_Fixed_Clock(0);
        Define_Prop_Sheet(100, 100, 300, 200, 1, 1, "Warten", 1, 1);
        Add_Single_Button_to_PS(120, 160, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        Push_Call_Sometimes_Function(Count_Call);
        // The input is queued before Edit_Prop_Sheet runs the loop: ten ticks of 100 ms make 1000
        // ms, which at one call per 200 ms gives 5 calls.
        host::Script_Begin();
        // 1000 ms in ticks of 100: a call every 200 ms.
        for (int i = 0; i < 10; ++i)
            host::Script_Timer_Tick(100);
        // The press comes after the ticks, so the sheet stays open for the whole 1000 ms; button 2
        // is also the answer.
        host::Script_Sheet_Press(2);
        answer = Edit_Prop_Sheet();
        host::Script_End();
        // The function is taken off the stack so that it is not called in a later sheet loop.
        Clear_Call_Sometimes_Functions();
        Undefine_Prop_Sheet();
        return 0;
    });
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(sometimesCalls, 5);
}

} // namespace
