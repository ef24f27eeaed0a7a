/*
 * Formats numbers into fixed-width cells straight on the stream and keeps a table of drawing
 * colours. The cells with a reference sort a value by small thresholds into a number, dashes or
 * the error text, and the Underlined helpers put the mark-up around a number that matches its
 * reference. The colour table starts out with every slot unset; Init_Drawing_Colour_Table_2 has to
 * run before Set_Line_Colour_Slot_2 can change the line colour.
 */
#include "printlist/cells.h"

#include <cmath>

#include "printlist/graphics/graphic_block.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

int drawingColourTable2[kDrawingColourSlots2][3];

namespace {

// Every slot is unset until the table is filled.
[[maybe_unused]] const bool tableUnset = [] {
    // Runs during static initialisation. Without it the zeroed array would read as black in every
    // slot and pass the check for negative components in Set_Line_Colour_Slot_2.
    for (auto &slot : drawingColourTable2)
        for (int &c : slot)
            c = -1;
    return true;
}();

void Number(std::FILE *stream, const char *format, double x) {
    if (stream) std::fprintf(stream, format, x);
}

// A number, underlined ("╬u" ... "╬r") when it is the governing one.
void Underlined(std::FILE *stream, const char *format, double x, bool underline) {
    // The marks stand outside the formatted field, so its padding is unaffected; the leading
    // blanks of the number lie between the marks.
    if (underline) std::fputs("\xCEu", stream);
    std::fprintf(stream, format, x);
    if (underline) std::fputs("\xCEr", stream);
}

void Underlined_Decimals(std::FILE *stream, int decimals, double x, bool underline) {
    if (underline) std::fputs("\xCEu", stream);
    std::fprintf(stream, "%7.*lf", decimals, x);
    if (underline) std::fputs("\xCEr", stream);
}

void Error_Cell(std::FILE *stream) {
    // The text is eight characters wide, like " %7.2lf" and the dashes, so the columns after it
    // stay aligned. The callers reach it for values of -0.0001 and below and also for NaN, which
    // fails both of their comparisons.
    std::fprintf(stream, "%s  Fehler%s", Get_Red_Start(), Get_Colour_End());
}

} // namespace

void Write_Oli_Number_8_1(std::FILE *stream, double x) { Number(stream, " %8.1lf", x); }
void Write_Oli_Number_7_1(std::FILE *stream, double x) { Number(stream, " %7.1lf", x); }
void Write_Oli_Number_6_1(std::FILE *stream, double x) { Number(stream, " %6.1lf", x); }
void Write_Oli_Number_4_1(std::FILE *stream, double x) { Number(stream, " %4.1lf", x); }
void Write_Oli_Number_9_2(std::FILE *stream, double x) { Number(stream, " %9.2lf", x); }

void Write_Oli_Value_Cell(std::FILE *stream, double reference, double value) {
    Write_Oli_Value_Cell(stream, reference, value, 2);
}

void Write_Oli_Value_Cell(std::FILE *stream, double reference, double value, int decimals) {
    if (!stream) return;
    // With such a reference the number is printed whatever its sign: reference -2 and value -0.5
    // give "   -0.50", not the error text.
    if (reference < -1.1) {
        std::fprintf(stream, " %7.*lf", decimals, value);
    } else if (value > 0.0001) {
        std::fputs(" ", stream);
        // Reference 1.25 with value 1.25 is underlined, while 1.26 is not. Values from just above
        // -0.0001 up to 0.0001 never get here and show as dashes.
        Underlined_Decimals(stream, decimals, value, std::fabs(reference - value) < 0.0001);
    } else if (value > -0.0001) {
        std::fputs("    --- ", stream);
    } else {
        Error_Cell(stream);
    }
}

void Write_Oli_Ratio_Cell(std::FILE *stream, double reference, double value) {
    if (!stream) return;
    if (reference < -1.1) {
        std::fprintf(stream, " %7.3lf", value);
    } else if (value > 0.0001) {
        // The limit lies slightly above 1, so rounding noise is not marked: 1.0008 prints as 1.001
        // but stays uncoloured, 1.002 turns red. The colour marks enclose the underline marks, so
        // the two pairs are nested.
        const bool exceeded = value > 1.001;
        std::fputs(" ", stream);
        if (exceeded) std::fputs(Get_Red_Start(), stream);
        Underlined(stream, "%7.3lf", value, std::fabs(reference - value) < 0.0001);
        if (exceeded) std::fputs(Get_Colour_End(), stream);
    } else if (value > -0.0001) {
        std::fputs("   ---  ", stream);
    } else {
        Error_Cell(stream);
    }
}

void Write_Oli_Cell_8_2(std::FILE *stream, double a, double b, double value) {
    if (!stream) return;
    std::fputs(" ", stream);
    // A match with either reference is enough: a = 12.5, b = -3 and value -3 gives an underlined
    // -3.00. Zero and negative values print as plain numbers here, without dashes or error text.
    Underlined(stream, "%8.2lf", value, std::fabs(value - a) < 0.001 || std::fabs(value - b) < 0.001);
}

void Write_Oli_Cell_8_3(std::FILE *stream, double a, double b, double value) {
    if (!stream) return;
    std::fputs(" ", stream);
    Underlined(stream, "%8.3lf", value, std::fabs(value - a) < 0.0001 || std::fabs(value - b) < 0.0001);
}

int Write_Oli_List_Separator(std::FILE *stream, int index, int perLine, const char *text) {
    if (!stream || !text || !*text) return index;
    if (perLine <= 0) perLine = 3;
    // With three items per line, item 0 gets nothing in front, items 1 and 2 get ";  " and item 3
    // starts a new line.
    if (index > 0) Write_Oli_Text(stream, "%s", index % perLine == 0 ? "\n" : ";  ");
    return Write_Oli_Text(stream, "%s", text);
}

void Write_Oli_Symbol_Graphic(std::FILE *stream, const char *name, double width, double height) {
    if (!stream || !name || !*name || width < 1.0 || height < 0.5) return;
    Write_Oli_Graphic_Head(stream, "0 0 0\n0 0 0\n");
    std::fprintf(stream, "-1\n");
    std::fprintf(stream, "0 %lf 0 %lf\n", width, height);
    // The doubled percent signs print as single ones: name "abc" with height 2 gives "27 0
    // 2.000000 %FONT%\abc.ocm".
    std::fprintf(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
    std::fprintf(stream, "-1\n");
}

void Init_Drawing_Colour_Table_2() {
    static constexpr int kColours[kDrawingColourSlots2][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},   {125, 125, 255},
        {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30},   {30, 80, 30},
        {255, 255, 100}, {255, 255, 50},  {185, 80, 0},    {80, 130, 80},   {100, 100, 255}, {50, 50, 255},
        {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {192, 192, 192}, {138, 138, 138}, {106, 106, 106},
        {233, 233, 233}, {109, 167, 231}, {55, 134, 221},  {28, 92, 164},   {160, 115, 0},   {252, 250, 236},
    };
    // A repeated call puts back all thirty slots, including those changed through the public array
    // in the meantime.
    for (int i = 0; i < kDrawingColourSlots2; ++i)
        for (int c = 0; c < 3; ++c)
            drawingColourTable2[i][c] = kColours[i][c];
}

void Set_Line_Colour_Slot_2(int slot) {
    // Negative slots are turned away like those past the end, which keeps the array access below
    // in range.
    if (slot < 0 || slot >= kDrawingColourSlots2) return;
    const int *rgb = drawingColourTable2[slot];
    // One negative component is enough to treat the slot as unset, so a partly filled slot never
    // reaches the line colour.
    if (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0) return;
    Set_Graphic_Line_Colour(rgb[0], rgb[1], rgb[2]);
}
