// Selection sheet and missing-annex warning, on view areas of the dialog
// toolkit.
//
// The list is a view area rebuilt by Draw_Annex_List: per annex a framed
// row for the active one, its flag (a draw callback), its name and a click
// area. A click keeps the entry's number, never a pointer into the list,
// which is rebuilt while the sheet is open (after the annex editor ran).
#include "nad/nad_selection.h"

#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/tools.h"
#include "nad/annex_state.h"
#include "nad/nad_active.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "nad/nad_record.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Lets the user choose the national annex from a scrolling list and warns when a requested annex
// cannot be found. Run_Annex_Selection_Sheet builds the list, puts up the sheet and answers its
// events. A click leaves an entry number in the shared sheet state, and the next Draw_Annex_List
// makes that entry the active annex and draws the rows anew. OK keeps the choice, break puts the
// earlier name back, and both then load the active annex. The warning can lead on into the same
// sheet. Window centres and colours stay in the shared state until Reset_Annex_Selection_Sheet.
constexpr int kSheetWidth = 290;
constexpr int kSheetHeight = 289;
constexpr int kRowHeight = 25;
// Row text starts at x 37, so 180 px lead to 217, just short of the click area's edge at 220.
constexpr int kNameWidthPx = 180;

using annex::SheetCentre;
annex::SelectionSheet &sheet = annex::state.selection;

void Show_Editor_Note(std::initializer_list<std::string> lines) {
    Init_Message();
    Set_Message_Title("Anwendungsdokumente bearbeiten");
    for (const std::string &line : lines)
        Fill_Message(line.c_str());
    Draw_Message();
}

// A path as the user reads it: one kind of separator, that of its folder.
std::string Shown_Path(std::string path) {
    // One '/' anywhere turns every '\' into '/': "/nad\D1" becomes "/nad/D1", while "C:\nad\D1"
    // holds no '/' and stays as it is.
    if (path.find('/') != std::string::npos)
        for (char &c : path)
            if (c == '\\') c = '/';
    return path;
}

// The editor edits the user's own annexes only: for a shipped one the sheet
// says so and how an own annex is made, and a tool that cannot start is named.
void Start_Annex_Editor() {
    const char *active = Get_Active_Annex_Name();
    const std::string name = active != nullptr ? active : "";
    const int entry = Find_Annex_List_Entry(name.c_str());
    // A file number above 0 marks a user's own annex; a name that is not in the list is treated
    // like a shipped one.
    if (entry < 0 || annexList.fileNumbers[entry] <= 0) {
        // The number after the count of own annexes goes into the suggested path: with two of them
        // in the list, the note names file 3.
        int users = 0;
        for (int i = 0; i < annexList.count; ++i)
            if (annexList.fileNumbers[i] > 0) ++users;
        Show_Editor_Note(
            {"Das Anwendungsdokument \"" + name + "\" wird mit dem Programm geliefert"_cp,
             "und kann nicht bearbeitet werden: bearbeitet werden nur eigene Dokumente."_cp,
             "Ein eigenes Dokument entsteht als Kopie eines gelieferten:",
             "kopieren Sie " + Shown_Path(Annex_File_Path(0, "Deutschland")),
             "nach " + Shown_Path(Annex_File_Path(users + 1, nullptr)) + " und ändern Sie darin"_cp,
             "den Namen zwischen « und » am Anfang der Datei."_cp,
             "Es erscheint dann in dieser Liste und kann bearbeitet werden."});
        return;
    }
    const char *exec = KVOGetEnv("EXEC");
    const std::string tool = std::string(exec != nullptr ? exec : "") + "\\Tirolex";
    const char *const arguments[] = {tool.c_str(), name.c_str(), nullptr};
    // Without EXEC the spawn is skipped by the short circuit, and the note then shows the tool
    // path without its folder.
    if (exec == nullptr || KVOSpawnv(0, tool.c_str(), arguments) == -1)
        Show_Editor_Note(
            {"Der Editor der Anwendungsdokumente kann nicht gestartet werden:", Shown_Path(tool)});
}

// Integer division drops the half: height 289 puts the top 144 above the centre and the bottom 145
// below it.
int Centred(int centre, int size) { return centre - size / 2; }

} // namespace

int Annex_Flag_Row(int flagIndex) {
    if (flagIndex < 0) return 0;
    // Indexes past the last row fall back to the local flag instead of reading outside the
    // picture: 25 gives kFlagLocal, 19 stays 19.
    return flagIndex > 19 ? kFlagLocal : flagIndex;
}

void Draw_Annex_Flag_Icon(int a, int b, int c, int d, int e, int flagIndex) {
    // The flags lie one below the other, 19 pixels each, so row 3 is cut out from y 57.
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, 19 * Annex_Flag_Row(flagIndex), 26, 19, a, b, c, d,
                                e, -1, 255, 251, 240);
}

void Draw_Active_Annex_Flag(int x, int y) {
    Draw_Annex_Flag_Icon(x, y, x + 24, y + 18, 201, Get_Active_Annex_Flag_Index());
}
void Draw_Active_Annex_Flag_2(int x, int y) { Draw_Active_Annex_Flag(x, y); }
void Draw_Active_Annex_Flag_3(int x, int y) { Draw_Active_Annex_Flag(x, y); }

const char *Get_Annex_List_Display_Name(const char *name) {
    // The result lies in this one shared buffer, so the next call overwrites the text returned
    // before.
    char *shown = sheet.shownName;
    std::string text(name != nullptr ? name : "");
    if (text.size() > 51) text.resize(51); // the row's text buffer holds 52 bytes
    // Paired with Push_RFont below; the loop is left by break and not by return, so that the
    // second call is reached too.
    Pop_RFont(kDialogFont);
    // Cut characters of the name (never of the dots) until name and "..." fit.
    for (bool cut = false;
         !text.empty() && Get_Text_Width_Px((text + (cut ? "..." : "")).c_str()) > kNameWidthPx;) {
        // The first pass measures the bare name, later ones the name with its dots. A name that
        // fits is thus left whole, and one that is too wide loses at least one character before
        // "..." is added.
        text.pop_back();
        cut = true;
        if (Get_Text_Width_Px((text + "...").c_str()) <= kNameWidthPx) {
            text += "...";
            break;
        }
    }
    Push_RFont();
    std::snprintf(shown, sizeof sheet.shownName, "%s", text.c_str());
    return shown;
}

int Draw_Annex_List_Flag(int x, int y, int, int, void *flagIndexPointer) {
    // The index is read when the row is drawn, not when it is added, so the pointer must stay
    // valid as long as the view area holds the callback.
    const int flagIndex = flagIndexPointer != nullptr ? *static_cast<const int *>(flagIndexPointer) : 0;
    Draw_Annex_Flag_Icon(x, y, x + 24, y + 18, 201, flagIndex);
    return 0;
}

void Draw_Annex_List(int area) {
    if (!sheet.coloursSet) {
        sheet.activeRowColour = Nearest_RGB_Color(255, 255, 255);
        sheet.builtInColour = Nearest_RGB_Color(0, 100, 150);
        sheet.blackColour = Nearest_RGB_Color(0, 0, 0);
        sheet.coloursSet = true;
    }
    // Entries count from 1, with 0 for no click: entry 3 is names[2]. The click is applied before
    // the active name is read below, so the frame moves to the clicked row in this same drawing.
    if (sheet.clickedAnnexEntry > 0 && sheet.clickedAnnexEntry <= annexList.count &&
        annexList.names[sheet.clickedAnnexEntry - 1] != nullptr)
        Set_Active_Annex_Name(annexList.names[sheet.clickedAnnexEntry - 1]);
    // Cleared so that a later redraw, such as the one after the editor, does not apply the old
    // click to a rebuilt list.
    sheet.clickedAnnexEntry = 0;
    Clear_View_Area(area);
    const char *active = Get_Active_Annex_Name();
    int activeY = -1;
    for (int i = 0; i < annexList.count && i < 300; ++i) {
        // Rows are 25 apart and their frames span y - 1 to y + 23: row 2 has y 55 and a frame from
        // 54 to 78, and the next frame starts at 79.
        const int y = 5 + kRowHeight * i;
        const char *name = annexList.names[i] != nullptr ? annexList.names[i] : "";
        if (active != nullptr && std::strcmp(name, active) == 0) {
            activeY = y;
            Add_View_Rectangle(area, 2, y - 1, 240, y + 23, sheet.activeRowColour);
            Add_View_Line(area, 2, y - 1, 240, y - 1, sheet.blackColour);
            Add_View_Line(area, 240, y - 1, 240, y + 23, sheet.blackColour);
            Add_View_Line(area, 240, y + 23, 2, y + 23, sheet.blackColour);
            Add_View_Line(area, 2, y + 23, 2, y - 1, sheet.blackColour);
        }
        // The callback gets the address of this copy, which does not depend on the annex list
        // being rebuilt.
        sheet.rowFlagIndexes[i] = annexList.flagIndexes[i];
        Add_View_Draw_Callback(area, 5, y + 2, 220, y + 27, &sheet.rowFlagIndexes[i], Draw_Annex_List_Flag);
        Add_View_Text(area, 37, y + 14, Get_Annex_List_Display_Name(name), (kDialogFont | kFontBold),
                      i < 2 ? sheet.builtInColour : sheet.blackColour, 0);
        Add_View_Click_Area(area, 2, y - 1, 220, y + 23, i + 1, &sheet.clickedAnnexEntry);
    }
    // Keeps 10 pixels above and 60 below the active row in view: y 105 asks for 95 to 165. Without
    // an active row the list goes to its top.
    if (activeY >= 0)
        Scroll_View_Area_to_Rect(area, 0, activeY - 10, 100, activeY + 60);
    else
        Scroll_View_Area_to_Rect(area, 0, -35, 100, 35);
    Show_View_Area(area);
}

int Run_Annex_Selection_Sheet() {
    Build_Annex_List();
    // A click changes the active annex at once, so the name is kept as an own copy for the break
    // button.
    const std::string restore = Get_Active_Annex_Name() != nullptr ? Get_Active_Annex_Name() : "";
    sheet.clickedAnnexEntry = 0;
    if (!sheet.selection.set) {
        sheet.selection.x = NPIXEL_X / 2, sheet.selection.y = NPIXEL_Y / 2;
        sheet.selection.set = true;
    }
    int x0 = Centred(sheet.selection.x, kSheetWidth), y0 = Centred(sheet.selection.y, kSheetHeight);
    int x1 = x0 + kSheetWidth, y1 = y0 + kSheetHeight;
    // May move the corners, so everything below is placed from x0, y0, x1 and y1 as they are after
    // this call.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Nationale Anwendungsdokumente", 1, 1);
    // The fourth argument is the answer the event loop sees: 3 for break, 2 for OK, 4 for more.
    // The escape areas likewise answer 1 for the list and 4 for the strip.
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x0 + 133, y0 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    Add_Single_Button_to_PS(x0 + 237, y0 + 113, 1, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    const int bottom = y1 - 37;
    Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, bottom, 1, 1);
    const int list = Create_View_Area(x0 + 12, y0 + 60, x0 + 275, bottom, 0, 1);
    // On the sheet's face the white box of the active row stands out.
    Set_View_Area_Background(list, -1); // the host colour number of the face
    Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, 4);
    const int strip = Create_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
    Set_View_Area_Frame(strip, 0);
    Set_View_Area_Background(strip, -1);
    // The picture buttons hold the addresses of these two locals, so they must outlive the strip.
    int editorRequested = 0, inactive = 0;
    Add_View_Text(strip, 3, 13, "Auswahl:", kDialogFont, Nearest_RGB_Color(0, 0, 0), 0);
    Add_View_Picture_Button(strip, 206, 6, 42, 8, "NAD\\Buttons.bmp", 577, -1, 0, nullptr, 0, &inactive,
                            &sheet.neverEnabled);
    Add_View_Picture_Button(strip, 251, 7, 9, 7, "NAD\\Buttons.bmp", 587, Nearest_RGB_Color(212, 208, 200),
                            18, "Anwendungs-\ndokumente\nbearbeiten", 1, &editorRequested,
                            &sheet.alwaysEnabled);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Draw_Annex_List(list);
    Show_View_Area(strip);
    for (bool done = false; !done;) {
        const int answer = Edit_Prop_Sheet();
        if (answer == 1) {
            // The redraw is what carries out a click, since Draw_Annex_List reads the entry
            // number.
            if (Run_View_Area_Events(list) != 0) Draw_Annex_List(list);
        } else if (answer == 4) {
            Run_View_Area_Events(strip);
            if (editorRequested) {
                // The editor may have changed the annexes, so the list is rebuilt before it is
                // drawn; clearing the request afterwards keeps the next event from starting the
                // editor again.
                Start_Annex_Editor();
                Build_Annex_List();
                Draw_Annex_List(list);
                editorRequested = 0;
            }
        } else if (answer == 2 || answer == 3) {
            // Read while the sheet still exists and added to the kept centre, so the next opening
            // appears where the user left it.
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            sheet.selection.x += dx, sheet.selection.y += dy;
            Close_View_Area(strip);
            Close_View_Area(list);
            Undefine_Prop_Sheet();
            // With no annex active at the start, this sets the empty name.
            if (answer == 3) Set_Active_Annex_Name(restore.c_str());
            done = true;
        }
    }
    sheet.clickedAnnexEntry = 0;
    // Runs after break as well, so the data loaded matches the restored name.
    return Load_Active_Annex();
}

int Open_Annex_Selection() { return Run_Annex_Selection_Sheet(); }
int Open_Annex_Selection_2() { return Run_Annex_Selection_Sheet(); }

int Show_Missing_Annex_Warning(const char *requested, const char *active) {
    const std::string r = requested != nullptr ? requested : "";
    const std::string a = active != nullptr ? active : "";
    if (!sheet.warning.set) {
        sheet.warning.x = NPIXEL_X / 2, sheet.warning.y = NPIXEL_Y / 2;
        sheet.warning.set = true;
    }
    const int w = 260, h = 224;
    int x0 = Centred(sheet.warning.x, w), y0 = Centred(sheet.warning.y, h), x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Warnung", 1, 1);
    Add_Single_Button_to_PS(x0 + w / 2 - 16, y1 - 30, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 0);
    const int black = Nearest_RGB_Color(0, 0, 0), yellow = Nearest_RGB_Color(232, 232, 0);
    // The steps of 36 between 20 and 56 and between 95 and 131 leave room for the two yellow name
    // boxes.
    const struct {
        int y;
        const char *text;
    } lines[] = {{20, "Das mit dem Programm verknüpfte NAD"_cp},
                 {56, "kann nicht gefunden werden."},
                 {79, "Um die Stabilität des Programms zu"_cp},
                 {95, "gewährleisten, wird auf das NAD"_cp},
                 {131, "umgeschaltet. Wenn Sie dies"},
                 {147, "nicht wünschen, wählen Sie"_cp},
                 {163, "bitte ein anderes NAD aus."}};
    for (const auto &line : lines)
        Add_View_Text(area, 10, line.y, line.text, kDialogFontMiddle | kFontFaintShadow, black, 0);
    Add_View_Rectangle(area, 10, 27, 230, 42, yellow);
    Add_View_Text(area, 14, 38, r.c_str(), kDialogFontMiddle | kFontBold, black, 0);
    Add_View_Rectangle(area, 10, 102, 230, 117, yellow);
    Add_View_Text(area, 14, 113, a.c_str(), kDialogFontMiddle | kFontBold, black, 0);
    int pick = 0;
    // Right of the lines beside it, which the dialog font sets wider than 163 px.
    Add_View_Picture_Button(area, 192, 124, 40, 41, "NAD\\Buttons.bmp", 598, Get_View_Area_Background(area),
                            18, "Anwendungs-\ndokument\nauswählen"_cp, 1, &pick, &sheet.alwaysEnabled);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Show_View_Area(area);
    for (;;) {
        const int answer = Edit_Prop_Sheet();
        if (answer == 2) break;
        // Other events in the area keep the warning open until the button has set pick; OK leaves
        // the loop above with pick still 0.
        if (answer == 1 && Run_View_Area_Events(area) != 0 && pick) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    sheet.warning.x += dx, sheet.warning.y += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    // The warning is fully closed before the selection sheet opens.
    return pick ? Run_Annex_Selection_Sheet() : 0;
}

// Assigns through the reference and so resets the shared state itself; the next opening centres
// the windows and looks up the colours again.
void Reset_Annex_Selection_Sheet() { sheet = annex::SelectionSheet{}; }
