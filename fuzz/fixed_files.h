// The program's own files of a process in which they never change (the
// runtime tree's DATA, DRAM and EXEC, which the input cannot reach): each is
// opened from the disk once, and later opens of it read the bytes kept then,
// or meet the same refusal (a missing file stays missing). Files elsewhere,
// the input's own among them, are opened from the disk every time.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/files.h"

namespace kvo::fuzz {

class FixedFiles {
  public:
    // From now on in this process, reads below these folders go through the memo.
    static void Install(const std::vector<std::string> &folders) {
        Folders() = folders;
        Set_Input_File_Opener(&Open);
    }

  private:
    struct Kept {
        InputFileProblem problem;
        std::string bytes;
    };
    using Key = std::tuple<std::string, long, std::string>;
    static std::vector<std::string> &Folders() {
        static std::vector<std::string> folders;
        return folders;
    }
    static std::map<Key, Kept> &Files() {
        static std::map<Key, Kept> files;
        return files;
    }
    static bool Fixed(const std::string &path) {
        for (const std::string &folder : Folders())
            if (path.compare(0, folder.size() + 1, folder + "/") == 0) return true;
        return false;
    }
    static std::FILE *Reopen(const Kept &k, InputFileProblem *problem) {
        if (problem != nullptr) *problem = k.problem;
        if (k.problem != InputFileProblem::None) return nullptr;
        if (k.bytes.empty()) return std::fopen("/dev/null", "r");
        return fmemopen(const_cast<char *>(k.bytes.data()), k.bytes.size(), "r");
    }
    static std::FILE *Open(const char *path, long maxBytes, const char *mode, InputFileProblem *problem) {
        std::string plain = path != nullptr ? path : "";
        for (char &c : plain)
            if (c == '\\') c = '/';
        if (path == nullptr || mode == nullptr || !Fixed(plain))
            return Read_From_Disk(path, maxBytes, mode, problem);
        const Key key{plain, maxBytes, mode};
        auto at = Files().find(key);
        if (at == Files().end()) {
            Kept k{InputFileProblem::None, {}};
            std::FILE *f = Read_From_Disk(path, maxBytes, mode, &k.problem);
            if (f != nullptr) {
                char chunk[8192];
                std::size_t n;
                while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
                    k.bytes.append(chunk, n);
                std::fclose(f);
            }
            at = Files().emplace(key, std::move(k)).first;
        }
        return Reopen(at->second, problem);
    }
    static std::FILE *Read_From_Disk(const char *path, long maxBytes, const char *mode,
                                     InputFileProblem *problem) {
        Set_Input_File_Opener(nullptr);
        std::FILE *f = Open_Bounded_Input_File(path, maxBytes, mode, problem);
        Set_Input_File_Opener(&Open);
        return f;
    }
};

} // namespace kvo::fuzz
