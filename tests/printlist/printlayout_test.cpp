// The host's print-layout stand-in: its record lines, the table read back
// from a "#SHOWTABLE" block, and the width of marked-up text.
#include <string>

#include "oli_support.h"

namespace kvo::test {
namespace {

using PrintLayoutTest = OliTest;

// Calls the print-layout functions on the fixture's stream list_ and compares what they leave
// behind. Writing calls are checked through Take(), which hands back the text produced since the
// previous Take(). The table test runs the other way: it puts blocks into list_ by hand, rewinds,
// and lets the reader look for the table. Table sheets and pixel calls land in host records
// outside the stream, so they are inspected there.
TEST_F(PrintLayoutTest, EveryCallIsOneRecordLine) {
    OLI_setYPositionCM(list_, 1, -0.6011333);
    OLI_reserveSpaceCM(list_, 3.0);
    OLI_storeYPosition(list_, 8);
    OLI_restoreYPosition(list_, 8);
    // Both margin calls write their first argument in decimal, 0x10001 as 65537 and 0x80001 as
    // 524289, while popMargins, setFlags and setLayout write it in hexadecimal.
    OLI_setMarginsCM(list_, 0x10001, 9.5, 0);
    OLI_setMarginsChar(list_, 0x80001, 1.5, 7, 0, 7);
    OLI_pushMargins(list_);
    OLI_popMargins(list_, 0x100000);
    OLI_resetMaxMargin(list_);
    OLI_setBookmark(list_, 16, "\xCE@1. Baustoffe");
    OLI_setBookmark(list_, 17, nullptr);
    OLI_setFlags(list_, 0x8000000);
    OLI_setLayout(list_, 0x1013);
    OLI_setConvertionFlags(list_, 1);
    OLI_setFlags(nullptr, 0x380); // a null stream: nothing
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 -0.6011333\n"
                      "#OLI reserveSpaceCM 3\n"
                      "#OLI storeYPosition 8\n"
                      "#OLI restoreYPosition 8\n"
                      "#OLI setMarginsCM 65537 9.5 0\n"
                      "#OLI setMarginsChar 524289 1.5 7 0 7\n"
                      "#OLI pushMargins\n"
                      "#OLI popMargins 0x100000\n"
                      "#OLI resetMaxMargin\n"
                      "#OLI setBookmark 16 \xAE\xCE@1. Baustoffe\xAF\n"
                      "#OLI setBookmark 17 -\n"
                      "#OLI setFlags 0x8000000\n"
                      "#OLI setLayout 0x1013\n"
                      "#OLI setConvertionFlags 1\n");
}

TEST_F(PrintLayoutTest, TableBlockWithTitleAndColumnLines) {
    // The reader has to pass over the leading paragraph block. The counts 1 1 0 announce two title
    // lines, and the positions 12 42 end up neither in the column line nor in the body.
    std::fputs("\n#SHOWPARA\n0x0\n4\n-1\n davor\n#END_OF_TEXT\n0x0\n-1\n"
               "#SHOWTABLE\n1 1 0\n Bemessungslasten\n Lastfall 1\n1 0 -1 -1 2\n 12 42\n"
               " LK\xCEt"
               "A_Ed\n 1\xCEt"
               "250.0\n#END_OF_TEXT\n",
               list_);
    std::rewind(list_);
    OliTable *table = readOLITableFromFILE(list_);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->titleCounts[0], 1);
    EXPECT_EQ(table->titleCounts[1], 1);
    EXPECT_EQ(table->titleCounts[2], 0);
    EXPECT_EQ(table->titleLines, (std::vector<std::string>{"Bemessungslasten", "Lastfall 1"}));
    EXPECT_EQ(table->columnLine, "1 0 -1 -1 2");
    EXPECT_EQ(table->bodyLines, (std::vector<std::string>{"LK\xCEtA_Ed", "1\xCEt"
                                                                         "250.0"}));
    const int placement[13] = {512, 5, 5, 100, 100, 50, 50, 0, 0, 0, 0, 0, 0};
    OLITablePropSheet("Lasten", 0, table, placement);
    // The table is deleted before the sheet is inspected, so the two body lines found below must
    // belong to the sheet's own copy.
    deleteOLITable(table);
    ASSERT_EQ(kvo::host::Oli_Table_Sheets().size(), 1u);
    EXPECT_EQ(kvo::host::Oli_Table_Sheets()[0].table.bodyLines.size(), 2u);

    std::rewind(list_);
    // Take() has to empty the stream here; a table block left over from above would be found again
    // and the null result would fail.
    Take();
    std::fputs("#SHOWPARA\n", list_);
    std::rewind(list_);
    EXPECT_EQ(readOLITableFromFILE(list_), nullptr); // no table block
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
}

TEST_F(PrintLayoutTest, TableColoursAndMarkedUpWidth) {
    int colours[kOliTableColourCount] = {};
    EXPECT_EQ(getOLITableColours(colours), 1);
    colours[2] = 42;
    setOLITableColours(colours);
    int back[kOliTableColourCount] = {};
    getOLITableColours(back);
    EXPECT_EQ(back[2], 42);
    EXPECT_EQ(getOLITableColours(nullptr), 0);

    EXPECT_EQ(MT_String_Length("A\xCE\\s,h\xCEr"), 4); // "As,h"
    EXPECT_EQ(MT_String_Length("\xCE{C 1 230 0 0}ok\xCE{C 768}"), 2);
    // The superscript counts as a full character here, 4 + 1 = 5, whereas Get_Oli_Visible_Length
    // weighs it with 0.8.
    EXPECT_EQ(MT_String_Length("N/mm\xCE/2\xCEr"), 5);
    EXPECT_EQ(MT_String_Length(""), 0);
    EXPECT_EQ(MT_String_Length(nullptr), 0);

    TreeViewImage image;
    image.layerCount = 3;
    kvo::host::Host_Log().pixelCalls.clear();
    Draw_TreeViewImage(&image, 10, 20, 5);
    Draw_TreeViewImage(nullptr, 10, 20, 5);
    EXPECT_EQ(kvo::host::Host_Log().pixelCalls, std::vector<std::string>{"Draw_TreeViewImage 10 20 5 3"});
}

} // namespace
} // namespace kvo::test
