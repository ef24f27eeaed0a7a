// Shared state of the stand-in's modules (not for callers outside src/host).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/events.h"
#include "host/pixel_backend.h"
#include "host/printlayout.h"
#include "host/testing.h"

namespace kvo::host::detail {

class Interactive;

// One scripted user action. Sheet events are taken by Edit_Prop_Sheet, the
// editors and the file dialog; input events (mouse, keys, timer, close) by
// the event calls and, where they reach a sheet, by Edit_Prop_Sheet.
enum class EventKind {
    Press,
    TypeText,
    TypeFloat,
    Move,
    Help,
    EditFloat,
    EditText,
    File,
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    Key,
    Timer,
    Close,
    Menu,
    SpecialCharacter,
    Choose
};

struct SheetEvent {
    EventKind kind = EventKind::Press;
    int id = 0;
    int dx = 0, dy = 0; // Move: displacement; mouse events: position
    int key = 0;        // editors: exit key; Key: the key; mouse: 1 left, 2 right; Wheel: delta
    double value = 0;
    std::optional<std::string> text;
    int mask = 0;          // Key: what getkeymask reports after it
    std::vector<int> path; // Menu: entry indices, sub-menus after their entry
};

struct ScriptQueue {
    // A deque: events the window queues while a call holds the current one
    // leave that reference valid.
    std::deque<SheetEvent> events;
    std::size_t next = 0;
    // Where the script last ran dry in a wait: reported once per position.
    std::size_t dryReportedAt = static_cast<std::size_t>(-1);
};
// The input state of the event calls: pending keys and mask, the break
// state, the cursor, the timer, the program's idle function, the mouse
// positions saved and its move restrictions, the wait loops' idle count,
// the wheel's place and the last calls' trace.
struct EventRect {
    int x0, y0, x1, y1;
};
struct EventsState {
    std::deque<int> keys; // pending keys, oldest first
    int keyMask = 0;
    bool breakState = false; // getkeymask() 1 until the next event is taken
    int cursor = 0;
    bool timerOn = false;
    KVOIdleFct idle = nullptr;
    std::vector<std::pair<int, int>> savedMouse;
    EventRect moveBase{0, 0, 0, 0};
    std::vector<EventRect> moveRestrictions;
    long idleReturns = 0; // returns in a row without taking an event
    int wheelX = 0, wheelY = 0;
    std::deque<std::string> trace;
};

// The sheets' loop functions and the step key held down.
struct SheetLoopState {
    void (*sometimes)() = nullptr;
    std::int64_t sometimesDue = 0;
    void (*always)() = nullptr;
    bool alwaysOn = false;
    bool running = false; // a function runs: it does not run again inside itself
    // The step key held down: its field and direction, the next repeat.
    int heldField = 0;
    int heldDirection = 0;
    std::int64_t heldNext = 0;
};

// The open sheets, their elements by handle, the file dialog's settings and
// the screen under each shown sheet.
struct SheetLocation {
    std::size_t sheet;
    std::size_t item;
};
struct SheetsState {
    std::vector<std::size_t> open; // indices into Host_Log().sheets, top last
    std::unordered_map<int, SheetLocation> handles;
    std::unordered_map<std::size_t, std::pair<int *, int *>> displacementTargets;
    int nextHandle = 1;
    bool noFrameNext = false;
    int screenBase[4] = {0, 0, 0, 0};
    int shortEditScrollLength = 0;
    int fileDialogKind = 0;
    std::string fileDialogTitle, fileDialogFolder, fileDialogFilter;
    long unscriptedInARow = 0;
    std::unordered_map<std::size_t, int> under; // the screen under each shown sheet (a block)
};

// The pixel calls' pen, font stack, text form and buffer mode, the screen
// rectangles they saved, and the layout record's switch and count.
struct SavedRect {
    int block;
};
struct PixelState {
    std::vector<int> fontStack;
    PxPen pen; // the whole screen as its clip after a reset
    PxTextForm textForm;
    int bufferMode = 0;
    std::map<int, SavedRect> savedRects;
    int nextSaved = 1;
    bool recordDrawing = false;
    int recordOrder = 0;
};

// The message being filled and the screen block under Show_Message's box.
struct MessageBoxState {
    RecordedMessage pending;
    int shownBlock = 0; // 0 while none shows
};

// The print list's table colours and the table sheets it holds.
struct PrintLayoutState {
    int tableColours[kOliTableColourCount] = {15, 15, 0, 7, 8, 0, 12, 9};
    std::vector<OliTableSheet> tableSheets;
};

// What the host's reset keeps: the test runner's failure handler, what the
// window plugs in for its lifetime (its screen and its person), and the
// environment's copies, whose texts callers may hold across a reset.
struct HostKept {
    std::function<void(const std::string &)> failureHandler;
    PixelBackend *backend = nullptr; // nullptr: the host screen
    Interactive *interactive = nullptr;
    std::map<std::string, std::string> environment; // KVOGetEnv's copy per key
    std::string privatePath;
};

struct HostState {
    bool scriptActive = false;
    std::vector<int> answers;
    std::size_t nextAnswer = 0;
    bool fixedClock = false;
    std::int64_t fixedMs = 0;
    int applicationNumber = 0; // 0: from the environment or 127
    std::vector<std::string> windows;
    bool messageEcho = true;
    bool pixelCallLog = true;
    bool recentCalls = true; // the last calls kept for failure texts
    std::string clipboard;
    int (*closeFct)() = nullptr;
    int drawDepth = 0; // > 0 while a scrollable area's draw callback runs
    HostLog log;
    PixelState pixels;
    MessageBoxState messageBox;
    PrintLayoutState printLayout;
    std::string refusedFloatText; // the last float edit that was no number (the value stayed)
    EventsState events;
    ScriptQueue queue;
    SheetsState sheets;
    SheetLoopState sheetLoop;
    HostKept kept;
};

HostState &State();
void Log_Pixel(const std::string &call);
// Whether a drawing call's line is kept at all (by the log or the last calls):
// when neither keeps it, the line is not built.
inline bool Pixel_Calls_Kept() { return State().pixelCallLog || State().recentCalls; }
// The drawn boxes of the layout record (testing.h), when it is on.
void Record_Drawn_Box(int x0, int y0, int x1, int y1, const std::string &what);
void Reset_Pixels();
// Gives the saved screen rectangles' blocks back to the screen.
void Release_Pixel_Blocks();
// Forgets the box of Show_Message (the screen is cleared with it).
void Reset_Message_Box();

ScriptQueue &Queue();
// The event not yet taken, or null when the script holds none.
const SheetEvent *Peek_Event();
bool Is_Input_Event(EventKind kind);
// Applies a mouse, key or timer event to the host's input state (M_XPOS,
// pending keys, the clock) and returns the message bit it stands for.
int Apply_Input_Event(const SheetEvent &e);

// The last host calls, kept for the description of a script failure.
void Trace(const std::string &call);
std::string Recent_Calls_Text();
// A blocking call found the script empty: reported with the last calls.
void Report_Blocking_Failure(const std::string &what);
void Reset_Events();
// True (after reporting a script failure) when a blocking call comes from
// inside a draw callback, where it would re-enter the event loop.
bool Refuse_In_Draw_Callback(const char *call);
// A sheet or editor took an event: the break state of a wait that ended for
// it is over.
void Clear_Break_State();
// Keys already taken from the queue and pending for getkey (none pulled in).
int Pending_Key_Count();
// Where the mouse was when the wheel last turned: the wheel count in
// M_SCROLL belongs there, wherever the mouse has gone since.
void Wheel_Position(int *x, int *y);
// The program's idle function (KVOSetIdleFct), run before a wait of the
// host's own editors as before every message wait.
void Run_Idle_Function();

// The program's close function (KVOSetCloseFct); null when none is set.
using CloseFct = int (*)();
CloseFct Close_Function();
// A close request: calls the close function; true when the program agrees
// to close (no function, or a non-zero answer).
bool Run_Close_Function();

} // namespace kvo::host::detail
