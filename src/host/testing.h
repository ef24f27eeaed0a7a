// The test side of the host stand-in: the script that answers questions and
// (later) drives sheets, mouse and keys, and the logs that tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvo::host {

struct RecordedMessage {
    std::string title;
    std::vector<std::string> lines; // CP850 bytes as the program passed them
    bool question = false;
    int symbol = 0;
    int answer = 0;
};

// One element of a property sheet as the program defined it.
enum class SheetItemKind {
    Button,
    Help,
    TextField,
    FloatField,
    EscapeArea,
    ScrollableArea,
    VSlider,
    HSlider,
    Register,
    RegisterMember
};

struct SheetItem {
    SheetItemKind kind = SheetItemKind::Button;
    int handle = 0;
    int id = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // a button's or field's x0, y0 is its position
    int activity = 1;
    int actionState = 0;
    std::string caption;
    std::string raster; // "break", "ok", "more", "custom" or empty
    std::string comment;
    std::string helpTopic;
    std::string format; // number fields
    int width = 0;      // fields: visible characters
    int maxLength = 0;  // text fields
    char *text = nullptr;
    double *value = nullptr;
    bool mouseMove = false; // escape areas
    bool frameReset = false;
    bool layoutSnapped = false;
    int parent = 0; // slider: its area; member: its register
    // Scrollable areas.
    void (*draw)(int, int, int, int, int, int, std::intptr_t) = nullptr;
    std::intptr_t userData = 0;
    int scrollX = 0, scrollY = 0, contentWidth = 0, contentHeight = 0;
    int frameFlag = 1;
    int repaints = 0;
    double speed = 0;
    int selectedMember = 0; // registers: the member handle
};

struct SheetText {
    int x = 0, y = 0;
    std::string text;
    int font = 0;
    int mode = 0;
};

struct SheetRecord {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string title;
    int sheetNumber = 0;
    int frame = 0, titleBar = 0, modal = 0;
    bool open = true; // false after Undefine_Prop_Sheet
    bool activated = false;
    int displacementX = 0, displacementY = 0;
    int mouseOnButton = 0; // handle the mouse was moved to
    int windowsBreakId = 0;
    bool editFloatAuto = false;
    int edits = 0; // calls of Edit_Prop_Sheet
    std::vector<SheetItem> items;
    std::vector<SheetText> texts;
};

// Everything the stand-in recorded since the last Reset_Host.
struct HostLog {
    std::vector<RecordedMessage> messages;
    std::vector<std::string> pixelCalls; // "pxLine 1 2 3 4"
    // Host services other than drawing: "formatNumber 2 0 6 2 2 -> '  2.00'",
    // "KVORemoveFile /tmp/x.tmp removed".
    std::vector<std::string> serviceCalls;
    std::vector<std::string> helpTopics;
    std::vector<std::string> viewedPrintLists;
    std::vector<std::string> printedPrintLists;
    std::vector<SheetRecord> sheets; // every sheet defined, in order
};

HostLog &Host_Log();

// Starts a script: from now on every question takes the next scripted answer,
// and a question with none left calls the failure handler.
void Script_Begin();
void Script_Answer(int yes);
void Script_End();
bool Script_Active();
// Called with a description when a script runs dry; tests install a handler
// that fails the test. Without one, the default answer is taken.
void Set_Script_Failure_Handler(std::function<void(const std::string &)> handler);
void Report_Script_Failure(const std::string &what);

// Scripted sheet events, taken in order by Edit_Prop_Sheet, the in-place
// editors and the file dialog (question answers have their own queue) while
// a script runs (Script_Begin .. Script_End, which both empty it). A
// call that finds no event left, or an event of another kind, reports a
// script failure (an event of another kind is dropped) and answers as without
// a script.
//   press: Edit_Prop_Sheet answers the id (a button, field, escape area or
//          register member of the top sheet, or its window-break id);
//   type:  the field with the id receives the text or value, and
//          Edit_Prop_Sheet answers the id;
//   move:  the user drags the top sheet (no answer; the next event follows);
//   help:  the user presses the help key (the help viewer opens; the next
//          event follows);
//   edit:  an in-place editor ends with the value or text and the key;
//   file:  the file dialog returns the name (nullopt: cancelled).
void Script_Sheet_Press(int id);
void Script_Sheet_Type_Text(int id, const std::string &text);
void Script_Sheet_Type_Float(int id, double value);
void Script_Sheet_Move(int dx, int dy);
void Script_Sheet_Help();
void Script_Short_Edit_Float(double value, int key = 0);
void Script_Short_Edit_Text(const std::string &text, int key = 0);
void Script_File_Dialog(std::optional<std::string> name);
// Events not yet taken.
std::size_t Script_Sheet_Events_Left();
// The records of the open sheets (top last) and lookup by handle or id on
// the sheet record given.
SheetRecord *Top_Sheet();
SheetRecord *Last_Sheet(const std::string &title);
const SheetItem *Find_Sheet_Item(const SheetRecord &sheet, int id, SheetItemKind kind);
// Paints every scrollable area of the top sheet again.
void Repaint_Sheet();

// Clock seam: a fixed clock makes KVOClockMs return the set time, and
// KVOSleep advance it instead of sleeping.
void Use_Fixed_Clock(std::int64_t milliseconds);
void Use_Real_Clock();

void Set_Application_Number(int number);
void Open_Window(const std::string &title);
void Close_Window(const std::string &title);

// Back to a clean stand-in: logs, script, clock, fonts, windows.
void Reset_Host();

// Stderr output of messages can be silenced for noisy tests.
void Set_Message_Echo(bool on);

} // namespace kvo::host
