// The writers of the print list's block keywords: each writes its keyword
// line and then `lines`, the block's first lines as the caller gives them
// (title counts, layout lines), in one write. The block's body and its end
// are the caller's. The keywords themselves are named in host/viewer/oli_keywords.h,
// where the print-list readers find them too. Results: 0, or -1 for a null
// stream or a failed write.
#pragma once

#include <cstdio>

int Write_Oli_Paragraphs_Head(std::FILE *stream);
int Write_Oli_Table_Head(std::FILE *stream, const char *lines = "");
int Write_Oli_Graphic_Head(std::FILE *stream, const char *lines = "");
int Write_Oli_XY_Plot_Head(std::FILE *stream, const char *lines = "");
int Write_Oli_Contents_Head(std::FILE *stream, const char *lines = "");
int Write_Oli_New_Page(std::FILE *stream);
int Write_Oli_End_Of_Text(std::FILE *stream);
