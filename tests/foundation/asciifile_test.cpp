#include "foundation/asciifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/base/replacement.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::test::Read_File;
using kvo::test::TempDir;
using kvo::test::Write_File;

class AsciiFile : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Ascii_File_State();
    }
    void TearDown() override {
        Reset_Ascii_File_State();
        HostTest::TearDown();
    }
};

struct Section {
    std::vector<double> values;
    std::vector<char> names;
    int rows = -1;
    int result = -1;
    int nameSize;
    Section(int capacity, int nameSize)
        : values(capacity, -7.0), names(capacity * nameSize + 1, 'x'), nameSize(nameSize) {}
    std::string Name(int r) const { return std::string(&names[r * nameSize]); }
};

// Reads section letter of the bytes with n numbers a row (stride n).
Section Read(const std::string &bytes, int letter, int n, int maxRows, int nameSize = 41,
             long *end = nullptr) {
    Section s(n * maxRows, nameSize);
    std::FILE *f = std::tmpfile();
    std::fputs(bytes.c_str(), f);
    std::rewind(f);
    s.result = Read_Control_Word_Section(f, s.values.data(), n, n, n * maxRows,
                                         nameSize > 0 ? s.names.data() : nullptr, nameSize, letter, &s.rows);
    if (end) *end = std::ftell(f);
    std::fclose(f);
    return s;
}

TEST_F(AsciiFile, RowsNamesAndSeparators) {
    // '1,5;2 Fall A' and '3 4': a comma is a decimal mark, ';' a separator.
    Section a = Read("#S Lasten\n1,5;2 Fall A\n3 4\n", 'S', 2, 10);
    EXPECT_EQ(a.result, kSectionRowsRead);
    ASSERT_EQ(a.rows, 2);
    EXPECT_EQ(a.values[0], 1.5);
    EXPECT_EQ(a.values[1], 2.0);
    EXPECT_EQ(a.values[2], 3.0);
    EXPECT_EQ(a.values[3], 4.0);
    EXPECT_EQ(a.Name(0), "Fall A");
    EXPECT_EQ(a.Name(1), "");

    struct Case {
        const char *what;
        const char *file;
        std::vector<double> values;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a row over two lines", "#S\n1\n2 Name\n", {1, 2}, {"Name"}},
        {"tabs separate", "#S\n1\t2\t Fall B\n", {1, 2}, {"Fall B"}},
        {"a Windows file", "#S\r\n1;2;Fall C\r\n3;4\r\n", {1, 2, 3, 4}, {"Fall C", ""}},
        {"a comma in a name stays", "#S\n1 2 LF 1,2\n", {1, 2}, {"LF 1,2"}},
        {"other sections are passed over", "#A\n9 9 a\n#S\n1 2 s\n", {1, 2}, {"s"}},
        {"empty lines", "#S\n\n1 2\n\n3 4 b\n", {1, 2, 3, 4}, {"", "b"}},
        {"a bad number ends the reading", "#S\n1 2 a\n3 x 4\n5 6\n", {1, 2}, {"a"}},
        {"a name is cut to its field",
         "#S\n1 2 0123456789012345678901234567890123456789XYZ\n",
         {1, 2},
         {"0123456789012345678901234567890123456789"}},
    };
    for (const auto &c : cases) {
        Section s = Read(c.file, 'S', 2, 10);
        ASSERT_EQ(s.rows, static_cast<int>(c.names.size())) << c.what;
        EXPECT_EQ(std::vector<double>(s.values.begin(), s.values.begin() + 2 * s.rows), c.values) << c.what;
        for (int r = 0; r < s.rows; ++r)
            EXPECT_EQ(s.Name(r), c.names[r]) << c.what;
    }

    // Without names the rest of a line goes on as the next row.
    Section b = Read("#S\n1 2 3 4\n5 6\n", 'S', 2, 10, 0);
    EXPECT_EQ(b.rows, 3);
    EXPECT_EQ(b.values[4], 5.0);

    // Single precision: 0.1 is the float nearest 0.1, not the double.
    Section c = Read("#S\n0.1 0,1\n", 'S', 2, 10);
    EXPECT_EQ(c.values[0], static_cast<double>(0.1f));
    EXPECT_NE(c.values[0], 0.1);
    EXPECT_EQ(c.values[1], static_cast<double>(0.1f));
}

TEST_F(AsciiFile, TheSectionEndsAtTheNextControlWord) {
    const std::string file = "#S\n1 2 s\n#T\n7\n8\n";
    std::FILE *f = std::tmpfile();
    std::fputs(file.c_str(), f);
    std::rewind(f);
    double values[20];
    char names[10 * 41];
    int rows = 0;
    EXPECT_EQ(Read_Control_Word_Section(f, values, 2, 2, 20, names, 41, 'S', &rows), kSectionRowsRead);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(std::ftell(f), 9); // at "#T", after the 3 + 6 bytes of "#S\n1 2 s\n"
    // The next reader finds its control word there.
    EXPECT_EQ(Read_Control_Word_Section(f, values, 1, 1, 20, nullptr, 0, 'T', &rows), kSectionRowsRead);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(values[0], 7.0);
    EXPECT_EQ(values[1], 8.0);
    // A missing section: no rows, and the row count says so.
    std::rewind(f);
    rows = 5;
    EXPECT_EQ(Read_Control_Word_Section(f, values, 2, 2, 20, names, 41, 'Q', &rows), kSectionNoRows);
    EXPECT_EQ(rows, 0);
    // Bad calls leave the count alone, or (n not below the capacity) clear it.
    rows = 5;
    EXPECT_EQ(Read_Control_Word_Section(f, values, 0, 2, 20, names, 41, 'S', &rows), kSectionNoRows);
    EXPECT_EQ(Read_Control_Word_Section(f, values, 21, 21, 100, names, 41, 'S', &rows), kSectionNoRows);
    EXPECT_EQ(Read_Control_Word_Section(nullptr, values, 2, 2, 20, names, 41, 'S', &rows), kSectionNoRows);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(Read_Control_Word_Section(f, values, 2, 2, 2, names, 41, 'S', &rows), kSectionNoRows);
    EXPECT_EQ(rows, 0);
    std::fclose(f);
}

TEST_F(AsciiFile, TheRowLimitReadsExactlyMaxRowsAndReportsTheCut) {
    auto rowsFile = [](int n) {
        std::string s = "#S Kombinationen\n";
        for (int i = 1; i <= n; ++i)
            s += std::to_string(i) + " " + std::to_string(-i) + " LK " + std::to_string(i) + "\n";
        return s;
    };
    // n = 2, stride 2 and room for 10000 rows: exactly 10000 of 12000.
    Section cut = Read(rowsFile(12000), 'S', 2, 10000);
    EXPECT_EQ(cut.result, kSectionRowsCut);
    ASSERT_EQ(cut.rows, 10000);
    EXPECT_EQ(cut.values[2 * 9999], 10000.0);
    EXPECT_EQ(cut.values[2 * 9999 + 1], -10000.0);
    EXPECT_EQ(cut.Name(9999), "LK 10000");
    EXPECT_EQ(cut.values.size(), 20000u); // nothing written beyond the capacity

    Section full = Read(rowsFile(10000) + "#T\n1 2\n", 'S', 2, 10000);
    EXPECT_EQ(full.result, kSectionRowsRead); // the limit reached, nothing dropped
    EXPECT_EQ(full.rows, 10000);
}

TEST_F(AsciiFile, ImportAsksForTheFileThroughTheSheet) {
    TempDir dir;
    Write_File(dir.file("lasten.txt"), "#S\n100 20 Wind\n150;30;Schnee\n");
    double values[20];
    char names[10 * 41];
    int rows = -1;

    // Cancelled: rows untouched.
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(15);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 10, names, 41, 'S'), kImportCancelled);
    EXPECT_EQ(rows, -1);

    // Typed name (with blanks behind it, as the padded field holds it), OK.
    kvo::host::Script_Sheet_Type_Text(14, dir.file("lasten.txt") + "   ");
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 10, names, 41, 'S'), kSectionRowsRead);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(values[2], 150.0);
    EXPECT_STREQ(names + 41, "Schnee");

    // The name is kept for the next call; a file without the section gives 0 rows.
    Write_File(dir.file("lasten.txt"), "#A\n1 2\n");
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 10, names, 41, 'S'), kSectionNoRows);
    EXPECT_EQ(rows, 0);

    // Too many rows: what fits is read and the user is told.
    Write_File(dir.file("lasten.txt"), "#S\n1 2\n3 4\n5 6\n");
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 2, names, 41, 'S'), kSectionRowsCut);
    EXPECT_EQ(rows, 2);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines[0].rfind("Es konnten nur die ersten 2 Zeilen", 0), 0u);

    // A file that cannot be opened: the message, and nothing read.
    kvo::host::Host_Log().messages.clear();
    kvo::host::Script_Sheet_Type_Text(14, dir.file("fehlt.txt"));
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 10, names, 41, 'S'), kImportCancelled);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines[0],
              "Die Datei: "_cp + dir.file("fehlt.txt") + " kann nicht geöffnet werden."_cp);
    kvo::host::Script_End();
}

TEST_F(AsciiFile, ARowWithANumberThatCannotBeTakenIsRefusedByItsNumber) {
    struct Case {
        const char *what;
        std::string rows; // the lines after "#S"
        int row, line;    // the refused row and its line in the file
        const char *token;
    };
    const Case cases[] = {
        {.what = "nan", .rows = "1 2 A\nnan 4 B\n", .row = 2, .line = 3, .token = "nan"},
        {.what = "infinity", .rows = "1 -inf A\n", .row = 1, .line = 2, .token = "-inf"},
        {.what = "beyond single precision",
         .rows = "1 2\n3 4\n5 1e39\n",
         .row = 3,
         .line = 4,
         .token = "1e39"},
        {.what = "letters after the digits", .rows = "12abc 4 A\n", .row = 1, .line = 2, .token = "12abc"},
        {.what = "second number of a row on its next line",
         .rows = "1\n2,5x Name\n",
         .row = 1,
         .line = 3,
         .token = "2,5x"},
    };
    for (const Case &c : cases) {
        Section s = Read("#S\n" + c.rows, 'S', 2, 10);
        EXPECT_EQ(s.result, kSectionRowRefused) << c.what;
        EXPECT_EQ(Get_Control_Word_Refusal().row, c.row) << c.what;
        EXPECT_EQ(Get_Control_Word_Refusal().line, c.line) << c.what;
        EXPECT_STREQ(Get_Control_Word_Refusal().token, c.token) << c.what;
    }
    // A word where a number belongs still ends the section quietly; the rows before it stand.
    Section word = Read("#S\n1 2 A\nSumme 3\n", 'S', 2, 10);
    EXPECT_EQ(word.result, kSectionRowsRead);
    EXPECT_EQ(word.rows, 1);

    // The import takes nothing from such a file and names the row.
    TempDir dir;
    Write_File(dir.file("lasten.txt"), "#S\n100 20 Wind\n150 nan Schnee\n");
    double values[20];
    char names[10 * 41];
    int rows = -1;
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Type_Text(14, dir.file("lasten.txt"));
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Import_Control_Word_Section(values, &rows, 2, 2, 10, names, 41, 'S'), kSectionRowRefused);
    kvo::host::Script_End();
    EXPECT_EQ(rows, 0);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines[0],
              "Zeile 3 der Datei (Zeile 2 der Tabelle): \"nan\" ist keine gültige Zahl.\n"
              "Es wurden keine Werte eingelesen."_cp);
}

TEST_F(AsciiFile, TheFileNameSheetKeepsItsPlaceAndName) {
    TempDir dir;
    Write_File(dir.file("a.txt"), "x");
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Move(40, -30);
    kvo::host::Script_Sheet_Press(17); // the explorer button: the host's file dialog
    kvo::host::Script_File_Dialog(dir.file("a.txt"));
    kvo::host::Script_Sheet_Press(16);
    std::FILE *f = Open_File_Name_Sheet(0);
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    const auto *sheet = kvo::host::Last_Sheet("DATEI ÖFFNEN ZUM LESEN"_cp);
    ASSERT_NE(sheet, nullptr);
    // 430 x 123 around the screen centre.
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    EXPECT_EQ(sheet->x0, cx - 215);
    EXPECT_EQ(sheet->x1, cx + 215);
    EXPECT_EQ(sheet->y0, cy - 62);
    EXPECT_EQ(sheet->y1, cy + 61);
    EXPECT_EQ(sheet->sheetNumber, 5);
    ASSERT_EQ(sheet->texts.size(), 1u);
    EXPECT_EQ(sheet->texts[0].text, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:");
    EXPECT_EQ(sheet->texts[0].x, sheet->x0 + 11);
    const auto *field = kvo::host::Find_Sheet_Item(*sheet, 14, kvo::host::SheetItemKind::TextField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->width, 45);
    EXPECT_EQ(field->maxLength, 260);
    const auto *cancel = kvo::host::Find_Sheet_Item(*sheet, 15, kvo::host::SheetItemKind::Button);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->raster, "break");
    EXPECT_EQ(sheet->mouseOnButton, cancel->handle);
    EXPECT_FALSE(sheet->open);
    // The explorer picture over its button, 18 x 18 px from (x0 + 397, y0 + 61);
    // the headless screen has no such file and goes on without it.
    const auto Picture_At = [](int x0, int y0) {
        return "pxDrawTransparentDIB expl_but.bmp missing " + std::to_string(x0 + 397) + " " +
               std::to_string(y0 + 61) + " " + std::to_string(x0 + 414) + " " + std::to_string(y0 + 78) +
               " 201 -1 -1 -1 -1";
    };
    const auto Drawn = [](const std::string &call) {
        const auto &calls = kvo::host::Host_Log().pixelCalls;
        return std::count(calls.begin(), calls.end(), call);
    };
    EXPECT_EQ(Drawn(Picture_At(cx - 215, cy - 62)), 1);

    // The next call opens where the user left the sheet, with the chosen
    // name in its field, and for writing.
    kvo::host::Script_Sheet_Press(16);
    f = Open_File_Name_Sheet(1);
    ASSERT_NE(f, nullptr);
    std::fputs("neu", f);
    std::fclose(f);
    EXPECT_EQ(Read_File(dir.file("a.txt")), "neu");
    const auto *second = kvo::host::Last_Sheet("DATEI ÖFFNEN ZUM SCHREIBEN"_cp);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x0, cx - 215 + 40);
    EXPECT_EQ(second->y0, cy - 62 - 30);
    EXPECT_EQ(Drawn(Picture_At(second->x0, second->y0)), 1);
    kvo::host::Script_End();

    // Without a script the sheet is cancelled.
    EXPECT_EQ(Open_File_Name_Sheet(0), nullptr);
}

TEST_F(AsciiFile, SectionsAndTheTemplateAreWritten) {
    TempDir dir;
    const double x[] = {1.5, -2}, y[] = {0.25, 3}, z[] = {10, 20};
    std::FILE *f = std::fopen(dir.file("s.txt").c_str(), "w+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Control_Word_Section(f, x, y, z, 3, 2, "Punkte"), 1);
    EXPECT_EQ(Write_Control_Word_Section(f, x, nullptr, nullptr, 1, 0, "Leer"), 1);
    EXPECT_EQ(Write_Control_Word_Section(f, x, y, z, 0, 2, "P"), 0);
    EXPECT_EQ(Write_Control_Word_Section(nullptr, x, y, z, 3, 2, "P"), 0);
    std::fflush(f);
    EXPECT_EQ(Read_File(dir.file("s.txt")),
              "#Punkte\n 1.500000 0.250000 10.000000\n -2.000000 3.000000 20.000000\n\n"
              "#Leer\n\n");
    // And read back column by column.
    std::rewind(f);
    double rx[2], ry[2], rz[2];
    int rows = 0;
    EXPECT_EQ(Read_Control_Word_Columns(f, rx, ry, rz, 3, &rows, 10, 'P'), kSectionRowsRead);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(rx[1], -2.0);
    EXPECT_EQ(ry[0], 0.25);
    EXPECT_EQ(rz[1], 20.0);
    std::fclose(f);

    // Without a hole: the outer circle and the first reinforcement circle.
    // Four points of radius 30 and 30 - 5: (r, 0), (0, r), (-r, 0), (0, -r);
    // cos and sin of the quarter angles leave -0.000000 where they are -1e-16.
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Type_Text(14, dir.file("ring.txt"));
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Write_Circular_Section_Template(30, 0, 5, 3, 0, 4), 1);
    kvo::host::Script_End();
    const std::string ring = Read_File(dir.file("ring.txt"));
    const std::string header =
        "#Kommentar\n"
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
        "einer Zeile\n"
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die "
        "mittels eines Leerzeichens,\n"
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
        "chsten Steuerwort gelesen.\n\n";
    EXPECT_EQ(
        ring,
        header + "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n"
                 " 30.000000 0.000000\n 0.000000 30.000000\n -30.000000 0.000000\n -0.000000 -30.000000\n\n"
                 "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                 " 25.000000 0.000000\n 0.000000 25.000000\n -25.000000 0.000000\n -0.000000 -25.000000\n\n");

    // With a hole of radius 10 and line ties: hole and second tie (10 + 3).
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(16); // the kept name
    EXPECT_EQ(Write_Circular_Section_Template(30, 10, 5, 3, 1, 0), 1);
    kvo::host::Script_End();
    const std::string holed = Read_File(dir.file("ring.txt"));
    EXPECT_NE(holed.find("#Linienbewehrungszug 1 "), std::string::npos);
    EXPECT_NE(holed.find("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(
        holed.find("#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 13.000000 0.000000\n"),
        std::string::npos);
    // 32 points a circle when none are given: 4 circles, 32 lines each.
    int lines = 0;
    for (char ch : holed.substr(header.size()))
        lines += ch == '\n';
    EXPECT_EQ(lines, 4 * (1 + 32 + 1));

    EXPECT_EQ(Write_Circular_Section_Template(30, 0, 5, 3, 0, 4), 0); // cancelled without a script

    // A template that cannot be completed leaves the old file as it was and no temporary file.
    Set_Replacement_Rename([](const char *, const char *) { return -1; });
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(16);
    EXPECT_EQ(Write_Circular_Section_Template(30, 0, 5, 3, 0, 4), 0);
    kvo::host::Script_End();
    Set_Replacement_Rename(nullptr);
    EXPECT_EQ(Read_File(dir.file("ring.txt")), holed);
    for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "s.txt" || name == "ring.txt") << name;
    }
}

TEST_F(AsciiFile, PaddedLinesAndTheReadMessage) {
    std::FILE *f = std::tmpfile();
    std::fputs("abc   \r\nlonger line\n", f);
    std::rewind(f);
    EXPECT_STREQ(Read_Padded_Line(f, 80), "abc");
    EXPECT_STREQ(Read_Padded_Line(f, 6), "longer");
    EXPECT_STREQ(Read_Padded_Line(f, 80), " line");
    std::fclose(f);
    Show_Read_Not_Possible();
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines[0], "Lesen z.Zt. nicht möglich"_cp);
}

} // namespace
