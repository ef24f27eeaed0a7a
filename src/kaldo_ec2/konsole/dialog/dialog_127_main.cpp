#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dialog/question_dialogs.h"
#include "dialog/screen_palette.h"
#include "host/bitmaps.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"

MainDialogPages mainDialogPages = {};

namespace {

int registerHandle = 0;
// The hint line's band as the sheet drew it (a saved screen block).
int hintBackground = 0;
// The hints last listed in a message: the same list is not shown again.
std::vector<std::string> listedHints;

// The tool bar in the sheet's top right corner.
struct ToolbarFrame {
    int x0, y0, x1, y1;
};
ToolbarFrame Toolbar_Frame() { return {NPIXEL_X - 321, 3, NPIXEL_X - 6, 42}; }

// The tabs stand side by side from kTabX0 on, kTabWidth apart.
constexpr int kTabRowY0 = 6, kTabRowHeight = 50, kTabWidth = 71, kTabX0 = 4;

int Tab_Caption_Width(const char *caption) {
    Pop_RFont(kDialogFont);
    const int width = pxQTxX(caption, static_cast<int>(std::strlen(caption))).right;
    Push_RFont();
    return width;
}

void Define_Main_Sheet(int *registerMembers) {
    hintBackground = 0;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    const int colour = pxQFgc();
    pxFgc(GetKVOColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(colour);
    pxDrawPartialTransparentDIB("buttons.bmp", 0, 0, -1, -1, 6, 7, 641, 54, 201, -1, 219, 213, 203);
    const int reg = Add_Register_to_PS(4, kTabRowY0, NPIXEL_X - 6, NPIXEL_Y - 6, kTabRowHeight);
    registerHandle = reg;
    for (int i = 0; i < kMainSheetCount; ++i)
        registerMembers[i] = Add_Member_to_Register(reg, kTabX0 + i * kTabWidth,
                                                    kTabX0 + (i + 1) * kTabWidth - 1, 1, kRegisterIds[i]);
    // By the member's number: the host reads a small handle as a number.
    Set_Selected_Register_Member(reg, dialogState.currentSheet);
    // The host's tool-bar picture would carry the tab captions; without it the
    // register would be three blank tabs, so the captions are drawn as texts.
    // Centred on their tab in the dialog font, standing 10 px above the tab
    // row's bottom as on every register of the dialogs.
    for (int i = 0; i < kMainSheetCount; ++i) {
        const char *caption = kMainSheetPages[i].caption;
        const int width = Tab_Caption_Width(caption);
        Draw_Funny_Text_to_PS(kTabX0 + i * kTabWidth + std::max(2, (kTabWidth - width) / 2),
                              kTabRowY0 + kTabRowHeight - 10, caption, kDialogFont, 0);
    }
    const ToolbarFrame bar = Toolbar_Frame();
    const int toolbar = Add_Escape_Area_to_PS(bar.x0, bar.y0, bar.x1, bar.y1, 1, kToolbarAreaId);
    Set_Escape_Area_to_MouseMoveEvent(toolbar, 1);
    const int content = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, kContentAreaId);
    Set_Escape_Area_to_MouseMoveEvent(content, 1);
    Set_Windows_Break_Button(kMainSheetBreakId);
}

int Leave(int status) {
    if (mainDialogPages.tearDown) mainDialogPages.tearDown();
    Undefine_Prop_Sheet();
    return status;
}

// The hint line stands in the tab row between the tabs and the tool bar.
constexpr int kHintX0 = kTabX0 + kMainSheetCount * kTabWidth + 9, kHintY0 = 8, kHintY1 = 54,
              kHintLineStep = 13, kHintLines = 3;

int Hint_Colour(DialogHintKind kind) {
    switch (kind) {
    case DialogHintKind::Outcome:
        return Nearest_RGB_Color(4, 2, 252);
    case DialogHintKind::RuleChange:
        return Nearest_RGB_Color(128, 64, 0);
    default:
        return Nearest_RGB_Color(255, 0, 0);
    }
}

// The longest start of text that fits width in the current font.
int Fitting_Length(const std::string &text, int width) {
    int n = static_cast<int>(text.size());
    while (n > 0 && pxQTxX(text.c_str(), n).right > width)
        --n;
    return n;
}

} // namespace

void Draw_Dialog_Hints() {
    // Left of the tool bar's first button (which stands 10 px left of the bar).
    const int x1 = NPIXEL_X - 321 - 10 - 5;
    if (x1 <= kHintX0 + 20) return;
    const std::vector<DialogHint> lines = Take_Dialog_Hint_Lines();
    const int colour = pxQFgc();
    // The band as the sheet drew it, put back under every new line.
    if (hintBackground) Restore_Screen_Rectangle(hintBackground);
    hintBackground = Save_Screen_Rectangle(kHintX0, kHintY0, x1, kHintY1);
    Pop_RFont(fontSmall > 0 ? fontSmall : kDialogFontSmall);
    const int shown = std::min(static_cast<int>(lines.size()), kHintLines);
    for (int i = 0; i < shown; ++i) {
        std::string text = lines[static_cast<std::size_t>(i)].text;
        if (i == kHintLines - 1 && static_cast<int>(lines.size()) > kHintLines)
            text = "(" + std::to_string(lines.size() - kHintLines + 1) + " Hinweise, siehe Meldung) " + text;
        pxFgc(Hint_Colour(lines[static_cast<std::size_t>(i)].kind));
        pxText(kHintX0 + 4, kHintY0 + 12 + i * kHintLineStep, text.c_str(),
               Fitting_Length(text, x1 - kHintX0 - 8));
    }
    Push_RFont();
    pxFgc(colour);
    pxFlsh();
    // More than the line holds: the whole list once in a message.
    std::vector<std::string> texts;
    for (const DialogHint &h : lines)
        texts.push_back(h.text);
    if (static_cast<int>(lines.size()) > kHintLines && texts != listedHints) {
        Init_Message();
        Set_Message_Title("Hinweise");
        for (const std::string &t : texts)
            Fill_Message(t.c_str());
        Draw_Message();
    }
    listedHints = std::move(texts);
}

void Forget_Listed_Dialog_Hints() { listedHints = std::vector<std::string>(); }

void Open_Main_Dialog_Sheet() {
    int members[kMainSheetCount] = {};
    Define_Main_Sheet(members);
    if (mainDialogPages.setUp) mainDialogPages.setUp();
    Load_Position_for_Dialog();
    Activate_Prop_Sheet();
}

void Show_Main_Dialog_Page(int sheet) {
    dialogState.currentSheet = Is_Sheet_Number(sheet) ? sheet : 1;
    Set_Selected_Register_Member(registerHandle, dialogState.currentSheet);
    Run_Online_Calculation_Pass();
    if (mainDialogPages.buildPage) mainDialogPages.buildPage(sheet, 0, 0);
    Draw_Dialog_Hints();
}

int Run_Main_Dialog() {
    if (!Is_Sheet_Number(dialogState.currentSheet)) dialogState.currentSheet = 1;
    int members[kMainSheetCount] = {};
    Define_Main_Sheet(members);
    if (mainDialogPages.setUp) mainDialogPages.setUp();
    Load_Position_for_Dialog();
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        Run_Online_Calculation_Pass();
        // Before the build, so that the page shows what was imported.
        Serve_Import_Export_Requests();
        // An import leaves the results stale: they are designed before the page shows.
        Run_Online_Calculation_Pass();
        if (mainDialogPages.buildPage) mainDialogPages.buildPage(dialogState.currentSheet, dx, dy);
        // Buttons report their clicks at the build: their requests are served
        // now and the page is built again on what they changed.
        if (dialogState.importRequested || dialogState.exportRequested ||
            dialogState.governingPreviewPending) {
            Serve_Import_Export_Requests();
            Run_Online_Calculation_Pass();
            if (mainDialogPages.buildPage) mainDialogPages.buildPage(dialogState.currentSheet, dx, dy);
        }
        Draw_Dialog_Hints();
        const bool editGoesOn = mainDialogPages.editPending && mainDialogPages.editPending();
        const int id = editGoesOn ? kContentAreaId : Edit_Prop_Sheet();
        // The host ends the program: its sheets are gone already.
        if (dialogState.closeRequestAccepted) return 0;
        if (Is_Sheet_Number(id - kRegisterIds[0] + 1)) {
            dialogState.currentSheet = id - kRegisterIds[0] + 1;
        } else if (id == kContentAreaId) {
            if (mainDialogPages.contentEvent && mainDialogPages.contentEvent(dialogState.currentSheet))
                Apply_Dialog_Change();
        } else if (id == kToolbarAreaId || id == kMainSheetBreakId) {
            // The sheet's break (Escape) asks as "Ende" does, but a Return
            // right after it must not save and end.
            if (id == kMainSheetBreakId) Open_Next_Finish_Without_Choice();
            const int command = id == kMainSheetBreakId          ? kCommandEnd
                                : mainDialogPages.toolbarCommand ? mainDialogPages.toolbarCommand()
                                                                 : 0;
            const int status = Run_Toolbar_Command(command);
            if (dialogState.closeRequestAccepted) return 0;
            if (status != kDialogGoesOn) return Leave(status);
        }
    }
}
