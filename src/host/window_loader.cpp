#include "host/window_loader.h"
#include "host/env.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The folder of the running program itself: the plugin is never looked for
// along a path that the environment or the working folder could change.
std::string Program_Folder() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    const std::string path(self, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

} // namespace

int Host_Start_Window(int argc, char **argv, int (*program)(int, char **)) {
    const char *name = argc > 0 && argv && argv[0] ? argv[0] : "host";
    // Whether the display answers is the window's own check; without any
    // display set, Qt is not worth loading.
    if (!Display_Is_Set()) {
        std::fprintf(stderr, "%s: no display is set (DISPLAY, WAYLAND_DISPLAY); nothing to show.\n", name);
        return 0;
    }
    const std::string folder = Program_Folder();
    if (folder.empty()) {
        std::fprintf(stderr,
                     "%s: the program's own folder is unknown, so the window backend cannot be found; "
                     "nothing to show.\n",
                     name);
        return 0;
    }
    const std::string path = folder + "/" + kWindowPluginName;
    void *plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        const char *why = dlerror();
        std::fprintf(stderr, "%s: the window backend %s cannot be loaded (%s); nothing to show.\n", name,
                     path.c_str(), why ? why : "unknown reason");
        return 0;
    }
    using Start = int (*)(int, char **, int (*)(int, char **));
    auto start = reinterpret_cast<Start>(dlsym(plugin, kWindowPluginEntry));
    if (!start) {
        std::fprintf(stderr, "%s: the window backend %s has no entry %s; nothing to show.\n", name,
                     path.c_str(), kWindowPluginEntry);
        dlclose(plugin);
        return 0;
    }
    // The plugin stays loaded until the process ends: Qt keeps handlers that
    // run at exit.
    return start(argc, argv, program);
}
