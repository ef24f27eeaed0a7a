#include "host/tools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "host/events.h"
#include "host/interactive.h"
#include "host/paths.h"
#include "host/spawn.h"
#include "host/state.h"

int KVOSpawnv(int mode, const char *path, const char *const *arguments) {
    if (!path || !*path) return -1;
    // The tool gets /dev/null, never the program's standard input.
    const int pid = Spawn_Tool(path, arguments, nullptr);
    if (pid < 0) return -1;
    if (mode != 0) return 0;
    return Wait_Tool_Bounded(pid, kSpawnWaitLimitMs, Tool_Wait_Cancelled);
}

int Tool_Wait_Cancelled() {
    using kvo::host::detail::EventKind;
    const kvo::host::detail::SheetEvent *e = kvo::host::detail::Await_Event(0);
    if (!e || e->kind != EventKind::Key || e->key != 27) return 0;
    getkey();
    return 1;
}

int FindKVOWindow(const char *title, int length) {
    if (!title || length <= 0) return 0;
    std::string wanted(title, static_cast<size_t>(length));
    for (const auto &w : kvo::host::detail::State().windows)
        if (w.compare(0, wanted.size(), wanted) == 0) return 1;
    return 0;
}
