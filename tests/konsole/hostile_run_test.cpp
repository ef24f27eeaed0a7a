// End to end: the built program's refresh run on input that no engineer
// could sign and in run folders that a hostile user prepared. Each case
// starts from the sample position in a temporary runtime tree and checks
// the exit status, the message, that the print list never claims a success
// it did not have and never holds a number that is not finite, and that
// nothing outside the position folder changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "support/child.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using kvo::test::Read_File;
using kvo::test::Source_Dir;
using kvo::test::Write_File;

const std::string kOldList = "#CONTENTS\n the list of the run before\n";
const char *const kSuccess = "Bemessung erfolgreich";

std::string Program_Path() {
    if (const char *given = std::getenv("KALD_127_PROGRAM")) return given;
    return kvo::test::Build_Folder() + "/kald_127";
}

// The runtime tree of one case: the program's folders, the sample position
// in POS, and a folder OUTSIDE that links may point into.
class Tree {
  public:
    Tree() {
        for (const char *dir : {"EXEC/6W-EC203", "DATA/NAD", "DRAM/NADS", "TEMP", "PRIVAT", "POS", "OUTSIDE"})
            fs::create_directories(root() + "/" + dir);
        Write_File(root() + "/EXEC/6W-EC203/VERSION", "6W-EC2?? Konsolen EC 2  Version 1.00a\n");
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(Source_Dir() + "/data/NAD/" + name, root() + "/DATA/NAD/" + name);
        for (const char *name : {"KONS0001_01.INP", "KONS_01.TXT"})
            fs::copy_file(Source_Dir() + "/examples/" + name, pos(name));
        Write_File(root() + "/OUTSIDE/victim.txt", "not to be touched\n");
    }
    const std::string &root() const { return dir_.path(); }
    // The program the runs start; empty: the built one.
    std::string program;
    std::string pos(const std::string &name) const { return root() + "/POS/" + name; }
    std::string list() const { return pos("KONS0001_01.OLI"); }
    std::string input() const { return pos("KONS0001_01.INP"); }

    // Replaces the first occurrence in a file of the tree; false when absent.
    bool Replace(const std::string &path, const std::string &from, const std::string &to) const {
        std::string bytes = Read_File(path);
        const std::size_t at = bytes.find(from);
        if (at == std::string::npos) return false;
        Write_File(path, bytes.replace(at, from.size(), to));
        return true;
    }

    std::vector<std::string> Environment() const {
        std::vector<std::string> env = {"EXEC=" + root() + "/EXEC",
                                        "DATA=" + root() + "/DATA",
                                        "DRAM=" + root() + "/DRAM",
                                        "TEMP=" + root() + "/TEMP",
                                        "KVO_PRIVATE_DATAPATH=" + root() + "/PRIVAT",
                                        "KVO_APPLICATION_NUMBER=127"};
        for (const char *key : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char *value = std::getenv(key)) env.push_back(std::string(key) + "=" + value);
        return env;
    }

    // Every entry outside POS with its content (links by their target, not followed).
    std::map<std::string, std::string> Outside_Snapshot() const {
        std::map<std::string, std::string> snapshot;
        for (auto it = fs::recursive_directory_iterator(root()); it != fs::recursive_directory_iterator();
             ++it) {
            const fs::path &p = it->path();
            if (p.parent_path() == fs::path(root()) / "POS" || p == fs::path(root()) / "POS") continue;
            if (it->is_symlink())
                snapshot[p.string()] = "link " + fs::read_symlink(p).string();
            else if (it->is_regular_file())
                snapshot[p.string()] = Read_File(p.string());
            else
                snapshot[p.string()] = "folder";
        }
        return snapshot;
    }

  private:
    kvo::test::TempDir dir_;
};

struct Limits {
    rlim_t fileSize = RLIM_INFINITY; // bytes a file of the run may reach (a full disk)
    std::string lockWaitMs;          // KVO_LOCK_WAIT_MS, empty for the program's own wait
    uid_t runAs = 0;                 // another user than the test's (0: the test's own)
};

// Starts the refresh run of the tree's position; its console output goes to the file.
pid_t Start_Run(const Tree &tree, const std::string &errors, const Limits &limits = {}) {
    const std::string program = tree.program.empty() ? Program_Path() : tree.program;
    std::vector<std::string> env = tree.Environment();
    if (!limits.lockWaitMs.empty()) env.push_back("KVO_LOCK_WAIT_MS=" + limits.lockWaitMs);
    const auto prepare = [limits] {
        // A write beyond the limit then fails as on a full disk instead of killing the run.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limits.fileSize, limits.fileSize};
        if (limits.fileSize != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &size) != 0) return 126;
        if (limits.runAs != 0 && (setgid(limits.runAs) != 0 || setuid(limits.runAs) != 0)) return 125;
        return 0;
    };
    return kvo::test::Start_Child(
        {program, {"KONS0001", "0", "1", "1", "-refresh"}, env, tree.root() + "/POS", errors, prepare});
}

int Wait_Run(pid_t pid) { return kvo::test::Wait_Child(pid); }

int Run_Refresh(const Tree &tree, std::string *output, const Limits &limits = {}) {
    const std::string path = tree.root() + "/run.err";
    const int status = Wait_Run(Start_Run(tree, path, limits));
    *output = Read_File(path);
    fs::remove(path);
    return status;
}

// A word "nan" or "inf" as printf writes a number that is not finite.
bool Holds_Non_Finite_Number(const std::string &list) {
    static const std::regex word("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(list, word);
}

struct Case {
    const char *what;
    std::function<bool(const Tree &)> prepare; // false when the fixture could not be made
    int status = 1;
    const char *listHas = nullptr;   // in the print list after the run (CP850)
    const char *errorHas = nullptr;  // on stderr
    bool designSound = false;        // the design itself may close as a success
    bool oldListStays = false;       // the print list of the run before is left as it was
    rlim_t fileSize = RLIM_INFINITY; // a full disk
};

bool Edit_Input(const Tree &t, const std::string &from, const std::string &to) {
    return t.Replace(t.input(), from, to);
}

// The sample's German annex with a partial factor gamma_c of nought, as the
// user annex "Testanhang" that the position names.
bool Use_User_Annex_With_Zero_Factor(const Tree &t) {
    std::string annex = Read_File(Source_Dir() + "/data/NAD/Deutschland.NAD");
    const std::string name = "\xAE"
                             "Deutschland\xAF";
    const std::string factors = "\n 1.500000 1.150000 1.500000 1.150000";
    if (annex.find(name) == std::string::npos || annex.find(factors) == std::string::npos) return false;
    annex.replace(annex.find(name), name.size(), "\xAETestanhang\xAF");
    annex.replace(annex.find(factors), factors.size(), "\n 0.000000 1.150000 1.500000 1.150000");
    Write_File(t.root() + "/DRAM/NADS/1.NAD", annex);
    return Edit_Input(t, "ACTIV_NADNAME\n" + name, "ACTIV_NADNAME\n\xAETestanhang\xAF");
}

bool Link_Outputs_Outside(const Tree &t) {
    fs::create_symlink(t.root() + "/OUTSIDE/victim.txt", t.list());
    fs::create_symlink(t.root() + "/OUTSIDE/victim.txt", t.pos("KONS00010001.SPF"));
    return true;
}

TEST(HostileRefreshRun, EveryClassFailsSoundlyOrDesignsWhatItPrints) {
    const std::string program = Program_Path();
    ASSERT_TRUE(fs::exists(program)) << "program not found: " << program;
    // The sample's lines: a design load (H, A in N), the corbel geometry
    // (b h b_w d_1 e_1 l_k h_k h_k' d_1k l_p b_p in cm) and the parameters
    // (..., theta 30 degrees, fatigue off, permitted range 70 N/mm2, ...).
    const std::string load = " 80000.000000 400000.000000";
    const std::string geometry = " 40.000000 40.000000 40.000000 5.000000 10.000000 35.000000 50.000000 "
                                 "0.000000 5.000000 15.000000 25.000000";
    const Case cases[] = {
        {.what = "a load that is not a number",
         .prepare = [&](const Tree &t) { return Edit_Input(t, load, " 80000.000000 nan"); },
         .listHas = "Fehler A╬\\Ed╬r in Lk 1"_cp},
        {.what = "an infinite member height",
         .prepare =
             [&](const Tree &t) { return Edit_Input(t, geometry, " 40.000000 inf" + geometry.substr(20)); },
         .listHas = "Fehler h╬{C 768}"_cp},
        {.what = "a strut angle that is not a number",
         .prepare =
             [](const Tree &t) { return Edit_Input(t, " 1 30.000000 0 70.000000", " 1 nan 0 70.000000"); },
         .listHas = "Fehler Druckstrebenwinkel ░"_cp},
        {.what = "a huge dimension",
         .prepare = [&](const Tree &t) { return Edit_Input(t, geometry, " 1e300" + geometry.substr(10)); },
         .listHas = "Fehler b╬{C 768}"_cp},
        {.what = "a negative tie axis distance",
         .prepare =
             [&](const Tree &t) {
                 return Edit_Input(t, " 0.000000 5.000000 15.000000 25.000000",
                                   " 0.000000 -5.000000 15.000000 25.000000");
             },
         .listHas = "Fehler d╬\\1k╬r"_cp},
        {.what = "a tie axis below the bottom face",
         .prepare =
             [&](const Tree &t) {
                 return Edit_Input(t, " 0.000000 5.000000 15.000000 25.000000",
                                   " 0.000000 55.000000 15.000000 25.000000");
             },
         .listHas = "Fehler d╬\\1k╬r"_cp},
        {.what = "a user annex with a partial factor of nought",
         .prepare = Use_User_Annex_With_Zero_Factor,
         .listHas = "NA: EC-Standardparameter",
         .errorHas = "gamma_c",
         .designSound = true},
        {.what = "a missing annex file",
         .prepare = [](const Tree &t) { return fs::remove(t.root() + "/DATA/NAD/Deutschland.NAD"); },
         .listHas = "Das NAD Deutschland konnte nicht geladen werden",
         .errorHas = "Deutschland.NAD",
         .designSound = true},
        {.what = "a full disk",
         .prepare = [](const Tree &t) { return Write_File(t.list(), kOldList), true; },
         .status = 0,
         .errorHas = "nothing refreshed",
         .oldListStays = true,
         .fileSize = 4096},
        {.what = "links at the print list's and the plot file's names",
         .prepare = Link_Outputs_Outside,
         .designSound = true},
        {.what = "a header file that never ends",
         .prepare =
             [](const Tree &t) {
                 fs::remove(t.pos("KONS_01.TXT"));
                 fs::create_symlink("/dev/zero", t.pos("KONS_01.TXT"));
                 return true;
             },
         .errorHas = "not a regular file",
         .designSound = true},
        {.what = "an over-long header file",
         .prepare =
             [](const Tree &t) { return Write_File(t.pos("KONS_01.TXT"), std::string(1 << 20, 'x')), true; },
         .errorHas = "too long",
         .designSound = true},
        {.what = "an import log that never ends",
         .prepare =
             [](const Tree &t) {
                 fs::create_symlink("/dev/zero", t.pos("KONS0001_01.EXP"));
                 return true;
             },
         .errorHas = "import log",
         .designSound = true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        ASSERT_TRUE(c.prepare(tree));
        const auto outside = tree.Outside_Snapshot();
        std::string errors;
        EXPECT_EQ(Run_Refresh(tree, &errors, {.fileSize = c.fileSize, .lockWaitMs = ""}), c.status) << errors;
        if (c.errorHas) {
            EXPECT_NE(errors.find(c.errorHas), std::string::npos) << errors;
        }
        EXPECT_EQ(tree.Outside_Snapshot(), outside);
        EXPECT_FALSE(fs::is_symlink(tree.list()));
        const std::string list = Read_File(tree.list());
        if (c.oldListStays) {
            EXPECT_EQ(list, kOldList);
        }
        if (c.listHas) {
            EXPECT_NE(list.find(c.listHas), std::string::npos) << c.listHas;
        }
        EXPECT_EQ(list.find(kSuccess) != std::string::npos, c.designSound);
        EXPECT_FALSE(Holds_Non_Finite_Number(list));
        // Only the position's own files are left in its folder: no temporary file, no partial copy.
        for (const auto &entry : fs::directory_iterator(tree.root() + "/POS")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.rfind("KONS", 0) == 0 && name.find(".XXX") == std::string::npos &&
                        name.find('.', name.find('.') + 1) == std::string::npos &&
                        name != "KONS0001_01_TMP.EXP")
                << name;
        }
    }
}

TEST(HostileRefreshRun, TwoRunsOnOnePositionNeverInterleaveTheirWrites) {
    Tree tree;
    std::string errors;
    ASSERT_EQ(Run_Refresh(tree, &errors), 1) << errors;
    const std::string alone = Read_File(tree.list());
    const std::string plot = Read_File(tree.pos("KONS00010001.SPF"));
    ASSERT_NE(alone.find(kSuccess), std::string::npos);

    for (int round = 0; round < 3; ++round) {
        const std::string first = tree.root() + "/first.err", second = tree.root() + "/second.err";
        const pid_t a = Start_Run(tree, first);
        const pid_t b = Start_Run(tree, second);
        EXPECT_EQ(Wait_Run(a), 1) << Read_File(first);
        EXPECT_EQ(Wait_Run(b), 1) << Read_File(second);
        EXPECT_EQ(Read_File(tree.list()), alone);
        EXPECT_EQ(Read_File(tree.pos("KONS00010001.SPF")), plot);
    }
}

TEST(HostileRefreshRun, ARunThatFindsThePositionLockedWaitsABoundedTimeAndSaysWhy) {
    Tree tree;
    Write_File(tree.list(), kOldList);
    // Another program holds the position's lock for the whole run.
    const int lock = open(tree.pos("KONS0001_01.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    std::string errors;
    EXPECT_EQ(Run_Refresh(tree, &errors, {.fileSize = RLIM_INFINITY, .lockWaitMs = "300"}), 0);
    EXPECT_NE(errors.find("another run is writing the files of this position"), std::string::npos) << errors;
    EXPECT_NE(errors.find("nothing refreshed"), std::string::npos) << errors;
    EXPECT_EQ(Read_File(tree.list()), kOldList);
    close(lock);
    // Free again: the run refreshes.
    EXPECT_EQ(Run_Refresh(tree, &errors, {.fileSize = RLIM_INFINITY, .lockWaitMs = "300"}), 1) << errors;
    EXPECT_NE(Read_File(tree.list()).find(kSuccess), std::string::npos);
}

TEST(HostileRefreshRun, ADiskThatFillsAfterThePlotFileKeepsTheOldPlotWithTheOldList) {
    // The disk takes the (smaller) plot file whole but not the print list:
    // the run says nothing was refreshed, so the old plot must stay too.
    Tree tree;
    std::string errors;
    ASSERT_EQ(Run_Refresh(tree, &errors), 1) << errors;
    const auto plotSize = fs::file_size(tree.pos("KONS00010001.SPF"));
    const auto listSize = fs::file_size(tree.list());
    ASSERT_LT(plotSize + 1024, listSize);
    const std::string oldPlot = "the plot of the run before\n";
    Write_File(tree.list(), kOldList);
    Write_File(tree.pos("KONS00010001.SPF"), oldPlot);
    EXPECT_EQ(Run_Refresh(
                  tree, &errors,
                  {.fileSize = static_cast<rlim_t>((plotSize + listSize) / 2), .lockWaitMs = "", .runAs = 0}),
              0)
        << errors;
    EXPECT_NE(errors.find("nothing refreshed"), std::string::npos) << errors;
    EXPECT_EQ(Read_File(tree.list()), kOldList);
    EXPECT_EQ(Read_File(tree.pos("KONS00010001.SPF")), oldPlot);
    for (const auto &entry : fs::directory_iterator(tree.root() + "/POS"))
        EXPECT_EQ(entry.path().filename().string().find(".SPF."), std::string::npos) << entry.path();
}

// True when the user can enter the folder and start the program, as the
// run will (a child takes the user's identity and tries).
bool Reachable_As(uid_t user, const std::string &folder, const std::string &program) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(user) != 0 || setuid(user) != 0) _exit(2);
        _exit(chdir(folder.c_str()) == 0 && access(program.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HostileRefreshRun, ALockFileThatAnotherUserLeftDoesNotBlockTheNextUser) {
    // A shared position folder: the lock file of a colleague's earlier run
    // is his and not writable for others; locking needs no write access.
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user: the test must run as root to start one";
    const uid_t colleague = 65534;
    Tree tree;
    // The colleague runs a copy of the program inside the tree: the build
    // folder may lie where only the test's user can enter (a private home).
    tree.program = tree.root() + "/EXEC/6W-EC203/kald_127";
    fs::copy_file(Program_Path(), tree.program);
    for (const auto &entry : fs::recursive_directory_iterator(tree.root()))
        fs::permissions(entry.path(), fs::perms::all);
    fs::permissions(tree.root(), fs::perms::all);
    if (!Reachable_As(colleague, tree.root() + "/POS", tree.program))
        GTEST_SKIP() << "user " << colleague << " cannot enter the temporary folder " << tree.root()
                     << " (set TMPDIR to a folder every user can enter)";
    const int lock = open(tree.pos("KONS0001_01.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    // Held, the read-only lock still keeps the next user out.
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    std::string errors;
    EXPECT_EQ(
        Run_Refresh(tree, &errors, {.fileSize = RLIM_INFINITY, .lockWaitMs = "300", .runAs = colleague}), 0)
        << errors;
    EXPECT_NE(errors.find("another run is writing the files of this position"), std::string::npos) << errors;
    close(lock);
    EXPECT_EQ(
        Run_Refresh(tree, &errors, {.fileSize = RLIM_INFINITY, .lockWaitMs = "300", .runAs = colleague}), 1)
        << errors;
    EXPECT_EQ(errors.find("cannot be opened"), std::string::npos) << errors;
    EXPECT_NE(Read_File(tree.list()).find(kSuccess), std::string::npos);
}

} // namespace
