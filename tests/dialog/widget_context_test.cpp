/*
 * Builds labels, number, text and choice fields, figures, grade lists and factor tables into a
 * view area and reads the resulting items back, mostly as positions, widths, colours and counts.
 * Nothing has to be painted for this: the adding call returns the width or height it took, and the
 * area's item list shows what it left there. Edited values travel through side tables, a double
 * that stands for an int or a value held scaled, and reach the caller's variable at
 * Write_Back_Level_Values or at the next Begin_Widget_Area. Font flags, colours, current area and
 * draw transform are globals, so several tests also check that a call puts them back, or reset
 * them by hand before the next step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "dialog/grade_fake.h"
#include "dialog/widgets/factor_table.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/number_fields.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "support/dialog/widget_fixture.h"

namespace {

using kvo::test::WidgetTest;

// The stand-in's font is 8 pixels a character in every font.
const std::string M = "\xCE";

// Expected widths are the characters that stay visible times 8: in the bold run, "ab", "XYZ" and
// "de" give 7 characters and 56 pixels. The mark is joined on from its own string because inside
// one literal the hex escape would take a following b or C as further digits.
TEST_F(WidgetTest, MarkupWidthMeasuresOnlyTheShownText) {
    struct Case {
        // The name is printed with a failed comparison, since the marked-up text itself would be
        // hard to tell apart in the output.
        const char *what;
        std::string text;
        int width;
    } cases[] = {
        {.what = "plain", .text = "abc", .width = 24},
        {.what = "bold run between texts", .text = "ab" + M + "bXYZ" + M + "rde", .width = 16 + 24 + 16},
        {.what = "single bold character", .text = "a" + M + "bX" + M + "rcd", .width = 8 + 16},
        {.what = "colour word then text", .text = M + "C12 red" + M + "r", .width = 24},
        {.what = "colour without blank", .text = M + "C12" + M + "rxy", .width = 16},
        {.what = "colour, nothing after blank", .text = M + "C12 " + M + "rxy", .width = 16},
        {.what = "closing mark and one code ends", .text = "ab" + M + "bXY" + M + "r", .width = 16 + 16},
        {.what = "other codes are not measured", .text = M + "uABC" + M + "rd", .width = 8},
        {.what = "unclosed sequence runs to the end", .text = "a" + M + "bXYZ", .width = 8 + 24},
        {.what = "lower-case code letter", .text = M + "c5 ab" + M + "r", .width = 16},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_Markup_Text_Width(c.text.c_str()), c.width) << c.what;
    // A label is its text in its font and 3 pixels; a style adds 2.
    const int abc = Get_Text_Width_In_Font("abc", kDialogFont);
    EXPECT_EQ(Get_Label_Width("abc", kDialogFont), abc + 3);
    EXPECT_EQ(Get_Label_Width("abc", kDialogFont | kFontLightShadow), abc + 5);
    // Empty text has no 3 pixel margin, yet the 2 pixels of a style are still counted, so an empty
    // bold label is 2 wide and not 0.
    EXPECT_EQ(Get_Label_Width("", kDialogFont), 0);
    EXPECT_EQ(Get_Label_Width("", kDialogFont | kFontBold), 2);
}

// An int is edited through a double, its shadow, which Get_Int_Shadow hands out for the int's
// address. The write-back rounds it, halves away from zero: 2.5 gives 3 and -4.5 gives -5, where
// rounding half to even would give 2 and -4.
TEST_F(WidgetTest, IntShadowsRoundHalfAwayFromZeroOnWriteBack) {
    struct Case {
        double shadow;
        int expected;
        // The row with no number starts at 6, so that a kept value can be told from an int that
        // was set to 0.
        int start = 0;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {4.4, 4},
                 {-4.5, -5},
                 {0.49, 0},
                 // Typed text that is no number leaves the int; one beyond its range stops at the end.
                 {std::nan(""), 6, 6},
                 {1e12, INT_MAX},
                 {-1e12, INT_MIN},
                 {HUGE_VAL, INT_MAX}};
    for (const Case &c : cases) {
        // A new int in each pass may well lie at the address of the one before, so a shadow that
        // outlived its pass would be taken for this one's.
        int target = c.start;
        *Get_Int_Shadow(&target) = c.shadow;
        Write_Back_Level_Values(0);
        EXPECT_EQ(target, c.expected) << c.shadow;
        // The lookup must no longer find the int: the entry is tied to an address that goes out of
        // scope at the end of the pass.
        EXPECT_EQ(Get_Int_Shadow_Value(&target), kUnregisteredShadow) << "released after the write-back";
    }
    // A page rebuilt over a shadow that is no number keeps the int and shows it again.
    int rebuilt = 4;
    *Get_Int_Shadow(&rebuilt) = std::nan("");
    // Asking a second time for the same int is what a rebuilt page does. The unusable shadow is
    // filled again from the int, 4, instead of being handed back as it is.
    EXPECT_EQ(*Get_Int_Shadow(&rebuilt), 4.0);
    EXPECT_EQ(rebuilt, 4);
    // Releases the shadow of rebuilt, so that the count at the end of the test sees only the one
    // of kept.
    Write_Back_Level_Values(0);
    int kept = 7;
    Get_Int_Shadow(&kept);
    Set_Int_Shadow_Value(&kept, 9);
    EXPECT_EQ(Get_Int_Shadow_Value(&kept), 9);
    // With the release switched off the write-back leaves its entries in the table, which is why
    // one shadow is still counted after it.
    intShadowRelease = 0;
    Write_Back_Level_Values(0);
    EXPECT_EQ(Get_Shadow_Counts().total, 1) << "kept while the all-levels check runs";
}

// Adding a scale multiplies the value at once and remembers the factor for the way back. A second
// call for the same address must change nothing, or a would be 0.03 instead of 30.
TEST_F(WidgetTest, UnitScalesApplyOncePerRegistration) {
    double a = 30000, b = 5, c = 7;
    Add_Unit_Scale(&a, 0.001);
    Add_Unit_Scale(&a, 0.001);
    Add_Unit_Scale(&b, 1.0);
    Add_Unit_Scale(&c, 0.0); // would lose the value on the way back
    EXPECT_DOUBLE_EQ(a, 30);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 7);
    // Only a is registered: a factor of 1 has nothing to undo, and a factor of 0 is refused before
    // it touches c.
    EXPECT_EQ(Get_Scale_Counts().total, 1);
    // The write-back undoes the factor, 30 to 30000, and drops the entry; a scale left behind
    // would be undone a second time later.
    Write_Back_Level_Values(0);
    EXPECT_DOUBLE_EQ(a, 30000);
    EXPECT_EQ(Get_Scale_Counts().total, 0);
}

// Both arrays are one longer than the table, so the last element is the one that finds no room.
// Being static, the ints start at 0, which the final check relies on.
TEST_F(WidgetTest, FullTablesLeaveValuesUnscaledAndShadowsUnwritten) {
    static double values[kValueTableSize + 1];
    for (double &v : values) {
        v = 1;
        Add_Unit_Scale(&v, 2);
    }
    // The last slot is still used, 1 x 2 = 2. The value after it stays at 1: scaling it without an
    // entry would leave it doubled, as nothing could turn it back.
    EXPECT_EQ(values[kValueTableSize - 1], 2);
    EXPECT_EQ(values[kValueTableSize], 1);
    static int ints[kValueTableSize + 1];
    for (int &i : ints)
        Get_Int_Shadow(&i);
    // With the table full the caller still gets a double it can write to, so a field can be built
    // on it. What is written there does not reach the int, which remains 0 after the write-back.
    double *spare = Get_Int_Shadow(&ints[kValueTableSize]);
    *spare = 5;
    Write_Back_Level_Values(0);
    EXPECT_EQ(ints[kValueTableSize], 0);
}

TEST_F(WidgetTest, DensityFieldsClampThroughTheirLimits) {
    double density = 3000;
    Add_Density_Field(10, 30, &density, &alwaysEnabledCell);
    ASSERT_EQ(Last_Item()->type, kItemNumberField);
    // The pointer is asserted because the next step calls through it directly, in place of an edit
    // that would trigger the check.
    ASSERT_TRUE(Last_Item()->checkNumber);
    Last_Item()->checkNumber(&density);
    EXPECT_EQ(density, 2200);
    density = 100;
    // This call passes no limits; they were recorded when the field was added. Both ends are
    // covered: 3000 comes down to 2200 and 100 goes up to 500.
    Clamp_to_Field_Limits(&density);
    EXPECT_EQ(density, 500);
}

// Before any transform is set, world and area coordinates are the same. The conversions work in
// place on both coordinates, so x and y are given new values before each case.
TEST_F(WidgetTest, DrawTransformMapsWorldToAreaAndBack) {
    double x = 3, y = 4;
    World_to_Area(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    Set_Draw_Transform(10, 0, 0, 2);
    x = 10, y = 3;
    World_to_Area(&x, &y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 6);
    // A positive quarter turn takes the world point (1, 0) to (0, -1). The sine and cosine are not
    // exact here, hence the tolerance.
    Set_Draw_Transform(0, 0, std::numbers::pi / 2, 1);
    x = 1, y = 0;
    World_to_Area(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    // Offsets, angle and scale are all in play at once, so the way back succeeds only if it undoes
    // the steps in the reverse order.
    Set_Draw_Transform(7, -3, 0.4, 1.5);
    x = 12.5, y = -8.25;
    World_to_Area(&x, &y);
    Area_to_World(&x, &y);
    EXPECT_NEAR(x, 12.5, 1e-9);
    EXPECT_NEAR(y, -8.25, 1e-9);
}

TEST_F(WidgetTest, FiguresAddTheirItems) {
    Set_Draw_Transform(0, 0, 0, 2);
    EXPECT_EQ(Get_Draw_Scale(), 2);
    EXPECT_DOUBLE_EQ(Get_Pixel_Distance(0, 0, 3, 4), 10) << "5 world units of 2 pixels";
    Draw_World_Circle(0, 0, 10);
    EXPECT_EQ(Items(kItemLine).size(), 72u) << "chords of 5 degrees";
    // A dimension along x of 100 world units, its x given in pixels (mode 1):
    // the line 5 px beyond both ends, the ends from 5 px above to h = 20 below.
    struct Line {
        int x0, y0, x1, y1;
        // The defaulted comparison lets whole vectors of lines be compared, which checks their
        // number and order along with the coordinates.
        bool operator==(const Line &) const = default;
    };
    // Mode 1 is given 200 pixels and mode 2 100 world units, which the scale of 2 turns into the
    // same 200, so one list of three lines serves both.
    for (int mode : {1, 2}) {
        Clear_View_Area(area);
        Draw_World_Dimension(mode, 0, 0, mode == 1 ? 200 : 100, 0, 20);
        std::vector<Line> lines;
        for (const ViewItem *i : Items(kItemLine))
            lines.push_back({i->x0, i->y0, i->x1, i->y1});
        EXPECT_EQ(lines, (std::vector<Line>{{-5, 0, 205, 0}, {0, -5, 0, 20}, {200, -5, 200, 20}})) << mode;
    }
    Set_Draw_Transform(0, 0, 0, 1);
    Clear_View_Area(area);
    // The arc is 12 degrees long: the chords run from 0 to 5 and from 5 to 10, and the last 2
    // degrees get no chord of their own.
    Draw_World_Arc(0, 0, 100, 0, 12 * std::numbers::pi / 180);
    EXPECT_EQ(Items(kItemLine).size(), 2u) << "points at 0, 5 and 10 degrees";
    Clear_View_Area(area);
    Fill_World_Disc(0, 0, 50);
    // 32 steps of pi/64 make a quarter turn, pi/2.
    EXPECT_EQ(Items(kItemRectangle).size(), 32u) << "steps of pi/64";
    Clear_View_Area(area);
    // The switch holds back lines and polylines but not filled shapes: the rectangle and the
    // disc's 16 strips are still added. At radius 5 the disc takes half the strips it took at
    // radius 50.
    Set_Drawing_On(0);
    Draw_World_Line(0, 0, 10, 10);
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    Draw_World_Polyline(3, xs, ys);
    Draw_World_Rectangle(0, 0, 5, 5);
    Fill_World_Disc(0, 0, 5);
    EXPECT_EQ(Items(kItemLine).size(), 0u);
    EXPECT_EQ(Items(kItemRectangle).size(), 1u + 16u);
}

TEST_F(WidgetTest, FilledPolygonRepaintsInPlace) {
    const double xs[3] = {0, 20, 10}, ys[3] = {0, 0, 15};
    Fill_World_Polygon(3, xs, ys);
    const ViewItem *item = Last_Item();
    ASSERT_EQ(item->type, kItemDrawCallback);
    // Clears what was logged so far, so the count below holds just the two repaints.
    Clear_Calls();
    // The item is drawn twice with the same origin (100, 200), which must be added to the stored
    // points without changing them. If they were shifted in place, the second fill would start at
    // 200,400 and the count would be 1.
    item->draw(100, 200, 100, 200, item->userData);
    item->draw(100, 200, 100, 200, item->userData);
    EXPECT_EQ(Count_Prefix("pxFill 3 points 100,200 120,200 110,215"), 2);
}

// At 8 pixels a character the widths are 43, 51 and 19. The odd 43 is halved upwards, so the
// centred label starts at 100 - 22 = 78.
TEST_F(WidgetTest, LabelsPlaceThemselvesByTheirWidth) {
    // A label is as wide as its text in the dialog font and 3 pixels.
    auto label = [](const char *text) { return Get_Text_Width_In_Font(text, kDialogFont) + 3; };
    const int five = label("abcde"), six = label("abcdef"), two = label("ab");
    EXPECT_EQ(Put_Centred_Label(100, 50, "abcde", nullptr), five);
    EXPECT_EQ(Last_Item()->x0, 100 - (five + 1) / 2);
    EXPECT_EQ(Add_Aligned_Label(200, 50, "abcdef", 0, 1, nullptr), six);
    EXPECT_EQ(Last_Item()->x0, 200 - six);
    EXPECT_EQ(Last_Item()->y0, 59) << "vertical 0 moves the baseline 9 pixels down";
    EXPECT_EQ(Add_Indexed_Label(0, 50, "ab", "", nullptr), two) << "main part only";
    EXPECT_EQ(Add_Indexed_Label(0, 50, "ab", (M + "uX" + M + "r").c_str(), nullptr), two + 1)
        << "an index of no width adds 1";
    // The main part and the index in the index font with its 4 pixels.
    EXPECT_EQ(Add_Indexed_Label(10, 50, "f", "ck", nullptr),
              label("f") + Get_Text_Width_In_Font("ck", kDialogFontSmall) + 4);
    // The index starts 1 pixel after the letter's 8, at 19, and not after the full label width of
    // 11; the returned width still counts the 3 pixels in full.
    EXPECT_EQ(Last_Item()->x0, 10 + Get_Text_Width_In_Font("f", kDialogFont) + 1)
        << "the index follows the letter";
    EXPECT_EQ(Last_Item()->y0, 51);
    // Bold set in the global flags counts for both parts: 19 + 2 for the main part and 1 + 2 for
    // an index of no width, 24 in all.
    widgetFontFlags |= kFontBold;
    EXPECT_EQ(Add_Indexed_Label(0, 50, "ab", (M + "uX" + M + "r").c_str(), nullptr), two + 2 + 3)
        << "bold adds 2 to each part";
    widgetFontFlags = kDialogFont;
    // The widest entry rounded down to 8 pixels, and 33 for the frame and the button.
    EXPECT_EQ(Get_List_Width("abcde\0xy\0\0\0", 6, 2, kDialogFont), five / 8 * 8 + 33);
    // The list above has its widest entry at 43, which gives 40 + 33 = 73. With a count of 0 no
    // entry is measured and only the 33 remain.
    EXPECT_EQ(Get_List_Width("x", 2, 0, kDialogFont), 33);
    // An area of -1 means there is no place to add to; the label call must then return a width of
    // 0, so a caller adding up widths moves on by nothing.
    currentWidgetArea = -1;
    EXPECT_EQ(Add_Label(0, 0, "abc", nullptr), 0) << "no area, nothing added";
}

// The other label kinds by their widths (the text in its font and the
// kind's margins) and where their texts stand; y 50 is the baseline.
TEST_F(WidgetTest, LabelKindsTakeTheirWidthsAndPlaces) {
    // Worked through for the aligned label with index: the parts are 8 + 3 and 16 + 4, 31
    // together, so f starts at 200 - 31 = 169 and the index at 200 - 20 + 1 = 181.
    auto W = [](const char *text, int font = kDialogFont) { return Get_Text_Width_In_Font(text, font); };
    struct Text {
        std::string text;
        int x0, y0;
    };
    struct Case {
        const char *what;
        // Each row holds a call and not its result, so the label is added only inside the loop,
        // after the area and the font flags have been set up for that row.
        std::function<int()> add;
        int width;
        std::vector<Text> texts; // the texts added, in order
        // A row that names neither count expects no line and no rectangle beside its texts.
        int lines = 0, rectangles = 0;
    } cases[] = {
        {"formatted",
         [] { return Add_Formatted_Label(5, 50, "%d cm", 12); },
         W("12 cm") + 3,
         {{"12 cm", 5, 50}}},
        {"formatted caption",
         [] { return Add_Formatted_Caption(5, 50, "%s!", "ab"); },
         W("ab!") + 5,
         {{"ab!", 5, 50}}},
        // the area is 400 wide: centred on 200
        {"centred in the area",
         [] { return Add_Area_Centred_Label(50, "abcde", nullptr); },
         W("abcde") + 3,
         {{"abcde", 200 - (W("abcde") + 4) / 2, 50}}},
        // right-aligned (1) on 200 and hung from y (0: 9 down); the index 1 lower
        {"aligned with index",
         [] { return Add_Aligned_Indexed_Label(200, 50, "f", "ck", 0, 1, nullptr); },
         W("f") + 3 + W("ck", kDialogFontSmall) + 4,
         {{"f", 200 - (W("f") + 3 + W("ck", kDialogFontSmall) + 4), 59},
          {"ck", 200 - (W("ck", kDialogFontSmall) + 4) + 1, 60}}},
        // bold: 2 more for each part, the fonts measured without the style
        {"bold with index",
         [] { return Add_Bold_Indexed_Label(0, 50, "f", "ck", nullptr); },
         W("f") + 5 + W("ck", kDialogFontSmall) + 6,
         {{"f", 0, 50}, {"ck", W("f") + 1, 51}}},
        {"with exponent",
         [] { return Add_Indexed_Label_with_Exponent(10, 50, "m", "", "2", nullptr); },
         W("m") + 3 + W("2", kDialogFontSmall) + 3,
         {{"m", 10, 50}, {"2", 10 + W("m") + 3, 45}}},
        {"bold index font",
         [] { return Add_Bold_Index_Label(0, 50, "ck", nullptr); },
         W("ck", kDialogFontSmall) + 5,
         {{"ck", 0, 50}}},
        {"underlined",
         [] { return Add_Underlined_Label(10, 50, "abc", nullptr); },
         W("abc") + 7,
         {{"abc", 10, 50}},
         1},
        {"boxed",
         [] { return Add_Boxed_Label(10, 50, "abc", nullptr); },
         W("abc") + 3 + 6,
         {{"abc", 10, 50}},
         0,
         1},
        {"boxed caption",
         [] { return Add_Boxed_Caption(10, 50, "abc", nullptr); },
         W("abc") + 5 + 6,
         {{"abc", 10, 50}},
         0,
         1},
    };
    for (const Case &c : cases) {
        Begin_Widget_Area(area);
        widgetFontFlags = kDialogFont;
        // The last item before the call marks where the row's own items begin. It is null while
        // the area is empty, and then the walk starts at the first item.
        const ViewItem *before = Last_Item();
        EXPECT_EQ(c.add(), c.width) << c.what;
        // Some of these labels need other fonts while they are added; flags left changed would
        // alter the width of whatever the caller adds next.
        EXPECT_EQ(widgetFontFlags, kDialogFont) << c.what << ": the font flags set back";
        std::vector<const ViewItem *> texts;
        int lines = 0, rectangles = 0;
        for (const ViewItem *i = before ? before->next : Get_View_Area(area)->first; i; i = i->next) {
            if (i->type == kItemText) texts.push_back(i);
            lines += i->type == kItemLine;
            rectangles += i->type == kItemRectangle;
        }
        // An assertion, because the loop below indexes both lists with the same k.
        ASSERT_EQ(texts.size(), c.texts.size()) << c.what;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_STREQ(texts[k]->text, c.texts[k].text.c_str()) << c.what;
            EXPECT_EQ(texts[k]->x0, c.texts[k].x0) << c.what << " " << c.texts[k].text;
            EXPECT_EQ(texts[k]->y0, c.texts[k].y0) << c.what << " " << c.texts[k].text;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(rectangles, c.rectangles) << c.what;
    }
}

// Number fields with a label, a symbol or a colour of their own: the field
// follows its label, and the value is shown scaled by the factor.
TEST_F(WidgetTest, NumberFieldsWithLabelsSymbolsAndColours) {
    auto W = [](const char *text, int font = kDialogFont) { return Get_Text_Width_In_Font(text, font); };
    // Takes the last number field in the list and passes over other item types, so it finds the
    // newest field wherever its label and decorations stand.
    auto field = [&] {
        const ViewItem *f = nullptr;
        for (const ViewItem *i = Get_View_Area(area)->first; i; i = i->next)
            if (i->type == kItemNumberField) f = i;
        return f;
    };
    double value = 0.25;
    const int saved = widgetTextColour;
    Add_Coloured_Number_Field(0, 20, &value, 8, 2, 5, &alwaysEnabledCell);
    EXPECT_EQ(field()->colour, 5);
    EXPECT_EQ(widgetTextColour, saved);
    // "b =" and 6 pixels, then the field of 79
    const int labelled = Add_Labelled_Number_Field(0, 40, "b =", &value, 8, 2, "", &alwaysEnabledCell);
    // 24 for the label, 6 between and 79 for the field make 109.
    EXPECT_EQ(labelled, W("b =") + 6 + 79);
    EXPECT_EQ(Items(kItemText).back()->colour, widgetTextColour);
    int off = 0;
    Add_Labelled_Number_Field(0, 60, "b =", &value, 8, 2, "", &off);
    EXPECT_EQ(Items(kItemText).back()->colour, Widget_Grey()) << "a field that is off has a grey label";
    // f with the index ck, 3 pixels, the field showing 0.25 m as 25 cm
    const int indexed = Add_Indexed_Number_Field(0, 80, "f", "ck", &value, 100, 8, 2, "", &alwaysEnabledCell);
    // 8 + 3 for the letter, 16 + 4 for the index, 3 between and 79 for the field make 113.
    EXPECT_EQ(indexed, W("f") + 3 + W("ck", kDialogFontSmall) + 4 + 3 + 79);
    EXPECT_DOUBLE_EQ(*field()->number, 25);
}

// The caller's buffer is changed as soon as the field is added: it is filled with blanks or cut to
// the length, so it needs room for that length and the closing zero.
TEST_F(WidgetTest, PaddedTextFieldsCutOrPadTheBuffer) {
    char shortText[8] = "ab";
    Add_Padded_Text_Field(0, 20, shortText, 5, &alwaysEnabledCell);
    EXPECT_STREQ(shortText, "ab   ");
    char longText[8] = "abcdefg";
    Add_Padded_Text_Field(0, 20, longText, 5, &alwaysEnabledCell);
    EXPECT_STREQ(longText, "abcde");
    EXPECT_EQ(Last_Item()->type, kItemTextField);
    EXPECT_EQ(lastWidgetBox.x1, 5 * 8 + 16);
    // Sized: padded to the longer of length and visible width, showing the visible width.
    char sized[16] = "abc";
    // The length is 4 but 8 characters are visible, so 8 are padded: the buffer must hold the
    // larger of the two and its closing zero, here 9 bytes.
    EXPECT_EQ(Add_Sized_Text_Field(0, 20, sized, 4, 8, &alwaysEnabledCell), 8 * 8 + 19);
    EXPECT_STREQ(sized, "abc     ");
    EXPECT_EQ(Last_Item()->textField.visibleCharacters, 8);
}

// An entry counts as chosen when the int equals its own number. The second entry is chosen but
// switched off, which makes it plain and grey; the third is enabled but stands for 3 while the int
// is 2.
TEST_F(WidgetTest, RadioTextIsBoldOnlyWhileEnabledAndChosen) {
    int value = 2, on = 1, off = 0;
    Add_Radio_Text(0, 20, "eins", 2, &value, &on);
    EXPECT_EQ(Last_Item()->look.style, ViewTextStyle::Bold);
    Add_Radio_Text(0, 40, "eins", 2, &value, &off);
    EXPECT_EQ(Last_Item()->look.style, ViewTextStyle::Plain);
    EXPECT_EQ(Last_Item()->colour, Widget_Grey());
    Add_Radio_Text(0, 60, "zwei", 3, &value, &on);
    EXPECT_EQ(Last_Item()->look.style, ViewTextStyle::Plain);
}

TEST_F(WidgetTest, CheckedNumberFieldHintsAtTheRoundedLimit) {
    // Keeps the hints out of the test output; they are still collected in the log that is read
    // below.
    kvo::host::Set_Message_Echo(false);
    double value = 10.004;
    Add_Checked_Number_Field(0, 20, &value, 1, 8, 2, 0, 10, "Breite 100%", &alwaysEnabledCell);
    EXPECT_TRUE(kvo::host::Host_Log().messages.empty()) << "10.004 - 10 rounds to 0.00";
    // The value is brought to the limit even when no hint is given, so silence does not mean it
    // was left alone.
    EXPECT_EQ(value, 10);
    value = 10.006;
    Add_Checked_Number_Field(0, 20, &value, 1, 8, 2, 0, 10, "Breite 100%", &alwaysEnabledCell);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    // The excess of 0.006 rounds to 0.01 and is reported. The percent sign in the label must come
    // through as text: in a format string, "% d" from "100% darf" would be read as a conversion.
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines.at(0),
              "HINWEIS: Breite 100% darf den Wert 10.00 nicht überschreiten."_cp);
    EXPECT_EQ(value, 10);
    value = -1;
    // One decimal here, so the limit reads 0.5 and not 0.50: the hint uses the field's own number
    // of decimals.
    Add_Checked_Number_Field(0, 20, &value, 1, 8, 1, 0.5, 10, "h", &alwaysEnabledCell);
    EXPECT_EQ(kvo::host::Host_Log().messages.back().lines.at(0),
              "HINWEIS: h darf den Wert 0.5 nicht unterschreiten."_cp);
    EXPECT_EQ(value, 0.5);
}

TEST_F(WidgetTest, DisplayOnlyFieldsLeaveTheirBackgroundAsFill) {
    double value = 1;
    // -1 asks for a field that only shows its value, which differs from 0, a field that is
    // switched off and drawn in grey.
    int displayOnly = -1;
    EXPECT_EQ(Add_Number_Field(0, 20, &value, 8, 2, &displayOnly), 79);
    EXPECT_EQ(widgetFillColour, Nearest_RGB_Color(220, 220, 220));
    // The item does not keep the caller's cell but points to one that is never enabled, as -1 is
    // not zero and could otherwise pass for enabled.
    EXPECT_EQ(Last_Item()->enabled, &neverEnabledCell);
    EXPECT_EQ(Items(kItemRectangle).size(), 1u);
    int disabled = 0;
    Add_Number_Field(0, 40, &value, 8, 2, &disabled);
    EXPECT_EQ(Last_Item()->colour, Widget_Grey());
}

// The item's number is the shadow and not the int, so setting it to 2.5 acts like typing. The int
// is looked at only after the next build, where it has become 3.
TEST_F(WidgetTest, IntFieldsTakeTheRoundedShadowAtTheNextBuild) {
    int count = 2;
    Add_Int_Field(0, 20, &count, 4, &alwaysEnabledCell);
    *Last_Item()->number = 2.5;
    Begin_Widget_Area(area);
    Add_Int_Field(0, 20, &count, 4, &alwaysEnabledCell);
    EXPECT_EQ(count, 3);
    int limited = 50;
    Add_Limited_Int_Field(0, 40, &limited, 4, 1, 10, &alwaysEnabledCell);
    // The limit is applied when the field is added: 50 is already 10 in the number the item shows.
    EXPECT_EQ(*Last_Item()->number, 10);
}

TEST_F(WidgetTest, TooltipsKeepFiveLinesOf99Characters) {
    int escape = 0, dx = 0, dy = 0;
    Register_Widget_Area(escape, area, 10, 20, 410, 320, &dx, &dy);
    Begin_Widget_Area(area);
    // The tooltip belongs to the widget box set last, so the box must be set before the tooltip is
    // added; its final argument says whether the widget is enabled.
    Set_Last_Widget_Box(0, 0, 10, 10, 1);
    Add_Widget_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 0);
    ASSERT_EQ(Get_Tooltip_Count(), 1);
    // Lines six and seven are dropped, and the height follows the lines kept: 5 x 12 + 6 = 66.
    EXPECT_EQ(Get_Tooltip(0)->lineCount, 5);
    EXPECT_STREQ(Get_Tooltip(0)->lines[4], "5");
    EXPECT_EQ(Get_Tooltip(0)->height, 5 * 12 + 6);
    const std::string longLine(150, 'x');
    Add_Widget_Tooltip(longLine.c_str(), 0, 0);
    ASSERT_EQ(Get_Tooltip_Count(), 2);
    // A line too long for its 99 characters goes on in the next one: 150 becomes 99 and 51, and
    // the width follows the longer piece.
    EXPECT_EQ(Get_Tooltip(1)->lineCount, 2);
    EXPECT_EQ(std::string(Get_Tooltip(1)->lines[0]).size(), 99u);
    EXPECT_EQ(std::string(Get_Tooltip(1)->lines[1]).size(), 51u);
    EXPECT_EQ(Get_Tooltip(1)->width,
              6 + Get_Text_Width_In_Font(longLine.substr(0, 99).c_str(), kDialogFont) + 3);
    Set_Last_Widget_Box(0, 0, 10, 10, 0);
    Add_Widget_Tooltip("disabled", 0, 0);
    EXPECT_EQ(Get_Tooltip_Count(), 2) << "no tooltip for a disabled widget";
    Unregister_Widget_Area();
    EXPECT_EQ(painterActive, 0);
}

// The second argument selects groups of grades by bits. With three groups the entries run B15 to
// B55 at 0 to 4, C12/15 to C100/115 at 6 to 20 and LC12/13 to LC60/66 at 22 to 32, with separator
// entries taking places of their own.
TEST_F(WidgetTest, GradeListsHoldTheirEntriesInOrder) {
    GradeList *full = Make_Concrete_Grade_List(1, 1 + 2 + 4);
    ASSERT_EQ(full->count, 35);
    // The texts lie in one block, each at its index times the stride, so an index has to be below
    // the count.
    auto text = [](const GradeList *l, int i) { return std::string(l->texts + i * l->stride); };
    EXPECT_EQ(text(full, 0), "B15");
    EXPECT_EQ(text(full, 5), "-------");
    EXPECT_EQ(text(full, 6), "C12/15");
    EXPECT_EQ(text(full, 20), "C100/115");
    EXPECT_EQ(text(full, 21), "-------");
    EXPECT_EQ(text(full, 22), "LC12/13");
    EXPECT_EQ(text(full, 32), "LC60/66");
    EXPECT_EQ(text(full, 34), "frei");
    // The number 5 occurs in two kinds, at 22 for lightweight and at 6 for kind 0, so the kind has
    // to be part of the search. A grade that is not found gives the count, 35, one past the last
    // entry.
    EXPECT_EQ(Find_Grade_Entry(full, 5, kGradeLightweight), 22);
    EXPECT_EQ(Find_Grade_Entry(full, 5, 0), 6);
    EXPECT_EQ(Find_Grade_Entry(full, 99, 0), 35);
    int value = 0, kind = 0;
    Get_Grade_Entry_Value(full, 21, &value, &kind);
    EXPECT_EQ(value, 19) << "a separator gives the entry before it";
    EXPECT_EQ(kind, 0);
    // The index past the end, which a failed search returns, gives -1 here. The kind may be left
    // out by passing null.
    Get_Grade_Entry_Value(full, 35, &value, nullptr);
    EXPECT_EQ(value, -1);
    Free_Grade_List(full);

    GradeList *none = Make_Concrete_Grade_List(0, 0);
    EXPECT_EQ(none->count, 0);
    Free_Grade_List(none);
    GradeList *old = Make_Concrete_Grade_List(0, 1);
    EXPECT_EQ(old->count, 5);
    EXPECT_EQ(text(old, 4), "B55");
    Free_Grade_List(old);
    GradeList *steel = Make_Steel_Grade_List(2);
    ASSERT_EQ(steel->count, 8);
    EXPECT_EQ(text(steel, 4), "B500A");
    EXPECT_EQ(steel->values[7], kSteelFreeValue);
    Free_Grade_List(steel);
}

TEST_F(WidgetTest, LightweightRowAddsDensityAndFactorRows) {
    GradeList *list = Make_Concrete_Grade_List(1, 2);
    ConcreteGradeRecord record{};
    kvo::test::Install_Fake_Grade_Functions();
    kvo::test::Fake_Init_Concrete(&record, 3, 1, 1800);
    int index = Find_Grade_Entry(list, 8, kGradeLightweight);
    // The result is the height added below the row, in rows of 23: the density row alone gives 23,
    // and with bit 8 set the factor row makes it 46.
    EXPECT_EQ(Add_Concrete_Grade_Parameters(area, 100, 30, &record, list, &index), 23);
    bool density = false;
    for (const ViewItem *i : Items(kItemText))
        density = density || std::string(i->text) == "Rohdichte";
    EXPECT_TRUE(density);
    Free_Grade_List(list);
    list = Make_Concrete_Grade_List(1, 2 | 8);
    EXPECT_EQ(Add_Concrete_Grade_Parameters(area, 100, 30, &record, list, &index), 46);
    Free_Grade_List(list);
}

// A grade row: its caption, the grade list 75 further on; the free steel
// grade adds its parameters, as a panel or, in the other mode, as a link.
TEST_F(WidgetTest, GradeRowsCaptionTheirListsAndOpenTheFreeSteel) {
    auto texts = [&] {
        std::vector<std::string> out;
        for (const ViewItem *i : Items(kItemText))
            out.emplace_back(i->text);
        return out;
    };
    GradeList *concrete = Make_Concrete_Grade_List(1, 2);
    int index = 6;
    EXPECT_EQ(Add_Concrete_Grade_Row(20, 30, concrete, &index), 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"Betongüte"_cp});
    ASSERT_EQ(Items(kItemChoiceList).size(), 1u);
    // The list starts 75 after the caption, and its item stands another 7 further in: 20 + 75 + 7
    // = 102.
    EXPECT_EQ(Items(kItemChoiceList)[0]->x0, 20 + 75 + 7);
    Clear_View_Area(area);
    ConcreteGradeRecord record{};
    kvo::test::Install_Fake_Grade_Functions();
    kvo::test::Fake_Init_Concrete(&record, 3, 1, 1800);
    int lightweight = Find_Grade_Entry(concrete, 8, kGradeLightweight);
    EXPECT_EQ(Add_Concrete_Grade_Row_with_Parameters(area, 20, 30, &record, concrete, &lightweight), 23)
        << "the lightweight grade's density row";
    EXPECT_EQ(texts().front(), "Betongüte"_cp);
    Free_Grade_List(concrete);

    GradeList *steel = Make_Steel_Grade_List(2);
    SteelGradeRecord bars{};
    int grade = 4; // B500A
    Clear_View_Area(area);
    EXPECT_EQ(Add_Steel_Grade_Row(20, 30, steel, &grade), 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"Stahlgüte"_cp});
    Clear_View_Area(area);
    EXPECT_EQ(Add_Steel_Grade_Row_with_Parameters(area, 20, 30, &bars, steel, &grade), 0) << "no parameters";
    // Entry 7 is the free steel grade, the one that needs parameters; B500A at 4 adds no height.
    int free = 7;
    Set_Material_Panel_Mode(1);
    Clear_View_Area(area);
    EXPECT_EQ(Add_Steel_Grade_Row_with_Parameters(area, 20, 30, &bars, steel, &free), 23);
    EXPECT_EQ(texts().back(), "-> Stahlparameter definieren");
    EXPECT_EQ(Items(kItemText).back()->y0, 30 + 23);
    // The mode is a global and has to go back before the same grade can open its panel, which is
    // higher than the single row of the link.
    Set_Material_Panel_Mode(0);
    Clear_View_Area(area);
    EXPECT_GT(Add_Steel_Grade_Row_with_Parameters(area, 20, 30, &bars, steel, &free), 23)
        << "the whole panel";
    Free_Grade_List(steel);
}

// A column takes 63 + 5 = 68 pixels and the table starts with 8, so the columns stand at 8, 76 and
// 144 and the width grows from 8 to 212.
TEST_F(WidgetTest, FactorTableLaysOutItsColumns) {
    FactorTable table{};
    Init_Factor_Table(&table, 4);
    EXPECT_EQ(Get_Factor_Table_Width(&table), 8);
    Append_Factor_Column(&table, "Eigengewicht", "\xE2", "G", "", 6, 63, 5);
    Append_Factor_Column(&table, "", "\xE2", "Q", "", 6, 63, 5);
    EXPECT_EQ(table.columns[0].x, 8);
    EXPECT_EQ(table.columns[1].x, 76);
    EXPECT_EQ(Get_Factor_Table_Width(&table), 144);
    Append_Factor_Column(&table, "Wind", "\xE2", "W", "", 6, 63, 5);
    Add_Factor_Legend(10, 100, table.count, table.columns);
    std::vector<int> nameRows;
    for (const ViewItem *i : Items(kItemText))
        if (std::string(i->text) == "Eigengewicht" || std::string(i->text) == "Wind")
            nameRows.push_back(i->y0);
    // The two names stand 18 apart although a column without a name lies between them.
    EXPECT_EQ(nameRows, (std::vector<int>{100, 118}));
    // The heads are underlined 9 above the baseline to the end of the last
    // column: 8 + 3 (63 + 5) = 212 for the table, 144 + 63 + 5 = 212 for the columns.
    auto underline = [&] {
        // The underline is taken as the last line added; the pair of -1 keeps an empty area from
        // being read through back().
        const std::vector<const ViewItem *> lines = Items(kItemLine);
        return lines.empty() ? std::pair<int, int>{-1, -1}
                             : std::pair<int, int>{lines.back()->x1, lines.back()->y0};
    };
    Clear_View_Area(area);
    Draw_Factor_Table_Head(10, 60, &table);
    EXPECT_EQ(underline(), (std::pair<int, int>{10 + 212, 51}));
    EXPECT_EQ(widgetFontFlags, kDialogFont);
    Clear_View_Area(area);
    Draw_Factor_Head(10, 60, table.count, table.columns);
    EXPECT_EQ(underline(), (std::pair<int, int>{10 + 212, 51}));
    Clear_View_Area(area);
    Draw_Factor_Head(10, 60, 0, table.columns);
    EXPECT_TRUE(Items(kItemLine).empty()) << "no column, no underline";
    Free_Factor_Table(&table);
    EXPECT_EQ(table.columns, nullptr);
    // Columns of the caller's own: the table uses them, emptied.
    FactorColumn *own = nullptr;
    // The table is set up again after being freed, this time with the array also handed out
    // through own. Both pointers lead to the same columns, so what is appended through the table
    // shows up in own.
    Init_Factor_Columns(&table, 2, &own);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(table.columns, own);
    EXPECT_EQ(table.count, 0);
    Append_Factor_Column(&table, "Schnee", "\xE2", "S", "", 6, 63, 5);
    EXPECT_STREQ(own[0].name, "Schnee");
    Free_Factor_Table(&table);
}

} // namespace

namespace {

using kvo::test::WidgetTest;

// A click does not write the caller's int directly. It sets a cell that the item points to, and
// the next Begin_Widget_Area passes the value on, so the int changes between two builds and not in
// the middle of one.
TEST_F(WidgetTest, LinkClicksReachTheIntAtTheNextBuild) {
    int target = 0, on = 1;
    Add_Link_Label(10, 40, "-> weiter", 7, &target, &on);
    const ViewItem *click = Last_Item();
    ASSERT_EQ(click->type, kItemClickArea);
    EXPECT_EQ(click->x0, 10);
    // The area begins 10 above the baseline of 40, so that the text itself can be clicked.
    EXPECT_EQ(click->y0, 30);
    *click->clickTarget = click->clickValue; // what the event loop does on a click
    EXPECT_EQ(target, 0);
    Begin_Widget_Area(area);
    EXPECT_EQ(target, 7);
    // Set to 0 to show that the second build has nothing left to deliver; a click still pending
    // would bring the 7 back.
    target = 0;
    Begin_Widget_Area(area);
    EXPECT_EQ(target, 0) << "a click is handed on once";
    int off = 0;
    Clear_View_Area(area);
    Add_Link_Label(10, 40, "-> weiter", 7, &target, &off);
    EXPECT_EQ(Items(kItemClickArea).size(), 0u) << "no click area while disabled";
}

} // namespace
