/*
 * Writes the frame of a plot file and keeps the state the drawing routines share. Opening stores
 * the stream and scale, has a colour or grey header written and sets pen, filling, line type and
 * font to 0; closing writes the end mark and closes the stream. The tables of the header and the
 * limits of the setters depend on the colour and filling counts in plotState, so the header has to
 * be written before the setters are called. Pen, filling, line type and font are just stored,
 * while a layer is written at once.
 */
#include "printlist/graphics/plot_file.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "printlist/graphics/graphic_internal.h"

namespace {

constexpr int kInitialColourCount = 5;

PlotState Initial_Plot_State() {
    PlotState s{};
    s.plotScale = 1.0;
    s.plotColourCount = kInitialColourCount;
    // Three fillings for each colour index from 0 to 5 give 18, the same count that
    // Write_Plot_Header computes.
    s.plotFillingCount = 3 * (kInitialColourCount + 1);
    return s;
}

// The first number of a row is its font index, so order and number of rows must agree with "-fonts
// 12" and with the range 0 to 11 in Set_Plot_Font.
const char *const kFontRows[12] = {
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1"_cp,
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1"_cp,
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1"_cp,
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1"_cp,
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1"_cp,
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1"_cp,
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1"_cp,
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1"_cp,
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1"_cp,
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1"_cp,
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1"_cp,
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1"_cp,
};

const char *const kGreyFontRows[12] = {
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1"_cp,
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1"_cp,
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1"_cp,
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1"_cp,
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1"_cp,
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1"_cp,
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1"_cp,
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1"_cp,
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1"_cp,
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1"_cp,
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1"_cp,
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1"_cp,
};

// Seven pens per colour, in this order. The fillings refer to positions: the colour header uses
// index 6 (0.02), the grey one index 2 (0.35).
const double kPenWidths[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};

// A title is one line of the header: a line break in it would shift every later line.
std::string Header_Line_Text(const char *title) {
    // A null title becomes an empty line, which keeps the following header lines in place.
    std::string t = title != nullptr ? title : "";
    for (char &c : t)
        if (c == '\n' || c == '\r') c = ' ';
    return t;
}

void Write_Identification(std::FILE *f, const char *title, double width, double height) {
    Print_If_Open(f, "ravo-Skitsora (1.0)A\n%s\n%lf %lf\n0\n\n", Header_Line_Text(title).c_str(), width,
                  height);
    Print_If_Open(f, "*TABLES\n");
}

void Write_Pens(std::FILE *f, int n) {
    // Pen number is 7 * colour + width index, so pen 17 is colour 2 with width 0.50. With n = 5
    // the numbers run from 0 to 41.
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k < 7; ++k)
            Print_If_Open(f, " %d  %f %d\n", 7 * i + k, kPenWidths[k], i);
}

void Write_Fonts(std::FILE *f, const char *const rows[12]) {
    Print_If_Open(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i)
        Print_If_Open(f, "%s\n", rows[i]);
}

void Write_Coordinates_Layers(std::FILE *f, double x0, double y0) {
    // Scale 1 gives 1:100 and scale 2 gives 1:50. The value comes from plotState, so plotScale
    // must be set, and not be zero, before a header is written.
    const double denominator = 100.0 / plotState.plotScale;
    Print_If_Open(f, "-coordinates 1\n");
    Print_If_Open(f, " 0 %s1:%.0lf%s %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", "«"_cp, denominator, "»"_cp,
                  denominator, x0 * plotState.plotScale, y0 * plotState.plotScale);
    Print_If_Open(f, "-layers 5\n");
    // Five rows with indices 0 to 4, the range to which Set_Plot_Layer limits its argument.
    for (const char *row : {" 0 «Folie 1» 1 1 «Schnitt»\n"_cp, " 1 «Folie 2» 1 1 «Bewehrung»\n"_cp,
                            " 2 «Folie 3» 1 1 «Vermaßung»\n"_cp, " 3 «Folie 4» 1 1 «Schraffur»\n"_cp,
                            " 4 «Folie 5» 1 1 «Texte»\n"_cp})
        Print_If_Open(f, "%s", row);
    Print_If_Open(f, "*EOT\n\n");
    // Entity and point numbers start again at 1 with each header.
    plotState.entityNumber = 1;
    plotState.pointNumber = 1;
}

} // namespace

PlotState plotState = Initial_Plot_State();

// The stream is not closed here, only forgotten; an open plot file has to go through
// Close_Plot_File first.
void Reset_Plot_State() { plotState = Initial_Plot_State(); }

void Write_Plot_Header(std::FILE *f, const char *title, double x0, double y0, double width, double height) {
    const int n = plotState.plotColourCount;
    Write_Identification(f, title, width, height);
    Print_If_Open(f, "-colors %d\n", n);
    // These five colours are written whatever n is, so the announced count fits when n is at least
    // 5.
    Print_If_Open(f, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
    for (int i = 6; i <= n; ++i) {
        // Colours from 6 on are greys in steps of 20: 6 gives 20, 7 gives 40.
        const int grey = 20 * (i - 5);
        Print_If_Open(f, "%d  %d %d %d\n", i, grey, grey, grey);
    }
    Print_If_Open(f, "-pens %d\n", 7 * (n + 1));
    Write_Pens(f, n);
    Print_If_Open(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Write_Fonts(f, kFontRows);
    // Stored as well as written, because Set_Plot_Filling takes its upper limit from it.
    plotState.plotFillingCount = 3 * (n + 1);
    Print_If_Open(f, "-fillings %d\n", plotState.plotFillingCount);
    for (int i = 0; i <= n; ++i) {
        // Each colour has three consecutive fillings: colour 2 has 6, 7 and 8, the first two drawn
        // with pen 20 and the third with pen 14.
        const int h = 3 * i, p = 7 * i + 6;
        Print_If_Open(f, " %d -45.000000 1   0 1.000000 %d 0\n", h, p);
        Print_If_Open(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", h + 1, p, p);
        Print_If_Open(f, " %d 0.000000 1   0 0.010000 %d 0\n", h + 2, 7 * i);
    }
    Write_Coordinates_Layers(f, x0, y0);
}

void Write_Grey_Plot_Header(std::FILE *f, const char *title, double x0, double y0, double width,
                            double height) {
    // The grey table has a fixed size, so a larger count set before is replaced; this also limits
    // later pens to 41.
    plotState.plotColourCount = 5;
    const int n = plotState.plotColourCount;
    Write_Identification(f, title, width, height);
    Print_If_Open(f, "-colors 5\n");
    Print_If_Open(f, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n");
    // One pen more than the regular 42: the extra one written after Write_Pens has number 42,
    // which makes 43.
    Print_If_Open(f, "-pens %d\n", 7 * n + 8);
    Write_Pens(f, n);
    Print_If_Open(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    Print_If_Open(
        f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Write_Fonts(f, kGreyFontRows);
    // One filling per colour index 0 to 5 and two further ones, numbers 6 and 7, make 8.
    plotState.plotFillingCount = n + 3;
    Print_If_Open(f, "-fillings %d\n", plotState.plotFillingCount);
    for (int j = 0; j <= n; ++j)
        Print_If_Open(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Print_If_Open(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Print_If_Open(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    Write_Coordinates_Layers(f, x0, y0);
}

void Open_Plot_File_With_Header(std::FILE *stream, double x1, double y1, double x2, double y2,
                                double plotScale, double rotation, const char *title,
                                PlotHeaderWriter writeHeader) {
    plotState.plotFile = stream;
    plotState.plotScale = plotScale;
    // A null stream leaves no plot file open, though the new scale has already been stored.
    if (stream == nullptr) return;

    const ioliplot::WindowBox box = ioliplot::Turned_Window_Box(x1, y1, x2, y2, rotation);
    const double xMin = box.xMin, xMax = box.xMax, yMin = box.yMin, yMax = box.yMax;
    // The negated minimum moves the corner of the turned window to zero. A box from x = 10 to 30
    // at plotScale 2 gets the offset -10, written as -20, and the width 40. A null writer leaves
    // the header out.
    if (writeHeader != nullptr)
        writeHeader(stream, title, -xMin, -yMin, (xMax - xMin) * plotScale, (yMax - yMin) * plotScale);

    Print_If_Open(stream, "*ENTITIES\n");
    Print_If_Open(stream, "-setcoorsys 0\n");
    Print_If_Open(stream, "-setlayer %d\n", 0);
    // These calls follow the header because it may change the counts that limit them.
    Set_Plot_Pen(0);
    Set_Plot_Filling(0);
    Set_Plot_Line_Type(0);
    Set_Plot_Font(0);
}

void Open_Plot_File(std::FILE *stream, double x1, double y1, double x2, double y2, double plotScale,
                    double rotation, const char *titleFormat, ...) {
    std::va_list args;
    va_start(args, titleFormat);
    const std::string title = ioliplot::Format_Text(titleFormat, args);
    va_end(args);
    // The title is formatted to a string first, since the header writer takes finished text.
    Open_Plot_File_With_Header(stream, x1, y1, x2, y2, plotScale, rotation, title.c_str(), Write_Plot_Header);
}

void Open_Grey_Plot_File(std::FILE *stream, double x1, double y1, double x2, double y2, double plotScale,
                         double rotation, const char *titleFormat, ...) {
    std::va_list args;
    va_start(args, titleFormat);
    const std::string title = ioliplot::Format_Text(titleFormat, args);
    va_end(args);
    Open_Plot_File_With_Header(stream, x1, y1, x2, y2, plotScale, rotation, title.c_str(),
                               Write_Grey_Plot_Header);
}

// Returns 0 when no plot file is open, otherwise the result of fclose. The pointer is cleared even
// if closing fails, so the stream is never closed twice.
int Close_Plot_File() {
    if (plotState.plotFile == nullptr) return 0;
    Print_If_Open(plotState.plotFile, "*EOI\n\n");
    const int result = std::fclose(plotState.plotFile);
    plotState.plotFile = nullptr;
    return result;
}

// With 5 colours the highest pen is 7 * 5 + 6 = 41, the last one Write_Pens produces.
void Set_Plot_Pen(int pen) { plotState.pen = std::clamp(pen, 0, 7 * plotState.plotColourCount + 6); }

void Set_Plot_Filling(int filling) {
    // Every negative number becomes -1 instead of filling 0; at the top the limit is the last
    // table entry, 17 for a count of 18.
    plotState.filling = filling < 0 ? -1 : std::min(filling, plotState.plotFillingCount - 1);
}

void Set_Plot_Line_Type(int lineType) { plotState.lineType = std::clamp(lineType, 0, 3); }
void Set_Plot_Font(int font) { plotState.font = std::clamp(font, 0, 11); }

void Set_Plot_Layer(int layer) {
    Print_If_Open(plotState.plotFile, "-setlayer %d\n", std::clamp(layer, 0, 4));
}
