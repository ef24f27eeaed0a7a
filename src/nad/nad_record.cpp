// Reset of a whole annex record to the EC-Standard values.
#include "nad/nad_record.h"

#include <cstring>

// Overwrites the header fields, then hands each Eurocode record to its own defaults function; a
// null pointer is ignored.
void Reset_Annex_Record(AnnexRecord *annex) {
    if (annex == nullptr) return;
    annex->flagIndex = kFlagEcStandard;
    annex->userDefined = 0;
    annex->naDeSwitch = 0;
    // Clears all 28 bytes, so no tail of a longer earlier name remains behind the 11 characters
    // copied next.
    std::memset(annex->name, 0, sizeof annex->name);
    std::strcpy(annex->name, "EC-Standard");
    Set_EC0_Annex_Defaults(&annex->ec0);
    Set_EC1_Annex_Defaults(&annex->ec1);
    Set_EC2_Annex_Defaults(&annex->ec2);
    Set_EC3_Annex_Defaults(&annex->ec3);
    Set_EC5_Annex_Defaults(&annex->ec5);
    Set_EC6_Annex_Defaults(&annex->ec6);
    Set_EC9_Annex_Defaults(&annex->ec9);
}
