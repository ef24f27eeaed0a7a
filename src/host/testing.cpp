/*
 * Holds the one host state that tests and host calls share, and the functions by which a test
 * steers it. A script runs from Script_Begin to Script_End, with answers queued between them.
 * Reset_Host returns the state to its defaults between tests, except for its kept part.
 */
#include "host/testing.h"

#include <utility>

#include "host/printlayout.h"
#include "host/state.h"
#include "host/viewer/oliview.h"

namespace kvo::host {

namespace detail {
// Kept by the sheet modules (host/sheets/sheet_script.cpp, host/sheets/sheets.cpp).
void Clear_Sheet_Script();
void Reset_Sheets();
void Reset_Events();

// Built on the first call, so it is ready even for callers that run during static initialisation.
HostState &State() {
    static HostState state;
    return state;
}
} // namespace detail

namespace {
// Lives in the kept part, so an installed handler survives Reset_Host.
std::function<void(const std::string &)> &Failure_Handler() { return detail::State().kept.failureHandler; }
} // namespace

HostLog &Host_Log() { return detail::State().log; }

void Script_Begin() {
    auto &s = detail::State();
    s.scriptActive = true;
    s.answers.clear();
    // The read position goes back together with the list, or it would point past the new answers.
    s.nextAnswer = 0;
    detail::Clear_Sheet_Script();
}

void Script_Answer(int yes) { detail::State().answers.push_back(yes); }

void Script_End() {
    auto &s = detail::State();
    s.scriptActive = false;
    s.answers.clear();
    s.nextAnswer = 0;
    detail::Clear_Sheet_Script();
}

bool Script_Active() { return detail::State().scriptActive; }

void Set_Script_Failure_Handler(std::function<void(const std::string &)> handler) {
    Failure_Handler() = std::move(handler);
}

void Report_Script_Failure(const std::string &what) {
    // Calling an empty std::function would throw, so without a handler the report is dropped.
    if (Failure_Handler()) Failure_Handler()(what);
}

void Use_Fixed_Clock(std::int64_t milliseconds) {
    detail::State().fixedClock = true;
    detail::State().fixedMs = milliseconds;
}

void Use_Real_Clock() { detail::State().fixedClock = false; }

void Set_Application_Number(int number) { detail::State().applicationNumber = number; }

void Open_Window(const std::string &title) { detail::State().windows.push_back(title); }

// Removes the first match only: a title opened twice must be closed twice.
void Close_Window(const std::string &title) {
    auto &w = detail::State().windows;
    for (auto it = w.begin(); it != w.end(); ++it)
        if (*it == title) {
            w.erase(it);
            return;
        }
}

void Set_Message_Echo(bool on) { detail::State().messageEcho = on; }
void Set_Pixel_Call_Log(bool on) { detail::State().pixelCallLog = on; }
void Set_Recent_Host_Calls(bool on) { detail::State().recentCalls = on; }

void Reset_Host() {
    detail::Release_Pixel_Blocks(); // before the record forgets them
    // Moved out and back: the environment's texts stay where callers hold them.
    detail::HostKept kept = std::move(detail::State().kept);
    // Assigns into the same object, so references from Host_Log stay valid while the log's
    // contents go.
    detail::State() = detail::HostState{};
    detail::State().kept = std::move(kept);
    detail::Reset_Pixels();
    detail::Reset_Message_Box();
    Reset_Print_Layout();
    Set_Last_Oli_Page_Path("");
    detail::Reset_Sheets();
    detail::Reset_Events();
}

} // namespace kvo::host
