// The EN 1996 (masonry) and EN 1999 (aluminium) parameters of the active
// annex as print-list tables, with the rows the running program needs.
#pragma once

#include <cstdio>

void Print_EC6_Annex(std::FILE *file);
void Print_EC9_Annex(std::FILE *file);
