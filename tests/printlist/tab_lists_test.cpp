// Tab lists, the legend packed and as a table, and the literature list.
#include <string>

#include "host/base/cp850.h"
#include "oli_support.h"
#include "printlist/tab_lists.h"

namespace kvo::test {
namespace {

class TabListTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        Reset_Oli_Tab_Lists();
    }
    void TearDown() override {
        Reset_Oli_Tab_Lists();
        OliTest::TearDown();
    }
};

TEST_F(TabListTest, ThreeColumnsWithAPlainFirstCell) {
    Begin_Oli_Tab_List_3(0, 10, 20);
    EXPECT_EQ(Write_Oli_Tab_Cell(list_, "%s", "a"), 1);
    EXPECT_EQ(Write_Oli_Tab_Cell(list_, "%s", "b"), 2);
    EXPECT_EQ(Write_Oli_Tab_Cell(list_, "%d %%", 5), 0);
    End_Oli_Tab_List(list_);
    // Type 7 with stops (kind 2) at the second and third positions only.
    EXPECT_EQ(Take(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 10\n2 20\n-1\n a\xCEtb\xCEt5 %\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(tabListColumn, -1);
    EXPECT_EQ(Write_Oli_Tab_Cell(list_, "%s", "closed"), -1);
    EXPECT_EQ(Take(), "");
    // The same row in one call, in a list of another paragraph type.
    const int type = Get_Oli_Tab_List_Type();
    Set_Oli_Tab_List_Type(5);
    Begin_Oli_Tab_List_3(0, 10, 20);
    EXPECT_EQ(Write_Oli_Tab_Cells_3(list_, "a", "b", "%d %%", 5), 0);
    End_Oli_Tab_List(list_);
    Set_Oli_Tab_List_Type(type);
    EXPECT_EQ(Take(),
              "\n#SHOWPARA\n0x40\n5\n0x0 2\n2 10\n2 20\n-1\n a\xCEtb\xCEt5 %\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Write_Oli_Tab_Cells_3(list_, "a", "b", "%s", "closed"), -1);
}

TEST_F(TabListTest, CheckCellsAndTheMarkOfAFailedCheck) {
    Begin_Oli_Tab_List_3(1, 10, 20);
    Write_Oli_Check_Cells(list_, "Strebe", "V", "%.2f", 2.5, '<', "%.2f", 3.0);
    Write_Oli_Check_Cells_Marked(list_, "Zugband", "A", "%.1f", 6.2, '>', "%.1f", 5.0, 0, "zu klein");
    End_Oli_Tab_List(list_);
    const std::string out = Take();
    EXPECT_NE(out.find(" \xCEtStrebe\xCEtV\xCEt"
                       "2.50 < 3.00\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\xCEtZugband\xCEtA\xCEt\xCE"
                       "b6.2\xCE"
                       "b > \xCE"
                       "b5.0\xCE"
                       "b  zu klein\n"),
              std::string::npos);
    // The bold "!!" at the right edge, one line up: the row's paragraph ends
    // with the move, the mark's paragraph starts at the text width.
    EXPECT_NE(out.find("#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" \xCE"
                       "b!!\n"),
              std::string::npos);
}

TEST_F(TabListTest, LegendEntriesAndTheirLines) {
    EXPECT_EQ(Add_Oli_Legend_Entry("A\xCE\\Ed", "Auflagerkraft (%d Lager)", 2),
              35); // bytes of the legend line
    EXPECT_EQ(Add_Oli_Legend_Entry("A\xCE\\Ed", "%s", "zweimal"), 0);
    // A '%' in the name is data, and a formatted explanation is not read again.
    EXPECT_GT(Add_Oli_Legend_Entry("100 %d", "%s", "Anteil 5 %s"), 0);
    EXPECT_STREQ(Get_Oli_Legend_Line(1), "100 %d\xCEr - Anteil 5 %s\xCEr");
    EXPECT_GT(Add_Oli_Legend_Entry_N("Lf %d", "Lastfall %d", 3), 0);
    EXPECT_STREQ(Get_Oli_Legend_Line(2), "Lf 3\xCEr - Lastfall 3\xCEr");
    EXPECT_EQ(Get_Oli_Legend_Count(), 3);
    Save_Oli_Legend_Count();
    Add_Oli_Legend_Entry("x", "%s", "y");
    Restore_Oli_Legend_Count();
    EXPECT_EQ(Get_Oli_Legend_Count(), 3);
    Drop_Oli_Legend_Entries(10);
    EXPECT_EQ(Get_Oli_Legend_Count(), 0);
    for (int i = 0; i < kOliLegendEntries; ++i)
        Add_Oli_Legend_Entry_N("s%d", "e", i);
    EXPECT_EQ(Add_Oli_Legend_Entry("voll", "%s", "x"), 0); // the 76th is not taken
    EXPECT_EQ(Get_Oli_Legend_Count(), kOliLegendEntries);
}

TEST_F(TabListTest, LegendPackedIntoLinesAndAsTwoColumns) {
    Add_Oli_Legend_Entry("a", "%s", "erste");
    Add_Oli_Legend_Entry("b\xCE\\2", "%s", "zweite");
    Write_Oli_Legend(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n3\n-1\n a\xCEr - erste\xCEr     b\xCE\\2\xCEr - zweite\xCEr  \n"
                      "#END_OF_TEXT\n0x0\n-1\n#OLI setYPositionCM 1 0.4\n");
    Write_Oli_Legend_Table(list_);
    // Paragraph type 3, the explanation at the widest name + 1 (kind 2).
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n a\xCEr\xCEterste\n b\xCE\\2\xCEr\xCEtzweite\n"
                      "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(tabListType, 7);
}

TEST_F(TabListTest, LegendLinesWrapAtTheTextWidth) {
    // 160 characters over 17 cm: each entry of 60 plus 4 fits twice.
    const std::string explanation(54, 'x');
    for (const char *name : {"n1", "n2", "n3"})
        Add_Oli_Legend_Entry(name, "%s", explanation.c_str());
    Write_Oli_Legend(list_);
    const std::string out = Take();
    EXPECT_EQ(Count_Lines_Starting(out, "#SHOWPARA"), 2);
    EXPECT_NE(out.find("\xCEr     n2"), std::string::npos);
    EXPECT_NE(out.find("\n n3\xCEr - "), std::string::npos);
}

TEST_F(TabListTest, LiteratureListNumbersEachTitleOnce) {
    Write_Oli_Literature_List(list_);
    EXPECT_EQ(Take(), ""); // empty
    EXPECT_EQ(Add_Oli_Literature("DIN EN 1992-1-1"), 1);
    EXPECT_EQ(Add_Oli_Legend_Literature("EC2", "siehe [%d]", "DAfStb Heft 600"), 19);
    EXPECT_EQ(Add_Oli_Literature("DIN EN 1992-1-1"), 1);
    EXPECT_STREQ(Get_Oli_Legend_Line(0), "EC2\xCEr - siehe [2]\xCEr");
    Add_Oli_Legend_Literature_N("k%d", "nach [%d]", 3, "DAfStb Heft 600"); // its number stays 2
    EXPECT_STREQ(Get_Oli_Legend_Line(1), "k3\xCEr - nach [2]\xCEr");
    Write_Oli_Literature_List(list_);
    EXPECT_EQ(Take(),
              "#OLI reserveSpaceCM 1.43\n"
              "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI setYPositionCM 1 -0.8\n#OLI setConvertionFlags 1\n"
              "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1992-1-1\n  [2] DAfStb Heft 600\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI setConvertionFlags 0\n");
    for (int i = 3; i <= kOliLiteratureTitles; ++i)
        EXPECT_EQ(Add_Oli_Literature(("Titel " + std::to_string(i)).c_str()), i);
    EXPECT_EQ(Add_Oli_Literature("einer zu viel"), 0);
    EXPECT_EQ(Get_Oli_Literature_Count(), kOliLiteratureTitles);
}

} // namespace
} // namespace kvo::test
