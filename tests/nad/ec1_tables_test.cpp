// EC1 wind and snow tables: definitions, value entries by annex name, the
// NA-DE variant and the user's values file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec1.h"
#include "support/nad/annex_tree.h"
#include "support/support.h"

namespace {

using kvo::nadtest::AnnexTree;

// Writes its own small definitions and values files for each test. Table n of the files stands at
// tables[n - 1], so TAB8 is tables[7] and TAB9 is tables[8].
class WindSnow : public AnnexTree {
  protected:
    void SetUp() override {
        AnnexTree::SetUp();
        // Tables 8 and 9, two rows of two columns each.
        kvo::test::Write_File(data() + "/NAD/WUSL-Tabs.def",
                              "#TAB8\nWindzonen\nStaudruck\n1 2 3 4\n11 12 7 8\n2 2 kN/m2\n"
                              "#TAB9\nSchneezonen\nLast\n0 0 0 0\n5 5 0 0\n2 2 kN/m2\n");
        // The entries are deliberately uneven: TAB5 has no definition, TAB99 announces more values
        // than the record takes, and each of the two annexes fills only one of the two defined
        // tables.
        kvo::test::Write_File(
            data() + "/NAD/WUSL-Tabs.val",
            "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 3 4\n\n~TAB8\nEN Wind\n 0.5 0.6\n 0.7 0.8\n\n"
            "~TAB5\nohne Definition\n 9 9\n\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
            "#NAD\nDeutschland (NA 2010)\n2\n\n~TAB9\nDE Schnee\n 0.65 0.85\n 1.1 2.1\n\n");
    }
    void TearDown() override {
        Free_Wind_Snow_Tables(&ec1_);
        AnnexTree::TearDown();
    }
    // Zeroed, because TearDown frees its tables even after a test that never read the definitions
    // into it.
    AnnexRecordEC1 ec1_{};
};

TEST_F(WindSnow, DefinitionsEntriesAndTheNationalVariant) {
    EXPECT_EQ(Read_Wind_Snow_Table_Defs(&ec1_), 2);
    ASSERT_NE(ec1_.tables[7], nullptr);
    EXPECT_STREQ(ec1_.tables[7]->title, "Windzonen");
    EXPECT_EQ(ec1_.tables[7]->layout[4], 11 - 1); // fifth and sixth as differences
    EXPECT_EQ(ec1_.tables[7]->layout[5], 12 - 2);
    Set_EC1_Annex_Defaults(&ec1_);
    EXPECT_EQ(ec1_.dataValues[0], 3);
    EXPECT_EQ(ec1_.tables[7]->loaded, 1);
    // Values lie row by row, so index 3 is the second row's second column.
    EXPECT_EQ(ec1_.tables[7]->values[3], 0.8);
    // The numbers 12 and 0 come before the values: 1 lands at index 0 and 10 at index 9, while 11
    // and 12 find no place.
    EXPECT_EQ(ec1_.tab99Values[9], 10); // a count of 12 fills the ten values
    EXPECT_EQ(ec1_.tables[8]->loaded, 0);
    Load_EC1_Annex_Tables(0, "Deutschland", &ec1_); // the name line only begins with it
    EXPECT_EQ(ec1_.variant, 2);
    EXPECT_EQ(ec1_.tables[8]->values[3], 2.1);
    // A switch also has to clear the loaded mark of a table: with 1 the snow table loses it, with
    // 0 the wind table does.
    Apply_EC1_Variant(&ec1_, 1);
    EXPECT_EQ(ec1_.tables[8]->loaded, 0);
    EXPECT_EQ(ec1_.tables[7]->loaded, 1);
    Apply_EC1_Variant(&ec1_, 0);
    EXPECT_EQ(ec1_.variant, 1);
    EXPECT_EQ(ec1_.tables[7]->loaded, 0);
}

// The old German loads on request: the entry "DIN 1055-(4+5)" of the
// installation's values goes into the active annex's tables.
TEST_F(WindSnow, DinLoadsGoIntoTheActiveAnnex) {
    kvo::test::Write_File(data() + "/NAD/WUSL-Tabs.val",
                          "#NAD\nEC-Standardparameter\n1\n\n~TAB8\nEN Wind\n 0.5 0.6\n 0.7 0.8\n\n"
                          "#NAD\nDIN 1055-(4+5)\n2\n\n~TAB9\nDIN Schnee\n 0.75 0.85\n 1.1 1.9\n\n");
    // The pointer is kept to show that the load fills the active record in place.
    AnnexRecordEC1 *active = Get_Active_EC1_Annex();
    ASSERT_NE(active, nullptr);
    ASSERT_NE(active->tables[8], nullptr);
    Load_DIN_1055_Wind_Snow_Tables();
    EXPECT_EQ(Get_Active_EC1_Annex(), active);
    EXPECT_EQ(active->tables[8]->loaded, 1);
    EXPECT_STREQ(active->tables[8]->description, "DIN Schnee");
    EXPECT_EQ(active->tables[8]->values[3], 1.9);
}

TEST_F(WindSnow, UserValuesAreSavedWithThreeDecimals) {
    Read_Wind_Snow_Table_Defs(&ec1_);
    Set_EC1_Annex_Defaults(&ec1_);
    ec1_.tables[7]->values[0] = 0.12345;
    ASSERT_EQ(Save_User_Wind_Snow_Values(0, "Buero", &ec1_), 0);
    // Cleared so that the 0.123 below can only come from the saved list.
    ec1_.tables[7]->values[0] = 0;
    Load_EC1_Annex_Tables(1, "Buero", &ec1_);
    EXPECT_EQ(ec1_.tables[7]->values[0], 0.123);
    EXPECT_STREQ(ec1_.tables[7]->description, "EN Wind");
    AnnexRecordEC1 copy{};
    Read_Wind_Snow_Table_Defs(&copy);
    Copy_EC1_Annex(&copy, &ec1_);
    // The descriptions differ by now, since the copy carries its own label, yet the records
    // compare equal: only a changed value counts, here one step of the third decimal.
    EXPECT_EQ(Compare_EC1_Annex(&copy, &ec1_), 0);
    EXPECT_STREQ(copy.tables[7]->description, "benutzerdefiniert, editierbar");
    copy.tables[7]->values[1] += 0.001;
    EXPECT_EQ(Compare_EC1_Annex(&copy, &ec1_), 1);
    // TearDown frees only ec1_, so the copy's tables are released here.
    Free_Wind_Snow_Tables(&copy);
}

TEST_F(WindSnow, UserValuesOnAFullDiskKeepTheOldList) {
    Read_Wind_Snow_Table_Defs(&ec1_);
    Set_EC1_Annex_Defaults(&ec1_);
    const std::string list = dram() + "/WUSL-NADs.def";
    const std::string old = "#NAD\nBuero\n1\n\n" + std::string(3000, ' ') + "\n";
    // A file-size limit below the new entry stands in for a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the save
    // can report.
    auto *previous = std::signal(SIGXFSZ, SIG_IGN);
    for (const int append : {0, 1}) {
        kvo::test::Write_File(list, old);
        rlimit small = saved;
        // Only the soft limit drops, so it can be raised again without privileges. The old list,
        // over 3000 bytes, has to be written before this.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        const int result = Save_User_Wind_Snow_Values(append, "Baustelle", &ec1_);
        // Lifted before the checks, as the next round writes the long list again.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(result, 1) << append;
        EXPECT_EQ(kvo::test::Read_File(list), old) << append;
    }
    std::signal(SIGXFSZ, previous);
    // With room the appended entry follows the old list.
    ASSERT_EQ(Save_User_Wind_Snow_Values(1, "Baustelle", &ec1_), 0);
    const std::string now = kvo::test::Read_File(list);
    EXPECT_EQ(now.rfind(old, 0), 0u);
    EXPECT_NE(now.find("#NAD\nBaustelle\n", old.size()), std::string::npos);
}

} // namespace
