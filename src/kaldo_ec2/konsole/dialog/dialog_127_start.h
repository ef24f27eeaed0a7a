// The interactive start of the corbel program: the host's graphics and
// sheets, the frame title, mouse, close function, annex library and help
// file, then the main dialog. Without a display the start says so and ends.
#pragma once

// The main dialog's loop (set by the module that builds its pages): 1 after
// "speichern und beenden", 0 otherwise.
using MainDialogRunner = int (*)();
extern MainDialogRunner mainDialogRunner;

// Hands the libraries the program's own parts they call back: the exchange
// library's object reader for the multi-cut force import, the screen
// palette's host colour, the host's call-sometimes call and the message
// library's stop of the counted allocation. The interactive start runs it.
void Install_Program_Hooks();
// The host's graphics and sheets as the main dialog needs them: frame title,
// background colour, mouse, screen base and annex library. The program and
// the tool that takes the sheets' pictures start the same host.
void Start_Dialog_Host();
// The frame title "Position <number>: <title>" (the ": " also without a title).
void Set_Position_Frame_Title();
// The interactive run: the exit status.
int Run_Interactive_Session();
