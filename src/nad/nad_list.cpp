// Annex list building.
#include "nad/nad_list.h"

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "host/base/paths.h"
#include "nad/nad_active.h"
#include "nad/nad_files.h"
#include "nad/nad_legacy.h"
#include "nad/nad_record.h"

#include <cstring>

// Keeps the annexes in one global table: slots 0 and 1 hold the built-ins, the rest is refilled
// from the numbered files on every build. Build_Annex_List runs the migration first, so files it
// has just made are found in the same pass. Names are heap copies, freed when a slot is refilled
// or the table reset.
AnnexList annexList;

namespace {

// Needs a free slot: the caller checks the capacity.
void Add_Entry(int fileNumber, int flagIndex, const char *name) {
    const int i = annexList.count++;
    annexList.fileNumbers[i] = fileNumber;
    annexList.flagIndexes[i] = flagIndex;
    annexList.names[i] = KVO_STRDUP(name);
}

// Header of a user annex file: the flag index and the name; false when the
// file cannot be opened.
bool Read_User_Annex_Header(int number, int *flagIndex, char *name) {
    const std::string path = Annex_File_Path(number, nullptr);
    if (path.empty()) return false;
    std::FILE *f = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r");
    if (f == nullptr) return false;
    char line[201];
    // Skips the version line, which stands before the flag index.
    Read_Line_Bounded(f, line, sizeof line);
    *flagIndex = kFlagLocal;
    if (std::fscanf(f, " %d", flagIndex) != 1) *flagIndex = kFlagLocal;
    Read_Guillemet_String_100(f, name);
    std::fclose(f);
    return true;
}

} // namespace

void Build_Annex_List() {
    Safeguard_Proper_Version();
    if (annexList.count < 2) {
        Reset_Annex_List();
        Add_Entry(0, kFlagEcStandard, "EC-Standardparameter");
        Add_Entry(0, kFlagGermany, "Deutschland");
    }
    for (int i = 2; i < annexList.count; ++i) {
        KVO_FREE(annexList.names[i]);
        annexList.names[i] = nullptr;
    }
    annexList.count = 2;
    // No path means the user folder is unknown, so only the built-ins remain.
    if (Annex_File_Path(1, nullptr).empty()) {
        Ensure_Active_Annex_Name();
        return;
    }
    for (int n = 1; annexList.count < kAnnexListCapacity; ++n) {
        int flagIndex = 0;
        char name[100];
        // The first file that cannot be opened ends the list: with files 1, 2 and 4, only 1 and 2
        // are listed.
        if (!Read_User_Annex_Header(n, &flagIndex, name)) break;
        Add_Entry(n, flagIndex, name);
    }
    Ensure_Active_Annex_Name();
}

int Find_Annex_List_Entry(const char *name) {
    if (name == nullptr) return -1;
    for (int i = 0; i < annexList.count; ++i)
        if (annexList.names[i] != nullptr && std::strcmp(annexList.names[i], name) == 0) return i;
    return -1;
}

void Reset_Annex_List() {
    for (int i = 0; i < annexList.count; ++i)
        if (annexList.names[i] != nullptr) KVO_FREE(annexList.names[i]);
    // A count of 0 makes the next build add the built-ins again.
    std::memset(&annexList, 0, sizeof annexList);
}
