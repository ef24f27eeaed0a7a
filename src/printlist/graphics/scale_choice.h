// The scale of a print-list drawing and the sample sheet of the 65 fill
// patterns of the graphic records.
#pragma once

#include <cstdio>

// The first index (in the caller's order) whose scale 1:denominator fits the
// drawing into the space, or -1 with a message when none fits.
int Choose_Graphic_Scale(double availableWidth, double availableHeight, double drawingWidth,
                         double drawingHeight, int count, const double *denominators);

// The patterns 0..64 in cells of 2.5 x 2 cm, six to a row, with their numbers.
void Write_Fill_Pattern_Sample(std::FILE *stream);
// The sample written into the data file ".TMP" and shown in the viewer.
void Show_Fill_Pattern_Sample();
