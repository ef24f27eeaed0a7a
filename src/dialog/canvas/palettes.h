// Two small popup palettes that offer a row or a column of image buttons
// cut from one bitmap strip and return the button picked; the button for a
// visual check; and the lightening of a colour through the HSL model, used
// for shaded bars and display-only fields.
#pragma once

// 1..n for a button, -1 for the sheet's answer n + 1, any other answer as it
// comes (99 for a click beside the palette).
int Run_Image_Button_Row(int x, int y, int x0, int y0, const char *title, int cellWidth, int cellHeight,
                         int n, const char *const tooltips[], const char *bitmap);
int Run_Image_Button_Column(int x, int y, int x0, int y0, const char *title, int cellWidth, int cellHeight,
                            int n, const char *const tooltips[], const char *bitmap);
int Add_Visual_Check_Button(int x, int y, int id);
// In place; the components may leave 0..255 for large percentages.
void Lighten_RGB(int *r, int *g, int *b, double percent);
int Lighten_Colour(int colour, double percent);
