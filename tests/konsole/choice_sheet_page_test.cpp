// The reinforcement sheet (register 3) and the corbel sketch on the three
// sheets, in scripted sessions of the main dialog through the program's
// entry on the recorder: which required values and signs the sheet shows,
// a typed layer of 1.95 bars, the reset button, the layer-spacing field and
// the layer table's bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/dialog/choice_sheet_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_sheet3.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"

namespace {

namespace host = kvo::host;

using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;

// Base for the scripted sessions. Each test assigns After_Build a lambda without captures that
// gets the number of the sheet just built, so whatever it records must live in statics, and the
// test body checks these after Run returns. End(false) makes Run return 0, End(true) makes it
// return 1.
class ChoiceSheetPage : public kvo::dialogtest::PagesRun {
  protected:
    // The session on register 3; the exit status.
    int Run_On_Sheet_3() {
        host::Script_Begin();
        // kRegisterIds counts from zero, so index 2 is register 3. Script_Begin comes first, as
        // every scripted step follows it.
        host::Script_Sheet_Press(kRegisterIds[2]);
        return Run();
    }
};

// Flattens the main view's linked list in list order; without a view the result is empty. The
// pointers refer to the view's own items, so the helpers collect them afresh on each call and keep
// none across a rebuild.
std::vector<const ViewItem *> Items() {
    std::vector<const ViewItem *> items;
    const ViewArea *a = Get_View_Area(Get_Main_View_Area());
    for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
        items.push_back(item);
    return items;
}

// Counts exact matches only: "erf" inside a longer text does not count. A negative colour means
// that the colour is ignored.
int Texts(const char *text, int colour = -1) {
    int n = 0;
    for (const ViewItem *item : Items())
        if (item->type == kItemText && item->text && std::strcmp(item->text, text) == 0 &&
            (colour < 0 || item->colour == colour))
            ++n;
    return n;
}

// Recognises a field by the address of the variable it is bound to, not by the number it displays.
// Two fields with equal values therefore stay distinct, and nullptr means that the variable has no
// field on the sheet.
const ViewItem *Field_On(const double *value) {
    for (const ViewItem *item : Items())
        if (item->type == kItemNumberField && item->number == value) return item;
    return nullptr;
}

// Screen point of an item at content (x, y).
std::pair<int, int> Screen_Of(int x, int y) {
    const int area = Get_Main_View_Area();
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &sx, &sy);
    // Content coordinates move against the scroll position: with origin 100, scroll 30 and x = 50
    // the screen point is 120.
    return {ox + x - sx, oy + y - sy};
}

// Snapshot of one build, held as plain counts and flags so that it stays valid when the next build
// replaces the items.
struct Shown {
    int erf = 0, atLeast = 0, below = 0, plate = 0, missing = 0;
    bool finalMainTie = false, requiredAnchorage = false, coverRequired = false;
};

Shown What_Is_Shown() {
    Shown s;
    // Only the brown "erf" labels count; the same word in another colour is left out.
    s.erf = Texts("erf", colourBrown);
    s.atLeast = Texts("\xF2");
    s.below = Texts("<");
    s.plate = Texts("Ankerplatte erforderlich !");
    s.missing = Texts(" XXX", colourRed);
    s.finalMainTie = Field_On(&positionModel.finalMainTie) != nullptr;
    s.requiredAnchorage = Field_On(&positionModel.reqAnchorMainTie) != nullptr;
    s.coverRequired = Field_On(&positionModel.reinforcement.requiredCoverVertical) != nullptr;
    return s;
}

// Rebuilds sheet 3 once per flag combination within a single session. The shown column equals
// online and upToDate together; designFailed changes nothing, as the first and fourth cases show.
TEST_F(ChoiceSheetPage, RequiredValuesOnlyWithOnlineUpToDateAndSoundResults) {
    struct Case {
        int online, upToDate, failed;
        bool shown;
    };
    static const Case cases[] = {
        {.online = 1, .upToDate = 1, .failed = 0, .shown = true},
        {.online = 0, .upToDate = 1, .failed = 0, .shown = false},
        {.online = 1, .upToDate = 0, .failed = 0, .shown = false},
        // A failed design: the report compares the choice with its values all the same.
        {.online = 1, .upToDate = 1, .failed = 1, .shown = true},
        {.online = 0, .upToDate = 0, .failed = 1, .shown = false},
    };
    static std::vector<Shown> seen;
    static Shown failedValue;
    static double reqCover = 0;
    seen.clear();
    After_Build() = [](int sheet) {
        // Lets the cases run only once, on the first build of sheet 3. The guard relies on
        // Real_Build not calling this hook again, since seen is still empty during the first
        // rebuild.
        if (sheet != 3 || !seen.empty()) return;
        reqCover = positionModel.reinforcement.requiredCoverVertical;
        for (const Case &c : cases) {
            positionModel.onlineCalculation = c.online;
            dialogState.resultsUpToDate = c.upToDate;
            positionModel.designFailed = c.failed;
            Real_Build()(3, 0, 0);
            seen.push_back(What_Is_Shown());
        }
        // A failed required area shows "XXX" in place of its number.
        positionModel.onlineCalculation = 1;
        dialogState.resultsUpToDate = 1;
        positionModel.designFailed = 0;
        // The flags are set back to valid first, so a missing number can only come from the -1
        // itself and not from hidden results.
        positionModel.finalMainTie = -1;
        Real_Build()(3, 0, 0);
        failedValue = What_Is_Shown();
        End(false);
    };
    EXPECT_EQ(Run_On_Sheet_3(), 0);
    // Has to stop the test here, because the loop below indexes seen by case number.
    ASSERT_EQ(seen.size(), std::size(cases));
    ASSERT_GT(reqCover, 0.01) << "the sample needs a required cover";
    // The two cover rows and the axis distance stand without valid results too.
    const int coverRows = 3;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Shown &s = seen[i];
        const Case &c = cases[i];
        SCOPED_TRACE(testing::Message()
                     << "online " << c.online << " up to date " << c.upToDate << " failed " << c.failed);
        EXPECT_TRUE(s.coverRequired);
        EXPECT_EQ(s.finalMainTie, c.shown);
        EXPECT_EQ(s.requiredAnchorage, c.shown);
        if (c.shown) {
            // With valid results there must be more than the three standing "erf" rows; in the
            // hidden cases below there must be exactly three.
            EXPECT_GT(s.erf, coverRows);
            EXPECT_GT(s.atLeast + s.below, coverRows);
            // Reads the model after the session has ended, so it expects the plate flag to have
            // been the same for every case.
            EXPECT_EQ(s.plate, positionModel.anchorPlateMainTie ? 1 : 0);
        } else {
            EXPECT_EQ(s.erf, coverRows);
            EXPECT_LE(s.atLeast + s.below, 2);
            EXPECT_EQ(s.plate, 0);
        }
    }
    EXPECT_EQ(failedValue.missing, 1);
    EXPECT_FALSE(failedValue.finalMainTie);
    EXPECT_EQ(failedValue.below, 0) << "no sign before a failed value";
}

// A beam corbel's tie is anchored in its beam, as the report says, although the
// data check files every beam corbel as connected at a column.
TEST_F(ChoiceSheetPage, MainTieAnchorageSubscriptNamesTheMemberItLiesIn) {
    // The -1 doubles as the "not yet run" mark that the guard in the callback tests; a finished
    // build leaves a count of zero or more.
    static int columnSubscripts[2] = {-1, -1}, beamSubscripts[2] = {-1, -1};
    After_Build() = [](int sheet) {
        if (sheet != 3 || columnSubscripts[0] >= 0) return;
        positionModel.onlineCalculation = 1;
        dialogState.resultsUpToDate = 1;
        // Gives the rebuilds a required length to show, so the subscript appears twice, once with
        // the chosen and once with the required length.
        positionModel.reqAnchorMainTie = 20.0;
        for (int i = 0; i < 2; ++i) {
            positionModel.corbelExecution = i == 0 ? kExecutionSingle : kExecutionBeam;
            Real_Build()(3, 0, 0);
            columnSubscripts[i] = Texts("b,s");
            beamSubscripts[i] = Texts("b,t");
        }
        End(false);
    };
    EXPECT_EQ(Run_On_Sheet_3(), 0);
    EXPECT_EQ(columnSubscripts[0], 2) << "the chosen and the required length at a column";
    EXPECT_EQ(beamSubscripts[0], 0);
    EXPECT_EQ(columnSubscripts[1], 0);
    EXPECT_EQ(beamSubscripts[1], 2) << "the chosen and the required length in the beam";
}

// Works in two phases: the first build of sheet 3 queues the typing, a later one reads what became
// of it. 1.95 tells rounding from truncation, which would store 1.
TEST_F(ChoiceSheetPage, LayerTypedAsOnePointNineFiveBarsIsStoredAsTwo) {
    static int barsAfter = -1, rowAfter = -1;
    static bool typed = false;
    After_Build() = [](int sheet) {
        if (sheet != 3) return;
        if (!typed) {
            // Set before the ASSERTs, which only leave this callback when they fail; a later build
            // then goes on to the reading phase instead of typing again.
            typed = true;
            ASSERT_GE(barTableSet.barTables[0], 0);
            auto *row = static_cast<BarTableRow *>(Get_First_Table_Row(barTableSet.barTables[0]));
            ASSERT_NE(row, nullptr);
            const ViewItem *field = Field_On(&row->barCount);
            ASSERT_NE(field, nullptr);
            const auto [x, y] = Screen_Of(field->x0 + 4, field->y0 - 4);
            // The order matters: the press goes to the content area, the mouse is moved onto the
            // field and clicked, and only then does the edit have a field to type into.
            host::Script_Sheet_Press(kContentAreaId);
            host::Script_Mouse_Move(x, y);
            host::Script_Click(x, y);
            host::Script_Short_Edit_Float(1.95, 0);
        } else if (barsAfter < 0) {
            barsAfter = positionModel.reinforcement.mainTieBars[0];
            const auto *row = static_cast<const BarTableRow *>(Get_First_Table_Row(barTableSet.barTables[0]));
            // The cast cuts off decimals, so a row still holding 1.95 would give 1 and fail the
            // check for 2.
            rowAfter = row ? static_cast<int>(row->barCount) : -1;
            End(true);
        }
    };
    EXPECT_EQ(Run_On_Sheet_3(), 1);
    EXPECT_EQ(barsAfter, 2);
    EXPECT_EQ(rowAfter, 2);
    // Reads the input file back, as ending with End(true) must also have written the rounded count
    // there and not just to the model in memory.
    std::FILE *in = std::fopen(Input().c_str(), "r");
    ASSERT_NE(in, nullptr);
    PositionModel saved{};
    EXPECT_EQ(Read_Position_File(in, &saved, 0), 0);
    std::fclose(in);
    EXPECT_EQ(saved.reinforcement.mainTieBars[0], 2);
    Free_Position_Model(&saved);
}

// The click only raises a request; the lengths are taken over in the build that follows, so the
// values are read in the second phase.
TEST_F(ChoiceSheetPage, ResetButtonTakesTheRequiredLengthsAtTheNextBuild) {
    static double chosenAfter = -1, requiredAfter = -1, lapAfter = -1, lapRequired = -1;
    static bool clicked = false;
    After_Build() = [](int sheet) {
        if (sheet != 3) return;
        if (!clicked) {
            clicked = true;
            ReinforcementChoice &c = positionModel.reinforcement;
            // 1.0 and 33.0 are start values meant to differ from the required lengths, so that a
            // reset that does nothing is noticed.
            c.chosenAnchorageMainTie = 1.0;
            c.chosenLapLength = 33.0;
            const ViewItem *button = nullptr;
            // Finds the button by where its click is delivered and by the request address it
            // carries, independent of its label or position.
            for (const ViewItem *item : Items())
                if (item->type == kItemClickArea && item->clickTarget == &actionButtonClicks.clicked &&
                    item->clickValue == reinterpret_cast<std::intptr_t>(&choiceSheet.resetAnchorageRequest))
                    button = item;
            ASSERT_NE(button, nullptr) << "no reset button with online calculation on";
            const auto [x, y] = Screen_Of((button->x0 + button->x1) / 2, (button->y0 + button->y1) / 2);
            host::Script_Sheet_Press(kContentAreaId);
            host::Script_Mouse_Move(x, y);
            host::Script_Click(x, y);
        } else if (chosenAfter < 0) {
            chosenAfter = positionModel.reinforcement.chosenAnchorageMainTie;
            requiredAfter = positionModel.reqAnchorMainTie;
            lapAfter = positionModel.reinforcement.chosenLapLength;
            lapRequired = positionModel.reqLapLength;
            End(false);
        }
    };
    EXPECT_EQ(Run_On_Sheet_3(), 0);
    ASSERT_GT(requiredAfter, 0.01);
    EXPECT_DOUBLE_EQ(chosenAfter, requiredAfter);
    // Without a required lap length the chosen one stays.
    if (lapRequired > 0.01)
        EXPECT_DOUBLE_EQ(lapAfter, lapRequired);
    else
        EXPECT_DOUBLE_EQ(lapAfter, 33.0);
    // The build must consume the request; left set, it would still ask for a reset after the user
    // had chosen other lengths.
    EXPECT_EQ(choiceSheet.resetAnchorageRequest, 0);
}

TEST_F(ChoiceSheetPage, LayerSpacingFieldOnlyWithMoreThanOneLayerAndTheTableBoundedAtTen) {
    struct Case {
        int layers;
        bool spacingField;
        int rows;
        bool atMax;
    };
    static const Case cases[] = {
        {.layers = 1, .spacingField = false, .rows = 1, .atMax = false},
        {.layers = 2, .spacingField = true, .rows = 2, .atMax = false},
        {.layers = 10, .spacingField = true, .rows = 10, .atMax = true},
    };
    struct Seen {
        bool field;
        int rows, maxRows;
        bool atMax;
    };
    static std::vector<Seen> seen;
    seen.clear();
    After_Build() = [](int sheet) {
        if (sheet != 3 || !seen.empty()) return;
        for (const Case &c : cases) {
            ReinforcementChoice &r = positionModel.reinforcement;
            r.mainTieLayerCount = c.layers;
            // Fills every layer that the new count brings into use, so no row is built from a
            // layer without bars.
            for (int i = 0; i < c.layers; ++i) {
                r.mainTieBars[i] = 3;
                r.mainTieDiameter[i] = 5;
            }
            // The shown table's rows must not override the layers set here.
            if (dialogTablesDiscard) dialogTablesDiscard();
            Real_Build()(3, 0, 0);
            const TableEditor *t = Get_Table_Editor(barTableSet.barTables[0]);
            // A missing table editor is recorded as -1 rows at most, which fails the comparison
            // with kMainTieLayersMax below instead of crashing here.
            seen.push_back({Field_On(&r.layerSpacing) != nullptr,
                            Get_Table_Row_Count(barTableSet.barTables[0]), t ? t->maxRows : -1,
                            t ? Table_At_Max_Rows(t) != 0 : false});
        }
        End(false);
    };
    EXPECT_EQ(Run_On_Sheet_3(), 0);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].layers << " layers");
        EXPECT_EQ(seen[i].field, cases[i].spacingField);
        EXPECT_EQ(seen[i].rows, cases[i].rows);
        // The bound is the same for every layer count, while atMax turns true only when the rows
        // reach it, here with 10 layers.
        EXPECT_EQ(seen[i].maxRows, kMainTieLayersMax);
        EXPECT_EQ(seen[i].atMax, cases[i].atMax);
    }
}

TEST_F(ChoiceSheetPage, EverySheetShowsTheSketchInItsView) {
    static std::vector<std::pair<int, ViewDrawFunction>> sketches;
    sketches.clear();
    After_Build() = [](int sheet) {
        // The number of sketches recorded so far tells which sheet is due: with one recorded, only
        // sheet 2 is accepted, so repeated builds of a sheet are ignored.
        if (static_cast<int>(sketches.size()) >= 3 || sheet != static_cast<int>(sketches.size()) + 1) return;
        ViewDrawFunction draw = nullptr;
        int count = 0;
        for (const ViewItem *item : Items())
            if (item->type == kItemDrawCallback &&
                (item->draw == Draw_System_Sketch || item->draw == Draw_Reinforcement_Sketch) &&
                item->userData == &positionModel) {
                draw = item->draw;
                ++count;
                // The width is fixed, whereas the height only has to be positive.
                EXPECT_EQ(item->x1 - item->x0, kSketchItemWidth);
                EXPECT_GT(item->y1, item->y0);
            }
        EXPECT_EQ(count, 1) << "sheet " << sheet;
        sketches.push_back({sheet, draw});
        if (sheet < 3)
            host::Script_Sheet_Press(kRegisterIds[sheet]);
        else
            End(false);
    };
    // Starts without a register press, because the callback waits for sheet 1 first.
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(sketches.size(), 3u);
    EXPECT_EQ(sketches[0].second, &Draw_System_Sketch);
    EXPECT_EQ(sketches[1].second, &Draw_System_Sketch);
    EXPECT_EQ(sketches[2].second, &Draw_Reinforcement_Sketch);
}

} // namespace
