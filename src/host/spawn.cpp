#include "host/spawn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "host/paths.h"

namespace {

// The child's exit status as the caller sees it: 127 is what the child
// reports when exec failed, so it reads as "could not run".
int Exit_Status(int status) {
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
    std::vector<char *> argv;
    for (auto &c : copies)
        argv.push_back(c.data());
    argv.push_back(nullptr);

    int output = -1;
    if (outputPath) {
        const std::string mapped = Map_Host_Path(outputPath);
        // Never through a link planted at the log's name.
        output = open(mapped.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (output < 0) return -1;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        if (output >= 0) close(output);
        return -1;
    }
    if (pid == 0) {
        if (output >= 0 && dup2(output, STDOUT_FILENO) < 0) _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (output >= 0) close(output);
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
    for (int waited = 0;; waited += 5) {
        const int state = Poll_Tool(pid, &status);
        if (state != 0) return state == 1 ? status : -1;
        if (waited >= milliseconds) return -2;
        const timespec step{0, 5 * 1000 * 1000};
        nanosleep(&step, nullptr);
    }
}
