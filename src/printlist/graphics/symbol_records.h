// The records without geometry that the drawing symbols write between their
// primitives (pen, line width, text height and styles, dash lengths), so that
// each symbol reads as its list of steps. Not for other modules.
#pragma once

#include "foundation/stdio_table.h"
#include "printlist/graphics/graphic_block.h"

namespace ioliplot {

inline void Pen_Record(int pen) { Print_If_Open(graphicState.graphicFile, " 4 %d\n", pen); }
inline void Line_Width_Record(double cm) { Print_If_Open(graphicState.graphicFile, " 6 %lf\n", cm); }
inline void Text_Style_Record(int style) { Print_If_Open(graphicState.graphicFile, " 7 %d\n", style); }
inline void Number_Style_Record(int style) { Print_If_Open(graphicState.graphicFile, " 8 %d\n", style); }
inline void Text_Height_Record(double cm) { Print_If_Open(graphicState.graphicFile, " 13 %lf\n", cm); }
inline void Record_16(double value) { Print_If_Open(graphicState.graphicFile, " 16 %lf\n", value); }
inline void Record_23(int a, int b) { Print_If_Open(graphicState.graphicFile, " 23 %d %d\n", a, b); }
inline void Solid_Dash_Record() { Set_Graphic_Dash_Pattern(0); }
// Record 38 with its lengths in cm, written as the text given ("0.1 0.1").
inline void Dash_Record(int count, const char *lengths) {
    Print_If_Open(graphicState.graphicFile, " 38 %d %s %d\n", count, lengths, 0);
}

} // namespace ioliplot
