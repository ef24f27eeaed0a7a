/*
 * Runs the backup functions against real files in a temporary directory. The fixture registers a
 * reader and a writer that both work on one global string, so a test sees the effect of a call in
 * that string, in the files on disk and in its return value, where 0 mostly means done or equal
 * and 1 refused, failed or different. Recovery tests leave a backup behind, script the answer, and
 * only then call the offer, since the question is asked inside that call. Further tests cover
 * copying and comparing plain files.
 */
#include "foundation/backup.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "host/base/cp850.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;

// The record an owner keeps: a text written and read whole. A stored text
// beginning with "BAD" cannot be read (the reader has already changed the record).
std::string record;

// Adds no newline or length, so a file holds exactly the bytes of the record and the tests can
// compare it as a whole.
int Write_Record(std::FILE *stream) { return std::fputs(record.c_str(), stream) < 0 ? 1 : 0; }

int Read_Record(std::FILE *stream, const char *) {
    // Cleared before anything is known about the stream: a failed read has already lost the old
    // record, which is what the recovery tests rely on.
    record.clear();
    // An int, because a char could not tell EOF from a byte 0xFF.
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        record.push_back(static_cast<char>(c));
    // With position 0, rfind matches only at the start: "BAD first" gives 1, "Konsole B=30" gives
    // 0. The verdict falls after the whole text has been stored.
    return record.rfind("BAD", 0) == 0 ? 1 : 0;
}

class Backups : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        // The names and the on/off switch belong to no object, so they would carry over from test
        // to test; one test ends with the backups switched off.
        Reset_Backups();
        record = "Konsole B=30";
        data = dir.file("pos_01.INP");
        // Same text as the record, so each test starts with record and data file equal and makes
        // its own difference.
        Write_File(data, "Konsole B=30");
        ASSERT_EQ(Set_Backup_Names(&Read_Record, &Write_Record, (dir.path() + "/").c_str(), "pos_01",
                                   data.c_str(), nullptr),
                  0);
        // Copied into a string, so it still names the first backup after a test has set other
        // names.
        temporary = Get_Temporary_Backup_Name();
    }
    void TearDown() override {
        Reset_Backups();
        // Also reached by tests that ended their script themselves or never began one, so an extra
        // call must do no harm.
        kvo::host::Script_End();
        HostTest::TearDown();
    }
    // Leaves a temporary backup holding the text, as an editing session that broke off would.
    void Leave_Backup(const std::string &text) {
        // The writer sees only the global record, so the text is swapped in for the write and the
        // test's own record put back afterwards.
        const std::string kept = record;
        record = text;
        ASSERT_EQ(Write_Temporary_Backup(), 0);
        record = kept;
    }
    int Questions() const {
        int n = 0;
        for (const auto &m : kvo::host::Host_Log().messages)
            n += m.question ? 1 : 0;
        return n;
    }
    kvo::test::TempDir dir;
    std::string data, temporary;
};

TEST_F(Backups, NamesAndWritesThroughTheWriter) {
    EXPECT_EQ(temporary, dir.path() + "/pos_01.bak");
    EXPECT_EQ(std::string(Get_Calculation_Backup_Name()), dir.path() + "/pos_01.clcbak");
    EXPECT_EQ(std::string(Get_Comparison_File_Name()), dir.path() + "/pos_01.cmp");
    EXPECT_EQ(Has_Temporary_Backup(), 0);
    ASSERT_EQ(Write_Temporary_Backup(), 0);
    EXPECT_EQ(Has_Temporary_Backup(), 1);
    EXPECT_EQ(Read_File(temporary), "Konsole B=30");
    EXPECT_EQ(Write_Calculation_Backup(), 0);
    EXPECT_EQ(Compare_Record_With_Data_File(), 0);
    EXPECT_EQ(Compare_Record_With_Calculation_Backup(), 0);
    // Changed in memory only: the backup still holds B=30, so the comparison gives 1 and the read
    // below brings B=30 back.
    record = "Konsole B=35";
    EXPECT_EQ(Compare_Record_With_Temporary_Backup(), 1);
    EXPECT_EQ(Read_Temporary_Backup_With(&Read_Record), 0);
    EXPECT_EQ(record, "Konsole B=30");
    // The calculation backup and any other file through the same reader and writer.
    record = "Konsole B=40";
    EXPECT_EQ(Write_Backup_To(dir.file("other.bak").c_str()), 0);
    EXPECT_EQ(Read_File(dir.file("other.bak")), "Konsole B=40");
    EXPECT_EQ(Write_Backup_To(nullptr), 1);
    EXPECT_EQ(Read_Calculation_Backup_With(&Read_Record), 0);
    EXPECT_EQ(record, "Konsole B=30");
    EXPECT_EQ(Read_File_With(&Read_Record, dir.file("other.bak").c_str()), 0);
    EXPECT_EQ(record, "Konsole B=40");
    EXPECT_EQ(Read_File_With(&Read_Record, nullptr), 1);
    EXPECT_EQ(Remove_Calculation_Backup(), 0);
    EXPECT_FALSE(File_Exists(Get_Calculation_Backup_Name()));
    EXPECT_TRUE(File_Exists(temporary));
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_FALSE(File_Exists(temporary));
    EXPECT_FALSE(File_Exists(Get_Comparison_File_Name()));

    // Names in a folder: the data and second file lie there too.
    ASSERT_EQ(Set_Backup_Names_In(&Read_Record, &Write_Record, (dir.path() + "/").c_str(), "pos_02",
                                  "pos_02.INP", "pos_02.KOP"),
              0);
    EXPECT_EQ(std::string(Get_Temporary_Backup_Name()), dir.path() + "/pos_02.bak");
    record = "Konsole B=30";
    EXPECT_EQ(Compare_Record_With_Data_File(), 1) << "no pos_02.INP there";
    Write_File(dir.file("pos_02.INP"), "Konsole B=30");
    EXPECT_EQ(Compare_Record_With_Data_File(), 0);
    // Record and backup agree from here on. What turns the next result from 1 to 0 is solely that
    // pos_02.KOP comes to exist, even empty.
    EXPECT_EQ(Write_Calculation_Backup(), 0);
    EXPECT_EQ(Compare_Record_With_Calculation_Backup(), 1) << "its second file is missing";
    Write_File(dir.file("pos_02.KOP"), "");
    EXPECT_EQ(Compare_Record_With_Calculation_Backup(), 0);
    Remove_All_Backups();

    // A name beyond 287 characters sets none, and nothing is written.
    const std::string longName(300, 'n');
    EXPECT_EQ(Set_Backup_Names(&Read_Record, &Write_Record, "", longName.c_str(), nullptr, nullptr), 1);
    // The pos_02 names set before must be gone too; otherwise the write below would go to the
    // earlier backup.
    EXPECT_STREQ(Get_Temporary_Backup_Name(), "");
    EXPECT_EQ(Write_Temporary_Backup(), 1);
}

TEST_F(Backups, EqualBackupIsRemovedWithoutAQuestion) {
    Leave_Backup(record);
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(Questions(), 0);
    EXPECT_FALSE(File_Exists(temporary));
    EXPECT_FALSE(File_Exists(Get_Comparison_File_Name()));
    EXPECT_EQ(Offer_Backup_Recovery(), 0); // no backup: nothing to do
}

TEST_F(Backups, RecoveryAnsweredYesAndNo) {
    struct Case {
        const char *what;
        int answer;
        const char *recordAfter;
    };
    const Case cases[] = {
        {"yes loads the backup", 1, "Konsole B=45"},
        {"no keeps the record", 0, "Konsole B=30"},
    };
    for (const Case &c : cases) {
        // The yes case leaves B=45 in the record. Without this reset the next backup would equal
        // the record and no question would come.
        record = "Konsole B=30";
        // Emptied per case, so that exactly one message at index 0 is right in both rounds.
        kvo::host::Host_Log().messages.clear();
        Leave_Backup("Konsole B=45");
        kvo::host::Script_Begin();
        kvo::host::Script_Answer(c.answer);
        EXPECT_EQ(Offer_Backup_Recovery(), 0) << c.what;
        kvo::host::Script_End();
        EXPECT_EQ(record, c.recordAfter) << c.what;
        // ASSERT rather than EXPECT, because the element access below would be out of range on an
        // empty log.
        ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u) << c.what;
        const auto &question = kvo::host::Host_Log().messages[0];
        EXPECT_TRUE(question.question) << c.what;
        EXPECT_EQ(question.symbol, 3) << c.what;
        ASSERT_EQ(question.lines.size(), 6u) << c.what;
        EXPECT_EQ(question.lines[0], "Es existiert noch eine temporäre Sicherung, die während"_cp) << c.what;
        EXPECT_EQ(question.lines[5], "älteren regulären Sicherung geladen werden?"_cp) << c.what;
        EXPECT_FALSE(File_Exists(temporary)) << c.what;
    }
}

TEST_F(Backups, FailedRecoveryKeepsTheBackupAndRestoresTheRegularData) {
    Leave_Backup("BAD half a record");
    // Written from the good record, which Leave_Backup has put back; it is there to show that the
    // failed recovery removes it as well.
    Write_Calculation_Backup();
    kvo::host::Script_Begin();
    kvo::host::Script_Answer(1);
    EXPECT_EQ(Offer_Backup_Recovery(), 1);
    kvo::host::Script_End();
    const auto &messages = kvo::host::Host_Log().messages;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].lines[0], "Datensatz der temporären Sicherung nicht lesbar!"_cp);
    // The backup is put aside, not deleted; the record comes from the data file again.
    EXPECT_FALSE(File_Exists(temporary));
    EXPECT_EQ(Read_File(Get_Unreadable_Backup_Name()), "BAD half a record");
    // The reader had already replaced the record with the BAD text, so this value can only come
    // from a fresh read of the data file.
    EXPECT_EQ(record, "Konsole B=30");
    EXPECT_FALSE(File_Exists(Get_Calculation_Backup_Name()));
}

TEST_F(Backups, EveryUnreadableBackupIsKeptUnderANameOfItsOwn) {
    // Three failed recoveries in a row: none replaces the one kept before.
    const std::vector<std::string> contents = {"BAD first", "BAD second", "BAD third"};
    std::vector<std::string> names;
    for (const auto &bytes : contents) {
        // Each failed recovery reloads the record from the data file, so the next BAD text differs
        // from it again and the question is asked anew.
        Leave_Backup(bytes);
        kvo::host::Script_Begin();
        kvo::host::Script_Answer(1);
        EXPECT_EQ(Offer_Backup_Recovery(), 1);
        kvo::host::Script_End();
        // Stored as a string, since the name returned changes with the next failure.
        names.push_back(Get_Unreadable_Backup_Name());
    }
    EXPECT_EQ(names[0], temporary + ".defekt");
    EXPECT_EQ(names[1], temporary + ".defekt.2");
    EXPECT_EQ(names[2], temporary + ".defekt.3");
    // Compared only after the third failure, so that a later one overwriting an earlier file would
    // show.
    for (std::size_t i = 0; i < contents.size(); ++i)
        EXPECT_EQ(Read_File(names[i]), contents[i]);
}

TEST_F(Backups, SwitchedOffOnlyTheBackupOperationsRest) {
    // Must come before the switch, because writing is refused afterwards.
    Leave_Backup("Konsole B=45");
    Switch_Backups_Off();
    EXPECT_EQ(Are_Backups_On(), 0);
    // Three different texts, B=30 in the data file, B=45 in the backup and B=50 here, show which
    // one a call has used.
    record = "Konsole B=50";
    EXPECT_EQ(Write_Temporary_Backup(), 1);
    EXPECT_EQ(Read_File(temporary), "Konsole B=45"); // not written
    EXPECT_EQ(Has_Temporary_Backup(), 1);
    EXPECT_EQ(Open_Temporary_Backup(), nullptr);
    EXPECT_EQ(Read_Temporary_Backup_With(&Read_Record), 1);
    EXPECT_EQ(Remove_Temporary_Backup(), 1);
    EXPECT_TRUE(File_Exists(temporary));
    // The :: selects the function under test; the plain name means the test helper brought in by
    // the using declaration.
    EXPECT_EQ(::File_Exists(temporary.c_str()), 1);
    EXPECT_EQ(::File_Exists(dir.file("none").c_str()), 0);
    EXPECT_EQ(::File_Exists(nullptr), 0);
    EXPECT_EQ(Compare_Files(temporary.c_str(), temporary.c_str()), 0);
    EXPECT_EQ(Compare_Record_With_Data_File(), 1); // B=50 against B=30
    EXPECT_EQ(Copy_Text_File(dir.file("copy.txt").c_str(), temporary.c_str()), 0);
    EXPECT_EQ(Read_File(dir.file("copy.txt")), "Konsole B=45");
}

TEST_F(Backups, CompareFiles) {
    Write_File(dir.file("a"), "abc");
    Write_File(dir.file("b"), "abc");
    // "abc" is a beginning of "abcd", so only the length differs; both orders are tried in case
    // the comparison stops at the end of the shorter file.
    Write_File(dir.file("c"), "abcd");
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("b").c_str()), 0);
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("c").c_str()), 1);
    EXPECT_EQ(Compare_Files(dir.file("c").c_str(), dir.file("a").c_str()), 1);
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("missing").c_str()), 1);
}

TEST_F(Backups, CopiesFailOnAFullDiskAndKeepTheOldFile) {
    Write_File(dir.file("old.txt"), "die alte Fassung");
    Write_File(dir.file("big.txt"), std::string(200000, 'x'));
    // A file-size limit stands in for a full disk: writes beyond it fail.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // copy can report.
    auto *previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again. The 200000 bytes of big.txt go
    // far beyond 4096.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = Copy_Text_File(dir.file("old.txt").c_str(), dir.file("big.txt").c_str());
    // Restored before any EXPECT, so that the limit does not hit the test's own output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Read_File(dir.file("old.txt")), "die alte Fassung");
    EXPECT_EQ(Copy_Text_File(dir.file("old.txt").c_str(), dir.file("missing.txt").c_str()), 1);
    EXPECT_EQ(Copy_Text_File(dir.file("no/such/folder.txt").c_str(), dir.file("big.txt").c_str()), 1);
}

TEST_F(Backups, APipeAtABackupNameIsRefusedInsteadOfWaitedFor) {
    // A pipe without a writer planted at the backup's name: every reader
    // refuses it at once (each runs in a child that an alarm would end).
    ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
    const std::string copy = dir.file("copy.txt");
    struct Case {
        const char *what;
        // Returns 1 when the pipe was refused; the lambdas capture nothing, so they convert to
        // this plain pointer.
        int (*run)(const std::string &pipe, const std::string &copy);
    };
    const Case cases[] = {
        {"compare", [](const std::string &pipe,
                       const std::string &) { return Compare_Files(pipe.c_str(), pipe.c_str()); }},
        {"read",
         [](const std::string &, const std::string &) { return Read_Temporary_Backup_With(&Read_Record); }},
        {"open", [](const std::string &, const std::string &) { return Open_Temporary_Backup() ? 0 : 1; }},
        {"copy", [](const std::string &pipe,
                    const std::string &to) { return Copy_Text_File(to.c_str(), pipe.c_str()); }},
    };
    for (const Case &c : cases) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Opening a pipe for reading blocks until a writer comes. The alarm then kills the
            // child, WIFEXITED is false and the case fails instead of hanging the run.
            alarm(10);
            // _exit skips destructors and the flushing of buffers copied from the parent, which
            // leaves the fixture's cleanup to the parent.
            _exit(c.run(temporary, copy) == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
    }
    EXPECT_FALSE(File_Exists(copy));
}

TEST_F(Backups, DataFilesCopiedBySuffix) {
    // Suffixes are appended to this prefix as they are: ".../pos" and "_01.INP" give
    // ".../pos_01.INP".
    ASSERT_NE(Set_Data_File_Prefix((dir.path() + "/pos").c_str()), nullptr);
    Write_File(dir.file("pos_01.INP"), "Eingabe\n");
    EXPECT_EQ(Copy_Data_File_Text("_01.SAV", "_01.INP"), 0);
    EXPECT_EQ(Read_File(dir.file("pos_01.SAV")), "Eingabe\n");
    EXPECT_EQ(Copy_Data_File_Text("_01.SAV", "_02.INP"), 1);
    const std::string tooLong(300, 's');
    EXPECT_EQ(Copy_Data_File_Text(tooLong.c_str(), "_01.INP"), 1);
    // The prefix outlives the test, and the fixture's TearDown does not make this call.
    Reset_Data_Files();
}

} // namespace
