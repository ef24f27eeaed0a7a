// Host tools of the stand-in: started as processes with an argument vector
// (fork/exec), never through a shell.
#pragma once

// mode 0 waits and returns the tool's exit status (-1 when it could not be
// started, -2 when it was stopped: Escape in the program's window, or after
// kSpawnWaitLimitMs); mode 1 returns at once with 0 when the tool was started;
// mode 2 returns at once with the process id for CheckKVOProcess (-1 when the
// tool could not be started). arguments is a null-terminated vector;
// arguments[0] names the tool. The tool reads /dev/null, never the program's
// standard input.
inline constexpr int kSpawnWaitLimitMs = 60 * 60 * 1000;
int KVOSpawnv(int mode, const char *path, const char *const *arguments);
// 1 when the user pressed Escape in the program's window (the key is taken),
// else 0: a wait for a tool ends then. Never blocks.
int Tool_Wait_Cancelled();
// Non-zero while a window with that title exists (tests can open one).
int FindKVOWindow(const char *title, int length);

// A process started with KVOSpawnv(2, ...): 1 when it has ended (its exit
// status in *status, -1 when it could not run) or the id is none of ours,
// 0 while it runs.
int CheckKVOProcess(int id, int *status);
// Would bring the process's window forward. A window of another program
// cannot be raised from here: the call is recorded and answers 0.
int ShowKVOProcessWindow(int id, int mode);
