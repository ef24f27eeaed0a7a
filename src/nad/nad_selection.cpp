// Selection sheet and missing-annex warning, on the host's property sheets.
//
// The list is a scrollable area whose draw callback paints one row per
// annex; each row is also an escape area of its own (id kRowIdBase + row), so
// a click on a row tells the sheet loop which annex was picked. The sheet
// keeps the picked name as a copy, never a pointer into the list, which is
// rebuilt while the sheet is open.
#include "nad/nad_selection.h"

#include "foundation/text.h"
#include "host/bitmaps.h"
#include "host/cp850.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "host/tools.h"
#include "nad/nad_active.h"
#include "nad/nad_list.h"
#include "nad/nad_record.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kSheetWidth = 290;
constexpr int kSheetHeight = 289;
constexpr int kRowIdBase = 100;
constexpr int kRowHeight = 25;
constexpr int kNameWidthPx = 180;
constexpr int kListFont = 0x1000;

bool selectionCentreSet = false;
int selectionCentreX = 0, selectionCentreY = 0;
bool warningCentreSet = false;
int warningCentreX = 0, warningCentreY = 0;

// The name drawn in the list; the drawing owns no pointer into the list.
std::string pickedName;

void Draw_List(int scrollX, int scrollY, int x0, int y0, int x1, int y1, std::intptr_t) {
    (void)x1, (void)y1;
    for (int i = 0; i < annexList.count; ++i) {
        const int y = y0 - scrollY + 5 + kRowHeight * i;
        const int x = x0 - scrollX;
        if (annexList.names[i] != nullptr && pickedName == annexList.names[i]) {
            // The active row: white, framed by four black lines (pxRect fills).
            pxFgc(Nearest_RGB_Color(255, 255, 255));
            pxRect(x + 2, y - 1, x + 240, y + 23);
            pxFgc(Nearest_RGB_Color(0, 0, 0));
            pxLine(x + 2, y - 1, x + 240, y - 1);
            pxLine(x + 240, y - 1, x + 240, y + 23);
            pxLine(x + 240, y + 23, x + 2, y + 23);
            pxLine(x + 2, y + 23, x + 2, y - 1);
        }
        Draw_Annex_Flag_Icon(x + 5, y + 2, x + 29, y + 20, 201, annexList.flagIndexes[i]);
        const char *shown = Get_Annex_List_Display_Name(annexList.names[i]);
        pxText(x + 37, y + 14, shown, static_cast<int>(std::strlen(shown)));
    }
}

int Centred(int centre, int size) { return centre - size / 2; }

void Start_Annex_Editor() {
    const char *exec = KVOGetEnv("EXEC");
    if (exec == nullptr) return;
    const std::string tool = std::string(exec) + "\\Tirolex";
    const char *const arguments[] = {tool.c_str(), pickedName.c_str(), nullptr};
    KVOSpawnv(0, tool.c_str(), arguments); // a failed start is not reported; the list is rebuilt all the same
}

} // namespace

int Annex_Flag_Row(int flagIndex) {
    if (flagIndex < 0) return 0;
    return flagIndex > 19 ? kFlagLocal : flagIndex;
}

void Draw_Annex_Flag_Icon(int a, int b, int c, int d, int e, int flagIndex) {
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, 19 * Annex_Flag_Row(flagIndex), 26, 19, a, b, c, d,
                                e, -1, 255, 251, 240);
}

void Draw_Active_Annex_Flag(int x, int y) {
    Draw_Annex_Flag_Icon(x, y, x + 24, y + 18, 201, Get_Active_Annex_Flag_Index());
}
void Draw_Active_Annex_Flag_2(int x, int y) { Draw_Active_Annex_Flag(x, y); }
void Draw_Active_Annex_Flag_3(int x, int y) { Draw_Active_Annex_Flag(x, y); }

const char *Get_Annex_List_Display_Name(const char *name) {
    static char shown[52];
    std::string text(name != nullptr ? name : "");
    if (text.size() > 51) text.resize(51); // the row's text buffer holds 52 bytes
    Pop_RFont(kListFont);
    // Cut characters of the name (never of the dots) until name and "..." fit.
    for (bool cut = false;
         !text.empty() && Get_Text_Width_Px((text + (cut ? "..." : "")).c_str()) > kNameWidthPx;) {
        text.pop_back();
        cut = true;
        if (Get_Text_Width_Px((text + "...").c_str()) <= kNameWidthPx) {
            text += "...";
            break;
        }
    }
    Push_RFont();
    std::snprintf(shown, sizeof shown, "%s", text.c_str());
    return shown;
}

int Run_Annex_Selection_Sheet() {
    Build_Annex_List();
    const std::string restore = Get_Active_Annex_Name();
    pickedName = restore;
    if (!selectionCentreSet) {
        selectionCentreX = NPIXEL_X / 2, selectionCentreY = NPIXEL_Y / 2;
        selectionCentreSet = true;
    }
    int x0 = Centred(selectionCentreX, kSheetWidth), y0 = Centred(selectionCentreY, kSheetHeight);
    int x1 = x0 + kSheetWidth, y1 = y0 + kSheetHeight;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Nationale Anwendungsdokumente", 1, 1);
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x0 + 133, y0 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    const int editor = Add_Single_Button_to_PS(x0 + 237, y0 + 113, 1, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(editor, "Anwendungs-\ndokumente\nbearbeiten");
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    const int bottom = y1 - 37;
    Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, 4);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 48, "Auswahl:", kListFont, 0);
    const int area =
        Add_Scrollable_Area_to_PS(x0 + 12, y0 + 60, x0 + 275, bottom, 1, 0, 1, kRowHeight, Draw_List, 0, 0);
    Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 250, 5 + kRowHeight * annexList.count);
    for (int i = 0; i < annexList.count; ++i)
        Add_Escape_Area_to_PS(x0 + 14, y0 + 60 + 4 + kRowHeight * i, x0 + 232, y0 + 60 + 28 + kRowHeight * i,
                              1, kRowIdBase + i);
    // The active entry in view: the rectangle (0, ya - 10) to (100, ya + 60).
    const int active = Find_Annex_List_Entry(pickedName.c_str());
    const int ya = active >= 0 ? 5 + kRowHeight * active : 35;
    const int visible = bottom - (y0 + 60);
    if (ya + 60 > visible) Set_Scrollable_Area_PS(area, 0, ya + 60 - visible);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    for (bool done = false; !done;) {
        const int answer = Edit_Prop_Sheet();
        if (answer >= kRowIdBase && answer < kRowIdBase + annexList.count) {
            if (annexList.names[answer - kRowIdBase] != nullptr)
                pickedName = annexList.names[answer - kRowIdBase];
            Set_Scrollable_Area_PS(area, 0, 0);
        } else if (answer == 4) {
            Start_Annex_Editor();
            Build_Annex_List();
            if (Find_Annex_List_Entry(pickedName.c_str()) < 0) pickedName = restore;
            Resize_Origin_of_Scrollable_Area_PS(area, 250, 5 + kRowHeight * annexList.count);
        } else if (answer == 2 || answer == 3) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            selectionCentreX += dx, selectionCentreY += dy;
            Undefine_Prop_Sheet();
            if (answer == 3) pickedName = restore;
            done = true;
        }
    }
    Set_Active_Annex_Name(pickedName.c_str());
    return Load_Active_Annex();
}

int Open_Annex_Selection() { return Run_Annex_Selection_Sheet(); }
int Open_Annex_Selection_2() { return Run_Annex_Selection_Sheet(); }

int Show_Missing_Annex_Warning(const char *requested, const char *active) {
    const std::string r = requested != nullptr ? requested : "";
    const std::string a = active != nullptr ? active : "";
    if (!warningCentreSet) {
        warningCentreX = NPIXEL_X / 2, warningCentreY = NPIXEL_Y / 2;
        warningCentreSet = true;
    }
    const int w = 260, h = 224;
    int x0 = Centred(warningCentreX, w), y0 = Centred(warningCentreY, h), x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Warnung", 1, 1);
    Add_Single_Button_to_PS(x0 + w / 2 - 16, y1 - 30, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    const int ax = x0 + 10, ay = y0 + 40;
    const int area = Add_Escape_Area_to_PS(ax, ay, x1 - 10, y1 - 10, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const struct {
        int y;
        const char *text;
        int font;
    } lines[] = {{20, "Das mit dem Programm verknüpfte NAD"_cp, 0x41003},
                 {38, r.c_str(), 0x11003},
                 {56, "kann nicht gefunden werden.", 0x41003},
                 {79, "Um die Stabilität des Programms zu"_cp, 0x41003},
                 {95, "gewährleisten, wird auf das NAD"_cp, 0x41003},
                 {113, a.c_str(), 0x11003},
                 {131, "umgeschaltet. Wenn Sie dies", 0x41003},
                 {147, "nicht wünschen, wählen Sie"_cp, 0x41003},
                 {163, "bitte ein anderes NAD aus.", 0x41003}};
    for (const auto &line : lines)
        Draw_Funny_Text_to_PS(ax + (line.font == 0x11003 ? 14 : 10), ay + line.y, line.text, line.font, 0);
    const int pick = Add_Single_Button_to_PS(ax + 173, ay + 124, 1, 5, nullptr, nullptr, 0);
    Set_Comment_to_Button_PS(pick, "Anwendungs-\ndokument\nauswählen"_cp);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int answer = 0;
    while (answer != 2 && answer != 5)
        answer = Edit_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    warningCentreX += dx, warningCentreY += dy;
    Undefine_Prop_Sheet();
    return answer == 5 ? Run_Annex_Selection_Sheet() : 0;
}

void Reset_Annex_Selection_Sheet() {
    selectionCentreSet = warningCentreSet = false;
    pickedName.clear();
}
