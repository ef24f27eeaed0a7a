// Runs a save in a child process that dies the moment the save renames its
// finished temporary file over the old one (as a kill or a power cut between
// writing and renaming would), or whose files may grow only to a few bytes
// (a full disk). Include it from one test file per test binary: it replaces
// the C library's rename for that binary.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace kvo::savetest {

inline bool dieInRename = false;

enum class Disk { Ample, Full };

// The child's exit status (the save's result, 0..255), or -1 when it was
// killed at the rename.
template <class Save> int Run_Save_In_Child(Save save, bool dieAtRename, Disk disk = Disk::Ample) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (disk == Disk::Full) {
            signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        dieInRename = dieAtRename;
        const int result = save();
        _exit(result & 0xFF);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -2;
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? -1 : -2;
    return WEXITSTATUS(status);
}

// Files of the folder other than the given names (temporary files left behind).
inline std::vector<std::string> Other_Files(const std::string &folder,
                                            const std::vector<std::string> &names) {
    std::vector<std::string> others;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        bool known = false;
        for (const std::string &n : names)
            known = known || n == name;
        if (!known) others.push_back(name);
    }
    return others;
}

} // namespace kvo::savetest

extern "C" int rename(const char *from, const char *to) {
    if (kvo::savetest::dieInRename) raise(SIGKILL);
    return static_cast<int>(syscall(SYS_rename, from, to));
}
