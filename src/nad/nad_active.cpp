// The active annex: its record, its name, the activation with its fallbacks
// and the getters.
#include "nad/nad_active.h"

#include "dialog/messages/message_output.h"
#include "foundation/memhooks.h"
#include "foundation/session.h"
#include "host/base/paths.h"
#include "nad/annex_state.h"
#include "nad/nad_apps.h"
#include "nad/nad_files.h"
#include "nad/nad_list.h"
#include "nad/nad_selection.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

AnnexRecord activeAnnex = [] {
    AnnexRecord r{};
    r.flagIndex = r.userDefined = r.naDeSwitch = -1;
    return r;
}();
char *activeAnnexName = nullptr;
int activeListFlagIndex = 0;
bool windSnowDefsPending = true;
bool &activeAnnexEverLoaded = annex::state.active.everLoaded;
bool &activeAnnexLoaded = annex::state.active.loaded;

void Set_Active_Name(const char *name) {
    // Copy first: the caller may pass the active name itself.
    char *copy = KVO_STRDUP(name);
    if (activeAnnexName != nullptr) KVO_FREE(activeAnnexName);
    activeAnnexName = copy;
}

void Reset_Active_Record() {
    if (windSnowDefsPending) {
        Read_Wind_Snow_Table_Defs(&activeAnnex.ec1);
        windSnowDefsPending = false;
    }
    Reset_Annex_Record(&activeAnnex);
    activeAnnexEverLoaded = true;
}

void Report_Load_Problem(const char *requested) {
    // A long path in the reason is shortened, never the closing sentence that says what is used instead.
    constexpr std::size_t kTextBudget = 400;
    const std::string head = std::string("Das NAD ") + requested + " konnte nicht geladen werden (";
    const std::string tail = ").\nEs wird mit den EC-Standardparametern gerechnet.";
    std::string reason = Get_Annex_Load_Problem();
    const std::size_t room =
        kTextBudget > head.size() + tail.size() + 3 ? kTextBudget - head.size() - tail.size() : 3;
    if (reason.size() > room) reason = reason.substr(0, room - 3) + "...";
    Output_Warning_in_Mode(refreshMode ? kMessageToConsole : kMessageToHost, "%s",
                           (head + reason + tail).c_str());
}

// Steps 1 to 3 of every record getter. A name that was set (by a list build)
// but never loaded is loaded here, so that the record always belongs to the
// name a report prints.
void Prologue() {
    Ensure_Active_Annex();
    if (!activeAnnexEverLoaded) Load_Active_Annex();
}

} // namespace

void Set_Active_Annex_Name(const char *name) { Set_Active_Name(name != nullptr ? name : "Deutschland"); }

void Ensure_Active_Annex_Name() {
    if (activeAnnexName == nullptr) Set_Active_Name("Deutschland");
}

void Ensure_Active_Annex() {
    Scan_Application_Annex_Masks();
    if (activeAnnexName == nullptr) {
        Build_Annex_List();
        Set_Active_Name("Deutschland");
        Load_Active_Annex();
    }
}

int Load_Active_Annex() {
    if (annexList.count < 2) Build_Annex_List();
    Ensure_Active_Annex_Name();
    int entry = Find_Annex_List_Entry(activeAnnexName);
    if (entry < 0) {
        Set_Active_Name("Deutschland");
        entry = 1;
    }
    activeListFlagIndex = annexList.flagIndexes[entry];
    const int fileNumber = annexList.fileNumbers[entry];
    const char *fileName = fileNumber == 0 ? (entry == 0 ? "Standard" : "Deutschland") : nullptr;
    Reset_Active_Record();
    activeAnnexLoaded = Load_Annex(fileNumber, fileName, &activeAnnex) == 1;
    if (!activeAnnexLoaded) {
        // Whole or not at all: what a refused file left in the record goes, the EC-Standard values stay.
        Reset_Active_Record();
        Report_Load_Problem(activeAnnexName);
    }
    return activeAnnexLoaded ? 1 : 0;
}

int Activate_Annex_By_Name(const char *name) {
    Build_Annex_List();
    if (name == nullptr) {
        Set_Active_Name("Deutschland");
        return Load_Active_Annex();
    }
    const std::string requested = name; // name may point into what is replaced below
    const bool local = requested == "lokale Definitionen";
    Set_Active_Name(local ? "Deutschland" : requested.c_str());
    Load_Active_Annex();
    if (local || requested == activeAnnexName) return 0;
    // A position that names an annex missing from the list: without a window
    // "Deutschland" is taken silently and the report says which annex it used.
    if (refreshMode) return 0;
    return Show_Missing_Annex_Warning(requested.c_str(), activeAnnexName);
}

const char *Get_Active_Annex_Name() {
    Ensure_Active_Annex();
    return activeAnnexName;
}

const char *Get_Active_Annex_Display_Name() {
    char(&display)[64] = annex::state.active.displayName;
    Ensure_Active_Annex();
    const char *name = activeAnnexName;
    if (std::strcmp(name, "Deutschland") == 0 || std::strcmp(name, "EC-Standardparameter") == 0)
        std::snprintf(display, sizeof display, "%s", name);
    else // a long user name is cut so that the mark always shows
        std::snprintf(display, sizeof display, "%.43s (benutzerdefiniert)", name);
    return display;
}

int Get_Active_Annex_Flag_Index() {
    Ensure_Active_Annex();
    return activeListFlagIndex;
}

AnnexRecordEC0 *Get_Active_EC0_Annex() { return Prologue(), &activeAnnex.ec0; }
AnnexRecordEC1 *Get_Active_EC1_Annex() { return Prologue(), &activeAnnex.ec1; }
AnnexRecordEC2 *Get_Active_EC2_Annex() { return Prologue(), &activeAnnex.ec2; }
AnnexRecordEC3 *Get_Active_EC3_Annex() { return Prologue(), &activeAnnex.ec3; }
AnnexRecordEC5 *Get_Active_EC5_Annex() { return Prologue(), &activeAnnex.ec5; }
AnnexRecordEC6 *Get_Active_EC6_Annex() { return Prologue(), &activeAnnex.ec6; }
AnnexRecordEC9 *Get_Active_EC9_Annex() { return Prologue(), &activeAnnex.ec9; }

int Get_Active_Annex_NA_DE_Switch() {
    Prologue();
    return activeAnnex.naDeSwitch;
}

int Get_Active_Annex_Loaded() {
    Prologue();
    return activeAnnexLoaded ? 1 : 0;
}

AnnexRecord *Get_Active_Annex_Record() {
    Prologue();
    return &activeAnnex;
}

int Write_Active_Annex_File(const char *path) {
    if (path == nullptr) return 1;
    Ensure_Active_Annex();
    char name[300];
    if (std::snprintf(name, sizeof name, "%s_EC2.NAD", path) >= 268) return 1;
    return Write_Annex_File_Replacing(name, &activeAnnex);
}

void Load_DIN_1055_Wind_Snow_Tables() { Load_EC1_Annex_Tables(0, "DIN 1055-(4+5)", &activeAnnex.ec1); }

void Reset_Active_Annex() {
    Free_Wind_Snow_Tables(&activeAnnex.ec1);
    activeAnnex = AnnexRecord{};
    activeAnnex.flagIndex = activeAnnex.userDefined = activeAnnex.naDeSwitch = -1;
    if (activeAnnexName != nullptr) KVO_FREE(activeAnnexName);
    activeAnnexName = nullptr;
    activeListFlagIndex = 0;
    windSnowDefsPending = true;
    activeAnnexEverLoaded = false;
    activeAnnexLoaded = false;
}
