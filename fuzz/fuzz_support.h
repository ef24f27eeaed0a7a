// What every fuzz target shares: the input as a read stream or as a file of
// a runtime tree laid out as the host would (DATA with the shipped annex
// files, DRAM, EXEC, TEMP), and a quiet host stand-in between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/testing.h"

namespace kvo::fuzz {

// The bytes as a stream opened for reading; null bytes are data like any other.
inline std::FILE *Stream_Of(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return std::fopen("/dev/null", "r");
    return fmemopen(const_cast<std::uint8_t *>(data), size, "r");
}

inline void Write_Bytes(const std::string &path, std::string_view bytes) {
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

// The runtime tree of the process, made once and removed at exit.
class RuntimeTree {
  public:
    static const RuntimeTree &Get() {
        static RuntimeTree tree;
        return tree;
    }
    std::string data() const { return root_ + "/DATA"; }
    std::string dram() const { return root_ + "/DRAM"; }
    std::string exec() const { return root_ + "/EXEC"; }
    std::string temp() const { return root_ + "/TEMP"; }
    std::string work() const { return root_ + "/WORK"; }

  private:
    RuntimeTree() {
        namespace fs = std::filesystem;
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/kvo-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        for (const std::string &dir : {data() + "/NAD", dram(), exec(), temp(), work()})
            fs::create_directories(dir);
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(std::string(KVO_SOURCE_DIR) + "/data/NAD/" + name, data() + "/NAD/" + name);
        setenv("DATA", data().c_str(), 1);
        setenv("DRAM", dram().c_str(), 1);
        setenv("EXEC", exec().c_str(), 1);
        setenv("TEMP", temp().c_str(), 1);
        setenv("KVO_PRIVATE_DATAPATH", work().c_str(), 1);
        Reset_Quiet_Host();
    }
    ~RuntimeTree() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    static void Reset_Quiet_Host() {
        kvo::host::Reset_Host();
        kvo::host::Set_Message_Echo(false);
    }
    std::string root_;

    friend void Quiet_Host();
};

// The host stand-in back at its start, its messages kept off stderr (the
// log would otherwise grow with every run).
inline void Quiet_Host() { RuntimeTree::Reset_Quiet_Host(); }

} // namespace kvo::fuzz
