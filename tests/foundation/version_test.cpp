/*
 * Checks how program versions are read, compared and enforced. Version texts come from a VERSION
 * file in a program's directory below the folder named by EXEC, and numbers parsed from them
 * decide the order of two lines. A separate check refuses input files newer than the program and
 * reports this through the host's message log. Results also land in globals and environment
 * variables, so the fixture resets the globals around each test and the order of calls within a
 * test matters.
 */
#include "foundation/version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/session.h"
#include "host/env.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::test::TempDir;
using kvo::test::Write_File;

// Starts and ends each test with reset version and session globals. The base fixture is set up
// first and torn down last, so the resets run while it is active.
class Versions : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Version_Globals();
        Reset_Session_Globals();
    }
    void TearDown() override {
        // The environment belongs to the whole process; a leftover EXEC would reach later tests
        // that expect it to be unset.
        unsetenv("EXEC");
        Reset_Version_Globals();
        Reset_Session_Globals();
        HostTest::TearDown();
    }
    // EXEC\<directory>\VERSION with the given bytes.
    void Write_Version(const TempDir &exec, const std::string &directory, const std::string &bytes) {
        mkdir(exec.file(directory).c_str(), 0755);
        Write_File(exec.file(directory + "/VERSION"), bytes);
        setenv("EXEC", exec.path().c_str(), 1);
    }
};

const char *const kInputNewer = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                                "Bitte aktualisieren Sie das Programm.";
const char *const kImportNewer = "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                                 "Bitte fordern Sie eine neue Programmversion an.";

// A result of 1 accepts the file and 0 refuses it. File 5 against program 4 is refused, while 3
// and 4 pass; 9999 and 12000 also pass although they are larger. A refresh run changes just the
// message, not the result.
TEST_F(Versions, NewerFilesAreRefusedWithTheirMessage) {
    struct Case {
        int file, program, import, refresh;
        int result;
        const char *message;
    };
    const Case cases[] = {
        {5, 4, 0, 0, 0, kInputNewer}, {5, 4, 1, 0, 0, kImportNewer}, {4, 4, 0, 0, 1, nullptr},
        {3, 4, 1, 0, 1, nullptr},     {9999, 4, 1, 0, 1, nullptr},   {12000, 4, 0, 0, 1, nullptr},
        {5, 4, 0, 1, 0, nullptr}, // a refresh run shows nothing
        {5, 4, 1, 1, 0, nullptr},
    };
    for (const auto &c : cases) {
        // The log collects across calls, so without clearing it a message from an earlier case
        // would be counted again.
        kvo::host::Host_Log().messages.clear();
        refreshMode = c.refresh;
        EXPECT_EQ(Check_File_Version(c.file, c.program, c.import), c.result) << c.file << " " << c.import;
        const auto &messages = kvo::host::Host_Log().messages;
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            // The whole message arrives as one entry with line breaks inside it, not as one entry
            // per line.
            EXPECT_EQ(messages[0].lines, std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(messages.empty()) << c.file << " " << c.import << " " << c.refresh;
        }
    }
}

TEST_F(Versions, VersionTextOfAProgramDirectory) {
    TempDir exec;
    EXPECT_EQ(Read_Version_Text("KALD"), nullptr); // no EXEC
    Write_Version(exec, "KALD", "Version 04.25a\n<bc\n");
    ASSERT_NE(Read_Version_Text("KALD"), nullptr);
    // A patch line starts with < and its two characters replace the last two of the version line:
    // 04.25a loses "5a" and gains "bc", giving 04.2bc.
    EXPECT_STREQ(Read_Version_Text("KALD"), "Version 04.2bc");
    // Written on Windows, several patches (the last wins), no final line feed.
    Write_Version(exec, "STAT", "Stand 03.24xy\r\n<ab x <cd\r\nnothing\r\n<ef");
    EXPECT_STREQ(Read_Version_Text("STAT"), "Stand 03.24ef");
    Write_Version(exec, "ONE", "Version 1.25"); // one line without a line feed keeps its characters
    EXPECT_STREQ(Read_Version_Text("ONE"), "Version 1.25");
    Write_Version(exec, "EMPTY", "");
    // An empty file gives an empty text, which callers can tell from the null pointer returned for
    // a missing file.
    EXPECT_STREQ(Read_Version_Text("EMPTY"), "");
    EXPECT_EQ(Read_Version_Text("MISSING"), nullptr);

    Write_Version(exec, "P", "Kaldo 10.24.b\n");
    // The version number is the second one, 24 out of 10.24, and it is also stored in the global.
    EXPECT_EQ(Get_Program_Version_Number("P"), 24);
    EXPECT_EQ(programVersionNumber, 24);
    EXPECT_EQ(Get_Program_Version_Number("MISSING"), 24); // the previous number
    // The file exists but holds no number, so the stored 24 is overwritten with 0. A missing file,
    // by contrast, keeps it.
    EXPECT_EQ(Get_Program_Version_Number("EMPTY"), 0);
    EXPECT_EQ(programVersionNumber, 0);
}

TEST_F(Versions, VersionLinesParseAndCompare) {
    struct Parse {
        const char *line;
        int first, second;
        const char *suffix;
    };
    const Parse parses[] = {
        {"x 12.24.a", 12, 24, "a"},  {"Version 04.25a", 4, 25, "???"}, // no separator before the suffix
        {"v 1.2.abcd", 1, 2, "abc"}, {"nothing", 0, 0, "???"},
        {" 05.25.a", 0, 0, "???"}, // a blank at position 0 does not count
    };
    for (const auto &p : parses) {
        int first = -1, second = -1;
        // Filled without a terminator, so the check of suffix[3] proves the parser writes one. The
        // length is read with a limit of 4 for the same reason.
        char suffix[4] = {'z', 'z', 'z', 'z'};
        Parse_Version_Line(p.line, &first, &second, suffix);
        EXPECT_EQ(first, p.first) << p.line;
        EXPECT_EQ(second, p.second) << p.line;
        EXPECT_EQ(std::string(suffix, strnlen(suffix, 4)), p.suffix) << p.line;
        EXPECT_EQ(suffix[3], '\0') << p.line;
    }
    // Each output may be null when the caller does not need it.
    Parse_Version_Line("x 1.2.a", nullptr, nullptr, nullptr);

    struct Compare {
        const char *a;
        const char *b;
        int result;
    };
    // After the second number come the first number and then the suffix: 24 against 25 gives -1
    // although 12 exceeds 1. The text before the numbers plays no part, so "y" and "x" compare
    // equal.
    const Compare compares[] = {
        {"x 12.24.a", "x 01.25.a", -1}, // the second number decides first
        {"x 01.25.a", "x 12.24.a", 1},  {"x 02.25.a", "x 01.25.a", 1},
        {"x 01.25.b", "x 01.25.a", 1},  {"y 01.25.a", "x 01.25.a", 0},
    };
    for (const auto &c : compares)
        EXPECT_EQ(Compare_Version_Lines(c.a, c.b), c.result) << c.a << " " << c.b;
}

TEST_F(Versions, EditionSwitchesAndTheAnnexVersionKey) {
    EXPECT_EQ(Get_Norm_Edition_Switch(), 1); // DIN 1045-1 of 2001/2005 at start
    EXPECT_EQ(Get_Ec3_Edition_Switch(), 0);
    EXPECT_EQ(Get_Norm_Title_Value(), 0);
    Set_Norm_Edition_Switch(0);
    Set_Ec3_Edition_Switch(1);
    Set_Norm_Title_Value(3);
    EXPECT_EQ(normEditionSwitch, 0);
    EXPECT_EQ(Get_Ec3_Edition_Switch(), 1);
    EXPECT_EQ(Get_Norm_Title_Value(), 3);

    unsetenv("KVO_EC2_NAD_Version");
    // The first argument becomes part of the variable's name and the second its text value, so 2
    // and 7 set KVO_EC2_NAD_Version to "7".
    EXPECT_EQ(Set_Nad_Version_Env(2, 7), 1);
    ASSERT_NE(KVOGetEnv("KVO_EC2_NAD_Version"), nullptr);
    EXPECT_STREQ(KVOGetEnv("KVO_EC2_NAD_Version"), "7");
    // The value 100 and the key number 10 are both refused with 0, and the variable set before
    // keeps its "7".
    EXPECT_EQ(Set_Nad_Version_Env(2, 100), 0);
    EXPECT_EQ(Set_Nad_Version_Env(10, 1), 0);
    EXPECT_STREQ(KVOGetEnv("KVO_EC2_NAD_Version"), "7");
    EXPECT_EQ(KVOGetEnv("KVO_EC10_NAD_Version"), nullptr);

    ec3NadVersion = 4;
    // One call clears three places: the global, the edition switch set to 1 above, and the
    // environment variable, which becomes "0" rather than being removed.
    Reset_Ec3_Nad_Version();
    EXPECT_EQ(ec3NadVersion, 0);
    EXPECT_EQ(Get_Ec3_Edition_Switch(), 0);
    EXPECT_STREQ(KVOGetEnv("KVO_EC3_NAD_Version"), "0");
    unsetenv("KVO_EC2_NAD_Version");
    unsetenv("KVO_EC3_NAD_Version");
}

} // namespace
