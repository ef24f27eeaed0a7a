#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "dialog/icon_menu.h"
#include "dialog/image_buttons.h"
#include "dialog/question_dialogs.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/view_events.h"
#include "dialog/widgets/labels.h"
#include "foundation/forceimport.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/events.h"
#include "host/glyphs.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "kaldo_ec2/ec2_safety_dialog.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_sheet3.h"
#include "kaldo_ec2/konsole/dialog/field_specs_127.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/dialog/sections_127.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "nad/nad_selection.h"
#include "printlist/print_list.h"

ForceTablePage forcePage;

namespace {

constexpr int kStep = 22;
constexpr int kGap = 18;
constexpr int kRowHeight = 22;
// Lines of the report quoted on a sheet stand as close as the report's.
constexpr int kReportLineStep = 18;
// Right end of the force unit choice and the table buttons above the force table.
constexpr int kForceRowRight = 900;

int viewArea = -1;
int forceToolPresent = -1;

// What the last build of a table used, so that its rows go back in their unit.
struct ForceTableContext {
    int area = -1, left = 0, top = 0;
    ForceUnit unit = ForceUnit::KilonewtonMetre;
    bool showResults = false;
    bool hColumnOff = false;
    bool fatigue = false;
};
ForceTableContext forceContext[2];
// Tables whose rows no longer belong to the model (a position was imported):
// the next build drops them instead of taking their rows.
bool tableStale[2] = {false, false};
// The table whose rows Build_Table_Items is adding.
int buildingList = 0;

// A button of the tool bar: its column x of the picture strip (its four
// states stand below each other), width, offset in the bar, command and tooltip.
constexpr IconMenuItem Toolbar_Button(int x, int width, int dx, int command, const char *tooltip) {
    return {.width = width,
            .height = 37,
            .normalX = x,
            .normalY = 51,
            .hoverX = x,
            .hoverY = 89,
            .inactiveX = x,
            .inactiveY = 127,
            .pressedX = x,
            .pressedY = 165,
            .dx = dx,
            .dy = 6,
            .active = 1,
            .command = command,
            .tooltip = tooltip,
            .subMenu = nullptr};
}

IconMenuItem toolbarItems[] = {
    Toolbar_Button(345, 45, -10, kCommandOnline, "Online-Berechnung an/aus"),
    Toolbar_Button(302, 42, 45, kCommandAnnex, "nationaler Anhang zum EC"),
    Toolbar_Button(259, 42, 90, kCommandPrintControl, "Druckeinstellung"),
    Toolbar_Button(216, 42, 135, kCommandPreview, "Vorschau"),
    Toolbar_Button(1, 42, 180, kCommandPrint, "drucken"),
    Toolbar_Button(130, 42, 225, kCommandHelp, "Hilfe"),
    Toolbar_Button(173, 42, 270, kCommandEnd, "Ende"),
};
IconMenu mainToolbar = {.count = static_cast<int>(std::size(toolbarItems)),
                        .x0 = 0,
                        .y0 = 3,
                        .x1 = 0,
                        .y1 = 42,
                        .bitmap = "Buttons.bmp",
                        .items = toolbarItems};

// Online calculation on shows the button latched: its normal picture is the
// pressed cell of the strip; off, the normal cell.
void Set_Online_Cells() {
    const bool on = positionModel.onlineCalculation != 0;
    const int x = on ? 345 : 391;
    IconMenuItem &item = toolbarItems[0];
    item.normalX = item.hoverX = item.inactiveX = item.pressedX = x;
    item.normalY = on ? item.pressedY : 51;
}

int Colour_Of(ChoiceColour c) {
    switch (c) {
    case ChoiceColour::Grey:
        return colourGrey160;
    case ChoiceColour::Green:
        return colourGreen;
    case ChoiceColour::DarkRed:
        return colourDarkRed2;
    case ChoiceColour::Red:
        return colourRed;
    case ChoiceColour::Black:
        break;
    }
    return colourBlack;
}

// The toolkit's entries of a list, built once the palette is known.
const ChoiceListEntry *Entries(SheetList list, int *count) {
    // ForceUnit is the last list.
    static std::vector<ChoiceListEntry> built[static_cast<int>(SheetList::ForceUnit) + 1];
    const SheetChoiceList source = Get_Sheet_Choice_List(list);
    std::vector<ChoiceListEntry> &entries = built[static_cast<int>(list)];
    entries.clear();
    for (int i = 0; i < source.count; ++i)
        entries.push_back({Colour_Of(source.entries[i].colour), source.entries[i].text});
    *count = source.count;
    return entries.data();
}

void Choice(int area, int x, int y, SheetList list, int visible, int *index, int *enabled) {
    int count = 0;
    const ChoiceListEntry *entries = Entries(list, &count);
    Add_View_Choice_List(area, x, y, entries, fontNormal, visible, count, index, enabled);
}

void Text(int area, int x, int y, const char *text, int colour = -1) {
    Add_View_Text(area, x, y, text, fontNormal, colour < 0 ? colourBlack : colour, 0);
}
void Bold(int area, int x, int y, const char *text) {
    Add_View_Text(area, x, y, text, fontBold, colourBlack, 0);
}

// A symbol: its letter and the subscript two pixels lower in the small font.
void Symbol(int area, int x, int y, const char *letter, const char *subscript) {
    Add_Symbol_Text(area, x, y, letter, subscript, fontNormal, fontSmall, colourBlack);
}

// The field a beam corbel's member shows as its h: the load corbel's beam
// or slab holds it in memberWidth, the support corbel's in memberHeight.
double *Beam_Member_Height(PositionModel *m) {
    return Is_Load_Corbel(*m) ? &m->memberWidth : &m->memberHeight;
}

// A number field that only shows a value (no range, no check), its unit in grey.
void Shown_Field(int area, int x, int y, double *value, const char *format, const char *unit, int unitX,
                 int *enabled, int colour = -1) {
    Add_View_Number_Field(area, x, y, value, format, fontNormal, colour < 0 ? colourBlue : colour, enabled);
    if (unit) Text(area, unitX, y, unit, colourGrey160);
}

// Where a typed field's parts stand: no symbol for symbolX < 0, no unit for unitX < 0.
struct FieldAt {
    int symbol = -1, field, unit = -1;
};

// A typed field placed from its FieldSpec: it refuses what lies outside its range, and its
// rule runs on what it accepts.
void Typed_Field(int area, TypedField which, const FieldAt &at, int y, int *enabled = nullptr) {
    const FieldSpec &spec = Field_Spec(which);
    PositionModel &m = positionModel;
    double *value = spec.value(m);
    if (at.symbol >= 0 && *spec.letter) Symbol(area, at.symbol, y, spec.letter, spec.subscript);
    Add_View_Number_Field(area, at.field, y, value, spec.format, fontNormal, colourBlue,
                          enabled ? enabled : &activityCellAlways);
    FieldRange taken = spec.range;
    // A plate stands on the corbel: no longer than the corbel is long.
    if (which == TypedField::BearingLength && m.corbelLength > 0)
        taken.max = std::min(taken.max, m.corbelLength);
    // A beam corbel hangs within its beam or slab: h_k up to the member's h.
    if (Is_Beam_Corbel(m)) {
        double *memberH = Beam_Member_Height(&m);
        if (which == TypedField::CorbelHeight && *memberH > 0) {
            taken.max = std::min(taken.max, *memberH);
            taken.why = nullptr;
        } else if (value == memberH) {
            taken.min = std::max(taken.min, m.corbelHeight);
        }
    }
    Add_Field_Range(value, taken, spec.rule);
    Set_Field_Check_Callback(area, Check_Field_Range);
    if (at.unit >= 0 && *spec.range.unit) Text(area, at.unit, y, spec.range.unit, colourGrey160);
}

// Where the parts of a labelled field row stand.
struct FieldColumns {
    int label, symbol, field, unit;
};
// A row of a label, a symbol, a number field and its unit per typed field. A wide
// field (ten digits) starts 32 px further left, its symbol with it.
constexpr int kWideFieldShift = 32;

void Add_Field_Rows(int area, const FieldColumns &at, int *y, std::initializer_list<TypedField> rows) {
    for (TypedField row : rows) {
        const FieldSpec &r = Field_Spec(row);
        const int shift = std::strcmp(r.format, "%10.1f") == 0 ? kWideFieldShift : 0;
        Text(area, at.label, *y, r.label);
        Typed_Field(area, row, {.symbol = at.symbol - shift, .field = at.field - shift, .unit = at.unit}, *y);
        *y += kStep;
    }
}

void Action_Button(int area, int x, int y, int *flag, const char *caption) {
    Add_View_Rectangle(area, x - 30, y - 16, x + 150, y + 6, colourCream);
    Add_Action_Button(area, x, y, flag, caption, 0);
}

int Add_Norm_Material_Section(PositionModel *m, int area, int x, int *y, int width) {
    const int start = *y;
    const int cx = x + 230, fx = x + 280, ux = x + 345;
    int *on = Take_Activity_Cell(cellEnabled);
    Bold(area, x, *y, "Norm");
    Choice(area, cx, *y, SheetList::Norm, 14, &bridgesNorm, on);
    *y += kStep;
    char annex[80];
    // The parameters really used: an annex that could not be loaded is designed with the standard values.
    std::snprintf(annex, sizeof annex, "NA: %s",
                  Get_Active_Annex_Loaded() ? Get_Active_Annex_Display_Name() : "EC-Standardparameter");
    Text(area, x + 225, *y, annex, colourBlue);
    *y += kStep + 8;
    Bold(area, x, *y, "Material");
    *y += kStep;
    const bool freeSteel = m->steelClass[0] == freeSteelClass;
    Text(area, x, *y, freeSteel ? "Bewehrung (zugfestes Material)" : "Bewehrung");
    Choice(area, cx, *y, SheetList::Steel, 10, &m->steelClass[0], on);
    *y += kStep;
    const FieldColumns rows = {.label = x + 20, .symbol = fx - 30, .field = fx, .unit = ux};
    if (freeSteel)
        Add_Field_Rows(area, rows, y,
                       {TypedField::SteelYield, TypedField::SteelTensile, TypedField::SteelStrain,
                        TypedField::SteelModulus});
    const bool freeConcrete = m->concreteClass == freeConcreteClass;
    const bool light = m->concreteClass >= 20 && m->concreteClass <= 32;
    Text(area, x, *y,
         freeConcrete ? "Beton (nicht zugfestes Material)"
         : light      ? "Beton (Leichtbeton)"
                      : "Beton");
    Choice(area, cx, *y, SheetList::Concrete, 10, &m->concreteClass, on);
    *y += kStep;
    if (light || freeConcrete) Add_Field_Rows(area, rows, y, {TypedField::Density});
    if (freeConcrete)
        Add_Field_Rows(area, rows, y,
                       {TypedField::ConcreteStrength, TypedField::ConcreteStrainPeak,
                        TypedField::ConcreteStrainUltimate, TypedField::ParabolaExponent,
                        TypedField::ConcreteModulus});
    *y += 20;
    Bold(area, x, *y, "Materialsicherheitsbeiwerte");
    *y += kStep;
    Text(area, x, *y, "Bemessungssituation");
    Choice(area, cx, *y, SheetList::DesignSituation, 22, &m->designSituation, on);
    *y += kStep;
    Add_Safety_Factor_Rows(&m->safetyFactors, area, x, y, 1, 230, 15, kSafetyRowsCombined, Take_Field_Range);
    *y += 20;
    Add_View_Check_Box(area, x, *y, "Expositionsklasse", fontBold, colourBlack, &m->exposureClassesOn, on);
    *y += kStep;
    if (m->exposureClassesOn) {
        m->attackClassCopy = m->attackClass;
        m->corrosionClassCopy = m->corrosionClass;
        // The class names of the active annex; the entries point into a copy
        // that lives until the next build, as the items do.
        static char names[12][5];
        static ChoiceListEntry corrosion[12];
        const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
        for (int i = 0; i < 12; ++i) {
            std::memcpy(names[i], annex->exposureClassNames[i], sizeof names[i]);
            names[i][sizeof names[i] - 1] = '\0';
            corrosion[i] = {i == 0 ? colourRed : colourBlack, names[i]};
        }
        Text(area, x + 20, *y, "für Bewehrungskorrosion"_cp);
        Add_View_Choice_List(area, cx, *y, corrosion, fontNormal, 4, 12, &m->corrosionClass, on);
        *y += kStep;
        Text(area, x + 20, *y, "für Betonangriff"_cp);
        Choice(area, cx, *y, SheetList::ConcreteAttack, 4, &m->attackClass, on);
        *y += kStep;
    }
    *y += kGap;
    Add_View_Line(area, 20, *y, width / 2 - 10, *y, colourGrey160);
    *y += kStep + 10;
    Action_Button(area, x + 30, *y, &dialogState.exportRequested, "Daten exportieren");
    Action_Button(area, x + 210, *y, &dialogState.importRequested, "Daten importieren");
    *y += kStep;
    return std::max(start, *y);
}

void Add_System_Geometry_Section(PositionModel *m, int area, int x, int *y) {
    Exchange_Member_Sizes_On_System_Change(m);
    const int vx = x + 210, ux = x + 280;
    int *on = Take_Activity_Cell(cellEnabled);
    const bool beam = Is_Beam_Corbel(*m);
    Bold(area, x, *y, "System");
    Choice(area, vx, *y, SheetList::CorbelSystem, 12, &m->corbelSystem, on);
    *y += kStep;
    Text(area, x, *y, "Ausführung"_cp);
    Choice(area, vx, *y, SheetList::CorbelExecution, 10, &m->corbelExecution, on);
    if (beam)
        // Its box (20 px left of the text) clear of the execution choice's drop arrow.
        Add_View_Check_Box(area, x + 392, *y, "an einer Platte", fontNormal, colourBlack, &m->atSlab, on);
    *y += kStep;
    if (Is_Load_Corbel(*m) && !beam) {
        Text(area, x, *y, "Anschlusstyp");
        Choice(area, vx, *y, SheetList::CorbelConnection, 7, &m->corbelConnection, on);
        *y += kStep;
    }
    Bold(area, x, *y,
         beam ? (m->atSlab ? "Platte:" : "Balken:")
              : (Is_Load_Corbel_At_Column(*m) ? "Stütze:"_cp : "Träger:"_cp));
    *y += kStep;
    using F = TypedField;
    // Two fields in a row: the first at vx with its symbol 34 px before it, the second 90 px on.
    const FieldAt first = {.symbol = vx - 34, .field = vx}, firstWithUnit = {vx - 34, vx, ux};
    const FieldAt second = {.symbol = vx + 64, .field = vx + 90, .unit = vx + 150};
    Text(area, x + 20, *y, beam ? (m->atSlab ? "Dicke" : "Breite/Höhe"_cp) : "Höhe/Breite"_cp);
    if (beam && !m->atSlab) {
        // The fields in the label's order: b, then h.
        Typed_Field(area, F::MemberWidth, first, *y);
        Typed_Field(area, F::MemberHeight, second, *y);
    } else if (!beam) {
        Typed_Field(area, F::MemberHeight, first, *y);
        Typed_Field(area, F::MemberWidth, second, *y);
    } else {
        Typed_Field(area, F::MemberHeight, {.symbol = vx - 34, .field = vx, .unit = vx + 70}, *y);
        *y += kStep;
        Text(area, x + 20, *y, "deckengleicher Unterzug:");
        Text(area, x + 200, *y, "Breite");
        Typed_Field(area, F::MemberWidth, second, *y);
    }
    *y += kStep;
    if (!beam) {
        Text(area, x + 20, *y, "Achsabstände"_cp);
        Typed_Field(area, F::MemberAxisDistance, first, *y);
        Typed_Field(area, F::EdgeDistance, second, *y);
    } else {
        Text(area, x + 20, *y, "Achsabstand");
        Typed_Field(area, F::EdgeDistance, firstWithUnit, *y);
    }
    *y += kStep;
    Bold(area, x, *y, "Konsole:");
    *y += kStep;
    Text(area, x + 20, *y, "Höhe/Länge"_cp);
    Typed_Field(area, F::CorbelHeight, first, *y);
    Typed_Field(area, F::CorbelLength, second, *y);
    *y += kStep;
    const bool direct = Is_Direct_Load(*m);
    if (Is_Load_Corbel_At_Column(*m) && direct && !beam) {
        Add_View_Check_Box(area, x + 20, *y, "abgeschrägt"_cp, fontNormal, colourBlack, &chamfered, on);
        if (chamfered) Typed_Field(area, F::ChamferHeight, firstWithUnit, *y);
        *y += kStep;
    }
    Text(area, x + 20, *y, "Achsabstand");
    Typed_Field(area, F::TieAxisDistance, firstWithUnit, *y);
    *y += kStep;
    Text(area, x + 20, *y, "Lasteinleitung");
    Typed_Field(area, F::LoadDistance, firstWithUnit, *y);
    *y += kStep;
    if (Is_Support_Corbel(*m) || direct) {
        Typed_Field(area, F::LoadHeight, firstWithUnit, *y);
        *y += kStep;
    }
    if (!(Is_Load_Corbel_At_Column(*m) && !direct)) {
        Add_View_Check_Box(area, x + 20, *y, "Lagerplatte", fontNormal, colourBlack, &bearingPlate, on);
        *y += kStep;
        if (bearingPlate) {
            Text(area, x + 40, *y, beam ? "Länge"_cp : "Länge/Breite"_cp);
            Typed_Field(area, F::BearingLength, beam ? firstWithUnit : first, *y);
            if (!beam) Typed_Field(area, F::BearingWidth, second, *y);
            *y += kStep;
        }
    }
    *y += Add_Corbel_Sketch_Item(m, area, x, *y, 0);
}

// The results of the design are the window's only while they belong to the input.
bool Results_Shown(const PositionModel *m) { return m->onlineCalculation && dialogState.resultsUpToDate; }

// A line of the report, red when it carries a failure.
void Report_Line(int area, int x, int y, const std::string &line, bool failure) {
    Add_View_Text(area, x, y, line.c_str(), fontNormal, failure ? colourRed : colourBrown, 0);
}

// Whether a line of the fatigue section is one of the design's failures,
// which the verdict names with the section's name in front.
bool Is_Fatigue_Failure(const DesignVerdict &v, const std::string &fatigueLine) {
    for (const std::string &f : v.failures)
        if (f == fatigueLine || f == "Ermüdungsnachweis: "_cp + fatigueLine) return true;
    return false;
}

// The status the report closes with, the reasons of a failure and the notes
// on how an input was taken, in the report's words. On a sheet that shows the
// fatigue section above, its failures are not repeated under the status: the
// section already gives them in red.
void Add_Design_Verdict(PositionModel *m, int area, int x, int *y, bool fatigueShown = false) {
    if (!Results_Shown(m)) return;
    const DesignVerdict &v = Last_Design_Verdict();
    if (v.designed || v.failed) {
        const bool failed = v.failed || m->designFailed;
        Add_View_Text(area, x, *y, failed ? "Fehler bei der Bemessung !!" : "Bemessung erfolgreich", fontBold,
                      failed ? colourRed : colourBlue, 0);
        *y += kStep;
    }
    auto inFatigueSection = [&](const std::string &line) {
        for (const std::string &f : v.fatigue)
            if (line == f || line == "Ermüdungsnachweis: "_cp + f) return true;
        return false;
    };
    for (const std::string &line : v.failures) {
        if (fatigueShown && inFatigueSection(line)) continue;
        Report_Line(area, x + 20, *y, line, true);
        *y += kReportLineStep;
    }
    for (const std::string &line : v.notes) {
        Report_Line(area, x + 20, *y, line, false);
        *y += kReportLineStep;
    }
}

// The fatigue section of the report: the tie raised for the stress range,
// the concrete under cyclic compression and the final areas.
// false when there is none to show.
bool Add_Fatigue_Results(PositionModel *m, int area, int x, int *y) {
    if (!Results_Shown(m)) return false;
    const DesignVerdict &v = Last_Design_Verdict();
    if (v.fatigue.empty()) return false;
    Bold(area, x, *y, "Ermüdungsnachweis"_cp);
    *y += kStep;
    for (const std::string &line : v.fatigue) {
        Report_Line(area, x + 20, *y, line, Is_Fatigue_Failure(v, line));
        *y += kReportLineStep;
    }
    *y += kGap;
    return true;
}

void Add_Required_Reinforcement_Section(PositionModel *m, int area, int x, int *y, int width) {
    std::vector<RequiredItem> items = Collect_Required_Items(m, dialogState.resultsUpToDate);
    if (items.empty()) {
        const DesignVerdict &v = Last_Design_Verdict();
        if (Results_Shown(m) && (v.designed || v.failed || !v.notes.empty())) {
            Add_View_Line(area, 20, *y, width - 20, *y, colourGrey160);
            *y += kStep;
            Add_Design_Verdict(m, area, x + 30, y);
        }
        return;
    }
    Add_View_Line(area, 20, *y, width - 20, *y, colourGrey160);
    static double shown[16];
    const int last = Flow_Required_Items(&items, x, *y, kStep, width);
    for (std::size_t i = 0; i < items.size() && i < 16; ++i) {
        const RequiredItem &item = items[i];
        shown[i] = item.value;
        if (item.kind == RequiredItemKind::LeverZ3) {
            Text(area, item.x, item.y, "bei max", colourBrown);
            Symbol(area, item.x + 60, item.y, "z", "3");
            Shown_Field(area, item.x + 80, item.y, &shown[i], Field_Format(item.quantity, 6),
                        Unit_Of(item.quantity), item.x + 140, &viewShownCell, colourBrown);
            continue;
        }
        Add_View_Text(area, item.x + 20, item.y, "erf", fontNormal, colourBrown, 1);
        Symbol(area, item.x + 24, item.y, "A", item.subscript);
        if (item.kind == RequiredItemKind::Failed)
            Add_View_Text(area, item.x + 60, item.y, " XXX", fontBold, colourRed, 0);
        else if (item.kind == RequiredItemKind::Field)
            Shown_Field(area, item.x + 60, item.y, &shown[i], Field_Format(item.quantity, 6),
                        Required_Item_Unit(m), item.x + 120, &viewShownCell, colourBrown);
    }
    *y = last + kStep + 8;
    Add_Design_Verdict(m, area, x + 30, y);
}

// ---- design-force tables ----

int Draw_Force_Table_Row(int, int area, int x, int y, void *record) {
    auto *row = static_cast<ForceTableRow *>(record);
    const ForceTableContext &c = forceContext[buildingList];
    const int yy = y + 10;
    const bool newton = c.unit == ForceUnit::NewtonMetre;
    const FieldSpec &h = Field_Spec(newton ? TypedField::ForceHNewton : TypedField::ForceH);
    const FieldSpec &a = Field_Spec(newton ? TypedField::ForceANewton : TypedField::ForceA);
    Add_View_Number_Field(area, x + 47, yy, &row->forceH, h.format, fontNormal, colourBlue,
                          c.hColumnOff ? &activityCellNever : &activityCellAlways);
    Add_Field_Range(&row->forceH, h.range, h.rule);
    Set_Field_Check_Callback(area, Check_Field_Range);
    Add_View_Number_Field(area, x + 129, yy, &row->forceA, a.format, fontNormal, colourBlue,
                          &activityCellAlways);
    Add_Field_Range(&row->forceA, a.range, a.rule);
    Set_Field_Check_Callback(area, Check_Field_Range);
    Add_View_Text_Field(area, x + 211, yy, row->name, fontNormal, colourBlue, &activityCellAlways);
    Set_Text_Field_Length(area, kForceRowNameSize - 1);
    if (!c.fatigue && c.showResults) {
        // A failed design shows the failure marker, as sheet 3 does.
        if (Is_Failed_Value(row->resultTotal))
            Add_View_Text(area, x + 549, yy, "     XXX", fontBold, colourRed, 0);
        else
            Add_View_Number_Field(area, x + 549, yy, &row->resultTotal,
                                  Field_Format(Quantity::RequiredTotalArea, 8), fontNormal, colourBrown,
                                  &viewShownCell);
        if (row->governing) {
            Add_View_Rectangle(area, x + 626, y - 6, x + 781, y + 17, colourCream);
            Add_Action_Button(
                area, x + 656, yy, &forcePage.previewRequest,
                Is_Failed_Value(row->resultTotal) ? "nicht ok, Lk anzeigen" : "maßgeb. Lk anzeigen"_cp, 0);
        }
    }
    return 1;
}

int Build_Design_Force_Table(int area, int top, int left, int right, int rowHeight,
                             const PositionModel *model, int list, ForceUnit unit, bool withResults) {
    const int table =
        Create_Table_Editor(area, top, left, right, rowHeight, sizeof(ForceTableRow), Draw_Force_Table_Row);
    if (table < 0) return -1;
    const ForceTableRow templateRow = Force_Template_Row();
    Set_Table_Template_Row(table, &templateRow);
    Set_Table_Option(table, kTableRowNumbers, -3, 10);
    Set_Table_Option(table, kTableDelete, 0, -2);
    Set_Table_Option(table, kTableDuplicate, 19, -2);
    Set_Table_Option(table, kTableAppend, 3, -2);
    Set_Table_Max_Rows(table, kForceTableMaxRows);
    if (model)
        for (const ForceTableRow &row : Build_Force_Rows(model, list, unit, withResults))
            Append_Table_Row(table, &row);
    return table;
}

std::vector<ForceTableRow> Table_Rows(int table) {
    std::vector<ForceTableRow> rows;
    for (void *r = Get_First_Table_Row(table); r; r = Get_Next_Table_Row(table))
        rows.push_back(*static_cast<ForceTableRow *>(r));
    return rows;
}

void Copy_Force_Table_to_Model(PositionModel *model, int list) {
    if (forcePage.forceTables[list] < 0 || tableStale[list]) return;
    const std::vector<ForceTableRow> rows = Table_Rows(forcePage.forceTables[list]);
    Copy_Force_Rows_to_Model(model, list, rows.data(), static_cast<int>(rows.size()),
                             forceContext[list].unit);
}

// The table rebuilt from rows (an import or a cleared table).
void Replace_Table_Rows(int list, const std::vector<ForceTableRow> &rows) {
    const ForceTableContext c = forceContext[list];
    Free_Table_Editor(forcePage.forceTables[list]);
    forcePage.forceTables[list] = Build_Design_Force_Table(c.area, c.top, c.left, c.left + 625, kRowHeight,
                                                           nullptr, list, c.unit, false);
    for (const ForceTableRow &row : rows)
        Append_Table_Row(forcePage.forceTables[list], &row);
    buildingList = list;
    Build_Table_Items(forcePage.forceTables[list]);
}

void Import_Button_Row(int area, int x, int *y, int list) {
    if (forceToolPresent < 0) forceToolPresent = Has_Force_Selection_Tool();
    *y += 35;
    int *on = &activityCellAlways;
    if (forceToolPresent) {
        Text(area, x, *y, "Schnittgrößen aus       Bauteil importieren"_cp);
        Add_View_Picture(area, "Vel6W.bmp", x + 110, *y - 15, x + 165, *y + 5, -1);
        Add_View_Picture_Button(
            area, x + 245, *y - 22, 51, 33, "VelGrImportButton.bmp", 0, -1, 18,
            "Schnittgrößenimport aus\n6W-LOMI² (2D-Rahmen)\n6W-KERV² (3D-Stabtragwerk)"_cp, 1,
            &forcePage.componentImportRequest[list], on);
        Text(area, x + 360, *y, "Schnittgrößen aus Text-Datei einlesen"_cp);
        Add_View_Picture_Button(area, x + 595, *y - 22, 51, 36, "VelGrImportButton.bmp", 76, -1, 18,
                                "Bemessungslasten\naus Text-Datei\neinlesen", 1,
                                &forcePage.textImportRequest[list], on);
        Text(area, x + 730, *y, "Tabelle löschen"_cp);
        Add_View_Picture_Button(area, x + 830, *y - 22, 51, 36, "VelGrImportButton.bmp", 36, -1, 18,
                                "Tabelle löschen"_cp, 1, &forcePage.clearTableRequest[list], on);
    } else {
        forcePage.componentImportRequest[list] = forcePage.textImportRequest[list] = 0;
        Action_Button(area, x + 740, *y, &forcePage.clearTableRequest[list], "Tabelle löschen"_cp);
    }
}

void Add_Design_Parameter_Section(PositionModel *m, int area, int x, int *y, int width) {
    int *on = Take_Activity_Cell(cellEnabled);
    const bool beam = Is_Beam_Corbel(*m);
    const bool atColumn = Is_Load_Corbel_At_Column(*m);
    const int sketchX0 = width - 440;
    const int sketchBottom = *y - 10 + Add_Corbel_Sketch_Item(m, area, sketchX0, *y - 10, 0);
    Bold(area, x, *y, "Bemessungsparameter");
    *y += kStep;
    Text(area, x, *y, "Lastübertragung"_cp);
    Add_View_Radio_Button(area, x + 200, *y, atColumn ? "direkt" : "Variante 1", fontNormal, colourBlack, 0,
                          &m->loadTransfer, on);
    Add_View_Radio_Button(area, x + 340, *y, atColumn ? "indirekt (angehängte Last)"_cp : "Variante 2",
                          fontNormal, colourBlack, 1, &m->loadTransfer, beam ? &activityCellNever : on);
    *y += kStep;
    if (Is_Indirect_Load(*m)) {
        Text(area, x, *y, "Verteilungszahl");
        Text(area, x + 160, *y, atColumn ? "Lastanteil oben" : "Lastanteil vertikal");
        Typed_Field(area, TypedField::LoadShare, {.field = x + 358, .unit = x + 410}, *y);
        *y += kStep;
        Text(area, x + 160, *y, atColumn ? "Lastanteil unten" : "Lastanteil schräg"_cp);
        loadShareRestPercent = 100.0 - loadSharePercent;
        Shown_Field(area, x + 358, *y, &loadShareRestPercent, "%5.1f", "%", x + 410, &viewShownCell);
        *y += kStep;
        if (loadShareRestPercent > 0.01) {
            Text(area, x, *y, "Neigung der schrägen Bewehrung"_cp);
            // The unit after the frame at x + 413.
            Typed_Field(area, TypedField::InclinedBarAngle,
                        {.symbol = x + 330, .field = x + 358, .unit = x + 418}, *y);
            *y += kStep;
        }
    }
    Text(area, x, *y, "Berechnungsverfahren");
    Choice(area, x + 200, *y, SheetList::DesignMethod, 13, &m->designMethod, beam ? &activityCellNever : on);
    *y += kStep;
    const bool indirectAtColumn = Is_Hung_Load(*m);
    if (!indirectAtColumn) {
        if (m->bearingLength > 0.01) {
            Text(area, x, *y, "Lagerpressung");
            // The radios' glyphs sit 20 px left of their text: room after both labels.
            Text(area, x + 120, *y, "Lagerfuge");
            Add_View_Radio_Button(area, x + 230, *y, "trocken", fontNormal, colourBlack, 1,
                                  &m->dryBearingJoint, on);
            Add_View_Radio_Button(area, x + 340, *y, "Gleit-/Elastomerlager", fontNormal, colourBlack, 0,
                                  &m->dryBearingJoint, on);
            *y += kStep;
        }
        if (atColumn && Is_Direct_Load(*m) && !beam) {
            Add_View_Check_Box(area, x, *y, "Ermüdungsnachweis (vereinfachtes Verfahren)"_cp, fontNormal,
                               colourBlack, &m->fatigueCheck, on);
            *y += kStep;
            if (m->fatigueCheck)
                Add_Field_Rows(area, {.label = x + 20, .symbol = x + 330, .field = x + 358, .unit = x + 420},
                               y, {TypedField::FatigueStressDifference, TypedField::FirstLoadingAge});
        }
        if ((!beam || Is_Support_Or_At_Beam(*m)) && Uses_Beam_Strut_Angle(m->designMethod)) {
            Text(area, x, *y, "aus Schubbemessung");
            Text(area, x + 160, *y, "Druckstrebenwinkel");
            Add_View_Radio_Button(area, x + 340, *y, "minimal", fontNormal, colourBlack, 0,
                                  &m->strutAngleGiven, on);
            Add_View_Radio_Button(area, x + 440, *y, KVO_GLYPH_THETA " =", fontNormal, colourBlack, 1,
                                  &m->strutAngleGiven, on);
            Typed_Field(area, TypedField::StrutAngle, {.field = x + 480, .unit = x + 530}, *y,
                        Take_Activity_Cell(m->strutAngleGiven == 1 ? cellEnabled : cellDisabled));
            *y += kStep;
        }
    }
    // The unit choice and the table buttons reach to x + 900: on a screen too
    // narrow to hold them left of the sketch they start below it.
    if (x + kForceRowRight > sketchX0) *y = std::max(*y, sketchBottom);
    *y += kGap;
    // Beside the sketch the separator ends before it, never through it.
    Add_View_Line(area, 20, *y, *y < sketchBottom ? sketchX0 - 10 : width - 20, *y, colourGrey160);
    *y += kGap + 10;
    Add_View_Text(area, x + 660, *y, "Kräfte / Momente in "_cp, fontNormal, colourBlack, 0);
    Choice(area, x + 790, *y, SheetList::ForceUnit, 7, &m->forceUnit, &activityCellAlways);
    *y += 10;
    Bold(area, x, *y, "Bemessungsschnittgrößen (GZT)"_cp);
    Import_Button_Row(area, x, y, 0);
    Add_Force_Tables(m, area, x, y, width, 0);
    bool fatigueShown = false;
    if (Is_Corbel_Fatigue_Case(m)) {
        Bold(area, x, *y, "Bemessungsschnittgrößen (Ermüdungsnachweis, GZG)"_cp);
        Import_Button_Row(area, x, y, 1);
        Add_Force_Tables(m, area, x, y, width, 1);
        fatigueShown = Add_Fatigue_Results(m, area, x, y);
    }
    Add_Design_Verdict(m, area, x, y, fatigueShown);
}

void Draw_Info_Lines(int area, int x, int *y, const std::vector<std::pair<const char *, bool>> &lines) {
    for (const auto &[text, bold] : lines) {
        Add_View_Text(area, x, *y, text, bold ? fontBold : fontNormal, colourBrown, 0);
        *y += 18;
    }
}

void Draw_Component_Import_Info(int area, int x, int *y, void *) {
    char count[80], values[80];
    std::snprintf(count, sizeof count, "Es können maximal %d Lastkombinationen"_cp, kForceTableMaxRows);
    std::snprintf(values, sizeof values, "mit je %d Wert%s in die Tabelle übernommen werden."_cp,
                  kForceImportValues, kForceImportValues > 1 ? "en" : "");
    Draw_Info_Lines(
        area, x, y,
        {{"Es werden Bemessungsschnittgrößen"_cp, false}, {"im Lasteinleitungspunkt importiert.", false}});
    *y += 5;
    Draw_Info_Lines(
        area, x, y,
        {{"Dazu muss im exportierenden 6W-Programm", false}, {"ein Schnitt festgelegt sein.", true}});
    *y += 5;
    Draw_Info_Lines(area, x, y, {{count, false}, {values, true}});
}

void Draw_Text_File_Import_Info(int area, int x, int *y, void *) {
    char count[80], values[80];
    std::snprintf(count, sizeof count, "Es können maximal %d Lastkombinationen"_cp, kForceTableMaxRows);
    std::snprintf(values, sizeof values, "mit genau %d Wert%s je Kombination eingelesen werden.",
                  kForceImportValues, kForceImportValues > 1 ? "en" : "");
    Draw_Info_Lines(area, x, y,
                    {{"Es werden die Bemessungsschnittgrößen"_cp, false},
                     {"einschl. Bezeichnung importiert.", false},
                     {"Sie werden von einer Textdatei im Ascii-Format eingelesen", false},
                     {"und an die bestehende Tabelle angehängt."_cp, false}});
    *y += 5;
    Draw_Info_Lines(area, x, y,
                    {{"Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp, true},
                     {"anschließend werden die Einlesewerte erwartet."_cp, false},
                     {count, false},
                     {values, true}});
    *y += 22 - 18;
    Draw_Info_Lines(area, x, y,
                    {{"Die Trennung erfolgt durch Leerzeichen oder Semikola,", false},
                     {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false}});
}

void Draw_Import_Log(int area, int x, int *y, void *) {
    std::FILE *log = Open_Import_Log(0, 1);
    if (!log) return;
    Add_View_Text(area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp, fontBold,
                  colourBrown, 0);
    *y += 22;
    char line[200];
    while (std::fgets(line, sizeof line, log)) {
        const std::size_t n = std::strlen(line);
        if (n > 0 && line[n - 1] == '\n') line[n - 1] = '\0';
        Add_View_Text(area, x, *y, line, fontNormal, colourBrown, 0);
        *y += 18;
    }
    std::fclose(log);
}

void Draw_Clear_Table_Question(int area, int x, int *y, void *data) {
    const int rows = data ? *static_cast<const int *>(data) : 0;
    char line[96];
    if (rows == 1)
        std::snprintf(line, sizeof line, "%s", "Soll die Zeile der Tabelle gelöscht werden?"_cp);
    else
        std::snprintf(line, sizeof line, "Sollen alle %d Zeilen der Tabelle gelöscht werden?"_cp, rows);
    Add_View_Text(area, x, *y, line, fontBold, colourBlack, 0);
    Add_View_Text(area, x, *y + 22, "Das Protokoll des Schnittgrößenimports wird mit gelöscht."_cp,
                  fontNormal, colourBrown, 0);
    *y += 22;
}

void Draw_Many_Load_Cases_Hint(int area, int x, int *y, void *) {
    Add_View_Text(area, x, *y, "Es sind insges. mehr als 20 Lastkollektive zu berechnen.", fontNormal,
                  colourBlack, 0);
    Add_View_Text(area, x, *y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", fontBold,
                  colourBlack, 0);
    Add_View_Text(area, x, *y + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", fontNormal,
                  colourBlack, 0);
    Add_View_Text(area, x, *y + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp,
                  fontNormal, colourBlack, 0);
    Add_View_Text(area, x, *y + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                  fontSmall, colourBrown, 0);
    *y += 84;
}

int Ask_Many_Cases_With_Box() {
    return Show_Question_Box(1, 390, 115, nullptr, nullptr, Draw_Many_Load_Cases_Hint);
}

// ---- the main loop's hooks ----

void Set_Up_Pages() {
    Init_Screen_Palette();
    mainToolbar.x0 = NPIXEL_X - 321;
    mainToolbar.x1 = NPIXEL_X - 6;
    viewArea = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Set_View_Area_Activity(viewArea, 0);
    // Every ended edit is followed by the pass of online calculation.
    Set_View_Area_Pass_After_Edit(viewArea, 1);
    // A key pressed over the page ends the wait: F1 asks for the sheet's help.
    Set_View_Area_Exit_On_Key(viewArea, 1);
}

void Build_Page(int sheet, int x, int y) {
    Set_Online_Cells();
    Draw_Icon_Menu(&mainToolbar);
    // The old items go before anything is drawn: they may point into rows of freed tables.
    Clear_View_Area(viewArea);
    Clear_Field_Ranges();
    Set_View_Area_Activity(viewArea, 1);
    Copy_Model_to_Dialog(&positionModel);
    Main_Sheet_Page(sheet).build(viewArea, x, y, NPIXEL_X - 1);
    double fx = 0, fy = 0;
    Get_View_Area_Scroll_Fraction(viewArea, &fx, &fy);
    Set_View_Area_Scroll_Fraction(viewArea, fx, fy);
    Show_View_Area(viewArea);
}

bool Force_Table_Request_Pending() {
    for (int list = 0; list < 2; ++list)
        if (forcePage.componentImportRequest[list] || forcePage.showLogRequest[list] ||
            forcePage.textImportRequest[list] || forcePage.clearTableRequest[list])
            return true;
    return false;
}

int Content_Event(int sheet) {
    // A table's move to the row above or below comes back as a press, which the
    // table takes as its own; the next field of an ended edit opens before any
    // table takes the mouse.
    Take_View_Area_Pending_Press(viewArea);
    if (!M_LEFT && View_Area_Edit_Pending(viewArea)) return Run_View_Area_Events(viewArea);
    const MainSheetPage &page = Main_Sheet_Page(sheet);
    if (page.contentEvent && page.contentEvent() != 0) return 1;
    const int changed = Run_View_Area_Events(viewArea);
    // A key over the page is the page's: F1 opens its help, Escape is left
    // for the sheet loop (the sheet's break, as anywhere on the dialog), any
    // other is dropped.
    if (!changed && !M_LEFT) {
        const int key = hitkey();
        if (key != -1 && key != KVO_KEY_ESCAPE) {
            getkey();
            if (key == KVO_KEY_F1) Run_Toolbar_Command(kCommandHelp);
        }
    }
    return changed;
}

int Toolbar_Command() { return Run_Icon_Menu(&mainToolbar); }

void Drop_Force_Tables_At_Next_Build() {
    for (int list = 0; list < 2; ++list)
        if (forcePage.forceTables[list] >= 0) tableStale[list] = true;
    Drop_Bar_Tables_At_Next_Build();
}

void Tear_Down_Pages() {
    Free_Force_Tables();
    Free_Bar_Tables();
    Close_View_Area(viewArea);
    viewArea = -1;
}

// The installation's pictures lie in DATA, as the bitmap calls look for them.
bool Picture_Exists(const char *name) {
    const char *data = KVOGetEnv("DATA");
    const std::string path = data && *data ? std::string(data) + "/" + name : std::string(name);
    std::FILE *file = Host_Fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// Without the header pictures the columns would stand unnamed: their
// captions and units as text over the fields of Draw_Force_Table_Row.
void Add_Force_Column_Headings(int area, int left, int y, ForceUnit unit, bool beam, bool results) {
    char force[8], perMetre[8];
    std::snprintf(force, sizeof force, "[%s]", Force_Unit_Name(unit));
    std::snprintf(perMetre, sizeof perMetre, "[%s/m]", Force_Unit_Name(unit));
    const int captionY = y + 45, unitY = y + 62;
    Symbol(area, left + 70, captionY, "H", "Ed");
    Text(area, left + 70, unitY, beam ? perMetre : force, colourGrey160);
    Symbol(area, left + 152, captionY, "A", "Ed");
    Text(area, left + 152, unitY, beam ? perMetre : force, colourGrey160);
    Text(area, left + 215, captionY, "Bezeichnung");
    if (results) {
        Symbol(area, left + 553, captionY, "A", "s,ges");
        Text(area, left + 553, unitY, beam ? "[cm²/m]"_cp : "[cm²]"_cp, colourGrey160);
    }
}

} // namespace

int Get_Main_View_Area() { return viewArea; }

void Add_Force_Tables(PositionModel *model, int area, int x, int *y, int width, int list) {
    (void)width;
    const bool beam = Is_Beam_Corbel(*model);
    Add_View_Picture(area, "EC2_konlasten0.bmp", x, *y, x + 630, *y + 65, -1);
    const char *units[3][2] = {{"EC2_konlasten0_1.bmp", "EC2_konlasten0_1p.bmp"},
                               {"EC2_konlasten0_2.bmp", "EC2_konlasten0_2p.bmp"},
                               {"EC2_konlasten0_3.bmp", "EC2_konlasten0_3p.bmp"}};
    const ForceUnit unit = Get_Table_Force_Unit(model->forceUnit);
    Add_View_Picture(area, units[static_cast<int>(unit)][beam ? 1 : 0], x, *y, x + 535, *y + 65, -1);
    const bool results = list == 0 && model->onlineCalculation;
    if (results)
        Add_View_Picture(area, beam ? "EC2_konlasten0a_p.bmp" : "EC2_konlasten0a.bmp", x + 544, *y, x + 627,
                         *y + 65, -1);
    // The positive directions of the forces beside the table, drawn for this
    // corbel. With the results the governing row's button reaches x + 781:
    // the picture then stands beside it, not over it.
    int pictureBottom = 0;
    if (list == 0) {
        const int px = x + (results ? 800 : 680), py = *y + 70;
        Add_View_Draw_Callback(area, px, py, px + kForceSignWidth, py + kForceSignHeight, model,
                               Draw_Force_Sign_Sketch);
        pictureBottom = py + kForceSignHeight;
    }
    if (!Picture_Exists("EC2_konlasten0.bmp"))
        Add_Force_Column_Headings(area, x + 5, *y, unit, beam, results);
    // Edits survive every rebuild: the shown rows go into the model first.
    if (forcePage.forceTables[list] >= 0) {
        if (!tableStale[list]) Copy_Force_Table_to_Model(model, list);
        Free_Table_Editor(forcePage.forceTables[list]);
        forcePage.forceTables[list] = -1;
    }
    tableStale[list] = false;
    ForceTableContext &c = forceContext[list];
    c = {area, x + 5, *y + 70, unit, results, Is_Load_Corbel(*model) && Is_Indirect_Load(*model), list == 1};
    forcePage.forceTables[list] = Build_Design_Force_Table(
        area, *y + 70, x + 5, x + 630, kRowHeight, model, list, unit, results && dialogState.resultsUpToDate);
    const int rows = forcePage.forceTables[list] >= 0 ? Get_Table_Row_Count(forcePage.forceTables[list]) : 0;
    if (forcePage.forceTables[list] >= 0) {
        buildingList = list;
        Build_Table_Items(forcePage.forceTables[list]);
    }
    // What follows keeps a line's gap to the table's append icon.
    *y += rows * kRowHeight + 95 + kStep;
    // What follows the table (the fatigue table's buttons) starts below the picture.
    if (pictureBottom > 0) *y = std::max(*y, pictureBottom + 20);
    if (forcePage.previewRequest == 1) {
        forcePage.previewRequest = 0;
        // Served after the sheet loop, so that the page is never rebuilt under its own build.
        dialogState.governingPreviewPending = 1;
    }
}

int Handle_Force_Table_Buttons() {
    for (int list = 0; list < 2; ++list) {
        if (forcePage.componentImportRequest[list]) {
            forcePage.componentImportRequest[list] = 0;
            if (forcePage.forceTables[list] >= 0 &&
                Show_Question_Box(1, 330, 140, nullptr, nullptr, Draw_Component_Import_Info)) {
                std::vector<ForceTableRow> rows = Table_Rows(forcePage.forceTables[list]);
                if (Run_Component_Force_Import(&rows, forceContext[list].unit) > 0)
                    Replace_Table_Rows(list, rows);
            }
            return -1;
        }
        if (forcePage.showLogRequest[list]) {
            forcePage.showLogRequest[list] = 0;
            Show_Question_Box(-1, 700, std::max(18 * Count_Import_Log_Lines(), 500) + 44, nullptr, nullptr,
                              Draw_Import_Log);
            return -1;
        }
        if (forcePage.textImportRequest[list]) {
            forcePage.textImportRequest[list] = 0;
            if (forcePage.forceTables[list] >= 0 &&
                Show_Question_Box(1, 390, 230, nullptr, nullptr, Draw_Text_File_Import_Info)) {
                std::vector<ForceTableRow> rows = Table_Rows(forcePage.forceTables[list]);
                if (Run_Text_Force_Import(&rows) > 0) Replace_Table_Rows(list, rows);
            }
            return -1;
        }
        if (forcePage.clearTableRequest[list]) {
            forcePage.clearTableRequest[list] = 0;
            // Every combination of the table goes at once: only after a yes.
            int rows =
                forcePage.forceTables[list] >= 0 ? Get_Table_Row_Count(forcePage.forceTables[list]) : 0;
            if (!Show_Question_Box(0, 390, 70, nullptr, &rows, Draw_Clear_Table_Question)) return -1;
            if (forcePage.forceTables[list] >= 0) Replace_Table_Rows(list, {});
            Open_Import_Log(1, 0);
            return -1;
        }
        if (forcePage.forceTables[list] >= 0) {
            const int taken = Handle_Table_Mouse(forcePage.forceTables[list]);
            if (taken != 0) return taken;
        }
    }
    return 0;
}

void Write_Back_Force_Tables(PositionModel *model) {
    for (int list = 0; list < 2; ++list)
        Copy_Force_Table_to_Model(model, list);
    Write_Back_Bar_Tables(model);
}

void Free_Force_Tables() {
    for (int list = 0; list < 2; ++list) {
        if (forcePage.forceTables[list] >= 0) Free_Table_Editor(forcePage.forceTables[list]);
        forcePage.forceTables[list] = -1;
        tableStale[list] = false;
    }
}

void Build_System_Page(int area, int x, int y, int width) {
    Reset_Activity_Cells();
    char code[3] = {};
    Get_Ec2_Program_Code(code);
    char title[16];
    std::snprintf(title, sizeof title, "6W-EC2%s", code);
    // Right-aligned near where a title of 6 px letters from width - 95 ends,
    // so that a wider font does not push it under the slider.
    Add_View_Text(area, width - 57, y + 10, title, fontSmall, colourBlack, 1);
    const int w = width - x - 40;
    int left = y + 25, right = y + 25;
    Add_Norm_Material_Section(&positionModel, area, x + 20, &left, width);
    Add_System_Geometry_Section(&positionModel, area, w / 2 + 20, &right);
    const int bottom = std::max(left, right);
    Add_View_Line(area, w / 2 + 10, y + 13, w / 2 + 10, bottom, colourGrey160);
    int below = bottom + kStep;
    // Within the area's window, as on sheet 2 (the line runs to width - 20).
    Add_Required_Reinforcement_Section(&positionModel, area, x + 20, &below, width - x - 40);
}

void Build_Parameter_Page(int area, int x, int y, int width) {
    Reset_Activity_Cells();
    int at = y + 25;
    // As on sheet 1, 20 px of margin: check-box glyphs and the force table's
    // row numbers stand left of their x.
    Add_Design_Parameter_Section(&positionModel, area, x + 20, &at, width - x - 40);
}

void Build_Reinforcement_Page(int area, int x, int y, int width) {
    Reset_Activity_Cells();
    int at = y + 25;
    // The right column and the sketch end inside the area's window, as on sheet 2.
    Add_Reinforcement_Choice_Section(&positionModel, area, x + 20, &at, kStep, kGap, width - x - 40);
}

const MainSheetPage kMainSheetPages[] = {
    {"System", "ec203_register1", Build_System_Page, nullptr, nullptr},
    {"Lasten", "ec203_register2", Build_Parameter_Page, Handle_Force_Table_Buttons,
     Force_Table_Request_Pending},
    {"Stäbe"_cp, "ec203_register3", Build_Reinforcement_Page, Handle_Bar_Table_Mouse, nullptr},
};
static_assert(std::size(kMainSheetPages) == kMainSheetCount, "one row per register sheet");

const MainSheetPage &Main_Sheet_Page(int sheet) {
    return kMainSheetPages[Is_Sheet_Number(sheet) ? sheet - 1 : 0];
}

void Install_Main_Dialog_Pages() {
    mainDialogPages.setUp = Set_Up_Pages;
    mainDialogPages.buildPage = Build_Page;
    mainDialogPages.contentEvent = Content_Event;
    mainDialogPages.toolbarCommand = Toolbar_Command;
    mainDialogPages.tearDown = Tear_Down_Pages;
    // A table button reports its click at the build: it is served at once,
    // not at the next move of the mouse.
    mainDialogPages.editPending = [] {
        const MainSheetPage &page = Main_Sheet_Page(dialogState.currentSheet);
        return View_Area_Edit_Pending(viewArea) || (page.pendingWork && page.pendingWork()) ? 1 : 0;
    };
    dialogTablesWriteBack = Write_Back_Force_Tables;
    dialogTablesDiscard = Drop_Force_Tables_At_Next_Build;
    dialogQuestions.finishEditing = Ask_Finish_Editing;
    dialogQuestions.manyCasesHint = Ask_Many_Cases_With_Box;
    dialogQuestions.annexSelection = Open_Annex_Selection;
}

void Reset_Main_Dialog_Pages() {
    Free_Force_Tables();
    Reset_Reinforcement_Sheet();
    forcePage = ForceTablePage{};
    for (int list = 0; list < 2; ++list) {
        forceContext[list] = ForceTableContext{};
        tableStale[list] = false;
    }
    dialogState.governingPreviewPending = 0;
    forceToolPresent = -1;
    viewArea = -1;
}
