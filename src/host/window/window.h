// The host's window backend: one top-level window that shows the host
// screen, takes mouse and keys, and runs the blocking calls' event loops.
// This header includes no Qt; only the program and the window's own tests
// link the library (hostwindow).
#pragma once

#include <string>

// Starts the host for a person. With a display that answers (DISPLAY or
// WAYLAND_DISPLAY) the window opens and program runs inside it; its result
// is returned. Without one a note goes to stderr and the result is 0: the
// program has nothing to show. A refresh run does not call this.
int Host_Start_Interactive(int argc, char **argv, int (*program)(int argc, char **argv));

namespace kvo::host::window {

// True when a display is configured and answers (a socket connects), or the
// Qt platform is set to one that needs none (offscreen).
bool Display_Answers();
// Opens the window over the existing application (Host_Start_Interactive
// makes it; the window's tests make their own): the host screen shows in
// it and every blocking call waits for its events.
void Open_Window();
// Closes the window; the recorder answers again.
void Close_Window();
bool Window_Open();
// A grab of the window as the screen shows it, saved as PNG (false on failure).
bool Grab_Window_Png(const std::string &path);

} // namespace kvo::host::window
