// What every fuzz target shares: the input as a read stream or as a file of
// a runtime tree laid out as the host would (DATA with the shipped annex
// files, DRAM, EXEC with the program directory, TEMP), and a quiet host
// stand-in between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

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
        // In memory where the machine has it: the runs write, sync and rename
        // the program's files by the thousand.
        const char *base = std::getenv("TMPDIR");
        std::error_code ec;
        if (base == nullptr || *base == 0)
            base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/kvo-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        for (const std::string &dir : {data() + "/NAD", dram(), exec(), temp(), work()})
            fs::create_directories(dir);
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(std::string(KVO_SOURCE_DIR) + "/data/NAD/" + name, data() + "/NAD/" + name);
        // The program's own directory with its version, as the host installs it.
        fs::create_directories(exec() + "/6W-EC203");
        Write_Bytes(exec() + "/6W-EC203/VERSION", "6W-EC2?? Konsolen EC 2  Version 1.00a\n");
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
        kvo::host::Set_Pixel_Call_Log(false);
    }
    std::string root_;

    friend void Quiet_Host();
};

// The host stand-in back at its start, its messages kept off stderr (the
// log would otherwise grow with every run).
inline void Quiet_Host() { RuntimeTree::Reset_Quiet_Host(); }

// While one lives, the program's console lines go to a counter instead of
// stderr: a refused input file has its line on every run, and the log would
// grow by megabytes. The sanitizers and libFuzzer write to the descriptor
// (or a stream taken at their start), so their reports still show.
class CountedConsole {
  public:
    CountedConsole() {
        static cookie_io_functions_t counter = {nullptr, &Count, nullptr, nullptr};
        if (std::FILE *f = fopencookie(&lines_, "w", counter)) {
            setvbuf(f, nullptr, _IONBF, 0);
            real_ = stderr;
            stderr = f;
        }
    }
    ~CountedConsole() {
        if (real_ == nullptr) return;
        std::fclose(stderr);
        stderr = real_;
    }
    CountedConsole(const CountedConsole &) = delete;
    CountedConsole &operator=(const CountedConsole &) = delete;
    // Line ends written since the start (of every console alive in the process).
    static long Lines() { return lines_; }

  private:
    static ssize_t Count(void *cookie, const char *bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (bytes[i] == '\n') ++*static_cast<long *>(cookie);
        return static_cast<ssize_t>(n);
    }
    static inline long lines_ = 0;
    std::FILE *real_ = nullptr;
};

} // namespace kvo::fuzz
