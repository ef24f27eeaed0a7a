// Application scan, parameter relevance, the EC2 row flags and the display
// options sheet.
#include <gtest/gtest.h>

#include "support/dialog/layout_walk.h"

#include <filesystem>
#include <string>
#include <utility>

#include "host/testing.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "support/nad/annex_tree.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;

class ApplicationScan : public AnnexTree {
  protected:
    void Describe(const std::string &directory, int number, const std::string &text) {
        std::filesystem::create_directories(exec() + "/" + directory);
        char name[32];
        std::snprintf(name, sizeof name, "/APP%04d.DEF", number);
        kvo::test::Write_File(exec() + "/" + directory + name, text);
    }
    // "#NADS -1" with the EC2 mask string and "0" for every other Eurocode.
    std::string Masks(const std::string &ec2) { return "#NADS -1\n0 0 " + ec2 + " 0 0 0 0 0 0 0\n"; }
    int Flag_Count() {
        Set_EC2_Row_Flags();
        int n = 0;
        for (int f : ec2RowFlags)
            n += f;
        return n;
    }
};

TEST_F(ApplicationScan, WithoutDescriptionEveryParameterCounts) {
    Scan_Application_Annex_Masks();
    EXPECT_EQ(Get_Application_Count(), 0);
    EXPECT_EQ(Is_Annex_Param_Shown(2, 17), 1);
    EXPECT_EQ(Flag_Count(), 33);
}

TEST_F(ApplicationScan, BitMaskAloneKeepsTheBasicRows) {
    Describe("KALD", 127,
             "#NADS 4\n#NAME\n\xAEkald\xAF\n#SERVICE\n\xAE"
             "Konsole\xAF\n");
    Scan_Application_Annex_Masks();
    ASSERT_EQ(Get_Application_Count(), 1);
    const ApplicationEntry *e = Get_Application_Entry(0);
    EXPECT_STREQ(e->programName, "KALD");
    EXPECT_STREQ(e->service, "Konsole");
    EXPECT_EQ(e->eurocodeMask, 4);
    EXPECT_EQ(e->hasMasks, 0);
    EXPECT_EQ(Find_Current_Application(), 127);
    // An entry without mask strings: positions 0, 2 and 30 only.
    EXPECT_EQ(Flag_Count(), 3);
    EXPECT_EQ(ec2RowFlags[0] + ec2RowFlags[2] + ec2RowFlags[30], 3);
}

TEST_F(ApplicationScan, MaskStringsDecideEachPosition) {
    struct Case {
        std::string ec2;
        int shown[5]; // positions 0 to 4
        int flags;    // number of EC2 row flags
    } cases[] = {
        {"1110", {1, 1, 1, 0, 0}, 4}, // 0, 1, 2 and 30 added
        {"0", {1, 1, 1, 1, 1}, 33},   // no EC2 mask: every position counts
        {"1", {1, 0, 0, 0, 0}, 2},    // mask "1": position 0, and 30
        {"00", {0, 0, 0, 0, 0}, 1},   // hides every position: 30 only
    };
    for (const auto &c : cases) {
        Reset_National_Annex_State();
        Describe("KALD", 127, Masks(c.ec2));
        Scan_Application_Annex_Masks();
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(Is_Annex_Param_Shown(2, p), c.shown[p]) << c.ec2 << " " << p;
        EXPECT_EQ(Is_Annex_Param_Shown(12, 3), 1);
        EXPECT_EQ(Flag_Count(), c.flags) << c.ec2;
        EXPECT_EQ(ec2RowFlags[30], 1) << c.ec2;
    }
}

// Each named row reads the character of its position in the program's EC2
// mask; positions and meanings as listed for the annex's EC2 parameters.
TEST_F(ApplicationScan, NamedRowsReadTheirPositionOfTheMask) {
    struct Case {
        EC2Row row;
        int position;
    } cases[] = {
        {EC2Row::PartialFactors, 0}, {EC2Row::AlphaCt, 3},  {EC2Row::ConcreteCover, 6},  {EC2Row::Shear, 10},
        {EC2Row::Joints, 16},        {EC2Row::Fatigue, 17}, {EC2Row::ColumnMinimum, 25}, {EC2Row::Fire, 27},
        {EC2Row::FireBeams, 29},     {EC2Row::Bridges, 31}, {EC2Row::Imperfection, 32},
    };
    for (const Case &c : cases) {
        Reset_National_Annex_State();
        std::string ec2(33, '0');
        ec2[c.position] = '1';
        Describe("KALD", 127, Masks(ec2));
        Scan_Application_Annex_Masks();
        // Without the bridges the program works with EN 1992-1-1.
        EXPECT_EQ(Flag_Count(), c.row == EC2Row::Bridges ? 1 : 2) << c.position;
        EXPECT_TRUE(EC2_Row_Shown(c.row)) << c.position;
        EXPECT_EQ(EC2_Row_Shown(EC2Row::Buildings), c.row != EC2Row::Bridges) << c.position;
    }
}

TEST_F(ApplicationScan, GroupTextReplacesTheServiceAndNamesDefaultToTheFolder) {
    Describe("stahl", 200, "#NADS 8\n#GROUP\nskipped line\n\xAEStahlbau\xAF\n");
    Describe("junk", 0, "#NADS 4\n");   // number 0: not taken
    Describe("none", 201, "#NADS 0\n"); // no Eurocode: not taken
    Scan_Application_Annex_Masks();
    ASSERT_EQ(Get_Application_Count(), 1);
    EXPECT_STREQ(Get_Application_Entry(0)->programName, "STAHL");
    EXPECT_STREQ(Get_Application_Entry(0)->service, "Stahlbau");
}

TEST_F(ApplicationScan, OptionsSheetLabelsClearEachOtherAndTheButtons) {
    Describe("KALD", 127, Masks("1"));
    Scan_Application_Annex_Masks();
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(2);
    Run_Annex_Display_Options_Sheet();
    kvo::host::Script_End();
    ASSERT_FALSE(kvo::host::Host_Log().sheets.empty());
    for (const std::string &f :
         kvo::layouttest::Host_Sheet_Faults(kvo::host::Host_Log().sheets.back(), "display options"))
        ADD_FAILURE() << f;
}

// The sheet reopens where the user moved it, and after the annex reset (a
// new start in the same process) in the screen's middle again.
TEST_F(ApplicationScan, OptionsSheetReopensWhereLeftUntilTheAnnexReset) {
    Describe("KALD", 127, Masks("1"));
    auto open_at = [this](int dx, int dy) {
        Scan_Application_Annex_Masks();
        kvo::host::Script_Begin();
        if (dx || dy) kvo::host::Script_Sheet_Move(dx, dy);
        kvo::host::Script_Sheet_Press(1);
        Run_Annex_Display_Options_Sheet();
        kvo::host::Script_End();
        const kvo::host::SheetRecord &sheet = kvo::host::Host_Log().sheets.back();
        return std::pair{sheet.x0, sheet.y0};
    };
    const auto first = open_at(30, 40);
    EXPECT_EQ(open_at(0, 0), std::pair(first.first + 30, first.second + 40));
    Reset_National_Annex_State();
    EXPECT_EQ(open_at(0, 0), first);
}

TEST_F(ApplicationScan, OptionsSheetSwitchesBetweenAllRulesAndOneProgram) {
    Describe("KALD", 127, Masks("1"));
    Scan_Application_Annex_Masks();
    EXPECT_EQ(Is_Annex_Param_Shown(2, 1), 0);
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(20); // all rules
    kvo::host::Script_Sheet_Press(2);  // ok
    EXPECT_EQ(Run_Annex_Display_Options_Sheet(), 1);
    EXPECT_EQ(Is_Annex_Param_Shown(2, 1), 1);
    kvo::host::Script_Sheet_Press(21);  // optimise for ...
    kvo::host::Script_Sheet_Press(100); // ... the first program
    kvo::host::Script_Sheet_Press(1);   // abbrechen: nothing changes
    EXPECT_EQ(Run_Annex_Display_Options_Sheet(), 0);
    EXPECT_EQ(Is_Annex_Param_Shown(2, 1), 1);
    kvo::host::Script_End();
    const kvo::host::SheetRecord &sheet = kvo::host::Host_Log().sheets.back();
    EXPECT_EQ(sheet.title, "Darstellungsoptionen");
    // The program's service stands grey beside its button, on the caption's baseline.
    const kvo::host::SheetItem *button = nullptr;
    for (const kvo::host::SheetItem &item : sheet.items)
        if (item.kind == kvo::host::SheetItemKind::Button &&
            item.caption == Get_Application_Entry(0)->programName)
            button = &item;
    ASSERT_NE(button, nullptr);
    int services = 0;
    for (const kvo::host::SheetText &t : sheet.texts) {
        if (t.text != "(" + std::string(Get_Application_Entry(0)->service) + ")") continue;
        ++services;
        EXPECT_EQ(t.y, button->y0 + 24 / 2 + 4);
        EXPECT_EQ(t.font, 0x1000);
        EXPECT_EQ(t.mode, 1);
    }
    EXPECT_EQ(services, 1);
}

} // namespace
