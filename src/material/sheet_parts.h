// sheet_parts: the small pieces the library's sheets share on the host's
// property sheets: a centre kept between calls, refusals through the message
// box, labels drawn normal or grey, check boxes and choice lists.
//
// A check box here is the host's logical button, and a list a text field
// that shows the chosen entry and takes an entry's text or position.
#pragma once

#include "host/pixels.h"

#include <string>
#include <vector>

// A sheet's centre; the first placement takes the middle of the screen.
struct SheetCentre {
    int x = 0, y = 0;
    bool set = false;
};
// Places the rectangle (cx - left, cy - top, cx + right, cy + bottom) on the
// screen and takes the centre back from the result.
void Place_Sheet(SheetCentre *centre, int left, int top, int right, int bottom, int *x0, int *y0, int *x1,
                 int *y1);
// Adds the user's displacement of the top sheet to the centre.
void Keep_Sheet_Displacement(SheetCentre *centre);

// A refusal or a note in the host's message box (the text is never a format).
void Show_Sheet_Message(const char *text, void *context = nullptr);

// Label modes: normal while the element takes part, grey otherwise.
inline constexpr int kLabelNormal = 2;
inline constexpr int kLabelGrey = 1;
// y is the text's baseline.
void Draw_Sheet_Label(int x, int y, const char *text, bool normal, int font = kDialogFont);
int Sheet_Text_Width(const char *text, int font = kDialogFont);

// Where labels stand against the host's fields: a field's text baseline lies
// 13 pixels below its top; a label before a field ends 4 pixels left of it;
// an index stands 3 pixels below its letter's baseline.
inline constexpr int kFieldBaseline = 13;
inline constexpr int kLabelGap = 4;
inline constexpr int kIndexDrop = 3;
// The width the host gives a number field of n digits (a digit each and its
// frame), so that a unit can follow it.
int Float_Field_Width(int digits);
// A symbol label: the letter, its index right after it, then the rest
// (each may be null). The width, and the label drawn from x or ending at
// right; both draws return the x after the label.
int Sheet_Symbol_Width(const char *letter, const char *index, const char *rest);
int Draw_Sheet_Symbol(int x, int y, const char *letter, const char *index, const char *rest, bool normal);
int Draw_Sheet_Symbol_Before(int right, int y, const char *letter, const char *index, const char *rest,
                             bool normal);

// A line across the sheet in the shadow colour.
void Draw_Sheet_Line(int x0, int y0, int x1, int y1);

// Activities of the host's elements.
inline constexpr int kActive = 1;
inline constexpr int kDisabled = -1;
inline constexpr int kReadOnly = -2;
inline constexpr int kHidden = 0;
// Editable where the flag allows, else disabled; read-only where it allows.
inline int Editable_If(bool flag) { return flag ? kActive : kDisabled; }
inline int Read_Only_If(bool flag) { return flag ? kReadOnly : kDisabled; }

// A check box answering id: the host turns *value between 0 and 1 when it
// is pressed, before the id comes back (Take_Sheet_Check_Box then keeps it).
struct SheetCheckBox {
    int id = 0;
    int handle = 0;
    int *value = nullptr;
};
void Add_Sheet_Check_Box(SheetCheckBox *box, int x, int y, int id, const char *text, int *value);
// After the box's id: its value as the host turned it, 0 or 1.
void Take_Sheet_Check_Box(SheetCheckBox *box);
void Show_Sheet_Check_Box(SheetCheckBox *box, int activity);

// A choice list: the host's string list, its entries with their colours; the
// host writes the chosen entry's position into `position`, so the record must
// stay where it is while the sheet is open.
struct SheetList {
    int id = 0;
    int handle = 0;
    int position = 0;
    std::vector<std::string> texts;
    std::vector<int> colours;
};
// lines: the rows the open list shows at most (0: all).
void Add_Sheet_List(SheetList *list, int x, int y, int characters, int id, int position, int lines = 0);
// New entries; the list keeps its position where the entries still reach.
void Set_Sheet_List_Entries(SheetList *list, std::vector<std::string> texts, std::vector<int> colours);
// The position of the chosen entry within the list (0 for an empty list).
int Get_Sheet_List_Position(SheetList *list);
void Set_Sheet_List_Position(SheetList *list, int position);
void Show_Sheet_List(SheetList *list, int activity);

// Host colours of list entries.
int Sheet_Colour_Black();
int Sheet_Colour_Dark_Grey();
int Sheet_Colour_Blue();
int Sheet_Colour_Green();
int Sheet_Colour_Red();
int Sheet_Colour_Dimmed();
