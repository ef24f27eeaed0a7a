// A distribution of values over stations (a stress or pressure distribution
// over a height) in a box of the open graphic block: stations along y,
// values along x, the area between the zero line and the curve filled and
// outlined, a value axis with ticks along the box's far edge, a side text
// turned by 90 degrees and an optional title. The tick step and its decimals
// follow from the value range. The caller's values are never changed.
#pragma once

// 1 when drawn, 0 when nothing was written (n outside 2..100, a box or a
// station range below 0.1).
int Draw_Value_Diagram(double x1, double y1, double x2, double y2, const double *stations,
                       const double *values, int n, const char *sideText, const char *title, double h);
// The same with n stations evenly over the box height.
int Draw_Value_Diagram_Even(double x1, double y1, double x2, double y2, double firstStation,
                            double lastStation, const double *values, int n, const char *sideText,
                            const char *title, double h);

// The tick step and its label decimals for a value range R.
double Value_Diagram_Tick_Step(double R, int *decimals);
