/*
 * Checks the host's general services: environment, messages and questions, fonts, clock, file
 * names, directory search, tools, windows and copying. A test calls a service as the program would
 * and then reads the return value, the log or the disk. Questions take their answer from the
 * script while one is open and their default otherwise. Environment variables and the clock
 * outlive a single call, so tests that change them mostly put them back at their end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "host/tools.h"
#include "support/support.h"

namespace {

using kvo::host::Host_Log;
using kvo::test::TempDir;
using kvo::test::Write_File;

class Host : public kvo::test::HostTest {};

TEST_F(Host, EnvironmentKeysComeFromTheProcess) {
    ASSERT_EQ(KVOSetEnv("KVO_TEST_KEY", "abc", 1), 1);
    ASSERT_NE(KVOGetEnv("KVO_TEST_KEY"), nullptr);
    EXPECT_STREQ(KVOGetEnv("KVO_TEST_KEY"), "abc");
    // With 0 as the last argument an existing value is kept, and the call still answers 1. Zero is
    // the answer for a name that cannot be set, such as one containing an equals sign.
    EXPECT_EQ(KVOSetEnv("KVO_TEST_KEY", "def", 0), 1);
    EXPECT_STREQ(KVOGetEnv("KVO_TEST_KEY"), "abc"); // not overwritten
    unsetenv("KVO_TEST_KEY");
    EXPECT_EQ(KVOGetEnv("KVO_TEST_KEY"), nullptr);
    EXPECT_EQ(KVOSetEnv("A=B", "x", 1), 0);
}

// What the host's reset keeps: a text of the environment a caller holds (a
// module reads its folder once), the failure handler the test runner set.
TEST_F(Host, TheResetKeepsTheEnvironmentsTextsAndTheFailureHandler) {
    // Long enough that a std::string would need separate memory for it, so the check after the
    // reset also covers a text stored that way.
    setenv("KVO_TEST_KEY", "a folder name longer than a short string", 1);
    setenv("KVO_PRIVATE_DATAPATH", "/tmp/x", 1);
    const char *held = KVOGetEnv("KVO_TEST_KEY");
    const char *path = CurOb_Privat_Datapath();
    std::string reported;
    kvo::host::Set_Script_Failure_Handler([&](const std::string &what) { reported = what; });
    kvo::host::Reset_Host();
    EXPECT_STREQ(held, "a folder name longer than a short string");
    EXPECT_STREQ(path, "/tmp/x");
    kvo::host::Report_Script_Failure("Fehler");
    EXPECT_EQ(reported, "Fehler");
    // The handler refers to the local variable reported, so it has to be removed before the test
    // returns.
    kvo::host::Set_Script_Failure_Handler(nullptr);
    unsetenv("KVO_TEST_KEY");
    unsetenv("KVO_PRIVATE_DATAPATH");
}

TEST_F(Host, CurrentObject) {
    unsetenv("KVO_APPLICATION_NUMBER");
    // The number used when the variable is not set; Set_Application_Number then takes its place.
    EXPECT_EQ(CurOb_Application_Number(), 127);
    kvo::host::Set_Application_Number(42);
    EXPECT_EQ(CurOb_Application_Number(), 42);
    unsetenv("KVO_PRIVATE_DATAPATH");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    setenv("KVO_PRIVATE_DATAPATH", "/tmp/x", 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/tmp/x");
    unsetenv("KVO_PRIVATE_DATAPATH");
}

TEST_F(Host, MessagesAreRecordedAndQuestionsScripted) {
    Init_Message();
    Set_Message_Title("Titel");
    Fill_Message("eins");
    Fill_Message("zwei");
    Draw_Message();
    ASSERT_EQ(Host_Log().messages.size(), 1u);
    EXPECT_EQ(Host_Log().messages[0].title, "Titel");
    EXPECT_EQ(Host_Log().messages[0].lines.size(), 2u);

    kvo::host::Script_Begin();
    // The scripted 0 differs from the default 1 passed to the question, so the answer can only
    // have come from the script.
    kvo::host::Script_Answer(0);
    Init_Message();
    Fill_Message("Frage?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    kvo::host::Script_End();
    EXPECT_TRUE(Host_Log().messages[1].question);

    // Without a script a headless question takes its default.
    Init_Message();
    EXPECT_EQ(Answer_is_Yes(1), 1);
}

TEST_F(Host, UnscriptedQuestionFailsInsteadOfHanging) {
    std::string failure;
    kvo::host::Set_Script_Failure_Handler([&](const std::string &what) { failure = what; });
    kvo::host::Script_Begin();
    Init_Message();
    Fill_Message("Speichern?");
    Answer_is_Yes(1);
    kvo::host::Script_End();
    // The report carries the question's own text, which tells the reader of a failed run where an
    // answer was missing.
    EXPECT_NE(failure.find("Speichern?"), std::string::npos);
}

TEST_F(Host, PrintMessageShowsTheFinishedTextAsText) {
    // The file name itself contains "%d". It must come out unchanged, which it would not if the
    // finished text were used as a format again.
    PrintMessage("Die Datei: %s kann nicht geöffnet werden"_cp, "50%d.INP");
    ASSERT_EQ(Host_Log().messages.size(), 1u);
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // the two letters "ff" would be read as part of it.
    EXPECT_EQ(Host_Log().messages[0].lines[0], std::string("Die Datei: 50%d.INP kann nicht ge\x94"
                                                           "ffnet werden"));
}

TEST_F(Host, FixedFontMetricsAndFontStack) {
    Init_RFont();
    PxExtent e = pxQTxX("abcd", 4);
    EXPECT_EQ(e.right - e.left, 4 * RFONT_WIDTH);
    // Pop_RFont puts the given font in force and Push_RFont goes back to the one before, so 4096
    // is followed by 0.
    Pop_RFont(4096);
    EXPECT_EQ(Current_RFont(), 4096);
    Push_RFont();
    EXPECT_EQ(Current_RFont(), 0);
    pxLine(1, 2, 3, 4);
    ASSERT_FALSE(Host_Log().pixelCalls.empty());
    EXPECT_EQ(Host_Log().pixelCalls.back(), "pxLine 1 2 3 4");
}

TEST_F(Host, ClockSeam) {
    kvo::host::Use_Fixed_Clock(1000);
    EXPECT_EQ(KVOClockMs(), 1000);
    // On the fixed clock a sleep only moves the time forward: 1000 and 250 give 1250 without
    // waiting.
    KVOSleep(250);
    EXPECT_EQ(KVOClockMs(), 1250);
    kvo::host::Use_Real_Clock();
}

TEST_F(Host, WindowsStyleNamesFindFilesWhateverTheirCase) {
    TempDir dir;
    mkdir((dir.path() + "/DATA").c_str(), 0755);
    mkdir((dir.path() + "/DATA/nad").c_str(), 0755);
    Write_File(dir.file("DATA/nad/standard.nad"), "x");
    // Each part of the path is matched on its own: DATA as written, NAD to nad, Standard.NAD to
    // standard.nad.
    const std::string windows = dir.path() + "\\DATA\\NAD\\Standard.NAD";
    EXPECT_EQ(Map_Host_Path(windows.c_str()), dir.path() + "/DATA/nad/standard.nad");
    // A file that does not exist yet keeps its given case where nothing matches.
    EXPECT_EQ(Map_Host_Path((dir.path() + "\\DATA\\NAD\\Neu.NAD").c_str()), dir.path() + "/DATA/nad/Neu.NAD");
    EXPECT_EQ(Map_Host_Path("relativ\\name.txt"), "relativ/name.txt");
    // Doubled separators and a folder missing below a matched one.
    EXPECT_EQ(Map_Host_Path((dir.path() + "//DATA/NAD//Neu/x.NAD").c_str()),
              dir.path() + "/DATA/nad/Neu/x.NAD");
    // Only the file's own case differs, in a folder found as written; a final
    // slash after a file is kept and finds the file as written.
    EXPECT_EQ(Map_Host_Path((dir.path() + "/DATA/nad/STANDARD.nad").c_str()),
              dir.path() + "/DATA/nad/standard.nad");
    EXPECT_EQ(Map_Host_Path((dir.path() + "/DATA/nad/standard.nad/").c_str()),
              dir.path() + "/DATA/nad/standard.nad/");
    EXPECT_EQ(Map_Host_Path((dir.path() + "/DATA/nad/Standard.NAD/").c_str()),
              dir.path() + "/DATA/nad/standard.nad/");
}

TEST_F(Host, DirectorySearch) {
    TempDir dir;
    Write_File(dir.file("a.NAD"), "");
    Write_File(dir.file("b.nad"), "");
    Write_File(dir.file("c.txt"), "");
    DOSFindRecord r;
    int found = 0;
    // A result of 0 means the record holds a file. The pattern ignores case, so a.NAD and b.nad
    // both count and c.txt does not.
    for (int rc = DOSFindFirstFile((dir.path() + "/*.NAD").c_str(), &r); rc == 0; rc = DOSFindNext(&r))
        ++found;
    DOSFindClose(&r);
    EXPECT_EQ(found, 2);
    EXPECT_NE(DOSFindFirstFile((dir.path() + "/nothing/*").c_str(), &r), 0);
    DOSFindClose(&r);
}

TEST_F(Host, ToolsRunWithAnArgumentVectorNoShell) {
    TempDir dir;
    // A shell would split this name at the blank and run what follows the semicolon, leaving a
    // file "pwned" in the current directory; the check below looks for it there.
    const std::string marker = dir.file("a b; touch pwned");
    const char *args[] = {"touch", marker.c_str(), nullptr};
    EXPECT_EQ(KVOSpawnv(0, "/usr/bin/touch", args), 0);
    EXPECT_TRUE(kvo::test::File_Exists(marker)); // one file, named as given
    EXPECT_FALSE(kvo::test::File_Exists("pwned"));
    const char *none[] = {"nothing", nullptr};
    // A tool that cannot be started gives -1, distinct from the 0 of a successful run.
    EXPECT_EQ(KVOSpawnv(0, dir.file("missing-tool").c_str(), none), -1);
}

TEST_F(Host, FindWindowByTitle) {
    // The number is how many characters are compared. "KVO-Werkzeug" has 12, so the window opened
    // below is found although its title goes on with "Auswahl".
    EXPECT_EQ(FindKVOWindow("KVO-Werkzeug", 12), 0);
    kvo::host::Open_Window("KVO-Werkzeug Auswahl");
    EXPECT_NE(FindKVOWindow("KVO-Werkzeug", 12), 0);
}

} // namespace

TEST_F(Host, CopyFileNeverWritesThroughALinkBesideItsTarget) {
    TempDir dir;
    Write_File(dir.file("from.txt"), "new");
    Write_File(dir.file("elsewhere.txt"), "keep");
    // The old fixed temporary name, and the target itself, planted as links.
    ASSERT_EQ(symlink(dir.file("elsewhere.txt").c_str(), dir.file("to.txt.kvotmp").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("elsewhere.txt").c_str(), dir.file("to.txt").c_str()), 0);
    // The copy has to replace the link at the target with a file of its own. Writing through
    // either link would change elsewhere.txt, which is why its content is read again.
    EXPECT_EQ(KVOCopyFile(dir.file("from.txt").c_str(), dir.file("to.txt").c_str(), 0), 1);
    EXPECT_EQ(kvo::test::Read_File(dir.file("to.txt")), "new");
    EXPECT_EQ(kvo::test::Read_File(dir.file("elsewhere.txt")), "keep");
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(dir.file("to.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}
