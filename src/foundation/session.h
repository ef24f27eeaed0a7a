// Process globals that the program entry sets at start-up and the libraries
// read: whether this is a refresh run (the print list is written without a
// dialog, and no message is shown) and the host's private data path of the
// current object.
#pragma once

inline constexpr int kPrivateDataPathSize = 260;

// 1 when started with "-refresh", else 0.
extern int refreshMode;
// At most 259 characters; empty until the program entry copies it.
extern char privateDataPath[kPrivateDataPathSize];

// Back to the start state (tests).
void Reset_Session_Globals();
