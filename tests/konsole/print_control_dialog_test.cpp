// Scripted sessions of the print-control sheet from the main dialog's tool
// bar on the recorder, through the program's entry with the real pages: the
// options ticked on the page reach the input file and the print list of the
// following save; the remarks typed in their editor are kept, and a second,
// cancelled edit leaves them as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/events.h"
#include "host/pixels.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
namespace host = kvo::host;

using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;

class PrintControlDialog : public kvo::dialogtest::PagesRun {
  protected:
    // The tool bar's "Druckeinstellung" button (the third of the bar at the top right).
    static void Open_Print_Control() { Toolbar_Click(2); }
    // A click on the check box, radio or button whose text starts at (x, y)
    // of the page: the sheet is 380 x 585 around the screen centre, its view
    // area 10 pixels in from the left and 42 down.
    static void Page_Click(int x, int y) {
        const int ox = NPIXEL_X / 2 - 190 + 10, oy = NPIXEL_Y / 2 - 292 + 42;
        host::Script_Mouse_Move(ox + x - 10, oy + y - 3);
        host::Script_Click(ox + x - 10, oy + y - 3);
    }
    static void Save_And_End() { End(true); }
    // The remarks editor is 600 x 400 around the screen centre.
    static void Remarks_Editor_Origin(int *x, int *y) {
        *x = NPIXEL_X / 2 - 300 + 5;
        *y = NPIXEL_Y / 2 - 200 + 34;
    }
    PositionModel Saved() {
        PositionModel saved{};
        std::FILE *in = std::fopen(Input().c_str(), "r");
        EXPECT_NE(in, nullptr);
        if (in) {
            EXPECT_EQ(Read_Position_File(in, &saved, 0), 0);
            std::fclose(in);
        }
        return saved;
    }
};

TEST_F(PrintControlDialog, OptionsTickedOnThePageReachTheSavedPrintList) {
    ASSERT_EQ(positionModel.printControl.printRegulations, 0); // nothing loaded yet
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Open_Print_Control();
        Page_Click(55, 179);         // "Vorschriften" off
        Page_Click(55, 238);         // "ausführlich"
        Page_Click(55, 157);         // "Parameter des nationalen Anhangs" on
        host::Script_Sheet_Press(8); // OK
        Save_And_End();
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
    const host::SheetRecord *sheet = host::Last_Sheet("Ausdrucksteuerung");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->x1 - sheet->x0 + 1, 380);
    EXPECT_EQ(sheet->y1 - sheet->y0 + 1, 585);
    PositionModel saved = Saved();
    EXPECT_EQ(saved.printControl.printRegulations, 0);
    EXPECT_EQ(saved.printControl.printAnnexParameters, 1);
    EXPECT_EQ(saved.printControl.resultMode, kResultModeDetailed);
    EXPECT_EQ(saved.printControl.printGraphic, 1); // untouched
    Free_Position_Model(&saved);
    ASSERT_TRUE(File_Exists(Print_List()));
    const std::string list = Read_File(Print_List());
    EXPECT_EQ(list.find("Vorschriften"), std::string::npos);
}

TEST_F(PrintControlDialog, TypedRemarksAreKeptAndACancelledEditLeavesThem) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Open_Print_Control();
        Page_Click(55, 47); // "Vorbemerkungen"
        int ox = 0, oy = 0;
        Remarks_Editor_Origin(&ox, &oy);
        host::Script_Click(ox + 100, oy + 100); // into the text box
        host::Script_Key(KVO_KEY_CTRL_HOME);
        for (char c : std::string("Lager nach Zulassung. "))
            host::Script_Key(static_cast<unsigned char>(c));
        host::Script_Click(ox + 300, oy + 30); // outside the box: editing ends
        host::Script_Click(ox + 560, oy + 30); // "bestätigen"
        Page_Click(55, 47);                    // again, and then the window's close button
        host::Script_Sheet_Press(2);
        host::Script_Sheet_Press(9); // break: the edits stay all the same
        Save_And_End();
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
    PositionModel saved = Saved();
    ASSERT_NE(saved.printControl.preliminaryRemarks, nullptr);
    // The sample's remarks with the typed words before them.
    EXPECT_STREQ(saved.printControl.preliminaryRemarks,
                 "Lager nach Zulassung. Konsole an der Innenst\x81tze B2, Lager aus Elastomer.");
    Free_Position_Model(&saved);
    const std::string list = Read_File(Print_List());
    EXPECT_NE(list.find("Vorbemerkungen"), std::string::npos);
    EXPECT_NE(list.find("Zulassung"), std::string::npos);
    EXPECT_NE(list.find("Vorschriften"), std::string::npos); // the sample prints them
    int editors = 0;
    for (const host::SheetRecord &sheet : host::Host_Log().sheets)
        if (sheet.title == "Vorbemerkungen") ++editors;
    EXPECT_EQ(editors, 2);
}

} // namespace
