// The free-material sheet "FREI DEFINIERT (...)": the law values of a free
// concrete or a free reinforcement. Its rules live in material_sheet_rules.
#include "material/material_sheets.h"

#include "host/base/cp850.h"
#include "host/bitmaps.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "material/material_sheet_rules.h"
#include "material/sheet_parts.h"

namespace {

// The concrete sheet is 67 pixels wider because it carries a further column of fields, E_cm at x
// 474 and f_ctm at x 498, which the reinforcement sheet does without.
constexpr int kConcreteWidth = 608, kSteelWidth = 541, kHeight = 233;
constexpr int kColumn = 332; // the fields of the law values
// The ids handed to the fields and buttons in Build_Free_Sheet are what Run_Free_Material_Sheet
// compares with the answer of Edit_Prop_Sheet, so both places must use the same constants.
enum : int {
    kOkId = 1,
    kBreakId = 2,
    kCopyId = 3,
    kStrengthId = 20,
    kSecondId = 21,
    kEps1Id = 22,
    kEps2Id = 23,
    kExponentId = 24,
    kModulusId = 25,
    kFctmId = 74,
    kComputeModulusId = 80,
    kComputeFctmId = 83,
    kStressBlockId = 86
};
// Outlives the single call: Place_Sheet takes it on opening, and Keep_Sheet_Displacement is given
// it on both ways out.
SheetCentre freeCentre;

// State of one open sheet. The fields and check boxes are given addresses of members of v, so the
// object must stay in place, neither moved nor replaced, until Undefine_Prop_Sheet has run.
struct FreeSheet {
    int normCode = 0;
    int isConcrete = 0;
    double density = 0;
    int x0 = 0, y0 = 0;
    FreeMaterialValues v{};
    SheetCheckBox modulusBox, fctmBox, blockBox;
    // Field handles from Add_Float_to_PS, needed later to switch the fields' activity. For
    // reinforcement, modulusField and fctmField stay 0.
    int exponentField = 0, modulusField = 0, fctmField = 0;
};

// True where the second law value is the factor alpha_cc and not a stress; this decides its unit,
// its number format and whether it can be edited.
bool Newer_Concrete(const FreeSheet &s) { return s.isConcrete && s.normCode != 0; }

// The "??" beside an f_ck the laws are not made for, or that place cleared.
void Show_Strength_Mark(const FreeSheet &s, bool high) {
    // The place is cleared on each call, from one text height above the baseline to 2 pixels below
    // it, so an old mark vanishes when the strength becomes acceptable again.
    const int x = s.x0 + 417, y = s.y0 + 158;
    pxFgc(-1);
    pxRect(x, y - RFONT_HEIGHT, x + 2 * RFONT_WIDTH, y + 2);
    if (!high) return;
    pxFgc(Sheet_Colour_Red());
    pxText(x, y, "??", 2);
}

// The values are updated first, then the field states follow the switches in v: a computed E_cm or
// f_ctm can only be read, and the stress block disables the exponent. For concrete only, since it
// relies on all three handles.
void Pass_Free_Concrete(FreeSheet &s) {
    const bool high = Update_Free_Concrete_Values(s.normCode, s.density, &s.v) != 0;
    Change_Activity_PS(s.modulusField, s.v.computeModulus ? kReadOnly : kActive);
    Change_Activity_PS(s.fctmField, s.v.computeFctm ? kReadOnly : kActive);
    Change_Activity_PS(s.exponentField, s.v.stressBlock ? kDisabled : kActive);
    Show_Strength_Mark(s, high);
}

// Each value's symbol stands before its field on the field's text baseline,
// its unit after the field.
void Draw_Free_Labels(const FreeSheet &s) {
    // The offsets repeat those of the fields in Build_Free_Sheet; a field moved there needs its
    // symbol and unit moved here.
    const int x0 = s.x0, y0 = s.y0;
    const auto label = [&](int fieldX, int fieldY, const char *letter, const char *index) {
        Draw_Sheet_Symbol_Before(x0 + fieldX, y0 + fieldY + kFieldBaseline, letter, index, nullptr, true);
    };
    // The digits must equal the width given to Add_Float_to_PS, since the unit starts where a
    // field of that width ends: 5 for the strains, 8 for the moduli.
    const auto unit = [&](int fieldX, int fieldY, int digits, const char *text) {
        Draw_Sheet_Label(x0 + fieldX + Float_Field_Width(digits) + kLabelGap, y0 + fieldY + kFieldBaseline,
                         text, true);
    };
    Draw_Funny_Text_to_PS(x0 + 56, y0 + 63,
                          s.isConcrete ? "Nicht zugfestes Material (Beton)"
                                       : "Zugfestes Material (Bewehrung)",
                          kDialogFont, kLabelNormal);
    // Reinforcement reuses the concrete slots: the exponent holds E_s and eps2 the strain eps_su.
    // The row at 94 stays empty, as eps1 has no field here.
    if (!s.isConcrete) {
        label(kColumn, 44, "f", "yk");
        label(kColumn, 67, "f", "tk");
        label(kColumn, 117, "¥"_cp, "su");
        label(kColumn, 144, "E", "s");
        unit(kColumn, 117, 5, "ë"_cp);
        unit(kColumn, 144, 8, "MN/m²"_cp);
    } else if (s.normCode == 0) {
        label(kColumn, 44, "╗"_cp, "WN");
        label(kColumn, 67, "╗"_cp, "R");
    } else {
        label(kColumn, 44, "f", "ck");
        label(kColumn, 67, "║"_cp, "cc");
    }
    unit(kColumn, 44, 5, "MN/m²"_cp);
    // alpha_cc is a plain factor and gets no unit.
    if (!Newer_Concrete(s)) unit(kColumn, 67, 5, "MN/m²"_cp);
    if (s.isConcrete) {
        label(kColumn, 94, "¥"_cp, "c2");
        label(kColumn, 117, "¥"_cp, "cu2");
        label(kColumn, 144, "n", nullptr);
        unit(kColumn, 94, 5, "ë"_cp);
        unit(kColumn, 117, 5, "ë"_cp);
        label(474, 117, "E", "cm");
        unit(474, 117, 8, "MN/m²"_cp);
        label(498, 44, "f", "ctm");
        unit(498, 44, 5, "MN/m²"_cp);
    }
}

// The picture of the law lies on the sheet's face: drawn once the face is shown.
void Draw_Law_Picture(const FreeSheet &s) {
    // An empty path means that no picture is drawn; the sheet works the same without it.
    const std::string picture = Get_Free_Material_Picture_Path(s.normCode, s.isConcrete);
    if (!picture.empty())
        pxDrawTransparentDIB(picture.c_str(), s.x0 + 19, s.y0 + 76, s.x0 + 282, s.y0 + 186, 201, -1, 255, 255,
                             255);
}

// Defines the sheet before anything is placed on it. All fields start in a fixed state; for
// concrete, Pass_Free_Concrete then sets the states that depend on the switches.
void Build_Free_Sheet(FreeSheet &s, int x0, int y0, int x1, int y1) {
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, Get_Free_Material_Sheet_Title(s.isConcrete, s.density), 18, 1);
    Draw_Free_Labels(s);
    Add_Float_to_PS(x0 + 332, y0 + 44, 5, "%5.1f", &s.v.strength, kActive, kStrengthId);
    // Codes 4 and 21 show a note in place of a field, so the user cannot edit the second value
    // there; under the other newer codes it is shown read-only.
    if (Newer_Concrete(s)) {
        // alpha_cc comes from the national annex under EN 1992.
        if (s.normCode == 4 || s.normCode == 21)
            Draw_Sheet_Label(x0 + kColumn + 4, y0 + 67 + kFieldBaseline, "s. NA", true);
        else
            Add_Float_to_PS(x0 + 332, y0 + 67, 5, "%5.3f", &s.v.second, kReadOnly, kSecondId);
    } else {
        Add_Float_to_PS(x0 + 332, y0 + 67, 5, "%5.1f", &s.v.second, kActive, kSecondId);
    }
    if (s.isConcrete) Add_Float_to_PS(x0 + 332, y0 + 94, 5, "%5.2f", &s.v.eps1, kActive, kEps1Id);
    Add_Float_to_PS(x0 + 332, y0 + 117, 5, "%5.2f", &s.v.eps2, kActive, kEps2Id);
    if (s.isConcrete) {
        s.exponentField =
            Add_Float_to_PS(x0 + 332, y0 + 144, 5, "%5.2f", &s.v.exponent, kActive, kExponentId);
        s.modulusField = Add_Float_to_PS(x0 + 474, y0 + 117, 8, "%8.1f", &s.v.modulus, kActive, kModulusId);
        s.fctmField = Add_Float_to_PS(x0 + 498, y0 + 44, 5, "%5.2f", &s.v.fctm, kActive, kFctmId);
        Add_Sheet_Check_Box(&s.modulusBox, x0 + 454, y0 + 141, kComputeModulusId, "E-Modul berechnen",
                            &s.v.computeModulus);
        Add_Sheet_Check_Box(&s.fctmBox, x0 + 454, y0 + 71, kComputeFctmId, "fctm berechnen",
                            &s.v.computeFctm);
        Add_Sheet_Check_Box(&s.blockBox, x0 + 313, y0 + 169, kStressBlockId, "Spannungsblock",
                            &s.v.stressBlock);
    } else {
        // This is E_s, kept in v.exponent, hence the width of 8 where the concrete exponent has 5.
        s.exponentField =
            Add_Float_to_PS(x0 + 332, y0 + 144, 8, "%8.2f", &s.v.exponent, kActive, kExponentId);
    }
    const bool concrete = s.isConcrete != 0;
    Add_Single_Button_to_PS(x0 + (concrete ? 550 : 432), y0 + 205, kActive, kOkId, nullptr,
                            SYMBOLIC_OK_RASTER, 0);
    const int breakButton = Add_Single_Button_to_PS(x0 + (concrete ? 31 : 17), y0 + 205, kActive, kBreakId,
                                                    nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Copy_Button_to_PS(x0 + (concrete ? 284 : 218), y0 + 206, kActive, kCopyId);
    Add_Help_to_PS(x0 + (concrete ? 291 : 225), y0 + 205, kActive, 0, 0, "CALC_material");
    // The pointer starts on the cancel button, not on OK.
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
}

} // namespace

// Drops the kept position, so the next sheet is placed from a fresh centre.
void Reset_Free_Material_Sheet() { freeCentre = {}; }

// Returns 1 after an accepted OK, and only then writes the caller's values; cancelling or a
// missing pointer returns 0 and leaves them untouched. modulus and fctm may be null for
// reinforcement.
int Run_Free_Material_Sheet(int normCode, int isConcrete, double density, double *strength, double *second,
                            double *eps1, double *eps2, double *exponent, double *modulus, double *fctm) {
    if (!strength || !second || !eps1 || !eps2 || !exponent) return 0;
    if (isConcrete && (!modulus || !fctm)) return 0;
    FreeSheet s;
    s.normCode = normCode;
    s.isConcrete = isConcrete ? 1 : 0;
    s.density = density;
    s.v = Start_Free_Material_Values(normCode, s.isConcrete, *strength, *second, *eps1, *eps2, *exponent,
                                     modulus ? *modulus : 0.0, fctm ? *fctm : 0.0);
    const int width = s.isConcrete ? kConcreteWidth : kSteelWidth;
    int x0, y0, x1, y1;
    // The second halves are taken as remainders, so odd sizes lose no pixel: 541 splits into 270
    // and 271, 233 into 116 and 117.
    Place_Sheet(&freeCentre, width / 2, kHeight / 2, width - width / 2, kHeight - kHeight / 2, &x0, &y0, &x1,
                &y1);
    s.x0 = x0;
    s.y0 = y0;
    // The returned value is handed back to pxBuff once the picture is drawn; a return added in
    // between would skip that.
    const int buffering = pxBuff(-1);
    Build_Free_Sheet(s, x0, y0, x1, y1);
    Activate_Prop_Sheet();
    Draw_Law_Picture(s);
    pxBuff(buffering);
    // Brings the computed values, field states and strength mark into line with the starting
    // values before the first input.
    if (s.isConcrete) Pass_Free_Concrete(s);

    for (;;) {
        const int answer = Edit_Prop_Sheet();
        if (answer == kBreakId) {
            Keep_Sheet_Displacement(&freeCentre);
            Undefine_Prop_Sheet();
            return 0;
        }
        if (answer == kOkId) {
            if (!Accept_Free_Material_Values(normCode, s.isConcrete, density, &s.v, Show_Sheet_Message,
                                             nullptr))
                continue; // refused: the typed values stay for correction
            break;
        }
        // Reinforcement has no dependent values, so its other answers just resume editing.
        if (!s.isConcrete) continue;
        if (answer == kComputeModulusId) Take_Sheet_Check_Box(&s.modulusBox);
        if (answer == kComputeFctmId) Take_Sheet_Check_Box(&s.fctmBox);
        // Only the exponent field depends on this box here; the values are not updated until the
        // strength or one of the other two boxes changes.
        if (answer == kStressBlockId) {
            Take_Sheet_Check_Box(&s.blockBox);
            Change_Activity_PS(s.exponentField, s.v.stressBlock ? kDisabled : kActive);
        }
        // Comes after the boxes have been taken, so that the update sees their new state.
        if (answer == kStrengthId || answer == kComputeModulusId || answer == kComputeFctmId)
            Pass_Free_Concrete(s);
    }
    *strength = s.v.strength;
    *second = s.v.second;
    *eps1 = s.v.eps1;
    *eps2 = s.v.eps2;
    *exponent = s.v.exponent;
    // Only for concrete were these two pointers checked on entry.
    if (s.isConcrete) {
        *modulus = s.v.modulus;
        *fctm = s.v.fctm;
    }
    Keep_Sheet_Displacement(&freeCentre);
    Undefine_Prop_Sheet();
    return 1;
}
