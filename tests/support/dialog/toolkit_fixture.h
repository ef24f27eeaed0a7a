// A clean toolkit on a clean host: no view areas, tables or pending clicks,
// a fixed clock, one full-screen sheet open and a script running.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/question_dialogs.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "support/support.h"

namespace kvo::test {

class ToolkitTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_View_Areas();
        Reset_Table_Editors();
        Reset_Click_Records();
        Reset_Question_Dialogs();
        Init_Screen_Palette();
        kvo::host::Use_Fixed_Clock(1000);
        M_LEFT = M_RIGHT = M_SCROLL = 0;
        M_XPOS = M_YPOS = 0;
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 1, "Test", 1, 1);
        kvo::host::Script_Begin();
    }
    void TearDown() override {
        kvo::host::Script_End();
        Reset_View_Areas();
        Reset_Table_Editors();
        HostTest::TearDown();
    }
    static std::vector<std::string> &Calls() { return kvo::host::Host_Log().pixelCalls; }
    static void Clear_Calls() { Calls().clear(); }
    static bool Has_Call(const std::string &call) {
        return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
    }
    static int Count_Prefix(const std::string &prefix) {
        return static_cast<int>(std::count_if(Calls().begin(), Calls().end(), [&](const std::string &c) {
            return c.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    // Index of the first call equal to the text at or after from, -1 when none.
    static int Find_Call(const std::string &call, int from = 0) {
        for (int i = from; i < static_cast<int>(Calls().size()); ++i)
            if (Calls()[static_cast<size_t>(i)] == call) return i;
        return -1;
    }
};

// A toolkit fixture on a 1024 x 768 screen, set after the fixture's start (its
// sheet keeps the host's size); the size before is given back at the end.
template <class Base> class OnScreen1024 : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        savedX = NPIXEL_X;
        savedY = NPIXEL_Y;
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
    }
    void TearDown() override {
        NPIXEL_X = savedX;
        NPIXEL_Y = savedY;
        Base::TearDown();
    }

  private:
    int savedX = 0, savedY = 0;
};

} // namespace kvo::test
