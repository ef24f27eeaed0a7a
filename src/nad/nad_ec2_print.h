// The EN 1992-1-1 parameters of the active annex as a print-list table:
// a heading with the norm and the annex name, then one row group per
// parameter that the running program needs (the EC2 row flags).
#pragma once

#include <cstdio>

void Print_EC2_Annex_Table(std::FILE *file);

// The 2.4.2.4(1) rows of one set of partial factors (situations persistent,
// fatigue, earthquake, accidental): the heading and the first row when first
// is set, the other three when others is set.
void Print_EC2_Partial_Factor_Rows(std::FILE *file, const double *gammaC, const double *gammaS, bool first,
                                   bool others);
