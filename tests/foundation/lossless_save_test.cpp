// Replacing a file loses nothing: a save killed between writing and renaming
// leaves the old file whole, and one that runs out of disk leaves the old
// file, no temporary file and reports the failure.
#include <gtest/gtest.h>

#include <string>

#include "foundation/files.h"
#include "support/lossless_save.h"
#include "support/support.h"

namespace {

using kvo::savetest::Disk;
using kvo::savetest::Run_Save_In_Child;

const std::string kOld = "old content, the engineer's last save\n";
const std::string kNew(400, 'n'); // more than the full disk takes

int Replace(const std::string &path) {
    ReplacementFile out;
    if (Begin_Replacement_File(&out, path.c_str(), "w") == nullptr) return 9;
    std::fputs(kNew.c_str(), out.stream);
    return Commit_Replacement_File(&out);
}

int Copy(const std::string &from, const std::string &to) { return Copy_File(from.c_str(), to.c_str()); }

TEST(LosslessSave, ReplacementFileKeepsTheOldFileUntilTheNewOneIsComplete) {
    struct Case {
        const char *what;
        bool die;
        Disk disk;
        int result;          // of the child: -1 killed
        const char *content; // of the target afterwards: "old" or "new"
        bool temporaryLeft;  // the killed save leaves its finished temporary file
    };
    const Case cases[] = {
        {"killed at the rename", true, Disk::Ample, -1, "old", true},
        {"full disk", false, Disk::Full, 1, "old", false},
        {"complete", false, Disk::Ample, 0, "new", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::test::TempDir dir;
        const std::string target = dir.file("POS_01.INP");
        kvo::test::Write_File(target, kOld);
        EXPECT_EQ(Run_Save_In_Child([&] { return Replace(target); }, c.die, c.disk), c.result);
        EXPECT_EQ(kvo::test::Read_File(target), std::string(c.content) == "old" ? kOld : kNew);
        const auto others = kvo::savetest::Other_Files(dir.path(), {"POS_01.INP"});
        ASSERT_EQ(others.size(), c.temporaryLeft ? 1u : 0u);
        if (c.temporaryLeft) {
            EXPECT_EQ(kvo::test::Read_File(dir.file(others[0])), kNew);
        }
    }
}

TEST(LosslessSave, FileCopyOntoAFullDiskKeepsTheOldCopy) {
    kvo::test::TempDir dir;
    kvo::test::Write_File(dir.file("log.EXP"), kNew);
    kvo::test::Write_File(dir.file("log_TMP.EXP"), kOld);
    EXPECT_EQ(Run_Save_In_Child([&] { return Copy(dir.file("log.EXP"), dir.file("log_TMP.EXP")); }, false,
                                Disk::Full),
              1);
    EXPECT_EQ(kvo::test::Read_File(dir.file("log_TMP.EXP")), kOld);
    EXPECT_TRUE(kvo::savetest::Other_Files(dir.path(), {"log.EXP", "log_TMP.EXP"}).empty());
}

} // namespace
