// Graphic texts: records 2, 3, 9, 10 and 14, the anchor codes, the plot text
// entity, texts made safe for their field, and the framed and circled labels.
#include <cmath>
#include <string>

#include "graphics_support.h"
#include "host/base/cp850.h"

namespace kvo::test {
namespace {

using GraphicTextTest = GraphicsTest;
// Angles are set in radians in graphicState, while the 14 records and the plot entities carry
// degrees.
const double kPi = std::acos(-1.0);

// The record code is a sum: vertical 2, 4 and 0 give 224, 208 and 200, and horizontal 3, 4 and 1
// add 1, 2 and 4, so (4, 4) gives 208 + 2 = 210. An unknown anchor falls back to 224 or 1 on its
// own, so (0, 9) still gives 201. The plot alignment has no such split: one unknown anchor is
// enough for 5.
TEST_F(GraphicTextTest, AnchorsGiveTheRecordCodeAndThePlotAlignment) {
    const struct {
        int vertical, horizontal, code, plot;
    } cases[] = {
        {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, // bottom row
        {4, 3, 209, 4}, {4, 4, 210, 5}, {4, 1, 212, 6}, // middle row
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, // top row
        {7, 9, 225, 5}, {0, 9, 201, 5}, {5, 4, 226, 5}, // unknown anchors
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Get_Text_Alignment_Code(c.vertical, c.horizontal), c.code)
            << c.vertical << " " << c.horizontal;
        EXPECT_EQ(Get_Plot_Text_Alignment(c.vertical, c.horizontal), c.plot)
            << c.vertical << " " << c.horizontal;
    }
}

TEST_F(GraphicTextTest, AlignedTextInTheListAndThePlot) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    // One draw call feeds both outputs. Record 9 holds the point twice, then the code for anchors
    // (2, 3); the plot entity holds the point once, with alignment 7.
    Draw_Graphic_Text_Aligned(0, 0, 2, 3, "Maßstab 1:%.1lf"_cp, 20.0);
    EXPECT_EQ(Take_List(), " 9 0.000000 0.000000 0.000000 0.000000 225 «Maßstab 1:20.0»\n"_cp);
    // 14 characters (ß is one byte) plus one.
    EXPECT_EQ(Entities(Close_Test_Plot()),
              "-text / 1 15 0 2 1 7 0.000000 0.000000 0.000000 1.2 0. 0.\n    «Maßstab 1:20.0»\n"_cp);
}

TEST_F(GraphicTextTest, TurnedTextsShareOneSenseOfRotationInListAndPlot) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    graphicState.textAngle = kPi / 2;
    // Drawn before the rotation is set, so A stands at the plain 90 degrees. textAngle stays in
    // force afterwards, which is why B starts from 90 and not from 0.
    Draw_Graphic_Text_Rotated(2, 1, "A");
    // A block turned by 30 degrees: the text stands at 90 - 30 = 60 degrees on both sides.
    graphicState.rotation = kPi / 6;
    Draw_Graphic_Text_Point(0, 0, "B");
    const std::vector<std::string> lines = Lines(Take_List());
    // Fatal on purpose: the checks below index up to 3 and would read past the end of a shorter
    // vector. Two texts give four lines, as a 14 record with the angle precedes each text.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 14 90.000000 0");
    EXPECT_EQ(lines[1], " 10 2.000000 1.000000 2.000000 1.000000 210 «A»"_cp);
    EXPECT_EQ(lines[2], " 14 60.000000 0");
    EXPECT_EQ(lines[3], " 3 0.000000 0.000000 «B»"_cp);
    EXPECT_EQ(Entities(Close_Test_Plot()),
              "-text / 1 2 0 2 1 5 2.000000 1.000000 90.000000 1.2 0. 0.\n    «A»\n"
              "-text / 1 2 0 2 1 7 0.000000 0.000000 60.000000 1.2 0. 0.\n    «B»\n"_cp);
}

TEST_F(GraphicTextTest, FixedCodeTextsAndTheirPlotForms) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Set_Plot_Font(4);
    Draw_Graphic_Text_Plain(1, 2, "p");
    Draw_Graphic_Text_Centred(1, 2, "c");
    Draw_Graphic_Text_Code_212(1, 2, "r");
    Draw_Graphic_Text_Code_226(1, 2, "b");
    Draw_Graphic_Text_Code_202(1, 2, "t");
    // Code 466 is the upright form: its plot entity has the alignment 5 of centred text, but the
    // angle 90 where the forms checked before it have 0.
    Draw_Graphic_Text_Code_466(1, 2, "v");
    EXPECT_EQ(Take_List(), " 2 1.000000 2.000000 «p»\n"
                           " 9 1.000000 2.000000 1.000000 2.000000 210 «c»\n"
                           " 9 1.000000 2.000000 1.000000 2.000000 212 «r»\n"
                           " 9 1.000000 2.000000 1.000000 2.000000 226 «b»\n"
                           " 9 1.000000 2.000000 1.000000 2.000000 202 «t»\n"
                           " 9 1.000000 2.000000 1.000000 2.000000 466 «v»\n"_cp);
    const std::string entities = Entities(Close_Test_Plot());
    // Alignment 7 belongs to the plain text, 6 to code 212 and 2 to code 202. The 4 is the font
    // set above, and the 2 before it is the length, one character plus one.
    EXPECT_NE(entities.find("-text / 1 2 4 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n"), std::string::npos);
    EXPECT_NE(entities.find("-text / 1 2 4 2 1 6 1.000000 2.000000 0. 1.2 0. 0.\n"), std::string::npos);
    EXPECT_NE(entities.find("-text / 1 2 4 2 1 2 1.000000 2.000000 0. 1.2 0. 0.\n"), std::string::npos);
    EXPECT_NE(entities.find("-text / 1 2 4 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    «v»\n"_cp),
              std::string::npos);
}

TEST_F(GraphicTextTest, TextsAreCutAndKeptInsideTheirField) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    const std::string longText(300, 'x');
    Draw_Graphic_Text_Aligned(0, 0, 4, 4, "%s", longText.c_str());
    const std::string record = Take_List();
    EXPECT_NE(record.find("«"_cp + std::string(254, 'x') + "»\n"_cp), std::string::npos);
    EXPECT_EQ(record.find(std::string(255, 'x')), std::string::npos);
    // A » would end the field early and a line break would end the record.
    Draw_Graphic_Text_Plain(0, 0, "a»b\nc"_cp);
    // The » becomes > and the line break a blank, one byte for one byte, so the text keeps its
    // length.
    EXPECT_EQ(Take_List(), " 2 0.000000 0.000000 «a>b c»\n"_cp);
    const std::string entities = Entities(Close_Test_Plot());
    // 255 is the cut length of 254 plus one: the plot counts the text after the cut, not the 300
    // characters passed in.
    EXPECT_NE(entities.find("-text / 1 255 0 2 1 5 "), std::string::npos);
    EXPECT_NE(entities.find("    «a>b c»\n"_cp), std::string::npos);
}

TEST_F(GraphicTextTest, PlotTextIsMirroredInADownwardWindow) {
    Begin_Oli_Graphic(list_, 0, 30, 20, 0, 1, 1, 0.0, nullptr);
    Take_List();
    Open_Test_Plot(0, 30, 20, 0);
    Draw_Graphic_Text_Centred(2, 5, "m");
    EXPECT_EQ(Take_List(), " 9 2.000000 5.000000 2.000000 5.000000 210 «m»\n"_cp);
    // The list keeps y = 5 as given, while the plot measures it from the other end of the window
    // that runs from 30 down to 0: 30 - 5 = 25. The text angle stays 0.
    EXPECT_NE(Entities(Close_Test_Plot()).find(" 5 2.000000 25.000000 0. "), std::string::npos);
}

TEST_F(GraphicTextTest, FramedLabelIsAWhiteBoxSizedByTheText) {
    Begin_Plain_Block();
    // One character of 0.2 cm at scale 1: half height 0.8 * 0.2 = 0.16, half width 1 * 0.16.
    Draw_Framed_Graphic_Label("A", 0, 0, 0.2, 1.0);
    EXPECT_EQ(Take_List(), " 30\n 52\n 20  0\n 24  -0.160000 -0.160000 0.160000 0.160000\n"
                           " 1  -0.160000 -0.160000 -0.160000 0.160000\n"
                           " 1  -0.160000 0.160000 0.160000 0.160000\n"
                           " 1  0.160000 0.160000 0.160000 -0.160000\n"
                           " 1  0.160000 -0.160000 -0.160000 -0.160000\n"
                           " 14 0.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 210 «A»\n 31\n 53\n"_cp);
    // Three characters: half width 0.8 * 3 * 0.16 = 0.384. The number label takes the y scale.
    Draw_Framed_Number_Label(0, 0, 0.2, 123);
    const std::vector<std::string> lines = Lines(Take_List());
    // The number label puts a 13 record in front, so its 24 record stands at index 4, where the
    // plain label has it at index 3. The formatted label starts with a 4 record instead.
    EXPECT_EQ(lines[0], " 13 0.200000");
    EXPECT_EQ(lines[4], " 24  -0.384000 -0.160000 0.384000 0.160000");
    Draw_Framed_Graphic_Label("", 0, 0, 0.2, 1.0); // no width: the box collapses to its vertical sides
    EXPECT_EQ(Lines(Take_List())[3], " 24  0.000000 -0.160000 0.000000 0.160000");
    Draw_Framed_Label_Formatted(0, 0, 0.2, 1.0, "%d", 5);
    EXPECT_EQ(Lines(Take_List())[0], " 4 2");
}

TEST_F(GraphicTextTest, CircledLabelDiameterFollowsTheTextLength) {
    Begin_Plain_Block();
    // One character: 1 * 1.52 * 0.2 * 1.5 = 0.456, so the radius 0.228.
    Draw_Circled_Number_Label(0, 0, 0.2, 1.0, 7);
    std::vector<std::string> lines = Lines(Take_List());
    EXPECT_EQ(lines[2], " 38 0   0");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines[4], " 4 2");
    // These 24 characters end after the first point of the circle, (radius, 0); the rest of the
    // record is not compared.
    EXPECT_EQ(lines[5].substr(0, 24), " 18 32 0.228000 0.000000");
    // Counted from the end, because two more records follow the text.
    EXPECT_EQ(lines[lines.size() - 3], " 10 0.000000 0.000000 0.000000 0.000000 210 «7»"_cp);
    // Two characters: 2 * 1.52 * 0.2 = 0.608.
    Draw_Circled_Label_Formatted(0, 0, 0.2, 1.0, "%s", "12");
    lines = Lines(Take_List());
    // The factor 1.5 of the single character is gone here, so the radius is 0.608 / 2 = 0.304 and
    // the circle grows by a third instead of doubling.
    EXPECT_EQ(lines[5].substr(0, 24), " 18 32 0.304000 0.000000");
}

} // namespace
} // namespace kvo::test
