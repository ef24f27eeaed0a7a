/*
 * Runs the hint dialog, the hint page, message lists shown by mode, the progress window and the
 * wait box against a scripted host. Lines are collected into the current message list, and the key
 * presses and clicks that answer a dialog are queued before the call that runs it, because that
 * call does not return until the dialog has ended. The tests then read the result from the
 * dialog's measurements, the last sheet, the items of a view area, the host log or the recorded
 * drawing calls.
 */
#include <gtest/gtest.h>

#include "host/messages.h"
#include "host/testing.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/widgets/labels.h"
#include "host/base/cp850.h"
#include "support/dialog/widget_fixture.h"
#include "support/support.h"

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

class HintDialogTest : public WidgetTest {
  protected:
    // The base set-up has to run first. The list is opened last and so becomes the current one,
    // which is where Collect puts its lines.
    void SetUp() override {
        WidgetTest::SetUp();
        Set_Message_Echo(false);
        list = Open_Message_List();
        Set_Message_List_Title(list, "Hinweise");
    }
    // The line goes in as an argument of "%s", so a percent sign in it, as in "a%d", is stored as
    // text and not read as a format.
    void Collect(const std::string &line) { Collect_Message("%s", line.c_str()); }
    int list = -1;
};

TEST_F(HintDialogTest, HeightFollowsTheLinesAndTheCheckBox) {
    Collect("erste Zeile");
    Collect("^bzweite Zeile");
    Collect("dritte Zeile");
    Script_Sheet_Press(kDialogCancelId); // "Weiter"
    EXPECT_EQ(Ask_Hint_Suppression(), 1) << "left unticked";
    EXPECT_EQ(Get_Hint_Dialog_Spec()->contentHeight, 118);
    EXPECT_EQ(Get_Hint_Dialog_Spec()->type, 1);
    // The widest line without its prefix, but never narrower than the check box row.
    EXPECT_EQ(Get_Hint_Width(), std::max(Get_Label_Width("zweite Zeile", kDialogFont) + 40, 245 + 40));
    Script_Sheet_Press(kDialogCancelId);
    Show_Message_List(list, kMessageToHintPage);
    // The same three lines took 118 with the check box and take 98 here, so the check box row
    // accounts for 20.
    EXPECT_EQ(Get_Hint_Dialog_Spec()->contentHeight, 98);
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToHintPage) << "the dialog leaves mode 4";
    EXPECT_EQ(Last_Sheet("Hinweise")->title, "Hinweise");
}

TEST_F(HintDialogTest, WideLinesCapTheWidthWithASlider) {
    Collect(std::string(100, 'w'));
    Script_Sheet_Press(kDialogCancelId);
    Show_Message_List(list, kMessageToHintPage);
    // A hundred wide letters need more than the 800 at which the width stops, so the sheet gets
    // one horizontal slider for the rest.
    EXPECT_EQ(Get_Hint_Width(), 800);
    const SheetRecord *sheet = Last_Sheet("Hinweise");
    int sliders = 0;
    for (const SheetItem &i : sheet->items)
        sliders += i.kind == SheetItemKind::HSlider;
    EXPECT_EQ(sliders, 1);
}

TEST_F(HintDialogTest, NothingIsShownWithoutAList) {
    // With the list closed no dialog runs, which is why no press is scripted. The answer is then
    // 1, the same as for a box left unticked.
    Close_Message_List(list);
    EXPECT_EQ(Ask_Hint_Suppression(), 1);
    EXPECT_EQ(Show_Hint_with_Check_Box("Nicht mehr zeigen"), 0);
    Disable_Messages();
    EXPECT_EQ(Ask_Hint_Suppression(), 1);
    Enable_Messages();
}

TEST_F(HintDialogTest, HintPageDrawsLinesWithTheirMarks) {
    // The drawer must be in place before the first line is put out; without one, hint page lines
    // go to the host box and no text items appear.
    Install_Hint_Page_Drawer();
    Set_Message_Output_Mode(kMessageToHintPage);
    Output_Message("^2kurz");
    // The literal is split after \xCE because a hex escape takes in all hex digits that follow,
    // and C and 7 would become part of it.
    Output_Message("%s", ("rot: \xCE"
                          "C7 Fehler\xCE"
                          "r!"));
    std::vector<const ViewItem *> texts = Items(kItemText);
    // One item comes from the first message and three from the second, which is cut at its marks
    // into "rot: ", "Fehler" and "!".
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_STREQ(texts[0]->text, "kurz");
    EXPECT_EQ(texts[0]->x0, 15);
    EXPECT_EQ(texts[0]->y0, 20);
    EXPECT_EQ(texts[1]->y0, 28) << "a half line after ^2";
    EXPECT_STREQ(texts[2]->text, "Fehler");
    EXPECT_EQ(texts[2]->colour, 7);
    // A piece starts where the one before it ends: the left margin of 15 plus the width of "rot:
    // ".
    EXPECT_EQ(texts[2]->x0, 15 + Get_Label_Width("rot: ", kDialogFont));
    EXPECT_STREQ(texts[3]->text, "!");
}

TEST_F(HintDialogTest, ListsShownByModeDropPrefixes) {
    Collect("^bWARNUNG: a%d");
    Collect("zweite");
    Set_Message_List_Symbol(list, 3);
    Show_Message_List(list, kMessageToHost);
    ASSERT_FALSE(Host_Log().messages.empty());
    EXPECT_EQ(Host_Log().messages.back().lines, (std::vector<std::string>{"WARNUNG: a%d", "zweite"}));
    EXPECT_EQ(Host_Log().messages.back().symbol, 3);
    // The count is taken first so that the next call is shown to add exactly one message; the text
    // alone would also match the message already there.
    const std::size_t shownBefore = Host_Log().messages.size();
    Show_Current_Message_List(kMessageToHost); // the list last opened
    ASSERT_EQ(Host_Log().messages.size(), shownBefore + 1);
    EXPECT_EQ(Host_Log().messages.back().lines, (std::vector<std::string>{"WARNUNG: a%d", "zweite"}));
    kvo::test::TempDir dir;
    const std::string path = dir.file("liste.oli");
    std::FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    Write_Message_List_to_Oli(f);
    // The file is closed before it is read back, since buffered output may not have reached the
    // disk until then.
    std::fclose(f);
    const std::string written = kvo::test::Read_File(path);
    // The written file keeps the "^b" prefix that the host box drops. The literal is split because
    // b is a hex digit and would be drawn into the escape.
    EXPECT_NE(written.find("\xCE"
                           "b^bWARNUNG: a%d"),
              std::string::npos);
}

TEST_F(WidgetTest, ProgressWindowBars) {
    ProgressWindowDef def;
    Init_Progress_Definition(&def, 9);
    EXPECT_EQ(def.barCount, kProgressWindowBars) << "at most five bars";
    EXPECT_EQ(def.width, -1);
    // Two bars are used but just the first gets a maximum, so the second can show that stepping a
    // bar without one leaves its value at 0.
    def.barCount = 2;
    def.width = 264;
    std::snprintf(def.title, sizeof def.title, "Berechnung");
    std::snprintf(def.bars[0].caption, sizeof def.bars[0].caption, "Lastfall");
    def.bars[0].maximum = 100;
    Open_Progress_Window(&def);
    ASSERT_EQ(Is_Progress_Window_Open(), 1);
    Step_Progress(1);
    EXPECT_EQ(Get_Progress_Value(1), 0) << "a bar without maximum does not step";
    Step_Progress(5);
    // Index 5 lies past the last of the five bars: the step is ignored and the value reads as -1.
    EXPECT_EQ(Get_Progress_Value(5), -1);
    Set_Progress_Text(7, "ignored");
    Set_Progress_Value(0, 50);
    Set_Progress_Text(0, std::string(300, 't').c_str()); // cut to its buffer
    const int progressArea = Get_Progress_Window_Area();
    // The filled part is looked for by its corners. It runs from x 22 to 122, which is 100 px for
    // 50 of 100, so a full bar would be 200 px long.
    bool found = false;
    for (const ViewItem *i = Get_View_Area(progressArea)->first; i; i = i->next)
        found =
            found || (i->type == kItemRectangle && i->x0 == 22 && i->y0 == 39 && i->x1 == 122 && i->y1 == 50);
    EXPECT_TRUE(found) << "50 of 100 in a window 264 wide: 100 px";
    // The area and its items are fetched anew on each call because steps and new maxima change
    // what is drawn. Items without text are passed over before the comparison, which must not get
    // a null pointer.
    auto shown = [&](const std::string &text) {
        for (const ViewItem *i = Get_View_Area(Get_Progress_Window_Area())->first; i; i = i->next)
            if (i->text && text == i->text) return true;
        return false;
    };
    Step_Progress_with_Text(0, "Lastfall 51");
    EXPECT_EQ(Get_Progress_Value(0), 51);
    EXPECT_TRUE(shown("Lastfall 51"));
    EXPECT_TRUE(shown("51 von 100"));
    Set_Progress_Maximum(0, 10); // a new count starts from nothing
    EXPECT_EQ(Get_Progress_Value(0), 0);
    EXPECT_TRUE(shown("0 von 10"));
    Clear_Progress_Bar(0);
    // Clearing sets the maximum to -1, which puts the bar in the state of one that never had a
    // maximum: the step that follows does not count.
    EXPECT_EQ(Get_Progress_Maximum(0), -1);
    Step_Progress_with_Text(0, "danach");
    EXPECT_EQ(Get_Progress_Value(0), 0) << "a cleared bar does not step";
    EXPECT_FALSE(shown("0 von 10"));
    Close_Progress_Window();
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    // Switched off, the window does not open until switched on again.
    Disable_Progress_Windows();
    Open_Progress_Window(&def);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    Enable_Progress_Windows();
    Open_Progress_Window(&def);
    EXPECT_EQ(Is_Progress_Window_Open(), 1);
    Close_Progress_Window();
}

TEST_F(WidgetTest, WaitBoxStartsAndStopsTheAnimation) {
    // An update while no box is shown must not open one.
    Update_Wait_Box_Printf("Schritt %d", 1);
    EXPECT_EQ(Is_Wait_Box_Shown(), 0);
    // The whole screen is kept here so that it can be compared pixel by pixel after the box is
    // hidden.
    const auto before = kvo::host::Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Show_Wait_Box_Printf("Schritt %d von %d", 1, 3);
    EXPECT_EQ(Is_Wait_Box_Shown(), 1);
    EXPECT_EQ(Is_Message_Shown(), 1) << "the box shows while the program goes on";
    EXPECT_TRUE(kvo::host::Host_Log().messages.back().modeless);
    EXPECT_EQ(Is_Wait_Animation_Running(), 1);
    int x = 0, y = 0;
    Get_Wait_Animation_Position(&x, &y);
    EXPECT_EQ(x, NPIXEL_X / 2 - 48);
    EXPECT_EQ(y, NPIXEL_Y / 2 - 62);
    Update_Wait_Box_Printf("Schritt %d von %d", 2, 3);
    // One of the two calls belongs to showing the box, the other to updating its text.
    EXPECT_EQ(Count_Prefix("pxBTxt 640 565 640 565 210"), 2) << "the text line under the animation";
    Hide_Wait_Box();
    EXPECT_EQ(Is_Wait_Animation_Running(), 0);
    EXPECT_EQ(Is_Message_Shown(), 0);
    EXPECT_TRUE(kvo::host::Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1) == before)
        << "the screen under the box is back";
    // The calls of the first hide are dropped, so whatever is recorded after this comes from the
    // second one.
    Clear_Calls();
    Hide_Wait_Box();
    EXPECT_TRUE(Calls().empty()) << "the second hide stops nothing";
}

} // namespace

namespace {

using namespace kvo::host;

// Stands on the plain widget fixture, so the test opens its own list and gives it no title. That
// is why its sheet is looked up under an empty title.
class HintTickTest : public kvo::test::WidgetTest {};

TEST_F(HintTickTest, TickingTheBoxAsksNotToShowTheHintAgain) {
    Set_Message_Echo(false);
    const int list = Open_Message_List();
    Collect_Message("%s", "Die Bewehrung wurde gekappt");
    // A first run shows where the page area and the box are.
    Script_Sheet_Press(kDialogCancelId);
    ASSERT_EQ(Ask_Hint_Suppression(), 1);
    const SheetItem *escape = Find_Sheet_Item(*Last_Sheet(""), kDialogEscapeId, SheetItemKind::EscapeArea);
    ASSERT_NE(escape, nullptr);
    // The check box row is 245 wide and centred in the dialog, then moved right by the margin of
    // 20. At the smallest width of 285 this gives 20 + 20 = 40.
    const int boxX = static_cast<int>(std::lround((Get_Hint_Width() - 245) / 2.0)) + 20;
    // The top margin is 20, the single hint line takes 16 and the box follows 25 further down, at
    // 61. A second line in the list would move it.
    const int boxY = 20 + 16 + 25;
    // The three inputs are used up in this order: the press on the page area, the click that ticks
    // the box, and the press that ends the dialog. With the last one ahead of the click, the box
    // would stay unticked.
    Script_Sheet_Press(kDialogEscapeId);
    Script_Click(escape->x0 + boxX - 12, escape->y0 + boxY - 4);
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Ask_Hint_Suppression(), 0) << "ticked: not again";
    Close_Message_List(list);
}

} // namespace
