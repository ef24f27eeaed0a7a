// The three register sheets as a person sees them, in every corbel
// configuration the data check leaves and with the chosen reinforcement on
// and off: from what the host drew, no text crosses a line or another text,
// nothing leaves the window, and the sketch keeps to its rectangle while
// nothing else is drawn into it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "../dialog/layout_walk.h"
#include "dialog_fixture.h"
#include "kaldo_ec2/konsole/calc_127.h"
#include "kaldo_ec2/konsole/mirror_127.h"

namespace {

struct Configuration {
    const char *name;
    int system = 0, execution = 0, connection = 1, atSlab = 0, indirect = 0;
    double hk = -1; // -1: the sample's
};

// The five configurations of system, execution and connection, with the
// variants that change the sheets' layout.
const Configuration kConfigurations[] = {
    {.name = "load corbel at a column"},
    {.name = "load corbel at a column, hung load", .indirect = 1},
    {.name = "load corbel at a column, h_k = 0", .hk = 0},
    {.name = "load corbel at a beam", .connection = 0},
    {.name = "beam corbel", .execution = 1},
    {.name = "beam corbel at a slab", .execution = 1, .atSlab = 1},
    {.name = "support corbel", .system = 1, .connection = 0},
    {.name = "support beam corbel", .system = 1, .execution = 1, .connection = 0},
};

class SheetLayout : public kvo::dialogtest::PagesRun {};

TEST_F(SheetLayout, NoTextCrossesALineOrATextAndTheSketchStaysInItsRectangle) {
    static std::vector<std::string> faults;
    faults.clear();
    const int status = Run_Dialog([] {
        Open_Main_Dialog_Sheet();
        const PositionModel sample = positionModel;
        for (const Configuration &c : kConfigurations)
            for (int chosen = 0; chosen < 2; ++chosen) {
                positionModel.corbelSystem = c.system;
                positionModel.corbelExecution = c.execution;
                positionModel.corbelConnection = c.connection;
                positionModel.atSlab = c.atSlab;
                positionModel.loadTransfer = c.indirect;
                positionModel.corbelHeight = c.hk >= 0 ? c.hk : sample.corbelHeight;
                positionModel.reinforcementChoiceOn = chosen;
                Check_Position_Data(&positionModel, nullptr, 0, 0); // what the data check leaves
                Mark_Results_Stale(&positionModel);
                Copy_Model_to_Dialog(&positionModel);
                for (int sheet = 1; sheet <= 3; ++sheet) {
                    Show_Main_Dialog_Page(sheet);
                    const std::string where = std::string(c.name) + (chosen ? ", chosen bars" : "") +
                                              ", sheet " + std::to_string(sheet);
                    for (const std::string &f : kvo::layouttest::Check_View_Area(Get_Main_View_Area(), where))
                        faults.push_back(f);
                    if (const char *dir = std::getenv("KVO_SCREENSHOT_DIR")) {
                        std::string name = where;
                        for (char &ch : name)
                            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                        kvo::host::Save_Screen_Png(std::string(dir) + "/" + name + ".png");
                    }
                }
            }
        return 0;
    });
    EXPECT_EQ(status, 0);
    for (const std::string &f : faults)
        ADD_FAILURE() << f;
}

} // namespace
