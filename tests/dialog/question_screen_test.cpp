// The finish and question boxes stay inside the screen, with their buttons
// and content inside the box, on a usual screen and on a small one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dialog/question_dialogs.h"
#include "dialog/view_area.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

struct Screen {
    const char *name;
    int width, height;
};

void Add_Lines(int area, int x, int *y, void *) {
    for (int k = 0; k < 12; ++k, *y += 20)
        Add_View_Text(area, x, *y, "Zeile", 0x1000, 0, 0);
}

class QuestionScreens : public ToolkitTest {
  protected:
    void TearDown() override {
        ToolkitTest::TearDown();
        NPIXEL_X = savedX;
        NPIXEL_Y = savedY;
    }
    // A clean toolkit on a screen of the size: the raster takes it at the reset.
    void Start(const Screen &s) {
        ToolkitTest::TearDown();
        NPIXEL_X = s.width;
        NPIXEL_Y = s.height;
        ToolkitTest::SetUp();
    }
    static void Expect_Inside(const SheetRecord &sheet, const std::string &what) {
        EXPECT_GE(sheet.x0, 0) << what;
        EXPECT_GE(sheet.y0, 0) << what;
        EXPECT_LT(sheet.x1, NPIXEL_X) << what;
        EXPECT_LT(sheet.y1, NPIXEL_Y) << what;
        for (const SheetItem &item : sheet.items) {
            if (item.kind != SheetItemKind::Button && item.kind != SheetItemKind::EscapeArea &&
                item.kind != SheetItemKind::ScrollableArea)
                continue;
            const std::string name = what + " item " + std::to_string(item.id);
            EXPECT_GE(item.x0, sheet.x0) << name;
            EXPECT_GE(item.y0, sheet.y0) << name;
            EXPECT_LE(std::max(item.x0, item.x1), sheet.x1) << name;
            EXPECT_LE(std::max(item.y0, item.y1), sheet.y1) << name;
        }
    }
    int savedX = NPIXEL_X, savedY = NPIXEL_Y;
};

TEST_F(QuestionScreens, BoxesStayInsideUsualAndSmallScreens) {
    // 1024 x 768: no slider; 320 x 174 and 240 x 160: the finish box gets its
    // slider (height - 104 <= 70) and the 300 px question box too.
    const Screen screens[] = {{"1024 x 768", 1024, 768}, {"320 x 174", 320, 174}, {"240 x 160", 240, 160}};
    for (const Screen &s : screens) {
        Start(s);
        Script_Sheet_Press(1);
        EXPECT_EQ(Ask_Finish_Editing(), -1) << s.name;
        const SheetRecord *finish = Last_Sheet("BEARBEITUNG BEENDEN");
        ASSERT_NE(finish, nullptr) << s.name;
        Expect_Inside(*finish, std::string("finish box on ") + s.name);
        Script_Sheet_Press(1);
        EXPECT_EQ(Show_Question_Box(0, 2000, 300, "HILFE", nullptr, Add_Lines), 0) << s.name;
        const SheetRecord *question = Last_Sheet("Nachfrage");
        ASSERT_NE(question, nullptr) << s.name;
        Expect_Inside(*question, std::string("question box on ") + s.name);
        // The box is centred: as much room left as right, give or take a pixel.
        EXPECT_LE(std::abs(question->x0 - (NPIXEL_X - 1 - question->x1)), 1) << s.name;
    }
}

} // namespace
