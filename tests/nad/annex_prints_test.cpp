// Annex prints of EC0, EC2 (driver with fire and bridge tables), EC3, EC5,
// EC6 and EC9, their relevance flags and the print dispatchers.
#include <gtest/gtest.h>

#include <cstdarg>
#include <filesystem>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "support/nad/annex_tree.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_driver.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec69_print.h"
#include "nad/nad_print.h"
#include "nad/nad_relevance.h"
#include "printlist/paragraph.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nadtest::Lines_Of;
using kvo::nadtest::Text_Written_By;

// Runs the annex printers against a temporary file and compares the text with literal print-list
// output in code page 850, either whole or row by row. A test selects an annex by name or relies
// on the German one that the first getter activates, may write a description file for program 127
// whose mask strings decide which rows are relevant, and then prints. The active annex, the row
// flags, the paragraph layer and one environment variable outlive a test body, so the fixture
// resets them before and after. Tests that try several masks call Reset_National_Annex_State
// before each one, and activate an annex by name only after that.
class AnnexPrints : public kvo::nadtest::AnnexTree {
  protected:
    // The base fixture comes first, then the state this suite adds. The environment variable is
    // cleared as well, because a value inherited from the shell would switch the EC3 tables to
    // other clause numbers and fail tests that never mention it.
    void SetUp() override {
        AnnexTree::SetUp();
        Reset_Annex_Row_Flags();
        Reset_Oli_Paragraph_Layer();
        unsetenv("KVO_EC3_NAD_Version");
    }
    // The local state goes first and the base fixture last, the reverse of SetUp. GoogleTest runs
    // this after a failed ASSERT too, so the EC3 version set by a test does not reach the next
    // one, even though the layout test ends with the variable still set.
    void TearDown() override {
        unsetenv("KVO_EC3_NAD_Version");
        Reset_Annex_Row_Flags();
        AnnexTree::TearDown();
    }
    // The running program (127) gets a description file with one mask
    // string per Eurocode 0..9 ("0" keeps no mask).
    void Program_Masks(const std::vector<std::string> &masks) {
        // The place in the list is the Eurocode number, and nothing here pads a short list, so
        // callers pass ten entries. With "101" as the fourth entry the line reads "0 0 0 101 0
        // ...", and the characters of that string are the flag positions 0, 1 and 2 of Eurocode 3.
        std::string line;
        for (const std::string &m : masks)
            line += m + " ";
        std::filesystem::create_directories(exec() + "/KALD");
        kvo::test::Write_File(exec() + "/KALD/APP0127.DEF", "#NADS -1\n" + line + "\n");
    }
    // Writes the other form of the entry: a number after #NADS and no mask line. The number is a
    // bit set, so 64 has bit 6 alone for the EC6 test, and 623 = 512 + 64 + 32 + 8 + 4 + 2 + 1 has
    // bits 0, 1, 2, 3, 5, 6 and 9.
    void Program_Without_Masks(int eurocodeBits) {
        std::filesystem::create_directories(exec() + "/KALD");
        kvo::test::Write_File(exec() + "/KALD/APP0127.DEF", "#NADS " + std::to_string(eurocodeBits) + "\n");
    }
};

// The type is deduced so that a printer can be passed by its plain name. Capturing by reference is
// enough, since the text is returned only after the printer has run.
template <class Print> std::string Printed(Print print) {
    return Text_Written_By([&](std::FILE *f) { print(f); });
}

// The match is exact in bytes and case. An empty part is found in every text, so an empty string
// in a list of expected rows would pass without checking anything.
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A printf of the row text as the print list must hold it.
std::string Fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The format attribute stands on a separate declaration because GCC does not accept it after the
// declarator of a definition; it lets the compiler check the arguments against the format. The
// buffer keeps 511 characters and the terminator. A longer row would be cut by vsnprintf, not
// overflow, and would then show up as a failed comparison.
std::string Fmt(const char *format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Column heading shared by the expected clause tables of EC2, EC3, EC6 and EC9. "Wert" starts at
// byte 14 and "Bedeutung" at byte 44, which is where the spacing of the rows below comes from.
const std::string kTableHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                               " Kapitel      Wert                          Bedeutung\n";

// Serves both as the name to activate and as the name expected in the printed titles, so the two
// cannot drift apart.
const char *const kStd = "EC-Standardparameter";

// The _cp suffix covers the whole run of adjacent literals before it and turns their umlauts into
// single code page bytes. The name is inserted as it is, which works because the annex names used
// here are plain ASCII.
std::string Main_Title(const char *name) {
    return "#SHOWTABLE\n1 1 0\n"
           " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp +
           std::string(" ") + name + "\n0 0 -1 -1\n#END_OF_TEXT\n";
}

// Counts bytes, so text must already be in the code page; an umlaut in UTF-8 would take two and
// shift the column. Text that is too long comes back whole, where the printer's %-11.11s would cut
// it, and the size test also keeps width - text.size() from wrapping around.
std::string Pad(const std::string &text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// "              %-11.11s = %-5.2lf               %-40s\n"
std::string Gamma_Row(const std::string &symbol, const char *value, const std::string &label) {
    // The subscript bytes count towards the 11 of the symbol: the one for M1 has 7 and gets 4
    // blanks, the one for Ms,ser fills all 11. The label then starts at 14 + 11 + 3 + 5 + 15 = 48,
    // four bytes after "Bedeutung" in the heading, which is what the two subscript marks take. A
    // row without marks, such as the one for C in EC9, has its text at 44.
    return "              " + Pad(symbol, 11) + " = " + Pad(value, 5) + std::string(15, ' ') +
           Pad(label, 40) + "\n";
}

// ---- EC6 and EC9 ------------------------------------------------------------

TEST_F(AnnexPrints, EC6PrintOfTheStandardAndTheGermanAnnex) {
    // EN 1996-1-1 2.4.3: gamma_M 1.5 in every situation (EC-Standard record);
    // DIN EN 1996-1-1/NA: 1.5, 1.3 (accidental), 1.2 (earthquake); SLS 1.0.
    struct Case {
        // One annex and the three gamma_M values of the ultimate limit state, in print order:
        // permanent and transient, accidental, earthquake. Each value is written with the trailing
        // blank that a field of five characters leaves after "1.50", since Fmt inserts it with a
        // bare %s.
        const char *annex;
        const char *ulsValues[3];
    } cases[] = {{kStd, {"1.50 ", "1.50 ", "1.50 "}}, {"Deutschland", {"1.50 ", "1.30 ", "1.20 "}}};
    for (const Case &c : cases) {
        Activate_Annex_By_Name(c.annex);
        // The whole print is compared, so an added, lost or reordered row fails here. Fmt needs a
        // plain literal as its format, hence the hex escapes in those rows. A literal is broken
        // after an escape such as \x81 when the next letter is a hex digit, as the b of
        // "bergehende" would otherwise be read as part of the escape.
        const std::string expected =
            "#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n" + Main_Title(c.annex) +
            "#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n#OLI setMarginsCM 1 0 0\n" +
            kTableHead +
            " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp
            "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp +
            Fmt("              \xC0\xCE\\M\xCEr = %s                   "
                " - st\x84ndige und vor\x81"
                "bergehende Bemessungssituation\n",
                c.ulsValues[0]) +
            Fmt("              \xC0\xCE\\M\xCEr = %s                    - au\xE1"
                "ergew\x94hnliche Bemessungssituation\n",
                c.ulsValues[1]) +
            Fmt("              \xC0\xCE\\M\xCEr = %s                    - Erdbeben-Bemessungssituation\n",
                c.ulsValues[2]) +
            " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"_cp
            "#END_OF_TEXT\n";
        EXPECT_EQ(Printed(Print_EC6_Annex), expected) << c.annex;
    }
}

// Position 0 of the mask governs the clauses 2.4.3 and 2.4.4 together, position 1 the accidental
// and earthquake rows. "10" therefore keeps both clauses but drops those two rows, and "00" leaves
// neither clause.
TEST_F(AnnexPrints, EC6RowsFollowTheMasonryFlags) {
    struct Case {
        const char *mask; // EC6 mask string; null: an entry without mask strings
        bool factors, accidental;
    } cases[] = {
        {"11", true, true},
        {"10", true, false},
        {"00", false, false},
        {nullptr, true, false}, // the accidental rows belong to two programs of the family only
    };
    for (const Case &c : cases) {
        // Drops what the previous case loaded, so that the description file written next is the
        // one that counts. No annex is activated by name here; the printer falls back to the
        // German one.
        Reset_National_Annex_State();
        // A null mask must not get into the list for Program_Masks, because building a std::string
        // from a null pointer is undefined. That case writes an entry without mask strings
        // instead, and the expected flags are then the defaults of EC6.
        if (c.mask)
            Program_Masks({"0", "0", "0", "0", "0", "0", c.mask, "0", "0", "0"});
        else
            Program_Without_Masks(64);
        const std::string print = Printed(Print_EC6_Annex);
        EXPECT_EQ(Has(print, " 2.4.3 "), c.factors) << (c.mask ? c.mask : "none");
        EXPECT_EQ(Has(print, " 2.4.4 "), c.factors) << (c.mask ? c.mask : "none");
        EXPECT_EQ(Has(print, "- au\xE1"
                             "ergew\x94hnliche"),
                  c.accidental)
            << (c.mask ? c.mask : "none");
        EXPECT_EQ(Has(print, "- Erdbeben-"), c.accidental) << (c.mask ? c.mask : "none");
    }
}

TEST_F(AnnexPrints, EC9PrintOfTheStandardAnnex) {
    // The expected text is again the complete print. Each gamma row is filled with blanks to the
    // full label width, so trailing blanks count, and one empty line stands between the last row
    // and the end mark.
    Activate_Annex_By_Name(kStd);
    // EN 1999-1-1 6.1.3(1): gamma_M1 = 1.10, gamma_M2 = 1.25; 8.1.1(2) Table 8.1:
    // bolts 1.25, welds 1.25, slip SLS 1.1 and ULS 1.25, adhesive 3.0, pins SLS 1.0.
    const std::string expected =
        "#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n"
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n" +
        kTableHead + " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp +
        Gamma_Row("└╬\\M0╬r"_cp, "1.10", "Querschnittsversagen") +
        Gamma_Row("└╬\\M1╬r"_cp, "1.10", "Stabilitätsversagen"_cp) +
        Gamma_Row("└╬\\M2╬r"_cp, "1.25", "Bruchversagen infolge Zug") +
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp +
        Gamma_Row("└╬\\Mp╬r"_cp, "1.25", "Bolzenverbindungen") +
        Gamma_Row("└╬\\Mw╬r"_cp, "1.25", "Schweißverbindungen"_cp) +
        Gamma_Row("└╬\\Ms,ser╬r"_cp, "1.10", "Gleitwiderstand im GZ d. Gebrauchst.") +
        Gamma_Row("└╬\\Ms,ult╬r"_cp, "1.25", "Gleitwiderstand im GZ d. Tragf.") +
        Gamma_Row("└╬\\Ma╬r"_cp, "3.00", "Geklebte Verbindungen") +
        Gamma_Row("└╬\\Mp,ser╬r"_cp, "1.00", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
    EXPECT_EQ(Printed(Print_EC9_Annex), expected);
    Activate_Annex_By_Name("Deutschland"); // the EC values with the NA-DE switch
    // The same string fits both annexes because the EC9 title does not carry the annex name,
    // unlike the EC6 print, whose main title does.
    EXPECT_EQ(Printed(Print_EC9_Annex), expected);
}

TEST_F(AnnexPrints, EC9RowsFollowTheAluminiumFlags) {
    // The three booleans follow the three mask positions: the clause 6.1.3(1), the gamma_M2 row
    // inside it, and the joint clause 8.1.1(2). In "100" the clause stays and its M2 row goes.
    struct Case {
        const char *mask;
        bool sections, tension, joints;
    } cases[] = {
        {"111", true, true, true},
        {"100", true, false, false},
        {"001", false, false, true},
        {"000", false, false, false}, // the constant C of Eq. (6.15) stays
    };
    for (const Case &c : cases) {
        Reset_National_Annex_State();
        Program_Masks({"0", "0", "0", "0", "0", "0", "0", "0", "0", c.mask});
        const std::string print = Printed(Print_EC9_Annex);
        EXPECT_EQ(Has(print, " 6.1.3(1) "), c.sections) << c.mask;
        // This symbol is enough to identify the row, since the joint rows of the same print use
        // Mp, Mw, Ms and Ma, never M2.
        EXPECT_EQ(Has(print, "\xC0\xCE\\M2\xCEr"), c.tension) << c.mask;
        EXPECT_EQ(Has(print, " 8.1.1(2) "), c.joints) << c.mask;
        EXPECT_TRUE(Has(print, "              C       = 1.20 ")) << c.mask;
    }
}

// ---- EC2 driver --------------------------------------------------------------

TEST_F(AnnexPrints, EC2DriverWritesHeadingTableFireAndBridgeTables) {
    // The three parts are printed one by one before the driver, all from the same annex, so that
    // the driver's output can be compared with their sum.
    Activate_Annex_By_Name(kStd);
    const std::string table = Printed(Print_EC2_Annex_Table);
    const std::string fire = Printed(Print_EC2_Fire_Section);
    const std::string bridge = Printed(Print_EC2_Bridge_Section);
    const std::string all = Printed(Print_EC2_Annex);
    // The driver itself adds just the flags, the reserved space, the main title and one position
    // command. The equality also requires that a second run of a part writes the same bytes as the
    // first, so no printer may leave state behind that changes its next output.
    EXPECT_EQ(all, "#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n" + Main_Title(kStd) +
                       "#OLI setYPositionCM 1 -0.5\n" + table + fire + bridge);
    // EN 1992-1-2: gamma_M,fi = 1.0 (2.3(2)), class N, k = 1.1 (6.4.2.1(3)), k_m = 0.95 (6.4.2.2(2)).
    const std::string expectedFire =
        "#OLI reserveSpaceCM 4\n#SHOWTABLE\n0 0 1\n EN 1992-1-2 (EC 2, Brandfall)\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#OLI setYPositionCM 1 -0.5\n#OLI setMarginsCM 1 0 0\n" +
        kTableHead +
        " 2.3(2)       └╬\\M,fi╬r = 1.00                  Materialsicherheitsbeiwert\n"_cp
        " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der "
        "Spannungs-Dehnungs-\n"
        "                                            beziehung bei erhöhten Temperaturen\n"_cp
        " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             thermische Leitfähigkeit des Betons\n"_cp
        "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp
        " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
        "                                                              Festigkeitsreduktion\n"
        " 6.4.2.1(3)   k = 1.100                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp
        " 6.4.2.2(2)   k╬\\m╬r = 0.950                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp
        "                                                              bei Brandbeanspruchung in der "
        "Zugzone\n"
        "#END_OF_TEXT\n";
    // The fire section is compared as a whole. The bridge section is checked by chosen rows below,
    // where the lower bound of 9.5.2(2) spans two printed lines and so needs the line break inside
    // the expected text.
    EXPECT_EQ(fire, expectedFire);
    // EN 1992-2: the factor form of v_min and nu1, k5 = 0.75 (EN 1992-1-1 7.2(5)),
    // A_s,min = 0.1 N_Ed/f_yd >= 0.002 A_c (9.5.2(2)).
    for (const char *row :
         {" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte",
          "              \xC0\xCE\\c\xCEr = 1.20   \xC0\xCE\\s\xCEr = 1.00         au\xE1",
          "              P\xCE\\sup\xCEr = 1.05   P\xCE\\inf\xCEr = 0.95     Sofortiger",
          " 6.2.2(101)   C\xCE\\Rd,c\xCEr =  0.18 / \xC0\xCE\\c\xCEr ",
          "              \xC7\xCE\\min\xCEr = 0.0525/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr",
          "              \xC7\xCE\\1\xCEr = 0.600(1 - f\xCE\\ck\xCEr/250)       Beiwert",
          " 7.2(3)       k\xCE\\5\xCEr = 0.75                     Beiwert zur Ermittlung der Spannstahl",
          " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr\n"
          "                     \xF2 0.002 A\xCE\\c\xCEr             Mindestbewehrung"})
        EXPECT_TRUE(Has(bridge, row)) << row;
    // Cuts the bridge print before its clause table. The search text ends in "0 0 0", so it passes
    // over the title table, which starts with "0 0 1". If the clause table were missing, find
    // would give npos, the whole print would be compared and the check would fail.
    EXPECT_EQ(bridge.substr(0, bridge.find("#SHOWTABLE\n0 0 0")),
              "#OLI reserveSpaceCM 4\n#SHOWTABLE\n0 0 1\n EN 1992-2 (EC 2, Betonbr\x81"
              "cken)\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n#OLI setMarginsCM 1 0 0\n");
}

TEST_F(AnnexPrints, EC2GermanBridgeTableTakesTheValuesOfTheAnnex) {
    // These rows differ from those of the standard annex, so a printer that ignored the record
    // would be noticed: nu1 is a plain 0.750 here but 0.600(1 - fck/250) there, and the lower
    // bound of the column reinforcement is 0.003 instead of 0.002.
    const std::string bridge = Printed(Print_EC2_Bridge_Section); // "Deutschland" is activated
    // DIN EN 1992-2/NA: nu1 = 0.75 as a value, cot theta <= 1.75, P_sup/P_inf 1.10/0.90 bonded,
    // A_s,min 0.15 |N_Ed|/f_yd >= 0.003 A_c.
    for (const char *row :
         {"              \xC7\xCE\\1\xCEr = 0.750                    Beiwert",
          "              max cot \xB0 = 1.75              obere",
          "              P\xCE\\sup\xCEr = 1.10   P\xCE\\inf\xCEr = 0.90     Nachtr\x84glicher",
          "\n                     \xF2 0.003 A\xCE\\c\xCEr     "})
        EXPECT_TRUE(Has(bridge, row)) << row;
}

TEST_F(AnnexPrints, EC2SectionsFollowTheRowFlags) {
    // Each case starts from 33 relevant positions and clears two. Clearing 27 removes the fire
    // section and clearing 31 the bridge section; 28 governs a row within the fire section.
    // Clearing 0 takes the partial factors out of the bridge table, so that its first clause
    // becomes 3.1.6(101)P.
    struct Case {
        const char *name;
        std::string ec2; // positions 0..32
        bool fire, bridge;
        std::string firstBridgeClause;
    } cases[] = {
        {.name = "buildings only",
         .ec2 = std::string(33, '1').replace(27, 1, "0").replace(31, 1, "0"),
         .fire = false,
         .bridge = false,
         .firstBridgeClause = ""},
        {.name = "fire without 28",
         .ec2 = std::string(33, '1').replace(28, 1, "0").replace(31, 1, "0"),
         .fire = true,
         .bridge = false,
         .firstBridgeClause = ""},
        {.name = "bridge without 0",
         .ec2 = std::string(33, '1').replace(0, 1, "0").replace(27, 1, "0"),
         .fire = false,
         .bridge = true,
         .firstBridgeClause = " 3.1.6(101)P"},
    };
    for (const Case &c : cases) {
        // The order matters: the reset forgets the annex of the previous case, the masks are
        // written for the next scan, and the standard annex is activated last, because after a
        // reset a getter would activate the German one.
        Reset_National_Annex_State();
        Program_Masks({"0", "0", c.ec2, "0", "0", "0", "0", "0", "0", "0"});
        Activate_Annex_By_Name(kStd);
        const std::string all = Printed(Print_EC2_Annex);
        EXPECT_EQ(Has(all, " EN 1992-1-2 (EC 2, Brandfall)\n"), c.fire) << c.name;
        EXPECT_EQ(Has(all, " EN 1992-2 (EC 2, Betonbr\x81"
                           "cken)\n"),
                  c.bridge)
            << c.name;
        // Expected to be missing in all three cases, for two reasons: the second clears position
        // 28, while the other two have no fire section at all.
        EXPECT_EQ(Has(all, " 6.4.2.1(3) "), false) << c.name;
        if (c.bridge) {
            const std::string bridge = Printed(Print_EC2_Bridge_Section);
            // "Bedeutung" and its line break are 10 bytes, so head is the first byte after the
            // column heading. Comparing exactly there shows that the clause is the first row and
            // not merely present somewhere.
            const std::size_t head = bridge.find("Bedeutung\n") + 10;
            EXPECT_EQ(bridge.substr(head, c.firstBridgeClause.size()), c.firstBridgeClause) << c.name;
            // The fatigue situation belongs to the partial factors at the top of the table, so it
            // has to vanish together with position 0.
            EXPECT_FALSE(Has(bridge, "Bemessungssituation f\x81r Erm\x81"
                                     "dung"))
                << c.name;
        }
        if (!c.fire && !c.bridge) {
            // With both sections switched off nothing may follow the main table, not even an empty
            // title or a position command. The whole text is compared for that reason.
            EXPECT_EQ(all, "#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n" + Main_Title(kStd) +
                               "#OLI setYPositionCM 1 -0.5\n" + Printed(Print_EC2_Annex_Table))
                << c.name;
        }
    }
}

TEST_F(AnnexPrints, EC2BridgeLowerBoundOfColumnsIsPrintedAboveOneTenThousandth) {
    Activate_Annex_By_Name(kStd);
    for (double bound : {0.0001, 0.00011}) {
        // The active record is changed in place, with no reload between the two values. The limit
        // is strict: 0.0001 prints no bound, while 0.00011 prints one that reads 0.000 with three
        // decimals, so the same search text serves for both.
        Get_Active_EC2_Annex()->asMinColumnLowerBoundBridge = bound;
        EXPECT_EQ(Has(Printed(Print_EC2_Bridge_Section), "\xF2 0.000 A\xCE\\c\xCEr"), bound > 0.0001)
            << bound;
    }
}

// ---- EC3 -----------------------------------------------------------------------

TEST_F(AnnexPrints, EC3PrintOfTheStandardAndTheGermanAnnex) {
    // Holds the places where the two annexes print differently: gamma_M1, gamma_M2 in the
    // accidental situation, the bow imperfection of curve a0, and whether the factor f is applied.
    // The rows tested further down without a field of the case are the same for both.
    struct Case {
        const char *annex;
        const char *m1, *m2Accidental, *bow, *torsion;
    } cases[] = {
        // EN 1993-1-1 6.1(1): gamma_M1 = 1.00, M2 = 1.25; Table 5.1 e0/L curve a0: 1/350 elastic, 1/300
        // plastic.
        {kStd, "1.00", "1.25",
         "              e\xCE\\0\xCEr/L = 1/350  e\xCE\\0\xCEr/L = 1/300    Knicklinie a0",
         "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"},
        // DIN EN 1993-1-1/NA: gamma_M1 = 1.10, accidental gamma_M2 = 1.15, e0/L = 1/600, f applied.
        {"Deutschland", "1.10", "1.15",
         "              e\xCE\\0\xCEr/L = 1/600  e\xCE\\0\xCEr/L = 1/600    Knicklinie a0",
         "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"},
    };
    for (const Case &c : cases) {
        Activate_Annex_By_Name(c.annex);
        const std::string print = Printed(Print_EC3_Annex);
        // Compares everything before the first position command, which is the page setup and the
        // main title. The order of the setup commands is part of the check, and EC3 sets its
        // margins before reserving space, a line the EC6 and EC9 prints do not have there.
        EXPECT_EQ(print.substr(0, print.find("#OLI setYPositionCM")),
                  "#OLI setFlags 0x380\n#OLI setMarginsCM 1 0 0\n#OLI reserveSpaceCM 6\n" +
                      Main_Title(c.annex))
            << c.annex;
        // Title, heading and first clause are joined into one search text, so they must follow one
        // another directly with nothing in between.
        const std::string title1 = "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA " +
                                   std::string(c.annex) +
                                   "\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n" + kTableHead;
        EXPECT_TRUE(Has(print, title1 + " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte"))
            << c.annex;
        EXPECT_TRUE(Has(print, c.bow)) << c.annex;
        EXPECT_TRUE(Has(print, Gamma_Row("└╬\\M1╬r"_cp, c.m1, "Stabilitätsversagen"_cp))) << c.annex;
        // gamma_M2 is also printed for the permanent situation, where a search from the start
        // could find it. The text is therefore cut at the accidental heading first. If that
        // heading were missing, substr would throw std::out_of_range and the test would fail.
        const std::string accidental = print.substr(print.find("au\xE1"
                                                               "ergew\x94hnliche Situation"));
        EXPECT_TRUE(Has(accidental, Gamma_Row("└╬\\M2╬r"_cp, c.m2Accidental, "Bruchversagen infolge Zug")));
        EXPECT_TRUE(Has(print, c.torsion)) << c.annex;
        // EN 1993-1-1 6.3.2.3(1): lambda_LT,0 = 0.4, beta = 0.75; k_c from Table 6.6.
        EXPECT_TRUE(Has(print, " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad"));
        EXPECT_TRUE(Has(print, "              \xBB = 0.75                      Korrekturfaktor"));
        EXPECT_TRUE(Has(print, " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr aus Tabelle 6.6    Berechnung"));
        // EN 1993-1-8 Table 2.1: gamma_M3 = 1.25, M3,ser = 1.1; EN 1993-1-9 Table 3.1; EN 1993-6 gamma_M,ser
        // = 1.0.
        for (const std::string &row :
             {Gamma_Row("└╬\\M3╬r"_cp, "1.25", "Gleitfestigkeit (Kat.C, GZT)"),
              Gamma_Row("└╬\\M3,ser╬r"_cp, "1.10", "Gleitfestigkeit (Kat.B, GZG)"),
              Gamma_Row("└╬\\M7╬r"_cp, "1.10", "Vorspannung hochfester Schrauben"),
              std::string(" 3.1(1)       Anmerkung 3                   zur Ber\x81"
                          "cksichtigung der Schubverzerrungen\n"),
              std::string(
                  " 5.1(2)       \xC1 = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"),
              std::string("              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     "
                          "Schadenstoleranz\n"),
              std::string(
                  "              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne"),
              std::string(
                  " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.00                Teilsicherheitsbeiwert (GZG)\n"),
              Gamma_Row("└╬\\M,fi╬r"_cp, "1.00", "mechanisches Versagen")})
            EXPECT_TRUE(Has(print, row)) << c.annex << ": " << row;
        EXPECT_FALSE(Has(print, "Verankerung")) << "gamma_Mu is not printed";
    }
}

TEST_F(AnnexPrints, EC3OlderAnnexLayoutUsesItsClauseNumbers) {
    // The annex is activated before the variable is set and not again afterwards, so the layout
    // has to be picked up when printing and not when the annex is loaded.
    Activate_Annex_By_Name(kStd);
    setenv("KVO_EC3_NAD_Version", "1", 1);
    const std::string print = Printed(Print_EC3_Annex);
    for (const char *clause :
         {" 7.3.3        ", " 8.1(1)   ", " 8.3.2.3(1) ", " 4.3.2    ", " 5.1(1)   ", " 7.1(2)   "})
        EXPECT_TRUE(Has(print, clause)) << clause;
    for (const char *clause : {" 5.3.2(3)b)", " 6.1(1)", " 6.3.2.2(2)", " 6.3.2.3", " 2.2(2)", " 3.1(1)"})
        EXPECT_FALSE(Has(print, clause)) << clause;
    EXPECT_EQ(ec3AnnexVersionOne, 1);
    // A value other than 0 and 1 keeps the layout in force.
    setenv("KVO_EC3_NAD_Version", "7", 1);
    // The function returns the number it read, here 7, while the stored layout stays at 1 from the
    // print above. The return value alone therefore does not tell which layout is in force.
    EXPECT_EQ(Set_EC3_Row_Flags(), 7);
    EXPECT_EQ(ec3AnnexVersionOne, 1);
    setenv("KVO_EC3_NAD_Version", "0", 1);
    EXPECT_EQ(Set_EC3_Row_Flags(), 0);
    EXPECT_EQ(ec3AnnexVersionOne, 0);
}

TEST_F(AnnexPrints, EC3BlocksFollowTheSteelFlags) {
    // Each mask has 11 positions, and the expected blocks show what they govern. "00000000011"
    // sets 9 and 10 and yields 5.3.2(3)b) and the fire part without 6.1(1); "00000011100" sets 6,
    // 7 and 8 and yields EN 1993-1-5, 1993-1-9 and 1993-6 with neither the 1-1 nor the 1-8 title.
    struct Case {
        const char *mask; // positions 0..10
        std::vector<std::string> present, absent;
    } cases[] = {
        // Without position 2 the joint block is still printed and the partial-factor head names the
        // situation.
        {"10010000000",
         {"NA EC-Standardparameter\n",
          "       st\x84ndige/vor\x81"
          "berg. Situation",
          " EN 1993-1-8 "},
         {"bzw. Beanspruchbarkeit", " 6.3.2.2(2)", " EN 1993-1-5 ", " 5.3.2(3)b)"}},
        {"11110000000",
         {"\xC0\xCE\\M2\xCEr", "bzw. Beanspruchbarkeit von Schrauben", " EN 1993-1-8 "},
         {"au\xE1"
          "ergew\x94hnliche Situation",
          " EN 1993-1-2 "}},
        {"00000000011", {" 5.3.2(3)b)", " EN 1993-1-2 (EC 3, Brandfall), NA"}, {" 6.1(1)", " EN 1993-1-8 "}},
        {"00000011100",
         {" EN 1993-1-5 ", " EN 1993-1-9 ", " EN 1993-6 "},
         {" EN 1993-1-1 ", " EN 1993-1-8 "}},
    };
    for (const Case &c : cases) {
        Reset_National_Annex_State();
        Program_Masks({"0", "0", "0", c.mask, "0", "0", "0", "0", "0", "0"});
        Activate_Annex_By_Name(kStd);
        // One print serves both lists. The absent entries matter as much as the present ones,
        // since a printer that ignored the flags would still write every expected block.
        const std::string print = Printed(Print_EC3_Annex);
        for (const std::string &p : c.present)
            EXPECT_TRUE(Has(print, p)) << c.mask << ": " << p;
        for (const std::string &a : c.absent)
            EXPECT_FALSE(Has(print, a)) << c.mask << ": " << a;
    }
}

// ---- EC5 -----------------------------------------------------------------------

TEST_F(AnnexPrints, EC5PrintOfTheStandardAnnex) {
    Activate_Annex_By_Name(kStd);
    // The print is too long to be compared whole, so the title is checked exactly and the blocks
    // after it by chosen pieces. Some of those include the position and margin commands around a
    // table, because these place the neighbouring block.
    const std::string print = Printed(Print_EC5_Annex);
    EXPECT_EQ(print.substr(0, print.find("#OLI setYPositionCM")),
              "#OLI setFlags 0x380\n#OLI setMarginsCM 1 0 0\n#OLI reserveSpaceCM 6\n#SHOWTABLE\n1 3 0\n"
              " Ausgewählte Nachweisparameter des nationalen Anhangs\n EC-Standardparameter\n \n"_cp
              " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n");
    // EN 1995-1-1 Table 2.3 (gamma_M 1.3 solid and glulam, 1.0 accidental), Table 3.1 k_mod
    // (solid timber, service classes 1, 2, 3), Table 3.2 k_def, Table 7.2 limits.
    for (const std::string &row : std::vector<std::string>{
             "#OLI setYPositionCM 1 -0.5\n#OLI storeYPosition 4\n#SHOWTABLE\n0 1 0\n "
             "Materialsicherheitsbeiwerte\n"
             "1 0 -1 -1 2\n 27 45\n Bemessungssituation         Holzart            Wert\n"
             " st\x84ndig und vor\x81"
             "bergehend   Vollholz           1.30\n                             Brettschichtholz   1.30\n"
             " au\xE1"
             "ergew\x94hnlich             alle Arten         1.00\n Brandschutz                 alle Arten   "
             "   "
             "   1.00\n"
             "#END_OF_TEXT\n#OLI restoreYPosition 4\n#OLI setMarginsCM 1 11 0\n",
             " st\x84ndig    0.60  0.60  0.50\n", " sehr kurz  1.10  1.10  0.90\n",
             " k\xCE\\def\xCEr =     0.60  0.80  2.00\n",
             " w\xCE\\net,fin\xCEr      l/300    l/150\n#OLI setMarginsCM 1 0 0\n#OLI setYPositionCM 1 "
             "-6.2\n",
             " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n",
             " charakteristischer Kombination\n gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n",
             " Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = 1.00\n",
             " Tab. 2.3     \xC0\xCE\\M\xCEr = 1.30                     Vollholz\n",
             "              \xC0\xCE\\M\xCEr = 1.30                     Verbindungen\n",
             "              \xC0\xCE\\M\xCEr = 1.25                     Nagelplatten\n\n\n#END_OF_TEXT\n"})
        EXPECT_TRUE(Has(print, row)) << row;
    // The row belongs to the German annex; the next test expects it there.
    EXPECT_FALSE(Has(print, "Stahl in Verbindungen"));
    // The capital A matters: the table of partial factors does contain the same word in lower
    // case, and the comparison distinguishes the two.
    EXPECT_FALSE(Has(print, "Au\xE1"
                            "ergew\x94hnliche Kombinationen"));
    // The crack factor of EN 1995-1-1 6.1.7(2) twice: its own block and the one after the clause table.
    const std::string ecRule = " k\xCE\\cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n";
    // find and rfind give different places exactly when the rule occurs at least twice, which is
    // what is wanted here.
    EXPECT_EQ(print.find(ecRule) != std::string::npos && print.find(ecRule) != print.rfind(ecRule), true);
    EXPECT_TRUE(print.ends_with("sonst                         \n#END_OF_TEXT\n\n#END_OF_TEXT\n"));
}

TEST_F(AnnexPrints, EC5GermanAnnexAddsTheNationalRows) {
    // No annex has been activated, so the getter loads the German one. Both assertions are fatal:
    // without a record the next lines would dereference null, and without the national switch the
    // rows below could not be expected.
    AnnexRecordEC5 *r = Get_Active_EC5_Annex(); // "Deutschland"
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->naDeSwitch, 1);
    // Setting the two fields in the loaded record is enough, as the printer reads them from there.
    // NA.15 is left as loaded, so the print has to show "anwenden" for NA.4 and "nicht anwenden"
    // for NA.15 side by side.
    r->useTableNA4 = 1;
    r->wallReduction = 1;
    const std::string print = Printed(Print_EC5_Annex);
    for (const std::string &row : std::vector<std::string>{
             "              \xC0\xCE\\M\xCEr = 1.30                     Stahl in Verbindungen\n",
             "              \xC0\xCE\\M\xCEr = 1.30                     Gipskarton, etc.\n",
             " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n",
             " 8.3.2        Tabelle NA.15 nicht anwenden  f\xCE\\"
             "ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel\n\n",
             " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n\n",
             " 9.2.4.2      Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln\n (NA.20)  \n",
             " 9.2.4.2      Keine Erh\x94hung der char. Tragf.\n (NA.21)  \n",
             " 8.6          keine Erh\x94hung des Bohrlochdurchmessers bei Stahlteilen\n (NA.7)  "
             "\n\n#END_OF_TEXT\n"})
        EXPECT_TRUE(Has(print, row)) << row;
    EXPECT_TRUE(print.ends_with("\n\n#END_OF_TEXT\n"));
}

TEST_F(AnnexPrints, EC5CrackFactorRuleAndItsCheckBox) {
    AnnexRecordEC5 record{};
    // The record starts with the EC rule, and the cases then run on the same record, each starting
    // from the result of the one before. The rule goes from 1 to 2, 1, 2 and 1, so every case has
    // to change it.
    record.kcrEcRule = kEC5KcrEcRule;
    // The rule is 2 for the national rules and 1 for the EC rule. A state of -1 counts as checked,
    // like 1. The values can be edited only if the annex is editable and the EC rule applies, so
    // the last case gives 0 although its rule is 1.
    struct Case {
        int state, rule, editable, valuesEnabled, checked;
    } cases[] = {
        {.state = 1, .rule = 2, .editable = 1, .valuesEnabled = 0, .checked = 1},
        {.state = 0, .rule = 1, .editable = 1, .valuesEnabled = 1, .checked = 0},
        {.state = -1, .rule = 2, .editable = 1, .valuesEnabled = 0, .checked = 1},
        {.state = 0, .rule = 1, .editable = 0, .valuesEnabled = 0, .checked = 0}, // a built-in annex
    };
    for (const Case &c : cases) {
        Apply_EC5_Kcr_Check(&record, c.state);
        EXPECT_EQ(record.kcrEcRule, c.rule) << c.state;
        EXPECT_EQ(EC5_Kcr_Values_Enabled(c.editable, &record), c.valuesEnabled) << c.state;
        EXPECT_EQ(EC5_Kcr_National_Checked(&record), c.checked) << c.state;
    }
    // A null record has to be ignored by the setter and must leave the values disabled, even when
    // the annex counts as editable.
    Apply_EC5_Kcr_Check(nullptr, 1);
    EXPECT_EQ(EC5_Kcr_Values_Enabled(1, nullptr), 0);

    // The print follows the rule: the national rules with the German annex ...
    Get_Active_EC5_Annex()->kcrEcRule = kEC5KcrNationalRule;
    std::string print = Printed(Print_EC5_Annex);
    EXPECT_TRUE(Has(print, " Rissfaktor\n"));
    EXPECT_TRUE(Has(print, " k\xCE\\cr\xCEr = 2.5/fv,k   f\x81r Brettschichtholz\n"));
    EXPECT_FALSE(Has(print, "f\x81r Voll- und Brettschichtholz"));
    // ... and without it the clause table closes with the EN rule whatever the record holds.
    Activate_Annex_By_Name(kStd);
    // Activating another annex makes another record current, so the rule has to be set again for
    // this one. The first check shows that the record's rule is still printed in its own block,
    // the second that the closing lines keep to the EN rule.
    Get_Active_EC5_Annex()->kcrEcRule = kEC5KcrNationalRule;
    print = Printed(Print_EC5_Annex);
    EXPECT_TRUE(Has(print, "2.0/fv,k"));
    EXPECT_TRUE(print.ends_with(
        " k\xCE\\cr\xCEr = 1.00   sonst                         \n#END_OF_TEXT\n\n#END_OF_TEXT\n"));
}

TEST_F(AnnexPrints, EC5ProgramThatNeedsOnlyTheClauseTable) {
    // Of the nine positions only 7 is set, which leaves the clause table and the crack factor
    // after it.
    Program_Masks({"0", "0", "0", "0", "0", "000000010", "0", "0", "0", "0"});
    const std::string print = Printed(Print_EC5_Annex); // German annex, position 5 cleared
    // "Modifikationsbeiwerte" is searched together with the start of its table, because the word
    // also appears as a description in the clause table, which is printed here. The last entry
    // makes sure that no block is left that stores a position for a neighbour.
    for (const char *block :
         {"Materialsicherheitsbeiwerte", "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte", "Verformungsgrenzwerte",
          "Torsionsspannungen", "Netto-Enddurchbiegung", "Kippschlankheit", "#OLI storeYPosition"})
        EXPECT_FALSE(Has(print, block)) << block;
    EXPECT_TRUE(Has(print, " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung"));
    // Without its own block the crack factor follows the table with the national rules.
    EXPECT_TRUE(Has(print, " (NA.7)  \n\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"));
    EXPECT_TRUE(Has(print, " k\xCE\\cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n"));
}

// ---- EC0 -----------------------------------------------------------------------

TEST_F(AnnexPrints, EC0PrintOfBuildingsAndBridges) {
    for (const char *annex : {kStd, "Deutschland"}) { // the German annex keeps the EN 1990 values
        Activate_Annex_By_Name(annex);
        // The annex name is the one part of the expected text that changes between the two runs,
        // so both check the same load factors.
        const std::string print = Printed(Print_EC0_Annex);
        // EN 1990 Table A1.2(B): gamma_G,sup 1.35 / inf 1.00, gamma_Q 1.50 / 0.
        const std::string first =
            "#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n#SHOWTABLE\n1 1 0\n"
            " Lastfaktoren (Hochbau) des nationalen Anhangs\n " +
            std::string(annex) +
            "\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n#OLI storeYPosition 4\n#OLI setMarginsCM "
            "1 0 0\n"
            "#SHOWTABLE\n0 1 1\n \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n"
            "  der st\x84ndigen und vor\x81"
            "bergehenden Bemessungssituation\n1 0 -1 -1 2\n 34 40\n"
            " Einwirkungsart                     \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n"
            " st\x84ndige Lasten                    1.35  1.00\n"
            " ver\x84nderliche Lasten               1.50  0.00\n"
            " Fl\x81ssigkeitsdruck/Maschinenlasten  1.35  0.00\n"
            " Zwang                              1.00  0.00\n"
            " Vorspannung                        1.00  1.00\n#END_OF_TEXT\n"
            "#OLI restoreYPosition 4\n#OLI setMarginsCM 65537 9.5 0\n";
        // Comparing a piece of equal length, instead of searching for it, makes a failure show the
        // text that differs.
        EXPECT_EQ(print.substr(0, first.size()), first) << annex;
        // Pad counts the markup bytes of a name as well. A name that runs over two lines has its
        // values on the first, as the earth pressure row shows, and its second line holds nothing
        // but the rest of the name.
        for (const std::string &row : std::vector<std::string>{
                 std::string(" Erdbeben                           1.00  1.00\n#END_OF_TEXT\n#OLI "
                             "restoreYPosition 4\n"),
                 " " + Pad("Wohn-, B\x81ror\x84ume", 30) + "   " + Pad("A, B", 5) +
                     "    0.70  0.50  0.30  0.30\n",
                 " " + Pad("Schnee/Eis bis 1000 m \x81.NN", 30) + "   " + Pad("", 5) +
                     "    0.50  0.20  0.00  0.50\n",
                 " " + Pad("Temperatur", 37) + "  1.50  0.00\n#END_OF_TEXT\n",
                 " " + Pad("LM 71", 34) + "  0.80   a    0.00\n",
                 " " + Pad("Horizontaler Erddruck infolge", 34) + "  0.80   a    0.00\n " +
                     Pad("\x9A"
                         "berschreitung der Verkehrslasten",
                         34) +
                     "\n",
                 " " + Pad("F\xCE\\W\xCE/**   \xCEr", 40) + "  1.00  0.00  0.00\n",
                 " \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n    0.70 wenn 2 Gleise",
                 " " + Pad("Q\xCE\\fwk\xCEr", 37) + "  0.00  0.00  0.00\n"})
            EXPECT_TRUE(Has(print, row)) << annex << ": " << row;
        // Kind 11 (execution) and the accidental and earthquake kinds are not printed for bridges.
        const std::string bridges = print.substr(print.find("Br\x81"
                                                            "ckenbau"));
        // The run of blanks after the name restricts the match to a table row, so the word may
        // still occur in running text of the bridge part.
        EXPECT_FALSE(Has(bridges, "Bauausf\x81hrung                      ")) << annex;
        EXPECT_FALSE(Has(bridges, " Erdbeben    ")) << annex;
        EXPECT_TRUE(print.ends_with("#END_OF_TEXT\n#OLI setMarginsCM 1 0 0\n#OLI resetMaxMargin\n")) << annex;
    }
}

TEST_F(AnnexPrints, EC0PrintForAProgramWithoutBuildings) {
    // Position 0 of the EC0 mask stands for the buildings and position 1 for the bridges. With the
    // buildings gone, the bridge part has to open with the general title that is otherwise left
    // out.
    Program_Masks({"01", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    const std::string print = Printed(Print_EC0_Annex);
    EXPECT_TRUE(print.starts_with("#OLI setFlags 0x380\n#OLI reserveSpaceCM 6\n#SHOWTABLE\n1 0 0\n"
                                  " Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"
                                  "#SHOWTABLE\n1 1 0\n"
                                  " Lastfaktoren (Br\x81"
                                  "ckenbau) des nationalen Anhangs\n"));
    EXPECT_FALSE(Has(print, "Hochbau"));
    // Without any description file the bridge part has no extra title.
    Reset_National_Annex_State();
    // The file is removed after the reset and before the next print, so the scan for that print
    // finds no description of the program.
    std::filesystem::remove(exec() + "/KALD/APP0127.DEF");
    EXPECT_FALSE(Has(Printed(Print_EC0_Annex), "Nationale Anh\x84nge"));
}

// ---- relevance flags and dispatcher ------------------------------------------

TEST_F(AnnexPrints, RelevanceFlagsOfEveryProgramKind) {
    // Expected flags for each Eurocode and each kind of description. Without any entry everything
    // is relevant; with masks exactly the positions holding a 1 are, and positions beyond the end
    // of a short string count as 0, so "01" for EC5 sets position 1 out of nine.
    struct Case {
        const char *name;
        int setup; // 0 no description file, 1 an entry with masks, 2 an entry without
        std::vector<int> ec3, ec5, ec6, ec9;
    } cases[] = {
        {.name = "no entry",
         .setup = 0,
         .ec3 = std::vector<int>(11, 1),
         .ec5 = std::vector<int>(9, 1),
         .ec6 = {1, 1},
         .ec9 = {1, 1, 1}},
        {.name = "masks",
         .setup = 1,
         .ec3 = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         .ec5 = {0, 1, 0, 0, 0, 0, 0, 0, 0},
         .ec6 = {0, 1},
         .ec9 = {0, 0, 1}},
        {.name = "entry without masks",
         .setup = 2,
         .ec3 = std::vector<int>(11, 0),
         .ec5 = std::vector<int>(9, 1),
         .ec6 = {1, 0},
         .ec9 = {1, 1, 1}},
    };
    for (const Case &c : cases) {
        Reset_National_Annex_State();
        // Removing the file keeps a case from seeing the description written by the one before it.
        // std::filesystem::remove just returns false when there is no such file, so the first pass
        // needs no test for it.
        std::filesystem::remove(exec() + "/KALD/APP0127.DEF");
        // EC3 "101" is shorter than the flags: the positions beyond it are not relevant.
        if (c.setup == 1) Program_Masks({"0", "0", "0", "101", "0", "01", "01", "0", "0", "001"});
        // Bits 3, 5, 6 and 9 are all set in 623, yet the defaults without masks differ: EC3 gets
        // no rows, EC5 and EC9 get all of theirs, and EC6 only its first flag. Treating the
        // Eurocodes alike here would change what such programs print.
        if (c.setup == 2) Program_Without_Masks(623);
        Get_Active_EC3_Annex(); // scans the program descriptions
        Set_EC3_Row_Flags();
        Set_EC5_Row_Flags();
        Set_EC6_Row_Flags();
        Set_EC9_Row_Flags();
        // The vectors are built from the global arrays with their own size constants, so a flag
        // added to one of them fails the comparison until the expected list is extended.
        EXPECT_EQ(std::vector<int>(ec3RowFlags, ec3RowFlags + kEC3RowFlags), c.ec3) << c.name;
        EXPECT_EQ(std::vector<int>(ec5RowFlags, ec5RowFlags + kEC5RowFlags), c.ec5) << c.name;
        EXPECT_EQ(std::vector<int>(ec6RowFlags, ec6RowFlags + kEC6RowFlags), c.ec6) << c.name;
        EXPECT_EQ(std::vector<int>(ec9RowFlags, ec9RowFlags + kEC9RowFlags), c.ec9) << c.name;
        // An entry without mask strings still counts as an entry; only the missing file gives 0.
        EXPECT_EQ(Current_Program_Has_Application_Entry(), c.setup != 0 ? 1 : 0) << c.name;
    }
}

TEST_F(AnnexPrints, DispatcherPrintsTheUsedEurocodesInOrder) {
    // These numbers explain the print below: EC6 has no user and is left out, whereas EC2, EC3,
    // EC5 and EC9 have some and appear in that order.
    EXPECT_EQ(Count_EC2_Annex_Users(), 16);
    EXPECT_EQ(Count_EC3_Annex_Users(), 4);
    EXPECT_EQ(Count_EC5_Annex_Users(), 4);
    EXPECT_EQ(Count_EC6_Annex_Users(), 0);
    EXPECT_EQ(Count_EC9_Annex_Users(), 2);
    EXPECT_EQ(Count_Other_Annex_Users(), 4);
    Activate_Annex_By_Name(kStd);
    const std::string all = Printed(Print_Used_Annexes);
    // The dispatcher must add nothing of its own between the parts, not even an empty line. EC0 is
    // not among them; it is printed through the separate functions tested next.
    EXPECT_EQ(all, Printed(Print_EC2_Annex) + Printed(Print_EC3_Annex) + Printed(Print_EC5_Annex) +
                       Printed(Print_EC9_Annex));
    EXPECT_FALSE(Has(all, "EN 1996-1-1"));
    const std::string ec0 = Printed(Print_EC0_Annex);
    // Checked first, because the three comparisons after it would also hold if every one of these
    // functions wrote nothing.
    EXPECT_FALSE(ec0.empty());
    EXPECT_EQ(Printed(Print_EC0_Annex_If_Used), ec0);
    EXPECT_EQ(Printed(Print_EC0_Annex_If_Used_2), ec0);
    EXPECT_EQ(Printed(Print_EC0_Annex_If_Used_3), ec0);
    // The list goes beyond what the dispatcher reaches here: the EC6 printer is called directly,
    // although the dispatcher skips it for lack of users.
    for (auto print : {Print_EC0_Annex, Print_EC2_Annex, Print_EC3_Annex, Print_EC5_Annex, Print_EC6_Annex,
                       Print_EC9_Annex, Print_Used_Annexes})
        print(nullptr); // a missing print list writes nothing and does not fail
}

} // namespace
