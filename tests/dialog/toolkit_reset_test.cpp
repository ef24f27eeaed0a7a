// The toolkit's one reset puts back what a start leaves behind, so that the
// next start in the same process begins as the first did: the end question
// where the user left it, the message library's mode, lists and hint page,
// the enable cells, and the hooks other layers installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/grade_fake.h"
#include "dialog/question_dialogs.h"
#include "dialog/screen_palette.h"
#include "host/testing.h"
#include "support/dialog/widget_fixture.h"

namespace {

using namespace kvo::host;

std::vector<std::string> drawn;
void Draw_Line(const char *line) { drawn.emplace_back(line); }
int symbolCalls = 0;
void Count_Symbol(int, int, int, int) { ++symbolCalls; }

class ToolkitReset : public kvo::test::OnScreen1024<kvo::test::WidgetTest> {};

TEST_F(ToolkitReset, TheNextStartBeginsAsTheFirst) {
    // What one start leaves: the end question moved and armed without a
    // choice, messages switched to a list with a line, the hint page moved on
    // and drawn by a page, cells taken from the ring, hooks installed.
    Script_Sheet_Move(30, 40);
    Script_Sheet_Press(1);
    EXPECT_EQ(Ask_Finish_Editing(), -1);
    Open_Next_Finish_Without_Choice();
    Open_Message_List();
    Collect_Message("gesammelt");
    Set_Message_Output_Mode(kMessageToList);
    Disable_Messages();
    Set_Hint_Page_Position(200, 300);
    Set_Hint_Page_Line_Drawer(&Draw_Line);
    Set_Message_Symbol_Call(&Count_Symbol);
    Take_Activity_Cell(cellEnabled);
    Take_Activity_Cell(cellEnabled);
    activityCellAlways = 0;
    kvo::test::Install_Fake_Grade_Functions();

    Reset_Toolkit_State();

    // The end question opens centred again, with its first choice.
    Script_Sheet_Press(2);
    EXPECT_EQ(Ask_Finish_Editing(), 1);
    const SheetRecord *sheet = Last_Sheet("BEARBEITUNG BEENDEN");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->x0, 512 - 130);
    EXPECT_EQ(sheet->y0, 384 - 77);

    EXPECT_EQ(Messages_Enabled(), 1);
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToHost);
    EXPECT_EQ(Get_Current_Message_List(), 0);
    EXPECT_EQ(Get_Message_List(0)->closed, 1) << "the last start's list is gone";
    int x = 0, y = 0;
    Get_Hint_Page_Position(&x, &y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 20);
    // No hint page is installed: its lines go to the host's box.
    drawn.clear();
    const std::size_t boxes = Host_Log().messages.size();
    Output_Message_in_Mode(kMessageToHintPage, "Zeile");
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(Host_Log().messages.size(), boxes + 1);
    symbolCalls = 0;
    Open_Message_List();
    Collect_Message("Frage");
    Script_Begin();
    Script_Answer(1);
    Ask_Message_List_Yes();
    Script_End();
    EXPECT_EQ(symbolCalls, 0) << "the host's own symbol call again";

    EXPECT_EQ(activityCellIndex, -1);
    EXPECT_EQ(Take_Activity_Cell(cellDisabled), &activityCells[0]);
    EXPECT_EQ(activityCellAlways, 1);
    EXPECT_EQ(activityCellNever, 0);
    EXPECT_EQ(Get_Grade_Record_Functions().initConcrete, nullptr);
}

} // namespace
