// The head every annex parameter table of the print list opens with: the
// title line, the active annex's name, and the step back below it.
#pragma once

#include <cstdio>

void Print_Annex_Table_Head(std::FILE *file);
