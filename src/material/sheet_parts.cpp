// The pieces the library's sheets share on the host's property sheets.
#include "material/sheet_parts.h"

#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets.h"

#include <cmath>
#include <cstring>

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
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
    centre->x = *x0 + left;
    centre->y = *y0 + top;
}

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

void Draw_Sheet_Line(int x0, int y0, int x1, int y1) {
    pxFgc(GetKVOColor(-3));
    pxLine(x0, y0, x1, y1);
}

void Add_Sheet_Check_Box(SheetCheckBox *box, int x, int y, int id, const char *text, int *value) {
    box->id = id;
    box->value = value;
    box->handle = Add_Single_Button_to_PS(x, y, kActive, id, text, nullptr, 0);
    Change_Action_State_PS(box->handle, *value ? 1 : 0);
}

void Toggle_Sheet_Check_Box(SheetCheckBox *box) {
    *box->value = *box->value ? 0 : 1;
    Change_Action_State_PS(box->handle, *box->value);
}

void Show_Sheet_Check_Box(const SheetCheckBox *box, int activity) {
    Change_Activity_PS(box->handle, activity);
    Change_Action_State_PS(box->handle, *box->value ? 1 : 0);
}

void Add_Sheet_List(SheetList *list, int x, int y, int characters, int id, int position) {
    list->id = id;
    list->x = x;
    list->y = y;
    list->characters = characters;
    list->cell = position;
    list->handle = Add_Float_to_PS(x, y, 2, "%2.0f", &list->cell, kActive, id);
}

void Set_Sheet_List_Entries(SheetList *list, std::vector<std::string> texts, std::vector<int> colours) {
    list->texts = std::move(texts);
    list->colours = std::move(colours);
    list->colours.resize(list->texts.size(), Sheet_Colour_Black());
}

int Get_Sheet_List_Position(const SheetList *list) {
    const int count = static_cast<int>(list->texts.size());
    if (count == 0 || !std::isfinite(list->cell) || list->cell < 0.0) return 0;
    if (list->cell >= count) return count - 1;
    return static_cast<int>(list->cell);
}

void Set_Sheet_List_Position(SheetList *list, int position) { list->cell = position; }

void Show_Sheet_List(const SheetList *list, int activity) {
    Change_Activity_PS(list->handle, activity);
    if (list->texts.empty() || activity == kHidden) return;
    const int position = Get_Sheet_List_Position(list);
    const std::string &text = list->texts[static_cast<std::size_t>(position)];
    // The chosen entry beside the position field, as wide as the list.
    const int x = list->x + 24, y = list->y;
    pxFgc(GetKVOColor(-1));
    pxRect(x, y - RFONT_HEIGHT, x + list->characters * RFONT_WIDTH, y + 2);
    pxFgc(activity == kActive ? list->colours[static_cast<std::size_t>(position)] : Sheet_Colour_Dimmed());
    pxText(x, y, text.c_str(), static_cast<int>(text.size()));
}

int Sheet_Colour_Black() { return BLACK_CI; }
int Sheet_Colour_Dark_Grey() { return Nearest_RGB_Color(64, 64, 64); }
int Sheet_Colour_Blue() { return Nearest_RGB_Color(0, 0, 255); }
int Sheet_Colour_Green() { return Nearest_RGB_Color(0, 128, 0); }
int Sheet_Colour_Red() { return Nearest_RGB_Color(255, 0, 0); }
int Sheet_Colour_Dimmed() { return Nearest_RGB_Color(160, 160, 160); }
