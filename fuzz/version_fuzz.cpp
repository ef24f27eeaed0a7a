// The version file of a program directory and the version-line parser and
// comparison that read what it holds. A regular file of any length gives a
// text: the start of its first line, only its last two characters patched.
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/version.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    static const bool made = std::filesystem::create_directories(tree.exec() + "/KALD");
    (void)made;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    kvo::fuzz::Write_Bytes(tree.exec() + "/KALD/VERSION", bytes);

    const char *text = Read_Version_Text("KALD");
    if (text == nullptr || std::strlen(text) > 255) __builtin_trap();
    const std::string kept = text;
    const std::string firstLine = bytes.substr(0, bytes.find_first_of(std::string("\n\0", 2)));
    const std::size_t unpatched = kept.size() < 2 ? 0 : kept.size() - 2;
    if (kept.size() > firstLine.size() || kept.compare(0, unpatched, firstLine, 0, unpatched) != 0)
        __builtin_trap();
    int first = -1, second = -1;
    char suffix[4];
    Parse_Version_Line(kept.c_str(), &first, &second, suffix);
    if (suffix[3] != '\0') __builtin_trap();
    Parse_Version_Line(kept.c_str(), nullptr, nullptr, nullptr);
    // Every line of the file against the version text, both ways round.
    std::size_t at = 0;
    for (int i = 0; i < 64 && at <= bytes.size(); ++i) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        line = line.substr(0, line.find('\0'));
        const int ab = Compare_Version_Lines(kept.c_str(), line.c_str());
        const int ba = Compare_Version_Lines(line.c_str(), kept.c_str());
        if (ab < -1 || ab > 1 || ba < -1 || ba > 1 || (ab != 0 && ab == ba)) __builtin_trap();
        at = end + 1;
    }
    Get_Program_Version_Number("KALD");
    Check_File_Version(second, first, size % 2);
    return 0;
}
