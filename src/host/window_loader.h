// The interactive start without linking the window backend: the backend
// (Qt) is a plugin beside the program, loaded only when a person starts the
// program with a display. Refresh runs and tests never load it, so they pay
// neither for Qt's libraries nor for its start.
#pragma once

// The plugin's file name; it lies in the program's own folder.
inline constexpr const char *kWindowPluginName = "kvo_window.so";
// The entry the plugin exports (extern "C"), with the signature of
// Host_Start_Interactive.
inline constexpr const char *kWindowPluginEntry = "Kvo_Window_Start";

// Loads the window backend and runs program inside its window; its result
// is returned. Without a display set, or when the plugin is missing or
// broken, a note goes to stderr and the result is 0 (nothing was shown).
int Host_Start_Window(int argc, char **argv, int (*program)(int argc, char **argv));
