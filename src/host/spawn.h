// Host tools as child processes the program keeps hold of: started with an
// argument vector (never through a shell), optionally with their standard
// output sent to a file, then polled or awaited. KVOSpawnv (host/tools.h)
// either waits blindly or forgets the child; a windowed tool's wait box needs
// to know when the tool has ended, and the archive tool's log needs its output.
#pragma once

// Starts the program at path (mapped like every host path) with the
// null-terminated argument vector (arguments[0] names the tool). When
// outputPath is not null the child's standard output goes to that file
// (created or truncated; only a regular file of its own: never through a
// link, never a pipe or device, and the open never blocks). A tool never
// reads the program's standard input: it gets /dev/null. The process id, or
// -1 when the program is missing, is no executable regular file, the output
// file cannot be had, or the program could not be started.
int Spawn_Tool(const char *path, const char *const *arguments, const char *outputPath);
// 1 when the program at path exists as an executable regular file.
int Is_Tool_Executable(const char *path);
// 1 once the child has ended (its exit status in *status, -1 when it was
// killed or could not run the program), 0 while it runs, -1 for an unknown id.
int Poll_Tool(int pid, int *status);
// Waits at most milliseconds of real time (-1: without limit) for the child;
// its exit status, -1 when it could not run, -2 when it still runs.
int Wait_Tool(int pid, int milliseconds);
// Ends a child that is no longer waited for (asked first, then forced) and
// reaps it; at most about a second.
void Stop_Tool(int pid);
// Waits at most limitMs for the child, asking cancel (may be null) every
// step; a child that outlasts the limit or is cancelled is stopped. Its exit
// status, -1 when it could not run, -2 when it was stopped.
int Wait_Tool_Bounded(int pid, int limitMs, int (*cancel)());
