// Host message boxes of the stand-in. A message is recorded and written to
// stderr (as UTF-8); a question takes its answer from the test script, or the
// given default when no script runs (a headless run never waits).
#pragma once

void Init_Message();
void Set_Message_Title(const char *title);
void Fill_Message(const char *line);
int Draw_Message();
// Shows the filled message without waiting: a box drawn onto the host
// screen (centred, the lines in the dialog font) that stays until
// Quit_Message gives back what lay under it. One such box at a time.
int Show_Message();
void Quit_Message();
// 1 while a box of Show_Message is on the screen.
int Is_Message_Shown();
// The symbol (icon) of the message being filled; recorded with it.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the filled message as a question; non-zero for yes.
int Answer_is_Yes(int defaultAnswer);
// One formatted box; the finished text is shown as text, never re-formatted.
int PrintMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));
