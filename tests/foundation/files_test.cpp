/*
 * Runs the file helpers against real files, mostly in a temporary folder of the test's own, and
 * often counts what is left there so that a stray temporary file fails the test. Data-file calls
 * append a suffix to one shared prefix, which must be set first. A replacement is begun, written
 * through its stream and then committed or abandoned; the old file stays in place until the commit
 * succeeds. For sets of files, Begin_Set and Commit_Set follow that path while Failing_Rename
 * breaks it at a chosen step.
 */
#include "foundation/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/env.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::TempDir;
using kvo::test::Write_File;

class Files : public kvo::test::HostTest {
  protected:
    // TEMP and the data-file state outlive a test, so they are put back here, which also happens
    // when a failed ASSERT ends the test body early.
    void TearDown() override {
        Reset_Data_Files();
        unsetenv("TEMP");
        HostTest::TearDown();
    }
};

// Counts every entry the search returns. The folder case of the set test relies on a subfolder
// being counted, and all callers rely on "." and ".." being left out.
int Count_Files(const TempDir &dir) {
    int n = 0;
    DOSFindRecord record{};
    for (int r = DOSFindFirstFile((dir.path() + "/*").c_str(), &record); r == 0; r = DOSFindNext(&record))
        ++n;
    DOSFindClose(&record);
    return n;
}

std::string Current_Directory() {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? cwd : "";
}

TEST_F(Files, PrefixSetsTheFolder) {
    struct Case {
        const char *id;
        std::string folder;
    };
    // The folder is the part before the last separator, without that separator. A bare drive keeps
    // its colon, and an id without any folder stands for the current directory.
    const Case cases[] = {
        {"D:\\P\\B1", "D:\\P"},
        {"D:B1", "D:"},
        {"B1", Current_Directory()},
        {"/tmp/pos/B1", "/tmp/pos"},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Set_Data_File_Prefix(c.id), nullptr) << c.id;
        EXPECT_STREQ(Get_Data_File_Prefix(), c.id);
        EXPECT_EQ(Get_Data_File_Folder(), c.folder) << c.id;
    }
    // The entry point's failure path: no usable id, the prefix stays.
    const std::string tooLong(261, 'x');
    EXPECT_EQ(Set_Data_File_Prefix(nullptr), nullptr);
    EXPECT_EQ(Set_Data_File_Prefix(""), nullptr);
    EXPECT_EQ(Set_Data_File_Prefix(tooLong.c_str()), nullptr);
    // The three refused calls leave the last accepted prefix from the table in force.
    EXPECT_STREQ(Get_Data_File_Prefix(), "/tmp/pos/B1");
    // 260 characters is the longest id accepted, one less than the refused one above.
    EXPECT_NE(Set_Data_File_Prefix(std::string(260, 'x').c_str()), nullptr);
}

TEST_F(Files, NamesNeverExceed260Characters) {
    TempDir dir;
    // 258 + ".EXP" = 262 characters: too long for every data-file operation.
    std::string prefix = dir.path() + "/";
    // Pads to exactly 258 characters, however long the path of the temporary folder is.
    prefix += std::string(258 - prefix.size(), 'p');
    ASSERT_EQ(prefix.size(), 258u);
    ASSERT_NE(Set_Data_File_Prefix(prefix.c_str()), nullptr);
    // The calls report the same refusal in different ways: null for a stream or name, 0 from Has
    // and Rename, 1 from Remove and -1 where a count is expected.
    EXPECT_EQ(Open_Data_File(".EXP", "w"), nullptr);
    EXPECT_EQ(Get_Data_File_Name(".EXP"), nullptr);
    EXPECT_EQ(Has_Data_File(".EXP"), 0);
    EXPECT_EQ(Remove_Data_File(".EXP"), 1);
    // The new name would fit with 260 characters, but the old one has 262, so the rename is
    // refused.
    EXPECT_EQ(Rename_Data_File(".EXP", ".E"), 0);
    EXPECT_EQ(Remove_Matching_Files(".E*"), -1);
    char name[300];
    // The last argument is the buffer size including the terminator. 262 characters need 263
    // bytes, which fit into 300; with 260 only 259 characters remain.
    EXPECT_EQ(Build_Data_File_Name(name, ".EXP", 300), name);
    EXPECT_EQ(std::string(name), prefix + ".EXP");
    EXPECT_EQ(Build_Data_File_Name(name, ".EXP", 260), nullptr);
    EXPECT_EQ(std::strlen(name), 259u);                 // cut, but terminated
    EXPECT_EQ(Get_Data_File_Name(".E"), prefix + ".E"); // 260 characters are fine
}

TEST_F(Files, DataFilesOfThePosition) {
    TempDir dir;
    ASSERT_NE(Set_Data_File_Prefix((dir.path() + "/B1").c_str()), nullptr);
    std::FILE *f = Open_Data_File("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("input\n", f);
    std::fclose(f);
    EXPECT_EQ(Has_Data_File("_01.INP"), 1);
    // Copying and renaming data files return 1 for success, the reverse of Copy_File and
    // Remove_Data_File, which return 0.
    EXPECT_EQ(Copy_Data_File("_01.INP", "_02.INP", 0), 1);
    EXPECT_EQ(Read_File(dir.file("B1_02.INP")), "input\n");
    EXPECT_EQ(Rename_Data_File("_02.INP", "_03.INP"), 1);
    EXPECT_FALSE(File_Exists(dir.file("B1_02.INP")));
    Write_File(dir.file("B1_01.BAK"), "x");
    Write_File(dir.file("C1_01.INP"), "other position");
    // The pattern is appended to the prefix, so it matches B1_01.INP and B1_03.INP. The .BAK file
    // differs in its ending and C1_01.INP in its prefix.
    EXPECT_EQ(Remove_Matching_Files("_0?.INP"), 2);
    EXPECT_TRUE(File_Exists(dir.file("B1_01.BAK")));
    EXPECT_TRUE(File_Exists(dir.file("C1_01.INP")));
    EXPECT_EQ(Has_Data_File("_01.INP"), 0);
    EXPECT_EQ(Remove_Data_File("_01.BAK"), 0);
    // The file is already gone, and removing a missing file counts as a failure.
    EXPECT_EQ(Remove_Data_File("_01.BAK"), 1);
}

TEST_F(Files, TemporaryFilesAreCreatedExclusivelyInTemp) {
    TempDir dir;
    setenv("TEMP", dir.path().c_str(), 1);
    char a[261], b[261];
    // Making a name also creates the file, which reserves it; that is why the second name differs
    // and why both files are still counted at the end.
    ASSERT_EQ(Make_Temp_File_Name(a), a);
    ASSERT_EQ(Make_Temp_File_Name(b), b);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(dir.path() + "/KVO", 0), 0u) << a;
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);

    std::FILE *slots[kTempFileSlots];
    for (auto &s : slots)
        ASSERT_NE(s = Open_Temp_File("w+"), nullptr);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr); // all five in use
    std::FILE *foreign = std::tmpfile();
    ASSERT_NE(foreign, nullptr);
    // The stream occupies no slot, so the call returns 0 and must leave it to its owner.
    EXPECT_EQ(Close_Temp_File(foreign), 0);
    EXPECT_GE(std::fputs("still open", foreign), 0); // not closed by the call
    // fputs may only fill the buffer. The flush has to reach the descriptor, so it would fail if
    // that had been closed.
    EXPECT_EQ(std::fflush(foreign), 0);
    std::fclose(foreign);
    for (auto *s : slots)
        EXPECT_EQ(Close_Temp_File(s), 1);
    // The slot files are gone; the two reserved names remain for their users.
    EXPECT_EQ(Count_Files(dir), 2);
}

TEST_F(Files, NumberReaders) {
    TempDir dir;
    Write_File(dir.file("n.txt"), "1 0x10 010 x 5\n2.5 -1e2 abc 4\r\n7 8\n9\n");
    std::FILE *f = std::fopen(dir.file("n.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    int ints[5] = {9, 9, 9, 9, 9};
    // The base follows the prefix: 0x10 gives 16 and 010 gives 8. At "x" the conversion stops, so
    // the 5 is not stored and the remaining elements become 0. The result says that a line was
    // read, not how many numbers it held.
    EXPECT_EQ(Read_Line_Ints(f, ints, 5), 1);
    EXPECT_EQ(std::vector<int>(ints, ints + 5), (std::vector<int>{1, 16, 8, 0, 0}));
    double d[4] = {9, 9, 9, 9};
    // The first call used up its whole line, including the unread "x 5", so this one starts at
    // 2.5. The 4 after "abc" is dropped in the same way.
    EXPECT_EQ(Read_Line_Doubles(f, d, 4), 1);
    EXPECT_EQ(std::vector<double>(d, d + 4), (std::vector<double>{2.5, -100, 0, 0}));
    // Across line ends, up to the first failure.
    double s[4];
    // Here the result is the count: 7, 8 and 9 are found on two lines, then the stream ends and
    // the last element is set to 0.
    EXPECT_EQ(Scan_Doubles(f, s, 4), 3);
    EXPECT_EQ(std::vector<double>(s, s + 4), (std::vector<double>{7, 8, 9, 0}));
    EXPECT_EQ(Read_Line_Doubles(f, d, 2), 0); // end of the stream
    EXPECT_EQ(d[0], 0);
    std::fclose(f);
    // A null stream behaves like an ended one, and the array is still cleared.
    EXPECT_EQ(Read_Line_Ints(nullptr, ints, 2), 0);
    EXPECT_EQ(ints[0], 0);
    EXPECT_EQ(Scan_Ints(nullptr, ints, 2), 0);
}

TEST_F(Files, CopyAndReplaceKeepTheOldFileOnFailure) {
    TempDir dir;
    const std::string text = "eins zwei\r\nzwei drei zwei\nohne Zeilenende";
    Write_File(dir.file("a.txt"), text);
    EXPECT_EQ(Copy_File(dir.file("a.txt").c_str(), dir.file("b.txt").c_str()), 0);
    EXPECT_EQ(Read_File(dir.file("b.txt")), text);
    EXPECT_EQ(Copy_File(dir.file("missing.txt").c_str(), dir.file("c.txt").c_str()), 1);
    EXPECT_FALSE(File_Exists(dir.file("c.txt")));
    EXPECT_EQ(Copy_File(dir.file("a.txt").c_str(), dir.file("no/such/dir.txt").c_str()), 1);

    // The result is the number of replacements over all lines, one in the first and two in the
    // second. The \r\n and the missing final line end must survive the rewrite.
    EXPECT_EQ(Replace_Text_In_File(dir.file("b.txt").c_str(), "zwei", "2"), 3);
    EXPECT_EQ(Read_File(dir.file("b.txt")), "eins 2\r\n2 drei 2\nohne Zeilenende");
    // A line longer than any fixed line buffer is replaced whole.
    const std::string longLine(3000, 'a');
    Write_File(dir.file("l.txt"), longLine + "\n");
    EXPECT_EQ(Replace_Text_In_File(dir.file("l.txt").c_str(), "a", "bb"), 3000);
    EXPECT_EQ(Read_File(dir.file("l.txt")), std::string(6000, 'b') + "\n");

    // -1 marks an empty search text, a null path or a missing file, and so cannot be mistaken for
    // a count.
    EXPECT_EQ(Replace_Text_In_File(dir.file("b.txt").c_str(), "", "x"), -1);
    EXPECT_EQ(Replace_Text_In_File(nullptr, "a", "x"), -1);
    EXPECT_EQ(Replace_Text_In_File(dir.file("missing.txt").c_str(), "a", "x"), -1);
    // Only the three files are left: no temporary files.
    EXPECT_EQ(Count_Files(dir), 3);

    // A write that cannot complete leaves the old file.
    ReplacementFile out;
    ASSERT_NE(Begin_Replacement_File(&out, dir.file("a.txt").c_str(), "w"), nullptr);
    std::fputs("half", out.stream);
    Abandon_Replacement_File(&out);
    EXPECT_EQ(Read_File(dir.file("a.txt")), text);
}

// Writes each (name, bytes) into a replacement file of the set.
std::vector<ReplacementFile> Begin_Set(const TempDir &dir, const std::vector<std::string> &names,
                                       const std::string &bytes) {
    // The vector gets its full size at once, so no element moves after Begin_Replacement_File has
    // filled it. The streams are still open on return, and the caller has to commit or abandon
    // them.
    std::vector<ReplacementFile> set(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_NE(Begin_Replacement_File(&set[i], dir.file(names[i]).c_str(), "w"), nullptr);
        if (set[i].stream) std::fputs(bytes.c_str(), set[i].stream);
    }
    return set;
}

int Commit_Set(std::vector<ReplacementFile> &set, ReplacementOutcome *outcome) {
    // The pointers keep the order of the names, so failedIndex in the outcome is also an index
    // into the caller's list of names.
    std::vector<ReplacementFile *> pointers;
    for (auto &f : set)
        pointers.push_back(&f);
    return Commit_Replacement_Files(pointers.data(), static_cast<int>(pointers.size()), outcome);
}

// The rename hook is a plain function without a context argument, so its counter and target have
// to be globals.
int renameCalls = 0;
int failAtRename = 0;
// Fails the failAtRename-th rename of a commit (1-based), as a file of another
// user in a shared folder does.
int Failing_Rename(const char *from, const char *to) {
    // Only the one matching call fails. Later renames go through, including any that a commit
    // needs to put old files back.
    if (++renameCalls == failAtRename) return -1;
    return std::rename(from, to);
}

TEST_F(Files, SetOfFilesIsReplacedTogetherOrNotAtAll) {
    const std::vector<std::string> names = {"p.OLI", "p.SPF", "p.INP"};
    struct Case {
        const char *what;
        int failAt = 0;             // a rename that fails (0: none)
        mode_t inputMode = 0644;    // of the old input file
        bool inputIsFolder = false; // a folder stands at the input's name
        bool replaced = false;      // all three hold the new bytes
        ReplacementProblem problem = ReplacementProblem::None;
        int failedIndex = -1;
    };
    const Case cases[] = {
        {.what = "all can be replaced", .replaced = true},
        {.what = "the last rename fails",
         .failAt = 3,
         .problem = ReplacementProblem::RenameFailed,
         .failedIndex = 2},
        {.what = "the second rename fails",
         .failAt = 2,
         .problem = ReplacementProblem::RenameFailed,
         .failedIndex = 1},
        // Root could write it, but the user marked it read-only.
        {.what = "read-only input file",
         .inputMode = 0444,
         .problem = ReplacementProblem::ReadOnly,
         .failedIndex = 2},
        {.what = "a folder at the input's name",
         .inputIsFolder = true,
         .problem = ReplacementProblem::NotAFile,
         .failedIndex = 2},
    };
    for (const Case &c : cases) {
        TempDir dir;
        for (const auto &name : names)
            if (!(c.inputIsFolder && name == "p.INP")) Write_File(dir.file(name), "old " + name);
        if (c.inputIsFolder) ::mkdir(dir.file("p.INP").c_str(), 0755);
        ::chmod(dir.file("p.INP").c_str(), c.inputIsFolder ? 0755 : c.inputMode);
        // The count must start at 0 for each case, or renames of the previous case would shift the
        // failing one.
        renameCalls = 0;
        failAtRename = c.failAt;
        // The hook is installed only when a failure is wanted; null selects the normal rename.
        Set_Replacement_Rename(c.failAt ? Failing_Rename : nullptr);
        auto set = Begin_Set(dir, names, "new");
        ReplacementOutcome outcome;
        EXPECT_EQ(Commit_Set(set, &outcome), c.replaced ? 0 : 1) << c.what;
        EXPECT_EQ(outcome.problem, c.problem) << c.what;
        // When the third rename fails, index 2 is reported, and when the second fails, index 1.
        // The files are therefore renamed in the order of the list, one hooked rename each up to
        // the failure.
        EXPECT_EQ(outcome.failedIndex, c.failedIndex) << c.what;
        for (const auto &name : names) {
            if (c.inputIsFolder && name == "p.INP") continue;
            EXPECT_EQ(Read_File(dir.file(name)), c.replaced ? "new" : "old " + name) << c.what << " " << name;
        }
        // No temporary file and no kept old file is left.
        EXPECT_EQ(Count_Files(dir), 3) << c.what;
        // The hook is global, so it is removed before the next case or test. The checks above are
        // EXPECTs, which do not leave the loop early.
        Set_Replacement_Rename(nullptr);
    }
}

TEST_F(Files, WriteProtectionIsTheFilesWriteBitsForEveryUser) {
    TempDir dir;
    const std::string path = dir.file("f");
    EXPECT_EQ(Is_File_Write_Protected(path.c_str()), 0); // a new file may be made
    Write_File(path, "x");
    // Only write bits count: 0200 is unprotected although nobody may read the file, while 0400 is
    // protected although its owner may read it.
    for (const auto &[mode, expected] :
         std::vector<std::pair<mode_t, int>>{{0644, 0}, {0444, 1}, {0400, 1}, {0200, 0}}) {
        ::chmod(path.c_str(), mode);
        EXPECT_EQ(Is_File_Write_Protected(path.c_str()), expected) << std::oct << mode;
    }
    // A single replacement honours the mark as well, and says why.
    ::chmod(path.c_str(), 0444);
    ReplacementFile out;
    // Beginning succeeds even for a read-only target, because the new bytes do not go into the old
    // file. The refusal comes at the commit, which also removes its temporary file.
    ASSERT_NE(Begin_Replacement_File(&out, path.c_str(), "w"), nullptr);
    std::fputs("new", out.stream);
    EXPECT_EQ(Commit_Replacement_File(&out), 1);
    EXPECT_EQ(Read_File(path), "x");
    EXPECT_EQ(Count_Files(dir), 1);
    ReplacementOutcome readOnly{.problem = ReplacementProblem::ReadOnly, .failedIndex = 0};
    EXPECT_EQ(std::string(Get_Replacement_Problem_Text(readOnly, "A_01.INP")),
              "Die Datei A_01.INP ist schreibgeschützt."_cp);
}

TEST_F(Files, SizesNamesAndFolders) {
    TempDir dir;
    Write_File(dir.file("s.txt"), "12345");
    EXPECT_EQ(Get_File_Size(dir.file("s.txt").c_str()), 5);
    EXPECT_EQ(Get_File_Size(dir.file("none").c_str()), -1);
    EXPECT_EQ(Is_File_Larger_Than(dir.file("s.txt").c_str(), 4), 1);
    EXPECT_EQ(Is_File_Larger_Than(dir.file("s.txt").c_str(), 5), 0);
    // A missing file has size -1, and -1 is greater than -5; a bare comparison would answer 1, so
    // a missing file has to be treated separately.
    EXPECT_EQ(Is_File_Larger_Than(dir.file("none").c_str(), -5), 0);

    const std::string badCharacters = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp;
    const std::string dots = "Eine Datei darf weder '.' noch '..' heißen!"_cp;
    struct Case {
        const char *name;
        int result;
        const std::string *message;
    };
    const Case cases[] = {
        {"a?b", 0, &badCharacters}, {"..", 0, &dots}, {".", 0, &dots},
        {"a|b", 0, &badCharacters}, {"", 1, nullptr}, {"Lasten 1.txt", 1, nullptr},
    };
    for (const auto &c : cases) {
        // The log gathers messages over the whole test, so it is emptied for each name to make the
        // count below belong to that name.
        kvo::host::Host_Log().messages.clear();
        EXPECT_EQ(Check_File_Name(c.name, 1), c.result) << c.name;
        if (c.message) {
            ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u) << c.name;
            EXPECT_EQ(kvo::host::Host_Log().messages[0].lines, std::vector<std::string>{*c.message});
        } else {
            EXPECT_TRUE(kvo::host::Host_Log().messages.empty()) << c.name;
        }
    }
    kvo::host::Host_Log().messages.clear();
    EXPECT_EQ(Check_File_Name("a*b", 0), 0);
    EXPECT_TRUE(kvo::host::Host_Log().messages.empty()); // no message without show

    // Unlike Get_Data_File_Folder, this keeps the trailing separator.
    EXPECT_STREQ(Get_Path_Folder("D:\\P\\B1.INP"), "D:\\P\\");
    // No folder x exists here, so "x/.." has to be resolved in the text of the path.
    EXPECT_EQ(std::string(Get_Path_Folder(dir.file("x/../s.txt").c_str())), dir.path() + "/");
    EXPECT_EQ(std::string(Get_Path_Folder("s.txt")), Current_Directory() + "/");
    EXPECT_STREQ(Get_Path_Folder(nullptr), "");
    EXPECT_STREQ(Replace_Apostrophes("it's"), "it\xB4s");
}

TEST_F(Files, OutsideFilesAreReadOnlyWhenRegularAndWithinTheirBound) {
    TempDir dir;
    Write_File(dir.file("short.txt"), "12 34\n");
    Write_File(dir.file("long.txt"), std::string(2000, 'x'));
    // The link leads to a device that never ends, so the check must look at the target of the link
    // and not rely on reaching an end.
    ASSERT_EQ(symlink("/dev/zero", dir.file("endless").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    struct Case {
        const char *name;
        InputFileProblem problem;
    };
    const Case cases[] = {
        {.name = "short.txt", .problem = InputFileProblem::None},
        {.name = "long.txt", .problem = InputFileProblem::TooLong},
        {.name = "endless", .problem = InputFileProblem::NotRegular},
        {.name = "pipe", .problem = InputFileProblem::NotRegular}, // no writer: the open must not wait
        {.name = ".", .problem = InputFileProblem::NotRegular},
        {.name = "missing.txt", .problem = InputFileProblem::Missing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects Unreadable, so a match proves that the call set the value itself, also
        // on success.
        InputFileProblem problem = InputFileProblem::Unreadable;
        // The limit of 1000 bytes lies between the 6 bytes of short.txt and the 2000 of long.txt.
        std::FILE *f = Open_Bounded_Input_File(dir.file(c.name).c_str(), 1000, "r", &problem);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(f != nullptr, c.problem == InputFileProblem::None);
        if (f) std::fclose(f);
    }
    // A copy that is refused leaves no file at all, not a cut one.
    for (const char *name : {"long.txt", "endless", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Copy_File_Bounded(dir.file(name).c_str(), dir.file("copy.txt").c_str(), 1000), 1);
        EXPECT_FALSE(File_Exists(dir.file("copy.txt")));
    }
    EXPECT_EQ(Copy_File_Bounded(dir.file("short.txt").c_str(), dir.file("copy.txt").c_str(), 1000), 0);
    EXPECT_EQ(Read_File(dir.file("copy.txt")), "12 34\n");
    // No temporary file is left beside the copy.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"copy.txt", "endless", "long.txt", "pipe", "short.txt"}));
}

} // namespace
