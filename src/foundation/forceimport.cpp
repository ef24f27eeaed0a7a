/*
 * Lets the user pick force results in an external tool and holds them for callers to fetch by
 * index. An import settles on a component, runs the tool on its exchange file, and has a reader
 * parse the result file the tool leaves in TEMP. One reader takes a plain set, the other a
 * multi-cut file that also carries export objects. Both fill the same file-wide state, so a new
 * import replaces the previous results, and texts fetched before it must have been copied by then.
 * The getters give null or 0 until a read has succeeded. A multi-cut import needs the export
 * object hooks set beforehand.
 */
#include "foundation/forceimport.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/spawn.h"
#include "host/tools.h"

namespace {

// One result as parsed. A text the file gives as «» is held as an empty optional, so its getter
// returns null and not "".
struct ImportedForceResult {
    int id = 0;
    float value = 0;
    std::vector<float> values;
    std::optional<std::string> text1, text2;
    std::array<std::optional<std::string>, 5> info;
};

struct ForceImportState {
    std::vector<ImportedForceResult> results;
    int valuesPerResult = 0;
    // Set after every result has been read. A failed read can leave half-filled results behind,
    // and this flag is what hides them from the getters.
    bool valid = false;
    bool hasLastComponent = false;
    // Outlives the freeing of results, so the next import can offer the same component again;
    // Reset_Force_Import forgets it.
    ChosenComponent lastComponent{};
    // Owned here and released through exportObjectFreer.
    std::vector<KVOExportObject *> objects; // of the multi-cut import
    // One entry per cut, in file order; after a successful multi-cut read their sum is the number
    // of results.
    std::vector<int> cutResultCounts;
};

// Without a reader a multi-cut file is refused; without a freer the objects are dropped from the
// list without a call.
ExportObjectReader exportObjectReader = nullptr;
ExportObjectFreer exportObjectFreer = nullptr;

ForceImportState state;

const char *const kResultFile = "Kuvaro.res";
// Both the member asked for in the archive and the name of the file expected in the unpack folder.
const char *const kUnpackedMember = "AAAA.EX2";

// Common gate of the getters that deal with a single result: null when nothing valid is loaded or
// the index, counted from 0, is out of range.
const ImportedForceResult *Result_At(int i) {
    if (!state.valid || i < 0 || i >= static_cast<int>(state.results.size())) return nullptr;
    return &state.results[static_cast<std::size_t>(i)];
}

// The pointer leads into the stored string and dies with the results.
const char *Text_Of(const std::optional<std::string> &text) { return text ? text->c_str() : nullptr; }

// «…»: the text, an empty optional for «», false when there is no «.
bool Read_Optional_String(std::FILE *file, std::optional<std::string> *text) {
    char buffer[256];
    const int n = Read_Guillemet_String_255(file, buffer);
    if (n < 0) return false;
    if (n > 0)
        *text = std::string(buffer, static_cast<std::size_t>(n));
    else
        text->reset();
    return true;
}

// Why the last import failed, for the user; empty when it did not (or the
// user chose nothing, which needs no word).
std::string importFailure;

// One number of a result as a whole token; a token that is not wholly a
// finite number of single precision refuses the file, never reads as another value.
bool Read_Force_Value(std::FILE *file, float *value, int result) {
    // Room for 63 characters and the terminator. The blank at the start of the format skips white
    // space, which %[ does not do by itself. From "12.5«A»" the token is "12.5", and the « stays
    // in the stream for the text reader.
    char token[64];
    // A number ends at white space or at the « of a text that follows it directly.
    if (std::fscanf(file, " %63[^ \t\r\n\v\f\xAE]", token) != 1) return false;
    double v = 0;
    if (!Parse_Single_Number(token, &v)) {
        // The token is shown with at most 40 characters, which keeps the whole message within the
        // buffer.
        char text[160];
        std::snprintf(text, sizeof text,
                      "Ergebnis %d der Schnittgrößenauswahl: \"%.40s\" ist keine gültige Zahl."_cp, result,
                      token);
        importFailure = text;
        return false;
    }
    *value = static_cast<float>(v);
    return true;
}

// The values, id, value and the two texts of one result (counted from 1).
bool Read_One_Result(std::FILE *file, ImportedForceResult *result, int values, int number) {
    // The reads follow the order in the file, and the first failure ends them. With two values per
    // result, "1.5 2 7 0.9«A»«»" gives values 1.5 and 2, id 7, value 0.9, text1 "A" and no text2.
    result->values.assign(static_cast<std::size_t>(values), 0.0f);
    for (auto &v : result->values)
        if (!Read_Force_Value(file, &v, number)) return false;
    return std::fscanf(file, "%d", &result->id) == 1 && Read_Force_Value(file, &result->value, number) &&
           Read_Optional_String(file, &result->text1) && Read_Optional_String(file, &result->text2);
}

// Keeps a message that is already there, since Read_Force_Value names the exact result and token
// while this one is general.
void Note_Broken_Result_File() {
    if (importFailure.empty())
        importFailure = "Die Ergebnisdatei der Schnittgrößenauswahl ist unvollständig oder fehlerhaft."_cp;
}

// Expects the number of results again, the word Info, then five texts per result: for 3 results "3
// Info" and 15 texts. A failure midway leaves the texts read so far, which the caller has to
// clear.
bool Read_Info_Part(std::FILE *file) {
    int count = 0;
    char word[8] = "";
    if (std::fscanf(file, "%d %7s", &count, word) != 2 || std::strcmp(word, "Info") != 0) return false;
    if (count != static_cast<int>(state.results.size())) return false;
    for (auto &result : state.results)
        for (auto &info : result.info)
            if (!Read_Optional_String(file, &info)) return false;
    return true;
}

void Clear_Info_Texts() {
    for (auto &result : state.results)
        for (auto &info : result.info)
            info.reset();
}

} // namespace

int Has_Force_Selection_Tool() {
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("Kuvaro.exe", tool, sizeof tool)) return 0;
    return Is_Tool_Executable(tool);
}

// Builds the tool's argument list: its name, the exchange file, a to d and, when n is not 0, n
// followed by the n texts. With n = 2 that makes nine arguments. A null text is passed as "" so
// that the later ones keep their place. Returns 0 when the tool is not started, else what the wait
// box call returns.
int Run_Force_Selection_Tool(const char *exchangeFile, int a, int b, int c, int d, int n,
                             const char *const *texts) {
    // The tool's window title is in the ANSI code page.
    const char *title = "KVO - Schnittgr\xF6\xDF"
                        "enauswahl";
    // 26 is the length of the title in bytes. Its literal is split after \xDF because the
    // following "e" is a hex digit and would be taken into the escape.
    if (FindKVOWindow(title, 26)) {
        Show_Tool_Already_Active("Das KVO-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
                                 "sätzen ist bereits aktiv. Bitte schließen Sie"_cp);
        return 0;
    }
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("Kuvaro.exe", tool, sizeof tool)) return 0;
    if (n < 0 || n > 10 || (n > 0 && !texts)) return 0;
    std::vector<std::string> words = {"Kuvaro.exe", exchangeFile ? exchangeFile : ""};
    for (int v : {a, b, c, d})
        words.push_back(std::to_string(v));
    if (n != 0) {
        words.push_back(std::to_string(n));
        for (int k = 0; k < n; ++k)
            words.emplace_back(texts[k] ? texts[k] : "");
    }
    // Pointers are taken once words is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<const char *> arguments;
    for (const auto &w : words)
        arguments.push_back(w.c_str());
    // The null marks the end of the list, as no count is passed along.
    arguments.push_back(nullptr);
    return Run_Tool_With_Wait_Box(tool, "Kuvaro", arguments.data(), "Bitte wählen Sie Schnittgrößen aus"_cp,
                                  -110);
}

// Reads the header, all results and then the optional info part. Returns the number of results, or
// 0 with importFailure set; a null path or a missing file gives 0 with no message.
int Read_Force_Result_File(const char *path, int maxResults, int valuesPerResult) {
    Free_Force_Results();
    importFailure.clear();
    if (!path) return 0;
    InputFileProblem problem = InputFileProblem::None;
    std::FILE *file = Open_Bounded_Input_File(path, kBoundForceFile, "rb", &problem);
    if (!file) {
        // No result file: the user closed the tool without choosing.
        if (problem != InputFileProblem::Missing) Note_Broken_Result_File();
        return 0;
    }
    int version = 0, count = 0, values = 0;
    // A maxResults of 0 or less, or one above the fixed maximum, falls back to the fixed maximum.
    const int limit =
        maxResults > 0 && maxResults < kForceImportMaxResults ? maxResults : kForceImportMaxResults;
    // "V:1 2 6" announces 2 results of 6 values each.
    bool ok = std::fscanf(file, " V:%d", &version) == 1 && std::fscanf(file, "%d%d", &count, &values) == 2;
    // The counts are checked before anything is allocated for them.
    ok = ok && count > 0 && count <= limit && values > 0 && values <= kForceImportMaxValues;
    // A valuesPerResult of 0 accepts whatever number the file announces.
    if (ok && valuesPerResult > 0 && values != valuesPerResult) ok = false;
    if (!ok) {
        std::fclose(file);
        Note_Broken_Result_File();
        return 0;
    }
    state.valuesPerResult = values;
    state.results.resize(static_cast<std::size_t>(count));
    bool complete = true;
    for (std::size_t r = 0; r < state.results.size(); ++r)
        if (!Read_One_Result(file, &state.results[r], values, static_cast<int>(r) + 1)) {
            complete = false;
            break;
        }
    if (!complete) Note_Broken_Result_File();
    if (complete) {
        state.valid = true;
        // A broken info part keeps the forces; only the info texts go.
        if (!Read_Info_Part(file)) Clear_Info_Texts();
    }
    std::fclose(file);
    return state.valid ? count : 0;
}

namespace {

// Each object goes to the freer before the list is cleared, as the list holds the only pointers
// kept here.
void Free_Export_Objects() {
    for (KVOExportObject *object : state.objects)
        if (object && exportObjectFreer) exportObjectFreer(object);
    state.objects.clear();
    state.cutResultCounts.clear();
}

// The component to import from: the given one, the last one again, or a
// new choice. False when the user chose none.
bool Take_Component(ChosenComponent *component) {
    // A given component is copied and becomes the last one, so the caller need not keep it.
    if (component) {
        state.lastComponent = *component;
        state.hasLastComponent = true;
        return true;
    }
    // A no to this question leads on to a new choice; if that is cancelled, the old last component
    // stays remembered.
    if (state.hasLastComponent) {
        char line[64];
        std::snprintf(line, sizeof line, "(%s)", state.lastComponent.name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return true;
    }
    ChosenComponent *next = Choose_Component(3);
    if (!next) return false;
    state.lastComponent = *next;
    state.hasLastComponent = true;
    return true;
}

// Tells the user why the import failed (nothing when the user chose nothing).
void Show_Import_Failure() {
    if (importFailure.empty()) return;
    Init_Message();
    Set_Message_Title("Schnittgrößenimport nicht möglich"_cp);
    Fill_Message(importFailure.c_str());
    Fill_Message("Es wurden keine Schnittgrößen übernommen."_cp);
    Draw_Message();
}

// Runs the tool on the last component's exchange file (unpacked from its
// archive, into a fresh folder of this import, when it lies in one) and
// reads its result with read; the result file and the unpacked file are
// removed again, and a failure is named to the user.
template <class Reader>
int Run_Tool_And_Read(int a, int b, int c, int d, int n, const char *const *texts, Reader read) {
    // Cleared here as well as in the readers, because the steps before reading can fail and must
    // not show an older message.
    importFailure.clear();
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return 0;
    const ChosenComponent &source = state.lastComponent;
    std::string exchange;
    std::string unpackFolder;
    if (source.archived) {
        // Nothing left in TEMP by an earlier import can pass for this one's file.
        std::string folder = Map_Host_Path(temp) + "/KVOimportXXXXXX";
        // mkdtemp writes the unique name over the X characters, so it needs the string's own
        // buffer.
        if (!mkdtemp(folder.data())) {
            importFailure = "Im TEMP-Verzeichnis kann kein Ordner zum Entpacken angelegt werden.";
            Show_Import_Failure();
            return 0;
        }
        unpackFolder = folder;
        if (Unpack_Component_Archive(source.archivePath, kUnpackedMember, unpackFolder.c_str()) !=
            kUnpackDone) {
            // The unpacking may have left part of a file, so the folder goes here too. With the
            // error_code form a failed removal does not throw and is ignored.
            importFailure = Get_Unpack_Failure_Text();
            std::error_code ignored;
            std::filesystem::remove_all(unpackFolder, ignored);
            Show_Import_Failure();
            return 0;
        }
        exchange = unpackFolder + "/" + kUnpackedMember;
    } else {
        char path[kComponentPathSize + 16];
        if (std::snprintf(path, sizeof path, "%s.EX2", source.basePath) >= static_cast<int>(sizeof path))
            return 0;
        // The tool runs on this machine: it gets the path as the system names it.
        exchange = Map_Host_Path(path);
    }
    char result[kComponentPathSize + 1];
    int count = 0;
    if (Build_Temp_Path(kResultFile, result, sizeof result)) {
        // A result left by an earlier run would otherwise be read as the new choice when the user
        // closes the tool without choosing.
        std::remove(Map_Host_Path(result).c_str());
        // The reader has to finish before the result file is removed. If the tool did not run,
        // count stays 0 and, with no failure noted, nothing is shown.
        if (Run_Force_Selection_Tool(exchange.c_str(), a, b, c, d, n, texts)) {
            count = read(result);
            std::remove(Map_Host_Path(result).c_str());
        }
    }
    if (!unpackFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(unpackFolder, ignored);
    }
    if (count == 0) Show_Import_Failure();
    return count;
}

// Skips to the line after the next one that begins with word; false at the end.
bool Skip_To_Line_Starting(std::FILE *file, const char *word) {
    // A line of more than 511 characters arrives in pieces. Its rest is skipped, so that word in
    // the middle of a long line is not mistaken for a line start.
    char line[512];
    const std::size_t length = std::strlen(word);
    while (std::fgets(line, sizeof line, file)) {
        const bool whole = std::strchr(line, '\n') != nullptr;
        if (std::strncmp(line, word, length) == 0) {
            if (!whole) Skip_Rest_of_Line(file);
            return true;
        }
        if (!whole) Skip_Rest_of_Line(file);
    }
    return false;
}

} // namespace

// TEMP is checked before the component is settled, so the user is not asked to choose for an
// import that cannot run. Earlier results are gone even if the user then cancels.
int Import_Force_Set_Bounded(ChosenComponent *component, int a, int b, int c, int d, int maxResults,
                             int valuesPerResult) {
    Free_Force_Results();
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return 0;
    if (!Take_Component(component)) return 0;
    return Run_Tool_And_Read(a, b, c, d, 0, nullptr, [&](const char *result) {
        return Read_Force_Result_File(result, maxResults, valuesPerResult);
    });
}

// Both hooks belong together: the freer gets the objects the reader made, so change them only
// while no objects are held.
void Set_Export_Object_Hooks(ExportObjectReader reader, ExportObjectFreer freer) {
    exportObjectReader = reader;
    exportObjectFreer = freer;
}

// Goes through the file twice: first for the n export objects after the MULTICUT line, then from
// the start for the n counts and the results after the RESULTS line. For n = 3 and counts 4, 0 and
// 2 it reads 6 results of 18 values. Returns the total, or 0.
int Read_Multi_Cut_Result_File(const char *path, int n) {
    Free_Imported_Forces();
    importFailure.clear();
    if (!path || n <= 0 || n > kMultiCutMax || !exportObjectReader) return 0;
    InputFileProblem problem = InputFileProblem::None;
    std::FILE *file = Open_Bounded_Input_File(path, kBoundForceFile, "rb", &problem);
    if (!file) {
        if (problem != InputFileProblem::Missing) Note_Broken_Result_File();
        return 0;
    }
    int cuts = 0;
    bool ok = Skip_To_Line_Starting(file, "MULTICUT") && std::fscanf(file, "%d", &cuts) == 1 && cuts == n;
    for (int k = 0; ok && k < n; ++k) {
        // Stored at once, so that Free_Export_Objects also reaches the objects read before a later
        // one fails.
        KVOExportObject *object = exportObjectReader(file);
        if (!object)
            ok = false;
        else
            state.objects.push_back(object);
    }
    // Searching from the start again makes the order of the two sections irrelevant.
    ok = ok && std::fseek(file, 0, SEEK_SET) == 0 && Skip_To_Line_Starting(file, "RESULTS");
    long total = 0;
    for (int k = 0; ok && k < n; ++k) {
        int count = 0;
        // Checked before anything is allocated for them.
        if (std::fscanf(file, "%d", &count) != 1 || count < 0 || count > kForceImportMaxResults)
            ok = false;
        else
            state.cutResultCounts.push_back(count);
        total += count;
    }
    // A single cut may have no results, but all cuts together need at least one and share the
    // limit of a plain import.
    ok = ok && total > 0 && total <= kForceImportMaxResults;
    if (!ok) {
        std::fclose(file);
        Free_Export_Objects();
        Note_Broken_Result_File();
        return 0;
    }
    // Six values for each cut, so n = 4 gives 24 per result.
    const int values = 6 * n;
    state.valuesPerResult = values;
    state.results.resize(static_cast<std::size_t>(total));
    bool complete = true;
    for (std::size_t r = 0; r < state.results.size(); ++r)
        if (!Read_One_Result(file, &state.results[r], values, static_cast<int>(r) + 1)) {
            complete = false;
            break;
        }
    if (!complete) Note_Broken_Result_File();
    std::fclose(file);
    // After an incomplete read the objects stay held until the next Free_Imported_Forces, but the
    // getters do not hand them out.
    state.valid = complete;
    return complete ? static_cast<int>(total) : 0;
}

// The number of cuts and TEMP are checked before the user is asked anything. n goes to the tool
// and also to the reader, which refuses a file with another number of cuts.
int Import_BeamCutMultiResults0(ChosenComponent *component, int a, int b, int c, int d, int n,
                                const char *const *texts) {
    Free_Imported_Forces();
    if (n > kMultiCutMax) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    if (n <= 0) return 0;
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return 0;
    if (!Take_Component(component)) return 0;
    return Run_Tool_And_Read(a, b, c, d, n, texts,
                             [&](const char *result) { return Read_Multi_Cut_Result_File(result, n); });
}

int Import_Beam_Cut_Results_Asking(int a, int b, int c, int d, int n, const char *const *texts) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, texts);
}

// The object stays owned by the state: callers must not free it, nor use it after the next
// multi-cut import or Free_Imported_Forces.
KVOExportObject *Get_Imported_Export_Object(int i) {
    if (!state.valid || i < 0 || i >= static_cast<int>(state.objects.size())) return nullptr;
    return state.objects[static_cast<std::size_t>(i)];
}

// 0 can mean a cut without results as well as a bad index.
int Get_Imported_Cut_Result_Count(int i) {
    if (!state.valid || i < 0 || i >= static_cast<int>(state.cutResultCounts.size())) return 0;
    return state.cutResultCounts[static_cast<std::size_t>(i)];
}

// a has two uses: it is passed to the tool and, when positive, also limits how many results the
// file may hold.
int Import_Force_Set(ChosenComponent *component, int a, int b, int c, int d) {
    return Import_Force_Set_Bounded(component, a, b, c, d, a > 0 ? a : kForceImportMaxResults, 0);
}

int Import_Force_Set_Asking(int a, int b, int c, int d) { return Import_Force_Set(nullptr, a, b, c, d); }

// Copies at most capacity values and still returns 1 when some did not fit: of 18 values with
// capacity 6 the first six arrive. With fewer values than capacity the rest of the destination is
// left as it was.
int Get_Imported_Force_Values(int i, float *destination, int capacity) {
    const ImportedForceResult *result = Result_At(i);
    if (!result || !destination || capacity <= 0) return 0;
    const std::size_t n = std::min(result->values.size(), static_cast<std::size_t>(capacity));
    std::copy_n(result->values.begin(), n, destination);
    return 1;
}

// The stored number can remain from a failed or freed import, hence the test of valid.
int Get_Imported_Values_Per_Result() { return state.valid ? state.valuesPerResult : 0; }

// 0 also stands for a bad index, so an id of 0 in the file cannot be told from it.
int Get_Imported_Result_Id(int i) {
    const ImportedForceResult *result = Result_At(i);
    return result ? result->id : 0;
}

float Get_Imported_Result_Value(int i) {
    const ImportedForceResult *result = Result_At(i);
    return result ? result->value : 0.0f;
}

const char *Get_Imported_Result_Text1(int i) {
    const ImportedForceResult *result = Result_At(i);
    return result ? Text_Of(result->text1) : nullptr;
}

const char *Get_Imported_Result_Text2(int i) {
    const ImportedForceResult *result = Result_At(i);
    return result ? Text_Of(result->text2) : nullptr;
}

// k counts from 1 to 5 while i counts from 0. After a multi-cut import the result is null, as that
// reader takes no info texts.
const char *Get_Imported_Result_Info_N(int i, int k) {
    const ImportedForceResult *result = Result_At(i);
    if (!result || k < 1 || k > 5) return nullptr;
    return Text_Of(result->info[static_cast<std::size_t>(k - 1)]);
}

const char *Get_Imported_Result_Info(int i) { return Get_Imported_Result_Info_N(i, 1); }
const char *Get_Imported_Result_Info2(int i) { return Get_Imported_Result_Info_N(i, 2); }
const char *Get_Imported_Result_Info3(int i) { return Get_Imported_Result_Info_N(i, 3); }
const char *Get_Imported_Result_Info4(int i) { return Get_Imported_Result_Info_N(i, 4); }
const char *Get_Imported_Result_Info5(int i) { return Get_Imported_Result_Info_N(i, 5); }

// Still answers after the results are freed. The pointer leads into the state, so its text changes
// with the next component.
const char *Get_Last_Component_Base_Path() {
    return state.hasLastComponent ? state.lastComponent.basePath : nullptr;
}

void Free_Force_Results() {
    state.results.clear();
    state.results.shrink_to_fit();
    state.valid = false;
}

// The full release, objects and cut counts included; Free_Force_Results alone drops just the
// results.
void Free_Imported_Forces() {
    Free_Force_Results();
    Free_Export_Objects();
    state.valuesPerResult = 0;
}

// The objects are freed first, while the freer is still set: overwriting the state would lose
// their pointers.
void Reset_Force_Import() {
    Free_Imported_Forces();
    state = ForceImportState{};
    exportObjectReader = nullptr;
    exportObjectFreer = nullptr;
}
