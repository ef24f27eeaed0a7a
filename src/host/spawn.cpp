/*
 * Runs host tools as child processes. Spawn_Tool prepares the arguments and files before it forks,
 * and the process id it returns is the only link to the child, as no list of children is kept.
 * Poll_Tool looks once without blocking, Wait_Tool with a limit repeats it, and Wait_Tool_Bounded
 * repeats Wait_Tool and turns to Stop_Tool. Whichever call sees the end also reaps the child, so
 * the id should not be used after that.
 */
#include "host/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "host/base/paths.h"

namespace {

// The child's exit status as the caller sees it: 127 is what the child
// reports when exec failed, so it reads as "could not run".
int Exit_Status(int status) {
    // A tool that itself exits with 127 cannot be told from a failed exec. An exit status of 3
    // stays 3; death by a signal gives -1.
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
    return -1;
}

} // namespace

int Is_Tool_Executable(const char *path) {
    if (!path || !*path) return 0;
    const std::string program = Map_Host_Path(path);
    struct stat info {};
    if (stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return access(program.c_str(), X_OK) == 0 ? 1 : 0;
}

int Spawn_Tool(const char *path, const char *const *arguments, const char *outputPath) {
    if (!Is_Tool_Executable(path)) return -1;
    const std::string program = Map_Host_Path(path);
    std::vector<std::string> copies;
    if (arguments)
        for (const char *const *a = arguments; *a; ++a)
            copies.emplace_back(*a);
    if (copies.empty()) copies.push_back(program);
    // The pointers are taken only once copies is complete, because its growth could move the texts
    // they point to.
    std::vector<char *> argv;
    for (auto &c : copies)
        argv.push_back(c.data());
    argv.push_back(nullptr);

    int output = -1;
    if (outputPath) {
        const std::string mapped = Map_Host_Path(outputPath);
        // Never through a link planted at the log's name, and a pipe there
        // must not hold the open: non-blocking, then only a regular file is cut and taken.
        output = open(mapped.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (output < 0) return -1;
        struct stat st {};
        // The tests run from left to right, so the file is cut only after it has proved to be a
        // regular file with a single name.
        if (fstat(output, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
            ftruncate(output, 0) != 0) {
            close(output);
            return -1;
        }
        // Non-blocking mode was meant for the open alone. The child's copy shares these flags, so
        // it is switched off before the fork.
        const int flags = fcntl(output, F_GETFL);
        if (flags >= 0) fcntl(output, F_SETFL, flags & ~O_NONBLOCK);
    }
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        if (output >= 0) close(output);
        return -1;
    }
    // Buffered output goes out now, so that it comes before the tool's where both write to the
    // same place.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        if (output >= 0) close(output);
        close(input);
        return -1;
    }
    if (pid == 0) {
        // A group of its own, so that what the tool starts is stopped with it.
        setpgid(0, 0);
        // The copies made by dup2 survive the exec, while the originals close themselves. Failures
        // leave through _exit, which skips the program's own exit handlers.
        if (dup2(input, STDIN_FILENO) < 0) _exit(127);
        if (output >= 0 && dup2(output, STDOUT_FILENO) < 0) _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (output >= 0) close(output);
    close(input);
    return static_cast<int>(pid);
}

int Poll_Tool(int pid, int *status) {
    if (pid <= 0) return -1;
    int raw = 0;
    pid_t done;
    while ((done = waitpid(pid, &raw, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (done < 0) return -1;
    if (done == 0) return 0;
    if (status) *status = Exit_Status(raw);
    return 1;
}

int Wait_Tool(int pid, int milliseconds) {
    if (pid <= 0) return -1;
    if (milliseconds < 0) {
        int raw = 0;
        while (waitpid(pid, &raw, 0) < 0)
            if (errno != EINTR) return -1;
        return Exit_Status(raw);
    }
    int status = -1;
    // Time is counted in steps, not read from a clock: a limit of 10 polls at 0, 5 and 10 before
    // it gives -2, and a limit of 0 polls once.
    for (int waited = 0;; waited += 5) {
        const int state = Poll_Tool(pid, &status);
        if (state != 0) return state == 1 ? status : -1;
        if (waited >= milliseconds) return -2;
        const timespec step{0, 5 * 1000 * 1000};
        nanosleep(&step, nullptr);
    }
}

void Stop_Tool(int pid) {
    if (pid <= 0) return;
    // The child is signalled by its own id as well, since it may not have formed its group yet.
    kill(-static_cast<pid_t>(pid), SIGTERM);
    kill(static_cast<pid_t>(pid), SIGTERM);
    if (Wait_Tool(pid, 1000) != -2) {
        // The tool itself has ended, but what it started may still run in its group.
        kill(-static_cast<pid_t>(pid), SIGKILL);
        return;
    }
    kill(-static_cast<pid_t>(pid), SIGKILL);
    kill(static_cast<pid_t>(pid), SIGKILL);
    Wait_Tool(pid, -1);
}

int Wait_Tool_Bounded(int pid, int limitMs, int (*cancel)()) {
    if (pid <= 0) return -1;
    constexpr int kStepMs = 50;
    for (int waited = 0;; waited += kStepMs) {
        const int status = Wait_Tool(pid, kStepMs);
        if (status != -2) return status;
        // Cancel is not asked once the limit is reached. With a negative limit only the child's
        // end or cancel stops the loop.
        if ((limitMs >= 0 && waited >= limitMs) || (cancel && cancel())) {
            Stop_Tool(pid);
            return -2;
        }
    }
}
