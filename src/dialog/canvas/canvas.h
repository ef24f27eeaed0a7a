// A thin drawing layer over the host's pixel calls for pictures given in
// canvas coordinates: one process-wide transform from canvas to screen
// pixels (origin, turn, scale per axis), a line width and style, fill
// patterns, and primitives that transform, round and draw. Beside them a few
// operations in screen pixels: value boxes, coloured and state texts, the
// zoom animation of a rectangle, a blank button raster and a text width.
#pragma once

struct ButtonRaster {
    int width, height, kind;
    unsigned char *bits; // counted block, released by Free_Button_Raster
};

void Set_Canvas_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_Canvas_Scale_X();
double Get_Canvas_Scale_Y();
void Canvas_to_Screen(double *x, double *y);
// Both given: a point; only one: a length along that axis.
void Scale_Canvas_Values(double *x, double *y);
void Screen_to_Canvas(double *x, double *y);
double Get_Screen_Distance(double x, double y, double px, double py);
void Set_Canvas_Line_Width(int n);
void Set_Canvas_Line_Style(int n);
int Get_Canvas_Line_Style();
// The 16 rows of the user fill pattern last set (the host takes them as its user pattern).
void Set_Dot_Fill_Pattern();
void Set_Tile_Fill_Pattern();
void Set_Stripe_Fill_Pattern();
const unsigned short *Get_Canvas_Fill_Pattern();
int Init_Button_Raster(ButtonRaster *raster, int width, int height);
void Free_Button_Raster(ButtonRaster *raster);
int Get_Text_Width_in_Font(const char *text, int font);
// Half away from zero.
int Round_Canvas(double v);

void Draw_Canvas_Dot(double x, double y);
void Draw_Canvas_Line(double x0, double y0, double x1, double y1);
void Draw_Canvas_Frame(double x0, double y0, double x1, double y1);
void Draw_Canvas_Frame_Centred(double cx, double cy, double w, double h);
void Fill_Canvas_Rectangle(double x0, double y0, double x1, double y1);
void Fill_Canvas_Rectangle_Centred(double cx, double cy, double w, double h);
void Clear_Canvas_Rectangle(double x0, double y0, double x1, double y1);
void Draw_Canvas_Circle(double cx, double cy, double r);
void Fill_Canvas_Disc(double cx, double cy, double r);
void Draw_Canvas_Polygon(int n, const double xs[], const double ys[]);
void Fill_Canvas_Polygon(int n, const double xs[], const double ys[]);
void Draw_Canvas_Band(double x0, double y0, double x1, double y1, double width,
                      const unsigned short *pattern);
void Draw_Canvas_Arrow(double x0, double y0, double x1, double y1, double headLength, double headWidth,
                       int filled);
void Draw_Canvas_Axis_Cross(double x, double y, const char *labelX, const char *labelY, double lengthX,
                            double lengthY, double angle, double scale);
void Draw_Canvas_Axis_Cross_Ex(double x, double y, const char *labelX, const char *labelY, int, int,
                               double lengthX, double lengthY, double angle, double scale);
// The value text of a length in canvas metres: centimetres below 1 m (a
// raised "5" for a half centimetre), metres with two decimals from 1 m on.
// 0 when the length is below 0.01 and nothing is drawn, else 1.
int Draw_Canvas_Dimension(int mode, double x0, double y0, double x1, double y1, double offset);
// The texts Draw_Canvas_Dimension would write; 0 when it draws nothing.
int Format_Canvas_Dimension(double length, char text[32], char raised[8]);
void Draw_Canvas_Dimension_Line(int mode, double x0, double y0, double x1, double y1, const char *text,
                                const char *raised, double offset);

void Draw_Canvas_Text(double x, double y, const char *text, int font, int bold);
void Draw_Canvas_Text_Plain(double x, double y, const char *text, int font);
void Draw_Canvas_Text_Bold(double x, double y, const char *text, int font);
void Draw_Canvas_Text_Right(double x, double y, const char *text, int font);
void Draw_Canvas_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal);

void Draw_Value_Box(int x, int y, double n);
void Draw_Value_Box_in_Colour(int x, int y, double n, int colour);
void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour);
void Draw_State_Text(int x, int y, const char *text, int font, int state);
void Animate_Zoom_Rectangle(int fx0, int fy0, int fx1, int fy1, int tx0, int ty0, int tx1, int ty1);
