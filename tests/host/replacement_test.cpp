/*
 * Checks that a file written through the replacement calls ends up either wholly new or as it was.
 * The first test runs a table of cases through Replace_File_Contents, each in a fresh temporary
 * folder, and compares the result code, the folder's names, the bytes and the permissions. The
 * second takes the longer path, Begin, writing to the stream, then Commit, to compare two
 * spellings of a file name. The umask and the rename hook outlast a call, so the first test puts
 * both back.
 */
#include "host/base/replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/support.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::TempDir;
using kvo::test::Write_File;

// Sorted because a directory iterator promises no order, and the result is compared with a literal
// list.
std::vector<std::string> Names_In(const TempDir &dir) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Permission bits without the file type; 0 when stat fails, which no row of the table expects.
mode_t Mode_Of(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

int Refused_Rename(const char *, const char *) { return -1; }

// Every whole-file writer of the host and its tools (page, screen image,
// bitmap, font atlas) goes through this call: the old file or the new one,
// never a half one, and no temporary file left beside it.
TEST(Replacement, WholeFileIsReplacedOrTheOldOneStaysWithoutATemporary) {
    // The defaults describe a successful write to a free name, so a row states just what differs.
    struct Case {
        const char *what;
        const char *oldBytes = nullptr; // null: no file at the name
        mode_t oldMode = 0644;
        bool folderAtName = false;
        bool renameFails = false;
        int result = 0;
        const char *afterwards = "neu"; // the file's bytes afterwards (null: none)
        mode_t modeAfterwards = 0644;
    };
    // With 022 a file created as 0666 comes out as 0644, whatever mask the test run was started
    // with.
    const mode_t mask = umask(022);
    // A rename may replace a read-only file where the folder is writable, so the 0444 row cannot
    // rely on rename to refuse.
    const std::vector<Case> cases = {
        {.what = "a new file gets the usual permissions", .modeAfterwards = 0644},
        {.what = "an old file keeps its permissions",
         .oldBytes = "alt",
         .oldMode = 0640,
         .modeAfterwards = 0640},
        {.what = "a rename that fails",
         .oldBytes = "alt",
         .renameFails = true,
         .result = 1,
         .afterwards = "alt"},
        {.what = "a file marked read-only",
         .oldBytes = "alt",
         .oldMode = 0444,
         .result = 1,
         .afterwards = "alt",
         .modeAfterwards = 0444},
        {.what = "a folder at the name", .folderAtName = true, .result = 1, .afterwards = nullptr},
    };
    for (const Case &c : cases) {
        TempDir dir;
        const std::string path = dir.file("bild.png");
        if (c.oldBytes) {
            Write_File(path, c.oldBytes);
            // chmod ignores the umask, so the old file gets exactly the mode of its row.
            chmod(path.c_str(), c.oldMode);
        }
        if (c.folderAtName) std::filesystem::create_directory(path);
        Set_Replacement_Rename(c.renameFails ? Refused_Rename : nullptr);
        EXPECT_EQ(Replace_File_Contents(path, "neu", 3), c.result) << c.what;
        Set_Replacement_Rename(nullptr);
        EXPECT_EQ(Names_In(dir), std::vector<std::string>{"bild.png"}) << c.what;
        if (c.afterwards) {
            EXPECT_EQ(Read_File(path), c.afterwards) << c.what;
            EXPECT_EQ(Mode_Of(path), c.modeAfterwards) << c.what;
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << c.what;
        }
    }
    umask(mask);
    TempDir dir;
    EXPECT_EQ(Replace_File_Contents(dir.file("kein/ordner.png"), "neu", 3), 1);
    EXPECT_EQ(Replace_File_Contents(dir.file("leer.png"), nullptr, 0), 0);
    EXPECT_EQ(Read_File(dir.file("leer.png")), "");
}

// The host's form of a name finds a file whatever its case; a path of this
// system names exactly one file.
TEST(Replacement, OnlyTheHostsFormOfANameIsMatchedByCase) {
    TempDir dir;
    Write_File(dir.file("KALD_01.HTML"), "alt");
    ReplacementFile file;
    ASSERT_NE(Begin_Unmapped_Replacement_File(&file, dir.file("kald_01.html"), "w"), nullptr);
    std::fputs("neu", file.stream);
    EXPECT_EQ(Commit_Replacement_File(&file), 0);
    // Both spellings now exist side by side, which takes a case-sensitive file system.
    EXPECT_EQ(Read_File(dir.file("KALD_01.HTML")), "alt");
    EXPECT_EQ(Read_File(dir.file("kald_01.html")), "neu");

    // Without the exact name in the folder, the upper-case file is the one left to match.
    std::filesystem::remove(dir.file("kald_01.html"));
    ASSERT_NE(Begin_Replacement_File(&file, (dir.path() + "\\kald_01.html").c_str(), "w"), nullptr);
    std::fputs("neu", file.stream);
    EXPECT_EQ(Commit_Replacement_File(&file), 0);
    EXPECT_EQ(Read_File(dir.file("KALD_01.HTML")), "neu");
    EXPECT_EQ(Names_In(dir), std::vector<std::string>{"KALD_01.HTML"});
}

} // namespace
