/*
 * Runs external tools for the component screens and takes over their results: a chooser whose
 * answer comes back as a file in TEMP, a plan editor, a photo viewer that stays open alongside,
 * and an archive tool that unpacks one member. Tool paths are built from the EXEC and TEMP
 * variables and mapped to host paths before the file system is touched. The chooser and the plan
 * editor block behind a moving wait box, while the viewer is started and only its process number
 * is kept. The last choice, the viewer's number, the member limit and the last unpacking failure
 * are shared state until Reset_Component_Tools clears them.
 */
#include "foundation/components.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "host/bitmaps.h"
#include "host/cp850.h"
#include "host/env.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/paths.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "host/spawn.h"
#include "host/tools.h"

namespace {

// The last successful choice. Choose_Component hands out its address and replaces it only after a
// new result was read completely.
ChosenComponent chosen{};
// -1 while no viewer is known; set only after a successful start.
int photoViewerPid = -1;

// The measures depend on each other: ten squares at a step of 23 start 110 left of the centre, so
// the last one starts at +97 and ends at +112, inside the half width of 130. Changing the count,
// step or size needs this sum again.
constexpr int kWaitBoxHalfWidth = 130;
constexpr int kWaitBoxHalfHeight = 30;
constexpr int kWaitSquares = 10;
constexpr int kWaitSquareSize = 15;
constexpr int kWaitSquareStep = 23;
constexpr int kWaitStepMs = 120;
constexpr int kWaitCursor = 6;
// The system's own archive tool when the EXEC folder has none.
const char *const kSystemArchiveTool = "/usr/bin/7za";

// True only when the whole text fits with its terminator: snprintf returns the length it wanted,
// so with size 16 a text of 15 characters passes and one of 16 fails. After a failure by length
// the buffer still holds the cut, terminated text, which is good enough for a message but not for
// a path.
template <class... Args> bool Format_Into(char *buffer, int size, const char *format, Args... args) {
    if (!buffer || size <= 0) return false;
    const int n = std::snprintf(buffer, static_cast<std::size_t>(size), format, args...);
    return n >= 0 && n < size;
}

// Cuts silently instead of failing. The size must be at least 1, because size - 1 is the number of
// characters kept.
void Copy_Cut(char *field, std::size_t size, const char *text) {
    std::snprintf(field, size, "%.*s", static_cast<int>(size - 1), text);
}

// One «…» field of the choice result: a missing « keeps the field as it was.
void Read_Choice_String(std::FILE *file, char *field, std::size_t size) {
    // The text is read into a buffer of its own first, so a failed read leaves the field untouched
    // and a long text is cut to the field's size.
    char text[256];
    if (Read_Guillemet_String_255(file, text) >= 0) Copy_Cut(field, size, text);
}

// The moving box shown while a tool runs. Show must come first, since it sets the colours and
// saves the screen that Step and Remove rely on; Remove must follow once, or the box and the wait
// cursor stay.
struct WaitBox {
    int saved = 0;
    int previousCursor = 0;
    int black = 0, white = 0, blue = 0;
    int square = 0;

    int Left() const { return NPIXEL_X / 2 - 110; }
    // Fills the square and then draws its four edges, so it covers its earlier state completely
    // and needs no erasing.
    void Draw_Square(int index, bool filled) {
        const int x = Left() + index * kWaitSquareStep;
        const int y = NPIXEL_Y / 2;
        pxFgc(filled ? blue : white);
        pxRect(x, y, x + kWaitSquareSize, y + kWaitSquareSize);
        pxFgc(filled ? black : blue);
        pxLine(x, y, x + kWaitSquareSize, y);
        pxLine(x + kWaitSquareSize, y, x + kWaitSquareSize, y + kWaitSquareSize);
        pxLine(x + kWaitSquareSize, y + kWaitSquareSize, x, y + kWaitSquareSize);
        pxLine(x, y + kWaitSquareSize, x, y);
    }
    void Show(const char *text, int textX) {
        const int x0 = NPIXEL_X / 2 - kWaitBoxHalfWidth, x1 = NPIXEL_X / 2 + kWaitBoxHalfWidth;
        const int y0 = NPIXEL_Y / 2 - kWaitBoxHalfHeight, y1 = NPIXEL_Y / 2 + kWaitBoxHalfHeight;
        black = Nearest_RGB_Color(0, 0, 0);
        white = Nearest_RGB_Color(255, 255, 255);
        blue = Nearest_RGB_Color(0, 128, 255);
        // The caller's drawing colour is remembered here and set again at the end, as Step does
        // too, so the box leaves it unchanged.
        const int colour = pxQFgc();
        // The screen has to be saved before the first drawing, otherwise Remove would put back the
        // box itself.
        saved = Save_Screen_Rectangle(x0, y0, x1, y1);
        previousCursor = setMouseCursor(kWaitCursor);
        pxFgc(white);
        pxRect(x0, y0, x1, y1);
        pxFgc(black);
        pxLine(x0, y0, x1, y0);
        pxLine(x1, y0, x1, y1);
        pxLine(x1, y1, x0, y1);
        pxLine(x0, y1, x0, y0);
        Pop_RFont(kDialogFont);
        const int tx = NPIXEL_X / 2 + textX, ty = NPIXEL_Y / 2 - 10;
        const int length = static_cast<int>(std::strlen(text));
        pxText(tx, ty, text, length);
        // The second pass, one pixel to the right, makes the text look bold.
        pxText(tx + 1, ty, text, length);
        Push_RFont();
        for (int i = 0; i < kWaitSquares; ++i)
            Draw_Square(i, false);
        pxFgc(colour);
        pxFlsh();
    }
    void Step() {
        const int colour = pxQFgc();
        // Empties the current square before filling the next one, so a single square is filled at
        // a time. The first call fills square 1, the ninth square 9, and the tenth wraps round to
        // square 0.
        Draw_Square(square, false);
        square = (square + 1) % kWaitSquares;
        Draw_Square(square, true);
        pxFgc(colour);
        pxFlsh();
    }
    void Remove() {
        // A value of 0 means that no screen part was saved, so there is nothing to put back; the
        // cursor is restored in either case.
        if (saved) Restore_Screen_Rectangle(saved);
        setMouseCursor(previousCursor);
        pxFlsh();
    }
};

// The folder must already exist; nothing is created. The path is given in the program's own form
// and mapped here.
bool Is_Writable_Folder(const char *folder) {
    const std::string mapped = Map_Host_Path(folder);
    struct stat info {};
    return stat(mapped.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(mapped.c_str(), W_OK) == 0;
}

// stat follows links, so a link to a regular file counts, while folders and devices do not.
bool Is_Readable_File(const char *path) {
    const std::string mapped = Map_Host_Path(path);
    struct stat info {};
    return stat(mapped.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(mapped.c_str(), R_OK) == 0;
}

} // namespace

// False when EXEC is unset or empty, or when the path does not fit; the path must not be used
// then. It is joined with a backslash, the form that Map_Host_Path is given elsewhere here.
bool Build_Tool_Path(const char *toolName, char *path, int size) {
    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !*exec) return false;
    return Format_Into(path, size, "%s\\%s", exec, toolName);
}

bool Build_Temp_Path(const char *name, char *path, int size) {
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return false;
    return Format_Into(path, size, "%s\\%s", temp, name);
}

// True means only that the path could be built: the result of the removal is ignored, so a file
// that was not there counts as success.
bool Remove_Temp_Result_File(const char *name) {
    char path[kComponentPathSize + 1];
    if (!Build_Temp_Path(name, path, sizeof path)) return false;
    std::remove(Map_Host_Path(path).c_str());
    return true;
}

// The result of Format_Into is ignored on purpose of display: a tool name too long for the line is
// shown cut.
void Show_Tool_Missing(const char *toolName) {
    char line[80];
    Format_Into(line, sizeof line, "- %s -", toolName);
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das KVO-Werkzeug");
    Fill_Message(line);
    Fill_Message("ist nicht installiert!");
    Draw_Message();
}

// The two lines must lead into the fixed third one: the callers end the second with "Bitte
// schließen Sie", which "das Fenster und versuchen es erneut." completes.
void Show_Tool_Already_Active(const char *line1, const char *line2) {
    Init_Message();
    Fill_Message(line1);
    Fill_Message(line2);
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
}

// Returns 1 when the waiting ended without a cancel, whatever the tool's exit status was, and 0
// when it could not start or the user gave up. A caller that needs a result must therefore check
// for it separately, as Choose_Component does with its file.
int Run_Tool_With_Wait_Box(const char *path, const char *toolName, const char *const *arguments,
                           const char *waitText, int textX) {
    if (!Is_Tool_Executable(path)) {
        Show_Tool_Missing(toolName);
        return 0;
    }
    const int pid = Spawn_Tool(path, arguments, nullptr);
    if (pid < 0) {
        Show_Tool_Missing(toolName);
        return 0;
    }
    WaitBox box;
    box.Show(waitText, textX);
    // The tool's window lives as long as the tool: the box moves until it has
    // ended, or until the user gives up on it with Escape.
    bool cancelled = false;
    // -2 means that the tool is still running after this wait. Each such round moves the box one
    // square, so a full turn takes about 1.2 seconds with waits of 120 ms.
    while (Wait_Tool(pid, kWaitStepMs) == -2) {
        if (Tool_Wait_Cancelled()) {
            Stop_Tool(pid);
            cancelled = true;
            break;
        }
        box.Step();
    }
    box.Remove();
    return cancelled ? 0 : 1;
}

// Reads in the fixed order of the file: two numbers, six texts, the archive flag and, only when
// that is set, the archive path. Returns 0 for a usable choice. Fields may already be overwritten
// when it returns 1, so callers should pass a copy.
int Read_Component_Choice_File(const char *path, ChosenComponent *component) {
    if (!component) return 1;
    // The tool's result lies in TEMP: only a regular file of a sound size is read.
    std::FILE *file = Open_Bounded_Input_File(path, kBoundHeaderFile, "rb");
    if (!file) return 1;
    int first = 0, second = 0;
    // Both numbers are taken or neither: with only one readable, the component keeps its old pair.
    if (std::fscanf(file, "%d%d", &first, &second) == 2) {
        component->firstNumber = first;
        component->secondNumber = second;
    }
    Read_Choice_String(file, component->name, sizeof component->name);
    Read_Choice_String(file, component->secondText, sizeof component->secondText);
    Read_Choice_String(file, component->lastAction, sizeof component->lastAction);
    Read_Choice_String(file, component->basePath, sizeof component->basePath);
    Read_Choice_String(file, component->fifthText, sizeof component->fifthText);
    Read_Choice_String(file, component->sixthText, sizeof component->sixthText);
    int archived = 0;
    // A missing or unreadable flag counts as not archived.
    if (std::fscanf(file, "%d", &archived) != 1) archived = 0;
    component->archived = archived;
    // Cleared before reading, so that the path of an earlier archived choice cannot satisfy the
    // check at the end.
    component->archivePath[0] = '\0';
    if (archived) Read_Choice_String(file, component->archivePath, sizeof component->archivePath);
    std::fclose(file);
    // Without a base path there is no exchange file to import from.
    if (!component->basePath[0]) return 1;
    if (component->archived && !component->archivePath[0]) return 1;
    return 0;
}

// Returns the shared choice, or null when the tool is already open, cannot run, is cancelled or
// leaves no usable result. The pointer stays the same between calls, but its contents change with
// the next successful choice; a caller that needs the old values must copy them.
ChosenComponent *Choose_Component(int mode) {
    const char *title = "KVO - Bauteilauswahl";
    if (FindKVOWindow(title, static_cast<int>(std::strlen(title)))) {
        Show_Tool_Already_Active("Das KVO-Werkzeug zur Auswahl von Bauteilen",
                                 "ist bereits aktiv. Bitte schließen Sie"_cp);
        return nullptr;
    }
    char tool[kComponentPathSize + 1], result[kComponentPathSize + 1];
    if (!Build_Tool_Path("Bavintor.exe", tool, sizeof tool)) return nullptr;
    if (!Build_Temp_Path("Bavintor.tmp", result, sizeof result)) return nullptr;
    // A result left by an earlier choice must not pass for this one.
    std::remove(Map_Host_Path(result).c_str());
    char modeText[16];
    std::snprintf(modeText, sizeof modeText, "%d", mode);
    const char *arguments[] = {"Bavintor.exe", modeText, nullptr};
    if (!Run_Tool_With_Wait_Box(tool, "Bavintor", arguments, "Bitte wählen Sie ein Bauteil aus"_cp, -110))
        return nullptr;
    // Works on a copy that starts from the last choice: fields missing in the file keep their
    // former values, and a failed read leaves the shared choice as it was.
    ChosenComponent next = chosen;
    const int failed = Read_Component_Choice_File(result, &next);
    // Removed after a failed read as well, so no result stays behind in TEMP.
    std::remove(Map_Host_Path(result).c_str());
    if (failed) return nullptr;
    chosen = next;
    return &chosen;
}

// Returns 1 once the editor has ended, 0 when it was already open, could not start or was
// cancelled.
int Run_Plan_Editing(const char *argument, const char *secondArgument) {
    const char *title = "KVO - Planbearbeitung";
    if (FindKVOWindow(title, static_cast<int>(std::strlen(title)))) {
        Show_Tool_Already_Active("Das KVO-Werkzeug zur Planbearbeitung",
                                 "ist bereits aktiv. Bitte schließen Sie"_cp);
        return 0;
    }
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("Skitsora.exe", tool, sizeof tool)) return 0;
    // The list ends at the first null: without a second argument the tool gets one argument, as
    // from Start_Plan_Editing. A null first argument becomes an empty text, since a null there
    // would end the list early and drop the second.
    const char *arguments[] = {"Skitsora.exe", argument ? argument : "", secondArgument, nullptr};
    return Run_Tool_With_Wait_Box(tool, "Skitsora", arguments, "Warte auf Ende des Planerstellungsmoduls",
                                  -130);
}

int Start_Plan_Editing(const char *argument) { return Run_Plan_Editing(argument, nullptr); }

// Does not wait for the viewer. When one is already running the new argument is not passed on; its
// window is only shown.
void Show_Photo_Viewer(const char *argument) {
    int status = 0;
    // The viewer started before still runs: it is brought forward instead
    // of starting a second one.
    if (photoViewerPid > 0 && CheckKVOProcess(photoViewerPid, &status) != 1) {
        ShowKVOProcessWindow(photoViewerPid, 4);
        return;
    }
    // An ended viewer is forgotten before the new start is tried, so a failure below leaves no old
    // process number that could later belong to another process.
    photoViewerPid = -1;
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("LUMETRAX.EXE", tool, sizeof tool)) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    const char *arguments[] = {"LUMETRAX.EXE", argument ? argument : "", nullptr};
    const int pid = Is_Tool_Executable(tool) ? KVOSpawnv(2, tool, arguments) : -1;
    if (pid < 0) {
        Show_Tool_Missing("LUMETRAX");
        return;
    }
    photoViewerPid = pid;
}

// Centres a sheet around the picture and blocks until it is closed. The margins are 2 pixels at
// each side, 32 above and 34 below: a picture of 400 x 300 gets a sheet of 404 x 366, and the
// inclusive corners x0 + 2 to x0 + 401 give exactly 400 columns.
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height) {
    const int x0 = NPIXEL_X / 2 - (width + 4) / 2;
    const int y0 = NPIXEL_Y / 2 - (height + 66) / 2;
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x0 + width + 3, y0 + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture, x0 + 2, y0 + 32, x0 + width + 1, y0 + height + 31, 0, 0);
    const int button =
        Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y0 + height + 37, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button);
    Activate_Prop_Sheet();
    // The value from pxBuff(-1) is handed back after the sheet is set up and before the loop, so
    // the loop already runs with the former setting.
    pxBuff(buffer);
    while (Edit_Prop_Sheet() != 1) {
    }
    Undefine_Prop_Sheet();
}

namespace {

// Why the last unpacking failed, for the user; empty after a success.
std::string unpackFailure;
long long memberLimit = 0; // 0: kArchiveMemberMaxBytes

// Stores the reason and passes the code through, so that a caller can record and return a failure
// in one statement.
int Unpack_Failed(int code, const std::string &why) {
    unpackFailure = why;
    return code;
}

// Removes a folder of our own with what it holds (no link is followed).
void Remove_Work_Folder(const std::string &folder) {
    // The error code overload does not throw for file system errors; a folder that cannot be
    // removed does not change the result of the unpacking.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Runs the archive tool with a bounded wait; its exit status, -1 when it
// could not run, -2 when it took too long (it is stopped then).
int Run_Archive_Tool(const char *tool, const char *const *arguments, const char *output) {
    const int pid = Spawn_Tool(tool, arguments, output);
    if (pid < 0) return -1;
    return Wait_Tool_Bounded(pid, kArchiveToolWaitMs, Tool_Wait_Cancelled);
}

// A size of -1 means that no size line was seen for the member; the unpacking refuses such an
// entry.
struct ListedMember {
    bool found = false;
    bool encrypted = false;
    long long size = -1;
};

// The member's entry in the tool's technical listing ("Path = ...", "Size = ...").
ListedMember Find_Listed_Member(const std::string &listing, const std::string &member) {
    // A listing that cannot be opened gives the same result as one without the member: not found.
    ListedMember result;
    std::FILE *file = Open_Bounded_Input_File(listing.c_str(), 1024L * 1024, "r");
    if (!file) return result;
    char line[1024];
    bool entries = false, current = false;
    while (std::fgets(line, sizeof line, file)) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // Entries count only after this separator, because the part before it describes the
        // archive itself and has a "Path = " line too.
        if (text == "----------") {
            entries = true;
            continue;
        }
        if (!entries) continue;
        if (text.rfind("Path = ", 0) == 0) {
            // Each path line starts a new entry, and the lines after it belong to the member only
            // while the name matches exactly. "Path = " has 7 characters, so "Path = plan/a.dat"
            // compares as "plan/a.dat". With two entries of the same name the later size wins, and
            // one encrypted entry marks the result.
            current = text.substr(7) == member;
            if (current) result.found = true;
        } else if (current && text.rfind("Size = ", 0) == 0) {
            result.size = std::atoll(text.c_str() + 7);
        } else if (current && text == "Encrypted = +") {
            result.encrypted = true;
        }
    }
    std::fclose(file);
    return result;
}

// Bytes free for this process in the folder, -1 when unknown.
long long Free_Bytes(const std::string &folder) {
    struct statvfs info {};
    if (statvfs(folder.c_str(), &info) != 0) return -1;
    // Uses the blocks available to ordinary users, not all free ones, times the fragment size:
    // 1000 blocks of 4096 bytes give 4096000. Both factors are widened before multiplying.
    return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
}

} // namespace

// The pointer is valid only until the next unpacking or reset changes the text; copy it to keep
// it.
const char *Get_Unpack_Failure_Text() { return unpackFailure.c_str(); }

// Zero or a negative value brings back the built-in limit.
void Set_Archive_Member_Limit(long long bytes) { memberLimit = bytes > 0 ? bytes : 0; }

// Checks the inputs, lists the member, extracts it into a work folder and moves it into the target
// folder only when it is complete. Returns kUnpackDone or a code whose reason
// Get_Unpack_Failure_Text gives. The member must be named as in the listing, folders included, but
// arrives in the target under its last name part.
int Unpack_Component_Archive(const char *archive, const char *member, const char *targetFolder) {
    unpackFailure.clear();
    if (!archive || !Is_Readable_File(archive))
        return Unpack_Failed(kUnpackArchiveUnreadable, "Das Archiv " + std::string(archive ? archive : "") +
                                                           " kann nicht gelesen werden.");
    if (!targetFolder || !Is_Writable_Folder(targetFolder))
        return Unpack_Failed(kUnpackTargetUnwritable, "Der Ordner zum Entpacken ist nicht beschreibbar.");
    // EXEC is required even though the system's tool could do the work: the fallback below is for
    // a folder without the tool, not for a missing setting.
    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !*exec) return Unpack_Failed(kUnpackNoExec, "Das EXEC-Verzeichnis ist nicht ermittelbar.");
    char log[kComponentPathSize + 1];
    if (!Build_Temp_Path("7zprot.txt", log, sizeof log))
        return Unpack_Failed(kUnpackNoTemp, "Das TEMP-Verzeichnis ist nicht ermittelbar.");
    // One member by its name: a pattern would unpack other members too.
    const std::string name = member ? member : "";
    if (name.empty() || name.find_first_of("*?") != std::string::npos)
        return Unpack_Failed(kUnpackToolFailed, "Der Name im Archiv ist kein Dateiname: " + name);
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("7za", tool, sizeof tool) || !Is_Tool_Executable(tool))
        Copy_Cut(tool, sizeof tool, kSystemArchiveTool);
    if (!Is_Tool_Executable(tool)) {
        Show_Tool_Missing("7za");
        return Unpack_Failed(kUnpackToolFailed, "Das Archivwerkzeug 7za ist nicht installiert.");
    }
    // The path must be absolute, because a relative link target is resolved from the link's own
    // folder, here the work folder, and would miss the archive.
    std::error_code error;
    const std::filesystem::path archivePath =
        std::filesystem::absolute(std::filesystem::path(Map_Host_Path(archive)), error);
    const std::string target = Map_Host_Path(targetFolder);
    // The work folder is new and ours alone: what lies in it afterwards came from this unpacking.
    std::string work = target + "/KVOunpackXXXXXX";
    // mkdtemp replaces the X characters in the string itself, so work holds the real name
    // afterwards. From here on each way out has to remove the folder.
    if (error || !mkdtemp(work.data()))
        return Unpack_Failed(kUnpackTargetUnwritable, "Der Ordner zum Entpacken ist nicht beschreibbar.");
    // The tool expands patterns in an archive's name: it gets a name of ours
    // that holds none, a link to the archive (with its extension, which names the kind).
    std::string extension = archivePath.extension().string();
    // The extension is kept only when short and plain, dot included in the count: ".7z" gives the
    // link "archive.7z", while ".7z*" is dropped and the link is just "archive".
    if (extension.size() > 8 ||
        extension.find_first_not_of(".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") !=
            std::string::npos)
        extension.clear();
    const std::string link = work + "/archive" + extension;
    if (symlink(archivePath.c_str(), link.c_str()) != 0) {
        Remove_Work_Folder(work);
        return Unpack_Failed(kUnpackToolFailed, "Das Archiv kann nicht entpackt werden.");
    }
    const int previous = setMouseCursor(kWaitCursor);
    // A password switch makes an encrypted archive fail at once instead of asking.
    const std::string listing = work + "/listing.txt";
    // The literals "-p" and "-" stand without a comma and join into the one argument "-p-". The
    // "--" ends the switches, so a member name that starts with a hyphen is still taken as a name.
    const char *list[] = {"7za",
                          "l",
                          "-slt",
                          "-bd",
                          "-p"
                          "-",
                          "--",
                          link.c_str(),
                          name.c_str(),
                          nullptr};
    int status = Run_Archive_Tool(tool, list, listing.c_str());
    const ListedMember listed = status == 0 ? Find_Listed_Member(listing, name) : ListedMember{};
    // Stays empty as long as all is well, and each later step runs only then. The first matching
    // case gives the reason, so size and space are judged only for a member that was found. A
    // member of 5000000 bytes needs 6048576 free, 1 MiB being kept in reserve; an unknown amount
    // of free space does not stop the unpacking.
    std::string why;
    if (status == -2)
        why = "Das Entpacken des Archivs dauerte zu lange und wurde abgebrochen.";
    else if (status != 0)
        why = "Das Archiv kann nicht gelesen werden (beschädigt oder verschlüsselt)."_cp;
    else if (!listed.found)
        why = "Das Archiv enthält keine Datei "_cp + name + ".";
    else if (listed.encrypted)
        why = "Die Datei " + name + " im Archiv ist verschlüsselt."_cp;
    else if (listed.size < 0 || listed.size > (memberLimit > 0 ? memberLimit : kArchiveMemberMaxBytes))
        why = "Die Datei " + name + " im Archiv ist zu groß."_cp;
    else if (const long long free = Free_Bytes(work); free >= 0 && free < listed.size + 1024 * 1024)
        why = "Zum Entpacken der Datei " + name + " ist nicht genug Speicherplatz frei."_cp;
    // The switch and its folder form one argument without a space. The separate subfolder keeps
    // the member apart from the link and the listing, whose names it might share.
    const std::string output = "-o" + work + "/out";
    if (why.empty()) {
        // The command "e" drops the folders stored in the archive, so "plan/a.dat" arrives as
        // "out/a.dat"; that is why only the last name part is looked for below. "-y" answers the
        // tool's questions, as nobody could reply to them.
        const char *extract[] = {"7za",
                                 "e",
                                 "-y",
                                 "-bd",
                                 "-p"
                                 "-",
                                 output.c_str(),
                                 "--",
                                 link.c_str(),
                                 name.c_str(),
                                 nullptr};
        status = Run_Archive_Tool(tool, extract, log);
        if (status == -2) why = "Das Entpacken des Archivs dauerte zu lange und wurde abgebrochen.";
        if (status == -1)
            why = "Das Archivwerkzeug kann nicht starten: " + std::string(log) + " ist keine eigene Datei.";
    }
    setMouseCursor(previous);
    const std::string base =
        name.find_last_of('/') == std::string::npos ? name : name.substr(name.find_last_of('/') + 1);
    const std::string extracted = work + "/out/" + base;
    struct stat st {};
    // The file is checked before the exit status, so an incomplete member is reported as such even
    // when the tool failed too. lstat does not follow links: a link stored in the archive is not a
    // regular file and is refused.
    if (why.empty()) {
        // Only the whole member counts: a cut one (a full disk) is never taken.
        if (lstat(extracted.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != listed.size)
            why = "Die Datei " + name + " kann nicht vollständig entpackt werden."_cp;
        else if (status != 0)
            why = "Das Archiv kann nicht entpackt werden (beschädigt oder verschlüsselt)."_cp;
    }
    if (why.empty()) {
        // The whole member takes an older file's place as every replaced file does.
        ReplacementFile unpacked;
        // The work folder lies inside the target folder, so the finished file only has to change
        // its place there.
        unpacked.target = target + "/" + base;
        unpacked.temporary = extracted;
        if (Commit_Closed_Replacement_File(&unpacked, 0) != 0)
            why = "Die Datei " + name + " kann nicht entpackt werden.";
    }
    // Has to come after the commit, since the extracted file lies in this folder; after a failure
    // it also clears away what was left.
    Remove_Work_Folder(work);
    if (!why.empty()) return Unpack_Failed(kUnpackToolFailed, why);
    return kUnpackDone;
}

// Only forgets the viewer's process number, it does not stop the viewer. A pointer from
// Choose_Component stays valid but now shows an empty choice.
void Reset_Component_Tools() {
    chosen = ChosenComponent{};
    memberLimit = 0;
    unpackFailure.clear();
    photoViewerPid = -1;
}
