// The EC1 wind and snow files: the table definitions of DATA and the value
// entries of the built-in and the user file. The input holds the definition
// file, a line "%%", then the values file.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "nad/nad_ec1.h"

namespace {

AnnexRecordEC1 ec1;
AnnexRecordEC1 copy;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t cut = bytes.find("\n%%\n");
    const std::string definitions = bytes.substr(0, cut);
    const std::string values = cut == std::string::npos ? std::string() : bytes.substr(cut + 4);
    kvo::fuzz::Write_Bytes(tree.data() + "/NAD/WUSL-Tabs.def", definitions);
    kvo::fuzz::Write_Bytes(tree.data() + "/NAD/WUSL-Tabs.val", values);
    kvo::fuzz::Write_Bytes(tree.dram() + "/WUSL-NADs.def", values);

    Free_Wind_Snow_Tables(&ec1);
    Free_Wind_Snow_Tables(&copy);
    ec1 = AnnexRecordEC1{};
    copy = AnnexRecordEC1{};
    Read_Wind_Snow_Table_Defs(&ec1);
    Read_Wind_Snow_Table_Defs(&copy);
    Set_EC1_Annex_Defaults(&ec1);

    std::FILE *f = kvo::fuzz::Stream_Of(reinterpret_cast<const std::uint8_t *>(values.data()), values.size());
    if (f != nullptr) {
        Read_Wind_Snow_Values(f, &ec1);
        std::fclose(f);
    }
    // Every entry of the built-in and the user file (an empty name matches each one).
    Load_EC1_Annex_Tables(0, "", &ec1);
    Load_EC1_Annex_Tables(1, "", &ec1);
    Apply_EC1_Variant(&ec1, static_cast<int>(size % 2));

    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    if (out == nullptr) std::abort();
    Write_Wind_Snow_Values(out, &ec1);
    std::fclose(out);
    std::free(text);
    Copy_EC1_Annex(&copy, &ec1);
    Compare_EC1_Annex(&copy, &ec1);
    return 0;
}
