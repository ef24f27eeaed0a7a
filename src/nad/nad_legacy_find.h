// Finds a group header (" Lastfaktoren", " EC3 Parameter", ...) inside the
// current entry of the old annex list file.
#pragma once

#include <cstdio>

// From the current position: 1 at the first line beginning with header (its
// "%d" number, if any, stored in *version); 2 at a line beginning with
// stopKeyword first, 0 at the end of the file, both with the position put
// back where the search started.
int Find_Legacy_Section(std::FILE *file, const char *header, const char *stopKeyword, int *version);
