// Application scan and parameter relevance.
#include "nad/nad_apps.h"

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "nad/annex_state.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Scans the program description files under the EXEC directory into a table and selects the entry
// of the current application, whose mask strings then decide which annex parameters are shown. The
// scan fills the table before it looks for that entry. Set_EC2_Row_Flags turns the selection into
// one flag per EC2 row, and EC2_Row_Shown only reads these flags. The options sheet overwrites the
// same selection, so the row flags keep their old values until Set_EC2_Row_Flags runs again.
int ec2RowFlags[kEC2RowFlags];

namespace {

ApplicationEntry applicationTable[kApplicationCapacity];
int &applicationCount = annex::state.applications.count;
bool &scanned = annex::state.applications.scanned;
// -1 means not looked up yet, 0 that no entry applies or all rules were chosen, and a positive
// value is the number of the selected entry.
int currentApplicationNumber = -1;
// Index into applicationTable, with meaning only while optimiseForApplication is 1; it is 0 as
// well when nothing was found.
int selectedApplication = 0;
int optimiseForApplication = 0;
int currentEurocodeMask = kAllEurocodesMask;
int showAllRules = 1;

// A mask string sets its Eurocode's bit when it is longer than one character
// or exactly "1".
bool Mask_Sets_Bit(const char *mask) { return std::strlen(mask) > 1 || std::strcmp(mask, "1") == 0; }

// The caller owns the returned copy; null means that the keyword is missing. skipLines moves on to
// a value standing on a later line, as after #GROUP.
char *Read_Quoted_After(std::FILE *f, const char *keyword, int skipLines) {
    if (!Seek_Keyword_Line_Value(keyword, f, nullptr)) return nullptr;
    for (int i = 0; i < skipLines; ++i)
        Skip_Rest_of_Line(f);
    char text[100];
    Read_Guillemet_String_100(f, text);
    return KVO_STRDUP(text);
}

// The entry is built in the first free slot and counted only at the end, so a file without a
// usable #NADS value adds nothing. Once the table is full, further files are ignored.
void Read_Description_File(const std::string &path, const char *directoryName, int number) {
    if (applicationCount >= kApplicationCapacity) return;
    std::FILE *f = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r");
    if (f == nullptr) return;
    int n = 0;
    if (!Seek_Keyword_Line_Value("#NADS", f, &n) || n == 0) {
        std::fclose(f);
        return;
    }
    ApplicationEntry &e = applicationTable[applicationCount];
    e = ApplicationEntry{};
    // A positive value is the Eurocode bit mask itself: 5 = 1 + 4 stands for Eurocodes 0 and 2. A
    // negative value announces mask strings, one for each Eurocode from 0 to 9.
    if (n > 0) {
        e.eurocodeMask = n;
        e.hasMasks = 0;
    } else {
        e.hasMasks = 1;
        for (int code = 0; code < 10; ++code) {
            char mask[128];
            // The width leaves room for the terminator in mask[128]. A list that ends early leaves
            // the remaining masks null.
            if (std::fscanf(f, "%127s", mask) != 1) break;
            if (!Mask_Sets_Bit(mask)) continue;
            e.eurocodeMask |= 1 << code;
            e.masks[code] = KVO_STRDUP(mask);
        }
    }
    e.applicationNumber = number;
    e.programName = Read_Quoted_After(f, "#NAME", 0);
    if (e.programName == nullptr) e.programName = KVO_STRDUP(directoryName);
    Convert_to_Upper_Case(e.programName);
    e.service = Read_Quoted_After(f, "#GROUP", 1);
    if (e.service == nullptr) e.service = Read_Quoted_After(f, "#SERVICE", 0);
    if (e.service == nullptr) e.service = KVO_STRDUP("Bauteil");
    ++applicationCount;
    std::fclose(f);
}

void Scan_Directory(const std::string &exec, const char *directoryName) {
    DOSFindRecord file{};
    const std::string pattern = exec + "\\" + directoryName + "\\APP*.DEF";
    for (int found = DOSFindFirstFile(pattern.c_str(), &file); found == 0; found = DOSFindNext(&file)) {
        int number = 0;
        // Skips the three letters "APP" and reads up to four digits: APP0123.DEF gives 123. Names
        // without a positive number are passed over.
        if (std::sscanf(file.name + 3, "%4d", &number) != 1 || number <= 0) continue;
        Read_Description_File(exec + "\\" + directoryName + "\\" + file.name, directoryName, number);
    }
    DOSFindClose(&file);
}

} // namespace

void Scan_Application_Annex_Masks() {
    if (scanned) return;
    const char *execKey = KVOGetEnv("EXEC");
    // Leaves scanned false, so a later call tries again.
    if (execKey == nullptr) return;
    const std::string exec = execKey;
    DOSFindRecord dir{};
    const std::string pattern = exec + "\\*.*";
    int found = DOSFindFirstFile(pattern.c_str(), &dir);
    if (found != 0) {
        DOSFindClose(&dir);
        return; // tried again at the next call
    }
    for (; found == 0; found = DOSFindNext(&dir))
        if (dir.isDirectory) Scan_Directory(exec, dir.name);
    DOSFindClose(&dir);
    // Find_Current_Application may have run on the empty table and kept 0 as its answer; -1 makes
    // it search again now that the table is filled.
    currentApplicationNumber = -1;
    Find_Current_Application();
    scanned = true;
}

int Find_Current_Application() {
    // The answer is kept, 0 included. A choice made in the options sheet therefore stands and is
    // not replaced by a new lookup.
    if (currentApplicationNumber >= 0) return currentApplicationNumber;
    const int number = CurOb_Application_Number();
    for (int i = 0; number != 0 && i < applicationCount; ++i) {
        if (applicationTable[i].applicationNumber != number) continue;
        selectedApplication = i;
        optimiseForApplication = 1;
        currentEurocodeMask = applicationTable[i].eurocodeMask;
        showAllRules = 0;
        currentApplicationNumber = number;
        return number;
    }
    optimiseForApplication = 0;
    selectedApplication = 0;
    currentApplicationNumber = 0;
    currentEurocodeMask = kAllEurocodesMask;
    showAllRules = 1;
    return 0;
}

// Without optimisation, for a Eurocode outside 0 to 9 or without a mask, everything is shown.
// Otherwise the character at the position decides: with "101", position 0 is shown, position 1 is
// not, and position 3 lies past the end and is not shown either.
int Is_Annex_Param_Shown(int eurocode, int position) {
    if (optimiseForApplication == 0) return 1;
    if (eurocode > 9 || eurocode < 0) return 1;
    const char *mask = applicationTable[selectedApplication].masks[eurocode];
    if (mask == nullptr) return 1;
    return position >= 0 && position < static_cast<int>(std::strlen(mask)) && mask[position] != '0' ? 1 : 0;
}

int Application_Has_Annex_Masks() {
    if (optimiseForApplication == 0) return 1;
    return applicationTable[selectedApplication].hasMasks;
}

namespace {

int &Row_Flag(EC2Row row) { return ec2RowFlags[static_cast<int>(row)]; }

} // namespace

bool EC2_Row_Shown(EC2Row row) { return Row_Flag(row) != 0; }

void Set_EC2_Row_Flags() {
    using enum EC2Row;
    for (int &flag : ec2RowFlags)
        flag = 0;
    if (Application_Has_Annex_Masks() == 1) {
        // Without optimisation this sets every flag to 1. A mask of 30 characters has none for
        // Buildings (position 30) and Bridges (31), so both come out 0 and Buildings is switched
        // on below.
        for (int p = 0; p < kEC2RowFlags; ++p)
            ec2RowFlags[p] = Is_Annex_Param_Shown(2, p);
        // The family's bridge programs are not part of this system's program
        // list, so every program works with EN 1992-1-1 here.
        if (!Row_Flag(Buildings) && !Row_Flag(Bridges)) Row_Flag(Buildings) = 1;
        return;
    }
    // Reached only when the selected entry gave a plain Eurocode number without mask strings; a
    // small fixed set of rows then stands in for the mask.
    Find_Current_Application();
    Row_Flag(Buildings) = Row_Flag(PartialFactors) = Row_Flag(AlphaCc) = 1;
    Row_Flag(Bridges) = 0;
    if (showAllRules == 1)
        for (int &flag : ec2RowFlags)
            flag = 1;
}

namespace {

bool &optionsCentreSet = annex::state.options.set;
int &optionsCentreX = annex::state.options.x, &optionsCentreY = annex::state.options.y;

// Ids of the options sheet: the two rule choices, the program rows from
// kProgramIdBase, the two buttons and the break key.
constexpr int kAllRulesId = 20, kOptimiseId = 21, kProgramIdBase = 100;
constexpr int kCancelId = 1, kOkId = 2, kBreakId = 9;

} // namespace

int Run_Annex_Display_Options_Sheet() {
    Scan_Application_Annex_Masks();
    // The sheet works on local copies, so "abbrechen" and the break key leave the selection
    // untouched. With an empty table only "alle Regeln darstellen" can be chosen.
    int optimise = applicationCount > 0 ? optimiseForApplication : 0;
    int selected = selectedApplication;
    const int width = 320;
    // 18 pixels for each program row plus 130 for the rest: 5 programs give 220. A sheet that
    // comes within 59 pixels of the screen height takes the whole height.
    int height = 18 * applicationCount + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    if (!optionsCentreSet) {
        optionsCentreX = NPIXEL_X / 2, optionsCentreY = NPIXEL_Y / 2;
        optionsCentreSet = true;
    }
    int x0 = optionsCentreX - width / 2, y0 = optionsCentreY - height / 2, x1 = x0 + width, y1 = y0 + height;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Darstellungsoptionen", 1, 1);
    Set_Windows_Break_Button(kBreakId);
    Add_Single_Button_to_PS(x0 + 30, y0 + 20, 1, kAllRulesId, "alle Regeln darstellen", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 30, y0 + 38, applicationCount > 0 ? 1 : -1, kOptimiseId,
                            "Darstellung optimieren für"_cp, nullptr, 0);
    // Handles of the program rows, kept so that the loop can switch them on and off with the rule
    // choice.
    std::vector<int> rows;
    for (int i = 0; i < applicationCount; ++i) {
        const ApplicationEntry &e = applicationTable[i];
        rows.push_back(Add_Single_Button_to_PS(x0 + 50, y0 + 58 + 18 * i, optimise ? 1 : -1,
                                               kProgramIdBase + i, e.programName, nullptr, 0));
        char service[120];
        std::snprintf(service, sizeof service, "(%s)", e.service);
        // Grey, on the baseline of the caption of its button (24 px high).
        Draw_Funny_Text_to_PS(x0 + 120, y0 + 58 + 18 * i + 16, service, kDialogFont, 1);
    }
    Add_Single_Button_to_PS(x0 + 240, y1 - 30, 1, kCancelId, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 262, y1 - 30, 1, kOkId, "ok", nullptr, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int answer = 0;
    for (;;) {
        answer = Edit_Prop_Sheet();
        if (answer == kOkId || answer == kCancelId || answer == kBreakId) break;
        if (answer == kAllRulesId || (answer == kOptimiseId && applicationCount > 0)) {
            optimise = answer == kOptimiseId ? 1 : 0;
            for (int handle : rows)
                Change_Activity_PS(handle, optimise ? 1 : -1);
        } else if (optimise && answer >= kProgramIdBase && answer < kProgramIdBase + applicationCount) {
            // The id carries the table index: 103 selects entry 3.
            selected = answer - kProgramIdBase;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The shift is added after a cancel too, so the sheet next opens where it was left.
    optionsCentreX += dx, optionsCentreY += dy;
    Undefine_Prop_Sheet();
    if (answer != kOkId) return 0;
    // These five values change together because different functions read different ones. Number 0
    // for "all rules" also keeps Find_Current_Application from searching again.
    optimiseForApplication = optimise;
    selectedApplication = selected;
    currentEurocodeMask = optimise ? applicationTable[selected].eurocodeMask : kAllEurocodesMask;
    currentApplicationNumber = optimise ? applicationTable[selected].applicationNumber : 0;
    showAllRules = optimise ? 0 : 1;
    return 1;
}

int Get_Application_Count() { return applicationCount; }

const ApplicationEntry *Get_Application_Entry(int index) {
    return index >= 0 && index < applicationCount ? &applicationTable[index] : nullptr;
}

// Frees the strings the entries own before clearing them; pointers got from Get_Application_Entry
// then refer to emptied entries. The next scan call reads the files again.
void Reset_Application_Scan() {
    for (int i = 0; i < applicationCount; ++i) {
        ApplicationEntry &e = applicationTable[i];
        if (e.programName) KVO_FREE(e.programName);
        if (e.service) KVO_FREE(e.service);
        for (char *m : e.masks)
            if (m) KVO_FREE(m);
        e = ApplicationEntry{};
    }
    applicationCount = 0;
    scanned = false;
    currentApplicationNumber = -1;
    selectedApplication = 0;
    optimiseForApplication = 0;
    currentEurocodeMask = kAllEurocodesMask;
    showAllRules = 1;
    for (int &flag : ec2RowFlags)
        flag = 0;
}
