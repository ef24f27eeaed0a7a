// Fixture of the corbel-program tests: the annex runtime tree, a clean
// position model, frame and data-file state, and the helpers to write and
// read a position through a stream.
#pragma once

#include <cstdio>
#include <string>

#include "foundation/files.h"
#include "foundation/session.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "support/nad/ec2_fixture.h"

namespace kvo::konsoletest {

class PositionTest : public kvo::ec2test::Ec2Test {
  protected:
    void SetUp() override {
        Ec2Test::SetUp();
        Reset_Position_State();
        Reset_Frame_State();
        Reset_Data_Files();
        refreshMode = 0;
    }
    void TearDown() override {
        Free_Position_Model(&model);
        Reset_Position_State();
        Reset_Frame_State();
        Reset_Data_Files();
        refreshMode = 0;
        Ec2Test::TearDown();
    }
    // The text of the position record (no annex block).
    std::string Written(PositionModel *m) {
        return kvo::nadtest::Text_Written_By([&](std::FILE *f) { EXPECT_EQ(Write_Position_File(f, m), 0); });
    }
    // Reads text into the test's model; the reader's result.
    int Read(const std::string &text, int import = 0) {
        std::FILE *f = kvo::nadtest::Stream_Of(text);
        const int result = Read_Position_File(f, &model, import);
        std::fclose(f);
        return result;
    }
    PositionModel model{};
};

} // namespace kvo::konsoletest
