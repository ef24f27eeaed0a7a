// Annex table head of the print list.
#include "nad/annex_head.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "nad/nad_active.h"
#include "printlist/paragraph.h"

// Writes the fixed title and the active annex's name as one small table, closing it before the
// position is shifted for the table that follows.
void Print_Annex_Table_Head(std::FILE *f) {
    Write_Oli_Table_Head(f, "1 1 0\n");
    Oli_Print(f, "%s", " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    Oli_Print(f, " %s\n", Get_Active_Annex_Name());
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
}
