// The plot file: header tables, window size and origin, entity numbering,
// the selector clamps, the grey header and the close.
#include <cmath>

#include "graphics_support.h"
#include "host/base/cp850.h"

namespace kvo::test {
namespace {

using PlotFileTest = GraphicsTest;

// No entity is drawn between opening and closing, so the file holds only the header and an empty
// entity section. The test checks it in pieces, found by their section marks.
TEST_F(PlotFileTest, HeaderOfAWindowOf200By100AtScale5) {
    // W = 200 * 5 = 1000, H = 100 * 5 = 500; the scale denominator 100 / 5 = 20; the
    // origin is the negated minimum 0 times 5, printed with its sign.
    Open_Test_Plot(0, 0, 200, 100, 5.0);
    const std::string plot = Close_Test_Plot();
    // If "-pens" were missing, find would give npos and substr the whole text, so the comparison
    // would still fail.
    EXPECT_EQ(plot.substr(0, plot.find("-pens")),
              "ravo-Skitsora (1.0)A\nTest\n1000.000000 500.000000\n0\n\n"
              "*TABLES\n-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n"
              " 4  255 101 255\n 5  255 255 0\n");
    // 7 (n + 1) = 42 pens; pen 7i + k has the k-th width and colour i.
    EXPECT_NE(plot.find("-pens 42\n 0  0.180000 0\n 1  0.200000 0\n"), std::string::npos);
    // Pen 41 = 7 * 5 + 6 is the last one; matching on into "-linetypes" shows that no further pen
    // follows it.
    EXPECT_NE(plot.find(" 40  1.000000 5\n 41  0.020000 5\n-linetypes 4\n"), std::string::npos);
    // The "-pens 42" line starts with a hyphen and is not counted, so the 42 lines are the pen
    // entries alone.
    EXPECT_EQ(Count_Lines_Starting(
                  plot.substr(plot.find("-pens"), plot.find("-linetypes") - plot.find("-pens")), " "),
              42);
    // Literals with « » or ß need the _cp suffix to match the bytes of the plot file; the plain
    // ASCII ones do without it.
    EXPECT_NE(
        plot.find("-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n-fonts 12\n"
                  " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"_cp),
        std::string::npos);
    EXPECT_NE(
        plot.find(" 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n-fillings 18\n"_cp),
        std::string::npos);
    // Colour 5: hatch pen 7*5 + 6 = 41, dense fill in pen 35.
    EXPECT_NE(plot.find(" 15 -45.000000 1   0 1.000000 41 0\n"
                        " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
                        " 17 0.000000 1   0 0.010000 35 0\n-coordinates 1\n"),
              std::string::npos);
    // This piece runs to the end of the file, so nothing may follow "*EOI". The "-setlayer 0" line
    // here is the mark after which Entities() starts.
    EXPECT_EQ(plot.substr(plot.find("-coordinates")),
              "-coordinates 1\n 0 «1:20» 20 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n"
              "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
              " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n 4 «Folie 5» 1 1 «Texte»\n"
              "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n"_cp);
    // TearDown closes any plot file whose pointer is not null, so closing must clear it.
    EXPECT_EQ(plotState.plotFile, nullptr);
}

TEST_F(PlotFileTest, TurnedWindowGivesTheSizeOfItsBoundingBox) {
    // A quarter turn maps (x, y) to (y, -x): x 0..100, y -200..0, so 500 by 1000
    // at scale 5 and the origin (0, 200) * 5.
    Open_Test_Plot(0, 0, 200, 100, 5.0, std::acos(-1.0) / 2);
    const std::string plot = Close_Test_Plot();
    EXPECT_NE(plot.find("Test\n500.000000 1000.000000\n"), std::string::npos);
    // The turn changes the size and the origin but not the scale, which stays 100 / 5 = 20.
    EXPECT_NE(plot.find(" 0 «1:20» 20 0 -0.000000 1000.000000 0 0.0 0.0 0 0.0 0.0\n"_cp), std::string::npos);
}

TEST_F(PlotFileTest, SelectorsAreClampedAndTheLayerIsWrittenAtOnce) {
    Open_Test_Plot(0, 0, 10, 10);
    struct Case {
        void (*set)(int);
        int given;
        const int *field;
        int stored;
    };
    // The upper limits are the last numbers of the header tables: 42 pens give 41, 18 fillings 17,
    // 4 line types 3 and 12 fonts 11. Fillings go down to -1, which means no filling, so -7 does
    // not become 0.
    const Case cases[] = {
        {Set_Plot_Pen, 50, &plotState.pen, 41},          {Set_Plot_Pen, -3, &plotState.pen, 0},
        {Set_Plot_Filling, -7, &plotState.filling, -1},  {Set_Plot_Filling, 40, &plotState.filling, 17},
        {Set_Plot_Line_Type, 9, &plotState.lineType, 3}, {Set_Plot_Line_Type, -1, &plotState.lineType, 0},
        {Set_Plot_Font, 12, &plotState.font, 11},        {Set_Plot_Font, 5, &plotState.font, 5},
    };
    for (const Case &c : cases) {
        c.set(c.given);
        EXPECT_EQ(*c.field, c.stored) << c.given;
    }
    // The header has five layers, 0 to 4, so 9 becomes 4 and -2 becomes 0. Nothing is drawn
    // afterwards, so the lines must come from the calls themselves.
    Set_Plot_Layer(9);
    Set_Plot_Layer(-2);
    EXPECT_EQ(Entities(Close_Test_Plot()), "-setlayer 4\n-setlayer 0\n");
    Set_Plot_Layer(3); // no plot file: nothing, and no failure
}

TEST_F(PlotFileTest, EntitiesAreNumberedFromOneAfterTheHeader) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Draw_Graphic_Line(1, 2, 3, 4);
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Fill_Graphic_Triangle(x, y);
    Draw_Graphic_Line(5, 5, 6, 6);
    // Elements and points have separate counters. The first line is element 1 with points 1 and 2;
    // the triangle's edges are elements 2 to 4 with points 3 to 5; the last line is element 5 with
    // points 6 and 7. "@" defines a number and "#" refers to one, even ahead of its definition.
    // The third edge refers back to #3, which closes the outline, so the triangle needs no
    // "-point" line.
    EXPECT_EQ(Entities(Close_Test_Plot()), "-line @1 ( @1 1.000000 2.000000 ) #2 0 0 1 0.0\n"
                                           "-point @2 3.000000 4.000000\n"
                                           "-area / 0 0\n"
                                           " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 0 0 1 0.0 )\n"
                                           " 0 ( @3 ( @4 4.000000 0.000000 ) #5 0 0 1 0.0 )\n"
                                           " 0 ( @4 ( @5 0.000000 3.000000 ) #3 0 0 1 0.0 )\n"
                                           "-line @5 ( @6 5.000000 5.000000 ) #7 0 0 1 0.0\n"
                                           "-point @7 6.000000 6.000000\n");
}

TEST_F(PlotFileTest, GreyHeaderDefinesItsOwnTablesAndClampsFillingsToThem) {
    // The file name must be the one Close_Test_Plot reads back.
    Open_Grey_Plot_File(std::fopen(dir_.file("test.spf").c_str(), "w"), 0, 0, 10, 10, 1.0, 0.0, "Grau %d", 1);
    Set_Plot_Filling(17); // the grey header defines only 5 + 3 fillings
    EXPECT_EQ(plotState.filling, 7);
    // The pen limit does not follow the header: the grey table runs to pen 42, yet 99 still
    // becomes 41.
    Set_Plot_Pen(99);
    EXPECT_EQ(plotState.pen, 41);
    const std::string plot = Close_Test_Plot();
    // The match is by byte, blanks included: entries 1 to 3 have one blank after the number, 4 and
    // 5 have two.
    EXPECT_NE(
        plot.find("Grau 1\n10.000000 10.000000\n0\n\n*TABLES\n-colors 5\n 1 100 100 100\n 2 133 133 133\n"
                  " 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n-pens 43\n 0  0.180000 0\n"),
        std::string::npos);
    EXPECT_NE(plot.find(" 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
                        "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n"
                        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"_cp),
              std::string::npos);
    EXPECT_NE(plot.find(" 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                        " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
                        "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n"_cp),
              std::string::npos);
    // Filling 5 uses pen 7 * 5 + 2 = 37, as filling 0 uses pen 2.
    EXPECT_NE(plot.find(" 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
                        " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n 0 «1:100» 100 0 "_cp),
              std::string::npos);
}

TEST_F(PlotFileTest, OpeningAndClosingEdges) {
    EXPECT_EQ(Close_Plot_File(), 0); // nothing open: nothing written
    // A null stream, as from a failed fopen, opens no plot, but the scale is stored all the same.
    Open_Plot_File(nullptr, 0, 0, 10, 10, 4.0, 0.0, "x");
    EXPECT_EQ(plotState.plotFile, nullptr);
    EXPECT_EQ(plotState.plotScale, 4.0);
    // A line break in the title would shift every later header line.
    Open_Plot_File(std::fopen(dir_.file("test.spf").c_str(), "w"), 0, 0, 10, 10, 1.0, 0.0, "Pos %s", "1\n2");
    // 33 characters are the first line (21), the title line (8) and "10.0" (4), so the size must
    // begin right on the third line.
    EXPECT_EQ(Close_Test_Plot().substr(0, 33), "ravo-Skitsora (1.0)A\nPos 1 2\n10.0");
}

TEST_F(PlotFileTest, WithoutFillingNoAreaButLinesAndTexts) {
    Begin_Plain_Block();
    Open_Test_Plot(0, 0, 20, 10);
    Set_Plot_Filling(-1);
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Fill_Graphic_Triangle(x, y);
    Fill_Graphic_Circle(5, 5, 2);
    Draw_Filled_Rectangle(0, 0, 1, 1);
    Draw_Graphic_Line(0, 0, 1, 1);
    Draw_Graphic_Text_Plain(1, 1, "A");
    const std::string entities = Entities(Close_Test_Plot());
    EXPECT_EQ(Count_Lines_Starting(entities, "-area"), 0);
    // Only the explicit line is left: a shape without filling is not replaced by its outline.
    EXPECT_EQ(Count_Lines_Starting(entities, "-line"), 1);
    EXPECT_EQ(Count_Lines_Starting(entities, "-text"), 1);
    // The print list still holds every record.
    const std::string list = Take_List();
    // The triangle and the rectangle are polygon records, code 18; the circle has its own code,
    // 24.
    EXPECT_EQ(Count_Lines_Starting(list, " 18 "), 2);
    EXPECT_EQ(Count_Lines_Starting(list, " 24 "), 1);
}

} // namespace
} // namespace kvo::test
