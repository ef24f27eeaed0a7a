// Saving the position loses nothing: the input file and the transfer file
// survive a save killed between writing and renaming, and a full disk leaves
// the old file, no temporary file, and a failure the caller sees (the export
// tells the engineer).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/testing.h"
#include "konsole_fixture.h"
#include "support/lossless_save.h"

namespace {

using kvo::savetest::Disk;
using kvo::savetest::Run_Save_In_Child;

const std::string kOld = " 4\n the engineer's last saved position\n";

class LosslessSave : public kvo::konsoletest::PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        std::filesystem::create_directories(folder());
        std::filesystem::create_directories(temp());
        setenv("TEMP", temp().c_str(), 1);
        Set_Position_Defaults(&positionModel);
        ASSERT_NE(Set_Data_File_Prefix(id().c_str()), nullptr);
        ASSERT_EQ(Build_Position_File_Names(id().c_str(), 3, 12), 0);
    }
    void TearDown() override {
        unsetenv("TEMP");
        Free_Position_Model(&positionModel);
        PositionTest::TearDown();
    }

  public:
    std::string folder() const { return dir_.file("POS"); }
    std::string temp() const { return dir_.file("TEMP"); }
    std::string id() const { return folder() + "/KONS0001"; }

  private:
    kvo::test::TempDir dir_;
};

// Which save, where it writes, and how the child reports a shown message.
struct Saver {
    const char *what;
    int (*save)();
    std::string (LosslessSave::*folder)() const;
    const char *file;
};

int Export_And_Tell() {
    const int result = Export_Position_Data();
    const auto &messages = kvo::host::Host_Log().messages;
    const bool told = !messages.empty() && !messages.back().lines.empty() &&
                      messages.back().lines[0].find("nicht exportiert") != std::string::npos;
    return result + (told ? 10 : 0);
}

TEST_F(LosslessSave, InputAndTransferFileSurviveAKilledSaveAndAFullDisk) {
    const Saver savers[] = {
        {"input file", Save_Position_Input_File, &LosslessSave::folder, "KONS0001_03.INP"},
        {"transfer file", Export_And_Tell, &LosslessSave::temp, "6W-EC2ZM#export.dat"},
    };
    for (const Saver &s : savers) {
        SCOPED_TRACE(s.what);
        const std::string where = (this->*s.folder)();
        const std::string path = where + "/" + s.file;
        const bool exportTells = s.save == Export_And_Tell;

        // Killed at the rename: the old file is whole; the finished new one
        // waits beside it.
        kvo::test::Write_File(path, kOld);
        EXPECT_EQ(Run_Save_In_Child(s.save, true), -1);
        EXPECT_EQ(kvo::test::Read_File(path), kOld);
        // The position's lock file stays beside its files.
        auto others = kvo::savetest::Other_Files(where, {s.file, "KONS0001_03.LCK"});
        ASSERT_EQ(others.size(), 1u);
        const std::string finished = kvo::test::Read_File(where + "/" + others[0]);
        EXPECT_EQ(finished.rfind(" 4\n", 0), 0u);
        EXPECT_NE(finished.find("ACTIV_NADNAME\n"), std::string::npos);
        std::filesystem::remove(where + "/" + others[0]);

        // A full disk: the failure is reported, the old file stays, nothing is left.
        EXPECT_EQ(Run_Save_In_Child(s.save, false, Disk::Full), exportTells ? 11 : 1);
        EXPECT_EQ(kvo::test::Read_File(path), kOld);
        EXPECT_TRUE(kvo::savetest::Other_Files(where, {s.file, "KONS0001_03.LCK"}).empty());

        // And a save that completes replaces the file by a position that reads back.
        EXPECT_EQ(s.save(), 0);
        std::FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_Position_File(f, &model), 0);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(model.corbelHeight, positionModel.corbelHeight);
    }
}

} // namespace
