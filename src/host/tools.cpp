#include "host/tools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "host/paths.h"
#include "host/spawn.h"
#include "host/state.h"
#include "host/testing.h"

int KVOSpawnv(int mode, const char *path, const char *const *arguments) {
    if (!path || !*path) return -1;
    if (mode == 2) return Spawn_Tool(path, arguments, nullptr);
    std::string program = Map_Host_Path(path);
    std::vector<char *> argv;
    std::vector<std::string> copies;
    if (arguments)
        for (const char *const *a = arguments; *a; ++a)
            copies.emplace_back(*a);
    if (copies.empty()) copies.push_back(program);
    for (auto &c : copies)
        argv.push_back(c.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (mode != 0) return 0;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
    return -1;
}

int FindKVOWindow(const char *title, int length) {
    if (!title || length <= 0) return 0;
    std::string wanted(title, static_cast<size_t>(length));
    for (const auto &w : kvo::host::detail::State().windows)
        if (w.compare(0, wanted.size(), wanted) == 0) return 1;
    return 0;
}

int CheckKVOProcess(int id, int *status) {
    int exitStatus = -1;
    const int state = id > 0 ? Poll_Tool(id, &exitStatus) : -1;
    if (status) *status = exitStatus;
    kvo::host::Host_Log().serviceCalls.push_back("CheckKVOProcess " + std::to_string(id) + " -> " +
                                                 (state == 0 ? "runs" : "ended"));
    return state == 0 ? 0 : 1;
}

int ShowKVOProcessWindow(int id, int mode) {
    kvo::host::Host_Log().serviceCalls.push_back("ShowKVOProcessWindow " + std::to_string(id) + " " +
                                                 std::to_string(mode));
    return 0;
}
