// The typed fields of the three sheets are described once, each in its FieldSpec,
// and the shared safety-factor rows each with their range: every one takes both
// ends of its range and refuses a shown digit beyond, naming the field by the
// symbol the sheet shows, and on every sheet, in the configurations that show
// each field, no typed number field takes a value unchecked or without a spec.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog_fixture.h"
#include "host/glyphs.h"
#include "host/testing.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/ec2_safety_dialog.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_sheet3.h"
#include "kaldo_ec2/konsole/dialog/field_specs_127.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"

namespace {

using kvo::dialogtest::After_Build;
using kvo::dialogtest::Messages_Titled;

// One shown digit of the field's format: "%6.2f" shows hundredths.
double Shown_Step(const char *format) {
    const std::string f = format;
    const std::size_t dot = f.find('.');
    double step = 1;
    for (int d = dot == std::string::npos ? 0 : f[dot + 1] - '0'; d > 0; --d)
        step /= 10;
    return step;
}

// The symbol the sheet shows before the field ("" none).
std::string Symbol_Of(const char *letter, const char *subscript) {
    if (!*letter) return "";
    return *subscript ? std::string(letter) + "_" + subscript : std::string(letter);
}

// A typed field as a sheet takes it: a FieldSpec, or a row of the shared safety factors.
struct Taken {
    std::string symbol;
    FieldRange range;
    ViewNumberCheck rule;
    const char *format;
};
std::vector<Taken> Every_Typed_Field() {
    std::vector<Taken> all;
    for (const FieldSpec &s : Field_Specs())
        all.push_back({Symbol_Of(s.letter, s.subscript), s.range, s.rule, s.format});
    for (const SafetyFactorField &f : Safety_Factor_Fields())
        all.push_back({Symbol_Of(KVO_GLYPH_GAMMA, f.subscript), f.range, nullptr, "%6.2f"});
    // The print control's fields show no symbol.
    all.push_back({"", kDrawingScaleRange, nullptr, "%5.1f"});
    all.push_back({"", kCombinationNumberRange, nullptr, "%4.0f"});
    return all;
}

// The hint line names a refused field by its range's name, which is the symbol
// (and the group where the sheet shows the symbol twice).
bool Names(const std::string &hint, const FieldRange &range) {
    return hint.rfind(std::string(range.name) + ": \"", 0) == 0;
}

class FieldSpecs : public kvo::dialogtest::PagesRun {};

TEST_F(FieldSpecs, EachEndOfARangeIsTakenAndOneShownDigitBeyondRefusedByTheFieldsSymbol) {
    ASSERT_EQ(Field_Specs().size(), static_cast<std::size_t>(TypedField::Count));
    for (const Taken &s : Every_Typed_Field()) {
        SCOPED_TRACE(s.range.name);
        EXPECT_EQ(std::string(s.range.name).rfind(s.symbol, 0), 0u) << "the range names the symbol shown";
        const double step = Shown_Step(s.format);
        struct Case {
            double typed;
            bool refused;
        };
        const Case cases[] = {{s.range.min, false},
                              {s.range.max, false},
                              {s.range.min - step, true},
                              {s.range.max + step, true}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            static double value;
            value = (s.range.min + s.range.max) / 2;
            const double good = value;
            Clear_Field_Ranges();
            Add_Field_Range(&value, s.range, s.rule);
            const std::size_t earlier = Messages_Titled("Eingabe abgewiesen").size();
            value = c.typed;
            Check_Field_Range(&value);
            const std::size_t refusals = Messages_Titled("Eingabe abgewiesen").size() - earlier;
            EXPECT_EQ(refusals, c.refused ? 1u : 0u);
            if (!c.refused) continue;
            EXPECT_DOUBLE_EQ(value, good) << "the field keeps its last good value";
            const std::vector<DialogHint> &hints = Dialog_Hints();
            ASSERT_FALSE(hints.empty());
            EXPECT_EQ(hints.back().kind, DialogHintKind::Refusal);
            EXPECT_TRUE(Names(hints.back().text, s.range)) << hints.back().text;
        }
    }
    Clear_Field_Ranges();
}

// The shared sheets (safety factors, print control) take their typed fields as the
// dialog's own: each refuses what is beyond its range where it is typed, keeps its
// value and names itself; a page built again keeps the value it shows.
TEST_F(FieldSpecs, TheSharedSheetsRefuseWhatIsBeyondTheirFieldsWhereItIsTyped) {
    PrintControlOptions options{};
    Set_Print_Control_Defaults(&options);
    options.printGraphic = 1;
    options.drawingScale = 25;
    options.resultMode = kResultModeOneCombination;
    SafetyFactorSet factors{};
    Init_Safety_Factors(&factors);
    factors.useAnnexFactors = 0;
    factors.gammaC = 1.5;
    factors.gammaS = 1.15;
    factors.gammaCServ = factors.gammaSServ = 1;
    const int print = Create_View_Area(10, 10, 370, 550, 0, 0);
    const int rows = Create_View_Area(0, 0, 800, 400, 0, 0);
    const auto build = [&] {
        Build_Print_Control_Page(&options, print, Take_Field_Range);
        Clear_View_Area(rows);
        int y = 100;
        Add_Safety_Factor_Rows(&factors, rows, 20, &y, 1, 230, 15, kSafetyRowsCombined, Take_Field_Range);
    };
    Clear_Field_Ranges();
    build();
    std::vector<std::string> named;
    for (int area : {print, rows}) {
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next) {
            if (item->type != kItemNumberField) continue;
            ASSERT_EQ(item->checkNumber, Check_Field_Range);
            double *value = item->number;
            const double shown = *value;
            *value = 1e30;
            item->checkNumber(value);
            EXPECT_DOUBLE_EQ(*value, shown);
            named.push_back(Dialog_Hints().back().text.substr(0, Dialog_Hints().back().text.find(':')));
        }
    }
    const std::vector<std::string> expected = {"Maßstab"_cp,
                                               "Lastkombination Nr.",
                                               KVO_GLYPH_GAMMA "_c (GZT)",
                                               KVO_GLYPH_GAMMA "_s (GZT)",
                                               KVO_GLYPH_GAMMA "_c (GZG)",
                                               KVO_GLYPH_GAMMA "_s (GZG)"};
    EXPECT_EQ(named, expected);
    // The scale changed outside the field (another position was read) and the page is
    // built again: a refusal keeps what the field shows, 40.
    options.drawingScale = 40;
    build();
    options.drawingScale = -1;
    Check_Field_Range(&options.drawingScale);
    EXPECT_DOUBLE_EQ(options.drawingScale, 40);
    Close_View_Area(print);
    Close_View_Area(rows);
    Clear_Field_Ranges();
}

// Sheet 3 shows a chosen length beside a required one, the layer spacing with
// more than one layer and the suspension bars' spacing with more than one bar.
void Choose_Every_Group(PositionModel &m) {
    m.reinforcementChoiceOn = 1;
    for (double *required : {&m.reqAnchorMainTie, &m.reqRollerMainTieCorbel, &m.reqRollerMainTie,
                             &m.reqAnchorInclined, &m.reqRollerInclinedCorbel, &m.reqRollerInclined,
                             &m.reqAnchorSplitHor, &m.reqRollerSuspension, &m.reqLapLength})
        *required = 10;
    m.reinforcement.mainTieLayerCount = 2;
    m.reinforcement.suspensionCount = 2;
    // The layer table of the last build is another configuration's.
    Drop_Bar_Tables_At_Next_Build();
}

// The configurations that together show every typed field of the FieldSpecs.
struct Configuration {
    const char *name;
    void (*set)(PositionModel &m);
};
const Configuration kConfigurations[] = {
    {"the sample", [](PositionModel &) {}},
    {"free materials",
     [](PositionModel &m) {
         m.steelClass[0] = freeSteelClass;
         m.concreteClass = freeConcreteClass;
     }},
    {"chamfered corbel at a column with a plate and the fatigue check",
     [](PositionModel &m) {
         m.corbelSystem = kSystemLoadCorbel;
         m.corbelConnection = kConnectionAtColumn;
         m.corbelExecution = kExecutionSingle;
         m.loadTransfer = kTransferDirect;
         m.chamferHeight = 5;
         m.bearingLength = 10;
         // The check boxes are the mirror's, taken from the model only at the load.
         chamfered = bearingPlate = 1;
         m.fatigueCheck = 1;
     }},
    {"support corbel, indirect load, given strut angle",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionSingle;
         m.loadTransfer = kTransferIndirect;
         m.loadShare = 0.6;
         m.designMethod = Beam_Corbel_Method().method;
         m.strutAngleGiven = 1;
     }},
    {"beam corbel, support corbel",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionBeam;
         m.loadTransfer = kTransferDirect;
         m.atSlab = 0;
     }},
    {"beam corbel at a slab, load corbel",
     [](PositionModel &m) {
         m.corbelSystem = kSystemLoadCorbel;
         m.corbelExecution = kExecutionBeam;
         m.loadTransfer = kTransferDirect;
         m.atSlab = 1;
     }},
    {"chosen reinforcement of a support corbel, indirect load",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionSingle;
         m.loadTransfer = kTransferIndirect;
         Choose_Every_Group(m);
     }},
    {"chosen reinforcement of a load corbel at a column, indirect load",
     [](PositionModel &m) {
         m.corbelSystem = kSystemLoadCorbel;
         m.corbelExecution = kExecutionSingle;
         m.corbelConnection = kConnectionAtColumn;
         m.loadTransfer = kTransferIndirect;
         Choose_Every_Group(m);
     }},
    {"chosen reinforcement of a support beam corbel",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionBeam;
         m.loadTransfer = kTransferDirect;
         m.atSlab = 0;
         Choose_Every_Group(m);
     }},
};

TEST_F(FieldSpecs, EveryTypedNumberFieldOfEverySheetHasItsRangeAndItsSpec) {
    static std::vector<std::string> unchecked, unnamed;
    static std::set<const FieldSpec *> shown;
    static bool walked;
    unchecked.clear();
    unnamed.clear();
    shown.clear();
    walked = false;
    After_Build() = [](int) {
        if (walked) return;
        walked = true;
        // Each configuration sets every switch it depends on, so they follow
        // each other on the one model (it owns its rows: no copies).
        for (const Configuration &c : kConfigurations) {
            c.set(positionModel);
            for (int sheet = 1; sheet <= kMainSheetCount; ++sheet) {
                Real_Build()(sheet, 0, 0);
                const ViewArea *a = Get_View_Area(Get_Main_View_Area());
                ASSERT_NE(a, nullptr);
                int index = 0;
                for (const ViewItem *item = a->first; item; item = item->next) {
                    if (item->type != kItemNumberField) continue;
                    ++index;
                    if (item->enabled == &activityCellNever || item->enabled == &viewShownCell) continue;
                    const std::string where = std::string(c.name) + ", sheet " + std::to_string(sheet) +
                                              ", number field " + std::to_string(index);
                    // Far beyond any range: a field with one refuses it and keeps its value.
                    double *value = item->number;
                    const double kept = *value;
                    *value = 1e30;
                    if (item->checkNumber) item->checkNumber(value);
                    if (*value != kept || item->checkNumber != Check_Field_Range) {
                        unchecked.push_back(where);
                        *value = kept;
                        continue;
                    }
                    const std::string hint = Dialog_Hints().empty() ? "" : Dialog_Hints().back().text;
                    // Its spec edits this value (a table's column: any row's) and names it so.
                    bool named = false;
                    for (const FieldSpec &s : Field_Specs()) {
                        if (s.value && s.value(positionModel) != value) continue;
                        if (!Names(hint, s.range)) continue;
                        named = true;
                        shown.insert(&s);
                    }
                    for (const SafetyFactorField &f : Safety_Factor_Fields())
                        if (&(positionModel.safetyFactors.*f.factor) == value && Names(hint, f.range))
                            named = true;
                    if (!named) unnamed.push_back(where + " refused as " + hint);
                }
            }
        }
        End(false);
    };
    kvo::host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(unchecked.empty()) << ::testing::PrintToString(unchecked);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    // Each FieldSpec is placed in at least one configuration.
    for (const FieldSpec &s : Field_Specs())
        EXPECT_TRUE(shown.contains(&s)) << s.range.name << " is shown in none of the configurations";
}

} // namespace
