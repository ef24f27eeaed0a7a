/*
 * Turns one queue of events, filled from a script or by the live window, into the mouse globals,
 * pending keys and message kinds that a program's wait calls return. The wait calls look at the
 * queue's head with Peek_Event or Await_Event and consume it through Take_Input, which hands it to
 * Apply_Input_Event to update the shared state. An event meant for another consumer stays at the
 * head; the wait then sets the break state, which getkeymask reports as 1, so that the caller's
 * loop can end. The next event taken clears that state again.
 */
#include "host/events.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/interactive.h"
#include "host/sheets/sheet_loop.h"
#include "host/state.h"
#include "host/testing.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

using kvo::host::detail::EventKind;
using kvo::host::detail::SheetEvent;

using Rect = kvo::host::detail::EventRect;
using EventsState = kvo::host::detail::EventsState;

EventsState &E() { return kvo::host::detail::State().events; }

// A wait loop that never takes an event is a fault of the caller's loop:
// stop it loudly instead of hanging the test run.
constexpr long kMaxIdleReturns = 100000;
constexpr std::size_t kTraceLength = 20;

// Counts waits that ended without an event; Take_Input and Clear_Break_State set the count back to
// 0. The 100000th such return in a row reports a failure once, and the 200001st aborts the
// process, which leaves the caller's loop room to end after the report.
void Count_Idle_Return(const char *caller) {
    if (kvo::host::detail::Interactive_Host()) return; // a person may well pause
    if (++E().idleReturns == kMaxIdleReturns) {
        kvo::host::detail::Report_Blocking_Failure(std::string(caller) +
                                                   " keeps waiting without an event to take");
    }
    if (E().idleReturns > 2 * kMaxIdleReturns) {
        std::fprintf(stderr, "host stand-in: a wait loop does not end without script events\n");
        std::abort();
    }
}

// The record needs room for words 0 to 5. The timeout in word 6 is left alone, so a caller can
// pass the same record again. Both buttons down give 3 in the buttons word, and the key word shows
// the oldest pending key without taking it, or -1.
void Fill_Record(int *record, int kind) {
    if (!record) return;
    record[KVO_MW_KIND] = kind;
    record[KVO_MW_X] = M_XPOS;
    record[KVO_MW_Y] = M_YPOS;
    record[KVO_MW_BUTTONS] = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
    record[KVO_MW_KEY] = E().keys.empty() ? -1 : E().keys.front();
    record[KVO_MW_WHEEL] = M_SCROLL;
}

// A wait found the script empty: reported once until an event is taken.
void Report_Dry(const std::string &what) {
    // The queue position serves as the marker: repeated waits at the same empty spot stay silent,
    // and taking an event moves q.next on, so a later dry wait reports again.
    auto &q = kvo::host::detail::Queue();
    if (!kvo::host::Script_Active() || q.dryReportedAt == q.next) return;
    q.dryReportedAt = q.next;
    kvo::host::detail::Report_Blocking_Failure(what);
}

// Only the fixed clock is moved; with the real clock, time passes by itself.
void Advance_Clock(int milliseconds) {
    if (milliseconds > 0 && kvo::host::detail::State().fixedClock)
        kvo::host::detail::State().fixedMs += milliseconds;
}

// Takes the event at the head of the script and applies it.
int Take_Input() {
    // Advances the head without a check, so a caller must have seen an event through Peek_Event or
    // Await_Event first.
    auto &q = kvo::host::detail::Queue();
    const SheetEvent e = q.events[q.next++];
    E().idleReturns = 0;
    E().breakState = false;
    return kvo::host::detail::Apply_Input_Event(e);
}

bool Is_Mouse(EventKind kind) {
    return kind == EventKind::MouseDown || kind == EventKind::MouseUp || kind == EventKind::MouseMove ||
           kind == EventKind::Wheel;
}

std::string Hex(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", static_cast<unsigned>(v));
    return buf;
}

} // namespace

namespace kvo::host::detail {

ScriptQueue &Queue() { return State().queue; }

Interactive *Interactive_Host() { return State().kept.interactive; }
void Set_Interactive_Host(Interactive *host) { State().kept.interactive = host; }
bool Input_Active() { return State().scriptActive || State().kept.interactive != nullptr; }

// The pointer refers into the queue itself and may dangle once Queue_Live_Event adds or drops
// events; use it before the next wait.
const SheetEvent *Peek_Event() {
    auto &q = Queue();
    if (!Input_Active() || q.next >= q.events.size()) return nullptr;
    return &q.events[q.next];
}

// Without an interactive host this never blocks, whatever the timeout: an empty queue gives null
// at once. With one, a negative timeout waits until an event is there, while 0 or more makes a
// single wait that may still end in null.
const SheetEvent *Await_Event(int timeoutMs) {
    if (const SheetEvent *e = Peek_Event()) return e;
    Interactive *interactive = Interactive_Host();
    if (!interactive) return nullptr;
    if (timeoutMs < 0) {
        while (!Peek_Event())
            interactive->Wait_For_Event(-1);
        // Peeks afresh, since the wait may have changed the queue.
        return Peek_Event();
    }
    interactive->Wait_For_Event(timeoutMs);
    return Peek_Event();
}

void Queue_Live_Event(const SheetEvent &e) {
    auto &q = Queue();
    // Long taken events are dropped so that a long session keeps a short queue.
    constexpr std::size_t kKeep = 512;
    // With q.next at 1025 the first 512 entries go and q.next becomes 513, still naming the same
    // event. The dry marker holds an old index, so it is set to a value that no position matches.
    if (q.next > 2 * kKeep) {
        q.events.erase(q.events.begin(), q.events.begin() + static_cast<std::ptrdiff_t>(kKeep));
        q.next -= kKeep;
        q.dryReportedAt = static_cast<std::size_t>(-1);
    }
    q.events.push_back(e);
}

bool Is_Input_Event(EventKind kind) {
    switch (kind) {
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
    case EventKind::Wheel:
    case EventKind::Key:
    case EventKind::Timer:
    case EventKind::Close:
        return true;
    default:
        return false;
    }
}

int Apply_Input_Event(const SheetEvent &e) {
    // Tested here as well as in Trace, to spare building the text when no trace is kept.
    if (State().recentCalls)
        Trace("event " + std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.dx) + " " +
              std::to_string(e.dy) + " " + std::to_string(e.key));
    switch (e.kind) {
    case EventKind::MouseDown:
    case EventKind::MouseUp: {
        M_XPOS = e.dx;
        M_YPOS = e.dy;
        const bool down = e.kind == EventKind::MouseDown;
        // For button events the key field holds the button: 2 is the right one, any other value
        // counts as left.
        if (e.key == 2) {
            M_RIGHT = down ? 1 : 0;
            return down ? KVO_MSG_RIGHT_DOWN : KVO_MSG_RIGHT_UP;
        }
        M_LEFT = down ? 1 : 0;
        return down ? KVO_MSG_LEFT_DOWN : KVO_MSG_LEFT_UP;
    }
    case EventKind::MouseMove:
        M_XPOS = e.dx;
        M_YPOS = e.dy;
        return KVO_MSG_MOVE;
    case EventKind::Wheel:
        // Steps add up until someone resets M_SCROLL. The place comes from the last known mouse
        // position, not from the event, and is kept for Wheel_Position even if the mouse moves on.
        M_SCROLL += e.key;
        E().wheelX = M_XPOS;
        E().wheelY = M_YPOS;
        return KVO_MSG_WHEEL;
    case EventKind::Key:
        // The key is queued whether or not the waiting call asked for keys, so a later hitkey or
        // getkey still finds it.
        E().keys.push_back(e.key);
        E().keyMask = e.mask;
        return KVO_MSG_KEY;
    case EventKind::Timer:
        // For a timer event the key field is the number of milliseconds that passed.
        Advance_Clock(e.key);
        return KVO_MSG_TIMER;
    case EventKind::Close:
        return KVO_MSG_CLOSE;
    default:
        return 0;
    }
}

void Trace(const std::string &call) {
    if (!State().recentCalls) return;
    auto &t = E().trace;
    t.push_back(call);
    if (t.size() > kTraceLength) t.pop_front();
}

std::string Recent_Calls_Text() {
    std::string s;
    for (const auto &call : E().trace)
        s += "\n  " + call;
    return s;
}

void Report_Blocking_Failure(const std::string &what) {
    Report_Script_Failure(what + "; last host calls:" + Recent_Calls_Text());
}

int Pending_Key_Count() { return static_cast<int>(E().keys.size()); }

void Wheel_Position(int *x, int *y) {
    *x = E().wheelX;
    *y = E().wheelY;
}

void Run_Idle_Function() {
    if (E().idle) E().idle();
}

void Clear_Break_State() {
    E().breakState = false;
    E().idleReturns = 0;
}

// Waiting while a draw callback runs is reported as a script failure; on true the caller must
// return at once without touching the queue.
bool Refuse_In_Draw_Callback(const char *call) {
    if (State().drawDepth <= 0) return false;
    Report_Script_Failure(std::string(call) +
                          " refused inside a draw callback; last host calls:" + Recent_Calls_Text());
    return true;
}

// Also drops the idle function, pending keys and saved positions. The interactive host lives in
// State().kept and is not reset here.
void Reset_Events() {
    E() = EventsState{};
    Queue() = ScriptQueue{};
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
}

// True means the close is accepted: either no close function is set or it returned non-zero.
bool Run_Close_Function() {
    Host_Log().closeRequests += 1;
    Trace("close request");
    const auto close = Close_Function();
    return !close || close() != 0;
}

} // namespace kvo::host::detail

namespace {
// The window: waits for the person, calling the idle function between short
// slices; null when the timeout (ms, 0 none) ran out first.
const SheetEvent *Wait_Live(int timeout) {
    constexpr int kIdleSliceMs = 50;
    const std::int64_t start = KVOClockMs();
    for (;;) {
        // Short slices are needed only when something must run between them; otherwise one wait
        // may last until an event or the timeout. With an idle function and a timeout of 120 ms
        // the slices are about 50, 50 and 20, then the remainder reaches 0 and null is returned.
        int slice = E().idle || kvo::host::detail::Sheet_Loop_Needs_Time() ? kIdleSliceMs : -1;
        if (timeout > 0) {
            const int left = static_cast<int>(timeout - (KVOClockMs() - start));
            if (left <= 0) return nullptr;
            slice = slice < 0 ? left : std::min(slice, left);
        }
        if (const SheetEvent *e = kvo::host::detail::Await_Event(slice)) return e;
        if (E().idle) E().idle();
        kvo::host::detail::Run_Call_Always();
    }
}
} // namespace

using kvo::host::detail::Peek_Event;
using kvo::host::detail::Trace;

void InitKVOMessage(int *record) {
    if (!record) return;
    for (int i = 0; i < KVO_MESSAGE_WORDS; ++i)
        record[i] = 0;
}

int GetKVOMessage(int mask, int *record) {
    Trace("GetKVOMessage " + Hex(mask));
    // A null record, a missing timeout bit or a word of 0 or less all mean a wait without limit.
    const int timeout = (mask & KVO_MSG_TIMEOUT) && record ? record[KVO_MESSAGE_TIMEOUT_WORD] : 0;
    if (kvo::host::detail::Refuse_In_Draw_Callback("GetKVOMessage")) {
        E().breakState = true;
        Fill_Record(record, 0);
        return 0;
    }
    for (;;) {
        // Runs on each round before the queue is looked at, so the idle function gets its turn
        // even when events are already waiting.
        if (E().idle) E().idle();
        kvo::host::detail::Run_Call_Always();
        const SheetEvent *e = Peek_Event();
        if (!e && kvo::host::detail::Interactive_Host()) e = Wait_Live(timeout);
        // Timer and close events are settled before the mask test. A tick ends a wait that has the
        // timeout bit, whatever its length; otherwise it counts only while the timer is on, and is
        // dropped after moving the clock.
        if (e && e->kind == EventKind::Timer) {
            Take_Input();
            if (mask & KVO_MSG_TIMEOUT) return Fill_Record(record, KVO_MSG_TIMEOUT), KVO_MSG_TIMEOUT;
            if (E().timerOn) return Fill_Record(record, KVO_MSG_TIMER), KVO_MSG_TIMER;
            continue;
        }
        if (e && e->kind == EventKind::Close) {
            Take_Input();
            // A refused close is consumed and the wait goes on.
            if (kvo::host::detail::Run_Close_Function()) {
                E().breakState = true;
                return Fill_Record(record, KVO_MSG_CLOSE), KVO_MSG_CLOSE;
            }
            continue;
        }
        if (e && kvo::host::detail::Is_Input_Event(e->kind)) {
            // An event outside the mask is used up too, but its effect on the mouse globals and
            // pending keys remains.
            const int kind = Take_Input();
            if (kind & mask) return Fill_Record(record, kind), kind;
            continue;
        }
        // Nothing to take here: the script is empty, or its next event
        // belongs to a sheet or an editor, so this wait must end first.
        if (!e && timeout > 0) {
            // A script has no real time to wait for, so the whole timeout passes at once on the
            // fixed clock.
            Advance_Clock(timeout);
            Count_Idle_Return("GetKVOMessage");
            return Fill_Record(record, KVO_MSG_TIMEOUT), KVO_MSG_TIMEOUT;
        }
        if (!e) Report_Dry("GetKVOMessage(" + Hex(mask) + ") found no scripted event");
        Count_Idle_Return("GetKVOMessage");
        E().breakState = true;
        Fill_Record(record, 0);
        return 0;
    }
}

int Get_Mouse_Event() {
    Trace("Get_Mouse_Event");
    if (kvo::host::detail::Refuse_In_Draw_Callback("Get_Mouse_Event")) {
        M_LEFT = M_RIGHT = 0;
        return 0;
    }
    for (;;) {
        const SheetEvent *e = kvo::host::detail::Await_Event(-1);
        if (e && Is_Mouse(e->kind)) return Take_Input();
        // Keys taken here stay pending for getkey. Close, sheet and editor events are left at the
        // head and end the wait below.
        if (e && (e->kind == EventKind::Key || e->kind == EventKind::Timer)) {
            Take_Input();
            continue;
        }
        // No mouse event to come: the buttons count as released.
        if (!e && (M_LEFT || M_RIGHT))
            Report_Dry("Get_Mouse_Event found no scripted event while a button is down");
        Count_Idle_Return("Get_Mouse_Event");
        // Reports a release for a button still held, so that a drag loop waiting for one can
        // finish. With both down, the left release is returned and both are cleared.
        const int kind = M_LEFT ? KVO_MSG_LEFT_UP : M_RIGHT ? KVO_MSG_RIGHT_UP : 0;
        M_LEFT = M_RIGHT = 0;
        E().breakState = true;
        return kind;
    }
}

int getkey() {
    if (kvo::host::detail::Refuse_In_Draw_Callback("getkey")) return KVO_KEY_ESCAPE;
    for (;;) {
        if (!E().keys.empty()) {
            const int key = E().keys.front();
            E().keys.pop_front();
            Trace("getkey -> " + std::to_string(key));
            return key;
        }
        const SheetEvent *e = kvo::host::detail::Await_Event(-1);
        // Mouse and timer events ahead of the key are applied and passed over. A close event is
        // left for GetKVOMessage, which asks the close function, and getkey gives Escape instead.
        if (e && kvo::host::detail::Is_Input_Event(e->kind) && e->kind != EventKind::Close) {
            Take_Input();
            continue;
        }
        Report_Dry(e ? "getkey found an event for another call" : "getkey found no scripted key");
        Count_Idle_Return("getkey");
        E().breakState = true;
        Trace("getkey -> 27");
        return KVO_KEY_ESCAPE; // the user breaks off
    }
}

int hitkey() {
    if (E().keys.empty()) {
        // Timeout 0 lets a live window deliver what it has without blocking. Only a key at the
        // head is taken; other events keep their place.
        const SheetEvent *e = kvo::host::detail::Await_Event(0);
        if (e && e->kind == EventKind::Key) Take_Input();
    }
    return E().keys.empty() ? -1 : E().keys.front();
}

int getkeymask() { return E().breakState ? 1 : E().keyMask; }

int setMouseCursor(int cursor) {
    const int previous = E().cursor;
    E().cursor = cursor;
    kvo::host::Host_Log().cursor = cursor;
    return previous;
}

// Changes the globals only; no move event is queued.
void msStCu(int x, int y) {
    M_XPOS = x;
    M_YPOS = y;
    Trace("msStCu " + std::to_string(x) + " " + std::to_string(y));
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Save_Mouse_Position() { E().savedMouse.emplace_back(M_XPOS, M_YPOS); }

// Works as a stack with Save_Mouse_Position: the latest saved position returns first, and a call
// without a saved one does nothing.
void Restore_Mouse_Position() {
    if (E().savedMouse.empty()) return;
    msStCu(E().savedMouse.back().first, E().savedMouse.back().second);
    E().savedMouse.pop_back();
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
    E().moveBase = {x0, y0, x1, y1};
    E().moveRestrictions.clear();
}

void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
    E().moveRestrictions.push_back({x0, y0, x1, y1});
}

// Despite the name this removes the newest rectangle, the one Pop_Mouse_Move_Restriction added
// last; on an empty stack it does nothing.
void Push_Mouse_Move_Restriction() {
    if (!E().moveRestrictions.empty()) E().moveRestrictions.pop_back();
}

// A live window is told to start or stop its ticks; scripted ticks stay in the queue and
// GetKVOMessage checks timerOn when it meets one.
int KVOSetTimer(int on) {
    const int previous = E().timerOn ? 1 : 0;
    E().timerOn = on != 0;
    if (auto *host = kvo::host::detail::Interactive_Host()) host->Set_Timer(on != 0);
    return previous;
}

// Null switches idle calls off. Callers can hand the returned function back later to restore it.
KVOIdleFct KVOSetIdleFct(KVOIdleFct function) {
    const KVOIdleFct previous = E().idle;
    E().idle = function;
    return previous;
}
