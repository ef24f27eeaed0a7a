/*
 * Lets the user edit a text in a working copy and draws a panel that counts how many of four flags
 * are 0. Edit_Remarks puts the working copy, its capacity and the dialog description into the
 * shared remarks state and runs the dialog, which calls Build_Remarks_Page to fill the page from
 * that state. The panel works over two builds: its button is given hintToken, and the next
 * Add_Hint_Panel call acts on the token and clears it.
 */
#include "dialog/widgets/remarks_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/text_box.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/numbertext.h"
#include "foundation/quoted.h"
#include "host/base/cp850.h"
#include "host/pixels.h"

namespace {

constexpr int kRemarksMinimum = 5000;

toolkit::RemarksDialog &remarks = toolkit::state.remarks;

// Left edge that centres w within width, with halves rounded away from zero: 440 and 365 give
// 37.5, so 38. A w larger than width gives a negative edge.
int Centre_Of(int width, int w) { return static_cast<int>(std::lround((width - w) / 2.0)); }

} // namespace

int Edit_Remarks(char **text) {
    if (!text) return 0;
    const int length = *text ? static_cast<int>(std::strlen(*text)) : 0;
    // Room to type: at least 5000 characters, and never less than the text has.
    remarks.workingCapacity = std::max(kRemarksMinimum, 4 * length);
    // A text of 1000 characters gets a capacity of 5000, one of 2000 gets 8000.
    remarks.workingCopy = Dup_Text_Block(*text, remarks.workingCapacity);
    if (!remarks.workingCopy) return 0;
    // The specs outlive the call, so they are initialised once; the fields assigned below are set
    // anew each time.
    if (!remarks.ready) {
        Init_Dialog_Spec(&remarks.spec);
        Init_Page_Specs(1, &remarks.page);
        remarks.ready = true;
    }
    std::snprintf(remarks.spec.title, sizeof remarks.spec.title, "Vorbemerkung");
    std::snprintf(remarks.page.caption, sizeof remarks.page.caption, "Vorbemerkung");
    remarks.page.horizontalSlider = remarks.page.verticalSlider = 0;
    remarks.spec.contentHeight = 220;
    remarks.spec.contentWidth = 440;
    remarks.page.builder = Build_Remarks_Page;
    const int result = Run_Register_Dialog(&remarks.spec, &remarks.page);
    if (result) {
        // Copied at its own length, so the caller does not keep the spare capacity. The old text
        // is freed only once the copy exists.
        char *copy = Dup_Text_Block(remarks.workingCopy, static_cast<int>(std::strlen(remarks.workingCopy)));
        if (copy) {
            Free_Text(*text);
            *text = copy;
        }
    }
    // Confirmed or cancelled, the working copy ends here; the null pointer makes
    // Build_Remarks_Page draw nothing outside a running edit.
    Free_Text(remarks.workingCopy);
    remarks.workingCopy = nullptr;
    return result;
}

void Build_Remarks_Page(int area, int) {
    if (!remarks.workingCopy) return;
    Add_View_Text_Box(area, 10, 10, 430, 210, remarks.workingCopy, remarks.workingCapacity, BLACK_CI,
                      Nearest_RGB_Color(255, 255, 255), 1, &remarks.boxCell);
}

void Add_Hint_Panel(int area, int flags[4], int width) {
    Begin_Widget_Area(area);
    // Handled before counting, so the build that sees the click already shows the new number.
    if (remarks.hintToken == 1)
        for (int i = 0; i < 4; ++i)
            flags[i] = 1;
    // Cleared so that one click sets the flags once and not again on each later build.
    remarks.hintToken = 0;
    widgetFontFlags = kDialogFont;
    widgetTextColour = BLACK_CI;
    // A flag of 0 is a hint switched off: {1, 0, 0, 1} gives 2.
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count += flags[i] == 0 ? 1 : 0;
    const int green = Nearest_Color_Index(0, 95, 0);

    const std::string first = std::string("Von insgesamt ") + Get_Number_Word(4) +
                              " möglichen Programmhinweisen "_cp + (count < 2 ? "ist" : "sind");
    Put_Label(Centre_Of(width, Get_Label_Width(first.c_str(), kDialogFont)), 50, first.c_str(), 1);
    const char *word = Get_Number_Word(count);
    widgetTextColour = green;
    Add_Caption(Centre_Of(width, Get_Label_Width(word, kDialogFont)), 75, word, &remarks.hintPanelCell);
    widgetTextColour = BLACK_CI;
    Put_Label(Centre_Of(width, Get_Label_Width("deaktiviert.", kDialogFont)), 100, "deaktiviert.", 1);

    // Kept in the shared state and not in a local buffer, so the pointer given to the button stays
    // valid after this function returns.
    char *tooltip = remarks.tooltip;
    std::snprintf(tooltip, sizeof remarks.tooltip, "%d %s wieder aktivieren", count,
                  count < 2 ? "Hinweis" : "Hinweise");
    Add_View_Picture_Button(area, Centre_Of(width, 212), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                            Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1, &remarks.hintToken,
                            count == 0 ? &remarks.hintNothingCell : &remarks.hintPanelCell);

    // At a width of 440 this is 38 - 3 = 35, so the frame runs from 35 to 400.
    const int d = Centre_Of(width, 365) - 3;
    widgetFillColour = Nearest_RGB_Color(240, 240, 240);
    widgetTextColour = green;
    Draw_World_Rectangle(d, 202, d + 365, 262);
    Draw_World_Frame(d, 202, d + 365, 262);
    widgetFillColour = Nearest_RGB_Color(255, 251, 240);
    // Painted over the frame's top line at 202 to leave a gap for the caption; it has to follow
    // Draw_World_Frame.
    Draw_World_Rectangle(d + 5, 210, d + 11 + Get_Label_Width("Programmhinweise", widgetFontFlags), 193);
    Add_Caption(d + 8, 205, "Programmhinweise", &remarks.hintPanelCell);
    static const char *const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
        "führen."_cp,
    };
    for (int i = 0; i < 4; ++i)
        Add_Index_Font_Label(d + 8, 221 + 10 * i, lines[i], &remarks.hintPanelCell);
}
