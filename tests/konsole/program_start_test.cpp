// End to end: which libraries the built program loads as the host starts
// it. A refresh run loads no window backend; an interactive start with a
// display loads the backend from the program's own folder, and a program
// without it beside says so instead of failing in the loader. The
// dynamic loader lists what it maps (LD_DEBUG=files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using kvo::test::Build_Folder;
using kvo::test::Read_File;
using kvo::test::Source_Dir;
using kvo::test::TempDir;

struct Started {
    int status = -1;
    std::string errors; // stderr, with the loader's list of what it mapped
};

// Starts program in folder with the environment (and the sanitizers' options).
Started Start(const std::string &program, const std::string &folder, const std::vector<std::string> &args,
              std::vector<std::string> environment) {
    for (const char *key : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char *value = std::getenv(key)) environment.push_back(std::string(key) + "=" + value);
    environment.push_back("LD_DEBUG=files");
    const std::string log = folder + "/start.err";
    Started started;
    started.status = kvo::test::Run_Child({program, args, environment, folder, log, {}});
    started.errors = Read_File(log);
    return started;
}

bool Loads_Qt(const std::string &errors) { return errors.find("libQt6") != std::string::npos; }

class ProgramStart : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = Build_Folder() + "/kald_127";
        ASSERT_TRUE(fs::exists(program_)) << program_;
        ASSERT_TRUE(fs::exists(Build_Folder() + "/kvo_window.so")) << "the window backend is not built";
        for (const char *dir : {"EXEC/6W-EC203", "DATA/NAD", "DRAM", "TEMP", "PRIVAT", "POS"})
            fs::create_directories(root() + "/" + dir);
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(Source_Dir() + "/data/NAD/" + name, root() + "/DATA/NAD/" + name);
        for (const char *name : {"KONS0001_01.INP", "KONS_01.TXT"})
            fs::copy_file(Source_Dir() + "/examples/" + name, pos() + "/" + name);
    }
    std::string root() const { return tree_.path(); }
    std::string pos() const { return root() + "/POS"; }
    std::vector<std::string> Environment() const {
        return {"EXEC=" + root() + "/EXEC", "DATA=" + root() + "/DATA", "DRAM=" + root() + "/DRAM",
                "TEMP=" + root() + "/TEMP", "KVO_PRIVATE_DATAPATH=" + root() + "/PRIVAT"};
    }
    std::string program_;

  private:
    TempDir tree_;
};

TEST_F(ProgramStart, ARefreshRunLoadsNoWindowBackendEvenWithADisplay) {
    std::vector<std::string> env = Environment();
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("DISPLAY=:0");
    const Started run = Start(program_, pos(), {"KONS0001", "0", "1", "1", "-refresh"}, env);
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_FALSE(Loads_Qt(run.errors)) << run.errors;
    EXPECT_EQ(run.errors.find("kvo_window"), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::exists(pos() + "/KONS0001_01.OLI"));
}

TEST_F(ProgramStart, AnInteractiveStartLoadsTheBackendFromTheProgramsFolder) {
    // Without EXEC the program ends at once with 0, after the window opened.
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "KVO_PRIVATE_DATAPATH=" + root() + "/PRIVAT"};
    const Started run = Start(program_, pos(), {"KONS0001", "0", "1", "1"}, env);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(Loads_Qt(run.errors)) << run.errors;
    EXPECT_NE(run.errors.find(Build_Folder() + "/kvo_window.so"), std::string::npos) << run.errors;
}

TEST_F(ProgramStart, AnInteractiveStartWithoutDisplayOrBackendSaysWhyAndEndsWithNought) {
    // A copy of the program alone, without the plugin beside it; a plugin
    // in the working folder is never taken.
    const std::string alone = root() + "/EXEC/6W-EC203/kald_127";
    fs::copy_file(program_, alone);
    fs::copy_file(Build_Folder() + "/kvo_window.so", pos() + "/kvo_window.so");
    struct Case {
        const char *what;
        std::vector<std::string> display;
        const char *says;
    };
    const Case cases[] = {
        {.what = "no display set", .display = {}, .says = "no display is set"},
        {.what = "a display but no backend",
         .display = {"QT_QPA_PLATFORM=offscreen"},
         .says = "the window backend " /* path follows */},
    };
    for (const Case &c : cases) {
        std::vector<std::string> env = Environment();
        env.insert(env.end(), c.display.begin(), c.display.end());
        const Started run = Start(alone, pos(), {"KONS0001", "0", "1", "1"}, env);
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.what << "\n" << run.errors;
        EXPECT_FALSE(Loads_Qt(run.errors)) << c.what << "\n" << run.errors;
        EXPECT_FALSE(fs::exists(pos() + "/KONS0001_01.OLI")) << c.what;
    }
}

} // namespace
