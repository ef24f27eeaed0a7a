/*
 * Checks the buttons and the percentage bar that are added to a view area, and besides them the
 * value checks, the activity cells and the screen palette. A click ends the event loop with 1 but
 * leaves the button's flag alone; the flag is set when a button with the same flag address is
 * added again. The button tests therefore build the page, click, build it again and then read the
 * flag. Flags are set back to 0 by the tests themselves.
 */
#include "dialog/image_buttons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;
using namespace kvo::host;

class ImageButtons : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        area = Create_View_Area(0, 0, 600, 400, 0, 0);
        Activate_Prop_Sheet();
    }
    // Clears and refills the area, as a page does when it is drawn again. The flags are fixture
    // members, so their addresses stay the same from one build to the next and a pending click
    // finds its button.
    void Build() {
        Clear_View_Area(area);
        Add_Action_Button(area, 100, 50, &first, "Vorbemerkungen", 0);
        Add_Action_Button(area, 100, 100, &second, "Daten", 0);
        Show_View_Area(area);
    }
    // The mouse position is set to the place of the queued click so that both agree. The result is
    // that of the event loop, 1 when a button was hit.
    int Click(int x, int y) {
        M_XPOS = x;
        M_YPOS = y;
        Script_Click(x, y);
        return Run_View_Area_Events(area);
    }
    int area = -1, first = 0, second = 0;
};

TEST_F(ImageButtons, AClickIsReportedToItsOwnFlagAtTheNextBuild) {
    Build();
    EXPECT_EQ(Click(90, 100), 1); // the second button's picture
    EXPECT_EQ(second, 0) << "nothing before the rebuild";
    Build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Without this reset a flag still at 1 could not be told from a click reported a second time.
    second = 0;
    Build();
    EXPECT_EQ(second, 0) << "reported once";
}

TEST_F(ImageButtons, WorkButtonsReportTheirClicksOnTheirOwn) {
    int work = 0;
    // The flag is captured by reference, so both builds hand over the same address, which the
    // report depends on.
    auto build = [&] {
        Clear_View_Area(area);
        Add_Work_Button(area, 100, 50, &work, "Bearbeiten");
        Add_Action_Button(area, 100, 100, &second, "Daten", 0);
        Show_View_Area(area);
    };
    build();
    bool picture = false;
    for (const ViewItem *i = Get_View_Area(area)->first; i; i = i->next)
        picture = picture || (i->type == kItemPicture && std::string(i->text) == "work_but.bmp");
    EXPECT_TRUE(picture);
    EXPECT_EQ(Click(90, 50), 1);
    build();
    EXPECT_EQ(work, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ImageButtons, APendingClickWaitsForTheSameButton) {
    Build();
    EXPECT_EQ(Click(150, 50), 1); // on the first caption
    Clear_View_Area(area);        // the page closes without a rebuild
    // A button with another flag is added while the click is pending. It must neither receive the
    // click nor use it up.
    int other = 0;
    Add_Action_Button(area, 10, 10, &other, "anderer", 0);
    EXPECT_EQ(other, 0);
    Build();
    EXPECT_EQ(first, 1) << "the next build of that same flag reports";
}

TEST_F(ImageButtons, CaptionWidensTheClickRectangle) {
    Add_Action_Button(area, 100, 50, &first, "0123456789", 0);
    // The click area is the item a button adds last, so it can be read right after the call,
    // without showing the area.
    const ViewItem *click = Get_View_Area(area)->last;
    ASSERT_EQ(click->type, kItemClickArea);
    // The picture is 13 wide and the ten characters of the caption add 6 each, 73 in all.
    EXPECT_EQ(click->x1 - click->x0, 13 + 60);
    EXPECT_EQ(click->click.cursor, 18);
    EXPECT_STREQ(click->text, "0123456789");
    Add_Action_Button(area, 100, 80, &second, "nur Tooltip", 1);
    click = Get_View_Area(area)->last;
    // With 1 as the last argument the text serves as tooltip alone, so the rectangle keeps the
    // width of the picture.
    EXPECT_EQ(click->x1 - click->x0, 13);
    EXPECT_STREQ(click->text, "nur Tooltip");
    int third = 0;
    Add_Click_Rectangle_Button(area, 0, 0, 10, 10, &third, "");
    EXPECT_EQ(Get_View_Area(area)->last->click.cursor, 0) << "no cursor without a tooltip";
}

TEST_F(ImageButtons, UpDownButtonReportsItsHalf) {
    int direction = 0;
    auto build = [&] {
        Clear_View_Area(area);
        Add_Up_Down_Button(area, 200, 50, &direction);
        Show_View_Area(area);
    };
    build();
    // The button stands at y 50: a click at 55 falls in the lower half and gives 2, one at 40 in
    // the upper half and gives 1.
    EXPECT_EQ(Click(205, 55), 1);
    build();
    EXPECT_EQ(direction, 2);
    direction = 0;
    EXPECT_EQ(Click(205, 40), 1);
    build();
    EXPECT_EQ(direction, 1);
}

TEST_F(ImageButtons, PercentageBarShowsTenShadedLinesOrTheErrorBand) {
    struct Case {
        double fraction;
        int length; // -1: the error band
    };
    // The length is the fraction of 100 px, rounded: 0.444 gives 44 and 0.445, at 44.5, goes up to
    // 45. Both 0 and 1 still count as valid; values beyond them bring the error band.
    const Case cases[] = {{0, 0}, {1, 100}, {0.5, 50}, {0.444, 44}, {0.445, 45}, {1.0001, -1}, {-0.1, -1}};
    for (const Case &c : cases) {
        // The area is emptied for each case so that the counts below cover one bar.
        Free_View_Items(area);
        Add_Percentage_Bar(area, 10, 50, c.fraction);
        int lines = 0, bands = 0;
        bool lengthOk = true;
        for (const ViewItem *item = Get_View_Area(area)->first; item; item = item->next) {
            // Lines in the grey 120, 120, 120 are not part of the shading and must stay out of the
            // count of ten.
            const bool shade = item->colour != Nearest_RGB_Color(120, 120, 120);
            if (item->type == kItemLine && item->y0 == item->y1 && item->x0 == 10 && shade) {
                ++lines;
                lengthOk &= item->x1 - item->x0 == c.length;
            }
            bands += item->type == kItemText;
        }
        if (c.length >= 0) {
            EXPECT_EQ(lines, 10) << c.fraction;
            EXPECT_TRUE(lengthOk) << c.fraction;
        } else {
            EXPECT_EQ(bands, 1) << c.fraction;
            EXPECT_STREQ(Get_View_Area(area)->last->text, "xxxxxxxxxxxx");
        }
    }
}

TEST(CheckCallbacks, StrictBoundsAndNanUnchanged) {
    struct Case {
        double *(*check)(double *);
        double in, out;
    };
    const Case cases[] = {{Clamp_Not_Negative, -1, 0}, {Clamp_Not_Negative, 0, 0},
                          {Clamp_Min_One, 0.5, 1},     {Clamp_Min_One, 3, 3},
                          {Clamp_Zero_to_One, 1.5, 1}, {Clamp_Zero_to_One, -2, 0},
                          {Make_Absolute, -2.5, 2.5},  {Clamp_Zero_to_Ten, 10, 10},
                          {Clamp_Zero_to_Ten, 0, 0},   {Clamp_Zero_to_Ten, 10.5, 10}};
    for (const Case &c : cases) {
        double v = c.in;
        // A check changes the value in place and hands back the pointer it was given.
        EXPECT_EQ(c.check(&v), &v);
        EXPECT_EQ(v, c.out) << c.in;
    }
    // Comparisons with NaN are false, so a value tested strictly against each bound falls through
    // both and stays NaN.
    double nan = std::numeric_limits<double>::quiet_NaN();
    Clamp_Zero_to_Ten(&nan);
    EXPECT_TRUE(std::isnan(nan));
}

TEST(ActivityCells, RingOfAThousand) {
    Reset_Activity_Cells();
    EXPECT_EQ(Take_Activity_Cell(1), &activityCells[0]);
    EXPECT_EQ(Take_Activity_Cell(0), &activityCells[1]);
    EXPECT_EQ(Take_Activity_Cell(1), &activityCells[2]);
    EXPECT_EQ(activityCells[1], 0);
    // The index names the cell handed out last. From 999, the end of the ring, the next request
    // wraps round to cell 0.
    activityCellIndex = 999;
    EXPECT_EQ(Take_Activity_Cell(1), &activityCells[0]);
    EXPECT_EQ(activityCellIndex, 0);
}

TEST(ScreenPalette, ValuesComeFromTheHost) {
    Init_Screen_Palette();
    EXPECT_EQ(fontBold, 0x11000);
    EXPECT_EQ(fontSmall, 0x1002);
    EXPECT_EQ(colourCream, Nearest_RGB_Color(255, 255, 196));
    EXPECT_EQ(colourBrown, colourBrown2);
    EXPECT_EQ(colourHostText, GetKVOColor(-1));
}

} // namespace
