// The corbel drawing in the print list and the plot file: scale, reserved
// size, the sequence of graphic records, the plot file's sections and title,
// and the placement of the chosen bars. Page values are the drawing's world
// coordinates (cm of the structure, worked out by hand in each comment)
// divided by the scale denominator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "printlist/graphics/ioliplot.h"
#include "printlist/paragraph.h"
#include "support/support.h"

namespace kvo::test {
namespace {

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int Index_Of(const std::vector<std::string> &lines, const std::string &line, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == line) return i;
    return -1;
}

int Count(const std::vector<std::string> &lines, const std::string &line) {
    int n = 0;
    for (const std::string &l : lines)
        n += l == line;
    return n;
}

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// A load corbel at a column with direct load: h = 36, lk = 30, hk = 40, dh = 3, so
// W = 66, H = 83, the face at x = 36 and the upper edge at y = 23.
PositionModel Column_Corbel() {
    PositionModel m{};
    m.corbelConnection = 1;
    m.memberHeight = 36;
    m.corbelLength = 30;
    m.corbelHeight = 40;
    m.loadHeight = 3;
    m.tieAxisDistance = 5;
    m.memberAxisDistance = 5;
    m.bearingLength = 10;
    m.loadDistance = 12;
    m.inclinedBarAngle = 45;
    m.reinforcementChoiceOn = 1;
    m.reinforcement.coverVertical = 3;
    m.reinforcement.coverHorizontal = 3;
    return m;
}

// A load corbel projecting from a beam end: h = 60, lk = 30, hk = 40, so W = 120, H = 60,
// face at x = 90, upper edge at y = 20, the beam's upper edge at y = 0.
PositionModel Beam_End_Corbel() {
    PositionModel m = Column_Corbel();
    m.corbelConnection = 0;
    m.memberHeight = 60;
    m.loadHeight = 0;
    m.edgeDistance = 10;
    return m;
}

// A support corbel at a beam end: h = 60, lk = 30, hk = 25, so W = 1.5 h + lk = 120 and H = 60.
PositionModel Support_Corbel() {
    PositionModel m = Column_Corbel();
    m.corbelSystem = 1;
    m.corbelConnection = 0;
    m.memberHeight = 60;
    m.corbelHeight = 25;
    return m;
}

class CorbelDrawingTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Graphic_State();
        Reset_Plot_State();
        Reset_Plot_Colour_Table();
        Reset_Dimension_State();
        Reset_Oli_Paragraph_Layer();
        Reset_Corbel_Drawing_State();
        Reset_Frame_State();
        std::snprintf(plotFileName, sizeof plotFileName, "%s", dir_.file("ABCD00010012.SPF").c_str());
        std::snprintf(positionHeader.number, sizeof positionHeader.number, "%s", "12");
        std::snprintf(positionHeader.title, sizeof positionHeader.title, "%s", "50% Schnee");
    }
    void TearDown() override {
        Reset_Graphic_State();
        Reset_Plot_State();
        Reset_Frame_State();
        HostTest::TearDown();
    }
    // Draws into a fresh print list and returns its bytes.
    std::string Draw(PositionModel &m, double scale, int plot, int mode, double *s = nullptr) {
        const std::string path = dir_.file("list.oli");
        std::FILE *list = std::fopen(path.c_str(), "w");
        EXPECT_NE(list, nullptr);
        const double result = Place_Corbel_Drawing(&m, scale, list, plot, mode);
        if (s != nullptr) *s = result;
        std::fclose(list);
        return Read_File(path);
    }
    std::string Plot() const { return Read_File(dir_.file("ABCD00010012.SPF")); }
    bool Plot_Exists() const { return File_Exists(dir_.file("ABCD00010012.SPF")); }
    TempDir dir_;
};

TEST_F(CorbelDrawingTest, AutomaticScaleFitsTheDrawingIntoSixteenCentimetres) {
    // n = trunc(max(100 W/14, 100 H/(15.2 - e)) + 0.999), s = n/100; height H/s + 0.8 + e.
    struct Case {
        const char *what;
        PositionModel model;
        double s, height;
    };
    PositionModel beamCorbel = Column_Corbel();
    beamCorbel.corbelExecution = 1;
    beamCorbel.corbelLength = 25;
    beamCorbel.corbelHeight = 20;
    beamCorbel.memberHeight = 30;
    beamCorbel.memberWidth = 50;
    const Case cases[] = {
        // max(6600/14 = 471.43, 8300/14.6 = 568.49) -> 569; 83/5.69 + 1.4.
        {"column, 66 x 83", Column_Corbel(), 5.69, 83 / 5.69 + 1.4},
        // e = 1.2: max(12000/14 = 857.14, 6000/14 = 428.57) -> 858; 60/8.58 + 2.0.
        {"beam end, 120 x 60", Beam_End_Corbel(), 8.58, 60 / 8.58 + 2.0},
        // 55 x 50: max(392.86, 342.47) -> 393; 50/3.93 + 1.4.
        {"beam corbel, 55 x 50", beamCorbel, 3.93, 50 / 3.93 + 1.4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PositionModel m = c.model;
        EXPECT_NEAR(Get_Corbel_Drawing_Height(&m, 0.0, 0), c.height, 1e-9);
        double s = 0;
        const std::string list = Draw(m, 0.0, 0, 0, &s);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_LE(drawingWidthCm, 16.0);
        EXPECT_LE(drawingHeightCm, 16.0);
        EXPECT_NEAR(drawingHeightCm, c.height, 1e-9);
        // No scale text with the automatic scale.
        EXPECT_FALSE(Contains(list, "Maßstab"_cp));
    }
    // 15.987 cm for the column corbel, reserved as a whole.
    PositionModel m = Column_Corbel();
    EXPECT_NEAR(Get_Corbel_Drawing_Height(&m, 0.0, 0), 15.99, 0.005);
}

TEST_F(CorbelDrawingTest, GivenScaleSetsSizeAndWritesTheScaleText) {
    PositionModel m = Column_Corbel();
    double s = 0;
    const std::vector<std::string> lines = Lines(Draw(m, 10.0, 0, 0, &s));
    EXPECT_DOUBLE_EQ(s, 10.0);
    // 66/10 + 2 = 8.6 wide, 83/10 + 0.8 + 0.6 = 9.7 high.
    EXPECT_NEAR(drawingWidthCm, 8.6, 1e-12);
    EXPECT_NEAR(drawingHeightCm, 9.7, 1e-12);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "#OLI reserveSpaceCM 9.7");
    // Above the upper left corner: (-0.6 s, 0) anchored at its bottom left (225), in green.
    const int text = Index_Of(lines, " 9 -0.600000 0.000000 -0.600000 0.000000 225 «Maßstab 1:10.0»"_cp);
    ASSERT_GT(text, 0);
    EXPECT_EQ(lines[text - 1], "50 30 150 30");
    EXPECT_EQ(lines[text + 1], "50 0 0 0");
}

TEST_F(CorbelDrawingTest, RecordSequenceOfTheSystemDrawing) {
    PositionModel m = Column_Corbel();
    const std::string path = dir_.file("list.oli");
    std::FILE *list = std::fopen(path.c_str(), "w");
    ASSERT_NE(list, nullptr);
    Write_Oli_Text(list, "%s\n", "Eingabe");
    EXPECT_DOUBLE_EQ(Place_Corbel_Drawing(&m, 10.0, list, 0, 0), 10.0);
    std::fclose(list);
    const std::vector<std::string> lines = Lines(Read_File(path));

    // The open text is closed before the page space is reserved and the block begins.
    const int end = Index_Of(lines, "#END_OF_TEXT");
    const int reserve = Index_Of(lines, "#OLI reserveSpaceCM 9.7");
    ASSERT_GE(end, 0);
    ASSERT_GT(reserve, end);
    const std::vector<std::string> head = {
        "#OLI storeYPosition 2", "#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1",
        // x from -s to W + s, y from H + (e + 0.4) s down to -0.4 s, in page cm.
        "-1.000000 7.600000 9.300000 -0.400000", " 30", " 52", " 8 6", " 7 9", " 4 1", " 38 0   0",
        "50 0 0 0"};
    for (std::size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[reserve + 1 + i], head[i]) << i;
    const std::vector<std::string> tail = {" 31", " 53", " -1", "#OLI setMarginsCM 1 0 0"};
    ASSERT_GE(lines.size(), tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(lines[lines.size() - tail.size() + i], tail[i]) << i;
    EXPECT_EQ(Count(lines, " 30"), Count(lines, " 31"));

    // The concrete: the outline (36,23) (66,23) (66,63) (36,63) (36,83) (0,83) (0,0) (36,0) filled in
    // light grey with the concrete pattern, then its edges (the column's cut ends stay open).
    const int fill =
        Index_Of(lines, " 18 8 3.600000 2.300000 6.600000 2.300000 6.600000 6.300000 3.600000 6.300000 "
                        "3.600000 8.300000 0.000000 8.300000 0.000000 0.000000 3.600000 0.000000 ");
    ASSERT_GT(fill, 1);
    EXPECT_EQ(lines[fill - 2], "50 224 224 224");
    EXPECT_EQ(lines[fill - 1], " 20  34");
    const std::vector<std::string> edges = {
        "50 0 0 0", " 4 2", " 1  3.600000 2.300000 6.600000 2.300000",
        " 1  6.600000 2.300000 6.600000 6.300000", " 1  6.600000 6.300000 3.600000 6.300000",
        " 1  3.600000 6.300000 3.600000 8.300000", " 1  0.000000 8.300000 0.000000 0.000000",
        " 1  3.600000 0.000000 3.600000 2.300000",
        // The joint at the face, grey and finely dashed.
        "50 110 110 110", " 38 2 0.03 0.05 0", " 1  3.600000 2.300000 3.600000 6.300000", " 38 0   0"};
    for (std::size_t i = 0; i < edges.size(); ++i)
        EXPECT_EQ(lines[fill + 1 + i], edges[i]) << i;

    // The plate 43 .. 53 x 20 .. 23 in grey with the plate pattern.
    const int plate = Index_Of(lines, " 24  4.300000 2.300000 5.300000 2.000000");
    ASSERT_GT(plate, 1);
    EXPECT_EQ(lines[plate - 2], "50 110 110 110");
    EXPECT_EQ(lines[plate - 1], " 20  43");
    // The load in red at (48, 20): the shaft of A up to y = 20 - 6, of H back to x = 48 - 6.
    const int load = Index_Of(lines, "50 171 12 36");
    ASSERT_GT(load, plate);
    EXPECT_GT(Index_Of(lines, " 1  4.800000 2.000000 4.800000 1.400000", load), load);
    EXPECT_GT(Index_Of(lines, " 1  4.800000 2.000000 4.200000 2.000000", load), load);
    // The tie of the strut-and-tie model at y = Y0 + a = 28 from x = X0 + lk - a = 61 to X0 + a - h = 5.
    const int tie = Index_Of(lines, " 1  6.100000 2.800000 0.500000 2.800000");
    ASSERT_GT(tie, 0);
    EXPECT_EQ(lines[tie - 2], "50 30 30 150");
}

TEST_F(CorbelDrawingTest, StrutOfTheMemberModelIsCutAtTheBeamEnd) {
    // Beam end corbel, EC 2-1-1 6.5 model with theta = 30 degrees: from (X0 - e1, top + d1) = (80, 5)
    // down to the left by (h - d1 - a)/tan 30 = 86.6 > 80, so it is cut at x = 0, y = 5 + 80 tan 30 = 51.188.
    PositionModel m = Beam_End_Corbel();
    m.designMethod = 3;
    m.strutAngle = 30;
    const std::vector<std::string> lines = Lines(Draw(m, 10.0, 0, 0));
    const int dashes = Index_Of(lines, " 38 2 0.1 0.1 0");
    ASSERT_GT(dashes, 2);
    EXPECT_EQ(lines[dashes - 2], "50 110 110 110");
    EXPECT_EQ(lines[dashes - 1], " 4 1");
    char strut[96];
    std::snprintf(strut, sizeof strut, " 1  %f %f %f %f", 8.0, 0.5, 0.0,
                  (5 + 80 * std::tan(30 * 3.14159265358979323846 / 180)) / 10);
    EXPECT_EQ(lines[dashes + 1], strut);
    // The angle's text at the end of the horizontal mark, 0.4 cm to the left, anchored top right.
    EXPECT_GE(Index_Of(lines, " 9 7.600000 0.500000 7.600000 0.500000 204 «30.0°»"_cp), 0);

    EXPECT_FALSE(Contains(Read_File(dir_.file("list.oli")), "nan"));
    // Without the 6.5 model no strut.
    m.designMethod = 2;
    EXPECT_LT(Index_Of(Lines(Draw(m, 10.0, 0, 0)), " 38 2 0.1 0.1 0"), 0);
}

TEST_F(CorbelDrawingTest, PlotFileSectionsAndATitleWithAPercentSign) {
    PositionModel m = Column_Corbel();
    const std::string list = Draw(m, 10.0, 1, 0);
    ASSERT_TRUE(Plot_Exists());
    const std::vector<std::string> plot = Lines(Plot());
    ASSERT_GE(plot.size(), 4u);
    EXPECT_EQ(plot[0], "ravo-Skitsora (1.0)A");
    // Written as it is: the '%' of the position's title is no format.
    EXPECT_EQ(plot[1], "12: 50% Schnee, Längsschnitt"_cp);
    // The page size of the drawing: 8.6 x 9.7 cm.
    EXPECT_EQ(plot[2], "8.600000 9.700000");
    const int tables = Index_Of(plot, "*TABLES");
    const int entities = Index_Of(plot, "*ENTITIES");
    const int eoi = Index_Of(plot, "*EOI");
    ASSERT_GT(tables, 2);
    ASSERT_GT(entities, tables);
    ASSERT_GT(eoi, entities);
    EXPECT_EQ(Count(plot, "*EOI"), 1);
    EXPECT_EQ(plot[entities + 1], "-setcoorsys 0");
    // The concrete's first edge from (36, 23) to (66, 23), y mirrored inside the window: 89 - 23 = 66.
    EXPECT_GE(Index_Of(plot, "-line @1 ( @1 36.000000 66.000000 ) #2 1 0 1 0.0"), entities);
    // Closed after the drawing; the print list holds the drawing as well.
    EXPECT_EQ(plotState.plotFile, nullptr);
    EXPECT_TRUE(Contains(list, "#SHOWGRAFIC"));
}

// A line of the plot between two points, in either direction (0.01 tolerance).
bool Has_Plot_Line(const PlotViewDocument &plot, double xa, double ya, double xb, double yb) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    for (const PlotViewEntity &e : plot.entities)
        if (e.kind == PlotViewEntity::Line &&
            ((near(e.x1, xa) && near(e.y1, ya) && near(e.x2, xb) && near(e.y2, yb)) ||
             (near(e.x1, xb) && near(e.y1, yb) && near(e.x2, xa) && near(e.y2, ya))))
            return true;
    return false;
}
const PlotViewEntity *Plot_Text(const PlotViewDocument &plot, const std::string &text) {
    for (const PlotViewEntity &e : plot.entities)
        if (e.kind == PlotViewEntity::Text && e.text == text) return &e;
    return nullptr;
}

TEST_F(CorbelDrawingTest, PlotFileShowsTheLoadArrowsWithTheirHeadsAndLettersAsThePrintList) {
    // At 1:10 the load point (X0 + da, Y0 - dh) = (48, 20) lies at plot (48, 89 - 20 = 69); the
    // heads are 0.3 s = 3 long and 0.2 s = 2 wide, the shafts 0.6 s = 6.
    PositionModel m = Column_Corbel();
    Draw(m, 10.0, 1, 0);
    PlotViewDocument plot;
    Read_Plot_View_Document(Plot(), plot);
    // A from above down onto the plate, its letter standing on the shaft's upper end.
    EXPECT_TRUE(Has_Plot_Line(plot, 48, 69, 48, 75));
    EXPECT_TRUE(Has_Plot_Line(plot, 48, 69, 47, 72));
    EXPECT_TRUE(Has_Plot_Line(plot, 47, 72, 49, 72));
    EXPECT_TRUE(Has_Plot_Line(plot, 49, 72, 48, 69));
    const PlotViewEntity *a = Plot_Text(plot, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->y1, 75.0);
    EXPECT_EQ(a->alignment, 8); // bottom centre, as code 226 of the print list
    // H toward the tip, its head ending at the load point.
    EXPECT_TRUE(Has_Plot_Line(plot, 48, 69, 45, 68));
    EXPECT_TRUE(Has_Plot_Line(plot, 45, 70, 48, 69));
    EXPECT_NE(Plot_Text(plot, "H"), nullptr);

    // A hung load has no H: neither its letter nor an arrow along the corbel.
    m.loadTransfer = 1;
    Draw(m, 10.0, 1, 0);
    Read_Plot_View_Document(Plot(), plot);
    EXPECT_EQ(Plot_Text(plot, "H"), nullptr);
    EXPECT_NE(Plot_Text(plot, "A"), nullptr);
}

TEST_F(CorbelDrawingTest, PlotFileOnlyOnRequestAndNotNeededForTheDrawing) {
    PositionModel m = Column_Corbel();
    const std::string without = Draw(m, 10.0, 0, 0);
    EXPECT_FALSE(Plot_Exists());
    // A plot file that cannot be created is skipped; the print list gets the same drawing.
    std::snprintf(plotFileName, sizeof plotFileName, "%s", dir_.file("missing/P.SPF").c_str());
    double s = 0;
    EXPECT_EQ(Draw(m, 10.0, 1, 0, &s), without);
    EXPECT_DOUBLE_EQ(s, 10.0);
}

TEST_F(CorbelDrawingTest, NothingDrawnGivesZeroAndSixteenCentimetres) {
    // The reinforcement drawing without chosen reinforcement writes nothing.
    PositionModel m = Column_Corbel();
    m.reinforcementChoiceOn = 0;
    double s = -1;
    EXPECT_EQ(Draw(m, 10.0, 1, 1, &s), "");
    EXPECT_EQ(s, 0.0);
    EXPECT_DOUBLE_EQ(Get_Corbel_Drawing_Height(&m, 10.0, 1), 16.0);
    EXPECT_FALSE(Plot_Exists());

    // A degenerate extent (W = 0.5) reserves 16 cm and draws no block.
    PositionModel flat = Column_Corbel();
    flat.memberHeight = 0.2;
    flat.corbelLength = 0.3;
    EXPECT_DOUBLE_EQ(Get_Corbel_Drawing_Height(&flat, 0.0, 0), 16.0);
    const std::string list = Draw(flat, 0.0, 1, 0, &s);
    EXPECT_EQ(s, 0.0);
    EXPECT_TRUE(Contains(list, "#OLI reserveSpaceCM 16\n"));
    EXPECT_FALSE(Contains(list, "#SHOWGRAFIC"));
    EXPECT_FALSE(Plot_Exists());

    // The height query of a real drawing writes no plot file either.
    PositionModel column = Column_Corbel();
    EXPECT_NEAR(Get_Corbel_Drawing_Height(&column, 10.0, 0), 9.7, 1e-12);
    EXPECT_FALSE(Plot_Exists());
}

TEST_F(CorbelDrawingTest, BearingPlateLengthReadsUpright) {
    // The window runs x to the right and y downward, so a dimension turns its text by -(a + 180 deg),
    // a the direction from its first to its second point: drawn right to left (a = 180 deg) the text
    // stands at -360 deg, upright; left to right it would stand at -180 deg, upside down. Its centre
    // lies 2 * 0.1 * 0.8 = 0.16 page cm off the line's middle along (-sin a, cos a) = (0, -1): above it.
    // The line stays where it is, 0.1 page cm (1 cm at 1:10) beyond both ends of the plate.
    struct Case {
        const char *what;
        PositionModel model;
        double left, right, y; // the line in page cm
        const char *text;
    };
    const Case cases[] = {
        // Plate 43 .. 53 on the upper edge, its dimension at y = 0.6 s = 6.
        {"column corbel", Column_Corbel(), 4.2, 5.4, 0.6,
         " 10 4.800000 0.440000 4.800000 0.440000 210 «10»"_cp},
        // Support corbel: plate lk - da -+ lp/2 = 13 .. 23 under the nose, its dimension at y = H = 60.
        {"support corbel", Support_Corbel(), 1.2, 2.4, 6.0,
         " 10 1.800000 5.840000 1.800000 5.840000 210 «10»"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PositionModel m = c.model;
        const std::vector<std::string> lines = Lines(Draw(m, 10.0, 0, 0));
        char forward[96], backward[96];
        std::snprintf(forward, sizeof forward, " 1  %f %f %f %f", c.left, c.y, c.right, c.y);
        std::snprintf(backward, sizeof backward, " 1  %f %f %f %f", c.right, c.y, c.left, c.y);
        const int line = std::max(Index_Of(lines, forward), Index_Of(lines, backward));
        ASSERT_GT(line, 0);
        // The main text and every angle record of the dimension's group (main and index text).
        std::string text;
        int angles = 0;
        for (int i = line; i < static_cast<int>(lines.size()) && lines[i] != " 31"; ++i) {
            if (text.empty() && lines[i].rfind(" 10 ", 0) == 0) text = lines[i];
            double degrees = 1;
            if (std::sscanf(lines[i].c_str(), " 14 %lf", &degrees) != 1) continue;
            EXPECT_DOUBLE_EQ(degrees, -360.0) << lines[i];
            ++angles;
        }
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(angles, 2);
    }
}

// ---- the chosen reinforcement (drawing mode 1) ----

// The column corbel with two layers of 3 bars of 14 mm as main tie, covers 3 cm.
PositionModel Column_Corbel_With_Main_Tie() {
    PositionModel m = Column_Corbel();
    ReinforcementChoice &c = m.reinforcement;
    c.mainTieLayerCount = 2;
    c.mainTieBars[0] = c.mainTieBars[1] = 3;
    c.mainTieDiameter[0] = c.mainTieDiameter[1] = 6; // 14 mm
    return m;
}

TEST_F(CorbelDrawingTest, MainTieLayersOfAColumnCorbel) {
    // With the plot file every bar is the line of its axis. Layer 0 at
    // y = Y0 + cv + d/2 = 23 + 3 + 0.7 = 26.7 from the tip inside the cover (66 - 3 = 63) to
    // x = X0 - h + ch + d/2 + 7.5 d = 0 + 3 + 0.7 + 10.5 = 14.2; each deeper layer i lies and
    // bends i times its spacing further inside.
    struct Case {
        const char *what;
        double layerSpacing;
        const char *secondLayer;
    };
    const Case cases[] = {
        // The minimum axis spacing of two 14 mm bars, EN 1992-1-1, 8.2(2): 1.4 + max(1.4, 2.0) = 3.4.
        {"minimum spacing", 0.0, " 1  6.300000 3.010000 1.760000 3.010000"},
        {"chosen spacing 5", 5.0, " 1  6.300000 3.170000 1.920000 3.170000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PositionModel m = Column_Corbel_With_Main_Tie();
        m.reinforcement.layerSpacing = c.layerSpacing;
        Draw(m, 10.0, 1, 1);
        const std::vector<std::string> plot = Lines(Plot());
        EXPECT_EQ(plot[1], "12: 50% Schnee, Längsschnitt"_cp);
        const std::vector<std::string> lines = Lines(Read_File(dir_.file("list.oli")));
        const int first = Index_Of(lines, " 1  6.300000 2.670000 1.420000 2.670000");
        ASSERT_GT(first, 0);
        EXPECT_EQ(lines[first - 1], "50 30 30 150");
        EXPECT_GT(Index_Of(lines, c.secondLayer), first);
    }

    // In the print list alone the bar is a strip of its width: 26.7 -+ 0.7.
    PositionModel m = Column_Corbel_With_Main_Tie();
    const std::vector<std::string> strips = Lines(Draw(m, 10.0, 0, 1));
    EXPECT_GE(
        Index_Of(strips, " 18 4 6.300000 2.600000 1.420000 2.600000 1.420000 2.740000 6.300000 2.740000 "),
        0);
}

TEST_F(CorbelDrawingTest, BendOfTheMainTieAtAColumn) {
    // Without a chosen roller the bend radius is 7.5 d = 10.5 around (14.2, 26.7 + 10.5): from the top
    // of the circle (14.2, 26.7) over (12.152, 26.902) to its left point (3.7, 37.2), and the leg goes down
    // from there.
    PositionModel m = Column_Corbel_With_Main_Tie();
    m.reinforcement.mainTieLayerCount = 1;
    m.reinforcement.chosenAnchorageMainTie = 30;
    Draw(m, 10.0, 1, 1);
    std::vector<std::string> lines = Lines(Read_File(dir_.file("list.oli")));
    // Leg at x = 14.2 - 10.5 = 3.7 from 37.2 down by lbt = 30 to 67.2.
    EXPECT_GE(Index_Of(lines, " 1  0.370000 3.720000 0.370000 6.720000"), 0);
    const int bend = Index_Of(lines, " 1  1.420000 2.670000 1.215155 2.690175");
    ASSERT_GT(bend, 0);
    int last = bend;
    while (lines[last + 1].rfind(" 1 ", 0) == 0)
        ++last;
    EXPECT_EQ(last - bend + 1, 8); // 90 degrees in steps of 11.25
    EXPECT_TRUE(lines[last].find("0.370000 3.720000") != std::string::npos) << lines[last];
    EXPECT_FALSE(Contains(Read_File(dir_.file("list.oli")), "«21»"_cp));

    // A chosen roller of 21 cm: radius 10.5 as well, with its circle and its diameter written.
    m.reinforcement.chosenRollerMainTie = 21;
    const std::string list = Draw(m, 10.0, 1, 1);
    lines = Lines(list);
    EXPECT_GE(Index_Of(lines, " 1  1.420000 2.670000 1.215155 2.690175"), 0);
    EXPECT_TRUE(Contains(list, "«21»"_cp));
}

TEST_F(CorbelDrawingTest, LabelsOnlyWithTheAdditionalInformation) {
    PositionModel m = Column_Corbel_With_Main_Tie();
    m.reinforcement.mainTieLayerCount = 1;
    m.reinforcement.chosenRollerMainTie = 21;
    // "3", the bar-diameter sign and 14 (mm) at the middle of the straight part.
    const std::string label = "«3î14»"_cp;
    m.printControl.printAdditionalInfo = 1;
    EXPECT_TRUE(Contains(Draw(m, 10.0, 0, 1), label));
    m.printControl.printAdditionalInfo = 0;
    const std::string list = Draw(m, 10.0, 0, 1);
    EXPECT_FALSE(Contains(list, label));
    // The roller annotation stays.
    EXPECT_TRUE(Contains(list, "«21»"_cp));
}

TEST_F(CorbelDrawingTest, VerticalSplitStirrupOfALoadCorbel) {
    // One stirrup of 10 mm stands at half the load distance from the face, x = 36 + 12/2 = 42,
    // from the upper edge + cv (26) to the lower edge - cv (60), in green.
    PositionModel m = Column_Corbel();
    ReinforcementChoice &c = m.reinforcement;
    c.splitVertCount = 1;
    c.splitVertDiameter = 4;
    c.splitVertLegs = 2;
    Draw(m, 10.0, 1, 1);
    const std::vector<std::string> lines = Lines(Read_File(dir_.file("list.oli")));
    const int leg = Index_Of(lines, " 1  4.200000 2.600000 4.200000 6.000000");
    ASSERT_GT(leg, 0);
    EXPECT_EQ(lines[leg - 1], "50 30 150 30");

    // A group without count or legs draws nothing.
    for (int variant = 0; variant < 2; ++variant) {
        PositionModel none = m;
        (variant == 0 ? none.reinforcement.splitVertCount : none.reinforcement.splitVertLegs) = 0;
        Draw(none, 10.0, 1, 1);
        EXPECT_LT(
            Index_Of(Lines(Read_File(dir_.file("list.oli"))), " 1  4.200000 2.600000 4.200000 6.000000"), 0)
            << variant;
    }
}

TEST_F(CorbelDrawingTest, MainTieAndSuspensionOfASupportCorbel) {
    // Support corbel h = 60, lk = 30, hk = 25, e1s = 10, lbt = 50, one layer of 14 mm: the tie at
    // y = hk - cv - d/2 = 21.3 from x = ch = 3 to lk + e1s + lbt = 90 (W = 120); with z3 = 20 to
    // lk + e1s + z3 + lbt/2 = 85. Two suspension stirrups 6 cm apart centred on lk + e1s = 40.
    PositionModel m = Support_Corbel();
    ReinforcementChoice &c = m.reinforcement;
    c.mainTieLayerCount = 1;
    c.mainTieBars[0] = 2;
    c.mainTieDiameter[0] = 6;
    c.axisDistanceSuspension = 10;
    c.chosenAnchorageMainTie = 50;
    c.suspensionCount = 2;
    c.suspensionDiameter = 4;
    c.suspensionLegs = 2;
    c.suspensionBarSpacing = 6;
    struct Case {
        double z3;
        const char *tie;
    };
    const Case cases[] = {{0.0, " 1  0.300000 2.130000 9.000000 2.130000"},
                          {20.0, " 1  0.300000 2.130000 8.500000 2.130000"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.z3);
        m.envLeverZ3 = k.z3;
        Draw(m, 10.0, 1, 1);
        const std::vector<std::string> lines = Lines(Read_File(dir_.file("list.oli")));
        EXPECT_GE(Index_Of(lines, k.tie), 0);
        // From h - cv = 57 up to cv = 3, in the colour of the tie lines.
        const int first = Index_Of(lines, " 1  4.300000 5.700000 4.300000 0.300000");
        ASSERT_GT(first, 0);
        EXPECT_EQ(lines[first - 1], "50 30 30 150");
        EXPECT_GE(Index_Of(lines, " 1  3.700000 5.700000 3.700000 0.300000"), first);
    }
}

TEST_F(CorbelDrawingTest, AnchorPlateOfTheMainTie) {
    // With an anchor plate the tie starts at the tip (x = 66) and the plate stands there, 2 d above
    // and below the bar's axis: 26.7 -+ 2.8.
    PositionModel m = Column_Corbel_With_Main_Tie();
    m.reinforcement.mainTieLayerCount = 1;
    m.anchorPlateMainTie = 1;
    Draw(m, 10.0, 1, 1);
    const std::vector<std::string> lines = Lines(Read_File(dir_.file("list.oli")));
    EXPECT_GE(Index_Of(lines, " 1  6.600000 2.390000 6.600000 2.950000"), 0);
    EXPECT_GE(Index_Of(lines, " 1  6.600000 2.670000 1.420000 2.670000"), 0);
}

TEST_F(CorbelDrawingTest, EveryConfigurationDrawsACompleteBlockWithEveryBarGroup) {
    // Every group chosen, in each configuration the data check leaves (and with indirect load where
    // it allows one): the block must stay well formed, without a number that is not finite.
    struct Case {
        const char *what;
        int system, execution, connection, indirect, atSlab;
    };
    const Case cases[] = {
        {"column, direct", 0, 0, 1, 0, 0},      {"column, hanging load", 0, 0, 1, 1, 0},
        {"beam end, direct", 0, 0, 0, 0, 0},    {"beam end, indirect", 0, 0, 0, 1, 0},
        {"beam corbel", 0, 1, 1, 0, 0},         {"beam corbel at a slab", 0, 1, 1, 0, 1},
        {"support, direct", 1, 0, 0, 0, 0},     {"support, indirect", 1, 0, 0, 1, 0},
        {"support beam corbel", 1, 1, 0, 0, 0}, {"support beam corbel at a slab", 1, 1, 0, 0, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        PositionModel m = Column_Corbel_With_Main_Tie();
        m.corbelSystem = k.system;
        m.corbelExecution = k.execution;
        m.corbelConnection = k.connection;
        m.loadTransfer = k.indirect;
        m.atSlab = k.atSlab;
        m.memberHeight = 50;
        m.memberWidth = 40;
        m.corbelWidth = 100;
        m.edgeDistance = 8;
        m.designMethod = 3;
        m.strutAngle = 40;
        m.envLeverZ3 = 15;
        m.anchorPlateInclined = 1;
        m.printControl.printAdditionalInfo = 1;
        ReinforcementChoice &c = m.reinforcement;
        c.mainTieLegs = 4;
        c.mainTieSpacing = 10;
        c.suspensionSpacing = 10;
        c.splitVertCount = c.splitHorCount = c.suspensionCount = c.inclinedCount = 3;
        c.anchorVertCount = c.anchorHorCount = 2;
        c.splitVertLegs = c.splitHorLegs = c.suspensionLegs = c.inclinedLegs = 2;
        c.anchorVertLegs = c.anchorHorLegs = 3;
        c.splitVertDiameter = c.splitHorDiameter = c.suspensionDiameter = c.inclinedDiameter = 4;
        c.anchorVertDiameter = c.anchorHorDiameter = 5;
        c.longTopCount = c.longBottomCount = c.corbelLongTopCount = c.corbelLongBottomCount = 3;
        c.longTopDiameter = c.longBottomDiameter = c.corbelLongTopDiameter = c.corbelLongBottomDiameter = 6;
        c.chosenAnchorageMainTie = c.chosenAnchorageInclined = c.chosenLapLength = 30;
        c.chosenRollerMainTie = c.chosenRollerMainTieK = c.chosenRollerInclined = c.chosenRollerSuspension =
            14;
        c.axisDistanceMainTie = 5;
        c.axisDistanceSuspension = 8;
        c.axisDistanceInclined = 6;
        for (int mode = 0; mode < 2; ++mode) {
            double s = 0;
            const std::string list = Draw(m, 0.0, 1, mode, &s);
            EXPECT_GT(s, 0.0) << mode;
            const std::vector<std::string> lines = Lines(list);
            EXPECT_EQ(Count(lines, " 30"), Count(lines, " 31")) << mode;
            EXPECT_FALSE(Contains(list, "nan")) << mode;
            EXPECT_FALSE(Contains(list, "inf")) << mode;
            EXPECT_EQ(Count(Lines(Plot()), "*EOI"), 1) << mode;
            EXPECT_LE(drawingHeightCm, 16.0) << mode;
        }
    }
}

} // namespace
} // namespace kvo::test
