// Annex print dispatchers. The counts stand for the lists of the family's
// programs per Eurocode, which this system does not carry.
#include "nad/nad_print.h"

#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_driver.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec69_print.h"

// Fixed user counts, one per Eurocode, act as switches: a nonzero count lets that Eurocode's annex
// print run on the caller's file. With the values here EC2, EC3, EC5 and EC9 print in that order,
// while EC6 with its count of 0 is left out.
int Count_EC2_Annex_Users() { return 16; }
int Count_EC3_Annex_Users() { return 4; }
int Count_EC5_Annex_Users() { return 4; }
int Count_EC6_Annex_Users() { return 0; }
int Count_EC9_Annex_Users() { return 2; }
int Count_Other_Annex_Users() { return 4; }

void Print_EC0_Annex_If_Used(std::FILE *file) {
    // The count of other users is not asked. The test already ends at the first count, 16, so the
    // EN 1990 print runs.
    if (Count_EC2_Annex_Users() || Count_EC3_Annex_Users() || Count_EC5_Annex_Users() ||
        Count_EC6_Annex_Users() || Count_EC9_Annex_Users())
        Print_EC0_Annex(file);
}

void Print_EC0_Annex_If_Used_2(std::FILE *file) { Print_EC0_Annex_If_Used(file); }
void Print_EC0_Annex_If_Used_3(std::FILE *file) { Print_EC0_Annex_If_Used(file); }

void Print_Used_Annexes(std::FILE *file) {
    if (Count_EC2_Annex_Users()) Print_EC2_Annex(file);
    if (Count_EC3_Annex_Users()) Print_EC3_Annex(file);
    if (Count_EC5_Annex_Users()) Print_EC5_Annex(file);
    if (Count_EC6_Annex_Users()) Print_EC6_Annex(file);
    if (Count_EC9_Annex_Users()) Print_EC9_Annex(file);
}
