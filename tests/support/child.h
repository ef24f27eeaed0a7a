// A child process of a test: a program started from an argument vector
// (never a shell line) in a folder of its own, with its whole environment
// given, as the host starts the program.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace kvo::test {

struct Child {
    std::string program;
    std::vector<std::string> args;        // after the program's own name
    std::vector<std::string> environment; // the child's whole environment
    std::string folder;                   // its working folder
    std::string output;                   // the file for its stdout and stderr; empty: the test's own
    // Runs in the child before the program starts (limits, another user);
    // a result other than 0 is the child's exit status instead.
    std::function<int()> prepare;
};

// The child's process id, or -1 when none could be started.
pid_t Start_Child(const Child &child);
// Its exit status, or -1 when it did not exit by itself.
int Wait_Child(pid_t pid);
int Run_Child(const Child &child);

// The build folder: the one above the test binary's (build for build/tests/test_konsole).
std::string Build_Folder();

} // namespace kvo::test
