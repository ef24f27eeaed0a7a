// Position-file annex block.
#include "nad/nad_block.h"

#include "foundation/quoted.h"
#include "nad/nad_active.h"
#include "nad/nad_list.h"

// Writes the active annex's name as a block into a position file and, on reading, activates the
// annex named there; a null file, a missing block or an empty name leads to "Deutschland" being
// loaded instead.
void Write_Active_Annex_Block(std::FILE *f) {
    if (f == nullptr) return;
    Ensure_Active_Annex();
    std::fputs("\n\nACTIV_NADNAME\n", f);
    Write_Guillemet_String(f, Get_Active_Annex_Name());
    std::fputs("\n", f);
}

void Write_Annex_Block_Entry(std::FILE *f, int) { Write_Active_Annex_Block(f); }
void Write_Annex_Block_Entry_2(std::FILE *f) { Write_Active_Annex_Block(f); }

int Read_Active_Annex_Block(std::FILE *f) {
    if (f != nullptr && Seek_Keyword_Line(f, "ACTIV_NADNAME", 0)) {
        char name[100];
        if (Read_Guillemet_String_100(f, name) > 0) return Activate_Annex_By_Name(name);
    }
    Build_Annex_List();
    Set_Active_Annex_Name("Deutschland");
    return Load_Active_Annex();
}
