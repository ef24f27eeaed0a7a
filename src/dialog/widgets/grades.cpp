/*
 * Builds the lists of concrete and steel grades, shows them as choice fields and adds inputs for
 * grades that need more values. A list is a set of parallel arrays, so a chosen index is only a
 * position and has to be turned into a value and kind before use. For a free grade the row either
 * embeds the parameter panel or shows a link; the link's token is looked for at the start of the
 * next call, which then runs the edit dialog. The edit dialogs build their pages from the same
 * panels and hand over the record through the shared toolkit state.
 */
#include "dialog/widgets/grades.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialog/canvas/palettes.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/number_fields.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "host/pixels.h"

namespace {

// Bytes per text including the terminator: "C100/115" has 8 characters and just fits. A longer
// grade name needs a larger stride or it is cut.
constexpr int kConcreteStride = 9;
constexpr int kSteelStride = 13;
constexpr int kRowStep = 23;
constexpr int kConcretePanelHeight = 183;
constexpr int kSteelPanelHeight = 107;
// A free grade carries this name once the user has confirmed its definition.
constexpr const char *kFreeName = "frei";

toolkit::GradeWidgets &grades = toolkit::state.grades;
int &materialPanelMode = grades.materialPanelMode;
// Must differ from 0, the value the link targets are reset to.
constexpr int kLinkToken = 1;

// The count is not set here and Add_Entry starts from it, so the code relies on Alloc_Counted
// giving zeroed memory.
GradeList *New_List(int capacity, int stride) {
    auto *list = static_cast<GradeList *>(Alloc_Counted(sizeof(GradeList)));
    list->stride = stride;
    list->texts = static_cast<char *>(Alloc_Counted(static_cast<std::size_t>(capacity * stride)));
    list->colours = static_cast<int *>(Alloc_Counted(sizeof(int) * static_cast<std::size_t>(capacity)));
    list->kinds = static_cast<int *>(Alloc_Counted(sizeof(int) * static_cast<std::size_t>(capacity)));
    list->values = static_cast<int *>(Alloc_Counted(sizeof(int) * static_cast<std::size_t>(capacity)));
    for (int i = 0; i < capacity; ++i) {
        list->colours[i] = BLACK_CI;
        // Slots not yet filled look like separators.
        list->values[i] = -1;
    }
    return list;
}

// There is no check against the capacity, so a new entry in one of the lists also needs a larger
// number in its New_List call.
void Add_Entry(GradeList *list, const char *text, int value, int kind, int colour) {
    std::snprintf(list->texts + list->count * list->stride, static_cast<std::size_t>(list->stride), "%s",
                  text);
    list->values[list->count] = value;
    list->kinds[list->count] = kind;
    list->colours[list->count] = colour;
    ++list->count;
}

int Orange() { return Nearest_Color_Index(234, 164, 0); }
int Green() { return Nearest_Color_Index(0, 164, 0); }
int Blue() { return Nearest_Color_Index(0, 0, 255); }

// The entry an index stands for: separators give the entry before them.
int Step_Back(const GradeList *list, int index) {
    // In the extended concrete list with the old grades, index 5 is a separator and becomes 4,
    // B55. The search stops at 0 whatever stands there, and the index must lie inside the list.
    while (index > 0 && list->values[index] == -1)
        --index;
    return index;
}

bool Is_Free_Name(const char *name) { return std::strcmp(name, kFreeName) == 0; }

// The page builders receive no record, so the edit functions must set these pointers before the
// dialog runs.
void Build_Concrete_Page(int area, int) { Add_Concrete_Panel(area, 20, 0, grades.editedConcrete); }
void Build_Steel_Page(int area, int) { Add_Steel_Panel(area, 20, 15, grades.editedSteel); }

// A unit label 3 pixels after the field, as the panels write them.
void Unit(int x, int y, const char *unit) { Put_Label(x, y, unit, grades.concretePanelCell); }

} // namespace

// Flag 1 adds the old grades, 2 the lightweight ones, 4 the free grade, and 8 asks for the factor
// field. Flags 2 and 4 count only in the extended list. Its capacity of 35 is exactly the full
// case: 5 + 1 + 15 + 1 + 11 + 1 + 1.
GradeList *Make_Concrete_Grade_List(int extended, int flags) {
    GradeList *list = New_List(extended ? 35 : 5, kConcreteStride);
    list->extended = extended;
    list->showFactor = (flags & 8) ? 1 : 0;
    if (flags & 1) {
        static const char *const old[] = {"B15", "B25", "B35", "B45", "B55"};
        for (int i = 0; i < 5; ++i)
            Add_Entry(list, old[i], i, kGradeOldConcrete, Green());
        if (extended) Add_Entry(list, "-------", -1, kGradeSeparator, Orange());
    }
    // Without flag 1 the short list is returned empty.
    if (!extended) return list;
    static const char *const normal[] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                         "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                         "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
    for (int i = 0; i < 15; ++i)
        Add_Entry(list, normal[i], 5 + i, 0, BLACK_CI);
    if (flags & 2) {
        static const char *const light[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                            "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
        Add_Entry(list, "-------", -1, kGradeSeparator, Orange());
        // The values repeat those of the normal grades: C12/15 and LC12/13 both have 5. Only the
        // kind tells them apart, so both must be kept when a choice is stored.
        for (int i = 0; i < 11; ++i)
            Add_Entry(list, light[i], 5 + i, kGradeLightweight, Nearest_Color_Index(155, 126, 66));
    }
    if (flags & 4) {
        Add_Entry(list, "-------", -1, kGradeSeparator, Orange());
        Add_Entry(list, "frei", kConcreteFreeValue, kGradeFreeConcrete, Blue());
    }
    return list;
}

// Mode 0 gives just the three old grades. Mode 2 differs from the other extended modes only in the
// names of two entries, so values remain comparable between them.
GradeList *Make_Steel_Grade_List(int mode) {
    GradeList *list = New_List(mode ? 8 : 3, kSteelStride);
    list->extended = mode;
    Add_Entry(list, "BSt 220/340", 0, kGradeOldSteel, Green());
    Add_Entry(list, "BSt 420 S", 1, kGradeOldSteel, Green());
    Add_Entry(list, "BSt 500 S", 2, kGradeOldSteel, Green());
    if (mode) {
        Add_Entry(list, "-------", -1, kGradeSeparator, Orange());
        Add_Entry(list, mode == 2 ? "B500A" : "BSt 500 (A)", 3, 0, BLACK_CI);
        Add_Entry(list, mode == 2 ? "B500B" : "BSt 500 (B)", 4, 0, BLACK_CI);
        Add_Entry(list, "-------", -1, kGradeSeparator, Orange());
        Add_Entry(list, "frei", kSteelFreeValue, kGradeFreeSteel, Blue());
    }
    return list;
}

void Free_Grade_List(GradeList *list) {
    if (!list) return;
    // The arrays go first because their pointers are inside the list. Only the local pointer is
    // passed on at the end, so the caller's own copy must not be used again.
    Free_Counted(&list->texts);
    Free_Counted(&list->colours);
    Free_Counted(&list->kinds);
    Free_Counted(&list->values);
    Free_Counted(&list);
}

// A mask of 0 accepts every kind, and the first match wins: value 5 without a mask finds C12/15
// before LC12/13. A value that is not found gives the count, which is one past the last entry,
// while a missing list gives 0.
int Find_Grade_Entry(const GradeList *list, int value, int mask) {
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->values[i] == value && (!mask || (list->kinds[i] & mask))) return i;
    return list->count;
}

void Get_Grade_Entry_Value(const GradeList *list, int index, int *value, int *kind) {
    // Preset so that a missing list or an index out of range, such as the count from a failed
    // search, reads as value -1 and kind 0.
    if (value) *value = -1;
    if (kind) *kind = 0;
    if (!list || index < 0 || index >= list->count) return;
    const int i = Step_Back(list, index);
    if (value) *value = list->values[i];
    if (kind) *kind = list->kinds[i];
}

// Mode 0 embeds the panel of a free grade in the page; any other mode shows a link to the dialog
// instead.
void Set_Material_Panel_Mode(int mode) { materialPanelMode = mode; }

// State 1 makes the field editable, -1 display-only, and anything else, including no state at all,
// greys it out. Returns the width used, or 0 when nothing was added.
int Add_Choice_Field(int x, int y, const char *texts, const int *colours, int stride, int count, int *index,
                     int *state) {
    if (currentWidgetArea < 0 || count <= 0 || stride <= 1 || !texts) return 0;
    const int st = state ? *state : 0;
    // A negative value means no override, so each entry keeps its own colour.
    int override = -1;
    int *cell = &neverEnabledCell;
    if (st == 1) {
        cell = &alwaysEnabledCell;
    } else if (st == -1) {
        override = Lighten_Colour(widgetTextColour, 40);
        widgetFillColour = Get_Display_Only_Background();
    } else {
        override = Widget_Grey();
    }
    // The view item is handed a pointer to these entries, so they come from the area and not from
    // the stack. They hold pointers into the caller's texts, so the grade list must stay alive
    // while they are in use.
    auto *entries = static_cast<ChoiceListEntry *>(
        Alloc_Area_Block(currentWidgetArea, sizeof(ChoiceListEntry) * static_cast<std::size_t>(count)));
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        entries[i].text = texts + i * stride;
        entries[i].colour = override >= 0 ? override : (colours ? colours[i] : widgetTextColour);
        widest = std::max(widest, Get_Label_Width(entries[i].text, widgetFontFlags));
    }
    // Counts whole steps of 8 pixels, rounded down: a widest text of 60 gives 7, and the field
    // becomes 7 * 8 + 33 = 89 wide.
    const int visible = widest / 8;
    const int result = visible * 8 + 33;
    if (st == -1)
        Draw_World_Rectangle(x, y + 5, x + result - 1, y - 13); // the display-only field gets its real width
    Add_View_Choice_List(currentWidgetArea, x + 7, y, entries, widgetFontFlags, visible, count, index, cell);
    Set_Last_Widget_Box(x, y - 13, x + result, y + 5, st);
    return result;
}

int Add_Grade_Field(int x, int y, const GradeList *list, int *index, int *state) {
    if (!list || !index) return 0;
    // Writes the corrected index back to the caller. The limit comes before the step back, so that
    // the lookup stays inside the list: in the extended steel list 20 becomes 7, and the separator
    // at 6 becomes 5.
    if (*index > 0) *index = Step_Back(list, std::min(*index, list->count - 1));
    return Add_Choice_Field(x, y, list->texts, list->colours, list->stride, list->count, index, state);
}

namespace {

int Grade_Row(int x, int y, const GradeList *list, int *index, const char *caption, int *cell) {
    widgetTextColour = BLACK_CI;
    if (currentWidgetArea < 0) return 0;
    // The caption is grey only for a cell of 0, so a display-only row keeps a black caption.
    Add_View_Text(currentWidgetArea, x, y, caption, widgetFontFlags + kFontLightShadow,
                  *cell ? widgetTextColour : Widget_Grey(), 0);
    Add_Grade_Field(x + 75, y, list, index, cell);
    return 0;
}

} // namespace

int Add_Concrete_Grade_Row(int x, int y, const GradeList *list, int *index) {
    return Grade_Row(x, y, list, index, "Betongüte"_cp, &grades.concreteRowCell);
}

int Add_Steel_Grade_Row(int x, int y, const GradeList *list, int *index) {
    return Grade_Row(x, y, list, index, "Stahlgüte"_cp, &grades.steelRowCell);
}

// Returns the extra height below the row: 0 for a listed grade, 23 with the link, or the panel
// height.
int Add_Steel_Grade_Row_with_Parameters(int area, int x, int y, SteelGradeRecord *record,
                                        const GradeList *list, int *index) {
    const bool clicked = grades.steelLinkTarget == kLinkToken;
    // Cleared before the dialog runs, so that one click opens it once even if this row is built
    // again meanwhile.
    grades.steelLinkTarget = 0;
    if (clicked && record) Edit_Steel_Parameters(record);
    widgetTextColour = BLACK_CI;
    Add_Caption(x, y, "Stahlgüte"_cp, &grades.steelRowCell);
    Add_Grade_Field(x + 75, y, list, index, &grades.steelRowCell);
    int value = -1;
    // A missing index is passed as -1 and gives value -1, which ends the call below without a
    // panel or link.
    Get_Grade_Entry_Value(list, index ? *index : -1, &value, nullptr);
    if (value != kSteelFreeValue || !record) return 0;
    // The panel can start at the row's own y because its first line lies 23 lower.
    if (materialPanelMode == 0) return Add_Steel_Panel(area, x, y, record);
    widgetTextColour = Blue();
    Put_Link_Label(x, y + kRowStep, "-> Stahlparameter definieren", kLinkToken, &grades.steelLinkTarget,
                   &grades.steelRowCell);
    widgetTextColour = BLACK_CI;
    return kRowStep;
}

int Add_Concrete_Grade_Row_with_Parameters(int area, int x, int y, ConcreteGradeRecord *record,
                                           const GradeList *list, int *index) {
    if (currentWidgetArea >= 0)
        Add_View_Text(currentWidgetArea, x, y, "Betongüte"_cp, widgetFontFlags + kFontLightShadow, BLACK_CI,
                      0);
    return Add_Concrete_Grade_Parameters(area, x + 75, y, record, list, index);
}

// Here x is the left edge of the field; captions, link and panel start 75 to the left of it. The
// result is the height added below the row.
int Add_Concrete_Grade_Parameters(int area, int x, int y, ConcreteGradeRecord *record, const GradeList *list,
                                  int *index) {
    const bool clicked = grades.concreteLinkTarget == kLinkToken;
    grades.concreteLinkTarget = 0;
    if (clicked && record) Edit_Concrete_Parameters(record);
    Add_Grade_Field(x, y, list, index, &grades.concreteRowCell);
    if (!list || !record || !index) return 0;
    int value = -1, kind = 0;
    Get_Grade_Entry_Value(list, *index, &value, &kind);
    int height = 0;
    if (value == kConcreteFreeValue) {
        // The first panel line lies 57 below the panel's top, so starting 34 higher puts it 23
        // below this row, one normal step.
        if (materialPanelMode == 0) return Add_Concrete_Panel(area, x - 75, y - 34, record);
        widgetTextColour = Blue();
        Put_Link_Label(x - 75, y + kRowStep, "-> Betonparameter definieren", kLinkToken,
                       &grades.concreteLinkTarget, &grades.concreteRowCell);
        widgetTextColour = BLACK_CI;
        return kRowStep;
    }
    // Extra rows stack through the height: a lightweight grade in a list with the factor gets
    // density at 23 and the factor at 46, and 46 is returned.
    if (kind & kGradeLightweight) {
        height += kRowStep;
        Put_Label(x - 75, y + height, "Rohdichte", grades.concreteRowCell);
        const int w = Add_Density_Field(x, y + height, &record->density, &grades.concreteRowCell);
        Put_Label(x + w + 3, y + height, "kg/m" KVO_GLYPH_CUBED, grades.concreteRowCell);
    }
    if (list->showFactor) {
        height += kRowStep;
        Put_Indexed_Label(x - 75, y + height, KVO_GLYPH_ALPHA, "c", &grades.concreteRowCell);
        Add_Scaled_Number_Field(x, y + height, &record->alpha, 1, 8, 3, &grades.concreteRowCell);
    }
    return height;
}

int Add_Concrete_Panel(int area, int x, int y, ConcreteGradeRecord *r) {
    (void)area;
    // Without a record nothing is drawn, but the height is still returned.
    if (!r) return kConcretePanelHeight;
    int *cell = &grades.concretePanelCell;
    const int fx = x + 75;
    Add_View_Picture(currentWidgetArea, "tools\\vivez_fcd.bmp", x + 200, y, x + 420, y + 192,
                     Nearest_RGB_Color(239, 253, 238));
    Put_Label(x, y + 57, "Rohdichte", *cell);
    const int dw = Add_Density_Field(fx, y + 57, &r->density, cell);
    // The same 3 pixel distance as the other units, since fx is x + 75.
    Unit(x + dw + 78, y + 57, "kg/m" KVO_GLYPH_CUBED);
    Put_Indexed_Label(x, y + 80, KVO_GLYPH_ALPHA, "c", cell);
    Add_Scaled_Number_Field(fx, y + 80, &r->alpha, 1, 8, 3, cell);
    Put_Indexed_Label(x, y + 103, "f", "ck", cell);
    // Shown in MN/m²: a stored 25000 appears as 25.00.
    int w = Add_Scaled_Number_Field(fx, y + 103, &r->fck, 0.001, 8, 2, cell);
    Unit(fx + w + 3, y + 103, "MN/m²"_cp);
    const struct {
        int dy;
        const char *index;
        double *value;
    } strains[2] = {{126, "c2", &r->epsC2}, {149, "c2u", &r->epsC2u}};
    for (const auto &s : strains) {
        Put_Indexed_Label(x, y + s.dy, KVO_GLYPH_EPSILON, s.index, cell);
        // Two dashes 3 pixels apart form one longer minus sign in front of the field.
        Put_Label(x + 65, y + s.dy, "-", *cell);
        Put_Label(x + 68, y + s.dy, "-", *cell);
        // The negative factor drops the sign, which is already drawn beside the field: a stored
        // -0.002 is shown as 2.000.
        w = Add_Scaled_Number_Field(fx, y + s.dy, s.value, -1000, 8, 3, cell);
        Unit(fx + w + 3, y + s.dy, KVO_GLYPH_PER_MILLE);
    }
    Put_Indexed_Label(x, y + 172, "n", "c", cell);
    Add_Scaled_Number_Field(fx, y + 172, &r->exponent, 1, 8, 2, cell);
    Put_Indexed_Label(x, y + 207, "E", "cm", cell);
    int displayOnly = -1;
    // While the modulus is automatic it can be seen but not edited; otherwise the field follows
    // the panel's cell.
    w = Add_Scaled_Number_Field(fx, y + 207, &r->modulus, 0.001, 8, 1, r->kind ? &displayOnly : cell);
    // While the page is built the scaled fields hold display units (MN/m²): the automatic
    // modulus is that of the shown fck, without a density correction.
    const auto ecm = Get_Grade_Record_Functions().ecmDin1045;
    // Must come after the fck field, which leaves fck in MN/m². The formula takes and returns
    // kN/m², so 25 goes in as 25000 and the result is scaled down again. Without a formula the
    // modulus stays as it is.
    if (r->kind && ecm) r->modulus = ecm(r->fck * 1000) * 0.001;
    const int uw = Put_Label(fx + w + 3, y + 207, "MN/m²"_cp, *cell);
    Add_State_Check_Box(fx + w + 3 + uw + 15, y + 207, "E-Modul automatisch ermitteln", &r->kind, cell);
    return kConcretePanelHeight;
}

int Add_Steel_Panel(int area, int x, int y, SteelGradeRecord *r) {
    (void)area;
    if (!r) return kSteelPanelHeight;
    int *cell = &grades.steelPanelCell;
    const int fx = x + 75;
    Add_View_Picture(currentWidgetArea, "tools\\vivez_fyk.bmp", x + 220, y, x + 436, y + 141,
                     Nearest_RGB_Color(239, 253, 238));
    // One row per value; the factor turns the stored unit into the shown one. A yield strength of
    // 500000 appears as 500.00, and a strain of 0.025 as 25.000.
    const struct {
        int dy;
        const char *symbol, *index;
        double *value;
        double factor;
        int decimals;
        const char *unit;
    } rows[4] = {{23, "f", "yk", &r->fyk, 0.001, 2, "MN/m²"_cp},
                 {46, "f", "tk", &r->ftk, 0.001, 2, "MN/m²"_cp},
                 {69, KVO_GLYPH_EPSILON, "su", &r->epsUk, 1000, 3, KVO_GLYPH_PER_MILLE},
                 {92, "E", "s", &r->es, 0.001, 1, "MN/m²"_cp}};
    for (const auto &row : rows) {
        Put_Indexed_Label(x, y + row.dy, row.symbol, row.index, cell);
        const int w = Add_Scaled_Number_Field(fx, y + row.dy, row.value, row.factor, 8, row.decimals, cell);
        Put_Label(fx + w + 3, y + row.dy, row.unit, *cell);
    }
    return kSteelPanelHeight;
}

namespace {

// Runs its body once and prepares both dialogs together, so either edit function may be the first
// to call it. The specs stay in the toolkit state and are reused by later dialogs.
void Prepare_Specs() {
    if (grades.specsReady) return;
    Init_Dialog_Spec(&grades.concreteSpec);
    std::snprintf(grades.concreteSpec.title, sizeof grades.concreteSpec.title, "Freie Definition des Betons");
    grades.concreteSpec.contentHeight = 220;
    grades.concreteSpec.contentWidth = 440;
    Init_Page_Specs(1, &grades.concretePage);
    std::snprintf(grades.concretePage.caption, sizeof grades.concretePage.caption, "Betonparameter");
    grades.concretePage.builder = Build_Concrete_Page;
    Init_Dialog_Spec(&grades.steelSpec);
    std::snprintf(grades.steelSpec.title, sizeof grades.steelSpec.title, "Freie Definition des Stahls");
    grades.steelSpec.contentHeight = 170;
    grades.steelSpec.contentWidth = 470;
    Init_Page_Specs(1, &grades.steelPage);
    std::snprintf(grades.steelPage.caption, sizeof grades.steelPage.caption, "Stahlparameter");
    grades.steelPage.builder = Build_Steel_Page;
    grades.specsReady = true;
}

} // namespace

int Edit_Concrete_Parameters(ConcreteGradeRecord *record) {
    if (!record) return 0;
    // What the user had comes back on cancel; a grade already defined as
    // free keeps its values, anything else starts from C25/30.
    const ConcreteGradeRecord before = *record;
    // This class index counts the normal grades from 0, so 3 is C25/30, while the same grade has
    // value 8 in the list. The 0 selects normal weight and 2200 is the density.
    if (!Is_Free_Name(record->name) && Get_Grade_Record_Functions().initConcrete)
        Get_Grade_Record_Functions().initConcrete(record, 3, 0, 2200);
    Prepare_Specs();
    // The previous pointer is put back afterwards, so a dialog opened while another one is running
    // does not take away its record.
    ConcreteGradeRecord *outer = grades.editedConcrete;
    grades.editedConcrete = record;
    const int result = Run_Register_Dialog(&grades.concreteSpec, &grades.concretePage);
    grades.editedConcrete = outer;
    // The name is written only on confirmation and marks the record as free, so the next edit
    // keeps the values instead of starting again from the default.
    if (result)
        std::snprintf(record->name, sizeof record->name, "%s", kFreeName);
    else
        *record = before;
    return result;
}

int Edit_Steel_Parameters(SteelGradeRecord *record) {
    if (!record) return 0;
    // Copied before the initialiser can overwrite the record, so that cancelling also undoes the
    // starting values.
    const SteelGradeRecord before = *record;
    // Without an initialiser the dialog opens with the values the record already has.
    if (!Is_Free_Name(record->name) && Get_Grade_Record_Functions().initSteel)
        Get_Grade_Record_Functions().initSteel(record, 0);
    Prepare_Specs();
    SteelGradeRecord *outer = grades.editedSteel;
    grades.editedSteel = record;
    const int result = Run_Register_Dialog(&grades.steelSpec, &grades.steelPage);
    grades.editedSteel = outer;
    if (result)
        std::snprintf(record->name, sizeof record->name, "%s", kFreeName);
    else
        *record = before;
    return result;
}
