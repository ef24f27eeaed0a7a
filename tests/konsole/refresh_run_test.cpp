// End to end: the built program refreshes the sample position in a
// temporary runtime tree, started as the host starts it. The program is
// found through KALD_127_PROGRAM or beside the test binaries' folder
// (build/kald_127 for build/tests/test_konsole).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using kvo::test::Read_File;
using kvo::test::Source_Dir;
using kvo::test::TempDir;

std::string Program_Path() {
    if (const char *given = std::getenv("KALD_127_PROGRAM")) return given;
    return kvo::test::Build_Folder() + "/kald_127";
}

// Runs the program in a folder with the given environment; its exit status.
int Run_Program(const std::string &program, const std::string &folder, const std::vector<std::string> &args,
                const std::vector<std::string> &environment) {
    return kvo::test::Run_Child({program, args, environment, folder, "", {}});
}

TEST(RefreshRun, SamplePositionGetsItsPrintList) {
    const std::string program = Program_Path();
    ASSERT_TRUE(fs::exists(program)) << "program not found: " << program;
    TempDir tree;
    const std::string root = tree.path();
    for (const char *dir : {"EXEC/6W-EC203", "DATA/NAD", "DRAM", "TEMP", "PRIVAT", "POS"})
        fs::create_directories(root + "/" + dir);
    kvo::test::Write_File(root + "/EXEC/6W-EC203/VERSION", "6W-EC2?? Konsolen EC 2  Version 1.00a\n");
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
        fs::copy_file(Source_Dir() + "/data/NAD/" + name, root + "/DATA/NAD/" + name);
    for (const char *name : {"KONS0001_01.INP", "KONS_01.TXT"})
        fs::copy_file(Source_Dir() + "/examples/" + name, root + "/POS/" + name);
    std::vector<std::string> environment = {"EXEC=" + root + "/EXEC",
                                            "DATA=" + root + "/DATA",
                                            "DRAM=" + root + "/DRAM",
                                            "TEMP=" + root + "/TEMP",
                                            "KVO_PRIVATE_DATAPATH=" + root + "/PRIVAT",
                                            "KVO_APPLICATION_NUMBER=127"};
    if (const char *asan = std::getenv("ASAN_OPTIONS"))
        environment.push_back(std::string("ASAN_OPTIONS=") + asan);
    const std::string input = Read_File(root + "/POS/KONS0001_01.INP");

    EXPECT_EQ(Run_Program(program, root + "/POS", {"KONS0001", "0", "1", "1", "-refresh"}, environment), 1);
    const std::string list = Read_File(root + "/POS/KONS0001_01.OLI");
    EXPECT_NE(list.find("#CONTENTS\n POS. 12a: Konsole an St\x81tze B2, Achse 4\n"), std::string::npos)
        << list;
    EXPECT_NE(list.find("6W-EC2ZM Konsolen EC 2  Version 1.00a"), std::string::npos);
    // A refresh run leaves the input file as it was.
    EXPECT_EQ(Read_File(root + "/POS/KONS0001_01.INP"), input);

    // Without the private data path nothing is refreshed.
    fs::remove(root + "/POS/KONS0001_01.OLI");
    environment.erase(environment.begin() + 4);
    EXPECT_EQ(Run_Program(program, root + "/POS", {"KONS0001", "0", "1", "1", "-refresh"}, environment), 0);
    EXPECT_FALSE(fs::exists(root + "/POS/KONS0001_01.OLI"));
}

} // namespace
