/*
 * Builds and runs a property sheet that edits a PrintControlOptions record in place.
 * Run_Print_Control_Sheet opens the sheet and loops: it draws the page, lets
 * Handle_Remarks_Request serve a pending click, waits for an answer and passes events to the view
 * area. The widgets get the addresses of option fields and of the file-wide state, so an event
 * changes the data and the next pass draws the page to match. The record's one detailSelector is
 * split into a mode and a number when the sheet opens and joined again when it closes.
 */
#include "kaldo_ec2/ec2_oliprops_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialog/image_buttons.h"
#include "dialog/remarks.h"
#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "dialog/view_events.h"
#include "foundation/memhooks.h"
#include "host/applications.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

constexpr int kHalfWidth = 190, kHalfHeight = 292;
constexpr int kEscapeId = 1;
constexpr int kOkId = 8;
constexpr int kBreakId = 9;
// Remarks of at most this many characters are taken for an accidental keystroke.
constexpr std::size_t kShortestRemarks = 4;

// Serves as the own values of the tabular mode's radio buttons. The state keeps the mode as a
// plain int because Add_View_Radio_Button works on an int address.
enum CombinationMode { kNoDetail = 0, kGoverningDetail = 1, kNumberedDetail = 2 };

// Outlives a single run of the sheet, so place and combination number are still there when it
// opens again. There is one copy for the whole program, so two sheets cannot be open
// independently.
struct SheetState {
    bool placed = false;
    // Centre of the sheet in pixels, meaningful once placed is set.
    int cx = 0, cy = 0;
    int combinationMode = kGoverningDetail;
    // A double because the number field edits doubles. It survives a change of mode, so going back
    // to the numbered mode offers the last number again.
    double combinationNumber = 1;
    int remarksClicked = 0; // the address is the button's identity: it must not move
    int remarksLines = 0;
};
SheetState state;

// The lines the report prints: a last line without its line feed counts,
// empty lines after the last text do not.
int Count_Remark_Lines(const char *text) {
    if (!text) return 0;
    // pending holds line feeds not yet credited to a text line. "A\n\nB" gives 1 for A, keeps the
    // empty line pending and ends at 1 + 1 + 1 = 3; "A\n\n\n" stays at 1, as no text follows the
    // two pending feeds.
    int lines = 0, pending = 0;
    bool inLine = false;
    for (const char *p = text; *p; ++p) {
        if (*p == '\n') {
            ++pending;
            if (inLine) lines += pending, pending = 0;
            inLine = false;
        } else if (*p != ' ' && *p != '\r') {
            // Blanks and carriage returns do not make a line count as text; a tab does.
            inLine = true;
        }
    }
    return inLine ? lines + pending + 1 : lines;
}

// The selector packs two things into one integer: a negative value is the number of the
// combination to detail, 0 is no detail and a positive value the governing combination. So -7
// becomes the numbered mode with 7.
void Mode_From_Selector(const PrintControlOptions &o) {
    if (o.detailSelector < 0) {
        state.combinationMode = kNumberedDetail;
        state.combinationNumber = -static_cast<double>(o.detailSelector);
        return;
    }
    state.combinationMode = o.detailSelector == 0 ? kNoDetail : kGoverningDetail;
    // A number below 0.1 would be useless as a proposal when the user later switches to the
    // numbered mode, so it falls back to 1.
    if (state.combinationNumber < 0.1) state.combinationNumber = 1;
}

void Selector_From_Mode(PrintControlOptions &o) {
    switch (state.combinationMode) {
    case kNumberedDetail:
        // The cast cuts towards zero, and the extra 0.1 keeps a value just under a whole number
        // from losing one: 7 gives -7.1 and so -7, 6.95 gives -7.05 and also -7. A real fraction
        // is dropped, 7.5 ending as -7.
        o.detailSelector = static_cast<int>(-0.1 - state.combinationNumber);
        break;
    case kGoverningDetail:
        o.detailSelector = 1;
        break;
    default:
        o.detailSelector = 0;
        break;
    }
}

// The programs whose governing combination is the one of the largest
// reinforcement ratio say so in its option.
bool Governs_By_Largest_Ratio() {
    const int application = CurOb_Application_Number();
    return application == kApplicationEc2XM || application == kApplicationEc2YM;
}

void Heading_Band(int area, int y0, const char *title) {
    Add_View_Rectangle(area, 10, y0, 350, y0 + 20, Nearest_RGB_Color(203, 248, 235));
    Add_View_Text(area, 35, y0 + 15, title, fontBold, colourBlack, 0);
}

void Check(int area, int y, const char *text, int *value) {
    Add_View_Check_Box(area, 55, y, text, fontNormal, colourBlack, value, &activityCellAlways);
}

// Buttons given the same value address form one group and differ by own. The page has two such
// groups, one on resultMode and one on the combination mode.
void Radio(int area, int x, int y, const char *text, int own, int *value) {
    Add_View_Radio_Button(area, x, y, text, fontNormal, colourBlack, own, value, &activityCellAlways);
}

void Combination_Number_Field(int area, int y, FieldRangeTaken taken) {
    Add_View_Number_Field(area, 265, y, &state.combinationNumber, "%4.0f", fontNormal, colourBlue,
                          &activityCellAlways);
    // Has to follow the field directly, since taken registers the range of the field just added.
    // Without it the field gets the simple lower clamp.
    if (taken)
        taken(area, &state.combinationNumber, kCombinationNumberRange);
    else
        Set_Field_Check_Callback(area, Clamp_Min_One);
}

} // namespace

// The header's extern declaration gives these constants external linkage, which a const at
// namespace scope would otherwise lack. It also lets Combination_Number_Field use the second one
// above its definition.
const FieldRange kDrawingScaleRange = {"Maßstab"_cp, 0, 999.9, ""};
const FieldRange kCombinationNumberRange = {"Lastkombination Nr.", 1, 9999, ""};

// The next run then centres the sheet on the screen again and proposes combination 1.
void Reset_Print_Control_Sheet() { state = SheetState{}; }

// Draws the whole page anew from the options and the state. Rows appear or vanish with the chosen
// modes, so a change to either shows up after another call.
void Build_Print_Control_Page(PrintControlOptions *options, int area, FieldRangeTaken taken) {
    if (!options) return;
    PrintControlOptions &o = *options;
    Clear_View_Area(area);
    Heading_Band(area, 5, "Eingabeprotokoll");
    Add_View_Rectangle(area, 30, 33, 50, 52, colourCream);
    Add_Action_Button(area, 55, 47, &state.remarksClicked, "Vorbemerkungen", 0);
    char lines[32];
    // The longest int with its sign takes 11 characters, which with the longer wording makes 20
    // and the end mark, so 32 bytes suffice.
    std::snprintf(lines, sizeof lines, state.remarksLines == 1 ? "(%d Zeile)" : "(%d Zeilen)",
                  state.remarksLines);
    Add_View_Text(area, 175, 47, lines, fontNormal, colourBlack, 0);

    Check(area, 69, "Grafik", &o.printGraphic);
    // The scale shares the row of its check box, so showing or hiding it does not move the rows
    // below.
    if (o.printGraphic) {
        Add_View_Text(area, 95, 69, "im Maßstab  1 :"_cp, fontNormal, colourBlack, 0);
        Add_View_Number_Field(area, 195, 69, &o.drawingScale, "%5.1f", fontNormal, colourBlue,
                              &activityCellAlways);
        if (taken)
            taken(area, &o.drawingScale, kDrawingScaleRange);
        else
            Set_Field_Check_Callback(area, Clamp_Not_Negative);
    }
    Check(area, 91, "Eingabeparameter", &o.printInputParameters);
    Check(area, 113, "Materialsicherheitsbeiwerte", &o.printMaterialFactors);
    Check(area, 135, "zusätzliche Informationen"_cp, &o.printAdditionalInfo);
    Check(area, 157, "Parameter des nationalen Anhangs", &o.printAnnexParameters);
    Check(area, 179, "Vorschriften", &o.printRegulations);

    Heading_Band(area, 196, "Ergebnisse");
    // From here y runs with the rows. In the tabular mode three more rows push the governing line
    // from 310 to 364 and the single combination from 328 to 382; the check boxes below hang on
    // the final y.
    int y = 238;
    Radio(area, 55, y, "ausführlich"_cp, kResultModeDetailed, &o.resultMode);
    Radio(area, 55, y += 18, "standard", kResultModeStandard, &o.resultMode);
    Radio(area, 55, y += 18, "minimal", kResultModeMinimal, &o.resultMode);
    Radio(area, 55, y += 18, "tabellarisch", kResultModeTabular, &o.resultMode);
    const bool largestRatio = Governs_By_Largest_Ratio();
    if (o.resultMode == kResultModeTabular) {
        Radio(area, 75, y += 18,
              largestRatio ? "maßgebende Lastkombination (max ╦) detailliert"_cp
                           : "maßgebende Lastkombination detailliert"_cp,
              kGoverningDetail, &state.combinationMode);
        Radio(area, 75, y += 18, "Lastkombination detailliert: Nr.", kNumberedDetail, &state.combinationMode);
        if (state.combinationMode == kNumberedDetail) Combination_Number_Field(area, y, taken);
        Radio(area, 75, y += 18, "keine detaillierte Ausgabe", kNoDetail, &state.combinationMode);
    }
    Radio(area, 55, y += 18,
          largestRatio ? "maßgebende Lastkombination (max ╦)"_cp : "maßgebende Lastkombination"_cp,
          kResultModeGoverning, &o.resultMode);
    Radio(area, 55, y += 18, "Lastkombination detailliert: Nr.", kResultModeOneCombination, &o.resultMode);
    if (o.resultMode == kResultModeOneCombination) {
        // Selector_From_Mode stores the number only in the numbered mode, so this result mode has
        // to force it or the typed number would be lost. The tabular branch cannot have added a
        // second field, as the two result modes exclude each other.
        state.combinationMode = kNumberedDetail;
        Combination_Number_Field(area, y, taken);
    }
    Check(area, y + 27, "Zwischenergebnisse", &o.printIntermediateResults);
    Check(area, y + 49, "Erläuterungsskizzen"_cp, &o.printSketches);
    Check(area, y + 71, "Abschnittsnummerierung unterdrücken"_cp, &o.suppressSectionNumbers);
    Show_View_Area(area);
}

int Handle_Remarks_Request(PrintControlOptions *options) {
    if (!options) return 0;
    int result = 0;
    if (state.remarksClicked) {
        PrintControlOptions &o = *options;
        // Going through the record and back makes the combination number whole: in the numbered
        // mode 7.5 is stored as -7 and returns as 7 after the editor.
        Selector_From_Mode(o);
        char *copy = nullptr;
        if (o.preliminaryRemarks) {
            copy = KVO_STRDUP(o.preliminaryRemarks);
            if (!copy) Stop_Out_Of_Memory();
        }
        // With no remarks to begin with, copy is null and identity proves nothing, so the branch
        // below is taken as well; if the editor returns null too, the remarks simply stay null.
        char *edited = Edit_Remarks_Text(copy, "Vorbemerkungen");
        // The editor hands back the very text it got when the user broke off:
        // then the remarks stay exactly as they were.
        if (edited != copy || !copy) {
            if (o.preliminaryRemarks) KVO_FREE(o.preliminaryRemarks);
            o.preliminaryRemarks = nullptr;
            if (edited && std::strlen(edited) > kShortestRemarks) {
                o.preliminaryRemarks = KVO_STRDUP(edited);
                if (!o.preliminaryRemarks) Stop_Out_Of_Memory();
            }
        }
        // Frees the text in both cases, whether it is the editor's new one or the unchanged copy;
        // the record holds its own duplicate.
        if (edited) KVO_FREE(edited);
        Mode_From_Selector(o);
        // Left set, the flag would open the editor again on the next pass of the loop.
        state.remarksClicked = 0;
        result = 1;
    }
    // Wrapping comes before counting because it can change the number of lines. Both run without a
    // click too, which gives the first page its count.
    Wrap_Preliminary_Remarks(options);
    state.remarksLines = Count_Remark_Lines(options->preliminaryRemarks);
    return result;
}

int Run_Print_Control_Sheet(PrintControlOptions *options, FieldRangeTaken taken) {
    if (!options) return 0;
    const int buffering = pxBuff(-1);
    // The first run centres the sheet on the screen; later runs start from the remembered centre.
    if (!state.placed) {
        state.placed = true;
        state.cx = NPIXEL_X / 2;
        state.cy = NPIXEL_Y / 2;
    }
    int x0 = state.cx - kHalfWidth, x1 = state.cx + kHalfWidth - 1;
    int y0 = state.cy - kHalfHeight, y1 = state.cy + kHalfHeight;
    // The check gets the corners by address and may shift them, so the centre is worked out again
    // from the upper left corner.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    state.cx = x0 + kHalfWidth;
    state.cy = y0 + kHalfHeight;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, 0, "ec2_ausdruck");
    Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int area = Create_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
    const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, kEscapeId);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    // Must come before the first page, which reads mode and number from the state.
    Mode_From_Selector(*options);
    Handle_Remarks_Request(options);
    for (;;) {
        Build_Print_Control_Page(options, area, taken);
        // The editor may have changed the line count and rounded the combination number, so the
        // page just drawn is out of date.
        if (Handle_Remarks_Request(options)) Build_Print_Control_Page(options, area, taken);
        const int answer = Edit_Prop_Sheet();
        if (answer == kOkId || answer == kBreakId) break;
        if (answer == kEscapeId) Run_View_Area_Events(area);
    }
    // Adds the displacement of the sheet to the centre, so the next run opens where this one was
    // left.
    state.cx += dx;
    state.cy += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    // Runs after OK and break alike, as both keep the edits.
    Selector_From_Mode(*options);
    return 0;
}
