// Small writers inside the report's table blocks and lists (module
// ioliwrt): fixed-width number cells (underlined when governing, red when
// failed), the separator of a running list, the one-record symbol block,
// and the library's second drawing colour table.
//
// All but Write_Oli_List_Separator print straight into the stream, not
// through the paragraph layer: the caller has opened a "#SHOWTABLE" block or
// a text line of its own. All do nothing for a null stream.
#pragma once

#include <cstdio>

void Write_Oli_Number_8_1(std::FILE *stream, double x); // " %8.1lf"
void Write_Oli_Number_7_1(std::FILE *stream, double x); // " %7.1lf"
void Write_Oli_Number_6_1(std::FILE *stream, double x); // " %6.1lf"
void Write_Oli_Number_4_1(std::FILE *stream, double x); // " %4.1lf"
void Write_Oli_Number_9_2(std::FILE *stream, double x); // " %9.2lf"

// " %7.2lf", underlined when equal to the reference within 1e-4; "    --- "
// for zero; the red "  Fehler" for a negative (failed) value; plain without
// comparison when the reference is below -1.1.
void Write_Oli_Value_Cell(std::FILE *stream, double reference, double value);
// The same with the value's decimals of the caller's table column.
void Write_Oli_Value_Cell(std::FILE *stream, double reference, double value, int decimals);
// The same for ratios with "%7.3lf" and "   ---  "; a ratio above 1.001 red.
void Write_Oli_Ratio_Cell(std::FILE *stream, double reference, double value);
// " %8.2lf" (" %8.3lf"), underlined within 0.001 (0.0001) of a or b.
void Write_Oli_Cell_8_2(std::FILE *stream, double a, double b, double value);
void Write_Oli_Cell_8_3(std::FILE *stream, double a, double b, double value);

// One item of a running list through the paragraph layer: for index > 0
// first "\n" at every perLine-th item (perLine <= 0 counts as 3), else ";  ",
// then the text as text. Nothing and index for a null stream or empty text;
// otherwise the result of the last Write_Oli_Text.
int Write_Oli_List_Separator(std::FILE *stream, int index, int perLine, const char *text);

// A graphic block placing the symbol file "%FONT%\<name>.ocm"; nothing for an
// empty name, a width below 1 or a height below 0.5 (cm).
void Write_Oli_Symbol_Graphic(std::FILE *stream, const char *name, double width, double height);

// Second drawing colour table: 30 slots {r, g, b}; -1 marks an unset slot.
inline constexpr int kDrawingColourSlots2 = 30;
extern int drawingColourTable2[kDrawingColourSlots2][3];
void Init_Drawing_Colour_Table_2();
// The slot's colour as graphic line colour; an unset slot or one above 29
// changes nothing.
void Set_Line_Colour_Slot_2(int slot);
