// The EN 1990 load factors of the active annex as print-list tables: the
// partial factors of the four design situations and the combination factors,
// for buildings and for bridges as far as the running program needs them.
#pragma once

#include <cstdio>

void Print_EC0_Annex(std::FILE *file);
