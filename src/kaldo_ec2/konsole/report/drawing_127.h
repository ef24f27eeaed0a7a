// The corbel drawing of the report: one "#SHOWGRAFIC" block of the print
// list, reserved as a whole on the page, scaled to a 16 cm x 16 cm area or
// drawn at the scale of the print settings, and on request the same drawing
// as the position's plot file. Drawing mode 0 is the system drawing (outline,
// plate, loads, dimensions and the lines of the strut-and-tie model), mode 1
// the reinforcement drawing with the chosen bars (drawing_127_bars).
// Owns the two drawing sizes; the geometry is drawing_127_geometry's.
#pragma once

#include <cstdio>

#include "foundation/files.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

// The size in cm the drawing takes on the page; 16.0 before every drawing,
// which is also the area available to it.
extern double drawingWidthCm;
extern double drawingHeightCm;

// Reserves the page space, draws the corbel and returns the scale
// denominator s, or 0 when nothing was drawn. scale <= 0.001 chooses the
// scale; plotRequested 1 writes the plot file as well.
double Place_Corbel_Drawing(PositionModel *model, double scale, std::FILE *printList, int plotRequested,
                            int drawingMode);
// The height Place_Corbel_Drawing would reserve; writes nothing anywhere.
double Get_Corbel_Drawing_Height(PositionModel *model, double scale, int drawingMode);
// The drawing itself; s, or 0 for a degenerate extent. A null print list
// only sets the two sizes.
double Draw_Corbel_Section_Plot(PositionModel *model, std::FILE *printList, int plotRequested, double scale,
                                int drawingMode);

// 1 once a plot file of this run could not be written whole (the old plot
// file then stays); the print run then refreshes nothing.
extern int plotFileFailed;
// From here a finished plot file waits beside the old one until
// Finish_Position_Plot_File renames it over the old one (keep 1, with a
// print list written whole) or removes it (keep 0); so a print list that
// fails leaves the old print list and the old plot file together. Finish
// returns 0, or 1 when the rename failed (the old plot file then stays).
void Defer_Position_Plot_Commit();
int Finish_Position_Plot_File(int keep);
// Hands the finished plot file that waits over to the caller, who replaces
// it together with the print list; 1 when there was one, else 0.
int Take_Position_Plot_File(ReplacementFile *file);
// Both sizes back to 16.0 and the plot-file failure cleared (tests, each print run).
void Reset_Corbel_Drawing_State();
