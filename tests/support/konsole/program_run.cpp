/*
 * Turns a list of strings into the argc and argv of a program entry and returns its result.
 */
#include "support/konsole/program_run.h"

#include "kaldo_ec2/konsole/report/frame_127.h"

namespace kvo::test {

int Run_Corbel(std::vector<std::string> args) {
    args.insert(args.begin(), "kald_127");
    // Points into args' own buffers.
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    return Run_Corbel_Program(static_cast<int>(argv.size()), argv.data());
}

} // namespace kvo::test
