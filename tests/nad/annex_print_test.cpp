// EC2 annex table print, norm titles and norm literature.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/version.h"
#include "host/base/cp850.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec2_driver.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec2_table.h"
#include "nad/norm_literature.h"
#include "nad/norm_titles.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;
using kvo::nadtest::Lines_Of;
using kvo::nadtest::Text_Written_By;

std::string Table() {
    return Text_Written_By([](std::FILE *f) { Print_EC2_Annex_Table(f); });
}

// The clause labels of the table rows, in print order.
std::vector<std::string> Clauses(const std::string &table) {
    std::vector<std::string> clauses;
    for (const std::string &line : Lines_Of(table))
        if (line.size() > 2 && line[0] == ' ' && line[1] >= '1' && line[1] <= '9' &&
            line.find('(') < line.find(' ', 1))
            clauses.push_back(line.substr(1, line.find(' ', 1) - 1));
    return clauses;
}

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST_F(AnnexTree, EcStandardTableHoldsEveryRowInOrder) {
    Activate_Annex_By_Name("EC-Standardparameter");
    const std::string table = Table();
    const std::vector<std::string> expected = {
        "2.4.2.4(1)", "2.4.2.4(2)",  "3.1.6(1)P", "3.1.6(2)P", "4.4.1.2(5)", "4.4.1.2(6)", "4.4.1.2(7)",
        "4.4.1.2(8)", "4.4.1.3(1)P", "5.2(6)",    "5.5(4)",    "5.8.3.1(1)", "5.8.6(3)",   "6.2.2(1)",
        "6.2.2(6)",   "6.3.2(4)",    "6.2.3(2)",  "6.2.3(3)",  "6.2.4(4)",   "6.2.4(6)",   "6.2.5(1)",
        "6.8.4(1)",   "6.8.7(1)",    "7.3.4(3)",  "7.4.2(2)",  "8.2(2)",     "9.2.1.1(1)", "9.2.1.2(1)",
        "9.2.1.4(1)", "9.2.2(5)",    "9.5.2(2)",  "9.6.2(1)",  "11.3.5(1)",  "11.3.5(2)",  "11.6.1(1)",
        "11.6.1(2)",  "11.6.2(1)",   "12.3.1(1)", "12.6.3(2)"};
    EXPECT_EQ(Clauses(table), expected);
    EXPECT_EQ(table.substr(0, table.find("#END_OF_TEXT")),
              "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n");
    EXPECT_TRUE(Has(table, "#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"));
    // beta1 = 0.15 (EN 1992-1-1, 9.2.1.2(1)) and beta2 = 0.25 (9.2.1.4(1)), each "%-5.2lf".
    EXPECT_TRUE(Has(table, " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.15 "));
    EXPECT_TRUE(Has(table, " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = 0.25 "));
    // C_Rd,c = 0.18/gamma_c, v_min = 0.035 * 1.5 / gamma_c k^3/2 fck^1/2, nu = 0.6 (1 - fck/250).
    EXPECT_TRUE(Has(table, " 6.2.2(1)     C\xCE\\Rd,c\xCEr =  0.18 / \xC0\xCE\\c\xCEr"));
    EXPECT_TRUE(Has(table, "= 0.0525/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr"));
    EXPECT_TRUE(Has(table, " 6.2.2(6)     \xC7\xCE\\V\xCEr = 0.600(1 - f\xCE\\ck\xCEr/250)"));
    EXPECT_TRUE(Has(table, "K\xCE\\Kragtr\x84ger \xCEr = 0.40"));
    EXPECT_TRUE(
        Has(table, "\n                     \xF2 0.002 A\xCE\\c\xCEr")); // 9.5.2(2) lower bound 0.002 A_c
    EXPECT_FALSE(Has(table, "s. NA-DE"));
    EXPECT_EQ(table.substr(table.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(AnnexTree, GermanTableRefersToTheAnnexWhereTheFunctionDiffers) {
    const std::string table = Table(); // the first getter activates "Deutschland"
    EXPECT_TRUE(Has(table, ", NA Deutschland\n"));
    for (const char *row :
         {" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE", " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE",
          " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE", " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE",
          " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE"})
        EXPECT_TRUE(Has(table, row)) << row;
    // nu = 0.675 and nu1 = 0.75 are plain values: no (1 - fck/250) after them.
    EXPECT_TRUE(Has(table, " 6.2.2(6)     \xC7\xCE\\V\xCEr = 0.675                    Festigkeit"));
    EXPECT_TRUE(Has(table, "              \xC7\xCE\\1\xCEr = 0.750                    Beiwert"));
    // accidental 1.3 / 1.0, each "%-5.2lf" and two blanks
    EXPECT_TRUE(Has(table, "\xC0\xCE\\c\xCEr = 1.30   \xC0\xCE\\s\xCEr = 1.00 "));
}

TEST_F(AnnexTree, LowerBoundOfColumnsIsPrintedAboveOneTenThousandth) {
    Activate_Annex_By_Name("EC-Standardparameter");
    for (double bound : {0.0001, 0.00011}) {
        Get_Active_EC2_Annex()->asMinColumnLowerBound = bound;
        EXPECT_EQ(Has(Table(), "\xF2 0.000 A\xCE\\c\xCEr"), bound > 0.0001) << bound;
    }
}

TEST_F(AnnexTree, OnlyShearRowsForAProgramThatNeedsOnlyThem) {
    std::string ec2(33, '0');
    ec2[10] = ec2[30] = '1';
    std::filesystem::create_directories(exec() + "/KALD");
    kvo::test::Write_File(exec() + "/KALD/APP0127.DEF", "#NADS -1\n0 0 " + ec2 + " 0 0 0 0 0 0 0\n");
    const std::vector<std::string> expected = {"6.2.2(1)", "6.2.2(6)", "6.2.3(2)", "6.2.3(3)"};
    EXPECT_EQ(Clauses(Table()), expected);
}

// The decimals of a table row are those the print shows: a value with more
// decimals than its row prints appears cut to them, in the EN 1992-1-1 table
// or in the fire and bridge tables. Checked for every row of the usual
// columns (and pairs of them) and every factor whose range holds no more
// decimals than printed.
TEST_F(AnnexTree, EveryRowPrintsItsValueWithTheDecimalsOfItsRow) {
    Activate_Annex_By_Name("EC-Standardparameter");
    for (const kvo::nad::EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        const bool ranged =
            p.range != kvo::nad::EC2Range::None && kvo::nad::EC2_Range(p.range).printedDecimals;
        const bool columns = p.print == kvo::nad::EC2Print::Line || p.print == kvo::nad::EC2Print::Pair;
        if (!columns && !ranged) continue;
        AnnexRecordEC2 *r = Get_Active_EC2_Annex();
        const AnnexRecordEC2 kept = *r;
        // 1.23456 for a partial factor (1.0 to 3.0), 123.456 for a whole
        // number, 0.123456 for the others; a factor form that prints its own
        // decimals is shown as the value.
        const double value = ranged ? 1.23456 : p.decimals == 0 ? 123.456 : 0.123456;
        for (double &v : p.doubles(*r))
            v = value;
        if (p.method != nullptr && p.printFactorFormat != nullptr) r->*p.method = kEC2MethodValue;
        const std::string print = Text_Written_By([](std::FILE *f) { Print_EC2_Annex(f); });
        *r = kept;
        char shown[32], longer[32];
        std::snprintf(shown, sizeof shown, "%.*f", p.decimals, value);
        std::snprintf(longer, sizeof longer, "%.*f", p.decimals + 1, value);
        bool found = false;
        for (std::size_t at = print.find(shown); at != std::string::npos; at = print.find(shown, at + 1))
            found = found || !std::isdigit(static_cast<unsigned char>(print[at + std::strlen(shown)]));
        EXPECT_TRUE(found) << p.member << " printed as " << shown;
        EXPECT_FALSE(Has(print, longer))
            << p.member << " printed with more than " << p.decimals << " decimals";
    }
}

// A Pair prints the row after it beside its own, and the column minimum's
// printer the lower bound after it: those rows print nothing themselves,
// stand in the same part and hold a value for each of the first row's.
TEST(EC2PrintRows, PartnersFollowTheRowsThatPrintThem) {
    using kvo::nad::EC2Print;
    const std::vector<kvo::nad::EC2Parameter> &rows = kvo::nad::EC2_Parameters();
    AnnexRecordEC2 r{};
    int partners = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const kvo::nad::EC2Parameter &p = rows[i];
        const bool columnMinimum = p.printer == &kvo::nad::Print_EC2_Column_Minimum;
        if (p.print != EC2Print::Pair && !columnMinimum) continue;
        ++partners;
        ASSERT_LT(i + 1, rows.size()) << p.member;
        const kvo::nad::EC2Parameter &next = rows[i + 1];
        EXPECT_EQ(next.print, EC2Print::None) << p.member;
        EXPECT_EQ(kvo::nad::EC2_Part_Of(next), kvo::nad::EC2_Part_Of(p)) << p.member;
        ASSERT_TRUE(p.doubles != nullptr && next.doubles != nullptr) << p.member;
        EXPECT_EQ(next.doubles(r).size(), p.doubles(r).size()) << p.member;
        if (!p.printMeanings.empty()) {
            EXPECT_EQ(p.printMeanings.size(), p.doubles(r).size()) << p.member;
        }
        if (columnMinimum) {
            EXPECT_NE(std::string(next.member).find("LowerBound"), std::string::npos) << p.member;
        }
    }
    EXPECT_GE(partners, 7); // three pairs of partial factors, two of prestress, two column minima
}

TEST(NormTitles, FourFormsAndTheEditionSwitch) {
    Set_Norm_Edition_Switch(0);
    struct Case {
        unsigned code;
        int withEdition, shortForm;
        std::string expected;
    } cases[] = {
        {4, 0, 0, "EN 1992-1-1 (EC 2, Hochbau)"},
        {4, 0, 1, "EC 2"},
        {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {4, 1, 1, "EC 2 (1.11)"},
        {2, 0, 0, "DIN-Fachbericht 102"},
        {2, 0, 1, "DIN-Fb 102"},
        {2, 1, 0, "DIN-Fachbericht 102 (3.09)"},
        {2, 1, 1, "DIN-Fb 102 (3.09)"},
        {21, 1, 1, "EC 2-2 (12.10)"},
        {21, 0, 0,
         "EN 1992-2 (EC 2, Betonbr\x81"
         "cken)"},
        {3, 1, 1, "\x99N B 4700 (6.01)"},
        {37, 1, 1, ""},
        {14, 0, 0, ""},
        {static_cast<unsigned>(-1), 0, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Norm_Title(c.code, c.withEdition, c.shortForm), c.expected) << c.code;
    Set_Norm_Edition_Switch(1);
    EXPECT_STREQ(Get_Norm_Title(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    EXPECT_STREQ(Get_Norm_Title(1, 1, 1), "DIN 1045-1 (7.01)");
    EXPECT_STREQ(Get_Norm_Title(2, 1, 1), "DIN-Fb 102 (3.03)");
    // One static buffer: the first result is overwritten by the second call.
    const char *first = Get_Norm_Title(4, 0, 1);
    Get_Norm_Title(21, 0, 1);
    EXPECT_STREQ(first, "EC 2-2");
    Reset_Version_Globals();
}

TEST_F(AnnexTree, LiteratureAddsTheGermanDocumentsForALoadedGermanAnnex) {
    const char *lines[10] = {};
    EXPECT_EQ(Get_Norm_Literature(4, lines), 4);
    EXPECT_STREQ(lines[3], "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013");
    EXPECT_EQ(Get_Norm_Literature(19, lines), 6);
    EXPECT_EQ(Get_Norm_Literature(24, lines), 3);
    EXPECT_EQ(std::string(lines[1]).size(), 123u);
    EXPECT_EQ(std::string(lines[1]).substr(123 - 20), "Ausgabe Oktober 2019");
    EXPECT_EQ(Get_Norm_Literature(6, lines), 0);
    EXPECT_EQ(Get_Norm_Literature(37, lines), 1);
    EXPECT_STREQ(lines[0], "");
    Activate_Annex_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_Norm_Literature(4, lines), 3);
    EXPECT_EQ(Get_Norm_Literature(11, lines), 2);
}

TEST_F(AnnexTree, LiteratureWithoutTheGermanFileCitesNoNationalAnnex) {
    std::filesystem::remove(data() + "/NAD/Deutschland.NAD");
    const char *lines[10] = {};
    EXPECT_EQ(Get_Norm_Literature(4, lines), 3);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
}

} // namespace
