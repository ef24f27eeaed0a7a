// The drawing colour table, its role words and the coloured primitives:
// coloured line, circle, thick line, circular segment, polygon ring, bar label.
#include <string>

#include "graphics_support.h"
#include "host/base/cp850.h"

namespace kvo::test {
namespace {

using ColourTableTest = GraphicsTest;

// The hook is a plain function, so the value it receives is left here for the test to read. The
// start value -1 differs from the 7 sent below, so an uncalled hook shows up.
int hookValue = -1;
void Remember_Hook_Value(int value) { hookValue = value; }

TEST_F(ColourTableTest, SlotsAndRoleWordsAfterInitialisation) {
    Init_Plot_Colour_Table();
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(Get_Colour_Slot(20, &r, &g, &b), 0);
    // The channels are packed as three decimal digits each, 171, 12 and 36 here, so one comparison
    // covers all three and a failure prints them together.
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 171012036);
    EXPECT_EQ(Get_Colour_Slot(7, &r, &g, &b), 0);
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 30030150);
    EXPECT_EQ(Get_Colour_Slot(25, &r, &g, &b), 1); // unset
    // The variables still held 30, 30 and 150 from slot 7, so a sum of 0 shows that the failed
    // lookup also writes its outputs.
    EXPECT_EQ(r + g + b, 0);
    // Channels the caller does not want may be passed as null.
    EXPECT_EQ(Get_Colour_Slot(30, &r, nullptr, nullptr), 1);
    EXPECT_EQ(colourRoleSlots[0], 20);
    EXPECT_EQ(colourRoleSlots[17], 3);
    EXPECT_EQ(colourRoleSlots[kBarLabelColourRole], 0);
    EXPECT_EQ(colourRoleSlots[24], 59);
    EXPECT_EQ(colourRoleSlots[27], 34);
    Set_Colour_Role_Slots(5, 6);
    EXPECT_EQ(colourRoleSlots[19], 5);
    EXPECT_EQ(colourRoleSlots[23], 6);

    Begin_Plain_Block();
    // Neither 25, which is unset, nor 40 leaves a record. The list below holds the colour of slot
    // 20 alone.
    Set_Line_Colour_Slot(25);
    Set_Line_Colour_Slot(40);
    Set_Line_Colour_Slot(20);
    EXPECT_EQ(Take_List(), "50 171 12 36\n");

    Set_Palette_Host_Colour_Hook(Remember_Hook_Value);
    Set_Palette_Host_Colour(7);
    EXPECT_EQ(hookValue, 7);
    EXPECT_EQ(Get_Palette_Host_Colour(), 7);
}

TEST_F(ColourTableTest, ColourLineIsOneGroupOrNothing) {
    Begin_Plain_Block();
    // The last two arguments are the colour slot and the pen. A -1 in either drops the whole line,
    // so no empty group remains in the list.
    Draw_Colour_Line(0, 0, 1, 1, -1, 2);
    Draw_Colour_Line(0, 0, 1, 1, 3, -1);
    EXPECT_EQ(Take_List(), "");
    Draw_Colour_Line(0, 0, 1, 1, 3, 2);
    EXPECT_EQ(Take_List(),
              " 30\n 52\n50 255 100 100\n 4 2\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");
}

TEST_F(ColourTableTest, CircleWithFillAndOutline) {
    Begin_Plain_Block();
    // After the radius come fill slot 15 and pattern 34, then pen 1 and line slot 0. Pen and slot
    // stand in the opposite order to Draw_Colour_Line.
    Draw_Circle(0, 0, 1, 15, 34, 1, 0);
    std::vector<std::string> lines = Lines(Take_List());
    ASSERT_EQ(lines.size(), 2u + 3u + 2u + 32u + 2u); // group, fill, pen and colour, arc, group end
    EXPECT_EQ(lines[2], "50 224 224 224");
    EXPECT_EQ(lines[3], " 20  34");
    EXPECT_EQ(lines[4].substr(0, 24), " 18 32 1.000000 0.000000"); // diameter 2
    EXPECT_EQ(lines[5], " 4 1");
    EXPECT_EQ(lines[6], "50 0 0 0");
    // Neither fill nor pen: the outline arc alone.
    Draw_Circle(0, 0, 1, -1, 0, -1, 0);
    lines = Lines(Take_List());
    EXPECT_EQ(lines.size(), 2u + 32u + 2u);
    // Index 2 follows the two group records directly, so no colour, pattern or pen is written
    // before the arc.
    EXPECT_EQ(lines[2].substr(0, 3), " 1 ");
}

TEST_F(ColourTableTest, ThickLineIsAQuadrangleOrAPlainLine) {
    Begin_Plain_Block();
    Draw_Thick_Line(0, 0, 10, 0, 2, 0); // corners 1 to the left, then 1 to the right
    Expect_Values(Take_List(), {4, 0, 1, 10, 1, 10, -1, 0, -1});
    Draw_Thick_Line(0, 0, 10, 0, 0.005, 0);
    EXPECT_EQ(Take_List(), " 1  0.000000 0.000000 10.000000 0.000000\n");
    // With 1 as the last argument even a width of 2 gives a single plain line.
    Draw_Thick_Line(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 1 "), 1);
    // With filling switched off the wide line vanishes altogether; it does not fall back to the
    // plain line.
    Set_Graphic_Fill_Patterns(0);
    Draw_Thick_Line(0, 0, 10, 0, 2, 0);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(ColourTableTest, CircularSegmentSnapsToItsGrid) {
    Begin_Plain_Block();
    // 0 over 90 degrees: grid points k = 0 .. 8, the angle 0 on the negative x side.
    Draw_Circular_Segment(0, 0, 1, 0, 90, 15, 34, 0, 0.001, 0);
    std::vector<std::string> lines = Lines(Take_List());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].substr(0, 5), " 18 9");
    // The count comes first in v, so point k has its x at 1 + 2k and its y at 2 + 2k. Point 8 thus
    // has its y at index 18.
    std::vector<double> v = Values(lines[4]);
    EXPECT_NEAR(v[1], -1.0, 1e-9);
    EXPECT_NEAR(v[2], 0.0, 1e-9);
    EXPECT_NEAR(v[1 + 2 * 8 + 1], 1.0, 1e-9); // 90 degrees above the centre
    EXPECT_EQ(lines[6], " 20  64");
    int pieces = 0;
    for (const std::string &l : lines)
        pieces += l.rfind(" 1 ", 0) == 0;
    EXPECT_EQ(pieces, 8); // the chord is not drawn; width 0.001 gives plain lines
    // 4 over 10 degrees: 4/11.25 = 0.36 gives 0, 14/11.25 = 1.24 gives 1.
    Draw_Circular_Segment(0, 0, 1, 4, 10, 15, 34, -1, 0, 0);
    lines = Lines(Take_List());
    // Two points, k = 0 and k = 1, remain: the requested 4 to 14 degrees is drawn as 0 to 11.25
    // degrees.
    EXPECT_EQ(lines[4].substr(0, 5), " 18 2");
    // A sweep this small is dropped before the group is opened, so the list stays empty.
    Draw_Circular_Segment(0, 0, 1, 4, 0.0005, 15, 34, 0, 0, 0);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(ColourTableTest, RegularPolygonWithAndWithoutHole) {
    Begin_Plain_Block();
    Draw_Regular_Polygon_Ring(0, 0, 2, 1, 4, 15, 34, 0, 0);
    std::string list = Take_List();
    // The hole joined by a cut: 4 corners, the first again, (1, 0), 3 inner corners, (1, 0).
    EXPECT_NE(list.find(" 18 10 "), std::string::npos);
    // Four outer and four inner edges are outlined. The cut that joins the two rings in the filled
    // polygon gets no line.
    EXPECT_EQ(Count_Lines_Starting(list, " 1 "), 8);
    Draw_Regular_Polygon_Ring(0, 0, 2, 0, 4, 15, 34, 0, -1); // no line slot: no outline
    list = Take_List();
    EXPECT_NE(list.find(" 18 4 "), std::string::npos);
    EXPECT_EQ(Count_Lines_Starting(list, " 1 "), 0);
    // Three refused calls share one check: 65 corners, no fill slot, and -1 in both last
    // arguments. The call above shows that -1 in the last argument alone is accepted.
    Draw_Regular_Polygon_Ring(0, 0, 2, 1, 65, 15, 34, 0, 0);
    Draw_Regular_Polygon_Ring(0, 0, 2, 1, 4, -1, 34, 0, 0);
    Draw_Regular_Polygon_Ring(0, 0, 2, 1, 4, 15, 34, -1, -1);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(ColourTableTest, BarLabelTexts) {
    const struct {
        // A count of 0 leaves the number out of the text, while -1 empties the text but still
        // writes its record.
        int count;
        // The diameter is printed in millimetres and also decides the decimals of the spacing: 1.2
        // with 15 gives 12/15, but 1.25 with 15 gives 12.5/15.0. A spacing of 0 drops the slash
        // and what follows.
        double diameter, spacing; // cm, spacing as given
        const char *text;
        const char *box; // null: no box
    } cases[] = {
        {4, 1.2, 15, "4î12/15", "    "},
        {4, 1.25, 15, "4î12.5/15.0", "     "},
        {4, 1.2, 0, "4î12", "   "},
        {4, 1.25, 0, "4î12.5", "    "},
        {0, 1.2, 20, "î12/20", "   "},
        {0, 1.25, 20, "î12.5/20.0", "    "},
        {-1, 1.2, 0, "", nullptr},
        {4, 1.0449, 0, "4î10.4", "    "}, // 10.449 mm is not within 0.01 of a whole number
        {4, 1.1996, 0, "4î12", "   "},    // 11.996 mm is
    };
    Begin_Plain_Block();
    for (const auto &c : cases) {
        Draw_Bar_Label(0, 0, c.count, c.diameter, c.spacing);
        const std::string list = Take_List();
        // The table texts are UTF-8 and the list is code page 850, where î is one byte instead of
        // two, so they are converted before the search.
        const std::string text = std::string(" 9 0.000000 0.000000 0.000000 0.000000 210 «"_cp) +
                                 kvo::cp850::From_Utf8(c.text) + "»\n"_cp;
        // Searching for the joined records also fixes their order: colour, text, group end, with
        // nothing between them.
        EXPECT_NE(list.find("50 0 0 0\n" + text + " 31\n 53\n"), std::string::npos) << c.text;
        if (c.box != nullptr) {
            EXPECT_NE(list.find(" 13 0.200000\n 30\n"), std::string::npos) << c.text;
            EXPECT_NE(list.find(std::string("210 «"_cp) + c.box + "»\n"_cp), std::string::npos) << c.text;
        } else {
            EXPECT_EQ(list.find(" 13 "), std::string::npos) << c.text;
        }
    }
    // Nothing is written without both count and spacing, or when the diameter is tiny or negative.
    // This differs from a count of -1 above, which still leaves an empty text.
    Draw_Bar_Label(0, 0, 0, 1.2, 0);
    Draw_Bar_Label(0, 0, 4, 0.0005, 15);
    Draw_Bar_Label(0, 0, 4, -1.2, 15);
    EXPECT_EQ(Take_List(), "");
}

TEST_F(ColourTableTest, BarLabelBoxIsSizedByItsBlanks) {
    Begin_Plain_Block();
    // Four blanks at 0.2 cm: half height 0.16, half width 0.8 * 4 * 0.16 = 0.512.
    Draw_Bar_Label(0, 0, 4, 1.2, 15);
    // The number of blanks changes the width only: the five blanks of a 4î12.5/15.0 label would
    // give a half width of 0.8 * 5 * 0.16 = 0.64 at the same height.
    EXPECT_NE(Take_List().find(" 24  -0.512000 -0.160000 0.512000 0.160000\n"), std::string::npos);
}

} // namespace
} // namespace kvo::test
