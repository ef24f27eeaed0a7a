// The position header file that the host writes beside the position: number
// and title, in the three-line and the one-line form.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kaldo_ec2/konsole/report/frame_127.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    const std::string path = tree.work() + "/ABCD_03.TXT";
    kvo::fuzz::Write_Bytes(path, std::string(reinterpret_cast<const char *>(data), size));
    Reset_Frame_State();
    Read_Position_Header_File(path.c_str());
    if (std::strlen(positionHeader.number) > 6 || std::strlen(positionHeader.title) > 50) __builtin_trap();
    // The same file found from the component id.
    const std::string id = tree.work() + "/ABCD0001";
    if (Build_Position_File_Names(id.c_str(), 3, 12) == 0) Load_Position_Header(id.c_str());
    if (std::strlen(positionHeader.number) > 6 || std::strlen(positionHeader.title) > 50) __builtin_trap();
    Reset_Frame_State();
    return 0;
}
