// The stress-strain diagram of a law as an XY-plot block of the print list.
#include "section/stress_diagram.h"

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Print(const ConcreteLaw *concrete, const SteelLaw *steel, double from, double to) {
    std::FILE *f = std::tmpfile();
    Print_Stress_Strain_Diagram(f, 16.0, 8.0, 0, 0, concrete, steel, "B500", from, to);
    std::rewind(f);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

SteelLaw Steel_25() {
    SteelLaw law{};
    law.fy = law.fyC = 435000.0;
    law.k = law.kC = 1.0;
    law.epsU = law.epsUC = 0.025;
    law.Es = law.EsC = 2.0e8;
    return law;
}

} // namespace

// Steel with eps_u 25 per mille over -30..30 per mille: the law is drawn
// over -25..25 with the step 0.5 per mille (a hundredth of 50), so 121
// points from -30 to 30 make 120 segments; outside -25.5..25.5 the stress
// is 0 and the extremes are -+435 MN/m2.
TEST(StressDiagram, SteelLawFixture) {
    const SteelLaw law = Steel_25();
    const std::vector<std::string> lines = Lines(Print(nullptr, &law, -0.03, 0.03));
    ASSERT_EQ(lines.size(), 3u + 2u + 120u + 1u + 5u + 1u + 2u + 120u);
    EXPECT_EQ(lines[0], "#SHOWXYPLOT");
    EXPECT_EQ(lines[1], "0 1 0");
    EXPECT_EQ(lines[2], " Spannungsdehnungslinie B500");
    EXPECT_EQ(lines[3], "0 2.00 16.00 8.00");
    EXPECT_EQ(lines[4], "120 -30.000000 30.000000");
    EXPECT_EQ(lines[5], "-1 -30.000000 -1 -29.500000");
    EXPECT_EQ(lines[124], "-1 29.500000 -1 30.000000");
    EXPECT_EQ(lines[125], "64 1");
    EXPECT_EQ(lines[126], "0 2 2");
    EXPECT_EQ(lines[127], " ╠ in MN/m╬/2╬r"_cp);
    EXPECT_EQ(lines[128], " ¥ in ë"_cp);
    EXPECT_EQ(lines[129], " min ╠ = -435.0"_cp);
    EXPECT_EQ(lines[130], " max ╠ = 435.0"_cp);
    EXPECT_EQ(lines[131], "61 1 -435.000000 435.000000");
    EXPECT_EQ(lines[132], "0 0 0");
    EXPECT_EQ(lines[133], "0");
    // values: 0 up to -25.5 per mille, then the law (-435 at -25 per mille)
    EXPECT_EQ(lines[134], "0.000000 0.000000");    // -30 .. -29.5
    EXPECT_EQ(lines[142], "0.000000 -435.000000"); // -26 .. -25.5
    EXPECT_EQ(lines[194], "0.000000 100.000000");  // 0 .. 0.5 per mille: 0.0005*2e8 = 100 MN/m2
    EXPECT_EQ(lines[253], "0.000000 0.000000");    // 29.5 .. 30
}

// A range that ends before it starts writes the frame alone; no stream
// writes nothing; without a law the line is 0 over the range.
TEST(StressDiagram, FrameOnlyAndNoLaw) {
    const SteelLaw law = Steel_25();
    const std::vector<std::string> frame = Lines(Print(nullptr, &law, 0.01, -0.01));
    ASSERT_EQ(frame.size(), 14u);
    EXPECT_EQ(frame[4], "-1 10.000000 -10.000000");
    EXPECT_EQ(frame[9], " min ╠ = 0.0"_cp);
    EXPECT_EQ(frame[13], "0");
    Print_Stress_Strain_Diagram(nullptr, 16.0, 8.0, 0, 0, nullptr, &law, "x", -0.01, 0.01);

    const std::vector<std::string> empty = Lines(Print(nullptr, nullptr, -0.02, 0.02));
    EXPECT_EQ(empty[4], "100 -20.000000 20.000000");
    EXPECT_EQ(empty[111], "61 1 0.000000 0.000000");
}

// The concrete law over its own range: -3.5 per mille to its tension limit
// (0 here), f_cd 17 MN/m2 at -2 per mille and beyond.
TEST(StressDiagram, ConcreteLaw) {
    ConcreteLaw c{};
    c.fc = 17000.0;
    c.epsCu = -0.0035;
    c.epsC2 = -0.002;
    c.exponent = 2.0;
    const std::vector<std::string> lines = Lines(Print(&c, nullptr, -0.0035, 0.0));
    EXPECT_EQ(lines[4], "100 -3.500000 0.000000");
    EXPECT_EQ(lines[5 + 100 + 4], " min ╠ = -17.0"_cp);
    EXPECT_EQ(lines[5 + 100 + 5], " max ╠ = 0.0"_cp);
}

// The print-list viewer reads the block as written and draws the whole curve:
// steel over -30..30 per mille in 120 segments between -435 and 435 MN/m2,
// the one at -26..-25.5 per mille rising from 0 to -435.
TEST(StressDiagram, ViewerReadsAndDrawsTheBlock) {
    const SteelLaw law = Steel_25();
    OliViewDocument doc;
    Read_Oli_View_Document(Print(nullptr, &law, -0.03, 0.03), doc);
    EXPECT_TRUE(doc.notes.empty());
    ASSERT_EQ(doc.items.size(), 1u);
    ASSERT_EQ(doc.items[0].kind, OliViewItem::XYPlot);
    const OliViewXYPlot &plot = doc.items[0].xyPlot;
    EXPECT_EQ(plot.titles, std::vector<std::string>{"Spannungsdehnungslinie B500"});
    EXPECT_EQ(plot.width, 16.0);
    EXPECT_EQ(plot.height, 8.0);
    EXPECT_EQ(plot.xFrom, -30.0);
    EXPECT_EQ(plot.xTo, 30.0);
    EXPECT_EQ(plot.yMin, -435.0);
    EXPECT_EQ(plot.yMax, 435.0);
    ASSERT_EQ(plot.segments.size(), 120u);
    EXPECT_EQ(plot.segments[8].x1, -26.0);
    EXPECT_EQ(plot.segments[8].y2, -435.0);
    EXPECT_EQ(plot.legend.size(), 4u);
    const std::string svg = Render_Oli_XY_Plot_Svg(plot);
    // The curve's 120 segments besides the frame's 4 and 2 zero lines.
    std::size_t lines = 0;
    for (std::size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u + 2u + 120u);
}
