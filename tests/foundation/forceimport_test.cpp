// The force import from another component and the host tools it starts,
// with fake tools that write the tools' result files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/components.h"
#include "foundation/forceimport.h"
#include "foundation/tool_test_support.h"
#include "host/cp850.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/spawn.h"
#include "host/testing.h"
#include "host/tools.h"
#include "support/support.h"

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;

namespace {

// In code page 850 these two bytes are the opening and closing guillemets. Each text in the tools'
// result files is enclosed in them, so a text may hold blanks and its end is found by the closing
// byte.
const std::string kOpen = "\xAE", kClose = "\xAF";
// G("") still writes both bytes: an empty text keeps its place in the file, so the texts after it
// do not move up.
std::string G(const std::string &text) { return kOpen + text + kClose; }

// Two results of two values, texts and the info part.
std::string Two_Results(int infoCount = 2) {
    // After the version come the number of results and the values per result. Each result then
    // gives its values, its id, its set value and two texts, so the first one has the values 1.5
    // and -2.25, id 7 and set value 0.5. Five info texts per result close the file. infoCount
    // changes only the announced number; the texts written stay those of two results.
    return "V:1\n2 2\n1.5 -2.25\n7 0.5 " + G("Lk 1") + " " + G("") + "\n3 4\n8 0 " + G("") + " " + G("") +
           "\n" + std::to_string(infoCount) + " Info\n" + G("Schnitt 1") + G("") + G("") + G("") + G("") +
           G("Schnitt 2") + G("b") + G("") + G("") + G("") + "\n";
}

// Two numbers, six texts and the archived flag, in the order the reader expects. The fourth text
// is the base path; "fuenf" and "sechs" only fill the fifth and sixth place.
std::string Choice_File(const std::string &name, const std::string &basePath, int archived = 0,
                        const std::string &archive = "") {
    std::string text = "3 4\n" + G(name) + "\n" + G("zweiter") + "\n" + G("Rahmen gerechnet") + "\n" +
                       G(basePath) + "\n" + G("fuenf") + "\n" + G("sechs") + "\n" + std::to_string(archived) +
                       "\n";
    // The archive's path is present only when the flag is not zero, so a file without an archive
    // ends after the flag.
    if (archived) text += G(archive) + "\n";
    return text;
}

// The imported results, the last component and the tool settings outlive a single call, so the
// fixture resets them on both sides of each test. Otherwise one test's forces could satisfy the
// checks of the next.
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
    // Writes the bytes as a result file and returns what the reader returns: the number of
    // results, or 0 when the file is refused. maxResults and values are what the caller asks for;
    // the file has to agree with them.
    int Read(const std::string &bytes, int maxResults = 10000, int values = 2) {
        const std::string path = dir.file("Kuvaro.res");
        Write_File(path, bytes);
        return Read_Force_Result_File(path.c_str(), maxResults, values);
    }
    // GoogleTest builds a new fixture object for each test, so each test has its own folder.
    kvo::test::TempDir dir;
};

TEST_F(ForceImportTest, EachInfoTextHasItsOwnGetter) {
    // Five info texts that all differ, with the fourth one empty: a getter that reads a
    // neighbour's place gives a wrong text here instead of passing by chance.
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
        // The file holds one result, so index 1 is just past the end and has to give null for each
        // of the getters.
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
    // The result index counts from 0 but the info number from 1: (1, 2) is the second text of the
    // second result, "b".
    EXPECT_STREQ(Get_Imported_Result_Info_N(1, 2), "b");
    // Indices on both sides of the valid range 0 to 1: numbers come back as 0 and texts as null.
    EXPECT_EQ(Get_Imported_Result_Id(-1), 0);
    EXPECT_EQ(Get_Imported_Result_Id(2), 0);
    EXPECT_EQ(Get_Imported_Result_Text1(2), nullptr);
    Free_Imported_Forces();
    // The first result had id 7, so 0 shows that freeing also dropped the count and left no
    // pointer in use.
    EXPECT_EQ(Get_Imported_Result_Id(0), 0);
}

TEST_F(ForceImportTest, ValuesAreCopiedOnlyUpToTheCallersCapacity) {
    ASSERT_EQ(Read(Two_Results()), 2);
    // The nines mark places that must stay untouched. The second result is 3 and 4; with a
    // capacity of 1 only the 3 is copied and v[1] keeps its 9.
    float v[3] = {9, 9, 9};
    ASSERT_EQ(Get_Imported_Force_Values(1, v, 1), 1);
    EXPECT_FLOAT_EQ(v[0], 3.0f);
    EXPECT_FLOAT_EQ(v[1], 9.0f);
    // With no room there is nothing to copy, and the call reports 0 although the result exists.
    EXPECT_EQ(Get_Imported_Force_Values(1, v, 0), 0);
}

TEST_F(ForceImportTest, InfoPartThatDoesNotMatchKeepsTheForces) {
    struct Case {
        const char *what;
        std::string bytes;
    };
    // The info part is optional to the reader: when it is absent, or its count differs from the
    // number of results, it is dropped as a whole and the forces before it stay valid.
    const Case cases[] = {
        {.what = "no info line",
         .bytes = "V:1\n2 2\n1 2\n1 0 " + G("") + G("") + "\n3 4\n2 0 " + G("") + G("")},
        {.what = "info count 3 for 2 results", .bytes = Two_Results(3)},
    };
    for (const Case &c : cases) {
        // Still 2 results. Only the info getters turn to null, for both results, so no info text
        // can be attached to the wrong result.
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
        // The default lets only the case about too many results set a bound of its own: two
        // results in the file against a maximum of 1.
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
        // A value that is no finite number of single precision, or not wholly one.
        {.what = "nan", .bytes = "V:1\n1 2\nnan 2\n1 0 " + G("") + G("")},
        {.what = "inf", .bytes = "V:1\n1 2\n1 -inf\n1 0 " + G("") + G("")},
        {.what = "beyond single precision", .bytes = "V:1\n1 2\n1e39 2\n1 0 " + G("") + G("")},
        {.what = "a number with letters", .bytes = "V:1\n1 2\n12abc 2\n1 0 " + G("") + G("")},
        {.what = "a non-finite set value", .bytes = "V:1\n1 2\n1 2\n1 nan " + G("") + G("")},
    };
    for (const Case &c : cases) {
        // A refused file gives 0 results, not the ones read before the faulty place. The file cut
        // in its second result has a complete first one, and that is dropped as well.
        EXPECT_EQ(Read(c.bytes, c.maxResults), 0) << c.what;
        // The complete results in these files have the ids 1 and 7, so an id of 0 means that
        // nothing of them was kept.
        EXPECT_EQ(Get_Imported_Result_Id(0), 0) << c.what;
    }
}

TEST_F(ForceImportTest, AMalformedNumberNamesItsResult) {
    // The largest single precision number is about 3.4e38, so 1e39 cannot be held. It stands in
    // the second result, yet the valid first one is refused with it.
    EXPECT_EQ(Read("V:1\n2 2\n1 2\n1 0 " + G("") + G("") + "\n3 1e39\n2 0 " + G("") + G("")), 0);
    EXPECT_EQ(Get_Imported_Result_Id(0), 0);
    // Read_Force_Result_File is the reader only; the import names the reason
    // (tested with the tools below). Small and negative values stay as they are.
    EXPECT_EQ(Read("V:1\n1 2\n-1.5e-3 1e-50\n1 0" + G("") + G("")), 1); // a text may follow at once
    float values[2] = {};
    ASSERT_EQ(Get_Imported_Force_Values(0, values, 2), 1);
    EXPECT_FLOAT_EQ(values[0], -1.5e-3f);
    // 1e-50 lies below the smallest single precision number and becomes exactly 0. Falling below
    // the range is accepted, while going beyond it, as 1e39 does, refuses the file.
    EXPECT_EQ(values[1], 0.0f);
}

TEST_F(ForceImportTest, ComponentChoiceCutsLongTextsAndReadsTheNextField) {
    const std::string path = dir.file("Bavintor.tmp");
    // The name of 60 characters is longer than its field, to show that the rest of it is skipped
    // up to the closing guillemet and not taken for the second text.
    Write_File(path, Choice_File(std::string(60, 'N'), "C:\\Projekt\\Rahmen"));
    ChosenComponent c{};
    ASSERT_EQ(Read_Component_Choice_File(path.c_str(), &c), 0);
    // 39 of the 60 characters remain, followed by the terminating zero.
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
    // The return value is 0 for a usable choice and 1 for none, so it must not be read as a truth
    // value or as a count.
    EXPECT_EQ(Read_Component_Choice_File(path.c_str(), &empty), 1);
}

// Adds folders with fake host tools. A test writes a tool as a shell script, calls the import and
// then looks at the arguments the tool recorded, the files in the temporary folder and the
// messages in the host log.
class ToolRunTest : public ForceImportTest {
  protected:
    kvo::tooltest::ToolFolders tools;
    // The path of a file in the folder the tools see as $TEMP, where they leave their result files
    // and where their recorded arguments lie.
    std::string Temp(const std::string &name) const { return tools.temp() + "/" + name; }
};

// Follows the whole path: the selection tool writes a component, the import hands that component
// to the force tool, and the forces are read from the file the second tool leaves behind.
TEST_F(ToolRunTest, ImportRunsTheToolsWithArgumentVectorsAndDeletesTheirResults) {
    tools.Write_Result_Tool("Bavintor.exe", "Bavintor.tmp",
                            Choice_File("Rahmen Achse 3", tools.root() + "/Rahmen"));
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res", Two_Results());
    EXPECT_EQ(Has_Force_Selection_Tool(), 1);
    ChosenComponent *c = Choose_Component(3);
    ASSERT_NE(c, nullptr);
    // Arguments are recorded one per line, without the program's name.
    EXPECT_EQ(tools.Arguments("Bavintor.exe"), "3\n");
    // The result file is deleted once it has been read, so that a later run which writes none
    // cannot find this one.
    EXPECT_FALSE(File_Exists(Temp("Bavintor.tmp")));
    EXPECT_STREQ(c->name, "Rahmen Achse 3");

    // The last two numbers bound the reading: at most 10000 results of 2 values each. They do not
    // reach the tool, which gets just the five arguments checked below.
    EXPECT_EQ(Import_Force_Set_Bounded(c, 10000, 4101, 1, 12, 10000, 2), 2);
    // The import appends .EX2 to the base path before passing it on, while the remembered base
    // path stays without the extension.
    EXPECT_EQ(tools.Arguments("Kuvaro.exe"), tools.root() + "/Rahmen.EX2\n10000\n4101\n1\n12\n");
    EXPECT_FALSE(File_Exists(Temp("Kuvaro.res")));
    EXPECT_STREQ(Get_Imported_Result_Info(0), "Schnitt 1");
    EXPECT_STREQ(Get_Last_Component_Base_Path(), (tools.root() + "/Rahmen").c_str());
    // The wait box was shown and taken away again.
    EXPECT_EQ(kvo::host::Host_Log().cursor, 0);
}

// The tool ends without writing a result, so the old file would be the only one to read. The
// import has to return 0 and not the two results still lying there.
TEST_F(ToolRunTest, CancelledSelectionNeverBringsBackThePreviousForces) {
    Write_File(Temp("Kuvaro.res"), Two_Results()); // left by an earlier import
    tools.Write_Tool("Kuvaro.exe", "exit 0");      // the user closes the tool without choosing
    ChosenComponent c{};
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 0);
    EXPECT_EQ(Get_Imported_Result_Id(0), 0);
}

// No tool is written in this test. Asking whether the force tool exists is silent, whereas trying
// to use a tool tells the user, which makes two messages for the three calls.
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
    // An open window with this title counts as the running tool, so the choice is refused although
    // the program itself is installed.
    kvo::host::Open_Window("KVO - Bauteilauswahl");
    EXPECT_EQ(Choose_Component(3), nullptr);
    // A fake tool leaves its arguments file as soon as it runs; without that file it was not
    // started.
    EXPECT_FALSE(File_Exists(Temp("Bavintor.exe.args")));
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines.at(0), "Das KVO-Werkzeug zur Auswahl von Bauteilen");
}

TEST_F(ToolRunTest, NoOnTheSameComponentWithACancelledChoiceKeepsTheLastOne) {
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res", Two_Results());
    ChosenComponent c{};
    std::snprintf(c.name, sizeof c.name, "Rahmen");
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    // This import makes the component the last one used, which is what the question below refers
    // to.
    ASSERT_EQ(Import_Force_Set(&c, 10000, 4101, 1, 12), 2);
    tools.Write_Tool("Bavintor.exe", "exit 0"); // cancelled: no result file
    kvo::host::Script_Begin();
    // The answer 0 is the No to using the same component again, and it leads on to the selection
    // tool. It has to be queued before the call, because the question is asked inside it.
    kvo::host::Script_Answer(0);
    EXPECT_EQ(Import_Force_Set_Asking(10000, 4101, 1, 12), 0);
    kvo::host::Script_End();
    const auto &question = kvo::host::Host_Log().messages.back();
    EXPECT_EQ(question.lines.at(0), "Gleiches Bauteil");
    EXPECT_EQ(question.lines.at(1), "(Rahmen)");
    // The cancelled choice must not clear the remembered component: the user can still be offered
    // it next time.
    EXPECT_STREQ(Get_Last_Component_Base_Path(), c.basePath);
}

// Builds an archive with the real archive tool.
void Make_Archive(const std::string &archive, const std::string &folder, const std::string &member) {
    const std::string file = folder + "/" + member;
    // The words go to the tool as a vector ended by a null pointer, with no shell in between, so
    // blanks and quotes in a path need no escaping.
    const char *arguments[] = {"7za", "a", "-bd", archive.c_str(), file.c_str(), nullptr};
    const std::string log = folder + "/../7za-add.log";
    const int pid = Spawn_Tool("/usr/bin/7za", arguments, log.c_str());
    // An ASSERT in a helper returns only from the helper. The calling test runs on, and a missing
    // archive then shows up again in its own checks.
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
    // This call is the good case. Those below change one condition each, so that each failure gets
    // its own return value.
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), kUnpackDone);
    EXPECT_EQ(Read_File(target + "/AAAA.EX2"), "exchange data\n");
    EXPECT_TRUE(File_Exists(Temp("7zprot.txt")));

    EXPECT_EQ(Unpack_Component_Archive((tools.root() + "/none.7z").c_str(), "AAAA.EX2", target.c_str()),
              kUnpackArchiveUnreadable);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", (tools.root() + "/no").c_str()),
              kUnpackTargetUnwritable);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "MISSING.EX2", target.c_str()), kUnpackToolFailed);
    ::unsetenv("TEMP");
    // EXEC is still set at this point, so the missing temporary folder is the only reason to fail.
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", target.c_str()), kUnpackNoTemp);
    ::unsetenv("EXEC");
    // Now both variables are gone and the answer names EXEC, so EXEC is looked at before TEMP.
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
    // With this flag the exchange file comes from the archive named in archivePath instead of from
    // a file beside the base path.
    c.archived = 1;
    std::snprintf(c.basePath, sizeof c.basePath, "AAAA");
    std::snprintf(c.archivePath, sizeof c.archivePath, "%s", archive.c_str());
    EXPECT_EQ(Import_Force_Set(&c, 10000, 4101, 1, 12), 2);
    // The tool copied the file it was given while it ran. The copy outlives the unpacked file,
    // which is gone by the time the import returns.
    EXPECT_EQ(Read_File(Temp("seen.EX2")), "exchange data\n");
    EXPECT_FALSE(File_Exists(Temp("AAAA.EX2")));
}

// The source folder of an archive with the exchange file at the given place.
std::string Exchange_Folder(const std::string &root, const std::string &member, const std::string &bytes) {
    const std::string source = root + "/src";
    // The member may lie in a subfolder: for sub/AAAA.EX2 this creates src/sub, while the function
    // still returns src, from which the member's relative path counts.
    std::filesystem::create_directories(std::filesystem::path(source + "/" + member).parent_path());
    Write_File(source + "/" + member, bytes);
    return source;
}

// Builds an archive of what lies in folder (its relative paths kept).
void Make_Folder_Archive(const std::string &archive, const std::string &folder,
                         const std::vector<std::string> &members, const std::string &password = "") {
    std::vector<std::string> words = {"7za", "a", "-bd"};
    // The password belongs to the same word as its switch, as in -pgeheim.
    if (!password.empty()) words.push_back("-p" + password);
    words.push_back(archive);
    for (const auto &m : members)
        words.push_back(m);
    // The pointers are collected only after the last word was added. A vector that grows moves its
    // strings, and pointers taken earlier would then be left dangling.
    std::vector<const char *> arguments;
    for (const auto &w : words)
        arguments.push_back(w.c_str());
    arguments.push_back(nullptr);
    const std::string cwd = std::filesystem::current_path();
    // 7za stores the names as they are given, so it has to start inside the folder for
    // sub/AAAA.EX2 to keep just that path. A relative archive path would be resolved from here
    // too, so callers pass a full one.
    std::filesystem::current_path(folder);
    const int pid = Spawn_Tool("/usr/bin/7za", arguments.data(), (folder + "/../7za-add.log").c_str());
    // The working folder belongs to the whole process. It is restored before the checks, because a
    // failing ASSERT leaves the function at once.
    std::filesystem::current_path(cwd);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Wait_Tool(pid, -1), 0);
}

// Counts the direct entries, subfolders included, without descending into them. The folder must
// exist, as the iterator throws otherwise.
int Files_In(const std::string &folder) {
    int n = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST_F(ToolRunTest, AnImportTakesOnlyTheFileItsOwnUnpackingProduced) {
    // The tool keeps a copy of what it was given and always has a good result ready. If an import
    // wrongly went ahead, it would return 2 and leave seen.EX2 behind.
    tools.Write_Tool("Kuvaro.exe",
                     "cp \"$1\" \"$TEMP/seen.EX2\"\ncp '" + tools.root() + "/res' \"$TEMP/Kuvaro.res\"");
    Write_File(tools.root() + "/res", Two_Results());
    struct Case {
        const char *what;
        std::string member = "AAAA.EX2";  // where the archive holds the exchange file
        std::string archiveName = "P.7z"; // of the archive the component names
        std::string password = "";        // the archive is encrypted with
        long long limit = 0;              // a bound of the member's size (0: the usual)
        const char *message;              // part of what the user is told
    };
    const Case cases[] = {
        {.what = "in a subfolder", .member = "sub/AAAA.EX2", .message = "enthält keine Datei AAAA.EX2"_cp},
        {.what = "other case", .member = "aaaa.ex2", .message = "enthält keine Datei AAAA.EX2"_cp},
        // The tool would expand the name to the neighbour P2.7z as well, and import its forces.
        {.what = "a pattern in the archive's name",
         .member = "sub/AAAA.EX2",
         .archiveName = "P?.7z",
         .message = "enthält keine Datei AAAA.EX2"_cp},
        {.what = "encrypted", .password = "geheim", .message = "verschlüsselt"_cp},
        {.what = "larger than its bound", .limit = 4, .message = "zu groß"_cp},
    };
    for (const Case &c : cases) {
        // Otherwise the previous case's member would remain in the source folder beside the new
        // one.
        std::filesystem::remove_all(tools.root() + "/src");
        // Stale files of an earlier import, in both cases, and a neighbour's archive.
        Write_File(Temp("AAAA.EX2"), "stale exchange data\n");
        Write_File(Temp("aaaa.ex2"), "stale exchange data\n");
        std::remove(Temp("seen.EX2").c_str());
        std::filesystem::remove_all(tools.root() + "/n");
        const std::string neighbourSource =
            Exchange_Folder(tools.root() + "/n", "AAAA.EX2", "neighbour data\n");
        // P2.7z matches the pattern P?.7z and holds its exchange file in the right place.
        // Expanding the pattern would therefore yield a complete import from the wrong archive.
        const std::string neighbour = tools.root() + "/P2.7z";
        Make_Folder_Archive(neighbour, neighbourSource, {"AAAA.EX2"});
        const std::string source = Exchange_Folder(tools.root(), c.member, "exchange data\n");
        const std::string archive = tools.root() + "/" + c.archiveName;
        Make_Folder_Archive(archive, source, {c.member}, c.password);
        // "exchange data" with its line end has 14 bytes, well above the bound of 4 in the last
        // case. A limit of 0 restores the usual bound.
        Set_Archive_Member_Limit(c.limit);
        ChosenComponent component{};
        component.archived = 1;
        std::snprintf(component.basePath, sizeof component.basePath, "AAAA");
        std::snprintf(component.archivePath, sizeof component.archivePath, "%s", archive.c_str());
        // Empties the host log, so that the last message further down belongs to this case and not
        // to the one before.
        kvo::host::Reset_Host();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Import_Force_Set(&component, 10000, 4101, 1, 12), 0) << c.what;
        testing::internal::GetCapturedStderr();
        // The limit is global and has to be put back before the first ASSERT, which could leave
        // the test with the small bound still in force.
        Set_Archive_Member_Limit(0);
        EXPECT_FALSE(File_Exists(Temp("seen.EX2"))) << c.what << ": the tool ran on a file";
        const auto &messages = kvo::host::Host_Log().messages;
        ASSERT_FALSE(messages.empty()) << c.what;
        EXPECT_EQ(messages.back().title, "Schnittgrößenimport nicht möglich"_cp) << c.what;
        EXPECT_NE(messages.back().lines.at(0).find(c.message), std::string::npos)
            << c.what << ": " << messages.back().lines.at(0);
        // Nothing of the unpacking is left; the stale files are not ours to touch.
        for (const auto &e : std::filesystem::directory_iterator(tools.temp()))
            EXPECT_EQ(e.path().filename().string().rfind("KVO", 0), std::string::npos) << c.what << e.path();
        // Adding to an existing archive keeps its old members. Without this removal P.7z would
        // carry sub/AAAA.EX2 from the first case into the later ones.
        std::remove(archive.c_str());
        std::remove(neighbour.c_str());
    }
    // The same archive with the file where it belongs is imported, from its own unpacking.
    std::filesystem::remove_all(tools.root() + "/src");
    const std::string source = Exchange_Folder(tools.root(), "AAAA.EX2", "fresh exchange data\n");
    Make_Folder_Archive(tools.root() + "/P.7z", source, {"AAAA.EX2"});
    // The base path stays empty, and AAAA.EX2 is still found: the name looked for in an archive
    // does not depend on that field.
    ChosenComponent component{};
    component.archived = 1;
    std::snprintf(component.archivePath, sizeof component.archivePath, "%s",
                  (tools.root() + "/P.7z").c_str());
    EXPECT_EQ(Import_Force_Set(&component, 10000, 4101, 1, 12), 2);
    EXPECT_EQ(Read_File(Temp("seen.EX2")), "fresh exchange data\n");
    // The stale file was neither handed to the tool nor overwritten nor deleted, so the unpacking
    // takes place somewhere other than directly in the temporary folder.
    EXPECT_EQ(Read_File(Temp("AAAA.EX2")), "stale exchange data\n");
}

TEST_F(ToolRunTest, AMalformedResultIsNamedToTheUser) {
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res",
                            "V:1\n2 2\n1 2\n1 0 " + G("") + G("") + "\n3 inf\n2 0 " + G("") + G(""));
    ChosenComponent c{};
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 0);
    const auto &messages = kvo::host::Host_Log().messages;
    ASSERT_FALSE(messages.empty());
    // The message counts results from 1: the faulty one has index 1 and is called result 2. It
    // quotes the word as it stands in the file.
    EXPECT_EQ(messages.back().lines.at(0),
              "Ergebnis 2 der Schnittgrößenauswahl: \"inf\" ist keine gültige Zahl."_cp);
    // A selection the user closed without choosing needs no word.
    kvo::host::Reset_Host();
    tools.Write_Tool("Kuvaro.exe", "exit 0");
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 0);
    // Both endings return 0. Only the message tells a malformed result from a cancelled choice.
    EXPECT_TRUE(kvo::host::Host_Log().messages.empty());
}

TEST_F(ToolRunTest, NoToolHangsTheProgram) {
    // A tool gets no standard input of the program: one that reads it ends at once.
    tools.Write_Result_Tool("Kuvaro.exe", "Kuvaro.res", Two_Results());
    tools.Write_Tool("Kuvaro.exe", "cat > \"$TEMP/stdin.txt\"\ncp '" + tools.root() +
                                       "/Kuvaro.exe.out' \"$TEMP/Kuvaro.res\"");
    ChosenComponent c{};
    std::snprintf(c.basePath, sizeof c.basePath, "%s", (tools.root() + "/Rahmen").c_str());
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 2);
    // cat returns only at the end of its input, so an import that delivered its two results shows
    // that the tool was not left waiting on an open input.
    EXPECT_EQ(Read_File(Temp("stdin.txt")), "");
    // A pipe planted at the archive tool's log neither holds the open nor gets written.
    const std::string source = Exchange_Folder(tools.root(), "AAAA.EX2", "exchange data\n");
    Make_Folder_Archive(tools.root() + "/P.7z", source, {"AAAA.EX2"});
    // Opening a pipe for writing normally blocks until someone reads from it, and nobody does
    // here. An archive run that simply opened its log would never come back.
    ASSERT_EQ(::mkfifo(Temp("7zprot.txt").c_str(), 0644), 0);
    const std::string out = tools.root() + "/out";
    ::mkdir(out.c_str(), 0755);
    EXPECT_EQ(Unpack_Component_Archive((tools.root() + "/P.7z").c_str(), "AAAA.EX2", out.c_str()),
              kUnpackToolFailed);
    EXPECT_FALSE(File_Exists(out + "/AAAA.EX2"));
    // The run is given up before anything is unpacked, so no partial file is left in the target.
    EXPECT_EQ(Files_In(out), 0);
    EXPECT_NE(std::string(Get_Unpack_Failure_Text()).find("7zprot.txt ist keine eigene Datei"),
              std::string::npos)
        << Get_Unpack_Failure_Text();
    // The next part needs a log that can be opened; otherwise it would fail for this same reason
    // and never reach the wait.
    std::remove(Temp("7zprot.txt").c_str());
    // A tool that never ends (an archive tool asking for a password, say) is
    // given up with Escape from the wait.
    tools.Write_Tool("7za", "sleep 600");
    kvo::host::Script_Begin();
    // The key is queued before the call, since the call itself does the waiting and reads it
    // there. Without it the test would sit through the 600 seconds.
    kvo::host::Script_Key(KVO_KEY_ESCAPE);
    EXPECT_EQ(Unpack_Component_Archive((tools.root() + "/P.7z").c_str(), "AAAA.EX2", out.c_str()),
              kUnpackToolFailed);
    kvo::host::Script_End();
    // The return value is the same as for the pipe, so the text has to show that this failure is
    // the user's Escape.
    EXPECT_NE(std::string(Get_Unpack_Failure_Text()).find("abgebrochen"), std::string::npos);
    EXPECT_EQ(Files_In(out), 0);
    // The same for a windowed tool whose wait box shows (its window never closes),
    // and for a tool the host waits for.
    tools.Write_Tool("Kuvaro.exe", "sleep 600");
    kvo::host::Script_Begin();
    kvo::host::Script_Key(KVO_KEY_ESCAPE);
    EXPECT_EQ(Import_Force_Set_Bounded(&c, 10000, 4101, 1, 12, 10000, 2), 0);
    kvo::host::Script_End();
    EXPECT_EQ(kvo::host::Host_Log().cursor, 0); // the wait box is gone
    const std::string sleeper = tools.exec() + "/sleeper";
    // A plain script and not a recorded tool, because the spawn function below is called directly
    // with its full path. It therefore needs its execute permission set by hand.
    Write_File(sleeper, "#!/bin/sh\ncat > /dev/null\nsleep 600\n");
    ::chmod(sleeper.c_str(), 0755);
    const char *arguments[] = {"sleeper", nullptr};
    kvo::host::Script_Begin();
    kvo::host::Script_Key(KVO_KEY_ESCAPE);
    // A wait given up with Escape returns -2.
    EXPECT_EQ(KVOSpawnv(0, sleeper.c_str(), arguments), -2);
    kvo::host::Script_End();
    // A result file that is a pipe is no result, and reading it never blocks.
    ASSERT_EQ(::mkfifo(Temp("Bavintor.tmp").c_str(), 0644), 0);
    ChosenComponent read{};
    EXPECT_EQ(Read_Component_Choice_File(Temp("Bavintor.tmp").c_str(), &read), 1);
    std::remove(Temp("Bavintor.tmp").c_str());
}

} // namespace

namespace {

// Stand-ins for the exchange library's object reader: one "OBJ" line an object.
char objectStorage[16];
int objectsFreed = 0;
// The import only stores and returns these pointers, so places in a byte array serve as objects
// and must never be dereferenced. A word other than OBJ gives null, as does the end of the file.
KVOExportObject *Read_Fake_Object(std::FILE *file) {
    // Counts on over all calls; the remainder keeps the index inside the 16 bytes, and up to 16
    // objects in a row get different addresses.
    static int next = 0;
    char word[8] = "";
    // Seven characters and the terminating zero fill the word exactly.
    if (std::fscanf(file, "%7s", word) != 1 || std::string(word) != "OBJ") return nullptr;
    return reinterpret_cast<KVOExportObject *>(&objectStorage[next++ % 16]);
}
void Free_Fake_Object(KVOExportObject *) { ++objectsFreed; }

TEST_F(ForceImportTest, MultiCutResultsWithTheirObjectsAndCounts) {
    Set_Export_Object_Hooks(Read_Fake_Object, Free_Fake_Object);
    // The counter is global, so it starts from 0 here even when the test is repeated in one
    // process.
    objectsFreed = 0;
    const std::string path = dir.file("Kuvaro.res");
    std::string six = "1 2 3 4 5 6";
    // The heading is followed by the number of cuts and one object per cut. After RESULTS each cut
    // gives its number of results, here 2, and each result has six values, an id, a set value and
    // two texts.
    Write_File(path, "MULTICUT\n1\nOBJ\nRESULTS\n2\n" + six + " 5 0.5 " + G("a") + G("") + "\n" + six +
                         " 6 0 " + G("") + G("") + "\n");
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 1), 2);
    EXPECT_NE(Get_Imported_Export_Object(0), nullptr);
    // Objects belong to cuts and not to results: the file has two results but a single cut, so
    // index 1 has no object.
    EXPECT_EQ(Get_Imported_Export_Object(1), nullptr);
    EXPECT_EQ(Get_Imported_Cut_Result_Count(0), 2);
    EXPECT_EQ(Get_Imported_Result_Id(1), 6);
    float v[6] = {};
    EXPECT_EQ(Get_Imported_Force_Values(0, v, 6), 1);
    EXPECT_FLOAT_EQ(v[5], 6.0f);
    // Another number of cuts than asked, or results cut short: nothing.
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 2), 0);
    // Two results are announced and only one follows. The object has already been read by then and
    // must be freed although the import fails.
    Write_File(path, "MULTICUT\n1\nOBJ\nRESULTS\n2\n" + six + " 5 0.5 " + G("") + G(""));
    EXPECT_EQ(Read_Multi_Cut_Result_File(path.c_str(), 1), 0);
    Free_Imported_Forces();
    // One object comes from the first file and one from the shortened one. The call asking for 2
    // cuts was refused before it read any.
    EXPECT_EQ(objectsFreed, 2); // every object read was freed, none twice

    testing::internal::CaptureStdout();
    // The number of cuts is checked before the component is used, so null is enough here. The
    // message text is part of the expected behaviour, spelling included.
    EXPECT_EQ(Import_BeamCutMultiResults0(nullptr, 1, 2, 3, 4, 11, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_EQ(Import_BeamCutMultiResults0(nullptr, 1, 2, 3, 4, 0, nullptr), 0);
    // Asking for the component is the same import without one chosen before.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_Beam_Cut_Results_Asking(1, 2, 3, 4, 11, nullptr), 0);
    // The message carries the other function's name because the asking form passes its arguments
    // on to it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
}

} // namespace

namespace {

TEST_F(ToolRunTest, ThePhotoViewerStartsOnceWhileItRuns) {
    // The viewer notes each start and stays open until its stop file appears.
    const std::string stop = Temp("viewer.stop");
    // Appending gives one line per start, so a second start would show. The loop ends after 100
    // rounds of 0.05 s, about 5 seconds, even if a failed check keeps the stop file from being
    // written.
    tools.Write_Tool("LUMETRAX.EXE", "echo start >> \"$TEMP/viewer.starts\"\n"
                                     "i=0; while [ ! -e '" +
                                         stop + "' ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done");
    Show_Photo_Viewer("bild1.jpg");
    Show_Photo_Viewer("bild2.jpg"); // still open: brought forward, not started again
    const auto &calls = kvo::host::Host_Log().serviceCalls;
    ASSERT_FALSE(calls.empty());
    // Searching backwards from position 0 tests whether the entry begins with this word.
    EXPECT_EQ(calls.back().rfind("ShowKVOProcessWindow ", 0), 0u) << calls.back();
    EXPECT_EQ(calls.back().substr(calls.back().size() - 2), " 4");
    Write_File(stop, "");
    // The viewer runs beside the test and may not have written its line yet, so the test waits for
    // it for up to 100 times 20 ms, 2 seconds.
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
    // The record covers only the latest run, and without an option the tool gets the plan name
    // alone, not an empty second argument.
    EXPECT_EQ(tools.Arguments("Skitsora.exe"), "KONS0001\n");
    kvo::host::Open_Window("KVO - Planbearbeitung");
    // The open window refuses the start with 0 and adds the first of the three messages checked
    // below.
    EXPECT_EQ(Start_Plan_Editing("KONS0001"), 0);

    Show_Photo_Viewer("bild.jpg");
    // Kept so that EXEC can be set again for the last call, which needs the tools folder to find
    // the viewer.
    const std::string exec = tools.exec();
    ::unsetenv("EXEC");
    Show_Photo_Viewer("bild.jpg");
    ::setenv("EXEC", exec.c_str(), 1);
    tools.Write_Tool("LUMETRAX.EXE", "exit 0");
    Show_Photo_Viewer("bild.jpg"); // started: nothing to report
    const auto &messages = kvo::host::Host_Log().messages;
    // One message each for the open planning window, the viewer that is not installed and the
    // missing EXEC. The last call starts the viewer and adds none.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].lines.at(0), "Das KVO-Werkzeug zur Planbearbeitung");
    EXPECT_EQ(messages[1].title, "Installationsproblem");
    EXPECT_EQ(messages[1].lines.at(1), "- LUMETRAX -");
    EXPECT_EQ(messages[2].title, "Installationsfehler");
}

TEST_F(ToolRunTest, PictureSheetIsCentredAndEndsWithItsButton) {
    kvo::host::Script_Begin();
    // Show_Picture_Sheet returns only when the sheet is closed, so the press of its button is
    // queued beforehand.
    kvo::host::Script_Sheet_Press(1);
    Show_Picture_Sheet("Bild", "bild.bmp", 200, 100);
    kvo::host::Script_End();
    const kvo::host::SheetRecord *sheet = kvo::host::Last_Sheet("Bild");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->open);
    // For a picture 200 wide the sheet is 203 wide and runs from 102 left of the screen's middle
    // to 101 right of it.
    EXPECT_EQ(sheet->x0, NPIXEL_X / 2 - 102);
    EXPECT_EQ(sheet->x1 - sheet->x0, 203);
    // The height is the picture's 100 plus 65.
    EXPECT_EQ(sheet->y1 - sheet->y0, 165);
}

} // namespace
