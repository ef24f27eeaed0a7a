/*
 * Runs two modal sheets, the finish question and a general question box, through one shared
 * sequence. The frame is calculated around a remembered centre, passed through
 * Check_Prop_Sheet_Frames and opened by Open_Sheet. A loop then clears, rebuilds and shows the
 * view area before each wait for an answer, until OK or break ends it. Close_Sheet adds the user's
 * move to the centre and takes the sheet down. Centres, the finish choice and the one-shot flag
 * live in toolkit::state.questions, so they outlast a call.
 */
#include "dialog/question_dialogs.h"

#include <algorithm>
#include <iterator>

#include "dialog/screen_palette.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "host/applications.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

constexpr int kSlider = 17;
constexpr int kEscapeId = 20;
constexpr int kBreakId = 1;
constexpr int kOkId = 2;

// The finish dialog by application: a program that may save without
// computing offers that as a third choice and gets the taller sheet.
struct FinishVariant {
    int application; // 0: every other one
    bool offersUncomputedSave;
    // The sheet is 85 pixels higher than its content (110 + 85 = 195, 70 + 85 = 155), and the
    // offset is minus half the sheet height, truncated: 195 / 2 gives -97. Change the three
    // together.
    int sheetHeight, contentHeight, topOffset;
};
constexpr FinishVariant kFinishVariants[] = {
    {kApplicationEc3SavesUncomputed, true, 195, 110, -97},
    {0, false, 155, 70, -77},
};

// Falls back to the last table entry when no number matches, so the general entry has to stay at
// the end.
const FinishVariant &Finish_Variant(int application) {
    for (const FinishVariant &v : kFinishVariants)
        if (v.application == application) return v;
    return kFinishVariants[std::size(kFinishVariants) - 1];
}

toolkit::QuestionDialogs &questions = toolkit::state.questions;
toolkit::SheetCentre &finishPlace = questions.finish;
toolkit::SheetCentre &questionPlace = questions.question;
int &finishChoice = questions.finishChoice;
int &finishEnabled = questions.finishEnabled;
bool &nextFinishWithoutChoice = questions.nextFinishWithoutChoice;

// A sheet opens in the screen's middle until the user moved it.
void Init_Place(toolkit::SheetCentre &place) {
    if (place.set) return;
    place.set = true;
    place.x = NPIXEL_X / 2;
    place.y = NPIXEL_Y / 2;
}
// Lies outside the radio values 0 to 2, so it cannot be taken for a choice.
constexpr int kNoChoice = -1;

// The loop's caller keeps this object from opening to closing: Prop_Sheet_Displacement receives
// the addresses of dx and dy before the loop, and Close_Sheet reads them after it.
struct Sheet {
    int area = -1;
    int dx = 0, dy = 0; // the user's move of the sheet
};

// Steps shared by both dialogs: sheet, buttons, escape area and view area.
Sheet Open_Sheet(const DialogGeometry &g, const char *title, bool withOk, const char *helpKey,
                 bool mouseOnOk) {
    Sheet s;
    Define_Prop_Sheet(g.x0, g.y0, g.x1, g.y1, 1, 1, title, 10, 1);
    const int breakButton =
        Add_Single_Button_to_PS(g.x0 + 30, g.y1 - 28, 1, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int okButton = 0;
    if (withOk)
        okButton = Add_Single_Button_to_PS(g.x1 - 50, g.y1 - 28, 1, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    // A null key leaves the help button out. Otherwise it goes to the middle of the button row, 28
    // pixels above the lower edge like the others.
    if (helpKey) Add_Help_to_PS(static_cast<int>((g.x0 + g.x1) * 0.5 - 10), g.y1 - 28, 1, 0, 0, helpKey);
    // Without an OK button the mouse goes to break, whatever mouseOnOk says.
    Move_Mouse_Cursor_to_Button_of_PS(mouseOnOk && okButton ? okButton : breakButton);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    // The escape area covers the content alone, while the view area below it is wider by the
    // slider. The 40 pixels above the content and the 45 left under it make up the 85 of the sheet
    // height.
    const int escape = Add_Escape_Area_to_PS(g.x0 + 10, g.y0 + 40, g.x0 + 10 + g.contentWidth,
                                             g.y0 + 40 + g.contentHeight, 1, kEscapeId);
    s.area = Create_View_Area(g.x0 + 10, g.y0 + 40, g.x0 + 10 + g.contentWidth + g.slider,
                              g.y0 + 40 + g.contentHeight, 0, g.slider ? 1 : 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    return s;
}

// Moves the remembered centre by the user's displacement, so the next opening starts from there.
// The view area is closed before the sheet that carries it.
void Close_Sheet(Sheet &s, toolkit::SheetCentre &place) {
    place.x += s.dx;
    place.y += s.dy;
    Close_View_Area(s.area);
    Undefine_Prop_Sheet();
}

// Called on every turn of the loop, since the area is cleared each time. The selection survives
// because the radio buttons work on finishChoice in the toolkit state. Their values are what
// Ask_Finish_Editing returns: 1 saves, 2 saves without computing, 0 does not save.
void Build_Finish_Items(int area) {
    Add_View_Text(area, 20, 20, "Bearbeitungszustand", fontBold, colourBlack, 0);
    if (Finish_Variant(CurOb_Application_Number()).offersUncomputedSave) {
        Add_View_Radio_Button(area, 40, 38, "berechnen und speichern", fontNormal, colourBlack, 1,
                              &finishChoice, &finishEnabled);
        Add_View_Text(area, 40, 50, "(Aktualisierung der Druckliste)", fontSmall, colourBlack, 0);
        Add_View_Radio_Button(area, 40, 68, "speichern ohne zu rechnen", fontNormal, colourBlack, 2,
                              &finishChoice, &finishEnabled);
        Add_View_Text(area, 40, 80, "(Druckliste wird nicht neu erstellt)", fontSmall, colourBlack, 0);
        Add_View_Radio_Button(area, 40, 98, "nicht speichern", fontNormal, colourBlack, 0, &finishChoice,
                              &finishEnabled);
    } else {
        Add_View_Radio_Button(area, 40, 38, "speichern und beenden", fontNormal, colourBlack, 1,
                              &finishChoice, &finishEnabled);
        Add_View_Radio_Button(area, 40, 56, "beenden ohne zu speichern", fontNormal, colourBlack, 0,
                              &finishChoice, &finishEnabled);
    }
}

} // namespace

// Assigns into the existing object, so the references above, such as finishPlace, stay valid and
// see the reset values.
void Reset_Question_Dialogs() { questions = toolkit::QuestionDialogs{}; }

void Open_Next_Finish_Without_Choice() { nextFinishWithoutChoice = true; }

DialogGeometry Finish_Dialog_Geometry(int cx, int cy, int application) {
    DialogGeometry g{};
    // At the full 280 the sheet is 260 wide in both branches: 240 + 20 without a slider, 223 + 17
    // + 20 with one.
    const int w = std::min(NPIXEL_X, 280);
    const FinishVariant &variant = Finish_Variant(application);
    int height = variant.sheetHeight;
    g.contentHeight = variant.contentHeight;
    g.topOffset = variant.topOffset;
    // The content fits up to NPIXEL_Y - 105. With 70 pixels of content the slider appears on
    // screens of 174 rows or fewer, where the sheet takes all but 20 rows.
    if (NPIXEL_Y - 104 > g.contentHeight) {
        g.slider = 0;
        g.contentWidth = w - 40;
    } else {
        g.slider = kSlider;
        g.contentWidth = w - 57;
        g.contentHeight = NPIXEL_Y - 105;
        height = NPIXEL_Y - 20;
        g.topOffset = -((NPIXEL_Y - 20) / 2);
    }
    const int sheetWidth = g.contentWidth + g.slider + 20;
    g.x0 = cx - sheetWidth / 2;
    g.x1 = g.x0 + sheetWidth - 1;
    // For the general variant around (640, 512) on a large screen this gives y0 = 512 - 77 = 435
    // and y1 = 589, with x from 510 to 769.
    g.y0 = cy + g.topOffset;
    g.y1 = g.y0 + height - 1;
    return g;
}

// Width and height describe the content, and the sheet grows around it. 300 by 200 around (640,
// 512) becomes 320 by 285, from (480, 370) to (799, 654), if the screen is large enough.
DialogGeometry Question_Box_Geometry(int cx, int cy, int width, int height) {
    DialogGeometry g{};
    g.contentWidth = std::min(width, NPIXEL_X - 40);
    if (NPIXEL_Y - 104 > height) {
        g.contentHeight = height;
    } else {
        g.slider = kSlider;
        g.contentHeight = NPIXEL_Y - 105;
        // The slider is taken out of the content width, so the sheet keeps its width.
        g.contentWidth -= kSlider;
    }
    const int sheetWidth = g.contentWidth + g.slider + 20, sheetHeight = g.contentHeight + 85;
    g.x0 = cx - sheetWidth / 2;
    g.y0 = cy - sheetHeight / 2;
    g.x1 = g.x0 + sheetWidth - 1;
    g.y1 = g.y0 + sheetHeight - 1;
    g.topOffset = -(sheetHeight / 2);
    return g;
}

int Ask_Finish_Editing() {
    const int buffering = pxBuff(-1);
    Init_Place(finishPlace);
    DialogGeometry g = Finish_Dialog_Geometry(finishPlace.x, finishPlace.y, CurOb_Application_Number());
    // Measured before the check, which may change the corners. Adding the same half width to the
    // checked x0 reverses the geometry exactly, so an unmoved sheet does not creep by a pixel
    // through integer halving.
    const int sheetWidth = g.x1 - g.x0 + 1;
    Check_Prop_Sheet_Frames(&g.x0, &g.y0, &g.x1, &g.y1);
    finishPlace.x = g.x0 + sheetWidth / 2;
    finishPlace.y = g.y0 - g.topOffset;
    Sheet s = Open_Sheet(g, "BEARBEITUNG BEENDEN", true, nullptr, true);
    finishChoice = nextFinishWithoutChoice ? kNoChoice : 1;
    // Cleared at once, so the request holds for this opening only.
    nextFinishWithoutChoice = false;
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    int result = -1;
    for (;;) {
        Clear_View_Area(s.area);
        Build_Finish_Items(s.area);
        Show_View_Area(s.area);
        const int answer = Edit_Prop_Sheet();
        // Without a choice OK ends nothing: the person chooses first.
        if (answer == kOkId && finishChoice != kNoChoice) {
            result = finishChoice;
            break;
        }
        // Leaves result at -1, whatever radio button is selected.
        if (answer == kBreakId) break;
        // A click in the content may change finishChoice; the next turn rebuilds the items from
        // it.
        if (answer == kEscapeId) Run_View_Area_Events(s.area);
    }
    Close_Sheet(s, finishPlace);
    return result;
}

int Show_Question_Box(int mode, int width, int height, const char *helpKey, void *data,
                      QuestionContent content) {
    const int buffering = pxBuff(-1);
    Init_Place(questionPlace);
    DialogGeometry g = Question_Box_Geometry(questionPlace.x, questionPlace.y, width, height);
    const int sheetWidth = g.x1 - g.x0 + 1, sheetHeight = g.y1 - g.y0 + 1;
    Check_Prop_Sheet_Frames(&g.x0, &g.y0, &g.x1, &g.y1);
    questionPlace.x = g.x0 + sheetWidth / 2;
    questionPlace.y = g.y0 + sheetHeight / 2;
    const bool withOk = mode == 0 || mode == 1;
    Sheet s = Open_Sheet(g, mode < 0 ? "Info" : "Nachfrage", withOk, helpKey, mode == 1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    int result = 0;
    for (;;) {
        Clear_View_Area(s.area);
        // Each turn starts again at the top, because the callback advances y while it adds its
        // items. The callback must therefore be able to run repeatedly; a null one leaves the box
        // empty.
        int y = 20;
        if (content) content(s.area, 20, &y, data);
        Show_View_Area(s.area);
        const int answer = Edit_Prop_Sheet();
        if (answer == kOkId && withOk) {
            result = 1;
            break;
        }
        if (answer == kBreakId) break;
        if (answer == kEscapeId) Run_View_Area_Events(s.area);
    }
    Close_Sheet(s, questionPlace);
    return result;
}
