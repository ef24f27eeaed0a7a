// The old annex list file of DRAM (its one-time migration into numbered
// annex files and the list built in memory) and the annex embedded after
// "ACTIV_NAD_EC2" in an old position file, matched against that list.
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "fuzz_support.h"
#include "nad/nad_legacy.h"

namespace {

// The migration numbers its files 1.NAD, 2.NAD, ... in order: they go
// by name, without reading the folder; anything else left in it, with the tree.
void Remove_Migrated_Folder(const std::string &folder) {
    for (int n = 1; unlink((folder + "/" + std::to_string(n) + ".NAD").c_str()) == 0; ++n) {
    }
    if (rmdir(folder.c_str()) != 0 && errno != ENOENT) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    Remove_Migrated_Folder(tree.dram() + "/NADS");
    kvo::fuzz::Write_Bytes(tree.dram() + "/NADs-EC2.DEF",
                           std::string(reinterpret_cast<const char *>(data), size));

    Safeguard_Proper_Version();
    Reset_Legacy_Annex_List();
    Load_Legacy_Annex_List();
    Get_Legacy_Annex_Name();
    // The same bytes as an old position file.
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f != nullptr) {
        Read_Legacy_Annex_Block(f);
        Get_Legacy_Annex_Name();
        std::fclose(f);
    }
    Reset_Legacy_Annex_List();
    return 0;
}
