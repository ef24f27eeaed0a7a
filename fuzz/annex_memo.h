// The annex loads of a process whose annex files never change: each distinct
// load is read from its file once, and later ones with the same arguments
// and the same record to start from get the record that load left. Only
// loads that succeeded and own no wind and snow tables are kept, so that a
// kept record is a plain copy and its load problem is the empty one.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "nad/nad_files.h"

namespace kvo::fuzz {

static_assert(std::is_trivially_copyable_v<AnnexRecord>, "a kept record is a byte copy");

class AnnexMemo {
  public:
    // From now on in this process, Load_Annex goes through the memo.
    static void Install() { Set_Annex_Loader(&Load); }

  private:
    struct Kept {
        int fileNumber;
        bool named;
        std::string fileName;
        AnnexRecord before;
        AnnexRecord after;
    };
    static std::vector<Kept> &Loads() {
        static std::vector<Kept> loads;
        return loads;
    }
    static bool Owns_No_Tables(const AnnexRecord &a) {
        for (const WindSnowTable *t : a.ec1.tables)
            if (t != nullptr) return false;
        return true;
    }
    static int Load(int fileNumber, const char *fileName, AnnexRecord *a) {
        if (a == nullptr) return 0;
        for (const Kept &k : Loads())
            if (k.fileNumber == fileNumber && k.named == (fileName != nullptr) &&
                (fileName == nullptr || k.fileName == fileName) &&
                std::memcmp(&k.before, a, sizeof *a) == 0) {
                std::memcpy(a, &k.after, sizeof *a);
                return 1;
            }
        Kept k{fileNumber, fileName != nullptr, fileName != nullptr ? fileName : "", {}, {}};
        std::memcpy(&k.before, a, sizeof *a);
        Set_Annex_Loader(nullptr);
        const int loaded = Load_Annex(fileNumber, fileName, a);
        Set_Annex_Loader(&Load);
        if (loaded == 1 && Owns_No_Tables(k.before) && Owns_No_Tables(*a)) {
            std::memcpy(&k.after, a, sizeof *a);
            Loads().push_back(k);
        }
        return loaded;
    }
};

} // namespace kvo::fuzz
