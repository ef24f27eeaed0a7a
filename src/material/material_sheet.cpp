// The material sheet: standard, concrete, reinforcing steels, laws, creep and
// shrinkage, design situation and exposure class of one MaterialSet. It keeps
// the choices consistent with the shown standard (material_sheet_rules) and
// writes the set only on OK.
#include "material/material_sheets.h"

#include "foundation/version.h"
#include "host/base/cp850.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "material/creep.h"
#include "material/material_sheet_rules.h"
#include "material/sheet_parts.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "nad/nad_selection.h"
#include "nad/norm_titles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Height of the sheet with two steel rows. With one steel the second row drops out and everything
// below it moves up by 26, so the sheet is 494 - 26 = 468 high.
constexpr int kWidth = 233, kHeightTwoSteels = 494, kShorterByOneSteel = 26;
// Class index of the free concrete. Its f_ck comes from the typed values, not from the class
// table, and its "..." button is shown only while this class is chosen.
constexpr int kFreeConcrete = 30;
// Two lines of a label, and the column of the texts beside the law lists:
// that of the modular ratio field, which stands there for law 3.
constexpr int kLineStep = 12, kBesideLawList = 181;
// Ids that Edit_Prop_Sheet returns and Run_Material_Sheet dispatches on. They must stay distinct.
// kPhiId and kEpsId have no case of their own: the typed number is already in its variable, so the
// default branch suffices.
enum : int {
    kOkId = 1,
    kBreakId = 2,
    kClassId = 4,
    kUpperSteelId = 5,
    kSituationId = 7,
    kGammaCId = 8,
    kGammaSId = 15,
    kNormId = 16,
    kFreeConcreteId = 18,
    kFreeUpperId = 19,
    kLowerSteelId = 20,
    kFreeLowerId = 22,
    kDensityId = 24,
    kKindId = 28,
    kLawId = 46,
    kRatioId = 49,
    kCreepBoxId = 51,
    kCalculatorId = 52,
    kPhiId = 55,
    kEpsId = 56,
    kAlphaId = 60,
    kExposureBoxId = 61,
    kExposureId = 62,
    kAnnexId = 838
};
// Outlives the single sheet: Place_Sheet positions the sheet from it and Close_Sheet stores the
// displacement back, so the next opening appears where the last one stood.
SheetCentre materialCentre;

// Working state of one opening. The host fields are bound to the addresses of members such as
// v.density and alphaCell, so the object must stay in place until Undefine_Prop_Sheet. The set
// behind the pointer is read at the start and written after an accepted OK.
struct MaterialSheet {
    MaterialSet *set = nullptr;
    int normChoice = 0;
    int twoSteels = 0;
    // Corner of the placed sheet. d is the vertical shift, 0 with two steels and -26 with one, and
    // must be added to the y of whatever lies below the steel rows.
    int x0 = 0, y0 = 0, x1 = 0, d = 0;
    MaterialSheetValues v{};
    // Values that must survive while the shown ones are overwritten: Run_Pass puts computed
    // factors into v.gammaC and v.gammaS and 2200 into v.density, and takes the user's own numbers
    // from here again.
    double keptGammaC = 1, keptGammaS = 1, keptDensity = 2200;
    // What the alpha_cc field shows. Run_Pass derives it from v.alphaCc and the norm; a typed
    // value goes back into v.alphaCc when the field reports a change.
    double alphaCell = 0;
    // Mean strength for the creep functions. Run_Pass renews it as its last step, so code that
    // changes norm or density and needs it earlier must compute it first.
    double fcm = 0;
    // Class index behind each list row. The rows depend on the norm, so a row number means nothing
    // without these vectors, and they must be refilled together with the lists.
    std::vector<int> concreteClasses, steelClasses;
    SheetList norm, kind, concrete, upper, lower, uls, law, situation, exposure;
    SheetCheckBox creepBox, exposureBox;
    int freeConcreteButton = 0, freeUpperButton = 0, freeLowerButton = 0;
    int densityField = 0, alphaField = 0, ratioField = 0, calculatorButton = 0, phiField = 0, epsField = 0;
    int gammaCField = 0, gammaSField = 0, annexButton = 0;
};

MaterialSheetChoice &Choice(MaterialSheet &s) { return s.v.choice; }
int Norm_Code(const MaterialSheet &s) { return Get_Material_Norm_Code(s.v.choice.position); }
bool Materials(const MaterialSheet &s) { return s.v.choice.materialsEditable != 0; }
bool Steels(const MaterialSheet &s) { return s.v.choice.steelEditable != 0; }

// The f_ck the sheet computes with: the free f_ck for " frei".
double Working_Fck(const MaterialSheet &s) {
    const int c = s.v.choice.concreteClass;
    if (c == kFreeConcrete) return s.v.freeFck;
    // The first argument picks the class table: 0 for DIN 1045 (7.88), 1 for the other norms, so
    // the same class index can give different strengths.
    return Get_Concrete_Fck(s.v.choice.position == 0 ? 0 : 1, c);
}

// The set's own annex goes before the active one. The result can be null, which Build_Sheet checks
// before it reads the exposure names.
const AnnexRecordEC2 *Sheet_Annex(const MaterialSheet &s) {
    return s.set->annex ? s.set->annex : Get_Active_EC2_Annex();
}

// A class that is missing from the list gives row 0. The list then shows its first entry, and the
// next Read_Lists takes that entry as the choice.
int Position_Of(const std::vector<int> &classes, int value) {
    const auto it = std::find(classes.begin(), classes.end(), value);
    return it == classes.end() ? 0 : static_cast<int>(it - classes.begin());
}

// Inverse of Position_Of. An empty list gives class 0, and a row past the end gives the last
// class: with 12 classes, row 14 reads element 11.
int Class_At(const std::vector<int> &classes, SheetList &list) {
    if (classes.empty()) return 0;
    return classes[static_cast<std::size_t>(
        std::min<int>(Get_Sheet_List_Position(&list), static_cast<int>(classes.size()) - 1))];
}

// ---- lists ----

void Fill_Norm_List(MaterialSheet &s) {
    // The titles depend on the edition switch, which the lambda sets for each entry. The value at
    // entry is saved here and put back before the list is filled, otherwise the last title's
    // edition would stay active.
    const int entry = Get_Norm_Edition_Switch();
    const auto title = [](unsigned code, int edition) {
        Set_Norm_Edition_Switch(edition);
        return std::string(Get_Norm_Title(code, 1, 1));
    };
    std::vector<std::string> texts{"DIN 1045 (7.88)"};
    std::vector<int> colours{Sheet_Colour_Dark_Grey()};
    // The row number is later used as the norm position, so the order of these entries is fixed:
    // rows 1 to 6 are positions 1 to 6. Code 1 occurs twice, as position 1 with edition 1 and as
    // position 5 with edition 0. Without a norm choice the list keeps its single row 0.
    if (s.normChoice != 0) {
        texts.push_back(title(1, 1));
        texts.push_back(title(2, 0));
        texts.push_back(title(3, 0));
        texts.push_back(title(4, 0));
        texts.push_back(title(1, 0));
        texts.push_back(title(21, 0));
        // One colour for each title added above; with the first entry both vectors hold seven
        // elements.
        colours.insert(colours.end(), {Sheet_Colour_Dark_Grey(), Sheet_Colour_Blue(), Sheet_Colour_Green(),
                                       Sheet_Colour_Black(), Sheet_Colour_Black(), Sheet_Colour_Black()});
    }
    Set_Norm_Edition_Switch(entry);
    Set_Sheet_List_Entries(&s.norm, texts, colours);
}

// The free entries are tested first, so they stay red even where the norm would dim them.
int Entry_Colour(int position, int isSteel, int classIndex) {
    if ((isSteel && classIndex == kSteelFreeClass) || (!isSteel && classIndex == kFreeConcrete))
        return Sheet_Colour_Red();
    return Is_Material_Sheet_Entry_Dimmed(position, isSteel, classIndex) ? Sheet_Colour_Dimmed()
                                                                         : Sheet_Colour_Black();
}

// The lists of the shown norm, each showing its working class again.
void Rebuild_Lists(MaterialSheet &s) {
    // Names depend on the lightweight flag and rows on the norm, so Run_Pass settles both before
    // it calls this. Texts, colours and class vector are built in the same order, which keeps row
    // and class index in step.
    MaterialSheetChoice &c = Choice(s);
    // Shared by both builders, one after the other; the 40 passed to them is its capacity and must
    // change with it.
    int classes[40];
    int n = Build_Material_Sheet_Concrete_List(s.normChoice, c.position, classes, 40);
    s.concreteClasses.assign(classes, classes + n);
    std::vector<std::string> texts;
    std::vector<int> colours;
    for (int k : s.concreteClasses) {
        texts.emplace_back(Get_Material_Sheet_Concrete_Name(k, c.lightweight));
        colours.push_back(Entry_Colour(c.position, 0, k));
    }
    Set_Sheet_List_Entries(&s.concrete, texts, colours);
    Set_Sheet_List_Position(&s.concrete, Position_Of(s.concreteClasses, c.concreteClass));

    n = Build_Material_Sheet_Steel_List(s.normChoice, c.position, classes, 40);
    s.steelClasses.assign(classes, classes + n);
    texts.clear();
    colours.clear();
    for (int k : s.steelClasses) {
        texts.emplace_back(Get_Material_Sheet_Steel_Name(k));
        colours.push_back(Entry_Colour(c.position, 1, k));
    }
    Set_Sheet_List_Entries(&s.upper, texts, colours);
    // Both steel lists carry the same rows, so one steelClasses vector serves to translate either
    // of them.
    Set_Sheet_List_Entries(&s.lower, texts, colours);
    Set_Sheet_List_Position(&s.upper, Position_Of(s.steelClasses, c.upperSteel));
    Set_Sheet_List_Position(&s.lower, Position_Of(s.steelClasses, c.lowerSteel));

    std::vector<std::string> kinds{"Normalbeton"};
    // The second row exists only where lightweight concrete is allowed. Run_Pass has cleared the
    // flag in the other case, so the position set below never points past the single row.
    if (Is_Lightweight_Allowed(c.position, c.concreteClass)) kinds.emplace_back("Leichtbeton");
    Set_Sheet_List_Entries(&s.kind, kinds, {});
    Set_Sheet_List_Position(&s.kind, c.lightweight);

    // Texts naming the clause of the law, by norm position: 4 and 6 share theirs, 0 has none, and
    // positions 1 and 5 take the last branch.
    const int p = c.position;
    const char *uls = p == 4 || p == 6 ? "3.1.7"
                      : p == 3         ? "Bild 7"
                      : p == 2         ? "A: 4.2"
                      : p == 0         ? ""
                                       : "9.1.6";
    const char *nonlinear = p == 4 || p == 6 ? "3.1.5"
                            : p == 3         ? " ---  "
                            : p == 2         ? "A: 4.1"
                            : p == 0         ? ""
                                             : "9.1.5";
    Set_Sheet_List_Entries(&s.uls, {uls}, {});
    // Row number equals law number, 0 to 3. The last two rows have the same text and differ by
    // colour: law 3, in red, is the one with a typed modular ratio.
    Set_Sheet_List_Entries(
        &s.law, {uls, nonlinear, "║E ="_cp, "║E ="_cp},
        {Sheet_Colour_Black(), Sheet_Colour_Black(), Sheet_Colour_Black(), Sheet_Colour_Red()});
}

// The list positions back into the working choice.
void Read_Lists(MaterialSheet &s) {
    // Runs before the answer is handled, so that the handlers work on what the lists show. A
    // handler that changes a list-backed value must have its list set again, or the next call here
    // brings the old value back.
    MaterialSheetChoice &c = Choice(s);
    c.position = s.normChoice == 0 ? 0 : Get_Sheet_List_Position(&s.norm);
    c.concreteClass = Class_At(s.concreteClasses, s.concrete);
    c.upperSteel = Class_At(s.steelClasses, s.upper);
    // With one steel the hidden lower list is not read; the lower class follows the upper one.
    c.lowerSteel = s.twoSteels ? Class_At(s.steelClasses, s.lower) : c.upperSteel;
    c.lightweight = Get_Sheet_List_Position(&s.kind) == 1 ? 1 : 0;
    s.v.situation = Get_Sheet_List_Position(&s.situation);
    // A negative law at entry means the law is not for choice here: the list is read-only and
    // v.law keeps the 0 given to it when the set was taken over.
    if (s.v.lawAtEntry >= 0) s.v.law = Get_Sheet_List_Position(&s.law);
    s.v.exposureIndex = Get_Sheet_List_Position(&s.exposure);
}

// ---- the update pass ----

// Labels stand on their fields' text baselines; a two-line label is centred
// on it.
void Draw_Labels(MaterialSheet &s) {
    const int x0 = s.x0, y0 = s.y0, d = s.d, p = s.v.choice.position;
    const bool creep = s.v.creepBox != 0, laws = p != 0;
    const auto label = [&](int x, int y, const char *text, bool normal) {
        Draw_Sheet_Label(x0 + x, y0 + y, text, normal);
    };
    const auto symbolBefore = [&](int fieldX, int fieldY, const char *letter, const char *index,
                                  const char *rest, bool normal) {
        Draw_Sheet_Symbol_Before(x0 + fieldX, y0 + fieldY + kFieldBaseline, letter, index, rest, normal);
    };
    const auto twoLines = [&](int x, int fieldY, const char *first, const char *second, bool normal) {
        label(x, fieldY + kFieldBaseline - kLineStep / 2, first, normal);
        label(x, fieldY + kFieldBaseline + kLineStep / 2, second, normal);
    };
    Draw_Sheet_Line(x0 + 4, y0 + 74, s.x1 - 4, y0 + 74);
    Draw_Sheet_Line(x0 + 4, y0 + 185 + d, s.x1 - 4, y0 + 185 + d);
    Draw_Sheet_Line(x0 + 4, y0 + 427 + d, s.x1 - 4, y0 + 427 + d);
    label(12, 56, "Norm", true);
    symbolBefore(28, 106, "╦"_cp, "c", nullptr, true);
    label(28 + Float_Field_Width(4) + kLabelGap, 106 + kFieldBaseline, "kg/m·"_cp,
          s.v.choice.lightweight != 0);
    // Under positions 4 and 6 the alpha_cc field is hidden, and this label takes its room to point
    // to the annex. The other norms show the field with its symbol.
    if (p == 4 || p == 6)
        label(165, 120, "s. NA", true);
    else
        symbolBefore(163, 106, "║"_cp, "cc", nullptr, p != 0 && p != 3);
    // The steel labels are wider than the room before their lists: two lines.
    if (s.twoSteels) {
        twoLines(12, 132, "BEWEHRUNG", "OBEN", true);
        twoLines(12, 157, "BEWEHRUNG", "UNTEN", true);
    } else {
        label(12, 132 + kFieldBaseline, "Bewehrung", true);
    }
    label(12, 203 + d, "Spannungsdehnungslinie des Betons", laws);
    twoLines(12, 217 + d, "Im Grenzzustand", "der Tragfähigkeit"_cp, laws);
    twoLines(kBesideLawList, 217 + d, "Parabel-", "Rechteck", laws);
    // Three lines on the law list's baseline, as far left as they must go
    // to clear the list.
    label(9, 249 + d + kFieldBaseline - kLineStep, "Im Grenzzustand der", laws);
    label(9, 249 + d + kFieldBaseline, "Gebrauchstauglichk.", laws);
    label(9, 249 + d + kFieldBaseline + kLineStep, "sowie Verformungen", laws);
    const int law = s.v.law < 0 ? 0 : s.v.law;
    // Laws 0 and 1 get a two-line name. For law 2 the text is built from two symbols: the inner
    // call returns the x at which it ended, and the outer one continues there. Law 3 draws
    // nothing, because the ratio field occupies the place.
    if (law == 0 || law == 1)
        twoLines(kBesideLawList, 249 + d, law == 0 ? "Parabel-" : "wirklich-",
                 law == 0 ? "Rechteck" : "keitsnah", laws);
    else if (law == 2)
        Draw_Sheet_Symbol(
            Draw_Sheet_Symbol(x0 + kBesideLawList, y0 + 249 + d + kFieldBaseline, "E", "s", "/E", laws),
            y0 + 249 + d + kFieldBaseline, nullptr, "c", nullptr, laws);
    symbolBefore(49, 298 + d, "┌"_cp, "eff", " =", creep);
    symbolBefore(161, 298 + d, "¥"_cp, "cs,ý"_cp, " =-", creep);
    label(161 + Float_Field_Width(5) + kLabelGap, 298 + d + kFieldBaseline, "ë"_cp, creep);
    label(12, 352 + d - 6, "Bemessungssituation", laws);
    label(12, 377 + d + kFieldBaseline, s.v.choice.lightweight ? "LEICHTBETON" : "NORMALBETON", laws);
    symbolBefore(152, 377 + d, "└"_cp, "c", nullptr, laws);
    label(12, 402 + d + kFieldBaseline, "BEWEHRUNG", laws);
    symbolBefore(152, 402 + d, "└"_cp, "s", nullptr, laws);
    label(122, 483 + d, "NA:", p == 4 || p == 6);
}

void Run_Pass(MaterialSheet &s) {
    // Brings the whole sheet in line with the working choice; it runs once before the loop and
    // after the handled changes that affect other fields. Order matters: the edition and the
    // lightweight flag must be settled before the lists are rebuilt, and density before the mean
    // strength at the end.
    MaterialSheetValues &v = s.v;
    MaterialSheetChoice &c = v.choice;
    const int p = c.position;
    // 1. The edition of the shown norm holds while it is shown.
    Set_Norm_Edition_Switch(Get_Material_Norm_Edition(p));
    Change_Activity_PS(s.annexButton, p == 4 || p == 6 ? kActive : kDisabled);
    Draw_Annex_Flag_Icon(s.x0 + 147, s.y0 + 467 + s.d, s.x0 + 171, s.y0 + 485 + s.d, 201,
                         Get_Active_Annex_Flag_Index());
    // 3. Lightweight concrete only where the norm allows it.
    if (!Is_Lightweight_Allowed(p, c.concreteClass)) c.lightweight = 0;
    // 2. The lists of the shown norm.
    Rebuild_Lists(s);
    // The free buttons first: a hidden one leaves its list whole.
    Change_Activity_PS(s.freeConcreteButton,
                       c.concreteClass == kFreeConcrete ? Editable_If(Materials(s)) : kHidden);
    Change_Activity_PS(s.freeUpperButton, c.upperSteel == kSteelFreeClass ? Editable_If(Steels(s)) : kHidden);
    Change_Activity_PS(s.freeLowerButton,
                       s.twoSteels && c.lowerSteel == kSteelFreeClass ? Editable_If(Steels(s)) : kHidden);
    Show_Sheet_List(&s.norm, s.normChoice == 0 ? kDisabled : kActive);
    Show_Sheet_List(&s.kind, Editable_If(Materials(s)));
    Show_Sheet_List(&s.concrete, Editable_If(Materials(s)));
    Show_Sheet_List(&s.upper, Editable_If(Steels(s)));
    Show_Sheet_List(&s.lower, s.twoSteels ? Editable_If(Steels(s)) : kHidden);
    // Normal concrete shows a fixed 2200 but leaves keptDensity alone. With 1600 kept, switching
    // to normal concrete shows 2200, and switching back brings 1600 again.
    if (c.lightweight) {
        v.density = s.keptDensity;
        Change_Activity_PS(s.densityField, Editable_If(Materials(s)));
    } else {
        v.density = 2200.0;
        Change_Activity_PS(s.densityField, Read_Only_If(Materials(s)));
    }
    // 4. alpha_cc: 1 under DIN 1045 (7.88) and ONORM, from the annex under EN 1992.
    s.alphaCell = Get_Material_Sheet_Alpha_Cc(p, v.alphaCc);
    if (p == 0 || p == 3)
        Change_Activity_PS(s.alphaField, kDisabled);
    else if (p == 4 || p == 6)
        Change_Activity_PS(s.alphaField, kHidden);
    else
        Change_Activity_PS(s.alphaField, Editable_If(Materials(s)));
    // 5. Partial factors.
    Get_Material_Sheet_Factors(p, v.situation, c.concreteClass, v.freeFck, s.keptGammaC, s.keptGammaS,
                               Get_Active_EC2_Annex(), &v.gammaC, &v.gammaS);
    if (p == 0) {
        Show_Sheet_List(&s.situation, kDisabled);
        Change_Activity_PS(s.gammaCField, kDisabled);
        Change_Activity_PS(s.gammaSField, kDisabled);
    } else {
        Show_Sheet_List(&s.situation, kActive);
        // Situation 2 is the user-defined one, where the two factors can be typed. In the others
        // the fields are read-only and show what Get_Material_Sheet_Factors has just written into
        // v.gammaC and v.gammaS.
        const bool kept = v.situation == 2;
        Change_Activity_PS(s.gammaCField, kept ? Editable_If(Materials(s)) : Read_Only_If(Materials(s)));
        Change_Activity_PS(s.gammaSField, kept ? Editable_If(Steels(s)) : Read_Only_If(Steels(s)));
    }
    // 6. Creep and shrinkage.
    const bool option = Get_Creep_Shrink_Option() != 0;
    // Creep input needs the program option and a norm other than positions 0 and 3. The box value
    // itself is not cleared, so a tick comes back when the user returns to a usable norm.
    const bool boxUsable = option && p != 0 && p != 3;
    Show_Sheet_Check_Box(&s.creepBox, boxUsable ? kActive : kDisabled);
    Change_Activity_PS(s.calculatorButton, boxUsable && v.creepBox ? kActive : kDisabled);
    // Without a ticked, usable box both values are disabled. A value that came from the calculator
    // is read-only, one entered by hand can be typed. The two flags are separate, so creep may be
    // computed while shrinkage is typed.
    const auto valueActivity = [&](int computed) {
        if (!v.creepBox || !boxUsable) return kDisabled;
        return computed ? kReadOnly : kActive;
    };
    Change_Activity_PS(s.phiField, valueActivity(v.calcCreep));
    Change_Activity_PS(s.epsField, valueActivity(v.calcShrink));
    // 7. Exposure class.
    const bool exposure = Get_Exposure_Option() != 0 && p != 0;
    Show_Sheet_Check_Box(&s.exposureBox, exposure ? kActive : kDisabled);
    Show_Sheet_List(&s.exposure, exposure && v.exposureBox ? kActive : kDisabled);
    // 8. The law of the serviceability analysis.
    Show_Sheet_List(&s.uls, kReadOnly);
    // Three states: disabled under DIN 1045 (7.88), read-only when the set came with a negative
    // law, otherwise free to choose.
    Show_Sheet_List(&s.law, p == 0 ? kDisabled : v.lawAtEntry < 0 ? kReadOnly : kActive);
    // The ratio is typed for the linear law only; the other laws show their
    // names in its place.
    Change_Activity_PS(s.ratioField, p != 0 && v.law == 3 ? kActive : v.law == 3 ? kReadOnly : kHidden);
    Draw_Labels(s);
    // Last, because it depends on the norm, the class and the density settled above. The
    // calculator opened from the next answer uses this value.
    s.fcm = Get_Concrete_Fcm(Norm_Code(s), Working_Fck(s), v.density);
}

// ---- replacements while choosing ----

void Replace_Concrete(MaterialSheet &s) {
    char message[256];
    MaterialSheetChoice &c = Choice(s);
    // Changes the class in place when it does not suit the norm. The list still shows the old row
    // until Run_Pass rebuilds it, so a pass must follow.
    if (Replace_Concrete_For_Norm(c.position, s.normChoice, c.lightweight, &c.concreteClass, message,
                                  sizeof message))
        Show_Sheet_Message(message);
}

// Works on the upper or the lower class through the pointer. The norm replacement comes first, so
// that the glass-fibre rule judges the class that is really kept.
void Replace_Steel(MaterialSheet &s, int *steel) {
    char message[256];
    if (Replace_Steel_For_Norm(Choice(s).position, steel, message, sizeof message))
        Show_Sheet_Message(message);
    if (Choice(s).position != 0 &&
        Apply_Glass_Fibre_Steel_Rule(*steel, &s.v.situation, &s.v.gammaS, message, sizeof message)) {
        Show_Sheet_Message(message);
        // The rule may have changed situation and steel factor. The kept factors follow, since the
        // next pass computes from them, and the situation list is set because Read_Lists would
        // otherwise restore the old situation.
        s.keptGammaC = s.v.gammaC;
        s.keptGammaS = s.v.gammaS;
        Set_Sheet_List_Position(&s.situation, s.v.situation);
    }
}

// Uses s.fcm as it stands, so callers must renew it after a change of norm or density.
void Renew_Creep(MaterialSheet &s) { Renew_Material_Sheet_Creep(&s.v, s.fcm, Working_Fck(s)); }

// ---- the free-material sheets ----

void Edit_Free_Concrete(MaterialSheet &s) {
    MaterialSheetValues &v = s.v;
    // The sheet edits local copies, so leaving it without acceptance changes nothing. The second
    // strength is offered as alpha_cc times f_ck, for example 0.85 * 30 = 25.5, and is not taken
    // back afterwards.
    double fck = v.freeFck, second = s.alphaCell * v.freeFck, epsC2 = v.freeEpsC2, epsCu2 = v.freeEpsCu2;
    double n = v.freeExponent, e = v.freeModulus, fctm = v.freeFctm;
    if (!Run_Free_Material_Sheet(Norm_Code(s), 1, v.density, &fck, &second, &epsC2, &epsCu2, &n, &e, &fctm))
        return;
    v.freeFck = fck;
    v.freeEpsC2 = epsC2;
    v.freeEpsCu2 = epsCu2;
    v.freeExponent = n;
    v.freeModulus = e;
    v.freeFctm = fctm;
    // The held modulus must follow the typed one, or the two would differ when the values are
    // stored.
    v.heldConcreteModulus = e;
}

void Edit_Free_Steel(MaterialSheet &s, double values[4], bool entryZero) {
    // values holds f_yk, f_tk, strain and modulus in the order Take_Set_Values fills it. Both
    // strain arguments start from the same number, and only the second is taken back.
    double fyk = values[0], ftk = values[1], eps1 = values[2], epsSu = values[2], es = values[3];
    if (!Run_Free_Material_Sheet(Norm_Code(s), 0, s.v.density, &fyk, &ftk, &eps1, &epsSu, &es, nullptr,
                                 nullptr))
        return;
    values[0] = fyk;
    values[1] = ftk;
    values[2] = epsSu;
    values[3] = es;
    // The held modulus belongs to steel entry 0 of the set. The caller tells whether the edited
    // values are that entry's, so editing the upper of two steels leaves it unchanged.
    if (entryZero) s.v.heldSteelModulus = es;
}

// ---- building ----

void Take_Set_Values(MaterialSheet &s, int materialsEditable, int steelEditable) {
    const MaterialSet &set = *s.set;
    MaterialSheetValues &v = s.v;
    MaterialSheetChoice &c = v.choice;
    const ConcreteEntry &e = set.concretes[0];
    // Run_Pass moves the switch with every shown norm, so the value found at entry is kept for
    // Close_Sheet. It is also needed on the next line to find the position of the set's norm.
    v.normEditionAtEntry = Get_Norm_Edition_Switch();
    c.position = s.normChoice == 0 ? 0 : Find_Material_Norm_Position(&set, v.normEditionAtEntry);
    c.lightweight = e.lightweight;
    c.concreteClass = e.classIndex;
    // Entry 1 of the set is the upper steel and entry 0 the lower one. With a single steel, entry
    // 0 serves as both.
    c.upperSteel = s.twoSteels ? set.steels[1].classIndex : set.steels[0].classIndex;
    c.lowerSteel = set.steels[0].classIndex;
    c.twoSteels = s.twoSteels;
    c.materialsEditable = materialsEditable ? 1 : 0;
    c.steelEditable = steelEditable ? 1 : 0;
    c.setNewStandards = set.newStandards;
    s.keptDensity = c.position == 0 ? 2200.0 : e.density;
    v.density = s.keptDensity;
    v.alphaCc = c.position == 0 ? 1.0 : e.secondStrength;
    v.freeFck = e.fck;
    // The sheet works with magnitudes: a strain held as -3.5 is shown as 3.5. The shrinkage strain
    // below is treated alike, and its label carries the minus sign.
    v.freeEpsC2 = std::fabs(e.epsC2);
    v.freeEpsCu2 = std::fabs(e.epsCu2);
    v.freeExponent = e.exponent;
    v.freeModulus = e.ecm;
    v.freeFctm = e.fctm;
    const SteelEntry &upper = s.twoSteels ? set.steels[1] : set.steels[0];
    const SteelEntry &lower = set.steels[0];
    const double upperValues[4] = {upper.fykDesign, upper.ftk, upper.epsUk, upper.es};
    const double lowerValues[4] = {lower.fykDesign, lower.ftk, lower.epsUk, lower.es};
    std::copy(upperValues, upperValues + 4, v.freeUpperSteel);
    std::copy(lowerValues, lowerValues + 4, v.freeLowerSteel);
    // Limited to the three rows of the situation list: -1 becomes 0 and 5 becomes 2.
    v.situation = std::clamp(set.factorKind, 0, 2);
    s.keptGammaC = set.gammaC;
    s.keptGammaS = set.gammaS;
    v.gammaC = set.gammaC;
    v.gammaS = set.gammaS;
    v.lawAtEntry = set.analysisLaw;
    // lawAtEntry keeps the raw number, since its sign decides whether the law can be chosen; v.law
    // is the usable row. A law of -1 gives row 0, and 7 gives row 3.
    v.law = set.analysisLaw < 0 ? 0 : std::min(set.analysisLaw, 3);
    // Position 3 has no second law, its row shows dashes, so a set that arrives with law 1 starts
    // with law 0.
    if (c.position == 3 && v.law == 1) v.law = 0;
    v.modularRatio = set.modularRatio;
    v.heldSteelModulus = set.steels[0].es;
    v.heldConcreteModulus = e.ecm;
    v.calcCreep = e.calcCreep;
    v.calcShrink = e.calcShrink;
    v.cementClass = e.cementClass;
    v.relativeHumidity = e.relativeHumidity;
    v.sectionArea = e.sectionArea;
    v.perimeter = e.perimeter;
    v.notionalSize = e.notionalSize;
    v.loadingAge = e.loadingAge;
    v.creepRatio = e.creepRatio;
    v.creepCoefficient = e.creepCoefficient;
    v.shrinkageMagnitude = std::fabs(e.shrinkageStrain);
    // The set has no flag for the box, so it is derived: ticked when a value exceeds 0.001 or was
    // computed, and the norm permits creep input. A coefficient of 2.5 ticks it; two zeros without
    // computed flags do not.
    v.creepBox =
        c.position != 0 && c.position != 3 &&
                (v.creepCoefficient > 0.001 || v.shrinkageMagnitude > 0.001 || v.calcCreep || v.calcShrink)
            ? 1
            : 0;
    // Classes count from 1 in the set and 0 means none, while list rows count from 0. Class 4
    // ticks the box and shows row 3; class 0 leaves the box empty with row 0 in waiting.
    v.exposureBox = c.position != 0 && set.exposureClass >= 1 ? 1 : 0;
    v.exposureIndex = std::clamp(set.exposureClass - 1, 0, 10);
}

void Build_Sheet(MaterialSheet &s, const char *title, int x0, int y0, int x1, int y1) {
    // Creates the controls once; their contents and activities are mostly settled by the first
    // Run_Pass. The fields receive addresses inside s, so later passes change a shown number by
    // writing the variable.
    MaterialSheetValues &v = s.v;
    const int d = s.d;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 50, 1);
    Add_Sheet_List(&s.norm, x0 + 68, y0 + 44, 15, kNormId, v.choice.position, 7);
    Fill_Norm_List(s);
    Add_Sheet_List(&s.kind, x0 + 12, y0 + 82, 9, kKindId, v.choice.lightweight, 2);
    // The host's free buttons are larger than the room beside the lists: a
    // hidden one is painted before its list so that it leaves the list whole.
    s.freeConcreteButton =
        Add_Single_Button_to_PS(x0 + 173, y0 + 85, kHidden, kFreeConcreteId, "...", nullptr, 0);
    // The class lists start empty at position 0. Rebuild_Lists gives them their rows and real
    // positions in the first pass.
    Add_Sheet_List(&s.concrete, x0 + 124, y0 + 82, 8, kClassId, 0, 10);
    s.densityField = Add_Float_to_PS(x0 + 28, y0 + 106, 4, "%4.0f", &v.density, kActive, kDensityId);
    s.alphaField = Add_Float_to_PS(x0 + 163, y0 + 106, 5, "%5.3f", &s.alphaCell, kActive, kAlphaId);
    s.freeUpperButton = Add_Single_Button_to_PS(x0 + 173, y0 + 135, kHidden, kFreeUpperId, "...", nullptr, 0);
    s.freeLowerButton = Add_Single_Button_to_PS(x0 + 173, y0 + 160, kHidden, kFreeLowerId, "...", nullptr, 0);
    Add_Sheet_List(&s.upper, x0 + 108, y0 + 132, 10, kUpperSteelId, 0, 10);
    Add_Sheet_List(&s.lower, x0 + 108, y0 + 157, 10, kLowerSteelId, 0, 10);
    // The ultimate-limit-state law is shown, not chosen.
    Add_Sheet_List(&s.uls, x0 + 113, y0 + 217 + d, 6, 0, 0);
    Add_Sheet_List(&s.law, x0 + 113, y0 + 249 + d, 6, kLawId, v.law, 4);
    s.ratioField = Add_Float_to_PS(x0 + 181, y0 + 249 + d, 4, "%4.1f", &v.modularRatio, kReadOnly, kRatioId);
    Add_Sheet_Check_Box(&s.creepBox, x0 + 13, y0 + 280 + d, kCreepBoxId, "Kriechen und Schwinden",
                        &v.creepBox);
    s.calculatorButton =
        Add_Single_Button_to_PS(x0 + 181, y0 + 280 + d, kActive, kCalculatorId, "...", nullptr, 0);
    Set_Comment_to_Button_PS(s.calculatorButton, "Kriechzahl/Schindmaß\nberechnen"_cp);
    s.phiField = Add_Float_to_PS(x0 + 49, y0 + 298 + d, 5, "%5.3f", &v.creepCoefficient, kActive, kPhiId);
    s.epsField = Add_Float_to_PS(x0 + 161, y0 + 298 + d, 5, "%5.3f", &v.shrinkageMagnitude, kActive, kEpsId);
    Add_Sheet_List(&s.situation, x0 + 12, y0 + 352 + d, 22, kSituationId, v.situation);
    Set_Sheet_List_Entries(&s.situation,
                           {"Grundkombination", "außergewöhnliche Kombination"_cp, "benutzerdefiniert"}, {});
    s.gammaCField = Add_Float_to_PS(x0 + 152, y0 + 377 + d, 4, "%4.2f", &v.gammaC, kActive, kGammaCId);
    s.gammaSField = Add_Float_to_PS(x0 + 152, y0 + 402 + d, 4, "%4.2f", &v.gammaS, kActive, kGammaSId);
    Add_Sheet_Check_Box(&s.exposureBox, x0 + 13, y0 + 437 + d, kExposureBoxId, "Expositionsklasse",
                        &v.exposureBox);
    Add_Sheet_List(&s.exposure, x0 + 144, y0 + 435 + d, 3, kExposureId, v.exposureIndex, 11);
    std::vector<std::string> exposures;
    // Names 1 to 11 become rows 0 to 10. Their length is bounded by the array size, because a name
    // filling its array would have no terminating zero. Without an annex the list stays empty.
    if (const AnnexRecordEC2 *annex = Sheet_Annex(s))
        for (int i = 1; i <= 11; ++i)
            exposures.emplace_back(
                annex->exposureClassNames[i],
                strnlen(annex->exposureClassNames[i], sizeof annex->exposureClassNames[i]));
    Set_Sheet_List_Entries(&s.exposure, exposures, {});
    s.annexButton = Add_Single_Button_to_PS(x0 + 144, y0 + 465 + d, kActive, kAnnexId, nullptr, nullptr, 0);
    Set_Comment_to_Button_PS(s.annexButton, "ausgewählte Parameter des\nnationalen Anhangs bearbeiten"_cp);
    const int breakButton =
        Add_Single_Button_to_PS(x0 + 12, y0 + 466 + d, kActive, kBreakId, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 74, y0 + 466 + d, kActive, 0, 0, "CALC_MATERIAL");
    Add_Single_Button_to_PS(x0 + 196, y0 + 466 + d, kActive, kOkId, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
}

bool Close_Sheet(MaterialSheet &s) {
    // The displacement is taken while the sheet still exists. Both exits pass through here, so the
    // edition switch returns to its entry value after OK as well as after a break.
    Keep_Sheet_Displacement(&materialCentre);
    Set_Norm_Edition_Switch(s.v.normEditionAtEntry);
    Undefine_Prop_Sheet();
    return true;
}

} // namespace

// Forgets the remembered displacement, so the next sheet is placed without it.
void Reset_Material_Sheet() { materialCentre = {}; }

int Run_Material_Sheet(MaterialSet *set, int normChoice, int materialsEditable, int steelEditable,
                       int twoSteels, const char *name) {
    // Two steel entries are required even when one is edited, and without them the result is 0,
    // the same as for a break.
    if (!set || set->concreteCount < 1 || !set->concretes || set->steelCount < 2 || !set->steels) return 0;
    MaterialSheet s;
    s.set = set;
    s.normChoice = std::clamp(normChoice, 0, 2);
    s.twoSteels = twoSteels ? 1 : 0;
    s.d = s.twoSteels ? 0 : -kShorterByOneSteel;
    Take_Set_Values(s, materialsEditable, steelEditable);

    char title[96];
    if (name && *name)
        std::snprintf(title, sizeof title, "MATERIAL (%s)", name);
    else
        std::snprintf(title, sizeof title, "MATERIAL");
    const int height = kHeightTwoSteels + s.d;
    int x0, y0, x1, y1;
    // Extents on both sides of the centre. The odd width is split into 116 and 117 by taking the
    // remainder instead of halving twice, so no pixel is lost.
    Place_Sheet(&materialCentre, kWidth / 2, height / 2, kWidth - kWidth / 2, height - height / 2, &x0, &y0,
                &x1, &y1);
    s.x0 = x0;
    s.y0 = y0;
    s.x1 = x1;
    // The setting returned here is handed back once the sheet has been built and activated.
    const int buffering = pxBuff(-1);
    Build_Sheet(s, title, x0, y0, x1, y1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    MaterialSheetChoice &c = Choice(s);
    if (s.normChoice == 0) { // a set of a newer norm offered under DIN 1045 (7.88) only
        Replace_Concrete(s);
        Replace_Steel(s, &c.upperSteel);
        if (s.twoSteels) Replace_Steel(s, &c.lowerSteel);
    }
    // Must come before the loop: Read_Lists translates rows through the class vectors, which this
    // pass fills for the first time.
    Run_Pass(s);

    bool refused = false;
    for (;;) {
        int answer = Edit_Prop_Sheet();
        // After a refused OK the break button checks and stores like OK.
        if (answer == kBreakId && refused) answer = kOkId;
        // Leaves before the lists are read, so the set stays as it was.
        if (answer == kBreakId) {
            Close_Sheet(s);
            return 0;
        }
        Read_Lists(s);
        switch (answer) {
        case kOkId: {
            // A refused choice keeps the sheet open with its entries and skips the pass, as
            // nothing has changed.
            if (Check_Material_Sheet_Choice(&c, Show_Sheet_Message, nullptr) != 0) {
                refused = true;
                continue;
            }
            // The sheet is closed first, so the edition switch is back at its entry value when the
            // set is written; the choice itself lives in s.v and survives the closing.
            Close_Sheet(s);
            Store_Material_Sheet_Values(set, &s.v);
            return 1;
        }
        case kNormId:
        case kDensityId:
        case kKindId:
            // A typed density is limited to 800 to 2000 and kept: 650 becomes 800, 2400 becomes
            // 2000. A change of kind applies the same limits to the density kept so far. A change
            // of norm leaves it alone.
            if (answer != kNormId && c.lightweight && Is_Lightweight_Allowed(c.position, c.concreteClass)) {
                s.keptDensity = std::clamp(answer == kDensityId ? s.v.density : s.keptDensity, 800.0, 2000.0);
                s.v.density = s.keptDensity;
            }
            // Renewed here because Renew_Creep reads it, while Run_Pass would compute it only
            // after this case.
            s.fcm = Get_Concrete_Fcm(Norm_Code(s), Working_Fck(s), s.v.density);
            Renew_Creep(s);
            if (answer == kNormId) {
                Replace_Concrete(s);
                Replace_Steel(s, &c.upperSteel);
                // The lower steel is checked separately, because it may hold another class than
                // the upper one.
                if (s.twoSteels) Replace_Steel(s, &c.lowerSteel);
            }
            break;
        case kClassId:
            Replace_Concrete(s);
            break;
        case kUpperSteelId:
            Replace_Steel(s, &c.upperSteel);
            // Replace_Steel may have changed the upper class after Read_Lists copied it, so the
            // copy is made again.
            if (!s.twoSteels) c.lowerSteel = c.upperSteel;
            break;
        case kLowerSteelId:
            Replace_Steel(s, &c.lowerSteel);
            break;
        case kFreeConcreteId:
            Edit_Free_Concrete(s);
            break;
        case kFreeUpperId:
            // With a single steel the upper list edits entry 0 of the set, so its modulus also
            // becomes the held one.
            Edit_Free_Steel(s, s.v.freeUpperSteel, !s.twoSteels);
            break;
        case kFreeLowerId:
            Edit_Free_Steel(s, s.v.freeLowerSteel, true);
            break;
        case kCalculatorId:
            // The calculator gets its norm through this call and not as an argument, so the code
            // must be set right before it runs.
            Set_Creep_Standard_Code(Norm_Code(s));
            Run_Creep_Shrinkage_Calculator(0, &s.v.creepCoefficient, &s.v.shrinkageMagnitude, &s.v.calcCreep,
                                           &s.v.calcShrink, &s.v.cementClass, &s.v.relativeHumidity,
                                           &s.v.sectionArea, &s.v.perimeter, &s.v.notionalSize,
                                           &s.v.loadingAge, &s.v.creepRatio, s.fcm, Working_Fck(s));
            break;
        case kSituationId: {
            char message[256];
            // The check may put another situation in place of the chosen one; the list is then set
            // to it, or the next Read_Lists would bring the rejected row back.
            if (Check_Situation_For_Glass_Fibre(c.upperSteel, c.lowerSteel, s.twoSteels, &s.v.situation,
                                                message, sizeof message)) {
                Show_Sheet_Message(message);
                Set_Sheet_List_Position(&s.situation, s.v.situation);
            }
            break;
        }
        case kAlphaId:
            // Limited to 0 to 1, with anything below 0.001 taken as 0: 1.2 becomes 1, 0.0004
            // becomes 0. The pass that follows writes the limited value back into the field.
            s.v.alphaCc = s.alphaCell < 0.001 ? 0.0 : s.alphaCell > 1.0 ? 1.0 : s.alphaCell;
            break;
        case kAnnexId:
            // The pass afterwards fetches flag, alpha_cc and partial factors again, so a change
            // made in the selection shows at once.
            Open_Annex_Selection();
            break;
        case kCreepBoxId:
            Take_Sheet_Check_Box(&s.creepBox);
            break;
        case kExposureBoxId:
            Take_Sheet_Check_Box(&s.exposureBox);
            break;
        case kLawId:
            // Read_Lists has already taken the row; the pass is still needed to swap the text
            // beside the list for the ratio field or back.
            break;
        case kGammaCId:
        case kGammaSId:
            // A typed factor of the user-defined situation is the kept one.
            if (s.v.situation == 2) {
                // Without this copy the next pass would compute from the old kept factors and
                // overwrite what was typed.
                s.keptGammaC = s.v.gammaC;
                s.keptGammaS = s.v.gammaS;
            }
            continue;
        default:
            continue; // typed values stay without a pass; other ids are ignored
        }
        // Reached by the cases that end with break; those that end with continue change nothing
        // that other fields depend on.
        Run_Pass(s);
    }
}
