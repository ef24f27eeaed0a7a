// Two small pieces on top of the register dialog: the dialog that edits the
// free preliminary remark ("Vorbemerkung") in a multi-line text box, and the
// settings panel that tells how many of the four program hints are switched
// off and offers a button to switch them all on again.
#pragma once

// 1 confirmed (*text is a new copy), 0 cancelled or not possible (*text as it was).
int Edit_Remarks(char **text);
void Build_Remarks_Page(int area, int table);
void Add_Hint_Panel(int area, int flags[4], int width);
