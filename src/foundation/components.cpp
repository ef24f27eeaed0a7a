#include "foundation/components.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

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

ChosenComponent chosen{};
int photoViewerPid = -1;

constexpr int kWaitBoxHalfWidth = 130;
constexpr int kWaitBoxHalfHeight = 30;
constexpr int kWaitSquares = 10;
constexpr int kWaitSquareSize = 15;
constexpr int kWaitSquareStep = 23;
constexpr int kWaitStepMs = 120;
constexpr int kWaitCursor = 6;
constexpr int kWaitFont = 4096;
// The system's own archive tool when the EXEC folder has none.
const char *const kSystemArchiveTool = "/usr/bin/7za";

template <class... Args> bool Format_Into(char *buffer, int size, const char *format, Args... args) {
    if (!buffer || size <= 0) return false;
    const int n = std::snprintf(buffer, static_cast<std::size_t>(size), format, args...);
    return n >= 0 && n < size;
}

void Copy_Cut(char *field, std::size_t size, const char *text) {
    std::snprintf(field, size, "%.*s", static_cast<int>(size - 1), text);
}

// One «…» field of the choice result: a missing « keeps the field as it was.
void Read_Choice_String(std::FILE *file, char *field, std::size_t size) {
    char text[256];
    if (Read_Guillemet_String_255(file, text) >= 0) Copy_Cut(field, size, text);
}

struct WaitBox {
    int saved = 0;
    int previousCursor = 0;
    int black = 0, white = 0, blue = 0;
    int square = 0;

    int Left() const { return NPIXEL_X / 2 - 110; }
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
        const int colour = pxQFgc();
        saved = Save_Screen_Rectangle(x0, y0, x1, y1);
        previousCursor = setMouseCursor(kWaitCursor);
        pxFgc(white);
        pxRect(x0, y0, x1, y1);
        pxFgc(black);
        pxLine(x0, y0, x1, y0);
        pxLine(x1, y0, x1, y1);
        pxLine(x1, y1, x0, y1);
        pxLine(x0, y1, x0, y0);
        Pop_RFont(kWaitFont);
        const int tx = NPIXEL_X / 2 + textX, ty = NPIXEL_Y / 2 - 10;
        const int length = static_cast<int>(std::strlen(text));
        pxText(tx, ty, text, length);
        pxText(tx + 1, ty, text, length);
        Push_RFont();
        for (int i = 0; i < kWaitSquares; ++i)
            Draw_Square(i, false);
        pxFgc(colour);
        pxFlsh();
    }
    void Step() {
        const int colour = pxQFgc();
        Draw_Square(square, false);
        square = (square + 1) % kWaitSquares;
        Draw_Square(square, true);
        pxFgc(colour);
        pxFlsh();
    }
    void Remove() {
        if (saved) Restore_Screen_Rectangle(saved);
        setMouseCursor(previousCursor);
        pxFlsh();
    }
};

bool Is_Writable_Folder(const char *folder) {
    const std::string mapped = Map_Host_Path(folder);
    struct stat info {};
    return stat(mapped.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(mapped.c_str(), W_OK) == 0;
}

bool Is_Readable_File(const char *path) {
    const std::string mapped = Map_Host_Path(path);
    struct stat info {};
    return stat(mapped.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(mapped.c_str(), R_OK) == 0;
}

} // namespace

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

bool Remove_Temp_Result_File(const char *name) {
    char path[kComponentPathSize + 1];
    if (!Build_Temp_Path(name, path, sizeof path)) return false;
    std::remove(Map_Host_Path(path).c_str());
    return true;
}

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

void Show_Tool_Already_Active(const char *line1, const char *line2) {
    Init_Message();
    Fill_Message(line1);
    Fill_Message(line2);
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
}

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
    // The tool's window lives as long as the tool: the box moves until it has ended.
    while (Wait_Tool(pid, kWaitStepMs) == -2)
        box.Step();
    box.Remove();
    return 1;
}

int Read_Component_Choice_File(const char *path, ChosenComponent *component) {
    if (!component) return 1;
    std::FILE *file = Host_Fopen(path, "rb");
    if (!file) return 1;
    int first = 0, second = 0;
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
    if (std::fscanf(file, "%d", &archived) != 1) archived = 0;
    component->archived = archived;
    component->archivePath[0] = '\0';
    if (archived) Read_Choice_String(file, component->archivePath, sizeof component->archivePath);
    std::fclose(file);
    // Without a base path there is no exchange file to import from.
    if (!component->basePath[0]) return 1;
    if (component->archived && !component->archivePath[0]) return 1;
    return 0;
}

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
    ChosenComponent next = chosen;
    const int failed = Read_Component_Choice_File(result, &next);
    std::remove(Map_Host_Path(result).c_str());
    if (failed) return nullptr;
    chosen = next;
    return &chosen;
}

int Run_Plan_Editing(const char *argument, const char *secondArgument) {
    const char *title = "KVO - Planbearbeitung";
    if (FindKVOWindow(title, static_cast<int>(std::strlen(title)))) {
        Show_Tool_Already_Active("Das KVO-Werkzeug zur Planbearbeitung",
                                 "ist bereits aktiv. Bitte schließen Sie"_cp);
        return 0;
    }
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("Skitsora.exe", tool, sizeof tool)) return 0;
    const char *arguments[] = {"Skitsora.exe", argument ? argument : "", secondArgument, nullptr};
    return Run_Tool_With_Wait_Box(tool, "Skitsora", arguments, "Warte auf Ende des Planerstellungsmoduls",
                                  -130);
}

int Start_Plan_Editing(const char *argument) { return Run_Plan_Editing(argument, nullptr); }

void Show_Photo_Viewer(const char *argument) {
    int status = 0;
    // The viewer started before still runs: it is brought forward instead
    // of starting a second one.
    if (photoViewerPid > 0 && CheckKVOProcess(photoViewerPid, &status) != 1) {
        ShowKVOProcessWindow(photoViewerPid, 4);
        return;
    }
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
    pxBuff(buffer);
    while (Edit_Prop_Sheet() != 1) {
    }
    Undefine_Prop_Sheet();
}

int Unpack_Component_Archive(const char *archive, const char *member, const char *targetFolder) {
    if (!archive || !Is_Readable_File(archive)) return kUnpackArchiveUnreadable;
    if (!targetFolder || !Is_Writable_Folder(targetFolder)) return kUnpackTargetUnwritable;
    const char *exec = KVOGetEnv("EXEC");
    if (!exec || !*exec) return kUnpackNoExec;
    char log[kComponentPathSize + 1];
    if (!Build_Temp_Path("7zprot.txt", log, sizeof log)) return kUnpackNoTemp;
    char tool[kComponentPathSize + 1];
    if (!Build_Tool_Path("7za", tool, sizeof tool) || !Is_Tool_Executable(tool))
        Copy_Cut(tool, sizeof tool, kSystemArchiveTool);
    if (!Is_Tool_Executable(tool)) {
        Show_Tool_Missing("7za");
        return kUnpackToolFailed;
    }
    const std::string archivePath = Map_Host_Path(archive);
    const std::string output = "-o" + Map_Host_Path(targetFolder);
    const char *name = member ? member : "";
    // A name that begins with '-' would read as a switch: switches first, then "--".
    const bool guard = archivePath[0] == '-' || name[0] == '-';
    const char *plain[] = {"7za", "e", archivePath.c_str(), name, output.c_str(), "-y", nullptr};
    const char *guarded[] = {"7za", "e", output.c_str(), "-y", "--", archivePath.c_str(), name, nullptr};
    const int previous = setMouseCursor(kWaitCursor);
    const int pid = Spawn_Tool(tool, guard ? guarded : plain, log);
    const int status = pid < 0 ? -1 : Wait_Tool(pid, -1);
    setMouseCursor(previous);
    if (status != 0) return kUnpackToolFailed;
    // 7za ends with 0 also when the archive holds no such member.
    if (*name && !std::strpbrk(name, "*?")) {
        const std::string base = std::strrchr(name, '/') ? std::strrchr(name, '/') + 1 : name;
        const std::string extracted = Map_Host_Path(targetFolder) + "/" + base;
        if (!Is_Readable_File(extracted.c_str())) return kUnpackToolFailed;
    }
    return kUnpackDone;
}

void Reset_Component_Tools() {
    chosen = ChosenComponent{};
    photoViewerPid = -1;
}
