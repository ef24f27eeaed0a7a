/*
 * Runs the register dialogs, the grade and remarks editors and the hint panel, mostly against
 * scripted presses, and checks results, build and check counts and released bookkeeping. Page
 * builders and callbacks are plain functions, so they report through globals, which the register
 * fixture resets before each test. A run builds the page, takes a preset result or the next queued
 * press, then ends or builds again; presses must therefore be queued before the call. Scaled
 * fields change the caller's variable in place while a page is open, so the tests also check that
 * it returns to its own unit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog/grade_fake.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/number_fields.h"
#include "foundation/quoted.h"
#include "host/base/cp850.h"
#include "support/dialog/widget_fixture.h"

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

constexpr int kExtraButton = 555;

// What the page builders and callbacks saw, shared by the tests below.
struct Seen {
    int builds = 0;
    int checks = 0;
    int checkAnswer = 0;
    int confirmAnswer = 0;
    std::vector<int> pages;
    double shown = 0;
} seen;

double storedForce = 30000;
int storedCount = 4;

void (*onFirstBuild)() = nullptr; // what the page asks of its dialog at its first build

void Build_Scaled(int, int) {
    ++seen.builds;
    // Logged before the first-build request runs, so a page change asked for there shows up as the
    // next entry.
    seen.pages.push_back(Get_Current_Page());
    // Called on the first build alone: a rebuild requested at every build would never end.
    if (seen.builds == 1 && onFirstBuild) onFirstBuild();
    Add_Scaled_Number_Field(10, 30, &storedForce, 0.001, 8, 3, &alwaysEnabledCell);
    // Read after the field was added, which has scaled the variable itself: 30000 * 0.001 = 30. It
    // is back at 30000 once the dialog has ended.
    seen.shown = storedForce;
    Add_Int_Field(10, 60, &storedCount, 4, &alwaysEnabledCell);
}
int Check_Page(int) {
    ++seen.checks;
    return seen.checkAnswer;
}
int Confirm_Check() { return seen.confirmAnswer; }
// Accepts only the extra button. Without a pending request, a press of it makes the dialog build
// the page again, which the tests use to force another pass.
int Handle_Extra(int id) { return id == kExtraButton; }
void Add_Extra_Button(int, int, int, int) {
    Add_Single_Button_to_PS(20, 20, 1, kExtraButton, "X", nullptr, 0);
}

class RegisterDialogTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        seen = Seen{};
        onFirstBuild = nullptr;
        storedForce = 30000;
        storedCount = 4;
        Init_Dialog_Spec(&spec);
        Init_Page_Specs(3, pages);
        for (PageSpec &p : pages) {
            p.builder = Build_Scaled;
            p.check = Check_Page;
        }
        spec.buttonHandler = Handle_Extra;
        spec.afterDefine = Add_Extra_Button;
        std::snprintf(spec.title, sizeof spec.title, "Test");
    }
    DialogSpec spec{};
    // Run_Register_Dialog takes no page count and works with the first entry; the tabbed runs are
    // given all three.
    PageSpec pages[3]{};
};

TEST_F(RegisterDialogTest, PresetConfirmEndsAtOnceWithTheChecks) {
    spec.presetResult = kDialogConfirmId;
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 1);
    EXPECT_EQ(seen.builds, 1);
    EXPECT_EQ(seen.checks, 1);
    EXPECT_EQ(spec.presetResult, -1) << "taken once";
    EXPECT_EQ(dialogLevel, 0);
    EXPECT_EQ(storedForce, 30000);
}

// A page may end its dialog (taken after the next button the dialog hands
// on), have itself built again at once, ask for another page or run the
// checks of every open level.
TEST_F(RegisterDialogTest, RequestsOfThePageReachTheDialog) {
    // Static, because the request is a plain function pointer and its lambda cannot capture.
    static int levelsAnswer = -1;
    struct Case {
        const char *what;
        void (*request)();
        std::vector<int> presses;
        int result, builds, checks;
        std::vector<int> pages;
    } cases[] = {
        {"confirm", [] { Request_Dialog_Confirm(); }, {kExtraButton}, 1, 1, 3, {0}},
        {"cancel", [] { Request_Dialog_Cancel(); }, {kExtraButton}, 0, 1, 0, {0}},
        {"rebuild", [] { Request_Page_Rebuild(); }, {kDialogCancelId}, 0, 2, 0, {0, 0}},
        {"another page", [] { Select_Page(2); }, {kExtraButton, kDialogCancelId}, 0, 2, 0, {0, 2}},
        {"a page switched off",
         [] { Set_Page_Mode(1, 0), Select_Page(1); },
         {kExtraButton, kDialogCancelId},
         0,
         2,
         0,
         {0, 0}},
        {"checks of the open levels",
         [] { seen.checkAnswer = 7, levelsAnswer = Check_All_Dialog_Levels(); },
         {kDialogCancelId},
         0,
         1,
         1,
         {0}},
    };
    // The confirm request runs the checks of all three pages and cancel runs none; in the last
    // case the refusal, 7, comes back after a single check. The rebuild needs no press of its own:
    // two builds happen with cancel alone queued.
    for (const Case &c : cases) {
        seen = Seen{};
        spec.lastPage = 0; // each run opens on the first page
        onFirstBuild = c.request;
        for (int id : c.presses)
            Script_Sheet_Press(id);
        EXPECT_EQ(Run_Tabbed_Register_Dialog(&spec, 3, pages), c.result) << c.what;
        // Set_Page_Mode writes through to the caller's pages, so the case that switches page 1 off
        // leaves 0 behind, and the mode is put back for the next case.
        EXPECT_EQ(pages[1].mode, c.request == cases[4].request ? 0 : 1) << c.what;
        pages[1].mode = 1;
        EXPECT_EQ(seen.builds, c.builds) << c.what;
        EXPECT_EQ(seen.checks, c.checks) << c.what;
        EXPECT_EQ(seen.pages, c.pages) << c.what;
    }
    EXPECT_EQ(levelsAnswer, 7) << "the refusing check's answer";
    EXPECT_EQ(Get_Page_Mode(0), -2) << "no dialog open";
}

TEST_F(RegisterDialogTest, RefusingCheckKeepsTheDialogOpenOneMorePass) {
    spec.presetResult = kDialogConfirmId;
    seen.checkAnswer = 1;
    // The preset is used up by the refused pass, so the second pass needs a press to end.
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 0);
    EXPECT_EQ(seen.builds, 2);
    // Without the write-back before the rebuild, the second scaling would give 0.03 instead of 30.
    EXPECT_DOUBLE_EQ(seen.shown, 30) << "the rebuilt page shows the written-back value scaled again";
    EXPECT_EQ(storedForce, 30000);
}

TEST_F(RegisterDialogTest, ConfirmCheckOnlyRebuildsThePage) {
    seen.confirmAnswer = 1;
    spec.confirmCheck = Confirm_Check;
    // Each confirm is turned down and costs one rebuild, which makes 1 + 2 = 3 builds; cancel ends
    // the dialog although the answer is still 1.
    Script_Sheet_Press(kDialogConfirmId);
    Script_Sheet_Press(kDialogConfirmId);
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 0);
    EXPECT_EQ(seen.builds, 3);
}

TEST_F(RegisterDialogTest, ScaledValueComesBackAfterFiveBuilds) {
    // Four rebuilds on top of the first build scale the value down and back five times; the
    // comparison below allows for rounding in the last digits.
    for (int i = 0; i < 4; ++i)
        Script_Sheet_Press(kExtraButton);
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 1);
    EXPECT_EQ(seen.builds, 5);
    EXPECT_DOUBLE_EQ(seen.shown, 30);
    EXPECT_DOUBLE_EQ(storedForce, 30000);
}

TEST_F(RegisterDialogTest, CaptionButtonsOfTheWizardTypes) {
    struct Case {
        // In type 1 the forward caption sits on the cancel id, so pressing it returns 0; types 3
        // and 8 have it on confirm.
        int type, id, result;
    } cases[] = {{1, kDialogCancelId, 0}, {3, kDialogConfirmId, 1}, {8, kDialogConfirmId, 1}};
    for (const Case &c : cases) {
        spec.type = c.type;
        Script_Sheet_Press(c.id);
        EXPECT_EQ(Run_Register_Dialog(&spec, pages), c.result) << c.type;
        // Type 8 logs its sheet under an empty title although the spec has one.
        const SheetRecord *sheet = Last_Sheet(c.type == 8 ? "" : "Test");
        ASSERT_NE(sheet, nullptr);
        const SheetItem *button = Find_Sheet_Item(*sheet, c.id, SheetItemKind::Button);
        ASSERT_NE(button, nullptr) << c.type;
        EXPECT_EQ(button->caption, "Weiter      ");
    }
}

std::vector<int> limitsWhileOpen;

TEST_F(RegisterDialogTest, TheFullScreenDialogFixesTheWindowWhileItIsOpen) {
    spec.type = 8;
    limitsWhileOpen.clear();
    // Takes a copy in mid-dialog, since the log holds the released values once the run returns.
    spec.afterDefine = [](int, int, int, int) { limitsWhileOpen = Host_Log().sizeLimits; };
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 1);
    EXPECT_EQ(limitsWhileOpen, (std::vector<int>{NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y}));
    EXPECT_EQ(Host_Log().sizeLimits, (std::vector<int>{0, 0, 0, 0})) << "released when it ends";
    // A framed dialog leaves the window alone.
    spec.type = 0;
    spec.afterDefine = nullptr;
    Host_Log().sizeLimits.clear();
    Script_Sheet_Press(kDialogConfirmId);
    Run_Register_Dialog(&spec, pages);
    EXPECT_TRUE(Host_Log().sizeLimits.empty());
}

TEST_F(RegisterDialogTest, CancelReleasesTheLevelsShadows) {
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 0);
    EXPECT_EQ(Get_Shadow_Counts().total, 0);
    EXPECT_EQ(Get_Scale_Counts().total, 0);
    EXPECT_EQ(Get_Limit_Counts().total, 0);
    // Cancel has to scale the value back as well: left at 30, it would be scaled to 0.03 at the
    // next opening.
    EXPECT_EQ(storedForce, 30000);
}

TEST_F(RegisterDialogTest, LastPageIsCappedAndInactiveTabsFallBack) {
    // Page 7 of three is capped to index 2. The inactive tab builds page 2 again, tab 0 moves on,
    // and the confirmed run stores 0 as the last page.
    spec.lastPage = 7;
    pages[1].mode = 0;
    Script_Sheet_Press(kDialogMemberId + 1); // the inactive tab
    Script_Sheet_Press(kDialogMemberId + 0);
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Run_Tabbed_Register_Dialog(&spec, 3, pages), 1);
    EXPECT_EQ(seen.pages, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(spec.lastPage, 0);
}

TEST_F(RegisterDialogTest, TabbedDialogSetsUpOneMemberAndAreaPerPage) {
    pages[2].mode = -2; // absent: no area
    spec.presetResult = kDialogCancelId;
    EXPECT_EQ(Run_Tabbed_Register_Dialog(&spec, 3, pages), 0);
    const SheetRecord *sheet = Last_Sheet("Test");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->sheetNumber, 40 + 100 + 15);
    int members = 0, escapes = 0;
    for (const SheetItem &i : sheet->items) {
        members += i.kind == SheetItemKind::RegisterMember;
        escapes += i.kind == SheetItemKind::EscapeArea;
    }
    // The absent page still has its tab; only its area is left out.
    EXPECT_EQ(members, 3);
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(widgetAreaCount, 0) << "every page area is unregistered at the end";
}

// A dialog opened from inside a page build gives the outer page its context back.
DialogSpec innerSpec;
PageSpec innerPage;
WidgetContext before{}, after{};
// Neither 0 nor 1, so an inner dialog that never ran is noticed.
int innerResult = -1;
void Build_Inner(int, int) { Add_Label(5, 20, "innen", nullptr); }
void Build_Outer(int, int) {
    // Distinctive values for the inner dialog to disturb. Both snapshots are taken within the
    // outer build, one on each side of the inner run, so they differ if something is not given
    // back.
    widgetFontFlags = kDialogFontSmall;
    widgetTextColour = 42;
    Set_Last_Widget_Box(1, 2, 3, 4, 1);
    before = Save_Widget_Context();
    Init_Dialog_Spec(&innerSpec);
    Init_Page_Specs(1, &innerPage);
    innerPage.builder = Build_Inner;
    innerSpec.presetResult = kDialogConfirmId;
    innerResult = Run_Register_Dialog(&innerSpec, &innerPage);
    after = Save_Widget_Context();
}

TEST_F(RegisterDialogTest, NestedDialogRestoresTheOuterContext) {
    pages[0].builder = Build_Outer;
    spec.presetResult = kDialogConfirmId;
    EXPECT_EQ(Run_Register_Dialog(&spec, pages), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(after.area, before.area);
    EXPECT_EQ(after.fontFlags, kDialogFontSmall);
    EXPECT_EQ(after.textColour, 42);
    EXPECT_EQ(after.lastBox.x1, 3);
    EXPECT_EQ(after.escapeId, before.escapeId);
    EXPECT_EQ(after.dispX, before.dispX);
    EXPECT_EQ(dialogLevel, 0);
}

TEST_F(RegisterDialogTest, FreeConcreteCancelKeepsWhatTheUserHad) {
    ConcreteGradeRecord record{};
    kvo::test::Install_Fake_Grade_Functions();
    kvo::test::Fake_Init_Concrete(&record, 4, 0, 2200); // C30/37
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 0);
    EXPECT_STREQ(record.name, "C30/37");
    EXPECT_EQ(record.fck, 30000);
    // Confirmed, the grade is free and keeps its own values the next time.
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 1);
    EXPECT_STREQ(record.name, "frei");
    EXPECT_EQ(record.fck, 25000) << "a standard class starts from the C25/30 defaults";
    // The grade is free by now, so 33000 has to survive the confirm, even with kind set to 0,
    // rather than fall back to 25000.
    record.fck = 33000;
    record.kind = 0;
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 1);
    EXPECT_DOUBLE_EQ(record.fck, 33000);
    SteelGradeRecord steel{};
    kvo::test::Fake_Init_Steel(&steel, 1);
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Edit_Steel_Parameters(&steel), 0);
    EXPECT_STREQ(steel.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(steel.ftk, 540000);
}

TEST_F(RegisterDialogTest, RemarksDialogCopiesOnConfirmOnly) {
    // A null pointer is answered with 0, and no press is queued, so no dialog may wait for one.
    EXPECT_EQ(Edit_Remarks(nullptr), 0);
    char *text = Dup_Text_Block("Vorab", 5);
    Script_Sheet_Press(kDialogCancelId);
    EXPECT_EQ(Edit_Remarks(&text), 0);
    EXPECT_STREQ(text, "Vorab");
    Script_Sheet_Press(kDialogConfirmId);
    // Kept for its address alone: after the confirm it is compared, but never read through.
    char *old = text;
    EXPECT_EQ(Edit_Remarks(&text), 1);
    EXPECT_NE(text, old);
    EXPECT_STREQ(text, "Vorab");
    EXPECT_EQ(Last_Sheet("Vorbemerkung")->title, "Vorbemerkung");
    Free_Text(text);
}

TEST_F(WidgetTest, HintPanelCountsTheSwitchedOffHints) {
    struct Case {
        int flags[4];
        const char *verb, *word, *tooltip;
        bool active;
    } cases[] = {
        {{1, 0, 1, 0}, "sind", "zwei", "2 Hinweise wieder aktivieren", true},
        {{1, 1, 0, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", true},
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", false},
    };
    // A flag of 0 is a hint switched off: {1, 0, 1, 0} has two, hence the plural verb, "zwei" and
    // "2 Hinweise". One and none take the singular, and with none the button is disabled.
    for (Case &c : cases) {
        Clear_View_Area(area);
        Add_Hint_Panel(area, c.flags, 400);
        std::vector<std::string> texts;
        const ViewItem *button = nullptr;
        for (const ViewItem *i : Items()) {
            if (i->type == kItemText) texts.emplace_back(i->text);
            if (i->type == kItemPictureButton) button = i;
        }
        ASSERT_GE(texts.size(), 2u);
        const std::string first = texts[0];
        EXPECT_EQ(first.substr(first.size() - std::strlen(c.verb)), c.verb);
        EXPECT_EQ(first.rfind("Von insgesamt vier m", 0), 0u);
        EXPECT_EQ(texts[1], c.word);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->extraText, c.tooltip);
        EXPECT_EQ(*button->enabled != 0, c.active);
    }
}

} // namespace

namespace {

using kvo::test::WidgetTest;
using namespace kvo::host;

int simpleBuilds = 0;
double simpleValue = 2000;
void Build_Simple(int, int) {
    ++simpleBuilds;
    Add_Scaled_Number_Field(10, 30, &simpleValue, 0.001, 8, 3, &alwaysEnabledCell);
}

TEST_F(WidgetTest, SimpleTabbedDialogAnswersItsOwnButtons) {
    PageSpec pages[2];
    Init_Page_Specs(2, pages);
    pages[0].builder = pages[1].builder = Build_Simple;
    simpleBuilds = 0;
    Script_Sheet_Press(1);
    EXPECT_EQ(Run_Simple_Tabbed_Dialog(100, 300, "Einfach", 2, pages, nullptr, "HILFE"), 0);
    EXPECT_EQ(simpleValue, 2000) << "written back although cancelled";
    const SheetRecord *sheet = Last_Sheet("Einfach");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->sheetNumber, 140);
    EXPECT_NE(Find_Sheet_Item(*sheet, 2, SheetItemKind::Button), nullptr);
    Script_Sheet_Press(1001);
    Script_Sheet_Press(2);
    EXPECT_EQ(Run_Simple_Tabbed_Dialog(100, 300, "Einfach", 2, pages, nullptr, ""), 1);
    // One build in the cancelled run and two in this one, the second after 1001.
    EXPECT_EQ(simpleBuilds, 3);
    EXPECT_EQ(Get_Scale_Counts().total, 0);
    EXPECT_EQ(widgetAreaCount, 0);
}

TEST_F(WidgetTest, PageOpensWhereItWasScrolled) {
    DialogSpec spec;
    Init_Dialog_Spec(&spec);
    PageSpec page;
    Init_Page_Specs(1, &page);
    page.builder = [](int area, int) {
        // Forty labels 30 px apart reach y = 20 + 30 * 39 = 1190, which makes the page tall enough
        // to be scrolled by 120.
        for (int i = 0; i < 40; ++i)
            Add_Label(10, 20 + 30 * i, "Zeile", nullptr);
        (void)area;
    };
    page.verticalSlider = 1;
    spec.presetResult = kDialogCancelId;
    Run_Register_Dialog(&spec, &page);
    EXPECT_EQ(page.scrollY, 0) << "never scrolled: the top";
    page.scrollY = 120;
    // Set again, because a run uses up the preset; without it the dialog would need a press to
    // end.
    spec.presetResult = kDialogCancelId;
    Run_Register_Dialog(&spec, &page);
    EXPECT_EQ(page.scrollY, 120) << "restored at the build and saved again at the end";
}

} // namespace
