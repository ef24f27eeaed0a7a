// The small constructors dialog pages are written with: labels in their
// forms (plain, centred, aligned, indexed, caption, formatted, boxed,
// underlined, clickable), text fields on a caller's buffer, radio texts and
// check boxes that follow a widget state. Each adds its items to the current
// widget area and returns the horizontal space it took, so that a page
// builder places the next widget at x + the result. y is the text baseline.
//
// The "Put_" forms assume the caller has checked for a current area; the
// "Add_" forms add nothing and return 0 without one.
#pragma once

// The one symbol with an index of every dialog: the main text at (x, y),
// the index in its font right after the main text's measured width (after
// its first letter where blanks follow that letter and make room for it,
// "k   vorgeben"), one pixel lower. Adds to the given area (nothing for a
// negative one) and returns the width both take; Measure_ only measures.
int Add_Symbol_Text(int area, int x, int y, const char *main, const char *index, int mainFont, int indexFont,
                    int colour);
int Measure_Symbol_Text(const char *main, const char *index, int mainFont, int indexFont);
// Where the index of Add_Symbol_Text starts, from x.
int Symbol_Index_Offset(const char *main, int mainFont);
inline constexpr int kSymbolIndexDrop = 1;

int Put_Label(int x, int y, const char *text, int enabled);
int Add_Label(int x, int y, const char *text, int *enabled);
int Add_Formatted_Label(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Put_Centred_Label(int xCentre, int y, const char *text, int *enabled);
int Add_Area_Centred_Label(int y, const char *text, int *enabled);
int Add_Aligned_Label(int x, int y, const char *text, int vertical, int horizontal, int *enabled);
int Put_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical, int horizontal,
                              int *enabled);
int Add_Aligned_Indexed_Label(int x, int y, const char *text, const char *index, int vertical, int horizontal,
                              int *enabled);
int Put_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled);
int Add_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled);
int Add_Bold_Indexed_Label(int x, int y, const char *text, const char *index, int *enabled);
int Add_Indexed_Label_with_Exponent(int x, int y, const char *text, const char *index, const char *exponent,
                                    int *enabled);
int Add_Caption(int x, int y, const char *text, int *enabled);
int Add_Formatted_Caption(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Add_Index_Font_Label(int x, int y, const char *text, int *enabled);
int Add_Bold_Index_Label(int x, int y, const char *text, int *enabled);
int Put_Link_Label(int x, int y, const char *text, int value, int *target, int *enabled);
int Add_Link_Label(int x, int y, const char *text, int value, int *target, int *enabled);
int Add_Underlined_Label(int x, int y, const char *text, int *enabled);
int Add_Boxed_Label(int x, int y, const char *text, int *enabled);
int Add_Boxed_Caption(int x, int y, const char *text, int *enabled);

// Text fields edit the caller's buffer in place (at most its length now).
int Add_Text_Field(int x, int y, char *buffer, int *state);
// Makes the buffer exactly n characters (cut or padded with blanks; n at
// most 266, the buffer holds n + 1 bytes), then as Add_Text_Field.
int Add_Padded_Text_Field(int x, int y, char *buffer, int n, int *state);
int Add_Sized_Text_Field(int x, int y, char *buffer, int length, int visible, int *state);

int Add_Radio_Text(int x, int y, const char *text, int ownValue, int *value, int *enabled);
int Add_State_Check_Box(int x, int y, const char *text, int *value, int *state);
// Width a drop-down of count texts stride bytes apart needs.
int Get_List_Width(const char *first, int stride, int count, int flags);

// Colour and enable cell of a three-way widget state.
int State_Colour(const int *state);
int *State_Cell(const int *state);
