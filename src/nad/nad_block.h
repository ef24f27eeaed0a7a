// The annex block at the end of position and transfer files: two empty
// lines, "ACTIV_NADNAME" and the active annex name between « and ».
#pragma once

#include <cstdio>

void Write_Active_Annex_Block(std::FILE *file);
void Write_Annex_Block_Entry(std::FILE *file, int unused);
void Write_Annex_Block_Entry_2(std::FILE *file);
// Sought from the current position (the end of the position record), so
// that text inside the record is never taken for the block. Activates the
// named annex, or "Deutschland" without a block or with an empty name.
int Read_Active_Annex_Block(std::FILE *file);
