/*
 * Writes and reads blocks made of a mark line, a seven-field key and a parameter list, and gives
 * access to the values of a block by position or by dictionary id. Reading goes from mark to mark
 * until a key fits the pattern, and only then loads the list. The last key field selects the
 * dictionary, whose row numbers are also the positions of the doubles in the list; the id lookups
 * and the kmod access rest on that.
 */
#include "kvolib/kvoblocks.h"

#include <cctype>

#include "foundation/memhooks.h"
#include "foundation/quoted.h"

namespace {

constexpr const char *kBlockMark = "<ZOV";
// Position of kmod in both dictionaries and so among the doubles of the list; its id is 24, not
// 12.
constexpr int kKmodRow = 12;

// Local displacements, rotations, forces and moments of the member's two ends, and kmod.
constexpr ExportParamDictionary kFirstDictionary{2,
                                                 kDictionaryEntries,
                                                 {{"ul", "mm", 0},
                                                  {"um", "mm", 1},
                                                  {"un", "mm", 2},
                                                  {"vl", "\x89", 3},
                                                  {"vm", "\x89", 4},
                                                  {"vn", "\x89", 5},
                                                  {"N", "kN", 6},
                                                  {"V\xC1", "kN", 7},
                                                  {"V\xD3", "kN", 8},
                                                  {"T", "kN/m", 9},
                                                  {"M\xC1", "kN/m", 10},
                                                  {"M\xD3", "kN/m", 11},
                                                  {"kmod", "-", 24}}};
// The ids run on from the first dictionary while the rows start again at 0, so id 18 is row 6
// here. Only kmod has the same id in both.
constexpr ExportParamDictionary kSecondDictionary{2,
                                                  kDictionaryEntries,
                                                  {{"ur", "mm", 12},
                                                   {"us", "mm", 13},
                                                   {"ut", "mm", 14},
                                                   {"vr", "\x89", 15},
                                                   {"vs", "\x89", 16},
                                                   {"vt", "\x89", 17},
                                                   {"APr", "kN", 18},
                                                   {"APs", "kN", 19},
                                                   {"APt", "kN", 20},
                                                   {"AMr", "kN/m", 21},
                                                   {"AMs", "kN/m", 22},
                                                   {"AMt", "kN/m", 23},
                                                   {"kmod", "-", 24}}};

void Clear_Key(int key[kParamKeyFields]) {
    for (int i = 0; i < kParamKeyFields; ++i)
        key[i] = -1;
}

// Blanks and tabs before a number; a line break is a separator and stays.
int Skip_Blanks(std::FILE *stream) {
    int c;
    while ((c = std::fgetc(stream)) == ' ' || c == '\t') {
    }
    // The character goes back to the stream, so the caller can judge it and still read it as part
    // of the number.
    if (c != EOF) std::ungetc(c, stream);
    return c;
}

bool Has_Kmod(const KeyedParamBlock *block) { return block && (block->key[6] == 2 || block->key[6] == 3); }

} // namespace

KeyedParamBlock *Create_Keyed_Param_Block() {
    auto *block = static_cast<KeyedParamBlock *>(KVO_CALLOC(1, sizeof(KeyedParamBlock)));
    // Zero is a real key value, so the zeroed memory needs its key set to -1 to mean "not given".
    if (block) Clear_Key(block->key);
    return block;
}

void Reset_Keyed_Param_Block(KeyedParamBlock *block) {
    if (!block) return;
    // The list has to be released before the assignment below overwrites the only pointers to it.
    Free_Param_List(&block->list);
    *block = KeyedParamBlock{};
    Clear_Key(block->key);
}

void Init_Keyed_Param_Block(KeyedParamBlock *block) {
    if (!block) return;
    Clear_Key(block->key);
    Init_Param_List(&block->list);
    block->dictionary = nullptr;
}

void Free_Keyed_Param_Block(KeyedParamBlock *block) {
    if (!block) return;
    Free_Param_List(&block->list);
    // The block itself is freed as well, so it must come from Create_Keyed_Param_Block; one held
    // by value is emptied with Reset_Keyed_Param_Block.
    KVO_FREE(block);
}

int Resize_Block_Param_List(KeyedParamBlock *block, int ints, int doubles, int texts) {
    return block ? Resize_Param_List(&block->list, ints, doubles, texts) : 0;
}

void Free_Block_Param_List(KeyedParamBlock *block) {
    if (block) Free_Param_List(&block->list);
}

int Write_Param_Block_Mark(std::FILE *stream) {
    // The leading line break puts the mark on a line of its own, whatever was written before it.
    return stream && std::fprintf(stream, "\n%s\n", kBlockMark) >= 0 ? 1 : 0;
}

int Write_Param_Key(std::FILE *stream, const int key[kParamKeyFields]) {
    if (!stream || !key) return 0;
    return std::fprintf(stream, "%d|%d|%d|%d|%d|%d|%d\n", key[0], key[1], key[2], key[3], key[4], key[5],
                        key[6]) < 0
               ? 0
               : 1;
}

int Write_Keyed_Param_Block(std::FILE *stream, const KeyedParamBlock *block) {
    if (!block) return 0;
    // The order is the one the reader expects. The chain stops at the first failure, so a failed
    // write can leave a partial block in the stream.
    return Write_Param_Block_Mark(stream) && Write_Param_Key(stream, block->key) &&
                   Write_Param_List(stream, &block->list)
               ? 1
               : 0;
}

int Read_Param_Key(std::FILE *stream, int key[kParamKeyFields]) {
    if (!stream || !key) return 0;
    // Fields that the line does not give stay -1: "3|5" and a line break yields 3, 5 and five
    // times -1.
    Clear_Key(key);
    for (int i = 0; i < kParamKeyFields; ++i) {
        const int next = Skip_Blanks(stream);
        // Has to be tested before fscanf, because %d skips line breaks and would take a number
        // from the following line. An empty key line, or one that ends in '|', is therefore
        // malformed.
        if (next == '\n' || next == '\r' || next == EOF) return 0;
        if (std::fscanf(stream, "%d", &key[i]) != 1) return 0;
        int c = std::fgetc(stream);
        // Treats a carriage return and line feed as one line break.
        if (c == '\r') c = std::fgetc(stream);
        if (i == kParamKeyFields - 1) {
            while (c != '\n' && c != EOF)
                c = std::fgetc(stream);
            return 1;
        }
        if (c == '\n' || c == EOF) return 1;
        // Blanks are accepted before a number but not behind it, so "3 |5" is refused.
        if (c != '|') return 0;
    }
    return 1;
}

int Get_Param_Key_Field(const int key[kParamKeyFields], int i) {
    return key && i >= 0 && i < kParamKeyFields ? key[i] : 0;
}

int Seek_Param_Block(std::FILE *stream, int rewind) { return Seek_Keyword_Line(stream, kBlockMark, rewind); }

int Match_Param_Key(const int *key, const int *pattern) {
    if (!pattern) return 1;
    if (!key) return 0;
    // Only the pattern has wildcards. A -1 in the key, as a short key line leaves it, does not
    // match a pattern field of 4.
    for (int i = 0; i < kParamKeyFields; ++i)
        if (pattern[i] != -1 && pattern[i] != key[i]) return 0;
    return 1;
}

int Read_Keyed_Param_Block(std::FILE *stream, const int *pattern, KeyedParamBlock *block) {
    if (!stream || !block) return 0;
    // Each call goes on from the current position, so repeated calls walk through all matching
    // blocks. The list of a block that does not match is passed over by the next search for a
    // mark. The key in the block is overwritten by every key read, even when nothing matches in
    // the end.
    while (Seek_Param_Block(stream, 0)) {
        if (!Read_Param_Key(stream, block->key)) return 0;
        if (!Match_Param_Key(block->key, pattern)) continue;
        // The list of an earlier read is released only once a key has matched; after a failed read
        // below, the partly filled one is released too.
        Free_Param_List(&block->list);
        if (Read_Param_List(stream, 0, 0, 0, &block->list, 1)) return 1;
        Free_Param_List(&block->list);
        return 0;
    }
    return 0;
}

int Get_Block_Param_Int(const KeyedParamBlock *block, int i) {
    return block ? Get_Param_Int(&block->list, i) : 0;
}

double Get_Block_Param_Double(const KeyedParamBlock *block, int i) {
    return block ? Get_Param_Double(&block->list, i) : 0.0;
}

const char *Get_Block_Param_Text(const KeyedParamBlock *block, int i) {
    return Get_Param_Text(block ? &block->list : nullptr, i);
}

const ExportParamDictionary *Get_Param_Dictionary(int type) {
    if (type == 0 || type == 2) return &kFirstDictionary;
    if (type == 1 || type == 3) return &kSecondDictionary;
    return nullptr;
}

const ExportParamDictionary *Get_Block_Param_Dictionary(const KeyedParamBlock *block) {
    return block ? Get_Param_Dictionary(block->key[6]) : nullptr;
}

// The result serves as the position of the value in a block's doubles, not just as a place in the
// dictionary.
int Find_Dictionary_Index(const ExportParamDictionary *dictionary, int id) {
    if (!dictionary) return -1;
    for (int i = 0; i < dictionary->count && i < kDictionaryEntries; ++i)
        if (dictionary->entries[i].id == id) return i;
    return -1;
}

const ExportParamDictEntry *Find_Dictionary_Entry(const ExportParamDictionary *dictionary, int id) {
    const int i = Find_Dictionary_Index(dictionary, id);
    return i < 0 ? nullptr : &dictionary->entries[i];
}

int Get_Block_Params_By_Id(const KeyedParamBlock *block, const int *ids, int n, double *values) {
    // Cleared before any check, so the caller finds zeros after a failure as well.
    for (int i = 0; values && i < n; ++i)
        values[i] = 0.0;
    if (!block || !values) return 0;
    const ExportParamDictionary *dictionary =
        block->dictionary ? block->dictionary : Get_Block_Param_Dictionary(block);
    if (ids && !dictionary) return 0;
    for (int i = 0; i < n; ++i) {
        if (!ids) {
            values[i] = Get_Param_Double(&block->list, i);
            continue;
        }
        // With the second dictionary id 20 gives row 8 and so double 8; id 3 is not in it and
        // gives 0.
        const int row = Find_Dictionary_Index(dictionary, ids[i]);
        values[i] = row < 0 ? 0.0 : Get_Param_Double(&block->list, row);
    }
    return 1;
}

double Get_Block_Kmod(const KeyedParamBlock *block) {
    return Has_Kmod(block) ? Get_Param_Double(&block->list, kKmodRow) : 0.0;
}

int Get_Block_First_Int(const KeyedParamBlock *block) {
    return Has_Kmod(block) ? Get_Param_Int(&block->list, 0) : 0;
}
