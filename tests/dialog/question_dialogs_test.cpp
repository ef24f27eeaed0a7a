/*
 * Opens the end question and the general question box against scripted input and checks what they
 * return and how they are laid out. Tests that open a dialog queue their presses, clicks or keys
 * first, because the call returns only once one of them has ended it, and then read the logged
 * sheet. The geometry functions are also called directly, without opening anything.
 */
#include "dialog/question_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog/view_area.h"
#include "support/dialog/layout_walk.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

// The literal coordinates below rest on a 1024 x 768 screen, whose centre is (512, 384).
class QuestionDialogs : public kvo::test::OnScreen1024<ToolkitTest> {
  protected:
    static bool Has_Button(const SheetRecord &sheet, int id) {
        return Find_Sheet_Item(sheet, id, SheetItemKind::Button) != nullptr;
    }
};

TEST_F(QuestionDialogs, FinishDialogOnATypicalScreen) {
    Script_Sheet_Press(1);
    EXPECT_EQ(Ask_Finish_Editing(), -1);
    const SheetRecord *sheet = Last_Sheet("BEARBEITUNG BEENDEN");
    ASSERT_NE(sheet, nullptr);
    // 260 x 155 px centred on the screen, content 240 x 70 without slider.
    EXPECT_EQ(sheet->x0, 512 - 130);
    // Sheet corners are inclusive: 382 to 641 is 260 px and 307 to 461 is 155 px, while the
    // content's size further down is a plain difference.
    EXPECT_EQ(sheet->x1, 512 + 129);
    EXPECT_EQ(sheet->y0, 384 - 77);
    EXPECT_EQ(sheet->y1, 384 - 77 + 154);
    const SheetItem *escape = Find_Sheet_Item(*sheet, 20, SheetItemKind::EscapeArea);
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->x1 - escape->x0, 240);
    EXPECT_EQ(escape->y1 - escape->y0, 70);
    EXPECT_TRUE(Has_Button(*sheet, 1));
    EXPECT_TRUE(Has_Button(*sheet, 2));
}

TEST_F(QuestionDialogs, TheEndQuestionsTextsClearEachOtherAndTheirGlyphs) {
    // Counted before the opening, so that it is the index of the first sheet this test logs.
    const std::size_t from = Host_Log().sheets.size();
    kvo::host::Record_Drawing(true);
    Script_Sheet_Press(1);
    EXPECT_EQ(Ask_Finish_Editing(), -1);
    kvo::host::Record_Drawing(false);
    for (const std::string &f : kvo::layouttest::Check_Recorded_Sheets("end question", from))
        ADD_FAILURE() << f;
}

TEST_F(QuestionDialogs, FinishDialogOnALowScreenGetsASlider) {
    // The box is 174 - 20 = 154 px high and its frame takes 85, which leaves 69 for a content of
    // 70. The slider's 17 px come off the width, 240 - 17 = 223. One more screen row gives 70 and
    // needs no slider.
    NPIXEL_Y = 174;
    const DialogGeometry g = Finish_Dialog_Geometry(512, 87, 127);
    EXPECT_EQ(g.slider, 17);
    EXPECT_EQ(g.contentHeight, 69);
    EXPECT_EQ(g.y1 - g.y0 + 1, 154) << "the screen height but 20 px";
    EXPECT_EQ(g.contentWidth, 223);
    NPIXEL_Y = 175;
    EXPECT_EQ(Finish_Dialog_Geometry(512, 87, 127).slider, 0);
    // Application 166 has three choices and a taller sheet.
    NPIXEL_Y = 768;
    const DialogGeometry tall = Finish_Dialog_Geometry(512, 384, 166);
    EXPECT_EQ(tall.y1 - tall.y0 + 1, 195);
    EXPECT_EQ(tall.contentHeight, 110);
}

TEST_F(QuestionDialogs, FinishDialogReturnsTheChosenRadio) {
    // The content area's window starts at (x0 + 10, y0 + 40) = (392, 347): the
    // second radio item (40, 56) sits at (432, 403).
    Script_Click(440, 400);
    Script_Sheet_Press(2);
    EXPECT_EQ(Ask_Finish_Editing(), 0);
    // The choice starts at 1 on every opening.
    Script_Sheet_Press(2);
    EXPECT_EQ(Ask_Finish_Editing(), 1);
}

TEST_F(QuestionDialogs, DialogReopensWhereTheUserLeftIt) {
    Script_Sheet_Move(30, 40);
    Script_Sheet_Press(1);
    EXPECT_EQ(Ask_Finish_Editing(), -1);
    // The second opening has no move of its own, so its offset from (382, 307) can come only from
    // the first.
    Script_Sheet_Press(1);
    EXPECT_EQ(Ask_Finish_Editing(), -1);
    const SheetRecord *sheet = Last_Sheet("BEARBEITUNG BEENDEN");
    EXPECT_EQ(sheet->x0, 382 + 30);
    EXPECT_EQ(sheet->y0, 307 + 40);
}

// Escape closes the topmost box wherever the pointer rests, also over its
// content; the end question opened without a choice ends nothing on OK.
TEST_F(QuestionDialogs, EscapeWithThePointerOverTheContentBreaks) {
    const DialogGeometry g = Question_Box_Geometry(NPIXEL_X / 2, NPIXEL_Y / 2, 300, 100);
    Script_Mouse_Move(g.x0 + 60, g.y0 + 70);
    Script_Key(KVO_KEY_ESCAPE);
    EXPECT_EQ(Show_Question_Box(1, 300, 100, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);

    Open_Next_Finish_Without_Choice();
    Script_Sheet_Press(2);  // OK without a choice: the question stays
    Script_Click(440, 400); // "beenden ohne zu speichern" (see above)
    Script_Sheet_Press(2);
    EXPECT_EQ(Ask_Finish_Editing(), 0);
    Script_Sheet_Press(2);
    EXPECT_EQ(Ask_Finish_Editing(), 1) << "the next opening has its first choice again";
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

void Add_Hint(int area, int x, int *y, void *data) {
    Add_View_Text(area, x, *y, static_cast<const char *>(data), 0x1000, 0, 0);
    *y += 20;
}

TEST_F(QuestionDialogs, QuestionBoxSizesAndModes) {
    // A width of 2000 is cut to the screen less 20 px for the box, 1004, and less another 20 for
    // the content, 984; the height is 100 + 85.
    const DialogGeometry wide = Question_Box_Geometry(512, 384, 2000, 100);
    EXPECT_EQ(wide.contentWidth, 984);
    EXPECT_EQ(wide.x1 - wide.x0 + 1, 1004);
    EXPECT_EQ(wide.y1 - wide.y0 + 1, 185);
    EXPECT_EQ(wide.slider, 0);
    char hint[] = "Mehr als 20 Lastfaelle";
    struct Case {
        int mode;
        int press;
        const char *title;
        bool ok;
        int result;
    };
    // Modes 0 and 1 have an OK button (2); modes -1 and 2 have none, so they are ended with button
    // 1 and answer 0.
    const Case cases[] = {{-1, 1, "Info", false, 0},
                          {0, 2, "Nachfrage", true, 1},
                          {1, 1, "Nachfrage", true, 0},
                          {2, 1, "Nachfrage", false, 0}};
    for (const Case &c : cases) {
        Script_Sheet_Press(c.press);
        EXPECT_EQ(Show_Question_Box(c.mode, 390, 115, c.mode == 0 ? "HILFE" : nullptr, hint, Add_Hint),
                  c.result)
            << c.mode;
        const SheetRecord *sheet = Last_Sheet(c.title);
        ASSERT_NE(sheet, nullptr) << c.mode;
        EXPECT_EQ(Has_Button(*sheet, 2), c.ok) << c.mode;
        // The help item is demanded in mode 0 alone, the one case that passes a help name; for the
        // others the condition already holds.
        EXPECT_EQ(Find_Sheet_Item(*sheet, 0, SheetItemKind::Help) != nullptr || c.mode != 0, true);
    }
}

} // namespace
