// What the main dialog does between its sheet loops: the online
// calculation pass, the import and export of the transfer file, the
// previews (written to a preview print list in TEMP, never over the
// position's own), the tool-bar commands that need no page, the end question's
// answers with the safe save, and the close request of the host frame. The
// pages and the loop that shows them call these.
#pragma once

#include <string>
#include <vector>

#include "kaldo_ec2/field_range.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

// What the main dialog keeps between its passes: the sheet shown, whether
// the results belong to the input, the requests of the sheet's buttons and
// the switches that hold for the rest of the session. Reset_Dialog_State
// puts it back to these values.
struct MainDialogState {
    int currentSheet = 1;    // 1..3
    int resultsUpToDate = 0; // 1 when the model's results belong to its input
    int importRequested = 0; // set by the sheet's buttons, served before the next build
    int exportRequested = 0;
    // The governing-row preview asked for during a page build, run after it.
    int governingPreviewPending = 0;
    int readingImport = 0; // 1 from the first import on
    int manyCasesHintShown = 0;
    // 1 once the user agreed to end through the host's close request.
    int closeRequestAccepted = 0;
};
extern MainDialogState dialogState;

// Tool-bar commands.
inline constexpr int kCommandPrintControl = 1;
inline constexpr int kCommandPreview = 2;
inline constexpr int kCommandPrint = 3;
inline constexpr int kCommandHelp = 6;
inline constexpr int kCommandEnd = 7;
inline constexpr int kCommandAnnex = 8;
inline constexpr int kCommandOnline = 9;

// Results of the end command and of a tool-bar command.
inline constexpr int kDialogGoesOn = -1;
inline constexpr int kDialogEndsUnsaved = 0;
inline constexpr int kDialogEndsSaved = 1;

// Hooks of the dialog's own sheets (the defaults ask with a host message box):
// the many-combinations hint before a preview (1 go on, 0 break), the end
// question (1 save and end, 0 end without saving, -1 break), the print
// control sheet and the annex selection.
struct DialogQuestions {
    int (*manyCasesHint)();
    int (*finishEditing)();
    void (*printControl)(PositionModel *model);
    int (*annexSelection)();
};
extern DialogQuestions dialogQuestions;

// The close function given to the host: 0 keeps the program running,
// 0x8000 lets the host end it (nothing is saved).
int Ask_Close_Request();

// The start of an interactive run: the position read, its results sized,
// the mirror filled.
void Load_Position_for_Dialog();
// Results no longer belong to the input: resultsUpToDate 0 and the results
// array sized to the design list.
void Mark_Results_Stale(PositionModel *model);
// With online calculation on and stale results: the design without a print list.
void Run_Online_Calculation_Pass();
// An edit of the page was taken: copy back, check, copy to the dialog.
void Apply_Dialog_Change();

// The transfer file into the position (read into a scratch model; the
// position is replaced only by a complete read). 0, or 1 with a message and
// the position as it was.
int Import_Position_Data();
// Export with the mirror copied back first and filled again after.
int Export_Dialog_Position();
// The requests of the sheet's buttons (import, export, the governing-row
// preview); cleared.
void Serve_Import_Export_Requests();

// The position's print list (mirror copied back and filled again); 0 when written.
int Write_Dialog_Print_List();
// The report into the preview print list in TEMP; its path in *path. 0 when written.
int Write_Preview_Print_List(std::string *path);
// Commands 2 and 3: the hint for many combinations, then the preview list
// viewed or printed. 0, or 1 when the user broke off or nothing was written.
int Run_Preview_Command(int command);
// Previews of the governing combination and of combination n (1-based).
int Show_Governing_Case_Preview();
int Show_Load_Case_Preview(int n);

// The end question's answer: saves and ends (1), ends without saving (0),
// or goes on (-1), also when saving failed (the user is told).
int Handle_End_Answer(int answer);
// Both files of the position: the print list, then the input file through a
// temporary file; 0, or 1 with the old files kept.
int Save_Position_for_End();
// A tool-bar command; kDialogGoesOn, or how the dialog ends.
int Run_Toolbar_Command(int command);
// Help topic of the sheet: "ec203_register1" .. "ec203_register3".
const char *Get_Sheet_Help_Topic(int sheet);

// The dialog's hint line: what the last change or command did, a value the
// program refused, an input a rule changed. A hint stays until the next
// change or command; the data check's error lines are added at every pass.
enum class DialogHintKind { Outcome, RuleChange, Refusal, CheckError };
struct DialogHint {
    DialogHintKind kind;
    std::string text; // CP850, without mark-up
};
void Add_Dialog_Hint(DialogHintKind kind, const std::string &text);
// Drops the hints of earlier changes (those added since the last pass stay).
void Begin_Dialog_Hints();
const std::vector<DialogHint> &Dialog_Hints();
// The hints and the data check's error lines of the position as it stands,
// in the order they are shown; the hints count as shown afterwards.
std::vector<DialogHint> Take_Dialog_Hint_Lines();
// Draws the hint line into the sheet's tab row (once per pass).
void Draw_Dialog_Hints();
// A new start lists its hints again, even the ones the last start listed.
void Forget_Listed_Dialog_Hints();
// A print-list text without its mark-up ("d╬\1k╬r" -> "d1k").
std::string Plain_Text(const std::string &markedUp);

// The largest length (cm) any length field of the dialog takes.
inline constexpr double kLengthFieldMax = 9999.9;
// Registers a field of the page being built (then: its own rule, run on an
// accepted value; a value it changes is named with old and new value); the
// ranges go with the next build.
void Add_Field_Range(double *value, const FieldRange &range, double *(*then)(double *));
void Clear_Field_Ranges();
// A field of a shared sheet (the safety factors, the print control) as the dialog
// takes its own: registered with its range and checked where it is typed.
void Take_Field_Range(int area, double *value, const FieldRange &range);
// The check callback of a registered field.
double *Check_Field_Range(double *value);

// Every global of the dialog back to the start (tests).
void Reset_Dialog_State();
