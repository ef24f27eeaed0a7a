// Number cells, list separators, the symbol block and the second colour table.
#include <string>

#include "oli_support.h"
#include "printlist/cells.h"

namespace kvo::test {
namespace {

using CellTest = OliTest;

TEST_F(CellTest, NumberCells) {
    struct Case {
        void (*write)(std::FILE *, double);
        double x;
        const char *cell;
    };
    const Case cases[] = {
        {Write_Oli_Number_8_1, 1234.56, "   1234.6"}, {Write_Oli_Number_7_1, -12.04, "   -12.0"},
        {Write_Oli_Number_6_1, 3.0, "    3.0"},       {Write_Oli_Number_4_1, 12.34, " 12.3"},
        {Write_Oli_Number_9_2, 0.126, "      0.13"},
    };
    for (const Case &c : cases) {
        c.write(list_, c.x);
        EXPECT_EQ(Take(), c.cell) << c.x;
        c.write(nullptr, c.x); // nothing, no crash
    }
}

// A value that agrees with the reference within a small tolerance is underlined: 2.5 against
// 2.50005 still counts as equal. The reference -2 switches off both the comparison and the failure
// mark, so -3 is printed as a number there but -0.5 against 1.0 becomes a red "Fehler".
TEST_F(CellTest, ValueCells) {
    struct Case {
        double reference, value;
        std::string cell;
    };
    const Case cases[] = {
        {2.5, 2.5, " \xCEu   2.50\xCEr"}, // governing: underlined
        {2.50005, 2.5, " \xCEu   2.50\xCEr"},
        {3.0, 2.5, "    2.50"},
        {-2.0, 2.5, "    2.50"},  // no comparison wanted
        {-2.0, -3.0, "   -3.00"}, // not even for a failed value
        {1.0, 0.00005, "    --- "},
        {1.0, -0.00005, "    --- "},
        {1.0, -0.5, kRed + "  Fehler" + kEnd},
    };
    for (const Case &c : cases) {
        Write_Oli_Value_Cell(list_, c.reference, c.value);
        EXPECT_EQ(Take(), c.cell) << c.reference << " " << c.value;
    }
}

// The cell is a blank and 7 places: 2.3456 gives "2.346" with 3 decimals and "2" with none, both
// padded to 8 characters.
TEST_F(CellTest, ValueCellsInTheirColumnsDecimals) {
    // The width stays 7 whatever the decimals; a zero and a failure keep their marks.
    struct Case {
        double reference, value;
        int decimals;
        std::string cell;
    };
    const Case cases[] = {
        {2.5, 2.5, 1, " \xCEu    2.5\xCEr"},
        {3.0, 2.3456, 3, "   2.346"},
        {-2.0, 2.3456, 0, "       2"},
        {1.0, 0.00005, 1, "    --- "},
        {1.0, -0.5, 3, kRed + "  Fehler" + kEnd},
    };
    for (const Case &c : cases) {
        Write_Oli_Value_Cell(list_, c.reference, c.value, c.decimals);
        EXPECT_EQ(Take(), c.cell) << c.reference << " " << c.value << " " << c.decimals;
    }
}

TEST_F(CellTest, RatioCells) {
    struct Case {
        double reference, value;
        std::string cell;
    };
    const Case cases[] = {
        {1.2, 1.2, " " + kRed + "\xCEu  1.200\xCEr" + kEnd}, // above 1.001: red
        {0.5, 1.001, "   1.001"},                            // not above 1.001
        {0.8, 0.8, " \xCEu  0.800\xCEr"},
        {0.5, 0.8, "   0.800"},
        {-2.0, 1.5, "   1.500"},
        {1.0, 0.0, "   ---  "},
        {1.0, -0.1, kRed + "  Fehler" + kEnd},
    };
    for (const Case &c : cases) {
        Write_Oli_Ratio_Cell(list_, c.reference, c.value);
        EXPECT_EQ(Take(), c.cell) << c.reference << " " << c.value;
    }
}

// The value comes last, after two references, and either one can cause the underline. The
// tolerance is finer with three decimals: 0.0005 off still counts as equal for 8_2 and 0.002 does
// not, while 8_3 accepts 0.00005 and rejects 0.0002.
TEST_F(CellTest, CellsUnderlinedNearEitherBound) {
    Write_Oli_Cell_8_2(list_, 1.0, 4.2, 4.2005);
    EXPECT_EQ(Take(), " \xCEu    4.20\xCEr");
    Write_Oli_Cell_8_2(list_, 4.2, 1.0, 4.202);
    EXPECT_EQ(Take(), "     4.20");
    Write_Oli_Cell_8_3(list_, 0.125, 9.0, 0.12505);
    EXPECT_EQ(Take(), " \xCEu   0.125\xCEr");
    Write_Oli_Cell_8_3(list_, 0.1252, 9.0, 0.125);
    EXPECT_EQ(Take(), "    0.125");
}

// Item 0 opens the paragraph block, and an index divisible by the number per line starts a new
// line, so with 3 per line item 3 ("d") begins the second one.
TEST_F(CellTest, ListSeparatorStartsANewLineEveryPerLineItems) {
    const char *items[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        Write_Oli_List_Separator(list_, i, 3, items[i]);
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  c\n d;  e\n#END_OF_TEXT\n0x0\n-1\n");

    // perLine 0 counts as 3; the text is text, not a format.
    for (int i = 0; i < 4; ++i)
        Write_Oli_List_Separator(list_, i, 0, "5 %s");
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n 5 %s;  5 %s;  5 %s\n 5 %s\n#END_OF_TEXT\n0x0\n-1\n");

    // The index comes back unchanged even if nothing is written, as for an empty text, a null text
    // or a null stream.
    EXPECT_EQ(Write_Oli_List_Separator(list_, 4, 3, ""), 4);
    EXPECT_EQ(Write_Oli_List_Separator(list_, 5, 3, nullptr), 5);
    EXPECT_EQ(Write_Oli_List_Separator(nullptr, 6, 3, "x"), 6);
    EXPECT_EQ(Take(), "");
}

TEST_F(CellTest, SymbolBlock) {
    Write_Oli_Symbol_Graphic(list_, "Konsole", 2.5, 1.5);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.500000 0 1.500000\n"
                      "27 0 1.500000 %FONT%\\Konsole.ocm\n-1\n");
    Write_Oli_Symbol_Graphic(list_, "Konsole", 2.5, 0.4); // too low
    Write_Oli_Symbol_Graphic(list_, "Konsole", 0.9, 1.5); // too narrow
    Write_Oli_Symbol_Graphic(list_, "", 2.5, 1.5);
    Write_Oli_Symbol_Graphic(list_, nullptr, 2.5, 1.5);
    EXPECT_EQ(Take(), "");
}

// The colour table is global, so slot 3 stays at -1 after this test until the table is filled
// again.
TEST_F(CellTest, SecondColourTableSetsTheGraphicLineColour) {
    Set_Line_Colour_Slot_2(14); // unset before the table is filled
    Init_Drawing_Colour_Table_2();
    EXPECT_EQ(drawingColourTable2[29][0], 252);
    EXPECT_EQ(drawingColourTable2[29][2], 236);
    Begin_Oli_Graphic(list_, 0, 0, 10, 10, 1, 1, 0, nullptr);
    // This discards the graphic's opening lines, so the final comparison sees only what the three
    // colour calls write: one line, from slot 14.
    Take();
    Set_Line_Colour_Slot_2(14);
    Set_Line_Colour_Slot_2(30); // outside the table
    drawingColourTable2[3][1] = -1;
    Set_Line_Colour_Slot_2(3); // unset slot
    EXPECT_EQ(Take(), "50 185 80 0\n");
}

} // namespace
} // namespace kvo::test
