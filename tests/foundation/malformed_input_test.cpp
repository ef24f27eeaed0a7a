// Malformed version files and control-word files: an over-long line, a file
// of another kind, bytes that are no text. The readers keep to their sizes
// and give what the well-formed part of the file says.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/asciifile.h"
#include "foundation/version.h"
#include "support/support.h"

namespace {

class MalformedVersionFile : public kvo::test::HostTest {
  protected:
    void TearDown() override {
        unsetenv("EXEC");
        Reset_Version_Globals();
        HostTest::TearDown();
    }
    kvo::test::TempDir exec;
};

TEST_F(MalformedVersionFile, KeepsTheStartOfTheFirstLineAndOnlyRealPatchLevels) {
    const std::string longTitle(300, 'x');
    struct Case {
        const char *what;
        std::string file;
        std::string text; // of Read_Version_Text
        int second;       // the year-like number of the last token
    };
    const Case cases[] = {
        // The patch level makes "04.25a" "04.2bc": month 4, year-like number 2.
        {"well-formed", "Kaldo Version 04.25a\n<bc\n", "Kaldo Version 04.2bc", 2},
        // The line is cut at 255 characters; the '<' in its rest is no patch level.
        {"first line of 300 characters", longTitle + " 04.25a <zz\n", longTitle.substr(0, 255), 0},
        {"Windows line ends", "Kaldo Version 04.25a\r\n<bc\r\n", "Kaldo Version 04.2bc", 2},
        {"an annex file",
         "NAD/Version 1\n\n 19 \xAE"
         "EC-Standardparameter\xAF 0\n",
         "NAD/Version 1", 0},
        {"no text", std::string("\0\x01\x02<", 4) + "\n", "", 0},
        // A file longer than any version file: its first line is read as from a short one.
        {"5000 bytes", "Kaldo Version 04.25a\n<bc\n" + std::string(5000, 'y') + "\n", "Kaldo Version 04.2bc", 2},
    };
    setenv("EXEC", exec.path().c_str(), 1);
    mkdir(exec.file("KALD").c_str(), 0755);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::Write_File(exec.file("KALD/VERSION"), c.file);
        const char *text = Read_Version_Text("KALD");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.text);
        EXPECT_EQ(Get_Program_Version_Number("KALD"), c.second);
    }
}

TEST(MalformedControlWordFile, ReadsTheWellFormedRowsAndKeepsToItsBuffers) {
    const std::string longName(400, 'N');
    struct Case {
        const char *what;
        std::string file;
        int rows;
        double lastA; // A of the last row read
    };
    const Case cases[] = {
        {"a word where a number belongs", "#S\n400 80 Lk 1\n410 x\n420 90\n", 1, 400},
        // The line is read in pieces of 255 characters; the next piece is no number and ends the reading.
        {"a name of 400 characters", "#S\n400 80 " + longName + "\n410 85 Lk 2\n", 1, 400},
        {"no section S", "#B\n1 2\n3 4\n", 0, 0},
        {"bytes that are no text", std::string("#S\n\x01\x02\0\n400 80\n", 13), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::TempDir dir;
        kvo::test::Write_File(dir.file("f.txt"), c.file);
        std::FILE *f = std::fopen(dir.file("f.txt").c_str(), "r");
        ASSERT_NE(f, nullptr);
        double values[2 * 4] = {};
        char names[41 * 4];
        std::memset(names, '#', sizeof names);
        int rows = -1;
        Read_Control_Word_Section(f, values, 2, 2, 8, names, 41, 'S', &rows);
        std::fclose(f);
        EXPECT_EQ(rows, c.rows);
        if (c.rows > 0) {
            EXPECT_DOUBLE_EQ(values[2 * (c.rows - 1)], c.lastA);
        }
        for (int r = 0; r < rows; ++r)
            EXPECT_LE(std::strlen(names + 41 * r), 40u); // terminated inside its slot
    }
}

} // namespace
