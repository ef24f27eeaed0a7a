// The selection sheet with scripted picks, the long-name cut and the start
// of the annex editor tool.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "annex_tree.h"
#include "foundation/text.h"
#include "host/testing.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "nad/nad_selection.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;

class SelectionSheet : public AnnexTree {
  protected:
    void SetUp() override {
        AnnexTree::SetUp();
        std::filesystem::create_directories(dram() + "/NADS");
        static AnnexRecord a;
        a = AnnexRecord{};
        Reset_Annex_Record(&a);
        a.flagIndex = 3;
        std::snprintf(a.name, sizeof a.name, "Buero Nord");
        a.ec2.cotThetaMax = 2.0;
        ASSERT_EQ(Save_User_Annex(1, &a), 0);
        Activate_Annex_By_Name("Deutschland");
    }
};

constexpr int kRow = 100; // id of list row 0

TEST_F(SelectionSheet, PickAndOkLoadsTheUserAnnex) {
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(kRow + 2); // the user annex
    kvo::host::Script_Sheet_Press(2);        // OK
    EXPECT_EQ(Open_Annex_Selection(), 1);
    kvo::host::Script_End();
    EXPECT_STREQ(Get_Active_Annex_Name(), "Buero Nord");
    EXPECT_EQ(Get_Active_EC2_Annex()->cotThetaMax, 2.0);
    EXPECT_EQ(Get_Active_Annex_Flag_Index(), 3);
    const auto &sheet = kvo::host::Host_Log().sheets.back();
    EXPECT_EQ(sheet.title, "Nationale Anwendungsdokumente");
    EXPECT_EQ(sheet.x1 - sheet.x0, 290);
    EXPECT_EQ(sheet.y1 - sheet.y0, 289);
}

TEST_F(SelectionSheet, PickAndBreakRestoresThePreviousAnnex) {
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(kRow + 2);
    kvo::host::Script_Sheet_Press(3); // break
    EXPECT_EQ(Run_Annex_Selection_Sheet(), 1);
    kvo::host::Script_End();
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 1);
}

TEST_F(SelectionSheet, LongNamesAreCutToTheRowWidth) {
    // Fixed font of 8 px: 180 px hold 22 characters, so 19 of the name and "...".
    EXPECT_EQ(std::string(Get_Annex_List_Display_Name("Ingenieurgemeinschaft Nord-Ost")),
              "Ingenieurgemeinscha...");
    EXPECT_LE(Get_Text_Width_Px(Get_Annex_List_Display_Name(std::string(80, 'W').c_str())), 180);
    EXPECT_STREQ(Get_Annex_List_Display_Name("Deutschland"), "Deutschland");
}

int flagRowDrawn = -1;

TEST_F(SelectionSheet, FlagRowsComeFromTheFlagIndexClampedToThePicture) {
    annexBitmapDrawer = [](const char *, int, int sy, int, int, int, int, int, int, int, int) {
        flagRowDrawn = sy;
    };
    Draw_Active_Annex_Flag(0, 0);
    EXPECT_EQ(flagRowDrawn, 19 * 18);        // "Deutschland": row 18, rows 19 px apart
    Draw_Annex_Flag_Icon(0, 0, 0, 0, 0, 25); // beyond the picture: the row of "lokale Definitionen"
    EXPECT_EQ(flagRowDrawn, 19 * 17);
    Draw_Annex_Flag_Icon(0, 0, 0, 0, 0, -4);
    EXPECT_EQ(flagRowDrawn, 0);
    annexBitmapDrawer = nullptr;
}

TEST_F(SelectionSheet, EditorToolGetsItsArgumentVector) {
    // A stand-in editor that records its arguments, one per line.
    const std::string tool = exec() + "/Tirolex";
    kvo::test::Write_File(
        tool, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    chmod(tool.c_str(), 0755);
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(4);
    kvo::host::Script_Sheet_Press(2);
    Run_Annex_Selection_Sheet();
    kvo::host::Script_End();
    EXPECT_EQ(kvo::test::Read_File(exec() + "/args.txt"), "Deutschland\n");
}

} // namespace
