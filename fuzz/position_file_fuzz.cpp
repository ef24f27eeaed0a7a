// The position input file and the transfer file: the position record with
// its safety-factor, print-control and load-list blocks, then the annex block
// that names (or, in old files, embeds) the annex. A record read completely
// is written again, and that text must read back and, saved once more, give
// the same text: the data check of a reopened position changes nothing.
#include <cstdlib>
#include <string>

#include "foundation/files.h"
#include "foundation/session.h"
#include "fuzz_support.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "nad/nad_active.h"
#include "nad/nad_block.h"

namespace {

PositionModel model;
PositionModel again;

std::string Written(PositionModel *m) {
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    if (out == nullptr) std::abort();
    if (Write_Position_File(out, m) != 0) __builtin_trap();
    // As the program saves: the record, then the block of the active annex.
    Write_Annex_Block_Entry(out, 0);
    std::fclose(out);
    std::string result(text, length);
    std::free(text);
    return result;
}

int Read(const std::uint8_t *data, std::size_t size, PositionModel *m, int import) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) std::abort();
    const int result = Read_Position_File(f, m, import);
    std::fclose(f);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    kvo::fuzz::RuntimeTree::Get();
    refreshMode = size % 2;
    const int import = static_cast<int>(size / 2 % 2);

    const int result = Read(data, size, &model, import);
    if (result < 0 || result > 2) __builtin_trap();
    if (result == 0) {
        // What the program saves it must be able to open again.
        const std::string text = Written(&model);
        if (Read(reinterpret_cast<const std::uint8_t *>(text.data()), text.size(), &again, 0) != 0)
            __builtin_trap();
        if (Written(&again) != text) __builtin_trap();
    }
    Free_Position_Model(&model);
    Free_Position_Model(&again);
    Reset_Position_State();
    Reset_National_Annex_State();
    refreshMode = 0;
    return 0;
}
