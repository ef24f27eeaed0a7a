// Host tools as child processes the program keeps hold of: started with an
// argument vector (never through a shell), optionally with their standard
// output sent to a file, then polled or awaited. KVOSpawnv (host/tools.h)
// either waits blindly or forgets the child; a windowed tool's wait box needs
// to know when the tool has ended, and the archive tool's log needs its output.
#pragma once

// Starts the program at path (mapped like every host path) with the
// null-terminated argument vector (arguments[0] names the tool). When
// outputPath is not null the child's standard output goes to that file
// (created or truncated). The process id, or -1 when the program is missing,
// is no executable regular file, or could not be started.
int Spawn_Tool(const char *path, const char *const *arguments, const char *outputPath);
// 1 when the program at path exists as an executable regular file.
int Is_Tool_Executable(const char *path);
// 1 once the child has ended (its exit status in *status, -1 when it was
// killed or could not run the program), 0 while it runs, -1 for an unknown id.
int Poll_Tool(int pid, int *status);
// Waits at most milliseconds of real time (-1: without limit) for the child;
// its exit status, -1 when it could not run, -2 when it still runs.
int Wait_Tool(int pid, int milliseconds);
