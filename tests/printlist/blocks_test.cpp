// The block keyword writers: the exact bytes of each keyword line with the
// caller's first lines, a null stream, and a table block that the host's
// table reader finds again.
#include <string>

#include "oli_support.h"
#include "printlist/blocks.h"

namespace kvo::test {
namespace {

using BlocksTest = OliTest;

TEST_F(BlocksTest, EachWriterPutsItsKeywordLineAndTheGivenLines) {
    struct Case {
        const char *name;
        int (*write)(std::FILE *);
        std::string bytes;
    };
    const Case cases[] = {
        {.name = "table",
         .write = [](std::FILE *f) { return Write_Oli_Table_Head(f, "0 0 1\n"); },
         .bytes = "#SHOWTABLE\n0 0 1\n"},
        {.name = "bare table",
         .write = [](std::FILE *f) { return Write_Oli_Table_Head(f); },
         .bytes = "#SHOWTABLE\n"},
        {.name = "graphic",
         .write = [](std::FILE *f) { return Write_Oli_Graphic_Head(f, " 0 0 0\n 0 0 0\n"); },
         .bytes = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n"},
        {.name = "xy plot",
         .write = [](std::FILE *f) { return Write_Oli_XY_Plot_Head(f, "0 1 0\n"); },
         .bytes = "#SHOWXYPLOT\n0 1 0\n"},
        {.name = "contents",
         .write = [](std::FILE *f) { return Write_Oli_Contents_Head(f, " POS. 1\n"); },
         .bytes = "#CONTENTS\n POS. 1\n"},
        {.name = "paragraphs", .write = Write_Oli_Paragraphs_Head, .bytes = "\n#SHOWPARA\n"},
        {.name = "new page", .write = Write_Oli_New_Page, .bytes = "#NEWPAGE\n"},
        {.name = "end", .write = Write_Oli_End_Of_Text, .bytes = "#END_OF_TEXT\n"},
        // The first lines are written as given, never read as a format.
        {.name = "percent",
         .write = [](std::FILE *f) { return Write_Oli_Table_Head(f, " 50 %d\n"); },
         .bytes = "#SHOWTABLE\n 50 %d\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.write(list_), 0) << c.name;
        EXPECT_EQ(Take(), c.bytes) << c.name;
        EXPECT_EQ(c.write(nullptr), -1) << c.name;
    }
}

TEST_F(BlocksTest, TableBlockIsReadBackByTheHostsTableReader) {
    Write_Oli_Table_Head(list_, " 0 1 0\n Titel\n0 0 -1 -1\n");
    std::fputs(" Zeile 1\n", list_);
    Write_Oli_End_Of_Text(list_);
    std::rewind(list_);
    OliTable *table = readOLITableFromFILE(list_);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->titleCounts[1], 1);
    EXPECT_EQ(table->titleLines, std::vector<std::string>{"Titel"});
    EXPECT_EQ(table->bodyLines, std::vector<std::string>{"Zeile 1"});
    deleteOLITable(table);
}

} // namespace
} // namespace kvo::test
