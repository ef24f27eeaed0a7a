// The active annex on a temporary runtime tree: the first getter activates
// "Deutschland" and hands out the German values; fallbacks, the warning and
// the display name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "host/base/cp850.h"
#include "support/nad/annex_tree.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "support/nad/annex_tree.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;

// The test activates nothing itself. The record is fetched first, and name, loaded flag and switch
// are read only after that call.
TEST_F(AnnexTree, FirstGetterActivatesGermanyWithTheGermanAnnexValues) {
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_Annex_Loaded(), 1);
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 1);
    // The German annex has index 18, the EC standard values have 19; later tests use the pair to
    // tell which record is in use.
    EXPECT_EQ(Get_Active_Annex_Flag_Index(), 18);
    EXPECT_EQ(r->naDeSwitch, 1);
    struct Case {
        const char *clause;
        double value;
        double expected;
    } cases[] = {
        {"NDP 2.4.2.4(1) Tab. 2.1DE gamma_c accidental", r->gammaC[3], 1.3},
        {"NDP 2.4.2.4(1) gamma_c persistent", r->gammaC[0], 1.5},
        {"NDP 3.1.6(1)P alpha_cc", r->alphaCc, 0.85},
        {"NDP 3.1.6(2)P alpha_ct", r->alphaCt, 0.85},
        {"NDP 4.4.1.3(1)P delta c_dev [cm]", r->deltaCDev, 1.5},
        {"Tab. 4.4DE XC4 c_min,dur + delta c_dur,gamma [cm]", r->cMinDur[5] + r->deltaCDurGamma[5], 2.5},
        {"Tab. 4.4DE XD1 c_min,dur + delta c_dur,gamma [cm]", r->cMinDur[6] + r->deltaCDurGamma[6], 4.0},
        {"NDP 6.2.2(1) C_Rd,c * gamma_c", r->cRdC, 0.15},
        {"NDP 6.2.2(1) k1", r->k1Shear, 0.12},
        {"NDP 6.2.2(6) nu", r->nuShear, 0.675},
        {"NDP 6.2.3(2) cot theta max", r->cotThetaMax, 3.0},
        {"NDP 6.2.3(3) nu1 (up to C50/60)", r->nu1, 0.75},
        {"NCI 6.2.5(1) nu of an indented joint", r->jointNu[0], 0.70},
        {"NDP 6.8.7(1) k1 fatigue", r->k1Fatigue, 1.0},
        {"NDP 7.3.4(3) k4 = 1/3.6", r->k4Crack, 1.0 / 3.6},
        {"NDP 7.2(5) k5", r->stressLimitK[4], 0.65},
        {"EN 1992-2/NA NDP 6.2.3(2) cot theta max bridges", r->cotThetaMaxBridge, 1.75},
    };
    // The annex file keeps six decimals (k4 = 0.277778).
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.expected, 5e-7) << c.clause;
    // The German values are plain values, not factors of (1 - fck/250).
    EXPECT_EQ(r->nuShearMethod, 1);
    EXPECT_EQ(r->nu1Method, 1);
    EXPECT_EQ(r->nu1BridgeMethod, 1);
}

TEST_F(AnnexTree, ListBuiltBeforeAnyActivationStillYieldsTheGermanRecord) {
    Build_Annex_List(); // names "Deutschland" without loading it
    // The value proves the load: it is 0.85 in the German record and 1.0 in the EC one. The name
    // would prove nothing, as building the list has already set it.
    EXPECT_EQ(Get_Active_EC2_Annex()->alphaCc, 0.85);
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 1);
}

TEST_F(AnnexTree, EcStandardGivesTheRecommendedValues) {
    // A known name is taken over directly, so no sheet opens and no input has to be scripted.
    EXPECT_EQ(Activate_Annex_By_Name("EC-Standardparameter"), 0);
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 0);
    EXPECT_EQ(r->alphaCc, 1.0);
    EXPECT_EQ(r->cRdC, 0.18);
    EXPECT_EQ(r->cotThetaMax, 2.5);
    // EN 1992-1-1, 7.2(5): k5 = 0.75 (0.65 is the German value).
    EXPECT_EQ(r->stressLimitK[4], 0.75);
    EXPECT_EQ(Get_Active_Annex_Flag_Index(), 19);
    EXPECT_STREQ(Get_Active_Annex_Display_Name(), "EC-Standardparameter");
    EXPECT_TRUE(kvo::host::Host_Log().sheets.empty());
}

TEST_F(AnnexTree, ActivatingTheActiveNameItselfIsSafe) {
    // An annex other than Germany is chosen first, because a fallback to Germany in the next call
    // would otherwise look like success.
    Activate_Annex_By_Name("EC-Standardparameter");
    // The argument is the very pointer the getter hands out, so the name has to survive even if
    // activation writes to the storage it is read from.
    EXPECT_EQ(Activate_Annex_By_Name(Get_Active_Annex_Name()), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "EC-Standardparameter");
}

TEST_F(AnnexTree, OldLocalDefinitionsBecomeGermanyWithoutWarning) {
    // This name is mapped to Germany silently, whereas an unknown name also ends at Germany but
    // opens the warning.
    EXPECT_EQ(Activate_Annex_By_Name("lokale Definitionen"), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_TRUE(kvo::host::Host_Log().sheets.empty());
}

TEST_F(AnnexTree, UnknownNameWarnsNamingBothAnnexes) {
    kvo::host::Script_Begin();
    // Queued before the activation, because the warning opens inside that call and takes its input
    // from the script.
    kvo::host::Script_Sheet_Press(2); // OK on the warning
    // The result is 0 for an unknown name too, so a caller cannot tell the fallback from it and
    // has to look at the active name.
    EXPECT_EQ(Activate_Annex_By_Name("Planungsbüro Nord"_cp), 0);
    kvo::host::Script_End();
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    const auto &sheets = kvo::host::Host_Log().sheets;
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].title, "Warnung");
    // Both names are drawn in the warning's view area.
    std::string texts;
    // Collects the drawn texts from log lines of the form "pxText x y text". The two searches skip
    // both numbers: in "pxText 12 34 Deutschland" they find the blanks at 9 and 12, and the text
    // starts at 13. The "|" marks the end of each text, so a match must reach the end of what was
    // drawn.
    for (const std::string &call : kvo::host::Host_Log().pixelCalls)
        if (call.rfind("pxText ", 0) == 0)
            texts += call.substr(call.find(' ', call.find(' ', 7) + 1) + 1) + "|";
    EXPECT_NE(texts.find(std::string("Planungsbüro Nord"_cp) + "|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Deutschland|"), std::string::npos) << texts;
}

// The warning's picture button (192, 124 in its view area at x0 + 10, y0 + 40)
// leads on to the selection sheet.
TEST_F(AnnexTree, WarningButtonOpensTheSelectionSheet) {
    // Corner of the warning sheet, worked out from the screen size so that the click below moves
    // along with it.
    const int x0 = NPIXEL_X / 2 - 130, y0 = NPIXEL_Y / 2 - 112;
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(1);
    // Aims 20 pixels inside the button's corner, which is x0 + 222, y0 + 164.
    kvo::host::Script_Click(x0 + 10 + 192 + 20, y0 + 40 + 124 + 20);
    kvo::host::Script_Sheet_Press(3); // break on the selection sheet
    Activate_Annex_By_Name("Planungsbuero Nord");
    kvo::host::Script_End();
    const auto &sheets = kvo::host::Host_Log().sheets;
    // Both sheets must be in the log, the selection after the warning. Leaving the selection with
    // break keeps the German annex that the fallback chose.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].title, "Warnung");
    EXPECT_EQ(sheets[1].title, "Nationale Anwendungsdokumente");
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
}

TEST_F(AnnexTree, RefreshRunTakesGermanyWithoutTheWarningSheet) {
    // With refreshMode set, the same unknown name falls back without asking, so no script is
    // needed here.
    refreshMode = 1;
    EXPECT_EQ(Activate_Annex_By_Name("Planungsbuero Nord"), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_STREQ(Get_Active_Annex_Display_Name(), "Deutschland");
    EXPECT_TRUE(kvo::host::Host_Log().sheets.empty());
}

TEST_F(AnnexTree, MissingGermanFileLeavesEcValuesAndIsReported) {
    // Removed before the list is built, so that neither the list nor the load finds the file.
    std::filesystem::remove(data() + "/NAD/Deutschland.NAD");
    Build_Annex_List();
    // Only sets the name; the file is read by the load that follows.
    Set_Active_Annex_Name("Deutschland");
    // The load returns 0 even though the file is missing. The failure shows in the loaded flag and
    // in the message.
    EXPECT_EQ(Load_Active_Annex(), 0);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_Annex_Loaded(), 0);
    EXPECT_EQ(Get_Active_Annex_NA_DE_Switch(), 0);
    // The name still says Deutschland while the record is the EC one with index 19, so the name
    // alone does not tell which values are in force.
    EXPECT_EQ(Get_Active_Annex_Record()->flagIndex, 19);
    EXPECT_EQ(Get_Active_EC2_Annex()->alphaCc, 1.0);
    ASSERT_FALSE(kvo::host::Host_Log().messages.empty()); // interactive: a message box
    std::string shown;
    // The lines are joined before the search, so the result does not depend on where the message
    // is broken.
    for (const auto &line : kvo::host::Host_Log().messages.back().lines)
        shown += line;
    EXPECT_NE(shown.find("Deutschland"), std::string::npos);
}

TEST_F(AnnexTree, ALongDataPathShortensTheReasonButKeepsWhatIsUsedInstead) {
    namespace fs = std::filesystem;
    // Three folder names of 120 characters with their separators add 363 characters to the data
    // path.
    const std::string deep =
        data() + "/" + std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(120, 'c');
    fs::create_directories(deep + "/NAD");
    // Only the EC file is copied. The German one is absent from this tree, so its load fails while
    // the values used instead can still be read.
    fs::copy_file(data() + "/NAD/Standard.NAD", deep + "/NAD/Standard.NAD");
    // Has to come before the list is built, so that the calls below work with the deep folder.
    setenv("DATA", deep.c_str(), 1);
    Build_Annex_List();
    Set_Active_Annex_Name("Deutschland");
    EXPECT_EQ(Load_Active_Annex(), 0);
    ASSERT_FALSE(kvo::host::Host_Log().messages.empty());
    std::string shown;
    for (const auto &line : kvo::host::Host_Log().messages.back().lines)
        shown += line;
    EXPECT_NE(shown.find("Das NAD Deutschland konnte nicht geladen werden"), std::string::npos) << shown;
    // The closing sentence must come through whole, however long the path in the reason before it.
    EXPECT_NE(shown.find("Es wird mit den EC-Standardparametern gerechnet."), std::string::npos) << shown;
}

TEST_F(AnnexTree, ActiveAnnexFileIsWrittenOrTheFailureReported) {
    // The argument is a path without ending; the function appends "_EC2.NAD", as the read below
    // shows.
    EXPECT_EQ(Write_Active_Annex_File((dram() + "/pos1").c_str()), 0);
    const std::string text = kvo::test::Read_File(dram() + "/pos1_EC2.NAD");
    // The literal is split after \xAE because D is a hex digit and would otherwise be read as part
    // of the escape. The 35 characters reach to the end of the line that holds index 18 and the
    // name.
    EXPECT_EQ(text.substr(0, 35), "NAD/Version 1\n\n 18 \xAE"
                                  "Deutschland\xAF 1\n");
    EXPECT_EQ(Write_Active_Annex_File((dram() + "/missing/pos1").c_str()), 1);
    // A name of 270 characters gives the same error code as the missing folder above.
    EXPECT_EQ(Write_Active_Annex_File(std::string(270, 'x').c_str()), 1);
}

TEST_F(AnnexTree, DisplayNameMarksUserAnnexes) {
    // The folder has to exist before the user annexes are saved.
    std::filesystem::create_directories(dram() + "/NADS");
    struct Case {
        std::string name;
        std::string shown;
    } cases[] = {
        {"Büro"_cp, std::string("Büro"_cp) + " (benutzerdefiniert)"},
        {std::string(27, 'L'), std::string(27, 'L') + " (benutzerdefiniert)"},
    };
    for (const auto &c : cases) {
        // Being static, the record outlives a pass of the loop, so it is emptied and reset each
        // time before the new name goes in.
        static AnnexRecord a;
        a = AnnexRecord{};
        Reset_Annex_Record(&a);
        std::snprintf(a.name, sizeof a.name, "%s", c.name.c_str());
        // Without the saved file the activation below would have no such annex to find.
        ASSERT_EQ(Save_User_Annex(1, &a), 0);
        EXPECT_EQ(Activate_Annex_By_Name(c.name.c_str()), 0);
        // Compares the text, since one side is a std::string. The longer case gives 27 + 20 = 47
        // characters, which must arrive uncut.
        EXPECT_EQ(Get_Active_Annex_Display_Name(), c.shown);
        EXPECT_EQ(Get_Active_Annex_Record()->userDefined, 1);
    }
}

} // namespace
