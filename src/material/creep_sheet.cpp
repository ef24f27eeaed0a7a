// The creep and shrinkage calculator sheet: the final creep coefficient and
// shrinkage strain of a concrete from cement class, humidity, section size
// and loading age (EN 1992-1-1, Annex B).
#include "material/creep.h"

#include "host/base/cp850.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "material/sheet_parts.h"

#include <algorithm>

namespace {

// Runs a modal dialog on a private copy of the caller's values. Run_Creep_Shrinkage_Calculator
// loads a CreepSheet from the pointers, Build_Creep_Sheet hands the addresses of its members to
// the fields, and the event loop then follows each accepted event with Compute_Creep_Values and
// Show_Creep_Sheet in that order. The caller's variables are written on OK alone, so a break needs
// no undoing. The displacement of the sheet outlives a run in creepCentre.
constexpr int kWidth = 310, kHeight = 359;
enum : int {
    kClassId = 59,
    kHumidityId = 61,
    kPerimeterId = 62,
    kAgeId = 65,
    kCreepBoxId = 66,
    kShrinkBoxId = 68,
    kPhiId = 70,
    kEpsId = 73,
    kBreakId = 74,
    kOkId = 75,
    kRatioId = 81,
    kAreaId = 85,
    kNotionalId = 89,
    kDeriveId = 94,
    kGivenId = 95
};
// Values that the two radio buttons give to CreepSheet::choice: h0 computed from area and
// perimeter, or h0 typed.
constexpr int kDerived = 1, kGiven = 2;
// The column of the input fields and of the two results.
constexpr int kFieldX = 183, kResultX = 218;
// Passed to Place_Sheet at the start of a run and to Keep_Sheet_Displacement at both exits, so it
// carries over from one run to the next until it is reset.
SheetCentre creepCentre;

// State of one run. The fields and buttons are given addresses of its members, so the object must
// stay in place from Build_Creep_Sheet until Undefine_Prop_Sheet. Lengths are in cm and the area
// in cm2, as on the sheet; eps is held as a positive magnitude.
struct CreepSheet {
    int mode = 0;
    double fcm = 0, fck = 0;
    double phi = 0, eps = 0;
    int calcCreep = 0, calcShrink = 0;
    int choice = kGiven;
    double rh = 0, ac = 0, u = 0, h0 = 0, t0 = 0, ratio = 0;
    int x0 = 0, y0 = 0;
    SheetList classes;
    SheetCheckBox creepBox, shrinkBox;
    int phiField = 0, epsField = 0, humidityField = 0, perimeterField = 0, areaField = 0, notionalField = 0;
    int ageField = 0, ratioField = 0, deriveButton = 0, givenButton = 0;
};

// Brings the inputs into range, derives h0 if asked, and recomputes just the results whose flag is
// set. A result without its flag keeps the value that was typed or passed in.
void Compute_Creep_Values(CreepSheet &s) {
    // The limits match the 40% and 100% printed beside the field; an entry of 30 becomes 40 and
    // shows as such.
    s.rh = std::clamp(s.rh, 40.0, 100.0);
    if (s.t0 < -0.001) s.t0 = 0.0;
    if (s.ratio < -0.001) s.ratio = 0.0;
    // With 3000 cm2 and 200 cm this gives 2 * 3000 / 200 = 30 cm, which goes to the creep and
    // shrinkage functions as 300 mm. A perimeter near zero yields 0 instead of a division by zero.
    if (s.choice == kDerived) s.h0 = s.u > 0.001 ? 2.0 * s.ac / s.u : 0.0;
    // h0 in cm to mm; the final values at 70 years.
    if (s.calcCreep)
        s.phi = Compute_Creep_Coefficient(s.rh, Get_Sheet_List_Position(&s.classes), 10.0 * s.h0,
                                          std::min(s.t0, kCreepAgeLimit), kCreepAgeLimit, s.fcm, nullptr) *
                s.ratio;
    // The strain comes back negative and is negated here, because the label in front of the field
    // already prints the minus sign. Without a usable h0 the result is 0 and the strain function
    // is not called.
    if (s.calcShrink)
        s.eps = s.h0 > 0.0001 ? -Compute_Shrinkage_Strain(Get_Sheet_List_Position(&s.classes), nullptr, s.rh,
                                                          10.0 * s.h0, 0.0, kCreepAgeLimit, s.fcm, s.fck)
                              : 0.0;
}

// Editable while its value is typed, read-only while computed, disabled where
// the mode does not offer it.
int Result_Activity(bool offered, int computed) {
    // This test comes first: a value that the mode does not offer also has its flag at 0, and
    // would otherwise become an editable field.
    if (!offered) return kDisabled;
    return computed ? kReadOnly : kActive;
}

// Derives every field's activity and every label's shade from the state in s and changes none of
// the values. It must run after Compute_Creep_Values so that what is shown fits the current
// choice.
void Show_Creep_Sheet(CreepSheet &s) {
    const bool creepOffered = s.mode != 2, shrinkOffered = s.mode != 1;
    // With neither value to be computed, the inputs are disabled and the offered result fields
    // take typed numbers instead.
    const bool any = s.calcCreep || s.calcShrink;
    const bool derived = s.choice == kDerived;
    const int x0 = s.x0, y0 = s.y0;
    // The check boxes are added to the sheet in mode 0 alone, so there is nothing to show in the
    // other modes.
    if (s.mode == 0) {
        Show_Sheet_Check_Box(&s.creepBox, kActive);
        Show_Sheet_Check_Box(&s.shrinkBox, kActive);
    }
    Change_Activity_PS(s.phiField, Result_Activity(creepOffered, s.calcCreep));
    Change_Activity_PS(s.epsField, Result_Activity(shrinkOffered, s.calcShrink));
    Show_Sheet_List(&s.classes, any ? kActive : kDisabled);
    Change_Activity_PS(s.humidityField, any ? kActive : kDisabled);
    Change_Activity_PS(s.deriveButton, any ? kActive : kDisabled);
    Change_Activity_PS(s.givenButton, any ? kActive : kDisabled);
    // Area and perimeter are the reverse of h0: with the derived choice the first two are editable
    // and h0 is read-only, with the given choice it is the other way round.
    Change_Activity_PS(s.areaField, !any ? kDisabled : derived ? kActive : kReadOnly);
    Change_Activity_PS(s.perimeterField, !any ? kDisabled : derived ? kActive : kReadOnly);
    Change_Activity_PS(s.notionalField, !any ? kDisabled : derived ? kReadOnly : kActive);
    // Loading age and ratio enter the creep coefficient but not the shrinkage strain, so they
    // follow the creep flag rather than any.
    Change_Activity_PS(s.ageField, s.calcCreep ? kActive : kDisabled);
    Change_Activity_PS(s.ratioField, s.calcCreep ? kActive : kDisabled);

    // Labels stand on their fields' text baselines; units follow the fields.
    const auto label = [&](int x, int y, const char *text, bool normal) {
        Draw_Sheet_Label(x0 + x, y0 + y, text, normal);
    };
    const auto before = [&](int fieldY, const char *letter, const char *index, const char *rest, bool normal,
                            int fieldX = kFieldX) {
        // fieldY is the same offset that Build_Creep_Sheet gives the field, and the baseline is
        // added here. Moving a field therefore means changing the number in both methods.
        Draw_Sheet_Symbol_Before(x0 + fieldX, y0 + fieldY + kFieldBaseline, letter, index, rest, normal);
    };
    const auto after = [&](int fieldY, int digits, const char *text, bool normal, int fieldX = kFieldX) {
        label(fieldX + Float_Field_Width(digits) + kLabelGap, fieldY + kFieldBaseline, text, normal);
    };
    const bool creep = s.calcCreep != 0, section = any && derived;
    before(43, "┌"_cp, "eff", " =", creepOffered, kResultX);
    before(69, "¥"_cp, "cs", " = -", shrinkOffered, kResultX);
    after(69, 5, "ë"_cp, shrinkOffered, kResultX);
    label(19, 117, "Zementfestigkeitsklasse", any);
    label(19, 129 + kFieldBaseline, "relative Luftfeuchte 40% ¾"_cp, any);
    after(129, 3, "%  ¾ 100%"_cp, any);
    // "der Trocknung ausgesetzer Querschnittsumfang" over two lines.
    label(19, 170 + kFieldBaseline - 17, "der Trocknung ausgesetzer", section);
    label(35, 170 + kFieldBaseline, "Querschnittsumfang", section);
    before(170, nullptr, nullptr, "u =", section);
    after(170, 8, "cm", section);
    label(35, 201 + kFieldBaseline, "Querschnittsfläche"_cp, section);
    before(201, "A", "c", " =", section);
    after(201, 8, "cm²"_cp, section);
    // h0 = 2 . Ac / u with the product's dot raised to the middle of the line.
    const int h0Line = y0 + 233 + kFieldBaseline;
    // The returned x is where the formula goes on, so the pieces stay joined whatever the width of
    // the symbol. The dot is drawn 3 higher, then x moves on by the width of dot and blank.
    int x = Draw_Sheet_Symbol(x0 + 35, h0Line, "h", "0", " = 2 ", any);
    Draw_Sheet_Label(x, h0Line - 3, ".", any);
    Draw_Sheet_Symbol(x + Sheet_Text_Width(". "), h0Line, "A", "c", " / u =", any);
    after(233, 8, "cm", any);
    label(19, 264 + kFieldBaseline, "Belastungsbeginn", creep);
    before(264, "t", "0k", " =", creep);
    after(264, 3, "d", creep);
    label(19, 291 + kFieldBaseline, "effektive Kriechzahl", creep);
    before(291, "┌"_cp, "eff", " =", creep);
    const int ratioLine = y0 + 291 + kFieldBaseline;
    x = x0 + kFieldX + Float_Field_Width(4) + kLabelGap;
    Draw_Sheet_Label(x, ratioLine - 3, ".", creep);
    Draw_Sheet_Symbol(x + Sheet_Text_Width(". "), ratioLine, "┌(ý,t"_cp, "0k", ")", creep);
}

// Creates the controls once per run. The input and result fields start out active; the first
// Show_Creep_Sheet sets their real activity before an event is read. The mode must be 0 to 2,
// since it indexes the titles.
void Build_Creep_Sheet(CreepSheet &s, int x0, int y0, int x1, int y1) {
    static const char *const kTitles[3] = {"Kriechzahl und Schwindmaß"_cp, "Endkriechzahl",
                                           "Endschwindmaß"_cp};
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, kTitles[s.mode], 18, 1);
    Draw_Funny_Area_to_PS(1, x0 + 11, y0 + 98, x0 + 299, y0 + 318, 0);
    Add_Single_Button_to_PS(x0 + 18, y0 + 331, kActive, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int ok =
        Add_Single_Button_to_PS(x0 + 268, y0 + 331, kActive, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x0 + 143, y0 + 331, kActive, 0, 0, "CALC_MATERIAL");
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    if (s.mode == 0) {
        Add_Sheet_Check_Box(&s.creepBox, x0 + 9, y0 + 45, kCreepBoxId, "Kriechzahl berechnen", &s.calcCreep);
        Add_Sheet_Check_Box(&s.shrinkBox, x0 + 9, y0 + 71, kShrinkBoxId, "Schwindmaß berechnen"_cp,
                            &s.calcShrink);
    } else {
        Draw_Funny_Text_to_PS(x0 + 9, y0 + 45 + kFieldBaseline,
                              s.mode == 1 ? "Endkriechzahl berechnen" : "Endschwindmaß berechnen"_cp,
                              kDialogFont, kLabelNormal);
    }
    s.phiField = Add_Float_to_PS(x0 + 218, y0 + 43, 5, "%5.3f", &s.phi, kActive, kPhiId);
    s.epsField = Add_Float_to_PS(x0 + 218, y0 + 69, 5, "%5.3f", &s.eps, kActive, kEpsId);
    // Saved before the list is set up, to be passed as its starting position.
    const int cementClass = s.classes.position;
    Add_Sheet_List(&s.classes, x0 + 167, y0 + 104, 15, kClassId, cementClass);
    std::vector<std::string> texts;
    // Entries are added in class order, so a list position can be used directly as a cement class
    // index.
    for (int i = 0; i < kCementClassCount; ++i)
        texts.emplace_back(Get_Cement_Class_Text(i));
    Set_Sheet_List_Entries(&s.classes, texts, {});
    s.humidityField = Add_Float_to_PS(x0 + 183, y0 + 129, 3, "%3.0f", &s.rh, kActive, kHumidityId);
    // This button and the one for a given h0 share s.choice, which makes them alternatives of each
    // other.
    s.deriveButton = Add_Alternativ_Button_to_PS(x0 + 15, y0 + 189, kActive, kDeriveId, &s.choice, kDerived,
                                                 RADIO_BUTTON_LAYOUT);
    s.perimeterField = Add_Float_to_PS(x0 + 183, y0 + 170, 8, "%8.1f", &s.u, kActive, kPerimeterId);
    s.areaField = Add_Float_to_PS(x0 + 183, y0 + 201, 8, "%8.1f", &s.ac, kActive, kAreaId);
    s.givenButton = Add_Alternativ_Button_to_PS(x0 + 15, y0 + 235, kActive, kGivenId, &s.choice, kGiven,
                                                RADIO_BUTTON_LAYOUT);
    s.notionalField = Add_Float_to_PS(x0 + 183, y0 + 233, 8, "%8.1f", &s.h0, kActive, kNotionalId);
    s.ageField = Add_Float_to_PS(x0 + 183, y0 + 264, 3, "%3.0f", &s.t0, kActive, kAgeId);
    s.ratioField = Add_Float_to_PS(x0 + 183, y0 + 291, 4, "%4.2f", &s.ratio, kActive, kRatioId);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
}

} // namespace

void Reset_Creep_Calculator_Sheet() { creepCentre = {}; }

int Run_Creep_Shrinkage_Calculator(int mode, double *phiEff, double *epsCs, int *calcCreep, int *calcShrink,
                                   int *cementClass, double *RH, double *Ac, double *u, double *h0,
                                   double *t0, double *ratio, double fcm, double fck) {
    // Every pointer is required, even those for a value the mode does not compute; a null one
    // returns 0 before a sheet is opened.
    if (!phiEff || !epsCs || !calcCreep || !calcShrink || !cementClass || !RH || !Ac || !u || !h0 || !t0 ||
        !ratio)
        return 0;
    CreepSheet s;
    // An unknown mode falls back to 0, which also keeps the title index in range.
    s.mode = mode >= 0 && mode <= 2 ? mode : 0;
    s.fcm = fcm;
    s.fck = fck;
    s.phi = *phiEff;
    s.eps = *epsCs;
    // A mode for one value forces the flag of the other to 0, whatever the caller passed, so the
    // other is neither computed nor counted in the tests on OK.
    s.calcCreep = s.mode == 2 ? 0 : *calcCreep;
    s.calcShrink = s.mode == 1 ? 0 : *calcShrink;
    s.classes.position = std::clamp(*cementClass, 0, kCementClassCount - 1);
    s.rh = *RH;
    s.ac = *Ac < -0.1 ? 0.0 : *Ac;
    s.u = *u < -0.1 ? 0.0 : *u;
    // A negative h0 is the marker for the derived choice. The -1 written back on OK therefore
    // selects the same button at the next run, and h0 starts at 0 until Compute_Creep_Values fills
    // it in.
    s.choice = *h0 < -0.1 ? kDerived : kGiven;
    s.h0 = *h0 < -0.1 ? 0.0 : *h0;
    s.t0 = *t0;
    s.ratio = *ratio;

    int x0, y0, x1, y1;
    Place_Sheet(&creepCentre, kWidth / 2, 180, kWidth / 2, 179, &x0, &y0, &x1, &y1);
    s.x0 = x0;
    s.y0 = y0;
    const int buffering = pxBuff(-1);
    Build_Creep_Sheet(s, x0, y0, x1, y1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    // Needed before the first event, so that the sheet opens with computed results and the right
    // fields enabled.
    Compute_Creep_Values(s);
    Show_Creep_Sheet(s);

    bool refused = false;
    for (;;) {
        int answer = Edit_Prop_Sheet();
        // After a refused OK the break button checks and accepts like OK.
        if (answer == kBreakId && refused) answer = kOkId;
        if (answer == kBreakId) {
            Keep_Sheet_Displacement(&creepCentre);
            Undefine_Prop_Sheet();
            return 0;
        }
        if (answer == kOkId) {
            // With no calculation chosen, the typed results and the cleared flags are all that is
            // handed back; class, humidity and section stay as the caller had them.
            if (!s.calcCreep && !s.calcShrink) {
                *calcCreep = *calcShrink = 0;
                *phiEff = s.phi;
                *epsCs = s.eps;
                break;
            }
            // Checked for the derived choice alone, since a typed h0 does not depend on area and
            // perimeter. The sheet stays open after the message.
            if (s.choice == kDerived && (s.ac < 0.001 || s.u < 0.001)) {
                Show_Sheet_Message("Querschnittsangaben überprüfen !"_cp);
                refused = true;
                continue;
            }
            *cementClass = Get_Sheet_List_Position(&s.classes);
            *RH = s.rh;
            *u = s.u;
            *Ac = s.ac;
            *h0 = s.choice == kDerived ? -1.0 : s.h0;
            // A run for shrinkage alone leaves the caller's loading age and ratio untouched.
            if (s.calcCreep) {
                *t0 = s.t0;
                *ratio = s.ratio;
            }
            *calcCreep = s.calcCreep;
            *calcShrink = s.calcShrink;
            *phiEff = s.phi;
            *epsCs = s.eps;
            break;
        }
        switch (answer) {
        case kCreepBoxId:
            if (s.mode == 0) Take_Sheet_Check_Box(&s.creepBox);
            break;
        case kShrinkBoxId:
            if (s.mode == 0) Take_Sheet_Check_Box(&s.shrinkBox);
            break;
        case kDeriveId:
            s.choice = kDerived;
            break;
        case kGivenId:
            s.choice = kGiven;
            break;
        case kClassId:
        case kHumidityId:
        case kPerimeterId:
        case kAgeId:
        case kRatioId:
        case kAreaId:
        case kNotionalId:
            break;
        // Edits of the two result fields end here as well: no other value depends on them, so
        // nothing is recomputed.
        default:
            continue; // the sheet waits for the next event
        }
        Compute_Creep_Values(s);
        Show_Creep_Sheet(s);
    }
    Keep_Sheet_Displacement(&creepCentre);
    Undefine_Prop_Sheet();
    return 1;
}
