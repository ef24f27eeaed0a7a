// Texts of a drawing: at a point, turned by the current text angle, anchored
// by one of nine alignments, and labels in a framed box or a circle. Each
// writes its record into the open block and, while a plot file is open, a
// text entity. Texts are CP850 and stand between « and »; a » or a line break
// inside a text is written as > or a blank so that it cannot end the field.
// Formatted texts are cut to 254 characters.
//
// Anchors: horizontal 3 left, 4 centre, 1 right; vertical 0, 4 middle, 2.
#pragma once

void Draw_Graphic_Text_Point(double x, double y, const char *text);
void Draw_Graphic_Text_Rotated(double x, double y, const char *text);
void Draw_Graphic_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal, const char *format,
                                       ...) __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Text_Aligned(double x, double y, int vertical, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Text_Plain(double x, double y, const char *text);
void Draw_Graphic_Text_Centred(double x, double y, const char *text);
void Draw_Graphic_Text_Code_212(double x, double y, const char *text);
void Draw_Graphic_Text_Code_226(double x, double y, const char *text);
void Draw_Graphic_Text_Code_202(double x, double y, const char *text);
void Draw_Graphic_Text_Code_466(double x, double y, const char *text);

// The record code 200 + h + v and the plot alignment 1 .. 9 of an anchor pair.
int Get_Text_Alignment_Code(int vertical, int horizontal);
int Get_Plot_Text_Alignment(int vertical, int horizontal);

// A white box sized by the text (height in cm, scale in cm per world unit) with its frame and the turned
// text.
void Draw_Framed_Graphic_Label(const char *text, double x, double y, double textHeight, double scale);
void Draw_Graphic_Label(double x, double y, double textHeight, const char *text);
void Draw_Framed_Label_Pen2(double x, double y, double textHeight, double scale, const char *text);
void Draw_Framed_Label_Formatted(double x, double y, double textHeight, double scale, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Framed_Number_Label(double x, double y, double textHeight, int n);
void Draw_Circled_Label(double x, double y, double textHeight, double scale, const char *text);
void Draw_Circled_Label_Formatted(double x, double y, double textHeight, double scale, const char *format,
                                  ...) __attribute__((format(printf, 5, 6)));
void Draw_Circled_Number_Label(double x, double y, double textHeight, double scale, int n);
