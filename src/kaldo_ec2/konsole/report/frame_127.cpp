/*
 * Carries a run of the corbel program from its arguments to the files of the position: names are
 * built, the header is read, then a refresh rewrites the print list or the registered interactive
 * runner takes over. Saving goes through two phases under an exclusive lock: each file is first
 * written whole beside its old one, and only then is the set renamed together, so a failed write
 * leaves the old files in place. Names, header and file number are shared by the whole process, so
 * Build_Position_File_Names must succeed before a file of the position is opened.
 */
#include "kaldo_ec2/konsole/report/frame_127.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "foundation/files.h"
#include "foundation/session.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "nad/nad_block.h"
#include "printlist/print_list.h"

// Names of the current position, filled by Build_Position_File_Names and emptied by
// Reset_Frame_State. The suffixes hold just the tail, such as _07.INP, while plotFileName includes
// the id.
char componentId[kFileNameSize] = "";
int fileNumber = 0;
int positionId = 0;
char inputFileSuffix[kFileNameSize] = "";
char headerFileSuffix[kFileNameSize] = "";
char plotFileName[kFileNameSize] = "";
PositionHeader positionHeader = {};
char execDirectory[kFileNameSize] = "";
// Both hooks are null until set from outside. Without the writer a print list is still opened and
// saved, but gets no content from here; without the runner only a refresh can run.
CorbelReportWriter corbelReportWriter = nullptr;
InteractiveRunner interactiveRunner = nullptr;

namespace {

char fileNumberSuffix[16] = "";
const char *const kTransferFileName = "6W-EC2ZM#export.dat";

// snprintf into a fixed buffer; false when the text did not fit.
template <std::size_t N, class... Args>
bool Format_Fits(char (&buffer)[N], const char *format, Args... args) {
    // snprintf returns the length the full text needs, so N or more means the text was cut. The
    // buffer has been overwritten even when the answer is false.
    const int n = std::snprintf(buffer, N, format, args...);
    return n >= 0 && static_cast<std::size_t>(n) < N;
}

// One line without its line end; false at the end of the file.
bool Read_Line(std::FILE *file, std::string *line) {
    line->clear();
    int c;
    // Tells an empty line from the end of the file: a lone line end gives true with empty text,
    // and a last line without a line end still counts.
    bool any = false;
    // Characters beyond 4096 are read and dropped rather than left in the stream, so the next call
    // starts at the next line.
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        // A damaged header must not grow without bound.
        if (line->size() < 4096) line->push_back(static_cast<char>(c));
    }
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return any;
}

// Cuts without notice, which suits the displayed number and title; file names go through
// Format_Fits instead, where a cut is an error.
void Copy_Cut(char *destination, std::size_t size, const std::string &text) {
    std::snprintf(destination, size, "%.*s", static_cast<int>(size - 1), text.c_str());
}

// The folder of the id and the first four characters of its name.
std::string Header_File_Base(const char *id) {
    // With number 7, the id C:\Data\ABCD0012 leads to C:\Data\ABCD_07.TXT, so ids in one folder
    // that share their first four characters share the header file. A shorter name is taken whole.
    const std::string text = id ? id : "";
    const std::size_t slash = text.find_last_of("\\/:");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return text.substr(0, nameStart) + text.substr(nameStart, 4);
}

// Reports an outside file that was refused for its kind (not for being missing).
void Report_Refused_File(const char *what, const char *path, InputFileProblem problem) {
    if (problem == InputFileProblem::None || problem == InputFileProblem::Missing) return;
    std::fprintf(stderr, "kald_127: the %s %s is %s; it is not read\n", what, path,
                 Get_Input_File_Problem_Console_Text(problem));
}

// How long a run waits for another run to finish writing the position's files.
int Lock_Wait_Ms() {
    // atoi gives 0 for text without a number, which is in range and means a single try without
    // waiting. Negative values and those above ten minutes fall back to the default.
    const char *given = KVOGetEnv("KVO_LOCK_WAIT_MS");
    const int ms = given ? std::atoi(given) : kPositionLockWaitMs;
    return ms >= 0 && ms <= 600000 ? ms : kPositionLockWaitMs;
}

// The annex block follows the model record, and a failed record ends the writing before it. The
// error flag of the stream persists, so the one check at the end also catches earlier failed
// writes.
int Write_Input_Record(std::FILE *file) {
    if (Write_Position_File(file, &positionModel)) return 1;
    Write_Annex_Block_Entry(file, 0);
    return std::ferror(file) ? 1 : 0;
}

} // namespace

// Returns 1 at the first name that does not fit. Some buffers may then hold the new names already,
// while the print list name, fileNumber and positionId change only after the last check.
int Build_Position_File_Names(const char *id, int number, int position) {
    if (!id) return 1;
    char printList[kFileNameSize];
    if (!Format_Fits(componentId, "%s", id)) return 1;
    // Two digits are a minimum: 7 gives _07 and 123 gives _123.
    if (!Format_Fits(fileNumberSuffix, "_%02d", number)) return 1;
    if (!Format_Fits(inputFileSuffix, "_%02d.INP", number)) return 1;
    if (!Format_Fits(printList, "_%02d.OLI", number)) return 1;
    if (!Format_Fits(headerFileSuffix, "_%02d.TXT", number)) return 1;
    if (!Format_Fits(plotFileName, "%s%04d.SPF", id, position)) return 1;
    const std::size_t idLength = std::strlen(id);
    // Id and suffix are joined only later, so their sum is checked here; one byte is kept for the
    // terminator.
    if (idLength + std::strlen(inputFileSuffix) > kFileNameSize - 1) return 1;
    if (idLength + std::strlen(printList) > kFileNameSize - 1) return 1;
    // The name of the log's copy has the longest tail after the number, so .EXP and .LCK fit
    // whenever this one does.
    if (idLength + std::strlen(fileNumberSuffix) + std::strlen("_TMP.EXP") > kFileNameSize - 1) return 1;
    if (std::strlen(printList) >= static_cast<std::size_t>(kPrintListNameSize)) return 1;
    Set_Print_List_Name(printList);
    fileNumber = number;
    positionId = position;
    return 0;
}

const char *Get_File_Number_Suffix() { return fileNumberSuffix; }

int Read_Position_Header_File(const char *path) {
    // Cleared before anything can fail, so a missing file leaves an empty header and not that of a
    // previous position.
    positionHeader = PositionHeader{};
    if (!path) return 1;
    InputFileProblem problem = InputFileProblem::None;
    std::FILE *file = Open_Bounded_Input_File(path, kBoundHeaderFile, "r", &problem);
    if (!file) {
        Report_Refused_File("header file", path, problem);
        return 1;
    }
    std::string first, second, third;
    int result = 1;
    // Two layouts are accepted: at least three lines, or a single line such as "12:Corbel: axis
    // B", split at its first colon into number 12 and title "Corbel: axis B". Exactly two lines
    // set the number but return 1.
    if (Read_Line(file, &first)) {
        if (Read_Line(file, &second)) {
            // Line 1 is skipped, line 2 the number, line 3 the title.
            Copy_Cut(positionHeader.number, sizeof positionHeader.number, second);
            if (Read_Line(file, &third)) {
                Copy_Cut(positionHeader.title, sizeof positionHeader.title, third);
                result = 0;
            }
        } else {
            const std::size_t colon = first.find(':');
            if (colon != std::string::npos) {
                Copy_Cut(positionHeader.number, sizeof positionHeader.number, first.substr(0, colon));
                Copy_Cut(positionHeader.title, sizeof positionHeader.title, first.substr(colon + 1));
                result = 0;
            }
        }
    }
    std::fclose(file);
    return result;
}

int Load_Position_Header(const char *id) {
    const std::string path = Header_File_Base(id) + headerFileSuffix;
    return Read_Position_Header_File(path.c_str());
}

// Returns 1 only in refresh mode, where unreadable input must stop the run before the print list
// is replaced. An interactive run gets a message and default values instead; a missing file means
// a new position with a cleared model.
int Read_Position_at_Start() {
    char inputPath[kFileNameSize];
    // Preset to Missing, because a path that cannot be built skips the open call and is then
    // handled like a new position.
    InputFileProblem problem = InputFileProblem::Missing;
    std::FILE *file = Build_Data_File_Name(inputPath, inputFileSuffix, sizeof inputPath)
                          ? Open_Bounded_Input_File(inputPath, kBoundInputFile, "r", &problem)
                          : nullptr;
    if (!file && problem != InputFileProblem::Missing) {
        // A file at the input name that is not one (or far too long) is a read error, not a new position.
        Report_Refused_File("input file", inputPath, problem);
        if (refreshMode) return 1;
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
        Fill_Message("Der Datenzustand wird auf");
        Fill_Message("voreingestellte Werte gesetzt!");
        Draw_Message();
        Set_Position_Defaults(&positionModel);
        return 0;
    }
    if (!file) {
        Clear_Position_Model(&positionModel);
        return 0;
    }
    // 0 is a complete record and 1 an unreadable one. After 2 the model stays as the reader left
    // it and the log is not copied, but the annex is still activated below.
    const int result = Read_Position_File(file, &positionModel, 0);
    if (result != 2) {
        // Number 7 copies _07.EXP to _07_TMP.EXP, which keeps the log as it stood at the start. A
        // failed copy is reported and does not stop the reading.
        const std::string log = std::string(Get_File_Number_Suffix()) + ".EXP";
        const std::string copy = std::string(Get_File_Number_Suffix()) + "_TMP.EXP";
        if (Has_Data_File(log.c_str())) {
            char from[kFileNameSize], to[kFileNameSize];
            if (Build_Data_File_Name(from, log.c_str(), sizeof from) &&
                Build_Data_File_Name(to, copy.c_str(), sizeof to) &&
                Copy_File_Bounded(from, to, kBoundImportLog) != 0)
                std::fprintf(stderr, "kald_127: the import log %s is not copied\n", from);
        }
        if (result == 1) {
            if (refreshMode) {
                std::fclose(file);
                return 1;
            }
            Init_Message();
            Set_Message_Title("Lesefehler");
            Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
            Fill_Message("Der Datenzustand wird auf");
            Fill_Message("voreingestellte Werte gesetzt!");
            Draw_Message();
            Set_Position_Defaults(&positionModel);
        }
    }
    // After a complete record the reader has taken the annex block already.
    if (result != 0) Activate_Position_File_Annex(file);
    std::fclose(file);
    return 0;
}

// The returned descriptor carries the lock and must go to Unlock_Position_Files. The system drops
// the lock when the process ends, so a lock file left on disk blocks nobody. A second call while
// the lock is held conflicts even within the same process and waits until the time is up.
int Lock_Position_Files() {
    const std::string suffix = std::string(Get_File_Number_Suffix()) + ".LCK";
    char path[kFileNameSize];
    if (!Build_Data_File_Name(path, suffix.c_str(), sizeof path)) return -1;
    // Never through a link planted at the lock file's name. A lock file that
    // another user's run left is locked read-only: flock needs no write access.
    const std::string lockPath = Map_Host_Path(path);
    // O_NONBLOCK keeps the open from hanging on a pipe of that name, and O_CLOEXEC keeps started
    // programs from inheriting the descriptor and with it the lock.
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES)
        fd = open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "kald_127: the lock file %s cannot be opened\n", path);
        return -1;
    }
    // A steady clock keeps the wait independent of changes to the system time. The deadline is
    // compared after a failed try, so a wait of 0 still makes one attempt.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Lock_Wait_Ms());
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= until) {
            close(fd);
            std::fprintf(stderr,
                         "kald_127: another run is writing the files of this position (lock file %s); "
                         "gave up waiting\n",
                         path);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fd;
}

// Takes the -1 of a failed lock without effect. The lock file stays on disk: if it were deleted, a
// run waiting on the old file and one creating a new file could both hold a lock.
void Unlock_Position_Files(int lock) {
    if (lock < 0) return;
    flock(lock, LOCK_UN);
    close(lock);
}

namespace {

// The files of one save, each written whole beside its old file and not yet
// renamed: the print list, the plot file when one was drawn, the input file.
struct PendingSave {
    // hasPlot and hasInput tell Commit_Pending which records are filled; the print list has no
    // such flag and is taken as present. The paths serve the messages.
    ReplacementFile printList, plot, input;
    bool hasPlot = false, hasInput = false;
    std::string printListPath, inputPath;
};

// The print list (and the plot file it draws) into pending files; false when
// one could not be written whole (nothing is left behind then).
bool Write_Report_Pending(PendingSave *save) {
    const double headHeight = positionModel.printControl.printGraphic ? 16.0 : 6.0;
    std::FILE *printList = Open_Print_List(positionHeader.number, positionHeader.title, 1, headHeight,
                                           positionModel.printControl.suppressSectionNumbers);
    if (!printList) return false;
    if (const char *name = Get_Data_File_Name(printListName)) save->printListPath = name;
    // The flag is global and may still be set from an earlier drawing, so it is cleared before the
    // writer runs and read afterwards.
    plotFileFailed = 0;
    // Must precede the writer, so that a finished plot waits to be taken over below instead of
    // replacing the old file at once.
    Defer_Position_Plot_Commit();
    if (corbelReportWriter) corbelReportWriter(&positionModel, printList, 0);
    // The list is detached only when neither its stream nor the plot has failed; a failed detach
    // takes the same way out, which gives up list and plot together.
    if (std::ferror(printList) || plotFileFailed || Detach_Print_List(printList, &save->printList) != 0) {
        Abandon_Print_List(printList);
        Finish_Position_Plot_File(0);
        if (plotFileFailed)
            std::fprintf(stderr, "kald_127: the plot file %s cannot be written\n", plotFileName);
        return false;
    }
    // A report without a drawing leaves hasPlot false, and the existing plot file is then kept out
    // of the commit.
    save->hasPlot = Take_Position_Plot_File(&save->plot) != 0;
    return true;
}

// Cleans up only its own file on failure; print list and plot of the same save remain for the
// caller to abandon.
bool Write_Input_Pending(PendingSave *save) {
    char path[kFileNameSize];
    if (!Build_Data_File_Name(path, inputFileSuffix, sizeof path)) return false;
    save->inputPath = path;
    if (!Begin_Replacement_File(&save->input, path, "w")) return false;
    if (Write_Input_Record(save->input.stream)) {
        Abandon_Replacement_File(&save->input);
        return false;
    }
    save->hasInput = true;
    return true;
}

// Also reaches records that were not begun, such as the plot of a report without a drawing, and
// the input that has been abandoned already.
void Abandon_Pending(PendingSave *save) {
    Abandon_Replacement_File(&save->printList);
    Abandon_Replacement_File(&save->plot);
    Abandon_Replacement_File(&save->input);
}

// Replaces every pending file together; 0, or 1 with the reason in message.
int Commit_Pending(PendingSave *save, std::string *message) {
    ReplacementFile *set[3];
    const char *names[3];
    int n = 0;
    // set and names are filled at the same index before n moves on, so failedIndex finds the right
    // name: without a plot, index 1 is the input file.
    set[n] = &save->printList, names[n++] = save->printListPath.c_str();
    if (save->hasPlot) set[n] = &save->plot, names[n++] = plotFileName;
    if (save->hasInput) set[n] = &save->input, names[n++] = save->inputPath.c_str();
    ReplacementOutcome outcome;
    if (Commit_Replacement_Files(set, n, &outcome) == 0) return 0;
    // An index outside the set, as for a failure not tied to one file, falls back to the print
    // list's name.
    const int at = outcome.failedIndex >= 0 && outcome.failedIndex < n ? outcome.failedIndex : 0;
    const char *text = Get_Replacement_Problem_Text(outcome, names[at]);
    std::fprintf(stderr, "kald_127: %s is not replaced; the old files stay\n", names[at]);
    if (message) *message = text;
    return 1;
}

} // namespace

int Write_Print_List() {
    // Held from before the first write until after the renaming, so two runs on one position
    // cannot mix their files.
    const int lock = Lock_Position_Files();
    if (lock < 0) return 1;
    PendingSave save;
    // Print list and plot file replace the old ones together or not at all.
    const int result = Write_Report_Pending(&save) ? Commit_Pending(&save, nullptr) : 1;
    Unlock_Position_Files(lock);
    return result;
}

int Save_Position_Files(std::string *message) {
    if (message) message->clear();
    const int lock = Lock_Position_Files();
    if (lock < 0) {
        if (message) *message = "Eine andere Bearbeitung schreibt gerade die Dateien der Position.";
        return 1;
    }
    PendingSave save;
    // Stays 1 unless the commit succeeds. A failed report has cleaned up after itself, a failed
    // input still needs the report abandoned, and a failed commit supplies its own message.
    int result = 1;
    if (!Write_Report_Pending(&save)) {
        if (message) *message = "Die Druckliste kann nicht geschrieben werden!";
    } else if (!Write_Input_Pending(&save)) {
        Abandon_Pending(&save);
        if (message) *message = "Die Eingabedaten können nicht gespeichert werden!"_cp;
    } else {
        result = Commit_Pending(&save, message);
    }
    Unlock_Position_Files(lock);
    return result;
}

int Save_Position_Input_File() {
    const int lock = Lock_Position_Files();
    if (lock < 0) return 1;
    PendingSave save;
    int result = 1;
    // Only the input is replaced; print list and plot on disk stay as they are.
    if (Write_Input_Pending(&save)) {
        ReplacementFile *set[] = {&save.input};
        result = Commit_Replacement_Files(set, 1);
    }
    Unlock_Position_Files(lock);
    return result;
}

// The folder decides the separator: /tmp gets a slash, C:\Temp a backslash, and so does a folder
// with no separator at all. One that already ends in either gets none.
std::string Join_Folder_Path(const std::string &folder, const std::string &name) {
    const bool slashes = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    const char separator = slashes ? '/' : '\\';
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
    return folder + separator + name;
}

// An unset or empty TEMP gives an empty path, which the export reports as a failure instead of
// writing into the current folder.
std::string Get_Transfer_File_Path() {
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return {};
    return Join_Folder_Path(temp, kTransferFileName);
}

// Writes the same record as the input file, but under one fixed name, so a later export replaces
// an earlier one. The position's lock is not taken, as none of its own files is written.
int Export_Position_Data() {
    const std::string path = Get_Transfer_File_Path();
    if (path.empty()) {
        PrintMessage("%s", "Die Daten können nicht exportiert werden!"_cp);
        return 1;
    }
    // A new file renamed over the name: a link planted there is replaced, never followed.
    ReplacementFile out;
    if (!Begin_Replacement_File(&out, path.c_str(), "w")) {
        PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp);
        return 1;
    }
    if (Write_Input_Record(out.stream)) {
        Abandon_Replacement_File(&out);
        PrintMessage("%s", "Die Daten können nicht exportiert werden!"_cp);
        return 1;
    }
    if (Commit_Replacement_File(&out)) {
        PrintMessage("%s", "Die Daten können nicht exportiert werden!"_cp);
        return 1;
    }
    Init_Message();
    Fill_Message("Die Daten wurden erfolgreich exportiert.");
    Fill_Message(("Datei: " + path).c_str());
    Draw_Message();
    return 0;
}

// Returns 1 for a finished refresh and 0 for failures, the reverse of the file functions it calls;
// an interactive run returns what the runner gives.
int Run_Corbel_Program(int argc, char **argv) {
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n",
                    argc > 0 && argv[0] ? argv[0] : "kald_127");
        return 0;
    }
    // Preset because sscanf leaves its target alone when the argument is no number: "abc" as
    // File-Id leads to the files of number 0.
    int iconId = 0, number = 0, position = 0;
    std::sscanf(argv[2], "%d", &iconId);
    std::sscanf(argv[3], "%d", &number);
    std::sscanf(argv[4], "%d", &position);
    refreshMode = (argc > 5 && std::strcmp(argv[5], "-refresh") == 0) ? 1 : 0;
    // File names are later requested by suffix alone, so the prefix has to be set before a file of
    // the position is opened.
    if (!Set_Data_File_Prefix(argv[1])) return 0;
    // A name that would have to be cut ends the program rather than open the wrong file.
    if (Build_Position_File_Names(argv[1], number, position)) {
        std::fprintf(stderr, "kald_127: file names of the position are too long\n");
        return 0;
    }
    // The result is ignored on purpose of continuing: without a readable header the number and
    // title are merely empty or incomplete.
    Load_Position_Header(componentId);

    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !Format_Fits(execDirectory, "%s", exec)) return 0;
    const char *dataPath = CurOb_Privat_Datapath();
    if (!dataPath || !Format_Fits(privateDataPath, "%s", dataPath)) return 0;

    Register_Stdio_Table();
    Init_RFont();
    // Empty list counts and pointers (what a previous run in this process held is freed).
    Free_Position_Model(&positionModel);

    if (refreshMode) {
        if (Read_Position_at_Start()) {
            std::fprintf(stderr, "kald_127: the input file %s%s cannot be read; nothing refreshed\n",
                         componentId, inputFileSuffix);
            return 0;
        }
        if (Write_Print_List()) {
            std::fprintf(stderr, "kald_127: the print list %s%s cannot be written; nothing refreshed\n",
                         componentId, printListName);
            return 0;
        }
        return 1;
    }
    // Asked only after the refresh branch, so a refresh works without a registered runner.
    if (!interactiveRunner) {
        std::fprintf(stderr, "kald_127: no interactive session in this build; start with -refresh\n");
        return 0;
    }
    return interactiveRunner();
}

// Restores the state before the first set of names was built. The position model and the two hooks
// keep their values.
void Reset_Frame_State() {
    componentId[0] = inputFileSuffix[0] = headerFileSuffix[0] = plotFileName[0] = execDirectory[0] = '\0';
    fileNumberSuffix[0] = '\0';
    fileNumber = positionId = 0;
    positionHeader = PositionHeader{};
    Set_Print_List_Name("");
}
