// The print-control sheet and the safety-factor rows on the recorder: the
// combination the tabular mode details going in and out of the sheet, the
// page's number fields, the remarks wrapped for the line count, and which
// safety factors the first register sheet lets the engineer type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/memhooks.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/ec2_safety_dialog.h"
#include "support/dialog/layout_walk.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using namespace kvo::host;

// Drives the print-control sheet with scripted mouse and button events, then reads back what they
// left: the options, the recorded sheets, or the items of a page built from the same options.
// Events are queued before Run_Print_Control_Sheet, which uses them up, and the page is built
// after it returns, so that it shows the state the sheet left behind. The helpers share one
// options object and one view area, and both start afresh with each test.
class PrintControlSheet : public kvo::test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Reset_Print_Control_Sheet();
        // The member is value-initialised, so the remarks pointer is already null, not
        // indeterminate, when the defaults are set for the first time.
        Set_Print_Control_Defaults(&options);
    }
    void TearDown() override {
        // The options and the sheet state are put back while the toolkit is still up, so the base
        // class's TearDown stays last.
        Set_Print_Control_Defaults(&options);
        Reset_Print_Control_Sheet();
        ToolkitTest::TearDown();
    }
    // The number fields of the page as the sheet left it, built into an area of its own.
    std::vector<const ViewItem *> Page_Fields() {
        // One area serves the whole test and is built again on later calls. A build has to replace
        // the items of the one before, or a field that should have gone would still be found. The
        // returned pointers lead into the area's own list, so use them before the next build.
        if (area < 0) area = Create_View_Area(10, 10, 370, 550, 0, 0);
        Build_Print_Control_Page(&options, area);
        std::vector<const ViewItem *> fields;
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
            if (item->type == kItemNumberField) fields.push_back(item);
        return fields;
    }
    // A click on the item whose text starts at (x, y) of the sheet's page.
    static void Page_Click(int x, int y) {
        // The page starts 10 pixels right of and 42 below the sheet's corner, which is itself 190
        // left of and 292 above the screen centre. The click lands 10 left of and 3 above the
        // text's start: (75, 310) becomes NPIXEL_X / 2 - 115, NPIXEL_Y / 2 + 57. If the sheet is
        // resized or moved, these numbers must follow.
        const int ox = NPIXEL_X / 2 - 190 + 10, oy = NPIXEL_Y / 2 - 292 + 42;
        Script_Mouse_Move(ox + x - 10, oy + y - 3);
        Script_Click(ox + x - 10, oy + y - 3);
    }
    PrintControlOptions options{};
    // Below 0 means not created yet; a handle of 0 counts as a valid area.
    int area = -1;
};

// A negative detailSelector carries a combination number (-7 is combination 7), 1 stands for the
// governing combination and 0 for none in detail. Only a negative selector brings up the number
// field.
TEST_F(PrintControlSheet, NumberedCombinationGoesInAndComesOutOfTheSheet) {
    struct Case {
        const char *what;
        int resultMode, detailSelector;
        int clickY = 0; // 0: OK at once
        int expectedSelector;
        int fieldY = 0; // the combination field after the sheet; 0 none
    };
    const Case cases[] = {
        {.what = "tabular, combination 7 kept",
         .resultMode = 3,
         .detailSelector = -7,
         .expectedSelector = -7,
         .fieldY = 328},
        {.what = "tabular, governing chosen",
         .resultMode = 3,
         .detailSelector = -7,
         .clickY = 310,
         .expectedSelector = 1},
        {.what = "tabular, none in detail",
         .resultMode = 3,
         .detailSelector = 1,
         .clickY = 346,
         .expectedSelector = 0},
        {.what = "one combination",
         .resultMode = 5,
         .detailSelector = -4,
         .expectedSelector = -4,
         .fieldY = 328},
        {.what = "governing only", .resultMode = 4, .detailSelector = 1, .expectedSelector = 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case chose in the sheet, so that each case depends on its own
        // mode and selector alone.
        Reset_Print_Control_Sheet();
        options.resultMode = c.resultMode;
        options.detailSelector = c.detailSelector;
        // The click is queued before the OK press, since the sheet takes the events in that order
        // and closes on button 8.
        if (c.clickY) Page_Click(75, c.clickY);
        Script_Sheet_Press(8);
        EXPECT_EQ(Run_Print_Control_Sheet(&options), 0);
        EXPECT_EQ(options.detailSelector, c.expectedSelector);
        // An event left over would mean that the sheet closed before it had handled the click or
        // the press.
        EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
        const std::vector<const ViewItem *> fields = Page_Fields();
        const ViewItem *combination = nullptr;
        for (const ViewItem *f : fields)
            if (f->x0 == 265) combination = f;
        if (c.fieldY) {
            // Fatal on purpose: the lines below dereference the pointer.
            ASSERT_NE(combination, nullptr);
            EXPECT_EQ(combination->y0, c.fieldY);
            // The field shows the number without its sign: selector -7 gives 7. A typed 0 or -1
            // would turn into selector 0 or 1, which mean none and governing, hence the check
            // function on the field.
            EXPECT_DOUBLE_EQ(*combination->number, -c.expectedSelector);
            EXPECT_EQ(combination->checkNumber, Clamp_Min_One);
        } else {
            EXPECT_EQ(combination, nullptr);
        }
    }
}

TEST_F(PrintControlSheet, SheetIsCentredWithItsButtonsAndHelpTopic) {
    // Button 9 is Cancel and 8 is OK, as the lookups below show; the sheet needs one of them
    // queued to come to an end.
    Script_Sheet_Press(9);
    Run_Print_Control_Sheet(&options);
    const SheetRecord *sheet = Last_Sheet("Ausdrucksteuerung");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->x0, NPIXEL_X / 2 - 190);
    // Both edges belong to the sheet, so -190 to +189 makes 380 columns, while -292 to +292 makes
    // 585 rows.
    EXPECT_EQ(sheet->x1, NPIXEL_X / 2 + 189);
    EXPECT_EQ(sheet->y0, NPIXEL_Y / 2 - 292);
    EXPECT_EQ(sheet->y1, NPIXEL_Y / 2 + 292);
    const SheetItem *ok = Find_Sheet_Item(*sheet, 8, SheetItemKind::Button);
    const SheetItem *cancel = Find_Sheet_Item(*sheet, 9, SheetItemKind::Button);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->x0, sheet->x1 - 40);
    EXPECT_EQ(cancel->x0, sheet->x0 + 14);
    // Each help item overwrites the flag, so with several of them the last one decides.
    bool help = false;
    for (const SheetItem &item : sheet->items)
        if (item.kind == SheetItemKind::Help) help = item.helpTopic == "ec2_ausdruck";
    EXPECT_TRUE(help);
    EXPECT_EQ(sheet->mouseOnButton, cancel->handle);
}

TEST_F(PrintControlSheet, DrawingScaleFieldOnlyWithTheGraphicAndNeverNegative) {
    options.printGraphic = 1;
    std::vector<const ViewItem *> fields = Page_Fields();
    ASSERT_FALSE(fields.empty());
    // Compares addresses: the field edits the option in place, so the options must outlive the
    // page. The index also fixes the scale as the first number field on the page.
    EXPECT_EQ(fields[0]->number, &options.drawingScale);
    EXPECT_EQ(fields[0]->checkNumber, Clamp_Not_Negative);
    options.printGraphic = 0;
    // The rebuilt page must have dropped the field altogether, not merely disabled it.
    for (const ViewItem *f : Page_Fields())
        EXPECT_NE(f->number, &options.drawingScale);
}

TEST_F(PrintControlSheet, RemarksAreWrappedAndCountedWithoutTheEditor) {
    // 130 characters with blanks every 10: broken at the blank after the 109th.
    std::string line;
    // Twelve groups of ten and one of nine put the blanks at indexes 9, 19 and so on up to 119.
    for (int i = 0; i < 13; ++i)
        line += i < 12 ? "abcdefghi " : "abcdefghi";
    const std::string text = line + "\nkurz\nletzte Zeile";
    // The remarks must be a KVO_STRDUP copy, not a literal, because the options own the text and
    // the call below changes it.
    options.preliminaryRemarks = KVO_STRDUP(text.c_str());
    EXPECT_EQ(Handle_Remarks_Request(&options), 0);
    std::string expected = text;
    // The break replaces the blank at index 109, so the first line keeps 109 characters and the
    // text its length. The line feeds already there stay where they are.
    expected[109] = '\n';
    EXPECT_EQ(std::string(options.preliminaryRemarks), expected);
    EXPECT_EQ(Host_Log().sheets.size(), 1u); // no editor: only the fixture's sheet
}

TEST_F(PrintControlSheet, ThePageIsTidyInEveryResultMode) {
    // setenv copies its value, so the temporary string may go at the end of the statement.
    setenv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    for (int mode = 1; mode <= 5; ++mode) {
        options.resultMode = mode;
        // Taken before the run, so that the check covers just the sheets this mode adds to the
        // log.
        const std::size_t from = Host_Log().sheets.size();
        Record_Drawing(true);
        Script_Sheet_Press(8);
        Run_Print_Control_Sheet(&options);
        Record_Drawing(false);
        // The failures are not fatal: the remaining modes are still checked, and the variable is
        // unset at the end.
        for (const std::string &f :
             kvo::layouttest::Check_Recorded_Sheets("print settings, mode " + std::to_string(mode), from))
            ADD_FAILURE() << f;
    }
    unsetenv("DATA");
}

// A final line feed ends the last line and does not open a new one. Blank lines between text
// count, blank lines at the end do not: "Erste\nZweite\n\n\n" gives 2. Exactly one line takes the
// singular.
TEST_F(PrintControlSheet, ThePageCountsTheLinesTheReportPrints) {
    struct Case {
        const char *remarks; // null: none
        const char *shown;
    };
    const Case cases[] = {
        {nullptr, "(0 Zeilen)"},
        {"Eine Zeile ohne Zeilenende", "(1 Zeile)"},
        {"Eine Zeile.\n", "(1 Zeile)"},
        {"Erste\n\nDritte\n", "(3 Zeilen)"},
        {"Erste\nZweite\n\n\n", "(2 Zeilen)"},
    };
    for (const Case &c : cases) {
        // Frees the pointer the options hold now, not the one set in the last pass, since handling
        // the request may have put another text in its place.
        if (options.preliminaryRemarks) KVO_FREE(options.preliminaryRemarks);
        options.preliminaryRemarks = c.remarks ? KVO_STRDUP(c.remarks) : nullptr;
        // The request comes before the build, so that the page counts the remarks as they were
        // wrapped.
        Handle_Remarks_Request(&options);
        if (area < 0) area = Create_View_Area(10, 10, 370, 550, 0, 0);
        Build_Print_Control_Page(&options, area);
        bool found = false;
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
            found = found || (item->type == kItemText && item->text && std::string(item->text) == c.shown);
        EXPECT_TRUE(found) << (c.remarks ? c.remarks : "(none)") << " should show " << c.shown;
    }
}

TEST_F(PrintControlSheet, GoverningOptionsNameTheMaximumRatioForApplications125And126) {
    options.resultMode = kResultModeTabular;
    struct Case {
        const char *application;
        bool ratio;
    };
    const Case cases[] = {{"125", true}, {"126", true}, {"127", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.application);
        // Set before the page is built, because the build is what picks the radio texts.
        setenv("KVO_APPLICATION_NUMBER", c.application, 1);
        // Called for its build only; the radios are then read from the area, not from the returned
        // fields.
        Page_Fields();
        std::vector<std::string> radios;
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
            if (item->type == kItemRadio && item->text && std::strstr(item->text, "gebende"))
                radios.push_back(item->text);
        const std::string ratio = c.ratio ? " (max \xCB)" : "";
        // The comparison fixes the order as well as the texts, the detailed option first. The
        // inner parentheses keep the macro from splitting the list at its comma.
        EXPECT_EQ(radios, (std::vector<std::string>{"ma\xE1gebende Lastkombination" + ratio + " detailliert",
                                                    "ma\xE1gebende Lastkombination" + ratio}));
    }
    unsetenv("KVO_APPLICATION_NUMBER");
}

// ---- the safety-factor rows ----

class SafetyFactorRows : public kvo::test::ToolkitTest {};

// A field is open for typing only when the builder is enabled and the factors do not come from the
// annex; either condition alone locks all four.
TEST_F(SafetyFactorRows, FieldsAreEditableOnlyForTypedFactors) {
    struct Case {
        const char *what;
        int useAnnexFactors, enabled;
        bool editable;
    };
    const Case cases[] = {
        {.what = "free situation", .useAnnexFactors = 0, .enabled = 1, .editable = true},
        {.what = "annex factors", .useAnnexFactors = 1, .enabled = 1, .editable = false},
        {.what = "builder disabled", .useAnnexFactors = 0, .enabled = 0, .editable = false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int area = Create_View_Area(0, 0, 800, 400, 0, 0);
        SafetyFactorSet set{};
        Init_Safety_Factors(&set);
        set.useAnnexFactors = c.useAnnexFactors;
        int y = 100;
        // The fields start at 20 + 230 = 250, with the second column 130 further right. Two rows
        // of 22 pixels take y from 100 to 144, where the caller goes on.
        Add_Safety_Factor_Rows(&set, area, 20, &y, c.enabled, 230, 15, kSafetyRowsCombined);
        EXPECT_EQ(y, 144);
        struct Expected {
            double *value;
            int x, y;
        };
        const Expected expected[] = {{&set.gammaC, 250, 100},
                                     {&set.gammaS, 380, 100},
                                     {&set.gammaCServ, 250, 122},
                                     {&set.gammaSServ, 380, 122}};
        std::size_t n = 0;
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next) {
            if (item->type != kItemNumberField) continue;
            // Stops before a surplus field could index past the table; the count after the loop
            // catches missing ones.
            ASSERT_LT(n, std::size(expected));
            EXPECT_EQ(item->number, expected[n].value);
            EXPECT_EQ(item->x0, expected[n].x);
            EXPECT_EQ(item->y0, expected[n].y);
            EXPECT_EQ(item->checkNumber, Clamp_Not_Negative);
            EXPECT_EQ(*item->enabled != 0, c.editable);
            ++n;
        }
        EXPECT_EQ(n, std::size(expected));
        // The items point into the set, so the area is closed while the set is still in scope.
        Close_View_Area(area);
    }
}

TEST_F(SafetyFactorRows, PerMaterialLayoutGivesOneRowEach) {
    const int area = Create_View_Area(0, 0, 800, 400, 0, 0);
    SafetyFactorSet set{};
    Init_Safety_Factors(&set);
    int y = 0;
    Add_Safety_Factor_Rows(&set, area, 0, &y, 1, 230,
                           kSafetyPrintConcrete | kSafetyPrintSteel | kSafetyPrintFatigue,
                           kSafetyRowsPerMaterial);
    EXPECT_EQ(y, 44);
    std::vector<std::string> labels;
    // Row labels stand at the x passed in, here 0, which separates them from the other texts of
    // the row.
    for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
        if (item->type == kItemText && item->x0 == 0) labels.push_back(item->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Ermüdung Beton"_cp, "Ermüdung Bewehrung"_cp}));
}

} // namespace

namespace {

// The page as the sheet shows it, for a person to look at.
TEST_F(PrintControlSheet, ScreenshotOfThePage) {
    const char *dir = std::getenv("KVO_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set KVO_SCREENSHOT_DIR to write the pictures";
    // The same corners the sheet computes for itself, so that the picture matches what the user
    // sees.
    const int x0 = NPIXEL_X / 2 - 190, y0 = NPIXEL_Y / 2 - 292, x1 = x0 + 379, y1 = y0 + 584;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
    Activate_Prop_Sheet();
    area = Create_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
    options.detailSelector = -3;
    Script_Sheet_Press(8);
    // This run opens and closes a sheet of its own; the page is then built into the area created
    // above.
    Run_Print_Control_Sheet(&options); // the combination mode from the selector
    options.preliminaryRemarks = KVO_STRDUP("Erste Zeile\nZweite Zeile\n");
    Handle_Remarks_Request(&options);
    Build_Print_Control_Page(&options, area);
    Repaint_Sheet();
    EXPECT_TRUE(Save_Screen_Png(std::string(dir) + "/print_control.png"));
}

} // namespace
