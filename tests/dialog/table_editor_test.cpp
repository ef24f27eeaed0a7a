/*
 * The tests script clicks, keys and menu choices, let the table editor handle them, and read the
 * rows back. Each test starts with a view area and a table whose rows are ForceRow records;
 * Add_Force_Row ties the fields on the screen to the memory of a record, so an edit lands directly
 * in the row. Rows are added first, then the items are built from them, and only then can
 * Handle_Table_Mouse find an icon or field under the mouse. Its result tells the outcomes apart: 2
 * when an icon changed the rows, 1 when the click was otherwise taken, 0 when it fell outside or
 * the editing left the table.
 */
#include "dialog/table_editor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

// The table is told only the size of this record and gets the place of a column as an offset into
// it. Rows are appended from local variables and read later, so the table works on its own copies.
struct ForceRow {
    double h, a;
    char name[41];
};

// The fields receive the address of this flag, so it has to outlive the items built from it.
int rowEnabled = 1;
// The table calls this for a row with the row's origin in content coordinates. With x = 20 and the
// area starting at screen x 10, the first field lies at 20 + 60 + 10 = 90 on the screen, which is
// where the edit tests click.
int Add_Force_Row(int, int area, int x, int y, void *record) {
    auto *row = static_cast<ForceRow *>(record);
    Add_View_Number_Field(area, x + 60, y + 15, &row->h, "%8.2f", 0x1000, 0, &rowEnabled);
    Add_View_Number_Field(area, x + 160, y + 15, &row->a, "%8.2f", 0x1000, 0, &rowEnabled);
    Add_View_Text_Field(area, x + 260, y + 15, row->name, 0x1000, 0, &rowEnabled);
    return 0;
}

// The area's window starts at screen (10, 20); the table's first row at
// content y 40, rows 25 px high, from x 20 to 400: row k's top is on the
// screen at 60 + 25 (k - 1).
class Tables : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        area = Create_View_Area(10, 20, 627, 320, 0, 1);
        table = Create_Table_Editor(area, 40, 20, 400, 25, sizeof(ForceRow), Add_Force_Row);
        // These values are what the append icon puts into a new row; the name "neu" lets a test
        // tell such a row from one made by Add_Rows.
        ForceRow blank{0, 0, "neu"};
        Set_Table_Template_Row(table, &blank);
        Set_Table_Option(table, kTableRowNumbers, -3, 10);
        Set_Table_Option(table, kTableDelete, 0, -2);
        Set_Table_Option(table, kTableDuplicate, 19, -2);
        Set_Table_Option(table, kTableAppend, 3, -2);
        Activate_Prop_Sheet();
    }
    // Gives a row three values that depend on h, so 3 becomes 3, 30 and "LK 3" and a mixed-up
    // record would show. It leaves the screen items alone; Build has to follow before a click.
    void Add_Rows(std::initializer_list<double> hs) {
        for (double h : hs) {
            ForceRow row{h, 10 * h, ""};
            std::snprintf(row.name, sizeof row.name, "LK %g", h);
            Append_Table_Row(table, &row);
        }
    }
    // The items are made from the rows as they are now, so they must be cleared and built again
    // after rows were added, deleted or sorted.
    void Build() {
        Clear_View_Area(area);
        Build_Table_Items(table);
        Show_View_Area(area);
    }
    // Get_Next_Table_Row takes no row, only the table, so the walk's position is kept between the
    // calls. A second walk through the same table must not start inside this loop.
    std::vector<double> Hs() {
        std::vector<double> out;
        for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
            out.push_back(static_cast<ForceRow *>(r)->h);
        return out;
    }
    // Builds first, since an earlier click may have moved the rows and icons. The mouse position
    // is set in the globals as well as in the scripted click.
    int Click(int x, int y) {
        Build();
        M_XPOS = x;
        M_YPOS = y;
        Script_Click(x, y);
        return Handle_Table_Mouse(table);
    }
    // Rows count from 1: row 1 is at 20 + 40 = 60 and row 4 at 135. With three rows, that last
    // place is where the append icon sits.
    static int Row_Top(int k) { return 60 + 25 * (k - 1); }
    int area = -1, table = -1;
};

TEST_F(Tables, IconsDeleteDuplicateAndAppendRows) {
    Add_Rows({1, 2, 3});
    // Delete icon of row 2 at (left, top - 2) .. (+14, +16).
    EXPECT_EQ(Click(37, Row_Top(2) + 6), 2);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 3}));
    // Duplicate icon of row 1 at (left + 19, top - 2) .. (+18, +16).
    EXPECT_EQ(Click(58, Row_Top(1) + 6), 2);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 1, 3}));
    // The append icon under the last row.
    EXPECT_EQ(Click(45, Row_Top(4) + 6), 2);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 1, 3, 0}));
    void *last = nullptr;
    for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
        last = r;
    EXPECT_STREQ(static_cast<ForceRow *>(last)->name, "neu");
    // Row numbers start at 1, so the last of the four rows is 4 and not 3.
    EXPECT_EQ(Get_Table_Row_Number(table, last), 4);
    // A click on the table outside the icons is taken without a change.
    EXPECT_EQ(Click(270, Row_Top(1) + 2), 1);
    // A click below the table is not the table's.
    EXPECT_EQ(Click(300, Row_Top(6) + 2), 0);
}

TEST_F(Tables, AtTheRowLimitAppendIsHiddenAndDuplicateInactive) {
    Set_Table_Max_Rows(table, 3);
    Add_Rows({1, 2, 3});
    Build();
    int clickAreas = 0;
    for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next)
        clickAreas += item->type == kItemClickArea;
    // The three are one delete icon for each row. An inactive icon adds no click area, which is
    // why a click on it only counts as a click on the table.
    EXPECT_EQ(clickAreas, 3) << "only the delete icons remain clickable";
    EXPECT_EQ(Click(45, Row_Top(4) + 6), 1) << "no append icon: the click changes nothing";
    EXPECT_EQ(Click(58, Row_Top(1) + 6), 1) << "the inactive duplicate icon takes nothing";
    EXPECT_EQ(Get_Table_Row_Count(table), 3);
}

TEST_F(Tables, DeletingTheOnlyRowLeavesTheAppendIconAtTheTop) {
    Add_Rows({5});
    EXPECT_EQ(Click(37, Row_Top(1) + 6), 2);
    EXPECT_EQ(Get_Table_Row_Count(table), 0);
    EXPECT_EQ(Get_First_Table_Row(table), nullptr);
    // With no rows left, the append icon moves up to the place of row 1, so an emptied table can
    // be filled again.
    EXPECT_EQ(Click(45, Row_Top(1) + 6), 2);
    EXPECT_EQ(Get_Table_Row_Count(table), 1);
}

TEST_F(Tables, UpAndDownAfterAnEditOpenTheSameFieldOfTheNeighbouringRow) {
    Add_Rows({1, 2, 3});
    Build();
    // The H field of row 2: screen (10 + 80, 20 + 65 + 15) = (90, 100).
    M_XPOS = 95;
    M_YPOS = 95;
    Script_Click(95, 95);
    // One call of Handle_Table_Mouse works through the whole chain: 20 into row 2, up, 10 into row
    // 1, down, 21 over the 20 in row 2, down, 30 into row 3. The key 0 ends it.
    Script_Short_Edit_Float(20, KVO_KEY_UP);
    Script_Short_Edit_Float(10, KVO_KEY_DOWN);
    Script_Short_Edit_Float(21, KVO_KEY_DOWN);
    Script_Short_Edit_Float(30, 0);
    EXPECT_EQ(Handle_Table_Mouse(table), 1);
    EXPECT_EQ(Hs(), (std::vector<double>{10, 21, 30}));
    EXPECT_EQ(Script_Sheet_Events_Left(), 0u);
}

TEST_F(Tables, DownAtTheWindowsBottomScrollsOneRow) {
    Add_Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Build();
    // Row 10's H field: content baseline 280, on the screen at 300 near the bottom (320).
    M_XPOS = 95;
    // Row 11 would have its baseline at 325, below the window's end at 320, so the content has to
    // scroll by one row height, 25, before that field can open.
    M_YPOS = 295;
    Script_Click(95, 295);
    Script_Short_Edit_Float(100, KVO_KEY_DOWN);
    Script_Short_Edit_Float(110, 0);
    EXPECT_EQ(Handle_Table_Mouse(table), 1);
    const std::vector<double> hs = Hs();
    EXPECT_EQ(hs[9], 100);
    EXPECT_EQ(hs[10], 110);
    int x = -1, y = -1;
    Get_View_Area_Scroll_Position(area, &x, &y);
    EXPECT_EQ(y, 25);
}

TEST_F(Tables, UpFromTheFirstRowLeavesTheTable) {
    Add_Rows({1, 2});
    Build();
    M_XPOS = 95;
    M_YPOS = 70;
    Script_Click(95, 70);
    Script_Short_Edit_Float(7, KVO_KEY_UP);
    // The 7 is stored before the table is left, and the click is used up, so M_LEFT must not stay
    // set for whatever handles the mouse next.
    EXPECT_EQ(Handle_Table_Mouse(table), 0);
    EXPECT_EQ(Hs(), (std::vector<double>{7, 2}));
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Tables, RowQueriesOnForeignPointersAndFreedTables) {
    Add_Rows({1, 2});
    ForceRow outside{};
    // As rows count from 1, 0 is free to mean that the pointer is no row of this table.
    EXPECT_EQ(Get_Table_Row_Number(table, &outside), 0);
    EXPECT_EQ(Get_Table_Row_Number(table, nullptr), 0);
    // Freeing the rows keeps the table itself usable; freeing the editor gives up its slot, after
    // which an append returns null.
    Free_Table_Rows(table);
    EXPECT_EQ(Get_First_Table_Row(table), nullptr);
    EXPECT_EQ(Get_Next_Table_Row(table), nullptr);
    EXPECT_EQ(Get_Table_Row_Count(table), 0);
    Free_Table_Editor(table);
    EXPECT_EQ(Append_Table_Row(table, &outside), nullptr);
    EXPECT_EQ(Get_Table_Row_Count(-1), 0);
}

TEST_F(Tables, FiftyFiveSlotsThenMinusOne) {
    // The table from SetUp holds a slot, which must be free for the first new index to be 0.
    Free_Table_Editor(table);
    for (int k = 0; k < kTableEditorSlots; ++k)
        EXPECT_EQ(Create_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), k);
    EXPECT_EQ(Create_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), -1);
    Free_View_Area_Tables(area);
    EXPECT_EQ(Create_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), 0);
}

TEST_F(Tables, ColumnsSortAndFill) {
    // Without a format the column falls back to "%14.8f". The offset tells sorting and filling
    // which double of the record to use.
    Add_Table_Column(table, 100, 20, 80, kColumnSortable | kColumnFillable, nullptr, offsetof(ForceRow, h));
    TableEditor *t = Get_Table_Editor(table);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->firstColumn->format, "%14.8f");
    Add_Rows({3, 1, 2});
    Sort_Table_Column(t, t->firstColumn, 1);
    EXPECT_EQ(Hs(), (std::vector<double>{3, 2, 1}));
    Sort_Table_Column(t, t->firstColumn, 0);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 2, 3}));
    // Whole records move: the names went with their forces.
    EXPECT_STREQ(static_cast<ForceRow *>(Get_First_Table_Row(table))->name, "LK 1");

    Free_Table_Rows(table);
    Add_Rows({1, 1, 1, 1, 1, 1, 1});
    // The 2 selects a range of rows, here 3 to 5 with both ends included, starting at 10 in steps
    // of 2. The 1 further down fills every row whatever the range says, ending at 0.5 + 6 * 0.25 =
    // 2.
    Fill_Table_Column_Values(t, t->firstColumn, 2, 3, 5, 10, 2);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 1, 10, 12, 14, 1, 1}));
    Fill_Table_Column_Values(t, t->firstColumn, 1, 0, 0, 0.5, 0.25);
    EXPECT_EQ(Hs(), (std::vector<double>{0.5, 0.75, 1, 1.25, 1.5, 1.75, 2}));
}

TEST_F(Tables, ColumnIconOpensItsMenu) {
    Add_Table_Column(table, 100, 20, 80, kColumnSortable, "%8.2f", offsetof(ForceRow, h));
    Add_Rows({3, 1, 2});
    // The icon centred on content (100, 20): on the screen (110, 40).
    Build();
    M_XPOS = 110;
    M_YPOS = 40;
    Script_Click(110, 40);
    // The numbers are the choices in the menu and then in its submenu, both counted from 0.
    Script_Menu({0, 1}); // "Spalte sortieren", "absteigend"
    EXPECT_EQ(Handle_Table_Mouse(table), 1);
    EXPECT_EQ(Hs(), (std::vector<double>{3, 2, 1}));
    ASSERT_FALSE(Host_Log().menus.empty());
    EXPECT_NE(Host_Log().menus.front().find("Spalte sortieren"), std::string::npos);
    Build();
    Script_Click(110, 40);
    Script_Menu({0, 0}); // "aufsteigend"
    EXPECT_EQ(Handle_Table_Mouse(table), 1);
    EXPECT_EQ(Hs(), (std::vector<double>{1, 2, 3}));
    // A table moved takes its columns along.
    TableEditor *t = Get_Table_Editor(table);
    const int x = t->firstColumn->x, y = t->firstColumn->y, right = t->right;
    // The top comes before the left here, so y grows by 10 and x by 20. The right edge moves
    // along, which keeps the width.
    Move_Table_Editor(table, t->top + 10, t->left + 20);
    EXPECT_EQ(t->firstColumn->x, x + 20);
    EXPECT_EQ(t->firstColumn->y, y + 10);
    EXPECT_EQ(t->right, right + 20);
}

TEST_F(Tables, FillSheetWritesTheSeriesOnOk) {
    Add_Table_Column(table, 100, 20, 80, kColumnFillable, "%8.2f", offsetof(ForceRow, a));
    Add_Rows({1, 2, 3});
    TableEditor *t = Get_Table_Editor(table);
    // Filling stays choice 1 even though this column cannot be sorted.
    Script_Menu({1}); // "Spalte belegen"
    Script_Sheet_Type_Float(0, 5);
    Script_Sheet_Press(1);
    // Calling the menu directly needs no items on the screen, so Build is not used. Only the first
    // value is typed, and the series stays constant: 10, 20, 30 become 5, 5, 5.
    Run_Table_Column_Menu(t, t->firstColumn);
    std::vector<double> as;
    for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
        as.push_back(static_cast<ForceRow *>(r)->a);
    EXPECT_EQ(as, (std::vector<double>{5, 5, 5}));
    const SheetRecord *sheet = Last_Sheet("Tabellenspalte belegen");
    ASSERT_NE(sheet, nullptr);
    // Both corner pixels belong to the sheet, hence the + 1.
    EXPECT_EQ(sheet->x1 - sheet->x0 + 1, 326);
    EXPECT_EQ(sheet->y1 - sheet->y0 + 1, 238);
}

} // namespace
