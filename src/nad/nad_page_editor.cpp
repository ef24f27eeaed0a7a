// The annex editor tool's sheet: registers for the six Eurocode pages, the
// page in a view area, "speichern" and "schließen". The record edited is the
// session's own copy; nothing reaches the file before a save.
#include "nad/nad_page_editor.h"

#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "host/base/cp850.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "nad/nad_page_frame.h"

#include <cstring>

namespace {

// Outer size of the sheet in pixels. Both edges count as part of it, so the far corner is the
// start plus the size minus 1.
constexpr int kSheetWidth = 520, kSheetHeight = 600;
// Indexed by AnnexEditorPage, so the order must follow that enum. The same index gives a register
// its position and its id.
constexpr const char *kPageNames[kEditorPageCount] = {"EC 0", "EC 2", "EC 3", "EC 5", "EC 6", "EC 9"};

void Show_Editor_Message(const char *line1, const char *line2) {
    Init_Message();
    Set_Message_Title("Nationale Anwendungsdokumente");
    Fill_Message(line1);
    if (line2 != nullptr) Fill_Message(line2);
    Draw_Message();
}

} // namespace

// On success the wind and snow tables belong to the caller, who must free them. After a failure
// nothing is left to free.
int Open_Annex_Editor_Session(const char *name, AnnexEditorSession *session) {
    if (name == nullptr || session == nullptr) return 1;
    Build_Annex_List();
    const int entry = Find_Annex_List_Entry(name);
    if (entry < 0) {
        Show_Editor_Message("Das Anwendungsdokument ist nicht vorhanden:", name);
        return 1;
    }
    session->fileNumber = annexList.fileNumbers[entry];
    session->editable = session->fileNumber > 0 ? 1 : 0;
    session->page = kEditorPageEC2;
    Reset_Annex_Record(&session->annex);
    // A file number of 0 does not tell the built-in annexes apart, so the list position does:
    // entry 0 loads "Standard", another entry with number 0 "Deutschland". A user annex passes no
    // name and is found by its number.
    const char *fileName = session->fileNumber == 0 ? (entry == 0 ? "Standard" : "Deutschland") : nullptr;
    // Load_Annex reports success with 1, whereas the functions of this file return 0 for it.
    if (Load_Annex(session->fileNumber, fileName, &session->annex) != 1) {
        Free_Wind_Snow_Tables(&session->annex.ec1);
        // Editing what could not be read would write defaults over the file.
        Show_Editor_Message("Das Anwendungsdokument kann nicht gelesen werden:", Get_Annex_Load_Problem());
        return 1;
    }
    return 0;
}

// The page functions get pointers into the session's record, not copies, so the session must
// outlive the view area. A page value outside the enum shows EC 2.
void Build_Annex_Editor_Page(AnnexEditorSession *s, int area) {
    AnnexRecord &a = s->annex;
    switch (s->page) {
    case kEditorPageEC0:
        Build_EC0_Annex_Page(area, &a.ec0, s->editable);
        break;
    case kEditorPageEC3:
        Build_EC3_Annex_Page(area, &a.ec3, s->editable);
        break;
    case kEditorPageEC5:
        Build_EC5_Annex_Page(area, &a.ec5, s->editable);
        break;
    case kEditorPageEC6:
        Build_EC6_Annex_Page(area, &a.ec6, s->editable);
        break;
    case kEditorPageEC9:
        Build_EC9_Annex_Page(area, &a.ec9, s->editable);
        break;
    default:
        Build_EC2_Annex_Page(area, &a.ec2, s->editable);
        break;
    }
}

// Does not test plausibility itself; Run_Annex_Editor does that before calling.
int Save_Annex_Editor_Session(const AnnexEditorSession *s) {
    if (s == nullptr || !s->editable || s->fileNumber < 1) return 1;
    return Save_User_Annex(s->fileNumber, &s->annex) == 0 ? 0 : 1;
}

int Run_Annex_Editor(int argc, const char *const *argv) {
    if (argc != 2 || argv == nullptr || argv[1] == nullptr) return 2;
    static AnnexEditorSession session; // large; one per process
    session = AnnexEditorSession{};
    if (Open_Annex_Editor_Session(argv[1], &session) != 0) return 1;

    Init_Prop_Sheets();
    // Centres the sheet and clamps at 0 on a small screen: a width of 1280 gives x0 = 380 and x1 =
    // 899, a width of 500 would give -10 and so becomes 0.
    const int x0 = (NPIXEL_X - kSheetWidth) / 2 > 0 ? (NPIXEL_X - kSheetWidth) / 2 : 0;
    const int y0 = (NPIXEL_Y - kSheetHeight) / 2 > 0 ? (NPIXEL_Y - kSheetHeight) / 2 : 0;
    const int x1 = x0 + kSheetWidth - 1, y1 = y0 + kSheetHeight - 1;
    char title[80];
    std::snprintf(title, sizeof title, "Anwendungsdokument %s%s", session.annex.name,
                  session.editable ? "" : " (schreibgeschützt)"_cp);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 1, 1);
    Set_Windows_Break_Button(kEditorCloseId);
    const int reg = Add_Register_to_PS(x0 + 10, y0 + 30, x1 - 10, y1 - 45, 20);
    for (int p = 0; p < kEditorPageCount; ++p) {
        // Registers stand 60 px apart: p = 1 spans x0 + 70 to x0 + 128 and gets id 11.
        Add_Member_to_Register(reg, x0 + 10 + 60 * p, x0 + 68 + 60 * p, 1, kEditorRegisterIdBase + p);
        Draw_Funny_Text_to_PS(x0 + 22 + 60 * p, y0 + 45, kPageNames[p], kDialogFont, 0);
    }
    Set_Selected_Register_Member(reg, kEditorRegisterIdBase + session.page);
    Add_Single_Button_to_PS(x0 + 30, y1 - 35, 1, kEditorCloseId, "schließen"_cp, nullptr, 0);
    Add_Single_Button_to_PS(x1 - 110, y1 - 35, session.editable ? 1 : -1, kEditorSaveId, "speichern", nullptr,
                            0);
    const int ax0 = x0 + 15, ay0 = y0 + 55, ax1 = x1 - 15, ay1 = y1 - 50;
    const int escape = Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, kEditorAreaId);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    Activate_Prop_Sheet();

    int status = 0;
    for (;;) {
        // Rebuilt on every pass, because a register change or an event in the area can alter what
        // the page shows. Edits survive this, since they live in the session's record.
        Build_Annex_Editor_Page(&session, area);
        const int id = Edit_Prop_Sheet();
        if (id == kEditorCloseId) break;
        if (id == kEditorAreaId) {
            Run_View_Area_Events(area);
            continue;
        }
        // Ids 10 to 15 map to pages 0 to 5, so 13 selects EC 5.
        if (id >= kEditorRegisterIdBase && id < kEditorRegisterIdBase + kEditorPageCount) {
            session.page = id - kEditorRegisterIdBase;
            Set_Selected_Register_Member(reg, id);
            continue;
        }
        if (id == kEditorSaveId && session.editable) {
            // What could not be loaded again is not saved: the sheet says which value and why.
            if (const std::string implausible = Check_Annex_Plausibility(&session.annex);
                !implausible.empty()) {
                // Stays 1 if the user then closes the sheet; only a later successful save sets it
                // back to 0.
                status = 1;
                Show_Editor_Message("Das Anwendungsdokument wird nicht gespeichert:", implausible.c_str());
                continue;
            }
            if (Save_Annex_Editor_Session(&session) == 0) {
                status = 0;
                break;
            }
            // The sheet stays open with the edited values: nothing is lost.
            status = 1;
            Show_Editor_Message("Das Anwendungsdokument konnte nicht gespeichert werden.",
                                "Die bisherige Datei bleibt unverändert."_cp);
        }
    }
    // Taken down in reverse order of creation. The tables go last, when no page built on the
    // record is open any more.
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Free_Wind_Snow_Tables(&session.annex.ec1);
    return status;
}
