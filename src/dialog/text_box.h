// The multi-line text box (view item 19): a framed rectangle that shows a
// caller's buffer wrapped into lines and edits it in place with caret, mouse
// selection, keys, the host clipboard and a menu of special characters.
//
// The buffer holds at most capacity characters (capacity + 1 bytes) and ends
// with a line feed that the user cannot remove: the caret stays within
// [0, max(0, length - 1)], Delete leaves the last character, select-all
// leaves it out. Positions below are offsets into the buffer.
#pragma once

#include <vector>

#include "host/pixels.h"

struct ViewItem;

struct TextBoxState {
    int caretX = 0, caretY = 0; // drawn caret; x 0 = none drawn
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int font = kDialogFontMiddle; // 0: every character counts 8 px
    int background = 0;
    int textColour = 0;
    int capacity = 0;
    int length = 0;
    int lastVisible = 0; // lines first .. first + lastVisible are shown
    int firstLine = 0;
    std::vector<int> lines; // start of every line, then the end of the text
    int caret = 0;
    char *text = nullptr;
    int selStart = -1; // -1: no selection; selEnd exclusive
    int selEnd = -1;
    ViewItem *item = nullptr;
};

inline constexpr int kTextBoxLineStep = 14;
inline constexpr int kClipboardPasteMax = 5000;

void Add_View_Text_Box(int area, int x0, int y0, int x1, int y1, char *buffer, int capacity, int textColour,
                       int background, int frameFlag, int *enabled);
void Set_Text_Box_Font(int area, int font);
void Free_Text_Box_State(TextBoxState *state);
// Lays out the text for the screen rectangle and draws it.
void Draw_Text_Box(ViewItem *item, int x0, int y0, int x1, int y1);
// Editing after a click into the box, until a click outside it.
void Edit_Text_Box(int area, ViewItem *item, int x0, int y0, int x1, int y1);
// Handler of the context menu's "Sonderzeichen".
void Insert_Special_Character();

// ---- The editing steps, without drawing (the editing loop draws after them) ----
// Width of the first n characters of a text in the box's font.
int Get_Text_Box_Text_Extent(const TextBoxState *state, const char *text, int n);
// Line starts for a box width (x1 - x0), into state->lines.
void Layout_Text_Box(TextBoxState *state, int width);
int Text_Box_Line_Of(const TextBoxState *state, int position);
void Insert_Text_Box_Character(TextBoxState *state, int c);
// 1 when a selection was deleted.
int Delete_Text_Box_Selection(TextBoxState *state);
void Move_Text_Box_Caret(TextBoxState *state, int characters, int lines);
void Scroll_Text_Box_to_Caret(TextBoxState *state);
// One key of the editing table; 1 when the key was known.
int Handle_Text_Box_Key(TextBoxState *state, int key);
void Set_Text_Box_Caret_From_Point(TextBoxState *state, int x, int y);
