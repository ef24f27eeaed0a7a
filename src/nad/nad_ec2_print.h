// The EN 1992-1-1 parameters of the active annex as a print-list table:
// a heading with the norm and the annex name, then one row group per
// parameter that the running program needs (the EC2 row flags).
#pragma once

#include <cstdio>

void Print_EC2_Annex_Table(std::FILE *file);
