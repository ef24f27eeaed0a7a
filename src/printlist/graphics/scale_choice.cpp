/*
 * Picks the scale for a drawing in the print list, and draws a numbered sheet of the fill
 * patterns. The two jobs share no state. Show_Fill_Pattern_Sample opens the data file, lets
 * Write_Fill_Pattern_Sample fill it, closes it and hands its name to the viewer.
 */
#include "printlist/graphics/scale_choice.h"

#include <algorithm>

#include "foundation/files.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"

int Choose_Graphic_Scale(double availableWidth, double availableHeight, double drawingWidth,
                         double drawingHeight, int count, const double *denominators) {
    // k is the scale that just fills the tighter direction. The test below is strict, so an exact
    // fit is refused: 15 x 20 available for 600 x 1000 gives k = 0.02, which rejects 1:50 and
    // accepts 1:100.
    const double k = std::min(availableWidth / drawingWidth, availableHeight / drawingHeight);
    for (int i = 0; denominators && i < count; ++i)
        if (k > 1.0 / denominators[i]) return i;
    Post_Foundation_Message("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"_cp
                            "  -> Geometriedaten überprüfen und korrigieren."_cp);
    return -1;
}

void Write_Fill_Pattern_Sample(std::FILE *stream) {
    if (!stream) return;
    Write_Oli_Text_Line(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
    End_Oli_Text(stream);
    Begin_Oli_Graphic(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0, y = 0;
    for (int p = 0; p <= 64; ++p) {
        Set_Graphic_Fill_Pattern(p);
        Draw_Filled_Rectangle(x, y, x + 2.5, y + 2);
        Draw_Graphic_Line(x, y, x, y + 2);
        Draw_Graphic_Line(x, y + 2, x + 2.5, y + 2);
        Draw_Graphic_Line(x + 2.5, y + 2, x + 2.5, y);
        Draw_Graphic_Line(x + 2.5, y, x, y);
        // The small box covers the pattern behind the number, so it must come after the cell and
        // before the text.
        Set_Graphic_Fill_Pattern(0);
        Draw_Filled_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[8];
        std::snprintf(number, sizeof number, "%d", p);
        Draw_Graphic_Text_Centred(x + 1.25, y + 1, number);
        if (x >= 12.5) {
            x = 0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    std::fprintf(stream, " -1\n");
}

void Show_Fill_Pattern_Sample() {
    std::FILE *file = Open_Data_File(".TMP", "w");
    if (!file) return;
    Write_Fill_Pattern_Sample(file);
    // Closed before the viewer opens it, so that buffered output has reached the file.
    std::fclose(file);
    char name[261];
    if (!Build_Data_File_Name(name, ".TMP", sizeof name)) return;
    Quick_OLI_View(Get_Data_File_Prefix(), name);
}
