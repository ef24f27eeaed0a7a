/*
 * Forks, sets up folder, output and environment in the child, and turns the program's end into one
 * number for the test.
 */
#include "support/child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace kvo::test {

pid_t Start_Child(const Child &child) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Failures leave through _exit, so the test's exit handlers and buffered output don't run
    // twice.
    if (chdir(child.folder.c_str()) != 0) _exit(127);
    if (!child.output.empty()) {
        // Opened after chdir, so a relative output path lies in the child's folder.
        const int out = open(child.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, 1), dup2(out, 2);
    }
    if (child.prepare)
        if (const int refused = child.prepare()) _exit(refused);
    // The pointers borrow the strings of child; execve needs both lists closed by a null.
    std::vector<char *> argv, envp;
    argv.push_back(const_cast<char *>(child.program.c_str()));
    for (const std::string &a : child.args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : child.environment)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    execve(child.program.c_str(), argv.data(), envp.data());
    _exit(127);
}

int Wait_Child(pid_t pid) {
    int status = 0;
    // The sign test comes first because waitpid(-1) would reap any child.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int Run_Child(const Child &child) { return Wait_Child(Start_Child(child)); }

std::string Build_Folder() {
    char self[PATH_MAX] = {};
    // readlink adds no terminator, hence the length n below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    return std::filesystem::path(std::string(self, static_cast<std::size_t>(n)))
        .parent_path()
        .parent_path()
        .string();
}

} // namespace kvo::test
