// The vector plot file of a drawing: its header with the tables of colours,
// pens, line types, fonts, fillings and layers, the current plot selectors,
// the entity and point numbering, and the close. The primitives write their
// entities through the helpers in graphic_internal.h while plotFile is set.
#pragma once

#include <cstdio>

struct PlotState {
    std::FILE *plotFile; // null while no plot file is written
    double plotScale;    // world units to plot units
    int plotColourCount;
    int plotFillingCount; // fillings the header defined: 3 (n + 1), the grey header n + 3
    int pen;              // 0 .. 7 n + 6
    int filling;          // -1 (none) .. plotFillingCount - 1
    int lineType;         // 0 .. 3
    int font;             // 0 .. 11
    int entityNumber;
    int pointNumber;
};

extern PlotState plotState;
void Reset_Plot_State();

using PlotHeaderWriter = void (*)(std::FILE *stream, const char *title, double x0, double y0, double width,
                                  double height);

// Sets plotFile and plotScale (also for a null stream); with a stream writes
// the header for the turned window and the entity preamble, and resets the
// selectors to 0. The title is formatted into 255 characters.
void Open_Plot_File(std::FILE *stream, double x1, double y1, double x2, double y2, double plotScale,
                    double rotation, const char *titleFormat, ...) __attribute__((format(printf, 8, 9)));
void Open_Plot_File_With_Header(std::FILE *stream, double x1, double y1, double x2, double y2,
                                double plotScale, double rotation, const char *title,
                                PlotHeaderWriter writeHeader);
void Open_Grey_Plot_File(std::FILE *stream, double x1, double y1, double x2, double y2, double plotScale,
                         double rotation, const char *titleFormat, ...) __attribute__((format(printf, 8, 9)));
void Write_Plot_Header(std::FILE *stream, const char *title, double x0, double y0, double width,
                       double height);
void Write_Grey_Plot_Header(std::FILE *stream, const char *title, double x0, double y0, double width,
                            double height);
// Writes "*EOI", closes the stream and forgets it; the result of the close
// (0 with no plot file). Callers must not close the stream themselves.
int Close_Plot_File();

void Set_Plot_Pen(int pen);
void Set_Plot_Filling(int filling);
void Set_Plot_Line_Type(int lineType);
void Set_Plot_Font(int font);
// Writes "-setlayer" at once (0 .. 4).
void Set_Plot_Layer(int layer);
