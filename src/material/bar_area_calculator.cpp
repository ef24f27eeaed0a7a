// The bar-area calculator: bars per diameter typed in, their areas and the
// total read off. The counts and the sheet's place stay for the next call.
#include "material/barcount.h"

#include "dialog/canvas/canvas.h"
#include "host/base/cp850.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "material/sheet_parts.h"

#include <cstdio>

namespace {

// The rows' count fields answer 10 .. 18, so that each row can be told apart.
constexpr int kBreakId = 1, kOkId = 2, kCountId = 10;
// The rows' baselines; the total's row follows the last one.
constexpr int kRowTop = 54, kRowStep = 25;
constexpr int kCountX = 76, kValueX = 116; // kValueX: where the values' texts start
constexpr int kBoxCharacters = 11;
// Draw_State_Text: 0 clears a text, -1 greys it, anything else shows it.
constexpr int kStateActive = 1;
// The step keys count from 0 up to what the two-digit field shows.
constexpr double kLargestCount = 99.0;
SheetCentre calculatorCentre;
double keptCounts[kCalculatorRows] = {};

// A value of the sheet on the row's baseline y: its box cleared, the text
// in the colour of an active value.
void Draw_Calculator_Value(int x, int y, const char *text) {
    Draw_Value_Box(x, y, kBoxCharacters);
    Draw_State_Text(x, y, text, kDialogFont, kStateActive);
}

void Show_Calculator_Areas(int x0, int y0) {
    double rows[kCalculatorRows];
    const double total = Compute_Bar_Area_Rows(keptCounts, rows);
    char shown[32];
    for (int i = 0; i < kCalculatorRows; ++i) {
        Format_Bar_Area_Cm2(rows[i], shown, sizeof shown);
        Draw_Calculator_Value(x0 + kValueX, y0 + kRowTop + kRowStep * i, shown);
    }
    Format_Bar_Area_Cm2(total, shown, sizeof shown);
    Draw_Calculator_Value(x0 + kValueX, y0 + kRowTop + kRowStep * kCalculatorRows, shown);
}

} // namespace

void Reset_Bar_Area_Calculator() {
    calculatorCentre = {};
    for (double &c : keptCounts)
        c = 0.0;
}

const double *Get_Bar_Area_Calculator_Counts() { return keptCounts; }

double Run_Bar_Area_Calculator() {
    int x0, y0, x1, y1;
    Place_Sheet(&calculatorCentre, 109, 165, 108, 164, &x0, &y0, &x1, &y1);
    // The fields edit a working copy; a count that is no count (negative,
    // not a number) is kept as 0.
    double counts[kCalculatorRows];
    for (int i = 0; i < kCalculatorRows; ++i)
        counts[i] = keptCounts[i];
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fläche Stabstahl"_cp, 1, 1);
    for (int i = 0; i < kCalculatorRows; ++i) {
        const int y = y0 + kRowTop + kRowStep * i;
        Draw_Funny_Text_to_PS(x0 + 16, y, Get_Bar_Area_Row_Label(i), kDialogFont, kLabelNormal);
        const int field =
            Add_Float_to_PS(x0 + kCountX, y - kFieldBaseline, 2, "%2.0f", &counts[i], kActive, kCountId + i);
        Add_SingleStep_to_Float(field, 0.0, 1.0, kLargestCount);
    }
    // The line halfway between the last row's field and the total's box.
    const int totalY = y0 + kRowTop + kRowStep * kCalculatorRows;
    const int lineY = totalY - kFieldBaseline - (kRowStep - 18) / 2 - 1;
    Draw_Funny_Text_to_PS(x0 + 16, totalY, "▓ ="_cp, kDialogFont, kLabelNormal);
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 12, y1 - 30, kActive, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(breakButton, "abbrechen");
    const int okButton =
        Add_Single_Button_to_PS(x1 - 44, y1 - 30, kActive, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(okButton, "übernehmen"_cp);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxFgc(-3);
    pxLine(x0 + 12, lineY, x1 - 12, lineY);
    pxBuff(buffering);
    int answer = 0;
    for (;;) {
        for (int i = 0; i < kCalculatorRows; ++i)
            keptCounts[i] = counts[i] >= 0.0 ? counts[i] : 0.0;
        Show_Calculator_Areas(x0, y0);
        answer = Edit_Prop_Sheet();
        if (answer == kBreakId || answer == kOkId) break;
    }
    for (int i = 0; i < kCalculatorRows; ++i)
        keptCounts[i] = counts[i] >= 0.0 ? counts[i] : 0.0;
    Keep_Sheet_Displacement(&calculatorCentre);
    Undefine_Prop_Sheet();
    return answer == kOkId ? Compute_Bar_Area_Rows(keptCounts, nullptr) : -1.0;
}
