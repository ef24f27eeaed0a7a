// The pieces the library's sheets share on the host's property sheets.
#include "material/sheet_parts.h"

#include "foundation/text.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

int Sheet_Text_Width(const char *text, int font) { return text ? Get_Text_Width_In_Font(text, font) : 0; }

int Float_Field_Width(int digits) { return digits * Sheet_Text_Width("0") + 7; }

int Sheet_Symbol_Width(const char *letter, const char *index, const char *rest) {
    return Sheet_Text_Width(letter) + Sheet_Text_Width(index, kSheetIndexFont) + Sheet_Text_Width(rest);
}

int Draw_Sheet_Symbol(int x, int y, const char *letter, const char *index, const char *rest, bool normal) {
    if (letter) {
        Draw_Sheet_Label(x, y, letter, normal);
        x += Sheet_Text_Width(letter);
    }
    if (index) {
        Draw_Sheet_Label(x, y + kIndexDrop, index, normal, kSheetIndexFont);
        x += Sheet_Text_Width(index, kSheetIndexFont);
    }
    if (rest) {
        Draw_Sheet_Label(x, y, rest, normal);
        x += Sheet_Text_Width(rest);
    }
    return x;
}

int Draw_Sheet_Symbol_Before(int right, int y, const char *letter, const char *index, const char *rest,
                             bool normal) {
    return Draw_Sheet_Symbol(right - kLabelGap - Sheet_Symbol_Width(letter, index, rest), y, letter, index,
                             rest, normal);
}

void Draw_Sheet_Line(int x0, int y0, int x1, int y1) {
    pxFgc(-3);
    pxLine(x0, y0, x1, y1);
}

void Add_Sheet_Check_Box(SheetCheckBox *box, int x, int y, int id, const char *text, int *value) {
    box->id = id;
    box->value = value;
    *value = *value ? 1 : 0;
    box->handle = Add_Logical_Button_to_PS(x, y, value, text, kActive, id);
}

void Take_Sheet_Check_Box(SheetCheckBox *box) { *box->value = *box->value ? 1 : 0; }

void Show_Sheet_Check_Box(SheetCheckBox *box, int activity) { Change_Activity_PS(box->handle, activity); }

namespace {

std::string Trimmed_Lower(const char *text) {
    std::string t(text ? text : "");
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    t = t.substr(first, t.find_last_not_of(' ') - first + 1);
    for (char &c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

int Clamped(const SheetList *list, int position) {
    const int count = static_cast<int>(list->texts.size());
    if (count == 0 || position < 0) return 0;
    return position >= count ? count - 1 : position;
}

void Show_Text(SheetList *list) {
    const int p = Clamped(list, list->position);
    const std::string shown = list->texts.empty() ? std::string() : list->texts[static_cast<std::size_t>(p)];
    std::snprintf(list->text, sizeof list->text, "%s", shown.c_str());
}

} // namespace

void Add_Sheet_List(SheetList *list, int x, int y, int characters, int id, int position) {
    list->id = id;
    list->x = x;
    list->y = y;
    list->characters = characters;
    list->position = position;
    list->text[0] = 0;
    const int width = std::min<int>(characters, static_cast<int>(sizeof list->text) - 1);
    list->handle =
        Add_Text_to_PS(x, y, width, list->text, static_cast<int>(sizeof list->text) - 1, kActive, id);
}

void Set_Sheet_List_Entries(SheetList *list, std::vector<std::string> texts, std::vector<int> colours) {
    list->texts = std::move(texts);
    list->colours = std::move(colours);
    list->colours.resize(list->texts.size(), Sheet_Colour_Black());
    Show_Text(list);
}

int Get_Sheet_List_Position(SheetList *list) {
    const std::string typed = Trimmed_Lower(list->text);
    for (std::size_t i = 0; i < list->texts.size(); ++i)
        if (Trimmed_Lower(list->texts[i].c_str()) == typed) {
            list->position = static_cast<int>(i);
            return list->position;
        }
    if (!typed.empty() && typed.size() <= 3 &&
        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int p = std::atoi(typed.c_str());
        if (p < static_cast<int>(list->texts.size())) list->position = p;
    }
    list->position = Clamped(list, list->position);
    Show_Text(list);
    return list->position;
}

void Set_Sheet_List_Position(SheetList *list, int position) {
    list->position = position;
    Show_Text(list);
}

void Show_Sheet_List(SheetList *list, int activity) {
    Show_Text(list);
    Change_Activity_PS(list->handle, activity);
}

int Sheet_Colour_Black() { return BLACK_CI; }
int Sheet_Colour_Dark_Grey() { return Nearest_RGB_Color(64, 64, 64); }
int Sheet_Colour_Blue() { return Nearest_RGB_Color(0, 0, 255); }
int Sheet_Colour_Green() { return Nearest_RGB_Color(0, 128, 0); }
int Sheet_Colour_Red() { return Nearest_RGB_Color(255, 0, 0); }
int Sheet_Colour_Dimmed() { return Nearest_RGB_Color(160, 160, 160); }
