// Malformed input files at the start of a position: a cut file, a file of a
// newer program, a file of another kind, and files whose counts or names are
// longer than the record holds. Each is refused with the read-error message
// (after the version message for a newer file), and the position is the
// default one, never a half-read record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing.h"
#include "konsole_fixture.h"

namespace {

using kvo::test::Read_File;

std::string Replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class MalformedInput : public kvo::konsoletest::PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        ASSERT_NE(Set_Data_File_Prefix(id().c_str()), nullptr);
        ASSERT_EQ(Build_Position_File_Names(id().c_str(), 1, 1), 0);
    }
    void TearDown() override {
        Free_Position_Model(&positionModel);
        PositionTest::TearDown();
    }
    std::string id() const { return dir_.file("KONS0001"); }
    kvo::test::TempDir dir_;
};

// The titles and first lines of the messages shown.
std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const auto &m : kvo::host::Host_Log().messages)
        shown.push_back(m.title + "|" + (m.lines.empty() ? std::string() : m.lines[0]));
    return shown;
}

TEST_F(MalformedInput, EveryDamagedInputFileGivesTheMessageAndTheDefaultPosition) {
    const std::string sample =
        Read_File(kvo::test::Source_Dir() + "/tests/konsole/malformed_inputs/sample.INP");
    const std::string readError = "Lesefehler|Die Eingabedaten k\x94nnen nicht gelesen werden!";
    const std::string newer = "|!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                              "Bitte aktualisieren Sie das Programm.";
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"cut in the geometry", sample.substr(0, 300), {readError}},
        {"cut in the load list", sample.substr(0, sample.find("80000.000000")), {readError}},
        {"newer version", Replaced(sample, " 4\n 4 1 0 1", " 5\n 4 1 0 1"), {newer, readError}},
        {"an annex file", Read_File(kvo::test::Source_Dir() + "/data/NAD/Standard.NAD"), {readError}},
        {"eleven main-tie layers", Replaced(sample, " 1 1 2\n 2 7", " 11 1 2\n 2 7"), {readError}},
        {"a load name of 60 characters",
         Replaced(sample, "1.35~G~+~1.5~Q~~~~~~~~~~~~~~~~~~~~~~~~~~", std::string(60, 'L')),
         {readError}},
        {"a billion load rows", Replaced(sample, " 0 3\n", " 0 1000000000\n"), {readError}},
        // Counts no sheet can hold: their areas and drawings would run away.
        {"two billion legs of the horizontal loops",
         Replaced(sample, " 1 7 2 1 2 4 2 ", " 1 7 2 1 2 4 2000000000 "),
         {readError}},
        {"ten thousand bars in a main-tie layer",
         Replaced(sample, " 1 1 2\n 2 7", " 1 1 2\n 10000 7"),
         {readError}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kvo::host::Reset_Host();
        kvo::host::Set_Message_Echo(false);
        kvo::test::Write_File(id() + "_01.INP", c.text);
        EXPECT_EQ(Read_Position_at_Start(), 0);
        const auto shown = Messages();
        ASSERT_EQ(shown.size(), c.messages.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_NE(shown[i].find(c.messages[i]), std::string::npos) << shown[i];
        // The defaults of a new position, not the sample's values read so far.
        EXPECT_EQ(positionModel.concreteClass, 11);
        EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 40);
        EXPECT_DOUBLE_EQ(positionModel.corbelLength, 30);
        EXPECT_EQ(positionModel.designLoadCount, 1);
    }
    // The sample itself reads (the cases above differ from it only where named).
    kvo::host::Reset_Host();
    kvo::test::Write_File(id() + "_01.INP", sample);
    EXPECT_EQ(Read_Position_at_Start(), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(positionModel.concreteClass, 9);
    EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 50);
    EXPECT_DOUBLE_EQ(positionModel.corbelLength, 35);
    EXPECT_EQ(positionModel.designLoadCount, 3);
    EXPECT_EQ(positionModel.reinforcement.mainTieLayerCount, 1);
}

} // namespace
