// Host tools of the project desktop that work in their own window: the
// component choice, the plan editing, the photo viewer, and the archive tool
// that unpacks a component's exchange file. A windowed tool is started once
// (its window title tells whether it already runs); while it runs the program
// shows a small wait box with a moving block and afterwards reads the tool's
// result file from TEMP. Tools come from the EXEC folder and get an argument
// vector, never a command line; a tool that is not installed is reported.
#pragma once

inline constexpr int kComponentTextSize = 40;
inline constexpr int kComponentPathSize = 260;

// The result of the last component choice (Choose_Component returns its
// address; it stays valid until the next choice).
struct ChosenComponent {
    int firstNumber;
    int secondNumber;
    int archived;                  // non-zero: the exchange file lies in an archive
    char name[kComponentTextSize]; // shown in questions, written to the import log
    char secondText[kComponentTextSize];
    char lastAction[kComponentTextSize]; // written to the import log
    char basePath[kComponentPathSize];   // exchange file: basePath + ".EX2"
    char fifthText[kComponentTextSize];
    char sixthText[kComponentTextSize];
    char archivePath[kComponentPathSize]; // only when archived
};

// Lets the user choose a component with the tool Bavintor (mode as its one
// argument). Null when the tool already runs or is missing, EXEC or TEMP is
// unset, the tool left no result, or the result names no base path.
ChosenComponent *Choose_Component(int mode);
// Reads a component choice result file into the record (fields that the file
// skips keep their content); 0, or 1 when it names no base path.
int Read_Component_Choice_File(const char *path, ChosenComponent *component);

// The plan editing tool Skitsora with one or two arguments (second may be
// null); 1 when it ran, 0 when it already runs, is missing or EXEC is unset.
int Run_Plan_Editing(const char *argument, const char *secondArgument);
int Start_Plan_Editing(const char *argument);
// Starts the photo viewer LUMETRAX with the argument unless the viewer it
// started before still runs; tells the user when it is not installed.
void Show_Photo_Viewer(const char *argument);
// A modal sheet with one picture (width × height pixels) and an OK button.
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height);

// Results of Unpack_Component_Archive.
inline constexpr int kUnpackDone = 0;
inline constexpr int kUnpackArchiveUnreadable = 1;
inline constexpr int kUnpackTargetUnwritable = 2;
inline constexpr int kUnpackNoExec = 3;
inline constexpr int kUnpackNoTemp = 4;
inline constexpr int kUnpackToolFailed = 5;
// Extracts one member of the archive into the target folder with 7za (the
// EXEC folder's, else the system's); its output goes to "7zprot.txt" in TEMP.
// The member is a name, never a pattern, and the archive's name reaches the
// tool so that it cannot be one either. The member is listed first: one
// that is missing, encrypted, larger than kArchiveMemberMaxBytes or larger
// than the free space is refused; it is unpacked into a fresh folder of its
// own and taken only whole. The tool gets no standard input and a password
// switch (an encrypted archive fails instead of asking), and each run is
// waited for at most kArchiveToolWaitMs (Escape gives up sooner). A failure
// leaves no partial file; Get_Unpack_Failure_Text says why (CP850).
inline constexpr long long kArchiveMemberMaxBytes = 256LL * 1024 * 1024;
inline constexpr int kArchiveToolWaitMs = 120 * 1000;
int Unpack_Component_Archive(const char *archive, const char *member, const char *targetFolder);
const char *Get_Unpack_Failure_Text();
// Tests only: another bound of the member's size (0: kArchiveMemberMaxBytes).
void Set_Archive_Member_Limit(long long bytes);

// ---- shared by the windowed tools (and the force-set selection) ----
// The tool's path in the EXEC folder; false when EXEC is unset or the path too long.
bool Build_Tool_Path(const char *toolName, char *path, int size);
// The host message that a tool is not installed ("- name -").
void Show_Tool_Missing(const char *toolName);
// The message that the tool's window is open already: lines 1 and 2 differ by tool.
void Show_Tool_Already_Active(const char *line1, const char *line2);
// Starts the tool with the argument vector (arguments[0] its name), shows
// the wait box with the text at textX (relative to the screen centre) until
// the tool has ended, and removes the box. 1 when the tool ran, 0 when it is
// missing (reported) or could not be started.
int Run_Tool_With_Wait_Box(const char *path, const char *toolName, const char *const *arguments,
                           const char *waitText, int textX);
// Removes TEMP\name; false when TEMP is unset or the name too long.
bool Remove_Temp_Result_File(const char *name);
// TEMP\name into the buffer; false when TEMP is unset or the name too long.
bool Build_Temp_Path(const char *name, char *path, int size);

// The last choice, the viewer's process and the result record back to the start (tests).
void Reset_Component_Tools();
