// Annex files as a whole: the header and the sections found by keyword, read
// from a stream and loaded as a numbered user annex; what was read completely
// is written again and must read back to the same EC2 record.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "nad/nad_active.h"
#include "nad/nad_files.h"

namespace {

AnnexRecord annex;
AnnexRecord again;

void Fresh(AnnexRecord *record) {
    Free_Wind_Snow_Tables(&record->ec1);
    *record = AnnexRecord{};
    Reset_Annex_Record(record);
}

// Written text of an annex.
std::string Written(const AnnexRecord *record) {
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    if (out == nullptr) std::abort();
    if (Write_Annex_File(out, record) != 0) __builtin_trap();
    std::fclose(out);
    std::string result(text, length);
    std::free(text);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();

    Fresh(&annex);
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return 0;
    int ec2Status = -2;
    const int read = Read_Annex_File(f, &annex, &ec2Status);
    std::fclose(f);
    if (read == 1 && ec2Status == 0) {
        const std::string text = Written(&annex);
        Fresh(&again);
        std::FILE *back = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        if (back == nullptr) std::abort();
        int status = -2;
        if (Read_Annex_File(back, &again, &status) != 1 || status != 0) __builtin_trap();
        std::fclose(back);
        if (Compare_EC2_Annex(&annex.ec2, &again.ec2) != 0) __builtin_trap();
    }

    // The same bytes as user annex 1, loaded as the selection would.
    static const bool made = std::filesystem::create_directories(tree.dram() + "/NADS");
    (void)made;
    kvo::fuzz::Write_Bytes(tree.dram() + "/NADS/1.NAD",
                           std::string(reinterpret_cast<const char *>(data), size));
    Fresh(&annex);
    Load_Annex(1, nullptr, &annex);
    Get_Annex_Load_Problem();
    Free_Wind_Snow_Tables(&annex.ec1);
    Free_Wind_Snow_Tables(&again.ec1);
    return 0;
}
