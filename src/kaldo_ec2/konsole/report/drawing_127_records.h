// Small steps shared by the two corbel drawing modules (not for others): the
// colour slots and fill patterns the drawing uses, the line style record and
// the dimension of a length.
#pragma once

#include "foundation/stdio_table.h"
#include "host/cp850.h"
#include "kaldo_ec2/konsole/model/quantities_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"
#include "printlist/graphics/ioliplot.h"

namespace corbel_drawing {

inline constexpr int kSlotOutline = 0; // edges, dimensions, angle marks
inline constexpr int kSlotGrey = 2;    // face joint, 6.5 strut, plate fill
inline constexpr int kSlotBeamTie = 5; // beam tie line, bars cut by the section
inline constexpr int kSlotSystem = 7;  // strut-and-tie lines, main tie
inline constexpr int kSlotGreen = 10;  // scale text, stirrups
inline constexpr int kSlotOlive = 14;  // stirrups around a hanging load
inline constexpr int kSlotConcrete = 15;
inline constexpr int kSlotLightFill = 18; // secondary, flush or slab beam
inline constexpr int kSlotLoad = 20;

inline constexpr int kPatternConcrete = 34;
inline constexpr int kPatternPlate = 43;
inline constexpr int kPatternBeam = 59;
inline constexpr int kPatternSolid = 64;

inline constexpr int kStyleEdge = 2; // edges, system lines, load shafts
inline constexpr int kStyleFine = 1; // angle marks, strut

// Dash kinds of Set_Graphic_Dash_Pattern.
inline constexpr unsigned kDashSolid = 0;
inline constexpr unsigned kDashes = 1;     // "0.1 0.1"
inline constexpr unsigned kFineDashes = 2; // "0.03 0.05"

inline void Write_Line_Style(int style) { Print_If_Open(graphicState.graphicFile, " 4 %d\n", style); }

inline void Select_Fill(int slot, int pattern) {
    Set_Line_Colour_Slot(static_cast<unsigned>(slot));
    Set_Graphic_Fill_Pattern(pattern);
}

// A dimension line labelled with its length to a tenth.
inline void Dimension(double x1, double y1, double x2, double y2) {
    Draw_Dimension_Value(x1, y1, x2, y2, 0.1, 0);
}

// An angle in its catalogue row's decimals and the degree sign, as the report prints it.
inline void Draw_Angle_Text(double x, double y, int vertical, int horizontal, Quantity angle,
                            double degrees) {
    Draw_Graphic_Text_Aligned(x, y, vertical, horizontal, "%s", Value_Unit_Text(angle, degrees).c_str());
}

inline bool Plot_Being_Written() { return plotState.plotFile != nullptr; }

// The haunch of an indirect load, filled as concrete and edged, when the
// inclined bars leave the corbel before its face.
inline void Draw_Haunch(const CorbelDrawingGeometry &g, double c, double limitCover, double t) {
    double hx[3], hy[3];
    if (!Get_Corbel_Haunch(&g, c, limitCover, t, hx, hy)) return;
    Select_Fill(kSlotConcrete, kPatternConcrete);
    Fill_Graphic_Polygon(3, hx, hy);
    Set_Line_Colour_Slot(kSlotOutline);
    Write_Line_Style(kStyleEdge);
    Draw_Graphic_Line(hx[0], hy[0], hx[1], hy[1]);
    Draw_Graphic_Line(hx[1], hy[1], hx[2], hy[2]);
    Draw_Graphic_Line(hx[2], hy[2], hx[0], hy[0]);
}

} // namespace corbel_drawing
