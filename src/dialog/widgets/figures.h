// Figures drawn into the current widget area as view items from world
// coordinates: one library-wide transform (offset, turning angle, scale)
// maps world units to area pixels. The default transform leaves them equal,
// which is how the label and field widgets draw their boxes and underlines.
#pragma once

void Set_Draw_Transform(double x0, double y0, double angle, double scale);
double Get_Draw_Scale();
void Set_Drawing_On(int flag);
int Get_Drawing_On();
void World_to_Area(double *x, double *y);
void Area_to_World(double *x, double *y);
double Get_Pixel_Distance(double x1, double y1, double x2, double y2);

// Lines and polylines are added only while drawing is on; the rest always.
void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Frame(double x1, double y1, double x2, double y2);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double cx, double cy, double r);
void Draw_World_Arc(double cx, double cy, double r, double a1, double a2);
void Draw_World_Polyline(int n, const double x[], const double y[]);
void Fill_World_Disc(double cx, double cy, double r);
void Fill_World_Polygon(int n, const double x[], const double y[]);
// The item draw callback of filled polygons.
int Paint_Filled_Polygon(int x0, int y0, int x1, int y1, void *userData);
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, double h);

// Pixel rounding of the figures: half away from zero.
int Round_to_Pixel(double v);
