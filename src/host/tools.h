// Host tools of the stand-in: started as processes with an argument vector
// (fork/exec), never through a shell.
#pragma once

// mode 0 waits and returns the tool's exit status (-1 when it could not be
// started); mode 1 returns at once with 0 when the tool was started.
// arguments is a null-terminated vector; arguments[0] names the tool.
int KVOSpawnv(int mode, const char* path, const char* const* arguments);
// Non-zero while a window with that title exists (tests can open one).
int FindKVOWindow(const char* title, int length);
