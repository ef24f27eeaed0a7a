/*
 * Writes the texts of a drawing twice, as a numbered record for the graphic file and as a "-text"
 * entity for an open plot file. A text first goes through Field_Text, then the record gets the
 * point multiplied by xScale and yScale while the plot entity gets x as given and y through
 * Plot_Y. Turned texts take their angle from graphicState.textAngle, so a caller sets it
 * beforehand. The framed and circled labels build on the turned text: they open a group, fill the
 * background, draw the outline and put the text on top.
 */
#include "printlist/graphics/graphic_text.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/geometry/transform.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_internal.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/plot_file.h"

using namespace ioliplot;

namespace {

std::FILE *Out() { return graphicState.graphicFile; }
const char *const kOpen = "«"_cp;
const char *const kClose = "»"_cp;

// The angle of a turned text on the page, in degrees; the plot file uses the same sense.
double Text_Angle_Degrees() { return (graphicState.textAngle - graphicState.rotation) * kDegreesPerRadian; }

// Records 3 and 10 carry no angle of their own, so this record has to be written before them.
void Write_Angle_Record() { Print_If_Open(Out(), " 14 %lf 0\n", Text_Angle_Degrees()); }

// Plot text entity; angle null means the turned text's angle.
void Plot_Text(double x, double y, int alignment, const char *fixedAngle, const std::string &text) {
    // The graphic record does not depend on this test; without an open plot file just the entity
    // is left out.
    if (!Plot_Open()) return;
    std::FILE *f = plotState.plotFile;
    // The length field counts the bytes of the text plus one, so "ab" is announced as 3.
    const int length = static_cast<int>(text.size()) + 1;
    if (fixedAngle == nullptr) {
        Print_If_Open(f, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, plotState.font, alignment,
                      x, Plot_Y(y), Text_Angle_Degrees());
    } else {
        Print_If_Open(f, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, plotState.font, alignment,
                      x, Plot_Y(y), fixedAngle);
    }
    Print_If_Open(f, "    %s%s%s\n", kOpen, text.c_str(), kClose);
}

// Record 9 or 10: the anchor point twice and the alignment code.
void Write_Box_Record(int code, double x, double y, int alignment, const std::string &text) {
    const double px = x * graphicState.xScale, py = y * graphicState.yScale;
    Print_If_Open(Out(), " %d %lf %lf %lf %lf %d %s%s%s\n", code, px, py, px, py, alignment, kOpen,
                  text.c_str(), kClose);
}

// Turn_Point changes the local copies of x and y, so the record and the plot entity both get the
// turned anchor.
void Rotated_Aligned(double x, double y, int vertical, int horizontal, const std::string &text) {
    Turn_Point(&x, &y);
    Write_Angle_Record();
    Write_Box_Record(10, x, y, Get_Text_Alignment_Code(vertical, horizontal), text);
    Plot_Text(x, y, Get_Plot_Text_Alignment(vertical, horizontal), nullptr, text);
}

// For texts with a constant angle: the anchor is not turned and no angle record is written. The
// record code and the plot alignment are passed separately and must describe the same anchor.
void Fixed_Code_Text(double x, double y, int code, int plotAlignment, const char *angle, const char *text) {
    const std::string t = Field_Text(text);
    Write_Box_Record(9, x, y, code, t);
    Plot_Text(x, y, plotAlignment, angle, t);
}

std::string Number_Text(int n) {
    // The longest 32-bit value, -2147483648, needs 11 characters and the terminator, so 16 bytes
    // are enough.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

} // namespace

// Adds one part per direction: vertical 4 and horizontal 4 give 200 + 2 + 8 = 210, vertical 2 and
// horizontal 3 give 200 + 1 + 24 = 225. Values outside the known anchors are not rejected; they
// count as horizontal 3 and vertical 2.
int Get_Text_Alignment_Code(int vertical, int horizontal) {
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
    return 200 + h + v;
}

// Numbers the anchors row by row, three to a row: vertical 4 and horizontal 1 give row 1, column 3
// and so 6.
int Get_Plot_Text_Alignment(int vertical, int horizontal) {
    int column = 0;
    if (horizontal == 3)
        column = 1;
    else if (horizontal == 4)
        column = 2;
    else if (horizontal == 1)
        column = 3;
    int row = -1;
    if (vertical == 0)
        row = 0;
    else if (vertical == 4)
        row = 1;
    else if (vertical == 2)
        row = 2;
    // An unknown value in either direction gives the centre anchor 5, unlike the record code,
    // which falls back to another anchor.
    if (column == 0 || row < 0) return 5;
    return 3 * row + column;
}

void Draw_Graphic_Text_Point(double x, double y, const char *text) {
    const std::string t = Field_Text(text);
    Turn_Point(&x, &y);
    Write_Angle_Record();
    Print_If_Open(Out(), " 3 %lf %lf %s%s%s\n", x * graphicState.xScale, y * graphicState.yScale, kOpen,
                  t.c_str(), kClose);
    // Alignment 7 is the anchor vertical 2, horizontal 3 in the numbering of
    // Get_Plot_Text_Alignment.
    Plot_Text(x, y, 7, nullptr, t);
}

void Draw_Graphic_Text_Rotated(double x, double y, const char *text) {
    Rotated_Aligned(x, y, 4, 4, Field_Text(text));
}

void Draw_Graphic_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal, const char *format,
                                       ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    // Field_Text runs after the formatting, so a closing mark or line break that came in through
    // an argument is replaced as well.
    Rotated_Aligned(x, y, vertical, horizontal, Field_Text(text.c_str()));
}

void Draw_Graphic_Text_Aligned(double x, double y, int vertical, int horizontal, const char *format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Field_Text(Format_Text(format, args).c_str());
    va_end(args);
    // The anchor is written as given, without Turn_Point and without an angle record.
    Write_Box_Record(9, x, y, Get_Text_Alignment_Code(vertical, horizontal), text);
    Plot_Text(x, y, Get_Plot_Text_Alignment(vertical, horizontal), nullptr, text);
}

void Draw_Graphic_Text_Plain(double x, double y, const char *text) {
    const std::string t = Field_Text(text);
    Print_If_Open(Out(), " 2 %lf %lf %s%s%s\n", x * graphicState.xScale, y * graphicState.yScale, kOpen,
                  t.c_str(), kClose);
    Plot_Text(x, y, 7, "0.", t);
}

void Draw_Graphic_Text_Centred(double x, double y, const char *text) {
    // Code and plot alignment belong together: 210 is what Get_Text_Alignment_Code gives for the
    // anchor 4, 4, and 5 is its plot alignment. In the same way 212 goes with 6, 226 with 8 and
    // 202 with 2.
    Fixed_Code_Text(x, y, 210, 5, "0.", text);
}
void Draw_Graphic_Text_Code_212(double x, double y, const char *text) {
    Fixed_Code_Text(x, y, 212, 6, "0.", text);
}
void Draw_Graphic_Text_Code_226(double x, double y, const char *text) {
    Fixed_Code_Text(x, y, 226, 8, "0.", text);
}
void Draw_Graphic_Text_Code_202(double x, double y, const char *text) {
    Fixed_Code_Text(x, y, 202, 2, "0.", text);
}
void Draw_Graphic_Text_Code_466(double x, double y, const char *text) {
    // This code lies outside the 200 + h + v scheme; the plot entity shows the same text centred
    // and at 90 degrees.
    Fixed_Code_Text(x, y, 466, 5, "90.", text);
}

void Draw_Framed_Graphic_Label(const char *text, double x, double y, double textHeight, double scale) {
    const int n = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    Begin_Graphic_Group();
    Set_Graphic_Fill_Pattern(0);
    // Half the box height, in world units: the text height in cm divided by the scale in cm per
    // world unit.
    const double e = 0.8 * textHeight / scale;
    // Half the box width. One character gets a square box; from two on each character adds 0.8 e.
    // With height 0.5 and scale 1, e is 0.4, so five characters give w = 1.6 and a box of 3.2 by
    // 0.8. A null or empty text gives width 0.
    const double w = n < 2 ? n * e : 0.8 * n * e;
    // The filling comes before frame and text, which would otherwise be covered by it.
    Draw_Filled_Rectangle(x - w, y - e, x + w, y + e);
    Draw_Graphic_Line(x - w, y - e, x - w, y + e);
    Draw_Graphic_Line(x - w, y + e, x + w, y + e);
    Draw_Graphic_Line(x + w, y + e, x + w, y - e);
    Draw_Graphic_Line(x + w, y - e, x - w, y - e);
    Draw_Graphic_Text_Rotated(x, y, text);
    End_Graphic_Group();
}

void Draw_Graphic_Label(double x, double y, double textHeight, const char *text) {
    // The framed label itself writes no text height, so this record must precede it for the text
    // to match the box.
    Print_If_Open(Out(), " 13 %lf\n", textHeight);
    Draw_Framed_Graphic_Label(text, x, y, textHeight, graphicState.yScale);
}

void Draw_Framed_Label_Pen2(double x, double y, double textHeight, double scale, const char *text) {
    // Here textHeight just sizes the box; the height of the text is the one already in effect in
    // the block.
    Print_If_Open(Out(), " 4 %d\n", 2);
    Draw_Framed_Graphic_Label(text, x, y, textHeight, scale);
}

void Draw_Framed_Label_Formatted(double x, double y, double textHeight, double scale, const char *format,
                                 ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    Draw_Framed_Label_Pen2(x, y, textHeight, scale, text.c_str());
}

void Draw_Framed_Number_Label(double x, double y, double textHeight, int n) {
    // The temporary string lives until the call returns, so the pointer stays valid for the whole
    // drawing.
    Draw_Graphic_Label(x, y, textHeight, Number_Text(n).c_str());
}

void Draw_Circled_Label(double x, double y, double textHeight, double scale, const char *text) {
    const int n = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    Begin_Graphic_Group();
    Set_Graphic_Dash_Pattern(0);
    Set_Graphic_Fill_Pattern(0);
    Print_If_Open(Out(), " 4 %d\n", 2);
    double d = n * 1.52 * textHeight / scale;
    // A single character would get too tight a circle: with height 0.5 and scale 1 it gets 0.76 *
    // 1.5 = 1.14, two characters get 1.52. An empty text leaves d at 0.
    if (n <= 1) d *= 1.5;
    // Filling and outline use the same d so that they coincide, and the filling goes first so that
    // the outline and text stay visible.
    Fill_Graphic_Circle(x, y, d);
    Draw_Arc(x, y, d, 0.0, 360.0);
    Draw_Graphic_Text_Rotated(x, y, text);
    End_Graphic_Group();
}

void Draw_Circled_Label_Formatted(double x, double y, double textHeight, double scale, const char *format,
                                  ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Format_Text(format, args);
    va_end(args);
    Draw_Circled_Label(x, y, textHeight, scale, text.c_str());
}

void Draw_Circled_Number_Label(double x, double y, double textHeight, double scale, int n) {
    Draw_Circled_Label(x, y, textHeight, scale, Number_Text(n).c_str());
}
