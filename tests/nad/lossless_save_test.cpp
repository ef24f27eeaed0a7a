// Saving a user annex loses nothing: killed between writing and renaming, or
// on a full disk, the old annex file stays whole and loads as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_files.h"
#include "support/lossless_save.h"
#include "support/nad/annex_tree.h"

namespace {

using kvo::savetest::Disk;
using kvo::savetest::Run_Save_In_Child;

class AnnexLosslessSave : public kvo::nadtest::AnnexTree {};

TEST_F(AnnexLosslessSave, UserAnnexSurvivesAKilledSaveAndAFullDisk) {
    std::filesystem::create_directories(dram() + "/NADS");
    const std::string old = kvo::test::Read_File(data() + "/NAD/Deutschland.NAD");
    kvo::test::Write_File(user_annex(2), old);
    static AnnexRecord changed;
    Reset_Annex_Record(&changed);
    std::snprintf(changed.name, sizeof changed.name, "Neu");
    changed.ec2.gammaC[0] = 1.6;
    struct Case {
        const char *what;
        bool die;
        Disk disk;
        int result;
    };
    for (const Case &c :
         {Case{"killed at the rename", true, Disk::Ample, -1}, Case{"full disk", false, Disk::Full, 1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run_Save_In_Child([&] { return Save_User_Annex(2, &changed); }, c.die, c.disk), c.result);
        EXPECT_EQ(kvo::test::Read_File(user_annex(2)), old);
        for (const std::string &name : kvo::savetest::Other_Files(dram() + "/NADS", {"2.NAD"}))
            std::filesystem::remove(dram() + "/NADS/" + name);
    }
    // The kept file still loads as the German annex (gamma_c 1.5 under NA-DE).
    static AnnexRecord loaded;
    Reset_Annex_Record(&loaded);
    EXPECT_EQ(Load_Annex(2, nullptr, &loaded), 1);
    EXPECT_STREQ(loaded.name, "Deutschland");
    EXPECT_DOUBLE_EQ(loaded.ec2.gammaC[0], 1.5);
    // A save that completes replaces it.
    EXPECT_EQ(Save_User_Annex(2, &changed), 0);
    Reset_Annex_Record(&loaded);
    EXPECT_EQ(Load_Annex(2, nullptr, &loaded), 1);
    EXPECT_STREQ(loaded.name, "Neu");
    EXPECT_DOUBLE_EQ(loaded.ec2.gammaC[0], 1.6);
    Free_Wind_Snow_Tables(&changed.ec1);
    Free_Wind_Snow_Tables(&loaded.ec1);
}

} // namespace
