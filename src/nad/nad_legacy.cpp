// Old annex list: migration into numbered annex files and the matching of
// embedded annexes of old position files.
#include "nad/nad_legacy.h"

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "foundation/version.h"
#include "host/env.h"
#include "host/paths.h"
#include "nad/nad_ec2_file.h"
#include "nad/nad_files.h"
#include "nad/nad_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// Serves the old list file in two ways that share its "#NAD" entry format.
// Safeguard_Proper_Version turns each entry into a numbered annex file, while
// Load_Legacy_Annex_List reads the entries into the doubly linked list held here, behind a first
// node with the EC values. Read_Legacy_Annex_Block then parses an annex embedded in a position
// file as a new tail node and drops it again when an earlier node matches. In both cases `current`
// ends on the annex to use, which Get_Legacy_Annex_Name reports. The list owns its nodes until
// Reset_Legacy_Annex_List.
LegacyAnnexList legacyAnnexList;

namespace {

// Four rows of 14 fill indexes 0 to 55; the 36 values after them are triples, so triple k (from 0)
// starts at 56 + 3k. Triple 1 is 0.7, 0.7, 0.6 at 59 to 61.
const double kDefaultLoadFactors[kLegacyLoadFactors] = {
    1.35, 1.0, 1.5, 0,   1.35, 0,   1.0, 0,   1.0, 1.0, 0,   0,   0,   0,   // situation 1
    1.0,  1.0, 1.0, 0,   1.0,  0,   1.0, 0,   1.0, 1.0, 1.0, 1.0, 0,   0,   // situation 2
    1.0,  1.0, 1.0, 0,   1.0,  0,   1.0, 0,   1.0, 1.0, 0,   0,   1.0, 1.0, // situation 3
    1.0,  1.0, 1.0, 0,   1.0,  0,   1.0, 0,   1.0, 1.0, 0,   0,   0,   0,   // situation 4
    0.7,  0.5, 0.3, 0.7, 0.7,  0.6, 1.0, 0.9, 0.8, 0.7, 0.7, 0.6, 0.7, 0.5, 0.3, 0,   0,   0,
    0.5,  0.2, 0,   0.7, 0.5,  0.2, 0.6, 0.2, 0,   0.6, 0.5, 0,   1.0, 1.0, 1.0, 0.8, 0.7, 0.5};

// Empty when DRAM is not set, which Load_Legacy_Annex_List takes as no list file.
std::string Legacy_List_Path() {
    const char *dram = KVOGetEnv("DRAM");
    return dram != nullptr ? std::string(dram) + "\\NADs-EC2.DEF" : std::string();
}

// The result is the length of the printed text, not the error number: 34 for each of the errors 1
// to 3. Callers can only test it for non-zero.
int Note(int error) { return std::fprintf(stderr, "Safeguard_Proper_Version: ERROR %d\n", error); }

bool Is_Directory(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Copies at most `keep` characters and at most size - 1, so the zeroed field always ends in a
// null: a 40-character name with keep 25 in a 32-byte field leaves 25 characters.
void Copy_Name(char *field, std::size_t size, const char *text, std::size_t keep) {
    std::memset(field, 0, size);
    const std::size_t n = std::min({std::strlen(text), keep, size - 1});
    std::memcpy(field, text, n);
}

} // namespace

int Safeguard_Proper_Version() {
    const char *dram = KVOGetEnv("DRAM");
    if (dram == nullptr) return Note(1);
    const std::string folder = Map_Host_Path((std::string(dram) + "\\NADS").c_str());
    // The folder itself marks the migration as done; once it exists, later calls end here and the
    // list file is not read again.
    if (Is_Directory(folder)) return 0;
    if (mkdir(folder.c_str(), 0777) != 0) return Note(2);
    if (!Is_Directory(folder)) return Note(3);
    std::FILE *f = Open_Bounded_Input_File(Legacy_List_Path().c_str(), kBoundAnnexFile, "r");
    // Without a list file the new folder stays empty, and that is a success.
    if (f == nullptr) return 0;
    // The scratch record's wind and snow tables stay empty: the migration
    // only writes the annex file sections.
    static AnnexRecord scratch;
    // The EC-Standard record every entry starts from, made at the first one:
    // the built-in wind and snow entry is looked up once, not per entry.
    static AnnexRecord standard;
    bool standardMade = false;
    char line[301];
    // n counts entries, not lines, so skipped lines leave no gap in the file numbers.
    // Build_Annex_List stops at the first missing number.
    for (int n = 1; std::fgets(line, sizeof line, f) != nullptr;) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        if (!standardMade) {
            standard = AnnexRecord{};
            Reset_Annex_Record(&standard);
            standardMade = true;
        }
        // Starting from the standard each time keeps values of the previous entry out of this one,
        // since scratch is static.
        scratch = standard;
        int flagIndex = kFlagLocal;
        if (std::fscanf(f, " %d", &flagIndex) != 1) flagIndex = kFlagLocal;
        char name[100];
        Read_Guillemet_String_100(f, name);
        Read_EC2_Annex_Section(f, &scratch.ec2);
        Read_EC3_Annex_Section(f, &scratch.ec3, 0);
        Read_EC5_Annex_Section(f, &scratch.ec5, 0);
        Read_EC0_Annex_Section(f, &scratch.ec0, 0);
        scratch.flagIndex = flagIndex;
        // German rules of the entry survive the migration: the header's switch
        // is the one a load copies into every record.
        scratch.naDeSwitch = scratch.ec2.naDeSwitch != 0 ? 1 : 0;
        Copy_Name(scratch.name, sizeof scratch.name, name, kAnnexNameSize - 1);
        // The folder was made above and holds only the files written here, so
        // each new one is named in it as it is, without a search for its case.
        Write_Unmapped_Annex_File_Replacing(folder + "/" + std::to_string(n) + ".NAD", &scratch);
        ++n;
    }
    std::fclose(f);
    return 0;
}

// Appends a node filled with EC defaults and makes it current; the caller overwrites what it
// reads. Null when memory runs out, with the list unchanged.
LegacyAnnexNode *New_Legacy_Annex_Node() {
    auto *node = static_cast<LegacyAnnexNode *>(KVO_CALLOC(1, sizeof(LegacyAnnexNode)));
    if (node == nullptr) return nullptr;
    node->flagIndex = kFlagEcStandard;
    node->userDefined = 1;
    Copy_Name(node->name, sizeof node->name, "EC-Standardparameter", 31);
    Set_EC2_Annex_Defaults(&node->ec2);
    Set_EC3_Annex_Defaults(&node->ec3);
    Set_EC5_Annex_Defaults(&node->ec5);
    std::memcpy(node->loadFactors, kDefaultLoadFactors, sizeof kDefaultLoadFactors);
    node->prev = legacyAnnexList.tail;
    if (legacyAnnexList.tail != nullptr)
        legacyAnnexList.tail->next = node;
    else
        legacyAnnexList.head = node;
    legacyAnnexList.tail = node;
    // Read_Legacy_Annex_Entry relies on this: without a match the new node simply stays current.
    legacyAnnexList.current = node;
    ++legacyAnnexList.count;
    return node;
}

// Leaves the defaults in place for whatever is not read. The first word is consumed even when it
// is not the keyword.
void Read_Legacy_Load_Factors(std::FILE *f, double *factors) {
    if (f == nullptr || factors == nullptr) return;
    char word[64];
    if (std::fscanf(f, "%63s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) return;
    int n = 0;
    if (std::fscanf(f, "%d", &n) != 1) return;
    auto read = [f](double *v) {
        double x = 0;
        if (std::fscanf(f, "%lf", &x) == 1) *v = x;
    };
    for (int i = 0; i < 14; ++i)
        read(&factors[i]);
    // The number after the keyword tells whether situations 2 to 4 follow. With 0 the file holds
    // 14 + 36 = 50 values, and indexes 14 to 55 keep their defaults.
    if (n > 0)
        for (int i = 14; i < 56; ++i)
            read(&factors[i]);
    for (int i = 56; i < kLegacyLoadFactors; ++i)
        read(&factors[i]);
}

LegacyAnnexNode *Load_Legacy_Annex_List() {
    if (legacyAnnexList.loaded) return legacyAnnexList.current;
    LegacyAnnexNode *first = New_Legacy_Annex_Node();
    if (first != nullptr) first->userDefined = 0;
    const std::string path = Legacy_List_Path();
    std::FILE *f = path.empty() ? nullptr : Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r");
    if (f != nullptr) {
        char line[201];
        while (std::fgets(line, sizeof line, f) != nullptr) {
            if (std::strncmp(line, "#NAD", 4) != 0) continue;
            LegacyAnnexNode *node = New_Legacy_Annex_Node();
            // Out of memory ends the reading, but the entries read so far stay usable.
            if (node == nullptr) break;
            int flagIndex = kFlagLocal;
            if (std::fscanf(f, " %d", &flagIndex) == 1) node->flagIndex = flagIndex;
            char name[100];
            Read_Guillemet_String_100(f, name);
            Copy_Name(node->name, sizeof node->name, name, 25);
            Read_EC2_Annex_Section(f, &node->ec2);
            Read_EC3_Annex_Section(f, &node->ec3, 0);
            Read_EC5_Annex_Section(f, &node->ec5, 0);
            Read_Legacy_Load_Factors(f, node->loadFactors);
        }
        std::fclose(f);
    }
    // Each new node made itself current, so the choice is made afresh here: the first node flagged
    // as German, else the head.
    legacyAnnexList.current = legacyAnnexList.head;
    for (LegacyAnnexNode *n = legacyAnnexList.head; n != nullptr; n = n->next)
        if (n->flagIndex == kFlagGermany) {
            legacyAnnexList.current = n;
            break;
        }
    // Set even when no list file was found, so the file is not looked for again until a reset.
    legacyAnnexList.loaded = 1;
    return legacyAnnexList.current;
}

namespace {

// Compares with an absolute tolerance, so 1.35 and 1.35005 count as equal but 1.35 and 1.351 do
// not.
bool Same_Load_Factors(const double *a, const double *b) {
    for (int i = 0; i < kLegacyLoadFactors; ++i)
        if (std::abs(a[i] - b[i]) > 0.0001) return false;
    return true;
}

bool Matches(const LegacyAnnexNode *e, const LegacyAnnexNode *n) {
    if (Compare_EC2_Annex(&e->ec2, &n->ec2) == 0 && Compare_EC3_Annex(&e->ec3, &n->ec3) == 0 &&
        Compare_EC5_Annex(&e->ec5, &n->ec5) == 0 && Same_Load_Factors(e->loadFactors, n->loadFactors))
        return true;
    // A German switch set on both sides in the same record is enough, whatever the other values
    // are. A switch set in EC2 on one side and only in EC3 on the other does not count.
    return (e->ec2.naDeSwitch != 0 && n->ec2.naDeSwitch != 0) ||
           (e->ec3.naDeSwitch != 0 && n->ec3.naDeSwitch != 0) ||
           (e->ec5.naDeSwitch != 0 && n->ec5.naDeSwitch != 0);
}

} // namespace

int Read_Legacy_Annex_Entry(std::FILE *f) {
    LegacyAnnexNode *node = New_Legacy_Annex_Node();
    if (node == nullptr) return 1;
    node->flagIndex = kFlagLocal;
    node->userDefined = 2;
    Copy_Name(node->name, sizeof node->name, "lokale Definitionen", 31);
    Read_EC2_Annex_Section(f, &node->ec2);
    Read_EC3_Annex_Section(f, &node->ec3, 0);
    Read_EC5_Annex_Section(f, &node->ec5, 0);
    Read_Legacy_Load_Factors(f, node->loadFactors);
    // The search runs from the head and stops before the new node, which would match itself. The
    // first match wins, so the EC-Standard node is tried before the list file's entries.
    for (LegacyAnnexNode *e = legacyAnnexList.head; e != nullptr && e != node; e = e->next) {
        if (!Matches(e, node)) continue;
        legacyAnnexList.current = e;
        // The new node is still the tail, so only its predecessor has to be relinked before it is
        // freed. The break is needed because the loop condition compares with the freed node.
        legacyAnnexList.tail = node->prev;
        if (node->prev != nullptr) node->prev->next = nullptr;
        --legacyAnnexList.count;
        KVO_FREE(node);
        break;
    }
    return 1;
}

int Read_Legacy_Annex_Block(std::FILE *f) {
    // The list must be loaded before the embedded annex is appended, or there would be nothing to
    // match it against.
    if (!legacyAnnexList.loaded) Load_Legacy_Annex_List();
    if (f == nullptr) return 0;
    const long start = std::ftell(f);
    if (Seek_Keyword_Line(f, "ACTIV_NAD_EC2", 0)) return Read_Legacy_Annex_Entry(f);
    // Clears an error flag as well, which the fseek alone would leave set.
    std::clearerr(f);
    std::fseek(f, start, SEEK_SET);
    return 0;
}

int Read_Legacy_Annex_Block_2(std::FILE *f) { return Read_Legacy_Annex_Block(f); }

// The text lies inside the current node, so the pointer must not be used after a reset or after
// that node is freed.
const char *Get_Legacy_Annex_Name() {
    if (!legacyAnnexList.loaded) Load_Legacy_Annex_List();
    return legacyAnnexList.current != nullptr ? legacyAnnexList.current->name : "*** unbekannt ***";
}

void Reset_Legacy_Annex_List() {
    for (LegacyAnnexNode *n = legacyAnnexList.head; n != nullptr;) {
        LegacyAnnexNode *next = n->next;
        KVO_FREE(n);
        n = next;
    }
    // Also clears `loaded`, so the next use reads the list file again.
    legacyAnnexList = LegacyAnnexList{};
}

int Get_Nad_Version_Env(int eurocode) {
    if (eurocode < 0 || eurocode >= 10) return 0;
    char key[32];
    std::snprintf(key, sizeof key, "KVO_EC%d_NAD_Version", eurocode);
    const char *text = KVOGetEnv(key);
    // At most two characters are accepted, so "12" gives 12 while "123" gives 0.
    if (text == nullptr || std::strlen(text) > 2 || text[0] == '\0') return 0;
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The whole text must be a number: "1a" stops at the a and gives 0.
    return *end == '\0' ? static_cast<int>(v) : 0;
}

void Set_Nad_Version_Env_All(int version) {
    // Get_Nad_Version_Env reads no more than two characters, so a three-digit version is not
    // published at all.
    if (version >= 100) return;
    for (int e = 0; e < 10; ++e)
        Set_Nad_Version_Env(e, version);
}

void Init_Annex_Library(int) {}

int Return_Zero_Annex_Stub() { return 0; }
