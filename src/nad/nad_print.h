// The annex print dispatchers of the program family: which Eurocodes' annex
// parameters a print list carries follows the number of the family's
// programs that use each Eurocode.
#pragma once

#include <cstdio>

int Count_EC2_Annex_Users();
int Count_EC3_Annex_Users();
int Count_EC5_Annex_Users();
int Count_EC6_Annex_Users();
int Count_EC9_Annex_Users();
int Count_Other_Annex_Users();

// The EN 1990 print when any Eurocode above has users; the two further
// entries are the same for the callers that use them.
void Print_EC0_Annex_If_Used(std::FILE *file);
void Print_EC0_Annex_If_Used_2(std::FILE *file);
void Print_EC0_Annex_If_Used_3(std::FILE *file);
// EC2, EC3, EC5, EC6 and EC9 prints, each only when its Eurocode has users.
void Print_Used_Annexes(std::FILE *file);
