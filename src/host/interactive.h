// What a backend with a person in front of it adds to the stand-in (not for
// callers outside src/host). The recorder installs nothing: events come from
// the script and questions take scripted answers. The window installs an
// Interactive; its events go into the same queue as scripted ones, so every
// sheet, editor and wait answers them with the same code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/sheets/sheets.h"
#include "host/state.h"
#include "host/testing.h"

namespace kvo::host::detail {

class Interactive {
  public:
    virtual ~Interactive() = default;
    // Runs the event loop until an event is queued (true) or the time is up
    // (timeoutMs >= 0; false).
    virtual bool Wait_For_Event(int timeoutMs) = 0;
    // A message box; a question returns 1 for yes.
    virtual int Show_Message(const RecordedMessage &message, int defaultAnswer) = 0;
    // The file dialog: kind 0 reads, 1 writes; nullopt when cancelled.
    virtual std::optional<std::string> Choose_File(int kind, const std::string &title,
                                                   const std::string &folder, const std::string &filter) = 0;
    // A pop-up menu at the mouse: the path of entry indices, empty when cancelled.
    virtual std::vector<int> Choose_Menu(const MenueEntry *entries, int count) = 0;
    virtual void Set_Title(const std::string &title) = 0;
    // Shows a written print-list page.
    virtual void Open_Document(const std::string &path) = 0;
    // Host timer ticks on or off.
    virtual void Set_Timer(bool on) = 0;
    // The window's smallest and largest size (a maximum of 0: no limit).
    virtual void Set_Size_Limits(int, int, int, int) {}
    // The desktop's clipboard (CP850 text); nullopt where there is none.
    virtual std::optional<std::string> Clipboard_Text() { return std::nullopt; }
    virtual void Set_Clipboard_Text(const std::string &) {}
};

// The backend with a person, or null (the recorder).
Interactive *Interactive_Host();
void Set_Interactive_Host(Interactive *host);
// Queues an event from the window (mouse, keys, close, timer).
void Queue_Live_Event(const SheetEvent &e);
// The next event, waiting for the person when the window runs (timeoutMs < 0:
// no limit); null when none came (always at once in the recorder).
const SheetEvent *Await_Event(int timeoutMs);
// True while events are taken from the queue: a script runs or the window does.
bool Input_Active();

} // namespace kvo::host::detail
