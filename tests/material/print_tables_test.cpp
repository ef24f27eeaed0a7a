// The material print tables: concrete beside steel, legends, notes.
#include "host/base/cp850.h"
#include "host/testing.h"
#include "material/stbmat.h"
#include "printlist/paragraph.h"
#include "support/material/en_material_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each test starts from one concrete and two steels, filled as C30/37 with B500B. A test changes
// the inputs it needs and then calls Derive_Material_Set itself, since the setup only fills the
// set and derives nothing.
class PrintTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Oli_Paragraph_Layer();
        Reset_Material_Design_Overrides();
        Init_Material_Set(&set);
        // Stops the setup here on failure, because the next lines write into the entries allocated
        // by this call.
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        kvo::test::Fill_En_Material_Set(&set, 9, kSteelB500B);
        set.concretes[0].alphaCc = 0.85;
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Oli_Paragraph_Layer();
    }

    // Returns the printed table as raw bytes. Umlauts and control codes stay as the table writes
    // them, which is why the expectations spell them as \x escapes. An extraSteel of -1 adds no
    // steel.
    std::string Print(int extraSteel, int markFree, int nonlinear, int legend) {
        FILE *file = std::tmpfile();
        Print_Material_Set_Table(file, &set, extraSteel, markFree, nonlinear, legend, 0.5, 40);
        // A stream that was written to has to be repositioned before it may be read, and reading
        // must begin at the first byte.
        std::rewind(file);
        std::string s;
        // An int, so that a byte of 0xFF in the text stays distinct from EOF and does not end the
        // loop early.
        int ch;
        while ((ch = std::fgetc(file)) != EOF)
            s.push_back(static_cast<char>(ch));
        std::fclose(file);
        return s;
    }
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }

    MaterialSet set{};
};

TEST_F(PrintTablesTest, ConcreteBesideSteelForEn) {
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    const std::string text = Print(-1, 0, 0, 1);
    // Ecm = 22000 * 3.8^0.3 = 32836.6, fctm = 0.3 * 30^(2/3) = 2.896.
    EXPECT_TRUE(Has(text, " C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896\n")) << text;
    EXPECT_TRUE(Has(text, " B500B        500.0  525.0 25.00 200000.0\n")) << text;
    // Steel entry 1 of the same class is not listed twice.
    EXPECT_EQ(text.find(" B500B "), text.rfind(" B500B "));
    EXPECT_TRUE(Has(
        text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n Beton     f\xCE\\ck\xCEr   \xBA    \xBE\xCE\\c2\xCEr"));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 4\n Bemessungswert der Zylinderdruckfestigkeit f\xCE\\"
                          "cd\xCEr = \xBA\xCE\\c\xCEr f\xCE\\"
                          "ck\xCEr / \xC0\xCE\\c\xCEr\n"));
    EXPECT_TRUE(Has(text, " Stahlbruchdehnung \xBE\xCE\\su\xCEr, Elastizit\x84tsmodul E\xCE\\s\xCEr\n"));
    // The steel table stands to the right of the concrete table.
    const auto store = text.find("storeYPosition 8");
    const auto restore = text.find("restoreYPosition 8");
    ASSERT_NE(store, std::string::npos);
    // Without these two asserts a missing command would go unnoticed: npos is the largest value,
    // so "less than restore" would hold for anything found.
    ASSERT_NE(restore, std::string::npos);
    // Offsets in the text give the order of output: store the height, concrete table, restore the
    // height, steel table. Thus the second table starts at the height of the first.
    EXPECT_LT(store, text.find(" C30/37"));
    EXPECT_LT(text.find(" C30/37"), restore);
    EXPECT_LT(restore, text.find(" B500B"));
    EXPECT_FALSE(Has(text, "ComBAR"));
}

TEST_F(PrintTablesTest, NonlinearLawColumnsAndLightweight) {
    // Set before deriving. The class index stays 9, and the flag alone turns C30/37 into LC30/33;
    // the 38.0 below is fcm = 30 + 8.
    set.concretes[0].lightweight = 1;
    set.concretes[0].density = 1800;
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    const std::string text = Print(-1, 0, 1, 0);
    // The LC name, fcm and the density column.
    EXPECT_TRUE(Has(text, " LC30/33 ")) << text;
    EXPECT_TRUE(Has(text, "  \xCB\xCE\\c\xCEr ")) << text;
    EXPECT_TRUE(Has(text, " 1800")) << text;
    EXPECT_TRUE(Has(text, "  38.0")) << text;
    EXPECT_FALSE(Has(text, "#SHOWTABLE\n0 0 4\n"));
}

TEST_F(PrintTablesTest, OnlyTheTablesThatExist) {
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    // Changed after deriving, so putting 9 back further down is enough to print the concrete again
    // without a second derivation.
    set.concretes[0].classIndex = -1;
    std::string text = Print(-1, 0, 0, 0);
    EXPECT_FALSE(Has(text, "Beton"));
    EXPECT_TRUE(Has(text, "Bewehrung"));
    // This part of the command name matches both the store and the restore, so neither may appear
    // when only one table is printed.
    EXPECT_FALSE(Has(text, "YPosition 8"));
    set.concretes[0].classIndex = 9;
    // Only entry 0 is taken out. Entry 1 still holds a class, yet the whole steel table has to
    // disappear.
    set.steels[0].classIndex = -1;
    text = Print(-1, 0, 0, 0);
    EXPECT_TRUE(Has(text, "Beton"));
    EXPECT_FALSE(Has(text, "Bewehrung"));
    EXPECT_FALSE(Has(text, "restoreYPosition"));
}

TEST_F(PrintTablesTest, FreeSteelsExtraSteelAndNotes) {
    set.steels[0].classIndex = kSteelFreeClass;
    set.steels[0].fykDesign = 450;
    set.steels[1].classIndex = kSteelGlassFibre;
    set.factorKind = 2;
    Derive_Material_Set(&set, 0);
    // Three steels are listed: the free one and the glass fibre from the set, plus the lattice
    // girder as the extra one. The notes checked below appear although legend is 0.
    const std::string text = Print(kSteelLatticeGirder, 1, 0, 0);
    EXPECT_TRUE(Has(text, " frei \xCET(unten)\xCEr")) << text;
    EXPECT_TRUE(Has(text, " ComBAR GFK   580.0  580.0")) << text;
    EXPECT_TRUE(Has(text, " Gittertr\x84ger 420.0  420.0 25.00 200000.0\n")) << text;
    EXPECT_TRUE(Has(text, " ComBAR GFK: Bewehrung aus glasfaserverst\x84rktem Kunststoff"));
    EXPECT_TRUE(
        Has(text, " Gittertr\x84ger: Synonym f\x81r Bewehrung mit f\xCE\\yk\xCEr = 420 N/mm\xCE/2\xCEr"));
    // An extra steel already in the set, or beyond the table, is not listed.
    const std::string again = Print(kSteelGlassFibre, 0, 0, 0);
    // The two trailing blanks match the table row but not the note, where a colon follows the
    // name.
    EXPECT_EQ(again.find(" ComBAR GFK  "), again.rfind(" ComBAR GFK  "));
    EXPECT_FALSE(Has(Print(13, 0, 0, 0), "Gittertr"));
}

TEST_F(PrintTablesTest, OldStandardTables) {
    Clear_Material_Set_Values(&set);
    set.concretes[0].classIndex = 2;
    set.steels[0].classIndex = 2;
    set.steels[1].classIndex = 2;
    Derive_Material_Set(&set, 0);
    // Extra steel 1 is BSt 420, which the set lacks as both its entries are class 2, so it gets a
    // row of its own.
    const std::string text = Print(1, 0, 0, 1);
    EXPECT_TRUE(Has(text, "  B35   35.0   23.0 -2.00    2.00  34000.0\n")) << text;
    EXPECT_TRUE(Has(text, " BSt 500       500.0 210000.0\n")) << text;
    EXPECT_TRUE(Has(text, " BSt 420       420.0 210000.0\n")) << text; // the extra steel
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 2\n Streckgrenze der Bewehrung \xBB\xCE\\S\xCEr\n"));
}

TEST_F(PrintTablesTest, ExponentText) {
    // Emptied first because the last check compares the whole list of calls.
    kvo::host::Host_Log().serviceCalls.clear();
    EXPECT_STREQ(Format_Exponent_Text(2.0), "  2.00");
    // All three results are six characters wide, so the column keeps its alignment whether it
    // holds a number or a text.
    EXPECT_STREQ(Format_Exponent_Text(150), " Block");
    EXPECT_STREQ(Format_Exponent_Text(-0.5), "  --- ");
    // Only a number in range goes to the host's formatter: 6 wide, 2 decimals.
    EXPECT_EQ(kvo::host::Host_Log().serviceCalls,
              std::vector<std::string>{"formatNumber 2 0 6 2 2 -> '  2.00'"});
}

} // namespace
