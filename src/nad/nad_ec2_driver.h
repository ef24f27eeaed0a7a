// The EN 1992 annex parameters of the active annex as a whole print: a
// heading with the annex name, the EN 1992-1-1 table (nad_ec2_print.h) and,
// where the running program needs them, the tables of EN 1992-1-2 (fire) and
// EN 1992-2 (bridges). Nothing is written for a null file.
#pragma once

#include <cstdio>

void Print_EC2_Annex(std::FILE *file);
// Each writes nothing unless the EC2 row flag of its section (27 fire,
// 31 bridges) is set for the running program.
void Print_EC2_Fire_Section(std::FILE *file);
void Print_EC2_Bridge_Section(std::FILE *file);
