/*
 * Keeps the shared `positionModel` in step with the input dialog and runs everything the dialog
 * can start: data check, online calculation, preview, printing, import, export and saving. Work on
 * the model is bracketed by Copy_Dialog_to_Model before and Copy_Model_to_Dialog after, so a path
 * that leaves between the two would hand the dialog the wrong form. A change passes through
 * Apply_Dialog_Change, which compares snapshots of the inputs and turns the differences into
 * hints; the hints wait in one list until they have been handed out. Typed numbers take a separate
 * path through registered ranges, which put back the last good value on refusal. Request flags and
 * the freshness of the results live in `dialogState`.
 */
#include "kaldo_ec2/konsole/dialog/dialog_127.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dialog/view_area.h"
#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "foundation/session.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/glyphs.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/ec2_safety.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/dialog/sections_127.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_selection.h"
#include "printlist/print_list.h"

// Holds the pending requests, the many-cases flag and `resultsUpToDate`, which decides whether the
// next online pass calculates at all.
MainDialogState dialogState;

namespace {

// Answer of Ask_Close_Request once the user has agreed to close; a refusal gives 0.
constexpr int kCloseAccepted = 0x8000;

// `shown` turns true when Take_Dialog_Hint_Lines hands the hint out, and only then may
// Begin_Dialog_Hints drop it.
struct HintEntry {
    DialogHint hint;
    bool shown = false;
};
std::vector<HintEntry> hints;
// Backs the reference returned by Dialog_Hints. Each call refills it, so a caller that keeps the
// lines longer has to copy them.
std::vector<DialogHint> hintView;

// The inputs that a rule of the data check may change, with the reason shown.
struct WatchedInput {
    const char *name; // CP850, the dialog font's symbols
    const char *unit;
    // Counts are returned as double too, so that one loop can compare every input; small integers
    // convert exactly.
    double (*get)(const PositionModel &);
    // Asked after the check with the changed model, so the reason fits the configuration that made
    // the rule apply.
    const char *(*why)(const PositionModel &);
    int decimals = 1;
};

// The tests run from the special to the general case: a hung load has its own limit, then comes a
// plate longer than the corbel, and only the remaining case has a real range.
const char *Why_Load_Distance(const PositionModel &m) {
    if (Is_Hung_Load(m)) return "indirekte Last: mindestens l_k / 2";
    // The plate cannot lie on a corbel shorter than itself: the load then stands at its middle.
    if (m.bearingLength > m.corbelLength + 0.001)
        return "die Lagerplatte ist länger als die Konsole (l_p > l_k), die Last steht in ihrer Mitte (l_p / 2)"_cp;
    // With l_p = 20 and l_k = 50 the load may stand between 10 and 40 cm.
    return "die Lagerplatte liegt ganz auf der Konsole (l_p / 2 bis l_k - l_p / 2)";
}
const char *Why_Beam_Corbel_Width(const PositionModel &m) {
    return Is_Beam_Corbel(m) ? "Trägerkonsole: Bemessung je Meter (100 cm)"_cp
                             : "die Lagerplatte ist höchstens so breit wie die Konsole"_cp;
}
// The order matters: the switched-off chamfer is given as the reason only for a single load corbel
// at a column. Elsewhere the system or the indirect load rules the chamfer out, whatever the
// switch says, and the strut is the last reason left.
const char *Why_Chamfer(const PositionModel &m) {
    if (!chamfered && Is_Load_Corbel_At_Column(m) && Is_Single_Corbel(m)) return "\"abgeschrägt\" ist aus"_cp;
    if (Is_Beam_Corbel(m) || Is_Support_Or_At_Beam(m))
        return "bei diesem System ist keine Abschrägung möglich"_cp;
    if (Is_Indirect_Load(m)) return "bei indirekter Last ist keine Abschrägung möglich"_cp;
    return "die Abschrägung darf nicht in die Druckstrebe reichen"_cp;
}
const char *Why_Member_Height(const PositionModel &) {
    return "das Bauteil ist mindestens so hoch wie die Konsole (h := 1,2 h_k)";
}
const char *Why_Method(const PositionModel &m) {
    // Static because the caller receives a bare pointer into this string; a local one would be
    // gone on return. It is built on the first call and kept.
    static const std::string beam =
        "Trägerkonsole: Bemessung nach "_cp + std::string(Beam_Corbel_Method().name);
    return Is_Beam_Corbel(m) ? beam.c_str() : "dieses Verfahren ist hier nicht verfügbar"_cp;
}
const char *Why_System(const PositionModel &m) {
    return Is_Beam_Corbel(m) ? "durch die Trägerkonsole festgelegt"_cp : "durch das System festgelegt";
}
const char *Why_Strut(const PositionModel &) {
    return "cot " KVO_GLYPH_THETA " liegt zwischen 1 und dem Grenzwert des nationalen Anhangs";
}
const char *Why_Inclined(const PositionModel &) { return "die Neigung liegt zwischen 20° und 70°"_cp; }
const char *Why_Bridge_Steel(const PositionModel &) { return "Betonbrücken: Betonstahl B500B"_cp; }
const char *Why_Density(const PositionModel &) {
    return "Leichtbeton: Trockenrohdichte von 800 bis 2200 kg/m" KVO_GLYPH_CUBED;
}
// The density field stands only for a lightweight class of the list.
double Lightweight_Density(const PositionModel &m) {
    // Classes 20 to 32 of the list report their density, the others 0.0. While the class stays the
    // same, a density changed behind a hidden field therefore gives 0.0 before and after and
    // raises no hint.
    return m.concreteClass >= 20 && m.concreteClass < 33 ? m.density : 0.0;
}
const char *Why_Bearing(const PositionModel &) { return "\"Lagerplatte\" ist aus"; }
const char *Why_Slab_Loops(const PositionModel &) {
    return "Trägerkonsole an einer Platte: Schlaufen, 1-schnittig"_cp;
}
const char *Why_Beam_Main_Tie(const PositionModel &) {
    return "Trägerkonsole: Hauptzugbewehrung als Bügel im Abstand s_h"_cp;
}
const char *Why_Beam_Suspension(const PositionModel &) {
    return "Trägerkonsole: Aufhängebügel im Abstand s_v"_cp;
}
const char *Why_Beam_Without(const PositionModel &) {
    return "eine Trägerkonsole hat keine Spaltzug-, Schräg- und Verankerungsbewehrung"_cp;
}
const char *Why_Single_Spacing(const PositionModel &) {
    return "Einzelkonsole: Stäbe je Lage statt eines Abstands"_cp;
}
using Choice = ReinforcementChoice;
// Turns a field of the reinforcement choice into a plain function that fits WatchedInput::get, so
// that the table needs no lambda for each count or length.
template <int Choice::*F> double Count_Of(const PositionModel &m) { return m.reinforcement.*F; }
template <double Choice::*F> double Length_Of(const PositionModel &m) { return m.reinforcement.*F; }
// Written out because a member pointer can name the whole array but not its first element, so
// Count_Of cannot be used here.
double First_Layer_Bars(const PositionModel &m) { return m.reinforcement.mainTieBars[0]; }

// The position in this table is the index into InputSnapshot::values and also the order in which
// hints appear. The snapshot takes its size from the table, so a new entry needs no other change,
// but it must supply both `get` and `why`.
const WatchedInput kWatchedInputs[] = {
    {KVO_GLYPH_DELTA_UPPER "a", "cm", [](const PositionModel &m) { return m.loadDistance; },
     Why_Load_Distance},
    {"b", "cm", [](const PositionModel &m) { return m.corbelWidth; }, Why_Beam_Corbel_Width},
    {"b_p", "cm", [](const PositionModel &m) { return m.bearingWidth; }, Why_Beam_Corbel_Width},
    {"h'_k", "cm", [](const PositionModel &m) { return m.chamferHeight; }, Why_Chamfer},
    // The member's h as the sheet shows it: a beam corbel's beam or slab holds it in memberWidth.
    {"h", "cm",
     [](const PositionModel &m) {
         return Is_Beam_Corbel(m) && Is_Load_Corbel(m) ? m.memberWidth : m.memberHeight;
     },
     Why_Member_Height},
    {KVO_GLYPH_THETA, "°"_cp, [](const PositionModel &m) { return m.strutAngleGiven ? m.strutAngle : 0.0; },
     Why_Strut},
    {KVO_GLYPH_ALPHA, "°"_cp, [](const PositionModel &m) { return m.inclinedBarAngle; }, Why_Inclined},
    {"l_p", "cm", [](const PositionModel &m) { return m.bearingLength; }, Why_Bearing},
    {KVO_GLYPH_RHO "_c", "kg/m" KVO_GLYPH_CUBED, Lightweight_Density, Why_Density},
    {"Schnittigkeit (Hauptzugbewehrung)", "", Count_Of<&Choice::mainTieLegs>, Why_Slab_Loops, 0},
    {"Lagen der Hauptzugbewehrung", "", Count_Of<&Choice::mainTieLayerCount>, Why_Beam_Main_Tie, 0},
    {"Anzahl der Stäbe der 1. Lage"_cp, "", First_Layer_Bars, Why_Beam_Main_Tie, 0},
    {"Anzahl (Aufhängebewehrung)"_cp, "", Count_Of<&Choice::suspensionCount>, Why_Beam_Suspension, 0},
    {"Anzahl (Schrägbewehrung)"_cp, "", Count_Of<&Choice::inclinedCount>, Why_Beam_Without, 0},
    {"Anzahl (Spaltzugbewehrung vertikal)", "", Count_Of<&Choice::splitVertCount>, Why_Beam_Without, 0},
    {"Anzahl (Spaltzugbewehrung horizontal)", "", Count_Of<&Choice::splitHorCount>, Why_Beam_Without, 0},
    {"Anzahl (Verankerung vertikal)", "", Count_Of<&Choice::anchorVertCount>, Why_Beam_Without, 0},
    {"Anzahl (Verankerung horizontal)", "", Count_Of<&Choice::anchorHorCount>, Why_Beam_Without, 0},
    {"s_h", "cm", Length_Of<&Choice::mainTieSpacing>, Why_Single_Spacing},
    {"s_v", "cm", Length_Of<&Choice::suspensionSpacing>, Why_Single_Spacing},
};

// Counterpart of WatchedInput for list selections: they are compared as exact integers and shown
// by name. `text` may return a buffer that its next call overwrites.
struct WatchedChoice {
    const char *name;
    int (*get)(const PositionModel &);
    const char *(*text)(int);
    const char *(*why)(const PositionModel &);
};
const char *Method_Name(int i) { return Design_Method_Name(Find_Design_Method(i), "?"); }
const char *Connection_Name(int i) { return i == 0 ? "Träger"_cp : "Stütze"_cp; }
const char *Transfer_Name(int i) { return i == 0 ? "direkt / Variante 1" : "indirekt / Variante 2"; }
// The steel's entry of the list, without the blanks it is padded with.
const char *Steel_Name(int i) {
    // The returned pointer stays valid only until the next call, because all calls share this one
    // string.
    static std::string text;
    const SheetChoiceList list = Get_Sheet_Choice_List(SheetList::Steel);
    // An index outside the list gives "?" instead of reading past the entries.
    text = i >= 0 && i < list.count ? list.entries[i].text : "?";
    const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    // An entry of blanks only is left as it is: `first` is then npos, and substr would throw.
    text = first == std::string::npos ? text : text.substr(first, last - first + 1);
    return text.c_str();
}
const WatchedChoice kWatchedChoices[] = {
    {"Berechnungsverfahren", [](const PositionModel &m) { return m.designMethod; }, Method_Name, Why_Method},
    {"Anschlusstyp", [](const PositionModel &m) { return m.corbelConnection; }, Connection_Name, Why_System},
    {"Lastübertragung"_cp, [](const PositionModel &m) { return m.loadTransfer; }, Transfer_Name, Why_System},
    {"Bewehrung (Liste)", [](const PositionModel &m) { return m.steelClass[0]; }, Steel_Name,
     Why_Bridge_Steel},
};

// Element i belongs to entry i of its table, so two snapshots can be compared index by index.
struct InputSnapshot {
    double values[std::size(kWatchedInputs)];
    int choices[std::size(kWatchedChoices)];
};
InputSnapshot Take_Snapshot(const PositionModel &m) {
    InputSnapshot s{};
    for (std::size_t i = 0; i < std::size(kWatchedInputs); ++i)
        s.values[i] = kWatchedInputs[i].get(m);
    for (std::size_t i = 0; i < std::size(kWatchedChoices); ++i)
        s.choices[i] = kWatchedChoices[i].get(m);
    return s;
}

// Each input that the check changed, named in the hint line.
void Report_Rule_Changes(const InputSnapshot &before, const PositionModel &m) {
    // `before` holds the inputs as they were typed, so any difference found here comes from the
    // rules and not from the user.
    const InputSnapshot after = Take_Snapshot(m);
    for (std::size_t i = 0; i < std::size(kWatchedInputs); ++i) {
        const WatchedInput &w = kWatchedInputs[i];
        // Differences below 0.005 count as rounding from converting between dialog and model:
        // 25.000 against 25.004 stays silent, while a count that moves by 1 is reported.
        if (std::fabs(after.values[i] - before.values[i]) < 0.005) continue;
        char line[240];
        // A width b raised from 80 to 100 begins "b von 80.0 auf 100.0 cm geändert", followed by
        // the reason. The blank before the unit is left out for counts, whose unit is empty.
        // Longer lines are cut at the buffer's end.
        std::snprintf(line, sizeof line, "%s von %.*f auf %.*f%s%s geändert: %s"_cp, w.name, w.decimals,
                      before.values[i], w.decimals, after.values[i], *w.unit ? " " : "", w.unit, w.why(m));
        Add_Dialog_Hint(DialogHintKind::RuleChange, line);
    }
    for (std::size_t i = 0; i < std::size(kWatchedChoices); ++i) {
        const WatchedChoice &w = kWatchedChoices[i];
        if (after.choices[i] == before.choices[i]) continue;
        // Copied before the second call of `text`: Steel_Name reuses its static string, and with
        // two pointers both places would show the new name.
        std::string from = w.text(before.choices[i]);
        char line[240];
        std::snprintf(line, sizeof line, "%s von \"%s\" auf \"%s\" geändert: %s"_cp, w.name, from.c_str(),
                      w.text(after.choices[i]), w.why(m));
        Add_Dialog_Hint(DialogHintKind::RuleChange, line);
    }
}
// The question comes only above this number: 20 cases print without it, 21 ask. The wording in
// Ask_Many_Cases_Hint repeats the number and has to change with it.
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

// Two questions give three answers, which Handle_End_Answer reads: 1 saves and ends, 0 ends
// without saving, and -1, after "no" to both, returns to editing.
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

// The reason goes out twice: as a hint that remains readable in the dialog, and in a box that the
// user sees at once.
void Show_Save_Failed(const char *what) {
    Add_Dialog_Hint(DialogHintKind::Refusal, std::string("Speichern: ") + what);
    Init_Message();
    Set_Message_Title("Speichern nicht möglich"_cp);
    Fill_Message(what);
    Fill_Message("Die Bearbeitung wird fortgesetzt.");
    Draw_Message();
}

// The name part of the component id (its folder may be anywhere).
std::string Component_Base_Name() {
    const std::string id = componentId;
    // Cuts after the last backslash, slash or colon, so "C:\Bau\K12" and "C:K12" both give "K12".
    // An id without any of them is the name already.
    const std::size_t cut = id.find_last_of("\\/:");
    return cut == std::string::npos ? id : id.substr(cut + 1);
}

// Writes the report with the print list and the plot file in TEMP: the
// data-file prefix and the plot name point there while it is written.
int Write_Report_to_Temp(double headHeight, std::string *path) {
    // Without TEMP the function leaves before touching any global name, so there is nothing to
    // restore.
    const char *temp = KVOGetEnv("TEMP");
    if (!temp || !*temp) return 1;
    // The prefix and `plotFileName` are shared by the whole program. Both are saved here because
    // later saves and exports would otherwise go to TEMP as well.
    const std::string savedPrefix = Get_Data_File_Prefix();
    char savedPlot[kFileNameSize];
    std::memcpy(savedPlot, plotFileName, sizeof savedPlot);
    const std::string previewPrefix = Join_Folder_Path(temp, Component_Base_Name());
    const std::string previewPlot = Join_Folder_Path(temp, Component_Base_Name() + "_preview.SPF");
    // The length test uses >= since the terminating zero needs a place too. On this exit only the
    // prefix is put back, as `plotFileName` has not been changed yet.
    if (!Set_Data_File_Prefix(previewPrefix.c_str()) || previewPlot.size() >= sizeof plotFileName) {
        Set_Data_File_Prefix(savedPrefix.c_str());
        return 1;
    }
    std::snprintf(plotFileName, sizeof plotFileName, "%s", previewPlot.c_str());
    char name[kFileNameSize];
    const bool named = Build_Data_File_Name(name, printListName, sizeof name) != nullptr;
    int result = 1;
    // `path` is filled as soon as the name could be built, even if opening or writing then fails;
    // a filled path alone is no sign of success.
    if (named) {
        *path = name;
        std::FILE *list = Open_Print_List(positionHeader.number, positionHeader.title, 1, headHeight,
                                          positionModel.printControl.suppressSectionNumbers);
        if (list) {
            if (corbelReportWriter) corbelReportWriter(&positionModel, list, 0);
            // A failed close counts as a failed report, because buffered output may only reach the
            // disk at that point.
            result = Close_Print_List(list) == 0 ? 0 : 1;
        }
    }
    // Every path after the plot name was replaced has to come through here, so no early return
    // belongs between that step and these two restores.
    std::memcpy(plotFileName, savedPlot, sizeof savedPlot);
    Set_Data_File_Prefix(savedPrefix.c_str());
    return result;
}

// Runs a one-combination preview: the print settings are changed for it
// and put back afterwards.
int Show_Reduced_Preview(int resultMode, int detailSelector, bool forcesSwitch) {
    // Zeroed first, so that the remarks pointer is null and not random before the settings are
    // copied in.
    PrintControlOptions saved{};
    Copy_Print_Control(&positionModel.printControl, &saved);
    PrintControlOptions &p = positionModel.printControl;
    p.printGraphic = p.printAdditionalInfo = p.printMaterialFactors = 0;
    p.printInputParameters = p.printAnnexParameters = p.printRegulations = 0;
    if (forcesSwitch) p.designForcesSwitch = 1;
    p.printIntermediateResults = p.printSketches = 1;
    p.resultMode = resultMode;
    p.detailSelector = detailSelector;
    // Converted only after the settings are changed, and converted back before they are restored,
    // so the report sees the reduced settings and the dialog gets its own back.
    Copy_Dialog_to_Model(&positionModel);
    std::string path;
    const int result = Write_Report_to_Temp(6.0, &path);
    Copy_Model_to_Dialog(&positionModel);
    Copy_Print_Control(&saved, &positionModel.printControl);
    // The remarks text held by `saved` is released only after it has served as the source of the
    // copy back.
    if (saved.preliminaryRemarks) KVO_FREE(saved.preliminaryRemarks);
    Quick_OLI_View(componentId, path.c_str());
    return result;
}

// Passes Take_Field_Range along, so the sheet's number fields get the same range check and refusal
// messages as those of the dialog.
void Run_Model_Print_Control(PositionModel *model) {
    Run_Print_Control_Sheet(&model->printControl, Take_Field_Range);
}

} // namespace

// The questions are reached through pointers so that they can be replaced. Callers accept null:
// the many-cases hint then counts as "go on", the end question as "continue editing", and the
// other two are skipped. Reset_Dialog_State repeats this list, and both must stay the same.
DialogQuestions dialogQuestions = {Ask_Many_Cases_Hint, Ask_Finish_With_Messages, Run_Model_Print_Control,
                                   Open_Annex_Selection};

// On "no" nothing is touched and 0 is returned. On "yes" the sheets are closed before graphics
// mode ends, and the flag records the decision for code that runs after this call.
int Ask_Close_Request() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    dialogState.closeRequestAccepted = 1;
    return kCloseAccepted;
}

namespace {
// The corbel's configuration as the window showed it before the last change.
struct ShownConfiguration {
    // -1 means that no position has been shown yet.
    int system = -1, execution = -1;
};
ShownConfiguration shownConfiguration;
// Has to run after every load, import and change; otherwise the next change would be compared with
// a configuration the user no longer saw.
void Keep_Shown_Configuration(const PositionModel &m) {
    shownConfiguration = {m.corbelSystem, m.corbelExecution};
}
} // namespace

// A null model only clears the flag. With a model the storage of its load case results is set up
// again too, so that it fits the current load cases.
void Mark_Results_Stale(PositionModel *model) {
    dialogState.resultsUpToDate = 0;
    if (model) Alloc_Load_Case_Results(model);
}

// The configuration is recorded at the end, so the first change after loading is compared with
// what was loaded.
void Load_Position_for_Dialog() {
    Read_Position_at_Start();
    Mark_Position_Loaded();
    Mark_Results_Stale(&positionModel);
    Copy_Model_to_Dialog(&positionModel);
    Keep_Shown_Configuration(positionModel);
}

void Run_Online_Calculation_Pass() {
    // With online calculation off, or with results still valid, the pass costs nothing, so it may
    // be called on every round of the dialog.
    if (!positionModel.onlineCalculation || dialogState.resultsUpToDate) return;
    Copy_Dialog_to_Model(&positionModel);
    // The writer gets no list and a last argument of 1 here, whereas a written report passes an
    // open list and 0: this pass calculates without printing.
    if (corbelReportWriter) corbelReportWriter(&positionModel, nullptr, 1);
    Copy_Model_to_Dialog(&positionModel);
    // Stops the following passes at the guard above until an input change, an import or a new
    // annex clears the flag.
    dialogState.resultsUpToDate = 1;
}

namespace {
// Filled by a callback from within Copy_Dialog_to_Model. The callback receives only the model, so
// the snapshot has to wait here until Report_Rule_Changes reads it.
InputSnapshot inputsAsTyped;
void Keep_Inputs_As_Typed(const PositionModel *m) { inputsAsTyped = Take_Snapshot(*m); }

// Leaving a configuration whose rules set inputs: every input that still
// holds the value only that configuration gives it is named with its value,
// as the rules named it on the way there.
void Name_Values_Kept_From(const ShownConfiguration &before, const PositionModel &m) {
    // Both tests pair the old configuration with the new model, so they are true only in the step
    // that leaves the configuration, not on later changes.
    const bool leftBeam = before.execution == kExecutionBeam && Is_Single_Corbel(m);
    const bool leftSupport = before.system == kSystemSupportCorbel && Is_Load_Corbel(m);
    if (!leftBeam && !leftSupport) return;
    // Both can be true at once, for instance from a beam support corbel to a single load corbel;
    // the beam corbel then gives the name.
    const char *from = leftBeam ? "Trägerkonsole"_cp : "Auflagerkonsole";
    auto name = [&](const std::string &what, const char *why) {
        char line[240];
        std::snprintf(line, sizeof line, "%s bleibt aus der %s: %s", what.c_str(), from, why);
        Add_Dialog_Hint(DialogHintKind::RuleChange, line);
    };
    char value[sizeof(QuantityText::text) + 64];
    if (leftBeam) {
        const char *perMetre = "Bemessung je Meter, bitte prüfen"_cp;
        std::snprintf(value, sizeof value, "b = %s",
                      Value_Unit_Text(Quantity::CorbelWidth, m.corbelWidth).c_str());
        // 100 cm is the width the per-metre design sets. A width of 60 was no longer the rule's
        // value and is passed over.
        if (std::fabs(m.corbelWidth - 100) < 0.005) name(value, perMetre);
        std::snprintf(value, sizeof value, "b_p = %s",
                      Value_Unit_Text(Quantity::BearingWidth, m.bearingWidth).c_str());
        // Without a bearing plate its width has no meaning, so a leftover 100 is not mentioned.
        if (Has_Bearing_Plate(m) && std::fabs(m.bearingWidth - 100) < 0.005) name(value, perMetre);
        std::snprintf(value, sizeof value, "Berechnungsverfahren \"%s\"", Method_Name(m.designMethod));
        if (m.designMethod == Beam_Corbel_Method().method)
            name(value, "das Verfahren der Trägerkonsole, bitte prüfen"_cp);
        // Counts matter only while reinforcement is chosen by hand; otherwise zeros are no
        // leftovers worth a hint.
        if (m.reinforcementChoiceOn) {
            const ReinforcementChoice &c = m.reinforcement;
            std::string zeroed;
            const std::pair<int, const char *> counts[] = {{c.splitVertCount, "Spaltzugbewehrung vertikal"},
                                                           {c.splitHorCount, "Spaltzugbewehrung horizontal"},
                                                           {c.inclinedCount, "Schrägbewehrung"_cp},
                                                           {c.anchorVertCount, "Verankerung vertikal"},
                                                           {c.anchorHorCount, "Verankerung horizontal"}};
            // Collects all empty groups into one hint: zero vertical splitting bars and zero
            // inclined bars give "Anzahl = 0 (Spaltzugbewehrung vertikal, Schrägbewehrung)".
            for (const auto &[count, group] : counts)
                if (count == 0) zeroed += (zeroed.empty() ? "" : ", ") + std::string(group);
            if (!zeroed.empty())
                name("Anzahl = 0 (" + zeroed + ")",
                     "die Trägerkonsole hat diese Bewehrung nicht, bitte wählen"_cp);
        }
    }
    std::snprintf(value, sizeof value, "Anschlusstyp \"%s\"", Connection_Name(m.corbelConnection));
    // Only a load corbel is asked to check its connection. Coming from a support corbel it is
    // named only while it is still connected at the beam.
    if (Is_Load_Corbel(m) && (leftSupport ? Is_Connected_At_Beam(m) : !Is_Beam_Corbel(m)))
        name(value, leftSupport ? "die Auflagerkonsole liegt am Träger, bitte prüfen"_cp
                                : "durch die Trägerkonsole festgelegt, bitte prüfen"_cp);
    std::snprintf(value, sizeof value, "h = %s",
                  Value_Unit_Text(Quantity::MemberHeight, m.memberHeight).c_str());
    name(value, leftBeam ? "die Höhe des Bauteils der Trägerkonsole, bitte prüfen"_cp
                         : "die Höhe des Trägers der Auflagerkonsole, bitte prüfen"_cp);
}

// A beam corbel's member keeps its sizes when the system changes: the two
// model fields exchange their roles, and the rules then see them in their new ones.
void Exchange_Member_Sizes_Named(PositionModel *m) {
    const double height = m->memberHeight, width = m->memberWidth;
    Exchange_Member_Sizes_On_System_Change(m);
    // An exact comparison is right because the values are swapped, not calculated. Equal sizes,
    // say 40 and 40, look unchanged and need no hint.
    if (m->memberHeight == height && m->memberWidth == width) return;
    const bool load = Is_Load_Corbel(*m);
    char line[2 * sizeof(QuantityText::text) + 160];
    // For a load corbel h is read from memberWidth, for a support corbel from memberHeight. A
    // support corbel with h = 60 and b = 30 holds 30 in memberHeight after the swap and 60 in
    // memberWidth, and the hint still reads h = 60 and b = 30.
    std::snprintf(line, sizeof line,
                  "%s: h = %s und b = %s bleiben beim Wechsel zur %s; in der "
                  "Zeichenebene liegt jetzt %s",
                  m->atSlab ? "Platte" : "Balken",
                  Value_Unit_Text(Quantity::MemberHeight, load ? m->memberWidth : m->memberHeight).c_str(),
                  Value_Unit_Text(Quantity::MemberWidth, load ? m->memberHeight : m->memberWidth).c_str(),
                  load ? "Lastkonsole" : "Auflagerkonsole", load ? "b" : "h");
    Add_Dialog_Hint(DialogHintKind::RuleChange, line);
}
} // namespace

// The order is fixed: the member sizes are exchanged before the conversion so that its rules see
// them in their new roles, the typed inputs are captured during it, and both reports read the
// model before it returns to dialog form. The shown configuration is replaced only after
// Name_Values_Kept_From has used the old one.
void Apply_Dialog_Change() {
    dialogState.resultsUpToDate = 0;
    Begin_Dialog_Hints();
    Exchange_Member_Sizes_Named(&positionModel);
    Copy_Dialog_to_Model(&positionModel, Keep_Inputs_As_Typed);
    Report_Rule_Changes(inputsAsTyped, positionModel);
    Name_Values_Kept_From(shownConfiguration, positionModel);
    Keep_Shown_Configuration(positionModel);
    Copy_Model_to_Dialog(&positionModel);
}

namespace {
// One checked number field. The address in `value` is its key, so it must stay valid as long as
// the entry is registered.
struct RangedField {
    double *value;
    FieldRange range;
    // Optional step after an accepted value; it may change the number in place, and its return
    // value is not used.
    double *(*then)(double *);
    double good; // the value shown, kept when a typed one is refused
};
std::vector<RangedField> rangedFields;

// A message box shows CP850, not the dialog font: its symbols are spelled out.
std::string Message_Text(const std::string &text) {
    std::string out;
    for (char c : text) {
        // The cast is needed where char is signed: 0xA3 would be negative there and match no case.
        switch (static_cast<unsigned char>(c)) {
        case 0xA3:
            out += "Delta ";
            break;
        case 0xB0:
            out += "theta";
            break;
        case 0xBA:
            out += "alpha";
            break;
        case 0xBE:
            out += "eps";
            break;
        case 0xC0:
            out += "gamma";
            break;
        case 0xCB:
            out += "rho";
            break;
        case 0xCC:
            out += "sigma";
            break;
        case 0x89:
            out += " Promille";
            break;
        case 0xFA:
            out += "3";
            break;
        case 0xF8:
            out += " Grad";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Expects the field to hold its old value again, since the texts tell the user that `good`
// remains.
void Refuse_Typed_Value(const RangedField &f, const std::string &typed) {
    char range[120], line[240];
    const char *gap = *f.range.unit ? " " : ""; // a count has no unit
    // All digits of a limit: a range of newtons reads 9999900, not 9.9999e+06.
    std::snprintf(range, sizeof range, "zulässig sind %.10g bis %.10g%s%s"_cp, f.range.min, f.range.max, gap,
                  f.range.unit);
    std::snprintf(line, sizeof line, "%s: \"%s\" abgewiesen, %s; es bleibt %.10g%s%s", f.range.name,
                  typed.c_str(), range, f.good, gap, f.range.unit);
    Init_Message();
    Set_Message_Title("Eingabe abgewiesen");
    char first[120];
    std::snprintf(first, sizeof first, "%s: \"%s\" ist nicht zulässig."_cp, f.range.name, typed.c_str());
    // The text is cut to its buffer before the symbols are spelled out, so the longer words cannot
    // be cut off in the middle.
    Fill_Message(Message_Text(first).c_str());
    char second[160];
    std::snprintf(second, sizeof second, "Die Eingabe von %s ist eine Zahl von %.10g bis %.10g%s%s.",
                  f.range.name, f.range.min, f.range.max, gap, f.range.unit);
    Fill_Message(Message_Text(second).c_str());
    char third[120];
    std::snprintf(third, sizeof third, "Der Wert bleibt %.10g%s%s.", f.good, gap, f.range.unit);
    Fill_Message(Message_Text(third).c_str());
    Draw_Message();
    // This line keeps the dialog font's bytes, unlike the box texts, because it is shown in the
    // dialog.
    Add_Dialog_Hint(DialogHintKind::Refusal, line);
}
} // namespace

// The current value becomes the first good one without being checked. Existing entries are not
// searched: the same address registered twice leaves the first entry in effect, so the list has to
// be cleared before a page registers its fields again.
void Add_Field_Range(double *value, const FieldRange &range, double *(*then)(double *)) {
    if (!value) return;
    rangedFields.push_back({value, range, then, *value});
}

// Drops the addresses along with the ranges; a field no longer listed passes Check_Field_Range
// unchanged.
void Clear_Field_Ranges() { rangedFields.clear(); }

void Take_Field_Range(int area, double *value, const FieldRange &range) {
    // A sheet of its own builds its page again without the dialog's page: its
    // field keeps one registration, with the value it shows now.
    auto f = std::find_if(rangedFields.begin(), rangedFields.end(),
                          [value](const RangedField &r) { return r.value == value; });
    // A null address is harmless on both ways: Add_Field_Range ignores it, and the branch that
    // reads the value tests it first.
    if (f == rangedFields.end())
        Add_Field_Range(value, range, nullptr);
    else if (value)
        *f = {value, range, nullptr, *value};
    Set_Field_Check_Callback(area, Check_Field_Range);
}

// Judges a number after it was typed and returns the same address in every case. Refused input is
// replaced by the last good value, so the model never keeps it; accepted input may still be
// adjusted by `then`, which is reported as a rule change.
double *Check_Field_Range(double *value) {
    auto f = std::find_if(rangedFields.begin(), rangedFields.end(),
                          [value](const RangedField &r) { return r.value == value; });
    if (f == rangedFields.end()) return value;
    // Text that could not be read as a number is handled first, because the range test below would
    // look at a value the user did not type.
    if (const char *text = Short_Edit_Float_Refused_Text()) {
        *value = f->good;
        Refuse_Typed_Value(*f, text);
        return value;
    }
    // The test for a finite number is needed for NaN, which compares false with both limits and
    // would pass. With a range of 20 to 70 and 45 shown, typing 75 brings 45 back.
    if (!std::isfinite(*value) || *value < f->range.min || *value > f->range.max) {
        char typed[40];
        // Written down before the old value is restored, as the message quotes what was typed.
        std::snprintf(typed, sizeof typed, "%g", *value);
        *value = f->good;
        Refuse_Typed_Value(*f, typed);
        return value;
    }
    const double typed = *value;
    // `then` must not register or clear fields: `f` points into the list and is used again
    // afterwards.
    if (f->then) f->then(value);
    if (*value != typed) {
        char line[240];
        std::snprintf(line, sizeof line, "%s von %g auf %g%s%s geändert: %s"_cp, f->range.name, typed, *value,
                      *f->range.unit ? " " : "", f->range.unit,
                      f->range.why ? f->range.why : "Regel des Feldes");
        Add_Dialog_Hint(DialogHintKind::RuleChange, line);
    }
    // Stored after `then`, so a later refusal returns to the adjusted number that the field shows,
    // not to the typed one.
    f->good = *value;
    return value;
}

// Markup is removed on entry, so all readers of the list get plain text. The hint counts as not
// shown yet.
void Add_Dialog_Hint(DialogHintKind kind, const std::string &text) {
    hints.push_back({{kind, Plain_Text(text)}, false});
}

// Called at the start of a new action. Hints nobody has fetched yet survive it, so a message
// raised between two builds of the window is not lost.
void Begin_Dialog_Hints() {
    std::erase_if(hints, [](const HintEntry &h) { return h.shown; });
}

// Only looks: the hints are not marked as shown and stay for Take_Dialog_Hint_Lines.
const std::vector<DialogHint> &Dialog_Hints() {
    hintView.clear();
    for (const HintEntry &h : hints)
        hintView.push_back(h.hint);
    return hintView;
}

std::vector<DialogHint> Take_Dialog_Hint_Lines() {
    std::vector<DialogHint> lines;
    for (HintEntry &h : hints) {
        lines.push_back(h.hint);
        h.shown = true;
    }
    // Check errors are added fresh on each call and never stored as hints, so they last exactly as
    // long as the last data check reports them.
    for (const std::string &error : Last_Data_Check_Errors())
        lines.push_back({DialogHintKind::CheckError, "Datencheck: "_cp + Plain_Text(error)});
    return lines;
}

std::string Plain_Text(const std::string &markedUp) {
    std::string plain;
    for (std::size_t i = 0; i < markedUp.size(); ++i) {
        if (static_cast<unsigned char>(markedUp[i]) == 0xCE) {
            // "a", 0xCE, "R", "b" becomes "ab". A mark as the last byte is dropped too: the index
            // then passes the end and the loop stops.
            ++i; // the mark and its code letter
            continue;
        }
        plain += markedUp[i];
    }
    return plain;
}

// Reads into a scratch model first, so a broken file cannot damage the position being edited.
// Returns 0 only when the data were replaced; all paths end with the conversion back to dialog
// form.
int Import_Position_Data() {
    Copy_Dialog_to_Model(&positionModel);
    const std::string path = Get_Transfer_File_Path();
    int result = 1;
    if (path.empty()) {
        PrintMessage("%s", "Die Daten können nicht importiert werden!"_cp);
    } else if (std::FILE *file = Open_Bounded_Input_File(path.c_str(), kBoundInputFile, "r")) {
        dialogState.readingImport = 1;
        PositionModel scratch{};
        // Only a complete record replaces the position: a file that holds only
        // the mark of a new position has no data to import.
        const int read = Read_Position_File(file, &scratch, dialogState.readingImport);
        if (read == 0) {
            // The assignments copy the pointers inside the model. `old` therefore owns the
            // previous storage and is freed, while `scratch` must not be, since `positionModel`
            // has taken over its storage.
            PositionModel old = positionModel;
            positionModel = scratch;
            Free_Position_Model(&old);
            Check_Position_Data(&positionModel, nullptr, 0, 0);
            Mark_Position_Loaded();
            Mark_Results_Stale(&positionModel);
            // Makes the imported configuration the one shown, so the next change is not mistaken
            // for leaving the previous position's configuration.
            Keep_Shown_Configuration(positionModel);
            if (dialogTablesDiscard) dialogTablesDiscard();
            PrintMessage("%s", "Die Daten wurden erfolgreich importiert.");
            result = 0;
        } else {
            // A failed read may have allocated part of the model already; that part is released
            // here.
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

void Serve_Import_Export_Requests() {
    // Cleared only when a request is pending, and before the work, so that the outcome added below
    // stays visible.
    if (dialogState.importRequested || dialogState.exportRequested) Begin_Dialog_Hints();
    if (dialogState.importRequested)
        Add_Dialog_Hint(DialogHintKind::Outcome,
                        Import_Position_Data() == 0
                            ? "Import: Die Daten wurden erfolgreich importiert."
                            : "Import: Die Daten konnten nicht importiert werden; die Eingabe bleibt."_cp);
    dialogState.importRequested = 0;
    if (dialogState.exportRequested)
        Add_Dialog_Hint(DialogHintKind::Outcome,
                        Export_Dialog_Position() == 0
                            ? "Export: Die Daten wurden erfolgreich exportiert: " + Get_Transfer_File_Path()
                            : std::string("Export: Die Daten konnten nicht exportiert werden."));
    dialogState.exportRequested = 0;
    if (dialogState.governingPreviewPending) {
        // The marker stands on the first failed row when one failed: its button shows that row.
        const int marked = Get_Marked_Force_Row(&positionModel);
        // The marker counts rows from 1 and the test from 0: marker 3 tests row 2 and previews
        // combination 3. Marker 0 fails the first condition and leads to the governing case.
        if (marked >= 1 && Is_Failed_Force_Row(&positionModel, marked - 1))
            Show_Load_Case_Preview(marked);
        else
            Show_Governing_Case_Preview();
    }
    dialogState.governingPreviewPending = 0;
}

// Leaves the data-file prefix and the plot name as they are, unlike the preview, which redirects
// both to TEMP.
int Write_Dialog_Print_List() {
    Copy_Dialog_to_Model(&positionModel);
    const int result = Write_Print_List();
    Copy_Model_to_Dialog(&positionModel);
    return result;
}

int Write_Preview_Print_List(std::string *path) {
    std::string written;
    Copy_Dialog_to_Model(&positionModel);
    // The first page keeps a head of 16.0 when the graphic is printed and 6.0 otherwise; the
    // reduced previews switch the graphic off and use 6.0 throughout.
    const int result = Write_Report_to_Temp(positionModel.printControl.printGraphic ? 16.0 : 6.0, &written);
    Copy_Model_to_Dialog(&positionModel);
    // Handed over on failure too, and it may then be empty.
    if (path) *path = written;
    return result;
}

int Run_Preview_Command(int command) {
    Copy_Dialog_to_Model(&positionModel);
    const int mode = positionModel.printControl.resultMode;
    const bool reduced =
        mode == kResultModeTabular || mode == kResultModeGoverning || mode == kResultModeOneCombination;
    // The three reduced modes print little for each case and are not asked about. The flag limits
    // the question to once per session.
    if (!reduced && Count_Loaded_Cases(&positionModel, kDesignLoadList) > kManyCases &&
        !dialogState.manyCasesHintShown) {
        const int goOn = dialogQuestions.manyCasesHint ? dialogQuestions.manyCasesHint() : 1;
        // Set whatever the answer was, so someone who cancels and tries again is not asked a
        // second time.
        dialogState.manyCasesHintShown = 1;
        Copy_Model_to_Dialog(&positionModel);
        if (!goOn) return 1;
    } else {
        // Both branches return to dialog form here because Write_Preview_Print_List does its own
        // conversion and expects to start from it.
        Copy_Model_to_Dialog(&positionModel);
    }
    std::string path;
    const int result = Write_Preview_Print_List(&path);
    if (command == kCommandPrint)
        Quick_OLI_Print(componentId, path.c_str());
    else
        Quick_OLI_View(componentId, path.c_str());
    const char *what = command == kCommandPrint ? "Drucken" : "Vorschau";
    Add_Dialog_Hint(result == 0 ? DialogHintKind::Outcome : DialogHintKind::Refusal,
                    std::string(what) + (result == 0 ? ": Druckliste geschrieben: " + path
                                                     : std::string(": Die Druckliste konnte nicht "
                                                                   "geschrieben werden.")));
    return result;
}

int Show_Governing_Case_Preview() { return Show_Reduced_Preview(kResultModeGoverning, 0, true); }

// The row number, counted from 1, is passed on negated: row 3 becomes the selector -3, while the
// governing case uses 0.
int Show_Load_Case_Preview(int n) { return Show_Reduced_Preview(kResultModeOneCombination, -n, false); }

int Save_Position_for_End() {
    Copy_Dialog_to_Model(&positionModel);
    std::string why;
    const int result = Save_Position_Files(&why);
    // Converted back before the result is examined, so the dialog can continue with correct values
    // when saving failed.
    Copy_Model_to_Dialog(&positionModel);
    if (result) Show_Save_Failed(why.c_str());
    return result;
}

// Only answer 1 with a successful save ends as saved. A failed save keeps the dialog open, so the
// input is not lost.
int Handle_End_Answer(int answer) {
    if (answer == 0) return kDialogEndsUnsaved;
    if (answer != 1) return kDialogGoesOn;
    return Save_Position_for_End() ? kDialogGoesOn : kDialogEndsSaved;
}

const char *Get_Sheet_Help_Topic(int sheet) { return Main_Sheet_Page(sheet).helpTopic; }

int Run_Toolbar_Command(int command) {
    // Command 0 stands for no command; clearing on it would remove hints without the user having
    // done anything.
    if (command != 0) Begin_Dialog_Hints();
    switch (command) {
    case kCommandPrintControl:
        if (dialogQuestions.printControl) dialogQuestions.printControl(&positionModel);
        break;
    case kCommandPreview:
    case kCommandPrint:
        Run_Preview_Command(command);
        break;
    case kCommandHelp:
        Helpview(Get_Sheet_Help_Topic(dialogState.currentSheet));
        break;
    case kCommandEnd:
        // The only command that can end the dialog; the others fall through to kDialogGoesOn.
        return Handle_End_Answer(dialogQuestions.finishEditing ? dialogQuestions.finishEditing() : -1);
    case kCommandAnnex:
        if (dialogQuestions.annexSelection) dialogQuestions.annexSelection();
        Set_Safety_Factors_from_Annex(&positionModel.safetyFactors, 0);
        // The new annex's factors and limits change every result.
        Mark_Results_Stale(&positionModel);
        break;
    case kCommandOnline:
        positionModel.onlineCalculation = positionModel.onlineCalculation ? 0 : 1;
        // Switching on forces a fresh calculation at the next online pass; switching off leaves
        // the results untouched.
        if (positionModel.onlineCalculation) dialogState.resultsUpToDate = 0;
        break;
    default:
        break;
    }
    return kDialogGoesOn;
}

// Brings the dialog back to its state at program start. The question pointers are restored as
// well, so replacements do not carry over into the next run.
void Reset_Dialog_State() {
    // Released, not only emptied: a new start holds nothing of the last one.
    hints = std::vector<HintEntry>();
    hintView = std::vector<DialogHint>();
    rangedFields = std::vector<RangedField>();
    Forget_Listed_Dialog_Hints();
    dialogState = MainDialogState{};
    shownConfiguration = ShownConfiguration{};
    dialogQuestions = {Ask_Many_Cases_Hint, Ask_Finish_With_Messages, Run_Model_Print_Control,
                       Open_Annex_Selection};
}
