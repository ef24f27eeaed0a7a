// Graphic blocks of the print list: the "#SHOWGRAFIC" header, the drawing
// state that maps world coordinates to page centimetres (scales, rotation,
// window orientation), the extents of what was drawn, and the records that
// carry no geometry: groups, fill and dash patterns, colours, text angle.
//
// Every record goes through Print_If_Open, so a null graphicFile drops it.
// The geometric records belong to the primitive modules beside this one; the
// plot selectors saved by a group belong to the plot file (plot_file.h).
#pragma once

#include <cstdio>

#include "host/viewer/oli_graphic_records.h"

struct GraphicColour {
    int r, g, b;
    double lightness; // change of the HSL lightness in percent
};

struct GraphicGroupSave {
    int pen, filling, lineType, font; // plot selectors, copied only while a plot file is open
    double textAngle, rotation;
};

struct GraphicState {
    std::FILE *graphicFile;
    double xScale, yScale; // cm on the page per world unit
    double minScale, maxScale;
    double labelScale; // 0.3 cm in world units
    double rotation;   // radians, applied to every primitive's points
    double textAngle;  // radians
    int dimensionTextShifted;
    double ySum;                   // y1 + y2 of the window: mirrors y in the plot file
    int yMirror;                   // 2 when the window's y runs downward, else 0
    int yDown;                     // 1 when y2 <= y1
    int xDirection;                // 1 when x2 > x1, else 3
    double orientationSign;        // -1 when exactly one axis is reversed
    double xMin, yMin, xMax, yMax; // world extents before the rotation
    int colourRecordsOn;
    int fillPatternsOn;
    int oliFormatVersion;
    GraphicColour lineColour, fillColour;
    int patternBlockValue;
    std::FILE *savedGraphicFile;
    GraphicGroupSave groupSave;
};

extern GraphicState graphicState;
// Back to the state at program start (tests).
void Reset_Graphic_State();

// Six title lines of 79 characters; an empty line is not written.
struct GraphicTitleLines {
    char line[6][80];
};

// Starts a block: sets the drawing state and writes the header up to the
// window line. The caller ends the block with " -1\n".
void Begin_Oli_Graphic(std::FILE *stream, double x1, double y1, double x2, double y2, double xScale,
                       double yScale, double rotation, const GraphicTitleLines *titles);
void Begin_Oli_Graphic_Uniform(std::FILE *stream, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const GraphicTitleLines *titles);

void Set_Graphic_Colour_Mode(int on);
int Get_Graphic_Colour_Mode();
void Set_Graphic_Fill_Patterns(int on);
// " 20  %d": the pattern (0 to 64) for the following filled records; 0 with fill patterns off.
void Set_Graphic_Fill_Pattern(int pattern);
void Set_Oli_Format_Version(int version);
int Get_Oli_Format_Version();

// Records 30/31 (and 52/53 with colour records on); the end restores the plot
// selectors, text angle and rotation saved by the last begin (one slot).
void Begin_Graphic_Group();
void End_Graphic_Group();

// Stores angle times the orientation sign, reduced below 2 pi from above.
void Set_Graphic_Text_Angle(double angle);
double Get_Graphic_Text_Angle();
// Record 38: kinds 1 to 4 dashed, any other solid.
void Set_Graphic_Dash_Pattern(unsigned kind);

// The colour records (kGraphicLineColourRecord, kGraphicFillColourRecord), each with its lightness change.
void Set_Graphic_Line_Colour(int r, int g, int b);
void Set_Graphic_Line_Colour_Packed(int rgb);
void Set_Graphic_Line_Lightness(double percent);
void Set_Graphic_Fill_Colour(int r, int g, int b);
void Set_Graphic_Fill_Colour_Packed(int rgb);
// Stores the fill lightness and writes the fill colour as line colour.
void Set_Graphic_Fill_Lightness(double percent);

// r + 256 g + 65536 b, each clamped to 0..255; null outs are skipped.
int Pack_Rgb(int r, int g, int b);
void Unpack_Rgb(int rgb, int *r, int *g, int *b);
// The colour with its lightness scaled, as a screen colour index of the host.
int Lighten_Screen_Colour(int rgb, double percent);
int Darken_Screen_Colour(int rgb, double percent);
// r, g, b with the HSL lightness scaled by factor, each rounded and clamped to 0..255.
void Scale_Colour_Lightness(int r, int g, int b, double factor, int *outR, int *outG, int *outB);

void Write_Graphic_Record_59();
void Write_Graphic_Record_60();
void Write_Graphic_Record_61();
void Write_Graphic_Pattern_Block(int value, int pattern);

// One level: the redirected stream receives the records until the restore.
void Redirect_Graphic_File(std::FILE *stream);
void Restore_Graphic_File();

void Reset_Graphic_Extents();
void Get_Graphic_Extents(double *xMin, double *yMin, double *xMax, double *yMax);
// Widens the extents by a world point (the primitives call it).
void Extend_Graphic_Extents(double x, double y);

void Cm_to_World_Length(double length, double *x, double *y);
void World_to_Graphic_Cm(double x, double y, double *outX, double *outY);
