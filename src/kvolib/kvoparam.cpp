/*
 * Keeps object heads and parameter lists in memory and moves them to and from the exchange file's
 * text form. List changes go through one resize step that moves each array and its count together,
 * so the accessors can rely on the counts as bounds. Writers check names and texts against what
 * the readers can take back before they print a line, and readers clear their target first, so a
 * failed read leaves a record that can still be released. Names, comments and texts are blocks of
 * the allocation hooks owned by the record, while the getters hand out pointers that stay valid
 * only until the entry is changed or freed.
 */
#include "kvolib/kvoparam.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/ovan.h"
#include "foundation/quoted.h"
#include "host/base/cp850.h"

namespace {

// Static storage shared by the getters for entries outside a list; it belongs to no list and must
// not be freed.
char kEmptyText[1] = "";

bool Holds_Guillemet(const char *text) {
    for (const char *p = text ? text : ""; *p; ++p) {
        // Bytes above 127 are negative where char is signed, so without the cast they could not
        // equal the guillemet codes, which are also compared with fgetc results.
        const auto c = static_cast<unsigned char>(*p);
        if (c == kGuillemetOpen || c == kGuillemetClose) return true;
    }
    return false;
}

void Refuse_Guillemet_Text(const char *text) {
    std::string message = "Der Text \"";
    message += text;
    message += "\" enthält « oder » und kann so nicht gespeichert werden."_cp;
    Post_Foundation_Message(message.c_str());
}

// A text longer than its reader keeps would come back cut: it is refused
// when written, never stored to be read back as another text.
bool Too_Long_For_Reader(const char *what, const char *text, std::size_t keep) {
    // The limit itself still passes: with keep 99 a text of 99 characters is written and one of
    // 100 is refused. A null text counts as length 0.
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length <= keep) return false;
    char message[200];
    std::snprintf(message, sizeof message,
                  "%s \"%.40s...\" hat %zu Zeichen, gespeichert werden höchstens %zu."_cp, what, text, length,
                  keep);
    Post_Foundation_Message(message);
    return true;
}

// Null stands both for a null source and for a failed copy, so callers test the source first where
// the difference matters.
char *Dup(const char *text) { return text ? KVO_STRDUP(text) : nullptr; }

// Resizes one array of count entries of T to n; new entries cleared. False without memory.
template <class T> bool Resize_Array(T **array, int *count, int n) {
    // Array and count change together and only on success; after a failed reallocation the old
    // block and count are still valid.
    if (n == *count) return true;
    // Zero is handled apart because a reallocation to size 0 is not portable; this path cannot
    // fail, and releasing a list depends on that.
    if (n == 0) {
        KVO_FREE(*array);
        *array = nullptr;
        *count = 0;
        return true;
    }
    auto *grown = static_cast<T *>(KVO_REALLOC(*array, static_cast<std::size_t>(n) * sizeof(T)));
    if (!grown) return false;
    for (int i = *count; i < n; ++i)
        grown[i] = T{};
    *array = grown;
    *count = n;
    return true;
}

// «text» of a list: at most kParamTextKeep characters kept, the rest passed
// over to its », so the entries after it stay in step. -1 without « or ».
int Read_List_Text(std::FILE *stream, char *buffer) {
    buffer[0] = '\0';
    if (Skip_White_Space(stream) != kGuillemetOpen) return -1;
    int n = 0, c;
    // Reading goes on to the closing mark after the buffer is full: of a text of 120 characters
    // the first 99 are stored and 21 passed over. The buffer needs kParamTextKeep + 1 bytes for
    // the terminator.
    while ((c = std::fgetc(stream)) != EOF && c != kGuillemetClose)
        if (n < kParamTextKeep) buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return c == EOF ? -1 : n;
}

// The range is checked before a count sizes an array or drives a loop, so a damaged file cannot
// ask for a negative or huge allocation.
bool Read_Count(std::FILE *stream, int *count) {
    return std::fscanf(stream, " %d", count) == 1 && *count >= 0 && *count <= kParamCountMax;
}

} // namespace

// ---- Heads ----

int Init_Export_Object_Head(ExportObjectHead *head) {
    if (!head) return 0;
    *head = ExportObjectHead{};
    return 1;
}

int Set_Export_Object_Head(int type, int id, int aux, const char *name, ExportObjectHead *head) {
    if (!head) return 0;
    head->type = type;
    head->id = id;
    head->aux = aux;
    // The old name goes before the copy is made, so a failed copy leaves the new numbers in place
    // and no name.
    KVO_FREE(head->name);
    head->name = nullptr;
    if (!name) return 1;
    head->name = Dup(name);
    return head->name ? 1 : 0;
}

int Set_Export_Object_Comment(char *text, ExportObjectHead *head) {
    if (!head) return 0;
    // Handing in the comment the head already holds must not free it, as the same block is stored
    // again. With a null head the text is not taken over and stays with the caller.
    if (head->comment != text) KVO_FREE(head->comment);
    head->comment = text;
    return 1;
}

// Releases only the strings and nulls their pointers; the numbers stay, and the head record itself
// belongs to the caller.
void Free_Export_Object_Head(ExportObjectHead *head) {
    if (!head) return;
    KVO_FREE(head->name);
    KVO_FREE(head->comment);
    head->name = head->comment = nullptr;
}

int Write_Export_Object_Head(std::FILE *stream, const ExportObjectHead *head) {
    if (!stream || !head) return 0;
    const char *name = head->name ? head->name : "";
    // Both name checks come before the first output, so a refused name leaves the stream
    // untouched.
    if (Holds_Guillemet(name)) {
        Refuse_Guillemet_Text(name);
        return 0;
    }
    if (Too_Long_For_Reader("Der Name", name, kHeadNameKeep)) return 0;
    const int hasComment = head->comment ? 1 : 0;
    if (std::fprintf(stream, "0x%x %d %c%s%c %d %d\n", static_cast<unsigned>(head->type), head->id,
                     kGuillemetOpen, name, kGuillemetClose, head->aux, hasComment) < 0)
        return 0;
    if (hasComment && (Write_Text_Block(stream, head->comment) < 0 || std::fputs("#EOC\n", stream) < 0))
        return 0;
    return 1;
}

// Each failure return comes before the head owns a block, so a caller has nothing to release after
// 0.
int Read_Export_Object_Head(std::FILE *stream, ExportObjectHead *head) {
    if (!head) return 0;
    *head = ExportObjectHead{};
    if (!stream) return 0;
    // The %i conversion takes the 0x prefix that the writer puts before the type; the id is plain
    // decimal.
    if (std::fscanf(stream, " %i%d", &head->type, &head->id) != 2) return 0;
    char name[kHeadNameKeep + 1];
    if (Read_Delimited_String(stream, name, sizeof name, kGuillemetOpen, kGuillemetClose) < 0) return 0;
    // Both numbers start at 0 and the result of the line read is not checked, so a line without
    // them is not by itself a failure.
    int rest[2] = {0, 0};
    Read_Line_Ints(stream, rest, 2);
    head->aux = rest[0];
    head->name = Dup(name);
    if (!head->name) return 0;
    // Only bit 0 announces a comment. The search for #EOC moves the stream past the comment, so
    // that whatever follows the head is read from the right place.
    if (rest[1] & 1) {
        head->comment = Read_Text_Block(stream);
        Seek_Keyword_Line(stream, "#EOC", 0);
    }
    return 1;
}

// ---- Parameter lists ----

int Init_Param_List(ParamList *list) {
    if (!list) return 0;
    *list = ParamList{};
    return 1;
}

int Resize_Param_List(ParamList *list, int ints, int doubles, int texts) {
    if (!list) return 0;
    ints = std::max(ints, 0);
    doubles = std::max(doubles, 0);
    texts = std::max(texts, 0);
    // Surplus texts are freed before the arrays shrink, because their pointers are gone
    // afterwards. Nulling them keeps the list valid if a reallocation then fails.
    for (int i = texts; i < list->textCount; ++i) {
        KVO_FREE(list->texts[i]);
        list->texts[i] = nullptr;
    }
    // The groups are resized in turn and the first failure stops the rest, so after 0 some groups
    // may already have the new size, each with a matching count.
    const bool ok = Resize_Array(&list->ints, &list->intCount, ints) &&
                    Resize_Array(&list->doubles, &list->doubleCount, doubles) &&
                    Resize_Array(&list->texts, &list->textCount, texts);
    return ok ? 1 : 0;
}

void Free_Param_List(ParamList *list) {
    if (!list) return;
    // Shrinking to zero releases the texts as well as the three arrays; the record itself is not
    // freed.
    Resize_Param_List(list, 0, 0, 0);
    *list = ParamList{};
}

// Keeps the counts and arrays and resets only the entries, so the list can be filled again without
// allocating.
void Clear_Param_List_Values(ParamList *list) {
    if (!list) return;
    std::fill_n(list->ints, list->intCount, 0);
    std::fill_n(list->doubles, list->doubleCount, 0.0);
    for (int i = 0; i < list->textCount; ++i) {
        KVO_FREE(list->texts[i]);
        list->texts[i] = nullptr;
    }
}

int Has_Param_Values(const ParamList *list) {
    if (!list) return 0;
    for (int i = 0; i < list->intCount; ++i)
        if (list->ints[i] != 0) return 1;
    for (int i = 0; i < list->doubleCount; ++i)
        if (list->doubles[i] != 0.0) return 1;
    // An empty text counts as a value, since only the pointer is tested; a list of zeros and null
    // texts has none.
    for (int i = 0; i < list->textCount; ++i)
        if (list->texts[i]) return 1;
    return 0;
}

int Copy_Param_List(ParamList *destination, const ParamList *source) {
    // Copying a list onto itself must stop here, because the clearing below would wipe the source.
    if (!destination || destination == source) return destination ? 1 : 0;
    const ParamList empty{};
    const ParamList &from = source ? *source : empty;
    // Frees the old texts first, so the pointers assigned below overwrite nothing that is still
    // owned. If a copy fails, the destination is partly filled but can still be released.
    Clear_Param_List_Values(destination);
    if (!Resize_Param_List(destination, from.intCount, from.doubleCount, from.textCount)) return 0;
    std::copy_n(from.ints, from.intCount, destination->ints);
    std::copy_n(from.doubles, from.doubleCount, destination->doubles);
    for (int i = 0; i < from.textCount; ++i) {
        if (!from.texts[i]) continue;
        destination->texts[i] = Dup(from.texts[i]);
        if (!destination->texts[i]) return 0;
    }
    return 1;
}

int Get_Param_Int(const ParamList *list, int i) {
    return list && i >= 0 && i < list->intCount ? list->ints[i] : 0;
}

double Get_Param_Double(const ParamList *list, int i) {
    return list && i >= 0 && i < list->doubleCount ? list->doubles[i] : 0.0;
}

const char *Get_Param_Text(const ParamList *list, int i) {
    return list && i >= 0 && i < list->textCount ? list->texts[i] : kEmptyText;
}

// Defaults apply by position, not by value: a list with ints 7 and 0, asked for three with
// defaults 1, 2, 3, yields 7, 0, 3. A null text inside the list is likewise handed out as null.
int Get_Param_Values(const ParamList *list, int *ints, const int *intDefaults, int nInts, double *doubles,
                     const double *doubleDefaults, int nDoubles, const char **texts,
                     const char *const *textDefaults, int nTexts) {
    if (!list) return 0;
    for (int i = 0; ints && i < nInts; ++i)
        ints[i] = i < list->intCount ? list->ints[i] : (intDefaults ? intDefaults[i] : 0);
    for (int i = 0; doubles && i < nDoubles; ++i)
        doubles[i] = i < list->doubleCount ? list->doubles[i] : (doubleDefaults ? doubleDefaults[i] : 0.0);
    for (int i = 0; texts && i < nTexts; ++i)
        texts[i] = i < list->textCount ? list->texts[i] : (textDefaults ? textDefaults[i] : kEmptyText);
    return 1;
}

namespace {
// The count a group needs: n, or with a target map its largest entry + 1.
int Needed(int n, const int *targetMap) {
    if (!targetMap) return std::max(n, 0);
    int needed = 0;
    // Negative targets add nothing: the map 4, -1, 2 needs 5 entries.
    for (int i = 0; i < n; ++i)
        needed = std::max(needed, targetMap[i] + 1);
    return needed;
}
} // namespace

int Set_Param_Values(ParamList *list, const int *ints, const int *intSourceMap, int nInts,
                     const int *intTargetMap, const double *doubles, const int *doubleSourceMap, int nDoubles,
                     const int *doubleTargetMap, const char *const *texts, const int *textSourceMap,
                     int nTexts, const int *textTargetMap) {
    if (!list) return 0;
    // Taking the larger of the present and needed counts keeps entries that no target names. A
    // group without a source array asks for no room.
    const int wantInts = std::max(list->intCount, ints ? Needed(nInts, intTargetMap) : 0);
    const int wantDoubles = std::max(list->doubleCount, doubles ? Needed(nDoubles, doubleTargetMap) : 0);
    const int wantTexts = std::max(list->textCount, texts ? Needed(nTexts, textTargetMap) : 0);
    if (!Resize_Param_List(list, wantInts, wantDoubles, wantTexts)) return 0;
    for (int i = 0; ints && i < nInts; ++i) {
        // The source map picks what is read and the target map where it lands: with source 2 and
        // target 0, ints[2] goes to entry 0. If two targets are equal, the later one wins.
        const int t = intTargetMap ? intTargetMap[i] : i, s = intSourceMap ? intSourceMap[i] : i;
        if (t >= 0 && s >= 0) list->ints[t] = ints[s];
    }
    for (int i = 0; doubles && i < nDoubles; ++i) {
        const int t = doubleTargetMap ? doubleTargetMap[i] : i, s = doubleSourceMap ? doubleSourceMap[i] : i;
        if (t >= 0 && s >= 0) list->doubles[t] = doubles[s];
    }
    for (int i = 0; texts && i < nTexts; ++i) {
        const int t = textTargetMap ? textTargetMap[i] : i, s = textSourceMap ? textSourceMap[i] : i;
        if (t < 0 || s < 0) continue;
        // The old text is released before its replacement is copied; a null source text leaves the
        // entry null.
        KVO_FREE(list->texts[t]);
        list->texts[t] = nullptr;
        if (texts[s] && !(list->texts[t] = Dup(texts[s]))) return 0;
    }
    return 1;
}

int Write_Param_List(std::FILE *stream, const ParamList *list) {
    if (!stream || !list) return 0;
    const int ni = list->ints ? list->intCount : 0;
    const int nd = list->doubles ? list->doubleCount : 0;
    const int nt = list->texts ? list->textCount : 0;
    // All texts are checked before the counts line goes out, so a refusal never leaves half a list
    // in the file.
    for (int i = 0; i < nt; ++i)
        if (Holds_Guillemet(list->texts[i])) {
            Refuse_Guillemet_Text(list->texts[i]);
            return 0;
        } else if (Too_Long_For_Reader("Der Text", list->texts[i], kParamTextKeep)) {
            return 0;
        }
    if (std::fprintf(stream, "%d %d %d\n", ni, nd, nt) < 0) return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(stream, " %d", list->ints[i]) < 0) return 0;
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    if (nd > 0) {
        // Six decimals keep seven significant digits, so 0.123456789 is stored as 1.234568e-01 and
        // read back rounded.
        for (int i = 0; i < nd; ++i)
            if (std::fprintf(stream, " %.6e", list->doubles[i]) < 0) return 0;
        if (std::fputc('\n', stream) == EOF) return 0;
    }
    for (int i = 0; i < nt; ++i)
        if (Write_Guillemet_String(stream, list->texts[i]) != 0 || std::fputc('\n', stream) == EOF) return 0;
    return 1;
}

int Read_Param_List(std::FILE *stream, int ints, int doubles, int texts, ParamList *list, int takeCounts) {
    if (!list) return 0;
    *list = ParamList{};
    if (!stream) return 0;
    int stored[3] = {0, 0, 0};
    const int given[3] = {ints, doubles, texts};
    // All counts precede the values, so they are read first. A negative given count means that the
    // file holds no count for that group and both its stored count and its size are 0.
    for (int g = 0; g < 3; ++g)
        if (given[g] >= 0 && !Read_Count(stream, &stored[g])) return 0;
    const bool take = (takeCounts & 1) != 0;
    // With given 2 and stored 5, the list gets 5 entries when the file's counts are taken,
    // otherwise 2, and the other three are read and dropped. With given 5 and stored 2, the last
    // three stay cleared.
    auto size = [&](int g) {
        return given[g] < 0 ? 0 : (take ? stored[g] : std::min(given[g], kParamCountMax));
    };
    if (!Resize_Param_List(list, size(0), size(1), size(2))) return 0;
    for (int i = 0; i < stored[0]; ++i) {
        int v = 0;
        if (std::fscanf(stream, " %d", &v) != 1) return 0;
        if (i < list->intCount) list->ints[i] = v;
    }
    for (int i = 0; i < stored[1]; ++i) {
        double v = 0.0;
        if (std::fscanf(stream, " %lf", &v) != 1) return 0;
        if (i < list->doubleCount) list->doubles[i] = v;
    }
    char text[kParamTextKeep + 1];
    for (int i = 0; i < stored[2]; ++i) {
        if (Read_List_Text(stream, text) < 0) return 0;
        // On failure the entries read so far stay in the list, and the caller releases them with
        // Free_Param_List.
        if (i < list->textCount && !(list->texts[i] = Dup(text))) return 0;
    }
    return 1;
}
