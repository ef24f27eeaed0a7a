// The selection sheet with scripted picks, the long-name cut and the start
// of the annex editor tool.
#include <gtest/gtest.h>

#include "support/dialog/layout_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "nad/nad_selection.h"
#include "support/nad/annex_tree.h"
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

// A click on list row i: the list's escape area (1) ends the sheet loop, the
// click lands in row i of the list's view area at (x0 + 12, y0 + 60).
void Click_Row(int i) {
    const int x0 = NPIXEL_X / 2 - 145, y0 = NPIXEL_Y / 2 - 144;
    kvo::host::Script_Sheet_Press(1);
    kvo::host::Script_Click(x0 + 12 + 60, y0 + 60 + 5 + 25 * i + 10);
}

TEST_F(SelectionSheet, PickAndOkLoadsTheUserAnnex) {
    kvo::host::Script_Begin();
    Click_Row(2);                     // the user annex
    kvo::host::Script_Sheet_Press(2); // OK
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
    Click_Row(2);
    kvo::host::Script_Sheet_Press(3); // break
    EXPECT_EQ(Run_Annex_Selection_Sheet(), 1);
    kvo::host::Script_End();
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 1);
}

TEST_F(SelectionSheet, LongNamesAreCutToTheRowWidth) {
    // In the list's font a name of 40 characters does not fit 180 px: it is cut
    // to the longest start that fits with "...".
    const std::string name = "Ingenieurgemeinschaft Nord-Ost und West";
    const std::string shown = Get_Annex_List_Display_Name(name.c_str());
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(name.rfind(kept, 0), 0u) << "the name's start";
    Pop_RFont(0x1000);
    EXPECT_LE(Get_Text_Width_Px(shown.c_str()), 180);
    EXPECT_GT(Get_Text_Width_Px((name.substr(0, kept.size() + 1) + "...").c_str()), 180)
        << "the longest start";
    Push_RFont();
    Pop_RFont(0x1000);
    EXPECT_LE(Get_Text_Width_Px(Get_Annex_List_Display_Name(std::string(80, 'W').c_str())), 180);
    Push_RFont();
    EXPECT_STREQ(Get_Annex_List_Display_Name("Deutschland"), "Deutschland");
}

// The flag calls of the pixel log (the picture of the installation's NAD
// folder), without the file's found/missing word.
std::vector<std::string> Flag_Calls() {
    const std::string head = "pxDrawPartialTransparentDIB ", file = "/NAD/EuroFlags.bmp ";
    std::vector<std::string> calls;
    for (const std::string &call : kvo::host::Host_Log().pixelCalls) {
        const std::size_t at = call.find(file);
        if (call.rfind(head, 0) == 0 && at != std::string::npos)
            calls.push_back(call.substr(call.find(' ', at + file.size()) + 1));
    }
    return calls;
}

TEST_F(SelectionSheet, FlagRowsComeFromTheFlagIndexClampedToThePicture) {
    // Rows 19 px apart; the picture holds rows 0..19, beyond it the row of
    // "lokale Definitionen" (17). Key colour (255, 251, 240).
    struct Case {
        int flagIndex;
        const char *call;
    } cases[] = {
        {18, "0 342 26 19 1 2 3 4 201 -1 255 251 240"},
        {25, "0 323 26 19 1 2 3 4 201 -1 255 251 240"},
        {-4, "0 0 26 19 1 2 3 4 201 -1 255 251 240"},
    };
    for (const Case &c : cases) {
        kvo::host::Host_Log().pixelCalls.clear();
        Draw_Annex_Flag_Icon(1, 2, 3, 4, 201, c.flagIndex);
        EXPECT_EQ(Flag_Calls(), std::vector<std::string>{c.call}) << c.flagIndex;
    }
    // The active annex "Deutschland": its flag 25 x 19 px at the given corner.
    kvo::host::Host_Log().pixelCalls.clear();
    Draw_Active_Annex_Flag(100, 50);
    EXPECT_EQ(Flag_Calls(), std::vector<std::string>{"0 342 26 19 100 50 124 68 201 -1 255 251 240"});
    // The two other entries of the flag draw the same.
    for (void (*draw)(int, int) : {Draw_Active_Annex_Flag_2, Draw_Active_Annex_Flag_3}) {
        kvo::host::Host_Log().pixelCalls.clear();
        draw(100, 50);
        EXPECT_EQ(Flag_Calls(), std::vector<std::string>{"0 342 26 19 100 50 124 68 201 -1 255 251 240"});
    }
}

TEST_F(SelectionSheet, ListRowsShowTheirFlagsBesideTheNames) {
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(3); // break
    Open_Annex_Selection_2();         // the selection's second entry, the same sheet
    kvo::host::Script_End();
    const auto &sheet = kvo::host::Host_Log().sheets.back();
    // The list area starts at (x0 + 12, y0 + 60); row i at y + 5 + 25 i, its
    // flag at (x + 5, y + 2)-(x + 29, y + 20), without a missing picture
    // keeping the names from being drawn.
    const int x = sheet.x0 + 12, y = sheet.y0 + 60 + 5;
    const int flagRows[] = {19, 18, 3}; // EC standard, Deutschland, the user annex
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        const int top = y + 25 * i;
        expected.push_back("0 " + std::to_string(19 * flagRows[i]) + " 26 19 " + std::to_string(x + 5) + " " +
                           std::to_string(top + 2) + " " + std::to_string(x + 29) + " " +
                           std::to_string(top + 20) + " 201 -1 255 251 240");
    }
    const auto calls = Flag_Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()), expected);
    const auto &pixels = kvo::host::Host_Log().pixelCalls;
    EXPECT_NE(
        std::find(pixels.begin(), pixels.end(),
                  "pxText " + std::to_string(x + 37) + " " + std::to_string(y + 25 * 2 + 14) + " Buero Nord"),
        pixels.end());
}

TEST_F(SelectionSheet, EditorToolGetsItsArgumentVector) {
    // A stand-in editor that records its arguments, one per line.
    const std::string tool = exec() + "/Tirolex";
    kvo::test::Write_File(
        tool, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    chmod(tool.c_str(), 0755);
    // The editor's picture button in the header strip at (x0 + 12, y0 + 35): (251, 7), 9 x 7 px.
    const int x0 = NPIXEL_X / 2 - 145, y0 = NPIXEL_Y / 2 - 144;
    // Only the user's own annexes are edited: the user annex is active.
    Activate_Annex_By_Name("Buero Nord");
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(4);
    kvo::host::Script_Click(x0 + 12 + 255, y0 + 35 + 10);
    kvo::host::Script_Sheet_Press(2);
    Run_Annex_Selection_Sheet();
    kvo::host::Script_End();
    EXPECT_EQ(kvo::test::Read_File(exec() + "/args.txt"), "Buero Nord\n");
    // A shipped annex is not handed to the editor: the sheet says why and how to make one.
    Activate_Annex_By_Name("Deutschland");
    std::filesystem::remove(exec() + "/args.txt");
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(4);
    kvo::host::Script_Click(x0 + 12 + 255, y0 + 35 + 10);
    kvo::host::Script_Sheet_Press(2);
    Run_Annex_Selection_Sheet();
    kvo::host::Script_End();
    EXPECT_FALSE(std::filesystem::exists(exec() + "/args.txt"));
    const auto &note = kvo::host::Host_Log().messages.back();
    EXPECT_EQ(note.title, "Anwendungsdokumente bearbeiten");
    ASSERT_GE(note.lines.size(), 5u);
    EXPECT_EQ(note.lines[1], "und kann nicht bearbeitet werden: bearbeitet werden nur eigene Dokumente."_cp);
    // The next free number of the user's annexes (Buero Nord is number 1), with one kind of separator.
    EXPECT_EQ(note.lines[4], "nach " + dram() + "/NADS/2.NAD und ändern Sie darin"_cp);
}

// The list, selection and warning sheets as a person sees them, with the
// installed flags and buttons: no text over a line, a text, a glyph or a picture.
TEST_F(SelectionSheet, TheSelectionAndWarningSheetsAreTidy) {
    setenv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    kvo::host::Script_Begin();
    for (int sheet = 0; sheet < 2; ++sheet) { // one at a time: both stand at the screen's centre
        const std::size_t from = kvo::host::Host_Log().sheets.size();
        kvo::host::Record_Drawing(true);
        kvo::host::Script_Sheet_Press(2);
        if (sheet == 0)
            Open_Annex_Selection();
        else
            Show_Missing_Annex_Warning("Alte Festlegungen", "Deutschland");
        kvo::host::Record_Drawing(false);
        for (const std::string &f : kvo::layouttest::Check_Recorded_Sheets("annex sheets", from))
            ADD_FAILURE() << f;
    }
    kvo::host::Script_End();
    unsetenv("DATA");
}

} // namespace
