// Relevance flags of the annex prints and pages. The family's fixed program
// list behind the fallbacks for programs without mask strings is not part of
// this system, so every program takes the fallback of a program outside
// that list: EC3 none, EC5 and EC9 all, EC6 the masonry factors only.
#include "nad/nad_relevance.h"

#include "nad/nad_apps.h"
#include "nad/nad_legacy.h"

int ec3RowFlags[kEC3RowFlags];
int ec5RowFlags[kEC5RowFlags];
int ec6RowFlags[kEC6RowFlags];
int ec9RowFlags[kEC9RowFlags];
int ec3AnnexVersionOne = 0;

namespace {

// With mask strings (or without any entry) every flag asks the mask.
template <int N> bool Flags_From_Masks(int (&flags)[N], int eurocode) {
    if (Application_Has_Annex_Masks() == 0) return false;
    for (int k = 0; k < N; ++k)
        flags[k] = Is_Annex_Param_Shown(eurocode, k);
    return true;
}

template <int N> void Set_All(int (&flags)[N], int value) {
    for (int &flag : flags)
        flag = value;
}

} // namespace

int Update_EC3_Annex_Version() {
    const int version = Get_Nad_Version_Env(3);
    if (version == 0 || version == 1) ec3AnnexVersionOne = version;
    return version;
}

int Set_EC3_Row_Flags() {
    Set_All(ec3RowFlags, 0);
    if (!Flags_From_Masks(ec3RowFlags, 3)) Find_Current_Application();
    return Update_EC3_Annex_Version();
}

void Set_EC5_Row_Flags() {
    Set_All(ec5RowFlags, 1);
    if (!Flags_From_Masks(ec5RowFlags, 5)) Find_Current_Application();
}

void Set_EC6_Row_Flags() {
    if (Flags_From_Masks(ec6RowFlags, 6)) return;
    // The accidental and earthquake rows belong to two programs of the
    // family's list only.
    ec6RowFlags[0] = 1;
    ec6RowFlags[1] = 0;
}

void Set_EC9_Row_Flags() {
    Set_All(ec9RowFlags, 0);
    if (!Flags_From_Masks(ec9RowFlags, 9)) Set_All(ec9RowFlags, 1);
}

int Current_Program_Has_Application_Entry() { return Find_Current_Application() != 0 ? 1 : 0; }

void Reset_Annex_Row_Flags() {
    Set_All(ec3RowFlags, 0);
    Set_All(ec5RowFlags, 0);
    Set_All(ec6RowFlags, 0);
    Set_All(ec9RowFlags, 0);
    ec3AnnexVersionOne = 0;
}
