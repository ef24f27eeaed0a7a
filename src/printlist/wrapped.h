// Wrapped running text and the remarks blocks of the print list (module
// ioliwrt). The viewer does not wrap paragraph lines itself, so the text is
// broken by its width in screen pixels, measured with the host's text extent
// in the font the caller selected, and each line goes through the paragraph
// layer as text (mark-up and percent signs pass unchanged).
#pragma once

#include <cstdio>

// Widest line in pixels [600]; the remarks blocks set 600 or 675.
extern int wrapWidth;

// Nothing for an empty text; a line break gives a line holding one blank.
void Write_Oli_Wrapped_Text(std::FILE *stream, const char *text);
// The engineer's remarks beside the remarks logo, and without it. Nothing
// for a null or empty text or a single blank or line break.
void Print_Remarks_With_Logo(std::FILE *stream, const char *text);
void Print_Remarks(std::FILE *stream, const char *text);
