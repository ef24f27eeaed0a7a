// Host tools of the stand-in: started as processes with an argument vector
// (fork/exec), never through a shell.
#pragma once

// mode 0 waits and returns the tool's exit status (-1 when it could not be
// started); mode 1 returns at once with 0 when the tool was started; mode 2
// returns at once with the process id for CheckKVOProcess (-1 when the tool
// could not be started).
// arguments is a null-terminated vector; arguments[0] names the tool.
int KVOSpawnv(int mode, const char *path, const char *const *arguments);
// Non-zero while a window with that title exists (tests can open one).
int FindKVOWindow(const char *title, int length);

// A process started with KVOSpawnv(2, ...): 1 when it has ended (its exit
// status in *status, -1 when it could not run) or the id is none of ours,
// 0 while it runs.
int CheckKVOProcess(int id, int *status);
// Would bring the process's window forward. A window of another program
// cannot be raised from here: the call is recorded and answers 0.
int ShowKVOProcessWindow(int id, int mode);
