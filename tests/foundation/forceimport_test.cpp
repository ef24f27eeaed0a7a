// The force import from another component and the host tools it starts,
// with fake tools that write the tools' result files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>

#include "foundation/components.h"
#include "foundation/forceimport.h"
#include "foundation/tool_test_support.h"
#include "host/cp850.h"
#include "host/pixels.h"
#include "host/spawn.h"
#include "host/testing.h"
#include "support/support.h"

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;

namespace {

const std::string kOpen = "\xAE", kClose = "\xAF";
std::string G(const std::string &text) { return kOpen + text + kClose; }

// Two results of two values, texts and the info part.
std::string Two_Results(int infoCount = 2) {
    return "V:1\n2 2\n1.5 -2.25\n7 0.5 " + G("Lk 1") + " " + G("") + "\n3 4\n8 0 " + G("") + " " + G("") +
           "\n" + std::to_string(infoCount) + " Info\n" + G("Schnitt 1") + G("") + G("") + G("") + G("") +
           G("Schnitt 2") + G("b") + G("") + G("") + G("") + "\n";
}

std::string Choice_File(const std::string &name, const std::string &basePath, int archived = 0,
                        const std::string &archive = "") {
    std::string text = "3 4\n" + G(name) + "\n" + G("zweiter") + "\n" + G("Rahmen gerechnet") + "\n" +
                       G(basePath) + "\n" + G("fuenf") + "\n" + G("sechs") + "\n" + std::to_string(archived) +
                       "\n";
    if (archived) text += G(archive) + "\n";
    return text;
}

class ForceImportTest : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Force_Import();
        Reset_Component_Tools();
    }
    void TearDown() override {
        Reset_Force_Import();
        Reset_Component_Tools();
        HostTest::TearDown();
    }
    int Read(const std::string &bytes, int maxResults = 10000, int values = 2) {
        const std::string path = dir.file("Kuvaro.res");
        Write_File(path, bytes);
        return Read_Force_Result_File(path.c_str(), maxResults, values);
    }
    kvo::test::TempDir dir;
};

TEST_F(ForceImportTest, EachInfoTextHasItsOwnGetter) {
    ASSERT_EQ(Read("V:1\n1 2\n1 2\n7 0 " + G("") + G("") + "\n1 Info\n" + G("Knoten 3") + G("x = 2.5 m") +
                   G("Lk 4") + G("") + G("Rahmen")),
              1);
    const struct {
        const char *(*get)(int);
        const char *expected;
    } cases[] = {{Get_Imported_Result_Info, "Knoten 3"},
                 {Get_Imported_Result_Info2, "x = 2.5 m"},
                 {Get_Imported_Result_Info3, "Lk 4"},
                 {Get_Imported_Result_Info4, nullptr},
                 {Get_Imported_Result_Info5, "Rahmen"}};
    for (const auto &c : cases) {
        if (c.expected)
            EXPECT_STREQ(c.get(0), c.expected);
        else
            EXPECT_EQ(c.get(0), nullptr);
        EXPECT_EQ(c.get(1), nullptr) << "no second result";
    }
    Free_Imported_Forces();
}

TEST_F(ForceImportTest, ResultFileGivesValuesTextsAndInfo) {
    ASSERT_EQ(Read(Two_Results()), 2);
    float v[2] = {};
    ASSERT_EQ(Get_Imported_Force_Values(0, v, 2), 1);
    EXPECT_FLOAT_EQ(v[0], 1.5f);
    EXPECT_FLOAT_EQ(v[1], -2.25f);
    EXPECT_EQ(Get_Imported_Result_Id(0), 7);
    EXPECT_FLOAT_EQ(Get_Imported_Result_Value(0), 0.5f);
    EXPECT_STREQ(Get_Imported_Result_Text1(0), "Lk 1");
    EXPECT_EQ(Get_Imported_Result_Text2(0), nullptr); // an empty string gives null
    EXPECT_STREQ(Get_Imported_Result_Info(0), "Schnitt 1");
    EXPECT_STREQ(Get_Imported_Result_Info_N(1, 2), "b");
    EXPECT_EQ(Get_Imported_Result_Id(-1), 0);
    EXPECT_EQ(Get_Imported_Result_Id(2), 0);
    EXPECT_EQ(Get_Imported_Result_Text1(2), nullptr);
    Free_Imported_Forces();
    EXPECT_EQ(Get_Imported_Result_Id(0), 0);
}

TEST_F(ForceImportTest, ValuesAreCopiedOnlyUpToTheCallersCapacity) {
    ASSERT_EQ(Read(Two_Results()), 2);
    float v[3] = {9, 9, 9};
    ASSERT_EQ(Get_Imported_Force_Values(1, v, 1), 1);
    EXPECT_FLOAT_EQ(v[0], 3.0f);
    EXPECT_FLOAT_EQ(v[1], 9.0f);
    EXPECT_EQ(Get_Imported_Force_Values(1, v, 0), 0);
}

TEST_F(ForceImportTest, InfoPartThatDoesNotMatchKeepsTheForces) {
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {.what = "no info line",
         .bytes = "V:1\n2 2\n1 2\n1 0 " + G("") + G("") + "\n3 4\n2 0 " + G("") + G("")},
        {.what = "info count 3 for 2 results", .bytes = Two_Results(3)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.bytes), 2) << c.what;
        EXPECT_EQ(Get_Imported_Result_Info(0), nullptr) << c.what;
        EXPECT_EQ(Get_Imported_Result_Info(1), nullptr) << c.what;
        EXPECT_EQ(Get_Imported_Result_Text2(0), nullptr) << c.what;
    }
}

TEST_F(ForceImportTest, RefusedResultFiles) {
    struct Case {
        const char *what;
        std::string bytes;
        int maxResults = 10000;
    };
    const Case cases[] = {
        {.what = "no version", .bytes = "2 2\n1 2\n1 0 " + G("") + G("")},
        {.what = "three values where two are asked", .bytes = "V:1\n1 3\n1 2 3\n1 0 " + G("") + G("")},
        {.what = "more results than asked for", .bytes = Two_Results(), .maxResults = 1},
        {.what = "no results", .bytes = "V:1\n0 2\n"},
        {.what = "a count far beyond any table", .bytes = "V:1\n2000000000 2\n"},
        {.what = "negative value count", .bytes = "V:1\n1 -2\n"},
        {.what = "cut in the second result", .bytes = "V:1\n2 2\n1 2\n1 0 " + G("") + G("") + "\n3"},
        {.what = "a text without its guillemet", .bytes = "V:1\n1 2\n1 2\n1 0 Lk1"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Read(c.bytes, c.maxResults), 0) << c.what;
        EXPECT_EQ(Get_Imported_Result_Id(0), 0) << c.what;
    }
}

TEST_F(ForceImportTest, ComponentChoiceCutsLongTextsAndReadsTheNextField) {
    const std::string path = dir.file("Bavintor.tmp");
    Write_File(path, Choice_File(std::string(60, 'N'), "C:\\Projekt\\Rahmen"));
    ChosenComponent c{};
    ASSERT_EQ(Read_Component_Choice_File(path.c_str(), &c), 0);
    EXPECT_EQ(std::string(c.name), std::string(39, 'N'));
    EXPECT_STREQ(c.secondText, "zweiter");
    EXPECT_STREQ(c.lastAction, "Rahmen gerechnet");
    EXPECT_STREQ(c.basePath, "C:\\Projekt\\Rahmen");
    EXPECT_EQ(c.archived, 0);
    EXPECT_STREQ(c.archivePath, "");
    EXPECT_EQ(c.firstNumber, 3);

    // A result without a base path is no choice.
    Write_File(path, "1 2\n" + G("Name") + G("") + G("") + G("") + G("") + G("") + " 0\n");
    ChosenComponent empty{};
    EXPECT_EQ(Read_Component_Choice_File(path.c_str(), &empty), 1);
}

class ToolRunTest : public ForceImportTest {
  protected:
    kvo::tooltest::ToolFolders tools;
    std::string Temp(const std::string &name) const { return tools.temp() + "/" + name; }
};

TEST_F(ToolRunTest, ImportRunsTheToolsWithArgumentVectorsAndDeletesTheirResults) {
    tools.Write_Result_Tool("Bavintor.exe", "Bavintor.tmp",
                            Choice_File("Rahmen Achse 3", tools.root() + "/Rahmen"));
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res", Two_Results());
    EXPECT_EQ(Has_Force_Selection_Tool(), 1);
    ChosenComponent *c = Choose_Component(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(tools.Arguments("Bavintor.exe"), "3\n");
    EXPECT_FALSE(File_Exists(Temp("Bavintor.tmp")));
    EXPECT_STREQ(c->name, "Rahmen Achse 3");

    EXPECT_EQ(Import_Force_Set_Bounded(c, 10000, 4101, 1, 12, 10000, 2), 2);
    EXPECT_EQ(tools.Arguments("Kuvaro.exe"), tools.root() + "/Rahmen.EX2\n10000\n4101\n1\n12\n");
    EXPECT_FALSE(File_Exists(Temp("Kuvaro.res")));
    EXPECT_STREQ(Get_Imported_Result_Info(0), "Schnitt 1");
    EXPECT_STREQ(Get_Last_Component_Base_Path(), (tools.root() + "/Rahmen").c_str());
    // The wait box was shown and taken away again.
    EXPECT_EQ(kvo::host::Host_Log().cursor, 0);
}

TEST_F(ToolRunTest, CancelledSelectionNeverBringsBackThePreviousForces) {
    Write_File(Temp("Kuvaro.res"), Two_Results()); // left by an earlier import
    tools.Write_Tool("Kuvaro.exe", "exit 0");      // the user closes the tool without choosing
    ChosenComponent c{};
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 0);
    EXPECT_EQ(Get_Imported_Result_Id(0), 0);
}

TEST_F(ToolRunTest, MissingToolsAreReported) {
    EXPECT_EQ(Has_Force_Selection_Tool(), 0);
    EXPECT_EQ(Choose_Component(3), nullptr);
    ChosenComponent c{};
    std::snprintf(c.basePath, sizeof c.basePath, "x");
    EXPECT_EQ(Import_Force_Set(&c, 10000, 4101, 1, 12), 0);
    const auto &messages = kvo::host::Host_Log().messages;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, "Installationsproblem");
    EXPECT_EQ(messages[0].lines.at(1), "- Bavintor -");
    EXPECT_EQ(messages[1].lines.at(1), "- Kuvaro -");
    EXPECT_EQ(messages[1].lines.at(2), "ist nicht installiert!");
}

TEST_F(ToolRunTest, OpenToolWindowIsNotStartedTwice) {
    tools.Write_Result_Tool("Bavintor.exe", "Bavintor.tmp", Choice_File("A", "B"));
    kvo::host::Open_Window("KVO - Bauteilauswahl");
    EXPECT_EQ(Choose_Component(3), nullptr);
    EXPECT_FALSE(File_Exists(Temp("Bavintor.exe.args")));
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines.at(0), "Das KVO-Werkzeug zur Auswahl von Bauteilen");
}

TEST_F(ToolRunTest, NoOnTheSameComponentWithACancelledChoiceKeepsTheLastOne) {
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res", Two_Results());
    ChosenComponent c{};
    std::snprintf(c.name, sizeof c.name, "Rahmen");
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    ASSERT_EQ(Import_Force_Set(&c, 10000, 4101, 1, 12), 2);
    tools.Write_Tool("Bavintor.exe", "exit 0"); // cancelled: no result file
    kvo::host::Script_Begin();
    kvo::host::Script_Answer(0);
    EXPECT_EQ(Import_Force_Set_Asking(10000, 4101, 1, 12), 0);
    kvo::host::Script_End();
    const auto &question = kvo::host::Host_Log().messages.back();
    EXPECT_EQ(question.lines.at(0), "Gleiches Bauteil");
    EXPECT_EQ(question.lines.at(1), "(Rahmen)");
    EXPECT_STREQ(Get_Last_Component_Base_Path(), c.basePath);
}

// Builds an archive with the real archive tool.
void Make_Archive(const std::string &archive, const std::string &folder, const std::string &member) {
    const std::string file = folder + "/" + member;
    const char *arguments[] = {"7za", "a", "-bd", archive.c_str(), file.c_str(), nullptr};
    const int pid = Spawn_Tool("/usr/bin/7za", arguments, "/dev/null");
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Wait_Tool(pid, -1), 0);
}

TEST_F(ToolRunTest, ArchiveIsUnpackedWithTheRealArchiveTool) {
    const std::string source = tools.root() + "/src";
    ::mkdir(source.c_str(), 0755);
    Write_File(source + "/AAAA.EX2", "exchange data\n");
    // Blanks and quotes in the archive's path reach the tool as one argument.
    const std::string archive = tools.root() + "/Pro 'jekt\" A.7z";
    Make_Archive(archive, source, "AAAA.EX2");
    const std::string target = tools.root() + "/out";
    ::mkdir(target.c_str(), 0755);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), kUnpackDone);
    EXPECT_EQ(Read_File(target + "/AAAA.EX2"), "exchange data\n");
    EXPECT_TRUE(File_Exists(Temp("7zprot.txt")));

    EXPECT_EQ(Unpack_Component_Archive((tools.root() + "/none.7z").c_str(), "AAAA.EX2", target.c_str()),
              kUnpackArchiveUnreadable);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", (tools.root() + "/no").c_str()),
              kUnpackTargetUnwritable);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "MISSING.EX2", target.c_str()), kUnpackToolFailed);
    ::unsetenv("TEMP");
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), kUnpackNoTemp);
    ::unsetenv("EXEC");
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), kUnpackNoExec);
}

TEST_F(ToolRunTest, ArchivedComponentIsUnpackedForTheToolAndRemovedAfterwards) {
    const std::string source = tools.root() + "/src";
    ::mkdir(source.c_str(), 0755);
    Write_File(source + "/AAAA.EX2", "exchange data\n");
    const std::string archive = tools.root() + "/Projekt.7z";
    Make_Archive(archive, source, "AAAA.EX2");
    // The fake tool proves that it saw the unpacked exchange file.
    tools.Write_Tool("Kuvaro.exe",
                     "cp \"$1\" \"$TEMP/seen.EX2\"\ncp '" + tools.root() + "/res' \"$TEMP/Kuvaro.res\"");
    Write_File(tools.root() + "/res", Two_Results());
    ChosenComponent c{};
    c.archived = 1;
    std::snprintf(c.basePath, sizeof c.basePath, "AAAA");
    std::snprintf(c.archivePath, sizeof c.archivePath, "%s", archive.c_str());
    EXPECT_EQ(Import_Force_Set(&c, 10000, 4101, 1, 12), 2);
    EXPECT_EQ(Read_File(Temp("seen.EX2")), "exchange data\n");
    EXPECT_FALSE(File_Exists(Temp("AAAA.EX2")));
}

} // namespace

namespace {

// Stand-ins for the exchange library's object reader: one "OBJ" line an object.
char objectStorage[16];
int objectsFreed = 0;
KVOExportObject *Read_Fake_Object(std::FILE *file) {
    static int next = 0;
    char word[8] = "";
    if (std::fscanf(file, "%7s", word) != 1 || std::string(word) != "OBJ") return nullptr;
    return reinterpret_cast<KVOExportObject *>(&objectStorage[next++ % 16]);
}
void Free_Fake_Object(KVOExportObject *) { ++objectsFreed; }

TEST_F(ForceImportTest, MultiCutResultsWithTheirObjectsAndCounts) {
    Set_Export_Object_Hooks(Read_Fake_Object, Free_Fake_Object);
    objectsFreed = 0;
    const std::string path = dir.file("Kuvaro.res");
    std::string six = "1 2 3 4 5 6";
    Write_File(path, "MULTICUT\n1\nOBJ\nRESULTS\n2\n" + six + " 5 0.5 " + G("a") + G("") + "\n" + six +
                         " 6 0 " + G("") + G("") + "\n");
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 1), 2);
    EXPECT_NE(Get_Imported_Export_Object(0), nullptr);
    EXPECT_EQ(Get_Imported_Export_Object(1), nullptr);
    EXPECT_EQ(Get_Imported_Cut_Result_Count(0), 2);
    EXPECT_EQ(Get_Imported_Result_Id(1), 6);
    float v[6] = {};
    EXPECT_EQ(Get_Imported_Force_Values(0, v, 6), 1);
    EXPECT_FLOAT_EQ(v[5], 6.0f);
    // Another number of cuts than asked, or results cut short: nothing.
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 2), 0);
    Write_File(path, "MULTICUT\n1\nOBJ\nRESULTS\n2\n" + six + " 5 0.5 " + G("") + G(""));
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 1), 0);
    Free_Imported_Forces();
    EXPECT_EQ(objectsFreed, 2); // every object read was freed, none twice

    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(nullptr, 1, 2, 3, 4, 11, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_EQ(Import_BeamCutMultiResults0(nullptr, 1, 2, 3, 4, 0, nullptr), 0);
}

} // namespace

namespace {

TEST_F(ToolRunTest, ThePhotoViewerStartsOnceWhileItRuns) {
    // The viewer notes each start and stays open until its stop file appears.
    const std::string stop = Temp("viewer.stop");
    tools.Write_Tool("LUMETRAX.EXE", "echo start >> \"$TEMP/viewer.starts\"\n"
                                     "i=0; while [ ! -e '" +
                                         stop + "' ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done");
    Show_Photo_Viewer("bild1.jpg");
    Show_Photo_Viewer("bild2.jpg"); // still open: brought forward, not started again
    const auto &calls = kvo::host::Host_Log().serviceCalls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind("ShowKVOProcessWindow ", 0), 0u) << calls.back();
    EXPECT_EQ(calls.back().substr(calls.back().size() - 2), " 4");
    Write_File(stop, "");
    for (int i = 0; i < 100 && Read_File(Temp("viewer.starts")).empty(); ++i)
        usleep(20000);
    EXPECT_EQ(Read_File(Temp("viewer.starts")), "start\n");
    EXPECT_TRUE(kvo::host::Host_Log().messages.empty());
}

TEST_F(ToolRunTest, PlanEditingGetsItsArgumentsAndThePhotoViewerIsReportedWhenMissing) {
    tools.Write_Tool("Skitsora.exe", "exit 0");
    EXPECT_EQ(Run_Plan_Editing("C:\\Pos\\KONS0001", "-plan"), 1);
    EXPECT_EQ(tools.Arguments("Skitsora.exe"), "C:\\Pos\\KONS0001\n-plan\n");
    EXPECT_EQ(Start_Plan_Editing("KONS0001"), 1);
    EXPECT_EQ(tools.Arguments("Skitsora.exe"), "KONS0001\n");
    kvo::host::Open_Window("KVO - Planbearbeitung");
    EXPECT_EQ(Start_Plan_Editing("KONS0001"), 0);

    Show_Photo_Viewer("bild.jpg");
    const std::string exec = tools.exec();
    ::unsetenv("EXEC");
    Show_Photo_Viewer("bild.jpg");
    ::setenv("EXEC", exec.c_str(), 1);
    tools.Write_Tool("LUMETRAX.EXE", "exit 0");
    Show_Photo_Viewer("bild.jpg"); // started: nothing to report
    const auto &messages = kvo::host::Host_Log().messages;
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].lines.at(0), "Das KVO-Werkzeug zur Planbearbeitung");
    EXPECT_EQ(messages[1].title, "Installationsproblem");
    EXPECT_EQ(messages[1].lines.at(1), "- LUMETRAX -");
    EXPECT_EQ(messages[2].title, "Installationsfehler");
}

TEST_F(ToolRunTest, PictureSheetIsCentredAndEndsWithItsButton) {
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(1);
    Show_Picture_Sheet("Bild", "bild.bmp", 200, 100);
    kvo::host::Script_End();
    const kvo::host::SheetRecord *sheet = kvo::host::Last_Sheet("Bild");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->open);
    EXPECT_EQ(sheet->x0, NPIXEL_X / 2 - 102);
    EXPECT_EQ(sheet->x1 - sheet->x0, 203);
    EXPECT_EQ(sheet->y1 - sheet->y0, 165);
}

} // namespace
