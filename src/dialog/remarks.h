// The remarks editor (a small modal sheet with a text box in which the user
// types free remarks for the report) and wrapped texts in a view area.
#pragma once

// Returns the text to keep: on confirm a new copy of the edited text (the
// given one is freed), on cancel or closing the window the given text itself.
char *Edit_Remarks_Text(char *text, const char *title);
// Appends the text as lines of at most width pixels in the font (at most
// 311 characters each); y advances by the line step after every line.
void Add_View_Wrapped_Text(int area, int x, int width, int *y, const char *text, int font, int colour,
                           int lineStep);
// Capacity of the editor's work buffer for a text.
int Remarks_Capacity(const char *text);
