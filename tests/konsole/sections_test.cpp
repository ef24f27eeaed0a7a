// What the input sheets take from the model alone: the exchange of member
// height and width of a beam corbel that changes its system, and the items
// and rows of the required-reinforcement summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/dialog/sections_127.h"

namespace {

class Sections : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Model_Mirror(); }
    void TearDown() override { Reset_Model_Mirror(); }
    PositionModel m{};
};

TEST_F(Sections, BeamCorbelKeepsItsShownSizesWhenTheSystemChanges) {
    m.corbelExecution = 1;
    m.corbelSystem = 0;
    m.memberHeight = 30;
    m.memberWidth = 60;
    Exchange_Member_Sizes_On_System_Change(&m); // first build: nothing to exchange
    EXPECT_EQ(m.memberHeight, 30);
    m.corbelSystem = 1;
    Exchange_Member_Sizes_On_System_Change(&m);
    EXPECT_EQ(m.memberHeight, 60);
    EXPECT_EQ(m.memberWidth, 30);
    Exchange_Member_Sizes_On_System_Change(&m); // same system again
    EXPECT_EQ(m.memberHeight, 60);
    // A single corbel keeps its values.
    m.corbelExecution = 0;
    m.corbelSystem = 0;
    Exchange_Member_Sizes_On_System_Change(&m);
    EXPECT_EQ(m.memberHeight, 60);
}

TEST_F(Sections, SummaryShowsOnlyCurrentSoundResults) {
    m.finalMainTie = 4.5;
    m.onlineCalculation = 1;
    EXPECT_EQ(Collect_Required_Items(&m, 1).size(), 1u);
    EXPECT_TRUE(Collect_Required_Items(&m, 0).empty());
    // A failed design shows what the report prints; the verdict says why it failed.
    m.designFailed = 1;
    EXPECT_EQ(Collect_Required_Items(&m, 1).size(), 1u);
    m.designFailed = 0;
    m.onlineCalculation = 0;
    EXPECT_TRUE(Collect_Required_Items(&m, 1).empty());
}

TEST_F(Sections, SummaryItemsInTheirOrderAndKinds) {
    m.onlineCalculation = 1;
    m.finalMainTie = -0.05; // between -0.1 and 0.01: the label alone
    m.envSuspension = 2.0;
    m.envInclined = 0.005;      // too small to show
    m.envFieldAnchorage = -1.0; // failed
    m.envTieAnchorage = 1.2;
    m.envLeverZ3 = 31.5;
    m.finalStirrupsHoriz = 0.8;
    const auto items = Collect_Required_Items(&m, 1);
    ASSERT_EQ(items.size(), 6u);
    const std::vector<std::string> subscripts = {"s,h", "s,v", "s,h1", "s,v1", "3", "sb,h"};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].subscript, subscripts[i]);
    EXPECT_EQ(items[0].kind, RequiredItemKind::LabelOnly);
    EXPECT_EQ(items[2].kind, RequiredItemKind::Failed);
    EXPECT_EQ(items[2].width, 100);
    EXPECT_EQ(items[4].kind, RequiredItemKind::LeverZ3);
    EXPECT_EQ(items[5].width, 165);
}

TEST_F(Sections, EachSummaryItemTakesTheRowOfItsOwnSymbol) {
    // The field shows the decimals of the row the report prints the value
    // with: a row of another value would change with the wrong edit.
    m.onlineCalculation = 1;
    for (double *value :
         {&m.finalMainTie, &m.envSuspension, &m.envInclined, &m.envFieldAnchorage, &m.envTieAnchorage,
          &m.envLeverZ3, &m.envStirrupsT3, &m.finalStirrupsVert, &m.finalStirrupsHoriz})
        *value = 2.0;
    const auto items = Collect_Required_Items(&m, 1);
    ASSERT_EQ(items.size(), 9u);
    for (const RequiredItem &item : items) {
        // "erf A╬\\s,h╬r": the item's subscript between the row's subscript marks.
        const std::string marked = "\\" + std::string(item.subscript) + "╬r"_cp;
        EXPECT_NE(std::string(Symbol_Of(item.quantity)).find(marked), std::string::npos) << item.subscript;
    }
}

TEST_F(Sections, SummaryFlowsAndWrapsBeforeTheRightMargin) {
    // Width 700: items may start below 700 - 174 = 526; from x + 30 = 50 that
    // is 50, 215, 380 (next 545 wraps), then 50, 215 on the next line.
    std::vector<RequiredItem> items(5, RequiredItem{RequiredItemKind::Field, "s,h", 1.0, 165, 0, 0});
    const int last = Flow_Required_Items(&items, 20, 100, 22, 700);
    const int xs[] = {50, 215, 380, 50, 215};
    const int ys[] = {122, 122, 122, 144, 144};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].x, xs[i]) << i;
        EXPECT_EQ(items[i].y, ys[i]) << i;
    }
    EXPECT_EQ(last, 144);
    // A start beyond the margin begins two lines lower.
    std::vector<RequiredItem> one(1, items[0]);
    Flow_Required_Items(&one, 600, 100, 22, 700);
    EXPECT_EQ(one[0].y, 144);
    EXPECT_STREQ(Required_Item_Unit(&m), "cm²"_cp);
    m.corbelExecution = 1;
    EXPECT_STREQ(Required_Item_Unit(&m), "cm²/m"_cp);
}

TEST_F(Sections, ImportButtonTooltip) {
    int a = 0, b = 1;
    EXPECT_STREQ(
        Get_Import_Button_Tooltip(&a, &b),
        "Schnittgrößenimport aus\n6W-LOMI² (2D-Rahmen)\n6W-KERV² (3D-Stabtragwerk)\n6W-PIRON (Durchlaufträger)"_cp);
    EXPECT_EQ(a, 10610);
    EXPECT_EQ(b, 0);
}

} // namespace

namespace {

TEST(SheetChoices, ListsHoldTheStoredIndicesTextsAndColours) {
    struct Case {
        SheetList list;
        int count;
        int index;
        const char *text;
        ChoiceColour colour;
    };
    const Case cases[] = {
        {.list = SheetList::Norm,
         .count = 2,
         .index = 1,
         .text = "EC 2 Betonbrücken"_cp,
         .colour = ChoiceColour::Black},
        {.list = SheetList::Steel,
         .count = 12,
         .index = 6,
         .text = " Gitterträger"_cp,
         .colour = ChoiceColour::Black},
        {.list = SheetList::Steel, .count = 12, .index = 11, .text = "frei", .colour = ChoiceColour::DarkRed},
        {.list = SheetList::Concrete,
         .count = 34,
         .index = 19,
         .text = " C100/115",
         .colour = ChoiceColour::Black},
        {.list = SheetList::Concrete,
         .count = 34,
         .index = 20,
         .text = " LC12/13",
         .colour = ChoiceColour::Green},
        {.list = SheetList::Concrete,
         .count = 34,
         .index = 33,
         .text = "frei",
         .colour = ChoiceColour::DarkRed},
        {.list = SheetList::DesignSituation,
         .count = 4,
         .index = 2,
         .text = "außergewöhnliche Kombination"_cp,
         .colour = ChoiceColour::Black},
        {.list = SheetList::ConcreteAttack,
         .count = 11,
         .index = 0,
         .text = "---",
         .colour = ChoiceColour::Red},
        {.list = SheetList::CorbelConnection,
         .count = 2,
         .index = 1,
         .text = "Stütze"_cp,
         .colour = ChoiceColour::Black},
        {.list = SheetList::DesignMethod,
         .count = 4,
         .index = 3,
         .text = "EC 2-1-1, 6.5",
         .colour = ChoiceColour::Black},
        {.list = SheetList::DesignMethod,
         .count = 4,
         .index = 0,
         .text = "F. Leonhardt",
         .colour = ChoiceColour::Grey},
        {.list = SheetList::ForceUnit,
         .count = 3,
         .index = 2,
         .text = "N / Nm   ",
         .colour = ChoiceColour::Black},
    };
    for (const Case &c : cases) {
        const SheetChoiceList l = Get_Sheet_Choice_List(c.list);
        ASSERT_EQ(l.count, c.count) << c.text;
        EXPECT_STREQ(l.entries[c.index].text, c.text);
        EXPECT_EQ(l.entries[c.index].colour, c.colour) << c.text;
    }
    // The situations are padded to one width, so the choice shows them alike.
    const SheetChoiceList situations = Get_Sheet_Choice_List(SheetList::DesignSituation);
    for (int i = 0; i < situations.count; ++i)
        EXPECT_EQ(std::string(situations.entries[i].text).size(), 28u);
}

} // namespace
