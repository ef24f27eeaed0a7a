// Inputs that the fuzz targets found to break an annex reader, kept as files
// under fuzz_inputs/ and read the way the program reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "nad/nad_ec1.h"
#include "nad/nad_files.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"

namespace {

std::string Fuzz_Input(const std::string &name) {
    return kvo::test::Read_File(kvo::test::Source_Dir() + "/tests/nad/fuzz_inputs/" + name);
}

class AnnexFuzzRegression : public kvo::nadtest::AnnexTree {
  protected:
    void TearDown() override {
        Free_Wind_Snow_Tables(&ec1);
        Free_Wind_Snow_Tables(&copy);
        AnnexTree::TearDown();
    }
    AnnexRecordEC1 ec1{};
    AnnexRecordEC1 copy{};
};

// A definition that breaks off after its size (no unit, or no row count)
// used to leave a table with a size but no values, which the values reader
// and the copy then wrote through. A table defined twice leaked the first.
TEST_F(AnnexFuzzRegression, BrokenOrRepeatedDefinitionsHoldOnlyWhatExists) {
    struct Case {
        const char *file;
        int defined;     // complete definitions
        int cells;       // rows x columns of table 1
        double first[2]; // its first values after the built-in entry is read
    };
    const Case cases[] = {
        {"wind_snow_cut_definition.def", 0, 0, {0, 0}},
        {"wind_snow_no_rows.def", 0, 0, {0, 0}},
        {"wind_snow_twice.def", 2, 2, {0.5, 0.6}},
    };
    kvo::test::Write_File(data() + "/NAD/WUSL-Tabs.val", Fuzz_Input("wind_snow.val"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        kvo::test::Write_File(data() + "/NAD/WUSL-Tabs.def", Fuzz_Input(c.file));
        EXPECT_EQ(Read_Wind_Snow_Table_Defs(&ec1), c.defined);
        ASSERT_NE(ec1.tables[0], nullptr);
        EXPECT_EQ(ec1.tables[0]->rows * ec1.tables[0]->columns, c.cells);
        Set_EC1_Annex_Defaults(&ec1); // reads "EC-Standardparameter" into the tables
        for (int i = 0; i < c.cells; ++i)
            EXPECT_DOUBLE_EQ(ec1.tables[0]->values[i], c.first[i]);
        // The copy of a table without cells copies nothing.
        EXPECT_EQ(Read_Wind_Snow_Table_Defs(&copy), c.defined);
        Copy_EC1_Annex(&copy, &ec1);
        EXPECT_EQ(Compare_EC1_Annex(&copy, &ec1), 0);
    }
    // The repeated definition keeps the second one.
    EXPECT_STREQ(ec1.tables[0]->title, "Zweite");
}

// A table of no columns but 900 000 rows (or the other way round) holds no
// values, yet the writer wrote a line for each of its rows: a definition of
// no cells is a table of 0 x 0.
TEST_F(AnnexFuzzRegression, ATableWithoutCellsHasNoRowsToWrite) {
    kvo::test::Write_File(data() + "/NAD/WUSL-Tabs.def", Fuzz_Input("wind_snow_no_columns.def"));
    EXPECT_EQ(Read_Wind_Snow_Table_Defs(&ec1), 1);
    ASSERT_NE(ec1.tables[0], nullptr);
    EXPECT_EQ(ec1.tables[0]->rows, 0);
    EXPECT_EQ(ec1.tables[0]->columns, 0);
    std::FILE *values = kvo::nadtest::Stream_Of("~TAB1\nBeschreibung\n");
    Read_Wind_Snow_Values(values, &ec1);
    std::fclose(values);
    ASSERT_EQ(ec1.tables[0]->loaded, 1);
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    ASSERT_NE(out, nullptr);
    Write_Wind_Snow_Values(out, &ec1);
    std::fclose(out);
    EXPECT_LT(length, 200u) << "no line for rows without cells";
    std::free(text);
}

// A header whose « is never closed used to take the lines below it (a
// "#EC2" among them) into the name; written again, that name put a second,
// broken "#EC2" line above the real section, and the saved annex no longer
// loaded. The name ends at its line.
TEST_F(AnnexFuzzRegression, UnclosedHeaderNameStaysOnItsLine) {
    static AnnexRecord read, again;
    Reset_Annex_Record(&read);
    std::FILE *f = kvo::nadtest::Stream_Of(Fuzz_Input("annex_name_unclosed.NAD"));
    int status = -2;
    ASSERT_EQ(Read_Annex_File(f, &read, &status), 1);
    std::fclose(f);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(read.name, "Eige00000");
    const std::string text =
        kvo::nadtest::Text_Written_By([&](std::FILE *out) { EXPECT_EQ(Write_Annex_File(out, &read), 0); });
    Reset_Annex_Record(&again);
    f = kvo::nadtest::Stream_Of(text);
    EXPECT_EQ(Read_Annex_File(f, &again, &status), 1);
    std::fclose(f);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(again.name, "Eige00000");
    EXPECT_EQ(Compare_EC2_Annex(&read.ec2, &again.ec2), 0);
    Free_Wind_Snow_Tables(&read.ec1);
    Free_Wind_Snow_Tables(&again.ec1);
}

} // namespace
