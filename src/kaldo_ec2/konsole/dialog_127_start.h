// The interactive start of the corbel program: the host's graphics and
// sheets, the frame title, mouse, close function, annex library and help
// file, then the main dialog. Without a display the start says so and ends.
#pragma once

// The main dialog's loop (set by the module that builds its pages): 1 after
// "speichern und beenden", 0 otherwise.
using MainDialogRunner = int (*)();
extern MainDialogRunner mainDialogRunner;

// 1 when the process has a display to open the window on.
int Has_Display();
// The frame title "Position <number>: <title>" (the ": " also without a title).
void Set_Position_Frame_Title();
// The interactive run: the exit status.
int Run_Interactive_Session();
