// The test side of the host stand-in: the script that answers questions and
// drives sheets, editors, mouse, keys, timers and close requests, and the
// logs that tests read.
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
    bool modeless = false; // Show_Message: drawn on the screen, no waiting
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
    RegisterMember,
    RadioButton,
    StringList,
    LogicalButton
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
    int stepY = 0; // pixels a wheel notch scrolls
    int frameFlag = 1;
    int repaints = 0;
    double speed = 0;
    int selectedMember = 0;  // registers: the member handle
    int tabHeight = 0;       // registers: the height of the tab row
    int *variable = nullptr; // radio buttons: the variable and this button's value
    int radioValue = 0;
    int font = 0, colour = 0; // connected text of a button
    // String lists: the entries, their colour indices and the rows the open
    // list shows at most (the chosen position is *variable); a logical
    // button's state is *variable too.
    std::vector<std::string> entries;
    std::vector<int> entryColours;
    int lines = 0;
    // Number fields with step keys (Add_SingleStep_to_Float): step > 0.
    double stepMinimum = 0, stepSize = 0, stepMaximum = 0;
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
    int clickOutsideId = 0; // Set_ClickOutsideEvent_to_PS
    bool editFloatAuto = false;
    int edits = 0; // calls of Edit_Prop_Sheet
    bool noFrame = false;
    std::vector<SheetItem> items;
    std::vector<SheetText> texts;
};

// What the pixel calls put on the screen while drawing is recorded
// (Record_Drawing): each text with the box of its ink in the face it was
// drawn in (leading and trailing blanks left out), each line, and the boxes of
// masks and pictures; screen pixels, inclusive corners.
struct DrawnText {
    int order = 0; // when it was drawn among all drawn records
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int x = 0, y = 0, font = 0;
    std::string text;
};
struct DrawnLine {
    int order = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, width = 1;
    std::uint32_t rgb = 0; // 0x00RRGGBB
};
struct DrawnBox {
    int order = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::string what; // "mask", "fill" (a filled rectangle) or the picture's file
};

// Everything the stand-in recorded since the last Reset_Host.
struct HostLog {
    std::vector<DrawnText> drawnTexts;
    std::vector<DrawnLine> drawnLines;
    std::vector<DrawnBox> drawnBoxes;
    std::vector<RecordedMessage> messages;
    std::vector<std::string> pixelCalls; // "pxLine 1 2 3 4"
    // Host services other than drawing: "formatNumber 2 0 6 2 2 -> '  2.00'",
    // "KVORemoveFile /tmp/x.tmp removed".
    std::vector<std::string> serviceCalls;
    std::vector<std::string> helpTopics;
    std::vector<std::string> viewedPrintLists;
    std::vector<std::string> printedPrintLists;
    std::vector<SheetRecord> sheets; // every sheet defined, in order
    std::string frameTitle;
    int cursor = 0;        // the mouse cursor shape last set
    int closeRequests = 0; // close requests the script made
    // Every menu shown, its entries' texts joined by '|'.
    std::vector<std::string> menus;
    // The window's size limits last set (KVOSetMinMaxSize): min w, h, max w, h.
    std::vector<int> sizeLimits;
};

HostLog &Host_Log();

// Drawing is recorded into the log's drawn texts, lines and boxes while on
// (off after Reset_Host); the records are emptied when it is switched on.
void Record_Drawing(bool on);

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
//   choose: the string list with the id takes the entry at the position, and
//           Edit_Prop_Sheet answers the id.
void Script_Sheet_Choose(int id, int position);
void Script_Short_Edit_Float(double value, int key = 0);
void Script_Short_Edit_Text(const std::string &text, int key = 0);
void Script_File_Dialog(std::optional<std::string> name);
// Input events, taken in the same order by GetKVOMessage, Get_Mouse_Event,
// getkey/hitkey and Edit_Prop_Sheet (button 1 left, 2 right):
//   click:      the button goes down and up at (x, y);
//   down/up:    the button alone (drags: down, moves, up);
//   mouse move: the mouse moves to (x, y);
//   wheel:      M_SCROLL changes by delta (positive up);
//   key:        the key becomes pending (hitkey, getkey); getkeymask gives
//               mask after it;
//   timer tick: the fixed clock advances by the milliseconds, a wait with a
//               timeout returns, a wait with the host timer on reports it;
//   close:      the user closes the window: the close function is asked;
//   menu:       Menue_Manager chooses the entries by index along the path
//               (empty: cancelled);
//   special:    Get_UserSelected_SpecialCharacter answers the character.
// In Edit_Prop_Sheet a click answers the escape area or register member
// under it, a move into an escape area set to mouse moves answers its id,
// Escape answers the cancel result, Return the OK button, and an accepted
// close request the cancel result; the wheel scrolls the area under the
// mouse; other input events are taken and the loop waits on.
void Script_Click(int x, int y, int button = 1);
void Script_Mouse_Down(int x, int y, int button = 1);
void Script_Mouse_Up(int x, int y, int button = 1);
void Script_Mouse_Move(int x, int y);
void Script_Wheel(int delta);
void Script_Key(int key, int mask = 0);
void Script_Timer_Tick(int milliseconds);
void Script_Close_Request();
void Script_Menu(std::vector<int> path);
void Script_Special_Character(int character);
// The last host calls (at most 20), oldest first, as a failure shows them.
std::string Recent_Host_Calls();
// Events not yet taken.
std::size_t Script_Sheet_Events_Left();
// The records of the open sheets (top last) and lookup by handle or id on
// the sheet record given.
SheetRecord *Top_Sheet();
SheetRecord *Last_Sheet(const std::string &title);
const SheetItem *Find_Sheet_Item(const SheetRecord &sheet, int id, SheetItemKind kind);
// The rectangle an element covers on its sheet, as the stand-in draws it and
// takes its clicks (inclusive sheet-relative corners of the screen, without
// the user's displacement; empty, x1 < x0, for elements without a face).
struct SheetItemBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
SheetItemBox Sheet_Item_Box(const SheetRecord &sheet, const SheetItem &item);
// Paints every scrollable area of the top sheet again.
void Repaint_Sheet();

// The host screen every pixel call draws into (both backends draw the same):
// the colour at (x, y) as 0x00RRGGBB (0 outside the screen), a rectangle's
// pixels row by row (inclusive corners, clipped to the screen), and the whole
// screen as a PNG file (false when it cannot be written).
std::uint32_t Screen_Pixel(int x, int y);
std::vector<std::uint32_t> Screen_Rectangle_Pixels(int x0, int y0, int x1, int y1);
bool Save_Screen_Png(const std::string &path);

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
// The log's pixel calls kept (on after Reset_Host); a long run that never
// reads them leaves them off, or they grow by every drawing call.
void Set_Pixel_Call_Log(bool on);
// The last host calls kept for the texts of script failures (on after
// Reset_Host); a run that reads no failure texts may leave them off.
void Set_Recent_Host_Calls(bool on);

} // namespace kvo::host
