// The drawing symbols and diagrams: record sequences and positions of a few
// placements, each worked out by hand in its comment.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "graphics_support.h"
#include "host/base/cp850.h"
#include "host/testing.h"

namespace kvo::test {
namespace {

const double kPi = std::acos(-1.0);

class SymbolTest : public GraphicsTest {
  protected:
    // A block 0..20 x 0..10 with the scales given and colour records off, so
    // groups are " 30" / " 31" alone.
    void Block(double xScale = 1, double yScale = 1, bool reversedX = false, bool yDown = false) {
        Begin_Oli_Graphic(list_, reversedX ? 20 : 0, yDown ? 10 : 0, reversedX ? 0 : 20, yDown ? 0 : 10,
                          xScale, yScale, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        Take_List();
    }
    static std::vector<std::string> Starting(const std::string &text, const std::string &prefix) {
        std::vector<std::string> out;
        for (const std::string &l : Lines(text))
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(SymbolTest, AxisCrossLabelsAndItsSwitch) {
    Block();
    Set_Axis_Cross_Switch(0);
    Draw_Axis_Cross(2, 3, "y", "z", 1, 0);
    EXPECT_EQ(Take_List(), "");
    Set_Axis_Cross_Switch(1);
    // t = 0.18, s = 1. First axis to (3, 3); its label t w/2 right of the
    // tip and t above it: (3.09, 3.18). Second axis to (2, 4); 'z╬\Ed' has the
    // index 'Ed': w = 1 + 0.8 * 2, the label point t right and t above the
    // tip (2.18, 4.18); the main text t/4 left of it, the index t/4 lower.
    Draw_Axis_Cross(2, 3, "y", "z\xCE\\Ed", 1, 0);
    EXPECT_EQ(Take_List(), " 30\n 4 4\n 38 0   0\n 20  55\n"
                           " 1  2.000000 3.000000 2.900000 3.000000\n"
                           " 18 3 3.000000 3.000000 2.800000 3.100000 2.800000 2.900000 \n"
                           " 7 0\n 9 3.090000 3.180000 3.090000 3.180000 210 \xAEy\xAF\n"
                           " 1  2.000000 3.000000 2.000000 3.900000\n"
                           " 18 3 2.000000 4.000000 1.900000 3.800000 2.100000 3.800000 \n"
                           " 7 0\n 9 2.135000 4.180000 2.135000 4.180000 212 \xAEz\xAF\n"
                           " 7 3\n 9 2.180000 4.135000 2.180000 4.135000 209 \xAE"
                           "Ed\xAF\n 31\n");
    // Two characters after the mark-up byte: no index.
    Draw_Axis_Cross(0, 0, "N\xCE\\x", "N", 1, 0);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 7 3"), 0);
}

TEST_F(SymbolTest, AxisArrowLengthFollowsTheScaleOfItsDirection) {
    Block(1, 2);
    struct Case {
        double angle, length; // L = size / xScale, / yScale, / maxScale
    };
    const Case cases[] = {{0, 2.0}, {kPi / 2, 1.0}, {kPi / 4, 1.0}};
    for (const Case &c : cases) {
        Draw_Axis_Arrow(0, 0, 2, c.angle, "x");
        // The shaft ends half a head length (gx/2 = 0.2) before the tip; the
        // records are in page cm (y times 2).
        const std::vector<std::string> lines = Starting(Take_List(), " 1 ");
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<double> v = Values(lines[0]);
        const double shaft = c.length - 0.2;
        EXPECT_NEAR(v[2], shaft * std::cos(c.angle), 1e-6) << c.angle;
        EXPECT_NEAR(v[3], 2 * shaft * std::sin(c.angle), 1e-6) << c.angle;
    }
}

TEST_F(SymbolTest, LevelTriangleFollowsTheWindowOrientation) {
    struct Case {
        bool reversedX, yDown;
        double textX, textY, cornerY; // page cm
    };
    // Text at (x - 0.14 sx, y + 0.33 sy), triangle base 0.22 sy above the tip.
    const Case cases[] = {
        {false, false, 4.86, 3.33, 3.22}, {true, false, 5.14, 3.33, 3.22}, {false, true, 4.86, 2.67, 2.78}};
    for (const Case &c : cases) {
        Block(1, 1, c.reversedX, c.yDown);
        Draw_Level_Triangle(5, 3, "+0.00", 0, 1.0);
        const std::string out = Take_List();
        const std::vector<std::string> lines = Lines(out);
        EXPECT_EQ(lines[1], " 20  0"); // not filled, still a fill record and the filled triangle
        ASSERT_EQ(Count_Lines_Starting(out, " 18 3"), 1);
        const std::vector<double> triangle = Values(Starting(out, " 18 ")[0]);
        EXPECT_NEAR(triangle[4], c.cornerY, 1e-6);
        const std::vector<double> text = Values(Starting(out, " 3 ")[0]);
        EXPECT_NEAR(text[0], c.textX, 1e-6);
        EXPECT_NEAR(text[1], c.textY, 1e-6);
    }
}

TEST_F(SymbolTest, SectionLineWithoutTextsAndWithTicksToTheRight) {
    Block();
    Draw_Section_Line(0, 0, 10, 0, 0.3, nullptr, nullptr);
    EXPECT_EQ(Take_List(), " 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
                           " 1  0.000000 0.000000 10.000000 0.000000\n"
                           " 20  64\n 38 0   0\n 13 0.250000\n 8 6\n 31\n");
    // t < 0: the ticks stand right of the direction (below a line drawn to +x),
    // the letters beyond their ends: d = (1 + 0.5) * 0.0925926 = 0.138889.
    Draw_Section_Line(0, 0, 10, 0, -0.3, "A", "B");
    const std::string out = Take_List();
    const std::vector<std::string> lines = Starting(out, " 1 ");
    EXPECT_EQ(lines[0], " 1  0.000000 -0.600000 0.000000 0.000000");
    EXPECT_EQ(lines[2], " 1  10.000000 0.000000 10.000000 -0.600000");
    const std::vector<std::string> texts = Starting(out, " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(Values(texts[0])[1], -0.738889, 1e-6);
    Set_Graphic_Fill_Patterns(0);
    Draw_Section_Line(0, 0, 10, 0, 0.3, "A", "B");
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 18"), 0); // no view arrows
}

TEST_F(SymbolTest, MemberDiagramLabelsEndsAndTurningPoints) {
    Block();
    struct Case {
        std::vector<double> values;
        std::vector<std::string> labels;
        int circles;
    };
    const Case cases[] = {
        {{0, 2, 5, 3, 1}, {"0.00", "5.00", "1.00"}, 1},
        {{4, 1, 3}, {"4.00", "1.00", "3.00"}, 2},
        {{2, 2, 2}, {"2.00", "2.00"}, 0},
    };
    for (const Case &c : cases) {
        MemberDiagram d;
        Init_Member_Diagram(&d, static_cast<int>(c.values.size()));
        d.x2 = 10;
        for (int i = 0; i < d.count; ++i)
            d.stations[i] = 2.5 * i, d.values[i] = c.values[static_cast<std::size_t>(i)];
        Draw_Member_Diagram(&d);
        Free_Member_Diagram_Arrays(&d);
        const std::string out = Take_List();
        std::vector<std::string> labels;
        int circles = 0;
        for (const std::string &l : Starting(out, " 9 ")) {
            const std::string text = l.substr(l.find('\xAE') + 1, l.find('\xAF') - l.find('\xAE') - 1);
            if (text == "+" || text == "-")
                ++circles;
            else
                labels.push_back(text);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(circles, c.circles);
    }
    // flipSide 1: a positive value lies right of the direction (below here),
    // its label 0.3 cm further. A member of 0.09 cm draws nothing.
    MemberDiagram d;
    Init_Member_Diagram(&d, 2);
    d.x2 = 10;
    d.stations[1] = 10;
    d.values[0] = d.values[1] = 1;
    Draw_Member_Diagram(&d);
    EXPECT_NE(Take_List().find(" 9 0.000000 -1.300000 0.000000 -1.300000 210 \xAE"
                               "1.00\xAF"),
              std::string::npos);
    d.x2 = 0.09;
    Draw_Member_Diagram(&d);
    EXPECT_EQ(Take_List(), "");
    MemberDiagram copy;
    Init_Member_Diagram(&copy, 0);
    Copy_Member_Diagram(&copy, &d);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.values[1], 1.0);
    Free_Member_Diagram_Arrays(&copy);
    Free_Member_Diagram_Arrays(&d);
}

TEST_F(SymbolTest, XyDiagramWindowTicksAndEmptyRange) {
    XyDiagram d;
    Init_Xy_Diagram(&d);
    // 5 x 5 cm for 0..100 with 0.5 cm margins: 0.04 cm per unit, the window
    // -12.5 .. 112.5, in cm -0.5 .. 4.5.
    ASSERT_EQ(Begin_Xy_Diagram(list_, &d), 0);
    EXPECT_EQ(Lines(Take_List())[4], "-0.500000 4.500000 -0.500000 4.500000");
    End_Xy_Diagram();
    EXPECT_EQ(Take_List(), " -1\n");
    struct Case {
        double step;
        std::vector<std::string> labels;
    };
    const Case cases[] = {{0.05, {"0.05", "0.10", "0.15"}}, {0.1, {"0.1"}}, {0.5, {"0.5"}}};
    for (const Case &c : cases) {
        Init_Xy_Diagram(&d);
        d.xMax = 0.2;
        d.xStep = c.step;
        if (c.step == 0.1) d.xMax = 0.15;
        if (c.step == 0.5) d.xMax = 0.6;
        Begin_Xy_Diagram(list_, &d);
        std::vector<std::string> labels;
        for (const std::string &l : Starting(Take_List(), " 10 ")) {
            const std::string text = l.substr(l.find('\xAE') + 1, l.find('\xAF') - l.find('\xAE') - 1);
            if (!text.empty()) labels.push_back(text);
        }
        EXPECT_EQ(labels, c.labels) << c.step;
    }
    // Negative ticks at -1 and -2 for xMin -2.5.
    Init_Xy_Diagram(&d);
    d.xMin = -2.5, d.xMax = 2.5, d.xStep = 1;
    Begin_Xy_Diagram(list_, &d);
    EXPECT_EQ(Starting(Take_List(), " 10 ").size(), 2u + 4u); // titles and -1 -2 1 2
    d.xMax = d.xMin + 0.0004;
    EXPECT_EQ(Begin_Xy_Diagram(list_, &d), 1);
    End_Xy_Diagram();
    EXPECT_EQ(Take_List(), "");
    const double x[] = {1, 2}, y[] = {3, 4};
    Write_Quick_Curve_Graphic(list_, 2, x, y, 1, 0, 4, 8);
    EXPECT_EQ(Take_List(), ""); // not while the diagram is invalid
    Init_Xy_Diagram(&d);
    Begin_Xy_Diagram(nullptr, &d);
    // Only positive values: the origin at the lower left, 1 cm round it.
    Write_Quick_Curve_Graphic(list_, 2, x, y, 1, 0, 4, 8);
    EXPECT_EQ(Take_List(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 5.000000 -1.000000 9.000000\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n 1  0.000000 0.000000 0.000000 8.000000\n"
              " 1  2.000000 6.000000 4.000000 8.000000\n -1\n");
    const double flat[] = {0, 0};
    Write_Quick_Curve_Graphic(list_, 2, x, flat, 1, 0, 4, 8);
    EXPECT_EQ(Take_List(), ""); // no y range: no infinite scale
}

TEST_F(SymbolTest, ValueDiagramStepsAndItsBoundaries) {
    struct Case {
        double R, step;
        int decimals;
    };
    const Case cases[] = {{0.05, 0.02, 2}, {1, 0.5, 1}, {1.5, 0.7, 1}, {5, 2, 0},
                          {10, 5, 0},      {50, 20, 0}, {500, 200, 0}};
    for (const Case &c : cases) {
        int decimals = -1;
        EXPECT_NEAR(Value_Diagram_Tick_Step(c.R, &decimals), c.step, 1e-12) << c.R;
        EXPECT_EQ(decimals, c.decimals) << c.R;
    }
    Begin_Oli_Graphic(list_, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Take_List();
    std::vector<double> st(101), v(101, 1.0);
    for (int i = 0; i < 101; ++i)
        st[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(Draw_Value_Diagram(0, 0, 5, 5, st.data(), v.data(), 1, "s", "", 0.3), 0);
    EXPECT_EQ(Draw_Value_Diagram(0, 0, 5, 5, st.data(), v.data(), 101, "s", "", 0.3), 0);
    EXPECT_EQ(Take_List(), "");
    EXPECT_EQ(Draw_Value_Diagram(0, 0, 5, 5, st.data(), v.data(), 100, "s", "", 0.3), 1);
    Take_List();
    // Equal values: the ends count as 0 for the drawing, R = 3; the caller's
    // values stay as they were.
    const double equal[] = {3, 3, 3}, stations[] = {0, 1, 2};
    EXPECT_EQ(Draw_Value_Diagram(0, 0, 5, 5, stations, equal, 3, "s", "", 0.3), 1);
    EXPECT_EQ(equal[0], 3.0);
    EXPECT_EQ(equal[2], 3.0);
    // x0 = 0 + 0.3 - 0.04 = 0.26: the closing points lie on it.
    EXPECT_NE(Take_List().find(" 18 5 0.260000 0.000000 0.260000 0.000000"), std::string::npos);
    // Mixed -4 .. 6: R = 10, step 5; "0" at the zero line, one positive tick.
    const double mixed[] = {-4, 6};
    const double two[] = {0, 1};
    EXPECT_EQ(Draw_Value_Diagram(0, 0, 5, 5, two, mixed, 2, "s", "", 0.3), 1);
    std::vector<std::string> labels;
    for (const std::string &l : Starting(Take_List(), " 10 ")) {
        const std::string text = l.substr(l.find('\xAE') + 1, l.find('\xAF') - l.find('\xAE') - 1);
        labels.push_back(text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "5", "s"}));
}

TEST_F(SymbolTest, LoadArrowCounts) {
    Block();
    Draw_Uniform_Line_Load(3, 3, 3, 5, 1, 0.25, "q");
    EXPECT_EQ(Take_List(), ""); // a vertical line
    // 1 cm on the page: count 5, six arrows each in a group of its own.
    Draw_Uniform_Line_Load(1, 1, 2, 1, 0.5, 0.25, "");
    std::string out = Take_List();
    EXPECT_EQ(Count_Lines_Starting(out, " 30"), 7);
    EXPECT_EQ(Count_Lines_Starting(out, " 18 3"), 6);
    Draw_Uniform_Line_Load(2, 1, 1, 1, 0.5, 0.25, "");
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 18 3"), 3); // backwards: count 2
    Draw_Vertical_Point_Load(5, 5, 2, "");
    out = Take_List();
    EXPECT_EQ(Count_Lines_Starting(out, " 13"), 0);
    // Tip (5, 5), tail (5, 7), the head base 0.15 L above the tip.
    EXPECT_NE(out.find(" 1  5.000000 5.300000 5.000000 7.000000\n"), std::string::npos);
    Block(1, 1, false, true);
    Draw_Vertical_Point_Load(5, 5, 2, "");
    EXPECT_NE(Take_List().find(" 1  5.000000 4.700000 5.000000 3.000000\n"), std::string::npos);
    // 0.0033 per unit over 900 units: count 3; the arrows end where q reaches 0.
    Draw_Member_Axial_Load(0, 0, 900, 0, 1, 0);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 30"), 3);
    Draw_Member_Axial_Load(0, 0, 900, 0, 0, 0);
    EXPECT_EQ(Take_List(), " 1  0.000000 0.000000 900.000000 0.000000\n");
    // A negative q puts the tails right of the member and a negative head length.
    Draw_Member_Horizontal_Load(0, 0, 0, 100, -2, -2);
    out = Take_List();
    EXPECT_NE(out.find(" 1  2.000000 0.000000 2.000000 100.000000\n"), std::string::npos);
}

TEST_F(SymbolTest, TrapezoidalLoadIsDrawnWithYNegated) {
    Block(0.5, 0.5); // 2 cm a unit... 0.5 cm per unit: 8 units are 4 cm, count int(0.5 * 0.5 * 8) = 2
    Draw_Trapezoidal_Line_Load(0, -1, 8, -1, 1, 3, 0.25, "q");
    const std::string out = Take_List();
    EXPECT_EQ(Count_Lines_Starting(out, " 18 3"), 3);
    // Base line at -y = 1 and top line from 1 + 1 to 1 + 3 (records in cm, times 0.5).
    EXPECT_NE(out.find(" 1  0.000000 0.500000 4.000000 0.500000\n 1  0.000000 1.000000 4.000000 2.000000\n"),
              std::string::npos)
        << out;
}

TEST_F(SymbolTest, SupportsAndGround) {
    Block();
    Draw_Support_Triangle(5, 5, 0, 64, 0, 0, 1);
    EXPECT_EQ(Take_List(),
              " 30\n 20  64\n 18 3 5.000000 5.000000 5.080000 4.850000 4.920000 4.850000 \n"
              " 6 0.015000\n 1  5.000000 5.000000 5.080000 4.850000\n"
              " 1  5.080000 4.850000 4.920000 4.850000\n 1  5.000000 5.000000 4.920000 4.850000\n 31\n");
    Block(1, 1, true);
    Draw_Support_Triangle(5, 5, 0, 64, 1, 1, 1);
    const std::string out = Take_List();
    EXPECT_NE(out.find(" 18 3 5.000000 5.000000 4.920000 4.850000 5.080000 4.850000 \n"), std::string::npos);
    EXPECT_NE(out.find(" 20  0\n"), std::string::npos); // the hinge, centred on the point
    Draw_Ground_Hatch(5, 5, 0, 1);
    EXPECT_EQ(Count_Lines_Starting(Take_List(), " 1 "), 7);
    Draw_Hatched_Band(0, 0, 10, 0, 1, 4);
    EXPECT_EQ(Take_List(),
              " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
              " 18 4 10.000000 0.000000 0.000000 0.000000 0.000000 0.000000 10.000000 0.000000 \n 31\n");
}

TEST_F(SymbolTest, HatchedBandStrokesGoToThePlotFileOnly) {
    Block();
    Open_Test_Plot(0, 0, 20, 10);
    Draw_Hatched_Band(0, 0, 4, 0, 1, 0);
    const std::string list = Take_List();
    EXPECT_EQ(Count_Lines_Starting(list, " 18 4"), 1);
    const std::string plot = Entities(Close_Test_Plot());
    EXPECT_GT(Count_Lines_Starting(plot, "-line"), 0);
    EXPECT_EQ(Count_Lines_Starting(plot, "-area"), 0); // the band's area is the print list's
}

TEST_F(SymbolTest, TypedSymbols) {
    Block();
    Draw_Typed_Symbol(0, 8, 1, 0, 0, 0);
    EXPECT_EQ(Take_List(), " 30\n 6 0.020000\n 31\n");
    Draw_Typed_Symbol(0, -1, 1, 0, 0, 0);
    EXPECT_EQ(Take_List(), " 30\n 6 0.020000\n 31\n");
    Set_Graphic_Fill_Patterns(0);
    Draw_Typed_Symbol(0, 0, 2, 10, 5, 0);
    std::string out = Take_List();
    EXPECT_EQ(Count_Lines_Starting(out, " 20  0"), 4);
    EXPECT_EQ(Count_Lines_Starting(out, " 18"), 0);
    EXPECT_NE(out.find(" 38 4 0.28 0.05 0.04 0.05 0\n 1  3.000000 5.000000 8.000000 5.000000\n"),
              std::string::npos);
    Set_Graphic_Fill_Patterns(1);
    Draw_Typed_Symbol(0, 3, 2, 10, 5, 0);
    out = Take_List();
    EXPECT_NE(out.find(" 20  43\n 18 6 10.866000 4.500000"), std::string::npos) << out;
    EXPECT_NE(out.find(" 20  1\n 18 6 10.432000 4.750000"), std::string::npos) << out;
    // Type 5 with l = 0: from x - a/2 to x + a/2, ticks at x -+ a/4.
    Draw_Typed_Symbol(0, 5, 2, 10, 5, 0);
    EXPECT_EQ(Starting(Take_List(), " 1 "),
              (std::vector<std::string>{" 1  9.000000 5.000000 11.000000 5.000000",
                                        " 1  9.500000 4.500000 9.500000 5.500000",
                                        " 1  10.500000 4.500000 10.500000 5.500000"}));
}

TEST_F(SymbolTest, TypedSymbolRestoresThePlotSelectors) {
    Block();
    Open_Test_Plot(0, 0, 20, 10);
    Set_Plot_Pen(2);
    Set_Plot_Filling(1);
    Set_Plot_Line_Type(1);
    for (int type = 0; type < 8; ++type) {
        Draw_Typed_Symbol(0, type, 2, 10, 5, 1);
        EXPECT_EQ(plotState.pen, 2) << type;
        EXPECT_EQ(plotState.filling, 1) << type;
        EXPECT_EQ(plotState.lineType, 1) << type;
    }
    Close_Test_Plot();
}

TEST_F(SymbolTest, BarMarkLabel) {
    Block();
    Draw_Bar_Mark_Label(0, 0, 3, 3.99, 0.1, 2, 4, 12.5, 16.08, 0.03, 2, 3);
    EXPECT_EQ(Take_List(), ""); // shorter than 5
    // A horizontal bar of 10: texts 1.6 s and 4.8 s above, 1.6 s and 4 s below the middle.
    Draw_Bar_Mark_Label(0, 0, 10, 0, 0.1, 2, 4, 12.5, 16.08, 0.03, 2, 3);
    const std::string out = Take_List();
    const std::vector<std::string> texts = Starting(out, " 10 ");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], " 10 5.000000 0.160000 5.000000 0.160000 210 \xAE"
                        "16.08 cm\xFD\xAF");
    EXPECT_EQ(texts[1], " 10 5.000000 0.480000 5.000000 0.480000 210 \xAE   16/12.5\xAF");
    EXPECT_EQ(texts[2], " 10 5.000000 -0.160000 5.000000 -0.160000 210 \xAE"
                        "C=3cm V=2\xAF");
    EXPECT_EQ(texts[3], " 10 5.000000 -0.400000 5.000000 -0.400000 210 \xAE"
                        "BSt 500S Nr. 3\xAF");
    EXPECT_NE(out.find(" 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
    // (0, 0) to (3, 4) is 5 long; indices outside their tables print "???".
    Draw_Bar_Mark_Label(0, 0, 3, 4, 0.1, 3, 10, 10, 1, 0.03, 2, 0);
    const std::string odd = Take_List();
    EXPECT_NE(odd.find("\xAE   ???"
                       "/10.0\xAF"),
              std::string::npos);
    EXPECT_NE(odd.find("\xAE???\xAF"), std::string::npos);
}

TEST_F(SymbolTest, LeaderLabels) {
    Block();
    // A text of blanks is empty: the underline is h long, the leader goes to x2.
    Draw_Leader_Label(0, 0, 2, 2, 0.5, "%s", "   ");
    std::vector<std::string> lines = Starting(Take_List(), " 1 ");
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 2.000000 2.000000");
    EXPECT_EQ(lines[1], " 1  2.000000 2.000000 2.500000 2.000000");
    Draw_Leader_Label_Flag(0, 0, 2, 2, 1, 0.5, "%s", "   ");
    const std::string flag = Take_List();
    EXPECT_EQ(Starting(flag, " 1 ")[1], " 1  2.000000 2.000000 2.820000 2.000000");
    EXPECT_NE(flag.find(" 20  1\n 4 2\n 31\n"), std::string::npos); // no flag, no outline
    // A percent sign is drawn as it is; equal distances go to x2.
    Draw_Leader_Label(2.25, 0, 2, 0, 0.25, "%s", "5 %");
    const std::string out = Take_List();
    EXPECT_NE(out.find("\xAE"
                       "5 %\xAF"),
              std::string::npos);
    EXPECT_NE(out.find(" 1  2.250000 0.000000 2.000000 0.000000\n"), std::string::npos);
}

TEST_F(SymbolTest, FillPatternSheetInTheViewer) {
    Set_Data_File_Prefix(dir_.file("POS").c_str());
    Show_Fill_Pattern_Sample();
    ASSERT_EQ(kvo::host::Host_Log().viewedPrintLists, (std::vector<std::string>{dir_.file("POS.TMP")}));
    EXPECT_NE(Read_File(dir_.file("POS.TMP"))
                  .find("\xAE"
                        "64\xAF"),
              std::string::npos);
}

TEST_F(SymbolTest, ScaleChoiceAndFillPatternSheet) {
    const double denominators[] = {10, 20, 50};
    // 10 x 10 cm for a drawing of 300 x 100: k = 1/30 fits 1:50 only.
    EXPECT_EQ(Choose_Graphic_Scale(10, 10, 300, 100, 3, denominators), 2);
    EXPECT_EQ(Choose_Graphic_Scale(10, 10, 50, 50, 3, denominators), 0);
    kvo::host::Reset_Host();
    EXPECT_EQ(Choose_Graphic_Scale(10, 10, 300, 100, 0, denominators), -1);
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    Write_Fill_Pattern_Sample(list_);
    const std::string out = Take_List();
    EXPECT_NE(out.find("\xCE"
                       "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"),
              std::string::npos);
    EXPECT_NE(out.find("0.000000 15.000000 26.000000 0.000000\n"), std::string::npos);
    // 65 cells of six to a row: 64 is the fifth cell of the eleventh row.
    EXPECT_NE(out.find(" 9 11.250000 21.000000 11.250000 21.000000 210 \xAE"
                       "64\xAF\n -1\n"),
              std::string::npos)
        << out.substr(out.size() - 200);
}

} // namespace
} // namespace kvo::test
