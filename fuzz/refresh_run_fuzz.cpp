// The refresh run as the host starts it, on any input file: the position is
// read, checked, designed and its whole report written into the print list.
// Whatever the file holds, the run ends with a status and never crashes.
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/session.h"
#include "fuzz_support.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_active.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"
#include "program_reset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    const std::string id = tree.work() + "/KONS0001";
    kvo::fuzz::Write_Bytes(id + "_01.INP", std::string(reinterpret_cast<const char *>(data), size));

    const kvo::fuzz::CountedConsole console;
    corbelReportWriter = Run_Corbel_Report;
    std::vector<std::string> args = {"kald_127", id, "0", "1", "1", "-refresh"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    const int status = Run_Corbel_Program(static_cast<int>(argv.size()), argv.data());
    if (status != 0 && status != 1) __builtin_trap();

    kvo::fuzz::Reset_Program_State();
    return 0;
}
