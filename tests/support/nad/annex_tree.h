// Fixture of the annex tests: a temporary runtime tree with DATA (holding
// the shipped annex files unless a test removes them), DRAM and EXEC, the
// environment pointing at it, and the annex library back at its start.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/session.h"
#include "nad/nad_active.h"
#include "support/support.h"

namespace kvo::nadtest {

class AnnexTree : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(data() + "/NAD");
        fs::create_directories(dram());
        fs::create_directories(exec());
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(kvo::test::Source_Dir() + "/data/NAD/" + name, data() + "/NAD/" + name);
        setenv("DATA", data().c_str(), 1);
        setenv("DRAM", dram().c_str(), 1);
        setenv("EXEC", exec().c_str(), 1);
        refreshMode = 0;
        Reset_National_Annex_State();
    }
    void TearDown() override {
        Reset_National_Annex_State();
        unsetenv("DATA");
        unsetenv("DRAM");
        unsetenv("EXEC");
        refreshMode = 0;
        HostTest::TearDown();
    }
    std::string data() const { return tree_.path() + "/DATA"; }
    std::string dram() const { return tree_.path() + "/DRAM"; }
    std::string exec() const { return tree_.path() + "/EXEC"; }
    std::string user_annex(int n) const { return dram() + "/NADS/" + std::to_string(n) + ".NAD"; }

  private:
    kvo::test::TempDir tree_;
};

} // namespace kvo::nadtest
