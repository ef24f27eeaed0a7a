// The window backend as a plugin that the program loads for an interactive
// start (host/window_loader.h); the host's own symbols come from the program.
#include "host/window/window.h"
#include "host/window_loader.h"

extern "C" __attribute__((visibility("default"))) int Kvo_Window_Start(int argc, char **argv,
                                                                       int (*program)(int, char **)) {
    return Host_Start_Interactive(argc, argv, program);
}
