#include "dialog/widgets/remarks_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/numbertext.h"
#include "foundation/quoted.h"
#include "host/cp850.h"
#include "host/pixels.h"

namespace {

constexpr int kRemarksMinimum = 5000;

DialogSpec remarksSpec;
PageSpec remarksPage;
bool remarksReady = false;
char *workingCopy = nullptr;
int workingCapacity = 0;
int remarksBoxCell = 1;

int hintToken = 0;
int hintPanelCell = 1;
int hintNothingCell = 0;

int Centre_Of(int width, int w) { return static_cast<int>(std::lround((width - w) / 2.0)); }

} // namespace

int Edit_Remarks(char **text) {
    if (!text) return 0;
    const int length = *text ? static_cast<int>(std::strlen(*text)) : 0;
    // Room to type: at least 5000 characters, and never less than the text has.
    workingCapacity = std::max(kRemarksMinimum, 4 * length);
    workingCopy = Dup_Text_Block(*text, workingCapacity);
    if (!workingCopy) return 0;
    if (!remarksReady) {
        Init_Dialog_Spec(&remarksSpec);
        Init_Page_Specs(1, &remarksPage);
        remarksReady = true;
    }
    std::snprintf(remarksSpec.title, sizeof remarksSpec.title, "Vorbemerkung");
    std::snprintf(remarksPage.caption, sizeof remarksPage.caption, "Vorbemerkung");
    remarksPage.horizontalSlider = remarksPage.verticalSlider = 0;
    remarksSpec.contentHeight = 220;
    remarksSpec.contentWidth = 440;
    remarksPage.builder = Build_Remarks_Page;
    const int result = Run_Register_Dialog(&remarksSpec, &remarksPage);
    if (result) {
        char *copy = Dup_Text_Block(workingCopy, static_cast<int>(std::strlen(workingCopy)));
        if (copy) {
            Free_Text(*text);
            *text = copy;
        }
    }
    Free_Text(workingCopy);
    workingCopy = nullptr;
    return result;
}

void Build_Remarks_Page(int area, int) {
    if (!workingCopy) return;
    Add_View_Text_Box(area, 10, 10, 430, 210, workingCopy, workingCapacity, BLACK_CI,
                      Nearest_RGB_Color(255, 255, 255), 1, &remarksBoxCell);
}

void Add_Hint_Panel(int area, int flags[4], int width) {
    Begin_Widget_Area(area);
    if (hintToken == 1)
        for (int i = 0; i < 4; ++i)
            flags[i] = 1;
    hintToken = 0;
    widgetFontFlags = kDialogFont;
    widgetTextColour = BLACK_CI;
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count += flags[i] == 0 ? 1 : 0;
    const int green = Nearest_Color_Index(0, 95, 0);

    const std::string first = std::string("Von insgesamt ") + Get_Number_Word(4) +
                              " möglichen Programmhinweisen "_cp + (count < 2 ? "ist" : "sind");
    Put_Label(Centre_Of(width, Get_Label_Width(first.c_str(), kDialogFont)), 50, first.c_str(), 1);
    const char *word = Get_Number_Word(count);
    widgetTextColour = green;
    Add_Caption(Centre_Of(width, Get_Label_Width(word, kDialogFont)), 75, word, &hintPanelCell);
    widgetTextColour = BLACK_CI;
    Put_Label(Centre_Of(width, Get_Label_Width("deaktiviert.", kDialogFont)), 100, "deaktiviert.", 1);

    static char tooltip[64];
    std::snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", count,
                  count < 2 ? "Hinweis" : "Hinweise");
    Add_View_Picture_Button(area, Centre_Of(width, 212), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                            Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1, &hintToken,
                            count == 0 ? &hintNothingCell : &hintPanelCell);

    const int d = Centre_Of(width, 365) - 3;
    widgetFillColour = Nearest_RGB_Color(240, 240, 240);
    widgetTextColour = green;
    Draw_World_Rectangle(d, 202, d + 365, 262);
    Draw_World_Frame(d, 202, d + 365, 262);
    widgetFillColour = Nearest_RGB_Color(255, 251, 240);
    Draw_World_Rectangle(d + 5, 210, d + 11 + Get_Label_Width("Programmhinweise", widgetFontFlags), 193);
    Add_Caption(d + 8, 205, "Programmhinweise", &hintPanelCell);
    static const char *const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
        "führen."_cp,
    };
    for (int i = 0; i < 4; ++i)
        Add_Index_Font_Label(d + 8, 221 + 10 * i, lines[i], &hintPanelCell);
}

void Reset_Remarks_Dialog() {
    remarksReady = false;
    if (workingCopy) Free_Text(workingCopy);
    workingCopy = nullptr;
    hintToken = 0;
}
