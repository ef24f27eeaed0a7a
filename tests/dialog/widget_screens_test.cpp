// Pictures of the widget library for a person to look at: written only when
// KVO_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialog/grade_fake.h"
#include "dialog/widgets/factor_table.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/number_fields.h"
#include "host/base/cp850.h"
#include "support/dialog/widget_fixture.h"

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

// Two tests draw widgets and save the screen as a PNG. The first fills the file-level variables,
// then runs a tabbed dialog whose pages Build_Shot_Page binds to them. A scripted press on an
// extra button reaches Take_Shot, which saves the picture from inside the dialog's run, and a
// scripted cancel then ends it. The second test runs no dialog: it lays out one row and draws its
// open list itself.
constexpr int kShotButton = 777;
std::string shotPath;
GradeList *concreteList = nullptr;
GradeList *steelList = nullptr;
int concreteIndex = 9, steelIndex = 4;
double force = 125000, width = 40;
ConcreteGradeRecord concrete{};
FactorTable factors{};
double gammaG = 1.35, gammaQ = 1.5, psi0 = 0.7;
// The items keep pointers to these: they must outlive the page's build.
int displayOnly = -1;
int checked = 1;

void Build_Shot_Page(int, int) {
    Add_Caption(20, 25, "Material", nullptr);
    Add_Concrete_Grade_Row_with_Parameters(currentWidgetArea, 20, 55, &concrete, concreteList,
                                           &concreteIndex);
    Add_Steel_Grade_Row(20, 85, steelList, &steelIndex);
    Add_Labelled_Number_Field(20, 120, "Breite", &width, 8, 1, "cm", &alwaysEnabledCell);
    Add_Indexed_Number_Field(20, 145, "F", "Ed", &force, 0.001, 8, 2, "kN", &alwaysEnabledCell);
    // Bound to the same width as the field "Breite" but to a different enabling cell, so one
    // picture shows the field in both states.
    Add_Number_Field(20, 170, &width, 8, 1, &displayOnly);
    Add_State_Check_Box(140, 170, "automatisch", &checked, &alwaysEnabledCell);
    Draw_Factor_Table_Head(20, 240, &factors);
    for (int i = 0; i < factors.count; ++i) {
        // The index picks the variable by position, so this order must match the
        // Append_Factor_Column calls in the test; any index from 2 on gets psi0.
        double *v = i == 0 ? &gammaG : (i == 1 ? &gammaQ : &psi0);
        // Column positions count from the table's left edge at 20: a column at x = 100 gets its
        // field at 116.
        Add_Number_Field(20 + factors.columns[i].x - 4, 255, v, 6, 2, &alwaysEnabledCell);
    }
    Add_Factor_Legend(20, 290, factors.count, factors.columns);
}

// Returns 0 for ids it does not handle and 1 once the picture was attempted. A failed save is only
// an EXPECT, so the dialog still runs on to its cancel.
int Take_Shot(int id) {
    if (id != kShotButton) return 0;
    Repaint_Sheet();
    EXPECT_TRUE(Save_Screen_Png(shotPath));
    return 1;
}
// In the middle of the button row, where no button of the dialog stands, so
// that it hides neither the title nor the tabs.
void Add_Shot_Button(int x0, int, int x1, int y1) {
    // With x0 = 100, x1 = 620 and y1 = 500 the button is placed at (340, 471).
    Add_Single_Button_to_PS((x0 + x1) / 2 - 20, y1 - 29, 1, kShotButton, "", nullptr, 0);
}

TEST_F(WidgetTest, ScreenshotOfARegisterDialogWithGradesAndFactors) {
    const char *dir = std::getenv("KVO_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set KVO_SCREENSHOT_DIR to write the pictures";
    shotPath = std::string(dir) + "/register_dialog.png";
    concreteList = Make_Concrete_Grade_List(1, 1 | 2 | 4);
    steelList = Make_Steel_Grade_List(1);
    kvo::test::Install_Fake_Grade_Functions();
    kvo::test::Fake_Init_Concrete(&concrete, 4, 0, 2200);
    Init_Factor_Table(&factors, 3);
    Append_Factor_Column(&factors, "Teilsicherheitsbeiwert ständig"_cp, "g", "G", "[-]", 6, 63, 5);
    Append_Factor_Column(&factors, "Teilsicherheitsbeiwert veränderlich"_cp, "g", "Q", "[-]", 6, 63, 5);
    Append_Factor_Column(&factors, "Kombinationsbeiwert", "y", "0", "[-]", 6, 63, 5);
    DialogSpec spec;
    Init_Dialog_Spec(&spec);
    std::snprintf(spec.title, sizeof spec.title, "Konsole: Material und Beiwerte");
    spec.contentWidth = 520;
    spec.contentHeight = 360;
    spec.afterDefine = Add_Shot_Button;
    spec.buttonHandler = Take_Shot;
    PageSpec pages[2];
    Init_Page_Specs(2, pages);
    std::snprintf(pages[0].caption, sizeof pages[0].caption, "Material");
    std::snprintf(pages[1].caption, sizeof pages[1].caption, "Beiwerte");
    pages[0].builder = pages[1].builder = Build_Shot_Page;
    // Both presses are queued before the run, and in this order: a cancel first would end the
    // dialog before the picture is taken.
    Script_Sheet_Press(kShotButton);
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Run_Tabbed_Register_Dialog(&spec, 2, pages), 0);
    // The lists and the table are freed only after the run, because the page builder uses them
    // during it.
    Free_Grade_List(concreteList);
    Free_Grade_List(steelList);
    Free_Factor_Table(&factors);
}

} // namespace

#include "dialog/choice_popup.h"

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

TEST_F(WidgetTest, ScreenshotOfTheOpenConcreteGradeList) {
    const char *dir = std::getenv("KVO_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set KVO_SCREENSHOT_DIR to write the pictures";
    GradeList *list = Make_Concrete_Grade_List(1, 1 | 2 | 4);
    int index = 9;
    Add_Concrete_Grade_Row(20, 30, list, &index);
    Show_View_Area(area);
    Repaint_Sheet();
    const ViewItem *field = Last_Item();
    ASSERT_EQ(field->type, kItemChoiceList);
    // The field at area (x, y) is at screen (x + 10, y + 20).
    const PopupGeometry g = Choice_Popup_Geometry(
        field->x0 + 10, field->y0 + 20, field->list.width + field->list.width % 2, field->list.count, index);
    // The width given to the geometry is rounded up to an even number: 41 becomes 42, 40 stays 40.
    Draw_Choice_Popup_List(g, field, field->x0 + 10);
    EXPECT_TRUE(Save_Screen_Png(std::string(dir) + "/grade_list.png"));
    Free_Grade_List(list);
}

} // namespace
