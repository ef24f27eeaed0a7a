// The pieces the library's sheets share on the host's property sheets.
#include "material/sheet_parts.h"

#include "foundation/text.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The four distances are measured from the centre, so sheets of different extents can be placed
// from the same record.
void Place_Sheet(SheetCentre *centre, int left, int top, int right, int bottom, int *x0, int *y0, int *x1,
                 int *y1) {
    if (!centre->set) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->set = true;
    }
    *x0 = centre->x - left;
    *y0 = centre->y - top;
    *x1 = centre->x + right;
    *y1 = centre->y + bottom;
    // The frame check works on the corners in place. The centre is then recomputed from them, so a
    // corrected position becomes the start for the next call.
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
    centre->x = *x0 + left;
    centre->y = *y0 + top;
}

// Call it while the sheet is still defined, since the host reports the displacement of the open
// sheet.
void Keep_Sheet_Displacement(SheetCentre *centre) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre->x += dx;
    centre->y += dy;
}

void Show_Sheet_Message(const char *text, void *) { PrintMessage("%s", text ? text : ""); }

void Draw_Sheet_Label(int x, int y, const char *text, bool normal, int font) {
    Draw_Funny_Text_to_PS(x, y, text, font, normal ? kLabelNormal : kLabelGrey);
}

int Sheet_Text_Width(const char *text, int font) { return text ? Get_Text_Width_In_Font(text, font) : 0; }

// The 7 pixels are the frame's share: with digits 8 pixels wide, a field of 3 digits takes 31.
int Float_Field_Width(int digits) { return digits * Sheet_Text_Width("0") + 7; }

// The fonts must match those in Draw_Sheet_Symbol, with the index in the small one, or labels
// aligned to the right would miss their end.
int Sheet_Symbol_Width(const char *letter, const char *index, const char *rest) {
    return Sheet_Text_Width(letter) + Sheet_Text_Width(index, kDialogFontSmall) + Sheet_Text_Width(rest);
}

// Draws from left to right, moving x on by the measured width of each part; a null part takes no
// space.
int Draw_Sheet_Symbol(int x, int y, const char *letter, const char *index, const char *rest, bool normal) {
    if (letter) {
        Draw_Sheet_Label(x, y, letter, normal);
        x += Sheet_Text_Width(letter);
    }
    if (index) {
        Draw_Sheet_Label(x, y + kIndexDrop, index, normal, kDialogFontSmall);
        x += Sheet_Text_Width(index, kDialogFontSmall);
    }
    if (rest) {
        Draw_Sheet_Label(x, y, rest, normal);
        x += Sheet_Text_Width(rest);
    }
    return x;
}

int Draw_Sheet_Symbol_Before(int right, int y, const char *letter, const char *index, const char *rest,
                             bool normal) {
    // Starting a gap and a full label width before right makes the label end at right - kLabelGap,
    // which is also the x returned.
    return Draw_Sheet_Symbol(right - kLabelGap - Sheet_Symbol_Width(letter, index, rest), y, letter, index,
                             rest, normal);
}

void Draw_Sheet_Line(int x0, int y0, int x1, int y1) {
    pxFgc(-3);
    pxLine(x0, y0, x1, y1);
}

// The host keeps working on *value, so the caller's variable must outlive the sheet. It is brought
// to 0 or 1 before the button is created.
void Add_Sheet_Check_Box(SheetCheckBox *box, int x, int y, int id, const char *text, int *value) {
    box->id = id;
    box->value = value;
    *value = *value ? 1 : 0;
    box->handle = Add_Logical_Button_to_PS(x, y, value, text, kActive, id);
}

void Take_Sheet_Check_Box(SheetCheckBox *box) { *box->value = *box->value ? 1 : 0; }

void Show_Sheet_Check_Box(SheetCheckBox *box, int activity) { Change_Activity_PS(box->handle, activity); }

namespace {

// With 5 entries, position 7 becomes 4 and -1 becomes 0. An empty list also gives 0, so callers
// must check for entries before indexing with the result.
int Clamped(const SheetList *list, int position) {
    const int count = static_cast<int>(list->texts.size());
    if (count == 0 || position < 0) return 0;
    return position >= count ? count - 1 : position;
}

} // namespace

// Sets the handle that the other list functions use, so it has to run before entries are filled in
// or the list is shown.
void Add_Sheet_List(SheetList *list, int x, int y, int characters, int id, int position, int lines) {
    list->id = id;
    list->position = position;
    list->handle = Add_Stringlist_to_PS(x, y, characters, lines, &list->position, kActive, id);
}

void Set_Sheet_List_Entries(SheetList *list, std::vector<std::string> texts, std::vector<int> colours) {
    list->texts = std::move(texts);
    list->colours = std::move(colours);
    // Brings the colours to the number of texts: missing ones become black and surplus ones are
    // dropped, so the fill loop can index both vectors alike.
    list->colours.resize(list->texts.size(), Sheet_Colour_Black());
    list->position = Clamped(list, list->position);
    // Emptying the host's list first keeps old rows from remaining when the new list is shorter.
    Truncate_Stringlist_of_PS(list->handle, 0);
    for (std::size_t i = 0; i < list->texts.size(); ++i)
        Fill_Stringlist_of_PS(list->handle, static_cast<int>(i), list->texts[i].c_str(), list->colours[i]);
}

int Get_Sheet_List_Position(SheetList *list) {
    // The host writes into position directly, so it is brought back into range before a caller
    // uses it as an index.
    list->position = Clamped(list, list->position);
    return list->position;
}

// Stores the position unchecked and does not redraw; Show_Sheet_List clamps it and updates the
// element.
void Set_Sheet_List_Position(SheetList *list, int position) { list->position = position; }

void Show_Sheet_List(SheetList *list, int activity) {
    list->position = Clamped(list, list->position);
    Change_Activity_PS(list->handle, activity);
}

int Sheet_Colour_Black() { return BLACK_CI; }
int Sheet_Colour_Dark_Grey() { return Nearest_RGB_Color(64, 64, 64); }
int Sheet_Colour_Blue() { return Nearest_RGB_Color(0, 0, 255); }
int Sheet_Colour_Green() { return Nearest_RGB_Color(0, 128, 0); }
int Sheet_Colour_Red() { return Nearest_RGB_Color(255, 0, 0); }
int Sheet_Colour_Dimmed() { return Nearest_RGB_Color(160, 160, 160); }
