/*
 * Protects a record against an irregular end of the program: it writes the record to backup files,
 * compares it with them, and offers to load a temporary backup that was left behind. The record's
 * form is known only to the reader and writer handed over with the names, so Set_Backup_Names or
 * Set_Backup_Names_In has to come first; until then the names are empty and the operations on them
 * fail. Reading, writing and comparing return 0 for success or equality, while the existence tests
 * return 1 for yes. Names, functions and the on/off switch sit in one shared state.
 */
#include "foundation/backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include <string>

#include "foundation/files.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/messages.h"
#include "host/sheets/sheets.h"

namespace {

struct BackupState {
    // Both functions report success with 0; any other value is taken as a failure.
    BackupReader reader = nullptr;
    BackupWriter writer = nullptr;
    // An empty name means not set. The helpers below test for it, so no file operation is tried on
    // an empty path.
    std::string temporary, calculation, comparison;
    std::string dataFile, secondFile;
    std::string lastPutAside; // where the last failed recovery kept the backup
    // Switch_Backups_Off clears it and only Reset_Backups sets it again; giving new names does
    // not.
    int backupsOn = 1;
};
BackupState state;

// The counted copies of the two data-file names of the last Copy_Data_File_Text.
char *copySource = nullptr;
char *copyDestination = nullptr;

bool On() { return state.backupsOn != 0; }

bool Fits(const std::string &name) { return name.size() <= static_cast<std::size_t>(kBackupNameMax); }

// Runs the writer into the file through a temporary file and a rename.
int Write_Record_To(const std::string &path) {
    if (!state.writer || path.empty()) return 1;
    ReplacementFile out;
    if (!Begin_Replacement_File(&out, path.c_str(), "w")) return 1;
    const int result = state.writer(out.stream);
    if (result != 0) {
        // A failed writer leaves the earlier file in place, and its own result goes back to the
        // caller.
        Abandon_Replacement_File(&out);
        return result;
    }
    return Commit_Replacement_File(&out);
}

// A backup or data file as the reader takes it: a regular file of a
// record's size, so that a pipe or an endless file planted at its name
// cannot hold the session.
std::FILE *Open_Record_File(const char *path, const char *mode) {
    return Open_Bounded_Input_File(path, kBoundInputFile, mode);
}

int Read_With(BackupReader reader, const std::string &path) {
    if (!reader || path.empty()) return 1;
    std::FILE *in = Open_Record_File(path.c_str(), "r");
    if (!in) return 1;
    // The reader gets the path besides the stream, but must not close the stream: that is done
    // here.
    const int result = reader(in, path.c_str());
    std::fclose(in);
    return result;
}

void Remove_File(const std::string &path) {
    // The result is dropped on purpose of the callers' contract: a file that is not there counts
    // as removed.
    if (!path.empty()) std::remove(Map_Host_Path(path.c_str()).c_str());
}

bool Exists(const std::string &path) {
    // Whatever stat finds counts as existing, a folder included.
    struct stat st {};
    return !path.empty() && stat(Map_Host_Path(path.c_str()).c_str(), &st) == 0;
}

int Set_Names(BackupReader reader, BackupWriter writer, const std::string &base, const std::string &dataFile,
              const std::string &secondFile, bool keepData, bool keepSecond) {
    state.reader = reader;
    state.writer = writer;
    state.lastPutAside.clear();
    const std::string temporary = base + ".bak", calculation = base + ".clcbak", comparison = base + ".cmp";
    // The longest name a put-aside backup can get is checked here too, so that a later recovery
    // cannot fail on its length. One name that is too long clears them all, leaving no mixture of
    // old and new names.
    if (!Fits(temporary) || !Fits(calculation) || !Fits(comparison) ||
        !Fits(temporary + ".defekt." + std::to_string(kUnreadableBackupsMax)) ||
        (keepData && !Fits(dataFile)) || (keepSecond && !Fits(secondFile))) {
        state.temporary.clear();
        state.calculation.clear();
        state.comparison.clear();
        state.dataFile.clear();
        state.secondFile.clear();
        return 1;
    }
    state.temporary = temporary;
    state.calculation = calculation;
    state.comparison = comparison;
    // A name that was not given leaves the earlier one standing; an empty one replaces it.
    if (keepData) state.dataFile = dataFile;
    if (keepSecond) state.secondFile = secondFile;
    return 0;
}

void Ask_Backup_Question() {
    // An empty sheet brings the host's sheet machinery to the front before the question.
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    // Starts the message that the caller then fills line by line before asking for the answer.
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
}

} // namespace

int Set_Backup_Names(BackupReader reader, BackupWriter writer, const char *prefix, const char *name,
                     const char *dataFile, const char *secondFile) {
    // A null prefix or name counts as empty. For the two data files null has a meaning of its own:
    // keep the earlier name.
    const std::string base = std::string(prefix ? prefix : "") + (name ? name : "");
    return Set_Names(reader, writer, base, dataFile ? dataFile : "", secondFile ? secondFile : "",
                     dataFile != nullptr, secondFile != nullptr);
}

int Set_Backup_Names_In(BackupReader reader, BackupWriter writer, const char *folder, const char *name,
                        const char *dataFile, const char *secondFile) {
    // The folder is joined without adding a separator, so it has to end with one: "C:\X\" and
    // "pos1" give "C:\X\pos1.bak".
    const std::string root = folder ? folder : "";
    return Set_Names(reader, writer, root + (name ? name : ""), dataFile ? root + dataFile : "",
                     secondFile ? root + secondFile : "", dataFile != nullptr, secondFile != nullptr);
}

void Switch_Backups_Off() { state.backupsOn = 0; }
int Are_Backups_On() { return state.backupsOn; }
// The pointers from these three functions hold only until the names are set again or reset.
const char *Get_Temporary_Backup_Name() { return state.temporary.c_str(); }
const char *Get_Calculation_Backup_Name() { return state.calculation.c_str(); }
const char *Get_Comparison_File_Name() { return state.comparison.c_str(); }

namespace {

// The n-th name for an unreadable backup: ".defekt", then ".defekt.2", ...
std::string Unreadable_Name(int n) {
    return state.temporary + ".defekt" + (n > 1 ? "." + std::to_string(n) : std::string());
}

// Moves the temporary backup to the first free unreadable-backup name; one
// put aside before is never replaced. The name, or empty when none was free.
std::string Put_Unreadable_Backup_Aside() {
    const std::string from = Map_Host_Path(state.temporary.c_str());
    for (int n = 1; n <= kUnreadableBackupsMax; ++n) {
        const std::string name = Unreadable_Name(n);
        const std::string to = Map_Host_Path(name.c_str());
        // A second name first: it is never made over a file that exists.
        if (link(from.c_str(), to.c_str()) == 0) {
            // The old name goes only once the second one exists, so the backup has a name at every
            // moment.
            unlink(from.c_str());
            return name;
        }
        // Name taken: try the next number. errno has to be read before another call can change it.
        if (errno == EEXIST) continue;
        // A folder without second names: a plain rename onto a free name.
        struct stat st {};
        // lstat instead of stat, so that a link pointing nowhere also counts as a taken name;
        // rename would replace it.
        if (lstat(to.c_str(), &st) == 0) continue;
        if (std::rename(from.c_str(), to.c_str()) == 0) return name;
        // A failed rename ends the search, and the backup stays under its own name.
        break;
    }
    return {};
}

} // namespace

const char *Get_Unreadable_Backup_Name() {
    static std::string aside;
    // Without a failed recovery this is the first name that would be tried, so a result does not
    // mean that the file exists. The pointer holds until the next call.
    aside = state.temporary.empty()       ? std::string()
            : !state.lastPutAside.empty() ? state.lastPutAside
                                          : Unreadable_Name(1);
    return aside.c_str();
}

void Reset_Backups() {
    state = BackupState{};
    Free_Counted(&copySource);
    Free_Counted(&copyDestination);
}

// Does not ask the switch, so a backup left behind is noticed even while backups are off.
int Has_Temporary_Backup() { return Exists(state.temporary) ? 1 : 0; }

// With backups off the result is 1, the same as for a failed write.
int Write_Temporary_Backup() { return On() ? Write_Record_To(state.temporary) : 1; }
int Write_Calculation_Backup() { return On() ? Write_Record_To(state.calculation) : 1; }
int Write_Backup_To(const char *path) { return On() && path ? Write_Record_To(path) : 1; }

std::FILE *Open_Temporary_Backup() {
    if (!On() || state.temporary.empty()) return nullptr;
    // The caller closes the stream.
    return Open_Record_File(state.temporary.c_str(), "r");
}

int Read_Temporary_Backup_With(BackupReader reader) { return On() ? Read_With(reader, state.temporary) : 1; }
int Read_Calculation_Backup_With(BackupReader reader) {
    return On() ? Read_With(reader, state.calculation) : 1;
}
int Read_File_With(BackupReader reader, const char *path) {
    return On() && path ? Read_With(reader, path) : 1;
}

int Compare_Files(const char *a, const char *b) {
    if (!a || !b) return 1;
    std::FILE *fa = Open_Record_File(a, "rb");
    std::FILE *fb = Open_Record_File(b, "rb");
    int result = 1;
    if (fa && fb) {
        // Ints, so that EOF stays distinct from every byte.
        int ca, cb;
        do {
            ca = std::fgetc(fa);
            cb = std::fgetc(fb);
        } while (ca == cb && ca != EOF);
        // Files of different length differ where one gives EOF and the other a byte. fgetc returns
        // EOF on a read error as well, so without the ferror tests two broken reads could pass as
        // equal. A file that cannot be opened counts as different.
        result = ca == cb && !std::ferror(fa) && !std::ferror(fb) ? 0 : 1;
    }
    if (fa) std::fclose(fa);
    if (fb) std::fclose(fb);
    return result;
}

int Compare_Record_With(const char *path) {
    // The record in memory is first written out in file form, since only files are compared. The
    // comparison file stays until the backups are removed; a failed write counts as different.
    if (!path || !*path || Write_Record_To(state.comparison) != 0) return 1;
    return Compare_Files(state.comparison.c_str(), path);
}

int Compare_Record_With_Temporary_Backup() { return Compare_Record_With(state.temporary.c_str()); }
int Compare_Record_With_Data_File() { return Compare_Record_With(state.dataFile.c_str()); }

int Compare_Record_With_Calculation_Backup() {
    // A second file that was named but is gone makes the calculation backup count as different,
    // without writing anything.
    if (!state.secondFile.empty() && !Exists(state.secondFile)) return 1;
    return Compare_Record_With(state.calculation.c_str());
}

int Remove_Temporary_Backup() {
    if (!On()) return 1;
    // The result is 0 even if there was no such file; 1 only says that backups are off.
    Remove_File(state.temporary);
    return 0;
}

int Remove_Calculation_Backup() {
    if (!On()) return 1;
    Remove_File(state.calculation);
    return 0;
}

int Remove_All_Backups() {
    if (!On()) return 1;
    Remove_File(state.temporary);
    Remove_File(state.calculation);
    Remove_File(state.comparison);
    return 0;
}

int Offer_Backup_Recovery() {
    if (!Has_Temporary_Backup()) return 0;
    // A backup equal to the record has nothing to recover and goes without a question. With
    // backups off no comparison is made and the user is asked.
    if (On() && Compare_Record_With_Temporary_Backup() == 0) {
        Remove_All_Backups();
        return 0;
    }
    Ask_Backup_Question();
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
    Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
    if (!Answer_is_Yes(1)) {
        // A no is final: the temporary backup is deleted along with the others.
        if (On()) Remove_All_Backups();
        return 0;
    }
    // Calls Read_With directly because Read_Temporary_Backup_With refuses while backups are off,
    // and the user has just asked for the load.
    if (Read_With(state.reader, state.temporary) == 0) {
        if (On()) Remove_All_Backups();
        return 0;
    }
    Post_Foundation_Message("Datensatz der temporären Sicherung nicht lesbar!"_cp);
    // The backup may still be worth something to the user: it is put aside, never deleted,
    // and the record, which the failed read may have changed, comes again from the regular data.
    if (On()) {
        state.lastPutAside = Put_Unreadable_Backup_Aside();
        if (state.lastPutAside.empty())
            Post_Foundation_Message(
                ("Die temporäre Sicherung bleibt erhalten: "_cp + state.temporary).c_str());
        // Removed one by one, since Remove_All_Backups would also delete a temporary backup that
        // could not be moved.
        Remove_File(state.calculation);
        Remove_File(state.comparison);
    }
    // The result is 1 whether or not this reload succeeds; it reports that the backup was
    // unreadable.
    if (Exists(state.dataFile)) Read_With(state.reader, state.dataFile);
    return 1;
}

int File_Exists(const char *path) { return path && Exists(path) ? 1 : 0; }

int Copy_Text_File(const char *destination, const char *source) {
    // The order changes here: this function takes the destination first, the bounded copy the
    // source.
    return Copy_File_Bounded(source, destination, kBoundInputFile);
}

int Copy_Data_File_Text(const char *destinationSuffix, const char *sourceSuffix) {
    Free_Counted(&copySource);
    Free_Counted(&copyDestination);
    const char *source = Get_Data_File_Name(sourceSuffix ? sourceSuffix : "");
    if (!source) return 1;
    // Copied before the second name is asked for, so that it does not depend on what that call
    // does with the first result.
    copySource = Dup_String_Counted(source);
    const char *destination = Get_Data_File_Name(destinationSuffix ? destinationSuffix : "");
    if (!destination) return 1;
    copyDestination = Dup_String_Counted(destination);
    return Copy_Text_File(copyDestination, copySource);
}
