/*
 * Carries out the commands of the corbel's input dialog on one shared positionModel: preview,
 * print, import, export, online calculation and ending. The working functions follow one pattern:
 * Copy_Dialog_to_Model first, then the work, then Copy_Model_to_Dialog, also when the work failed,
 * so the dialog shows what the model holds. Requests arrive as global flags that
 * Serve_Import_Export_Requests works off, and resultsUpToDate decides whether the online pass
 * calculates again. Previews redirect the report to TEMP for the time of writing. Questions to the
 * user go through dialogQuestions, whose entries can be exchanged.
 */
#include "kaldo_ec2/konsole/dialog_127.h"

#include <cstring>

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/session.h"
#include "host/cp850.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/ec2_safety.h"
#include "kaldo_ec2/konsole/calc_127.h"
#include "kaldo_ec2/konsole/frame_127.h"
#include "kaldo_ec2/konsole/lasten_127.h"
#include "kaldo_ec2/konsole/mirror_127.h"
#include "nad/nad_selection.h"
#include "printlist/print_list.h"

int currentSheet = 1;
// At 0 the next online pass calculates again; Run_Online_Calculation_Pass sets it to 1 when done.
int resultsUpToDate = 0;
// This and the next two flags are requests: Serve_Import_Export_Requests carries them out and
// clears them.
int importRequested = 0;
int exportRequested = 0;
int governingPreviewPending = 0;
int readingImport = 0;
// Set after the first question whatever the answer was, so the question comes once until
// Reset_Dialog_State.
int manyCasesHintShown = 0;
int closeRequestAccepted = 0;

namespace {

constexpr int kCloseAccepted = 0x8000;
// The hint comes from 21 loaded cases on, not at 20. The message text names the same number, so
// both change together.
constexpr int kManyCases = 20;

int Ask_Many_Cases_Hint() {
    Init_Message();
    Fill_Message("Es sind insges. mehr als 20 Lastkollektive zu berechnen.");
    Fill_Message("Sollen wirklich alle Lastkollektive ausgedruckt werden ?");
    Fill_Message("Wenn nicht, brechen Sie hier bitte ab und aktivieren in der");
    Fill_Message("'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp);
    Fill_Message("Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.");
    return Answer_is_Yes(1) ? 1 : 0;
}

// Gives 1 for save and end, 0 for end without saving, -1 for going on. The second question follows
// a no to the first; Handle_End_Answer depends on these three values.
int Ask_Finish_With_Messages() {
    Init_Message();
    Set_Message_Title("BEARBEITUNG BEENDEN");
    Fill_Message("speichern und beenden?");
    if (Answer_is_Yes(0)) return 1;
    Init_Message();
    Set_Message_Title("BEARBEITUNG BEENDEN");
    Fill_Message("beenden ohne zu speichern?");
    return Answer_is_Yes(0) ? 0 : -1;
}

void Show_Read_Error_Position_Kept() {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!"_cp);
    Fill_Message("Die bisherigen Eingabedaten");
    Fill_Message("bleiben unverändert erhalten."_cp);
    Draw_Message();
}

void Show_Save_Failed(const char *what) {
    Init_Message();
    Set_Message_Title("Speichern nicht möglich"_cp);
    Fill_Message(what);
    Fill_Message("Die Bearbeitung wird fortgesetzt.");
    Draw_Message();
}

// The name part of the component id (its folder may be anywhere).
std::string Component_Base_Name() {
    // "C:\jobs\K1" gives "K1"; an id without a separator is taken whole.
    const std::string id = componentId;
    const std::size_t cut = id.find_last_of("\\/:");
    return cut == std::string::npos ? id : id.substr(cut + 1);
}

// Writes the report with the print list and the plot file in TEMP: the
// data-file prefix and the plot name point there while it is written.
int Write_Report_to_Temp(double headHeight, std::string *path) {
    // Leaves before the prefix or the plot name has been touched, so nothing needs restoring here.
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return 1;
    // Prefix and plot name are global, so both are kept here and put back before the function
    // returns.
    const std::string savedPrefix = Get_Data_File_Prefix();
    char savedPlot[kFileNameSize];
    std::memcpy(savedPlot, plotFileName, sizeof savedPlot);
    const std::string previewPrefix = std::string(temp) + "\\" + Component_Base_Name();
    const std::string previewPlot = std::string(temp) + "\\" + Component_Base_Name() + "_preview.SPF";
    // A plot name that does not fit is refused rather than cut. plotFileName is still unchanged at
    // this point, so putting back the prefix is enough.
    if (!Set_Data_File_Prefix(previewPrefix.c_str()) || previewPlot.size() >= sizeof plotFileName) {
        Set_Data_File_Prefix(savedPrefix.c_str());
        return 1;
    }
    std::snprintf(plotFileName, sizeof plotFileName, "%s", previewPlot.c_str());
    char name[kFileNameSize];
    // The list name has to be built while the prefix points to TEMP, else the preview would be
    // written beside the real data files.
    const bool named = Build_Data_File_Name(name, printListName, sizeof name) != nullptr;
    int result = 1;
    if (named) {
        *path = name;
        std::FILE *list = Open_Print_List(positionHeader.number, positionHeader.title, 1, headHeight,
                                          positionModel.printControl.suppressSectionNumbers);
        if (list) {
            if (corbelReportWriter) corbelReportWriter(&positionModel, list, 0);
            // The result is 0 only when the list was opened and also closed without an error.
            result = Close_Print_List(list) == 0 ? 0 : 1;
        }
    }
    std::memcpy(plotFileName, savedPlot, sizeof savedPlot);
    Set_Data_File_Prefix(savedPrefix.c_str());
    return result;
}

// Runs a one-combination preview: the print settings are changed for it
// and put back afterwards.
int Show_Reduced_Preview(int resultMode, int detailSelector, bool forcesSwitch) {
    // The saved copy has its own remarks text, which is why it is freed after the settings have
    // been copied back.
    PrintControlOptions saved{};
    Copy_Print_Control(&positionModel.printControl, &saved);
    PrintControlOptions &p = positionModel.printControl;
    p.printGraphic = p.printAdditionalInfo = p.printMaterialFactors = 0;
    p.printInputParameters = p.printAnnexParameters = p.printRegulations = 0;
    // The governing-case preview turns this on; the preview of one load case leaves the user's
    // setting.
    if (forcesSwitch) p.designForcesSwitch = 1;
    p.printIntermediateResults = p.printSketches = 1;
    p.resultMode = resultMode;
    p.detailSelector = detailSelector;
    Copy_Dialog_to_Model(&positionModel);
    std::string path;
    const int result = Write_Report_to_Temp(6.0, &path);
    Copy_Model_to_Dialog(&positionModel);
    Copy_Print_Control(&saved, &positionModel.printControl);
    if (saved.preliminaryRemarks) KVO_FREE(saved.preliminaryRemarks);
    Quick_OLI_View(componentId, path.c_str());
    return result;
}

void Run_Model_Print_Control(PositionModel *model) { Run_Print_Control_Sheet(&model->printControl); }

} // namespace

// A null entry has a fallback where it is used: the hint counts as yes, the end question as going
// on, and the other two are skipped. Reset_Dialog_State repeats this list, so a new entry belongs
// in both places.
DialogQuestions dialogQuestions = {Ask_Many_Cases_Hint, Ask_Finish_With_Messages, Run_Model_Print_Control,
                                   Open_Annex_Selection};

// Returns 0 when the user goes on editing. After a yes the sheets are closed before the graphics
// mode ends, and closeRequestAccepted records the decision.
int Ask_Close_Request() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    closeRequestAccepted = 1;
    return kCloseAccepted;
}

// With a null model just the flag is cleared; the call for the load case results needs a model.
void Mark_Results_Stale(PositionModel *model) {
    resultsUpToDate = 0;
    if (model) Alloc_Load_Case_Results(model);
}

// The copy to the dialog comes last, so that the dialog starts from the position just read.
void Load_Position_for_Dialog() {
    Read_Position_at_Start();
    Mark_Position_Loaded();
    Mark_Results_Stale(&positionModel);
    Copy_Model_to_Dialog(&positionModel);
}

// Calls the report writer with a null list, so the calculation runs without printing. The flag is
// set at the end, and later passes return at once until a change clears it.
void Run_Online_Calculation_Pass() {
    if (!positionModel.onlineCalculation || resultsUpToDate) return;
    Copy_Dialog_to_Model(&positionModel);
    if (corbelReportWriter) corbelReportWriter(&positionModel, nullptr, 1);
    Copy_Model_to_Dialog(&positionModel);
    resultsUpToDate = 1;
}

// The way to the model and back lets the dialog show the values as the model took them over.
void Apply_Dialog_Change() {
    resultsUpToDate = 0;
    Copy_Dialog_to_Model(&positionModel);
    Copy_Model_to_Dialog(&positionModel);
}

// Returns 0 only after the position has been replaced; a missing path, a file that does not open
// and an incomplete record give 1 and a message.
int Import_Position_Data() {
    Copy_Dialog_to_Model(&positionModel);
    const std::string path = Get_Transfer_File_Path();
    int result = 1;
    if (path.empty()) {
        PrintMessage("%s", "Die Daten können nicht importiert werden!"_cp);
    } else if (std::FILE *file = Open_Bounded_Input_File(path.c_str(), kBoundInputFile, "r")) {
        readingImport = 1;
        // Reading into an emptied scratch model keeps the current position intact until the record
        // has proved complete.
        PositionModel scratch{};
        // Only a complete record replaces the position: a file that holds only
        // the mark of a new position has no data to import.
        const int read = Read_Position_File(file, &scratch, readingImport);
        if (read == 0) {
            // The struct copy takes over the old pointers, so they can be freed once scratch has
            // moved in. Scratch itself must not be freed on this path, because positionModel now
            // owns its contents.
            PositionModel old = positionModel;
            positionModel = scratch;
            Free_Position_Model(&old);
            Check_Position_Data(&positionModel, nullptr, 0, 0);
            Mark_Position_Loaded();
            Mark_Results_Stale(&positionModel);
            if (dialogTablesDiscard) dialogTablesDiscard();
            PrintMessage("%s", "Die Daten wurden erfolgreich importiert.");
            result = 0;
        } else {
            Free_Position_Model(&scratch);
            Show_Read_Error_Position_Kept();
        }
        std::fclose(file);
    } else {
        PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
    }
    Copy_Model_to_Dialog(&positionModel);
    return result;
}

int Export_Dialog_Position() {
    Copy_Dialog_to_Model(&positionModel);
    const int result = Export_Position_Data();
    Copy_Model_to_Dialog(&positionModel);
    return result;
}

// The import goes first, so an export or preview requested in the same round works with the
// imported data. A flag is cleared even when its request failed, so it is not repeated by itself.
void Serve_Import_Export_Requests() {
    if (importRequested) Import_Position_Data();
    importRequested = 0;
    if (exportRequested) Export_Dialog_Position();
    exportRequested = 0;
    if (governingPreviewPending) Show_Governing_Case_Preview();
    governingPreviewPending = 0;
}

int Write_Dialog_Print_List() {
    Copy_Dialog_to_Model(&positionModel);
    const int result = Write_Print_List();
    Copy_Model_to_Dialog(&positionModel);
    return result;
}

int Write_Preview_Print_List(std::string *path) {
    std::string written;
    Copy_Dialog_to_Model(&positionModel);
    // The head height depends on printGraphic, so it is read after the dialog values have reached
    // the model.
    const int result = Write_Report_to_Temp(positionModel.printControl.printGraphic ? 16.0 : 6.0, &written);
    Copy_Model_to_Dialog(&positionModel);
    if (path) *path = written;
    return result;
}

// Returns 1 also when the user declines the hint, without writing or showing anything.
int Run_Preview_Command(int command) {
    Copy_Dialog_to_Model(&positionModel);
    const int mode = positionModel.printControl.resultMode;
    const bool reduced =
        mode == kResultModeTabular || mode == kResultModeGoverning || mode == kResultModeOneCombination;
    if (!reduced && Count_Loaded_Cases(&positionModel, kDesignLoadList) > kManyCases && !manyCasesHintShown) {
        const int goOn = dialogQuestions.manyCasesHint ? dialogQuestions.manyCasesHint() : 1;
        manyCasesHintShown = 1;
        // The copy back is needed before the early return, and before Write_Preview_Print_List
        // starts its own pair of copies.
        Copy_Model_to_Dialog(&positionModel);
        if (!goOn) return 1;
    } else {
        Copy_Model_to_Dialog(&positionModel);
    }
    std::string path;
    const int result = Write_Preview_Print_List(&path);
    if (command == kCommandPrint)
        Quick_OLI_Print(componentId, path.c_str());
    else
        Quick_OLI_View(componentId, path.c_str());
    return result;
}

int Show_Governing_Case_Preview() { return Show_Reduced_Preview(kResultModeGoverning, 0, true); }

// The case number goes in negated: load case 3 becomes the selector -3, while the governing
// preview passes 0.
int Show_Load_Case_Preview(int n) { return Show_Reduced_Preview(kResultModeOneCombination, -n, false); }

int Save_Position_for_End() {
    Copy_Dialog_to_Model(&positionModel);
    std::string why;
    const int result = Save_Position_Files(&why);
    Copy_Model_to_Dialog(&positionModel);
    if (result) Show_Save_Failed(why.c_str());
    return result;
}

// A failed save keeps the dialog open, so the entries are not lost; an answer other than 0 or 1
// also goes on.
int Handle_End_Answer(int answer) {
    if (answer == 0) return kDialogEndsUnsaved;
    if (answer != 1) return kDialogGoesOn;
    return Save_Position_for_End() ? kDialogGoesOn : kDialogEndsSaved;
}

const char *Get_Sheet_Help_Topic(int sheet) {
    switch (sheet) {
    case 2:
        return "ec203_register2";
    case 3:
        return "ec203_register3";
    default:
        return "ec203_register1";
    }
}

// kCommandEnd alone can end the dialog; a preview that failed still returns kDialogGoesOn.
int Run_Toolbar_Command(int command) {
    switch (command) {
    case kCommandPrintControl:
        if (dialogQuestions.printControl) dialogQuestions.printControl(&positionModel);
        break;
    case kCommandPreview:
    case kCommandPrint:
        Run_Preview_Command(command);
        break;
    case kCommandHelp:
        Helpview(Get_Sheet_Help_Topic(currentSheet));
        break;
    case kCommandEnd:
        return Handle_End_Answer(dialogQuestions.finishEditing ? dialogQuestions.finishEditing() : -1);
    case kCommandAnnex:
        if (dialogQuestions.annexSelection) dialogQuestions.annexSelection();
        // The factors are taken after the selection, since they come from the annex chosen there.
        Set_Safety_Factors_from_Annex(&positionModel.safetyFactors, 0);
        // The new annex's factors and limits change every result.
        Mark_Results_Stale(&positionModel);
        break;
    case kCommandOnline:
        positionModel.onlineCalculation = positionModel.onlineCalculation ? 0 : 1;
        // Switching on forces a calculation in the next pass; switching off leaves the flag as it
        // is.
        if (positionModel.onlineCalculation) resultsUpToDate = 0;
        break;
    default:
        break;
    }
    return kDialogGoesOn;
}

void Reset_Dialog_State() {
    currentSheet = 1;
    resultsUpToDate = importRequested = exportRequested = readingImport = manyCasesHintShown = 0;
    governingPreviewPending = 0;
    closeRequestAccepted = 0;
    dialogQuestions = {Ask_Many_Cases_Hint, Ask_Finish_With_Messages, Run_Model_Print_Control,
                       Open_Annex_Selection};
}
