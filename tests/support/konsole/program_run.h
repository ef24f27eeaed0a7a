// The corbel program run through its own entry inside the test's process,
// as the host starts kald_127, so that start-up, end status and files are
// the program's own.
#pragma once

#include <string>
#include <vector>

namespace kvo::test {

// args are the command line after the program's name; the exit status.
int Run_Corbel(std::vector<std::string> args);

} // namespace kvo::test
