/*
 * Starts tools as processes, waits for them or polls them, and answers queries about windows.
 * KVOSpawnv either waits, with Tool_Wait_Cancelled as its cancel check, or returns a process id
 * that CheckKVOProcess can poll later. The window list comes from the shared host state.
 */
#include "host/tools.h"

#include <string>

#include "host/events.h"
#include "host/interactive.h"
#include "host/paths.h"
#include "host/spawn.h"
#include "host/state.h"
#include "host/testing.h"

int KVOSpawnv(int mode, const char *path, const char *const *arguments) {
    if (!path || !*path) return -1;
    // The tool gets /dev/null, never the program's standard input.
    const int pid = Spawn_Tool(path, arguments, nullptr);
    // Tested before the failure check, so a negative id reaches the caller unchanged.
    if (mode == 2) return pid;
    if (pid < 0) return -1;
    if (mode != 0) return 0;
    return Wait_Tool_Bounded(pid, kSpawnWaitLimitMs, Tool_Wait_Cancelled);
}

int Tool_Wait_Cancelled() {
    using kvo::host::detail::EventKind;
    const kvo::host::detail::SheetEvent *e = kvo::host::detail::Await_Event(0);
    if (!e || e->kind != EventKind::Key || e->key != KVO_KEY_ESCAPE) return 0;
    getkey();
    return 1;
}

// Matches by prefix: "Plan" with length 4 finds "Plan A". The title needs length readable bytes,
// but no terminator.
int FindKVOWindow(const char *title, int length) {
    if (!title || length <= 0) return 0;
    std::string wanted(title, static_cast<size_t>(length));
    for (const auto &w : kvo::host::detail::State().windows)
        if (w.compare(0, wanted.size(), wanted) == 0) return 1;
    return 0;
}

int CheckKVOProcess(int id, int *status) {
    int exitStatus = -1;
    // Ids of zero or below are not polled and count as ended, with status -1.
    const int state = id > 0 ? Poll_Tool(id, &exitStatus) : -1;
    if (status) *status = exitStatus;
    kvo::host::Host_Log().serviceCalls.push_back("CheckKVOProcess " + std::to_string(id) + " -> " +
                                                 (state == 0 ? "runs" : "ended"));
    return state == 0 ? 0 : 1;
}

int ShowKVOProcessWindow(int id, int mode) {
    kvo::host::Host_Log().serviceCalls.push_back("ShowKVOProcessWindow " + std::to_string(id) + " " +
                                                 std::to_string(mode));
    return 0;
}
