// Rules of the reinforcement choice sheet that hold without the dialog:
// when required values show, their signs and colours, the layer table's bar
// counts, the reset of chosen anchorage values and the groups per configuration.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kaldo_ec2/konsole/dialog/choice_sheet_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

namespace {

// The eight cases cover each combination of the three flags. The expected result is 1 only where
// online and upToDate are both 1; failed changes nothing, as {1, 1, 0} and {1, 1, 1} both expect
// 1.
TEST(ChoiceSheet, RequiredValuesAndWarningsNeedValidOnlineResults) {
    struct Case {
        int online, upToDate, failed;
        int shown;
    };
    // A failed design shows its values too: the report compares the choice with them.
    const Case cases[] = {{1, 1, 0, 1}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 1},
                          {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {1, 0, 1, 0}};
    PositionModel m{};
    m.corbelSystem = 1; // a support corbel has the anchorage group with the beam tie's warning
    m.loadTransfer = 1;
    // With these choices set, mainTie and inclined can warn, so a 0 for them below comes from the
    // shown flag and not from an empty model.
    m.anchorPlateMainTie = m.anchorPlateInclined = m.anchorBodiesBeamTie = 1;
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.online << k.upToDate << k.failed);
        // k.failed is not passed on and appears only in the trace. The result feeds the
        // comparisons and warnings below, so one wrong answer here makes several checks fail.
        const int shown = Required_Values_Shown(k.online, k.upToDate);
        EXPECT_EQ(shown, k.shown);
        EXPECT_EQ(Compare_Required_Area(6.16, 5.0, shown).shown, k.shown);
        EXPECT_EQ(Compare_Required_Length(50, 45, shown).shown, k.shown);
        const AnchorPlateWarnings w = Get_Anchor_Plate_Warnings(&m, shown);
        EXPECT_EQ(w.mainTie, k.shown);
        EXPECT_EQ(w.inclined, k.shown);
        // These two stand without valid results.
        EXPECT_EQ(w.beamTie, 1);
        // The cover comparison takes no shown flag, so it has to show in each of the eight cases,
        // even without results.
        EXPECT_EQ(Compare_Required_Cover(3.0, 2.5).shown, 1);
    }
}

TEST(ChoiceSheet, SignsAndColoursOfTheRequiredValues) {
    using S = ComparisonSign;
    struct Case {
        const char *name;
        int kind; // 0 area, 1 length or diameter, 2 cover
        double chosen, required;
        int shown;
        ComparisonSign sign;
        int missing, insufficient;
    };
    // The near misses pin the tolerances: 6.165 - 6.16 = 0.005 still counts as enough area and 45
    // - 44.95 = 0.05 as enough length, while gaps of 0.14 and 5 are short. A required value of -1
    // marks a failed design: missing is set and insufficient stays 0, but the sign is None for an
    // area and AtLeast for a length.
    const Case cases[] = {
        {"area with room", 0, 6.16, 5.0, 1, S::AtLeast, 0, 0},
        {"area short by less than 0.01", 0, 6.16, 6.165, 1, S::AtLeast, 0, 0},
        {"area short", 0, 6.16, 6.30, 1, S::Below, 0, 1},
        {"no area required", 0, 6.16, 0.0, 1, S::AtLeast, 0, 0},
        {"failed area", 0, 6.16, -1.0, 1, S::None, 1, 0},
        {"length long enough", 1, 50, 45, 1, S::AtLeast, 0, 0},
        {"length short by less than 0.1", 1, 44.95, 45, 1, S::AtLeast, 0, 0},
        {"length short", 1, 40, 45, 1, S::Below, 0, 1},
        {"failed length", 1, 40, -1, 1, S::AtLeast, 1, 0},
        {"cover without a requirement is not compared", 2, 3.0, 0.0, 0, S::AtLeast, 0, 0},
        {"cover enough", 2, 3.0, 2.5, 1, S::AtLeast, 0, 0},
        {"cover short", 2, 3.0, 3.5, 1, S::Below, 0, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Areas and lengths are compared with shown fixed at 1, so the table tests the comparison
        // alone. A cover decides for itself and hides when the requirement is 0.
        const RequiredRow row = k.kind == 0   ? Compare_Required_Area(k.chosen, k.required, 1)
                                : k.kind == 1 ? Compare_Required_Length(k.chosen, k.required, 1)
                                              : Compare_Required_Cover(k.chosen, k.required);
        EXPECT_EQ(row.shown, k.shown);
        EXPECT_EQ(row.sign, k.sign);
        EXPECT_EQ(row.missing, k.missing);
        EXPECT_EQ(row.insufficient, k.insufficient);
    }
    // The chosen value comes first and the required one second; swapping them would reverse both
    // answers.
    EXPECT_EQ(Bar_Spacing_Sufficient(5.0, 4.2), 1);
    EXPECT_EQ(Bar_Spacing_Sufficient(4.0, 4.2), 0);
    EXPECT_EQ(Axis_Distance_Sufficient(6.0, 5.9), 1);
    EXPECT_EQ(Axis_Distance_Sufficient(5.0, 5.9), 0);
}

TEST(ChoiceSheet, LayerTableBarCountsAndBound) {
    struct Case {
        double typed;
        int bars;
    };
    // 1.95 gives 2 bars but 1.85 gives 1, so the count is neither cut off nor rounded to the
    // nearest. Negative input and NaN give 0, and 1e12, too large for an int, stops at
    // kBarCountMax.
    const Case cases[] = {{1.95, 2},
                          {1.85, 1},
                          {2.0, 2},
                          {0.0, 0},
                          {-3.0, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {1e12, kBarCountMax}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(Bar_Count_Of_Row(k.typed), k.bars);
    }
    EXPECT_EQ(kNewBarTableRow.barCount, 0.0);
    EXPECT_EQ(kNewBarTableRow.diameterIndex, 5); // 12 mm

    // Twelve rows typed: only ten layers fit the record.
    BarTableRow rows[12];
    // Row i holds 1.95 + i, which becomes i + 2 bars, so the last layer kept, i = 9, has 10.95
    // typed and 11 bars stored.
    for (int i = 0; i < 12; ++i)
        rows[i] = BarTableRow{1.95 + i, i % 12, 1};
    ReinforcementChoice c{};
    Take_Bar_Table_Rows(&c, rows, 12);
    EXPECT_EQ(c.mainTieLayerCount, kMainTieLayersMax);
    EXPECT_EQ(c.mainTieBars[0], 2);
    EXPECT_EQ(c.mainTieBars[9], 11);
    EXPECT_EQ(c.mainTieDiameter[9], 9);
    // The array has exactly kMainTieLayersMax rows, so the function must not write more than that,
    // whatever count the record holds.
    BarTableRow back[kMainTieLayersMax];
    EXPECT_EQ(Make_Bar_Table_Rows(&c, back), kMainTieLayersMax);
    // The table gets back the stored whole number 2.0, not the 1.95 that was typed.
    EXPECT_EQ(back[0].barCount, 2.0);
    EXPECT_EQ(back[0].rowEnabled, 1);
    // A damaged count never makes the table read past the layers.
    c.mainTieLayerCount = 1000;
    EXPECT_EQ(Make_Bar_Table_Rows(&c, back), kMainTieLayersMax);
}

TEST(ChoiceSheet, ResetTakesTheRequiredValuesThatExist) {
    PositionModel m{};
    // c refers to the record inside m, so changes made through &m are visible in c.
    ReinforcementChoice &c = m.reinforcement;
    c.chosenAnchorageMainTie = 10;
    c.chosenLapLength = 20;
    c.chosenRollerSuspension = 5.6;
    c.chosenRollerMainTie = 3;
    m.reqAnchorMainTie = 42.5;
    m.reqLapLength = 0.0; // none required: the chosen value stays
    // 0.01 also counts as none required, so the chosen 5.6 stays.
    m.reqRollerSuspension = 0.01;
    m.reqRollerMainTie = 22.4;

    // Nothing happens without the button.
    choiceSheet.resetAnchorageRequest = 0;
    Serve_Reset_Anchorage_Request(&m);
    EXPECT_EQ(c.chosenAnchorageMainTie, 10);

    // The request lives in the global choiceSheet and works once: serving it sets it back to 0.
    choiceSheet.resetAnchorageRequest = 1;
    Serve_Reset_Anchorage_Request(&m);
    EXPECT_EQ(choiceSheet.resetAnchorageRequest, 0);
    EXPECT_EQ(c.chosenAnchorageMainTie, 42.5);
    EXPECT_EQ(c.chosenLapLength, 20);
    EXPECT_EQ(c.chosenRollerSuspension, 5.6);
    EXPECT_EQ(c.chosenRollerMainTie, 22.4);
    // Clears the global sheet state so that later tests do not inherit it. The EXPECT checks above
    // do not end the test, so this line is reached even when one fails.
    Reset_Choice_Sheet_State();
}

TEST(ChoiceSheet, LayerSpacingFieldOnlyWithSeveralLayers) {
    ReinforcementChoice c{};
    for (int layers : {0, 1, 2, 10}) {
        c.mainTieLayerCount = layers;
        EXPECT_EQ(Layer_Spacing_Field_Shown(&c), layers > 1 ? 1 : 0) << layers;
    }
}

TEST(ChoiceSheet, GroupsOfTheSheetPerConfiguration) {
    struct Case {
        const char *name;
        int system, execution, connection, indirect;
        ChoiceSheetSections sections;
    };
    // The braces fill ChoiceSheetSections in the order its fields are declared, so reordering them
    // would change the meaning of each row. Hanging the load at a column turns on the first and
    // third flags, at a support corbel only the first, since its third is already on.
    const Case cases[] = {
        {"support corbel", 1, 0, 0, 0, {0, 1, 1, 1, 1}},
        {"support corbel with inclined bars", 1, 0, 0, 1, {1, 1, 1, 1, 1}},
        {"corbel at a column", 0, 0, 1, 0, {0, 1, 0, 0, 0}},
        {"corbel at a column, hung load", 0, 0, 1, 1, {1, 1, 1, 0, 0}},
        {"corbel at a beam", 0, 0, 0, 0, {0, 1, 1, 1, 1}},
        {"beam corbel", 0, 1, 1, 0, {0, 0, 1, 0, 1}},
        {"support beam corbel", 1, 1, 0, 0, {0, 0, 1, 0, 1}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A new zeroed model for each case keeps settings from carrying over to the next.
        PositionModel m{};
        m.corbelSystem = k.system;
        m.corbelExecution = k.execution;
        m.corbelConnection = k.connection;
        m.loadTransfer = k.indirect;
        const ChoiceSheetSections s = Get_Choice_Sheet_Sections(&m);
        EXPECT_EQ(s.inclined, k.sections.inclined);
        EXPECT_EQ(s.splitting, k.sections.splitting);
        EXPECT_EQ(s.suspension, k.sections.suspension);
        EXPECT_EQ(s.anchorage, k.sections.anchorage);
        EXPECT_EQ(s.suspensionDistance, k.sections.suspensionDistance);
    }
}

} // namespace
