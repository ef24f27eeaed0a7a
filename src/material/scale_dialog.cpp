// The small sheet that edits a drawing scale 1 : n.
#include "material/mesh.h"

#include "host/base/cp850.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "material/sheet_parts.h"

#include <cmath>

namespace {

constexpr int kWidth = 156, kHeight = 104;
constexpr int kFieldId = 2072, kBreakId = 2073, kOkId = 2074;
constexpr double kLargestScale = 200.0;
constexpr double kScaleStep = 5.0;
// Lives across calls, so the sheet reopens where it was left until Reset_Scale_Dialog clears it.
SheetCentre scaleCentre;

// A typed scale outside 0..200 is taken at the nearer limit.
double Clamp_Scale(double value) {
    if (!(value >= 0.0)) return 0.0; // also NaN
    return value > kLargestScale ? kLargestScale : value;
}

} // namespace

void Reset_Scale_Dialog() { scaleCentre = {}; }

int Edit_Scale_Dialog(double *scale) {
    if (!scale) return 0;
    // The sheet edits this clamped copy, so leaving with break cannot alter the caller's scale.
    double value = Clamp_Scale(*scale);
    int x0, y0, x1, y1;
    // The right and bottom parts are the remainder after halving, so the two parts add up to the
    // full size even if a dimension becomes odd.
    Place_Sheet(&scaleCentre, kWidth / 2, kHeight / 2, kWidth - kWidth / 2, kHeight - kHeight / 2, &x0, &y0,
                &x1, &y1);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "", 1, 1);
    // The text stands on the field's baseline.
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 34 + kFieldBaseline, "Maßstab  1 :"_cp, kDialogFont, kLabelNormal);
    const int field = Add_Float_to_PS(x0 + 104, y0 + 34, 3, "%3.0f", &value, kActive, kFieldId);
    Add_SingleStep_to_Float(field, 0.0, kScaleStep, kLargestScale);
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 12, y0 + 72, kActive, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 44, y0 + 72, kActive, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int answer = 0;
    // An edit of the field comes back as kFieldId and keeps the loop running; break or OK ends it.
    while (answer != kBreakId && answer != kOkId) {
        answer = Edit_Prop_Sheet();
        if (answer == kFieldId) {
            value = Clamp_Scale(value);
            Change_Activity_PS(field, kActive); // shows the clamped value
        }
    }
    // The displacement is read from the top sheet, so this must come before Undefine_Prop_Sheet.
    // It runs after break as well as after OK.
    Keep_Sheet_Displacement(&scaleCentre);
    Undefine_Prop_Sheet();
    // On OK the value is clamped once more and its fraction dropped: 12.7 is stored as 12.
    if (answer != kOkId) return 0;
    *scale = std::trunc(Clamp_Scale(value));
    return 1;
}
