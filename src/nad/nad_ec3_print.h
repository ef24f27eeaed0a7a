// The EN 1993 (steel) parameters of the active annex as print-list tables,
// one block per standard: EN 1993-1-1 with EN 1993-1-2, EN 1993-1-8,
// EN 1993-1-5, EN 1993-1-9 and EN 1993-6, each only with the rows the
// running program needs (the EC3 row flags) and the clause numbers of the
// annex layout in force (ec3AnnexVersionOne).
#pragma once

#include <cstdio>

void Print_EC3_Annex(std::FILE *file);
void Print_EC3_1_Annex(std::FILE *file);
void Print_EC3_8_Annex(std::FILE *file);
void Print_EC3_1_5_Annex(std::FILE *file);
void Print_EC3_1_9_Annex(std::FILE *file);
void Print_EC3_6_Annex(std::FILE *file);
